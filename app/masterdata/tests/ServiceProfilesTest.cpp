// The service-profile list frame and editor over a basis set on SQLite: a new profile is stored
// with its frequency profiles (a typed ID that names none stays a reference by that ID), a taken
// ID keeps OK off, the row shows the profile, and a read-only user cannot confirm.

#include "app/components/values/GridBox.h"
#include "app/masterdata/FraPgmCode.h"
#include "app/masterdata/FraServProfList.h"
#include "app/masterdata/FrmServiceProfile.h"
#include "app/masterdata/FrmFreqList.h"
#include "app/masterdata/FrmServiceProfileSelection.h"
#include "app/masterdata/tests/BasisModelFixture.h"
#include "app/shell/bases/SummaryChart.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramCodes.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/ui/Ports.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTest>
#include <QTreeWidget>
#include <QtCharts/QPieSeries>

#include <functional>
#include <vector>

namespace kv::test {
namespace {

// The fixture gives the inventory kind one frequency profile, D "Daily", which the tests then
// enter or pick in the editor. Input goes through the list frame or straight into a
// TServiceProfileForm, where StoreProfile copies the fields into a profile that the test has added
// itself. Dialogs opened on the way are answered by hooks, and stored values are read back after
// another log-on. The widget arrays count from 0 while the stored fields count periods from 1, so
// index 1 belongs to period 2.
class ServiceProfiles : public BasisModelTest {
protected:
    void SetUp() override
    {
        BasisModelTest::SetUp();
        auto *daily = static_cast<TFreqProfile *>(basisSet->ObjectSet(TObjectType::otInventory)->GetFreqProfileList()->Add());
        daily->SetUserID(QStringLiteral("D"));
        daily->SetText(QStringLiteral("Daily"));
        db.List->Update(nullptr);
    }
    // Answers null when no profile has the ID. Tests with a local variable named profile have to
    // call this through this->.
    TServiceProfile *profile(const QString &UserID)
    {
        return static_cast<TServiceProfile *>(basisSet->GetServiceProfileList()->GetItemByID(UserID));
    }
};

TEST_F(ServiceProfiles, ANewProfileIsStoredWithItsFrequencyProfilesAndShownInItsRow)
{
    TFrameServProfList frame;
    frame.SetBasisSetAndCustomer(basisSet, customer);
    frame.RunModal = [](QDialog &Dialog) {
        auto &editor = dynamic_cast<TServiceProfileForm &>(Dialog);
        EXPECT_FALSE(editor.cbFreqID[6]->isEnabled()) << "outdoor";
        editor.edID->setText(QStringLiteral("sp1"));
        editor.edName->setText(QStringLiteral("Standard"));
        // An ID and a name are enough for OK; the frequency profiles may stay empty.
        EXPECT_TRUE(editor.btnOK->isEnabled());
        editor.cbFreqID[0]->setText(QStringLiteral("D"));
        // Setting the text from code is followed by this call each time, so that the box matches
        // its chosen item to the typed ID.
        editor.cbFreqID[0]->UpdateItemIndexFromText();
        // No frequency profile has this ID. The box keeps the text, and the name field shows the
        // message checked below.
        editor.cbFreqID[2]->setText(QStringLiteral("NONE"));
        editor.cbFreqID[2]->UpdateItemIndexFromText();
        editor.RefreshNames();
        EXPECT_EQ(editor.edFreqName[0]->text(), QStringLiteral("Daily"));
        EXPECT_EQ(editor.edFreqName[2]->text(), QStringLiteral("<< The object do not exists! >>"));
        // Index 1 is the alternate programme of period 2, so the text turns up in colAlt2, in
        // upper case.
        editor.SP_AltPgm[1]->setText(QStringLiteral("a1"));
        return int(QDialog::Accepted);
    };
    frame.NewItem();
    db.List->Update(nullptr);
    // The typed "sp1" is found as "SP1". If it had not been stored, the lookup would give null and
    // no row would be expected.
    QTreeWidgetItem *row = frame.FindItem(profile(QStringLiteral("SP1")));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(TFrameServProfList::colInv), QStringLiteral("D"));
    EXPECT_EQ(row->text(TFrameServProfList::colWall), QStringLiteral("NONE"));
    EXPECT_EQ(row->text(TFrameServProfList::colAlt2), QStringLiteral("A1"));
    // The chart is off, so the usage columns show a dash instead of a count.
    EXPECT_EQ(row->text(TFrameServProfList::colTotalRooms), QStringLiteral("-"));

    logOn();
    TServiceProfile *stored = profile(QStringLiteral("SP1"));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetText(), QStringLiteral("Standard"));
    ASSERT_NE(stored->GetFreqProfile(TObjectType::otInventory), nullptr);
    EXPECT_EQ(stored->GetFreqProfile(TObjectType::otInventory)->GetUserID(), QStringLiteral("D"));
    // NONE has no profile object behind it, so the wall kind is checked by its ID alone, whereas D
    // also resolves to an object.
    EXPECT_EQ(stored->FreqProfileID(TObjectType::otWall), QStringLiteral("NONE"));

    // The same ID again is refused; the stored profile shows in the editor.
    TServiceProfileForm again(nullptr, basisSet, nullptr, TFormMode::fmAdd);
    // The name is set too, so the taken ID is the only thing that can keep OK off.
    again.edID->setText(QStringLiteral("SP1"));
    again.edName->setText(QStringLiteral("Other"));
    EXPECT_FALSE(again.btnOK->isEnabled());
    TServiceProfileForm edit(nullptr, basisSet, stored, TFormMode::fmUpdate);
    EXPECT_EQ(edit.cbFreqID[0]->text(), QStringLiteral("D"));
    EXPECT_EQ(edit.edFreqName[0]->text(), QStringLiteral("Daily"));
    EXPECT_FALSE(edit.edID->isEnabled());
    EXPECT_TRUE(edit.btnOK->isEnabled());
    rights->SetLevel(1);
    // The level changed after the editor was built, so the button's state has to be worked out
    // again by hand.
    edit.UpdateOKButton();
    EXPECT_FALSE(edit.btnOK->isEnabled());
}

TEST_F(ServiceProfiles, ThePickerAnswersTheSelectedProfiles)
{
    for (const char *id : {"A", "B"}) {
        auto *p = static_cast<TServiceProfile *>(basisSet->GetServiceProfileList()->Add());
        p->SetUserID(QLatin1String(id));
    }
    db.List->Update(nullptr);
    TServiceProfileSelectionForm picker;
    picker.FrServProfList->SetBasisSet(basisSet);
    // selectAll follows the view's selection mode, so more than one row can be chosen only after
    // this call.
    picker.SetMultiSelection();
    EXPECT_EQ(picker.GetSelectedProfile(), nullptr);
    picker.FrServProfList->lvList->selectAll();
    EXPECT_EQ(picker.GetSelectedProfiles().size(), 2u);
    // With several rows selected the single getter still answers one of them; which one is left
    // open.
    EXPECT_NE(picker.GetSelectedProfile(), nullptr);
}

TEST_F(ServiceProfiles, EachPeriodsCodeIsEditedInItsFrameAndAProgramIDBringsItsCode)
{
    // Programme codes come from the TPDList instance and not from the basis set that holds the
    // service profiles.
    auto *codes = static_cast<TProgramCodeList *>(TPDList::GetInstance()->GetProgramCodeList());
    auto *code = static_cast<TProgramCode *>(codes->Add());
    code->SetUserID(QStringLiteral("521"));
    // The type ties the code to period 2, which is why the same ID finds nothing when it is typed
    // for period 1 below.
    code->SetPgmType(TPgmType::ptP2);
    code->SetDays(5);
    code->SetFloorThorough(2);
    code->SetInventoryThorough(1);
    db.List->Update(nullptr);

    TServiceProfileForm editor(nullptr, basisSet, nullptr, TFormMode::fmAdd);
    editor.edID->setText(QStringLiteral("SP2"));
    editor.edName->setText(QStringLiteral("Codes"));
    EXPECT_EQ(editor.FrPgmCode[1]->GetPeriodDays(), 31);
    // The picker's choice goes into the edit; the code of that ID into the period's frame.
    TPgmType asked = TPgmType::ptJoint;
    editor.PickProgramCode = [&asked](TPgmType Type, const QString &) -> std::optional<QString> {
        asked = Type;
        return QStringLiteral("521");
    };
    // The double-click asks for a code of the edit's own period. The answer 521 then loads that
    // code into the frame beside it: 5 days and 1 for inventory.
    QTest::mouseDClick(editor.SP_Pgm[1], Qt::LeftButton);
    EXPECT_EQ(asked, TPgmType::ptP2);
    EXPECT_EQ(editor.SP_Pgm[1]->text(), QStringLiteral("521"));
    EXPECT_EQ(editor.FrPgmCode[1]->GetDays(), 5);
    EXPECT_EQ(editor.FrPgmCode[1]->GetInventoryThorough(), 1);
    // The same ID in period 1 names no code: red, and the frame keeps its own values.
    editor.SP_Pgm[0]->setText(QStringLiteral("521"));
    EXPECT_EQ(editor.SP_Pgm[0]->palette().color(QPalette::Text), QColor(Qt::red));
    // Period 1 gets its values by hand, because its ID brought none. The first two are days and
    // floor, read back below as 3 and 1.
    editor.FrPgmCode[0]->SetCodes(3, 1, 0);
    // The alternate buttons use the same hook, and index 2 asks for the type of period 3.
    editor.sbAltPgmP[2]->click();
    EXPECT_EQ(asked, TPgmType::ptAltP3);

    auto *profile = static_cast<TServiceProfile *>(basisSet->GetServiceProfileList()->Add());
    db.List->Update(nullptr);
    // StoreProfile fills a profile that already exists in the list; adding it and flushing the
    // result are left to the caller.
    editor.StoreProfile(profile);
    db.List->Update(nullptr);
    logOn();
    // The local variable above hides the method of the same name, hence this->.
    TServiceProfile *stored = this->profile(QStringLiteral("SP2"));
    ASSERT_NE(stored, nullptr);
    TProgramInfo *program = stored->GetProgramInfo();
    EXPECT_EQ(program->GetPgmP2(), QStringLiteral("521"));
    // Period 2 stores the values brought by code 521, and period 1 those set by hand, although its
    // ID names no code.
    EXPECT_EQ(program->GetP2Days(), 5);
    EXPECT_EQ(program->GetP2ThoFlo(), 2);
    EXPECT_EQ(program->GetP1Days(), 3);
    EXPECT_EQ(program->GetP1ThoFlo(), 1);
    // Nothing was entered for period 3, and its days are stored as -1, which keeps it apart from a
    // real 0.
    EXPECT_EQ(program->GetP3Days(), -1);

    // The stored codes come back into the frames, even where they differ from the ID's code.
    program->SetP2ThoInv(0);
    TServiceProfileForm edit(nullptr, basisSet, stored, TFormMode::fmUpdate);
    EXPECT_EQ(edit.FrPgmCode[1]->GetInventoryThorough(), 0);
    EXPECT_EQ(edit.FrPgmCode[0]->GetDays(), 3);

    // A period without days has no programme.
    basisSet->GetPeriodProfile()->SetPeriodDays3(0);
    edit.show();
    EXPECT_FALSE(edit.FrPgmCode[2]->isEnabled());
    EXPECT_FALSE(edit.SP_Pgm[2]->isEnabled());
    EXPECT_TRUE(edit.FrPgmCode[1]->isEnabled());
}

// The programmes and their alternates share one place: "Pgm."'s button turns between them, and
// what was typed on either page is stored.
TEST_F(ServiceProfiles, ThePgmButtonTurnsBetweenTheNormalAndTheAlternatePrograms)
{
    TServiceProfileForm editor(nullptr, basisSet, nullptr, TFormMode::fmAdd);
    editor.edID->setText(QStringLiteral("SP3"));
    editor.edName->setText(QStringLiteral("Turned"));
    editor.show();
    ASSERT_EQ(editor.nbPgms->count(), 2);
    EXPECT_EQ(editor.nbPgms->widget(0)->objectName(), QStringLiteral("Normal"));
    EXPECT_EQ(editor.nbPgms->widget(1)->objectName(), QStringLiteral("Alternate"));
    // Checks both the page index and the widgets of all three periods, so a page that turns but
    // leaves a control of the other set in view is caught too.
    const auto expectPage = [&](bool Alternate) {
        EXPECT_EQ(editor.nbPgms->currentIndex(), Alternate ? 1 : 0);
        for (std::size_t p = 0; p < 3; ++p) {
            // isVisible is true only if every parent is visible as well, so the editor must have
            // been shown before this is called.
            EXPECT_EQ(editor.SP_Pgm[p]->isVisible(), !Alternate) << p;
            EXPECT_EQ(editor.FrPgmCode[p]->isVisible(), !Alternate) << p;
            EXPECT_EQ(editor.sbPgmP[p]->isVisible(), !Alternate) << p;
            EXPECT_EQ(editor.SP_AltPgm[p]->isVisible(), Alternate) << p;
            EXPECT_EQ(editor.sbAltPgmP[p]->isVisible(), Alternate) << p;
        }
    };
    expectPage(false);
    editor.SP_Pgm[0]->setText(QStringLiteral("n1"));
    // The one button works both ways: this click turns to the alternates and the next one back.
    QTest::mouseClick(editor.sbPgm, Qt::LeftButton);
    expectPage(true);
    editor.SP_AltPgm[0]->setText(QStringLiteral("a1"));
    QTest::mouseClick(editor.sbPgm, Qt::LeftButton);
    expectPage(false);

    auto *profile = static_cast<TServiceProfile *>(basisSet->GetServiceProfileList()->Add());
    db.List->Update(nullptr);
    // The editor is back on the normal page here, so the alternate text is stored from a page that
    // is out of view.
    editor.StoreProfile(profile);
    db.List->Update(nullptr);
    logOn();
    TServiceProfile *stored = this->profile(QStringLiteral("SP3"));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetProgramInfo()->GetPgmP1(), QStringLiteral("N1"));
    EXPECT_EQ(stored->GetProgramInfo()->GetAltPgmP1(), QStringLiteral("A1"));
}

TEST_F(ServiceProfiles, TheHiddenHelpButtonSaysItIsNotImplemented)
{
    TScriptedPrompt prompt;
    SetPromptPort(&prompt);
    TServiceProfileForm editor(nullptr, basisSet, nullptr, TFormMode::fmAdd);
    editor.show();
    EXPECT_FALSE(editor.btnHelp->isVisible());
    // click() works on a hidden button as long as it is enabled, so the handler can be reached
    // without showing the button.
    editor.btnHelp->click();
    // The port is cleared before the assertion below, since a failing ASSERT leaves the test at
    // once and the port would keep pointing to a destroyed local object.
    SetPromptPort(nullptr);
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Caption, QStringLiteral("Function call"));
    EXPECT_EQ(prompt.Shown[0].Text, QStringLiteral("This feature is not implementet, yet !"));
    EXPECT_TRUE(editor.isVisible()) << "the editor stays open";
}

TEST_F(ServiceProfiles, F3OrADoubleClickInAFrequencyBoxPicksFromItsKindsProfiles)
{
    auto *weekly = static_cast<TFreqProfile *>(basisSet->ObjectSet(TObjectType::otInventory)->GetFreqProfileList()->Add());
    weekly->SetUserID(QStringLiteral("W"));
    weekly->SetText(QStringLiteral("Weekly"));
    db.List->Update(nullptr);
    TServiceProfileForm editor(nullptr, basisSet, nullptr, TFormMode::fmAdd);
    editor.cbFreqID[0]->setText(QStringLiteral("D"));
    editor.cbFreqID[0]->UpdateItemIndexFromText();
    // The picker shows the box's profile chosen; the answer decides what the box then holds.
    struct TCase {
        bool DoubleClick;
        int Answer;
        TFreqProfile *Chosen;
        const char *Shown, *Expected;
    };
    // The rounds build on each other, so their order matters. The box starts with D; rejecting W
    // leaves D, accepting W changes it to W, and accepting with no selection keeps W, which is
    // also what the third picker shows on opening.
    for (const TCase &c : {TCase{false, QDialog::Rejected, weekly, "D", "D"}, TCase{true, QDialog::Accepted, weekly, "D", "W"},
                           TCase{false, QDialog::Accepted, nullptr, "W", "W"}}) {
        // A fresh list for each round lets the comparison below prove that the picker ran exactly
        // once.
        QStringList preselected;
        // The hook refers to variables of this round, so it must be replaced before the picker is
        // opened again outside it.
        editor.RunPicker = [&](QDialog &Picker) {
            auto &list = dynamic_cast<TFormFreqList &>(Picker);
            TFreqProfile *shown = list.GetSelectedProfile();
            preselected << (shown ? shown->GetUserID() : QStringLiteral("-"));
            list.SelectProfile(c.Chosen);
            return c.Answer;
        };
        // F3 is sent as a key release without a press, so the box has to react to the release.
        if (c.DoubleClick)
            QTest::mouseDClick(editor.cbFreqID[0], Qt::LeftButton);
        else
            QTest::keyRelease(editor.cbFreqID[0], Qt::Key_F3);
        EXPECT_EQ(preselected, QStringList{QLatin1String(c.Shown)}) << c.Expected;
        EXPECT_EQ(editor.cbFreqID[0]->text(), QLatin1String(c.Expected));
        EXPECT_EQ(editor.edFreqName[0]->text(), editor.cbFreqID[0]->text() == QStringLiteral("W") ? QStringLiteral("Weekly")
                                                                                               : QStringLiteral("Daily"));
    }
    // The floor box offers the floor kind's profiles, which hold no inventory one.
    bool offered = true;
    editor.RunPicker = [&](QDialog &Picker) {
        auto &list = dynamic_cast<TFormFreqList &>(Picker);
        // The floor list does not contain this profile, so selecting it cannot make it the
        // selected one.
        list.SelectProfile(weekly);
        offered = list.GetSelectedProfile() == weekly;
        return int(QDialog::Rejected);
    };
    QTest::keyRelease(editor.cbFreqID[1], Qt::Key_F3);
    EXPECT_FALSE(offered);
}

// With the chart on, each row's usage columns are the customer's counts of its profile (one walk
// for the whole fill), a row updated later is counted again, and each used profile has a slice.
TEST_F(ServiceProfiles, TheUsageColumnsAreTheCustomersCountsOfEachProfile)
{
    const auto add = [&](const char *UserID) {
        auto *p = static_cast<TServiceProfile *>(basisSet->GetServiceProfileList()->Add());
        p->SetUserID(QLatin1String(UserID));
        return p;
    };
    TServiceProfile *a = add("A"), *b = add("B"), *unused = add("U");
    std::vector<TLevel *> rooms;
    // Collects the levels without children, which serve as rooms. A missing child list and an
    // empty one both count as none. The type is std::function because a lambda held by auto could
    // not call itself by name.
    const std::function<void(TLevel &)> leaves = [&](TLevel &Level) {
        TLevelList *children = Level.GetLevelList();
        if (!children || children->GetCount() == 0)
            rooms.push_back(&Level);
        for (int i = 0; children && i < children->GetCount(); ++i)
            leaves(*static_cast<TLevel *>(children->GetItem(i)));
    };
    for (int i = 0; i < customer->GetLevelList()->GetCount(); ++i)
        leaves(*static_cast<TLevel *>(customer->GetLevelList()->GetItem(i)));
    // The test needs three rooms; stopping here keeps the indexes below within range.
    ASSERT_GE(rooms.size(), 3u);
    rooms[0]->GetServiceInfo()->SetServiceProfile(a);
    rooms[1]->GetServiceInfo()->SetServiceProfile(a);
    // Profile a now has one active and one inactive room, b has one room and U none, so the total,
    // active and inactive counts of a differ from each other or from zero.
    rooms[1]->SetInActive(true);
    rooms[2]->GetServiceInfo()->SetServiceProfile(b);

    TFrameServProfList frame;
    frame.SetBasisSetAndCustomer(basisSet, customer);
    frame.SetShowChart(true);
    // The order follows the column pairs: all rooms, active ones, inactive ones.
    const TActives states[] = {{TActivities::acActive, TActivities::acInactive}, {TActivities::acActive}, {TActivities::acInactive}};
    const auto expectCounts = [&](TServiceProfile *P) {
        // Puts the profile's ID into failure messages, since the same checks run for several rows.
        SCOPED_TRACE(P->GetUserID().toStdString());
        QTreeWidgetItem *row = frame.FindItem(P);
        // ASSERT leaves only this lambda, not the whole test, and needs it to return void.
        ASSERT_NE(row, nullptr);
        // Room and area columns alternate, hence the step of 2. For k = 1 the offsets reach the
        // active pair, and for k = 2 the inactive one.
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(row->text(TFrameServProfList::colTotalRooms + 2 * k),
                      QString::number(customer->GetAmountByBaseObject(P, states[k])));
            EXPECT_EQ(row->text(TFrameServProfList::colTotalArea + 2 * k),
                      QString::number(customer->GetAreaByBaseObject(P, states[k]), 'f', 2));
        }
    };
    for (TServiceProfile *p : {a, b, unused})
        expectCounts(p);
    // The fixed numbers back up the comparison with the customer's own counts, which would also
    // hold if both sides were zero.
    EXPECT_EQ(frame.FindItem(a)->text(TFrameServProfList::colTotalRooms), QStringLiteral("2"));
    EXPECT_EQ(frame.FindItem(a)->text(TFrameServProfList::colInactiveRooms), QStringLiteral("1"));
    EXPECT_EQ(frame.ChartSumming->Series()->count(), 2); // the unused profile has no slice

    // The room moves from b to a, so a rises from 2 to 3. Only a's row is updated, and so only
    // that row is checked again.
    rooms[2]->GetServiceInfo()->SetServiceProfile(a);
    frame.UpdateListItem(a);
    expectCounts(a);
    EXPECT_EQ(frame.FindItem(a)->text(TFrameServProfList::colTotalRooms), QStringLiteral("3"));
}

} // namespace
} // namespace kv::test
