/*
 * Checks how a method answers its five times at the levels 1 to 9, and how methods relate to their
 * set and catalogue. Level 5 of a floor method is the plain time; the other levels are derived
 * from it with the step of the set and stored in a TFurnishTime record, unless they were entered
 * by hand. Since a method keeps the levels it has read, many checks read first, change something
 * and read again. Write counters of the memory mappers show that repeated reads store nothing.
 */
#include "domain/timestandards/tests/TimeStandardFixture.h"

#include <array>
#include <functional>

namespace kv::test {
namespace {

// Supplies the chain of set, object and method that the level rules depend on: the kind of object
// decides whether levels differ, and the set supplies the step.
class Methods : public TimeStandardTest {
protected:
    // A new object of Class in a new set of SetClass, with one new method.
    TObjectMethod *newMethod(const TClassInfo &SetClass, const TClassInfo &ObjectClass, TObjectBaseSet *&Set)
    {
        // Set is handed back through the reference because callers change the step on it or use
        // its method catalogue later.
        Set = static_cast<TObjectBaseSet *>(TBaseObject::CreateInstance(SetClass, nullptr, 0));
        Set->SetUserID(QStringLiteral("SET"));
        TCustomObject *object = Set->GetObjectList()->Add(ObjectClass);
        object->SetUserID(QStringLiteral("OBJ"));
        auto *method = static_cast<TObjectMethod *>(object->GetObjectMethodList()->Add());
        method->SetUserID(QStringLiteral("M1"));
        return method;
    }
};

TEST_F(Methods, AWallMethodIgnoresTheLevelAndAnswersZeroOutsideTheTimeSets)
{
    TObjectBaseSet *set = nullptr;
    TObjectMethod *method = newMethod(TWallObjectSet::StaticClassInfo(), TWallObject::StaticClassInfo(), set);
    method->SetTime2(12);
    for (int level : {1, 5, 9})
        EXPECT_DOUBLE_EQ(method->GetTime(2, level), 12) << level;
    // The time sets run from 1 to 5, so 0 and 6 lie just outside and give 0 rather than an error.
    EXPECT_EQ(method->GetTime(0, 5), 0);
    EXPECT_EQ(method->GetTime(6, 5), 0);
    EXPECT_TRUE(method->GetAutoTime(2, 5));
    method->SetTime(15, 2, 7); // other kinds take level 5 only
    EXPECT_DOUBLE_EQ(method->GetTime2(), 12);
    method->SetTime(15, 2, 5);
    EXPECT_DOUBLE_EQ(method->GetTime2(), 15);
}

TEST_F(Methods, AFloorMethodDerivesItsLevelsAndKeepsThemWithoutRewriting)
{
    TObjectBaseSet *set = nullptr;
    TObjectMethod *method = newMethod(TFloorObjectSet::StaticClassInfo(), TFloorObject::StaticClassInfo(), set);
    set->SetTimeDiffFactor(5);
    method->SetTime3(10);
    // Level 5 of a floor method is the plain time itself and so is not automatic, whereas the wall
    // method above answers true for its level 5.
    EXPECT_FALSE(method->GetAutoTime(3, 5));
    // Each level away from 5 adds or takes 5 percent of the plain time: level 1 is 10 * (1 - 4 *
    // 0.05) = 8, and level 9 is 10 * (1 + 4 * 0.05) = 12.
    const std::vector<std::pair<int, double>> expected = {{1, 8}, {4, 9.5}, {5, 10}, {9, 12}};
    for (const auto &[level, time] : expected)
        EXPECT_DOUBLE_EQ(method->GetTime(3, level), time) << level;
    EXPECT_EQ(method->GetTime(3, 0), 0);
    EXPECT_EQ(method->GetTime(3, 10), 0);

    // Level 7 has to leave automatic mode for the 20 to last; as an automatic level it would read
    // as the derived 11.
    method->SetAutoTime(false, 3, 7);
    method->SetTime(20, 3, 7);
    EXPECT_DOUBLE_EQ(method->GetTime(3, 7), 20);

    // The reads above have already stored levels 1, 4 and 9 in the record, which is why it is no
    // longer the empty instance and has an ID.
    TFurnishTime *furnish = method->GetFurnishTime(3);
    ASSERT_FALSE(furnish->GetEmptyInstance());
    EXPECT_GT(furnish->GetOID(), 0);
    EXPECT_DOUBLE_EQ(furnish->GetTime(1), 8);
    EXPECT_DOUBLE_EQ(furnish->GetTime(4), 9.5);
    EXPECT_DOUBLE_EQ(furnish->GetTime(9), 12);
    EXPECT_DOUBLE_EQ(furnish->GetTime(7), 20);

    // A second read of the same levels writes nothing.
    mappers.Update(nullptr);
    // The counter is read after an Update, so writes still due from the steps above belong to the
    // baseline and not to the second read.
    const int writes = mappers.WriteCount();
    const int updates = proxy(TFurnishTime3::StaticClassInfo()).CallCount(QStringLiteral("Update"));
    // Levels 0 and 10 are included so that reads out of range are shown to write nothing either.
    for (int level : {0, 1, 4, 5, 7, 9, 10})
        method->GetTime(3, level);
    mappers.Update(nullptr);
    EXPECT_EQ(mappers.WriteCount(), writes);
    EXPECT_EQ(proxy(TFurnishTime3::StaticClassInfo()).CallCount(QStringLiteral("Update")), updates);

    // The shared empty record keeps its defaults for the next method.
    TFurnishTime *empty = method->GetFurnishTime(4);
    // Time set 4 has no record of its own, so the method answers with the shared one. Anything
    // stored there by mistake would show up in other methods.
    ASSERT_TRUE(empty->GetEmptyInstance());
    EXPECT_TRUE(empty->AllAutoTime());
    EXPECT_EQ(empty->GetTime(1), 0);
}

// Levels read again and again are answered from what the method kept; every change those levels
// rest on must show in the next read, and a stale automatic level must still be stored.
TEST_F(Methods, RepeatedReadsFollowEveryChangeOfWhatTheTimesRestOn)
{
    // One change applied to a freshly prepared method, with the times it must give afterwards;
    // level n stands at index n - 1.
    struct TCase {
        const char *Name;
        std::function<void(TObjectMethod *, TObjectBaseSet *)> Change;
        std::array<double, 9> Expected; // levels 1 … 9
    };
    // Looks the record up at each call, because some changes replace or free it and a pointer
    // taken earlier would be stale.
    auto record = [](TObjectMethod *m) { return m->GetFurnishTime(3); };
    // Reads every level twice, so that all of them are answered from what the method kept.
    auto readTwice = [](TObjectMethod *m) {
        for (int pass = 0; pass < 2; ++pass)
            for (int level = 1; level <= 9; ++level)
                m->GetTime(3, level);
    };
    // Set 3: Time3 10, step 5, level 7 by hand at 20.
    const std::array<double, 9> before = {8, 8.5, 9, 9.5, 10, 10.5, 20, 11.5, 12};
    // Derived levels follow the new base while level 7 keeps its 20. With a plain time of 20,
    // level 1 becomes 20 * 0.8 = 16; with a step of 10 and a plain time of 10 it becomes 10 * 0.6
    // = 6.
    const std::vector<TCase> cases = {
        {"plain time", [](TObjectMethod *m, TObjectBaseSet *) { m->SetTime3(20); },
         {16, 17, 18, 19, 20, 21, 20, 23, 24}},
        {"level step", [](TObjectMethod *, TObjectBaseSet *s) { s->SetTimeDiffFactor(10); },
         {6, 7, 8, 9, 10, 11, 20, 13, 14}},
        {"a level entered by hand on the record",
         [&](TObjectMethod *m, TObjectBaseSet *) {
             record(m)->SetAutoTime8(false);
             record(m)->SetTime8(25);
         },
         {8, 8.5, 9, 9.5, 10, 10.5, 20, 25, 12}},
        {"a level back to automatic", [](TObjectMethod *m, TObjectBaseSet *) { m->SetAutoTime(true, 3, 7); },
         {8, 8.5, 9, 9.5, 10, 10.5, 11, 11.5, 12}},
        {"another record",
         [&](TObjectMethod *m, TObjectBaseSet *) {
             // Only level 1 is entered by hand on the new record. The 20 at level 7 belonged to
             // the old one, so level 7 falls back to the derived 10 * 1.1 = 11.
             auto *other = make<TFurnishTime3>();
             other->SetAutoTime1(false);
             other->SetTime1(3);
             m->SetFurnishTime3(other);
         },
         {3, 8.5, 9, 9.5, 10, 10.5, 11, 11.5, 12}},
        {"the record freed", [&](TObjectMethod *m, TObjectBaseSet *) { record(m)->Free(); },
         {8, 8.5, 9, 9.5, 10, 10.5, 11, 11.5, 12}},
        {"the record read again",
         [&](TObjectMethod *m, TObjectBaseSet *) {
             TFurnishTime *r = record(m);
             r->BeginUpdate();
             r->SetTime7(30); // held, not written
             r->CloseUpdate();
             // Makes the method keep times that rest on the held 30. If Reload did not invalidate
             // them, the next read would still give 30 instead of the stored 20.
             readTwice(m);
             EXPECT_DOUBLE_EQ(m->GetTime(3, 7), 30);
             r->Reload();
         },
         before},
        {"the method read again",
         [&](TObjectMethod *m, TObjectBaseSet *) {
             m->BeginUpdate();
             m->SetTime3(50);
             m->CloseUpdate();
             readTwice(m);
             EXPECT_DOUBLE_EQ(m->GetTime(3, 5), 50);
             m->Reload();
         },
         before},
        {"the set read again",
         [&](TObjectMethod *m, TObjectBaseSet *s) {
             s->BeginUpdate();
             s->SetTimeDiffFactor(10);
             s->CloseUpdate();
             // With the held step of 10, level 9 is 10 * 1.4 = 14; after Reload the stored step of
             // 5 must bring it back to 12.
             readTwice(m);
             EXPECT_DOUBLE_EQ(m->GetTime(3, 9), 14);
             s->Reload();
         },
         before},
        {"moved to a wall object",
         [&](TObjectMethod *m, TObjectBaseSet *) {
             // Wall methods ignore the level, so even the 20 entered by hand at level 7 no longer
             // shows and every level reads 10.
             auto *walls = make<TWallObjectSet>();
             m->SetOwner(walls->GetObjectList()->Add(TWallObject::StaticClassInfo()));
         },
         {10, 10, 10, 10, 10, 10, 10, 10, 10}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TObjectBaseSet *set = nullptr;
        TObjectMethod *method = newMethod(TFloorObjectSet::StaticClassInfo(), TFloorObject::StaticClassInfo(), set);
        set->SetTimeDiffFactor(5);
        method->SetTime3(10);
        method->SetAutoTime(false, 3, 7);
        method->SetTime(20, 3, 7);
        for (int pass = 0; pass < 3; ++pass)
            for (int level = 1; level <= 9; ++level)
                ASSERT_DOUBLE_EQ(method->GetTime(3, level), before[std::size_t(level - 1)]) << level;
        // Brings the starting state into the store before the change; the Reload cases depend on
        // finding these values there.
        mappers.Update(nullptr);

        c.Change(method, set);
        for (int pass = 0; pass < 2; ++pass)
            for (int level = 1; level <= 9; ++level)
                EXPECT_DOUBLE_EQ(method->GetTime(3, level), c.Expected[std::size_t(level - 1)]) << level;
        // The automatic levels are stored as read, and reading them again writes nothing.
        TFurnishTime *furnish = method->GetFurnishTime(3);
        // Level 5 is left out because its time lives in the method. The condition also skips
        // levels entered by hand and the method that has moved to a wall.
        for (int level : {1, 2, 3, 4, 6, 7, 8, 9})
            if (method->GetAutoTime(3, level) && method->IsFloorMethod())
                EXPECT_DOUBLE_EQ(furnish->GetTime(level), c.Expected[std::size_t(level - 1)]) << level;
        mappers.Update(nullptr);
        const int writes = mappers.WriteCount();
        for (int level = 1; level <= 9; ++level)
            method->GetTime(3, level);
        mappers.Update(nullptr);
        EXPECT_EQ(mappers.WriteCount(), writes);
    }
}

TEST_F(Methods, FurnishTimeLevelsAndTheNearZeroRule)
{
    TFurnishTime *furnish = make<TFurnishTime1>();
    EXPECT_TRUE(furnish->AllAutoTime());
    EXPECT_FALSE(furnish->AnyData());
    // The record holds no time for level 5: a value set there is dropped, reads as 0, and the
    // level stays automatic.
    furnish->SetTime(5, 3.0);
    EXPECT_EQ(furnish->GetTime(5), 0);
    EXPECT_TRUE(furnish->GetAutoTime(5));

    TMemoryProxy &records = proxy(TFurnishTime1::StaticClassInfo());
    const int before = records.CallCount(QStringLiteral("Update"));
    // A value this close to the current 0 counts as no change, so no update is made and the time
    // stays exactly 0. The 0.5 below is a real change and causes one update.
    furnish->SetTime6(0.00000005);
    EXPECT_EQ(records.CallCount(QStringLiteral("Update")), before);
    EXPECT_EQ(furnish->GetTime6(), 0);
    furnish->SetTime6(0.5);
    EXPECT_EQ(records.CallCount(QStringLiteral("Update")), before + 1);

    furnish->SetAutoTime9(false);
    EXPECT_FALSE(furnish->AllAutoTime());
    EXPECT_TRUE(furnish->AnyData());
}

TEST_F(Methods, FactorValuesOfTheLevels)
{
    TObjectBaseSet *set = make<TFloorObjectSet>();
    set->SetTimeDiffFactor(10);
    // Index is the level: 20 * (1 - 4 * 0.1) = 12 at level 1 and 20 * 1.4 = 28 at level 9, with 0
    // on both sides of the range.
    const double expected[] = {0, 12, 14, 16, 18, 20, 22, 24, 26, 28, 0};
    for (int level = 0; level <= 10; ++level)
        EXPECT_DOUBLE_EQ(set->GetFactorTime(20, level), expected[level]) << level;
    EXPECT_EQ(set->GetFactorValue(5), 100);
    EXPECT_EQ(set->GetObjectType(), TObjectType::otFloor);
    EXPECT_EQ(set->GetFreqProfileList()->ClassType(), &TFloorFreqList::StaticClassInfo());
}

TEST_F(Methods, MethodAndUserIDStayTogether)
{
    TObjectBaseSet *set = nullptr;
    TObjectMethod *method = newMethod(TWallObjectSet::StaticClassInfo(), TWallObject::StaticClassInfo(), set);
    auto *catalogue = static_cast<TMethod *>(set->GetMethodList()->Add());
    catalogue->SetUserID(QStringLiteral("WET"));
    catalogue->SetText(QStringLiteral("Wet wiping"));
    // Linking to the catalogue replaces the ID M1 given by newMethod. Clearing the link leaves the
    // ID empty and does not bring M1 back.
    method->SetMethod(catalogue);
    EXPECT_EQ(method->GetUserID(), QStringLiteral("WET"));
    EXPECT_EQ(method->GetText(), QStringLiteral("Wet wiping"));
    method->SetMethod(nullptr);
    EXPECT_TRUE(method->GetUserID().isEmpty());

    // A method without an object still has to name an object class, and it falls back to
    // TInventoryObject; its set is null, so callers must check for that.
    auto *orphan = make<TObjectMethod>();
    EXPECT_EQ(&orphan->GetObjectClass(), &TInventoryObject::StaticClassInfo());
    EXPECT_EQ(orphan->GetObjectSet(), nullptr);
}

TEST_F(Methods, TheBaseMethodIsNoItemOfTheCatalogue)
{
    TObjectBaseSet *set = make<TFloorObjectSet>();
    TMethodList *catalogue = set->GetMethodList();
    TDataBaseTable rows = MakeTable({"ID", "IDX", "Name", "Comment"},
                                    {{"_std", 100, "Standard", ""}, {"WET", 101, "Wet", "c"}});
    // The _std row becomes the base method, which is kept apart from the items: two rows give a
    // count of 1, and item 0 is WET.
    catalogue->AddMethodFromDbTable(rows, 0);
    catalogue->AddMethodFromDbTable(rows, 1);
    EXPECT_EQ(catalogue->GetCount(), 1);
    EXPECT_EQ(catalogue->GetBaseMethod()->GetOID(), 100);
    EXPECT_TRUE(catalogue->GetBaseMethod()->IsBaseMethod());
    EXPECT_EQ(catalogue->GetItems(0)->GetComment(), QStringLiteral("c"));
}

} // namespace
} // namespace kv::test
