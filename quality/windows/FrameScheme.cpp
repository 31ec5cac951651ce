/*
 * Edits one sampling scheme: controls and a few members hold its inspection types, sampling rules,
 * period, inspection days and options until they are stored. Load fills them from the scheme while
 * m_loading is set, leaving the settings to LoadSettings; Save copies them back. An OK goes
 * through btnOkClick, which refuses unusable input, keeps the choices as defaults, completes id
 * and name and then hands over to the base page. Excluded weekdays live as tags on the day
 * pictures and reach the scheme as a bit set. The current time comes from one replaceable clock.
 */
#include "quality/windows/FrameScheme.h"
#include "quality/windows/EditablePropertiesDialog.h"
#include "quality/windows/SchemeDefaults.h"

#include "domain/levels/Customers.h"
#include "domain/quality/SamplingSchemes.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QRadioButton>
#include <QSpinBox>

namespace kv::quality {

namespace {
// The static is built on the first call, so a clock can be set at any point of the program's
// start. It is shared by every page of this class.
std::function<TDateTime()> &pageClock()
{
    static std::function<TDateTime()> clock;
    return clock;
}

TEditablePropertiesDialogMaker &dialogMaker()
{
    static TEditablePropertiesDialogMaker maker;
    return maker;
}

// Monday is index 0. The same index d places the day's picture, selects its bit (2 << d) in the
// stored set and names the day in GetDaysStr, so the order must not change.
const char *const kDayNames[7] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};

QPixmap ball(const QColor &Colour)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Colour.darker(150));
    painter.setBrush(Colour);
    // The outline is one pixel wide and centred on the edge: from 1.5 to 14.5 it covers 1 to 15,
    // which leaves a clear pixel on each side of the 16-pixel picture.
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    return picture;
}

QLabel *label(QWidget *Parent, const QString &Text, int Left, int Top, int Width = 40)
{
    auto *l = new QLabel(Text, Parent);
    l->setGeometry(Left, Top, Width, 20);
    return l;
}
} // namespace

// Returns a reference to the one shared maker, so a maker set later is seen through it too. It is
// empty until one has been set.
const TEditablePropertiesDialogMaker &EditablePropertiesDialogMaker() { return dialogMaker(); }
void SetEditablePropertiesDialogMaker(TEditablePropertiesDialogMaker Maker) { dialogMaker() = std::move(Maker); }

void TFraScheme::SetClock(std::function<TDateTime()> Clock) { pageClock() = std::move(Clock); }

// The clock is asked anew on each call; with no clock set, or an empty function passed to
// SetClock, the system time is used.
TDateTime TFraScheme::CurrentTime() { return pageClock() ? pageClock()() : Now(); }

namespace {
TDateTime now() { return TFraScheme::CurrentTime(); }
} // namespace

TFraScheme::TFraScheme(QWidget *Parent) : TFraBase(Parent)
{
    setObjectName(QStringLiteral("FraScheme"));
    resize(553, 800);
    // Index 0 is the grey ball of an excluded day, index 1 the green ball of an inspection day.
    // The day's tag counts the other way round: 1 means excluded.
    m_ilChecked = {ball(QColor(160, 160, 160)), ball(QColor(40, 180, 60))};
    buildControls();
    cbAdminInspectionsManually->setEnabled(false);
    cbAdminInspectionsManually->setText(cbAdminInspectionsManually->text() + QLatin1Char(' ')
                                        + ResourceString("[Not Yet Implemented]"));
    // One reading of the clock serves both pickers, so start and end are equal to begin with.
    const QDateTime started = DateTimeToQDateTime(now());
    dtpStartDate->setDateTime(started);
    dtpStopDate->setDateTime(started);
    SetStatisticsType(TSampleStatisticsType::ssDSISO2859_1);
    SetSampleSizeType(TSampleSizeType::ssSingleSample);
    SetSwitchingNotUsed(false);
    SetInspectionLevel(TInspectionLevel::ilNormal);
    SetStratification(TSampleStratificationType::sstrQualityProfiles);
    SetGrouping(TSampleSplittingType::ssplNone);
    cbAdminInspectionsManually->setChecked(true);
    // Checking the box from code raises no clicked signal, so the look that depends on it has to
    // be applied by hand here and in LoadSettings.
    applyPeriodLook();
    ApplyInspectionTypeRules();
}

TFraScheme::~TFraScheme()
{
    // The base would store through its own empty Save once this page is gone.
    try {
        // An exception leaving a destructor would end the program, so a failing store is dropped
        // here.
        ApplyChanges();
    } catch (const std::exception &) {
    }
}

const TClassInfo &TFraScheme::EditedClass() const { return TSamplingScheme::StaticClassInfo(); }

// Gives nullptr when nothing is being edited or the edited object is of another class; the methods
// that load, store or show scheme data return early or show blanks then.
TSamplingScheme *TFraScheme::Scheme() const { return dynamic_cast<TSamplingScheme *>(GetEditObject()); }

bool TFraScheme::HasSamplingPlans() const
{
    TSamplingScheme *scheme = Scheme();
    return scheme && scheme->GetSamplingPlanList()->GetCount() > 0;
}

void TFraScheme::buildControls()
{
    paHeaderBase->setText(ResourceString("Sampling Scheme Data"));
    QWidget *back = PanelBack;
    label(back, ResourceString("Id"), 130, 42);
    edtID = new QLineEdit(back);
    edtID->setObjectName(QStringLiteral("edtID"));
    // Fifteen characters are just enough for the id made in btnOkClick: six for the date, one
    // space and eight for the time. A longer format would be cut off by the edit.
    edtID->setMaxLength(15);
    edtID->setGeometry(175, 42, 150, 22);
    WatchEdit(edtID);
    label(back, ResourceString("Name"), 130, 70);
    edtName = new QLineEdit(back);
    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setMaxLength(50);
    edtName->setGeometry(175, 70, 310, 22);
    WatchEdit(edtName);

    pnBowlHeader = new QLabel(ResourceString("Population Info"), back);
    pnBowlHeader->setObjectName(QStringLiteral("pnBowlHeader"));
    pnBowlHeader->setGeometry(130, 98, 355, 18);
    QFont bold = pnBowlHeader->font();
    bold.setBold(true);
    pnBowlHeader->setFont(bold);
    stBowlInfo = new QLabel(ResourceString("Date / Amount"), back);
    stBowlInfo->setObjectName(QStringLiteral("stBowlInfo"));
    stBowlInfo->setGeometry(130, 116, 355, 34);
    // Without this the label would not paint the Window colour by which UpdatePopulationInfo marks
    // an empty or a filled population.
    stBowlInfo->setAutoFillBackground(true);
    stBowlInfo->setIndent(4);
    pnBowlHeader->hide();
    stBowlInfo->hide();
    AnimateLoading = new QLabel(ResourceString("Loading..."), back);
    AnimateLoading->setObjectName(QStringLiteral("AnimateLoading"));
    AnimateLoading->setGeometry(420, 42, 70, 22);
    AnimateLoading->hide();

    buildInspectionTypes(156);
    buildSelectors(332);

    auto option = [back](const char *Name, const char *Caption, int Top) {
        auto *box = new QCheckBox(ResourceString(Caption), back);
        box->setObjectName(QLatin1String(Name));
        box->setGeometry(130, Top, 400, 20);
        return box;
    };
    cbShowResultOnTulmDevice = option("cbShowResultOnTulmDevice", "Show results on Tulm (Smartphone/Tablet)", 524);
    cbQuitInspectionOnRejection =
        option("cbQuitInspectionOnRejection", "Exceeding rejection count, STOP inspection on Tulm.", 544);
    cbPhotoFunctionEnabled = option("cbPhotoFunctionEnabled", "Enable the use of photo documentation", 564);
    cbPhotoFunctionEnabled->setChecked(true);
    cbAdminInspectionsManually = option("cbAdminInspectionsManually",
                                        "Administrate inspections without using date and amount restrictions.", 584);
    cbAdminInspectionsManually->hide();
    // The clicked signal of a check box comes from the user, not from setChecked, so filling these
    // boxes from a scheme does not report a change.
    for (QCheckBox *box : {cbShowResultOnTulmDevice, cbQuitInspectionOnRejection, cbPhotoFunctionEnabled})
        connect(box, &QCheckBox::clicked, this, [this, box] { Changed(box); });
    connect(cbAdminInspectionsManually, &QCheckBox::clicked, this, [this] {
        Changed(cbAdminInspectionsManually);
        applyPeriodLook();
    });

    buildPeriod(684);
}

void TFraScheme::buildPeriod(int Top)
{
    QWidget *back = PanelBack;
    QFont bold = font();
    bold.setBold(true);
    auto header = [&](const char *Text, int Left, int Width) {
        QLabel *l = label(back, ResourceString(Text), Left, Top, Width);
        l->setFont(bold);
    };
    header("Start date", 130, 130);
    header("End date", 336, 130);
    lbDuration = label(back, ResourceString("Duration"), 12, Top + 20, 100);
    lbDuration->setObjectName(QStringLiteral("lbDuration"));
    auto picker = [&](const char *Name, int Left) {
        auto *p = new QDateTimeEdit(back);
        p->setObjectName(QLatin1String(Name));
        p->setCalendarPopup(true);
        p->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
        p->setGeometry(Left, Top + 20, 200, 22);
        return p;
    };
    // Read-only twin of a picker, at the same place and hidden at first. SetReadOnly shows one of
    // the two at a time; Load and Save keep the text of the twin up to date.
    auto shown = [&](const char *Name, int Left) {
        auto *e = new QLineEdit(back);
        e->setObjectName(QLatin1String(Name));
        e->setReadOnly(true);
        e->setGeometry(Left, Top + 20, 200, 22);
        e->hide();
        return e;
    };
    dtpStartDate = picker("dtpStartDate", 130);
    edtStartDate = shown("edtStartDate", 130);
    dtpStopDate = picker("dtpStopDate", 336);
    edtStopDate = shown("edtStopDate", 336);
    connect(dtpStartDate, &QDateTimeEdit::dateTimeChanged, this, [this] { startDateChange(); });
    // The filter sees the focus arriving, which is when a picker without a date gets today's.
    dtpStartDate->installEventFilter(this);
    dtpStopDate->installEventFilter(this);
    connect(dtpStopDate, &QDateTimeEdit::dateTimeChanged, this, [this] { Changed(dtpStopDate); });

    edtInspectCount = new QLineEdit(QStringLiteral("1"), back);
    edtInspectCount->setObjectName(QStringLiteral("edtInspectCount"));
    edtInspectCount->setMaxLength(10);
    label(back, ResourceString("Inspection amount"), 370, Top + 50, 130)->setFont(bold);
    edtInspectCount->setGeometry(370, Top + 70, 62, 22);
    WatchEdit(edtInspectCount);
    // The arrows count on from the number typed.
    connect(edtInspectCount, &QLineEdit::textChanged, this, [this](const QString &Text) {
        bool number = false;
        const int value = Text.trimmed().toInt(&number);
        // Blocking the signal keeps the typed text as it is. With "007" typed the counter silently
        // becomes 7; unblocked, its handler would rewrite the edit to "7" while the user is
        // typing. Text that is no number or lies outside 1 to 10000 leaves the counter where it
        // was.
        if (number && value >= udCount->minimum() && value <= udCount->maximum()) {
            const QSignalBlocker quiet(udCount);
            udCount->setValue(value);
        }
    });
    udCount = new QSpinBox(back);
    udCount->setObjectName(QStringLiteral("udCount"));
    udCount->setRange(1, 10000);
    udCount->setValue(1);
    udCount->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // Only the arrows show: the number itself is typed into the edit beside them.
    udCount->setGeometry(432, Top + 70, 18, 22);
    // The other direction: an arrow step writes the new number into the edit. The edit's own
    // handler then finds the counter already at that value, so the two do not chase each other.
    connect(udCount, &QSpinBox::valueChanged, this, [this](int Value) {
        if (edtInspectCount->text() != QString::number(Value))
            edtInspectCount->setText(QString::number(Value));
    });

    lbInspectionDays = label(back, ResourceString("Inspectiondays"), 12, Top + 70, 100);
    lbInspectionDays->setObjectName(QStringLiteral("lbInspectionDays"));
    for (int d = 0; d < 7; ++d) {
        label(back, ResourceString(kDayNames[d]), 134 + d * 28, Top + 52, 24)->setAlignment(Qt::AlignCenter);
        auto *image = new QLabel(back);
        image->setObjectName(QStringLiteral("imDay%1").arg(d + 1));
        image->setGeometry(138 + d * 28, Top + 72, 16, 16);
        image->setCursor(Qt::PointingHandCursor);
        image->installEventFilter(this);
        imDay[d] = image;
        setDayState(d, false);
    }
}

// A left press that has been acted on is consumed. The focus case falls through to the base,
// because the picker itself must still receive the event.
bool TFraScheme::eventFilter(QObject *Watched, QEvent *Event)
{
    // A picker entered without a date starts at today.
    if (Event->type() == QEvent::FocusIn && (Watched == dtpStartDate || Watched == dtpStopDate)) {
        // Day number 0 of TDateTime stands for no date at all. DateOf drops the time, so the
        // picker starts at midnight of today.
        auto *picker = static_cast<QDateTimeEdit *>(Watched);
        if (QDateTimeToDateTime(picker->dateTime()) == 0)
            picker->setDateTime(DateTimeToQDateTime(DateOf(now())));
    }
    if (Event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton) {
        const QPoint global = static_cast<QMouseEvent *>(Event)->globalPosition().toPoint();
        for (int d = 0; d < 7; ++d)
            if (Watched == imDay[d] && imDay[d]->isEnabled()) {
                imDayClick(d);
                return true;
            }
        for (int no = 1; no <= 4; ++no) {
            QFrame *panel = pnInspectionPanel[no - 1];
            // The whole panel, with its header and its texts, acts as the click area of its check
            // box. A disabled panel reacts to none of them.
            if (panel->isEnabled() && (Watched == panel || Watched == lbInspectionHeader[no - 1]
                                       || Watched == lbInspectionSubtext[no - 1] || Watched == lbDisabledInfluence[no - 1]
                                       || (no == 1 && Watched == lbModifiedInput))) {
                // A simulated click toggles the box and raises its signals just as a direct click
                // would, so both ways run the same handlers.
                cbInspectionType[no - 1]->click();
                return true;
            }
        }
        // A press on a selector's panel opens its choices; the screen position of the press goes
        // along.
        for (const TSelector *selector : {&StatisticsTypeSel, &SampleSizeTypeSel, &SwitchingRulesSel, &GroupingSel,
                                          &StratificationSel, &PeriodTypeSel, &PlanTypeSel, &DisableInfluenceSel,
                                          &PropertyEditabilitySel})
            if (Watched == selector->Panel) {
                openSelector(*selector, global);
                return true;
            }
    }
    return TFraBase::eventFilter(Watched, Event);
}

// --- Days ---------------------------------------------------------------------------------------

void TFraScheme::setDayState(int Day, bool Excluded)
{
    // Tag and picture must change together: GetDaysStr reads the tag alone, while the user sees
    // the picture alone. Unlike imDayClick, this reports no change.
    imDay[Day]->setProperty("tag", Excluded ? 1 : 0);
    imDay[Day]->setPixmap(m_ilChecked[Excluded ? 0 : 1]);
}

void TFraScheme::imDayClick(int Day)
{
    // The old tag is also the index of the new picture. An excluded day (tag 1) gets picture 1,
    // green, and tag 0; an inspection day (tag 0) gets picture 0, grey, and tag 1.
    const int tag = imDay[Day]->property("tag").toInt();
    imDay[Day]->setPixmap(m_ilChecked[tag == 1 ? 1 : 0]);
    imDay[Day]->setProperty("tag", tag == 1 ? 0 : 1);
    Changed(imDay[Day]);
}

// Lists the excluded days, not the inspection days, in the translated short names and from Monday
// on. The text is empty when no day is excluded.
QString TFraScheme::GetDaysStr() const
{
    QStringList days;
    for (int d = 0; d < 7; ++d)
        if (imDay[d]->property("tag").toInt() == 1)
            days << ResourceString(kDayNames[d]);
    return days.join(QStringLiteral(", "));
}

void TFraScheme::SetDaysStr(const QString &Value)
{
    // Day d is bit d + 1 and bit 0 stays unused: Monday is 2, Sunday 128. A set of 130 therefore
    // excludes Monday and Sunday.
    const std::uint8_t set = DaysTextToSet(Value);
    for (int d = 0; d < 7; ++d)
        setDayState(d, (set & (2u << d)) != 0);
}

// Goes by way of the text, so DaysTextToSet has to understand the translated names that GetDaysStr
// writes.
std::uint8_t TFraScheme::ExcludedDays() const { return DaysTextToSet(GetDaysStr()); }

// --- Loading and storing ------------------------------------------------------------------------

void TFraScheme::SetCustomer(TCustomer *Customer)
{
    // Set before the captions are refreshed, so that they are made with the new customer in place.
    m_customer = Customer;
    UpdatePeriodTypeCaptions();
}

void TFraScheme::Load()
{
    // The flag stays set until the method is left, by whatever way, so the handlers raised by
    // filling the controls can tell loading from editing.
    m_loading = true;
    const auto loaded = OnScopeExit([this] { m_loading = false; });
    TSamplingScheme *scheme = Scheme();
    if (scheme)
        SetCustomer(scheme->GetCustomer());
    edtName->setText(scheme ? scheme->GetText() : QString());
    edtID->setText(scheme ? scheme->GetUserID() : QString());
    if (scheme) {
        // A scheme without dates gets the current time written into it here, so loading alone can
        // alter the scheme. The lines below can then rely on real dates.
        if (scheme->GetInspectStart() == 0)
            scheme->SetInspectStart(now());
        if (scheme->GetInspectStop() == 0)
            scheme->SetInspectStop(now());
        // Start goes first: if it lies after the end still shown, startDateChange drags the end
        // along, and the next line then sets the stored end.
        dtpStartDate->setDateTime(DateTimeToQDateTime(scheme->GetInspectStart()));
        dtpStopDate->setDateTime(DateTimeToQDateTime(scheme->GetInspectStop()));
        // The counter limits the value to 1 to 10000 and may write that into the edit. The edit is
        // therefore filled afterwards: a stored 0 leaves the counter at 1 while the edit shows 0.
        udCount->setValue(scheme->GetInspectCount());
        edtStartDate->setText(DateToStr(scheme->GetInspectStart()));
        edtStopDate->setText(DateToStr(scheme->GetInspectStop()));
        edtInspectCount->setText(QString::number(scheme->GetInspectCount()));
        // With 192 stored, only 2 << 5 = 64 and 2 << 6 = 128 are set, so Saturday and Sunday turn
        // grey and the other five days green.
        const int days = scheme->GetInspectDays();
        for (int d = 0; d < 7; ++d) {
            // The tag says the opposite first; the one toggle then shows and marks the stored state.
            imDay[d]->setProperty("tag", (days & (2 << d)) != 0 ? 0 : 1);
            imDayClick(d);
        }
    }
    LoadSettings();
    ApplyInspectionTypeRules();
    UpdatePopulationInfo();
}

void TFraScheme::LoadSettings()
{
    TSamplingScheme *scheme = Scheme();
    if (!scheme)
        return;
    // Boxes set here raise their clicks; those must not run the rules or mark the page.
    const bool wasLoading = m_loading;
    // Load calls this with the flag already set. Restoring the earlier value instead of clearing
    // it keeps the flag set for the rest of Load.
    m_loading = true;
    const auto restore = OnScopeExit([this, wasLoading] { m_loading = wasLoading; });
    (scheme->GetNormalInspection() ? rbTypeNormalInsta : rbTypeModifiedInsta)->setChecked(true);
    SetSampleSizeType(scheme->GetSampleSizeType());
    SetStatisticsType(scheme->GetSampleStatisticsType());
    SetGrouping(scheme->GetSplittingType());
    SetStratification(scheme->GetStratificationType());
    SetInspectionLevel(scheme->GetInspectionLevel());
    SetSwitchingNotUsed(scheme->GetSwitchingNotUsed());
    // One property per line. The pair \r\n comes first in the pattern so that it counts as one
    // break and not as two with a blank entry between.
    m_editableProps = scheme->GetEditableProps().split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // Save ends the text with a line break, so the split leaves a blank last entry: "A\r\nB\r\n"
    // gives A, B and a blank. Dropping it keeps the list from growing with each load and save.
    if (!m_editableProps.isEmpty() && m_editableProps.last().isEmpty())
        m_editableProps.removeLast();
    SetPeriodType(scheme->GetPeriodType());
    SetPlanType(scheme->GetPlanType());
    // The numbers are those of the inspection panels: 1 INSTA800, 2 hygienic, 3 additional
    // requirements, 4 NIR. Save, SaveDefaults and btnOkClick use the same numbering.
    SetInspectionTypeSelected(scheme->GetINSTA800Inspection(), 1);
    SetInspectionTypeSelected(scheme->GetHygienicInspection(), 2);
    acQuality1To5->setChecked(scheme->GetLevel1To5Inspection());
    SetInspectionTypeSelected(scheme->GetNIRInspection(), 4);
    SetInspectionTypeSelected(scheme->GetAddReqInspection(), 3);
    cbShowResultOnTulmDevice->setChecked(scheme->GetShowResultOnTulmDevice());
    cbQuitInspectionOnRejection->setChecked(scheme->GetQuitInspectionOnRejection());
    cbPhotoFunctionEnabled->setChecked(scheme->GetPhotoFunctionEnabled());
    acDisableInfluence_Insta800->setChecked(scheme->GetDisableInfluenceINSTA800());
    acDisableInfluence_Hygiene->setChecked(scheme->GetDisableInfluenceHygienic());
    acDisableInfluence_AddReq->setChecked(scheme->GetDisableInfluenceAddReq());
    acDisableInfluence_NIR->setChecked(scheme->GetDisableInfluenceNIR());
    UpdateInfluenceLabels();
    cbAdminInspectionsManually->setChecked(scheme->GetAdminInspectionsManually());
    applyPeriodLook();
    RefreshCaptions();
}

void TFraScheme::Save(bool Multi)
{
    TSamplingScheme *scheme = Scheme();
    if (!scheme)
        return;
    // The name is the one value stored with Multi; everything after the return below belongs to a
    // single scheme.
    scheme->SetText(edtName->text());
    if (Multi)
        return;
    scheme->SetUserID(edtID->text());
    scheme->SetInspectStart(QDateTimeToDateTime(dtpStartDate->dateTime()));
    scheme->SetInspectStop(QDateTimeToDateTime(dtpStopDate->dateTime()));
    bool number = false;
    const int count = edtInspectCount->text().trimmed().toInt(&number);
    // Text that is no whole number, an empty edit for instance, is stored as 1.
    scheme->SetInspectCount(number ? count : 1);
    // The read-only twins take their text from the scheme, so they show what has actually been
    // stored.
    edtStartDate->setText(DateToStr(scheme->GetInspectStart()));
    edtStopDate->setText(DateToStr(scheme->GetInspectStop()));
    scheme->SetInspectDays(ExcludedDays());
    scheme->SetNormalInspection(rbTypeNormalInsta->isChecked());
    scheme->SetShowResultOnTulmDevice(cbShowResultOnTulmDevice->isChecked());
    scheme->SetQuitInspectionOnRejection(cbQuitInspectionOnRejection->isChecked());
    scheme->SetPhotoFunctionEnabled(cbPhotoFunctionEnabled->isChecked());
    scheme->SetAdminInspectionsManually(cbAdminInspectionsManually->isChecked());
    scheme->SetDisableInfluenceINSTA800(acDisableInfluence_Insta800->isChecked());
    scheme->SetDisableInfluenceHygienic(acDisableInfluence_Hygiene->isChecked());
    scheme->SetDisableInfluenceAddReq(acDisableInfluence_AddReq->isChecked());
    scheme->SetDisableInfluenceNIR(acDisableInfluence_NIR->isChecked());

    const bool insta = InspectionTypeSelected(1), hygienic = InspectionTypeSelected(2),
               addReq = InspectionTypeSelected(3), nir = InspectionTypeSelected(4), level1To5 = acQuality1To5->isChecked();
    // Has to be worked out before the setters below overwrite the old values; after them the
    // comparison would find no difference.
    m_inspectionTypesChanged = scheme->GetINSTA800Inspection() != insta || scheme->GetHygienicInspection() != hygienic
                               || scheme->GetLevel1To5Inspection() != level1To5 || scheme->GetNIRInspection() != nir
                               || scheme->GetAddReqInspection() != addReq;
    scheme->SetINSTA800Inspection(insta);
    scheme->SetHygienicInspection(hygienic);
    scheme->SetLevel1To5Inspection(level1To5);
    scheme->SetNIRInspection(nir);
    scheme->SetAddReqInspection(addReq);

    scheme->SetSplittingType(m_grouping);
    scheme->SetStratificationType(m_stratification);
    scheme->SetInspectionLevel(m_inspectionLevel);
    scheme->SetSwitchingNotUsed(m_switchingNotUsed);
    // Each entry ends with a line break, the last one too, which is the form LoadSettings takes
    // apart. An empty list is stored as empty text, without a break.
    scheme->SetEditableProps(m_editableProps.isEmpty() ? QString()
                                                       : m_editableProps.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    scheme->SetPeriodType(m_periodType);
    scheme->SetPlanType(m_planType);
    scheme->SetSampleSizeType(m_sampleSizeType);
    scheme->SetSampleStatisticsType(m_statisticsType);

    // The reduction runs after the new inspection types and the other settings are in the scheme,
    // and only when a type has changed. The user is told only if rooms were really taken away.
    if (m_inspectionTypesChanged) {
        AnimateLoading->show();
        const bool reduced = scheme->CheckAndReduceAvailableRoomsInBowl();
        AnimateLoading->hide();
        if (reduced)
            Balloon().Show(stBowlInfo, ResourceString("Notification"),
                           ResourceString("The rooms available for inspection have been reduced\r\ndue to the fact that "
                                          "inspection type has been changed."),
                           true);
    }
    // Comes last because the reduction above may have changed the number of spaces.
    UpdatePopulationInfo();
}

void TFraScheme::refuse(QWidget *At, const QString &Title, const QString &Text) { Balloon().Show(At, Title, Text, true); }

// The checks come first and each one leaves at once, so a refused OK changes neither the defaults
// nor the id, the name or the scheme. Only the last line starts the actual storing.
void TFraScheme::btnOkClick()
{
    if (!AnyInspectionTypeSelected()) {
        // The buttons take no focus: a click on OK counts as OK having it.
        if (btnOk->hasFocus() || sender() == btnOk)
            Balloon().Show(btnOk, ResourceString("Selection Needed"),
                           ResourceString("You need to select one inspection type at least before you can save your "
                                          "data!\rPlease select one or more inspection type(s), and click \"Ok\" to save."),
                           true);
        return;
    }
    // The schedules place inspections on inspection days only and need one inspection at least.
    if (ExcludedDays() == 0xFE) {
        // 0xFE is 2 + 4 + 8 + 16 + 32 + 64 + 128 = 254, the bits of all seven days. The message
        // points at Monday's picture.
        refuse(imDay[0], ResourceString("Inspection Days"),
               ResourceString("All week days are excluded.\rPlease keep one inspection day at least, and click \"Ok\" to save."));
        return;
    }
    bool number = false;
    const int count = edtInspectCount->text().trimmed().toInt(&number);
    // Only a readable number below 1 is refused. Other text passes, since Save turns it into 1.
    if (number && count < 1) {
        refuse(edtInspectCount, ResourceString("Inspection Amount"),
               ResourceString("The inspection amount must be 1 at least.\rPlease correct it, and click \"Ok\" to save."));
        return;
    }
    SaveDefaults();
    // Read once, so that the id and the generated name carry the same moment.
    const TDateTime t = now();
    const QString id = edtID->text().trimmed();
    // A blank id becomes a time stamp, in which nn stands for the minutes; 5 March 2024, 14:07:09
    // gives "240305 14:07:09". An id that was typed is kept, trimmed.
    edtID->setText(id.isEmpty() ? FormatDateTime(QStringLiteral("yymmdd hh:nn:ss"), t) : id);
    const QString name = edtName->text().trimmed();
    // A name the user typed is kept. A blank or generated one is composed anew, so it follows the
    // inspection types now selected. Mind the order of the arguments: type 3 comes before type 2.
    if (!name.isEmpty() && !IsGeneratedSchemeName(edtName->text(), t))
        edtName->setText(name);
    else
        edtName->setText(ComposeSchemeName(InspectionTypeSelected(1), InspectionTypeSelected(3),
                                           InspectionTypeSelected(2), InspectionTypeSelected(4), t));
    TFraBase::btnOkClick();
}

// Keeps the current choices as defaults. Dates, inspection amount, grouping, stratification,
// period and plan type and the editable properties are not among them. The values come from the
// controls and members, so this does not depend on Save having run.
void TFraScheme::SaveDefaults()
{
    TSchemeDefaultValues values;
    auto put = [&values](const char *Property, const QVariant &Value) { values.insert(QLatin1String(Property), Value); };
    put("INSTA800Inspection", InspectionTypeSelected(1));
    put("HygienicInspection", InspectionTypeSelected(2));
    put("Level1To5Inspection", acQuality1To5->isChecked());
    put("AddReqInspection", InspectionTypeSelected(3));
    put("NIRInspection", InspectionTypeSelected(4));
    // Enumerations go in as their ordinal numbers, so reordering one would change the meaning of
    // values already written.
    put("SampleStatisticsType", Ord(m_statisticsType));
    put("SampleSizeType", Ord(m_sampleSizeType));
    put("InspectionLevel", Ord(m_inspectionLevel));
    put("SwitchingNotUsed", m_switchingNotUsed);
    put("ShowResultOnTulmDevice", cbShowResultOnTulmDevice->isChecked());
    put("QuitInspectionOnRejection", cbQuitInspectionOnRejection->isChecked());
    put("AdminInspectionsManually", cbAdminInspectionsManually->isChecked());
    put("PhotoFunctionEnabled", cbPhotoFunctionEnabled->isChecked());
    put("DisableInfluenceINSTA800", acDisableInfluence_Insta800->isChecked());
    put("DisableInfluenceHygienic", acDisableInfluence_Hygiene->isChecked());
    put("DisableInfluenceAddReq", acDisableInfluence_AddReq->isChecked());
    put("DisableInfluenceNIR", acDisableInfluence_NIR->isChecked());
    put("InspectDays", int(ExcludedDays()));
    WriteSchemeDefaults(values);
}

// Swaps each date picker for its read-only text at the same place and hides the arrows, which
// would otherwise still change the amount.
void TFraScheme::SetReadOnly(bool Value)
{
    TFraBase::SetReadOnly(Value);
    udCount->setVisible(!Value);
    dtpStartDate->setVisible(!Value);
    dtpStopDate->setVisible(!Value);
    edtStartDate->setVisible(Value);
    edtStopDate->setVisible(Value);
}

// The base prepares the object first; the dates set afterwards then stand. Both are today at
// midnight, without the time of day that the constructor's values carry.
void TFraScheme::InitNewObject()
{
    TFraBase::InitNewObject();
    const QDateTime today = DateTimeToQDateTime(DateOf(now()));
    dtpStartDate->setDateTime(today);
    dtpStopDate->setDateTime(today);
}

// The population lines appear exactly when the buttons are hidden, and the other way round.
void TFraScheme::SetButtonsVisible(bool Value)
{
    TFraBase::SetButtonsVisible(Value);
    ShowPopulationInfo(!Value);
}

void TFraScheme::ShowPopulationInfo(bool Value)
{
    pnBowlHeader->setVisible(Value);
    stBowlInfo->setVisible(Value);
}

void TFraScheme::UpdatePopulationInfo()
{
    TSamplingScheme *scheme = Scheme();
    if (!scheme)
        return;
    // Zero or fewer spaces turn the label red below; any other number gives it the highlight
    // colours.
    const int spaces = scheme->GetSpacesInBowl();
    const TFormatSettings &format = FormatSettings();
    stBowlInfo->setText(FormatDateTime(format.ShortDateFormat + QLatin1Char(' ') + format.ShortTimeFormat,
                                       scheme->GetBowlDateTime())
                        + QLatin1Char('\n') + ResourceString("Amount:") + QLatin1Char(' ') + QString::number(spaces)
                        + QLatin1Char(' ') + ResourceString("spaces"));
    QPalette colours = palette();
    if (spaces <= 0) {
        colours.setColor(QPalette::Window, Qt::red);
    } else {
        // The colours are taken from the active group and set for all groups, so the label looks
        // the same when its window is not the active one.
        colours.setColor(QPalette::Window, palette().color(QPalette::Active, QPalette::Highlight));
        colours.setColor(QPalette::WindowText, palette().color(QPalette::Active, QPalette::HighlightedText));
    }
    stBowlInfo->setPalette(colours);
}

void TFraScheme::startDateChange()
{
    // Moving the start past the end takes the end along: with an end of 5 May, a start of 10 May
    // sets both to 10 May. An end on or after the start is left alone.
    if (dtpStartDate->dateTime() > dtpStopDate->dateTime())
        dtpStopDate->setDateTime(dtpStartDate->dateTime());
    Changed(dtpStartDate);
}

void TFraScheme::applyPeriodLook()
{
    const bool manual = cbAdminInspectionsManually->isChecked();
    // Only the look changes: the fields take the panel's colour when manual administration is
    // checked and the page's normal field colour otherwise. They are not disabled here.
    for (QWidget *control : std::initializer_list<QWidget *>{dtpStartDate, dtpStopDate, edtInspectCount}) {
        QPalette colours = control->palette();
        colours.setColor(QPalette::Base, manual ? PanelBack->palette().color(QPalette::Window)
                                                : palette().color(QPalette::Base));
        control->setPalette(colours);
    }
    lbDuration->setEnabled(!manual);
    lbInspectionDays->setEnabled(!manual);
}

} // namespace kv::quality
