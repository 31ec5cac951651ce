// The sheet list frame over master sheets of a SQLite customer database, driven by clicks on its
// visible widgets: a read-only user's selection leaves the empty cells the cleanup would take, the
// splitter's place is kept under "Top", and "Ex" writes a customer's results with quoted fields.

#include "app/sheets/SheetLists.h"

#include "app/sheets/SheetTexts.h"
#include "app/shell/bases/FormBase.h"
#include "app/shell/bases/tests/RightsFixture.h"
#include "domain/core/PDInterface.h"
#include "domain/levels/Customers.h"
#include "domain/planning/Sheets.h"
#include "persistence/mappers/tests/MapperDatabase.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Ports.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <optional>

namespace kv::test {
namespace {

using namespace kv::sheets;

// Fixture with a database, a rights level and a scripted prompt. The prompt port is global and is
// handed a plain pointer, so SetUp and TearDown must stay a pair.
class SheetLists : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterSheetLists();
        RegisterUserList();
        // Level 9 lets the user write; the first test lowers it to 1 to get a reader.
        rights.emplace(9);
        SetPromptPort(&prompt);
        prompt.DefaultResult = TModalResult::mrOk;
    }
    void TearDown() override
    {
        // The port is cleared while prompt still exists; left set, it would point at a destroyed
        // member once this fixture is gone.
        SetPromptPort(nullptr);
        rights.reset();
    }
    // Adds a stored master sheet to List. The new entry is cast without a check, so List must be
    // one whose Add() makes a TMasterCustomSheet. The GetCount() is called for its effect: a new
    // master gets its first sheet there, and the tests go on to use GetItems(0).
    TMasterCustomSheet *master(TBaseList &List, const char *ID)
    {
        auto *m = static_cast<TMasterCustomSheet *>(List.Add());
        m->SetUserID(QLatin1String(ID));
        m->SetText(QStringLiteral("Sheet of ") + QLatin1String(ID));
        db.List->Update(nullptr);
        m->GetSheetList()->GetCount();
        return m;
    }
    // Clicks need an exposed window with its rows laid out. A failed ASSERT here leaves this
    // helper but not the test that called it.
    static void show(QWidget &W)
    {
        W.resize(700, 520);
        W.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&W));
    }
    static void clickRow(QTreeWidget *List, int Row)
    {
        // visualItemRect answers in viewport coordinates, so the click goes to the viewport and
        // not to the tree widget.
        QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, List->visualItemRect(List->topLevelItem(Row)).center());
    }

    TMapperDatabase db;
    std::optional<TRightsScope> rights;
    TScriptedPrompt prompt;
};

TEST_F(SheetLists, OnlyAWriterSelectingAMasterSheetCleansItsEmptyCells)
{
    TBaseList &list = *TPDList::GetInstance()->GetMasterSystemSheetList();
    TMasterCustomSheet *m = master(list, "A");
    TCellList &cells = *m->GetSheetList()->GetItems(0)->GetCellList();
    cells.AddCell(4, 4); // a cell without data
    StoreCellText(*m->GetSheetList()->GetItems(0), {2, 2, QStringLiteral("1"), MaskValue, false});
    const int before = cells.GetCount();
    // The reader has to come first: its pass must leave the empty cell in place, or the writer's
    // pass would find nothing to remove.
    for (const int level : {1, 9}) {
        rights->SetLevel(level);
        TFrameSheets frame;
        frame.SetList(&list);
        frame.Reload();
        show(frame);
        // No row has been clicked yet, so editing is off at both levels.
        EXPECT_EQ(frame.acEditSheet->isEnabled(), false);
        clickRow(frame.lvList, 0);
        EXPECT_EQ(frame.btnEditSheet->isEnabled(), level == 9);
        if (level == 1)
            EXPECT_EQ(cells.GetCount(), before) << "a reader's selection wrote";
        else
            EXPECT_LT(cells.GetCount(), before);
        EXPECT_NE(cells.GetCell(2, 2), nullptr);
    }
}

TEST_F(SheetLists, TheSplitterPlaceIsKeptUnderTopAndAPlaceTooHighIsIgnored)
{
    const QString key = TFormBase::SettingsRoot() + QStringLiteral("\\TFrameSheets");
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(key, true));
        reg.DeleteValue(QStringLiteral("Top"));
        reg.WriteInteger(QStringLiteral("Top"), 260);
    }
    {
        TFrameSheets frame;
        show(frame);
        EXPECT_EQ(frame.GetSplitterTop(), 260);
        frame.SetSplitterTop(150); // too high up: ignored
        EXPECT_EQ(frame.GetSplitterTop(), 260);
        frame.SetSplitterTop(300);
        EXPECT_EQ(frame.paResize->y(), 300);
    }
    // The frame is destroyed by now, so the stored 300 is read back without its help.
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(key));
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("Top")), 300);
}

TEST_F(SheetLists, ExAppendsTheCustomersResultsWithFieldsThatHoldTheSeparatorQuoted)
{
    auto *customer = static_cast<TCustomer *>(TBaseObject::CreateInstance(TCustomer::StaticClassInfo(), nullptr, 0));
    customer->SetUserID(QStringLiteral("C1"));
    // The semicolon in the name collides with the separator, which is what forces the quotes in
    // the expected lines.
    customer->SetText(QStringLiteral("Smith; Sons"));
    db.List->Update(nullptr);
    TMasterCustomSheet *m = master(*customer->GetSheetList(), "OFFER");
    auto *field = static_cast<TResultField *>(TPDList::GetInstance()->GetResultFieldList()->Add());
    field->SetUserID(QStringLiteral("TOTAL"));
    field->SetText(QStringLiteral("Total"));
    StoreCellText(*m->GetSheetList()->GetItems(0), {2, 2, QStringLiteral("12.5"), QStringLiteral("N 0.00"), false, field});
    db.List->Update(nullptr);

    TFrameSheets frame;
    frame.SetList(customer->GetSheetList());
    frame.Reload();
    show(frame);
    clickRow(frame.lvList, 0);
    QTemporaryDir folder;
    frame.ChooseFolder = [&] { return folder.path(); };
    frame.Button1->show();
    QTest::mouseClick(frame.Button1, Qt::LeftButton);
    // The second click into the same folder shows that both files are appended to: the expected
    // texts hold their block twice.
    QTest::mouseClick(frame.Button1, Qt::LeftButton);
    QFile one(folder.filePath(QStringLiteral("Economics.txt"))), two(folder.filePath(QStringLiteral("Economics2.txt")));
    ASSERT_TRUE(one.open(QIODevice::ReadOnly | QIODevice::Text));
    ASSERT_TRUE(two.open(QIODevice::ReadOnly | QIODevice::Text));
    // Here a customer line is followed by its result line, while the second file puts both on one
    // line. The value 12.5 comes out as 12.50 through the cell's mask.
    EXPECT_EQ(QString::fromUtf8(one.readAll()),
              QStringLiteral("[New]\nC1; \"Smith; Sons\"\nTOTAL; Total; 12.50\n[New]\nC1; \"Smith; Sons\"\nTOTAL; Total; 12.50\n"));
    EXPECT_EQ(QString::fromUtf8(two.readAll()),
              QStringLiteral("C1; \"Smith; Sons\"; TOTAL; Total; 12.50\nC1; \"Smith; Sons\"; TOTAL; Total; 12.50\n"));
}

} // namespace
} // namespace kv::test
