// The column families over rooms of a customer stored on SQLite: for each column and typed value
// the shown text, what SetValue answers, whether WriteValue asks for a recalculation, and what
// the database holds after a flush and a reload.

#include "app/properties/columns/tests/TestManager.h"

#include "app/calc/tests/RoomCustomer.h"
#include "app/properties/columns/AreaColumns.h"
#include "app/properties/columns/FactorColumns.h"
#include "app/properties/columns/FloorColumns.h"
#include "app/properties/columns/IdentityColumns.h"
#include "app/properties/columns/LevelPropManagers.h"
#include "app/properties/columns/ParameterColumns.h"
#include "app/properties/columns/ProgramCodeColumns.h"
#include "app/properties/columns/ReferenceColumns.h"
#include "app/properties/columns/ServiceInfoColumns.h"
#include "app/properties/columns/StatisticsColumns.h"
#include "app/properties/columns/SwitchColumns.h"
#include "app/properties/columns/TimeCostColumns.h"
#include "app/shell/DMTimeFormats.h"
#include "persistence/mappers/tests/SqliteWriteCounter.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include "domain/levels/Rooms.h"
#include "domain/planning/FactorInfos.h"
#include "domain/planning/ISOInfos.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/WPParameterInfos.h"
#include "domain/timestandards/ProgramCodes.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/timestandards/TimeStandardLists.h"
#include "domain/users/Users.h"
#include "platform/rtl/Translate.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using props::EPropException;
using props::TColumn;
using props::TPropManager;

// Fixture giving each test its own mapper database with a freshly built customer. SetUp writes the
// customer, reloads and then navigates from customer to floor to rooms, so a test starts from
// objects read back from storage. The pointers it hands out go stale on flushAndReload(), so a
// test has to fetch its rooms again through room() afterwards.
class ColumnFamilies : public testing::Test {
protected:
    // A customer with one floor of that many rooms.
    explicit ColumnFamilies(int Rooms = 3, int Models = 0) : m_rooms(Rooms), m_models(Models) {}
    void SetUp() override
    {
        // One floor per building is enough because load() takes only the first building and its
        // first floor. With no lines per room, a room starts without a floor relation, which the
        // floor tests rely on.
        TRoomCustomerShape shape;
        shape.FloorsPerBuilding = 1;
        shape.RoomsPerFloor = m_rooms;
        shape.LinesPerRoom = 0;
        shape.Departments = 0;
        shape.BasisModels = m_models;
        customerOID = builder.Build(shape);
        // Drops the objects the builder made, so load() has to read the rows back from SQLite.
        db.Reload();
        load();
    }
    void load()
    {
        // Needs customerOID from SetUp. The casts are unchecked and hold because the builder's
        // shape fixes what sits at each level.
        customer = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(customerOID));
        auto *building = static_cast<TLevel *>(customer->GetLevelList()->GetItem(0));
        floor = static_cast<TLevel *>(building->GetLevelList()->GetItem(0));
        // load() runs again after each reload. Without the clear, room(0) would still return a
        // pointer from before the reload.
        rooms.clear();
        for (int i = 0; i < floor->GetLevelList()->GetCount(); ++i)
            rooms.push_back(static_cast<TLevel *>(floor->GetLevelList()->GetItem(i)));
    }
    // Writes what is pending, forgets every object and reads the customer again.
    void flushAndReload()
    {
        db.Reload();
        load();
    }
    // Uses at(), so an index beyond the built rooms throws instead of reading past the vector.
    TLevel *room(std::size_t I) { return rooms.at(I); }
    // Finds the floor object by its ID in the current customer's basis set. The result belongs to
    // the loaded objects and must be fetched again after a reload. Callers check it for null
    // before use.
    TBaseObject *carpet()
    {
        auto *set = static_cast<TObjectBaseSet *>(customer->GetBasisSet()->ObjectSet(TObjectType::otFloor));
        return set->GetObjectList()->GetItemByID(QStringLiteral("CARPET"));
    }

    int m_rooms;
    int m_models;
    // Declaration order matters from here on: members are constructed top down and destroyed
    // bottom up. builder is initialised with db, so db has to stand before it.
    TUserHive hive;
    TMapperDatabase db;
    TRoomCustomer builder{db};
    std::int32_t customerOID = 0;
    // This pointer, floor and the entries of rooms are plain references into the loaded object
    // tree. load() sets them, and the fixture never deletes them.
    TCustomer *customer = nullptr;
    TLevel *floor = nullptr;
    std::vector<TLevel *> rooms;
};

// Instantiated with a column class, this yields an ordinary function whose address fits
// TCase::Register, so a table row can name its column type. The pointer returned by Add converts
// to the TColumn base.
template <typename C> TColumn *add(TTestManager &M, const QString &Caption)
{
    return M.Add<C>(Caption);
}

// rFalse and rTrue are the two answers of SetValue. rRaises means that SetValue and WriteValue
// must both throw EPropException.
enum TResult { rFalse, rTrue, rRaises };

// One row of the table. Name is also the column's caption, and a raising case looks for it in the
// error message. Prepare may be left empty, but Stored is called without a check, and an empty
// std::function would throw there.
struct TCase {
    const char *Name;
    TColumn *(*Register)(TTestManager &, const QString &);
    std::function<void(TLevel &)> Prepare;
    QVariant Value;
    // nullptr skips the check of the shown text.
    const char *Shown; // before the write
    TResult Result;
    // Not the same as Result: clearing a note or entering a user number answers true yet asks for
    // no recalculation. Ignored for rRaises cases.
    bool Recalc;
    std::function<void(TLevel &)> Stored; // checks of the reloaded room
};

// Two rooms for every case of the table.
class ColumnTable : public ColumnFamilies {
protected:
    // The table has 24 cases and each uses two rooms, so 48 is an exact fit. A new case needs two
    // more rooms here.
    ColumnTable() : ColumnFamilies(48) {}
};

// Runs the table in two passes. The first writes each case into its two rooms and checks answers,
// errors and recalculation requests. The second reloads everything and checks what was stored, so
// a value that only lived in memory would show up there.
TEST_F(ColumnTable, EachColumnShowsWritesAsksForRecalculationAndStores)
{
    using L = TLevel;
    // An invalid QVariant, standing for a cell value that holds nothing at all, as opposed to an
    // empty string.
    const QVariant none;
    const std::vector<TCase> cases = {
        {"ISO retyped", add<props::TISO1Column>, [](L &R) { R.GetISOInfo()->SetISOCode(1, "A1"); }, "A1", "A1",
         rFalse, false, [](L &R) { EXPECT_EQ(R.GetISOInfo()->GetISOCode(1), "A1"); }},
        {"ISO changed", add<props::TISO2Column>, {}, "B2", "", rTrue, true,
         [](L &R) { EXPECT_EQ(R.GetISOInfo()->GetISOCode(2), "B2"); }},
        {"note cleared", add<props::TNoteColumn>, [](L &R) { R.SetNote("n"); }, "", "n", rTrue, false,
         [](L &R) { EXPECT_EQ(R.GetNote(), ""); }},
        {"factor 100 on 100", add<props::TFactorFloorColumn>, {}, "100", "100", rFalse, false,
         [](L &R) { EXPECT_EQ(R.GetFactorInfo()->GetFloor(), 100); }},
        {"factor 90", add<props::TFactorWallColumn>, {}, "90", "100", rTrue, true,
         [](L &R) { EXPECT_EQ(R.GetFactorInfo()->GetWall(), 90); }},
        {"factor abc on 90", add<props::TFactorInventoryColumn>, [](L &R) { R.GetFactorInfo()->SetInventory(90); },
         "abc", "90", rRaises, false, [](L &R) { EXPECT_EQ(R.GetFactorInfo()->GetInventory(), 90); }},
        {"factor negative", add<props::TFactorOutDoorColumn>, {}, "-5", "100", rTrue, true,
         [](L &R) { EXPECT_EQ(R.GetFactorInfo()->GetOutdoor(), -5); }},
        {"height abc", add<props::THeightColumn>, {}, "abc", "2.50", rRaises, false,
         [](L &R) { EXPECT_EQ(R.GetHeight(), 2.5); }},
        {"switch True on true", add<props::TCalcAreaBasedTimeColumn>, [](L &R) { R.SetCABT(true); }, "True", "True",
         rTrue, true, [](L &R) { EXPECT_TRUE(R.GetCABT()); }},
        {"switch empty", add<props::TCalcTrimBasedTimeColumn>, [](L &R) { R.SetCTBT(true); }, "", "True", rTrue, true,
         [](L &R) { EXPECT_FALSE(R.GetCTBT()); }},
        {"window length", add<props::TWindowsLengthColumn>, [](L &R) { R.GetWPParameterInfo()->SetWidth(1.5); }, "2",
         "0.00", rTrue, true,
         [](L &R) {
             // Prepare set the width to 1.5 and the column wrote length 2, so the derived values
             // must follow: area 1.5 * 2 = 3 and circumference 2 * (1.5 + 2) = 7.
             EXPECT_EQ(R.GetWPParameterInfo()->GetLength(), 2);
             EXPECT_EQ(R.GetWPParameterInfo()->GetArea(), 3);
             EXPECT_EQ(R.GetWPParameterInfo()->GetCircumference(), 7);
         }},
        {"panes abc", add<props::TWindowsSmallPanesColumn>, [](L &R) { R.GetWPParameterInfo()->SetSmallPanes(3); },
         "abc", "3.00", rRaises, false, [](L &R) { EXPECT_EQ(R.GetWPParameterInfo()->GetSmallPanes(), 3); }},
        {"wall percentage retyped", add<props::TWallPercentageColumn>, [](L &R) { R.SetWallPercentage(10); }, "10.00",
         "10.00", rTrue, true, [](L &R) { EXPECT_EQ(R.GetWallPercentage(), 10); }},
        {"net area retyped", add<props::TAreaNettoColumn>, [](L &R) { R.SetAreaNetto(12); }, "12.00", "12.00", rFalse,
         false, [](L &R) { EXPECT_EQ(R.GetAreaNetto(), 12); }},
        {"net area abc", add<props::TAreaNettoColumn>, [](L &R) { R.SetAreaNetto(12); R.SetAreaBrutto(14); }, "abc",
         "12.00", rRaises, false,
         [](L &R) {
             // Net and gross start out different, 12 and 14, so a refused entry that still copied
             // one into the other would be noticed.
             EXPECT_EQ(R.GetAreaNetto(), 12);
             EXPECT_EQ(R.GetAreaBrutto(), 14);
         }},
        {"parameter -1", add<props::TParameter1Column>, [](L &R) { R.GetParameterInfo()->SetParameterValue(1, 4); },
         "-1", "4.00", rFalse, false, [](L &R) { EXPECT_EQ(R.GetParameterInfo()->GetParameterValue(1), 4); }},
        {"parameter -0.5", add<props::TParameter2Column>, {}, "-0.5", "0.00", rTrue, true,
         [](L &R) { EXPECT_EQ(R.GetParameterInfo()->GetParameterValue(2), -0.5); }},
        {"parameter empty", add<props::TParameter3Column>, [](L &R) { R.GetParameterInfo()->SetParameterValue(3, 4); },
         "", "4.00", rFalse, false, [](L &R) { EXPECT_EQ(R.GetParameterInfo()->GetParameterValue(3), 4); }},
        {"parameter grouped", add<props::TParameter20Column>,
         [](L &R) { R.GetParameterInfo()->SetParameterValue(20, 1000); }, "1,000.00", "1,000.00", rFalse, false,
         [](L &R) { EXPECT_EQ(R.GetParameterInfo()->GetParameterValue(20), 1000); }},
        {"parameter grouped new", add<props::TWindowsParameter8Column>, {}, "1,000.00", "0.00", rTrue, true,
         [](L &R) { EXPECT_EQ(R.GetWPParameterInfo()->GetParameterValue(8), 1000); }},
        {"furnish 7", add<props::TFurnishLevelColumn>, {}, "7", nullptr, rTrue, true,
         [](L &R) { EXPECT_EQ(R.GetFurnishLevel(), 7); }},
        {"furnish too large", add<props::TFurnishLevelColumn>, [](L &R) { R.SetFurnishLevel(3); }, "300", "3", rRaises,
         false, [](L &R) { EXPECT_EQ(R.GetFurnishLevel(), 3); }},
        {"floor method without floor", add<props::TFloorMethodNormalMet1Period1Column>, {}, none, "", rFalse, false,
         [](L &R) { EXPECT_EQ(R.GetFloorRelation(), nullptr); }},
        {"user number", add<props::TUserNumberColumn>, {}, "17", "", rTrue, false,
         [](L &R) { EXPECT_EQ(R.GetUserNumber(), "17"); }},
    };

    // Registers the columns in table order, so column i belongs to case i. The loop below looks
    // them up by that index.
    auto m = TPropManager::Create<TTestManager>(QStringLiteral("Grid"), true, [&](TTestManager &M) {
        for (const TCase &c : cases)
            c.Register(M, QString::fromLatin1(c.Name));
    });
    int recalcs = 0;
    // Counts requests across all cases and expects kind 1 for each. The counter is never reset, so
    // the loop compares differences.
    m->OnRecalc = [&](TBaseObject *, int Kind) {
        EXPECT_EQ(Kind, 1);
        ++recalcs;
    };
    // Two rooms per case must exist. A fatal assertion stops here with a clear message, before
    // room() throws halfway through the table.
    ASSERT_LE(2 * cases.size(), rooms.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const TCase &c = cases[i];
        // Room A answers SetValue, room B (prepared alike) goes through WriteValue.
        TLevel &a = *room(2 * i), &b = *room(2 * i + 1);
        // Both rooms get the same start, so the answer of SetValue and the effect of WriteValue
        // can be judged independently. Calling an empty Prepare would throw, hence the test.
        if (c.Prepare) {
            c.Prepare(a);
            c.Prepare(b);
        }
        // Flushes the prepared values first, so the cell write that follows is a change of its own
        // against an already stored room.
        db.List->Update(nullptr);
        TColumn *column = m->Columns().Items(int(i));
        // Without this guard a null Shown would become a null QString, which compares equal to an
        // empty one, and the case would wrongly demand an empty cell.
        if (c.Shown)
            EXPECT_EQ(column->GetText(&a), QString::fromUtf8(c.Shown)) << c.Name;
        // A plain EXPECT_THROW cannot look at the message, so room A uses try and catch: the text
        // must name the column and repeat the typed value. For room B it is enough that WriteValue
        // lets the same exception through.
        if (c.Result == rRaises) {
            try {
                column->SetValue(&a, c.Value);
                ADD_FAILURE() << c.Name << " did not raise";
            } catch (const EPropException &e) {
                EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.Name))) << e.Message().toStdString();
                EXPECT_TRUE(e.Message().contains(c.Value.toString())) << e.Message().toStdString();
            }
            EXPECT_THROW(column->WriteValue(&b, c.Value), EPropException) << c.Name;
        } else {
            EXPECT_EQ(column->SetValue(&a, c.Value), c.Result == rTrue) << c.Name;
            // Taken after SetValue on room A, so only a request made by WriteValue on room B is
            // counted. The difference must be exactly 0 or 1, which also catches a doubled
            // request.
            const int before = recalcs;
            column->WriteValue(&b, c.Value);
            EXPECT_EQ(recalcs - before, c.Recalc ? 1 : 0) << c.Name;
        }
    }
    // The manager goes first because its destruction commits a pending cell and because it must
    // not outlive the row objects that the reload forgets.
    m.reset();
    flushAndReload();
    // The floor's list keeps its order over the reload, so rooms 2i and 2i + 1 are again those of
    // case i. Both must hold the same result, whichever way they were written.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The checks inside Stored print no case name of their own, so the trace adds it to any
        // failure.
        SCOPED_TRACE(cases[i].Name);
        cases[i].Stored(*room(2 * i));
        cases[i].Stored(*room(2 * i + 1));
    }
}

// SetValue answers true when the switch already has the chosen state, so its answer alone does not
// show whether anything changed. The test therefore counts the database writes.
TEST_F(ColumnFamilies, ChoosingTheHeldSwitchWritesNothing)
{
    auto m = TPropManager::Create<TTestManager>(QString(), false, [](TTestManager &M) {
        M.Add<props::TInclDailyFreqInPeriod1Column>(QStringLiteral("S"));
    });
    room(0)->SetIDFIP1(true);
    // The preparation must be flushed before the counter is created, otherwise its own write would
    // be counted.
    db.List->Update(nullptr);
    TSqliteWriteCounter writes(db.Connection());
    EXPECT_TRUE(m->Columns().Items(0)->SetValue(room(0), QStringLiteral("True")));
    // Changes reach the database only on a flush, so without this call the count would be 0
    // whatever SetValue did.
    db.List->Update(nullptr);
    EXPECT_EQ(writes.Writes(), 0) << writes.Log.constData();
}

// Follows a room's floor line through setting, retyping, refusal and deletion. An entry is matched
// by the part before the comma, so "CARPET, anything" names the floor already held and answers
// false.
TEST_F(ColumnFamilies, FloorTypeChoicesSetAndDeleteTheFloorLine)
{
    auto m = TPropManager::Create<TTestManager>(QString(), false, [](TTestManager &M) {
        M.Add<props::TFloorColumn>(QStringLiteral("Floor"));
        M.Add<props::TFloorMethodSpringMet2Column>(QStringLiteral("Method"));
    });
    TColumn *floorColumn = m->FindColumn(QStringLiteral("Floor"));
    TBaseObject *object = carpet();
    ASSERT_NE(object, nullptr);
    // This manager gets no customer context, so the test fills the choices itself: the empty entry
    // with a null object, then the carpet.
    floorColumn->GetChoices().AddObject(QString(), nullptr);
    floorColumn->GetChoices().AddObject(props::ObjectDisplayText(object), object);

    TLevel &r = *room(0);
    EXPECT_TRUE(floorColumn->SetValue(&r, props::ChoiceValue(object)));
    EXPECT_EQ(floorColumn->GetText(&r), QStringLiteral("CARPET, CARPET"));
    EXPECT_FALSE(floorColumn->SetValue(&r, QStringLiteral("CARPET, anything")));
    // A typed identifier that no choice has is refused and the floor kept.
    EXPECT_THROW(floorColumn->SetValue(&r, QStringLiteral("MARBLE")), EPropException);
    EXPECT_NE(r.GetFloorRelation(), nullptr);
    // Having a floor does not imply a method, so the method cell stays empty while the line
    // exists.
    EXPECT_EQ(m->FindColumn(QStringLiteral("Method"))->GetText(&r), QString());
    // The empty entry deletes the line, also when there is none.
    EXPECT_TRUE(floorColumn->SetValue(&r, props::ChoiceValue(nullptr)));
    EXPECT_TRUE(floorColumn->SetValue(&r, QString()));
    db.List->Update(nullptr);
    flushAndReload();
    EXPECT_EQ(room(0)->GetFloorRelation(), nullptr);
}

// Covers how a program code column picks its choices by kind and how typed IDs resolve among them.
TEST_F(ColumnFamilies, ProgramCodeChoicesHoldTheColumnsKindAfterAnEmptyEntry)
{
    // Has to run before the program code list is requested from TPDList.
    RegisterTimeStandardLists();
    TBaseList *codes = TPDList::GetInstance()->GetProgramCodeList();
    ASSERT_NE(codes, nullptr);
    auto code = [&](const char *ID, TPgmType Kind) {
        auto *c = static_cast<TProgramCode *>(codes->Add());
        c->SetUserID(QLatin1String(ID));
        c->SetText(QStringLiteral("Code ") + QLatin1String(ID));
        c->SetPgmType(Kind);
        return c;
    };
    // The ID A exists under two kinds, so the P2 column must pick the second object and not simply
    // the first match. C has the kind ptAltP2 and must be left out of the choices.
    code("A", TPgmType::ptP1);
    TProgramCode *p2 = code("A", TPgmType::ptP2);
    code("B", TPgmType::ptP2);
    code("C", TPgmType::ptAltP2);
    db.List->Update(nullptr);

    auto m = TPropManager::Create<TTestManager>(QString(), false, [](TTestManager &M) {
        M.Add<props::TPgmP2Column>(QStringLiteral("P2"));
    });
    TColumn *column = m->Columns().Items(0);
    const TStringList &choices = column->GetChoices();
    // Fatal because the lines below index the entries: the empty one, A and B make 3.
    ASSERT_EQ(choices.Count(), 3);
    EXPECT_EQ(choices.Strings(0), QString());
    EXPECT_EQ(choices.Objects(0), nullptr);
    EXPECT_EQ(choices.Strings(1), QStringLiteral("A, Code A"));
    EXPECT_EQ(choices.Objects(1), p2);
    EXPECT_EQ(choices.Strings(2), QStringLiteral("B, Code B"));
    // Built once: a code added later does not appear.
    code("D", TPgmType::ptP2);
    EXPECT_EQ(column->GetChoices().Count(), 3);

    TLevel &r = *room(0);
    EXPECT_TRUE(column->SetValue(&r, props::ChoiceValue(p2)));
    EXPECT_FALSE(column->SetValue(&r, QStringLiteral("A")));
    EXPECT_EQ(column->GetText(&r), QStringLiteral("A, Code A"));
    // C does exist in the code list, but under another kind, so this column refuses it and A
    // stays.
    EXPECT_THROW(column->SetValue(&r, QStringLiteral("C")), EPropException);
    EXPECT_EQ(r.GetProgramInfo()->GetPgmP2(), QStringLiteral("A"));
}

// Puts known sums into a room and checks how the time and cost columns read, add and format them.
TEST_F(ColumnFamilies, TimeAndCostColumnsShowTheActivePlanTypesSums)
{
    auto m = TPropManager::Create<TTestManager>(QString(), true, [](TTestManager &M) {
        M.Add<props::TP1TimeColumn>(QStringLiteral("T1"));
        M.Add<props::TP1TrimTimeColumn>(QStringLiteral("T1T"));
        M.Add<props::TP1TotalTimeColumn>(QStringLiteral("TT"));
        M.Add<props::TP1CostColumn>(QStringLiteral("C1"));
        M.Add<props::TP1TotalCostColumn>(QStringLiteral("CT"));
    });
    TLevel &r = *room(0);
    const TPlanType plan = customer->GetActivePlanType();
    TTimeCostPTList &sums = *r.GetSumTotalList();
    // Stores under all objects, all work types and the customer's active plan type. A sum filed
    // under another plan type would not be the one shown.
    auto sum = [&](TPeriodType P, double Time, double Cost) {
        TTimeCost *s = sums.GetOrAddSum(TObjectType::otAllObjects, TWorkType::wtAllTypes, P, plan);
        s->SetTime(Time);
        s->SetCost(Cost);
    };
    // Times are shown divided by 6000: 6000 gives 1.000, 3000 gives 0.500 and the total 9000 gives
    // 1.500. Costs are added without scaling, 12.5 + 2.5 = 15.
    sum(TPeriodType::ptPeriod1, 6000, 12.5);
    sum(TPeriodType::ptPeriod1Trim, 3000, 2.5);
    auto text = [&](const char *Caption, TBaseObject *Row) { return m->FindColumn(QLatin1String(Caption))->GetText(Row); };
    EXPECT_EQ(text("T1", &r), QStringLiteral("1.000"));
    EXPECT_EQ(text("T1T", &r), QStringLiteral("0.500"));
    EXPECT_EQ(text("TT", &r), QStringLiteral("1.500"));
    EXPECT_EQ(text("C1", &r), QStringLiteral("12.5000"));
    EXPECT_EQ(text("CT", &r), QStringLiteral("15.0000"));
    // Above the customer there is no active plan type: 0 without reading a sum.
    auto top = MakeOwned<TLevelList>();
    top->SetLoaded(true);
    TLevel *country = top->Add(TLevelType::ltCountry);
    EXPECT_EQ(text("TT", country), QStringLiteral("0.000"));
    EXPECT_EQ(text("C1", country), QStringLiteral("0.0000"));
    top->SetPersistent(false);
    // The hooks get the period kind.
    std::vector<int> kinds;
    // Once set, the hook supplies the cell text itself. Here it only records the kind, and the
    // expected order is 2 for the trim column, then 0 for the total.
    m->OnFormatTime = [&](int Kind, double) {
        kinds.push_back(Kind);
        return QString();
    };
    text("T1T", &r);
    text("TT", &r);
    EXPECT_EQ(kinds, (std::vector<int>{2, 0}));
}

// Tests the identifier column against the other levels in the same list.
TEST_F(ColumnFamilies, IdentifiersAreUniqueInTheirList)
{
    auto m = TPropManager::Create<TTestManager>(QString(), false, [](TTestManager &M) {
        M.Add<props::TIDColumn>(TPropManager::IDCaption());
    });
    TColumn *id = m->Columns().Items(0);
    const QString other = room(1)->GetUserID();
    try {
        id->SetValue(room(0), other);
        ADD_FAILURE() << "a duplicate identifier was taken";
    } catch (const EPropException &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("User index exists!"));
    }
    // The room's own ID must not count as a duplicate of itself. It is simply no change, so the
    // answer is false and nothing is raised.
    EXPECT_FALSE(id->SetValue(room(0), room(0)->GetUserID()));
    EXPECT_TRUE(id->SetValue(room(0), QStringLiteral("NEW")));
    EXPECT_EQ(room(0)->GetUserID(), QStringLiteral("NEW"));

    // With an empty ID the display text keeps its separator and begins with ", ".
    room(2)->SetUserID(QString());
    EXPECT_EQ(props::ObjectDisplayText(room(2)), QStringLiteral(", ") + room(2)->GetText());
    EXPECT_EQ(props::ObjectDisplayText(room(1)), room(1)->GetUserID() + QStringLiteral(", ") + room(1)->GetText());
}

// Typed areas pass through the unit hook on the way in and the format hook on the way out, while
// the level keeps square metres.
TEST_F(ColumnFamilies, AreasAreEnteredInTheShownUnitAndStoredInSquareMetres)
{
    TDMTimeFormats formats;
    formats.AreaEditAs.SetUnitSystem(TUnitSystem::usImperial);
    formats.AreaEditAs.SetEnterAs(TEnterAs::eaSqFt);
    auto m = TPropManager::Create<TTestManager>(QString(), false, [](TTestManager &M) {
        M.Add<props::TAreaNettoColumn>(QStringLiteral("Net"));
    });
    // The two hooks are a pair and must use the same settings; otherwise a shown value typed back
    // would be read in a different unit.
    m->OnFormatArea = [&](double V) { return formats.FormatArea(V); };
    m->OnAreaFromShownUnit = [&](double V) { return formats.AreaFromShownUnit(V); };
    TColumn *net = m->Columns().Items(0);
    TLevel &r = *room(0);
    // One square foot is 0.09290304 m², so 100 becomes 9.290304 m². The gross area takes the same
    // value here.
    EXPECT_TRUE(net->SetValue(&r, QStringLiteral("100")));
    EXPECT_NEAR(r.GetAreaNetto(), 9.290304, 1e-9);
    EXPECT_NEAR(r.GetAreaBrutto(), 9.290304, 1e-9);
    // Retyping the shown text must not push a rounded figure back into the level, so the
    // comparison of the doubles is exact, without a tolerance.
    const double stored = r.GetAreaNetto();
    EXPECT_FALSE(net->SetValue(&r, net->GetText(&r)));
    EXPECT_EQ(r.GetAreaNetto(), stored);
}

// Checks two computed columns whose values come from the room's height, net area and
// circumference.
TEST_F(ColumnFamilies, VolumesShowInTheCubeOfTheShownUnitAndWallSpaceAsAnArea)
{
    TDMTimeFormats formats;
    formats.AreaEditAs.SetUnitSystem(TUnitSystem::usImperial);
    formats.AreaEditAs.SetEnterAs(TEnterAs::eaSqFt);
    auto m = TPropManager::Create<TTestManager>(QString(), true, [](TTestManager &M) {
        M.Add<props::TVolumeColumn>(QStringLiteral("Volume"));
        M.Add<props::TWallSpaceColumn>(QStringLiteral("Wall"));
    });
    m->OnFormatArea = [&](double V) { return formats.FormatArea(V); };
    m->OnFormatVolume = [&](double V) { return formats.FormatVolume(V); };
    TLevel &r = *room(0);
    // Height 1 makes the volume equal the area figure: 2.8316846592 m³ at 0.028316846592 m³ per
    // cubic foot gives 100. Dividing by the square foot factor instead would give 30.48, so the
    // figure tells the two conversions apart.
    r.SetHeight(1);
    r.SetAreaNetto(2.8316846592);
    r.SetCircumference(0.9290304);
    EXPECT_EQ(m->Columns().Items(0)->GetText(&r), formats.AreaEditAs.FormatValue(100));
    EXPECT_EQ(m->Columns().Items(1)->GetText(&r), formats.AreaEditAs.FormatValue(10)); // 0.9290304 m² = 10 sq ft
    // A computed column takes no entry: it answers false without raising, and the height it
    // depends on stays 1.
    EXPECT_FALSE(m->Columns().Items(0)->SetValue(&r, QStringLiteral("5")));
    EXPECT_EQ(r.GetHeight(), 1);
    r.SetHeight(0);
    EXPECT_EQ(m->Columns().Items(0)->GetText(&r), formats.AreaEditAs.FormatValue(0));
}

// A customer with one basis model, M1.
class WithBasisModel : public ColumnFamilies {
protected:
    WithBasisModel() : ColumnFamilies(3, 1) {}
    void SetUp() override
    {
        // The base builds and loads the customer first; the user list and its default switches
        // come after it.
        ColumnFamilies::SetUp();
        // Taking a model over reads the users' switches.
        RegisterUserList();
        TUserList::GetTemporaryBehaviours().SetDefaultValues();
    }
};

// Resolves typed model IDs among the customer's own models and makes sure a refused ID leaves the
// level and its placeholder untouched.
TEST_F(WithBasisModel, ATypedBasisModelIDNamesOneOfTheCustomersModels)
{
    auto m = TPropManager::Create<TTestManager>(QString(), false, [](TTestManager &M) {
        M.Add<props::TBasisModelColumn>(QStringLiteral("Model"));
    });
    TColumn *column = m->Columns().Items(0);
    TBaseObject *model = customer->GetBasisSet()->GetBasisModelList()->GetItemByID(QStringLiteral("M1"));
    ASSERT_NE(model, nullptr);
    TLevel &r = *room(1);
    // Levels without a model share an empty placeholder; an unknown ID must not rename it.
    TBaseObject *placeholder = r.GetBasisModel();
    ASSERT_TRUE(placeholder == nullptr || placeholder->GetUserID().isEmpty());
    try {
        column->SetValue(&r, QStringLiteral("M9"));
        ADD_FAILURE() << "an unknown basis model was taken";
    } catch (const EPropException &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("M9"))) << e.Message().toStdString();
    }
    EXPECT_EQ(r.GetBasisModel(), placeholder);
    if (placeholder)
        EXPECT_EQ(placeholder->GetUserID(), QString());
    // Another room without a model would show the wrong ID if the refused entry had been written
    // into the shared placeholder.
    EXPECT_EQ(column->GetText(room(2)), QString());

    EXPECT_TRUE(column->SetValue(&r, QStringLiteral("M1, typed name")));
    EXPECT_EQ(r.GetBasisModel(), model);
    EXPECT_FALSE(column->SetValue(&r, props::ChoiceValue(model)));
    // The typed name after the comma is dropped. This column shows the bare ID, not the ID and
    // text as the floor column does.
    EXPECT_EQ(column->GetText(&r), QStringLiteral("M1"));
    flushAndReload();
    // r points to an object from before the reload, so the room is fetched again.
    EXPECT_EQ(room(1)->GetBasisModel()->GetUserID(), QStringLiteral("M1"));
}

// Uses the real level manager, which brings its own columns, and lets SetContext fill their
// choices instead of the test.
TEST_F(WithBasisModel, TheCustomerContextFillsTheChoicesFromItsBasisSet)
{
    auto m = TPropManager::Create<props::TLevelPropManager>(QStringLiteral("LevelPropList"), true);
    // Finds the column by the translated caption of its resource key and copies the texts out, so
    // each call reflects the context set at that moment.
    auto choices = [&](const char *Key) {
        QStringList texts;
        const TStringList &list = m->FindColumn(ResourceString(Key))->GetChoices();
        for (int i = 0; i < list.Count(); ++i)
            texts << list.Strings(i);
        return texts;
    };
    // The context is the list of rooms; the manager works out the customer that owns it.
    m->SetContext(floor->GetLevelList());
    EXPECT_EQ(m->CustomerContext(), customer);
    EXPECT_EQ(choices("_list_Basismodel"), (QStringList{"", "M1"}));
    EXPECT_EQ(choices("_list_WPBasismodel"), (QStringList{"", "M1"}));
    const QStringList floors = choices("_list_Floor type");
    ASSERT_EQ(floors.size(), 2);
    EXPECT_TRUE(floors[1].startsWith(QStringLiteral("CARPET"))) << floors[1].toStdString();
    // One entry for each method of the floor object set, plus the empty one.
    EXPECT_EQ(choices("_list_Floor method, spring cleaning, method 2").size(),
              1 + customer->GetBasisSet()->ObjectSet(TObjectType::otFloor)->GetMethodList()->GetCount());
    EXPECT_EQ(choices("_list_Inspector"), QStringList{""});
    // The typed model ID of a row resolves among the same customer's models.
    EXPECT_TRUE(m->FindColumn(ResourceString("_list_Basismodel"))->SetValue(room(1), QStringLiteral("M1")));
    // No customer: only the empty entries stay.
    m->SetContext(nullptr);
    EXPECT_EQ(m->CustomerContext(), nullptr);
    EXPECT_EQ(choices("_list_Basismodel"), QStringList{""});
}

TEST_F(ColumnFamilies, NetAreaRaisesTheOwnersTotals)
{
    auto m = TPropManager::Create<TTestManager>(QString(), false, [](TTestManager &M) {
        M.Add<props::TAreaNettoColumn>(QStringLiteral("Net"));
    });
    TLevel &r = *room(0);
    // Both figures are read before the write, since the floor's total must move by the difference
    // only. If the room held 10 and the floor 30, entering 12.5 would give 30 + 12.5 - 10 = 32.5.
    const double own = r.GetAreaNetto(), floorTotal = floor->GetAreaTotalNetto();
    EXPECT_TRUE(m->Columns().Items(0)->SetValue(&r, QStringLiteral("12.5")));
    EXPECT_EQ(r.GetAreaTotalNetto(), 12.5);
    EXPECT_EQ(floor->GetAreaTotalNetto(), floorTotal + 12.5 - own);
}

// Checks that a service profile is found by its ID among the filled choices, and that a failed
// entry leaves the earlier link in place.
TEST_F(ColumnFamilies, AnUnknownServiceProfileIsRefusedAndTheLinkKept)
{
    auto *profile = static_cast<TServiceProfile *>(customer->GetBasisSet()->GetServiceProfileList()->Add());
    profile->SetUserID(QStringLiteral("SP1"));
    profile->SetText(QStringLiteral("Daily"));
    db.List->Update(nullptr);
    auto m = TPropManager::Create<TTestManager>(QString(), false, [](TTestManager &M) {
        M.Add<props::TServiceProfileColumn>(QStringLiteral("Service"));
        M.Add<props::TQualityProfileColumn>(QStringLiteral("Quality"));
    });
    TColumn *column = m->Columns().Items(0);
    // Only the Service column gets choices. The Quality column stays unfilled and serves the check
    // with a null choice at the end.
    column->FillChoices(*customer->GetBasisSet()->GetServiceProfileList());
    TLevel &r = *room(0);
    EXPECT_TRUE(column->SetValue(&r, QStringLiteral("SP1, whatever")));
    EXPECT_EQ(r.GetServiceInfo()->GetServiceProfile(), profile);
    EXPECT_FALSE(column->SetValue(&r, props::ChoiceValue(profile)));
    try {
        column->SetValue(&r, QStringLiteral("SP9"));
        ADD_FAILURE() << "an unknown profile was taken";
    } catch (const EPropException &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("SP9"))) << e.Message().toStdString();
    }
    EXPECT_EQ(r.GetServiceInfo()->GetServiceProfile(), profile);
    EXPECT_EQ(column->GetText(&r), QStringLiteral("SP1, Daily"));
    // The profile already held (none) is no change and asks for no recalculation.
    int recalcs = 0;
    m->OnRecalc = [&](TBaseObject *, int) { ++recalcs; };
    m->Columns().Items(1)->WriteValue(&r, props::ChoiceValue(nullptr));
    EXPECT_EQ(recalcs, 0);
}

// Covers the two ends of a pending cell: its row disappears before the commit, or the manager goes
// away while the row is still alive.
TEST_F(ColumnFamilies, APendingCellOfADeletedLevelCommitsNothing)
{
    auto m = TPropManager::Create<TTestManager>(QString(), false, [](TTestManager &M) {
        M.Add<props::TNoteColumn>(QStringLiteral("Note"));
    });
    TColumn *note = m->Columns().Items(0);
    m->Cell().Set(room(0), note, QStringLiteral("pending"));
    EXPECT_EQ(m->Cell().Row(), room(0));
    room(0)->Delete();
    // The cell drops its row when the level is deleted, so the commit that follows finds no row
    // and does not touch a dead object.
    EXPECT_EQ(m->Cell().Row(), nullptr);
    m->Cell().Commit();

    // A live row is written by the manager's last commit.
    m->Cell().Set(room(1), note, QStringLiteral("kept"));
    // Destroying the manager is the only commit here, so the note can have arrived only through
    // it.
    m.reset();
    EXPECT_EQ(room(1)->GetNote(), QStringLiteral("kept"));
}

} // namespace
} // namespace kv::test
