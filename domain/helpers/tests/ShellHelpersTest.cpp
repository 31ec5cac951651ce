/*
 * Checks colour conversion, folder and separator queries, link opening, file deletion and the
 * update question. Files are made in temporary folders that vanish with the test. Opening a link
 * and asking the user are diverted to a recording function and a scripted prompt, so nothing
 * appears on screen. These hooks and the format settings belong to the whole process, so scope
 * guards reset them even when an ASSERT leaves a test early.
 */
#include "domain/helpers/ShellHelpers.h"

#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Ports.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kv {
namespace {

// Red sits in the lowest byte and blue in the highest of the three: rgb(255, 127, 0) is 255 +
// 32512 = 32767.
TColor rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// A failed ASSERT returns from this helper only, and the calling test carries on without the file.
void touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

TEST(Colours, AutoCADColourIndex)
{
    // The sign is ignored, so -3 is green like 3, while 0 and indexes beyond 255 give black. From
    // 10 to 249 the tens choose the hue and the last digit the shade: even digits darken it from
    // 255 through 165, 127 and 76 to 38, and each odd digit is the paler partner of the one
    // before, as 13 (165, 82, 82) is of 12 (165, 0, 0). 250 to 255 are greys.
    const struct {
        int index;
        int r, g, b;
    } cases[] = {{1, 255, 0, 0},     {2, 255, 255, 0},   {3, 0, 255, 0},     {-3, 0, 255, 0},    {4, 0, 255, 255},
                 {5, 0, 0, 255},     {6, 255, 0, 255},   {7, 0, 0, 0},       {8, 128, 128, 128}, {9, 192, 192, 192},
                 {0, 0, 0, 0},       {256, 0, 0, 0},     {-300, 0, 0, 0},    {10, 255, 0, 0},    {11, 255, 127, 127},
                 {12, 165, 0, 0},    {13, 165, 82, 82},  {14, 127, 0, 0},    {15, 127, 63, 63},  {16, 76, 0, 0},
                 {17, 76, 38, 38},   {18, 38, 0, 0},     {19, 38, 19, 19},   {20, 255, 63, 0},   {30, 255, 127, 0},
                 {40, 255, 191, 0},  {50, 255, 255, 0},  {90, 0, 255, 0},    {130, 0, 255, 255}, {170, 0, 0, 255},
                 {210, 255, 0, 255}, {240, 255, 0, 63},  {249, 38, 19, 23},  {250, 0, 0, 0},     {251, 45, 45, 45},
                 {252, 91, 91, 91},  {253, 137, 137, 137}, {254, 183, 183, 183}, {255, 179, 179, 179}};
    for (const auto &c : cases)
        EXPECT_EQ(AutoCADToColor(c.index), rgb(c.r, c.g, c.b)) << c.index;
}

TEST(Colours, RandomColoursComeFromTheEightLevelsAndAreNeverWhite)
{
    // With eight levels per channel there are 512 colours, so 5000 draws would almost surely meet
    // white if it were not excluded.
    for (int i = 0; i < 5000; ++i) {
        const TColor c = RandomColorSelection();
        ASSERT_NE(c, rgb(255, 255, 255));
        // The eight levels are 31, 63, 95 and so on up to 255, each one short of a multiple of 32.
        for (int channel : {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF})
            ASSERT_EQ((channel + 1) % 32, 0) << channel;
    }
}

TEST(ShellHelpers, FoldersSymbolsAndSeparators)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    touch(dir.filePath("a.txt"));
    EXPECT_TRUE(IsAFolderAndExists(dir.path()));
    EXPECT_FALSE(IsAFolderAndExists(dir.filePath("a.txt")));
    EXPECT_FALSE(IsAFolderAndExists(dir.filePath("missing")));

    const QString program = QCoreApplication::applicationDirPath();
    EXPECT_EQ(SymbolGetFilePath(TSymbolFileType::sftNormal), program + "/Symbols/");
    EXPECT_EQ(SymbolGetFilePath(TSymbolFileType::sftPreview), program + "/Symbols/Previews/");
    EXPECT_EQ(SymbolGetFilePath(TSymbolFileType::sftBare), QString());
    EXPECT_TRUE(GetTemporaryFolder().endsWith('/'));

    TFormatSettings &settings = FormatSettings();
    // This has to be a copy, since settings refers to the live record that is changed below.
    const TFormatSettings saved = settings;
    auto restore = OnScopeExit([&] { settings = saved; });
    // With a comma as decimal mark a list such as 1,5 would be ambiguous, so the list separator
    // changes to a semicolon.
    settings.DecimalSeparator = ',';
    EXPECT_EQ(GetWinListSeparator(), ";");
    settings.DecimalSeparator = '.';
    EXPECT_EQ(GetWinListSeparator(), ",");
}

TEST(ShellHelpers, LinksOpenFoldersFilesAndWebAddressesOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    touch(dir.filePath("plan.pdf"));
    touch(dir.filePath("setup.exe"));
    QList<QUrl> opened;
    SetLinkOpener([&](const QUrl &url) { opened << url; return true; });
    // Declared after opened, this guard runs first, so the opener is gone before the list it
    // refers to.
    auto reset = OnScopeExit([] { SetLinkOpener({}); });
    const QUrl folder = QUrl::fromLocalFile(dir.path());

    EXPECT_TRUE(ExecuteLink(dir.path(), false));
    EXPECT_TRUE(ExecuteLink(dir.filePath("plan.pdf"), true));      // shown in its folder
    EXPECT_TRUE(ExecuteLink(dir.filePath("plan.pdf"), false));     // opened
    EXPECT_TRUE(ExecuteLink(dir.filePath("setup.exe"), false));    // never run
    EXPECT_TRUE(ExecuteLink(dir.filePath("missing.doc"), false));  // its folder
    EXPECT_TRUE(ExecuteLink("https://example.com/plans?id=1", false));
    // The order of the list matches the calls above. True from ExecuteLink means that something
    // was opened, not that it was the file asked for: the program and the missing document both
    // led to their folder.
    EXPECT_EQ(opened, (QList<QUrl>{folder, folder, QUrl::fromLocalFile(dir.filePath("plan.pdf")), folder, folder,
                                   QUrl("https://example.com/plans?id=1")}));
    opened.clear();
    // Other schemes, bare words and paths whose folder doesn't exist are refused. A file address
    // is refused too, although a plain path to an existing file is accepted.
    for (const char *refused : {"javascript:alert(1)", "file:///etc/passwd", "ftp://example.com/x", "calc", "",
                                "/no/such/folder/file.txt"})
        EXPECT_FALSE(ExecuteLink(refused, false)) << refused;
    EXPECT_TRUE(opened.isEmpty());
}

TEST(ShellHelpers, DeleteAllFilesStaysInThePatternsFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath("sub/deeper");
    touch(dir.filePath("a.tmp"));
    touch(dir.filePath("b.tmp"));
    touch(dir.filePath("keep.txt"));
    touch(dir.filePath("sub/c.tmp"));
    touch(dir.filePath("sub/deeper/d.txt"));

    EXPECT_TRUE(DeleteAllFiles(dir.filePath("*.tmp")));
    EXPECT_FALSE(QFile::exists(dir.filePath("a.tmp")));
    EXPECT_FALSE(QFile::exists(dir.filePath("b.tmp")));
    EXPECT_TRUE(QFile::exists(dir.filePath("keep.txt")));
    EXPECT_TRUE(QFile::exists(dir.filePath("sub/c.tmp"))); // other folders are left alone

    // A path without a pattern names the folder itself, which goes with everything below it,
    // whatever the file names.
    EXPECT_TRUE(DeleteAllFiles(dir.filePath("sub")));
    EXPECT_FALSE(QFile::exists(dir.filePath("sub")));

    // These patterns name the real root folder, not the temporary one, so the refusal has to come
    // before anything is deleted.
    for (const char *refused : {"", "   ", "/", "/*", "/*.tmp"})
        EXPECT_FALSE(DeleteAllFiles(refused)) << refused;
    EXPECT_FALSE(DeleteAllFiles(dir.filePath("missing")));
    EXPECT_TRUE(QFile::exists(dir.filePath("keep.txt")));
}

TEST(ShellHelpers, UpdateQuestionGoesThroughThePromptPort)
{
    TScriptedPrompt prompt;
    SetPromptPort(&prompt);
    // The port keeps a plain pointer to the local prompt; this guard clears it before prompt is
    // destroyed.
    auto reset = OnScopeExit([] { SetPromptPort(nullptr); });
    // Answers are used up in order, one for each question: yes gives true, no gives false.
    prompt.Answers = {TModalResult::mrYes, TModalResult::mrNo};
    EXPECT_TRUE(UpdateDatabaseQuestion("/data/#d#", "/backup"));
    EXPECT_FALSE(UpdateDatabaseQuestion("/data", "/backup"));
    ASSERT_EQ(prompt.Shown.size(), 2);
    const TPrompt &p = prompt.Shown[0];
    EXPECT_EQ(p.Caption, "Updating data is necessary");
    EXPECT_EQ(p.Type, TMsgDlgType::mtConfirmation);
    EXPECT_EQ(p.Buttons, (TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}));
    // The message breaks its lines with LF CR, the reverse of the usual pair, and shows the path
    // with its # signs untouched.
    EXPECT_TRUE(p.Text.startsWith("Data in directory:\n\r/data/#d#\n\r\n\ris from an older version of Kalvora."));
    EXPECT_TRUE(p.Text.contains("The backup will be placed in\n\r/backup\n\r"));
    EXPECT_TRUE(p.Text.endsWith("BEFORE PROCEEDING !!"));
}

} // namespace
} // namespace kv
