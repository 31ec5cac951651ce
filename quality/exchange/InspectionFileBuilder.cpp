// The inspection file a device receives: the header sections, the scheme, plan and inspection,
// the additional requirements, one block per sampled room (and its extra room), the levels above
// the rooms, and "[End]".
#include "quality/exchange/HandPCManeger.h"

#include "app/properties/columns/LevelPropManagers.h"
#include "domain/helpers/NumberConversions.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/levels/Adresses.h"
#include "domain/levels/Contacts.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/quality/AdditionalRequirements.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/NIRImpurities.h"
#include "domain/quality/SampleNIRs.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/ServiceInfos.h"
#include "quality/exchange/InspectionFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kv {

namespace {

// Separator handed to SplittingMemo for comments and checkpoint lists, in the requirement,
// impurity, risc point and profile rows alike. A reader that splits those texts depends on this
// exact string.
const QString kCheckpointJoin = QStringLiteral("||");

// Lets pending Qt events run between levels during a long build. The instance check makes it do
// nothing in a program that has no application object.
void processMessages()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// Object ID as text, with -1 for a null object. Callers can therefore pass an absent customer or
// parent straight in and the key still appears with a number.
QString id(const TBaseObject *Object) { return QString::number(Object ? Object->GetOID() : -1); }

// The room's limits come from its active plan's quality profile; none without plan or service.
TQualityProfile *roomProfile(TLevel *Level)
{
    // The plan and the service are tested before the profile is fetched. The result can still be
    // null when the service has no quality profile, so the caller has to test it again.
    if (!Level || !Level->GetActivePlan() || !Level->GetServiceInfo())
        return nullptr;
    return Level->GetServiceInfo()->GetQualityProfile();
}

// Writes the dust and spot limits per surface for a room or an extra room. It goes by the level's
// own active plan through roomProfile, not by the inspection's plan.
void rejectData(TExchangeFileLines &F, TLevel *Level)
{
    F.Section(QStringLiteral("RoomRejectData"));
    F.Add(QStringLiteral("ID"), id(Level));
    TQualityProfile *p = roomProfile(Level);
    // Dust comes first, then spot: limits 2 and 4 become "2,4". Without a profile the same
    // two-field shape is kept as "0,0", so a reader finds both fields in either case.
    auto pair = [](int Dust, int Spot) { return QString::number(Dust) + QLatin1Char(',') + QString::number(Spot); };
    F.Add(QStringLiteral("Inventory"), p ? pair(p->GetEquipmentDustLevel(), p->GetEquipmentSpotLevel()) : QStringLiteral("0,0"));
    F.Add(QStringLiteral("Wall"), p ? pair(p->GetWallDustLevel(), p->GetWallSpotLevel()) : QStringLiteral("0,0"));
    F.Add(QStringLiteral("Floor"), p ? pair(p->GetFloorDustLevel(), p->GetFloorSpotLevel()) : QStringLiteral("0,0"));
    F.Add(QStringLiteral("Ceiling"), p ? pair(p->GetLoftDustLevel(), p->GetLoftSpotLevel()) : QStringLiteral("0,0"));
}


// Maps a kind number to the matching getter of the room type. Its caller uses the same number as
// index into ExchangeHygieneKeys, so the hv constants, this switch and that key table must stay in
// the same order. Any number without a case of its own falls to the last getter.
std::int32_t hygieneValue(const THygienicRoomType &Type, int Kind)
{
    using T = THygienicRoomType;
    switch (Kind) {
    case T::hvPatientLight: return Type.GetPatientLight();
    case T::hvBedside: return Type.GetBedside();
    case T::hvSinkAndFaucet: return Type.GetSinkAndFaucet();
    case T::hvScreen: return Type.GetScreen();
    case T::hvOtherSanitary: return Type.GetOtherSanitary();
    case T::hvGrip: return Type.GetGrip();
    case T::hvTable: return Type.GetTable();
    case T::hvStands: return Type.GetStands();
    case T::hvTechInst: return Type.GetTechInst();
    default: return Type.GetOtherTechInst();
    }
}

// The room type's requirements; a room without one gives the empty type's values.
void hygienicRejectData(TExchangeFileLines &F, TLevel *Level, THygienicRoomType *Type)
{
    static THygienicRoomType *const empty = static_cast<THygienicRoomType *>(
        TBaseObject::CreateInstance(THygienicRoomType::StaticClassInfo(), nullptr, 0));
    const THygienicRoomType &type = Type ? *Type : *empty;
    F.Section(QStringLiteral("RoomRejectData Hygienic"));
    F.Add(QStringLiteral("ID"), id(Level));
    F.Add(QStringLiteral("Hygienic_HumanBio"), ExchangeFlag(type.GetHumanBio()));
    // ObjectValueCount must not exceed the ten entries of ExchangeHygieneKeys, because k indexes
    // that table directly. A new kind needs a key there and a case in hygieneValue.
    for (int k = 0; k < THygienicRoomType::ObjectValueCount; ++k)
        F.Add(QLatin1String(ExchangeHygieneKeys[k]), hygieneValue(type, k));
}

// The three room type keys of a [Level] section, written for sampled and extra rooms in hygienic
// inspections. A room without a type still gets all three, as -1, an empty name and level 0.
void hygienicLevelLines(TExchangeFileLines &F, THygienicRoomType *Type)
{
    F.Add(QStringLiteral("HygienicRoomTypeID"), Type ? id(Type) : QStringLiteral("-1"));
    F.Add(QStringLiteral("HygienicRoomTypeName"), Type ? Type->GetText() : QString());
    F.Add(QStringLiteral("HygienicLevel"), Type ? Type->GetHygienicLevel() : 0);
}

// Builds one profile as a flat list separated by ";". With N as ImpurityCount, fields 0 to 2 are
// user ID, text and comment, fields 3 to N+2 the impurity IDs, and then each risc point takes N+1
// fields: its user ID and N maxima. Risc point k, counted from 0, thus starts at field 3 + N + k *
// (N + 1), so changing any part moves everything behind it.
QString nirProfileRow(TNIRHygieneProfile *Profile)
{
    QString row = ExchangeQuoted(Profile->GetUserID()) + QLatin1Char(';') + ExchangeQuoted(Profile->GetText()) +
                  QLatin1Char(';') + ExchangeQuoted(SplittingMemo(Profile->GetComment(), kCheckpointJoin)) + QLatin1Char(';');
    // Each impurity ID brings its own trailing ";", so the first risc point can follow directly.
    // That is why the loop further down puts a separator only before the second and later risc
    // points.
    for (int n = 1; n <= TNIRHygieneProfile::ImpurityCount; ++n)
        row += ExchangeQuoted(Profile->ImpurityID(n)) + QLatin1Char(';');
    TNIRProfileRelList *relations = Profile->GetRiscPointList();
    for (int k = 0; k < relations->GetCount(); ++k) {
        auto *rel = static_cast<TNIRProfileRel *>(relations->GetItem(k));
        QStringList part{ExchangeQuoted(rel->GetUserID())};
        for (int n = 1; n <= TNIRHygieneProfile::ImpurityCount; ++n) {
            TBaseObject *impurity = Profile->GetImpurity(n);
            // An impurity slot that is empty or holds an object with a negative ID gets -1 in
            // place of a maximum. The field stays in the row, so the maxima keep lining up with
            // the impurity IDs.
            part << QString::number(!impurity || impurity->GetOID() < 0 ? -1 : int(rel->GetImpurityMax(n)));
        }
        row += (k > 0 ? QStringLiteral(";") : QString()) + part.join(QLatin1Char(';'));
    }
    return row;
}

// Writes the room's NIR profiles with zeroed result counters, then a second section with one zero
// line per risc point. Used for the sampled room and for its extra room, each with its own
// TSampleNIR. Part and Basis may both be null.
void nirRoomSections(TExchangeFileLines &F, TLevel *Level, TSampleNIR *Part, TBasisSet *Basis, bool Locked)
{
    F.Section(QStringLiteral("RoomData NIR"));
    F.Add(QStringLiteral("ID"), id(Level));
    // A profile with a negative ID counts as no profile and gives an empty user ID, the same as a
    // null one.
    auto userID = [](TBaseObject *Profile) {
        return Profile && Profile->GetOID() >= 0 ? Profile->GetUserID() : QString();
    };
    // Without a basis set the six profile keys are left out altogether; with a basis set but no
    // Part they are written with empty values. The three counters after the block are written in
    // both cases.
    if (Basis) {
        F.Add(QStringLiteral("NIRPrimary"), Part ? userID(Part->GetNIRProfilePrimary()) : QString());
        // In a locked inspection the secondary and tertiary IDs are sent empty while their keys
        // stay in place. The primary ID is not affected.
        F.Add(QStringLiteral("NIRSecondary"), Part && !Locked ? userID(Part->GetNIRProfileSecondary()) : QString());
        F.Add(QStringLiteral("NIRTertiary"), Part && !Locked ? userID(Part->GetNIRProfileTertiary()) : QString());
        F.Add(QStringLiteral("NIRPrimaryInfo"), Part ? Part->GetNIRInfoTextPrimary() : QString());
        F.Add(QStringLiteral("NIRSecondaryInfo"), Part ? Part->GetNIRInfoTextSecondary() : QString());
        F.Add(QStringLiteral("NIRTertiaryInfo"), Part ? Part->GetNIRInfoTextTertiary() : QString());
    }
    F.Add(QStringLiteral("Inspected"), 0);
    F.Add(QStringLiteral("Rejected"), 0);
    F.Add(QStringLiteral("InspectedProfile"), 0);

    F.Section(QStringLiteral("RoomData NIR Input"));
    F.Add(QStringLiteral("ID"), id(Level));
    // The section header and the room ID are already written at this point, so a room without NIR
    // data still has the section, just without risc point lines.
    if (!Basis || !Part)
        return;
    const char *const kinds[] = {"Primary ", "Secondary ", "Tertiary "};
    TBaseObject *profiles[] = {Part->GetNIRProfilePrimary(), Part->GetNIRProfileSecondary(), Part->GetNIRProfileTertiary()};
    for (int p = 0; p < 3; ++p) {
        const QString wanted = userID(profiles[p]);
        // The profile is looked up by user ID in the basis set, the same list that fills [NIR
        // Profiles]. The number of lines below therefore agrees with the risc points sent in that
        // section. An empty ID, or one the basis set does not know, gives no lines.
        TNIRHygieneProfile *profile =
            wanted.isEmpty() ? nullptr : Basis->GetNIRHygieneProfileList()->GetNIRHygieneProfileByID(wanted);
        if (!profile)
            continue;
        // Numbering starts at 1 for each kind, unlike the numbered rows of the NIR sections, which
        // start at 0. A primary profile with three risc points gives "Primary 1" to "Primary 3";
        // the blank comes from the end of the kind's text.
        for (int k = 1; k <= profile->GetRiscPointList()->GetCount(); ++k)
            F.Add(QLatin1String(kinds[p]) + QString::number(k), QStringLiteral("0,0,0,0,0"));
    }
}

struct TCatalogueField {
    QString Name, Caption;
    int Kind;
};

// The level-property catalogue's stored fields in registration order, read once: the catalogue
// is fixed for the life of the program.
const std::vector<TCatalogueField> &catalogueFields()
{
    // The list is filled on the first call. If building it throws, the static stays uninitialised
    // and the next call tries again; propertySections catches such an error.
    static const std::vector<TCatalogueField> fields = [] {
        std::vector<TCatalogueField> out;
        auto manager = props::TPropManager::Create<props::TLevelPropManager>(QStringLiteral("InspectionFileProps"), true);
        // Columns without a property name are skipped, as they have nothing to be matched by. The
        // kind is stored one below the column's value kind, so a value kind of 3 is sent as 2.
        for (const props::TColumn *column : manager->Columns().InRegistrationOrder())
            if (!column->GetPropName().isEmpty())
                out.push_back({column->GetPropName(), column->GetCaption(), int(column->GetValueKind()) - 1});
        return out;
    }();
    return fields;
}

// [Properties] and [Field Layout] of the scheme's editable properties; an error ends the step
// and keeps what was written.
void propertySections(TExchangeFileLines &F, const QString &EditableProps)
{
    // Only this step is cut short by an error: the exception is swallowed here and
    // BuildInspectionFile goes on with the rooms. [Properties] may then be incomplete, and [Field
    // Layout] may be absent.
    try {
        F.Section(QStringLiteral("Properties"));
        for (const TCatalogueField &field : catalogueFields())
            if (EditableProps.contains(field.Name))
                F.AddRaw(QStringLiteral("Property = ") + ExchangeQuoted(field.Name) + QLatin1Char(';') +
                         ExchangeQuoted(field.Caption) + QLatin1Char(';') + QString::number(field.Kind));
        F.Section(QStringLiteral("Field Layout"));
        // The layout text is sent line by line. CR LF is first reduced to LF so that the split
        // leaves no CR at the line ends; blank lines are dropped. The lines go out raw because
        // they need not have the form "Key = Value".
        QString text = EditableProps;
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            F.AddRaw(ExchangeSingleLine(line));
    } catch (const std::exception &) {
    }
}

// The room's address of kind 1 when it holds any data, then one section per contact.
void adressAndContacts(TExchangeFileLines &F, TLevel *Room)
{
    // An address whose text is empty gets no section at all, in contrast to the room sections,
    // which are written even without data.
    if (TAdress *adress = Room->GetAdress(); adress && !adress->GetAdressAsText().isEmpty()) {
        F.Section(QStringLiteral("Adress"));
        F.Add(QStringLiteral("ID"), id(Room));
        F.Add(QStringLiteral("Adress1"), ExchangeLeft(adress->GetAdress1(), 40));
        F.Add(QStringLiteral("Adress"), ExchangeLeft(adress->GetAdress2(), 40));
        F.Add(QStringLiteral("ZipCOde"), ExchangeLeft(adress->GetZipCode(), 10));
        F.Add(QStringLiteral("City"), ExchangeLeft(adress->GetCity(), 30));
        F.Add(QStringLiteral("StateContry"), ExchangeLeft(adress->GetStateCountry(), 30));
    }
    TContactList *contacts = Room->GetContactList();
    // Every contact opens a section of the same name with the same room ID, so a reader has to
    // treat repeated [Contact] sections as a list rather than as one section.
    for (int i = 0; i < contacts->GetCount(); ++i) {
        auto *contact = static_cast<TContact *>(contacts->GetItem(i));
        F.Section(QStringLiteral("Contact"));
        F.Add(QStringLiteral("ID"), id(Room));
        F.Add(QStringLiteral("Type"), contact->GetContactType());
        F.Add(QStringLiteral("FirstName"), ExchangeLeft(contact->GetFirstName(), 30));
        F.Add(QStringLiteral("LastName"), ExchangeLeft(contact->GetLastName(), 30));
        F.Add(QStringLiteral("Telephone"), ExchangeLeft(contact->GetTelephone(), 30));
        F.Add(QStringLiteral("MobilePhone"), ExchangeLeft(contact->GetMobilePhone(), 30));
    }
}

// Customer reference of a level: "0" for a customer itself, the customer's ID for a level below
// one, and empty when no customer is found. Empty and "0" thus mean different things.
QString customerID(TLevel *Level)
{
    if (Level->GetLevelType() == TLevelType::ltCustomer)
        return QStringLiteral("0");
    TCustomer *customer = Level->GetCustomerLevel();
    return customer ? id(customer) : QString();
}

// Owner reference of a level: "0" for a customer, which ends the chain of owners in the file,
// otherwise the parent's ID, or -1 when there is no parent.
QString ownerID(TLevel *Level)
{
    if (Level->GetLevelType() == TLevelType::ltCustomer)
        return QStringLiteral("0");
    return id(Level->GetParentLevel());
}

// The levels above Level's owner P, nearest first up to and including the first customer, then P.
void collectParents(TLevel *Level, QList<TLevel *> &Parents)
{
    // An owner with a negative ID counts as no owner, and nothing is added for such a room.
    TLevel *owner = Level ? Level->GetParentLevel() : nullptr;
    if (!owner || owner->GetOID() < 0)
        return;
    QList<TLevel *> chain;
    // For a room on floor F in building B of customer C the chain becomes B, C and then F, since
    // the owner is appended after the climb. The climb also ends at a level with a negative ID.
    for (TLevel *up = owner->GetParentLevel(); up && up->GetOID() >= 0; up = up->GetParentLevel()) {
        chain << up;
        if (up->GetLevelType() == TLevelType::ltCustomer)
            break;
    }
    chain << owner;
    for (TLevel *level : chain) {
        bool known = false;
        // Levels are compared by ID, so two objects for the same level count as one. After B, C,
        // F, a room on another floor G of the same building adds only G, and a second room on F
        // adds nothing.
        for (TLevel *p : Parents)
            known = known || p->GetOID() == level->GetOID();
        if (!known)
            Parents << level;
    }
}

} // namespace

// Writes [State], [FileInfo] and [Settings]. A null scheme, plan or customer is tolerated here and
// gives false flags, zeros and an empty file name. BuildInspectionFile has already refused a
// missing scheme or plan before it calls this.
void THandPCManeger::WriteInspectionHeader(TExchangeFileLines &F, TInspection *Inspection)
{
    TSamplingScheme *scheme = Inspection->SamplingScheme();
    TSamplingPlan *plan = Inspection->SamplingPlan();
    TCustomer *customer = Inspection->Customer();
    // The clock is read once so that FileDateTime and FileDateCode describe the same moment.
    const TDateTime moment = now();

    F.Section(QStringLiteral("State"));
    // Written raw to keep the two blanks after the "="; Add would put only one there. The same
    // holds for the Inspected line of [Inspection].
    F.AddRaw(QStringLiteral("Inspected =  0"));
    F.AddRaw(QStringLiteral("InspectedData =  0"));

    F.Section(QStringLiteral("FileInfo"));
    F.Add(QStringLiteral("FileFormatVersion"), 421);
    F.Add(QStringLiteral("RevisionNo"), 2);
    F.Add(QStringLiteral("NIRRevisionNo"), 1);
    F.Add(QStringLiteral("FileDateTime"), ExchangeDateTime(moment));
    F.Add(QStringLiteral("FileDateCode"), ExchangeDateCode(moment));
    F.Add(QStringLiteral("UnitSystem"), m_unitSystem);
    F.Add(QStringLiteral("CustomerInfoFilename"), customer ? CustomerInfoFileName(customer, false) : QString());

    F.Section(QStringLiteral("Settings"));
    const bool normal = scheme && scheme->GetNormalInspection();
    F.Add(QStringLiteral("InspectionType"), normal ? QStringLiteral("00: INSTA 800") : QStringLiteral("01: INSTA 800 Modified"));
    const TSampleSizeType size = Inspection->GetSampleSizeType();
    // The sample size type is the inspection's own, while [Scheme] writes the scheme's. A type
    // other than these three leaves SamplingType out, but its number still goes out as
    // SampleSizeType below.
    switch (size) {
    case TSampleSizeType::ssSingleSample:
        F.Add(QStringLiteral("SamplingType"), QStringLiteral("00: ISO 2859-1 Single Sampling"));
        break;
    case TSampleSizeType::ssDoubleSample:
        F.Add(QStringLiteral("SamplingType"), QStringLiteral("01: ISO 2859-1 Double Sampling"));
        break;
    case TSampleSizeType::ssTotalSample:
        F.Add(QStringLiteral("SamplingType"), QStringLiteral("02: ISO 2859-1 Total Sampling"));
        break;
    default:
        break;
    }
    F.Add(QStringLiteral("InspectionINSTA800"), ExchangeFlag(scheme && scheme->GetINSTA800Inspection()));
    F.Add(QStringLiteral("InspectionDSF2451"), ExchangeFlag(scheme && scheme->GetHygienicInspection()));
    F.Add(QStringLiteral("InspectionINSTA800Level1To5"), ExchangeFlag(scheme && scheme->GetLevel1To5Inspection()));
    F.Add(QStringLiteral("InspectionAdditionalRequirements"), ExchangeFlag(scheme && scheme->GetAddReqInspection()));
    F.Add(QStringLiteral("InspectionNIR"), ExchangeFlag(scheme && scheme->GetNIRInspection()));
    F.Add(QStringLiteral("SampleSizeType"), int(size));
    F.Add(QStringLiteral("SampleAcceptanceValue0"), plan ? plan->GetAC() : 0);
    F.Add(QStringLiteral("SampleRejectionValue0"), plan ? plan->GetRC() : 0);
    // The numbers ending in 1 belong to the second round, so they exist only for double sampling.
    // A reader must expect these two keys to be missing otherwise.
    if (size == TSampleSizeType::ssDoubleSample) {
        F.Add(QStringLiteral("SampleAcceptanceValue1"), plan ? plan->GetAC2() : 0);
        F.Add(QStringLiteral("SampleRejectionValue1"), plan ? plan->GetRC2() : 0);
    }
    F.Add(QStringLiteral("QuitWhenRejected"), ExchangeFlag(scheme && scheme->GetQuitInspectionOnRejection()));
    F.Add(QStringLiteral("ShowResults"), ExchangeFlag(scheme && scheme->GetShowResultOnTulmDevice()));
    F.Add(QStringLiteral("PhotoFunctionsEnabled"), ExchangeFlag(scheme && scheme->GetPhotoFunctionEnabled()));
    F.Add(QStringLiteral("CurrentSampleRound"), 0);
    // This condition must match the one for "locked" in BuildInspectionFile, which decides whether
    // secondary and tertiary profiles are sent. If they differ, the flag contradicts the room
    // data.
    F.Add(QStringLiteral("Locked NIR"),
          ExchangeFlag(scheme && scheme->GetNIRInspection() &&
                       scheme->GetSplittingType() == TSampleSplittingType::ssplNIRHygieneProfiles));
}

// Appends the whole file to F without clearing it, so F should be empty on entry. Definitions come
// first, then the rooms that refer to them, then the levels above the rooms, which are known only
// once all rooms are done.
void THandPCManeger::BuildInspectionFile(TExchangeFileLines &F, TInspection *Inspection)
{
    TSamplingScheme *scheme = Inspection->SamplingScheme();
    TSamplingPlan *plan = Inspection->SamplingPlan();
    // Checked before the first line is written, so F is unchanged when this throws.
    if (!scheme || !plan)
        throw Exception(QStringLiteral("The inspection has no sampling plan or scheme."));
    TCustomer *customer = Inspection->Customer();
    const QString inspectionID = id(Inspection);
    const bool normal = scheme->GetNormalInspection();
    const bool hygienic = scheme->GetHygienicInspection();

    WriteInspectionHeader(F, Inspection);

    F.Section(QStringLiteral("Scheme"));
    F.Add(QStringLiteral("ID"), id(scheme));
    F.Add(QStringLiteral("UserID"), scheme->GetUserID());
    F.Add(QStringLiteral("Name"), scheme->GetText());
    F.Add(QStringLiteral("OwnerID"), id(customer));
    F.Add(QStringLiteral("InspectionID"), inspectionID);
    F.Add(QStringLiteral("SampleSizeType"), int(scheme->GetSampleSizeType()));
    F.Add(QStringLiteral("SampleSplittingType"), int(scheme->GetSplittingType()));
    F.Add(QStringLiteral("SampleStratificationType"), int(scheme->GetStratificationType()));
    F.Add(QStringLiteral("SampleStatisticsType"), int(scheme->GetSampleStatisticsType()));

    F.Section(QStringLiteral("Plan"));
    F.Add(QStringLiteral("ID"), id(plan));
    F.Add(QStringLiteral("UserID"), ExchangeLeft(plan->GetUserID(), 15));
    F.Add(QStringLiteral("Name"), ExchangeLeft(plan->GetText(), 30));
    TQualityProfile *profile = plan->GetXQualityProfile();
    const bool byProfile = normal && scheme->GetSplittingType() == TSampleSplittingType::ssplQualityProfiles;
    // A surface is switched off only when a normal inspection is split by quality profiles, the
    // plan has a profile and that surface's spot level is negative. A spot level of -1 then gives
    // false, while 0 gives true; under any other splitting type even -1 gives true.
    auto surface = [&](int Spot) { return ExchangeFlag(!(byProfile && profile && Spot < 0)); };
    F.Add(QStringLiteral("Inventory"), surface(profile ? profile->GetEquipmentSpotLevel() : 0));
    F.Add(QStringLiteral("Wall"), surface(profile ? profile->GetWallSpotLevel() : 0));
    F.Add(QStringLiteral("Floor"), surface(profile ? profile->GetFloorSpotLevel() : 0));
    F.Add(QStringLiteral("Ceiling"), surface(profile ? profile->GetLoftSpotLevel() : 0));
    F.Add(QStringLiteral("OwnerID"), id(scheme));
    F.Add(QStringLiteral("InspectionID"), inspectionID);

    F.Section(QStringLiteral("Inspection"));
    F.Add(QStringLiteral("ID"), inspectionID);
    F.Add(QStringLiteral("UserID"), Inspection->GetUserID());
    F.Add(QStringLiteral("Name"), Inspection->GetText());
    // Line breaks have to be encoded before Add, which would turn CR and LF into blanks and lose
    // them. ExchangeCommentValue restores them when a file is read.
    F.Add(QStringLiteral("Comment"), ReplaceCRLFto4Chars(Inspection->GetComment()));
    F.AddRaw(QStringLiteral("Inspected =  0"));
    F.Add(QStringLiteral("StartDate"), ExchangeDateTime(Inspection->GetStartDate()));
    F.Add(QStringLiteral("OwnerID"), id(plan));
    // These numbers come from the inspection, one pair per round, whereas the sample values in
    // [Settings] come from the plan.
    F.Add(QStringLiteral("AcceptanceNo1"), Inspection->GetAcceptanceNo());
    F.Add(QStringLiteral("AcceptanceNo2"), Inspection->GetAcceptanceNoRound2());
    F.Add(QStringLiteral("RejectionNo1"), Inspection->GetRejectionNo());
    F.Add(QStringLiteral("RejectionNo2"), Inspection->GetRejectionNoRound2());
    F.Add(QStringLiteral("DisableInfluenceINSTA800"), ExchangeFlag(Inspection->GetDisableInfluenceINSTA800()));
    F.Add(QStringLiteral("DisableInfluenceHygienic"), ExchangeFlag(Inspection->GetDisableInfluenceHygienic()));
    F.Add(QStringLiteral("DisableInfluenceAddReq"), ExchangeFlag(Inspection->GetDisableInfluenceAddReq()));
    F.Add(QStringLiteral("DisableInfluenceNIR"), ExchangeFlag(Inspection->GetDisableInfluenceNIR()));

    // Without a customer or a basis set the catalogue sections below still get their headers but
    // no rows.
    TBasisSet *basis = customer ? customer->GetBasisSet() : nullptr;
    const bool addReq = scheme->GetAddReqInspection();
    // Kept for the room loop, which writes one answer line per requirement under the same number.
    // It stays 0 without a basis set, so definitions and answers always agree in count.
    int addReqCount = 0;
    if (addReq) {
        F.Section(QStringLiteral("Additional Requirements"));
        if (basis) {
            TAdditionalRequirementList *list = basis->GetAdditionalRequirementList();
            addReqCount = list->GetCount();
            for (int n = 0; n < addReqCount; ++n) {
                auto *r = static_cast<TAdditionalRequirement *>(list->GetItem(n));
                // The fields are positional, so their order is part of the format. They are joined
                // with ";" because a decimal may itself contain a comma: in a locale with a
                // decimal comma, 1.5 is written as "1,5".
                const QStringList fields{ExchangeQuoted(r->GetUserID()),
                                         ExchangeQuoted(r->GetText()),
                                         QString::number(int(r->GetQuestionType())),
                                         QString::number(r->GetDecimals()),
                                         ExchangeDecimal(r->GetMinValue()),
                                         ExchangeDecimal(r->GetMaxValue()),
                                         ExchangeDecimal(r->GetAcceptanceValueMin()),
                                         ExchangeDecimal(r->GetAcceptanceValueMax()),
                                         ExchangeFlag(r->GetAcceptanceOutside()),
                                         ExchangeQuoted(SplittingMemo(r->GetCheckpoints(), kCheckpointJoin)),
                                         ExchangeFlag(r->GetCheckpointsAsAcceptance()),
                                         QString::number(r->GetRejectionCheckPoints()),
                                         QString::number(r->GetRejectionPoint()),
                                         QString::number(int(r->GetRejectionType())),
                                         QString::number(int(r->GetImpactType())),
                                         ExchangeQuoted(SplittingMemo(r->GetComment(), kCheckpointJoin)),
                                         ExchangeFlag(r->GetEnableSampleTaking()),
                                         r->GetDefaultValueAsString(),
                                         ExchangeFlag(r->GetAutoFillOut())};
                F.Add(QStringLiteral("Additional Requirement %1").arg(n), fields.join(QLatin1Char(';')));
            }
        }
    }

    const bool nir = scheme->GetNIRInspection();
    const bool locked = nir && scheme->GetSplittingType() == TSampleSplittingType::ssplNIRHygieneProfiles;
    if (nir) {
        F.Section(QStringLiteral("NIR Impurities"));
        if (basis)
            for (int n = 0; n < basis->GetNIRImpurityList()->GetCount(); ++n) {
                auto *i = static_cast<TNIRImpurity *>(basis->GetNIRImpurityList()->GetItem(n));
                F.Add(QStringLiteral("NIR Impurity %1").arg(n),
                      QStringList{ExchangeQuoted(i->GetUserID()), ExchangeQuoted(i->GetText()),
                                  ExchangeQuoted(i->GetShortName()),
                                  ExchangeQuoted(SplittingMemo(i->GetComment(), kCheckpointJoin))}
                          .join(QLatin1Char(';')));
            }
        F.Section(QStringLiteral("NIR Risc Points"));
        if (basis)
            for (int n = 0; n < basis->GetNIRRiscPointList()->GetCount(); ++n) {
                TBaseObject *r = basis->GetNIRRiscPointList()->GetItem(n);
                F.Add(QStringLiteral("NIR Risc Point %1").arg(n),
                      QStringList{ExchangeQuoted(r->GetUserID()), ExchangeQuoted(r->GetText()),
                                  ExchangeQuoted(SplittingMemo(r->GetComment(), kCheckpointJoin))}
                          .join(QLatin1Char(';')));
            }
        F.Section(QStringLiteral("NIR Profiles"));
        if (basis)
            for (int n = 0; n < basis->GetNIRHygieneProfileList()->GetCount(); ++n)
                F.Add(QStringLiteral("NIR Profile %1").arg(n),
                      nirProfileRow(static_cast<TNIRHygieneProfile *>(basis->GetNIRHygieneProfileList()->GetItem(n))));
    }

    const QString editable = scheme->GetEditableProps();
    if (!editable.isEmpty())
        propertySections(F, editable);

    QList<TLevel *> parents;
    TSampleLevelList *rooms = Inspection->GetSampleLevelList();
    // Sorts the inspection's own list in place, not a copy. The order decides the sequence of the
    // rooms in the file and also that of the levels gathered in parents.
    rooms->SortList();
    for (int i = 0; i < rooms->GetCount(); ++i) {
        processMessages();
        TSampleLevel *sample = rooms->GetItems(i);
        // The sample must have a level, because its type and parent are read directly below. ID,
        // type and owner come from that level; name, user ID, door number and area come from the
        // sample.
        TLevel *room = sample->GetLevel();
        F.Section(QStringLiteral("Level"));
        F.Add(QStringLiteral("ID"), id(room));
        F.Add(QStringLiteral("UserID"), sample->GetUserID());
        F.Add(QStringLiteral("IsExtraLevel"), 0);
        F.Add(QStringLiteral("Name"), ExchangeLeft(sample->GetText(), 50));
        F.Add(QStringLiteral("DoorNumber"), sample->GetUserNumber());
        // The text is cut, not rounded: an area of 12.3456789012 is sent as "12.3456789", the
        // separator counting as one of the ten characters.
        F.Add(QStringLiteral("Area"), ExchangeLeft(ExchangeDecimal(sample->GetArea()), 10));
        F.Add(QStringLiteral("LevelType"), int(room->GetLevelType()));
        F.Add(QStringLiteral("InspectionID"), inspectionID);
        F.Add(QStringLiteral("OwnerID"), id(room->GetParentLevel()));
        F.Add(QStringLiteral("SampleRound"), sample->GetSampleRound());
        F.Add(QStringLiteral("CustomerID"), customerID(room));
        if (hygienic)
            hygienicLevelLines(F, sample->GetHygienicRoomType());
        F.Add(QStringLiteral("ControlStatus"), 0);

        // ExtraLevelSet() is asked first, so GetExtraLevel() is called only when one is set. A
        // negative ID counts as no extra room, and ExtraLevelID is then "0".
        const bool hasExtra = sample->ExtraLevelSet() && sample->GetExtraLevel()->GetOID() >= 0;
        F.Section(QStringLiteral("RoomData"));
        F.Add(QStringLiteral("ID"), id(room));
        F.Add(QStringLiteral("InspDateTim"), QString());
        // The results start zeroed, with eight fields per surface here and five per hygiene check
        // below. The number of fields is part of the format.
        for (const char *key : {"Inventory", "Wall", "Floor", "Ceiling"})
            F.Add(QLatin1String(key), QStringLiteral("0,0,0,0,0,0,0,0"));
        F.Add(QStringLiteral("ExtraLevelID"), hasExtra ? id(sample->GetExtraLevel()) : QStringLiteral("0"));
        F.Add(QStringLiteral("Inspected"), 0);
        F.Add(QStringLiteral("Comment"), QString());
        F.Add(QStringLiteral("UseExtraLevel"), QString());
        F.Add(QStringLiteral("Rejected"), 0);
        F.Add(QStringLiteral("Images"), QString());
        if (hygienic) {
            F.Section(QStringLiteral("RoomData Hygienic"));
            F.Add(QStringLiteral("ID"), id(room));
            for (const char *key : ExchangeHygieneKeys)
                F.Add(QLatin1String(key), QStringLiteral("0,0,0,0,0"));
            F.Add(QStringLiteral("Inspected"), 0);
            F.Add(QStringLiteral("Rejected"), 0);
        }
        rejectData(F, room);
        if (hygienic)
            hygienicRejectData(F, room, sample->GetHygienicRoomType());
        if (addReq) {
            F.Section(QStringLiteral("RoomData Additional Requirements"));
            F.Add(QStringLiteral("ID"), id(room));
            // Answer n belongs to definition n of [Additional Requirements]. The start value has
            // five fields, and its "0.00" has a point in every locale because it is a fixed text.
            for (int n = 0; n < addReqCount; ++n)
                F.Add(QStringLiteral("Additional Requirement %1").arg(n), QStringLiteral("1;0;0.00;0;\"\""));
            F.Add(QStringLiteral("Inspected"), 0);
            F.Add(QStringLiteral("Rejected"), 0);
        }
        if (nir)
            nirRoomSections(F, room, sample->GetSampleNIRPrimary(), basis, locked);
        adressAndContacts(F, room);
        collectParents(room, parents);
        if (hasExtra) {
            processMessages();
            // The extra room follows its sampled room directly and shares its sample round. It
            // takes its texts and net area from the level itself, and gets no [RoomData],
            // requirement, address or contact sections.
            TLevel *extra = sample->GetExtraLevel();
            // The extra room may lie under another owner than the sampled room, so its levels are
            // gathered as well; those already known are not added twice.
            collectParents(extra, parents);
            F.Section(QStringLiteral("Level"));
            F.Add(QStringLiteral("ID"), id(extra));
            F.Add(QStringLiteral("UserID"), extra->GetUserID());
            F.Add(QStringLiteral("IsExtraLevel"), 1);
            F.Add(QStringLiteral("Name"), ExchangeLeft(extra->GetText(), 50));
            F.Add(QStringLiteral("DoorNumber"), extra->GetUserNumber());
            F.Add(QStringLiteral("Area"), ExchangeLeft(ExchangeDecimal(extra->GetAreaNetto()), 10));
            F.Add(QStringLiteral("LevelType"), int(extra->GetLevelType()));
            F.Add(QStringLiteral("InspectionID"), inspectionID);
            F.Add(QStringLiteral("OwnerID"), ownerID(extra));
            F.Add(QStringLiteral("SampleRound"), sample->GetSampleRound());
            F.Add(QStringLiteral("CustomerID"), customerID(extra));
            if (hygienic)
                hygienicLevelLines(F, sample->GetExtraLevelHygienicRoomType());
            F.Add(QStringLiteral("ControlStatus"), 0);
            rejectData(F, extra);
            if (hygienic)
                hygienicRejectData(F, extra, sample->GetExtraLevelHygienicRoomType());
            if (nir)
                nirRoomSections(F, extra, sample->GetSampleNIRExtra(), basis, locked);
        }
    }
    // Written after all rooms so that each level above them appears once, however many rooms share
    // it. These sections carry no sample round, control status or room data.
    for (TLevel *level : parents) {
        processMessages();
        F.Section(QStringLiteral("Level"));
        F.Add(QStringLiteral("ID"), id(level));
        F.Add(QStringLiteral("UserID"), ExchangeLeft(level->GetUserID(), 10));
        F.Add(QStringLiteral("Name"), ExchangeLeft(level->GetText(), 50));
        F.Add(QStringLiteral("DoorNumber"), level->GetUserNumber());
        F.Add(QStringLiteral("Area"), ExchangeLeft(ExchangeDecimal(level->GetAreaNetto()), 10));
        F.Add(QStringLiteral("LevelType"), int(level->GetLevelType()));
        F.Add(QStringLiteral("InspectionID"), inspectionID);
        F.Add(QStringLiteral("OwnerID"), ownerID(level));
        F.Add(QStringLiteral("CustomerID"), customerID(level));
        F.Add(QStringLiteral("IsExtraLevel"), 0);
    }
    // Must stay the last line: ExchangeFileIsComplete takes a file for complete only when its last
    // line holds this text, so anything added after it would make the file count as cut off.
    F.AddRaw(QStringLiteral("[End]"));
}

} // namespace kv
