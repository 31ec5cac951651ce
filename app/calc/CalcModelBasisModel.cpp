// Loading a basis model (a model room) into the calculation model and storing the rows and
// results back: the inputs, programme codes, parameters and frequency profiles, the relation
// lines as rows, the rows as relation lines, the sums and the alternative calculations. The room
// and work-plan models reuse the line loader and the store steps for their own owners.

#include "app/calc/UCalcModel.h"

#include "app/shell/StdFunctions.h"
#include "domain/core/ClassCast.h"
#include "domain/levels/Customers.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/ObjectRelations.h"
#include "domain/levels/WorkPlans.h"
#include "domain/levels/WorkSpeeds.h"
#include "domain/planning/AltCalcInfos.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/planning/ParameterTextInfos.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/WPParameterInfos.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/rtl/ScopeGuard.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace kv::calc {

using O = TObjectType;

namespace {

// The loaders walk a model's relation lists in this order, so the rows of one object type are
// handed to m_elements before those of the next.
constexpr O kObjectTypes[] = {O::otInventory, O::otFloor,    O::otWall,   O::otCeiling,
                              O::otSuppTime,  O::otWindow,   O::otOutdoor};

// The 30 values of an alternative calculation in the order they are written back.
constexpr kv::TAltCalcInfo::TValue kAltCalcStoreOrder[] = {
    kv::TAltCalcInfo::avDailyP1Time,     kv::TAltCalcInfo::avWeeklyP1Time,   kv::TAltCalcInfo::avThoroughP1Time,
    kv::TAltCalcInfo::avTrimP1Time,      kv::TAltCalcInfo::avTrimP2Time,     kv::TAltCalcInfo::avThoroughP2Time,
    kv::TAltCalcInfo::avWeeklyP2Time,    kv::TAltCalcInfo::avDailyP2Time,    kv::TAltCalcInfo::avTrimP3Time,
    kv::TAltCalcInfo::avThoroughP3Time,  kv::TAltCalcInfo::avWeeklyP3Time,   kv::TAltCalcInfo::avDailyP3Time,
    kv::TAltCalcInfo::avPeriodic1Time,   kv::TAltCalcInfo::avPeriodic2Time,  kv::TAltCalcInfo::avSpringTime,
    kv::TAltCalcInfo::avDailyP1Cost,     kv::TAltCalcInfo::avWeeklyP1Cost,   kv::TAltCalcInfo::avThoroughP1Cost,
    kv::TAltCalcInfo::avTrimP1Cost,      kv::TAltCalcInfo::avDailyP2Cost,    kv::TAltCalcInfo::avWeeklyP2Cost,
    kv::TAltCalcInfo::avThoroughP2Cost,  kv::TAltCalcInfo::avTrimP2Cost,     kv::TAltCalcInfo::avDailyP3Cost,
    kv::TAltCalcInfo::avWeeklyP3Cost,    kv::TAltCalcInfo::avThoroughP3Cost, kv::TAltCalcInfo::avTrimP3Cost,
    kv::TAltCalcInfo::avPeriodic1Cost,   kv::TAltCalcInfo::avPeriodic2Cost,  kv::TAltCalcInfo::avSpringCost};
static_assert(std::size(kAltCalcStoreOrder) == kv::TAltCalcInfo::ValueCount);

void saveAltCalcInfo(const TAltCalcInfo &From, kv::TAltCalcInfo *To)
{
    // The target belongs to the stored model and may be missing; then nothing is written.
    if (!To)
        return;
    // Each value is read and written under the same key, so the array's order affects only the
    // sequence of the SetValue calls, not which value lands where.
    for (kv::TAltCalcInfo::TValue v : kAltCalcStoreOrder)
        To->SetValue(v, From.GetValue(v));
}

// Whether a line of that plan type belongs to a model of the selected plan type.
bool planTypeLoaded(TPlanType Line, TPlanType Selected)
{
    // Lines without a plan type or for all plan types pass whatever is selected. A line with a
    // plan type of its own passes only on an exact match, so selecting ptAllPlanTypes does not let
    // such lines in.
    return Line == TPlanType::ptNoPlanType || Line == TPlanType::ptAllPlanTypes || Line == Selected;
}

// The row values of a line (the owner kind, OIDs and flags are the caller's).
TElementInput rowOf(TBaseRelation &Line, TObjectType ObjectType)
{
    TElementInput in;
    in.ItemType = Line.GetItemType();
    // Only floor relations carry a floor type; for other lines the field keeps the default of
    // TElementInput.
    if (auto *floor = ClassCast<TFloorRelation>(&Line))
        in.ModelFloorType = floor->GetFloorRelatedType();
    in.LocPeriodType = Line.GetLocalFreqPeriodConnection();
    in.LocFreqPeriodType = Line.GetFreqPeriodType();
    in.LocFreqMultiDiv = Line.GetMultiplyDivide();
    in.UseLocalFreq = Line.GetUseLocalFreq();
    in.RoundType = Line.GetRoundType();
    in.ParameterA = Line.GetParameterType();
    in.ParameterB = Line.GetParameterType2();
    in.LockedAmountFactor = Line.GetLockedAmountFactor();
    in.Formula = Line.GetFormula();
    in.Amount = Line.GetAmount();
    in.IDText = Line.GetUserID();
    in.PlanType = Line.GetPlanType();
    const TObjectType own = Line.GetObjectType();
    // A line marked for all objects takes the type of the list it was read from: otAllObjects in
    // the otWall list gives a wall row, while a line marked otFloor stays a floor row there.
    in.ObjectType = own == O::otAllObjects ? ObjectType : own;
    return in;
}

} // namespace

// --- Loading the inputs ----------------------------------------------------------------------------

void TCalcModel::AssignRelation(TBasisModel &Model)
{
    // Takes over the inputs only; the relation lines become rows in LoadElementsFromBasisModel.
    // The model's area serves both as the net area and as the basis model's own area.
    SetAreaNetto(Model.GetArea());
    SetAreaNettoBM(Model.GetArea());
    SetCircumference(Model.GetCircumference());
    SetHeight(Model.GetHeight());
    // The quantities of levels and buildings have no source in a basis model. They are set to zero
    // so that values from an earlier owner do not stay in the calculation.
    SetLevelAmount(0);
    SetLevelAmountWTime(0);
    SetLevelAreaWTime(0);
    SetLevelCircumWTime(0);
    SetLevelVolumeWTime(0);
    SetLevelHeightWTime(0);
    SetLevelWallSpaceWTime(0);
    SetBuildingFloorAmount(0);
    SetBuildingAmount(0);
    SetBuildingFloorShiftsPlus(0);
    SetFurnishLevel(Model.GetFurnishLevel());
    SetRoomGrp(Model.GetRoomGrp());
    LoadFreqRelation(Model.GetServiceInfo());
    LoadProgramInfo(Model.GetProgramInfo());
    const TParameterTextInfo *texts = Model.GetParameterTextInfo();
    for (int n = 1; n <= 20; ++n)
        SetParamText(n, texts ? texts->GetParameterText(n) : QString());
    LoadParameterInfo(Model.GetParameterInfo());
    const TWPParameterTextInfo *wpTexts = Model.GetWPParameterTextInfo();
    for (int n = 1; n <= 9; ++n)
        SetWPParameterText(n, wpTexts ? wpTexts->GetParameterText(n) : QString());
    LoadWPParameterInfo(Model.GetWPParameterInfo());
    SetInclDailyFreqsP1(Model.GetIDFIP1());
    SetInclDailyFreqsP2(Model.GetIDFIP2());
    SetInclDailyFreqsP3(Model.GetIDFIP3());
    SetCalcObjectBasedTime(Model.GetCOBT());
    SetCalcAreaBasedTime(Model.GetCABT());
    SetCalcSimpleBasedTime(Model.GetCSBT());
    SetCalcObjectsAreaBased(Model.GetCOAB());
    // Unlike the four switches before them, which follow the model, these five are fixed to on for
    // a basis model.
    SetCalcTrimBasedTime(true);
    SetCalcCustomerBasedCosts(true);
    SetCalcWorkPlanBasedCosts(true);
    SetCalcDepartmentBasedCosts(true);
    SetCalcObjectAndMethodBasedCosts(true);
    if (const kv::TAltCalcInfo *area = Model.GetAreaCalcInfo())
        m_areaCalcInfo->AssignFrom(*area);
    if (const kv::TAltCalcInfo *simple = Model.GetSimpleCalcInfo())
        m_simpleCalcInfo->AssignFrom(*simple);
    // m_floor changes only when the model's floor line really refers to a floor object; a missing
    // line or another kind of object leaves it as it was.
    if (TFloorRelation *floor = Model.GetFloorRelation())
        if (auto *object = dynamic_cast<TFloorObject *>(floor->GetRelation()))
            m_floor = object;
}

void TCalcModel::LoadFreqRelation(TServiceInfo *Info)
{
    // Without service info all seven profiles are set to null, so no object type goes on using the
    // profile of a model loaded before.
    SetFloFreqID(Info ? Info->GetFreqProfile(O::otFloor) : nullptr);
    SetInvFreqID(Info ? Info->GetFreqProfile(O::otInventory) : nullptr);
    SetWalFreqID(Info ? Info->GetFreqProfile(O::otWall) : nullptr);
    SetCeiFreqID(Info ? Info->GetFreqProfile(O::otCeiling) : nullptr);
    SetWinFreqID(Info ? Info->GetFreqProfile(O::otWindow) : nullptr);
    SetSupFreqID(Info ? Info->GetFreqProfile(O::otSuppTime) : nullptr);
    SetOutFreqID(Info ? Info->GetFreqProfile(O::otOutdoor) : nullptr);
}

void TCalcModel::LoadProgramInfo(TProgramInfo *Info)
{
    // -1 marks a code as not set. Without programme info all codes of all periods get it, which
    // removes those of an earlier model.
    if (!Info) {
        for (auto &period : m_codes)
            period.fill(-1);
        return;
    }
    static constexpr TPgmType kParts[3] = {TPgmType::ptP1, TPgmType::ptP2, TPgmType::ptP3};
    static constexpr TPeriodType kPeriods[3] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3};
    for (int p = 0; p < 3; ++p) {
        // GetValues fills these by reference; they start at -1, the same mark for an unset code as
        // above.
        std::int8_t days = -1, thoFlo = -1, thoInv = -1;
        Info->GetValues(kPeriods[p], days, thoFlo, thoInv);
        const std::array<std::int8_t, 3> codes = ConvertProgramCodes(days, thoFlo, thoInv, kParts[p]);
        m_codes[std::size_t(p)] = codes;
        // With validation on, loading also changes the programme info: the converted codes replace
        // the ones just read, so m_codes and Info agree afterwards.
        if (m_validateProgramCode)
            Info->SetValues(kPeriods[p], codes[0], codes[1], codes[2]);
    }
}

std::array<std::int8_t, 3> TCalcModel::ConvertProgramCodes(std::int8_t Days, std::int8_t ThoFlo, std::int8_t ThoInv,
                                                           TPgmType Part)
{
    // Without a period profile there is no day count to convert against, and the codes come back
    // unchanged.
    if (!m_periodProfile)
        return {Days, ThoFlo, ThoInv};
    // m_pgmCode is a shared helper that is used again for each period, so what the previous
    // conversion left is cleared first.
    m_pgmCode->Clear();
    const double dayCount = std::trunc(m_periodProfile->GetDays(Part));
    // The day count is cut to whole days and limited before the cast, because converting a double
    // outside the range of uint8_t is undefined. 5.8 gives 5, 300 gives 255 and -2 gives 0.
    m_pgmCode->SetPeriodDays(static_cast<std::uint8_t>(std::clamp(dayCount, 0.0, 255.0)));
    m_pgmCode->SetCodes(Days, ThoFlo, ThoInv);
    return {m_pgmCode->GetDays(), m_pgmCode->GetFloorThorough(), m_pgmCode->GetInventoryThorough()};
}

void TCalcModel::LoadParameterInfo(TParameterInfo *Info)
{
    // Parameter n is kept at index n - 1. The persons value is set between parameters 9 and 10,
    // and without Info all of them become zero, so nothing of an earlier owner remains.
    for (int n = 1; n <= 9; ++n)
        setInput(m_params[std::size_t(n - 1)], Info ? Info->GetParameterValue(n) : 0.0);
    SetParamPersonsValue(Info ? Info->GetParameterValuePersons() : 0);
    for (int n = 10; n <= 20; ++n)
        setInput(m_params[std::size_t(n - 1)], Info ? Info->GetParameterValue(n) : 0.0);
}

void TCalcModel::LoadPersonalFactors(TCustomer *Customer)
{
    // The customer's values by work type 1-11.
    using F = TFactorField;
    // The position is the work type less one, so the order must follow the numbering of TWorkType:
    // work type 4 reads kFields[3], window cleaning.
    static constexpr F kFields[] = {F::Cleaning,   F::Technical,         F::Service,        F::WindowCleaning,
                                    F::OutdoorWork, F::Machine,          F::Inspection,     F::QualityInspection,
                                    F::OtherWorkType1, F::OtherWorkType2, F::OtherWorkType3};
    const TPersonalSupp *supp = Customer ? Customer->GetPersonalSupp() : nullptr;
    const TWorkSpeed *speed = Customer ? Customer->GetWorkSpeed() : nullptr;
    for (int w = 1; w <= 11; ++w) {
        const F field = kFields[w - 1];
        // The defaults differ: without a customer or without the record concerned, the supplement
        // becomes 0 but the work speed 100. Each work type is written either way, which replaces
        // the values of a previous customer.
        SetPersSupp(EnumValue<TWorkType>(w), supp ? supp->Get(field) : 0.0);
        SetWorkSpeed(EnumValue<TWorkType>(w), speed ? speed->Get(field) : 100);
    }
}

void TCalcModel::ApplyEndCalcFactors(TCustomer *Customer, TPlanType PlanType)
{
    // The reset comes before the search for the plan, so a missing customer or a plan type the
    // customer has no plan for leaves the reset state and not the previous customer's factors.
    ResetEndCalc();
    TCustomerPlan *plan = Customer ? Customer->GetCustomerPlanList()->FindPlan(PlanType) : nullptr;
    if (!plan)
        return;
    SetEndCalcFactorP1(plan->GetEndCalcP1Factor());
    SetEndCalcFactorP2(plan->GetEndCalcP2Factor());
    SetEndCalcFactorP3(plan->GetEndCalcP3Factor());
    SetEndCalcFactorPc1(plan->GetEndCalcPc1Factor());
    SetEndCalcFactorPc2(plan->GetEndCalcPc2Factor());
    SetEndCalcFactorSp(plan->GetEndCalcSpFactor());
    SetEndCalcP1Active(plan->GetEndCalcP1Active());
    SetEndCalcP2Active(plan->GetEndCalcP2Active());
    SetEndCalcP3Active(plan->GetEndCalcP3Active());
    SetEndCalcPc1Active(plan->GetEndCalcPc1Active());
    SetEndCalcPc2Active(plan->GetEndCalcPc2Active());
    SetEndCalcSpActive(plan->GetEndCalcSpActive());
}

void TCalcModel::LoadWPParameterInfo(TWPParameterInfo *Info)
{
    // As with the other parameters, number n is kept at index n - 1, and missing info sets the
    // values, amounts and panes to zero instead of keeping the old ones.
    for (int n = 1; n <= 9; ++n)
        setInput(m_wpParams[std::size_t(n - 1)], Info ? Info->GetParameterValue(n) : 0.0);
    SetWPAmount(Info ? Info->GetAmount() : 0);
    SetWPArea(Info ? Info->GetArea() : 0);
    SetWPSmallPanes(Info ? Info->GetSmallPanes() : 0);
    SetWPNormalPanes(Info ? Info->GetNormalPanes() : 0);
    SetWPLargePanes(Info ? Info->GetLargePanes() : 0);
    SetWPCircumference(Info ? Info->GetCircumference() : 0);
}

// --- Relation lines as rows ------------------------------------------------------------------------

void TCalcModel::LoadRelationList(TDBType Kind, TObjectType ObjectType, TRelationList *List, bool LoadAll,
                                  bool HasParent, bool AsNew, TDBType Target)
{
    // Walks the list depth first and adds one row per accepted line, a parent before the lines
    // under it. StoreElementsInOwner relies on that order when it inserts new rows.
    if (!List)
        return;
    // Target lets lines read from one kind of owner become rows of another; without it the rows
    // keep the kind they were read from.
    const TDBType kind = Target != TDBType::dbNone ? Target : Kind;
    // ParentRow: the OID the rows of List hang under (0 at the top).
    const auto load = [&](const auto &Self, TRelationList &Lines, bool Parent, std::int32_t ParentRow) -> void {
        for (int i = 0; i < Lines.GetCount(); ++i) {
            TBaseRelation *line = Lines.GetItems(i);
            // Passing over a line here or in the next two checks also drops everything under it,
            // because the descent comes only after the row is added.
            if (!line || !planTypeLoaded(line->GetPlanType(), m_selectedPlanType))
                continue;
            const TBaseObject *related = line->GetRelation();
            if (!related || related->GetOID() < 0)
                continue;
            // Without LoadAll only programme related lines are taken. The test applies at each
            // depth, so a related line under an unrelated one is not reached.
            if (!LoadAll && !line->ProgramRelated())
                continue;
            TElementInput in = rowOf(*line, ObjectType);
            in.DBType = kind;
            in.New = AsNew;
            in.RelationIndex = Parent ? ParentRow : 0;
            // A new row gets the next number of the record counter as a placeholder OID. Its
            // children hang under that number until the store replaces it with the OID of the
            // inserted line.
            if (AsNew) {
                m_elements->NextNewRecID();
                in.OID = m_elements->GetNewRecCounter();
            } else {
                in.OID = line->GetOID();
            }
            // Both values are copied before the row is moved into the list, since in must not be
            // read for them afterwards; oid becomes the parent of the lines below.
            const TItemType item = in.ItemType;
            const std::int32_t oid = in.OID;
            m_elements->AddElement(std::move(in));
            // Most lines have no lines under them: their empty list is passed over here.
            if (item != TItemType::itMethod)
                if (TRelationList *children = line->GetRelationList(); children && children->GetCount() > 0)
                    Self(Self, *children, true, oid);
        }
    };
    // A list loaded on its own under a parent line hangs under that line.
    std::int32_t parentRow = 0;
    // If the list's owner is not a relation line, parentRow stays 0 and the lines become top rows.
    if (HasParent)
        if (auto *owner = dynamic_cast<TBaseRelation *>(List->GetOwner()))
            parentRow = owner->GetOID();
    // The lines come in their list's order: each object's place is searched from the last one's.
    m_elements->BeginOrderedAdds();
    // The guard ends the ordered adding however this scope is left, also when an exception passes
    // through.
    const auto ordered = OnScopeExit([this] { m_elements->EndOrderedAdds(); });
    load(load, *List, HasParent, parentRow);
}

void TCalcModel::LoadElementsFromBasisModel(TBasisModel *Model)
{
    // Takes all lines, not only the programme related ones, and adds them to the rows already
    // there; unlike LoadBasisModel it removes none first.
    if (!Model)
        return;
    for (O t : kObjectTypes)
        LoadRelationList(TDBType::dbBasisModel, t, Model->ObjectRelationList(t), true);
}

void TCalcModel::ImportBasisModelRows(TBasisModel *Model)
{
    // Copies the programme related lines as new rows. Because they carry placeholder OIDs and the
    // New mark, a later store inserts lines for them instead of updating the lines they were read
    // from.
    if (!Model)
        return;
    for (O t : kObjectTypes)
        LoadRelationList(TDBType::dbBasisModel, t, Model->ObjectRelationList(t), false, false, true);
}

void TCalcModel::ImportBasisModelRowsToLevel(TBasisModel *Model)
{
    if (!Model)
        return;
    // The lines are read as those of a basis model, but the rows are filed under the level, so a
    // store for dbLevel picks them up and one for dbBasisModel passes them over.
    for (O t : kObjectTypes)
        LoadRelationList(TDBType::dbBasisModel, t, Model->ObjectRelationList(t), false, false, true, TDBType::dbLevel);
}

void TCalcModel::ImportWorkPlanRows(TWorkPlan *WorkPlan)
{
    if (!WorkPlan)
        return;
    // Copies as new rows too, but source and target kind are the same here: the rows stay work
    // plan rows.
    for (O t : kObjectTypes)
        LoadRelationList(TDBType::dbWorkPlan, t, WorkPlan->ObjectRelationList(t), false, false, true,
                         TDBType::dbWorkPlan);
}

// --- Rows as relation lines ------------------------------------------------------------------------

void TCalcModel::StoreElementsInBasisModel(TBasisModel &Model)
{
    StoreElementsInOwner(Model, TDBType::dbBasisModel);
}

void TCalcModel::StoreElementsInOwner(TObjectRelation &Owner, TDBType Kind)
{
    // Rows are stored in list order, and a new parent must come before its new children: a child
    // is inserted by looking up its parent's stored line. Only rows of the given kind are touched.
    for (int i = 0; i < m_elements->Count(); ++i) {
        TCalcElement &row = *m_elements->GetElement(i);
        if (row.DBType != Kind)
            continue;
        TRelationList *list = Owner.ObjectRelationList(row.ObjectType);
        if (!row.New) {
            UpdateRelation(row, list);
            continue;
        }
        // Kept before the insert, because InsertRelation overwrites the row's OID with the stored
        // one.
        const std::int32_t placeholder = row.OID;
        const std::int32_t stored = InsertRelation(row, list);
        if (stored > 0)
            ReplaceRelationIndex(placeholder, stored);
    }
    const std::vector<TDeletedRecord> &deleted = m_elements->DeletedRecords();
    // Runs backwards because ForgetDeleted takes the entry out of this same list: the indexes
    // still to be visited stay valid.
    for (int i = int(deleted.size()) - 1; i >= 0; --i) {
        if (deleted[std::size_t(i)].DBType != Kind)
            continue;
        // A copy, so the entry does not depend on the list while the line is deleted. The entry is
        // forgotten even if its line is no longer found.
        const TDeletedRecord entry = deleted[std::size_t(i)];
        DeleteRelation(entry, Owner.ObjectRelationList(entry.ObjectType));
        ForgetDeleted(i);
    }
}

std::int32_t TCalcModel::InsertRelation(TCalcElement &Row, TRelationList *List)
{
    // A RelationIndex of 0 means a top row, which goes into the owner's list itself; any other
    // value names the parent line whose list takes the new line.
    if (List && Row.RelationIndex != 0)
        List = FindRelationList(List, Row.RelationIndex);
    // No list for the object type, or no parent line to be found: the row is not stored, and it
    // stays marked as new.
    if (!List)
        return -1;
    auto *line = static_cast<TBaseRelation *>(List->Add());
    line->SetUserID(Row.IDText);
    line->SetItemType(Row.ItemType);
    line->SetPlanType(Row.PlanType);
    if (auto *floor = dynamic_cast<TFloorRelation *>(line))
        floor->SetFloorRelatedType(Row.ModelFloorType);
    line->SetAmount(Row.Amount);
    line->SetLockedAmountFactor(Row.LockedAmountFactor);
    line->SetParameterType(Row.ParameterA);
    line->SetParameterType2(Row.ParameterB);
    line->SetRoundType(Row.RoundType);
    line->SetUseLocalFreq(Row.UseLocalFreq);
    line->SetMultiplyDivide(Row.LocFreqMultiDiv);
    line->SetFreqPeriodType(Row.LocFreqPeriodType);
    line->SetLocalFreqPeriodConnection(Row.LocPeriodType);
    // The OID is read only after Update, when the line has been written; a result of 0 or less
    // leaves the row new and its children on the placeholder.
    line->Update();
    const std::int32_t oid = line->GetOID();
    // From now on the row is the line's: a second store updates it instead of adding another line.
    if (oid > 0) {
        Row.New = false;
        Row.OID = oid;
    }
    return oid;
}

void TCalcModel::UpdateRelation(const TCalcElement &Row, TRelationList *List)
{
    // The search includes nested lines, so the row's parent is not needed here. A row whose line
    // has gone is passed over, not inserted again.
    TBaseRelation *line = FindRelation(List, Row.OID);
    if (!line)
        return;
    // Item type and floor type are set on insertion only; an update leaves them as the line has
    // them.
    line->SetPlanType(Row.PlanType);
    line->SetAmount(Row.Amount);
    line->SetLockedAmountFactor(Row.LockedAmountFactor);
    line->SetParameterType(Row.ParameterA);
    line->SetParameterType2(Row.ParameterB);
    line->SetRoundType(Row.RoundType);
    line->SetUseLocalFreq(Row.UseLocalFreq);
    line->SetMultiplyDivide(Row.LocFreqMultiDiv);
    line->SetFreqPeriodType(Row.LocFreqPeriodType);
    line->SetLocalFreqPeriodConnection(Row.LocPeriodType);
    // The user ID is set only when the line has no related object or the text differs from that
    // object's ID, so an unchanged row does not assign it again.
    const TBaseObject *related = line->GetRelation();
    if (!related || related->GetUserID() != Row.IDText)
        line->SetUserID(Row.IDText);
}

void TCalcModel::DeleteRelation(const TDeletedRecord &Entry, TRelationList *List)
{
    // A line that is not found needs no action, for example when it was already gone with its
    // parent.
    if (TBaseRelation *line = FindRelation(List, Entry.OID))
        line->Delete();
}

TBaseRelation *TCalcModel::FindRelation(TRelationList *List, std::int32_t OID)
{
    // Searches depth first: a line is compared before the lines under it, and a missing child list
    // ends that branch. The first match wins, so OIDs must be unique within the list and its
    // nested lists.
    if (!List)
        return nullptr;
    for (int i = 0; i < List->GetCount(); ++i) {
        TBaseRelation *line = List->GetItems(i);
        if (!line)
            continue;
        if (line->GetOID() == OID)
            return line;
        if (TBaseRelation *found = FindRelation(line->GetRelationList(), OID))
            return found;
    }
    return nullptr;
}

TRelationList *TCalcModel::FindRelationList(TRelationList *List, std::int32_t OID)
{
    // Null stands both for an unknown parent and for a parent without a list; InsertRelation
    // treats the two alike and returns -1.
    TBaseRelation *line = FindRelation(List, OID);
    return line ? line->GetRelationList() : nullptr;
}

void TCalcModel::ReplaceRelationIndex(std::int32_t OldOID, std::int32_t NewOID)
{
    // All rows are checked, whatever their kind, so a placeholder must not equal an OID that other
    // rows use as their parent.
    for (int i = 0; i < m_elements->Count(); ++i)
        if (TCalcElement *row = m_elements->GetElement(i); row->RelationIndex == OldOID)
            row->RelationIndex = NewOID;
}

void TCalcModel::ForgetDeleted(int Index) { m_elements->ForgetDeleted(Index); }

// --- Sums and alternative calculations -------------------------------------------------------------

void TCalcModel::ForEachSumToStore(
    TTimeCostList &Sums, const std::function<void(TTimeCost &Sum, TPeriodType, TObjectType, TWorkType, double Time)> &Store)
{
    // Visits each period with each work type and, from 7 down to 0, each object type, leaving out
    // pairs of object and work type that do not belong together.
    for (int p = 1; p <= 30; ++p) {
        const auto period = EnumValue<TPeriodType>(p);
        for (int w = 0; w <= 11; ++w) {
            const auto work = EnumValue<TWorkType>(w);
            for (int o = 7; o >= 0; --o) {
                if (!TSFObjFuncs::ObjectTypeHasWorkType(o, w))
                    continue;
                const auto object = EnumValue<TObjectType>(o);
                const double time = GetPeriodTime(period, object, work);
                TTimeCost *sum = Sums.GetSum(object, work, period);
                if (!sum) {
                    // A missing sum is created only for a time above zero, which keeps empty
                    // combinations out of the list. An existing sum is passed on even at zero: one
                    // that held 12.5 is overwritten with 0 when its rows are gone.
                    if (!(time > 0))
                        continue;
                    // The three keys are set at once, since GetSum looks sums up by them; Store
                    // fills in only the values.
                    sum = static_cast<TTimeCost *>(Sums.Add());
                    sum->SetObjectType(object);
                    sum->SetWorkType(work);
                    sum->SetPeriodType(period);
                }
                Store(*sum, period, object, work, time);
            }
        }
    }
}

void TCalcModel::StoreSumsInBasisModel(TBasisModel *Model)
{
    if (!Model)
        return;
    // The time comes from the caller, while cost and areas are read here under the same period,
    // object type and work type, so all figures of a sum describe the same combination.
    ForEachSumToStore(*Model->GetSumList(), [this](TTimeCost &sum, TPeriodType period, TObjectType object, TWorkType work, double time) {
        sum.SetTime(time);
        sum.SetCost(GetPeriodCost(period, object, work));
        sum.SetWorkingArea(GetWorkingArea(period, object, work));
        sum.SetAvgWorkingArea(GetAvgWorkingArea(period, object, work));
        sum.SetProductionArea(GetProductionArea(period, object, work));
        sum.SetAvgProductionArea(GetAvgProductionArea(period, object, work));
    });
}

void TCalcModel::SaveAreaCalcInfo(TBasisModel &Model) { saveAltCalcInfo(*m_areaCalcInfo, Model.GetAreaCalcInfo()); }

void TCalcModel::SaveSimpleCalcInfo(TBasisModel &Model)
{
    saveAltCalcInfo(*m_simpleCalcInfo, Model.GetSimpleCalcInfo());
}

// --- A room's basis model --------------------------------------------------------------------------

void TCalcModel::LoadBasisModel(TBasisModel *Model)
{
    // Loading the same model again is skipped, so its rows are not rebuilt. Null does not take
    // this way out and clears the model's data below.
    if (Model && Model == m_basisModel)
        return;
    m_basisModel = Model;
    // A model with a negative OID is treated like none: its texts, rows and alternative
    // calculations are cleared and the owner is set to -1.
    if (!Model || Model->GetOID() < 0) {
        for (int n = 1; n <= 20; ++n)
            SetParamText(n, {});
        for (int n = 1; n <= 9; ++n)
            SetWPParameterText(n, {});
        m_elements->DeleteElementsOfDBType(TDBType::dbBasisModel);
        m_ownerDBs->SetOwnerID(TDBType::dbBasisModel, -1);
        m_areaCalcInfo->Clear();
        m_simpleCalcInfo->Clear();
        return;
    }
    const TParameterTextInfo *texts = Model->GetParameterTextInfo();
    for (int n = 1; n <= 20; ++n)
        SetParamText(n, texts ? texts->GetParameterText(n) : QString());
    const TWPParameterTextInfo *wpTexts = Model->GetWPParameterTextInfo();
    for (int n = 1; n <= 9; ++n)
        SetWPParameterText(n, wpTexts ? wpTexts->GetParameterText(n) : QString());
    // The rows of the previous model must go before the new ones are added, or both sets would be
    // calculated together.
    m_elements->DeleteElementsOfDBType(TDBType::dbBasisModel);
    m_ownerDBs->SetOwnerID(TDBType::dbBasisModel, Model->GetOID());
    SetRoomGrp(Model->GetRoomGrp());
    SetCalcObjectsAreaBased(Model->GetCOAB());
    // The model can switch these two calculations off but not on: if the switch is already false,
    // a true from the model leaves it false.
    SetCalcAreaBasedTime(m_calcAreaBasedTime && Model->GetCABT());
    SetCalcSimpleBasedTime(m_calcSimpleBasedTime && Model->GetCSBT());
    SetAreaNettoBM(Model->GetArea());
    for (O t : kObjectTypes)
        LoadRelationList(TDBType::dbBasisModel, t, Model->ObjectRelationList(t), true);
    // Must follow the loading, as the lock is put on the rows present at that moment.
    m_elements->SetLockedOfDBType(TDBType::dbBasisModel, true);
    if (const kv::TAltCalcInfo *area = Model->GetAreaCalcInfo())
        m_areaCalcInfo->AssignFrom(*area);
    if (const kv::TAltCalcInfo *simple = Model->GetSimpleCalcInfo())
        m_simpleCalcInfo->AssignFrom(*simple);
    // A model bound to a level keeps the frequency profiles and programme codes it already has;
    // only without a level do they come from the basis model.
    if (!IsLevelBound()) {
        LoadFreqRelation(Model->GetServiceInfo());
        LoadProgramInfo(Model->GetProgramInfo());
    }
}

void TCalcModel::LoadWPBasisModel(TBasisModel *Model)
{
    if (Model && Model == m_wpBasisModel)
        return;
    m_wpBasisModel = Model;
    // Deleted before the check of the model, because both outcomes need it: no model leaves no
    // rows, and a new one starts from an empty set.
    m_elements->DeleteElementsOfDBType(TDBType::dbWPBasisModel);
    if (!Model || Model->GetOID() < 0) {
        m_ownerDBs->SetOwnerID(TDBType::dbWPBasisModel, -1);
        return;
    }
    m_ownerDBs->SetOwnerID(TDBType::dbWPBasisModel, Model->GetOID());
    // The rows get a kind of their own, so they can stand beside those of LoadBasisModel and be
    // replaced or locked without touching them.
    for (O t : kObjectTypes)
        LoadRelationList(TDBType::dbWPBasisModel, t, Model->ObjectRelationList(t), true);
    m_elements->SetLockedOfDBType(TDBType::dbWPBasisModel, true);
}

} // namespace kv::calc
