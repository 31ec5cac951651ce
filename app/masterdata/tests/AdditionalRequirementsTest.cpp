// The additional-requirement dialog: its rules without widgets (letters, numbers, the bar, the
// masks), then the dialog over a list kept by memory mappers.

#include "app/masterdata/AddReqRules.h"
#include "app/masterdata/FraQualityProfiles.h"
#include "app/masterdata/FrmEditAdditionalRequirement.h"

#include "app/shell/bases/tests/ListFixture.h"
#include "app/shell/bases/tests/RightsFixture.h"
#include "domain/quality/AdditionalRequirements.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>

#include <optional>

namespace kv::test {
namespace {

using namespace addreq;

// The first tests call the dialog's rules as plain functions, with no widget involved. The later
// ones run the list frame and the dialog over a requirement list whose rows sit in a memory proxy,
// where the fixture stores one yes/no question. They edit that question or add a new one, save,
// and read the result from the requirement object. Where the frame opens the dialog, RunModal is
// replaced by a lambda that works the dialog in code and returns Accepted, so no test waits for a
// user.
TEST(AddReqRules, LettersAndDigitsFollowEachOther)
{
    struct Case {
        char Min, Max;
        bool TypedMin;
        char Typed, WantMin, WantMax;
    };
    const Case cases[] = {
        {'1', '9', false, 'C', 'A', 'C'}, // Max C: Min becomes a letter
        {'A', 'Z', true, '5', '5', '9'},  // Min 5: Max becomes a digit
        {'1', '9', true, 'Q', 'Q', 'Q'},  // Min Q above Max: Max raised
        {'3', '5', false, '2', '2', '2'}, // Max below Min: Min lowered
        {'1', '9', true, '#', '#', '9'},  // another class keeps Max
    };
    for (const Case &c : cases) {
        // The side typed into keeps its character, and the rule is asked only for the other side.
        // In the fourth case MinAfterMaxChange gets the old Min 3 and the typed 2, and gives 2.
        const QChar min = c.TypedMin ? QChar(c.Typed) : MinAfterMaxChange(QChar(c.Min), QChar(c.Typed));
        const QChar max = c.TypedMin ? MaxAfterMinChange(QChar(c.Typed), QChar(c.Max)) : QChar(c.Typed);
        EXPECT_EQ(min, QChar(c.WantMin)) << c.Min << c.Max << c.Typed;
        EXPECT_EQ(max, QChar(c.WantMax)) << c.Min << c.Max << c.Typed;
    }
}

TEST(AddReqRules, NumbersStayOrdered)
{
    // The fields are the minimum, the maximum, the two acceptance limits and the default. Here the
    // acceptance limits are the wrong way round (80 and 20), and leaving the maximum field swaps
    // them.
    TNumberRange r{0, 100, 80, 20, 50};
    AcceptanceMaximumLeft(r);
    EXPECT_EQ(r, (TNumberRange{0, 100, 20, 80, 50}));
    r = {0, 100, 20, 80, 50};
    // A higher minimum pulls up what now lies below it: the lower acceptance limit goes from 20 to
    // 60 and the default from 50 to 60, while 80 stays.
    r.Min = 60;
    MinimumChanged(r);
    EXPECT_EQ(r, (TNumberRange{60, 100, 60, 80, 60}));
    // Works the other way too: the upper acceptance limit comes down from 80 to 70, and the rest
    // already fits.
    r.Max = 70;
    MaximumLeft(r);
    EXPECT_EQ(r, (TNumberRange{60, 70, 60, 70, 60}));
    // Leaving the lower acceptance field corrects that field alone: 120 is cut to the maximum of
    // 100, while 130 stays although it is above the range.
    r = {0, 100, 120, 130, 50};
    AcceptanceMinimumLeft(r);
    EXPECT_EQ(r.AccMin, 100);
    EXPECT_EQ(r.AccMax, 130);
}

TEST(AddReqRules, TheBarAndTheMarker)
{
    // On 384 pixels one unit is 3.84 wide: the bar starts at 76.8 and is 230.4 long, and both are
    // cut to whole pixels.
    EXPECT_EQ(AcceptanceBar(0, 100, 20, 80, false, 384), (TBarSpan{76, 230}));
    EXPECT_EQ(DefaultMarker(0, 100, 100, false, 384), (TBarSpan{379, 6}));
    // Letters 1 ... 9 are nine cells of 42.67 pixels; the marker sits in the middle of its cell.
    EXPECT_EQ(AcceptanceBar('1', '9', '1', '9', true, 384), (TBarSpan{0, 384}));
    // Character 5 is the fifth cell, from 170.67 to 213.33, with its middle at 192. A marker half
    // a cell wide (21.33) therefore starts at 181.33.
    EXPECT_EQ(DefaultMarker('1', '9', '5', true, 384), (TBarSpan{181, 21}));
    // An empty span gives a scale of 0: everything at the left edge.
    EXPECT_EQ(AcceptanceBar(5, 5, 5, 5, false, 384), (TBarSpan{0, 0}));
}

TEST(AddReqRules, MasksHoldThirtyTwoItems)
{
    QList<bool> marks(40, false);
    // Items 0 and 31 are the lowest and the highest bit of the mask. Item 32 has no bit left and
    // is dropped, so it comes back unmarked below.
    marks[0] = marks[31] = marks[32] = true;
    EXPECT_EQ(MaskOf(marks), 0x80000001U);
    const QList<bool> back = MarksOf(0x80000001U, 40);
    EXPECT_TRUE(back[0] && back[31]);
    EXPECT_FALSE(back[32]);
    // The check list still fits 6 items into one column, whereas the radio group below already
    // starts its second column at 6.
    EXPECT_EQ((std::array{CheckListColumns(6), CheckListColumns(7), CheckListColumns(12), CheckListColumns(19)}),
              (std::array{1, 2, 3, 4}));
    EXPECT_EQ((std::array{RadioGroupColumns(5), RadioGroupColumns(6), RadioGroupColumns(11), RadioGroupColumns(16)}),
              (std::array{1, 2, 3, 4}));
}

class AdditionalRequirementDialog : public TFiveItems {
protected:
    AdditionalRequirementDialog()
        : rows(mappers.AddProxy(TAdditionalRequirement::StaticClassInfo(), &TAdditionalRequirementList::StaticClassInfo()))
    {
        // The user classes need their proxies before the user list is registered, and the rights
        // come after that list.
        mappers.AddProxy(TUser::StaticClassInfo(), &TUserList::StaticClassInfo());
        mappers.AddProxy(TUserNotifyer::StaticClassInfo());
        RegisterUserList();
        rights.emplace(9);
        const std::int32_t set = items.AddRow({{"UserID", "SET"}});
        // The minimum of 3 has no use in the yes/no test other than to show that saving leaves it
        // untouched.
        rows.AddRow({{"UserID", "YN"}, {"Text", "Door closed"}, {"QuestionType", int(TAddReqQuestionType::arqYesNo)},
                     {"MinValue", 3.0}, {"ImpactType", int(TAddReqImpactType::ariWarning)}, {"OwnerIDX", set}});
        list.reset(new TAdditionalRequirementList(static_cast<TTestItem *>(items.CreateInstance(set))));
    }
    // Takes things down in the reverse order of their setup: the list, then the rights, then the
    // lists of the shared TPDList instance, which would otherwise carry over into the next test.
    ~AdditionalRequirementDialog() override
    {
        list.reset();
        rights.reset();
        TPDList::GetInstance()->ResetLists(true);
    }
    TAdditionalRequirement *stored() { return static_cast<TAdditionalRequirement *>(list->GetItem(0)); }

    TMemoryProxy &rows;
    TOwned<TAdditionalRequirementList> list;
    std::optional<TRightsScope> rights;
};

TEST_F(AdditionalRequirementDialog, AStoredYesNoQuestionKeepsItsTypeAndTheListShowsNoInputType)
{
    TFrameAdditionalRequirementList frame;
    frame.SetList(list.get());
    frame.Reload();
    ASSERT_EQ(frame.lvList->topLevelItemCount(), 1);
    EXPECT_EQ(frame.lvList->topLevelItem(0)->text(TFrameAdditionalRequirementList::colInputType), QString());
    EXPECT_EQ(frame.lvList->topLevelItem(0)->text(TFrameAdditionalRequirementList::colImpactType), QStringLiteral("Warning"));
    frame.SelectObject(stored());
    frame.RunModal = [&](QDialog &Dialog) {
        auto &edit = static_cast<TFormEditAdditionalRequirement &>(Dialog);
        // The box shows letters for a yes/no question, but is disabled. Saving must not take that
        // shown entry for a choice, which the checks after EditItem confirm.
        EXPECT_EQ(edit.cbDefinitionType->currentIndex(), TFormEditAdditionalRequirement::itLetters);
        EXPECT_FALSE(edit.cbDefinitionType->isEnabled());
        edit.Save();
        return int(QDialog::Accepted);
    };
    frame.EditItem();
    EXPECT_EQ(stored()->GetQuestionType(), TAddReqQuestionType::arqYesNo);
    EXPECT_EQ(stored()->GetMinValue(), 3.0);

    // Choosing an input type on purpose does change it.
    frame.RunModal = [&](QDialog &Dialog) {
        auto &edit = static_cast<TFormEditAdditionalRequirement &>(Dialog);
        // The action unlocks the box first; only then does the chosen input type replace the
        // stored question type.
        edit.acEnableInputType->trigger();
        EXPECT_TRUE(edit.cbDefinitionType->isEnabled());
        edit.InputTypeChosen(TFormEditAdditionalRequirement::itPercentage);
        edit.Save();
        return int(QDialog::Accepted);
    };
    frame.EditItem();
    EXPECT_EQ(stored()->GetQuestionType(), TAddReqQuestionType::arqPercentage);
    EXPECT_EQ(frame.FindItem(stored())->text(TFrameAdditionalRequirementList::colInputType), QStringLiteral("Value"));
}

TEST_F(AdditionalRequirementDialog, LettersRevertAndANewRequirementStored)
{
    TFormEditAdditionalRequirement edit;
    edit.SetList(list.get());
    edit.SetNewMode(true);
    edit.edtID->setText(QStringLiteral("L1"));
    edit.edtName->setText(QStringLiteral("Grade"));
    // The sliders work on character codes, so the character 3 is passed as its code 51.
    edit.tbAccMin->setValue('3');
    edit.tbAccMax->setValue('7');
    ASSERT_TRUE(edit.cbRevert->isEnabled());
    // The limits stay where they are, but now mark what is rejected, so the header, the caption
    // and the bar's colour have to change with them.
    edit.cbRevert->setChecked(true);
    EXPECT_EQ(edit.lbAccHeader->text(), QStringLiteral("Rejection Range"));
    EXPECT_EQ(edit.lbAccMinCaption->text(), QStringLiteral("Under:"));
    EXPECT_EQ(edit.pbBar->AcceptanceColour(), QColor(255, 174, 183));
    // Moving the lower slider to its lowest position clears the revert box by itself and brings
    // back the acceptance texts and colour.
    edit.tbAccMin->setValue(edit.tbAccMin->minimum());
    EXPECT_FALSE(edit.cbRevert->isChecked());
    EXPECT_EQ(edit.lbAccHeader->text(), QStringLiteral("Acceptance Range"));
    EXPECT_EQ(edit.pbBar->AcceptanceColour(), QColor(196, 255, 196));
    // Slider 1 cannot pass slider 2.
    edit.tbAccMin->setValue('8');
    EXPECT_EQ(edit.tbAccMin->value(), '7');

    edit.edtMaxChar->setText(QStringLiteral("C"));
    // Called directly because setText does not emit editingFinished. A maximum of C turns the
    // minimum into A, by the same rule as in the first test.
    edit.MaxCharChanged();
    EXPECT_EQ(edit.edtMinChar->text(), QStringLiteral("A"));
    EXPECT_EQ(edit.tbAccMax->maximum(), 'C');
    edit.Save();
    auto *req = dynamic_cast<TAdditionalRequirement *>(edit.GetObject());
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->GetQuestionType(), TAddReqQuestionType::arqXtoY);
    // The letters are stored as numbers, so the comparison is with the character code (65 for A).
    EXPECT_EQ(req->GetMinValue(), 'A');
    EXPECT_EQ(req->GetMaxValue(), 'C');
    EXPECT_FALSE(req->GetAcceptanceOutside());
}

TEST_F(AdditionalRequirementDialog, TheMemoTakesThirtyTwoItemsAndMarksStayByPosition)
{
    TFormEditAdditionalRequirement edit;
    edit.SetList(list.get());
    edit.SetNewMode(true);
    edit.InputTypeChosen(TFormEditAdditionalRequirement::itCheckmarks);
    EXPECT_TRUE(edit.lbCheckpointsNote->text().contains(QStringLiteral("32")));
    edit.meCheckpoints->setPlainText(QStringLiteral("Dust\nStains\nOdour"));
    ASSERT_EQ(edit.clbRejection->Count(), 3);
    // Marks the second item for rejection and then makes the third one the default; both are
    // checked by position after the texts change.
    edit.clbRejection->Button(1)->click();
    edit.rgDefaultPoint->Button(2)->click();
    // Renaming the items keeps the marks where they were.
    edit.meCheckpoints->setPlainText(QStringLiteral("Dust\nSpots\nSmell\nLitter"));
    ASSERT_EQ(edit.clbRejection->Count(), 4);
    EXPECT_EQ(edit.clbRejection->Marks(), (QList<bool>{false, true, false, false}));
    EXPECT_EQ(edit.rgDefaultPoint->Index(), 2);

    QStringList lines;
    for (int i = 1; i <= 32; ++i)
        lines << QStringLiteral("Item %1").arg(i);
    edit.meCheckpoints->setPlainText(lines.join(QLatin1Char('\n')));
    edit.meCheckpoints->moveCursor(QTextCursor::End);
    // With 32 lines the memo refuses a new line, and the letter typed after it as well, so the
    // last line still reads Item 32. Deleting still works, as the backspace below shows.
    QTest::keyClick(edit.meCheckpoints, Qt::Key_Return);
    QTest::keyClick(edit.meCheckpoints, Qt::Key_X);
    EXPECT_EQ(edit.meCheckpoints->document()->blockCount(), 32);
    EXPECT_TRUE(edit.meCheckpoints->toPlainText().endsWith(QStringLiteral("Item 32")));
    QTest::keyClick(edit.meCheckpoints, Qt::Key_Backspace);
    EXPECT_TRUE(edit.meCheckpoints->toPlainText().endsWith(QStringLiteral("Item 3")));
    // The second item is still marked from before, so the mask becomes bit 1 plus bit 31, or
    // 0x00000002 + 0x80000000.
    edit.clbRejection->Button(31)->click();
    edit.edtID->setText(QStringLiteral("C1"));
    edit.edtName->setText(QStringLiteral("Marks"));
    edit.Save();
    auto *req = dynamic_cast<TAdditionalRequirement *>(edit.GetObject());
    ASSERT_NE(req, nullptr);
    // The cast compares the mask as unsigned, since bit 31 would make a signed 32-bit number
    // negative.
    EXPECT_EQ(std::uint32_t(req->GetRejectionCheckPoints()), 0x80000002U);
    EXPECT_EQ(req->GetDefaultValue(), 0); // no default marks
}

} // namespace
} // namespace kv::test
