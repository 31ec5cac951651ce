/*
 * Builds and runs the work plan dialog: a header with ID, types and weekly times above seven tab
 * pages. User input goes through signal handlers into m_editor, m_costs or the calculation model,
 * and m_editor.OnChanged leads back to showEditor, which copies the editor's state into the
 * widgets. The flag m_showing is set while code fills widgets, so that guarded handlers do not
 * take those values for user input. LoadWorkPlan fills editor, costs and pages from a plan.
 * SaveWorkPlan writes them back, reading persons, team and frequency profiles from their boxes.
 */
#include "app/planning/FrmWorkPlan.h"
#include "app/planning/CostGroupControls.h"

#include "app/calc/UCalcWorkPlan.h"
#include "app/components/grid/XLCells.h"
#include "app/components/grid/XLGrid.h"
#include "app/components/grid/XLGrids.h"
#include "app/components/grid/XLPaint.h"
#include "app/components/grid/XLView.h"
#include "app/components/values/GridBox.h"
#include "app/components/values/MemoMask.h"
#include "app/components/values/NumEdit.h"
#include "app/components/values/ShowTime.h"
#include "app/components/values/ZVRComboBox.h"
#include "app/masterdata/FraBasisModelSum.h"
#include "app/masterdata/FrmFreqList.h"
#include "app/masterdata/FrmISOCodes.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/core/PDInterface.h"
#include "domain/levels/Customers.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/Teams.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/ui/Ports.h"
#include "utilities/FnpNumericEdit.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace kv {

using planning::TWorkPlanCostGroups;
using planning::TWorkPlanEditor;

namespace {
// Monday is index 0, the same weekday index the editor's start time calls take. The English text
// also goes untranslated into object names, so changing an entry renames widgets as well as
// labels.
constexpr const char *dayNames[7] = {KV_TR_NOOP("Mon"), KV_TR_NOOP("Tue"), KV_TR_NOOP("Wed"), KV_TR_NOOP("Thu"), KV_TR_NOOP("Fri"), KV_TR_NOOP("Sat"), KV_TR_NOOP("Sun")};
// The frequency boxes in page order, with their object types.
constexpr TObjectType freqObjects[7] = {TObjectType::otFloor,    TObjectType::otInventory, TObjectType::otWall,
                                        TObjectType::otCeiling,  TObjectType::otSuppTime,  TObjectType::otWindow,
                                        TObjectType::otOutdoor};
// Parallel to freqObjects. These parts go into the object names, so box 0 becomes "cbFloID" and
// its name field "edFloName".
constexpr const char *freqNames[7] = {"Flo", "Inv", "Wal", "Cei", "Sup", "Win", "Out"};
// Parallel to freqObjects too. The entries are translated by ResourceString when the labels are
// built.
constexpr const char *freqCaptions[7] = {"Floor_x", KV_TR_NOOP("Inventory"), KV_TR_NOOP("Wall"), KV_TR_NOOP("Ceiling"), KV_TR_NOOP("Suppl. time"), KV_TR_NOOP("Window"), KV_TR_NOOP("Outdoor")};
// Titles for the cost grid's columns. The order differs from the frequency arrays: here "Win" and
// "Out" come before "Sup", so an index from one set must not be used in the other.
constexpr const char *objShort[7] = {"_ObjShort_Flo", "_ObjShort_Inv", "_ObjShort_Wal", "_ObjShort_Cei",
                                     "_ObjShort_Win", "_ObjShort_Out", "_ObjShort_Sup"};
// Cost-group colours (stored BGR) and the window colour for no group.
constexpr TColor groupColors[4] = {clWindow, (192 << 16) | (220 << 8) | 192, (231 << 16) | (163 << 8) | 133,
                                   (234 << 16) | (151 << 8) | 211};
// Shown in the name field beside a frequency ID that matches no profile. It is stored untranslated
// and passed through ResourceString at each use.
const char *const notFound = KV_TR_NOOP("<< The object do not exists! >>");

// Builds the text of a row with two columns for a grid box: "AB" and "Anna" become "AB","Anna",
// quotes included.
QString quoted(const QString &A, const QString &B)
{
    return QLatin1Char('"') + A + QStringLiteral("\",\"") + B + QLatin1Char('"');
}
// Expects 0 to 1439, since QTime is invalid from hour 24 on. For example, 450 gives 07:30.
QTime timeOfMinutes(int Minutes) { return QTime(Minutes / 60, Minutes % 60); }
// The inverse of timeOfMinutes. Seconds are dropped, so 07:30:59 still gives 450.
int minutesOf(const QTime &T) { return T.hour() * 60 + T.minute(); }
// A TDateTime counts days from 30 December 1899, with the time of day as the fraction. The floor
// removes that fraction, so 2.75 becomes day 2, which is 1 January 1900. Negative values round
// down to the earlier day, not towards zero.
QDate dateOf(TDateTime D) { return QDate(1899, 12, 30).addDays(qint64(std::floor(D))); }
// The inverse of dateOf for whole days. The result carries no time of day, which the editor keeps
// apart in StartTimeOfDay.
TDateTime fromDate(const QDate &D) { return double(QDate(1899, 12, 30).daysTo(D)); }
// Makes a display field that code fills with the name belonging to the ID chosen beside it. The
// parent widget owns it.
QLineEdit *nameField(QWidget *Parent, const QString &Name)
{
    auto *e = new QLineEdit(Parent);
    e->setObjectName(Name);
    e->setReadOnly(true);
    return e;
}
// Makes a flat button that stays down when clicked. Callers put these buttons in a QButtonGroup
// where just one may be down at a time.
QToolButton *speedButton(QWidget *Parent, const QString &Name, const QString &Caption)
{
    auto *b = new QToolButton(Parent);
    b->setObjectName(Name);
    b->setText(Caption);
    b->setCheckable(true);
    b->setAutoRaise(true);
    return b;
}
} // namespace

// The order of the steps matters. Widgets on all pages must exist before OnChanged is set, because
// showEditor writes to several pages at once, and the boxes get their rows before showEditor
// selects a row in them.
TfrWorkPlan::TfrWorkPlan(QWidget *Owner, bool OnlyUsed, TCustomer *Customer)
    : TDialogMainBase(QStringLiteral("frWorkPlan"), Owner), m_editor(Customer, OnlyUsed)
{
    setWindowTitle(ResourceString("Work Plan"));
    // Dialogs are run through this member by PickFreqProfile and ISOCodesClick, so replacing it
    // changes how both of them obtain their result.
    RunModal = [](QDialog &Dialog) { return Dialog.exec(); };
    // The list is fetched at each call and not stored here, so a salary box is filled from the
    // list that exists when it gets the focus.
    m_costs.SalaryList = [] { return TPDList::GetInstance()->GetSalaryList(); };
    auto *main = new QVBoxLayout(this);
    buildHeader(this);
    // buildHeader returns nothing, so its widget is found by object name. Renaming "pnHeader" in
    // one place would break this lookup.
    main->addWidget(findChild<QWidget *>(QStringLiteral("pnHeader")));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(buildCostsPage(), ResourceString("Worktypes/Costs"));
    PageControl1->addTab(buildPersonnelPage(), ResourceString("Personnel/Groups"));
    PageControl1->addTab(buildFreqPage(), ResourceString("Freq. Profiles/Trim"));
    PageControl1->addTab(buildParametersPage(), ResourceString("Parameters"));
    // The page is a single label that showOtherParameters later finds by its object name. Plain
    // text format keeps Qt from reading names or numbers as markup.
    auto *other = new QLabel(this);
    other->setObjectName(QStringLiteral("lbOtherParameters"));
    other->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    other->setTextFormat(Qt::PlainText);
    PageControl1->addTab(other, ResourceString("Other Parameters"));
    PageControl1->addTab(buildRemarksPage(), ResourceString("Remarks/Comments"));
    PageControl1->addTab(buildDetailsPage(), ResourceString("Details"));
    main->addWidget(PageControl1, 1);
    // Connected after the tabs are added, because adding the first tab already emits
    // currentChanged. RebuildDetailFrame would then use buttons that buildDetailsPage had not yet
    // created.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { RebuildDetailFrame(); });

    auto *buttons = new QHBoxLayout;
    btnISOCodes = new QPushButton(ResourceString("ISO Codes"), this);
    btnISOCodes->setObjectName(QStringLiteral("btnISOCodes"));
    btnISOCodes->setToolTip(ResourceString("Change ISO Codes"));
    btnObjectDetails = new QPushButton(ResourceString("Object details"), this);
    btnObjectDetails->setObjectName(QStringLiteral("btnObjectDetails"));
    btnObjectDetails->setToolTip(ResourceString("Change object relations"));
    btnOK = new QPushButton(ResourceString("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(ResourceString("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnISOCodes);
    buttons->addWidget(btnObjectDetails);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    main->addLayout(buttons);
    connect(btnISOCodes, &QPushButton::clicked, this, &TfrWorkPlan::ISOCodesClick);
    connect(btnObjectDetails, &QPushButton::clicked, this, [this] {
        if (!OnObjectDetails)
            return;
        // The callback's second argument tells whether the selected period is one of the two
        // periodic types or spring.
        const TPeriodType p = m_editor.SelectedPeriodType();
        OnObjectDetails(m_editor.Model(), p == TPeriodType::ptPeriodic1 || p == TPeriodType::ptPeriodic2 || p == TPeriodType::ptSpring);
        // The callback receives the model itself and may change it, so the header and times are
        // shown anew afterwards.
        showEditor();
    });
    connect(btnOK, &QPushButton::clicked, this, [this] {
        // Asked again at the click, because the button's enabled state dates from the last
        // showEditor.
        if (m_editor.OKEnabled())
            accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    m_editor.OnChanged = [this] { showEditor(); };
    // A recalculation refreshes only the own time and the open detail frame, not the whole form.
    // m_detail is null while the details page is not in front.
    m_editor.Model().SetOnCalculated([this](calc::TCalcModel &) {
        stTime->SetValue(m_editor.OwnTime());
        if (m_detail)
            m_detail->RefreshView();
    });
    fillPersonnelBoxes();
    m_showing = true;
    // The rows keep the order of the editor's list, since the row index is handed back as it is to
    // SelectPlanType. The same holds for the period entries and SelectPeriod.
    cbPlanType->addItems(m_editor.PlanTypeItems());
    for (const auto &e : m_editor.PeriodEntries())
        cbPeriodType->addItem(e.Name);
    m_showing = false;
    showEditor();
    resize(900, 580);
}

// Without the explicit delete, Qt would remove the frame together with the other child widgets.
// That happens in the base class destructor, after the members and so after m_editor and its model
// are gone.
TfrWorkPlan::~TfrWorkPlan()
{
    // The frame refers to the model, which the editor frees.
    delete m_detail;
}

// Column 0 of the time table holds the overall average and columns 1 to 7 hold Monday to Sunday.
// Arrays for norm times therefore have eight entries, while start times have seven and use the
// column number minus one.
void TfrWorkPlan::buildHeader(QWidget *Parent)
{
    auto *header = new QWidget(Parent);
    header->setObjectName(QStringLiteral("pnHeader"));
    auto *grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    edtID = new QLineEdit(header);
    edtID->setObjectName(QStringLiteral("edtID"));
    edtID->setMaxLength(12);
    edtName = new QLineEdit(header);
    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setMaxLength(50);
    // The event filter watches the focus of this field to tell the editor when the name is entered
    // and left.
    edtName->installEventFilter(this);
    cbPlanType = new components::TZVRComboBox(header);
    cbPlanType->setObjectName(QStringLiteral("cbPlanType"));
    cbPeriodType = new components::TZVRComboBox(header);
    cbPeriodType->setObjectName(QStringLiteral("cbPeriodType"));
    grid->addWidget(new QLabel(ResourceString("Plan ID"), header), 0, 0);
    grid->addWidget(edtID, 0, 1);
    grid->addWidget(new QLabel(ResourceString("Name"), header), 0, 2);
    grid->addWidget(edtName, 0, 3, 1, 4);
    grid->addWidget(new QLabel(ResourceString("Plan type"), header), 1, 0);
    grid->addWidget(cbPlanType, 1, 1, 1, 2);
    grid->addWidget(new QLabel(ResourceString("Period type"), header), 1, 3);
    grid->addWidget(cbPeriodType, 1, 4, 1, 3);
    // textEdited fires for typing but not for setText. showEditor can therefore set ID and name
    // without a call back into the editor, and no m_showing check is needed here.
    connect(edtID, &QLineEdit::textEdited, this, [this](const QString &T) { m_editor.SetID(T); });
    connect(edtName, &QLineEdit::textEdited, this, [this](const QString &T) { m_editor.SetName(T); });
    // activated fires for a choice by the user and not for setCurrentIndex, so showEditor does not
    // trigger a new selection.
    connect(cbPlanType, qOverload<int>(&QComboBox::activated), this, [this](int I) { m_editor.SelectPlanType(I); });
    connect(cbPeriodType, qOverload<int>(&QComboBox::activated), this, [this](int I) { m_editor.SelectPeriod(I); });

    auto *times = new QGridLayout;
    times->addWidget(new QLabel(ResourceString("Norm Time"), header), 1, 0);
    times->addWidget(new QLabel(ResourceString("Start Time"), header), 2, 0);
    for (int f = 0; f < 8; ++f) {
        pnTime[size_t(f)] = new QLabel(f == 0 ? ResourceString("Avg.") : ResourceString(dayNames[f - 1]), header);
        pnTime[size_t(f)]->setAlignment(Qt::AlignCenter);
        pnTime[size_t(f)]->setAutoFillBackground(true);
        times->addWidget(pnTime[size_t(f)], 0, f + 1);
        neTime[size_t(f)] = new components::TZVRNumEdit(header);
        // The names use the untranslated day, for example "neTimeMon", so they stay the same in
        // every interface language.
        neTime[size_t(f)]->setObjectName(f == 0 ? QStringLiteral("neTimeOverall") : QStringLiteral("neTime%1").arg(QLatin1String(dayNames[f - 1])));
        // Whole minutes at first. The unit button switches the fields to two decimals when hours
        // are shown.
        neTime[size_t(f)]->SetDecimals(0);
        times->addWidget(neTime[size_t(f)], 1, f + 1);
        // The value is passed in the unit on display, together with the column: 0 for the overall
        // time, 1 to 7 for a day. The editor does the conversion and the spreading over days.
        neTime[size_t(f)]->OnNewValueEntered = [this, f] {
            if (!m_showing)
                m_editor.EnterShownNormTime(f, neTime[size_t(f)]->GetValue());
        };
        // The average column has no start time, so its cell in that row stays empty.
        if (f == 0)
            continue;
        const int d = f - 1;
        auto *picker = new QTimeEdit(header);
        picker->setObjectName(QStringLiteral("dtpStartTime%1").arg(QLatin1String(dayNames[d])));
        picker->setDisplayFormat(QStringLiteral("HH:mm"));
        // Replaces the time field's standard context menu with the one from startTimeMenu.
        picker->setContextMenuPolicy(Qt::CustomContextMenu);
        // Losing the focus is what triggers the rounding of a typed time in eventFilter.
        picker->installEventFilter(this);
        dtpStartTime[size_t(d)] = picker;
        times->addWidget(picker, 2, f + 1);
        connect(picker, &QTimeEdit::timeChanged, this, [this, d](const QTime &T) {
            if (m_showing)
                return;
            // m_startShown holds the minutes that showEditor last put into this field. The editor
            // thus gets both the old and the new time and can turn a single step of the arrows
            // into the step it wants.
            const int stepped = TWorkPlanEditor::SteppedStartTime(m_startShown[size_t(d)], minutesOf(T));
            m_editor.SetStartTime(d, stepped);
        });
        connect(picker, &QWidget::customContextMenuRequested, this,
                [this, d, picker](const QPoint &At) { startTimeMenu(d, picker->mapToGlobal(At)); });
    }
    lbTimeType = new QToolButton(header);
    lbTimeType->setObjectName(QStringLiteral("lbTimeType"));
    lbTimeType->setAutoRaise(true);
    times->addWidget(lbTimeType, 1, 9);
    // The decimals must change before showEditor writes the converted values, so that 90 minutes
    // can appear as 1.50 hours and not as a rounded whole number.
    connect(lbTimeType, &QToolButton::clicked, this, [this] {
        m_editor.ToggleUnit();
        for (auto *e : neTime)
            e->SetDecimals(m_editor.GetHoursUnit() ? 2 : 0);
        showEditor();
    });
    times->addWidget(new QLabel(ResourceString("Own time/costs"), header), 1, 10);
    stTime = new components::TZVRShowTime(header);
    stTime->setObjectName(QStringLiteral("stTime"));
    stTime->SetShownNullChar(QLatin1Char('-'));
    stTime->SetShowNullChar(true);
    // Without the time format module the field simply keeps its own way of showing times.
    if (TDMTimeFormats *formats = DMTimeFormats())
        stTime->SetZVRShowTimeAs(&formats->ShowTimeAsRoom);
    times->addWidget(stTime, 2, 10);
    grid->addLayout(times, 2, 0, 1, 7);
}

// Builds the assignment grid, the mode buttons below it and the three cost groups at its side. The
// sheet has one title row and one title column, so data cell (c, r) lies at sheet position (c + 1,
// r + 1).
QWidget *TfrWorkPlan::buildCostsPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("tsWorkTypes"));
    auto *layout = new QHBoxLayout(page);
    auto *left = new QVBoxLayout;
    auto *heading = new QLabel(ResourceString("Worktypes and costs"), page);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    left->addWidget(heading);
    lbGridCaption = new QLabel(ResourceString("Default object-/worktypes"), page);
    lbGridCaption->setObjectName(QStringLiteral("lbGridCaption"));
    left->addWidget(lbGridCaption);

    m_sheet = std::make_unique<TXLSheet>();
    m_sheet->SetColCount(1 + TWorkPlanCostGroups::ColumnCount);
    m_sheet->SetRowCount(1 + TWorkPlanCostGroups::RowCount);
    m_sheet->SetTitleCols(1);
    m_sheet->SetTitleRows(1);
    m_sheet->SetColDefWidth(50);
    m_sheet->SetRowDefHeight(15);
    m_sheet->SetLineSize(0, TXLAxis::sCols, 118);
    m_sheet->SetLineSize(0, TXLAxis::sRows, 16);
    // The sheet takes no direct cell input. Clicks reach m_costs through gridMouse, and paintGrid
    // then writes the result into the cells.
    m_sheet->SetReadOnly(true);
    for (int r = 0; r < TWorkPlanCostGroups::RowCount; ++r) {
        // Work type numbers start at 1, so data row 0 shows the name of work type 1.
        m_sheet->SetCellValue(0, r + 1, TSFObjFuncs::GetWorkTypeName(r + 1));
        // Only combinations that Valid accepts get a check box cell. The others get none here, and
        // paintGrid leaves them out by the same test.
        for (int c = 0; c < TWorkPlanCostGroups::ColumnCount; ++c)
            if (TWorkPlanCostGroups::Valid(c, r))
                m_sheet->PutCell(c + 1, r + 1, &TXLCBoolean::Class());
    }
    XLGridWorkTypes = new TXLGrid(page);
    XLGridWorkTypes->setObjectName(QStringLiteral("XLGridWorkTypes"));
    XLGridWorkTypes->SetOptions({TXLOption::oTitleCols, TXLOption::oTitleRows, TXLOption::oVertLines, TXLOption::oReadOnly});
    // The grid receives a plain pointer, and m_sheet keeps ownership of the sheet.
    XLGridWorkTypes->SetSheet(m_sheet.get());
    // Room for the grid's own heading band beside the title column.
    XLGridWorkTypes->setMinimumSize(118 + 7 * 50 + 60, 16 + 11 * 15 + 40);
    // Mouse events arrive at the views inside the grid and not at the grid itself, so each view is
    // filtered. Mouse tracking delivers moves without a pressed button, which the caption above
    // the grid needs.
    for (TXLView *view : XLGridWorkTypes->findChildren<TXLView *>()) {
        view->installEventFilter(this);
        view->setMouseTracking(true);
    }
    left->addWidget(XLGridWorkTypes, 1);

    auto *modes = new QHBoxLayout;
    auto *group = new QButtonGroup(page);
    group->setExclusive(true);
    // One menu serves all four mode buttons. Which button was meant is known from the index
    // captured in each button's handler.
    auto *assign = new QMenu(page);
    assign->setObjectName(QStringLiteral("pmnuAssign"));
    QAction *all = assign->addAction(ResourceString("Assign to all object-/worktypes"));
    modes->addWidget(new QLabel(ResourceString("Default work assingment"), page));
    for (int m = 0; m < 4; ++m) {
        // Index 0 is the default assignment and is drawn as a check mark. Indexes 1 to 3 stand for
        // the cost groups and carry their number.
        sbMode[size_t(m)] = speedButton(page, m == 0 ? QStringLiteral("SpeedButton4") : QStringLiteral("sbX%1").arg(m),
                                        m == 0 ? QStringLiteral("✓") : QString::number(m));
        sbMode[size_t(m)]->setToolTip(
            m == 0 ? ResourceString("Used to assign the default work assignment (object-/worktype)\nLeft-click to assign and right-click to remove assingment.")
                   : ResourceString("Assigning \"Cost Group %1\" to specific types of work (object-/worktype).\nLeft-click to assign and right-click to remove assingment.").arg(m));
        sbMode[size_t(m)]->setContextMenuPolicy(Qt::CustomContextMenu);
        group->addButton(sbMode[size_t(m)], m);
        modes->addWidget(sbMode[size_t(m)]);
        if (m == 0)
            modes->addWidget(new QLabel(ResourceString("Assigned cost groups"), page));
        else {
            auto *swatch = new QLabel(page);
            swatch->setObjectName(QStringLiteral("pnX%1").arg(m));
            swatch->setFixedSize(14, 14);
            // The swatch takes its colour from groupColors, as the grid cells do, so the two
            // always agree. A label paints its Window colour only with autoFillBackground switched
            // on.
            QPalette pal = swatch->palette();
            pal.setColor(QPalette::Window, ToQColor(groupColors[m], pal));
            swatch->setPalette(pal);
            swatch->setAutoFillBackground(true);
            modes->addWidget(swatch);
        }
        connect(sbMode[size_t(m)], &QWidget::customContextMenuRequested, this, [this, assign, all, m](const QPoint &At) {
            // exec waits for the choice and returns null when the menu is closed without one,
            // which does not equal the action and so changes nothing.
            if (assign->exec(sbMode[size_t(m)]->mapToGlobal(At)) == all) {
                // The default-assignment button carries group 1.
                m_costs.AssignAll(m == 0 ? 1 : m);
                paintGrid();
            }
        });
    }
    sbMode[0]->setChecked(true);
    // The button ids double as the mode: 0 for the default assignment, 1 to 3 for a cost group.
    connect(group, &QButtonGroup::idClicked, this, [this](int Id) { m_costs.Mode = Id; });
    modes->addStretch(1);
    left->addLayout(modes);
    layout->addLayout(left, 1);

    auto *costs = new QGridLayout;
    costs->addWidget(new QLabel(ResourceString("Cost groups"), page), 0, 0, 1, 4);
    for (int n = 0; n < 3; ++n) {
        // Each group starts two grid rows after the one before, at rows 1, 3 and 5. The heading
        // takes row 0.
        const int row = 1 + n * 2;
        const planning::TCostGroupControls controls = planning::TCostGroupControls::Add(
            page, *costs, n + 1, row, ResourceString("Cost per hour for current workplans \"Cost Group %1\"").arg(n + 1));
        // The single controls are kept in arrays because showCostGroup later puts them together
        // again to display a group.
        gbCostRelation[size_t(n)] = controls.Relation;
        edCostRelationName[size_t(n)] = controls.Name;
        neCostValueType[size_t(n)] = controls.Cost;
        sbCostLockedType[size_t(n)] = controls.Locked;
        sbReloadCostRelationValue[size_t(n)] = controls.Reload;
        // The callbacks lead back into the form: the first passes a salary link or reload for this
        // group to m_costs, the second shows the group's new values.
        controls.Wire(
            this, m_costs.Groups[size_t(n)], m_showing, [this, n](bool Reload) { m_costs.SalaryLink(n, Reload); },
            [this, n] { showCostGroup(n); }, {});
        // The salary list is filled in when the box gets the focus, see eventFilter.
        gbCostRelation[size_t(n)]->installEventFilter(this);
    }
    costs->setRowStretch(8, 1);
    layout->addLayout(costs);
    return page;
}

// Dates, times and grouping go to the editor as they are changed. Supervisor, assistant and team
// stay in their boxes until SaveWorkPlan reads the selected objects.
QWidget *TfrWorkPlan::buildPersonnelPage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    // Shared setup for boxes that list an ID and a name and select a whole row. The two columns
    // match the rows that quoted builds.
    const auto box = [page](const QString &Name) {
        auto *b = new components::TGridBox(page);
        b->setObjectName(Name);
        b->SetSelectType(components::TGBSelectType::stRow);
        b->SetDropDownRows(10);
        b->SetDropDownCols(2);
        return b;
    };
    cbLeader = box(QStringLiteral("cbLeader"));
    cbAssistant = box(QStringLiteral("cbAssistant"));
    cbTeam = box(QStringLiteral("cbTeam"));
    edtLeader = nameField(page, QStringLiteral("edtLeader"));
    edtAssistant = nameField(page, QStringLiteral("edtAssistant"));
    edtTeam = nameField(page, QStringLiteral("edtTeam"));
    const std::pair<components::TGridBox *, QLineEdit *> pairs[] = {{cbLeader, edtLeader}, {cbAssistant, edtAssistant}, {cbTeam, edtTeam}};
    const char *captions[] = {KV_TR_NOOP("Supervisor"), KV_TR_NOOP("Assistant"), KV_TR_NOOP("Team")};
    for (int i = 0; i < 3; ++i) {
        auto [b, name] = pairs[i];
        grid->addWidget(new QLabel(ResourceString(captions[i]), page), i, 0);
        grid->addWidget(b, i, 1);
        grid->addWidget(name, i, 2);
        // Fills the name field from the selected object and empties it when there is none. The
        // init captures copy both pointers out of the structured binding, which a plain capture
        // does not allow before C++20.
        b->OnChange = [b = b, name = name] {
            auto *obj = dynamic_cast<TBaseObject *>(b->GetSelectedObject());
            name->setText(obj ? obj->GetText() : QString());
        };
    }
    dtStartDate = new QDateEdit(page);
    dtStartDate->setObjectName(QStringLiteral("dtStartDate"));
    dtStartDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    dtStartTime = new QTimeEdit(page);
    dtStartTime->setObjectName(QStringLiteral("dtStartTime"));
    dtStartTime->setDisplayFormat(QStringLiteral("HH:mm"));
    cbEndDateActive = new QCheckBox(ResourceString("Active end date"), page);
    cbEndDateActive->setObjectName(QStringLiteral("cbEndDateActive"));
    dtEndDate = new QDateEdit(page);
    dtEndDate->setObjectName(QStringLiteral("dtEndDate"));
    dtEndDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    grid->addWidget(new QLabel(ResourceString("Start date"), page), 3, 0);
    grid->addWidget(dtStartDate, 3, 1);
    grid->addWidget(dtStartTime, 3, 2);
    grid->addWidget(cbEndDateActive, 4, 0);
    grid->addWidget(new QLabel(ResourceString("End date"), page), 4, 1);
    grid->addWidget(dtEndDate, 4, 2);
    // The guard matters because setDate emits dateChanged for code as well as for the user.
    // Without it, showEditor would send its own value back as a change.
    connect(dtStartDate, &QDateEdit::dateChanged, this, [this](const QDate &D) {
        if (!m_showing)
            m_editor.ChangeStartDate(fromDate(D));
    });
    connect(dtEndDate, &QDateEdit::dateChanged, this, [this](const QDate &D) {
        if (!m_showing)
            m_editor.ChangeEndDate(fromDate(D));
    });
    connect(dtStartTime, &QTimeEdit::timeChanged, this, [this](const QTime &T) {
        // Stored as a fraction of a day: 06:00 is 360 minutes, and 360 / 1440 gives 0.25.
        if (!m_showing)
            m_editor.StartTimeOfDay = minutesOf(T) / (24.0 * 60.0);
    });
    connect(cbEndDateActive, &QCheckBox::toggled, this, [this](bool On) {
        if (m_showing)
            return;
        m_editor.EndDateActive = On;
        // The end date field is enabled or disabled there to match the new state.
        showEditor();
    });
    cbGroupingA = new QComboBox(page);
    cbGroupingA->setObjectName(QStringLiteral("cbGroupingA"));
    cbGroupingB = new QComboBox(page);
    cbGroupingB->setObjectName(QStringLiteral("cbGroupingB"));
    for (QComboBox *c : {cbGroupingA, cbGroupingB}) {
        c->setEditable(true);
        c->lineEdit()->setMaxLength(30);
        c->installEventFilter(this);
    }
    // There is no m_showing guard, so text set by code is written back too. LoadWorkPlan sets the
    // editor's own value, which leaves it unchanged.
    connect(cbGroupingA, &QComboBox::currentTextChanged, this, [this](const QString &T) { m_editor.GroupingA = T; });
    connect(cbGroupingB, &QComboBox::currentTextChanged, this, [this](const QString &T) { m_editor.GroupingB = T; });
    grid->addWidget(new QLabel(ResourceString("Grouping A"), page), 5, 0);
    grid->addWidget(cbGroupingA, 5, 1);
    grid->addWidget(new QLabel(ResourceString("Grouping B"), page), 6, 0);
    grid->addWidget(cbGroupingB, 6, 1);
    cbDisplayedGroupState = new QComboBox(page);
    cbDisplayedGroupState->setObjectName(QStringLiteral("cbDisplayedGroupState"));
    // This entry takes index 0, so entries 1 to 10 have the number of their department type and
    // the row index can be stored as DisplayedGroupIndex without conversion.
    cbDisplayedGroupState->addItem(ResourceString("[Not used]"));
    TCustomer *customer = m_editor.GetCustomer();
    for (int i = 1; i <= 10; ++i) {
        // A name the customer has defined for this department level takes the place of the
        // standard one.
        const bool own = customer && customer->GetGridTypeSubNameUseOwn(TGridType::gtDepartment, i);
        cbDisplayedGroupState->addItem(own ? customer->GetGridTypeSubNameUsed(TGridType::gtDepartment, i)
                                           : DepartmentResourceString(TDepartmentType(i)));
    }
    cbNonGroupedRooms = new QComboBox(page);
    cbNonGroupedRooms->setObjectName(QStringLiteral("cbNonGroupedRooms"));
    // The order is fixed by the handler below and by LoadWorkPlan: row 1 means that rooms without
    // a group come first.
    cbNonGroupedRooms->addItems({ResourceString("Placed last (after grouped rooms)"), ResourceString("Placed first (before grouped rooms)")});
    connect(cbDisplayedGroupState, qOverload<int>(&QComboBox::activated), this, [this](int I) { m_editor.DisplayedGroupIndex = I; });
    connect(cbNonGroupedRooms, qOverload<int>(&QComboBox::activated), this, [this](int I) { m_editor.BlankGroupFirst = I == 1; });
    grid->addWidget(new QLabel(ResourceString("Room Grouping/Sorting"), page), 7, 0);
    grid->addWidget(cbDisplayedGroupState, 7, 1);
    grid->addWidget(new QLabel(ResourceString("Non-Grouped Rooms"), page), 8, 0);
    grid->addWidget(cbNonGroupedRooms, 8, 1);
    grid->setRowStretch(9, 1);
    return page;
}

// The boxes are created empty. fillFreqBox loads their rows when a plan is loaded and again
// whenever a box gets the focus, so the list follows the customer's current profiles.
QWidget *TfrWorkPlan::buildFreqPage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    grid->addWidget(new QLabel(ResourceString("Frequency profiles for workplans local defined objects/methods"), page), 0, 0, 1, 3);
    for (int b = 0; b < 7; ++b) {
        cbFreqID[size_t(b)] = new components::TGridBox(page);
        cbFreqID[size_t(b)]->setObjectName(QStringLiteral("cb%1ID").arg(QLatin1String(freqNames[b])));
        cbFreqID[size_t(b)]->SetSelectType(components::TGBSelectType::stRow);
        cbFreqID[size_t(b)]->installEventFilter(this);
        edFreqName[size_t(b)] = nameField(page, QStringLiteral("ed%1Name").arg(QLatin1String(freqNames[b])));
        grid->addWidget(new QLabel(ResourceString(freqCaptions[b]), page), b + 1, 0);
        grid->addWidget(cbFreqID[size_t(b)], b + 1, 1);
        grid->addWidget(edFreqName[size_t(b)], b + 1, 2);
        // Guarded because LoadWorkPlan also sets these boxes. Without the check, loading could
        // assign profiles to the model as if the user had picked them.
        cbFreqID[size_t(b)]->OnChange = [this, b] {
            if (!m_showing)
                freqChanged(b);
        };
    }
    grid->addWidget(new QLabel(ResourceString("Trim rounds"), page), 0, 3);
    grid->addWidget(new QLabel(ResourceString("Do std. trimwork"), page), 1, 3);
    for (int r = 0; r < 8; ++r) {
        // The index runs from 0 while captions and object names count from 1, so round 1 is index
        // 0.
        cbUsedTrimRound[size_t(r)] = new QCheckBox(QString::number(r + 1), page);
        cbUsedTrimRound[size_t(r)]->setObjectName(QStringLiteral("cbUsedTrimRound%1").arg(r + 1));
        grid->addWidget(cbUsedTrimRound[size_t(r)], r + 2, 3);
        connect(cbUsedTrimRound[size_t(r)], &QCheckBox::toggled, this, [this, r](bool On) {
            if (m_showing)
                return;
            // Clearing round 1 first stores false. The setChecked call then emits toggled again,
            // and that nested call stores true, so editor and check box end up agreeing.
            m_editor.SetTrimRound(r, On);
            if (r == 0 && !On)
                cbUsedTrimRound[0]->setChecked(true); // round 1 is always done
        });
    }
    grid->setRowStretch(10, 1);
    return page;
}

// Twenty pairs of text and number, laid out as two blocks of ten. Both fields of a pair pass the
// same index to the editor.
QWidget *TfrWorkPlan::buildParametersPage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    grid->addWidget(new QLabel(ResourceString("Parameter texts and values"), page), 0, 0, 1, 6);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    for (int n = 0; n < 20; ++n) {
        // Each block is three grid columns wide: label, text and value. For n = 12 the row is 1 +
        // 2 = 3 and the first column is 3, so P13 is third in the right block.
        const int row = 1 + n % 10, col = (n / 10) * 3;
        cbParameterText[size_t(n)] = new QComboBox(page);
        cbParameterText[size_t(n)]->setObjectName(QStringLiteral("cbParameterText%1").arg(n + 1));
        cbParameterText[size_t(n)]->setEditable(true);
        cbParameterText[size_t(n)]->installEventFilter(this);
        fnParameter[size_t(n)] = new TFnpNumericEdit(page);
        fnParameter[size_t(n)]->setObjectName(QStringLiteral("fnParameter%1").arg(n + 1));
        fnParameter[size_t(n)]->SetMaxValue(999999);
        fnParameter[size_t(n)]->setMaximumWidth(90);
        grid->addWidget(new QLabel(ResourceString("P%1").arg(n + 1), page), row, col);
        grid->addWidget(cbParameterText[size_t(n)], row, col + 1);
        grid->addWidget(fnParameter[size_t(n)], row, col + 2);
        connect(cbParameterText[size_t(n)], &QComboBox::currentTextChanged, this, [this, n](const QString &T) {
            if (!m_showing)
                m_editor.SetParameterText(n, T);
        });
        // The number is taken over when the field reports a valid change, so unfinished input does
        // not reach the editor by this path.
        connect(fnParameter[size_t(n)], &TFnpNumericEdit::OnValidChange, this, [this, n] {
            if (!m_showing)
                m_editor.SetParameterValue(n, fnParameter[size_t(n)]->Value());
        });
    }
    return page;
}

// The three handlers copy text into the editor without an m_showing check. Loading a plan sets the
// widgets from those same editor fields, so the echo changes nothing.
QWidget *TfrWorkPlan::buildRemarksPage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    cbRemark1 = new QComboBox(page);
    cbRemark1->setObjectName(QStringLiteral("cbRemark1"));
    cbRemark2 = new QComboBox(page);
    cbRemark2->setObjectName(QStringLiteral("cbRemark2"));
    for (QComboBox *c : {cbRemark1, cbRemark2}) {
        c->setEditable(true);
        c->installEventFilter(this);
    }
    meComment = new components::TZVRMemo(page);
    meComment->setObjectName(QStringLiteral("meComment"));
    grid->addWidget(new QLabel(ResourceString("Remark 1"), page), 0, 0);
    grid->addWidget(cbRemark1, 0, 1);
    grid->addWidget(new QLabel(ResourceString("Remark 2"), page), 1, 0);
    grid->addWidget(cbRemark2, 1, 1);
    grid->addWidget(new QLabel(ResourceString("Comment"), page), 2, 0);
    grid->addWidget(meComment, 2, 1);
    connect(cbRemark1, &QComboBox::currentTextChanged, this, [this](const QString &T) { m_editor.Remark1 = T; });
    connect(cbRemark2, &QComboBox::currentTextChanged, this, [this](const QString &T) { m_editor.Remark2 = T; });
    connect(meComment, &QPlainTextEdit::textChanged, this, [this] { m_editor.Comment = meComment->toPlainText(); });
    return page;
}

// Builds the selection bar and an empty panel. The frame with the figures is not made here but by
// RebuildDetailFrame, each time the page or a selection changes.
QWidget *TfrWorkPlan::buildDetailsPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("tsDetails"));
    auto *layout = new QVBoxLayout(page);
    auto *bar = new QHBoxLayout;
    // A button group is exclusive by default. With two groups, one kind and one source stay down
    // independently of each other.
    auto *kinds = new QButtonGroup(page);
    const char *kindCaptions[] = {KV_TR_NOOP("Time"), KV_TR_NOOP("Costs"), KV_TR_NOOP("Area")};
    for (int k = 0; k < 3; ++k) {
        sbDetailKind[size_t(k)] = speedButton(page, QStringLiteral("sbDetail%1").arg(QLatin1String(kindCaptions[k])), ResourceString(kindCaptions[k]));
        kinds->addButton(sbDetailKind[size_t(k)]);
        bar->addWidget(sbDetailKind[size_t(k)]);
        connect(sbDetailKind[size_t(k)], &QToolButton::clicked, this, [this] { RebuildDetailFrame(); });
    }
    sbDetailKind[0]->setChecked(true);
    auto *sources = new QButtonGroup(page);
    sbOwn = speedButton(page, QStringLiteral("sbOwn"), ResourceString("Own"));
    sbTotals = speedButton(page, QStringLiteral("sbTotals"), ResourceString("Totals"));
    sources->addButton(sbOwn);
    sources->addButton(sbTotals);
    sbOwn->setChecked(true);
    bar->addWidget(sbOwn);
    bar->addWidget(sbTotals);
    // Switching between own figures and totals means another sum list, and a frame gets its list
    // when it is built, so the frame is made anew.
    for (QToolButton *b : {sbOwn, sbTotals})
        connect(b, &QToolButton::clicked, this, [this] { RebuildDetailFrame(); });
    cbWorkType = new QComboBox(page);
    cbWorkType->setObjectName(QStringLiteral("cbWorkType"));
    QStringList types;
    // The 0 passed here must be the same as in WorkTypeFromBoxIndex below, since that call turns a
    // row of this list back into a work type.
    TSFObjFuncs::FillWorkTypeNames(types, 0);
    cbWorkType->addItems(types);
    bar->addWidget(cbWorkType);
    // A change of work type goes to the existing frame and needs no rebuild. With no frame open,
    // the choice waits in the box until RebuildDetailFrame reads it.
    connect(cbWorkType, qOverload<int>(&QComboBox::activated), this, [this](int I) {
        if (m_detail)
            m_detail->SetWorkType(TWorkType(TSFObjFuncs::WorkTypeFromBoxIndex(0, I)));
    });
    sbServOrPgms = speedButton(page, QStringLiteral("sbServOrPgms"), ResourceString("Area view"));
    // A plain push button: each click moves on to the next area view, so it must not stay down as
    // speedButton sets it up to do.
    sbServOrPgms->setCheckable(false);
    sbServOrPgms->hide();
    bar->addWidget(sbServOrPgms);
    connect(sbServOrPgms, &QToolButton::clicked, this, [this] {
        // The cast gives null both when no frame is open and when the open one shows time or
        // costs. The view reached is remembered in m_areaView because the frame is discarded at
        // the next rebuild.
        if (auto *area = qobject_cast<TFrAreaDetailsBasisModel *>(m_detail.data())) {
            area->NextAreaView();
            m_areaView = area->GetAreaView();
        }
    });
    bar->addStretch(1);
    layout->addLayout(bar);
    pnDetail = new QWidget(page);
    pnDetail->setObjectName(QStringLiteral("pnDetail"));
    // The layout installs itself on pnDetail through its parent argument and is later reached
    // through pnDetail->layout().
    new QVBoxLayout(pnDetail);
    pnDetail->layout()->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnDetail, 1);
    return page;
}

// Replaces the detail frame with one that fits the pressed buttons, or leaves none when another
// tab is in front. Callers need not know whether a frame exists.
void TfrWorkPlan::RebuildDetailFrame()
{
    // Deleting comes before the page check, so leaving the page removes the frame and
    // recalculations have nothing to refresh there. Deleting a null pointer does nothing.
    delete m_detail;
    sbServOrPgms->hide();
    if (PageControl1->currentWidget() != findChild<QWidget *>(QStringLiteral("tsDetails")))
        return;
    TFrBasisModelSum *frame = nullptr;
    // Time is the fallback when neither costs nor area is pressed.
    if (sbDetailKind[1]->isChecked())
        frame = new TFrCostDetailsBasisModel(pnDetail);
    else if (sbDetailKind[2]->isChecked())
        frame = new TFrAreaDetailsBasisModel(pnDetail);
    else
        frame = new TFrTimeDetailsBasisModel(pnDetail);
    // The three period headings take the customer's names. Without a customer or profile the frame
    // keeps the captions it was created with.
    if (const TPeriodProfile *profile = m_editor.GetCustomer() ? m_editor.GetCustomer()->GetPeriodProfile() : nullptr) {
        frame->pnPeriod1->setText(profile->GetName(TPeriodType::ptPeriod1));
        frame->pnPeriod2->setText(profile->GetName(TPeriodType::ptPeriod2));
        frame->pnPeriod3->setText(profile->GetName(TPeriodType::ptPeriod3));
    }
    // The frame only refers to the editor's model, which is why it must be gone before the editor.
    frame->CalcModel = &m_editor.Model();
    TWorkPlan *plan = m_editor.GetWorkPlan();
    // The casts to the common base give both branches of the inner choice one type. Without a plan
    // there is no sum list, and the frame gets null.
    frame->SumList = plan ? (sbOwn->isChecked() ? static_cast<TTimeCostList *>(plan->GetSumList())
                                                : static_cast<TTimeCostList *>(plan->GetSumTotalList()))
                          : nullptr;
    // The plan's own type has priority, then the customer's active type, and without either
    // ptPlanType0 is used.
    frame->SetPlanType(plan ? plan->GetPlanType()
                            : m_editor.GetCustomer() ? m_editor.GetCustomer()->GetActivePlanType() : TPlanType::ptPlanType0);
    frame->SetWorkType(TWorkType(TSFObjFuncs::WorkTypeFromBoxIndex(0, cbWorkType->currentIndex())));
    if (auto *area = qobject_cast<TFrAreaDetailsBasisModel *>(frame)) {
        // Restores the view chosen in an earlier area frame, and the button for changing views
        // appears only for this kind of frame.
        area->SetAreaView(m_areaView);
        sbServOrPgms->show();
    }
    pnDetail->layout()->addWidget(frame);
    // Stored last, so the calculation callback cannot refresh a frame that is only partly set up.
    m_detail = frame;
}

// Lists the customer's own persons and teams first, then the global ones that are not among them,
// marked with " [+]". The rows carry the object pointers that SaveWorkPlan later hands to the
// plan. Missing lists count as empty.
void TfrWorkPlan::fillPersonnelBoxes()
{
    TCustomer *customer = m_editor.GetCustomer();
    TPersonnelList *own = customer ? customer->GetPersonnelList() : nullptr;
    TBaseList *global = TPDList::GetInstance() ? TPDList::GetInstance()->GetPersonnelList() : nullptr;
    for (components::TGridBox *box : {cbLeader, cbAssistant}) {
        box->Items().Clear();
        for (int i = 0, n = own ? own->GetCount() : 0; i < n; ++i) {
            auto *p = static_cast<TPersonnel *>(own->GetItem(i));
            box->Items().AddObject(quoted(p->GetInits(), p->GetText()), p);
        }
        for (int i = 0, n = global ? global->GetCount() : 0; i < n; ++i) {
            auto *p = static_cast<TPersonnel *>(global->GetItem(i));
            // Initials decide whether a person is a duplicate. If the customer has an "AB", the
            // global "AB" is left out, even if the names differ.
            if (own && own->FindPerson(p->GetInits(), 0))
                continue;
            box->Items().AddObject(quoted(p->GetInits(), p->GetText() + QStringLiteral(" [+]")), p);
        }
    }
    TTeamList *teams = customer ? customer->GetTeamList() : nullptr;
    TBaseList *globalTeams = TPDList::GetInstance() ? TPDList::GetInstance()->GetTeamList() : nullptr;
    cbTeam->Items().Clear();
    for (int i = 0, n = teams ? teams->GetCount() : 0; i < n; ++i) {
        TBaseObject *t = teams->GetItem(i);
        cbTeam->Items().AddObject(quoted(t->GetUserID(), t->GetText()), t);
    }
    for (int i = 0, n = globalTeams ? globalTeams->GetCount() : 0; i < n; ++i) {
        TBaseObject *t = globalTeams->GetItem(i);
        // Teams are compared by user ID, so a customer's team hides the global one with the same
        // ID.
        if (teams && teams->FindTeam(t->GetUserID(), 0))
            continue;
        cbTeam->Items().AddObject(quoted(t->GetUserID(), t->GetText() + QStringLiteral(" [+]")), t);
    }
}

// Reloads the rows of one frequency box from the customer's profiles without losing what stands in
// it. Without a customer or a set for this object type, a null list is passed on.
void TfrWorkPlan::fillFreqBox(int Box)
{
    TCustomer *customer = m_editor.GetCustomer();
    TBasisSet *set = customer ? customer->GetBasisSet() : nullptr;
    TObjectBaseSet *objects = set ? set->ObjectSet(freqObjects[Box]) : nullptr;
    // The text is saved before the refill and put back after it, then matched against the new
    // rows. An ID that matches none stays in the box as typed.
    const QString text = cbFreqID[size_t(Box)]->text();
    TStdFunctions::FillGridBox(*cbFreqID[size_t(Box)], objects ? objects->GetFreqProfileList() : nullptr);
    cbFreqID[size_t(Box)]->setText(text);
    cbFreqID[size_t(Box)]->UpdateItemIndexFromText();
}

// Carries the choice in one frequency box to its name field and to the model. It runs for user
// changes and after PickFreqProfile, not while a plan is loaded.
void TfrWorkPlan::freqChanged(int Box)
{
    components::TGridBox *box = cbFreqID[size_t(Box)];
    auto *profile = dynamic_cast<TFreqProfile *>(box->GetSelectedObject());
    // There are three outcomes: the profile's name when one is selected, nothing for an empty box,
    // and the not-found text for an ID without a profile.
    edFreqName[size_t(Box)]->setText(profile ? profile->GetText() : box->text().isEmpty() ? QString() : ResourceString(notFound));
    calc::TCalcModel &model = m_editor.Model();
    // The model has a separate setter for each object type. A null profile is passed on as well,
    // so the model also learns of an emptied or unknown ID.
    switch (freqObjects[Box]) {
    case TObjectType::otFloor: model.SetFloFreqID(profile); break;
    case TObjectType::otInventory: model.SetInvFreqID(profile); break;
    case TObjectType::otWall: model.SetWalFreqID(profile); break;
    case TObjectType::otCeiling: model.SetCeiFreqID(profile); break;
    case TObjectType::otSuppTime: model.SetSupFreqID(profile); break;
    case TObjectType::otWindow: model.SetWinFreqID(profile); break;
    case TObjectType::otOutdoor: model.SetOutFreqID(profile); break;
    default: break;
    }
}

// Lets the user choose a profile from the full list instead of typing its ID. If there is no
// object set to choose from, no dialog opens.
void TfrWorkPlan::PickFreqProfile(int Box)
{
    TCustomer *customer = m_editor.GetCustomer();
    TBasisSet *set = customer ? customer->GetBasisSet() : nullptr;
    TObjectBaseSet *objects = set ? set->ObjectSet(freqObjects[Box]) : nullptr;
    if (!objects)
        return;
    // Refilled first, so that the ID now in the box can be matched to a row and the picker can
    // start on that profile.
    fillFreqBox(Box);
    TFormFreqList picker(this);
    picker.SetSelectionMode();
    picker.SetProfileList(objects->GetFreqProfileList());
    picker.SelectProfile(dynamic_cast<TFreqProfile *>(cbFreqID[size_t(Box)]->GetSelectedObject()));
    if (RunModal(picker) != QDialog::Accepted)
        return;
    // A dialog accepted with nothing selected leaves the box as it was.
    if (TFreqProfile *chosen = picker.GetSelectedProfile()) {
        cbFreqID[size_t(Box)]->setText(chosen->GetUserID());
        cbFreqID[size_t(Box)]->UpdateItemIndexFromText();
        // Called directly, so that name field and model follow the picked profile.
        freqChanged(Box);
    }
}

// The form is loaded from the editor's ISO copy and written back to it only on acceptance.
// Cancelling leaves the copy as it was.
void TfrWorkPlan::ISOCodesClick()
{
    TISOCodesForm form(this);
    form.LoadFromISOInfo(m_editor.ISOCopy());
    if (RunModal(form) == QDialog::Accepted)
        form.SaveToISOInfo(m_editor.ISOCopy());
}

// Offers the editor's list of times for one day, plus a command that gives this day's time to the
// other days. Day counts from 0 for Monday.
void TfrWorkPlan::startTimeMenu(int Day, const QPoint &At)
{
    QMenu menu(this);
    QAction *all = menu.addAction(ResourceString("Set this time to all other days"));
    menu.addSeparator();
    for (const QString &t : m_editor.StartTimeMenu())
        menu.addAction(t);
    // exec returns the chosen action or null when the menu is closed without a choice.
    QAction *chosen = menu.exec(At);
    if (!chosen)
        return;
    // Compared by pointer and not by text, so translating the caption has no effect.
    if (chosen == all) {
        m_editor.SetTimeToAllDays(Day);
        return;
    }
    // The chosen entry's text is parsed back into a time, so StartTimeMenu has to deliver entries
    // such as "07:30", which gives 450 minutes here.
    const QTime t = QTime::fromString(chosen->text(), QStringLiteral("HH:mm"));
    m_editor.SetStartTime(Day, minutesOf(t));
}

// Copies the state of m_costs into the sheet and asks for a repaint. The sheet does not follow
// m_costs by itself, so code that changes an assignment calls this afterwards.
void TfrWorkPlan::paintGrid()
{
    for (int r = 0; r < TWorkPlanCostGroups::RowCount; ++r)
        for (int c = 0; c < TWorkPlanCostGroups::ColumnCount; ++c)
            if (TXLCell *cell = TWorkPlanCostGroups::Valid(c, r) ? m_sheet->FindCell(c + 1, r + 1) : nullptr) {
                cell->SetFormat(QString()); // drawn as a check box, not as a text
                cell->SetAsBoolean(m_costs.Checked(c, r));
                // The group number is used directly as an index into groupColors and so must lie
                // between 0 and 3, where 0 gives the normal window colour.
                cell->SetColor(groupColors[m_costs.Group(c, r)]);
            }
    XLGridWorkTypes->update();
    // The views that draw the cells are child widgets, so they are asked to repaint as well.
    // update only schedules the painting, and repeated calls during a drag are merged.
    for (QWidget *w : XLGridWorkTypes->findChildren<QWidget *>())
        w->update();
}

// Displays one cost group from m_costs, with the handlers held off meanwhile.
void TfrWorkPlan::showCostGroup(int N)
{
    // The former value is restored at the end instead of false. LoadWorkPlan calls this with the
    // flag already set and needs it to stay set.
    const bool showing = m_showing;
    m_showing = true;
    planning::TCostGroupControls{gbCostRelation[size_t(N)], edCostRelationName[size_t(N)], neCostValueType[size_t(N)],
                                 sbCostLockedType[size_t(N)], sbReloadCostRelationValue[size_t(N)]}
        .Show(m_costs.Groups[size_t(N)]);
    m_showing = showing;
}

// Turns a mouse press or move over the grid into an assignment in m_costs. Column and row are -1
// for a title or a place outside the data cells.
void TfrWorkPlan::gridMouse(QObject *View, QEvent *Event)
{
    auto *view = qobject_cast<TXLView *>(View);
    auto *mouse = static_cast<QMouseEvent *>(Event);
    TXLPoint cell;
    int col = -1, row = -1;
    if (view && view->CellAt(mouse->position().toPoint(), true, cell)) {
        // The title offset is removed here. Sheet column 3 becomes data column 2, the title column
        // 0 becomes -1, and anything past the last data column is set to -1 too.
        col = cell.X - 1 < TWorkPlanCostGroups::ColumnCount ? cell.X - 1 : -1;
        row = cell.Y - 1 < TWorkPlanCostGroups::RowCount ? cell.Y - 1 : -1;
    }
    if (Event->type() == QEvent::MouseButtonPress) {
        m_dragButton = int(mouse->button());
        // The left button assigns and another button removes. The position is passed on even when
        // it is -1, whereas a drag is checked with Valid beforehand.
        m_costs.Press(col, row, mouse->button() == Qt::LeftButton);
        paintGrid();
    } else if (Event->type() == QEvent::MouseMove) {
        // The caption follows the pointer with or without a pressed button, and the -1 values are
        // passed on for places outside the data.
        lbGridCaption->setText(TWorkPlanCostGroups::Caption(col, row));
        // During a move, Qt reports no single button that caused the event, so the held ones are
        // read from buttons(). Checking Valid skips titles and unused cells while dragging across
        // them.
        if (mouse->buttons() != Qt::NoButton && TWorkPlanCostGroups::Valid(col, row)) {
            m_costs.Drag(col, row, (mouse->buttons() & Qt::LeftButton) != 0);
            paintGrid();
        }
    }
}

// Handles focus, double clicks and keys for the widgets that installed this filter. Except for
// grid presses and moves, events are observed and then passed on.
bool TfrWorkPlan::eventFilter(QObject *Watched, QEvent *Event)
{
    const QEvent::Type type = Event->type();
    if (qobject_cast<TXLView *>(Watched) && (type == QEvent::MouseButtonPress || type == QEvent::MouseMove)) {
        gridMouse(Watched, Event);
        // Returning true keeps the view from acting on the press or move itself, for instance with
        // its own selection.
        return true;
    }
    // A double click on the name counts like leaving the field, so NameLeft can run without the
    // focus moving away.
    if (Watched == edtName) {
        if (type == QEvent::FocusIn)
            m_editor.NameEntered();
        else if (type == QEvent::FocusOut || type == QEvent::MouseButtonDblClick)
            m_editor.NameLeft();
    }
    // While the time is being changed, each change goes through SteppedStartTime. Rounding waits
    // until the field loses the focus, so it does not interfere with typing.
    for (int d = 0; d < 7; ++d)
        if (Watched == dtpStartTime[size_t(d)] && type == QEvent::FocusOut)
            m_editor.SetStartTime(d, TWorkPlanEditor::RoundedStartTime(minutesOf(dtpStartTime[size_t(d)]->time())));
    for (int b = 0; b < 7; ++b)
        if (Watched == cbFreqID[size_t(b)]) {
            // Getting the focus reloads the list, while a double click or F3 opens the picker.
            if (type == QEvent::FocusIn)
                fillFreqBox(b);
            else if (type == QEvent::MouseButtonDblClick ||
                     (type == QEvent::KeyPress && static_cast<QKeyEvent *>(Event)->key() == Qt::Key_F3))
                PickFreqProfile(b);
        }
    if (type == QEvent::FocusIn) {
        QStringList values;
        auto *combo = qobject_cast<QComboBox *>(Watched);
        // Clearing the box would lose the user's text, so it is put back after the new list. The
        // list is captured by reference because it is filled only after this lambda is created,
        // just before each call.
        const auto refresh = [combo, &values] {
            const QString text = combo->currentText();
            combo->clear();
            combo->addItems(values);
            combo->setCurrentText(text);
        };
        if (combo == cbRemark1 || combo == cbRemark2) {
            TStdFunctions::GetRemarkValues(values);
            refresh();
        } else if (combo == cbGroupingA || combo == cbGroupingB) {
            combo == cbGroupingA ? TStdFunctions::GetGroupingAValues(values) : TStdFunctions::GetGroupingBValues(values);
            // Grouping and parameter suggestions are sorted, whereas remark values keep the order
            // in which they are delivered.
            values.sort();
            refresh();
        } else if (combo && std::find(cbParameterText.begin(), cbParameterText.end(), combo) != cbParameterText.end()) {
            TStdFunctions::GetParamTextValues(values);
            values.sort();
            refresh();
        }
        // A salary box is filled when it gets the focus, but not while its list is open, since
        // that would exchange the rows the user is choosing from.
        for (int n = 0; n < 3; ++n)
            if (Watched == gbCostRelation[size_t(n)] && !gbCostRelation[size_t(n)]->DroppedDown()) {
                // Kept across the refill for the same reason as in fillFreqBox: the new rows must
                // not replace what is displayed.
                const QString text = gbCostRelation[size_t(n)]->text();
                TStdFunctions::FillGridBox(*gbCostRelation[size_t(n)], m_costs.SalaryList());
                gbCostRelation[size_t(n)]->setText(text);
            }
    }
    return TDialogMainBase::eventFilter(Watched, Event);
}

// Does the setup that depends on the edit mode. Qt sends a show event each time the dialog
// appears, so m_activated limits this work to the first one and later showings keep the user's
// changes.
void TfrWorkPlan::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    if (m_activated)
        return;
    m_activated = true;
    TBusyCursor busy;
    for (int c = 0; c < TWorkPlanCostGroups::ColumnCount; ++c)
        m_sheet->SetCellValue(c + 1, 0, ResourceString(objShort[c]));
    // A new plan starts with the whole grid checked. An existing plan keeps the assignments that
    // LoadWorkPlan brought in.
    const bool adding = m_editor.GetEditMode() == TFormMode::fmAdd;
    if (adding) {
        m_costs.CheckAll();
        paintGrid();
    }
    m_editor.Activate();
    // Plan type, period type and ID can be chosen only while adding. In the other modes the focus
    // goes to the name, because a disabled ID field cannot take it.
    cbPlanType->setEnabled(adding);
    cbPeriodType->setEnabled(adding);
    edtID->setEnabled(adding);
    (adding ? edtID : edtName)->setFocus();
}

// Copies the editor's state into the header, the times and the dates. It runs after each change
// the editor reports, so it must be harmless to call at any moment, including while the user is
// typing.
void TfrWorkPlan::showEditor()
{
    const bool showing = m_showing;
    m_showing = true;
    // Set only when different, because setText moves the cursor to the end. Typing in the middle
    // of the text would otherwise make it jump after each character.
    if (edtID->text() != m_editor.GetID())
        edtID->setText(m_editor.GetID());
    if (edtName->text() != m_editor.GetName())
        edtName->setText(m_editor.GetName());
    cbPlanType->setCurrentIndex(m_editor.GetPlanTypeIndex());
    cbPeriodType->setCurrentIndex(m_editor.GetPeriodIndex());
    // Colours the text red or returns it to the application's colour. Both roles are set because a
    // combo box may draw its text with either, depending on style and whether it is editable.
    const auto textColour = [](QWidget *W, bool Red) {
        QPalette pal = W->palette();
        pal.setColor(QPalette::Text, Red ? QColor(Qt::red) : QApplication::palette().color(QPalette::Text));
        pal.setColor(QPalette::ButtonText, Red ? QColor(Qt::red) : QApplication::palette().color(QPalette::ButtonText));
        W->setPalette(pal);
    };
    textColour(cbPeriodType, m_editor.PeriodShownRed());
    textColour(cbPlanType, m_editor.PlanTypeShownRed());
    for (int f = 0; f < 8; ++f) {
        // The average is always enabled, while a weekday depends on the editor, which knows the
        // days the period uses.
        const bool on = f == 0 || m_editor.WeekdayEnabled(f - 1);
        neTime[size_t(f)]->setEnabled(on);
        neTime[size_t(f)]->SetValue(m_editor.ShownNormTime(f));
        QPalette pal = pnTime[size_t(f)]->palette();
        // A disabled day is shown with the highlight colour of an inactive window, so its heading
        // stands back from the enabled ones.
        pal.setColor(QPalette::Window, QApplication::palette().color(on ? QPalette::Active : QPalette::Inactive, QPalette::Highlight));
        pal.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::HighlightedText));
        pnTime[size_t(f)]->setPalette(pal);
        if (f == 0)
            continue;
        const int d = f - 1;
        dtpStartTime[size_t(d)]->setEnabled(on);
        // Stored before setTime, as the base from which the next change of this field is stepped.
        m_startShown[size_t(d)] = m_editor.StartTime(d);
        dtpStartTime[size_t(d)]->setTime(timeOfMinutes(m_editor.StartTime(d)));
    }
    lbTimeType->setText(m_editor.UnitText());
    dtStartDate->setDate(dateOf(m_editor.StartDate));
    // Rounding absorbs the small error of the day fraction, and the remainder keeps the result a
    // valid time. For example, 0.99999 gives 1439.99, rounds to 1440 and becomes 00:00.
    dtStartTime->setTime(timeOfMinutes(int(std::lround(m_editor.StartTimeOfDay * 24 * 60)) % (24 * 60)));
    dtEndDate->setDate(dateOf(m_editor.EndDate));
    cbEndDateActive->setChecked(m_editor.EndDateActive);
    dtEndDate->setEnabled(m_editor.EndDateActive);
    btnOK->setEnabled(m_editor.OKEnabled());
    // Without a callback there is nothing to open. One assigned after construction enables the
    // button at the next showEditor.
    btnObjectDetails->setEnabled(bool(OnObjectDetails));
    stTime->SetValue(m_editor.OwnTime());
    // Restoring the former value keeps the guard on when this runs inside LoadWorkPlan.
    m_showing = showing;
}

// Fills editor, costs and all pages from a plan, and ignores null. The editor comes before the
// fields that are copied from it, and showEditor completes the header at the end.
void TfrWorkPlan::LoadWorkPlan(TWorkPlan *Plan)
{
    if (!Plan)
        return;
    // Stays set for the whole load, so the guarded handlers do not treat loaded values as edits.
    // Nested calls to showEditor and showCostGroup restore it to true instead of clearing it.
    m_showing = true;
    // The rows must be there before the IDs are set further down, or UpdateItemIndexFromText would
    // find no match.
    for (int b = 0; b < 7; ++b)
        fillFreqBox(b);
    m_editor.LoadWorkPlan(*Plan);
    m_costs.Load(*Plan);
    paintGrid();
    for (int n = 0; n < 3; ++n)
        showCostGroup(n);
    const std::pair<components::TGridBox *, QLineEdit *> people[] = {{cbAssistant, edtAssistant}, {cbLeader, edtLeader}};
    // Same order as people above, so index i joins a person with the right box and name field.
    TPersonnel *persons[] = {Plan->GetAssistant(), Plan->GetLeader()};
    for (int i = 0; i < 2; ++i) {
        auto [box, name] = people[i];
        box->SelectObject(persons[i]);
        // A person who is in neither list but has a user ID is still displayed: the initials go
        // into the box and the name into its field, without a selected row.
        if (!box->GetSelectedObject() && persons[i] && !persons[i]->GetUserID().isEmpty()) {
            box->setText(persons[i]->GetInits());
            name->setText(persons[i]->GetText());
        } else if (auto *obj = dynamic_cast<TBaseObject *>(box->GetSelectedObject())) {
            name->setText(obj->GetText());
        }
    }
    // Handled like the persons, except that the box shows the team's user ID instead of initials.
    TTeam *team = Plan->GetTeam();
    cbTeam->SelectObject(team);
    if (!cbTeam->GetSelectedObject() && team && !team->GetUserID().isEmpty()) {
        cbTeam->setText(team->GetUserID());
        edtTeam->setText(team->GetText());
    } else if (auto *obj = dynamic_cast<TBaseObject *>(cbTeam->GetSelectedObject())) {
        edtTeam->setText(obj->GetText());
    }
    cbGroupingA->setCurrentText(m_editor.GroupingA);
    cbGroupingB->setCurrentText(m_editor.GroupingB);
    cbDisplayedGroupState->setCurrentIndex(m_editor.DisplayedGroupIndex);
    cbNonGroupedRooms->setCurrentIndex(m_editor.BlankGroupFirst ? 1 : 0);
    TServiceInfo *service = Plan->GetServiceInfo();
    for (int b = 0; b < 7; ++b) {
        TFreqProfile *profile = service ? service->GetFreqProfile(freqObjects[b]) : nullptr;
        // The ID is read apart from the profile because a plan can refer to an ID that has no
        // profile. Then the box shows the ID and the name field the not-found text.
        const QString id = service ? service->FreqProfileID(freqObjects[b]) : QString();
        cbFreqID[size_t(b)]->setText(id);
        cbFreqID[size_t(b)]->UpdateItemIndexFromText();
        edFreqName[size_t(b)]->setText(profile ? profile->GetText() : id.isEmpty() ? QString() : ResourceString(notFound));
    }
    // Without m_showing, setting these fields would pass each text and value back to the editor as
    // a change.
    for (int n = 0; n < 20; ++n) {
        cbParameterText[size_t(n)]->setCurrentText(m_editor.ParameterTexts[size_t(n)]);
        fnParameter[size_t(n)]->SetValue(m_editor.ParameterValues[size_t(n)]);
    }
    for (int r = 0; r < 8; ++r)
        cbUsedTrimRound[size_t(r)]->setChecked(m_editor.TrimRounds[size_t(r)]);
    cbRemark1->setCurrentText(m_editor.Remark1);
    cbRemark2->setCurrentText(m_editor.Remark2);
    meComment->setPlainText(m_editor.Comment);
    showOtherParameters(*Plan);
    // Cleared before showEditor, which puts back the value it finds. In the other order the
    // handlers would stay blocked.
    m_showing = false;
    showEditor();
}

// Composes the read-only page from totals of the plan's work list, one line for each figure. It
// runs when a plan is loaded, so the text shows the state at that moment. The plan must have a
// work list.
void TfrWorkPlan::showOtherParameters(TWorkPlan &Plan)
{
    TWorkList &work = *Plan.GetWorkList();
    const TDMTimeFormats *formats = DMTimeFormats();
    // Without the format module, areas and lengths are written as plain numbers with no unit.
    const auto area = [formats](double M2) { return formats ? formats->FormatArea(M2) : QString::number(M2); };
    const auto length = [formats](double M) { return formats ? formats->FormatLength(M) : QString::number(M); };
    const QString totally = ResourceString("Assigned totally:"), withTime = ResourceString("Assigned with time:");
    // One line of the table: a caption with the total over all assigned rooms and the total over
    // those with time.
    struct TRow {
        const char *Caption;
        QString Totally, WithTime;
    };
    const TRow rows[] = {
        {KV_TR_NOOP("Assigned rooms total area:"), area(work.GetTotalArea()), area(work.GetTotalAreaWTime())},
        {KV_TR_NOOP("Assigned rooms total circumference:"), length(work.GetTotalCircumference()), length(work.GetTotalCircumferenceWTime())},
        {KV_TR_NOOP("Assigned rooms total volume:"), QString::number(work.GetTotalVolume()), QString::number(work.GetTotalVolumeWTime())},
        {KV_TR_NOOP("Assigned rooms total wallspace:"), area(work.GetTotalWallSpace()), area(work.GetTotalWallSpaceWTime())},
        {KV_TR_NOOP("Assigned rooms total height:"), length(work.GetTotalHeight()), length(work.GetTotalHeightWTime())},
        {KV_TR_NOOP("Connected levels:"), QString::number(work.GetTotalLevelAmount()), QString::number(work.GetTotalLevelAmountWTime())},
    };
    QStringList lines;
    // Tabs separate caption, total and total with time, so that the parts line up in the label.
    for (const TRow &r : rows)
        lines << ResourceString(r.Caption) + QLatin1Char('\t') + totally + QLatin1Char(' ') + r.Totally + QLatin1Char('\t') +
                     withTime + QLatin1Char(' ') + r.WithTime;
    // The captions are translated inside, so callers pass the raw text. The numbered markers let a
    // translation put amount and shifts in another order.
    const auto counts = [](const char *Caption, double Amount, double Shifts, double Plus) {
        return ResourceString(Caption) + ResourceString("\tAmount: %1\tShifts: %2\tShifts+: %3").arg(Amount).arg(Shifts).arg(Plus);
    };
    lines << counts(KV_TR_NOOP("Assigned buildings:"), work.GetTotalBuildings(), work.GetTotalBuildingShifts(), work.GetTotalBuildingShiftsPlus());
    lines << counts(KV_TR_NOOP("Assigned building floors:"), work.GetTotalBuildingFloors(), work.GetTotalBuildingFloorShifts(),
                    work.GetTotalBuildingFloorShiftsPlus());
    if (auto *label = findChild<QLabel *>(QStringLiteral("lbOtherParameters")))
        label->setText(lines.join(QLatin1Char('\n')));
}

// Writes the dialog's data into the plan and tells whether that was done. The editor goes first,
// and if it refuses, persons, costs and profiles are not written either.
bool TfrWorkPlan::SaveWorkPlan(TWorkPlan *Plan)
{
    if (!Plan || !m_editor.SaveWorkPlan(*Plan))
        return false;
    // Persons and team are not kept in the editor, so the selected rows are the source. The casts
    // check that a row really holds the expected type.
    Plan->SetAssistant(dynamic_cast<TPersonnel *>(cbAssistant->GetSelectedObject()));
    Plan->SetLeader(dynamic_cast<TPersonnel *>(cbLeader->GetSelectedObject()));
    Plan->SetTeam(dynamic_cast<TTeam *>(cbTeam->GetSelectedObject()));
    m_costs.Save(*Plan);
    for (int b = 0; b < 7; ++b) {
        // Gives the selected profile, or a newly created object in Created when the box holds an
        // ID without a match. The class is chosen by object type, so the new object fits its slot.
        TStdFunctions::TGridBoxObject chosen =
            TStdFunctions::GetOrCreateGridBoxObject(*cbFreqID[size_t(b)], FreqProfileClassOf(freqObjects[b]));
        // The record is asked again after each write: its first write replaces a shared empty one.
        Plan->GetServiceInfo()->SetFreqProfile(freqObjects[b], static_cast<TFreqProfile *>(chosen.Object));
        // A typed ID that matches no profile stays a reference by that ID, whose placeholder the
        // record then owns.
        if (chosen.Created)
            Plan->GetServiceInfo()->LoadFreqProfile(freqObjects[b], TRefValue(std::move(chosen.Created)));
    }
    return true;
}

} // namespace kv
