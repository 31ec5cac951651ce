// The level tree of the main window: building and rebuilding, loading one tier ahead of every
// expansion, the nodes' look, the selection and the global data loaded after a rebuild.
#include "app/shell/mainwindow/MainForm.h"

#include "app/shell/DMTimeFormats.h"
#include "app/shell/bases/ListOfCustomers.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/mainwindow/DMNewMain.h"
#include "app/shell/mainwindow/LevelTreeDelegate.h"
#include "domain/core/ProcessVariables.h"
#include "domain/core/Proxies.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "persistence/collector/ICollector.h"
#include "persistence/libraries/KVCalendarInterface.h"
#include "persistence/settings/ProxySettings.h"
#include "persistence/settings/SystemSettings.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QItemSelectionModel>
#include <QTreeView>

namespace kv {

namespace {
// Null while no user is active, so callers need a fallback: nodeText then takes the level's own
// text and ViewFlags leaves its flags at their defaults.
TUserSettings *activeSettings()
{
    TUser *user = TUserList::GetActiveUser();
    return user ? user->GetSettings() : nullptr;
}

QString nodeText(TLevel *Level)
{
    TUserSettings *settings = activeSettings();
    return settings ? settings->GetNodeText(Level) : Level->GetText();
}

// A status text for Target: panel 3 or 4, or 2 for panel 4 with the loading animation.
void postStatus(int Target, const QString &Text) { StatusSink().PostStatus(WM_STATUSTEXT, Text, Target); }
} // namespace

// ---- selection --------------------------------------------------------------------------------------

TLevel *TMainForm::GetCurrentLevel() const
{
    // The root node carries a null Level, so selecting the root gives the same answer as selecting
    // nothing.
    const TNode *node = TLevelTreeModel::NodeOf(m_tree->currentIndex());
    return node ? node->Data.Level : nullptr;
}

TLevelType TMainForm::SelectedLevelType() const
{
    TLevel *level = GetCurrentLevel();
    return level ? level->GetLevelType() : TLevelType::ltNone;
}

// More than a getter: it finds the customer the selected level belongs to and, when that differs
// from the one seen by the last call, switches the property pages, the trim-round buttons and the
// room text layout over to it. A standard exception thrown on the way ends as null for the caller.
TCustomer *TMainForm::GetCurrentCustomer()
{
    try {
        TLevel *level = GetCurrentLevel();
        // m_currentCustomer keeps its value here, so going from a customer to the root and back to
        // the same customer does not load its context again.
        if (!level)
            return nullptr;
        TCustomer *customer = level->GetCustomerLevel();
        if (customer != m_currentCustomer) {
            // Recorded before the calls below, so that a nested call from one of them sees no
            // change and does not start the switch a second time.
            m_currentCustomer = customer;
            m_doors.PropertyPages->LoadCustomerContext(customer);
            m_doors.RecalcViews->ReadTrimRoundButtons();
            SelectCustomerRoomTextLayout(customer);
        }
        return customer;
    } catch (const std::exception &) {
        return nullptr;
    }
}

// The selected customer's basis set wins and becomes the current one on the way. With no customer
// selected, the answer is whatever was current last, which can be null.
TBasisSet *TMainForm::GetCurrentBasisSet()
{
    if (TCustomer *customer = GetCurrentCustomer()) {
        SetCurrentBasisSet(customer->GetBasisSet());
        return customer->GetBasisSet();
    }
    return m_currentBasisSet;
}

void TMainForm::SetCurrentBasisSet(TBasisSet *BasisSet)
{
    if (BasisSet == m_currentBasisSet)
        return;
    // A null set is recorded too, but the time formats then keep the period definition of the
    // previous set. The comparison above spares the formats a new definition while the selection
    // stays within one basis set.
    m_currentBasisSet = BasisSet;
    if (BasisSet && DMTimeFormats())
        DMTimeFormats()->SetPeriodDefinition(BasisSet->GetPeriodProfile(), BasisSet->GetCalendarData(),
                                             BasisSet->GetRoundsPerYearPeriodic1(), BasisSet->GetRoundsPerYearPeriodic2(),
                                             BasisSet->GetRoundsPerYearSpring(), 7);
}

// The root can be part of the selection, but it has no level and is left out, so the result may be
// shorter than the selection or empty.
std::vector<TLevel *> TMainForm::GetSelectedLevels() const
{
    std::vector<TLevel *> levels;
    for (const QModelIndex &index : m_tree->selectionModel()->selectedIndexes())
        if (TLevel *level = TLevelTreeModel::NodeOf(index)->Data.Level)
            levels.push_back(level);
    return levels;
}

TMainForm::TNode *TMainForm::FindTreeNode(const TBaseObject *Object) const
{
    return m_model->FindLevelNode(Object);
}

// Works on loaded nodes alone: a level whose tier has not been loaded yet has no node, and the
// selection then stays as it is.
void TMainForm::SelectLevelNode(TLevel *Level)
{
    TNode *node = FindTreeNode(Level);
    if (!node)
        return;
    const QModelIndex index = m_model->IndexOf(node);
    m_tree->scrollTo(index);
    m_tree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

// Brings an existing node in line with its level after a change: identifiers, text, place in the
// tree and look. It creates nothing; null tells the caller that the level has no node.
TMainForm::TNode *TMainForm::RefreshLevelNode(TLevel *Level)
{
    TNode *node = FindTreeNode(Level);
    if (!node)
        return nullptr;
    node->Data.OID = Level->GetOID();
    TLevel *owner = Level->GetParentLevel();
    // An owner with a negative OID counts as none here: owner 12 is stored as 12, owner -3 as 0,
    // which is also the OID of the root node.
    node->Data.ParentOID = owner && owner->GetOID() >= 0 ? owner->GetOID() : 0;
    node->Text = nodeText(Level);
    MoveNodeToOwner(node);
    RefreshNodeState(node, false);
    return node;
}

// Reacts to a new current node: captions and the shown data page first, then the customer switch
// through GetCurrentCustomer, then the drawing. Errors end in a message box here and do not travel
// on to the caller.
void TMainForm::MainTreeChange(TNode *Node)
{
    // RefreshNodeState holds this flag while it changes a node's look, so a change reported from
    // inside such a refresh is not taken for a new selection.
    if (m_nodeRefreshRunning || !Node)
        return;
    try {
        // Taken before the calls below, because GetCurrentCustomer overwrites m_currentCustomer.
        // Read later, the old value could already be the new one and the drawing tools would not
        // be forced to rebind.
        TCustomer *before = m_currentCustomer;
        // The root belongs to no customer. Without this reset GetCurrentBasisSet would go on
        // returning the set of the customer selected before.
        if (!Node->Parent)
            m_currentBasisSet = nullptr;
        m_doors.RecalcViews->RefreshPeriodCaptions();
        const int depth = TLevelTreeModel::Depth(Node);
        // One node is remembered for each depth from 0 to 15; deeper nodes are skipped to keep the
        // index in range.
        if (depth < 16)
            m_rememberedNodes[size_t(depth)] = Node;
        refreshShownDataPage(Node);
        // The pages follow once the selection rests for a tick of the delayed refresh.
        RequestPropertyRefresh(true);
        // The level buttons follow the new focus, unless an edit is pending.
        if (m_editState == 0)
            SetBrowseModeButtons();
        TCustomer *customer = GetCurrentCustomer();
        BindDrawingTools(Node, customer != before);
        if (m_pageData->currentWidget() == Page(QStringLiteral("tsListview")))
            ShowLevelList(Node);
        RepaintDrawing(false);
    } catch (const std::exception &e) {
        MessageDlg(QString::fromUtf8(e.what()), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    }
}

void TMainForm::selectionChanged()
{
    if (TDMNewMain *dm = DMNewMain())
        dm->RequestIdleUpdate();
}

// ---- building ---------------------------------------------------------------------------------------

TLevelNode TMainForm::NewLevelNode(std::int32_t OID, std::int32_t ParentOID, bool Loaded, TLevel *Level)
{
    TLevelNode data;
    data.OID = OID;
    data.ParentOID = ParentOID;
    data.ChildrenLoaded = Loaded;
    data.Level = Level;
    // Without a level from the caller, the node looks its level up in the domain's own list by
    // OID. An object that is missing or is not a TLevel leaves the node without one.
    if (!Level)
        if (TLevelList *levels = m_pd->GetLevelList())
            data.Level = dynamic_cast<TLevel *>(levels->GetItemByID(OID, false));
    return data;
}

TMainForm::TNode *TMainForm::AddRootNode()
{
    ICollector *collector = m_pd->GetCollector();
    // Marked as loaded because RebuildLevelTree adds the first tier itself. MoveNodeToOwner also
    // relies on the mark: it moves nodes only below a target whose children are loaded.
    TLevelNode data = NewLevelNode(0, 0, true, nullptr);
    data.Level = nullptr; // OID 0 is no level
    TNode *root = m_model->AddRoot(data, collector ? collector->GetDataPath() : QString());
    root->Look.Image = nodeicons::RootImage;
    root->FontSize = 7;
    return root;
}

// Adds one tier: the levels in ParentLevel's list, or the domain's top list when ParentLevel is
// null. It does not look for nodes already there, so a second call for the same parent would add
// them twice; ChildrenLoaded is what keeps LoadNodeChildren from doing that.
void TMainForm::AddChildNodes(TNode *Parent, TLevel *ParentLevel)
{
    TLevelList *list = ParentLevel ? ParentLevel->GetLevelList() : m_pd->GetLevelList();
    if (!list)
        return;
    const std::int32_t parentOID = ParentLevel ? ParentLevel->GetOID() : 0;
    const int count = list->GetCount();
    for (int i = 0; i < count; ++i) {
        auto *level = dynamic_cast<TLevel *>(list->GetItem(i));
        // Skips entries that are not levels and, while deleted levels are hidden, those with a
        // delete state set. The sort below can therefore count on a level in each node added here.
        if (!level || (m_hideDeletedLevels && level->GetDeleteState()))
            continue;
        TNode *node = m_model->AddChild(Parent, NewLevelNode(level->GetOID(), parentOID, false, level), nodeText(level));
        RefreshNodeState(node, false);
    }
    // Sorted once after the loop, since the nodes are added in list order and the display order
    // comes from CompareLevel.
    m_model->SortChildren(Parent, [](const TNode *A, const TNode *B) {
        return TLevel::CompareLevel(A->Data.Level, B->Data.Level, TDisplayedGroupingState::dgsNone, false) < 0;
    });
}

// Loads the children of Node's children, not those of Node itself. That keeps the tree one tier
// ahead: when a node is opened, its children already have their own, so the view knows which of
// them can be expanded in turn.
void TMainForm::LoadNodeChildren(TNode *Node)
{
    if (!Node)
        return;
    for (const auto &child : Node->Children) {
        if (child->Data.ChildrenLoaded)
            continue;
        try {
            AddChildNodes(child.get(), child->Data.Level);
            // Set after the load has succeeded, and also when it found nothing, so a level without
            // sublevels is not asked again at the next expansion.
            child->Data.ChildrenLoaded = true;
        } catch (const std::exception &) {
            // The next expansion of the parent tries again.
        }
    }
}

// Node's own children must exist already. Each step loads the tier below them, and the recursion
// then finds that tier in place, down to levels without children.
void TMainForm::LoadSubtreeChildren(TNode *Node)
{
    if (!Node)
        return;
    LoadNodeChildren(Node);
    for (const auto &child : Node->Children)
        LoadSubtreeChildren(child.get());
}

void TMainForm::LoadSelectedSubtree() { LoadSubtreeChildren(TLevelTreeModel::NodeOf(m_tree->currentIndex())); }

// Decides whether the view may open Node and loads the next tier before it does. False refuses the
// expansion; a failed load of single children does not, because LoadNodeChildren catches it.
bool TMainForm::MainTreeExpanding(TNode *Node)
{
    // Children loaded in the middle of an edit or of the domain's own list loading would meet
    // half-written state.
    const bool refused = m_editState != 0 || IsBusy(0) || dbLoadingListFromDbTable;
    if (!Node || refused)
        return Node && !refused;
    if (Node->Children.empty())
        return true;
    // Counts nested expansions. The outermost one sets and restores the wait cursor, as Qt keeps
    // override cursors on a stack and each set needs its own restore. Busy flag 9 is cleared when
    // the count is back at 0.
    const bool outermost = m_expandDepth++ == 0;
    if (outermost)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    SetBusyFlag(9);
    const auto done = OnScopeExit([this, outermost] {
        if (--m_expandDepth == 0)
            ClearBusyFlag(9);
        if (outermost)
            QApplication::restoreOverrideCursor();
    });
    LoadNodeChildren(Node);
    return true;
}

// Discards all nodes and builds the root and two tiers below it from the domain lists. The lists
// themselves are not read anew here; ReloadLevelTree does that first.
void TMainForm::RebuildLevelTree()
{
    postStatus(4, ResourceString("Opening Database"));
    postStatus(3, ResourceString("Loading"));
    postStatus(2, ResourceString("Loading Related Room Data..."));
    m_tree->setUpdatesEnabled(false);
    SetBusyFlag(9);
    // Runs on an exception as well, so a failed build does not leave the tree with painting
    // switched off or the busy flag set.
    const auto finally = OnScopeExit([this] {
        m_tree->setUpdatesEnabled(true);
        postStatus(4, ResourceString("Loading finish..."));
        postStatus(3, QString());
        ClearBusyFlag(9);
        m_tree->viewport()->repaint();
    });
    FreeNodeData();
    m_model->Clear();
    // The remembered pointers lead to nodes that the model has just freed, so they have to go
    // before anything reads them.
    m_rememberedNodes.fill(nullptr);
    TNode *root = AddRootNode();
    const QModelIndex rootIndex = m_model->IndexOf(root);
    m_tree->selectionModel()->setCurrentIndex(rootIndex, QItemSelectionModel::ClearAndSelect);
    // First tier, then the second through LoadNodeChildren, which works on the children just added
    // and would find nothing in the reverse order.
    AddChildNodes(root, nullptr);
    LoadNodeChildren(root);
    {
        // The rebuild has loaded both tiers already; the guard on the user's expansions (an edit,
        // a database being opened) must not fold the root up again.
        const QSignalBlocker ownExpansion(m_tree);
        m_tree->expand(rootIndex);
    }
    // Called by hand because the blocker above also holds back the tree's own expanded signal, and
    // the drawing has to be bound and repainted all the same.
    MainTreeExpanded(root);
    postStatus(2, QString());
    LoadGlobalData();
    if (TDMNewMain *dm = DMNewMain()) {
        dm->SetForceRefresh(true);
        dm->RequestIdleUpdate();
    }
}

// The order matters: the basis set is dropped first, so that the next customer's set counts as a
// change and reaches the time formats; the tables are loaded before the tree that is built from
// them; the pages are refreshed last, against the new nodes.
void TMainForm::ReloadLevelTree()
{
    SetCurrentBasisSet(nullptr);
    m_pd->PreloadTables();
    RebuildLevelTree();
    ShowStatusText(QString());
    m_doors.MasterData->RefreshKeyFigures();
    m_doors.PropertyPages->RefreshLevelProperties(false);
}

void TMainForm::FreeNodeData()
{
    // The node data belong to the model's nodes; the model frees them with the nodes.
    m_currentCustomer = nullptr;
}

// Hangs the node below the node of its level's present owner, or below the root when there is no
// owner. It stays where it is if the parent already matches or the owner's node is missing or not
// loaded yet.
void TMainForm::MoveNodeToOwner(TNode *Node)
{
    if (!Node || !Node->Data.Level || !Node->Parent)
        return;
    TLevel *owner = Node->Data.Level->GetParentLevel();
    // Holds for top levels too: their owner is null and so is the root's Level.
    if (owner == Node->Parent->Data.Level)
        return;
    TNode *target = owner ? FindTreeNode(owner) : m_model->Root();
    if (!target || !target->Data.ChildrenLoaded)
        return;
    m_model->MoveNode(Node, target);
    Node->Data.ParentOID = owner ? owner->GetOID() : 0;
}

// ---- look ---------------------------------------------------------------------------------------------

TNodeViewFlags TMainForm::ViewFlags() const
{
    TNodeViewFlags flags;
    if (TUserSettings *settings = activeSettings()) {
        flags.InfoIconsVisible = settings->GetInfoIconsVisible();
        flags.WorkstateIconsVisible = settings->GetWorkstateIconsVisible();
        flags.WorkstateOverroolInfo = settings->GetWorkstateOverroolInfo();
    }
    return flags;
}

void TMainForm::refreshNodeLook(TNode *Node)
{
    // The root has no level to compute states from and keeps the image it got in AddRootNode.
    if (!Node->Data.Level)
        return;
    Node->Look = ComputeNodeLook(ReadNodeStates(*Node->Data.Level), ViewFlags());
    m_model->NodeChanged(Node);
}

void TMainForm::RefreshNodeState(TNode *Node, bool Recursive)
{
    if (!Node)
        return;
    m_nodeRefreshRunning = true;
    const auto done = OnScopeExit([this] { m_nodeRefreshRunning = false; });
    // Children come first, and each nested call clears m_nodeRefreshRunning as it returns. That is
    // why the flag is set once more below, before this node's own look changes.
    if (Recursive)
        for (const auto &child : Node->Children)
            RefreshNodeState(child.get(), true);
    m_nodeRefreshRunning = true;
    refreshNodeLook(Node);
}

void TMainForm::RefreshSubtreeStates(TNode *Node)
{
    if (!Node)
        return;
    for (const auto &child : Node->Children)
        RefreshSubtreeStates(child.get());
    RefreshNodeState(Node, false);
}

void TMainForm::RefreshAllNodeStates()
{
    // A count of 1 is the bare root, which has no state to refresh.
    if (m_model->NodeCount() > 1)
        RefreshSubtreeStates(m_model->Root());
}

QString TMainForm::GetNodeStateHint(const TNode *Node) const
{
    if (!Node)
        return {};
    switch (Node->Look.StateIndex) {
    case nodeicons::NeedsRecalc: return ResourceString("This customer needs to be recalculated.");
    case nodeicons::SettingsMissing: return ResourceString("Some settings needed for calulating customer are missing.");
    default: return {};
    }
}

QIcon TMainForm::levelPicture(int Index) const
{
    TDMNewMain *dm = DMNewMain();
    return dm ? dm->ilstLevels().Icon(Index) : QIcon();
}

QIcon TMainForm::statePicture(int Index) const
{
    TDMNewMain *dm = DMNewMain();
    return dm ? dm->ilstMainTreeState().Icon(Index) : QIcon();
}

// Returns whether the mark was there before: true means nothing was done, false means the customer
// has been marked by this call and its node, if loaded, shows it.
bool TMainForm::MarkCustomerNeedsRecalc(TCustomer &Customer)
{
    if (Customer.GetNeedsRecalc())
        return true;
    Customer.SetNeedsRecalc(true);
    if (TNode *node = FindTreeNode(&Customer))
        RefreshNodeState(node, false);
    return false;
}

// The inner block ends the batch before the pages are refreshed, so the refresh already sees
// m_batchRunning as false. If Batch throws, the flag is cleared as well and the refresh is
// skipped.
void TMainForm::RunBatch(const std::function<void()> &Batch)
{
    {
        m_batchRunning = true;
        const auto done = OnScopeExit([this] { m_batchRunning = false; });
        Batch();
    }
    m_doors.PropertyPages->RefreshLevelProperties(true);
}

// ---- the drawing beside the tree ----------------------------------------------------------------------

namespace {
constexpr std::uint32_t kRepaintLevelKind = 0x08000000;
constexpr std::uint32_t kRepaintAll = 0x10000000;
} // namespace

void TMainForm::MainTreeExpanded(TNode *Node)
{
    m_doors.Drawing->SetRepaintFlags(kRepaintLevelKind);
    BindDrawingTools(Node, true);
    RepaintDrawingZoomAll(false);
}

void TMainForm::MainTreeCollapsed(TNode *Node)
{
    // Set ahead of the check below, so the drawing gets the flag even while it is not active;
    // binding and repainting are left to the active case.
    m_doors.Drawing->SetRepaintFlags(kRepaintLevelKind);
    if (!IsDrawingActive())
        return;
    BindDrawingTools(Node, true);
    m_doors.Drawing->SetRepaintFlags(kRepaintAll);
    RepaintDrawingZoomAll(false);
}

// Compares the selected level with Level and flags the drawing when they differ in kind. Two
// levels of the same type under the same parent need no flag; a different parent, a different
// type, or a level on one side alone does.
void TMainForm::CheckSelectionKindChanged(TLevel *Level)
{
    if (!IsDrawingActive())
        return;
    TLevel *current = GetCurrentLevel();
    if (!current && !Level)
        return;
    if (current && Level && current->GetParentLevel() == Level->GetParentLevel()
        && current->GetLevelType() == Level->GetLevelType())
        return;
    m_doors.Drawing->SetRepaintFlags(kRepaintLevelKind);
}

void TMainForm::BindDrawingTools(TNode *Node, bool Force)
{
    if (!Node || !IsDrawingActive())
        return;
    // In this edit state the tools are bound to no level, and m_newLevelType keeps its value.
    if (m_editState == 5) {
        m_doors.DrawingTools->BindLevel(nullptr, Force);
        return;
    }
    m_doors.DrawingTools->BindLevel(Node->Data.Level, Force);
    m_newLevelType = Node->Data.Level ? Node->Data.Level->GetLevelType() : TLevelType::ltNone;
}

// Makes sure that the calendar profile with OID 1 exists: taken from the loaded list, else from
// the database, else built from the calendar library and stored.
void TMainForm::LoadGlobalData()
{
    postStatus(4, ResourceString("Loading Global data..."));
    TBaseList *profiles = m_pd->GetCalendarProfileList();
    TProxyBase *mapper = TPDList::GetInstance()->GetProxy(TCalendarProfile::StaticClassInfo());
    if (!profiles || !mapper)
        return;
    profiles->GetCount(); // loads the list
    if (profiles->GetItemByID(1, true))
        return;
    // Two clients opening a new database together both miss the profile in their lists: only the
    // database, asked inside the transaction that stores it, tells whether it is still missing.
    ICollector *collector = m_pd->GetCollector();
    // The result is kept so that EndTransaction is called only for a transaction begun here. The
    // guard ends it when the method is left, which is after the Update at the bottom.
    const bool started = collector && collector->BeginTransaction();
    const auto end = OnScopeExit([&] {
        if (started)
            collector->EndTransaction();
    });
    // The list's items know their list, so that freeing them (the mappers own them) leaves it.
    if (mapper->ObjectExists(1)) {
        TBaseObject *stored = mapper->CreateInstance(1);
        stored->SetOwnerList(profiles);
        profiles->Add(stored, false);
        return;
    }
    auto *profile = static_cast<TCalendarProfile *>(mapper->CreateInstance(1));
    profile->SetOwnerList(profiles);
    profile->SetLoaded(true);
    profile->SetText(QStringLiteral("Std. Calendar Profile"));
    profiles->Add(profile, true);
    TKVCalendarInterface &library = TKVCalendarInterface::GetReference();
    auto *system = dynamic_cast<TSystemSettings *>(TSettingsFactory::GetSystem());
    // Without system settings the calendar with value 0 is used.
    const TKVCalendar calendar = EnumValue<TKVCalendar>(system ? system->GetCalendarProfile() : 0);
    const int last = library.EndYear(calendar);
    // A negative start year skips the loop, leaving the profile without yearly data. Years for
    // which the library has no days are passed over one by one.
    for (int year = library.StartYear(calendar); year >= 0 && year <= last; ++year) {
        TCalendarDays days{};
        if (!library.GetCalendarDays(calendar, year, days))
            continue;
        auto *data = static_cast<TCalendarData *>(profile->GetCalendarDataList()->Add());
        data->SetYear(year);
        for (int d = 0; d < 7; ++d) {
            // Entries 0 to 6 of days are the ordinary days and 7 to 13 the holidays, in the same
            // weekday order: for d = 2 these are entries 2 and 9.
            data->SetOrdinary(TDayInWeek(d), days[std::size_t(d)]);
            data->SetHolidays(TDayInWeek(d), days[std::size_t(d + 7)]);
        }
        // Divided by 7.0 to keep the fraction: 365 in entry 14 gives about 52.14 weeks, where
        // whole-number division would give 52.
        data->SetWeeks(days[14] / 7.0);
        data->SetMonths(12);
    }
    // Stored inside the transaction. The profiles' key is their own number, so no generated key
    // sequence can collide with it later.
    if (TProxyListBase *mappers = TPDList::GetInstance()->GetProxyList())
        mappers->Update(nullptr);
}

void TMainForm::RecalculateLevel(TLevel &Level) { m_changeList->Recalculate(Level, true, 1); }

} // namespace kv
