/*
 * Describes three tables whose rows belong to an owner: additional requirements under a basis set,
 * and requirement answers and inspected points under a sample level. SetProperties ties a mapper
 * to its classes, table, leading columns and owner index, while the shared base moves the row key
 * and owner key between row and object. The two sides meet in the column positions: the row key
 * stands at 0 and the owner key at 1, and loading and storing count on that.
 */
#include "persistence/mappers/AddReqProxy.h"

#include "domain/quality/AdditionalRequirements.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/SampleLevels.h"
#include "domain/timestandards/BasisSet.h"
#include "persistence/mappers/MapperHelpers.h"

namespace kv {

KV_IMPLEMENT_CLASS(TOwnedRowProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TAdditionalRequirementProxy, TOwnedRowProxy, nullptr)
KV_IMPLEMENT_CLASS(TAdditionalRequirementInspectionProxy, TOwnedRowProxy, nullptr)
KV_IMPLEMENT_CLASS(TInspectedNIRRiscPointProxy, TOwnedRowProxy, nullptr)

namespace {

using F = TFieldType;

// The leading columns both requirement tables share: key, owner and identity. The key and the
// owner key are moved by the hooks, every other column by the property of its name.
enum CommonColumn { cIDX, cOwner };

// Adds the columns in the order of CommonColumn, so that cOwner finds the owner column once the
// second one is in. The two tables differ in that column's name, SetID or OwnerIDX, and in the
// name of the index over it.
void declareCommon(TAttributeList &a, const char *OwnerColumn, const char *IndexName)
{
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    a.AddAttribute(QLatin1String(OwnerColumn), F::ftInteger, 0, false, false, true);
    a.AddAttribute(QStringLiteral("ID"), F::ftString, 12, false, true);
    // The requirement declares its name, comment, unique ID and settings.
    TIndexItem *byOwner = a.IndexList().Add();
    byOwner->Name = QLatin1String(IndexName);
    byOwner->Attributes().Add(a.GetItem(cOwner));
}

} // namespace

// ---- TOwnedRowProxy ---------------------------------------------------------------------------------

void TOwnedRowProxy::GetValues(TCustomPersistent *Obj) { LoadOwnedRow(*this, Obj, cOwner); }
// cOwner tells the helper where the owner key goes; a derived table with its owner column
// elsewhere would get the key written into the wrong one.
void TOwnedRowProxy::SetValues(TCustomPersistent *Obj) { StoreOwnedRow(*this, Obj, cOwner); }

// ---- TAdditionalRequirementProxy ----------------------------------------------------------------------

void TAdditionalRequirementProxy::SetProperties()
{
    TOwnedRowProxy::SetProperties();
    SetObjectClass(&TAdditionalRequirement::StaticClassInfo());
    SetListClass(&TAdditionalRequirementList::StaticClassInfo());
    SetOwnerClass(&TBasisSet::StaticClassInfo());
    SetTableName(QStringLiteral("AddReq"));
    TAttributeList &a = Attributes();
    declareCommon(a, "SetID", "idxSetID");
    // Has to repeat the name given to declareCommon, where the index itself is made.
    SetIndexName(QStringLiteral("idxSetID"));
}

// ---- TAdditionalRequirementInspectionProxy ------------------------------------------------------------

void TAdditionalRequirementInspectionProxy::SetProperties()
{
    TOwnedRowProxy::SetProperties();
    SetObjectClass(&TAdditionalRequirementInspection::StaticClassInfo());
    SetListClass(&TAdditionalRequirementInspectionList::StaticClassInfo());
    SetOwnerClass(&TSampleLevel::StaticClassInfo());
    SetTableName(QStringLiteral("AddReqInsp"));
    TAttributeList &a = Attributes();
    declareCommon(a, "OwnerIDX", "idxOwnerIDX");
    SetIndexName(QStringLiteral("idxOwnerIDX"));
}

// ---- TInspectedNIRRiscPointProxy ----------------------------------------------------------------------

void TInspectedNIRRiscPointProxy::SetProperties()
{
    TOwnedRowProxy::SetProperties();
    SetObjectClass(&TInspectedNIRRiscPoint::StaticClassInfo());
    SetListClass(&TInspectedNIRRiscPointList::StaticClassInfo());
    SetOwnerClass(&TSampleLevel::StaticClassInfo());
    SetTableName(QStringLiteral("SampleLevelInspNIR"));
    TAttributeList &a = Attributes();
    // Same three leading columns in the same order as in declareCommon, so that cOwner fits here
    // too.
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    a.AddAttribute(QStringLiteral("OwnerIDX"), F::ftInteger, 0, false, false, true);
    a.AddAttribute(QStringLiteral("ID"), F::ftString, 12, false, true);
    // The point declares its name, unique ID, maxima and results.
    TIndexItem *byOwner = a.IndexList().Add();
    byOwner->Name = QStringLiteral("idxOwnerIDX");
    byOwner->Attributes().Add(a.GetItem(cOwner));
    SetIndexName(byOwner->Name);
}

} // namespace kv
