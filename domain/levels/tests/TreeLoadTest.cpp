// The bulk load of the level tree on the server type, against the recording in-memory mapper.

#include "domain/drawings/LevelDrawing.h"
#include "domain/planning/Instructions.h"
#include "domain/levels/tests/LevelTreeFixture.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"

#include <chrono>
#include <limits>
#include <map>

namespace kv::test {
namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString C = QStringLiteral("(\"Levels\".LevelType < 14)") + CRLF;

// Level rows of Customers customers, each with a building and a floor whose rooms are stored.
struct TTreeFixture {
    TDataBaseTable Levels;
    TDataBaseTable Parents; // the "Previous" column of all levels, rooms included
    std::vector<std::int32_t> Floors;
};

TTreeFixture makeTree(int Customers)
{
    // A customer has records of its own (key 100 × the record's column + its OID), the others none.
    const QStringList cols = {"IDX", "LevelType", "Previous", "UserIndex", "Name", "AreaTotalNetto", "AdressDataExist",
                              "ContactDataExist", "DrawingDataExist", "ExtDrawingDataExist", "CustomerIDX",
                              "ParameterInfoIDX", "WPParameterInfoIDX", "ISOInfoIDX", "UsedTrimInfoIDX", "DoStdTrimInfoIDX"};
    std::vector<std::vector<QVariant>> rows{{1, 1, 0, "DK", "Denmark", 0.0, 1, 1, 1, 1, 0, -1, -1, -1, -1, -1}};
    // As the program reads it: each parent once per kind of child.
    std::vector<std::vector<QVariant>> parents{{0, 1}};
    TTreeFixture tree;
    std::int32_t next = 2;
    for (int c = 0; c < Customers; ++c) {
        const std::int32_t customer = next++, building = next++, floor = next++;
        rows.push_back({customer, 5, 1, QStringLiteral("C%1").arg(c), "Customer", 30.0, 2, 1, 1, 1, customer, 100 + customer,
                        200 + customer, 300 + customer, 400 + customer, 500 + customer});
        rows.push_back({building, 8, customer, "B", "Building", 30.0, 1, 1, 1, 1, customer, -1, -1, -1, -1, -1});
        rows.push_back({floor, 11, building, "F", "Floor", 30.0, 1, 1, 1, 1, customer, -1, 0, -1, -1, -1});
        parents.insert(parents.end(), {{1, 5}, {customer, 8}, {building, 11}, {floor, 14}});
        tree.Floors.push_back(floor);
        next += 2; // the two rooms of the floor
    }
    tree.Levels = MakeTable(cols, rows);
    tree.Parents = MakeTable({"Previous", "LevelType"}, parents);
    return tree;
}

class TreeLoadTest : public LevelTreeTest {
protected:
    TreeLoadTest() { CurrConnectionType = TConnectionType::ctSQLServer; }

    void install(TTreeFixture &Tree)
    {
        proxy(TLevel::StaticClassInfo()).SetFixtureTable(C + QStringLiteral("Order by Previous, IDX"), std::move(Tree.Levels));
        TDataBaseTable &parents = TPDList::GetInstance()->GetDataBaseTable(TScratchTable::sctLevelParents);
        parents = std::move(Tree.Parents);
    }
    // Every SelectAllWhere of every mapper: (join, where).
    std::vector<std::pair<QString, QString>> selects()
    {
        std::vector<std::pair<QString, QString>> all;
        for (const TClassInfo *cls : classes)
            for (const TProxyCall &call : proxy(*cls).Calls())
                if (call.Op == QLatin1String("SelectAllWhere"))
                    all.emplace_back(call.Join, call.Where);
        return all;
    }
    std::vector<const TClassInfo *> classes{
        &TLevel::StaticClassInfo(), &TCustomer::StaticClassInfo(), &TCustomerPlan::StaticClassInfo(),
        &TPlan::StaticClassInfo(), &TServiceInfo::StaticClassInfo(), &TProgramInfo::StaticClassInfo(),
        &TFactorInfo::StaticClassInfo(), &TCleaningDays::StaticClassInfo(), &TFloorRelation::StaticClassInfo(),
        &TParameterInfo::StaticClassInfo(), &TWPParameterInfo::StaticClassInfo(), &TISOInfo::StaticClassInfo(),
        &TTrimInfo::StaticClassInfo(), &TTrimInfo2::StaticClassInfo(), &TInstructionInfo::StaticClassInfo(), &TAdress::StaticClassInfo(),
        &TContact::StaticClassInfo(), &TLevelTotalSum::StaticClassInfo(), &TLevelSum::StaticClassInfo(),
        &TWeekPlanning::StaticClassInfo(), &TDepartmentsLevels::StaticClassInfo(), &TLevelDrawing::StaticClassInfo()};
};

TEST_F(TreeLoadTest, WholeTreeSendsTheJoinsAndConditionsAsTheyStand)
{
    TTreeFixture tree = makeTree(2);
    install(tree);
    // One plan row so that the four plan-record selects run, one relation line for the sub-lines.
    proxy(TPlan::StaticClassInfo()).SetFixtureTable(MakeTable({"IDX", "OwnerIDX"}, {{1, 2}}));
    proxy(TFloorRelation::StaticClassInfo())
        .SetFixtureTable(QStringLiteral("(\"ObjectRelations\".DBType = 2) and ") + CRLF + C +
                             QStringLiteral("Order by OwnerIDX, ObjectType, IDX"),
                         MakeTable({"IDX", "OwnerIDX", "ObjectType", "DBType"}, {}));
    auto *list = static_cast<TLevelList *>(TPDList::GetInstance()->GetLevelList());
    ASSERT_EQ(list->GetCount(), 1);

    const QString levelsOn = QStringLiteral("Inner Join \"Levels\"") + CRLF;
    const QString planJoin = CRLF + levelsOn + QStringLiteral("On \"Plan\".OwnerIDX = \"Levels\".IDX");
    const std::vector<std::pair<QString, QString>> expected = {
        {QString(), C + QStringLiteral("Order by Previous, IDX")},
        {QString(), QStringLiteral("OwnerIDX in (2,7)") + CRLF + QStringLiteral("Order by OwnerIDX")},
        {QString(), QStringLiteral("OwnerIDX in (2,7)") + CRLF + QStringLiteral("Order by OwnerIDX, Plantype")},
        {levelsOn + QStringLiteral("On \"Plan\".OwnerIDX = \"Levels\".IDX"), C + QStringLiteral("Order by OwnerIDX")},
        {QStringLiteral("Inner Join \"Plan\"") + CRLF + QStringLiteral("On \"ServiceInfo\".IDX = \"Plan\".ServiceInfoIDX") + planJoin,
         C + QStringLiteral("Order by IDX")},
        {QStringLiteral("Inner Join \"Plan\"") + CRLF + QStringLiteral("On \"PgmInfo\".IDX = \"Plan\".ProgramInfoIDX") + planJoin,
         C + QStringLiteral("Order by IDX")},
        {QStringLiteral("Inner Join \"Plan\"") + CRLF + QStringLiteral("On \"FactorInfo\".IDX = \"Plan\".FactorInfoIDX") + planJoin,
         C + QStringLiteral("Order by IDX")},
        {QStringLiteral("Inner Join \"Plan\"") + CRLF + QStringLiteral("On \"CleaningDays\".IDX = \"Plan\".CleaningDaysIDX") + planJoin,
         C + QStringLiteral("Order by IDX")},
        {levelsOn + QStringLiteral("On \"ObjectRelations\".OwnerIDX = \"Levels\".IDX"),
         QStringLiteral("(\"ObjectRelations\".DBType = 2) and ") + CRLF + C + QStringLiteral("Order by OwnerIDX, ObjectType, IDX")},
        {QString(), QStringLiteral("IDX in (102,107)") + CRLF + QStringLiteral("Order by IDX")},
        {QString(), QStringLiteral("IDX in (202,207)") + CRLF + QStringLiteral("Order by IDX")},
        {QString(), QStringLiteral("IDX in (302,307)") + CRLF + QStringLiteral("Order by IDX")},
        {QString(), QStringLiteral("IDX in (402,407)") + CRLF + QStringLiteral("Order by IDX")},
        {QString(), QStringLiteral("IDX in (502,507)") + CRLF + QStringLiteral("Order by IDX")},
        {levelsOn + QStringLiteral("On \"InstructionInfo\".OwnerIDX = \"Levels\".IDX"), C + QStringLiteral("Order by OwnerIDX")},
        {levelsOn + QStringLiteral("On \"Adresses\".OwnerIDX = \"Levels\".IDX"), C + QStringLiteral("Order by OwnerIDX")},
        {levelsOn + QStringLiteral("On \"Contacts\".OwnerIDX = \"Levels\".IDX"), C + QStringLiteral("Order by OwnerIDX")},
        {levelsOn + QStringLiteral("On \"LevelTotalSum\".OwnerIDX = \"Levels\".IDX"), C + QStringLiteral("Order by OwnerIDX")},
        {levelsOn + QStringLiteral("On \"LevelSum\".OwnerIDX = \"Levels\".IDX"), C + QStringLiteral("Order by OwnerIDX")},
        {QStringLiteral("Inner Join \"LevelSum\"") + CRLF + QStringLiteral("On \"WeekPlanning\".OwnerIDX = \"LevelSum\".IDX") + CRLF +
             levelsOn + QStringLiteral("On \"LevelSum\".OwnerIDX = \"Levels\".IDX"),
         C + QStringLiteral("Order by OwnerIDX")},
        {levelsOn + QStringLiteral("On \"LevelDepartment\".OwnerIDX = \"Levels\".IDX"),
         QStringLiteral("(\"LevelDepartment\".DepartmentIDX > -1) and ") + CRLF + C + QStringLiteral("Order by OwnerIDX, DepartmentType")},
        {QString(), QStringLiteral("(\"Levels\".DrawingDataExist <> 1) and ") + CRLF + C + QStringLiteral("Order by IDX")},
    };
    auto texts = [](const std::vector<std::pair<QString, QString>> &Pairs) {
        std::vector<std::string> all;
        for (const auto &[join, where] : Pairs)
            all.push_back((join + QStringLiteral(" | ") + where).toStdString());
        std::sort(all.begin(), all.end());
        return all;
    };
    EXPECT_EQ(texts(selects()), texts(expected));
    EXPECT_FALSE(dbLoadingListFromDbTable || dbDoNotInitList || dbDoNotUpdate);

    // The sub-line select of the relations, with its alias, once lines came back.
    ClearAllCalls();
    proxy(TFloorRelation::StaticClassInfo())
        .SetFixtureTable(QStringLiteral("(\"ObjectRelations\".DBType = 2) and ") + CRLF + C +
                             QStringLiteral("Order by OwnerIDX, ObjectType, IDX"),
                         MakeTable({"IDX", "OwnerIDX", "ObjectType", "DBType", "IDTxt"}, {{100, 4, 1, 2, "DESK"}}));
    TOwned<TLevelList> again = MakeOwned<TLevelList>();
    again->LoadLevelsFromDbTable(TLevelListLoadType::ltProblemDomainLoad);
    bool aliased = false;
    for (const auto &[join, where] : selects())
        if (join == QStringLiteral("Inner Join \"ObjectRelations\" ObjRelTable2") + CRLF +
                        QStringLiteral("On \"ObjectRelations\".OwnerIDX = \"ObjRelTable2\".IDX") + CRLF + levelsOn +
                        QStringLiteral("On \"ObjRelTable2\".OwnerIDX = \"Levels\".IDX"))
            aliased = where == QStringLiteral("(\"ObjectRelations\".DBType = 1) and ") + C +
                                   QStringLiteral("Order by \"ObjectRelations\".OwnerIDX, \"ObjectRelations\".ObjectType, "
                                                  "\"ObjectRelations\".IDX");
    EXPECT_TRUE(aliased);
}

TEST_F(TreeLoadTest, OneSelectPerTableWhateverTheTreeSize)
{
    for (int customers : {2, 20}) {
        ClearAllCalls();
        TTreeFixture tree = makeTree(customers);
        install(tree);
        TOwned<TLevelList> list = MakeOwned<TLevelList>();
        list->LoadLevelsFromDbTable(TLevelListLoadType::ltProblemDomainLoad);
        std::map<const TClassInfo *, int> perMapper;
        for (const TClassInfo *cls : classes)
            perMapper[cls] = proxy(*cls).CallCount(QStringLiteral("SelectAllWhere"));
        for (const auto &[cls, count] : perMapper)
            EXPECT_LE(count, 1) << cls->ClassName.toStdString() << " with " << customers << " customers";
        EXPECT_EQ(list->GetItems(0)->GetLevelList()->GetCount(), customers);
        list->Clear();
        mappers.Reset(true, true);
    }
}

TEST_F(TreeLoadTest, FloorsLoadTheirRoomsOnFirstRead)
{
    TTreeFixture tree = makeTree(2);
    const std::vector<std::int32_t> floors = tree.Floors;
    install(tree);
    auto *list = static_cast<TLevelList *>(TPDList::GetInstance()->GetLevelList());
    // The floor's room list not made yet, or made while the file type was open and so not read:
    // either is read in bulk on the first read on the server type.
    for (const bool madeBefore : {false, true}) {
        SCOPED_TRACE(madeBefore ? "list made before" : "list not made");
        const std::int32_t floorOID = floors[madeBefore ? 1 : 0];
        TLevel *floor = list->GetLevel(floorOID);
        ASSERT_NE(floor, nullptr);
        EXPECT_TRUE(!floor->LevelListRef() || !floor->LevelListRef()->GetLoaded());
        if (madeBefore) {
            CurrConnectionType = TConnectionType::ctParadox;
            ASSERT_NE(floor->GetLevelList(), nullptr);
            CurrConnectionType = TConnectionType::ctSQLServer;
            ASSERT_NE(floor->LevelListRef(), nullptr);
            EXPECT_FALSE(floor->LevelListRef()->GetLoaded());
        }
        TLevel *customer = list->GetItems(0)->GetLevelList()->GetItems(madeBefore ? 1 : 0);
        EXPECT_NE(dynamic_cast<TCustomer *>(customer), nullptr);
        TLevel *building = customer->LevelListRef()->GetItems(0);
        EXPECT_TRUE(building->LevelListRef()->GetLoaded());

        const QString roomsWhere = QStringLiteral("(\"Levels\".Previous = %1)").arg(floorOID) + CRLF +
                                   QStringLiteral("Order by Previous, IDX");
        proxy(TLevel::StaticClassInfo())
            .SetFixtureTable(roomsWhere, MakeTable({"IDX", "LevelType", "Previous", "UserIndex", "Name", "AreaNetto"},
                                                   {{floorOID + 1, 14, floorOID, "R1", "Room 1", 12.0},
                                                    {floorOID + 2, 14, floorOID, "R2", "Room 2", 8.0}}));
        ClearAllCalls();
        TLevelList *rooms = floor->GetLevelList();
        ASSERT_FALSE(proxy(TLevel::StaticClassInfo()).Calls().empty());
        EXPECT_EQ(proxy(TLevel::StaticClassInfo()).Calls().front().Where, roomsWhere);
        ASSERT_EQ(rooms->GetCount(), 2);
        EXPECT_NE(dynamic_cast<TRoom *>(rooms->GetItems(0)), nullptr);
        EXPECT_DOUBLE_EQ(rooms->GetItems(0)->GetAreaNetto(), 12);
        EXPECT_TRUE(rooms->GetItems(0)->GetLevelList()->GetLoaded()); // no children in the database
    }
}

TEST_F(TreeLoadTest, AFloorWithPartsAndRoomsSideBySideReadsItsRoomsOnFirstRead)
{
    // Floor 4 holds floor part 5 and rooms 6 and 7; room 8 is under the part.
    const QStringList cols = {"IDX", "LevelType", "Previous", "UserIndex", "Name"};
    proxy(TLevel::StaticClassInfo())
        .SetFixtureTable(C + QStringLiteral("Order by Previous, IDX"),
                         MakeTable(cols, {{1, 1, 0, "DK", "Denmark"}, {2, 5, 1, "C", "Customer"}, {3, 8, 2, "B", "Building"},
                                          {4, 11, 3, "F", "Floor"}, {5, 12, 4, "P", "Part"}}));
    const QString roomsWhere = QStringLiteral("(\"Levels\".Previous = 4)") + CRLF + QStringLiteral("Order by Previous, IDX");
    proxy(TLevel::StaticClassInfo())
        .SetFixtureTable(roomsWhere, MakeTable(cols, {{5, 12, 4, "P", "Part"}, {6, 14, 4, "R1", "Room 1"}, {7, 14, 4, "R2", "Room 2"}}));
    TPDList::GetInstance()->GetDataBaseTable(TScratchTable::sctLevelParents) =
        MakeTable({"Previous", "LevelType"}, {{0, 1}, {1, 5}, {2, 8}, {3, 11}, {4, 12}, {4, 14}, {5, 14}});
    // The part's plan comes with every load that reads the part's row.
    proxy(TPlan::StaticClassInfo()).SetFixtureTable(MakeTable({"IDX", "OwnerIDX", "PlanType"}, {{1, 5, 1}}));

    auto *list = static_cast<TLevelList *>(TPDList::GetInstance()->GetLevelList());
    TLevel *floor = list->GetLevel(4);
    TLevel *part = list->GetLevel(5);
    ASSERT_TRUE(floor && part);
    EXPECT_EQ(proxy(TLevel::StaticClassInfo()).CallCount(QStringLiteral("SelectAllWhere")), 1);
    EXPECT_TRUE(list->GetLevel(3)->LevelListRef()->GetLoaded()); // only floors below the building
    ASSERT_NE(floor->LevelListRef(), nullptr);
    EXPECT_FALSE(floor->LevelListRef()->GetLoaded());
    EXPECT_EQ(floor->LevelListRef()->RawItems(), std::vector<TBaseObject *>{part});
    ASSERT_EQ(part->GetPlanList()->GetCount(), 1);

    ClearAllCalls();
    TLevelList *children = floor->GetLevelList();
    ASSERT_EQ(proxy(TLevel::StaticClassInfo()).CallCount(QStringLiteral("SelectAllWhere")), 1);
    EXPECT_EQ(proxy(TLevel::StaticClassInfo()).Calls().front().Where, roomsWhere);
    EXPECT_TRUE(children->GetLoaded());
    ASSERT_EQ(children->GetCount(), 3);
    std::vector<std::int32_t> oids;
    for (int i = 0; i < children->GetCount(); ++i)
        oids.push_back(children->GetItems(i)->GetOID());
    std::sort(oids.begin(), oids.end());
    EXPECT_EQ(oids, (std::vector<std::int32_t>{5, 6, 7}));
    EXPECT_EQ(list->GetLevel(5), part); // the part is kept, not made or read again
    EXPECT_EQ(part->GetPlanList()->GetCount(), 1);
    EXPECT_NE(dynamic_cast<TRoom *>(list->GetLevel(6)), nullptr);
    EXPECT_EQ(list->GetLevel(6)->OwnerRef(), floor);
    EXPECT_FALSE(part->LevelListRef() && part->LevelListRef()->GetLoaded()); // room 8 comes on the part's read
    EXPECT_FALSE(dbLoadingListFromDbTable || dbDoNotInitList || dbDoNotUpdate);
}

// The tree as text: each level's OID, its children in list order, "?" for a list left unloaded.
QString shape(TLevelList &List)
{
    QStringList parts;
    for (TBaseObject *item : List.RawItems()) {
        auto *level = static_cast<TLevel *>(item);
        QString part = QString::number(level->GetOID());
        TLevelList *children = level->LevelListRef();
        if (children && !children->RawItems().empty())
            part += QLatin1Char('(') + shape(*children) + QLatin1Char(')');
        if (!children || !children->GetLoaded())
            part += QLatin1Char('?');
        parts << part;
    }
    return parts.join(QLatin1Char(','));
}

// Each level's kind, user ID, name, area and address state, depth first in list order.
QString values(TLevelList &List)
{
    QStringList parts;
    for (TBaseObject *item : List.RawItems()) {
        auto *level = static_cast<TLevel *>(item);
        parts << QStringLiteral("%1:%2:%3:%4:%5:%6")
                     .arg(level->GetOID())
                     .arg(Ord(level->GetLevelType()))
                     .arg(level->GetUserID(), level->GetText())
                     .arg(level->GetAreaTotalNetto())
                     .arg(Ord(level->GetAdressDataExist()));
        if (TLevelList *children = level->LevelListRef())
            parts << values(*children);
    }
    return parts.join(QLatin1Char(' '));
}

TEST_F(TreeLoadTest, CellsAsIntegersWideIntegersOrTextsBuildTheSameTree)
{
    // Drivers deliver integer columns as int, as 64-bit integers or, untyped, as texts (and then
    // the floating-point columns too); some deliver text columns as byte strings.
    enum TKeyKind { kInt, kWide, kText, kBytes };
    QString expected;
    for (TKeyKind kind : {kInt, kWide, kText, kBytes}) {
        SCOPED_TRACE(int(kind));
        ClearAllCalls();
        TTreeFixture tree = makeTree(2);
        for (TDataBaseTable *table : {&tree.Levels, &tree.Parents})
            for (int col = 0; col < table->FieldCount(); ++col)
                for (int r = 0; r < table->RowCount(); ++r) {
                    const QVariant cell = table->GetField(r, col);
                    if (cell.typeId() == QMetaType::Int && kind == kWide)
                        table->SetField(r, col, QVariant(qlonglong(cell.toInt())));
                    else if ((cell.typeId() == QMetaType::Int || cell.typeId() == QMetaType::Double) && kind == kText)
                        table->SetField(r, col, QVariant(cell.toString()));
                    else if (cell.typeId() == QMetaType::QString && kind == kBytes)
                        table->SetField(r, col, QVariant(cell.toString().toUtf8()));
                }
        install(tree);
        TOwned<TLevelList> list = MakeOwned<TLevelList>();
        list->LoadLevelsFromDbTable(TLevelListLoadType::ltProblemDomainLoad);
        // Floors 4 and 9 have stored rooms, which the whole-tree load leaves for their first read.
        EXPECT_EQ(shape(*list).toStdString(), "1(2(3(4?)),7(8(9?)))");
        const QString read = values(*list);
        if (kind == kInt)
            expected = read;
        // The customers' rows are asked for by the same keys, whatever kind of cells named them.
        const std::vector<TProxyCall> &customers = proxy(TCustomer::StaticClassInfo()).Calls();
        ASSERT_FALSE(customers.empty());
        EXPECT_EQ(customers.front().Where.toStdString(), (QStringLiteral("OwnerIDX in (2,7)") + CRLF + QStringLiteral("Order by OwnerIDX")).toStdString());
        EXPECT_EQ(read.toStdString(), expected.toStdString());
        list->Clear();
        mappers.Reset(true, true);
    }
    EXPECT_EQ(expected.section(QLatin1Char(' '), 1, 1).toStdString(), "2:5:C0:Customer:30:2");
}

TEST_F(TreeLoadTest, LevelKeysInARowFarApartOrAtTheTopOfTheRangeBuildTheSameTree)
{
    // The keys of the tree above, each moved by a case: numbered in a row, spread far apart, close
    // under the largest key. 0 stays the country's "no parent".
    const struct {
        const char *Name;
        std::int64_t Stride, Offset;
    } cases[] = {{"in a row", 1, 0}, {"far apart", 1000003, 0}, {"at the top", 1, std::numeric_limits<std::int32_t>::max() - 16}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        ClearAllCalls();
        const auto moved = [&](std::int64_t Key) { return Key > 0 ? std::int32_t(Key * c.Stride + c.Offset) : std::int32_t(Key); };
        TTreeFixture tree = makeTree(2);
        for (TDataBaseTable *table : {&tree.Levels, &tree.Parents})
            for (const char *name : {"IDX", "Previous", "CustomerIDX"})
                if (const int col = table->FieldIndexByName(QLatin1String(name)); col >= 0)
                    for (int r = 0; r < table->RowCount(); ++r)
                        table->SetField(r, col, moved(table->GetFieldAsInteger(r, col)));
        install(tree);
        TOwned<TLevelList> list = MakeOwned<TLevelList>();
        list->LoadLevelsFromDbTable(TLevelListLoadType::ltProblemDomainLoad);
        QString expected;
        for (QChar ch : QStringLiteral("1(2(3(4?)),7(8(9?)))")) // the keys of the tree are single digits
            expected += ch.isDigit() ? QString::number(moved(ch.digitValue())) : QString(ch);
        EXPECT_EQ(shape(*list).toStdString(), expected.toStdString());
        list->Clear();
        mappers.Reset(true, true);
    }
}

TEST_F(TreeLoadTest, RowsThatNameNoParentBuildNoLevel)
{
    // Empty parent cells give no key at all, in the levels' rows and in the parents table alike.
    TTreeFixture tree = makeTree(2);
    for (TDataBaseTable *table : {&tree.Levels, &tree.Parents}) {
        const int col = table->FieldIndexByName(QStringLiteral("Previous"));
        for (int r = 0; r < table->RowCount(); ++r)
            table->SetField(r, col, QVariant());
    }
    install(tree);
    TOwned<TLevelList> list = MakeOwned<TLevelList>();
    ASSERT_NO_THROW(list->LoadLevelsFromDbTable(TLevelListLoadType::ltProblemDomainLoad));
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_TRUE(list->GetLoaded());
}

TEST_F(TreeLoadTest, AddressesOnlyForLevelsThatHaveThem)
{
    TTreeFixture tree = makeTree(1); // customer 2 has addresses (2), its building 3 has none (1)
    install(tree);
    proxy(TAdress::StaticClassInfo())
        .SetFixtureTable(MakeTable({"IDX", "OwnerIDX", "Type", "Name", "City"}, {{1, 2, 1, "Main office", "Aarhus"},
                                                                               {2, 3, 1, "Stray row", "Odense"}}));
    auto *list = static_cast<TLevelList *>(TPDList::GetInstance()->GetLevelList());
    TLevel *customer = list->GetLevel(2);
    TLevel *building = list->GetLevel(3);
    ASSERT_TRUE(customer && building);
    ASSERT_EQ(customer->GetAdressList()->GetCount(), 1);
    EXPECT_EQ(customer->GetAdress()->GetAdressAsText(), QStringLiteral("Main office, Aarhus"));
    EXPECT_TRUE(building->GetAdressList()->GetLoaded());
    EXPECT_EQ(building->GetAdressList()->GetCount(), 0);
}

// What the load found nothing stored for (a leaf's children, addresses, contacts, external
// drawings, plans, the drawing) answers as loaded and empty when first asked for, without a read;
// a stored drawing comes with the load.
TEST_F(TreeLoadTest, WhatALevelHasNothingStoredForAnswersLoadedAndEmptyWithoutARead)
{
    // Data-exist states: 0 unknown, 1 none, 2 some. Buildings 3 and 4 have no children.
    proxy(TLevel::StaticClassInfo())
        .SetFixtureTable(C + QStringLiteral("Order by Previous, IDX"),
                         MakeTable({"IDX", "LevelType", "Previous", "UserIndex", "Name", "AdressDataExist",
                                    "ContactDataExist", "DrawingDataExist", "ExtDrawingDataExist"},
                                   {{1, 1, 0, "DK", "Denmark", 1, 1, 1, 1},
                                    {2, 5, 1, "C", "Customer", 1, 1, 2, 1},
                                    {3, 8, 2, "B1", "Building 1", 1, 1, 0, 1},
                                    {4, 8, 2, "B2", "Building 2", 1, 1, 0, 1}}));
    TPDList::GetInstance()->GetDataBaseTable(TScratchTable::sctLevelParents) =
        MakeTable({"Previous", "LevelType"}, {{0, 1}, {1, 5}, {2, 8}});
    proxy(TLevelDrawing::StaticClassInfo())
        .SetFixtureTable(MakeTable({"IDX", "CAD", "DrawingText"}, {{2, QByteArray(), "ground floor"}}));
    proxy(TPlan::StaticClassInfo()).SetFixtureTable(MakeTable({"IDX", "OwnerIDX", "PlanType"}, {{7, 2, 1}}));
    auto *list = static_cast<TLevelList *>(TPDList::GetInstance()->GetLevelList());
    TLevel *customer = list->GetLevel(2);
    TLevel *first = list->GetLevel(3);
    TLevel *second = list->GetLevel(4);
    ASSERT_TRUE(customer && first && second);
    ClearAllCalls();

    for (TLevel *level : {first, second}) {
        SCOPED_TRACE(level->GetOID());
        for (TBaseList *items : {static_cast<TBaseList *>(level->GetLevelList()), static_cast<TBaseList *>(level->GetAdressList()),
                                 static_cast<TBaseList *>(level->GetContactList()),
                                 static_cast<TBaseList *>(level->GetExternalDrawings()),
                                 static_cast<TBaseList *>(level->GetPlanList())}) {
            EXPECT_TRUE(items->GetLoaded()) << items->ClassName().toStdString();
            EXPECT_EQ(items->GetCount(), 0) << items->ClassName().toStdString();
        }
    }
    // Asked first whether it has a drawing: none, and that is remembered.
    EXPECT_FALSE(first->HasDrawing());
    EXPECT_EQ(first->GetDrawingDataExist(), TDataExistState::deFalse);
    // Asked first for the holder: the level's own, loaded and empty, the same on every ask.
    TLevelDrawing *holder = second->GetLevelDrawing();
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->GetEmptyInstance());
    EXPECT_EQ(holder->GetOID(), 4);
    EXPECT_TRUE(holder->GetLoaded());
    EXPECT_EQ(holder->OwnerRef(), second);
    EXPECT_TRUE(holder->GetText().isEmpty());
    EXPECT_EQ(second->GetLevelDrawing(), holder);
    EXPECT_NE(first->GetLevelDrawing(), holder);
    EXPECT_EQ(customer->GetLevelDrawing()->GetText(), QStringLiteral("ground floor"));
    ASSERT_EQ(customer->GetPlanList()->GetCount(), 1);
    EXPECT_EQ(customer->GetPlanList()->GetItem(0)->GetOID(), 7);
    EXPECT_TRUE(customer->HasDrawing());
    // (The icon the drawing question refreshes reads the level graphics, which no load brings.)
    for (const TClassInfo *cls : {&TLevel::StaticClassInfo(), &TCustomer::StaticClassInfo(), &TAdress::StaticClassInfo(),
                                  &TContact::StaticClassInfo(), &TExternalDrawing::StaticClassInfo(),
                                  &TLevelDrawing::StaticClassInfo(), &TPlan::StaticClassInfo()})
        for (const char *op : {"Init", "Select", "SelectAllWhere"})
            EXPECT_EQ(proxy(*cls).CallCount(QLatin1String(op)), 0) << cls->ClassName.toStdString() << " " << op;
}

// The last step stays on the status window for at least 10 ms from its post, and the load's result
// tables are freed within that time rather than after it.
TEST_F(TreeLoadTest, TheLastStepStaysShownWhileTheResultTablesAreFreed)
{
    TTreeFixture tree = makeTree(2);
    // A text of a column the load does not read: besides this copy only the levels table holds it.
    const QString unread = QStringLiteral("unread %1").arg(1);
    const int col = tree.Levels.FieldCount();
    tree.Levels.AddField(QStringLiteral("Unread"), 0);
    for (int r = 0; r < tree.Levels.RowCount(); ++r)
        tree.Levels.SetField(r, col, unread);
    proxy(TLevel::StaticClassInfo()).HandOverFixtureTable(C + QStringLiteral("Order by Previous, IDX"), std::move(tree.Levels));
    TPDList::GetInstance()->GetDataBaseTable(TScratchTable::sctLevelParents) = std::move(tree.Parents);

    struct TPost {
        QString Text;
        std::chrono::steady_clock::time_point At;
        bool TablesFreed;
    };
    class TStampingSink : public IStatusSink {
    public:
        explicit TStampingSink(const QString &Probe) : m_probe(Probe) {}
        void PostStatus(int, const QString &Text, int) override
        {
            Posts.push_back({Text, std::chrono::steady_clock::now(), m_probe.isDetached()});
        }
        std::vector<TPost> Posts;

    private:
        const QString &m_probe;
    } sink(unread);
    SetStatusSink(&sink);
    const auto restore = OnScopeExit([] { SetStatusSink(nullptr); });

    TOwned<TLevelList> list = MakeOwned<TLevelList>();
    list->LoadLevelsFromDbTable(TLevelListLoadType::ltProblemDomainLoad);
    ASSERT_GE(sink.Posts.size(), 2u);
    const TPost &last = sink.Posts[sink.Posts.size() - 2], &cleared = sink.Posts.back();
    EXPECT_TRUE(last.Text.endsWith(QStringLiteral("100%"))) << last.Text.toStdString();
    EXPECT_FALSE(last.TablesFreed);
    EXPECT_TRUE(cleared.Text.isEmpty());
    EXPECT_TRUE(cleared.TablesFreed);
    EXPECT_GE(cleared.At - last.At, std::chrono::milliseconds(10));
}

TEST_F(TreeLoadTest, FlagsComeBackAfterAFailingSelect)
{
    TTreeFixture tree = makeTree(1);
    install(tree);
    proxy(TLevelSum::StaticClassInfo()).FailNext(QStringLiteral("SelectAllWhere"), QStringLiteral("connection lost"));
    TOwned<TLevelList> list = MakeOwned<TLevelList>();
    EXPECT_ANY_THROW(list->LoadLevelsFromDbTable(TLevelListLoadType::ltProblemDomainLoad));
    EXPECT_FALSE(dbLoadingListFromDbTable || dbDoNotInitList || dbDoNotUpdate);
}

// A level whose build fails is reported with the failure's text and stays unloaded, so that its
// first access reads it; the levels below it and the rest of the tree are built.
TEST_F(TreeLoadTest, ALevelThatFailsIsReportedAndTheTreeGoesOn)
{
    TTreeFixture tree = makeTree(2); // the customers 2 and 7 have addresses
    install(tree);
    proxy(TAdress::StaticClassInfo())
        .SetFixtureTable(MakeTable({"IDX", "OwnerIDX", "Type", "Name", "City"}, {{1, 2, 1, "Main office", "Aarhus"},
                                                                               {2, 7, 1, "Branch", "Odense"}}));
    // The first address made is customer 2's.
    proxy(TAdress::StaticClassInfo()).FailNext(QStringLiteral("CreateInstance"), QStringLiteral("address lost"));
    class TSink : public IStatusSink {
    public:
        void PostStatus(int, const QString &Text, int) override { Texts << Text; }
        QStringList Texts;
    } sink;
    SetStatusSink(&sink);
    const auto restore = OnScopeExit([] { SetStatusSink(nullptr); });
    TOwned<TLevelList> list = MakeOwned<TLevelList>();
    list->LoadLevelsFromDbTable(TLevelListLoadType::ltProblemDomainLoad);
    EXPECT_EQ(sink.Texts.filter(QStringLiteral("could not be loaded")), QStringList{QStringLiteral("Level 2 could not be loaded: address lost")});
    EXPECT_EQ(shape(*list).toStdString(), "1(2(3(4?)),7(8(9?)))");
    const TLevel *failed = list->GetLevel(2), *other = list->GetLevel(7);
    ASSERT_TRUE(failed && other);
    EXPECT_FALSE(failed->GetLoaded());
    EXPECT_TRUE(other->GetLoaded());
    EXPECT_TRUE(list->GetLevel(3)->GetLoaded());
    EXPECT_FALSE(dbLoadingListFromDbTable || dbDoNotInitList || dbDoNotUpdate);
}

// The mappers a load keeps are the classes' own, for more classes than it keeps too; a class
// without a mapper fails as the plain question does.
TEST_F(TreeLoadTest, TheLoadAsksEachClassForItsOwnMapper)
{
    TLevelListDBTables tables;
    const TClassInfo *const asked[] = {&TLevel::StaticClassInfo(), &TCustomer::StaticClassInfo(), &TRoom::StaticClassInfo(),
                                       &TFloorRelation::StaticClassInfo(), &TAdress::StaticClassInfo()};
    for (int round = 0; round < 2; ++round)
        for (const TClassInfo *cls : asked)
            EXPECT_EQ(&tables.Proxy(*cls), &TBaseObject::GetProxy(*cls)) << cls->ClassName.toStdString() << " " << round;
    EXPECT_ANY_THROW(TBaseObject::GetProxy(TInstruction::StaticClassInfo()));
    EXPECT_ANY_THROW(tables.Proxy(TInstruction::StaticClassInfo()));
}

TEST_F(TreeLoadTest, ParadoxTypeSendsNoBulkSelect)
{
    CurrConnectionType = TConnectionType::ctParadox;
    TTreeFixture tree = makeTree(1);
    install(tree);
    TBaseList *list = TPDList::GetInstance()->GetLevelList();
    list->GetCount();
    EXPECT_TRUE(selects().empty());
}

// The load's index of child rows and of the parents table answers what a search of the tables
// answers: for keys in runs and apart, 0 and negative keys, keys that share a hash slot, rows
// without a key, parents past the first growth of the index and keys that are nowhere.
TEST(LevelListDBTables, ChildRowsAndParentFlagsMatchASearchOfTheTables)
{
    struct TCase {
        const char *Name;
        std::vector<QVariant> Previous; // table 1's parent keys, row by row
    };
    std::vector<QVariant> many;
    for (int k = 0; k < 300; ++k)
        many.push_back(QVariant((k * 37) % 97 - 20)); // keys coming back far apart
    std::vector<QVariant> sharing;
    for (int k = 0; k < 40; ++k)
        sharing.push_back(QVariant((k % 8) << 16)); // 0 and multiples of a large power of two
    const TCase cases[] = {
        {"runs in order", {0, 1, 1, 1, 2, 2, 5}},
        {"a key in runs apart", {5, 5, 7, 5, 7, 7, 5}},
        {"negative and empty cells", {-3, QVariant(), -3, 0, QVariant(), 4, -3}},
        {"one key", {9}},
        {"many keys", many},
        {"keys sharing slots", sharing},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TLevelListDBTables tables;
        TDataBaseTable &levels = tables.Table(1);
        levels.AddField(QStringLiteral("Previous"), 0);
        TDataBaseTable parents;
        parents.AddField(QStringLiteral("Previous"), 0);
        parents.AddField(QStringLiteral("LevelType"), 0);
        std::map<std::int32_t, std::vector<int>> expected;
        std::map<std::int32_t, int> deepest; // the largest kind of a key's children
        for (std::size_t r = 0; r < c.Previous.size(); ++r) {
            levels.AddRow();
            levels.SetField(int(r), 0, c.Previous[r]);
            parents.AddRow();
            parents.SetField(int(r), 0, c.Previous[r]);
            const int kind = 8 + int(r % 7); // rooms (14) and room parts now and then
            parents.SetField(int(r), 1, kind);
            if (c.Previous[r].isValid()) {
                const std::int32_t key = c.Previous[r].toInt();
                expected[key].push_back(int(r));
                deepest[key] = std::max(deepest[key], kind);
            }
        }
        std::vector<std::int32_t> asked = {-1000, 3, 1 << 16, 12345};
        for (const auto &[key, rows] : expected)
            asked.push_back(key);
        for (std::int32_t key : asked) {
            const std::span<const int> rows = tables.ChildRows(key);
            const auto it = expected.find(key);
            EXPECT_EQ(std::vector<int>(rows.begin(), rows.end()), it == expected.end() ? std::vector<int>{} : it->second)
                << "children of " << key;
            EXPECT_EQ(tables.HasChildren(parents, key), it != expected.end()) << key;
            EXPECT_EQ(tables.HasRoomsBelow(parents, key), it != expected.end() && deepest[key] >= Ord(TLevelType::ltRoom))
                << key;
        }
    }
}

} // namespace
} // namespace kv::test
