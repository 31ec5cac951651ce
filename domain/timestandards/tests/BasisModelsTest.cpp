/*
 * Checks how basis models merge, clean, copy and load their data, and how day marks of work
 * frequencies repeat over a period. The BasisModels fixture sets up a customer and gives helpers
 * that create models and lines and turn an inventory list into "ID=amount" texts for comparison. A
 * test that depends on the order of lines calls keepInsertionOrder after adding them and before
 * the operation under test. The DayPatterns tests work on plain frequency objects and need no
 * fixture.
 */
#include "domain/quality/AdditionalRequirements.h"
#include "domain/quality/NIRImpurities.h"
#include "domain/timestandards/ObjWorkTypeFreqs.h"
#include "domain/timestandards/tests/PlanningFixture.h"

#include <array>

namespace kv::test {
namespace {

class BasisModels : public PlanningTest {
protected:
    BasisModels()
    {
        makeCustomer();
        flush();
    }
    // OID 0 marks the model as new; the flush follows at once, so a test starts with a model that
    // has already been through it.
    TBasisModel *model()
    {
        auto *m = static_cast<TBasisModel *>(TBaseObject::CreateInstance(TBasisModel::StaticClassInfo(), basisSet, 0));
        flush();
        return m;
    }
    // The new line is not flushed here, so lines of one test can still be unsaved when a copy or a
    // cleanup runs.
    TBaseRelation *line(TBasisModel *Owner, const QString &UserID, double Amount)
    {
        TBaseRelation *l = newLine(Owner, UserID);
        l->SetAmount(Amount);
        return l;
    }
    // The lines sort by user ID; order them by OID (the order they were written in) instead.
    void keepInsertionOrder(TBasisModel *Model)
    {
        flush();
        // Flushing has to come first, since the comparison reads OIDs. It returns 1, 0 or -1 from
        // two comparisons instead of a difference, which could overflow.
        Model->GetInventoryRelationList()->SetOnCompare(
            [](TBaseObject *x, TBaseObject *y) { return (x->GetOID() > y->GetOID()) - (x->GetOID() < y->GetOID()); });
    }
    static QStringList lines(TBasisModel *Model)
    {
        QStringList out;
        TRelationList *list = Model->GetInventoryRelationList();
        for (int i = 0; i < list->GetCount(); ++i)
            out << list->GetItems(i)->GetUserID() + QLatin1Char('=') + QString::number(list->GetItems(i)->GetAmount());
        return out;
    }
    // For results whose order does not matter to the test, so that a change of the list's sorting
    // does not break it.
    static QStringList sortedLines(TBasisModel *Model)
    {
        QStringList out = lines(Model);
        out.sort();
        return out;
    }
    // The standard hygienic room types, numbered 3 and 7.
    void hygienicTypes()
    {
        // The mapper and the list factory have to be in place before the facade is asked for the
        // list, which is then filled with the two types.
        mappers.AddProxy(THygienicRoomType::StaticClassInfo(), &THygienicRoomTypeList::StaticClassInfo());
        TPDList::GetInstance()->SetListFactory(TGlobalListKind::glHygienicRoomType,
                                               [] { return static_cast<TBaseList *>(new THygienicRoomTypeList()); });
        TBaseList *types = TPDList::GetInstance()->GetHygienicRoomTypeList();
        for (int n : {3, 7}) {
            auto *type = static_cast<THygienicRoomType *>(
                TBaseObject::CreateInstance(THygienicRoomType::StaticClassInfo(), nullptr, n));
            type->SetUserID(QString::number(n));
            types->Add(type, false);
            // The two levels differ so that GetHygienicLevel shows which type a model found: 4
            // means type 7, 1 means type 3.
            type->SetHygienicLevel(n == 7 ? 4 : 1);
        }
        flush();
    }
    // The facade outlives the test, so the factory is replaced by an empty one. This runs after
    // each test of the fixture, including those that never set it.
    ~BasisModels() override { TPDList::GetInstance()->SetListFactory(TGlobalListKind::glHygienicRoomType, {}); }
};

// A line with a negative amount is taken off the target's line of the same user ID: 5 - 3 leaves
// DESK=2, while 3 - 3 leaves nothing, so the line goes instead of staying with 0. Asking for
// inventory alone works on the same list as asking for all objects.
TEST_F(BasisModels, SubtractingLinesReduceOrDeleteTheLastOfTheirUserID)
{
    TBasisModel *source = model();
    line(source, QStringLiteral("DESK"), -3);
    TBasisModel *five = model();
    line(five, QStringLiteral("DESK"), 5);
    five->CopyObjectRelationLists(source, {TObjectType::otAllObjects});
    EXPECT_EQ(sortedLines(five), QStringList({"DESK=2"}));

    TBasisModel *three = model();
    line(three, QStringLiteral("DESK"), 3);
    three->CopyObjectRelationLists(source, {TObjectType::otInventory});
    EXPECT_EQ(lines(three), QStringList());

    // Lines of the same copy: the one found by user ID goes, not another unsaved one.
    TBasisModel *mixed = model();
    line(mixed, QStringLiteral("LAMP"), 1);
    TBasisModel *copy = model();
    line(copy, QStringLiteral("CHAIR"), 1);
    line(copy, QStringLiteral("DESK"), 1);
    line(copy, QStringLiteral("DESK"), -1);
    // Places the -1 line after the +1 line that it has to cancel. CHAIR, unsaved in the target as
    // well, must survive: DESK is added, falls to 0 and goes, which leaves CHAIR next to LAMP.
    keepInsertionOrder(copy);
    mixed->CopyObjectRelationLists(copy, {TObjectType::otAllObjects});
    EXPECT_EQ(sortedLines(mixed), QStringList({"CHAIR=1", "LAMP=1"}));
}

TEST_F(BasisModels, DuplicatesGoOnlyNextToEachOther)
{
    TBasisModel *m = model();
    line(m, QStringLiteral("DESK"), 1);
    line(m, QStringLiteral("DESK"), 1);
    TBaseRelation *b = line(m, QStringLiteral("B"), 1);
    TBaseRelation *last = line(m, QStringLiteral("DESK"), 1);
    // Sorted by user ID, the three DESK lines would be neighbours and the case under test would
    // not arise.
    keepInsertionOrder(m); // DESK, DESK, B, DESK
    TRelationList *list = m->GetInventoryRelationList();
    // Confirms that the new order is in force before the cleanup; otherwise the result below would
    // prove nothing.
    ASSERT_EQ(list->GetItems(2), b);
    m->RemoveDuplicatedObjects({TObjectType::otAllObjects});
    EXPECT_EQ(lines(m), QStringList({"DESK=1", "B=1", "DESK=1"}));
    // The DESK behind B is still the same object, moved from index 3 to 2 by the removal of one
    // line.
    EXPECT_EQ(list->GetItems(2), last);
}

TEST_F(BasisModels, SizesSwitchesAndTheHygienicRoomType)
{
    TBasisModel *m = model();
    m->SetArea(20);
    m->SetHeight(2.5);
    m->SetCircumference(18);
    // The volume is 20 * 2.5 = 50 and the wall space 18 * 2.5 = 45.
    EXPECT_DOUBLE_EQ(m->GetVolume(), 50);
    EXPECT_DOUBLE_EQ(m->GetWallSpace(), 45);
    m->SetIDFIP1(true);
    m->SetIDFIP3(true);
    // The flag of a period also answers for its trimmed variants: P1 for ptPeriod1Trim5, P3 for
    // ptPeriod3Trim. P2 was not set and stays inactive.
    EXPECT_TRUE(m->DailyPeriodActive(TPeriodType::ptPeriod1Trim5));
    EXPECT_FALSE(m->DailyPeriodActive(TPeriodType::ptPeriod2));
    EXPECT_TRUE(m->DailyPeriodActive(TPeriodType::ptPeriod3Trim));
    EXPECT_FALSE(m->DailyPeriodActive(TPeriodType::ptPeriodic1));
    EXPECT_FALSE(m->DailyPeriodActive(TPeriodType::ptSpring));

    hygienicTypes();
    // Both 0 and a number without a type read back as -1, the value for no type.
    m->SetHygienicRoomTypeIDX(0);
    EXPECT_EQ(m->GetHygienicRoomTypeIDX(), -1);
    EXPECT_EQ(m->GetHygienicRoomType(), nullptr);
    m->SetHygienicRoomTypeIDX(5); // no such type
    EXPECT_EQ(m->GetHygienicRoomTypeIDX(), -1);
    m->SetHygienicRoomTypeIDX(7);
    EXPECT_EQ(m->GetHygienicRoomTypeIDX(), 7);
    EXPECT_EQ(m->GetHygienicLevel(), 4);
    // The type's setter stores the same number, not the type's OID.
    auto *three = static_cast<THygienicRoomType *>(TPDList::GetInstance()->GetHygienicRoomTypeList()->GetItemByID(QStringLiteral("3")));
    ASSERT_NE(three, nullptr);
    m->SetHygienicRoomType(three);
    EXPECT_EQ(m->GetHygienicRoomTypeIDX(), 3);
    m->SetHygienicRoomType(nullptr);
    EXPECT_EQ(m->GetHygienicRoomTypeIDX(), -1);
}

// A copy of a model takes its stored values but not its links; a copy of a basis set its time sets,
// year, rounds and splits.
TEST_F(BasisModels, ACopyTakesTheStoredValuesButNotTheLinks)
{
    TBasisModel *m = model();
    m->SetLevelType(TLevelType::ltRoom);
    m->SetShortName(QStringLiteral("Off"));
    m->SetArea(20);
    m->SetCircumference(18);
    m->SetHeight(2.5);
    m->SetWallPercentage(40);
    m->SetWindowPercentage(15);
    m->SetCABT(true);
    m->SetIDFIP2(true);
    m->SetNIRInfoTextSecondary(QStringLiteral("wet"));
    m->SetLinkRef1(QStringLiteral("theirs"));
    TBasisModel *copy = model();
    copy->SetLinkRef1(QStringLiteral("mine"));
    copy->Assign(m);
    EXPECT_EQ(copy->GetLevelType(), TLevelType::ltRoom);
    EXPECT_EQ((std::array{copy->GetShortName(), copy->GetNIRInfoTextSecondary(), copy->GetLinkRef1()}),
              (std::array<QString, 3>{"Off", "wet", "mine"}));
    EXPECT_EQ((std::array{copy->GetArea(), copy->GetCircumference(), copy->GetHeight(), copy->GetWallPercentage(),
                          copy->GetWindowPercentage()}),
              (std::array{20.0, 18.0, 2.5, 40.0, 15.0}));
    // COBT is left unset on the source, so the expected values are not all true and a mixed-up
    // flag can be noticed.
    EXPECT_EQ((std::array{copy->GetCABT(), copy->GetCOBT(), copy->GetIDFIP2()}), (std::array{true, false, true}));

    basisSet->SetTimeID(TObjectType::otWall, 3);
    basisSet->SetCalendarYear(2026);
    basisSet->SetRoundsPerYearSpring(2.5);
    basisSet->SetFreqSplitMultiplyDividePeriodic2(-4);
    basisSet->SetFreqSplitFreqPeriodTypePeriodic2(TFreqPeriodType::fptMonthly);
    // Registers the mappers of further model and quality classes before the second basis set is
    // created. The lookup by list class skips those that are already registered.
    for (const auto &[cls, list] : std::vector<std::pair<const TClassInfo *, const TClassInfo *>>{
             {&TBasisModel::StaticClassInfo(), &TBasisModelList::StaticClassInfo()},
             {&TAdditionalRequirement::StaticClassInfo(), &TAdditionalRequirementList::StaticClassInfo()},
             {&TNIRImpurity::StaticClassInfo(), &TNIRImpurityList::StaticClassInfo()},
             {&TNIRRiscPoint::StaticClassInfo(), &TNIRRiscPointList::StaticClassInfo()}})
        if (!mappers.GetProxy(list))
            mappers.AddProxy(*cls, list);
    auto *set = static_cast<TBasisSet *>(TBaseObject::CreateInstance(TBasisSet::StaticClassInfo(), nullptr, 0));
    set->Assign(basisSet);
    EXPECT_EQ(set->GetTimeID(TObjectType::otWall), 3);
    // The expected values are written out rather than read from basisSet, so a setter that failed
    // to store would be noticed too.
    EXPECT_EQ(set->GetCalendarYear(), 2026);
    EXPECT_DOUBLE_EQ(set->GetRoundsPerYearSpring(), 2.5);
    EXPECT_EQ(set->GetFreqSplitMultiplyDividePeriodic2(), -4);
    EXPECT_EQ(set->GetFreqSplitFreqPeriodTypePeriodic2(), TFreqPeriodType::fptMonthly);
}

TEST_F(BasisModels, ALoadedModelIsTheMappersAndReadsItsRecords)
{
    // PgmInfoIDX 4 leads to the programme row with IDX 4, whose P2Days of 2 is checked below.
    // LevelType 99 and the profile "N1" are there to have no match.
    TDataBaseTable rows = MakeTable({"IDX", "ID", "Name", "Area", "Height", "PgmInfoIDX", "NIRProfilePrimary", "LevelType"},
                                    {{61, "OFFICE", "Office", 12.5, 3.0, 4, "N1", 99}});
    TDataBaseTable programmes = MakeTable({"IDX", "P2Days"}, {{4, 2}});
    // Stands in the call for the tables that have nothing to add: a key column and no rows.
    TDataBaseTable none = MakeTable({"IDX"}, {});
    TOwned<TBasisModelList> list(new TBasisModelList(basisSet));
    list->SetPersistent(false);
    list->AddBasisModelFromDbTable(rows, programmes, none, none, none, none, none, none, nullptr, 0);
    // Looks the model up through the mapper by its IDX and not through the list, which shows that
    // loading made it known there.
    auto *loaded = dynamic_cast<TBasisModel *>(proxy(TBasisModel::StaticClassInfo()).FindSubject(61));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(list->ItemExists(loaded));
    EXPECT_EQ(loaded->GetBasisSet(), basisSet);
    EXPECT_EQ(loaded->GetText(), QStringLiteral("Office"));
    // 12.5 * 3.0 = 37.5, from the Area and Height columns.
    EXPECT_DOUBLE_EQ(loaded->GetVolume(), 37.5);
    EXPECT_EQ(loaded->GetLevelType(), TLevelType::ltNone); // out of range
    EXPECT_EQ(loaded->GetProgramInfo()->GetDays(TPeriodType::ptPeriod2), 2);
    EXPECT_EQ(loaded->GetNIRProfilePrimary(), nullptr); // no such profile: stays a placeholder
    // The row has no column for the furnish level, so this is the value a model has without one.
    EXPECT_EQ(loaded->GetFurnishLevel(), 5);
}

TEST(DayPatterns, CycleLengthsAndRepeatedMarks)
{
    TObjWorkTypeFreq weekly;
    weekly.FreqPeriodType = TFreqPeriodType::fptWeekly;
    // A negative value means once in that many weeks, here 2 * 7 = 14 days. A positive one means
    // that many times a week, so the cycle stays at 7.
    weekly.MultiplyDivide = -2;
    EXPECT_EQ(weekly.GetDayCyclus(nullptr), 14);
    weekly.MultiplyDivide = 3;
    EXPECT_EQ(weekly.GetDayCyclus(nullptr), 7);
    // Times 7, this exceeds the 32-bit range; the call has to throw instead of returning a wrapped
    // number.
    weekly.MultiplyDivide = -2147483647;
    EXPECT_THROW(weekly.GetDayCyclus(nullptr), EIntOverflow);

    weekly.MultiplyDivide = 2;
    weekly.MarkedDays = IntToDays(0b101); // days 0 and 2
    EXPECT_TRUE(weekly.ValidDays());
    TDays expected;
    // Days 0 and 2 are repeated in steps of 7, up to 28 and 30.
    for (int d : {0, 2, 7, 9, 14, 16, 21, 23, 28, 30})
        expected.Include(EnumValue<TDay>(d));
    EXPECT_EQ(weekly.ReallyMarkedDays(nullptr, TPeriodType::ptPeriod1), expected);
    // Three marks are too many for twice a week. Below, one mark suffices for once in three weeks.
    weekly.MarkedDays = IntToDays(0b111);
    EXPECT_FALSE(weekly.ValidDays());
    weekly.MultiplyDivide = -3;
    weekly.MarkedDays = IntToDays(0b1);
    EXPECT_TRUE(weekly.ValidDays());

    // The result -1 means that no cycle can be told without a profile; the next test gets 0 from a
    // monthly one. In both cases the marks come back unchanged.
    TObjWorkTypeFreq period; // no profile: no cycle, only the marks themselves
    period.FreqPeriodType = TFreqPeriodType::fptPeriod;
    period.MarkedDays = IntToDays(0b11);
    EXPECT_EQ(period.GetDayCyclus(nullptr), -1);
    EXPECT_EQ(period.ReallyMarkedDays(nullptr, TPeriodType::ptPeriod1), IntToDays(0b11));
}

TEST_F(BasisModels, APeriodOfAMonthlyProfileRepeatsNothing)
{
    auto *profile = make<TPeriodProfile>();
    profile->SetStandardData();
    profile->SetPeriodDef(TPeriodDef::pdMonth);
    TObjWorkTypeFreq period;
    period.FreqPeriodType = TFreqPeriodType::fptPeriod;
    period.MarkedDays = IntToDays(0b1001);
    EXPECT_EQ(period.GetDayCyclus(profile), 0);
    EXPECT_EQ(period.ReallyMarkedDays(profile, TPeriodType::ptPeriod1), IntToDays(0b1001));

    // Daily work: after a marked day every c-th day of the period counts.
    TObjWorkTypeFreq daily;
    daily.FreqPeriodType = TFreqPeriodType::fptDaily;
    // Every second day of P1 counts, starting at the mark. The counted days are d01, d02, d03,
    // d04, d05, d08, d09, so d01, d03, d05 and d09 are hit.
    daily.MultiplyDivide = -2;
    daily.MarkedDays = IntToDays(0b1); // Monday of week 1
    const TDays really = daily.ReallyMarkedDays(profile, TPeriodType::ptPeriod1);
    EXPECT_TRUE(really.Contains(TDay::d01));
    EXPECT_FALSE(really.Contains(TDay::d02));
    EXPECT_TRUE(really.Contains(TDay::d03));
    EXPECT_TRUE(really.Contains(TDay::d05));
    EXPECT_FALSE(really.Contains(TDay::d06)); // Saturday is in P2
    EXPECT_TRUE(really.Contains(TDay::d09)); // Tuesday of week 2: the weekend does not count
}

TEST(DayPatterns, ListFindsSortsAndWalks)
{
    using O = TObjectType;
    using W = TWorkType;
    using P = TPeriodType;
    using F = TFreqPeriodType;
    TObjWorkTypeFreqList list;
    TObjWorkTypeFreq *a = list.FindOrAdd(O::otFloor, W::wtCleaning, 1, P::ptPeriod1, F::fptWeekly);
    // Stands between a and c with another object type and work type, so FindNext has to pass over
    // it to get from a to c.
    TObjWorkTypeFreq *b = list.FindOrAdd(O::otInventory, W::wtService, 2, P::ptPeriod1, F::fptDaily);
    TObjWorkTypeFreq *c = list.FindOrAdd(O::otFloor, W::wtCleaning, 3, P::ptPeriod1, F::fptDaily);
    // The same five keys give back the existing entry, which is why the count stays at 3.
    EXPECT_EQ(list.FindOrAdd(O::otFloor, W::wtCleaning, 1, P::ptPeriod1, F::fptWeekly), a);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(a->Flag, 0);
    EXPECT_TRUE(a->MarkedDays.Empty());
    EXPECT_EQ(list.FindFirst(O::otFloor, W::wtCleaning, P::ptPeriod1), a);
    EXPECT_EQ(list.FindNext(a, O::otFloor, W::wtCleaning, P::ptPeriod1), c);
    EXPECT_EQ(list.FindNext(c, O::otFloor, W::wtCleaning, P::ptPeriod1), nullptr);
    // An entry that is not in the list gives no starting point, so the search returns nullptr
    // although matching entries exist.
    TObjWorkTypeFreq stranger;
    EXPECT_EQ(list.FindNext(&stranger, O::otFloor, W::wtCleaning, P::ptPeriod1), nullptr);
    // Sorting changes the positions, not the objects: the pointers taken before it are still
    // compared afterwards.
    list.SortIt();
    EXPECT_EQ(list.GetItems(0), b); // object type 1 first, whatever its work type
    EXPECT_EQ(list.GetItems(1), c); // then by frequency kind: daily before weekly
    EXPECT_EQ(list.GetItems(2), a);

    TTimeSheet sheet;
    sheet.Add(TDay::d03);
    EXPECT_EQ(sheet.Find(TDay::d03), sheet.GetItems(0));
    EXPECT_EQ(sheet.Find(TDay::d04), nullptr);
}

} // namespace
} // namespace kv::test
