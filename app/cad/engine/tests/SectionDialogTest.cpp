// The section dialog offscreen over a customer on SQLite, driven by clicks and keys: the scale box
// rules, the placement boxes as optional radios with Ctrl+1 ... 8, the three validation messages,
// and the remembered values of a new section read back from the registry after the dialog is freed.
#include "app/cad/engine/FrmEditSection.h"
#include "app/cad/patterns/tests/PatternFixture.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include "app/shell/bases/FormBase.h"
#include "domain/drawings/DrawingLists.h"
#include "domain/drawings/ReportDrawings.h"
#include "domain/drawings/SectionLayouts.h"
#include "domain/drawings/Sections.h"
#include "persistence/collector/Collector.h"
#include "platform/registry/Registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace kv::test {
namespace {

// Registry key where the dialog keeps the values it remembers for new sections. SetUp and TearDown
// both delete it, so that a value stored in one case can't prefill the boxes of the next.
const QString kKey = TFormBase::SettingsRoot() + QStringLiteral("\\FormEditSection");

// Fixture with one report drawing and one layout to choose from, and an empty section list of the
// customer to fill. A case opens the dialog, feeds it mouse and key events, and then compares the
// widgets, the stored section or the registry key with the expected values.
class SectionDialog : public TPatternFixture {
protected:
    void SetUp() override
    {
        // The base comes first: the domain, the customer and the database used below are inherited
        // from it.
        TPatternFixture::SetUp();
        RegisterDrawingLists();
        TRegistry().DeleteKey(kKey);
        paper = static_cast<TReportDrawing *>(domain.GetReportDrawingList()->Add());
        paper->SetText(QStringLiteral("A4 portrait"));
        paper->SetWidth(794);
        paper->SetHeight(1123);
        a3 = static_cast<TSectionLayout *>(domain.GetSectionLayoutList()->Add());
        a3->SetText(QStringLiteral("Print A3"));
        // Right down and two columns are what choosing this layout has to bring into the dialog:
        // the box cbRightBottom and the text "2".
        a3->GetLegendLayout()->SetPlacement(TPlacement::plRightDown);
        a3->GetLegendLayout()->SetColumns(2);
        db.List->Update(nullptr);
    }
    void TearDown() override
    {
        TRegistry().DeleteKey(kKey);
        // The collector goes before the base fixture is torn down, the reverse of the order in
        // SetUp.
        TCollectorFactory::FreeCollector();
        TPatternFixture::TearDown();
    }
    // A dialog for a new section of the customer, shown and active.
    std::unique_ptr<TFormEditSection> open()
    {
        // The caller owns the dialog, so it is freed at the end of the caller's scope. The case on
        // remembered values puts its first dialog in a block of its own for this reason.
        auto dialog = std::make_unique<TFormEditSection>();
        dialog->SetList(customer->GetSectionList());
        dialog->SetNewMode(true);
        dialog->SetRandomColor();
        // Stands in for the choice of a drawing: a click on btnReport gets the paper at once, with
        // no second window to operate. The lambda holds this, so the dialog must not outlive the
        // fixture.
        dialog->ChooseReportDrawing = [this] { return paper; };
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        // Focus changes and key input depend on an active window. It is EXPECT and not ASSERT
        // because the method returns a value, and a failing ASSERT would return without one.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return dialog;
    }
    // Types Text into the box over what it holds.
    static void type(QLineEdit *Box, const QString &Text)
    {
        Box->setFocus();
        QTest::mouseDClick(Box, Qt::LeftButton);
        // Ctrl+A makes the selection independent of what the double click caught, which can be
        // just one word. Delete then empties the box, so an empty Text leaves it blank. The box
        // keeps the focus, so rules applied on leaving it don't run yet.
        QTest::keyClick(Box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Box, Qt::Key_Delete);
        QTest::keyClicks(Box, Text);
    }
    // Picks the layout of that text in the box by keys.
    static void chooseLayout(TFormEditSection &Dialog, const QString &Text)
    {
        QComboBox *box = Dialog.cbLayout;
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        // Walks down from the first entry until the text matches. The count bounds the walk, so a
        // layout that isn't in the box ends in the failed assertion below and not in an endless
        // loop. That assertion leaves this helper but not the calling case.
        for (int i = 0; i < box->count() && box->currentText() != Text; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        ASSERT_EQ(box->currentText(), Text);
    }
    QStringList checkedPlaces(TFormEditSection &Dialog) const
    {
        QStringList out;
        // Collects the names of the checked boxes in the panel, not just the first, so a
        // comparison with a single name also proves that no other box stayed on. Sorting makes the
        // result independent of the order in which the children are found.
        for (QCheckBox *b : Dialog.pnPaper->findChildren<QCheckBox *>())
            if (b->isChecked())
                out << b->objectName();
        out.sort();
        return out;
    }

    // Both come from the Add of the domain's lists and are not freed here.
    TReportDrawing *paper = nullptr;
    TSectionLayout *a3 = nullptr;
};

TEST_F(SectionDialog, TheScaleBoxKeepsToItsSteps)
{
    auto dialog = open();
    // Text typed and text expected once the box is left: 130 goes to the step 125, 20 and 9000 go
    // to the ends of the range, 50 and 5000, and text without a number gives 1:200.
    const struct {
        const char *Typed, *Left;
    } leaving[] = {{"1:130", "1:125"}, {"1:20", "1:50"}, {"1:9000", "1:5000"}, {"scale", "1:200"}, {"1:", "1:200"}};
    for (const auto &c : leaving) {
        type(dialog->edtScale, QLatin1String(c.Typed));
        // Tab moves the focus on, which is what starts the correction; the check after it proves
        // that the focus really left.
        QTest::keyClick(dialog->edtScale, Qt::Key_Tab);
        EXPECT_FALSE(dialog->edtScale->hasFocus());
        EXPECT_EQ(dialog->edtScale->text(), QLatin1String(c.Left)) << c.Typed;
    }
    // Arrow keys act on the typed text without leaving the box first. From 130 up leads to 150,
    // the next step above, and from 125 down to 100. Text without a number becomes 1:200 itself,
    // not the step after it.
    const struct {
        const char *Typed;
        Qt::Key Key;
        const char *After;
    } steps[] = {{"1:130", Qt::Key_Up, "1:150"}, {"1:125", Qt::Key_Down, "1:100"}, {"none", Qt::Key_Up, "1:200"}};
    for (const auto &c : steps) {
        type(dialog->edtScale, QLatin1String(c.Typed));
        QTest::keyClick(dialog->edtScale, c.Key);
        EXPECT_EQ(dialog->edtScale->text(), QLatin1String(c.After)) << c.Typed;
    }
    // The last row above ended at 1:200, so the control has to stand at 200 although it was not
    // used itself. The click three pixels below its top edge then goes one step on, to 225.
    EXPECT_EQ(dialog->udScale->Position, 200) << "the up-down follows";
    // The up arrow of the up-down control.
    QTest::mouseClick(dialog->udScale, Qt::LeftButton, {}, QPoint(dialog->udScale->width() / 2, 3));
    EXPECT_EQ(dialog->edtScale->text(), "1:225");
}

TEST_F(SectionDialog, PlacementBoxesAreRadiosThatMayAllBeOff)
{
    auto dialog = open();
    // Starts from no checked box, whatever the dialog opened with.
    dialog->SetPlacement(TPlacement::plHidden);
    QTest::mouseClick(dialog->cbLeftTop, Qt::LeftButton);
    QTest::mouseClick(dialog->cbRightTop, Qt::LeftButton);
    EXPECT_EQ(checkedPlaces(*dialog), QStringList{"cbRightTop"});
    EXPECT_EQ(dialog->GetPlacement(), TPlacement::plRightUp);
    // A click on the box that is already on turns it off and gives plHidden, which a plain radio
    // button would not allow.
    QTest::mouseClick(dialog->cbRightTop, Qt::LeftButton);
    EXPECT_EQ(checkedPlaces(*dialog), QStringList{});
    EXPECT_EQ(dialog->GetPlacement(), TPlacement::plHidden);

    // Ctrl+1 ... 8 toggle the boxes in their order.
    dialog->edtName->setFocus();
    // The digits run row by row from left to right; the middle of the page has no box, so the
    // second row has two.
    const char *order[] = {"cbLeftTop", "cbTopMiddle", "cbRightTop", "cbLeftMiddle", "cbRightMiddle", "cbLeftBottom",
                           "cbBottomMiddle", "cbRightBottom"};
    // Each digit is pressed twice, on and off, so the next one starts with no box checked. The
    // keys go to the name box to show that the shortcuts work while the user is typing there.
    for (int k = 0; k < 8; ++k) {
        QTest::keyClick(dialog->edtName, Qt::Key(Qt::Key_1 + k), Qt::ControlModifier);
        EXPECT_EQ(checkedPlaces(*dialog), QStringList{QLatin1String(order[k])}) << k + 1;
        QTest::keyClick(dialog->edtName, Qt::Key(Qt::Key_1 + k), Qt::ControlModifier);
        EXPECT_EQ(checkedPlaces(*dialog), QStringList{}) << k + 1;
    }
    EXPECT_EQ(dialog->cbRightBottom->toolTip(), "Press Ctrl+8 to enable or disable object");

    // A layout brings its legend's place and columns.
    chooseLayout(*dialog, QStringLiteral("Print A3"));
    EXPECT_EQ(checkedPlaces(*dialog), QStringList{"cbRightBottom"});
    EXPECT_EQ(dialog->edtColumns->text(), "2");
}

TEST_F(SectionDialog, OkShowsTheThreeMessagesInOrderThenStoresTheSection)
{
    auto dialog = open();
    // Each click on OK has to stop at the first missing value and show one message. The name is
    // emptied first, then filled; the report is chosen next, and the layout is still missing at
    // the third click.
    type(dialog->edtName, QString());
    QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    type(dialog->edtName, QStringLiteral("North wing"));
    QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    QTest::mouseClick(dialog->btnReport, Qt::LeftButton);
    EXPECT_EQ(dialog->edtReport->text(), "A4 portrait");
    QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    ASSERT_EQ(prompt.Shown.size(), 3);
    EXPECT_EQ(prompt.Shown[0].Text, "The Name must not be empty!");
    EXPECT_EQ(prompt.Shown[1].Text, "The report must not be empty, select one from the list.");
    EXPECT_EQ(prompt.Shown[2].Text, "The Layout is missing, select one from the list.");
    for (const TPrompt &p : prompt.Shown) {
        EXPECT_EQ(p.Caption, "Error");
        EXPECT_EQ(p.Type, TMsgDlgType::mtError);
    }
    EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
    // A refused OK must not leave a half-filled section in the customer's list.
    EXPECT_EQ(customer->GetSectionList()->GetCount(), 0);

    chooseLayout(*dialog, QStringLiteral("Print A3"));
    // The layout has just set right down. The first click moves the place to right top and the
    // second turns it off, so plHidden below shows that the user's choice wins over the layout's,
    // while the two columns stay as the layout set them.
    QTest::mouseClick(dialog->cbRightTop, Qt::LeftButton);
    QTest::mouseClick(dialog->cbRightTop, Qt::LeftButton); // no box: hidden
    type(dialog->edtScale, QStringLiteral("1:130"));
    // This click also takes the focus from the scale box, so 1:130 has become 1:125 before OK
    // reads it.
    QTest::mouseClick(dialog->cbShowGridAreaOnPrint, Qt::LeftButton);
    QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(customer->GetSectionList()->GetCount(), 1);
    auto *section = static_cast<TSection *>(customer->GetSectionList()->GetItem(0));
    EXPECT_EQ(section->GetText(), "North wing");
    EXPECT_EQ(section->GetReportDrawing(), paper);
    EXPECT_EQ(section->GetSectionLayout(), a3);
    EXPECT_EQ(section->GetLegendPlacment(), TPlacement::plHidden);
    EXPECT_EQ(section->GetScale(), 125) << "the box was left before OK";
    EXPECT_EQ(section->GetColumns(), 2);
    EXPECT_TRUE(section->GetShowGridAreaOnPrint());
    EXPECT_EQ(section->GetColor(), dialog->GetColor());
}

TEST_F(SectionDialog, ANewSectionOpensWithTheLastUsedNameAndTheRememberedValues)
{
    {
        auto first = open();
        type(first->edtName, QStringLiteral("South wing"));
        QTest::mouseClick(first->btnReport, Qt::LeftButton);
        chooseLayout(*first, QStringLiteral("Print A3"));
        // Place and columns are changed after the layout is chosen, as the choice sets both: top
        // middle replaces right down, and 3 replaces 2.
        QTest::mouseClick(first->cbTopMiddle, Qt::LeftButton);
        type(first->edtColumns, QStringLiteral("3"));
        type(first->edtScale, QStringLiteral("1:150"));
        QTest::mouseClick(first->cbShowGridAmountOnPrint, Qt::LeftButton);
        QTest::mouseClick(first->btnOK, Qt::LeftButton);
        ASSERT_FALSE(first->isVisible());
    }
    TRegistry reg;
    // SetUp deleted the key, so the values read from here on were written by the first dialog.
    ASSERT_TRUE(reg.OpenKey(kKey, false));
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("DrawingIndex")), paper->GetOID());
    // The place is stored as the number of the enum value, so a new order of TPlacement would
    // change the meaning of values already in a user's registry.
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("Placement")), int(TPlacement::plTopMiddle));
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("Column")), 3);
    EXPECT_EQ(reg.ReadString(QStringLiteral("Scale")), "1:150");
    EXPECT_TRUE(reg.ReadBool(QStringLiteral("ShowGridAmountOnPrint")));
    EXPECT_FALSE(reg.ReadBool(QStringLiteral("ShowGridAreaOnPrint")));

    // Five rounds give a random colour more chances to come out white. Each round ends with
    // reject, so the later ones also show that a cancelled dialog leaves the remembered values as
    // they were.
    for (int i = 0; i < 5; ++i) {
        auto next = open();
        EXPECT_EQ(next->edtName->text(), "South wing");
        // The whole name is selected, so that typing replaces it.
        EXPECT_EQ(next->edtName->selectedText(), "South wing");
        EXPECT_NE(next->GetColor(), 0xFFFFFF) << "a random colour, never white";
        EXPECT_EQ(next->edtReport->text(), "A4 portrait");
        EXPECT_EQ(next->cbLayout->currentText(), "Print A3");
        EXPECT_EQ(checkedPlaces(*next), QStringList{"cbTopMiddle"});
        EXPECT_EQ(next->edtColumns->text(), "3");
        EXPECT_EQ(next->edtScale->text(), "1:150");
        EXPECT_TRUE(next->cbShowGridAmountOnPrint->isChecked());
        EXPECT_FALSE(next->cbShowGridAreaOnPrint->isChecked());
        next->reject();
    }
}

TEST_F(SectionDialog, AnExistingSectionShowsItsOwnValues)
{
    auto *section = static_cast<TSection *>(customer->GetSectionList()->Add());
    section->SetText(QStringLiteral("East"));
    section->SetScale(75);
    section->SetReportDrawing(paper);
    section->SetSectionLayout(a3);
    // Left middle and four columns differ from the layout's right down and two, so the case fails
    // if showing the section applies the layout's values over its own.
    section->SetLegendPlacment(TPlacement::plLeftMiddle);
    section->SetColumns(4);
    section->SetLandScape(true);
    section->SetRevisionID(QStringLiteral("r7"));
    db.List->Update(nullptr);
    TFormEditSection dialog;
    dialog.SetList(customer->GetSectionList());
    // SetObject takes the place of SetNewMode here: the boxes have to show the section and not the
    // remembered values.
    dialog.SetObject(section);
    dialog.show();
    EXPECT_EQ(dialog.edtName->text(), "East");
    EXPECT_EQ(dialog.edtScale->text(), "1:75");
    EXPECT_EQ(dialog.edtReport->text(), "A4 portrait");
    EXPECT_EQ(dialog.cbLayout->currentText(), "Print A3");
    EXPECT_EQ(checkedPlaces(dialog), QStringList{"cbLeftMiddle"});
    EXPECT_EQ(dialog.edtColumns->text(), "4");
    EXPECT_TRUE(dialog.cbRotatedSectionInfo->isChecked());
    EXPECT_EQ(dialog.edRevisionID->text(), "r7");
    dialog.reject();
}

} // namespace
} // namespace kv::test
