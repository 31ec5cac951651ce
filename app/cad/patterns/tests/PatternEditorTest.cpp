// The fill pattern editor and its property dialog, driven by clicks, with the colour and picture
// choosers answered by the test.

#include "app/cad/patterns/FraGrid.h"
#include "app/cad/patterns/FrmGridDialog.h"
#include "app/cad/patterns/tests/PatternFixture.h"
#include "app/components/values/BitBtnEx.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>

namespace kv::test {
namespace {

// A click on a radio button's indicator (its centre may lie beyond the caption).
void clickChoice(QAbstractButton *Button)
{
    // QRadioButton takes clicks only on its indicator and caption, and the layout may stretch the
    // button far wider than those, so the point is measured from the left edge instead of the
    // middle.
    QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(6, Button->height() / 2));
}

// Tiles drawn by hand from their rows: '#' a foreground pixel.
const char *const Tile7[16] = {
    "................", ".......#........", "......###.......", ".....#####......",
    "....##.#.##.....", "...##..#..##....", "..##...#...##...", ".#############..",
    "..##...#...##...", "...##..#..##....", "....##.#.##.....", ".....#####......",
    "......###.......", ".......#........", "................", "................"};
const char *const Tile22[16] = {
    "....#....#.....#", "#..#.#..#.#...#.", ".##...##...#.#..", ".##...##....#...",
    "#..#.#..#..#.#..", "....#....##...##", "...#.#...##...##", "#.#...#.#..#.#..",
    ".#.....#....#...", "#.#...#.#..#.#..", "...#.#...##...##", "....#....##...##",
    "#..#.#..#..#.#..", ".##...##....#...", ".##...##...#.#..", "#..#.#..#.#...#."};
const char *const Tile11[16] = {
    ".....#.......#..", ".....#.......#..", ".....#.......#..", ".....#.......#..",
    ".....#.......#..", "################", ".....#.......#..", ".....#.......#..",
    ".....#.......#..", ".....#.......#..", ".....#.......#..", ".....#.......#..",
    ".....#.......#..", "################", ".....#.......#..", ".....#.......#.."};

// Turns sixteen rows of sixteen characters into the expected image, top row first. Art[y][x] is
// read without a length check, so a row shorter than 16 characters would be read past its end.
QImage fromArt(const char *const Art[16], QColor Fg, QColor Bg)
{
    // QImage equality compares the format as well as the pixels, so this has to be the format
    // GridTileImage returns, or equal pictures would count as different.
    QImage image(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixelColor(x, y, Art[y][x] == '#' ? Fg : Bg);
    return image;
}

// Expected colours go through the same conversion as the program's, so the checks don't depend on
// how TColor orders its channels.
TColor rgb(int R, int G, int B) { return QColorToGridColor(QColor(R, G, B)); }

// Puts the editor frame in a shown dialog and replaces its two choosers with fields that a test
// sets before clicking. The dialog and its frame are members of this class, so they are destroyed
// before the base's domain and database, which the frame was given a pointer to.
class PatternEditor : public TPatternFixture {
protected:
    void SetUp() override
    {
        TPatternFixture::SetUp();
        prompt.DefaultResult = TModalResult::mrOk;
        host.resize(260, 480);
        auto *layout = new QVBoxLayout(&host);
        // The host is the parent and deletes the frame; the member is just a borrowed pointer.
        frame = new TFrameGrid(&domain, &host);
        layout->addWidget(frame);
        // The answer is read at the moment of the click, so nextColor must be set before the
        // swatch is pressed. The colour passed in is ignored.
        frame->ChooseColor = [this](QColor) { return nextColor; };
        frame->ChoosePicture = [this] { return nextPicture; };
        frame->OnChange = [this](TFrameGrid *) { ++changes; };
        // Child widgets report isVisible() as true only once their window is shown, and the layout
        // has to place the buttons before clicks at positions make sense.
        host.show();
    }
    void TearDown() override
    {
        // With the environment variable set, the final state of the frame is saved under the
        // running test's name; without it nothing is written. The arg() call binds to the literal
        // alone, so a percent sign in the folder name does no harm.
        if (const char *folder = std::getenv("KALVORA_PATTERN_SHOTS"))
            host.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/pattern-editor-%1.png")
                                                                 .arg(testing::UnitTest::GetInstance()->current_test_info()->name()));
        TPatternFixture::TearDown();
    }
    // A pattern of Kind and Key in List (kept by the list).
    TGrid *addGrid(TGridList &List, TGridType Kind, const QString &Key)
    {
        // The colours and tile index are left as the list made them, so a test that depends on the
        // look sets them itself. Nothing is written to the database until the next Update.
        auto *grid = static_cast<TGrid *>(List.Add());
        grid->SetGridType(Kind);
        grid->SetUserID(Key);
        return grid;
    }
    // Writes a square picture in one colour and returns its path. The side is part of the name, so
    // pictures of different sizes can exist together in one test.
    QString writePicture(int Side)
    {
        QImage image(Side, Side, QImage::Format_RGB32);
        image.fill(QColor(10, 200, 30));
        const QString path = dir.filePath(QStringLiteral("p%1.png").arg(Side));
        image.save(path);
        return path;
    }

    QTemporaryDir dir;
    QDialog host;
    TFrameGrid *frame = nullptr;
    std::optional<QColor> nextColor;
    QString nextPicture;
    int changes = 0;
};

TEST_F(PatternEditor, TheTilesAreTheTableInTwoColoursAndTheButtonsShowThemBlackOnWhite)
{
    // Neither colour is black or white, so a tile drawn in the caller's colours can't be mistaken
    // for the black and white icon compared below.
    const QColor fg(200, 10, 10), bg(240, 240, 0);
    EXPECT_EQ(GridTileImage(7, fg, bg), fromArt(Tile7, fg, bg));
    EXPECT_EQ(GridTileImage(11, fg, bg), fromArt(Tile11, fg, bg));
    EXPECT_EQ(GridTileImage(22, fg, bg), fromArt(Tile22, fg, bg));
    // Tile numbers start at 1. Both 0, the index that goes with a plain colour, and 25 give a null
    // image instead of a neighbouring tile.
    EXPECT_TRUE(GridTileImage(0, fg, bg).isNull());
    EXPECT_TRUE(GridTileImage(25, fg, bg).isNull());
    for (int tile = 1; tile <= GridTileCount; ++tile) {
        SCOPED_TRACE(tile);
        const QImage built = GridTileImage(tile, fg, bg);
        ASSERT_EQ(built.size(), QSize(16, 16));
        // The buttons count from 0 and the tiles from 1, so tile 1 sits on button 0. The icon is
        // converted to RGB32 because a pixmap may come back in another format, which would make
        // the comparison fail.
        QImage icon = frame->TileButtons[std::size_t(tile - 1)]->icon().pixmap(18, 18).toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(icon.size(), QSize(18, 18));
        // The 18 by 18 icon has a margin of one pixel on each side, so the tile starts at (1, 1).
        EXPECT_EQ(icon.copy(1, 1, 16, 16), GridTileImage(tile, Qt::black, Qt::white));
        int fgPixels = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QColor c = built.pixelColor(x, y);
                ASSERT_TRUE(c == fg || c == bg);
                fgPixels += c == fg;
            }
        // Of the 256 pixels at least one must be foreground and one background; a tile in a single
        // colour would look like the plain colour look.
        EXPECT_GT(fgPixels, 0);
        EXPECT_LT(fgPixels, 256);
    }
}

TEST_F(PatternEditor, EachLookWritesItsColoursIndexAndPicture)
{
    // Colour: chosen by its swatch.
    nextColor = QColor(0, 0, 255);
    clickChoice(frame->rbColor);
    QTest::mouseClick(frame->btnColor, Qt::LeftButton);
    // The edited pattern is fetched again after further clicks, because it is GetEditedGrid that
    // hands out the frame's current choices.
    TGrid *grid = frame->GetEditedGrid();
    EXPECT_EQ(grid->GetFillColor(), rgb(0, 0, 255));
    EXPECT_EQ(grid->GetGridBackColor(), clNone);
    EXPECT_EQ(grid->GetGridIndex(), 0);
    // A plain colour still yields a bitmap, 16 by 16 and filled evenly, so code that draws
    // patterns needs no separate case for it.
    QImage blue(16, 16, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 255));
    EXPECT_EQ(grid->GetBitmap().convertToFormat(QImage::Format_RGB32), blue);

    // Pattern: a tile in the fill colour on the background chosen.
    nextColor = QColor(255, 255, 0);
    // Clicking a tile is enough to switch to the pattern look; rbPattern isn't clicked first.
    // Button 4 stands for index 5.
    QTest::mouseClick(frame->TileButtons[4], Qt::LeftButton);
    EXPECT_FALSE(frame->TileButtons[0]->GetDown());
    EXPECT_TRUE(frame->TileButtons[4]->GetDown());
    QTest::mouseClick(frame->btnBgColor, Qt::LeftButton);
    grid = frame->GetEditedGrid();
    // The blue chosen in the colour look carries over as the tile's foreground.
    EXPECT_EQ(grid->GetFillColor(), rgb(0, 0, 255));
    EXPECT_EQ(grid->GetGridBackColor(), rgb(255, 255, 0));
    EXPECT_EQ(grid->GetGridIndex(), 5);
    EXPECT_EQ(grid->GetBitmap().convertToFormat(QImage::Format_RGB32), GridTileImage(5, QColor(0, 0, 255), QColor(255, 255, 0)));
    QTest::mouseClick(frame->btFlipColors, Qt::LeftButton);
    EXPECT_EQ(frame->GetEditedGrid()->GetFillColor(), rgb(255, 255, 0));
    EXPECT_EQ(frame->GetEditedGrid()->GetGridBackColor(), rgb(0, 0, 255));

    // Picture: at its own size; Cancel in the file dialog changes nothing.
    nextPicture.clear();
    // An empty path is what a cancelled file dialog returns. The picture look is then selected but
    // holds no picture.
    clickChoice(frame->rbBitmap);
    QTest::mouseClick(frame->btnBrowse, Qt::LeftButton);
    EXPECT_FALSE(frame->HasPicture());
    // A side of 32 differs from the tile size of 16, so a picture scaled or cropped to a tile
    // would be noticed.
    nextPicture = writePicture(32);
    QTest::mouseClick(frame->btnBrowse, Qt::LeftButton);
    grid = frame->GetEditedGrid();
    EXPECT_EQ(grid->GetBitmap().size(), QSize(32, 32));
    // A picture replaces the other looks completely: both colours become clNone and the index 0,
    // and the colour buttons are disabled.
    EXPECT_EQ(grid->GetFillColor(), clNone);
    EXPECT_EQ(grid->GetGridBackColor(), clNone);
    EXPECT_EQ(grid->GetGridIndex(), 0);
    EXPECT_FALSE(frame->btnColor->isEnabled());
    EXPECT_FALSE(frame->btnFgColor->isEnabled());
    EXPECT_TRUE(frame->ImageBitmap->isVisible());
}

TEST_F(PatternEditor, APictureOverTheSizeLimitOrUnreadableIsRefusedAndTheLookStays)
{
    QTest::mouseClick(frame->TileButtons[2], Qt::LeftButton);
    clickChoice(frame->rbBitmap);
    nextPicture = writePicture(2000);
    QTest::mouseClick(frame->btnBrowse, Qt::LeftButton);
    // This must stop the test on failure, because the next line reads Shown[0].
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_TRUE(prompt.Shown[0].Text.contains(QStringLiteral("1024")));
    EXPECT_FALSE(frame->HasPicture());
    nextPicture = dir.filePath(QStringLiteral("broken.png"));
    QFile broken(nextPicture);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The text begins with the eight signature bytes of a PNG, so the file looks like a picture at
    // first and fails when its contents are decoded.
    broken.write("\x89PNG\r\n\x1a\nnot really");
    // Closing writes the buffered bytes to disk before the frame opens the same path.
    broken.close();
    QTest::mouseClick(frame->btnBrowse, Qt::LeftButton);
    EXPECT_EQ(prompt.Shown.size(), 2);
    EXPECT_FALSE(frame->HasPicture());
    QString error;
    // The limit itself is allowed: a side of 1024 is read, while 2000 was refused above.
    EXPECT_FALSE(ReadPatternPicture(writePicture(1024), error).isNull()) << error.toStdString();
}

TEST_F(PatternEditor, ShowingAPatternChoosesItsLookAndEqualColoursBecomeBlackOnWhite)
{
    TGrid *colour = addGrid(*customer->GetGridList(), TGridType::gtFloorType, QStringLiteral("C1"));
    colour->SetFillColor(rgb(1, 2, 3));
    colour->SetGridBackColor(clNone);
    colour->SetGridIndex(0);
    // Tile 4 is selected beforehand so that the check after loading a plain colour can tell a kept
    // selection from a reset one.
    QTest::mouseClick(frame->TileButtons[3], Qt::LeftButton);
    frame->LoadGrid(colour);
    EXPECT_TRUE(frame->rbColor->isChecked());
    EXPECT_TRUE(frame->TileButtons[3]->GetDown()) << "the tile selection stays";
    EXPECT_TRUE(frame->rbCustomer->isChecked());

    TGrid *same = addGrid(*customer->GetGridList(), TGridType::gtFloorType, QStringLiteral("P1"));
    // With equal colours the tile would be invisible, so the frame falls back to black on white.
    // The index 12 is kept and shows as button 11.
    same->SetFillColor(rgb(9, 9, 9));
    same->SetGridBackColor(rgb(9, 9, 9));
    same->SetGridIndex(12);
    changes = 0;
    frame->LoadGrid(same);
    EXPECT_TRUE(frame->rbPattern->isChecked());
    EXPECT_TRUE(frame->TileButtons[11]->GetDown());
    // The number of reports isn't fixed; at least one is required so that a listener learns the
    // new tile.
    EXPECT_GE(changes, 1) << "showing a pattern reports its tile";
    TGrid *edited = frame->GetEditedGrid();
    EXPECT_EQ(edited->GetFillColor(), rgb(0, 0, 0));
    EXPECT_EQ(edited->GetGridBackColor(), rgb(255, 255, 255));

    // The default and the inactive pattern exist for the system alone, so the choice of the
    // customer is disabled for both.
    frame->LoadGrid(systemList().GetDefaultGrid());
    EXPECT_TRUE(frame->rbSystem->isChecked());
    EXPECT_FALSE(frame->rbCustomer->isEnabled());
    frame->LoadGrid(systemList().GetInactiveGrid());
    EXPECT_FALSE(frame->rbCustomer->isEnabled());
}

TEST_F(PatternEditor, TheKeyOneDoesNothingInTheFrame)
{
    QTest::mouseClick(frame->TileButtons[5], Qt::LeftButton);
    // Taken after the click on tile 6, whose own report must not be counted as an effect of the
    // key.
    const int before = changes;
    frame->TileButtons[0]->setFocus();
    QTest::keyClick(frame->TileButtons[0], Qt::Key_1);
    QTest::keyClick(frame->rbColor, Qt::Key_1);
    EXPECT_EQ(changes, before);
    EXPECT_TRUE(frame->rbPattern->isChecked());
}

// Adds the property dialog, which has an editor of its own in dialog->FrameGrid. The inherited
// frame is still there but is a different editor, so clicks and choosers for the dialog must go to
// dialog->FrameGrid.
class PatternDialog : public PatternEditor {
protected:
    void SetUp() override
    {
        PatternEditor::SetUp();
        grids = MakeOwned<TGridList>();
        grids->SetPersistent(false);
    }
    // Gives the dialog its list and customer before LoadFirstGrid, so both are known when the
    // pattern is loaded. It is shown with show() because exec() would block the test. The colour
    // chooser isn't replaced here; a test that clicks a swatch does that itself.
    void open(TGrid *Grid, TCustomer *Customer)
    {
        grids->Add(Grid, false);
        dialog = std::make_unique<TFormGridProp>(&domain);
        dialog->SetGrids(grids.get());
        dialog->SetCustomer(Customer);
        dialog->LoadFirstGrid();
        dialog->FrameGrid->ChoosePicture = [this] { return nextPicture; };
        dialog->show();
    }
    int systemPatterns() { return systemList().GetCount(); }

    // Declared before the dialog so that it is destroyed after it, since the dialog holds a plain
    // pointer to this list.
    TOwned<TGridList> grids;
    std::unique_ptr<TFormGridProp> dialog;
};

TEST_F(PatternDialog, SystemForACustomerPatternWithoutTwinIsMadeOnlyOnOk)
{
    TGrid *own = addGrid(*customer->GetGridList(), TGridType::gtFloorType, QStringLiteral("ONLYMINE"));
    own->SetFillColor(rgb(50, 60, 70));
    own->SetGridBackColor(clNone);
    db.List->Update(nullptr);
    const int before = systemPatterns();

    open(own, customer);
    clickChoice(dialog->FrameGrid->rbSystem);
    EXPECT_TRUE(dialog->FrameGrid->rbSystem->isChecked());
    // Choosing System is just a wish until OK; making the pattern on the click would leave it
    // behind after Cancel.
    EXPECT_EQ(systemPatterns(), before);
    QTest::mouseClick(dialog->btCancel, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(systemPatterns(), before);
    EXPECT_EQ(systemCount(TGridType::gtFloorType, QStringLiteral("ONLYMINE")), 0);
    EXPECT_EQ(grids->GetItems(0), own);

    // The old dialog goes first because it still points to the list. Clearing then makes the
    // pattern opened next the entry at position 0 again.
    dialog.reset();
    grids->Clear();
    open(own, customer);
    clickChoice(dialog->FrameGrid->rbSystem);
    QTest::mouseClick(dialog->btOk, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(systemCount(TGridType::gtFloorType, QStringLiteral("ONLYMINE")), 1);
    // OK puts the new system pattern in the place of the customer's one, which is gone from the
    // customer's list afterwards. The checks therefore use this entry and no longer own.
    TGrid *entry = grids->GetItems(0);
    EXPECT_TRUE(entry->GetIsSystemGrid());
    EXPECT_EQ(entry->GetFillColor(), rgb(50, 60, 70));
    EXPECT_EQ(customer->GetGridList()->FindGrid(TGridType::gtFloorType, QStringLiteral("ONLYMINE")), nullptr);
}

TEST_F(PatternDialog, CustomerMakesTheCustomersCopyAndWithoutCustomerOkOnlyTakesTheLook)
{
    TGrid *system = addGrid(systemList(), TGridType::gtFloorType, QStringLiteral("SYS"));
    system->SetFillColor(rgb(5, 5, 5));
    system->SetGridBackColor(clNone);
    db.List->Update(nullptr);

    open(system, nullptr);
    EXPECT_FALSE(dialog->FrameGrid->rbCustomer->isEnabled());
    nextColor = QColor(0, 128, 0);
    // The dialog's editor doesn't share the chooser set on the inherited frame, so it needs its
    // own.
    dialog->FrameGrid->ChooseColor = [this](QColor) { return nextColor; };
    QTest::mouseClick(dialog->FrameGrid->btnColor, Qt::LeftButton);
    QTest::mouseClick(dialog->btOk, Qt::LeftButton);
    // Without a change of owner the entry stays the same object and the new colour is written into
    // it.
    EXPECT_EQ(grids->GetItems(0), system);
    EXPECT_EQ(system->GetFillColor(), rgb(0, 128, 0));

    dialog.reset();
    grids->Clear();
    open(system, customer);
    ASSERT_TRUE(dialog->FrameGrid->rbCustomer->isEnabled());
    clickChoice(dialog->FrameGrid->rbCustomer);
    EXPECT_TRUE(dialog->FrameGrid->rbCustomer->isChecked());
    QTest::mouseClick(dialog->btOk, Qt::LeftButton);
    // Here the entry is replaced by a customer's pattern with the same key, and the system pattern
    // remains beside it.
    TGrid *copy = grids->GetItems(0);
    EXPECT_NE(copy, system);
    EXPECT_FALSE(copy->GetIsSystemGrid());
    EXPECT_EQ(copy->GetUserID(), QStringLiteral("SYS"));
    EXPECT_EQ(systemCount(TGridType::gtFloorType, QStringLiteral("SYS")), 1) << "the system pattern stays";
}

TEST_F(PatternDialog, OkInThePictureLookWaitsForAPicture)
{
    TGrid *own = addGrid(*customer->GetGridList(), TGridType::gtFloorType, QStringLiteral("PIC"));
    own->SetFillColor(rgb(1, 1, 1));
    own->SetGridBackColor(clNone);
    open(own, customer);
    EXPECT_TRUE(dialog->btOk->isEnabled());
    clickChoice(dialog->FrameGrid->rbBitmap);
    // The picture look without a picture has nothing to store, so OK stays disabled until a
    // readable file has been chosen.
    EXPECT_FALSE(dialog->btOk->isEnabled());
    nextPicture = writePicture(20);
    QTest::mouseClick(dialog->FrameGrid->btnBrowse, Qt::LeftButton);
    EXPECT_TRUE(dialog->btOk->isEnabled());
    if (const char *folder = std::getenv("KALVORA_PATTERN_SHOTS"))
        dialog->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/pattern-property-dialog.png"));
    QTest::mouseClick(dialog->btOk, Qt::LeftButton);
    // The picture is written into the customer's own pattern, at its size of 20 and without
    // colours or tile.
    EXPECT_EQ(own->GetBitmap().size(), QSize(20, 20));
    EXPECT_EQ(own->GetGridIndex(), 0);
    EXPECT_EQ(own->GetFillColor(), clNone);
}

} // namespace
} // namespace kv::test
