#pragma once
// The room customer's library stored on SQLite (calendar profile 1 "Office" with one year,
// period profile 1 of weekdays and weekend, basis set "BS" with four object sets), a logged-on
// user whose level the test sets (9 writes model data, 1 does not) and scripted prompts. The
// windows' fixture; reload() reads everything again from the rows.

#include "app/calc/tests/RoomCustomer.h"
#include "app/shell/bases/tests/RightsFixture.h"
#include "domain/timestandards/TimeStandardLists.h"
#include "persistence/mappers/tests/SqliteWriteCounter.h"
#include "platform/ui/Ports.h"

#include <gtest/gtest.h>

#include <optional>

namespace kv::test {

class ProfilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterTimeStandardLists();
        builder.Build({1, 1, 1, 1, 0, 0, 3});
        RegisterUserList();
        rights.emplace(9);
        reload();
        SetPromptPort(&prompt);
    }
    void TearDown() override
    {
        SetPromptPort(nullptr);
        rights.reset();
    }
    void reload()
    {
        db.Reload();
        rights->Reapply();
    }
    void flush() { db.List->Update(nullptr); }
    TCalendarProfileList *calendars() { return dynamic_cast<TCalendarProfileList *>(TPDList::GetInstance()->GetCalendarProfileList()); }
    TPeriodProfileList *periods() { return dynamic_cast<TPeriodProfileList *>(TPDList::GetInstance()->GetPeriodProfileList()); }
    TCalendarProfile *calendar(std::int32_t Number) { return dynamic_cast<TCalendarProfile *>(calendars()->GetItemByID(Number)); }
    TPeriodProfile *period(std::int32_t Number) { return dynamic_cast<TPeriodProfile *>(periods()->GetItemByID(Number)); }

    TMapperDatabase db;
    TRoomCustomer builder{db};
    TScriptedPrompt prompt;
    std::optional<TRightsScope> rights;
};

} // namespace kv::test
