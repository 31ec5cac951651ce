// The edit dialog's new object on a customer database of SQLite: stored on OK, gone after Undo.
#include "app/shell/bases/FormEditBase.h"

#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/tests/PreloadFixture.h"
#include "platform/ui/Ports.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Creates an instruction through the dialog and follows it into the SQLite table and out again by
// Undo. The lambda stored() counts rows by ID in the database, while GetCount() looks at the list
// in memory, so both sides are checked.
TEST(EditDialogStore, OKInNewModeStoresTheObjectAndUndoDeletesIt)
{
    TPreloadDatabase db;
    TScriptedPrompt prompt;
    SetPromptPort(&prompt);
    // W1 is written by SQL before the list is fetched, so it counts as an existing object and
    // blocks OK when it is typed as the new ID.
    db.Db.Connection().Execute(QStringLiteral("INSERT INTO \"Instructions\" (IDX, ID, Text) VALUES (50, 'W1', 'Wipe dry')"));
    TBaseList *instructions = TPDList::GetInstance()->GetInstructionList();
    ASSERT_NE(instructions, nullptr);
    const auto stored = [&](const char *ID) {
        // Pending changes are written first, so that the count sees what OK or Undo has just done.
        db.Db.List->Update(nullptr);
        return db.Db.Count(QStringLiteral("Instructions"), QStringLiteral("\"ID\" = ?"), {QString::fromLatin1(ID)});
    };

    TFormEditBase dialog(QStringLiteral("FrmEditInstruction"));
    dialog.SetList(instructions);
    dialog.SetNewMode(true);
    dialog.edtID->setText(QStringLiteral("W1"));
    dialog.edtName->setText(QStringLiteral("Polish"));
    EXPECT_FALSE(dialog.btnOK->isEnabled());
    dialog.edtID->setText(QStringLiteral("W2"));
    dialog.btnOK->click();
    EXPECT_EQ(stored("W2"), 1);
    EXPECT_EQ(db.Db.Value(QStringLiteral("Instructions"), QStringLiteral("Text"), QStringLiteral("\"ID\" = ?"), {"W2"}).toString(),
              "Polish");
    EXPECT_EQ(instructions->GetCount(), 2);

    TProblemDomain pd;
    EXPECT_EQ(pd.UndoCaption(), "Undo Insert");
    pd.Undo(nullptr);
    EXPECT_EQ(stored("W2"), 0);
    EXPECT_EQ(stored("W1"), 1);
    EXPECT_EQ(instructions->GetCount(), 1);
    // The port holds the address of the local prompt and must let go of it before the test
    // returns.
    SetPromptPort(nullptr);
}

} // namespace
} // namespace kv::test
