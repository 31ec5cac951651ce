// The font, display-pattern and room-text tables on customer and user databases of SQLite and of
// the server: what the
// rows hold, the pattern links of a customer, and what comes back from the rows.

#include "persistence/mappers/GridProxy.h"
#include "persistence/mappers/tests/DeclarationCheck.h"
#include "persistence/mappers/tests/FieldRoundTrip.h"
#include "persistence/mappers/tests/PgMapperDatabase.h"

#include "domain/drawings/DrawingLists.h"
#include "domain/drawings/Fonts.h"
#include "domain/timestandards/Grids.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Gives each test two stored customers, C1 and C2, so that it can check that a change for one
// leaves the other alone. Pattern bodies are rows of the user database shared by all customers,
// while the links that assign them to a customer are in the customer database. After reload() the
// tests work with new objects, found by the keys they kept.
class DisplayPatternTablesTest : public testing::TestWithParam<TStoreFlavour> {
protected:
    DisplayPatternTablesTest()
    {
        db.VerifyUserDatabase();
        RegisterDrawingLists();
        // The global list for system patterns is made by this factory, so it is registered before
        // a test asks for the list. The cast gives the lambda the return type TBaseList *.
        TPDList::GetInstance()->SetListFactory(TGlobalListKind::glSystemGrid,
                                               [] { return static_cast<TBaseList *>(new TSystemGridList()); });
        top = MakeOwned<TLevelList>();
        top->SetLoaded(true);
        for (const char *id : {"C1", "C2"}) {
            // The key is taken before the Update below, so the customer must already have it at
            // this point. The tests later use it as the OwnerIDX of link rows.
            auto *c = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
            c->SetUserID(QLatin1String(id));
            customerOIDs.push_back(c->GetOID());
        }
        db.List->Update(nullptr);
    }
    void SetUp() override { KV_SKIP_WITHOUT_SERVER(GetParam()); }
    ~DisplayPatternTablesTest() override { dropTree(); }
    // Marks the tree as not persistent before destroying it, so that taking down the test's
    // objects is not treated as a change to the stored customers. A second call does nothing,
    // which lets the destructor call it after a reload().
    void dropTree()
    {
        if (top) {
            top->SetPersistent(false);
            top.reset();
        }
    }
    // To be used here instead of db.Reload(): the fixture's own tree has to go first, because its
    // customers belong to the state before the reload.
    void reload()
    {
        dropTree();
        db.Reload();
    }
    // Gets the customer from the mapper by key and not from the tree, so it works before and after
    // reload(). An index other than 0 or 1 makes at() throw.
    TCustomer *customer(int Index)
    {
        return static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(customerOIDs.at(Index)));
    }
    // Writes at once, so the returned pattern already has its key, its body row and its link row.
    // Changes made to it afterwards need another Update.
    TGrid *addPattern(TGridList &List, const char *UserID, TGridType Type)
    {
        auto *g = static_cast<TGrid *>(List.Add());
        g->SetUserID(QLatin1String(UserID));
        g->SetGridType(Type);
        db.List->Update(nullptr);
        return g;
    }
    // Takes a whole condition and not just a key, because GridSystem has no IDX column and the
    // room texts are looked up by name.
    QVariant userValue(const QString &Table, const QString &Column, const QString &Where, const QVariantList &Params)
    {
        return db.UserValue(Table, Column, Where, Params);
    }
    QByteArray userBlob(const QString &Table, const QString &Column, std::int32_t IDX)
    {
        return db.UserBlob(Table, Column, QStringLiteral("\"IDX\" = ?"), {IDX});
    }
    int userCount(const QString &Table) { return db.UserCount(Table); }

    // The store is declared first, so db can bind to it, and it is destroyed last, after the
    // customer tree that was built on it.
    std::unique_ptr<TMapperStore> store = MakeMapperStore(GetParam());
    TMapperStore &db = *store;
    TOwned<TLevelList> top;
    std::vector<std::int32_t> customerOIDs;
};

// One pattern has only a colour and the other a picture, since the Bitmap column has to be empty
// for the first and filled for the second.
TEST_P(DisplayPatternTablesTest, PatternBodiesAndLinksRoundTripThroughBothDatabases)
{
    TGridList &list = *customer(0)->GetGridList();
    TGrid *colour = addPattern(list, "Carpet", TGridType::gtFloorType);
    colour->SetFillColor(0x00FF00);
    // The column holds the index as one unsigned byte: -1 is stored as 255, as the check on the
    // row shows, and must be -1 again after the reload.
    colour->SetGridIndex(-1);
    TGrid *picture = addPattern(list, "Stone", TGridType::gtFloorType);
    // The picture has one opaque colour throughout, so a single pixel is enough to compare, and
    // PNG keeps its value exactly.
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(qRgba(200, 10, 20, 255));
    picture->SetGridBackColor(0x123456);
    picture->SetBitmap(image);
    db.List->Update(nullptr);
    const std::int32_t colourOID = colour->GetOID(), pictureOID = picture->GetOID();
    ASSERT_GT(colourOID, 0);
    // Keys are handed out in rising order, so the pattern added later has the larger one.
    ASSERT_GT(pictureOID, colourOID);

    EXPECT_EQ(userValue("Grid", "GridIndex", "\"IDX\" = ?", {colourOID}).toInt(), 255);
    EXPECT_EQ(userValue("Grid", "Name", "\"IDX\" = ?", {colourOID}).toString(), "Carpet");
    EXPECT_TRUE(userBlob("Grid", "Bitmap", colourOID).isEmpty()); // colour only
    EXPECT_TRUE(userBlob("Grid", "Bitmap", pictureOID).startsWith("\x89PNG"));
    // The links are counted in the customer database, whereas the bodies above were read from the
    // user database. Each link repeats the pattern's user ID.
    EXPECT_EQ(db.Count("GridLink", "\"OwnerIDX\" = ? AND \"GridType\" = ?", {customerOIDs[0], int(TGridType::gtFloorType)}), 2);
    EXPECT_EQ(db.Value("GridLink", "UserID", "\"GridIDX\" = ?", {pictureOID}).toString(), "Stone");
    reload();

    TGridList &back = *customer(0)->GetGridList();
    ASSERT_EQ(back.GetCount(), 2);
    auto *colourBack = static_cast<TGrid *>(back.GetItemByID(colourOID, true));
    auto *pictureBack = static_cast<TGrid *>(back.GetItemByID(pictureOID, true));
    ASSERT_NE(colourBack, nullptr);
    ASSERT_NE(pictureBack, nullptr);
    // The link and the body mapper hand out one object per pattern.
    EXPECT_EQ(db.MapperOf(TGrid::StaticClassInfo()).CreateInstance(colourOID), colourBack);
    EXPECT_EQ(colourBack->GetGridType(), TGridType::gtFloorType);
    EXPECT_EQ(colourBack->GetGridIndex(), -1);
    EXPECT_EQ(colourBack->GetFillColor(), 0x00FF00);
    EXPECT_EQ(pictureBack->GetUserID(), "Stone");
    EXPECT_EQ(pictureBack->GetGridBackColor(), 0x123456);
    const QImage pictureImage = pictureBack->GetBitmap();
    // The size is asserted first, so that pixel (2, 1) is known to lie inside the picture.
    ASSERT_EQ(pictureImage.size(), QSize(4, 3));
    EXPECT_EQ(pictureImage.pixel(2, 1), qRgba(200, 10, 20, 255));
    // The bodies are in the shared user database, yet the second customer sees none of them: the
    // link rows alone decide what a customer's list contains.
    EXPECT_TRUE(customer(1)->GetGridList()->GetCount() == 0);
}

// The link mappers' lines carry the link row's columns: the pattern's key, user ID, kind, sub type and
// (for a customer's link) the owner; written alike after a reload.
TEST_P(DisplayPatternTablesTest, LinkLinesCarryTheLinkColumnsAcrossAReload)
{
    // The sub type and the kind are both set before the Update, so the link row is stored with
    // them; addPattern has no parameter for the sub type.
    auto *carpet = static_cast<TGrid *>(customer(0)->GetGridList()->Add());
    carpet->SetUserID(QStringLiteral("Carpet"));
    carpet->SetSubType(6);
    carpet->SetGridType(TGridType::gtServiceProfile);
    db.List->Update(nullptr);
    auto *system = static_cast<TGridList *>(TPDList::GetInstance()->GetSystemGridList());
    TGrid *stone = addPattern(*system, "Stone", TGridType::gtFloorType);
    const std::int32_t carpetOID = carpet->GetOID(), stoneOID = stone->GetOID();
    TProxyObject &links = db.MapperOf(TGridList::StaticClassInfo());
    TProxyObject &systemLinks = db.MapperOf(TSystemGridList::StaticClassInfo());
    const QString carpetLine = links.ExportObject(carpet), stoneLine = systemLinks.ExportObject(stone);
    // The items are numbered by column position: 0 is the pattern's key, 1 the user ID, 2 the kind
    // (gtServiceProfile is 2), 3 the sub type 6 and 4 the owner, which this line gives as 0.
    EXPECT_EQ(carpetLine, QStringLiteral("0 \"TGrid\",\"0:%1\",\"1:Carpet\",\"2:2\",\"3:6\",\"4:0\", \"GridType: 2\",\"Owner:0\"").arg(carpetOID));
    // The system line stops at item 2: the pattern was given no sub type, and the system links
    // have no owner column.
    EXPECT_EQ(stoneLine, QStringLiteral("0 \"TSystemGrid\",\"0:%1\",\"1:Stone\",\"2:1\", \"GridType: 1\"").arg(stoneOID));
    EXPECT_EQ(db.Value("GridLink", "SubType", "\"GridIDX\" = ?", {carpetOID}).toInt(), 6);
    reload();

    TGridList &back = *customer(0)->GetGridList();
    EXPECT_EQ(back.GetCount(), 1);
    auto *carpetBack = static_cast<TGrid *>(back.GetItemByID(carpetOID, true));
    ASSERT_NE(carpetBack, nullptr);
    EXPECT_EQ(carpetBack->GetSubType(), 6);
    EXPECT_EQ(carpetBack->GetGridType(), TGridType::gtServiceProfile);
    // Uses the mapper reference taken before the reload, so a reload must replace the objects but
    // keep the mappers.
    EXPECT_EQ(links.ExportObject(carpetBack), carpetLine);
    TBaseList &systemBack = *TPDList::GetInstance()->GetSystemGridList();
    // Counting comes before the search by key, because the first count is what reads the table
    // into the list.
    ASSERT_GT(systemBack.GetCount(), 0);
    auto *stoneBack = static_cast<TGrid *>(systemBack.GetItemByID(stoneOID, true));
    ASSERT_NE(stoneBack, nullptr);
    EXPECT_EQ(systemLinks.ExportObject(stoneBack), stoneLine);
}

// Three patterns are linked, two for the first customer and one for the second. Rows are then
// removed and added behind the mappers' back to see exactly which link each operation touches.
TEST_P(DisplayPatternTablesTest, OnlyMarkedLinksAreWrittenAndADeleteTakesExactlyOneLink)
{
    TGridList &list = *customer(0)->GetGridList();
    TGrid *a = addPattern(list, "A", TGridType::gtFloorType);
    TGrid *b = addPattern(list, "B", TGridType::gtFloorType);
    TGrid *other = addPattern(*customer(1)->GetGridList(), "A", TGridType::gtFloorType);
    // Copied now because the pattern is deleted further down, and its rows are still looked up
    // after that.
    const std::int32_t aOID = a->GetOID(), bOID = b->GetOID();
    ASSERT_EQ(db.Count("GridLink"), 3);

    // Other users removed the links; a pattern rewrites its link only when marked, and inserts it.
    db.Execute("DELETE FROM \"GridLink\" WHERE \"OwnerIDX\" = ?", {customerOIDs[0]});
    // Changing the kind marks the link and writes it immediately: the row is expected without an
    // Update. As the row was deleted above, it has to be inserted again.
    a->SetGridType(TGridType::gtServiceProfile);
    EXPECT_EQ(db.Count("GridLink", "\"GridIDX\" = ?", {aOID}), 1);
    EXPECT_EQ(db.Value("GridLink", "GridType", "\"GridIDX\" = ?", {aOID}).toInt(), int(TGridType::gtServiceProfile));
    // The link of the second pattern is still missing, so writing one pattern's link does not
    // rewrite the whole list.
    EXPECT_EQ(db.Count("GridLink", "\"GridIDX\" = ?", {bOID}), 0);
    // The mark is cleared once the link is written; otherwise a later Update would write it again.
    EXPECT_FALSE(a->GetUpdateOwnerList());
    b->SetGridType(TGridType::gtServiceProfile);
    // Three again: both links of the first customer are back, and the second customer's was not
    // touched.
    ASSERT_EQ(db.Count("GridLink"), 3);

    // The same pattern body number as another kind and under the other customer stays linked.
    db.Execute("INSERT INTO \"GridLink\" (\"GridIDX\", \"UserID\", \"GridType\", \"SubType\", \"OwnerIDX\") "
               "VALUES (?, 'A', ?, 0, ?)", {aOID, int(TGridType::gtFloorType), customerOIDs[0]});
    // Pattern A now has three link rows that differ in kind or owner: floor type and service
    // profile for the first customer, service profile for the second. Only the service profile of
    // the first customer is the pattern's own.
    db.Execute("INSERT INTO \"GridLink\" (\"GridIDX\", \"UserID\", \"GridType\", \"SubType\", \"OwnerIDX\") "
               "VALUES (?, 'A', ?, 0, ?)", {aOID, int(TGridType::gtServiceProfile), customerOIDs[1]});
    a->Delete();
    db.List->Update(nullptr);
    // The body goes together with the link: of the three patterns, two remain.
    EXPECT_EQ(userCount("Grid"), 2);
    // An invalid QVariant stands for a row that was not found.
    EXPECT_EQ(userValue("Grid", "IDX", "\"IDX\" = ?", {aOID}), QVariant());
    // Two of the three rows remain. A delete by GridIDX alone would have removed all of them, so
    // kind and owner must be part of the condition.
    EXPECT_EQ(db.Count("GridLink", "\"GridIDX\" = ?", {aOID}), 2);
    EXPECT_EQ(db.Count("GridLink", "\"GridIDX\" = ? AND \"GridType\" = ? AND \"OwnerIDX\" = ?",
                       {aOID, int(TGridType::gtServiceProfile), customerOIDs[0]}), 0);
    EXPECT_EQ(db.Count("GridLink", "\"GridIDX\" = ?", {other->GetOID()}), 1);
}

TEST_P(DisplayPatternTablesTest, APatternWhoseRowIsGoneGetsOIDMinusOne)
{
    auto *lost = static_cast<TGrid *>(db.MapperOf(TGrid::StaticClassInfo()).CreateInstance(999));
    // CreateInstance does not look for the row; asking for the colour does. With no row for 999
    // the colour is white, and the key changes to -1, which is why it is checked afterwards.
    EXPECT_EQ(lost->GetFillColor(), clWhite);
    EXPECT_EQ(lost->GetOID(), -1);
}

// The system counterpart of the customer links: both the link and the body are in the user
// database.
TEST_P(DisplayPatternTablesTest, SystemPatternsLinkWithoutCustomerInTheUserDatabase)
{
    TBaseList &system = *TPDList::GetInstance()->GetSystemGridList();
    auto *g = static_cast<TGrid *>(system.Add());
    g->SetUserID(QStringLiteral("Wood"));
    g->SetGridType(TGridType::gtFloorType);
    db.List->Update(nullptr);
    const std::int32_t oid = g->GetOID();
    ASSERT_GT(oid, 0);
    EXPECT_EQ(userValue("GridSystem", "UserID", "\"GridIDX\" = ?", {oid}).toString(), "Wood");
    // Four columns, one fewer than a customer's link, which also has OwnerIDX.
    EXPECT_EQ(db.MapperOf(TSystemGridList::StaticClassInfo()).Attributes().GetCount(), 4);
    reload();
    TBaseList &back = *TPDList::GetInstance()->GetSystemGridList();
    ASSERT_GT(back.GetCount(), 0);
    // A dynamic_cast, so that the class really made is checked: a plain TGrid would give nullptr
    // and stop the test here.
    auto *wood = dynamic_cast<TSystemGrid *>(back.GetItemByID(oid, true));
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(wood->GetUserID(), "Wood");
    EXPECT_EQ(wood->GetGridType(), TGridType::gtFloorType);
}

// Stores a font, then a set with two room texts of which only one uses the font, and checks that
// the reference is written as a key and resolved to the font object after the reload.
TEST_P(DisplayPatternTablesTest, FontsStoreTheirStyleAsBitsAndRoomTextsTheirFontKey)
{
    auto *font = static_cast<TSystemFont *>(db.MapperOf(TSystemFont::StaticClassInfo()).CreateInstance(0));
    font->SetText(QStringLiteral("Title"));
    // The font is changed in a local copy and takes effect only with SetFont.
    TFontValue value = font->GetFont();
    value.Name = QStringLiteral("DejaVu Sans");
    value.Size = 14;
    value.Style = TFontStyles{TFontStyle::fsBold, TFontStyle::fsUnderline};
    font->SetFont(value);
    font->SetFrameOn(true);
    db.List->Update(nullptr);
    const std::int32_t fontOID = font->GetOID();
    ASSERT_GT(fontOID, 0);
    // Each style has its own bit, and bold with underline gives 8 + 2 = 10.
    EXPECT_EQ(userValue("DefaultFont", "FontStyle", "\"IDX\" = ?", {fontOID}).toInt(), 10);
    // No customer was set for the font, and the column shows this as -1, not 0.
    EXPECT_EQ(userValue("DefaultFont", "CustomerIDX", "\"IDX\" = ?", {fontOID}).toInt(), -1);

    auto *set = static_cast<TDefaultRoomTexts *>(db.MapperOf(TDefaultRoomTexts::StaticClassInfo()).CreateInstance(0));
    set->SetUserID(QStringLiteral("Plan"));
    set->SetText(QStringLiteral("Plan"));
    // The set is stored before its texts are added, so it is already in the table when their
    // OwnerIDX is written.
    db.List->Update(nullptr);
    auto *named = static_cast<TRoomText *>(set->GetRoomTextList()->Add());
    named->SetOwner(set);
    named->SetText(QStringLiteral("Name"));
    named->SetSystemFont(font);
    // Cut down to one byte, 300 would become 300 - 256 = 44, and the lookup by text type after the
    // reload would miss.
    named->SetTextType(TCAD_TextRefType(300)); // past the range of one byte
    named->SetAlign(TRoomTextAlign::raBottomRight);
    auto *plain = static_cast<TRoomText *>(set->GetRoomTextList()->Add());
    plain->SetOwner(set);
    plain->SetText(QStringLiteral("Plain"));
    plain->SetMarginY(7);
    db.List->Update(nullptr);
    const std::int32_t setOID = set->GetOID();
    ASSERT_GT(setOID, 0);
    EXPECT_EQ(userValue("DefaultRoomText", "Name", "\"IDX\" = ?", {setOID}).toString(), "Plan");
    EXPECT_EQ(userValue("RoomText", "SystemFontIDX", "\"Name\" = ?", {"Name"}).toInt(), fontOID);
    EXPECT_EQ(userValue("RoomText", "TextType", "\"Name\" = ?", {"Name"}).toInt(), 300);
    EXPECT_EQ(userValue("RoomText", "OwnerIDX", "\"Name\" = ?", {"Name"}).toInt(), setOID);
    // A text without a font of its own is stored with key 0.
    EXPECT_EQ(userValue("RoomText", "SystemFontIDX", "\"Name\" = ?", {"Plain"}).toInt(), 0);
    reload();

    auto &fonts = static_cast<TSystemFontList &>(*TPDList::GetInstance()->GetSystemFontList());
    TSystemFont *title = fonts.Find(QStringLiteral("Title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetFontStyle(), 10);
    EXPECT_EQ(title->GetFont().Name, "DejaVu Sans");
    EXPECT_EQ(title->GetFont().Size, 14);
    EXPECT_TRUE(title->GetFrameOn());
    // The ownerless list of sets reads the whole table.
    TBaseList &sets = *TPDList::GetInstance()->GetDefaultRoomTextsList();
    ASSERT_GT(sets.GetCount(), 0);
    auto *planBack = static_cast<TDefaultRoomTexts *>(sets.GetItemByID(setOID, true));
    ASSERT_NE(planBack, nullptr);
    EXPECT_EQ(planBack->GetText(), "Plan");
    // Finds the text by its type and not by its name, so the type must have been read back in
    // full.
    TRoomText *nameBack = planBack->GetRoomText(TCAD_TextRefType(300));
    ASSERT_NE(nameBack, nullptr);
    EXPECT_EQ(nameBack->GetAlign(), TRoomTextAlign::raBottomRight);
    // The pointers are compared: the text must lead to the same object as the font list, not to a
    // second copy of the font.
    EXPECT_EQ(nameBack->GetSystemFont(), title);
    EXPECT_EQ(planBack->GetRoomTextList()->GetCount(), 2);
    // The order of the texts in the list is not relied on; the plain one is picked by its text.
    for (int i = 0; i < planBack->GetRoomTextList()->GetCount(); ++i)
        if (auto *t = static_cast<TRoomText *>(planBack->GetRoomTextList()->GetItem(i)); t->GetText() == "Plain")
            EXPECT_EQ(t->GetMarginY(), 7);
}

TEST_P(DisplayPatternTablesTest, EveryColumnOfAFontComesBack)
{
    auto *font = static_cast<TSystemFont *>(db.MapperOf(TSystemFont::StaticClassInfo()).CreateInstance(0));
    // The first name is the property and the second the column, which differ for Text, stored as
    // Name. Colours are expected as decimal numbers: 0x123456 is 1193046 and 0xFF00 is 65280.
    ExpectFieldsRoundTrip(db, font, QStringLiteral("DefaultFont"),
                          {{"Text", "Name", QStringLiteral("Body"), QStringLiteral("Body")},
                           {"FontName", "FontName", QStringLiteral("Liberation Serif"), QStringLiteral("Liberation Serif")},
                           {"FontSize", "FontSize", 11, QStringLiteral("11")},
                           {"FontColor", "FontColor", 0x123456, QStringLiteral("1193046")},
                           {"FontStyle", "FontStyle", 4, QStringLiteral("4")},
                           {"FontBackgroundOn", "FontBackgroundOn", true},
                           {"FontBackgroundColor", "FontBackgroundColor", 0xFF00, QStringLiteral("65280")},
                           {"FrameOn", "FrameOn", true},
                           {"FrameColor", "FrameColor", 0xFF, QStringLiteral("255")},
                           {"FrameSize", "FrameSize", 3, QStringLiteral("3")}},
                          [&](std::int32_t OID) {
                              // Tells the helper how to find the font again by its key: through
                              // the global font list, which has to be counted first to be filled.
                              TBaseList &fonts = *TPDList::GetInstance()->GetSystemFontList();
                              EXPECT_GT(fonts.GetCount(), 0); // the whole table at the first count
                              return fonts.GetItemByID(OID, true);
                          });
}

TEST_P(DisplayPatternTablesTest, TablesAreDeclaredInTheirColumnOrder)
{
    // Shared by TGrid and TSystemGrid, which are two classes on the same table; only their link
    // tables differ.
    const std::vector<const char *> grid{"Bitmap", "GridBackColor", "FillColor", "GridIndex", "Name", "IDX"};
    ExpectDeclarations(db, {
        {&TSystemFont::StaticClassInfo(), "DefaultFont", true,
         {"Name", "FontSize", "FontName", "FontColor", "FontStyle", "FontBackgroundOn", "FontBackgroundColor", "FrameOn",
          "FrameColor", "FrameSize", "CustomerIDX", "IDX"}},
        {&TGrid::StaticClassInfo(), "Grid", true, grid},
        {&TSystemGrid::StaticClassInfo(), "Grid", true, grid},
        {&TGridList::StaticClassInfo(), "GridLink", false, {"GridIDX", "UserID", "GridType", "SubType", "OwnerIDX"}},
        {&TSystemGridList::StaticClassInfo(), "GridSystem", true, {"GridIDX", "UserID", "GridType", "SubType"}},
        {&TRoomText::StaticClassInfo(), "RoomText", true,
         {"MarginX", "MarginY", "Align", "SystemFontIDX", "TextType", "Name", "OwnerIDX", "IDX"}},
        {&TDefaultRoomTexts::StaticClassInfo(), "DefaultRoomText", true, {"IDX", "Name"}},
    });
    // A customer's link is identified by pattern, kind and owner together. This is what lets one
    // pattern be linked several times and a delete take only one of its rows.
    EXPECT_EQ(db.MapperOf(TGridList::StaticClassInfo()).GetKeyFieldName(), "GridIDX;GridType;OwnerIDX");
}

// Both flavours run the same tests, so the expected values above must hold for SQLite and for the
// server alike.
INSTANTIATE_TEST_SUITE_P(Flavours, DisplayPatternTablesTest,
                         testing::Values(TStoreFlavour::sqlite, TStoreFlavour::postgres), StoreFlavourName);

} // namespace
} // namespace kv::test
