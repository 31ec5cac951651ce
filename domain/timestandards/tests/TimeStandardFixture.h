/*
 * Gives a test its own set of in-memory mappers and installs that set process-wide while the test
 * object lives. The constructor fills the set from a table of object and list classes; tests then
 * create objects and look up mappers through two helpers. The destructor empties the shared lists
 * and the mappers before uninstalling the set. Because the installed pointer is process-wide, the
 * lifetimes of two fixture objects must not overlap.
 */
#pragma once
// In-memory mappers for every time-standard class, installed for one test.

#include "domain/core/DataBaseTable.h"
#include "domain/core/PDInterface.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/FurnishTimes.h"
#include "domain/timestandards/Grids.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/WTSPInfos.h"
#include "domain/tests/support/MemoryProxies.h"
#include "domain/tests/support/ResultTables.h"

#include <gtest/gtest.h>

namespace kv::test {

class TimeStandardTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the registration runs anew each
    // time. A nullptr in the second column registers a class without a list class.
    TimeStandardTest()
    {
        // Object classes first: a mapper is found by its object class before its list class.
        for (const auto &[cls, list] : std::vector<std::pair<const TClassInfo *, const TClassInfo *>>{
                 {&TFloorObjectSet::StaticClassInfo(), &TFloorObjectSetList::StaticClassInfo()},
                 {&TWallObjectSet::StaticClassInfo(), &TWallObjectSetList::StaticClassInfo()},
                 {&TFloorObject::StaticClassInfo(), &TFloorObjectList::StaticClassInfo()},
                 {&TWallObject::StaticClassInfo(), &TWallObjectList::StaticClassInfo()},
                 {&TWallGroup::StaticClassInfo(), nullptr},
                 {&TMethod::StaticClassInfo(), &TMethodList::StaticClassInfo()},
                 {&TObjectMethod::StaticClassInfo(), &TObjectMethodList::StaticClassInfo()},
                 {&TFurnishTime1::StaticClassInfo(), nullptr}, {&TFurnishTime2::StaticClassInfo(), nullptr},
                 {&TFurnishTime3::StaticClassInfo(), nullptr}, {&TFurnishTime4::StaticClassInfo(), nullptr},
                 {&TFurnishTime5::StaticClassInfo(), nullptr},
                 {&TObjectFreq::StaticClassInfo(), &TObjectFreqList::StaticClassInfo()},
                 {&TFloorFreq::StaticClassInfo(), &TFloorFreqList::StaticClassInfo()},
                 {&TWallFreq::StaticClassInfo(), &TWallFreqList::StaticClassInfo()},
                 {&TCalendarProfile::StaticClassInfo(), &TCalendarProfileList::StaticClassInfo()},
                 {&TCalendarData::StaticClassInfo(), &TCalendarDataList::StaticClassInfo()},
                 {&TPeriodProfile::StaticClassInfo(), &TPeriodProfileList::StaticClassInfo()},
                 {&TGrid::StaticClassInfo(), &TGridList::StaticClassInfo()},
                 {&TSystemGrid::StaticClassInfo(), &TSystemGridList::StaticClassInfo()},
                 {&TRoomGrp::StaticClassInfo(), &TRoomGrpList::StaticClassInfo()},
                 {&TWTSPInfo::StaticClassInfo(), nullptr},
             })
            mappers.AddProxy(*cls, list);
        mappers.AddProxy(TWallObject::StaticClassInfo(), &TWallGroupList::StaticClassInfo()); // member links
        SetProcessProxyList(&mappers);
    }
    ~TimeStandardTest() override
    {
        // Runs while the mapper set is still filled and installed; the next two steps take that
        // away.
        TPDList::GetInstance()->ResetLists(true);
        mappers.Reset(true, true);
        // The installed pointer refers to a member of this object, so it would dangle once the
        // fixture is destroyed.
        SetProcessProxyList(nullptr);
    }

    // Class must be registered in the constructor: the lookup result is dereferenced unchecked,
    // and the downcast relies on the set holding TMemoryProxy objects.
    TMemoryProxy &proxy(const TClassInfo &Class) { return static_cast<TMemoryProxy &>(*mappers.GetProxy(&Class)); }
    // The unchecked cast relies on T declaring its own StaticClassInfo; an inherited one would
    // name the base class.
    template <typename T> T *make() { return static_cast<T *>(TBaseObject::CreateInstance(T::StaticClassInfo(), nullptr, 0)); }

    TMemoryProxyList mappers;
};

} // namespace kv::test
