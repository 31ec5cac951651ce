// The bulk load of the level tree on the server type, against the recording in-memory mapper.

#include "domain/levels/tests/LevelTreeFixture.h"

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
    const QStringList cols = {"IDX", "LevelType", "Previous", "UserIndex", "Name", "AreaTotalNetto", "AdressDataExist",
                              "ContactDataExist", "DrawingDataExist", "ExtDrawingDataExist", "CustomerIDX"};
    std::vector<std::vector<QVariant>> rows{{1, 1, 0, "DK", "Denmark", 0.0, 1, 1, 1, 1, 0}};
    std::vector<std::vector<QVariant>> parents{{0}};
    TTreeFixture tree;
    std::int32_t next = 2;
    for (int c = 0; c < Customers; ++c) {
        const std::int32_t customer = next++, building = next++, floor = next++;
        rows.push_back({customer, 5, 1, QStringLiteral("C%1").arg(c), "Customer", 30.0, 2, 1, 1, 1, customer});
        rows.push_back({building, 8, customer, "B", "Building", 30.0, 1, 1, 1, 1, customer});
        rows.push_back({floor, 11, building, "F", "Floor", 30.0, 1, 1, 1, 1, customer});
        parents.insert(parents.end(), {{1}, {customer}, {building}, {floor}, {floor}});
        tree.Floors.push_back(floor);
        next += 2; // the two rooms of the floor
    }
    tree.Levels = MakeTable(cols, rows);
    tree.Parents = MakeTable({"Previous"}, parents);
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
        &TParameterInfo::StaticClassInfo(), &TInstructionInfo::StaticClassInfo(), &TAdress::StaticClassInfo(),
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
    const std::int32_t floorOID = tree.Floors[0];
    install(tree);
    auto *list = static_cast<TLevelList *>(TPDList::GetInstance()->GetLevelList());
    TLevel *floor = list->GetLevel(floorOID);
    ASSERT_NE(floor, nullptr);
    EXPECT_TRUE(!floor->LevelListRef() || !floor->LevelListRef()->GetLoaded());
    TLevel *customer = list->GetItems(0)->GetLevelList()->GetItems(0);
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
    EXPECT_EQ(proxy(TLevel::StaticClassInfo()).Calls().front().Where, roomsWhere);
    ASSERT_EQ(rooms->GetCount(), 2);
    EXPECT_NE(dynamic_cast<TRoom *>(rooms->GetItems(0)), nullptr);
    EXPECT_DOUBLE_EQ(rooms->GetItems(0)->GetAreaNetto(), 12);
    EXPECT_TRUE(rooms->GetItems(0)->GetLevelList()->GetLoaded()); // no children in the database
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

TEST_F(TreeLoadTest, FlagsComeBackAfterAFailingSelect)
{
    TTreeFixture tree = makeTree(1);
    install(tree);
    proxy(TLevelSum::StaticClassInfo()).FailNext(QStringLiteral("SelectAllWhere"), QStringLiteral("connection lost"));
    TOwned<TLevelList> list = MakeOwned<TLevelList>();
    EXPECT_ANY_THROW(list->LoadLevelsFromDbTable(TLevelListLoadType::ltProblemDomainLoad));
    EXPECT_FALSE(dbLoadingListFromDbTable || dbDoNotInitList || dbDoNotUpdate);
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

} // namespace
} // namespace kv::test
