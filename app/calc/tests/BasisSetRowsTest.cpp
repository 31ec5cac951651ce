// Rows filled from the basis set: the object and method lookups, adding rows, re-reading them
// after a change of frequency profile or furnish level.

#include "app/calc/tests/CalcFixture.h"

#include "app/calc/UCalcRoom.h"
#include "app/shell/StdFunctions.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace kv::test {
namespace {

using calc::TBasisSetItem;
using calc::TCalcElement;
using calc::TElementInput;
using K = TFreqPeriodType;
using PT = TPeriodType;
using IT = TItemType;
using OT = TObjectType;

// The name an unknown ID gets, both from a lookup and in an added row. It is compared character
// for character, so it has to stay equal to the text the model writes.
const QString Missing = QStringLiteral("<< The object do not exists! >>");

// One floor set with one object, CARPET (time 20, cost 3), and one method under it, WET (time 8,
// cost 1.5). The two frequency profiles hold different values so that a test can tell which one
// was read: the weekly profile gives 2 x weekly for the object and -2 x weekly for WET, the daily
// one gives 1 x daily for the object and nothing for WET.
class BasisSetRows : public CalcTest {
protected:
    BasisSetRows()
    {
        basis = make<TBasisSet>();
        floors = make<TFloorObjectSet>();
        // The step between furnish levels in percent. Level 7 lies two steps above the plain time,
        // so 20 becomes 24 and 8 becomes 9.6.
        floors->SetTimeDiffFactor(10);
        basis->SetObjectSet(OT::otFloor, floors);
        // Floors read the second of an object's times. The tests count on this for the 20 of
        // CARPET and the 8 of WET; the 99 in the first time would show a lookup that reads the
        // wrong one.
        basis->SetTimeID(OT::otFloor, 2);
        floorWeekly = profileOf(*floors, QStringLiteral("FW"));
        floorDaily = profileOf(*floors, QStringLiteral("FD"));

        carpet = object(*floors, TFloorObject::StaticClassInfo(), QStringLiteral("CARPET"), QStringLiteral("Carpet"));
        TObjectMethod *base = carpet->GetBaseMethod();
        base->SetTime1(99); // not the floor time set
        base->SetTime2(20);
        base->SetCost(3);
        base->SetComment(QStringLiteral("vacuum"));
        frequency(*base, floorWeekly, 2, K::fptWeekly, PT::ptPeriod1);
        frequency(*base, floorDaily, 1, K::fptDaily, PT::ptNone);
        wet = method(*carpet, *floors, QStringLiteral("WET"), 8, TWorkType::wtMachine);
        // WET gets an entry for the weekly profile only, so a change to the daily profile has to
        // empty its frequency.
        frequency(*wet, floorWeekly, -2, K::fptWeekly, PT::ptPeriod2);

        model.SetBasisSet(basis); // a basis set without a period profile: the fixture's
        withCalendar(model);
        // Each test starts with the weekly profile; those that need another one set it themselves.
        model.SetFloFreqID(floorWeekly);
    }

    // The set's list creates the profile and the caller only gets a pointer to it. The cast is
    // unchecked and holds as long as this list makes TFreqProfile items.
    TFreqProfile *profileOf(TObjectBaseSet &Set, const QString &ID)
    {
        auto *p = static_cast<TFreqProfile *>(Set.GetFreqProfileList()->Add());
        p->SetUserID(ID);
        return p;
    }
    // The class is passed on to the list, which makes an object of it. The tests that call
    // SetFloor cast the result down to TFloorObject, so floors have to be made with the class info
    // of TFloorObject.
    TCustomObject *object(TObjectBaseSet &Set, const TClassInfo &Class, const QString &ID, const QString &Text)
    {
        TCustomObject *o = Set.GetObjectList()->Add(Class);
        o->SetUserID(ID);
        o->SetText(Text);
        o->SetUnitText(QStringLiteral("m2"));
        return o;
    }
    // A method takes two items: a catalogue entry in the set, which carries the ID and the text,
    // and an object method, which points to that entry and carries time, work type and cost. Each
    // call makes a new catalogue entry with the same text, so methods made here differ by ID and
    // not by name.
    TObjectMethod *method(TCustomObject &Object, TObjectBaseSet &Set, const QString &ID, double Time2, TWorkType Work)
    {
        auto *catalogue = static_cast<TMethod *>(Set.GetMethodList()->Add());
        catalogue->SetUserID(ID);
        catalogue->SetText(QStringLiteral("Wet cleaning"));
        auto *m = static_cast<TObjectMethod *>(Object.GetObjectMethodList()->Add());
        m->SetMethod(catalogue);
        m->SetTime2(Time2);
        m->SetWorkType(Work);
        m->SetCost(1.5);
        return m;
    }
    // Ties a frequency of the method to one profile; a lookup finds it only while that profile is
    // the model's. Count may be negative and is read back with its sign, as the -2 of WET shows.
    void frequency(TObjectMethod &Method, TFreqProfile *Profile, int Count, K Kind, PT Period)
    {
        auto *f = static_cast<TObjectFreq *>(Method.GetTObjectFreqList()->Add());
        f->SetFreqProfile(Profile);
        f->SetMultiplyDivide(Count);
        f->SetFrequencyType(Kind);
        f->SetPeriodType(Period);
    }
    // Adds a new row through the filling from the basis set and answers its index. The index is
    // good only until another row is placed before it; the OID stays. For a method, Relation is
    // the OID of the owner row, not its index.
    int add(IT Item, OT Type, const QString &ID, std::int32_t Relation = -1)
    {
        calc::TCalcElements &rows = model.GetElements();
        // Steps the counter before it is read below. Without this step two added rows would get
        // the same OID and could not be told apart by it.
        rows.NextNewRecID();
        TElementInput in;
        in.DBType = TDBType::dbBasisModel;
        in.ItemType = Item;
        in.ObjectType = Type;
        in.IDText = ID;
        in.New = true;
        in.RelationIndex = Relation;
        in.OID = rows.GetNewRecCounter();
        in.Amount = 1;
        return rows.AddElement(in);
    }
    // Index has to be that of an existing row: GetElement answers null outside the rows, and the
    // result is dereferenced at once.
    TCalcElement &rowOf(int Index) { return *model.GetElements().GetElement(Index); }
    void freqOf(const TCalcElement &Row, std::int32_t &Count, K &Kind) { Row.GetFreqValues(Count, Kind); }

    TBasisSet *basis = nullptr;
    TObjectBaseSet *floors = nullptr;
    TFreqProfile *floorWeekly = nullptr, *floorDaily = nullptr;
    TCustomObject *carpet = nullptr;
    // Kept for its OID, which a method lookup has to answer as MethodOID.
    TObjectMethod *wet = nullptr;
};

// The ways of finding nothing differ, and callers depend on it. An unknown ID answers false and
// fills the item with fallback values. An empty ID answers true, empties the name and leaves the
// cost as it was. A type without an object set answers false and writes neither name nor time.
TEST_F(BasisSetRows, AnObjectIsLookedUpWithItsBaseMethod)
{
    TBasisSetItem item;
    ASSERT_TRUE(model.LookupObject(OT::otFloor, QStringLiteral("CARPET"), item));
    EXPECT_EQ(item.Name, QStringLiteral("Carpet"));
    EXPECT_EQ(item.UnitText, QStringLiteral("m2"));
    EXPECT_FALSE(item.IsGroup);
    EXPECT_EQ(item.Object, carpet);
    EXPECT_EQ(item.Cost, 3);
    // Times counts from 0, so index 1 holds what SetTime2 stored.
    EXPECT_EQ(item.Times[1], 20);
    EXPECT_EQ(item.Comment, QStringLiteral("vacuum"));
    EXPECT_EQ(item.FreqCount, 2);
    EXPECT_EQ(item.FreqKind, K::fptWeekly);
    EXPECT_EQ(item.FreqText, TStdFunctions::FormatFrequencyText(2, K::fptWeekly));
    EXPECT_EQ(item.PeriodType, PT::ptPeriod1);
    // A start value no lookup gives, so that a time left unwritten would show.
    double time = -1;
    EXPECT_TRUE(model.LookupObjectTime(OT::otFloor, QStringLiteral("CARPET"), item, time));
    EXPECT_EQ(time, 20); // the floor time set
    model.SetFloFreqID(make<TFloorFreq>()); // a profile without a frequency of the carpet
    // The object is still found, only its frequency falls back. The item of the first lookup is
    // used again on purpose: the weekly values in it have to be overwritten, not merely left
    // alone.
    EXPECT_TRUE(model.LookupObject(OT::otFloor, QStringLiteral("CARPET"), item));
    EXPECT_TRUE(item.FreqText.isEmpty());
    EXPECT_EQ(item.FreqKind, K::fptNoPeriodType);
    EXPECT_EQ(item.PeriodType, PT::ptNone);

    // Unknown, empty, and no object set.
    EXPECT_FALSE(model.LookupObject(OT::otFloor, QStringLiteral("NOPE"), item));
    EXPECT_EQ(item.Name, Missing);
    EXPECT_EQ(item.UnitText, QStringLiteral("?"));
    EXPECT_EQ(item.WorkType, TWorkType::wtCleaning);
    EXPECT_EQ(item.Object, nullptr);
    // The reused item still held the 20 of the lookups before, so a miss has to clear the times
    // too.
    EXPECT_TRUE(item.Times == (std::array<double, 5>{}));
    // Filled with values of its own, to see which of them the next two lookups touch.
    TBasisSetItem kept;
    kept.Name = QStringLiteral("kept");
    kept.Cost = 4;
    // An empty ID counts as found. The name is emptied, while the cost of 4 shows that the rest is
    // not reset.
    EXPECT_TRUE(model.LookupObject(OT::otFloor, QString(), kept));
    EXPECT_TRUE(kept.Name.isEmpty());
    EXPECT_EQ(kept.Cost, 4);
    kept.Name = QStringLiteral("kept");
    time = 7;
    EXPECT_FALSE(model.LookupObjectTime(OT::otCeiling, QStringLiteral("CARPET"), kept, time));
    EXPECT_EQ(kept.Name, QStringLiteral("kept"));
    EXPECT_EQ(time, 7);
}

// The answers are first taken with keeping off and serve as the reference. Then the same cases run
// twice with keeping on, so that both the lookup that stores and the one that reads the store are
// compared with them.
TEST_F(BasisSetRows, KeptLookupsAnswerAsFreshOnesForEveryFurnishLevelProfileAndType)
{
    // Compares field by field. A field added to TBasisSetItem has to be added here as well, or a
    // wrong kept value of it goes unnoticed. The doubles may be compared exactly, since both sides
    // come from the same calculation.
    const auto same = [](const TBasisSetItem &A, const TBasisSetItem &B) {
        return A.Name == B.Name && A.UnitText == B.UnitText && A.IsGroup == B.IsGroup && A.Object == B.Object &&
               A.MethodOID == B.MethodOID && A.WorkType == B.WorkType && A.Cost == B.Cost && A.Times == B.Times &&
               A.Comment == B.Comment && A.FreqText == B.FreqText && A.FreqCount == B.FreqCount &&
               A.FreqKind == B.FreqKind && A.PeriodType == B.PeriodType;
    };
    struct TCase {
        std::int8_t FurnishLevel;
        TFreqProfile *Profile;
        OT Type;
        const char *ID;
    };
    // The same object under each part of the key, an unknown one and one without an object set.
    const TCase cases[] = {{5, floorWeekly, OT::otFloor, "CARPET"}, {3, floorWeekly, OT::otFloor, "CARPET"},
                           {3, floorDaily, OT::otFloor, "CARPET"},  {5, floorDaily, OT::otFloor, "CARPET"},
                           {5, floorWeekly, OT::otFloor, "NOPE"},   {5, floorWeekly, OT::otCeiling, "CARPET"}};
    // Each lookup starts from an item with a method OID of its own: an object's lookup leaves it.
    const auto lookUp = [&](const TCase &Case, TBasisSetItem &Item) {
        // Level and profile change while lookups are being kept. An answer stored without them in
        // its key would give level 3 the time stored for level 5, or the daily profile the weekly
        // frequency.
        model.SetFurnishLevel(Case.FurnishLevel);
        model.SetFloFreqID(Case.Profile);
        Item = TBasisSetItem();
        Item.MethodOID = 77;
        return model.LookupObject(Case.Type, QLatin1String(Case.ID), Item);
    };
    // What the lookup answered together with the item it filled; the answer counts too, because
    // misses are among the cases.
    std::vector<std::pair<bool, TBasisSetItem>> fresh(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        fresh[i].first = lookUp(cases[i], fresh[i].second);
    // If these cases gave equal values, a store that ignores level or profile would pass the
    // rounds below.
    ASSERT_NE(fresh[0].second.Times, fresh[1].second.Times); // the furnish level counts
    ASSERT_NE(fresh[1].second.FreqKind, fresh[2].second.FreqKind); // and the profile

    // Switched on only now: the reference above has to come from lookups that kept nothing.
    model.SetKeepLookups(true);
    // The first round looks up and keeps, the second answers from what the first kept.
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            TBasisSetItem item;
            EXPECT_EQ(lookUp(cases[i], item), fresh[i].first) << round << ' ' << i;
            EXPECT_TRUE(same(item, fresh[i].second)) << round << ' ' << i;
        }
    model.SetKeepLookups(false);
}

// Rows added while the lookups are kept take what rows added without keeping take, from the
// lookup that keeps and from the kept one, also where the lookup writes nothing of its own.
TEST_F(BasisSetRows, RowsAddedWhileLookupsAreKeptAreThoseAddedWithout)
{
    // One row to add, with the level and profile the model has at that moment.
    struct TCase {
        std::int8_t FurnishLevel;
        TFreqProfile *Profile;
        IT Item;
        OT Type;
        const char *ID;
    };
    const TCase cases[] = {{5, floorWeekly, IT::itObject, OT::otFloor, "CARPET"},
                           {3, floorWeekly, IT::itObject, OT::otFloor, "CARPET"},
                           {3, floorDaily, IT::itObject, OT::otFloor, "CARPET"},
                           {5, floorWeekly, IT::itObject, OT::otFloor, "NOPE"},
                           {5, floorWeekly, IT::itObject, OT::otFloor, ""},
                           {5, floorWeekly, IT::itObject, OT::otCeiling, "CARPET"}, // no object set
                           {5, floorWeekly, IT::itMethod, OT::otFloor, "WET"}};
    // The values a lookup may write into a row, copied out of it. The defaulted comparison covers
    // each member, so a member added here is compared without further work.
    struct TRow {
        QString Name, Unit, Freq;
        TWorkType Work;
        double Cost, Time;
        std::int32_t Count;
        K Kind;
        PT Period;
        bool operator==(const TRow &) const = default;
    };
    const int owner = add(IT::itObject, OT::otFloor, QStringLiteral("CARPET"));
    // The OID is kept and not the index, since each row added below may shift the owner.
    const std::int32_t ownerOID = rowOf(owner).OID;
    // Sets level and profile before the add, because the row is filled while it is added. A change
    // of either also re-reads the rows already there, which is why the result is a copy taken
    // right after the add and not a reference to the row.
    const auto addRow = [&](const TCase &Case) {
        model.SetFurnishLevel(Case.FurnishLevel);
        model.SetFloFreqID(Case.Profile);
        calc::TCalcElements &rows = model.GetElements();
        rows.NextNewRecID();
        // An input with values of its own, for the lookups that leave them.
        TElementInput in;
        in.DBType = TDBType::dbBasisModel;
        in.ItemType = Case.Item;
        in.ObjectType = Case.Type;
        in.IDText = QLatin1String(Case.ID);
        in.NameText = QStringLiteral("own name");
        in.UnitText = QStringLiteral("own unit");
        in.GlobalFreqText = QStringLiteral("3W");
        in.GlobalFreqCount = 3;
        in.GlobalFreqKind = K::fptWeekly;
        in.GlobalPeriodType = PT::ptPeriod2;
        in.WorkType = TWorkType::wtService;
        in.Cost = 4;
        in.Time = 6;
        in.OID = rows.GetNewRecCounter();
        // A method row needs the OID of an existing owner, or AddElement answers -1 and adds
        // nothing. The other rows have no owner and take 0.
        in.RelationIndex = Case.Item == IT::itMethod ? ownerOID : 0;
        const int index = rows.AddElement(in);
        EXPECT_GE(index, 0) << Case.ID;
        const TCalcElement &r = rowOf(index);
        return TRow{r.NameText, r.UnitText, r.GlobalFreqText, r.WorkType, r.Cost, r.Time,
                    r.GetGlobalFreqCount(), r.GetGlobalFreqKind(), r.GlobalPeriodType};
    };
    std::vector<TRow> fresh;
    for (const TCase &c : cases)
        fresh.push_back(addRow(c));
    ASSERT_EQ(fresh[0].Name, QStringLiteral("Carpet"));
    ASSERT_EQ(fresh[5].Name, QStringLiteral("own name")) << "without an object set nothing is written";
    ASSERT_NE(fresh[0].Time, fresh[1].Time) << "the furnish level counts";

    // The rows of the reference stay in the model. Each round adds seven more with new OIDs, and
    // only the copied values are compared.
    model.SetKeepLookups(true);
    // The first round looks up and keeps, the second answers from what the first kept.
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < std::size(cases); ++i)
            EXPECT_TRUE(addRow(cases[i]) == fresh[i]) << round << ' ' << i;
    model.SetKeepLookups(false);
}

// Kept lookups by ID, asked in runs of one ID and between many others (the kept map grows and
// rehashes meanwhile): each answers as a fresh lookup of its ID does.
TEST_F(BasisSetRows, KeptLookupsAnswerForTheirIDBetweenManyOthers)
{
    // A time of 7 against the 20 of CARPET, so an answer kept for the wrong ID shows in the time
    // as well as in the name.
    auto *rug = object(*floors, TFloorObject::StaticClassInfo(), QStringLiteral("RUG"), QStringLiteral("Rug"));
    rug->GetBaseMethod()->SetTime2(7);
    std::vector<QString> order;
    // Each turn asks a known ID twice and then an unknown one: CARPET, CARPET, NOPE0, RUG, RUG,
    // NOPE1 and so on. That makes 900 questions about 302 different IDs, with the two known ones
    // coming back again and again while the store grows.
    for (int i = 0; i < 300; ++i) {
        order.push_back(i % 3 == 0 ? QStringLiteral("CARPET") : QStringLiteral("RUG"));
        // The vector accepts a reference to its own last element here, also when it has to
        // reallocate for the new one.
        order.push_back(order.back());
        order.push_back(QStringLiteral("NOPE%1").arg(i));
    }
    // Answers the found flag and the time as a pair, so that one comparison covers both. The time
    // starts at -1 to make an unwritten one visible.
    const auto ask = [&](const QString &ID, TBasisSetItem &Item) {
        double time = -1;
        const bool found = model.LookupObjectTime(OT::otFloor, ID, Item, time);
        return std::make_pair(found, time);
    };
    std::vector<std::pair<bool, double>> fresh;
    std::vector<QString> names;
    for (const QString &id : order) {
        TBasisSetItem item;
        fresh.push_back(ask(id, item));
        names.push_back(item.Name);
    }
    model.SetKeepLookups(true);
    // In the first round the unknown IDs are stored between the known ones; in the second the
    // store has its full size from the start.
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < order.size(); ++i) {
            TBasisSetItem item;
            EXPECT_EQ(ask(order[i], item), fresh[i]) << round << ' ' << i;
            EXPECT_EQ(item.Name, names[i]) << round << ' ' << i;
        }
    model.SetKeepLookups(false);
}

// The object sets kept with the lookups belong to the basis set they came from: a model that
// changes basis set meanwhile answers from the new one's sets, as without keeping.
TEST_F(BasisSetRows, KeptObjectSetsFollowTheBasisSet)
{
    auto *other = make<TBasisSet>();
    auto *otherFloors = make<TFloorObjectSet>();
    other->SetObjectSet(OT::otFloor, otherFloors);
    // This set reads its floors from the first time, the fixture's from the second. The choice of
    // time has to follow the basis set along with the objects: 5 here, 20 there.
    other->SetTimeID(OT::otFloor, 1);
    TCustomObject *otherCarpet =
        object(*otherFloors, TFloorObject::StaticClassInfo(), QStringLiteral("CARPET"), QStringLiteral("Other carpet"));
    otherCarpet->GetBaseMethod()->SetTime1(5);
    // The same ID as the fixture's method but another object, so the OID tells which set a method
    // came from.
    TObjectMethod *otherWet = method(*otherCarpet, *otherFloors, QStringLiteral("WET"), 4, TWorkType::wtCleaning);
    auto *bare = make<TBasisSet>(); // no object sets

    // The start values mark what a lookup did not write: a time still at -1 was left alone, for
    // example when there is no object set.
    struct TAnswer {
        bool Object = false, Method = false;
        QString Name, MethodName;
        double Time = -1, MethodTime = -1;
        std::int32_t MethodOID = 0;
    };
    // Changes the basis set and then asks for the object and for its method, each with an empty
    // item, so nothing is carried over from the set asked before.
    const auto ask = [&](TBasisSet *Basis) {
        model.SetBasisSet(Basis);
        TAnswer a;
        TBasisSetItem item, methodItem;
        a.Object = model.LookupObjectTime(OT::otFloor, QStringLiteral("CARPET"), item, a.Time);
        a.Name = item.Name;
        a.Method = model.LookupObjectMethodTime(OT::otFloor, QStringLiteral("CARPET"), QStringLiteral("WET"),
                                                methodItem, a.MethodTime);
        a.MethodName = methodItem.Name;
        a.MethodOID = methodItem.MethodOID;
        return a;
    };
    // Sets come back after different neighbours, among them one without object sets and no basis
    // set at all. An object set remembered from the one before would show as a wrong time, name or
    // OID.
    TBasisSet *const order[] = {basis, other, bare, nullptr, other, basis, bare, basis};
    std::vector<TAnswer> fresh;
    for (TBasisSet *b : order)
        fresh.push_back(ask(b));
    // Makes sure that the sets really answer differently, without which the comparison below would
    // prove nothing.
    ASSERT_EQ(fresh[0].Time, 20);
    ASSERT_EQ(fresh[1].Time, 5);
    ASSERT_EQ(fresh[1].MethodOID, otherWet->GetOID());
    ASSERT_FALSE(fresh[2].Object);

    model.SetKeepLookups(true);
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < std::size(order); ++i) {
            const TAnswer a = ask(order[i]);
            const TAnswer &f = fresh[i];
            EXPECT_EQ(a.Object, f.Object) << round << ' ' << i;
            EXPECT_EQ(a.Method, f.Method) << round << ' ' << i;
            EXPECT_EQ(a.Name, f.Name) << round << ' ' << i;
            EXPECT_EQ(a.MethodName, f.MethodName) << round << ' ' << i;
            EXPECT_EQ(a.Time, f.Time) << round << ' ' << i;
            EXPECT_EQ(a.MethodTime, f.MethodTime) << round << ' ' << i;
            EXPECT_EQ(a.MethodOID, f.MethodOID) << round << ' ' << i;
        }
    model.SetKeepLookups(false);

    // Forgotten with the lookups: a set given to the basis set afterwards is found.
    model.SetBasisSet(bare);
    model.SetKeepLookups(true);
    TBasisSetItem item;
    // Asks while keeping is on, so that a remembered miss would have the chance to spoil the
    // answer after the set is given.
    EXPECT_FALSE(model.LookupObject(OT::otFloor, QStringLiteral("CARPET"), item));
    model.SetKeepLookups(false);
    // The basis set got no choice of time for floors, so only the find and the name are checked
    // from here on.
    bare->SetObjectSet(OT::otFloor, otherFloors);
    model.SetKeepLookups(true);
    EXPECT_TRUE(model.LookupObject(OT::otFloor, QStringLiteral("CARPET"), item));
    EXPECT_EQ(item.Name, QStringLiteral("Other carpet"));
    model.SetKeepLookups(false);
}

// The rules for a miss are those of an object lookup, carried over to two IDs: an unknown method
// or an unknown object gives the fallback name, an empty object ID counts as found, and a type
// without an object set answers false.
TEST_F(BasisSetRows, AMethodIsLookedUpUnderItsObject)
{
    TBasisSetItem item;
    double time = 0;
    ASSERT_TRUE(model.LookupObjectMethodTime(OT::otFloor, QStringLiteral("CARPET"), QStringLiteral("WET"), item, time));
    EXPECT_EQ(item.MethodOID, wet->GetOID());
    EXPECT_EQ(time, 8);
    EXPECT_EQ(item.WorkType, TWorkType::wtMachine);
    EXPECT_EQ(item.Cost, 1.5);
    EXPECT_EQ(item.FreqCount, -2);
    EXPECT_EQ(item.PeriodType, PT::ptPeriod2);

    // The item still holds WET from the lookup before, so the miss has to replace its OID by -1
    // and its cost of 1.5 by 0.
    EXPECT_FALSE(model.LookupObjectMethod(OT::otFloor, QStringLiteral("CARPET"), QStringLiteral("DRY"), item));
    EXPECT_EQ(item.MethodOID, -1);
    EXPECT_EQ(item.Name, Missing);
    EXPECT_EQ(item.Cost, 0);
    EXPECT_FALSE(model.LookupObjectMethod(OT::otFloor, QStringLiteral("NOPE"), QStringLiteral("WET"), item));
    EXPECT_EQ(item.Name, Missing);
    // Answers true although there is no object to hold WET: the empty object ID decides before the
    // method ID matters.
    EXPECT_TRUE(model.LookupObjectMethod(OT::otFloor, QString(), QStringLiteral("WET"), item));
    EXPECT_TRUE(item.Name.isEmpty());
    EXPECT_FALSE(model.LookupObjectMethod(OT::otCeiling, QStringLiteral("CARPET"), QStringLiteral("WET"), item));
}

TEST_F(BasisSetRows, AddedRowsAreFilledFromTheBasisSet)
{
    // In this test the local name hides the fixture's object() helper.
    const int object = add(IT::itObject, OT::otFloor, QStringLiteral("CARPET"));
    const TCalcElement &row = rowOf(object);
    EXPECT_EQ(row.NameText, QStringLiteral("Carpet"));
    EXPECT_EQ(row.UnitText, QStringLiteral("m2"));
    EXPECT_EQ(row.Time, 20);
    EXPECT_EQ(row.Cost, 3);
    EXPECT_EQ(row.GlobalPeriodType, PT::ptPeriod1);
    EXPECT_EQ(row.CustomObject, nullptr); // only a refresh sets it
    std::int32_t count = 0;
    K kind = K::fptNoPeriodType;
    freqOf(row, count, kind);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(kind, K::fptWeekly);

    // The owner is given by its OID; the method is then looked up under the ID text of that row,
    // CARPET.
    const int m = add(IT::itMethod, OT::otFloor, QStringLiteral("WET"), row.OID);
    const TCalcElement &methodRow = rowOf(m);
    EXPECT_EQ(methodRow.Time, 8);
    EXPECT_EQ(methodRow.WorkType, TWorkType::wtMachine);
    // A method row does not take over the m2 of its object.
    EXPECT_TRUE(methodRow.UnitText.isEmpty());
    // An unknown ID does not stop the add: the row is made and carries the fallback texts.
    const TCalcElement &unknown = rowOf(add(IT::itObject, OT::otFloor, QStringLiteral("BRICK")));
    EXPECT_EQ(unknown.NameText, Missing);
    EXPECT_EQ(unknown.UnitText, QStringLiteral("?"));
}

// Each row gets a name and a result that nothing would produce, so what a refresh looked up and
// what it calculated can be read off separately.
TEST_F(BasisSetRows, RefreshingAnObjectTypeStopsAtTheNextSection)
{
    calc::TCalcElements &rows = model.GetElements();
    // This index stays good for the whole test, because the rows added later go in behind the
    // floor section.
    const int floorRow = add(IT::itObject, OT::otFloor, QStringLiteral("CARPET"));
    const std::int32_t wallOID = rows.OIDAt(add(IT::itObject, OT::otWall, QStringLiteral("TILES")));
    // A floor row out of place, after the inventory header: a floor refresh never reaches it.
    int inventoryHeader = 0;
    // Has no check for the end: the collection holds its section headers from the start, so the
    // loop finds one.
    while (!(rowOf(inventoryHeader).ItemType == IT::itHeader && rowOf(inventoryHeader).ObjectType == OT::otInventory))
        ++inventoryHeader;
    TElementInput stray;
    stray.ItemType = IT::itObject;
    stray.ObjectType = OT::otFloor;
    stray.IDText = QStringLiteral("CARPET");
    stray.OID = 99;
    // PutElement with true inserts at the given index without looking for the right section, which
    // AddElement would not allow. This is how a floor row gets in among the inventory.
    rows.PutElement(true, inventoryHeader + 1, stray);
    const int strayRow = rows.IndexOfOID(99);
    const int wall = rows.IndexOfOID(wallOID);
    // Has to come before the marks are written. Switching this on calculates the rows, which would
    // replace the -1 set below.
    model.SetCalcOnChange(true);
    for (int i : {floorRow, wall, strayRow}) {
        rowOf(i).NameText = QStringLiteral("old");
        rowOf(i).Times[1] = -1; // a result no calculation gives
    }

    rows.RefreshFromBasisSet(OT::otFloor);
    EXPECT_EQ(rowOf(floorRow).NameText, QStringLiteral("Carpet"));
    EXPECT_EQ(rowOf(floorRow).CustomObject, carpet);
    EXPECT_GT(rowOf(floorRow).Times[1], 0); // calculated again
    EXPECT_EQ(rowOf(strayRow).NameText, QStringLiteral("old"));
    EXPECT_EQ(rowOf(strayRow).Times[1], -1);
    // A refresh of the floors calculates the floors only; the wall keeps its mark.
    EXPECT_EQ(rowOf(wall).Times[1], -1);
    rows.RefreshFromBasisSet(OT::otWall);
    // The row is calculated even though nothing was looked up for it: the mark of -1 gives way to
    // 0.
    EXPECT_EQ(rowOf(wall).Times[1], 0);
    EXPECT_EQ(rowOf(wall).NameText, QStringLiteral("old")); // no wall set: nothing looked up
    EXPECT_EQ(rowOf(strayRow).Times[1], -1);
    // With all objects asked there is no section to stop at, so the misplaced row is reached at
    // last.
    rows.RefreshFromBasisSet(OT::otAllObjects);
    EXPECT_EQ(rowOf(strayRow).NameText, QStringLiteral("Carpet"));
}

// Runs the same two rows first with calculation off and then with it on. Both a profile and a
// level change re-read the rows; only the second phase also changes their results.
TEST_F(BasisSetRows, ProfileAndFurnishLevelReReadTheRows)
{
    const int index = add(IT::itObject, OT::otFloor, QStringLiteral("CARPET"));
    const int methodIndex = add(IT::itMethod, OT::otFloor, QStringLiteral("WET"), rowOf(index).OID);
    // The references are taken after both adds and no row is added later, so they stay with these
    // two rows.
    TCalcElement &row = rowOf(index);
    TCalcElement &methodRow = rowOf(methodIndex);
    std::int32_t count = 0;
    K kind = K::fptNoPeriodType;

    // Calculation off: the looked-up fields change, the results stay.
    model.SetFloFreqID(floorDaily);
    freqOf(row, count, kind);
    EXPECT_EQ(kind, K::fptDaily);
    EXPECT_EQ(row.GlobalPeriodType, PT::ptNone);
    // Still 0, as the row has not been calculated since it was added.
    EXPECT_EQ(row.Times[1], 0);
    freqOf(methodRow, count, kind);
    EXPECT_EQ(kind, K::fptNoPeriodType); // the method has no daily frequency
    EXPECT_TRUE(methodRow.GlobalFreqText.isEmpty());

    // Switching calculation on already calculates once; the value read next is above 0 without a
    // further call.
    model.SetCalcOnChange(true);
    const double before = row.Times[1];
    ASSERT_GT(before, 0);
    // Counted from here, since the steps before may have notified as well.
    const int told = notifications;
    model.SetFurnishLevel(7); // 20 % above the plain time with a step of 10 %
    EXPECT_DOUBLE_EQ(row.Time, 24);
    EXPECT_DOUBLE_EQ(methodRow.Time, 9.6);
    // The result follows the row's time in proportion: 24 / 20 gives the factor 1.2.
    EXPECT_DOUBLE_EQ(row.Times[1], before * 1.2);
    // One change of level gives one notification, although two rows were read again.
    EXPECT_EQ(notifications, told + 1);
}

// The editor's calls replace what the user entered and look the row up again under its new ID.
// What makes up the row's identity stays, and so do the results, even with calculation on.
TEST_F(BasisSetRows, EditorChangesRewriteARowFromTheBasisSetWithoutCalculating)
{
    using TP = TParameterType;
    // Both rows start with IDs the set does not know, so each value found later must come from the
    // lookup of the change.
    const int object = add(IT::itObject, OT::otFloor, QStringLiteral("BRICK"));
    const int method = add(IT::itMethod, OT::otFloor, QStringLiteral("DRY"), rowOf(object).OID);
    rowOf(method).ModelFloorType = TModelFloorType::mftTrimMet1P2;
    const std::int32_t oid = rowOf(method).OID;
    model.SetCalcOnChange(true);
    // Done after calculation is switched on, because that step calculates and would overwrite the
    // 7.
    for (int i : {object, method}) {
        rowOf(i).Formula = QStringLiteral("A*2");
        rowOf(i).Locked = true;
        rowOf(i).Times[1] = 7; // a result no calculation gives
    }
    calc::TCalcElements &rows = model.GetElements();

    // This form takes a formula along with the fields; ChangeElement further down has no such
    // argument.
    rows.ChangeElementText(object, QStringLiteral("CARPET"), 1, QStringLiteral("P1+1"), false, TP::ptAmount,
                           TP::ptAmount, TRoundType::rtNotRounded, TPlanType::ptAllPlanTypes, false, 0,
                           K::fptNoPeriodType, PT::ptNone);
    EXPECT_EQ(rowOf(object).Formula, QStringLiteral("P1+1"));
    EXPECT_EQ(rowOf(object).NameText, QStringLiteral("Carpet"));
    EXPECT_EQ(rowOf(object).Time, 20);
    EXPECT_TRUE(rowOf(object).Locked);
    EXPECT_EQ(rowOf(object).Times[1], 7);

    // The method is looked up under its owner's new ID.
    rows.ChangeElement(method, QStringLiteral("WET"), 3, true, TP::ptAreaBased, TP::ptParameter1,
                       TRoundType::rtAlwaysUp, TPlanType::ptPlanType1, true, 2, K::fptWeekly, PT::ptPeriod3);
    const TCalcElement &m = rowOf(method);
    // The formula A*2 of the row is dropped by a change that brings none.
    EXPECT_TRUE(m.Formula.isEmpty());
    EXPECT_EQ(m.NameText, QStringLiteral("Wet cleaning"));
    EXPECT_EQ(m.Time, 8);
    EXPECT_EQ(m.WorkType, TWorkType::wtMachine);
    EXPECT_EQ(m.Amount, 3);
    EXPECT_EQ(m.ParameterB, TP::ptParameter1);
    EXPECT_EQ(m.RoundType, TRoundType::rtAlwaysUp);
    EXPECT_EQ(m.PlanType, TPlanType::ptPlanType1);
    EXPECT_EQ(m.LocPeriodType, PT::ptPeriod3);
    EXPECT_EQ(m.LocFreqMultiDiv, 2);
    // OID, the new mark, the lock and the model floor type are not part of the change and have to
    // survive the rewriting of the row.
    EXPECT_EQ(m.OID, oid);
    EXPECT_TRUE(m.New);
    EXPECT_TRUE(m.Locked);
    EXPECT_EQ(m.ModelFloorType, TModelFloorType::mftTrimMet1P2);
    EXPECT_EQ(m.Times[1], 7);
}

// The names show how far a change reaches. Starting at a group object it runs through the group
// objects that follow and includes the first row of another kind, then stops; starting at a group
// or an object it stays on that row.
TEST_F(BasisSetRows, ChangingAGroupObjectRefreshesTheRowsAfterItUpToTheFirstOtherRow)
{
    calc::TCalcElements &rows = model.GetElements();
    int header = 0;
    while (!(rowOf(header).ItemType == IT::itHeader && rowOf(header).ObjectType == OT::otFloor))
        ++header;
    // Rows put in place as they stand: a group, two group objects, three objects; all stale.
    const IT kinds[] = {IT::itGroup, IT::itGrpObj, IT::itGrpObj, IT::itObject, IT::itObject, IT::itObject};
    // Placed by index right behind the header in the order of the list and without owners, as the
    // reach of a change is judged here by the kind of the neighbouring rows.
    for (int k = 0; k < 6; ++k) {
        TElementInput in;
        in.ItemType = kinds[k];
        in.ObjectType = OT::otFloor;
        in.IDText = QStringLiteral("CARPET");
        in.NameText = QStringLiteral("stale");
        in.OID = 100 + k;
        rows.PutElement(true, header + 1 + k, in);
    }
    const auto names = [&] {
        QStringList out;
        for (int k = 0; k < 6; ++k)
            out << rowOf(header + 1 + k).NameText;
        return out;
    };
    // Hands the row its own values back, so the only thing that can change is what the lookup
    // writes.
    const auto change = [&](int Row) {
        const TCalcElement &r = rowOf(Row);
        rows.ChangeElementAndMethods(Row, r.IDText, r.Amount, r.Formula, r.LockedAmountFactor, r.ParameterA,
                                     r.ParameterB, r.RoundType, r.PlanType, r.UseLocalFreq, r.LocFreqMultiDiv,
                                     r.LocFreqPeriodType, r.LocPeriodType);
    };
    change(header + 1); // the group: itself only
    // The group objects directly below the group keep their old names: a group does not pass its
    // change on.
    EXPECT_EQ(names(), (QStringList{"Carpet", "stale", "stale", "stale", "stale", "stale"}));
    change(header + 2); // a group object: the next group object and the first object after it
    EXPECT_EQ(names(), (QStringList{"Carpet", "Carpet", "Carpet", "Carpet", "stale", "stale"}));
    change(header + 5); // an object: itself only
    EXPECT_EQ(names(), (QStringList{"Carpet", "Carpet", "Carpet", "Carpet", "Carpet", "stale"}));
    // The object that ended the run was filled completely, with its time and not just its name.
    EXPECT_EQ(rowOf(header + 4).Time, 20);
}

// A new floor replaces the model floor row with its methods; which methods come with it is the
// active user's choice, and the room model's rows belong to the level.
TEST_F(BasisSetRows, SettingTheFloorReplacesTheFloorRowsByTheNewFloorsChosenMethods)
{
    // The only method marked as standard, so that the choices all, standard and none give two, one
    // and no methods for CARPET.
    TObjectMethod *dry = method(*carpet, *floors, QStringLiteral("DRY"), 4, TWorkType::wtCleaning);
    dry->SetStandardMethod(true);
    // A floor without methods; its row has to come alone.
    TCustomObject *tiles = object(*floors, TFloorObject::StaticClassInfo(), QStringLiteral("TILES"), QStringLiteral("Tiles"));
    mappers.AddProxy(TUser::StaticClassInfo(), &TUserList::StaticClassInfo());
    // The list has to be registered and have an active user before SetFloor is called, since the
    // choice of methods is read from that user's settings.
    RegisterUserList();
    // A reference to the user's own settings, changed again for each case below.
    TUserSettings &settings = *TUserList::AddUser(7)->GetSettings();
    TUserList::SetActiveUser(7);
    calc::TCalcRoom room(nullptr);
    room.SetBasisSet(basis);
    int calculated = 0;
    room.SetOnCalculated([&](calc::TCalcModel &) { ++calculated; });
    // Describes each object and method row as ID, ordinal of its DBType, and 1 if its owner is the
    // floor row. So DRY 2 1 is a method under the floor, and CARPET 2 0 is the floor row itself.
    // Section rows are left out.
    const auto rows = [&room] {
        QStringList out;
        const calc::TCalcElements &e = room.GetElements();
        for (int i = 0; i < e.Count(); ++i)
            if (const TCalcElement *r = e.GetElement(i); r->ItemType == IT::itObject || r->ItemType == IT::itMethod) {
                const int underFloor = r->RelationIndex == e.GetFloorPos();
                out << QStringLiteral("%1 %2 %3").arg(r->IDText).arg(Ord(r->DBType)).arg(underFloor);
            }
        return out;
    };

    struct Case {
        TIncludeMethods include;
        TCustomObject *floor;
        QStringList rows;
    };
    // Neighbouring cases have different floors, because setting the floor that is already there
    // does nothing. The case without a floor has to leave no object or method rows, and the one
    // after it starts from that empty state. DRY is expected before WET, although CARPET got WET
    // first.
    const std::vector<Case> cases = {
        {TIncludeMethods::imAll, carpet, {"CARPET 2 0", "DRY 2 1", "WET 2 1"}},
        {TIncludeMethods::imStandard, tiles, {"TILES 2 0"}},
        {TIncludeMethods::imStandard, carpet, {"CARPET 2 0", "DRY 2 1"}},
        {TIncludeMethods::imNone, nullptr, {}},
        {TIncludeMethods::imNone, carpet, {"CARPET 2 0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rows.join(QLatin1Char('|')).toStdString());
        // Set before the floor, which reads the choice at the moment its rows are made.
        settings.SetAutoConnectObjectMethods(c.include);
        room.SetFloor(static_cast<TFloorObject *>(c.floor));
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(room.GetFloor(), c.floor);
    }
    // One calculation for each change of floor, the change to no floor included.
    EXPECT_EQ(calculated, int(cases.size()));
    room.SetFloor(static_cast<TFloorObject *>(carpet)); // the same floor: nothing
    EXPECT_EQ(calculated, int(cases.size()));

    // The same call on the plain model, which here has no basis set at all, to show that the kind
    // of the rows comes from the model and not from the floor.
    calc::TCalcModel plain;
    settings.SetAutoConnectObjectMethods(TIncludeMethods::imAll);
    plain.SetFloor(static_cast<TFloorObject *>(carpet));
    const calc::TCalcElement *floorRow =
        plain.GetElements().GetElement(plain.GetElements().IndexOfModelFloor(TModelFloorType::mftFloor));
    // Stops the test before the next line would follow a null pointer.
    ASSERT_NE(floorRow, nullptr);
    EXPECT_EQ(floorRow->DBType, TDBType::dbBasisModel);
}

} // namespace
} // namespace kv::test
