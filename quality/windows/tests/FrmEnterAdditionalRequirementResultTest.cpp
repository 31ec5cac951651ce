// The additional-requirement result dialog offscreen, on answers and questions stored on SQLite:
// check marks and selections in columns, the percentage range and its clamping, the X-to-Y key
// rule, the lot number and the await box, the heights per question type; and the enlargement of
// a result item form.

#include "quality/windows/EnlargeResultItemForm.h"
#include "quality/windows/FrmEnterAdditionalRequirementResult.h"

#include "app/components/grid/XLGrid.h"
#include "domain/quality/AdditionalRequirements.h"
#include "persistence/mappers/tests/MapperDatabase.h"
#include "platform/rtl/SysUtils.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "utilities/FnpNumericEdit.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace kv::test {
namespace {

using quality::TFrEnterAdditionalRequirementResult;
using Q = TAddReqQuestionType;

class AddReqResultDialog : public testing::Test {
protected:
    ~AddReqResultDialog() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    TAdditionalRequirementInspection *answer(Q Type, const QString &Checkpoints = {}, double Value = 0)
    {
        auto *a = db.Make<TAdditionalRequirementInspection>();
        a->SetText(QStringLiteral("Question text"));
        a->SetQuestionType(Type);
        a->SetCheckpoints(Checkpoints);
        a->SetResultValue(Value);
        return a;
    }
    TAdditionalRequirement *question(Q Type, double Min, double Max, int Decimals = 0)
    {
        auto *q = db.Make<TAdditionalRequirement>();
        q->SetText(QStringLiteral("Asked"));
        q->SetQuestionType(Type);
        q->SetMinValue(Min);
        q->SetMaxValue(Max);
        q->SetDecimals(std::int8_t(Decimals));
        return q;
    }
    TFrEnterAdditionalRequirementResult &show()
    {
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        return dialog;
    }
    static QStringList lines(int Count)
    {
        QStringList texts;
        for (int i = 0; i < Count; ++i)
            texts << QStringLiteral("Point %1").arg(i + 1);
        return texts;
    }
    // A click on the item's box.
    static void tick(QAbstractButton *Item) { QTest::mouseClick(Item, Qt::LeftButton, {}, QPoint(8, Item->height() / 2)); }
    // The distinct left edges of the items: the columns the inspector sees.
    static int visibleColumns(const quality::TColumnChoices &Choices)
    {
        std::set<int> lefts;
        for (int i = 0; i < Choices.Count(); ++i)
            lefts.insert(Choices.Item(i)->x());
        return int(lefts.size());
    }

    QTemporaryDir dir;
    TEnvironmentGuard registry{"KALVORA_REGISTRY_USER", QFile::encodeName(dir.filePath(QStringLiteral("user.json")))};
    TMapperDatabase db;
    TFrEnterAdditionalRequirementResult dialog;
};

TEST_F(AddReqResultDialog, CheckMarksFollowTheBitsOfTheValue)
{
    dialog.SetRequirementInspection(answer(Q::arqCheckmarks, QStringLiteral("Floor\r\nDoor\r\nWindow"), 5));
    show();
    EXPECT_TRUE(dialog.IsRequirementInspection());
    EXPECT_EQ(dialog.paHeaderBase->text(), QStringLiteral("Question text"));
    quality::TColumnChoices &list = *dialog.clbCheckpoints;
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Item(1)->text(), QStringLiteral("Door"));
    EXPECT_TRUE(list.Item(0)->isChecked());
    EXPECT_FALSE(list.Item(1)->isChecked());
    EXPECT_TRUE(list.Item(2)->isChecked());
    EXPECT_DOUBLE_EQ(dialog.ResultValue(), 5);
    for (int i : {0, 2, 1})
        tick(list.Item(i));
    EXPECT_DOUBLE_EQ(dialog.ResultValue(), 2);
}

TEST_F(AddReqResultDialog, ListsTakeTheirColumnsFromTheItemCount)
{
    const struct {
        Q Type;
        int Items, Columns;
    } cases[] = {{Q::arqCheckmarks, 6, 1}, {Q::arqCheckmarks, 7, 2}, {Q::arqCheckmarks, 12, 3},
                 {Q::arqCheckmarks, 19, 4}, {Q::arqSelection, 5, 1}, {Q::arqSelection, 6, 2},
                 {Q::arqSelection, 11, 3}, {Q::arqSelection, 16, 4}};
    for (const auto &c : cases) {
        TFrEnterAdditionalRequirementResult d;
        d.SetRequirementInspection(answer(c.Type, lines(c.Items).join(QStringLiteral("\r\n")), 1));
        d.show();
        const quality::TColumnChoices &list = c.Type == Q::arqCheckmarks ? *d.clbCheckpoints : *d.rgItems;
        EXPECT_EQ(list.Columns(), c.Columns) << c.Items;
        EXPECT_EQ(visibleColumns(list), c.Columns) << c.Items;
    }
}

TEST_F(AddReqResultDialog, ASelectionIsTheChosenItem)
{
    dialog.SetRequirementInspection(answer(Q::arqSelection, QStringLiteral("Good\nFair\nPoor"), 2));
    show();
    EXPECT_TRUE(dialog.rgRejectionPoint->isVisible());
    EXPECT_FALSE(dialog.clbCheckpoints->isVisible());
    EXPECT_TRUE(dialog.rgItems->Item(2)->isChecked());
    tick(dialog.rgItems->Item(0));
    EXPECT_DOUBLE_EQ(dialog.ResultValue(), 0);
    EXPECT_FALSE(dialog.rgItems->Item(2)->isChecked());
}

TEST_F(AddReqResultDialog, APercentageShowsItsRangeInTheLocaleAndIsHeldInIt)
{
    for (const auto &[locale, label] : {std::pair{QLocale(QLocale::English, QLocale::UnitedStates), "(0.00 - 100.00)"},
                                        std::pair{QLocale(QLocale::German), "(0,00 - 100,00)"}}) {
        QLocale::setDefault(locale);
        TFrEnterAdditionalRequirementResult d;
        d.SetRequirement(question(Q::arqPercentage, 0, 100, 2));
        EXPECT_EQ(d.lbPercentage->text(), QLatin1String(label));
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TFrEnterAdditionalRequirementResult &d = dialog;
    d.SetRequirement(question(Q::arqPercentage, 0, 100, 2));
    EXPECT_FALSE(d.IsRequirementInspection());
    show();
    EXPECT_TRUE(d.fnPercentage->isVisible());
    EXPECT_FALSE(d.edMinMax->isVisible());
    EXPECT_EQ(d.height(), 310);
    d.fnPercentage->setFocus();
    QTest::keyClicks(d.fnPercentage, QStringLiteral("120"));
    EXPECT_DOUBLE_EQ(d.fnPercentage->Value(), 120);
    d.edSampleLotNo->setFocus();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(d.ResultValue(), 100);
    EXPECT_EQ(d.fnPercentage->text(), QStringLiteral("100.00"));
}

TEST_F(AddReqResultDialog, XToYKeysAreHeldInTheRangeInUpperCase)
{
    dialog.SetRequirement(question(Q::arqXtoY, 'A', 'F'));
    show();
    EXPECT_EQ(dialog.lbMinMax->text(), QStringLiteral("(A - F)"));
    dialog.edMinMax->setFocus();
    for (const auto &[typed, shown] : {std::pair{'z', "F"}, {'1', "A"}, {'c', "C"}, {'F', "F"}}) {
        QTest::keyClick(dialog.edMinMax, typed);
        EXPECT_EQ(dialog.edMinMax->text(), QLatin1String(shown)) << typed;
        EXPECT_EQ(dialog.edMinMax->selectedText(), QLatin1String(shown)) << "the next key replaces it";
    }
    EXPECT_DOUBLE_EQ(dialog.ResultValue(), 'F');
    dialog.edMinMax->clear();
    EXPECT_DOUBLE_EQ(dialog.ResultValue(), 'A') << "an emptied edit reads the lowest character";
    // An answer shows its character; entering the edit clamps what it shows.
    TFrEnterAdditionalRequirementResult d;
    TAdditionalRequirementInspection *a = answer(Q::arqXtoY, {}, 'b');
    a->SetMinValue('C');
    a->SetMaxValue('E');
    d.SetRequirementInspection(a);
    EXPECT_EQ(d.edMinMax->text(), QStringLiteral("b"));
    d.edMinMaxEnter();
    EXPECT_EQ(d.edMinMax->text(), QStringLiteral("C"));
}

TEST_F(AddReqResultDialog, TheSecondKeyIntoTheLotNumberTicksAwait)
{
    TAdditionalRequirementInspection *a = answer(Q::arqXtoY, {}, '1');
    a->SetResultStatus(TAddReqResultStatus::arrsEntered);
    dialog.SetRequirementInspection(a);
    show();
    EXPECT_FALSE(dialog.cbAwaitResult->isChecked());
    dialog.edSampleLotNo->setFocus();
    QTest::keyClick(dialog.edSampleLotNo, 'a');
    EXPECT_FALSE(dialog.cbAwaitResult->isChecked());
    EXPECT_EQ(dialog.edSampleLotNo->text(), QStringLiteral("A"));
    QTest::keyClick(dialog.edSampleLotNo, 'b');
    EXPECT_TRUE(dialog.cbAwaitResult->isChecked());
    EXPECT_EQ(dialog.edSampleLotNo->text(), QStringLiteral("AB"));
    // The generated number: two capitals, a blank and the time as "hhm mss".
    dialog.cbAwaitResult->setChecked(false);
    QTest::mouseClick(dialog.btnAutoGenerateLotNo, Qt::LeftButton);
    EXPECT_TRUE(dialog.cbAwaitResult->isChecked());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z]{2} \\d{3} \\d{3}$")).match(dialog.edSampleLotNo->text()).hasMatch())
        << dialog.edSampleLotNo->text().toStdString();
    // An answer awaiting its sample ticks the box and shows its lot number.
    TFrEnterAdditionalRequirementResult d;
    TAdditionalRequirementInspection *waiting = answer(Q::arqXtoY, {}, '1');
    waiting->SetResultStatus(TAddReqResultStatus::arrsAwaiting);
    waiting->SetSampleLotNo(QStringLiteral("LOT 7"));
    d.SetRequirementInspection(waiting);
    EXPECT_TRUE(d.cbAwaitResult->isChecked());
    EXPECT_EQ(d.edSampleLotNo->text(), QStringLiteral("LOT 7"));
}

TEST_F(AddReqResultDialog, HeightsFollowTheTypeAndTheCompactForm)
{
    const struct {
        Q Type;
        int Normal, Compact;
    } cases[] = {{Q::arqXtoY, 310, 209}, {Q::arqCheckmarks, 390, 295}, {Q::arqSelection, 380, 285},
                 {Q::arqPercentage, 310, 209}};
    for (const auto &c : cases) {
        TFrEnterAdditionalRequirementResult d;
        d.SetQuestionType(c.Type);
        EXPECT_EQ(d.height(), c.Normal) << int(c.Type);
        d.SetHideObjectiveSample(true);
        d.show();
        EXPECT_EQ(d.height(), c.Compact) << int(c.Type);
        EXPECT_FALSE(d.edSampleLotNo->isVisible());
        EXPECT_FALSE(d.cbAwaitResult->isVisible());
        EXPECT_TRUE(d.btnOK->isVisible());
        EXPECT_LE(d.btnOK->geometry().bottom(), c.Compact);
        EXPECT_LE(d.meComment->geometry().bottom(), d.btnOK->y());
    }
    TFrEnterAdditionalRequirementResult d;
    d.SetQuestionType(Q::arqPercentage);
    const int height = d.height();
    d.SetQuestionType(Q::arqYesNo);
    EXPECT_EQ(d.height(), height) << "yes/no leaves the dialog as it is";
    EXPECT_FALSE(d.fnPercentage->isVisibleTo(&d));
    EXPECT_DOUBLE_EQ(d.ResultValue(), 0);
}

// --- Result item enlargement ----------------------------------------------------------------------

struct TItemForm {
    TItemForm(int Width, int GridWidth, int GridHeight, int MemoHeight)
    {
        form.resize(Width, GridHeight + MemoHeight);
        form.Grid = new TXLGrid(&form);
        form.Grid->setGeometry(20, 0, GridWidth, GridHeight);
        form.Memo = new QPlainTextEdit(&form);
        form.Memo->setGeometry(0, GridHeight, Width, MemoHeight);
    }
    quality::TResultItemForm form;
};

TEST(EnlargeResultItem, TheFormGrowsWithItsGridAndMemo)
{
    TItemForm item(459, 488, 112, 41);
    const int zoom = item.form.Grid->Scale();
    quality::EnlargeResultItemForm(item.form);
    EXPECT_EQ(item.form.width(), 695);
    EXPECT_EQ(item.form.height(), 242);
    EXPECT_EQ(item.form.Grid->geometry(), QRect(6, 0, 724, 166));
    EXPECT_EQ(item.form.Grid->Scale(), zoom + 50);
    EXPECT_EQ(item.form.Memo->geometry(), QRect(0, 166, 678, 76));
    EXPECT_EQ(item.form.Memo->font().pointSize(), 12);
    // A second call enlarges again.
    quality::EnlargeResultItemForm(item.form);
    EXPECT_EQ(item.form.width(), 931);
    EXPECT_EQ(item.form.Grid->Scale(), zoom + 100);
}

TEST(EnlargeResultItem, ASizeBeyondWhatAWidgetHoldsIsAnErrorAndChangesNothing)
{
    TItemForm item(QWIDGETSIZE_MAX - 100, 488, 112, 41);
    const int width = item.form.width();
    EXPECT_THROW(quality::EnlargeResultItemForm(item.form), EIntOverflow);
    EXPECT_EQ(item.form.width(), width);
    EXPECT_EQ(item.form.Grid->height(), 112);
}

} // namespace
} // namespace kv::test
