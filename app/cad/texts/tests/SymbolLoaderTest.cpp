// The symbol library on fixture files: a program folder with the library files of two languages,
// symbol pictures and previews.

#include "app/cad/texts/SymbolLoader.h"

#include "persistence/collector/Collector.h"
#include "platform/rtl/SysUtils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Exercises the symbol loader against real files in a temporary program folder, from the choice of
// the language's library file through category, group and name lookups to finding and loading
// pictures. The fixture writes the folder before a test runs; loaders are then built on its path,
// so the expectations depend on the exact file names and section texts written there. Some tests
// rewrite or add files midway to reach change detection and the size limit. The quick access test
// stands apart from the folder and works on the global collector, which it creates and frees
// itself.
inline void PrintTo(const QString &Text, std::ostream *Out) { *Out << '"' << Text.toStdString() << '"'; }

namespace kv::test {
namespace {

// The smallest GIF: one white pixel.
const QByteArray TinyGif = QByteArray::fromHex("47494638396101000100800000ffffff0000002c00000000010001000002024401003b");

// GoogleTest builds a new fixture for each test, so a test that rewrites a library file cannot
// disturb the next one.
class SymbolLibrary : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp and GoogleTest then skips the test body, so nothing runs
        // against a folder that was not created.
        ASSERT_TRUE(root.isValid());
        // Must come before the writes: QFile creates a file but not the folders above it.
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Symbols/Previews")));
        // The sections carry deliberate misfits: key 7 without its leading zero, a group without a
        // dash, and a symbol of category 02 listed under the names of category 01. The lookup and
        // filter tests rely on them.
        write("Symbols/ZVR Standard Symbols 2010 - English.ini",
              "[Symbol Categories]\r\n01=Floors\r\n7=Walls written short\r\n95=Special\r\n"
              "[Symbol Groups]\r\n01-01=Cleaning\r\n01-02=Marks\r\n95-01=Own\r\nMisc=Other\r\n"
              "[Symbol Names 01]\r\n01-01-0020_No_cleaning-1.emf=No cleaning\r\n01-02-0003_Arrow.gif=Arrow, left\r\n"
              "02-01-0001_Wall.gif=Not here\r\n");
        write("Symbols/ZVR Standard Symbols 2010 - Danish.ini", "[Symbol Categories]\r\n01=Gulve\r\n");
        write("Symbols/01-02-0003_Arrow.gif", TinyGif);
        write("Symbols/Previews/01-02-0003_Arrow.bmp", TinyGif); // a GIF under a bitmap's name
        write("Symbols/Previews/01-01-0020_No_cleaning-1.emf", "not a picture reader's format");
        write("Symbols/broken.gif", "GIF89a but nothing after");
        write("x-secret.gif", TinyGif); // outside the symbol folder
    }
    // Opening with WriteOnly truncates, so a second call for the same name replaces the content.
    // The file is closed when the function returns, so a later read sees the whole data. A failed
    // open leaves only this function; the caller goes on.
    void write(const char *Name, const QByteArray &Data)
    {
        QFile file(root.filePath(QLatin1String(Name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Data);
    }
    // Returns a new loader per call, so expectations written with loader() share no loader object.
    // A test about a loader's lasting state has to keep one in a variable.
    TSymbolLoader loader(TLanguageIDType Language = TLanguageIDType::ltEnglish) const
    {
        return TSymbolLoader(Language, root.path());
    }
    // Ends in a slash so that file names can be appended directly.
    QString symbols() const { return root.path() + QStringLiteral("/Symbols/"); }

    QTemporaryDir root;
};

TEST_F(SymbolLibrary, TheLanguageChoosesTheLibraryFile)
{
    EXPECT_EQ(loader(TLanguageIDType::ltDanish).GetCategoryName(1), "Gulve");
    // French and no selection have no library file of their own here and read the English one.
    for (TLanguageIDType other : {TLanguageIDType::ltFrench, TLanguageIDType::ltNoneSelected, TLanguageIDType::ltEnglish})
        EXPECT_EQ(loader(other).GetCategoryName(1), "Floors");
    // Swedish, unlike French, does not fall back: its own file name is given although the file
    // does not exist, and reads then come back empty instead of failing.
    EXPECT_EQ(loader(TLanguageIDType::ltSwedish).GetLibraryFileName(),
              symbols() + QStringLiteral("ZVR Standard Symbols 2010 - Swedish.ini"));
    EXPECT_FALSE(loader(TLanguageIDType::ltSwedish).LibraryExists());
    EXPECT_TRUE(loader(TLanguageIDType::ltSwedish).ReadCategories().isEmpty());
    EXPECT_TRUE(loader(TLanguageIDType::ltSwedish).GetCategoryName(1).isEmpty());
    EXPECT_TRUE(loader().LibraryExists());
    EXPECT_EQ(loader().GetSymbolFolder(TSymbolFileType::sftPreview), symbols() + QStringLiteral("Previews/"));
    EXPECT_TRUE(loader().GetSymbolFolder(TSymbolFileType::sftBare).isEmpty());
}

TEST_F(SymbolLibrary, CategoriesAreLookedUpByTheirTwoDigitKey)
{
    EXPECT_EQ(TSymbolLoader::FormatNumber(7), "07");
    EXPECT_EQ(TSymbolLoader::FormatNumber(1), "01");
    EXPECT_EQ(TSymbolLoader::FormatNumber(12), "12");
    // The minus sign counts towards the two characters, so -1 gets no zero in front.
    EXPECT_EQ(TSymbolLoader::FormatNumber(-1), "-1");
    EXPECT_TRUE(loader().GetCategoryName(7).isEmpty()); // the file writes its key as "7"
    EXPECT_EQ(loader().GetCategoryName(95), "Special");
    // Category -1 stands in no library file; its title comes from the loader.
    EXPECT_EQ(loader().GetCategoryName(-1), "[Recent used]");
    // The list gives the lines as written and in file order, so the entry with key 7 is still here
    // although the lookup by number misses it.
    EXPECT_EQ(loader().ReadCategories(), QStringList({"01=Floors", "7=Walls written short", "95=Special"}));
}

TEST_F(SymbolLibrary, GroupsAndNamesKeepTheirCategoryAndLinesWithoutDash)
{
    // The number before the dash decides: 95-01 is dropped for category 1, while Misc has no dash
    // and stays in the result for both categories.
    EXPECT_EQ(loader().ReadGroups(1), QStringList({"01-01=Cleaning", "01-02=Marks", "Misc=Other"}));
    EXPECT_EQ(loader().ReadGroups(95), QStringList({"95-01=Own", "Misc=Other"}));
    // A value may hold commas: the file is read the Windows way.
    EXPECT_EQ(loader().ReadSymbolNames(1),
              QStringList({"01-01-0020_No_cleaning-1.emf=No cleaning", "01-02-0003_Arrow.gif=Arrow, left"}));
    QStringList lines{"01-01=Floors", "02-01=Walls", "Misc=Other"};
    // Filters the caller's list in place.
    TSymbolLoader::FilterByCategory(1, lines);
    EXPECT_EQ(lines, QStringList({"01-01=Floors", "Misc=Other"}));
    // A line with a dash must start with a number; x1 cannot be converted, so the call throws
    // instead of skipping the line.
    QStringList bad{"01-01=Floors", "x1-01=Broken"};
    EXPECT_THROW(TSymbolLoader::FilterByCategory(1, bad), EConvertError);
}

TEST_F(SymbolLibrary, ALoaderAndItsCopiesFollowTheLibraryFileWhenItChanges)
{
    const TSymbolLoader english = loader();
    // Copied before the first read, so the copy has to notice the later change by itself.
    const TSymbolLoader copy = english;
    const TSymbolLoader swedish = loader(TLanguageIDType::ltSwedish);
    // Reading once before the rewrite matters: without it, a loader that kept its first content
    // for good would still pass.
    EXPECT_EQ(english.GetCategoryName(1), "Floors");
    // The empty result for an absent file must not stick either; the same loader has to find the
    // file once it is written below.
    EXPECT_TRUE(swedish.ReadCategories().isEmpty());
    write("Symbols/ZVR Standard Symbols 2010 - English.ini",
          "[Symbol Categories]\r\n01=Floors and stairs\r\n[Symbol Names 01]\r\n01-01-0001_Step.gif=Step\r\n");
    write("Symbols/ZVR Standard Symbols 2010 - Swedish.ini", "[Symbol Categories]\r\n01=Golv\r\n");
    for (const TSymbolLoader *each : {&english, &copy}) {
        EXPECT_EQ(each->GetCategoryName(1), "Floors and stairs");
        // The new text has no group section, so groups from the former content must be gone too.
        EXPECT_TRUE(each->ReadGroups(1).isEmpty());
        EXPECT_EQ(each->ReadSymbolNames(1), QStringList({"01-01-0001_Step.gif=Step"}));
    }
    EXPECT_EQ(swedish.ReadCategories(), QStringList({"01=Golv"}));
}

TEST_F(SymbolLibrary, EntryTextsTellTheirKindAndKey)
{
    struct Case {
        const char *Entry;
        int Kind;
        const char *Key;
    };
    // An ID counts only at the very end, as two, two and four digits: 01-02-003 is one digit
    // short, and 0102-00-03 has the right length but its dashes in the wrong places. Category 95
    // gives kind 2 and category 00 none. A file entry is recognised by its start alone; its key is
    // the rest less one last character, which is why "more" ends as "mor".
    const Case cases[] = {
        {"Arrow  [ID: 01-02-0003]", 1, "01-02-0003"},
        {"Own  [ID: 95-01-0001]", 2, "95-01-0001"},
        {"Zero  [ID: 00-01-0001]", 0, ""},
        {"Arrow  [ID: 01-02-0003] more", 0, ""},
        {"[File: /tmp/a.gif] [ID: 01-02-0003] more", 3, "/tmp/a.gif] [ID: 01-02-0003] mor"},
        {"Short  [ID: 01-02-003]", 0, ""},
        {"Dashes  [ID: 0102-00-03]", 0, ""},
        {"Letters  [ID: xx-02-0003]", 0, ""},
        {"[File: C:\\Pictures\\tap.wmf]", 3, "C:\\Pictures\\tap.wmf"},
        {"plain text", 0, ""},
    };
    for (const Case &c : cases) {
        const QString entry = QLatin1String(c.Entry);
        EXPECT_EQ(TSymbolLoader::GetEntryKind(entry), c.Kind) << c.Entry;
        EXPECT_EQ(TSymbolLoader::ExtractSymbolKey(entry), QLatin1String(c.Key)) << c.Entry;
    }
    EXPECT_EQ(TSymbolLoader::MakeFileEntry(QStringLiteral("C:\\Pictures\\tap.wmf")), "[File: C:\\Pictures\\tap.wmf]");
    const QStringList names = loader().ReadSymbolNames(1);
    // Index 1 is the arrow's line: the title after the equals sign, two blanks, then the ID from
    // the first ten characters of the file name.
    EXPECT_EQ(TSymbolLoader::GetSymbolHint(1, names), "Arrow, left  [ID: 01-02-0003]");
}

TEST_F(SymbolLibrary, FileNamesOfALineFollowTheFileType)
{
    const QStringList names = loader().ReadSymbolNames(1);
    // Preview names take the ending .bmp whatever the line says, and are built without looking at
    // the disk: the folder holds this preview only as .emf.
    EXPECT_EQ(loader().GetEntryFileName(0, TSymbolFileType::sftPreview, names),
              symbols() + QStringLiteral("Previews/01-01-0020_No_cleaning-1.bmp"));
    EXPECT_EQ(loader().GetEntryFileName(0, TSymbolFileType::sftBare, names), "01-01-0020_No_cleaning-1");
    EXPECT_EQ(loader().GetEntryFileName(0, TSymbolFileType::sftNormal, names),
              symbols() + QStringLiteral("01-01-0020_No_cleaning-1.emf"));
}

TEST_F(SymbolLibrary, SymbolFilesAreFoundByIDOnlyInsideTheirFolder)
{
    EXPECT_EQ(loader().FindSymbolFile(QStringLiteral("Arrow  [ID: 01-02-0003]"), TSymbolFileType::sftNormal),
              symbols() + QStringLiteral("01-02-0003_Arrow.gif"));
    EXPECT_EQ(loader().FindSymbolFile(QStringLiteral("Arrow  [ID: 01-02-0003]"), TSymbolFileType::sftPreview),
              symbols() + QStringLiteral("Previews/01-02-0003_Arrow.bmp"));
    EXPECT_TRUE(loader().FindSymbolFile(QStringLiteral("None  [ID: 01-09-0009]"), TSymbolFileType::sftNormal).isEmpty());
    // A file entry gives back its own path, with no search in the symbol folder.
    EXPECT_EQ(loader().FindSymbolFile(QStringLiteral("[File: /x/y.gif]"), TSymbolFileType::sftNormal), "/x/y.gif");
    // IDs of the right shape that would leave the folder or widen the pattern find nothing.
    for (const char *entry : {"../x", "A  [ID: 01-/../x-se]", "A  [ID: 01-0*-0003]", "A  [ID: 01-?2-0003]",
                              "A  [ID: 01-..-/...]"})
        EXPECT_TRUE(loader().FindSymbolFile(QLatin1String(entry), TSymbolFileType::sftNormal).isEmpty()) << entry;
}

TEST_F(SymbolLibrary, PicturesAreReadByContentAndSizedByKind)
{
    const QImage gifAsBitmap = TSymbolLoader::LoadPicture(TSymbolFileType::sftPreview,
                                                          symbols() + QStringLiteral("Previews/01-02-0003_Arrow.bmp"));
    ASSERT_FALSE(gifAsBitmap.isNull());
    EXPECT_EQ(gifAsBitmap.size(), QSize(1, 1)); // a bitmap keeps the size it was read in
    // The same file as above, now asked for as a normal symbol, comes out at 40 by 40. The
    // original size is kept only when a preview is asked for and the name ends in .bmp, as the
    // next check with a .gif name shows.
    const QImage symbol = TSymbolLoader::LoadPicture(TSymbolFileType::sftNormal,
                                                     symbols() + QStringLiteral("Previews/01-02-0003_Arrow.bmp"));
    EXPECT_EQ(symbol.size(), QSize(40, 40));
    EXPECT_EQ(TSymbolLoader::LoadPicture(TSymbolFileType::sftPreview, symbols() + QStringLiteral("01-02-0003_Arrow.gif")).size(),
              QSize(40, 40));
    QImage jpeg(10, 20, QImage::Format_RGB32);
    jpeg.fill(Qt::red);
    ASSERT_TRUE(jpeg.save(root.filePath(QStringLiteral("own.JPG")), "JPEG"));
    // A bare file gives 32 by 32 even from a 10 by 20 source, and the upper-case ending is
    // accepted.
    EXPECT_EQ(TSymbolLoader::LoadPicture(TSymbolFileType::sftBare, root.filePath(QStringLiteral("own.JPG"))).size(),
              QSize(32, 32));
    const QStringList names = loader().ReadSymbolNames(1);
    EXPECT_TRUE(loader().LoadEntryPicture(TSymbolFileType::sftPreview, 0, names).isNull()); // no such preview
    EXPECT_TRUE(TSymbolLoader::LoadPicture(TSymbolFileType::sftPreview,
                                           symbols() + QStringLiteral("Previews/01-01-0020_No_cleaning-1.emf"))
                    .isNull());
    EXPECT_TRUE(TSymbolLoader::LoadPicture(TSymbolFileType::sftNormal, symbols() + QStringLiteral("missing.gif")).isNull());
    // A GIF that exists but cannot be decoded throws, whereas an absent file or the .emf text
    // above gives a null image. Callers have to handle both outcomes.
    EXPECT_THROW(TSymbolLoader::LoadPicture(TSymbolFileType::sftNormal, symbols() + QStringLiteral("broken.gif")),
                 EInvalidGraphic);
}

TEST_F(SymbolLibrary, APictureBeyondTheMemoryLimitIsRefused)
{
    // A GIF that claims 5000 × 5000 pixels: about 100 MB as 32-bit pixels, past the 64 MB of the
    // level graphics though within what the picture reader itself would allow.
    QByteArray huge = TinyGif;
    // Offsets 6 and 8 hold the width and height of the GIF's screen, 24 and 26 those of its single
    // frame. They are stored low byte first, so 0x88 0x13 reads as 0x1388, which is 5000. Writing
    // to huge detaches it from TinyGif, which stays unchanged.
    for (int at : {6, 8, 24, 26}) {
        huge[at] = char(0x88);
        huge[at + 1] = char(0x13);
    }
    write("Symbols/huge.gif", huge);
    EXPECT_THROW(TSymbolLoader::LoadPicture(TSymbolFileType::sftNormal, symbols() + QStringLiteral("huge.gif")),
                 EInvalidGraphic);
}

} // namespace
} // namespace kv::test

namespace kv::test {
namespace {

TEST(SymbolQuickAccess, TheEntriesComeBackForTheUserInOrder)
{
    EXPECT_TRUE(LoadQuickAccessSymbols().isEmpty()); // no collector yet: nothing, and no failure
    // Creates the global collector that saving and loading need; the check before it holds only
    // while no earlier test has left one behind.
    TCollectorFactory::GetCollector();
    // One entry has a comma in its title and the other is a file path, so the list must survive
    // storage without being split at commas.
    const QStringList entries{QStringLiteral("Arrow, left  [ID: 01-02-0003]"), QStringLiteral("[File: /x/tap.gif]")};
    TSymbolLoader::SaveQuickAccessSymbols(entries);
    EXPECT_EQ(LoadQuickAccessSymbols(), entries);
    // Frees the global collector so that later tests start without one.
    TCollectorFactory::FreeCollector();
}

} // namespace
} // namespace kv::test
