// The program's road on empty per-user folders, with scripted answers: the first start creates the
// user and customer databases, asks for the day's code and logs on the default user; a second
// start meanwhile is refused; closing logs off and frees the lock; a later start asks nothing.
#include "app/shell/mainwindow/tests/ProgramFixture.h"

#include "app/shell/bases/ProblemDomain.h"
#include "domain/timestandards/CalendarProfiles.h"

namespace kv::test {
using RunRoad = TProgramFixture;

TEST_F(RunRoad, FirstStartCreatesTheDatabasesAndLogsOnTheDefaultUserALaterStartAsksNothing)
{
    prompt.DefaultResult = TModalResult::mrOk;
    const QString userDB = QDir(dataFolder()).filePath(QStringLiteral("UserDB"));
    const QString customerDB = QDir(dataFolder()).filePath(QStringLiteral("Data"));
    const int code = start([&](TMainForm &Form) {
        const TLevelTreeModel::TNode *root = Form.TreeModel()->Root();
        EXPECT_EQ(root->Text, customerDB);
        EXPECT_TRUE(root->Children.empty());
        ASSERT_NE(TUserList::GetActiveUser(), nullptr);
        EXPECT_EQ(TUserList::GetActiveUser()->GetID(), 9999);
        EXPECT_EQ(onlineFlag(), 1);
        // A second start meanwhile is refused.
        TStartupParts second;
        second.InstallPorts = false;
        second.InstanceWaitMs = 0;
        second.RuntimeFolder = dir.filePath(QStringLiteral("run"));
        bool looped = false;
        second.RunLoop = [&looped] {
            looped = true;
            return 0;
        };
        EXPECT_EQ(RunStartup(second), 0);
        EXPECT_TRUE(second.AlreadyRunning);
        EXPECT_FALSE(looped);
        EXPECT_TRUE(shown(QStringLiteral("The program is already running.")));
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(codeQuestions, 1);
    EXPECT_EQ(logOnDialogs, 1);
    EXPECT_TRUE(shown(QStringLiteral("The user database has no users.")));
    EXPECT_TRUE(shown(QStringLiteral("New User-db")));
    // The preload's tables that have no mappers yet raise nothing.
    EXPECT_FALSE(shown(QStringLiteral("There are no Proxy assigned")) || shown(QStringLiteral("Error Loading"))) << boxes().toStdString();
    for (const auto &[folder, info] : {std::pair{userDB, QStringLiteral("KVUSER.ini")}, std::pair{customerDB, QStringLiteral("KVDB.ini")}}) {
        EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(info))) << folder.toStdString();
        EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(TSqliteConnection::TablesFileName()))) << folder.toStdString();
        EXPECT_TRUE(userOnly(folder)) << folder.toStdString();
    }
    EXPECT_TRUE(userOnly(dataFolder()));
    EXPECT_EQ(onlineFlag(), 0);
    EXPECT_EQ(TCollectorFactory::Existing(), nullptr);
    TSingleInstance after(dir.filePath(QStringLiteral("run")));
    EXPECT_TRUE(after.TryLock());
    after.Release();

    // A later start asks for no code and shows no notice.
    prompt.Shown.clear();
    codeQuestions = 0;
    EXPECT_EQ(start([&](TMainForm &Form) {
                  EXPECT_EQ(Form.TreeModel()->Root()->Text, customerDB);
                  EXPECT_NE(TUserList::GetActiveUser(), nullptr);
              }),
              0);
    EXPECT_EQ(codeQuestions, 0);
    EXPECT_FALSE(shown(QStringLiteral("New User-db")));
    EXPECT_FALSE(shown(QStringLiteral("The user database has no users.")));
    EXPECT_TRUE(prompt.Shown.isEmpty()) << boxes().toStdString();
}

} // namespace kv::test

namespace kv::test {

TEST_F(RunRoad, TheStandardCalendarProfileIsStoredOnceEvenWhenTheListMissesIt)
{
    prompt.DefaultResult = TModalResult::mrOk;
    ASSERT_EQ(start([&](TMainForm &Form) {
                  auto *collector = dynamic_cast<TCollector *>(TCollectorFactory::Existing());
                  ASSERT_NE(collector, nullptr);
                  auto &data = *static_cast<TSqliteConnection *>(collector->GetDataInterface()->GetDatabase());
                  const auto rows = [&data] {
                      TSqliteStatement s(data, QStringLiteral("SELECT COUNT(*), MIN(\"ID\") FROM \"Calendars\""));
                      return s.Step() ? std::pair{int(s.ColumnInt64(0)), int(s.ColumnInt64(1))} : std::pair{-1, -1};
                  };
                  EXPECT_EQ(rows(), (std::pair{1, 1})) << "the first open stores the standard profile";
                  TBaseList *profiles = Form.PD().GetCalendarProfileList();
                  auto *standard = dynamic_cast<TCalendarProfile *>(profiles->GetItemByID(1, true));
                  ASSERT_NE(standard, nullptr);
                  EXPECT_EQ(standard->GetText(), QStringLiteral("Std. Calendar Profile"));
                  // As on a second client that read its list before the first stored the profile.
                  profiles->Remove(standard);
                  Form.LoadGlobalData();
                  EXPECT_EQ(rows(), (std::pair{1, 1}));
                  EXPECT_EQ(profiles->GetItemByID(1, true), standard);
              }),
              0);
}

} // namespace kv::test
