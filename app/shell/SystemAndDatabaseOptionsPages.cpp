// The pages of the system and database options and how each reads and writes its settings.
#include "app/shell/SystemAndDatabaseOptions.h"

#include "app/shell/OptionTree.h"
#include "app/shell/mainwindow/Subsystems.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "persistence/libraries/KVCalendarInterface.h"
#include "persistence/settings/DataSettings.h"
#include "persistence/settings/LocalSettings.h"
#include "persistence/settings/SystemSettings.h"
#include "platform/rtl/Translate.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

namespace {

// The runtime switches in the order and nesting of the page's tree (node 1 holds nodes 2 to 13).
using TSwitch = bool TTemporaryBehaviours::*;
// The page built in buildPages relies on this order by index: rows 2 to 13 are hung under row 1,
// and row 14 is the one the recalculation policy locks. A row added or moved here means changing
// those numbers there too.
const std::array<std::pair<const char *, TSwitch>, 15> &Switches()
{
    // Each row pairs an untranslated caption with a pointer to the bool member it controls. The
    // caption goes through ResourceString when the tree is built, so the table itself holds no
    // translated text.
    static const std::array<std::pair<const char *, TSwitch>, 15> table{{
    {KV_TR_NOOP("Set data on level while selecting a service profile."), &TTemporaryBehaviours::SetDataOnLevelFromServiceProfile},
    {KV_TR_NOOP("Set data on level while selecting a basismodel."), &TTemporaryBehaviours::SetDataOnLevelFromBasisModel},
    {KV_TR_NOOP("Set/change name."), &TTemporaryBehaviours::SetName},
    {KV_TR_NOOP("Set/change shortname."), &TTemporaryBehaviours::SetShortName},
    {KV_TR_NOOP("Set floortype and methods (on new levels)"), &TTemporaryBehaviours::SetFloorTypeAndMethods},
    {KV_TR_NOOP("Set/change furnish level"), &TTemporaryBehaviours::SetFurnishLevel},
    {KV_TR_NOOP("Set/change serviceprofile id."), &TTemporaryBehaviours::SetServiceProfileID},
    {KV_TR_NOOP("Set/change quality profile."), &TTemporaryBehaviours::SetQualityProfile},
    {KV_TR_NOOP("Set/change programcodes."), &TTemporaryBehaviours::SetProgramCodes},
    {KV_TR_NOOP("Set/change frequency profiles."), &TTemporaryBehaviours::SetFrequencyProfiles},
    {KV_TR_NOOP("Set/change hygienic roomtype."), &TTemporaryBehaviours::SetHygienicRoomType},
    {KV_TR_NOOP("Set/change NIR hygiene profiles."), &TTemporaryBehaviours::SetNIRHygieneProfiles},
    {KV_TR_NOOP("Set/change parameter values."), &TTemporaryBehaviours::SetParameterValues},
    {KV_TR_NOOP("Set/change window parameter values."), &TTemporaryBehaviours::SetWindowParameterValues},
    {KV_TR_NOOP("Calculate level when changed and saved."), &TTemporaryBehaviours::CalculateLevelWhenChanged},
}};
    return table;
}

// The own names of one kind of database texts: the switch and N edits of 30 characters.
template <typename TTable>
void namesPage(QWidget *Page, const QString &Switch, const QString &Label, int N, std::function<TTable *()> Table,
               std::function<void()> &Load, std::function<void()> &Save)
{
    // Builds the widgets at once and hands back two closures through Load and Save. The closures
    // run long after this call has returned, so they hold copies of the widget pointers and of
    // Table, never references to the locals here.
    auto *layout = OptionColumn(Page);
    auto *use = new QCheckBox(Switch, Page);
    layout->addWidget(use);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    std::vector<QLineEdit *> edits;
    // Counts from 1, as the stored names do, so the row number and the caption agree: Label
    // "Contact" gives "Contact 1", "Contact 2" and so on, while an empty Label leaves the bare
    // number.
    for (int i = 1; i <= N; ++i) {
        grid->addWidget(new QLabel(Label.isEmpty() ? QString::number(i) : Label + QLatin1Char(' ') + QString::number(i), Page),
                        i, 0);
        auto *edit = new QLineEdit(Page);
        // Limits what can be typed as well as what Load puts in: a stored name of more than 30
        // characters is cut in the edit, and the cut text is what Save writes back.
        edit->setMaxLength(30);
        grid->addWidget(edit, i, 1);
        edits.push_back(edit);
    }
    // Table is called on each load rather than once at build time, so the page follows whichever
    // data is shown at that moment.
    Load = [use, edits, Table] {
        TTable *t = Table();
        // With no table to read, the check box and the edits keep what they held before.
        if (!t)
            return;
        use->setChecked(t->GetUseOwnNames());
        for (std::size_t i = 0; i < edits.size(); ++i)
            edits[i]->setText(t->StoredName(int(i) + 1));
    };
    Save = [use, edits, Table] {
        // Asks for the table afresh, as Load does. A null table means nothing is written.
        TTable *t = Table();
        if (!t)
            return;
        // The edits are stored whether or not the box is ticked, so own names survive while their
        // use is switched off.
        t->SetUseOwnNames(use->isChecked());
        for (std::size_t i = 0; i < edits.size(); ++i)
            t->SetStoredName(int(i) + 1, edits[i]->text());
    };
}

} // namespace

// Creates pages 0 to 8 in order and fills m_io under the same number. A page may leave Load or
// Save unset: page 1 sets only Load, and page 3 sets neither because it only holds buttons leading
// to other pages. The lambdas capture widget pointers by value, as the locals are gone when they
// run.
void TSystemAndDatabaseOptionsForm::buildPages()
{
    // --- 0 System options --------------------------------------------------------------------
    {
        QWidget *page = AddOptionPage(m_pages, 0);
        auto *layout = OptionColumn(page);
        auto *updates = new QGroupBox(ResourceString("Online update"), page);
        auto *grid = new QGridLayout(updates);
        auto *look = new QCheckBox(ResourceString("Look for updates every"), updates);
        look->setObjectName(QStringLiteral("LookForUpdates"));
        auto *days = new QSpinBox(updates);
        days->setObjectName(QStringLiteral("UpdateDays"));
        // A spin box pulls a value into its range, so a stored 0 shows as 1, and saving the page
        // then stores 1.
        days->setRange(1, 100);
        auto *asking = new QCheckBox(ResourceString("Look for updates without asking first."), updates);
        m_lastSearch = new QLabel(updates);
        m_nextSearch = new QLabel(updates);
        grid->addWidget(look, 0, 0);
        grid->addWidget(days, 0, 1);
        grid->addWidget(new QLabel(ResourceString("Day(s)"), updates), 0, 2);
        grid->addWidget(asking, 1, 0, 1, 3);
        grid->addWidget(m_lastSearch, 2, 0, 1, 3);
        grid->addWidget(m_nextSearch, 3, 0, 1, 3);
        layout->addWidget(updates);
        auto *drawing = new QGroupBox(ResourceString("Drawing format"), page);
        auto *drawingLayout = new QVBoxLayout(drawing);
        // Radio buttons exclude each other among those with the same parent. Giving this pair the
        // drawing box and the next pair the units box keeps the two choices independent.
        auto *wmf = new QRadioButton(ResourceString("Windows Metafile (WMF)"), drawing);
        auto *emf = new QRadioButton(ResourceString("Enhanced Metafile (EMF)"), drawing);
        drawingLayout->addWidget(wmf);
        drawingLayout->addWidget(emf);
        layout->addWidget(drawing);
        auto *units = new QGroupBox(page);
        auto *unitsLayout = new QVBoxLayout(units);
        auto *metric = new QRadioButton(ResourceString("Metric Unit System (cm/m/m2)"), units);
        auto *imperial = new QRadioButton(ResourceString("Imperial Unit System (In/Ft/Yd/Sq Ft/Sq Yd)"), units);
        unitsLayout->addWidget(metric);
        unitsLayout->addWidget(imperial);
        layout->addWidget(units);
        auto *fte = new QGroupBox(ResourceString("FTE: Full-time equivalent"), page);
        auto *fteLayout = new QHBoxLayout(fte);
        auto *hours = new QDoubleSpinBox(fte);
        // The upper bound is the number of hours in a week, 7 * 24 = 168. The box keeps its
        // default of two decimals, so a stored 36.666 is shown, and saved again, as 36.67.
        hours->setRange(0, 168);
        fteLayout->addWidget(new QLabel(ResourceString("Hours per week"), fte));
        fteLayout->addWidget(hours);
        layout->addWidget(fte);
        auto *costs = new QGroupBox(ResourceString("Costs"), page);
        auto *costsLayout = new QHBoxLayout(costs);
        auto *decimals = new QSpinBox(costs);
        // Values outside 0 to 4 are pulled to the nearest end when the page loads.
        decimals->setRange(0, 4);
        costsLayout->addWidget(new QLabel(ResourceString("No. of decimals"), costs));
        costsLayout->addWidget(decimals);
        layout->addWidget(costs);

        // Brings the dependent inputs and the two date labels in line with the check box. It is
        // kept in a member so that the signal handlers and Load share one routine.
        m_searchInputs = [this, look, days, asking] {
            days->setEnabled(look->isChecked());
            asking->setEnabled(look->isChecked());
            // Without local settings the last search date counts as 0, and UpdateSearchTexts
            // decides how that is worded.
            const TDateTime last = m_services.Local ? m_services.Local->GetLastAutoDate() : 0;
            // Works from the values on screen, not the saved ones, so the next search date changes
            // while the user is still editing the days.
            const auto [lastText, nextText] = UpdateSearchTexts(last, m_services.Now(), days->value(), look->isChecked());
            m_lastSearch->setText(lastText);
            m_nextSearch->setText(nextText);
        };
        // These two signals also fire when Load sets the widgets, so the labels may be worked out
        // for a half-loaded page. The call at the end of Load puts that right.
        connect(look, &QCheckBox::toggled, this, [this] { m_searchInputs(); });
        connect(days, &QSpinBox::valueChanged, this, [this] { m_searchInputs(); });
        // Each source is optional: a missing local settings object or callback leaves its widgets
        // as they are and does not stop the others from loading.
        m_io[0].Load = [=, this] {
            if (TLocalSettings *local = m_services.Local) {
                look->setChecked(local->GetAuto());
                days->setValue(local->GetDays());
                asking->setChecked(local->GetWithoutAsking());
                (local->GetEnhancedMetaFile() ? emf : wmf)->setChecked(true);
            }
            // Only 1 selects imperial. Every other value shows as metric, and Save then writes it
            // as 0.
            if (m_services.GetUnitSystem)
                (m_services.GetUnitSystem() == 1 ? imperial : metric)->setChecked(true);
            if (m_services.GetFTEHours)
                hours->setValue(m_services.GetFTEHours());
            if (m_services.GetCostsDecimals)
                decimals->setValue(m_services.GetCostsDecimals());
            // Needed even though the signals above call it: a widget set to the value it already
            // has emits nothing, and the last search date has no signal at all.
            m_searchInputs();
        };
        // Mirrors Load and skips the same missing sources.
        m_io[0].Save = [=, this] {
            if (TLocalSettings *local = m_services.Local) {
                local->SetAuto(look->isChecked());
                local->SetDays(days->value());
                local->SetWithoutAsking(asking->isChecked());
                // Reading one button of the pair is enough, since the other is its opposite.
                local->SetEnhancedMetaFile(emf->isChecked());
                // Comes after the four setters so that it works on the new values.
                local->Save();
            }
            if (m_services.SetUnitSystem)
                m_services.SetUnitSystem(imperial->isChecked() ? 1 : 0);
            if (m_services.SetFTEHours)
                m_services.SetFTEHours(hours->value());
            if (m_services.SetCostsDecimals)
                m_services.SetCostsDecimals(decimals->value());
        };
    }
    // --- 1 Digitizer settings ----------------------------------------------------------------
    {
        QWidget *page = AddOptionPage(m_pages, 1);
        auto *layout = OptionColumn(page);
        m_profiles = new QTreeWidget(page);
        m_profiles->setRootIsDecorated(false);
        m_profiles->setHeaderLabels({ResourceString("No."), ResourceString("Name")});
        layout->addWidget(m_profiles);
        auto *buttons = new QHBoxLayout;
        m_newProfile = new QPushButton(ResourceString("New"), page);
        m_newProfile->setObjectName(QStringLiteral("btnNewDigitizerProfile"));
        m_editProfile = new QPushButton(ResourceString("Edit"), page);
        m_editProfile->setObjectName(QStringLiteral("btnEditDigitizerProfile"));
        m_selectProfile = new QPushButton(ResourceString("Select as default/used digitizer"), page);
        m_deleteProfile = new QPushButton(ResourceString("Delete"), page);
        m_setButtons = new QPushButton(ResourceString("Set digitizer buttons"), page);
        buttons->addWidget(m_newProfile);
        // These four need a chosen profile and so start disabled. New stays enabled because it
        // works on an empty list too.
        for (QPushButton *b : {m_editProfile, m_selectProfile, m_deleteProfile, m_setButtons}) {
            b->setEnabled(false);
            buttons->addWidget(b);
        }
        layout->addLayout(buttons);
        auto *state = new QLabel(page);
        layout->addWidget(new QLabel(ResourceString("Current connection to digitizer:"), page));
        layout->addWidget(state);
        // Shows the yes icon only if there is a digitizer and it reports being on. The null test
        // comes first, so IsOn is not called without one.
        const auto showState = [this, state] {
            const bool on = m_services.Digitizer && m_services.Digitizer->IsOn();
            state->setPixmap(style()->standardIcon(on ? QStyle::SP_DialogYesButton : QStyle::SP_DialogNoButton).pixmap(16));
        };
        // The page is both the timer's parent and the context of the connection, so the polling
        // ends with the page and cannot touch a deleted label.
        auto *timer = new QTimer(page);
        connect(timer, &QTimer::timeout, page, showState);
        timer->start(500);
        // Fills the icon at once, as the first timeout comes only after 500 ms.
        showState();
        // Row is the new current item and is null when there is none, for example after the list
        // is cleared, which disables the buttons again. The Set button has more conditions, so
        // refreshSetButtons decides about it.
        connect(m_profiles, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *Row) {
            m_selectProfile->setEnabled(Row);
            m_deleteProfile->setEnabled(Row);
            m_editProfile->setEnabled(Row);
            refreshSetButtons();
        });
        // Looks up the current row at the moment of the click, counted from 0, and gives -1 if
        // there is no current item. The handlers below copy this small lambda, as it is a local.
        const auto row = [this] { return m_profiles->indexOfTopLevelItem(m_profiles->currentItem()); };
        connect(m_selectProfile, &QPushButton::clicked, this, [this, row] { SelectProfile(row()); });
        connect(m_deleteProfile, &QPushButton::clicked, this, [this, row] { DeleteProfile(row()); });
        connect(m_setButtons, &QPushButton::clicked, this, [this, row] { SetDigitizerButtons(row()); });
        // Passes -1 where Edit passes a row number, so one method serves both a new profile and an
        // existing one.
        connect(m_newProfile, &QPushButton::clicked, this, [this] { EditDigitizerProfile(-1); });
        connect(m_editProfile, &QPushButton::clicked, this, [this, row] { EditDigitizerProfile(row()); });
        m_io[1].Load = [this] { rebuildProfiles(); };
    }
    // --- 2 Other: the system calendar --------------------------------------------------------
    {
        QWidget *page = AddOptionPage(m_pages, 2);
        auto *layout = OptionColumn(page);
        auto *row = new QHBoxLayout;
        auto *calendar = new QLineEdit(page);
        // The name can change only through the menu, which keeps the text in step with m_calendar.
        calendar->setReadOnly(true);
        auto *choose = new QPushButton(QStringLiteral("..."), page);
        row->addWidget(new QLabel(ResourceString("Used calendar"), page));
        row->addWidget(calendar);
        row->addWidget(choose);
        layout->addLayout(row);
        auto *years = new QTreeWidget(page);
        years->setRootIsDecorated(false);
        years->setHeaderLabels({ResourceString("Year"), ResourceString("Ord.days / Holidays / Total weeks")});
        layout->addWidget(years);
        // Redraws the name and the year list from m_calendar, where 0 stands for no calendar. Both
        // Load and the menu change that number first and then call this.
        m_years = [this, calendar, years] {
            TKVCalendarInterface &library = TKVCalendarInterface::GetReference();
            // Converted before the test for 0, but used only where m_calendar is not 0.
            const auto cal = TKVCalendar(m_calendar);
            calendar->setText(m_calendar ? library.GetCalendarName(cal) : QString());
            // No calendar shows in the user's error colour (red in the low byte).
            QString error = QStringLiteral("#ff0000");
            if (TUser *user = TUserList::GetActiveUser()) {
                const int c = user->GetSettings()->GetColorError();
                // Takes the bytes from low to high as red, green and blue: 0x0080FF gives 255, 128
                // and 0, so the name is "#ff8000". The red set above remains if there is no active
                // user.
                error = QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF).name();
            }
            // The empty style matters as well: without it, the error colour would stay after a
            // calendar had been chosen.
            calendar->setStyleSheet(m_calendar ? QString() : QStringLiteral("QLineEdit { color: %1 }").arg(error));
            // Cleared before the early return, so that choosing no calendar does not leave the
            // years of the previous one.
            years->clear();
            if (m_calendar == 0)
                return;
            // Both end years are included. A negative start year adds no rows, and EndYear is
            // asked only once.
            for (int y = library.StartYear(cal), last = library.EndYear(cal); y >= 0 && y <= last; ++y) {
                TCalendarDays days{};
                QString text;
                // A year whose days cannot be had still gets a row, with the second column left
                // blank.
                if (library.GetCalendarDays(cal, y, days)) {
                    int ordinary = 0, holidays = 0;
                    // Slots 0 to 6 are summed as ordinary days and slots 7 to 13 as holidays. Slot
                    // 14 is a total in days, divided by 7 for the weeks: sums of 355 and 10 with a
                    // total of 365 give "355 / 10 / 52.14".
                    for (int i = 0; i < 7; ++i) {
                        ordinary += days[std::size_t(i)];
                        holidays += days[std::size_t(7 + i)];
                    }
                    text = QString::number(ordinary) + QStringLiteral(" / ") + QString::number(holidays) +
                           QStringLiteral(" / ") + QString::number(days[14] / 7.0, 'f', 2);
                }
                // Creating the item with the tree as its parent also adds it and gives the tree
                // ownership, so the pointer need not be kept.
                new QTreeWidgetItem(years, {QString::number(y), text});
            }
        };
        connect(choose, &QPushButton::clicked, this, [this] {
            QMenu menu(this);
            TKVCalendarInterface &library = TKVCalendarInterface::GetReference();
            // Starts at 1 because 0 means no calendar. The names are fetched on each click, so the
            // menu shows them as they are now.
            for (int i = 1; i <= 20; ++i)
                menu.addAction(library.GetCalendarName(TKVCalendar(i)), this, [this, i] {
                    // Changes only the form's own number and the display. The system settings get
                    // it when the page is saved.
                    m_calendar = i;
                    m_years();
                });
            // Blocks until the menu closes, so the menu can live on the stack while its actions
            // run.
            menu.exec(QCursor::pos());
        });
        m_io[2].Load = [this] {
            // With no system shown, the page falls back to 0 and appears as having no calendar.
            m_calendar = ShownSystem() ? ShownSystem()->GetCalendarProfile() : 0;
            m_years();
        };
        m_io[2].Save = [this] {
            if (ShownSystem())
                ShownSystem()->SetCalendarProfile(m_calendar);
        };
    }
    // --- 3 Database options ------------------------------------------------------------------
    {
        QWidget *page = AddOptionPage(m_pages, 3);
        auto *layout = OptionColumn(page);
        // The order must match pages 4 to 7, because button i opens page 4 + i: "ISO codes" is
        // entry 2 and opens page 6.
        const char *texts[4] = {KV_TR_NOOP("Contact Types"), KV_TR_NOOP("Symbol layers"), KV_TR_NOOP("ISO codes"), KV_TR_NOOP("Furnish levels")};
        for (int i = 0; i < 4; ++i) {
            auto *button = new QPushButton(ResourceString(texts[i]), page);
            connect(button, &QPushButton::clicked, this, [this, i] { SelectPage(4 + i); });
            layout->addWidget(button);
        }
    }
    // --- 4 to 7 Database texts ---------------------------------------------------------------
    namesPage<TDBContact>(AddOptionPage(m_pages, 4), ResourceString("Use the alternative contact names"),
                          ResourceString("Contact"), 5,
                          [this] { return ShownData() ? ShownData()->GetContact() : nullptr; }, m_io[4].Load, m_io[4].Save);
    // The getter gives null when no data is shown, which makes loading and saving this page do
    // nothing. The m_io entries are passed by reference, and namesPage fills them.
    namesPage<TDBSymbolLayer>(AddOptionPage(m_pages, 5), ResourceString("Use defined symbol layer names"),
                              ResourceString("Layer"), 9,
                              [this] { return ShownData() ? ShownData()->GetSymbolLayers() : nullptr; }, m_io[5].Load,
                              m_io[5].Save);
    namesPage<TDBISO>(AddOptionPage(m_pages, 6), ResourceString("Use defined ISO-code names"), ResourceString("ISO-code"), 6,
                      [this] { return ShownData() ? ShownData()->GetISO() : nullptr; }, m_io[6].Load, m_io[6].Save);
    // The empty label makes the rows read 1 to 9 with no word before the number.
    namesPage<TDBFurnishLevel>(AddOptionPage(m_pages, 7), ResourceString("Use the alternative furnish level texts"), QString(),
                               9, [this] { return ShownData() ? ShownData()->GetFurnishLevel() : nullptr; },
                               m_io[7].Load, m_io[7].Save);
    // --- 8 Runtime settings ------------------------------------------------------------------
    {
        QWidget *page = AddOptionPage(m_pages, 8);
        auto *layout = OptionColumn(page);
        m_switches = new QTreeWidget(page);
        m_switches->setHeaderHidden(true);
        // Holds the items in table order whatever their place in the tree, so nodes[i] belongs to
        // Switches()[i] in all the loops below.
        std::vector<QTreeWidgetItem *> nodes;
        for (std::size_t i = 0; i < Switches().size(); ++i) {
            // nodes[1] already exists when i reaches 2, as the items are pushed one by one. Items
            // 0, 1 and 14 stand at the top level.
            auto *node = i >= 2 && i <= 13 ? new QTreeWidgetItem(nodes[1]) : new QTreeWidgetItem(m_switches);
            node->setText(0, ResourceString(Switches()[i].first));
            node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
            // An item shows a check box only once it has a check state, and Load later sets the
            // real one. Items are not linked: ticking node 1 leaves the nodes below it as they
            // are.
            node->setCheckState(0, Qt::Checked);
            nodes.push_back(node);
        }
        m_switches->expandAll();
        KeepExpanded(m_switches);
        layout->addWidget(m_switches);
        auto *reset = new QPushButton(ResourceString("Reset settings"), page);
        layout->addWidget(reset);
        layout->addWidget(new QLabel(ResourceString("Please be aware that these settings are set back to their\r\noriginal state at program restart."),
                                     page));
        // A missing callback counts as no policy.
        const auto policy = [this] { return m_services.NoAutomaticRecalculation && m_services.NoAutomaticRecalculation(); };
        // Only ticks the boxes; the switches themselves change when the page is saved. Under the
        // policy, item 14 keeps its greyed state.
        connect(reset, &QPushButton::clicked, m_switches, [nodes, policy] {
            for (std::size_t i = 0; i < nodes.size(); ++i)
                if (!(i == 14 && policy()))
                    nodes[i]->setCheckState(0, Qt::Checked);
        });
        // Each table entry is a pointer to a member, applied to the one shared switches object to
        // read the matching bool.
        m_io[8].Load = [nodes, policy] {
            TTemporaryBehaviours &switches = TUserList::GetTemporaryBehaviours();
            for (std::size_t i = 0; i < nodes.size(); ++i)
                nodes[i]->setCheckState(0, switches.*(Switches()[i].second) ? Qt::Checked : Qt::Unchecked);
            if (policy()) {
                // Under the recalculation policy the last switch is shown greyed and stays as it is.
                nodes[14]->setCheckState(0, Qt::PartiallyChecked);
                nodes[14]->setFlags(nodes[14]->flags() & ~(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled));
            }
        };
        // Item 14 must be skipped under the policy: its partial check differs from unchecked, so
        // it would be stored as true and overwrite the real value.
        m_io[8].Save = [nodes, policy] {
            TTemporaryBehaviours &switches = TUserList::GetTemporaryBehaviours();
            for (std::size_t i = 0; i < nodes.size(); ++i)
                if (!(i == 14 && policy()))
                    switches.*(Switches()[i].second) = nodes[i]->checkState(0) != Qt::Unchecked;
        };
    }
}

} // namespace kv
