/*
 * Keeps the eight information records of a relation in one array with a slot for each record kind.
 * Getters reach their slot through record(), which lets CreateAggregation fill it, and setters
 * pass the same slot to SetAggregation. Assigning, adding children, notifications and dropped
 * references look at these slots as well as calling a base class, so a record kind needs its place
 * in both the array and the methods that name kinds one by one.
 */
#include "domain/levels/Relations.h"

#include "domain/levels/LevelRecords.h"
#include "domain/timestandards/ServiceInfos.h"

namespace kv {

KV_IMPLEMENT_CLASS(TRelation, TDepartmentRelation, KV_FACTORY(TRelation))

TRelation::~TRelation()
{
    for (TRef &r : m_records)
        FreeObject(r);
}

// The const getters can create a record here, which is why the slots are mutable and the const is
// cast away.
TBaseObject *TRelation::record(TRecord Kind, const TClassInfo &Class) const
{
    const_cast<TRelation *>(this)->CreateAggregation(Class, m_records[Kind], true);
    return m_records[Kind];
}

#define KV_RELATION_RECORD(Class, Name, Kind)                                                      \
    Class *TRelation::Get##Name() const { return static_cast<Class *>(record(Kind, Class::StaticClassInfo())); } \
    void TRelation::Set##Name(Class *Value) { SetAggregation(m_records[Kind], Value); }
// Each line must pair a class with its own slot: the getter casts the slot's content to that class
// without a check.
KV_RELATION_RECORD(TCleaningDays, CleaningDays, rCleaningDays)
KV_RELATION_RECORD(TFactorInfo, FactorInfo, rFactor)
KV_RELATION_RECORD(TParameterInfo, ParameterInfo, rParameter)
KV_RELATION_RECORD(TParameterTextInfo, ParameterTextInfo, rParameterText)
KV_RELATION_RECORD(TProgramInfo, ProgramInfo, rProgram)
KV_RELATION_RECORD(TServiceInfo, ServiceInfo, rService)
KV_RELATION_RECORD(TWPParameterInfo, WPParameterInfo, rWPParameter)
KV_RELATION_RECORD(TWPParameterTextInfo, WPParameterTextInfo, rWPParameterText)
#undef KV_RELATION_RECORD

bool TRelation::AnyData() const
{
    if (GetOID() > 0)
        return true;
    // All four getters run before the first test, so asking an unstored relation can create these
    // records. The parameter and text records do not count as data.
    for (TBaseObject *r : {static_cast<TBaseObject *>(GetProgramInfo()), static_cast<TBaseObject *>(GetServiceInfo()),
                           static_cast<TBaseObject *>(GetFactorInfo()), static_cast<TBaseObject *>(GetCleaningDays())})
        if (r && r->AnyData())
            return true;
    return false;
}

void TRelation::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TRelation *>(Source)) {
        auto copy = [](TBaseObject *Mine, TBaseObject *Theirs) {
            if (Mine && Theirs)
                Mine->Assign(Theirs);
        };
        // Assign copies content from record to record, so both relations keep their own objects.
        // Reading through the getters may create records on either side. A source of another class
        // skips this block and reaches only the inherited copy.
        copy(GetParameterInfo(), src->GetParameterInfo());
        copy(GetProgramInfo(), src->GetProgramInfo());
        copy(GetServiceInfo(), src->GetServiceInfo());
        copy(GetFactorInfo(), src->GetFactorInfo());
        copy(GetCleaningDays(), src->GetCleaningDays());
        copy(GetParameterTextInfo(), src->GetParameterTextInfo());
        copy(GetWPParameterInfo(), src->GetWPParameterInfo());
        copy(GetWPParameterTextInfo(), src->GetWPParameterTextInfo());
    }
    TObjectRelation::AssignTo(Source); // the department slots stay as they are
}

void TRelation::AddChild(TBaseObject *Child)
{
    if (auto *r = dynamic_cast<TServiceInfo *>(Child))
        SetServiceInfo(r);
    else if (auto *p = dynamic_cast<TProgramInfo *>(Child))
        SetProgramInfo(p);
    else if (auto *pi = dynamic_cast<TParameterInfo *>(Child))
        SetParameterInfo(pi);
    else if (auto *wpt = dynamic_cast<TWPParameterTextInfo *>(Child)) // before its base class
        SetWPParameterTextInfo(wpt);
    else if (auto *pt = dynamic_cast<TParameterTextInfo *>(Child))
        SetParameterTextInfo(pt);
    else if (auto *f = dynamic_cast<TFactorInfo *>(Child))
        SetFactorInfo(f);
    else if (auto *c = dynamic_cast<TCleaningDays *>(Child))
        SetCleaningDays(c);
    else if (auto *wp = dynamic_cast<TWPParameterInfo *>(Child))
        SetWPParameterInfo(wp);
    else
        TObjectRelation::AddChild(Child);
}

void TRelation::Notification(TBaseObject *Partner, TOperation Operation)
{
    // Without this test a null Partner would equal the first empty slot.
    if (Partner)
        for (TRef &r : m_records)
            if (r == Partner) {
                ChangeAggregation(r, Partner, Operation, this);
                break;
            }
    TDepartmentRelation::Notification(Partner, Operation);
}

void TRelation::DropReference(TBaseObject *Partner)
{
    TDepartmentRelation::DropReference(Partner);
    // The slot is only emptied, not freed, unlike in ClearAssociations.
    for (TRef &r : m_records)
        if (r == Partner)
            r = nullptr;
}

void TRelation::ClearAssociations()
{
    TDepartmentRelation::ClearAssociations();
    // The kinds are listed by hand, whereas the destructor walks the whole array; a new kind must
    // be added here too.
    for (TRecord k : {rParameterText, rParameter, rProgram, rService, rFactor, rCleaningDays, rWPParameter, rWPParameterText})
        FreeObject(m_records[k]);
}

} // namespace kv
