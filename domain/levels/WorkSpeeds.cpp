/*
 * Keeps two sets of eleven factors, each an array indexed by TFactorField, behind a shared base
 * that holds the link to the owner. A getter runs the owner's lazy load and then reads the array.
 * A setter loads, compares and stores, and calls Update only when the value really changed. Clear
 * and Assign write the array directly and bypass Update, so saving is left to their caller. The
 * registrations publish the factors by name through the same getters and setters, so access by
 * name loads and saves too.
 */
#include "domain/levels/WorkSpeeds.h"

#include "domain/core/BulkPooled.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"

namespace kv {

// One token yields the published name and both accessors: Cleaning gives "Cleaning", GetCleaning
// and SetCleaning.
#define KV_FACTOR_PUBLISHED(Class, Name) kv::Published(#Name, &Class::Get##Name, &Class::Set##Name)
#define KV_FACTOR_TABLE(Class)                                                                     \
    KV_FACTOR_PUBLISHED(Class, Cleaning), KV_FACTOR_PUBLISHED(Class, Technical),                  \
        KV_FACTOR_PUBLISHED(Class, Service), KV_FACTOR_PUBLISHED(Class, WindowCleaning),          \
        KV_FACTOR_PUBLISHED(Class, OutdoorWork), KV_FACTOR_PUBLISHED(Class, Machine),             \
        KV_FACTOR_PUBLISHED(Class, Inspection), KV_FACTOR_PUBLISHED(Class, QualityInspection),    \
        KV_FACTOR_PUBLISHED(Class, OtherWorkType1), KV_FACTOR_PUBLISHED(Class, OtherWorkType2),   \
        KV_FACTOR_PUBLISHED(Class, OtherWorkType3)

// Registered without a factory, since AnyData and Clear are pure virtual and no instance can be
// made.
KV_IMPLEMENT_CLASS(TCustomerFactor, TObject, nullptr)
KV_BULK_POOLED(TCustomerFactor)
KV_IMPLEMENT_CLASS(TWorkSpeed, TCustomerFactor, KV_FACTORY(TWorkSpeed), KV_FACTOR_TABLE(TWorkSpeed))
KV_IMPLEMENT_CLASS(TPersonalSupp, TCustomerFactor, KV_FACTORY(TPersonalSupp), KV_FACTOR_TABLE(TPersonalSupp))

#undef KV_FACTOR_TABLE
#undef KV_FACTOR_PUBLISHED

bool FactorFieldOf(TWorkType WorkType, TFactorField &Field)
{
    using W = TWorkType;
    using F = TFactorField;
    switch (WorkType) {
    case W::wtCleaning: Field = F::Cleaning; return true;
    case W::wtTechnical: Field = F::Technical; return true;
    case W::wtService: Field = F::Service; return true;
    case W::wtWindowCleaning: Field = F::WindowCleaning; return true;
    case W::wtOutdoorWork: Field = F::OutdoorWork; return true;
    case W::wtMachine: Field = F::Machine; return true;
    case W::wtInspection: Field = F::Inspection; return true;
    case W::wtQualityInspection: Field = F::QualityInspection; return true;
    case W::wtOtherWorkType1: Field = F::OtherWorkType1; return true;
    case W::wtOtherWorkType2: Field = F::OtherWorkType2; return true;
    case W::wtOtherWorkType3: Field = F::OtherWorkType3; return true;
    // Field stays unset here, so callers may read it only after a true result, as both GetFactor
    // methods do.
    default: return false;
    }
}

void TCustomerFactor::Init() const
{
    if (m_owner)
        m_owner->Init();
}

void TCustomerFactor::Update()
{
    if (!m_owner)
        return;
    m_owner->Update();
    SetNeedsRecalc();
}

void TCustomerFactor::SetNeedsRecalc()
{
    // The cast gives null for a missing owner as well as for one that is no customer, so no
    // separate null test is needed.
    if (auto *customer = dynamic_cast<TCustomer *>(m_owner))
        customer->AllNeedsRecalc();
}

// --- TWorkSpeed ------------------------------------------------------------------------------------

TWorkSpeed::TWorkSpeed(TDepartmentRelation *AOwner) : TCustomerFactor(AOwner) { Clear(); }

std::uint8_t TWorkSpeed::Get(TFactorField Field) const
{
    Init();
    return m_values[std::size_t(Field)];
}

void TWorkSpeed::Set(TFactorField Field, std::uint8_t Value)
{
    // Limited before the comparison: with 250 stored, setting 255 becomes 250, compares equal and
    // saves nothing.
    Value = Correct(Value);
    // Without loading first, the comparison could see the constructor's 100, and setting 100 over
    // a stored 80 would be dropped.
    Init();
    std::uint8_t &field = m_values[std::size_t(Field)];
    if (field == Value)
        return;
    field = Value;
    Update();
}

int TWorkSpeed::GetFactor(TWorkType WorkType) const
{
    TFactorField f;
    return FactorFieldOf(WorkType, f) ? Get(f) : 0;
}

void TWorkSpeed::Assign(const TWorkSpeed &Other)
{
    for (int i = 0; i < FactorFieldCount; ++i)
        m_values[std::size_t(i)] = Other.Get(TFactorField(i));
}

bool TWorkSpeed::AnyData() const
{
    Init();
    for (std::uint8_t v : m_values)
        if (v != 100)
            return true;
    return false;
}

// The constructor calls this too, so it fills the array without loading the owner.
void TWorkSpeed::Clear() { m_values.fill(100); }

// --- TPersonalSupp ---------------------------------------------------------------------------------

TPersonalSupp::TPersonalSupp(TDepartmentRelation *AOwner) : TCustomerFactor(AOwner) { Clear(); }

double TPersonalSupp::Get(TFactorField Field) const
{
    Init();
    return m_values[std::size_t(Field)];
}

void TPersonalSupp::Set(TFactorField Field, double Value)
{
    Init();
    double &field = m_values[std::size_t(Field)];
    if (field == Value)
        return;
    field = Value;
    Update();
}

double TPersonalSupp::GetFactor(TWorkType WorkType) const
{
    TFactorField f;
    // An unmapped type gives 0, which is neutral for a supplement (1 + 0 / 100 = 1), whereas the 0
    // from TWorkSpeed::GetFactor is not the neutral 100.
    return FactorFieldOf(WorkType, f) ? Get(f) : 0;
}

void TPersonalSupp::Assign(const TPersonalSupp &Other)
{
    for (int i = 0; i < FactorFieldCount; ++i)
        m_values[std::size_t(i)] = Other.Get(TFactorField(i));
}

bool TPersonalSupp::AnyData() const
{
    Init();
    for (double v : m_values)
        if (v != 0)
            return true;
    return false;
}

void TPersonalSupp::Clear() { m_values.fill(0); }

} // namespace kv
