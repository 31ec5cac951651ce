/*
 * Turns domain objects into tree nodes in two steps: a DoExecute override fills m_plan with plain
 * descriptions, then a timer makes tree items from them in batches. The plan is addressed by index
 * and a parent stands before its children; m_items holds the made item at the same index, which is
 * how a batch finds a node's parent. Expansion waits until the last node exists. Most groupings
 * use shared helpers that open a group, add a list's objects and drop the group if it stayed
 * empty, and such a group must be closed before the next one is opened.
 */
#include "quality/windows/TreeOperation.h"
#include "quality/windows/TreeNodes.h"

#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/Personnel.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Objects.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSymbols.h"
#include "domain/users/Users.h"
#include "platform/rtl/Translate.h"

#include <QSet>
#include <QTimer>
#include <QTreeWidget>

namespace kv::quality {

// --- Programme texts -----------------------------------------------------------------------------

QString ProgramValueText(int Value)
{
    // Both the user and the settings have to be there; a user without settings gets the default
    // symbols too.
    TUser *user = TUserList::GetActiveUser();
    if (user && user->GetSettings())
        return user->GetSettings()->GetProgramSymbols()->AsString(Value);
    // Without a user the symbols are the untranslated defaults.
    return TProgramSymbols().AsString(Value);
}

// Kind uses the even numbers of TProgOperation's groups, so that class can pass its group number
// straight on. An odd or unknown Kind gives an empty text, which the caller takes as nothing to
// list.
QString ProgramInfoText(const TProgramInfo *Info, int Kind)
{
    if (!Info)
        return {};
    int days = -1, floor = -1, inventory = -1;
    switch (Kind) {
    case 0:
        days = Info->GetP1Days(), floor = Info->GetP1ThoFlo(), inventory = Info->GetP1ThoInv();
        break;
    case 2:
        days = Info->GetP2Days(), floor = Info->GetP2ThoFlo(), inventory = Info->GetP2ThoInv();
        break;
    case 4:
        days = Info->GetP3Days(), floor = Info->GetP3ThoFlo(), inventory = Info->GetP3ThoInv();
        break;
    default:
        return {};
    }
    // Only the days decide whether there is a programme; a floor or inventory value of -1 merely
    // adds no characters, so 5, -1, 2 becomes "52".
    if (days == -1 || days == -2)
        return {};
    // The dots keep two-digit days readable: 12, 3, 1 gives "12.3.1", while plain joining would
    // give "1231", the same as 1, 23, 1. Days of 9 or less, and the negative symbol values, are
    // joined without dots, so 5, 2, 1 gives "521".
    if (days > 9)
        return ProgramValueText(days) + QLatin1Char('.') + ProgramValueText(floor) + QLatin1Char('.') + ProgramValueText(inventory);
    return ProgramValueText(days) + ProgramValueText(floor) + ProgramValueText(inventory);
}

// --- The run -------------------------------------------------------------------------------------

TTreeOperation::TTreeOperation() : m_timer(new QTimer(this))
{
    // An interval of 0 lets the timer fire each time the event loop has handled its waiting
    // events, so input and painting get their turn between batches.
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, &TTreeOperation::addBatch);
}

// A run cut off by destruction just ends: the timer is stopped here without going through finish,
// so OnFinished is not called.
TTreeOperation::~TTreeOperation()
{
    m_destroying = true;
    m_timer->stop();
}

void TTreeOperation::SetTree(QTreeWidget *Value)
{
    // The old run must end before the tree is exchanged; otherwise its remaining nodes would go
    // into the new tree, under parents that belong to the old one. Ending it calls OnFinished.
    Stop();
    m_tree = Value;
    if (m_tree)
        m_tree->clear();
}

TCustomer *TTreeOperation::Customer() const { return Level ? Level->GetCustomerLevel() : nullptr; }

bool TTreeOperation::Execute()
{
    // Refusing here protects the plan and the item list, which a running timer is still reading.
    if (IsRunning() || m_destroying)
        return false;
    m_finished = false;
    m_plan.clear();
    // The pointers in m_items belong to the tree and die with the clear below, so they are dropped
    // together with the plan they match.
    m_items.clear();
    m_next = 0;
    if (m_tree)
        m_tree->clear();
    try {
        // Without a Level the plan stays empty and the run ends at once as completed. The
        // DoExecute overrides can therefore use Level without testing it.
        if (Level)
            DoExecute();
    } catch (...) {
        // Puts the operation back into the finished state before the exception goes on; otherwise
        // IsRunning would stay true and later calls would be refused.
        finish(false);
        throw;
    }
    // With nothing to add, OnFinished is called from inside Execute, before it returns; in the
    // other case it comes later from the timer. A caller has to be ready for both.
    if (m_plan.empty() || !m_tree)
        finish(true);
    else
        m_timer->start();
    return true;
}

void TTreeOperation::Stop()
{
    // An ended run is left alone, so OnFinished is not called a second time for it. A running one
    // ends right here, as finish stops the timer and no further batch comes.
    if (m_finished)
        return;
    finish(false);
}

void TTreeOperation::finish(bool Completed)
{
    m_timer->stop();
    // Expansion is done last because expandRecursively reaches only descendants that already
    // exist. It is left out for a stopped run, where m_items is shorter than m_plan.
    if (Completed && m_tree) {
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (m_plan[i].ExpandAll)
                m_items[i]->setExpanded(true), m_tree->expandRecursively(m_tree->indexFromItem(m_items[i]));
            else if (m_plan[i].Expand)
                m_items[i]->setExpanded(true);
        }
    }
    // The state is set before the callback, so that OnFinished can already start another run with
    // Execute.
    m_finished = true;
    if (OnFinished)
        OnFinished();
}

void TTreeOperation::addBatch()
{
    // m_tree is a QPointer and turns null when the widget is deleted, so a tree that vanishes
    // between two batches ends the run instead of being written to.
    if (m_finished || m_destroying || !m_tree) {
        finish(false);
        return;
    }
    m_tree->setUpdatesEnabled(false);
    // 1200 planned nodes go in as 500, 500 and 200. With exactly 1000 the second batch also
    // finishes the run, as the test at the end compares with the plan's size.
    const size_t end = std::min(m_plan.size(), m_next + BatchSize);
    for (; m_next < end; ++m_next) {
        const TPlannedNode &planned = m_plan[m_next];
        // The parent's item exists already, perhaps from an earlier batch, because a node is
        // planned only after its parent and items are pushed in plan order.
        auto *item = planned.Parent < 0 ? new QTreeWidgetItem(m_tree.data()) : new QTreeWidgetItem(m_items[size_t(planned.Parent)]);
        item->setText(0, planned.Text);
        item->setData(0, nrObject, QVariant::fromValue(reinterpret_cast<quintptr>(planned.Object)));
        item->setData(0, nrStateIndex, planned.StateImage);
        // The font starts from the tree's own, so family and size stay; nodes without a mark get
        // no font and follow the tree's.
        if (planned.Bold || planned.Italic || planned.StrikeOut) {
            QFont font = m_tree->font();
            font.setBold(planned.Bold);
            font.setItalic(planned.Italic);
            font.setStrikeOut(planned.StrikeOut);
            item->setFont(0, font);
        }
        m_items.push_back(item);
    }
    m_tree->setUpdatesEnabled(true);
    if (m_next >= m_plan.size())
        finish(true);
}

// --- Planning ------------------------------------------------------------------------------------

int TTreeOperation::AddNode(const QString &Text, int Parent)
{
    // The returned index stays valid while nodes are appended, but a reference from Node does not:
    // push_back may move the plan. Callers therefore keep the index and call Node again for each
    // change.
    TPlannedNode node;
    node.Parent = Parent;
    node.Text = Text;
    m_plan.push_back(std::move(node));
    return int(m_plan.size()) - 1;
}

// A level is shown as the active user's settings word it, and falls back to identifier and name
// without them. A null Object still gets a node, with empty text.
int TTreeOperation::AddObjectNode(TBaseObject *Object, int Parent)
{
    QString text;
    if (auto *level = dynamic_cast<TLevel *>(Object)) {
        TUser *user = TUserList::GetActiveUser();
        text = user && user->GetSettings() ? user->GetSettings()->GetNodeText(level)
                                           : level->GetUserID() + QStringLiteral(", ") + level->GetText();
    } else if (Object) {
        text = Object->GetUserID() + QStringLiteral(", ") + Object->GetText();
    }
    const int index = AddNode(text, Parent);
    m_plan[size_t(index)].Object = Object;
    return index;
}

int TTreeOperation::ChildCount(int Index) const
{
    int count = 0;
    // Children are planned after their parent, so the search can start behind Index. Only direct
    // children are counted, not their descendants.
    for (size_t i = size_t(Index) + 1; i < m_plan.size(); ++i)
        if (m_plan[i].Parent == Index)
            ++count;
    return count;
}

void TTreeOperation::DeleteNode(int Index)
{
    // Groups are planned and filled one after another: the node's subtree is the end of the plan.
    if (Index >= 0 && size_t(Index) < m_plan.size())
        m_plan.resize(size_t(Index));
}

namespace {
// Adds the group's objects of List as children, each with AddObjectNode.
void addChildren(TTreeOperation &Op, TBaseList *List, int Group)
{
    // A missing list counts as an empty one: the group gets no children and closeGroup then
    // removes it.
    if (!List)
        return;
    for (int i = 0; i < List->GetCount(); ++i)
        Op.AddObjectNode(List->GetItem(i), Group);
}

// A group that stays without children is not shown.
void closeGroup(TTreeOperation &Op, int Group, bool ExpandAll = true)
{
    // DeleteNode cuts the plan off at the group, so this has to run before anything else is
    // planned behind it; a later group would be lost as well.
    if (Op.ChildCount(Group) == 0)
        Op.DeleteNode(Group);
    else if (ExpandAll)
        Op.Node(Group).ExpandAll = true;
    else
        Op.Node(Group).Expand = true;
}

int boldGroup(TTreeOperation &Op, const QString &Caption, TBaseObject *Object = nullptr)
{
    const int group = Op.AddNode(Caption, -1);
    Op.Node(group).Bold = true;
    Op.Node(group).Object = Object;
    return group;
}

// Relies on the order of TLevelType: every type declared after ltRoomGrp counts as a room.
bool isRoomLike(TLevel *Level) { return Level->GetLevelType() > TLevelType::ltRoomGrp; }

// The customer's basis set when it is a stored one; nullptr otherwise.
TBasisSet *basisSetOf(TCustomer *Customer)
{
    TBasisSet *set = Customer ? Customer->GetBasisSet() : nullptr;
    return set && set->GetOID() >= 0 ? set : nullptr;
}

// Plans the level before its children, so the recursion can hand down its index as their parent.
// The index is used throughout because the recursive calls make the plan grow.
void addLevelNode(TTreeOperation &Op, TLevel *Level, int Parent)
{
    const int node = Op.AddObjectNode(Level, Parent);
    // An inactive level strikes out everything below it too, since the test also looks at the
    // parents.
    if (Level->InActiveSelfOrParent())
        Op.Node(node).StrikeOut = true;
    if (isRoomLike(Level)) {
        if (Op.CheckQualityProfile) {
            TServiceInfo *service = Level->GetServiceInfo();
            TQualityProfile *profile = service ? service->GetQualityProfile() : nullptr;
            // A quality profile with identifier 0 counts as present here, whereas the room type
            // below needs at least 1. Both checks set the same italics, so the tree does not show
            // which of them failed.
            if (!profile || profile->GetOID() < 0)
                Op.Node(node).Italic = true;
        }
        if (Op.CheckHygienicRoomType) {
            TBaseObject *type = Level->GetHygienicRoomType();
            if (!type || type->GetOID() < 1)
                Op.Node(node).Italic = true;
        }
    }
    if (TLevelList *children = Level->GetLevelList())
        for (int i = 0; i < children->GetCount(); ++i)
            addLevelNode(Op, static_cast<TLevel *>(children->GetItem(i)), node);
}
} // namespace

// The starting level itself becomes the root node, unlike in the programme grouping, which looks
// only at what lies below it.
void TLevelOperation::DoExecute() { addLevelNode(*this, Level, -1); }

void TProgOperation::DoExecute()
{
    // Group of kind k at groups[k]: 0, 2, 4 the periods, 1, 3, 5 their alternative programmes.
    const char *const captions[6] = {"Program P1", "Alternative Program P1", "Program P2",
                                     "Alternative Program P2", "Program P3", "Alternative Program P3"};
    int groups[6];
    for (const int kind : {0, 2, 4, 1, 3, 5})
        groups[kind] = -1;
    // The alternatives follow the three periods in the tree, though the numbers interleave them.
    // All six groups are planned before any child, so they are shown even when empty: DeleteNode
    // on one would also cut off the groups and programmes planned behind it.
    for (const int kind : {0, 2, 4, 1, 3, 5})
        groups[kind] = AddNode(ResourceString(captions[kind]), -1);
    // One set per group keeps a text from being listed twice. If three rooms have "521" in period
    // 1, the group shows it once, and the node carries the programme of the first room met.
    QSet<QString> listed[6];
    const auto addProgram = [&](TProgramInfo *Info, int Kind) {
        QString text;
        switch (Kind) {
        case 1: text = Info ? Info->GetAltPgmP1() : QString(); break;
        case 3: text = Info ? Info->GetAltPgmP2() : QString(); break;
        case 5: text = Info ? Info->GetAltPgmP3() : QString(); break;
        default: text = ProgramInfoText(Info, Kind); break;
        }
        if (text.isEmpty() || listed[Kind].contains(text))
            return;
        listed[Kind].insert(text);
        Node(AddNode(text, groups[Kind])).Object = Info;
    };
    // A std::function, because the lambda has to call itself. It goes depth first, and the
    // starting level's own programme is not listed.
    const std::function<void(TLevel *)> walk = [&](TLevel *Parent) {
        TLevelList *children = Parent->GetLevelList();
        for (int i = 0; children && i < children->GetCount(); ++i) {
            auto *level = static_cast<TLevel *>(children->GetItem(i));
            if (level->GetLevelType() > TLevelType::ltCustomer) {
                TServiceInfo *service = level->GetServiceInfo();
                TQualityProfile *profile = service ? service->GetQualityProfile() : nullptr;
                // Without a stored quality profile a level's programmes are left out, but the walk
                // still goes on to its children.
                if (profile && profile->GetOID() >= 0)
                    for (const int kind : {0, 2, 4, 1, 3, 5})
                        addProgram(level->GetProgramInfo(), kind);
            }
            walk(level);
        }
    };
    walk(Level);
    for (const int group : groups)
        Node(group).ExpandAll = true;
}

void TFreqOperation::DoExecute()
{
    TBasisSet *set = basisSetOf(Customer());
    if (!set)
        return;
    const std::pair<TObjectBaseSet *, const char *> sets[7] = {
        {set->GetFloObjectSet(), "Floor"},     {set->GetWalObjectSet(), "Wall"},
        {set->GetInvObjectSet(), "Inventory"}, {set->GetCeiObjectSet(), "Ceiling"},
        {set->GetWinObjectSet(), "Window"},    {set->GetSupObjectSet(), "Supplementary Time"},
        {set->GetOutObjectSet(), "Out door"}};
    // The group carries the object set itself. A missing set gives a group without children, which
    // closeGroup takes away again.
    for (const auto &[objects, caption] : sets) {
        const int group = boldGroup(*this, ResourceString(caption), objects);
        if (objects)
            addChildren(*this, objects->GetFreqProfileList(), group);
        closeGroup(*this, group);
    }
}

void TDepaOperation::DoExecute()
{
    TCustomer *customer = Customer();
    if (!customer)
        return;
    const char *const captions[10] = {"_list_Department A", "_list_Department B", "_list_Department C",
                                      "_list_Department D", "_list_Department E", "_list_Department F",
                                      "_list_Department G", "_list_Department H", "_list_Department I",
                                      "_list_Department J"};
    // Sub-departments go under the group itself, not under their parent department, so the tree
    // shows all depths as one flat list, each department directly before its own sub-departments.
    const std::function<void(TDepartmentList *, int)> flatten = [&](TDepartmentList *List, int Group) {
        for (int i = 0; List && i < List->GetCount(); ++i) {
            TDepartment *department = List->GetItems(i);
            AddObjectNode(department, Group);
            flatten(department->GetDepartmentList(), Group);
        }
    };
    for (int d = 0; d < 10; ++d) {
        const int group = boldGroup(*this, ResourceString(captions[d]));
        // Caption d belongs to type dtDepA + d, so the ten types must stay consecutive and in the
        // captions' order.
        flatten(customer->DepartmentList(static_cast<TDepartmentType>(int(TDepartmentType::dtDepA) + d)), group);
        closeGroup(*this, group);
    }
}

void TWorkOperation::DoExecute()
{
    TCustomer *customer = Customer();
    TWorkPlanList *plans = customer ? customer->GetWorkPlanList() : nullptr;
    if (!plans)
        return;
    // The plan type goes in front of the period only when the work plans differ in it; otherwise
    // it would repeat the same words in every caption.
    const bool mixed = plans->WorkplansInDifferentPlanTypes();
    // Each pair of plan type and period type gets its own pass over the work plans, and pairs
    // without any are dropped. Both enumerations have to be consecutive, and a plan whose type
    // lies outside these bounds is not listed.
    for (int planType = int(TPlanType::ptPlanType0); planType <= int(TPlanType::ptPlanType4); ++planType) {
        for (int periodType = int(TPeriodType::ptPeriod1); periodType <= int(TPeriodType::ptPeriodic2); ++periodType) {
            const auto plan = static_cast<TPlanType>(planType);
            const auto period = static_cast<TPeriodType>(periodType);
            QString caption = customer->PeriodTypeToStr(period);
            if (mixed)
                caption = customer->PlanTypeToStr(plan) + QStringLiteral(", ") + caption;
            const int group = boldGroup(*this, caption, customer);
            for (int i = 0; i < plans->GetCount(); ++i) {
                auto *work = static_cast<TWorkPlan *>(plans->GetItem(i));
                if (work->GetPlanType() == plan && work->GetPeriodType() == period)
                    AddObjectNode(work, group);
            }
            // Opens the group by one level only, not with every descendant.
            closeGroup(*this, group, false);
        }
    }
}

void TBossOperation::DoExecute()
{
    TCustomer *customer = Customer();
    if (!customer)
        return;
    // Made with AddNode so that the root shows the customer's name alone; AddObjectNode would use
    // the user's node text or add the identifier.
    const int root = AddNode(customer->GetText(), -1);
    Node(root).Object = customer;
    QSet<TPersonnel *> listed;
    TWorkPlanList *plans = customer->GetWorkPlanList();
    for (int i = 0; plans && i < plans->GetCount(); ++i) {
        TPersonnel *leader = static_cast<TWorkPlan *>(plans->GetItem(i))->GetLeader();
        // A leader of several work plans appears once, at the place of the first. One without
        // initials is passed over.
        if (!leader || leader->GetInits().isEmpty() || listed.contains(leader))
            continue;
        listed.insert(leader);
        AddObjectNode(leader, root);
    }
    Node(root).Expand = true;
}

namespace {
// A root with the basis set's name and the objects of the list it gives as children.
void basisSetList(TTreeOperation &Op, const std::function<TBaseList *(TBasisSet &)> &ListOf, const QString &Caption = {})
{
    // Without a stored basis set nothing is planned and the tree stays empty. With one, the root
    // is shown even if the list is missing or has no objects, since closeGroup is not used here.
    TBasisSet *set = basisSetOf(Op.Customer());
    if (!set)
        return;
    const int root = Op.AddNode(Caption.isEmpty() ? set->GetText() : Caption, -1);
    Op.Node(root).Object = set;
    addChildren(Op, ListOf(*set), root);
    Op.Node(root).Expand = true;
}
} // namespace

void TQualOperation::DoExecute() { basisSetList(*this, [](TBasisSet &S) { return S.GetQualityProfileList(); }); }

void TBasisModelOperation::DoExecute() { basisSetList(*this, [](TBasisSet &S) { return S.GetBasisModelList(); }); }

void TServiceProfilesOperation::DoExecute()
{
    basisSetList(*this, [](TBasisSet &S) { return S.GetServiceProfileList(); });
}

void TFloorTypesOperation::DoExecute()
{
    basisSetList(*this, [](TBasisSet &S) -> TBaseList * {
        // Without a floor set the list is null, which addChildren accepts, so only the root is
        // shown.
        TObjectBaseSet *floors = S.GetFloObjectSet();
        return floors ? floors->GetObjectList() : nullptr;
    });
}

void THygienicRoomTypeOperation::DoExecute()
{
    // Passes a caption of its own, which replaces the basis set's name at the root; the root still
    // carries the basis set as its object.
    basisSetList(*this, [](TBasisSet &S) { return S.GetHygienicRoomTypeList(); }, ResourceString("Hygienic Roomtypes"));
}

void TNIRProfilesOperation::DoExecute()
{
    TBasisSet *set = basisSetOf(Customer());
    if (!set)
        return;
    const QString all = ResourceString("_list_NIR Hygiene Profile") + QStringLiteral(", ") + ResourceString("Primary")
                        + QStringLiteral(" / ") + ResourceString("Secondary") + QStringLiteral(" / ")
                        + ResourceString("Tertiary");
    const std::pair<QString, int> groups[4] = {{ResourceString("_list_NIR Hygiene Profile, Primary"), 1},
                                               {ResourceString("_list_NIR Hygiene Profile, Secondary"), 2},
                                               {ResourceString("_list_NIR Hygiene Profile, Tertiary"), 3},
                                               {all, 0}};
    // Every group lists the same profiles; what differs is the slot a choice is meant for. With 5
    // profiles the plan holds 4 times 6, that is 24 nodes; with none, all four groups go.
    for (const auto &[caption, slot] : groups) {
        const int group = boldGroup(*this, caption);
        // Only the group gets the slot; the profiles below it keep -1, so the slot of a chosen
        // profile has to be read from its parent. Slot 0, the group for all three, is thus
        // distinct from no slot.
        Node(group).StateImage = slot;
        addChildren(*this, set->GetNIRHygieneProfileList(), group);
        closeGroup(*this, group);
    }
}

std::unique_ptr<TTreeOperation> TOperationFactory::CreateOperation(int Index)
{
    // The numbers are the page indexes, so a new operation must not shift the existing ones. The
    // result has neither tree nor Level yet; the caller sets both before Execute.
    switch (Index) {
    case 0: return std::make_unique<TLevelOperation>();
    case 1: return std::make_unique<TProgOperation>();
    case 2: return std::make_unique<TFreqOperation>();
    case 3: return std::make_unique<TDepaOperation>();
    case 4: return std::make_unique<TWorkOperation>();
    case 5: return std::make_unique<TBossOperation>();
    case 6: return std::make_unique<TQualOperation>();
    case 7: return std::make_unique<TBasisModelOperation>();
    case 8: return std::make_unique<TServiceProfilesOperation>();
    case 9: return std::make_unique<TFloorTypesOperation>();
    case 10: return std::make_unique<THygienicRoomTypeOperation>();
    case 11: return std::make_unique<TNIRProfilesOperation>();
    default: return nullptr;
    }
}

} // namespace kv::quality
