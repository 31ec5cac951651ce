#pragma once
// The customer database of SQLite that the preload test and benchmark fill: every table mapper,
// and the facade's lists the preload loads registered as the libraries register them.

#include "persistence/mappers/tests/MapperDatabase.h"

#include "domain/drawings/DrawingLists.h"
#include "domain/planning/Instructions.h"
#include "domain/planning/Sheets.h"
#include "domain/planning/Teams.h"
#include "domain/quality/SampleCalcs.h"
#include "domain/timestandards/TimeStandardLists.h"
#include "domain/users/Users.h"

namespace kv::test {

struct TPreloadDatabase {
    TPreloadDatabase()
    {
        // Registered again: an earlier test's process reset forgets them.
        RegisterUserList();
        RegisterSheetLists();
        RegisterStaffLists();
        RegisterDrawingLists();
        RegisterInstructionList();
        RegisterTimeStandardLists();
        RegisterSampleCalc();
    }
    // Users users marked on line in the user database.
    void Online(int Users)
    {
        Db.VerifyUserDatabase();
        for (int i = 1; i <= Users; ++i)
            Db.UserConnection().Execute(QStringLiteral("INSERT INTO \"Users\" (IDX, UserID, Online) VALUES (?, ?, 1)"), {i, 100 + i});
    }

    TMapperDatabase Db;
};

} // namespace kv::test
