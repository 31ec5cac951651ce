// The customer-information file the mobile app shows and corrects a customer's premises from: the
// basis set's catalogues, the departments and the customer's whole level tree with plan types and
// floor-plan outlines. Written beside the inspection files with an empty change file next to it.
#include "quality/exchange/HandPCManeger.h"

#include "domain/drawings/CADFunc.h"
#include "domain/drawings/CADTypes.h"
#include "domain/helpers/DateRanges.h"
#include "domain/helpers/NumberConversions.h"
#include "domain/helpers/ProgramSwitches.h"
#include "domain/helpers/UniqueIDs.h"
#include "domain/core/PDInterface.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/planning/FactorInfos.h"
#include "domain/planning/ISOInfos.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/planning/ParameterTextInfos.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/WPParameterInfos.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/ServiceInfos.h"
#include "persistence/settings/DataSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Ports.h"
#include "quality/exchange/InspectionFile.h"
#include "quality/exchange/WinCEData.h"

#include <QFile>
#include <QFileInfo>

namespace kv {

namespace {

using F = TExchangeFileLines;

// A null object gives "-1", the same ID that emptyEntry() writes at the head of a catalogue. A
// reference written with this helper, such as the HygienicRoomType line of a room without one,
// therefore still points at an entry in the file.
QString id(const TBaseObject *Object) { return QString::number(Object ? Object->GetOID() : -1); }
// "-1" stands both for a null object and for an object without an owner; the file does not tell
// the two apart.
QString ownerID(const TBaseObject *Object)
{
    const TBaseObject *owner = Object ? Object->GetOwner() : nullptr;
    return QString::number(owner ? owner->GetOID() : -1);
}
// Null gives an empty string, so text() drops the line when a reference is not set. Callers rely
// on this and pass the result of a getter straight in without testing it first.
QString userID(const TBaseObject *Object) { return Object ? Object->GetUserID() : QString(); }

// The optional forms: text only when not empty, "True" only when set, numbers only when not 0.
void text(F &File, const QString &Key, const QString &Value)
{
    // An empty value leaves no trace in the file, so a missing key means "empty". Keys that must
    // appear even when empty, such as UserID and Name, go through File.Add directly.
    if (!Value.isEmpty())
        File.Add(Key, Value);
}
// False is expressed by the absence of the key; "False" is not written by this helper.
void yes(F &File, const QString &Key, bool Value)
{
    if (Value)
        File.Add(Key, QStringLiteral("True"));
}
// Zero is dropped, so a missing number reads as 0. A value where 0 has to be visible must use
// File.Add instead, as the AQL of a quality profile does.
void number(F &File, const QString &Key, double Value)
{
    if (Value != 0)
        File.Add(Key, ExchangeDecimal(Value));
}
// An entry takes one line of the file, while a comment may run over several, so its line breaks
// have to be replaced before it is added.
QString joined(const QString &Text) { return ReplaceCRLFto4Chars(Text); }

// A section of entries: one empty line before every section but the file's first.
void section(F &File, const QString &Name)
{
    // The separator depends on what File already holds, not on a flag. Sections opened through
    // this helper after the first therefore stay apart by one empty line, whichever of them were
    // skipped before.
    if (!File.Lines().isEmpty())
        File.AddRaw(QString());
    File.Section(Name);
}

// Opens a catalogue with a blank choice: ID -1, empty UserID and empty Name. WithOwner is false
// for catalogues whose real entries carry no OwnerID line either, so that the blank entry has the
// same shape as the others.
void emptyEntry(F &File, const QString &Name, bool WithOwner = true)
{
    section(File, Name);
    File.Add(QStringLiteral("ID"), -1);
    if (WithOwner)
        File.Add(QStringLiteral("OwnerID"), -1);
    File.Add(QStringLiteral("UserID"), QString());
    File.Add(QStringLiteral("Name"), QString());
}

// The common opening of a catalogue entry; callers add their own keys after it, and these land in
// the section it opened. Object must not be null: id() and ownerID() would accept that, but the
// lines after them dereference it. eachItem() meets this by passing on non-null items only.
void head(F &File, const QString &Name, const TBaseObject *Object)
{
    section(File, Name);
    File.Add(QStringLiteral("ID"), id(Object));
    File.Add(QStringLiteral("OwnerID"), ownerID(Object));
    File.Add(QStringLiteral("UserID"), Object->GetUserID());
    File.Add(QStringLiteral("Name"), Object->GetText());
    text(File, QStringLiteral("Comment"), joined(Object->GetComment()));
}

// A null list counts as an empty one and null items are skipped, so Do can dereference what it
// gets. The item arrives as TBaseObject; casting it to the real type is left to the callback.
template <typename Visit> void eachItem(TBaseList *List, Visit &&Do)
{
    if (!List)
        return;
    for (int i = 0; i < List->GetCount(); ++i)
        if (TBaseObject *item = List->GetItem(i))
            Do(item);
}

// Index p means the same period in both arrays: kPeriods[p] is its digit in the key and
// kPeriodTypes[p] its value for the getters. The two have to be changed together, along with the
// fixed bound of 3 in programLines().
const char *const kPeriods[] = {"1", "2", "3"};
const TPeriodType kPeriodTypes[] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3};

// Keys are grouped by kind and not by period: the three program codes, then the three alternative
// codes, then the three prioritized ones. These are left out when empty. The day and flow figures
// that follow are written even when 0, so a section with a program info has at least nine lines
// from here.
void programLines(F &File, TProgramInfo *Info)
{
    if (!Info)
        return;
    for (int p = 0; p < 3; ++p)
        text(File, QStringLiteral("ProgramInfoProgramCode%1AsText").arg(kPeriods[p]), Info->GetProgramCode(kPeriodTypes[p]));
    for (int p = 0; p < 3; ++p)
        text(File, QStringLiteral("ProgramInfoAltPgmP%1").arg(kPeriods[p]), Info->GetAltPgmCode(kPeriodTypes[p]));
    for (int p = 0; p < 3; ++p)
        text(File, QStringLiteral("ProgramInfoPgmP%1").arg(kPeriods[p]), Info->GetPgmPrioritized(kPeriodTypes[p]));
    for (int p = 0; p < 3; ++p) {
        const QString n = QLatin1String(kPeriods[p]);
        File.Add(QStringLiteral("ProgramInfoP%1Days").arg(n), int(Info->GetDays(kPeriodTypes[p])));
        File.Add(QStringLiteral("ProgramInfoP%1ThoFlo").arg(n), int(Info->GetThoFlo(kPeriodTypes[p])));
        File.Add(QStringLiteral("ProgramInfoP%1ThoInv").arg(n), int(Info->GetThoInv(kPeriodTypes[p])));
    }
}

// The 24 method slots of a floor relation, in slot order 2 to 25.
const char *const kFloorMethodKeys[] = {
    "FloorMetNormalMet1Period1", "FloorMetNormalMet2Period1", "FloorMetThoroughMet1Period1", "FloorMetThoroughMet2Period1",
    "FloorMetTrimMet1Period1",   "FloorMetTrimMet2Period1",   "FloorMetNormalMet1Period2",   "FloorMetNormalMet2Period2",
    "FloorMetThoroughMet1Period2", "FloorMetThoroughMet2Period2", "FloorMetTrimMet1Period2", "FloorMetTrimMet2Period2",
    "FloorMetNormalMet1Period3", "FloorMetNormalMet2Period3", "FloorMetThoroughMet1Period3", "FloorMetThoroughMet2Period3",
    "FloorMetTrimMet1Period3",   "FloorMetTrimMet2Period3",   "FloorMetPeriodic1Met1",       "FloorMetPeriodic1Met2",
    "FloorMetPeriodic2Met1",     "FloorMetPeriodic2Met2",     "FloorMetSpringMet1",          "FloorMetSpringMet2"};

// Slot i of kFloorMethodKeys is paired with the enum value mftNormalMet1P1 + i, so the names must
// keep the order of TModelFloorType. Slot 6, for example, is written as FloorMetNormalMet1Period2.
// Inserting a name or an enum value in the middle would shift the later methods to wrong keys.
// Floor is dereferenced unchecked, so callers test floorRelation() first.
void floorMethodLines(F &File, TFloorRelationList *Floor, TPlanType PlanType)
{
    for (int slot = 0; slot < 24; ++slot) {
        const auto kind = TModelFloorType(Ord(TModelFloorType::mftNormalMet1P1) + slot);
        // ptNoPlanType selects the lookup without a plan type, which is what a basis model passes.
        // Levels pass the plan type whose section is being written.
        TMethod *method = PlanType == TPlanType::ptNoPlanType ? Floor->GetMethod(kind) : Floor->GetMethod(kind, PlanType);
        text(File, QLatin1String(kFloorMethodKeys[slot]), userID(method));
    }
}

// The floor line of an owner of relations; nullptr without one.
TFloorRelation *floorRelation(TObjectRelation *Owner)
{
    TFloorRelationList *list = Owner ? Owner->GetFloorRelationList() : nullptr;
    return list ? list->GetFloorRelation() : nullptr;
}

// Serves service profiles as well as the service infos of basis models and plans. A service
// profile passes false, since it does not refer to a further profile. With a null Service the
// texts are all empty and nothing is written.
void serviceLines(F &File, TFreqRelation *Service, bool WithServiceProfile)
{
    if (WithServiceProfile) {
        auto *info = dynamic_cast<TServiceInfo *>(Service);
        text(File, QStringLiteral("ServiceProfile"), info ? userID(info->GetServiceProfile()) : QString());
    }
    text(File, QStringLiteral("QualityProfile"), Service ? userID(Service->GetQualityProfile()) : QString());
    // These keys repeat the section names used in freqProfileSections(), and the value is the
    // UserID of an entry there: a FreqProfileWall line refers to an entry of a FreqProfileWall
    // section. Renaming one side alone breaks the link.
    const std::pair<const char *, TObjectType> kinds[] = {
        {"FreqProfileFloor", TObjectType::otFloor},         {"FreqProfileInventory", TObjectType::otInventory},
        {"FreqProfileWall", TObjectType::otWall},           {"FreqProfileCeiling", TObjectType::otCeiling},
        {"FreqProfileWindow", TObjectType::otWindow},       {"FreqProfileSupplementaryTime", TObjectType::otSuppTime},
        {"FreqProfileOutdoor", TObjectType::otOutdoor}};
    for (const auto &[key, type] : kinds)
        text(File, QLatin1String(key), Service ? userID(Service->GetFreqProfile(type)) : QString());
}

// The list comes from the TPDList singleton and not from the basis set, so this catalogue is
// written even for a customer without a basis set. Items of another class fail the cast and are
// skipped.
void hygienicRoomTypes(F &File)
{
    emptyEntry(File, QStringLiteral("HygienicRoomType"), false);
    eachItem(TPDList::GetInstance()->GetHygienicRoomTypeList(), [&](TBaseObject *Item) {
        auto *type = dynamic_cast<THygienicRoomType *>(Item);
        if (!type)
            return;
        section(File, QStringLiteral("HygienicRoomType"));
        File.Add(QStringLiteral("ID"), id(type));
        File.Add(QStringLiteral("UserID"), type->GetUserID());
        File.Add(QStringLiteral("Name"), type->GetText());
        text(File, QStringLiteral("Comment"), joined(type->GetComment()));
        File.Add(QStringLiteral("HygienicLevel"), type->GetHygienicLevel());
        yes(File, QStringLiteral("HumanBio"), type->GetHumanBio());
        File.Add(QStringLiteral("PatientLight"), type->GetPatientLight());
        File.Add(QStringLiteral("Bedside"), type->GetBedside());
        File.Add(QStringLiteral("SinkAndFaucet"), type->GetSinkAndFaucet());
        File.Add(QStringLiteral("Screen"), type->GetScreen());
        File.Add(QStringLiteral("OtherSanitary"), type->GetOtherSanitary());
        File.Add(QStringLiteral("Grip"), type->GetGrip());
        File.Add(QStringLiteral("Table"), type->GetTable());
        File.Add(QStringLiteral("Stands"), type->GetStands());
        File.Add(QStringLiteral("TechInst"), type->GetTechInst());
        File.Add(QStringLiteral("OtherTechInst"), type->GetOtherTechInst());
    });
}

// Without a floor set nothing is written, not even the blank entries. With a floor set but no
// method list only the FloorMethod catalogue is missing, and the floor types still follow.
void floorSections(F &File, TBasisSet *Basis)
{
    TObjectBaseSet *floorSet = Basis->ObjectSet(TObjectType::otFloor);
    if (!floorSet)
        return;
    if (TMethodList *methods = floorSet->GetMethodList()) {
        emptyEntry(File, QStringLiteral("FloorMethod"));
        eachItem(methods, [&](TBaseObject *Method) { head(File, QStringLiteral("FloorMethod"), Method); });
    }
    emptyEntry(File, QStringLiteral("FloorType"));
    eachItem(floorSet->GetObjectList(), [&](TBaseObject *Item) {
        auto *floor = dynamic_cast<TFloorObject *>(Item);
        if (!floor)
            return;
        head(File, QStringLiteral("FloorType"), floor);
        File.Add(QStringLiteral("UnitText"), floor->GetText());
        // The standard methods of the floor type, named without a period. They are stored by
        // UserID, and a slot without a method gives no line.
        const std::pair<const char *, TObjectMethod *> methodSlots[] = {
            {"FloorMetNormalMet1", floor->GetNormalMet1()},       {"FloorMetNormalMet2", floor->GetNormalMet2()},
            {"FloorMetThoroughMet1", floor->GetThoroughMet1()},   {"FloorMetThoroughMet2", floor->GetThoroughMet2()},
            {"FloorMetTrimMet1", floor->GetTrimMet1()},           {"FloorMetTrimMet2", floor->GetTrimMet2()},
            {"FloorMetPeriodic1Met1", floor->GetPeriodic1Met1()}, {"FloorMetPeriodic1Met2", floor->GetPeriodic1Met2()},
            {"FloorMetPeriodic2Met1", floor->GetPeriodic2Met1()}, {"FloorMetPeriodic2Met2", floor->GetPeriodic2Met2()},
            {"FloorMetSpringMet1", floor->GetSpringMet1()},       {"FloorMetSpringMet2", floor->GetSpringMet2()}};
        for (const auto &[key, method] : methodSlots)
            text(File, QLatin1String(key), userID(method));
        const QString standard = QStringLiteral("_STD");
        // Each method opens a section of its own, after which further keys would belong to that
        // section. This walk therefore has to stay behind the last key of the floor type. The
        // OwnerID line carries the owner's ID of each method.
        eachItem(floor->GetObjectMethodList(), [&](TBaseObject *Item) {
            auto *method = dynamic_cast<TObjectMethod *>(Item);
            // The entry with UserID "_STD" is left out of the available methods. The comparison is
            // made in upper case, so "_std" is skipped too.
            if (!method || method->GetUserID().toUpper() == standard)
                return;
            section(File, QStringLiteral("AvailableFloorMethod"));
            File.Add(QStringLiteral("ID"), id(method));
            File.Add(QStringLiteral("OwnerID"), ownerID(method));
            File.Add(QStringLiteral("UserID"), method->GetUserID());
            text(File, QStringLiteral("Comment"), joined(method->GetComment()));
            File.Add(QStringLiteral("WorkType"), int(Ord(method->GetWorkType())));
        });
    });
}

// One catalogue for each kind of object, named like the key that refers to it. A kind without an
// object set is skipped together with its blank entry, while a set with an empty profile list
// still gets the blank entry.
void freqProfileSections(F &File, TBasisSet *Basis)
{
    const std::pair<const char *, TObjectType> kinds[] = {
        {"FreqProfileInventory", TObjectType::otInventory}, {"FreqProfileFloor", TObjectType::otFloor},
        {"FreqProfileWall", TObjectType::otWall},           {"FreqProfileCeiling", TObjectType::otCeiling},
        {"FreqProfileSupplementaryTime", TObjectType::otSuppTime}, {"FreqProfileWindow", TObjectType::otWindow},
        {"FreqProfileOutdoor", TObjectType::otOutdoor}};
    for (const auto &kind : kinds) {
        TObjectBaseSet *set = Basis->ObjectSet(kind.second);
        if (!set)
            continue;
        const QString name = QLatin1String(kind.first);
        emptyEntry(File, name);
        eachItem(set->GetFreqProfileList(), [&](TBaseObject *Profile) { head(File, name, Profile); });
    }
}

void qualityProfiles(F &File, TBasisSet *Basis)
{
    emptyEntry(File, QStringLiteral("QualityProfile"));
    eachItem(Basis->GetQualityProfileList(), [&](TBaseObject *Item) {
        // The static cast has no check behind it: it relies on this list holding quality profiles
        // only. The service profile and basis model walks below make the same assumption about
        // their lists.
        auto *p = static_cast<TQualityProfile *>(Item);
        head(File, QStringLiteral("QualityProfile"), p);
        // Converted by hand and not with number(), so that a level of 0 is still written.
        File.Add(QStringLiteral("AQL"), ExchangeDecimal(p->GetAQL()));
        File.Add(QStringLiteral("EquipmentDustLevel"), p->GetEquipmentDustLevel());
        File.Add(QStringLiteral("EquipmentSpotLevel"), p->GetEquipmentSpotLevel());
        File.Add(QStringLiteral("FloorDustLevel"), p->GetFloorDustLevel());
        File.Add(QStringLiteral("FloorSpotLevel"), p->GetFloorSpotLevel());
        File.Add(QStringLiteral("LoftDustLevel"), p->GetLoftDustLevel());
        File.Add(QStringLiteral("LoftSpotLevel"), p->GetLoftSpotLevel());
        File.Add(QStringLiteral("WallDustLevel"), p->GetWallDustLevel());
        File.Add(QStringLiteral("WallSpotLevel"), p->GetWallSpotLevel());
    });
}

void serviceProfiles(F &File, TBasisSet *Basis)
{
    emptyEntry(File, QStringLiteral("ServiceProfile"));
    eachItem(Basis->GetServiceProfileList(), [&](TBaseObject *Item) {
        auto *p = static_cast<TServiceProfile *>(Item);
        head(File, QStringLiteral("ServiceProfile"), p);
        programLines(File, p->GetProgramInfo());
        serviceLines(File, p, false);
    });
}

// The opening keys are written one by one instead of through head(), because ShortName, LevelType
// and others come before the comment here. Calling head() as well would write the comment twice.
void basisModels(F &File, TBasisSet *Basis)
{
    emptyEntry(File, QStringLiteral("BasisModel"));
    eachItem(Basis->GetBasisModelList(), [&](TBaseObject *Item) {
        auto *m = static_cast<TBasisModel *>(Item);
        section(File, QStringLiteral("BasisModel"));
        File.Add(QStringLiteral("ID"), id(m));
        File.Add(QStringLiteral("OwnerID"), ownerID(m));
        File.Add(QStringLiteral("UserID"), m->GetUserID());
        File.Add(QStringLiteral("Name"), m->GetText());
        File.Add(QStringLiteral("ShortName"), m->GetShortName());
        File.Add(QStringLiteral("LevelType"), int(Ord(m->GetLevelType())));
        number(File, QStringLiteral("Area"), m->GetArea());
        number(File, QStringLiteral("Perimeter"), m->GetCircumference());
        File.Add(QStringLiteral("RoomGrpUserID"), userID(m->GetRoomGrp()));
        text(File, QStringLiteral("Comment"), joined(m->GetComment()));
        number(File, QStringLiteral("Height"), m->GetHeight());
        number(File, QStringLiteral("WallPercentage"), m->GetWallPercentage());
        number(File, QStringLiteral("WindowPercentage"), m->GetWindowPercentage());
        yes(File, QStringLiteral("CalcAreaBasedTime"), m->GetCABT());
        yes(File, QStringLiteral("CalcObjectBasedTime"), m->GetCOBT());
        yes(File, QStringLiteral("CalcObjectsAreaBased"), m->GetCOAB());
        yes(File, QStringLiteral("CalcSimpleBasedTime"), m->GetCSBT());
        yes(File, QStringLiteral("InclDailyFreqInPeriod1"), m->GetIDFIP1());
        yes(File, QStringLiteral("InclDailyFreqInPeriod2"), m->GetIDFIP2());
        yes(File, QStringLiteral("InclDailyFreqInPeriod3"), m->GetIDFIP3());
        File.Add(QStringLiteral("HygienicRoomType"), id(m->GetHygienicRoomType()));
        File.Add(QStringLiteral("FurnishLevel"), int(m->GetFurnishLevel()));
        // A non-null floor relation also proves that the relation list exists, which
        // floorMethodLines() needs. A model has no plan types, so its methods are read without
        // one.
        if (TFloorRelation *floor = floorRelation(m)) {
            text(File, QStringLiteral("FloorType"), userID(floor->GetRelation()));
            floorMethodLines(File, m->GetFloorRelationList(), TPlanType::ptNoPlanType);
        }
        // Texts and values are numbered from 1 and filtered separately, so a parameter may have a
        // Text line without a Value line, which means its value is 0, or the reverse. A reader has
        // to match them by number and not by position.
        for (int n = 1; n <= 20; ++n)
            text(File, QStringLiteral("Parameter%1Text").arg(n), m->GetParameterTextInfo()->GetParameterText(n));
        for (int n = 1; n <= 20; ++n)
            number(File, QStringLiteral("Parameter%1Value").arg(n), m->GetParameterInfo()->GetParameterValue(n));
        for (int n = 1; n <= 8; ++n)
            text(File, QStringLiteral("WPParameter%1Text").arg(n), m->GetWPParameterTextInfo()->GetParameterText(n));
        for (int n = 1; n <= 8; ++n)
            number(File, QStringLiteral("WPParameter%1Value").arg(n), m->GetWPParameterInfo()->GetParameterValue(n));
        serviceLines(File, m->GetServiceInfo(), true);
        programLines(File, m->GetProgramInfo());
    });
}

// A department, then its own departments, depth first.
void departmentEntries(F &File, const QString &Name, TDepartmentList *List)
{
    eachItem(List, [&](TBaseObject *Item) {
        auto *department = static_cast<TDepartment *>(Item);
        head(File, Name, department);
        departmentEntries(File, Name, department->GetDepartmentList());
    });
}

// QString::number writes a point whatever the locale, so the separator is exchanged afterwards.
// With a comma set in the format settings 3.5 becomes "3,50".
QString fixed2(double Value)
{
    QString t = QString::number(Value, 'f', 2);
    return t.replace(QLatin1Char('.'), FormatSettings().DecimalSeparator);
}
// Gives "(type;x;y)", for example "(0;1,50;2,00)" for point type 0 at 1.5 and 2 with a decimal
// comma. Semicolons separate the fields because the decimal separator may itself be a comma.
QString point(const TCAD_PtInfoRec &P)
{
    return QLatin1Char('(') + QString::number(int(Ord(P.PointType))) + QLatin1Char(';') + fixed2(P.Pt.X) +
           QLatin1Char(';') + fixed2(P.Pt.Y) + QLatin1Char(')');
}
// Appends to Out and does not clear it, so several tables can be gathered into one list. The
// smaller of the stored count and the real table size bounds the loop: a Count of 5 over 3 points
// yields 3 points.
void points(QStringList &Out, const TCAD_BasePtInfoTblRec &Table)
{
    const int count = std::min<int>(Table.Count, int(Table.Points.size()));
    for (int i = 0; i < count; ++i)
        Out << point(Table.Points[size_t(i)]);
}

// Writes the floor-plan outlines of one level. HasDrawing() is asked first, so GetDrawing() is
// called only for a level that reports a drawing.
void coordinates(F &File, TLevel *Level)
{
    TCAD_CADObjectsRec *drawing = Level->HasDrawing() ? Level->GetDrawing() : nullptr;
    if (!drawing)
        return;
    bool headerWritten = false;
    // The section heading is put off until the first key is known to exist, so a drawing without
    // usable points leaves no empty Coordinates section. All objects of the drawing share the one
    // section, and their keys repeat in object order. Points are joined by the same semicolon that
    // separates the fields inside them, so the parentheses are what marks where a point ends.
    auto line = [&](const QString &Key, const QStringList &Points) {
        if (!headerWritten) {
            section(File, QStringLiteral("Coordinates"));
            headerWritten = true;
        }
        File.Add(Key, Points.join(QLatin1Char(';')));
    };
    for (const TCAD_CADObjectRec &object : drawing->Objects) {
        // The collapse below takes this local table, because the drawing's objects are only read
        // here. What it leaves in walls decides what is written as the outline.
        TCAD_BasePtInfoTblRec walls = object.Walls;
        if (TestingPhaseCollapsedCoords()) {
            const int before = walls.Count;
            CAD_CollapsWalls(walls);
            // The message appears only with the collapsing switched on and only when it changed
            // the number of points. It is modal, so it holds up the export at each such room.
            if (walls.Count != before)
                MessageDlg(QStringLiteral("Before: %1\r\nAfter: %2\r\nRoom:%3 %4")
                               .arg(before)
                               .arg(walls.Count)
                               .arg(Level->GetUserID(), Level->GetText()),
                           TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
        }
        // A single point makes no outline. The test uses the count after a possible collapse, and
        // it also governs the text anchor at the end of the loop; cut-outs and lines are written
        // regardless of it.
        const bool outline = walls.Count > 1;
        if (outline) {
            QStringList plus;
            points(plus, walls);
            line(QStringLiteral("CoordsPlus"), plus);
        }
        // The points of all cut-outs of an object go into one CoordsMinus line, one cut after the
        // other in stored order. The lines below are gathered in the same way.
        QStringList minus;
        for (const TCAD_BasePtInfoTblRec &cut : object.MinusWalls)
            points(minus, cut);
        if (!minus.isEmpty())
            line(QStringLiteral("CoordsMinus"), minus);
        QStringList lines;
        for (const TCAD_BasePtInfoTblRec &l : object.Lines)
            points(lines, l);
        if (!lines.isEmpty())
            line(QStringLiteral("CoordsLine"), lines);
        if (outline)
            line(QStringLiteral("CoordsTextAnchor"), QStringList{QLatin1Char('(') + fixed2(object.Texts.Anchor.Pt.X) +
                                                                 QLatin1Char(';') + fixed2(object.Texts.Anchor.Pt.Y) +
                                                                 QLatin1Char(')')});
    }
}

// One section for each plan type the customer uses. LoadCustomerChangeFile's import reads the same
// form back: the heading's digit 0 to 4 names the plan type, the ID line selects the level, and a
// plan type the customer does not use is refused there too.
void planTypeSections(F &File, TLevel *Level, TCustomer *Customer)
{
    for (int t = Ord(TPlanType::ptPlanType0); t <= Ord(TPlanType::ptPlanType4); ++t) {
        const auto type = TPlanType(t);
        if (!Customer || !Customer->PlanTypeUsed(type))
            continue;
        section(File, QStringLiteral("Plantype %1").arg(t - Ord(TPlanType::ptPlanType0)));
        File.Add(QStringLiteral("ID"), id(Level));
        // The heading counts from 0, while this line holds the raw enum value. For ptPlanType2 the
        // heading says "Plantype 2" and the line Ord(ptPlanType2).
        File.Add(QStringLiteral("PlanType"), t);
        if (floorRelation(Level))
            floorMethodLines(File, Level->GetFloorRelationList(), type);
        TPlan *plan = Level->GetPlanList()->GetPlan(type);
        // A level can lack a plan for a type the customer uses. Its section then ends here, with
        // the ID, the plan type and any floor methods already written.
        if (!plan)
            continue;
        serviceLines(File, plan->GetServiceInfo(), true);
        programLines(File, plan->GetProgramInfo());
        yes(File, QStringLiteral("InActive"), plan->GetInActive());
        TFactorInfo *factors = plan->GetFactorInfo();
        number(File, QStringLiteral("FactorCeiling"), factors->GetCeiling());
        number(File, QStringLiteral("FactorFloor"), factors->GetFloor());
        number(File, QStringLiteral("FactorInventory"), factors->GetInventory());
        number(File, QStringLiteral("FactorOutdoor"), factors->GetOutdoor());
        number(File, QStringLiteral("FactorSupplementaryTime"), factors->GetSupplementaryTime());
        number(File, QStringLiteral("FactorWall"), factors->GetWall());
        number(File, QStringLiteral("FactorWindow"), factors->GetWindow());
    }
}

void levelKeys(F &File, TLevel *Level)
{
    TBaseObject *owner = Level->GetParentLevel();
    File.Add(QStringLiteral("ID"), id(Level));
    // A parent with a negative ID is treated like no parent, so that "-1" remains the one mark for
    // a missing owner.
    File.Add(QStringLiteral("OwnerID"), owner && owner->GetOID() >= 0 ? id(owner) : QStringLiteral("-1"));
    File.Add(QStringLiteral("UserID"), Level->GetUserID());
    File.Add(QStringLiteral("UserNumber"), Level->GetUserNumber());
    File.Add(QStringLiteral("Name"), Level->GetText());
    File.Add(QStringLiteral("ShortName"), Level->GetShortName());
    File.Add(QStringLiteral("LevelType"), int(Ord(Level->GetLevelType())));
    if (TestingPhase2()) {
        File.Add(QStringLiteral("SubID"), QString());
        File.Add(QStringLiteral("ZVRGlobalUniqueID"), GetZVRGlobalUniqueID(Level->GetOID(), 6));
    }
    // This has to come before the ID is read, or a level that still needs one would be written
    // without its new ID. Writing the file can therefore change the level itself.
    Level->SetNewUniqueIDIfNeeded();
    File.Add(QStringLiteral("UniqueID"), Level->GetUniqueID());
    number(File, QStringLiteral("Area"), Level->GetAreaNetto());
    number(File, QStringLiteral("Perimeter"), Level->GetCircumference());
    // Stored as the UserID because the import looks up a corrected basis model by that ID in the
    // basis set's model list.
    text(File, QStringLiteral("BasisModelUserID"), userID(Level->GetBasisModel()));
    text(File, QStringLiteral("Comment"), joined(Level->GetComment()));
    yes(File, QStringLiteral("Locked"), Level->GetLockState());
    number(File, QStringLiteral("Height"), Level->GetHeight());
    number(File, QStringLiteral("WallPercentage"), Level->GetWallPercentage());
    number(File, QStringLiteral("WindowPercentage"), Level->GetWindowPercentage());
    yes(File, QStringLiteral("CalcAreaBasedTime"), Level->GetCABT());
    yes(File, QStringLiteral("CalcObjectBasedTime"), Level->GetCOBT());
    yes(File, QStringLiteral("CalcSimpleBasedTime"), Level->GetCSBT());
    yes(File, QStringLiteral("InclDailyFreqInPeriod1"), Level->GetIDFIP1());
    yes(File, QStringLiteral("InclDailyFreqInPeriod2"), Level->GetIDFIP2());
    yes(File, QStringLiteral("InclDailyFreqInPeriod3"), Level->GetIDFIP3());
    // Kind d gets the letter 'A' + d - 1, so 3 becomes DepartmentC. departmentKind() in the import
    // turns the letter back into the number, and both sides must keep this mapping. A department
    // with a negative ID counts as none and gives no line.
    for (int d = 1; d <= DepartmentDimensionCount; ++d) {
        TDepartment *department = Level->Department(TDepartmentType(d));
        text(File, QStringLiteral("Department") + QChar(u'A' + d - 1),
             department && department->GetOID() >= 0 ? department->GetUserID() : QString());
    }
    for (int n = 1; n <= 6; ++n)
        text(File, QStringLiteral("ISOCode%1").arg(n), Level->GetISOInfo()->GetISOCode(n));
    for (int n = 1; n <= 9; ++n)
        number(File, QStringLiteral("Parameter%1Value").arg(n), Level->GetParameterInfo()->GetParameterValue(n));
    for (int n = 1; n <= 9; ++n)
        number(File, QStringLiteral("WPParameter%1Value").arg(n), Level->GetWPParameterInfo()->GetParameterValue(n));
    File.Add(QStringLiteral("HygienicRoomType"), id(Level->GetHygienicRoomType()));
    File.Add(QStringLiteral("FurnishLevel"), int(Level->GetFurnishLevel()));
    // Only the floor type itself stands here. The floor methods depend on the plan type and follow
    // in the sections written by planTypeSections().
    if (TFloorRelation *floor = floorRelation(Level))
        text(File, QStringLiteral("FloorType"), userID(floor->GetRelation()));
}

void customerKeys(F &File, TCustomer *Customer)
{
    File.Add(QStringLiteral("ID"), id(Customer));
    // The customer is the root of the exported tree, so no owner is looked up.
    File.Add(QStringLiteral("OwnerID"), -1);
    File.Add(QStringLiteral("UserID"), Customer->GetUserID());
    File.Add(QStringLiteral("UserNumber"), Customer->GetUserNumber());
    File.Add(QStringLiteral("Name"), Customer->GetText());
    File.Add(QStringLiteral("ShortName"), Customer->GetShortName());
    File.Add(QStringLiteral("LevelType"), 5);
    if (TestingPhase2())
        File.Add(QStringLiteral("ZVRGlobalUniqueID"), GetZVRGlobalUniqueID(Customer->GetOID(), 6));
    Customer->SetNewUniqueIDIfNeeded();
    File.Add(QStringLiteral("UniqueID"), Customer->GetUniqueID());
    text(File, QStringLiteral("Comment"), joined(Customer->GetComment()));
    text(File, QStringLiteral("Consultant"), Customer->GetConsultant());
    text(File, QStringLiteral("CurrentStatus"), Customer->GetCurrentStatus());
    text(File, QStringLiteral("BasisSetUserID"), userID(Customer->GetBasisSet()));
    number(File, QStringLiteral("PlanTypeAmountUsed"), Customer->GetPlanTypeAmountUsed());
    for (int t = 0; t < 5; ++t)
        text(File, QStringLiteral("PlanTypeName%1").arg(t),
             Customer->GetPlanTypeName(TPlanType(Ord(TPlanType::ptPlanType0) + t)));
    // The active plan type is named by the same text as its section heading. A value outside
    // ptPlanType0 to ptPlanType4 gives no line at all.
    const int active = Ord(Customer->GetActivePlanType()) - Ord(TPlanType::ptPlanType0);
    if (active >= 0 && active <= 4)
        File.Add(QStringLiteral("ActivePlanType"), QStringLiteral("Plantype %1").arg(active));
    // Position d in this array has to match the letter 'A' + d in the key: titles[2], for example,
    // becomes GridHDTxtDepartmentC.
    const QString titles[] = {Customer->GetGridHDTxtDepartmentA(), Customer->GetGridHDTxtDepartmentB(),
                              Customer->GetGridHDTxtDepartmentC(), Customer->GetGridHDTxtDepartmentD(),
                              Customer->GetGridHDTxtDepartmentE(), Customer->GetGridHDTxtDepartmentF(),
                              Customer->GetGridHDTxtDepartmentG(), Customer->GetGridHDTxtDepartmentH(),
                              Customer->GetGridHDTxtDepartmentI(), Customer->GetGridHDTxtDepartmentJ()};
    for (int d = 0; d < 10; ++d)
        text(File, QStringLiteral("GridHDTxtDepartment") + QChar(u'A' + d), titles[d]);
    // The ISO names belong to the program's data settings and not to the customer. If the settings
    // are of another class or hold no ISO part, the texts are empty and the lines are dropped.
    const auto *data = dynamic_cast<TDataSettings *>(TSettingsFactory::GetData());
    for (int n = 1; n <= 6; ++n)
        text(File, QStringLiteral("ISOName%1").arg(n), data && data->GetISO() ? data->GetISO()->GetName(n) : QString());
}

// A level's section ends silently on an error: what was appended stays and the walk goes on.
void levelTree(F &File, TLevel *Level, TCustomer *Customer)
{
    // The block covers this level's own sections, and its three steps run in order: an error in
    // levelKeys() also skips the plan types and coordinates of that level. The children are
    // visited outside the block, each with a block of its own.
    try {
        if (Level->GetLevelType() == TLevelType::ltCustomer) {
            section(File, QStringLiteral("Customer"));
            customerKeys(File, static_cast<TCustomer *>(Level));
        } else {
            section(File, QStringLiteral("Level"));
            levelKeys(File, Level);
            planTypeSections(File, Level, Customer);
            coordinates(File, Level);
        }
    } catch (const std::exception &) {
    }
    // Parents are written before their children, depth first. Customer is handed down unchanged,
    // because the plan types in use are asked of the customer and not of the level.
    eachItem(Level->GetLevelList(), [&](TBaseObject *Child) { levelTree(File, static_cast<TLevel *>(Child), Customer); });
}

} // namespace

// The catalogues come first and the level tree last, so entries a level refers to by ID or UserID
// already stand above it. File should be empty on entry, since the lines are appended to what it
// holds.
void THandPCManeger::BuildCustomerInfoFile(TExchangeFileLines &File, TCustomer *Customer)
{
    // The time is taken once, so the local time, the date code, the UTC time and the file ID all
    // describe the same instant.
    const TDateTime moment = now();
    File.Section(QStringLiteral("FileInfo"));
    File.Add(QStringLiteral("FileDateTime"), ExchangeDateTime(moment));
    File.Add(QStringLiteral("FileDateCode"), ExchangeDateCode(moment));
    if (TestingPhase2()) {
        const TDateTime utc = DateTime2UnivDateTime(moment);
        File.Add(QStringLiteral("FileFormatVersion"), QStringLiteral("2016.1"));
        // In this format syntax nn stands for minutes, as mm already means months. The letters T
        // and Z are joined on outside the format strings.
        File.Add(QStringLiteral("FileDateTimeUTC"), FormatDateTime(QStringLiteral("yyyy-mm-dd"), utc) + QLatin1Char('T') +
                                                        FormatDateTime(QStringLiteral("hh:nn:ss.zzz"), utc) + QLatin1Char('Z'));
        File.Add(QStringLiteral("ZVRGlobalUniqueFileID"), GetZVRGlobalUniqueFileID(utc, 6));
    }
    TBasisSet *basis = Customer->GetBasisSet();
    if (basis) {
        section(File, QStringLiteral("BasisSet"));
        File.Add(QStringLiteral("ID"), id(basis));
        File.Add(QStringLiteral("UserID"), basis->GetUserID());
        File.Add(QStringLiteral("Name"), basis->GetText());
        text(File, QStringLiteral("Comment"), joined(basis->GetComment()));
    }
    if (TPeriodProfile *periods = Customer->GetPeriodProfile()) {
        section(File, QStringLiteral("PeriodProfile"));
        File.Add(QStringLiteral("ID"), id(periods));
        File.Add(QStringLiteral("Name"), periods->GetText());
        yes(File, QStringLiteral("P1Active"), periods->P1Active());
        yes(File, QStringLiteral("P2Active"), periods->P2Active());
        yes(File, QStringLiteral("P3Active"), periods->P3Active());
        for (int n = 1; n <= 3; ++n)
            text(File, QStringLiteral("PeriodName%1").arg(n), periods->GetPeriodNameN(n));
    }
    hygienicRoomTypes(File);
    // Without a basis set all catalogues in this block are missing, blank entries included. The
    // hygienic room types above and the departments below do not depend on it.
    if (basis) {
        emptyEntry(File, QStringLiteral("RoomGroup"));
        eachItem(basis->GetRoomGrpList(), [&](TBaseObject *Group) { head(File, QStringLiteral("RoomGroup"), Group); });
        floorSections(File, basis);
        freqProfileSections(File, basis);
        qualityProfiles(File, basis);
        serviceProfiles(File, basis);
        basisModels(File, basis);
    }
    for (int d = 1; d <= DepartmentDimensionCount; ++d) {
        const QString name = QStringLiteral("Department") + QChar(u'A' + d - 1);
        // The blank entry is written for every department kind, even when the customer has no list
        // for it; the walk after it then adds nothing.
        emptyEntry(File, name);
        departmentEntries(File, name, Customer->DepartmentList(TDepartmentType(d)));
    }
    levelTree(File, Customer, Customer);
}

void THandPCManeger::WriteCustomerInfoFile(TCustomer *Customer, TWinCEData *Target)
{
    // The unique ID must be settled before the two file names are formed. The import compares the
    // one in a change file's name with the customer's and finds no customer by that name if they
    // differ.
    Customer->SetNewUniqueIDIfNeeded();
    const QString infoFile = Target->LocalFolder() + CustomerInfoFileName(Customer, false);
    const QString changeFile = Target->LocalFolder() + CustomerInfoFileName(Customer, true);
    const bool changeFileExisted = QFileInfo::exists(changeFile);
    TExchangeFileLines lines;
    // The whole content is built before anything on disk is touched, so an exception thrown from
    // here leaves the earlier files as they were.
    BuildCustomerInfoFile(lines, Customer);
    QString marker = infoFile;
    // Exchanges the last six characters, turning "X.CINFO" into "X.CINFO_Remove". They are cut off
    // by position without a check, so the name must end in ".CINFO". A marker that does not exist
    // is no error, as the result of the removal is ignored.
    marker.replace(marker.size() - int(qstrlen(".CINFO")), int(qstrlen(".CINFO")), QStringLiteral(".CINFO_Remove"));
    QFile::remove(marker);
    lines.SaveTo(infoFile);
    // An existing change file may hold corrections that have not been imported yet. Opening it
    // with WriteOnly would cut it to zero length, so it is left alone and only a missing one is
    // created.
    if (!changeFileExisted) {
        QFile empty(changeFile);
        if (!empty.open(QIODevice::WriteOnly))
            throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(changeFile, empty.errorString()));
    }
    // Set last: if building, saving or creating a file throws, this call does not mark a
    // synchronisation as pending.
    Target->SetSyncPending();
}

// Turns an exception into a message box and a false result, so the caller need not catch standard
// exceptions. Files written before the error stay in the folder.
bool THandPCManeger::TrySendCustomerInfo(TCustomer *Customer, TWinCEData *Target)
{
    // Having no target counts as success: there is nowhere to send to, so no message is shown.
    if (!Target)
        return true;
    try {
        WriteCustomerInfoFile(Customer, Target);
        return true;
    } catch (const std::exception &) {
        MessageDlgCaption(QStringLiteral("Error"), QStringLiteral("Error sending customer information file!"),
                          TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        return false;
    }
}

} // namespace kv
