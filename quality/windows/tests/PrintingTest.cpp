// Print and preview of the quality-control window offscreen, with a report generator whose answer
// the test chooses: printing before the start draws the sample and starts the inspection only
// when the generator printed, inspections of one state group are printed and marked together, a
// selection that mixes state groups prints nothing, and a read-only user cannot print before the
// start.

#include "quality/windows/tests/QualControlFixture.h"

#include "domain/quality/SampleLevels.h"
#include "persistence/libraries/DllInterface.h"
#include "persistence/libraries/RpInterface.h"
#include "platform/tests/support/TestPaths.h"
#include "quality/windows/InspectionReport.h"

#include <QPrintPreviewDialog>
#include <QRegularExpression>
#include <QPrintPreviewWidget>
#include <QTimer>

namespace kv::test {
namespace {

using S = TInspectionState;

class Printing : public TQualControlFixture {
protected:
    Printing()
    {
        FreeLibraryWrappers();
        EXPECT_TRUE(SetLibraryFolder(BinPath(QStringLiteral("quality-print-tests"))));
        TLevel *building = c2->GetLevelList()->Add(TLevelType::ltBuilding);
        building->SetUserID(QStringLiteral("B1"));
        TLevel *floor = building->GetLevelList()->Add(TLevelType::ltFloor);
        floor->SetUserID(QStringLiteral("F1"));
        for (int n = 1; n <= 30; ++n) {
            TLevel *room = floor->GetLevelList()->Add(TLevelType::ltRoom);
            room->SetUserID(QStringLiteral("R%1").arg(n, 2, 10, QLatin1Char('0')));
            room->SetAreaNetto(10);
            flush();
        }
        auto *s = static_cast<TSamplingScheme *>(c2->GetSamplingSchemeList()->Add());
        s->SetUserID(QStringLiteral("S9"));
        s->SetINSTA800Inspection(false);
        s->SetSplittingType(TSampleSplittingType::ssplJOINT);
        s->SetSampleSizeType(TSampleSizeType::ssSingleSample);
        flush();
        s->AddAllAvailableRoomsToBowl();
        EXPECT_TRUE(s->NewMakeSamplingPlans());
        TSamplingPlan *p = s->GetSamplingPlanList()->GetSamplingPlan(0);
        p->SetAQL(2.5);
        first = p->SetInspection(EncodeDate(2026, 5, 4));
        second = p->SetInspection(EncodeDate(2026, 5, 11));
        flush();
    }
    ~Printing() override
    {
        qc.reset();
        FreeLibraryWrappers();
        SetLibraryFolder({});
    }
    // The generator's next answer; the count of its prints starts again.
    void answers(bool Printed)
    {
        auto *set = reinterpret_cast<void (*)(bool)>(TRpInterface::GetReference().LoadDll(QStringLiteral("SetPrintAnswer")));
        ASSERT_NE(set, nullptr);
        set(Printed);
    }
    int prints()
    {
        auto *calls = reinterpret_cast<int (*)()>(TRpInterface::GetReference().LoadDll(QStringLiteral("PrintCalls")));
        return calls ? calls() : -1;
    }
    void pressPrint(bool Preview = false)
    {
        QTest::keyClick(qc->TreeView, Qt::Key_P, Preview ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    QString status(TInspection *Inspection) const { return qc->FindNode(Inspection)->text(1); }

    TInspection *first = nullptr, *second = nullptr;
};

TEST_F(Printing, BeforeTheStartTheSampleStaysOnlyWhenTheGeneratorPrinted)
{
    openQc();
    answers(false);
    qclick(first);
    ASSERT_TRUE(qc->ActionPreview->isEnabled());
    pressPrint(true);
    EXPECT_EQ(prints(), 1);
    EXPECT_EQ(first->GetSampleLevelList()->GetCount(), 0);
    EXPECT_EQ(first->GetSampleState(), S::sNotStarted);
    EXPECT_FALSE(first->GetBeenPrintedBeforeInspection());
    EXPECT_EQ(status(first), StateToStrExt(S::sNotStarted));
    EXPECT_FALSE(qc->TimersPaused());

    answers(true);
    pressPrint();
    EXPECT_EQ(prints(), 1);
    EXPECT_GT(first->GetSampleLevelList()->GetCount(), 0);
    EXPECT_EQ(first->GetSampleCount(), first->GetSampleLevelList()->GetCount());
    EXPECT_EQ(first->GetSampleState(), S::sSendToManualInput);
    EXPECT_TRUE(first->GetBeenPrintedBeforeInspection());
    EXPECT_EQ(status(first), StateToStrExt(S::sSendToManualInput));
    EXPECT_EQ(quality::TfrQualControlManagement::InspectionStateImageIndex(first), 5);
    EXPECT_EQ(second->GetSampleState(), S::sNotStarted);
}

// The program's own report generator, called without a job, previews the form the window hands
// it: the not-started inspection with the rooms just drawn; a preview shown counts as printed.
TEST_F(Printing, TheProgramsGeneratorPreviewsTheInspectionFormBeforeTheStart)
{
    FreeLibraryWrappers();
    ASSERT_TRUE(SetLibraryFolder({}));
    openQc();
    qclick(first);
    int pages = -1;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!preview)
            return;
        poll.stop();
        QTest::qWait(50);
        auto *widget = preview->findChild<QPrintPreviewWidget *>();
        pages = widget ? widget->pageCount() : -2;
        preview->close();
    });
    poll.start();
    pressPrint(true);
    EXPECT_EQ(pages, 1) << "one page for the inspection";
    const int drawn = first->GetSampleLevelList()->GetCount();
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(first->GetSampleState(), S::sSendToManualInput);
    EXPECT_TRUE(first->GetBeenPrintedBeforeInspection());
    EXPECT_EQ(reportgen::GetCurrentReport(), nullptr) << "the report is the current one only during the call";

    // The form: its heading and a line per drawn room; more rooms than fit go on to a next page.
    quality::TInspectionReport form;
    form.AddInspection(first);
    ASSERT_EQ(form.PageCount(), 1);
    const QStringList lines = form.PageLines(0);
    EXPECT_TRUE(lines.value(0).startsWith(QStringLiteral("Inspection "))) << lines.value(0).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Sampling scheme: S9")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Rooms: %1").arg(drawn)));
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^  R\\d\\d"))).size(), drawn);
    for (int i = 0; i < 2; ++i)
        form.AddInspection(first);
    EXPECT_EQ(form.PageCount(), 3);
}

TEST_F(Printing, InspectionsOfOneGroupArePrintedTogetherAMixedSelectionNot)
{
    first->SetSampleState(S::sSendToManualInput);
    second->SetSampleState(S::sSendToDevice);
    flush();
    openQc();
    answers(true);
    qclick(first);
    qclick(second, Qt::ControlModifier);
    pressPrint();
    EXPECT_EQ(prints(), 1);
    EXPECT_TRUE(first->GetBeenPrintedBeforeInspection());
    EXPECT_TRUE(second->GetBeenPrintedBeforeInspection());
    EXPECT_TRUE(prompt.Shown.isEmpty());

    // An accepted inspection selected before a sent one: the error, and nothing printed.
    first->SetSampleState(S::sAccepted);
    flush();
    answers(true);
    qclick(first);
    qclick(second, Qt::ControlModifier);
    pressPrint();
    EXPECT_EQ(prints(), 0);
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Text, QStringLiteral("Inspection State difference !!\r\n\r\nThe selected inspections IS NOT at the same "
                                                   "state, therefor not possible to print together..."));
    EXPECT_EQ(prompt.Shown[0].Type, TMsgDlgType::mtError);
    EXPECT_FALSE(first->GetBeenPrintedResult());

    // The accepted one alone is printed as a result.
    qclick(first);
    pressPrint();
    EXPECT_EQ(prints(), 1);
    EXPECT_TRUE(first->GetBeenPrintedResult());
    EXPECT_GT(first->GetPrintedResultDateTime(), 0);
}

class ReadOnlyPrinting : public Printing {
protected:
    ReadOnlyPrinting() { rights->SetLevel(1); }
};

TEST_F(ReadOnlyPrinting, CannotPrintBeforeTheStart)
{
    openQc();
    answers(true);
    qclick(first);
    EXPECT_FALSE(qc->ActionPrint->isEnabled());
    pressPrint();
    EXPECT_EQ(prints(), 0);
    EXPECT_EQ(first->GetSampleState(), S::sNotStarted);
    EXPECT_EQ(first->GetSampleLevelList()->GetCount(), 0);
}

} // namespace
} // namespace kv::test
