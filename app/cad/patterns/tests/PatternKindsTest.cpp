// The pattern kinds on a customer in a SQLite file: which pattern each kind gives a room, which
// list wins, the display rules and specific selections, the interval classes, and the patterns
// made while a store bracket stands.

#include "app/cad/patterns/tests/PatternFixture.h"

#include "domain/levels/FloorRelations.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "platform/rtl/Translate.h"

#include <tuple>

namespace kv::test {
namespace {

// The tests lean on what the fixture stores: room 0 has the basis model M1 with its room group,
// room 1 has the floor work of plan W1, and room 2 has neither, which makes it the room to change.
class PatternKinds : public TPatternFixture {};

TEST_F(PatternKinds, EveryKindShowsTheKeyAndSubTypeOfTheRoomsValue)
{
    // One row of the table: the kind, the index into rooms(), an optional change to that room and
    // the expected "key/sub type". An empty text means that the room gets no pattern.
    struct TCase {
        TGridType Kind;
        int Room;
        std::function<void(TLevel &)> Set;
        const char *Shown;
    };
    // Read after each reopen: the objects of the case's own session.
    auto set = [&] { return customer->GetBasisSet(); };
    // Looks the floor object up on each call, because reopen() replaces the loaded objects and a
    // stored pointer would refer to the previous session.
    auto carpet = [&] { return set()->ObjectSet(TObjectType::otFloor)->GetObjectList()->GetItem(0); };
    // Rows without a change check what the fixture stored. Ranges are keys too: an area of 25
    // falls into the class 20-39, and a room without floor work has a production area in 0-49.
    const TCase cases[] = {
        {TGridType::gtFloorType, 2, [&](TLevel &R) { R.SetNewFloor(carpet()); }, "CARPET/0"},
        {TGridType::gtServiceProfile, 2, [&](TLevel &R) { R.GetServiceInfo()->SetServiceProfile(static_cast<TServiceProfile *>(set()->GetServiceProfileList()->GetItem(0))); }, "SP1/0"},
        {TGridType::gtQualityProfile, 2, [&](TLevel &R) { R.GetServiceInfo()->SetQualityProfile(static_cast<TQualityProfile *>(set()->GetQualityProfileList()->GetItem(0))); }, "QP1/0"},
        {TGridType::gtBasisModel, 0, {}, "M1/0"},
        {TGridType::gtWPBasisModel, 2, [&](TLevel &R) { R.SetWPBasisModel(set()->GetBasisModelList()->GetItem(0)); }, "M1/0"},
        {TGridType::gtRoomGroup, 0, {}, "RG1/0"},
        {TGridType::gtActiveInactiveState, 2, [](TLevel &R) { R.SetInActive(true); }, "[Inactive]/0"},
        {TGridType::gtActiveInactiveState, 1, {}, "[Active]/1"},
        {TGridType::gtLockUnlockState, 2, [](TLevel &R) { R.SetLockState(true); }, "[Locked]/0"},
        {TGridType::gtLockUnlockState, 1, {}, "[Unlocked]/1"},
        {TGridType::gtWorkState, 2, [](TLevel &R) { R.SetWorkState(TWorkState::wsReviewed); }, "[Reviewed]/0"},
        {TGridType::gtWorkState, 1, {}, ""},
        {TGridType::gtFurnishLevel, 2, [](TLevel &R) { R.SetFurnishLevel(7); }, "7/0"},
        {TGridType::gtAreaNetto, 2, [](TLevel &R) { R.SetAreaNetto(25); }, "20-39/0"},
        {TGridType::gtInspector, 2, [&](TLevel &R) { R.SetInspector(person("AB")); }, "AB/0"},
        {TGridType::gtAssistant, 1, {}, "AB/0"},
        {TGridType::gtSupervisor, 1, {}, "CD/0"},
        {TGridType::gtAssistant, 2, {}, ""},
        {TGridType::gtProductionArea, 2, {}, "0-49/0"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(GridTypeToStr(c.Kind).toStdString() + " " + c.Shown);
        // This stores and reloads; it doesn't undo. Changes to room 2 add up, so it is still
        // inactive and locked in later rows, which works because an operation with default
        // settings looks at its own attribute alone.
        reopen();
        // Fetched after reopen(), which forgets the objects loaded before.
        TLevel *room = rooms().at(std::size_t(c.Room));
        if (c.Set)
            c.Set(*room);
        db.List->Update(nullptr);
        auto op = operation(c.Kind);
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(op->GetOperationGridType(), c.Kind);
        EXPECT_EQ(shown(*op, room), QLatin1String(c.Shown));
    }
    // The furnish pattern reads "Level 7"; kinds without an attribute have no operation.
    auto furnish = operation(TGridType::gtFurnishLevel);
    // Room 2 still has the level 7 from its table row. The call is made for its effect: it fills
    // Grids, which is read next.
    furnish->GetGridsOfObject(rooms().at(2));
    EXPECT_EQ(furnish->Grids.at(0)->GetText(), ResourceString("Level") + QStringLiteral(" 7"));
    for (TGridType kind : {TGridType::gtNone, TGridType::gtDefault, TGridType::gtInactive, TGridType::gtParameters})
        EXPECT_EQ(operation(kind), nullptr);
}

// Inside a store bracket the look-ups go through the index; both roads give the same patterns.
TEST_F(PatternKinds, TheLevelsOwnPatternWinsAndTheCustomersBeatsTheSystems)
{
    TLevel *room = rooms().at(2);
    room->SetFurnishLevel(7);
    room->SetInspector(person("AB"));
    auto furnish = operation(TGridType::gtFurnishLevel);
    // Made while the customer has no pattern of this key, so it lands in the system's list and
    // later competes with the customer's.
    TGrid *system = furnish->FindOrAddGrid(TGridType::gtFurnishLevel, QStringLiteral("7"), 0, QStringLiteral("Level 7"));
    auto *own = static_cast<TGrid *>(customer->GetGridList()->Add());
    own->SetGridType(TGridType::gtFurnishLevel);
    own->SetUserID(QStringLiteral("7"));
    // For the inspector there is no system pattern, so this covers the other case: the customer's
    // entry must be used instead of a new one being made.
    auto *placeholder = static_cast<TGrid *>(customer->GetGridList()->Add());
    placeholder->SetGridType(TGridType::gtInspector);
    placeholder->SetUserID(QStringLiteral("AB"));
    db.List->Update(nullptr);
    ASSERT_GT(own->GetOID(), 0);
    ASSERT_NE(system, own);
    // The same look-ups run first through the lists and then inside a bracket, and both must
    // choose the customer's pattern.
    for (bool bracket : {false, true}) {
        SCOPED_TRACE(bracket ? "in a bracket" : "plain");
        for (TGridType kind : {TGridType::gtFurnishLevel, TGridType::gtInspector}) {
            auto op = operation(kind);
            if (bracket)
                op->BeginStoreBracket();
            // The result is a reference, so it is checked while the operation still exists and
            // before the bracket ends.
            const TGridRefs &grids = op->GetGridsOfObject(room);
            ASSERT_EQ(grids.size(), 1u);
            // The owner list tells which of the two patterns won, even though their keys are
            // equal.
            EXPECT_EQ(grids.at(0)->GetOwnerList(), customer->GetGridList()) << GridTypeToStr(kind).toStdString();
            if (bracket)
                op->EndStoreBracket();
        }
    }
    // A pattern of the level's own stands for every kind and every key.
    room->SetGrid(system);
    for (TGridType kind : {TGridType::gtFurnishLevel, TGridType::gtInspector, TGridType::gtAreaNetto, TGridType::gtLockUnlockState}) {
        auto op = operation(kind);
        const TGridRefs &grids = op->GetGridsOfObject(room);
        ASSERT_EQ(grids.size(), 1u);
        EXPECT_EQ(grids.at(0), system) << GridTypeToStr(kind).toStdString();
        // The level's own pattern is considered before kind and key, so even a request for a
        // different kind and an unknown key returns it.
        EXPECT_EQ(op->FindOrAddGrid(TGridType::gtWorkState, QStringLiteral("other")), system);
    }
}

// The bracket's index answers what the list's own look-ups answer: the first match in list order.
TEST_F(PatternKinds, TheBracketsIndexAnswersTheListsFirstMatch)
{
    TGridList &list = *customer->GetGridList();
    // The order and the duplicates matter. Work state A with sub type 2 is stored first and third,
    // so an index that lets later entries overwrite earlier ones would return the third. The
    // furnish entry shares the key A to show that the kind is part of the look-up.
    const std::tuple<TGridType, const char *, int> stored[] = {
        {TGridType::gtWorkState, "A", 2}, {TGridType::gtWorkState, "A", 1}, {TGridType::gtWorkState, "A", 2},
        {TGridType::gtFurnishLevel, "A", 1}, {TGridType::gtWorkState, "B", 1},
    };
    for (const auto &[kind, key, sub] : stored) {
        auto *grid = static_cast<TGrid *>(list.Add());
        grid->SetGridType(kind);
        grid->SetUserID(QLatin1String(key));
        grid->SetSubType(sub);
    }
    db.List->Update(nullptr);
    TLevel *room = rooms().at(2);
    auto plain = operation(TGridType::gtWorkState), indexed = operation(TGridType::gtWorkState);
    // FindOrAddGrid is called directly here, without GetGridsOfObject, so the level it works for
    // has to be set by hand.
    plain->CurrentObject = indexed->CurrentObject = room;
    // The list is complete and stored before the bracket begins, so the index has the same entries
    // to work from as the list.
    indexed->BeginStoreBracket();
    const std::tuple<TGridType, const char *, int> asks[] = {
        {TGridType::gtWorkState, "A", 1}, {TGridType::gtWorkState, "A", 2}, {TGridType::gtWorkState, "B", 1},
        {TGridType::gtFurnishLevel, "A", 1},
    };
    for (const auto &[kind, key, sub] : asks) {
        const QString k = QLatin1String(key);
        SCOPED_TRACE(k.toStdString() + " " + std::to_string(sub));
        TGrid *first = list.FindGrid(kind, k, sub);
        // Without this, two look-ups that both find nothing would pass as equal.
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(plain->FindOrAddGrid(kind, k, sub, QString()), first);
        EXPECT_EQ(indexed->FindOrAddGrid(kind, k, sub, QString()), first);
        // Asked without a sub type, the index must still agree with the list, whichever entry the
        // list picks.
        EXPECT_EQ(indexed->FindOrAddGrid(kind, k), list.FindGrid(kind, k));
    }
    indexed->EndStoreBracket();
}

TEST_F(PatternKinds, InactivityUnassignedAndSpecificSelections)
{
    TLevel *room = rooms().at(2);
    room->SetFurnishLevel(7);
    room->SetInActive(true);
    auto op = operation(TGridType::gtFurnishLevel);
    // The operation keeps a pointer to this list, and an empty list is not the same as no list: it
    // lets no level through.
    TSpecificList none;
    op->SpecificList1 = &none; // outside the selection
    op->ShowInactive = true;
    EXPECT_EQ(shown(*op, room), ResourceString("[Inactive]") + QStringLiteral("/0"));
    // Showing the value first changes nothing yet, because the empty selection gives the room no
    // value pattern; the inactive one remains.
    op->ShowGridBeforeInactivity = true;
    EXPECT_EQ(shown(*op, room), ResourceString("[Inactive]") + QStringLiteral("/0")) << "no value pattern outside the selection";
    // A null pointer removes the selection, so the value 7 counts again and now comes before the
    // inactivity.
    op->SpecificList1 = nullptr;
    EXPECT_EQ(shown(*op, room), QStringLiteral("7/0")) << "the value pattern comes first";
    // The room has no work state, so even with the value first there is nothing to put before the
    // inactive pattern.
    auto work = operation(TGridType::gtWorkState);
    work->ShowInactive = work->ShowGridBeforeInactivity = true;
    EXPECT_EQ(shown(*work, room), ResourceString("[Inactive]") + QStringLiteral("/0"));
    // An inactive parent makes the room inactive too; unshown inactivity is no pattern.
    room->SetInActive(false);
    ASSERT_NE(room->GetParentLevel(), nullptr);
    // The room itself is active again, so the inactive pattern can come from the parent alone.
    room->GetParentLevel()->SetInActive(true);
    work->ShowGridBeforeInactivity = false;
    EXPECT_EQ(shown(*work, room), ResourceString("[Inactive]") + QStringLiteral("/0"));
    work->ShowInactive = false;
    EXPECT_NE(shown(*work, room), ResourceString("[Inactive]") + QStringLiteral("/0"));
    // Must be undone here: op still shows inactivity, and an inactive parent would hide the
    // unassigned cases that follow.
    room->GetParentLevel()->SetInActive(false);

    // Outside the selection: the unassigned pattern or nothing.
    op->SpecificList1 = &none;
    EXPECT_EQ(shown(*op, room), QString());
    op->ShowUnassignedPattern = true;
    EXPECT_EQ(shown(*op, room), ResourceString("[Unassigned]") + QStringLiteral("/0"));

    // An empty list passes no level, none every level; the trim round 16 never matches.
    TLevel *worked = rooms().at(1);
    TSpecificList plans{plan()};
    // The cast gives the braces one common type; with a bare nullptr the compiler couldn't deduce
    // it.
    for (TSpecificList *list : {&none, &plans, static_cast<TSpecificList *>(nullptr)}) {
        op->SpecificList1 = list;
        EXPECT_EQ(op->LevelMatchesFilter(worked, false, 0), list != &none);
        // Room 0 has no work in the plan, so it passes just when there is no selection at all.
        EXPECT_EQ(op->LevelMatchesFilter(rooms().at(0), false, 0), list == nullptr);
    }
    op->SpecificList1 = &plans;
    EXPECT_FALSE(op->LevelMatchesFilter(worked, false, 16));
    EXPECT_FALSE(op->LevelMatchesFilter(worked, false, 200));
    EXPECT_TRUE(op->HasFilterFor(TSpecificListType::sltWorkPlan));
    EXPECT_FALSE(op->HasFilterFor(TSpecificListType::sltDepartment));
    op->SpecificType2 = TSpecificListType::sltInspector;
    TSpecificList inspectors{person("CD")};
    op->SpecificList2 = &inspectors;
    // The room passes the work plan selection but has no inspector yet. Once CD is set it passes
    // both, which shows that the selections are joined by "and".
    EXPECT_FALSE(op->LevelMatchesFilter(worked, false, 0)) << "both selections must pass";
    worked->SetInspector(person("CD"));
    EXPECT_TRUE(op->LevelMatchesFilter(worked, false, 0));

    // An empty key finds nothing and makes nothing.
    const int before = systemList().GetCount();
    EXPECT_EQ(op->FindOrAddGrid(TGridType::gtFurnishLevel, QString()), nullptr);
    // Even the form that makes missing patterns refuses an empty key, so no nameless pattern can
    // end up in the system's list.
    EXPECT_EQ(op->FindOrAddGrid(TGridType::gtFurnishLevel, QString(), 0, QStringLiteral("text")), nullptr);
    EXPECT_EQ(systemList().GetCount(), before);
}

// The classes are computed, not stepped to: a huge area gets its class at once, and values
// beyond the bounds get none.
TEST_F(PatternKinds, IntervalClassesIn64Bits)
{
    TLevel *room = rooms().at(2);
    auto op = operation(TGridType::gtAreaNetto);
    // Classes are 20 wide and start at 0, so 19.9 still belongs to 0-19. The class of 2147483647
    // starts at 2147483640 and would end at 2147483659, but is cut at the largest 32-bit integer.
    // 3e9 lies beyond it, and 1e300 doesn't even fit into 64 bits, so the bounds have to be
    // checked before the value is converted.
    const std::pair<double, const char *> cases[] = {
        {0, "0-19/0"}, {19.9, "0-19/0"}, {20, "20-39/0"}, {1e9, "1000000000-1000000019/0"},
        {2147483647.0, "2147483640-2147483647/0"}, {-1, ""}, {3e9, ""}, {1e300, ""},
    };
    for (const auto &[area, key] : cases) {
        // The operation reads the loaded room, so no Update is needed between the values.
        room->SetAreaNetto(area);
        EXPECT_EQ(shown(*op, room), QLatin1String(key)) << area;
    }
    TProductionAreaOpe production(&domain);
    std::int64_t lo = 0, hi = 0;
    // Production classes are 50 wide: 50 opens the class 50-99.
    ASSERT_TRUE(production.Classify(50, lo, hi));
    EXPECT_EQ(lo, 50);
    EXPECT_EQ(hi, 99);
    EXPECT_TRUE(production.Classify(0, lo, hi));
    // The argument is -1.5, below the first class.
    EXPECT_FALSE(production.Classify(-0.5 - 1, lo, hi));
    // Below the start: classes move down and stop under Min.
    production.Start = 100;
    // With the start at 100 the classes continue downwards: 60 lies one class below, in 50-99. For
    // 12 the class would be 0-49, but its lower end is raised to Min, giving 10-49. 5 is under Min
    // and gets no class.
    production.Min = 10;
    ASSERT_TRUE(production.Classify(60, lo, hi));
    EXPECT_EQ(lo, 50);
    EXPECT_EQ(hi, 99);
    ASSERT_TRUE(production.Classify(12, lo, hi));
    EXPECT_EQ(lo, 10);
    EXPECT_EQ(hi, 49);
    EXPECT_FALSE(production.Classify(5, lo, hi));
    production.PeriodType = TPeriodType::ptPeriodic1;
    production.CurrentObject = room;
    EXPECT_EQ(production.GetValue(), 0);
}

TEST_F(PatternKinds, PatternsMadeInABracketAreFoundOnceAndStoredTogether)
{
    auto op = operation(TGridType::gtFurnishLevel);
    // Called before counting, so that a default pattern made by this request can't disturb the
    // expected total of before + 2.
    systemList().GetDefaultGrid(); // the look new patterns start with
    const int before = systemList().GetCount();
    op->BeginStoreBracket();
    TGrid *first = op->FindOrAddGrid(TGridType::gtFurnishLevel, QStringLiteral("8"), 0, QStringLiteral("Level 8"));
    TGrid *again = op->FindOrAddGrid(TGridType::gtFurnishLevel, QStringLiteral("8"), 0, QStringLiteral("Level 8"));
    // The sub type belongs to a pattern's identity: the same key with 3 is a second pattern.
    TGrid *other = op->FindOrAddGrid(TGridType::gtFurnishLevel, QStringLiteral("8"), 3, QStringLiteral("Level 8"));
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    // Without a sub type the look-up returns the first one made, with sub type 0, although it
    // isn't stored yet.
    EXPECT_EQ(op->FindOrAddGrid(TGridType::gtFurnishLevel, QStringLiteral("8")), first);
    // Three requests, two patterns: the repeated one found the waiting pattern instead of making
    // another.
    EXPECT_EQ(op->UnstoredGrids().size(), 2u);
    EXPECT_EQ(systemList().GetCount(), before) << "nothing is stored while painting";
    op->EndStoreBracket();
    EXPECT_TRUE(op->UnstoredGrids().empty());
    EXPECT_EQ(systemList().GetCount(), before + 2);
    // The object handed out inside the bracket is the one that gets stored, so pointers taken
    // while painting stay usable after the end.
    EXPECT_GT(first->GetOID(), 0);

    // From here on the earlier pattern pointers belong to forgotten objects; the checks count and
    // look up afresh, and a new operation is made.
    reopen();
    EXPECT_EQ(systemCount(TGridType::gtFurnishLevel, QStringLiteral("8")), 2);
    TGrid *back = systemList().FindGrid(TGridType::gtFurnishLevel, QStringLiteral("8"), 3);
    ASSERT_NE(back, nullptr);
    // Outside a bracket a new pattern is stored at once, and found again.
    auto plain = operation(TGridType::gtFurnishLevel);
    TGrid *made = plain->FindOrAddGrid(TGridType::gtFurnishLevel, QStringLiteral("9"), 0, QString());
    EXPECT_TRUE(plain->UnstoredGrids().empty());
    EXPECT_EQ(plain->FindOrAddGrid(TGridType::gtFurnishLevel, QStringLiteral("9"), 0, QString()), made);
    reopen();
    // Exactly one after reloading: the second request found the stored pattern and didn't add a
    // duplicate.
    EXPECT_EQ(systemCount(TGridType::gtFurnishLevel, QStringLiteral("9")), 1);
}

TEST_F(PatternKinds, LegendsOfAllValues)
{
    // One legend is reused throughout. The exact lists expected below show that FillLegend
    // replaces the previous rows instead of adding to them.
    TSelectedList legend;
    auto keys = [&] {
        QStringList k;
        for (int i = 0; i < legend.Count(); ++i)
            k << legend.Row(i)->Grid->GetUserID();
        return k;
    };
    // The operation is a temporary that is gone before the rows are read, so the legend's patterns
    // must not depend on it. The list runs through the levels 1 to 9 whether or not a room uses
    // them.
    operation(TGridType::gtFurnishLevel)->FillLegend(customer, legend);
    EXPECT_EQ(keys(), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    operation(TGridType::gtActiveInactiveState)->FillLegend(customer, legend);
    EXPECT_EQ(keys(), (QStringList{ResourceString("[Inactive]"), ResourceString("[Active]")}));
    operation(TGridType::gtInspector)->FillLegend(customer, legend);
    // No room has an inspector here; the rows come from the customer's persons.
    EXPECT_EQ(keys(), (QStringList{"AB", "CD"}));
    operation(TGridType::gtBasisModel)->FillLegend(customer, legend);
    EXPECT_EQ(keys(), QStringList{"M1"});
    operation(TGridType::gtWorkState)->FillLegend(customer, legend);
    // One row for each value of the enumeration.
    EXPECT_EQ(legend.Count(), EnumCount<TWorkState>);
    // Filling again finds the patterns made the first time.
    const int patterns = systemList().GetCount();
    operation(TGridType::gtWorkState)->FillLegend(customer, legend);
    EXPECT_EQ(systemList().GetCount(), patterns);
}

TEST(StateImages, SmallPatternsAreTiledAndEveryImageIsFramed)
{
    QImage small(8, 8, QImage::Format_ARGB32);
    small.fill(Qt::red);
    // The marker sits at (1, 1) because row and column 0 are covered by the frame. Tiling 8 by 8
    // into 16 by 16 repeats it at (9, 1), (1, 9) and (9, 9), which gives the four blue pixels
    // counted below.
    small.setPixel(1, 1, qRgb(0, 0, 255));
    QImage large(16, 16, QImage::Format_ARGB32);
    large.fill(Qt::green);
    // A picture that already has 16 by 16 pixels isn't repeated, so its one marker stays one.
    large.setPixel(9, 9, qRgb(0, 0, 255));
    const QImage tiled = TSelectedList::MakeStateImage(small);
    const QImage single = TSelectedList::MakeStateImage(large);
    ASSERT_EQ(tiled.size(), QSize(16, 16));
    int blueTiled = 0, blueSingle = 0;
    for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 16; ++y) {
            blueTiled += tiled.pixel(x, y) == qRgb(0, 0, 255);
            blueSingle += single.pixel(x, y) == qRgb(0, 0, 255);
        }
    EXPECT_EQ(blueTiled, 4);
    EXPECT_EQ(blueSingle, 1);
    // Walks the four edges together; qRgb gives full opacity, so a transparent border would fail
    // too.
    for (const QImage *image : {&tiled, &single})
        for (int i = 0; i < 16; ++i)
            for (QPoint p : {QPoint(i, 0), QPoint(0, i), QPoint(i, 15), QPoint(15, i)})
                EXPECT_EQ(image->pixel(p), qRgb(0, 0, 0));
}

} // namespace
} // namespace kv::test
