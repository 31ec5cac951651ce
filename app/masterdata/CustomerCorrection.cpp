/*
 * Repairs levels one at a time: CorrectLevel handles what belongs to the level itself,
 * CorrectPlanType what belongs to one of its plans. Both test the reference first, let clears
 * decide whether it goes, and then recall the checked fields from the level's basis model. The
 * answers to the questions live in the object, so one object has to serve a whole run for Yes to
 * All to hold.
 */
#include "app/masterdata/CustomerCorrection.h"

#include "app/masterdata/RecallBasisModelInfo.h"
#include "domain/levels/Customers.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/Levels.h"
#include "domain/planning/PlanTypes.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

namespace kv {

namespace {

// The checked fields among From to To.
TBatchItems fieldsBetween(const TBatchItems &Fields, int From, int To)
{
    // Both ends are included: 7 to 7 gives field 7 alone, if it is checked.
    TBatchItems result;
    for (int field = From; field <= To; ++field)
        result.Set(field, Fields.Contains(field));
    return result;
}

} // namespace

bool TCustomerCorrection::InvalidFloorType(TLevel &Level)
{
    TFloorRelation *line = Level.GetFloorRelation();
    // Without an object set nothing can be told about the reference.
    return line && !line->GetUserID().isEmpty() && line->GetObjectSet() && !line->FindRelatedObject();
}

bool TCustomerCorrection::InvalidServiceProfile(TPlan &Plan)
{
    // An empty ID names no profile, and without a basis set the ID cannot be looked up, so neither
    // counts as invalid.
    TServiceInfo *service = Plan.GetServiceInfo();
    return !service->ServiceProfileID().isEmpty() && service->GetBasisSet() && !service->GetServiceProfile();
}

bool TCustomerCorrection::clears(TLevel &Level, TKind Kind, const QString &UserID)
{
    if (m_treatment[Kind] == TInvalid::Delete || m_yesToAll[Kind])
        return true;
    // Only the latest level asked about is remembered per kind, so the plan types of one level
    // must follow each other to share one question.
    if (m_askedLevel[Kind] == &Level)
        return m_answer[Kind];
    const QString what = Kind == ServiceProfile ? ResourceString("service profile") : ResourceString("floor type");
    const TModalResult answer = MessageDlgCaption(
        ResourceString("Invalid connection"),
        ResourceString("The level \"%1 %2\" refers to the %3 \"%4\", which does not exist.\r\nDelete the connection?")
            .arg(Level.GetUserID(), Level.GetText(), what, UserID),
        TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbYesToAll});
    m_yesToAll[Kind] = answer == TModalResult::mrYesToAll;
    m_askedLevel[Kind] = &Level;
    m_answer[Kind] = answer == TModalResult::mrYes || m_yesToAll[Kind];
    return m_answer[Kind];
}

void TCustomerCorrection::CorrectLevel(TLevel &Level)
{
    if (m_fields.Contains(6) && InvalidFloorType(Level) && clears(Level, FloorType, Level.GetFloorRelation()->GetUserID()))
        Level.SetNewFloor(nullptr);
    if (TBasisModel *model = m_fields.Contains(7) ? RecalledBasisModel(Level) : nullptr)
        RecallLevelFields(Level, *model, fieldsBetween(m_fields, 7, 7));
}

void TCustomerCorrection::CorrectPlanType(TLevel &Level, TCustomer &Customer, TPlanType PlanType)
{
    TPlan *plan = Level.GetPlanList()->GetPlan(PlanType);
    if (!plan)
        return;
    // clears comes last because it may open a dialog.
    if (m_fields.Contains(32) && InvalidServiceProfile(*plan)
        && clears(Level, ServiceProfile, plan->GetServiceInfo()->ServiceProfileID())) {
        plan->GetServiceInfo()->SetServiceProfile(nullptr);
        Customer.SetNeedsRecalcPT(true, PlanType);
    }
    TBatchItems recall = fieldsBetween(m_fields, 8, 49);
    // Field 32 lies inside the range but is the connection handled above, not a value to recall.
    recall.Set(32, false);
    if (TBasisModel *model = recall.Empty() ? nullptr : RecalledBasisModel(Level))
        RecallPlanTypeFields(Level, Customer, *model, PlanType, recall);
}

} // namespace kv
