/*
 * Checks the process-wide TPDList facade and the variables and loading flags that live beside it.
 * The facade tests share one instance, so SetUp gives each list kind a plain factory and TearDown
 * resets the process state before the next test. The tests then fetch lists, scratch tables or a
 * customer through the facade, call ResetLists, and look at what was kept, replaced or reported. A
 * recording mapper list and scripted ports stand in for the outside world, so the order of calls
 * can be compared as text.
 */
#include "domain/core/PDInterface.h"
#include "domain/core/ProcessVariables.h"
#include "domain/core/Proxies.h"
#include "domain/tests/support/ProcessState.h"
#include "platform/ui/Ports.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kv;

namespace {

// Records the calls the facade makes on the mapper list.
class TRecordingProxyList : public TProxyListBase {
public:
    TProxyBase *GetProxy(const TClassInfo *) override { return nullptr; }
    TProxyBase *GetProxyByName(const QString &) override { return nullptr; }
    void Reset(bool AResetMappers, bool AAll) override
    {
        // QString::arg formats a bool as a number, so ResetLists(false) is recorded as
        // "Reset(1,0)" and not with the words true and false.
        Calls << QStringLiteral("Reset(%1,%2)").arg(AResetMappers).arg(AAll);
    }
    void Update(TCustomPersistent *Obj) override { Calls << (Obj ? "Update(obj)" : "Update(nil)"); }
    void LogFailure(const QString &Text) override { Calls << QStringLiteral("LogFailure(%1)").arg(Text); }
    QStringList Calls;
};

// A list whose teardown fails with an ordinary error.
class TFailingList : public TBaseList {
protected:
    // The failure comes from this hook and not from the destructor, because destructors are
    // noexcept by default and an exception leaving one would end the program.
    void BeforeDestruction() override { throw std::runtime_error("teardown failed"); }

protected:
    ~TFailingList() override = default;
};

class Facade : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int k = 0; k < GlobalListKindCount; ++k)
            facade().SetListFactory(TGlobalListKind(k), [] { return new TBaseList(); });
    }
    void TearDown() override { test::ResetProcessState(); }
    static TPDList &facade() { return *TPDList::GetInstance(); }

    // Fixture members are destroyed only after TearDown has run, whereas a local of a test body
    // would be gone while the facade still held its address.
    TRecordingProxyList proxies; // outlives TearDown's reset
};

TEST_F(Facade, IsOneInstanceThatHandsOutTheSameListUntilReset)
{
    EXPECT_EQ(TPDList::GetInstance(), &facade());
    TBaseList *basisSets = facade().GetBasisSetList();
    ASSERT_NE(basisSets, nullptr);
    EXPECT_EQ(facade().GetBasisSetList(), basisSets);
    EXPECT_NE(facade().GetPeriodProfileList(), basisSets);
    EXPECT_EQ(basisSets->OwnerRef(), nullptr);
    facade().ResetLists(false);
    // The new list is not compared with the old pointer: the allocator may hand out the freed
    // address again, so equal addresses would prove nothing. The tests below mark lists through
    // NeedSort for the same reason.
    TBaseList *again = facade().GetBasisSetList();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(facade().GetBasisSetList(), again); // and kept from then on
}

TEST_F(Facade, AListWithoutItsAreaAnswersNothing)
{
    // An empty factory replaces the one from SetUp, and the getter then answers null.
    facade().SetListFactory(TGlobalListKind::glUser, {});
    EXPECT_EQ(facade().GetUserList(), nullptr);
}

// Which lists a reset keeps: the program-wide lists survive unless all are reset.
TEST_F(Facade, ResetKeepsTheProgramWideListsUnlessAll)
{
    const std::vector<TGlobalListKind> programWide = {
        TGlobalListKind::glUser, TGlobalListKind::glVariable, TGlobalListKind::glMaterial,
        TGlobalListKind::glInvestment, TGlobalListKind::glSalary, TGlobalListKind::glMasterSystemSheet,
        TGlobalListKind::glResultField, TGlobalListKind::glSectionLayout, TGlobalListKind::glProgramKey,
        TGlobalListKind::glSystemFont, TGlobalListKind::glReportDrawing, TGlobalListKind::glSyncFolder};
    std::vector<TBaseList *> before;
    for (int k = 0; k < GlobalListKindCount; ++k) {
        // Asking for each kind creates its list now, in enum order, so before[k] belongs to kind
        // k.
        before.push_back(facade().GetList(TGlobalListKind(k)));
        before.back()->SetNeedSort(false); // a marker a new list lacks
    }

    facade().ResetLists(false);
    for (int k = 0; k < GlobalListKindCount; ++k) {
        const auto kind = TGlobalListKind(k);
        // For a kind in programWide the marker must still be false after the reset; for another
        // kind a fresh list must show true, the value a new list starts with.
        const bool survives = std::find(programWide.begin(), programWide.end(), kind) != programWide.end();
        TBaseList *now = facade().GetList(kind);
        ASSERT_NE(now, nullptr) << "kind " << k;
        if (survives) {
            EXPECT_EQ(now, before[std::size_t(k)]) << "kind " << k;
        }
        // Kept lists keep their marker; every other list is a new one.
        EXPECT_EQ(now->GetNeedSort(), !survives) << "kind " << k;
    }

    // Only the lists that the first reset kept are marked again, as they are the ones in which the
    // two kinds of reset differ.
    for (TGlobalListKind kind : programWide)
        facade().GetList(kind)->SetNeedSort(false); // a marker a new list lacks
    facade().ResetLists(true);
    for (TGlobalListKind kind : programWide)
        EXPECT_EQ(facade().GetList(kind)->GetNeedSort(), true) << "kind " << int(kind);
}

TEST_F(Facade, ResetFreesTheDatabaseLists)
{
    facade().GetLevelList()->SetNeedSort(false); // a marker a new list lacks
    facade().GetBasisSetList()->SetNeedSort(false); // a marker a new list lacks
    facade().ResetLists(false);
    EXPECT_EQ(facade().GetLevelList()->GetNeedSort(), true);
    EXPECT_EQ(facade().GetBasisSetList()->GetNeedSort(), true);
}

TEST_F(Facade, ResetFlushesThenResetsTheMappers)
{
    facade().SetProxyList(&proxies);
    EXPECT_EQ(ProcessProxyList(), &proxies); // the object core sees the facade's mapper list
    facade().ResetLists(false);
    facade().ResetLists(true);
    // Each reset sends Update(nil) before Reset, so the mappers are flushed while they still hold
    // their state. The second argument of Reset follows the argument of ResetLists: 0 for the
    // first call, 1 for the second.
    EXPECT_EQ(proxies.Calls, QStringList({"Update(nil)", "Reset(1,0)", "Update(nil)", "Reset(1,1)"}));
    EXPECT_FALSE(facade().GetDestroying());
}

TEST_F(Facade, AFailingListTeardownIsReportedAndTheResetGoesOn)
{
    TScriptedPrompt prompts;
    SetPromptPort(&prompts);
    facade().SetProxyList(&proxies);
    facade().SetListFactory(TGlobalListKind::glLevel, [] { return new TFailingList(); });
    // The list has to be created before the reset, otherwise there would be no failing teardown to
    // report.
    ASSERT_NE(facade().GetLevelList(), nullptr);
    facade().GetTeamList()->SetNeedSort(false); // a marker a new list lacks

    facade().ResetLists(false);

    ASSERT_EQ(prompts.Shown.size(), 1);
    EXPECT_EQ(prompts.Shown[0].Text, "Error destroying all lists");
    EXPECT_EQ(prompts.Shown[0].Type, TMsgDlgType::mtError);
    EXPECT_EQ(facade().GetTeamList()->GetNeedSort(), true); // freed after the failure
    // The mappers are still reset after the failed teardown, and as the last call.
    EXPECT_EQ(proxies.Calls.last(), "Reset(1,0)");
}

TEST_F(Facade, LevelListIsBulkLoadedOnlyOnSQLServerOutsideALoad)
{
    int loads = 0;
    facade().SetLevelListLoader([&](TBaseList &List) {
        ++loads;
        List.SetLoaded(true);
    });
    struct TCase { TConnectionType Connection; bool Loading; int Loads; };
    // Three of the four combinations are run, and only SQL Server with no load in progress expects
    // a load.
    for (const TCase c : {TCase{TConnectionType::ctParadox, false, 0}, TCase{TConnectionType::ctSQLServer, true, 0},
                          TCase{TConnectionType::ctSQLServer, false, 1}}) {
        loads = 0;
        CurrConnectionType = c.Connection;
        dbLoadingListFromDbTable = c.Loading;
        facade().GetLevelList();
        // The second call shows that the loader runs once for a list, not once for each access.
        facade().GetLevelList();
        EXPECT_EQ(loads, c.Loads) << int(c.Connection) << c.Loading;
        // Drops the level list so that the next case starts with a new one.
        facade().ResetLists(false);
    }
}

TEST_F(Facade, DefaultCustomerGoesWithTheMapperList)
{
    int made = 0;
    facade().SetDefaultCustomerFactory([&] {
        ++made;
        auto *customer = new TBaseObject(nullptr, -1);
        customer->SetPersistent(false);
        return customer;
    });
    TBaseObject *customer = facade().GetDefaultCustomer();
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(customer->GetOID(), -1);
    EXPECT_EQ(facade().GetDefaultCustomer(), customer);
    // Setting the mapper list drops the cached customer, even when null replaces null as here. The
    // next getter call therefore runs the factory a second time, which the count shows more
    // reliably than a pointer comparison.
    facade().SetProxyList(nullptr);
    facade().GetDefaultCustomer();
    EXPECT_EQ(made, 2);
}

TEST_F(Facade, WithoutMapperListNothingIsMade)
{
    EXPECT_EQ(facade().GetProxyList(), nullptr);
    EXPECT_EQ(facade().NewObject(TBaseObject::StaticClassInfo()), nullptr);
    EXPECT_EQ(facade().GetProxy(TBaseObject::StaticClassInfo()), nullptr);
    EXPECT_EQ(facade().GetProxyByName("TBaseObject"), nullptr);
}

TEST_F(Facade, ScratchTablesAreSeparateAndReusedUntilReset)
{
    TDataBaseTable &costs = facade().GetDataBaseTable(TScratchTable::sctCostInfos);
    EXPECT_EQ(&facade().GetDataBaseTable(TScratchTable::sctCostInfos), &costs);
    EXPECT_NE(&facade().GetDataBaseTable(TScratchTable::sctWorkPlanSubRelations), &costs);
    costs.AddField("IDX", 0);
    facade().ResetLists(false);
    // The table is fetched again instead of read through costs, so the check holds whether a reset
    // empties the table or replaces it.
    EXPECT_EQ(facade().GetDataBaseTable(TScratchTable::sctCostInfos).FieldCount(), 0);
}

TEST_F(Facade, TranslatesThroughTheCallbackOnly)
{
    EXPECT_EQ(facade().TranslateText("Room"), "Room");
    facade().SetTranslateTextEvent([](const QString &Text) { return Text + "!"; });
    EXPECT_EQ(facade().TranslateText("Room"), "Room!");
}

TEST_F(Facade, EventsAnswerDefaultsWithoutHandlers)
{
    TPDList &pd = facade();
    EXPECT_TRUE(pd.SearchMatch(nullptr));
    EXPECT_EQ(pd.SearchFilterAsTextSingleLine(), QString());
    pd.OnSearchMatchEvent = [](TObject *) { return false; };
    pd.OnSearchFilterAsTextMultiLineEvent = [](QString &Text) { Text = "a\nb"; };
    TObject *recalced = nullptr;
    // The object is stored only if the sender is the facade, so the single check on recalced
    // covers both arguments.
    pd.OnNeedRecalc = [&](TObject *Sender, TObject *Obj) { recalced = Sender == &pd ? Obj : nullptr; };
    pd.DoRecalc(&pd);
    EXPECT_FALSE(pd.SearchMatch(nullptr));
    EXPECT_EQ(pd.SearchFilterAsTextMultiLine(), "a\nb");
    EXPECT_EQ(recalced, &pd);
    // The facade outlives this test body, and the recalc handler refers to locals that end with
    // it, so the handlers are removed here.
    pd.OnSearchMatchEvent = {};
    pd.OnSearchFilterAsTextMultiLineEvent = {};
    pd.OnNeedRecalc = {};
}

TEST_F(Facade, ObjectRegistryDoesNotOwn)
{
    // Both objects are on the stack, so a registry that deleted its entries would break here.
    TCommandList a, b;
    facade().RegisterObject(&a);
    facade().RegisterObject(&b);
    facade().UnRegisterObject(&a);
    facade().UnRegisterObject(&a); // not there any more: ignored
    EXPECT_EQ(facade().RegisteredObjects(), std::vector<TObject *>({&b}));
    // Taken out before b goes out of scope, or the registry would keep a dangling pointer.
    facade().UnRegisterObject(&b);
}

class ProcessVariables : public ::testing::Test {
protected:
    void TearDown() override { test::ResetProcessState(); }
};

TEST_F(ProcessVariables, StatusTextsGoToTheStatusSink)
{
    TRecordingStatusSink sink;
    SetStatusSink(&sink);
    SendStatusText("Loading levels", StatusPanelLoading);
    // An empty text is posted like any other, so three sends give three posts.
    SendStatusText(QString(), StatusPanelLoading);
    SendImpossibleText("cannot happen");
    ASSERT_EQ(sink.Posts.size(), 3);
    EXPECT_EQ(sink.Posts[0].Kind, 0x8321);
    EXPECT_EQ(sink.Posts[0].Text, "Loading levels");
    EXPECT_EQ(sink.Posts[0].Target, 4);
    EXPECT_EQ(sink.Posts[1].Text, QString());
    EXPECT_EQ(sink.Posts[2].Kind, 0x8320);
    EXPECT_EQ(sink.Posts[2].Target, 0);
}

TEST_F(ProcessVariables, StartValues)
{
    // In a run of the whole program the level list test has left SQL Server set, so this holds
    // only because TearDown restores the start values.
    EXPECT_EQ(CurrConnectionType, TConnectionType::ctNotSet);
    EXPECT_FALSE(dbLoadingListFromDbTable || dbDoNotInitList || dbDoNotUpdate);
    EXPECT_EQ(varLoadingTreeCounter, 0);
    EXPECT_EQ(varRuntimeWPFilterPlanType, TPlanType::ptNoPlanType);
    EXPECT_EQ(RepGen_ActiveDepartmentType, TDepartmentType::dtNone);
    EXPECT_FALSE(WinListSeparator.isNull());
}

TEST_F(ProcessVariables, ANestedLoaderRestoresTheLoadingFlagsAfterAFailure)
{
    dbLoadingListFromDbTable = true;
    dbDoNotInitList = true;
    dbDoNotUpdate = false;
    try {
        // The guard clears all three flags for the nested load and puts the outer values back in
        // its destructor, which runs during unwinding, before the handler is entered.
        TLoadingFlagsGuard guard;
        EXPECT_FALSE(dbLoadingListFromDbTable || dbDoNotInitList || dbDoNotUpdate);
        // Changed inside the guard so that the restore is visible: the flag goes from false to
        // true and must be false again at the end.
        dbDoNotUpdate = true;
        throw std::runtime_error("load failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_TRUE(dbLoadingListFromDbTable);
    EXPECT_TRUE(dbDoNotInitList);
    EXPECT_FALSE(dbDoNotUpdate);
}

} // namespace
