// The room-text editor and its dialog driven as a user would: type buttons, period choices,
// clicks on the panel, the set's name, fonts, and the dialog's remembered grid settings.

#include "app/cad/texts/FraLevelText.h"
#include "app/cad/texts/FrmLevelText.h"
#include "app/cad/texts/tests/TextsFixture.h"

#include "platform/registry/Registry.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>

namespace kv::test {
namespace {

// Opens a TFormLevelText on the fixture's set "Plan" and checks that each user action ends in the
// right room text, widget state or stored value. The usual path is a type button, then a click on
// TextLevelPanel, which adds a TRoomText to the set and a TTextObject to the panel. The helpers
// button and insert wrap that path. Positions are written to the database when the dialog is
// freed, so tests that read stored values reset it first. The grid settings pass from one dialog
// to the next through a registry key, which the constructor deletes.
class RoomTextEditor : public TextsFixture {
protected:
    RoomTextEditor()
    {
        // Every case starts without remembered grid settings, whatever ran before it.
        TRegistry().DeleteKey(TFormBase::SettingsRoot() + QStringLiteral("\\FormLevelText"));
        dialog = std::make_unique<TFormLevelText>(&domain);
        dialog->SetRoomTextSet(plan);
        dialog->show();
        // The frame belongs to the dialog, so this pointer must not be used after dialog.reset().
        frame = dialog->Frame();
        // EXPECT and not ASSERT, because the ASSERT macros return a value-less result and do not
        // compile in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    // Some tests free the dialog themselves, so the pointer is checked before a picture is taken.
    ~RoomTextEditor() override
    {
        // A look at the editor for the one who asks for it.
        if (const char *folder = std::getenv("KALVORA_TEXTS_SHOTS"); folder && dialog)
            dialog->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/room-text-editor-%1.png")
                                                                   .arg(testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
    // Turns to the page first, so that the button is visible when it is clicked; the page stays
    // open afterwards. An unknown caption is reported but does not stop the test, and null is
    // returned.
    QToolButton *button(int Page, const char *Caption)
    {
        frame->PageControlText->setCurrentIndex(Page);
        QToolButton *b = frame->TypeButton(Page, QLatin1String(Caption));
        EXPECT_NE(b, nullptr) << Caption;
        return b;
    }
    // Chooses the type button and clicks on the panel; the type of the room text added, -1 for none.
    int insert(int Page, const char *Caption, QPoint At = {200, 200}, Qt::KeyboardModifiers Modifiers = {})
    {
        QTest::mouseClick(button(Page, Caption), Qt::LeftButton, Modifiers);
        // Counted after the type was chosen and before the panel is clicked, so the difference
        // comes from the panel click alone.
        const int before = plan->GetRoomTextList()->GetCount();
        // QTest sends the click straight to the panel, even where a text already lies at that
        // point. Repeated inserts at the default place therefore still add texts.
        QTest::mouseClick(frame->TextLevelPanel, Qt::LeftButton, {}, At);
        if (plan->GetRoomTextList()->GetCount() == before)
            return -1;
        TTextObject *current = frame->TextLevelPanel->GetTextList()->GetCurrent();
        // The result is also -1 when a text was added but none is current.
        return current ? int(current->GetRoomText()->GetTextType()) : -1;
    }
    // Plain numbers can be compared with the -1 of insert and with the literal type numbers used
    // below.
    static int type(TCAD_TextRefType T) { return int(T); }

    std::unique_ptr<TFormLevelText> dialog;
    TFrameLevelText *frame = nullptr;
};

TEST_F(RoomTextEditor, TheSetsTextsAndNameAreShown)
{
    EXPECT_EQ(dialog->windowTitle(), "Room texts");
    EXPECT_EQ(frame->edtName->text(), "Plan");
    EXPECT_FALSE(frame->edtName->isReadOnly());
    // These are the fixture's two texts, name and area, in the order in which the tests reach them
    // as Items(0) and Items(1).
    EXPECT_EQ(frame->TextLevelPanel->GetTextList()->Count(), 2);
    EXPECT_EQ(frame->PageControlText->count(), 10);
    EXPECT_EQ(frame->PageControlText->tabText(6), "Comments & Notes");
    // A pressed ButtonClear means that no type is chosen, which is the state a dialog opens in.
    EXPECT_TRUE(frame->ButtonClear->isChecked());
    EXPECT_EQ(frame->ComboBoxFont->itemText(0), "[Standard]");
    EXPECT_NE(frame->ComboBoxFont->findText(QStringLiteral("Title")), -1);
}

TEST_F(RoomTextEditor, PeriodChoicesAdjustTheInsertedType)
{
    frame->PageControlText->setCurrentIndex(TFrameLevelText::pgFloorMethods);
    frame->ComboBoxPeriod->setCurrentIndex(2); // "Period 2"
    // The caption stays the same for all periods; the tooltip and the inserted type follow the
    // combo.
    EXPECT_EQ(button(2, "Nm-1 ID")->toolTip(), TextRefTypeToStr(TCAD_TextRefType::trFlMethNorm1Period2ID));
    EXPECT_EQ(insert(2, "Nm-1 ID"), type(TCAD_TextRefType::trFlMethNorm1Period2ID));

    frame->PageControlText->setCurrentIndex(TFrameLevelText::pgProgramCode);
    // The same period combo serves both pages, so it must still sit in the dialog after the page
    // has changed.
    EXPECT_EQ(frame->ComboBoxPeriod->window(), dialog.get());
    frame->ComboBoxPeriod->setCurrentIndex(1); // "Period 1"
    EXPECT_EQ(insert(3, "Program code"), type(TCAD_TextRefType::trProgramPeriod1Code));
    EXPECT_EQ(insert(3, "Alt. or pgm."), type(TCAD_TextRefType::trPgmPrioritizedP1));
    // A joint program has one type for all periods: with "Period 1" still chosen, the type stays
    // trPgmJoint.
    EXPECT_EQ(insert(3, "Joint pgm.code"), type(TCAD_TextRefType::trPgmJoint));
    frame->ComboBoxPeriod->setCurrentIndex(2);
    // The three types are checked by number, so a value put into the enum ahead of them would be
    // noticed here.
    EXPECT_EQ(insert(3, "Cleaning Days"), 198);
    EXPECT_EQ(insert(3, "Tho. Floor Days"), 199);
    EXPECT_EQ(insert(3, "Tho. Inv. Days"), 200);
    // Ties the literal 198 to its enum name.
    EXPECT_EQ(type(TCAD_TextRefType::trProgramPeriod2CodeCleaningDays), 198);
    // Entry 0 stands for the actual period, which has types of its own.
    frame->ComboBoxPeriod->setCurrentIndex(0);
    EXPECT_EQ(insert(3, "Cleaning Days"), type(TCAD_TextRefType::trProgramActualPeriodCodeCleaningDays));
    EXPECT_EQ(button(3, "Tho. Inv. Days")->toolTip(), "Thorough Inventory Days");

    // The time and cost page has a period combo of its own, independent of the one used above.
    frame->cbPeriodSelectionTimeCost->setCurrentIndex(5); // "Periodic 2"
    EXPECT_EQ(insert(5, "Time, basis"), type(TCAD_TextRefType::trAvgDailyTimePeriodic2));
    EXPECT_EQ(insert(5, "Cost, basis"), type(TCAD_TextRefType::trAvgDailyCostPeriodic2));
    // The periodic choices leave the trim and total buttons disabled; going back to "Period 3"
    // must enable them again.
    EXPECT_FALSE(button(5, "Time, trim")->isEnabled());
    EXPECT_FALSE(button(5, "Time, total")->isEnabled());
    frame->cbPeriodSelectionTimeCost->setCurrentIndex(3); // "Period 3"
    EXPECT_TRUE(button(5, "Time, trim")->isEnabled());
    EXPECT_EQ(insert(5, "Cost, total"), type(TCAD_TextRefType::trAvgDailyCostTotalPeriod3));
}

TEST_F(RoomTextEditor, CommentAndNotesInsertTheTypesTheirCaptionsName)
{
    EXPECT_EQ(insert(6, "Comment"), type(TCAD_TextRefType::trComment));
    EXPECT_EQ(insert(6, "Notes"), type(TCAD_TextRefType::trNote));
}

TEST_F(RoomTextEditor, DepartmentRowsHoldAnIDAndANameButton)
{
    frame->PageControlText->setCurrentIndex(7);
    QWidget *page = frame->PageControlText->widget(7);
    // findChildren returns the children in the order they were created, so row n has its ID button
    // at 2n and its name button at 2n + 1. Row 3, "Department D", has 6 and 7.
    const QList<QToolButton *> buttons = page->findChildren<QToolButton *>();
    ASSERT_EQ(buttons.size(), 20);
    const QList<QLabel *> rows = page->findChildren<QLabel *>();
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows.at(3)->text(), "Department D");
    EXPECT_EQ(buttons.at(6)->text(), "ID");
    EXPECT_EQ(buttons.at(7)->text(), "Name");
    QTest::mouseClick(buttons.at(7), Qt::LeftButton);
    QTest::mouseClick(frame->TextLevelPanel, Qt::LeftButton, {}, QPoint(200, 200));
    // The second button of the row must give the name type and not the ID type.
    EXPECT_EQ(frame->TextLevelPanel->GetTextList()->GetCurrent()->GetTextType(), TCAD_TextRefType::trDepartmentDName);
}

TEST_F(RoomTextEditor, TypeButtonsComeUpAfterOneTextUnlessChosenWithShift)
{
    QToolButton *nameButton = button(0, "Name");
    QTest::mouseClick(nameButton, Qt::LeftButton);
    EXPECT_TRUE(nameButton->isChecked());
    EXPECT_FALSE(frame->ButtonClear->isChecked());
    QTest::mouseClick(nameButton, Qt::LeftButton); // a second click takes the choice back
    EXPECT_FALSE(nameButton->isChecked());
    EXPECT_TRUE(frame->ButtonClear->isChecked());

    const int before = plan->GetRoomTextList()->GetCount();
    // With Shift the button stays down after an insert, so the three clicks below add three texts.
    QTest::mouseClick(nameButton, Qt::LeftButton, Qt::ShiftModifier);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(frame->TextLevelPanel, Qt::LeftButton, {}, QPoint(150 + 10 * i, 120 + 20 * i));
    EXPECT_EQ(plan->GetRoomTextList()->GetCount(), before + 3);
    EXPECT_TRUE(nameButton->isChecked());

    // Choosing another type without Shift ends the held choice of "Name".
    QTest::mouseClick(button(0, "Index"), Qt::LeftButton);
    QTest::mouseClick(frame->TextLevelPanel, Qt::LeftButton, {}, QPoint(150, 250));
    // The first click used up the choice of "Index". This one finds no type chosen, so it adds
    // nothing and clears the selection: three texts and one make before + 4.
    QTest::mouseClick(frame->TextLevelPanel, Qt::LeftButton, {}, QPoint(150, 270));
    EXPECT_EQ(plan->GetRoomTextList()->GetCount(), before + 4);
    EXPECT_TRUE(frame->ButtonClear->isChecked());
    EXPECT_EQ(frame->TextLevelPanel->GetTextList()->GetCurrent(), nullptr);
}

TEST_F(RoomTextEditor, TheInsertedTextTakesTheChosenFontAndTheComboFollowsTheSelection)
{
    // The font is chosen before the insert, because the new text takes whatever the combo shows at
    // that moment.
    frame->ComboBoxFont->setCurrentIndex(frame->ComboBoxFont->findText(QStringLiteral("Title")));
    insert(0, "Index", {100, 150});
    TTextObject *added = frame->TextLevelPanel->GetTextList()->GetCurrent();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetRoomText()->GetSystemFont(), title);
    // The x of the click becomes the left margin, with no snapping in between.
    EXPECT_EQ(added->GetRoomText()->GetMarginX(), 100);
    EXPECT_EQ(added->GetCaption(), TextRefTypeToStr(TCAD_TextRefType::trIndex));

    TTextObject *areaObject = frame->TextLevelPanel->GetTextList()->Items(1);
    QTest::mouseClick(areaObject, Qt::LeftButton, {}, QPoint(5, 5));
    // The combo must not keep showing "Title" for a text that does not use it.
    EXPECT_EQ(frame->ComboBoxFont->currentIndex(), -1);
    // Choosing a font in the combo gives it to the selected texts.
    frame->ComboBoxFont->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand.
    emit frame->ComboBoxFont->activated(0);
    EXPECT_EQ(area->GetSystemFont()->GetText(), "[Standard]");
}

TEST_F(RoomTextEditor, PositionsShowFourTimesAndReachTheDatabaseWhenTheDialogIsFreed)
{
    TTextObject *nameObject = frame->TextLevelPanel->GetTextList()->Items(0);
    QTest::mouseClick(nameObject, Qt::LeftButton, {}, QPoint(5, 5));
    // The text is held at (5, 5), so dropping that point on (35, 17) of the panel puts its corner
    // at (30, 12). The labels show four times that, 120 and 48.
    drag(nameObject, QPoint(5, 5), nameObject->mapFromParent(QPoint(35, 17)));
    EXPECT_EQ(frame->LabelX->text(), "120");
    EXPECT_EQ(frame->LabelY->text(), "48");
    EXPECT_EQ(stored(name, "MarginX").toInt(), 40); // nothing written while the dialog lives
    // Freeing the dialog is what writes the margins; the read above still found the old 40.
    dialog.reset();
    EXPECT_EQ(stored(name, "MarginX").toInt(), 30);
    EXPECT_EQ(stored(name, "MarginY").toInt(), 12);
}

TEST_F(RoomTextEditor, DeleteAndAlignWorkOnTheSelection)
{
    EXPECT_FALSE(frame->ActionDelete->isEnabled());
    TTextObject *areaObject = frame->TextLevelPanel->GetTextList()->Items(1);
    TTextObject *nameObject = frame->TextLevelPanel->GetTextList()->Items(0);
    QTest::mouseClick(nameObject, Qt::LeftButton, {}, QPoint(5, 5));
    // Shift adds the area text to the selection in place of replacing it.
    QTest::mouseClick(areaObject, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    QTest::mouseClick(frame->ButtonAlignLeft, Qt::LeftButton);
    // The name text moves from 40 to 12, the left edge of the area text, which is the leftmost.
    EXPECT_EQ(nameObject->x(), 12);
    EXPECT_TRUE(frame->ActionDelete->isEnabled());
    QTest::mouseClick(frame->btnDelete, Qt::LeftButton);
    EXPECT_EQ(frame->TextLevelPanel->GetTextList()->Count(), 0);
    // Deleting takes the texts out of the set as well as off the panel.
    EXPECT_EQ(plan->GetRoomTextList()->GetCount(), 0);
    EXPECT_FALSE(frame->ActionDelete->isEnabled());
}

TEST_F(RoomTextEditor, TheStandardSetKeepsItsNameAndAnEmptyNameDisablesOK)
{
    frame->edtName->selectAll();
    QTest::keyClick(frame->edtName, Qt::Key_Backspace);
    // The empty name does reach the set; what it blocks is OK.
    EXPECT_EQ(plan->GetText(), "");
    EXPECT_FALSE(dialog->ButtonOK->isEnabled());
    QTest::keyClicks(frame->edtName, QStringLiteral("Plan B"));
    EXPECT_EQ(plan->GetText(), "Plan B");
    EXPECT_TRUE(dialog->ButtonOK->isEnabled());
    dialog->SetRoomTextSet(standardSet());
    EXPECT_TRUE(frame->edtName->isReadOnly());
    // The field is read-only for the standard set, so the typed letter is ignored.
    QTest::keyClicks(frame->edtName, QStringLiteral("x"));
    EXPECT_EQ(standardSet()->GetText(), "[Standard]");
}

TEST_F(RoomTextEditor, WithoutASetThePanelAddsNothing)
{
    dialog->SetRoomTextSet(nullptr);
    EXPECT_EQ(frame->TextLevelPanel->GetTextList()->Count(), 0);
    EXPECT_FALSE(frame->TextLevelPanel->isEnabled());
    const int before = plan->GetRoomTextList()->GetCount();
    // A type can still be chosen without a set, so it is the panel that has to refuse the click.
    QTest::mouseClick(button(0, "Name"), Qt::LeftButton);
    QTest::mouseClick(frame->TextLevelPanel, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(frame->TextLevelPanel->GetTextList()->Count(), 0);
    EXPECT_EQ(plan->GetRoomTextList()->GetCount(), before);
    // The rule that an empty name disables OK does not apply when there is no set.
    EXPECT_TRUE(dialog->ButtonOK->isEnabled());
}

TEST_F(RoomTextEditor, TheRoomTextCommandEditsTheFirstSet)
{
    // Frees the fixture's dialog, so that the modal window found below is the one the command
    // opens.
    dialog.reset();
    QString shownName;
    // A count is never negative, so -1 would show that the lambda did not get as far as reading
    // the dialog.
    int shownTexts = -1;
    // ShowLevelTextsDialog does not return until its dialog closes. The timer is therefore started
    // before the call and fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto *modal = qobject_cast<TFormLevelText *>(QApplication::activeModalWidget());
        ASSERT_NE(modal, nullptr);
        shownName = modal->Frame()->edtName->text();
        shownTexts = modal->Frame()->TextLevelPanel->GetTextList()->Count();
        // Closes the dialog, without which the call below would not come back.
        QTest::mouseClick(modal->ButtonOK, Qt::LeftButton);
    });
    // With null for the set, the command falls back to the first one in the list.
    ShowLevelTextsDialog(domain, nullptr);
    TDefaultRoomTexts *first = sets()->GetItems(0);
    EXPECT_EQ(shownName, first->GetText());
    EXPECT_EQ(shownTexts, first->GetRoomTextList()->GetCount());
}

TEST_F(RoomTextEditor, TheGridSettingsComeBackInTheNextDialog)
{
    frame->ActionSnapToGrid->trigger();
    frame->ActionShowGrid->trigger();
    frame->ActionGridSize[4]->trigger(); // "Grid size 25"
    EXPECT_EQ(frame->TextLevelPanel->GetGridSize(), 25);
    dialog->close();
    // The first dialog is gone before the second is built, so the settings can reach the second
    // only through what was stored.
    dialog.reset();

    auto next = std::make_unique<TFormLevelText>(&domain);
    next->SetRoomTextSet(plan);
    next->show();
    TFrameLevelText *again = next->Frame();
    EXPECT_TRUE(again->TextLevelPanel->GetSnapToGrid());
    EXPECT_TRUE(again->TextLevelPanel->GetShowGrid());
    EXPECT_EQ(again->TextLevelPanel->GetGridSize(), 25);
    EXPECT_TRUE(again->ActionGridSize[4]->isChecked());
    EXPECT_TRUE(again->ActionSnapToGrid->isChecked());
    next->close();
    next.reset();

    // A size that no action offers leaves the panel's size and checks none.
    {
        // The block closes the registry key before the third dialog is built and reads it.
        TRegistry registry;
        ASSERT_TRUE(registry.OpenKey(TFormBase::SettingsRoot() + QStringLiteral("\\FormLevelText"), true));
        registry.WriteInteger(QStringLiteral("GridSize"), 13);
    }
    TFormLevelText third(&domain);
    third.show();
    // 13 is stored but no action offers it, so the panel stays at its initial 10.
    EXPECT_EQ(third.Frame()->TextLevelPanel->GetGridSize(), 10);
    for (QAction *a : third.Frame()->ActionGridSize)
        EXPECT_FALSE(a->isChecked());
    third.close();
}

} // namespace
} // namespace kv::test
