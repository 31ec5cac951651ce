/*
 * Ties a line that names a floor type to a sub-list of lines that name methods, and keeps the two
 * in step. When a line's relation changes to a floor type, DoChangeRelation calls AssignFloor,
 * which empties the sub-list and refills it through the list's Add, one pass per plan type in use.
 * During those passes line and list share the m_assigning state: the list asks its owning line for
 * the active plan type, so lookups and new lines fall in the plan type being filled. The slot
 * arithmetic relies on the order of TModelFloorType: three programmes of six slots, then six
 * periodic and spring slots, without gaps.
 */
#include "domain/levels/FloorRelations.h"

#include "domain/core/CollectionModifyers.h"
#include "domain/core/Proxies.h"
#include "domain/levels/Customers.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/vocabulary/EnumDecl.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/FieldType.h"

namespace kv {

using F = TFloorRelation;
using M = TModelFloorType;

// Loading goes through LoadFloorRelatedType, so reading a line derives its period and frequency
// kind without the Update that the normal setter triggers. The slot properties have no field
// behind them: each reads or changes a line of the sub-list for the plan type active at that
// moment.
KV_IMPLEMENT_CLASS(TFloorRelation, TBaseRelation, KV_FACTORY(TFloorRelation),
                   kv::Published("FloorRelatedType", &F::GetFloorRelatedType, &F::SetFloorRelatedType)
                       .StoredThrough(&F::GetFloorRelatedType, &F::LoadFloorRelatedType)
                       .OutOfRangeAs(TModelFloorType::mftNo)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(15),
                   kv::Published("NormalMet1P1", &F::GetSlotMethod<M::mftNormalMet1P1>, &F::SetSlotMethod<M::mftNormalMet1P1>),
                   kv::Published("NormalMet2P1", &F::GetSlotMethod<M::mftNormalMet2P1>, &F::SetSlotMethod<M::mftNormalMet2P1>),
                   kv::Published("ThoroughMet1P1", &F::GetSlotMethod<M::mftThoroughMet1P1>, &F::SetSlotMethod<M::mftThoroughMet1P1>),
                   kv::Published("ThoroughMet2P1", &F::GetSlotMethod<M::mftThoroughMet2P1>, &F::SetSlotMethod<M::mftThoroughMet2P1>),
                   kv::Published("TrimMet1P1", &F::GetSlotMethod<M::mftTrimMet1P1>, &F::SetSlotMethod<M::mftTrimMet1P1>),
                   kv::Published("TrimMet2P1", &F::GetSlotMethod<M::mftTrimMet2P1>, &F::SetSlotMethod<M::mftTrimMet2P1>),
                   kv::Published("NormalMet1P2", &F::GetSlotMethod<M::mftNormalMet1P2>, &F::SetSlotMethod<M::mftNormalMet1P2>),
                   kv::Published("NormalMet2P2", &F::GetSlotMethod<M::mftNormalMet2P2>, &F::SetSlotMethod<M::mftNormalMet2P2>),
                   kv::Published("ThoroughMet1P2", &F::GetSlotMethod<M::mftThoroughMet1P2>, &F::SetSlotMethod<M::mftThoroughMet1P2>),
                   kv::Published("ThoroughMet2P2", &F::GetSlotMethod<M::mftThoroughMet2P2>, &F::SetSlotMethod<M::mftThoroughMet2P2>),
                   kv::Published("TrimMet1P2", &F::GetSlotMethod<M::mftTrimMet1P2>, &F::SetSlotMethod<M::mftTrimMet1P2>),
                   kv::Published("TrimMet2P2", &F::GetSlotMethod<M::mftTrimMet2P2>, &F::SetSlotMethod<M::mftTrimMet2P2>),
                   kv::Published("NormalMet1P3", &F::GetSlotMethod<M::mftNormalMet1P3>, &F::SetSlotMethod<M::mftNormalMet1P3>),
                   kv::Published("NormalMet2P3", &F::GetSlotMethod<M::mftNormalMet2P3>, &F::SetSlotMethod<M::mftNormalMet2P3>),
                   kv::Published("ThoroughMet1P3", &F::GetSlotMethod<M::mftThoroughMet1P3>, &F::SetSlotMethod<M::mftThoroughMet1P3>),
                   kv::Published("ThoroughMet2P3", &F::GetSlotMethod<M::mftThoroughMet2P3>, &F::SetSlotMethod<M::mftThoroughMet2P3>),
                   kv::Published("TrimMet1P3", &F::GetSlotMethod<M::mftTrimMet1P3>, &F::SetSlotMethod<M::mftTrimMet1P3>),
                   kv::Published("TrimMet2P3", &F::GetSlotMethod<M::mftTrimMet2P3>, &F::SetSlotMethod<M::mftTrimMet2P3>),
                   kv::Published("Periodic1Met1", &F::GetSlotMethod<M::mftPeriodic1Met1>, &F::SetSlotMethod<M::mftPeriodic1Met1>),
                   kv::Published("Periodic1Met2", &F::GetSlotMethod<M::mftPeriodic1Met2>, &F::SetSlotMethod<M::mftPeriodic1Met2>),
                   kv::Published("Periodic2Met1", &F::GetSlotMethod<M::mftPeriodic2Met1>, &F::SetSlotMethod<M::mftPeriodic2Met1>),
                   kv::Published("Periodic2Met2", &F::GetSlotMethod<M::mftPeriodic2Met2>, &F::SetSlotMethod<M::mftPeriodic2Met2>),
                   kv::Published("SpringMet1", &F::GetSlotMethod<M::mftSpringMet1>, &F::SetSlotMethod<M::mftSpringMet1>),
                   kv::Published("SpringMet2", &F::GetSlotMethod<M::mftSpringMet2>, &F::SetSlotMethod<M::mftSpringMet2>))
KV_IMPLEMENT_CLASS(TFloorRelationList, TRelationList, KV_FACTORY(TFloorRelationList))

namespace {
// Must stay in ascending order: GetLastPlanType stops at the first unused entry and AssignFloor at
// the first one above the last used.
const TPlanType kPlanTypes[] = {TPlanType::ptPlanType0, TPlanType::ptPlanType1, TPlanType::ptPlanType2,
                                TPlanType::ptPlanType3, TPlanType::ptPlanType4};
} // namespace

const std::array<TModelFloorType, TFloorRelation::SlotCount> &TFloorRelation::Slots()
{
    static const std::array<TModelFloorType, SlotCount> all = [] {
        std::array<TModelFloorType, SlotCount> a{};
        // Index and slot differ by a constant, so index 8 gives ThoroughMet1P2: six slots of P1,
        // then the third of P2. An enumerator inserted between the slots would shift the rest.
        for (int i = 0; i < SlotCount; ++i)
            a[std::size_t(i)] = TModelFloorType(int(M::mftNormalMet1P1) + i);
        return a;
    }();
    return all;
}

TFloorRelation::TFloorRelation(TBaseObject *AOwner, std::int32_t AOID) : TBaseRelation(AOwner, AOID)
{
    StoreParameterType(TParameterType::ptAreaBased);
}

const TClassInfo *TFloorRelation::GetObjectClass() const
{
    return &TFloorObject::StaticClassInfo();
}

// The list gets this line as its owner, and TFloorRelationList::GetActivePlanType depends on that
// to see the plan type being assigned.
TRelationList *TFloorRelation::CreateRelationList()
{
    return new TFloorRelationList(this);
}

// The static_cast holds because CreateRelationList makes no other kind of list.
TFloorRelationList *TFloorRelation::GetFloorRelationList()
{
    return static_cast<TFloorRelationList *>(GetRelationList());
}

void TFloorRelation::SetFloorRelatedType(TModelFloorType Value)
{
    // Runs before the comparison, so that the new value is checked against the initialised field
    // and not against its default.
    Init();
    if (Value == m_floorRelatedType)
        return;
    m_floorRelatedType = Value;
    UpdateModelType();
    Update();
}

// Neither initialises nor writes the line, and derives even when the value is unchanged, because
// the loaded value is taken as it comes.
void TFloorRelation::LoadFloorRelatedType(TModelFloorType Value)
{
    m_floorRelatedType = Value;
    UpdateModelType();
}

void TFloorRelation::UpdateModelType()
{
    updatePeriod();
    updateFreqPeriodType();
}

// Derives the period from the block of six the slot lies in: ThoroughMet1P2 lies between
// NormalMet1P2 and TrimMet2P2 and gives ptPeriod2. Periodic, spring and non-method slots give
// ptNone.
void TFloorRelation::updatePeriod()
{
    // Lines of another item type keep the period they have. The item type must therefore be set
    // before the slot, as the list's Add does.
    if (GetItemType() != TItemType::itMethod)
        return;
    const int slot = int(m_floorRelatedType);
    TPeriodType period = TPeriodType::ptNone;
    if (slot >= int(M::mftNormalMet1P1) && slot <= int(M::mftTrimMet2P1))
        period = TPeriodType::ptPeriod1;
    else if (slot >= int(M::mftNormalMet1P2) && slot <= int(M::mftTrimMet2P2))
        period = TPeriodType::ptPeriod2;
    else if (slot >= int(M::mftNormalMet1P3) && slot <= int(M::mftTrimMet2P3))
        period = TPeriodType::ptPeriod3;
    StoreLocalFreqPeriodConnection(period);
}

void TFloorRelation::updateFreqPeriodType()
{
    if (GetItemType() != TItemType::itMethod)
        return;
    const int slot = int(m_floorRelatedType);
    // Stays in force for a method line whose slot matches no branch below, such as mftNo.
    TFreqPeriodType kind = TFreqPeriodType::fptWeeklyLight;
    if (slot >= int(M::mftNormalMet1P1) && slot <= int(M::mftTrimMet2P3)) {
        // Within each programme: normal 1 and 2, thorough 1 and 2, trim 1 and 2.
        switch ((slot - int(M::mftNormalMet1P1)) % 6 / 2) {
        case 0: kind = TFreqPeriodType::fptWeeklyLight; break;
        case 1: kind = TFreqPeriodType::fptWeeklyThorough; break;
        default: kind = TFreqPeriodType::fptTrim; break;
        }
    } else if (m_floorRelatedType == M::mftPeriodic1Met1 || m_floorRelatedType == M::mftPeriodic1Met2) {
        kind = TFreqPeriodType::fptPeriodic1;
    } else if (m_floorRelatedType == M::mftPeriodic2Met1 || m_floorRelatedType == M::mftPeriodic2Met2) {
        kind = TFreqPeriodType::fptPeriodic2;
    } else if (m_floorRelatedType == M::mftSpringMet1 || m_floorRelatedType == M::mftSpringMet2) {
        kind = TFreqPeriodType::fptSpring;
    }
    StoreFreqPeriodType(kind);
}

TMethod *TFloorRelation::GetTheMethod(TModelFloorType Slot)
{
    return GetFloorRelationList()->GetMethod(Slot);
}

void TFloorRelation::SetTheMethod(TMethod *Method, TModelFloorType Slot)
{
    if (Method)
        GetFloorRelationList()->Add(Method, Slot);
    else
        GetFloorRelationList()->DeleteMethod(Slot);
}

// Counts plan types in use only up to the first gap: with 0, 1 and 3 used the result is
// ptPlanType1. Without a customer the loop ends at once and ptAllPlanTypes is returned, which
// AssignFloor expects to sort below ptPlanType0.
TPlanType TFloorRelation::GetLastPlanType()
{
    auto *customer = dynamic_cast<TCustomer *>(GetCustomer());
    TPlanType last = TPlanType::ptAllPlanTypes;
    for (TPlanType t : kPlanTypes) {
        if (!customer || !customer->PlanTypeUsed(t))
            break;
        last = t;
    }
    return last;
}

// FloorObject must not be null. Changes made by hand to the slot lines are lost, since the
// sub-list is emptied first.
void TFloorRelation::AssignFloor(TFloorObject *FloorObject)
{
    TFloorRelationList *sub = GetFloorRelationList();
    sub->DeleteAll();
    // Must be read before m_assigning is set; from then on the list would answer with
    // m_assigningPlanType instead.
    const TPlanType active = sub->GetActivePlanType();
    if (active != TPlanType::ptNoPlanType) {
        m_assigning = true;
        // Clears the flag on leaving this block, also by an exception. Otherwise the list would go
        // on reporting the last assigned plan type as the active one.
        const auto finish = OnScopeExit([this] { m_assigning = false; });
        const TPlanType last = GetLastPlanType();
        if (last < TPlanType::ptPlanType0) {
            // No plan type counts as used (a new customer): the active one still gets its slots.
            m_assigningPlanType = active;
            AssignMethods(FloorObject);
        }
        // With ptPlanType2 as the last in use this makes three passes, for 0, 1 and 2. If none is
        // in use, the first comparison ends the loop and only the pass above has run.
        for (TPlanType t : kPlanTypes) {
            if (t > last)
                break;
            m_assigningPlanType = t;
            AssignMethods(FloorObject);
        }
    } else {
        // Without an active plan type one pass is enough, and the new lines carry ptNoPlanType.
        AssignMethods(FloorObject);
    }
    sub->AssignObjMethods(FloorObject->GetObjectMethodList());
}

// Fills all 24 slots for whatever plan type the list reports as active, so AssignFloor sets that
// first. An empty entry of the floor type reaches Add as nullptr and leaves no line.
void TFloorRelation::AssignMethods(TFloorObject *FloorObject)
{
    TFloorRelationList *sub = GetFloorRelationList();
    auto methodOf = [](TObjectMethod *m) { return m ? m->GetMethod() : nullptr; };
    TObjectMethod *const programme[6] = {FloorObject->GetNormalMet1(),   FloorObject->GetNormalMet2(),
                                         FloorObject->GetThoroughMet1(), FloorObject->GetThoroughMet2(),
                                         FloorObject->GetTrimMet1(),     FloorObject->GetTrimMet2()};
    // The floor type has one set of six methods, and each programme gets the same set. For p = 1
    // and i = 2 the offset is 8, so the first thorough method goes to ThoroughMet1P2. The order of
    // the array must match the enumeration.
    for (int p = 0; p < 3; ++p)
        for (int i = 0; i < 6; ++i)
            sub->Add(methodOf(programme[i]), TModelFloorType(int(M::mftNormalMet1P1) + 6 * p + i));
    TObjectMethod *const periodic[6] = {FloorObject->GetPeriodic1Met1(), FloorObject->GetPeriodic1Met2(),
                                        FloorObject->GetPeriodic2Met1(), FloorObject->GetPeriodic2Met2(),
                                        FloorObject->GetSpringMet1(),    FloorObject->GetSpringMet2()};
    for (int i = 0; i < 6; ++i)
        sub->Add(methodOf(periodic[i]), TModelFloorType(int(M::mftPeriodic1Met1) + i));
}

// The profile comes from the customer for a line owned by a level, and from the enclosing basis
// set for a line owned by a basis model. Any other owner has none, and PeriodExists then answers
// false.
TPeriodProfile *TFloorRelation::GetPeriodProfile()
{
    TBaseObject *owner = GetOwner();
    if (dynamic_cast<TLevel *>(owner)) {
        auto *grid = static_cast<TGridObject *>(owner);
        auto *customer = dynamic_cast<TCustomer *>(grid->GetCustomer());
        return customer ? customer->GetPeriodProfile() : nullptr;
    }
    if (dynamic_cast<TBasisModel *>(owner))
        if (auto *set = dynamic_cast<TBasisSet *>(owner->GetOwner()))
            return set->GetPeriodProfile();
    return nullptr;
}

bool TFloorRelation::PeriodExists(TPeriodType Period)
{
    TPeriodProfile *profile = GetPeriodProfile();
    if (!profile)
        return false;
    // A trim period has no flag of its own and exists exactly when its main period is active.
    // ptNone falls to the default.
    switch (Period) {
    case TPeriodType::ptPeriod1:
    case TPeriodType::ptPeriod1Trim: return profile->P1Active();
    case TPeriodType::ptPeriod2:
    case TPeriodType::ptPeriod2Trim: return profile->P2Active();
    case TPeriodType::ptPeriod3:
    case TPeriodType::ptPeriod3Trim: return profile->P3Active();
    default: return false;
    }
}

// True for lines outside the slots, such as those AssignObjMethods adds, which never get a slot.
bool TFloorRelation::ProgramRelated()
{
    return GetFloorRelatedType() == M::mftNo;
}

// The base class goes first, so the sub-lines are built on the completed change. A method or an
// empty relation leaves the sub-list as it is.
void TFloorRelation::DoChangeRelation()
{
    TBaseRelation::DoChangeRelation();
    if (auto *floor = dynamic_cast<TFloorObject *>(RelationRef()))
        AssignFloor(floor);
}

// The list holding this line is reloaded too, so reloading one line also affects its neighbours.
void TFloorRelation::DoReload()
{
    TBaseRelation::DoReload();
    if (TBaseList *list = GetOwnerList())
        list->Reload();
}

void TFloorRelation::Assign(TBaseObject *Source)
{
    TBaseRelation::Assign(Source);
    auto *src = dynamic_cast<TFloorRelation *>(Source);
    if (!src)
        return;
    m_floorRelatedType = src->GetFloorRelatedType();
    // An empty slot in the source removes the matching line here. Both sides use their own active
    // plan type, and lines without a slot are not visited.
    for (TModelFloorType slot : Slots())
        SetTheMethod(src->GetTheMethod(slot), slot);
}

// --- TFloorRelationList --------------------------------------------------------------------------

TFloorRelation *TFloorRelationList::GetRelation(TModelFloorType Slot)
{
    return GetRelation(Slot, GetActivePlanType());
}

// The first match in list order wins, with no preference for an exact plan type: a ptAllPlanTypes
// line standing before one for ptPlanType2 is returned even when ptPlanType2 is asked for.
TFloorRelation *TFloorRelationList::GetRelation(TModelFloorType Slot, TPlanType PlanType)
{
    for (int i = 0, n = GetCount(); i < n; ++i) {
        TFloorRelation *r = GetItems(i);
        if (!r || r->GetFloorRelatedType() != Slot)
            continue;
        const TPlanType own = r->GetPlanType();
        if (own == TPlanType::ptAllPlanTypes || own == PlanType || PlanType == TPlanType::ptNoPlanType)
            return r;
    }
    return nullptr;
}

TMethod *TFloorRelationList::GetMethod(TModelFloorType Slot)
{
    return GetMethod(Slot, GetActivePlanType());
}

TMethod *TFloorRelationList::GetMethod(TModelFloorType Slot, TPlanType PlanType)
{
    TFloorRelation *r = GetRelation(Slot, PlanType);
    // The cast gives nullptr when the line relates to something other than a method.
    auto *method = r ? dynamic_cast<TMethod *>(r->GetRelation()) : nullptr;
    return method && method->GetOID() >= 0 ? method : nullptr; // a placeholder is no method
}

// Makes a line without a slot; addFilled turns it into a slot line afterwards. It does not look
// for an existing line, so repeated calls add repeated lines.
TFloorRelation *TFloorRelationList::Add(TMethod *Method)
{
    auto *r = static_cast<TFloorRelation *>(TRelationList::Add());
    r->BeginUpdate();
    // Closes the update on every way out, so the setters below count as one change.
    const auto finish = OnScopeExit([r] { r->EndUpdate(); });
    r->SetItemType(TItemType::itMethod);
    r->SetUseLocalFreq(false);
    r->SetMultiplyDivide(0);
    r->SetPlanType(GetActivePlanType());
    r->SetRelation(Method);
    return r;
}

// Shared core of both slot forms of Add: creates, replaces or deletes, depending on whether there
// is a method and whether the slot has a line. With neither, it does nothing and returns nullptr.
TFloorRelation *TFloorRelationList::addFilled(TMethod *Method, TModelFloorType Slot, TPlanType PlanType,
                                              bool GivenPlanType)
{
    // Done before the lookup, so that a placeholder takes the deleting branch below and is never
    // stored.
    if (Method && Method->GetOID() == -1)
        Method = nullptr;
    TFloorRelation *r = GetRelation(Slot, PlanType);
    if (Method && !r) {
        r = Add(Method);
        // Add has already closed its own update, so a second one brackets the slot settings.
        r->BeginUpdate();
        const auto finish = OnScopeExit([r] { r->EndUpdate(); });
        r->SetUseLocalFreq(true);
        r->SetFloorRelatedType(Slot);
        r->SetPlanType(GivenPlanType ? PlanType : GetActivePlanType());
        return r;
    }
    if (r && !Method) {
        // A line left without a method names nothing, and a line without a user ID is never
        // written: emptied in place it would keep its row and come back with the next load. So it
        // goes, as DeleteMethod does.
        r->Delete();
        return nullptr;
    }
    if (r) {
        // Only the method is replaced; slot and plan type stay. If the line found is a
        // ptAllPlanTypes one, the change therefore shows in every plan type.
        r->SetRelation(Method);
        r->Update();
    }
    return r;
}

TFloorRelation *TFloorRelationList::Add(TMethod *Method, TModelFloorType Slot)
{
    return addFilled(Method, Slot, GetActivePlanType(), false);
}

TFloorRelation *TFloorRelationList::Add(TMethod *Method, TModelFloorType Slot, TPlanType PlanType)
{
    return addFilled(Method, Slot, PlanType, true);
}

// Uses the same matching as GetRelation, so it can remove a ptAllPlanTypes line although one plan
// type was given. Returns false when the slot has no line.
bool TFloorRelationList::deleteMethod(TModelFloorType Slot, TPlanType PlanType)
{
    TFloorRelation *r = GetRelation(Slot, PlanType);
    if (!r)
        return false;
    r->Delete();
    return true;
}

bool TFloorRelationList::DeleteMethod(TModelFloorType Slot)
{
    return deleteMethod(Slot, GetActivePlanType());
}

bool TFloorRelationList::DeleteMethod(TModelFloorType Slot, TPlanType PlanType)
{
    return deleteMethod(Slot, PlanType);
}

// Adds lines for all five plan types, whether the customer uses them or not, so two standard
// methods give ten lines. Nothing checks for duplicates; AssignFloor empties the list beforehand.
void TFloorRelationList::AssignObjMethods(TObjectMethodList *ObjectMethodList)
{
    if (!ObjectMethodList)
        return;
    for (int i = 0, n = ObjectMethodList->GetCount(); i < n; ++i) {
        auto *om = static_cast<TObjectMethod *>(ObjectMethodList->GetItem(i));
        if (!om || !om->GetStandardMethod())
            continue;
        // Add sets the active plan type, which is why the intended one is set after it.
        for (TPlanType t : kPlanTypes)
            Add(om->GetMethod())->SetPlanType(t);
    }
}

// The user ID is compared without regard to case, but the plan type must be equal: unlike in
// GetRelation, ptAllPlanTypes is no wildcard here.
TFloorRelation *TFloorRelationList::FindItem(const QString &UserID, TItemType ItemType, TModelFloorType Slot,
                                             TPlanType PlanType)
{
    const QString wanted = UserID.toUpper();
    for (int i = 0, n = GetCount(); i < n; ++i) {
        TFloorRelation *r = GetItems(i);
        if (r && r->GetUserID().toUpper() == wanted && r->GetFloorRelatedType() == Slot &&
            r->GetItemType() == ItemType && r->GetPlanType() == PlanType)
            return r;
    }
    return nullptr;
}

// Distinguishes lines by period instead of item type; the other rules are those of the overload
// above.
TFloorRelation *TFloorRelationList::FindItem(const QString &UserID, TPlanType PlanType, TPeriodType Period,
                                             TModelFloorType Slot)
{
    const QString wanted = UserID.toUpper();
    for (int i = 0, n = GetCount(); i < n; ++i) {
        TFloorRelation *r = GetItems(i);
        if (r && r->GetUserID().toUpper() == wanted && r->GetFloorRelatedType() == Slot &&
            r->GetPlanType() == PlanType && r->GetLocalFreqPeriodConnection() == Period)
            return r;
    }
    return nullptr;
}

TPlanType TFloorRelationList::GetActivePlanType()
{
    // Applies only while the owning line is inside the passes of AssignFloor. Calls that take no
    // plan type, such as Add(Method, Slot), follow it without knowing.
    if (auto *owner = dynamic_cast<TFloorRelation *>(OwnerRef()); owner && owner->GetAssigning())
        return owner->GetAssigningPlanType();
    return TRelationList::GetActivePlanType();
}

int TFloorRelationList::UserIDCompare(TBaseObject *Item1, TBaseObject *Item2)
{
    // The slot decides only between equal user IDs, the lower ordinal first. A missing item keeps
    // the base result, since the slot could not be read.
    if (int c = TRelationList::UserIDCompare(Item1, Item2); c || !Item1 || !Item2)
        return c;
    const int a = int(static_cast<TFloorRelation *>(Item1)->GetFloorRelatedType());
    const int b = int(static_cast<TFloorRelation *>(Item2)->GetFloorRelatedType());
    return a < b ? -1 : a > b ? 1 : 0;
}

// Reuses the line that matches user ID, item type, slot and plan type, so that importing it again
// updates it instead of adding a second one. Without a match a new line is added.
TBaseObject *TFloorRelationList::GetImportObject(TImportModifyer &Modifyer)
{
    const QString id = Modifyer.GetValue(GetProxyBase().GetUserIDName());
    auto number = [&](const char *Name) {
        bool ok = false;
        const int v = Modifyer.GetValue(QString::fromLatin1(Name)).toInt(&ok);
        // Missing or non-numeric text becomes -1 and goes through the same range checks as any
        // other number.
        return ok ? v : -1;
    };
    const int itemType = number("ItemType");
    const int slot = number("FloorRelatedType");
    const int planType = number("PlanType");
    // Only ordinals of the enumerations can name an existing line.
    if (!id.isEmpty() && InEnumRange<TItemType>(itemType) && InEnumRange<TModelFloorType>(slot) &&
        InEnumRange<TPlanType>(planType))
        if (TFloorRelation *r = FindItem(id, TItemType(itemType), TModelFloorType(slot), TPlanType(planType)))
            return r;
    return Add();
}

} // namespace kv
