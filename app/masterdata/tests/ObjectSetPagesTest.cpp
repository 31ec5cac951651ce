// The object-set browser's object and table pages on SQLite: a planner creates objects with
// methods and times on the objects page, adds one method to several objects at once, and without
// the key-figures write right only looks.

#include "app/components/values/GridBox.h"
#include "app/components/values/NumEdit.h"
#include "app/masterdata/FraObjMet.h"
#include "app/masterdata/FraObjectSet.h"
#include "app/masterdata/FraTables.h"
#include "app/shell/StdFunctions.h"
#include "domain/timestandards/FreqProfiles.h"
#include "app/masterdata/FrmAddMethods.h"
#include "app/masterdata/FrmEditObjMeth.h"
#include "app/masterdata/FrmEditObject.h"
#include "app/masterdata/FrmSetForm.h"
#include "app/properties/elements/FraObjects.h"
#include "app/masterdata/MethodTimes.h"
#include "app/masterdata/tests/ObjectSetFixture.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "persistence/collector/Collector.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"

#include "app/shell/bases/CollSort.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include <functional>

namespace kv::test {
namespace {

// Stands for a user's choice: the text is set, the matching item is looked up and the change
// handler, if there is one, is called by hand. A text that matches no item leaves the box without
// a choice.
void choose(components::TGridBox *Box, const QString &Text)
{
    Box->setText(Text);
    Box->UpdateItemIndexFromText();
    if (Box->OnChange)
        Box->OnChange();
}

// The helpers work the browser as a planner does: browser() opens it on the wall set, newObject
// and newObjectMethod fill the dialogs through the page's RunModal and click OK. newObjectMethod
// acts on the selected object, so it relies on newObject leaving the new one selected. The test
// classes for tables and observers further down build on this one.
class ObjectSetPages : public ObjectSetTest {
protected:
    // The browser on the basis set's wall set, the objects page shown.
    std::unique_ptr<TFrameObjectSet> browser()
    {
        auto frame = std::make_unique<TFrameObjectSet>();
        // The frame is not shown, so it is given a size by hand; the test that moves the bar
        // between the panes measures the page's height.
        frame->resize(900, 700);
        frame->SetBasisSet(basisSet);
        frame->ShowKind(TObjectType::otWall);
        // The page is chosen before the refresh, because RefreshActivePage works on the page that
        // is active at that moment.
        frame->pcObjects->setCurrentIndex(TFrameObjectSet::pgObjects);
        frame->RefreshActivePage();
        return frame;
    }
    // The browser with the object TILE selected, holding the methods WASH (time 1) and DUST (time 2).
    std::unique_ptr<TFrameObjectSet> tileWithTwoMethods()
    {
        // The methods must be in the set's catalogue before the object-method dialog can offer
        // them.
        addMethod(TObjectType::otWall, "WASH");
        addMethod(TObjectType::otWall, "DUST");
        auto frame = browser();
        TFrameObjMet &page = *frame->FrameObjMet;
        newObject(page, QStringLiteral("TILE"));
        newObjectMethod(page, QStringLiteral("WASH"), {1, 0, 0, 0, 0});
        newObjectMethod(page, QStringLiteral("DUST"), {2, 0, 0, 0, 0});
        return frame;
    }
    // A new object typed into the objects page's editor.
    static void newObject(TFrameObjMet &Page, const QString &ID)
    {
        // The ID is captured by value because the lambda stays in the page after this function has
        // returned.
        Page.RunModal = [ID](QDialog &Dialog) {
            // Casting to a reference throws when another kind of dialog opens, so a wrong dialog
            // fails the test at once.
            auto &editor = dynamic_cast<TFormEditObject &>(Dialog);
            editor.edtID->setText(ID);
            editor.edtName->setText(ID + QStringLiteral(" wall"));
            // Clicking a disabled button does nothing. The dialog's result would then still be a
            // rejection, and the page would create no object.
            editor.btnOK->click();
            return Dialog.result();
        };
        Page.NewItem();
    }
    // A new object method of the selected object for MethodID with the times typed.
    static void newObjectMethod(TFrameObjMet &Page, const QString &MethodID, std::array<double, 5> Times)
    {
        // Replaces the lambda left by newObject, which expects another dialog. Method ID and times
        // are captured by value for the same reason as there.
        Page.RunModal = [MethodID, Times](QDialog &Dialog) {
            auto &editor = dynamic_cast<TFormEditObjMeth &>(Dialog);
            choose(editor.cbMethods, MethodID);
            // Index i fills time i + 1, so {12.5, 20, 0, 0, 1234.5} becomes times 1 to 5 in this
            // order.
            for (int i = 0; i < 5; ++i)
                editor.pnTimes->edTime[std::size_t(i)]->SetValueCmin(Times[std::size_t(i)]);
            EXPECT_TRUE(editor.btnOK->isEnabled()) << MethodID.toStdString();
            editor.btnOK->click();
            return Dialog.result();
        };
        // The enabled state follows the selection and the methods still free, so it is brought up
        // to date before it is checked.
        Page.UpdateMethodActions();
        ASSERT_TRUE(Page.acNewObjMet->isEnabled());
        Page.acNewObjMet->trigger();
    }
};

TEST_F(ObjectSetPages, APlannerCreatesObjectsWithMethodsAndTimesOnTheObjectsPage)
{
    addMethod(TObjectType::otWall, "WASH");
    addMethod(TObjectType::otWall, "DUST");
    auto frame = browser();
    TFrameObjMet &page = *frame->FrameObjMet;
    ASSERT_EQ(page.GetList(), set(TObjectType::otWall)->GetObjectList());
    // The count is taken first because the wall set need not start empty.
    const int before = page.lvList->topLevelItemCount();

    newObject(page, QStringLiteral("TILE"));
    ASSERT_EQ(page.lvList->topLevelItemCount(), before + 1);
    ASSERT_NE(page.SelectedObject(), nullptr);
    EXPECT_EQ(page.SelectedObject()->GetUserID(), QStringLiteral("TILE"));
    newObjectMethod(page, QStringLiteral("WASH"), {12.5, 20, 0, 0, 1234.5});
    newObjectMethod(page, QStringLiteral("DUST"), {3, 0, 0, 0, 0});
    ASSERT_EQ(page.lvObjectMethods->topLevelItemCount(), 2) << "the base method is never listed";
    // DUST comes first although WASH was added before it: the rows are in the order of their IDs.
    EXPECT_EQ(page.lvObjectMethods->topLevelItem(0)->text(0), QStringLiteral("DUST"));
    EXPECT_EQ(page.lvObjectMethods->topLevelItem(1)->text(1), QStringLiteral("WASH method"));
    page.UpdateMethodActions();
    // WASH and DUST are the set's two methods and both are in use, so nothing is left for a new
    // object method.
    EXPECT_FALSE(page.acNewObjMet->isEnabled()) << "every method of the set is assigned";

    // The browser goes before logOn loads the data again, so no page is left on objects of the
    // earlier load. The reference page must not be used from here on.
    frame.reset();

    db.List->Update(nullptr);
    logOn();
    TCustomObject *tile = object(TObjectType::otWall, QStringLiteral("TILE"));
    ASSERT_NE(tile, nullptr);
    TObjectMethod *wash = tile->GetObjectMethodList()->FindItem(QStringLiteral("WASH"));
    ASSERT_NE(wash, nullptr);
    EXPECT_DOUBLE_EQ(wash->GetTime1(), 12.5);
    EXPECT_DOUBLE_EQ(wash->GetTime2(), 20);
    EXPECT_DOUBLE_EQ(wash->GetTime5(), 1234.5);
    ASSERT_NE(tile->GetObjectMethodList()->FindItem(QStringLiteral("DUST")), nullptr);
}

TEST_F(ObjectSetPages, DeletingTheLastMethodRowSelectsTheNewLastRow)
{
    auto frame = tileWithTwoMethods();
    TFrameObjMet &page = *frame->FrameObjMet;
    // The rows are sorted by ID, so index 1 is WASH, the last of the two.
    auto *last = page.lvObjectMethods->topLevelItem(1);
    // The current row and the selected rows are separate things in a tree widget. Clearing first
    // and then setting both leaves this row alone selected and current.
    page.lvObjectMethods->clearSelection();
    page.lvObjectMethods->setCurrentItem(last);
    last->setSelected(true);
    page.UpdateMethodActions();
    ASSERT_TRUE(page.acDeleteObjMet->isEnabled());
    page.acDeleteObjMet->trigger();
    ASSERT_EQ(page.lvObjectMethods->topLevelItemCount(), 1);
    // Index 1 no longer exists after the deletion. DUST at index 0 has to become current, or the
    // next action would have no row to work on.
    EXPECT_EQ(page.lvObjectMethods->currentItem(), page.lvObjectMethods->topLevelItem(0));
}

TEST_F(ObjectSetPages, NewWithSeveralObjectsSelectedAddsTheMethodWhereItIsMissing)
{
    addMethod(TObjectType::otWall, "WASH");
    auto frame = browser();
    TFrameObjMet &page = *frame->FrameObjMet;
    for (const char *id : {"A1", "A2", "A3"})
        newObject(page, QLatin1String(id));
    // A1 gets 11 as time 1 and A3 gets 33 as time 3, so the check can tell whose base times were
    // copied.
    object(TObjectType::otWall, QStringLiteral("A1"))->GetBaseMethod()->SetTime1(11);
    object(TObjectType::otWall, QStringLiteral("A3"))->GetBaseMethod()->SetTime3(33);
    // A3 was created last and is the selected one, so A2 has to be selected before it gets its
    // method with the time 99.
    page.SelectObject(object(TObjectType::otWall, QStringLiteral("A2")));
    newObjectMethod(page, QStringLiteral("WASH"), {99, 0, 0, 0, 0});
    db.List->Update(nullptr);

    // The selection is rebuilt from nothing, and the filter on "A" keeps out rows that the fixture
    // may have brought along.
    page.ClearSelection();
    for (int i = 0; i < page.lvList->topLevelItemCount(); ++i)
        if (page.lvList->topLevelItem(i)->text(0).startsWith(QLatin1Char('A')))
            page.lvList->topLevelItem(i)->setSelected(true);
    ASSERT_EQ(page.GetSelectedCount(), 3);
    // With several objects selected, New opens the dialog that adds one method to them all, not
    // the object-method editor used for a single object.
    page.RunModal = [](QDialog &Dialog) {
        auto &add = dynamic_cast<TOKRightDlgAddMethods &>(Dialog);
        // WASH is the one method in the set, so index 0 picks it.
        add.cbMethods->SetItemIndex(0);
        return int(QDialog::Accepted);
    };
    page.UpdateMethodActions();
    ASSERT_TRUE(page.acNewObjMet->isEnabled());
    page.acNewObjMet->trigger();
    db.List->Update(nullptr);
    logOn();
    // Looks up by ID at each call, so after logOn it reads the loaded objects.
    const auto wash = [this](const char *ID) {
        return object(TObjectType::otWall, QLatin1String(ID))->GetObjectMethodList()->FindItem(QStringLiteral("WASH"));
    };
    ASSERT_NE(wash("A1"), nullptr);
    EXPECT_DOUBLE_EQ(wash("A1")->GetTime1(), 11);
    EXPECT_DOUBLE_EQ(wash("A2")->GetTime1(), 99) << "kept as it was";
    ASSERT_NE(wash("A3"), nullptr);
    // The new object method of A3 takes over the 33 from A3's own base method.
    EXPECT_DOUBLE_EQ(wash("A3")->GetTime3(), 33);
}

TEST_F(ObjectSetPages, AGroupShowsItsMembersAndOnlyDigitsChangeAnAmount)
{
    TCustomObjectList *walls = set(TObjectType::otWall)->GetObjectList();
    TCustomObject *member = walls->Add(TWallObject::StaticClassInfo());
    member->SetUserID(QStringLiteral("M1"));
    member->SetText(QStringLiteral("Member"));
    auto *group = static_cast<TWallGroup *>(walls->AddGrpObj());
    group->SetUserID(QStringLiteral("G"));
    // Member and group are written before they are linked to each other.
    db.List->Update(nullptr);
    group->GetObjectList()->Add(member, true);
    db.List->Update(nullptr);
    auto frame = browser();
    TFrameObjMet &page = *frame->FrameObjMet;
    page.SelectObject(group);
    ASSERT_TRUE(page.GroupShown());
    // For a group the lower pane lists members instead of methods, so the same button now adds
    // objects.
    EXPECT_EQ(page.btnNewObjMet->text(), QStringLiteral("Add"));
    EXPECT_EQ(page.sgObjects->horizontalHeaderItem(0)->text(), QStringLiteral(" Amount"));
    EXPECT_EQ(page.sgObjects->item(0, 1)->text(), QStringLiteral(" M1"));
    // Texts filled in by the page begin with a blank, which tells them from typed ones in the
    // cases below. A new member starts with amount 1.
    EXPECT_EQ(page.sgObjects->item(0, 0)->text(), QStringLiteral(" 1"));

    struct Case {
        const char *Typed, *Shown;
        int Stored;
    };
    // The cases run in turn on one cell, so each starts from the amount left by the one before.
    // "7" is stored and stays as typed. "7x" is not taken, and the cell goes back to " 7" with the
    // page's leading blank. "x" and an empty text leave the stored 7 alone too, until "12"
    // replaces it.
    const Case cases[] = {{"7", "7", 7}, {"7x", " 7", 7}, {"x", " 0", 7}, {"", "", 7}, {"12", "12", 12}};
    for (const Case &c : cases) {
        page.sgObjects->item(0, 0)->setText(QLatin1String(c.Typed));
        EXPECT_EQ(page.sgObjects->item(0, 0)->text(), QLatin1String(c.Shown)) << c.Typed;
        EXPECT_EQ(group->GetObjectList()->GetAmount(0), c.Stored) << c.Typed;
    }
    // Selecting a plain object must bring back the method pane and the "New" button.
    page.SelectObject(member);
    EXPECT_FALSE(page.GroupShown());
    EXPECT_EQ(page.btnNewObjMet->text(), QStringLiteral("New"));
}

TEST_F(ObjectSetPages, WithoutTheWriteRightTheObjectsPageOnlyShows)
{
    addMethod(TObjectType::otWall, "WASH");
    auto frame = browser();
    TFrameObjMet &page = *frame->FrameObjMet;
    // The object and its method are created while the right is still there; it is taken away
    // afterwards with the browser open.
    newObject(page, QStringLiteral("TILE"));
    newObjectMethod(page, QStringLiteral("WASH"), {1, 0, 0, 0, 0});
    page.lvObjectMethods->setCurrentItem(page.lvObjectMethods->topLevelItem(0));
    rights->SetLevel(1);
    // The page has two groups of actions: this call renews those for the objects, the next one
    // those for the methods in the lower pane.
    page.UpdateActions();
    page.UpdateMethodActions();
    EXPECT_FALSE(page.acNew->isEnabled());
    EXPECT_FALSE(page.acNewObjMet->isEnabled());
    EXPECT_FALSE(page.acDeleteObjMet->isEnabled());
    // Editing is not switched off but turns into looking, so the action stays enabled under the
    // name "Show".
    EXPECT_TRUE(page.acEditObjMet->isEnabled());
    EXPECT_EQ(page.acEditObjMet->text(), QStringLiteral("Show"));
    EXPECT_EQ(page.acEdit->text(), QStringLiteral("Show"));
}

} // namespace
} // namespace kv::test

namespace kv::test {
namespace {

// Two wall objects (the second with a further method) and two frequency profiles in the wall set.
class ObjectSetTables : public ObjectSetPages {
protected:
    // The base class's SetUp has to run first, because set() reads the basis set that it provides.
    void SetUp() override
    {
        ObjectSetPages::SetUp();
        TObjectBaseSet *walls = set(TObjectType::otWall);
        // The frequency table has a column per profile: P1 is column 0 and P2 is column 1 in the
        // tests below.
        for (const char *id : {"P1", "P2"}) {
            auto *profile = static_cast<TFreqProfile *>(walls->GetFreqProfileList()->Add());
            profile->SetUserID(QLatin1String(id));
        }
        TMethod *wash = addMethod(TObjectType::otWall, "WASH");
        // B is created before A, so rows sorted by ID can be told from rows in the order of
        // creation.
        for (const char *id : {"B", "A"}) {
            TCustomObject *o = walls->GetObjectList()->Add(TWallObject::StaticClassInfo());
            o->SetUserID(QLatin1String(id));
            o->SetText(QLatin1String(id) + QStringLiteral(" wall"));
        }
        db.List->Update(nullptr);
        TCustomObject *b = object(TObjectType::otWall, QStringLiteral("B"));
        auto *method = static_cast<TObjectMethod *>(b->GetObjectMethodList()->Add());
        method->SetMethod(wash);
        method->SetUserID(QStringLiteral("WASH"));
        // The table shows the cost 0.12345 as 0.12. A table that wrote displayed texts back would
        // lose digits, which the tests can notice.
        b->GetBaseMethod()->SetTime1(1234.5);
        b->GetBaseMethod()->SetCost(0.12345);
        db.List->Update(nullptr);
    }
    // The browser's table page filled; rows of the fixture's objects first (sorted by ID).
    template <typename Table>
    Table &table(TFrameObjectSet &Frame, TFrameObjectSet::TPage Page)
    {
        // The page must be active before the refresh, since the refresh fills the active page.
        Frame.pcObjects->setCurrentIndex(Page);
        Frame.RefreshActivePage();
        // The cast throws when the page does not hold the expected kind of table.
        return dynamic_cast<Table &>(*Frame.pcObjects->currentWidget());
    }
    // Gives the first row of the object, which is its base method; further methods follow below,
    // so for B the row after it is WASH. Rows whose method has no owner are passed over, and -1
    // means the object has no row.
    int rowOf(TFrameTable &Table, const QString &ObjectID)
    {
        for (int r = 0; r < Table.RowCount(); ++r)
            if (Table.RowMethod(r)->GetOwner() && static_cast<TCustomObject *>(Table.RowMethod(r)->GetOwner())->GetUserID() == ObjectID)
                return r;
        return -1;
    }
    // Reads the text as shown, with thousands separator and trailing blank, for example "1,234.5
    // ".
    static QString cell(TFrameTable &Table, int Column, int Row)
    {
        return Table.RightSheet()->GetCellValue(Column, Row).toString();
    }
};

TEST_F(ObjectSetTables, EditingOneTimeCellStoresOnlyThatCellAtFullPrecision)
{
    auto frame = browser();
    auto &times = table<TFrameTableTime>(*frame, TFrameObjectSet::pgTimeTable);
    const int b = rowOf(times, QStringLiteral("B"));
    ASSERT_GE(b, 0);
    // Column 0 is time 1 and column 5 is the cost, shown here with two decimals.
    EXPECT_EQ(cell(times, 0, b), QStringLiteral("1,234.5 "));
    EXPECT_EQ(cell(times, 5, b), QStringLiteral("0.12 "));
    EXPECT_EQ(times.RowMethod(b + 1)->GetUserID(), QStringLiteral("WASH")) << "the further method under its object";
    EXPECT_EQ(times.LeftSheet()->GetCellValue(1, b + 1).toString(), QStringLiteral("  - WASH method"));

    // Column 1 is time 2. The comma is read as a thousands separator, so "2,000.25" becomes
    // 2000.25.
    times.RightSheet()->SetCellValue(1, b, QStringLiteral("2,000.25"));
    db.List->Update(nullptr);
    logOn();
    TObjectMethod *base = object(TObjectType::otWall, QStringLiteral("B"))->GetBaseMethod();
    EXPECT_DOUBLE_EQ(base->GetTime2(), 2000.25);
    // The neighbouring cells must keep their stored values: the cost is still 0.12345 and not the
    // 0.12 shown in its cell.
    EXPECT_DOUBLE_EQ(base->GetTime1(), 1234.5);
    EXPECT_DOUBLE_EQ(base->GetCost(), 0.12345);
}

TEST_F(ObjectSetTables, TheRowsFollowTheObjectsPagesSort)
{
    auto frame = browser();
    auto &times = table<TFrameTableTime>(*frame, TFrameObjectSet::pgTimeTable);
    ASSERT_LT(rowOf(times, QStringLiteral("A")), rowOf(times, QStringLiteral("B")));
    // Code 0 sorts by ID downwards, so B moves above A once the rows are filled again.
    times.SetSortCode(0);
    times.Reload();
    EXPECT_GT(rowOf(times, QStringLiteral("A")), rowOf(times, QStringLiteral("B")));
    // A column click on the objects page reaches the table's next fill; two clicks turn it round.
    for (int click = 0; click < 2; ++click) {
        frame->pcObjects->setCurrentIndex(TFrameObjectSet::pgObjects);
        // Emitting the header's signal stands for a user's click on the ID column.
        emit frame->FrameObjMet->lvList->header()->sectionClicked(0);
        // The direction is read back after each click, so the test does not depend on which one
        // comes first. Code 0 goes with descending and 4 with ascending.
        const bool descending = CollSort().IsDescending(frame->FrameObjMet->lvList);
        auto &sorted = table<TFrameTableTime>(*frame, TFrameObjectSet::pgTimeTable);
        EXPECT_EQ(sorted.GetSortCode(), descending ? 0 : 4);
        EXPECT_EQ(rowOf(sorted, QStringLiteral("A")) < rowOf(sorted, QStringLiteral("B")), !descending) << click;
    }
    TDefaultSort byName(5);
    TCustomObject *a = object(TObjectType::otWall, QStringLiteral("A")), *b = object(TObjectType::otWall, QStringLiteral("B"));
    // Code 5 puts "A wall" before "B wall". With code 1 in the line below, A does not come before
    // B.
    EXPECT_TRUE(byName(a, b));
    EXPECT_FALSE(TDefaultSort(1)(a, b));
}

TEST_F(ObjectSetTables, ANameTooWideForItsColumnIsCutWithItsFullTextAsHint)
{
    // Six times 22 characters give a name of 132, too wide for the column.
    const QString longName = QStringLiteral("A very long wall name ").repeated(6);
    // The name is changed before the browser is built, so the first fill already has to cut it.
    object(TObjectType::otWall, QStringLiteral("A"))->SetText(longName);
    auto frame = browser();
    auto &times = table<TFrameTableTime>(*frame, TFrameObjectSet::pgTimeTable);
    const int a = rowOf(times, QStringLiteral("A"));
    const QString shown = times.LeftSheet()->GetCellValue(1, a).toString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("..."))) << shown.toStdString();
    // Without its three dots the shown text must be the beginning of the name: it is cut at the
    // end and not changed otherwise.
    EXPECT_TRUE(longName.startsWith(shown.chopped(3)));
    EXPECT_LT(shown.size(), longName.size());
    // The full name goes into the hint because the cell no longer shows it. B fits, and so its
    // hint stays empty.
    EXPECT_EQ(times.LeftSheet()->GetCell(1, a)->Hint(), longName);
    const int b = rowOf(times, QStringLiteral("B"));
    EXPECT_EQ(times.LeftSheet()->GetCellValue(1, b).toString(), QStringLiteral("B wall"));
    EXPECT_TRUE(times.LeftSheet()->GetCell(1, b)->Hint().isEmpty());
}

TEST_F(ObjectSetTables, APlannerTypesFrequenciesAndTheyAreStored)
{
    auto frame = browser();
    auto &freqs = table<TFrameTableFreq>(*frame, TFrameObjectSet::pgFreqTable);
    const int b = rowOf(freqs, QStringLiteral("B"));
    ASSERT_GE(b, 0);
    // The text comes from the program's own formatter, so it is in the form the grid displays and
    // can be compared with the cell.
    const QString weekly = TStdFunctions::FormatFrequencyText(3, TFreqPeriodType::fptWeekly);
    // An empty text would delete the frequency instead of setting one, and the test would check
    // the wrong thing.
    ASSERT_FALSE(weekly.isEmpty());
    freqs.RightSheet()->SetCellValue(0, b, weekly);
    // The next row is B's WASH method, so this sets a frequency for another method and another
    // profile.
    freqs.RightSheet()->SetCellValue(1, b + 1, weekly);
    EXPECT_EQ(cell(freqs, 0, b), weekly);
    // An unreadable text puts the stored one back; an empty one deletes the frequency.
    freqs.RightSheet()->SetCellValue(0, b, QStringLiteral("x?x"));
    EXPECT_EQ(cell(freqs, 0, b), weekly);
    freqs.RightSheet()->SetCellValue(1, b + 1, QString());
    // Null means that the cell has no frequency. The tests pass false wherever they merely look.
    EXPECT_EQ(freqs.CellFreq(1, b + 1, false), nullptr);
    db.List->Update(nullptr);
    logOn();
    TObjectMethod *base = object(TObjectType::otWall, QStringLiteral("B"))->GetBaseMethod();
    // The one left is the frequency of the base method under P1, three times weekly. The
    // unreadable text changed nothing in it.
    ASSERT_EQ(base->GetTObjectFreqList()->GetCount(), 1);
    EXPECT_EQ(base->GetTObjectFreqList()->GetItems(0)->GetMultiplyDivide(), 3);
    EXPECT_EQ(base->GetTObjectFreqList()->GetItems(0)->GetFrequencyType(), TFreqPeriodType::fptWeekly);
}

TEST_F(ObjectSetTables, PeriodTwoTurnsCellsGreenAndCutPlusUndoRestoresThem)
{
    auto frame = browser();
    auto &freqs = table<TFrameTableFreq>(*frame, TFrameObjectSet::pgFreqTable);
    const int b = rowOf(freqs, QStringLiteral("B"));
    const QString weekly = TStdFunctions::FormatFrequencyText(2, TFreqPeriodType::fptWeekly);
    freqs.RightSheet()->SetCellValue(0, b, weekly);
    freqs.RightSheet()->SetCellValue(0, b + 1, weekly);
    // Three cells, the third without a frequency: it only changes colour.
    const TXLRect three{0, b, 1, b + 3};
    // The right and bottom edges of the rectangle lie outside it: {0, b, 1, b + 3} covers column 0
    // in rows b, b + 1 and b + 2, the rows the loop below checks.
    freqs.AssignPeriod(2, three);
    for (int r = b; r < b + 3; ++r)
        EXPECT_EQ(freqs.CellPeriod(0, r), 2) << r;
    // The cell's period also reaches the stored frequency. The number 2 is not the enum's value,
    // which is 3 for ptPeriod2, so the two must not be cast into one another.
    EXPECT_EQ(freqs.CellFreq(0, b, false)->GetPeriodType(), TPeriodType::ptPeriod2);
    EXPECT_EQ(int(TPeriodType::ptPeriod2), 3);
    // Colouring an empty cell must not create a frequency in it.
    EXPECT_EQ(freqs.CellFreq(0, b + 2, false), nullptr);

    // The bottom edge is again left out, so two cells are cut, rows b and b + 1.
    const QString cut = freqs.CutCells(0, b, {0, b, 1, b + 2});
    // The header may stand in doubled quotes or in plain ones; both forms are accepted. After it
    // come the column, here 0, and the row.
    EXPECT_TRUE(cut.startsWith(QStringLiteral("\"\"\"ZVROBJECT\"\"0:")) || cut.startsWith(QStringLiteral("\"ZVROBJECT\"0:"))) << cut.toStdString();
    EXPECT_EQ(freqs.CellFreq(0, b, false), nullptr);
    EXPECT_EQ(cell(freqs, 0, b), QString());
    // PasteText is given no target: the column and row in the cut text lead back to the old place,
    // which is what makes this an undo.
    ASSERT_TRUE(freqs.PasteText(cut));
    EXPECT_EQ(cell(freqs, 0, b), weekly);
    EXPECT_EQ(cell(freqs, 0, b + 1), weekly);
    EXPECT_EQ(freqs.CellPeriod(0, b + 1), 2);
    ASSERT_NE(freqs.CellFreq(0, b + 1, false), nullptr);
    // The period travels with the text as well, so frequency, colour and period are all back.
    EXPECT_EQ(freqs.CellFreq(0, b + 1, false)->GetPeriodType(), TPeriodType::ptPeriod2);
    EXPECT_EQ(freqs.CellFreq(0, b + 1, false)->GetMultiplyDivide(), 2);
}

TEST_F(ObjectSetTables, TheCopyEntriesNeedOneSourceColumnAndCopyIntoTheTarget)
{
    auto frame = browser();
    auto &times = table<TFrameTableTime>(*frame, TFrameObjectSet::pgTimeTable);
    const int b = rowOf(times, QStringLiteral("B"));
    // This rectangle is the single cell in column 5, the cost, which cannot be a source for the
    // time columns.
    times.SetSelectedCells({5, b, 6, b + 1});
    // The menu is not opened in the test, so its signal is sent by hand; the entries renew their
    // enabled state on it.
    emit times.pmTable->aboutToShow();
    for (QAction *a : times.acCopyToColumn)
        EXPECT_FALSE(a->isEnabled()) << "the cost column is no time column";
    EXPECT_FALSE(times.acCopyToAll->isEnabled());
    times.SetSelectedCells({0, b, 1, b + 1});
    emit times.pmTable->aboutToShow();
    // A column cannot be copied onto itself, so the entry for source column 0 is disabled.
    EXPECT_FALSE(times.acCopyToColumn[0]->isEnabled());
    ASSERT_TRUE(times.acCopyToColumn[3]->isEnabled());
    // Entry 3 belongs to the fourth time column: the 1234.5 of time 1 must arrive in time 4 and in
    // its cell.
    times.acCopyToColumn[3]->trigger();
    EXPECT_DOUBLE_EQ(times.RowMethod(b)->GetTime4(), 1234.5);
    EXPECT_EQ(cell(times, 3, b), QStringLiteral("1,234.5 "));

    auto &freqs = table<TFrameTableFreq>(*frame, TFrameObjectSet::pgFreqTable);
    ASSERT_EQ(freqs.acCopyToColumn.size(), 2u);
    // Entries are indexed from 0 but named from 1, so index 1 is column 2 with the profile P2.
    EXPECT_EQ(freqs.acCopyToColumn[1]->objectName(), QStringLiteral("pmCopyToColumn2"));
    EXPECT_TRUE(freqs.acCopyToColumn[1]->text().startsWith(QStringLiteral("Copy selected to frequency column 2 (P2: ")));
    const QString weekly = TStdFunctions::FormatFrequencyText(4, TFreqPeriodType::fptWeekly);
    freqs.RightSheet()->SetCellValue(0, b, weekly);
    // The period is set before copying so that the checks below can see it arrive along with the
    // frequency.
    freqs.AssignPeriod(3, {0, b, 1, b + 1});
    freqs.SetSelectedCells({0, b, 1, b + 1});
    emit freqs.pmTable->aboutToShow();
    EXPECT_FALSE(freqs.acCopyToColumn[0]->isEnabled());
    ASSERT_TRUE(freqs.acCopyToColumn[1]->isEnabled());
    freqs.acCopyToColumn[1]->trigger();
    ASSERT_NE(freqs.CellFreq(1, b, false), nullptr);
    EXPECT_EQ(freqs.CellFreq(1, b, false)->GetMultiplyDivide(), 4);
    // The copy in P2 has the multiplier 4 and period 3 of its source, and the cell has the
    // matching colour number.
    EXPECT_EQ(freqs.CellFreq(1, b, false)->GetPeriodType(), TPeriodType::ptPeriod3);
    EXPECT_EQ(freqs.CellPeriod(1, b), 3);
}

TEST(FreqClipboard, OnlyAWellFormedTextInsideTheGridPastes)
{
    // Cells is the number of cells that remain after those outside the grid are dropped; it is 0
    // where the text is refused.
    struct Case {
        const char *Text;
        bool Pastes;
        std::size_t Cells;
    };
    // The header gives the start as column:row. A cell is a text, a colon and a number; a
    // semicolon ends it and a comma moves on to the next column. So "1:2" with a:0;b:3; fills
    // column 1 in rows 2 and 3. Cells past the edge are dropped and the rest still pastes, but a
    // start outside the grid, a negative or unreadable one, a number of 4, or a cell without a
    // number refuses the whole text.
    const Case cases[] = {
        {"\"\"\"ZVROBJECT\"\"1:2\",a:0;b:3;", true, 2},
        {"\"\"\"ZVROBJECT\"\"0:0\",a:0;,b:1;,c:2;,d:3;", true, 3}, // the fourth column lies outside
        {"\"\"\"ZVROBJECT\"\"0:4\",a:0;b:0;", true, 1},             // the second row lies outside
        {"\"\"\"OTHER\"\"0:0\",a:0;", false, 0},
        {"\"\"\"ZVROBJECT\"\"-1:0\",a:0;", false, 0},
        {"\"\"\"ZVROBJECT\"\"0:x\",a:0;", false, 0},
        {"\"\"\"ZVROBJECT\"\"9:0\",a:0;", false, 0},
        {"\"\"\"ZVROBJECT\"\"0:0\",a:4;", false, 0},
        {"\"\"\"ZVROBJECT\"\"0:0\",a;", false, 0},
        {"", false, 0},
    };
    for (const Case &c : cases) {
        // The grid has 3 columns and 5 rows: with the start "0:4" the first cell lies in the last
        // row and the second falls outside.
        const auto clip = ParseFreqClipboard(QString::fromLatin1(c.Text), 3, 5);
        EXPECT_EQ(clip.has_value(), c.Pastes) << c.Text;
        if (clip)
            EXPECT_EQ(clip->Cells.size(), c.Cells) << c.Text;
    }
}

TEST_F(ObjectSetTables, WithoutTheWriteRightTheGridsAreReadOnly)
{
    // The right is lowered before the browser is built, so the tables start out read-only.
    rights->SetLevel(1);
    auto frame = browser();
    auto &freqs = table<TFrameTableFreq>(*frame, TFrameObjectSet::pgFreqTable);
    EXPECT_TRUE(freqs.RightSheet()->ReadOnly());
    auto &times = table<TFrameTableTime>(*frame, TFrameObjectSet::pgTimeTable);
    EXPECT_TRUE(times.RightSheet()->ReadOnly());
    const int b = rowOf(times, QStringLiteral("B"));
    // A value set on the sheet from code must not get through to the object either; time 1 keeps
    // its 1234.5.
    times.RightSheet()->SetCellValue(0, b, QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(object(TObjectType::otWall, QStringLiteral("B"))->GetBaseMethod()->GetTime1(), 1234.5);
}

TEST_F(ObjectSetPages, AddOnAGroupTakesPickedObjectsOnceWithAmountOne)
{
    TCustomObjectList *walls = set(TObjectType::otWall)->GetObjectList();
    for (const char *id : {"M1", "M2", "M3"})
        walls->Add(TWallObject::StaticClassInfo())->SetUserID(QLatin1String(id));
    auto *group = static_cast<TWallGroup *>(walls->AddGrpObj());
    group->SetUserID(QStringLiteral("G"));
    db.List->Update(nullptr);
    group->GetObjectList()->Add(object(TObjectType::otWall, QStringLiteral("M1")), true);
    // The amount 4 differs from the 1 a new member gets, so adding M1 a second time would show.
    group->GetObjectList()->SetAmounts(0, 4);
    db.List->Update(nullptr);
    auto frame = browser();
    TFrameObjMet &page = *frame->FrameObjMet;
    page.SelectObject(group);
    ASSERT_TRUE(page.GroupShown());
    QStringList offered;
    // The lambda runs inside trigger() below, so taking offered by reference is fine: the list
    // outlives the call.
    page.RunModal = [&offered](QDialog &Dialog) {
        auto &picker = dynamic_cast<TFormObjectList &>(Dialog);
        QTreeWidget *rows = picker.FrameObjects->lvList;
        for (int i = 0; i < rows->topLevelItemCount(); ++i) {
            offered << rows->topLevelItem(i)->text(0);
            const QString id = rows->topLevelItem(i)->text(0);
            // Each row is set to selected or not, so a selection the dialog opened with cannot
            // slip into the result.
            rows->topLevelItem(i)->setSelected(id == QStringLiteral("M1") || id == QStringLiteral("M2"));
        }
        return int(QDialog::Accepted);
    };
    page.UpdateMethodActions();
    ASSERT_TRUE(page.acNewObjMet->isEnabled());
    page.acNewObjMet->trigger();
    EXPECT_FALSE(offered.contains(QStringLiteral("G"))) << "groups are not offered";
    EXPECT_TRUE(offered.contains(QStringLiteral("M3")));
    // M1 and M2 were picked, but M1 stays a single row, which makes two members.
    ASSERT_EQ(page.sgObjects->rowCount(), 2) << "M1 was a member already";
    db.List->Update(nullptr);
    // The browser is freed before the data is loaded again; page and its grid are gone after this.
    frame.reset();
    logOn();
    auto *loaded = dynamic_cast<TGroupObject *>(object(TObjectType::otWall, QStringLiteral("G")));
    ASSERT_NE(loaded, nullptr);
    TGroupBaseList *members = loaded->GetMemberList();
    ASSERT_EQ(members->GetCount(), 2);
    // The members' order after loading is not taken for granted, so the positions are looked up by
    // object. The ASSERTs below catch a missing member before its index is used.
    const int m1 = members->ItemIndex(object(TObjectType::otWall, QStringLiteral("M1")));
    const int m2 = members->ItemIndex(object(TObjectType::otWall, QStringLiteral("M2")));
    ASSERT_GE(m1, 0);
    ASSERT_GE(m2, 0);
    EXPECT_EQ(members->GetAmount(m1), 4) << "an old member keeps its amount";
    EXPECT_EQ(members->GetAmount(m2), 1);
}

TEST_F(ObjectSetPages, TheSelectedMethodsChangeTheirWorkTypeAfterAYes)
{
    auto frame = tileWithTwoMethods();
    TFrameObjMet &page = *frame->FrameObjMet;
    page.lvObjectMethods->selectAll();
    page.UpdateMethodActions();
    ASSERT_TRUE(page.acChangeMethodWorkType->isEnabled());
    // The submenu sets its entries when it is about to open, so the signal is sent by hand.
    emit page.miChangeWorktypeOnSelectedMethods->aboutToShow();
    // The action's data is its work type number. An entry is enabled exactly when walls have that
    // work type.
    for (QAction *a : page.MethodWorkTypeActions)
        EXPECT_EQ(a->isEnabled(), TSFObjFuncs::ObjectTypeHasWorkType(Ord(TObjectType::otWall), a->data().toInt()))
            << a->text().toStdString();

    TScriptedPrompt prompt;
    SetPromptPort(&prompt);
    // The answers are used in turn: the first change is refused, the second confirmed.
    prompt.Answers = {TModalResult::mrNo, TModalResult::mrYes};
    const int technical = Ord(TWorkType::wtTechnical);
    page.ChangeMethodWorkType(technical);
    TCustomObject *tile = page.SelectedObject();
    // After the No the method must not have become technical.
    EXPECT_NE(tile->GetObjectMethodList()->FindItem(QStringLiteral("WASH"))->GetWorkType(), TWorkType::wtTechnical) << "No";
    // Both rows are selected again, so the second call covers them whatever the first one left
    // selected.
    page.lvObjectMethods->selectAll();
    page.ChangeMethodWorkType(technical);
    // The port points to a local object, so it is taken back before the ASSERT below could leave
    // the test.
    SetPromptPort(nullptr);
    ASSERT_EQ(prompt.Shown.size(), 2);
    EXPECT_EQ(prompt.Shown[1].Text, QStringLiteral("Are you sure, that you want to change the worktype connection for all selected methods?"));
    for (const char *id : {"WASH", "DUST"})
        EXPECT_EQ(tile->GetObjectMethodList()->FindItem(QLatin1String(id))->GetWorkType(), TWorkType::wtTechnical) << id;
    // The row shows the new work type without the test filling the list again.
    EXPECT_EQ(page.lvObjectMethods->topLevelItem(0)->text(8), TSFObjFuncs::GetWorkTypeName(technical));
}

TEST_F(ObjectSetPages, TheBarMovesThePanesBorderOnlyWhereBothKeepTheirLeastHeight)
{
    auto frame = browser();
    TFrameObjMet &page = *frame->FrameObjMet;
    const int h = page.height();
    // The border is tested from both ends: 96 is refused and 97 accepted at the top. At the
    // bottom, a page of height 500 would refuse 391 and accept 390.
    const struct {
        int Top;
        bool Moved;
    } cases[] = {{96, false}, {97, true}, {h - 21 - 88, false}, {h - 21 - 89, true}};
    for (const auto &c : cases) {
        EXPECT_EQ(page.MoveSplit(c.Top), c.Moved) << c.Top;
        if (c.Moved) {
            // The bar may lie inside nested widgets, so its position is converted to the page's
            // coordinates before it is compared.
            const int bar = page.paResize->mapTo(&page, QPoint(0, 0)).y();
            EXPECT_EQ(bar, c.Top);
            // The method list follows the bar, 10 pixels below the bar's top.
            EXPECT_EQ(page.lvObjectMethods->mapTo(&page, QPoint(0, 0)).y(), c.Top + 10);
        }
    }
}

} // namespace
} // namespace kv::test

namespace kv::test {
namespace {

// The objects page follows objects, groups, object methods and methods changed elsewhere: stored,
// created and deleted through the domain, not through the page.
class ObjectSetObservers : public ObjectSetPages {
protected:
    // The handler is attached after the base class's SetUp has prepared db.List, and TearDown
    // takes it off again.
    void SetUp() override
    {
        ObjectSetPages::SetUp();
        // As the program's collector does at log-on: the store tells the observers.
        db.List->OnNotifyObservers = [](TBaseObject *Obj, TUpdateType Kind) {
            TCollectorFactory::GetCollector()->NotifyObservers(Obj, Kind);
        };
    }
    void TearDown() override
    {
        // Detached before the base class clears up, so nothing it does there is passed on to
        // observers.
        db.List->OnNotifyObservers = nullptr;
        ObjectSetPages::TearDown();
    }
    // The set of the kind: the basis set's, else a new one in the kind's global list.
    TObjectBaseSet *setOf(TObjectType Kind)
    {
        // The basis set need not have a set for the kind; a new one is then made in the global
        // list, so the tests can run through all the kinds they name.
        if (TObjectBaseSet *own = set(Kind))
            return own;
        auto *made = static_cast<TObjectBaseSet *>(GlobalObjectSetList(Kind)->Add());
        made->SetUserID(QStringLiteral("NEW%1").arg(int(Kind)));
        db.List->Update(nullptr);
        return made;
    }
    // Makes a page of its own without a browser around it, so two pages on different sets can be
    // open at once.
    static std::unique_ptr<TFrameObjMet> pageOn(TObjectBaseSet &Set)
    {
        auto page = std::make_unique<TFrameObjMet>();
        page->resize(800, 600);
        page->SetList(Set.GetObjectList());
        page->Reload();
        return page;
    }
    // Joins the columns of a row into one text and sorts the rows, so two lists compare equal
    // regardless of their order.
    static QStringList rows(const QTreeWidget &View)
    {
        QStringList texts;
        for (int i = 0; i < View.topLevelItemCount(); ++i) {
            QStringList row;
            for (int c = 0; c < View.columnCount(); ++c)
                row << View.topLevelItem(i)->text(c);
            texts << row.join(QLatin1Char('|'));
        }
        texts.sort();
        return texts;
    }
    // The method rows as they are, and as a refill makes them.
    static std::pair<QStringList, QStringList> methodRowsAndRefill(TFrameObjMet &Page)
    {
        // The shown rows must be read before FillMethodList replaces them. If the two results
        // differ, a notification was missed or handled wrongly.
        QStringList shown = rows(*Page.lvObjectMethods);
        Page.FillMethodList();
        return {shown, rows(*Page.lvObjectMethods)};
    }
};

TEST_F(ObjectSetObservers, ObjectsAndGroupsOfEveryKindKeepTheirRowsInStep)
{
    struct TCase {
        TObjectType Kind;
        const TClassInfo *Class; // nullptr: the kind's group
    };
    // Floor appears with its object class but without a group, since floors take no groups.
    const TCase cases[] = {
        {TObjectType::otInventory, &TInventoryObject::StaticClassInfo()},
        {TObjectType::otFloor, &TFloorObject::StaticClassInfo()},
        {TObjectType::otWall, &TWallObject::StaticClassInfo()},
        {TObjectType::otCeiling, &TCeilingObject::StaticClassInfo()},
        {TObjectType::otSuppTime, &TSuppTimeObject::StaticClassInfo()},
        {TObjectType::otWindow, &TWindowObject::StaticClassInfo()},
        {TObjectType::otOutdoor, &TOutdoorObject::StaticClassInfo()},
        {TObjectType::otInventory, nullptr},
        {TObjectType::otWall, nullptr},
        {TObjectType::otCeiling, nullptr},
        {TObjectType::otSuppTime, nullptr},
        {TObjectType::otWindow, nullptr},
        {TObjectType::otOutdoor, nullptr},
    };
    // One page for all kinds, as the browser keeps it while the kind buttons switch.
    auto page = std::make_unique<TFrameObjMet>();
    page->resize(800, 600);
    for (const TCase &c : cases) {
        TObjectBaseSet *kindSet = setOf(c.Kind);
        TCustomObjectList *list = kindSet->GetObjectList();
        const std::string label = std::string(c.Class ? c.Class->ClassName.toStdString() : "group of ")
                                  + std::to_string(int(c.Kind));
        // This object stays in the list, so after the other one is deleted the page still has a
        // row it can turn to.
        TCustomObject *keep = list->Add(list->GetObjectClass());
        keep->SetUserID(QStringLiteral("KEEP"));
        db.List->Update(nullptr);
        page->SetList(list);
        page->Reload();

        // The object is made after the page was filled, and nothing reloads the page afterwards.
        // Its row can therefore come only from a notification.
        TCustomObject *made = c.Class ? list->Add(*c.Class) : list->AddGrpObj();
        ASSERT_NE(made, nullptr) << label;
        made->SetUserID(QStringLiteral("X1"));
        made->SetText(QStringLiteral("made"));
        db.List->Update(nullptr);
        QTreeWidgetItem *row = page->FindItem(made);
        ASSERT_NE(row, nullptr) << label << ": a created object gets a row";
        EXPECT_EQ(row->text(0), QStringLiteral("X1")) << label;

        made->SetText(QStringLiteral("renamed"));
        // The object is stored on its own this time, where creating it went through db.List; the
        // row must follow in both cases.
        made->Update();
        EXPECT_EQ(page->FindItem(made)->text(1), QStringLiteral("renamed")) << label;

        // It is selected before it is deleted, so the page has to let go of an object that it is
        // showing.
        page->SelectObject(made);
        ASSERT_EQ(page->SelectedObject(), made) << label;
        EXPECT_EQ(page->GroupShown(), c.Class == nullptr) << label;
        made->Delete();
        EXPECT_EQ(page->lvList->topLevelItemCount(), list->GetCount()) << label << ": the row goes with it";
        // After Delete, made is compared as an address and no longer dereferenced.
        EXPECT_NE(page->SelectedObject(), made) << label;
        EXPECT_FALSE(page->GroupShown()) << label << ": the lower pane shows what is selected now";
        // Removed as well, because some kinds come round twice, first with an object and then with
        // a group, and use the same IDs again.
        keep->Delete();
        db.List->Update(nullptr);
    }
    // An object of another set of the shown kind gets no row.
    TObjectBaseSet *walls = setOf(TObjectType::otWall);
    // A second wall set: its objects have the classes this page watches, so the page has to tell
    // by the list whether an object is its own.
    auto *other = static_cast<TObjectBaseSet *>(GlobalObjectSetList(TObjectType::otWall)->Add());
    other->SetUserID(QStringLiteral("WAL2"));
    db.List->Update(nullptr);
    page->SetList(walls->GetObjectList());
    page->Reload();
    const int before = page->lvList->topLevelItemCount();
    other->GetObjectList()->AddGrpObj()->SetUserID(QStringLiteral("ELSEWHERE"));
    other->GetObjectList()->Add(TWallObject::StaticClassInfo())->SetUserID(QStringLiteral("ELSEWHERE2"));
    db.List->Update(nullptr);
    // Neither the group nor the plain object of the other set may add a row.
    EXPECT_EQ(page->lvList->topLevelItemCount(), before);
}

TEST_F(ObjectSetObservers, TheMethodRowsFollowTheObjectsMethodsAndTheSetsMethods)
{
    auto frame = tileWithTwoMethods();
    TFrameObjMet &page = *frame->FrameObjMet;
    TCustomObject *tile = page.SelectedObject();
    ASSERT_NE(tile, nullptr);
    // WAX is in the catalogue but not yet used by TILE, so the cases below can add it.
    TMethod *wax = addMethod(TObjectType::otWall, "WAX");
    TCustomObject *other = set(TObjectType::otWall)->GetObjectList()->Add(TWallObject::StaticClassInfo());
    other->SetUserID(QStringLiteral("OTHER"));
    db.List->Update(nullptr);
    // TILE is selected again, so the method rows belong to it whatever the creation of OTHER did
    // to the selection.
    page.SelectObject(tile);
    ASSERT_EQ(page.lvObjectMethods->topLevelItemCount(), 2);
    TObjectMethodList *methods = tile->GetObjectMethodList();

    // The cases build on each other: TILE starts with WASH and DUST, is left alone when OTHER gets
    // WAX, has three methods once it gets WAX itself, and ends with WASH and WAX after DUST is
    // deleted.
    const struct {
        const char *What;
        std::function<void()> Change;
        int Rows;
    } cases[] = {
        {"a changed time", [&] { methods->FindItem(QStringLiteral("WASH"))->SetTime1(7.5); db.List->Update(nullptr); }, 2},
        {"a changed work type", [&] { methods->FindItem(QStringLiteral("DUST"))->SetWorkType(TWorkType::wtTechnical); }, 2},
        {"a method of another object", [&] { AddMethodToObjects({other}, *wax, false, 0); db.List->Update(nullptr); }, 2},
        {"a new method", [&] { AddMethodToObjects({tile}, *wax, true, 0); db.List->Update(nullptr); }, 3},
        {"a renamed method", [&] { wax->SetText(QStringLiteral("Polish")); wax->Update(); }, 3},
        {"a deleted method", [&] { methods->FindItem(QStringLiteral("DUST"))->Delete(); db.List->Update(nullptr); }, 2},
    };
    for (const auto &c : cases) {
        c.Change();
        EXPECT_EQ(page.lvObjectMethods->topLevelItemCount(), c.Rows) << c.What;
        // Beyond the number of rows, their texts must be those a complete refill would give.
        const auto [shown, refilled] = methodRowsAndRefill(page);
        EXPECT_EQ(shown, refilled) << c.What;
    }
    // The renamed catalogue method must appear in the row of the object method that uses it. This
    // also shows that the lists compared above were not both out of date.
    EXPECT_TRUE(rows(*page.lvObjectMethods).join(QLatin1Char('\n')).contains(QStringLiteral("Polish")));
    // The state icon in the object's row must match its present state, as its methods changed
    // without the page being reloaded.
    EXPECT_EQ(page.FindItem(tile)->data(0, TFrameObjects::StateIconRole).toInt(), TFrameObjects::GetStateIcon(tile));
}

TEST_F(ObjectSetObservers, APastedObjectTakesTheShownKindAndAGroupOnlyItsOwnKindsList)
{
    TScriptedPrompt prompt;
    // Prompts without a scripted answer are met with OK, so a message from the paste does not stop
    // the test.
    prompt.DefaultResult = TModalResult::mrOk;
    SetPromptPort(&prompt);
    // The port is cleared even when an ASSERT leaves the test early. As prompt was declared before
    // this guard, it still exists when the guard runs.
    const auto restore = OnScopeExit([] { SetPromptPort(nullptr); });
    TCustomObjectList *walls = setOf(TObjectType::otWall)->GetObjectList();
    auto *group = walls->AddGrpObj();
    group->SetUserID(QStringLiteral("G"));
    TCustomObject *plain = walls->Add(TWallObject::StaticClassInfo());
    plain->SetUserID(QStringLiteral("PLAIN"));
    db.List->Update(nullptr);
    auto wallPage = pageOn(*setOf(TObjectType::otWall));
    // The selection is cleared first so that one object alone is copied. A failed ASSERT in here
    // leaves the lambda and not the test.
    const auto copy = [&](TCustomObject *Obj) {
        wallPage->ClearSelection();
        wallPage->SelectObject(Obj);
        ASSERT_TRUE(wallPage->PD->CopyToClipboard(wallPage->lvList));
    };
    // Gives null when the set has no object with this ID.
    const auto found = [](TObjectBaseSet *Set, const char *ID) {
        return dynamic_cast<TCustomObject *>(Set->GetObjectList()->GetItemByID(QLatin1String(ID)));
    };

    // A group goes only into a list of its own kind (another wall set); floors take none.
    TObjectBaseSet *floors = setOf(TObjectType::otFloor);
    auto *walls2 = static_cast<TObjectBaseSet *>(GlobalObjectSetList(TObjectType::otWall)->Add());
    walls2->SetUserID(QStringLiteral("WAL2"));
    db.List->Update(nullptr);
    auto floorPage = pageOn(*floors);
    auto wall2Page = pageOn(*walls2);
    copy(group);
    // Messages from before are dropped, so the one checked below comes from the paste.
    prompt.Shown.clear();
    floorPage->PD->PasteFromClipboard(floorPage->lvList);
    EXPECT_EQ(found(floors, "G"), nullptr);
    ASSERT_FALSE(prompt.Shown.isEmpty());
    EXPECT_EQ(prompt.Shown.back().Text, QStringLiteral("Object could not be inserted here!"));
    // The refused paste leaves the clipboard as it was, so the same copy can go into the second
    // wall set.
    EXPECT_TRUE(wall2Page->PD->PasteFromClipboard(wall2Page->lvList));
    TCustomObject *pastedGroup = found(walls2, "G");
    ASSERT_NE(pastedGroup, nullptr);
    // The group keeps its own class, while the plain object below is turned into the class of the
    // list that receives it.
    EXPECT_EQ(pastedGroup->ClassName(), QStringLiteral("TWallGroup"));
    EXPECT_NE(wall2Page->FindItem(pastedGroup), nullptr) << "the pasted group gets a row";

    // A plain wall object pasted on the floor page becomes a floor object.
    copy(plain);
    EXPECT_TRUE(floorPage->PD->PasteFromClipboard(floorPage->lvList));
    TCustomObject *pasted = found(floors, "PLAIN");
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->ClassName(), QStringLiteral("TFloorObject"));
    EXPECT_NE(floorPage->FindItem(pasted), nullptr);
}

TEST_F(ObjectSetObservers, AFreedPageIsToldNothingMore)
{
    auto frame = tileWithTwoMethods();
    // Object, list and method are fetched before the browser is freed; they belong to the domain
    // and are used after it is gone.
    TCustomObject *tile = frame->FrameObjMet->SelectedObject();
    ASSERT_NE(tile, nullptr);
    TCustomObjectList *walls = set(TObjectType::otWall)->GetObjectList();
    TMethod *wax = addMethod(TObjectType::otWall, "WAX");
    frame.reset();
    // The cast gives access to HasObservers. A wrong type would throw here.
    const auto &hub = dynamic_cast<const TCollector &>(*TCollectorFactory::GetCollector());
    // These are class names the page or the browser may have signed up for. One left over would
    // mean that a freed frame is still on the list.
    for (const char *name : {"TWallObject", "TWallGroup", "TFloorGroup", "TOutDoorGroup", "TObjectMethod", "TMethod",
                             "TWallObjectSet"})
        EXPECT_FALSE(hub.HasObservers(QLatin1String(name))) << name;
    // Under the sanitizer a notification reaching the freed page would be a use after free.
    TCustomObject *group = walls->AddGrpObj();
    group->SetUserID(QStringLiteral("G"));
    db.List->Update(nullptr);
    AddMethodToObjects({tile}, *wax, false, 0);
    tile->SetText(QStringLiteral("changed"));
    tile->Update();
    wax->SetText(QStringLiteral("changed"));
    wax->Update();
    db.List->Update(nullptr);
    // The object method is found through tile, so it is deleted before tile itself.
    tile->GetObjectMethodList()->FindItem(QStringLiteral("WAX"))->Delete();
    group->Delete();
    tile->Delete();
    db.List->Update(nullptr);
}

TEST_F(ObjectSetObservers, TheBrowserFollowsTheSetsOfItsKind)
{
    auto frame = browser();
    TObjectBaseSet *walls = set(TObjectType::otWall);
    ASSERT_EQ(frame->ChosenSet(), walls);
    // The number of sets at the start is kept, and the checks count from it instead of expecting a
    // fixed number.
    const int count = frame->cbObjectSet->Items().Count();
    // Writes the new set at once: the open browser hears of it through the store's notification.
    const auto add = [&](const char *ID) {
        auto *added = static_cast<TObjectBaseSet *>(GlobalObjectSetList(TObjectType::otWall)->Add());
        added->SetUserID(QLatin1String(ID));
        db.List->Update(nullptr);
        return added;
    };
    TObjectBaseSet *second = add("WAL2");
    TObjectBaseSet *third = add("WAL3");
    EXPECT_EQ(frame->cbObjectSet->Items().Count(), count + 2) << "new sets join the choice";
    // New entries join the box without moving the choice away from the first set.
    EXPECT_EQ(frame->ChosenSet(), walls);
    // A set of another kind is not this choice's.
    auto *floor2 = static_cast<TObjectBaseSet *>(GlobalObjectSetList(TObjectType::otFloor)->Add());
    floor2->SetUserID(QStringLiteral("FLO2"));
    db.List->Update(nullptr);
    EXPECT_EQ(frame->cbObjectSet->Items().Count(), count + 2);

    // The renamed set must be the chosen one, since the name field shows that set's name.
    frame->ChooseSet(second);
    second->SetText(QStringLiteral("Second walls"));
    second->Update();
    EXPECT_EQ(frame->edtObjectSetName->text(), QStringLiteral("Second walls"));
    EXPECT_EQ(frame->ChosenSet(), second);

    third->Delete();
    EXPECT_EQ(frame->cbObjectSet->Items().Count(), count + 1);
    EXPECT_EQ(frame->ChosenSet(), second) << "another set's deletion leaves the choice";
    // The list is noted before its set is deleted. Afterwards it serves as an address to compare
    // with and is not dereferenced.
    TCustomObjectList *shown = second->GetObjectList();
    ASSERT_EQ(frame->FrameObjMet->GetList(), shown);
    // This time the chosen set itself goes, so the browser must pick another one and give the
    // objects page a new list.
    second->Delete();
    EXPECT_EQ(frame->cbObjectSet->Items().Count(), count);
    EXPECT_NE(frame->FrameObjMet->GetList(), shown) << "the page lets go of the deleted set's objects";
    EXPECT_EQ(frame->ChosenSet(), frame->cbObjectSet->Items().GetObject(0)) << "the first entry is chosen";
    // Rules out that the comparison above held merely because both sides were null.
    EXPECT_NE(frame->ChosenSet(), nullptr);
}

} // namespace
} // namespace kv::test
