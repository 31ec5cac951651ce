#pragma once
// A customer stored in a customer database of either store for the room calculation: buildings of floors
// of rooms under one customer, a basis set with floor, inventory, wall and window objects (one
// base method each, with a time at the basis set's time set), a weekday/weekend period profile
// and a calendar year, plan types 0 and 1, departments A and B, and one basis model. Each room
// gets relation lines with local frequencies, cycling through the object types and the daily,
// weekly, thorough and trim frequencies.

#include "persistence/mappers/tests/MapperDatabase.h"

#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/ObjectRelations.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/TimeCosts.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/PeriodProfiles.h"

#include <vector>

namespace kv::test {

struct TRoomCustomerShape {
    int Buildings = 1;
    int FloorsPerBuilding = 2;
    int RoomsPerFloor = 3;
    int LinesPerRoom = 4;
    int Departments = 2; // of dimension A, then B, C ... each with one department
    int BasisModels = 1; // every BasisModelEvery-th room uses one, in turn
    int BasisModelEvery = 3;
    int LinesPerModel = 1; // a desk line first, then lines as the rooms'
};

class TRoomCustomer {
public:
    explicit TRoomCustomer(TMapperStore &Db) : m_db(Db) {}

    // Builds and stores the library and the customer; answers the customer's OID. Stored as one
    // transaction of the mapper list, as the program stores a bulk edit: a commit per room of a large
    // customer spent minutes syncing the disk.
    std::int32_t Build(const TRoomCustomerShape &Shape)
    {
        std::int32_t oid = 0;
        m_db.List->RunInTransaction([&] { oid = build(Shape); });
        Forget();
        return oid;
    }

    // Frees the built tree (the database keeps it).
    void Forget()
    {
        if (!m_top)
            return;
        m_top->SetPersistent(false);
        m_top.reset();
    }

    // A relation line L of Owner with Amount: the object type and frequency cycle with L.
    void addLine(TObjectRelation &Owner, int L, double Amount)
    {
        struct TKind {
            TObjectType Type;
            const char *Object;
        };
        static const TKind kinds[] = {{TObjectType::otFloor, "CARPET"}, {TObjectType::otInventory, "DESK"},
                                      {TObjectType::otWall, "PANEL"}, {TObjectType::otWindow, "PANE"}};
        struct TFreq {
            TFreqPeriodType Kind;
            std::int32_t Count;
            TPeriodType Connection;
        };
        static const TFreq freqs[] = {{TFreqPeriodType::fptDaily, 1, TPeriodType::ptPeriod1},
                                      {TFreqPeriodType::fptWeekly, 2, TPeriodType::ptPeriod1},
                                      {TFreqPeriodType::fptWeeklyThorough, 1, TPeriodType::ptPeriod1},
                                      {TFreqPeriodType::fptTrim, 1, TPeriodType::ptPeriod1Trim},
                                      {TFreqPeriodType::fptWeekly, 1, TPeriodType::ptPeriod2}};
        const TKind &kind = kinds[std::size_t(L) % 4];
        const TFreq &freq = freqs[std::size_t(L / 4 + L) % 5];
        auto *line = static_cast<TBaseRelation *>(Owner.ObjectRelationList(kind.Type)->Add());
        line->SetItemType(TItemType::itObject);
        line->SetUserID(QLatin1String(kind.Object));
        line->SetAmount(Amount);
        line->SetUseLocalFreq(true);
        line->SetFreqPeriodType(freq.Kind);
        line->SetMultiplyDivide(freq.Count);
        line->SetLocalFreqPeriodConnection(freq.Connection);
    }

    // Gives Level a sum of (Object, Work, Period, PlanType) with Time that no work plan holds yet.
    static TLevelSum &SetFreeSum(TLevel &Level, TObjectType Object, TWorkType Work, TPeriodType Period,
                                 TPlanType PlanType, double Time)
    {
        auto *sum = static_cast<TLevelSum *>(Level.GetSumList()->GetOrAddSum(Object, Work, Period, PlanType));
        sum->SetTime(Time);
        return *sum;
    }

    static constexpr int Year = 2026;
    TBasisSet *GetBasisSet() const { return m_basisSet; }

private:
    std::int32_t build(const TRoomCustomerShape &Shape)
    {
        buildLibrary(Shape);
        m_top = MakeOwned<TLevelList>();
        m_top->SetLoaded(true);
        auto *customer = static_cast<TCustomer *>(m_top->Add(TLevelType::ltCustomer));
        customer->SetUserID(QStringLiteral("C1"));
        customer->SetText(QStringLiteral("Customer"));
        customer->SetBasisSet(m_basisSet);
        customer->SetPeriodProfile(m_period);
        customer->SetCalendarProfile(m_calendar);
        customer->SetCalendarYear(Year);
        customer->SetPlanTypeAmountUsed(2);
        customer->SetTrimRoundUsed(TPeriodType::ptPeriod1Trim, true);
        m_db.List->Update(nullptr);
        for (TPlanType type : {TPlanType::ptPlanType0, TPlanType::ptPlanType1}) {
            auto *plan = static_cast<TCustomerPlan *>(customer->GetCustomerPlanList()->Add());
            plan->SetPlanType(type);
            m_db.List->Update(nullptr);
        }
        std::vector<TDepartment *> departments;
        for (int d = 0; d < Shape.Departments; ++d) {
            const auto type = TDepartmentType(1 + d);
            auto *department = static_cast<TDepartment *>(customer->DepartmentList(type)->Add());
            department->SetUserID(QString(QChar('A' + d)) + QStringLiteral("1"));
            department->SetText(QStringLiteral("Department ") + QChar('A' + d));
            departments.push_back(department);
        }
        m_db.List->Update(nullptr);
        int roomNo = 0;
        for (int b = 1; b <= Shape.Buildings; ++b) {
            TLevel *building = customer->GetLevelList()->Add(TLevelType::ltBuilding);
            building->SetUserID(QStringLiteral("H%1").arg(b));
            building->SetText(QStringLiteral("Building %1").arg(b));
            for (int f = 1; f <= Shape.FloorsPerBuilding; ++f) {
                TLevel *floor = building->GetLevelList()->Add(TLevelType::ltFloor);
                floor->SetUserID(QStringLiteral("F%1").arg(f));
                floor->SetText(QStringLiteral("Floor %1").arg(f));
                for (int r = 1; r <= Shape.RoomsPerFloor; ++r, ++roomNo) {
                    TLevel *room = floor->GetLevelList()->Add(TLevelType::ltRoom);
                    room->SetUserID(QStringLiteral("R%1").arg(r));
                    room->SetText(QStringLiteral("Room %1").arg(r));
                    room->SetAreaNetto(10 + roomNo % 7);
                    room->SetAreaBrutto(12 + roomNo % 7);
                    room->SetCircumference(14);
                    room->SetHeight(2.5);
                    // Rooms take the departments in turn: A alone, B alone, then both.
                    if (!departments.empty() && roomNo % 3 != 1)
                        room->SetDepartment(TDepartmentType::dtDepA, departments[0]);
                    if (departments.size() > 1 && roomNo % 3 != 0)
                        room->SetDepartment(TDepartmentType::dtDepB, departments[1]);
                    for (std::size_t d = 2; d < departments.size(); ++d)
                        if (roomNo % int(d + 1) == 0)
                            room->SetDepartment(TDepartmentType(d + 1), departments[d]);
                    if (!m_models.empty() && roomNo % Shape.BasisModelEvery == 0)
                        room->SetBasisModel(m_models[std::size_t(roomNo / Shape.BasisModelEvery) % m_models.size()]);
                    for (int l = 0; l < Shape.LinesPerRoom; ++l)
                        addLine(*room, l, 1 + (roomNo + l) % 3);
                    m_db.List->Update(nullptr);
                }
            }
        }
        m_db.List->Update(nullptr);
        return customer->GetOID();
    }
    template <typename C> C *make()
    {
        return static_cast<C *>(m_db.MapperOf(C::StaticClassInfo()).CreateInstance(0));
    }
    void buildLibrary(const TRoomCustomerShape &Shape)
    {
        m_calendar = make<TCalendarProfile>();
        m_calendar->SetUserID(QStringLiteral("1"));
        m_calendar->SetText(QStringLiteral("Office"));
        m_calendar->Update();
        m_db.List->Update(nullptr);
        auto *year = static_cast<TCalendarData *>(m_calendar->GetCalendarDataList()->Add());
        year->SetYear(Year);
        year->SetWeeks(52);
        year->SetMonths(12);
        for (int d = 0; d < 5; ++d)
            year->SetOrdinary(EnumValue<TDayInWeek>(d), 50);
        year->Update();
        m_period = make<TPeriodProfile>();
        m_period->SetUserID(QStringLiteral("1"));
        m_period->SetStandardData();
        m_period->Update();
        m_db.List->Update(nullptr);

        m_basisSet = make<TBasisSet>();
        m_basisSet->SetUserID(QStringLiteral("BS"));
        m_basisSet->SetCalendarProfile(m_calendar);
        m_basisSet->SetCalendarYear(Year);
        m_basisSet->SetPeriodProfile(m_period);
        m_db.List->Update(nullptr);
        objectSet<TFloorObjectSet, TFloorObject>(TObjectType::otFloor, "FLO", "CARPET", 20);
        objectSet<TInventoryObjectSet, TInventoryObject>(TObjectType::otInventory, "INV", "DESK", 10);
        objectSet<TWallObjectSet, TWallObject>(TObjectType::otWall, "WAL", "PANEL", 5);
        objectSet<TWindowObjectSet, TWindowObject>(TObjectType::otWindow, "WIN", "PANE", 8);
        for (int m = 1; m <= Shape.BasisModels; ++m) {
            auto *model = static_cast<TBasisModel *>(m_basisSet->GetBasisModelList()->Add());
            model->SetUserID(QStringLiteral("M%1").arg(m));
            model->SetArea(12);
            m_db.List->Update(nullptr);
            addLine(*model, 1, m); // a desk line
            for (int l = 2; l <= Shape.LinesPerModel; ++l)
                addLine(*model, l, 1 + (m + l) % 3);
            m_db.List->Update(nullptr);
            m_models.push_back(model);
        }
    }
    template <typename Set, typename Object>
    void objectSet(TObjectType Type, const char *SetID, const char *ObjectID, double Time)
    {
        auto *set = make<Set>();
        set->SetUserID(QLatin1String(SetID));
        m_db.List->Update(nullptr);
        m_basisSet->SetObjectSet(Type, set);
        m_basisSet->SetTimeID(Type, 2);
        TCustomObject *object = set->GetObjectList()->Add(Object::StaticClassInfo());
        object->SetUserID(QLatin1String(ObjectID));
        object->SetText(QLatin1String(ObjectID));
        object->SetUnitText(QStringLiteral("pcs"));
        m_db.List->Update(nullptr);
        TObjectMethod *base = object->GetBaseMethod();
        base->SetTime2(Time);
        base->SetCost(1);
        base->SetWorkType(TWorkType::wtCleaning);
        m_db.List->Update(nullptr);
    }

    TMapperStore &m_db;
    TOwned<TLevelList> m_top;
    TCalendarProfile *m_calendar = nullptr;
    TPeriodProfile *m_period = nullptr;
    TBasisSet *m_basisSet = nullptr;
    std::vector<TBasisModel *> m_models;
};

} // namespace kv::test
