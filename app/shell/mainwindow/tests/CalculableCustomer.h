/*
 * Builds one complete customer through the main form's problem domain and the program's proxy
 * list, and keeps the object IDs of the customer, its floor and its rooms. Build makes the time
 * standards first, because the customer refers to them, then the levels from the top down, with a
 * flush between the steps. The IDs outlive the program start that made them: the change list tests
 * build in one start and look the levels up by these IDs in the next.
 */
#pragma once
// A customer on the program's own database whose rooms calculate, for the tests of the edits and
// of the time and cost views.

#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/mainwindow/MainForm.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/levels/ObjectRelations.h"
#include "domain/planning/PlanTypes.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "persistence/collector/CollectorRegistry.h"
#include "persistence/mapping/ProxyList.h"
#include "persistence/mapping/ProxyObject.h"

#include <vector>

namespace kv::test {

// A customer whose rooms calculate: a basis set with one desk object (a time and a cost at the
// set's time set), a weekday calendar, the standard period profile and a plan of type 0; under a
// building and a floor three rooms, each with one daily desk line of amount 1.
struct TCalculableCustomer {
    // Both stay 0 until the last lines of Build.
    std::int32_t Customer = 0, Floor = 0;
    std::vector<std::int32_t> Rooms;

    // C needs a class info whose proxy the list knows: the proxy is dereferenced at once and the
    // new instance cast to C without a check.
    template <typename C> static C *make()
    {
        auto *list = static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList());
        return static_cast<C *>(static_cast<TProxyObject &>(*list->GetProxy(&C::StaticClassInfo())).CreateInstance(0));
    }
    static void flush() { static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList())->Update(nullptr); }

    // Call it once per instance: the IDs are appended to Rooms, so a second call would leave six
    // there.
    void Build(TMainForm &Form)
    {
        // One year for the calendar data, the basis set and the customer, so that all three meet
        // in the same calendar data.
        constexpr int year = 2026;
        auto *calendar = make<TCalendarProfile>();
        calendar->SetUserID(QStringLiteral("2"));
        calendar->Update();
        flush();
        auto *days = static_cast<TCalendarData *>(calendar->GetCalendarDataList()->Add());
        days->SetYear(year);
        days->SetWeeks(52);
        days->SetMonths(12);
        // The first five days of the week get 50 each, 250 together; the remaining days are not
        // set.
        for (int d = 0; d < 5; ++d)
            days->SetOrdinary(EnumValue<TDayInWeek>(d), 50);
        days->Update();
        TPeriodProfile *period = Form.PD().GetPeriodProfileList()->GetItems(0);
        auto *set = make<TBasisSet>();
        set->SetUserID(QStringLiteral("BS"));
        set->SetCalendarProfile(calendar);
        set->SetCalendarYear(year);
        set->SetPeriodProfile(period);
        flush();
        auto *objects = make<TInventoryObjectSet>();
        objects->SetUserID(QStringLiteral("INV"));
        flush();
        set->SetObjectSet(TObjectType::otInventory, objects);
        // Time ID 2 goes with SetTime2 below: the desk's time has to be in the place the set
        // reads.
        set->SetTimeID(TObjectType::otInventory, 2);
        TCustomObject *desk = objects->GetObjectList()->Add(TInventoryObject::StaticClassInfo());
        desk->SetUserID(QStringLiteral("DESK"));
        desk->SetText(QStringLiteral("Desk"));
        flush();
        TObjectMethod *method = desk->GetBaseMethod();
        method->SetTime2(10);
        method->SetCost(1);
        method->SetWorkType(TWorkType::wtCleaning);
        flush();

        auto *customer = static_cast<TCustomer *>(Form.PD().GetLevelList()->Add(TLevelType::ltCustomer));
        customer->SetUserID(QStringLiteral("CU"));
        customer->SetBasisSet(set);
        customer->SetPeriodProfile(period);
        customer->SetCalendarProfile(calendar);
        customer->SetCalendarYear(year);
        flush();
        // The sums are kept by plan type; the tests ask for those of type 0.
        static_cast<TCustomerPlan *>(customer->GetCustomerPlanList()->Add())->SetPlanType(TPlanType::ptPlanType0);
        TLevel *building = customer->GetLevelList()->Add(TLevelType::ltBuilding);
        building->SetUserID(QStringLiteral("BU"));
        TLevel *floor = building->GetLevelList()->Add(TLevelType::ltFloor);
        floor->SetUserID(QStringLiteral("FL"));
        flush();
        for (int i = 1; i <= 3; ++i) {
            TLevel *room = floor->GetLevelList()->Add(TLevelType::ltRoom);
            room->SetUserID(QStringLiteral("R%1").arg(i));
            room->SetAreaNetto(10);
            flush();
            auto *line = static_cast<TBaseRelation *>(room->ObjectRelationList(TObjectType::otInventory)->Add());
            line->SetItemType(TItemType::itObject);
            // The same user ID as the desk object above, which is how the line names its object.
            line->SetUserID(QStringLiteral("DESK"));
            line->SetAmount(1);
            line->SetUseLocalFreq(true);
            line->SetFreqPeriodType(TFreqPeriodType::fptDaily);
            line->SetMultiplyDivide(1);
            // Ties the line's own daily frequency to period 1, so period 2 stays without time.
            line->SetLocalFreqPeriodConnection(TPeriodType::ptPeriod1);
            flush();
            // Appended in the order R1, R2, R3, so Rooms[0] is R1.
            Rooms.push_back(room->GetOID());
        }
        Customer = customer->GetOID();
        Floor = floor->GetOID();
    }
};

} // namespace kv::test
