// The basis-set list and editor over the stored library: what the editor stores comes back after
// a reopen, unknown object sets stay links by ID, profile numbers beyond 99 and the "none" of 0,
// the frequency parting and rounds, the right asked at OK, and the new-basis-set loop.

#include "app/masterdata/FrmBasisSet.h"
#include "app/masterdata/FrmBasisSetList.h"
#include "app/masterdata/tests/ClipboardScene.h"
#include "app/masterdata/tests/ProfilesFixture.h"

#include "app/components/values/GridBox.h"
#include "app/components/values/MemoMask.h"
#include "app/shell/StdFunctions.h"
#include "domain/users/UserSettings.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include <utility>

namespace kv::test {
namespace {

// Positions in the editor's ObjSet_ID, ObjSet_Name and TimeSetID arrays. The values must follow
// the order of those arrays, and the enum is left unscoped so that they work directly as
// subscripts.
enum { kInv = 0, kFlo = 1, kWal = 2, kCei = 3, kWin = 4, kSup = 5, kOut = 6 };
// Rows of the frequency parting, used as subscripts for both edFreqSplit and fneRounds, so one
// constant picks a frequency and the rounds that belong to it.
enum { rP1 = 0, rP2 = 1, rSpring = 2 };
// Compared as a whole with the label beside an object set ID, so the spelling has to match the
// editor's text letter for letter.
const QString Missing = QStringLiteral("<< The object do not exists! >>");

class BasisSetFormTest : public ProfilesTest {
protected:
    // Gives null when the list has no set with this ID, which the tests use to tell whether a set
    // exists. It looks the set up anew on each call, so it can be asked again after a reload.
    TBasisSet *basisSet(const QString &ID)
    {
        return dynamic_cast<TBasisSet *>(TPDList::GetInstance()->GetBasisSetList()->GetItemByID(ID));
    }
    // Opens the editor on BS from the list window and runs Edit on it.
    void editBS(const std::function<void(TBasisSetForm &)> &Edit)
    {
        // The list window lives for this one call only, so a second editBS starts from a newly
        // loaded list and a new editor.
        TFmBasisSetList list;
        list.LoadBasisSets();
        // The current row has to be set before EditClick, as the click itself names no set.
        list.lstviewSets->setCurrentItem(list.FindListItem(basisSet(QStringLiteral("BS"))));
        // Takes the place of the modal run: Edit works on the form and the form's own result goes
        // back to the list. An Edit that presses neither OK nor Cancel leaves the result at 0,
        // which is QDialog::Rejected.
        list.RunModal = [&](TBasisSetForm &Editor) {
            Edit(Editor);
            return Editor.result();
        };
        list.EditClick();
        flush();
    }
    // Enters a frequency key by key, because setText on a line edit does not send textEdited while
    // typing does. The text comes from the same formatter the expectations use, so the tests don't
    // depend on its wording.
    static void typeFrequency(TBasisSetForm &Editor, int Row, int Count, TFreqPeriodType Kind)
    {
        Editor.edFreqSplit[std::size_t(Row)]->clear();
        QTest::keyClicks(Editor.edFreqSplit[std::size_t(Row)], TStdFunctions::FormatFrequencyText(Count, Kind));
    }
};

TEST_F(BasisSetFormTest, WhatTheEditorStoresComesBackAfterAReopen)
{
    editBS([](TBasisSetForm &Editor) {
        EXPECT_FALSE(Editor.edtID->isEnabled());
        EXPECT_EQ(Editor.seCalendarID->value(), 1);
        EXPECT_EQ(Editor.seCalendarYear->value(), TRoomCustomer::Year);
        EXPECT_EQ(Editor.sePeriodID->value(), 1);
        EXPECT_EQ(Editor.CalendarInformation->text(), QStringLiteral("Office"));
        EXPECT_EQ(Editor.pnPeriod[0]->text(), QStringLiteral("Weekdays"));
        EXPECT_EQ(Editor.neDaysPerYear[0]->text(), QStringLiteral("250"));
        EXPECT_EQ(Editor.ObjSet_ID[kInv]->text(), QStringLiteral("INV"));
        Editor.edtName->setText(QStringLiteral("Office set"));
        Editor.seCalendarYear->setValue(2030);
        // An emptied ID removes the link: after the reload GetInvObjectSet is null and the field
        // is empty again.
        Editor.ObjSet_ID[kInv]->setText(QString());
        // No object set has this ID. The label reports that at once, yet the ID stays in the field
        // and OK still accepts the form.
        Editor.ObjSet_ID[kCei]->setText(QStringLiteral("NOPE"));
        EXPECT_EQ(Editor.ObjSet_Name[kCei]->text(), Missing);
        Editor.TimeSetID[kOut]->setValue(5);
        Editor.TimeSetID[kFlo]->setValue(4);
        Editor.fneRounds[rSpring]->setValue(1.5);
        Editor.edFreqSplit[rP1]->setText(TStdFunctions::FormatFrequencyText(1, TFreqPeriodType::fptMonthly));
        Editor.meComment->setPlainText(QStringLiteral("Checked"));
        // click() does nothing on a disabled button, so the Accepted result below also shows that
        // OK was enabled.
        Editor.btnOK->click();
        EXPECT_EQ(Editor.result(), int(QDialog::Accepted));
    });
    reload();
    TBasisSet *set = basisSet(QStringLiteral("BS"));
    // The column is read directly because an unknown object set has no object to ask; only the
    // stored ID shows that the link was kept.
    EXPECT_EQ(db.Value(QStringLiteral("BasisSets"), QStringLiteral("ObjSet_Cei_ID"), QStringLiteral("\"ID\" = 'BS'"), {}).toString(),
              QStringLiteral("NOPE"));
    EXPECT_EQ(set->GetInvObjectSet(), nullptr);
    EXPECT_EQ(set->GetFreqSplitFreqPeriodTypePeriodic1(), TFreqPeriodType::fptMonthly);
    editBS([&](TBasisSetForm &Editor) {
        EXPECT_EQ(Editor.edtName->text(), QStringLiteral("Office set"));
        EXPECT_EQ(Editor.seCalendarID->value(), 1);
        EXPECT_EQ(Editor.seCalendarYear->value(), 2030);
        EXPECT_EQ(Editor.sePeriodID->value(), 1);
        EXPECT_EQ(Editor.ObjSet_ID[kInv]->text(), QString());
        // FLO, WIN and the time set 2 further down were not touched in the first session and must
        // come through the save unchanged.
        EXPECT_EQ(Editor.ObjSet_ID[kFlo]->text(), QStringLiteral("FLO"));
        EXPECT_EQ(Editor.ObjSet_ID[kWin]->text(), QStringLiteral("WIN"));
        EXPECT_EQ(Editor.ObjSet_ID[kCei]->text(), QStringLiteral("NOPE"));
        EXPECT_EQ(Editor.ObjSet_Name[kCei]->text(), Missing);
        EXPECT_EQ(Editor.TimeSetID[kOut]->value(), 5);
        EXPECT_EQ(Editor.TimeSetID[kFlo]->value(), 4);
        EXPECT_EQ(Editor.TimeSetID[kWal]->value(), 2);
        EXPECT_EQ(Editor.fneRounds[rSpring]->value(), 1.5);
        EXPECT_EQ(Editor.edFreqSplit[rP1]->text(), TStdFunctions::FormatFrequencyText(1, TFreqPeriodType::fptMonthly));
        EXPECT_EQ(Editor.meComment->toPlainText(), QStringLiteral("Checked"));
        // A second OK keeps the unknown set by its ID.
        Editor.btnOK->click();
    });
    reload();
    // This fails if saving went through the resolved object set, which is missing, instead of the
    // ID text.
    EXPECT_EQ(db.Value(QStringLiteral("BasisSets"), QStringLiteral("ObjSet_Cei_ID"), QStringLiteral("\"ID\" = 'BS'"), {}).toString(),
              QStringLiteral("NOPE"));
}

TEST_F(BasisSetFormTest, ProfileNumbersAboveNinetyNineStayAndZeroIsNone)
{
    const auto oid = calendar(1)->GetOID();
    reload();
    // The number is changed in the tables behind the loaded objects. Calendar, calendar data and
    // basis set have to agree on 120, and the reload afterwards makes the objects see it.
    db.Execute(QStringLiteral("UPDATE \"Calendars\" SET \"ID\" = 120 WHERE \"ID\" = ?"), {oid});
    db.Execute(QStringLiteral("UPDATE \"CalendarData\" SET \"CalendarID\" = 120"));
    db.Execute(QStringLiteral("UPDATE \"BasisSets\" SET \"CalendarID\" = 120"));
    reload();
    editBS([](TBasisSetForm &Editor) {
        // A spin box left at Qt's default maximum of 99 would clamp 120 to 99, and OK would then
        // store the wrong calendar.
        EXPECT_EQ(Editor.seCalendarID->value(), 120);
        EXPECT_EQ(Editor.CalendarInformation->text(), QStringLiteral("Office"));
        Editor.btnOK->click();
    });
    reload();
    ASSERT_NE(basisSet(QStringLiteral("BS"))->GetCalendarProfile(), nullptr);
    EXPECT_EQ(basisSet(QStringLiteral("BS"))->GetCalendarProfile()->GetOID(), 120);

    // A profile numbered 0 is never what a basis set without calendar means.
    db.Execute(QStringLiteral("UPDATE \"Calendars\" SET \"ID\" = 0"));
    db.Execute(QStringLiteral("UPDATE \"CalendarData\" SET \"CalendarID\" = 0"));
    // -1 is how a set without calendar is stored here, while the editor shows it as 0. With a
    // calendar now really numbered 0, the two meanings could be mixed up.
    db.Execute(QStringLiteral("UPDATE \"BasisSets\" SET \"CalendarID\" = -1"));
    reload();
    // Makes sure the calendar numbered 0 is still there after the reload; without it the checks
    // below would pass for the wrong reason.
    ASSERT_EQ(db.Count(QStringLiteral("Calendars"), QStringLiteral("\"ID\" = 0")), 1);
    editBS([](TBasisSetForm &Editor) {
        EXPECT_EQ(Editor.seCalendarID->value(), 0);
        // The empty text shows that 0 was not looked up as a profile number, which would have
        // given "Office".
        EXPECT_EQ(Editor.CalendarInformation->text(), QString());
        Editor.btnOK->click();
    });
    reload();
    EXPECT_EQ(basisSet(QStringLiteral("BS"))->GetCalendarProfile(), nullptr);
}

TEST_F(BasisSetFormTest, TheFrequencyPartingKeepsItsOrderAndRaisesTheRounds)
{
    editBS([](TBasisSetForm &Editor) {
        using F = TFreqPeriodType;
        typeFrequency(Editor, rP1, 1, F::fptMonthly);
        EXPECT_EQ(Editor.fneRounds[rP1]->value(), 12); // raised to once a month
        typeFrequency(Editor, rP2, 1, F::fptWeekly);
        // Weekly is more often than the monthly of the row before, so the entry is set back to
        // monthly. The third row is held by the second in the same way.
        EXPECT_EQ(Editor.edFreqSplit[rP2]->text(), TStdFunctions::FormatFrequencyText(1, F::fptMonthly));
        typeFrequency(Editor, rSpring, 1, F::fptWeekly);
        EXPECT_EQ(Editor.edFreqSplit[rSpring]->text(), TStdFunctions::FormatFrequencyText(1, F::fptMonthly));
        EXPECT_EQ(Editor.fneRounds[rSpring]->value(), 12);
        // Twice a year is less often than monthly, so the text is allowed; it needs only 2 rounds,
        // and the 12 already there stay.
        typeFrequency(Editor, rSpring, 2, F::fptYearly);
        EXPECT_EQ(Editor.fneRounds[rSpring]->value(), 12); // raised only, never lowered
        // Leaving a rounds edit below its row's frequency raises it; above it stays.
        Editor.fneRounds[rP1]->setValue(3);
        // Called directly because setValue moves no focus. The row's frequency is monthly, so 3 is
        // raised to 12.
        Editor.RoundsExit(rP1);
        EXPECT_EQ(Editor.fneRounds[rP1]->value(), 12);
        Editor.fneRounds[rSpring]->setValue(7);
        // This row now stands at twice a year, so 7 is above the 2 needed and is kept.
        Editor.RoundsExit(rSpring);
        EXPECT_EQ(Editor.fneRounds[rSpring]->value(), 7);
        // Trimming sets the rounds to the frequency itself and so can lower them, here from 7 to
        // 2.
        Editor.TrimRoundsClick();
        EXPECT_EQ(Editor.fneRounds[rSpring]->value(), 2);
        // Without calendar data every frequency per year is 0.
        Editor.seCalendarYear->setValue(2031);
        Editor.TrimRoundsClick();
        for (QDoubleSpinBox *rounds : Editor.fneRounds)
            EXPECT_EQ(rounds->value(), 0);
        EXPECT_EQ(Editor.neWeeks->text(), QStringLiteral("0.00"));
    });
}

TEST_F(BasisSetFormTest, WithoutTheModelDataRightOKShowsTheBalloonAndStoresNothing)
{
    rights->SetLevel(1);
    flush();
    // Created after the change of level and the flush, so that the count covers the editing alone.
    TSqliteWriteCounter writes(db.Connection());
    editBS([](TBasisSetForm &Editor) {
        // The form has to be shown first, or the isVisible check after OK would fail whatever OK
        // did.
        Editor.show();
        Editor.edtName->setText(QStringLiteral("Changed"));
        Editor.btnOK->click();
        EXPECT_TRUE(Editor.isVisible());
        EXPECT_NE(Editor.result(), int(QDialog::Accepted));
        EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("STOP !")));
        EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("User is NOT ALLOWED to make changes to data")));
        // OK left the form open, so it is closed here and the list gets a rejected result.
        Editor.reject();
    });
    EXPECT_EQ(writes.Writes(), 0) << writes.Log.constData();
}

TEST_F(BasisSetFormTest, NewBasisSetsNeedAFreeIDAndRepeatWhileAutoCreateIsOn)
{
    TUserList::GetActiveUser()->GetSettings()->SetAutoCreate(true);
    TFmBasisSetList list;
    list.LoadBasisSets();
    ASSERT_EQ(list.lstviewSets->topLevelItemCount(), 1);
    int shown = 0;
    list.RunModal = [&](TBasisSetForm &Editor) {
        // Ends the loop: the first two passes store N1 and N2, the third is turned down before any
        // field is touched. Without it NewClick would go on opening editors.
        if (++shown == 3)
            return int(QDialog::Rejected);
        // Checked on both passes, so the second also shows that nothing entered for N1 is carried
        // over to N2.
        EXPECT_EQ(Editor.edtID->text(), QString());
        EXPECT_EQ(Editor.seCalendarID->value(), 0);
        EXPECT_EQ(Editor.seCalendarYear->value(), 2000);
        EXPECT_EQ(Editor.TimeSetID[kSup]->value(), 1);
        EXPECT_EQ(Editor.pnPeriod[1]->text(), QStringLiteral("'Period 2'"));
        // The name is filled in as well, so that the taken ID is what keeps OK disabled. Changing
        // only the ID to N1 or N2 enables it.
        Editor.edtID->setText(QStringLiteral("BS"));
        Editor.edtName->setText(QStringLiteral("Taken"));
        EXPECT_FALSE(Editor.btnOK->isEnabled());
        Editor.edtID->setText(QStringLiteral("N%1").arg(shown));
        EXPECT_TRUE(Editor.btnOK->isEnabled());
        Editor.sePeriodID->setValue(1);
        Editor.btnOK->click();
        return Editor.result();
    };
    list.NewClick();
    EXPECT_EQ(shown, 3);
    // The one set from the start plus N1 and N2.
    EXPECT_EQ(list.lstviewSets->topLevelItemCount(), 3);
    reload();
    ASSERT_NE(basisSet(QStringLiteral("N2")), nullptr);
    ASSERT_NE(basisSet(QStringLiteral("N2"))->GetPeriodProfile(), nullptr);
    // The calendar number was left at 0, which is stored as no calendar, while the period set to 1
    // is found.
    EXPECT_EQ(basisSet(QStringLiteral("N2"))->GetCalendarProfile(), nullptr);
}

// A header click sorts the list by its column, a second click reverses; the pop-up's Copy and
// Paste add a copy of the clicked set (under the ID typed at the question), Cut takes a set out
// and Paste brings it back.
TEST_F(BasisSetFormTest, TheListSortsByTheClickedColumnAndCopiesCutsAndPastesSets)
{
    TClipboardScene scene(db, QStringLiteral("BT"));
    // The names run against the IDs, AA with Zeta and CC with Alpha, so sorting by name can't be
    // mistaken for sorting by ID.
    for (const auto &[id, name] : {std::pair{"AA", "Zeta"}, std::pair{"CC", "Alpha"}}) {
        auto *set = static_cast<TBasisSet *>(TPDList::GetInstance()->GetBasisSetList()->Add());
        set->SetUserID(QLatin1String(id));
        set->SetText(QLatin1String(name));
    }
    flush();
    TFmBasisSetList list;
    list.LoadBasisSets();
    list.resize(500, 400);
    // The clicks below aim at positions in the window, so header and rows need a size and a layout
    // first.
    list.show();
    QTreeWidget *rows = list.lstviewSets;
    const auto column = [rows](int Column) {
        QStringList out;
        for (int i = 0; i < rows->topLevelItemCount(); ++i)
            out << rows->topLevelItem(i)->text(Column);
        return out;
    };
    const auto clickHeader = [rows](int Column) {
        QHeaderView *header = rows->header();
        // Hits the middle of the section in the viewport's coordinates, which already take
        // sideways scrolling into account.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(Column) + header->sectionSize(Column) / 2, header->height() / 2));
    };
    // The list comes sorted by ID: the first click on it reverses, the next sorts up again.
    EXPECT_EQ(column(0), QStringList({"AA", "BS", "CC"}));
    clickHeader(0);
    EXPECT_EQ(column(0), QStringList({"CC", "BS", "AA"}));
    clickHeader(0);
    EXPECT_EQ(column(0), QStringList({"AA", "BS", "CC"}));
    clickHeader(1);
    // The expected order is made from the texts shown, so the name of BS need not be known here;
    // the check on AA then makes sure that the rows really moved.
    QStringList byName = column(1);
    byName.sort(Qt::CaseInsensitive);
    EXPECT_EQ(column(1), byName);
    EXPECT_EQ(column(0).last(), QStringLiteral("AA")) << "Zeta last";

    QStringList popup;
    for (QAction *a : list.pmList->actions())
        popup << a->objectName();
    EXPECT_EQ(popup, QStringList({"EditUndo1", "EditCut1", "EditCopy1", "EditPaste1", "EditDelete1"}));
    // Clicks the row as a user would. The ASSERT leaves only this lambda, so after a missing row
    // the test itself goes on.
    const auto click = [&](const char *ID) {
        QTreeWidgetItem *row = rows->findItems(QLatin1String(ID), Qt::MatchExactly).value(0);
        ASSERT_NE(row, nullptr) << ID;
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(row).center());
    };
    click("BS");
    // Triggering a disabled action does nothing, so the state is asserted before each of these two
    // steps.
    ASSERT_TRUE(list.EditCopy1->isEnabled());
    list.EditCopy1->trigger();
    ASSERT_TRUE(list.EditPaste1->isEnabled());
    list.EditPaste1->trigger();
    EXPECT_NE(basisSet(QStringLiteral("BT")), nullptr) << "the copy under the typed ID";
    EXPECT_EQ(rows->topLevelItemCount(), 4);

    click("AA");
    // Cut removes the set at once, not at the paste: the rows go from 4 to 3, and the paste brings
    // them back to 4 with the ID AA unchanged.
    list.EditCut1->trigger();
    EXPECT_EQ(basisSet(QStringLiteral("AA")), nullptr);
    EXPECT_EQ(rows->topLevelItemCount(), 3);
    list.EditPaste1->trigger();
    EXPECT_NE(basisSet(QStringLiteral("AA")), nullptr) << "pasted back";
    EXPECT_EQ(rows->topLevelItemCount(), 4);
}

} // namespace
} // namespace kv::test
