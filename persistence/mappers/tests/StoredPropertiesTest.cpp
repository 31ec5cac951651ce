// Every property that declares its column (StoredIn), of every class with a mapper: set to a value
// unlike its start value (from the property's type and column), written, read back after a fresh
// log-on on a new connection and compared; then changed again and compared once more. A class
// needs a maker that puts a new object where its mapper can store it; a class whose columns are
// still declared by its mapper is listed below with that reason.

#include "persistence/mappers/tests/PgMapperDatabase.h"

#include "domain/drawings/ExternalDrawings.h"
#include "domain/drawings/Fonts.h"
#include "domain/drawings/LevelGraphics.h"
#include "domain/drawings/ReportDrawings.h"
#include "domain/drawings/SectionLayouts.h"
#include "domain/drawings/Sections.h"
#include "domain/levels/Adresses.h"
#include "domain/levels/Contacts.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/LevelAttachments.h"
#include "domain/levels/LevelRecords.h"
#include "domain/levels/ObjectRelations.h"
#include "domain/levels/WorkPlans.h"
#include "domain/levels/Rooms.h"
#include "domain/planning/AltCalcInfos.h"
#include "domain/planning/FactorInfos.h"
#include "domain/planning/ISOInfos.h"
#include "domain/planning/Instructions.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/planning/ParameterTextInfos.h"
#include "domain/planning/PeriodTotalInfos.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/SheetCells.h"
#include "domain/planning/SheetCosts.h"
#include "domain/planning/Sheets.h"
#include "domain/planning/Teams.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/TrimInfos.h"
#include "domain/planning/WPParameterInfos.h"
#include "domain/planning/WeekPlannings.h"
#include "domain/planning/WorkPlanTimes.h"
#include "domain/quality/AdditionalRequirements.h"
#include "domain/quality/LevelImages.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/NIRImpurities.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SampleHygienics.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SampleNIRs.h"
#include "domain/quality/SampleScales.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/CleaningDays.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/FurnishTimes.h"
#include "domain/timestandards/Grids.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramCodes.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/timestandards/WTSPInfos.h"
#include "domain/users/Users.h"
#include "persistence/mappers/SyncFolders.h"
#include "platform/tests/support/TestPaths.h"
#include "platform/typinfo/FieldType.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>

namespace kv::test {
namespace {

using F = TFieldType;

const std::map<QString, QString> &propertiesLeftAsTheyAre();

std::vector<const TPropInfo *> declaredColumns(const TClassInfo &Class)
{
    std::vector<const TPropInfo *> props;
    std::vector<const TClassInfo *> chain;
    for (const TClassInfo *c = &Class; c; c = c->Parent)
        chain.insert(chain.begin(), c);
    for (const TClassInfo *c : chain)
        for (const TPropInfo &p : c->OwnProps)
            if (p.ColumnType != 0 && !propertiesLeftAsTheyAre().count(c->ClassName + QLatin1Char('.') + p.Name))
                props.push_back(&p);
    return props;
}

// The largest (Round 0) and the smallest (Round 1) integer the column holds.
qlonglong integerFor(const TPropInfo &P, int Round)
{
    switch (F(P.ColumnType)) {
    case F::ftSmallint: return Round == 0 ? 32767 : -32768;
    case F::ftWord: return Round == 0 ? 65535 : 1;
    default: return Round == 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
    }
}

// Text with letters outside ASCII, as long as a sized column allows.
QString textFor(const TPropInfo &P, int Round)
{
    QString text = Round == 0 ? QStringLiteral("Grüße Ølstrøm – ✓ 測試 ") : QStringLiteral("Ŝeconđ ŕound ÿ € ");
    text += P.Name;
    const F type = F(P.ColumnType);
    if ((type == F::ftString || type == F::ftFixedChar || type == F::ftWideString) && P.ColumnSize > 0)
        text.truncate(P.ColumnSize);
    return text;
}

// A value unlike Current (Round 0: the extreme of the property's type, Round 1: another).
QVariant valueFor(const TPropInfo &P, const QVariant &Current, int Round)
{
    // A date kept as a plain number is a date all the same: its column holds a moment.
    const F column = F(P.ColumnType);
    const bool moment = column == F::ftDateTime || column == F::ftDate || column == F::ftTime;
    switch (moment && P.Kind == TTypeKind::tkFloat ? TTypeKind::tkDateTime : P.Kind) {
    case TTypeKind::tkBoolean: return !Current.toBool();
    case TTypeKind::tkEnumeration: {
        const int count = P.EnumType ? int(P.EnumType->Names.size()) : 3;
        int v = Round == 0 ? count - 1 : count - 2;
        if (v == Current.toInt())
            v = v > 0 ? v - 1 : v + 1;
        return v;
    }
    case TTypeKind::tkSet: {
        const int count = P.EnumType ? int(P.EnumType->Names.size()) : 8;
        const qulonglong high = qulonglong(1) << (count - 1);
        return Round == 0 ? high | 1 : high | 2;
    }
    case TTypeKind::tkInteger: case TTypeKind::tkInt64: return integerFor(P, Round);
    case TTypeKind::tkFloat: return Round == 0 ? 123456.75 : -0.125;
    case TTypeKind::tkCurrency: return Round == 0 ? 98765.4321 : -12.5;
    case TTypeKind::tkDateTime: return Round == 0 ? 46021.5 : 36526.25; // 2025-12-31 12:00, 2000-01-01 06:00
    case TTypeKind::tkString: return textFor(P, Round);
    case TTypeKind::tkClass: break;
    }
    return {};
}

bool same(const TPropInfo &P, const QVariant &Written, const QVariant &Read)
{
    if (P.Kind == TTypeKind::tkFloat || P.Kind == TTypeKind::tkDateTime || P.Kind == TTypeKind::tkCurrency) {
        const double w = Written.toDouble(), r = Read.toDouble();
        // Date-times keep milliseconds, currency four places.
        const F column = F(P.ColumnType);
        const bool moment = P.Kind == TTypeKind::tkDateTime || column == F::ftDateTime || column == F::ftDate || column == F::ftTime;
        const double tolerance = moment ? 1e-8 : P.Kind == TTypeKind::tkCurrency ? 1e-4 : 0;
        return std::fabs(w - r) <= tolerance;
    }
    return Written == Read;
}

// Where a new object of a class is put so that its mapper stores it: a customer's room (with a
// customer above it) is there for the objects a level owns.
struct TPlace {
    TMapperStore &Db;
    TOwned<TLevelList> Top;
    TLevel *Customer = nullptr;
    TLevel *Room = nullptr;

    explicit TPlace(TMapperStore &D) : Db(D)
    {
        Top = MakeOwned<TLevelList>();
        Top->SetLoaded(true);
        Customer = Top->Add(TLevelType::ltCustomer);
        Customer->SetUserID(QStringLiteral("CU"));
        Room = Customer->GetLevelList()->Add(TLevelType::ltRoom);
        Room->SetUserID(QStringLiteral("R1"));
        Db.List->Update(nullptr);
    }
    ~TPlace()
    {
        Top->SetPersistent(false);
        Top.reset();
    }
};

using TMaker = std::function<TBaseObject *(TPlace &)>;

// A relation line of the kind of Class in the room's list of that kind.
TMaker relationLine(const TClassInfo &Class)
{
    return [&Class](TPlace &Place) -> TBaseObject * {
        for (int type = int(TObjectType::otInventory); type <= int(TObjectType::otOutdoor); ++type)
            if (&TRelationList::RelationClassOf(TObjectType(type)) == &Class) {
                auto *line = static_cast<TBaseRelation *>(Place.Room->ObjectRelationList(TObjectType(type))->Add());
                line->SetUserID(QStringLiteral("LINE1")); // a line without user ID is no row
                return line;
            }
        return nullptr;
    };
}

// A stored floor-object set, the owner of methods and objects.
TObjectBaseSet *floorSet(TPlace &Place)
{
    auto *set = static_cast<TObjectBaseSet *>(Place.Db.MapperOf(TFloorObjectSet::StaticClassInfo()).CreateInstance(0));
    set->SetUserID(QStringLiteral("FS"));
    Place.Db.List->Update(nullptr);
    return set;
}

// A stored department of the customer and a stored work plan of it, owners of time sums.
TDepartment *storedDepartment(TPlace &Place)
{
    TDepartmentList *list = static_cast<TCustomer *>(Place.Customer)->DepartmentList(TDepartmentType::dtDepA);
    auto *department = static_cast<TDepartment *>(list->Add());
    department->SetUserID(QStringLiteral("D1"));
    Place.Db.List->Update(nullptr);
    return department;
}

TWorkPlan *storedWorkPlan(TPlace &Place)
{
    auto *plan = Place.Db.Make<TWorkPlan>(Place.Customer);
    plan->SetUserID(QStringLiteral("WP1"));
    Place.Db.List->Update(nullptr);
    return plan;
}

TLevel *storedRoom(TPlace &Place) { return Place.Room; }

TBasisModel *storedBasisModel(TPlace &Place)
{
    auto *set = Place.Db.Make<TBasisSet>();
    set->SetUserID(QStringLiteral("BS"));
    Place.Db.List->Update(nullptr);
    auto *model = Place.Db.Make<TBasisModel>(set);
    model->SetUserID(QStringLiteral("BM1"));
    Place.Db.List->Update(nullptr);
    return model;
}

// A new record of R made by its mapper and handed to a stored owner by Set.
template <typename R, typename C, typename O> auto record(void (C::*Set)(R *), O *(*OwnerOf)(TPlace &))
{
    return [Set, OwnerOf](TPlace &Place) -> TBaseObject * {
        auto *r = static_cast<R *>(Place.Db.MapperOf(R::StaticClassInfo()).CreateInstance(0));
        (OwnerOf(Place)->*Set)(r);
        return r;
    };
}

// The classes whose declared columns the round trip covers, with their makers.
const std::vector<std::pair<const TClassInfo *, TMaker>> &makers()
{
    static const std::vector<std::pair<const TClassInfo *, TMaker>> list = [] {
        std::vector<std::pair<const TClassInfo *, TMaker>> l;
        for (int type = int(TObjectType::otInventory); type <= int(TObjectType::otOutdoor); ++type) {
            const TClassInfo &c = TRelationList::RelationClassOf(TObjectType(type));
            l.emplace_back(&c, relationLine(c));
        }
        // Levels and rooms are rows of one table; a customer's settings are a table of their own
        // beside its row there.
        l.emplace_back(&TLevel::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            TLevel *building = Place.Customer->GetLevelList()->Add(TLevelType::ltBuilding);
            building->SetUserID(QStringLiteral("B1"));
            return building;
        });
        l.emplace_back(&TCustomer::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * { return Place.Customer; });
        // A room's address and contact of a kind that is stored (an address or contact of kind 0 is none).
        l.emplace_back(&TAdress::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            auto *adress = static_cast<TAdress *>(Place.Room->GetAdressList()->Add());
            adress->SetAdressType(TAdress::atPost);
            return adress;
        });
        l.emplace_back(&TContact::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            auto *contact = static_cast<TContact *>(Place.Room->GetContactList()->Add());
            contact->SetContactType(1);
            return contact;
        });
        l.emplace_back(&TDepartment::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            TDepartmentList *list = static_cast<TCustomer *>(Place.Customer)->DepartmentList(TDepartmentType::dtDepA);
            auto *department = static_cast<TDepartment *>(list->Add());
            department->SetUserID(QStringLiteral("D1"));
            return department;
        });
        l.emplace_back(&TRoom::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * { return Place.Room; });
        l.emplace_back(&TBasisSet::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            auto *set = Place.Db.Make<TBasisSet>();
            set->SetUserID(QStringLiteral("BS"));
            return set;
        });
        l.emplace_back(&TBasisModel::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            auto *set = Place.Db.Make<TBasisSet>();
            set->SetUserID(QStringLiteral("BS"));
            Place.Db.List->Update(nullptr);
            auto *model = Place.Db.Make<TBasisModel>(set);
            model->SetUserID(QStringLiteral("BM1"));
            return model;
        });
        // A customer's person and team.
        l.emplace_back(&TRoomGrp::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            auto *set = Place.Db.Make<TBasisSet>();
            set->SetUserID(QStringLiteral("BS"));
            Place.Db.List->Update(nullptr);
            auto *group = Place.Db.Make<TRoomGrp>(set);
            group->SetUserID(QStringLiteral("G1"));
            return group;
        });
        l.emplace_back(&TPersonnel::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            auto *person = Place.Db.Make<TPersonnel>(Place.Customer);
            person->SetUserID(QStringLiteral("ABC"));
            return person;
        });
        l.emplace_back(&TTeam::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            auto *team = Place.Db.Make<TTeam>(Place.Customer);
            team->SetUserID(QStringLiteral("T1"));
            return team;
        });
        l.emplace_back(&TWorkPlan::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            auto *plan = Place.Db.Make<TWorkPlan>(Place.Customer);
            plan->SetUserID(QStringLiteral("WP1"));
            return plan;
        });
        // A room's plan; a week's planning of a stored level sum; a day's time of a work plan.
        l.emplace_back(&TPlan::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * { return Place.Db.Make<TPlan>(Place.Room); });
        l.emplace_back(&TWeekPlanning::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            auto *sum = static_cast<TLevelSum *>(Place.Room->GetSumList()->Add());
            sum->SetObjectType(TObjectType::otFloor);
            sum->SetWorkType(TWorkType::wtCleaning);
            sum->SetPeriodType(TPeriodType::ptPeriod1);
            sum->SetPlanType(TPlanType::ptPlanType0);
            sum->SetTime(60);
            sum->Update();
            Place.Db.List->Update(nullptr);
            return static_cast<TWeekPlanning *>(sum->GetWeekPlanningList()->Add());
        });
        l.emplace_back(&TWorkPlanTime::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            auto *plan = Place.Db.Make<TWorkPlan>(Place.Customer);
            plan->SetUserID(QStringLiteral("WP1"));
            Place.Db.List->Update(nullptr);
            return Place.Db.Make<TWorkPlanTime>(plan);
        });
        // A display font and a room text of a stored set, in the user's database.
        l.emplace_back(&TSystemFont::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            return static_cast<TBaseObject *>(Place.Db.MapperOf(TSystemFont::StaticClassInfo()).CreateInstance(0));
        });
        l.emplace_back(&TRoomText::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            auto *set = static_cast<TDefaultRoomTexts *>(Place.Db.MapperOf(TDefaultRoomTexts::StaticClassInfo()).CreateInstance(0));
            set->SetUserID(QStringLiteral("Plan"));
            set->SetText(QStringLiteral("Plan"));
            Place.Db.List->Update(nullptr);
            auto *text = static_cast<TRoomText *>(set->GetRoomTextList()->Add());
            text->SetOwner(set);
            return text;
        });
        // A room's photo and graphic.
        l.emplace_back(&TLevelImage::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            return Place.Room->GetLevelImageList()->Add();
        });
        l.emplace_back(&TLevelGraphics::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            return Place.Room->GetLevelGraphicsList()->Add();
        });
        // A customer's pattern and a system pattern.
        l.emplace_back(&TGrid::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            auto *grid = static_cast<TGrid *>(static_cast<TCustomer *>(Place.Customer)->GetGridList()->Add());
            grid->SetUserID(QStringLiteral("Carpet"));
            grid->SetGridType(TGridType::gtFloorType);
            return grid;
        });
        l.emplace_back(&TSystemGrid::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            auto *grid = static_cast<TGrid *>(Place.Db.MapperOf(TSystemGrid::StaticClassInfo()).CreateInstance(0));
            grid->SetUserID(QStringLiteral("Stone"));
            grid->SetGridType(TGridType::gtFloorType);
            return grid;
        });
        l.emplace_back(&TCalendarData::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            auto *calendar = Place.Db.Make<TCalendarProfile>();
            calendar->SetUserID(QStringLiteral("3")); // the number is the key
            calendar->Update();
            Place.Db.List->Update(nullptr);
            return calendar->GetCalendarDataList()->Add();
        });
        l.emplace_back(&TExternalDrawing::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            return Place.Room->GetExternalDrawings()->Add();
        });
        l.emplace_back(&TSection::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            return Place.Db.Make<TSection>(Place.Customer);
        });
        l.emplace_back(&TInstruction::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            auto *instruction = Place.Db.Make<TInstruction>();
            instruction->SetUserID(QStringLiteral("I1"));
            return instruction;
        });
        l.emplace_back(&TMethod::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            auto *method = static_cast<TMethod *>(floorSet(Place)->GetMethodList()->Add());
            method->SetUserID(QStringLiteral("WET"));
            return method;
        });
        l.emplace_back(&TObjectMethod::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            TCustomObject *object = floorSet(Place)->GetObjectList()->Add(TFloorObject::StaticClassInfo());
            object->SetUserID(QStringLiteral("LINO"));
            Place.Db.List->Update(nullptr);
            auto *method = static_cast<TObjectMethod *>(static_cast<TFloorObject *>(object)->GetObjectMethodList()->Add());
            method->SetUserID(QStringLiteral("WET"));
            return method;
        });
        // The catalogue's rows and their copies in an inspection keep the same columns.
        const auto unowned = [](const TClassInfo &Class) {
            return [&Class](TPlace &Place) -> TBaseObject * {
                auto *obj = static_cast<TBaseObject *>(Place.Db.MapperOf(Class).CreateInstance(0));
                obj->SetUserID(QStringLiteral("N1"));
                return obj;
            };
        };
        for (const TClassInfo *c : {&TNIRImpurity::StaticClassInfo(), &TQC_NIRImpurity::StaticClassInfo(),
                                    &TNIRRiscPoint::StaticClassInfo(), &TQC_NIRRiscPoint::StaticClassInfo(),
                                    &TNIRHygieneProfile::StaticClassInfo(), &TQC_NIRHygieneProfile::StaticClassInfo()})
            l.emplace_back(c, unowned(*c));
        const auto rating = [](const TClassInfo &Profile, const TClassInfo &Relation) {
            return [&Profile, &Relation](TPlace &Place) -> TBaseObject * {
                auto *profile = static_cast<TBaseObject *>(Place.Db.MapperOf(Profile).CreateInstance(0));
                profile->SetUserID(QStringLiteral("P1"));
                Place.Db.List->Update(nullptr);
                auto *relation = static_cast<TNIRProfileRel *>(Place.Db.MapperOf(Relation).CreateInstance(0));
                relation->BeginInit();
                relation->SetOwner(profile);
                relation->EndInit();
                relation->LoadRiscPointID(QStringLiteral("Door"));
                return relation;
            };
        };
        l.emplace_back(&TNIRProfileRel::StaticClassInfo(),
                       rating(TNIRHygieneProfile::StaticClassInfo(), TNIRProfileRel::StaticClassInfo()));
        l.emplace_back(&TQC_NIRProfileRel::StaticClassInfo(),
                       rating(TQC_NIRHygieneProfile::StaticClassInfo(), TQC_NIRProfileRel::StaticClassInfo()));
        for (const TClassInfo *c : {&TInventoryObjectSet::StaticClassInfo(), &TFloorObjectSet::StaticClassInfo(),
                                    &TWallObjectSet::StaticClassInfo(), &TCeilingObjectSet::StaticClassInfo(),
                                    &TWindowObjectSet::StaticClassInfo(), &TSuppTimeObjectSet::StaticClassInfo(),
                                    &TOutdoorObjectSet::StaticClassInfo()})
            l.emplace_back(c, unowned(*c));
        // An object or a group of each kind in a set of its kind.
        const auto object = [](const TClassInfo &Set, const TClassInfo *Object) {
            return [&Set, Object](TPlace &Place) -> TBaseObject * {
                auto *set = static_cast<TObjectBaseSet *>(Place.Db.MapperOf(Set).CreateInstance(0));
                set->SetUserID(QStringLiteral("S1"));
                Place.Db.List->Update(nullptr);
                TCustomObject *obj = Object ? set->GetObjectList()->Add(*Object) : set->GetObjectList()->AddGrpObj();
                obj->SetUserID(QStringLiteral("O1"));
                return obj;
            };
        };
        const std::pair<const TClassInfo *, const TClassInfo *> kinds[] = {
            {&TInventoryObjectSet::StaticClassInfo(), &TInventoryObject::StaticClassInfo()},
            {&TFloorObjectSet::StaticClassInfo(), &TFloorObject::StaticClassInfo()},
            {&TWallObjectSet::StaticClassInfo(), &TWallObject::StaticClassInfo()},
            {&TCeilingObjectSet::StaticClassInfo(), &TCeilingObject::StaticClassInfo()},
            {&TWindowObjectSet::StaticClassInfo(), &TWindowObject::StaticClassInfo()},
            {&TSuppTimeObjectSet::StaticClassInfo(), &TSuppTimeObject::StaticClassInfo()},
            {&TOutdoorObjectSet::StaticClassInfo(), &TOutdoorObject::StaticClassInfo()}};
        for (const auto &[set, obj] : kinds)
            l.emplace_back(obj, object(*set, obj));
        const std::pair<const TClassInfo *, const TClassInfo *> groups[] = {
            {&TInventoryObjectSet::StaticClassInfo(), &TInventoryGroup::StaticClassInfo()},
            {&TWallObjectSet::StaticClassInfo(), &TWallGroup::StaticClassInfo()},
            {&TCeilingObjectSet::StaticClassInfo(), &TCeilingGroup::StaticClassInfo()},
            {&TWindowObjectSet::StaticClassInfo(), &TWindowGroup::StaticClassInfo()},
            {&TSuppTimeObjectSet::StaticClassInfo(), &TSuppTimeGroup::StaticClassInfo()},
            {&TOutdoorObjectSet::StaticClassInfo(), &TOutDoorGroup::StaticClassInfo()}};
        for (const auto &[set, group] : groups)
            l.emplace_back(group, object(*set, nullptr));
        l.emplace_back(&TAdditionalRequirement::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            auto *set = Place.Db.Make<TBasisSet>();
            set->SetUserID(QStringLiteral("BS"));
            Place.Db.List->Update(nullptr);
            auto *requirement = Place.Db.Make<TAdditionalRequirement>(set);
            requirement->SetUserID(QStringLiteral("Q1"));
            return requirement;
        });
        l.emplace_back(&TAdditionalRequirementInspection::StaticClassInfo(), unowned(TAdditionalRequirementInspection::StaticClassInfo()));
        l.emplace_back(&TInspectedNIRRiscPoint::StaticClassInfo(), unowned(TInspectedNIRRiscPoint::StaticClassInfo()));
        l.emplace_back(&TObjectFreq::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            TCustomObject *object = floorSet(Place)->GetObjectList()->Add(TFloorObject::StaticClassInfo());
            object->SetUserID(QStringLiteral("LINO"));
            Place.Db.List->Update(nullptr);
            auto *method = static_cast<TObjectMethod *>(static_cast<TFloorObject *>(object)->GetObjectMethodList()->Add());
            method->SetUserID(QStringLiteral("WET"));
            Place.Db.List->Update(nullptr);
            auto *freq = static_cast<TObjectFreq *>(method->GetTObjectFreqList()->Add());
            freq->SetUserID(QStringLiteral("D1"));
            return freq;
        });
        l.emplace_back(&TPeriodProfile::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            auto *profile = Place.Db.Make<TPeriodProfile>();
            profile->SetUserID(QStringLiteral("5")); // the number is the key
            return profile;
        });
        l.emplace_back(&TQualityProfile::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            auto *set = Place.Db.Make<TBasisSet>();
            set->SetUserID(QStringLiteral("BS"));
            Place.Db.List->Update(nullptr);
            auto *profile = Place.Db.Make<TQualityProfile>(set);
            profile->SetUserID(QStringLiteral("Q1"));
            return profile;
        });
        // ---- records, cost items, programme codes, service profiles, users and calendars ----
        // A room's, a work plan's and a basis model's records, made by their mapper and handed to their owner.
        l.emplace_back(&TISOInfo::StaticClassInfo(), record(&TLevel::SetISOInfo, storedRoom));
        l.emplace_back(&TTrimInfo::StaticClassInfo(), record(&TLevel::SetUsedTrimRounds, storedRoom));
        l.emplace_back(&TTrimInfo2::StaticClassInfo(), record(&TLevel::SetDoStdOnTrimRounds, storedRoom));
        l.emplace_back(&TProgramInfo::StaticClassInfo(), record(&TRelation::SetProgramInfo, storedWorkPlan));
        l.emplace_back(&TTrimInfoWP::StaticClassInfo(), record(&TWorkPlan::SetDoStdOnTrimRounds, storedWorkPlan));
        l.emplace_back(&TParameterTextInfo::StaticClassInfo(), record(&TRelation::SetParameterTextInfo, storedWorkPlan));
        l.emplace_back(&TWPParameterTextInfo::StaticClassInfo(), record(&TRelation::SetWPParameterTextInfo, storedWorkPlan));
        l.emplace_back(&TAreaCalcInfo::StaticClassInfo(), record(&TBasisModel::SetAreaCalcInfo, storedBasisModel));
        l.emplace_back(&TSimpleCalcInfo::StaticClassInfo(), record(&TBasisModel::SetSimpleCalcInfo, storedBasisModel));
        l.emplace_back(&TAltCalcInfo::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            return static_cast<TBaseObject *>(Place.Db.MapperOf(TAltCalcInfo::StaticClassInfo()).CreateInstance(0));
        });
        // The user database's cost items and result fields, the programme codes.
        for (const TClassInfo *c : {&TResultField::StaticClassInfo(), &TMaterial::StaticClassInfo(),
                                    &TInvestment::StaticClassInfo(), &TSalary::StaticClassInfo(),
                                    &TVariable::StaticClassInfo()})
            l.emplace_back(c, unowned(*c));
        l.emplace_back(&TProgramCode::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            auto *code = static_cast<TBaseObject *>(Place.Db.MapperOf(TProgramCode::StaticClassInfo()).CreateInstance(0));
            code->SetUserID(QStringLiteral("A1"));
            return code;
        });
        l.emplace_back(&TServiceProfile::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            auto *set = Place.Db.Make<TBasisSet>();
            set->SetUserID(QStringLiteral("BS"));
            Place.Db.List->Update(nullptr);
            auto *profile = Place.Db.Make<TServiceProfile>(set);
            profile->SetUserID(QStringLiteral("SP1"));
            return profile;
        });
        // A user by its number, the key of its row.
        l.emplace_back(&TUser::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            return static_cast<TBaseObject *>(Place.Db.MapperOf(TUser::StaticClassInfo()).CreateInstance(12));
        });
        l.emplace_back(&TCalendarProfile::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            auto *calendar = Place.Db.Make<TCalendarProfile>();
            calendar->SetUserID(QStringLiteral("4")); // the number is the key
            return calendar;
        });
        // A frequency profile of each kind in a set of its kind.
        const std::pair<const TClassInfo *, const TClassInfo *> profiles[] = {
            {&TInventoryObjectSet::StaticClassInfo(), &TInventoryFreq::StaticClassInfo()},
            {&TFloorObjectSet::StaticClassInfo(), &TFloorFreq::StaticClassInfo()},
            {&TWallObjectSet::StaticClassInfo(), &TWallFreq::StaticClassInfo()},
            {&TCeilingObjectSet::StaticClassInfo(), &TCeilingFreq::StaticClassInfo()},
            {&TWindowObjectSet::StaticClassInfo(), &TWindowFreq::StaticClassInfo()},
            {&TSuppTimeObjectSet::StaticClassInfo(), &TSuppTimeFreq::StaticClassInfo()},
            {&TOutdoorObjectSet::StaticClassInfo(), &TOutDoorFreq::StaticClassInfo()}};
        for (const auto &kind : profiles)
            l.emplace_back(kind.second, [set = kind.first, profile = kind.second](TPlace &Place) -> TBaseObject * {
                auto *owner = static_cast<TBaseObject *>(Place.Db.MapperOf(*set).CreateInstance(0));
                owner->SetUserID(QStringLiteral("S1"));
                Place.Db.List->Update(nullptr);
                auto *freq = static_cast<TBaseObject *>(Place.Db.MapperOf(*profile).CreateInstance(0));
                freq->BeginInit();
                freq->SetOwner(owner);
                freq->EndInit();
                freq->SetUserID(QStringLiteral("W1"));
                return freq;
            });
        // The five furnish-time records of a floor object's method, made by their mapper.
        for (int n = 1; n <= 5; ++n) {
            const TClassInfo *records[] = {&TFurnishTime1::StaticClassInfo(), &TFurnishTime2::StaticClassInfo(),
                                           &TFurnishTime3::StaticClassInfo(), &TFurnishTime4::StaticClassInfo(),
                                           &TFurnishTime5::StaticClassInfo()};
            l.emplace_back(records[n - 1], [n, cls = records[n - 1]](TPlace &Place) -> TBaseObject * {
                TCustomObject *object = floorSet(Place)->GetObjectList()->Add(TFloorObject::StaticClassInfo());
                object->SetUserID(QStringLiteral("LINO"));
                Place.Db.List->Update(nullptr);
                auto *method = static_cast<TObjectMethod *>(static_cast<TFloorObject *>(object)->GetObjectMethodList()->Add());
                method->SetUserID(QStringLiteral("WET"));
                Place.Db.List->Update(nullptr);
                auto *times = static_cast<TFurnishTime *>(Place.Db.MapperOf(*cls).CreateInstance(0));
                method->SetFurnishTime(n, times);
                return times;
            });
        }
        // A time sum of each table, its keys (packed into one column) set: a floor's cleaning in period 1.
        const auto sum = [](TBaseList *(*ListOf)(TPlace &)) {
            return [ListOf](TPlace &Place) -> TBaseObject * {
                auto *cost = static_cast<TTimeCost *>(ListOf(Place)->Add());
                cost->SetObjectType(TObjectType::otFloor);
                cost->SetWorkType(TWorkType::wtCleaning);
                cost->SetPeriodType(TPeriodType::ptPeriod1);
                if (auto *pt = dynamic_cast<TTimeCostPT *>(cost))
                    pt->SetPlanType(TPlanType::ptPlanType0);
                return cost;
            };
        };
        l.emplace_back(&TLevelSum::StaticClassInfo(),
                       sum([](TPlace &Place) -> TBaseList * { return Place.Room->GetSumList(); }));
        l.emplace_back(&TLevelTotalSum::StaticClassInfo(),
                       sum([](TPlace &Place) -> TBaseList * { return Place.Room->GetSumTotalList(); }));
        l.emplace_back(&TDepartmentSum::StaticClassInfo(),
                       sum([](TPlace &Place) -> TBaseList * { return storedDepartment(Place)->GetSumList(); }));
        l.emplace_back(&TDepartmentTotalSum::StaticClassInfo(),
                       sum([](TPlace &Place) -> TBaseList * { return storedDepartment(Place)->GetSumTotalList(); }));
        l.emplace_back(&TWorkPlanSum::StaticClassInfo(),
                       sum([](TPlace &Place) -> TBaseList * { return storedWorkPlan(Place)->GetSumList(); }));
        l.emplace_back(&TWorkPlanTotalSum::StaticClassInfo(),
                       sum([](TPlace &Place) -> TBaseList * { return storedWorkPlan(Place)->GetSumTotalList(); }));
        l.emplace_back(&TBasisModelSum::StaticClassInfo(),
                       sum([](TPlace &Place) -> TBaseList * { return storedBasisModel(Place)->GetSumList(); }));
        // ---- end of records, cost items, programme codes, service profiles, users and calendars ----
        // ---- The quality records: a scheme of the customer, a plan in it, an inspection of the plan
        // and a stratum of the inspection.
        const auto scheme = [](TPlace &Place) {
            auto *s = Place.Db.Make<TSamplingScheme>(Place.Customer);
            s->SetUserID(QStringLiteral("S1"));
            Place.Db.List->Update(nullptr);
            return s;
        };
        const auto plan = [scheme](TPlace &Place) {
            auto *p = Place.Db.Make<TSamplingPlan>(scheme(Place));
            p->SetUserID(QStringLiteral("P1"));
            Place.Db.List->Update(nullptr);
            return p;
        };
        const auto inspection = [plan](TPlace &Place) {
            auto *i = Place.Db.Make<TInspection>(plan(Place));
            i->SetUserID(QStringLiteral("I1"));
            i->SetStartDate(46000.5);
            Place.Db.List->Update(nullptr);
            return i;
        };
        l.emplace_back(&TSamplingScheme::StaticClassInfo(), [scheme](TPlace &Place) -> TBaseObject * { return scheme(Place); });
        l.emplace_back(&TSamplingPlan::StaticClassInfo(), [plan](TPlace &Place) -> TBaseObject * { return plan(Place); });
        l.emplace_back(&TInspection::StaticClassInfo(), [inspection](TPlace &Place) -> TBaseObject * { return inspection(Place); });
        l.emplace_back(&TStrataData::StaticClassInfo(), [inspection](TPlace &Place) -> TBaseObject * {
            auto *stratum = static_cast<TStrataData *>(inspection(Place)->GetStrataDataList()->Add());
            stratum->SetStrataID(QStringLiteral("Q1"));
            return stratum;
        });
        l.emplace_back(&TSampleLevel::StaticClassInfo(), [inspection](TPlace &Place) -> TBaseObject * {
            auto *room = Place.Db.Make<TSampleLevel>(inspection(Place));
            room->SetLevel(Place.Room);
            return room;
        });
        // A room's records, each a row of its own that the room's row keys.
        const auto record = [](const TClassInfo &Class) {
            return [&Class](TPlace &Place) -> TBaseObject * {
                return static_cast<TBaseObject *>(Place.Db.MapperOf(Class).CreateInstance(0));
            };
        };
        l.emplace_back(&TSampleScale::StaticClassInfo(), record(TSampleScale::StaticClassInfo()));
        for (const TClassInfo *c : TSampleHygienic::KindClasses())
            l.emplace_back(c, record(*c));
        for (const TClassInfo *c : {&TSampleNIRPrimary::StaticClassInfo(), &TSampleNIRExtra::StaticClassInfo()})
            l.emplace_back(c, record(*c));
        // ---- end of the quality records
        // ---- The cost sheets: a master sheet, the first sheet it makes and a cell of it, of the
        // customer's database and of the user database.
        const auto master = [](const TClassInfo &Class) {
            return [&Class](TPlace &Place) {
                if (&Class == &TMasterSystemSheet::StaticClassInfo()) {
                    Place.Db.VerifyUserDatabase();
                    RegisterSheetLists();
                }
                auto *m = static_cast<TMasterCustomSheet *>(TBaseObject::CreateInstance(Class, nullptr, 0));
                m->SetUserID(QStringLiteral("Offer"));
                Place.Db.List->Update(nullptr);
                return m;
            };
        };
        const auto sheet = [master](const TClassInfo &Class) {
            return [made = master(Class)](TPlace &Place) {
                TSheetList *sheets = made(Place)->GetSheetList();
                sheets->GetCount(); // a stored master sheet shows its first sheet when counted
                TSheet *s = sheets->GetItems(0);
                Place.Db.List->Update(nullptr);
                return s;
            };
        };
        for (const TClassInfo *c : {&TMasterSheet::StaticClassInfo(), &TMasterSystemSheet::StaticClassInfo()}) {
            const TClassInfo &sheetClass = c == &TMasterSheet::StaticClassInfo() ? TSheet::StaticClassInfo()
                                                                                 : TSystemSheet::StaticClassInfo();
            const TClassInfo &cellClass = c == &TMasterSheet::StaticClassInfo() ? TCell::StaticClassInfo()
                                                                                : TSystemCell::StaticClassInfo();
            l.emplace_back(c, [made = master(*c)](TPlace &Place) -> TBaseObject * { return made(Place); });
            l.emplace_back(&sheetClass, [made = sheet(*c)](TPlace &Place) -> TBaseObject * { return made(Place); });
            l.emplace_back(&cellClass, [made = sheet(*c)](TPlace &Place) -> TBaseObject * {
                return made(Place)->GetCellList()->AddCell(5, 6);
            });
        }
        // ---- end of the cost sheets
        // ---- A department's cost record, written with its department.
        l.emplace_back(&ObjectWorkTypes::TCostInfo::StaticClassInfo(), kv::test::record(&TDepartment::SetCostInfo, storedDepartment));
        // ---- A room plan's cleaning days.
        l.emplace_back(&TCleaningDays::StaticClassInfo(), kv::test::record(&TRelation::SetCleaningDays, +[](TPlace &Place) -> TPlan * {
            auto *plan = Place.Db.Make<TPlan>(Place.Room);
            Place.Db.List->Update(nullptr);
            return plan;
        }));
        // ---- end of the department's cost record and the plan's cleaning days
        // ---- The user database's sync folders.
        l.emplace_back(&TSyncFolder::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            Place.Db.VerifyUserDatabase();
            auto *folder = static_cast<TSyncFolder *>(Place.Db.MapperOf(TSyncFolder::StaticClassInfo()).CreateInstance(0));
            folder->SetText(QStringLiteral("Device"));
            return folder;
        });
        // ---- end of the sync folders
        // ---- A customer's plan of a kind.
        l.emplace_back(&TCustomerPlan::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            return Place.Db.Make<TCustomerPlan>(Place.Customer);
        });
        // ---- end of the customer's plan
        // ---- The user database's section layouts, report drawings and default room texts.
        for (const TClassInfo *c : {&TSectionLayout::StaticClassInfo(), &TReportDrawing::StaticClassInfo(),
                                    &TDefaultRoomTexts::StaticClassInfo()})
            l.emplace_back(c, [c](TPlace &Place) -> TBaseObject * {
                Place.Db.VerifyUserDatabase();
                auto *obj = static_cast<TBaseObject *>(Place.Db.MapperOf(*c).CreateInstance(0));
                obj->SetText(QStringLiteral("Standard"));
                return obj;
            });
        // ---- end of the user database's drawing settings
        // ---- A room's parameter, window-parameter and factor records, each a row of its own.
        for (const TClassInfo *c : {&TParameterInfo::StaticClassInfo(), &TWPParameterInfo::StaticClassInfo(),
                                    &TFactorInfo::StaticClassInfo(), &TPeriodTotalInfo::StaticClassInfo(),
                                    &TWTSPInfo::StaticClassInfo()})
            l.emplace_back(c, [c](TPlace &Place) -> TBaseObject * {
                return static_cast<TBaseObject *>(Place.Db.MapperOf(*c).CreateInstance(0));
            });
        // ---- end of the room's records
        // ---- A room's instruction link.
        l.emplace_back(&TInstructionInfo::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            auto *info = static_cast<TInstructionInfo *>(Place.Room->GetInstructionInfoList()->Add());
            info->SetUserID(QStringLiteral("INS-1"));
            return info;
        });
        // ---- end of the instruction link
        // ---- The user database's programme keys.
        l.emplace_back(&TProgramKey::StaticClassInfo(), [](TPlace &Place) -> TBaseObject * {
            Place.Db.VerifyUserDatabase();
            return static_cast<TBaseObject *>(Place.Db.MapperOf(TProgramKey::StaticClassInfo()).CreateInstance(0));
        });
        // ---- end of the programme keys
        return l;
    }();
    return list;
}

// Stored properties the round trip leaves as they are ("class.property" of the declaring class), with the reason.
const std::map<QString, QString> &propertiesLeftAsTheyAre()
{
    static const std::map<QString, QString> names{
        {"TLevel.LevelType", "a level's kind picks its class and table rows; it keeps the kind it was made as"},
        {"TLevel.ChangeDateTime", "stamped with the time of each write"},
        {"TBasisModel.HygienicRoomTypeIDX", "a hygienic room type by its number, which the setter looks up in the "
                                            "catalogue; none (0 new, -1 once stored) is all the round trip can give"},
        {"TAdress.AdressType", "one of three kinds, one address of each per level: the maker gives it one"},
        {"TContact.ContactType", "a contact of kind 0 is none: the maker gives it a kind"},
        {"TSheet.ChangeDateTime", "stamped with the time of each write"},
        {"TSyncFolder.FTPPassive", "a loaded folder always uses passive transfers"},
        // ---- the quality records and their neighbours
        {"TSamplingScheme.ChangeDateTime", "stamped with the time of each write"},
        {"TSamplingPlan.ChangeDateTime", "stamped with the time of each write"},
        // ---- end of the quality records and their neighbours
    };
    return names;
}

// Enumerations whose lowest ordinals no stored object holds ("class.property" of the object's class):
// the round trip gives them values from the ordinal given on, with the reason.
const std::map<QString, std::pair<int, QString>> &lowestOrdinals()
{
    static const std::map<QString, std::pair<int, QString>> names{
        {"TSamplingScheme.RevisionType", {1, "the unknown revision marks a scheme of the first layout, which its load upgrades"}},
    };
    return names;
}

// Integers whose values are narrower than their column's ("class.property" of the object's class):
// the round trip gives them the extremes of their own range, with the reason.
struct TIntegerRange {
    qlonglong Low, High;
    const char *Reason;
};
const std::map<QString, TIntegerRange> &integerRanges()
{
    // A scale's count of faults is summed with two others into its part's total, which must hold
    // in 32 bits (the level written beside them is computed from it).
    static constexpr TIntegerRange count{std::numeric_limits<std::int32_t>::min() / 3,
                                         std::numeric_limits<std::int32_t>::max() / 3, "summed by threes"};
    static const std::map<QString, TIntegerRange> names{
        {"TSampleScale.GarbageEasy", count}, {"TSampleScale.DustEasy", count}, {"TSampleScale.SmallSpotsEasy", count},
        {"TSampleScale.GarbageHard", count}, {"TSampleScale.DustHard", count}, {"TSampleScale.SmallSpotsHard", count},
    };
    return names;
}

// Classes with a mapper whose columns their mapper still declares by hand: their stored fields
// move through their published properties already, but what a column is comes from the mapper, so
// the round trip has no column to make a value for.
const std::set<QString> &columnsStillDeclaredByTheirMapper();

class StoredProperties : public testing::TestWithParam<TStoreFlavour> {
protected:
    void SetUp() override { KV_SKIP_WITHOUT_SERVER(GetParam()); }

    // Sets every declared column's property of Obj, records what the object then holds.
    static std::vector<QVariant> fill(TBaseObject &Obj, const std::vector<const TPropInfo *> &Props, int Round)
    {
        for (const TPropInfo *p : Props) {
            QVariant v = valueFor(*p, p->Get(Obj), Round);
            if (const auto low = lowestOrdinals().find(Obj.ClassName() + QLatin1Char('.') + p->Name);
                low != lowestOrdinals().end() && v.toInt() < low->second.first && p->EnumType) {
                const int last = int(p->EnumType->Names.size()) - 1;
                v = p->Get(Obj).toInt() == last ? last - 1 : last;
            }
            if (const auto range = integerRanges().find(Obj.ClassName() + QLatin1Char('.') + p->Name);
                range != integerRanges().end())
                v = std::clamp(v.toLongLong(), range->second.Low, range->second.High);
            try {
                if (!setNarrowed(Obj, *p, v))
                    p->Set(Obj, v);
            } catch (const std::exception &e) {
                ADD_FAILURE() << Obj.ClassName().toStdString() << "." << p->Name.toStdString() << " refused "
                              << v.toString().toStdString() << ": " << e.what();
            }
        }
        std::vector<QVariant> written;
        for (const TPropInfo *p : Props)
            written.push_back(p->Get(Obj));
        return written;
    }
    // An integer property narrower than its column takes the extreme of its own width: the first of
    // V, then V narrowed to 16 and to 8 bits (signed, then unsigned), that it accepts. False: P is no
    // integer.
    static bool setNarrowed(TBaseObject &Obj, const TPropInfo &P, const QVariant &V)
    {
        if (P.Kind != TTypeKind::tkInteger && P.Kind != TTypeKind::tkInt64)
            return false;
        const qlonglong wide = V.toLongLong();
        const qlonglong candidates[] = {wide, wide > 0 ? std::min<qlonglong>(wide, 32767) : std::max<qlonglong>(wide, -32768),
                                        wide > 0 ? std::min<qlonglong>(wide, 255) : std::max<qlonglong>(wide, -128),
                                        wide > 0 ? std::min<qlonglong>(wide, 127) : 0};
        for (std::size_t i = 0; i < std::size(candidates); ++i)
            try {
                P.Set(Obj, candidates[i]);
                return true;
            } catch (const std::exception &) {
                if (i + 1 == std::size(candidates))
                    throw;
            }
        return true;
    }
    // Logs on afresh and compares what the object of OID holds with Written; the loaded object.
    TBaseObject *expectStored(const TClassInfo &Class, std::int32_t OID, const std::vector<const TPropInfo *> &Props,
                              const std::vector<QVariant> &Written, int Round)
    {
        db->Reopen();
        auto *back = static_cast<TBaseObject *>(db->MapperOf(Class).CreateInstance(OID));
        if (!back) {
            ADD_FAILURE() << Class.ClassName.toStdString() << " " << OID << " not found after a fresh log-on";
            return nullptr;
        }
        for (std::size_t i = 0; i < Props.size(); ++i) {
            const QVariant read = Props[i]->Get(*back);
            EXPECT_TRUE(same(*Props[i], Written[i], read))
                << Class.ClassName.toStdString() << "." << Props[i]->Name.toStdString() << " (round " << Round
                << ") written " << Written[i].toString().toStdString() << ", read " << read.toString().toStdString();
        }
        return back;
    }

    std::unique_ptr<TMapperStore> db = MakeMapperStore(GetParam());
};

TEST_P(StoredProperties, EveryStoredPropertySurvivesAFreshLogOn)
{
    std::set<const TClassInfo *> mapped;
    std::set<QString> undeclared;
    for (TProxyObject *m : db->List->ExtractList())
        if (const TClassInfo *c = m->GetObjectClass(); c && c->Factory) {
            if (declaredColumns(*c).empty())
                undeclared.insert(c->ClassName);
            else
                mapped.insert(c);
        }
    for (const QString &name : undeclared)
        EXPECT_TRUE(columnsStillDeclaredByTheirMapper().count(name))
            << name.toStdString() << " has a mapper and declares no column: declare its columns or list it";
    for (const QString &name : columnsStillDeclaredByTheirMapper())
        EXPECT_TRUE(undeclared.count(name)) << name.toStdString() << " is listed but declares its columns or has no mapper";

    for (const auto &[cls, make] : makers()) {
        SCOPED_TRACE(cls->ClassName.toStdString());
        ASSERT_EQ(mapped.count(cls), 1u) << "no mapper declares the columns of the class";
        mapped.erase(cls);
        const std::vector<const TPropInfo *> props = declaredColumns(*cls);
        std::int32_t oid = 0;
        std::vector<QVariant> written;
        {
            TPlace place(*db);
            TBaseObject *obj = make(place);
            ASSERT_NE(obj, nullptr);
            written = fill(*obj, props, 0);
            db->List->Update(nullptr);
            oid = obj->GetOID();
            ASSERT_GT(oid, 0);
        }
        TBaseObject *back = expectStored(*cls, oid, props, written, 0);
        ASSERT_NE(back, nullptr);
        written = fill(*back, props, 1);
        db->List->Update(nullptr);
        expectStored(*cls, oid, props, written, 1);
    }
    for (const TClassInfo *c : mapped)
        ADD_FAILURE() << c->ClassName.toStdString() << " declares columns but has no maker here";
}

INSTANTIATE_TEST_SUITE_P(Stores, StoredProperties, testing::Values(TStoreFlavour::sqlite, TStoreFlavour::postgres),
                         StoreFlavourName);

// The column names of Tables in the SQLite file Path, read without the mappers.
QStringList fileColumns(const QString &Path, std::initializer_list<const char *> Tables)
{
    QStringList names;
    sqlite3 *file = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(Path).constData(), &file, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        for (const char *table : Tables) {
            sqlite3_stmt *s = nullptr;
            const QByteArray sql = QByteArray("PRAGMA table_info(\"") + table + "\")";
            if (sqlite3_prepare_v2(file, sql.constData(), -1, &s, nullptr) == SQLITE_OK)
                while (sqlite3_step(s) == SQLITE_ROW)
                    names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 1)));
            sqlite3_finalize(s);
        }
    sqlite3_close(file);
    return names;
}

// A store written while every column was declared in its mapper opens unchanged and reads back what
// those mappers read back of it in a new session (tests/data/store-before-declared-columns: relation
// lines of every kind and a quality profile, every writable property set; the values as they read
// them, one "class, OID, property, value" line each).
TEST(StoredPropertiesOfAnEarlierStore, AStoreWrittenBeforeTheColumnsMovedReadsBackTheSameValues)
{
    const QString kept = SourcePath(QStringLiteral("persistence/mappers/tests/data/store-before-declared-columns/"));
    TMapperDatabase db;
    const QString folder = db.Root.filePath(QStringLiteral("Before"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(kept + QStringLiteral("Tables.sqlite"), folder + QStringLiteral("/Tables.sqlite")));
    QFile::setPermissions(folder + QStringLiteral("/Tables.sqlite"), QFile::ReadOwner | QFile::WriteOwner);
    const QStringList before = fileColumns(folder + QStringLiteral("/Tables.sqlite"), {"ObjectRelations", "QualityProfile"});
    db.OpenFolder(folder);
    ASSERT_FALSE(before.isEmpty());
    EXPECT_EQ(db.ColumnNames(QStringLiteral("ObjectRelations")) + db.ColumnNames(QStringLiteral("QualityProfile")), before)
        << "the opening changed the tables";

    QFile values(kept + QStringLiteral("values.txt"));
    ASSERT_TRUE(values.open(QIODevice::ReadOnly));
    int compared = 0;
    std::set<QString> classes;
    for (const QString &line : QString::fromUtf8(values.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        ASSERT_EQ(f.size(), 4) << line.toStdString();
        const TClassInfo *cls = TClassRegistry::Find(f[0]);
        ASSERT_NE(cls, nullptr) << f[0].toStdString();
        auto *obj = static_cast<TBaseObject *>(db.MapperOf(*cls).CreateInstance(f[1].toInt()));
        ASSERT_NE(obj, nullptr) << line.toStdString();
        const TPropInfo *p = cls->FindProperty(f[2]);
        ASSERT_NE(p, nullptr) << line.toStdString();
        EXPECT_EQ(p->Get(*obj).toString().toStdString(), f[3].toStdString())
            << f[0].toStdString() << " " << f[1].toStdString() << "." << f[2].toStdString();
        classes.insert(f[0]);
        ++compared;
    }
    EXPECT_EQ(classes.size(), 8u);
    EXPECT_GT(compared, 150);
}

const std::set<QString> &columnsStillDeclaredByTheirMapper()
{
    static const std::set<QString> names{
        "TCeilingGroupList", "TDepartmentsLevels", "TGridList",
        "THygienicRoomType", "TInventoryGroupList", "TLevelDrawing", "TOutDoorGroupList",
        "TSchemeLevelList", "TServiceInfo", "TSuppTimeGroupList", "TSystemGridList",
        "TUserNotifyer", "TWallGroupList", "TWindowGroupList", "TWorkList",
    };
    return names;
}

} // namespace
} // namespace kv::test
