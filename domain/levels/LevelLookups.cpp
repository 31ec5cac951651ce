// Levels: taking over a basis model, the values formulas ask for, links to other objects, the
// validity checks and the repair of unique IDs.

#include "domain/drawings/Sections.h"
#include "domain/levels/Customers.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/LevelLookups.h"
#include "domain/levels/LevelRecords.h"
#include "domain/levels/LevelWorkPlans.h"
#include "domain/levels/Levels.h"
#include "domain/planning/PlanTypes.h"
#include "domain/levels/RecordValues.h"
#include "domain/planning/TimeCosts.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/Teams.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "platform/ui/Ports.h"

#include <array>
#include <typeinfo>

namespace kv {

using detail::RecordValue;

namespace {

// N is 1-based, as the callers pass it: N = 3 reads the property "ParameterValue3". The property
// is found by name, so a renamed property breaks this at run time, not when compiling.
double parameterValue(const TBaseObject *Record, int N)
{
    return RecordValue(Record, QStringLiteral("ParameterValue%1").arg(N));
}

// Order of the customer's supplements and speeds in the parameter types: service, technical,
// cleaning, window cleaning, outdoor work, machine, inspection, quality inspection, other 1-3.
constexpr TFactorField CustomerFactorOrder[] = {
    TFactorField::Service, TFactorField::Technical, TFactorField::Cleaning, TFactorField::WindowCleaning,
    TFactorField::OutdoorWork, TFactorField::Machine, TFactorField::Inspection, TFactorField::QualityInspection,
    TFactorField::OtherWorkType1, TFactorField::OtherWorkType2, TFactorField::OtherWorkType3,
};

// Indexed with the ordinal minus 37 in ValueFromParameterType, so the order is fixed by the
// parameter types: 37 reads "Floor" and 43 reads "Outdoor".
const char *const FactorNames[] = {"Floor", "Inventory", "Wall", "Ceiling", "Window", "SupplementaryTime", "Outdoor"};

// Runs Own on the level itself and then depth-first on its children, and stops at the first
// failure. A level without children passes on its own result alone.
template <typename Check> bool checkTree(TLevel &Level, bool IncludeChildren, Check Own)
{
    bool ok = Own(Level);
    if (IncludeChildren) {
        TLevelList *children = Level.GetLevelList();
        // The count is read once before the loop, so a check passed in here must not add or remove
        // child levels.
        for (int i = 0, n = children->GetCount(); ok && i < n; ++i)
            ok = checkTree(*children->GetItems(i), true, Own);
    }
    return ok;
}

} // namespace

// Turns a parameter type into a number by its ordinal. The ranges below are bound to the order of
// the enum: a value inserted in the middle would shift every later one to another field. Ordinals
// without a branch, such as 69 to 78, give 0.
double TLevel::ValueFromParameterType(TParameterType ParameterType)
{
    const int ord = Ord(ParameterType);
    // Lets a value count only when the level's sum list holds time. A room of 20 m2 without any
    // time gives 0 for ordinal 15 but 20 for ordinal 1.
    auto withTime = [&](double Value) { return GetSumList()->GetTotalTime() > 0 ? Value : 0.0; };
    // Two types answer the constant 1, whatever the level holds.
    if (ord == 0 || ord == 13)
        return 1;
    if (ord == 1)
        return GetAreaNetto();
    if (ord == 2)
        return GetCircumference();
    // Ordinal 3 reads ParameterValue1 and ordinal 12 reads ParameterValue10. The values from 11 on
    // have their own range further down.
    if (ord >= 3 && ord <= 12)
        return parameterValue(GetParameterInfo(), ord - 2);
    // Gives 1 for a level with time and 0 for one without, so a sum over levels counts those with
    // time.
    if (ord == 14)
        return withTime(1);
    if (ord == 15)
        return withTime(GetAreaNetto());
    if (ord == 16)
        return withTime(GetCircumference());
    if (ord == 17)
        return RecordValue(GetParameterInfo(), QStringLiteral("ParameterValuePersons"));
    // Same property names as above but read from the WP record: ordinal 18 gives ParameterValue1,
    // ordinal 26 gives ParameterValue9.
    if (ord >= 18 && ord <= 26)
        return parameterValue(GetWPParameterInfo(), ord - 17);
    // Indexed with the ordinal minus 27, so the six names must stay in the order of ordinals 27 to
    // 32.
    static const char *const WPNames[] = {"Amount", "Area", "Circumference", "SmallPanes", "NormalPanes", "LargePanes"};
    if (ord >= 27 && ord <= 32)
        return RecordValue(GetWPParameterInfo(), QLatin1String(WPNames[ord - 27]));
    if (ord == 33)
        return GetHeight();
    if (ord == 34)
        return GetVolume();
    if (ord == 35)
        return GetWallSpace();
    if (ord == 36)
        return GetWallPercentage();
    if (ord >= 37 && ord <= 43)
        return RecordValue(GetFactorInfo(), QLatin1String(FactorNames[ord - 37]), 100);
    // Eleven ordinals for the eleven entries of CustomerFactorOrder: 44 takes index 0 and 54 takes
    // index 10. The speeds below use the same table with 55 as their base, so a change to the
    // table moves both.
    if (ord >= 44 && ord <= 54) {
        TCustomer *customer = GetCustomerLevel();
        return customer ? customer->GetPersonalSupp()->Get(CustomerFactorOrder[ord - 44]) : 0.0;
    }
    if (ord >= 55 && ord <= 65) {
        TCustomer *customer = GetCustomerLevel();
        // A level without a customer gets speed 100 here, where the supplements above fall back to
        // 0.
        return customer ? double(customer->GetWorkSpeed()->Get(CustomerFactorOrder[ord - 55])) : 100.0;
    }
    // Ordinals 66 to 68 repeat height, volume and wall space from 33 to 35, now bound to the level
    // having time.
    if (ord == 66)
        return withTime(GetHeight());
    if (ord == 67)
        return withTime(GetVolume());
    if (ord == 68)
        return withTime(GetWallSpace());
    // Continues the numbered values of the first range: ordinal 79 reads ParameterValue11 and
    // ordinal 88 reads ParameterValue20.
    if (ord >= 79 && ord <= 88)
        return parameterValue(GetParameterInfo(), ord - 68);
    return 0;
}

// Links the model and then fills the level from it, steered by the user's temporary behaviours.
// With null, or an object that is not a TBasisModel, just the link changes and nothing already on
// the level is cleared.
void TLevel::SetNewBasisModel(TBaseObject *Model)
{
    setLink(m_basisModel, Model);
    if (auto *model = dynamic_cast<TBasisModel *>(Model)) {
        const TTemporaryBehaviours &b = TUserList::GetTemporaryBehaviours();
        if (b.SetName)
            SetTextEx(model->GetText());
        if (b.SetShortName)
            m_shortName = model->GetShortName();
        // These six fields have no behaviour flag in front of them, so a new model overwrites them
        // each time.
        m_idfip1 = model->GetIDFIP1();
        m_idfip2 = model->GetIDFIP2();
        m_idfip3 = model->GetIDFIP3();
        m_cobt = model->GetCOBT();
        m_cabt = model->GetCABT();
        m_csbt = model->GetCSBT();
        if (b.SetFurnishLevel)
            SetFurnishLevel(model->GetFurnishLevel());
        // A net area of 0 counts as not entered. The net area alone is tested, and both net and
        // gross area are then set from the model's single area, so a gross area entered without a
        // net one is replaced.
        if (GetAreaNetto() == 0) {
            SetAreaNetto(model->GetArea());
            SetAreaBrutto(model->GetArea());
        }
        // As with the area, 0 stands for not entered: a level with height 2.5 keeps it, a level
        // with height 0 takes the model's. Each measure is tested by itself.
        if (m_circumference == 0)
            m_circumference = model->GetCircumference();
        if (m_height == 0)
            m_height = model->GetHeight();
        if (m_wallPercentage == 0)
            m_wallPercentage = model->GetWallPercentage();
        if (m_windowPercentage == 0)
            m_windowPercentage = model->GetWindowPercentage();
        // Assign works on the level's own record, so the level does not end up pointing at the
        // record of the model.
        if (b.SetParameterValues)
            GetParameterInfo()->Assign(model->GetParameterInfo());
        if (b.SetWindowParameterValues)
            GetWPParameterInfo()->Assign(model->GetWPParameterInfo());
        if (b.SetServiceProfileID)
            GetServiceInfo()->Assign(model->GetServiceInfo());
        if (b.SetProgramCodes)
            GetProgramInfo()->Assign(model->GetProgramInfo());
        // Comes after the Assign of the whole service record, so the model's frequency profiles
        // are set whether or not that flag was on. The loop needs the object types from
        // otInventory to otOutdoor to lie next to each other in the enum.
        if (b.SetFrequencyProfiles)
            for (int t = Ord(TObjectType::otInventory); t <= Ord(TObjectType::otOutdoor); ++t)
                GetServiceInfo()->SetFreqProfile(TObjectType(t), model->GetServiceInfo()->GetFreqProfile(TObjectType(t)));
        if (b.SetHygienicRoomType)
            SetHygienicRoomType(model->GetHygienicRoomType());
        if (b.SetNIRHygieneProfiles)
            for (int rank = 0; rank < 3; ++rank) {
                TNIRHygieneProfile *profile = model->GetNIRProfile(rank);
                // A profile with a negative OID is treated like no profile. In both cases the
                // level's slot is set to null, so a model without a profile at this rank clears
                // the one the level had.
                SetAssociation(m_nirProfiles[std::size_t(rank)], profile && profile->GetOID() >= 0 ? profile : nullptr);
            }
        // A level that already has a floor line keeps it. The inner setNewFloorRelation is used
        // because the public one would call Update in the middle, before this method has finished.
        if (!GetFloorRelation() && b.SetFloorTypeAndMethods)
            if (TFloorRelation *line = model->GetFloorRelation())
                setNewFloorRelation(line);
    }
    Update();
}

// Brings the level's floor line in step with Relation without calling Update, which is left to the
// callers. Null, or an object that is not a floor relation, removes the existing line.
void TLevel::setNewFloorRelation(TBaseObject *Relation)
{
    TFloorRelation *line = GetFloorRelation();
    if (auto *source = dynamic_cast<TFloorRelation *>(Relation)) {
        if (!line) {
            // The cast is not checked: it relies on the floor list's Add creating TFloorRelation
            // items.
            line = static_cast<TFloorRelation *>(GetFloorRelationList()->Add());
            line->SetFloorRelatedType(TModelFloorType::mftFloor);
            line->SetItemType(TItemType::itObject);
        }
        line->Assign(source);
        // Set after Assign, so the line ends up valid for all plan types whatever the source line
        // carried.
        line->SetPlanType(TPlanType::ptAllPlanTypes);
    } else if (line) {
        // Deleted, not only taken out of the list: a line left in its table returns at the next load.
        line->Delete();
    }
}

void TLevel::SetNewFloorRelation(TBaseObject *Relation)
{
    setNewFloorRelation(Relation);
    Update();
}

// Unlike SetNewBasisModel this changes the link alone: no areas, parameter values or profiles are
// taken from the WP model.
void TLevel::SetNewWPBasisModel(TBaseObject *Model)
{
    setLink(m_wpBasisModel, Model);
    Update();
}

// Null on either side is no match, so two missing objects do not count as equal. For two different
// objects A's comparison decides.
bool TLevel::BaseObjectCompare(TBaseObject *A, TBaseObject *B)
{
    // An object has its own user ID: no need to compare it with itself.
    return A && B && (A == B || A->CompareWithOtherBaseObject(B));
}

// Asks for exactly the same class: an object of a derived class does not match one of its base
// class.
bool TLevel::BaseObjectCompareSameClassType(TBaseObject *A, TBaseObject *B)
{
    return A && B && A->ClassType() == B->ClassType();
}

namespace {

// Which candidate slots can hold an object of one class; decided once per object type, not per
// level, since a count asks every level of a customer about the same object.
struct TConnectionKinds {
    // Null until the first question on this thread. The pointer may outlive the object it was
    // taken from, since type_info objects live as long as the program.
    const std::type_info *Type = nullptr;
    // The exact class, which a found candidate must equal; the flags below are wider and also
    // accept descendants of a slot's declared class.
    const TClassInfo *Class = nullptr;
    bool Model = false, RoomGrp = false, BasisSet = false, Customer = false, Department = false;
    bool FloorLine = false, HygienicRoomType = false, NIRProfile = false, Inspector = false;
    bool ServiceProfile = false, QualityProfile = false, FreqProfile = false;
    // A basis model: only the two model slots can hold it.
    bool ModelOnly = false;
};

// Kept by the object's dynamic type, which fixes its class: the class is asked for (a virtual call)
// only when the type changes.
const TConnectionKinds &connectionKinds(const TBaseObject &Obj)
{
    // One entry per thread, so no lock is needed. The returned reference points at this entry: its
    // content changes as soon as the same thread asks about an object of another type.
    thread_local TConnectionKinds last;
    // typeid on a reference to a polymorphic object gives its dynamic type. The type_info objects
    // are compared by value, since the language does not promise one address per type.
    if (!last.Type || *last.Type != typeid(Obj)) {
        const TClassInfo *Class = Obj.ClassType();
        const auto is = [Class](const TClassInfo &Declared) { return Class->InheritsFrom(&Declared); };
        // Filled by position: the calls must stand in the order in which the flags are declared in
        // TConnectionKinds. ModelOnly is not in the list, so it starts as false and is worked out
        // below from the others.
        last = {&typeid(Obj), Class,
                is(TBasisModel::StaticClassInfo()),
                is(TRoomGrp::StaticClassInfo()),
                is(TBasisSet::StaticClassInfo()),
                is(TCustomer::StaticClassInfo()),
                is(TDepartment::StaticClassInfo()),
                is(TFloorRelation::StaticClassInfo()),
                is(THygienicRoomType::StaticClassInfo()),
                is(TNIRHygieneProfile::StaticClassInfo()),
                is(TPersonnel::StaticClassInfo()),
                is(TServiceProfile::StaticClassInfo()),
                is(TQualityProfile::StaticClassInfo()),
                is(TFreqProfile::StaticClassInfo())};
        // A new flag in the struct has to be added here as well. Otherwise an object that fits the
        // new slot could still be marked ModelOnly, and the short path would answer without asking
        // that slot.
        last.ModelOnly = last.Model && !(last.RoomGrp || last.BasisSet || last.Customer || last.Department ||
                                         last.FloorLine || last.HygienicRoomType || last.NIRProfile ||
                                         last.Inspector || last.ServiceProfile || last.QualityProfile ||
                                         last.FreqProfile);
    }
    return last;
}

// A model field the getter would hand back as it stands: the class's empty instance, or a stored
// registered model, which every mapper answers with itself (only placeholders are resolved).
bool settledModel(const TBaseObject *Model)
{
    // A null field, or a model with OID 0 or below that is not the empty instance, is not settled
    // and has to go through the getter.
    return Model && (Model->GetEmptyInstance() || (Model->GetOID() > 0 && Model->GetRegisteret()));
}

// The innermost walk of this thread, or null when none is running. Outer walks hang behind it
// through m_outer.
thread_local detail::TConnectionWalk *currentWalk = nullptr;

// Of Obj's dynamic type, a model is of its class without asking.
bool ofObjClass(const TBaseObject &Model, const TBaseObject &Obj, const TClassInfo *ObjClass)
{
    // The type comparison is the cheap test and goes first. The class is asked for when the C++
    // types differ, since two types may still report the same class.
    return typeid(Model) == typeid(Obj) || Model.ClassType() == ObjClass;
}

// A settled model field's link to Obj as its getter and the comparison find it: 1 linked, 0 not,
// -1 not of Obj's class (the other links decide). UserID holds Obj's user ID once read; a walk
// keeps the answer for each model.
int settledModelLink(TLevel &Level, TBaseObject &Model, TBaseObject &Obj, const TClassInfo *ObjClass,
                     QString &UserID, detail::TConnectionWalk *Walk)
{
    // Done before any of the returns below, so a kept answer also leaves the model with this level
    // as its current parent and with the free notification placed.
    Model.SetCurrentParent(&Level);
    if (!Model.GetEmptyInstance())
        Level.FreeNotification(&Model);
    // Identity is decided before the walk is asked, so this answer needs no slot among the kept
    // ones.
    if (&Model == &Obj)
        return 1;
    const std::int32_t oid = Model.GetOID();
    // -2 means nothing is kept for this model. -1 is a real answer, "not of Obj's class", and has
    // to be returned like 0 and 1.
    if (Walk)
        if (const int kept = Walk->Answer(&Model, oid); kept != -2)
            return kept;
    // Stays -1 unless the class matches; user IDs are compared within one class only, so equal IDs
    // in two classes make no link.
    int answer = -1;
    if (ofObjClass(Model, Obj, ObjClass)) {
        if (Walk)
            answer = Model.GetUserID() == Walk->UserID() ? 1 : 0;
        else {
            // A null string marks "not read yet". The caller passes the same string for both model
            // slots, so an ID read for the first serves the second too.
            if (UserID.isNull())
                UserID = Obj.GetUserID();
            answer = Model.GetUserID() == UserID ? 1 : 0;
        }
    }
    // All three outcomes are kept, -1 included, so the next level with the same model skips the
    // class test as well.
    if (Walk)
        Walk->Keep(&Model, oid, answer);
    return answer;
}

} // namespace

namespace detail {

// Puts this walk on top of the thread's walks and remembers the one below. While it lives,
// connection questions about Obj can share its kept answers.
TConnectionWalk::TConnectionWalk(TBaseObject *Obj) : m_obj(Obj), m_outer(currentWalk) { currentWalk = this; }

// Restores the walk that was current at construction. Walks therefore have to end in the reverse
// order of their start and on the same thread, as local variables in nested scopes do.
TConnectionWalk::~TConnectionWalk() { currentWalk = m_outer; }

// Looks at the innermost walk alone. With a walk for A and a nested one for B, a question about A
// gets null until the inner walk ends, so answers about B are not used for A.
TConnectionWalk *TConnectionWalk::For(const TBaseObject *Obj)
{
    TConnectionWalk *walk = currentWalk;
    return walk && walk->m_obj == Obj ? walk : nullptr;
}

const QString &TConnectionWalk::UserID()
{
    // A separate flag instead of a test for an empty string, because an empty user ID is a
    // possible result and must not be read again each time. A change of the ID during the walk
    // goes unnoticed.
    if (!m_userIDRead) {
        m_userID = m_obj->GetUserID();
        m_userIDRead = true;
    }
    return m_userID;
}

// Both the address and the OID must match. A different model later placed at the same address, or
// a model whose OID has changed, does not get the old answer.
int TConnectionWalk::Answer(const TBaseObject *Model, std::int32_t OID) const
{
    for (const TAnswer &a : m_answers)
        if (a.Model == Model && a.OID == OID)
            return a.Value;
    return -2;
}

bool ModelOnlyObject(const TBaseObject &Obj) { return connectionKinds(Obj).ModelOnly; }

// The same answers as settledModelLink, but without side effects on the model: no current parent,
// no free notification, and nothing looked up or kept in the walk's answers. -2 says that the
// field is not settled and the getter must resolve it.
int SettledModelAnswer(const TBaseObject *Model, TConnectionWalk &Walk)
{
    if (!settledModel(Model))
        return -2;
    const TBaseObject &obj = *Walk.Object();
    if (Model == &obj)
        return 1;
    if (!ofObjClass(*Model, obj, connectionKinds(obj).Class))
        return -1;
    return Model->GetUserID() == Walk.UserID() ? 1 : 0;
}

// Writes round the array: after the last slot the oldest answer is overwritten. It does not look
// for an existing entry, so the caller asks Answer first. A lost answer costs a new comparison,
// not a wrong result.
void TConnectionWalk::Keep(const TBaseObject *Model, std::int32_t OID, int Answer)
{
    m_answers[m_next] = {Model, OID, Answer};
    m_next = (m_next + 1) % m_answers.size();
}

} // namespace detail

// Tells whether Obj is linked to this level. Model objects try a short path on the stored fields
// first; anything it cannot decide goes on to the full search through the slots and then the
// lists.
bool TLevel::BaseObjectConnection(TBaseObject *Obj)
{
    if (!Obj)
        return false;
    const TConnectionKinds &kinds = connectionKinds(*Obj);
    const TClassInfo *objClass = kinds.Class;
    if (kinds.ModelOnly) {
        // What the two model getters and the comparisons below do, without the look-up of the
        // active basis set that only a field still to be resolved needs: a count asks every room.
        EnsureInit(); // the getters' load, which may set the fields
        // Starts as a null string, which settledModelLink reads as "Obj's user ID not read yet".
        QString userID;
        detail::TConnectionWalk *walk = detail::TConnectionWalk::For(Obj);
        // The short path needs settled fields. If the first model is not settled, or the first is
        // no link and the second is not settled, the full search below decides.
        if (TBaseObject *model = m_basisModel; settledModel(model)) {
            const int first = settledModelLink(*this, *model, *Obj, objClass, userID, walk);
            if (first == 1)
                return true;
            if (TBaseObject *wpModel = m_wpBasisModel; settledModel(wpModel)) {
                const int second = settledModelLink(*this, *wpModel, *Obj, objClass, userID, walk);
                if (second == 1)
                    return true;
                // One answer of 0 is enough: a model of Obj's class was there and was another one.
                // With 0 and -1 the result is false; with -1 twice no model of that class was
                // seen, so the search goes on to the lists.
                if (first == 0 || second == 0)
                    return false; // a model of Obj's class decides
            }
        }
    }
    // Every candidate of Obj's class is asked: the ten department slots, the two basis models, the
    // floor line and its slots all share a class, and a later one may be the link. A getter is
    // called only when its declared class can hold an object of Obj's class. Apart, so that the
    // model check above stays small.
    return [&]() __attribute__((noinline)) {
        // Set as soon as one slot holds an object of exactly Obj's class, and read before the
        // lists at the end.
        bool sameClassSeen = false;
        // Get is passed as a function, so a getter that may load or create something runs only
        // when Possible is true. The found object must have exactly Obj's class before the two are
        // compared.
        auto candidate = [&](bool Possible, auto Get) {
            if (!Possible)
                return false;
            TBaseObject *c = Get();
            if (!c || c->ClassType() != objClass)
                return false;
            sameClassSeen = true;
            return BaseObjectCompare(Obj, c);
        };
        if (kinds.Model || kinds.RoomGrp) {
            // The two models as their getters resolve them, the active basis set looked up once.
            TBaseObject *set = GetActiveBasisSet();
            // Ref is the level's own field taken by reference, so what CreateAssociation leaves
            // there is both stored on the level and returned.
            const auto model = [&](TRef &Ref) -> TBaseObject * {
                EnsureInit();
                CreateAssociation(TBasisModel::StaticClassInfo(), Ref, set);
                return Ref;
            };
            if (candidate(kinds.Model, [&] { return model(m_basisModel); }) ||
                candidate(kinds.Model, [&] { return model(m_wpBasisModel); }))
                return true;
            // The room group is reached through the basis model alone; the WP model's room group
            // is not looked at.
            if (candidate(kinds.RoomGrp, [&]() -> TBaseObject * {
                    auto *m = dynamic_cast<TBasisModel *>(model(m_basisModel));
                    return m ? m->GetRoomGrp() : nullptr;
                }))
                return true;
        }
        if (candidate(kinds.BasisSet, [&] { return GetActiveBasisSet(); }) ||
            candidate(kinds.Customer, [&]() -> TBaseObject * { return GetCustomerLevel(); }))
            return true;
        // Departments count from 1 up to and including DepartmentDimensionCount. The flag is
        // tested once outside the loop, which is why candidate gets true.
        if (kinds.Department)
            for (int d = 1; d <= DepartmentDimensionCount; ++d)
                if (candidate(true, [&]() -> TBaseObject * { return Department(TDepartmentType(d)); }))
                    return true;
        // The level's main floor line is asked first, then each slot from mftNormalMet1P1 to
        // mftSpringMet2; those types must stay next to each other in the enum.
        if (kinds.FloorLine) {
            TFloorRelationList *floors = GetFloorRelationList();
            if (candidate(true, [&]() -> TBaseObject * { return floors->GetFloorRelation(); }))
                return true;
            for (int t = Ord(TModelFloorType::mftNormalMet1P1); t <= Ord(TModelFloorType::mftSpringMet2); ++t)
                if (candidate(true, [&]() -> TBaseObject * { return floors->GetRelation(TModelFloorType(t)); }))
                    return true;
        }
        if (candidate(kinds.HygienicRoomType, [&] { return GetHygienicRoomType(); }))
            return true;
        if (kinds.NIRProfile)
            for (int rank = 0; rank < 3; ++rank)
                if (candidate(true, [&] { return GetNIRProfile(rank); }))
                    return true;
        if (candidate(kinds.Inspector, [&] { return GetInspector(); }))
            return true;
        // The service record is made on first use: only asked when Obj can be one of its profiles.
        const bool serviceClass = kinds.ServiceProfile || kinds.QualityProfile || kinds.FreqProfile;
        if (TServiceInfo *service = serviceClass ? GetServiceInfo() : nullptr) {
            if (candidate(kinds.ServiceProfile, [&]() -> TBaseObject * { return service->GetServiceProfile(); }) ||
                candidate(kinds.QualityProfile, [&]() -> TBaseObject * { return service->GetQualityProfile(); }))
                return true;
            if (kinds.FreqProfile)
                for (int t = Ord(TObjectType::otInventory); t <= Ord(TObjectType::otOutdoor); ++t)
                    if (candidate(true, [&]() -> TBaseObject * { return service->GetFreqProfile(TObjectType(t)); }))
                        return true;
        }
        // A slot held an object of this class and it was not Obj, so the lists are not searched.
        // They are reached when no slot of this level held an object of Obj's class.
        if (sameClassSeen)
            return false;
        if (GetWorkPlanList()->IndexOf(Obj) != -1)
            return true;
        // The floor list is missing here because its lines were asked as slots above. A list that
        // is null is skipped.
        for (TRelationList *list : {static_cast<TRelationList *>(GetWallRelationList()),
                                    static_cast<TRelationList *>(GetWindowRelationList()),
                                    static_cast<TRelationList *>(GetCeilingRelationList()),
                                    static_cast<TRelationList *>(GetInventoryRelationList()),
                                    static_cast<TRelationList *>(GetOutdoorRelationList()),
                                    static_cast<TRelationList *>(GetSuppTimeRelationList())})
            if (list && list->ItemExists(Obj))
                return true;
        return false;
    }();
}

// --- Floor line, service profile, furnishing --------------------------------------------------------

TFloorRelation *TLevel::CreateFloorRelation()
{
    // The line is in the level's list from here on, but has no floor and no plan type set yet; the
    // caller has to supply both, as SetNewFloor does.
    auto *line = static_cast<TFloorRelation *>(GetFloorRelationList()->Add());
    line->SetFloorRelatedType(TModelFloorType::mftFloor);
    line->SetItemType(TItemType::itObject);
    return line;
}

// Points the level's floor line at a floor object and creates the line if there is none. An
// existing line is reused, so its other values stay. Null deletes the line; null without a line
// just runs Update.
void TLevel::SetNewFloor(TBaseObject *Floor)
{
    TFloorRelation *line = GetFloorRelation();
    if (Floor) {
        if (!line)
            line = CreateFloorRelation();
        line->SetRelation(Floor);
        line->SetPlanType(TPlanType::ptAllPlanTypes);
    } else if (line) {
        line->Delete();
    }
    Update();
}

// The user's setting picks one of two calls on the service record. Unlike the neighbouring setters
// this one does not call Update.
void TLevel::SetNewServiceProfileRelation(TServiceProfile *Profile)
{
    if (TUserList::GetTemporaryBehaviours().SetDataOnLevelFromServiceProfile)
        GetServiceInfo()->SetNewServiceProfile(Profile);
    else
        GetServiceInfo()->SetServiceProfile(Profile);
}

namespace {

// The six lists other than the floor list, in the order the questions visit them.
std::array<TRelationList *, 6> furnishingLists(TObjectRelation &Owner)
{
    // An entry can be null, so the callers test each list before using it.
    return {Owner.GetSuppTimeRelationList(), Owner.GetInventoryRelationList(), Owner.GetWallRelationList(),
            Owner.GetCeilingRelationList(),  Owner.GetWindowRelationList(),    Owner.GetOutdoorRelationList()};
}

// Null, or an object that is not a TObjectRelation, has no lists and answers false. The floor line
// does not count as furnishing.
bool anyFurnishing(TBaseObject *Owner)
{
    auto *owner = dynamic_cast<TObjectRelation *>(Owner);
    if (!owner)
        return false;
    for (TRelationList *list : furnishingLists(*owner))
        if (list && list->GetCount() > 0)
            return true;
    return false;
}

QString recordText(const TBaseObject *Record, const QString &Name)
{
    // The name is checked first because it is put together at run time: a number without a
    // matching property gives an empty text.
    if (!Record || !IsPublishedProp(*Record, Name))
        return {};
    return GetPropValue(*Record, Name).toString();
}

} // namespace

bool TLevel::GetObjectsOnModel() { return anyFurnishing(GetBasisModel()) || anyFurnishing(GetWPBasisModel()); }

// Empties the six lists and leaves the floor line in place. Update is not called here.
void TLevel::DeleteAllObjectsOnLevel()
{
    // The first item is taken again and again because the rest move up. The loop ends only because
    // Delete takes the item out of its list.
    for (TRelationList *list : furnishingLists(*this))
        while (list && list->GetCount() > 0)
            list->GetItem(0)->Delete();
}

// The texts belong to the basis model, not to the level: without a model the text is empty.
QString TLevel::GetParameterText(int N)
{
    auto *model = dynamic_cast<TBasisModel *>(GetBasisModel());
    return model ? recordText(model->GetParameterTextInfo(), QStringLiteral("ParameterText%1").arg(N)) : QString();
}

QString TLevel::GetWPParameterText(int N)
{
    // Without a WP model the ordinary basis model is used, but still its WP text record. The
    // property name is "ParameterText" plus N in both records.
    auto *model = dynamic_cast<TBasisModel *>(GetWPBasisModel());
    if (!model)
        model = dynamic_cast<TBasisModel *>(GetBasisModel());
    return model ? recordText(model->GetWPParameterTextInfo(), QStringLiteral("ParameterText%1").arg(N)) : QString();
}

// Rank counts from 1 here, while GetNIRProfile counts from 0: the primary profile is rank 1 for
// the text and rank 0 for the object.
QString TLevel::GetNIRInfoText(int Rank)
{
    auto *model = dynamic_cast<TBasisModel *>(GetBasisModel());
    if (!model)
        return {};
    switch (Rank) {
    case 1: return model->GetNIRInfoTextPrimary();
    case 2: return model->GetNIRInfoTextSecondary();
    case 3: return model->GetNIRInfoTextTertiary();
    default: return {};
    }
}

TBaseObject *TLevel::NIRProfile(TNIRHygieneProfileType ProfileType) const
{
    const int rank = Ord(ProfileType) - 1; // nptNone gives -1: nothing
    return rank >= 0 ? GetNIRProfile(rank) : nullptr;
}

QString TLevel::NIRInfoText(TNIRHygieneProfileType ProfileType)
{
    return GetNIRInfoText(Ord(ProfileType)); // nptNone is 0: the empty text
}

// --- Strata -----------------------------------------------------------------------------------------

TStratum TLevel::StratificationObject(TSampleStratificationType StratificationType)
{
    using S = TSampleStratificationType;
    // Builds the key from OID and user ID. For null the stratum keeps its default values, so
    // levels without the object share one stratum.
    auto of = [](TBaseObject *Obj) {
        TStratum stratum;
        stratum.Object = Obj;
        if (Obj) {
            stratum.OID = Obj->GetOID();
            stratum.UserID = Obj->GetUserID();
        }
        return stratum;
    };
    // The mainly used plan of ptPeriod1 for the customer's active plan type. It is a function so
    // that the plan is looked up only for the strata that need it: supervisors, work plans and
    // assistants.
    auto mainPlan = [&]() -> TWorkPlan * {
        TCustomer *customer = GetCustomerLevel();
        return customer ? dynamic_cast<TWorkPlan *>(
                              MainlyUsedWorkplan(TPeriodTypes{TPeriodType::ptPeriod1}, customer->GetActivePlanType()))
                        : nullptr;
    };
    switch (StratificationType) {
    case S::sstrQualityProfiles: return of(GetServiceInfo() ? GetServiceInfo()->GetQualityProfile() : nullptr);
    case S::sstrHygienicLevels: {
        // A number, not an object: the callers compare only the key.
        auto *type = dynamic_cast<THygienicRoomType *>(GetHygienicRoomType());
        TStratum stratum;
        // The hygienic level itself serves as OID and, as text, as user ID: level 3 gives 3 and
        // "3". A level without a room type gives 0 and "0".
        stratum.OID = type ? type->GetHygienicLevel() : 0;
        stratum.UserID = QString::number(stratum.OID);
        return stratum;
    }
    case S::sstrSupervisors: {
        TWorkPlan *plan = mainPlan();
        return of(plan ? plan->GetLeader() : nullptr);
    }
    case S::sstrRoomGroups: {
        auto *model = dynamic_cast<TBasisModel *>(GetBasisModel());
        return of(model ? model->GetRoomGrp() : nullptr);
    }
    case S::sstrBuildings: return of(GetParentObject(TLevelType::ltBuilding));
    case S::sstrBuildingFloors: return of(GetParentObject(TLevelType::ltFloor));
    case S::sstrWorkPlans: return of(mainPlan());
    case S::sstrBasisModels: return of(GetBasisModel());
    case S::sstrHygienicRoomTypes: return of(GetHygienicRoomType());
    case S::sstrNIRHygieneProfiles: return of(GetNIRProfilePrimary());
    case S::sstrInspectors: return of(GetInspector());
    case S::sstrAssistants: {
        TWorkPlan *plan = mainPlan();
        return of(plan ? plan->GetAssistant() : nullptr);
    }
    default: break;
    }
    // What the switch did not handle may still be a department stratum. If it is not one either,
    // the empty stratum is returned.
    const TDepartmentType dep = StratificationTypeToDepartmentType(StratificationType);
    return dep != TDepartmentType::dtNone ? of(Department(dep)) : TStratum{};
}

// A missing primary profile fails the check, whereas a missing basis model passes in
// CheckValidationOfBasisModel.
bool TLevel::CheckValidationOfNIRHygieneProfiles(bool IncludeChildren)
{
    return checkTree(*this, IncludeChildren, [](TLevel &L) {
        TBaseObject *p = L.GetNIRProfilePrimary();
        return p && p->ValidObjectExistsNew();
    });
}

// One valid profile among the three ranks is enough, and the search stops there. With no profile
// at all the answer is false.
bool TLevel::AnyValidNIRProfileAvailable()
{
    for (int rank = 0; rank < 3; ++rank)
        if (TBaseObject *p = GetNIRProfile(rank); p && p->ValidObjectExistsNew())
            return true;
    return false;
}

// A level without a primary profile answers true here, but fails in
// CheckValidationOfNIRHygieneProfiles.
bool TLevel::AnyValidNIRProfilePrimaryAvailable()
{
    TBaseObject *p = GetNIRProfilePrimary();
    return !p || p->ValidObjectExists();
}

// --- Inspections ------------------------------------------------------------------------------------

namespace {

// Goes through all sampling schemes of the customer and counts the samples of this level whose
// state passes Counted. A level sampled in three schemes counts three times; without a customer
// the count is 0.
template <typename Counts> std::int32_t countSamples(TLevel &Level, Counts Counted)
{
    TCustomer *customer = Level.GetCustomerLevel();
    if (!customer)
        return 0;
    std::int32_t count = 0;
    TSamplingSchemeList *schemes = customer->GetSamplingSchemeList();
    for (int i = 0; i < schemes->GetCount(); ++i)
        schemes->GetItems(i)->ForEachSampleLevel([&](TSampleLevel &S) {
            // The level is matched by address, so the samples have to point at this very object.
            // Samples of child levels are not included.
            if (S.GetLevel() == &Level && Counted(S.GetSampleState()))
                ++count;
        });
    return count;
}

} // namespace

std::int32_t TLevel::InspectionCount()
{
    return countSamples(*this, [](TInspectionState) { return true; });
}

std::int32_t TLevel::InspectionCountSendToDevice()
{
    return countSamples(*this, [](TInspectionState S) { return S == TInspectionState::sSendToDevice; });
}

// Everything that is neither accepted nor rejected, so samples sent to a device are counted here
// as well as in InspectionCountSendToDevice.
std::int32_t TLevel::InspectionCountNotInspected()
{
    return countSamples(*this, [](TInspectionState S) {
        return S != TInspectionState::sAccepted && S != TInspectionState::sRejected;
    });
}

std::int32_t TLevel::InspectionCountRejected()
{
    return countSamples(*this, [](TInspectionState S) { return S == TInspectionState::sRejected; });
}

std::int32_t TLevel::InspectionCountAccepted()
{
    return countSamples(*this, SampleStateAccepted);
}

// Leaves the count to the customer's scheme list. A customer that is being deleted or destroyed is
// not asked, since its lists may already be coming down; the answer is then 0.
std::int32_t TLevel::GetRejectedInspections()
{
    TCustomer *customer = GetCustomerLevel();
    return customer && !customer->GetDeleting() && !customer->GetDestroying() ? customer->GetSamplingSchemeList()->LevelRejectedInInspections(this) : 0;
}

std::int32_t TLevel::GetAcceptedInspections()
{
    TCustomer *customer = GetCustomerLevel();
    return customer && !customer->GetDeleting() && !customer->GetDestroying() ? customer->GetSamplingSchemeList()->LevelAcceptedInInspections(this) : 0;
}

// A level without a basis model passes: the check is about links whose object is not valid, not
// about missing links.
bool TLevel::CheckValidationOfBasisModel(bool IncludeChildren)
{
    return checkTree(*this, IncludeChildren, [](TLevel &L) {
        TBaseObject *m = L.GetBasisModel();
        return !m || m->ValidObjectExists();
    });
}

bool TLevel::CheckValidationOfWPBasisModel(bool IncludeChildren)
{
    return checkTree(*this, IncludeChildren, [](TLevel &L) {
        TBaseObject *m = L.GetWPBasisModel();
        return !m || m->ValidObjectExists();
    });
}

namespace {

// The plans a check by plan type looks at: all used types for ptNoPlanType / ptAllPlanTypes, the
// one plan (when it exists) for a single type, none for any other value.
template <typename Passes> bool plansPass(TLevel &Level, TPlanType PlanType, Passes Pass)
{
    const int type = Ord(PlanType);
    const int first = Ord(TPlanType::ptPlanType0), last = Ord(TPlanType::ptPlanType4);
    // Relies on ptNoPlanType and ptAllPlanTypes coming before ptPlanType0 in the enum. A plan type
    // that has no plan is passed over, so a level without plans passes.
    if (type <= Ord(TPlanType::ptAllPlanTypes)) {
        for (int t = first; t <= last; ++t)
            if (TPlan *plan = Level.GetPlanList()->GetPlan(TPlanType(t)); plan && !Pass(*plan))
                return false;
        return true;
    }
    if (type > last)
        return true;
    TPlan *plan = Level.GetPlanList()->FindPlan(PlanType);
    return !plan || Pass(*plan);
}

} // namespace

bool TLevel::CheckValidationOfPgmCode(bool IncludeChildren, TPeriodType PeriodType, TPlanType PlanType)
{
    return checkTree(*this, IncludeChildren, [&](TLevel &L) {
        return plansPass(L, PlanType, [&](TPlan &Plan) { return Plan.CheckValidationOfPgmCode(PeriodType); });
    });
}

// Each plan is judged by its own service record, not by that of the level.
bool TLevel::CheckValidationOfQualityProfile(bool IncludeChildren, TPlanType PlanType)
{
    return checkTree(*this, IncludeChildren, [&](TLevel &L) {
        return plansPass(L, PlanType, [](TPlan &Plan) {
            // The getter answers nothing for a profile that was not found as well as for none, so
            // the carried user ID tells the two apart.
            TServiceInfo *service = Plan.GetServiceInfo();
            // No profile and an empty ID passes, as nothing was chosen. An ID without a profile
            // fails, as the chosen one was not found.
            return service->GetQualityProfile() || service->QualityProfileID().isEmpty();
        });
    });
}

// Without a hygienic room type there is no requirement and so no error. With a room type but no
// quality profile the answer is an error at once; with both, the room type judges the profile's
// lowest level.
TQualityHygenicConnectionErrorType TLevel::GetQualityHygenicConnectionError()
{
    auto *type = dynamic_cast<THygienicRoomType *>(GetHygienicRoomType());
    if (!type)
        return TQualityHygenicConnectionErrorType::qhcNone;
    TServiceInfo *service = GetServiceInfo();
    TQualityProfile *profile = service ? service->GetQualityProfile() : nullptr;
    if (!profile)
        return TQualityHygenicConnectionErrorType::qhcError;
    return type->QualityHygenicConnectionError(profile->GetLowestLevel());
}

// The level itself counts, even when the children are left out. The search goes depth-first and
// ends at the first match.
bool TLevel::CheckForAnyConnectedLevelType(TLevelType LevelType, bool IncludeChildren)
{
    if (GetLevelType() == LevelType)
        return true;
    if (!IncludeChildren)
        return false;
    TLevelList *children = GetLevelList();
    for (int i = 0, n = children->GetCount(); i < n; ++i)
        if (children->GetItems(i)->CheckForAnyConnectedLevelType(LevelType, true))
            return true;
    return false;
}

namespace {

// Uses the active user's settings for the text, so a question names a level the way the user's
// settings write it. Without a user or settings the plain text is used, and a null level, such as
// a missing customer, gives an empty text.
QString nodeText(TLevel *Level)
{
    if (!Level)
        return {};
    TUser *user = TUserList::GetActiveUser();
    TUserSettings *settings = user ? user->GetSettings() : nullptr;
    return settings ? settings->GetNodeText(Level) : Level->GetText();
}

void statusLine(const TSetStatusTextInfo &SetStatusText, const char *Verb, TLevel &Level)
{
    // The callback is optional; without it nothing is built. The line has the form "Checking
    // identification: text".
    if (SetStatusText)
        SetStatusText(QLatin1String(Verb) + QStringLiteral("  ") + Level.GetIdentification() + QStringLiteral(": ") +
                      Level.GetText());
}

const QString CRLF = QStringLiteral("\r\n");

// The explained buttons must match the set that FixUniqueIDProblems shows: with Flagged there are
// "No" and "No To All", without it there are not.
QString uniqueIDQuestion(TLevel &Level, bool Flagged)
{
    QString text = Flagged ? QStringLiteral("This level/room has been marked with \"Probably not unique id\".")
                           : QStringLiteral("This level/room has been selected and requested a new \"unique id\".");
    text += CRLF + CRLF + QStringLiteral("Customer : ") + nodeText(Level.GetCustomerLevel()) + CRLF +
            QStringLiteral("Path : ") + Level.GetOwnerPathNames() + CRLF + QStringLiteral("Level : ") +
            nodeText(&Level) + CRLF + QStringLiteral("\"Unique ID\" : ") + Level.GetUniqueID() + CRLF + CRLF;
    text += QStringLiteral("Is it safe to give a new \"Unique ID\"? (Not any label reference put up on location etc.)?") +
            CRLF + CRLF;
    if (Flagged)
        text += QStringLiteral("\"Yes\" - New \"Unique ID\" to room.") + CRLF +
                QStringLiteral("\"Yes To All\" - New \"Unique ID\" to ALL rooms marked \"Possible Unique ID Error\".") + CRLF +
                QStringLiteral("\"No\" - Keep \"Unique ID\" and remove \"Possible Unique ID Error\" flag.") + CRLF +
                QStringLiteral("\"No To All\" - Keep \"Unique ID\" on ALL rooms and remove \"Possible Unique ID Error\" flag.") +
                CRLF + QStringLiteral("\"Ignore\" - Do nothing on this room.");
    else
        text += QStringLiteral("\"Yes\" - New \"Unique ID\" to room.") + CRLF +
                QStringLiteral("\"Yes To All\" - New \"Unique ID\" to ALL selected rooms/levels.") + CRLF +
                QStringLiteral("\"Ignore\" - Do nothing on this room.");
    return text;
}

} // namespace

// Handles this level and then its children. FixingType is shared by reference through the whole
// recursion, so a confirmed "to all" answer also holds for the levels visited later. False means
// that the user stopped, and every caller up the tree then stops too.
bool TLevel::FixUniqueIDProblems(bool IncludeChildren, bool OnlyFlagged, const TSetCurrentLevel &SetCurrentLevel,
                                 const TSetStatusTextInfo &SetStatusText, TUniqueIDFixingType &FixingType)
{
    using B = TMsgDlgBtn;
    bool goOn = true, restart = false;
    // Read once at the start, before any answer can clear the flag.
    const bool flagged = GetFlagPossibleUniqueIDError();
    // The status line is written first, while the level still has its old ID.
    auto renew = [&] {
        statusLine(SetStatusText, "Updating", *this);
        SetFlagPossibleUniqueIDError(false);
        SetNewUniqueID();
    };
    // Asks again before a choice for all rooms. "Yes" switches the mode, "No" leaves it, and both
    // start this level over; after "No" the same question comes back. Any other answer ends the
    // whole run.
    auto confirmAll = [&](const QString &Text, TUniqueIDFixingType OnYes) {
        const TModalResult r = MessageDlg(Text, TMsgDlgType::mtWarning, TMsgDlgButtons{B::mbYes, B::mbNo, B::mbCancel});
        if (r == TModalResult::mrYes)
            FixingType = OnYes;
        if (r == TModalResult::mrYes || r == TModalResult::mrNo)
            restart = true;
        else
            goOn = false;
    };
    if (!OnlyFlagged || flagged) {
        switch (FixingType) {
        case TUniqueIDFixingType::uidfAskQuestion: {
            statusLine(SetStatusText, "Checking", *this);
            if (SetCurrentLevel)
                SetCurrentLevel(this);
            // The flagged text and buttons appear only in a run limited to flagged levels. A
            // flagged level in a run over all selected levels gets the shorter question.
            const bool asFlagged = OnlyFlagged && flagged;
            const TMsgDlgButtons buttons = asFlagged
                ? TMsgDlgButtons{B::mbYes, B::mbNo, B::mbCancel, B::mbIgnore, B::mbNoToAll, B::mbYesToAll}
                : TMsgDlgButtons{B::mbYes, B::mbCancel, B::mbIgnore, B::mbYesToAll};
            switch (MessageDlg(uniqueIDQuestion(*this, asFlagged), TMsgDlgType::mtConfirmation, buttons)) {
            // Leaves both ID and flag as they are and goes on with the children, so a later run
            // over flagged levels asks about this one again.
            case TModalResult::mrIgnore: break;
            case TModalResult::mrYes: renew(); break;
            case TModalResult::mrNo: SetFlagPossibleUniqueIDError(false); break;
            case TModalResult::mrNoToAll:
                confirmAll(QStringLiteral("Are you sure that you want to keep all the rooms unique identifyers and "
                                          "reset the \"Possible Unique ID Error\" flag."),
                           TUniqueIDFixingType::uidfChangeStateToOK);
                break;
            case TModalResult::mrYesToAll:
                confirmAll(QStringLiteral("Are you sure that you want to set new unique identifyers for all the rooms "
                                          "and reset the \"Possible Unique ID Error\" flags."),
                           TUniqueIDFixingType::uidfSetNewID);
                break;
            // Cancel, or closing the dialog in another way, ends the run for all remaining levels.
            // Changes already made stay.
            default: goOn = false; break;
            }
            break;
        }
        // The two modes for all rooms ask nothing; this one renews the ID, the next keeps it and
        // just clears the flag.
        case TUniqueIDFixingType::uidfSetNewID: renew(); break;
        case TUniqueIDFixingType::uidfChangeStateToOK:
            statusLine(SetStatusText, "Updating", *this);
            SetFlagPossibleUniqueIDError(false);
            break;
        }
    } else {
        statusLine(SetStatusText, "Checking", *this);
    }
    // Before a restart the children are left alone, because the second pass visits them; otherwise
    // they would be handled twice.
    if (IncludeChildren && !restart) {
        TLevelList *children = GetLevelList();
        for (int i = 0, n = children->GetCount(); goOn && i < n; ++i)
            goOn = children->GetItems(i)->FixUniqueIDProblems(IncludeChildren, OnlyFlagged, SetCurrentLevel, SetStatusText,
                                                             FixingType);
    }
    // After a confirmed "Yes To All" FixingType is uidfSetNewID, so this second pass renews this
    // level and its children without asking. The flag was not touched before, so a run limited to
    // flagged levels still takes this one. Levels finished earlier are not visited again.
    if (goOn && restart)
        goOn = FixUniqueIDProblems(IncludeChildren, OnlyFlagged, SetCurrentLevel, SetStatusText, FixingType);
    return goOn;
}

// --- Sections ------------------------------------------------------------------------------------

void TLevel::AddToSections(const TRect &Rect)
{
    // The sections are kept by the customer, so for a level without one this does nothing; the
    // same goes for RemoveFromSection.
    if (TCustomer *customer = GetCustomerLevel())
        customer->GetSectionList()->AddLevel(Rect, this);
}

void TLevel::RemoveFromSection()
{
    if (TCustomer *customer = GetCustomerLevel())
        customer->GetSectionList()->DeleteLevel(this);
}

} // namespace kv
