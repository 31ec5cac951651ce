/*
 * Shows one period group's end-calculation target in linked edits and passes what the user enters
 * to the controller's model. A typed value or a mode button changes the model for the selected
 * group, and the edits, buttons and grid are then redrawn from the model, so the widgets hold no
 * data of their own. The controller calls back through the view methods at the end to switch
 * groups, report a run and lock the inputs. Both directions share m_updating: while it is true,
 * changes made by the code in tabs and edits are not taken as user input.
 */
#include "app/recalc/FrEndCalc.h"

#include "app/components/grid/XLGrid.h"
#include "app/components/grid/XLGrids.h"
#include "app/components/values/NumEdit.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/Messages.h"
#include "app/shell/StdFunctions.h"
#include "domain/levels/Customers.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSettingsParts.h"
#include "domain/users/Users.h"
#include "platform/rtl/Translate.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWhatsThis>

namespace kv {

using recalc::TEndCalcModel;

namespace {

// Resource keys for the titles of sheet columns 1 to 7. They pair by position with the first seven
// entries of kColumnTypes, so a change of order in one array needs the same change in the other.
constexpr const char *kObjShort[7] = {"_ObjShort_Flo", "_ObjShort_Inv", "_ObjShort_Wal", "_ObjShort_Cei",
                                      "_ObjShort_Win", "_ObjShort_Out", "_ObjShort_Sup"};
// Grid columns by object type: floor, inventory, wall, ceiling, window, outdoor, supplementary
// time, all.
constexpr TObjectType kColumnTypes[8] = {TObjectType::otFloor,   TObjectType::otInventory, TObjectType::otWall,
                                         TObjectType::otCeiling, TObjectType::otWindow,    TObjectType::otOutdoor,
                                         TObjectType::otSuppTime, TObjectType::otAllObjects};

using components::TZVRNumEdit;

// Common base of the edits: values from 0 to Maximum, with popup, time units and area units all
// switched off. timeEdit and productionEdit switch on what they need afterwards. Parent owns the
// edit.
TZVRNumEdit *numberEdit(QWidget *Parent, const char *Name, int Decimals, double Maximum)
{
    auto *edit = new TZVRNumEdit(Parent);
    edit->setObjectName(QLatin1String(Name));
    edit->SetMinValue(0);
    edit->SetMaxValue(Maximum);
    edit->SetTypePopup(false);
    edit->SetUseTimeUnits(false);
    edit->SetM2Enabled(false);
    edit->SetDecimals(Decimals);
    return edit;
}

// A time in minutes, shown in centiminutes, seconds, minutes or hours as its label is clicked.
TZVRNumEdit *timeEdit(QWidget *Parent, const char *Name, QLabel *Unit)
{
    TZVRNumEdit *edit = numberEdit(Parent, Name, 0, 1e12);
    edit->SetUseTimeUnits(true);
    edit->SetUseHourUnit(true);
    // The texts are given per unit because the edit steps through these units itself and writes
    // the current one into the label passed to SetTextLabel below.
    edit->SetUnitText(TEnterAs::eaCmin, ResourceString("Cmin."));
    edit->SetUnitText(TEnterAs::eaSec, ResourceString("Sec."));
    edit->SetUnitText(TEnterAs::eaMin, ResourceString("Min."));
    edit->SetUnitText(TEnterAs::eaHours, ResourceString("Hours"));
    edit->SetUnitDecimals(TEnterAs::eaMin, 0);
    edit->SetEnterAs(TEnterAs::eaMin);
    edit->SetTextLabel(Unit);
    return edit;
}

// An area per hour, held in square metres and shown in the unit system of the area settings.
TZVRNumEdit *productionEdit(QWidget *Parent, const char *Name, QLabel *Unit)
{
    TZVRNumEdit *edit = numberEdit(Parent, Name, 2, 1e12);
    edit->SetM2Enabled(true);
    edit->SetUseSquareInchUnit(true);
    edit->SetUnitText(TEnterAs::eaM2, ResourceString("m²/hour"));
    edit->SetUnitText(TEnterAs::eaSqFt, ResourceString("Ft²/hour"));
    edit->SetUnitText(TEnterAs::eaSqYd, ResourceString("Yd²/hour"));
    edit->SetUnitText(TEnterAs::eaSqIn, ResourceString("In²/hour"));
    for (TEnterAs unit : {TEnterAs::eaM2, TEnterAs::eaSqFt, TEnterAs::eaSqYd, TEnterAs::eaSqIn})
        edit->SetUnitDecimals(unit, 2);
    // Without the time formats object the edit keeps the unit system it was created with. The next
    // step reads the system back from the edit, so it works in both cases: metric starts in square
    // metres, anything else in square feet.
    if (TDMTimeFormats *formats = DMTimeFormats())
        edit->SetUnitSystem(formats->AreaEditAs.GetUnitSystem());
    edit->SetEnterAs(edit->GetUnitSystem() == TUnitSystem::usMetric ? TEnterAs::eaM2 : TEnterAs::eaSqFt);
    edit->SetTextLabel(Unit);
    return edit;
}

// The label is created without text; it belongs to the edit that receives it through SetTextLabel,
// and the hand cursor shows that it can be clicked.
QLabel *unitLabel(QWidget *Parent, const char *Name)
{
    auto *label = new QLabel(Parent);
    label->setObjectName(QLatin1String(Name));
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

} // namespace

// The controller comes before build() because build() already asks it whether anything is selected
// through its handlers, and the header text and lock options are read from it right after. The
// customer may be null as far as this window's own code goes: setupPeriodTabs() tests for it.
TFrEndCalc::TFrEndCalc(QWidget *Owner, TCustomer *Customer) : TDialogMainBase(QStringLiteral("FrEndCalc"), Owner)
{
    setWindowTitle(ResourceString("Endcalculation"));
    // Hiding a period tab in setupPeriodTabs() can move the current tab and emit currentChanged.
    // The flag keeps that from selecting a group before the window is ready.
    m_updating = true;
    m_controller = std::make_unique<recalc::TEndCalcController>(Customer, *this);
    build();
    m_header->setText(m_controller->Header());
    m_doNotLocked->setEnabled(m_controller->LockOptionsEnabled());
    m_severalTimes->setEnabled(m_controller->LockOptionsEnabled() && m_doNotLocked->isChecked());
    showWarningInfo();
    setupPeriodTabs();
    m_updating = false;
    // Comes last, since GroupShown() and the other view callbacks write to widgets that exist only
    // after build(), and GroupShown() leaves m_updating false.
    m_controller->SetSelectedGroup(0);
}

// Defined here and not in the header, where TXLSheet is only forward declared: the unique_ptr
// needs the complete type to delete the sheet.
TFrEndCalc::~TFrEndCalc() = default;

void TFrEndCalc::build()
{
    auto *layout = new QVBoxLayout(this);
    m_header = new QLabel(this);
    m_header->setObjectName(QStringLiteral("PanelHeader"));
    m_header->installEventFilter(this);
    layout->addWidget(m_header);

    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    for (const char *caption : {KV_TR_NOOP("Period 1"), KV_TR_NOOP("Period 2"), KV_TR_NOOP("Period 3"), KV_TR_NOOP("Periodic 1"),
                                KV_TR_NOOP("Periodic 2"), KV_TR_NOOP("Spring")})
        m_tabs->addTab(ResourceString(caption));
    // The tab index is the group index. m_updating stops the loop in which GroupShown() sets the
    // tab and the tab selects the group again; a negative index is what Qt reports when no tab is
    // current.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int Tab) {
        if (!m_updating && Tab >= 0)
            m_controller->SetSelectedGroup(Tab);
    });
    layout->addWidget(m_tabs);

    auto *values = new QGridLayout;
    // Both arrays follow the order of TModeButton, because the loop index is cast to that enum.
    // For b = 3 the button is named sbFactor, captioned Factor, and reports mbFactor.
    const char *names[mbCount] = {"sbTime", "sbProduction", "sbAvgProduction", "sbFactor", "sbTimeOrig"};
    const char *captions[mbCount] = {KV_TR_NOOP("Time"), KV_TR_NOOP("Production"), KV_TR_NOOP("Avg. production"),
                                     KV_TR_NOOP("Factor"), KV_TR_NOOP("Orig.")};
    for (int b = 0; b < mbCount; ++b) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(names[b]));
        button->setText(ResourceString(captions[b]));
        button->setCheckable(true);
        // clicked is used and not toggled, so setChecked() calls in showModeButtons() and
        // modeClicked() do not start another mode change.
        connect(button, &QToolButton::clicked, this, [this, b] { modeClicked(TModeButton(b)); });
        m_modes[std::size_t(b)] = button;
    }
    m_modes[mbTimeOrig]->setToolTip(ResourceString("Reintroduce originally endcalculated time for new recalculation."));
    m_timeUnit = unitLabel(this, "lbTime");
    m_timeOrigUnit = unitLabel(this, "lbTimeOrig");
    m_productionUnit = unitLabel(this, "lbProduction");
    m_avgProductionUnit = unitLabel(this, "lbAvgProduction");
    m_time = timeEdit(this, "neTime", m_timeUnit);
    m_production = productionEdit(this, "neProduction", m_productionUnit);
    m_avgProduction = productionEdit(this, "neAvgProduction", m_avgProductionUnit);
    m_factor = numberEdit(this, "neFactor", 7, 999999999);
    m_timeOrig = timeEdit(this, "neTimeOrig", m_timeOrigUnit);
    // Display only: the value is written by showValues(), and the sbTimeOrig button is the way to
    // take it over as the time.
    m_timeOrig->setReadOnly(true);
    // Releasing a time unit label (after it stepped its own edit) gives the other time edit the same unit.
    m_timeUnit->installEventFilter(this);
    m_timeOrigUnit->installEventFilter(this);
    // Each getter returns the unit the model is given, whatever unit is on show: an edit
    // displaying 2 hours passes 120 minutes. The factor has no unit to convert, so it is read in
    // its current one, and it reports through OnValidChange instead.
    m_time->OnNewValueEntered = [this] { EnterTime(m_time->GetValueMin()); };
    m_production->OnNewValueEntered = [this] { EnterProduction(m_production->GetValueM2()); };
    m_avgProduction->OnNewValueEntered = [this] { EnterAvgProduction(m_avgProduction->GetValueM2()); };
    m_factor->OnValidChange = [this] { EnterFactor(m_factor->GetUnitValue(m_factor->GetEnterAs())); };
    // The order is that of TModeButton again, so r serves as mode button, edit, unit label and
    // grid row at once. eventFilter() builds the same array and depends on the same order.
    TZVRNumEdit *edits[4] = {m_time, m_production, m_avgProduction, m_factor};
    QLabel *units[4] = {m_timeUnit, m_productionUnit, m_avgProductionUnit, nullptr};
    for (int r = 0; r < 4; ++r) {
        edits[r]->installEventFilter(this); // the separator swap and the mode switch of a read-only edit
        values->addWidget(m_modes[std::size_t(r)], r, 0);
        values->addWidget(edits[r], r, 1);
        // The factor has no unit label; its entry is null.
        if (units[r])
            values->addWidget(units[r], r, 2);
    }
    auto *origHeader = new QLabel(ResourceString("(Originally based on time)"), this);
    origHeader->setObjectName(QStringLiteral("lbTimeOrigHeader"));
    origHeader->installEventFilter(this);
    m_originallyBased = new QLabel(ResourceString("Originally based on time"), this);
    m_originallyBased->setObjectName(QStringLiteral("pnOriginallyBased"));
    // These five are shown or hidden together by showValues(), depending on whether the group has
    // an original time.
    m_origControls = {origHeader, m_originallyBased, m_timeOrig, m_timeOrigUnit, m_modes[mbTimeOrig]};
    values->addWidget(m_originallyBased, 4, 0);
    values->addWidget(m_timeOrig, 4, 1);
    values->addWidget(m_timeOrigUnit, 4, 2);
    values->addWidget(m_modes[mbTimeOrig], 4, 3);
    values->addWidget(origHeader, 5, 0, 1, 4);
    layout->addLayout(values);

    auto *gridBar = new QHBoxLayout;
    m_withoutFactor = new QToolButton(this);
    m_withoutFactor->setObjectName(QStringLiteral("sbWOFactor"));
    m_withoutFactor->setText(ResourceString("w/o factor"));
    m_withFactor = new QToolButton(this);
    m_withFactor->setObjectName(QStringLiteral("sbWFactor"));
    m_withFactor->setText(ResourceString("with factor"));
    for (QToolButton *b : {m_withoutFactor, m_withFactor}) {
        b->setCheckable(true);
        // Qt makes auto-exclusive buttons with the same parent one group. The mode and trim round
        // buttons share this parent but are not auto-exclusive, so they stay out of it.
        b->setAutoExclusive(true);
        // The choice affects the times in the grid alone, so the edits need no redraw.
        connect(b, &QToolButton::clicked, this, [this] { fillWorkTypeGrid(); });
        gridBar->addWidget(b);
    }
    m_withFactor->setChecked(true);
    for (int r = 0; r < 8; ++r) {
        auto *round = new QToolButton(this);
        round->setObjectName(QStringLiteral("sbTrimRound%1").arg(r + 1));
        round->setText(QString::number(r + 1));
        round->setToolTip(ResourceString("Shown trim round\r\n(Use [Shift]+button to multiselect)"));
        round->setCheckable(true);
        round->setChecked(r == 0);
        // Qt has already toggled the button when this runs. With round 1 down, a plain click on 3
        // leaves only 3 down, and a second plain click on 3 keeps it down because the loop checks
        // it again. With Shift the last round can be released too; the grid then shows the main
        // period type alone.
        connect(round, &QToolButton::clicked, this, [this, r] {
            // Without Shift the rounds are one choice; with it each toggles on its own.
            if (!(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier))
                for (int o = 0; o < 8; ++o)
                    m_trimRounds[std::size_t(o)]->setChecked(o == r);
            refreshView();
        });
        m_trimRounds[std::size_t(r)] = round;
        gridBar->addWidget(round);
    }
    layout->addLayout(gridBar);

    m_sheet = std::make_unique<TXLSheet>();
    // One title column and eight object types make 9 columns; one title row and twelve work type
    // rows make 13. The loops in fillWorkTypeGrid() run to 8 and 12 and must change together with
    // these sizes.
    m_sheet->SetColCount(9);
    m_sheet->SetRowCount(13);
    m_sheet->SetTitleCols(1);
    m_sheet->SetTitleRows(1);
    m_sheet->SetReadOnly(true);
    m_grid = new TXLGrid(this);
    m_grid->setObjectName(QStringLiteral("XLGridWorkTypes"));
    // The grid gets a plain pointer; the sheet stays owned by m_sheet.
    m_grid->SetSheet(m_sheet.get());
    m_grid->setMinimumHeight(220);
    layout->addWidget(m_grid, 1);

    m_doNotLocked = new QCheckBox(ResourceString("Do NOT recalculate locked levels!"), this);
    m_doNotLocked->setObjectName(QStringLiteral("cbDoNOTLockedLevels"));
    // Checked before the toggled handlers are connected further down, so this default does not
    // reach the controller by itself. The box and DoNotRecalculateLocked agree at the start only
    // if the controller begins with the same value; the same goes for m_severalTimes.
    m_doNotLocked->setChecked(true);
    m_severalTimes = new QCheckBox(
        ResourceString("Recalc/calibrate several times to make a precise calculation, keeping current values on locked levels."), this);
    m_severalTimes->setObjectName(QStringLiteral("cbCalcSeveralTimes"));
    m_severalTimes->setChecked(true);
    m_validateCodes = new QCheckBox(ResourceString("Validate and correct programcodes."), this);
    m_validateCodes->setObjectName(QStringLiteral("cbValidateProgramCodes"));
    m_warningPanel = new QWidget(this);
    m_warningPanel->setObjectName(QStringLiteral("pnWarningInfo"));
    auto *warningRow = new QHBoxLayout(m_warningPanel);
    m_warning = new QLabel(
        ResourceString("Because the customer have one or more locked levels, the endcalculation will run several times to get the result precise."),
        m_warningPanel);
    m_warning->setObjectName(QStringLiteral("lbWarningInfo"));
    m_warning->setWordWrap(true);
    const QPixmap warningPicture = style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24);
    for (int i = 0; i < 2; ++i) {
        auto *image = new QLabel(m_warningPanel);
        image->setObjectName(QStringLiteral("imWarning%1").arg(i + 1));
        image->setPixmap(warningPicture);
        // The two images take turns, so the note blinks.
        image->setVisible(i == 0);
        m_warningImages[std::size_t(i)] = image;
    }
    warningRow->addWidget(m_warningImages[0]);
    warningRow->addWidget(m_warning, 1);
    warningRow->addWidget(m_warningImages[1]);
    m_warningTimer = new QTimer(this);
    m_warningTimer->setObjectName(QStringLiteral("timerWarningInfo"));
    m_warningTimer->setInterval(400);
    // One image starts visible and the other hidden, and flipping both keeps exactly one showing.
    // isHidden() tests the image's own flag; isVisible() would be false for both while the panel
    // or window is not shown, and both images would then be switched on together.
    connect(m_warningTimer, &QTimer::timeout, this, [this] {
        for (QLabel *image : m_warningImages)
            image->setVisible(image->isHidden());
    });
    connect(m_doNotLocked, &QCheckBox::toggled, this, [this](bool On) {
        m_controller->DoNotRecalculateLocked = On;
        // Repeating the calculation is offered only while locked levels are left alone. This must
        // precede showWarningInfo(), which reads the enabled state of the box.
        m_severalTimes->setEnabled(On && m_controller->LockOptionsEnabled());
        showWarningInfo();
    });
    connect(m_severalTimes, &QCheckBox::toggled, this, [this](bool On) {
        m_controller->CalcSeveralTimes = On;
        showWarningInfo();
    });
    connect(m_validateCodes, &QCheckBox::toggled, this, [this](bool On) { m_controller->ValidateProgramCodes = On; });
    for (QWidget *w : {static_cast<QWidget *>(m_doNotLocked), static_cast<QWidget *>(m_severalTimes),
                       static_cast<QWidget *>(m_validateCodes), m_warningPanel})
        layout->addWidget(w);

    m_progressText = new QLabel(ResourceString("Recalculation progress info"), this);
    m_progressText->setObjectName(QStringLiteral("pnProgress"));
    m_progressText->setAlignment(Qt::AlignCenter);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("pbProgress"));
    m_info = new QLabel(this);
    m_info->setObjectName(QStringLiteral("pnInfo"));
    m_levelsResult = new QLabel(this);
    m_levelsResult->setObjectName(QStringLiteral("imLevelsResult"));
    m_log = new QPlainTextEdit(this);
    m_log->setObjectName(QStringLiteral("meLog"));
    m_log->setReadOnly(true);
    m_log->setMaximumHeight(140);
    for (QWidget *w : {static_cast<QWidget *>(m_progressText), static_cast<QWidget *>(m_progress),
                       static_cast<QWidget *>(m_info), static_cast<QWidget *>(m_levelsResult), static_cast<QWidget *>(m_log)})
        layout->addWidget(w);

    auto *buttons = new QHBoxLayout;
    m_start = new QPushButton(ResourceString("Start"), this);
    m_start->setObjectName(QStringLiteral("btStart"));
    m_start->setToolTip(ResourceString("Start calculation"));
    m_stop = new QPushButton(ResourceString("Stop"), this);
    m_stop->setObjectName(QStringLiteral("btStop"));
    m_stop->setToolTip(ResourceString("Stop calculation"));
    m_reset = new QPushButton(ResourceString("Reset"), this);
    m_reset->setObjectName(QStringLiteral("btReset"));
    m_currentFactor = new QPushButton(ResourceString("Curr. factor"), this);
    m_currentFactor->setObjectName(QStringLiteral("btCurrentFactor"));
    m_close = new QPushButton(ResourceString("Close"), this);
    m_close->setObjectName(QStringLiteral("btClose"));
    connect(m_start, &QPushButton::clicked, this, [this] { m_controller->Start(); });
    connect(m_stop, &QPushButton::clicked, this, [this] { m_controller->Stop(); });
    // The model is changed first, then GroupShown() redraws mode buttons, read-only states, values
    // and tab colours from it. The selected group stays the same, so no tab change would do this.
    connect(m_reset, &QPushButton::clicked, this, [this] {
        m_controller->Model().Reset();
        m_controller->IdleButtons();
        GroupShown(m_controller->SelectedGroup());
    });
    // Works like Reset, but fills the model from the plan.
    connect(m_currentFactor, &QPushButton::clicked, this, [this] {
        m_controller->Model().LoadFromPlan();
        m_controller->IdleButtons();
        GroupShown(m_controller->SelectedGroup());
    });
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    m_timeFormat = new QPushButton(QStringLiteral("50/0:30"), this);
    m_timeFormat->setObjectName(QStringLiteral("btnTimeFormat"));
    m_timeFormat->setToolTip(ResourceString("Change time format (settings can be changed in usersettings)"));
    // The grid texts are converted when they are written, so a new time format shows only after
    // the cells are filled again.
    connect(m_timeFormat, &QPushButton::clicked, this, [this] {
        if (TDMTimeFormats *formats = DMTimeFormats())
            formats->ShowNextTimeFormat();
        refreshView();
    });
    buttons->addWidget(m_reset);
    buttons->addWidget(m_currentFactor);
    buttons->addWidget(m_timeFormat);
    buttons->addStretch();
    buttons->addWidget(m_start);
    buttons->addWidget(m_stop);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
    resize(560, 720);
}

// Titles are written at each show. Sheet row r + 1 carries work type r + 1, the same mapping
// fillWorkTypeGrid() uses for its first eleven rows.
void TFrEndCalc::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    for (int c = 0; c < 7; ++c)
        m_sheet->SetCellValue(c + 1, 0, ResourceString(kObjShort[c]));
    for (int r = 0; r < 11; ++r)
        m_sheet->SetCellValue(0, r + 1, TSFObjFuncs::GetWorkTypeName(r + 1));
    refreshView();
    highlightTabs();
}

void TFrEndCalc::keyPressEvent(QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_F1) {
        // The help topic is named after the window.
        QWhatsThis::showText(mapToGlobal(QPoint(0, 0)), objectName(), this);
        return;
    }
    TDialogMainBase::keyPressEvent(Event);
}

// Touches the first three tabs only; the others keep their captions. With no customer or no
// profile the captions from build() stay and all tabs remain visible. Profile names count from 1,
// so tab 0 gets the name of period 1.
void TFrEndCalc::setupPeriodTabs()
{
    // A period profile names the three periods and says which of them are in use.
    TPeriodProfile *profile = m_controller->GetCustomer() ? m_controller->GetCustomer()->GetPeriodProfile() : nullptr;
    if (!profile)
        return;
    const TPeriodType periods[3] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3};
    for (int p = 0; p < 3; ++p) {
        m_tabs->setTabText(p, profile->GetPeriodNameN(p + 1));
        m_tabs->setTabVisible(p, profile->PeriodActive(periods[p]));
    }
}

// The note is shown when the box is both checked and enabled. A checked box that is greyed out,
// because the lock options are off or locked levels are to be recalculated, does not count. The
// timer runs only along with the note.
void TFrEndCalc::showWarningInfo()
{
    const bool shown = m_severalTimes->isEnabled() && m_severalTimes->isChecked();
    m_warningPanel->setVisible(shown);
    if (shown)
        m_warningTimer->start();
    else
        m_warningTimer->stop();
}

// Returning true ends the event here; returning false lets the watched widget handle it as well.
bool TFrEndCalc::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::KeyPress) {
        TZVRNumEdit *edits[4] = {m_time, m_production, m_avgProduction, m_factor};
        for (int b = 0; b < 4; ++b)
            if (Watched == edits[b])
                return editKeyPressed(*edits[b], TModeButton(b), *static_cast<QKeyEvent *>(Event));
    }
    if (Event->type() == QEvent::MouseButtonRelease && (Watched == m_timeUnit || Watched == m_timeOrigUnit)) {
        // The clicked label decides the direction: if the time edit now shows hours, the original
        // time switches to hours, and the other way round. Only the displayed unit changes, so the
        // model is not involved.
        TZVRNumEdit *from = Watched == m_timeUnit ? m_time : m_timeOrig;
        (from == m_time ? m_timeOrig : m_time)->SetEnterAs(from->GetEnterAs());
        return false;
    }
    // This label is recognised by its object name, which must therefore match the one set in
    // build(). click() does nothing on a disabled button, so the label has no effect during a run.
    if (Event->type() == QEvent::MouseButtonRelease && Watched->objectName() == QLatin1String("lbTimeOrigHeader")) {
        m_modes[mbTimeOrig]->click();
        return true;
    }
    // A double click on the header closes the window and asks for the recalculation next.
    if (Watched == m_header && Event->type() == QEvent::MouseButtonDblClick && m_close->isEnabled()) {
        m_openRecalcOnClose = true;
        close();
        return true;
    }
    return TDialogMainBase::eventFilter(Watched, Event);
}

// A comma typed into a text that holds a full stop is taken as a full stop, and the other way round,
// so either key enters the separator the text already uses. Any other key but the modifiers, Tab
// and Escape in a read-only edit switches the group to that edit's mode; the key then goes on into
// the edit, now editable.
bool TFrEndCalc::editKeyPressed(TZVRNumEdit &Edit, TModeButton Mode, QKeyEvent &Event)
{
    const int key = Event.key();
    const QString text = Edit.text();
    // Decided before the mode switch below, because that switch redraws the edits and may change
    // the text. With "12.5" in the edit, a comma is to be entered as a full stop.
    const bool swap = (key == Qt::Key_Comma && text.contains(QLatin1Char('.'))) ||
                      (key == Qt::Key_Period && text.contains(QLatin1Char(',')));
    // These keys leave without a mode change. Others that type nothing, such as the arrow keys, do
    // go on and switch the mode of a read-only edit.
    switch (key) {
    case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt:
    case Qt::Key_Meta: case Qt::Key_Pause: case Qt::Key_CapsLock: case Qt::Key_Escape:
        return false;
    default: break;
    }
    // Read-only means that another mode, or none, is active. The button is checked first since
    // modeClicked() reads the checked states, and setChecked() emits no clicked signal, so the
    // call has to be made by hand. Afterwards showEditableEdit() has made this edit writable.
    if (Edit.isReadOnly()) {
        m_modes[std::size_t(Mode)]->setChecked(true);
        modeClicked(Mode);
    }
    if (!swap)
        return false;
    const bool toStop = key == Qt::Key_Comma;
    QKeyEvent swapped(QEvent::KeyPress, toStop ? Qt::Key_Period : Qt::Key_Comma, Event.modifiers(),
                      toStop ? QStringLiteral(".") : QStringLiteral(","));
    // sendEvent() delivers at once, so an event on the stack is enough. It passes through
    // eventFilter() again: for "12.5" the full stop finds no comma in the text, is not swapped
    // back and reaches the edit. Returning true then drops the key that was really pressed.
    QCoreApplication::sendEvent(&Edit, &swapped);
    return true;
}

// --- Entering values ---------------------------------------------------------------------------------

void TFrEndCalc::afterEntry()
{
    m_updating = true;
    showValues();
    m_updating = false;
    fillWorkTypeGrid();
}

// Stores minutes for the selected group. The guard matters because the edits call this from their
// callbacks: without it, a value written by showValues() could be stored as if the user had typed
// it. The other three Enter methods work the same way.
void TFrEndCalc::EnterTime(double Minutes)
{
    if (m_updating)
        return;
    m_controller->Model().SetTime(m_controller->SelectedGroup(), Minutes);
    afterEntry();
}

void TFrEndCalc::EnterProduction(double Production)
{
    if (m_updating)
        return;
    m_controller->Model().SetProduction(m_controller->SelectedGroup(), Production);
    afterEntry();
}

void TFrEndCalc::EnterAvgProduction(double Production)
{
    if (m_updating)
        return;
    m_controller->Model().SetAvgProduction(m_controller->SelectedGroup(), Production);
    afterEntry();
}

// A factor set here goes to the model directly; the time and production edits follow from the
// redraw in afterEntry().
void TFrEndCalc::EnterFactor(double Factor)
{
    if (m_updating)
        return;
    m_controller->Model().SetFactor(m_controller->SelectedGroup(), Factor);
    afterEntry();
}

// Goes through click(), so the button toggles as under the mouse: a second click on the active
// mode releases it and ends in ecNone. A disabled button ignores it.
void TFrEndCalc::ClickMode(TModeButton Button) { m_modes[std::size_t(Button)]->click(); }

// Turns the button states into the group's mode. Qt has toggled the pressed button already, so
// clicking Time while Time is active leaves all buttons up: the mode becomes ecNone and the factor
// 1.
void TFrEndCalc::modeClicked(TModeButton Button)
{
    // The buttons are one group in which all may be up: the pressed one decides.
    for (int b = 0; b < mbCount; ++b)
        if (b != Button)
            m_modes[std::size_t(b)]->setChecked(false);
    // The original time is not a mode of its own. It borrows Time, so that the chain below picks
    // ecTime and the time edit.
    if (Button == mbTimeOrig && m_modes[mbTimeOrig]->isChecked())
        m_modes[mbTime]->setChecked(true);
    const int group = m_controller->SelectedGroup();
    TEndCalcModel &model = m_controller->Model();
    // Remembered now, because the button is released again further down, before the value is taken
    // over.
    const bool fromOrig = Button == mbTimeOrig && m_modes[mbTimeOrig]->isChecked();
    TEndCalcFactor mode = TEndCalcFactor::ecNone;
    QWidget *focus = nullptr;
    if (m_modes[mbTime]->isChecked()) {
        mode = TEndCalcFactor::ecTime;
        focus = m_time;
    } else if (m_modes[mbProduction]->isChecked()) {
        mode = TEndCalcFactor::ecProduction;
        focus = m_production;
    } else if (m_modes[mbAvgProduction]->isChecked()) {
        mode = TEndCalcFactor::ecAvgProduction;
        focus = m_avgProduction;
    } else if (m_modes[mbFactor]->isChecked()) {
        mode = TEndCalcFactor::ecFactor;
        focus = m_factor;
    }
    model.SetMode(group, mode);
    // A group without a target gets the factor 1, which leaves times as they are when multiplied.
    if (mode == TEndCalcFactor::ecNone)
        model.SetFactor(group, 1);
    // This button acts as a push button: it is up again after each click, so the next click always
    // presses it.
    m_modes[mbTimeOrig]->setChecked(false);
    // Reads the mode from the model, hence after SetMode(), and before the focus moves so that the
    // edit receiving it is already writable.
    showEditableEdit();
    refreshView();
    if (focus)
        focus->setFocus();
    // Must follow refreshView(), which leaves m_updating false; with the flag set EnterTime()
    // would return without storing anything. The mode is ecTime by then.
    if (fromOrig)
        EnterTime(model.Group(group).TimeOrig);
    highlightTabs();
    m_controller->IdleButtons();
}

// --- Showing ---------------------------------------------------------------------------------------

void TFrEndCalc::showModeButtons()
{
    const TEndCalcFactor mode = m_controller->Model().Group(m_controller->SelectedGroup()).Mode;
    m_modes[mbTime]->setChecked(mode == TEndCalcFactor::ecTime);
    m_modes[mbProduction]->setChecked(mode == TEndCalcFactor::ecProduction);
    m_modes[mbAvgProduction]->setChecked(mode == TEndCalcFactor::ecAvgProduction);
    m_modes[mbFactor]->setChecked(mode == TEndCalcFactor::ecFactor);
    m_modes[mbTimeOrig]->setChecked(false);
}

// At most one edit is writable, and none with ecNone. The read-only state is also what tells
// editKeyPressed() that a key should switch the mode.
void TFrEndCalc::showEditableEdit()
{
    const TEndCalcFactor mode = m_controller->Model().Group(m_controller->SelectedGroup()).Mode;
    m_time->setReadOnly(mode != TEndCalcFactor::ecTime);
    m_production->setReadOnly(mode != TEndCalcFactor::ecProduction);
    m_avgProduction->setReadOnly(mode != TEndCalcFactor::ecAvgProduction);
    m_factor->setReadOnly(mode != TEndCalcFactor::ecFactor);
}

void TFrEndCalc::showValues()
{
    const TEndCalcModel::TGroup &g = m_controller->Model().Group(m_controller->SelectedGroup());
    // Saved and restored instead of cleared, as afterEntry() and refreshView() call this with the
    // flag already set and clear it themselves.
    const bool wasUpdating = m_updating;
    m_updating = true;
    // Values are handed over in the model's units, minutes and square metres; an edit showing
    // hours presents 90 minutes as 1.5 hours, subject to its decimals.
    m_time->SetUnitValue(TEnterAs::eaMin, g.Time);
    m_production->SetUnitValue(TEnterAs::eaM2, g.Production);
    m_avgProduction->SetUnitValue(TEnterAs::eaM2, g.AvgProduction);
    m_factor->SetUnitValue(m_factor->GetEnterAs(), g.Factor);
    m_timeOrig->SetUnitValue(TEnterAs::eaMin, g.TimeOrig);
    m_updating = wasUpdating;
    // Zero stands for no original time, and the whole row disappears with its header.
    const bool orig = g.TimeOrig != 0;
    for (QWidget *w : m_origControls)
        w->setVisible(orig);
}

// Marks the groups that have a target in dark red, so they can be seen without opening each tab.
// Tab and group indexes are the same.
void TFrEndCalc::highlightTabs()
{
    for (int g = 0; g < TEndCalcModel::GroupCount; ++g) {
        const bool active = m_controller->Model().Group(g).Mode != TEndCalcFactor::ecNone;
        m_tabs->setTabTextColor(g, active ? QColor(Qt::darkRed) : palette().color(QPalette::WindowText));
    }
}

// Refills all 96 cells for the selected group: 8 object types by 12 work types, shifted by one for
// the titles. It reads the model and the grid buttons but changes neither, so it needs no
// m_updating.
void TFrEndCalc::fillWorkTypeGrid()
{
    const int group = m_controller->SelectedGroup();
    const TPeriodType main = TEndCalcModel::MainPeriodType(group);
    TPeriodTypes shown;
    shown.Include(main);
    // Trim rounds apply to main types up to ptPeriod3; for later ones the round buttons have no
    // effect. Button r stands for the enum value r + 1, so buttons 1 and 3 give the round values 1
    // and 3, whose period types are added to the main one.
    if (Ord(main) <= Ord(TPeriodType::ptPeriod3)) {
        TTrimRoundTypes rounds;
        for (int r = 0; r < 8; ++r)
            if (m_trimRounds[std::size_t(r)]->isChecked())
                rounds.Include(EnumValue<TTrimRoundType>(r + 1));
        shown = shown + TrimRoundsToPeriodTypes(rounds, main);
    }
    const TEndCalcModel &model = m_controller->Model();
    TUser *user = TUserList::GetActiveUser();
    // Without an active user or settings there is no format, and the time is written as a plain
    // number with two decimals, 12.5 as 12.50.
    TTimeFormat *format = user && user->GetSettings() ? user->GetSettings()->GetTimeFormat() : nullptr;
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 12; ++r) {
            // Rows 0 to 10 take work types 1 to 11, and the last row takes work type 0.
            const int workType = r < 11 ? r + 1 : 0;
            const TObjectType objectType = kColumnTypes[c];
            // A combination that does not exist gets an empty cell, which differs from an existing
            // one whose time is zero.
            if (!TSFObjFuncs::ObjectTypeHasWorkType(Ord(objectType), workType)) {
                m_sheet->SetCellValue(c + 1, r + 1, QVariant());
                continue;
            }
            const double time = model.GridTime(group, objectType, EnumValue<TWorkType>(workType), shown, m_withFactor->isChecked());
            m_sheet->SetCellValue(c + 1, r + 1,
                                  format ? format->ConvertTimeViaUser(time, main, model.GetCustomer()) : QString::number(time, 'f', 2));
        }
}

// Ends with m_updating false whatever it was before, so code that needs the flag to stay set must
// set it again after this call.
void TFrEndCalc::refreshView()
{
    fillWorkTypeGrid();
    m_updating = true;
    showValues();
    m_updating = false;
}

// --- The view ----------------------------------------------------------------------------------------

void TFrEndCalc::GroupShown(int Group)
{
    m_updating = true;
    m_tabs->setCurrentIndex(Group);
    m_updating = false;
    showModeButtons();
    showEditableEdit();
    refreshView();
    highlightTabs();
}

void TFrEndCalc::LogCleared() { m_log->clear(); }

void TFrEndCalc::LogAdded(const QString &Line) { m_log->appendPlainText(Line); }

void TFrEndCalc::StateChanged()
{
    const bool running = m_controller->GetRunning();
    // Inputs are locked during a run so that the targets cannot be edited while it uses them.
    for (QWidget *w : std::initializer_list<QWidget *>{m_time, m_production, m_avgProduction, m_factor, m_timeOrig,
                                                      m_doNotLocked, m_severalTimes, m_validateCodes})
        w->setEnabled(!running);
    for (QToolButton *b : m_modes)
        b->setEnabled(!running);
    // The loop above enables the two lock boxes without conditions, so their own rules are applied
    // again after it: the second also needs the first to be checked.
    if (!running) {
        m_doNotLocked->setEnabled(m_controller->LockOptionsEnabled());
        m_severalTimes->setEnabled(m_controller->LockOptionsEnabled() && m_doNotLocked->isChecked());
    }
    // The default button, which Enter presses, follows the state: Stop during a run, otherwise
    // Start if it is enabled, otherwise Close.
    m_start->setEnabled(m_controller->StartEnabled());
    m_stop->setEnabled(running);
    m_close->setEnabled(!running);
    (running ? m_stop : m_controller->StartEnabled() ? m_start : m_close)->setDefault(true);
    if (running) {
        m_warningPanel->hide();
        m_warningTimer->stop();
    }
    highlightTabs();
}

void TFrEndCalc::InfoChanged(const QString &Text) { m_info->setText(Text); }

void TFrEndCalc::ProgressTextChanged(const QString &Text, bool Centred)
{
    m_progressText->setText(Text);
    m_progressText->setAlignment(Centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
}

// A maximum of 0 would give the range 0 to 0, which Qt draws as a busy indicator, so at least 1 is
// used. The position is capped because QProgressBar ignores values outside its range: position 7
// of 5 shows as 5.
void TFrEndCalc::BarChanged(int Position, int Maximum)
{
    m_progress->setRange(0, std::max(Maximum, 1));
    m_progress->setValue(std::min(Position, std::max(Maximum, 1)));
}

// Ok wins over Failed, and with neither set the mark is cleared.
void TFrEndCalc::LevelsResult(bool Ok, bool Failed)
{
    m_levelsResult->setText(Ok ? QStringLiteral("✓") : Failed ? QStringLiteral("✗") : QString());
}

void TFrEndCalc::ShowNotAllowed() { TMessages::NotAllowedBalloon(m_start, false); }

} // namespace kv
