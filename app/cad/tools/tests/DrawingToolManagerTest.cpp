// The tool manager in a bare main window, its Grid and Sections pages replaced by frames that
// record the manager's calls, over the pattern customer (one building, one floor, three rooms, a
// work plan W1 whose assistant is AB).

#include "app/cad/tools/DrawingToolManager.h"

#include "app/cad/engine/DrawingHost.h"
#include "app/cad/patterns/GridManagers.h"
#include "app/cad/patterns/tests/PatternFixture.h"
#include "app/cad/tools/DrawingDepth.h"
#include "app/cad/tools/FraDrawingTools.h"
#include "app/cad/tools/FraSymbolList.h"
#include "app/cad/tools/ToolPageFrames.h"
#include "app/shell/bases/Observers.h"
#include "domain/drawings/Sections.h"
#include "domain/users/UserSettingsParts.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QHBoxLayout>
#include <QMainWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::test {
namespace {

// The recording frames append here because the manager makes them through its factories and a test
// has no object of its own to ask. The list keeps the order of the calls across both pages.
// Opening the window already records some, so a test clears the list right before the step it
// measures.
QStringList g_calls;

// The overrides record and do not call the base methods, so a test sees what the manager asks of
// the page without the page acting on it. A new override should keep the "grid:" prefix, since the
// tests compare whole strings.
class TRecordingGridFrame : public TFrameGridManager {
public:
    using TFrameGridManager::TFrameGridManager;
    void SetGridManager(TGridManager *) override { g_calls << QStringLiteral("grid:SetGridManager"); }
    void SelectGridType(TGridType Type) override { g_calls << QStringLiteral("grid:SelectGridType %1").arg(int(Type)); }
    void StopAssignMode() override { g_calls << QStringLiteral("grid:StopAssignMode"); }
    void ReloadSpecificFilters(bool Full) override { g_calls << QStringLiteral("grid:Reload %1").arg(Full ? "full" : "part"); }
};

// Stands in for the marked rows of the real list: SelectedSections returns whatever the test put
// in Selected. The pointers are not owned, so a test clears Selected before its sections go out of
// scope.
class TRecordingSectionFrame : public TFrameSectionList {
public:
    using TFrameSectionList::TFrameSectionList;
    void SetSectionList(TSectionList *List) override { g_calls << QStringLiteral("sections:Set %1").arg(List ? "list" : "none"); }
    void PreviewMarked(const QString &Name) override { g_calls << QStringLiteral("sections:Preview ") + Name; }
    // The texts are read during the call, so the recorded line holds the names the sections carry
    // at that moment. This is how a temporary name shows up even though the manager has put the
    // old texts back by the time it returns.
    void PrintMarked(bool ToFile) override
    {
        QStringList texts;
        for (TSection *s : Selected)
            texts << s->GetText();
        g_calls << QStringLiteral("sections:Print %1 ").arg(ToFile) + texts.join(u',');
        // Thrown after the line is recorded, so a failing print can still be checked for the names
        // it used.
        if (FailPrinting)
            throw std::runtime_error("printer gone");
    }
    std::vector<TSection *> SelectedSections() const override { return Selected; }
    std::vector<TSection *> Selected;
    bool FailPrinting = false;
};

// Members are destroyed in reverse order of declaration, so tools goes before the grid it points
// to, and host with the control bar goes last. Keep that order when adding members.
class DrawingToolManager : public TPatternFixture {
protected:
    void SetUp() override
    {
        TPatternFixture::SetUp();
        g_calls.clear();
        host.resize(1000, 700);
        auto *central = new QWidget(&host);
        auto *row = new QHBoxLayout(central);
        // An empty widget with stretch 1 takes the width that is left, as the drawing would, and
        // pushes the control bar to the side.
        row->addWidget(new QWidget(central), 1);
        bar = new QWidget(central);
        bar->setObjectName(QStringLiteral("cbDrawingTool"));
        new QVBoxLayout(bar);
        row->addWidget(bar);
        host.setCentralWidget(central);
        // The host has to be shown: a Qt widget counts as visible only while its ancestors are,
        // and the tests check isVisible on the docked window and its parts.
        host.show();
        tools.SetControlBar(bar);
        tools.SetGridManager(&grid);
        grid.SetProblemDomain(&domain);
        // The pages are made at the first page request, so both factories are set here, before a
        // test can open the window.
        tools.MakeGridFrame = [](QWidget *Parent) { return new TRecordingGridFrame(Parent); };
        // The lambda also keeps the new frame in sections so that tests can fill its selection.
        // After tools.Clear() the pointer is stale until the next page request makes another
        // frame.
        tools.MakeSectionFrame = [this](QWidget *Parent) { return sections = new TRecordingSectionFrame(Parent); };
        CAD_SetSettingsSource([this] { return &drawing; });
    }
    void TearDown() override
    {
        // The source set in SetUp captures this fixture and hands out the address of its drawing
        // member, so it is removed before the fixture goes away.
        CAD_SetSettingsSource({});
        // The window is freed while the host, the bar and the grid still exist, and before the
        // base fixture takes down its data.
        tools.Clear();
        TPatternFixture::TearDown();
    }
    // Asks without making: it gives null before the first page request and again after Clear.
    TFrameDrawingTools *window() const { return tools.ToolWindow(); }
    QStringList tabs() const
    {
        QStringList captions;
        // The loop condition tests the window first, so without a window the result is an empty
        // list.
        for (int i = 0; window() && i < window()->pcFrames->count(); ++i)
            captions << window()->pcFrames->tabText(i);
        return captions;
    }
    // Makes a further work plan for the customer through the mapper of its class. The owner is set
    // between BeginInit and EndInit, the user ID after them.
    TWorkPlan *newPlan(const char *UserID)
    {
        auto *p = static_cast<TWorkPlan *>(db.MapperOf(TWorkPlan::StaticClassInfo()).CreateInstance(0));
        p->BeginInit();
        p->SetOwner(customer);
        p->EndInit();
        p->SetUserID(QLatin1String(UserID));
        return p;
    }

    QMainWindow host;
    QWidget *bar = nullptr;
    TGridManager grid;
    TDrawingToolManager tools;
    TRecordingSectionFrame *sections = nullptr;
    TCADSettings drawing;
};

TEST_F(DrawingToolManager, TheFirstPageRequestMakesTheWindowWithItsThreePagesInOrder)
{
    // With a plan in list 1 the preview would have a naming question to ask. That no prompt
    // appears below shows that preview and print stop before it when there is no window, and that
    // they do not make one.
    TSpecificList plans{plan()};
    grid.SpecificList1 = &plans;
    EXPECT_FALSE(tools.SectionsPageShown());
    EXPECT_FALSE(tools.CanPrintSections());
    EXPECT_FALSE(tools.SymbolPlacementActive());
    tools.PreviewSections();
    tools.PrintSections(false);
    EXPECT_TRUE(prompt.Shown.isEmpty());
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(g_calls.isEmpty());

    tools.ShowSymbolsPage();
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->parentWidget(), bar) << "docked in the control bar";
    EXPECT_FALSE(window()->isFloating());
    EXPECT_EQ(window()->windowTitle(), "Drawing Tools");
    EXPECT_EQ(tabs(), QStringList({"Grid", "Sections", "Symbols"}));
    EXPECT_EQ(window()->pcFrames->currentWidget(), tools.GetSymbolListFrame());
    EXPECT_EQ(g_calls.first(), "grid:SetGridManager");
    EXPECT_TRUE(tools.SectionsPageShown() == false) << "the Symbols page is in front";

    // A second request makes nothing anew; the set-up ran once.
    g_calls.clear();
    // Tab 1 is Sections. The click brings the page to the front as a user would, and the page
    // request after it has to find the existing window.
    QTest::mouseClick(window()->pcFrames->tabBar(), Qt::LeftButton, {}, window()->pcFrames->tabBar()->tabRect(1).center());
    tools.ShowSectionsPage();
    EXPECT_EQ(tabs().size(), 3);
    EXPECT_FALSE(g_calls.contains("grid:SetGridManager"));
    EXPECT_TRUE(tools.SectionsPageShown());
    EXPECT_FALSE(tools.CanPrintSections()) << "no section selected";
    TOwned<TSection> section = MakeOwned<TSection>();
    // CanPrintSections needs a selected section besides the page in front: it was false a moment
    // ago with the same page shown and nothing selected.
    sections->Selected = {section.get()};
    EXPECT_TRUE(tools.CanPrintSections());
    sections->Selected.clear();

    // Without a host no window can be made.
    TDrawingToolManager bare;
    EXPECT_EQ(bare.GetToolWindow(), nullptr);
    bare.ShowGridPage();
    EXPECT_EQ(bare.GetGridManagerFrame(), nullptr);
}

TEST_F(DrawingToolManager, TheTitleBarCollapsesClosesFloatsAndDocksTheWindow)
{
    tools.ShowGridPage();
    TFrameDrawingTools *w = window();
    // Lets pending layout and show events run, so that the widths read next are settled.
    QApplication::processEvents();
    EXPECT_EQ(w->minimumWidth(), 230);
    QTest::mouseClick(w->btnMinMax, Qt::LeftButton);
    // 230 is the least width of the expanded window and 20 that of the collapsed one. The width
    // itself must be 20 as well, so the window really shrinks and is not just allowed to.
    EXPECT_EQ(w->minimumWidth(), 20);
    EXPECT_EQ(w->width(), 20);
    EXPECT_FALSE(w->pcFrames->isVisible());
    EXPECT_FALSE(w->btnClose->isVisible());
    QTest::mouseClick(w->btnMinMax, Qt::LeftButton);
    EXPECT_EQ(w->minimumWidth(), 230);
    EXPECT_TRUE(w->pcFrames->isVisible());
    EXPECT_TRUE(w->btnClose->isVisible());

    // Closed while collapsed, the window comes back expanded.
    QTest::mouseClick(w->btnMinMax, Qt::LeftButton);
    w->CloseWindow();
    EXPECT_FALSE(tools.ToolWindowVisible());
    tools.ShowSymbolsPage();
    // Closing hides the window and keeps the object. It is the same window that comes back, which
    // is why its collapsed state has to be undone on showing.
    EXPECT_EQ(window(), w);
    EXPECT_TRUE(tools.ToolWindowVisible());
    EXPECT_EQ(w->minimumWidth(), 230);
    EXPECT_TRUE(w->pcFrames->isVisible());

    // A click on the title bar floats the window without it; a double click docks it again.
    QApplication::processEvents();
    // The pages start 17 pixels down, below the title bar. Floating hides that bar and the same
    // measure becomes 0, then 17 again after docking.
    EXPECT_EQ(w->pcFrames->mapTo(w, QPoint(0, 0)).y(), 17);
    QTest::mouseClick(w->paTop, Qt::LeftButton, {}, QPoint(w->paTop->width() / 2, 8));
    QApplication::processEvents();
    EXPECT_TRUE(w->isFloating());
    EXPECT_NE(w->window(), &host) << "a tool window of its own";
    EXPECT_TRUE(w->window()->isVisible());
    EXPECT_FALSE(w->paTop->isVisible());
    EXPECT_EQ(w->pcFrames->mapTo(w, QPoint(0, 0)).y(), 0);
    // With the title bar hidden, the double click has to land on a page. The symbol list is the
    // page in front, as it was the last one asked for.
    QTest::mouseDClick(tools.GetSymbolListFrame(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(w->isFloating());
    EXPECT_EQ(w->parentWidget(), bar);
    EXPECT_TRUE(w->paTop->isVisible());
    EXPECT_EQ(w->pcFrames->mapTo(w, QPoint(0, 0)).y(), 17);

    // Clearing frees the window and its pages; the next request makes them anew.
    tools.Clear();
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(tools.GetSymbolListFrame(), nullptr);
    tools.ShowGridPage();
    EXPECT_EQ(tabs(), QStringList({"Grid", "Sections", "Symbols"}));
}

TEST_F(DrawingToolManager, TheSameLevelIsBoundAgainOnlyWhenForced)
{
    const std::vector<TLevel *> room = rooms();
    tools.ShowGridPage();
    // The first level also binds its customer to the grid and gives the manager a section list,
    // both checked below.
    tools.SetLevel(room[0], false);
    EXPECT_EQ(tools.CurrentLevel(), room[0]);
    EXPECT_EQ(grid.GetCustomer(), customer);
    EXPECT_NE(tools.CurrentSectionList(), nullptr);
    g_calls.clear();
    tools.SetLevel(room[0], false);
    EXPECT_TRUE(g_calls.isEmpty());
    tools.SetLevel(room[0], true);
    // A forced call for the same level binds the section list again and reloads the filters in
    // full, in this order.
    EXPECT_EQ(g_calls, QStringList({"sections:Set list", "grid:Reload full"}));

    // The deleted level is forgotten: the next level reloads everything as after none.
    g_calls.clear();
    // The window's own observers (the Grid page has its own for the legend).
    const QList<shell::TObserverList *> lists = window()->findChildren<shell::TObserverList *>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(lists.size(), 1);
    const QList<shell::TObserver *> observers = lists.front()->findChildren<shell::TObserver *>();
    ASSERT_EQ(observers.size(), 3);
    // The observers are told by hand and no room is really deleted, so the room pointers stay
    // valid for the comparisons. Three messages are tried: a deletion of another level, an update
    // of the current one and a deletion of the current one. The last alone may clear the current
    // level.
    observers.first()->Update(room[1], TUpdateType::utDelete);
    EXPECT_EQ(tools.CurrentLevel(), room[0]) << "another level";
    observers.first()->Update(room[0], TUpdateType::utUpdate);
    EXPECT_EQ(tools.CurrentLevel(), room[0]) << "an update";
    observers.last()->Update(room[0], TUpdateType::utDelete);
    EXPECT_EQ(tools.CurrentLevel(), nullptr);
    tools.SetLevel(room[0], false);
    // The level is room[0] as before, but it is bound again without force because the manager now
    // has no current level. The reload is "part", as in a step from no level.
    EXPECT_EQ(g_calls, QStringList({"sections:Set list", "grid:Reload part"}));
}

TEST_F(DrawingToolManager, TheGridFrameReloadsItsFiltersByWhatChangedBetweenTheLevels)
{
    const std::vector<TLevel *> room = rooms();
    TLevel *floor = room[0]->GetParentLevel();
    // A row binds From, then refreshes for To under the given depth. From room[0] to room[1] at
    // depth Floors both lie on the same floor, so nothing is reloaded; at depth Rooms the rooms
    // themselves differ and the reload is full. Coming from or going to no level gives a part
    // reload.
    struct TCase {
        TLevel *From, *To;
        bool Force;
        TLevelType Depth;
        const char *Expected; // "" for no reload
    } cases[] = {
        {room[0], room[1], false, drawing_depth::Floors, ""},
        {room[0], room[1], false, drawing_depth::Rooms, "grid:Reload full"},
        {room[0], floor, false, drawing_depth::Floors, "grid:Reload full"}, // another owner
        {room[0], room[0], true, drawing_depth::Floors, "grid:Reload full"},
        {nullptr, room[0], false, drawing_depth::Rooms, "grid:Reload part"},
        {room[0], nullptr, false, drawing_depth::Rooms, "grid:Reload part"},
    };
    tools.ShowGridPage();
    for (const TCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << (c.To ? c.To->GetUserID().toStdString() : "none") << " depth " << int(c.Depth));
        drawing.SetShowLevelType(c.Depth);
        // Forced, so that From is bound even where the row before left the same level current. The
        // calls this makes are cleared before the step under test.
        tools.SetLevel(c.From, true);
        g_calls.clear();
        tools.RefreshGridFrame(c.To, c.Force);
        EXPECT_EQ(g_calls.join(u';'), QLatin1String(c.Expected));
    }
}

TEST_F(DrawingToolManager, PreviewAndPrintAreNamedAfterTheSpecificFilters)
{
    TWorkPlan *w1 = plan();
    TWorkPlan *a1 = newPlan("A1");
    TWorkPlan *b2 = newPlan("B2");
    TSpecificList plans{a1, b2};
    TSpecificList one{w1};
    // Both texts go into the name of a single plan, which is built as assistant, two spaces, then
    // user ID and plan text in brackets.
    person("AB")->SetText(QStringLiteral("Anna Berg"));
    w1->SetText(QStringLiteral("Mornings"));
    tools.ShowSectionsPage();
    TOwned<TSection> firstSection = MakeOwned<TSection>(), secondSection = MakeOwned<TSection>();
    TSection &first = *firstSection, &second = *secondSection;
    first.SetTextEx(QStringLiteral("Ground"));
    second.SetTextEx(QStringLiteral("Roof"));
    sections->Selected = {&first, &second};

    // Two plans in list 1: the preview asks, and Yes names it after both plans.
    grid.SpecificList1 = &plans;
    grid.SpecificType1 = TSpecificListType::sltWorkPlan;
    // Scripted answers are used up in the order of the questions, so a case with two questions
    // needs two of them.
    prompt.Answers = {TModalResult::mrYes};
    g_calls.clear();
    tools.PreviewSections();
    EXPECT_EQ(g_calls, QStringList({"sections:Preview Workplan: A1/B2"}));
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Caption, "Temporary named as specific selection?");
    EXPECT_EQ(prompt.Shown[0].Text, "A specific workplan is selected as a filter on the show griddata.\r\n"
                                    "Do you want the drawing temporarily named after the selected workplan?");
    EXPECT_EQ(prompt.Shown[0].DefaultButton, TMsgDlgBtn::mbNo);

    // Printing asks nothing for two objects and never about list 2.
    grid.SpecificList2 = &one;
    grid.SpecificType2 = TSpecificListType::sltWorkPlan;
    prompt.Shown.clear();
    g_calls.clear();
    // The argument true shows as 1 in the recorded line. The sections keep their own texts here
    // because nothing was asked and so nothing was named.
    tools.PrintSections(true);
    EXPECT_TRUE(prompt.Shown.isEmpty());
    EXPECT_EQ(g_calls, QStringList({"sections:Print 1 Ground,Roof"}));

    // One plan: its assistant and the plan; the sections print under that name and keep their own
    // texts, also when printing fails.
    grid.SpecificList1 = &one;
    EXPECT_EQ(tools.FilterName(1), "Workplan: Anna Berg  (W1: Mornings)");
    prompt.Answers = {TModalResult::mrYes};
    g_calls.clear();
    sections->FailPrinting = true;
    // The exception has to reach the caller, and the sections must have their texts back by then.
    // Code that restores them only after a successful print would fail the two checks on GetText.
    EXPECT_THROW(tools.PrintSections(false), std::runtime_error);
    EXPECT_EQ(g_calls, QStringList({"sections:Print 0 Workplan: Anna Berg  (W1: Mornings),Workplan: Anna Berg  (W1: Mornings)"}));
    EXPECT_EQ(first.GetText(), "Ground");
    EXPECT_EQ(second.GetText(), "Roof");

    // No to both questions of the preview: the sections' own texts; Yes to the second only.
    prompt.Answers = {TModalResult::mrNo, TModalResult::mrYes};
    g_calls.clear();
    tools.PreviewSections();
    EXPECT_EQ(g_calls, QStringList({"sections:Preview Workplan: Anna Berg  (W1: Mornings)"}));

    // Teams and work states have no question: nothing is asked, nothing named.
    grid.SpecificType1 = TSpecificListType::sltTeam;
    grid.SpecificList2 = nullptr;
    prompt.Shown.clear();
    g_calls.clear();
    tools.PreviewSections();
    EXPECT_TRUE(prompt.Shown.isEmpty());
    EXPECT_EQ(g_calls, QStringList({"sections:Preview "}));
    sections->Selected.clear();
    // The grid holds plain pointers to lists that are locals of this test, so they are taken out
    // before the lists end.
    grid.SpecificList1 = nullptr;
}

TEST_F(DrawingToolManager, APageChangeEndsSymbolPlacingAndRepaints)
{
    int repaints = 0, placing = 0;
    tools.OnRepaintDrawing = [&] { ++repaints; };
    tools.OnStartPlacing = [&] { ++placing; };
    tools.ShowSymbolsPage();
    TFrameSymbolList *symbols = tools.GetSymbolListFrame();
    ASSERT_TRUE(symbols->acAssignMode->isEnabled()) << "the fixture's user may change level data";
    symbols->acAssignMode->trigger();
    EXPECT_EQ(placing, 1);
    EXPECT_TRUE(tools.SymbolPlacementActive());
    // Reset after placing has started, so that repaints from the start do not count and the page
    // change alone must give exactly one.
    repaints = 0;
    QTabBar *tabs = window()->pcFrames->tabBar();
    // Tab 0 is Grid. Leaving the Symbols page has to clear the placing state and also uncheck the
    // action, or the button would stay down with nothing being placed.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    EXPECT_FALSE(tools.SymbolPlacementActive());
    EXPECT_FALSE(symbols->acAssignMode->isChecked());
    EXPECT_EQ(repaints, 1);
    EXPECT_TRUE(g_calls.filter("StopAssignMode").isEmpty()) << "the legend was not assigning";
}

TEST_F(DrawingToolManager, EachFilterKindHasItsLabelAndQuestion)
{
    // An empty label marks a kind that gives no name to a drawing. For teams the question is empty
    // too, which matches the preview that asks nothing.
    const std::pair<TSpecificListType, const char *> kinds[] = {
        {TSpecificListType::sltDepartment, "Department"},       {TSpecificListType::sltAssistant, "Assistant"},
        {TSpecificListType::sltHygienicRoomType, "Hygienic Roomtype"}, {TSpecificListType::sltNIRHygieneProfile, "NIR Hygiene Profile"},
        {TSpecificListType::sltTeam, ""},                       {TSpecificListType::sltWorkState, ""}};
    for (const auto &[kind, label] : kinds)
        EXPECT_EQ(SpecificLabel(kind), QLatin1String(label));
    EXPECT_EQ(SpecificNamingQuestion(TSpecificListType::sltSupervisor), SpecificNamingQuestion(TSpecificListType::sltInspector));
    EXPECT_TRUE(SpecificNamingQuestion(TSpecificListType::sltSupervisor).endsWith("the selected person?"));
    EXPECT_TRUE(SpecificNamingQuestion(TSpecificListType::sltHygienicRoomType).endsWith("the selected hygienic rooom type?"));
    EXPECT_TRUE(SpecificNamingQuestion(TSpecificListType::sltHygienicRoomType).startsWith("A specific hygienic room type is"));
    EXPECT_TRUE(SpecificNamingQuestion(TSpecificListType::sltTeam).isEmpty());
}

} // namespace
} // namespace kv::test
