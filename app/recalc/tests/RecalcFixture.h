/*
 * Builds a customer, shapes it and runs the calculation engine on it directly, so that tests start
 * from stored sums and can tell what a later run changed. Data moves between objects and tables in
 * a fixed order: edits are written with Update(), logOn() reloads and fetches customer again,
 * bareRun() calculates and writes, and rows() with its callers reads the sum tables back as text.
 * The two recording views stand behind the controllers and keep what they are told in public
 * fields. TRecordingView can also call back into a test while a run is going on.
 */
#pragma once
// A customer on SQLite for the recalculation: a building with one floor of three rooms, the first
// locked and the second inactive, plan types 0 and 1, department A with a sub-department, and two
// work plans of plan type 0 with lines of their own and the third room's floor and inventory work. It has been
// recalculated once, so every level and plan holds sums. A user with every right is logged on and
// every box is recorded.

#include "app/calc/UCalcRoom.h"
#include "app/calc/UCalcWorkPlan.h"
#include "app/calc/tests/RoomCustomer.h"
#include "app/shell/bases/tests/RightsFixture.h"
#include "app/recalc/EndCalcController.h"
#include "app/recalc/RecalcController.h"
#include "app/recalc/MessagePump.h"

#include "domain/levels/WorkPlans.h"
#include "domain/planning/Teams.h"
#include "domain/planning/TimeCosts.h"
#include "platform/ui/Ports.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

namespace kv::test {

class TRecalcFixture : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterStaffLists();
        RegisterUserList();
        rights.emplace(9);
        SetPromptPort(&prompt);
        // A handler that does nothing, so pumping messages during a run has no effect in a test;
        // TearDown() replaces it with an empty one.
        recalc::TMessagePump::SetHandler([] {});
        customerOID = builder.Build({1, 1, 3, 4, 1, 1, 3});
        logOn();
        rooms().at(0)->SetLockState(true);
        rooms().at(1)->SetInActive(true);
        TDepartment *a = customer->DepartmentList(TDepartmentType::dtDepA)->GetItems(0);
        auto *sub = static_cast<TDepartment *>(a->GetDepartmentList()->Add());
        sub->SetUserID(QStringLiteral("A1-1"));
        sub->SetText(QStringLiteral("Sub-department"));
        // The third room belongs to the sub-department, so its work counts there and
        // departmentRows() has to look at both departments.
        rooms().at(2)->SetDepartment(TDepartmentType::dtDepA, sub);
        for (const char *id : {"A", "B"}) {
            // OID 0 asks for a new work plan, while a stored OID, as in logOn(), fetches an
            // existing object.
            auto *p = static_cast<TWorkPlan *>(db.MapperOf(TWorkPlan::StaticClassInfo()).CreateInstance(0));
            p->BeginInit();
            p->SetOwner(customer);
            p->EndInit();
            p->SetUserID(QLatin1String(id));
            p->SetPlanType(TPlanType::ptPlanType0);
            p->SetPeriodType(TPeriodType::ptPeriod1);
        }
        db.List->Update(nullptr);
        builder.addLine(*plan("A"), 0, 2);
        builder.addLine(*plan("B"), 1, 3);
        // The lines have to be written before logOn() reloads the database.
        db.List->Update(nullptr);
        logOn();
        // Two runs are needed. This one gives the third room its sums before its work is handed to
        // the plans; the second one brings the plans' sums up to date with that work.
        bareRun();
        logOn();
        // The third room is used because the first is locked and the second inactive. Plan A takes
        // its floor work and plan B its inventory work, so they share none.
        ASSERT_TRUE(plan("A")->AddWork(*rooms().at(2), TObjectType::otFloor, TPeriodType::ptPeriod1, TWorkType::wtCleaning, true));
        ASSERT_TRUE(plan("B")->AddWork(*rooms().at(2), TObjectType::otInventory, TPeriodType::ptPeriod1, TWorkType::wtCleaning, true));
        db.List->Update(nullptr);
        bareRun();
        logOn();
    }
    void TearDown() override
    {
        rights.reset();
        recalc::TMessagePump::SetHandler({});
        // The port points to a member of this fixture, so it must be withdrawn before the fixture
        // is destroyed.
        SetPromptPort(nullptr);
    }

    // Starts again from the stored state. Only customer is renewed here: pointers to rooms, plans
    // or departments obtained earlier have to be looked up again, and edits have to be written
    // with Update() first.
    void logOn()
    {
        db.Reload();
        rights->Reapply();
        customer = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(customerOID));
    }
    // What the engine gives without the window: the customer's bracket around both steps.
    void bareRun(TPlanTypes PlanTypes = {TPlanType::ptPlanType0, TPlanType::ptPlanType1}, bool SkipLocked = false)
    {
        // The two brackets are nested: opened total list first, closed in reverse order after both
        // steps, so levels and plans are calculated within one bracket.
        customer->GetSumTotalList()->BeginCalc(true);
        customer->GetSumList()->BeginCalc(true);
        {
            // The block destroys the level calculation before the work plans begin. The order,
            // levels and then plans, is the one the controller logs.
            calc::TCalcRoom levels(customer);
            // Off by default, so the runs in SetUp() give the locked room sums as well.
            levels.SetPreventCalcOfLockedLevels(SkipLocked);
            levels.RecalculateCustomer(PlanTypes, {});
        }
        {
            calc::TCalcWorkPlan plans(customer);
            plans.RecalculateCustomerPlans(false, PlanTypes);
        }
        customer->GetSumList()->EndCalc();
        customer->GetSumTotalList()->EndCalc();
        db.List->Update(nullptr);
    }
    // Finds a plan by its user ID in the current customer and returns null if there is none. The
    // callers use the result unchecked, so the ID must be one that SetUp() created.
    TWorkPlan *plan(const char *UserID)
    {
        TWorkPlanList *list = customer->GetWorkPlanList();
        for (int i = 0; i < list->GetCount(); ++i)
            if (list->GetItems(i)->GetUserID() == QLatin1String(UserID))
                return list->GetItems(i);
        return nullptr;
    }
    // Lists the starting level and everything below it, each parent before its children. Without
    // an argument it starts at the customer, which is itself part of the result.
    std::vector<TLevel *> levels(TLevel *From = nullptr)
    {
        std::vector<TLevel *> all;
        // A std::function, because the lambda has to call itself by name.
        const std::function<void(TLevel *)> walk = [&](TLevel *Level) {
            all.push_back(Level);
            TLevelList *children = Level->GetLevelList();
            for (int i = 0; i < children->GetCount(); ++i)
                walk(children->GetItems(i));
        };
        walk(From ? From : customer);
        return all;
    }
    // Keeps the order of the walk, which the tests rely on: index 0 is the locked room, 1 the
    // inactive one and 2 the ordinary one.
    std::vector<TLevel *> rooms()
    {
        std::vector<TLevel *> result;
        for (TLevel *level : levels())
            if (level->GetLevelType() == TLevelType::ltRoom)
                result.push_back(level);
        return result;
    }
    // Every stored row of Table owned by Owner, as text in key order.
    QStringList rows(const QString &Table, std::int32_t Owner)
    {
        // Pending changes are written first, so the query sees what the objects hold at this
        // moment.
        db.List->Update(nullptr);
        // A table name cannot be bound as a parameter, so it goes into the text, while the owner
        // is bound. The fixed order makes two readings comparable line by line.
        TSqliteStatement s(db.Connection(),
                           QStringLiteral("SELECT * FROM \"%1\" WHERE \"OwnerIDX\" = ? ORDER BY \"IDX\"").arg(Table));
        s.BindAll({Owner});
        QStringList result;
        while (s.Step()) {
            QStringList columns;
            // All columns go into the text, so a change in any of them makes the row differ.
            for (int c = 0; c < s.ColumnCount(); ++c)
                columns << s.ColumnText(c);
            result << columns.join(QLatin1Char('|'));
        }
        return result;
    }
    // Own sums first, then total sums, in one list, so a single comparison covers both tables.
    QStringList levelRows(TLevel *Level)
    {
        return rows(QStringLiteral("LevelSum"), Level->GetOID()) + rows(QStringLiteral("LevelTotalSum"), Level->GetOID());
    }
    QStringList departmentRows()
    {
        QStringList all;
        TDepartment *a = customer->DepartmentList(TDepartmentType::dtDepA)->GetItems(0);
        for (TDepartment *d : {a, a->GetDepartmentList()->GetItems(0)})
            all += rows(QStringLiteral("DepartmentSum"), d->GetOID()) + rows(QStringLiteral("DepartmentTotalSum"), d->GetOID());
        return all;
    }
    QStringList planRows(TWorkPlan *Plan)
    {
        return rows(QStringLiteral("WorkPlanSum"), Plan->GetOID()) + rows(QStringLiteral("WorkPlanTotalSum"), Plan->GetOID());
    }
    // Time over all objects and work types for one period and plan type. A missing sum counts as
    // 0, so levels without sums can be compared too.
    static double total(TTimeCostPTList &List, TPlanType Plan, TPeriodType Period = TPeriodType::ptPeriod1)
    {
        List.GetCount();
        const TTimeCost *sum = List.GetSum(TObjectType::otAllObjects, TWorkType::wtAllTypes, Period, Plan);
        return sum ? sum->GetTime() : 0;
    }

    // The order matters: builder is constructed from db, and members are destroyed in reverse, so
    // rights and builder go before the database.
    TMapperDatabase db;
    TRoomCustomer builder{db};
    // Optional, so that SetUp() can create it after the lists are registered and TearDown() can
    // end it early.
    std::optional<TRightsScope> rights;
    TScriptedPrompt prompt;
    std::int32_t customerOID = 0;
    TCustomer *customer = nullptr;
};

// Records what the recalculation window would show; OnProgress and OnLog may act on a run.
class TRecordingView : public recalc::IRecalcView {
public:
    void LogCleared() override { Log.clear(); }
    void LogAdded(const QString &Line) override
    {
        // Stored before the callback, so OnLog finds the line already in Log.
        Log << Line;
        if (OnLog)
            OnLog(Line);
    }
    void InfoChanged(const QString &Text) override { Info = Text; }
    void ProgressTextChanged(const QString &Text, bool) override
    {
        // The text is not kept, only passed on. This is where a test can stop a run from inside.
        if (OnProgress)
            OnProgress(Text);
    }
    void PointAdded(int Series, double X, double Y) override { Points[Series].push_back({X, Y}); }
    void PointRemoved(int Series, int Index) override
    {
        auto &points = Points[Series];
        // An index outside the series is ignored, so removing from an empty series does nothing.
        if (Index >= 0 && Index < int(points.size()))
            points.erase(points.begin() + Index);
    }
    void SeriesCleared(int Series) override { Points[Series].clear(); }
    void ShowNotAllowed(TPlanType Marker) override { NotAllowed.push_back(Marker); }
    void ShowStartWarning(const QString &, const QString &Text) override { Warnings << Text; }

    // The log with the times of day and durations masked.
    QStringList MaskedLog() const
    {
        QStringList masked;
        // Matches two or three groups separated by colons, the first of which may be a single
        // digit when there are three. 12:34:56, 0:00:05 and 09:15 each become one #.
        static const QRegularExpression clock(QStringLiteral("\\d?\\d?:?\\d\\d:\\d\\d(:\\d\\d)?"));
        // Each line is copied, because replace() changes the string in place and Log has to stay
        // as recorded.
        for (QString line : Log)
            masked << line.replace(clock, QStringLiteral("#"));
        return masked;
    }

    QStringList Log, Warnings;
    QString Info;
    // Points by series number; a series comes into being at its first access.
    std::map<int, std::vector<std::pair<double, double>>> Points;
    std::vector<TPlanType> NotAllowed;
    std::function<void(const QString &)> OnProgress, OnLog;
};

// Records what the end-calculation window would show.
class TRecordingEndCalcView : public recalc::IEndCalcView {
public:
    void LogCleared() override { Log.clear(); }
    void LogAdded(const QString &Line) override { Log << Line; }
    void ShowNotAllowed() override { ++NotAllowed; }

    QStringList Log;
    int NotAllowed = 0;
};

} // namespace kv::test
