// The wrappers against small real libraries loaded by absolute path, and against an empty folder.
#include "platform/tests/support/TestPaths.h"
#include "persistence/libraries/ImportInterface.h"
#include "persistence/libraries/KVCalendarInterface.h"
#include "persistence/libraries/ModuleAccessInterface.h"
#include "persistence/libraries/QualityInterface.h"
#include "persistence/libraries/RpInterface.h"

#include "platform/rtl/ScopeGuard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv {
namespace {

// Any object a library may be handed (the root class has no public destructor).
class TPlainObject : public TObject {};

// Gives the tests a scripted prompt and a recording cursor, so that error boxes and cursor changes
// can be checked. The wrappers, the library folder and the ports outlive a single test, hence the
// clearing before and after.
class LibraryBindingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreeLibraryWrappers();
        SetPromptPort(&m_prompt);
        SetBusyCursorPort(&m_cursor);
    }
    void TearDown() override
    {
        // The wrappers go first, while the folder and ports they were used with are still set. The
        // ports must be taken back here because the prompt and the cursor die with the fixture.
        FreeLibraryWrappers();
        SetLibraryFolder({});
        SetPromptPort(nullptr);
        SetBusyCursorPort(nullptr);
    }
    static void UseTestLibraries() { ASSERT_TRUE(SetLibraryFolder(test::BinPath(QStringLiteral("plugin-tests")))); }

    TScriptedPrompt m_prompt;
    TRecordingBusyCursor m_cursor;
};

TEST_F(LibraryBindingTest, LibrariesAreLoadedByAbsolutePathOnly)
{
    EXPECT_FALSE(SetLibraryFolder(QStringLiteral("plugin-tests")));
    EXPECT_EQ(PlatformLibraryName(QStringLiteral("KVCalendar.DLL")), QStringLiteral("KVCalendar.so"));
    UseTestLibraries();
    TKVCalendarInterface &calendar = TKVCalendarInterface::GetReference();
    EXPECT_EQ(&calendar, &TKVCalendarInterface::GetReference());
    EXPECT_TRUE(calendar.FileExists());
    // The test library answers 2000 plus the ordinal of the calendar, and calDEN is 3.
    EXPECT_EQ(calendar.StartYear(TKVCalendar::calDEN), 2003);
    // A library of the same name in the working directory is never taken instead.
    QTemporaryDir cwd;
    // The calendar library serves as a decoy: under the import library's name, a search of the
    // working directory would find it.
    ASSERT_TRUE(QFile::copy(test::BinPath(QStringLiteral("plugin-tests/KVCalendar.so")), cwd.filePath("KVImport.so")));
    const QString old = QDir::currentPath();
    QDir::setCurrent(cwd.path());
    // Declared after cwd, so it runs first and the process has left the temporary folder by the
    // time that is removed.
    const auto back = OnScopeExit([&] { QDir::setCurrent(old); });
    ASSERT_TRUE(SetLibraryFolder(cwd.path() + QStringLiteral("/missing")));
    EXPECT_FALSE(TImportInterface::GetReference().FileExists());
    TPlainObject obj;
    EXPECT_FALSE(TImportInterface::GetReference().Import(&obj, true, QStringLiteral("a.kvx")));
}

TEST_F(LibraryBindingTest, ArgumentsAndResultsPassThrough)
{
    UseTestLibraries();
    TKVCalendarInterface &calendar = TKVCalendarInterface::GetReference();
    EXPECT_EQ(calendar.ConvertCalNameToType(QStringLiteral("Denmark")), TKVCalendar::calDEN);
    EXPECT_EQ(calendar.EndYear(TKVCalendar::calNOR), 2100 + Ord(TKVCalendar::calNOR));
    TCalendarDays days{};
    ASSERT_TRUE(calendar.GetCalendarDays(TKVCalendar::calAUT, 2024, days));
    // Figure i is year + i + ordinal: with calAUT as 1, the first is 2024 + 0 + 1 and the last
    // 2024 + 14 + 1.
    EXPECT_EQ(days[0], 2025);
    EXPECT_EQ(days[14], 2039);
    std::vector<TDateTime> holidays;
    ASSERT_TRUE(calendar.GetCalendarHolidays(TKVCalendar::calAUT, 7, holidays));
    EXPECT_EQ(holidays, (std::vector<TDateTime>{7.0, 7.5}));
    EXPECT_EQ(calendar.GetCalendarName(TKVCalendar::calBEL), QStringLiteral("Calendar 2"));

    TPlainObject obj;
    TImportInterface &import = TImportInterface::GetReference();
    EXPECT_TRUE(import.Import(&obj, true, QStringLiteral("data.kvx")));
    EXPECT_FALSE(import.Import(&obj, false, QStringLiteral("data.kvx")));
    EXPECT_FALSE(import.ImportViaURLs(&obj, true)); // not exported by the test library
    TObjectPointers objects;
    import.Export(objects);
    // The test library adds one null entry, which shows that the caller's own list was passed and
    // not a copy.
    EXPECT_EQ(objects.size(), 1u);
    import.ExportToExcel(objects); // missing: nothing happens
    EXPECT_EQ(objects.size(), 1u);

    TObjectPointers customers{&obj};
    TQualityInterface::GetReference().QualityControlManagementShowCustomerList(customers);
    // The test library empties the list only when told to run modally, so this checks both the
    // list and the modal argument.
    EXPECT_TRUE(customers.empty());
    // On at the start and off at the end of the quality call; the calendar and import calls before
    // it left the cursor alone.
    EXPECT_EQ(m_cursor.Changes, (QList<bool>{true, false}));
    EXPECT_TRUE(m_prompt.Shown.isEmpty());
}

TEST_F(LibraryBindingTest, WithoutTheLibrariesEveryCallGivesItsEmptyResult)
{
    QTemporaryDir empty;
    ASSERT_TRUE(SetLibraryFolder(empty.path()));
    TKVCalendarInterface &calendar = TKVCalendarInterface::GetReference();
    EXPECT_FALSE(calendar.FileExists());
    EXPECT_EQ(calendar.StartYear(TKVCalendar::calDEN), -1);
    EXPECT_EQ(calendar.EndYear(TKVCalendar::calDEN), -1);
    EXPECT_EQ(calendar.ConvertCalNameToType(QStringLiteral("Denmark")), TKVCalendar::calNone);
    EXPECT_TRUE(calendar.GetCalendarName(TKVCalendar::calDEN).isEmpty());
    TCalendarDays days{};
    // A mark that would be lost if a failed call cleared or filled the array.
    days[3] = 42;
    EXPECT_FALSE(calendar.GetCalendarDays(TKVCalendar::calDEN, 2024, days));
    EXPECT_EQ(days[3], 42);
    EXPECT_FALSE(TQualityInterface::GetReference().FileExists());
    EXPECT_FALSE(TRpInterface::GetReference().Print(true, nullptr, false));
    EXPECT_EQ(TRpInterface::GetReference().GetDrawingList(), nullptr);
    EXPECT_EQ(TModuleAccessInterface::GetReference().GetInternet(), nullptr);
    // A missing library is silent; the error box is for calls that throw.
    EXPECT_TRUE(m_prompt.Shown.isEmpty());
}

TEST_F(LibraryBindingTest, AnExceptionInsideACallGivesOneErrorBoxAndTheEmptyResult)
{
    UseTestLibraries();
    EXPECT_EQ(TKVCalendarInterface::GetReference().StartYear(TKVCalendar::calUKW), -1);
    EXPECT_EQ(TRpInterface::GetReference().GetReportDrawing(), nullptr);
    // Two failing calls, two boxes: the first throws the program's own Exception, the second a
    // std::runtime_error, and both are caught alike.
    ASSERT_EQ(m_prompt.Shown.size(), 2);
    EXPECT_EQ(m_prompt.Shown[0].Caption, QStringLiteral("Error!"));
    EXPECT_EQ(m_prompt.Shown[0].Type, TMsgDlgType::mtError);
    EXPECT_EQ(m_prompt.Shown[0].Text, QStringLiteral("No calendar data for UKW"));
    EXPECT_EQ(m_prompt.Shown[1].Text, QStringLiteral("no drawing"));
}

TEST_F(LibraryBindingTest, TheReportGeneratorIsInitialisedOnceAtItsFirstCall)
{
    UseTestLibraries();
    TRpInterface &report = TRpInterface::GetReference();
    using TCount = int();
    EXPECT_TRUE(report.FileExists());
    TPlainObject obj;
    EXPECT_TRUE(report.Print(true, &obj, false));
    EXPECT_FALSE(report.Print(false, &obj, false));
    EXPECT_TRUE(report.PrintToFile(&obj));
    // The wrapper has no method for the counter, so it is fetched by name from the loaded library
    // and cast to its real signature.
    auto *count = reinterpret_cast<TCount *>(report.LoadDll(QStringLiteral("InitDllCalls")));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count(), 1);
}

TEST_F(LibraryBindingTest, TheFirstUpdateSettingsInterfaceIsKept)
{
    UseTestLibraries();
    TModuleAccessInterface &access = TModuleAccessInterface::GetReference();
    // This reference into the library's code is released at the end of the test body, before
    // TearDown frees the wrappers.
    const std::shared_ptr<IInternet> first = access.GetInternet();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(access.GetInternet(), first);
    // The library numbers its interfaces from 1, so this confirms that the kept one is the first
    // made.
    EXPECT_EQ(first->GetFTPServer(), QStringLiteral("ftp1.example.org"));
}

} // namespace
} // namespace kv
