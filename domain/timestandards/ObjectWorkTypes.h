#pragma once
// Persistent tables keyed by the 50 valid pairs of object type and work type: the pairs a work
// plan covers, the cost rates of a customer, department or work plan with a digit-coded rate
// choice per pair and period group, and an unsaved working copy of those states for editing.

#include "domain/core/BaseObjects.h"
#include "domain/timestandards/UObjectWorkType.h"

#include <array>

namespace kv {

class TDataBaseTable;

namespace ObjectWorkTypes {

// The pairs a work plan covers, stored with the work plan (its owner, not owned).
class TObjectWorkType : public TObject {
    KV_CLASS(TObjectWorkType)
public:
    explicit TObjectWorkType(TBaseObject *AOwner = nullptr) : m_owner(AOwner) {}

    static bool ValidType(TObjectType ObjectType, TWorkType WorkType) { return ValidObjectWorkType(ObjectType, WorkType); }
    bool GetValue(TObjectType ObjectType, TWorkType WorkType) const;
    void SetValue(TObjectType ObjectType, TWorkType WorkType, bool Value);
    template <int Pair> bool GetPair() const { return getAt(Pair); }
    template <int Pair> void SetPair(bool Value) { setAt(Pair, Value); }
    TObjectWorkTypeRecArray GetValues() const;
    int HowMany() const;
    void SetAll(bool Value);
    // Direct stores (no write).
    void Clear() { m_values.fill(false); }
    void Assign(const TObjectWorkType &Source) { m_values = Source.m_values; }
    // The owner's lazy load and write, for a stored owner only.
    void Init() const;
    void Update();

private:
    bool getAt(int Pair) const;
    void setAt(int Pair, bool Value);

    TBaseObject *m_owner;
    std::array<bool, ObjectWorkTypePairCount> m_values{};
};

// The decimal-digit states of the pairs, shared by the cost information and its working copy.
class TStateTable {
public:
    static bool ValidType(TObjectType ObjectType, TWorkType WorkType) { return ValidObjectWorkType(ObjectType, WorkType); }
    std::int32_t StateAt(int Pair) const { return m_states[std::size_t(Pair)]; }
    const std::array<std::int32_t, ObjectWorkTypePairCount> &States() const { return m_states; }

protected:
    std::array<std::int32_t, ObjectWorkTypePairCount> m_states{};
};

// The cost rates of a customer, a department or a work plan.
class TCostInfo : public TSingleObject, public TStateTable {
    KV_CLASS(TCostInfo)
public:
    using TSingleObject::TSingleObject;

    std::int32_t GetValueState(TObjectType ObjectType, TWorkType WorkType) const;
    void SetValueState(TObjectType ObjectType, TWorkType WorkType, std::int32_t Value);
    int GetValueStateUpdate(TObjectType ObjectType, TWorkType WorkType, int Position) const;
    void SetValueStateUpdate(TObjectType ObjectType, TWorkType WorkType, int Position, int Value);
    void SetAll(std::int32_t Value);
    void SetAllUpdate(int Position, int Value);
    template <int Pair> std::int32_t GetPair() const { return getAt(Pair); }
    template <int Pair> void SetPair(std::int32_t Value) { setAt(Pair, Value); }

    // Rate, lock and salary identifier N (1 … 6); 0, false or empty for another N.
    double GetCostValue(int N) const;
    bool GetLockedValue(int N) const;
    QString GetRelationValue(int N) const;
    void SetCostValue(int N, double Value);
    void SetLockedValue(int N, bool Value);
    void SetRelationValue(int N, const QString &Value);
    template <int N> double GetCostValueN() const { return GetCostValue(N); }
    template <int N> void SetCostValueN(double Value) { SetCostValue(N, Value); }
    template <int N> bool GetCostLockedN() const { return GetLockedValue(N); }
    template <int N> void SetCostLockedN(bool Value) { SetLockedValue(N, Value); }
    template <int N> QString GetCostRelationN() const { return GetRelationValue(N); }
    template <int N> void SetCostRelationN(const QString &Value) { SetRelationValue(N, Value); }

    // The rate that prices the pair's time in Period; 0 when the state names none.
    double GetValueCost(TPeriodType Period, TObjectType ObjectType, TWorkType WorkType) const;
    // Rates 1 … 3 follow their salaries unless locked; false when the refresh failed.
    bool UpdateCosts();

    bool AnyData() const override;
    // All states 0 (rates, locks and salaries stay), without writing.
    void Clear();
    void AssignTo(TBaseObject *Source) override;
    void AssignFromObjectWorkStateType(const TStateTable &Source) { m_states = Source.States(); }
    // The owner writes the record with itself.
    bool Update() override;

    // The row with IDX of Table as the mapper's instance for Owner; nullptr when there is none.
    static TCostInfo *AddCostInfoFromDBTable(TDataBaseTable &Table, std::int32_t IDX, TBaseObject *Owner);

protected:
    ~TCostInfo() override = default;

private:
    std::int32_t getAt(int Pair) const;
    void setAt(int Pair, std::int32_t Value);

    std::array<double, 6> m_costValue{};
    std::array<bool, 6> m_costLocked{};
    std::array<QString, 6> m_costRelation;
};

// An unsaved working copy of the 50 states for editing windows.
class TObjectWorkStateType : public TSingleObject, public TStateTable {
    KV_CLASS(TObjectWorkStateType)
public:
    explicit TObjectWorkStateType(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    std::int32_t GetValueState(TObjectType ObjectType, TWorkType WorkType) const;
    void SetValueState(TObjectType ObjectType, TWorkType WorkType, std::int32_t Value);
    int GetValueStateUpdate(TObjectType ObjectType, TWorkType WorkType, int Position) const;
    void SetValueStateUpdate(TObjectType ObjectType, TWorkType WorkType, int Position, int Value);
    void SetAll(std::int32_t Value);
    void SetAllUpdate(int Position, int Value);
    template <int Pair> std::int32_t GetPair() const { return getAt(Pair); }
    template <int Pair> void SetPair(std::int32_t Value) { setAt(Pair, Value); }

    bool AnyData() const override { return true; }
    void Clear() { m_states.fill(0); }
    void Assign(TBaseObject *Source) override;
    void AssignTo(TBaseObject *Source) override;
    void AssignFromCostInfo(const TStateTable &Source) { m_states = Source.States(); }
    // The owner's lazy load and write, for a stored owner only.
    void Init() override;
    bool Update() override;

protected:
    ~TObjectWorkStateType() override = default;

private:
    std::int32_t getAt(int Pair) const;
    void setAt(int Pair, std::int32_t Value);
};

} // namespace ObjectWorkTypes
} // namespace kv
