/*
 * Edits one department on three pages: its parameters, the cost groups per type of work, and
 * details of its sums. Input goes from the widgets into m_editor, and the show functions copy the
 * editor's values back, with m_showing set where a widget would otherwise report the program's own
 * change as input. Mouse events on the work type grid are caught by eventFilter and passed as cell
 * numbers to GridPress and GridDrag. The details frame is destroyed and created anew by
 * RebuildDetails. OK only closes the dialog; the values reach a department through SaveDepartment.
 */
#include "app/planning/FrmDepartment.h"
#include "app/planning/CostGroupControls.h"

#include "app/components/grid/XLCells.h"
#include "app/components/grid/XLGrid.h"
#include "app/components/grid/XLGrids.h"
#include "app/components/grid/XLPaint.h"
#include "app/components/grid/XLView.h"
#include "app/components/values/GridBox.h"
#include "app/components/values/NumEdit.h"
#include "app/components/values/ZVRComboBox.h"
#include "app/masterdata/FraBasisModelSum.h"
#include "app/shell/ObjectWorkGrid.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/planning/SheetCosts.h"
#include "domain/planning/TimeCosts.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv {

using planning::TDepartmentEditor;

namespace {

// Red goes into the lowest byte and blue into the third, so rgb(255, 168, 125) is 0x7DA8FF, the
// reverse of the order in Qt's QRgb. The parts must lie in 0 to 255, as a larger one would run
// into its neighbour.
constexpr std::int32_t rgb(int R, int G, int B) { return R | (G << 8) | (B << 16); }
// Index 0 is the colour of a cell without a group, 1 to 6 are those of the cost groups. The group
// buttons and the grid cells both take their colour from here, which lets the buttons serve as the
// grid's legend.
constexpr std::array<std::int32_t, 7> GroupColours = {clWindow,           rgb(192, 220, 192), rgb(133, 163, 231),
                                                     rgb(211, 151, 234), rgb(255, 168, 125), rgb(223, 223, 0),
                                                     rgb(128, 64, 64)};

QToolButton *button(QWidget *Parent, const QString &Name, const QString &Caption, bool Checkable = true)
{
    auto *b = new QToolButton(Parent);
    b->setObjectName(Name);
    b->setText(Caption);
    b->setCheckable(Checkable);
    return b;
}

// A QButtonGroup is exclusive by default, so checking one button releases the others. It starts
// with none checked, which is why each caller checks one afterwards. The owner deletes the group.
QButtonGroup *exclusive(QObject *Owner, std::initializer_list<QToolButton *> Buttons)
{
    auto *group = new QButtonGroup(Owner);
    for (QToolButton *b : Buttons)
        group->addButton(b);
    return group;
}

} // namespace

TFormDepartment::TFormDepartment(QWidget *Owner) : QDialog(Owner), m_sheet(std::make_unique<TXLSheet>())
{
    setObjectName(QStringLiteral("FormDepartment"));
    setWindowTitle(ResourceString("Department"));
    // Stored as a function, so the editor gets the salary list of the moment it asks and not the
    // one from the dialog's construction.
    m_editor.SalaryList = [] { return static_cast<TBaseList *>(TProblemDomain().GetSalaryList()); };
    auto *main = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->addTab(buildParameters(), ResourceString("Parameters"));
    PageControl->addTab(buildCosts(), ResourceString("Costs"));
    // Kept as a pointer, so that the page can be found without relying on its tab number.
    m_detailsPage = buildDetails();
    PageControl->addTab(m_detailsPage, ResourceString("Details"));
    main->addWidget(PageControl, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btOK = new QPushButton(ResourceString("OK"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    btOK->setToolTip(ResourceString("Save supplementary time informations."));
    btOK->setDefault(true);
    btCancel = new QPushButton(ResourceString("Cancelx"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    btCancel->setToolTip(ResourceString("Don't save supplementary time informations."));
    buttons->addWidget(btOK);
    buttons->addWidget(btCancel);
    main->addLayout(buttons);
    connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Connected only after the pages are in place: adding the first tab already changes the
    // current page, and RebuildDetails uses widgets that buildDetails creates.
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { RebuildDetails(); });
    showGrid();
    updateOk();
}

// The members, and with them the sheet, are destroyed before QWidget deletes its children.
// Deleting the grid here ends it while its sheet still exists.
TFormDepartment::~TFormDepartment() { delete XLGridWorkTypes; }

QWidget *TFormDepartment::buildParameters()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("tsParameters"));
    auto *layout = new QGridLayout(page);
    edID = new QLineEdit(page);
    edID->setObjectName(QStringLiteral("edID"));
    edID->setMaxLength(12);
    edName = new QLineEdit(page);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setMaxLength(50);
    meComment = new QPlainTextEdit(page);
    meComment->setObjectName(QStringLiteral("meComment"));
    edShortNote = new QLineEdit(page);
    edShortNote->setObjectName(QStringLiteral("edShortNote"));
    edShortNote->setMaxLength(80);
    layout->addWidget(new QLabel(ResourceString("ID"), page), 0, 0);
    layout->addWidget(edID, 0, 1);
    layout->addWidget(new QLabel(ResourceString("Name"), page), 1, 0);
    layout->addWidget(edName, 1, 1);
    layout->addWidget(new QLabel(ResourceString("Comment"), page), 2, 0);
    layout->addWidget(meComment, 2, 1);
    layout->addWidget(new QLabel(ResourceString("Short note"), page), 3, 0);
    layout->addWidget(edShortNote, 3, 1);
    layout->addWidget(new QLabel(ResourceString("Work technical supplementary percentage"), page), 4, 0, 1, 2);
    // Names, captions, neSupplement and the editor's Supplements share this order; moving an entry
    // in one of them alone would attach a percentage to the wrong kind of work.
    static const char *const names[7] = {"neFlo", "neInv", "neWal", "neCei", "neWin", "neSup", "neOut"};
    static const char *const captions[7] = {"Floor_x", KV_TR_NOOP("Inventory"), KV_TR_NOOP("Wall"), KV_TR_NOOP("Ceiling"), KV_TR_NOOP("Window"), KV_TR_NOOP("Suppl. time"), KV_TR_NOOP("Outdoor")};
    auto *supplements = new QGridLayout;
    for (int i = 0; i < 7; ++i) {
        auto *edit = new QDoubleSpinBox(page);
        edit->setObjectName(QString::fromLatin1(names[i]));
        edit->setRange(-1000, 1000);
        edit->setDecimals(2);
        edit->setSuffix(QStringLiteral(" %"));
        supplements->addWidget(new QLabel(ResourceString(captions[i]), page), i, 0);
        supplements->addWidget(edit, i, 1);
        neSupplement[std::size_t(i)] = edit;
        // valueChanged also comes from setValue. The guard keeps the box's rounding out of the
        // editor: a stored 12.346 is shown as 12.35 and stays 12.346 until the user changes it.
        connect(edit, &QDoubleSpinBox::valueChanged, this, [this, i](double V) {
            if (!m_showing)
                m_editor.Supplements[std::size_t(i)] = V;
        });
    }
    layout->addLayout(supplements, 5, 0, 1, 2);
    layout->setRowStretch(6, 1);
    // textEdited reports typing but not setText, so writing the editor's version of the ID back
    // does not call this handler again.
    connect(edID, &QLineEdit::textEdited, this, [this](const QString &Text) {
        m_editor.SetID(Text);
        // setText moves the cursor to the end. Without restoring it, a letter typed in the middle
        // of an ID would throw the cursor behind the last one.
        const int cursor = edID->cursorPosition();
        edID->setText(m_editor.ID());
        edID->setCursorPosition(cursor);
        updateOk();
    });
    connect(edName, &QLineEdit::textEdited, this, [this](const QString &Text) {
        m_editor.SetName(Text);
        updateOk();
    });
    // textChanged, unlike textEdited, also fires for setPlainText, hence the guard.
    connect(meComment, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showing)
            m_editor.Comment = meComment->toPlainText();
    });
    connect(edShortNote, &QLineEdit::textEdited, this, [this](const QString &Text) { m_editor.SetShortNote(Text); });
    return page;
}

QWidget *TFormDepartment::buildCosts()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("tsCosts"));
    auto *layout = new QHBoxLayout(page);
    auto *left = new QVBoxLayout;
    auto *groups = new QHBoxLayout;
    for (int g = 0; g < 6; ++g) {
        QToolButton *b = button(page, QStringLiteral("sbX%1").arg(g + 1), QString::number(g + 1));
        b->setToolTip(ResourceString("Assigning \"Cost Group %1\" to specific types of work (object-/worktype).\r\n"
                                     "Left-click to assign and right-click to remove assingment.")
                          .arg(g + 1));
        // The button for group g + 1 takes the colour at that index, because index 0 stands for no
        // group.
        QPalette pal = b->palette();
        pal.setColor(QPalette::Button, ToQColor(GroupColours[std::size_t(g + 1)], pal));
        b->setPalette(pal);
        b->setAutoFillBackground(true);
        // Choosing a group changes no cell by itself; it sets the group that later presses in the
        // grid work with.
        connect(b, &QToolButton::clicked, this, [this, g] { m_editor.PaintGroup = g + 1; });
        sbX[std::size_t(g)] = b;
        groups->addWidget(b);
    }
    exclusive(this, {sbX[0], sbX[1], sbX[2], sbX[3], sbX[4], sbX[5]});
    // setChecked does not raise clicked, so this presses the button without touching the editor's
    // PaintGroup.
    sbX[0]->setChecked(true);
    groups->addStretch(1);
    left->addLayout(groups);
    auto *periods = new QHBoxLayout;
    static const char *const periodNames[6] = {"spCostPeriod1",   "spCostPeriod2",   "spCostPeriod3",
                                               "spCostPeriodic1", "spCostPeriodic2", "spCostSpringCleaning"};
    static const char *const periodCaptions[6] = {KV_TR_NOOP("Period 1"),   KV_TR_NOOP("Period 2"),   KV_TR_NOOP("Period 3"),
                                                  KV_TR_NOOP("Periodic 1"), KV_TR_NOOP("Periodic 2"), KV_TR_NOOP("Spring Cleaning")};
    for (int p = 0; p < 6; ++p) {
        QToolButton *b = button(page, QString::fromLatin1(periodNames[p]), ResourceString(periodCaptions[p]));
        // Periods count from 1 in PeriodClick and in the editor, while the buttons' array starts
        // at 0.
        connect(b, &QToolButton::clicked, this, [this, p] { PeriodClick(p + 1); });
        spCostPeriod[std::size_t(p)] = b;
        periods->addWidget(b);
    }
    exclusive(this, {spCostPeriod[0], spCostPeriod[1], spCostPeriod[2], spCostPeriod[3], spCostPeriod[4], spCostPeriod[5]});
    spCostPeriod[0]->setChecked(true);
    left->addLayout(periods);

    // The titles are the grid's own title row and column (index -1), the cells the pairs.
    m_sheet->SetColCount(TObjectWorkGrid::ColumnCount);
    m_sheet->SetRowCount(TObjectWorkGrid::RowCount);
    m_sheet->SetTitleCols(1);
    m_sheet->SetTitleRows(1);
    m_sheet->SetColDefWidth(50);
    m_sheet->SetRowDefHeight(15);
    m_sheet->SetLineSize(-1, TXLAxis::sCols, 118);
    m_sheet->SetLineSize(-1, TXLAxis::sRows, 16);
    m_sheet->SetReadOnly(true);
    static const char *const columns[7] = {KV_TR_NOOP("Floor"), KV_TR_NOOP("Inv."), KV_TR_NOOP("Wall"), KV_TR_NOOP("Ceiling"), KV_TR_NOOP("Win."), KV_TR_NOOP("Outdoor"), KV_TR_NOOP("Supp.")};
    for (int c = 0; c < 7; ++c)
        m_sheet->SetCellValue(c, -1, ResourceString(columns[c]));
    static const char *const rows[11] = {KV_TR_NOOP("Cleaning"),   KV_TR_NOOP("Technical"),          KV_TR_NOOP("Service"),           KV_TR_NOOP("Window cleaning"),
                                         KV_TR_NOOP("Outdoor work"), KV_TR_NOOP("Machine"),          KV_TR_NOOP("Inspection"),        KV_TR_NOOP("Quality inspection"),
                                         KV_TR_NOOP("Other work, type 1"), KV_TR_NOOP("Other work, type 2"), KV_TR_NOOP("Other work, type 3")};
    // Boolean cells are put only on the pairs that TObjectWorkGrid calls valid. showGrid and
    // CellColour look cells up with FindCell and skip or replace what is not there.
    for (int r = 0; r < 11; ++r) {
        m_sheet->SetCellValue(-1, r, ResourceString(rows[r]));
        for (int c = 0; c < TObjectWorkGrid::ColumnCount; ++c)
            if (TObjectWorkGrid::Valid(c, r))
                m_sheet->PutCell(c, r, &TXLCBoolean::Class());
    }
    XLGridWorkTypes = new TXLGrid(page);
    XLGridWorkTypes->setObjectName(QStringLiteral("XLGridWorkTypes"));
    XLGridWorkTypes->SetOptions({TXLOption::oTitleCols, TXLOption::oTitleRows, TXLOption::oVertLines, TXLOption::oReadOnly});
    XLGridWorkTypes->SetSheet(m_sheet.get());
    // Title column, seven columns and a margin give 118 + 350 + 60 = 528; title row, eleven rows
    // and a margin give 16 + 165 + 40 = 221. The line sizes are those set on the sheet above and
    // have to change together with them.
    XLGridWorkTypes->setMinimumSize(118 + 7 * 50 + 60, 16 + 11 * 15 + 40);
    // The filter goes on the views, since they and not the grid around them receive the mouse
    // events. Only views that exist at this point are reached.
    for (TXLView *view : XLGridWorkTypes->findChildren<TXLView *>())
        view->installEventFilter(this);
    left->addWidget(XLGridWorkTypes, 1);
    layout->addLayout(left, 1);

    auto *costs = new QGridLayout;
    for (int n = 0; n < 6; ++n) {
        const std::size_t i = std::size_t(n);
        const int row = n * 2;
        // Adds the controls of one group to the layout and returns them. They are kept in separate
        // arrays, from which showCostGroup puts the set together again.
        const planning::TCostGroupControls controls = planning::TCostGroupControls::Add(
            page, *costs, n + 1, row, ResourceString("Cost per hour for current departments \"Cost Group %1\"").arg(n + 1));
        gbCostRelation[i] = controls.Relation;
        edCostRelationName[i] = controls.Name;
        neCostValueType[i] = controls.Cost;
        sbCostLockedType[i] = controls.Locked;
        sbReloadCostRelationValue[i] = controls.Reload;
        // The callbacks carry the group's number, counted from 0. After a changed cost the editor
        // is told first and the group shown afterwards, so the widgets end up with what the editor
        // made of it.
        controls.Wire(
            this, m_editor.Groups[i], m_showing, [this, n](bool Reload) { m_editor.SalaryLink(n, Reload); },
            [this, n] { showCostGroup(n); },
            [this, n] {
                m_editor.CostChanged(n);
                showCostGroup(n);
            });
    }
    // Each group begins at row 2 * n, so the sixth one begins at row 10, and the stretch in row 12
    // takes the free height below them.
    costs->setRowStretch(12, 1);
    layout->addLayout(costs);
    return page;
}

QWidget *TFormDepartment::buildDetails()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("tsDetails"));
    auto *layout = new QVBoxLayout(page);
    auto *bar = new QHBoxLayout;
    sbTimeDetails = button(page, QStringLiteral("sbTimeDetails"), ResourceString("Time details"));
    sbCostDetails = button(page, QStringLiteral("sbCostDetails"), ResourceString("Cost details"));
    sbAreaDetails = button(page, QStringLiteral("sbAreaDetails"), ResourceString("Area details"));
    // Two independent sets: one chooses the kind of details, the other own or total sums. A click
    // in either builds the frame anew.
    exclusive(this, {sbTimeDetails, sbCostDetails, sbAreaDetails});
    sbTimeDetails->setChecked(true);
    sbOwnSums = button(page, QStringLiteral("sbOwnSums"), ResourceString("Own"));
    sbTotalSums = button(page, QStringLiteral("sbTotalSums"), ResourceString("Totals"));
    exclusive(this, {sbOwnSums, sbTotalSums});
    sbOwnSums->setChecked(true);
    for (QToolButton *b : {sbTimeDetails, sbCostDetails, sbAreaDetails, sbOwnSums, sbTotalSums}) {
        bar->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this] { RebuildDetails(); });
    }
    bar->addWidget(new QLabel(ResourceString("Plantype:"), page));
    for (int p = 0; p < 5; ++p) {
        sbPlantype[std::size_t(p)] = button(page, QStringLiteral("sbPlantype%1").arg(p), QString::number(p));
        bar->addWidget(sbPlantype[std::size_t(p)]);
        // The plan type is changed in the living frame, which then only has to refresh. Without a
        // frame the checked button is enough, as RebuildDetails reads it.
        connect(sbPlantype[std::size_t(p)], &QToolButton::clicked, this, [this, p] {
            if (m_details) {
                m_details->SetPlanType(EnumValue<TPlanType>(p + int(TPlanType::ptPlanType0)));
                m_details->RefreshView();
            }
        });
    }
    exclusive(this, {sbPlantype[0], sbPlantype[1], sbPlantype[2], sbPlantype[3], sbPlantype[4]});
    sbPlantype[0]->setChecked(true);
    cbWorkType = new components::TZVRComboBox(page);
    cbWorkType->setObjectName(QStringLiteral("cbWorkType"));
    cbWorkType->setToolTip(ResourceString("Work type"));
    bar->addWidget(cbWorkType);
    // The index is -1 while the box is empty. The 0 given to WorkTypeFromBoxIndex must be the one
    // FillWorkTypeNames got in SetCustomer, so that index and name list belong together.
    connect(cbWorkType, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (m_details && Index >= 0)
            m_details->SetWorkType(TWorkType(TSFObjFuncs::WorkTypeFromBoxIndex(0, Index)));
    });
    sbServOrPgms = button(page, QStringLiteral("sbServOrPgms"), QStringLiteral("..."), false);
    sbServOrPgms->hide();
    // The cast is null for the time and cost frames. The view reached is remembered here, because
    // the frame is lost at the next rebuild and its successor must start with the same view.
    connect(sbServOrPgms, &QToolButton::clicked, this, [this] {
        if (auto *area = qobject_cast<TFrAreaDetailsBasisModel *>(m_details)) {
            area->NextAreaView();
            m_areaView = area->GetAreaView();
        }
    });
    bar->addWidget(sbServOrPgms);
    bar->addStretch(1);
    layout->addLayout(bar);
    pnDetails = new QWidget(page);
    pnDetails->setObjectName(QStringLiteral("pnDetails"));
    new QVBoxLayout(pnDetails);
    pnDetails->layout()->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnDetails, 1);
    return page;
}

void TFormDepartment::SetEditMode(TFormMode Mode)
{
    m_editor.Mode = Mode;
    // The details show sums of a department that already exists, so their tab appears only when
    // one is being updated.
    PageControl->setTabVisible(PageControl->indexOf(m_detailsPage), Mode == TFormMode::fmUpdate);
    updateOk();
}

// Also accepts null, which leaves no plan type enabled. With three plan types in use, buttons 0, 1
// and 2 can be pressed and 3 and 4 cannot.
void TFormDepartment::SetCustomer(TCustomer *Customer)
{
    m_editor.SetCustomer(Customer);
    const int used = Customer ? Customer->GetPlanTypeAmountUsed() : 0;
    for (int p = 0; p < 5; ++p)
        sbPlantype[std::size_t(p)]->setEnabled(used > p);
    if (Customer) {
        // The enum value is turned into a button index by taking off ptPlanType0; a value outside
        // the five leaves the pressed button as it is. setChecked raises no clicked, so an
        // existing frame keeps its plan type until the next rebuild.
        const int active = int(Customer->GetActivePlanType()) - int(TPlanType::ptPlanType0);
        if (active >= 0 && active < 5)
            sbPlantype[std::size_t(active)]->setChecked(true);
    }
    QStringList types;
    TSFObjFuncs::FillWorkTypeNames(types, 0);
    // Clearing and refilling the box changes its index, and without the blocker each change would
    // set a work type on the current details frame.
    QSignalBlocker block(cbWorkType);
    cbWorkType->clear();
    cbWorkType->addItems(types);
    cbWorkType->setCurrentIndex(0);
    // The salaries for the six relation boxes.
    for (components::TGridBox *box : gbCostRelation)
        TStdFunctions::FillGridBox(*box, m_editor.SalaryList());
    updateOk();
}

void TFormDepartment::ClearFields()
{
    m_editor.ClearFields();
    showFields();
    updateOk();
}

// Fills the editor first, then brings it to the pressed period, and only then shows fields, groups
// and grid, as the grid shows the groups of the editor's current period. Null changes nothing. The
// details are not rebuilt here but when the dialog is shown or one of their buttons or the tab
// changes.
void TFormDepartment::LoadDepartment(TDepartment *Department)
{
    if (!Department)
        return;
    m_editor.Load(*Department);
    // The shown period is the pressed button's.
    for (int p = 0; p < 6; ++p)
        if (spCostPeriod[std::size_t(p)]->isChecked() && p + 1 != m_editor.ShownPeriod())
            m_editor.ShowPeriod(p + 1);
    showFields();
    for (int n = 0; n < 6; ++n)
        showCostGroup(n);
    showGrid();
    updateOk();
}

// Writes whatever the editor holds and does not ask whether OK is enabled; null is ignored.
void TFormDepartment::SaveDepartment(TDepartment *Department)
{
    if (Department)
        m_editor.Save(*Department);
}

// Sets the flag for the whole copy, so the boxes do not write back. It is cleared at the end
// rather than restored, so this must not be called from code that still needs it set.
void TFormDepartment::showFields()
{
    m_showing = true;
    edID->setText(m_editor.ID());
    edName->setText(m_editor.Name());
    meComment->setPlainText(m_editor.Comment);
    edShortNote->setText(m_editor.ShortNote());
    for (std::size_t i = 0; i < neSupplement.size(); ++i)
        neSupplement[i]->setValue(m_editor.Supplements[i]);
    m_showing = false;
}

// Restores the flag's earlier value, so a call from within another guarded update does not end
// that guard too early. The controls are listed by position: relation, name, cost, lock, reload.
void TFormDepartment::showCostGroup(int N)
{
    const std::size_t i = std::size_t(N);
    const bool showing = m_showing;
    m_showing = true;
    planning::TCostGroupControls{gbCostRelation[i], edCostRelationName[i], neCostValueType[i], sbCostLockedType[i],
                                 sbReloadCostRelationValue[i]}
        .Show(m_editor.Groups[i]);
    m_showing = showing;
}

// Numbers outside 0 to 6 get the colour of a cell without a group instead of reading past the
// table.
std::int32_t TFormDepartment::GroupColour(int Group)
{
    return Group >= 0 && Group <= 6 ? GroupColours[std::size_t(Group)] : GroupColours[0];
}

// Gives the colour the cell got in the last showGrid, and the colour of no group for pairs that
// have no cell.
std::int32_t TFormDepartment::CellColour(int Column, int Row) const
{
    const TXLCell *cell = TObjectWorkGrid::Valid(Column, Row) ? m_sheet->FindCell(Column, Row) : nullptr;
    return cell ? cell->Color() : GroupColours[0];
}

void TFormDepartment::showGrid()
{
    TObjectWorkGrid::ForAll([this](int C, int R) {
        if (TXLCell *cell = m_sheet->FindCell(C, R)) {
            const int group = m_editor.CellGroup(C, R);
            cell->SetFormat(QString());
            // The tick says that the cell has a group at all, the colour says which: group 3 gives
            // a ticked cell in rgb(211, 151, 234).
            cell->SetAsBoolean(group != 0);
            cell->SetColor(GroupColour(group));
        }
    });
    // The grid marks its selection by inverting it, which would hide a cell's group colour.
    if (TXLView *cells = XLGridWorkTypes->View(TXLSector::sClient))
        cells->ClearSelection();
    XLGridWorkTypes->update();
    // The cells are painted by views inside the grid, so these are asked to repaint as well.
    for (QWidget *w : XLGridWorkTypes->findChildren<QWidget *>())
        w->update();
}

// Either number may be -1 for a press on a title. The whole grid is then shown from the editor, so
// it does not matter how many cells the press changed.
void TFormDepartment::GridPress(int Column, int Row, bool LeftButton)
{
    m_editor.Press(Column, Row, LeftButton);
    showGrid();
}

void TFormDepartment::GridDrag(int Column, int Row, bool LeftButton)
{
    m_editor.Drag(Column, Row, LeftButton);
    showGrid();
}

// Period must be 1 to 6, as it indexes the buttons. After a real click the button is already
// checked; setting it here keeps button and grid together when the method is called directly.
void TFormDepartment::PeriodClick(int Period)
{
    spCostPeriod[std::size_t(Period - 1)]->setChecked(true);
    m_editor.ShowPeriod(Period);
    showGrid();
}

void TFormDepartment::updateOk() { btOK->setEnabled(m_editor.OkEnabled()); }

// Deletes the old frame and builds a new one only if the details page is in front and the editor
// has a department. m_details is null in between and after an early return, which is why the
// button handlers test it. Deleting the frame also takes it out of the layout.
void TFormDepartment::RebuildDetails()
{
    delete m_details;
    m_details = nullptr;
    sbServOrPgms->hide();
    TDepartment *department = m_editor.Department();
    if (PageControl->currentWidget() != m_detailsPage || !department)
        return;
    TFrBasisModelSum *frame = nullptr;
    if (sbCostDetails->isChecked())
        frame = new TFrCostDetailsBasisModel(pnDetails);
    else if (sbAreaDetails->isChecked())
        frame = new TFrAreaDetailsBasisModel(pnDetails);
    else
        frame = new TFrTimeDetailsBasisModel(pnDetails);
    // Without a customer or a period profile the three period headings stay empty.
    const TPeriodProfile *profile = m_editor.Customer() ? m_editor.Customer()->GetPeriodProfile() : nullptr;
    frame->pnPeriod1->setText(profile ? profile->GetName(TPeriodType::ptPeriod1) : QString());
    frame->pnPeriod2->setText(profile ? profile->GetName(TPeriodType::ptPeriod2) : QString());
    frame->pnPeriod3->setText(profile ? profile->GetName(TPeriodType::ptPeriod3) : QString());
    // The frame gets a pointer to a list obtained from the department, so it must not be used
    // after that department is gone.
    frame->SumList = sbOwnSums->isChecked() ? static_cast<TTimeCostList *>(department->GetSumList())
                                            : static_cast<TTimeCostList *>(department->GetSumTotalList());
    int planType = 0;
    for (int p = 0; p < 5; ++p)
        if (sbPlantype[std::size_t(p)]->isChecked())
            planType = p;
    frame->SetPlanType(EnumValue<TPlanType>(planType + int(TPlanType::ptPlanType0)));
    // An empty combo box has index -1, which max turns into the first entry.
    frame->SetWorkType(TWorkType(TSFObjFuncs::WorkTypeFromBoxIndex(0, std::max(0, cbWorkType->currentIndex()))));
    if (auto *area = qobject_cast<TFrAreaDetailsBasisModel *>(frame)) {
        // Brings back the view last chosen with the sbServOrPgms button, which makes sense only
        // for this frame and is hidden for the others.
        area->SetAreaView(m_areaView);
        sbServOrPgms->show();
    }
    pnDetails->layout()->addWidget(frame);
    m_details = frame;
}

void TFormDepartment::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    // Reset at each showing; otherwise a page key from an earlier use would still be found there
    // after a plain OK.
    m_editor.Navigation = TDepartmentEditor::TNavigation::nvNone;
    RebuildDetails();
    // The ID of an existing department cannot be edited. A disabled field cannot take the focus,
    // so in that mode the name gets it instead.
    edID->setEnabled(m_editor.Mode != TFormMode::fmUpdate);
    (m_editor.Mode == TFormMode::fmUpdate ? edName : edID)->setFocus();
}

// Page Up and Page Down close the dialog like OK and leave in Navigation whether the previous or
// the next department is wanted. With OK disabled they do nothing of the kind, so incomplete input
// is not accepted this way.
void TFormDepartment::keyReleaseEvent(QKeyEvent *Event)
{
    QWidget *focus = QApplication::focusWidget();
    // Combo boxes and the comment field use the page keys themselves. In a grid box the focus lies
    // on an inner widget, so its parent is tested.
    const bool boxFocus = qobject_cast<QComboBox *>(focus) || qobject_cast<QPlainTextEdit *>(focus) ||
        (focus && dynamic_cast<components::TCustomGridBox *>(focus->parentWidget()));
    if (!boxFocus && (Event->key() == Qt::Key_PageUp || Event->key() == Qt::Key_PageDown) && btOK->isEnabled()) {
        // Set before accept, because the caller can read it as soon as the dialog has closed.
        m_editor.Navigation = Event->key() == Qt::Key_PageUp ? TDepartmentEditor::TNavigation::nvPrevious
                                                             : TDepartmentEditor::TNavigation::nvNext;
        accept();
        return;
    }
    QDialog::keyReleaseEvent(Event);
}

bool TFormDepartment::eventFilter(QObject *Watched, QEvent *Event)
{
    const QEvent::Type type = Event->type();
    if (auto *view = qobject_cast<TXLView *>(Watched); view && (type == QEvent::MouseButtonPress || type == QEvent::MouseMove)) {
        auto *mouse = static_cast<QMouseEvent *>(Event);
        // A title press names its column or row and -1 for the other axis; the corner names none.
        TXLPoint cell;
        // The corner counts as a hit without asking for a cell, since both of its numbers become
        // -1 anyway. Elsewhere a press beside the cells is swallowed, while a move there goes on
        // to the view.
        const bool hit = view->Sector() == TXLSector::sTitle || view->CellAt(mouse->position().toPoint(), false, cell);
        if (!hit)
            return type == QEvent::MouseButtonPress;
        // A press on the title of column 2 gives (2, -1), one on the title of row 4 gives (-1, 4),
        // and one on a cell gives both numbers.
        const int col = view->Sector() == TXLSector::sClient || view->Sector() == TXLSector::sCols ? cell.X : -1;
        const int row = view->Sector() == TXLSector::sClient || view->Sector() == TXLSector::sRows ? cell.Y : -1;
        // A press names its button in button(); for a move that is empty and the held ones are in
        // buttons(). Moves count only with a button held and over a valid pair, so dragging across
        // titles changes nothing.
        if (type == QEvent::MouseButtonPress)
            GridPress(col, row, mouse->button() == Qt::LeftButton);
        else if (mouse->buttons() != Qt::NoButton && TObjectWorkGrid::Valid(col, row))
            GridDrag(col, row, (mouse->buttons() & Qt::LeftButton) != 0);
        // Consuming the press keeps the view from starting its own selection, whose inverted
        // colours would hide the group colours. Moves are passed on.
        return type == QEvent::MouseButtonPress;
    }
    return QDialog::eventFilter(Watched, Event);
}

} // namespace kv
