/*
 * Keeps one value for each valid pair of object type and work type: flags in TObjectWorkType,
 * integer states in TCostInfo and TObjectWorkStateType. A pair is turned into its table index
 * first; an invalid pair reads as false or 0 and is ignored on writing. Setters load, compare,
 * store and then call Update, which normally passes the write to the owner. TCostInfo adds six
 * numbered rates with locks and salary identifiers, and a pair's state tells, by period position,
 * which rate number applies. The published properties are generated from the same pair table.
 */
#include "domain/timestandards/ObjectWorkTypes.h"

#include "domain/core/BaseLists.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/PDInterface.h"
#include "domain/core/RowBinding.h"
#include "domain/helpers/NumberConversions.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/FieldType.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace kv::ObjectWorkTypes {

namespace {

// One published property per valid pair, named by the pair table.
template <typename C, std::size_t... I> std::vector<TPropInfo> pairProperties(std::index_sequence<I...>)
{
    return {kv::Published(ObjectWorkTypePairName(int(I)).constData(), &C::template GetPair<int(I)>,
                          &C::template SetPair<int(I)>)...};
}
template <typename C> std::vector<TPropInfo> pairProperties()
{
    return pairProperties<C>(std::make_index_sequence<ObjectWorkTypePairCount>());
}

// The place of pair Index among the table's cost-state columns: by object kind (ceilings, floors,
// inventory, walls, windows, outdoor, supplementary), within a kind by work-type word alphabetically,
// the three other work types last.
int storedStatePlace(int Index)
{
    using O = TObjectType;
    using W = TWorkType;
    static constexpr O kinds[] = {O::otCeiling, O::otFloor, O::otInventory, O::otWall, O::otWindow, O::otOutdoor, O::otSuppTime};
    static constexpr W works[] = {W::wtCleaning, W::wtInspection, W::wtMachine, W::wtOutdoorWork,
                                  W::wtQualityInspection, W::wtService, W::wtTechnical, W::wtWindowCleaning,
                                  W::wtOtherWorkType1, W::wtOtherWorkType2, W::wtOtherWorkType3};
    // A value missing from the order ranks after all the listed ones, because std::find then
    // returns the end.
    const auto rank = [](const auto &Order, auto Value) {
        return int(std::find(std::begin(Order), std::end(Order), Value) - std::begin(Order));
    };
    const auto key = [&](const TObjectWorkTypeRec &P) { return std::pair{rank(kinds, P.ObjectType), rank(works, P.WorkType)}; };
    const auto own = key(ObjectWorkTypePairs[std::size_t(Index)]);
    // The place is the number of pairs with a smaller key, which leaves no gaps for invalid
    // combinations. Kinds compare first: a floor pair comes after all ceiling pairs and after the
    // floor pairs whose work type ranks lower. The pair with the smallest key gets 0.
    return int(std::count_if(ObjectWorkTypePairs.begin(), ObjectWorkTypePairs.end(),
                             [&](const TObjectWorkTypeRec &P) { return key(P) < own; }));
}

// The rates, locks and salary identifiers, then the states, at their places in the table; the key
// is its last column. Rates, identifiers and states decide whether a record is empty, the locks do not.
template <std::size_t... N> std::vector<TPropInfo> costProperties(std::index_sequence<N...>)
{
    using F = TFieldType;
    // With six rates, the rates take places 0 to 5, the locks 6 to 11, the salary identifiers 12
    // to 17, and the states start at 18. CostLocked3, for example, has N = 2 and lands at 6 + 2 =
    // 8. Another number of rates shifts every block after the first.
    constexpr int rates = int(sizeof...(N));
    std::vector<TPropInfo> props;
    const QByteArray n[] = {QByteArray::number(int(N) + 1)...};
    (props.push_back(kv::Published(("CostValue" + n[N]).constData(), &TCostInfo::GetCostValueN<int(N) + 1>,
                                   &TCostInfo::SetCostValueN<int(N) + 1>)
                         .StoredIn(F::ftFloat)
                         .ColumnAt(int(N))
                         .NullAs(0.0)), ...);
    (props.push_back(kv::Published(("CostLocked" + n[N]).constData(), &TCostInfo::GetCostLockedN<int(N) + 1>,
                                   &TCostInfo::SetCostLockedN<int(N) + 1>)
                         .StoredIn(F::ftBoolean)
                         .ColumnAt(rates + int(N))), ...);
    (props.push_back(kv::Published<TCostInfo, QString, const QString &>(("CostRelation" + n[N]).constData(),
                                                                         &TCostInfo::GetCostRelationN<int(N) + 1>,
                                                                         &TCostInfo::SetCostRelationN<int(N) + 1>)
                         .StoredIn(F::ftString, 12)
                         .ColumnAt(2 * rates + int(N))
                         .NullAs(QString())), ...);
    // The states are stored in columns named after their costs.
    int pair = 0;
    // The counter follows the index order of pairProperties and selects both the column name and
    // the place. Properties are moved out of the temporary vector, which the loop keeps alive.
    for (TPropInfo &p : pairProperties<TCostInfo>()) {
        props.push_back(std::move(p)
                            .StoredAs(QString::fromLatin1(ObjectWorkTypeCostColumn(pair)))
                            .StoredIn(F::ftInteger)
                            .ColumnAt(3 * rates + storedStatePlace(pair))
                            .NullAs(0));
        ++pair;
    }
    return props;
}

// The digit position of a period: P2 2, P3 3, periodic 1 4, periodic 2 5, spring 6, else 1.
int positionOf(TPeriodType Period)
{
    using P = TPeriodType;
    // The trimmed variants are tested as numeric ranges, so Trim2 to Trim8 of each period have to
    // stay consecutive in the enumeration, with nothing else between them.
    const int p = int(Period);
    if (Period == P::ptPeriod2 || Period == P::ptPeriod2Trim || (p >= int(P::ptPeriod2Trim2) && p <= int(P::ptPeriod2Trim8)))
        return 2;
    if (Period == P::ptPeriod3 || Period == P::ptPeriod3Trim || (p >= int(P::ptPeriod3Trim2) && p <= int(P::ptPeriod3Trim8)))
        return 3;
    if (Period == P::ptPeriodic1)
        return 4;
    if (Period == P::ptPeriodic2)
        return 5;
    if (Period == P::ptSpring)
        return 6;
    return 1;
}

// Guards the arrays of six, which are indexed with N - 1. For a number outside 1 to 6 the getters
// return 0, false or an empty string and the setters change nothing.
bool validN(int N)
{
    return N >= 1 && N <= 6;
}

// An owner with OID 0 counts as stored; a missing owner or a negative OID does not. In that case
// loads and writes are not passed on, and values live in memory only.
bool storedOwner(const TBaseObject *Owner)
{
    return Owner && Owner->GetOID() >= 0;
}

} // namespace

KV_IMPLEMENT_CLASS(TObjectWorkType, TObject, nullptr, pairProperties<TObjectWorkType>())
KV_IMPLEMENT_CLASS(TCostInfo, TSingleObject, KV_FACTORY(TCostInfo),
                   costProperties(std::make_index_sequence<6>()))
KV_IMPLEMENT_CLASS(TObjectWorkStateType, TSingleObject, KV_FACTORY(TObjectWorkStateType),
                   pairProperties<TObjectWorkStateType>())

// --- TObjectWorkType -----------------------------------------------------------------------------

void TObjectWorkType::Init() const
{
    if (storedOwner(m_owner))
        m_owner->Init();
}

void TObjectWorkType::Update()
{
    if (storedOwner(m_owner))
        m_owner->Update();
}

bool TObjectWorkType::getAt(int Pair) const
{
    Init();
    return m_values[std::size_t(Pair)];
}

// Init comes before the comparison, so that Value is checked against the owner's loaded flags and
// not against the defaults. An equal value causes no write.
void TObjectWorkType::setAt(int Pair, bool Value)
{
    Init();
    if (m_values[std::size_t(Pair)] == Value)
        return;
    m_values[std::size_t(Pair)] = Value;
    Update();
}

bool TObjectWorkType::GetValue(TObjectType ObjectType, TWorkType WorkType) const
{
    const int i = ObjectWorkTypePairIndex(ObjectType, WorkType);
    return i >= 0 && getAt(i);
}

void TObjectWorkType::SetValue(TObjectType ObjectType, TWorkType WorkType, bool Value)
{
    if (const int i = ObjectWorkTypePairIndex(ObjectType, WorkType); i >= 0)
        setAt(i, Value);
}

// Loads once and reads the array directly, so the result follows the order of the pair table.
TObjectWorkTypeRecArray TObjectWorkType::GetValues() const
{
    Init();
    TObjectWorkTypeRecArray result;
    for (int i = 0; i < ObjectWorkTypePairCount; ++i)
        if (m_values[std::size_t(i)])
            result.push_back(ObjectWorkTypePairs[std::size_t(i)]);
    return result;
}

// Returns 0 when no pair is set, 2 when every valid pair is set and 1 for anything between.
int TObjectWorkType::HowMany() const
{
    const auto set = GetValues().size();
    return set == 0 ? 0 : set == std::size_t(ObjectWorkTypePairCount) ? 2 : 1;
}

// Tries every combination within the enumeration bounds and relies on SetValue to drop the invalid
// ones. Each flag that really changes calls Update by itself. A type or work type placed outside
// these bounds would not be reached.
void TObjectWorkType::SetAll(bool Value)
{
    for (int o = int(TObjectType::otInventory); o <= int(TObjectType::otOutdoor); ++o)
        for (int w = int(TWorkType::wtCleaning); w <= int(TWorkType::wtOtherWorkType3); ++w)
            SetValue(TObjectType(o), TWorkType(w), Value);
}

// --- TCostInfo -----------------------------------------------------------------------------------

std::int32_t TCostInfo::getAt(int Pair) const
{
    EnsureInit();
    return m_states[std::size_t(Pair)];
}

// The result of Update is not looked at: the new state stays in memory even when nothing could be
// written.
void TCostInfo::setAt(int Pair, std::int32_t Value)
{
    Init();
    if (m_states[std::size_t(Pair)] == Value)
        return;
    m_states[std::size_t(Pair)] = Value;
    Update();
}

std::int32_t TCostInfo::GetValueState(TObjectType ObjectType, TWorkType WorkType) const
{
    const int i = ObjectWorkTypePairIndex(ObjectType, WorkType);
    return i >= 0 ? getAt(i) : 0;
}

void TCostInfo::SetValueState(TObjectType ObjectType, TWorkType WorkType, std::int32_t Value)
{
    if (const int i = ObjectWorkTypePairIndex(ObjectType, WorkType); i >= 0)
        setAt(i, Value);
}

int TCostInfo::GetValueStateUpdate(TObjectType ObjectType, TWorkType WorkType, int Position) const
{
    return IntegerPartFromStateInt(GetValueState(ObjectType, WorkType), Position);
}

// Reads the whole state, replaces the part at Position and stores the state again, so the other
// positions keep their values. For an invalid pair the read gives 0 and the write is dropped.
void TCostInfo::SetValueStateUpdate(TObjectType ObjectType, TWorkType WorkType, int Position, int Value)
{
    SetValueState(ObjectType, WorkType, IntegerPartToStateInt(GetValueState(ObjectType, WorkType), Value, Position));
}

void TCostInfo::SetAll(std::int32_t Value)
{
    for (const TObjectWorkTypeRec &p : ObjectWorkTypePairs)
        SetValueState(p.ObjectType, p.WorkType, Value);
}

// Changes one position in every valid pair and leaves the others alone, whereas SetAll replaces
// whole states. Both call Update once for each pair whose state changes.
void TCostInfo::SetAllUpdate(int Position, int Value)
{
    for (const TObjectWorkTypeRec &p : ObjectWorkTypePairs)
        SetValueStateUpdate(p.ObjectType, p.WorkType, Position, Value);
}

double TCostInfo::GetCostValue(int N) const
{
    EnsureInit();
    return validN(N) ? m_costValue[std::size_t(N - 1)] : 0;
}

bool TCostInfo::GetLockedValue(int N) const
{
    EnsureInit();
    return validN(N) && m_costLocked[std::size_t(N - 1)];
}

QString TCostInfo::GetRelationValue(int N) const
{
    EnsureInit();
    return validN(N) ? m_costRelation[std::size_t(N - 1)] : QString();
}

// The range test stands before the array access in the same condition, so an invalid N never
// reaches the index.
void TCostInfo::SetCostValue(int N, double Value)
{
    Init();
    if (!validN(N) || m_costValue[std::size_t(N - 1)] == Value)
        return;
    m_costValue[std::size_t(N - 1)] = Value;
    Update();
}

void TCostInfo::SetLockedValue(int N, bool Value)
{
    Init();
    if (!validN(N) || m_costLocked[std::size_t(N - 1)] == Value)
        return;
    m_costLocked[std::size_t(N - 1)] = Value;
    Update();
}

void TCostInfo::SetRelationValue(int N, const QString &Value)
{
    Init();
    if (!validN(N) || m_costRelation[std::size_t(N - 1)] == Value)
        return;
    m_costRelation[std::size_t(N - 1)] = Value;
    Update();
}

// Goes from period to position, from the pair's state at that position to a rate number, and from
// there to the rate. For ptPeriod3 the position is 3; if the state holds 2 there, the result is
// m_costValue[1]. A part of 0, as for an invalid pair, is no valid rate number and gives 0.
double TCostInfo::GetValueCost(TPeriodType Period, TObjectType ObjectType, TWorkType WorkType) const
{
    return GetCostValue(GetValueStateUpdate(ObjectType, WorkType, positionOf(Period)));
}

// Refreshes rates 1 to 3 from the salaries they refer to; rates 4 to 6 are not touched. A locked
// rate, or one without a salary identifier, is passed over, and an unknown salary leaves the old
// rate. True means only that no exception occurred, not that a rate changed. After an exception,
// rates already set keep their new values.
bool TCostInfo::UpdateCosts()
{
    try {
        TBaseList *salaries = TPDList::GetInstance()->GetSalaryList();
        for (int n = 1; n <= 3; ++n) {
            if (GetLockedValue(n) || GetRelationValue(n).isEmpty() || !salaries)
                continue;
            // A salary publishes its cost as "Cost" (the cost sheets' salary class).
            TBaseObject *salary = salaries->FindUniqID(GetRelationValue(n));
            if (salary && IsPublishedProp(*salary, QStringLiteral("Cost")))
                SetCostValue(n, GetPropValue(*salary, QStringLiteral("Cost")).toDouble());
        }
        return true;
    } catch (...) {
        return false;
    }
}

// A record holding nothing but locks does not count as data here. The states can be read directly
// because GetCostValue has loaded the record by then.
bool TCostInfo::AnyData() const
{
    if (TSingleObject::AnyData())
        return true;
    for (int n = 1; n <= 6; ++n)
        if (GetCostValue(n) != 0 || !GetRelationValue(n).isEmpty())
            return true;
    for (std::int32_t s : m_states)
        if (s != 0)
            return true;
    return false;
}

// Resets the states alone; rates, locks and salary identifiers keep their values. No Update is
// called, so the caller has to trigger any write.
void TCostInfo::Clear()
{
    m_states.fill(0);
}

void TCostInfo::AssignTo(TBaseObject *Source)
{
    // By hand on purpose: each setter writes the holder, the copy is written once with it.
    if (auto *src = dynamic_cast<TCostInfo *>(Source)) {
        // The members are read directly below, past the getters that would load them, so the
        // source has to be loaded first.
        src->EnsureInit();
        m_costValue = src->m_costValue;
        m_costLocked = src->m_costLocked;
        m_costRelation = src->m_costRelation;
        m_states = src->m_states;
    }
    TSingleObject::AssignTo(Source);
}

bool TCostInfo::Update()
{
    // A record being read from its row writes nothing: its mapper is still filling it.
    if (GetInitializing())
        return false;
    if (GetEmptyInstance()) {
        // The shared empty record hands the change to its holder, which takes a record of its own
        // with the values; the holder's write stores that record.
        TBaseObject *holder = GetCurrentParent();
        // Without a holder nobody could take over the values, and during clearing no new record
        // should arise from the change.
        if (!holder || GetClearing())
            return false;
        // This has to come before the holder's Update: the holder must have its own record by the
        // time it writes.
        NotifyEmptyChange();
        return storedOwner(holder) && holder->Update();
    }
    // A stored owner decides the result. An owner that is not stored yet gives false and nothing
    // is written, even if this record has a row.
    TBaseObject *owner = OwnerRef();
    if (storedOwner(owner))
        return owner->Update();
    // A stored record read without its holder writes its own row, so that a change to it is kept.
    return !owner && GetOID() > 0 && TSingleObject::Update();
}

// Returns nullptr for an IDX of 0 or less, an empty table or an IDX that no row has. Otherwise the
// new record gets Owner and IDX as its identity and is filled from the row.
TCostInfo *TCostInfo::AddCostInfoFromDBTable(TDataBaseTable &Table, std::int32_t IDX, TBaseObject *Owner)
{
    if (IDX <= 0 || Table.RowCount() == 0)
        return nullptr;
    const int row = Table.FindRow(IDX, QStringLiteral("IDX"));
    if (row < 0)
        return nullptr;
    auto *info = static_cast<TCostInfo *>(CreateInstance(StaticClassInfo(), Owner, IDX));
    info->BeginInit();
    {
        // The guard ends the initializing state even when Load throws; a record left in it would
        // refuse every later Update. SetLoaded is reached only after a complete load.
        const auto finish = OnScopeExit([info] { info->EndInit(); });
        Table.Binding(StaticClassInfo()).Load(Table, row, *info);
        info->SetLoaded(true);
    }
    return info;
}

// --- TObjectWorkStateType ------------------------------------------------------------------------

TObjectWorkStateType::TObjectWorkStateType(TBaseObject *AOwner, std::int32_t AOID) : TSingleObject(AOwner, AOID)
{
    // The states have no row of their own: Init and Update below go to the owner, which loads and
    // stores them.
    SetPersistent(false);
}

void TObjectWorkStateType::Init()
{
    if (storedOwner(OwnerRef()))
        OwnerRef()->Init();
}

// Returns false without a stored owner; a state set through setAt is then still changed in memory.
bool TObjectWorkStateType::Update()
{
    TBaseObject *owner = OwnerRef();
    return storedOwner(owner) && owner->Update();
}

std::int32_t TObjectWorkStateType::getAt(int Pair) const
{
    EnsureInit();
    return m_states[std::size_t(Pair)];
}

// Same order as in TCostInfo: load through the owner, compare, store, then let the owner write.
// Setting the present state again writes nothing.
void TObjectWorkStateType::setAt(int Pair, std::int32_t Value)
{
    Init();
    if (m_states[std::size_t(Pair)] == Value)
        return;
    m_states[std::size_t(Pair)] = Value;
    Update();
}

std::int32_t TObjectWorkStateType::GetValueState(TObjectType ObjectType, TWorkType WorkType) const
{
    const int i = ObjectWorkTypePairIndex(ObjectType, WorkType);
    return i >= 0 ? getAt(i) : 0;
}

void TObjectWorkStateType::SetValueState(TObjectType ObjectType, TWorkType WorkType, std::int32_t Value)
{
    if (const int i = ObjectWorkTypePairIndex(ObjectType, WorkType); i >= 0)
        setAt(i, Value);
}

int TObjectWorkStateType::GetValueStateUpdate(TObjectType ObjectType, TWorkType WorkType, int Position) const
{
    return IntegerPartFromStateInt(GetValueState(ObjectType, WorkType), Position);
}

// Only the part at Position changes; the rest of the pair's state is carried over from the value
// just read.
void TObjectWorkStateType::SetValueStateUpdate(TObjectType ObjectType, TWorkType WorkType, int Position, int Value)
{
    SetValueState(ObjectType, WorkType, IntegerPartToStateInt(GetValueState(ObjectType, WorkType), Value, Position));
}

void TObjectWorkStateType::SetAll(std::int32_t Value)
{
    for (const TObjectWorkTypeRec &p : ObjectWorkTypePairs)
        SetValueState(p.ObjectType, p.WorkType, Value);
}

void TObjectWorkStateType::SetAllUpdate(int Position, int Value)
{
    for (const TObjectWorkTypeRec &p : ObjectWorkTypePairs)
        SetValueStateUpdate(p.ObjectType, p.WorkType, Position, Value);
}

// Copies the array as a whole instead of through setAt, which would call the owner's Update for
// each changed pair. A source of another class leaves the states as they are and goes to the base
// alone.
void TObjectWorkStateType::Assign(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TObjectWorkStateType *>(Source))
        m_states = src->m_states;
    TSingleObject::Assign(Source);
}

void TObjectWorkStateType::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TObjectWorkStateType *>(Source))
        m_states = src->m_states;
    TSingleObject::AssignTo(Source);
}

} // namespace kv::ObjectWorkTypes
