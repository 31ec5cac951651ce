// The time-standard library's tables on SQLite and on the server: object sets of every kind, objects and groups,
// catalogues with their base method, object methods with furnish times and frequencies, and the
// relation lines of levels, work plans and relations; each written, then read back from the rows
// with empty identity maps.

#include "persistence/mappers/LevelProxy.h"
#include "persistence/mappers/MethodProxy.h"
#include "persistence/mappers/ObjectProxy.h"
#include "persistence/mappers/tests/PgMapperDatabase.h"

#include "domain/levels/FloorRelations.h"
#include "domain/levels/ObjectRelations.h"
#include "domain/levels/Rooms.h"
#include "domain/levels/WorkPlans.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/FurnishTimes.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"

#include <gtest/gtest.h>

#include <tuple>

namespace kv::test {
namespace {

using O = TObjectType;

// The order carries meaning: entry k is the set class of object kind k + 1, so index 0 is
// inventory (kind 1), index 2 walls (kind 3) and index 5 windows (kind 6). The sets test compares
// stored kind numbers and picks OIDs by these positions, so a new or moved entry changes what it
// expects.
const TClassInfo *const kSetClasses[] = {
    &TInventoryObjectSet::StaticClassInfo(), &TFloorObjectSet::StaticClassInfo(), &TWallObjectSet::StaticClassInfo(),
    &TCeilingObjectSet::StaticClassInfo(),   &TSuppTimeObjectSet::StaticClassInfo(), &TWindowObjectSet::StaticClassInfo(),
    &TOutdoorObjectSet::StaticClassInfo()};
// Runs parallel to kSetClasses: entry k is the list class that loads the sets of kSetClasses[k].
// Both are read with one index, so the two arrays have to change together.
const TClassInfo *const kSetListClasses[] = {
    &TInventoryObjectSetList::StaticClassInfo(), &TFloorObjectSetList::StaticClassInfo(),
    &TWallObjectSetList::StaticClassInfo(),      &TCeilingObjectSetList::StaticClassInfo(),
    &TSuppTimeObjectSetList::StaticClassInfo(),  &TWindowObjectSetList::StaticClassInfo(),
    &TOutdoorObjectSetList::StaticClassInfo()};

// Tests build objects through the mappers of one store, write them with db.List->Update(nullptr),
// forget them with db.Reload() and load them again by OID. A reload drops the objects, so tests
// copy the OIDs they still need into locals before it and use no earlier pointer after it.
class LibraryTablesTest : public testing::TestWithParam<TStoreFlavour> {
protected:
    // Lists made by newList are marked non-persistent before they are freed. This happens in the
    // destructor's body, while the store they work on still exists.
    ~LibraryTablesTest() override
    {
        for (TOwned<TBaseList> &list : lists)
            list->SetPersistent(false);
        lists.clear();
    }
    // GoogleTest constructs the fixture before it calls SetUp, so the store is already made when
    // this decides about skipping; the skip spares the test body.
    void SetUp() override { KV_SKIP_WITHOUT_SERVER(GetParam()); }

    // A new stored set of that class.
    template <typename C = TObjectBaseSet> C *newSet(const TClassInfo &Class, const char *UserID)
    {
        // OID 0 asks the mapper for a new object, while any other OID loads a stored one, as in
        // loadSet. The cast is unchecked, so C has to fit Class.
        auto *set = static_cast<C *>(db.MapperOf(Class).CreateInstance(0));
        set->SetUserID(QLatin1String(UserID));
        // Stored at once, so that callers can take a real OID from the returned set and hang
        // objects on a set that already has its row.
        db.List->Update(nullptr);
        return set;
    }
    // The sets of one kind as a list load reads them.
    TObjectBaseSetList *loadSets(const TClassInfo &ListClass)
    {
        auto *list = static_cast<TObjectBaseSetList *>(newList(ListClass));
        list->Init();
        return list;
    }
    // A list of that class, freed with the test.
    TBaseList *newList(const TClassInfo &ListClass)
    {
        // The factory hands back a raw pointer that the vector's owner takes over. ListClass has
        // to descend from TBaseList, since the cast does not check it.
        lists.emplace_back(static_cast<TBaseList *>(ListClass.Factory()));
        // The pointer stays good when the vector grows: growth moves the owners, not the lists
        // they own.
        return lists.back().get();
    }
    // SetClass picks the mapper that does the loading; the OID alone picks the row. The result is
    // cast to the base set without a check.
    TObjectBaseSet *loadSet(const TClassInfo &SetClass, std::int32_t OID)
    {
        return static_cast<TObjectBaseSet *>(db.MapperOf(SetClass).CreateInstance(OID));
    }
    // Reads the table directly instead of asking a mapper, so a test sees what was really written
    // and not what an object in memory still holds.
    QVariant row(const char *Table, std::int32_t IDX, const char *Column)
    {
        return db.Value(QLatin1String(Table), QLatin1String(Column), QStringLiteral("\"IDX\" = ?"), {IDX});
    }
    // Returns the first object with exactly this user ID, upper and lower case told apart, or
    // nullptr if there is none. Groups stand in the same list, so they are found here too.
    static TCustomObject *item(TCustomObjectList *List, const char *UserID)
    {
        for (int i = 0; i < List->GetCount(); ++i)
            if (List->GetItems(i)->GetUserID() == QLatin1String(UserID))
                return List->GetItems(i);
        return nullptr;
    }

    // Declared first because db refers to it and is initialised next. Members are destroyed in
    // reverse order, so the store also outlasts the lists.
    std::unique_ptr<TMapperStore> store = MakeMapperStore(GetParam());
    TMapperStore &db = *store;
    std::vector<TOwned<TBaseList>> lists;
};

// ---- declarations ----------------------------------------------------------------------------------

TEST_P(LibraryTablesTest, SharedTablesCarryTheUnionOfTheirMappersColumns)
{
    const QStringList objects = db.ColumnNames("Objects");
    // Checking the exact size, 27, catches a surplus or doubled column, which the name probes
    // below would not notice. The probes ignore case, so the case in which a database reports its
    // column names does not matter.
    EXPECT_EQ(objects.size(), 10 + 5 + 12);
    for (const char *name : {"HorizontalArea", "TrimMet2", "NormalType"})
        EXPECT_TRUE(objects.contains(QLatin1String(name), Qt::CaseInsensitive)) << name;
    const QStringList relations = db.ColumnNames("ObjectRelations");
    // 24 columns: 15 that come first in every relation mapper, FloorRelatedType, which the floor
    // puts next, and 8 appended ones. The index checks further down rest on these same numbers.
    EXPECT_EQ(relations.size(), 15 + 1 + 8);
    for (const char *name : {"FloorRelatedType", "Priority"})
        EXPECT_TRUE(relations.contains(QLatin1String(name), Qt::CaseInsensitive)) << name;
    EXPECT_EQ(db.ColumnNames("FurnishTimes").size(), 17);
    EXPECT_EQ(db.ColumnNames("ObjectFreqs").size(), 9);

    // Every subclass appends its columns in one order; the floor's FloorRelatedType comes first.
    const TAttributeList &floor = db.MapperOf(TFloorRelation::StaticClassInfo()).Attributes();
    const TAttributeList &wall = db.MapperOf(TWallRelation::StaticClassInfo()).Attributes();
    // Index 15 is the first place after the 15 common columns. The floor puts FloorRelatedType
    // there; the wall has no such column and starts its 8 appended ones at once, so they fill 15
    // to 22 and Priority is the last.
    EXPECT_EQ(floor.GetItem(15)->Name(), QStringLiteral("FloorRelatedType"));
    EXPECT_EQ(wall.GetItem(15)->Name(), QStringLiteral("ParameterType2"));
    EXPECT_EQ(wall.GetItem(22)->Name(), QStringLiteral("Priority"));
    EXPECT_EQ(db.MapperOf(TWallRelation::StaticClassInfo()).Get_SQL_SP_VersionStr(), QStringLiteral("_Vx03"));
    // The object methods' times come in the order 1, 5, 4, 2, 3.
    const TAttributeList &methods = db.MapperOf(TObjectMethod::StaticClassInfo()).Attributes();
    // Time1 stands at index 2, so the order gives Time5 at 3, Time4 at 4, Time2 at 5 and Time3 at
    // 6. The exchange lines number their values by these positions, so a change of order would
    // change what a line means.
    EXPECT_EQ(methods.GetItem(3)->Name(), QStringLiteral("Time5"));
    EXPECT_EQ(methods.GetItem(5)->Name(), QStringLiteral("Time2"));
}

TEST_P(LibraryTablesTest, GroupMemberRowNumberIsAPlainIntegerOutsideTheKey)
{
    // Guards against an empty success: if the table had no IDX column, the checks inside the loop
    // would not run at all, and this flag makes the test fail then.
    bool found = false;
    for (const TStoredColumn &c : db.Columns("ObjectGrpItems"))
        if (c.Name.compare(QLatin1String("IDX"), Qt::CaseInsensitive) == 0) {
            found = true;
            // Not the row identifier: on the file database a plain integer the rows leave empty.
            if (db.Sqlite())
                EXPECT_EQ(c.DeclaredType, TSqliteDialect::ColumnType(TFieldType::ftAutoInc, 0));
            EXPECT_FALSE(c.PrimaryKey);
        } else {
            // Columns other than IDX and Amount have to be part of the key. A member row is thus
            // identified by set, group and object, and the amount is plain data about it.
            EXPECT_EQ(c.PrimaryKey, c.Name.compare(QLatin1String("Amount"), Qt::CaseInsensitive) != 0) << qPrintable(c.Name);
        }
    EXPECT_TRUE(found);
    // Two members of one group are two rows; the row number is never written.
    auto *set = newSet<TWallObjectSet>(TWallObjectSet::StaticClassInfo(), "W");
    TCustomObjectList *objects = set->GetObjectList();
    TCustomObject *a = objects->Add(TWallObject::StaticClassInfo());
    a->SetUserID("A");
    TCustomObject *b = objects->Add(TWallObject::StaticClassInfo());
    b->SetUserID("B");
    auto *group = static_cast<TWallGroup *>(objects->AddGrpObj());
    group->SetUserID("G");
    // Set, objects and group get their rows first; the members are added afterwards and written by
    // the second Update.
    db.List->Update(nullptr);
    group->GetObjectList()->Add(a, true);
    group->GetObjectList()->Add(b, true);
    db.List->Update(nullptr);
    // Member rows name their group by user ID, not by OID. The two rows here differ in ObjectID, A
    // against B, which is enough to keep them apart without a row number.
    EXPECT_EQ(db.Count("ObjectGrpItems", "\"SetID\" = ? AND \"ObjectGrpID\" = 'G'", {set->GetOID()}), 2);
    // The content of the column is checked on SQLite alone; for the server the test makes no
    // statement about it.
    if (db.Sqlite())
        EXPECT_EQ(db.Count("ObjectGrpItems", "\"IDX\" IS NOT NULL"), 0);
}

// ---- object sets -----------------------------------------------------------------------------------

TEST_P(LibraryTablesTest, SetsOfEveryKindWithOneUserIDAreStoredAndFoundApart)
{
    std::vector<std::int32_t> oids;
    for (const TClassInfo *cls : kSetClasses) {
        TObjectBaseSet *set = newSet(*cls, "A");
        // The class name serves as a text that differs from set to set, so after the reload a set
        // of the wrong kind would show by its text as well as by its class.
        set->SetText(cls->ClassName);
        oids.push_back(set->GetOID());
    }
    // The last set got its text after its own Update, and that text is expected back below, so
    // this also relies on Reload writing pending changes before it forgets the objects.
    db.Reload();

    // The bound 7 is the length of both class arrays. With k = 2 the pass reads the wall set: its
    // row must hold kind 3, and the wall list must return that one set.
    for (int k = 0; k < 7; ++k) {
        const int kind = k + 1;
        EXPECT_EQ(row("ObjectSets", oids[k], "ObjectType").toInt(), kind);
        // Only the rows of its kind reach a list.
        TObjectBaseSetList *list = loadSets(*kSetListClasses[k]);
        // Seven sets named "A" lie in one table, so a count of 1 shows that the list filtered by
        // kind. It is an ASSERT because the lines below read item 0.
        ASSERT_EQ(list->GetCount(), 1) << kind;
        EXPECT_EQ(list->GetItems(0)->ClassType(), kSetClasses[k]);
        EXPECT_EQ(list->GetItems(0)->GetOID(), oids[k]);
        EXPECT_EQ(list->GetItems(0)->GetText(), kSetClasses[k]->ClassName);
        EXPECT_EQ(TObjectBaseSetProxy::ObjToObjectType(list), EnumValue<O>(kind));
    }
    // By UserID the kind decides, in the table and in the shared identity map.
    auto &inventory = static_cast<TObjectBaseSetProxy &>(db.MapperOf(TInventoryObjectSet::StaticClassInfo()));
    auto &wall = static_cast<TObjectBaseSetProxy &>(db.MapperOf(TWallObjectSet::StaticClassInfo()));
    // Both mappers are asked for the same user ID and answer with different rows: the inventory
    // set at index 0 and the wall set at index 2.
    EXPECT_EQ(inventory.LoadOID("A", nullptr, nullptr), oids[0]);
    EXPECT_EQ(wall.LoadOID("A", nullptr, nullptr), oids[2]);
    // An unknown user ID gives -1, not 0, which stands for a new object elsewhere.
    EXPECT_EQ(wall.LoadOID("Z", nullptr, nullptr), -1);
    // Asking for "a" finds the set stored as "A": the lookup by user ID ignores case.
    EXPECT_EQ(inventory.FindSubject("a", nullptr)->GetOID(), oids[0]);
    EXPECT_EQ(wall.FindSubject("A", nullptr)->GetOID(), oids[2]);
    // The map key ends in the user ID followed by the kind number, A and 3 for this wall set. That
    // number is what lets sets of different kinds share a map although their user IDs are equal.
    EXPECT_EQ(wall.UserIDStrCode("A", nullptr), QStringLiteral("X:A3"));
    // One key space: a set is found by OID through the mapper of any kind.
    EXPECT_EQ(inventory.FindSubject(oids[5])->ClassType(), &TWindowObjectSet::StaticClassInfo());
}

TEST_P(LibraryTablesTest, ClassOfAnUnloadedSetComesFromItsRow)
{
    const std::int32_t window = newSet(TWindowObjectSet::StaticClassInfo(), "WIN")->GetOID();
    // Without the reload the set would still be in the identity map, and the answer would not have
    // to come from the row.
    db.Reload();
    auto &floor = static_cast<TObjectBaseSetProxy &>(db.MapperOf(TFloorObjectSet::StaticClassInfo()));
    // The floor mapper is asked about a window set on purpose: the class has to follow the stored
    // kind, not the mapper that was asked.
    EXPECT_EQ(floor.GetObjectType(window), &TWindowObjectSet::StaticClassInfo());
    // No set was stored under this OID, and the answer is nullptr instead of a default class.
    EXPECT_EQ(floor.GetObjectType(window + 100), nullptr);
    // The mapper's answer is a class; the set's own GetObjectType stays its kind.
    EXPECT_EQ(loadSet(TWindowObjectSet::StaticClassInfo(), window)->GetObjectType(), O::otWindow);
}

// ---- objects and groups ----------------------------------------------------------------------------

TEST_P(LibraryTablesTest, ObjectsAndGroupsComeBackWithTheirClassesAndCounts)
{
    auto *set = newSet<TWallObjectSet>(TWallObjectSet::StaticClassInfo(), "W");
    TCustomObjectList *objects = set->GetObjectList();
    TCustomObject *tile = objects->Add(TWallObject::StaticClassInfo());
    tile->SetUserID("TILE");
    tile->SetText("Tiles");
    tile->SetUnitType(TUnitType::utAreaBased);
    tile->SetNote("wet rooms");
    auto *group = static_cast<TWallGroup *>(objects->AddGrpObj());
    group->SetUserID("G");
    // Object and group are stored before the membership is made, so the second Update has the
    // member row and its amount left to write.
    db.List->Update(nullptr);
    group->GetObjectList()->Add(tile, true);
    group->GetObjectList()->SetAmounts(0, 3);
    db.List->Update(nullptr);
    const std::int32_t setOID = set->GetOID(), groupOID = group->GetOID(), tileOID = tile->GetOID();
    // NormalType 0 is what marks the row as a group. ObjectType remains 3, the wall kind, for
    // groups and plain objects alike.
    EXPECT_EQ(row("Objects", groupOID, "NormalType").toInt(), 0);
    EXPECT_EQ(row("Objects", groupOID, "ObjectType").toInt(), 3);
    EXPECT_EQ(row("Objects", tileOID, "SetID").toInt(), setOID);
    // A member row whose object left the set is skipped on load; its row stays.
    db.Execute("INSERT INTO \"ObjectGrpItems\" (\"SetID\", \"ObjectGrpID\", \"ObjectID\", \"Amount\") VALUES (?, 'G', 'GONE', 1)",
               {setOID});
    db.Reload();

    TCustomObjectList *loaded = loadSet(TWallObjectSet::StaticClassInfo(), setOID)->GetObjectList();
    // The tile and the group: both count as entries of the set's object list, while GetGroupCount
    // counts the groups among them.
    ASSERT_EQ(loaded->GetCount(), 2);
    auto *plain = item(loaded, "TILE");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->ClassType(), &TWallObject::StaticClassInfo());
    EXPECT_EQ(plain->GetText(), QStringLiteral("Tiles"));
    EXPECT_EQ(plain->GetUnitType(), TUnitType::utAreaBased);
    EXPECT_EQ(plain->GetNote(), QStringLiteral("wet rooms"));
    // The dynamic_cast gives nullptr for a missing item as well as for one of another class, so
    // the ASSERT below covers both cases.
    auto *reloaded = dynamic_cast<TWallGroup *>(item(loaded, "G"));
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(loaded->GetGroupCount(), 1);
    ASSERT_EQ(reloaded->GetObjectList()->GetCount(), 1);
    // Compares pointers: the group's member is the very object in the set's list, not a second
    // copy loaded for the group.
    EXPECT_EQ(reloaded->GetObjectList()->GetItems(0), plain);
    EXPECT_EQ(reloaded->GetObjectList()->GetAmount(0), 3);
    // TILE's row and the inserted GONE row. The load leaves the unmatched member out of the
    // group's list but does not delete its row.
    EXPECT_EQ(db.Count("ObjectGrpItems"), 2);
    // Groups and plain objects share one identity map.
    EXPECT_EQ(db.MapperOf(TWallGroup::StaticClassInfo()).FindSubject(tileOID), plain);
}

TEST_P(LibraryTablesTest, AnUnknownUnitKindReadsAsUnitBasedAndIsWrittenSo)
{
    auto *set = newSet<TWallObjectSet>(TWallObjectSet::StaticClassInfo(), "W");
    TCustomObject *tiles = set->GetObjectList()->Add(TWallObject::StaticClassInfo());
    tiles->SetUserID("TILE");
    tiles->SetUnitText("m2");
    tiles->SetUnitType(TUnitType::utAreaBased);
    TCustomObject *glass = set->GetObjectList()->Add(TWallObject::StaticClassInfo());
    glass->SetUserID("GLASS");
    db.List->Update(nullptr);
    const std::int32_t setOID = set->GetOID(), glassOID = glass->GetOID();
    // Written past the mapper, because the setter takes a TUnitType and the test needs a number
    // the mapper reads as unknown.
    db.Execute("UPDATE \"Objects\" SET \"UnitType\" = 17 WHERE \"IDX\" = ?", {glassOID});
    db.Reload();

    TCustomObjectList *loaded = loadSet(TWallObjectSet::StaticClassInfo(), setOID)->GetObjectList();
    TCustomObject *back = item(loaded, "GLASS");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetUnitType(), TUnitType::utUnitBased);
    // TILE is the control: a kind the mapper knows is still read as stored, so the fallback does
    // not swallow valid values.
    EXPECT_EQ(item(loaded, "TILE")->GetUnitType(), TUnitType::utAreaBased);
    EXPECT_EQ(item(loaded, "TILE")->GetUnitText(), QStringLiteral("m2"));
    // Changing the note is enough to have the object written, and its row then gets the unit kind
    // as it was read. The 17 in the table is thus replaced by 0 although nobody set the unit kind.
    back->SetNote(QStringLiteral("clear"));
    db.List->Update(nullptr);
    EXPECT_EQ(row("Objects", glassOID, "UnitType").toInt(), 0);
}

// The key is read through the published setter, which registers it: an object read from an
// exchange line is found again by its user ID before it is stored (as the lines after it look it up).
TEST_P(LibraryTablesTest, AnObjectReadFromItsLineIsFoundByItsUserIDBeforeItIsStored)
{
    auto *set = newSet<TWallObjectSet>(TWallObjectSet::StaticClassInfo(), "W");
    TCustomObject *tile = set->GetObjectList()->Add(TWallObject::StaticClassInfo());
    tile->SetUserID("TILE");
    tile->SetText("Tiles");
    db.List->Update(nullptr);
    TProxyObject &objects = db.MapperOf(TWallObject::StaticClassInfo());
    // The exported line starts with a number and a space, as in `0 "TObjectMethod",...`. Taking
    // everything from the second space-separated section on drops that number and keeps later
    // spaces, for instance those inside texts.
    const QString line = objects.ExportObject(tile).section(QLatin1Char(' '), 1);

    auto *imported = static_cast<TCustomObject *>(objects.CreateInstance(0));
    // The owner is set before the import, since the key is registered while the line is read and
    // the lookup below asks for SLATE within this set.
    imported->SetOwner(set);
    // The replacement respects case, so the user ID TILE becomes SLATE while the text "Tiles"
    // stays as it is.
    objects.ImportObject(imported, QString(line).replace(QStringLiteral("TILE"), QStringLiteral("SLATE")));
    EXPECT_EQ(imported->GetUserIDEx(), QStringLiteral("SLATE"));
    // No Update lies between import and lookup, so the object cannot have been found by way of a
    // row.
    EXPECT_EQ(objects.FindAssociation(QStringLiteral("SLATE"), set), imported);
}

TEST_P(LibraryTablesTest, ObjectKindComesFromItsListElseFromItsClass)
{
    // An object in no list keeps its kind (it would otherwise reload as an inventory object).
    auto *loose = static_cast<TCustomObject *>(db.MapperOf(TCeilingObject::StaticClassInfo()).CreateInstance(0));
    loose->SetUserID("LOOSE");
    db.List->Update(nullptr);
    // No list can supply the kind here, so the 4 comes from the object's class.
    EXPECT_EQ(row("Objects", loose->GetOID(), "ObjectType").toInt(), 4);
    // -1 in SetID means that the object belongs to no set.
    EXPECT_EQ(row("Objects", loose->GetOID(), "SetID").toInt(), -1);
    auto &objects = static_cast<TCustomObjectProxy &>(db.MapperOf(TCeilingObject::StaticClassInfo()));
    EXPECT_EQ(TCustomObjectProxy::ExtractObjectType(loose), O::otCeiling);
    // For a list the kind comes from the list itself; this one is empty, so it needs no objects to
    // answer.
    EXPECT_EQ(TCustomObjectProxy::ExtractObjectType(newList(TOutDoorGroupList::StaticClassInfo())), O::otOutdoor);
    const std::int32_t oid = loose->GetOID();
    db.Reload();
    // After the reload the class has to be worked out from the row, whose stored 4 leads back to
    // the ceiling class.
    EXPECT_EQ(objects.GetObjectType(oid), &TCeilingObject::StaticClassInfo());
    TBaseObject *back = objects.CreateInstance(oid);
    EXPECT_EQ(back->GetUserID(), QStringLiteral("LOOSE"));
    // A SetID of -1 names no set, so the object loads without an owner instead of failing.
    EXPECT_EQ(back->OwnerRef(), nullptr);
}

TEST_P(LibraryTablesTest, FloorRowMarkedAsGroupLoadsAsAPlainFloorObject)
{
    auto *set = newSet<TFloorObjectSet>(TFloorObjectSet::StaticClassInfo(), "F");
    const std::int32_t setOID = set->GetOID();
    // The comparison (1 = 0) is false in either database: SQLite gives 0 and PostgreSQL a boolean,
    // so one statement serves both. In a wall row this mark would mean a group; for kind 2, the
    // floor, it must not.
    db.Execute("INSERT INTO \"Objects\" (\"ObjectType\", \"NormalType\", \"ID\", \"SetID\") VALUES (2, (1 = 0), 'ODD', ?)", {setOID});
    // High bits of ObjectType do not change the kind.
    db.Execute("INSERT INTO \"Objects\" (\"ObjectType\", \"NormalType\", \"ID\", \"SetID\") VALUES (130, (1 = 1), 'HIGH', ?)", {setOID});
    db.Reload();
    TCustomObjectList *loaded = loadSet(TFloorObjectSet::StaticClassInfo(), setOID)->GetObjectList();
    ASSERT_EQ(loaded->GetCount(), 2);
    EXPECT_EQ(item(loaded, "ODD")->ClassType(), &TFloorObject::StaticClassInfo());
    EXPECT_EQ(item(loaded, "HIGH")->ClassType(), &TFloorObject::StaticClassInfo());
    // The row marked as a group must not be counted as one either.
    EXPECT_EQ(loaded->GetGroupCount(), 0);
}

TEST_P(LibraryTablesTest, InventoryColumnsAndFloorSlotsRoundTrip)
{
    auto *inventorySet = newSet<TInventoryObjectSet>(TInventoryObjectSet::StaticClassInfo(), "I");
    auto *desk = static_cast<TInventoryObject *>(inventorySet->GetObjectList()->Add(TInventoryObject::StaticClassInfo()));
    desk->SetUserID("DESK");
    desk->SetFloorBound(true);
    desk->SetSubtractFromArea(true);
    desk->SetFloorArea(1.5);
    desk->SetPerimeter(5.25);
    desk->SetHorizontalArea(2.0);
    auto *floorSet = newSet<TFloorObjectSet>(TFloorObjectSet::StaticClassInfo(), "F");
    auto *lino = static_cast<TFloorObject *>(floorSet->GetObjectList()->Add(TFloorObject::StaticClassInfo()));
    lino->SetUserID("LINO");
    // Both sets and their objects are stored here, before LINO gets its method; the method gets
    // its own Update before the slots are pointed at it.
    db.List->Update(nullptr);
    auto *wet = static_cast<TObjectMethod *>(lino->GetObjectMethodList()->Add());
    wet->SetUserID("WET");
    db.List->Update(nullptr);
    // Two slots share one method on purpose, so that the check after the reload can tell whether
    // they lead to one object or to two.
    lino->SetNormalMet2(wet);
    lino->SetTrimMet2(wet);
    db.List->Update(nullptr);
    const std::int32_t deskOID = desk->GetOID(), linoOID = lino->GetOID(), invSet = inventorySet->GetOID(),
                       floSet = floorSet->GetOID();
    // A slot column holds the user ID of the method, not its OID, so on loading it has to be
    // resolved among the object's own methods.
    EXPECT_EQ(row("Objects", linoOID, "TrimMet2").toString(), QStringLiteral("WET"));
    // A null and an empty QString compare equal, so an unused slot may be stored as NULL or as
    // empty text.
    EXPECT_EQ(row("Objects", linoOID, "Periodic1Met2").toString(), QString());
    db.Reload();

    // A static_cast of nullptr stays nullptr, so a missing DESK is still caught by the ASSERT that
    // follows.
    auto *back = static_cast<TInventoryObject *>(item(loadSet(TInventoryObjectSet::StaticClassInfo(), invSet)->GetObjectList(), "DESK"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetOID(), deskOID);
    EXPECT_TRUE(back->GetFloorBound());
    EXPECT_TRUE(back->GetSubtractFromArea());
    // 1.5, 5.25 and 2.0 have exact binary forms, so a difference here comes from storage or from
    // mixed-up columns, not from rounding.
    EXPECT_DOUBLE_EQ(back->GetFloorArea(), 1.5);
    EXPECT_DOUBLE_EQ(back->GetPerimeter(), 5.25);
    EXPECT_DOUBLE_EQ(back->GetHorizontalArea(), 2.0);
    auto *floor = static_cast<TFloorObject *>(item(loadSet(TFloorObjectSet::StaticClassInfo(), floSet)->GetObjectList(), "LINO"));
    ASSERT_NE(floor, nullptr);
    ASSERT_NE(floor->GetTrimMet2(), nullptr);
    EXPECT_EQ(floor->GetTrimMet2()->GetUserID(), QStringLiteral("WET"));
    // An OID above 0 shows that the slot leads to the stored method and not to a new object that
    // merely bears the name.
    EXPECT_GT(floor->GetTrimMet2()->GetOID(), 0);
    EXPECT_EQ(floor->GetNormalMet2(), floor->GetTrimMet2());
    EXPECT_EQ(floor->GetPeriodic1Met2(), nullptr);
    EXPECT_EQ(floor->GetNormalMet1(), nullptr);
}

// ---- methods, object methods, furnish times, frequencies ---------------------------------------------

TEST_P(LibraryTablesTest, StandardMethodRowBecomesTheBaseMethod)
{
    auto *set = newSet<TFloorObjectSet>(TFloorObjectSet::StaticClassInfo(), "F");
    for (const char *id : {"_std", "WET", "DRY"}) {
        auto *method = static_cast<TMethod *>(set->GetMethodList()->Add());
        method->SetUserID(QLatin1String(id));
        method->SetText(QLatin1String(id) + QStringLiteral(" text"));
    }
    db.List->Update(nullptr);
    const std::int32_t setOID = set->GetOID();
    // Taken from the row, so the test can show below that the base method is this very row and not
    // a new one.
    const QVariant stdOID = db.Value("Methods", "IDX", "\"ID\" = '_std'", {});
    EXPECT_EQ(db.Value("Methods", "ObjectType", "\"ID\" = 'WET'", {}).toInt(), 2);
    db.Reload();

    TMethodList *methods = loadSet(TFloorObjectSet::StaticClassInfo(), setOID)->GetMethodList();
    // Three rows were stored, but the list shows two: the "_std" row is taken out as base method.
    // For the same reason the search for "_STD" finds nothing among the items.
    ASSERT_EQ(methods->GetCount(), 2);
    EXPECT_EQ(methods->GetItemByID(QStringLiteral("_STD")), nullptr);
    TMethod *base = methods->GetBaseMethod();
    EXPECT_EQ(base->GetOID(), stdOID.toInt());
    EXPECT_EQ(base->GetText(), QStringLiteral("_std text"));
    // The base method stands outside the list's items but still has the set as its owner.
    EXPECT_EQ(base->OwnerRef()->GetOID(), setOID);
    EXPECT_EQ(methods->GetItemByID(QStringLiteral("DRY"))->GetText(), QStringLiteral("DRY text"));
    // Nothing new was stored for the base method.
    EXPECT_EQ(db.Count("Methods"), 3);

    auto &mapper = static_cast<TMethodProxy &>(db.MapperOf(TMethod::StaticClassInfo()));
    TMethod *loaded = methods->GetItems(0);
    // This method is already in the list, so it may not be added again; nullptr is refused as
    // well.
    EXPECT_FALSE(mapper.CanAdd(loaded, methods));
    EXPECT_FALSE(mapper.CanAdd(nullptr, methods));
}

TEST_P(LibraryTablesTest, ObjectMethodsWithFurnishTimesAndFrequenciesRoundTrip)
{
    auto *set = newSet<TFloorObjectSet>(TFloorObjectSet::StaticClassInfo(), "F");
    auto *lino = static_cast<TFloorObject *>(set->GetObjectList()->Add(TFloorObject::StaticClassInfo()));
    lino->SetUserID("LINO");
    // LINO gets its row before methods are hung on it.
    db.List->Update(nullptr);
    auto *wet = static_cast<TObjectMethod *>(lino->GetObjectMethodList()->Add());
    wet->SetUserID("WET");
    wet->SetTime5(4.0);
    wet->SetCost(1.25);
    wet->SetWorkType(TWorkType::wtTechnical);
    // The last two arguments are the furnish-time record and the level: level 6 of record 1 is
    // taken off automatic and given 2.5. Below, the same value is looked for in column Time6 of
    // the record that FurnishTime1IDX points to.
    wet->SetAutoTime(false, 1, 6);
    wet->SetTime(2.5, 1, 6);
    auto *dry = static_cast<TObjectMethod *>(lino->GetObjectMethodList()->Add());
    dry->SetUserID("DRY");
    // This frequency hangs on the object's base method, which the test did not add itself. Its row
    // therefore has to name the owner in a special way, checked below as "_STD".
    auto *freq = static_cast<TObjectFreq *>(lino->GetBaseMethod()->GetTObjectFreqList()->Add());
    freq->SetUserID("D1");
    freq->SetMultiplyDivide(3);
    db.List->Update(nullptr);

    const std::int32_t setOID = set->GetOID(), wetOID = wet->GetOID(), dryOID = dry->GetOID();
    // The furnish-time record has an OID and a row of its own; the method's row merely points to
    // it. The ASSERT after this line makes sure that there is such a row to read.
    const std::int32_t record = wet->GetFurnishTime(1)->GetOID();
    ASSERT_GT(record, 0);
    EXPECT_EQ(row("ObjectMethods", wetOID, "FurnishTime1IDX").toInt(), record);
    EXPECT_DOUBLE_EQ(row("FurnishTimes", record, "Time6").toDouble(), 2.5);
    EXPECT_EQ(row("ObjectMethods", wetOID, "ObjectID").toString(), QStringLiteral("LINO"));
    EXPECT_EQ(row("ObjectMethods", wetOID, "SetID").toInt(), setOID);
    // DRY has no furnish times, so no record is stored for it and its five keys hold -1.
    for (const char *column : {"FurnishTime1IDX", "FurnishTime2IDX", "FurnishTime3IDX", "FurnishTime4IDX", "FurnishTime5IDX"})
        EXPECT_EQ(row("ObjectMethods", dryOID, column).toInt(), -1) << column;
    EXPECT_EQ(db.Value("ObjectFreqs", "MethodID", "\"FreqProfileID\" = 'D1'", {}).toString(), QStringLiteral("_STD"));
    // The export carries no furnish-time keys.
    const QString line = db.MapperOf(TObjectMethod::StaticClassInfo()).ExportObject(wet);
    // The five furnish-time columns take numbers 8 to 12, between the cost at 7 and the work type
    // at 13, so the search is for the first of them. The quote before the 8 keeps a value that
    // merely contains "8:" from matching.
    EXPECT_FALSE(line.contains(QStringLiteral("\"8:"))) << qPrintable(line);
    db.Reload();

    TFloorObject *floor = static_cast<TFloorObject *>(item(loadSet(TFloorObjectSet::StaticClassInfo(), setOID)->GetObjectList(), "LINO"));
    ASSERT_NE(floor, nullptr);
    TObjectMethodList *own = floor->GetObjectMethodList();
    TObjectMethod *back = own->FindItem(QStringLiteral("WET"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetOID(), wetOID);
    EXPECT_DOUBLE_EQ(back->GetTime5(), 4.0);
    EXPECT_DOUBLE_EQ(back->GetCost(), 1.25);
    EXPECT_EQ(back->GetWorkType(), TWorkType::wtTechnical);
    EXPECT_EQ(back->GetFurnishTime(1)->GetOID(), record);
    EXPECT_DOUBLE_EQ(back->GetFurnishTime(1)->GetTime(6), 2.5);
    // Record 2 was not filled in. The method still hands out an object for it, marked as empty, so
    // the caller needs no null check here.
    EXPECT_TRUE(back->GetFurnishTime(2)->GetEmptyInstance());
    TObjectMethod *base = floor->GetBaseMethod();
    ASSERT_EQ(base->GetTObjectFreqList()->GetCount(), 1);
    EXPECT_EQ(base->GetTObjectFreqList()->GetItems(0)->GetMultiplyDivide(), 3);

    // A frequency read on its own finds its owner by the row's IDs, "_STD" being the base method.
    const QVariant freqOID = db.Value("ObjectFreqs", "IDX", "\"FreqProfileID\" = 'D1'", {});
    // A second reload, so the frequency's owners are no longer in memory and have to be found
    // through the IDs in its row.
    db.Reload();
    auto *alone = static_cast<TObjectFreq *>(db.MapperOf(TObjectFreq::StaticClassInfo()).CreateInstance(freqOID.toInt()));
    EXPECT_EQ(alone->GetMultiplyDivide(), 3);
    ASSERT_NE(alone->OwnerRef(), nullptr);
    EXPECT_TRUE(IsBaseMethodID(alone->OwnerRef()->GetUserID()));
    // Two steps up: the frequency's owner is the base method, and that method's owner is the
    // object.
    EXPECT_EQ(alone->OwnerRef()->OwnerRef()->GetUserID(), QStringLiteral("LINO"));
}

// The exchange lines of an object method and a frequency carry every column as stored (the method's
// furnish-time keys as 0), read back alike after a reload: the set's and object's keys too.
TEST_P(LibraryTablesTest, ExchangeLinesOfObjectMethodsAndFrequenciesCarryEveryColumn)
{
    auto *set = newSet<TWallObjectSet>(TWallObjectSet::StaticClassInfo(), "W");
    auto *tile = set->GetObjectList()->Add(TWallObject::StaticClassInfo());
    tile->SetUserID("TILE");
    db.List->Update(nullptr);
    auto *wash = static_cast<TObjectMethod *>(tile->GetObjectMethodList()->Add());
    wash->SetUserID("WASH");
    wash->SetComment("Twice a year");
    // The five times all differ, so two columns swapped in writing or reading would show in the
    // line and in the values read back.
    wash->SetTime1(1.5);
    wash->SetTime2(2.25);
    wash->SetTime3(3);
    wash->SetTime4(4.75);
    wash->SetTime5(5.5);
    wash->SetCost(12.5);
    wash->SetWorkType(TWorkType::wtTechnical);
    // This sets a flag on an ordinary method. WASH is still found by its own user ID after the
    // reload, unlike the "_std" row of a method list, which becomes the base method.
    wash->SetStandardMethod(true);
    auto *freq = static_cast<TObjectFreq *>(wash->GetTObjectFreqList()->Add());
    freq->SetUserID("Q2");
    freq->SetLocked(true);
    // A negative value, to show that the sign survives both the table and the exchange line.
    freq->SetMultiplyDivide(-4);
    freq->SetFrequencyType(TFreqPeriodType::fptWeekly);
    freq->SetPeriodType(TPeriodType::ptPeriod2);
    db.List->Update(nullptr);
    const std::int32_t setOID = set->GetOID(), washOID = wash->GetOID(), freqOID = freq->GetOID();
    TProxyObject &methods = db.MapperOf(TObjectMethod::StaticClassInfo());
    TProxyObject &freqs = db.MapperOf(TObjectFreq::StaticClassInfo());
    const QString methodLine = methods.ExportObject(wash), freqLine = freqs.ExportObject(freq);
    // Pairs of column position and value. The times set as 1 to 5 appear as 2:1.5, 3:5.5, 4:4.75,
    // 5:2.25 and 6:3, which is the order 1, 5, 4, 2, 3. The row's OID is known only at run time,
    // hence the %1.
    EXPECT_EQ(methodLine, QStringLiteral("0 \"TObjectMethod\",\"0:%1\",\"1:0\",\"2:1.5\",\"3:5.5\",\"4:4.75\",\"5:2.25\",\"6:3\",\"7:12.5\",\"13:2\",\"14:True\",\"15:WASH\",\"17:Twice a year\",\"Owner:0\"").arg(washOID));
    EXPECT_EQ(freqLine, QStringLiteral("0 \"TObjectFreq\",\"0:%1\",\"1:True\",\"2:-4\",\"3:Q2\",\"4:3\",\"5:3\",\"6:0\",\"Owner:0\"").arg(freqOID));
    db.Reload();

    TCustomObject *object = item(loadSet(TWallObjectSet::StaticClassInfo(), setOID)->GetObjectList(), "TILE");
    ASSERT_NE(object, nullptr);
    TObjectMethod *back = object->GetObjectMethodList()->FindItem(QStringLiteral("WASH"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetOID(), washOID);
    EXPECT_EQ(back->GetComment(), QStringLiteral("Twice a year"));
    EXPECT_DOUBLE_EQ(back->GetTime2(), 2.25);
    EXPECT_DOUBLE_EQ(back->GetTime4(), 4.75);
    EXPECT_TRUE(back->GetStandardMethod());
    ASSERT_EQ(back->GetTObjectFreqList()->GetCount(), 1);
    TObjectFreq *freqBack = back->GetTObjectFreqList()->GetItems(0);
    EXPECT_EQ(freqBack->GetOID(), freqOID);
    EXPECT_TRUE(freqBack->GetLocked());
    EXPECT_EQ(freqBack->GetMultiplyDivide(), -4);
    EXPECT_EQ(freqBack->GetFrequencyType(), TFreqPeriodType::fptWeekly);
    EXPECT_EQ(freqBack->GetPeriodType(), TPeriodType::ptPeriod2);
    // Comparing whole lines covers the columns that have no check of their own above.
    EXPECT_EQ(methods.ExportObject(back), methodLine);
    EXPECT_EQ(freqs.ExportObject(freqBack), freqLine);

    // A method and a frequency read on their own, their set only looked up, write the same keys.
    db.Reload();
    auto *alone = static_cast<TObjectFreq *>(freqs.CreateInstance(freqOID));
    EXPECT_EQ(freqs.ExportObject(alone), freqLine);
    db.Reload();
    auto *method = static_cast<TObjectMethod *>(methods.CreateInstance(washOID));
    EXPECT_EQ(methods.ExportObject(method), methodLine);
}

TEST_P(LibraryTablesTest, EmptyFurnishTimeRecordHasNoRow)
{
    // TFurnishTime2 picks the mapper, while the test works through the common base class.
    auto *record = static_cast<TFurnishTime *>(db.MapperOf(TFurnishTime2::StaticClassInfo()).CreateInstance(0));
    record->SetTime(3, 1.0);
    db.List->Update(nullptr);
    const std::int32_t oid = record->GetOID();
    // Proves that there was a row. Without this the zero count at the end would also hold if
    // nothing had ever been written.
    ASSERT_GT(oid, 0);
    // Back to all times 0 and every level automatic: the row goes and the record is new again.
    record->SetTime(3, 0.0);
    db.List->Update(nullptr);
    // OID 0 is the state of a new object, so a later change could store the record again under a
    // new row.
    EXPECT_EQ(record->GetOID(), 0);
    EXPECT_EQ(db.Count("FurnishTimes"), 0);
}

TEST_P(LibraryTablesTest, FrequenciesOfEqualProfileIDsStayWithTheirSets)
{
    // Holds the OIDs of the sets made so far. Its size also gives the factor: 1 for the floor's
    // frequency and 2 for the wall's, the one difference between two otherwise equal chains S,
    // OBJ, M, D1.
    std::vector<std::int32_t> sets;
    for (const TClassInfo *cls : {&TFloorObjectSet::StaticClassInfo(), &TWallObjectSet::StaticClassInfo()}) {
        TObjectBaseSet *set = newSet(*cls, "S");
        // The list names the object class that fits its set, so one loop body serves floor and
        // wall.
        TCustomObject *object = set->GetObjectList()->Add(set->GetObjectList()->GetObjectClass());
        object->SetUserID("OBJ");
        db.List->Update(nullptr);
        auto *method = static_cast<TObjectMethod *>(object->GetObjectMethodList()->Add());
        method->SetUserID("M");
        auto *freq = static_cast<TObjectFreq *>(method->GetTObjectFreqList()->Add());
        freq->SetUserID("D1");
        freq->SetMultiplyDivide(int(sets.size()) + 1);
        db.List->Update(nullptr);
        sets.push_back(set->GetOID());
    }
    db.Reload();
    for (std::size_t i = 0; i < sets.size(); ++i) {
        TObjectBaseSet *set = loadSet(i == 0 ? TFloorObjectSet::StaticClassInfo() : TWallObjectSet::StaticClassInfo(), sets[i]);
        TObjectMethod *method = item(set->GetObjectList(), "OBJ")->GetObjectMethodList()->FindItem(QStringLiteral("M"));
        ASSERT_NE(method, nullptr);
        ASSERT_EQ(method->GetTObjectFreqList()->GetCount(), 1);
        // If the rows were matched by object, method and profile ID without the set, one of the
        // two would show the other's factor or a second frequency.
        EXPECT_EQ(method->GetTObjectFreqList()->GetItems(0)->GetMultiplyDivide(), int(i) + 1);
    }
}

// The first method list used loads the lists of the whole set from one read of each table; each
// object and method still gets exactly its own rows ("A"/"BX" and "AB"/"X" name the same text run
// together), and an object without rows gets an empty list; so again in a load after a reload.
TEST_P(LibraryTablesTest, SetWideLoadGivesEachObjectAndMethodItsOwnRows)
{
    auto *set = newSet<TFloorObjectSet>(TFloorObjectSet::StaticClassInfo(), "F");
    // The factors 1 to 4 are all different, so a frequency under the wrong method is recognised by
    // its number. AB/Y has two profiles, given as D2 before D1, to cover a method with more than
    // one row.
    const std::vector<std::tuple<const char *, const char *, std::vector<std::pair<const char *, int>>>> rows{
        {"A", "BX", {{"D1", 1}}}, {"AB", "X", {{"D1", 2}}}, {"AB", "Y", {{"D2", 3}, {"D1", 4}}}};
    // C gets no methods below; it is the object whose list must come back empty.
    for (const char *id : {"A", "AB", "C"})
        set->GetObjectList()->Add(TFloorObject::StaticClassInfo())->SetUserID(QLatin1String(id));
    db.List->Update(nullptr);
    for (const auto &[objectID, methodID, freqs] : rows) {
        auto *method = static_cast<TObjectMethod *>(item(set->GetObjectList(), objectID)->GetObjectMethodList()->Add());
        method->SetUserID(QLatin1String(methodID));
        for (const auto &[profile, factor] : freqs) {
            auto *freq = static_cast<TObjectFreq *>(method->GetTObjectFreqList()->Add());
            freq->SetUserID(QLatin1String(profile));
            freq->SetMultiplyDivide(factor);
        }
        // Stored after every method, so each one is written together with its frequencies before
        // the next is added.
        db.List->Update(nullptr);
    }
    const std::int32_t setOID = set->GetOID();
    // Twice: the second load runs in the room the first left its mappers.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        db.Reload();
        TCustomObjectList *objects = loadSet(TFloorObjectSet::StaticClassInfo(), setOID)->GetObjectList();
        TCustomObject *ab = item(objects, "AB");
        ASSERT_NE(ab, nullptr);
        // This first use of a method list sets off the load for the whole set, and it starts from
        // AB, not from the first object.
        ASSERT_NE(ab->GetObjectMethodList()->FindItem(QStringLiteral("X")), nullptr);
        // Checked before anything is read from A's list, so that the flag tells of the load AB set
        // off. Asking for the count first would spoil the proof.
        EXPECT_TRUE(item(objects, "A")->GetObjectMethodList()->GetLoaded());
        EXPECT_EQ(item(objects, "C")->GetObjectMethodList()->GetCount(), 0);
        EXPECT_EQ(item(objects, "A")->GetObjectMethodList()->GetCount(), 1);
        // AB holds only its own methods.
        EXPECT_EQ(ab->GetObjectMethodList()->FindItem(QStringLiteral("BX")), nullptr);
        for (const auto &[objectID, methodID, freqs] : rows) {
            TObjectMethod *method = item(objects, objectID)->GetObjectMethodList()->FindItem(QLatin1String(methodID));
            ASSERT_NE(method, nullptr) << objectID << "/" << methodID;
            EXPECT_EQ(method->OwnerRef(), item(objects, objectID));
            TObjectFreqList *loaded = method->GetTObjectFreqList();
            ASSERT_EQ(loaded->GetCount(), int(freqs.size())) << objectID << "/" << methodID;
            for (const auto &[profile, factor] : freqs) {
                // Searched by profile ID because the order of the loaded frequencies is not part
                // of what the test demands.
                TObjectFreq *freq = nullptr;
                for (int i = 0; i < loaded->GetCount(); ++i)
                    if (loaded->GetItems(i)->GetUserID() == QLatin1String(profile))
                        freq = loaded->GetItems(i);
                ASSERT_NE(freq, nullptr) << objectID << "/" << methodID << "/" << profile;
                EXPECT_EQ(freq->GetMultiplyDivide(), factor);
                // A frequency must also point back to the method it was found under, not just lie
                // in the right list.
                EXPECT_EQ(freq->OwnerRef(), method);
            }
        }
    }
}

// The rows of a set-wide load skip the lists without rows (object AA, method A/M3): the list next
// in the set's order is not the one the following rows belong to.
TEST_P(LibraryTablesTest, SetWideLoadPassesOverListsWithoutRows)
{
    auto *set = newSet<TFloorObjectSet>(TFloorObjectSet::StaticClassInfo(), "F");
    // AA comes between A and B, so a load that walks objects and rows side by side meets an object
    // without rows in the middle, not merely at the end.
    for (const char *id : {"A", "AA", "B"})
        set->GetObjectList()->Add(TFloorObject::StaticClassInfo())->SetUserID(QLatin1String(id));
    db.List->Update(nullptr);
    // A factor of 0 means that the method gets no frequency. Method rows then exist for A/M1, A/M3
    // and B/M2, frequency rows for A/M1 and B/M2.
    for (const auto &[objectID, methodID, factor] :
         std::vector<std::tuple<const char *, const char *, int>>{{"A", "M1", 1}, {"A", "M3", 0}, {"B", "M2", 2}}) {
        auto *method = static_cast<TObjectMethod *>(item(set->GetObjectList(), objectID)->GetObjectMethodList()->Add());
        method->SetUserID(QLatin1String(methodID));
        if (factor != 0) {
            auto *freq = static_cast<TObjectFreq *>(method->GetTObjectFreqList()->Add());
            freq->SetUserID("D1");
            freq->SetMultiplyDivide(factor);
        }
        db.List->Update(nullptr);
    }
    const std::int32_t setOID = set->GetOID();
    db.Reload();

    TCustomObjectList *objects = loadSet(TFloorObjectSet::StaticClassInfo(), setOID)->GetObjectList();
    TObjectMethodList *first = item(objects, "A")->GetObjectMethodList();
    ASSERT_EQ(first->GetCount(), 2);
    // The method row after A's belongs to B. A load that simply moved on to the next object would
    // put M2 here, under AA.
    EXPECT_EQ(item(objects, "AA")->GetObjectMethodList()->GetCount(), 0);
    TObjectMethodList *last = item(objects, "B")->GetObjectMethodList();
    ASSERT_EQ(last->GetCount(), 1);
    EXPECT_EQ(last->GetItems(0)->GetUserID(), QStringLiteral("M2"));
    ASSERT_EQ(first->FindItem(QStringLiteral("M1"))->GetTObjectFreqList()->GetCount(), 1);
    // The frequency row after that of A/M1 belongs to B/M2. M3 must stay empty and not pick up the
    // factor 2.
    EXPECT_EQ(first->FindItem(QStringLiteral("M3"))->GetTObjectFreqList()->GetCount(), 0);
    TObjectFreqList *freqs = last->GetItems(0)->GetTObjectFreqList();
    ASSERT_EQ(freqs->GetCount(), 1);
    EXPECT_EQ(freqs->GetItems(0)->GetMultiplyDivide(), 2);
}

TEST_P(LibraryTablesTest, ObjectOfAnObjectMethodIsFoundAmongTheTrailingGroups)
{
    auto *set = newSet<TWallObjectSet>(TWallObjectSet::StaticClassInfo(), "W");
    set->GetObjectList()->Add(TWallObject::StaticClassInfo())->SetUserID("A");
    // A group is added after a plain object, so the two lookups below cover both parts of the
    // list.
    set->GetObjectList()->AddGrpObj()->SetUserID("GRP");
    db.List->Update(nullptr);
    auto &methods = static_cast<TObjectMethodProxy &>(db.MapperOf(TObjectMethod::StaticClassInfo()));
    EXPECT_EQ(methods.GetCustomObject("GRP", set->GetOID())->ClassType(), &TWallGroup::StaticClassInfo());
    EXPECT_EQ(methods.GetCustomObject("A", set->GetOID())->ClassType(), &TWallObject::StaticClassInfo());
    EXPECT_EQ(methods.GetCustomObject("NONE", set->GetOID()), nullptr);
    // A set OID of 0 names no stored set and an empty user ID no object; both give nullptr, the
    // same as an unknown ID.
    EXPECT_EQ(methods.GetCustomObject("A", 0), nullptr);
    EXPECT_EQ(methods.GetCustomObject("", set->GetOID()), nullptr);
}

// ---- relations -------------------------------------------------------------------------------------

class RelationTablesTest : public LibraryTablesTest {
protected:
    // Each test starts with a stored customer and a stored room below it. This runs in the
    // constructor, after the base fixture has made the store and before SetUp.
    RelationTablesTest()
    {
        top = MakeOwned<TLevelList>();
        // Marked as loaded because the tree is being built here, not read. reloadRoom sets the
        // opposite so that its list is fetched from the tables.
        top->SetLoaded(true);
        customer = top->Add(TLevelType::ltCustomer);
        customer->SetUserID("CU");
        room = static_cast<TLevel *>(customer)->GetLevelList()->Add(TLevelType::ltRoom);
        room->SetUserID("R1");
        db.List->Update(nullptr);
    }
    // The tree has to be marked non-persistent before it goes, which freeing the member alone
    // would not do. The base destructor then deals with the remaining lists.
    ~RelationTablesTest() override { dropTree(); }
    // May be called repeatedly: after the first call top is empty and the rest is skipped, as when
    // forget() is followed by the destructor. customer and room point into the tree, so whatever
    // is needed from them has to be read beforehand.
    void dropTree()
    {
        if (top) {
            top->SetPersistent(false);
            top.reset();
        }
    }
    // Writes everything, forgets every object and reaches the room again through the level tree,
    // as the program does (on the server type the tree's load reads the lines of its levels).
    TLevel *reloadRoom()
    {
        // Read first, because dropTree frees the levels these pointers lead to.
        const std::int32_t customerOID = customer->GetOID(), roomOID = room->GetOID();
        dropTree();
        db.ReloadAsOpened();
        top = MakeOwned<TLevelList>();
        top->SetLoaded(false);
        customer = static_cast<TLevel *>(top->GetItemByID(customerOID, true));
        // If the customer was not found, the room becomes nullptr too, and the caller's ASSERT
        // reports it.
        room = customer ? static_cast<TLevel *>(customer->GetLevelList()->GetItemByID(roomOID, true)) : nullptr;
        return room;
    }
    // For tests that load a single line afterwards. The tree is not rebuilt, so customer and room
    // may not be used after this call.
    void forget()
    {
        dropTree();
        db.Reload();
    }
    // Adds a line but does not store it; that takes an Update by the caller. R has to fit the
    // list's line class, since the cast is unchecked. An empty user ID is allowed and yields a
    // line that is not written.
    template <typename R = TBaseRelation> R *line(TRelationList *List, const char *UserID)
    {
        auto *relation = static_cast<R *>(List->Add());
        relation->SetItemType(TItemType::itObject);
        relation->SetUserID(QLatin1String(UserID));
        return relation;
    }

    // Owns the whole tree; the two pointers below merely look into it.
    TOwned<TLevelList> top;
    TLevel *customer = nullptr, *room = nullptr;
};

TEST_P(RelationTablesTest, RelationsStoreTheirOwnerKindAndLoadByIt)
{
    TBaseRelation *wall = line(room->GetWallRelationList(), "W1");
    wall->SetAmount(2.5);
    wall->SetFormula("A*2");
    TBaseRelation *sub = line(wall->GetRelationList(), "SUB");
    auto *plan = static_cast<TWorkPlan *>(db.MapperOf(TWorkPlan::StaticClassInfo()).CreateInstance(0));
    plan->SetUserID("WP");
    // The plan gets its row and OID here, before a line is added that has to store that OID as its
    // owner.
    db.List->Update(nullptr);
    TBaseRelation *planned = line(plan->GetInventoryRelationList(), "I1");
    TBaseRelation *nameless = line(room->GetWallRelationList(), "");
    db.List->Update(nullptr);

    // Expected row of a line: DBType tells what kind of thing owns it (2 a level, 1 another line,
    // 15 a work plan), ObjectType the object kind, and Owner is the OID within that kind of owner.
    // All three are needed, as OwnerIDX by itself does not say which table it refers to.
    struct Case { TBaseRelation *Relation; int DBType, ObjectType; std::int32_t Owner; };
    for (const Case &c : {Case{wall, 2, 3, room->GetOID()}, Case{sub, 1, 3, wall->GetOID()},
                          Case{planned, 15, 1, plan->GetOID()}}) {
        ASSERT_GT(c.Relation->GetOID(), 0) << qPrintable(c.Relation->GetUserID());
        EXPECT_EQ(row("ObjectRelations", c.Relation->GetOID(), "DBType").toInt(), c.DBType);
        EXPECT_EQ(row("ObjectRelations", c.Relation->GetOID(), "ObjectType").toInt(), c.ObjectType);
        EXPECT_EQ(row("ObjectRelations", c.Relation->GetOID(), "OwnerIDX").toInt(), c.Owner);
    }
    EXPECT_LE(nameless->GetOID(), 0);
    // Counts empty and NULL user IDs, so the result does not depend on how a database keeps an
    // empty text.
    EXPECT_EQ(db.Count("ObjectRelations", "\"IDTxt\" = '' OR \"IDTxt\" IS NULL"), 0);
    // The wall lines of a level are selected by (level, 2, 3).
    auto &mapper = db.MapperOf(TWallRelation::StaticClassInfo());
    // The list's key has three parts: the room's OID, 2 for a line owned by a level and 3 for
    // walls. It matches the OwnerIDX, DBType and ObjectType checked for the first case above.
    EXPECT_EQ(mapper.GetOID(room->GetWallRelationList()), QVariant(QVariantList{room->GetOID(), 2, 3}));
    const std::int32_t wallOID = wall->GetOID(), subOID = sub->GetOID();

    TLevel *loaded = reloadRoom();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->ClassType(), &TRoom::StaticClassInfo());
    TRelationList *walls = loaded->GetWallRelationList();
    ASSERT_EQ(walls->GetCount(), 1);
    TBaseRelation *back = walls->GetItems(0);
    EXPECT_EQ(back->GetOID(), wallOID);
    EXPECT_EQ(back->ClassType(), &TWallRelation::StaticClassInfo());
    EXPECT_DOUBLE_EQ(back->GetAmount(), 2.5);
    EXPECT_EQ(back->GetFormula(), QStringLiteral("A*2"));
    ASSERT_EQ(back->GetRelationList()->GetCount(), 1);
    // The subordinate line is reached through its parent. It must not turn up among the room's own
    // wall lines, which is why their count above is 1.
    EXPECT_EQ(back->GetRelationList()->GetItems(0)->GetOID(), subOID);
    // I1 is an inventory line too, but its owner is the work plan, so it must not appear in the
    // room.
    EXPECT_EQ(loaded->GetInventoryRelationList()->GetCount(), 0);

    // A line read on its own finds its owner by (OwnerIDX, DBType), a room made as a room.
    forget();
    auto *alone = static_cast<TBaseRelation *>(db.MapperOf(TWallRelation::StaticClassInfo()).CreateInstance(wallOID));
    EXPECT_EQ(alone->GetAmount(), 2.5);
    ASSERT_NE(alone->OwnerRef(), nullptr);
    EXPECT_EQ(alone->OwnerRef()->ClassType(), &TRoom::StaticClassInfo());
}

TEST_P(RelationTablesTest, AppendedColumnsRoundTripInEveryKindFloorIncluded)
{
    auto *floor = line<TFloorRelation>(room->GetFloorRelationList(), "LINO");
    floor->SetNoConfirmation(true);
    floor->SetPriority(TPriority::priority3);
    floor->SetGrouped2("G2");
    // 300 does not fit into one byte, where it would turn into 44 (300 - 256). Finding 300 in the
    // row and again after the reload shows that the full width is kept.
    floor->SetParameterType2(EnumValue<TParameterType>(300));
    TBaseRelation *window = line(room->GetWindowRelationList(), "WIN");
    window->SetTagging("T");
    // Set to false explicitly, so that the test also covers a false flag coming back as false.
    window->SetDefaultTagged(false);
    window->SetPriority(TPriority::priority2);
    db.List->Update(nullptr);
    EXPECT_EQ(row("ObjectRelations", floor->GetOID(), "ParameterType2").toInt(), 300);

    TLevel *loaded = reloadRoom();
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->GetFloorRelationList()->GetCount(), 1);
    TBaseRelation *f = loaded->GetFloorRelationList()->GetItems(0);
    EXPECT_TRUE(f->GetNoConfirmation());
    EXPECT_EQ(f->GetPriority(), TPriority::priority3);
    EXPECT_EQ(f->GetGrouped2(), QStringLiteral("G2"));
    EXPECT_EQ(Ord(f->GetParameterType2()), 300);
    ASSERT_EQ(loaded->GetWindowRelationList()->GetCount(), 1);
    TBaseRelation *w = loaded->GetWindowRelationList()->GetItems(0);
    EXPECT_EQ(w->GetTagging(), QStringLiteral("T"));
    EXPECT_FALSE(w->GetDefaultTagged());
    EXPECT_EQ(w->GetPriority(), TPriority::priority2);
}

// A floor-method slot emptied in place stays empty after a reload, while the other slots keep
// their methods: the line naming nothing has no row to keep.
TEST_P(RelationTablesTest, AFloorMethodSlotEmptiedInPlaceStaysEmptyAfterAReload)
{
    using M = TModelFloorType;
    auto *floor = line<TFloorRelation>(room->GetFloorRelationList(), "LINO");
    floor->SetFloorRelatedType(M::mftFloor);
    // Adds a method line for one slot of the floor line. line() makes an object line, so the item
    // type is changed afterwards; slot and plan type are what GetRelation later searches by.
    const auto method = [&](const char *UserID, M Slot) {
        auto *sub = line<TFloorRelation>(floor->GetRelationList(), UserID);
        sub->SetItemType(TItemType::itMethod);
        sub->SetFloorRelatedType(Slot);
        sub->SetPlanType(TPlanType::ptPlanType1);
        return sub;
    };
    TFloorRelation *normal = method("WAX", M::mftNormalMet1P1);
    method("MOP", M::mftSpringMet1);
    db.List->Update(nullptr);
    ASSERT_GT(normal->GetOID(), 0);
    // Three rows at this point: LINO and its two method lines WAX and MOP.
    const int rows = db.Count("ObjectRelations");

    // The lines were added through GetRelationList and are reached here through
    // GetFloorRelationList; both lead to the same lines.
    TFloorRelationList *lines = floor->GetFloorRelationList();
    // Giving nullptr for a filled slot empties it: WAX goes, nothing is returned, and the slot is
    // free at once, before any Update.
    EXPECT_EQ(lines->Add(nullptr, M::mftNormalMet1P1, TPlanType::ptPlanType1), nullptr);
    EXPECT_EQ(lines->GetRelation(M::mftNormalMet1P1, TPlanType::ptPlanType1), nullptr);
    EXPECT_EQ(lines->Add(nullptr, M::mftNormalMet2P1, TPlanType::ptPlanType1), nullptr) << "no line made";
    db.List->Update(nullptr);
    // Exactly one row fewer, 2 instead of 3: WAX's is deleted, and the call for the unused slot
    // has added none.
    EXPECT_EQ(db.Count("ObjectRelations"), rows - 1);

    TLevel *loaded = reloadRoom();
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->GetFloorRelationList()->GetCount(), 1);
    TFloorRelationList *subs = static_cast<TFloorRelation *>(loaded->GetFloorRelationList()->GetItems(0))->GetFloorRelationList();
    EXPECT_EQ(subs->GetCount(), 1);
    EXPECT_EQ(subs->GetRelation(M::mftNormalMet1P1, TPlanType::ptPlanType1), nullptr);
    ASSERT_NE(subs->GetRelation(M::mftSpringMet1, TPlanType::ptPlanType1), nullptr);
    EXPECT_EQ(subs->GetRelation(M::mftSpringMet1, TPlanType::ptPlanType1)->GetUserID(), QStringLiteral("MOP"));
}

// A line is read from a column list short of the columns it reads as each column's checked read
// reads it: the first one missing raises, for the floor lines' longer list too.
TEST_P(RelationTablesTest, ALineReadFromAColumnListShortOfItsColumnsRaises)
{
    // Mappers of the test's own, because their column lists are cut below; those of the store keep
    // theirs.
    TWallRelationProxy walls(db.List.get());
    TFloorRelationProxy floors(db.List.get());
    for (TObjectRelationProxy *mapper : {static_cast<TObjectRelationProxy *>(&walls), static_cast<TObjectRelationProxy *>(&floors)}) {
        SCOPED_TRACE(mapper->ClassName().toStdString());
        // Called before the columns are touched, so that there is a full list to cut.
        mapper->Setup();
        TAttributeList &columns = mapper->Attributes();
        columns.ClearValues();
        const TOwned<TBaseObject> whole = MakeObjectOf(mapper->GetObjectClass());
        // The control: with the full list and cleared values reading works, so the exception below
        // comes from the missing column and not from the empty values.
        EXPECT_NO_THROW(mapper->GetValues(whole.get()));
        // Takes off just the last column, the smallest possible shortfall. For walls the list ends
        // at index 22 and for floors one further, so a check against the shorter length would let
        // the floor pass.
        columns.Delete(columns.GetCount() - 1);
        const TOwned<TBaseObject> cut = MakeObjectOf(mapper->GetObjectClass());
        EXPECT_THROW(mapper->GetValues(cut.get()), Exception);
    }
}

TEST_P(RelationTablesTest, RelationWithoutStoredOwnerOrUserIDIsNotWritten)
{
    auto &mapper = static_cast<TObjectRelationProxy &>(db.MapperOf(TWallRelation::StaticClassInfo()));
    // Made by the mapper and put into no list, so the line has a user ID but no owner to store.
    auto *orphan = static_cast<TBaseRelation *>(mapper.CreateInstance(0));
    orphan->SetUserID("X");
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count("ObjectRelations"), 0);
    EXPECT_FALSE(mapper.Validate(orphan));
    // A stored line written without UserID loses its row (the domain itself saves no such line).
    TBaseRelation *wall = line(room->GetWallRelationList(), "W1");
    db.List->Update(nullptr);
    // The line must have a row first, otherwise its loss below would prove nothing.
    ASSERT_GT(wall->GetOID(), 0);
    wall->SetUserID("");
    // The mapper is called directly, since an ordinary Update would not bring a line without user
    // ID this far.
    mapper.InternalUpdate(wall);
    // Row and OID go together: the line is as new again and no longer claims a row.
    EXPECT_EQ(wall->GetOID(), 0);
    EXPECT_EQ(db.Count("ObjectRelations"), 0);
    EXPECT_EQ(TObjectRelationProxy::GetRelationType(nullptr, true), 0);
}

// The object kind the mapper files a list's lines under is the kind the list answers for its
// class, for a list of every kind; a line answers its own.
TEST_P(RelationTablesTest, ObjectKindOfAListIsWhatTheListAnswers)
{
    // Runs through the object kinds in their numeric order, so the bounds have to remain the first
    // and the last kind.
    for (int t = Ord(TObjectType::otInventory); t <= Ord(TObjectType::otOutdoor); ++t) {
        SCOPED_TRACE(t);
        TRelationList *list = room->ObjectRelationList(TObjectType(t));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(TObjectRelationProxy::GetCustomObjectType(list), Ord(list->GetObjectType()));
        // The check above compares two answers with each other; this one ties both to the kind
        // that was asked for, so they cannot be wrong in the same way.
        EXPECT_EQ(TObjectRelationProxy::GetCustomObjectType(list), t);
    }
    TBaseRelation *wall = line(room->GetWallRelationList(), "W1");
    EXPECT_EQ(TObjectRelationProxy::GetCustomObjectType(wall), Ord(TObjectType::otWall));
    // A level is neither a list nor a line, and gets 0 like nullptr; real kinds start at 1.
    EXPECT_EQ(TObjectRelationProxy::GetCustomObjectType(room), 0);
    EXPECT_EQ(TObjectRelationProxy::GetCustomObjectType(nullptr), 0);
}

// Runs each test once per store flavour, with the flavour's name in the test name, so a failure
// shows which database it belongs to.
INSTANTIATE_TEST_SUITE_P(Flavours, LibraryTablesTest, testing::Values(TStoreFlavour::sqlite, TStoreFlavour::postgres),
                         StoreFlavourName);
// The derived fixture needs its own instantiation. It inherits the helpers of LibraryTablesTest
// but not its tests, so nothing runs twice.
INSTANTIATE_TEST_SUITE_P(Flavours, RelationTablesTest, testing::Values(TStoreFlavour::sqlite, TStoreFlavour::postgres),
                         StoreFlavourName);

} // namespace
} // namespace kv::test
