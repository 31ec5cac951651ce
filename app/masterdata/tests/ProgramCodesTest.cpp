// Programme-code descriptions: the code an ID names, the dialog that locks the frame to it, and
// the list window over the global list on SQLite (a new code is stored with its type and code, an
// ID of another type is free, the rights decide New, Edit's caption and OK).

#include "app/masterdata/FraPgmCode.h"
#include "app/masterdata/FrmProgramCodes.h"
#include "app/masterdata/tests/ProfilesFixture.h"
#include "domain/timestandards/ProgramCodes.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

namespace kv::test {
namespace {

// Follows a programme code from its ID text to its stored row. A table checks the conversion
// alone, then the dialog is expected to show the same readings in its frame as the ID edit
// changes. The last two tests open that dialog from the list window by replacing RunModal, so no
// modal loop waits for a user. Stored codes are put straight into the global list and flushed, and
// a flush has to come before reload(), which reads everything again from the rows.
TEST(PgmCodeFromID, AnIDOfADigitAndTwoDigitsOrDashesIsItsCode)
{
    struct Case {
        const char *ID;
        bool Qualifies;
        const char *Corrected;
        std::array<std::int8_t, 3> Codes;
    };
    // A part above the days digit becomes 0 instead of being cut to the days: in "358" both 5 and
    // 8 exceed 3, which gives "300". A dash stands for -2, so "5-2" is 5, -2, 2. The first place
    // must be a digit, which rules out "-52", while the empty ID still qualifies with three zeros.
    const Case cases[] = {
        {"521", true, "521", {5, 2, 1}}, {"358", true, "300", {3, 0, 0}}, {"5-2", true, "5-2", {5, -2, 2}},
        {"", true, "", {0, 0, 0}},       {"9--", true, "9--", {9, -2, -2}}, {"-52", false, "-52", {0, 0, 0}},
        {"52", false, "52", {0, 0, 0}},  {"5A2", false, "5A2", {0, 0, 0}}, {"5211", false, "5211", {0, 0, 0}},
    };
    for (const Case &c : cases) {
        const TPgmCodeFromID got = PgmCodeFromID(QLatin1String(c.ID));
        EXPECT_EQ(got.Qualifies, c.Qualifies) << c.ID;
        EXPECT_EQ(got.ID, QLatin1String(c.Corrected)) << c.ID;
        // The zeros in the rows that don't qualify are only fillers, so they are not compared.
        if (c.Qualifies) {
            EXPECT_EQ(got.Codes, c.Codes) << c.ID;
        }
    }
}

class ProgramCodes : public ProfilesTest {
protected:
    TProgramCodeList *codes() { return dynamic_cast<TProgramCodeList *>(TPDList::GetInstance()->GetProgramCodeList()); }
    // Sets no day or thorough codes, whatever the ID says; a test that needs them sets them itself
    // and flushes again.
    TProgramCode *addCode(const char *ID, TPgmType Type)
    {
        auto *code = static_cast<TProgramCode *>(codes()->Add());
        code->SetUserID(QLatin1String(ID));
        code->SetText(QStringLiteral("Stored"));
        code->SetPgmType(Type);
        flush();
        return code;
    }
    static void expectFrame(TProgramCodeDescriptionForm &Dialog, int Days, int Floor, int Inventory, bool Enabled)
    {
        EXPECT_EQ(Dialog.FrPgmCode1->GetDays(), Days) << Dialog.PD_ID->text().toStdString();
        EXPECT_EQ(Dialog.FrPgmCode1->GetFloorThorough(), Floor) << Dialog.PD_ID->text().toStdString();
        EXPECT_EQ(Dialog.FrPgmCode1->GetInventoryThorough(), Inventory) << Dialog.PD_ID->text().toStdString();
        EXPECT_EQ(Dialog.FrPgmCode1->isEnabled(), Enabled) << Dialog.PD_ID->text().toStdString();
    }
};

TEST_F(ProgramCodes, TheDialogTakesTheCodeFromAnIDThatReadsAsOne)
{
    TProgramCodeDescriptionForm dialog(nullptr, nullptr, TPgmType::ptP1, TFormMode::fmAdd);
    // The empty ID already reads as code 0, 0, 0, so the frame starts locked and not at free
    // entry.
    expectFrame(dialog, 0, 0, 0, false);
    EXPECT_FALSE(dialog.btnOK->isEnabled());
    dialog.PD_Name->setText(QStringLiteral("Five"));
    EXPECT_FALSE(dialog.btnOK->isEnabled()) << "no ID";
    dialog.PD_ID->setText(QStringLiteral("521"));
    expectFrame(dialog, 5, 2, 1, false);
    EXPECT_TRUE(dialog.btnOK->isEnabled());
    dialog.PD_ID->setText(QStringLiteral("358"));
    // The dialog writes the corrected ID back into the edit, so the text differs from what was
    // set.
    EXPECT_EQ(dialog.PD_ID->text(), QStringLiteral("300"));
    expectFrame(dialog, 3, 0, 0, false);
    dialog.PD_ID->setText(QStringLiteral("5-2"));
    expectFrame(dialog, 5, -2, 2, false);
    dialog.PD_ID->setText(QStringLiteral("-52"));
    EXPECT_TRUE(dialog.FrPgmCode1->isEnabled()) << "free entry";

    // An alternate type is a description only.
    TProgramCodeDescriptionForm alternate(nullptr, nullptr, TPgmType::ptAltP2, TFormMode::fmAdd);
    // The dialog is never shown, so isVisible() would be false for any child; isHidden() tells
    // that the frame itself was hidden.
    EXPECT_TRUE(alternate.FrPgmCode1->isHidden());
    alternate.PD_ID->setText(QStringLiteral("521"));
    // With ptP1 the same ID gives 5 days; here the frame keeps -1 because the ID does not reach
    // it.
    EXPECT_EQ(alternate.FrPgmCode1->GetDays(), -1);
}

TEST_F(ProgramCodes, ANewCodeIsStoredWithItsTypeAndAnIDOfAnotherTypeIsFree)
{
    addCode("521", TPgmType::ptP2);
    TProgramCodeDescriptionListForm window;
    window.SetProgramType(TPgmType::ptP1);
    TFrameProgramCodes &list = *window.lstviewPrograms;
    EXPECT_EQ(list.lvList->topLevelItemCount(), 0) << "the P2 code is not listed";
    list.RunModal = [](QDialog &Dialog) {
        auto &editor = dynamic_cast<TProgramCodeDescriptionForm &>(Dialog);
        editor.PD_ID->setText(QStringLiteral("521"));
        editor.PD_Name->setText(QStringLiteral("Five days"));
        // OK needs a name and an ID that is free within the type; the P2 code with the same ID
        // must not block it.
        EXPECT_TRUE(editor.btnOK->isEnabled());
        return int(QDialog::Accepted);
    };
    list.NewItem();
    ASSERT_EQ(list.lvList->topLevelItemCount(), 1);
    EXPECT_EQ(list.lvList->topLevelItem(0)->text(TFrameProgramCodes::colProgram), QStringLiteral("521"));
    flush();
    reload();
    // Looked up only after the reload, so the values below come from the row and not from the
    // object NewItem made.
    TProgramCode *stored = codes()->FindPgmCode(QStringLiteral("521"), TPgmType::ptP1);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetText(), QStringLiteral("Five days"));
    // Nobody typed 5, 2 and 1: they were taken from the ID "521" and stored with it.
    EXPECT_EQ(stored->GetDays(), 5);
    EXPECT_EQ(stored->GetFloorThorough(), 2);
    EXPECT_EQ(stored->GetInventoryThorough(), 1);

    // The same ID in the same type is taken; stepping back from P1 wraps to the last type.
    TProgramCodeDescriptionForm again(nullptr, nullptr, TPgmType::ptP1, TFormMode::fmAdd);
    again.PD_ID->setText(QStringLiteral("521"));
    again.PD_Name->setText(QStringLiteral("Again"));
    EXPECT_FALSE(again.btnOK->isEnabled());
    TProgramCodeDescriptionListForm steps;
    steps.sbPrevious->click();
    EXPECT_EQ(steps.pnHeader->text(), QStringLiteral("Alternate Period 3 Programs"));
    // The first step wraps forward from the last type to P1 and the second goes on to its
    // alternate, so an alternate type follows its own period.
    steps.sbNext->click();
    steps.sbNext->click();
    EXPECT_EQ(steps.pnHeader->text(), QStringLiteral("Alternate Period 1 Programs"));
}

TEST_F(ProgramCodes, WithoutTheModelDataRightCodesAreShownOnly)
{
    TProgramCode *code = addCode("311", TPgmType::ptP1);
    code->SetDays(3);
    flush();
    // Lowered only after the code is stored, and before the window and its dialog are built.
    rights->SetLevel(1);
    TProgramCodeDescriptionListForm window;
    window.SetSelectMode(true);
    TFrameProgramCodes &list = *window.lstviewPrograms;
    list.SelectObject(code);
    list.UpdateActions();
    EXPECT_EQ(list.btnEdit->text(), QStringLiteral("Show"));
    EXPECT_TRUE(list.btnEdit->isEnabled());
    EXPECT_FALSE(list.btnNew->isEnabled());
    EXPECT_FALSE(list.btnDelete->isEnabled());
    // Select mode keeps the caller's type, so the button for stepping to another one is hidden.
    EXPECT_TRUE(window.sbPrevious->isHidden());
    EXPECT_EQ(window.SelectedID(), QStringLiteral("311"));
    list.RunModal = [](QDialog &Dialog) {
        auto &editor = dynamic_cast<TProgramCodeDescriptionForm &>(Dialog);
        EXPECT_FALSE(editor.PD_ID->isEnabled());
        // setText() works on an edit whatever the user may do with it, so OK must stay disabled
        // even though the name has changed.
        editor.PD_Name->setText(QStringLiteral("Changed"));
        EXPECT_FALSE(editor.btnOK->isEnabled());
        return int(QDialog::Accepted); // even then nothing is stored
    };
    list.EditItem();
    EXPECT_EQ(code->GetText(), QStringLiteral("Stored"));
}

} // namespace
} // namespace kv::test
