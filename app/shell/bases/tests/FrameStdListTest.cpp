// The standard list frame over a list of five: rows kept by its observer, the button column, keys
// and the select mode, the header switch, the chart's slices and the delete command.
#include "app/shell/bases/FrameStdList.h"

#include "app/components/values/NumEditAs.h"
#include "app/shell/bases/SummaryChart.h"
#include "app/shell/bases/tests/ListFixture.h"
#include "domain/core/ProcessVariables.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>

namespace kv::test {
namespace {

// Runs a standard list frame over the list of five and checks the rows, buttons, keys, chart and
// commands. TTestListFrame replaces editing and creating by counters, so a key or click can be
// followed without a dialog opening. ListFrame fills the frame once in its constructor; later
// changes reach the rows through a collector notice or another Reload(). Questions are answered by
// the fixture's scripted prompt, whose answers must be set before the command is triggered.
class TTestListFrame : public TFrameStdList {
public:
    using TFrameStdList::TFrameStdList;
    void EditItem() override { ++edits; }
    void NewItem() override { ++news; }
    QTreeWidgetItem *AddListItem(TBaseObject *Obj) override
    {
        QTreeWidgetItem *item = TFrameStdList::AddListItem(Obj);
        // Off by default, so ordinary fills leave the chart empty. The last argument has to be
        // above 0 here, since AddChartValue() makes no slice for a 0.
        if (charted)
            AddChartValue(Obj->GetUserID(), Obj->GetText(), 10, 1);
        return item;
    }
    int edits = 0, news = 0;
    bool charted = false;
};

class ListFrame : public TFiveItems {
protected:
    ListFrame()
    {
        // The class name comes first, then the list, then the fill; the picker test sets up its
        // frame in the same order.
        frame.obGen->SetPDClassName(QStringLiteral("TTestItem"));
        frame.SetList(list.get());
        frame.Reload();
    }
    QStringList captions() const
    {
        QStringList out;
        for (int i = 0; i < frame.lvList->topLevelItemCount(); ++i)
            out << frame.lvList->topLevelItem(i)->text(0);
        return out;
    }
    // Row counts in the order of the view: after the sorted fill, select(1) means B2, whatever its
    // place in the list.
    void select(int Row) { frame.SelectObject(TFrameStdList::ObjectOf(frame.lvList->topLevelItem(Row))); }
    // The frame acts when a key is released, so no press is sent.
    void keyUp(Qt::Key Key) { QTest::keyRelease(frame.lvList, Key); }

    TTestListFrame frame{QStringLiteral("FraTestList")};
};

TEST_F(ListFrame, FillingShowsEveryObjectSortedWithItsUserIDFirstOrItsNameWithTagOne)
{
    EXPECT_EQ(captions(), QStringList({"A1", "B2", "C3", "D4", "E5"}));
    EXPECT_EQ(frame.lvList->topLevelItem(0)->text(1), "Name A");
    EXPECT_EQ(TFrameStdList::ObjectOf(frame.lvList->topLevelItem(0)), item("A1"));
    EXPECT_EQ(frame.lbCount->text(), "5");

    // Tag 1 puts the name into the first column and the user ID moves to the second. The rows are
    // filled again before this is checked.
    frame.SetColumnTag(0, 1);
    frame.Reload();
    EXPECT_EQ(frame.lvList->topLevelItem(0)->text(0), "Name A");
    EXPECT_EQ(frame.lvList->topLevelItem(0)->text(1), "A1");
}

TEST_F(ListFrame, TheObserverAddsRowsOfTheShownListOnlyAndNoneDuringABulkLoad)
{
    TBaseObject *added = list->Add();
    // The ID 0 would sort ahead of A1, so its place at the end shows that adding a row does not
    // sort.
    added->SetUserID(QStringLiteral("0"));
    Collector().NotifyObservers(added, TUpdateType::utInsert);
    // At the end: the view sorts again only on the next fill or click.
    EXPECT_EQ(captions(), QStringList({"A1", "B2", "C3", "D4", "E5", "0"}));

    // This object belongs to the second list, so its notice must leave the six rows alone.
    TBaseObject *elsewhere = other->Add();
    Collector().NotifyObservers(elsewhere, TUpdateType::utInsert);
    EXPECT_EQ(frame.lvList->topLevelItemCount(), 6);

    TBaseObject *bulk = list->Add();
    // While the flag is set, the insert and the delete are both ignored, and neither is made up
    // for later: the row 0 is still there below and bulk never gets one. The flag is global, so it
    // is cleared again at once.
    dbDoNotInitList = true;
    Collector().NotifyObservers(bulk, TUpdateType::utInsert);
    Collector().NotifyObservers(added, TUpdateType::utDelete);
    dbDoNotInitList = false;
    EXPECT_EQ(frame.lvList->topLevelItemCount(), 6);

    item("C3")->SetText(QStringLiteral("Renamed"));
    Collector().NotifyObservers(item("C3"), TUpdateType::utUpdate);
    EXPECT_EQ(frame.FindItem(item("C3"))->text(1), "Renamed");

    // Only the notice is sent and B2 stays in the list, so the row goes by the notice alone. Six
    // rows become five, and the count label follows.
    Collector().NotifyObservers(item("B2"), TUpdateType::utDelete);
    EXPECT_EQ(captions(), QStringList({"A1", "C3", "D4", "E5", "0"}));
    EXPECT_EQ(frame.lbCount->text(), "5");
}

TEST_F(ListFrame, TheButtonsStackByTheirStepsAndHelpNeverShows)
{
    using B = TFrameStdList::TStdButton;
    frame.show();
    // New stands at 4, Edit 28 lower at 32 and Close 34 lower at 66; the panel ends 30 below the
    // top of Close, at 96.
    frame.SetButtons({B::sbNew, B::sbEdit, B::sbClose});
    EXPECT_EQ(frame.btnNew->y(), 4);
    EXPECT_EQ(frame.btnEdit->y(), 32);
    EXPECT_EQ(frame.btnClose->y(), 66);
    EXPECT_EQ(frame.pnButtons->height(), 96);
    EXPECT_FALSE(frame.btnDelete->isVisible());

    // Six buttons are asked for and five appear, because Help is dropped from the set as well as
    // from view.
    frame.SetButtons({B::sbNew, B::sbEdit, B::sbDelete, B::sbSelect, B::sbHelp, B::sbClose});
    int visible = 0;
    for (QPushButton *b : {frame.btnNew, frame.btnEdit, frame.btnDelete, frame.btnSelection, frame.btnHelp, frame.btnClose})
        visible += b->isVisible();
    EXPECT_EQ(visible, 5);
    EXPECT_FALSE(frame.btnHelp->isVisible());
    EXPECT_FALSE(frame.GetButtons().Contains(B::sbHelp));
    // The step goes with the lower button: Delete follows Edit by 28, while Close followed it by
    // 34 above. That puts Select at 94 and Close at 128.
    EXPECT_EQ(frame.btnSelection->y(), 4 + 28 + 28 + 34);
    EXPECT_EQ(frame.btnClose->y(), 4 + 28 + 28 + 34 + 34);

    frame.SetButtons({});
    EXPECT_FALSE(frame.pnButtons->isVisible());
}

TEST_F(ListFrame, KeysAndDoubleClicksEditOrChooseByTheMode)
{
    frame.show();
    keyUp(Qt::Key_Space);
    EXPECT_EQ(frame.edits, 0); // no row selected: Edit is disabled
    select(1);
    keyUp(Qt::Key_Space);
    keyUp(Qt::Key_Insert);
    EXPECT_EQ(frame.edits, 1);
    EXPECT_EQ(frame.news, 1);
    // The signal is emitted directly, so the test depends on no mouse position.
    emit frame.lvList->itemDoubleClicked(frame.lvList->topLevelItem(1), 0);
    EXPECT_EQ(frame.edits, 2);

    frame.SetupAsPicker(false);
    int chosen = 0;
    frame.OnSelect = [&](QObject *) { ++chosen; };
    // In picker mode these keys do nothing: the counters stay at 2 and 1, and the empty prompt
    // shows that Delete did not even ask.
    keyUp(Qt::Key_Space);
    keyUp(Qt::Key_Insert);
    keyUp(Qt::Key_Delete);
    EXPECT_EQ(frame.edits, 2);
    EXPECT_EQ(frame.news, 1);
    EXPECT_TRUE(prompt.Shown.isEmpty());
    // The same double click that edited before now calls OnSelect instead.
    emit frame.lvList->itemDoubleClicked(frame.lvList->topLevelItem(1), 0);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(frame.edits, 2);
    EXPECT_EQ(frame.lvList->contextMenuPolicy(), Qt::NoContextMenu);
}

TEST_F(ListFrame, SelectClosesAModalPickerWithOKOnlyWhenARowIsSelected)
{
    QDialog picker;
    // The dialog is the parent and deletes the frame, so there is no delete here.
    auto *inPicker = new TTestListFrame(QStringLiteral("FraPicker"), &picker);
    inPicker->obGen->SetPDClassName(QStringLiteral("TTestItem"));
    inPicker->SetList(list.get());
    inPicker->Reload();
    inPicker->SetupAsPicker(true);
    // open() returns at once, so the test can go on to click; exec() would wait for the dialog to
    // close.
    picker.open();
    inPicker->btnSelection->click();
    EXPECT_EQ(picker.result(), QDialog::Rejected);
    // Rejected is also the result of a dialog that has just been opened, so only this line proves
    // that the click closed it.
    EXPECT_FALSE(picker.isVisible());

    picker.open();
    inPicker->SelectObject(item("C3"));
    inPicker->btnSelection->click();
    EXPECT_EQ(picker.result(), QDialog::Accepted);
}

TEST_F(ListFrame, TheCollectorReachesTheSelectionAndTheOwnerThroughTheObserver)
{
    // Row 3 is selected before row 1, yet the collector gets B2 ahead of D4: the order is that of
    // the view, not of selecting.
    frame.lvList->topLevelItem(3)->setSelected(true);
    frame.lvList->topLevelItem(1)->setSelected(true);
    std::vector<TObject *> selected;
    Collector().ObserverGetSelected(frame.lvList, &selected);
    EXPECT_EQ(selected, (std::vector<TObject *>{item("B2"), item("D4")}));
    EXPECT_EQ(frame.lbSelectedCount->text(), "2");
    EXPECT_EQ(Collector().ObserverGetOwner(frame.lvList), list->GetOwner());

    std::vector<TObject *> choose{item("E5")};
    // The two rows selected before are replaced, not added to, which leaves a count of 1.
    Collector().ObserverSetSelected(frame.lvList, &choose);
    EXPECT_EQ(frame.GetSelectedCount(), 1);
    EXPECT_EQ(frame.GetSelectedItem(), item("E5"));
}

TEST_F(ListFrame, DeleteAsksFirstAndDeletesTheSelectedObjects)
{
    select(0);
    prompt.Answers = {TModalResult::mrNo};
    frame.EditDelete1->trigger();
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Caption, "Deleting object?");
    EXPECT_EQ(list->GetCount(), 5);
    EXPECT_FALSE(frame.GetDeleted());

    // A No keeps the selection, so the second trigger meets A1 again without another select().
    prompt.Answers = {TModalResult::mrYes};
    frame.EditDelete1->trigger();
    EXPECT_EQ(list->GetCount(), 4);
    EXPECT_EQ(item("A1"), nullptr);
    EXPECT_TRUE(frame.GetDeleted());
    frame.Reload();
    EXPECT_EQ(captions(), QStringList({"B2", "C3", "D4", "E5"}));
}

// The list's pop-up holds the clipboard commands; copy and cut follow the selection, paste the
// clipboard (the object round trip runs on a stored list in the master-data tests).
TEST_F(ListFrame, ThePopupHoldsTheClipboardCommandsEnabledByTheSelection)
{
    // The clipboard may still hold text from elsewhere, and Paste is expected to be off at first.
    ClipboardPort().SetText(QString());
    // The frame gets a size and is shown so that the row has a real rectangle for the mouse click
    // below.
    frame.resize(400, 300);
    frame.show();
    QStringList popup;
    for (QAction *a : frame.pmStd->actions())
        popup << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    EXPECT_EQ(popup, QStringList({"EditUndo1", "-", "EditCut1", "EditCopy1", "EditPaste1", "EditDelete1", "-", "acSelectAll"}));
    frame.UpdateActions();
    EXPECT_FALSE(frame.EditCopy1->isEnabled()) << "nothing selected";
    EXPECT_FALSE(frame.EditCut1->isEnabled());
    EXPECT_FALSE(frame.EditPaste1->isEnabled()) << "nothing on the clipboard";

    QTreeWidgetItem *row = frame.lvList->topLevelItem(1);
    // No UpdateActions() follows, so the click itself must bring Copy and Cut up to date.
    QTest::mouseClick(frame.lvList->viewport(), Qt::LeftButton, {}, frame.lvList->visualItemRect(row).center());
    EXPECT_TRUE(frame.EditCopy1->isEnabled());
    EXPECT_TRUE(frame.EditCut1->isEnabled());
    // Text alone is not enough for Paste; it has to be the text of an object.
    ClipboardPort().SetText(QStringLiteral("plain text"));
    frame.UpdateActions();
    EXPECT_FALSE(frame.EditPaste1->isEnabled()) << "no object text";
}

TEST_F(ListFrame, HidingTheHeaderGivesItsRoomToTheList)
{
    frame.resize(500, 300);
    frame.show();
    const QRect shown = frame.lvList->geometry();
    EXPECT_EQ(shown.top(), 40);
    EXPECT_EQ(shown.left(), 16);
    EXPECT_EQ(shown.height(), 300 - 40 - 8);
    // QRect::right() is the last pixel inside, so the 1 leads to the edge and the 8 is the gap
    // before the buttons.
    EXPECT_EQ(shown.right() + 1 + 8, frame.pnButtons->x());
    frame.SetHideHeader(true);
    EXPECT_EQ(frame.lvList->y(), frame.pnHeader->y());
    EXPECT_EQ(frame.pnButtons->y(), frame.pnHeader->y());
    // The list moves up from 40 to the top of the header and grows by just that distance, so its
    // lower edge stays where it was.
    EXPECT_EQ(frame.lvList->height(), shown.height() + 40 - frame.pnHeader->y());
    frame.SetHideHeader(false);
    EXPECT_EQ(frame.lvList->geometry(), shown);
}

TEST_F(ListFrame, ChartValuesComeInTheUsersAreaUnitAndLieOverTheList)
{
    components::TZVRNumEditAs areas;
    areas.SetUnitSystem(TUnitSystem::usImperial);
    areas.SetEnterAs(TEnterAs::eaSqFt);
    areas.SetDecimals(TEnterAs::eaSqFt, 1);
    frame.SetAreaFormat(&areas);
    // Areas go in as square metres. One square foot is 0.09290304 of them, so this value comes out
    // as 1500 square feet.
    frame.AddChartValue(QStringLiteral("Offices"), QStringLiteral("Floor 1"), 0.09290304 * 1500, 3);
    // An area of 50 with a count of 0 makes no slice, which is why only one is expected.
    frame.AddChartValue(QStringLiteral("Empty"), QStringLiteral("none"), 50, 0);
    const QList<QPieSlice *> slices = frame.ChartSumming->Series()->slices();
    ASSERT_EQ(slices.size(), 1);
    EXPECT_DOUBLE_EQ(slices[0]->value(), 1500);
    // The slice shows the whole number, while the legend entry uses the one decimal set above and
    // adds the unit and the count.
    EXPECT_EQ(frame.ChartSumming->Series()->slices()[0]->label(), "1,500");
    EXPECT_EQ(frame.ChartSumming->Chart()->legend()->markers(frame.ChartSumming->Series())[0]->label(),
              "Offices: Floor 1  [1,500.0 " + areas.GetUnitText() + " / 3]");

    frame.show();
    frame.ShowChart(true);
    EXPECT_TRUE(frame.IsChartVisible());
    EXPECT_EQ(frame.ChartSumming->geometry(), frame.lvList->geometry());
    frame.SetShowChart(true);
    frame.SetShowChart(false);
    EXPECT_FALSE(frame.IsChartVisible());
}

TEST_F(ListFrame, EveryFillDrawsTheChartAnewWithOneSliceAndLegendEntryPerRow)
{
    frame.charted = true;
    frame.Reload();
    // The second fill is the real check: if slices were kept from the first, there would be ten
    // instead of five.
    frame.Reload();
    const QList<QPieSlice *> slices = frame.ChartSumming->Series()->slices();
    ASSERT_EQ(slices.size(), frame.lvList->topLevelItemCount()) << "a reload repeats no slice";
    const QList<QLegendMarker *> legend = frame.ChartSumming->Chart()->legend()->markers(frame.ChartSumming->Series());
    QStringList named, listed;
    for (QLegendMarker *marker : legend)
        named << marker->label().section(QLatin1Char(':'), 0, 0);
    for (int i = 0; i < list->GetCount(); ++i)
        listed << list->GetItem(i)->GetUserID();
    // The legend need not follow the order of the list, so both sides are sorted before they are
    // compared.
    named.sort();
    listed.sort();
    EXPECT_EQ(named, listed) << "each row once in the legend";
}

TEST_F(ListFrame, DeletingANewObjectDropsItsInsertSoUndoFindsNothingFreed)
{
    frame.PD->GetCommandList().Clear();
    // AddNewObject() also records an Insert command, which the caption below shows.
    TBaseObject *made = frame.PD->AddNewObject(*list);
    made->SetUserID(QStringLiteral("F6"));
    frame.Reload();
    frame.UpdateActions();
    EXPECT_EQ(frame.EditUndo1->text(), "Undo Insert");
    frame.SelectObject(made);
    prompt.Answers = {TModalResult::mrYes};
    // Deleting the object takes its Insert out of the command list too; if it stayed, Undo would
    // work on an object that is gone.
    frame.EditDelete1->trigger();
    EXPECT_EQ(list->GetCount(), 5);
    EXPECT_TRUE(frame.PD->GetCommandList().Empty());
    frame.EditUndo1->trigger(); // nothing left to undo: no freed object is touched
    EXPECT_EQ(list->GetCount(), 5);
    EXPECT_EQ(frame.EditUndo1->text(), "Undo");
}

} // namespace
} // namespace kv::test
