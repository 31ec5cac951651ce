// The element list window over a model of a few rows, with fake editors, pickers and frame.

#include "app/calc/FrmFactorInfo.h"
#include "app/calc/FrmRoomElementList.h"
#include "app/calc/RoomElementListParts.h"
#include "app/calc/UCalcModel.h"
#include "app/components/grid/XLGrid.h"
#include "app/components/values/ShowCost.h"
#include "app/components/values/ShowTime.h"
#include "app/shell/DMTimeFormats.h"
#include "platform/ui/Ports.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QAction>
#include <QTest>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using calc::TCalcElement;
using calc::TElementInput;
using IT = TItemType;
using OT = TObjectType;
using PT = TPeriodType;

// Answers the model's question whether key figures may be read. The model is given a pointer to
// this object, so a test can clear `readable` before it opens a window. It starts as true, so the
// other tests see real numbers.
class Readable : public calc::IKeyFigureAccess {
public:
    bool readable = true;
    bool KeyFiguresReadable() const override { return readable; }
};

// What the window asked of the editors, in order.
struct EditorLog {
    QStringList Calls;
    QList<bool> Answers; // of Execute, then false
    int Added = 0;
};

// What both row editors log alike; each fake adds the calls of its own editor.
template <typename TEditor> class FakeEditor : public TEditor {
public:
    // The log is held by reference and belongs to FakeParts, so a test can still read the calls
    // when the editor itself is gone. One log also collects the calls of several editors opened
    // one after another.
    explicit FakeEditor(EditorLog &Log) : log(Log) {}
    void SetObjectType(TObjectType Type) override { log.Calls << QStringLiteral("type %1").arg(Ord(Type)); }
    void SetCurrentColumn(int Column) override { log.Calls << QStringLiteral("column %1").arg(Column); }
    void SetRowIndex(int Index) override { log.Calls << QStringLiteral("row %1").arg(Index); }
    void LoadElement() override { log.Calls << QStringLiteral("load"); }
    // Each call uses up one answer from the front of the list. An empty list answers false, as a
    // cancelled dialog would, so a window that reopens the editor after every OK comes to an end.
    bool Execute() override
    {
        log.Calls << QStringLiteral("show");
        return !log.Answers.isEmpty() && log.Answers.takeFirst();
    }
    int AddedIndex() const override { return log.Added; }
    EditorLog &log;
};

// Adds the one call that the object editor has beyond the shared ones. The flag is logged as 1 or
// 0, so "init 1" marks an editor opened for a new object.
class FakeObjectEditor : public FakeEditor<calc::IRoomElementObjectEditor> {
public:
    using FakeEditor::FakeEditor;
    void InitNewObject(bool New) override { log.Calls << QStringLiteral("init %1").arg(New); }
};

// Adds the calls that tie a method to its owner. The owner is logged twice in different forms: as
// an OID by SetOwnerOID and as a row index by LoadOwnerObject.
class FakeMethodEditor : public FakeEditor<calc::IRoomElementMethodEditor> {
public:
    using FakeEditor::FakeEditor;
    void SetOwnerOID(std::int32_t OID) override { log.Calls << QStringLiteral("owner %1").arg(OID); }
    void ClearFields() override { log.Calls << QStringLiteral("clear"); }
    void LoadOwnerObject(int Index) override { log.Calls << QStringLiteral("owner row %1").arg(Index); }
};

// Remembers the model and row index it was given. The widget belongs to the parent through Qt,
// while the frame object stays in FakeParts::frames. After the parent is destroyed `widget`
// dangles, but `model` and `index` can still be read.
class FakeFrame : public calc::IFactorInfoFrame {
public:
    explicit FakeFrame(QWidget *Parent) : widget(new QWidget(Parent)) {}
    QWidget *Widget() override { return widget; }
    void SetModel(calc::TCalcModel *Model) override { model = Model; }
    void SetElementIndex(int Index) override { index = Index; }
    QWidget *widget;
    calc::TCalcModel *model = nullptr;
    // -1 means that no row was set, since 0 is a valid index.
    int index = -1;
};

// Supplies the window with its editors, pickers, settings and printer dialogs. Tests steer it
// through the public fields and read the logs afterwards. It must outlive the windows, which take
// it by reference.
class FakeParts : public calc::IRoomElementListParts {
public:
    std::unique_ptr<calc::IRoomElementObjectEditor> CreateObjectEditor(QWidget *, bool Editable, int Mode,
                                                                       calc::TCalcElements &, calc::TCalcModel &) override
    {
        // Creation is logged too, so an empty list of calls proves that no editor was even made,
        // not just that none was shown.
        objects.Calls << QStringLiteral("object editor %1 %2").arg(Editable).arg(Mode);
        return std::make_unique<FakeObjectEditor>(objects);
    }
    std::unique_ptr<calc::IRoomElementMethodEditor> CreateMethodEditor(QWidget *, bool Editable, int Mode,
                                                                       calc::TCalcElements &, calc::TCalcModel &) override
    {
        methods.Calls << QStringLiteral("method editor %1 %2").arg(Editable).arg(Mode);
        return std::make_unique<FakeMethodEditor>(methods);
    }
    // With the defaults the pick is accepted but holds no models, because `basisModels` is empty
    // and `pick` is true.
    bool PickBasisModels(QWidget *, TLevelType LevelType, TBasisModelList *, std::vector<TBasisModel *> &Picked) override
    {
        pickedLevelType = LevelType;
        Picked = basisModels;
        return pick;
    }
    bool PickWorkPlans(QWidget *, calc::TCalcModel &, std::vector<TWorkPlan *> &) override { return false; }
    calc::IFactorInfoFrame *CreateFactorInfoFrame(QWidget *Parent) override
    {
        // Each frame is allocated on its own, so the raw pointer handed out stays valid when the
        // vector grows.
        frames.push_back(std::make_unique<FakeFrame>(Parent));
        return frames.back().get();
    }
    bool AcceptDelete() const override { return acceptDelete; }
    bool AutoCreate() const override { return autoCreate; }
    // Accepted when there is a file to print to (a PDF file); records the orientation it sees.
    bool ChoosePrinter(QWidget *, QPrinter &Printer) override
    {
        // The orientation is noted before the decision, so a cancelled call leaves an entry as
        // well.
        printOrientations << Printer.pageLayout().orientation();
        if (printTo.isEmpty())
            return false;
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(printTo);
        return true;
    }
    bool SetUpPage(QWidget *, QPrinter &Printer) override
    {
        Printer.setPageOrientation(QPageLayout::Landscape);
        return true;
    }

    EditorLog objects, methods;
    QString printTo;
    QList<QPageLayout::Orientation> printOrientations;
    std::vector<TBasisModel *> basisModels;
    bool pick = true;
    TLevelType pickedLevelType = TLevelType::ltNone;
    std::vector<std::unique_ptr<FakeFrame>> frames;
    bool acceptDelete = false, autoCreate = false;
};

// Each test gets a new model with a carpet and its method, a basis model desk, a locked row, and a
// bin with its method. Windows are local to the tests and so are destroyed before the model, parts
// and ports they use.
class RoomElementListTest : public testing::Test {
protected:
    RoomElementListTest()
    {
        // The ports are process-wide and are pointed at members of this fixture, so prompts, beeps
        // and clipboard text end up where the test can read them. They are set before a window can
        // use them.
        SetPromptPort(&prompts);
        SetBeepPort(&beeps);
        SetClipboardPort(&clipboard);
        model.SetKeyFigureAccess(&access);
        // The indexes of the carpet and the desk are kept as numbers. They stay right only while
        // later rows are placed behind them; the other rows are looked up by OID when needed.
        carpet = add(IT::itObject, OT::otFloor, -2, 0, "CARPET", TDBType::dbLevel);
        TCalcElement &row = *rows().GetElement(carpet);
        row.Time = 1;
        // The times differ so that a sum tells which rounds went into it. For the first period
        // round 1 gives 60 + 10 = 70, rounds 1 and 3 give 73, and round 5 alone gives 560.
        for (auto [period, time] : {std::pair{PT::ptPeriod1, 60.0}, {PT::ptPeriod1Trim, 10.0},
                                    {PT::ptPeriod1Trim3, 3.0}, {PT::ptPeriod1Trim5, 500.0}, {PT::ptPeriod2, 40.0},
                                    {PT::ptPeriod2Trim3, 4.0}, {PT::ptPeriod3, 20.0}, {PT::ptPeriod3Trim5, 7.0}})
            row.Times[std::size_t(Ord(period))] = time;
        add(IT::itMethod, OT::otFloor, -3, -2, "WET", TDBType::dbLevel);
        desk = add(IT::itObject, OT::otInventory, -4, 0, "DESK", TDBType::dbBasisModel);
        add(IT::itObject, OT::otInventory, -5, 0, "LOCKED", TDBType::dbLevel);
        // The input built by `add` has no lock flag, so the lock is set on the stored row
        // afterwards.
        rows().GetElement(rows().IndexOfOID(-5))->Locked = true;
        add(IT::itObject, OT::otInventory, -6, 0, "ZBIN", TDBType::dbLevel);
        add(IT::itMethod, OT::otInventory, -7, -6, "EMPTY", TDBType::dbLevel);
    }
    // The body runs before the members are destroyed, so no port is left pointing at a dead object
    // when the next test starts.
    ~RoomElementListTest() override
    {
        SetPromptPort(nullptr);
        SetBeepPort(nullptr);
        SetClipboardPort(nullptr);
    }
    calc::TCalcElements &rows() { return model.GetElements(); }
    // Returns the index at which the list placed the row, which need not be the end. Relation is
    // the OID of the owning row, or 0 for a row that stands by itself.
    int add(IT Item, OT Type, std::int32_t OID, std::int32_t Relation, const char *ID, TDBType Kind)
    {
        TElementInput in;
        in.ItemType = Item;
        in.ObjectType = Type;
        in.OID = OID;
        in.RelationIndex = Relation;
        in.IDText = QLatin1String(ID);
        in.NameText = QString::fromLatin1(ID).toLower();
        in.Amount = 1;
        in.DBType = Kind;
        return rows().AddElement(in);
    }
    // The window is shown at once because the tests send real key and mouse events and check
    // visibility.
    std::unique_ptr<calc::TfrRoomElementList> open(bool LevelMode = true)
    {
        auto window = std::make_unique<calc::TfrRoomElementList>(nullptr, false, LevelMode, model, parts);
        window->show();
        return window;
    }
    // Goes by OID because deletions shift the indexes. It uses the element index as the grid row,
    // which holds only while no rows are hidden above it.
    void select(calc::TfrRoomElementList &Window, std::int32_t OID)
    {
        Window.Grid()->SetCurRow(rows().IndexOfOID(OID));
    }
    // The event goes to the grid's client view rather than the window, so it takes the path of a
    // key typed in the grid.
    void key(calc::TfrRoomElementList &Window, int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Window.Grid()->ClientView(), Qt::Key(Key), Modifiers);
    }
    QStringList captions() const
    {
        QStringList out;
        for (const TPrompt &p : prompts.Shown)
            out << p.Caption;
        return out;
    }

    TScriptedPrompt prompts;
    TRecordingBeep beeps;
    TRecordingClipboard clipboard;
    Readable access;
    FakeParts parts;
    calc::TCalcModel model;
    int carpet = 0, desk = 0;
};

TEST_F(RoomElementListTest, WithOnlyUsedTasksShownEditingKeysOnlyGiveTheHint)
{
    auto window = open();
    window->acShowUsedTasks->trigger();
    EXPECT_EQ(model.GetSelectedTasksShown(), TTasksShownType::tsUsed);
    EXPECT_FALSE(window->acEdit->isEnabled());
    EXPECT_FALSE(window->acNewObject->isEnabled());
    EXPECT_FALSE(window->acNewMethod->isEnabled());
    EXPECT_FALSE(window->acDelete->isEnabled());
    // The count is taken before the keys are pressed, so the last comparison would reveal a row
    // added or deleted in spite of the hint.
    const int count = rows().Count();
    for (int k : {int(Qt::Key_Space), int(Qt::Key_Insert), int(Qt::Key_Delete)})
        key(*window, k);
    emit window->Grid()->CellDblClick(TXLPoint{4, 0});
    // Three keys and the double click make four hints, one each. Switching to used tasks raised no
    // prompt itself, or the count would be higher.
    EXPECT_EQ(captions(), QStringList(4, QStringLiteral("Hint")));
    EXPECT_EQ(prompts.Shown[0].Text,
              QStringLiteral("You must select ''Show All'' tasks, before\r\nyou change change/modify tasks or methods"));
    EXPECT_TRUE(parts.objects.Calls.isEmpty());
    EXPECT_EQ(rows().Count(), count);
    // The sheet row of an element moves up over hidden rows.
    EXPECT_EQ(window->ElementIndexOfRow(1), rows().IndexOfOID(-2));
    key(*window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(RoomElementListTest, DeletingAsksTheObjectTypesQuestionUnlessAccepted)
{
    auto window = open();
    select(*window, -5); // locked
    EXPECT_FALSE(window->acDelete->isEnabled());
    // The key goes to the grid and not through the disabled action, so the key handling must check
    // the lock too. It does nothing, without a question.
    key(*window, Qt::Key_Delete);
    EXPECT_TRUE(prompts.Shown.isEmpty());
    EXPECT_GE(rows().IndexOfOID(-5), 0);

    select(*window, -4);
    prompts.Answers = {TModalResult::mrNo};
    key(*window, Qt::Key_Delete);
    ASSERT_EQ(prompts.Shown.size(), 1);
    // This reference is read only until the next prompt is recorded, since adding to the list may
    // move its entries.
    const TPrompt &asked = prompts.Shown[0];
    EXPECT_EQ(asked.Caption, QStringLiteral("DELETING"));
    EXPECT_EQ(asked.Text, QStringLiteral("Are you sure that you want to delete this inventory element?"));
    EXPECT_EQ(asked.Type, TMsgDlgType::mtConfirmation);
    EXPECT_EQ(asked.Buttons, (TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}));
    EXPECT_EQ(asked.DefaultButton, TMsgDlgBtn::mbNo);
    EXPECT_GE(rows().IndexOfOID(-4), 0);
    // The wording follows the kind of row: a method gets its own question, where the desk was
    // called an inventory element.
    select(*window, -3);
    prompts.Answers = {TModalResult::mrYes};
    key(*window, Qt::Key_Delete);
    EXPECT_EQ(prompts.Shown[1].Text, QStringLiteral("Are you sure that you want to delete this method?"));
    EXPECT_LT(rows().IndexOfOID(-3), 0);

    parts.acceptDelete = true;
    select(*window, -6);
    key(*window, Qt::Key_Delete);
    // Still the two questions from before: with AcceptDelete the bin goes without a third one.
    EXPECT_EQ(prompts.Shown.size(), 2);
    EXPECT_LT(rows().IndexOfOID(-6), 0);
    EXPECT_LT(rows().IndexOfOID(-7), 0); // with its method
    // The sheet has to shrink with the list, or it would show rows that have no element behind
    // them.
    EXPECT_EQ(window->Sheet().RowCount(), rows().Count());
}

TEST_F(RoomElementListTest, NewRowsGoThroughTheEditorsAndABasisModelRowTakesNoMethodInLevelMode)
{
    auto window = open();
    select(*window, -4);
    EXPECT_FALSE(window->acNewMethod->isEnabled());
    // Here too the key bypasses the disabled action. The refusal is a beep, and no method editor
    // is created.
    key(*window, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(beeps.Count, 1);
    EXPECT_TRUE(parts.methods.Calls.isEmpty());

    select(*window, -2);
    parts.methods.Answers = {true};
    key(*window, Qt::Key_Insert, Qt::ShiftModifier);
    // The whole sequence is compared, so the order counts: the fields are cleared before the owner
    // row is loaded, and the editor is shown last, when everything is set.
    EXPECT_EQ(parts.methods.Calls, (QStringList{"method editor 1 1", "owner -2", "type 2", "column 0",
                                                QStringLiteral("row %1").arg(carpet), "clear",
                                                QStringLiteral("owner row %1").arg(carpet), "show"}));

    // Without an object set for the type the editor still opens, after the warning; with
    // AutoCreate it opens again after every OK.
    parts.autoCreate = true;
    // The first two answers are OK and each opens the editor again; the third cancels and ends the
    // loop. That makes three showings, each with its own "init 1" and its own warning.
    parts.objects.Answers = {true, true, false};
    parts.objects.Added = desk;
    key(*window, Qt::Key_Insert);
    EXPECT_EQ(parts.objects.Calls.count(QStringLiteral("show")), 3);
    EXPECT_EQ(parts.objects.Calls.count(QStringLiteral("init 1")), 3);
    EXPECT_EQ(captions(), QStringList(3, QStringLiteral("Error info...")));
    // The current row was the carpet, so the grid must have moved to the index that the editor
    // reported as added.
    EXPECT_EQ(window->Grid()->CurRow(), desk);

    // Space edits the row in its editor, not editable for a locked row.
    select(*window, -5);
    // Without clearing, the first entry would still be the editor from the insert above.
    parts.objects.Calls.clear();
    key(*window, Qt::Key_Space);
    EXPECT_EQ(parts.objects.Calls.mid(0, 1), QStringList{"object editor 0 3"});
    EXPECT_TRUE(parts.objects.Calls.contains(QStringLiteral("load")));
}

TEST_F(RoomElementListTest, RoundButtonsSelectOneOrWithShiftSeveralRoundsAndTheSumsFollow)
{
    auto window = open();
    // Every period's sum is its own time and that of its shown trim rounds.
    const auto expectSums = [&] {
        const PT periods[] = {PT::ptPeriod1, PT::ptPeriod2, PT::ptPeriod3};
        for (int n = 0; n < 3; ++n) {
            const TPeriodTypes trims = TrimRoundsToPeriodTypes(model.GetSelectedTrimRoundsShown(), periods[n]);
            EXPECT_DOUBLE_EQ(window->TimeSums[std::size_t(n)]->GetValue(),
                             model.GetPeriodTime(periods[n], OT::otAllObjects, TWorkType::wtAllTypes) +
                                 model.GetPeriodsTime(trims, OT::otAllObjects, TWorkType::wtAllTypes))
                << n;
        }
    };
    using R = TTrimRoundType;
    EXPECT_EQ(model.GetSelectedTrimRoundsShown(), TTrimRoundTypes{R::trTrimRound1});
    EXPECT_DOUBLE_EQ(window->TimeSums[0]->GetValue(), 70);
    expectSums();
    // The buttons count from 0, so index 2 is round 3. Shift adds it to round 1: 60 + 10 + 3 = 73
    // and 40 + 4 = 44, while the third period has no time in either round and stays at 20.
    QTest::mouseClick(window->sbTrimRound[2], Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(window->GetShownTrimRounds(), (TTrimRoundTypes{R::trTrimRound1, R::trTrimRound3}));
    EXPECT_EQ(model.GetSelectedTrimRoundsShown(), window->GetShownTrimRounds());
    expectSums();
    EXPECT_DOUBLE_EQ(window->TimeSums[0]->GetValue(), 73);
    EXPECT_DOUBLE_EQ(window->TimeSums[1]->GetValue(), 44);
    EXPECT_DOUBLE_EQ(window->TimeSums[2]->GetValue(), 20);
    // Without Shift the click replaces the selection: 60 + 500 = 560 for the first period and 20 +
    // 7 = 27 for the third.
    QTest::mouseClick(window->sbTrimRound[4], Qt::LeftButton);
    EXPECT_EQ(window->GetShownTrimRounds(), TTrimRoundTypes{R::trTrimRound5});
    expectSums();
    EXPECT_DOUBLE_EQ(window->TimeSums[0]->GetValue(), 560);
    EXPECT_DOUBLE_EQ(window->TimeSums[2]->GetValue(), 27);
    QTest::mouseClick(window->sbTrimRound[4], Qt::LeftButton); // a single round cannot be released
    EXPECT_EQ(window->GetShownTrimRounds(), TTrimRoundTypes{R::trTrimRound5});

    window->ShowTrimRounds({R::trTrimRound2, R::trTrimRound8});
    EXPECT_EQ(window->GetShownTrimRounds(), (TTrimRoundTypes{R::trTrimRound2, R::trTrimRound8}));
    window->acPeriodChange->trigger(); // periodic view: no trim rounds
    EXPECT_EQ(window->pnPeriod[2]->text(), QStringLiteral("Spr.Clean"));
    // The same sum fields serve both views and only change their period. The value is 0 because
    // the fixture sets no periodic times.
    EXPECT_EQ(window->TimeSums[0]->GetPeriodType(), PT::ptPeriodic1);
    EXPECT_DOUBLE_EQ(window->TimeSums[0]->GetValue(), 0);
}

TEST_F(RoomElementListTest, WithoutKeyFigureAccessTheSumsReadHiddenToo)
{
    access.readable = false;
    auto window = open();
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(window->TimeSums[std::size_t(n)]->text(), QStringLiteral("[Hidden]"));
        EXPECT_EQ(window->CostSums[std::size_t(n)]->text(), QStringLiteral("[Hidden]"));
        // The number behind the text is 0 as well, although the carpet has time, so the figure
        // cannot be read from the control.
        EXPECT_EQ(window->TimeSums[std::size_t(n)]->GetValue(), 0);
    }
    // Changing the rounds computes the sums anew, and that path must keep them hidden too.
    QTest::mouseClick(window->sbTrimRound[2], Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(window->TimeSums[0]->text(), QStringLiteral("[Hidden]"));
}

TEST_F(RoomElementListTest, WindowsOnTopOfEachOtherRestoreTheTimeFormatHandlerInReverseOrder)
{
    TDMTimeFormats formats;
    int fired = 0;
    // The counting handler is set before the windows are built, so they find it in place and can
    // pass changes on to it.
    formats.OnChange = [&fired] { ++fired; };
    auto first = std::make_unique<calc::TfrRoomElementList>(nullptr, false, true, model, parts);
    auto second = std::make_unique<calc::TfrRoomElementList>(nullptr, true, false, model, parts);
    formats.ShowNextTimePeriod();
    EXPECT_EQ(fired, 1); // through both windows' handlers
    EXPECT_EQ(first->pnSumHeader->text(), formats.GetTimeShortCaption());
    EXPECT_EQ(second->pnSumHeader->text(), formats.GetTimeShortCaption());
    // The window opened last goes first, because each gives back the handler it found. The
    // remaining window must still follow the format, and the counter must still rise by one per
    // change.
    second.reset();
    formats.ShowNextTimePeriod();
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(first->pnSumHeader->text(), formats.GetTimeShortCaption());
    first.reset();
    // With both windows gone the counting handler alone is left, and it still fires.
    formats.ShowNextTimePeriod();
    EXPECT_EQ(fired, 3);
}

TEST_F(RoomElementListTest, PrintingGoesToTheChosenPrinterWithItsPageSetUp)
{
    auto window = open();
    // The page count is put into the menu text when the menu is about to show, so the signal is
    // sent by hand instead of opening a popup.
    emit window->PopupMenu1->aboutToShow();
    EXPECT_EQ(window->pmiPrint->text(),
              QStringLiteral("Print [ %1 page(s) ]").arg(window->Sheet().GetPrintPageCount()));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("rows.pdf"));

    // `printTo` is still empty, so ChoosePrinter returns false and no file may appear.
    window->pmiPrint->trigger(); // cancelled
    EXPECT_FALSE(QFile::exists(file));
    window->pmiPrinterSetup->trigger();
    parts.printTo = file;
    window->pmiPrint->trigger();
    // The cancelled attempt saw portrait and the second one landscape, so the page set-up is kept
    // on the printer used for the next print.
    EXPECT_EQ(parts.printOrientations, (QList{QPageLayout::Portrait, QPageLayout::Landscape}));
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Latin-1 maps each byte to one character, so the binary file can be searched as text. The
    // `[^s]` leaves out the "/Pages" node, so that just the single page objects are counted.
    EXPECT_EQ(QString::fromLatin1(pdf.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))),
              window->Sheet().GetPrintPageCount());
}

TEST_F(RoomElementListTest, FactorInfoAndTheTraceRowAreAtHand)
{
    auto window = open();
    EXPECT_FALSE(window->miFactorInfo->isVisible());
    QTest::mousePress(window->Grid()->ClientView(), Qt::MiddleButton);
    EXPECT_TRUE(window->miFactorInfo->isVisible());

    // Declared after the window, which is its parent, so it is destroyed first and leaves the
    // parent's list of children. In the other order Qt would delete an object that lives on the
    // stack.
    calc::TFormFactorInfo info(window.get(), desk, model, parts);
    EXPECT_EQ(info.size(), QSize(601, 445));
    EXPECT_EQ(info.windowTitle(), QStringLiteral("FormFactorInfo"));
    ASSERT_EQ(parts.frames.size(), 1u);
    EXPECT_EQ(parts.frames[0]->model, &model);
    EXPECT_EQ(parts.frames[0]->index, desk);

    model.GetTraceRow().Add(QStringLiteral("FLOOR_X"));
    model.GetTraceRow().Add(QStringLiteral("carpet"));
    // A click on the header shows the collected trace with just an OK button and puts the same
    // text on the clipboard.
    window->pnHeader->click();
    ASSERT_EQ(prompts.Shown.size(), 1);
    EXPECT_EQ(prompts.Shown[0].Buttons, TMsgDlgButtons{TMsgDlgBtn::mbOK});
    EXPECT_TRUE(prompts.Shown[0].Text.startsWith(QStringLiteral("FLOOR_X")));
    EXPECT_EQ(clipboard.Text(), prompts.Shown[0].Text);
}

} // namespace
} // namespace kv::test
