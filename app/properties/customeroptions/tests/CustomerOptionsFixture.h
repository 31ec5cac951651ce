#pragma once
// A room customer stored on SQLite with its two customer plans, a second and a third customer at
// the top of the tree, and a logged-on user whose level the test sets (9 writes level data). The
// customer is read again from the rows for each test, as the program reads it.

#include "app/calc/tests/RoomCustomer.h"
#include "app/properties/customeroptions/CustomerOptionsModel.h"
#include "app/shell/bases/tests/RightsFixture.h"
#include "domain/drawings/DrawingLists.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/Sheets.h"
#include "domain/timestandards/TimeStandardLists.h"
#include "persistence/data/SqliteEngine.h"

#include <gtest/gtest.h>

#include <optional>

namespace kv::test {

class CustomerOptionsTest : public testing::Test {
protected:
    void SetUp() override
    {
        customeroptions::TCustomerOptionsModel::ResetClassState();
        RegisterTimeStandardLists();
        RegisterSheetLists();
        RegisterDrawingLists();
        customerOID = builder.Build({1, 1, 1, 1, 0, 1, 3});
        logOn();
        RegisterUserList();
        rights.emplace(9);
    }
    void TearDown() override
    {
        rights.reset();
        customeroptions::TCustomerOptionsModel::ResetClassState();
    }

    // A fresh connection: every object read again from the rows.
    void logOn()
    {
        db.ReloadAsOpened();
        customer = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(customerOID));
        if (rights)
            rights->Reapply();
    }
    // Every row of every table of the customer database, as text.
    QString Tables()
    {
        db.List->Update(nullptr);
        QString all;
        TSqliteStatement names(db.Connection(), QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
        QStringList tables;
        while (names.Step())
            tables << names.ColumnText(0);
        for (const QString &table : tables) {
            all += table + QLatin1Char('\n');
            TSqliteStatement rows(db.Connection(), QStringLiteral("SELECT * FROM \"%1\"").arg(table));
            while (rows.Step()) {
                for (int c = 0; c < rows.ColumnCount(); ++c)
                    all += (rows.ColumnIsNull(c) ? QStringLiteral("<null>") : rows.ColumnText(c)) + QLatin1Char('|');
                all += QLatin1Char('\n');
            }
        }
        return all;
    }
    // How many of the customer's plans are marked for recalculation.
    int MarkedPlans()
    {
        TCustomerPlanList *plans = customer->GetCustomerPlanList();
        int marked = 0;
        for (int i = 0; i < plans->GetCount(); ++i)
            marked += plans->GetItems(i)->GetNeedsRecalc() ? 1 : 0;
        return marked;
    }
    // The customer's values written and read again, no plan marked: the tables to compare with.
    QString StoredTables()
    {
        db.List->Update(nullptr);
        logOn();
        ClearMarks();
        return Tables();
    }
    int PlanCount() { return customer->GetCustomerPlanList()->GetCount(); }
    void ClearMarks()
    {
        TCustomerPlanList *plans = customer->GetCustomerPlanList();
        for (int i = 0; i < plans->GetCount(); ++i)
            plans->GetItems(i)->SetNeedsRecalc(false);
        db.List->Update(nullptr);
    }

    TMapperDatabase db;
    TRoomCustomer builder{db};
    std::int32_t customerOID = 0;
    TCustomer *customer = nullptr;
    std::optional<TRightsScope> rights;
};

} // namespace kv::test
