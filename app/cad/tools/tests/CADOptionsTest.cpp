// The drawing options window over the system fonts and room-text sets of TextsFixture, a second
// section layout "Wide" and a floor-type pattern "OAK", driven by clicks on its tree and its menu,
// with the file choices answered by the test; and the option files it writes and reads.

#include "app/cad/texts/FraDefaultFont.h"
#include "app/cad/texts/FraDefaultRoomText.h"
#include "app/cad/texts/FraPatterns.h"
#include "app/cad/texts/FraSectionLayout.h"
#include "app/cad/texts/tests/TextsFixture.h"
#include "app/cad/tools/CADOptionFiles.h"
#include "app/cad/tools/DrawingToolsDoor.h"
#include "app/cad/tools/FrmCADOptions.h"
#include "app/shell/OptionTree.h"
#include "app/shell/bases/FormChangeUserID.h"
#include "domain/drawings/SectionLayouts.h"
#include "domain/timestandards/Grids.h"
#include "domain/timestandards/TimeStandardLists.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdlib>
#include <memory>

namespace kv::test {
namespace {

// The stored fields of a font and of a section layout, one text each, in a fixed order.
QStringList fontFields(const TFontValue &Font)
{
    // Numbers are written as text so that a mismatch between two lists prints readable values. The
    // style set goes through FontStylesToBits, which makes one number of it whatever order the
    // styles were given in.
    return {Font.Name, QString::number(Font.Size), QString::number(Font.Color), QString::number(FontStylesToBits(Font.Style))};
}

// The name comes first so a test can check with first() which object it holds before comparing the
// rest. A font gives ten entries: its text, four from fontFields and five for background and
// frame.
QStringList fields(TSystemFont &Font)
{
    return QStringList{Font.GetText()} + fontFields(Font.GetFont())
           + QStringList{QString::number(Font.GetFontBackgroundColor()), QString::number(Font.GetFontBackgroundOn()),
                         QString::number(Font.GetFrameColor()), QString::number(Font.GetFrameOn()),
                         QString::number(Font.GetFrameSize())};
}

// Gives 22 entries: 14 listed here, then four each for the legend's font and its header font. Two
// lists can be compared only because both come from this one function, so a new stored field has
// to be added here to be covered by the round-trip test.
QStringList fields(TSectionLayout &Layout)
{
    const TBackgroundLayout &back = *Layout.GetBackgroundLayout();
    const TFrameLayout &frame = *Layout.GetFrameLayout();
    const TLegendLayout &legend = *Layout.GetLegendLayout();
    // The legend has a frame and a background of its own, apart from those of the layout, so both
    // pairs are read.
    const TFrameLayout &legendFrame = *legend.GetFrameLayout();
    const TBackgroundLayout &legendBack = *legend.GetBackgroundLayout();
    return QStringList{Layout.GetText(),
                       QString::number(back.GetColor()),
                       QString::number(back.GetEnabled()),
                       QString::number(frame.GetColor()),
                       QString::number(frame.GetEnabled()),
                       QString::number(int(frame.GetFrameStyle())),
                       QString::number(legend.GetColumns()),
                       QString::number(int(legend.GetPlacement())),
                       QString::number(legend.GetShowID()),
                       QString::number(legend.GetShowText()),
                       QString::number(legendFrame.GetColor()),
                       QString::number(int(legendFrame.GetFrameStyle())),
                       QString::number(legendBack.GetColor()),
                       QString::number(legendBack.GetEnabled())}
           + fontFields(legend.GetFont()) + fontFields(legend.GetHeaderFont());
}

// Holds one options window at a time and drives it through real widget events. The file dialogs
// are replaced by the chosen member, so a test sets a path, clicks a menu item, then looks at the
// lists, the files or the recorded prompts. The database, the domain, the prompt recorder and the
// first font and text set come from TextsFixture.
class CADOptions : public TextsFixture {
protected:
    CADOptions()
    {
        RegisterTimeStandardLists();
        // The remembered page belongs to the class and outlives a window. Without this reset a
        // test would open on the page that an earlier test in the same process left behind.
        TFormCADOptions::SetRememberedPage(0);
        // Answers a user-ID clash with a cancel and counts it, so a test can prove that no clash
        // was raised. The runner captures this fixture and is therefore taken out again in the
        // destructor.
        SetUserIDClashRunner([this](TFormChangeUserID &) {
            ++clashes;
            return TFormChangeUserID::caCancelled;
        });
        wide = static_cast<TSectionLayout *>(layouts()->Add());
        wide->SetText(QStringLiteral("Wide"));
        // The colours given to the layout and the title font all differ, so a value stored or read
        // in another field's place shows up when the fields are compared.
        wide->GetBackgroundLayout()->SetColor(0x00C0FFEE);
        wide->GetFrameLayout()->SetFrameStyle(TSectionFrameStyle(2));
        TLegendLayout &legend = *wide->GetLegendLayout();
        legend.SetColumns(3);
        legend.SetShowID(true);
        legend.SetPlacement(TPlacement::plRightDown);
        legend.SetFont({QStringLiteral("Courier"), 11, 0x00112233, TFontStyles{TFontStyle::fsBold}});
        title->SetFont({QStringLiteral("Times"), 14, 0x000000FF, TFontStyles{TFontStyle::fsItalic, TFontStyle::fsUnderline}});
        title->SetFrameOn(true);
        title->SetFrameSize(3);
        title->SetFontBackgroundColor(0x00ABCDEF);
        // Brings the database up to date with the objects made above, so a test starts with
        // nothing of the fixture's still waiting to be stored.
        db.List->Update(nullptr);
    }
    ~CADOptions() override
    {
        // Pictures are saved only when the environment variable names a folder. The window may
        // already be gone, because several tests free it themselves, hence the second condition.
        if (const char *folder = std::getenv("KALVORA_CADOPTIONS_SHOTS"); folder && window)
            window->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/cad-options-%1.png")
                                                                    .arg(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The window goes while the domain and the database of the base class still exist, since
        // its frames show objects from them.
        window.reset();
        SetUserIDClashRunner({});
    }

    // The list is asked from the domain on each call and not kept, which lets the same helper
    // serve after a test has changed to another database.
    TBaseList *layouts() { return domain.GetSectionLayoutList(); }
    QString file(const char *Name) const { return dir.filePath(QLatin1String(Name)); }

    // A new window, shown, whose file choices are the test's.
    TFormCADOptions &open()
    {
        // The new window is built before the assignment frees an older one. Tests that open twice
        // therefore free the first window beforehand, so that its closing work is done before the
        // next one starts.
        window = std::make_unique<TFormCADOptions>();
        // The path is read when the window asks for it, not now, so a test may change chosen
        // between two commands. An empty string stands for a cancelled dialog.
        window->ChooseExportFile = [this] { return chosen; };
        window->ChooseImportFile = [this] { return chosen; };
        window->show();
        // Keyboard focus needs an active window: the renaming test finds the in-place editor
        // through QApplication::focusWidget().
        QApplication::setActiveWindow(window.get());
        return *window;
    }
    // Closes the window with its button; the window is freed.
    void close()
    {
        // Goes through the button and not through a plain reset, so that the window's own closing
        // steps run, among them storing the edit of the shown frame.
        QTest::mouseClick(window->bitbtnSave, Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
        window.reset();
    }
    QRect nodeRect(int Node) const
    {
        // The rectangle is in viewport coordinates, which is why clicks and moves are sent to the
        // viewport and not to the tree itself. A node's index is also its page number.
        return window->treeviewOptions->visualItemRect(window->treeviewOptions->topLevelItem(Node));
    }
    void clickNode(int Node) { QTest::mouseClick(window->treeviewOptions->viewport(), Qt::LeftButton, {}, nodeRect(Node).center()); }
    void moveOverTree(QPoint At)
    {
        QWidget *viewport = window->treeviewOptions->viewport();
        // The move is built by hand with no button held and sent directly, so the real pointer
        // plays no part and the window has handled it when sendEvent returns.
        QMouseEvent move(QEvent::MouseMove, QPointF(At), viewport->mapToGlobal(QPointF(At)), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(viewport, &move);
    }
    // Opens the tree's menu with the right button over the selected node and clicks Item in it.
    void menuCommand(QAction *Item)
    {
        QWidget *viewport = window->treeviewOptions->viewport();
        const QPoint at = window->treeviewOptions->visualItemRect(window->treeviewOptions->currentItem()).center();
        // The event carries the local and the global position. The selected node is used so that
        // the command applies to the page being shown.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &event);
        QMenu *menu = window->pmImportExport;
        // sendEvent has to return with the menu still open for the click to follow, so the window
        // must not block while showing it. The wait comes before actionGeometry, which needs a
        // menu that is laid out. A failed ASSERT leaves only this helper, and the test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(Item).center());
    }
    void exportTo(const char *Name)
    {
        // Takes a bare name inside the temporary folder. What is written is the list of the page
        // shown at that moment, so a test selects the node first.
        chosen = file(Name);
        menuCommand(window->miExportOptions);
    }
    void importFrom(const QString &Path)
    {
        // Takes a whole path, unlike exportTo, so a test can also name a file that does not exist.
        chosen = Path;
        menuCommand(window->miImportOptions);
    }
    void write(const char *Name, const QByteArray &Bytes)
    {
        // WriteOnly empties an existing file first. The file is closed when the helper returns, so
        // the bytes are on hand before the window reads them.
        QFile out(file(Name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(Bytes);
    }
    QByteArray read(const char *Name)
    {
        QFile in(file(Name));
        // An ASSERT cannot be used in a function that returns a value. If the file does not open,
        // the test is marked failed and gets empty bytes.
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }
    // The texts of the rows the shown frame lists.
    QStringList shownRows() const
    {
        QStringList texts;
        // The frame's type decides which widget is read. The fonts page uses a list, the room
        // texts and section layouts a tree; for the patterns page or no frame at all the result is
        // empty.
        if (auto *fonts = qobject_cast<TFrameDefaultFonts *>(window->OptionFrame()))
            for (int i = 0; i < fonts->ListView->count(); ++i)
                texts << fonts->ListView->item(i)->text();
        QTreeWidget *view = nullptr;
        if (auto *sets = qobject_cast<TFrameDefaultRoomText *>(window->OptionFrame()))
            view = sets->ListView;
        if (auto *layoutFrame = qobject_cast<TFrameSectionLayout *>(window->OptionFrame()))
            view = layoutFrame->ListView;
        for (int i = 0; view && i < view->topLevelItemCount(); ++i)
            texts << view->topLevelItem(i)->text(0);
        // Sorting makes the result independent of the order a frame shows. It goes by character
        // code, so "Plan", "Title" and "Wide" come before "[Standard]", and expected lists must be
        // written that way.
        texts.sort();
        return texts;
    }
    int shownFrames() const
    {
        // Searches the whole window and counts hidden frames too, so a frame that was merely
        // covered by the next page would raise the number above one.
        return int(window->findChildren<TFrameDefaultFonts *>().size() + window->findChildren<TFramePatterns *>().size()
                   + window->findChildren<TFrameDefaultRoomText *>().size()
                   + window->findChildren<TFrameSectionLayout *>().size());
    }
    QString errorShown() const
    {
        // Returns the first error since the prompts were last cleared, or an empty string. Prompts
        // pile up over a test, so one that checks several imports clears them before each.
        for (const TPrompt &shown : prompt.Shown)
            if (shown.Type == TMsgDlgType::mtError)
                return shown.Text;
        return {};
    }
    int count(TBaseList *List) const { return List->GetCount(); }

    QTemporaryDir dir;
    std::unique_ptr<TFormCADOptions> window;
    QString chosen;
    TSectionLayout *wide = nullptr;
    // Raised by the clash runner set in the constructor.
    int clashes = 0;
};

TEST_F(CADOptions, TheTreeShowsEachPageInItsOwnFrameAndDescribesTheNodeUnderThePointer)
{
    open();
    EXPECT_EQ(window->windowTitle(), ResourceString("CAD Options"));
    EXPECT_EQ(window->PanelHeader->text(), QStringLiteral("Fonts"));
    ASSERT_NE(qobject_cast<TFrameDefaultFonts *>(window->OptionFrame()), nullptr);
    EXPECT_EQ(shownRows(), QStringList({QStringLiteral("Title"), ResourceString("[Standard]")}));

    struct TPageCase {
        int Node;
        QString Header;
        const char *Frame;
        QStringList Rows; // sorted; not checked when empty
    };
    // The window opens on node 0, so visiting 1, 2, 3 and then 0 makes each click a real change of
    // page and also covers coming back to the first one.
    const TPageCase pages[] = {
        {1, ResourceString("Grids_x"), "kv::TFramePatterns", {}},
        {2, QStringLiteral("Room Text Layous"), "kv::TFrameDefaultRoomText", {QStringLiteral("Plan"), ResourceString("[Standard]")}},
        {3, QStringLiteral("Section layouts"), "kv::TFrameSectionLayout", {QStringLiteral("Wide"), ResourceString("[Standard]")}},
        {0, QStringLiteral("Fonts"), "kv::TFrameDefaultFonts", {QStringLiteral("Title"), ResourceString("[Standard]")}},
    };
    for (const TPageCase &page : pages) {
        clickNode(page.Node);
        EXPECT_EQ(window->CurrentPage(), page.Node);
        EXPECT_EQ(window->PanelHeader->text(), page.Header);
        EXPECT_EQ(window->PageControl->currentIndex(), page.Node);
        // Stops the test here on a null frame, as the next checks read through the pointer.
        ASSERT_NE(window->OptionFrame(), nullptr);
        EXPECT_STREQ(window->OptionFrame()->metaObject()->className(), page.Frame);
        EXPECT_EQ(window->OptionFrame()->parentWidget(), window->HostPanels[std::size_t(page.Node)]);
        EXPECT_EQ(shownFrames(), 1) << "the frame of the page before is freed";
        if (!page.Rows.isEmpty())
            EXPECT_EQ(shownRows(), page.Rows) << page.Header.toStdString();
    }
    EXPECT_EQ(window->treeviewOptions->topLevelItem(1)->text(0), ResourceString("Grids_x"));

    const char *hints[] = {"Fonts.....", "Patterns.....", "Room Texts.....", "Section Layouts....."};
    for (int node = 0; node < 4; ++node) {
        moveOverTree(nodeRect(node).center());
        EXPECT_EQ(window->memoDescription->toPlainText(), QLatin1String(hints[node]));
        EXPECT_EQ(window->treeviewOptions->toolTip(), QLatin1String(hints[node]));
    }
    // A point 40 pixels below the last node lies over no item, which must bring back the general
    // text in place of the last node's hint.
    moveOverTree(QPoint(nodeRect(3).center().x(), nodeRect(3).bottom() + 40));
    EXPECT_EQ(window->memoDescription->toPlainText(), QStringLiteral("Select an option node....."));
}

TEST_F(CADOptions, ReopeningInTheSameRunShowsThePageLastShownAndClosingKeepsTheLayoutsNewName)
{
    open();
    clickNode(3);
    auto *frame = qobject_cast<TFrameSectionLayout *>(window->OptionFrame());
    ASSERT_NE(frame, nullptr);
    QTreeWidgetItem *item = frame->ListView->findItems(QStringLiteral("Wide"), Qt::MatchExactly).value(0);
    ASSERT_NE(item, nullptr);
    frame->ListView->setCurrentItem(item);
    frame->ListView->editItem(item, 0);
    // editItem opens a line edit inside the tree and gives it the focus, so it can be reached
    // without knowing how the tree names it.
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Wider"));
    // Return only commits the text to the tree item. The check after close() then shows that the
    // new name has reached the layout object.
    QTest::keyClick(editor, Qt::Key_Return);
    close();
    EXPECT_EQ(wide->GetText(), QStringLiteral("Wider")) << "the frame stores its edit when the window closes";
    EXPECT_EQ(TFormCADOptions::RememberedPage(), 3);

    open();
    EXPECT_EQ(window->PanelHeader->text(), QStringLiteral("Section layouts"));
    EXPECT_EQ(window->treeviewOptions->currentItem(), window->treeviewOptions->topLevelItem(3));
    EXPECT_NE(qobject_cast<TFrameSectionLayout *>(window->OptionFrame()), nullptr);
    // A second change of page shows that the memory follows the page last shown and is not fixed
    // by the first window.
    clickNode(1);
    close();
    open();
    EXPECT_EQ(window->CurrentPage(), 1);
}

TEST_F(CADOptions, AnExportedListComesBackAddedEachTimeItIsImported)
{
    open();
    exportTo("fonts.opt");
    // Splitting at the line feed leaves the carriage return at the end of each line, which is why
    // the expected first line ends in "\r".
    const QList<QByteArray> lines = read("fonts.opt").split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.first(), QByteArray("\"NewObject\"\r")) << "no header line before the first block";
    // One block for each of the two fonts, "[Standard]" and "Title".
    EXPECT_EQ(read("fonts.opt").count("\"NewObject\"\r\n"), 2);
    EXPECT_TRUE(read("fonts.opt").endsWith("\r\n"));

    importFrom(file("fonts.opt"));
    // Import adds and never merges by name: two fonts plus two from the file make four, and the
    // second import makes six.
    EXPECT_EQ(count(fonts()), 4);
    importFrom(file("fonts.opt"));
    EXPECT_EQ(count(fonts()), 6);
    EXPECT_EQ(clashes, 0);
    EXPECT_EQ(errorShown(), QString());
    // The page is made again and shows them all.
    EXPECT_EQ(shownRows().count(QStringLiteral("Title")), 3);
    // Six rows are three of "Title" and three of "[Standard]": the ones there at the start and one
    // from each import.
    EXPECT_EQ(shownRows().size(), 6);

    // Cancelled choices change nothing.
    chosen.clear();
    menuCommand(window->miImportOptions);
    menuCommand(window->miExportOptions);
    EXPECT_EQ(count(fonts()), 6);
    // Nothing has cleared the prompts in this test, so this also shows that the two successful
    // imports asked and reported nothing.
    EXPECT_TRUE(prompt.Shown.isEmpty());
}

TEST_F(CADOptions, AnEmptyListWritesAnEmptyFileThatAddsNothing)
{
    TSystemGridList *grids = domain.GetSystemGridList();
    // Runs from the end so that the indexes still to come stay valid while items leave the list.
    for (int i = grids->GetCount() - 1; i >= 0; --i)
        grids->GetItem(i)->Delete();
    db.List->Update(nullptr);
    open();
    clickNode(1);
    ASSERT_EQ(count(grids), 0);
    // Old content in the file shows that exporting an empty list really empties it and does not
    // just skip the writing.
    write("empty.opt", "old text");
    exportTo("empty.opt");
    EXPECT_EQ(read("empty.opt"), QByteArray());

    const int before[] = {count(fonts()), count(sets()), count(layouts())};
    importFrom(file("empty.opt"));
    EXPECT_EQ(errorShown(), QString());
    EXPECT_EQ(count(grids), 0);
    EXPECT_EQ(count(fonts()), before[0]);
    EXPECT_EQ(count(sets()), before[1]);
    EXPECT_EQ(count(layouts()), before[2]);
}

TEST_F(CADOptions, ABadFileShowsTheOneMessageAndKeepsTheObjectsReadBeforeIt)
{
    open();
    exportTo("fonts.opt");
    const QByteArray fontsText = read("fonts.opt");
    // Both blocks have the two-line shape of an exported object, but of a class that is not the
    // fonts page's, so they are refused for what they hold and not for broken syntax.
    const QByteArray level = "\"NewObject\"\r\n0 \"TLevel\",\"0:77\",\"1:5\",\"3:CU9\"\r\n";
    const QByteArray grid = "\"NewObject\"\r\n0 \"TGrid\",\"0:78\",\"1:FIR\"\r\n";
    struct TCase {
        const char *Name;
        QByteArray Text;
        int FontsAdded;
    };
    const TCase cases[] = {
        {"a block without its object line after two good ones", fontsText + "\"NewObject\"\r\nno object here\r\n", 2},
        {"a level after the fonts", fontsText + level, 2},
        {"a customer's pattern before the fonts", grid + fontsText, 0},
        {"the clipboard's header line", "\"ZVROBJECT\"\r\n" + fontsText, 0},
    };
    const int levels = db.Count(QStringLiteral("Levels"));
    const int grids = count(domain.GetSystemGridList());
    for (const TCase &bad : cases) {
        SCOPED_TRACE(bad.Name);
        prompt.Shown.clear();
        // Taken anew for each case because the fonts of earlier cases stay. The count goes from 2
        // to 4 to 6 and then remains 6 for the last two.
        const int before = count(fonts());
        write("bad.opt", bad.Text);
        importFrom(file("bad.opt"));
        ASSERT_EQ(prompt.Shown.size(), 1);
        EXPECT_EQ(prompt.Shown[0].Text, OptionsImportErrorText());
        EXPECT_EQ(prompt.Shown[0].Type, TMsgDlgType::mtError);
        EXPECT_EQ(count(fonts()), before + bad.FontsAdded);
    }
    // Updated before counting, so that a level or pattern made by mistake would be among the rows
    // and not go unseen in memory.
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count(QStringLiteral("Levels")), levels);
    EXPECT_EQ(count(domain.GetSystemGridList()), grids);

    // A file that is not there, or larger than an option file is read, gives the same message.
    QFile big(file("big.opt"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // One byte above the limit is the smallest size that must be refused. Only the length matters,
    // so no content is written.
    ASSERT_TRUE(big.resize(MaxCADOptionFileBytes + 1));
    big.close();
    for (const QString &path : {file("big.opt"), file("missing.opt")}) {
        prompt.Shown.clear();
        const int before = count(fonts());
        importFrom(path);
        EXPECT_EQ(errorShown(), OptionsImportErrorText()) << path.toStdString();
        EXPECT_EQ(count(fonts()), before);
    }
}

TEST_F(CADOptions, TheSystemDataIsAddedOnlyFromItsTemplateAndAfterYes)
{
    open();
    const QString templ = window->TemplateFile(TFormCADOptions::opFonts);
    ASSERT_TRUE(templ.endsWith(QStringLiteral("/DefaultFont.csi")));
    // With a template already in place the first command would ask its question, and the
    // missing-file message could not be tested.
    ASSERT_FALSE(QFileInfo::exists(templ)) << "a test must not meet a template left behind";
    menuCommand(window->miImportSystemData);
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Caption, ResourceString("System data file is missing !"));
    EXPECT_EQ(prompt.Shown[0].Type, TMsgDlgType::mtError);
    EXPECT_EQ(count(fonts()), 2);

    ASSERT_TRUE(QDir().mkpath(QFileInfo(templ).path()));
    // The window decides this path, not the test's temporary folder, so the file has to be removed
    // by hand. The guard is set before the export and also works when an ASSERT leaves the test
    // early.
    const auto removeTemplate = OnScopeExit([&] { QFile::remove(templ); });
    ExportCADOptions(domain, *fonts(), templ);
    prompt.Shown.clear();
    // The answers are used in order: the first command gets No and must leave two fonts, the
    // second gets Yes and must bring four.
    prompt.Answers = {TModalResult::mrNo, TModalResult::mrYes};
    menuCommand(window->miImportSystemData);
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Caption, ResourceString("Import system data ?"));
    // With No as the default button, pressing Return by habit adds nothing.
    EXPECT_EQ(prompt.Shown[0].DefaultButton, TMsgDlgBtn::mbNo);
    EXPECT_EQ(count(fonts()), 2);
    menuCommand(window->miImportSystemData);
    EXPECT_EQ(count(fonts()), 4);
    EXPECT_EQ(shownRows().size(), 4);
}

TEST_F(CADOptions, TwoFontsAndALayoutComeBackFieldByFieldInAnEmptyDatabase)
{
    open();
    exportTo("fonts.opt");
    clickNode(3);
    exportTo("layouts.opt");
    // The values are copied as text now, because the objects belong to the database that is closed
    // below and cannot be compared later.
    const QStringList fontsBefore[] = {fields(*fonts()->GetItems(0)), fields(*title)};
    const QStringList layoutsBefore[] = {fields(*static_cast<TSectionLayout *>(layouts()->GetItem(0))), fields(*wide)};
    ASSERT_EQ(fontsBefore[1].first(), QStringLiteral("Title"));
    ASSERT_EQ(layoutsBefore[1].first(), QStringLiteral("Wide"));
    // The window is freed before its database is closed, so no frame is left showing objects from
    // it.
    window.reset();

    db.Close();
    TMapperDatabase empty;
    empty.VerifyUserDatabase();
    // The registrations made for the fixture's database are repeated for the new one before any
    // list is asked for.
    RegisterDrawingLists();
    RegisterTimeStandardLists();
    const int fontsThere = count(fonts()), layoutsThere = count(layouts());
    ASSERT_EQ(fontsThere, 1) << "only the new database's own [Standard]";
    ASSERT_EQ(layoutsThere, 1);
    open();
    importFrom(file("fonts.opt"));
    clickNode(3);
    importFrom(file("layouts.opt"));
    EXPECT_EQ(errorShown(), QString());
    ASSERT_EQ(count(fonts()), fontsThere + 2);
    ASSERT_EQ(count(layouts()), layoutsThere + 2);
    // Freed before Reload, so that the page does not hold on to objects from before the rows are
    // read again.
    window.reset();
    // What was stored, read back from the rows.
    empty.Reload();
    const auto byName = [](TBaseList *List, const QString &Name, int Nth) -> TBaseObject * {
        // Nth counts down only on a matching name, as && skips the decrement otherwise. For
        // "[Standard]" with Nth 1, the first match lowers it to 0 and the second is returned. Too
        // few matches give null.
        for (int i = 0; i < List->GetCount(); ++i)
            if (List->GetItem(i)->GetText() == Name && Nth-- == 0)
                return List->GetItem(i);
        return nullptr;
    };
    // The new database's own "[Standard]" comes first; the imported one is the second of its name.
    auto *standardFont = static_cast<TSystemFont *>(byName(fonts(), ResourceString("[Standard]"), fontsThere));
    auto *titleFont = static_cast<TSystemFont *>(byName(fonts(), QStringLiteral("Title"), 0));
    auto *standardLayout = static_cast<TSectionLayout *>(byName(layouts(), ResourceString("[Standard]"), layoutsThere));
    auto *wideLayout = static_cast<TSectionLayout *>(byName(layouts(), QStringLiteral("Wide"), 0));
    // The four pointers are checked together before fields() reads through them.
    ASSERT_TRUE(standardFont && titleFont && standardLayout && wideLayout);
    EXPECT_EQ(fields(*standardFont), fontsBefore[0]);
    EXPECT_EQ(fields(*titleFont), fontsBefore[1]);
    EXPECT_EQ(fields(*standardLayout), layoutsBefore[0]);
    EXPECT_EQ(fields(*wideLayout), layoutsBefore[1]);
}

TEST_F(CADOptions, RoomTextSetsAreStoredAndTravelWithTheirTexts)
{
    db.List->Update(nullptr);
    ASSERT_GT(plan->GetOID(), 0) << "a set without a user ID of its own is written too";
    open();
    clickNode(2);
    exportTo("texts.opt");
    EXPECT_EQ(read("texts.opt").count("\"NewObject\"\r\n"), 2);
    importFrom(file("texts.opt"));
    EXPECT_EQ(errorShown(), QString());
    // The two sets of the fixture plus the two from the file.
    ASSERT_EQ(count(sets()), 4);
    EXPECT_EQ(shownRows().count(QStringLiteral("Plan")), 2);
    window.reset();
    db.Reload();
    int plans = 0;
    for (int i = 0; i < sets()->GetCount(); ++i)
        if (TDefaultRoomTexts *set = sets()->GetItems(i); set->GetText() == QLatin1String("Plan")) {
            ++plans;
            TRoomText *named = set->GetRoomText(TCAD_TextRefType::trName);
            ASSERT_NE(named, nullptr);
            // These values are read after the reload, so they prove that the margins passed
            // through the file and the rows, for the set that was there as well as for the
            // imported one.
            EXPECT_EQ(named->GetMarginX(), 40);
            EXPECT_EQ(named->GetMarginY(), 20);
            ASSERT_NE(named->GetSystemFont(), nullptr);
            // A room text refers to a font object. After import that reference must lead to a font
            // again, and to the one with the right name.
            EXPECT_EQ(named->GetSystemFont()->GetText(), QStringLiteral("Title"));
            EXPECT_EQ(set->GetRoomTextList()->GetCount(), 2);
        }
    EXPECT_EQ(plans, 2) << "both read back from the rows";
}

TEST_F(CADOptions, TheDrawingToolsDoorOpensTheWindowOnTheAskedPage)
{
    TDrawingToolsDoor door(&domain);
    QStringList shown;
    // Stands in for the modal loop: the dialog is shown, looked at and left at once, so the test
    // does not wait for a user.
    door.ModalRunner = [&shown](QDialog &Dialog) {
        Dialog.show();
        auto &form = static_cast<TFormCADOptions &>(Dialog);
        // The header and the frame's class are noted while the dialog still exists, and as text,
        // so nothing refers to it after the door is done with it.
        shown << form.PanelHeader->text() + QLatin1Char(' ') + QLatin1String(form.OptionFrame()->metaObject()->className());
        return 0;
    };
    door.ShowDrawingOptions(nullptr, TFormCADOptions::opGrids);
    // A page of -1 asks for none in particular, so the window opens on the remembered one. That is
    // the patterns page from the call before, which is why it is expected twice.
    door.ShowDrawingOptions(nullptr, -1);
    door.ShowDrawingOptions(nullptr, TFormCADOptions::opRoomTexts);
    const QString grids = ResourceString("Grids_x") + QStringLiteral(" kv::TFramePatterns");
    EXPECT_EQ(shown, QStringList({grids, grids, QStringLiteral("Room Text Layous kv::TFrameDefaultRoomText")}));
}

} // namespace
} // namespace kv::test
