/*
 * Keeps one department per dimension for an object, the department tree behind each dimension, and
 * the time and cost sums that run up such a tree. A relation holds its departments in a slot
 * array; a change made through SetDepartment passes ChangeDepartment first, which records the
 * dimension as changed. A department creates its sub-list, supplement, rates and sums when they
 * are first asked for, and looks upward through OwnerRef to reach the departments and the customer
 * above it. The dimension of a tree is decided by its top list and handed to departments as they
 * join a persistent list. The Load methods store directly, while the setters also trigger the
 * writing.
 */
#include "domain/levels/Departments.h"

#include "domain/core/ClassCast.h"
#include "domain/core/CollectionModifyers.h"
#include "domain/core/Proxies.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/levels/Rooms.h"
#include "domain/planning/TimeCosts.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "domain/timestandards/WTSPInfos.h"
#include "platform/typinfo/FieldType.h"

namespace kv {

// The relation passes nullptr where the other two classes pass a factory, as it serves as a base.
// Some properties are stored through other accessors than the published ones: UserID is kept as
// "ID" through the Ex pair, Text as "Name" through SetTextEx. DepType and WTSPInfo have no
// StoredIn part.
KV_IMPLEMENT_CLASS(TDepartmentRelation, TObjectRelation, nullptr)
KV_IMPLEMENT_CLASS(TDepartment, TObjectRelation, KV_FACTORY(TDepartment),
                   kv::Published("UserID", &TDepartment::GetUserID, &TDepartment::SetUserID)
                       .StoredAs("ID")
                       .StoredThrough(&TDepartment::GetUserIDEx, &TDepartment::SetUserIDEx)
                       .StoredIn(TFieldType::ftString, 12).ColumnAt(2).LoadedDirectly(),
                   kv::Published("Text", &TDepartment::GetText, &TDepartment::SetText)
                       .StoredAs("Name")
                       .StoredThrough(&TDepartment::GetText, &TDepartment::SetTextEx)
                       .StoredIn(TFieldType::ftString, 50).ColumnAt(1),
                   kv::Published("Comment", &TDepartment::GetComment, &TDepartment::SetComment)
                       .StoredIn(TFieldType::ftMemo, 120).ColumnAt(7),
                   kv::Published("ShortNote", &TDepartment::GetShortNote, &TDepartment::SetShortNote)
                       .StoredIn(TFieldType::ftMemo, 1).ColumnAt(9),
                   kv::Published("DepType", &TDepartment::GetDepType, &TDepartment::SetDepType),
                   kv::Published("WTSPInfo", &TDepartment::GetWTSPInfo, &TDepartment::SetWTSPInfo))
KV_IMPLEMENT_CLASS(TDepartmentList, TBaseList, KV_FACTORY(TDepartmentList))

// --- TDepartmentRelation ---------------------------------------------------------------------------

TDepartmentRelation::~TDepartmentRelation()
{
    for (TRef &dep : m_deps)
        FreeObject(dep);
}

// Type must be A to J, because it is turned into an array index unchecked; Department tests it
// first. The method is const yet may fill the slot, which is why m_deps is mutable.
TDepartment *TDepartmentRelation::InitDep(TDepartmentType Type) const
{
    // Each of the ten kinds is asked for at every level load: the class record is found once, and
    // the slot is cast by the class table, not by comparing type names across the libraries.
    static const TClassInfo &departmentClass = TDepartment::StaticClassInfo();
    // Ordinals start at 1 and slots at 0: ordinal 1 uses slot 0, ordinal 10 uses slot 9.
    TRef &slot = m_deps[std::size_t(Ord(Type) - 1)];
    const_cast<TDepartmentRelation *>(this)->CreateAggregation(departmentClass, slot, false);
    auto *dep = ClassCast<TDepartment>(slot.get());
    // Asked for each kind whenever a level is recalculated: a department that has the type
    // already, outside a load, is left as it is (no write for nothing).
    if (dep && !(dep->HoldsDepType(Type) && dep->OutsideInit())) {
        // LoadDepType is used, not SetDepType, because SetDepType ends in Update and would turn a
        // read of the slot into a write.
        dep->BeginInit();
        dep->LoadDepType(Type);
        dep->EndInit();
    }
    return dep;
}

TDepartment *TDepartmentRelation::Department(TDepartmentType Type) const
{
    return validType(Type) ? InitDep(Type) : nullptr;
}

// A type outside A to J is ignored silently. Value is not compared with the current department
// here, so setting the same one again still marks the dimension as changed outside a load;
// DepartmentAssign filters that case out beforehand.
void TDepartmentRelation::SetDepartment(TDepartmentType Type, TDepartment *Value)
{
    if (!validType(Type))
        return;
    TRef &slot = m_deps[std::size_t(Ord(Type) - 1)];
    // Must run before the slot is replaced, since the old department is read from the slot.
    ChangeDepartment(dynamic_cast<TDepartment *>(slot.get()), Value, Type);
    SetAssociation(slot, Value);
}

bool TDepartmentRelation::DepartmentAssign(TDepartment *Value)
{
    if (!Value)
        return false;
    // The dimension comes from the department itself, so the caller cannot choose a wrong slot.
    // The test below compares with the bare slot and so creates no placeholder.
    const TDepartmentType type = Value->GetDepType();
    if (!validType(type) || m_deps[std::size_t(Ord(type) - 1)] == Value)
        return false;
    SetDepartment(type, Value);
    return true;
}

void TDepartmentRelation::LoadDepartment(TDepartmentType Type, TDepartment *Value)
{
    if (!validType(Type))
        return;
    TRef &slot = m_deps[std::size_t(Ord(Type) - 1)];
    // Needed before the release below: with the same department on both sides, the slot would be
    // let go and then filled with what was just released.
    if (slot == Value)
        return;
    FreeObject(slot);
    slot = Value;
    if (Value)
        FreeNotification(Value);
}

void TDepartmentRelation::ChangeDepartment(TDepartment *Old, TDepartment *New, TDepartmentType Type)
{
    // While rows are being loaded, a filled slot is no change and must not be recorded. An import
    // also runs in the initializing state, but brings new data, so it passes when either this
    // object or its customer is importing.
    if (GetInitializing()) {
        auto *self = const_cast<TDepartmentRelation *>(this);
        TBaseObject *customer = self->GetCustomer();
        if (!GetImportInProgress() && !(customer && customer->GetImportInProgress()))
            return;
    }
    // The hook runs before the mark is set, so an override that reads the changed set does not yet
    // find Type there on a first change.
    DoChangeDepartment(Old, New);
    m_changed.Include(Type);
}

void TDepartmentRelation::DoChangeDepartment(TDepartment *, TDepartment *) {}

void TDepartmentRelation::Notification(TBaseObject *Partner, TOperation Operation)
{
    // The loop does not stop at the first hit, so a department that sits in several slots is
    // handled in each of them.
    if (Partner)
        for (TRef &dep : m_deps)
            if (dep == Partner)
                ChangeAggregation(dep, Partner, Operation, nullptr);
    TObjectRelation::Notification(Partner, Operation);
}

// Only clears pointers: neither the change hook nor the changed set is touched, so a vanished
// department does not count as a reassignment.
void TDepartmentRelation::DropReference(TBaseObject *Partner)
{
    TObjectRelation::DropReference(Partner);
    for (TRef &dep : m_deps)
        if (dep == Partner)
            dep = nullptr;
}

void TDepartmentRelation::ClearAssociations()
{
    TObjectRelation::ClearAssociations();
    for (TRef &dep : m_deps)
        FreeObject(dep);
}

// --- TDepartment -----------------------------------------------------------------------------------

TDepartment::TDepartment(TBaseObject *AOwner, std::int32_t AOID) : TObjectRelation(AOwner, AOID) {}

// The two records are held by plain references and need an explicit release. The sub-list is an
// owning pointer and goes by itself; m_customer is merely a cached pointer and is left alone.
TDepartment::~TDepartment()
{
    FreeObject(m_wtspInfo);
    FreeObject(m_costInfo);
}

TDepartmentType TDepartment::GetDepType() const
{
    EnsureInit();
    return m_depType;
}

void TDepartment::SetDepType(TDepartmentType Value)
{
    // Loading comes first, so that the comparison sees the stored type and not the dtNone a fresh
    // object starts with.
    Init();
    if (m_depType == Value)
        return;
    LoadDepType(Value);
    Update();
}

void TDepartment::LoadDepType(TDepartmentType Value)
{
    m_depType = Value;
    // A sub-list that does not exist yet needs nothing, as GetDepartmentList hands it m_depType
    // when making it. Only the list's own field is set here; the departments inside it are not
    // visited.
    if (m_subList)
        m_subList->SetDepType(Value);
}

bool TDepartment::HoldsDepType(TDepartmentType Value) const
{
    // Both places have to agree. With type B here and a sub-list still at A the answer is false,
    // and InitDep then loads the type again to bring the list into step.
    return m_depType == Value && (!m_subList || m_subList->GetDepType() == Value);
}

TDepartmentList *TDepartment::GetDepartmentList() const
{
    if (!m_subList)
        m_subList = MakeOwned<TDepartmentList>(const_cast<TDepartment *>(this), m_depType);
    return m_subList.get();
}

TWTSPInfo *TDepartment::GetWTSPInfo() const
{
    const_cast<TDepartment *>(this)->CreateAggregation(TWTSPInfo::StaticClassInfo(), m_wtspInfo, true);
    return static_cast<TWTSPInfo *>(m_wtspInfo);
}

void TDepartment::SetWTSPInfo(TWTSPInfo *Value) { SetAggregation(m_wtspInfo, Value); }

ObjectWorkTypes::TCostInfo *TDepartment::GetCostInfo() const
{
    const_cast<TDepartment *>(this)->CreateAggregation(ObjectWorkTypes::TCostInfo::StaticClassInfo(), m_costInfo, true);
    return static_cast<ObjectWorkTypes::TCostInfo *>(m_costInfo);
}

void TDepartment::SetCostInfo(ObjectWorkTypes::TCostInfo *Value) { SetAggregation(m_costInfo, Value); }

void TDepartment::LoadCostInfo(ObjectWorkTypes::TCostInfo *Value)
{
    // The old record is released before the new one is stored, so Value is expected to be a
    // different record from the one held.
    FreeObject(m_costInfo);
    m_costInfo = Value;
    if (Value)
        FreeNotification(Value);
}

double TDepartment::GetValueCost(TObjectType ObjectType, TWorkType WorkType) const
{
    const ObjectWorkTypes::TCostInfo *info = GetCostInfo();
    // Without a cost record the result is 0, which a caller cannot tell from a rate of 0. The
    // period is fixed to ptPeriod1.
    return info ? info->GetValueCost(TPeriodType::ptPeriod1, ObjectType, WorkType) : 0;
}

bool TDepartment::UpdateCosts()
{
    ObjectWorkTypes::TCostInfo *info = GetCostInfo();
    // Also false when there is no cost record at all.
    return info && info->UpdateCosts();
}


void TDepartment::LoadWTSPInfo(TWTSPInfo *Value)
{
    FreeObject(m_wtspInfo);
    m_wtspInfo = Value;
    if (Value) {
        // The supplement is told its parent as well, a step LoadCostInfo does not take for the
        // rates.
        Value->SetCurrentParent(this);
        FreeNotification(Value);
    }
}


TDepartmentSumList *TDepartment::GetSumList() const
{
    // The unchecked cast rests on InitSums building a TDepartmentSumList; GetSumTotalList depends
    // on InitTotalSums in the same way. Change the created type and the cast together.
    return static_cast<TDepartmentSumList *>(GetSums());
}

TDepartmentTotalSumList *TDepartment::GetSumTotalList() const
{
    return static_cast<TDepartmentTotalSumList *>(GetTotalSums());
}

TOwned<TTimeCostList> TDepartment::InitSums()
{
    return MakeOwned<TDepartmentSumList>(this);
}

TOwned<TTimeCostList> TDepartment::InitTotalSums()
{
    return MakeOwned<TDepartmentTotalSumList>(this);
}

namespace {

// The department and each department above it with OID >= 0, nearest first.
template <typename F> void forDepartmentChain(TDepartment *Start, F &&f)
{
    // Relies on OwnerRef giving the parent department and not the list that holds it. For
    // department 12 below department 5 below a customer, f gets 12, then 5, and the walk ends at
    // the customer because the cast fails. A Start with a negative OID gets no call at all.
    for (TBaseObject *d = Start; d;) {
        auto *dep = dynamic_cast<TDepartment *>(d);
        if (!dep || dep->GetOID() < 0)
            break;
        f(*dep);
        d = dep->OwnerRef();
    }
}

} // namespace

// The values are added to what is there, so negative ones reduce it. Adding time 2 and cost 30 to
// department 12 below department 5 raises the sum of 12 and the totals of 12 and 5; the plain sum
// of 5 stays as it was.
void TDepartment::UpdateSum(double Time, double Cost, TObjectType ot, TWorkType wt, TPeriodType pt, TPlanType plan)
{
    TTimeCost *sum = GetSumList()->GetOrAddSum(ot, wt, pt, plan);
    sum->SetTime(sum->GetTime() + Time);
    sum->SetCost(sum->GetCost() + Cost);
    forDepartmentChain(this, [&](TDepartment &dep) {
        TTimeCost *total = dep.GetSumTotalList()->GetOrAddSum(ot, wt, pt, plan);
        total->SetTime(total->GetTime() + Time);
        total->SetCost(total->GetCost() + Cost);
    });
}

// First half of a recalculation, with AddTotals as the second. A list opened here by
// StartCalculation is closed there by FinishCalculation, so both calls need the same department,
// the same chain above it and matching flags. If a level goes from 10 to 12, a total of 100
// becomes 90 here and 102 after AddTotals.
void TDepartment::SubtractTotals(TTimeCostPTList &Sums, TPlanType Plan, bool StartCalculation)
{
    if (StartCalculation)
        GetSumList()->BeginCalc(false);
    GetSumList()->SubtractSums(Sums, Plan);
    forDepartmentChain(this, [&](TDepartment &dep) {
        if (StartCalculation)
            dep.GetSumTotalList()->BeginCalc(false);
        dep.GetSumTotalList()->SubtractSums(Sums, Plan);
    });
}

void TDepartment::AddTotals(TTimeCostPTList &Sums, TPlanType Plan, bool FinishCalculation)
{
    GetSumList()->AddSums(Sums, Plan);
    // EndCalc follows AddSums, so that a list leaves the calculation with the new figures already
    // in it.
    if (FinishCalculation)
        GetSumList()->EndCalc();
    forDepartmentChain(this, [&](TDepartment &dep) {
        dep.GetSumTotalList()->AddSums(Sums, Plan);
        if (FinishCalculation)
            dep.GetSumTotalList()->EndCalc();
    });
}

namespace {

void collectLevels(TBaseList *List, TDepartment *Dep, TDepartmentType Type, TDepartmentsLevels &Found)
{
    if (!List)
        return;
    for (int i = 0, n = List->GetCount(); i < n; ++i) {
        auto *level = static_cast<TLevel *>(List->GetItem(i));
        // DepartmentRef reads the slot as stored, so the search creates no placeholders in the
        // levels it passes. The levels below are searched whether or not this one matched, as a
        // child can be assigned differently from its parent.
        if (level->DepartmentRef(Type) == Dep)
            Found.Add(level, false);
        collectLevels(level->GetLevelList(), Dep, Type, Found);
    }
}

} // namespace

TOwned<TDepartmentsLevels> TDepartment::GetLevels()
{
    auto levels = MakeOwned<TDepartmentsLevels>(this);
    levels->SetPersistent(false); // a view: no mapper behind it
    levels->SetLoaded(true);
    levels->BeginInit(); // filled here, never written
    // The slot to compare is chosen by the type of the tree's top list, not by m_depType. Without
    // a customer above, the returned list is simply empty.
    const TDepartmentType type = GetDepartmentList()->GetDepartmentType();
    if (auto *customer = dynamic_cast<TCustomer *>(GetCustomer()))
        collectLevels(customer->GetLevelList(), this, type, *levels);
    levels->EndInit();
    return levels;
}

// Counts the levels assigned directly to this department; those of its sub-departments are not
// collected. Each call walks the customer's whole level tree again, so keep the result when it is
// needed repeatedly.
double TDepartment::GetAreaTotalBrutto()
{
    double sum = 0;
    TOwned<TDepartmentsLevels> levels = GetLevels();
    for (int i = 0, n = levels->GetCount(); i < n; ++i)
        sum += static_cast<TLevel *>(levels->GetItem(i))->GetAreaTotalBrutto();
    return sum;
}

double TDepartment::GetAreaTotalNetto()
{
    double sum = 0;
    TOwned<TDepartmentsLevels> levels = GetLevels();
    for (int i = 0, n = levels->GetCount(); i < n; ++i)
        sum += static_cast<TLevel *>(levels->GetItem(i))->GetAreaTotalNetto();
    return sum;
}


// The walk up ends at a customer, at an object with a negative OID or at the top; nothing found,
// or an OID of -1, gives nullptr.
TBaseObject *TDepartment::GetCustomer()
{
    if (!m_customerFound) {
        TBaseObject *o = OwnerRef();
        while (o && o->GetOID() >= 0 && !dynamic_cast<TCustomer *>(o))
            o = o->OwnerRef();
        m_customer = o && o->GetOID() != -1 ? o : nullptr;
        // Only a hit is cached. A department that has no customer yet searches again at the next
        // call and so finds one once it is attached.
        m_customerFound = m_customer != nullptr;
    }
    return m_customer;
}

void TDepartment::Import(TImportModifyer &Modifyer)
{
    TObjectRelation::Import(Modifyer);
    if (TBaseList *list = GetOwnerList()) {
        // The list reads its rows again (known items are kept), so that it holds what was stored.
        const bool persistent = list->GetPersistent();
        list->ClearState();
        list->SetPersistent(persistent);
        list->Init();
    } else if (auto *customer = dynamic_cast<TCustomer *>(OwnerRef())) {
        if (TDepartmentList *list = customer->DepartmentList(GetDepType())) {
            list->Add(this, true);
            // Saving comes last, when Add has had its chance to set the list's type and to link
            // the customer.
            Update();
        }
    }
}

void TDepartment::ModifyChildren(TCustomModifyer &Modifyer)
{
    TObjectRelation::ModifyChildren(Modifyer);
    // The supplement is walked in any case, the sums and sub-departments only when details are
    // wanted. The cost record is not visited here.
    if (TWTSPInfo *info = GetWTSPInfo())
        info->Modify(Modifyer);
    if (Modifyer.GetWithDetails()) {
        GetSumList()->Modify(Modifyer);
        GetSumTotalList()->Modify(Modifyer);
        GetDepartmentList()->Modify(Modifyer);
    }
}

// Copies from Source into this object, despite the name. A source of another class skips the
// department part and goes straight to the inherited copy.
void TDepartment::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TDepartment *>(Source)) {
        // The type is copied before the items, so that the sub-list already has it when they
        // arrive.
        GetDepartmentList()->SetDepType(src->GetDepartmentList()->GetDepType());
        if (TWTSPInfo *info = GetWTSPInfo())
            info->Assign(src->GetWTSPInfo());
        GetDepartmentList()->Assign(src->GetDepartmentList());
        GetSumList()->Assign(src->GetSumList());
        GetSumTotalList()->Assign(src->GetSumTotalList());
        // The fields are tested, not the getters, because a getter would create the record. Two
        // departments without rates therefore stay without them.
        if (m_costInfo || src->m_costInfo)
            if (ObjectWorkTypes::TCostInfo *info = GetCostInfo())
                info->Assign(src->GetCostInfo());
    }
    TObjectRelation::AssignTo(Source);
}

void TDepartment::Notification(TBaseObject *Partner, TOperation Operation)
{
    if (Partner && Partner == m_wtspInfo)
        ChangeAggregation(m_wtspInfo, Partner, Operation, this);
    else if (Partner && Partner == m_costInfo)
        ChangeAggregation(m_costInfo, Partner, Operation, this);
    else if (Partner && Operation == TOperation::opUserIDChange && Partner == GetCustomer() && Partner->GetOID() > 0)
        Update(); // stores the customer's new key
    TObjectRelation::Notification(Partner, Operation);
}

void TDepartment::DropReference(TBaseObject *Partner)
{
    TObjectRelation::DropReference(Partner);
    if (Partner == m_wtspInfo)
        m_wtspInfo = nullptr;
    if (Partner == m_costInfo)
        m_costInfo = nullptr;
    if (Partner == m_customer) {
        m_customer = nullptr;
        // Reset together with the pointer; otherwise GetCustomer would keep returning nullptr
        // without searching again.
        m_customerFound = false;
    }
}

// Sorts a child into its place by class. A sub-department goes through the list's own Add, which
// gives it the tree's type if the list is persistent; a child of no known class is left to the
// base.
void TDepartment::AddChild(TBaseObject *Child)
{
    if (auto *dep = dynamic_cast<TDepartment *>(Child))
        GetDepartmentList()->Add(dep, true);
    else if (auto *info = dynamic_cast<TWTSPInfo *>(Child))
        SetWTSPInfo(info);
    else if (auto *cost = dynamic_cast<ObjectWorkTypes::TCostInfo *>(Child))
        SetCostInfo(cost);
    else if (dynamic_cast<TDepartmentSum *>(Child))
        GetSumList()->Add(Child, true);
    else if (dynamic_cast<TDepartmentTotalSum *>(Child))
        GetSumTotalList()->Add(Child, true);
    else
        TObjectRelation::AddChild(Child);
}

// The sub-list and the cached customer are kept.
void TDepartment::ClearAssociations()
{
    TObjectRelation::ClearAssociations();
    FreeObject(m_wtspInfo);
    FreeObject(m_costInfo);
}

// --- TDepartmentList -------------------------------------------------------------------------------

TDepartmentType TDepartmentList::GetDepartmentType() const
{
    // Climbs from list to list: a sub-list asks the list that holds its owner, and so on up to the
    // one owned by a customer. If that top list has type C, a list two departments further down
    // answers C too, whatever its own field says. The own field counts at the top, or where the
    // climb finds no further list.
    TBaseObject *owner = OwnerRef();
    if (!owner || owner->GetOID() < 0 || dynamic_cast<TCustomer *>(owner))
        return m_depType;
    if (auto *dep = dynamic_cast<TDepartment *>(owner))
        if (auto *list = dynamic_cast<TDepartmentList *>(dep->GetOwnerList()))
            return list->GetDepartmentType();
    return m_depType;
}

TDepartment *TDepartmentList::GetDepartment(const QString &ID)
{
    // This whole list is tried before any sub-list, so a match here wins over a deeper one under
    // an earlier item.
    if (auto *found = dynamic_cast<TDepartment *>(GetItemByID(ID)))
        return found;
    if (ID.isEmpty())
        return nullptr;
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (TDepartment *found = GetItems(i)->GetDepartmentList()->GetDepartment(ID))
            return found;
    return nullptr;
}

// Unlike the search by user ID, this one finishes an item's whole subtree before it looks at the
// next sibling.
TDepartment *TDepartmentList::GetDepartment(std::int32_t AOID)
{
    if (AOID < 0)
        return nullptr;
    for (int i = 0, n = GetCount(); i < n; ++i) {
        TDepartment *dep = GetItems(i);
        if (dep->GetOID() == AOID)
            return dep;
        if (TDepartment *found = dep->GetDepartmentList()->GetDepartment(AOID))
            return found;
    }
    return nullptr;
}

// Returns whatever the walk stopped at: a customer, an object with a negative OID, or nullptr.
// TDepartment::GetCustomer filters out OID -1, this one does not, so Add tests the OID itself.
TBaseObject *TDepartmentList::GetCustomer() const
{
    TBaseObject *o = OwnerRef();
    while (o && o->GetOID() >= 0 && !dynamic_cast<TCustomer *>(o))
        o = o->OwnerRef();
    return o;
}

bool TDepartmentList::CheckUserID(TDepartment *Department)
{
    auto *list = Department ? dynamic_cast<TDepartmentList *>(Department->GetOwnerList()) : nullptr;
    if (!list)
        return true;
    // The comparison is exact, so "a7" and "A7" count as different here, whereas GetItemByItem
    // treats them as equal. A department that is in no department list passes.
    for (TBaseObject *other : list->RawItems())
        if (other != Department && other->GetUserID() == Department->GetUserID())
            return false;
    return true;
}

int TDepartmentList::Add(TBaseObject *Item, bool APrepare)
{
    auto *dep = dynamic_cast<TDepartment *>(Item);
    // Done before the item joins, so that it enters with the type of the tree. A list that is not
    // persistent leaves the type of its items untouched.
    if (dep && GetPersistent()) {
        dep->BeginInit();
        dep->LoadDepType(GetDepartmentType());
        dep->EndInit();
    }
    const int pos = TBaseList::Add(Item, APrepare);
    // This link lets TDepartment::Notification hear of a changed customer key and save the
    // department. It is made only when the item was really added and the customer is no
    // placeholder.
    if (dep && pos >= 0)
        if (TBaseObject *customer = GetCustomer(); customer && customer->GetOID() >= 0)
            dep->FreeNotification(customer);
    return pos;
}

TBaseObject *TDepartmentList::GetItemByItem(const TBaseObject *Item)
{
    if (!Item || Item->GetUserID().isEmpty())
        return nullptr;
    auto *itemDep = dynamic_cast<const TDepartment *>(Item);
    TBaseObject *itemCustomer = itemDep ? const_cast<TDepartment *>(itemDep)->GetCustomer() : nullptr;
    for (int i = 0, n = GetCount(); i < n; ++i) {
        TDepartment *dep = GetItems(i);
        if (dep->GetUserID().compare(Item->GetUserID(), Qt::CaseInsensitive) != 0 || dep->ClassName() != Item->ClassName())
            continue;
        TBaseObject *customer = dep->GetCustomer();
        // Two departments without a customer also match; one with and one without do not.
        if ((!customer && !itemCustomer) ||
            (customer && itemCustomer &&
             customer->GetUserID().compare(itemCustomer->GetUserID(), Qt::CaseInsensitive) == 0))
            return dep;
    }
    return nullptr;
}

void TDepartmentList::Import(TImportModifyer &Modifyer)
{
    // The existing departments must be loaded first, or the search by user ID would miss them and
    // make duplicates.
    Init();
    // The list's lines are read here; the walk then finds none left for it.
    const QString userIDName = GetProxyBase().GetUserIDName();
    while (Modifyer.ContinueModify(*this)) {
        // The position is remembered because Modify may itself consume lines.
        const int before = Modifyer.GetCurrent();
        const QString userID = Modifyer.GetValue(userIDName);
        if (!userID.isEmpty() && FindFirst(userID)) {
            GetActiveItem()->Modify(Modifyer);
        } else {
            auto *department = static_cast<TDepartment *>(Add());
            department->Modify(Modifyer);
            // Checked after Modify, since the new department gets its user ID from the line only
            // there.
            if (!CheckUserID(department))
                department->Delete();
        }
        // Guarantees progress. If Modify left the position at 4, it is moved to 5; if it went on
        // to 7, it stays at 7. Without this step a line nobody consumed could be read again and
        // again.
        if (Modifyer.GetCurrent() == before)
            Modifyer.SetCurrent(before + 1);
    }
}

bool TDepartmentList::CheckObject(TImportModifyer &Modifyer)
{
    if (!TBaseList::CheckObject(Modifyer))
        return false;
    bool ok = false;
    int type = Modifyer.GetValue(QStringLiteral("DepartmentType")).toInt(&ok);
    // A missing or non-numeric type becomes -1, which lies outside the ordinals 1 to 10, so a list
    // of type A to J refuses the line.
    if (!ok)
        type = -1;
    return type == Ord(GetDepartmentType());
}

} // namespace kv
