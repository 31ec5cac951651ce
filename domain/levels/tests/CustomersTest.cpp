// Customers, departments, work speeds and personal supplements, addresses and contacts.

#include "domain/levels/tests/LevelTreeFixture.h"

#include "domain/core/CollectionModifyers.h"
#include "domain/levels/WorkPlans.h"

#include <tuple>

namespace kv::test {
namespace {

using LT = TLevelType;

// Checks how customers, and the departments, work speeds, supplements, addresses and contacts
// below them, take changes, pass them on and store them. Tests build a small level tree through
// the fixture, change one property and then look at three things: the value read back, the
// recalculation marks on the customer's plans, and the number of writes the class's proxy
// recorded. Writes can stay pending until mappers.Update(nullptr), so tests that need exact counts
// or stored rows flush first. Lists are marked loaded before items are added by hand, while the
// load tests feed rows or tables instead.
class CustomersTest : public LevelTreeTest {
protected:
    // A stored customer with one building and plans of types 0 and 1.
    TCustomer *customerWithPlans()
    {
        auto *customer = static_cast<TCustomer *>(topLevel(LT::ltCustomer));
        customer->GetLevelList()->Add(LT::ltBuilding);
        for (TPlanType t : {TPlanType::ptPlanType0, TPlanType::ptPlanType1})
            static_cast<TCustomerPlan *>(customer->GetCustomerPlanList()->Add())->SetPlanType(t);
        return customer;
    }
    // An empty plan list gives false for either value of Marked, so a customer that lost its plans
    // cannot pass as "all unmarked" or "all marked".
    static bool allMarked(TCustomer *Customer, bool Marked)
    {
        TCustomerPlanList *plans = Customer->GetCustomerPlanList();
        for (int i = 0; i < plans->GetCount(); ++i)
            if (plans->GetItems(i)->GetNeedsRecalc() != Marked)
                return false;
        return plans->GetCount() > 0;
    }
    // Counts the recorded Update calls for this one object, on the proxy of its runtime class.
    // Setting up an object may already have written it, so callers compare with an earlier count
    // rather than with zero.
    int writesOf(TBaseObject *Obj) { return proxy(*Obj->ClassType()).CallCount(QStringLiteral("Update"), Obj); }
};

TEST_F(CustomersTest, NewCustomerDefaults)
{
    auto *customer = make<TCustomer>();
    // All 32 inclusion switches: time of ten work types (cleaning has none), both factors of eleven.
    using WT = TWorkType;
    for (WT wt : {WT::wtCleaning, WT::wtTechnical, WT::wtService, WT::wtWindowCleaning, WT::wtOutdoorWork, WT::wtMachine,
                  WT::wtInspection, WT::wtQualityInspection, WT::wtOtherWorkType1, WT::wtOtherWorkType2, WT::wtOtherWorkType3}) {
        // Cleaning has no time switch of its own, yet it must still answer true here, so the loop
        // makes 33 checks on 32 switches.
        EXPECT_TRUE(customer->InclProductionTime(wt)) << Ord(wt);
        EXPECT_TRUE(customer->InclCalculationFactor1(wt)) << Ord(wt);
        EXPECT_TRUE(customer->InclCalculationFactor2(wt)) << Ord(wt);
    }
    EXPECT_EQ(customer->GetActivePlanType(), TPlanType::ptPlanType0);
    // The active plan type and the used plan types are separate answers: type 0 is active on a new
    // customer although it is not in use.
    EXPECT_FALSE(customer->PlanTypeUsed(TPlanType::ptPlanType0));
    EXPECT_EQ(customer->GetBasisRoundGraphicsText(), QStringLiteral("B"));
    EXPECT_EQ(customer->GetBasisRoundGraphicsColorText(), 0xFFFFFF);
    EXPECT_EQ(customer->GetBasisRoundGraphicsColorBackground(), 0xFF0000);
    EXPECT_EQ(customer->GetTrimRoundGraphicsColorText(), 0xFFFFFF);
    EXPECT_EQ(customer->GetTrimRoundGraphicsColorBackground(), 0x00FF00);
    // An empty text does not blank the graphics label; the getter still gives the default "B".
    customer->SetBasisRoundGraphicsText(QString());
    EXPECT_EQ(customer->GetBasisRoundGraphicsText(), QStringLiteral("B"));
    // With own contact names off the getter keeps giving the generic name, but the text set here
    // is kept: turning the switch on below brings it out without setting it again.
    customer->SetContactName3(QStringLiteral("Caretaker"));
    EXPECT_EQ(customer->GetContactName3(), QStringLiteral("Contact 3"));
    customer->SetUseOwnContactNames(true);
    EXPECT_EQ(customer->GetContactName3(), QStringLiteral("Caretaker"));
    customer->Free();
}

// A customer's texts are made with the first one set: until then each reads empty and an empty
// one set writes nothing; a copy carries them over, and a copy of a customer without any empties
// the copy's.
TEST_F(CustomersTest, TextsReadEmptyUntilSetAndCopyAlong)
{
    using TGet = QString (TCustomer::*)() const;
    using TSet = void (TCustomer::*)(const QString &);
    // Pairs of getter and setter as member pointers, so the same steps run for three texts and
    // SCOPED_TRACE names the one that failed.
    const std::tuple<const char *, TGet, TSet> texts[] = {
        {"Consultant", &TCustomer::GetConsultant, &TCustomer::SetConsultant},
        {"PlanTypeName0", &TCustomer::GetPlanTypeName0, &TCustomer::SetPlanTypeName0},
        {"TrimRoundGraphicsTextAfter", &TCustomer::GetTrimRoundGraphicsTextAfter, &TCustomer::SetTrimRoundGraphicsTextAfter},
    };
    for (const auto &[name, get, set] : texts) {
        SCOPED_TRACE(name);
        auto *customer = static_cast<TCustomer *>(topLevel(LT::ltCustomer));
        auto *copy = static_cast<TCustomer *>(topLevel(LT::ltCustomer));
        // Flushes what creating the two customers left pending, so the counts below hold only the
        // writes of the text setters.
        mappers.Update(nullptr);
        auto *blank = make<TCustomer>(); // in no list and never written: no text asked for yet
        EXPECT_EQ((customer->*get)(), QString());
        const int before = writesOf(customer);
        (customer->*set)(QString());
        // Empty over never set is no change, so the count must stand still. The first real text
        // then adds exactly one write, and the same text again adds none.
        EXPECT_EQ(writesOf(customer), before);
        (customer->*set)(QStringLiteral("Hansen"));
        EXPECT_EQ(writesOf(customer), before + 1);
        EXPECT_EQ((customer->*get)(), QStringLiteral("Hansen"));
        (customer->*set)(QStringLiteral("Hansen"));
        EXPECT_EQ(writesOf(customer), before + 1);

        copy->AssignCustomer(customer);
        EXPECT_EQ((copy->*get)(), QStringLiteral("Hansen"));
        // The source has no texts at all, and copying must still overwrite "Hansen" rather than
        // skip what the source lacks. Reading blank afterwards shows that being copied from left
        // it empty.
        copy->AssignCustomer(blank);
        EXPECT_EQ((copy->*get)(), QString());
        EXPECT_EQ((blank->*get)(), QString());
    }
}

// Two seasonal settings of one customer differ in effect: both save it, but only the split factor
// makes its plans need recalculation. The rounds come first because nothing here clears a mark, so
// the check for unmarked plans has to precede the setter that marks them.
TEST_F(CustomersTest, FreqSplitMarksPlansRoundsPerYearOnlySaves)
{
    TCustomer *customer = customerWithPlans();
    const int before = writesOf(customer);
    customer->SetRoundsPerYearSpring(4);
    EXPECT_GT(writesOf(customer), before);
    EXPECT_TRUE(allMarked(customer, false));
    // A new starting count, so the write caused by the rounds above cannot satisfy the check on
    // the split factor.
    const int middle = writesOf(customer);
    customer->SetFreqSplitMultiplyDivideSpring(2);
    EXPECT_GT(writesOf(customer), middle);
    EXPECT_TRUE(allMarked(customer, true));
}

// The work speed belongs to the customer, so a change to it shows up as a write of the customer,
// not of the speed object, and marks all its plans.
TEST_F(CustomersTest, WorkSpeedIsLimitedSavesTheCustomerAndMarksItsPlans)
{
    TCustomer *customer = customerWithPlans();
    TWorkSpeed *speed = customer->GetWorkSpeed();
    EXPECT_FALSE(speed->AnyData());
    const int before = writesOf(customer);
    // One above the upper limit: 251 is stored as 250.
    speed->SetCleaning(251);
    EXPECT_EQ(speed->GetCleaning(), 250);
    EXPECT_GT(writesOf(customer), before);
    EXPECT_TRUE(allMarked(customer, true));
    const int after = writesOf(customer);
    // Compared with the limited value, not with the 251 asked for, so this is no change and causes
    // no write.
    speed->SetCleaning(250);
    EXPECT_EQ(writesOf(customer), after);
    EXPECT_EQ(speed->GetFactor(TWorkType::wtCleaning), 250);
    // The all-types value is no sum over the work types: it reads 0 although cleaning holds 250.
    EXPECT_EQ(speed->GetFactor(TWorkType::wtAllTypes), 0);
    EXPECT_TRUE(speed->AnyData());
}

TEST_F(CustomersTest, PersonalSupplementHasDataOnlyOffZero)
{
    TCustomer *customer = customerWithPlans();
    TPersonalSupp *supp = customer->GetPersonalSupp();
    EXPECT_FALSE(supp->AnyData()); // a new customer: neutral
    supp->SetMachine(1);
    EXPECT_TRUE(supp->AnyData());
    // The supplement comes back as set, 1 for machine work, while the all-types value again stays
    // 0.
    EXPECT_DOUBLE_EQ(supp->GetFactor(TWorkType::wtMachine), 1);
    EXPECT_DOUBLE_EQ(supp->GetFactor(TWorkType::wtAllTypes), 0);
}

// Copying the default customer takes over its texts and creates the system sheets marked for
// automatic creation, but leaves out its departments, work plans and trim rounds. Each of these is
// given a telling value on the default customer first, so that a wrongly copied one would show.
TEST_F(CustomersTest, CopyFromTheDefaultCustomer)
{
    TPDList &facade = *TPDList::GetInstance();
    // The factory has to be in place before the facade is asked for the list on the next line,
    // which the test then fills with real system sheets.
    facade.SetListFactory(TGlobalListKind::glMasterSystemSheet,
                          [] { return static_cast<TBaseList *>(new TMasterSystemSheetList()); });
    TBaseList *system = facade.GetMasterSystemSheetList();
    static_cast<TMasterSystemSheet *>(system->Add())->SetAutoCreate(true);
    system->Add(); // not made for new customers

    auto *deflt = static_cast<TCustomer *>(facade.GetDefaultCustomer());
    ASSERT_NE(deflt, nullptr);
    EXPECT_EQ(deflt->GetOID(), -1);
    deflt->SetConsultant(QStringLiteral("Hansen"));
    // Switches one round off on the default customer only; the copy's own trim info must still
    // have it on at the end.
    deflt->GetUsedTrimRounds()->SetRound(1, 2, false);
    deflt->DepartmentList(TDepartmentType::dtDepA)->SetLoaded(true);
    deflt->DepartmentList(TDepartmentType::dtDepA)->Add();
    // Work plans need their proxy registered, with their list class, before the test starts using
    // the work plan list.
    mappers.AddProxy(TWorkPlan::StaticClassInfo(), &TWorkPlanList::StaticClassInfo());
    deflt->GetWorkPlanList()->SetLoaded(true);
    deflt->GetWorkPlanList()->Add();

    auto *customer = static_cast<TCustomer *>(topLevel(LT::ltCustomer));
    // Gives the customer a trim info of its own, so the last check reads its own rounds and not
    // the ones changed above.
    customer->SetUsedTrimRounds(static_cast<TTrimInfo *>(TBaseObject::CreateInstance(TTrimInfo::StaticClassInfo(), customer, 0)));
    const int before = writesOf(customer);
    customer->AssignCustomer(deflt);
    EXPECT_GT(writesOf(customer), before);
    EXPECT_EQ(customer->GetConsultant(), QStringLiteral("Hansen"));
    // Two system sheets exist but only the first has AutoCreate set, so the new customer gets one
    // sheet.
    EXPECT_EQ(customer->GetSheetList()->GetCount(), 1);
    // Marked as loaded so that the count shows what the copy put into the list; the same goes for
    // the work plans below.
    customer->DepartmentList(TDepartmentType::dtDepA)->SetLoaded(true);
    EXPECT_EQ(customer->DepartmentList(TDepartmentType::dtDepA)->GetCount(), 0);
    customer->GetWorkPlanList()->SetLoaded(true);
    EXPECT_EQ(customer->GetWorkPlanList()->GetCount(), 0);
    EXPECT_TRUE(customer->GetUsedTrimRounds()->GetRound(1, 2)); // the default customer's rounds are not copied
}

TEST_F(CustomersTest, DefaultCustomerIsStoredUnderItsOwnKey)
{
    auto *deflt = static_cast<TCustomer *>(TPDList::GetInstance()->GetDefaultCustomer());
    deflt->SetConsultant(QStringLiteral("Jensen"));
    // The text has to reach the proxy's rows before the lists are reset, since the second half of
    // the test depends on the stored row. That row lies under key -1, the default customer's own
    // key.
    mappers.Update(nullptr);
    EXPECT_EQ(proxy(TCustomer::StaticClassInfo()).Rows().value(-1).value(QStringLiteral("Consultant")).toString(),
              QStringLiteral("Jensen"));
    TPDList::GetInstance()->ResetLists(false);
    // Fetched again after the reset instead of reusing deflt, so "Jensen" has to come back from
    // the stored row.
    auto *again = static_cast<TCustomer *>(TPDList::GetInstance()->GetDefaultCustomer());
    EXPECT_EQ(again->GetConsultant(), QStringLiteral("Jensen"));
}

// Builds a chain of three departments, top, middle and leaf, and adds a sum to the leaf. Its 30
// must appear in the leaf's own sums and in the totals of all three, while the own sums of middle
// and top stay at 0.
TEST_F(CustomersTest, UpdateSumReachesOwnSumsAndTheTotalsUpTheChain)
{
    auto *customer = static_cast<TCustomer *>(topLevel(LT::ltCustomer));
    TDepartmentList *list = customer->DepartmentList(TDepartmentType::dtDepE);
    list->SetLoaded(true);
    auto *top = static_cast<TDepartment *>(list->Add());
    top->GetDepartmentList()->SetLoaded(true);
    auto *middle = static_cast<TDepartment *>(top->GetDepartmentList()->Add());
    middle->GetDepartmentList()->SetLoaded(true);
    auto *leaf = static_cast<TDepartment *>(middle->GetDepartmentList()->Add());
    for (TDepartment *d : {top, middle, leaf}) {
        d->GetSumList()->SetLoaded(true);
        d->GetSumTotalList()->SetLoaded(true);
    }
    // Only the outermost list was asked for by type; the nested lists take dimension E from their
    // parents.
    EXPECT_EQ(leaf->GetDepartmentList()->GetDepartmentType(), TDepartmentType::dtDepE);
    leaf->UpdateSum(30, 12.5, TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1, TPlanType::ptPlanType0);
    // A missing entry reads as 0, so the zero checks below accept both no sum and a sum without
    // time.
    auto sum = [](TTimeCostPTList *List) {
        TTimeCost *s = List->GetSum(TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1, TPlanType::ptPlanType0);
        return s ? s->GetTime() : 0.0;
    };
    EXPECT_DOUBLE_EQ(sum(leaf->GetSumList()), 30);
    for (TDepartment *d : {top, middle, leaf})
        EXPECT_DOUBLE_EQ(sum(d->GetSumTotalList()), 30);
    EXPECT_DOUBLE_EQ(sum(middle->GetSumList()), 0);
    EXPECT_DOUBLE_EQ(sum(top->GetSumList()), 0);
}

TEST_F(CustomersTest, ResettingADepartmentMarksItWithoutSaving)
{
    auto *customer = static_cast<TCustomer *>(topLevel(LT::ltCustomer));
    TDepartmentList *list = customer->DepartmentList(TDepartmentType::dtDepB);
    list->SetLoaded(true);
    auto *dep = static_cast<TDepartment *>(list->Add());
    TLevel *level = customer->GetLevelList()->Add(LT::ltBuilding);
    level->SetUserID(QStringLiteral("B1"));
    // Without a link the getter gives a placeholder of the right dimension rather than null, so
    // callers can ask for its type directly.
    EXPECT_EQ(level->GetDepartmentC()->GetDepType(), TDepartmentType::dtDepC); // the placeholder
    level->SetDepartmentB(dep);
    // The first link set the mark too; it is cleared, and pending writes flushed, so that only the
    // second call can cause what is checked next.
    level->SetDepartmentChangedSet({});
    mappers.Update(nullptr);
    const int before = writesOf(level);
    // The same department again: the level is marked as changed for dimension B even so, but
    // nothing is written.
    level->SetDepartmentB(dep);
    EXPECT_TRUE(level->GetDepartmentChangedSet().Contains(TDepartmentType::dtDepB));
    EXPECT_EQ(writesOf(level), before);
    level->SetDepartmentChangedSet({});
    level->BeginInit(); // loading: no hook, no mark
    level->SetDepartmentB(nullptr);
    level->EndInit();
    EXPECT_FALSE(level->GetDepartmentChanged());
}

// Every link the level held is reset, whether the table has no columns, no rows, only other
// levels' rows or this level's; then this level's rows of a dimension set theirs.
TEST_F(CustomersTest, TheLoadsDepartmentRowsReplaceEveryLinkTheLevelHeld)
{
    using DT = TDepartmentType;
    auto *customer = static_cast<TCustomer *>(topLevel(LT::ltCustomer));
    // Stored: the rows name the level and the departments by their keys.
    std::int32_t key = 900;
    // Creates a department under an explicit key and puts it into the customer's list of that
    // dimension. Counting up from 900 gives A 901, C 902 and E 903; the level below gets 904, and
    // the foreign level's key becomes 1904.
    const auto department = [&](DT Type) {
        TDepartmentList *list = customer->DepartmentList(Type);
        list->SetLoaded(true);
        auto *dep = static_cast<TDepartment *>(TBaseObject::CreateInstance(TDepartment::StaticClassInfo(), nullptr, ++key));
        list->Add(dep, true);
        return dep;
    };
    TDepartment *a = department(DT::dtDepA), *c = department(DT::dtDepC), *e = department(DT::dtDepE);
    auto *level = static_cast<TLevel *>(TBaseObject::CreateInstance(TLevel::StaticClassInfo(), nullptr, ++key));
    level->LoadLevelType(LT::ltBuilding);
    customer->GetLevelList()->Add(level, true);
    const std::int32_t own = level->GetOID(), other = own + 1000;
    const QStringList cols = {"OwnerIDX", "DepartmentType", "DepartmentIDX"};
    const struct {
        const char *Name;
        TDataBaseTable Table;
        // The department expected in dimension E after the load; all other dimensions are expected
        // to be empty in each case.
        TDepartment *E;
    } cases[] = {
        {"no columns", TDataBaseTable(), nullptr},
        {"no rows", MakeTable(cols, {}), nullptr},
        {"other levels' rows", MakeTable(cols, {{other, 5, e->GetOID()}, {other, 1, a->GetOID()}}), nullptr},
        // A type outside A-J is no dimension; C's row names no department of that dimension.
        {"own rows", MakeTable(cols, {{other, 1, a->GetOID()}, {own, 5, e->GetOID()}, {own, 11, a->GetOID()},
                                      {own, 0, c->GetOID()}}), e},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.Name);
        // The load of the previous case cleared these links, so they are put back each time;
        // otherwise later cases would have nothing to reset.
        level->LoadDepartment(DT::dtDepA, a);
        level->LoadDepartment(DT::dtDepC, c);
        level->AssignDepRelationsFromDBTable(const_cast<TDataBaseTable &>(test.Table));
        // Goes through every dimension, not just A, C and E, so a row of type 11 or 0 landing in a
        // wrong one would be noticed. DepartmentRef gives null for a missing link, which a
        // placeholder would hide.
        for (int t = 1; t <= DepartmentDimensionCount; ++t)
            EXPECT_EQ(level->DepartmentRef(EnumValue<DT>(t)), t == Ord(DT::dtDepE) ? test.E : nullptr) << t;
    }
}

TEST_F(CustomersTest, DepartmentRowBeforeItsParentLandsUnderIt)
{
    CurrConnectionType = TConnectionType::ctSQLServer;
    auto *customer = static_cast<TCustomer *>(topLevel(LT::ltCustomer));
    // The fixture table is registered under this condition, so the wording, the line break and the
    // sort order have to match what the department load asks for.
    const QString where = QStringLiteral("CustomerIDX = %1").arg(customer->GetOID()) + QStringLiteral("\r\n") +
                          QStringLiteral("Order by DepartmentType, Previous, IDX");
    // Row 21 names 20 as its parent but comes before it, so the load cannot rely on parents being
    // there already. Parent 99 does not exist and type 12 is no dimension; these two rows are the
    // two failures counted at the end.
    proxy(TDepartment::StaticClassInfo())
        .SetFixtureTable(where, MakeTable({"IDX", "Name", "ID", "WTSPInfoIDX", "CostInfoIDX", "Previous", "DepartmentType", "Comment"},
                                          {{21, "Sales north", "S-N", -1, -1, 20, 1, ""},
                                           {20, "Sales", "S", -1, -1, -1, 1, ""},
                                           {22, "Orphan", "O", -1, -1, 99, 1, ""},
                                           {23, "Bad type", "X", -1, -1, -1, 12, ""},
                                           {30, "Sales", "S", -1, -1, -1, 2, ""}}));
    dbDoNotInitList = true; // as inside the tree load
    TDepartmentList *a = customer->DepartmentList(TDepartmentType::dtDepA);
    // The load must hand this global flag back as it found it, not simply switch it off, or the
    // surrounding tree load would go on with the wrong setting.
    EXPECT_TRUE(dbDoNotInitList);
    EXPECT_FALSE(dbDoNotUpdate);
    dbDoNotInitList = false;
    // Only 20 stands at the top of dimension A: 21 went below it, and neither the orphan nor the
    // bad type was added here.
    ASSERT_EQ(a->GetCount(), 1);
    TDepartment *sales = a->GetItems(0);
    ASSERT_EQ(sales->GetDepartmentList()->GetCount(), 1);
    EXPECT_EQ(sales->GetDepartmentList()->GetItems(0)->GetOID(), 21);
    // Same ID in another dimension: its own department.
    EXPECT_EQ(customer->DepartmentList(TDepartmentType::dtDepB)->GetItems(0)->GetOID(), 30);
    // One failure for the missing parent and one for the unknown type; the late parent of row 21
    // is not reported.
    EXPECT_EQ(mappers.Failures.size(), 2);
}

TEST_F(CustomersTest, ImportedDepartmentLinesUpdateTheirNamesakesAndAClashGoesAgain)
{
    proxy(TDepartment::StaticClassInfo()).SetReadsLineValues(true);
    auto *customer = static_cast<TCustomer *>(topLevel(LT::ltCustomer));
    customer->SetExchangeIndex(-1);
    TDepartmentList *a = customer->DepartmentList(TDepartmentType::dtDepA);
    a->SetLoaded(true);
    auto *sales = static_cast<TDepartment *>(a->Add());
    sales->SetUserID(QStringLiteral("S"));
    mappers.Update(nullptr);

    TImportModifyer importer;
    for (const char *line : {R"(0 "TDepartment","UserID:S","DepartmentType:1")",   // updates S
                             R"(0 "TDepartment","UserID:N","DepartmentType:1")",   // new
                             R"(0 "TDepartment","UserID:","DepartmentType:1")",    // new, no ID
                             R"(0 "TDepartment","UserID:","DepartmentType:1")",    // clashes with it: goes
                             R"(0 "TDepartment","UserID:X","DepartmentType:2")"})  // list B's: ends the lines
        importer.Add(QString::fromLatin1(line));
    a->Modify(importer);
    // The index stays on the fifth line, counted from 0: list A took four lines and left the one
    // of type 2 unread for the list it belongs to.
    EXPECT_EQ(importer.GetCurrent(), 4);
    std::vector<QString> ids;
    for (TBaseObject *item : a->RawItems())
        ids.push_back(item->GetUserID());
    // Sorted because the order within the list is not what is tested. One existing department and
    // three new ones, less the clash, leave three.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<QString>{QString(), QStringLiteral("N"), QStringLiteral("S")}));
    // The line with ID S must update the existing object, not replace it by a new one of the same
    // ID.
    EXPECT_TRUE(a->ItemExists(sales));
    mappers.Update(nullptr); // the last pending write
    for (TBaseObject *item : a->RawItems()) {
        EXPECT_EQ(static_cast<TDepartment *>(item)->GetDepType(), TDepartmentType::dtDepA);
        if (item->GetUserID() == QLatin1String("N"))
            EXPECT_GT(writesOf(item), 0); // saved (one without user ID is not written)
    }
    // Just the second department without an ID is deleted; empty IDs clash like any others.
    EXPECT_EQ(proxy(TDepartment::StaticClassInfo()).CallCount(QStringLiteral("DeleteInstance")), 1);
}

TEST_F(CustomersTest, AnImportedDepartmentOfACustomerInNoListJoinsTheListOfItsType)
{
    auto *customer = static_cast<TCustomer *>(topLevel(LT::ltCustomer));
    TDepartmentList *c = customer->DepartmentList(TDepartmentType::dtDepC);
    c->SetLoaded(true);
    auto *dep = static_cast<TDepartment *>(TBaseObject::CreateInstance(TDepartment::StaticClassInfo(), nullptr, 0));
    // Owner, type and user ID are filled in as during a load. They have to be there before Import,
    // which finds the list to join from the customer and the type.
    dep->BeginInit();
    dep->SetOwner(customer);
    dep->LoadDepType(TDepartmentType::dtDepC);
    dep->SetUserIDEx(QStringLiteral("D"));
    dep->EndInit();
    TImportModifyer importer;
    // The importer holds no lines, so joining the list depends on the department's own data alone.
    dep->Import(importer);
    EXPECT_EQ(c->RawItems(), std::vector<TBaseObject *>{dep});
    EXPECT_EQ(dep->GetOwnerList(), c);
    mappers.Update(nullptr);
    EXPECT_GT(writesOf(dep), 0);
}

TEST_F(CustomersTest, AddressAndContactTexts)
{
    TLevel *level = topLevel(LT::ltRoom);
    auto *adress = static_cast<TAdress *>(level->GetAdressList()->Add());
    adress->SetAdressType(TAdress::atLevel);
    adress->SetText(QStringLiteral("Main office"));
    adress->SetCity(QStringLiteral("Aarhus"));
    // Only the filled parts are joined, with a comma between them; the parts left unset add no
    // separators.
    EXPECT_EQ(adress->GetAdressAsText(), QStringLiteral("Main office, Aarhus"));
    EXPECT_EQ(level->GetAdressDataExist(), TDataExistState::deTrue);
    EXPECT_EQ(level->GetCurrentAdress(), adress);
    auto *contact = static_cast<TContact *>(level->GetContactList()->Add());
    EXPECT_FALSE(contact->AnyData()); // stored but empty
    contact->SetLastName(QStringLiteral("Holm"));
    // The space before the last name stays even though nothing stands in front of it.
    EXPECT_EQ(contact->GetFullName(), QStringLiteral(" Holm"));
    EXPECT_TRUE(contact->AnyData());
    // A value outside the known kinds is not kept but reads back as 0.
    contact->SetContactType(9); // no kind
    EXPECT_EQ(contact->GetContactType(), 0);
    EXPECT_TRUE(TAdressList::Test());
}

} // namespace
} // namespace kv::test
