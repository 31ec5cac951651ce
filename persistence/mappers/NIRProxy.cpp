#include "persistence/mappers/NIRProxy.h"

#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/timestandards/BasisSet.h"
#include "persistence/mappers/MapperHelpers.h"

namespace kv {

KV_IMPLEMENT_CLASS(TClassAndTableSetProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TNIRImputityProxy, TClassAndTableSetProxy, nullptr)
KV_IMPLEMENT_CLASS(TNIRRiscPointProxy, TClassAndTableSetProxy, nullptr)
KV_IMPLEMENT_CLASS(TNIRHygieneProfileProxy, TClassAndTableSetProxy, nullptr)
KV_IMPLEMENT_CLASS(TNIRProfileRelProxy, TClassAndTableSetProxy, nullptr)
KV_IMPLEMENT_CLASS(TBM_NIRImputityProxy, TNIRImputityProxy, nullptr)
KV_IMPLEMENT_CLASS(TQC_NIRImputityProxy, TNIRImputityProxy, nullptr)
KV_IMPLEMENT_CLASS(TBM_NIRRiscPointProxy, TNIRRiscPointProxy, nullptr)
KV_IMPLEMENT_CLASS(TQC_NIRRiscPointProxy, TNIRRiscPointProxy, nullptr)
KV_IMPLEMENT_CLASS(TBM_NIRHygieneProfileProxy, TNIRHygieneProfileProxy, nullptr)
KV_IMPLEMENT_CLASS(TQC_NIRHygieneProfileProxy, TNIRHygieneProfileProxy, nullptr)
KV_IMPLEMENT_CLASS(TBM_NIRProfileRelProxy, TNIRProfileRelProxy, nullptr)
KV_IMPLEMENT_CLASS(TQC_NIRProfileRelProxy, TNIRProfileRelProxy, nullptr)

namespace {

using F = TFieldType;

// Classes, owner class, options and table of one twin.
void twin(TProxyObject &M, const TClassInfo &Object, const TClassInfo &List, const TClassInfo *Owner, bool AllAttributes,
          const char *Table)
{
    M.SetObjectClass(&Object);
    M.SetListClass(&List);
    if (Owner)
        M.SetOwnerClass(Owner);
    if (AllAttributes)
        M.IncludeOption(TProxyOption::poAllAttribute);
    M.SetTableName(QLatin1String(Table));
}

// The key columns of the catalogue tables: key, user ID; the name after them is declared by the
// classes' properties (KV_QUALITY_STORED_IDENTITY).
void declareIdentity(TAttributeList &a)
{
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    a.AddAttribute(QStringLiteral("ID"), F::ftString, 12, false, true);
}

// The owner column "SetID" with the indexes on it and on it with the user ID; the first is the
// mapper's.
void declareSetID(TProxyObject &M, TAttributeList &a, int IDColumn)
{
    const int setID = a.AddAttribute(QStringLiteral("SetID"), F::ftInteger, 0, false, false, true);
    TIndexItem *bySet = a.IndexList().Add();
    bySet->Name = QStringLiteral("idxSetID");
    bySet->Attributes().Add(a.GetItem(setID));
    TIndexItem *bySetAndID = a.IndexList().Add();
    bySetAndID->Name = QStringLiteral("idxSetIDID");
    bySetAndID->Attributes().Add(a.GetItem(setID));
    bySetAndID->Attributes().Add(a.GetItem(IDColumn));
    M.SetIndexName(bySet->Name);
}

// The columns the hooks move, at their places among the declared ones (the name at 2, then the
// impurity's short name and comment, the risk point's and the profile's comment); the others move
// by the property of their name.
enum IdentityColumn { iID = 1 };
enum ImpurityColumn { mSetID = 5 };
enum RiscPointColumn { pSetID = 4 };
enum ProfileColumn { hImpurity1 = 4, hSetID = hImpurity1 + TNIRHygieneProfile::ImpurityCount };
enum RelationColumn { lOwnerIDX = 1, lUserID };

} // namespace

void TBM_NIRImputityProxy::SetClassAndTable()
{
    twin(*this, TNIRImpurity::StaticClassInfo(), TNIRImpurityList::StaticClassInfo(), &TBasisSet::StaticClassInfo(),
         false, "NIRImpurity");
}
void TQC_NIRImputityProxy::SetClassAndTable()
{
    twin(*this, TQC_NIRImpurity::StaticClassInfo(), TQC_NIRImpurityList::StaticClassInfo(),
         &TInspection::StaticClassInfo(), true, "QCNIRImpurity");
}
void TBM_NIRRiscPointProxy::SetClassAndTable()
{
    twin(*this, TNIRRiscPoint::StaticClassInfo(), TNIRRiscPointList::StaticClassInfo(), &TBasisSet::StaticClassInfo(),
         false, "NIRRiscPoint");
}
void TQC_NIRRiscPointProxy::SetClassAndTable()
{
    twin(*this, TQC_NIRRiscPoint::StaticClassInfo(), TQC_NIRRiscPointList::StaticClassInfo(),
         &TInspection::StaticClassInfo(), true, "QCNIRRiscPoint");
}
void TBM_NIRHygieneProfileProxy::SetClassAndTable()
{
    twin(*this, TNIRHygieneProfile::StaticClassInfo(), TNIRHygieneProfileList::StaticClassInfo(),
         &TBasisSet::StaticClassInfo(), false, "NIRHygieneProfile");
}
void TQC_NIRHygieneProfileProxy::SetClassAndTable()
{
    twin(*this, TQC_NIRHygieneProfile::StaticClassInfo(), TQC_NIRHygieneProfileList::StaticClassInfo(),
         &TInspection::StaticClassInfo(), true, "QCNIRHygieneProfile");
}
void TBM_NIRProfileRelProxy::SetClassAndTable()
{
    twin(*this, TNIRProfileRel::StaticClassInfo(), TNIRProfileRelList::StaticClassInfo(), nullptr, true,
         "NIRProfileRel");
}
void TQC_NIRProfileRelProxy::SetClassAndTable()
{
    twin(*this, TQC_NIRProfileRel::StaticClassInfo(), TQC_NIRProfileRelList::StaticClassInfo(),
         &TQC_NIRHygieneProfile::StaticClassInfo(), true, "QCNIRProfileRel");
}

// ---- impurities ---------------------------------------------------------------------------------------

void TNIRImputityProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetClassAndTable();
    TAttributeList &a = Attributes();
    declareIdentity(a);
    // The impurity declares its short name and comment.
    declareSetID(*this, a, iID);
}

void TNIRImputityProxy::GetValues(TCustomPersistent *Obj) { LoadOwnedRow(*this, Obj, mSetID); }

void TNIRImputityProxy::SetValues(TCustomPersistent *Obj) { StoreOwnedRow(*this, Obj, mSetID); }

// ---- risk points --------------------------------------------------------------------------------------

void TNIRRiscPointProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetClassAndTable();
    TAttributeList &a = Attributes();
    declareIdentity(a);
    // The risk point declares its comment.
    declareSetID(*this, a, iID);
}

void TNIRRiscPointProxy::GetValues(TCustomPersistent *Obj) { LoadOwnedRow(*this, Obj, pSetID); }

void TNIRRiscPointProxy::SetValues(TCustomPersistent *Obj) { StoreOwnedRow(*this, Obj, pSetID); }

// ---- hygiene profiles ---------------------------------------------------------------------------------

void TNIRHygieneProfileProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetClassAndTable();
    TAttributeList &a = Attributes();
    declareIdentity(a);
    // The profile declares its comment. The impurities are stored by user ID and load as
    // placeholders: moved by the hooks, not as references.
    for (int n = 1; n <= TNIRHygieneProfile::ImpurityCount; ++n)
        a.GetItem(a.AddAttribute(QStringLiteral("Impurity%1").arg(n), F::ftString, 12))->SetPropertyName(QString());
    declareSetID(*this, a, iID);
}

void TNIRHygieneProfileProxy::GetValues(TCustomPersistent *Obj)
{
    LoadOwnedRow(*this, Obj, hSetID);
    auto *h = dynamic_cast<TNIRHygieneProfile *>(Obj);
    if (!h)
        return;
    const TAttributeList &a = Attributes();
    GuardedMapperCall(*this, "Error writing ", [&] {
        // An empty column leaves the impurity as it was.
        for (int n = 1; n <= TNIRHygieneProfile::ImpurityCount; ++n)
            if (const QString id = a.GetItem(hImpurity1 + n - 1)->GetAsString(); !id.isEmpty())
                h->LoadImpurityID(n, id);
    });
}

void TNIRHygieneProfileProxy::SetValues(TCustomPersistent *Obj)
{
    StoreOwnedRow(*this, Obj, hSetID);
    auto *h = dynamic_cast<TNIRHygieneProfile *>(Obj);
    if (!h)
        return;
    TAttributeList &a = Attributes();
    GuardedMapperCall(*this, "Error reading ", [&] {
        for (int n = 1; n <= TNIRHygieneProfile::ImpurityCount; ++n)
            a.GetItem(hImpurity1 + n - 1)->SetAsString(h->ImpurityID(n));
    });
}

// ---- profile relations --------------------------------------------------------------------------------

void TNIRProfileRelProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetClassAndTable();
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    a.AddAttribute(QStringLiteral("OwnerIDX"), F::ftInteger, 0, false, false, true);
    a.AddAttribute(QStringLiteral("UserID"), F::ftString, 12, false, true);
    // The relation declares its maxima after these.
    TIndexItem *byOwner = a.IndexList().Add();
    byOwner->Name = QStringLiteral("idxOwnerIDXUserID");
    byOwner->Attributes().Add(a.GetItem(lOwnerIDX));
    byOwner->Attributes().Add(a.GetItem(lUserID));
    SetIndexName(byOwner->Name);
}

void TNIRProfileRelProxy::GetValues(TCustomPersistent *Obj)
{
    auto *r = dynamic_cast<TNIRProfileRel *>(Obj);
    if (!r)
        return;
    LoadOwnKey(*this, *r);
    GuardedMapperCall(*this, "Error writing ", [&] {
        if (const QString id = Attributes().GetItem(lUserID)->GetAsString(); !id.isEmpty()) {
            r->SetUserIDEx(id);
            r->LoadRiscPointID(id);
        }
    });
    TProxyObject::GetValues(Obj); // the maxima
}

void TNIRProfileRelProxy::SetValues(TCustomPersistent *Obj)
{
    auto *r = dynamic_cast<TNIRProfileRel *>(Obj);
    if (!r)
        return;
    TProxyObject::SetValues(Obj);
    StoreOwnKey(*this, Obj);
    StoreOwnerKey(*this, *r, lOwnerIDX);
    // The point may have been looked up by its user ID and not read yet: its stored user ID is
    // asked for (which reads it), else the row would lose the link.
    GuardedMapperCall(*this, "Error reading ", [&] {
        const TBaseObject *point = r->RiscPointRef();
        Attributes().GetItem(lUserID)->SetAsString(point && !point->GetEmptyInstance() ? point->GetUserID() : QString());
    });
}

} // namespace kv
