/*
 * Holds the actions, popup menus and pictures shared by the main window, and fits the form's
 * pages, captions and controls to the current level and the user's rights. The constructor
 * registers the module as the one DMNewMain returns, then builds actions, languages and popups in
 * that order, since the popups look up actions by name. A popup about to open asks for an idle
 * update; it runs once from the event loop, sets the pages in actCustomerOptionsUpdate and goes on
 * to the property tabs, the add captions and the building controls. Choosing a language stores its
 * locale, asks for a restart and closes the main form.
 */
#include "app/shell/mainwindow/DMNewMain.h"

#include "app/shell/DMTimeFormats.h"
#include "app/shell/Startup.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/UserLogOn.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/mainwindow/MainForm.h"
#include "domain/core/ProcessVariables.h"
#include "domain/helpers/ProgramSwitches.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "platform/ini/IniFiles.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

namespace kv {

namespace {
// One static pointer behind a reference, so that the constructor can set it and the destructor
// clear it. Outside the module's lifetime it is null, and callers of DMNewMain have to allow for
// that.
TDMNewMain *&instance()
{
    static TDMNewMain *module = nullptr;
    return module;
}

// Language is the program's own language number, which localeOf turns into a locale code. Image is
// an index into m_flags.
struct TLanguage {
    const char *Name;
    const char *Caption;
    int Language;
    int Image;
};
// The numbers have gaps and do not follow the image order: French is 6 with image 6, Dutch 8 with
// image 7. Images run from 0 to 8, matching the nine pictures of m_flags; a further language needs
// a higher count there, or its icon stays empty. The captions are only marked for translation
// here, and buildLanguages translates them.
constexpr TLanguage kLanguages[] = {{"acLanguageDanish", KV_TR_NOOP("&Danish"), 1, 0},       {"acLanguageSwedish", KV_TR_NOOP("&Swedish"), 2, 1},
                                    {"acLanguageNorwegian", KV_TR_NOOP("&Norwegian"), 3, 2}, {"acLanguageEnglish", KV_TR_NOOP("&English"), 5, 3},
                                    {"acLanguageGerman", KV_TR_NOOP("&German"), 7, 4},       {"acLanguagePortuguese", KV_TR_NOOP("&Portuguese"), 10, 5},
                                    {"acLanguageFrench", KV_TR_NOOP("&French"), 6, 6},       {"acLanguageDutch", KV_TR_NOOP("D&utch"), 8, 7},
                                    {"acLanguageSpanish", KV_TR_NOOP("Spanis&h"), 11, 8}};

// Available and current languages are both kept as locale codes, so a language number must pass
// through here before it is compared with them.
int localeOf(int Language) { return LanguageIDToMultilizerCode(TLanguageIDType(Language)); }

// Null when there are no access settings or they are of another type. The callers in this module
// treat null as no right to read.
TAccessLevels *accessLevels() { return dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess()); }
} // namespace

TDMNewMain *DMNewMain() { return instance(); }

// ---- pictures -------------------------------------------------------------------------------------

TImageList::TImageList(int Width, int Height, int Count, int Kind) : m_size(Width, Height)
{
    m_icons.reserve(size_t(Count));
    for (int i = 0; i < Count; ++i) {
        QPixmap picture(Width, Height);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        // 37 and 360 have no common factor, so no hue repeats within a list of 64. Index 10 gives
        // 370 % 360 = 10.
        const QColor colour = QColor::fromHsv((i * 37) % 360, 160, 210);
        const QRectF box(1, 1, Width - 2, Height - 2);
        switch (Kind) {
        case 0: // level kinds: a block whose height follows the kind; a corner mark for drawings
            p.setBrush(colour);
            p.setPen(colour.darker(160));
            p.drawRoundedRect(QRectF(2, Height * 0.25, Width - 4, Height * 0.7), 2, 2);
            if (i > 16) {
                p.setBrush(Qt::white);
                p.drawRect(QRectF(Width * 0.55, Height * 0.3, Width * 0.35, Height * 0.3));
            }
            break;
        case 1: // state marks: a disc, a bar for the overlays
            // In a list of 64 these are the last two pictures, 62 and 63.
            if (i >= 62) {
                p.setPen(QPen(QColor(200, 30, 30), 2));
                p.drawLine(QPointF(2, Height - 2), QPointF(Width - 2, 2));
            } else {
                p.setBrush(colour);
                p.setPen(colour.darker(170));
                p.drawEllipse(box.adjusted(2, 2, -2, -2));
            }
            break;
        default: // tool buttons and flags: a framed field
            p.setBrush(colour);
            p.setPen(colour.darker(150));
            p.drawRect(box);
            break;
        }
        // Painting has to end before the icon takes its copy of the pixmap.
        p.end();
        m_icons.emplace_back(picture);
    }
}

QIcon TImageList::Icon(int Index) const
{
    // An index outside the list gives an empty icon, so callers need no range check of their own.
    return Index >= 0 && Index < int(m_icons.size()) ? m_icons[size_t(Index)] : QIcon();
}

// ---- the module -------------------------------------------------------------------------------------

TDMNewMain::TDMNewMain()
    : m_levels(16, 16, 64, 0), m_treeState(16, 16, 64, 1), m_smallTools(16, 16, 64, 2), m_bigTools(32, 32, 64, 2),
      m_flags(16, 11, 9, 2), m_pd(new TProblemDomain(this))
{
    // Set before the build steps, so code they call can already reach the module through
    // DMNewMain.
    instance() = this;
    setObjectName(QStringLiteral("DMNewMain"));
    buildActions();
    buildLanguages();
    buildPopups();
    // The log-on code gets the same QAction pointers, not copies. They stay owned by this module,
    // so the destructor has to withdraw them.
    SetLogOnLanguageActions(m_languageActions);
}

TDMNewMain::~TDMNewMain()
{
    // Withdrawn before the actions are deleted, or the log-on code would keep dangling pointers. A
    // list that someone else has set since then is left alone.
    if (LogOnLanguageActions() == m_languageActions)
        SetLogOnLanguageActions({});
    // The actions and menus were created without a parent, so nothing else deletes them. A deleted
    // action removes itself from its group and from the menus that show it, so the menus may
    // follow afterwards.
    qDeleteAll(m_actions);
    qDeleteAll(m_languageActions);
    delete m_pmDepartments;
    delete m_pmAreaAndCircumf;
    delete m_pmBasisSet;
    delete m_pmEdit;
    // Clears the pointer only if it still names this object, so a module created later stays
    // registered.
    if (instance() == this)
        instance() = nullptr;
}

// The action has no parent; adding it to m_actions is what hands it to the destructor. The object
// name is the key that Action searches for, so it should be unique.
QAction *TDMNewMain::addAction(const QString &Name, const QString &Caption, const QString &Category)
{
    auto *action = new QAction(Caption);
    action->setObjectName(Name);
    action->setProperty("Category", Category);
    m_actions.push_back(action);
    return action;
}

// Searches the general actions first, then the languages, and returns the first exact match, or
// null for an unknown name. Language actions are found only after buildLanguages has run.
QAction *TDMNewMain::Action(const QString &Name) const
{
    for (QAction *a : m_actions)
        if (a->objectName() == Name)
            return a;
    for (QAction *a : m_languageActions)
        if (a->objectName() == Name)
            return a;
    return nullptr;
}

void TDMNewMain::buildActions()
{
    const QString timeCost = QStringLiteral("TimeCost Display");
    // A QActionGroup is exclusive by default, so checking one period unchecks the others.
    auto *steps = new QActionGroup(this);
    for (const auto &[name, caption, step] :
         {std::tuple{"actSTADay", KV_TR_NOOP("&Average Daily Time/Costs"), TCalcPeriod::cpDay},
          std::tuple{"actSTAPeriod", KV_TR_NOOP("Time/Costs per &Period"), TCalcPeriod::cpOwnerPeriod},
          std::tuple{"actSTAWeek", KV_TR_NOOP("Time/Costs per &Week"), TCalcPeriod::cpWeek},
          std::tuple{"actSTA2Weeks", KV_TR_NOOP("Time/Costs per &2 Weeks"), TCalcPeriod::cp2Weeks},
          std::tuple{"actSTA3Weeks", KV_TR_NOOP("Time/Costs per &3 Weeks"), TCalcPeriod::cp3Weeks},
          std::tuple{"actSTA4Weeks", KV_TR_NOOP("Time/Costs per &4 Weeks"), TCalcPeriod::cp4Weeks},
          std::tuple{"actSTAMonth", KV_TR_NOOP("Time/Costs per &Month"), TCalcPeriod::cpMonth},
          std::tuple{"actSTAQuarterYear", KV_TR_NOOP("Time/Costs per &Quarter Year"), TCalcPeriod::cpQuarterYear},
          std::tuple{"actSTAHalfYear", KV_TR_NOOP("Time/Costs per &Half Year"), TCalcPeriod::cpHalfYear},
          std::tuple{"actSTAYear", KV_TR_NOOP("Time/Costs per &Year"), TCalcPeriod::cpYear}}) {
        QAction *a = addAction(QString::fromLatin1(name), ResourceString(caption), timeCost);
        a->setCheckable(true);
        steps->addAction(a);
        // A copy, so that the handler holds its own value after the loop's tuple is gone.
        const TCalcPeriod value = step;
        connect(a, &QAction::triggered, this, [value] {
            // Looked up at each click, because the time formats module may not exist while the
            // actions are built or may be gone later.
            if (TDMTimeFormats *formats = DMTimeFormats())
                formats->SetShownCalcPeriod(value);
        });
    }
    // A group of its own, so the time format is chosen independently of the period.
    auto *formatsGroup = new QActionGroup(this);
    for (const auto &[name, caption, format] : {std::tuple{"actCTFCmin", KV_TR_NOOP("&CMin."), TShowAs::saCMin},
                                                std::tuple{"actCTFMinSec", KV_TR_NOOP("H:M:&S"), TShowAs::saMinSecs},
                                                std::tuple{"actCTFMin", KV_TR_NOOP("&Minutes"), TShowAs::saMins},
                                                std::tuple{"actCTFHrs", KV_TR_NOOP("&Hours"), TShowAs::saHours},
                                                std::tuple{"actCTFFTE", KV_TR_NOOP("&FTE: Full-time equivalent"), TShowAs::saFTE}}) {
        QAction *a = addAction(QString::fromLatin1(name), ResourceString(caption), timeCost);
        a->setCheckable(true);
        formatsGroup->addAction(a);
        const TShowAs value = format;
        connect(a, &QAction::triggered, this, [value] {
            if (TDMTimeFormats *formats = DMTimeFormats())
                formats->SetShownTimeFormat(value);
        });
    }
    QAction *basisSets = addAction(QStringLiteral("actBasisSets"), ResourceString("&Basis Sets ..."), QStringLiteral("Data"));
    basisSets->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+B")));
    connect(basisSets, &QAction::triggered, this, [] {
        if (TMainForm *form = MainForm())
            form->Doors().MasterData->ShowBasisSets();
    });
    QAction *objectSets = addAction(QStringLiteral("acObjectSets"), ResourceString("&Object Sets ..."), QStringLiteral("Data"));
    objectSets->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+O")));
    connect(objectSets, &QAction::triggered, this, [] {
        if (TMainForm *form = MainForm())
            form->Doors().MasterData->ShowObjectSets();
    });
    // Passes the click on to the main form's menu item, so both entries run the same handler.
    // Without the form or the item the click does nothing.
    connect(addAction(QStringLiteral("actRecalcBasisModel"), ResourceString("Rec&alculate Basis Models ..."), QStringLiteral("Data")),
            &QAction::triggered, this, [] {
                if (TMainForm *form = MainForm())
                    if (QAction *menu = form->MenuAction(QStringLiteral("miRecalcBasisModels")))
                        menu->trigger();
            });
    addAction(QStringLiteral("actCustomerMenu"), ResourceString("&Customer"), QStringLiteral("Customer"));
    for (const auto &[name, caption, tag] : {std::tuple{"actEditGrid", KV_TR_NOOP("Edit Grid"), 0}, std::tuple{"actShowAll", KV_TR_NOOP("Show all grids"), 0},
                                             std::tuple{"actShowPainted", KV_TR_NOOP("Show painted grids"), 1},
                                             std::tuple{"actShowNotPainted", KV_TR_NOOP("Show not painted grids"), 2}}) {
        QAction *a = addAction(QString::fromLatin1(name), ResourceString(caption), QStringLiteral("Grid"));
        a->setToolTip(a->text());
        // The tag travels as the action's data: 1 for painted, 2 for not painted, 0 for all.
        // actEditGrid also carries 0, so the tag alone does not tell it from actShowAll.
        a->setData(tag);
    }
    // The lookup cannot fail here, as the loop above has just added the action. Painted grids
    // start switched on.
    Action(QStringLiteral("actShowPainted"))->setCheckable(true);
    Action(QStringLiteral("actShowPainted"))->setChecked(true);
}

void TDMNewMain::buildLanguages()
{
    // Translations come only from the program's own folder.
    const QDir folder(QCoreApplication::applicationDirPath());
    for (const QString &file : folder.entryList({QStringLiteral("Kalvora_*.qm")}, QDir::Files)) {
        bool ok = false;
        // The prefix has 8 characters and the ending .qm has 3, together 11. A file name of 15
        // characters thus yields the 4 characters from position 8. A file whose middle part is not
        // a number is skipped.
        const int locale = file.mid(8, file.size() - 11).toInt(&ok);
        if (ok)
            m_availableLanguages.push_back(locale);
    }
    // A missing entry, text that is not a number and an exception while reading all lead to 0,
    // which means that no locale has been chosen.
    try {
        m_currentLocale = TMemIniFile(ProgramIniFileName())
                              .ReadString(QStringLiteral("Multilizer"), QStringLiteral("Locale"), QStringLiteral("0"))
                              .toInt();
    } catch (const std::exception &) {
        m_currentLocale = 0;
    }
    for (const TLanguage &language : kLanguages) {
        auto *action = new QAction(ResourceString(language.Caption));
        action->setObjectName(QString::fromLatin1(language.Name));
        action->setData(language.Language);
        action->setIcon(m_flags.Icon(language.Image));
        action->setCheckable(true);
        const int number = language.Language;
        // The handler captures the number by value and passes the language number, not the locale
        // code; SwitchLanguage converts it.
        connect(action, &QAction::triggered, this, [this, number] { SwitchLanguage(number); });
        m_languageActions.push_back(action);
    }
    // Needs the available languages, the current locale and the finished actions, so it comes
    // last.
    UpdateLanguageActions();
}

void TDMNewMain::buildPopups()
{
    m_pmDepartments = new QMenu;
    m_pmDepartments->setObjectName(QStringLiteral("pmDepartments"));
    // A dash stands for a separator and is not translated.
    for (const char *caption : {KV_TR_NOOP("New"), KV_TR_NOOP("New Sub"), "-", KV_TR_NOOP("Edit"), KV_TR_NOOP("Delete"), "-", KV_TR_NOOP("Sum details, own"), KV_TR_NOOP("Sum details, total")}) {
        if (QLatin1String(caption) == QLatin1String("-"))
            m_pmDepartments->addSeparator();
        else
            m_pmDepartments->addAction(ResourceString(caption));
    }
    const QList<QAction *> items = m_pmDepartments->actions();
    // Separators count as actions too: New 0, New Sub 1, separator 2, Edit 3, Delete 4, separator
    // 5, then the two sum entries 6 and 7. Starting at 5 hides the sums together with the
    // separator above them; inserting an entry earlier shifts this index.
    for (int i = 5; i < items.size(); ++i)
        items[i]->setVisible(false);
    m_pmAreaAndCircumf = new QMenu;
    m_pmAreaAndCircumf->setObjectName(QStringLiteral("pmAreaAndCircumf"));
    m_pmAreaAndCircumf->addAction(ResourceString("Recalculate from CAD"))->setObjectName(QStringLiteral("miRecalc"));
    m_pmBasisSet = new QMenu;
    m_pmBasisSet->setObjectName(QStringLiteral("pmBasisSet"));
    // The menu shows the shared action itself, so its shortcut, state and handler are the same as
    // elsewhere. This is why buildActions must have run.
    m_pmBasisSet->addAction(Action(QStringLiteral("actBasisSets")));
    m_pmEdit = new QMenu;
    m_pmEdit->setObjectName(QStringLiteral("pmEdit"));
    // The update is only queued here and runs after control is back in the event loop, not inside
    // the signal.
    for (QMenu *menu : {m_pmDepartments, m_pmAreaAndCircumf, m_pmBasisSet, m_pmEdit})
        connect(menu, &QMenu::aboutToShow, this, [this] { RequestIdleUpdate(); });
}

// ---- idle update ----------------------------------------------------------------------------------

void TDMNewMain::RequestIdleUpdate()
{
    // Several requests before the next turn of the event loop lead to one update.
    if (m_idleQueued)
        return;
    m_idleQueued = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the update runs, so a request made during the update queues another one
        // instead of being lost.
        m_idleQueued = false;
        actCustomerOptionsUpdate(Action(QStringLiteral("actCustomerMenu")));
    });
}

// Does nothing unless the sender is an action, which also covers a null sender, and the main form
// exists and is not shutting down. The sender serves only for this test.
void TDMNewMain::actCustomerOptionsUpdate(QObject *Sender)
{
    TMainForm *form = MainForm();
    if (!qobject_cast<QAction *>(Sender) || !form || form->GetShuttingDown())
        return;
    TLevel *level = form->GetCurrentLevel();
    // Customer is level type 5, so every type from customer downwards passes. Without a current
    // level the result is false.
    const bool customerOrBelow = level && int(level->GetLevelType()) > 4;
    TAccessLevels *access = accessLevels();
    const bool user = TUserList::GetActiveUser() != nullptr;
    // Takes the area as a pointer to its getter, so each page names only the area it depends on.
    // Without a logged-on user or access levels the answer is false before the getter is called.
    const auto readable = [access, user](TAccess *(TAccessLevels::*Area)() const) {
        return user && access && (access->*Area)()->GetReadEnabled();
    };
    form->SetPageShown(QStringLiteral("tsListview"), customerOrBelow && readable(&TAccessLevels::GetLevelData));
    // Reads back the state just set, so the departments page follows the list page and this order
    // matters.
    form->SetPageShown(QStringLiteral("tsDepartments"), form->PageShown(QStringLiteral("tsListview")));
    form->SetPageShown(QStringLiteral("tsPlans"), customerOrBelow && readable(&TAccessLevels::GetWorkPlanning));
    // Depends on the right alone, so the page can stay visible above customer level or with no
    // level selected.
    form->SetPageShown(QStringLiteral("tsEconomy"), readable(&TAccessLevels::GetEconomy));
    // This page is greyed out rather than hidden.
    if (QWidget *workPlans = form->Page(QStringLiteral("TabSheet_WorkPlans")))
        workPlans->setEnabled(customerOrBelow && readable(&TAccessLevels::GetWorkPlanning));
    RefreshPropertyTabs(m_forceRefresh);
    RefreshAddCaptions(m_forceRefresh);
    ShowBuildingLevelControls(form->SelectedLevelType());
    // The flag forces a single refresh, so it is cleared only after both calls have received it.
    m_forceRefresh = false;
}

// The key information page is not in the list and keeps its state. The main form must exist;
// RefreshPropertyTabs checks that before calling.
void TDMNewMain::hidePropertyTabs()
{
    TMainForm *form = MainForm();
    for (const char *name : {"TabSheet_SecondaryInfo", "TabSheet_WindowCleaning", "TabSheet_Personnel2", "TabSheet_FloorAndMethods",
                             "TabSheet_ServiceProfile", "TabSheet_Other", "TabSheet_Departments", "TabSheet_Adresses",
                             "TabSheet_Contacts", "TabSheet_Notes", "TabSheet_TimeCost", "TabSheet_Quality"})
        form->SetPageShown(QString::fromLatin1(name), false);
    form->DBInfoPanel()->show();
    form->DBInfoPanel()->raise();
}

// The force argument is ignored: the pages are worked out anew on every call. A page appears
// according to the user's access record for the type of the current level.
void TDMNewMain::RefreshPropertyTabs(bool)
{
    TMainForm *form = MainForm();
    if (!form)
        return;
    TLevel *level = form->GetCurrentLevel();
    // Edit state 0 means no edit is running. During an edit the pages are not all hidden, even if
    // the level or the right is missing.
    const bool idle = form->GetEditState() == 0;
    if (!level) {
        if (idle)
            hidePropertyTabs();
    } else {
        QTabWidget *pages = form->PageControl_Properties();
        // Remembered before any page is hidden, because QTabWidget moves to another tab by itself
        // when the current one disappears.
        QWidget *active = pages->currentWidget();
        form->SetPageShown(QStringLiteral("TabSheet_KeyInfo"), true);
        TUser *user = TUserList::GetActiveUser();
        TUserSettings *settings = user ? user->GetSettings() : nullptr;
        // Each step passes null on: no user gives no settings, and no settings give no record. The
        // test below then treats it like a missing right.
        TLevelAccess *record = settings ? settings->GetLevelAccessList()->GetItems(level->GetLevelType()) : nullptr;
        TAccessLevels *access = accessLevels();
        if (!record || !access || !access->GetLevelData()->GetReadEnabled()) {
            if (idle)
                hidePropertyTabs();
        } else {
            // These five pages share one right of the record.
            for (const char *name : {"TabSheet_SecondaryInfo", "TabSheet_WindowCleaning", "TabSheet_Quality", "TabSheet_Other",
                                     "TabSheet_Departments"})
                form->SetPageShown(QString::fromLatin1(name), record->GetSecInfo());
            // Follows the visibility of the developer menu item instead of a right in the record.
            QAction *developer = form->MenuAction(QStringLiteral("miDeveloper"));
            form->SetPageShown(QStringLiteral("TabSheet_Personnel2"), developer && developer->isVisible());
            form->SetPageShown(QStringLiteral("TabSheet_FloorAndMethods"), record->GetFloorInfo());
            form->SetPageShown(QStringLiteral("TabSheet_ServiceProfile"), record->GetService());
            form->SetPageShown(QStringLiteral("TabSheet_Adresses"), record->GetAdress());
            form->SetPageShown(QStringLiteral("TabSheet_Contacts"), record->GetContact());
            // Existing text outweighs the right: a level with a comment or a note shows the page
            // even when the record does not grant notes.
            form->SetPageShown(QStringLiteral("TabSheet_Notes"),
                               !level->GetComment().isEmpty() || !level->GetNote().isEmpty() || record->GetNotes());
            form->SetPageShown(QStringLiteral("TabSheet_TimeCost"), record->GetTimeDetails());
            form->DBInfoPanel()->hide();
        }
        // When the remembered page is gone or hidden, the key information page takes over. It was
        // shown above, so it can be selected.
        const int index = pages->indexOf(active);
        if (index < 0 || !pages->isTabVisible(index))
            pages->setCurrentWidget(form->Page(QStringLiteral("TabSheet_KeyInfo")));
    }
    // Runs with or without a level, so the header also changes when the selection becomes empty.
    if (QWidget *header = form->findChild<QWidget *>(QStringLiteral("PanelHeaderKeyInfo")))
        header->setProperty("text", GetKeyInfoHeader(form->GetCurrentCustomer(), form->EditedLevelType()));
}

// Level types count from 1 and the table from 0: type 5 reads entry 4, Add customer. Type 0 and
// types above 15 give an empty text, which setCaption in RefreshAddCaptions takes as keep the old
// caption.
QString TDMNewMain::AddCaption(TLevelType LevelType)
{
    static const char *const captions[] = {KV_TR_NOOP("Add country"),    KV_TR_NOOP("Add region"),    KV_TR_NOOP("Add branch"),    KV_TR_NOOP("Add cust.grp."), KV_TR_NOOP("Add customer"),
                                           KV_TR_NOOP("Add cust.part"),  KV_TR_NOOP("Add build.grp."), KV_TR_NOOP("Add building"), KV_TR_NOOP("Add build.part"), KV_TR_NOOP("Add flr.grp."),
                                           KV_TR_NOOP("Add floor"),      KV_TR_NOOP("Add flr.part"),  KV_TR_NOOP("Add space grp."), KV_TR_NOOP("Add space"),    KV_TR_NOOP("Add space part")};
    const int type = int(LevelType);
    return type >= 1 && type <= 15 ? ResourceString(captions[type - 1]) : QString();
}

void TDMNewMain::RefreshAddCaptions(bool Force)
{
    TMainForm *form = MainForm();
    if (!form)
        return;
    QAction *add = form->MenuAction(QStringLiteral("acAdd"));
    QAction *addChild = form->MenuAction(QStringLiteral("acAddChild"));
    if (!add || !addChild)
        return;
    TUser *user = TUserList::GetActiveUser();
    TUserSettings *settings = user ? user->GetSettings() : nullptr;
    TLevel *level = form->GetCurrentLevel();
    const auto setCaption = [](QAction *Action, const QString &Caption) {
        if (!Caption.isEmpty())
            Action->setText(Caption);
    };
    if (level) {
        // The captions depend on the selected level, so they are rebuilt only when its OID differs
        // from the last one or when forced.
        if (Force || level->GetOID() != m_captionLevelOID) {
            // The child caption names the next level type the user's access list accepts below
            // this one. Without settings it stays as it is.
            if (settings)
                setCaption(addChild, AddCaption(settings->GetLevelAccessList()->NextAcceptableLevel(level->GetLevelType())));
            setCaption(add, AddCaption(level->GetLevelType()));
            m_captionLevelOID = level->GetOID();
        }
    } else if (settings) {
        // With nothing selected, only the add action changes, to the first level type the user may
        // have. The child action keeps its caption.
        setCaption(add, AddCaption(settings->GetLevelAccessList()->NextAcceptableLevel(TLevelType::ltNone)));
    }
    // Set on every call, so the tool tips follow the captions even if other code has changed
    // these.
    add->setToolTip(add->text());
    addChild->setToolTip(addChild->text());
}

void TDMNewMain::ShowBuildingLevelControls(TLevelType LevelType)
{
    TMainForm *form = MainForm();
    if (!form)
        return;
    // The controls and panels of the property pages that only a customer part and below have.
    const bool on = int(LevelType) > 5;
    // A name that is not found on the form is skipped, so the list may hold controls that are not
    // there.
    for (const char *name : {"cbBasisModel", "sbBasisModel", "edBasisModelText", "pnBasisModel", "lblBasisModel", "neAreaBrutto",
                             "neAreaNetto", "neCircumference", "neHeight", "cbFloor", "edFloorTypeTxt", "pnFloorType", "lblFloorType",
                             "pnFurnishLevel", "seFurnishLevel", "cbServProfID", "edServProfTxt", "lbServProfAndPgm",
                             "nbServProfAndPgms", "sbServOrPgms", "pnPeriod1", "pnPeriod2", "pnPeriod3"})
        if (QWidget *control = form->findChild<QWidget *>(QString::fromLatin1(name))) {
            control->setEnabled(on);
            control->setVisible(on);
        }
    if (QWidget *header = form->findChild<QWidget *>(QStringLiteral("pnServProfHeader"))) {
        auto *notebook = form->findChild<QStackedWidget *>(QStringLiteral("nbServProfAndPgms"));
        // The header belongs to page 0 of the notebook and disappears on its other pages. If there
        // is no notebook, only the level type decides.
        header->setVisible(on && (!notebook || notebook->currentIndex() == 0));
    }
}

// Works without a main form: no level is known then and nothing counts as adding, which leaves the
// plain caption or the customer's own name for the level.
QString TDMNewMain::GetKeyInfoHeader(TCustomer *Customer, TLevelType LevelType)
{
    TMainForm *form = MainForm();
    // Edit states 1 and 2 both count as adding; the current level is then not the one being
    // described, so its marks and identification are left out.
    const bool adding = form && (form->GetEditState() == 1 || form->GetEditState() == 2);
    TLevel *level = form ? form->GetCurrentLevel() : nullptr;
    QString text;
    // A customer can bring its own names for level types 5 and 6. Such a name is followed by the
    // customer's status in brackets, and the locked and inactive marks are not added.
    if (Customer && (LevelType == TLevelType::ltCustomer || LevelType == TLevelType::ltCustomerPart)
        && Customer->GetUseAltLevelNames()) {
        text = LevelType == TLevelType::ltCustomer ? Customer->GetAltLevel5Name() : Customer->GetAltLevel6Name();
        const QString status = Customer->GetCurrentStatus();
        if (!status.isEmpty())
            text += QStringLiteral(" (") + status + QLatin1Char(')');
    } else {
        text = TStdFunctions::GetKeyInfoCaption(LevelType);
        if (!adding && level) {
            // Locked takes precedence: a level that is both locked and inactive shows only the
            // locked mark. A state inherited from a parent counts too.
            if (level->LockStateSelfOrParent())
                text = ResourceString("%1 [Locked]").arg(text);
            else if (level->InActiveSelfOrParent())
                text = ResourceString("%1 [Inactive]").arg(text);
        }
    }
    if (adding)
        text = ResourceString("%1 [New]").arg(text);
    else if (level && form->GetAlternativePropertyHeader())
        text += QStringLiteral(":  ") + level->GetIdentification() + QLatin1Char(' ') + level->GetText();
    return text;
}

// ---- languages ------------------------------------------------------------------------------------

bool TDMNewMain::LanguageAvailable(int Language) const { return m_availableLanguages.contains(localeOf(Language)); }

void TDMNewMain::UpdateLanguageActions()
{
    // No locale chosen yet: the texts are the sources, English.
    const int current = m_currentLocale == 0 ? EnglishLocale : m_currentLocale;
    for (QAction *action : m_languageActions) {
        const int language = action->data().toInt();
        action->setEnabled(LanguageAvailable(language));
        // The language actions are in no group, so each check mark is set here. setChecked does
        // not emit triggered, so SwitchLanguage is not started by this.
        action->setChecked(localeOf(language) == current);
    }
}

// Returns false without changing the stored locale when the user does not confirm, and true once
// the change is saved and the closing has been arranged.
bool TDMNewMain::SwitchLanguage(int Language)
{
    if (MessageDlg(ResourceString("The program have to be shut down for language change."), TMsgDlgType::mtConfirmation,
                   {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel})
        != TModalResult::mrOk)
        return false;
    m_currentLocale = localeOf(Language);
    WriteLocale(m_currentLocale);
    UpdateLanguageActions();
    // Set before the form is asked to close, so the flag is already there when the shutdown
    // begins.
    RestartAfterShutDown = true;
    if (TMainForm *form = MainForm())
        QTimer::singleShot(0, form, [form] { form->close(); });
    return true;
}

} // namespace kv
