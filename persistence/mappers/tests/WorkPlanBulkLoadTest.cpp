// The bulk load of a customer's work plans on the server type, against the test PostgreSQL server:
// the number of statements, the objects it builds (compared with the per-object load through the
// mappers), the status texts, and a failure in the middle followed by a retry.

#include "persistence/mappers/tests/PgMapperDatabase.h"
#include "persistence/mappers/tests/WorkPlanRows.h"

#include "domain/levels/FloorRelations.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/ISOInfos.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/planning/ParameterTextInfos.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/TrimInfos.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/ui/Ports.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kv::test {
namespace {

// The server interface with every read counted while Counting is set, and a failure on the first
// select of FailOnTable.
class TWatchedServer : public TSQLServerInterface {
public:
    void SelectAllWhere(TProxyObject *mapper, const QString &join, const QString &where, TDataBaseTable *table,
                        const QVariantList &params = {}) override
    {
        // Noting the read before the base call lists it ahead of any reads it causes, and an
        // injected failure stops it before the base class is reached.
        seen(mapper);
        TSQLServerInterface::SelectAllWhere(mapper, join, where, table, params);
    }
    bool InitList(TProxyObject *mapper) override
    {
        seen(mapper);
        return TSQLServerInterface::InitList(mapper);
    }
    bool InitObject(TProxyObject *mapper, bool locate) override
    {
        seen(mapper);
        return TSQLServerInterface::InitObject(mapper, locate);
    }
    void GetValue(TAttributeList *criteria, const QString &fieldName, QVariant &value, TProxyObject *mapper) override
    {
        seen(mapper);
        TSQLServerInterface::GetValue(criteria, fieldName, value, mapper);
    }

    // Off at first, so that making the tables and opening the customer do not count as reads of
    // the load.
    bool Counting = false;
    QStringList Reads; // the tables read while counting, in order
    QString FailOnTable;

private:
    void seen(TProxyObject *mapper)
    {
        if (Counting)
            Reads << mapper->GetTableName();
        // The comparison is case-sensitive, so FailOnTable needs the mapper's own spelling, such
        // as Departments, although the SQL in these tests writes table names in lower case. A read
        // that is made to fail has already been listed in Reads.
        if (!FailOnTable.isEmpty() && mapper->GetTableName() == FailOnTable) {
            // Cleared before the throw, so the failure happens once and a retry gets through
            // without any further set-up.
            FailOnTable.clear();
            throw EDBError(QStringLiteral("injected failure"));
        }
    }
};

constexpr std::int32_t CustomerIDX = 42;
// The tests address plan n by the IDX 100 + n: plan 2 is 102 and plan 30 is 130. The rows they
// change or look up, up to 130, have to stay within this count.
constexpr int PlanCount = 50;
constexpr int RoomCount = 10;

class WorkPlanBulkLoad : public testing::Test {
protected:
    void SetUp() override
    {
        // Without a test server db stays null, so every test has to open with
        // KV_REQUIRE_TEST_POSTGRES before it touches db or server().
        if (!TestPostgresAvailable())
            return;
        db = std::make_unique<TPgMapperDatabaseOn<TWatchedServer>>();
        // The first selects make the tables.
        TDataBaseTable none;
        // The condition is meant to match no row; the statement is run for its side effect. The
        // tables have to exist before the tests insert rows or change them with plain SQL.
        for (const TClassInfo *c : {&TWorkPlan::StaticClassInfo(), &TLevel::StaticClassInfo(), &TLevelSum::StaticClassInfo(),
                                    &TWorkPlanSum::StaticClassInfo(), &TWorkPlanTotalSum::StaticClassInfo(),
                                    &TFloorRelation::StaticClassInfo(), &TISOInfo::StaticClassInfo(),
                                    &TTrimInfoWP::StaticClassInfo(), &TServiceInfo::StaticClassInfo(),
                                    &TParameterInfo::StaticClassInfo(), &TParameterTextInfo::StaticClassInfo(),
                                    &ObjectWorkTypes::TCostInfo::StaticClassInfo()})
            db->MapperOf(*c).SelectAllWhere(QString(), QStringLiteral("IDX < 0"), none);
        // Registered last, so that the sink holds no texts from making the tables.
        SetStatusSink(&sink);
    }
    void TearDown() override
    {
        // The sink is a member of the fixture, so the process must let go of it before the fixture
        // is destroyed, and before closing the database can post to it.
        SetStatusSink(nullptr);
        db.reset();
    }

    void fillPlans() { InsertWorkPlanRows(*db, TWorkPlanRowCounts{CustomerIDX, PlanCount, 2, 3, RoomCount}); }

    // Takes the same counts as fillPlans, and the two have to stay in step. Called without
    // fillPlans, it gives a customer that has no plans. With SumsInMemory false the rooms are
    // there but their sums are not, which leaves the sums to the load under test.
    TCustomer *openCustomer(bool SumsInMemory = true)
    {
        return OpenWorkPlanCustomer(*db, TWorkPlanRowCounts{CustomerIDX, PlanCount, 2, 3, RoomCount}, SumsInMemory);
    }

    // The customer's plan list after a bulk load that failed while plan 30 was built: plan 30 names
    // a department, whose look-up is the one read while the plans are built.
    TOwned<TWorkPlanList> failedLoad()
    {
        fillPlans();
        exec(QStringLiteral("UPDATE workplans SET departmenta = 7 WHERE idx = 130"));
        TOwned<TWorkPlanList> list = MakeOwned<TWorkPlanList>(openCustomer());
        // Set only once the customer is open, so that an earlier read of the departments cannot
        // use up the one failure. The list is returned as the failed load left it, for the tests
        // to inspect, retry or destroy.
        server().FailOnTable = QStringLiteral("Departments");
        EXPECT_THROW(list->LoadWorkPlansFromDbTable(), std::exception);
        return list;
    }

    // What a plan holds, as text, read without loading anything the load should have brought; with
    // Details, the values of the assigned sums as well.
    static QStringList snapshot(TWorkPlan &p, bool Details = false)
    {
        QStringList s;
        // Each entry becomes one Name=Value string. The tests look for whole entries such as
        // ISO=1002, so renaming an entry here means changing the expected strings as well.
        auto add = [&](const char *Name, const QVariant &V) { s << QLatin1String(Name) + QLatin1Char('=') + V.toString(); };
        add("ID", p.GetUserID());
        add("Name", p.GetText());
        add("Comment", p.GetComment());
        // A missing owner shows as -1, whereas the oid helper further down gives 0 for a missing
        // object.
        add("Owner", p.OwnerRef() ? p.OwnerRef()->GetOID() : -1);
        for (int d = 0; d < 7; ++d) {
            add("DispTime", p.DispTime(TDayInWeek(d)));
            add("Start", p.GetStartTime(TDayInWeek(d)));
        }
        add("DispTimeOverall", p.GetDispTimeOverall());
        add("TrimRound", p.GetTrimRound());
        add("PlanType", Ord(p.GetPlanType()));
        add("PeriodType", Ord(p.GetPeriodType()));
        add("Leader", p.LeaderID());
        add("Team", p.TeamID());
        add("Remark1", p.GetRemark1());
        add("GroupingA", p.GetGroupingA());
        add("Grouping", Ord(p.GetDisplayedGroupingState()));
        add("Circumf", p.GetPlannedCircumfOverall());
        add("StartDate", p.GetStartDateTime());
        add("EndDate", p.GetEndDate());
        add("EndDateActive", p.GetEndDateActive());
        add("Machine", p.GetWorkSpeed()->Get(TFactorField::Machine));
        // Goes through the class's property information, so a yes/no property added to the work
        // type later joins the comparison without a change here.
        for (const TPropInfo *prop : p.GetObjectWorkType()->ClassType()->Properties())
            if (prop->Kind == TTypeKind::tkBoolean)
                s << prop->Name + QLatin1Char('=') + GetPropValue(*p.GetObjectWorkType(), prop->Name).toString();
        auto oid = [](const TBaseObject *o) { return o ? o->GetOID() : 0; };
        add("ISO", oid(p.GetISOInfo()));
        add("Trim", oid(p.GetDoStdOnTrimRounds()));
        add("Service", oid(p.GetServiceInfo()));
        if (const TServiceInfo *service = p.GetServiceInfo())
            add("ServiceRefs", service->FreqProfileID(TObjectType::otFloor) + QLatin1Char('/') + service->QualityProfileID());
        add("Parameter", oid(p.GetParameterInfo()));
        if (const TParameterInfo *parameters = p.GetParameterInfo())
            add("Param1", parameters->GetParameterValue(1));
        add("ParameterText", oid(p.GetParameterTextInfo()));
        if (const TParameterTextInfo *texts = p.GetParameterTextInfo())
            add("ParamText1", texts->GetParameterText(1));
        add("Cost", oid(p.GetCostInfo()));
        // For plan 2 this gives Rates=1/1/S/3: cost value 2 is 1, locked value 3 is 1, relation
        // value 1 is S, and the state for floor cleaning is 3.
        if (const ObjectWorkTypes::TCostInfo *cost = p.GetCostInfo())
            s << QStringLiteral("Rates=%1/%2/%3/%4")
                     .arg(cost->GetCostValue(2))
                     .arg(cost->GetLockedValue(3))
                     .arg(cost->GetRelationValue(1))
                     .arg(cost->GetValueState(TObjectType::otFloor, TWorkType::wtCleaning));
        for (TObjectType t : {TObjectType::otFloor, TObjectType::otWall}) {
            TRelationList *lines = p.ObjectRelationList(t);
            // The list may be null for an object type, in which case the plan simply gets no Line
            // entry for it.
            for (int i = 0; lines && i < lines->GetCount(); ++i)
                add("Line", lines->GetItem(i)->GetOID());
        }
        TWorkPlanSumList *sums = p.GetSumList();
        for (int i = 0; i < sums->GetCount(); ++i)
            s << QStringLiteral("Sum=%1/%2/%3").arg(sums->GetItems(i)->GetOID()).arg(sums->GetItems(i)->GetTime()).arg(sums->GetItems(i)->GetCost());
        TWorkPlanTotalSumList *totals = p.GetSumTotalList();
        for (int i = 0; i < totals->GetCount(); ++i) {
            const TTimeCost *t = totals->GetItems(i);
            s << QStringLiteral("Total=%1/%2/%3/%4")
                     .arg(t->GetOID())
                     .arg(EncodeTimeCostType(t->GetObjectType(), t->GetWorkType(), t->GetPeriodType()))
                     .arg(t->GetTime())
                     .arg(t->GetCost());
        }
        QStringList work;
        // Without Details only the number of each sum is taken. With them an entry has eight
        // parts: sum, owner, plan, encoded type, time, cost, plan order and the loaded flag.
        for (int i = 0; i < p.GetWorkList()->GetCount(); ++i) {
            const auto *sum = static_cast<const TLevelSum *>(p.GetWorkList()->GetItems(i));
            work << (Details ? QStringLiteral("%1/%2/%3/%4/%5/%6/%7/%8")
                                   .arg(sum->GetOID())
                                   .arg(oid(sum->OwnerRef()))
                                   .arg(oid(sum->GetWorkPlan()))
                                   .arg(EncodeTimeCostType(sum->GetObjectType(), sum->GetWorkType(), sum->GetPeriodType(),
                                                           sum->GetPlanType()))
                                   .arg(sum->GetTime())
                                   .arg(sum->GetCost())
                                   .arg(sum->GetPlanOrder())
                                   .arg(sum->GetLoaded())
                             : QString::number(sum->GetOID()));
        }
        // The two ways of loading may deliver the assigned sums in different orders, so they are
        // sorted as text. The Line, Sum and Total entries are not sorted, so their order is part
        // of the comparison.
        work.sort();
        s << QStringLiteral("Work=") + work.join(QLatin1Char(','));
        return s;
    }

    QStringList loadingTexts() const
    {
        QStringList texts;
        // Posts of other kinds or to other panels are left out. Empty texts are kept, because a
        // load is expected to end with one that clears the panel.
        for (const auto &post : sink.Posts)
            if (post.Kind == 0x8321 && post.Target == StatusPanelLoading)
                texts << post.Text;
        return texts;
    }

    void exec(const QString &Sql) { db->Execute(Sql); }
    TWatchedServer &server() { return db->Data; }

    std::unique_ptr<TPgMapperDatabaseOn<TWatchedServer>> db;
    TRecordingStatusSink sink;
};

TEST_F(WorkPlanBulkLoad, FiftyPlansLoadInElevenStatementsIntoWhatThePerObjectLoadGives)
{
    KV_REQUIRE_TEST_POSTGRES();
    fillPlans();
    // The rooms are in memory, their sums are not: the load makes the assigned ones.
    TCustomer *customer = openCustomer(false);
    // Counting starts after the customer is open, so only the load and the snapshots that follow
    // it are measured.
    server().Counting = true;
    TOwned<TWorkPlanList> list = MakeOwned<TWorkPlanList>(customer);
    list->LoadInBulkWhenDue();
    // These are process-wide switches, and one left on would carry over into whatever is loaded or
    // updated next.
    EXPECT_FALSE(dbLoadingListFromDbTable || dbDoNotInitList || dbDoNotUpdate);
    EXPECT_TRUE(list->GetLoaded());
    EXPECT_EQ(loadingTexts(), QStringList({"Loading: ... 0%", "Loading: ... 10%", "Loading: ... 25%", "Loading: ... 50%",
                                           "Loading: ... 62%", "Loading: ... 75%", "Loading: ... 100%", QString()}));
    ASSERT_EQ(list->GetCount(), PlanCount);

    // Reading every plan in full reads nothing more.
    std::map<std::int32_t, QStringList> bulk;
    for (int i = 0; i < list->GetCount(); ++i) {
        TWorkPlan *plan = list->GetItems(i);
        EXPECT_TRUE(plan->GetLoaded());
        bulk[plan->GetOID()] = snapshot(*plan, true);
    }
    // Switched off only after the snapshots, so a plan that fetched something late would push the
    // count over eleven.
    server().Counting = false;
    // An upper limit, so fewer reads pass too; on failure the message lists the tables in the
    // order they were read.
    EXPECT_LE(server().Reads.size(), 11) << server().Reads.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(server().Reads.first(), QStringLiteral("WorkPlans"));
    // Spot checks of what the rows say.
    const QStringList &p2 = bulk.at(102);
    EXPECT_TRUE(p2.contains(QStringLiteral("ISO=1002")));
    EXPECT_TRUE(p2.contains(QStringLiteral("Cost=6002")));
    EXPECT_TRUE(p2.contains(QStringLiteral("Rates=1/1/S/3")));
    EXPECT_TRUE(p2.contains(QStringLiteral("Param1=1.5")));
    EXPECT_TRUE(p2.contains(QStringLiteral("ParamText1=x")));
    EXPECT_TRUE(p2.contains(QStringLiteral("Service=3002")));
    EXPECT_TRUE(p2.contains(QStringLiteral("ServiceRefs=F2/Q")));
    EXPECT_TRUE(p2.contains(QStringLiteral("Total=20002/%1/14/2")
                                .arg(EncodeTimeCostType(TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1))))
        << p2.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(p2.contains(QStringLiteral("Line=2000006")));
    EXPECT_TRUE(p2.contains(QStringLiteral("Line=2000008")));
    // The type of an assigned sum is encoded with the plan type as a fourth part, while that of a
    // total has three.
    const std::int32_t assigned =
        EncodeTimeCostType(TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1, TPlanType::ptPlanType0);
    // Read by its parts, the first entry is sum 1000004 of room 205 for plan 102, with time 30,
    // cost 12, plan order 0 and the loaded flag set. The second is the same for sum 1000005 and
    // room 206.
    EXPECT_TRUE(p2.contains(QStringLiteral("Work=1000004/205/102/%1/30/12/0/1,1000005/206/102/%1/30/12/0/1").arg(assigned)))
        << p2.join(QLatin1Char(' ')).toStdString();
    // The list is searched for whole entries, so a bare "Work=" matches only when plan 1 has no
    // assigned sums at all.
    EXPECT_TRUE(bulk.at(101).contains(QStringLiteral("Work=")));

    // The same plans through the mappers one by one, the relation lines by their own lists.
    // The mapper's work list reads a sum by its plan key alone; the bulk load's join leaves out the
    // sum whose room has gone.
    db->Execute(QStringLiteral("DELETE FROM levelsum WHERE idx = 999999"));
    // The list has to go before Reload, which frees the plans it refers to. The snapshots in bulk
    // are plain text and stay valid.
    list.reset();
    db->Reload();
    TCustomer *again = openCustomer(false);
    // The rows still come from PostgreSQL. The file type is set only to steer the objects away
    // from the bulk path, so that each plan is loaded by its mapper.
    CurrConnectionType = TConnectionType::ctParadox;
    for (const auto &[oid, expected] : bulk) {
        auto *plan = static_cast<TWorkPlan *>(TBaseObject::CreateInstance(TWorkPlan::StaticClassInfo(), again, oid));
        // Joined with line breaks so that gtest can show which entries of a plan differ.
        EXPECT_EQ(snapshot(*plan, true).join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString())
            << "plan " << oid;
    }
}

// Rows of older versions may hold kinds outside their enumerations and a trim round beyond a byte:
// both loads read them alike, as no kind and as the nearest byte.
TEST_F(WorkPlanBulkLoad, ValuesOutsideTheirRangesReadAsTheFallbackInBothLoads)
{
    KV_REQUIRE_TEST_POSTGRES();
    fillPlans();
    struct TCase {
        std::int32_t Plan;
        const char *Column;
        int Stored;
        const char *Expected; // the snapshot's line
    };
    // Each case has a plan of its own, so no two changes mix. Plans 116 and 117 hold valid values,
    // 3 and -5, which must come through unchanged; a reader that replaced every value with the
    // fallback would fail on them.
    const TCase cases[] = {
        {110, "plantype", 9, "PlanType=0"},        {111, "plantype", -1, "PlanType=0"},
        {112, "periodtype", 77, "PeriodType=0"},   {113, "displayedgroupingstate", 99, "Grouping=0"},
        {114, "trimround", 300, "TrimRound=127"},  {115, "trimround", -300, "TrimRound=-128"},
        {116, "plantype", 3, "PlanType=3"},        {117, "trimround", -5, "TrimRound=-5"},
    };
    for (const TCase &c : cases)
        exec(QStringLiteral("UPDATE workplans SET %1 = %2 WHERE idx = %3").arg(QLatin1String(c.Column)).arg(c.Stored).arg(c.Plan));
    TOwned<TWorkPlanList> list = MakeOwned<TWorkPlanList>(openCustomer());
    list->LoadWorkPlansFromDbTable();
    std::map<std::int32_t, QStringList> bulk;
    for (int i = 0; i < list->GetCount(); ++i)
        bulk[list->GetItems(i)->GetOID()] = snapshot(*list->GetItems(i));
    for (const TCase &c : cases) {
        // Checked first because bulk.at would throw if an odd value had made the load drop the
        // plan.
        ASSERT_TRUE(bulk.count(c.Plan)) << c.Plan;
        EXPECT_TRUE(bulk.at(c.Plan).contains(QLatin1String(c.Expected)))
            << c.Column << " " << c.Stored << ": " << bulk.at(c.Plan).join(QLatin1Char(' ')).toStdString();
    }

    list.reset();
    db->Reload();
    TCustomer *again = openCustomer();
    CurrConnectionType = TConnectionType::ctParadox;
    // The whole snapshot is compared and not just the changed entry, so an odd value must not
    // upset the other fields of the plan in either load.
    for (const TCase &c : cases) {
        auto *plan = static_cast<TWorkPlan *>(TBaseObject::CreateInstance(TWorkPlan::StaticClassInfo(), again, c.Plan));
        EXPECT_EQ(snapshot(*plan).join(QLatin1Char('\n')).toStdString(), bulk.at(c.Plan).join(QLatin1Char('\n')).toStdString())
            << "plan " << c.Plan;
    }
}

TEST_F(WorkPlanBulkLoad, ACustomerWithoutPlansReadsOneTableAndIsLoaded)
{
    KV_REQUIRE_TEST_POSTGRES();
    TCustomer *customer = openCustomer();
    server().Counting = true;
    TOwned<TWorkPlanList> list = MakeOwned<TWorkPlanList>(customer);
    list->LoadInBulkWhenDue();
    // Exactly one read: with no plans found, none of the tables that hang on a plan is asked.
    EXPECT_EQ(server().Reads, QStringList({"WorkPlans"}));
    EXPECT_TRUE(list->GetLoaded());
    EXPECT_EQ(list->GetCount(), 0);
    // Without plans the steps at 25, 50 and 62 per cent are missing, but the closing empty text
    // still comes.
    EXPECT_EQ(loadingTexts(), QStringList({"Loading: ... 0%", "Loading: ... 10%", "Loading: ... 75%", "Loading: ... 100%", QString()}));
}

TEST_F(WorkPlanBulkLoad, AFailureWhilePlansAreBuiltLeavesNoPlanTwiceAfterTheRetry)
{
    KV_REQUIRE_TEST_POSTGRES();
    TOwned<TWorkPlanList> list = failedLoad();
    // Plans finished before the failure must not stay in the list, nor may the list count as
    // loaded. The switches are off and the status panel is cleared, just as after a load that
    // worked.
    EXPECT_FALSE(list->GetLoaded());
    EXPECT_TRUE(list->RawItems().empty());
    EXPECT_FALSE(dbLoadingListFromDbTable || dbDoNotInitList || dbDoNotUpdate);
    EXPECT_EQ(loadingTexts().last(), QString());

    // No preparation is needed for the retry, as the injected failure was used up by the first
    // attempt.
    list->LoadWorkPlansFromDbTable();
    EXPECT_TRUE(list->GetLoaded());
    std::vector<TBaseObject *> items(list->RawItems().begin(), list->RawItems().end());
    ASSERT_EQ(items.size(), std::size_t(PlanCount));
    // Sorting the pointers puts equal ones side by side, so finding no equal neighbours proves
    // that the list holds 50 different objects.
    std::sort(items.begin(), items.end());
    EXPECT_EQ(std::adjacent_find(items.begin(), items.end()), items.end());
    // A second load of the loaded list reuses the plans and lists each once.
    list->LoadWorkPlansFromDbTable();
    EXPECT_EQ(list->RawItems().size(), std::size_t(PlanCount));
}

// A plan whose build failed stays its mapper's without pointing at the list: the list may go first
// (the customer closed without a retry) and the mappers' reset still frees the plan cleanly.
TEST_F(WorkPlanBulkLoad, APlanThatFailedToBuildOutlivesItsList)
{
    KV_REQUIRE_TEST_POSTGRES();
    TOwned<TWorkPlanList> list = failedLoad();
    // Looked up in the mapper, because the list was emptied by the failure and no longer leads to
    // the plan.
    TBaseObject *plan = db->MapperOf(TWorkPlan::StaticClassInfo()).FindSubject(130);
    ASSERT_NE(plan, nullptr);
    // With no owner list set, the plan has nothing to reach back to once the list is destroyed
    // below.
    EXPECT_EQ(plan->GetOwnerList(), nullptr);
    list.reset();
    db->Reload();
    // The mapper no longer knows number 130, so the reset has dropped the half-built plan together
    // with the others.
    EXPECT_EQ(db->MapperOf(TWorkPlan::StaticClassInfo()).FindSubject(130), nullptr);
}

} // namespace
} // namespace kv::test
