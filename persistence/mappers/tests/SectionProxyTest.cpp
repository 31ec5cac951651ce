// The section and print-layout tables: the bulk loader's two statements through the PostgreSQL back
// end of a throw-away server, and the sections, their levels, layouts, report drawings and program
// keys written and read back on SQLite and on the server.

#include "persistence/mapping/ProxyObject.h"
#include "persistence/data/PgConnection.h"
#include "persistence/data/SQLSelector.h"
#include "persistence/data/SQLServerManager.h"
#include "persistence/data/tests/PgTestServer.h"
#include "persistence/mappers/CustomerProxy.h"
#include "persistence/mappers/LevelProxy.h"
#include "persistence/mappers/SectionProxy.h"
#include "persistence/mappers/tests/PgMapperDatabase.h"
#include "persistence/mapping/ProxyList.h"
#include "platform/tests/support/EnvironmentGuard.h"

#include "domain/core/DataBaseTable.h"
#include "domain/core/PDInterface.h"
#include "domain/core/ProcessVariables.h"
#include "domain/drawings/Fonts.h"
#include "domain/drawings/ReportDrawings.h"
#include "domain/drawings/SectionLayouts.h"
#include "domain/drawings/Sections.h"
#include "domain/timestandards/ProgramCodes.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/tests/support/ProcessState.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace kv::test {
namespace {

const QString CRLF = QStringLiteral("\r\n");

// A customer database of its own on the test server with the mappers of the load, dropped at the end.
struct TPostgresSections {
    TPostgresSections()
    {
        ResetProcessState();
        RegisterLevelList();
        RegisterDefaultCustomer();
        Data.SetTodayProvider([] { return 45400.0; });
        Data.UserDatabaseName = QStringLiteral("ZVR_") + UniqueTestDatabase(QStringLiteral("User"));
        Data.DefaultDataPath = UniqueTestDatabase(QStringLiteral("Sections"));
        // Only the mappers the load goes through: the levels, the customers and the two section tables.
        TProxyList::SetMapperFactory(nullptr);
        List = std::make_unique<TProxyList>(&Data, false);
        List->Add(std::make_unique<TLevelProxy>(List.get()));
        List->Add(std::make_unique<TCustomerProxy>(List.get()));
        List->Add(std::make_unique<TSectionProxy>(List.get()));
        List->Add(std::make_unique<TSectionLevelListProxy>(List.get()));
        Data.MapperList = List.get();
        Data.ChangePathOf = nullptr;
        Data.LogonToSQLServer = [](const QString &, TPgLogin &login) {
            login = TestPostgresLogin();
            return true;
        };
        Data.AccessDatabaseLookup = true; // the log-on makes both databases and their tables
        Data.SetUserPath(TestPostgresServer());
        Data.SetDataPath(QString());
        SetProcessProxyList(List.get());
        CurrConnectionType = TConnectionType::ctSQLServer;
    }
    ~TPostgresSections()
    {
        TPDList::GetInstance()->ResetLists(true);
        SetProcessProxyList(nullptr);
        List->Reset(true, true);
        List.reset();
        Data.ForgetMappers();
        try {
            if (!Data.ServerConnection().Connected())
                Data.SetUserPath(TestPostgresServer());
            for (const QString &name : {Data.UserDatabaseName, QStringLiteral("ZVR_") + Data.DefaultDataPath})
                if (Data.ServerConnection().Connected() && Data.DatabaseExists(name))
                    TSQLSelector::DeleteDatabase(Data, name);
        } catch (...) {
        }
        TProxyList::SetMapperFactory(nullptr);
        ResetProcessState();
    }
    TPgConnection &Connection() { return static_cast<TPgConnection &>(*Data.GetDatabase()); }

    QTemporaryDir Root;
    TEnvironmentGuard LogDir{"KALVORA_DBLOG_DIR", QFile::encodeName(Root.filePath("dblog"))};
    TSQLServerInterface Data;
    std::unique_ptr<TProxyList> List;
};

TEST(SectionTablesOnPostgres, TheLoadersStatementsReturnTheFixtureRows)
{
    KV_REQUIRE_TEST_POSTGRES();
    TPostgresSections db;
    ASSERT_TRUE(db.Data.GetDatabase()->Connected());
    // The first select makes the two tables; then the fixture rows go in.
    TDataBaseTable none;
    TBaseObject::SelectAllWhere(TSection::StaticClassInfo(), QString(), QStringLiteral("IDX < 0"), none);
    TBaseObject::SelectAllWhere(TSectionLevelList::StaticClassInfo(), QString(), QStringLiteral("SectionIDX < 0"), none);
    db.Connection().Exec(QStringLiteral("INSERT INTO section (idx, customeridx, name, sectionleft, scale, columncount) VALUES "
                                        "(5, 42, 'North', 10, 100, 3), (7, 42, 'South', 0, 50, 0), (9, 43, 'Other', 0, 200, 0)"));
    db.Connection().Exec(QStringLiteral("INSERT INTO sectionlevel (sectionidx, levelidx) VALUES (5, 101), (5, 102), (7, 103), (9, 104)"));

    TDataBaseTable sections;
    TBaseObject::SelectAllWhere(TSection::StaticClassInfo(), QString(),
                                QStringLiteral("(\"Section\".CustomerIDX = 42)") + CRLF + QStringLiteral("Order by IDX"), sections);
    ASSERT_EQ(sections.RowCount(), 2);
    const int idx = sections.FieldIndexByName(QStringLiteral("IDX"));
    const int name = sections.FieldIndexByName(QStringLiteral("Name"));
    ASSERT_GE(idx, 0);
    ASSERT_GE(name, 0);
    EXPECT_EQ(sections.GetFieldAsInteger(0, idx), 5);
    EXPECT_EQ(sections.GetFieldAsString(0, name), "North");
    EXPECT_EQ(sections.GetFieldAsInteger(1, idx), 7);
    EXPECT_EQ(sections.MakeIDXListStr(QStringLiteral("IDX")), "5,7");

    TDataBaseTable links;
    TBaseObject::SelectAllWhere(TSectionLevelList::StaticClassInfo(), QString(),
                                QStringLiteral("SectionIDX in (5,7)") + CRLF + QStringLiteral("Order by SectionIDX, LevelIDX"), links);
    ASSERT_EQ(links.RowCount(), 3);
    const int level = links.FieldIndexByName(QStringLiteral("LevelIDX"));
    ASSERT_GE(level, 0);
    EXPECT_EQ(links.GetFieldAsInteger(0, level), 101);
    EXPECT_EQ(links.GetFieldAsInteger(1, level), 102);
    EXPECT_EQ(links.GetFieldAsInteger(2, level), 103);

    // The whole load of customer 42: its two sections, the unknown levels skipped.
    auto *customer = static_cast<TCustomer *>(TBaseObject::CreateInstance(TCustomer::StaticClassInfo(), nullptr, 42));
    customer->SetLoaded(true);
    TOwned<TSectionList> list = MakeOwned<TSectionList>(customer);
    list->LoadSectionsFromDBTable();
    EXPECT_FALSE(dbLoadingListFromDbTable || dbDoNotInitList || dbDoNotUpdate);
    ASSERT_EQ(list->RawItems().size(), 2u);
    TSection *north = list->Find(QStringLiteral("North"));
    ASSERT_NE(north, nullptr);
    EXPECT_EQ(north->GetScaleText(), "1:100");
    EXPECT_EQ(north->GetColumns(), 3);
    EXPECT_EQ(north->GetLeft(), 10);
    EXPECT_EQ(north->GetLevelList()->RawItems().size(), 0u);
    list->SetPersistent(false);
}

// Either flavour's customer and user databases with every table mapper.
class SectionStoreTest : public testing::TestWithParam<TStoreFlavour> {
protected:
    void SetUp() override { KV_SKIP_WITHOUT_SERVER(GetParam()); }

    std::unique_ptr<TMapperStore> store = MakeMapperStore(GetParam());
    TMapperStore &db = *store;
};

// A section with its values and shown levels written and read back.
TEST_P(SectionStoreTest, ASectionAndItsLevelsAreWrittenAndReadBack)
{
    TOwned<TLevelList> top = MakeOwned<TLevelList>();
    top->SetLoaded(true);
    auto *customer = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
    customer->SetUserID(QStringLiteral("C1"));
    TLevel *building = customer->GetLevelList()->Add(TLevelType::ltBuilding);
    building->SetUserID(QStringLiteral("B1"));
    db.List->Update(nullptr);
    auto *section = static_cast<TSection *>(customer->GetSectionList()->Add());
    section->SetText(QStringLiteral("North"));
    section->SetRect({10, 20, 110, 70});
    section->SetScale(100);
    section->SetColumns(3);
    section->SetLegendPlacment(TPlacement::plRightDown);
    section->SetUseFloorID(true);
    section->SetRevisionID(QStringLiteral("r2"));
    section->SetFileName(QStringLiteral("north.pdf"));
    db.List->Update(nullptr);
    section->GetLevelList()->Add(building, false);
    db.List->Update(nullptr);
    const std::int32_t customerOID = customer->GetOID(), sectionOID = section->GetOID();
    ASSERT_GT(sectionOID, 0);
    EXPECT_EQ(db.Value("Section", "CustomerIDX", "\"IDX\" = ?", {sectionOID}).toInt(), customerOID);
    EXPECT_EQ(db.Value("Section", "SectionWidth", "\"IDX\" = ?", {sectionOID}).toInt(), 100);
    EXPECT_EQ(db.Value("Section", "Placment", "\"IDX\" = ?", {sectionOID}).toInt(), Ord(TPlacement::plRightDown));
    EXPECT_EQ(db.Count("SectionLevel", "\"SectionIDX\" = ? AND \"LevelIDX\" = ?", {sectionOID, building->GetOID()}), 1);

    top->SetPersistent(false);
    top.reset();
    db.Reload();
    auto *back = static_cast<TSection *>(db.MapperOf(TSection::StaticClassInfo()).CreateInstance(sectionOID));
    EXPECT_EQ(back->GetText(), "North");
    EXPECT_EQ(back->GetRect(), (TRect{10, 20, 110, 70}));
    EXPECT_EQ(back->GetScaleText(), "1:100");
    EXPECT_EQ(back->GetColumns(), 3);
    EXPECT_EQ(back->GetLegendPlacment(), TPlacement::plRightDown);
    EXPECT_TRUE(back->GetUseFloorID());
    EXPECT_EQ(back->GetRevisionID(), "r2");
    EXPECT_EQ(back->GetFileName(), "north.pdf");
    ASSERT_EQ(back->GetLevelList()->GetCount(), 1);
    EXPECT_EQ(back->GetLevelList()->GetItems(0)->GetUserID(), "B1");
}

// A fixture of one stored customer with three buildings.
class SectionTablesTest : public testing::TestWithParam<TStoreFlavour> {
protected:
    SectionTablesTest()
    {
        top = MakeOwned<TLevelList>();
        top->SetLoaded(true);
        customer = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
        customer->SetUserID(QStringLiteral("C1"));
        for (const char *id : {"B1", "B2", "B3"}) {
            TLevel *building = customer->GetLevelList()->Add(TLevelType::ltBuilding);
            building->SetUserID(QLatin1String(id));
            buildings.push_back(building);
        }
        db.List->Update(nullptr);
    }
    void SetUp() override { KV_SKIP_WITHOUT_SERVER(GetParam()); }
    ~SectionTablesTest() override { dropTree(); }
    void dropTree()
    {
        if (top) {
            top->SetPersistent(false);
            top.reset();
        }
    }
    TSection *newSection(const QString &Name)
    {
        auto *section = static_cast<TSection *>(customer->GetSectionList()->Add());
        section->SetText(Name);
        db.List->Update(nullptr);
        return section;
    }

    std::unique_ptr<TMapperStore> store = MakeMapperStore(GetParam());
    TMapperStore &db = *store;
    TOwned<TLevelList> top;
    TCustomer *customer = nullptr;
    std::vector<TLevel *> buildings;
};

TEST_P(SectionTablesTest, EachShownLevelIsOneLinkRowAndRemovingOneDeletesExactlyThatRow)
{
    TSection *north = newSection(QStringLiteral("North"));
    TSection *south = newSection(QStringLiteral("South"));
    for (TLevel *building : buildings)
        north->GetLevelList()->Add(building, false);
    south->GetLevelList()->Add(buildings[1], false);
    db.List->Update(nullptr);
    ASSERT_EQ(db.Count("SectionLevel", "\"SectionIDX\" = ?", {north->GetOID()}), 3);
    ASSERT_EQ(db.Count("SectionLevel"), 4);

    TSectionLevelList *levels = north->GetLevelList();
    for (int i = 0; i < levels->GetCount(); ++i)
        if (levels->GetItems(i) == buildings[1])
            levels->Delete(i--);
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count("SectionLevel"), 3);
    EXPECT_EQ(db.Count("SectionLevel", "\"SectionIDX\" = ? AND \"LevelIDX\" = ?", {north->GetOID(), buildings[1]->GetOID()}), 0);
    // The other section's link to the same level stays.
    EXPECT_EQ(db.Count("SectionLevel", "\"SectionIDX\" = ? AND \"LevelIDX\" = ?", {south->GetOID(), buildings[1]->GetOID()}), 1);
}

TEST_P(SectionTablesTest, ANewReportDrawingIsStoredBeforeItsSectionWhichKeepsItsKey)
{
    auto *section = static_cast<TSection *>(customer->GetSectionList()->Add());
    auto &drawings = db.MapperOf(TReportDrawing::StaticClassInfo());
    auto *drawing = static_cast<TReportDrawing *>(drawings.CreateInstance(0));
    drawing->BeginInit();
    drawing->SetText(QStringLiteral("A4 legend"));
    drawing->SetWidth(210);
    drawing->EndInit();
    ASSERT_EQ(drawing->GetOID(), 0);
    section->BeginUpdate();
    section->SetReportDrawing(drawing);
    section->SetText(QStringLiteral("North"));
    section->EndUpdate();
    db.List->Update(nullptr);

    ASSERT_GT(drawing->GetOID(), 0);
    const QVariant stored = db.Value("Section", "DrawingID", "\"IDX\" = ?", {section->GetOID()});
    EXPECT_EQ(stored.toInt(), drawing->GetOID());
    const QString item = QStringLiteral("\"ItemID\" = ?");
    EXPECT_EQ(db.UserValue("ReportItem", "Name", item, {drawing->GetOID()}).toString(), "A4 legend");
    EXPECT_EQ(db.UserValue("ReportItem", "DrawingWidth", item, {drawing->GetOID()}).toInt(), 210);
}

TEST_P(SectionTablesTest, SectionsWithoutOwnerStoreMinusOne)
{
    auto *section = static_cast<TSection *>(db.MapperOf(TSection::StaticClassInfo()).CreateInstance(0));
    section->SetText(QStringLiteral("Loose"));
    db.List->Update(nullptr);
    EXPECT_EQ(db.Value("Section", "CustomerIDX", "\"IDX\" = ?", {section->GetOID()}).toInt(), -1);
}

// The user database's tables of print layouts: layouts with their fonts as style numbers, report
// drawings listed lazily by their width, program keys with signed counts.
TEST_P(SectionStoreTest, LayoutsReportDrawingsAndProgramKeysRoundTrip)
{
    auto &layouts = db.MapperOf(TSectionLayout::StaticClassInfo());
    auto *layout = static_cast<TSectionLayout *>(layouts.CreateInstance(0));
    TFontValue font;
    font.Name = QStringLiteral("Tahoma");
    font.Size = 11;
    font.Style = {TFontStyle::fsBold, TFontStyle::fsUnderline};
    layout->BeginUpdate();
    layout->SetText(QStringLiteral("Wide"));
    layout->GetLegendLayout()->SetFont(font);
    layout->GetLegendLayout()->SetPlacement(TPlacement::plBottomMiddle);
    layout->GetFrameLayout()->SetColor(0x123456);
    layout->EndUpdate();
    db.List->Update(nullptr);
    const std::int32_t layoutOID = layout->GetOID();
    ASSERT_GT(layoutOID, 0);

    auto &keys = db.MapperOf(TProgramKey::StaticClassInfo());
    auto *key = static_cast<TProgramKey *>(keys.CreateInstance(0));
    key->BeginUpdate();
    key->SetPeriodDays(-3);
    key->SetCleaningDays(2);
    key->EndUpdate();
    db.List->Update(nullptr);
    const std::int32_t keyOID = key->GetOID();

    {
        TOwned<TReportDrawingList> none = MakeOwned<TReportDrawingList>(); // makes the table
        none->Init();
        EXPECT_EQ(none->GetCount(), 0);
        none->SetPersistent(false);
    }
    const QString byIDX = QStringLiteral("\"IDX\" = ?");
    EXPECT_EQ(db.UserValue("SectionLayout", "LegendFontType", byIDX, {layoutOID}).toString(), "10");
    EXPECT_EQ(db.UserValue("ProgramKey", "PeriodDays", byIDX, {keyOID}).toString(), "-3");
    db.UserExecute(QStringLiteral("INSERT INTO \"ReportItem\" (\"ItemID\", \"Name\", \"DrawingWidth\", \"OwnerItem\") VALUES "
                                "(501, 'item', 0, 0), (502, 'drawing', 210, 0), (503, 'child', 297, 502)"));

    db.Reload();
    auto *backLayout = static_cast<TSectionLayout *>(layouts.CreateInstance(layoutOID));
    EXPECT_EQ(backLayout->GetText(), "Wide");
    EXPECT_EQ(backLayout->GetLegendLayout()->GetFont(), font);
    EXPECT_EQ(backLayout->GetLegendLayout()->GetPlacement(), TPlacement::plBottomMiddle);
    EXPECT_EQ(backLayout->GetFrameLayout()->GetColor(), TColor(0x123456));
    EXPECT_EQ(static_cast<TProgramKey *>(keys.CreateInstance(keyOID))->GetPeriodDays(), -3);

    TOwned<TReportDrawingList> drawings = MakeOwned<TReportDrawingList>();
    drawings->Init();
    ASSERT_EQ(drawings->GetCount(), 1);
    TReportDrawing *drawing = drawings->GetItems(0);
    EXPECT_EQ(drawing->GetOID(), 502);
    EXPECT_EQ(drawing->GetText(), "drawing");
    EXPECT_EQ(drawing->GetWidth(), 210);
    drawings->SetPersistent(false);
}

INSTANTIATE_TEST_SUITE_P(Flavours, SectionStoreTest, testing::Values(TStoreFlavour::sqlite, TStoreFlavour::postgres),
                         StoreFlavourName);
INSTANTIATE_TEST_SUITE_P(Flavours, SectionTablesTest, testing::Values(TStoreFlavour::sqlite, TStoreFlavour::postgres),
                         StoreFlavourName);

} // namespace
} // namespace kv::test
