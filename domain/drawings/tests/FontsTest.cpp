/*
 * Checks the defaults of system fonts, the entries a fresh font list and room text list start
 * with, and the import of font lines. The lists come from the TPDList singleton, and the room
 * texts must point at the very font object the font list holds. The import test works on that same
 * list and separates an update from an addition by object identity and by the list's count.
 */
#include "domain/drawings/tests/DrawingFixture.h"

#include "domain/core/CollectionModifyers.h"


namespace kv::test {
namespace {

using Fonts = DrawingTest;

TEST_F(Fonts, NewFontAndStyleBits)
{
    TSystemFont *font = make<TSystemFont>();
    EXPECT_EQ(font->GetFontName(), "Arial");
    EXPECT_EQ(font->GetFontBackgroundColor(), static_cast<TColor>(0xFF00000FU));
    EXPECT_EQ(font->GetFrameSize(), 1);
    EXPECT_FALSE(font->GetFrameOn());
    // The style number is a bit mask in which bit 0 carries no style. 6 = 2 + 4 gives bold and
    // italic, 1 leaves the set empty, and 30 = 2 + 4 + 8 + 16 must come back unchanged.
    font->SetFontStyle(6);
    EXPECT_EQ(font->GetFont().Style, (TFontStyles{TFontStyle::fsBold, TFontStyle::fsItalic}));
    EXPECT_EQ(font->GetFontStyle(), 6);
    font->SetFontStyle(1);
    EXPECT_TRUE(font->GetFont().Style.Empty());
    font->SetFontStyle(30);
    EXPECT_EQ(font->GetFontStyle(), 30);

    TSystemFont *copy = make<TSystemFont>();
    font->SetFontName("Courier");
    font->SetFrameOn(true);
    font->SetFrameColor(255);
    copy->Assign(font);
    EXPECT_EQ(copy->GetFont(), font->GetFont());
    EXPECT_TRUE(copy->GetFrameOn());
    EXPECT_EQ(copy->GetFrameColor(), 255);
}

TEST_F(Fonts, FreshListsHoldTheStandardEntries)
{
    TPDList &facade = *TPDList::GetInstance();
    auto *fonts = dynamic_cast<TSystemFontList *>(facade.GetSystemFontList());
    ASSERT_NE(fonts, nullptr);
    TSystemFont *standard = fonts->Find("[Standard]");
    ASSERT_NE(standard, nullptr);
    // Names are matched with case, so the lower-case spelling finds nothing.
    EXPECT_EQ(fonts->Find("[standard]"), nullptr);

    auto *sets = dynamic_cast<TDefaultRoomTextsList *>(facade.GetDefaultRoomTextsList());
    ASSERT_NE(sets, nullptr);
    ASSERT_EQ(sets->GetCount(), 1);
    TDefaultRoomTexts *set = sets->GetItems(0);
    EXPECT_EQ(set->GetText(), "[Standard]");
    EXPECT_EQ(set->GetUserID(), "[Standard]");
    TRoomTextList *texts = set->GetRoomTextList();
    ASSERT_EQ(texts->GetCount(), 3);
    const struct {
        TCAD_TextRefType type;
        int y;
    } expected[] = {{TCAD_TextRefType::trIndex, 10}, {TCAD_TextRefType::trNumber, 40}, {TCAD_TextRefType::trName, 70}};
    for (int i = 0; i < 3; ++i) {
        TRoomText *t = texts->GetItems(i);
        EXPECT_EQ(t->GetTextType(), expected[i].type);
        // The default text is the type's name plus its position, so the second entry ends in "
        // [1,0]".
        EXPECT_EQ(t->GetText(), TextRefTypeToStr(expected[i].type) + QStringLiteral(" [%1,0]").arg(i));
        EXPECT_EQ(t->GetMarginX(), 10);
        EXPECT_EQ(t->GetMarginY(), expected[i].y);
        EXPECT_EQ(t->GetSystemFont(), standard);
        // The lookup by type has to return the list's own object, not an equal one.
        EXPECT_EQ(set->GetRoomText(expected[i].type), t);
    }
    EXPECT_FALSE(texts->RoomTextExists(TCAD_TextRefType::trAreaNetto));
}

// An import standing at a line meant for a list.
struct TListImport : TImportModifyer {
    using TImportModifyer::SetSubject;
};

TEST_F(Fonts, AnImportedFontOfAKnownNameUpdatesThatFontInsteadOfAddingOne)
{
    proxy(TSystemFont::StaticClassInfo()).SetReadsLineValues(true);
    auto *fonts = static_cast<TSystemFontList *>(TPDList::GetInstance()->GetSystemFontList());
    TSystemFont *standard = fonts->Find("[Standard]");
    ASSERT_NE(standard, nullptr);
    struct {
        const char *line;
        bool existing;
    } cases[] = {
        {R"(0 "TSystemFont","Name:[Standard]")", true},
        {R"(0 "TSystemFont","Name:Headline")", false},
        {R"(0 "TSystemFont","Name:")", false}, // no name: always a new font
        {R"(0 "TSystemFont")", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        TListImport importer;
        importer.Add(QString::fromLatin1(c.line));
        importer.SetSubject(fonts); // as the walk does when the line reaches the list
        // Taken anew for each case, because the cases share one list and the three that add a font
        // leave it there for the next.
        const int count = fonts->GetCount();
        TBaseObject *font = fonts->GetImportObject(importer);
        EXPECT_EQ(font == standard, c.existing);
        EXPECT_EQ(fonts->GetCount(), count + (c.existing ? 0 : 1));
    }
}

} // namespace
} // namespace kv::test
