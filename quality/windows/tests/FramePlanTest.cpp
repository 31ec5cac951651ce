// Sampling plan page: the figures from the sample calculator for single and double sampling, the
// fallback of a small lot, a typed AQL that is tried but not stored, the read-only plan, and the
// inspection rows with the plan mode they bring up to date.
#include "quality/windows/FramePlan.h"
#include "quality/windows/tests/QualityWindowFixture.h"

#include "app/shell/bases/ProblemDomain.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/Teams.h"
#include "domain/quality/SampleCalcs.h"
#include "platform/ui/Ports.h"

#include <QLabel>
#include <QTreeWidget>

namespace kv::test {
namespace {

class PlanPage : public TQualityWindowFixture {
protected:
    PlanPage()
    {
        RegisterStaffLists();
        host.resize(600, 700);
        page = new quality::TFraPlan(&host);
        page->setGeometry(0, 0, 553, 660);
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    ~PlanPage() override { delete page; }

    // A plan of a new scheme of c1 over Lot rooms with net area, AQL 4.0, not started.
    TSamplingPlan *lotPlan(int Lot, TSampleSizeType Size, TSampleStatisticsType Statistics = TSampleStatisticsType::ssDSISO2859_1)
    {
        TSamplingScheme *scheme = this->scheme("S9", "Lots");
        scheme->SetSampleStatisticsType(Statistics);
        scheme->SetSampleSizeType(Size);
        scheme->SetSplittingType(TSampleSplittingType::ssplNone);
        scheme->SetStratificationType(TSampleStratificationType::sstrQualityProfiles);
        for (int i = 0; i < Lot; ++i) {
            TLevel *room = c1->GetLevelList()->Add(TLevelType::ltRoom);
            room->SetUserID(QStringLiteral("R%1").arg(i));
            room->SetAreaNetto(12);
            scheme->GetAvailableRoomListBowl()->Add(room, false);
        }
        TSamplingPlan *p = plan(scheme, "L1", "Lot plan", nullptr);
        p->SetAQL(4.0);
        p->SetPlanMode(TPlanMode::pmNotStarted);
        p->SetUsedSampleSizeType(Size);
        flush();
        return p;
    }
    void show(TSamplingPlan *Plan) { page->SetObject(Plan); }
    // The figures as the page shows them: size, Ac, Re, LQ, PR, CR.
    QStringList figures() const
    {
        return {page->stRoomChar->text(), page->stAC->text(), page->stRC->text(),
                page->stLQ->text(),       page->stPR->text(), page->stCR->text()};
    }
    void typeAQL(const QString &Text)
    {
        QLineEdit *edit = page->cbAQL->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, Text);
    }

    QWidget host;
    quality::TFraPlan *page = nullptr;
};

TEST_F(PlanPage, SingleAndDoubleSamplingFiguresComeFromTheCalculator)
{
    ASSERT_NE(page->ProblemDomain().GetSampleCalculator(), nullptr);
    show(lotPlan(100, TSampleSizeType::ssSingleSample));
    EXPECT_EQ(page->stRoomCount->text(), "100");
    EXPECT_EQ(figures(), QStringList({"20", "2", "3", "12.0", "4.4", "56.3"}));
    EXPECT_EQ(page->stSamplingStatistics->text(), "DS/ISO 2859-1");
    EXPECT_EQ(page->stSamplingSizeType->text(), "Single Sampling Plan");
    EXPECT_TRUE(page->cbAQL->isVisible());
    EXPECT_FALSE(page->lbChangedStatisticsInfo->isVisible());
    EXPECT_FALSE(page->btnOk->isVisible()) << "showing a plan is no edit";

    show(lotPlan(100, TSampleSizeType::ssDoubleSample));
    EXPECT_EQ(page->stAC->text(), "[1] 0   [2] 3");
    EXPECT_EQ(page->stRC->text(), "[1] 3   [2] 4");
    EXPECT_EQ(page->stRoomChar->text(), "[1] 13   [2] 13 (26)");
}

TEST_F(PlanPage, ASmallLotFallsBackToSingleSamplingAndSaysSo)
{
    TSamplingPlan *p = lotPlan(20, TSampleSizeType::ssDoubleSample);
    p->SetUsedSampleSizeType(TSampleSizeType::ssSingleSample);
    show(p);
    EXPECT_EQ(page->stAC->text(), "0  [Changed]");
    EXPECT_EQ(page->stRC->text(), "1   [Changed]");
    EXPECT_EQ(page->stRoomChar->text(), "3   [Changed]");
    EXPECT_EQ(page->stSamplingSizeType->text(), "Single Sampling Plan*");
    EXPECT_TRUE(page->lbChangedStatisticsInfo->isVisible());
    EXPECT_EQ(page->stRoomChar->width(), 44);
}

TEST_F(PlanPage, ATypedAQLIsTriedButOnlyAListedOneIsStored)
{
    TSamplingPlan *p = lotPlan(100, TSampleSizeType::ssSingleSample);
    show(p);
    typeAQL(QStringLiteral("1.0"));
    EXPECT_EQ(page->stLQ->text(), "3.0");
    EXPECT_NE(page->stRoomChar->text(), "20");
    ASSERT_TRUE(page->btnOk->isVisible());
    QTest::mouseClick(page->btnOk, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(p->GetAQL(), 4.0);

    show(p);
    typeAQL(QStringLiteral("6.5"));
    EXPECT_EQ(page->stLQ->text(), "19.5");
    QTest::mouseClick(page->btnOk, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(p->GetAQL(), 6.5);

    // Text that is no number changes no figure and stores nothing.
    show(p);
    const QStringList before = figures();
    typeAQL(QStringLiteral("abc"));
    EXPECT_EQ(figures(), before);
    EXPECT_TRUE(page->btnOk->isVisible());
}

TEST_F(PlanPage, InspectionRowsAndThePlanModeTheyBringUpToDate)
{
    // p1b: early accepted (tightened), middle cancelled, late sent by FTP; the file of late is gone.
    show(p1b);
    QTreeWidget *list = page->ListViewInspect;
    ASSERT_EQ(list->topLevelItemCount(), 3);
    QStringList modes, results, images;
    for (int i = 0; i < 3; ++i) {
        modes << list->topLevelItem(i)->text(3);
        results << list->topLevelItem(i)->text(6);
        images << list->topLevelItem(i)->data(0, Qt::UserRole).toString();
    }
    EXPECT_EQ(results, QStringList({StateToStr(TInspectionState::sAccepted), QString(), QString()}));
    EXPECT_EQ(images[0], "5");
    EXPECT_EQ(images[1], "8") << "a cancelled inspection";
    EXPECT_EQ(images[2], "11") << "an FTP inspection whose file is missing";
    // The plan follows its last inspection; the first open one (middle) takes that mode.
    const TPlanMode mode = p1b->GetPlanModeForInspection(late);
    EXPECT_EQ(p1b->GetPlanMode(), mode);
    EXPECT_EQ(middle->GetActivePlanMode(), mode);
    EXPECT_EQ(page->stInspectionState->text(), PlanModeToStr(mode));
    // An inspection done: the page is read-only.
    EXPECT_TRUE(page->GetReadOnly());
    EXPECT_TRUE(page->edtName->isReadOnly());
}

TEST_F(PlanPage, TheInspectorsAreThePersonsTheCustomerMayUse)
{
    auto *global = static_cast<TPersonnel *>(page->ProblemDomain().GetPersonnelList()->Add());
    global->SetInits(QStringLiteral("AB"));
    global->SetText(QStringLiteral("Anna Berg"));
    TSamplingPlan *p = lotPlan(5, TSampleSizeType::ssSingleSample);
    p->SetInspector(global);
    show(p);
    EXPECT_EQ(page->cbInspector->text(), "AB");
    // The quoted initials and name make the two cells of the person's row.
    QStringList rows;
    for (int i = 0; i < page->cbInspector->Items().Count(); ++i)
        rows << page->cbInspector->Cells().Cell(0, i) + QLatin1Char('|') + page->cbInspector->Cells().Cell(1, i);
    EXPECT_TRUE(rows.contains(QStringLiteral("AB|Anna Berg"))) << rows.join(QLatin1Char(';')).toStdString();
    EXPECT_FALSE(page->cbInspector->isEnabled());
}

} // namespace
} // namespace kv::test
