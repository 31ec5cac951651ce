// The periods window over the stored library: edits of the selected profile are stored at once
// with the figures they imply, "Set name", Add and Delete, and the window without the right.

#include "app/masterdata/FrmPeriods.h"
#include "app/masterdata/FrmProfileNumber.h"
#include "app/masterdata/tests/ProfilesFixture.h"

#include "utilities/tests/QtApplicationEnvironment.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QTest>

namespace kv::test {
namespace {

using P = TPeriodType;
enum { cP1 = 0, cP2 = 1, cP3 = 2, cNone = 3, rHoliday = 7 };

class PeriodsFormTest : public ProfilesTest {};

TEST_F(PeriodsFormTest, EditsOfTheSelectedProfileAreStoredWithTheirDaysAndNamed)
{
    {
        TPeriodsForm form;
        form.FillList();
        ASSERT_EQ(form.SelectedProfile(), period(1));
        EXPECT_TRUE(form.rb[0][cP1]->isChecked());
        EXPECT_TRUE(form.rb[5][cP2]->isChecked());
        form.cboxPeriodDef->setCurrentIndex(1);
        EXPECT_EQ(form.lbPer->text(), QStringLiteral("per 2 weeks"));
        EXPECT_EQ(form.PeriodDaysPer[0]->text(), QStringLiteral("10.00"));
        EXPECT_EQ(form.PeriodDaysPer[1]->text(), QStringLiteral("4.00"));
        EXPECT_EQ(form.Summing_DaysPerYear->text(), QStringLiteral("365.00"));
        // The holiday row is stored but counts no day.
        form.rb[rHoliday][cP1]->click();
        EXPECT_EQ(form.PeriodDaysPer[0]->text(), QStringLiteral("10.00"));
        form.SetNameClick();
        EXPECT_EQ(form.edName->text(), QStringLiteral("10 Weekdays/4 Weekend - per 2 weeks"));
        EXPECT_EQ(form.lstviewPeriodProfiles->currentItem()->text(1), form.edName->text());
    }
    reload();
    TPeriodProfile *p = period(1);
    EXPECT_EQ(p->GetPeriodDef(), TPeriodDef::pd2weeks);
    EXPECT_EQ(p->GetPeriodDays1(), 10);
    EXPECT_EQ(p->GetPeriodDays2(), 4);
    EXPECT_EQ(p->GetHoliday_PeriodType(), P::ptPeriod1);
    EXPECT_EQ(p->GetText(), QStringLiteral("10 Weekdays/4 Weekend - per 2 weeks"));

    // Without a weekday in period 1 the other periods still count.
    {
        TPeriodsForm form;
        form.FillList();
        for (int d = 0; d < 5; ++d)
            form.rb[std::size_t(d)][cNone]->click();
        EXPECT_EQ(form.PeriodDaysPer[1]->text(), QStringLiteral("4.00"));
        EXPECT_EQ(form.NoWork_DaysPer->text(), QStringLiteral("10.00"));
    }
    reload();
    EXPECT_EQ(period(1)->GetPeriodDays1(), 0);
    EXPECT_EQ(period(1)->GetPeriodDays2(), 4);
    EXPECT_EQ(period(1)->GetMonday_PeriodType(), P::ptNone);
}

// A long period name (or a longer translation of "No work" days) is not cut off: the slanted-names
// image grows with the longest text and comes back to its size when the text is gone.
TEST_F(PeriodsFormTest, TheSlantedNamesImageGrowsWithTheLongestName)
{
    TPeriodsForm form;
    form.FillList();
    const QSize standard = form.imPeriodText->size();
    EXPECT_GE(standard.width(), 180);
    EXPECT_GE(standard.height(), 90);
    QTest::keyClicks(form.PeriodName[2], QString(40, QLatin1Char('W')));
    // As much of it as the field takes.
    const QString name = form.PeriodName[2]->text();
    ASSERT_GE(name.size(), 10);
    const int advance = QFontMetrics(QFont(QStringLiteral("Arial"), 9, QFont::Bold)).horizontalAdvance(name);
    // Slanted at 45 degrees from x = 8 + 36 * 2, the name rises and runs right by about 0.7 of its length.
    EXPECT_GE(form.imPeriodText->height(), 15 + advance * 7 / 10);
    EXPECT_GE(form.imPeriodText->width(), 8 + 36 * 2 + advance * 7 / 10);
    form.PeriodName[2]->clear();
    EXPECT_EQ(form.imPeriodText->size(), standard);
}

TEST_F(PeriodsFormTest, AddTakesAFreeNumberAndTheStandardDataAndDeleteAsksFirst)
{
    {
        TPeriodsForm form;
        form.FillList();
        bool takenRefused = false;
        form.RunModal = [&](TProfileNumberForm &Dialog) {
            EXPECT_EQ(Dialog.Number(), 2);
            Dialog.StepDown(); // 1 is taken: it stays
            EXPECT_EQ(Dialog.Number(), 2);
            Dialog.StepUp();
            EXPECT_EQ(Dialog.Number(), 3);
            Dialog.UpdateOKButton();
            takenRefused = !Dialog.bitbtnOK->isEnabled(); // no name yet
            Dialog.edName->setText(QStringLiteral("Shifts"));
            EXPECT_TRUE(Dialog.bitbtnOK->isEnabled());
            return int(QDialog::Accepted);
        };
        form.NewClick();
        EXPECT_TRUE(takenRefused);
        ASSERT_NE(form.SelectedProfile(), nullptr);
        EXPECT_EQ(form.SelectedProfile()->GetOID(), 3);
        EXPECT_EQ(form.edID->text(), QStringLiteral("3"));
        EXPECT_EQ(form.PeriodName[0]->text(), QStringLiteral("Weekdays"));
    }
    reload();
    ASSERT_NE(period(3), nullptr);
    EXPECT_EQ(period(3)->GetText(), QStringLiteral("Shifts"));
    EXPECT_EQ(period(3)->GetPeriodDays1(), 5);

    TPeriodsForm form;
    form.FillList();
    form.SelectProfile(period(3));
    prompt.Answers = {TModalResult::mrNo, TModalResult::mrYes};
    form.DeleteClick();
    EXPECT_EQ(form.lstviewPeriodProfiles->topLevelItemCount(), 2);
    form.DeleteClick();
    EXPECT_EQ(prompt.Shown.back().Caption, QStringLiteral("DELETING"));
    EXPECT_EQ(form.lstviewPeriodProfiles->topLevelItemCount(), 1);
    reload();
    EXPECT_EQ(period(3), nullptr);
}

TEST_F(PeriodsFormTest, WithoutTheModelDataRightTheWindowOnlyShows)
{
    rights->SetLevel(1);
    TPeriodsForm form;
    form.FillList();
    EXPECT_FALSE(form.bitbtnNew->isEnabled());
    EXPECT_FALSE(form.bitbtnDelete->isEnabled());
    EXPECT_FALSE(form.btSetName->isEnabled());
    EXPECT_EQ(form.bitbtnEdit->text(), QStringLiteral("Show"));
    EXPECT_FALSE(form.rb[0][cNone]->isEnabled());
    EXPECT_FALSE(form.PeriodName[0]->isEnabled());
    flush();
    TSqliteWriteCounter writes(db.Connection());
    form.rb[0][cNone]->setChecked(true);
    form.DaysChanged();
    form.PeriodName[0]->setText(QStringLiteral("Changed"));
    form.SetNameClick();
    form.NewClick();
    form.DeleteClick();
    flush();
    EXPECT_EQ(writes.Writes(), 0) << writes.Log.constData();
    EXPECT_EQ(period(1)->GetPeriodName1(), QStringLiteral("Weekdays"));
}

} // namespace
} // namespace kv::test
