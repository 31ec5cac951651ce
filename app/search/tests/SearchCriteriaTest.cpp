// The criterion kinds against rooms of an in-memory customer: one table of match cases over the seven
// families, the criteria texts, the kind table itself and the live values of a frame.
#include "app/search/Search.h"

#include "app/shell/DMTimeFormats.h"
#include "domain/levels/tests/LevelViewsFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace kv::test {
namespace {

using namespace kv::search;
using LT = TLevelType;

// Kind positions used below.
enum : int {
    // Each value is an index into SearchKinds(), whose order the kind table test ties to Position.
    // A kind inserted further up would move these names onto other kinds, and the casts below
    // would then hit the wrong class.
    kDoorNr = 1, kAreaNetto = 4, kDepA = 7, kText = 59, kNote = 61, kFurnish = 66, kHygienicRoomType = 73,
    kHygienicLevel = 74, kVolume = 109, kSupervisor = 119, kLevelType = 148, kParameter11 = 150
};

// Gives each test a stored customer and short ways to make a criterion, a room and a department
// below it.
class SearchCriteria : public LevelViewsTest {
protected:
    SearchCriteria() : customer(storedCustomer()) {}

    // The caller owns the new criterion. The position is used as an index without a range check,
    // so it must lie below SearchKindCount.
    std::unique_ptr<TSearch> criterion(int Position) { return CreateSearch(SearchKinds()[std::size_t(Position)]); }
    // The match table needs an untouched room from each call: one case sets a hygienic room type
    // and the next expects a room without one.
    TLevel *room() { return stored(customer, LT::ltRoom); }
    TDepartment *depA(const QString &UserID) { return department(customer, TDepartmentType::dtDepA, UserID); }

    TCustomer *customer;
};

// Walks the kind table and checks it against the class registry in both directions: from a kind to
// its class, and from a class name back to the same kind.
TEST_F(SearchCriteria, KindTableNamesEveryKindOnceAndRegistersItsClass)
{
    ASSERT_EQ(int(SearchKinds().size()), SearchKindCount);
    QSet<QString> classes, names;
    for (const TSearchKind &kind : SearchKinds()) {
        // The distance from the first element is the index, so this fails as soon as an entry
        // stands out of order.
        EXPECT_EQ(kind.Position, &kind - SearchKinds().data());
        // Upper case makes two class names that differ only in case fall together in the set,
        // which the size check after the loop then shows.
        classes.insert(QString::fromLatin1(kind.ClassName).toUpper());
        names.insert(QString::fromLatin1(kind.DisplayName));
        const TClassInfo &cls = SearchKindClass(kind);
        EXPECT_EQ(cls.ClassName, QString::fromLatin1(kind.ClassName));
        // Addresses are compared, not names: the registry has to return the very class object the
        // kind uses.
        EXPECT_EQ(TClassRegistry::Find(cls.ClassName), &cls) << kind.ClassName;
        EXPECT_EQ(FindSearchKind(cls.ClassName), &kind);
        const std::unique_ptr<TSearch> made = CreateSearch(kind);
        EXPECT_EQ(made->ClassType(), &cls);
        EXPECT_FALSE(made->Matches(nullptr)) << kind.ClassName; // no level: false in every family
        EXPECT_TRUE(made->GetAdded());
    }
    // A set drops duplicates, so it reaches SearchKindCount only if no two kinds share a class
    // name.
    EXPECT_EQ(classes.size(), SearchKindCount);
    EXPECT_EQ(names.size(), SearchKindCount); // the add list creates kinds by display name
    EXPECT_EQ(SearchKinds()[69].ClassName, QStringLiteral("TSearchWorkstate"));
    EXPECT_EQ(&SearchKindClass(SearchKinds()[kLevelType]), &TSearchLevelType::StaticClassInfo());
    // Bounds given at creation.
    const auto furnish = criterion(kFurnish);
    const auto hygienic = criterion(kHygienicLevel);
    // The two bounds are joined as texts, not added as numbers; the expected text is From directly
    // followed by To.
    EXPECT_EQ(static_cast<TSearchInterval &>(*furnish).GetFromValue() + static_cast<TSearchInterval &>(*furnish).GetToValue(), "55");
    EXPECT_EQ(static_cast<TSearchInterval &>(*hygienic).GetFromValue() + static_cast<TSearchInterval &>(*hygienic).GetToValue(), "15");
}

// Each case prepares one room and one criterion through its two functions and compares Matches
// with the expected answer. A new rule needs only a new row, as long as its criterion function
// casts to the class that its kind really has.
TEST_F(SearchCriteria, MatchTable)
{
    TDMTimeFormats formats; // areas in square metres unless a case switches to feet
    TPersonnel *leader = make<TPersonnel>();
    leader->SetUserID(QStringLiteral("P1"));
    TWorkPlan *plan = workPlan(customer, QStringLiteral("W1"));
    // The supervisor cases reach the leader through this plan, so P1 must be set here before a
    // case attaches the plan to a room.
    plan->SetLeader(leader);
    auto *hygienic = make<THygienicRoomType>();
    hygienic->SetUserID(QStringLiteral("H1"));
    hygienic->SetHygienicLevel(3);
    // Two of the departments have IDs that differ only in case. The cases show that a list of IDs
    // respects case (A;B does not find a) while a single ID does not (a finds A).
    TDepartment *depUpper = depA(QStringLiteral("A")), *depB = depA(QStringLiteral("B"));
    TDepartment *depLower = depA(QStringLiteral("a"));

    using TSet = std::function<void(TSearch &)>;
    using TLevelSet = std::function<void(TLevel &)>;
    // The returned function captures by value because it runs long after the texts passed to this
    // call are gone.
    const auto bounds = [](QString From, QString To, bool Between = true) -> TSet {
        return [=](TSearch &s) {
            // The cast is unchecked, so bounds() belongs only with kinds that derive from
            // TSearchInterval, as ids() does with TSearchObject.
            auto &i = static_cast<TSearchInterval &>(s);
            i.SetFromValue(From);
            i.SetToValue(To);
            i.SetBetween(Between);
        };
    };
    const auto ids = [](QString Ids) -> TSet { return [=](TSearch &s) { static_cast<TSearchObject &>(s).SetObjectIDs(Ids); }; };
    const auto text = [](QString Value) -> TLevelSet { return [=](TLevel &l) { l.SetText(Value); }; };
    const auto number = [](QString Value) -> TLevelSet { return [=](TLevel &l) { l.SetUserNumber(Value); }; };
    const auto note = [](QString Value) -> TLevelSet { return [=](TLevel &l) { l.SetNote(Value); }; };
    const auto dep = [](TDepartment *D) -> TLevelSet { return [=](TLevel &l) { l.SetDepartmentA(D); }; };
    const auto area = [](double Value) -> TLevelSet { return [=](TLevel &l) { l.SetAreaNetto(Value); }; };
    // A height of 1 makes the volume equal to the area in number: 2 square metres by 1 metre give
    // 2 cubic metres. That is about 70.6 cubic feet, which is why the case in feet searches from
    // 70 to 71.
    const auto volume = [](double Value) -> TLevelSet {
        return [=](TLevel &l) {
            l.SetAreaNetto(Value);
            l.SetHeight(1);
        };
    };
    // With To empty, a note word has to be a whole line, so Mop is found in the first text and not
    // in the second. With To equal to From it is also found inside a line.
    const QString lines = QStringLiteral("Floor\r\nMop\r\nWax"), inside = QStringLiteral("Wet Mop here");
    struct Case {
        const char *What;
        int Kind;
        TSet Criterion;
        TLevelSet Level;
        bool Expected;
        bool Feet = false; // areas in square feet, lengths in feet
    };
    // The door number rows need comparison by number: as plain text, 7 would come after 12 and 10
    // before 5. In text ranges case is ignored, so b1 lies in A-C, while C1 sorts after C and
    // falls outside. An empty To asks for the From value alone, hence 5 does not find 50, and two
    // empty bounds ask for an empty value.
    const std::vector<Case> cases{
        {"* finds a value", kText, bounds("*", ""), text("Hall"), true},
        {"* skips an empty value", kText, bounds("*", ""), text(""), false},
        {"* outside finds an empty value", kText, bounds("*", "", false), text(""), true},
        {"* outside skips a value", kText, bounds("*", "", false), text("Hall"), false},
        {"stars anywhere, any case", kText, bounds("*a*b*", ""), text("xABy"), true},
        {"stars need the letters together", kText, bounds("*a*b*", ""), text("xAyB"), false},
        {"5-12 holds 7", kDoorNr, bounds("5", "12"), number("7"), true},
        {"5-12 holds 10", kDoorNr, bounds("5", "12"), number("10"), true},
        {"5-12 not 13", kDoorNr, bounds("5", "12"), number("13"), false},
        {"A-C holds b1", kText, bounds("A", "C"), text("b1"), true},
        {"A-C holds C", kText, bounds("A", "C"), text("C"), true},
        {"A-C not C1", kText, bounds("A", "C"), text("C1"), false},
        {"5 to 5 is 5", kDoorNr, bounds("5", "5"), number("5"), true},
        {"5 to 5 not 6", kDoorNr, bounds("5", "5"), number("6"), false},
        {"5 alone is 5", kDoorNr, bounds("5", ""), number("5"), true},
        {"5 alone not 50", kDoorNr, bounds("5", ""), number("50"), false},
        {"outside 5-12 holds 13", kDoorNr, bounds("5", "12", false), number("13"), true},
        {"no bounds find an empty value", kDoorNr, bounds("", ""), number(""), true},
        {"no bounds skip a value", kDoorNr, bounds("", ""), number("1"), false},
        {"a note word finds its line", kNote, bounds("Mop", ""), note(lines), true},
        {"a note word finds the first line", kNote, bounds("Floor", ""), note(lines), true},
        {"a note word finds the last line", kNote, bounds("Wax", ""), note(lines), true},
        {"a note word not inside a line", kNote, bounds("Mop", ""), note(inside), false},
        {"a note word is exact", kNote, bounds("mop", ""), note(lines), false},
        {"a note word with To = From inside a line", kNote, bounds("Mop", "Mop"), note(inside), true},
        {"a note word with To = From on a line", kNote, bounds("Mop", "Mop"), note(lines), true},
        {"area 10-20 in m2 not 1.5", kAreaNetto, bounds("10", "20"), area(1.5), false},
        {"area 10-20 in sq ft holds 1.5 m2", kAreaNetto, bounds("10", "20"), area(1.5), true, true},
        {"area 10-20 in sq ft not 2 m2", kAreaNetto, bounds("10", "20"), area(2), false, true},
        {"area outside 10-20", kAreaNetto, bounds("10", "20", false), area(25), true},
        {"a volume in cubic metres", kVolume, bounds("2", "2"), volume(2), true},
        {"a volume in cubic feet", kVolume, bounds("70", "71"), volume(2), true, true},
        {"no object chosen finds a level without", kDepA, ids(""), [](TLevel &) {}, true},
        {"no object chosen skips a level with one", kDepA, ids(""), dep(depUpper), false},
        {"A;B finds A", kDepA, ids("A;B"), dep(depUpper), true},
        {";A;B; finds B", kDepA, ids(";A;B;"), dep(depB), true},
        {"A;B respects case", kDepA, ids("A;B"), dep(depLower), false},
        {"A;B skips a level without", kDepA, ids("A;B"), [](TLevel &) {}, false},
        {"a single a finds A", kDepA, ids("a"), dep(depUpper), true},
        {"the leader of a work plan", kSupervisor, ids("P1"), [&](TLevel &l) {
             // The level has no leader of its own; the criterion finds P1 by way of a sum, its
             // work plan and the plan's leader.
             sum(&l, TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1, 10)->SetWorkPlan(plan);
         }, true},
        {"one of two chosen leaders", kSupervisor, ids("P2;P1"), [&](TLevel &l) {
             // The match stands second in the list, so a criterion that looked at the first ID
             // alone would fail here.
             sum(&l, TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1, 10)->SetWorkPlan(plan);
         }, true},
        {"another leader", kSupervisor, ids("P2"), [&](TLevel &l) {
             // The room does have a leader, so the refusal comes from the differing ID and not
             // from a missing plan.
             sum(&l, TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1, 10)->SetWorkPlan(plan);
         }, false},
        {"no leader chosen, none planned", kSupervisor, ids(""), [](TLevel &) {}, true},
        {"a hygienic room type", kHygienicRoomType, ids("H1"), [&](TLevel &l) { l.SetHygienicRoomType(hygienic); }, true},
        {"no hygienic room type", kHygienicRoomType, ids("H1"), [](TLevel &) {}, false},
        {"its hygienic level 1-5", kHygienicLevel, bounds("1", "5"), [&](TLevel &l) { l.SetHygienicRoomType(hygienic); }, true},
        {"no type is hygienic level 0", kHygienicLevel, bounds("1", "5"), [](TLevel &) {}, false},
        {"a parameter of type 11", kParameter11, bounds("2", "3"), [&](TLevel &l) { params(&l)->SetValue(11, 2.5); }, true},
        {"no level type ticked", kLevelType, [](TSearch &) {}, [](TLevel &) {}, false},
        {"the room type ticked", kLevelType, [](TSearch &s) {
             // The room is an ltRoom; one ticked type that fits is enough, and the floor type
             // beside it does no harm.
             static_cast<TSearchLevelType &>(s).SetLevelTypes({LT::ltFloor, LT::ltRoom});
         }, [](TLevel &) {}, true},
        {"another type ticked", kLevelType, [](TSearch &s) {
             static_cast<TSearchLevelType &>(s).SetLevelTypes({LT::ltFloor});
         }, [](TLevel &) {}, false},
    };
    for (const Case &c : cases) {
        // The units are set for every case, in both directions, so a case in feet leaves nothing
        // behind for the next one. In square feet 1.5 m2 is about 16.1 and lies in 10-20, while 2
        // m2 is about 21.5 and lies outside.
        formats.AreaEditAs.SetUnitSystem(c.Feet ? TUnitSystem::usImperial : TUnitSystem::usMetric);
        formats.AreaEditAs.SetEnterAs(c.Feet ? TEnterAs::eaSqFt : TEnterAs::eaM2);
        formats.LengthEditAs.SetUnitSystem(c.Feet ? TUnitSystem::usImperial : TUnitSystem::usMetric);
        formats.LengthEditAs.SetEnterAs(c.Feet ? TEnterAs::eaFeet : TEnterAs::eaMeters);
        TLevel *level = room();
        c.Level(*level);
        const auto s = criterion(c.Kind);
        c.Criterion(*s);
        EXPECT_EQ(s->Matches(level), c.Expected) << c.What;
    }
    // Freed by hand after the last case, because the plan refers to this leader while the
    // supervisor cases run.
    leader->Free();
}

// FillList appends to the entries it is given and leaves out a text that is already there.
TEST_F(SearchCriteria, PickListsOfferEachValueOnceInCandidateOrder)
{
    TDepartment *b = depA(QStringLiteral("B")), *a = depA(QStringLiteral("A"));
    a->SetText(QStringLiteral("North"));
    b->SetText(QStringLiteral("South"));
    // The fourth room gets no department and the last candidate is null; neither may add an entry.
    std::vector<TLevel *> candidates{room(), room(), room(), room(), nullptr};
    candidates[0]->SetDepartmentA(b);
    candidates[1]->SetDepartmentA(a);
    candidates[2]->SetDepartmentA(b);
    // This entry has no object, yet it keeps department A from being offered again, so duplicates
    // are recognised by their text. The rooms hold B, A, B: the first B is added, A is skipped and
    // the second B is skipped, which leaves two entries.
    std::vector<std::pair<QString, TBaseObject *>> entries{{QStringLiteral("A, North"), nullptr}}; // already offered
    static_cast<TSearchObject &>(*criterion(kDepA)).FillList(candidates, entries);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].first, "B, South");
    EXPECT_EQ(entries[1].second, b);

    // The supervisor kind offers each leader's ID (no object).
    TPersonnel *p1 = make<TPersonnel>(), *p2 = make<TPersonnel>();
    p1->SetUserID(QStringLiteral("P1"));
    p2->SetUserID(QStringLiteral("P2"));
    TWorkPlan *w1 = workPlan(customer, QStringLiteral("W1")), *w2 = workPlan(customer, QStringLiteral("W2"));
    w1->SetLeader(p1);
    w2->SetLeader(p2);
    // The first room names P2 and then P1, and the second room names P1 again. The list therefore
    // has two entries with P2 in front, although P1 and W1 were made first.
    sum(candidates[0], TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1, 5)->SetWorkPlan(w2);
    sum(candidates[0], TObjectType::otWall, TWorkType::wtCleaning, TPeriodType::ptPeriod1, 5)->SetWorkPlan(w1);
    sum(candidates[1], TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1, 5)->SetWorkPlan(w1);
    std::vector<std::pair<QString, TBaseObject *>> leaders;
    static_cast<TSearchObject &>(*criterion(kSupervisor)).FillList(candidates, leaders);
    ASSERT_EQ(leaders.size(), 2u);
    EXPECT_EQ(leaders[0].first + leaders[1].first, "P2P1");
    // For a leader the ID is all there is to choose by, so callers must expect a null object in an
    // entry.
    EXPECT_EQ(leaders[0].second, nullptr);
    p1->Free();
    p2->Free();
}

// A team's weight comes from the sums whose work plans name it, here 5 for T1 and 20 for T2.
TEST_F(SearchCriteria, ThePrimaryTeamDoesMostOfTheTime)
{
    TTeam *small = make<TTeam>(), *large = make<TTeam>();
    small->SetUserID(QStringLiteral("T1"));
    large->SetUserID(QStringLiteral("T2"));
    TWorkPlan *w1 = workPlan(customer, QStringLiteral("W1")), *w2 = workPlan(customer, QStringLiteral("W2"));
    w1->SetTeam(small);
    w2->SetTeam(large);
    TLevel *level = room();
    sum(level, TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1, 5)->SetWorkPlan(w1);
    // The larger sum is added second and belongs to the second plan, so taking the first team
    // found would give the wrong answer.
    sum(level, TObjectType::otWall, TWorkType::wtCleaning, TPeriodType::ptPeriod1, 20)->SetWorkPlan(w2);
    const TPlanType plan = level->GetActivePlanType();
    EXPECT_EQ(FindPrimaryTeam(*level, {TPeriodType::ptPeriod1}, plan), large);
    // Both sums lie in period 1, so period 2 has no team to name and the result is null.
    EXPECT_EQ(FindPrimaryTeam(*level, {TPeriodType::ptPeriod2}, plan), nullptr);
    auto team = criterion(123); // primary team, period 1
    static_cast<TSearchObject &>(*team).SetObjectIDs(QStringLiteral("T2"));
    EXPECT_TRUE(team->Matches(level));
    // The teams go last, as the work plans refer to them during the match above.
    small->Free();
    large->Free();
}

// Checks the wording of each family, first through one helper for intervals and then for objects,
// level types and booleans.
TEST_F(SearchCriteria, CriteriaTexts)
{
    TDMTimeFormats formats;
    // Every call makes its own criterion, so no bound is left over from the line before.
    const auto interval = [this](int Kind, QString From, QString To, bool Between) {
        auto s = criterion(Kind);
        auto &i = static_cast<TSearchInterval &>(*s);
        i.SetFromValue(From);
        i.SetToValue(To);
        i.SetBetween(Between);
        return s->GetCriteriaAsText();
    };
    // The stars are dropped from the text, whether there are two or one, and Between alone chooses
    // the ending. A lone star has no letters to show and gets a wording of its own.
    EXPECT_EQ(interval(kText, "*ab*", "", true), "\"ab\" [Included]");
    EXPECT_EQ(interval(kText, "*ab", "", false), "\"ab\" [Not Incl.]");
    EXPECT_EQ(interval(kText, "*", "", true), "[Any Value]");
    EXPECT_EQ(interval(kText, "*", "", false), "[Unassigned]");
    EXPECT_EQ(interval(kText, "A", "C", true), "A - C");
    EXPECT_EQ(interval(kText, "A", "C", false), "NOT A - C");
    // Equal bounds are written once, in text kinds and amount kinds alike.
    EXPECT_EQ(interval(kText, "A", "A", false), "NOT A");
    // Outside 0 - 15 is worded as over 15, whereas a From of 3 leaves values on both sides and
    // keeps the full range after the sign.
    EXPECT_EQ(interval(kFurnish, "0", "15", false), "Over 15");
    EXPECT_EQ(interval(kFurnish, "3", "15", false), "<> 3 - 15");
    EXPECT_EQ(interval(kFurnish, "3", "15", true), "3 - 15");
    EXPECT_EQ(interval(kFurnish, "3", "3", false), "<> 3");
    // The unit is taken from the formats object, so the expectation follows the area unit in force
    // instead of fixing one.
    EXPECT_EQ(interval(kAreaNetto, "3", "15", true), "3 - 15 " + formats.GetAreaUnitText());
    EXPECT_EQ(interval(106, "3", "3", true), "3 %");

    auto dep = criterion(kDepA);
    EXPECT_EQ(dep->GetCriteriaAsText(), "[Unassigned]");
    // The outer semicolons stay in the stored IDs and are left out of the displayed text only.
    static_cast<TSearchObject &>(*dep).SetObjectIDs(QStringLiteral(";A;B;"));
    EXPECT_EQ(static_cast<TSearchObject &>(*dep).GetObjectIDs(), ";A;B;");
    EXPECT_EQ(dep->GetCriteriaAsText(), "A;B");
    EXPECT_EQ(dep->GetFilterTotalAsText(), dep->GetDisplayName() + ": A;B");

    auto types = criterion(kLevelType);
    // The room is given first but the text names the floor first, so the order of ticking does not
    // show.
    static_cast<TSearchLevelType &>(*types).SetLevelTypes({LT::ltRoom, LT::ltFloor});
    EXPECT_EQ(types->GetCriteriaAsText(), LevelTypeToStr(LT::ltFloor) + ", " + LevelTypeToStr(LT::ltRoom));
    EXPECT_EQ(static_cast<TSearchLevelType &>(*types).GetFromValue(), QString()); // inherited values answer

    auto onOff = criterion(70);
    // A new criterion of this kind starts unmarked, and that is already a search for levels not
    // drawn.
    EXPECT_EQ(onOff->GetCriteriaAsText(), "Not drawn");
    static_cast<TSearchBoolean &>(*onOff).SetMarked(true);
    EXPECT_EQ(onOff->GetCriteriaAsText(), "Drawn");
}

// A bound that cannot be read as a number raises ESearchError out of Matches instead of giving
// false; TSearchSession::SearchMatches relies on this to let the object through.
TEST_F(SearchCriteria, AnAmountBoundThatIsNoNumberAbandonsTheSearch)
{
    TLevel *level = room();
    // The first pair has a bad From and the second an empty To. For an amount, an empty To is an
    // error, unlike the door numbers above, where it means the From value alone.
    for (const auto &[from, to] : {std::pair{"x", "5"}, std::pair{"1", ""}}) {
        auto s = criterion(kFurnish);
        static_cast<TSearchInterval &>(*s).SetFromValue(from);
        static_cast<TSearchInterval &>(*s).SetToValue(to);
        try {
            s->Matches(level);
            // Reached only when Matches returned without raising, and then names the pair that was
            // let through.
            ADD_FAILURE() << from << " - " << to;
        } catch (const ESearchError &e) {
            EXPECT_EQ(e.Message(), "Search value is not a number");
        }
    }
}

// A frame that shows the values it is given; the test types into it.
class TTestFrame : public ISearchFrame {
public:
    // A property that was never set gives an invalid QVariant, as QMap returns a default value for
    // a missing key.
    QVariant FrameValue(const QString &Property) const override { return Values.value(Property); }
    void SetFrameValue(const QString &Property, const QVariant &Value) override { Values[Property] = Value; }
    // Public so that a test can read what is shown, and can write here directly to play the user
    // without going through SetFrameValue.
    QMap<QString, QVariant> Values;
};

// Follows the values in both directions: fields into a new frame, typed text back out through the
// getters, and later setter calls into the frame.
TEST_F(SearchCriteria, AFrameShowsTheValuesThatMatch)
{
    TTestFrame *frame = nullptr;
    // The factory keeps a plain pointer for the test while the returned unique_ptr hands the frame
    // over. The pointer is good only as long as the frame's new owner keeps it.
    SetSearchFrameFactory([&frame](TSearch &) {
        auto f = std::make_unique<TTestFrame>();
        frame = f.get();
        return f;
    });
    auto s = criterion(kText);
    auto &i = static_cast<TSearchInterval &>(*s);
    // Set while no frame exists yet, so the value can reach the frame only from the criterion's
    // own field.
    i.SetFromValue(QStringLiteral("Hall"));
    // This call makes the frame through the factory; until then the local pointer is null.
    ASSERT_NE(s->GetFrame(), nullptr);
    EXPECT_EQ(frame->Values.value("FromValue"), "Hall"); // a new frame shows the fields
    frame->Values["FromValue"] = QStringLiteral("Kitchen"); // the user types
    // With a frame present the getter answers from it, so the typed text counts although no setter
    // was called.
    EXPECT_EQ(i.GetFromValue(), "Kitchen");
    TLevel *level = room();
    level->SetText(QStringLiteral("Kitchen"));
    // The field was set to Hall, so a match on Kitchen shows that the search uses the value in the
    // frame.
    EXPECT_TRUE(s->Matches(level));
    i.SetToValue(QStringLiteral("Lab"));
    EXPECT_EQ(frame->Values.value("ToValue"), "Lab");
    // The factory outlives this test and holds a reference to a local variable, so it is cleared
    // before that variable goes.
    SetSearchFrameFactory({});
}

} // namespace
} // namespace kv::test
