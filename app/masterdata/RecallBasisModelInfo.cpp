/*
 * Maps recall field numbers to the copying they stand for, from a basis model to a level or one of
 * its plans. The catalogue holds a copy function for the level fields, which RecallLevelFields
 * runs. Fields 8 to 49 have none: RecallPlanTypeFields sends 8 to 31 through recallFloorMethods
 * and 32 to 49 through RecallRecordFields, which finds each record value with RecallRecordValue.
 * All of them take the same set of checked fields and pick out their own numbers.
 */
#include "app/masterdata/RecallBasisModelInfo.h"

#include "domain/levels/Customers.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/Levels.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/WPParameterInfos.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"

namespace kv {

namespace {

using K = TRecallKind;
// The windows data of fields 83 to 90.
using TWPGet = double (TWPParameterInfo::*)() const;
using TWPSet = void (TWPParameterInfo::*)(double);
// Entry w of this table and of kWindowSet belongs to field 83 + w, so both must keep the same
// order; moving an entry in one alone would copy, say, a length into a width.
constexpr TWPGet kWindowGet[8] = {&TWPParameterInfo::GetAmount,        &TWPParameterInfo::GetLength,     &TWPParameterInfo::GetWidth,
                                  &TWPParameterInfo::GetArea,          &TWPParameterInfo::GetCircumference,
                                  &TWPParameterInfo::GetSmallPanes,    &TWPParameterInfo::GetNormalPanes, &TWPParameterInfo::GetLargePanes};
constexpr TWPSet kWindowSet[8] = {&TWPParameterInfo::SetAmount,        &TWPParameterInfo::SetLength,     &TWPParameterInfo::SetWidth,
                                  &TWPParameterInfo::SetArea,          &TWPParameterInfo::SetCircumference,
                                  &TWPParameterInfo::SetSmallPanes,    &TWPParameterInfo::SetNormalPanes, &TWPParameterInfo::SetLargePanes};

TFloorObject *floorObjectOf(TFloorRelation *Line) { return Line ? dynamic_cast<TFloorObject *>(Line->GetRelation()) : nullptr; }

void recallFloor(TLevel &Level, TBasisModel &Model)
{
    // A model without a floor object clears the level's floor, but SetNewFloor(nullptr) is called
    // only when the level has one to lose.
    if (TFloorObject *floor = floorObjectOf(Model.GetFloorRelation()))
        Level.SetNewFloor(floor);
    else if (floorObjectOf(Level.GetFloorRelation()))
        Level.SetNewFloor(nullptr);
}

// A level's records without a row of their own are the class's shared empty record, which the
// first change replaces: every value is read first and written through a fresh getter.
std::vector<TRecallField> buildCatalogue()
{
    std::vector<TRecallField> fields(kRecallFieldCount);
    // Every field starts as a plan-type field with an empty copy function; the assignments below
    // replace the entries of the level fields and of 74, which leaves 8 to 49 as they are here.
    for (int f = 0; f < kRecallFieldCount; ++f)
        fields[std::size_t(f)] = {f, K::PlanType, {}};
    const auto level = [&](int Field, std::function<void(TLevel &, TBasisModel &)> Copy) {
        fields[std::size_t(Field)] = {Field, K::Level, std::move(Copy)};
    };
    level(0, [](TLevel &L, TBasisModel &B) { L.SetText(B.GetText()); });
    level(1, [](TLevel &L, TBasisModel &B) { L.SetShortName(B.GetShortName()); });
    // The model has one area for both.
    level(2, [](TLevel &L, TBasisModel &B) { L.SetAreaBrutto(B.GetArea()); });
    level(3, [](TLevel &L, TBasisModel &B) { L.SetAreaNetto(B.GetArea()); });
    level(4, [](TLevel &L, TBasisModel &B) { L.SetCircumference(B.GetCircumference()); });
    level(5, [](TLevel &L, TBasisModel &B) { L.SetHeight(B.GetHeight()); });
    level(6, recallFloor);
    level(7, [](TLevel &L, TBasisModel &B) { L.SetFurnishLevel(B.GetFurnishLevel()); });
    // Fields 8 to 31 (the floor-method slots) and 32 to 49 (the plan's records): see RecallPlanTypeFields.
    level(50, [](TLevel &L, TBasisModel &B) { L.SetHygienicRoomType(B.GetHygienicRoomType()); });
    level(51, [](TLevel &L, TBasisModel &B) { L.SetNIRProfilePrimary(B.GetNIRProfilePrimary()); });
    level(52, [](TLevel &L, TBasisModel &B) { L.SetNIRProfileSecondary(B.GetNIRProfileSecondary()); });
    level(53, [](TLevel &L, TBasisModel &B) { L.SetNIRProfileTertiary(B.GetNIRProfileTertiary()); });
    for (int n = 1; n <= 20; ++n)
        level(53 + n, [n](TLevel &L, TBasisModel &B) {
            // Parameters 1 to 20 are fields 54 to 73. The lambda captures n by value because it is
            // called long after the loop has ended.
            const double value = B.GetParameterInfo()->GetParameterValue(n);
            L.GetParameterInfo()->SetParameterValue(n, value);
        });
    fields[74] = {74, K::None, {}};
    for (int n = 1; n <= 8; ++n)
        level(74 + n, [n](TLevel &L, TBasisModel &B) {
            // Parameters 1 to 8 are fields 75 to 82, one past the unused field 74.
            const double value = B.GetWPParameterInfo()->GetParameterValue(n);
            L.GetWPParameterInfo()->SetParameterValue(n, value);
        });
    for (int w = 0; w < 8; ++w)
        level(83 + w, [w](TLevel &L, TBasisModel &B) {
            const double value = (B.GetWPParameterInfo()->*kWindowGet[w])();
            (L.GetWPParameterInfo()->*kWindowSet[w])(value);
        });
    return fields;
}

// The model's floor methods onto the level's slots of PlanType, while the level keeps the model's floor type.
void recallFloorMethods(TLevel &Level, TBasisModel &Model, TPlanType PlanType, const TBatchItems &Fields)
{
    TFloorRelation *own = Level.GetFloorRelation();
    TFloorRelation *model = Model.GetFloorRelation();
    TFloorObject *floor = floorObjectOf(own);
    if (!own || !model || !floor)
        return;
    TFloorObject *modelFloor = floorObjectOf(model);
    // The methods are taken over only between equal floor types, compared by user id without
    // regard to case. If the level is to receive the model's floor as well (field 6), that has to
    // happen before this call, or the slots are skipped here.
    if (!modelFloor || floor->GetUserID().toUpper() != modelFloor->GetUserID().toUpper())
        return;
    TFloorRelationList *lines = own->GetFloorRelationList();
    TFloorRelationList *modelLines = model->GetFloorRelationList();
    for (int field = 8; field <= 31; ++field) {
        if (!Fields.Contains(field))
            continue;
        const TModelFloorType slot = RecallSlot(field);
        // The model's method is read without a plan type, while the level's line is read and
        // written for PlanType: one set of model methods serves each target plan type.
        TMethod *method = modelLines->GetMethod(slot);
        // A method the level's floor type does not offer leaves the slot alone.
        if (method && !floor->GetObjectMethodList()->GetItemByID(method->GetUserID()))
            continue;
        TMethod *current = lines->GetMethod(slot, PlanType);
        if (method) {
            // A slot that already names the same method is not written again. When the model has
            // no method for the slot, the level's method is deleted instead.
            if (!current || current->GetUserID() != method->GetUserID())
                lines->Add(method, slot, PlanType);
        } else if (current) {
            lines->DeleteMethod(slot, PlanType);
        }
    }
}

} // namespace

const std::vector<TRecallField> &RecallFields()
{
    // Built on the first call and kept for the rest of the program, so the reference stays valid
    // for callers.
    static const std::vector<TRecallField> fields = buildCatalogue();
    return fields;
}

// Field 8 is slot 2 and field 31 is slot 25; the cast relies on the enum keeping these slots
// consecutive.
TModelFloorType RecallSlot(int Field) { return Field >= 8 && Field <= 31 ? TModelFloorType(Field - 6) : TModelFloorType::mftNo; }

bool RecallRecordValue(int Field, TRelationValue &Value, int &Index)
{
    if (Field == 32 || Field == 42) {
        Value = Field == 32 ? TRelationValue::ServiceProfile : TRelationValue::QualityProfile;
        Index = 0;
    } else if (Field >= 33 && Field <= 41) {
        // The program fields come in threes per period: field 37 gives (37 - 33) % 3 = 1, the
        // program code, and (37 - 33) / 3 = 1, the second period.
        constexpr TRelationValue program[3] = {TRelationValue::ProgramText, TRelationValue::ProgramCode, TRelationValue::AltProgramCode};
        Value = program[(Field - 33) % 3];
        Index = (Field - 33) / 3;
    } else if (Field >= 43 && Field <= 49) {
        Value = TRelationValue::FreqProfile;
        Index = Field - 43;
    } else {
        // Value and Index keep what the caller put in them, so they mean nothing after a false
        // result.
        return false;
    }
    return true;
}

bool IsSpecialRecallField(int Field) { return Field >= 2 && Field <= 4; }

TBasisModel *RecalledBasisModel(TLevel &Level)
{
    auto *model = dynamic_cast<TBasisModel *>(Level.GetBasisModel());
    return model && model->GetOID() != -1 ? model : nullptr;
}

void RecallLevelFields(TLevel &Level, TBasisModel &Model, const TBatchItems &Fields)
{
    // Field 7 comes before 6, so the furnish level has been copied by the time SetNewFloor runs.
    static const int order[] = {0, 1, 2, 3, 4, 5, 7, 6};
    const auto recall = [&](int Field) {
        // The kind is tested before the call because entries of other kinds hold an empty
        // std::function, and calling one throws. Checked plan-type fields are thus passed over
        // here.
        const TRecallField &entry = RecallFields()[std::size_t(Field)];
        if (entry.Kind == K::Level && Fields.Contains(Field))
            entry.ToLevel(Level, Model);
    };
    for (int field : order)
        recall(field);
    // Field 74 is passed over by its kind, even when it is checked.
    for (int field = 50; field < kRecallFieldCount; ++field)
        recall(field);
}

void RecallPlanTypeFields(TLevel &Level, TCustomer &Customer, TBasisModel &Model, TPlanType PlanType, const TBatchItems &Fields)
{
    // Set before the plan is looked up, so the customer is marked even when the level has no plan
    // of PlanType.
    Customer.SetNeedsRecalcPT(true, PlanType);
    TPlan *plan = Level.GetPlanList()->GetPlan(PlanType);
    if (!plan)
        return;
    recallFloorMethods(Level, Model, PlanType, Fields);
    RecallRecordFields({Model.GetServiceInfo(), Model.GetProgramInfo(), Model.GetFactorInfo()}, *plan, Fields);
}

void RecallRecordFields(const TRecordValues &From, TPlan &To, const TBatchItems &Fields)
{
    // Steps of three take one sort of value through all three periods before the next: the program
    // ids 33, 36 and 39 are in place before the first program code, 34, is copied.
    static const int order[] = {32, 33, 36, 39, 34, 37, 40, 35, 38, 41, 42, 43, 44, 45, 46, 47, 48, 49};
    for (int field : order) {
        TRelationValue value{};
        int index = 0;
        if (Fields.Contains(field) && RecallRecordValue(field, value, index))
            CopyRecordValue(From, To, value, index);
    }
}

} // namespace kv
