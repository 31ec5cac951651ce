// The system-report update from the template folder's item table into a user folder's item table,
// with the update event and the prompt port scripted.
#include "persistence/data/ParadoxReportData.h"
#include "persistence/data/ReportUpdate.h"
#include "persistence/data/SqliteEngine.h"
#include "platform/ui/Ports.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kv;
using kv::reports::TUpdateType;

namespace {

// Each test starts with two fresh SQLite stores under one temporary root, each with an empty item
// table. A test fills them with store, runs update, then judges the result from userRows and from
// the prompts the scripted port recorded.
class ReportUpdateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetPromptPort(&prompt);
        ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("template")));
        ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("user")));
        // The template's Size is free text, so a row can hold a value the user table cannot take.
        store(templateFolder(), {QStringLiteral("CREATE TABLE \"ReportItem\" (\"ItemID\" INTEGER PRIMARY KEY, \"FolderID\" INTEGER, "
                                                "\"Name\" TEXT, \"Size\" TEXT, \"Template\" BLOB)")});
        store(userFolder(), {QStringLiteral("CREATE TABLE \"ReportItem\" (\"ItemID\" INTEGER PRIMARY KEY, \"FolderID\" INTEGER, "
                                            "\"Name\" TEXT, \"Size\" INTEGER, \"Template\" BLOB)")});
    }
    // The port holds the address of a fixture member, so it is cleared here, before the fixture
    // and its prompt are destroyed.
    void TearDown() override { SetPromptPort(nullptr); }

    QString templateFolder() const { return root.filePath(QStringLiteral("template")); }
    QString userFolder() const { return root.filePath(QStringLiteral("user")); }
    // Also runs on a folder that SetUp has already filled, so it relies on Create keeping the
    // tables that are there. The connection is local and ends with the call, before the update
    // opens the same store.
    static void store(const QString &folder, const QStringList &statements)
    {
        TSqliteConnection c(QStringLiteral("Store"));
        c.Create(folder);
        for (const QString &s : statements)
            c.Execute(s);
    }
    // The user table's rows as "folder|name|size|template".
    QStringList userRows() const
    {
        TSqliteReportTable table(QDir(userFolder()).filePath(TSqliteConnection::TablesFileName()), QStringLiteral("ReportItem"), true);
        table.Open();
        QStringList rows;
        // ItemID, column 0, is left out, so the tests do not fix the keys given to new rows. A
        // null Size prints as "null" while a null Template prints as empty text, as in
        // "10|First|0|".
        for (int r = 0; r < table.RowCount(); ++r)
            rows << QStringLiteral("%1|%2|%3|%4")
                        .arg(table.Value(r, 1).toString(), table.Value(r, 2).toString(),
                             table.Value(r, 3).isNull() ? QStringLiteral("null") : table.Value(r, 3).toString(),
                             QString::fromLatin1(table.Value(r, 4).toByteArray()));
        return rows;
    }
    // The default argument is an empty event, which applies every row without asking.
    void update(const TUpdateEvent &event = {})
    {
        TParadoxReportData(userFolder(), templateFolder()).UpdateReport(event);
    }

    QTemporaryDir root;
    TScriptedPrompt prompt;
};

// Template row "Cleaning plan" must land on user row 51 although row 50 comes first and shares its
// beginning. "Invoice 2024" has no exact match and takes over "Invoice old". The plan of folder 20
// becomes a new row, because the same name in folder 10 does not count.
TEST_F(ReportUpdateTest, WithoutEventEveryTemplateRowAppliesAndAnExactNameWinsOverASharedPrefix)
{
    store(templateFolder(), {QStringLiteral("INSERT INTO \"ReportItem\" VALUES (1, 10, 'Cleaning plan', '5', x'41'), "
                                            "(2, 10, 'Cleaning report', '6', x'42'), (3, 10, 'Invoice 2024', '7', x'43'), "
                                            "(4, 20, 'Cleaning plan', '8', x'44')")});
    store(userFolder(), {QStringLiteral("INSERT INTO \"ReportItem\" VALUES (50, 10, 'Cleaning report', 1, x'5a'), "
                                        "(51, 10, 'Cleaning plan', 1, x'5a'), (52, 10, 'Invoice old', 1, x'5a')")});
    update();
    // The bytes x'41' to x'44' read as A to D, so no user row may still show the Z it started
    // with.
    EXPECT_EQ(userRows(), (QStringList{QStringLiteral("10|Cleaning report|6|B"), QStringLiteral("10|Cleaning plan|5|A"),
                                       QStringLiteral("10|Invoice 2024|7|C"), QStringLiteral("20|Cleaning plan|8|D")}));
    EXPECT_TRUE(prompt.Shown.isEmpty());
}

TEST_F(ReportUpdateTest, TheEventFollowsEveryStepAndAnEventThatNeverContinuesAppliesNothing)
{
    store(templateFolder(), {QStringLiteral("INSERT INTO \"ReportItem\" VALUES (1, 10, 'First', '1', NULL), (2, 10, 'Second', '2', NULL)")});
    store(userFolder(), {QStringLiteral("INSERT INTO \"ReportItem\" VALUES (7, 10, 'First', 0, NULL)")});
    QStringList seen;
    // Continue is false whenever the event is called, so an event that leaves it alone declines.
    // The run then goes straight from step 0 to step 4, and both report the count of 2 template
    // rows.
    update([&](IUpdateData &data) {
        seen << QStringLiteral("%1:%2:%3").arg(int(data.GetUpdateType())).arg(data.GetReportName()).arg(data.GetCount());
        EXPECT_FALSE(data.GetContinue());
    });
    EXPECT_EQ(seen, (QStringList{QStringLiteral("0::2"), QStringLiteral("4::2")}));
    EXPECT_EQ(userRows(), QStringList{QStringLiteral("10|First|0|")});

    seen.clear();
    update([&](IUpdateData &data) {
        seen << QStringLiteral("%1:%2").arg(int(data.GetUpdateType())).arg(data.GetReportName());
        data.SetContinue(true);
    });
    // "First" is already in the user table and comes as step 1, "Second" is new and comes as step
    // 2. Each is followed by its own step 3, between the opening 0 and the closing 4.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("0:"), QStringLiteral("1:First"), QStringLiteral("3:First"), QStringLiteral("2:Second"),
                                 QStringLiteral("3:Second"), QStringLiteral("4:")}));
    EXPECT_EQ(userRows(), (QStringList{QStringLiteral("10|First|1|"), QStringLiteral("10|Second|2|")}));
}

TEST_F(ReportUpdateTest, AFailingFieldAnsweredNoEndsTheUpdateUnpostedAndYesToAllNullsLaterFieldsSilently)
{
    store(templateFolder(), {QStringLiteral("INSERT INTO \"ReportItem\" VALUES (1, 10, 'Bad one', 'abc', x'41'), "
                                            "(2, 10, 'Good', '3', x'42'), (3, 10, 'Bad two', 'xyz', x'43')")});
    // The text 'abc' does not fit the user table's integer Size. Answering No drops the row being
    // filled and ends the run, so the valid second row is not reached either and the table stays
    // empty.
    prompt.Answers = {TModalResult::mrNo};
    update();
    EXPECT_TRUE(userRows().isEmpty());
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Type, TMsgDlgType::mtWarning);
    EXPECT_TRUE(prompt.Shown[0].Text.startsWith(QStringLiteral("Error updating report Bad one\n\rError message: ")));
    EXPECT_TRUE(prompt.Shown[0].Text.endsWith(
        QStringLiteral("\n\r\n\rTo continue updating reports press Yes, to ignore all errors press Yes To All")));
    EXPECT_EQ(prompt.Shown[0].Buttons, (TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbYesToAll}));

    prompt.Shown.clear();
    // The one answer covers both bad rows: "Bad one" asks, "Bad two" does not, so a single prompt
    // is recorded. Only the failing Size becomes null; the name and template of these rows are
    // still written.
    prompt.Answers = {TModalResult::mrYesToAll};
    update();
    EXPECT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(userRows(), (QStringList{QStringLiteral("10|Bad one|null|A"), QStringLiteral("10|Good|3|B"),
                                       QStringLiteral("10|Bad two|null|C")}));
}

TEST_F(ReportUpdateTest, AMissingTemplateFolderRaisesBeforeAnyRowAndOtherFailuresNameTheUpdate)
{
    const QString missing = root.filePath(QStringLiteral("gone"));
    // FAIL leaves the test at once, so an update that returns normally is reported here and the
    // second half does not run.
    try {
        TParadoxReportData(userFolder(), missing).UpdateReport({});
        FAIL() << "no error";
    } catch (const EReportUpdateError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("The directory ") + missing + QStringLiteral(" do not exist, the update cannot continue."));
    }
    // A user folder without report tables.
    QTemporaryDir empty;
    // The folder exists and its store opens, so the folder check passes and the failure comes
    // later, from the absent item table. That is why the message has the general heading instead
    // of the directory text.
    store(empty.path(), {QStringLiteral("CREATE TABLE \"Other\" (\"A\" INTEGER)")});
    try {
        TParadoxReportData(empty.path(), templateFolder()).UpdateReport({});
        FAIL() << "no error";
    } catch (const EReportUpdateError &e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Error updating the system reports!\n\r\n\r"))) << e.Message().toStdString();
    }
}

} // namespace
