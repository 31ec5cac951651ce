/*
 * Implements the node of the level tree: its stored fields, its lists and records made on demand,
 * and the totals it shares with its ancestors, departments and work plans. A getter brings the
 * level in before it answers, and a setter compares, stores and calls Update only on a change.
 * Area changes climb the parents as differences, while time sums are taken out by SubtractTotals
 * and put back by AddTotals, which must be called as a pair around a recalculation. A bulk load
 * leaves flags in m_madeOnUse for parts it found empty, and the getters turn them into empty,
 * loaded objects later. Notification keeps references and icons in step with partners that come
 * and go.
 */
#include "domain/levels/Levels.h"

#include "domain/core/ClassCast.h"
#include "domain/core/CollectionModifyers.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/PDInterface.h"
#include "domain/core/ProcessVariables.h"
#include "domain/core/Proxies.h"
#include "domain/core/TreeModifyers.h"
#include "domain/levels/Adresses.h"
#include "domain/core/BulkPooled.h"
#include "domain/levels/Contacts.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelAttachments.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/LevelRecords.h"
#include "domain/levels/LevelWorkPlans.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/TimeCosts.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/FieldType.h"
#include "platform/rtl/Translate.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <type_traits>

namespace kv {


// The stored side of a property can differ from the published one: UserID is stored as UserIndex,
// and several switches are stored inverted under an Exclude or Dont name. SortIndex and the two
// area totals are stored through separate functions, because their getters may work out a position
// or sum the children. A renamed property therefore needs its stored name checked separately.
KV_IMPLEMENT_CLASS(TLevel, TDepartmentRelation, KV_FACTORY(TLevel),
                   kv::Published("UserID", &TLevel::GetUserID, &TLevel::SetUserID)
                       .StoredAs("UserIndex")
                       .StoredThrough(&TLevel::GetUserIDEx, &TLevel::SetUserIDEx)
                       .ShownAs("_list_ID", TFieldInputType::fitString, TLevelPropertyGroupType::lpgtDefault)
                       .StoredIn(TFieldType::ftString, 20).ColumnAt(3).LoadedDirectly(),
                   kv::Published("Text", &TLevel::GetText, &TLevel::SetText).StoredAs("Name").StoredThrough(&TLevel::GetText, &TLevel::SetTextEx)
                       .StoredIn(TFieldType::ftString, 50).ColumnAt(5).LoadedDirectly(),
                   kv::Published("Comment", static_cast<QString (TLevel::*)() const>(&TLevel::GetComment), &TLevel::SetComment)
                       .ShownAs("_list_Comment", TFieldInputType::fitString, TLevelPropertyGroupType::lpgtDefault)
                       .StoredIn(TFieldType::ftMemo, 240).ColumnAt(8),
                   kv::Published("Note", &TLevel::GetNote, &TLevel::SetNote)
                       .StoredIn(TFieldType::ftMemo, 240).ColumnAt(7),
                   kv::Published("ShortName", &TLevel::GetShortName, &TLevel::SetShortName)
                       .ShownAs("_list_Name, short", TFieldInputType::fitString, TLevelPropertyGroupType::lpgtDefault)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(6),
                   kv::Published("UserNumber", &TLevel::GetUserNumber, &TLevel::SetUserNumber)
                       .ShownAs("_list_Number", TFieldInputType::fitString, TLevelPropertyGroupType::lpgtDefault)
                       .StoredIn(TFieldType::ftString, 20).ColumnAt(4),
                   kv::Published("ExternalRef", &TLevel::GetExternalRef, &TLevel::SetExternalRef)
                       .StoredIn(TFieldType::ftMemo, 32).ColumnAt(29),
                   kv::Published("UniqueID", &TLevel::GetUniqueID, &TLevel::SetUniqueID)
                       .StoredThrough(&TLevel::GetUniqueID, &TLevel::SetUniqueIDInternally)
                       .StoredIn(TFieldType::ftString, 20).ColumnAt(45),
                   kv::Published("CreateDateTime", &TLevel::GetCreateDateTime, &TLevel::SetCreateDateTime, TTypeKind::tkDateTime)
                       .StoredAs("InsertDateTime")
                       .StoredIn(TFieldType::ftDateTime).ColumnAt(24),
                   kv::Published("ChangeDateTime", &TLevel::GetChangeDateTime, &TLevel::SetChangeDateTime, TTypeKind::tkDateTime)
                       .StoredIn(TFieldType::ftDateTime).ColumnAt(25),
                   kv::Published("LevelType", &TLevel::GetLevelType, &TLevel::SetLevelType)
                       .OutOfRangeAs(TLevelType::ltNone)
                       .ShownAs("_list_Level type", TFieldInputType::fitInteger, TLevelPropertyGroupType::lpgtDefault)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(1).LoadedDirectly(),
                   kv::Published("SortIndex", &TLevel::GetSortIndex, &TLevel::SetSortIndex).StoredThrough(&TLevel::StoredSortIndex, nullptr)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(27),
                   kv::Published("WorkState", &TLevel::GetWorkState, &TLevel::SetWorkState).OutOfRangeAs(TWorkState::wsNone)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(28),
                   kv::Published("LockState", &TLevel::GetLockState, &TLevel::SetLockState)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(30),
                   kv::Published("DeleteState", &TLevel::GetDeleteState, &TLevel::SetDeleteState),
                   kv::Published("AdressDataExist", &TLevel::GetAdressDataExist, &TLevel::SetAdressDataExist)
                       .OutOfRangeAs(TDataExistState::deUnknown)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(31),
                   kv::Published("ContactDataExist", &TLevel::GetContactDataExist, &TLevel::SetContactDataExist)
                       .OutOfRangeAs(TDataExistState::deUnknown)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(32),
                   kv::Published("DrawingDataExist", &TLevel::GetDrawingDataExist, &TLevel::SetDrawingDataExist)
                       .OutOfRangeAs(TDataExistState::deUnknown)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(33),
                   kv::Published("ExtDrawingDataExist", &TLevel::GetExtDrawingDataExist, &TLevel::SetExtDrawingDataExist)
                       .OutOfRangeAs(TDataExistState::deUnknown)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(34),
                   kv::Published("AreaBrutto", &TLevel::GetAreaBrutto, &TLevel::SetAreaBrutto)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(9),
                   kv::Published("AreaNetto", &TLevel::GetAreaNetto, &TLevel::SetAreaNetto)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(10),
                   kv::Published("AreaTotalBrutto", &TLevel::GetAreaTotalBrutto, &TLevel::SetAreaTotalBrutto)
                       .StoredThrough(&TLevel::StoredAreaTotalBrutto, nullptr)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(12),
                   kv::Published("AreaTotalNetto", &TLevel::GetAreaTotalNetto, &TLevel::SetAreaTotalNetto)
                       .StoredThrough(&TLevel::StoredAreaTotalNetto, nullptr)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(11),
                   kv::Published("Circumference", &TLevel::GetCircumference, &TLevel::SetCircumference)
                       .ShownAs("_list_Circumference", TFieldInputType::fitFloat, TLevelPropertyGroupType::lpgtDimensions,
                                TLevelPropertyDependencyType::lpdtAreaTypeDependant)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(13),
                   kv::Published("Height", &TLevel::GetHeight, &TLevel::SetHeight)
                       .ShownAs("_list_Height", TFieldInputType::fitFloat, TLevelPropertyGroupType::lpgtDimensions,
                               TLevelPropertyDependencyType::lpdtAreaTypeDependant)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(42),
                   kv::Published("WallPercentage", &TLevel::GetWallPercentage, &TLevel::SetWallPercentage)
                       .ShownAs("_list_WallPercentage", TFieldInputType::fitFloat, TLevelPropertyGroupType::lpgtDimensions)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(43),
                   kv::Published("WindowPercentage", &TLevel::GetWindowPercentage, &TLevel::SetWindowPercentage)
                       .ShownAs("_list_WindowPercentage", TFieldInputType::fitFloat, TLevelPropertyGroupType::lpgtDimensions)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(44),
                   kv::PublishedReadOnly("Volume", &TLevel::GetVolume),
                   kv::PublishedReadOnly("WallSpace", &TLevel::GetWallSpace),
                   kv::Published("CalcAreaBasedTime", &TLevel::GetCABT, &TLevel::SetCABT)
                       .ShownAs("_list_Calc Time, Area Based", TFieldInputType::fitBoolean, TLevelPropertyGroupType::lpgtOtherParameters,
                               TLevelPropertyDependencyType::lpdtAreaTypeDependant)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(20),
                   kv::Published("CalcObjectBasedTime", &TLevel::GetCOBT, &TLevel::SetCOBT)
                       .ShownAs("_list_Calc Time, Object Based", TFieldInputType::fitBoolean, TLevelPropertyGroupType::lpgtOtherParameters,
                               TLevelPropertyDependencyType::lpdtAreaTypeDependant)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(19),
                   kv::Published("CalcSimpleBasedTime", &TLevel::GetCSBT, &TLevel::SetCSBT)
                       .ShownAs("_list_Calc Time, Simple Based", TFieldInputType::fitBoolean, TLevelPropertyGroupType::lpgtOtherParameters,
                               TLevelPropertyDependencyType::lpdtAreaTypeDependant)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(21),
                   kv::Published("CalcTrimBasedTime", &TLevel::GetCTBT, &TLevel::SetCTBT)
                       .StoredInvertedAs("DontCalcTrimBasedTime")
                       .ShownAs("_list_Calc Time, Trim Based", TFieldInputType::fitBoolean, TLevelPropertyGroupType::lpgtOtherParameters,
                               TLevelPropertyDependencyType::lpdtAreaTypeDependant)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(46),
                   kv::Published("CalcCustomerBasedCosts", &TLevel::GetCalcCustomerBasedCosts, &TLevel::SetCalcCustomerBasedCosts)
                       .StoredInvertedAs("ExcludeCustomerCosts")
                       .ShownAs("_list_Calc Costs, Use Customer Related", TFieldInputType::fitBoolean, TLevelPropertyGroupType::lpgtOtherParameters)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(49),
                   kv::Published("CalcWorkPlanBasedCosts", &TLevel::GetCalcWorkPlanBasedCosts, &TLevel::SetCalcWorkPlanBasedCosts)
                       .StoredInvertedAs("ExcludeWorkPlanCosts")
                       .ShownAs("_list_Calc Costs, Use WorkPlan Related", TFieldInputType::fitBoolean, TLevelPropertyGroupType::lpgtOtherParameters)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(50),
                   kv::Published("CalcDepartmentBasedCosts", &TLevel::GetCalcDepartmentBasedCosts, &TLevel::SetCalcDepartmentBasedCosts)
                       .StoredInvertedAs("ExcludeDepartmentCosts")
                       .ShownAs("_list_Calc Costs, Use Department Related", TFieldInputType::fitBoolean, TLevelPropertyGroupType::lpgtOtherParameters)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(51),
                   kv::Published("CalcObjectAndMethodBasedCosts", &TLevel::GetCalcObjectAndMethodBasedCosts, &TLevel::SetCalcObjectAndMethodBasedCosts)
                       .StoredInvertedAs("ExcludeObjectBasedCosts")
                       .ShownAs("_list_Calc Costs, Use Object And Method Related", TFieldInputType::fitBoolean, TLevelPropertyGroupType::lpgtOtherParameters)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(52),
                   kv::Published("IncludePeriodic1Calc", &TLevel::GetIncludePeriodic1Calc, &TLevel::SetIncludePeriodic1Calc)
                       .StoredInvertedAs("ExcludePeriodic1Calc")
                       .ShownAs("_list_Calc Time, Include Periodic 1 Calculation", TFieldInputType::fitBoolean, TLevelPropertyGroupType::lpgtOtherParameters)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(53),
                   kv::Published("IncludePeriodic2Calc", &TLevel::GetIncludePeriodic2Calc, &TLevel::SetIncludePeriodic2Calc)
                       .StoredInvertedAs("ExcludePeriodic2Calc")
                       .ShownAs("_list_Calc Time, Include Periodic 2 Calculation", TFieldInputType::fitBoolean, TLevelPropertyGroupType::lpgtOtherParameters)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(54),
                   kv::Published("IncludeSpringCleaningCalc", &TLevel::GetIncludeSpringCleaningCalc, &TLevel::SetIncludeSpringCleaningCalc)
                       .StoredInvertedAs("ExcludeSpringCleaningCalc")
                       .ShownAs("_list_Calc Time, Include Spring Cleaning Calculation", TFieldInputType::fitBoolean, TLevelPropertyGroupType::lpgtOtherParameters)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(55),
                   kv::Published("InclDailyFreqInPeriod1", &TLevel::GetIDFIP1, &TLevel::SetIDFIP1)
                       .ShownAs("_list_Calc Time, Calc Daily freq on period 1", TFieldInputType::fitBoolean, TLevelPropertyGroupType::lpgtOtherParameters,
                               TLevelPropertyDependencyType::lpdtAreaTypeDependant)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(16),
                   kv::Published("InclDailyFreqInPeriod2", &TLevel::GetIDFIP2, &TLevel::SetIDFIP2)
                       .ShownAs("_list_Calc Time, Calc Daily freq on period 2", TFieldInputType::fitBoolean, TLevelPropertyGroupType::lpgtOtherParameters,
                               TLevelPropertyDependencyType::lpdtAreaTypeDependant)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(17),
                   kv::Published("InclDailyFreqInPeriod3", &TLevel::GetIDFIP3, &TLevel::SetIDFIP3)
                       .ShownAs("_list_Calc Time, Calc Daily freq on period 3", TFieldInputType::fitBoolean, TLevelPropertyGroupType::lpgtOtherParameters,
                               TLevelPropertyDependencyType::lpdtAreaTypeDependant)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(18),
                   kv::Published("FurnishLevel", &TLevel::GetFurnishLevel, &TLevel::SetFurnishLevel)
                       .StoredThrough(&TLevel::StoredFurnishLevel, &TLevel::LoadStoredFurnishLevel)
                       .ShownAs("_list_Furnish level", TFieldInputType::fitInteger, TLevelPropertyGroupType::lpgtFloorAndMethods,
                               TLevelPropertyDependencyType::lpdtAreaTypeDependant)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(14),
                   kv::Published("HygienicRoomTypeIDX", &TLevel::GetHygienicRoomTypeIDX, &TLevel::SetHygienicRoomTypeIDX)
                       .StoredThrough(&TLevel::GetHygienicRoomTypeIDX, &TLevel::LoadHygienicRoomTypeIDX)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(40),
                   kv::Published("ServiceInfo", &TLevel::GetServiceInfo, &TLevel::SetServiceInfo))

namespace {

// Takes Flag out of Flags; true when it was set.
bool takeMadeOnUse(std::uint8_t &Flags, std::uint8_t Flag)
{
    // Flags 0101 with Flag 0100 gives true and leaves 0001; a second call gives false. The getters
    // depend on this, so that a part is treated as known to be empty only once. The cast is needed
    // because ~ works on int.
    const bool was = (Flags & Flag) != 0;
    Flags = std::uint8_t(Flags & ~Flag);
    return was;
}

} // namespace

KV_BULK_POOLED(TLevel)

TLevel::TLevel(TBaseObject *AOwner, std::int32_t AOID) : TDepartmentRelation(AOwner, AOID) {}

// The lists go first, while the single references are still in place. BeforeDestruction has
// normally emptied the lists by then, and resetting an empty one does nothing. A new TRef field
// has to join the loop here and the one in DropReference.
TLevel::~TLevel()
{
    freeLists();
    for (TRef *ref : {&m_basisModel, &m_wpBasisModel, &m_hygienicRoomType, &m_parameterInfo,
                              &m_wpParameterInfo, &m_isoInfo, &m_usedTrimRounds, &m_doStdOnTrimRounds,
                              &m_drawing, &m_nirProfiles[0], &m_nirProfiles[1], &m_nirProfiles[2],
                              &m_inspector})
        FreeObject(*ref);
}

// The level counts as being destroyed while its lists go, so that code which asks the owner, such
// as SubtractTotalsFromOwner of a child, does not subtract from a level on its way out. The former
// state comes back on exit, because the flag may have been set already.
void TLevel::freeLists()
{
    const bool wasDestroying = GetDestroying();
    SetDestroying(true);
    auto restore = OnScopeExit([&] { SetDestroying(wasDestroying); });
    m_levelList.reset();
    m_contactList.reset();
    m_adressList.reset();
    m_instructionInfoList.reset();
    m_levelImageList.reset();
    m_levelGraphicsList.reset();
    m_externalDrawings.reset();
}

void TLevel::BeforeDestruction()
{
    // A level the global list names may be owned by a parent's list that loaded its row later (a
    // pasted top level whose stored parent is another level); freed, it leaves the global list too,
    // so that list never hands out a freed level. The owning list takes it off itself.
    if (TPDList *facade = TPDList::GetInstance(); facade && !facade->GetDestroying())
        if (TBaseList *global = facade->MadeList(TGlobalListKind::glLevel); global && global != GetOwnerList())
            global->Forget(this);
    // The children and attachments leave before the base class does its part of the teardown.
    freeLists();
    TDepartmentRelation::BeforeDestruction();
}

// The common path of the plain setters. Init runs before the comparison, so Value is compared with
// the loaded content, and an equal value causes no Update and so no write. T needs only == and
// assignment.
template <typename T> void TLevel::setField(T &Field, const T &Value)
{
    Init();
    if (Field == Value)
        return;
    Field = Value;
    Update();
}

// --- Kind and tree -------------------------------------------------------------------------------

TLevelType TLevel::GetLevelType() const
{
    // A type that is already known is answered without initialising the rest of the level; only
    // ltNone sends the call through EnsureInit.
    if (m_levelType == TLevelType::ltNone)
        EnsureInit();
    return m_levelType;
}

// nullptr when the owner is not a level, which is what ends the walks up the tree further down.
TLevel *TLevel::GetParentLevel() const { return ClassCast<TLevel>(OwnerRef()); }

// A level must rank strictly below its parent: under a parent with ordinal 3, a value of 3 or less
// is ignored without a message and 4 is accepted. While the level is initialising the test is
// skipped, so a stored type is taken as it is. The owning list is told to sort again after a
// change.
void TLevel::SetLevelType(TLevelType Value)
{
    if (Value == m_levelType)
        return;
    if (!GetInitializing() && OwnerRef()) {
        auto *parent = GetParentLevel();
        if (parent && Ord(parent->GetLevelType()) >= Ord(Value))
            return;
    }
    m_levelType = Value;
    Update();
    if (TBaseList *list = GetOwnerList())
        list->SetNeedSort(true);
}

// Makes the child list once and fills it when needed. A list flagged muLevels is marked as loaded,
// so it is not asked from the database. The bulk load is held back while the list is initialising,
// while another table load or an import runs, and for a level without a positive OID; the first of
// these also keeps the load from starting itself again.
TLevelList *TLevel::levelListMadeOrLoaded() const
{
    if (!m_levelList) {
        m_levelList = MakeOwned<TLevelList>(const_cast<TLevel *>(this));
        if (takeMadeOnUse(m_madeOnUse, muLevels))
            m_levelList->SetLoaded(true);
    }
    // Children of a stored level come in bulk on the server type; the Paradox type loads the list
    // through its mapper on first access.
    if (CurrConnectionType == TConnectionType::ctSQLServer && !m_levelList->GetLoaded() &&
        !m_levelList->GetInitializing() && !dbLoadingListFromDbTable && !GetImportInProgress() && GetOID() > 0)
        m_levelList->LoadLevelsFromDbTable(TLevelListLoadType::ltLevelListLoad);
    return m_levelList.get();
}

// Works like the child list, but without a bulk load: the flag only decides whether the new list
// counts as loaded.
TPlanList *TLevel::GetPlanList() const
{
    if (!m_planList) {
        m_planList = MakeOwned<TPlanList>(const_cast<TLevel *>(this));
        if (takeMadeOnUse(m_madeOnUse, muPlans))
            m_planList->SetLoaded(true);
    }
    return m_planList.get();
}

TCustomer *TLevel::GetCustomerLevel() { return CustomerOf(GetCustomer()); }

TCustomer *TLevel::CustomerOf(TBaseObject *Obj)
{
    // A tree load asks this twice for every level it builds, and a walk up a class's parents reads
    // as many class tables, which the lines built in between have pushed out of the cache.
    if (!Obj)
        return nullptr;
    // The answer depends on the class alone, so it can be reused for other objects of that class.
    // The static_cast is reached only when the test said yes.
    static TKeptClassTest customer;
    return customer.Ask(Obj->ClassType(), [Obj] { return ClassCast<TCustomer>(Obj) != nullptr; }) ? static_cast<TCustomer *>(Obj)
                                                                                                  : nullptr;
}

// --- Geometry --------------------------------------------------------------------------------------

double TLevel::GetAreaBrutto() const { EnsureInit(); return m_areaBrutto; }
double TLevel::GetAreaNetto() const { EnsureInit(); return m_areaNetto; }

// The level's own total follows by the difference, and SetAreaTotalBrutto carries it on to the
// parents. Raising the area from 20 to 25 moves a total of 100 to 105 and that of a parent at
// customer level or lower from 300 to 305. While the level initialises only the field is set.
void TLevel::SetAreaBrutto(double Value)
{
    Init();
    if (Value == m_areaBrutto)
        return;
    const double old = m_areaBrutto;
    m_areaBrutto = Value;
    Update();
    if (!GetInitializing())
        SetAreaTotalBrutto(m_areaTotalBrutto + (Value - old));
}

void TLevel::SetAreaNetto(double Value)
{
    Init();
    if (Value == m_areaNetto)
        return;
    // Kept before the field is overwritten, because the total needs the difference and not the new
    // value.
    const double old = m_areaNetto;
    m_areaNetto = Value;
    Update();
    if (!GetInitializing())
        SetAreaTotalNetto(m_areaTotalNetto + (Value - old));
}

namespace {

// A level above the customer answers the sum of its children's totals.
double childTotals(const TLevel &Level, double (TLevel::*Total)() const)
{
    // The total is passed as a member pointer, so one loop serves both areas. A child that itself
    // ranks above the customer sums its own children in turn. Asking for the list may load it.
    double sum = 0;
    TLevelList *children = Level.GetLevelList();
    for (int i = 0, n = children->GetCount(); i < n; ++i)
        sum += (children->GetItems(i)->*Total)();
    return sum;
}

} // namespace

double TLevel::GetAreaTotalBrutto() const
{
    // Above the customer the field is only a cache, refreshed from the children on every call and
    // without Update, so reading a total writes no row. From the customer down the stored field is
    // the answer.
    EnsureInit();
    if (Ord(m_levelType) < Ord(TLevelType::ltCustomer))
        const_cast<TLevel *>(this)->m_areaTotalBrutto = childTotals(*this, &TLevel::GetAreaTotalBrutto);
    return m_areaTotalBrutto;
}

double TLevel::GetAreaTotalNetto() const
{
    EnsureInit();
    if (Ord(m_levelType) < Ord(TLevelType::ltCustomer))
        const_cast<TLevel *>(this)->m_areaTotalNetto = childTotals(*this, &TLevel::GetAreaTotalNetto);
    return m_areaTotalNetto;
}

void TLevel::SetAreaTotalBrutto(double Value)
{
    Init();
    if (Value == m_areaTotalBrutto)
        return;
    // Only the difference climbs, one parent per call, until there is no parent level or the
    // parent has a negative OID.
    const double old = m_areaTotalBrutto;
    m_areaTotalBrutto = Value;
    Update();
    // A total that is being read in must not climb: it would be added to the parents a second
    // time.
    if (GetInitializing())
        return;
    if (TLevel *parent = GetParentLevel(); parent && parent->GetOID() >= 0)
        parent->SetAreaTotalBrutto(parent->GetAreaTotalBrutto() + (Value - old));
}

void TLevel::SetAreaTotalNetto(double Value)
{
    Init();
    if (Value == m_areaTotalNetto)
        return;
    // Works as the gross total does: the difference is passed to the parent after the level's own
    // field has changed.
    const double old = m_areaTotalNetto;
    m_areaTotalNetto = Value;
    Update();
    if (GetInitializing())
        return;
    if (TLevel *parent = GetParentLevel(); parent && parent->GetOID() >= 0)
        parent->SetAreaTotalNetto(parent->GetAreaTotalNetto() + (Value - old));
}

double TLevel::GetAreaDiff() const { return GetAreaBrutto() - GetAreaNetto(); }

// Writes both fields directly, so no negative difference climbs and the parents keep their totals.
// Nothing is written when both are zero already.
void TLevel::SetAreaTotalZero()
{
    Init();
    if (m_areaTotalNetto == 0 && m_areaTotalBrutto == 0)
        return;
    m_areaTotalNetto = 0;
    m_areaTotalBrutto = 0;
    Update();
}

double TLevel::GetCircumference() const { EnsureInit(); return m_circumference; }

void TLevel::SetCircumference(double Value)
{
    // The work plans' planned circumference follows once the level knows its work plans.
    setField(m_circumference, Value);
}

double TLevel::GetHeight() const { EnsureInit(); return m_height; }
void TLevel::SetHeight(double Value) { setField(m_height, Value); }
double TLevel::GetWallPercentage() const { EnsureInit(); return m_wallPercentage; }
void TLevel::SetWallPercentage(double Value) { setField(m_wallPercentage, Value); }
double TLevel::GetWindowPercentage() const { EnsureInit(); return m_windowPercentage; }
void TLevel::SetWindowPercentage(double Value) { setField(m_windowPercentage, Value); }

// --- Texts and states ------------------------------------------------------------------------------

QString TLevel::GetNote() const { EnsureInit(); return m_note; }

void TLevel::SetNote(const QString &Value)
{
    // The old text is compared with the field afterwards and not with Value, so the state icon,
    // which shows whether a note exists, is worked out again only when the field really changed.
    const QString old = m_note;
    SetStringField(m_note, Value);
    if (old != m_note)
        StateIconUpdate();
}

// The icon is refreshed without a comparison, since the base class setter does not tell here
// whether the text changed.
void TLevel::SetComment(const QString &Value)
{
    TDepartmentRelation::SetComment(Value);
    StateIconUpdate();
}

QString TLevel::GetShortName() const { EnsureInit(); return m_shortName; }
void TLevel::SetShortName(const QString &Value) { SetStringField(m_shortName, Value); }
QString TLevel::GetUserNumber() const { EnsureInit(); return m_userNumber; }
void TLevel::SetUserNumber(const QString &Value) { SetStringField(m_userNumber, Value); }
QString TLevel::GetExternalRef() const { EnsureInit(); return m_externalRef; }
void TLevel::SetExternalRef(const QString &Value) { SetStringField(m_externalRef, Value); }
TWorkState TLevel::GetWorkState() const { EnsureInit(); return m_workState; }
void TLevel::SetWorkState(TWorkState Value) { setField(m_workState, Value); }
bool TLevel::GetLockState() const { EnsureInit(); return m_lockState; }
void TLevel::SetLockState(bool Value) { setBool(m_lockState, Value); }
bool TLevel::GetDeleteState() const { EnsureInit(); return m_deleteState; }
void TLevel::SetDeleteState(bool Value) { setBool(m_deleteState, Value); }

// An index of 0 means not set. It is then taken from the position in the owning list, counted from
// 1, so the third item gets 3. The result is kept without Update, so merely asking writes no row.
// A level not found in a list stays at 0 and is looked for again next time.
std::int32_t TLevel::GetSortIndex() const
{
    EnsureInit();
    if (m_sortIndex == 0)
        if (TBaseList *list = GetOwnerList()) {
            const auto &items = list->RawItems();
            const auto it = std::find(items.begin(), items.end(), this);
            if (it != items.end())
                m_sortIndex = std::int32_t(it - items.begin()) + 1;
        }
    return m_sortIndex;
}

void TLevel::SetSortIndex(std::int32_t Value) { setField(m_sortIndex, Value); }

TDataExistState TLevel::GetAdressDataExist() const { EnsureInit(); return m_adressDataExist; }
TDataExistState TLevel::GetContactDataExist() const { EnsureInit(); return m_contactDataExist; }
TDataExistState TLevel::GetDrawingDataExist() const { EnsureInit(); return m_drawingDataExist; }
TDataExistState TLevel::GetExtDrawingDataExist() const { EnsureInit(); return m_extDrawingDataExist; }

// Outside initialising and deleting, the icon step asks GetAnyAdresses, which counts the addresses
// and sets the state again. Setting deUnknown therefore ends in deTrue or deFalse at once, and the
// equality test above stops the round trip.
void TLevel::SetAdressDataExist(TDataExistState Value)
{
    Init();
    if (m_adressDataExist == Value)
        return;
    m_adressDataExist = Value;
    Update();
    StateIconUpdate();
}

// Takes the same round trip as the address state, here through GetAnyContacts.
void TLevel::SetContactDataExist(TDataExistState Value)
{
    Init();
    if (m_contactDataExist == Value)
        return;
    m_contactDataExist = Value;
    Update();
    StateIconUpdate();
}

void TLevel::SetDrawingDataExist(TDataExistState Value)
{
    Init();
    if (m_drawingDataExist == Value)
        return;
    // Forgetting an answer only asked, never stored: the row still holds "unknown".
    const bool rowUnchanged = m_drawingExistOnlyAsked && Value == TDataExistState::deUnknown;
    // After this call the field and the row agree again, so the mark goes in every case. From an
    // answer that was only asked, deUnknown causes no write, while deFalse does.
    m_drawingExistOnlyAsked = false;
    m_drawingDataExist = Value;
    if (!rowUnchanged)
        Update();
    IconUpdate();
}

void TLevel::SetExtDrawingDataExist(TDataExistState Value)
{
    Init();
    if (m_extDrawingDataExist == Value)
        return;
    // Stored before IconUpdate, because the icon calls HasExternalDrawings, which reads this state
    // and counts the list if it is unknown.
    m_extDrawingDataExist = Value;
    Update();
    IconUpdate();
}

// Goes through the setters, so each state that changes is also followed by its icon. An icon
// worked out here can already replace deUnknown by a fresh answer.
void TLevel::ResetDataExist()
{
    SetAdressDataExist(TDataExistState::deUnknown);
    SetContactDataExist(TDataExistState::deUnknown);
    SetDrawingDataExist(TDataExistState::deUnknown);
    SetExtDrawingDataExist(TDataExistState::deUnknown);
}

// --- Calculation switches --------------------------------------------------------------------------

#define KV_LEVEL_BOOL(Get, Set, field)                                                             \
    bool TLevel::Get() const { EnsureInit(); return field; }                                      \
    void TLevel::Set(bool Value) { setBool(field, Value); }
// Each line makes a getter that runs EnsureInit and a setter that goes through setBool. The fields
// hold the positive sense even where the column is inverted: m_ctbt true means that trim time is
// calculated, although the stored name is DontCalcTrimBasedTime.
KV_LEVEL_BOOL(GetCABT, SetCABT, m_cabt)
KV_LEVEL_BOOL(GetCOBT, SetCOBT, m_cobt)
KV_LEVEL_BOOL(GetCSBT, SetCSBT, m_csbt)
KV_LEVEL_BOOL(GetCTBT, SetCTBT, m_ctbt)
KV_LEVEL_BOOL(GetIDFIP1, SetIDFIP1, m_idfip1)
KV_LEVEL_BOOL(GetIDFIP2, SetIDFIP2, m_idfip2)
KV_LEVEL_BOOL(GetIDFIP3, SetIDFIP3, m_idfip3)
KV_LEVEL_BOOL(GetCalcCustomerBasedCosts, SetCalcCustomerBasedCosts, m_calcCustomerCosts)
KV_LEVEL_BOOL(GetCalcWorkPlanBasedCosts, SetCalcWorkPlanBasedCosts, m_calcWorkPlanCosts)
KV_LEVEL_BOOL(GetCalcDepartmentBasedCosts, SetCalcDepartmentBasedCosts, m_calcDepartmentCosts)
KV_LEVEL_BOOL(GetCalcObjectAndMethodBasedCosts, SetCalcObjectAndMethodBasedCosts, m_calcObjectCosts)
KV_LEVEL_BOOL(GetIncludePeriodic1Calc, SetIncludePeriodic1Calc, m_inclPeriodic1)
KV_LEVEL_BOOL(GetIncludePeriodic2Calc, SetIncludePeriodic2Calc, m_inclPeriodic2)
KV_LEVEL_BOOL(GetIncludeSpringCleaningCalc, SetIncludeSpringCleaningCalc, m_inclSpring)
#undef KV_LEVEL_BOOL

// --- References and records ------------------------------------------------------------------------

TBaseObject *TLevel::GetActiveBasisSet()
{
    // The basis set belongs to the customer, so a level outside a customer has none. The basis
    // models and NIR profiles below are looked up in it.
    TCustomer *customer = GetCustomerLevel();
    return customer ? static_cast<TBaseObject *>(customer->GetBasisSet()) : nullptr;
}

TPlanType TLevel::GetActivePlanType()
{
    // ptNoPlanType stands for a level that has no customer.
    TCustomer *customer = GetCustomerLevel();
    return customer ? customer->GetActivePlanType() : TPlanType::ptNoPlanType;
}

TBaseObject *TLevel::GetBasisModel() const
{
    // The load may have left only a placeholder with a user ID here. CreateAssociation gets the
    // field itself together with the active basis set and can replace it, so the field is read
    // again for the return.
    EnsureInit();
    auto *self = const_cast<TLevel *>(this);
    self->CreateAssociation(TBasisModel::StaticClassInfo(), m_basisModel, self->GetActiveBasisSet());
    return m_basisModel;
}

// Init comes first, so that loading the level later cannot overwrite the model set here.
void TLevel::SetBasisModel(TBaseObject *Value)
{
    Init();
    SetAssociation(m_basisModel, Value);
}

TBaseObject *TLevel::GetWPBasisModel() const
{
    // The same steps as in GetBasisModel, on the second model field, which LoadBasisModelID fills
    // when WindowCleaning is set.
    EnsureInit();
    auto *self = const_cast<TLevel *>(this);
    self->CreateAssociation(TBasisModel::StaticClassInfo(), m_wpBasisModel, self->GetActiveBasisSet());
    return m_wpBasisModel;
}

void TLevel::SetWPBasisModel(TBaseObject *Value)
{
    Init();
    SetAssociation(m_wpBasisModel, Value);
}

std::int32_t TLevel::GetHygienicRoomTypeIDX() const { EnsureInit(); return m_hygienicRoomTypeIDX; }

// The same object again changes nothing. Otherwise the old reference is released before the new
// one is stored, and FreeNotification asks for a notice when the new object goes, upon which
// Notification clears the field.
void TLevel::setLink(TRef &Ref, TBaseObject *Value)
{
    if (Ref == Value)
        return;
    FreeObject(Ref);
    Ref = Value;
    if (Value)
        FreeNotification(Value);
}

// Keeps the number and the linked type in step. Zero and negative values become -1 and drop the
// link. A positive number is taken only when the global list holds a type with that user ID;
// otherwise number and link stay as they were.
void TLevel::SetHygienicRoomTypeIDX(std::int32_t Value)
{
    Init();
    if (Value == m_hygienicRoomTypeIDX)
        return;
    if (Value <= 0) {
        m_hygienicRoomTypeIDX = -1;
        setLink(m_hygienicRoomType, nullptr);
    } else if (TBaseList *types = TPDList::GetInstance()->GetHygienicRoomTypeList()) {
        // The user IDs are texts, so the number is compared in plain decimal form: 12 finds "12"
        // but not "012".
        const QString id = QString::number(Value);
        for (int i = 0, n = types->GetCount(); i < n; ++i)
            if (TBaseObject *type = types->GetItem(i); type->GetUserID() == id) {
                m_hygienicRoomTypeIDX = Value;
                setLink(m_hygienicRoomType, type);
                break;
            }
    }
    Update();
}

TBaseObject *TLevel::GetHygienicRoomType() const { EnsureInit(); return m_hygienicRoomType; }

void TLevel::SetHygienicRoomType(TBaseObject *Type)
{
    Init();
    setLink(m_hygienicRoomType, Type);
    // The column holds the type's number, as SetHygienicRoomTypeIDX stores it.
    bool ok = false;
    // A user ID "12" gives the number 12; "A3", "0" and a null Type all give -1. The link itself
    // is kept whatever the number becomes.
    const int number = Type ? Type->GetUserID().toInt(&ok) : -1;
    m_hygienicRoomTypeIDX = ok && number > 0 ? number : -1;
}

namespace {

// False also when there is no list of mappers at all, so callers leave placeholders alone in that
// case.
bool hasMapperOf(const TClassInfo &Class)
{
    TProxyListBase *mappers = ProcessProxyList();
    return mappers && mappers->GetProxy(&Class);
}

} // namespace

// Rank runs from 0 to 2; any other value gives nullptr. The slot is held by reference, so that
// resolving the placeholder replaces the array element itself.
TBaseObject *TLevel::GetNIRProfile(int Rank) const
{
    EnsureInit();
    if (Rank < 0 || Rank > 2)
        return nullptr;
    TRef &ref = m_nirProfiles[std::size_t(Rank)];
    // Resolved only where the profiles have a mapper; until then the stored user ID stays on its
    // placeholder.
    if (ref && !ref->GetEmptyInstance() && hasMapperOf(TNIRHygieneProfile::StaticClassInfo())) {
        auto *self = const_cast<TLevel *>(this);
        self->CreateAssociation(TNIRHygieneProfile::StaticClassInfo(), ref, self->GetActiveBasisSet());
    }
    return ref;
}

// A rank outside 0 to 2 is ignored. Update follows only when SetAssociation reports a change.
void TLevel::SetNIRProfile(int Rank, TBaseObject *Value)
{
    if (Rank < 0 || Rank > 2)
        return;
    Init();
    if (SetAssociation(m_nirProfiles[std::size_t(Rank)], Value))
        Update();
}

// Used while loading: a placeholder carrying the user ID goes into the slot, and GetNIRProfile
// resolves it later. An empty ID leaves the slot null. Rank must be 0 to 2, as it indexes the
// array directly.
void TLevel::LoadNIRProfileID(int Rank, const QString &UserID)
{
    TRef &field = m_nirProfiles[std::size_t(Rank)];
    FreeObject(field);
    if (!UserID.isEmpty())
        field = CreateEmptyObject(&TNIRHygieneProfile::StaticClassInfo(), UserID);
}

// Resolved like the NIR profiles, but looked up in the customer instead of the basis set, and only
// once personnel has a mapper.
TBaseObject *TLevel::GetInspector() const
{
    EnsureInit();
    if (m_inspector && !m_inspector->GetEmptyInstance() && hasMapperOf(TPersonnel::StaticClassInfo())) {
        auto *self = const_cast<TLevel *>(this);
        self->CreateAssociation(TPersonnel::StaticClassInfo(), m_inspector, self->GetCustomerLevel());
    }
    return m_inspector;
}

void TLevel::SetInspector(TBaseObject *Value)
{
    Init();
    if (SetAssociation(m_inspector, Value))
        Update();
}

// Stores the initials on a placeholder that GetInspector resolves later. Any earlier inspector is
// released first, also when Inits is empty.
void TLevel::LoadInspectorID(const QString &Inits)
{
    FreeObject(m_inspector);
    if (!Inits.isEmpty())
        m_inspector = CreateEmptyObject(&TPersonnel::StaticClassInfo(), Inits);
}

std::int32_t TLevel::GetCustomerIDX() const { EnsureInit(); return m_customerIDX; }
void TLevel::SetCustomerIDX(std::int32_t Value) { setField(m_customerIDX, Value); }

#define KV_LEVEL_RECORD_ACCESS(Class, Get, Set, field)                                             \
    Class *TLevel::Get() const                                                                     \
    {                                                                                              \
        const_cast<TLevel *>(this)->CreateAggregation(Class::StaticClassInfo(), field, true);      \
        return static_cast<Class *>(field);                                                        \
    }                                                                                              \
    void TLevel::Set(Class *Value) { SetAggregation(field, Value); }
// Each getter lets CreateAggregation fill the field and then casts it without a check, so the
// field must never hold an object of another class. The setters hand the record to SetAggregation.
KV_LEVEL_RECORD_ACCESS(TParameterInfo, GetParameterInfo, SetParameterInfo, m_parameterInfo)
KV_LEVEL_RECORD_ACCESS(TWPParameterInfo, GetWPParameterInfo, SetWPParameterInfo, m_wpParameterInfo)
KV_LEVEL_RECORD_ACCESS(TISOInfo, GetISOInfo, SetISOInfo, m_isoInfo)
KV_LEVEL_RECORD_ACCESS(TTrimInfo, GetUsedTrimRounds, SetUsedTrimRounds, m_usedTrimRounds)
KV_LEVEL_RECORD_ACCESS(TTrimInfo2, GetDoStdOnTrimRounds, SetDoStdOnTrimRounds, m_doStdOnTrimRounds)
#undef KV_LEVEL_RECORD_ACCESS

TLevelDrawing *TLevel::GetLevelDrawing() const
{
    // Taking the flag first means that anything asking for the drawing while the holder is being
    // made does not come through here again.
    if (takeMadeOnUse(m_madeOnUse, muDrawing)) {
        auto *self = const_cast<TLevel *>(this);
        self->BeginInit(); // as inside the load that left it unmade
        const auto endInit = OnScopeExit([self] { self->EndInit(); });
        // The holder comes back with its initialisation still open, hence the EndInit on the next
        // line. SetLoaded then marks it as complete, since the bulk load had found no row for it.
        TLevelDrawing *drawing = self->beginDrawingHolder();
        drawing->EndInit();
        drawing->SetLoaded(true);
    }
    const_cast<TLevel *>(this)->CreateAggregation(TLevelDrawing::StaticClassInfo(), m_drawing, true);
    return static_cast<TLevelDrawing *>(m_drawing);
}

void TLevel::SetLevelDrawing(TLevelDrawing *Value)
{
    // The flag must go before the drawing is stored; otherwise the next GetLevelDrawing would put
    // an empty holder over it.
    takeMadeOnUse(m_madeOnUse, muDrawing);
    SetAggregation(m_drawing, Value);
}

bool TLevel::HasDrawing() const
{
    // Whether a drawing exists is asked once and remembered until the drawing is written again.
    // A holder left unmade by the bulk load is an empty one.
    // A found drawing is only remembered: the stored column is read for "none" alone (the load skips
    // those levels' drawings), "unknown" and "exists" both load it, so asking (an icon, an undo
    // snapshot's export) writes no row. "None" is stored.
    auto *drawing = dynamic_cast<TLevelDrawing *>(m_drawing.get());
    // With neither a holder nor the flag there is nothing to ask, so the state stays unknown and
    // the answer is false. The state is looked at first, so an answer already known costs no look
    // at the drawing.
    if (GetDrawingDataExist() == TDataExistState::deUnknown && (drawing || (m_madeOnUse & muDrawing))) {
        auto *self = const_cast<TLevel *>(this);
        if (drawing && drawing->HasDrawing()) {
            // Set directly instead of through the setter, which would write the row;
            // m_drawingExistOnlyAsked records that field and row now differ. IconUpdate leads back
            // into HasDrawing, which then finds a known state and returns.
            self->m_drawingDataExist = TDataExistState::deTrue;
            self->m_drawingExistOnlyAsked = true;
            self->IconUpdate();
        } else {
            self->SetDrawingDataExist(TDataExistState::deFalse);
        }
    }
    return GetDrawingDataExist() == TDataExistState::deTrue;
}

TCAD_CADObjectsRec *TLevel::GetDrawing() { return GetLevelDrawing()->GetDrawing(); }
void TLevel::SetDrawing(std::unique_ptr<TCAD_CADObjectsRec> Record) { GetLevelDrawing()->SetDrawing(std::move(Record)); }
// Read and written at once: the holder is usable while the level is still loading.
QString TLevel::GetDrawingText() const { return GetLevelDrawing()->GetText(); }
void TLevel::SetDrawingText(const QString &Value) { GetLevelDrawing()->SetText(Value); }
void TLevel::UpdateDrawing() { GetLevelDrawing()->Update(); }

// Reads only a holder that already exists and does not make one, so a drawing still flagged as
// made on use gives an empty array.
QByteArray TLevel::DrawingInfoAsString() const
{
    auto *drawing = dynamic_cast<TLevelDrawing *>(m_drawing.get());
    return drawing ? drawing->GetStrDrawing() : QByteArray();
}

// --- Owned lists -----------------------------------------------------------------------------------

void TLevel::listChanged(bool StateIcon, TListNotification Action, TBaseObject *Item)
{
    // Items still being initialised are passed over, so that loading a list does not work out the
    // icon once per item. Extracted items are ignored too.
    if (Action == TListNotification::lnExtracted || !Item || Item->GetInitializing())
        return;
    // Addresses and contacts pass true and move the state icon; external drawings pass false and
    // move the main icon.
    StateIcon ? StateIconUpdate() : IconUpdate();
}

TAdressList *TLevel::GetAdressList() const
{
    if (!m_adressList) {
        m_adressList = MakeOwned<TAdressList>(const_cast<TLevel *>(this));
        // The flag says that the bulk load found no addresses, so the new list is marked as loaded
        // and needs no query.
        if (takeMadeOnUse(m_madeOnUse, muAdresses))
            m_adressList->SetLoaded(true);
        // The handler captures this, which is valid because the level owns the list and the list
        // does not outlive it.
        m_adressList->SetOnChange([this](TListNotification a, TBaseObject *i) {
            const_cast<TLevel *>(this)->listChanged(true, a, i);
        });
    }
    return m_adressList.get();
}

TContactList *TLevel::GetContactList() const
{
    // The level is initialised before the list is made, which GetAdressList does not do.
    EnsureInit();
    if (!m_contactList) {
        m_contactList = MakeOwned<TContactList>(const_cast<TLevel *>(this));
        if (takeMadeOnUse(m_madeOnUse, muContacts))
            m_contactList->SetLoaded(true);
        m_contactList->SetOnChange([this](TListNotification a, TBaseObject *i) {
            const_cast<TLevel *>(this)->listChanged(true, a, i);
        });
    }
    return m_contactList.get();
}

TExternalDrawingList *TLevel::GetExternalDrawings() const
{
    // Made like the address list, with the handler set up for the main icon instead of the state
    // icon.
    if (!m_externalDrawings) {
        m_externalDrawings = MakeOwned<TExternalDrawingList>(const_cast<TLevel *>(this));
        if (takeMadeOnUse(m_madeOnUse, muExternalDrawings))
            m_externalDrawings->SetLoaded(true);
        m_externalDrawings->SetOnChange([this](TListNotification a, TBaseObject *i) {
            const_cast<TLevel *>(this)->listChanged(false, a, i);
        });
    }
    return m_externalDrawings.get();
}

#define KV_LEVEL_LIST_ACCESS(Class, Get, field)                                                    \
    Class *TLevel::Get() const                                                                     \
    {                                                                                              \
        if (!field)                                                                                \
            field = MakeOwned<Class>(const_cast<TLevel *>(this));                                  \
        return field.get();                                                                        \
    }
// These two lists have no made-on-use flag, so they are simply created empty on first access and
// left to load by themselves.
KV_LEVEL_LIST_ACCESS(TInstructionInfoList, GetInstructionInfoList, m_instructionInfoList)
KV_LEVEL_LIST_ACCESS(TLevelGraphicsList, GetLevelGraphicsList, m_levelGraphicsList)
#undef KV_LEVEL_LIST_ACCESS

TLevelImageList *TLevel::GetLevelImageList() const
{
    if (!m_levelImageList) {
        m_levelImageList = MakeOwned<TLevelImageList>(const_cast<TLevel *>(this));
        // Without this a level known to have no images would still ask for them.
        if (takeMadeOnUse(m_madeOnUse, muLevelImages))
            m_levelImageList->SetLoaded(true);
    }
    return m_levelImageList.get();
}

TLevelSumList *TLevel::GetSumList() const
{
    // The cast holds because InitSums makes this list as a TLevelSumList; a change there has to be
    // matched here.
    return static_cast<TLevelSumList *>(GetSums());
}

TLevelTotalSumList *TLevel::GetSumTotalList() const
{
    // Relies in the same way on InitTotalSums, which makes a TLevelTotalSumList.
    return static_cast<TLevelTotalSumList *>(TotalSumsRef());
}

TOwned<TTimeCostList> TLevel::InitSums()
{
    return MakeOwned<TLevelSumList>(this);
}

TOwned<TTimeCostList> TLevel::InitTotalSums()
{
    return MakeOwned<TLevelTotalSumList>(this);
}

// A level without children needs no separate total: its own sums are the total. The choice is made
// on every call, so it follows when the first child arrives or the last one leaves.
TTimeCostList *TLevel::GetTotalSums() const
{
    return hasChildLevels() ? TotalSumsRef() : GetSums();
}

// --- Totals through the tree ----------------------------------------------------------------------

bool TLevel::hasChildLevels() const
{
    // This can load the child list, which is why the recalculation paths below ask once and pass
    // the answer on.
    return GetLevelList()->GetCount() > 0;
}

namespace {

// The view of totalsView, with whether Level has children already asked.
TLevelTotalSumList &totalsViewOf(const TLevel &Level, bool HasChildLevels)
{
    // A level without children hands out its own sum list as the total. During a table load the
    // separate total list is taken in any case.
    if (!dbLoadingListFromDbTable && !HasChildLevels)
        return *Level.GetSumList();
    return *Level.GetSumTotalList();
}

} // namespace

TLevelTotalSumList &TLevel::totalsView() const
{
    // While a list is loaded from its table the children are not asked for.
    return totalsViewOf(*this, dbLoadingListFromDbTable || hasChildLevels());
}

namespace {

// Departments A to J in order, each that is set and stored or new (not a placeholder). Read before
// the walk up the tree and visited after it: the wait for the level's slots, which a recalculation
// finds out of the cache, then runs beside the walk's own waits instead of after them.
class TLinkedDepartments {
public:
    // The slots are packed: with only the second and fifth set, they land in m_deps[0] and
    // m_deps[1] and m_count is 2. An unset slot and a department with OID -1 are left out.
    explicit TLinkedDepartments(const TLevel &Level)
    {
        for (int t = 1; t <= DepartmentDimensionCount; ++t)
            if (auto *dep = ClassCast<TDepartment>(Level.DepartmentRef(EnumValue<TDepartmentType>(t))); dep && dep->GetOID() != -1)
                m_deps[m_count++] = dep;
    }
    template <typename Visit> void forEach(Visit visit) const
    {
        for (std::size_t i = 0; i < m_count; ++i)
            visit(*m_deps[i]);
    }

private:
    std::array<TDepartment *, DepartmentDimensionCount> m_deps; // only the first m_count are read
    std::size_t m_count = 0;
};

} // namespace

// Puts the level's sums into its ancestors, departments and work plans. With Recalc it is the
// second half of a pair with SubtractTotals. Say the children hold 30, the level 5 and an ancestor
// 100: subtracting leaves the ancestor 65 and the level's total 30. If the level then comes to 8,
// its total becomes 38 and the ancestor 103. Without Recalc the level's own total is not touched,
// as only its place changed.
void TLevel::AddTotals(TPlanType Plan, bool Recalc)
{
    // A recalculation asks for the children once: the list is read and counted by then, and
    // nothing below adds or takes away a child.
    const bool parent = Recalc && hasChildLevels();
    // Has to come before the walk: the ancestors receive this total list, so it must hold the new
    // sums by then.
    if (parent)
        GetSumTotalList()->AddSums(*GetSumList(), Plan);
    const TLinkedDepartments departments(*this);
    if (TBaseObject *owner = OwnerRef(); owner && owner->GetOID() >= 0) {
        TTimeCostPTList &mine = Recalc ? totalsViewOf(*this, parent) : totalsView();
        // Every ancestor gets the same amounts, up to the first parent that is missing or has a
        // negative OID. EndCalc closes what SubtractTotals opened on that ancestor, so the two
        // walks must cover the same levels.
        for (TLevel *a = GetParentLevel(); a && a->GetOID() >= 0; a = a->GetParentLevel()) {
            a->totalsView().AddSums(mine, Plan);
            if (Recalc)
                a->GetSumTotalList()->EndCalc();
        }
    }
    // Departments and work plans get only the level's own sums and not the total, because each
    // child reports to its own.
    departments.forEach([&](TDepartment &dep) { dep.AddTotals(*GetSumList(), Plan, Recalc); });
    GetWorkPlanList()->AddTotals(Recalc);
}

// Takes the sums out of everything AddTotals puts them into. It has to run before the sums change,
// since it subtracts what they hold at that moment.
void TLevel::SubtractTotals(TPlanType Plan, bool Recalc)
{
    // As in AddTotals: a recalculation asks for the children once.
    const TLinkedDepartments departments(*this);
    // The work plans come last: their list is fetched now, beside the walk's waits.
    __builtin_prefetch(GetWorkPlanList());
    const bool parent = Recalc && hasChildLevels();
    // Nothing is taken from the ancestors when the owner itself is being destroyed.
    if (TBaseObject *owner = OwnerRef(); owner && owner->GetOID() >= 0 && !owner->GetDestroying()) {
        TTimeCostPTList &mine = Recalc ? totalsViewOf(*this, parent) : totalsView();
        // Read once per ancestor, first after a while: the first ancestor's bracket opening covers
        // the wait.
        mine.PrefetchItems();
        for (TLevel *a = GetParentLevel(); a && a->GetOID() >= 0; a = a->GetParentLevel()) {
            TLevelTotalSumList &totals = a->totalsView();
            // When the view is the ancestor's total list, opening the calculation and subtracting
            // are done in one pass. Otherwise the total list is opened on its own and the sums
            // leave the view.
            if (Recalc && &totals == a->GetSumTotalList()) {
                totals.BeginCalcSubtracting(mine, Plan);
                continue;
            }
            if (Recalc)
                a->GetSumTotalList()->BeginCalc(false);
            totals.SubtractSums(mine, Plan);
        }
    }
    departments.forEach([&](TDepartment &dep) { dep.SubtractTotals(*GetSumList(), Plan, Recalc); });
    GetWorkPlanList()->SubtractTotals(Recalc);
    // The last step, in mirror order to AddTotals: the ancestors are reduced by the full total, so
    // the level's own share may leave it only after the walk.
    if (parent)
        GetSumTotalList()->SubtractSums(*GetSumList(), Plan);
}

// Called when the level has come under a parent. Areas and sums both climb from there to all
// ancestors. Recalc is false, because the level's own total already stands.
void TLevel::AddTotalsToOwner()
{
    TLevel *owner = GetParentLevel();
    if (!owner || owner->GetOID() < 0)
        return;
    // Added whatever the area totals: the subtraction takes them out in any case, so a room with
    // a zero total that is moved would otherwise lower its old ancestors by sums they never had.
    const double netto = GetAreaTotalNetto(), brutto = GetAreaTotalBrutto();
    owner->SetAreaTotalNetto(owner->GetAreaTotalNetto() + netto);
    owner->SetAreaTotalBrutto(owner->GetAreaTotalBrutto() + brutto);
    AddTotals(TPlanType::ptAllPlanTypes, false);
}

// Must run while the level still has its old parent, since the walk starts there. A parent that is
// being destroyed is left alone. After a move, AddTotalsToOwner adds the same amounts under the
// new parent.
void TLevel::SubtractTotalsFromOwner()
{
    TLevel *owner = GetParentLevel();
    if (!owner || owner->GetOID() < 0 || owner->GetDestroying())
        return;
    owner->SetAreaTotalNetto(owner->GetAreaTotalNetto() - GetAreaTotalNetto());
    owner->SetAreaTotalBrutto(owner->GetAreaTotalBrutto() - GetAreaTotalBrutto());
    SubtractTotals(TPlanType::ptAllPlanTypes, false);
}

// --- Addresses, contacts and what the level has ----------------------------------------------------

TAdress *TLevel::GetAdress() { return GetAdressList()->FindAdress(TAdress::atLevel); }
TAdress *TLevel::GetAdressPost() { return GetAdressList()->FindAdress(TAdress::atPost); }
TAdress *TLevel::GetAdressInvoice() { return GetAdressList()->FindAdress(TAdress::atInvoice); }

// An address of the same type that is already listed receives a copy of the data, and the object
// passed in stays outside the list. Only when there is none of that type does the object itself go
// into the list.
void TLevel::SetAdress(TAdress *Adress)
{
    if (!Adress)
        return;
    if (TAdress *existing = GetAdressList()->FindAdress(Adress->GetAdressType())) {
        existing->Assign(Adress);
        Update();
    } else {
        GetAdressList()->Add(Adress, true);
    }
}

// Gives the nearest address with data, starting at the level itself: a room without one answers
// with that of its building. An address object without data is passed over.
TAdress *TLevel::GetCurrentAdress()
{
    for (TLevel *level = this; level; level = level->GetParentLevel())
        if (TAdress *adress = level->GetAdress(); adress && adress->AnyData())
            return adress;
    return nullptr;
}

bool TLevel::GetAnyAdresses()
{
    // deFalse is believed without touching the list, which saves a load. Any other state leads to
    // a count, and the result is stored for the next time.
    if (GetAdressDataExist() == TDataExistState::deFalse)
        return false;
    const bool any = GetAdressList()->GetCount() > 0;
    SetAdressDataExist(any ? TDataExistState::deTrue : TDataExistState::deFalse);
    return any;
}

bool TLevel::GetAnyContacts()
{
    if (GetContactDataExist() == TDataExistState::deFalse)
        return false;
    // Counting may load the contacts; a result of none is remembered, so later calls stop at the
    // test above.
    const bool any = GetContactList()->GetCount() > 0;
    SetContactDataExist(any ? TDataExistState::deTrue : TDataExistState::deFalse);
    return any;
}

bool TLevel::HasExternalDrawings()
{
    // Counts only while the state is unknown, so both answers are kept. The setter updates the
    // icon, which asks here again and finds the state already known.
    if (GetExtDrawingDataExist() == TDataExistState::deUnknown)
        SetExtDrawingDataExist(GetExternalDrawings()->GetCount() > 0 ? TDataExistState::deTrue : TDataExistState::deFalse);
    return GetExtDrawingDataExist() == TDataExistState::deTrue;
}

bool TLevel::GetAnyLevelGraphics() { return GetLevelGraphicsList()->AnyData(); }
bool TLevel::HasLevelGraphics() { return GetLevelGraphicsList()->GetCount() > 0; }
bool TLevel::HasLevelImages() { return GetLevelImageList()->GetCount() > 0; }
bool TLevel::GetAnyNoteOrComment() const { return !GetNote().isEmpty() || !GetComment().isEmpty(); }

// --- Departments -----------------------------------------------------------------------------------

TDepartmentList *TLevel::GetDepartmentList(TDepartmentType Type)
{
    // Departments belong to the customer. Without one there is no list, and the two lookups below
    // give nullptr as well.
    TCustomer *customer = GetCustomerLevel();
    return customer ? customer->DepartmentList(Type) : nullptr;
}

TDepartment *TLevel::GetDepartment(const QString &UserID, TDepartmentType Type)
{
    TDepartmentList *list = GetDepartmentList(Type);
    return list ? list->GetDepartment(UserID) : nullptr;
}

TDepartment *TLevel::GetDepartment(std::int32_t AOID, TDepartmentType Type)
{
    TDepartmentList *list = GetDepartmentList(Type);
    return list ? list->GetDepartment(AOID) : nullptr;
}

// Moves the level's own sums for the active plan type from the old department to the new one: with
// sums of 8, an old total of 20 becomes 12 and a new one of 5 becomes 13. Either side may be null,
// for a department that is only set or only removed.
void TLevel::DoChangeDepartment(TDepartment *Old, TDepartment *New)
{
    TDepartmentRelation::DoChangeDepartment(Old, New);
    const TPlanType plan = GetActivePlanType();
    // A department on its way out needs no corrected totals.
    if (Old && !Old->GetDestroying())
        Old->SubtractTotals(*GetSumList(), plan, false);
    if (New)
        New->AddTotals(*GetSumList(), plan, false);
}

// --- Icons -----------------------------------------------------------------------------------------

int TLevel::IconChange()
{
    // The type is kept to its low seven bits and shifted by what the level has: type 3 gives 3
    // plain, 19 with a drawing, 34 with extras and 49 with both. The four ranges stay apart for
    // types up to 14; type 15 with a drawing would give 31, the same as type 0 with extras.
    const int type = Ord(GetLevelType()) & 0x7F;
    const bool drawing = HasDrawing();
    const bool extras = HasExternalDrawings() || GetAnyLevelGraphics();
    if (drawing && extras)
        return type + 46;
    if (extras)
        return type + 31;
    if (drawing)
        return type + 16;
    return type;
}

// Adds 1 for a note or comment, 2 for addresses and 4 for contacts, so a note and a contact give
// 5. None of them gives -1 and not 0, because GetStateIconType reads 0 as not worked out yet.
int TLevel::StateIconChange()
{
    int result = 0;
    if (GetAnyNoteOrComment())
        result |= 1;
    if (GetAnyAdresses())
        result |= 2;
    if (GetAnyContacts())
        result += 4;
    return result == 0 ? -1 : result;
}

std::int32_t TLevel::GetIconType()
{
    Init();
    // Worked out anew on every call. While the level initialises the last value is returned, since
    // the icon could otherwise ask for lists in the middle of a load.
    if (!GetInitializing())
        m_iconType = IconChange();
    return m_iconType;
}

std::int32_t TLevel::GetStateIconType()
{
    Init();
    // Unlike the main icon this one is worked out once; afterwards StateIconUpdate has to be
    // called for each change that affects it.
    if (!GetInitializing() && m_stateIconType == 0)
        m_stateIconType = StateIconChange();
    return m_stateIconType;
}

void TLevel::IconUpdate()
{
    // Skipped while deleting too, since working out the icon may create or load the very lists
    // that are going.
    if (!GetInitializing() && !GetDeleting())
        m_iconType = IconChange();
}

void TLevel::StateIconUpdate()
{
    if (!GetInitializing() && !GetDeleting())
        m_stateIconType = StateIconChange();
}

// --- Relations on the level ------------------------------------------------------------------------

std::vector<TBaseObject *> TLevel::GetObjectsOnLevel()
{
    // Collects the objects by type from 1 to 7 and within a type in list order. The vector holds
    // plain pointers; the objects stay with their relation lists.
    std::vector<TBaseObject *> result;
    for (int t = 1; t <= 7; ++t)
        if (TRelationList *list = ObjectRelationList(EnumValue<TObjectType>(t)))
            for (int i = 0, n = list->GetCount(); i < n; ++i)
                result.push_back(list->GetItem(i));
    return result;
}

// WindowCleaning selects which of the two model fields gets the placeholder. The real model is
// found when GetBasisModel or GetWPBasisModel is first asked; an empty ID leaves the field null.
void TLevel::LoadBasisModelID(const QString &UserID, bool WindowCleaning)
{
    TRef &field = WindowCleaning ? m_wpBasisModel : m_basisModel;
    FreeObject(field);
    if (!UserID.isEmpty())
        field = CreateEmptyObject(&TBasisModel::StaticClassInfo(), UserID);
}

// Puts a record read by the load in place of the one held so far. A null Record keeps the present
// one. The parent link and the free notification make later notices about the record reach this
// level.
void TLevel::loadRecord(TRef &Field, TBaseObject *Record)
{
    if (!Record)
        return;
    FreeObject(Field);
    Field = Record;
    Record->SetCurrentParent(this);
    FreeNotification(Record);
}

// --- Bulk load pieces ------------------------------------------------------------------------------

void TLevel::AssignDepRelationsFromDBTable(TDataBaseTable &Table)
{
    // Most levels of a load hold no department yet: only the slots that do are reset.
    for (int t = 1; t <= DepartmentDimensionCount; ++t)
        if (DepartmentRef(EnumValue<TDepartmentType>(t)))
            LoadDepartment(EnumValue<TDepartmentType>(t), nullptr);
    // Tested only after the slots have been reset, so an empty table still clears departments from
    // an earlier load.
    if (Table.RowCount() == 0)
        return;
    const int cOwner = Table.FieldIndexByName(QStringLiteral("OwnerIDX"));
    if (cOwner < 0)
        return;
    const int cType = Table.FieldIndexByName(QStringLiteral("DepartmentType"));
    const int cDep = Table.FieldIndexByName(QStringLiteral("DepartmentIDX"));
    const QString owner = QStringLiteral("OwnerIDX");
    // The table can hold the rows of many levels, so only those whose OwnerIDX is this OID are
    // visited. If two rows name the same dimension, the later one stays.
    for (int r = Table.FindFirstRow(GetOID(), {}, {}, owner); r >= 0; r = Table.FindNextRow(r, GetOID(), {}, {}, owner)) {
        const int type = Table.GetFieldAsInteger(r, cType);
        if (type < 1 || type > DepartmentDimensionCount)
            continue; // not a dimension
        const TDepartmentType depType = EnumValue<TDepartmentType>(type);
        // A department the customer does not know comes back as nullptr and leaves the slot empty.
        LoadDepartment(depType, GetDepartment(Table.GetFieldAsInteger(r, cDep), depType));
    }
}

// The holder carries the level's own OID, as a drawing shares the level's key. It is returned with
// BeginInit still open, so a caller must fill it, call EndInit and then SetLoaded.
TLevelDrawing *TLevel::beginDrawingHolder()
{
    auto *drawing = static_cast<TLevelDrawing *>(
        TBaseObject::CreateInstance(TLevelDrawing::StaticClassInfo(), nullptr, GetOID()));
    // The link is made while the level counts as initialising, so it is not taken for a change by
    // a user of the level; the holder's own initialisation starts separately below.
    BeginInit();
    setLink(m_drawing, drawing);
    drawing->SetCurrentParent(this);
    EndInit();
    drawing->BeginInit();
    drawing->SetOwner(this);
    return drawing;
}

void TLevel::AssignDrawingFromDBTable(TDataBaseTable &Table)
{
    // A stored deFalse spares the search altogether. Unknown and deTrue both look for the row.
    const int row = m_drawingDataExist != TDataExistState::deFalse && Table.RowCount() > 0
                        ? Table.FindRow(GetOID(), QStringLiteral("IDX"))
                        : -1;
    // Only a stored level without a holder can wait. An existing holder has to be replaced, as it
    // may show an older drawing, and a level without a positive OID gets its holder at once.
    if (row < 0 && !m_drawing && GetOID() > 0) {
        m_madeOnUse |= muDrawing; // the empty holder is made when first asked for
        return;
    }
    TLevelDrawing *drawing = beginDrawingHolder();
    if (row >= 0) {
        drawing->SetStrDrawing(Table.GetField(row, Table.FieldIndexByName(QStringLiteral("CAD"))).toByteArray());
        drawing->SetTextEx(Table.GetFieldAsString(row, Table.FieldIndexByName(QStringLiteral("DrawingText"))));
    }
    drawing->EndInit();
    drawing->SetLoaded(true);
}

// Searches depth first for the level with that OID and returns its child list, not the list that
// contains it. The direct members of a list are tried before any deeper one. LevelListRef may give
// nullptr, which the test at the top turns into no result.
TLevelList *TLevel::FindLevelList(TLevelList *List, std::int32_t AOID)
{
    if (!List)
        return nullptr;
    if (TLevel *level = List->GetLevel(AOID))
        return level->GetLevelList();
    for (int i = 0, n = List->GetCount(); i < n; ++i)
        if (TLevelList *found = FindLevelList(List->GetItems(i)->LevelListRef(), AOID))
            return found;
    return nullptr;
}

namespace {

// The parent key of level B read from the level table; -1 when not exactly one row answers.
std::int32_t parentOf(std::int32_t B)
{
    // Only the one column is fetched, since the walk up needs nothing else from the row.
    TDataBaseTable table;
    table.SelectFields << QStringLiteral("Previous");
    TBaseObject::SelectAllWhere(TLevel::StaticClassInfo(), QString(), QStringLiteral("IDX = %1").arg(B), table);
    if (table.RowCount() != 1)
        return -1;
    return table.GetFieldAsInteger(0, table.FieldIndexByName(QStringLiteral("Previous")));
}

} // namespace

// Finds a level that may not be in memory yet. If 50 is unknown, its stored parent 20 unknown too
// and 20's parent 7 known, the child list of 7 is loaded and 50 is looked up again. The result is
// nullptr when that load did not bring the level in or no ancestor is known.
TLevel *TLevel::FindAndLoadLevelList(std::int32_t AOID)
{
    if (AOID <= 0)
        return nullptr;
    TProxyBase &proxy = TBaseObject::GetProxy(TLevel::StaticClassInfo());
    if (auto *known = dynamic_cast<TLevel *>(proxy.FindSubject(AOID)))
        return known;
    TLoadingFlagsGuard flags; // cleared for this walk, restored on every exit
    TLevel *ancestor = nullptr;
    // parentOf gives -1 when the row is not found, and a top level has no positive parent, so
    // either ends the loop.
    for (std::int32_t b = AOID; !ancestor && b > 0;) {
        b = parentOf(b);
        if (b > 0)
            ancestor = dynamic_cast<TLevel *>(proxy.FindSubject(b));
    }
    // GetCount is called for its effect: it makes the list load.
    if (ancestor)
        ancestor->GetLevelList()->GetCount();
    return dynamic_cast<TLevel *>(proxy.FindSubject(AOID));
}

// --- Overrides -------------------------------------------------------------------------------------

bool TLevel::ContainClassName(const QString &Text) const
{
    // The quotes belong to the search text, so "TLevelSum" in quotes does not count as a hit for
    // TLevel.
    for (const char *name : {"\"TRoom\"", "\"TLevel\"", "\"TCustomer\""})
        if (Text.contains(QLatin1String(name)))
            return true;
    return false;
}

void TLevel::Import(TImportModifyer &Modifyer)
{
    TDepartmentRelation::Import(Modifyer);
    // Marks the customer for recalculation after the base class has taken the data in.
    if (TCustomer *customer = GetCustomerLevel())
        customer->AllNeedsRecalc();
}

void TLevel::DoAfterImport()
{
    TDepartmentRelation::DoAfterImport();
    // The imported level's sums reach its ancestors, departments and work plans only now. Recalc
    // is false, since the level's own total has not changed.
    AddTotals(TPlanType::ptAllPlanTypes, false);
}

// Passes a modifier on to what belongs to the level. Sums, child levels, instructions, images,
// graphics and external drawings follow only when details are wanted; addresses, contacts, object
// relations, records and the drawing always get their turn.
void TLevel::ModifyChildren(TCustomModifyer &Modifyer)
{
    TDepartmentRelation::ModifyChildren(Modifyer);
    const bool children = Modifyer.GetWithDetails();
    if (children) {
        // The two can be one and the same list, which must not be modified twice.
        if (static_cast<TBaseList *>(GetSumTotalList()) != static_cast<TBaseList *>(GetSumList()))
            GetSumTotalList()->Modify(Modifyer);
        GetSumList()->Modify(Modifyer);
        GetLevelList()->Modify(Modifyer);
    }
    GetAdressList()->Modify(Modifyer);
    GetContactList()->Modify(Modifyer);
    for (TObjectType t : {TObjectType::otCeiling, TObjectType::otFloor, TObjectType::otInventory, TObjectType::otOutdoor,
                          TObjectType::otSuppTime, TObjectType::otWall, TObjectType::otWindow})
        if (TRelationList *list = ObjectRelationList(t))
            list->Modify(Modifyer);
    for (TBaseObject *record : {static_cast<TBaseObject *>(GetParameterInfo()), static_cast<TBaseObject *>(GetWPParameterInfo()),
                                static_cast<TBaseObject *>(GetISOInfo()), static_cast<TBaseObject *>(GetUsedTrimRounds()),
                                static_cast<TBaseObject *>(GetDoStdOnTrimRounds())})
        if (record)
            record->Modify(Modifyer);
    if (children) {
        GetInstructionInfoList()->Modify(Modifyer);
        GetLevelImageList()->Modify(Modifyer);
        GetLevelGraphicsList()->Modify(Modifyer);
        GetExternalDrawings()->Modify(Modifyer);
    }
    if (TLevelDrawing *drawing = GetLevelDrawing()) {
        // On import the drawing is given the level's key, because both share one OID. This happens
        // before the modifier reaches the drawing.
        if (dynamic_cast<TImportModifyer *>(&Modifyer))
            drawing->SetOIDEx(GetOID());
        // A delete is not passed on to the drawing from here.
        if (!dynamic_cast<TDeleteModifyer *>(&Modifyer))
            drawing->Modify(Modifyer);
    }
    // Comes last, when drawing and external drawings have their final state.
    IconUpdate();
}

// Copies from Source into this level, although the name suggests the other direction.
void TLevel::AssignTo(TBaseObject *Source)
{
    // By hand on purpose: the area setters roll each change up the parents' totals, the copy takes
    // the source's totals as they stand.
    auto *src = dynamic_cast<TLevel *>(Source);
    // A null Source ends here too, as dynamic_cast gives nullptr for it.
    if (!src)
        throw EConvertError(ResourceString("Invalid class typecast"));
    m_areaNetto = src->GetAreaNetto();
    m_areaBrutto = src->GetAreaBrutto();
    m_circumference = src->GetCircumference();
    m_height = src->GetHeight();
    m_wallPercentage = src->GetWallPercentage();
    m_windowPercentage = src->GetWindowPercentage();
    m_workState = src->GetWorkState();
    m_externalRef = src->GetExternalRef();
    m_lockState = src->GetLockState();
    m_deleteState = src->GetDeleteState();
    // Taken from the fields and not from the getters, which would sum the children again above the
    // customer.
    m_areaTotalNetto = src->m_areaTotalNetto;
    m_areaTotalBrutto = src->m_areaTotalBrutto;
    SetComment(src->GetComment());
    m_note = src->GetNote();
    m_shortName = src->GetShortName();
    m_userNumber = src->GetUserNumber();
    // Set directly, so the rank test against the parent in SetLevelType does not apply to a copy.
    m_levelType = src->GetLevelType();
    SetBasisModel(src->GetBasisModel());
    SetWPBasisModel(src->GetWPBasisModel());
    m_idfip1 = src->GetIDFIP1();
    m_idfip2 = src->GetIDFIP2();
    m_idfip3 = src->GetIDFIP3();
    m_cabt = src->GetCABT();
    m_cobt = src->GetCOBT();
    m_csbt = src->GetCSBT();
    m_ctbt = src->GetCTBT();
    m_calcCustomerCosts = src->GetCalcCustomerBasedCosts();
    m_calcWorkPlanCosts = src->GetCalcWorkPlanBasedCosts();
    m_calcDepartmentCosts = src->GetCalcDepartmentBasedCosts();
    m_calcObjectCosts = src->GetCalcObjectAndMethodBasedCosts();
    m_inclPeriodic1 = src->GetIncludePeriodic1Calc();
    m_inclPeriodic2 = src->GetIncludePeriodic2Calc();
    m_inclSpring = src->GetIncludeSpringCleaningCalc();
    // The records and lists are copied by content into this level's own objects; the two levels
    // share none of them afterwards.
    GetISOInfo()->Assign(src->GetISOInfo());
    GetUsedTrimRounds()->Assign(src->GetUsedTrimRounds());
    GetDoStdOnTrimRounds()->Assign(src->GetDoStdOnTrimRounds());
    GetAdressList()->Assign(src->GetAdressList());
    GetContactList()->Assign(src->GetContactList());
    GetSumList()->Assign(src->GetSumList());
    GetLevelList()->Assign(src->GetLevelList());
    GetLevelDrawing()->Assign(src->GetLevelDrawing());
    GetParameterInfo()->Assign(src->GetParameterInfo());
    GetWPParameterInfo()->Assign(src->GetWPParameterInfo());
    for (int t = 1; t <= DepartmentDimensionCount; ++t) {
        const TDepartmentType type = EnumValue<TDepartmentType>(t);
        auto *srcDep = dynamic_cast<TDepartment *>(src->DepartmentRef(type));
        if (!srcDep)
            continue;
        // The department is looked up by user ID in this level's own customer, since the copy may
        // stand under a different one. Without a match the slot keeps what it has.
        if (TDepartment *mine = GetDepartment(srcDep->GetUserID(), type))
            SetDepartment(type, mine);
    }
    // An inspector with a negative OID is not carried over.
    if (TBaseObject *inspector = src->GetInspector(); inspector && inspector->GetOID() >= 0)
        SetInspector(inspector);
    GetInstructionInfoList()->Assign(src->GetInstructionInfoList());
    GetLevelImageList()->Assign(src->GetLevelImageList());
    GetLevelGraphicsList()->Assign(src->GetLevelGraphicsList());
    GetExternalDrawings()->Assign(src->GetExternalDrawings());
    // The base class copies its part last, after the level's own fields are in place.
    TDepartmentRelation::AssignTo(Source);
}

void TLevel::DoDelete(TDeleteModifyer &Modifyer)
{
    // If the parent is deleted as well, its totals go with it and need no correction. The
    // subtraction comes before the base class deletes, while the sums and the parent link are
    // still there.
    if (TBaseObject *owner = OwnerRef(); owner && !owner->GetDeleting())
        SubtractTotalsFromOwner();
    TBaseObject *customer = GetCustomer();
    if (customer && !customer->GetDeleting())
        for (int t = 1; t <= DepartmentDimensionCount; ++t)
            if (auto *dep = dynamic_cast<TDepartment *>(DepartmentRef(EnumValue<TDepartmentType>(t))))
                DoChangeDepartment(dep, nullptr);
    TDepartmentRelation::DoDelete(Modifyer);
}

void TLevel::DoReload()
{
    // Only a child list that is already loaded is walked, so a reload does not pull in levels
    // nobody has asked for. The children reload before the level itself.
    if (m_levelList && m_levelList->GetLoaded())
        for (TBaseObject *child : m_levelList->RawItems())
            child->DoReload();
    TDepartmentRelation::DoReload();
}

namespace {

// What a partner of that class joining or leaving does to a level's icons.
enum class TIconMove { None, Icon, StateIcon };

TIconMove iconMoveOf(const TClassInfo *Class)
{
    // Asked for the owner of every level linked, of a few classes only, and a class's parents never
    // change: the last two classes that move no icon are kept.
    static std::atomic<const TClassInfo *> still{nullptr}, stillBefore{nullptr};
    // Relaxed order is enough: each stored pointer is a complete answer by itself, and a thread
    // that misses a fresh one merely walks the parents again.
    constexpr auto relaxed = std::memory_order_relaxed;
    if (Class == still.load(relaxed) || Class == stillBefore.load(relaxed))
        return TIconMove::None;
    static const TClassInfo *const drawing = &TExternalDrawing::StaticClassInfo();
    static const TClassInfo *const adress = &TAdress::StaticClassInfo();
    static const TClassInfo *const contact = &TContact::StaticClassInfo();
    bool isDrawing = false, isEntry = false;
    // Walks up to the root, so a class derived from an address, a contact or an external drawing
    // counts as one.
    for (const TClassInfo *c = Class; c; c = c->Parent) {
        isDrawing = isDrawing || c == drawing;
        isEntry = isEntry || c == adress || c == contact;
    }
    if (isDrawing)
        return TIconMove::Icon;
    if (isEntry)
        return TIconMove::StateIcon;
    // The latest class moves into the first place and the former one into the second. Only classes
    // that move no icon get here, which is what allows the early return above.
    stillBefore.store(still.load(relaxed), relaxed);
    still.store(Class, relaxed);
    return TIconMove::None;
}

} // namespace

namespace {
// The early return of TLevel::Notification leaves the notices of a link out of its bases: each
// answers one only through the notification handler, which the return checks, or through a field
// of its own, which a link leaves as it is (ChangeAggregation acts on a removal or a change). A
// base that takes the notices in a new override must be checked against that return.
template <typename Class, typename Declaring> constexpr bool kNotifiedIn =
    std::is_same_v<decltype(&Class::Notification), void (Declaring::*)(TBaseObject *, TOperation)>;
// Checked at compile time: once one of these classes gets a Notification of its own, the member
// pointer's type changes and the build stops here until the early return has been looked at again.
static_assert(kNotifiedIn<TDepartmentRelation, TDepartmentRelation> && kNotifiedIn<TObjectRelation, TGridObject> &&
              kNotifiedIn<TGridObject, TGridObject> && kNotifiedIn<TBaseObjectEx, TBaseObject>);
} // namespace

void TLevel::Notification(TBaseObject *Partner, TOperation Operation)
{
    // Every child and line made under a level, and the owner of every level, tell it that they were
    // linked. That concerns the level only when the partner is a field that answers it below, moves
    // an icon, or when someone listens to the notifications; the other fields and the bases do nothing
    // on a link.
    if (Operation == TOperation::opInsert && Partner && Partner != m_basisModel && Partner != m_wpBasisModel &&
        Partner != m_nirProfiles[0] && Partner != m_nirProfiles[1] && Partner != m_nirProfiles[2] &&
        Partner != m_inspector && Partner != m_drawing &&
        (Partner->GetInitializing() || iconMoveOf(Partner->ClassType()) == TIconMove::None) && !GetOnNotification())
        return;
    if (Partner) {
        if (Partner == m_basisModel)
            ChangeAssociation(m_basisModel, Partner, Operation, GetActiveBasisSet());
        else if (Partner == m_wpBasisModel)
            ChangeAssociation(m_wpBasisModel, Partner, Operation, GetActiveBasisSet());
        else if (Partner == m_hygienicRoomType && Operation == TOperation::opRemove)
            m_hygienicRoomType = nullptr;
        else if (auto nir = std::find(m_nirProfiles.begin(), m_nirProfiles.end(), Partner); nir != m_nirProfiles.end()) {
            // Without a mapper the placeholder cannot be resolved, so only a removal is acted on,
            // by clearing the slot.
            if (hasMapperOf(*Partner->ClassType()))
                ChangeAssociation(*nir, Partner, Operation, GetActiveBasisSet());
            else if (Operation == TOperation::opRemove)
                *nir = nullptr;
        } else if (Partner == m_inspector) {
            // The same rule as for the profiles, with the customer as the place to look the person
            // up.
            if (hasMapperOf(*Partner->ClassType()))
                ChangeAssociation(m_inspector, Partner, Operation, GetCustomerLevel());
            else if (Operation == TOperation::opRemove)
                m_inspector = nullptr;
        }
        else if (Partner == m_isoInfo)
            ChangeAggregation(m_isoInfo, Partner, Operation, this);
        else if (Partner == m_usedTrimRounds)
            ChangeAggregation(m_usedTrimRounds, Partner, Operation, this);
        else if (Partner == m_doStdOnTrimRounds)
            ChangeAggregation(m_doStdOnTrimRounds, Partner, Operation, this);
        else if (Partner == m_parameterInfo)
            ChangeAggregation(m_parameterInfo, Partner, Operation, this);
        else if (Partner == m_wpParameterInfo)
            ChangeAggregation(m_wpParameterInfo, Partner, Operation, this);
        else if (Partner == m_drawing) {
            // This can empty or replace m_drawing, so the field is tested again before its key is
            // set.
            ChangeAggregation(m_drawing, Partner, Operation, this);
            // The shared empty holder keeps no level's key: with one it would read and write that
            // level's row for every other level still holding it.
            if (m_drawing && !m_drawing->GetEmptyInstance())
                m_drawing->SetOIDEx(GetOID());
            IconUpdate();
        } else if (!Partner->GetInitializing()) {
            // Every child joining or leaving passes here (and every level's owner as it is linked):
            // one walk of the partner's class table answers which icon it moves, if any.
            switch (iconMoveOf(Partner->ClassType())) {
            case TIconMove::Icon: IconUpdate(); break;
            case TIconMove::StateIcon: StateIconUpdate(); break;
            case TIconMove::None: break;
            }
        }
    }
    // Every notice that gets past the early return also reaches the base class, whichever branch
    // was taken above.
    TDepartmentRelation::Notification(Partner, Operation);
}

// Only sets the pointers to null and does not free, since it is the partner that is leaving. All
// fields are compared without stopping at the first hit, because one object can stand in several,
// such as a model used for both kinds of cleaning.
void TLevel::DropReference(TBaseObject *Partner)
{
    TDepartmentRelation::DropReference(Partner);
    for (TRef *ref : {&m_basisModel, &m_wpBasisModel, &m_hygienicRoomType, &m_parameterInfo,
                              &m_wpParameterInfo, &m_isoInfo, &m_usedTrimRounds, &m_doStdOnTrimRounds,
                              &m_drawing, &m_nirProfiles[0], &m_nirProfiles[1], &m_nirProfiles[2],
                              &m_inspector})
        if (*ref == Partner)
            *ref = nullptr;
}

// Sends a child to the list or field for its class. dynamic_cast also accepts derived classes and
// the first match wins, so a class must be tested before any of its bases; keep TTrimInfo2 ahead
// of TTrimInfo. Classes not named here go to the base class.
void TLevel::AddChild(TBaseObject *Child)
{
    if (dynamic_cast<TAdress *>(Child))
        GetAdressList()->Add(Child, true);
    else if (dynamic_cast<TContact *>(Child))
        GetContactList()->Add(Child, true);
    else if (dynamic_cast<TLevel *>(Child))
        GetLevelList()->Add(Child, true);
    else if (dynamic_cast<TLevelSum *>(Child))
        GetSumList()->Add(Child, true);
    else if (dynamic_cast<TLevelTotalSum *>(Child))
        GetSumTotalList()->Add(Child, true);
    else if (dynamic_cast<TInstructionInfo *>(Child))
        GetInstructionInfoList()->Add(Child, true);
    else if (dynamic_cast<TLevelImage *>(Child))
        GetLevelImageList()->Add(Child, true);
    else if (dynamic_cast<TLevelGraphics *>(Child))
        GetLevelGraphicsList()->Add(Child, true);
    else if (auto *iso = dynamic_cast<TISOInfo *>(Child))
        SetISOInfo(iso);
    else if (auto *std2 = dynamic_cast<TTrimInfo2 *>(Child))
        SetDoStdOnTrimRounds(std2);
    else if (auto *trim = dynamic_cast<TTrimInfo *>(Child))
        SetUsedTrimRounds(trim);
    else if (dynamic_cast<TExternalDrawing *>(Child))
        GetExternalDrawings()->Add(Child, true);
    else
        TDepartmentRelation::AddChild(Child);
}

// Drops the drawing and the references to shared objects, while the parameter, ISO and trim
// records stay.
void TLevel::ClearAssociations()
{
    TDepartmentRelation::ClearAssociations();
    // Without this the next GetLevelDrawing would still build the empty holder the bulk load had
    // put off.
    takeMadeOnUse(m_madeOnUse, muDrawing);
    for (TRef *ref : {&m_drawing, &m_basisModel, &m_wpBasisModel, &m_inspector, &m_hygienicRoomType,
                              &m_nirProfiles[0], &m_nirProfiles[1], &m_nirProfiles[2]})
        FreeObject(*ref);
}

} // namespace kv
