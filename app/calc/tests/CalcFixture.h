#pragma once
// A calculation model over the time-standard mappers, with a period profile of weekdays (P1, 5
// days per cycle) and weekend (P2, 2 days), and a calendar of 52 weeks, 12 months and 250
// weekdays (D = 250), and a handler that counts the model's notifications.

#include "app/calc/UCalcModel.h"
#include "domain/levels/Departments.h"
#include "domain/planning/AltCalcInfos.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/tests/TimeStandardFixture.h"

namespace kv::test {

class CalcTest : public TimeStandardTest {
protected:
    CalcTest()
    {
        mappers.AddProxy(TBasisSet::StaticClassInfo());
        mappers.AddProxy(TDepartment::StaticClassInfo());
        mappers.AddProxy(TSimpleCalcInfo::StaticClassInfo());
        profile = make<TPeriodProfile>();
        profile->SetStandardData();
        calendar = make<TCalendarData>();
        calendar->SetWeeks(52);
        calendar->SetMonths(12);
        for (int d = 0; d < 5; ++d)
            calendar->SetOrdinary(EnumValue<TDayInWeek>(d), 50);
        countNotifications(model);
    }

    // model with the fixture's profile and calendar.
    void withCalendar(calc::TCalcModel &Model)
    {
        Model.SetPeriodProfile(profile);
        Model.SetCalendarData(calendar);
    }
    void countNotifications(calc::TCalcModel &Model)
    {
        Model.SetOnCalculated([this](calc::TCalcModel &) { ++notifications; });
    }

    TPeriodProfile *profile = nullptr;
    TCalendarData *calendar = nullptr;
    calc::TCalcModel model;
    int notifications = 0;
};

} // namespace kv::test
