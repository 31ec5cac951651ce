#include "persistence/mappers/AddReqProxy.h"

#include "domain/quality/AdditionalRequirements.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/SampleLevels.h"
#include "domain/timestandards/BasisSet.h"
#include "persistence/mappers/MapperHelpers.h"

namespace kv {

KV_IMPLEMENT_CLASS(TAdditionalRequirementProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TAdditionalRequirementInspectionProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TInspectedNIRRiscPointProxy, TProxyObject, nullptr)

namespace {

using F = TFieldType;

// The leading columns both requirement tables share: key, owner, identity, then the settings up
// to ImpactType.
enum CommonColumn {
    cIDX, cOwner, cID, cName, cComment, cUniqueID, cQuestionType, cMinValue, cMaxValue, cAcceptanceValueMin,
    cAcceptanceValueMax, cAcceptanceOutside, cCheckpoints, cRejectionCheckPoints, cCheckpointsAsAcceptance,
    cRejectionPoint, cRejectionType, cImpactType, cCommonCount
};
// AddReq continues with these.
enum QuestionColumn { qDecimals = cCommonCount, qEnableSampleTaking, qAutoFillOut, qDefaultValue };
// AddReqInsp continues with these.
enum AnswerColumn { aResultValue = cCommonCount, aResultStatus, aSampleLotNo, aDecimals };

void declareCommon(TAttributeList &a, const char *OwnerColumn, const char *IndexName)
{
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    a.AddAttribute(QLatin1String(OwnerColumn), F::ftInteger, 0, false, false, true);
    a.AddAttribute(QStringLiteral("ID"), F::ftString, 12, false, true);
    a.AddAttribute(QStringLiteral("Name"), F::ftString, 50);
    a.AddAttribute(QStringLiteral("Comment"), F::ftMemo, 120);
    a.AddAttribute(QStringLiteral("UniqueID"), F::ftString, 20);
    a.AddAttribute(QStringLiteral("QuestionType"), F::ftInteger);
    for (const char *column : {"MinValue", "MaxValue", "AcceptanceValueMin", "AcceptanceValueMax"})
        a.AddAttribute(QLatin1String(column), F::ftFloat);
    a.AddAttribute(QStringLiteral("AcceptanceOutside"), F::ftBoolean);
    a.AddAttribute(QStringLiteral("Checkpoints"), F::ftMemo, 120);
    a.AddAttribute(QStringLiteral("RejectionCheckPoints"), F::ftInteger);
    a.AddAttribute(QStringLiteral("CheckpointsAsAcceptance"), F::ftBoolean);
    a.AddAttribute(QStringLiteral("RejectionPoint"), F::ftInteger);
    a.AddAttribute(QStringLiteral("RejectionType"), F::ftInteger);
    a.AddAttribute(QStringLiteral("ImpactType"), F::ftInteger);
    TIndexItem *byOwner = a.IndexList().Add();
    byOwner->Name = QLatin1String(IndexName);
    byOwner->Attributes().Add(a.GetItem(cOwner));
}

// The shared columns into an object of either requirement class (T has the shared setters).
template <typename T> void readCommon(const TAttributeList &a, T &R)
{
    R.SetUserIDEx(a.GetItem(cID)->GetAsString());
    R.SetTextEx(a.GetItem(cName)->GetAsString());
    R.SetComment(a.GetItem(cComment)->GetAsString());
    R.SetUniqueID(a.GetItem(cUniqueID)->GetAsString());
    R.SetQuestionType(TAddReqQuestionType(a.GetItem(cQuestionType)->GetAsInteger()));
    R.SetMinValue(a.GetItem(cMinValue)->GetAsFloat());
    R.SetMaxValue(a.GetItem(cMaxValue)->GetAsFloat());
    R.SetAcceptanceValueMin(a.GetItem(cAcceptanceValueMin)->GetAsFloat());
    R.SetAcceptanceValueMax(a.GetItem(cAcceptanceValueMax)->GetAsFloat());
    R.SetAcceptanceOutside(a.GetItem(cAcceptanceOutside)->GetAsBoolean());
    R.SetCheckpoints(a.GetItem(cCheckpoints)->GetAsString());
    R.SetRejectionCheckPoints(a.GetItem(cRejectionCheckPoints)->GetAsInteger());
    R.SetCheckpointsAsAcceptance(a.GetItem(cCheckpointsAsAcceptance)->GetAsBoolean());
    R.SetRejectionPoint(a.GetItem(cRejectionPoint)->GetAsInteger());
    R.SetRejectionType(TAddReqRejectionType(a.GetItem(cRejectionType)->GetAsInteger()));
    R.SetImpactType(TAddReqImpactType(a.GetItem(cImpactType)->GetAsInteger()));
}

template <typename T> void writeCommon(TAttributeList &a, const T &R)
{
    a.GetItem(cIDX)->SetAsInteger(R.GetOID());
    a.GetItem(cOwner)->SetAsInteger(OwnerOIDOrNone(R));
    a.GetItem(cID)->SetAsString(R.GetUserIDEx());
    a.GetItem(cName)->SetAsString(R.GetText());
    a.GetItem(cComment)->SetAsString(R.GetComment());
    a.GetItem(cUniqueID)->SetAsString(R.GetUniqueID());
    a.GetItem(cQuestionType)->SetAsInteger(int(R.GetQuestionType()));
    a.GetItem(cMinValue)->SetAsFloat(R.GetMinValue());
    a.GetItem(cMaxValue)->SetAsFloat(R.GetMaxValue());
    a.GetItem(cAcceptanceValueMin)->SetAsFloat(R.GetAcceptanceValueMin());
    a.GetItem(cAcceptanceValueMax)->SetAsFloat(R.GetAcceptanceValueMax());
    a.GetItem(cAcceptanceOutside)->SetAsBoolean(R.GetAcceptanceOutside());
    a.GetItem(cCheckpoints)->SetAsString(R.GetCheckpoints());
    a.GetItem(cRejectionCheckPoints)->SetAsInteger(R.GetRejectionCheckPoints());
    a.GetItem(cCheckpointsAsAcceptance)->SetAsBoolean(R.GetCheckpointsAsAcceptance());
    a.GetItem(cRejectionPoint)->SetAsInteger(R.GetRejectionPoint());
    a.GetItem(cRejectionType)->SetAsInteger(int(R.GetRejectionType()));
    a.GetItem(cImpactType)->SetAsInteger(int(R.GetImpactType()));
}

enum RiscPointColumn { rIDX, rOwnerIDX, rID, rName, rUniqueID, rMax1, rResult1 = rMax1 + 5 };

} // namespace

// ---- TAdditionalRequirementProxy ----------------------------------------------------------------------

void TAdditionalRequirementProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetObjectClass(&TAdditionalRequirement::StaticClassInfo());
    SetListClass(&TAdditionalRequirementList::StaticClassInfo());
    SetOwnerClass(&TBasisSet::StaticClassInfo());
    SetTableName(QStringLiteral("AddReq"));
    TAttributeList &a = Attributes();
    declareCommon(a, "SetID", "idxSetID");
    a.AddAttribute(QStringLiteral("Decimals"), F::ftInteger);
    a.AddAttribute(QStringLiteral("EnableSampleTaking"), F::ftBoolean);
    a.AddAttribute(QStringLiteral("AutoFillOut"), F::ftBoolean);
    a.AddAttribute(QStringLiteral("DefaultValue"), F::ftFloat);
    SetIndexName(QStringLiteral("idxSetID"));
}

void TAdditionalRequirementProxy::GetValues(TCustomPersistent *Obj)
{
    auto *q = dynamic_cast<TAdditionalRequirement *>(Obj);
    if (!q)
        return;
    const TAttributeList &a = Attributes();
    GuardedMapperCall(*this, "Error writing ", [&] {
        SetOID(q, a.GetItem(cIDX)->GetValue());
        GetOwner(q, a.GetItem(cOwner)->GetAsInteger());
        readCommon(a, *q);
        q->SetDecimalsChecked(a.GetItem(qDecimals)->GetAsInteger());
        q->SetEnableSampleTaking(a.GetItem(qEnableSampleTaking)->GetAsBoolean());
        q->SetAutoFillOut(a.GetItem(qAutoFillOut)->GetAsBoolean());
        q->SetDefaultValue(a.GetItem(qDefaultValue)->GetAsFloat());
    });
}

void TAdditionalRequirementProxy::SetValues(TCustomPersistent *Obj)
{
    auto *q = dynamic_cast<TAdditionalRequirement *>(Obj);
    if (!q)
        return;
    TAttributeList &a = Attributes();
    GuardedMapperCall(*this, "Error reading ", [&] {
        writeCommon(a, *q);
        a.GetItem(qDecimals)->SetAsInteger(q->GetDecimals());
        a.GetItem(qEnableSampleTaking)->SetAsBoolean(q->GetEnableSampleTaking());
        a.GetItem(qAutoFillOut)->SetAsBoolean(q->GetAutoFillOut());
        a.GetItem(qDefaultValue)->SetAsFloat(q->GetDefaultValue());
    });
}

// ---- TAdditionalRequirementInspectionProxy ------------------------------------------------------------

void TAdditionalRequirementInspectionProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetObjectClass(&TAdditionalRequirementInspection::StaticClassInfo());
    SetListClass(&TAdditionalRequirementInspectionList::StaticClassInfo());
    SetOwnerClass(&TSampleLevel::StaticClassInfo());
    SetTableName(QStringLiteral("AddReqInsp"));
    TAttributeList &a = Attributes();
    declareCommon(a, "OwnerIDX", "idxOwnerIDX");
    a.AddAttribute(QStringLiteral("ResultValue"), F::ftFloat);
    a.AddAttribute(QStringLiteral("ResultStatus"), F::ftInteger);
    a.AddAttribute(QStringLiteral("SampleLotNo"), F::ftString, 15);
    a.AddAttribute(QStringLiteral("Decimals"), F::ftInteger);
    SetIndexName(QStringLiteral("idxOwnerIDX"));
}

void TAdditionalRequirementInspectionProxy::GetValues(TCustomPersistent *Obj)
{
    auto *r = dynamic_cast<TAdditionalRequirementInspection *>(Obj);
    if (!r)
        return;
    const TAttributeList &a = Attributes();
    GuardedMapperCall(*this, "Error writing ", [&] {
        SetOID(r, a.GetItem(cIDX)->GetValue());
        GetOwner(r, a.GetItem(cOwner)->GetAsInteger());
        readCommon(a, *r);
        r->SetResultValue(a.GetItem(aResultValue)->GetAsFloat());
        r->SetResultStatus(TAddReqResultStatus(a.GetItem(aResultStatus)->GetAsInteger()));
        r->SetSampleLotNo(a.GetItem(aSampleLotNo)->GetAsString());
        r->SetDecimalsChecked(a.GetItem(aDecimals)->GetAsInteger());
    });
}

void TAdditionalRequirementInspectionProxy::SetValues(TCustomPersistent *Obj)
{
    auto *r = dynamic_cast<TAdditionalRequirementInspection *>(Obj);
    if (!r)
        return;
    TAttributeList &a = Attributes();
    GuardedMapperCall(*this, "Error reading ", [&] {
        writeCommon(a, *r);
        a.GetItem(aResultValue)->SetAsFloat(r->GetResultValue());
        a.GetItem(aResultStatus)->SetAsInteger(int(r->GetResultStatus()));
        a.GetItem(aSampleLotNo)->SetAsString(r->GetSampleLotNo());
        a.GetItem(aDecimals)->SetAsInteger(r->GetDecimals());
    });
}

// ---- TInspectedNIRRiscPointProxy ----------------------------------------------------------------------

void TInspectedNIRRiscPointProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetObjectClass(&TInspectedNIRRiscPoint::StaticClassInfo());
    SetListClass(&TInspectedNIRRiscPointList::StaticClassInfo());
    SetOwnerClass(&TSampleLevel::StaticClassInfo());
    SetTableName(QStringLiteral("SampleLevelInspNIR"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    a.AddAttribute(QStringLiteral("OwnerIDX"), F::ftInteger, 0, false, false, true);
    a.AddAttribute(QStringLiteral("ID"), F::ftString, 12, false, true);
    a.AddAttribute(QStringLiteral("Name"), F::ftString, 50, false, true);
    a.AddAttribute(QStringLiteral("UniqueID"), F::ftString, 20);
    for (const char *kind : {"Max", "Result"})
        for (int n = 1; n <= TNIRHygieneProfile::ImpurityCount; ++n)
            a.AddAttribute(QStringLiteral("Impurity%1%2").arg(n).arg(QLatin1String(kind)), F::ftSmallint);
    TIndexItem *byOwner = a.IndexList().Add();
    byOwner->Name = QStringLiteral("idxOwnerIDX");
    byOwner->Attributes().Add(a.GetItem(rOwnerIDX));
    SetIndexName(byOwner->Name);
}

void TInspectedNIRRiscPointProxy::GetValues(TCustomPersistent *Obj)
{
    auto *p = dynamic_cast<TInspectedNIRRiscPoint *>(Obj);
    if (!p)
        return;
    const TAttributeList &a = Attributes();
    GuardedMapperCall(*this, "Error writing ", [&] {
        SetOID(p, a.GetItem(rIDX)->GetValue());
        GetOwner(p, a.GetItem(rOwnerIDX)->GetAsInteger());
        p->SetUserIDEx(a.GetItem(rID)->GetAsString());
        p->SetTextEx(a.GetItem(rName)->GetAsString());
        p->SetUniqueID(a.GetItem(rUniqueID)->GetAsString());
        for (int n = 1; n <= TNIRHygieneProfile::ImpurityCount; ++n) {
            p->SetImpurityMaxChecked(n, a.GetItem(rMax1 + n - 1)->GetAsInteger());
            p->SetImpurityResultChecked(n, a.GetItem(rResult1 + n - 1)->GetAsInteger());
        }
    });
}

void TInspectedNIRRiscPointProxy::SetValues(TCustomPersistent *Obj)
{
    auto *p = dynamic_cast<TInspectedNIRRiscPoint *>(Obj);
    if (!p)
        return;
    TAttributeList &a = Attributes();
    GuardedMapperCall(*this, "Error reading ", [&] {
        a.GetItem(rIDX)->SetAsInteger(p->GetOID());
        a.GetItem(rOwnerIDX)->SetAsInteger(OwnerOIDOrNone(*p));
        a.GetItem(rID)->SetAsString(p->GetUserIDEx());
        a.GetItem(rName)->SetAsString(p->GetText());
        a.GetItem(rUniqueID)->SetAsString(p->GetUniqueID());
        for (int n = 1; n <= TNIRHygieneProfile::ImpurityCount; ++n) {
            a.GetItem(rMax1 + n - 1)->SetAsInteger(p->ImpurityMax(n));
            a.GetItem(rResult1 + n - 1)->SetAsInteger(p->ImpurityResult(n));
        }
    });
}

} // namespace kv
