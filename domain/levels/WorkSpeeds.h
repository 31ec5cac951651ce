#pragma once
// Per-work-type factor sets that scale computed times: the work speed (a percentage per work type,
// 100 neutral) and the personal supplement (a percentage per work type, 0 neutral). They live in
// their owner's row: they load with the owner, save through it and, for a customer, mark its sums
// for recalculation on every change.

#include "domain/vocabulary/DomainEnums.h"
#include "platform/typinfo/TypInfo.h"

#include <array>
#include <cstdint>
#include <utility>

namespace kv {

class TDepartmentRelation;

class TCustomerFactor : public TObject {
    KV_CLASS(TCustomerFactor)
public:
    // A factor set of AOwner (a customer, department or plan; not owned).
    explicit TCustomerFactor(TDepartmentRelation *AOwner = nullptr) : m_owner(AOwner) {}

    // From the bulk pool: every customer, department and plan carries factor sets, and a tree load
    // makes customers by the thousand.
    static void *operator new(std::size_t Size);
    static void operator delete(void *Block, std::size_t Size) noexcept;

    TDepartmentRelation *GetOwner() const { return m_owner; }
    // True when any value differs from the neutral one (loads first).
    virtual bool AnyData() const = 0;
    // All values to neutral, without saving.
    virtual void Clear() = 0;
    // The owner's lazy load.
    void Init() const;
    // The owner saves its row, then a customer owner marks its plans for recalculation; nothing
    // without owner.
    void Update();
    // A customer owner marks all its plans for recalculation; other owners nothing.
    void SetNeedsRecalc();

private:
    TDepartmentRelation *m_owner;
};

// Field order of both sets: the declared order of the work speed's eleven values.
enum class TFactorField : std::uint8_t {
    Cleaning, Inspection, Machine, OtherWorkType1, OtherWorkType2, OtherWorkType3, OutdoorWork,
    QualityInspection, Service, Technical, WindowCleaning,
};
inline constexpr int FactorFieldCount = 11;

// The work-speed columns of a work plan's row and the fields they hold.
inline constexpr std::pair<const char *, TFactorField> WorkSpeedColumnFields[] = {
    {"WorkSpeedCleaning", TFactorField::Cleaning}, {"WorkSpeedTechnical", TFactorField::Technical},
    {"WorkSpeedService", TFactorField::Service}, {"WorkSpeedWindowCleaning", TFactorField::WindowCleaning},
    {"WorkSpeedOutdoorWork", TFactorField::OutdoorWork}, {"WorkSpeedMachine", TFactorField::Machine},
    {"WorkSpeedInspection", TFactorField::Inspection}, {"WorkSpeedQualInspection", TFactorField::QualityInspection},
    {"WorkSpeedOtherWorkType1", TFactorField::OtherWorkType1}, {"WorkSpeedOtherWorkType2", TFactorField::OtherWorkType2},
    {"WorkSpeedOtherWorkType3", TFactorField::OtherWorkType3}};

// The personal-supplement columns of a customer's row, in the order of TFactorField.
inline constexpr const char *PersSuppColumns[FactorFieldCount] = {
    "PersSuppCleaning", "PersSuppInspection", "PersSuppMachine", "PersSuppOtherWorkType1",
    "PersSuppOtherWorkType2", "PersSuppOtherWorkType3", "PersSuppOutdoorWork", "PersSuppQualInspection",
    "PersSuppService", "PersSuppTechnical", "PersSuppWindowCleaning"};

class TWorkSpeed : public TCustomerFactor {
    KV_CLASS(TWorkSpeed)
public:
    static constexpr std::uint8_t MaxSpeed = 250;

    explicit TWorkSpeed(TDepartmentRelation *AOwner = nullptr);

    // Value, or 250 when Value is above 250.
    static std::uint8_t Correct(std::uint8_t Value) { return Value > MaxSpeed ? MaxSpeed : Value; }
    // Loads, then the value of Field.
    std::uint8_t Get(TFactorField Field) const;
    // Stores Correct(Value) and saves when it differs.
    void Set(TFactorField Field, std::uint8_t Value);
    // The percentage of WorkType; 0 for wtAllTypes.
    int GetFactor(TWorkType WorkType) const;
    // Copies the eleven values of Other (read through its getters), without saving.
    void Assign(const TWorkSpeed &Other);
    bool AnyData() const override;
    void Clear() override;

#define KV_WORKSPEED_PROP(Name)                                                                    \
    std::uint8_t Get##Name() const { return Get(TFactorField::Name); }                            \
    void Set##Name(std::uint8_t V) { Set(TFactorField::Name, V); }
    KV_WORKSPEED_PROP(Cleaning) KV_WORKSPEED_PROP(Technical) KV_WORKSPEED_PROP(Service)
    KV_WORKSPEED_PROP(WindowCleaning) KV_WORKSPEED_PROP(OutdoorWork) KV_WORKSPEED_PROP(Machine)
    KV_WORKSPEED_PROP(Inspection) KV_WORKSPEED_PROP(QualityInspection) KV_WORKSPEED_PROP(OtherWorkType1)
    KV_WORKSPEED_PROP(OtherWorkType2) KV_WORKSPEED_PROP(OtherWorkType3)
#undef KV_WORKSPEED_PROP

private:
    std::array<std::uint8_t, FactorFieldCount> m_values{};
};

class TPersonalSupp : public TCustomerFactor {
    KV_CLASS(TPersonalSupp)
public:
    explicit TPersonalSupp(TDepartmentRelation *AOwner = nullptr);

    double Get(TFactorField Field) const;
    // Stores Value and saves when it differs (exact comparison); no limit.
    void Set(TFactorField Field, double Value);
    // The percentage of WorkType; 0 for wtAllTypes.
    double GetFactor(TWorkType WorkType) const;
    // Copies the eleven values of Other, without saving.
    void Assign(const TPersonalSupp &Other);
    // True when any value is not 0, the neutral value the calculation applies as 1 + p / 100.
    bool AnyData() const override;
    void Clear() override;

#define KV_PERSSUPP_PROP(Name)                                                                     \
    double Get##Name() const { return Get(TFactorField::Name); }                                  \
    void Set##Name(double V) { Set(TFactorField::Name, V); }
    KV_PERSSUPP_PROP(Cleaning) KV_PERSSUPP_PROP(Technical) KV_PERSSUPP_PROP(Service)
    KV_PERSSUPP_PROP(WindowCleaning) KV_PERSSUPP_PROP(OutdoorWork) KV_PERSSUPP_PROP(Machine)
    KV_PERSSUPP_PROP(Inspection) KV_PERSSUPP_PROP(QualityInspection) KV_PERSSUPP_PROP(OtherWorkType1)
    KV_PERSSUPP_PROP(OtherWorkType2) KV_PERSSUPP_PROP(OtherWorkType3)
#undef KV_PERSSUPP_PROP

private:
    std::array<double, FactorFieldCount> m_values{};
};

// The factor field of WorkType; false for wtAllTypes.
bool FactorFieldOf(TWorkType WorkType, TFactorField &Field);

} // namespace kv
