/*
 * Connects a drawing, its legend list and the combo box or menu that choose a pattern kind. One
 * operation object for the current kind does the pattern work; GetOperation creates it on demand,
 * replaces it when GridType has changed, and refreshes its settings on each call. A reload runs
 * the host's OnRepaint handler inside a paint bracket, and the GetGridLevels calls made during
 * that repaint fill the legend rows. Clicks on a level go through ApplyToLevel, which assigns or
 * removes a pattern and keeps the legend in step. Options of a dropped operation are kept in Saved
 * and put into the next one of its class.
 */
#include "app/cad/patterns/GridManagers.h"
#include "app/cad/patterns/PlanningKinds.h"

#include "app/shell/bases/UserRights.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QStandardItemModel>
#include <QTreeView>

#include <exception>

namespace kv {

namespace {

// One dialog for the whole program and not owned here. A later registration replaces an earlier
// one, and while it is null EditGrid returns false.
IPatternPropertyDialog *g_propertyDialog = nullptr;

// Menu texts may carry a mnemonic mark, so "&Frequencyprofiles" has to compare equal to the plain
// caption "Frequencyprofiles". Only the first ampersand is dropped.
QString withoutFirstAmpersand(QString Text)
{
    const qsizetype at = Text.indexOf(QLatin1Char('&'));
    if (at >= 0)
        Text.remove(at, 1);
    return Text;
}

// Opens the manager's paint bracket and closes it on every way out; a failing store while an
// exception already travels does not end the program.
class TPaintBracket {
public:
    explicit TPaintBracket(TGridManager &Manager) : m_manager(Manager) { m_manager.BeginPaint(); }
    ~TPaintBracket() noexcept(false)
    {
        if (std::uncaught_exceptions() == m_exceptions) {
            m_manager.EndPaint();
            return;
        }
        try {
            m_manager.EndPaint();
        } catch (...) {
        }
    }
    TPaintBracket(const TPaintBracket &) = delete;
    TPaintBracket &operator=(const TPaintBracket &) = delete;

private:
    TGridManager &m_manager;
    // A count is kept instead of a yes or no, so that a bracket opened while an exception is
    // already travelling still reports its own failure: 1 at the start and 1 at the end means
    // nothing new was thrown, and EndPaint may throw.
    int m_exceptions = std::uncaught_exceptions();
};

} // namespace

void IPatternPropertyDialog::Register(IPatternPropertyDialog *Dialog) { g_propertyDialog = Dialog; }
IPatternPropertyDialog *IPatternPropertyDialog::Registered() { return g_propertyDialog; }

// The order here is the order in the combo box. gtNone has to stay first, because SetComboBox
// selects index 0; the other entries are found by their kind and may move.
std::vector<TGridKindEntry> GridKindEntries()
{
    using G = TGridType;
    std::vector<TGridKindEntry> entries;
    for (G kind : {G::gtNone, G::gtFloorType, G::gtServiceProfile, G::gtProgramCode, G::gtQualityProfile,
                   G::gtNIRHygieneProfile, G::gtWorkPlan, G::gtWeekPlanning, G::gtBasisModel, G::gtDepartment,
                   G::gtInspection})
        entries.push_back({kind, GridTypeToStr(kind)});
    // These twelve captions are shown as stored.
    const std::pair<G, const char *> fixed[] = {
        {G::gtFreqProfile, "Frequencyprofiles"}, {G::gtRoomGroup, "Room groups"},
        {G::gtActiveInactiveState, "_list_Active/Inactive"}, {G::gtLockUnlockState, "_list_Lock/Unlock"},
        {G::gtWorkState, "_list_WorkState"}, {G::gtFurnishLevel, "_list_Furnish level"},
        {G::gtHygienicRoomType, "Hygienic Roomtype"}, {G::gtHygienicLevel, "Hygienic Level"},
        {G::gtInspector, "_list_Inspector"}, {G::gtAssistant, "_list_Assistant"},
        {G::gtSupervisor, "_list_Supervisor"}, {G::gtTeam, "_list_Team"},
    };
    for (const auto &[kind, caption] : fixed)
        entries.push_back({kind, QString::fromLatin1(caption)});
    entries.push_back({G::gtWPBasisModel, GridTypeToStr(G::gtWPBasisModel)});
    return entries;
}

TGridManager::TGridManager(QObject *Owner) : TZVRDefaultCom(Owner), Legend(std::make_unique<TSelectedList>()) {}

TGridManager::~TGridManager()
{
    // The operation goes first, while the legend and the manager's fields still exist, because its
    // destructor stores patterns.
    m_operation.reset();
    Legend->SetListView(nullptr);
    for (const auto &c : m_viewConnections)
        QObject::disconnect(c);
    QObject::disconnect(m_comboConnection);
}

// --- Bound controls ------------------------------------------------------------------------------

void TGridManager::SetListView(QTreeView *View)
{
    if (View == m_listView)
        return;
    // The old view's connections have to go before the new ones are made, or a double click in a
    // view no longer bound would still open the editor.
    for (const auto &c : m_viewConnections)
        QObject::disconnect(c);
    m_viewConnections.clear();
    m_listView = View;
    Legend->SetListView(View);
    if (View) {
        // Connected after the view's own handlers, so those run first.
        m_viewConnections.push_back(QObject::connect(View, &QAbstractItemView::doubleClicked, this, [this] { ListViewDblClick(); }));
        // The legend forgets a view that is destroyed before the manager.
        m_viewConnections.push_back(QObject::connect(View, &QObject::destroyed, this, [this] { Legend->ForgetListView(); }));
    }
}

// m_listView is only tested for null. The pointer handed out is the legend's, since the legend is
// told when the view is destroyed.
QTreeView *TGridManager::GetListView() const { return m_listView ? Legend->ListView() : nullptr; }

void TGridManager::SetComboBox(QComboBox *Combo)
{
    QObject::disconnect(m_comboConnection);
    m_comboBox = Combo;
    if (!Combo)
        return;
    // Handlers that others have connected to the combo stay silent while it is refilled. GridType
    // is not touched, so the combo shows the first kind whatever the manager's kind is.
    const QSignalBlocker quiet(Combo);
    Combo->clear();
    for (const TGridKindEntry &entry : GridKindEntries())
        Combo->addItem(entry.Caption, Ord(entry.Kind));
    Combo->setCurrentIndex(0);
    m_comboConnection = QObject::connect(Combo, &QComboBox::currentIndexChanged, this, [this] { comboBoxChange(); });
}

// Items already in the menu are reused when their caption matches, and missing ones are appended.
// The first kind is shown checked, but no kind is selected by this.
void TGridManager::SetPopupMenu(QMenu *Menu)
{
    m_popupMenu = Menu;
    if (!Menu)
        return;
    std::vector<TGridKindEntry> kinds;
    // Kinds 0 to 9 are taken by number, so their enum values have to stay contiguous and keep
    // their meaning. The frequency profile kind is added separately.
    for (int k = 0; k <= 9; ++k)
        kinds.push_back({EnumValue<TGridType>(k), GridTypeToStr(EnumValue<TGridType>(k))});
    kinds.push_back({TGridType::gtFreqProfile, QStringLiteral("Frequencyprofiles")});
    bool first = true;
    for (const TGridKindEntry &entry : kinds) {
        QAction *item = nullptr;
        for (QAction *a : Menu->actions())
            if (withoutFirstAmpersand(a->text()) == entry.Caption) {
                item = a;
                break;
            }
        if (!item)
            item = Menu->addAction(entry.Caption);
        item->setCheckable(true);
        item->setData(Ord(entry.Kind));
        item->setChecked(first);
        first = false;
        // Binding the same menu twice would otherwise leave two connections on an item, and one
        // click would then run PopupItemClick twice.
        QObject::disconnect(item, &QAction::triggered, this, nullptr);
        QObject::connect(item, &QAction::triggered, this, [this, item] { PopupItemClick(item); });
    }
}

QComboBox *TGridManager::GetComboBox() const { return m_comboBox; }
QMenu *TGridManager::GetPopupMenu() const { return m_popupMenu; }
void TGridManager::SetDrawImage(QWidget *Image) { m_drawImage = Image; }
QWidget *TGridManager::GetDrawImage() const { return m_drawImage; }

void TGridManager::comboBoxChange() { SelectGridTypeFromCombo(0); }

// Moves the combo to Kind without signals; otherwise comboBoxChange would select the kind a second
// time. A kind that is not in the combo leaves it as it was.
void TGridManager::selectComboKind(TGridType Kind)
{
    if (!m_comboBox)
        return;
    const int index = m_comboBox->findData(Ord(Kind));
    if (index >= 0) {
        const QSignalBlocker quiet(m_comboBox);
        m_comboBox->setCurrentIndex(index);
    }
}

// --- Kind and options ----------------------------------------------------------------------------

void TGridManager::SetGridType(TGridType Kind, int OptionsMode)
{
    // Set before the customer test, so a kind chosen without a customer still holds when one
    // arrives. It also has to precede GetOperation, which compares it with the kind of the
    // existing operation.
    GridType = Kind;
    // Mode 0 asks for the options only for inspections, mode 2 for each kind, and other modes for
    // none.
    const bool show = (OptionsMode == 0 && Kind == TGridType::gtInspection) || OptionsMode == 2;
    if (!Customer)
        return;
    TOptionsChanged callback = [this] { ClearAndReload(); };
    if (TPatternOperation *operation = GetOperation())
        operation->SelectOptions(Customer, show, callback);
    // Without an operation nothing has used the callback, so it is still set and the legend is
    // cleared and reloaded here.
    if (callback) {
        Legend->Clear();
        Reload();
    }
}

void TGridManager::SelectGridTypeFromCombo(int OptionsMode)
{
    if (!m_comboBox)
        return;
    const TBusyCursor busy;
    const QVariant data = m_comboBox->currentData();
    // An empty combo has no current data and counts as kind 0; a number outside the enum becomes
    // gtNone.
    const int kind = data.isValid() ? data.toInt() : 0;
    SetGridType(InEnumRange<TGridType>(kind) ? EnumValue<TGridType>(kind) : TGridType::gtNone, OptionsMode);
}

void TGridManager::PopupItemClick(QAction *Item)
{
    if (!Item)
        return;
    if (m_popupMenu)
        for (QAction *a : m_popupMenu->actions())
            a->setChecked(false);
    const int kind = Item->data().toInt();
    const TGridType type = InEnumRange<TGridType>(kind) ? EnumValue<TGridType>(kind) : TGridType::gtNone;
    SetGridType(type, 0);
    // Clicking a checkable item toggles it, so choosing the kind that was already checked would
    // leave it unchecked without this line.
    Item->setChecked(true);
    selectComboKind(type);
}

// The work plan starts with each known pair of object type and work type switched on.
TGridManager::TSavedOptions::TSavedOptions()
{
    for (const TObjectWorkTypeRec &pair : ObjectWorkTypePairs)
        WorkTypes.SetValue(pair.ObjectType, pair.WorkType, true);
}

// Called just before an operation is dropped. Only the branch for its class writes, so the options
// of the other kinds survive: leaving the work plan for another kind and coming back restores its
// work types and basis/trim choice.
void TGridManager::saveOptions(TPatternOperation &Operation)
{
    if (auto *o = dynamic_cast<TProgramInfoOpe *>(&Operation))
        Saved.ProgramKind = o->ProgramKind;
    else if (auto *o = dynamic_cast<TWorkPlanOpe *>(&Operation)) {
        Saved.WorkTypes.Assign(*o->WorkTypes);
        Saved.BasisTrim = o->BasisTrim;
    } else if (auto *o = dynamic_cast<TWeekPlanningOpe *>(&Operation)) {
        Saved.WeekPlanDisplayMode = o->DisplayMode;
        Saved.WeekPlanThoroughText = o->ThoroughText;
    } else if (auto *o = dynamic_cast<TDepartmentOpe *>(&Operation))
        Saved.DepartmentKind = o->DepartmentKind;
    else if (auto *o = dynamic_cast<TInspectionOpe *>(&Operation))
        Saved.InspectionStatisticsType = o->StatisticsType;
    else if (auto *o = dynamic_cast<TFreqProfileOpe *>(&Operation))
        Saved.FreqObjectTypes = o->ObjectTypes;
}

// Counterpart of saveOptions for a new operation. An option added to one of them has to be added
// to the other, or it is lost when the kind changes.
void TGridManager::restoreOptions(TPatternOperation &Operation)
{
    if (auto *o = dynamic_cast<TProgramInfoOpe *>(&Operation))
        o->ProgramKind = Saved.ProgramKind;
    else if (auto *o = dynamic_cast<TWorkPlanOpe *>(&Operation)) {
        // The period first: it decides which basis/trim the plan kind may keep.
        o->PeriodType = PeriodType;
        o->WorkTypes->Assign(Saved.WorkTypes);
        o->SetBasisTrim(Saved.BasisTrim);
    } else if (auto *o = dynamic_cast<TWeekPlanningOpe *>(&Operation)) {
        o->DisplayMode = Saved.WeekPlanDisplayMode;
        o->ThoroughText = Saved.WeekPlanThoroughText;
    } else if (auto *o = dynamic_cast<TDepartmentOpe *>(&Operation))
        o->DepartmentKind = Saved.DepartmentKind;
    else if (auto *o = dynamic_cast<TInspectionOpe *>(&Operation))
        o->StatisticsType = Saved.InspectionStatisticsType;
    else if (auto *o = dynamic_cast<TFreqProfileOpe *>(&Operation))
        o->ObjectTypes = Saved.FreqObjectTypes;
}

// The result is null when MakePatternOperation has nothing for Kind, so users of GetOperation have
// to test for that.
std::unique_ptr<TPatternOperation> TGridManager::CreateOperation(TGridType Kind)
{
    std::unique_ptr<TPatternOperation> operation = MakePatternOperation(Kind, ProblemDomain());
    if (operation) {
        restoreOptions(*operation);
        operation->SpecificList1 = SpecificList1;
        operation->SpecificList2 = SpecificList2;
    }
    return operation;
}

// Looks at the existing operation without creating one, and answers 0 when that is not a week
// planning.
int TGridManager::GetWeekPlanningDisplayMode() const
{
    auto *week = dynamic_cast<const TWeekPlanningOpe *>(m_operation.get());
    return week ? Ord(week->DisplayMode) : 0;
}

// The way to reach the operation. A change of GridType takes effect here, on the next call, and
// frees the old operation, so a pointer from an earlier call must not be kept across a kind
// change. The options are saved before the reset because they live in the object being freed.
TPatternOperation *TGridManager::GetOperation()
{
    if (m_operation && m_operation->GetOperationGridType() != GridType) {
        saveOptions(*m_operation);
        m_operation.reset();
    }
    if (!m_operation)
        m_operation = CreateOperation(GridType);
    copyIntoOperation();
    return m_operation.get();
}

// The manager's fields are the master copy. They overwrite the operation's on each GetOperation,
// so a value set directly on the operation for one of these fields does not last.
void TGridManager::copyIntoOperation()
{
    TPatternOperation *o = m_operation.get();
    if (!o)
        return;
    o->Domain = ProblemDomain();
    o->SpecificList1 = SpecificList1;
    o->SpecificType1 = SpecificType1;
    o->SpecificSubType1 = SpecificSubType1;
    o->SpecificList2 = SpecificList2;
    o->SpecificType2 = SpecificType2;
    o->SpecificSubType2 = SpecificSubType2;
    o->PeriodType = PeriodType;
    o->ShowInactive = ShowInactive;
    o->ShowGridBeforeInactivity = ShowGridBeforeInactivity;
    o->ShowUnassignedPattern = ShowUnassignedPattern;
}

// Switches the kind without asking for options or reloading; the legend keeps its rows until the
// caller reloads.
TPatternOperation *TGridManager::ResetGridType()
{
    GridType = TGridType::gtNone;
    return GetOperation();
}

bool TGridManager::HasOptions()
{
    TPatternOperation *operation = GetOperation();
    return operation && operation->HasOptions();
}

// --- Legend --------------------------------------------------------------------------------------

void TGridManager::SetCustomer(TCustomer *Value)
{
    if (Value == Customer)
        return;
    Customer = Value;
    Reload();
}

void TGridManager::reload(bool Clear)
{
    // A repaint handler that asks for a reload ends here, which prevents endless recursion.
    if (Legend->LegendUpdating)
        return;
    Legend->SetUpdating(true);
    Legend->LegendCollecting = true;
    const auto done = OnScopeExit([this] {
        Legend->LegendCollecting = false;
        Legend->SetUpdating(false);
    });
    if (Clear)
        Legend->Clear();
    // Declared after the scope guard and so destroyed before it: the patterns are stored while the
    // legend is still marked as updating, and the flags are reset even if storing throws.
    const TPaintBracket bracket(*this);
    if (OnRepaint)
        OnRepaint(*this);
}

// Existing rows stay and are added to, whereas ClearAndReload starts from an empty legend.
void TGridManager::Reload() { reload(false); }
void TGridManager::ClearAndReload() { reload(true); }

void TGridManager::Refresh()
{
    if (!LegendBatch)
        Reload();
}

// The batch is a flag and not a counter, so the first EndUpdate ends it even when pairs are
// nested. EndUpdate does not reload; a Refresh skipped in between is not made up for.
void TGridManager::BeginUpdate()
{
    LegendBatch = true;
    if (GetListView())
        GetListView()->setUpdatesEnabled(false);
}

void TGridManager::EndUpdate()
{
    if (GetListView())
        GetListView()->setUpdatesEnabled(true);
    LegendBatch = false;
}

void TGridManager::ShowAllValues()
{
    TPatternOperation *operation = GetOperation();
    if (operation && Customer) {
        // The inner block closes this bracket before Reload opens its own, so the filled legend is
        // stored before the repaint begins.
        const TPaintBracket bracket(*this);
        operation->FillLegend(Customer, *Legend);
    }
    if (operation && Customer) {
        Legend->SetUsedOnly(false);
        if (!LegendBatch)
            Reload();
    }
}

void TGridManager::ShowUsedValues()
{
    if (!Customer)
        return;
    Legend->SetUsedOnly(true);
    if (!LegendBatch)
        Reload();
}

void TGridManager::SetUsedOnly(bool Value) { Legend->SetUsedOnly(Value); }

// Brackets nest, and only the outermost one opens the operation's store bracket. The count goes up
// even when none is opened, so each BeginPaint needs its EndPaint. With reload inside a caller's
// bracket the count runs 1, 2, 1, 0, and the store is closed at 0.
void TGridManager::BeginPaint()
{
    if (m_paints++ == 0 && !LookupStopped && GetOperation()) {
        m_paintOperation = m_operation.get();
        m_paintOperation->BeginStoreBracket();
    }
}

void TGridManager::EndPaint()
{
    // A call without a matching BeginPaint is ignored, so the count cannot go below zero.
    if (m_paints == 0 || --m_paints > 0 || !m_paintOperation)
        return;
    TPatternOperation *operation = m_paintOperation;
    // Cleared before the store is closed, so a failure there leaves no stale pointer for the next
    // bracket.
    m_paintOperation = nullptr;
    // A kind change inside the paint freed that operation, and its destructor stored its patterns.
    if (operation == m_operation.get())
        operation->EndStoreBracket();
}

// Looks up the patterns of a level for drawing and, as a side effect, records the level in the
// legend. While collecting, each pattern gets a row with a list item. Otherwise, with UsedOnly
// off, only the first pattern's row receives the level. With UsedOnly on and no collecting, the
// legend stays as it is.
const TGridRefs *TGridManager::GetGridLevels(TLevel *Object)
{
    if (LookupStopped || !Object)
        return nullptr;
    try {
        TPatternOperation *operation = GetOperation();
        if (!operation)
            return nullptr;
        const TGridRefs &grids = operation->GetGridsOfObject(Object);
        if (Legend->LegendCollecting) {
            for (TGrid *grid : grids) {
                TGridLevelList *row = Legend->FindOrAddRow(grid);
                // A level may be drawn many times, so it is added only when the row does not hold
                // it yet.
                if (!row->Holds(Object))
                    row->Levels.push_back(Object);
                if (!row->ListItem)
                    Legend->AddRow(*row);
            }
        } else if (!Legend->UsedOnly && !grids.empty()) {
            TGridLevelList *row = Legend->FindOrAddRow(grids.front());
            if (!row->Holds(Object))
                row->Levels.push_back(Object);
        }
        return &grids;
    } catch (...) {
        // One failure stops further lookups, so a repaint over many levels does not raise the same
        // error for each. BeginPaint also opens no store bracket while this is set.
        LookupStopped = true;
        throw;
    }
}

int TGridManager::GridCount() const { return GetListView() ? Legend->Model().rowCount() : 0; }

TGrid *TGridManager::GetGrid(int Index) const
{
    // The index counts rows of the list's model, and without a view there are none to address. Out
    // of range gives nullptr.
    if (!GetListView() || Index < 0 || Index >= Legend->Model().rowCount())
        return nullptr;
    TGridLevelList *row = TSelectedList::RowOf(Legend->Model().item(Index));
    return row ? row->Grid : nullptr;
}

TGrid *TGridManager::GetSelectedGrid() const
{
    TGridLevelList *row = Legend->GetSelectedRow();
    return row ? row->Grid : nullptr;
}

void TGridManager::GetGridHeader(TLevel *Object, QString &Text)
{
    if (!UserDefinedGridHeaderSub.isEmpty()) {
        Text = UserDefinedGridHeaderSub;
        return;
    }
    Text.clear();
    if (TPatternOperation *operation = GetOperation()) {
        operation->CurrentObject = Object;
        operation->GetHeaderText(true, Text);
    }
}

void TGridManager::GetGridHeaderSub(QString &Text)
{
    if (!UserDefinedGridHeaderSub.isEmpty()) {
        Text = UserDefinedGridHeaderSub;
        return;
    }
    Text.clear();
    if (TPatternOperation *operation = GetOperation())
        operation->GetSubHeaderText(Text);
}

// --- Assignment by click -------------------------------------------------------------------------

void TGridManager::SetAssignMode(bool Value)
{
    // There is no test for an unchanged value, so setting the same mode twice runs the callbacks
    // twice.
    AssignMode = Value;
    if (Value) {
        if (BeforeAssign)
            BeforeAssign();
        return;
    }
    if (AfterAssign)
        AfterAssign();
    if (Legend->Count() > 0 && Legend->Row(0)->Grid)
        Legend->Row(0)->Grid->Update();
}

bool TGridManager::IsAssignModeActive()
{
    if (!AssignMode)
        return false;
    TPatternOperation *operation = GetOperation();
    return operation && operation->CanAssignByClick();
}

bool TGridManager::CanAssignByClick()
{
    TPatternOperation *operation = GetOperation();
    return operation && operation->CanAssignByClick();
}

// Selecting the row comes last: assignSelectedToLevel reads the current selection, which must
// still be the pattern the user picked, and afterwards the level is already in its new row. The
// row is selected even when nothing could be assigned.
void TGridManager::ApplyToLevel(TLevel *Level, bool SelectRow)
{
    if (!GetListView() || !Level)
        return;
    // The drawing's buttons are one road here; the right is checked on every road.
    if (IsAssignModeActive() && TUserRights::MayWrite(TRightArea::raCADDrawing)) {
        if (RemoveMode)
            removeFromLevel(Level);
        else
            assignSelectedToLevel(Level);
    }
    if (SelectRow)
        Legend->SelectLevelRow(Level);
}

// Either the level is recalculated at once through OnRecalc, or the customer is only marked so
// that the work can be done later. Kinds that do not affect the calculation do neither.
void TGridManager::afterAssignment(TLevel *Level)
{
    if (!m_operation || !m_operation->NeedsRecalc())
        return;
    if (RecalculateLevelOnChanges) {
        if (OnRecalc)
            OnRecalc(Level, true);
    } else if (TCustomer *customer = Level->GetCustomerLevel()) {
        customer->SetNeedsRecalc(true);
    }
}

TPatternOperation *TGridManager::operationFor(TLevel *Level)
{
    TPatternOperation *operation = GetOperation();
    // Only the lock kind may change a locked level: it is how a level is unlocked.
    if (!operation || (Level->LockStateSelfOrParent() && GridType != TGridType::gtLockUnlockState))
        return nullptr;
    return operation;
}

void TGridManager::removeFromLevel(TLevel *Level)
{
    const TBusyCursor busy;
    TPatternOperation *operation = operationFor(Level);
    if (!operation)
        return;
    // A null pattern takes the assignment away.
    operation->AssignToLevel(Level, nullptr);
    afterAssignment(Level);
    Legend->RemoveLevel(Level);
}

void TGridManager::assignSelectedToLevel(TLevel *Level)
{
    TGridLevelList *row = Legend->GetSelectedRow();
    if (!row)
        return;
    const TBusyCursor busy;
    TPatternOperation *operation = operationFor(Level);
    if (!operation)
        return;
    operation->AssignToLevel(Level, row->Grid);
    afterAssignment(Level);
    // The level leaves its old row before it joins the selected one. This keeps it from standing
    // in two rows, or twice in one when the same pattern is assigned again.
    Legend->RemoveLevel(Level);
    row->Levels.push_back(Level);
}

// True when a click would assign the inactive pattern under a kind other than the active/inactive
// one. Removing is not restricted.
bool TGridManager::InactivityAssignNotAllowed()
{
    if (!IsAssignModeActive() || RemoveMode || GridType == TGridType::gtActiveInactiveState)
        return false;
    TGrid *grid = GetSelectedGrid();
    return grid && grid->GetGridType() == TGridType::gtInactive;
}

// --- Editing a pattern ---------------------------------------------------------------------------

bool TGridManager::EditGrid(TGridLevelList *Row)
{
    // Missing view or operation is told to the user; a missing row or dialog just gives false.
    if (!GetListView() || !GetOperation()) {
        MessageDlgCaption(ResourceString("Information!"), ResourceString("Pattern cannot be modified!"),
                          TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
        return false;
    }
    IPatternPropertyDialog *dialog = IPatternPropertyDialog::Registered();
    if (!Row || !dialog)
        return false;
    // The dialog works on a temporary list holding this one pattern. The first entry is read back
    // afterwards, since the dialog may have put another pattern in its place.
    TOwned<TGridList> grids = MakeOwned<TGridList>();
    grids->SetPersistent(false);
    grids->Add(Row->Grid, false);
    const bool ok = dialog->Execute(*grids, Customer);
    if (ok && grids->GetCount() > 0) {
        Legend->SetRowGrid(*Row, grids->GetItems(0));
        Refresh();
    }
    if (QWidget *active = QApplication::activeWindow())
        active->update();
    return ok;
}

void TGridManager::ListViewDblClick()
{
    Legend->LegendCollecting = false;
    // Holds back the Refresh in EditGrid, so a confirmed edit repaints once, through the Reload
    // below, after the row's state image is up to date. The scope guard resets the flags if the
    // dialog throws.
    LegendBatch = true;
    const auto done = OnScopeExit([this] {
        Legend->LegendCollecting = true;
        LegendBatch = false;
    });
    TGridLevelList *row = Legend->GetSelectedRow();
    if (row && EditGrid(row)) {
        Legend->UpdateStateImage(*row);
        LegendBatch = false;
        Reload();
    }
}

// --- Options and specific selections -------------------------------------------------------------

#define KV_GRID_OPTION(Setter, Field, Type)                                                        \
    void TGridManager::Setter(Type Value)                                                          \
    {                                                                                              \
        if (Field == Value)                                                                        \
            return;                                                                                \
        Field = Value;                                                                             \
        copyIntoOperation();                                                                       \
    }
// Each setter ignores an unchanged value and passes a new one on to an existing operation without
// creating one. None of them reloads, so the caller has to do that for the drawing to change.
KV_GRID_OPTION(SetShowInactive, ShowInactive, bool)
KV_GRID_OPTION(SetShowUnassignedPattern, ShowUnassignedPattern, bool)
KV_GRID_OPTION(SetShowGridBeforeInactivity, ShowGridBeforeInactivity, bool)
KV_GRID_OPTION(SetShowOnlyWPInfoOnSpecific, ShowOnlyWPInfoOnSpecific, bool)
KV_GRID_OPTION(SetNonSpecificTextInfo, NonSpecificTextInfo, std::uint8_t)
KV_GRID_OPTION(SetShowGridAmount, ShowGridAmount, bool)
KV_GRID_OPTION(SetShowGridArea, ShowGridArea, bool)
KV_GRID_OPTION(SetRecalculateLevelOnChanges, RecalculateLevelOnChanges, bool)
KV_GRID_OPTION(SetSpecificType1, SpecificType1, TSpecificListType)
KV_GRID_OPTION(SetSpecificSubType1, SpecificSubType1, std::uint8_t)
KV_GRID_OPTION(SetSpecificType2, SpecificType2, TSpecificListType)
KV_GRID_OPTION(SetSpecificSubType2, SpecificSubType2, std::uint8_t)
#undef KV_GRID_OPTION

// --- Room texts ----------------------------------------------------------------------------------

bool TGridManager::LevelInFilter(TLevel *Level)
{
    TPatternOperation *operation = GetOperation();
    // Without an operation there is no filter, so the level passes. LevelMatchesGrid answers false
    // in that case, because there is no pattern to match.
    return !operation || operation->LevelMatchesFilter(Level, false, 0);
}

bool TGridManager::LevelMatchesGrid(TLevel *Level, bool BasisOnly, std::uint8_t TrimRound)
{
    TPatternOperation *operation = GetOperation();
    return operation && operation->LevelMatchesFilter(Level, BasisOnly, TrimRound);
}

bool TGridManager::HasFilterFor(TSpecificListType Kind)
{
    TPatternOperation *operation = GetOperation();
    return operation && operation->HasFilterFor(Kind);
}

} // namespace kv
