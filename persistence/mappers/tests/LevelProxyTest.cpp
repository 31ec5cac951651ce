// The level tree's tables on SQLite and on the server: levels and rooms, customers, departments, level departments
// and addresses, written through the mapper list and read back lazily.

#include "persistence/mappers/CustomerProxy.h"
#include "persistence/mappers/DepartmentProxy.h"
#include "persistence/mappers/LevelProxy.h"
#include "persistence/mappers/tests/PgMapperDatabase.h"
#include "platform/rtl/ScopeGuard.h"

#include "domain/levels/Adresses.h"
#include "domain/levels/Rooms.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/TimeCosts.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "domain/timestandards/PeriodProfiles.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace kv::test {
namespace {

using LT = TLevelType;

// Each test of this fixture runs once per store flavour. The test itself builds a level tree under
// `top`, writes it with db.List->Update(nullptr), throws the objects away with reload() or
// dropTree(), and checks the rows and the levels read back from them.
class LevelTablesTest : public testing::TestWithParam<TStoreFlavour> {
protected:
    // Runs before the members are destroyed, so the tree goes while the store still exists. Plain
    // destruction of `top` would skip the SetPersistent(false) that dropTree() does first.
    ~LevelTablesTest() override { dropTree(); }
    // The member initialisers have already run by now, so MakeMapperStore has been called for the
    // flavour before this check is reached.
    void SetUp() override { KV_SKIP_WITHOUT_SERVER(GetParam()); }

    // A top list (no owner) that loads its levels from the table.
    TLevelList *topList(bool Loaded)
    {
        // A test may call this more than once. The old list goes first, and with it each level
        // pointer taken from it.
        dropTree();
        top = MakeOwned<TLevelList>();
        // True declares the new, empty list complete, so levels can be added without a read. False
        // leaves it to be filled from the table on first use, which is what reload() wants.
        top->SetLoaded(Loaded);
        return top.get();
    }
    // Does nothing when there is no tree, so a test may call it right after reload() or at its
    // end, and the destructor may call it again.
    void dropTree()
    {
        if (top) {
            // The rows have to outlive the objects, since reload() expects to find them. The list
            // is therefore made non-persistent before it is destroyed.
            top->SetPersistent(false);
            top.reset();
        }
    }
    // Adds a level to its owner's list, or to the top list when Owner is null, and derives the
    // text from the user ID: "CU" gives "CU text", which the export tests look for. The level
    // reaches the table with the next db.List->Update(nullptr).
    TLevel *add(TLevel *Owner, LT Type, const QString &UserID)
    {
        TLevel *level = Owner ? Owner->GetLevelList()->Add(Type) : top->Add(Type);
        level->SetUserID(UserID);
        level->SetText(UserID + QStringLiteral(" text"));
        return level;
    }
    // Writes everything, forgets all objects, reads what the program reads when it opens a
    // database (the server type's loaders look there) and loads the top list again.
    TLevelList *reload()
    {
        // After this the pointers handed out by add() or build() are dead. Tests copy the OIDs
        // they need before they call reload() and find the levels again by OID.
        dropTree();
        db.ReloadAsOpened();
        return topList(false);
    }
    // The cast is unchecked: it relies on the mapper registered for TLevel being a TLevelProxy.
    TLevelProxy &levels() { return static_cast<TLevelProxy &>(db.MapperOf(TLevel::StaticClassInfo())); }

    // The order of these three members matters. `db` is bound to *store, so the store has to be
    // initialised first, and `top` stands last so that it is destroyed before the store.
    std::unique_ptr<TMapperStore> store = MakeMapperStore(GetParam());
    TMapperStore &db = *store;
    TOwned<TLevelList> top;
};

// Plain pointers into the tree that build() made. The lists own the levels, so the pointers hold
// only until the next dropTree(), topList() or reload().
struct TTree {
    TLevel *Branch, *Customer, *Building, *Floor, *Rooms[3], *Part;
};

// Adds a ready-made tree for the tests that need stored levels: one branch, customer, building and
// floor in a chain, three rooms on the floor and a room part in the first room, eight rows in all.
class LevelTreeTablesTest : public LevelTablesTest {
protected:
    // Returns after the write, so the levels in the result already have the OIDs of their rows.
    TTree build()
    {
        topList(true);
        TTree t{};
        t.Branch = add(nullptr, LT::ltBranch, "BR");
        t.Customer = add(t.Branch, LT::ltCustomer, "CU");
        t.Building = add(t.Customer, LT::ltBuilding, "BU");
        t.Floor = add(t.Building, LT::ltFloor, "FL");
        for (int i = 0; i < 3; ++i) {
            t.Rooms[i] = add(t.Floor, LT::ltRoom, QStringLiteral("R%1").arg(i + 1));
            // The net areas are 10, 11 and 12, so a room read back can be told from its neighbours
            // by its area.
            t.Rooms[i]->SetAreaNetto(10.0 + i);
        }
        t.Part = add(t.Rooms[0], LT::ltRoomPart, "RP");
        // One room differs from the others in this switch, so its column has to show both values:
        // 0 for the first room and 1 for this one.
        t.Rooms[1]->SetCTBT(false);
        // Everything above exists only in memory until this call writes it.
        db.List->Update(nullptr);
        return t;
    }
};

TEST_P(LevelTreeTablesTest, TreeComesBackLazilyWithClassesOwnersAndSwitches)
{
    // The OIDs are copied out at once because reload() further down destroys the levels that `t`
    // points to.
    const TTree t = build();
    const std::int32_t branch = t.Branch->GetOID(), customer = t.Customer->GetOID(), building = t.Building->GetOID(),
                       floor = t.Floor->GetOID(), room = t.Rooms[0]->GetOID(), room2 = t.Rooms[1]->GetOID(),
                       part = t.Part->GetOID();
    ASSERT_GT(branch, 0);
    ASSERT_GT(part, 0);
    // Branch, customer, building, floor, three rooms and one room part: 1 + 1 + 1 + 1 + 3 + 1 = 8.
    EXPECT_EQ(db.Count("Levels"), 8);
    // A level in the top list has no parent row, which the table shows as 0.
    EXPECT_EQ(db.Level(branch, "Previous").toInt(), 0);
    // CustomerIDX names the customer a level belongs to. Above a customer it is -1, a customer
    // names itself, and a room carries the OID of the customer three steps up.
    EXPECT_EQ(db.Level(branch, "CustomerIDX").toInt(), -1);
    EXPECT_EQ(db.Level(customer, "CustomerIDX").toInt(), customer);
    EXPECT_EQ(db.Level(room, "CustomerIDX").toInt(), customer);
    // The column holds the opposite of the property: a room that calculates trim-based time stores
    // 0, and the one switched off in build() stores 1.
    EXPECT_EQ(db.Level(room, "DontCalcTrimBasedTime").toInt(), 0);
    EXPECT_EQ(db.Level(room2, "DontCalcTrimBasedTime").toInt(), 1);
    EXPECT_EQ(db.Level(room, "ParameterInfoIDX").toInt(), -1);
    EXPECT_EQ(db.Level(room, "ExcludeCustomerCosts").toInt(), 1); // the switch is off by default

    TLevelList *reloaded = reload();
    ASSERT_EQ(reloaded->GetCount(), 1);
    auto *br = static_cast<TLevel *>(reloaded->GetItem(0));
    EXPECT_EQ(br->GetOID(), branch);
    // Asking for the count is what makes a level's list read its children. The checks below go
    // down the tree this way, one list at a time.
    ASSERT_EQ(br->GetLevelList()->GetCount(), 1);
    auto *cu = br->GetLevelList()->GetItem(0);
    // The row alone decides the class: the list is one of levels, yet a customer's row comes back
    // as a TCustomer.
    EXPECT_EQ(cu->ClassType(), &TCustomer::StaticClassInfo());
    auto *bu = static_cast<TLevel *>(static_cast<TLevel *>(cu)->GetLevelList()->GetItem(0));
    auto *fl = static_cast<TLevel *>(bu->GetLevelList()->GetItem(0));
    ASSERT_EQ(fl->GetLevelList()->GetCount(), 3);
    auto *r1 = static_cast<TLevel *>(fl->GetLevelList()->GetItemByID(room, true));
    ASSERT_NE(r1, nullptr);
    EXPECT_EQ(r1->ClassType(), &TRoom::StaticClassInfo());
    EXPECT_EQ(r1->OwnerRef(), fl);
    EXPECT_EQ(fl->GetOID(), floor);
    EXPECT_EQ(bu->GetOID(), building);
    // The file type reads a room's row on its first property; the server type with its list.
    EXPECT_EQ(r1->GetLoaded(), GetParam() == TStoreFlavour::postgres);
    // On the file type this is the first property read and so loads the room's row. The GetLoaded
    // check has to stand before it, or it would see a loaded room on both flavours.
    EXPECT_DOUBLE_EQ(r1->GetAreaNetto(), 10.0);
    EXPECT_TRUE(r1->GetCTBT());
    EXPECT_EQ(r1->GetCustomerIDX(), customer);
    auto *r2 = static_cast<TLevel *>(fl->GetLevelList()->GetItemByID(room2, true));
    EXPECT_FALSE(r2->GetCTBT());
    ASSERT_EQ(r1->GetLevelList()->GetCount(), 1);
    TBaseObject *rp = r1->GetLevelList()->GetItem(0);
    // A room part has no class of its own. It is a plain TLevel, and only its level type tells it
    // from a floor or a building.
    EXPECT_EQ(rp->ClassType(), &TLevel::StaticClassInfo());
    EXPECT_EQ(static_cast<TLevel *>(rp)->GetLevelType(), LT::ltRoomPart);
    EXPECT_EQ(rp->OwnerRef(), r1);

    // The level mapper made the rooms and the customer of their rows and serves its own class
    // again; the registry finds each class by name as before.
    EXPECT_EQ(levels().GetObjectClass(), &TLevel::StaticClassInfo());
    for (const TClassInfo *cls : {&TLevel::StaticClassInfo(), &TRoom::StaticClassInfo(), &TCustomer::StaticClassInfo()})
        EXPECT_EQ(TClassRegistry::Find(cls->ClassName.toUpper()), cls);
    // One object per OID, whichever mapper is asked and by which path.
    for (const TClassInfo *cls : {&TLevel::StaticClassInfo(), &TRoom::StaticClassInfo(), &TCustomer::StaticClassInfo()}) {
        // The mappers of the level classes share one view of the objects in memory. FindSubject
        // gives the room already read, and CreateInstance with the OID of a loaded customer gives
        // that customer instead of a second object.
        EXPECT_EQ(db.MapperOf(*cls).FindSubject(room), r1);
        EXPECT_EQ(db.MapperOf(*cls).CreateInstance(customer), cu);
    }
}

// Every level below List as "OID class owner user-ID type text", children through their own lists
// (so that rooms load on demand), sorted: the tree as parent links.
QStringList treeLines(TBaseList &List)
{
    QStringList lines;
    for (int i = 0; i < List.GetCount(); ++i) {
        auto *level = static_cast<TLevel *>(List.GetItem(i));
        // The owner's OID, or 0 without an owner, is what turns the flat lines back into a tree:
        // two trees with the same levels under different parents give different lines.
        lines << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(level->GetOID())
                     .arg(level->ClassType()->ClassName)
                     .arg(level->OwnerRef() ? level->OwnerRef()->GetOID() : 0)
                     .arg(level->GetUserID())
                     .arg(Ord(level->GetLevelType()))
                     .arg(level->GetText());
        // GetLevelList() reads the children if they are not loaded yet, so the walk itself brings
        // in the whole tree.
        lines << treeLines(*level->GetLevelList());
    }
    // The order is that of text, so OID 10 comes before OID 9. That is enough here, because both
    // lists compared are sorted the same way and the order of loading drops out.
    lines.sort();
    return lines;
}

// Two customers down to rooms, stored through the mappers, come back through the facade's level
// list (on the server its bulk load, rooms per floor on demand) as the tree they were in memory.
TEST_P(LevelTreeTablesTest, StoredTwoCustomerTreeLoadsThroughTheFacadeAsItWasInMemory)
{
    topList(true);
    // The first customer's rooms hang under its floors; the second's under floor parts, and one
    // room of each floor beside the part (the whole-tree load leaves rooms out and must not
    // lose that one).
    for (const char *id : {"C1", "C2"}) {
        TLevel *customer = add(nullptr, LT::ltCustomer, id);
        TLevel *building = add(customer, LT::ltBuilding, QLatin1String(id) + QStringLiteral("-B"));
        for (int f = 1; f <= 2; ++f) {
            TLevel *floor = add(building, LT::ltFloor, QStringLiteral("%1-F%2").arg(QLatin1String(id)).arg(f));
            TLevel *owner = floor;
            // The second character of the ID picks the customer. For C2 the first floor C2-F1 gets
            // a part C2-F1-P with rooms C2-F1-P-R1 to -R3, and the room C2-F1-R0 beside the part.
            if (id[1] == '2') {
                owner = add(floor, LT::ltFloorPart, floor->GetUserID() + QStringLiteral("-P"));
                add(floor, LT::ltRoom, floor->GetUserID() + QStringLiteral("-R0"));
            }
            for (int r = 1; r <= 3; ++r)
                add(owner, LT::ltRoom, owner->GetUserID() + QStringLiteral("-R%1").arg(r))->SetAreaNetto(10.0 * r);
        }
    }
    // Settings stored in columns named otherwise than their properties.
    auto *first = static_cast<TCustomer *>(top->GetItem(0));
    // The top list still has the customers in the order they were added, so item 0 is C1, the one
    // looked up by user ID at the end. Each value is unlike the others, so a mixed-up column
    // shows.
    first->SetFreqSplitMultiplyDivideSpring(3);
    first->SetBasisRoundGraphicsText(QStringLiteral("basis"));
    first->SetTrimRoundGraphicsTextAfter(QStringLiteral("after"));
    first->SetWeekPlanningSelectedPeriod(true);
    db.List->Update(nullptr);
    // Has to come after the write, because the lines contain the OIDs, and before reload(), which
    // destroys the levels.
    const QStringList inMemory = treeLines(*top);
    // C1: customer, building, 2 floors of 3 rooms; C2: the same and a floor part on each floor.
    ASSERT_EQ(inMemory.size(), (2 + 2 * 4) + (2 + 2 * 6));

    reload();
    // reload() leaves an unread top list behind. It is dropped so that the tree compared below is
    // the facade's own list and nothing else holds levels.
    dropTree();
    TBaseList *tree = TPDList::GetInstance()->GetLevelList();
    // The lines are joined into one string so that a failure shows both trees as text and the
    // differing level can be seen.
    EXPECT_EQ(treeLines(*tree).join(u'\n').toStdString(), inMemory.join(u'\n').toStdString());
    TCustomer *loaded = nullptr;
    // The customer is looked up by user ID, so the test does not depend on the order in which the
    // facade lists the customers.
    for (int i = 0; i < tree->GetCount(); ++i)
        if (tree->GetItem(i)->GetUserID() == QStringLiteral("C1"))
            loaded = static_cast<TCustomer *>(tree->GetItem(i));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetFreqSplitMultiplyDivideSpring(), 3);
    EXPECT_EQ(loaded->GetBasisRoundGraphicsText(), QStringLiteral("basis"));
    EXPECT_EQ(loaded->GetTrimRoundGraphicsTextAfter(), QStringLiteral("after"));
    EXPECT_TRUE(loaded->GetWeekPlanningSelectedPeriod());
}

// The server type's whole-tree load, also on the SQLite store (the tree-load benchmark reads it
// there): its line select joins the levels and orders by names both tables hold, which mean the
// line's columns. Every level gets exactly its own lines.
TEST_P(LevelTreeTablesTest, TheWholeTreeLoadGivesEveryLevelItsOwnLines)
{
    const TTree t = build();
    // The OIDs of the lines by the OID of their level. Levels without lines have no entry here or
    // in `loaded`, so comparing the two maps also catches a line given to a level that should have
    // none.
    std::map<std::int32_t, std::set<std::int32_t>> stored;
    std::int32_t idx = 9000;
    // The owners are not in tree order and the types are mixed, so the rows go in neither grouped
    // nor sorted the way a load might return them.
    for (TLevel *owner : {t.Customer, t.Floor, t.Building})
        for (const int type : {3, 1, 3, 1, 2}) {
            // A braced list is evaluated from left to right, so --idx is done before idx is read
            // again for the text: the first row has IDX 8999 and IDTxt OBJ8999. The keys then run
            // down to 8985, five for each of the three owners, so sorting by key would also
            // reverse the order of insertion.
            db.Execute("INSERT INTO \"ObjectRelations\" (\"IDX\", \"OwnerIDX\", \"ObjectType\", \"DBType\", \"IDTxt\", "
                       "\"PlanType\", \"Amount\") VALUES (?, ?, ?, 2, ?, 1, 1.5)",
                       {--idx, owner->GetOID(), type, QStringLiteral("OBJ%1").arg(idx)});
            stored[owner->GetOID()].insert(idx);
        }
    reload();
    dropTree();
    const TConnectionType connection = CurrConnectionType;
    // Set up before the global is changed, so that it is put back on each way out, also when the
    // ASSERT_NE below returns early. The other tests depend on the connection type of their own
    // flavour.
    const auto restore = OnScopeExit([connection] { CurrConnectionType = connection; });
    // Comes after reload(), so that the store is opened with its real connection type and only the
    // facade's load takes the server's way.
    CurrConnectionType = TConnectionType::ctSQLServer;
    TBaseList *tree = TPDList::GetInstance()->GetLevelList();
    ASSERT_NE(tree, nullptr);
    std::map<std::int32_t, std::set<std::int32_t>> loaded;
    // The lambda gets itself as its first argument in order to recurse. The return type is written
    // out because the body calls itself before a type could be deduced.
    const auto walk = [&](auto &&Self, TBaseList &List) -> void {
        for (int i = 0; i < List.GetCount(); ++i) {
            auto *level = static_cast<TLevel *>(List.GetItem(i));
            for (TBaseObject *line : level->GetObjectsOnLevel())
                loaded[level->GetOID()].insert(line->GetOID());
            if (level->GetLevelType() != LT::ltFloor) // the load leaves the rooms to their lists
                Self(Self, *level->GetLevelList());
        }
    };
    walk(walk, *tree);
    // Compares both ways: a missing line, a line under the wrong level and a level with unexpected
    // lines all make the maps differ.
    EXPECT_EQ(loaded, stored);
}

TEST_P(LevelTreeTablesTest, LevelParentsComeOncePerKindOfChildInTheColumnsAsked)
{
    const TTree t = build();
    TDataBaseTable parents;
    // The reader is static and is handed the mapper to read through. The table it fills is then
    // searched by column name, not by position.
    TLevelList::ReadLevelParents(levels(), parents);
    const int previous = parents.FieldIndexByName(QStringLiteral("Previous")), kind = parents.FieldIndexByName(QStringLiteral("LevelType"));
    ASSERT_TRUE(previous >= 0 && kind >= 0);
    std::set<std::pair<int, int>> pairs;
    for (int r = 0; r < parents.RowCount(); ++r)
        pairs.emplace(parents.GetFieldAsInteger(r, previous), parents.GetFieldAsInteger(r, kind));
    // A set drops duplicates, so equal sizes mean that no pair of parent and kind came twice.
    EXPECT_EQ(parents.RowCount(), int(pairs.size())); // distinct
    // Eight levels make six pairs: the three rooms share the floor as parent and the same kind,
    // and so count once. The branch has no owner and stands under parent 0.
    const std::set<std::pair<int, int>> expected = {{0, 3}, {t.Branch->GetOID(), 5}, {t.Customer->GetOID(), 8},
                                                    {t.Building->GetOID(), 11}, {t.Floor->GetOID(), 14},
                                                    {t.Rooms[0]->GetOID(), 15}};
    EXPECT_EQ(pairs, expected);
}

TEST_P(LevelTreeTablesTest, ClassByOidOfARoomPartIsALevelAsInAList)
{
    const TTree t = build();
    const std::int32_t customer = t.Customer->GetOID(), room = t.Rooms[0]->GetOID(), part = t.Part->GetOID(),
                       floor = t.Floor->GetOID();
    // Drops the objects of build(), so the classes below cannot be taken from levels still in
    // memory from there.
    reload();
    EXPECT_EQ(levels().GetObjectType(customer), &TCustomer::StaticClassInfo());
    EXPECT_EQ(levels().GetObjectType(room), &TRoom::StaticClassInfo());
    EXPECT_EQ(levels().GetObjectType(part), &TLevel::StaticClassInfo());
    EXPECT_EQ(levels().GetObjectType(floor), &TLevel::StaticClassInfo());
    // The kind that the room part's row holds gives the same class when asked without an OID, so
    // both ways of finding the class agree.
    EXPECT_EQ(TLevelProxy::GetClass(15), &TLevel::StaticClassInfo());
}

TEST_P(LevelTreeTablesTest, StoredStatesOutsideTheirEnumerationsReadAsTheirFallbacks)
{
    const TTree t = build();
    const std::int32_t odd = t.Rooms[0]->GetOID(), plain = t.Rooms[1]->GetOID();
    const char *const columns[] = {"WorkState", "AdressDataExist", "ContactDataExist", "DrawingDataExist", "ExtDrawingDataExist"};
    // Each column gets a value above its enumeration in one room and one below it in the other, so
    // both ends of the range are checked.
    for (const char *column : columns) {
        // A column name cannot be bound as a parameter, so it is put into the text, while the key
        // is bound.
        db.Execute(QStringLiteral("UPDATE \"Levels\" SET \"%1\" = 40 WHERE \"IDX\" = ?").arg(QLatin1String(column)), {odd});
        db.Execute(QStringLiteral("UPDATE \"Levels\" SET \"%1\" = -2 WHERE \"IDX\" = ?").arg(QLatin1String(column)), {plain});
    }
    // Has to follow the loop, which has just written -2 into these columns. The second room ends
    // up with two valid states and three invalid ones, which shows that the fallback works per
    // column and does not reset the whole row.
    db.Execute("UPDATE \"Levels\" SET \"WorkState\" = ?, \"AdressDataExist\" = ? WHERE \"IDX\" = ?",
               {Ord(TWorkState::wsReviewed), Ord(TDataExistState::deTrue), plain});
    TLevelList *reloaded = reload();
    // Goes from the branch to its first child, the customer. The next line takes the customer's
    // building and then the building's floor.
    auto *customer = static_cast<TLevel *>(static_cast<TLevel *>(reloaded->GetItem(0))->GetLevelList()->GetItem(0));
    auto *floor = static_cast<TLevel *>(static_cast<TLevel *>(customer->GetLevelList()->GetItem(0))->GetLevelList()->GetItem(0));
    auto *r1 = static_cast<TLevel *>(floor->GetLevelList()->GetItemByID(odd, true));
    auto *r2 = static_cast<TLevel *>(floor->GetLevelList()->GetItemByID(plain, true));
    ASSERT_NE(r1, nullptr);
    ASSERT_NE(r2, nullptr);
    EXPECT_EQ(r1->GetWorkState(), TWorkState::wsNone);
    EXPECT_EQ(r2->GetWorkState(), TWorkState::wsReviewed);
    for (const TLevel *level : {r1, r2}) {
        EXPECT_EQ(level->GetContactDataExist(), TDataExistState::deUnknown);
        EXPECT_EQ(level->GetDrawingDataExist(), TDataExistState::deUnknown);
        EXPECT_EQ(level->GetExtDrawingDataExist(), TDataExistState::deUnknown);
    }
    EXPECT_EQ(r1->GetAdressDataExist(), TDataExistState::deUnknown);
    EXPECT_EQ(r2->GetAdressDataExist(), TDataExistState::deTrue);
    // Written again, the fallbacks are stored.
    r1->SetNote(QStringLiteral("again"));
    // Only the note was changed, yet the write covers the state columns too: the stored 40 is
    // replaced by the value the level fell back to when it was read.
    db.List->Update(nullptr);
    EXPECT_EQ(db.Level(odd, "WorkState").toInt(), Ord(TWorkState::wsNone));
    EXPECT_EQ(db.Level(odd, "ExtDrawingDataExist").toInt(), Ord(TDataExistState::deUnknown));
}

TEST_P(LevelTreeTablesTest, AFurnishLevelBeyondAByteIsCutAndAKindOutsideItsEnumerationIsNone)
{
    const TTree t = build();
    const std::int32_t room = t.Rooms[2]->GetOID(), partOwner = t.Rooms[0]->GetOID(), part = t.Part->GetOID();
    db.Execute("UPDATE \"Levels\" SET \"FurnishLevel\" = ? WHERE \"IDX\" = ?", {300, room});
    // The row keeps its parent, so the part can still be found under its room by OID although its
    // kind is no longer a known one.
    db.Execute("UPDATE \"Levels\" SET \"LevelType\" = ? WHERE \"IDX\" = ?", {-2, part});
    TLevelList *reloaded = reload();
    auto *customer = static_cast<TLevel *>(static_cast<TLevel *>(reloaded->GetItem(0))->GetLevelList()->GetItem(0));
    auto *floor = static_cast<TLevel *>(static_cast<TLevel *>(customer->GetLevelList()->GetItem(0))->GetLevelList()->GetItem(0));
    auto *cut = static_cast<TLevel *>(floor->GetLevelList()->GetItemByID(room, true));
    auto *withPart = static_cast<TLevel *>(floor->GetLevelList()->GetItemByID(partOwner, true));
    ASSERT_NE(cut, nullptr);
    ASSERT_NE(withPart, nullptr);
    // The level is read, not refused: the stored small integer keeps its low byte.
    EXPECT_EQ(cut->GetFurnishLevel(), std::int8_t(300 - 256));
    auto *kindless = static_cast<TLevel *>(withPart->GetLevelList()->GetItemByID(part, true));
    ASSERT_NE(kindless, nullptr);
    EXPECT_EQ(kindless->GetLevelType(), LT::ltNone);
    // Written again, the row holds what the level holds.
    cut->SetNote(QStringLiteral("again"));
    db.List->Update(nullptr);
    // The cut is final once the level is written: the row now holds 44, and the 300 is gone.
    EXPECT_EQ(db.Level(room, "FurnishLevel").toInt(), 300 - 256);
}

// The level's switches that its table keeps as their opposites, by property and column.
struct TInvertedSwitch {
    // Property is the name given to SetPropValue and GetPropValue, Column the one in the Levels
    // table.
    const char *Property, *Column;
};
// Both names are spelled out because one does not follow from the other by a rule:
// CalcObjectAndMethodBasedCosts is stored in ExcludeObjectBasedCosts. A pair added here is covered
// by the test below without further changes.
constexpr TInvertedSwitch InvertedSwitches[] = {
    {"CalcTrimBasedTime", "DontCalcTrimBasedTime"},
    {"CalcCustomerBasedCosts", "ExcludeCustomerCosts"},
    {"CalcWorkPlanBasedCosts", "ExcludeWorkPlanCosts"},
    {"CalcDepartmentBasedCosts", "ExcludeDepartmentCosts"},
    {"CalcObjectAndMethodBasedCosts", "ExcludeObjectBasedCosts"},
    {"IncludePeriodic1Calc", "ExcludePeriodic1Calc"},
    {"IncludePeriodic2Calc", "ExcludePeriodic2Calc"},
    {"IncludeSpringCleaningCalc", "ExcludeSpringCleaningCalc"},
};

// The level of that key at or below List, its lists read as the program reads them.
TLevel *levelOf(TBaseList &List, std::int32_t OID)
{
    // Searches depth first and returns null if the OID is not there. Each level is compared before
    // its own list is touched, so the lists below a match are not read.
    for (int i = 0; i < List.GetCount(); ++i) {
        auto *level = static_cast<TLevel *>(List.GetItem(i));
        if (level->GetOID() == OID)
            return level;
        if (TLevel *below = levelOf(*level->GetLevelList(), OID))
            return below;
    }
    return nullptr;
}

TEST_P(LevelTreeTablesTest, EachInvertedSwitchIsStoredAsItsOppositeAndComesBackOnEveryRoad)
{
    const TTree t = build();
    // Three rooms for three cases: switches set on, switches set off, and switches left as a new
    // room has them.
    TLevel *on = t.Rooms[0], *off = t.Rooms[1], *untouched = t.Rooms[2];
    for (const TInvertedSwitch &s : InvertedSwitches) {
        SetPropValue(*on, QLatin1String(s.Property), true);
        SetPropValue(*off, QLatin1String(s.Property), false);
    }
    // One switch against the others, so that a column moved into its neighbour's switch shows.
    SetPropValue(*on, QStringLiteral("IncludePeriodic2Calc"), false);
    db.List->Update(nullptr);
    const std::int32_t onID = on->GetOID(), offID = off->GetOID(), untouchedID = untouched->GetOID();
    for (const TInvertedSwitch &s : InvertedSwitches) {
        // Wrapped in a QByteArray so that != compares the characters. Two plain char pointers
        // would be compared by address.
        const bool onValue = QByteArray(s.Property) != "IncludePeriodic2Calc";
        EXPECT_EQ(db.Level(onID, s.Column).toInt(), onValue ? 0 : 1) << s.Column;
        EXPECT_EQ(db.Level(offID, s.Column).toInt(), 1) << s.Column;
        // The default is asked of the object because the switches do not share one: a new room has
        // CalcTrimBasedTime on, stored as 0, and CalcCustomerBasedCosts off, stored as 1.
        const bool byDefault = GetPropValue(*untouched, QLatin1String(s.Property)).toBool();
        EXPECT_EQ(db.Level(untouchedID, s.Column).toInt(), byDefault ? 0 : 1) << s.Column;
    }
    // A row as an older version stored it, with every switch excluded.
    for (const TInvertedSwitch &s : InvertedSwitches)
        db.Execute(QStringLiteral("UPDATE \"Levels\" SET \"%1\" = (1 = 1) WHERE \"IDX\" = ?").arg(QLatin1String(s.Column)),
                   {untouchedID});

    // The level's mapper (a list read lazily) and the facade's tree (on the server its bulk load).
    for (const char *road : {"mapper", "facade"}) {
        // This local hides the fixture's `top` inside the loop. Each round reads again from the
        // table, so the second one starts from what the first one wrote.
        TBaseList *top = reload();
        if (QByteArray(road) == "facade") {
            // Destroys the list that the local `top` still points to, so `top` has to be given the
            // facade's list before it is used.
            dropTree();
            top = TPDList::GetInstance()->GetLevelList();
        }
        TLevel *r1 = levelOf(*top, onID), *r2 = levelOf(*top, offID), *r3 = levelOf(*top, untouchedID);
        ASSERT_TRUE(r1 && r2 && r3) << road;
        for (const TInvertedSwitch &s : InvertedSwitches) {
            const QString name = QLatin1String(s.Property);
            EXPECT_EQ(GetPropValue(*r1, name).toBool(), name != QStringLiteral("IncludePeriodic2Calc")) << road << " " << s.Property;
            EXPECT_FALSE(GetPropValue(*r2, name).toBool()) << road << " " << s.Property;
            EXPECT_FALSE(GetPropValue(*r3, name).toBool()) << road << " " << s.Property;
        }
        // Written again after the load, the row keeps what it held.
        r1->SetNote(QLatin1String(road));
        r3->SetNote(QLatin1String(road));
        // Both rooms were given the round's name as their note, so both rows are written here with
        // switches that came from the load and were not set by hand.
        db.List->Update(nullptr);
        for (const TInvertedSwitch &s : InvertedSwitches) {
            EXPECT_EQ(db.Level(onID, s.Column).toInt(), QByteArray(s.Property) != "IncludePeriodic2Calc" ? 0 : 1) << road << " " << s.Column;
            EXPECT_EQ(db.Level(untouchedID, s.Column).toInt(), 1) << road << " " << s.Column;
        }
        // Shows that the row really was written in this round. Without that the switch columns
        // would hold their old values in any case, and the checks above would prove nothing.
        EXPECT_EQ(db.Level(untouchedID, "Note").toString(), QLatin1String(road));
    }
}

TEST_P(LevelTreeTablesTest, AreaLockedAndFloorAreRewrittenEmpty)
{
    const TTree t = build();
    const std::int32_t room = t.Rooms[2]->GetOID();
    // (1 = 1): true on both flavours (the server's column is boolean).
    db.Execute("UPDATE \"Levels\" SET \"AreaLocked\" = (1 = 1), \"Floor\" = 'X' WHERE \"IDX\" = ?", {room});
    // The row was changed by SQL, past the level in memory. Changing the note makes the level
    // write its row, and the write replaces both columns with empty values instead of leaving them
    // alone.
    t.Rooms[2]->SetNote(QStringLiteral("changed"));
    db.List->Update(nullptr);
    EXPECT_EQ(db.Level(room, "AreaLocked").toInt(), 0);
    EXPECT_EQ(db.Level(room, "Floor").toString(), QString());
    EXPECT_EQ(db.Level(room, "Note").toString(), QStringLiteral("changed"));
}

TEST_P(LevelTreeTablesTest, HygieneProfilesAreStoredByUserID)
{
    const TTree t = build();
    const std::int32_t room = t.Rooms[1]->GetOID();
    // The profiles have no table mapper yet: a transient profile stands in for a stored one.
    TOwned<TBaseObject> profile = MakeObjectOf(&TNIRHygieneProfile::StaticClassInfo());
    // Keeps the profile out of the write below. The room's column needs only the profile's user
    // ID.
    profile->SetPersistent(false);
    profile->SetUserIDEx(QStringLiteral("NP7"));
    t.Rooms[1]->SetNIRProfileTertiary(profile.get());
    db.List->Update(nullptr);
    // The column holds the user ID and not an OID. The primary profile, which was not set, is
    // stored as an empty string.
    EXPECT_EQ(db.Level(room, "NIRProfileTertiary").toString(), QStringLiteral("NP7"));
    EXPECT_EQ(db.Level(room, "NIRProfilePrimary").toString(), QString());
    // Checks that a removed link empties its column. It also has to happen before the test ends,
    // because `profile` is a local while the room lives until the fixture drops the tree.
    t.Rooms[1]->SetNIRProfileTertiary(nullptr);
    db.List->Update(nullptr);
    EXPECT_EQ(db.Level(room, "NIRProfileTertiary").toString(), QString());
}

TEST_P(LevelTreeTablesTest, InspectorIsStoredByInitialsAndComesBackAsTheCustomersPerson)
{
    const TTree t = build();
    // CreateInstance(0) gives a new person that has no row yet. The person gets the customer as
    // owner before the first write.
    auto *person = static_cast<TPersonnel *>(db.MapperOf(TPersonnel::StaticClassInfo()).CreateInstance(0));
    person->BeginInit();
    person->SetOwner(t.Customer);
    person->EndInit();
    person->SetInits(QStringLiteral("AN"));
    // The person is written before becoming an inspector, so that its OID is known and can be
    // compared after the reload.
    db.List->Update(nullptr);
    const std::int32_t room = t.Rooms[0]->GetOID(), personOID = person->GetOID();
    ASSERT_GT(personOID, 0);
    t.Rooms[0]->SetInspector(person);
    db.List->Update(nullptr);
    EXPECT_EQ(db.Level(room, "Inspector").toString(), QStringLiteral("AN"));
    EXPECT_EQ(db.Level(t.Rooms[1]->GetOID(), "Inspector").toString(), QString());

    reload();
    // The room is created straight from its OID, without walking down the tree, and the caller
    // names the class.
    auto *loaded = static_cast<TLevel *>(levels().CreateInstanceOf(TRoom::StaticClassInfo(), room));
    ASSERT_NE(loaded->GetInspector(), nullptr);
    // The row holds only the initials "AN". That the OID matches shows they led back to the stored
    // person and not to a new one with the same initials.
    EXPECT_EQ(loaded->GetInspector()->GetOID(), personOID);
}

// A fresh run finds a level's basis models and inspector as stored objects looked up by user ID but
// not read yet: writing the level for another field must keep the links.
TEST_P(LevelTreeTablesTest, LinksLookedUpButNotReadSurviveAWriteOfAnotherField)
{
    const TTree t = build();
    auto *set = db.Make<TBasisSet>();
    set->SetUserID(QStringLiteral("B1"));
    // The set is stored on its own before the customer refers to it.
    db.List->Update(nullptr);
    static_cast<TCustomer *>(t.Customer)->SetBasisSet(set);
    auto *model = static_cast<TBasisModel *>(set->GetBasisModelList()->Add());
    model->SetUserID(QStringLiteral("BM1"));
    auto *windows = static_cast<TBasisModel *>(set->GetBasisModelList()->Add());
    windows->SetUserID(QStringLiteral("WM1"));
    auto *person = static_cast<TPersonnel *>(db.MapperOf(TPersonnel::StaticClassInfo()).CreateInstance(0));
    person->BeginInit();
    person->SetOwner(t.Customer);
    person->EndInit();
    person->SetInits(QStringLiteral("AN"));
    // Both models and the person are stored before the room is linked to them, so the room's write
    // has existing objects to name.
    db.List->Update(nullptr);
    TLevel *room = t.Rooms[0];
    room->SetBasisModel(model);
    room->SetWPBasisModel(windows);
    room->SetInspector(person);
    db.List->Update(nullptr);
    // Everything compared later is copied here, since dropTree() below ends the life of the tree.
    const std::int32_t oid = room->GetOID(), modelOID = model->GetOID(), windowsOID = windows->GetOID(),
                       personOID = person->GetOID();
    // Checks the starting point: the link was in the table before the reload, so losing it later
    // can only come from the second write.
    ASSERT_EQ(db.Level(oid, "BasisModelID").toString(), QStringLiteral("BM1"));

    // Down the tree as the program opens it, so that the room finds its customer's basis set: the
    // facade's level list (on the server its bulk load, customers with their settings).
    dropTree();
    db.ReloadAsOpened();
    TLevel *loaded = static_cast<TLevel *>(TPDList::GetInstance()->GetLevelList()->GetItem(0));
    // Three steps down from the branch: depth 0 gives the customer, depth 1 the building and depth
    // 2 the floor. The room is then taken from the floor's list by its OID.
    for (int depth = 0; depth < 3; ++depth)
        loaded = loaded->GetLevelList()->GetItems(0);
    loaded = static_cast<TLevel *>(loaded->GetLevelList()->GetItemByID(oid, false));
    ASSERT_NE(loaded, nullptr);
    // Each link read is the stored object itself, looked up but not read (the case that lost
    // them), also after the server's bulk load of the tree.
    const std::pair<TBaseObject *, std::int32_t> links[] = {
        {loaded->GetBasisModel(), modelOID}, {loaded->GetWPBasisModel(), windowsOID}, {loaded->GetInspector(), personOID}};
    for (const auto &[link, stored] : links) {
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->GetOID(), stored) << "resolved to the stored object";
    }
    // The only property changed after the load. No property of the linked objects except the OID
    // has been asked for, so they reach the write as the lookup left them.
    loaded->SetNote(QStringLiteral("changed"));
    db.List->Update(nullptr);
    // The new note proves that the row was written. Only then do the three unchanged link columns
    // below say that the write kept them.
    EXPECT_EQ(db.Level(oid, "Note").toString(), QStringLiteral("changed"));
    EXPECT_EQ(db.Level(oid, "BasisModelID").toString(), QStringLiteral("BM1"));
    EXPECT_EQ(db.Level(oid, "WPBasisModelID").toString(), QStringLiteral("WM1"));
    EXPECT_EQ(db.Level(oid, "Inspector").toString(), QStringLiteral("AN"));
}

TEST_P(LevelTreeTablesTest, OwnerOfNoneOrAnUnstoredOwnerIsStoredAsZero)
{
    topList(true);
    TLevel *level = add(nullptr, LT::ltCountry, "C1");
    db.List->Update(nullptr);
    EXPECT_EQ(db.Level(level->GetOID(), "Previous").toInt(), 0);
    // The top list is an owner in memory but has no row. Its key for the mapper is therefore 0,
    // the same value that Previous holds for a level without a parent.
    EXPECT_EQ(levels().GetOID(top.get()).toInt(), 0);
}

// A new level and its new child in one edit, whichever of them the writer is handed first: the
// child's row names its parent, and the reloaded tree has the child under it.
TEST_P(LevelTreeTablesTest, ChildAddedWithItsNewParentInOneEditKeepsItsParentAfterTheFlush)
{
    for (const bool childFirst : {true, false}) {
        SCOPED_TRACE(childFirst ? "child handed first" : "parent handed first");
        topList(true);
        TLevel *branch = add(nullptr, LT::ltBranch, "BR");
        // The branch is stored first, so that the write under test holds exactly two new levels,
        // the parent and its child.
        db.List->Update(nullptr);
        const std::int32_t branchOID = branch->GetOID();
        TLevel *parent = branch->GetLevelList()->Add(LT::ltBuilding);
        TLevel *child = parent->GetLevelList()->Add(LT::ltFloor);
        // Both levels already exist, the parent added first. The order of this loop decides which
        // of them is changed first, and that is what the two rounds vary.
        for (TLevel *level : childFirst ? std::vector{child, parent} : std::vector{parent, child}) {
            level->SetUserID(level == child ? QStringLiteral("FL") : QStringLiteral("BU"));
            level->SetText(level->GetUserID() + QStringLiteral(" text"));
        }
        db.List->Update(nullptr);
        const std::int32_t parentOID = parent->GetOID(), childOID = child->GetOID();
        ASSERT_GT(parentOID, 0);
        ASSERT_GT(childOID, 0);
        // The child's row has to hold the key that the parent's row really got, although neither
        // level had been written before this update.
        EXPECT_EQ(db.Level(childOID, "Previous").toInt(), parentOID);
        EXPECT_EQ(db.Level(parentOID, "Previous").toInt(), branchOID);
        // The mapper has to find the parent under the key of its row, and as the same object, not
        // as a second one read from the table.
        EXPECT_EQ(levels().FindSubject(parentOID), parent);
        EXPECT_EQ(db.Count("Levels"), 3);

        TLevelList *reloaded = reload();
        auto *br = static_cast<TLevel *>(reloaded->GetItemByID(branchOID, true));
        ASSERT_NE(br, nullptr);
        ASSERT_EQ(br->GetLevelList()->GetCount(), 1);
        auto *bu = static_cast<TLevel *>(br->GetLevelList()->GetItem(0));
        EXPECT_EQ(bu->GetOID(), parentOID);
        ASSERT_EQ(bu->GetLevelList()->GetCount(), 1);
        EXPECT_EQ(bu->GetLevelList()->GetItem(0)->GetOID(), childOID);
        EXPECT_EQ(bu->GetLevelList()->GetItem(0)->OwnerRef(), bu);
        // The next round starts on an empty table.
        dropTree();
        db.Execute(QStringLiteral("DELETE FROM \"Levels\""));
        // The rows were deleted by SQL, past the mappers, so the store is reloaded before the next
        // round adds levels again.
        db.Reload();
    }
}

// ---- customers -------------------------------------------------------------------------------------

TEST_P(LevelTreeTablesTest, NewCustomerIsKeyedByItsLevelRow)
{
    const TTree t = build();
    const std::int32_t customer = t.Customer->GetOID();
    // A customer is spread over two tables, and its CustomerInfo row has no key apart from
    // OwnerIDX, the OID of its Levels row.
    EXPECT_EQ(db.Count("CustomerInfo"), 1);
    EXPECT_EQ(db.Value("CustomerInfo", "OwnerIDX", "\"OwnerIDX\" = ?", {customer}).toInt(), customer);
    // The index is more than a position: an exported line tags its fields with it, as in "217:CU
    // text" in the export test below. Moving a column would change the meaning of such lines. An
    // unknown name gives -1.
    EXPECT_EQ(db.MapperOf(TCustomer::StaticClassInfo()).GetFieldIndex("Name"), 217);
    EXPECT_EQ(db.MapperOf(TCustomer::StaticClassInfo()).GetFieldIndex("ProdFactorDefaultSet"), 209);
    EXPECT_EQ(db.MapperOf(TCustomer::StaticClassInfo()).GetFieldIndex("NoSuchColumn"), -1);
}

TEST_P(LevelTreeTablesTest, CustomerSettingsRoundTripAndOldRowsGetTheInclusionSwitches)
{
    const TTree t = build();
    auto *c = static_cast<TCustomer *>(t.Customer);
    const std::int32_t oid = c->GetOID();
    c->SetConsultant(QStringLiteral("Ann"));
    c->SetUseOwnHDTWorkPlan(true);
    db.List->Update(nullptr);
    // Settings whose change marks plans for recalculation are stored directly.
    db.Execute("UPDATE \"CustomerInfo\" SET \"InclMachineTime\" = (1 = 0), \"FreqSplitMDPeriodic1\" = -3, "
               "\"WorkSpeedMachine\" = 7 WHERE \"OwnerIDX\" = ?", {oid});
    // Throws away the customer that `c` points to, so the values checked below come from the row
    // as it was changed by SQL.
    reload();
    auto *loaded = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(oid));
    EXPECT_EQ(loaded->GetConsultant(), QStringLiteral("Ann"));
    EXPECT_TRUE(loaded->GetUseOwnHDTWorkPlan());
    EXPECT_FALSE(loaded->GetInclMachineTime());
    EXPECT_EQ(loaded->GetFreqSplitMultiplyDividePeriodic1(), -3);
    EXPECT_EQ(loaded->GetWorkSpeed()->Get(TFactorField::Machine), 7);
    EXPECT_TRUE(loaded->GetProdFactorDefaultSet());

    // A row with this flag off counts as an old one. The inclusion switches then come back on
    // whatever their columns say, and so does the flag itself: InclMachineTime was stored as false
    // above and is read as true.
    db.Execute("UPDATE \"CustomerInfo\" SET \"ProdFactorDefaultSet\" = (1 = 0) WHERE \"OwnerIDX\" = ?", {oid});
    reload();
    loaded = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(oid));
    EXPECT_TRUE(loaded->GetInclMachineTime());
    EXPECT_TRUE(loaded->GetInclOtherWork3Factor2());
    EXPECT_TRUE(loaded->GetProdFactorDefaultSet());
    EXPECT_EQ(loaded->GetConsultant(), QStringLiteral("Ann")); // the other settings as stored
}

TEST_P(LevelTreeTablesTest, ProfilesOfOidZeroStoreCalendarMinusOneAndPeriodZero)
{
    const TTree t = build();
    auto *c = static_cast<TCustomer *>(t.Customer);
    TOwned<TBaseObject> calendar = MakeObjectOf(&TCalendarProfile::StaticClassInfo());
    TOwned<TBaseObject> period = MakeObjectOf(&TPeriodProfile::StaticClassInfo());
    // Both profiles get the OID 0, so the difference between the two stored columns comes from the
    // customer's mapper and not from the profiles.
    for (TBaseObject *profile : {calendar.get(), period.get()}) {
        profile->SetOIDEx(0);
        profile->SetPersistent(false); // their mappers come later
    }
    c->BeginInit(); // no plans to mark for recalculation here
    c->SetCalendarProfile(static_cast<TCalendarProfile *>(calendar.get()));
    c->SetPeriodProfile(static_cast<TPeriodProfile *>(period.get()));
    c->EndInit();
    // The setters ran between BeginInit and EndInit, so the customer is updated explicitly here
    // before the list is written.
    c->Update();
    db.List->Update(nullptr);
    const std::int32_t oid = c->GetOID();
    // The same OID 0 is stored in two ways: as -1 for the calendar and as 0 for the period. Code
    // that reads these columns cannot treat them alike.
    EXPECT_EQ(db.Value("CustomerInfo", "CalendarIDX", "\"OwnerIDX\" = ?", {oid}).toInt(), -1);
    EXPECT_EQ(db.Value("CustomerInfo", "PeriodIDX", "\"OwnerIDX\" = ?", {oid}).toInt(), 0);
    // The profiles are locals and die at the end of the test, while the customer lives until the
    // fixture drops the tree. Its links to them have to go first.
    c->BeginInit();
    c->SetCalendarProfile(nullptr);
    c->SetPeriodProfile(nullptr);
    c->EndInit();
}

TEST_P(LevelTreeTablesTest, CustomerLineHoldsItsSettingsThenItsLevelColumns)
{
    const TTree t = build();
    auto *c = static_cast<TCustomer *>(t.Customer);
    c->SetConsultant(QStringLiteral("Ann"));
    auto &mapper = db.MapperOf(TCustomer::StaticClassInfo());
    const QString line = mapper.ExportObject(c);
    // Field 217 is the column Name, and it holds the level's text. The user ID and the level type
    // travel in the same line and are checked after the import.
    EXPECT_TRUE(line.contains(QStringLiteral("\"217:CU text\""))) << qPrintable(line);
    EXPECT_FALSE(line.contains(QStringLiteral("\"1A:")));

    dropTree();
    db.Close();
    db.Open();
    topList(true);
    auto *target = static_cast<TCustomer *>(top->Add(LT::ltCustomer));
    // section(u' ', 1) cuts off the first word of the line and keeps the rest whole, so the space
    // inside "CU text" does no harm. The mapper is asked for again because the database was closed
    // and opened in between.
    db.MapperOf(TCustomer::StaticClassInfo()).ImportObject(target, line.section(u' ', 1));
    EXPECT_EQ(target->GetConsultant(), QStringLiteral("Ann"));
    EXPECT_EQ(target->GetText(), QStringLiteral("CU text"));
    EXPECT_EQ(target->GetUserID(), QStringLiteral("CU"));
    EXPECT_EQ(target->GetLevelType(), LT::ltCustomer);
}

TEST_P(LevelTreeTablesTest, DeletingACustomerRemovesOneRowOfEachTable)
{
    const TTree t = build();
    const int levelRows = db.Count("Levels");
    db.MapperOf(TCustomer::StaticClassInfo()).DeleteInstance(t.Customer);
    // Only the customer's own row goes, so eight levels become seven. The building and the levels
    // below it keep their rows.
    EXPECT_EQ(db.Count("Levels"), levelRows - 1);
    EXPECT_EQ(db.Count("CustomerInfo"), 0);
}

TEST_P(LevelTablesTest, DefaultCustomerInANewDatabaseInsertsItsOnlyRow)
{
    // No tree is built here: the default customer belongs to the facade and stands in no level
    // list.
    auto *d = static_cast<TCustomer *>(TPDList::GetInstance()->GetDefaultCustomer());
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->GetDefaultCustomer());
    d->SetConsultant(QStringLiteral("Template"));
    EXPECT_EQ(db.Count("CustomerInfo"), 1); // written at once, not behind
    // The default customer has no level row to take a key from, so its settings are stored under
    // OwnerIDX -1, and the Levels table stays empty.
    EXPECT_EQ(db.Value("CustomerInfo", "Consultant", "\"OwnerIDX\" = ?", {-1}).toString(), QStringLiteral("Template"));
    EXPECT_EQ(db.Count("Levels"), 0);
    // The second change has to find the row under -1 and update it. A second insert would show in
    // the count.
    d->SetConsultant(QStringLiteral("Again"));
    EXPECT_EQ(db.Count("CustomerInfo"), 1);
    EXPECT_EQ(db.Value("CustomerInfo", "Consultant", "\"OwnerIDX\" = ?", {-1}).toString(), QStringLiteral("Again"));
    auto &mapper = static_cast<TCustomerProxy &>(db.MapperOf(TCustomer::StaticClassInfo()));
    EXPECT_TRUE(mapper.UpdateDefault(*d));
    EXPECT_EQ(mapper.GetOID(d).toInt(), -1);
}

// ---- departments and level departments ----------------------------------------------------------

class DepartmentTablesTest : public LevelTreeTablesTest {
protected:
    // Adds to whichever list it is given, and the list decides the owner and the kind of the
    // department. The tests mark a new owner's list as loaded before they call this.
    TDepartment *department(TDepartmentList *List, const QString &UserID)
    {
        auto *d = static_cast<TDepartment *>(List->Add());
        d->SetUserID(UserID);
        d->SetText(UserID + QStringLiteral(" dep"));
        return d;
    }
    // The sum tables come with their own mappers later: moving a level's sums between departments
    // works on loaded, empty lists here.
    static void emptySums(TLevel *Level, std::initializer_list<TDepartment *> Departments)
    {
        Level->GetSumList()->SetLoaded(true);
        for (TDepartment *d : Departments) {
            d->GetSumList()->SetLoaded(true);
            d->GetSumTotalList()->SetLoaded(true);
        }
    }
    // The mapper of the assignments between levels and departments. Like levels(), it relies on
    // the registered mapper being of this class.
    TLevelDepartmentProxy &links() { return static_cast<TLevelDepartmentProxy &>(db.MapperOf(TDepartmentsLevels::StaticClassInfo())); }
};

TEST_P(DepartmentTablesTest, AssignmentWritesOneRowAndRemovalKeepsItWithoutDepartment)
{
    const TTree t = build();
    auto *c = static_cast<TCustomer *>(t.Customer);
    // The customer is new and has no stored departments, so its list is declared read as it
    // stands.
    c->GetDepartmentListC()->SetLoaded(true);
    TDepartment *dep = department(c->GetDepartmentListC(), "DC");
    db.List->Update(nullptr);
    ASSERT_GT(dep->GetOID(), 0);
    // A department directly under a customer has Previous -1, whereas a level without a parent has
    // 0. A sub-department names its parent department there.
    EXPECT_EQ(db.Value("Departments", "Previous", "\"IDX\" = ?", {dep->GetOID()}).toInt(), -1);
    EXPECT_EQ(db.Value("Departments", "DepartmentType", "\"IDX\" = ?", {dep->GetOID()}).toInt(), 3);
    auto &deps = db.MapperOf(TDepartment::StaticClassInfo());
    const QString line = deps.ExportObject(dep);
    EXPECT_TRUE(line.contains(QStringLiteral("\"6:3\""))) << qPrintable(line); // the real dimension
    EXPECT_TRUE(deps.Attributes().AttByName("DepartmentType")->GetForeinKey());

    TLevel *room = t.Rooms[0];
    // Assigning a department moves the level's sums, so the sum lists of both sides have to be
    // ready before the setter runs.
    emptySums(room, {dep});
    room->SetDepartmentC(dep);
    db.List->Update(nullptr);
    const std::int32_t oid = room->GetOID();
    EXPECT_EQ(db.Count("LevelDepartment", "\"OwnerIDX\" = ?", {oid}), 1);
    EXPECT_EQ(db.Value("LevelDepartment", "DepartmentType", "\"OwnerIDX\" = ?", {oid}).toInt(), 3);
    EXPECT_EQ(db.Value("LevelDepartment", "DepartmentIDX", "\"OwnerIDX\" = ?", {oid}).toInt(), dep->GetOID());

    const std::int32_t depOID = dep->GetOID();
    reload();
    auto *loaded = static_cast<TLevel *>(levels().CreateInstanceOf(TRoom::StaticClassInfo(), oid));
    EXPECT_EQ(loaded->GetDepartmentC()->GetOID(), depOID);
    EXPECT_EQ(loaded->GetDepartmentC()->GetUserID(), QStringLiteral("DC"));
    // GetDepartmentA() gives an object to ask even when nothing is assigned. Such a department is
    // known by its empty mark or by an OID that is not positive.
    EXPECT_TRUE(loaded->GetDepartmentA()->GetEmptyInstance() || loaded->GetDepartmentA()->GetOID() <= 0);

    emptySums(loaded, {loaded->GetDepartmentC()});
    loaded->SetDepartmentC(nullptr);
    db.List->Update(nullptr);
    // Taking the department away does not delete the assignment: its row stays and names
    // department -1. A reader of the table has to expect such rows.
    EXPECT_EQ(db.Count("LevelDepartment", "\"OwnerIDX\" = ?", {oid}), 1);
    EXPECT_EQ(db.Value("LevelDepartment", "DepartmentIDX", "\"OwnerIDX\" = ?", {oid}).toInt(), -1);
}

TEST_P(DepartmentTablesTest, DeletingALevelsAssignmentsRemovesItsTenRows)
{
    // Two owners get ten rows each, so the test also sees a delete that reaches beyond its own
    // level.
    for (int owner : {7, 8})
        for (int d = 1; d <= 10; ++d)
            db.Execute("INSERT INTO \"LevelDepartment\" (\"OwnerIDX\", \"DepartmentIDX\", \"DepartmentType\") VALUES (?, ?, ?)",
                       {owner, 100 + d, d});
    // No level row with this key was written here. The delete needs the level only for its OID,
    // and it is handed the level itself, not one of its assignments.
    TBaseObject *level = levels().CreateInstance(7);
    links().DeleteInstance(level);
    EXPECT_EQ(db.Count("LevelDepartment", "\"OwnerIDX\" = 7"), 0);
    EXPECT_EQ(db.Count("LevelDepartment", "\"OwnerIDX\" = 8"), 10);
}

TEST_P(DepartmentTablesTest, SubDepartmentsLoadUnderTheirParentAndCodesSeparateOwners)
{
    const TTree t = build();
    auto *c = static_cast<TCustomer *>(t.Customer);
    c->GetDepartmentListA()->SetLoaded(true);
    TDepartment *topDep = department(c->GetDepartmentListA(), "A1");
    topDep->SetComment(QStringLiteral("north wing"));
    topDep->SetShortNote(QStringLiteral("keys at the desk"));
    db.List->Update(nullptr);
    topDep->GetDepartmentList()->SetLoaded(true);
    // The sub-department has the same user ID as its parent. Both can be stored because they have
    // different owners.
    TDepartment *sub = department(topDep->GetDepartmentList(), "A1");
    db.List->Update(nullptr);
    ASSERT_GT(sub->GetOID(), 0);
    EXPECT_EQ(db.Value("Departments", "Previous", "\"IDX\" = ?", {sub->GetOID()}).toInt(), topDep->GetOID());
    EXPECT_EQ(db.Value("Departments", "ShortNote", "\"IDX\" = ?", {topDep->GetOID()}).toString(), QStringLiteral("keys at the desk"));
    auto &deps = static_cast<TDepartmentProxy &>(db.MapperOf(TDepartment::StaticClassInfo()));
    // The code made from a user ID ends with a letter for the kind of owner, C for a customer and
    // D for a department, so equal user IDs under different kinds of owners stay apart.
    EXPECT_TRUE(deps.UserIDStrCode("X", c).endsWith(u'C'));
    EXPECT_TRUE(deps.UserIDStrCode("X", topDep).endsWith(u'D'));

    const std::int32_t customer = c->GetOID(), topOID = topDep->GetOID(), subOID = sub->GetOID();
    reload();
    auto *lc = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(customer));
    TDepartmentList *a = lc->GetDepartmentListA();
    ASSERT_EQ(a->GetCount(), 1);
    EXPECT_EQ(a->GetItems(0)->GetOID(), topOID);
    // The owner is set while loading and depends on the place in the tree: a top department
    // belongs to the customer, the one below it to that department.
    EXPECT_EQ(a->GetItems(0)->OwnerRef(), lc);
    EXPECT_EQ(a->GetItems(0)->GetComment(), QStringLiteral("north wing"));
    EXPECT_EQ(a->GetItems(0)->GetShortNote(), QStringLiteral("keys at the desk"));
    ASSERT_EQ(a->GetItems(0)->GetDepartmentList()->GetCount(), 1);
    EXPECT_EQ(a->GetItems(0)->GetDepartmentList()->GetItems(0)->GetOID(), subOID);
    EXPECT_EQ(a->GetItems(0)->GetDepartmentList()->GetItems(0)->OwnerRef(), a->GetItems(0));
}

// Rates reach their table with the owner's write, the owner's row carries the record's key, and
// both come back with their owner; a record without data is not stored.
TEST_P(DepartmentTablesTest, CostRatesAreStoredWithTheirOwnerAndComeBack)
{
    const TTree t = build();
    auto *c = static_cast<TCustomer *>(t.Customer);
    c->GetDepartmentListA()->SetLoaded(true);
    TDepartment *dep = department(c->GetDepartmentListA(), "A1");
    TDepartment *bare = department(c->GetDepartmentListA(), "A2");
    db.List->Update(nullptr);
    // The customer and the department use different rates and values, so a record given to the
    // wrong owner would show after the reload.
    c->GetCostInfo()->SetCostValue(1, 20);
    dep->GetCostInfo()->SetCostValue(2, 35);
    // Afterwards the cost of cleaning floors points to rate 2: the column CostFloCleaning holds 2,
    // and GetValueCost gives whatever rate 2 is at the time, 40 after the change below.
    dep->GetCostInfo()->SetValueStateUpdate(TObjectType::otFloor, TWorkType::wtCleaning, 1, 2);
    // Merely asking for the record must not store one. This department keeps CostInfoIDX -1, and
    // the table gets two rows, not three.
    bare->GetCostInfo();
    db.List->Update(nullptr);
    const std::int32_t customerCost = c->GetCostInfo()->GetOID(), depCost = dep->GetCostInfo()->GetOID();
    ASSERT_GT(customerCost, 0);
    ASSERT_GT(depCost, 0);
    EXPECT_EQ(db.Value("CustomerInfo", "CostInfoIDX", "\"OwnerIDX\" = ?", {c->GetOID()}).toInt(), customerCost);
    EXPECT_EQ(db.Value("Departments", "CostInfoIDX", "\"IDX\" = ?", {dep->GetOID()}).toInt(), depCost);
    EXPECT_EQ(db.Value("Departments", "CostInfoIDX", "\"IDX\" = ?", {bare->GetOID()}).toInt(), -1);
    EXPECT_EQ(db.Count("CostInfo"), 2);
    // A changed rate of a stored record is written again with its owner.
    dep->GetCostInfo()->SetCostValue(2, 40);
    db.List->Update(nullptr);
    EXPECT_EQ(db.Value("CostInfo", "CostValue2", "\"IDX\" = ?", {depCost}).toDouble(), 40);
    EXPECT_EQ(db.Value("CostInfo", "CostFloCleaning", "\"IDX\" = ?", {depCost}).toInt(), 2);
    // The changed rate went into the existing row, so the count stays at two and the OIDs taken
    // above still hold.
    EXPECT_EQ(db.Count("CostInfo"), 2);

    const std::int32_t customer = c->GetOID();
    reload();
    auto *lc = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(customer));
    EXPECT_EQ(lc->GetCostInfo()->GetOID(), customerCost);
    EXPECT_EQ(lc->GetCostInfo()->GetCostValue(1), 20);
    EXPECT_EQ(lc->GetCostInfo()->OwnerRef(), lc);
    TDepartment *ld = lc->GetDepartmentListA()->GetItems(0);
    EXPECT_EQ(ld->GetCostInfo()->GetOID(), depCost);
    // Ties the pieces together after the reload: floor cleaning points to rate 2 and rate 2 is 40,
    // so both the pointer and the rate have come back.
    EXPECT_EQ(ld->GetValueCost(TObjectType::otFloor, TWorkType::wtCleaning), 40);
}

// ---- department paths in the object text -----------------------------------------------------------

TEST_P(DepartmentTablesTest, PathsAreWrittenLeafFirstAndResolvedTopFirst)
{
    const TTree t = build();
    auto *c = static_cast<TCustomer *>(t.Customer);
    c->GetDepartmentListB()->SetLoaded(true);
    TDepartment *d1 = department(c->GetDepartmentListB(), "TOP");
    db.List->Update(nullptr);
    // Each department is stored before the next one is added below it, so each new row has a
    // stored parent to name.
    d1->GetDepartmentList()->SetLoaded(true);
    TDepartment *d2 = department(d1->GetDepartmentList(), "MID DLE");
    db.List->Update(nullptr);
    d2->GetDepartmentList()->SetLoaded(true);
    TDepartment *d3 = department(d2->GetDepartmentList(), "LEAF");
    db.List->Update(nullptr);
    // The elements are joined by @ from the department itself up to the top one. An element with a
    // space is put in quotes, the others are not.
    EXPECT_EQ(TLevelProxy::ExtractDepartmentPath(d3), QStringLiteral("LEAF@\"MID DLE\"@TOP"));
    // The last element is looked for in the list given, and the ones before it level by level
    // below. That is why TOP alone is found, while a name that is not in the list gives null.
    EXPECT_EQ(TLevelProxy::FindDepartment("LEAF@\"MID DLE\"@TOP", c->GetDepartmentListB()), d3);
    EXPECT_EQ(TLevelProxy::FindDepartment("TOP", c->GetDepartmentListB()), d1);
    EXPECT_EQ(TLevelProxy::FindDepartment("NONE", c->GetDepartmentListB()), nullptr);
    // Odd input ends elements early and never reads past the text.
    for (const char *odd : {"\"MID DLE@TOP", "\"", "@", "@@\"\"", "LEAF@\"MID DLE\"x@TOP", "\"\"\"@"})
        (void)TLevelProxy::FindDepartment(QString::fromLatin1(odd), c->GetDepartmentListB());
    // A quote that is never closed takes the rest of the text as its element, so this reads as
    // TOP.
    EXPECT_EQ(TLevelProxy::FindDepartment("\"TOP", c->GetDepartmentListB()), d1);

    TLevel *room = t.Rooms[1];
    // The department and both of those above it are prepared, not only the one that is assigned.
    emptySums(room, {d1, d2, d3});
    room->SetDepartmentB(d3);
    const QString line = levels().ExportObject(room);
    EXPECT_TRUE(line.contains(QStringLiteral("\"1B:LEAF@"))) << qPrintable(line);
    EXPECT_FALSE(line.contains(QStringLiteral("\"1A:")));

    // A one-element path not found in the customer's list assigns nothing.
    TLevel *other = t.Rooms[2];
    emptySums(other, {});
    // One path for each kind of department, with A at index 0 and B at index 1. The eight others
    // stay empty.
    std::array<QString, 10> paths;
    paths[0] = QStringLiteral("NONE");
    paths[1] = QStringLiteral("LEAF@\"MID DLE\"@TOP");
    TLevelProxy::ExtractDepartment(*other, paths);
    EXPECT_EQ(other->DepartmentRef(TDepartmentType::dtDepA), nullptr);
    EXPECT_EQ(other->GetDepartmentB(), d3);
}

TEST_P(LevelTreeTablesTest, ExportedLevelImportsWithEqualPropertiesIntoAFreshDatabase)
{
    const TTree t = build();
    TLevel *room = t.Rooms[0];
    // Quotes mark the fields of an exported line, so quotes inside a value, and the line break in
    // the note below, test that they are escaped and come back unchanged.
    room->SetShortName(QStringLiteral("short \"quoted\""));
    room->SetNote(QStringLiteral("two\r\nlines"));
    room->SetHeight(2.75);
    room->SetCalcDepartmentBasedCosts(true);
    room->SetWorkState(TWorkState::wsReviewed);
    const QString line = levels().ExportObject(room);
    EXPECT_TRUE(line.contains(QStringLiteral("\"22:0\"")) || !line.contains(QStringLiteral("\"22:"))); // ParameterInfoIDX exported as 0

    dropTree();
    db.Close();
    db.Open();
    topList(true);
    TLevel *target = top->Add(LT::ltRoom);
    // Only the text is carried over from the old database. The first word of the line is cut off,
    // as in the customer's export test.
    levels().ImportObject(target, line.section(u' ', 1));
    EXPECT_EQ(target->GetUserID(), QStringLiteral("R1"));
    EXPECT_EQ(target->GetText(), QStringLiteral("R1 text"));
    EXPECT_EQ(target->GetShortName(), QStringLiteral("short \"quoted\""));
    EXPECT_EQ(target->GetNote(), QStringLiteral("two\r\nlines"));
    EXPECT_DOUBLE_EQ(target->GetHeight(), 2.75);
    // The area was set in build() and not here, so the line has to hold the level's stored values
    // as well as the latest changes.
    EXPECT_DOUBLE_EQ(target->GetAreaNetto(), 10.0);
    EXPECT_TRUE(target->GetCalcDepartmentBasedCosts());
    EXPECT_EQ(target->GetWorkState(), TWorkState::wsReviewed);
    EXPECT_EQ(target->GetLevelType(), LT::ltRoom);
}

// ---- addresses -------------------------------------------------------------------------------------

TEST_P(LevelTreeTablesTest, AddressesOfKindZeroOrOfUnstoredLevelsAreNotWritten)
{
    const TTree t = build();
    // The address is left without a kind. The city alone does not get it written, which is what
    // the count of 0 below shows.
    auto *adress = static_cast<TAdress *>(t.Building->GetAdressList()->Add());
    adress->SetCity(QStringLiteral("Oslo"));
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count("Adresses"), 0);
    adress->SetAdressType(1);
    // With a kind set, the same object is written on the next update. The city is changed too, so
    // the row found below can only come from the second write.
    adress->SetCity(QStringLiteral("Bergen"));
    db.List->Update(nullptr);
    ASSERT_EQ(db.Count("Adresses"), 1);
    EXPECT_EQ(db.Value("Adresses", "OwnerIDX", "\"City\" = ?", {"Bergen"}).toInt(), t.Building->GetOID());
    EXPECT_EQ(db.Value("Adresses", "Type", "\"City\" = ?", {"Bergen"}).toInt(), 1);

    const std::int32_t building = t.Building->GetOID();
    reload();
    auto *b = static_cast<TLevel *>(levels().CreateInstance(building));
    ASSERT_EQ(b->GetAdressList()->GetCount(), 1);
    auto *loaded = b->GetAdressList()->GetItems(0);
    EXPECT_EQ(loaded->GetAdressType(), 1);
    EXPECT_EQ(loaded->GetCity(), QStringLiteral("Bergen"));
    // The zip code was never set. It has to come back as an empty text, and QString() compares
    // equal to any empty string.
    EXPECT_EQ(loaded->GetZipCode(), QString());
    EXPECT_EQ(loaded->OwnerRef(), b);
}

// Each fixture class is a test suite of its own, and a derived fixture does not bring along the
// tests of its base. Each class therefore needs its own instantiation, or its tests would not run.
INSTANTIATE_TEST_SUITE_P(Flavours, LevelTablesTest, testing::Values(TStoreFlavour::sqlite, TStoreFlavour::postgres),
                         StoreFlavourName);
INSTANTIATE_TEST_SUITE_P(Flavours, LevelTreeTablesTest,
                         testing::Values(TStoreFlavour::sqlite, TStoreFlavour::postgres), StoreFlavourName);
INSTANTIATE_TEST_SUITE_P(Flavours, DepartmentTablesTest,
                         testing::Values(TStoreFlavour::sqlite, TStoreFlavour::postgres), StoreFlavourName);

} // namespace
} // namespace kv::test
