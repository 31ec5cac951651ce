// The presenters of the key information page over a host that records what they ask: the area
// rules, the index the number follows, the level-type selector and the marks' looks.
#include "app/components/values/GridBox.h"
#include "app/components/values/NumEdit.h"
#include "app/properties/AddressPage.h"
#include "app/properties/AreaPage.h"
#include "app/properties/KeyInfoPage.h"
#include "app/properties/QualityPage.h"
#include "utilities/FnpNumericEdit.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <bitset>
#include <set>

namespace kv::test {
namespace {

// Drives the area, key information, address and quality pages against a fake host that keeps its
// whole state in plain fields. An edit in a control reaches NoteEditedControl, which drops it
// under busy reason 0 or 3 and otherwise counts it and records the control with its write function
// in List. The tests then read List, BeginEdits, EditState, NewType and Shown to see what a page
// asked for. They also set these fields directly, and since nothing resets them within a test, a
// step that counts has to clear them first.
struct TFakeHost : IPageHost {
    // The result is true only when the change list itself is the sender, that is during a replay.
    // An ordinary edit gets false, and its write waits in the list as Apply.
    bool NoteEditedControl(QObject *Sender, bool, TChangeList::TApply Apply) override
    {
        // This check comes before all others, so a page being filled neither counts an edit nor
        // adds to the list.
        if (Busy.test(0) || Busy.test(3))
            return false;
        if (Sender == &List)
            return true;
        ++BeginEdits;
        List.RecordControl(qobject_cast<QWidget *>(Sender), std::move(Apply));
        return false;
    }
    TLevel *ReplayLevel() const override { return List.GetLevel(); }
    QObject *ReplayControl() const override { return List.CurrentControl(); }
    // Reasons index a bitset of 16, so a value outside 0 to 15 makes test, set and reset throw.
    // The flags do not nest: setting one twice and clearing it once leaves it clear.
    bool IsBusy(int Reason) const override { return Busy.test(size_t(Reason)); }
    void SetBusyFlag(int Reason) override { Busy.set(size_t(Reason)); }
    void ClearBusyFlag(int Reason) override { Busy.reset(size_t(Reason)); }
    int GetEditState() const override { return EditState; }
    // States 1 and 2 both count as adding; 0 is browsing and 3 is the edit of an existing record.
    bool IsAddingLevel() const override { return EditState == 1 || EditState == 2; }
    TLevel *CurrentLevel() const override { return nullptr; }
    TCustomer *CurrentCustomer() const override { return Customer; }
    TBasisSet *CurrentBasisSet() const override { return nullptr; }
    TBaseList *HygienicRoomTypes() const override { return nullptr; }
    void BeginEdit() override { ++BeginEdits; }
    void ConfirmEdit() override {}
    // A missing record starts state 1 and an existing one state 3, so the address test can tell
    // from EditState which was asked for. State 1 also makes IsAddingLevel true.
    void BeginRecordEdit(bool Exists) override { EditState = Exists ? 3 : 1; }
    void EndRecordEdit() override { EditState = 0; }
    void FinishPropertyEdit() override { ++Finished; }
    bool CanSavePage(int) const override { return true; }
    void SetBrowseModeButtons() override {}
    void SetEditModeButtons() override {}
    TLevelType GetNewLevelType() const override { return NewType; }
    void SetNewLevelType(TLevelType Type) override { NewType = Type; }
    bool CurrentIsFirstNode() const override { return false; }
    std::vector<TLevelType> CurrentChildTypes() const override { return Children; }
    bool IsDefaultLevelType(TLevelType Type) const override { return Defaults.count(int(Type)) > 0; }
    std::int32_t ActiveUserID() const override { return 1; }
    QString FurnishLevelName(int Level) const override { return QStringLiteral("Furnish %1").arg(Level); }
    QString ContactTypeName(int Type) const override { return QStringLiteral("Contact %1").arg(Type); }
    void ShowBuildingLevelControls(TLevelType Type) override { Shown.push_back(Type); }

    TChangeList List;
    std::bitset<16> Busy;
    int EditState = 0;
    int BeginEdits = 0;
    TLevelType NewType = TLevelType::ltNone;
    std::vector<TLevelType> Children;
    // These are the numbers of ltCustomer, ltBuilding, ltFloor and ltRoom, the stops of the
    // selector when Shift is not held.
    std::set<int> Defaults{5, 8, 11, 14};
    std::vector<TLevelType> Shown;
    TCustomer *Customer = nullptr;
    int Finished = 0;
};

class PagePresenters : public testing::Test {
protected:
    // Shows net and gross as the property refresh does, under busy reason 3.
    void show(double Net, double Gross)
    {
        // The flag has to span both SetValue calls, or the fill would be recorded as two user
        // edits. The difference is refreshed by an explicit call before the flag is cleared.
        host.SetBusyFlag(3);
        areas.neAreaNetto->SetValue(Net);
        areas.neAreaBrutto->SetValue(Gross);
        areas.RefreshAreaDifference();
        host.ClearBusyFlag(3);
    }
    double net() const { return areas.neAreaNetto->GetValueM2(); }
    double gross() const { return areas.neAreaBrutto->Value(); }
    double difference() const { return areas.neAreaDiff->Value(); }

    // The pages take host and panel by reference, so both are declared before them and outlive
    // them.
    TFakeHost host;
    QWidget panel;
    TAreaPage areas{host, panel};
    TKeyInfoPage keyInfo{host, panel};
};

TEST_F(PagePresenters, TheAreasKeepNetGrossAndDifferenceConsistentAndRecordBoth)
{
    struct TCase {
        const char *Name;
        double Net, Gross;
        bool TypeGross;
        double Typed, Net2, Gross2, Difference;
    };
    // Each case starts from a difference of 10. Gross 45 gives net 45 - 10 = 35. Net 60 exceeds
    // gross 50, so gross follows to 60 and the difference drops to 0. Gross 5 would give net -5,
    // so net becomes 5 and the difference 0. Gross 70 gives net 60.
    const TCase cases[] = {{"gross 45 keeps the difference", 40, 50, true, 45, 35, 45, 10},
                           {"net 60 raises the gross area", 40, 50, false, 60, 60, 60, 0},
                           {"gross 5 below the difference", 40, 50, true, 5, 5, 5, 0},
                           {"gross 70 moves the net area up", 40, 50, true, 70, 60, 70, 10}};
    for (const TCase &c : cases) {
        // The list outlives a case, so it is emptied here; otherwise the count of 2 would hold for
        // the first case only.
        host.List.Clear();
        show(c.Net, c.Gross);
        EXPECT_EQ(host.List.Count(), 0) << c.Name << ": a fill records nothing";
        if (c.TypeGross)
            areas.neAreaBrutto->SetValue(c.Typed);
        else
            areas.neAreaNetto->SetValue(c.Typed);
        EXPECT_DOUBLE_EQ(net(), c.Net2) << c.Name;
        EXPECT_DOUBLE_EQ(gross(), c.Gross2) << c.Name;
        EXPECT_DOUBLE_EQ(difference(), c.Difference) << c.Name;
        // One typed value records both controls: the area adjusted by the page has to be saved
        // too, or the stored pair would no longer match what is shown.
        EXPECT_EQ(host.List.Count(), 2) << c.Name << ": the adjusted area is written too";
        EXPECT_FALSE(host.IsBusy(4));
        EXPECT_TRUE(areas.AreaEdited);
    }
    // An empty net area gives no difference.
    show(40, 50);
    // An empty net area is not treated as 0, which would have given a difference of 50.
    areas.neAreaNetto->clear();
    areas.RefreshAreaDifference();
    EXPECT_EQ(difference(), 0);
}

TEST_F(PagePresenters, AreasRefuseTheMinusKeyAndANewLevelsWallIsHeightTimesCircumference)
{
    show(40, 50);
    for (QWidget *edit : std::initializer_list<QWidget *>{areas.neAreaNetto, areas.neAreaBrutto}) {
        edit->setFocus();
        // The key is sent straight to the edit, so a sign that got through would change the value
        // or record an edit; the checks below rule out both.
        QTest::keyClick(edit, Qt::Key_Minus);
    }
    EXPECT_DOUBLE_EQ(net(), 40);
    EXPECT_DOUBLE_EQ(gross(), 50);
    EXPECT_EQ(host.List.Count(), 0);

    host.EditState = 1;
    // Circumference and height are filled under the flag, so they do not count in the list. The
    // wall area follows with the net edit afterwards: 10 * 2.5 = 25.
    host.SetBusyFlag(3);
    areas.neCircumference->SetValue(10);
    areas.neHeight->SetValue(2.5);
    host.ClearBusyFlag(3);
    // Net 42 stays below gross 50, so the gross area needs no adjustment and only the net edit is
    // recorded, unlike the cases of the test before.
    areas.neAreaNetto->SetValue(42);
    EXPECT_DOUBLE_EQ(areas.neAreaWall->GetValueM2(), 25);
    EXPECT_DOUBLE_EQ(areas.neAreaTotalNetto->GetValueM2(), 42);

    areas.neCircumference->SetValue(12);
    EXPECT_TRUE(areas.CircumferenceEdited);
    EXPECT_EQ(areas.neCircumference->toolTip(), QStringLiteral("12 m"));
    areas.seFurnishLevel->setValue(7);
    EXPECT_EQ(areas.seFurnishLevel->toolTip(), QStringLiteral("Furnish 7"));
    EXPECT_EQ(host.List.Count(), 3) << "net, circumference, furnish level: the gross area stayed";
}

TEST_F(PagePresenters, ANewLevelsNumberFollowsItsIndexUntilTypedAndFillsRecordNothing)
{
    keyInfo.Fill(nullptr);
    host.EditState = 1;
    // Two steps stand for typing 1 and then 2; the number has to follow each, not just the first.
    // Once the number is typed as 7 it keeps that value, even when the index becomes 123.
    keyInfo.edUserIndex->setText(QStringLiteral("1"));
    keyInfo.edUserIndex->setText(QStringLiteral("12"));
    EXPECT_EQ(keyInfo.edUserNumber->text(), QStringLiteral("12"));
    keyInfo.edUserNumber->setText(QStringLiteral("7"));
    keyInfo.edUserIndex->setText(QStringLiteral("123"));
    EXPECT_EQ(keyInfo.edUserNumber->text(), QStringLiteral("7"));
    // The index was set three times and the number changed as well, yet the count is 2: a control
    // takes one entry however often it changes.
    EXPECT_EQ(host.List.Count(), 2);

    // Under busy reason 3 nothing is recorded and no edit begins.
    host.List.Clear();
    // The state is put back to browsing and the counters to zero, so that the zeros below speak
    // for the two fills alone.
    host.EditState = 0;
    host.BeginEdits = 0;
    host.SetBusyFlag(3);
    keyInfo.edName->setText(QStringLiteral("filled"));
    areas.seFurnishLevel->setValue(3);
    host.ClearBusyFlag(3);
    EXPECT_EQ(host.List.Count(), 0);
    EXPECT_EQ(host.BeginEdits, 0);
}

TEST_F(PagePresenters, DifferingValuesShowItalicOnlyForTheMarkers)
{
    // The marker has to match exactly, as "[ ]" with a blank shows upright. Italic and upright
    // cases alternate on one edit, so a font that was not switched back would be noticed.
    const std::pair<const char *, bool> cases[] = {{"[]", true}, {"[ ]", false}, {"-11554433", true}, {"Room", false}, {"", false}};
    for (const auto &[text, italic] : cases) {
        ShowEditValue(*keyInfo.edName, QString::fromLatin1(text));
        EXPECT_EQ(keyInfo.edName->font().italic(), italic) << text;
    }
}

TEST_F(PagePresenters, TheLevelTypeButtonsStepWithinTheBoundsAndByDefaultLevels)
{
    using T = TLevelType;
    // With Shift each type, never beyond one less than the smallest child's type.
    host.Children = {T::ltFloor, T::ltRoom};
    // The smallest child is ltFloor, 11, so the bound is 10, ltFloorGrp. Five clicks still end
    // there, which shows that further clicks at the bound change nothing.
    host.NewType = T::ltBuildingGrp;
    for (int i = 0; i < 5; ++i)
        keyInfo.sbNextLevelSelectMouseUp(Qt::ShiftModifier);
    EXPECT_EQ(host.NewType, T::ltFloorGrp);
    EXPECT_EQ(host.Shown.back(), T::ltFloorGrp);
    EXPECT_EQ(keyInfo.PanelHeaderKeyInfo->text(), QStringLiteral("Floor Group"));
    // Without Shift only the default levels 5, 8, 11, 14.
    host.Children.clear();
    host.NewType = T::ltCustomer;
    keyInfo.sbNextLevelSelectMouseUp(Qt::NoModifier);
    EXPECT_EQ(host.NewType, T::ltBuilding);
    // Control behaves like no modifier: the step goes from 8 to the next default level 11 and not
    // to 10. Shift alone switches to single steps.
    keyInfo.sbNextLevelSelectMouseUp(Qt::ControlModifier);
    EXPECT_EQ(host.NewType, T::ltFloor);
    host.NewType = T::ltRoom;
    const int edits = host.BeginEdits;
    keyInfo.sbNextLevelSelectMouseUp(Qt::NoModifier);
    EXPECT_EQ(host.NewType, T::ltRoom) << "15 is no default level";
    EXPECT_EQ(host.BeginEdits, edits) << "an unchanged type begins no edit";
    keyInfo.sbPrevLevelSelectMouseUp(Qt::NoModifier);
    EXPECT_EQ(host.NewType, T::ltFloor);
    EXPECT_GT(host.BeginEdits, edits);
    // The predicate accepts only ltBuilding, the parent's own type, and the result has to lie
    // strictly below the parent in the tree. No candidate is left between 8 and 11, so the type
    // stays.
    EXPECT_EQ(PreviousLevelType(T::ltFloor, int(T::ltBuilding), false, [](T t) { return t == T::ltBuilding; }), T::ltFloor)
        << "not above the parent's type";
    EXPECT_EQ(PreviousLevelType(T::ltFloor, int(T::ltBuilding), true, [](T) { return false; }), T::ltFloorGrp);
    EXPECT_EQ(PreviousLevelType(T::ltBuildingPart, int(T::ltBuilding), true, [](T) { return false; }), T::ltBuildingPart);

    // The buttons: off for 0 and 5, on for 6, left as they were for 16.
    const std::pair<T, bool> looks[] = {{T::ltNone, false}, {T::ltCustomerPart, true}, {T::ltCustomer, false}};
    // The order goes off, on, off, so each entry has to change the buttons or keep them for a
    // reason of its own, and the loop ends with them off.
    for (const auto &[type, enabled] : looks) {
        keyInfo.ShowLevelTypeControls(type);
        EXPECT_EQ(keyInfo.sbNextLevelSelect->isEnabled(), enabled) << int(type);
        EXPECT_EQ(keyInfo.sbPrevLevelSelect->isEnabled(), enabled) << int(type);
    }
    // Type 16 is tried from both sides: after ltCustomer the buttons are off and stay off, after
    // ltRoom they are on and stay on.
    keyInfo.ShowLevelTypeControls(EnumValue<T>(16));
    EXPECT_FALSE(keyInfo.sbNextLevelSelect->isEnabled());
    keyInfo.ShowLevelTypeControls(T::ltRoom);
    keyInfo.ShowLevelTypeControls(EnumValue<T>(16));
    EXPECT_TRUE(keyInfo.sbNextLevelSelect->isEnabled());
    // The selector shows while a level is added, the marks otherwise.
    EXPECT_TRUE(keyInfo.lblLevel->isHidden());
    EXPECT_EQ(keyInfo.Panel17->text(), QStringLiteral("Calc. And Draw Details"));
    // Changing the state does not repaint the page; the selector replaces the marks when
    // ShowLevelTypeControls is called again. The checks use isHidden because the panel is never
    // shown, so isVisible would be false in either state.
    host.EditState = 1;
    keyInfo.ShowLevelTypeControls(T::ltRoom);
    EXPECT_FALSE(keyInfo.lblLevel->isHidden());
    EXPECT_TRUE(keyInfo.pnCalcInfo->isHidden());
    EXPECT_EQ(keyInfo.Panel17->text(), QStringLiteral("Level"));
}

TEST(KeyInfoMarks, LockIconAndDrawingQuality)
{
    // Customer locked by: nobody, the active user (1), another user (2).
    EXPECT_FALSE(LockIconVisible(0, 1, false));
    // The arguments are the locking user, the active user and whether the level is locked. A level
    // lock shows the icon even for the user who holds the customer.
    EXPECT_FALSE(LockIconVisible(1, 1, false)) << "locked by the active user itself";
    EXPECT_TRUE(LockIconVisible(1, 1, true)) << "unless the level is locked";
    EXPECT_TRUE(LockIconVisible(2, 1, false));
    EXPECT_EQ(DrawnQualityMark(true, 1).Caption, QStringLiteral("Draft"));
    EXPECT_EQ(DrawnQualityMark(true, 1).Look, TMarkLook::SwitchedOff);
    EXPECT_EQ(DrawnQualityMark(true, 0).Caption, QStringLiteral("Prof."));
    EXPECT_EQ(DrawnQualityMark(true, 0).Look, TMarkLook::Applies);
    // With false as first argument the look is NotApplying, although the same quality 1 gives
    // SwitchedOff above.
    EXPECT_EQ(DrawnQualityMark(false, 1).Look, TMarkLook::NotApplying);
}

TEST_F(PagePresenters, TheWebButtonOpensOnlyWebLinksAndTypingAnAddressBeginsARecordEdit)
{
    const std::pair<const char *, const char *> links[] = {{"example.org", "http://example.org"},
                                                           {" https://example.org/a?b=1 ", "https://example.org/a?b=1"},
                                                           {"example.org:8080/x", "http://example.org:8080/x"},
                                                           {"file:///etc/passwd", ""},
                                                           {"file:C:/Windows/notepad.exe", ""},
                                                           {"javascript:alert(1)", ""},
                                                           {"mailto:a@example.org", ""},
                                                           {"ftp://example.org", ""},
                                                           {"http://", ""},
                                                           {"", ""}};
    for (const auto &[typed, opened] : links)
        EXPECT_EQ(WebLinkOf(QString::fromLatin1(typed)), QString::fromLatin1(opened)) << typed;

    QWidget addressPanel;
    TAddressPage page(host, addressPanel);
    QStringList opened, mailed;
    // Both actions are replaced by recorders that report success, so the clicks start no browser
    // or mail program.
    page.OpenLink = [&](const QString &Link) { opened << Link; return true; };
    page.SendMail = [&](const QString &Address) { mailed << Address; return true; };
    page.ShowLevelAddresses(nullptr);
    EXPECT_EQ(host.EditState, 0) << "showing begins no edit";
    EXPECT_FALSE(page.btnSendEmail->isEnabled());

    page.Adr[TAddressPage::Email]->setText(QStringLiteral("office@example.org"));
    EXPECT_TRUE(page.btnSendEmail->isEnabled());
    // The first typed character of an address opens the record edit by itself; as no address was
    // shown, the host was asked for a new record and stands in state 1.
    EXPECT_EQ(host.EditState, 1) << "no stored address: a new one";
    page.btnSendEmail->click();
    EXPECT_EQ(mailed, QStringList{QStringLiteral("office@example.org")});
    page.Adr[TAddressPage::Email]->clear();
    EXPECT_FALSE(page.btnSendEmail->isEnabled());

    page.Adr[TAddressPage::WebAdress]->setText(QStringLiteral("example.org"));
    ASSERT_TRUE(page.btnGotoWeb->isEnabled());
    page.btnGotoWeb->click();
    // The click that follows must open nothing, so the list of opened links still holds just the
    // first one.
    page.Adr[TAddressPage::WebAdress]->setText(QStringLiteral("file:///home"));
    page.btnGotoWeb->click();
    EXPECT_EQ(opened, QStringList{QStringLiteral("http://example.org")});
    EXPECT_EQ(host.List.Count(), 0) << "addresses never enter the change list";

    // Another kind finishes the pending edit first and shows its header.
    page.sbAdr[1]->click();
    EXPECT_EQ(host.Finished, 1);
    EXPECT_EQ(page.AddressType, 2);
    EXPECT_TRUE(page.sbAdr[1]->isChecked());
    EXPECT_EQ(page.PanelHeaderAdresses->text(), QStringLiteral("Post Adress"));
}

TEST_F(PagePresenters, WithoutABasisSetTheQualityAndNIRListsStayAndAChangeIsRecordedOnce)
{
    QWidget qualityPanel, servicePanel;
    // The boxes get qualityPanel as parent, which deletes them. The panels are declared before the
    // page and so outlive it.
    const auto grid = [&](const char *Name) {
        auto *box = new components::TGridBox(&qualityPanel);
        box->setObjectName(QString::fromLatin1(Name));
        return box;
    };
    const auto edit = [&] { return new QLineEdit(&qualityPanel); };
    TQualityPage quality(host, qualityPanel, servicePanel, {grid("cbQualProfID"), grid("gbHygienicRoomType"), edit(), edit(), edit()});
    quality.Fill(nullptr);
    EXPECT_EQ(quality.edNIRInfo[1]->text(), QStringLiteral("NIR Secondary Profile"));
    EXPECT_TRUE(quality.Label55->isHidden());
    // Each box gets one row of two quoted fields, so it is visible afterwards whether a list was
    // kept or refilled.
    for (components::TGridBox *box : {quality.cbQualProfID, quality.gbNIR[0], quality.gbHygienicRoomType})
        box->Items().Add(QStringLiteral("\"Q1\",\"kept\""));
    // The event is sent directly to each box, since the panel is not shown and real focus would
    // not arrive. Gaining focus is the moment a box refreshes its list.
    QFocusEvent in(QEvent::FocusIn);
    for (QWidget *box : std::initializer_list<QWidget *>{quality.cbQualProfID, quality.gbNIR[0], quality.gbHygienicRoomType})
        QApplication::sendEvent(box, &in);
    EXPECT_EQ(quality.cbQualProfID->Items().Count(), 1);
    EXPECT_EQ(quality.gbNIR[0]->Items().Count(), 1);
    // The host returns null for both the basis set and the hygienic types. The first leaves the
    // profile lists as they are; the second empties this list, which does not depend on a basis
    // set.
    EXPECT_EQ(quality.gbHygienicRoomType->Items().Count(), 0) << "the hygienic list is always the global one";
    EXPECT_EQ(host.List.Count(), 0);
    // Choosing a row is the first real edit, so the count goes from 0 to 1. The box then shows the
    // first field of the row, Q1, and not the whole quoted text.
    quality.gbNIR[0]->SetItemIndex(0);
    EXPECT_EQ(host.List.Count(), 1);
    EXPECT_EQ(quality.gbNIR[0]->text(), QStringLiteral("Q1"));
}

} // namespace
} // namespace kv::test
