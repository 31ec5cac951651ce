/*
 * Holds the values of the global change window as plain fields, without widgets. ShowMethod copies
 * a method and its frequency into the fields, and StoreMethod writes them back to the objects it
 * is given. Frequency text is interpreted by ParseFrequency while typing, before storing and
 * during storing, so these steps agree on what is valid.
 */
#include "app/properties/elements/GlobalChangeModel.h"

#include "app/shell/StdFunctions.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "platform/rtl/Translate.h"

namespace kv::elements {

// Climbs the owner chain and returns the first object or base set: from method to list to object,
// the list is passed over. A null method, or a chain without either type, gives null.
TBaseObject *TElementGlobalChangeModel::OwnerObjectOf(const TObjectMethod *Method)
{
    // The method sits in its object's method list.
    for (TBaseObject *owner = Method ? Method->GetOwner() : nullptr; owner; owner = owner->GetOwner())
        if (dynamic_cast<TCustomObject *>(owner) || dynamic_cast<TObjectBaseSet *>(owner))
            return owner;
    return nullptr;
}

int TElementGlobalChangeModel::ObjectTypeOf(const TBaseObject *Object)
{
    if (const auto *object = dynamic_cast<const TCustomObject *>(Object))
        return Ord(object->GetObejctType());
    if (const auto *set = dynamic_cast<const TObjectBaseSet *>(Object))
        return Ord(set->GetObjectType());
    return 0;
}

void TElementGlobalChangeModel::FillPeriodBox(const TPeriodProfile *Profile)
{
    Periods = LocalPeriodChoices(Profile);
    Period = 0;
}

// Period is a position in Periods, not a period code, so it has to be translated before it is
// stored.
int TElementGlobalChangeModel::GetPeriodType() const { return CodeAt(Periods, Period, 0); }

// The reverse of GetPeriodType; a code that is not in the list selects position 0.
void TElementGlobalChangeModel::SetPeriodType(int PeriodType)
{
    const int index = IndexOfCode(Periods, PeriodType);
    Period = index >= 0 ? index : 0;
}

void TElementGlobalChangeModel::ShowMethod(TObjectMethod *Method, TObjectFreq *Frequency, const TPeriodProfile *Profile)
{
    if (!Method)
        return;
    TBaseObject *owner = OwnerObjectOf(Method);
    // The type comes first, because the work type names and the box index below depend on it.
    ObjectType = ObjectTypeOf(owner);
    WorkTypes.clear();
    TSFObjFuncs::FillWorkTypeNames(WorkTypes, ObjectType);
    DefaultWorkType = TSFObjFuncs::GetDefaultWorkTypeIndex(ObjectType);
    WorkType = DefaultWorkType;
    ObjID = owner ? owner->GetUserID().toUpper().left(12) : QString();
    ObjName = owner ? owner->GetText() : QString();
    if (!IsBaseMethodID(Method->GetUserID())) {
        MetID = Method->GetUserID();
        const TMethod *method = Method->GetMethod();
        MetName = method ? method->GetText() : QString();
    } else {
        MetID = ResourceString("[Standard method]");
        MetName = ResourceString("[Objects own data]");
    }
    Times = {Method->GetTime1(), Method->GetTime2(), Method->GetTime3(), Method->GetTime4(), Method->GetTime5()};
    Cost = Method->GetCost();
    WorkType = TSFObjFuncs::BoxIndexFromWorkType(ObjectType, Ord(Method->GetWorkType()));
    Comment = Method->GetComment();
    // This resets Period to 0, so it has to run before the frequency's own period is selected.
    FillPeriodBox(Profile);
    if (Frequency) {
        Freq = TStdFunctions::FormatFrequencyText(Frequency->GetMultiplyDivide(), Frequency->GetFrequencyType());
        SetPeriodType(Ord(Frequency->GetPeriodType()));
    } else {
        Freq.clear();
        // Selects the second period if there is one: three choices give 1, a single choice gives
        // 0, and an empty list gives -1, no selection.
        Period = std::min<int>(1, int(Periods.size()) - 1);
    }
}

void TElementGlobalChangeModel::FreqTyped(QString &Text)
{
    int count = 0;
    TFreqPeriodType kind = TFreqPeriodType::fptNoPeriodType;
    QString normal;
    // The result is ignored because half-typed text is normal here; CanStore gives the verdict.
    ParseFrequency(Text, count, kind, normal);
    Text = normal;
    Freq = normal;
}

bool TElementGlobalChangeModel::CanStore(const TObjectFreq *Frequency) const
{
    int count = 0;
    TFreqPeriodType kind = TFreqPeriodType::fptNoPeriodType;
    QString normal;
    return !Frequency || ParseFrequency(Freq, count, kind, normal);
}

bool TElementGlobalChangeModel::StoreMethod(TObjectMethod *Method, TObjectFreq *Frequency) const
{
    // Checked before the first setter, so a refused frequency leaves the method unchanged too.
    if (!CanStore(Frequency))
        return false;
    if (Method) {
        Method->SetTime1(Times[0]);
        Method->SetTime2(Times[1]);
        Method->SetTime3(Times[2]);
        Method->SetTime4(Times[3]);
        Method->SetTime5(Times[4]);
        Method->SetCost(Cost);
        // Without a choice the shared method keeps its work type: 0 would mean "all types".
        if (WorkType >= 0) {
            const int type = TSFObjFuncs::WorkTypeFromBoxIndex(ObjectTypeOf(OwnerObjectOf(Method)), WorkType);
            if (type > 0)
                Method->SetWorkType(EnumValue<TWorkType>(type));
        }
        Method->SetComment(Comment);
    }
    if (Frequency) {
        int count = 0;
        TFreqPeriodType kind = TFreqPeriodType::fptNoPeriodType;
        QString normal;
        ParseFrequency(Freq, count, kind, normal);
        Frequency->SetMultiplyDivide(count);
        Frequency->SetFrequencyType(kind);
        Frequency->SetPeriodType(EnumValue<TPeriodType>(GetPeriodType()));
    }
    return true;
}

} // namespace kv::elements
