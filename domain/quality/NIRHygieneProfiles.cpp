/*
 * Keeps NIR hygiene profiles, their relations to risk points with a maximum per impurity, and the
 * inspected risk points that set results against such maxima. Impurities and risk points can be
 * held as placeholders that know only a UserID; a getter swaps them for real objects, in the class
 * that suits a basis set or an inspection. The table loaders fill a profile first and then its
 * relations, taking the risk points from the list of the profile list's owner. Impurity numbers
 * start at 1; setters ignore a number out of range, and getters answer it with null, an empty text
 * or 0.
 */
#include "domain/quality/NIRHygieneProfiles.h"

#include "domain/core/PDInterface.h"
#include "domain/core/Proxies.h"
#include "domain/core/TreeModifyers.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/quality/AdditionalRequirements.h"
#include "domain/timestandards/BasisSet.h"
#include "platform/typinfo/FieldType.h"

namespace kv {

// Published() takes accessors without an index, so the macro pastes the number into the names: 2
// gives GetImpurity2 and SetImpurity2.
#define KV_NIR_PROFILE_IMPURITY(N)                                                                 \
    kv::Published("Impurity" #N, &TNIRHygieneProfile::GetImpurity##N, &TNIRHygieneProfile::SetImpurity##N)
KV_IMPLEMENT_CLASS(TNIRHygieneProfile, TGridObject, KV_FACTORY(TNIRHygieneProfile),
                   KV_QUALITY_STORED_IDENTITY(TNIRHygieneProfile, 2),
                   kv::Published("Comment", &TNIRHygieneProfile::GetComment, &TNIRHygieneProfile::SetComment)
                       .StoredIn(TFieldType::ftMemo, 120)
                       .ColumnAt(3),
                   KV_NIR_PROFILE_IMPURITY(1), KV_NIR_PROFILE_IMPURITY(2), KV_NIR_PROFILE_IMPURITY(3),
                   KV_NIR_PROFILE_IMPURITY(4), KV_NIR_PROFILE_IMPURITY(5),
                   kv::PublishedReadOnly("RiscPointList", &TNIRHygieneProfile::GetRiscPointList))
#undef KV_NIR_PROFILE_IMPURITY
KV_IMPLEMENT_CLASS(TQC_NIRHygieneProfile, TNIRHygieneProfile, KV_FACTORY(TQC_NIRHygieneProfile))
// The maxima follow the key, owner and risk-point columns in this order.
#define KV_NIR_REL_MAX(N)                                                                          \
    kv::Published("Impurity" #N "Max", &TNIRProfileRel::GetImpurity##N##Max, &TNIRProfileRel::SetImpurity##N##Max) \
        .StoredIn(TFieldType::ftSmallint)
KV_IMPLEMENT_CLASS(TNIRProfileRel, TBaseObject, KV_FACTORY(TNIRProfileRel),
                   kv::Published("NIRRiscPoint", &TNIRProfileRel::GetNIRRiscPoint, &TNIRProfileRel::SetNIRRiscPoint),
                   KV_NIR_REL_MAX(1), KV_NIR_REL_MAX(2), KV_NIR_REL_MAX(3), KV_NIR_REL_MAX(4), KV_NIR_REL_MAX(5))
#undef KV_NIR_REL_MAX
KV_IMPLEMENT_CLASS(TQC_NIRProfileRel, TNIRProfileRel, KV_FACTORY(TQC_NIRProfileRel))
KV_IMPLEMENT_CLASS(TNIRProfileRelList, TBaseList, KV_FACTORY(TNIRProfileRelList))
KV_IMPLEMENT_CLASS(TQC_NIRProfileRelList, TNIRProfileRelList, KV_FACTORY(TQC_NIRProfileRelList))
KV_IMPLEMENT_CLASS(TNIRHygieneProfileList, TBaseList, KV_FACTORY(TNIRHygieneProfileList))
KV_IMPLEMENT_CLASS(TQC_NIRHygieneProfileList, TNIRHygieneProfileList, KV_FACTORY(TQC_NIRHygieneProfileList))
using TINR = TInspectedNIRRiscPoint;
// The table keeps the five maxima, then the five results.
#define KV_NIR_SCORE(N)                                                                            \
    kv::Published("Impurity" #N "Max", &TINR::GetImpurity##N##Max, &TINR::SetImpurity##N##Max)     \
        .StoredIn(TFieldType::ftSmallint)                                                          \
        .ColumnAt(4 + N),                                                                          \
        kv::Published("Impurity" #N "Result", &TINR::GetImpurity##N##Result, &TINR::SetImpurity##N##Result) \
            .StoredIn(TFieldType::ftSmallint)                                                      \
            .ColumnAt(9 + N)
// These values are derived from a maximum and a result, so they are read-only and name no column.
#define KV_NIR_JUDGED(N)                                                                           \
    kv::PublishedReadOnly("Impurity" #N "ExceedingErrors", &TINR::GetImpurity##N##ExceedingErrors),  \
        kv::PublishedReadOnly("Impurity" #N "Accepted", &TINR::GetImpurity##N##Accepted),          \
        kv::PublishedReadOnly("Impurity" #N "Rejected", &TINR::GetImpurity##N##Rejected),          \
        kv::PublishedReadOnly("Impurity" #N "Active", &TINR::GetImpurity##N##Active)
// UniqueID takes column 4, the maxima 4 + N and the results 9 + N: for impurity 3 that is column 7
// for the maximum and 12 for the result. A further impurity would make the two ranges overlap,
// since the maxima end at 9 and the results begin at 10.
KV_IMPLEMENT_CLASS(TInspectedNIRRiscPoint, TBaseObject, KV_FACTORY(TInspectedNIRRiscPoint), KV_QUALITY_STORED_IDENTITY(TINR, 3).LoadedDirectly(),
                   kv::Published("UniqueID", &TINR::GetUniqueID, &TINR::SetUniqueID).StoredIn(TFieldType::ftString, 20).ColumnAt(4),
                   KV_NIR_SCORE(1), KV_NIR_SCORE(2), KV_NIR_SCORE(3), KV_NIR_SCORE(4), KV_NIR_SCORE(5),
                   KV_NIR_JUDGED(1), KV_NIR_JUDGED(2), KV_NIR_JUDGED(3), KV_NIR_JUDGED(4), KV_NIR_JUDGED(5),
                   kv::PublishedReadOnly("Accepted", &TINR::GetAccepted),
                   kv::PublishedReadOnly("Rejected", &TINR::GetRejected))
#undef KV_NIR_JUDGED
#undef KV_NIR_SCORE
KV_IMPLEMENT_CLASS(TInspectedNIRRiscPointList, TBaseList, KV_FACTORY(TInspectedNIRRiscPointList))

namespace {

// Must be asked before an array is indexed: the accessors use size_t(N - 1), and N = 0 would wrap
// to a huge index.
bool validImpurity(int N) { return N >= 1 && N <= TNIRHygieneProfile::ImpurityCount; }

// False also when the process has no mapper list at all; references then remain as they are.
bool hasMapperOf(const TClassInfo &Class)
{
    TProxyListBase *mappers = ProcessProxyList();
    return mappers && mappers->GetProxy(&Class);
}

// A placeholder that still waits for its resolution by UserID (not the shared empty one).
bool unresolved(const TBaseObject *Ref) { return Ref && !Ref->GetEmptyInstance() && Ref->GetOID() < 0; }

// Ref resolved as AClass for AOwner where that class has a mapper: a placeholder by its UserID,
// an object of another class or owner by the same; unset becomes the class's empty placeholder.
void resolve(TBaseObject &Holder, TRef &Ref, const TClassInfo &AClass, TBaseObject *AOwner)
{
    // Without a mapper nothing changes, not even an unset reference, so callers must expect null
    // or a placeholder afterwards.
    if (!hasMapperOf(AClass))
        return;
    // True for instance for a TNIRImpurity placeholder, as LoadImpurityID makes it, where
    // TQC_NIRImpurity is wanted. The shared empty object is left out, since it stands for "nothing
    // set".
    const bool other = Ref && !Ref->GetEmptyInstance() && !Ref->InheritsFrom(AClass);
    if (!Ref || unresolved(Ref) || other) {
        if (other) {
            // The order matters: the UserID is read from the old object before FreeObject lets go
            // of it, and only then does the new placeholder take its place.
            TRefValue placeholder = Holder.CreateEmptyObject(&AClass, Ref->GetUserID());
            Holder.FreeObject(Ref);
            Ref = std::move(placeholder);
        }
        Holder.CreateAssociation(AClass, Ref, AOwner);
    }
}

} // namespace

// --- TNIRHygieneProfile --------------------------------------------------------------------------

TNIRHygieneProfile::TNIRHygieneProfile(TBaseObject *AOwner, std::int32_t AOID)
    : TNIRHygieneProfile(AOwner, AOID, MakeOwned<TNIRProfileRelList>(nullptr))
{
}

// The relation list is handed in because a base constructor cannot reach a derived class's choice:
// the TQC_ profile passes its own list class this way. The list is made without an owner, as the
// profile does not exist yet at that point, and gets it in the body.
TNIRHygieneProfile::TNIRHygieneProfile(TBaseObject *AOwner, std::int32_t AOID, TOwned<TNIRProfileRelList> Relations)
    : TGridObject(AOwner, AOID), m_relations(std::move(Relations))
{
    m_relations->SetOwner(this);
}

TNIRHygieneProfile::~TNIRHygieneProfile()
{
    for (TRef &ref : m_impurities)
        FreeObject(ref);
}

// Although const, this replaces the stored reference once it is resolved, so the next call finds
// the real object at once. The class asked for decides which kind of impurity is looked up, and
// the profile's owner is the owner it is looked up for.
TBaseObject *TNIRHygieneProfile::resolvedImpurity(int N, const TClassInfo &AClass) const
{
    if (!validImpurity(N))
        return nullptr;
    EnsureInit();
    TRef &ref = m_impurities[std::size_t(N - 1)];
    // The shared empty profile stays as it is: it belongs to no basis set.
    if (!GetEmptyInstance())
        resolve(*const_cast<TNIRHygieneProfile *>(this), ref, AClass, OwnerRef());
    return ref;
}

TBaseObject *TNIRHygieneProfile::GetImpurity(int N) const
{
    return resolvedImpurity(N, TNIRImpurity::StaticClassInfo());
}

void TNIRHygieneProfile::SetImpurity(int N, TBaseObject *Value)
{
    if (!validImpurity(N))
        return;
    Init();
    if (SetAssociation(m_impurities[std::size_t(N - 1)], Value))
        Update();
}

// Calls neither Init nor Update: the table loader runs it inside an init bracket, and the
// assigning methods call Update once after all slots. An empty UserID leaves the slot unset, so
// reading a row again also drops an impurity that is no longer named there.
void TNIRHygieneProfile::LoadImpurityID(int N, const QString &UserID)
{
    if (!validImpurity(N))
        return;
    TRef &ref = m_impurities[std::size_t(N - 1)];
    FreeObject(ref);
    if (!UserID.isEmpty())
        ref = CreateEmptyObject(&TNIRImpurity::StaticClassInfo(), UserID);
}

// Looks at the slot itself and not through GetImpurity, so a placeholder answers with its UserID
// and stays unresolved. That lets the assigning methods compare two profiles without resolving
// anything.
QString TNIRHygieneProfile::ImpurityID(int N) const
{
    if (!validImpurity(N))
        return {};
    EnsureInit();
    const TRef &ref = m_impurities[std::size_t(N - 1)];
    // A stored impurity may not be read yet: its user ID is asked for, which reads it.
    return ref && !ref->GetEmptyInstance() ? ref->GetUserID() : QString();
}

// Needs the short name and therefore resolves the impurity. An impurity that is set but has no
// short name counts as inactive.
bool TNIRHygieneProfile::ImpurityActive(int N) const { return !ImpurityShortName(N).isEmpty(); }

QString TNIRHygieneProfile::ImpurityName(int N) const
{
    TBaseObject *impurity = GetImpurity(N);
    return impurity && !impurity->GetEmptyInstance() ? impurity->GetText() : QString();
}

QString TNIRHygieneProfile::ImpurityShortName(int N) const
{
    auto *impurity = dynamic_cast<TNIRImpurity *>(GetImpurity(N));
    return impurity && !impurity->GetEmptyInstance() ? impurity->GetShortName() : QString();
}

void TNIRHygieneProfile::AssignToRiscPointList(TNIRHygieneProfile *Profile)
{
    if (Profile)
        GetRiscPointList()->Assign(Profile->GetRiscPointList());
}

void TNIRHygieneProfile::ModifyChildren(TCustomModifyer &Modifyer)
{
    TGridObject::ModifyChildren(Modifyer);
    // The relations follow a modification only when details are asked for.
    if (Modifyer.GetWithDetails())
        m_relations->Modify(Modifyer);
}

void TNIRHygieneProfile::assignImpurities(TNIRHygieneProfile &Source)
{
    // A stored impurity is taken as it is; an unresolved one as a placeholder of its own, since
    // the source's placeholder goes with the source.
    bool changed = false;
    for (int n = 1; n <= ImpurityCount; ++n) {
        TRef &mine = m_impurities[std::size_t(n - 1)];
        const TRef &theirs = Source.m_impurities[std::size_t(n - 1)];
        // This branch also takes the shared empty object. A null slot in the source goes to the
        // other branch, where its empty ID clears a slot that is set here.
        if (theirs && !unresolved(theirs)) {
            changed |= SetAssociation(mine, theirs.get());
        } else if (Source.ImpurityID(n) != ImpurityID(n) || unresolved(mine) != unresolved(theirs)) {
            LoadImpurityID(n, Source.ImpurityID(n));
            changed = true;
        }
    }
    if (changed)
        Update();
}

void TNIRHygieneProfile::AssignTo(TBaseObject *Source)
{
    if (auto *source = dynamic_cast<TNIRHygieneProfile *>(Source)) {
        Init();
        assignImpurities(*source);
        AssignToRiscPointList(source);
    }
    TGridObject::AssignTo(Source);
}

void TNIRHygieneProfile::Notification(TBaseObject *Partner, TOperation Operation)
{
    // The loop does not stop at the first match, because the same impurity may stand in several
    // slots. The slots are set to null without FreeObject, as the partner is already on its way
    // out.
    if (Operation == TOperation::opRemove)
        for (TRef &ref : m_impurities)
            if (ref == Partner)
                ref = nullptr;
    TGridObject::Notification(Partner, Operation);
}

void TNIRHygieneProfile::DropReference(TBaseObject *Partner)
{
    TGridObject::DropReference(Partner);
    for (TRef &ref : m_impurities)
        if (ref == Partner)
            ref = nullptr;
}

void TNIRHygieneProfile::ClearAssociations()
{
    TGridObject::ClearAssociations();
    for (TRef &ref : m_impurities)
        FreeObject(ref);
}

// --- TQC_NIRHygieneProfile -----------------------------------------------------------------------

TQC_NIRHygieneProfile::TQC_NIRHygieneProfile(TBaseObject *AOwner, std::int32_t AOID)
    : TNIRHygieneProfile(AOwner, AOID, MakeOwned<TQC_NIRProfileRelList>(nullptr))
{
}

// Differs from the base only in the class asked for, which makes resolvedImpurity swap a catalogue
// placeholder for one of the inspection's class.
TBaseObject *TQC_NIRHygieneProfile::GetImpurity(int N) const
{
    return resolvedImpurity(N, TQC_NIRImpurity::StaticClassInfo());
}

// Calls TGridObject::AssignTo directly and steps over the TNIRHygieneProfile version, whose
// assignImpurities would put the source's own stored impurities into these slots.
void TQC_NIRHygieneProfile::AssignTo(TBaseObject *Source)
{
    if (auto *source = dynamic_cast<TNIRHygieneProfile *>(Source)) {
        Init();
        // The catalogue's impurities become references by UserID to the inspection's copies.
        bool changed = false;
        // Slots are compared by UserID, so one that is already resolved to the same ID keeps its
        // object.
        for (int n = 1; n <= ImpurityCount; ++n)
            if (source->ImpurityID(n) != ImpurityID(n)) {
                LoadImpurityID(n, source->ImpurityID(n));
                changed = true;
            }
        if (changed)
            Update();
    }
    TGridObject::AssignTo(Source);
}

// --- TNIRProfileRel ------------------------------------------------------------------------------

TNIRProfileRel::~TNIRProfileRel() { FreeObject(m_riscPoint); }

// Null when the relation has no owner or one of another class; callers have to test it.
TNIRHygieneProfile *TNIRProfileRel::profile() const { return dynamic_cast<TNIRHygieneProfile *>(OwnerRef()); }

TBaseObject *TNIRProfileRel::GetNIRRiscPoint() const
{
    EnsureInit();
    // Only a waiting placeholder is resolved. An unset reference must not reach resolve(), which
    // would fill it with the class's empty placeholder.
    if (unresolved(m_riscPoint)) {
        const TClassInfo &cls = dynamic_cast<const TQC_NIRProfileRel *>(this) ? TQC_NIRRiscPoint::StaticClassInfo()
                                                                              : TNIRRiscPoint::StaticClassInfo();
        TNIRHygieneProfile *owner = profile();
        // The point is looked up for the profile's owner, not for the profile, since the risk
        // points belong to the basis set or the inspection.
        resolve(*const_cast<TNIRProfileRel *>(this), m_riscPoint, cls, owner ? owner->OwnerRef() : nullptr);
    }
    // The shared empty object is reported as null. Where no mapper exists, the unresolved
    // placeholder itself is returned.
    return m_riscPoint && !m_riscPoint->GetEmptyInstance() ? m_riscPoint.get() : nullptr;
}

void TNIRProfileRel::SetNIRRiscPoint(TBaseObject *Value)
{
    Init();
    if (SetAssociation(m_riscPoint, Value))
        Update();
}

// Stores the reference without calling Update, for use while loading; null clears it.
void TNIRProfileRel::LoadNIRRiscPoint(TBaseObject *RiscPoint) { SetAssociation(m_riscPoint, RiscPoint); }

void TNIRProfileRel::LoadRiscPointID(const QString &UserID)
{
    FreeObject(m_riscPoint);
    if (!UserID.isEmpty())
        m_riscPoint = CreateEmptyObject(&TNIRRiscPoint::StaticClassInfo(), UserID);
}

void TNIRProfileRel::SetUserID(const QString &Value)
{
    // The relation carries the UserID of its risk point, so a new ID given outside loading moves
    // the reference along. This must come before the base call, because GetUserID() still has to
    // give the old ID. A change of case alone, "rp1" to "RP1", leaves the reference as it is.
    if (!GetInitializing() && m_riscPoint && Value.compare(GetUserID(), Qt::CaseInsensitive) != 0) {
        // A placeholder that belongs to this relation can simply be renamed. A real risk point may
        // be used elsewhere, so it is not renamed but replaced by a placeholder with the new ID,
        // which the next GetNIRRiscPoint resolves.
        if (unresolved(m_riscPoint) && m_riscPoint.Owns())
            m_riscPoint->SetUserIDEx(Value);
        else
            SetAssociation(m_riscPoint, CreateEmptyObject(&TNIRRiscPoint::StaticClassInfo(), Value));
    }
    TBaseObject::SetUserID(Value);
}

std::int8_t TNIRProfileRel::GetImpurityMax(int N) const
{
    EnsureInit();
    return validImpurity(N) ? m_max[std::size_t(N - 1)] : 0;
}

void TNIRProfileRel::SetImpurityMax(int N, std::int8_t Value)
{
    if (!validImpurity(N))
        return;
    Init();
    if (assignChanged(m_max[std::size_t(N - 1)], Value))
        Update();
}

// Takes the wider integers that come from table fields; the narrowing goes through CheckedInt8 and
// not through a plain cast.
void TNIRProfileRel::SetImpurityMaxChecked(int N, std::int64_t Value) { SetImpurityMax(N, CheckedInt8(Value, "Maximum")); }

bool TNIRProfileRel::ImpurityActive(int N) const
{
    const TNIRHygieneProfile *owner = profile();
    // A negative maximum switches the impurity off for this risk point, while 0 keeps it active.
    // The UserID is enough here, so unlike the profile's own test this one does not resolve the
    // impurity.
    return owner && !owner->ImpurityID(N).isEmpty() && GetImpurityMax(N) >= 0;
}

void TNIRProfileRel::AddChild(TBaseObject *Child)
{
    // A risk point does not become a child: it becomes the relation's reference. Everything else
    // is left to the base.
    if (!dynamic_cast<TNIRRiscPoint *>(Child)) {
        TBaseObject::AddChild(Child);
        return;
    }
    SetNIRRiscPoint(Child);
    TNIRHygieneProfile *owner = profile();
    // The point is also entered in the risk point list of the basis set or inspection if it is
    // missing there. Without a profile, a profile list or such an owner, only the reference is
    // set.
    auto *profiles = owner ? dynamic_cast<TNIRHygieneProfileList *>(owner->GetOwnerList()) : nullptr;
    if (TNIRRiscPointList *points = profiles ? profiles->OwnersRiscPointList() : nullptr)
        if (!points->ItemExists(Child))
            points->Add(Child, true);
}

void TNIRProfileRel::AssignTo(TBaseObject *Source)
{
    if (auto *source = dynamic_cast<TNIRProfileRel *>(Source)) {
        // Both relations then refer to the same risk point. The getter resolves the source's
        // placeholder first, so what is passed on is the real point where a mapper exists.
        SetNIRRiscPoint(source->GetNIRRiscPoint());
        for (int n = 1; n <= TNIRHygieneProfile::ImpurityCount; ++n)
            SetImpurityMax(n, source->GetImpurityMax(n));
    }
    TBaseObject::AssignTo(Source);
}

void TNIRProfileRel::Notification(TBaseObject *Partner, TOperation Operation)
{
    if (Partner == m_riscPoint && Operation == TOperation::opRemove)
        m_riscPoint = nullptr;
    TBaseObject::Notification(Partner, Operation);
}

void TNIRProfileRel::DropReference(TBaseObject *Partner)
{
    TBaseObject::DropReference(Partner);
    if (Partner == m_riscPoint)
        m_riscPoint = nullptr;
}

void TNIRProfileRel::ClearAssociations()
{
    TBaseObject::ClearAssociations();
    FreeObject(m_riscPoint);
}

// --- TNIRProfileRelList --------------------------------------------------------------------------

TNIRProfileRelList::TNIRProfileRelList(TBaseObject *AOwner) : TBaseList(AOwner)
{
    SetOnCompare(&TNIRProfileRelList::CompareRelations);
}

// Orders relations by the UserID of their risk points, not by their own. A relation without a
// point, or with the shared empty one, comes before those that have one: a missing A against a
// present B gives -1, the reverse 1, and two missing ones 0, which keeps the order consistent for
// sorting.
int TNIRProfileRelList::CompareRelations(TBaseObject *A, TBaseObject *B)
{
    auto pointOf = [](TBaseObject *R) -> TBaseObject * {
        auto *rel = static_cast<TNIRProfileRel *>(R);
        TBaseObject *point = rel ? rel->RiscPointRef() : nullptr;
        return point && !point->GetEmptyInstance() ? point : nullptr;
    };
    TBaseObject *a = pointOf(A), *b = pointOf(B);
    if (!a || !b)
        return a ? 1 : b ? -1 : 0;
    return a == b ? 0 : CompareTextEx(a->GetUserID(), b->GetUserID());
}

TNIRProfileRel *TNIRProfileRelList::GetByRiscPoint(const TBaseObject *RiscPoint)
{
    // Compares the objects themselves, so another object with the same UserID is not found;
    // GetByRiscPointID serves that case. A null argument finds nothing, not even a relation
    // without a point.
    for (int i = 0; i < GetCount(); ++i)
        if (TNIRProfileRel *rel = GetItems(i); rel && RiscPoint && rel->RiscPointRef() == RiscPoint)
            return rel;
    return nullptr;
}

TNIRProfileRel *TNIRProfileRelList::GetByRiscPointID(const QString &UserID)
{
    for (int i = 0; i < GetCount(); ++i) {
        TNIRProfileRel *rel = GetItems(i);
        TBaseObject *point = rel ? rel->RiscPointRef() : nullptr;
        if (point && !point->GetEmptyInstance() && point->GetUserID() == UserID)
            return rel;
    }
    return nullptr;
}

// --- TNIRHygieneProfileList ----------------------------------------------------------------------

TNIRHygieneProfile *TNIRHygieneProfileList::GetNIRHygieneProfileByID(const QString &UserID)
{
    return dynamic_cast<TNIRHygieneProfile *>(GetItemByID(UserID));
}

TNIRHygieneProfile *TNIRHygieneProfileList::GetNIRProfileFromRelatedTableNIRProfile(const TBaseObject *Profile)
{
    // The match goes by UserID, so a profile from another list finds its counterpart in this one.
    return Profile ? GetNIRHygieneProfileByID(Profile->GetUserID()) : nullptr;
}

TNIRRiscPointList *TNIRHygieneProfileList::OwnersRiscPointList() const
{
    // Null when the list belongs to something other than a basis set; the callers then go on
    // without a point list. The TQC_ list answers the same question from an inspection.
    auto *set = dynamic_cast<TBasisSet *>(OwnerRef());
    return set ? set->GetNIRRiscPointList() : nullptr;
}

TNIRRiscPointList *TQC_NIRHygieneProfileList::OwnersRiscPointList() const
{
    auto *inspection = dynamic_cast<TInspection *>(OwnerRef());
    return inspection ? inspection->GetNIRRiscPointList() : nullptr;
}

TNIRHygieneProfile *TNIRHygieneProfileList::GetObjectsDirectlyFromDbTable(const TDataBaseTable &Profiles, int Row)
{
    auto text = [&](const QString &Name) { return Profiles.GetFieldAsString(Row, Profiles.FieldIndexByName(Name)); };
    const std::int32_t idx = Profiles.GetFieldAsInteger(Row, Profiles.FieldIndexByName(QStringLiteral("IDX")));
    // A profile already in the list is filled again instead of being added twice, so pointers to
    // it stay valid when a row is read again.
    auto *profile = dynamic_cast<TNIRHygieneProfile *>(GetItemByID(idx, true));
    if (!profile) {
        // The unchecked cast relies on ItemClass() naming TNIRHygieneProfile or a class derived
        // from it.
        profile = static_cast<TNIRHygieneProfile *>(TBaseObject::CreateInstance(ItemClass(), nullptr, idx));
        BeginInit();
        Add(profile, false);
        EndInit();
    }
    // Inside the bracket the setters store without writing, so the values just read do not go back
    // to the database.
    profile->BeginInit();
    profile->SetOwner(OwnerRef());
    profile->SetOwnerList(this);
    profile->SetOIDEx(idx);
    profile->SetUserIDEx(text(QStringLiteral("ID")));
    profile->SetTextEx(text(QStringLiteral("Name")));
    profile->SetComment(text(QStringLiteral("Comment")));
    // Only the UserIDs from the columns Impurity1, Impurity2 and so on are kept; the impurities
    // themselves are looked up when GetImpurity first asks for them.
    for (int n = 1; n <= TNIRHygieneProfile::ImpurityCount; ++n)
        profile->LoadImpurityID(n, text(QStringLiteral("Impurity%1").arg(n)));
    profile->EndInit();
    profile->SetLoaded(true);
    return profile;
}

TNIRHygieneProfile *TNIRHygieneProfileList::GetObjectsDirectlyFromDbTableEXTENDED(const TDataBaseTable &Profiles,
                                                                                  int Row, TDataBaseTable &Relations)
{
    TNIRHygieneProfile *profile = GetObjectsDirectlyFromDbTable(Profiles, Row);
    TNIRProfileRelList *relations = profile->GetRiscPointList();
    TNIRRiscPointList *points = OwnersRiscPointList();
    const QString owner = QStringLiteral("OwnerIDX");
    const int idxColumn = Relations.FieldIndexByName(QStringLiteral("IDX"));
    const int userIDColumn = Relations.FieldIndexByName(QStringLiteral("UserID"));
    // The column numbers are found once before the loop, so no name is searched for each row.
    int maxColumns[TNIRHygieneProfile::ImpurityCount];
    for (int n = 1; n <= TNIRHygieneProfile::ImpurityCount; ++n)
        maxColumns[n - 1] = Relations.FieldIndexByName(QStringLiteral("Impurity%1Max").arg(n));
    const QVariant key(profile->GetOID());
    // Picks the rows whose OwnerIDX is the profile's OID, which the call above has already set.
    for (int row = Relations.FindFirstRow(key, {}, {}, owner); row >= 0;
         row = Relations.FindNextRow(row, key, {}, {}, owner)) {
        const std::int32_t idx = Relations.GetFieldAsInteger(row, idxColumn);
        auto *relation = dynamic_cast<TNIRProfileRel *>(relations->GetItemByID(idx, true));
        if (!relation) {
            relation = static_cast<TNIRProfileRel *>(TBaseObject::CreateInstance(relations->ItemClass(), nullptr, idx));
            relations->BeginInit();
            relations->Add(relation, false);
            relations->EndInit();
        }
        const QString userID = Relations.GetFieldAsString(row, userIDColumn);
        relation->BeginInit();
        relation->SetOwner(profile);
        relation->SetOwnerList(relations);
        relation->SetOIDEx(idx);
        relation->SetUserIDEx(userID);
        // The relation's UserID doubles as the key of its risk point. If the owner has no point
        // list or the list lacks that ID, the relation is kept without a point.
        relation->LoadNIRRiscPoint(points ? points->GetItemByID(userID) : nullptr);
        for (int n = 1; n <= TNIRHygieneProfile::ImpurityCount; ++n)
            relation->SetImpurityMaxChecked(n, Relations.GetFieldAsInteger(row, maxColumns[n - 1]));
        relation->EndInit();
        relation->SetLoaded(true);
    }
    // Sorting waits until all rows are in, because the comparison needs the risk points: a
    // relation sorted before its point is set would count as having none.
    relations->SetNeedSort(true);
    relations->SortList();
    return profile;
}

// --- TInspectedNIRRiscPoint ----------------------------------------------------------------------

std::int8_t TInspectedNIRRiscPoint::ExceedingErrorValue(std::int8_t Result, std::int8_t Maximum)
{
    // A result of 5 against a maximum of 3 gives 2; 3 against 3 gives 0. With a negative maximum
    // there is no limit to exceed, so the answer is 0. The difference cannot overflow, since both
    // numbers lie between 0 and 127 when it is taken.
    return Maximum >= 0 && Result > Maximum ? std::int8_t(Result - Maximum) : std::int8_t(0);
}

std::int8_t TInspectedNIRRiscPoint::ImpurityMax(int N) const
{
    EnsureInit();
    return validImpurity(N) ? m_max[std::size_t(N - 1)] : 0;
}

std::int8_t TInspectedNIRRiscPoint::ImpurityResult(int N) const
{
    EnsureInit();
    return validImpurity(N) ? m_result[std::size_t(N - 1)] : 0;
}

bool TInspectedNIRRiscPoint::ImpurityAccepted(int N) const { return AcceptedValue(ImpurityResult(N), ImpurityMax(N)); }

bool TInspectedNIRRiscPoint::ImpurityActive(int N) const
{
    // Exactly -1 in either number means the impurity does not take part: a maximum of 3 with a
    // result of -1 is inactive, a result of 0 is active.
    return validImpurity(N) && ImpurityMax(N) != -1 && ImpurityResult(N) != -1;
}

std::int8_t TInspectedNIRRiscPoint::ImpurityExceedingErrorValue(int N) const
{
    return ExceedingErrorValue(ImpurityResult(N), ImpurityMax(N));
}

void TInspectedNIRRiscPoint::SetImpurityMax(int N, std::int8_t Value)
{
    if (!validImpurity(N))
        return;
    Init();
    if (assignChanged(m_max[std::size_t(N - 1)], Value))
        Update();
}

void TInspectedNIRRiscPoint::SetImpurityResult(int N, std::int8_t Value)
{
    if (!validImpurity(N))
        return;
    Init();
    if (assignChanged(m_result[std::size_t(N - 1)], Value))
        Update();
}

void TInspectedNIRRiscPoint::SetImpurityMaxChecked(int N, std::int64_t Value)
{
    SetImpurityMax(N, CheckedInt8(Value, "Maximum"));
}

void TInspectedNIRRiscPoint::SetImpurityResultChecked(int N, std::int64_t Value)
{
    SetImpurityResult(N, CheckedInt8(Value, "Result"));
}

bool TInspectedNIRRiscPoint::GetAccepted() const
{
    // One impurity that is not accepted decides for the whole point. Inactive ones are not skipped
    // here, so AcceptedValue also judges a -1.
    for (int n = 1; n <= TNIRHygieneProfile::ImpurityCount; ++n)
        if (!ImpurityAccepted(n))
            return false;
    return true;
}

void TInspectedNIRRiscPoint::CopyAttributs(TInspectedNIRRiscPoint *Source)
{
    if (!Source)
        return;
    SetUserID(Source->GetUserID());
    Init();
    // Both arrays are taken whole and without a call to Update here. UniqueID is not copied and
    // stays that of this object.
    m_max = Source->m_max;
    m_result = Source->m_result;
}

TInspectedNIRRiscPointList::TInspectedNIRRiscPointList(TBaseObject *AOwner) : TBaseList(AOwner)
{
    // Missing items come first, then the order follows the UserID, by the same text comparison
    // that sorts a profile's relations by risk point.
    SetOnCompare([](TBaseObject *A, TBaseObject *B) {
        if (!A || !B)
            return A ? 1 : B ? -1 : 0;
        return CompareTextEx(A->GetUserID(), B->GetUserID());
    });
}

TInspectedNIRRiscPoint *TInspectedNIRRiscPointList::GetByRiscPointID(const QString &UserID)
{
    // Walks the whole list and compares exactly, so among items with equal UserIDs the first one
    // wins.
    for (int i = 0; i < GetCount(); ++i)
        if (TInspectedNIRRiscPoint *item = GetItems(i); item && item->GetUserID() == UserID)
            return item;
    return nullptr;
}

TBaseObject *TInspectedNIRRiscPointList::GetItemByID(const QString &UserID)
{
    Init();
    return GetByRiscPointID(UserID);
}

} // namespace kv
