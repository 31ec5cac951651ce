#include "app/masterdata/FrmBasisSet.h"

#include "app/components/values/GridBox.h"
#include "app/components/values/MemoMask.h"
#include "app/masterdata/FrmCalendars.h"
#include "app/masterdata/FrmPeriods.h"
#include "app/shell/Messages.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/bases/UserRights.h"
#include "app/shell/mainwindow/Subsystems.h"
#include "domain/core/PDInterface.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "platform/rtl/Translate.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kv {

using O = TObjectType;

const std::array<TObjectType, 7> TBasisSetForm::KindOrder{O::otInventory, O::otFloor,  O::otWall,   O::otCeiling,
                                                          O::otWindow,    O::otSuppTime, O::otOutdoor};

namespace {

struct TKindInfo {
    const char *Prefix;
    const char *Caption;
};
// In KindOrder.
constexpr TKindInfo Kinds[7] = {{"Inv", KV_TR_NOOP("Inventory")}, {"Flo", "Floor_x"},
                                {"Wal", KV_TR_NOOP("Wall")},      {"Cei", KV_TR_NOOP("Ceiling")},
                                {"Win", KV_TR_NOOP("Window")},    {"Sup", KV_TR_NOOP("Suppl. time")},
                                {"Out", KV_TR_NOOP("Outdoor")}};
// The store order of the object and time sets, as indexes of KindOrder.
constexpr int StoreOrder[7] = {1, 0, 2, 3, 4, 5, 6};

TBaseList *setListOf(TObjectType Type)
{
    TPDInterface &pd = *TPDList::GetInstance();
    switch (Type) {
    case O::otInventory: return pd.GetInventoryObjectSetList();
    case O::otFloor: return pd.GetFloorObjectSetList();
    case O::otWall: return pd.GetWallObjectSetList();
    case O::otCeiling: return pd.GetCeilingObjectSetList();
    case O::otWindow: return pd.GetWindowObjectSetList();
    case O::otSuppTime: return pd.GetSuppTimeObjectSetList();
    case O::otOutdoor: return pd.GetOutdoorObjectSetList();
    default: return nullptr;
    }
}

const TClassInfo &setClassOf(TObjectType Type)
{
    switch (Type) {
    case O::otFloor: return TFloorObjectSet::StaticClassInfo();
    case O::otWall: return TWallObjectSet::StaticClassInfo();
    case O::otCeiling: return TCeilingObjectSet::StaticClassInfo();
    case O::otWindow: return TWindowObjectSet::StaticClassInfo();
    case O::otSuppTime: return TSuppTimeObjectSet::StaticClassInfo();
    case O::otOutdoor: return TOutdoorObjectSet::StaticClassInfo();
    default: return TInventoryObjectSet::StaticClassInfo();
    }
}

QColor errorColour()
{
    TUser *user = TUserList::GetActiveUser();
    const int c = user && user->GetSettings() ? user->GetSettings()->GetColorError() : -1;
    return c >= 0 ? QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) : QColor(Qt::red);
}

void setTextColour(QWidget *Widget, const QColor &Colour)
{
    QPalette palette = Widget->palette();
    palette.setColor(QPalette::Text, Colour);
    Widget->setPalette(palette);
}

// The highest number of a profile list, so that every stored link can be shown; at least 99.
int highestNumber(TBaseList *List)
{
    int highest = 99;
    for (int i = 0; List && i < List->GetCount(); ++i)
        highest = std::max(highest, List->GetItem(i)->GetOID());
    return highest;
}

QString missingText() { return ResourceString("<< The object do not exists! >>"); }

} // namespace

TBasisSetForm::TBasisSetForm(QWidget *Owner, IMasterDataEditors *Editors)
    : TFormEditBase(QStringLiteral("BasisSetForm"), Owner), m_editors(Editors)
{
    setWindowTitle(ResourceString("Basis Set"));
    setFixedSize(780, 560);
    panelHeader->setText(ResourceString("Basis Set"));
    edtID->setObjectName(QStringLiteral("BasisSet_ID"));
    edtID->setMaxLength(10);
    edtName->setObjectName(QStringLiteral("BasisSet_Name"));
    edtName->setMaxLength(50);
    btnOK->setToolTip(ResourceString("Save category informations."));
    bitbtnCancel->setText(ResourceString("Cancelx"));
    bitbtnCancel->setToolTip(ResourceString("Don't save category informations."));
    OpenCalendars = [](QWidget *Owner) {
        TCalendarsForm form(Owner);
        form.exec();
    };
    OpenPeriods = [](QWidget *Owner) {
        TPeriodsForm form(Owner);
        form.exec();
    };
    const auto named = [](auto *Widget, const QString &Name) {
        Widget->setObjectName(Name);
        return Widget;
    };
    const auto spin = [this, named](const QString &Name, int Min, int Max) {
        auto *s = named(new QSpinBox(this), Name);
        s->setRange(Min, Max);
        // Changed by the buttons only.
        auto *edit = s->template findChild<QLineEdit *>();
        edit->setReadOnly(true);
        edit->installEventFilter(this);
        return s;
    };
    const auto readOnly = [this, named](const QString &Name) {
        auto *e = named(new QLineEdit(this), Name);
        e->setReadOnly(true);
        return e;
    };
    const auto figure = [this, named](const QString &Name) {
        auto *l = named(new QLabel(QStringLiteral("0"), this), Name);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };

    // The header: calendar and period definition with their calculation data.
    auto *header = new QGridLayout;
    seCalendarID = spin(QStringLiteral("seCalendarID"), 0, 99);
    seCalendarYear = spin(QStringLiteral("seCalendarYear"), 2000, 2100);
    sePeriodID = spin(QStringLiteral("sePeriodID"), 0, 99);
    sbCalendar = named(new QToolButton(this), QStringLiteral("sbCalendar"));
    sbCalendar->setText(QStringLiteral("..."));
    sbPeriod = named(new QToolButton(this), QStringLiteral("sbPeriod"));
    sbPeriod->setText(QStringLiteral("..."));
    CalendarInformation = readOnly(QStringLiteral("CalendarInformation"));
    PeriodName = readOnly(QStringLiteral("PeriodName"));
    header->addWidget(new QLabel(ResourceString("Calendar"), this), 0, 0);
    header->addWidget(seCalendarID, 0, 1);
    header->addWidget(sbCalendar, 0, 2);
    header->addWidget(new QLabel(ResourceString("Year"), this), 0, 3);
    header->addWidget(seCalendarYear, 0, 4);
    header->addWidget(new QLabel(ResourceString("Information"), this), 1, 0);
    header->addWidget(CalendarInformation, 1, 1, 1, 4);
    header->addWidget(new QLabel(ResourceString("Period definition"), this), 2, 0);
    header->addWidget(sePeriodID, 2, 1);
    header->addWidget(sbPeriod, 2, 2);
    header->addWidget(PeriodName, 2, 3, 1, 2);

    auto *calc = named(new QGroupBox(ResourceString("Calculation data"), this), QStringLiteral("gbCalculationData"));
    m_calcGrid = calc;
    auto *calcGrid = new QGridLayout(calc);
    neWeeks = figure(QStringLiteral("neWeeks"));
    neMonths = figure(QStringLiteral("neMonths"));
    calcGrid->addWidget(new QLabel(ResourceString("Weeks/year"), calc), 0, 0);
    calcGrid->addWidget(neWeeks, 0, 1);
    calcGrid->addWidget(new QLabel(ResourceString("Months/year"), calc), 1, 0);
    calcGrid->addWidget(neMonths, 1, 1);
    for (int i = 0; i < 3; ++i) {
        pnPeriod[std::size_t(i)] = named(new QLabel(calc), QStringLiteral("pnP%1_1").arg(i + 1));
        neDaysPerYear[std::size_t(i)] = figure(QStringLiteral("neP%1DaysPerYear").arg(i + 1));
        calcGrid->addWidget(pnPeriod[std::size_t(i)], 2 + i, 0);
        calcGrid->addWidget(neDaysPerYear[std::size_t(i)], 2 + i, 1);
    }
    pnHolidays = named(new QLabel(ResourceString("Holidays"), calc), QStringLiteral("pnHolidays"));
    lblHolidays = named(new QLabel(ResourceString("of this"), calc), QStringLiteral("lblHolidays"));
    neHolidays = figure(QStringLiteral("neHolidays"));
    calcGrid->addWidget(pnHolidays, 3, 2);
    calcGrid->addWidget(lblHolidays, 3, 3);
    calcGrid->addWidget(neHolidays, 3, 4);
    header->addWidget(calc, 0, 5, 4, 1);

    // The pages.
    pcBasisSet = named(new QTabWidget(this), QStringLiteral("pcBasisSet"));
    auto *sets = new QWidget(pcBasisSet);
    auto *setsGrid = new QGridLayout(sets);
    setsGrid->addWidget(new QLabel(ResourceString("Used Objectsets"), sets), 0, 1);
    setsGrid->addWidget(new QLabel(ResourceString("Timeset"), sets), 0, 3);
    for (int k = 0; k < 7; ++k) {
        const QString prefix = QLatin1String(Kinds[k].Prefix);
        auto *box = named(new components::TGridBox(sets), QStringLiteral("ObjSet_%1_ID").arg(prefix));
        box->SetSelectType(components::TGBSelectType::stRow);
        box->SetDropDownRows(5);
        box->installEventFilter(this);
        ObjSet_ID[std::size_t(k)] = box;
        ObjSet_Name[std::size_t(k)] = readOnly(QStringLiteral("ObjSet_%1_Name").arg(prefix));
        ObjSet_Name[std::size_t(k)]->setParent(sets);
        TimeSetID[std::size_t(k)] = named(new QSpinBox(sets), QStringLiteral("TimeSetID_%1").arg(prefix));
        TimeSetID[std::size_t(k)]->setRange(1, 5);
        setsGrid->addWidget(new QLabel(ResourceString(Kinds[k].Caption), sets), 1 + k, 0);
        setsGrid->addWidget(box, 1 + k, 1);
        setsGrid->addWidget(ObjSet_Name[std::size_t(k)], 1 + k, 2);
        setsGrid->addWidget(TimeSetID[std::size_t(k)], 1 + k, 3);
        box->OnChange = [this, k] { objectSetChanged(k); };
    }
    pcBasisSet->addTab(sets, ResourceString("Objectsets"));

    auto *periodic = new QWidget(pcBasisSet);
    auto *periodicLayout = new QHBoxLayout(periodic);
    auto *rounds = new QGroupBox(ResourceString("Periodic and spring cleaning rounds per year"), periodic);
    auto *roundsGrid = new QGridLayout(rounds);
    auto *parting = new QGroupBox(ResourceString("Frequency parting"), periodic);
    auto *partingGrid = new QGridLayout(parting);
    partingGrid->addWidget(new QLabel(ResourceString("From frekvens:"), parting), 0, 1);
    const char *rowCaptions[3] = {KV_TR_NOOP("Periodic Cleaning 1"), KV_TR_NOOP("Periodic Cleaning 2"),
                                  KV_TR_NOOP("Spring Cleaning")};
    const char *roundNames[3] = {"fnePeriodicClean1PerYear", "fnePeriodicClean2PerYear", "fneSpringCleanPerYear"};
    const char *splitNames[3] = {"edFreqSplitPeriodic1", "edFreqSplitPeriodic2", "edFreqSplitSpring"};
    for (int r = 0; r < 3; ++r) {
        auto *edit = named(new QDoubleSpinBox(rounds), QLatin1String(roundNames[r]));
        edit->setDecimals(2);
        edit->setRange(0, 100000);
        edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
        fneRounds[std::size_t(r)] = edit;
        roundsGrid->addWidget(new QLabel(ResourceString(rowCaptions[r]), rounds), r, 0);
        roundsGrid->addWidget(edit, r, 1);
        roundsGrid->addWidget(new QLabel(ResourceString("per year"), rounds), r, 2);
        connect(edit, &QDoubleSpinBox::editingFinished, this, [this, r] { RoundsExit(r); });
        auto *split = named(new QLineEdit(parting), QLatin1String(splitNames[r]));
        edFreqSplit[std::size_t(r)] = split;
        partingGrid->addWidget(new QLabel(ResourceString(rowCaptions[r]), parting), 1 + r, 0);
        partingGrid->addWidget(split, 1 + r, 1);
        connect(split, &QLineEdit::textEdited, this, [this, r] { FreqSplitChanged(r); });
    }
    btTrimRounds = named(new QPushButton(ResourceString("Trim rounds"), parting), QStringLiteral("btTrimRounds"));
    partingGrid->addWidget(btTrimRounds, 4, 1);
    periodicLayout->addWidget(rounds);
    periodicLayout->addWidget(parting);
    pcBasisSet->addTab(periodic, ResourceString("Periodic and spring cleaning work"));

    // The comment has a page of its own; its caption in the field rows goes.
    for (QLabel *label : findChildren<QLabel *>())
        if (label->buddy() == meComment)
            delete label;
    FieldGrid()->setRowStretch(2, 0);
    auto *comment = new QWidget(pcBasisSet);
    auto *commentLayout = new QVBoxLayout(comment);
    meComment->setParent(comment);
    meComment->setObjectName(QStringLiteral("BasisSet_Comment"));
    meComment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    commentLayout->addWidget(meComment);
    pcBasisSet->addTab(comment, ResourceString("Comment"));

    FieldGrid()->addLayout(header, FieldGrid()->rowCount(), 0, 1, -1);
    FieldGrid()->addWidget(pcBasisSet, FieldGrid()->rowCount(), 0, 1, -1);

    connect(seCalendarID, &QSpinBox::valueChanged, this, [this] { calendarChanged(); });
    connect(seCalendarYear, &QSpinBox::valueChanged, this, [this] { calendarChanged(); });
    connect(sePeriodID, &QSpinBox::valueChanged, this, [this] { periodChanged(); });
    connect(sbCalendar, &QToolButton::clicked, this, &TBasisSetForm::CalendarClick);
    connect(sbPeriod, &QToolButton::clicked, this, &TBasisSetForm::PeriodClick);
    connect(btTrimRounds, &QPushButton::clicked, this, &TBasisSetForm::TrimRoundsClick);
    // The right is asked when OK is pressed.
    disconnect(btnOK, &QPushButton::clicked, this, nullptr);
    connect(btnOK, &QPushButton::clicked, this, &TBasisSetForm::OKClick);

    widenSpins();
    SetList(TPDList::GetInstance()->GetBasisSetList());
    FillObjectSetBoxes();
    ClearFields();
}

TBasisSetForm::~TBasisSetForm() = default;

void TBasisSetForm::widenSpins()
{
    // Profiles are numbered beyond 99: a link to any of them must show and store unchanged.
    seCalendarID->setMaximum(highestNumber(TPDList::GetInstance()->GetCalendarProfileList()));
    sePeriodID->setMaximum(highestNumber(TPDList::GetInstance()->GetPeriodProfileList()));
}

bool TBasisSetForm::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::MouseButtonDblClick) {
        if (Watched == seCalendarID->findChild<QLineEdit *>() || Watched == seCalendarYear->findChild<QLineEdit *>()) {
            CalendarClick();
            return true;
        }
        if (Watched == sePeriodID->findChild<QLineEdit *>()) {
            PeriodClick();
            return true;
        }
    }
    for (int k = 0; k < 7; ++k) {
        if (Watched != ObjSet_ID[std::size_t(k)])
            continue;
        const bool f3 = Event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(Event)->key() == Qt::Key_F3;
        if (f3 || Event->type() == QEvent::MouseButtonDblClick) {
            PickObjectSet(k);
            return true;
        }
    }
    return TFormEditBase::eventFilter(Watched, Event);
}

void TBasisSetForm::ClearFields()
{
    edtID->clear();
    edtName->clear();
    seCalendarID->setValue(0);
    seCalendarYear->setValue(2000);
    sePeriodID->setValue(0);
    for (int k = 0; k < 7; ++k) {
        ObjSet_ID[std::size_t(k)]->setText(QString());
        TimeSetID[std::size_t(k)]->setValue(1);
    }
    for (int r = 0; r < 3; ++r) {
        fneRounds[std::size_t(r)]->setValue(0);
        edFreqSplit[std::size_t(r)]->clear();
        m_split[std::size_t(r)] = {};
    }
    meComment->clear();
    calendarChanged();
    periodChanged();
    UpdateOKButton();
}

void TBasisSetForm::FillObjectSetBoxes()
{
    for (int k = 0; k < 7; ++k)
        TStdFunctions::FillGridBox(*ObjSet_ID[std::size_t(k)], setListOf(KindOrder[std::size_t(k)]));
}

void TBasisSetForm::ShowObject()
{
    TFormEditBase::ShowObject();
    auto *set = dynamic_cast<TBasisSet *>(GetObject());
    if (!set)
        return;
    widenSpins();
    // No profile is 0; profiles are numbered from 1.
    seCalendarID->setValue(set->GetCalendarProfile() ? set->GetCalendarProfile()->GetOID() : 0);
    seCalendarYear->setValue(set->GetCalendarYear());
    sePeriodID->setValue(set->GetPeriodProfile() ? set->GetPeriodProfile()->GetOID() : 0);
    pcBasisSet->setCurrentIndex(0);
    for (int k = 0; k < 7; ++k) {
        const TObjectType type = KindOrder[std::size_t(k)];
        ObjSet_ID[std::size_t(k)]->setText(set->ObjectSetID(type));
        ObjSet_ID[std::size_t(k)]->UpdateItemIndexFromText();
        objectSetChanged(k);
        TimeSetID[std::size_t(k)]->setValue(std::clamp(int(set->GetTimeID(type)), 1, 5));
    }
    fneRounds[0]->setValue(set->GetRoundsPerYearPeriodic1());
    fneRounds[1]->setValue(set->GetRoundsPerYearPeriodic2());
    fneRounds[2]->setValue(set->GetRoundsPerYearSpring());
    m_split[0] = {set->GetFreqSplitMultiplyDividePeriodic1(), set->GetFreqSplitFreqPeriodTypePeriodic1()};
    m_split[1] = {set->GetFreqSplitMultiplyDividePeriodic2(), set->GetFreqSplitFreqPeriodTypePeriodic2()};
    m_split[2] = {set->GetFreqSplitMultiplyDivideSpring(), set->GetFreqSplitFreqPeriodTypeSpring()};
    for (int r = 0; r < 3; ++r)
        showSplitRow(r);
}

void TBasisSetForm::StoreObject()
{
    TFormEditBase::StoreObject();
    auto *set = dynamic_cast<TBasisSet *>(GetObject());
    if (!set)
        return;
    set->SetCalendarProfile(calendar());
    set->SetCalendarYear(seCalendarYear->value());
    set->SetPeriodProfile(period());
    for (int k : StoreOrder) {
        const TObjectType type = KindOrder[std::size_t(k)];
        TStdFunctions::TGridBoxObject chosen = TStdFunctions::GetOrCreateGridBoxObject(*ObjSet_ID[std::size_t(k)], setClassOf(type));
        // A typed ID that names no set stays a link by that ID; the basis set owns its placeholder.
        if (chosen.Created)
            set->LoadObjectSet(type, TRefValue(std::move(chosen.Created)));
        else
            set->SetObjectSet(type, static_cast<TObjectBaseSet *>(chosen.Object));
    }
    for (int k : StoreOrder)
        set->SetTimeID(KindOrder[std::size_t(k)], std::uint8_t(TimeSetID[std::size_t(k)]->value()));
    set->SetRoundsPerYearPeriodic1(fneRounds[0]->value());
    set->SetRoundsPerYearPeriodic2(fneRounds[1]->value());
    set->SetRoundsPerYearSpring(fneRounds[2]->value());
    std::array<basissets::TFreqSplitRow, 3> rows{};
    for (int r = 0; r < 3; ++r) {
        QString normalised;
        TFreqPeriodType kind{};
        int count = 0;
        TStdFunctions::ParseFrequencyText(edFreqSplit[std::size_t(r)]->text(), count, kind, normalised);
        rows[std::size_t(r)] = {count, kind};
    }
    set->SetFreqSplitMultiplyDividePeriodic1(std::int16_t(rows[0].Count));
    set->SetFreqSplitFreqPeriodTypePeriodic1(rows[0].Kind);
    set->SetFreqSplitMultiplyDividePeriodic2(std::int16_t(rows[1].Count));
    set->SetFreqSplitFreqPeriodTypePeriodic2(rows[1].Kind);
    set->SetFreqSplitMultiplyDivideSpring(std::int16_t(rows[2].Count));
    set->SetFreqSplitFreqPeriodTypeSpring(rows[2].Kind);
    set->SetComment(meComment->toPlainText());
}

TCalendarProfile *TBasisSetForm::calendar() const
{
    TBaseList *list = TPDList::GetInstance()->GetCalendarProfileList();
    return list && seCalendarID->value() > 0 ? dynamic_cast<TCalendarProfile *>(list->GetItemByID(seCalendarID->value())) : nullptr;
}

TPeriodProfile *TBasisSetForm::period() const
{
    TBaseList *list = TPDList::GetInstance()->GetPeriodProfileList();
    return list && sePeriodID->value() > 0 ? dynamic_cast<TPeriodProfile *>(list->GetItemByID(sePeriodID->value())) : nullptr;
}

TCalendarData *TBasisSetForm::calendarData() const
{
    TCalendarProfile *profile = calendar();
    return profile ? profile->GetCalendarDataList()->FindCalendarData(seCalendarYear->value()) : nullptr;
}

std::unique_ptr<basissets::TFreqSplitCalc> TBasisSetForm::splitCalc() const
{
    return std::make_unique<basissets::TFreqSplitCalc>(period(), calendarData());
}

void TBasisSetForm::calendarChanged()
{
    TCalendarProfile *profile = calendar();
    CalendarInformation->setText(profile ? profile->GetText() : seCalendarID->value() > 0 ? missingText() : QString());
    UpdateCalculationData();
    UpdatePeriodCaptions();
}

void TBasisSetForm::periodChanged()
{
    TPeriodProfile *profile = period();
    PeriodName->setText(profile ? profile->GetText() : sePeriodID->value() > 0 ? missingText() : QString());
    UpdateCalculationData();
    UpdatePeriodCaptions();
}

void TBasisSetForm::objectSetChanged(int Kind)
{
    const QString id = ObjSet_ID[std::size_t(Kind)]->text();
    TBaseList *list = setListOf(KindOrder[std::size_t(Kind)]);
    ObjSet_Name[std::size_t(Kind)]->setText(id.isEmpty() ? QString() : list ? list->GetName(id) : missingText());
}

void TBasisSetForm::UpdatePeriodCaptions()
{
    TPeriodProfile *profile = period();
    for (int i = 0; i < 3; ++i)
        pnPeriod[std::size_t(i)]->setText(profile ? profile->GetPeriodNameN(i + 1) : ResourceString("'Period %1'").arg(i + 1));
    setTextColour(sePeriodID, profile ? palette().color(QPalette::WindowText) : errorColour());
}

void TBasisSetForm::UpdateCalculationData()
{
    TPeriodProfile *profile = period();
    TCalendarData *data = calendarData();
    double weeks = 0, months = 0, holidays = 0;
    std::array<double, 3> days{};
    if (profile)
        profile->CalculateYearData(data, weeks, months, holidays, days[0], days[1], days[2]);
    neWeeks->setText(QString::number(weeks, 'f', 2));
    neMonths->setText(QString::number(months, 'f', 2));
    for (int i = 0; i < 3; ++i)
        neDaysPerYear[std::size_t(i)]->setText(QString::number(days[std::size_t(i)], 'f', 0));
    neHolidays->setText(QString::number(holidays, 'f', 0));
    if (profile) {
        // The holiday row stands beside the period the holidays belong to.
        int row = -1;
        switch (profile->GetHoliday_PeriodType()) {
        case TPeriodType::ptPeriod1: row = 0; break;
        case TPeriodType::ptPeriod2: row = 1; break;
        case TPeriodType::ptPeriod3: row = 2; break;
        case TPeriodType::ptNone: row = -2; break;
        default: break;
        }
        auto *grid = static_cast<QGridLayout *>(m_calcGrid->layout());
        if (row >= 0) {
            QWidget *parts[3] = {pnHolidays, lblHolidays, neHolidays};
            for (int c = 0; c < 3; ++c) {
                grid->removeWidget(parts[c]);
                grid->addWidget(parts[c], 2 + row, 2 + c);
                parts[c]->setVisible(true);
            }
        } else if (row == -2) {
            for (QWidget *w : std::initializer_list<QWidget *>{pnHolidays, lblHolidays, neHolidays})
                w->setVisible(false);
        }
    }
    const QColor colour = data ? palette().color(QPalette::WindowText) : errorColour();
    setTextColour(seCalendarID, colour);
    setTextColour(seCalendarYear, colour);
}

void TBasisSetForm::PickObjectSet(int Kind)
{
    TBaseList *list = setListOf(KindOrder[std::size_t(Kind)]);
    if (!m_editors || !list)
        return;
    auto *box = ObjSet_ID[std::size_t(Kind)];
    TBaseObject *current = box->GetSelectedObject() ? dynamic_cast<TBaseObject *>(box->GetSelectedObject()) : nullptr;
    if (TBaseObject *chosen = m_editors->PickObjectSet(this, list, current)) {
        TStdFunctions::FillGridBox(*box, list);
        box->setText(chosen->GetUserID());
        box->UpdateItemIndexFromText();
        objectSetChanged(Kind);
    }
}

void TBasisSetForm::showSplitRow(int Row)
{
    const basissets::TFreqSplitRow &row = m_split[std::size_t(Row)];
    edFreqSplit[std::size_t(Row)]->setText(row.Kind == TFreqPeriodType::fptNoPeriodType && row.Count == 0
                                               ? QString()
                                               : TStdFunctions::FormatFrequencyText(row.Count, row.Kind));
}

void TBasisSetForm::FreqSplitChanged(int Row)
{
    QLineEdit *edit = edFreqSplit[std::size_t(Row)];
    QString normalised;
    int count = 0;
    TFreqPeriodType kind{};
    try {
        TStdFunctions::ParseFrequencyText(edit->text(), count, kind, normalised);
    } catch (const std::exception &) {
        return; // a count beyond the integer range: the text stays as typed
    }
    m_split[std::size_t(Row)] = {count, kind};
    if (edit->text() != normalised) {
        const int cursor = edit->cursorPosition();
        edit->setText(normalised);
        edit->setCursorPosition(std::min(cursor, int(normalised.size())));
    }
    const auto calc = splitCalc();
    const auto before = m_split;
    calc->Limit(m_split);
    for (int r = 0; r < 3; ++r)
        if (!(m_split[std::size_t(r)] == before[std::size_t(r)]))
            showSplitRow(r);
    RoundsExit(Row);
}

void TBasisSetForm::RoundsExit(int Row)
{
    QDoubleSpinBox *rounds = fneRounds[std::size_t(Row)];
    const double checked = splitCalc()->CheckRounds(rounds->value(), m_split[std::size_t(Row)]);
    if (checked != rounds->value())
        rounds->setValue(checked);
}

void TBasisSetForm::TrimRoundsClick()
{
    const auto calc = splitCalc();
    for (int r = 0; r < 3; ++r)
        fneRounds[std::size_t(r)]->setValue(calc->PerYear(m_split[std::size_t(r)]));
}

void TBasisSetForm::OKClick()
{
    if (!TUserRights::MayWrite(TRightArea::raModelData)) {
        TMessages::NotAllowedBalloon(btnOK, false);
        return;
    }
    btnOKClick();
}

void TBasisSetForm::CalendarClick()
{
    OpenCalendars(this);
    widenSpins();
    calendarChanged();
}

void TBasisSetForm::PeriodClick()
{
    OpenPeriods(this);
    widenSpins();
    periodChanged();
}

} // namespace kv
