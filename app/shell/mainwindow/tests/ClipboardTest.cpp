// Copy, cut, paste, delete and undo of levels in the main window's tree, stored in the SQLite
// customer database: a customer with a building, two floors and three rooms on the first floor.
#include "app/shell/mainwindow/tests/TreeFixture.h"

#include "app/shell/bases/FormCancel.h"
#include "app/shell/bases/FormChangeUserID.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "persistence/mapping/ProxyList.h"
#include "platform/rtl/ScopeGuard.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace kv::test {
namespace {

// Cancels the next cancel window once it has shown CancelAt objects; counts what each showed.
class TCancelWindowWatch : public QObject {
public:
    // At 0 no window is cancelled. The value is read at each count, so a test can change it
    // between two commands.
    int CancelAt = 0;
    // Keeps the last count after its window has closed, so a test can read it when the command is
    // done.
    int LastCounter = 0;
    // Installed on the application, it sees the events of every object and picks out cancel
    // windows as they are shown. The "watched" property keeps a window that is shown again from
    // being connected twice, which would handle each count twice.
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        auto *window = qobject_cast<TFormCancel *>(Watched);
        if (window && Event->type() == QEvent::Show && !window->property("watched").toBool()) {
            window->setProperty("watched", true);
            // The window is the context object, so the connection ends with it.
            connect(window, &TFormCancel::ObjectShown, window, [this, window](int Counter) {
                LastCounter = Counter;
                if (Counter == 1)
                    window->grab().save(QDir::current().filePath(QStringLiteral("CancelWindow.png")));
                if (CancelAt > 0 && Counter == CancelAt)
                    window->Cancel();
            });
        }
        // The filter only looks on; true would keep the event from its receiver.
        return false;
    }
};

class LevelClipboard : public TTreeFixture {
protected:
    void SetUp() override
    {
        TTreeFixture::SetUp();
        // The tests copy into this recorder, whose text they can read and replace, and leave the
        // desktop's clipboard alone.
        SetClipboardPort(&clipboard);
        prompt.DefaultResult = TModalResult::mrOk;
    }
    void TearDown() override
    {
        // The runner and the port are set through free functions and would outlast the test. The
        // runner may hold references to a test's local variables and the port points at a member,
        // so both are taken back before the fixture is torn down.
        SetUserIDClashRunner({});
        SetClipboardPort(nullptr);
        TTreeFixture::TearDown();
    }

    // Counts the copied objects, not the levels inside them: a floor with its three rooms is one
    // block.
    static int blocks(const QString &Text) { return int(Text.count(QStringLiteral("\"NewObject\""))); }

    TRecordingClipboard clipboard;
};

const QStringList kRooms{QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3")};

// The steps build on one another: the second floor starts empty, gets R1 to R3, has them replaced
// and then gains R9.
TEST_F(LevelClipboard, CopyPasteClashesAndTheSpillFile)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  select({room(floor1, "R1"), room(floor1, "R2"), room(floor1, "R3")});
                  run("edtCopy");
                  EXPECT_TRUE(clipboard.Stored.startsWith(QStringLiteral("\"ZVROBJECT\"\r\n\"NewObject\"")));
                  EXPECT_EQ(blocks(clipboard.Stored), 3);

                  select({floor2});
                  // The second floor is still empty, so no user ID clashes and no question comes
                  // up.
                  run("edtPaste");
                  EXPECT_EQ(storedRooms(floor2), kRooms);
                  EXPECT_EQ(storedRooms(floor1), kRooms) << "a copy leaves the originals";
                  EXPECT_NE(Form.FindTreeNode(room(floor2, "R2")), nullptr) << "the pasted rooms are shown";

                  // A room takes no room.
                  select({room(floor2, "R1")});
                  // Emptied so that the message found below can only come from this paste.
                  prompt.Shown.clear();
                  run("edtPaste");
                  EXPECT_TRUE(shown(QStringLiteral("Object could not be inserted here!")));
                  EXPECT_EQ(room(floor2, "R1")->GetLevelList()->GetCount(), 0);

                  // All three clash; "Replace all elements" at the first question replaces all.
                  int questions = 0;
                  // Answers the clash question in place of a user. The count shows that "Replace
                  // all" at the first of three clashes keeps the other two from asking.
                  SetUserIDClashRunner([&](TFormChangeUserID &Dialog) {
                      ++questions;
                      Dialog.show();
                      static_cast<void>(QTest::qWaitForWindowExposed(&Dialog));
                      EXPECT_TRUE(Dialog.grab().save(QDir::current().filePath(QStringLiteral("ClashDialog.png"))));
                      // The question names the kind of level, not the program's class.
                      const auto *kind = Dialog.findChild<QLabel *>(QStringLiteral("lbObjectName"));
                      EXPECT_EQ(kind ? kind->text() : QString(), QStringLiteral("Room"));
                      Dialog.ReplaceAllButton()->click();
                      Dialog.TryAccept();
                      return Dialog.Answer();
                  });
                  // Marks the last room of the three: had it been kept instead of replaced, its
                  // text would still be "changed".
                  room(floor2, "R3")->SetText(QStringLiteral("changed"));
                  select({floor2});
                  run("edtPaste");
                  EXPECT_EQ(questions, 1);
                  EXPECT_EQ(storedRooms(floor2), kRooms);
                  EXPECT_EQ(room(floor2, "R3")->GetText(), QStringLiteral("R3 text")) << "replaced by the copy";
                  Form.resize(900, 600);
                  QTest::qWait(50);
                  EXPECT_TRUE(Form.grab().save(QDir::current().filePath(QStringLiteral("MainWindowPaste.png"))));

                  // "Change the User Index" to an index the floor has keeps the dialog open.
                  SetUserIDClashRunner([&](TFormChangeUserID &Dialog) {
                      Dialog.ChangeUserIDButton()->click();
                      Dialog.UserIDEdit()->setText(QStringLiteral("R2"));
                      EXPECT_FALSE(Dialog.TryAccept());
                      // keyClicks adds to the text already there, so the refused R2 has to go
                      // first.
                      Dialog.UserIDEdit()->clear();
                      QTest::keyClicks(Dialog.UserIDEdit(), QStringLiteral("r9")); // typed in upper case
                      EXPECT_TRUE(Dialog.TryAccept());
                      return Dialog.Answer();
                  });
                  // Sections 0 and 1 are the header and the first block, joined again by the
                  // marker: what remains is a valid copy of R1 alone, which clashes with the R1 on
                  // the second floor.
                  clipboard.Stored = clipboard.Stored.section(QStringLiteral("\"NewObject\""), 0, 1);
                  ASSERT_EQ(blocks(clipboard.Stored), 1);
                  prompt.Shown.clear();
                  select({floor2});
                  run("edtPaste");
                  EXPECT_TRUE(shown(QStringLiteral("The user index exists!")));
                  EXPECT_EQ(storedRooms(floor2), (QStringList{"R1", "R2", "R3", "R9"}));

                  // 1000 lines stay on the clipboard, 1001 go to the spill file.
                  QStringList lines(1000, QStringLiteral("0 \"TRoom\",x"));
                  QStringList header = lines;
                  TProblemDomain::AddCopyHeader(header);
                  // The header does not count towards the limit: 1000 lines and the header make
                  // 1001 and still stay in the list.
                  EXPECT_EQ(header.size(), 1001);
                  EXPECT_EQ(header.front(), QStringLiteral("\"ZVROBJECT\""));
                  lines << lines.front();
                  TProblemDomain::AddCopyHeader(lines);
                  // One line more and the list shrinks to a single header line that names the file
                  // holding the copy.
                  ASSERT_EQ(lines.size(), 1);
                  const QString spill = TProblemDomain::SpillFilePath();
                  EXPECT_EQ(lines.front(), QStringLiteral("\"ZVROBJECT\" \"FILE:") + spill + QLatin1Char('"'));
                  EXPECT_TRUE(userOnly(QFileInfo(spill).path()));

                  // A real copy through the spill file pastes; a header naming any other file pastes nothing.
                  const std::vector<TObject *> three{room(floor1, "R1"), room(floor1, "R2"), room(floor1, "R3")};
                  QStringList copy;
                  ASSERT_TRUE(Form.PD().BuildCopyText(copy, false, {}, three));
                  QStringList big = copy;
                  // The blank lines push a copy of three rooms over the limit without changing
                  // what it pastes.
                  big += QStringList(TProblemDomain::SpillLineLimit, QString()); // blank lines are skipped
                  TProblemDomain::AddCopyHeader(big);
                  ASSERT_EQ(big.size(), 1);
                  const QString other = dir.filePath(QStringLiteral("other.tmp"));
                  // Has the same content as the spill file, so only its path can be the reason
                  // that it is not pasted.
                  ASSERT_TRUE(QFile::copy(spill, other));
                  clipboard.Stored = QStringLiteral("\"ZVROBJECT\" \"FILE:") + other + QLatin1Char('"');
                  select({building});
                  // The call returns true here too, so the real check is the building's count,
                  // still its two floors.
                  EXPECT_TRUE(Form.PD().PasteFromClipboard(Form.MainTree()));
                  EXPECT_EQ(building->GetLevelList()->GetCount(), 2) << "nothing from another file";
                  // The runner before this one would rename the room to R9, which the floor now
                  // has; this one replaces, as the three rooms clash again.
                  SetUserIDClashRunner([](TFormChangeUserID &Dialog) {
                      Dialog.ReplaceAllButton()->click();
                      Dialog.TryAccept();
                      return Dialog.Answer();
                  });
                  clipboard.Stored = big.front();
                  select({floor2});
                  EXPECT_TRUE(Form.PD().PasteFromClipboard(Form.MainTree()));
                  // R1 to R3 are replaced in their places and R9, which is not in the copy, stays.
                  EXPECT_EQ(storedRooms(floor2), (QStringList{"R1", "R2", "R3", "R9"}));
              }),
              0);
}

TEST_F(LevelClipboard, CutDeleteAndUndo)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  TProblemDomain &pd = Form.PD();
                  TCancelWindowWatch watch;
                  qApp->installEventFilter(&watch);
                  // Takes the filter off however the block is left, also when an ASSERT returns
                  // early; watch is declared first and so still exists then.
                  const auto unwatch = OnScopeExit([&] { qApp->removeEventFilter(&watch); });
                  select({room(floor1, "R1"), room(floor1, "R2"), room(floor1, "R3")});
                  run("edtCopy");
                  // How many objects the export of the three rooms counts. A cut exports the same
                  // rooms before it deletes, so the count exported + 1 falls on the first
                  // deletion.
                  const int exported = watch.LastCounter;
                  ASSERT_GT(exported, 0);

                  // Cancelled while the first room is being deleted: that one is gone, the others
                  // stay, and the text of all three is on the clipboard all the same.
                  clipboard.Stored = QStringLiteral("before");
                  watch.CancelAt = exported + 1;
                  select({room(floor1, "R1"), room(floor1, "R2"), room(floor1, "R3")});
                  run("edtCut");
                  // Back to 0, or a later command reaching the same count would be cancelled too.
                  watch.CancelAt = 0;
                  EXPECT_EQ(blocks(clipboard.Stored), 3);
                  EXPECT_EQ(storedRooms(floor1), (QStringList{"R2", "R3"}));
                  // Undo puts back what the cut deleted, under the first room's owner.
                  EXPECT_EQ(pd.UndoCaption(), QStringLiteral("Undo Delete"));
                  // Another floor is selected on purpose: Undo has to go by the owner kept in the
                  // command, not by the selection.
                  select({floor2});
                  run("edtUndo");
                  EXPECT_EQ(storedRooms(floor1), kRooms);
                  EXPECT_EQ(storedRooms(floor2), QStringList());

                  // An edit, restored by Undo; refused while a transaction is open.
                  TLevel *r2 = room(floor1, "R2");
                  // Pushed before the text changes, because the command keeps the state Undo goes
                  // back to.
                  Form.PushEditCommandForLevel(r2);
                  r2->SetText(QStringLiteral("edited"));
                  ICollector *collector = pd.GetCollector();
                  ASSERT_TRUE(collector->BeginTransaction());
                  prompt.Shown.clear();
                  // Called directly while the transaction is open. The refusal shows a message and
                  // keeps the command, so the caption is still "Undo Edit" and the same Undo works
                  // once the transaction has ended.
                  pd.Undo(Form.MainTree());
                  collector->EndTransaction();
                  EXPECT_FALSE(prompt.Shown.isEmpty());
                  EXPECT_EQ(pd.UndoCaption(), QStringLiteral("Undo Edit"));
                  run("edtUndo");
                  // Undoing an edit writes into the existing object, so r2 stays valid.
                  EXPECT_EQ(r2->GetText(), QStringLiteral("R2 text"));

                  // An edited room deleted: its edit goes with it, and Undo re-inserts the room.
                  TLevel *r3 = room(floor1, "R3");
                  Form.PushEditCommandForLevel(r3);
                  r3->SetText(QStringLiteral("edited"));
                  select({r3});
                  prompt.Answers = {TModalResult::mrYes};
                  run("edtDelete");
                  EXPECT_EQ(storedRooms(floor1), (QStringList{"R1", "R2"}));
                  // Only the delete command is left. It keeps the room as it was when deleted,
                  // which is why Undo brings back "edited" and not "R3 text".
                  EXPECT_EQ(pd.GetCommandList().Count(), 1);
                  run("edtUndo");
                  EXPECT_EQ(storedRooms(floor1), kRooms);
                  EXPECT_EQ(room(floor1, "R3")->GetText(), QStringLiteral("edited"));
                  EXPECT_TRUE(pd.GetCommandList().Empty());

                  // After Undo of an insert the caption names the next command, then "Undo".
                  Form.PushEditCommandForLevel(r2);
                  // Puts an insert on top of the edit command; Undo takes the latest first, so the
                  // captions go from Insert to Edit to the plain "Undo".
                  TBaseObject *made = pd.AddNewObject(*floor2->GetLevelList());
                  ASSERT_NE(made, nullptr);
                  // The object was added past the menu, so the caption has to be brought up to
                  // date by hand.
                  Form.UpdateEditActions();
                  EXPECT_EQ(Form.MenuAction(QStringLiteral("edtUndo"))->text(), QStringLiteral("Undo Insert"));
                  run("edtUndo");
                  EXPECT_EQ(floor2->GetLevelList()->GetCount(), 0);
                  EXPECT_EQ(Form.MenuAction(QStringLiteral("edtUndo"))->text(), QStringLiteral("Undo Edit"));
                  run("edtUndo");
                  EXPECT_EQ(Form.MenuAction(QStringLiteral("edtUndo"))->text(), QStringLiteral("Undo"));

                  // A cut whose owner is deleted meanwhile cannot be undone.
                  select({room(floor1, "R1")});
                  run("edtCut");
                  select({floor1});
                  prompt.Answers = {TModalResult::mrYes};
                  // Leaves two commands: the floor's deletion on top and the cut below it, whose
                  // owner is the floor just deleted.
                  run("edtDelete");
                  run("edtUndo"); // the floor comes back, a new object
                  try {
                      // Called directly so that the exception reaches this test. The cut still
                      // looks for the old floor; the one brought back does not take its place.
                      pd.Undo(Form.MainTree());
                      ADD_FAILURE() << "no error";
                  } catch (const std::exception &e) {
                      EXPECT_EQ(QString::fromUtf8(e.what()),
                                QStringLiteral("Error undoing!\n\rThe error can occur when an owner of an object is deleted.\n\r"
                                               "For example if a drawing is deleted and the room is deleted afterwards."));
                  }
              }),
              0);
}

// Covers which commands a locked room and the root allow, and then a floor deleted together with
// one of its own rooms.
TEST_F(LevelClipboard, LocksAndTheRootDisableCommandsAndASubtreeIsDeletedOnce)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  TLevel *r1 = room(floor1, "R1");
                  r1->SetLockState(true);
                  select({r1});
                  // Copying leaves the room as it is and stays allowed; the three commands that
                  // would change it do not.
                  EXPECT_TRUE(enabled("edtCopy"));
                  EXPECT_FALSE(enabled("edtCut"));
                  EXPECT_FALSE(enabled("edtPaste"));
                  EXPECT_FALSE(enabled("edtDelete"));
                  r1->SetLockState(false);
                  // Selected again so that the commands are worked out afresh after the unlocking.
                  select({r1});
                  EXPECT_TRUE(enabled("edtCut") && enabled("edtPaste") && enabled("edtDelete"));
                  QItemSelectionModel *selection = Form.MainTree()->selectionModel();
                  selection->setCurrentIndex(Form.TreeModel()->IndexOf(Form.TreeModel()->Root()),
                                             QItemSelectionModel::ClearAndSelect);
                  Form.UpdateEditActions();
                  EXPECT_FALSE(enabled("edtDelete"));

                  // A floor deleted with one of its rooms marked too goes once, and comes back whole.
                  select({room(floor1, "R1"), floor1});
                  prompt.Answers = {TModalResult::mrYes};
                  run("edtDelete");
                  // One floor of two is left, with one command holding one block: the room marked
                  // as well goes as part of its floor and is not stored a second time.
                  EXPECT_EQ(building->GetLevelList()->GetCount(), 1);
                  EXPECT_EQ(Form.PD().GetCommandList().Count(), 1);
                  EXPECT_EQ(blocks(Form.PD().GetCommandList().Peek()->GetText()), 1);
                  run("edtUndo");
                  // Looked up by user ID because Undo makes a new floor; floor1 still points to
                  // the deleted one.
                  TLevel *back = static_cast<TLevel *>(building->GetLevelList()->GetItemByID(QStringLiteral("F1")));
                  ASSERT_NE(back, nullptr);
                  EXPECT_EQ(storedRooms(back), kRooms);
              }),
              0);
}

} // namespace
} // namespace kv::test
