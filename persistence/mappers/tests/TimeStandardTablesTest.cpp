// The basis-set, calendar, service, frequency-profile, parameter-text and alternative-calculation
// tables on SQLite and on the server: what each row holds, round trips through a reopened mapper list with empty
// identity maps, and the items of exported lines.

#include "persistence/mappers/BasisSetProxy.h"
#include "persistence/mappers/CalendarProxy.h"
#include "persistence/mappers/tests/PgMapperDatabase.h"

#include "domain/planning/AltCalcInfos.h"
#include "domain/planning/ParameterTextInfos.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramCodes.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/timestandards/WTSPInfos.h"
#include "persistence/settings/CustomSettings.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Runs the tests once per store flavour, with a new store for each test. Objects are made or
// loaded through the store, db.List->Update(nullptr) writes what is pending, and db.Reload()
// forces later loads to read the rows. Pointers taken before a reload are not used after it, so
// tests copy the OIDs they need first.
class TimeStandardTablesTest : public testing::TestWithParam<TStoreFlavour> {
protected:
    // Skips the server flavour where no server is available. The store member is already
    // constructed when SetUp runs, so MakeMapperStore is called for skipped cases too.
    void SetUp() override { KV_SKIP_WITHOUT_SERVER(GetParam()); }
    // Without an owner the object belongs to no parent, which some tests rely on: a frequency
    // profile made this way is stored with SetID -1.
    template <typename C> C *make(TBaseObject *Owner = nullptr) { return db.Make<C>(Owner); }
    template <typename C> C *load(std::int32_t OID) { return db.Load<C>(OID); }
    TBasisSet *basisSet(const char *UserID)
    {
        auto *set = make<TBasisSet>();
        set->SetUserID(QLatin1String(UserID));
        // Writes the new set at once, so callers can use its OID as a stored key, for example as
        // SetID of a room group.
        db.List->Update(nullptr);
        return set;
    }
    // The number is passed as UserID text and becomes the OID, so calendar(12, ...) ends up in the
    // row with ID 12 instead of under a key handed out by the table.
    TCalendarProfile *calendar(std::int32_t Number, const char *Name)
    {
        auto *c = make<TCalendarProfile>();
        c->SetUserID(QString::number(Number));
        c->SetText(QLatin1String(Name));
        c->Update();
        db.List->Update(nullptr);
        return c;
    }
    // The key column is a parameter because calendars and period profiles are keyed by ID, not
    // IDX. Expected values are written as text, also for numbers such as "-1" or "12.5", so one
    // expectation serves both databases.
    QVariant row(const char *Table, const char *Key, std::int32_t Value, const char *Column)
    {
        return db.RowValue(Table, Key, Value, Column);
    }
    QVariant row(const char *Table, std::int32_t IDX, const char *Column) { return row(Table, "IDX", IDX, Column); }
    // Must stay declared before db: members are initialised in declaration order, and db binds to
    // the object that store owns.
    std::unique_ptr<TMapperStore> store = MakeMapperStore(GetParam());
    TMapperStore &db = *store;
};

// ---- declarations ----------------------------------------------------------------------------------

TEST_P(TimeStandardTablesTest, TablesAreDeclaredInTheirColumnOrder)
{
    // Starts holds the leading column names of a class, not necessarily all of them. The position
    // matters beyond the table, because exported lines number their items by it: CalendarID is at
    // index 19 of the basis set, and an exported set with calendar 7 contains "19:7".
    struct Case { const TClassInfo *Class; std::vector<const char *> Starts; };
    const Case cases[] = {
        {&TBasisSet::StaticClassInfo(),
         {"IDX", "ID", "Name", "TimeSetID_Inv", "TimeSetID_Sup", "TimeSetID_Flo", "TimeSetID_Cei", "TimeSetID_Out",
          "TimeSetID_Wal", "TimeSetID_Win", "ObjSet_Win_ID", "ObjSet_Wal_ID", "ObjSet_Sup_ID", "Comment",
          "ObjSet_Flo_ID", "ObjSet_Cei_ID", "ObjSet_Inv_ID", "ObjSet_Out_ID", "CalendarYear", "CalendarID", "PeriodID",
          "RoundsPerYearSpring", "RoundsPerYearPeriodic2", "RoundsPerYearPeriodic1", "FreqSplitMDPeriodic1",
          "FreqSplitFPTPeriodic1", "FreqSplitMDPeriodic2", "FreqSplitFPTPeriodic2", "FreqSplitMDSpring",
          "FreqSplitFPTSpring"}},
        {&TRoomGrp::StaticClassInfo(),
         {"IDX", "SetID", "ID", "Name", "Comment", "WTSPInfoIDX", "LinkRef1", "LinkRef2", "LinkRef3"}},
        {&TCalendarProfile::StaticClassInfo(), {"ID", "Name"}},
        {&TCalendarData::StaticClassInfo(), {"IDX", "CalendarID", "CalendarYear", "Sunday_Ordinary", "Thursday_Holidays"}},
        {&TPeriodProfile::StaticClassInfo(), {"ID", "PeriodDef", "PeriodDays2", "PeriodDays3", "PeriodDays1", "PeriodName2"}},
        {&TServiceInfo::StaticClassInfo(),
         {"Flo_FreqID", "Inv_FreqID", "Wal_FreqID", "Cei_FreqID", "Win_FreqID", "Sup_FreqID", "Out_FreqID",
          "QualityID", "ServiceProfileID", "IDX"}},
        {&TServiceProfile::StaticClassInfo(),
         {"IDX", "Flo_FreqID", "Inv_FreqID", "Wal_FreqID", "Cei_FreqID", "Win_FreqID", "Sup_FreqID", "Out_FreqID",
          "QualityID", "PgmInfoIDX", "SetID", "ID", "Name", "Comment", "LinkRef1", "LinkRef2", "LinkRef3"}},
        {&TProgramInfo::StaticClassInfo(),
         {"P1Days", "P1ThoFlo", "P1ThoInv", "P2Days", "P2ThoFlo", "P2ThoInv", "P3Days", "P3ThoFlo", "P3ThoInv",
          "PgmP1", "PgmP2", "PgmP3", "AltPgmP1", "AltPgmP2", "AltPgmP3", "IDX"}},
        {&TProgramCode::StaticClassInfo(),
         {"IDX", "ID", "Name", "Days", "FloorThorough", "InventoryThorough", "Comment", "PgmType"}},
        {&TWindowFreq::StaticClassInfo(), {"IDX", "ID", "Name", "Comment", "SetID"}},
        {&TParameterTextInfo::StaticClassInfo(), {"ParamText1", "ParamText2", "ParamText3", "ParamText4",
                                                  "ParamText5", "ParamText6", "ParamText7", "ParamText8",
                                                  "ParamText9", "IDX", "ParamText10"}},
        {&TSimpleCalcInfo::StaticClassInfo(), {"DailyP1Time", "WeeklyP1Time", "ThoroughP1Time", "TrimP1Time",
                                               "DailyP2Time"}},
        {&TSettings::StaticClassInfo(), {"IDX", "TSQLAccessLevelsSettings", "TSQLSysSettings", "TSQLDataSettings"}},
    };
    // The count is asserted first, so that GetItem stays within the list when a table has fewer
    // columns than expected.
    for (const Case &c : cases) {
        const TAttributeList &a = db.MapperOf(*c.Class).Attributes();
        ASSERT_GE(a.GetCount(), int(c.Starts.size())) << c.Class->ClassName.toStdString();
        for (std::size_t i = 0; i < c.Starts.size(); ++i)
            EXPECT_EQ(a.GetItem(int(i))->Name(), QLatin1String(c.Starts[i])) << c.Class->ClassName.toStdString() << ' ' << i;
    }
    // Spot checks for a long table: the key comes last, at index 30, after thirty value columns,
    // which agrees with the 31 columns counted below.
    const TAttributeList &alt = db.MapperOf(TAltCalcInfo::StaticClassInfo()).Attributes();
    EXPECT_EQ(alt.GetItem(14)->Name(), QStringLiteral("SpringTime"));
    EXPECT_EQ(alt.GetItem(29)->Name(), QStringLiteral("SpringCost"));
    EXPECT_EQ(alt.GetItem(30)->Name(), QStringLiteral("IDX"));
    // Index 20 for RoomGrpIDX is what the export test of the basis model relies on when it looks
    // for the item "20:17".
    const TAttributeList &models = db.MapperOf(TBasisModel::StaticClassInfo()).Attributes();
    EXPECT_EQ(models.GetItem(20)->Name(), QStringLiteral("RoomGrpIDX"));
    EXPECT_EQ(models.GetItem(21)->Name(), QStringLiteral("IDX"));
    EXPECT_EQ(models.GetItem(23)->Name(), QStringLiteral("SetID"));
    EXPECT_EQ(models.GetCount(), 39);
    // Three record kinds share AltCalcInfo, seven profile kinds ObjectFreqProfiles: each table once.
    EXPECT_EQ(db.ColumnNames("AltCalcInfo").size(), 31);
    // These are the five columns listed for TWindowFreq above. None of them names the kind of
    // profile.
    EXPECT_EQ(db.ColumnNames("ObjectFreqProfiles").size(), 5);
    // The length differs by class. A calendar reports 0, as its UserID is the number kept in ID
    // and not a text column of its own.
    EXPECT_EQ(db.MapperOf(TBasisSet::StaticClassInfo()).GetUserIDLength(), 10);
    EXPECT_EQ(db.MapperOf(TBasisModel::StaticClassInfo()).GetUserIDLength(), 12);
    EXPECT_EQ(db.MapperOf(TRoomGrp::StaticClassInfo()).GetUserIDLength(), 12);
    EXPECT_EQ(db.MapperOf(TProgramCode::StaticClassInfo()).GetUserIDLength(), 3);
    EXPECT_EQ(db.MapperOf(TCalendarProfile::StaticClassInfo()).GetUserIDLength(), 0);
}

// ---- calendars and period profiles -----------------------------------------------------------------

TEST_P(TimeStandardTablesTest, ACalendarIsInsertedUnderItsOwnNumberAndUpdatedLater)
{
    calendar(12, "Office");
    EXPECT_EQ(db.Count(QStringLiteral("Calendars")), 1);
    EXPECT_EQ(row("Calendars", "ID", 12, "Name"), QStringLiteral("Office"));
    // The key is chosen by the caller, so a second write could be mistaken for a new record. The
    // changed name must reach the existing row, and the count must stay at 1.
    auto *c = load<TCalendarProfile>(12);
    c->SetText(QStringLiteral("Office 2"));
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count(QStringLiteral("Calendars")), 1);
    EXPECT_EQ(row("Calendars", "ID", 12, "Name"), QStringLiteral("Office 2"));
    db.Reload();
    auto *again = load<TCalendarProfile>(12);
    EXPECT_EQ(again->GetText(), QStringLiteral("Office 2"));
    // The row holds the number and the name, so the UserID text has to be rebuilt from the key.
    EXPECT_EQ(again->GetUserID(), QStringLiteral("12"));
}

TEST_P(TimeStandardTablesTest, ProfilesWithoutANumberAreNotWritten)
{
    auto &calendars = db.MapperOf(TCalendarProfile::StaticClassInfo());
    auto &periods = db.MapperOf(TPeriodProfile::StaticClassInfo());
    auto *c = make<TCalendarProfile>();
    EXPECT_FALSE(calendars.Validate(c));
    c->SetUserID(QStringLiteral("x")); // not a number: OID -1
    EXPECT_FALSE(calendars.Validate(c));
    // A period profile follows the same rule: without a number it is refused, with "4" it is
    // accepted.
    auto *p = make<TPeriodProfile>();
    EXPECT_FALSE(periods.Validate(p));
    p->SetUserID(QStringLiteral("4"));
    EXPECT_TRUE(periods.Validate(p));
    // The number alone is not enough once there is an owner. The new basis set has no row to refer
    // to yet, so the same profile with the number 4 becomes invalid.
    auto *owner = make<TBasisSet>(); // an owner without a stored row
    p->SetOwner(owner);
    EXPECT_FALSE(periods.Validate(p));
    // The update must pass over the calendar that failed validation instead of writing it under
    // -1. The count looks at Calendars alone.
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count(QStringLiteral("Calendars")), 0);
}

TEST_P(TimeStandardTablesTest, CalendarYearsRoundTripAndAreDeletedPerCalendar)
{
    // Two calendars with the same year but different values: Monday becomes 53 for calendar 3 and
    // 54 for calendar 4. Reading the year of the wrong calendar would show at once.
    for (std::int32_t number : {3, 4}) {
        TCalendarProfile *c = calendar(number, "C");
        // Adding through the calendar's own list gives the year its owner, from which CalendarID
        // is stored.
        auto *year = static_cast<TCalendarData *>(c->GetCalendarDataList()->Add());
        year->SetYear(2026);
        year->SetMondayOrdinary(50 + number);
        year->SetSundayHolidays(2);
        year->SetWeeks(52.14);
        year->Update();
        db.List->Update(nullptr);
    }
    EXPECT_EQ(db.Count(QStringLiteral("CalendarData"), QStringLiteral("\"CalendarID\" = 3")), 1);
    db.Reload();
    auto *c = load<TCalendarProfile>(3);
    TCalendarData *year = c->GetCalendarDataList()->FindCalendarData(2026);
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->GetMondayOrdinary(), 53);
    EXPECT_EQ(year->GetSundayHolidays(), 2);
    EXPECT_DOUBLE_EQ(year->GetWeeks(), 52.14);
    // The owner must be the very calendar loaded above, not a second object for the same row.
    EXPECT_EQ(year->OwnerRef(), c);

    // Deletes by owner: the rows of calendar 3 go, while the row of calendar 4, with the same
    // year, has to remain.
    db.MapperOf(TCalendarData::StaticClassInfo()).DeleteList(c->GetCalendarDataList());
    EXPECT_EQ(db.Count(QStringLiteral("CalendarData"), QStringLiteral("\"CalendarID\" = 3")), 0);
    EXPECT_EQ(db.Count(QStringLiteral("CalendarData"), QStringLiteral("\"CalendarID\" = 4")), 1);
}

TEST_P(TimeStandardTablesTest, APeriodProfileRoundTripsItsPeriods)
{
    // The fields set here are of different types (enumerations, a floating-point count of days and
    // texts), and they go into separate columns.
    auto *p = make<TPeriodProfile>();
    p->SetUserID(QStringLiteral("5"));
    p->SetText(QStringLiteral("Shifts"));
    p->SetHoliday_PeriodType(TPeriodType::ptPeriod3);
    p->SetSaturday_PeriodType(TPeriodType::ptPeriod2);
    p->SetPeriodDays1(5);
    p->SetPeriodName3(QStringLiteral("Holidays"));
    p->Update();
    db.List->Update(nullptr);
    // The enumeration is stored as its ordinal, so reordering TPeriodType would change the meaning
    // of stored rows.
    EXPECT_EQ(row("PeriodProfiles", "ID", 5, "Holiday_PeriodType"), QString::number(Ord(TPeriodType::ptPeriod3)));
    db.Reload();
    auto *again = load<TPeriodProfile>(5);
    EXPECT_EQ(again->GetHoliday_PeriodType(), TPeriodType::ptPeriod3);
    EXPECT_EQ(again->GetSaturday_PeriodType(), TPeriodType::ptPeriod2);
    EXPECT_DOUBLE_EQ(again->GetPeriodDays1(), 5);
    EXPECT_EQ(again->GetPeriodName3(), QStringLiteral("Holidays"));
    EXPECT_EQ(again->GetText(), QStringLiteral("Shifts"));
}

TEST_P(TimeStandardTablesTest, ExportedProfilesCarryTheirNumberAsUserIDItem)
{
    TCalendarProfile *c = calendar(7, "Seven");
    auto &mapper = db.MapperOf(TCalendarProfile::StaticClassInfo());
    // The number appears twice in the line, as the key column and as the added UserID item.
    const QString line = mapper.ExportObject(c);
    EXPECT_TRUE(line.contains(QStringLiteral("\"UserID: 7\""))) << line.toStdString();
    auto *copy = make<TCalendarProfile>();
    // The import is bracketed by BeginInit and EndInit, as for the other imports here. The copy
    // ends up with OID 7 like the original; no Update follows, so the test does not write a second
    // object to that row.
    copy->BeginInit();
    mapper.DoImport(line, {}, copy);
    copy->EndInit();
    EXPECT_EQ(copy->GetOID(), 7);
    EXPECT_EQ(copy->GetText(), QStringLiteral("Seven"));
}

// ---- basis sets, models and room groups ------------------------------------------------------------

// The exchange lines of a calendar, its year, a period profile and a basis set carry every column as
// stored; after a reload, with the set's calendar, period profile and object set looked up but not
// read, the set writes the same line and row.
TEST_P(TimeStandardTablesTest, ExchangeLinesOfProfilesAndBasisSetsCarryEveryColumnAcrossAReload)
{
    // The values are chosen so that few columns hold their default. The expected lines below then
    // show which positions are written and which are left out.
    TCalendarProfile *seven = calendar(7, "Seven");
    auto *year = static_cast<TCalendarData *>(seven->GetCalendarDataList()->Add());
    year->SetYear(2026);
    year->SetMondayOrdinary(51);
    year->SetSaturdayHolidays(3);
    year->SetMonths(11.5);
    year->Update();
    auto *period = make<TPeriodProfile>();
    period->SetUserID(QStringLiteral("4"));
    period->SetText(QStringLiteral("Seasons"));
    period->SetPeriodDef(TPeriodDef::pd3weeks);
    period->SetPeriodDays2(12.5);
    period->SetPeriodName1(QStringLiteral("Summer"));
    period->SetMonday_PeriodType(TPeriodType::ptPeriod2);
    period->Update();
    // CreateInstance with key 0 makes a new object; with a stored key, as in the object set test
    // below, it loads that row.
    auto *window = static_cast<TObjectBaseSet *>(db.MapperOf(TWindowObjectSet::StaticClassInfo()).CreateInstance(0));
    window->SetUserID(QStringLiteral("W1"));
    // Writes the calendar year, the period profile and the window set first, so that they are
    // stored before the basis set refers to them.
    db.List->Update(nullptr);
    TBasisSet *set = basisSet("B1");
    set->SetText(QStringLiteral("Offices"));
    set->SetComment(QStringLiteral("North"));
    set->SetCalendarProfile(seven);
    set->SetPeriodProfile(period);
    set->SetWinObjectSet(window);
    set->SetCalendarYear(2026);
    set->SetTimeSetID_Flo(3);
    set->SetRoundsPerYearPeriodic1(2.5);
    set->SetFreqSplitMultiplyDividePeriodic2(-3);
    set->SetFreqSplitFreqPeriodTypePeriodic2(TFreqPeriodType::fptMonthly);
    db.List->Update(nullptr);
    // The keys are copied now, because the objects are not used after the reload.
    const std::int32_t setOID = set->GetOID(), yearOID = year->GetOID();
    // Picks the mapper by the object's own class, so one helper serves all four kinds of object.
    const auto lineOf = [&](TBaseObject *Obj) { return db.MapperOf(*Obj->ClassType()).ExportObject(Obj); };
    const QString calendarLine = lineOf(seven), yearLine = lineOf(year), periodLine = lineOf(period), setLine = lineOf(set);
    // An item has the form position:value. The calendar has two columns, and its number is
    // repeated at the end as UserID.
    EXPECT_EQ(calendarLine, QStringLiteral("0 \"TCalendarProfile\",\"0:7\",\"1:Seven\", \"UserID: 7\""));
    // The calendar's number is not exported: both CalendarID at index 1 and the owner item are 0.
    // Fields that were not set, such as the weeks, have no item.
    EXPECT_EQ(yearLine, QStringLiteral("0 \"TCalendarData\",\"0:%1\",\"1:0\",\"2:2026\",\"8:3\",\"13:51\",\"18:11.5\",\"Owner:0\"").arg(yearOID));
    // "Period 2" and "Period 3" were never set in the test. They are default names, exported like
    // the given name "Summer" at index 6.
    EXPECT_EQ(periodLine, QStringLiteral("0 \"TPeriodProfile\",\"0:4\",\"1:2\",\"2:12.5\",\"5:Period 2\",\"6:Summer\",\"7:Period 3\",\"8:3\",\"16:Seasons\", \"UserID: 4\""));
    // References are written as they are stored: the window set by its UserID W1 at index 10, the
    // calendar and period profile by their numbers 7 and 4 at indexes 19 and 20. Empty object sets
    // have no item.
    EXPECT_EQ(setLine, QStringLiteral("0 \"TBasisSet\",\"0:%1\",\"1:B1\",\"2:Offices\",\"5:3\",\"10:W1\",\"13:North\",\"18:2026\",\"19:7\",\"20:4\",\"23:2.5\",\"26:-3\",\"27:5\"").arg(setOID));
    db.Reload();

    // Nothing but the set has been loaded explicitly since the reload, so the references in its
    // line have to come from its own row.
    auto *setBack = load<TBasisSet>(setOID);
    EXPECT_EQ(lineOf(setBack), setLine);
    // Changing an unrelated field makes the row be written again. If references that have not been
    // read were treated as empty, this write would replace 7, 4 and W1 with -1 and empty text.
    setBack->SetComment(QStringLiteral("South"));
    db.List->Update(nullptr);
    EXPECT_EQ(row("BasisSets", setOID, "CalendarID"), QStringLiteral("7"));
    EXPECT_EQ(row("BasisSets", setOID, "PeriodID"), QStringLiteral("4"));
    EXPECT_EQ(row("BasisSets", setOID, "ObjSet_Win_ID"), QStringLiteral("W1"));
    // A second reload, so the checks below see the rows after that rewrite and not objects still
    // in memory.
    db.Reload();
    EXPECT_EQ(lineOf(load<TCalendarProfile>(7)), calendarLine);
    EXPECT_EQ(lineOf(load<TCalendarData>(yearOID)), yearLine);
    EXPECT_EQ(lineOf(load<TPeriodProfile>(4)), periodLine);
    auto *again = load<TBasisSet>(setOID);
    EXPECT_EQ(again->GetComment(), QStringLiteral("South"));
    EXPECT_EQ(again->GetText(), QStringLiteral("Offices"));
    EXPECT_EQ(again->GetTimeSetID_Flo(), 3);
    EXPECT_DOUBLE_EQ(again->GetRoundsPerYearPeriodic1(), 2.5);
    EXPECT_EQ(again->GetFreqSplitMultiplyDividePeriodic2(), -3);
    EXPECT_EQ(again->GetFreqSplitFreqPeriodTypePeriodic2(), TFreqPeriodType::fptMonthly);
    // Asking for the profile resolves the stored number 4 to the full object, including its name.
    ASSERT_NE(again->GetPeriodProfile(), nullptr);
    EXPECT_EQ(again->GetPeriodProfile()->GetText(), QStringLiteral("Seasons"));
}



TEST_P(TimeStandardTablesTest, ABasisSetStoresItsCalendarAndPeriodByNumber)
{
    TCalendarProfile *seven = calendar(7, "Seven");
    TBasisSet *with = basisSet("B1");
    with->SetCalendarProfile(seven);
    with->SetCalendarYear(2026);
    // A negative value is used on purpose: the sign has to survive storing and loading.
    with->SetFreqSplitMultiplyDividePeriodic1(-2);
    with->SetFreqSplitFreqPeriodTypeSpring(TFreqPeriodType::fptWeekly);
    with->SetTimeSetID_Inv(200);
    with->SetRoundsPerYearSpring(1.5);
    // The counterpart without references, to show how an absent calendar and period profile are
    // stored.
    TBasisSet *without = basisSet("B2");
    db.List->Update(nullptr);
    const std::int32_t withOID = with->GetOID(), withoutOID = without->GetOID();
    EXPECT_EQ(row("BasisSets", withOID, "CalendarID"), QStringLiteral("7"));
    // An absent reference is stored as the number -1. On load it has to become a null pointer
    // again and not a lookup of record -1.
    EXPECT_EQ(row("BasisSets", withoutOID, "CalendarID"), QStringLiteral("-1"));
    EXPECT_EQ(row("BasisSets", withoutOID, "PeriodID"), QStringLiteral("-1"));
    EXPECT_EQ(row("BasisSets", withOID, "TimeSetID_Inv"), QStringLiteral("200"));

    db.Reload();
    auto *a = load<TBasisSet>(withOID);
    // Asserted before use, as the next lines dereference the calendar.
    ASSERT_NE(a->GetCalendarProfile(), nullptr);
    EXPECT_EQ(a->GetCalendarProfile()->GetOID(), 7);
    EXPECT_EQ(a->GetCalendarProfile()->GetText(), QStringLiteral("Seven"));
    EXPECT_EQ(a->GetCalendarYear(), 2026);
    EXPECT_EQ(a->GetFreqSplitMultiplyDividePeriodic1(), -2);
    EXPECT_EQ(a->GetFreqSplitFreqPeriodTypeSpring(), TFreqPeriodType::fptWeekly);
    EXPECT_EQ(a->GetTimeSetID_Inv(), 200);
    EXPECT_DOUBLE_EQ(a->GetRoundsPerYearSpring(), 1.5);
    EXPECT_EQ(a->GetUserID(), QStringLiteral("B1"));
    auto *b = load<TBasisSet>(withoutOID);
    EXPECT_EQ(b->GetCalendarProfile(), nullptr);
    EXPECT_EQ(b->GetPeriodProfile(), nullptr);
}

TEST_P(TimeStandardTablesTest, ABasisSetNamesItsObjectSetsByUserID)
{
    // The object set is stored before the basis set refers to it; the reference is made by UserID,
    // so W1 must be set first.
    auto *window = static_cast<TObjectBaseSet *>(db.MapperOf(TWindowObjectSet::StaticClassInfo()).CreateInstance(0));
    window->SetUserID(QStringLiteral("W1"));
    db.List->Update(nullptr);
    TBasisSet *set = basisSet("B1");
    set->SetWinObjectSet(window);
    db.List->Update(nullptr);
    const std::int32_t oid = set->GetOID(), windowOID = window->GetOID();
    EXPECT_EQ(row("BasisSets", oid, "ObjSet_Win_ID"), QStringLiteral("W1"));
    // An object set that was not assigned reads as empty text, unlike the numeric calendar
    // reference, which holds -1.
    EXPECT_EQ(row("BasisSets", oid, "ObjSet_Flo_ID"), QString());
    db.Reload();
    auto *again = load<TBasisSet>(oid);
    ASSERT_NE(again->GetWinObjectSet(), nullptr);
    // The stored text W1 has to lead back to the same record, so the key is compared and not just
    // the name.
    EXPECT_EQ(again->GetWinObjectSet()->GetOID(), windowOID);
    EXPECT_EQ(again->GetFloObjectSet(), nullptr);
}

TEST_P(TimeStandardTablesTest, AnObjectSetLoadsOnlyItsOwnProfiles)
{
    auto &sets = db.MapperOf(TWindowObjectSet::StaticClassInfo());
    auto *first = static_cast<TObjectBaseSet *>(sets.CreateInstance(0));
    first->SetUserID(QStringLiteral("W1"));
    auto *second = static_cast<TObjectBaseSet *>(sets.CreateInstance(0));
    second->SetUserID(QStringLiteral("W2"));
    db.List->Update(nullptr);
    // Both sets get a profile called D1. Loading by ID alone could not tell them apart, so the
    // result of two profiles for the first set proves that SetID decides.
    for (auto [set, id] : {std::pair{first, "D1"}, std::pair{first, "W"}, std::pair{second, "D1"}}) {
        TBaseObject *profile = set->GetFreqProfileList()->Add();
        profile->SetUserID(QLatin1String(id));
        db.List->Update(nullptr);
    }
    const std::int32_t firstOID = first->GetOID();
    EXPECT_EQ(db.Count(QStringLiteral("ObjectFreqProfiles"), QStringLiteral("\"SetID\" = ?"), {firstOID}), 2);
    db.Reload();
    // The mapper is asked for again instead of using the earlier reference, since the reload
    // reopens the mapper list.
    auto *again = static_cast<TObjectBaseSet *>(db.MapperOf(TWindowObjectSet::StaticClassInfo()).CreateInstance(firstOID));
    TFreqProfileList *profiles = again->GetFreqProfileList();
    ASSERT_EQ(profiles->GetCount(), 2);
    for (int i = 0; i < profiles->GetCount(); ++i) {
        // The shared table does not say which kind a row is, so the class has to come from the
        // object set, here a window set. The owner must be that same instance.
        EXPECT_EQ(profiles->GetItem(i)->ClassType(), &TWindowFreq::StaticClassInfo());
        EXPECT_EQ(profiles->GetItem(i)->OwnerRef(), again);
    }
}

TEST_P(TimeStandardTablesTest, ARoomGroupWritesItsNewSupplementFirst)
{
    TBasisSet *set = basisSet("B1");
    auto *group = static_cast<TRoomGrp *>(set->GetRoomGrpList()->Add());
    group->SetUserID(QStringLiteral("G1"));
    group->SetText(QStringLiteral("Offices"));
    group->SetComment(QStringLiteral("Ground floor"));
    group->SetLinkRef1(QStringLiteral("a.pdf"));
    group->SetLinkRef2(QStringLiteral("b.pdf"));
    group->SetLinkRef3(QStringLiteral("c.pdf"));
    // The group is stored without its supplement first, so the next write has to update an
    // existing group while inserting a new supplement.
    db.List->Update(nullptr);
    auto *wtsp = make<TWTSPInfo>();
    wtsp->SetFloor(12.5);
    // The supplement has no key yet. It must be inserted before the group's row is written,
    // otherwise WTSPInfoIDX could not hold its key.
    group->SetWTSPInfo(wtsp);
    group->Update();
    db.List->Update(nullptr);
    const QVariant key = row("RoomGrp", group->GetOID(), "WTSPInfoIDX");
    // A positive key shows that the supplement was stored first; the next check uses it to find
    // that row.
    ASSERT_GT(key.toInt(), 0);
    EXPECT_EQ(row("WTSPInfo", key.toInt(), "Floor"), QStringLiteral("12.5"));
    EXPECT_EQ(row("RoomGrp", group->GetOID(), "SetID"), QString::number(set->GetOID()));
    const QString line = db.MapperOf(TRoomGrp::StaticClassInfo()).ExportObject(group);
    EXPECT_FALSE(line.contains(QStringLiteral("\"5:"))) << line.toStdString(); // WTSPInfoIDX exported as 0

    const std::int32_t oid = group->GetOID();
    db.Reload();
    auto *again = load<TRoomGrp>(oid);
    EXPECT_EQ(again->GetUserID(), QStringLiteral("G1"));
    // The floor value is reached through the key in the group's row, as nothing loads the
    // supplement separately.
    EXPECT_DOUBLE_EQ(again->GetWTSPInfo()->GetFloor(), 12.5);
    EXPECT_EQ(again->GetText(), QStringLiteral("Offices"));
    EXPECT_EQ(again->GetComment(), QStringLiteral("Ground floor"));
    EXPECT_EQ(again->GetLinkRef1(), QStringLiteral("a.pdf"));
    EXPECT_EQ(again->GetLinkRef2(), QStringLiteral("b.pdf"));
    EXPECT_EQ(again->GetLinkRef3(), QStringLiteral("c.pdf"));
}

TEST_P(TimeStandardTablesTest, ABasisModelStoresItsRoomGroupByOIDAndExportsTheFourItems)
{
    // The next room group gets key 17.
    for (int i = 0; i < 16; ++i)
        db.Execute(QStringLiteral("INSERT INTO \"RoomGrp\" (\"SetID\", \"ID\") VALUES (-1, 'OLD')"));
    // The sixteen rows inserted above have SetID -1, so none of them belongs to this set.
    TBasisSet *set = basisSet("B1");
    auto *group = static_cast<TRoomGrp *>(set->GetRoomGrpList()->Add());
    group->SetUserID(QStringLiteral("G1"));
    db.List->Update(nullptr);
    // Key 17 is unlikely to be met by chance, as the other tables here hold few rows. A reference
    // taken from the wrong object would therefore show.
    ASSERT_EQ(group->GetOID(), 17);
    auto *model = static_cast<TBasisModel *>(set->GetBasisModelList()->Add());
    model->SetUserID(QStringLiteral("M1"));
    model->SetArea(20);
    model->SetCABT(true);
    model->SetLevelType(TLevelType::ltRoom);
    model->SetRoomGrp(group);
    db.List->Update(nullptr);
    const std::int32_t oid = model->GetOID();
    EXPECT_EQ(row("BasisModels", oid, "RoomGrpIDX"), QStringLiteral("17"));
    EXPECT_EQ(row("BasisModels", oid, "SetID"), QString::number(set->GetOID()));

    auto &mapper = db.MapperOf(TBasisModel::StaticClassInfo());
    const QString line = mapper.ExportObject(model);
    for (int record : {14, 15, 16, 17, 18, 19, 24, 25}) // the eight record keys: 0, so no item
        EXPECT_FALSE(line.contains(QStringLiteral("\"%1:").arg(record))) << record << ' ' << line.toStdString();
    // Index 20 is RoomGrpIDX. Unlike the eight record keys, the room group's key is exported with
    // its real value.
    EXPECT_TRUE(line.contains(QStringLiteral("\"20:17\""))) << line.toStdString();
    // The room group is named by its UserID as well. The other three items are present even though
    // they are empty here.
    for (const char *item : {"\"R: G1\"", "\"NP: \"", "\"NS: \"", "\"NT: \""})
        EXPECT_TRUE(line.contains(QLatin1String(item))) << item << ' ' << line.toStdString();

    // Imported under a basis set without that group the model has none, whatever RoomGrpIDX says.
    TBasisSet *other = basisSet("B2");
    // B2 has no group G1, although a row with key 17 exists in the database. The UserID item
    // therefore decides and the number must be ignored.
    auto *imported = static_cast<TBasisModel *>(other->GetBasisModelList()->Add());
    imported->BeginInit();
    mapper.DoImport(line, {}, imported);
    imported->EndInit();
    // A missing group is not a null pointer but an object that reports itself as empty, so it can
    // be dereferenced.
    EXPECT_TRUE(imported->GetRoomGrp()->GetEmptyInstance());
    // The unresolved group does not stop the import; the other fields are still taken over.
    EXPECT_DOUBLE_EQ(imported->GetArea(), 20);
    // Under its own basis set the item finds the group.
    auto *same = static_cast<TBasisModel *>(set->GetBasisModelList()->Add());
    // The same line imported under B1, where G1 exists, has to yield the existing group object
    // itself, not a copy.
    same->BeginInit();
    mapper.DoImport(line, {}, same);
    same->EndInit();
    EXPECT_EQ(same->GetRoomGrp(), group);
    db.List->Update(nullptr);

    // Now the model is read by its key, and the group has to be found through the stored number
    // 17.
    db.Reload();
    auto *again = load<TBasisModel>(oid);
    EXPECT_EQ(again->GetRoomGrp()->GetOID(), 17);
    EXPECT_EQ(again->GetRoomGrp()->GetUserID(), QStringLiteral("G1"));
    EXPECT_DOUBLE_EQ(again->GetArea(), 20);
    EXPECT_TRUE(again->GetCABT());
    EXPECT_EQ(again->GetLevelType(), TLevelType::ltRoom);
    EXPECT_EQ(again->GetUserID(), QStringLiteral("M1"));
}

TEST_P(TimeStandardTablesTest, ABasisModelKeepsItsRecordsAndTheirKeys)
{
    TBasisSet *set = basisSet("B1");
    auto *model = static_cast<TBasisModel *>(set->GetBasisModelList()->Add());
    model->SetUserID(QStringLiteral("M1"));
    db.List->Update(nullptr);
    // Texts 1 and 10 are the two ends of the numbered columns; the ones between stay unset.
    auto *texts = make<TParameterTextInfo>();
    texts->SetParameterText(1, QStringLiteral("Desks"));
    texts->SetParameterText(10, QStringLiteral("Bins"));
    model->SetParameterTextInfo(texts);
    // The area and simple records are of different classes but share the table AltCalcInfo, so
    // they need separate rows.
    auto *area = make<TAreaCalcInfo>();
    area->SetDailyP1Time(4.5);
    model->SetAreaCalcInfo(area);
    auto *simple = make<TSimpleCalcInfo>();
    simple->SetSpringCost(80);
    model->SetSimpleCalcInfo(simple);
    // The records are updated before the model that refers to them, and the list then writes them
    // all.
    texts->Update();
    area->Update();
    simple->Update();
    model->Update();
    db.List->Update(nullptr);
    const std::int32_t oid = model->GetOID();
    const int areaKey = row("BasisModels", oid, "AreaCalcInfoIDX").toInt();
    const int simpleKey = row("BasisModels", oid, "SimpleCalcInfoIDX").toInt();
    ASSERT_GT(areaKey, 0);
    ASSERT_GT(simpleKey, 0);
    // Both keys point into the same table, so equal keys would mean that one record had replaced
    // the other.
    EXPECT_NE(areaKey, simpleKey);
    EXPECT_EQ(row("AltCalcInfo", areaKey, "DailyP1Time"), QStringLiteral("4.5"));
    // SpringCost was set to 80 in the simple record alone. A 0 in the area record's row shows that
    // the two were not mixed.
    EXPECT_EQ(row("AltCalcInfo", areaKey, "SpringCost"), QStringLiteral("0"));
    // Text 7 was never set and reads as empty, while its neighbours in the table belong to the
    // same row.
    const int textKey = row("BasisModels", oid, "ParameterTextInfoIDX").toInt();
    EXPECT_EQ(row("ParameterTextInfo", textKey, "ParamText7"), QString());

    db.Reload();
    auto *again = load<TBasisModel>(oid);
    EXPECT_EQ(again->GetParameterTextInfo()->GetParameterText(10), QStringLiteral("Bins"));
    EXPECT_DOUBLE_EQ(again->GetAreaCalcInfo()->GetDailyP1Time(), 4.5);
    EXPECT_DOUBLE_EQ(again->GetSimpleCalcInfo()->GetSpringCost(), 80);
    // The reverse check: the 4.5 of the area record must not appear in the simple record.
    EXPECT_DOUBLE_EQ(again->GetSimpleCalcInfo()->GetDailyP1Time(), 0);
}

// ---- services, programmes and frequency profiles ---------------------------------------------------

TEST_P(TimeStandardTablesTest, ServiceRecordsStoreTheirProfilesByUserID)
{
    TBasisSet *set = basisSet("B1");
    auto *profile = static_cast<TServiceProfile *>(set->GetServiceProfileList()->Add());
    profile->SetUserID(QStringLiteral("S1"));
    profile->SetText(QStringLiteral("Standard"));
    auto &infos = db.MapperOf(TServiceInfo::StaticClassInfo());
    infos.Setup();
    // A row as a level's record holds it: floor F2, no inventory frequency, service S1.
    db.Execute(QStringLiteral("INSERT INTO \"ServiceInfo\" (\"Flo_FreqID\", \"Inv_FreqID\", \"QualityID\", "
                              "\"ServiceProfileID\", \"IDX\") VALUES ('F2', '', 'Q1', 'S1', 30)"));
    db.List->Update(nullptr);
    // The record is found by key 30, which is its IDX and has nothing to do with the profiles it
    // names.
    auto *info = load<TServiceInfo>(30);
    // The IDs are available although no profile named F2 or Q1 was created here, so they must be
    // kept as text and not depend on finding an object.
    EXPECT_EQ(info->FreqProfileID(TObjectType::otFloor), QStringLiteral("F2"));
    EXPECT_EQ(info->FreqProfileID(TObjectType::otInventory), QString());
    EXPECT_EQ(info->QualityProfileID(), QStringLiteral("Q1"));
    // Written back unchanged.
    infos.Attributes().ClearValues();
    // The attributes were emptied just before, so the values checked below can come from the
    // record alone and not from the load.
    infos.SetValues(info);
    EXPECT_EQ(infos.Attributes().AttByName(QStringLiteral("Flo_FreqID"))->GetAsString(), QStringLiteral("F2"));
    EXPECT_EQ(infos.Attributes().AttByName(QStringLiteral("Inv_FreqID"))->GetAsString(), QString());
    EXPECT_EQ(infos.Attributes().AttByName(QStringLiteral("QualityID"))->GetAsString(), QStringLiteral("Q1"));
    // A profile the record cannot reach (here: no owner, no basis set) keeps its ID.
    EXPECT_EQ(infos.Attributes().AttByName(QStringLiteral("ServiceProfileID"))->GetAsString(), QStringLiteral("S1"));
    // Clearing reads nothing: every reference empty, OID -1.
    infos.Clear(info);
    EXPECT_EQ(info->GetOID(), -1);
    // Three of the object types stand for the rest.
    for (TObjectType t : {TObjectType::otFloor, TObjectType::otWall, TObjectType::otOutdoor})
        EXPECT_EQ(info->FreqProfileID(t), QString());
    EXPECT_EQ(info->QualityProfileID(), QString());
}

TEST_P(TimeStandardTablesTest, AServiceProfileRoundTripsWithItsProgramme)
{
    TBasisSet *set = basisSet("B1");
    auto *profile = static_cast<TServiceProfile *>(set->GetServiceProfileList()->Add());
    profile->SetUserID(QStringLiteral("S1"));
    profile->SetText(QStringLiteral("Standard"));
    profile->SetComment(QStringLiteral("Weekdays"));
    profile->SetLinkRef1(QStringLiteral("one.txt"));
    profile->SetLinkRef3(QStringLiteral("three.txt"));
    // The floor profile has no owner. The service profile refers to it by its UserID D1, not by
    // its key.
    auto *floor = make<TFloorFreq>();
    floor->SetUserID(QStringLiteral("D1"));
    profile->SetFloorFreq(floor);
    auto *pgm = make<TProgramInfo>();
    pgm->SetP1Days(5);
    // Negative day values are stored and loaded as they are, not cut off at zero.
    pgm->SetP2Days(-1);
    pgm->SetP3Days(-3);
    pgm->SetPgmP1(QStringLiteral("A"));
    profile->SetProgramInfo(pgm);
    // The programme is updated before the service profile that holds its key in PgmInfoIDX.
    pgm->Update();
    profile->Update();
    db.List->Update(nullptr);
    const std::int32_t oid = profile->GetOID();
    const int pgmKey = row("ServiceProfiles", oid, "PgmInfoIDX").toInt();
    ASSERT_GT(pgmKey, 0);
    EXPECT_EQ(row("ServiceProfiles", oid, "Flo_FreqID"), QStringLiteral("D1"));
    EXPECT_EQ(row("PgmInfo", pgmKey, "P2Days"), QStringLiteral("-1"));
    EXPECT_EQ(row("PgmInfo", pgmKey, "P3Days"), QStringLiteral("-3"));
    const QString line = db.MapperOf(TServiceProfile::StaticClassInfo()).ExportObject(profile);
    EXPECT_FALSE(line.contains(QStringLiteral("\"9:"))) << line.toStdString(); // PgmInfoIDX exported as 0

    // Copied before the reload, since the set is needed afterwards just for comparing keys.
    const std::int32_t setOID = set->GetOID();
    db.Reload();
    auto *again = load<TServiceProfile>(oid);
    EXPECT_EQ(again->GetText(), QStringLiteral("Standard"));
    EXPECT_EQ(again->GetComment(), QStringLiteral("Weekdays"));
    EXPECT_EQ(again->GetLinkRef1(), QStringLiteral("one.txt"));
    // The second link was left empty between two filled ones, so a shift among the three columns
    // would be noticed.
    EXPECT_EQ(again->GetLinkRef2(), QString());
    EXPECT_EQ(again->GetLinkRef3(), QStringLiteral("three.txt"));
    EXPECT_EQ(again->FreqProfileID(TObjectType::otFloor), QStringLiteral("D1"));
    EXPECT_EQ(again->GetProgramInfo()->GetP1Days(), 5);
    EXPECT_EQ(again->GetProgramInfo()->GetP3Days(), -3);
    EXPECT_EQ(again->GetProgramInfo()->GetPgmP1(), QStringLiteral("A"));
    // The owner was not loaded by the test; it has to be found from the stored SetID.
    ASSERT_NE(again->OwnerRef(), nullptr);
    EXPECT_EQ(again->OwnerRef()->GetOID(), setOID);
}

TEST_P(TimeStandardTablesTest, AProgramCodeIsStoredUnderItsCode)
{
    auto *code = make<TProgramCode>();
    code->SetUserID(QStringLiteral("5"));
    code->SetText(QStringLiteral("Five days"));
    code->SetDays(5);
    db.List->Update(nullptr);
    // The row key and the code are separate values: the row is looked up by its OID, while the
    // text "5" is in the ID column.
    const std::int32_t oid = code->GetOID();
    EXPECT_EQ(row("Pgm", oid, "ID"), QStringLiteral("5"));
    db.Reload();
    auto *again = load<TProgramCode>(oid);
    EXPECT_EQ(again->GetUserID(), QStringLiteral("5"));
    EXPECT_EQ(again->GetDays(), 5);
    EXPECT_EQ(again->GetText(), QStringLiteral("Five days"));
}

TEST_P(TimeStandardTablesTest, FrequencyProfilesOfTwoKindsShareTheTable)
{
    // Both kinds use the ID D1 on purpose, so the shared table has to accept the same ID twice.
    auto *floor = make<TFloorFreq>();
    floor->SetUserID(QStringLiteral("D1"));
    floor->SetText(QStringLiteral("Daily floor"));
    auto *wall = make<TWallFreq>();
    wall->SetUserID(QStringLiteral("D1"));
    wall->SetText(QStringLiteral("Daily wall"));
    db.List->Update(nullptr);
    const std::int32_t floorOID = floor->GetOID(), wallOID = wall->GetOID();
    EXPECT_EQ(db.Count(QStringLiteral("ObjectFreqProfiles"), QStringLiteral("\"ID\" = 'D1'")), 2);
    // A profile without an owning set gets -1 here.
    EXPECT_EQ(row("ObjectFreqProfiles", floorOID, "SetID"), QStringLiteral("-1"));
    db.Reload();
    // The class requested by the caller decides what is created, and the OID decides which row is
    // read. Loading by ID could return the other kind's text.
    EXPECT_EQ(load<TFloorFreq>(floorOID)->GetText(), QStringLiteral("Daily floor"));
    EXPECT_EQ(load<TWallFreq>(wallOID)->GetText(), QStringLiteral("Daily wall"));
}

// Runs the tests above for both flavours, and StoreFlavourName supplies the suffix that tells them
// apart in the results. A new flavour has to be added to this list to be tested.
INSTANTIATE_TEST_SUITE_P(Flavours, TimeStandardTablesTest,
                         testing::Values(TStoreFlavour::sqlite, TStoreFlavour::postgres), StoreFlavourName);

} // namespace
} // namespace kv::test
