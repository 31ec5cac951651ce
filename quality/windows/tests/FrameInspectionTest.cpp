// The inspection page over the stored inspections of the quality-window fixture, driven by mouse
// and keys and read from its controls: the stage, the counts, the device information, the date
// picker's renaming, the guarded clearing of the action history and the remake of the file.

#include "quality/windows/FrameInspection.h"
#include "quality/windows/HandPCDoor.h"
#include "quality/windows/tests/QualityWindowFixture.h"

#include "app/components/grid/XLPorts.h"
#include "domain/helpers/RandomEngine.h"
#include "domain/quality/NIRImpurities.h"
#include "persistence/mappers/SyncFolders.h"
#include "platform/ui/Ports.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>

namespace kv::test {
namespace {

using S = TInspectionState;

// The device exchange as the page sees it: records each rewrite and answers as told.
class TFakeHandPC : public quality::IHandPCManeger {
public:
    // The log lives outside the fake because the maker hands the fake over in a unique_ptr, and
    // its life then ends before the test reads the results.
    struct TLog {
        std::vector<std::pair<TInspection *, QString>> Rewrites;
        int Made = 0, Freed = 0;
        bool Fails = false;
    };
    // Made and Freed are counted here and in the destructor, so equal numbers show that no manager
    // is still alive.
    explicit TFakeHandPC(TLog &Log) : m_log(Log) { ++m_log.Made; }
    ~TFakeHandPC() override { ++m_log.Freed; }
    // The call is logged before the failure is looked at, so a refused rewrite still counts as an
    // attempt, while only a successful one leaves a file behind.
    bool RewriteInspectionFile(TInspection *Inspection, const QString &FileName) override
    {
        m_log.Rewrites.emplace_back(Inspection, FileName);
        if (m_log.Fails)
            return false;
        QFile file(FileName);
        // Opening for writing is enough to create an empty file, which closes when the local goes
        // out of scope. The folder is not created here, so the test has to make it first.
        file.open(QIODevice::WriteOnly);
        return true;
    }

private:
    // A reference, so the log must outlive each fake; the fixture holds it and drops the page
    // before its own members go.
    TLog &m_log;
};

class InspectionPage : public TQualityWindowFixture {
protected:
    // The ports and the maker are set before the page is built, so nothing the page does from its
    // construction on can reach a real prompt or the desktop.
    InspectionPage()
    {
        SetPromptPort(&prompt);
        SetUrlOpenerPort(&opener);
        // The lambda captures the fixture, which is why the destructor has to take the maker away
        // again.
        quality::SetHandPCManegerMaker([this](QWidget *) { return std::make_unique<TFakeHandPC>(handPC); });
        page = std::make_unique<quality::TFraInspection>();
        page->resize(560, 600);
        page->show();
        // The tests ask isVisible and send mouse events, and both need a window that is really
        // shown. It is an EXPECT because a constructor cannot hold an ASSERT, which returns.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }
    // The page goes first, while the ports and the log it may use still exist; after that the
    // global pointers into this fixture are cleared before its members die.
    ~InspectionPage() override
    {
        page.reset();
        quality::SetHandPCManegerMaker({});
        // Only the remake test sets this factory. Clearing it here also covers a run that stops
        // early at an ASSERT, since the fixture is destroyed in that case too.
        TPDList::GetInstance()->SetListFactory(TGlobalListKind::glSyncFolder, {});
        SetUrlOpenerPort(nullptr);
        SetPromptPort(nullptr);
    }
    void show(TInspection *Inspection) { page->SetObject(Inspection); }
    // Makes an empty file below the fixture's folder, parent folders included, and returns its
    // full path. An existing file of that name is truncated.
    QString file(const QString &Name)
    {
        const QString path = dir.filePath(Name);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return path;
    }
    // The clicks go to the viewport, because a scrolling text edit gets its mouse events through
    // that child and not on the outer widget.
    void middleClicks(int Count)
    {
        for (int i = 0; i < Count; ++i)
            QTest::mouseClick(page->meActionHistory->viewport(), Qt::MiddleButton);
    }
    // One double click on the header panel switches between the comment and the action history, so
    // two of them in a row lead back to the same view.
    void toggleComment() { QTest::mouseDClick(page->Panel10, Qt::LeftButton); }
    // Reads the colour as painted, from a grab of the widget, at half its width and three rows
    // below the top. The exact comparisons hold only if neither border nor text covers that pixel.
    QColor background(QWidget *Widget) const
    {
        const QImage image = Widget->grab().toImage();
        return image.pixelColor(image.width() / 2, 3);
    }

    TScriptedPrompt prompt;
    TRecordingUrlOpener opener;
    TFakeHandPC::TLog handPC;
    // Declared after the prompt, the opener and the log, so even plain member destruction would
    // remove the page before them.
    std::unique_ptr<quality::TFraInspection> page;
};

// An accepted inspection hides both pickers and shows a read-only date in their place, yet its
// comment stays open for typing.
TEST_F(InspectionPage, AnAcceptedInspectionShowsItsStageInBoldOnGreenWithReadOnlyDates)
{
    show(early);
    EXPECT_EQ(page->stStage->text(), StateToStrExt(S::sAccepted));
    EXPECT_TRUE(page->stStage->font().bold());
    EXPECT_EQ(background(page->stStage), QColor(168, 208, 168));
    EXPECT_FALSE(page->dtpInspectionDate->isVisible());
    EXPECT_FALSE(page->dtpInspectionTime->isVisible());
    EXPECT_TRUE(page->edtInspectionDate->isVisible());
    EXPECT_EQ(page->edtInspectionDate->text(), DateToStr(early->GetStartDate()));
    EXPECT_FALSE(page->meComment->isReadOnly());
    EXPECT_TRUE(page->imInspectionAccepted->isVisible());
    EXPECT_EQ(page->stPlanmode->text(), PlanModeToStr(TPlanMode::pmTightened));
    // Typing goes through real key events, so the buttons appear because of an edit by the user
    // and not because the object was set.
    QTest::keyClicks(page->meComment, QStringLiteral("seen"));
    EXPECT_TRUE(page->ButtonsVisible());

    // Rejected and other states take their own colours; only those three are bold.
    middle->SetSampleState(S::sRejected);
    // The object is handed to the page again after its state was changed from outside, so that the
    // controls are filled from the new state.
    show(middle);
    EXPECT_TRUE(page->stStage->font().bold());
    EXPECT_EQ(background(page->stStage), QColor(255, 100, 100));
    EXPECT_EQ(page->stPlanmode->text(), PlanModeToStr(TPlanMode::pmCanceled));
    middle->SetSampleState(S::sNotStarted);
    show(middle);
    EXPECT_FALSE(page->stStage->font().bold());
    // An inspection that has not started swaps the controls the other way round: the picker is
    // visible and the read-only date is hidden.
    EXPECT_TRUE(page->dtpInspectionDate->isVisible());
    EXPECT_FALSE(page->edtInspectionDate->isVisible());
}

TEST_F(InspectionPage, AnUnfinishedDoubleSampleShowsBothAmountsAndTheirSum)
{
    // The scheme and the plan each carry a sample size type, and the test sets both to double
    // sampling so that the two agree.
    s1->SetSampleSizeType(TSampleSizeType::ssDoubleSample);
    s1->SetSampleStatisticsType(TSampleStatisticsType::ssDSISO2859_1);
    p1b->SetUsedSampleSizeType(TSampleSizeType::ssDoubleSample);
    p1b->SetAQL(4.0);
    TSchemeLevelList *rooms = p1b->GetAvailablePlanLevelList();
    ASSERT_NE(rooms, nullptr);
    // A lot of 60 rooms: ISO 2859-1 code letter E, 8 rooms in each of the two rounds.
    auto *levels = static_cast<TLevelList *>(TPDList::GetInstance()->GetLevelList());
    // Each pass makes a new level in the global list and adds it to the plan's own list, giving
    // the lot its 60 entries.
    for (int i = 0; i < 60; ++i)
        rooms->Add(levels->Add(TLevelType::ltCustomer), false);
    // The lot size decides the sample size, so a wrong count stops the test here and does not
    // surface later as a puzzling amount.
    ASSERT_EQ(p1b->GetLevelCount(), 60);
    middle->SetSampleState(S::sNotStarted);
    show(middle);
    // The caption gives the first round, the second round and in brackets their sum, here 8 + 8 =
    // 16.
    EXPECT_EQ(page->stInspectCount->text(), QStringLiteral("[1] 8   [2] 8 (16)"));
    EXPECT_EQ(page->stSamplingSizeType->text(), QStringLiteral("Double Sampling Plan"));
    EXPECT_EQ(page->stSamplingStatistics->text(), QStringLiteral("DS/ISO 2859-1"));
    EXPECT_EQ(page->stRoomCount->text(), QStringLiteral("60"));
}

// The page tells three cases apart by the files on disk: neither file gives the missing note,
// I3._dat alone means that an import is waiting, and I3.dat alone gives no note.
TEST_F(InspectionPage, TheDeviceInformationTellsAWaitingImportFromAMissingFile)
{
    const QString sent = dir.filePath(QStringLiteral("sync/I3.dat"));
    late->SetFileNamez(sent);
    late->SetSyncReferenceName(QStringLiteral("Tablet 1"));
    // Only the folder is created, so the first view finds neither I3.dat nor I3._dat.
    QDir().mkpath(dir.filePath(QStringLiteral("sync")));
    show(late);
    EXPECT_TRUE(page->stDeviceInfo1->isVisible());
    EXPECT_TRUE(page->panelSendToDevice->isVisible());
    EXPECT_TRUE(page->stDeviceInfo1->text().startsWith(QStringLiteral("Tablet 1: \nI3.dat")));
    EXPECT_TRUE(page->stDeviceInfo1->text().endsWith(QStringLiteral("[Local Inspectionfile is NOT FOUND...]")));
    EXPECT_TRUE(page->lbFileIsMissing->isVisible());
    EXPECT_EQ(page->stDeviceInfo1->toolTip(), sent);

    file(QStringLiteral("sync/I3._dat"));
    show(late);
    EXPECT_TRUE(page->stDeviceInfo1->text().endsWith(QStringLiteral("[Inspectionfile Awaits Import...]")));
    EXPECT_FALSE(page->lbFileIsMissing->isVisible());

    // The waiting file is removed before the real one is made, so that the third view has I3.dat
    // alone and the cases do not mix.
    QFile::remove(dir.filePath(QStringLiteral("sync/I3._dat")));
    file(QStringLiteral("sync/I3.dat"));
    show(late);
    // Ending in the bare file name means that no bracketed note follows it.
    EXPECT_TRUE(page->stDeviceInfo1->text().endsWith(QStringLiteral("I3.dat")));
    EXPECT_FALSE(page->lbFileIsMissing->isVisible());

    // A click on the information opens the folder through the desktop, never a command line.
    QTest::mouseClick(page->stDeviceInfo1, Qt::LeftButton);
    // The recorded entry is the folder without the file name, so for sync/I3.dat the opener gets
    // the sync folder.
    EXPECT_EQ(opener.Opened, QStringList{QFileInfo(sent).absolutePath()});

    show(early);
    EXPECT_FALSE(page->stDeviceInfo1->isVisible());
    EXPECT_FALSE(page->lbFileIsMissing->isVisible());
}

TEST_F(InspectionPage, ChangingTheDateRenamesTheDateInTheNameAndDrawsANewIdentifier)
{
    middle->SetSampleState(S::sNotStarted);
    // The whole part of a TDateTime is the day and the fraction the time, so adding 0.5 puts the
    // inspection at noon.
    const TDateTime planned = EncodeDate(2026, 2, 10) + 0.5;
    middle->SetStartDate(planned);
    middle->SetText(QStringLiteral("Round ") + DateToStr(planned) + QStringLiteral(" east"));
    show(middle);
    // The source returns the highest value of any range it is asked for, which makes the drawn
    // number predictable: with 20 February shown, the identifier is 26-02-20#999998.
    TRandomEngine::Instance().SetSource([](int N) { return N - 1; });
    // The click near the left edge puts the cursor into the first section of the date, and Page Up
    // then steps that section by ten.
    QTest::mouseClick(page->dtpInspectionDate, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    QTest::keyClick(page->dtpInspectionDate, Qt::Key_PageUp); // ten days on
    // The normal source is put back before the first ASSERT, so a failure there cannot leave the
    // fixed numbers to later tests.
    TRandomEngine::Instance().SetSource({});
    const QDate shown = page->dtpInspectionDate->date();
    // The expected texts are built from the date the picker really shows, so only a move forward
    // is demanded here.
    ASSERT_GT(shown, QDate(2026, 2, 10));
    EXPECT_EQ(page->edtName->text(), QStringLiteral("Round ") + DateToStr(QDateToDateTime(shown)) + QStringLiteral(" east"));
    EXPECT_EQ(page->edtID->text(), shown.toString(QStringLiteral("yy-MM-dd")) + QStringLiteral("#999998"));
    EXPECT_TRUE(page->ButtonsVisible());

    // A name without the date keeps its text; the identifier is new all the same.
    middle->SetText(QStringLiteral("No date here"));
    show(middle);
    QTest::mouseClick(page->dtpInspectionDate, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    QTest::keyClick(page->dtpInspectionDate, Qt::Key_PageUp);
    EXPECT_EQ(page->edtName->text(), QStringLiteral("No date here"));
    // The number is truly random this time, so only its form is checked: two digits each for year,
    // month and day, then one to six digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d-\\d\\d#\\d{1,6}$")).match(page->edtID->text()).hasMatch());
}

TEST_F(InspectionPage, ADayThePlanDoesNotInspectIsRefusedAndTheOldDateComesBack)
{
    middle->SetSampleState(S::sNotStarted);
    // With this setting the Saturday below is refused and the Monday accepted.
    s1->SetInspectDays(192);
    show(middle);
    page->dtpInspectionDate->setDate(QDate(2026, 3, 7)); // a Saturday
    // The handler is called directly in place of closing the calendar popup; it is after this call
    // that the day is expected to have been judged.
    page->dtpInspectionDateCloseUp();
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown.front().Text, QStringLiteral("The day and can't be selected!"));
    // The refused date is replaced by the one the inspection still holds, as nothing has been
    // saved yet.
    EXPECT_EQ(page->dtpInspectionDate->date(), DateTimeToQDate(middle->GetStartDate()));
    page->dtpInspectionDate->setDate(QDate(2026, 3, 9)); // a Monday
    page->dtpInspectionDateCloseUp();
    // The count is still one, so the permitted Monday raised no second message.
    EXPECT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(page->dtpInspectionDate->date(), QDate(2026, 3, 9));
}

TEST_F(InspectionPage, SixMiddleClicksClearTheHistoryOnlyAfterAskingAWriter)
{
    middle->ActionHistory_AddingActionFreeTextx(QStringLiteral("first line"));
    middle->ActionHistory_AddingActionFreeTextx(QStringLiteral("second line"));
    // A copy of the text, against which the refused attempts are compared.
    const QString history = middle->GetActionHistory();
    show(middle);
    toggleComment();
    ASSERT_EQ(page->Panel10->text(), QStringLiteral("Action History"));
    ASSERT_TRUE(page->meActionHistory->isVisible());

    prompt.Answers = {TModalResult::mrNo};
    middleClicks(6);
    EXPECT_EQ(prompt.Shown.size(), 1) << "asked first";
    EXPECT_EQ(middle->GetActionHistory(), history);

    // A toggle between the clicks starts the count again.
    middleClicks(3);
    toggleComment();
    toggleComment();
    middleClicks(5);
    EXPECT_EQ(prompt.Shown.size(), 1);

    // The single click that follows completes the run of six, so it is the missing right that
    // keeps the question away, not the count.
    rights->SetLevel(1);
    middleClicks(1);
    EXPECT_EQ(prompt.Shown.size(), 1) << "without the write right nothing is asked";
    EXPECT_EQ(middle->GetActionHistory(), history);

    rights->SetLevel(9);
    // The name of the active user ends up in the line that replaces the history, so it is fixed
    // here.
    TUserList::GetActiveUser()->SetText(QStringLiteral("Ada Lind"));
    prompt.Answers = {TModalResult::mrYes};
    middleClicks(6);
    EXPECT_EQ(prompt.Shown.size(), 2);
    // The history separates its lines with CR LF, and skipping empty parts drops the piece after a
    // closing break. One remaining line means both old entries are gone.
    const QStringList lines = middle->GetActionHistory().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.front().endsWith(QStringLiteral("\tHistory cleared by Ada Lind")));
    EXPECT_EQ(page->meActionHistory->toPlainText().trimmed(), lines.front());

    toggleComment();
    EXPECT_EQ(page->Panel10->text(), QStringLiteral("Comment"));
    EXPECT_TRUE(page->meComment->isVisible());
}

TEST_F(InspectionPage, TheRemakeWritesOnlyInsideASyncFolderAfterTwoYeses)
{
    const QString outside = dir.filePath(QStringLiteral("elsewhere/I3.dat"));
    // The folder exists, so the refusal below cannot come from a path that is not there.
    QDir().mkpath(QFileInfo(outside).path());
    late->SetFileNamez(outside);
    show(late);
    ASSERT_TRUE(page->lbFileIsMissing->isVisible());
    prompt.Answers = {TModalResult::mrYes, TModalResult::mrYes};
    QTest::mouseDClick(page->lbFileIsMissing, Qt::LeftButton);
    // Both questions are answered with yes and a third box follows, which shows that the folder is
    // checked after the questions.
    EXPECT_EQ(prompt.Shown.size(), 3) << "two questions, then the refusal";
    EXPECT_TRUE(handPC.Rewrites.empty());
    EXPECT_FALSE(QFile::exists(outside));

    QDir().mkpath(dir.filePath(QStringLiteral("sync")));
    // The global sync folder list is built through this factory, so it has to be registered before
    // the list is asked for.
    TPDList::GetInstance()->SetListFactory(TGlobalListKind::glSyncFolder,
                                           [] { return static_cast<TBaseList *>(new TSyncFolderList()); });
    auto *folder = static_cast<TSyncFolder *>(TPDList::GetInstance()->GetSyncFolderList()->Add());
    folder->SetFilepath(dir.filePath(QStringLiteral("sync")));
    const QString inside = dir.filePath(QStringLiteral("sync/I3.dat"));
    late->SetFileNamez(inside);
    show(late);

    // No to either question writes nothing.
    for (const auto &answers : {QList<TModalResult>{TModalResult::mrNo}, QList<TModalResult>{TModalResult::mrYes, TModalResult::mrNo}}) {
        // The record is emptied for each round, so its size can be compared with the answers of
        // that round alone.
        prompt.Shown.clear();
        prompt.Answers = answers;
        QTest::mouseDClick(page->lbFileIsMissing, Qt::LeftButton);
        // The first no ends the exchange: one answer means one box, and yes followed by no means
        // two.
        EXPECT_EQ(prompt.Shown.size(), answers.size());
        EXPECT_TRUE(handPC.Rewrites.empty());
    }

    // A failing remake leaves the device information as it was; the manager is freed.
    const QString before = page->stDeviceInfo1->text();
    handPC.Fails = true;
    prompt.Answers = {TModalResult::mrYes, TModalResult::mrYes};
    QFile::remove(inside);
    QTest::mouseDClick(page->lbFileIsMissing, Qt::LeftButton);
    // The size is asserted first because front() on an empty vector is undefined.
    ASSERT_EQ(handPC.Rewrites.size(), 1u);
    EXPECT_EQ(handPC.Rewrites.front(), std::make_pair(late, inside));
    EXPECT_EQ(handPC.Made, handPC.Freed);
    EXPECT_EQ(page->stDeviceInfo1->text(), before);
    EXPECT_TRUE(page->lbFileIsMissing->isVisible());

    handPC.Fails = false;
    prompt.Answers = {TModalResult::mrYes, TModalResult::mrYes};
    QTest::mouseDClick(page->lbFileIsMissing, Qt::LeftButton);
    // The log also holds the failed attempt, so the successful one brings it to two.
    EXPECT_EQ(handPC.Rewrites.size(), 2u);
    EXPECT_TRUE(QFile::exists(inside));
    EXPECT_FALSE(page->lbFileIsMissing->isVisible()) << "the information is shown again";
    EXPECT_FALSE(page->stDeviceInfo1->text().contains(QStringLiteral("NOT FOUND")));
    EXPECT_EQ(handPC.Made, handPC.Freed);
}

TEST_F(InspectionPage, ADoubleClickOnTheNIRKindListsTheInspectionsNIRCopiesOneBoxEach)
{
    TBaseObject *impurity = middle->GetNIRImpurityList()->Add();
    impurity->SetUserID(QStringLiteral("I1"));
    impurity->SetText(QStringLiteral("Dust"));
    TBaseObject *point = middle->GetNIRRiscPointList()->Add();
    point->SetUserID(QStringLiteral("R7"));
    point->SetText(QStringLiteral("Door handle"));
    show(middle);
    QTest::mouseDClick(page->pnNIR, Qt::LeftButton);
    // Each of the three lists gets its own box, in a fixed order, even the first one, which has no
    // entries here. The ASSERT guards the indexing below.
    ASSERT_EQ(prompt.Shown.size(), 3);
    EXPECT_EQ(prompt.Shown[0].Text, QString()) << "no hygiene profiles";
    // An entry becomes its identifier, a space, its text and a line break.
    EXPECT_EQ(prompt.Shown[1].Text, QStringLiteral("I1 Dust\n"));
    EXPECT_EQ(prompt.Shown[2].Text, QStringLiteral("R7 Door handle\n"));
    for (const TPrompt &shown : prompt.Shown)
        EXPECT_EQ(shown.Type, TMsgDlgType::mtInformation);
}

TEST_F(InspectionPage, SavingWritesNameAlwaysAndTheRestOnlyForTheObjectInView)
{
    middle->SetSampleState(S::sNotStarted);
    show(middle);
    page->edtName->setText(QStringLiteral("Renamed"));
    page->dtpInspectionDate->setDate(QDate(2026, 4, 1)); // draws an identifier of its own
    // The identifier is set after the date, because the one drawn by the date change would
    // otherwise overwrite X9.
    page->edtID->setText(QStringLiteral("X9"));
    page->dtpInspectionTime->setTime(QTime(14, 30));
    page->meComment->setPlainText(QStringLiteral("note"));
    // With true only the name reaches the inspection, and the identifier typed above stays in its
    // control.
    page->Save(true);
    EXPECT_EQ(middle->GetText(), QStringLiteral("Renamed"));
    EXPECT_EQ(middle->GetUserID(), QStringLiteral("I2"));
    page->Save(false);
    EXPECT_EQ(middle->GetUserID(), QStringLiteral("X9"));
    // Date and time come from two separate controls and are joined into one value: 14:30 is 14.5 /
    // 24, about 0.604 of the day.
    EXPECT_DOUBLE_EQ(middle->GetStartDate(), EncodeDateTime(2026, 4, 1, 14, 30, 0, 0));
    EXPECT_EQ(middle->GetComment(), QStringLiteral("note"));
    // Saving also refreshes the read-only time field.
    EXPECT_EQ(page->edtInspectionTime->text(), QStringLiteral("14:30"));
}

} // namespace
} // namespace kv::test
