// The editor's three dialogs driven by clicks and keys on their visible widgets: the mask composed
// from type, currency and decimals, the inserting rules with their preview, and the four border lines.

#include "app/sheets/CellFrame.h"
#include "app/sheets/SheetMask.h"
#include "app/sheets/SheetSettings.h"

#include "domain/planning/SheetCells.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using namespace kv::sheets;

void show(QWidget &Window)
{
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
}

// Chooses the entry of a combo box by keys, as a person picks it from the list.
void choose(QComboBox *Box, const QString &Text)
{
    const int target = Box->findText(Text);
    ASSERT_GE(target, 0) << Text.toStdString();
    Box->setFocus();
    while (Box->currentIndex() < target)
        QTest::keyClick(Box, Qt::Key_Down);
    while (Box->currentIndex() > target)
        QTest::keyClick(Box, Qt::Key_Up);
}

TEST(SheetMaskDialog, TypeCurrencyAndDecimalsComposeTheMask)
{
    TFormMask dialog;
    show(dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Mask"));
    EXPECT_EQ(dialog.cbType->currentText(), QStringLiteral("Number"));
    EXPECT_EQ(dialog.udComma->value(), 2);

    // A stored date mask opens as Date with its format; the number controls go.
    dialog.SetMask(QStringLiteral("D dd/mm/yy"));
    EXPECT_EQ(dialog.cbType->currentText(), QStringLiteral("Date"));
    EXPECT_EQ(dialog.edtMask->text(), QStringLiteral("dd/mm/yy"));
    EXPECT_FALSE(dialog.udComma->isVisible());
    EXPECT_EQ(dialog.lbFormats->topLevelItemCount(), 8);
    EXPECT_EQ(dialog.GetMask(), QStringLiteral("D dd/mm/yy"));

    // Three decimals on "kr #,##0.00": the format without its currency, one more placeholder.
    dialog.SetMask(QStringLiteral("N kr #,##0.00"));
    EXPECT_EQ(dialog.cbValuta->currentText(), QStringLiteral("kr"));
    EXPECT_TRUE(dialog.udComma->isVisible());
    dialog.udComma->setFocus();
    QTest::keyClick(dialog.udComma, Qt::Key_Up);
    EXPECT_EQ(dialog.edtMask->text(), QStringLiteral("#,##0.000"));

    // The empty currency leaves a blank before the format; a currency goes in front of it.
    choose(dialog.cbValuta, QStringLiteral("$"));
    EXPECT_EQ(dialog.edtMask->text(), QStringLiteral("$ #,##0.000"));
    choose(dialog.cbValuta, QString());
    EXPECT_EQ(dialog.edtMask->text(), QStringLiteral(" #,##0.000"));
    EXPECT_EQ(dialog.GetMask(), QStringLiteral("N  #,##0.000"));

    // Typing picks the currency and counts the decimals; a ready format comes by double click.
    dialog.edtMask->setFocus();
    QTest::keyClick(dialog.edtMask, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(dialog.edtMask, QStringLiteral("$ #.####"));
    EXPECT_EQ(dialog.cbValuta->currentText(), QStringLiteral("$"));
    EXPECT_EQ(dialog.udComma->value(), 4);
    QTreeWidgetItem *percent = dialog.lbFormats->findItems(QStringLiteral("Percentage"), Qt::MatchExactly, 0).value(0);
    ASSERT_NE(percent, nullptr);
    const QRect at = dialog.lbFormats->visualItemRect(percent);
    QTest::mouseClick(dialog.lbFormats->viewport(), Qt::LeftButton, {}, at.center());
    QTest::mouseDClick(dialog.lbFormats->viewport(), Qt::LeftButton, {}, at.center());
    EXPECT_EQ(dialog.edtMask->text(), QStringLiteral("0.00%"));
    EXPECT_EQ(dialog.cbValuta->currentIndex(), 0);
}

TEST(SheetMaskDialog, DecimalsRewriteTheRunAfterThePointOrAppendOne)
{
    const std::tuple<const char *, int, const char *> cases[] = {
        {"#,##0.00", 3, "#,##0.000"},       {"kr #,##0.00", 0, "#,##0."},  {"0", 2, "0.00"},
        {"#.##", 1, "#.#"},                 {"0.00%", 4, "0.0000%"},        {"#,##0.00;(#,##0.00)", 1, "#,##0.0;(#,##0.00)"},
        {"\u00a3 0.0", 2, "0.00"},
    };
    for (const auto &[format, count, expected] : cases)
        EXPECT_EQ(TFormMask::WithDecimals(QString::fromUtf8(format), count), QString::fromUtf8(expected)) << format;
}

TEST(SheetSettingsDialog, RulesTickTogetherAndThePreviewShowsTheLaterRule)
{
    TFormSheetSettings dialog;
    TSheetSettingsValues values;
    values.ID = QStringLiteral("2");
    values.Use = {true, false, false, false, false};
    values.Offset = {2, 2, 1, 3, 4};
    dialog.SetValues(values);
    show(dialog);
    EXPECT_FALSE(dialog.cbAutoCreate->isEnabled()); // a customer's sheet
    EXPECT_FALSE(dialog.cbActive[TFormSheetSettings::rlValue]->isEnabled());
    EXPECT_FALSE(dialog.udOffset[TFormSheetSettings::rlName]->isEnabled());
    dialog.pcPages->setCurrentIndex(1);

    // Ticking Result ticks Amount; unticking Amount leaves Result.
    QTest::mouseClick(dialog.cbActive[TFormSheetSettings::rlResult], Qt::LeftButton);
    EXPECT_TRUE(dialog.cbActive[TFormSheetSettings::rlAmount]->isChecked());
    QTest::mouseClick(dialog.cbActive[TFormSheetSettings::rlAmount], Qt::LeftButton);
    EXPECT_FALSE(dialog.cbActive[TFormSheetSettings::rlAmount]->isChecked());
    EXPECT_TRUE(dialog.cbActive[TFormSheetSettings::rlResult]->isChecked());

    // Value and user index both at 2: the later rule shows.
    EXPECT_EQ(dialog.sgPreview->item(1, 2)->text(), QStringLiteral("Value"));
    QTest::mouseClick(dialog.cbActive[TFormSheetSettings::rlUserID], Qt::LeftButton);
    EXPECT_EQ(dialog.sgPreview->item(1, 2)->text(), QStringLiteral("User index"));
    EXPECT_EQ(dialog.sgPreview->item(1, 4)->text(), QStringLiteral("Result"));
    EXPECT_EQ(dialog.sgPreview->currentColumn(), 2);
    EXPECT_TRUE(dialog.imPointer[TFormSheetSettings::rlUserID]->isVisible());

    // The up-down moves the rule; the values come back as shown.
    dialog.udOffset[TFormSheetSettings::rlResult]->setFocus();
    QTest::keyClick(dialog.udOffset[TFormSheetSettings::rlResult], Qt::Key_Up);
    EXPECT_EQ(dialog.sgPreview->item(1, 5)->text(), QStringLiteral("Result"));
    EXPECT_EQ(dialog.sgPreview->item(1, 4)->text(), QString());
    const TSheetSettingsValues back = dialog.GetValues();
    EXPECT_EQ(back.Offset[TFormSheetSettings::rlResult], 5);
    EXPECT_TRUE(back.Use[TFormSheetSettings::rlUserID]);
    EXPECT_FALSE(back.Use[TFormSheetSettings::rlAmount]);
}

TEST(CellFrameDialog, ButtonsSwitchTheirSidesAndOkStoresColourAndWidth)
{
    TCellGraphics borders;
    TFormCellFrame dialog;
    dialog.ShowBorders(borders);
    show(dialog);
    for (int side = 0; side < 4; ++side) {
        EXPECT_FALSE(dialog.btnSide[side]->isChecked()) << side;
        EXPECT_EQ(dialog.cbWidth[side]->currentText(), QStringLiteral("0")) << side;
        EXPECT_FALSE(dialog.cbColor[side]->isEnabled()) << side;
    }
    QTest::mouseClick(dialog.btnSide[TFormCellFrame::sdLeft], Qt::LeftButton);
    EXPECT_EQ(dialog.cbWidth[TFormCellFrame::sdLeft]->currentText(), QStringLiteral("1"));
    EXPECT_TRUE(dialog.cbColor[TFormCellFrame::sdLeft]->isEnabled());
    choose(dialog.cbColor[TFormCellFrame::sdLeft], QStringLiteral("Red"));
    QTest::mouseClick(dialog.btnSide[TFormCellFrame::sdBottom], Qt::LeftButton);
    choose(dialog.cbWidth[TFormCellFrame::sdBottom], QStringLiteral("3"));
    // Switching a side off again takes its width back to 0.
    QTest::mouseClick(dialog.btnSide[TFormCellFrame::sdBottom], Qt::LeftButton);
    QTest::mouseClick(dialog.btnSide[TFormCellFrame::sdBottom], Qt::LeftButton);
    EXPECT_EQ(dialog.cbWidth[TFormCellFrame::sdBottom]->currentText(), QStringLiteral("1"));
    dialog.StoreBorders(borders);
    EXPECT_EQ(borders.GetLeftLine()->GetWidth(), 1);
    EXPECT_EQ(borders.GetLeftLine()->GetColor(), 0x0000FF);
    EXPECT_EQ(borders.GetBottomLine()->GetWidth(), 1);
    EXPECT_EQ(borders.GetTopLine()->GetWidth(), 0);

    // Shown again: the stored lines are down with their boxes.
    TFormCellFrame again;
    again.ShowBorders(borders);
    EXPECT_TRUE(again.btnSide[TFormCellFrame::sdLeft]->isChecked());
    EXPECT_EQ(again.cbColor[TFormCellFrame::sdLeft]->currentText(), QStringLiteral("Red"));
    EXPECT_FALSE(again.btnSide[TFormCellFrame::sdRight]->isChecked());
}

} // namespace
} // namespace kv::test
