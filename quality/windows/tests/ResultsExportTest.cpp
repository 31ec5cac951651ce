// The export actions of the quality-control window offscreen over inspections stored on SQLite,
// under Danish regional settings (";" between fields, "," as decimal mark): the tagged export of a
// selected plan against a golden file that Python's csv module reads back, names and quotes that
// hold the separator, the additional-requirement-only export, an inspection that is never exported,
// the offered and chosen file names, a read-only user's export, and the special export whose header
// is the union of the run's requirement columns.

#include "quality/windows/tests/QualControlFixture.h"

#include "quality/windows/InspectionResultsExport.h"
#include "quality/windows/TreeNodes.h"

#include "domain/core/PDInterface.h"
#include "domain/core/ProcessVariables.h"
#include "domain/quality/AdditionalRequirements.h"
#include "domain/quality/SampleCalcs.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SampleScales.h"
#include "domain/helpers/ProgramSwitches.h"
#include "platform/codepage/CodePages.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/tests/support/TestPaths.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace kv::test {
namespace {

using S = TInspectionState;

// The fields of one record after RFC 4180 (quoted fields with doubled quotes), split at ";".
QStringList fields(const QString &Line)
{
    // The list starts with one empty field, so an empty line gives one field and result.back() is
    // valid from the first character on. A separator at the end opens one more empty field: "a;b;"
    // gives three.
    QStringList result(QString{});
    bool quoted = false;
    for (qsizetype i = 0; i < Line.size(); ++i) {
        const QChar c = Line[i];
        // A doubled quote counts as a literal quote only inside a quoted field, and the second one
        // is skipped. This case must come before the plain quote below, which toggles the state.
        // The record "Office ""A""";x reads as Office "A" and x, while an empty pair "" opens and
        // closes at once and adds nothing.
        if (quoted && c == QLatin1Char('"') && i + 1 < Line.size() && Line[i + 1] == QLatin1Char('"'))
            result.back() += c, ++i;
        else if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char(';'))
            result << QString();
        else
            result.back() += c;
    }
    return result;
}

QString readAll(const QString &Path)
{
    // A file that cannot be opened gives a text naming its path instead of an empty string, so a
    // comparison fails with the path in its message. The bytes are decoded as Windows-1252, the
    // same encoding the Python reader uses below.
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? DecodeCodePage(file.readAll(), cpWindows1252) : QStringLiteral("<missing %1>").arg(Path);
}

// Stored data with its expected output in mind: customer C1 with two rooms on one floor, and plan
// P3 with two finished inspections, I31 in room R1 and I32 in room R2. Several texts carry
// separators, quotes or a line break on purpose. The golden file and the field positions in the
// tests depend on these values, so a change here changes both.
class ResultsExport : public TQualControlFixture {
protected:
    ResultsExport()
    {
        // Stored acceptance numbers are written; the calculator would work them out.
        TPDList::GetInstance()->SetSampleCalcFactory({});
        // These settings are global to the process, not to the window. They stay in force for
        // later tests until the destructor puts them back.
        WinListSeparator = QLatin1Char(';');
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
        bs = db.Make<TBasisSet>();
        bs->SetUserID(QStringLiteral("BS1"));
        flush();
        c1->SetBasisSet(bs);
        // A3 is added before A1, so the order of creation differs from the order of the IDs. The
        // special export is expected to list its columns by ID all the same.
        question("A3", "Doors closed");
        question("A1", "Windows; clean");
        TLevel *building = c1->GetLevelList()->Add(TLevelType::ltBuilding);
        building->SetUserID(QStringLiteral("B1"));
        building->SetText(QStringLiteral("Main; house"));
        TLevel *floor = building->GetLevelList()->Add(TLevelType::ltFloor);
        floor->SetUserID(QStringLiteral("F1"));
        floor->SetText(QStringLiteral("Ground"));
        r1 = floor->GetLevelList()->Add(TLevelType::ltRoom);
        r1->SetUserID(QStringLiteral("R1"));
        r1->SetText(QStringLiteral("Office \"A\""));
        r2 = floor->GetLevelList()->Add(TLevelType::ltRoom);
        r2->SetUserID(QStringLiteral("R2"));
        r2->SetText(QStringLiteral("Office B"));
        flush();
        s3 = scheme("S3", "Daily; \"north\"");
        p3 = plan(s3, "P3", "Plan, east", nullptr);
        // These five figures end the plan's line as 2,5;1;2;3;4; with the limit first and the
        // stored numbers in the order they are set here.
        p3->SetAQL(2.5);
        p3->SetStoredAC(1);
        p3->SetStoredRC(2);
        p3->SetStoredAC2(3);
        p3->SetStoredRC2(4);
        i31 = inspection(p3, "I31", "First", EncodeDate(2026, 3, 2));
        i32 = inspection(p3, "I32", "Second", EncodeDate(2026, 3, 9));
        done(i31, S::sAccepted);
        done(i32, S::sRejected);
        // The area is above one thousand so that the thousand separator would show if it were
        // used. The file must hold 12345,67 and not 12.345,67.
        TSampleLevel *a = room(i31, r1, 12345.67);
        // A raw line break in the comment would split the room's record in two. The export is
        // expected to write it as "a//b", which also lets lines() split the file at CR LF.
        a->SetComment(QStringLiteral("a\r\nb"));
        a->GetFloorLevel()->SetGarbageEasy(3);
        // For these yes/no questions a value of 1 is exported as Yes and 0 as No. Room R1 answers
        // both questions and R2 only A1, which gives two AddReq lines after the first room and one
        // after the second.
        answerOf(a, "A1", "Windows; clean", 1);
        answerOf(a, "A3", "Doors closed", 0);
        TSampleLevel *b = room(i32, r2, 20);
        answerOf(b, "A1", "Windows; clean", 0);
        i31->SetSampleCount(1);
        i32->SetSampleCount(1);
        flush();
    }
    ~ResultsExport() override
    {
        // The window is closed first, while the separators it was opened with are still set and
        // the calculator is still absent. The body of this destructor runs before the base fixture
        // is torn down, so the window's data still exists.
        qc.reset();
        WinListSeparator = QLatin1Char(',');
        // A default-constructed value resets the decimal and thousand separators together with any
        // other field a test may have changed. The line after it brings back the calculator that
        // the constructor took away.
        FormatSettings() = TFormatSettings();
        RegisterSampleCalc();
    }
    void question(const char *ID, const char *Name)
    {
        auto *q = static_cast<TAdditionalRequirement *>(bs->GetAdditionalRequirementList()->Add());
        q->SetUserID(QLatin1String(ID));
        q->SetText(QLatin1String(Name));
        flush();
    }
    // Sets both the state and the inspected flag. Inspection I33 further down gets neither a
    // result state nor this flag, and it is the one the export leaves unmarked.
    void done(TInspection *Inspection, S State)
    {
        Inspection->SetSampleState(State);
        Inspection->SetInspected(true);
    }
    // Copies the ID and the text of the level into the sample level, so the inspected room carries
    // its own values beside the reference to the level. The caller sets the inspection's sample
    // count to match the rooms added.
    TSampleLevel *room(TInspection *Inspection, TLevel *Level, double Area)
    {
        auto *made = static_cast<TSampleLevel *>(Inspection->GetSampleLevelList()->Add());
        made->SetLevel(Level);
        made->SetUserID(Level->GetUserID());
        made->SetText(Level->GetText());
        made->SetArea(Area);
        // A fixed date and time, because this value belongs to stored data that is compared with a
        // golden file. The current time would make each run differ.
        made->SetInspectedDate(EncodeDateTime(2026, 3, 7, 14, 5, 9, 0));
        // Each surface gets a scale object of its own, none of them shared, so setting a figure on
        // one surface leaves the others as they are.
        for (int s = 0; s < TSampleLevel::SurfaceCount; ++s)
            made->SetScale(TSampleLevel::TSurface(s), db.Make<TSampleScale>());
        flush();
        return made;
    }
    // Adds one entered answer to a yes/no question. ID and Name repeat those of the requirement in
    // the basis set, since the answer stores its own copy of both texts.
    TAdditionalRequirementInspection *answerOf(TSampleLevel *Room, const char *ID, const char *Name, double Value)
    {
        auto *answer = static_cast<TAdditionalRequirementInspection *>(Room->GetAddReqInspectionList()->Add());
        answer->SetUserID(QLatin1String(ID));
        answer->SetText(QLatin1String(Name));
        answer->SetQuestionType(TAddReqQuestionType::arqYesNo);
        answer->SetResultValue(Value);
        answer->SetResultStatus(TAddReqResultStatus::arrsEntered);
        flush();
        return answer;
    }
    // The file chosen in the dialog, as lines without their CR LF; the file's text must end with one.
    QStringList lines(const QString &Path)
    {
        const QString text = readAll(Path);
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
        // Text that ends with CR LF splits into one empty string too many, which removeLast drops:
        // "x CR LF y CR LF" gives x, y and an empty string, so two lines remain. Split returns at
        // least one element even for an empty text, so there is something to remove.
        QStringList result = text.split(QStringLiteral("\r\n"));
        result.removeLast();
        return result;
    }
    // Takes the part before the first separator and keeps its quotes, which is why the expected
    // tags are written with quotes. Splitting without regard to quoting is enough here because no
    // tag holds a separator.
    static QStringList tags(const QStringList &Lines)
    {
        QStringList result;
        for (const QString &line : Lines)
            result << line.section(QLatin1Char(';'), 0, 0);
        return result;
    }

    // Plain pointers to the stored objects. This class deletes none of them, and they are set once
    // in the constructor.
    TBasisSet *bs = nullptr;
    TLevel *r1 = nullptr, *r2 = nullptr;
    TSamplingScheme *s3 = nullptr;
    TSamplingPlan *p3 = nullptr;
    TInspection *i31 = nullptr, *i32 = nullptr;
};

TEST_F(ResultsExport, SelectedPlanMatchesTheGoldenFileAndReadsBackAsCSV)
{
    openQc();
    // Selecting the plan puts both of its inspections in scope; the test after this one selects a
    // single inspection instead.
    qclick(p3);
    // The name is given without an extension, so the file is expected under the same name with
    // .CSV added.
    answer = dir.filePath(QStringLiteral("results"));
    ASSERT_TRUE(choose("File1", qc->ActionExportResults));
    const QString chosen = answer + QStringLiteral(".CSV");
    EXPECT_EQ(filters.value(0), QStringLiteral("CSV Files (*.CSV)|*.CSV|All files (*.*)|*.*"));
    // The offered name holds the moment of the export, so only its shape can be checked here: date
    // and time parts joined by middle dots. The exact text for a fixed moment is checked in
    // ResultsExportNames.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Inspection Data Results \\d{4}\u00B7\\d\\d\u00B7\\d\\d \\d\\d\u00B7\\d\\d\u00B7\\d\\d$"))
                    .match(offered.value(0))
                    .hasMatch())
        << offered.value(0).toStdString();

    const QStringList written = lines(chosen);
    // The order of the records is part of the format: first the format line, then customer, scheme
    // and plan once, then each inspection followed by its room and that room's answers.
    EXPECT_EQ(tags(written), QStringList({"\"INSTA 800 Results Exportfile. [Format vers. 1.02 - NEWExportInspectionResults]\"",
                                          "\"Customer\"", "\"Scheme\"", "\"Plan\"", "\"Inspection\"", "\"Space\"",
                                          "\"AddReq\"", "\"AddReq\"", "\"Inspection\"", "\"Space\"", "\"AddReq\""}));
    EXPECT_TRUE(written.value(3).endsWith(QStringLiteral(";2,5;1;2;3;4;"))) << written.value(3).toStdString();
    EXPECT_TRUE(written.value(5).contains(QStringLiteral(";12345,67;"))) << written.value(5).toStdString();
    EXPECT_TRUE(written.value(5).contains(QStringLiteral(";\"a//b\""))) << written.value(5).toStdString();
    const QString golden = SourcePath(QStringLiteral("quality/windows/tests/data/results-da_DK.csv"));
    // With the variable set to 1 the golden file is replaced by this run's output, and the
    // comparison below then compares a file with its own copy. The old file is removed first
    // because QFile::copy does not overwrite.
    if (qEnvironmentVariableIntValue("KALVORA_WRITE_GOLDEN") == 1) {
        QFile::remove(golden);
        QFile::copy(chosen, golden);
    }
    EXPECT_EQ(readAll(chosen), readAll(golden));

    // Finished inspections are marked as exported and get the time of the export. The marks are
    // checked on the objects here and in the tree further down.
    for (TInspection *i : {i31, i32}) {
        EXPECT_TRUE(i->GetBeenExportedToCSV());
        EXPECT_GT(i->GetExportedResultDateTime(), 0);
    }
    EXPECT_EQ(lastMessage(), QStringLiteral("Results from 2 inspections exported to file: ") + chosen);
    // The tree shows the exported mark at once.
    for (TInspection *i : {i31, i32})
        EXPECT_EQ(qc->FindNode(i)->data(0, quality::nrStateIndex).toInt(), 7);

    // The Python check comes last because GTEST_SKIP returns from the test. Everything above has
    // run by then, also on a machine without python3.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    QProcess reader;
    reader.start(python, {QStringLiteral("-c"),
                          QStringLiteral("import csv,sys\n"
                                         "rows=list(csv.reader(open(sys.argv[1],newline='',encoding='cp1252'),delimiter=';'))\n"
                                         "print([len(r) for r in rows])\n"
                                         "print(rows[2][5]+'|'+rows[3][7]+'|'+rows[5][20]+'|'+rows[5][25]+'|'+rows[5][27]+'|'+rows[6][35])"),
                          chosen});
    // waitForFinished also returns false when the process never started, so this stops the test
    // before empty output is compared.
    ASSERT_TRUE(reader.waitForFinished(10000));
    const QStringList out = QString::fromUtf8(reader.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
    // Trailing separators give one empty field more on the first four lines.
    EXPECT_EQ(out.value(0).trimmed(), QStringLiteral("[2, 5, 7, 14, 19, 77, 38, 38, 19, 77, 38]"));
    // Rows and fields count from zero. Row 2 is the scheme, 3 the plan, 5 the first room and 6
    // that room's first answer. The six texts are those holding separators, quotes or a decimal
    // comma, so they prove that another CSV reader gets back what was stored.
    EXPECT_EQ(out.value(1).trimmed(), QStringLiteral("Daily; \"north\"|Plan, east|Main; house|Office \"A\"|12345,67|Windows; clean"));
}

TEST_F(ResultsExport, AdditionalRequirementsOnlyOfASelectedInspectionAndAnInspectionNeverExported)
{
    TInspection *i33 = inspection(p3, "I33", "Never", EncodeDate(2026, 3, 16));
    i33->SetSampleState(S::sNone);
    flush();
    openQc();
    qclick(i31);
    // A name that already has an extension is kept, so the file is read back under exactly this
    // name and not as results.txt.CSV.
    answer = dir.filePath(QStringLiteral("results.txt"));
    ASSERT_TRUE(choose("File1", qc->ActionExportResultsAddReqOnly));
    QStringList written = lines(answer);
    EXPECT_EQ(tags(written), QStringList({"\"INSTA 800 Results Exportfile. [Format vers. 1.02 - NEWExportInspectionResults]\"",
                                          "\"AddReq\"", "\"AddReq\""}));
    // An answer record has 38 fields, so skipping 34 leaves the last four: ID, text, answer and
    // verdict. The stored value 1 comes out as Yes and Accepted.
    EXPECT_EQ(fields(written.value(1)).mid(34), QStringList({"A1", "Windows; clean", "Yes", "Accepted"}));
    // The export of the requirements alone also marks the inspection, and the mark stays within
    // the selection: I32 belongs to the same plan but was not selected.
    EXPECT_TRUE(i31->GetBeenExportedToCSV());
    EXPECT_FALSE(i32->GetBeenExportedToCSV());

    // An inspection in state none in scope has its line but is never exported nor marked.
    qclick(i33);
    answer = dir.filePath(QStringLiteral("none"));
    ASSERT_TRUE(choose("File1", qc->ActionExportInspectionsAndResults));
    written = lines(answer + QStringLiteral(".CSV"));
    // The file is written with the lines leading down to I33, and the message still says that
    // nothing was ready. I33 has no rooms, so no Space line follows.
    EXPECT_EQ(tags(written).mid(1), QStringList({"\"Customer\"", "\"Scheme\"", "\"Plan\"", "\"Inspection\""}));
    EXPECT_TRUE(written.value(4).startsWith(QStringLiteral("\"Inspection\";\"C1\";\"\";\"\";\"S3\";\"\";\"P3\";\"\";\"\";\"\";\"\";\"I33\"")));
    EXPECT_FALSE(i33->GetBeenExportedToCSV());
    EXPECT_EQ(lastMessage(), QStringLiteral("No inspections ready for export!"));

    // Cancelling the dialog writes nothing.
    answer.clear();
    qclick(i32);
    ASSERT_TRUE(choose("File1", qc->ActionExportResults));
    EXPECT_FALSE(i32->GetBeenExportedToCSV());
    EXPECT_EQ(lastMessage(), QStringLiteral("No inspections ready for export!"));
}

TEST_F(ResultsExport, ExportActionsNeedAFocusedSchemePlanOrInspection)
{
    openQc();
    // A customer is too wide a selection, so the export stays disabled there. The scheme and the
    // inspection below it enable it; the plan is covered by the tests that export with P3
    // selected.
    qclick(c1);
    EXPECT_FALSE(qc->ActionExportResults->isEnabled());
    EXPECT_FALSE(qc->ActionExportAddReqSpecial->isEnabled());
    qclick(s3);
    EXPECT_TRUE(qc->ActionExportResults->isEnabled());
    qclick(i32);
    EXPECT_TRUE(qc->ActionExportInspections->isEnabled());
}

TEST_F(ResultsExport, AFileThatCannotBeWrittenEndsTheRunWithTheError)
{
    openQc();
    qclick(i31);
    // The folder does not exist, so the file cannot be created. Two messages follow, first that
    // nothing was ready and then the error with the path, and the inspection stays unmarked.
    answer = dir.filePath(QStringLiteral("missing/folder/results.csv"));
    ASSERT_TRUE(choose("File1", qc->ActionExportResults));
    ASSERT_EQ(prompt.Shown.size(), 2);
    EXPECT_EQ(prompt.Shown[0].Text, QStringLiteral("No inspections ready for export!"));
    EXPECT_EQ(prompt.Shown[1].Type, TMsgDlgType::mtError);
    EXPECT_TRUE(prompt.Shown[1].Text.contains(answer)) << prompt.Shown[1].Text.toStdString();
    EXPECT_FALSE(i31->GetBeenExportedToCSV());
}

TEST_F(ResultsExport, TestAndTesterOnlyBehindTheDeveloperSwitch)
{
    const QString ini = dir.filePath(QStringLiteral("ZVR.ini"));
    SetProgramIniFileName(ini);
    // The guard runs on every way out, including an ASSERT that returns early, so the ini file
    // name and the cached switches do not leak into later tests.
    const auto restore = OnScopeExit([] {
        SetProgramIniFileName({});
        ResetProgramSwitchCaches();
    });
    // Switch values are cached, so the cache has to be cleared after each change of the ini file.
    // The file does not exist yet at this point, which stands for the switch being off.
    ResetProgramSwitchCaches();
    openQc();
    EXPECT_FALSE(qc->miTest->isVisible());
    EXPECT_FALSE(qc->DeveloperFunctions1->menuAction()->isVisible());
    // The window is closed before the switch changes and opened again afterwards, so the checks
    // below concern a window that started with the switch on.
    qc.reset();

    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\r\nDeveloperFunctions=1\r\n");
    // Closing writes the buffered text to disk. It must happen before the caches are reset and the
    // file is read again.
    file.close();
    ResetProgramSwitchCaches();
    openQc();
    ASSERT_TRUE(qc->miTest->isVisible());
    // "Test" exports planned and result inspections with the three work-plan fields.
    qclick(p3);
    answer = dir.filePath(QStringLiteral("test.csv"));
    ASSERT_TRUE(choose("File1", qc->miTest));
    const QStringList written = lines(answer);
    EXPECT_EQ(tags(written).count(QStringLiteral("\"Space\"")), 2);
    // An ordinary results export has 77 fields in a Space record, as the Python check shows. The
    // three work-plan fields bring it to 80.
    for (const QString &line : written)
        if (line.startsWith(QStringLiteral("\"Space\"")))
            EXPECT_EQ(fields(line).size(), 80) << line.toStdString();

    // "TESTER" shows the figures of each stratum of the selected inspection.
    auto *stratum = static_cast<TStrataData *>(i31->GetStrataDataList()->Add());
    stratum->SetStrataID(QStringLiteral("Q1"));
    stratum->SetStrataName(QStringLiteral("Quality one"));
    stratum->SetSpacesInStrata(2);
    stratum->SetCalculatedQuota(1.5);
    flush();
    qclick(i31);
    QMenu *help = qc->findChild<QMenu *>(QStringLiteral("Help1"));
    ASSERT_NE(help, nullptr);
    QMenuBar *bar = qc->menuBar();
    // The item sits in a submenu, so the clicks go from the menu bar to the help menu and on to
    // the developer menu. Each popup must be visible before its actions have a usable position to
    // click, hence the waits.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(help->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([help] { return help->isVisible(); }));
    QTest::mouseClick(help, Qt::LeftButton, {}, help->actionGeometry(qc->DeveloperFunctions1->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([this] { return qc->DeveloperFunctions1->isVisible(); }));
    QTest::mouseClick(qc->DeveloperFunctions1, Qt::LeftButton, {}, qc->DeveloperFunctions1->actionGeometry(qc->miTESTER).center());
    QCoreApplication::processEvents();
    // The message uses the regional settings as well: the two spaces and the quota of 1.5 appear
    // as 2 and 1,5, separated by tabs. It ends with the ID and name of the stratum.
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("2\t1,5\t0\t0\t"))) << lastMessage().toStdString();
    EXPECT_TRUE(lastMessage().endsWith(QStringLiteral("\",Q1\tQuality one"))) << lastMessage().toStdString();
}

// The same data with a lower rights level, which is set after the base constructor has stored
// everything.
class ReadOnlyResultsExport : public ResultsExport {
protected:
    ReadOnlyResultsExport() { rights->SetLevel(1); }
};

TEST_F(ReadOnlyResultsExport, WritesTheFileButMarksNothing)
{
    openQc();
    qclick(p3);
    answer = dir.filePath(QStringLiteral("read-only.csv"));
    ASSERT_TRUE(choose("File1", qc->ActionExportResults));
    // The file and the message are the same as for a user with full rights; what differs is that
    // neither inspection is marked as exported.
    EXPECT_EQ(tags(lines(answer)).count(QStringLiteral("\"Space\"")), 2);
    EXPECT_EQ(lastMessage(), QStringLiteral("Results from 2 inspections exported to file: ") + answer);
    EXPECT_FALSE(i31->GetBeenExportedToCSV());
    EXPECT_FALSE(i32->GetBeenExportedToCSV());
}

TEST_F(ResultsExport, SpecialExportHasOneHeaderOfAllColumnsAndKeepsTheListsInTheirOrder)
{
    // The second inspection's customer has another basis set with a requirement of its own.
    TBasisSet *other = db.Make<TBasisSet>();
    other->SetUserID(QStringLiteral("BS2"));
    flush();
    c2->SetBasisSet(other);
    auto *q = static_cast<TAdditionalRequirement *>(other->GetAdditionalRequirementList()->Add());
    q->SetUserID(QStringLiteral("A2"));
    q->SetText(QStringLiteral("Floor dry"));
    TSamplingScheme *s9 = static_cast<TSamplingScheme *>(c2->GetSamplingSchemeList()->Add());
    s9->SetUserID(QStringLiteral("S9"));
    flush();
    TSamplingPlan *p9 = plan(s9, "P9", "Other", nullptr);
    TInspection *i91 = inspection(p9, "I91", "Other round", EncodeDate(2026, 3, 3));
    done(i91, S::sAccepted);
    TSampleLevel *c2room = room(i91, r2, 5);
    answerOf(c2room, "A2", "Floor dry", 1);
    i91->SetSampleCount(1);
    flush();
    // The basis set's list in an order of its own, which the export must leave as it is.
    TAdditionalRequirementList *questions = bs->GetAdditionalRequirementList();
    // The result is not used; the call is made before the raw items are read directly below.
    questions->GetCount();
    TBaseObject *a = questions->RawItems()[0], *b = questions->RawItems()[1];
    // Both pointers were taken before the first SetItem, since position 0 is overwritten there and
    // its old object would otherwise be lost. Clearing the sort flag keeps the swapped order from
    // being sorted away.
    questions->SetItem(0, b);
    questions->SetItem(1, a);
    questions->SetNeedSort(false);
    const QString before = questions->RawItems()[0]->GetUserID() + questions->RawItems()[1]->GetUserID();

    openQc();
    qclick(p3);
    // The control key adds I91 to the selection, so the run covers a plan of one customer and a
    // single inspection of another, whose basis sets have different requirements.
    qclick(i91, Qt::ControlModifier);
    answer = dir.filePath(QStringLiteral("special.csv"));
    ASSERT_TRUE(choose("File1", qc->ActionExportAddReqSpecial));
    const QStringList written = lines(answer);
    ASSERT_EQ(written.size(), 4); // header and one row per room of the three inspections
    // The columns are the requirements of both basis sets merged and ordered by ID, each titled
    // with ID and text. A2 stands between A1 and A3 although it belongs to the other customer.
    EXPECT_TRUE(written[0].endsWith(QStringLiteral(";\"A1: Windows; clean\";\"A2: Floor dry\";\"A3: Doors closed\"")))
        << written[0].toStdString();
    // The header is part of this loop, so it and the rows must all have 90 fields. A row with a
    // missing answer still needs its empty column.
    for (const QString &row : written)
        EXPECT_EQ(fields(row).size(), 36 + 48 + 3 + 3) << row.toStdString();
    EXPECT_EQ(fields(written[1]).value(21), QStringLiteral("Main; house"));
    // Room R1 answered A1 with 1 and A3 with 0, and A2 is not in its basis set, which gives Yes,
    // empty, No. The last row, from I91, is the reverse with only A2 filled.
    EXPECT_TRUE(written[1].endsWith(QStringLiteral(";\"Yes\";\"\";\"No\""))) << written[1].toStdString();
    EXPECT_TRUE(written[3].endsWith(QStringLiteral(";\"\";\"Yes\";\"\""))) << written[3].toStdString();
    EXPECT_EQ(questions->RawItems()[0]->GetUserID() + questions->RawItems()[1]->GetUserID(), before);
    EXPECT_EQ(lastMessage(), QStringLiteral("Results from 3 inspections exported to file: ") + answer);
}

TEST(ResultsExportNames, ExtensionsAndTheOfferedKinds)
{
    EXPECT_EQ(quality::WithCsvExtension(QStringLiteral("/tmp/results")), QStringLiteral("/tmp/results.CSV"));
    EXPECT_EQ(quality::WithCsvExtension(QStringLiteral("/tmp/results.txt")), QStringLiteral("/tmp/results.txt"));
    // Only the file name is searched for an extension. The dot in the folder a.b does not count,
    // so .CSV is still added.
    EXPECT_EQ(quality::WithCsvExtension(QStringLiteral("/tmp/a.b/results")), QStringLiteral("/tmp/a.b/results.CSV"));
    const TDateTime when = EncodeDateTime(2024, 3, 7, 14, 5, 9, 0);
    EXPECT_EQ(quality::OfferedExportFileName(true, false, when), QStringLiteral("Inspection Data Results 2024\u00B703\u00B707 14\u00B705\u00B709"));
    EXPECT_EQ(quality::OfferedExportFileName(false, true, when), QStringLiteral("Inspection Data Planned 2024\u00B703\u00B707 14\u00B705\u00B709"));
    EXPECT_EQ(quality::OfferedExportFileName(true, true, when),
              QStringLiteral("Inspection Data Planned And Results 2024\u00B703\u00B707 14\u00B705\u00B709"));
    // Only the pair CR LF is replaced, also at the end of the text. A line feed on its own stays
    // as it is.
    EXPECT_EQ(quality::ReplaceLineBreaks(QStringLiteral("a\r\nb\nc\r\n")), QStringLiteral("a//b\nc//"));
}

} // namespace
} // namespace kv::test
