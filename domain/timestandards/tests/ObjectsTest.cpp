/*
 * Checks the objects of a set from loading to copying, and the patterns they are shown with. The
 * bulk load tests build small tables in memory, fill the method catalogue and the frequency
 * profiles of a set first, and then add objects whose method and frequency rows refer to those by
 * ID. Later tests cover the order of the export walk, groups and their member amounts, and what
 * Assign takes over. The last two deal with the patterns of the system list. Many of the IDs
 * differ in case on purpose, because keys must match regardless of case.
 */
#include "domain/timestandards/tests/TimeStandardFixture.h"

#include "domain/core/CollectionModifyers.h"
#include "domain/timestandards/ObjectRowTables.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace kv::test {
namespace {

// Records the user IDs the export walk visits, writes no line.
class TRecordingExport : public TExportModifyer {
public:
    bool ModifyObject() override
    {
        // The walk may present subjects that are not a TBaseObject; these are passed over without
        // an entry.
        if (auto *o = dynamic_cast<TBaseObject *>(GetSubject()))
            Visited << o->GetUserID();
        return false;
    }
    // Filled in the order of the visits, so a comparison checks the sorting of the walk as well as
    // its content.
    QStringList Visited;
};

using Objects = TimeStandardTest;

// Lists order these classes by the stored user ID in place: each must answer GetUserID with it.
TEST_F(Objects, ClassesComparedInPlaceAnswerTheStoredUserID)
{
    // A class that joins the in-place comparison belongs in this array too, or nothing here checks
    // that its stored ID and GetUserID agree.
    const TClassInfo *classes[] = {&TObjectFreq::StaticClassInfo(), &TObjectMethod::StaticClassInfo(),
                                   &TFloorObject::StaticClassInfo(), &TWallObject::StaticClassInfo(),
                                   &TWallGroup::StaticClassInfo()};
    for (const TClassInfo *cls : classes) {
        TOwned<TBaseObject> made = MakeObjectOf(cls);
        // A lower-case ID is used so that a GetUserID that changed the case would differ from the
        // stored text.
        made->SetUserIDEx(QStringLiteral("w1"));
        const QString *stored = made->StoredUserID();
        // Stops the test before the pointer is followed; a null pointer means that the class
        // offers no stored ID to compare in place.
        ASSERT_NE(stored, nullptr) << cls->ClassName.toStdString();
        EXPECT_EQ(*stored, made->GetUserID()) << cls->ClassName.toStdString();
    }
}

TEST_F(Objects, BulkLoadOfAFloorSet)
{
    auto *set = make<TFloorObjectSet>();
    set->SetUserID(QStringLiteral("FS"));
    const int setID = set->GetOID();
    // Catalogue and profiles have to be filled before the objects load, since method and frequency
    // rows are tied to them by ID. The _std row supplies the base method.
    TDataBaseTable catalogue = MakeTable({"ID", "IDX", "Name", "Comment"}, {{"_std", 100, "Std", ""}, {"WET", 101, "Wet", ""}});
    for (int r = 0; r < catalogue.RowCount(); ++r)
        set->GetMethodList()->AddMethodFromDbTable(catalogue, r);
    TDataBaseTable profiles = MakeTable({"IDX", "ID", "Name", "Comment"}, {{500, "STD", "Standard", ""}});
    set->GetFreqProfileList()->AddFreqProfileFromDbTable(profiles, nullptr, 0);
    set->GetFreqProfileList()->AddFreqProfileFromDbTable(profiles, nullptr, 0);
    // The same row was added twice; the second call finds the profile already there and adds
    // nothing.
    EXPECT_EQ(set->GetFreqProfileList()->GetCount(), 1);

    QStringList objectColumns = {"IDX", "NormalType", "ObjectType", "Name", "Unit", "ID", "UnitType", "Note", "Comment"};
    std::vector<QVariant> floorRow = {200, true, 2, "Linoleum", "m2", "F1", 1, "", ""};
    // A floor row has one column per slot, holding the ID of the method used there. Just TrimMet2
    // is filled, with wet in lower case although the catalogue says WET.
    for (const char *slot : TFloorObject::SlotNames()) {
        objectColumns << QLatin1String(slot);
        floorRow.push_back(QLatin1String(slot) == QLatin1String("TrimMet2") ? QVariant("wet") : QVariant(""));
    }
    TDataBaseTable objects = MakeTable(objectColumns, {floorRow});
    // The rows write f1, _STD and wet where the object and the catalogue have F1, _std and WET, so
    // each link depends on a comparison that ignores case. The 400 in FurnishTime3IDX ties method
    // 301 to the record with its level times.
    TDataBaseTable methods = MakeTable(
        {"SetID", "ObjectID", "MethodID", "IDX", "Time1", "Time2", "Time3", "Time4", "Time5", "Cost", "FurnishTime1IDX",
         "FurnishTime2IDX", "FurnishTime3IDX", "FurnishTime4IDX", "FurnishTime5IDX", "WorkType", "StandardMethod", "Comment"},
        {{setID, "f1", "_STD", 300, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, false, ""},
         {setID, "f1", "wet", 301, 0, 0, 10, 0, 0, 0, 0, 0, 400, 0, 0, 1, true, ""}});
    methods.SortDBTable("SetID", "ObjectID", "MethodID", "IDX");
    // Row 600 names the profile as std and still matches STD. Row 601 names a profile the set does
    // not have and is dropped, which leaves one frequency.
    TDataBaseTable freqs = MakeTable(
        {"SetID", "ObjectID", "MethodID", "FreqProfileID", "IDX", "LockedFrequencyType", "MultiplyDivide",
         "FrequencyType", "FreqPeriodType"},
        {{setID, "F1", "WET", "std", 600, false, 3, 3, 1}, {setID, "F1", "WET", "NOPE", 601, false, 1, 3, 1}});
    freqs.SortDBTable("SetID", "ObjectID", "MethodID", "FreqProfileID");
    // Level 1 of this record is entered by hand. The 7 must therefore come back as stored, where
    // an automatic level would be derived from the plain time of 10.
    TDataBaseTable furnish = MakeTable({"IDX", "Time1", "AutoTime1"}, {{400, 7.0, false}});

    TCustomObjectList *list = set->GetObjectList();
    list->AddObjectFromDbTable(objects, methods, freqs, furnish, list, TObjectType::otFloor, 0);
    // Column 3 is the name. Loading the row again with the same IDX must neither add a second
    // object nor overwrite the first, so the text stays Linoleum.
    objects.SetField(0, 3, "Changed");
    list->AddObjectFromDbTable(objects, methods, freqs, furnish, list, TObjectType::otFloor, 0);
    ASSERT_EQ(list->GetCount(), 1);
    auto *floor = static_cast<TFloorObject *>(list->GetItems(0));
    EXPECT_EQ(floor->GetText(), QStringLiteral("Linoleum"));
    TObjectMethodList *own = floor->GetObjectMethodList();
    // Here the base method counts as an item, unlike in the catalogue of the set: the rows 300 and
    // 301 give a count of 2.
    ASSERT_EQ(own->GetCount(), 2);
    EXPECT_EQ(own->GetBaseMethod()->GetOID(), 300);
    TObjectMethod *wet = floor->GetMethodByType(TModelFloorType::mftTrimMet2P1);
    ASSERT_NE(wet, nullptr);
    EXPECT_EQ(wet->GetOID(), 301);
    // The parts of TrimMet2 share one slot, so P1 and P3 give the same method; the empty floor
    // slot gives null.
    EXPECT_EQ(floor->GetMethodByType(TModelFloorType::mftTrimMet2P3), wet);
    EXPECT_EQ(floor->GetMethodByType(TModelFloorType::mftFloor), nullptr);
    EXPECT_EQ(wet->GetMethod()->GetOID(), 101);
    ASSERT_EQ(wet->GetTObjectFreqList()->GetCount(), 1);
    // The frequency is looked up by its profile object, which works only if the load linked row
    // 600 to the profile of this very set.
    EXPECT_EQ(wet->GetTObjectFreqList()->FindItem(set->GetFreqProfileList()->GetItems(0))->GetMultiplyDivide(), 3);
    EXPECT_DOUBLE_EQ(wet->GetTime(3, 1), 7);
    // The base method stands in no slot and still does not count as unassigned; the other method
    // is used by TrimMet2.
    EXPECT_FALSE(floor->AnyUnassignedMethods());
}

// Every stored column of an object row, a group row and a frequency row arrives, a unit kind
// outside its enumeration as unit based; the keys are kept as stored.
TEST_F(Objects, BulkLoadMovesEveryStoredFieldOfObjectsGroupsAndFrequencies)
{
    // Registers the inventory classes with the memory mappers before the first object of these
    // kinds is made. The group is registered without a list class.
    for (const auto &[cls, list] : std::vector<std::pair<const TClassInfo *, const TClassInfo *>>{
             {&TInventoryObjectSet::StaticClassInfo(), &TInventoryObjectSetList::StaticClassInfo()},
             {&TInventoryObject::StaticClassInfo(), &TInventoryObjectList::StaticClassInfo()},
             {&TInventoryGroup::StaticClassInfo(), nullptr},
             {&TInventoryFreq::StaticClassInfo(), &TInventoryFreqList::StaticClassInfo()}})
        mappers.AddProxy(*cls, list);
    auto *set = make<TInventoryObjectSet>();
    const int setID = set->GetOID();
    TDataBaseTable catalogue = MakeTable({"ID", "IDX", "Name", "Comment"}, {{"M", 101, "Mop", ""}});
    set->GetMethodList()->AddMethodFromDbTable(catalogue, 0);
    TDataBaseTable profiles = MakeTable({"IDX", "ID", "Name", "Comment"}, {{500, "P", "Weekly", ""}});
    set->GetFreqProfileList()->AddFreqProfileFromDbTable(profiles, nullptr, 0);

    // NormalType decides what a row becomes: true makes row 200 an object, false makes row 201 a
    // group. The values differ from column to column, so two columns swapped in the load would be
    // noticed.
    TDataBaseTable objects = MakeTable(
        {"IDX", "NormalType", "ObjectType", "Name", "Unit", "ID", "UnitType", "Note", "Comment", "FloorBound",
         "SubtractFromObjArea", "FloorArea", "Perimeter", "HorizontalArea"},
        {{200, true, 1, "Desk", "pc", "d1", 2, "oak", "by the window", true, true, 1.5, 4.25, 0.75},
         {201, false, 1, "Office", "set", "G1", 9, "", "grouped", false, false, 0.0, 0.0, 0.0}});
    // The object is written D1 here and d1 in its own row; the methods must still reach it, while
    // the object keeps d1.
    TDataBaseTable methods = MakeTable({"SetID", "ObjectID", "MethodID", "IDX", "Time1", "Comment"},
                                       {{setID, "D1", "M", 300, 1, ""}});
    TDataBaseTable freqs = MakeTable(
        {"SetID", "ObjectID", "MethodID", "FreqProfileID", "IDX", "LockedFrequencyType", "MultiplyDivide",
         "FrequencyType", "FreqPeriodType"},
        {{setID, "D1", "M", "P", 600, true, -2, 4, 2}});
    // A table without rows: the method has no level times to look up.
    TDataBaseTable furnish = MakeTable({"IDX"}, {});
    TCustomObjectList *list = set->GetObjectList();
    for (int r = 0; r < objects.RowCount(); ++r)
        list->AddObjectFromDbTable(objects, methods, freqs, furnish, list, TObjectType::otInventory, r);
    ASSERT_EQ(list->GetCount(), 2);

    auto *desk = dynamic_cast<TInventoryObject *>(list->GetItemByID(200, true));
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ((std::array{desk->GetUserIDEx(), desk->GetText(), desk->GetUnitText(), desk->GetNote(), desk->GetComment()}),
              (std::array<QString, 5>{"d1", "Desk", "pc", "oak", "by the window"}));
    // The stored 2 arrives as utCircumBased, whereas the 9 of the group lies outside the
    // enumeration and becomes utUnitBased.
    EXPECT_EQ(desk->GetUnitType(), TUnitType::utCircumBased);
    EXPECT_EQ((std::array{desk->GetFloorBound(), desk->GetSubtractFromArea()}), (std::array{true, true}));
    EXPECT_EQ((std::array{desk->GetFloorArea(), desk->GetPerimeter(), desk->GetHorizontalArea()}),
              (std::array{1.5, 4.25, 0.75}));
    auto *group = dynamic_cast<TInventoryGroup *>(list->GetItemByID(201, true));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ((std::array{group->GetUserIDEx(), group->GetText(), group->GetUnitText(), group->GetComment()}),
              (std::array<QString, 4>{"G1", "Office", "set", "grouped"}));
    EXPECT_EQ(group->GetUnitType(), TUnitType::utUnitBased);

    ASSERT_EQ(desk->GetObjectMethodList()->GetCount(), 1);
    TObjectFreqList *frequencies = desk->GetObjectMethodList()->GetItems(0)->GetTObjectFreqList();
    // Asserted before GetItems(0), so that a missing frequency ends the test here instead of
    // reading past the end of the list.
    ASSERT_EQ(frequencies->GetCount(), 1);
    TObjectFreq *freq = frequencies->GetItems(0);
    EXPECT_EQ(freq->GetOID(), 600);
    EXPECT_EQ(freq->GetFreqProfile(), set->GetFreqProfileList()->GetItems(0));
    EXPECT_TRUE(freq->GetLocked());
    EXPECT_EQ(freq->GetMultiplyDivide(), -2);
    // The numbers 4 and 2 are the stored values of the row, converted to the enumerations for the
    // comparison.
    EXPECT_EQ(freq->GetFrequencyType(), EnumValue<TFreqPeriodType>(4));
    EXPECT_EQ(freq->GetPeriodType(), EnumValue<TPeriodType>(2));
}

// The method rows of an object come in any method order; each method gets exactly the frequency
// rows of its own object and method, also when the rows of the next object follow at once.
TEST_F(Objects, BulkLoadGivesEveryMethodRowItsOwnFrequencies)
{
    auto *set = make<TWallObjectSet>();
    const int setID = set->GetOID();
    TDataBaseTable catalogue =
        MakeTable({"ID", "IDX", "Name", "Comment"}, {{"A", 101, "", ""}, {"B", 102, "", ""}, {"C", 103, "", ""}});
    for (int r = 0; r < catalogue.RowCount(); ++r)
        set->GetMethodList()->AddMethodFromDbTable(catalogue, r);
    TDataBaseTable profiles = MakeTable({"IDX", "ID", "Name", "Comment"}, {{500, "P1", "", ""}, {501, "P2", "", ""}});
    for (int r = 0; r < profiles.RowCount(); ++r)
        set->GetFreqProfileList()->AddFreqProfileFromDbTable(profiles, nullptr, r);

    TDataBaseTable objects = MakeTable({"IDX", "NormalType", "ObjectType", "Name", "Unit", "ID", "UnitType", "Note", "Comment"},
                                       {{200, true, 3, "One", "", "O1", 1, "", ""}, {201, true, 3, "Two", "", "O2", 1, "", ""}});
    // Object O1 has its methods in the order c, A, b, so the load can't count on methods and
    // frequencies advancing in step. The row of o2 follows directly and tests the border between
    // two objects.
    TDataBaseTable methods = MakeTable({"SetID", "ObjectID", "MethodID", "IDX", "Time1", "Comment"},
                                       {{setID, "O1", "c", 301, 1, ""},
                                        {setID, "O1", "A", 302, 1, ""},
                                        {setID, "O1", "b", 303, 1, ""},
                                        {setID, "o2", "A", 310, 1, ""}});
    methods.SortDBTable("SetID", "ObjectID"); // the methods of one object stay in their order
    // MultiplyDivide serves as a mark that tells the rows apart. Both rows marked 9 must vanish:
    // 604 names an unknown profile, and 605 belongs to another set although its object and method
    // match.
    TDataBaseTable freqs = MakeTable(
        {"SetID", "ObjectID", "MethodID", "FreqProfileID", "IDX", "LockedFrequencyType", "MultiplyDivide", "FrequencyType",
         "FreqPeriodType"},
        {{setID, "O1", "a", "P1", 600, false, 1, 3, 1},
         {setID, "O1", "A", "p2", 601, false, 2, 3, 1},
         {setID, "O1", "C", "P2", 602, false, 3, 3, 1},
         {setID, "O1", "C", "NONE", 604, false, 9, 3, 1},
         {setID, "O2", "A", "P1", 603, false, 4, 3, 1},
         {setID + 1, "O2", "A", "P1", 605, false, 9, 3, 1}});
    TDataBaseTable furnish = MakeTable({"IDX"}, {});
    TCustomObjectList *list = set->GetObjectList();
    for (int r = 0; r < objects.RowCount(); ++r)
        list->AddObjectFromDbTable(objects, methods, freqs, furnish, list, TObjectType::otWall, r);

    // Method C takes only the 3, A takes both 1 and 2 despite the spellings a and A, B has no
    // rows, and the A of the second object takes its own 4.
    const std::vector<std::pair<int, std::vector<int>>> expected = {
        {301, {3}}, {302, {1, 2}}, {303, {}}, {310, {4}}};
    std::vector<std::pair<int, std::vector<int>>> loaded;
    for (TBaseObject *object : list->RawItems()) {
        TObjectMethodList *own = static_cast<TCustomObject *>(object)->GetObjectMethodList();
        for (int m = 0; m < own->GetCount(); ++m) {
            TObjectFreqList *frequencies = own->GetItems(m)->GetTObjectFreqList();
            // Holds for method B as well: a list for which no rows were found counts as loaded and
            // empty.
            EXPECT_TRUE(frequencies->GetLoaded());
            std::vector<int> counts;
            for (int f = 0; f < frequencies->GetCount(); ++f)
                counts.push_back(frequencies->GetItems(f)->GetMultiplyDivide());
            loaded.emplace_back(own->GetItems(m)->GetOID(), counts);
        }
    }
    // Sorting by method ID makes the comparison independent of the order in which the lists hold
    // their items.
    std::sort(loaded.begin(), loaded.end());
    EXPECT_EQ(loaded, expected);
}

// Tables shared by the loads of many rows give every object what a load per row gives it, in
// whatever order the rows come and from unsorted tables: an object's rows are looked for where the
// last object's ended, else searched.
TEST_F(Objects, SharedTablesLoadWhatALoadPerRowLoads)
{
    using TDigest = std::vector<std::tuple<QString, int, std::vector<int>>>;
    // Each load moves its IDs on by 1000. The highest number added is 606, so the IDs written in
    // the tables of one load don't meet those of another, and objects left from earlier loads are
    // not taken for the new ones.
    int offset = 0;
    auto load = [&](bool Shared, const std::vector<int> &Order) {
        offset += 1000;
        auto *set = make<TWallObjectSet>();
        const int s = set->GetOID();
        TDataBaseTable catalogue = MakeTable({"ID", "IDX", "Name", "Comment"},
                                             {{"A", offset + 101, "", ""}, {"B", offset + 102, "", ""}, {"C", offset + 103, "", ""}});
        for (int r = 0; r < catalogue.RowCount(); ++r)
            set->GetMethodList()->AddMethodFromDbTable(catalogue, r);
        TDataBaseTable profiles = MakeTable({"IDX", "ID", "Name", "Comment"}, {{offset + 500, "P1", "", ""}, {offset + 501, "P2", "", ""}});
        for (int r = 0; r < profiles.RowCount(); ++r)
            set->GetFreqProfileList()->AddFreqProfileFromDbTable(profiles, nullptr, r);
        TDataBaseTable objects = MakeTable({"IDX", "NormalType", "ObjectType", "Name", "Unit", "ID", "UnitType", "Note", "Comment"},
                                           {{offset + 200, true, 3, "", "", "O1", 1, "", ""},
                                            {offset + 201, true, 3, "", "", "o2", 1, "", ""},
                                            {offset + 202, true, 3, "", "", "O3", 1, "", ""}, // rows of another set only
                                            {offset + 203, true, 3, "", "", "O4", 1, "", ""}});
        // The rows of O1 stand at positions 1, 2 and 5 and those of O4 at 0 and 6, so a loader
        // that only reads on from one match would miss some. O3 has a row in set s + 1 only and
        // must end up without methods.
        TDataBaseTable methods = MakeTable({"SetID", "ObjectID", "MethodID", "IDX", "Time1", "Comment"},
                                           {{s, "O4", "A", offset + 340, 1, ""},
                                            {s, "O1", "c", offset + 301, 1, ""},
                                            {s, "o1", "A", offset + 302, 1, ""},
                                            {s, "O2", "b", offset + 320, 1, ""},
                                            {s + 1, "O3", "A", offset + 399, 1, ""},
                                            {s, "O1", "B", offset + 303, 1, ""},
                                            {s, "o4", "C", offset + 341, 1, ""}});
        // Also unsorted, and again 9 marks rows that must not show up: 605 belongs to another set,
        // and 606 names a method that O3 does not have in this set.
        TDataBaseTable freqs = MakeTable({"SetID", "ObjectID", "MethodID", "FreqProfileID", "IDX", "LockedFrequencyType",
                                          "MultiplyDivide", "FrequencyType", "FreqPeriodType"},
                                         {{s, "O1", "A", "P1", offset + 600, false, 1, 3, 1},
                                          {s, "O4", "C", "P2", offset + 601, false, 2, 3, 1},
                                          {s, "O2", "B", "p1", offset + 602, false, 3, 3, 1},
                                          {s, "o1", "C", "P2", offset + 603, false, 4, 3, 1},
                                          {s, "O4", "A", "P1", offset + 604, false, 5, 3, 1},
                                          {s + 1, "O4", "A", "P1", offset + 605, false, 9, 3, 1},
                                          {s, "O3", "A", "P1", offset + 606, false, 9, 3, 1}});
        TDataBaseTable furnish = MakeTable({"IDX"}, {});
        TCustomObjectList *list = set->GetObjectList();
        // One instance serves all rows of a load, so its state carries over from one object to the
        // next; the branch without it passes the plain tables for each row.
        TObjectRowTables tables(methods, freqs, furnish);
        for (int r : Order)
            if (Shared)
                list->AddObjectFromDbTable(objects, tables, r);
            else
                list->AddObjectFromDbTable(objects, methods, freqs, furnish, list, TObjectType::otWall, r);
        TDigest digest;
        for (TBaseObject *object : list->RawItems()) {
            TObjectMethodList *own = static_cast<TCustomObject *>(object)->GetObjectMethodList();
            // Also true for O3, whose method list is loaded but empty.
            EXPECT_TRUE(own->GetLoaded());
            for (int m = 0; m < own->GetCount(); ++m) {
                TObjectFreqList *frequencies = own->GetItems(m)->GetTObjectFreqList();
                std::vector<int> values;
                for (int f = 0; f < frequencies->GetCount(); ++f)
                    values.push_back(frequencies->GetItems(f)->GetMultiplyDivide());
                // The ID is raised to upper case because one object is stored as o2, and the
                // offset is taken off so that digests of different loads can be compared.
                digest.emplace_back(object->GetUserID().toUpper(), own->GetItems(m)->GetOID() - offset, values);
            }
        }
        // Needed beside the digest: O3 has no methods and leaves no entry there, so its loss would
        // go unnoticed.
        EXPECT_EQ(list->GetCount(), 4);
        std::sort(digest.begin(), digest.end());
        return digest;
    };
    // Method 301 is the c of O1 and takes row 603 with the value 4, method 302 is its A and takes
    // row 600 with the value 1, and 303 finds no row. The A of O4 takes 5 and its C takes 2.
    const TDigest expected = {{"O1", 301, {4}}, {"O1", 302, {1}}, {"O1", 303, {}},
                              {"O2", 320, {3}}, {"O4", 340, {5}}, {"O4", 341, {2}}};
    // Orders that run forwards, backwards and mixed, so that the next object's rows are not always
    // those after the last object's and the search has to step in.
    for (const std::vector<int> &order : {std::vector<int>{0, 1, 2, 3}, {3, 2, 1, 0}, {1, 3, 0, 2}, {2, 0, 3, 1}})
        for (bool shared : {false, true})
            EXPECT_EQ(load(shared, order), expected) << (shared ? "shared" : "per row") << ", first row " << order[0];
}

TEST_F(Objects, GroupsExportAfterObjectsAndKeepAmountsWhenCopied)
{
    auto *set = make<TWallObjectSet>();
    TCustomObjectList *list = set->GetObjectList();
    // Added out of order and in mixed case, so that the sorted result below can't come from the
    // order of adding.
    for (const char *id : {"B", "a"})
        list->Add(TWallObject::StaticClassInfo())->SetUserID(QLatin1String(id));
    for (const char *id : {"Z", "C"})
        list->AddGrpObj()->SetUserID(QLatin1String(id));
    EXPECT_EQ(list->GetGroupCount(), 2);
    // The z has to find group Z. No group is called Q, so the second row adds nothing and creates
    // no group, as the walk below shows with its four entries.
    TDataBaseTable members = MakeTable({"ObjectGrpID", "ObjectID", "Amount"}, {{"z", "B", 3}, {"Q", "a", 2}});
    list->AddGroupObjectFromDbTable(members, list, TObjectType::otWall, 0);
    list->AddGroupObjectFromDbTable(members, list, TObjectType::otWall, 1);

    TRecordingExport walk;
    list->ModifyChildren(walk);
    // Objects come before groups, each part sorted without regard to case; a plain comparison of
    // characters would put B before a.
    EXPECT_EQ(walk.Visited, (QStringList{"a", "B", "C", "Z"}));

    TGroupObject *z = nullptr;
    // Searches by ID, because the test makes no assumption about the index at which a group
    // stands.
    for (int i = 0; i < list->GetGroupCount(); ++i)
        if (list->GetGroupObject(i)->GetUserID() == QLatin1String("Z"))
            z = list->GetGroupObject(i);
    ASSERT_NE(z, nullptr);
    ASSERT_EQ(z->GetMemberList()->GetCount(), 1);
    EXPECT_EQ(z->GetMemberList()->GetAmount(0), 3);

    auto *other = make<TWallObjectSet>();
    // The second set gets a B of its own, so that the copied group can have a member within its
    // own set.
    other->GetObjectList()->Add(TWallObject::StaticClassInfo())->SetUserID(QStringLiteral("B"));
    auto *copy = static_cast<TGroupObject *>(other->GetObjectList()->AddGrpObj());
    copy->Assign(z);
    ASSERT_EQ(copy->GetMemberList()->GetCount(), 1);
    EXPECT_EQ(copy->GetMemberList()->GetAmount(0), 3);
    // The member has to be the B of the other set. A copy still pointing at the object of the
    // first set would have the right count and amount and fail only here.
    EXPECT_EQ(copy->GetMemberList()->GetItems(0)->OwnerRef(), other);

    // A floor list has no groups and answers null, so callers must check before they create one.
    EXPECT_EQ(TFloorObjectList().GetGroupClass(), nullptr);
    EXPECT_EQ(TWallObjectList().GetGroupClass(), &TWallGroup::StaticClassInfo());
}

// A copy of a set, an object, a method and a frequency takes each stored column of theirs; the
// object's note stays the target's own, its methods and the method's profile come by reference.
TEST_F(Objects, ACopyTakesTheStoredColumnsOfSetObjectMethodAndFrequency)
{
    // The inventory classes used here need a proxy in the memory mappers before their first object
    // is made.
    for (const auto &[cls, list] : std::vector<std::pair<const TClassInfo *, const TClassInfo *>>{
             {&TInventoryObjectSet::StaticClassInfo(), &TInventoryObjectSetList::StaticClassInfo()},
             {&TInventoryObject::StaticClassInfo(), &TInventoryObjectList::StaticClassInfo()},
             {&TInventoryFreq::StaticClassInfo(), &TInventoryFreqList::StaticClassInfo()}})
        mappers.AddProxy(*cls, list);
    auto *set = make<TInventoryObjectSet>();
    set->SetTimeDiffFactor(1.25);
    auto *otherSet = make<TInventoryObjectSet>();
    otherSet->Assign(set);
    EXPECT_DOUBLE_EQ(otherSet->GetTimeDiffFactor(), 1.25);

    TCustomObjectList *objects = set->GetObjectList();
    auto *from = static_cast<TInventoryObject *>(objects->Add(TInventoryObject::StaticClassInfo()));
    from->SetUserID(QStringLiteral("D1"));
    from->SetUnitText(QStringLiteral("pc"));
    from->SetUnitType(TUnitType::utCircumBased);
    from->SetNote(QStringLiteral("oak"));
    // The three measures are all different, so a copy that mixed up two of them would fail.
    from->SetFloorArea(1.5);
    from->SetFloorBound(true);
    from->SetHorizontalArea(0.75);
    from->SetPerimeter(4.25);
    from->SetSubtractFromArea(true);
    auto *to = static_cast<TInventoryObject *>(objects->Add(TInventoryObject::StaticClassInfo()));
    to->SetUserID(QStringLiteral("D2"));
    // Given before Assign, so that the check can tell a note that was kept from one that was
    // copied or emptied.
    to->SetNote(QStringLiteral("pine"));
    to->Assign(from);
    EXPECT_EQ((std::array{to->GetUnitText(), to->GetNote()}), (std::array<QString, 2>{"pc", "pine"}));
    EXPECT_EQ(to->GetUnitType(), TUnitType::utCircumBased);
    EXPECT_EQ((std::array{to->GetFloorBound(), to->GetSubtractFromArea()}), (std::array{true, true}));
    EXPECT_EQ((std::array{to->GetFloorArea(), to->GetHorizontalArea(), to->GetPerimeter()}), (std::array{1.5, 0.75, 4.25}));

    auto *method = make<TObjectMethod>();
    // Five distinct values, each exactly representable in binary, which lets the arrays be
    // compared for equality without a tolerance.
    const std::array times{1.5, 2.5, 3.5, 4.5, 5.5};
    method->SetTime1(times[0]);
    method->SetTime2(times[1]);
    method->SetTime3(times[2]);
    method->SetTime4(times[3]);
    method->SetTime5(times[4]);
    method->SetCost(12.75);
    method->SetStandardMethod(true);
    method->SetWorkType(TWorkType::wtMachine);
    auto *methodCopy = make<TObjectMethod>();
    methodCopy->Assign(method);
    EXPECT_EQ((std::array{methodCopy->GetTime1(), methodCopy->GetTime2(), methodCopy->GetTime3(), methodCopy->GetTime4(),
                          methodCopy->GetTime5()}),
              times);
    EXPECT_DOUBLE_EQ(methodCopy->GetCost(), 12.75);
    EXPECT_TRUE(methodCopy->GetStandardMethod());
    EXPECT_EQ(methodCopy->GetWorkType(), TWorkType::wtMachine);

    auto *freq = make<TObjectFreq>();
    freq->SetLocked(true);
    // A negative value checks that the sign survives the copy.
    freq->SetMultiplyDivide(-3);
    freq->SetFrequencyType(TFreqPeriodType::fptWeekly);
    freq->SetPeriodType(TPeriodType::ptPeriod2);
    auto *freqCopy = make<TObjectFreq>();
    freqCopy->Assign(freq);
    EXPECT_TRUE(freqCopy->GetLocked());
    EXPECT_EQ(freqCopy->GetMultiplyDivide(), -3);
    EXPECT_EQ(freqCopy->GetFrequencyType(), TFreqPeriodType::fptWeekly);
    EXPECT_EQ(freqCopy->GetPeriodType(), TPeriodType::ptPeriod2);
}

TEST_F(Objects, PatternsOfTheSystemList)
{
    TOwned<TSystemGridList> system(new TSystemGridList());
    TGrid *unassigned = system->GetDefaultGrid();
    ASSERT_NE(unassigned, nullptr);
    EXPECT_EQ(unassigned->GetUserID(), QStringLiteral("[Unassigned]"));
    // Asking twice must give the same pattern; the getter does not add another at each call.
    EXPECT_EQ(system->GetDefaultGrid(), unassigned);
    TGrid *inactive = system->GetInactiveGrid();
    // Counted after GetInactiveGrid, so the inactive pattern is included and its deletion lowers
    // the count by exactly one.
    const int count = system->GetCount();
    inactive->Delete();
    EXPECT_EQ(system->GetCount(), count - 1);
    // The getter makes the pattern anew when it is gone, with its type and its ID, and the count
    // returns to the earlier value.
    TGrid *again = system->GetInactiveGrid();
    EXPECT_EQ(system->GetCount(), count);
    EXPECT_EQ(again->GetGridType(), TGridType::gtInactive);
    EXPECT_EQ(again->GetUserID(), QStringLiteral("[Inactive]"));

    auto *green = make<TGrid>();
    // With a fill colour the pattern counts as colour only; with -1 it has none and counts as
    // bitmap only.
    green->SetFillColor(65280);
    EXPECT_TRUE(green->GetOnlyColor());
    green->SetFillColor(-1);
    EXPECT_FALSE(green->GetOnlyColor());
    EXPECT_TRUE(green->GetOnlyBitmap());
}

TEST_F(Objects, AnObjectWithoutCustomerTakesTheSystemPattern)
{
    auto *system = static_cast<TGridList *>(TPDList::GetInstance()->GetSystemGridList());
    ASSERT_NE(system, nullptr);
    // The pattern goes into the list that the TPDList instance holds, because that is where an
    // object without a customer looks for one.
    auto *pattern = static_cast<TGrid *>(system->Add());
    pattern->SetGridType(TGridType::gtFloorType);
    pattern->SetUserID(QStringLiteral("F1"));
    // Taken before any object asks for its pattern; the same count afterwards proves that neither
    // the hit nor the miss added one.
    const int count = system->GetCount();

    auto *set = make<TFloorObjectSet>();
    TCustomObject *f1 = set->GetObjectList()->Add(TFloorObject::StaticClassInfo());
    f1->SetUserID(QStringLiteral("F1"));
    TCustomObject *f2 = set->GetObjectList()->Add(TFloorObject::StaticClassInfo());
    f2->SetUserID(QStringLiteral("F2"));
    // F1 finds the pattern of the floor type that has its own ID, and the pattern then refers back
    // to the object. F2 has no match and gets null, not a default pattern.
    EXPECT_EQ(f1->GetGrid(), pattern);
    EXPECT_EQ(pattern->GridObjectRef(), f1);
    EXPECT_EQ(f2->GetGrid(), nullptr);
    EXPECT_EQ(system->GetCount(), count);
    EXPECT_EQ(f1->GetAmountByBaseObject(), 0);
    // The type derived from the object equals the one set on the pattern above.
    EXPECT_EQ(TGridList::ObjToGridType(f1), TGridType::gtFloorType);
}

} // namespace
} // namespace kv::test
