// The standard functions: frequency texts in the user's letters, rounding, weeks, work types,
// version numbers and the starting of programs and links.
#include "app/shell/StdFunctions.h"

#include "domain/core/PDInterface.h"
#include "domain/helpers/ProgramSwitches.h"
#include "domain/helpers/ShellHelpers.h"
#include "domain/tests/support/MemoryProxies.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "platform/ini/IniFiles.h"
#include "platform/rtl/SysUtils.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// An active user whose letters are D (daily), W (weekly), T (trim), G (thorough) and L (light).
class FrequencyTexts : public testing::Test {
protected:
    // The order matters: the proxies for users come first, then the list becomes the process-wide
    // one, and only then can the user list be registered and a user added. The user is made active
    // last, with all letters set.
    FrequencyTexts()
    {
        mappers.AddProxy(TUser::StaticClassInfo(), &TUserList::StaticClassInfo());
        mappers.AddProxy(TUserNotifyer::StaticClassInfo());
        SetProcessProxyList(&mappers);
        RegisterUserList();
        TUser *user = TUserList::AddUser(7);
        TFrequencyChar &c = *user->GetSettings()->GetFrequencyChar();
        // Empties every symbol first, so exactly the five letters set below exist. Others, such as
        // the monthly one, stay empty, and a test below relies on that.
        for (int s = 0; s < TFrequencySymbols::SymbolCount; ++s)
            c.SetSymbol(TFrequencySymbols::TSymbol(s), QString());
        c.SetDaily(QStringLiteral("D"));
        c.SetWeekly(QStringLiteral("W"));
        c.SetTrim(QStringLiteral("T"));
        c.SetThorough(QStringLiteral("G"));
        c.SetLight(QStringLiteral("L"));
        TUserList::SetActiveUser(7);
    }
    // The object lists are reset while the proxies still exist. The process-wide pointer is
    // cleared at the end, before the member it points to is destroyed.
    ~FrequencyTexts() override
    {
        TPDList::GetInstance()->ResetLists(true);
        mappers.Reset(true, true);
        SetProcessProxyList(nullptr);
    }
    TMemoryProxyList mappers;
};

TEST_F(FrequencyTexts, ReadAndNormalised)
{
    // Count carries the position of the number in its sign: before the letter it is positive,
    // after it negative. Kind is the numeric value of TFreqPeriodType.
    struct Case {
        const char *Text;
        int Count;
        int Kind;
        const char *Normalised;
    };
    // "3D" gives 3 and "D2" gives -2, both of kind 2. Two letters form a kind of their own, such
    // as 11 for "DT". A number alone keeps kind 0. What follows a complete text is dropped, so
    // "3D5" becomes "3D".
    const Case cases[] = {
        {"3D", 3, 2, "3D"},   {"D2", -2, 2, "D2"}, {"DT", 0, 11, "DT"},  {"WG", 0, 14, "WG"},
        {"Tb", 0, 23, "Tb"},  {"12", 12, 0, "12"}, {"3D5", 3, 2, "3D"},  {"", 0, 0, ""},
        {"T5", -5, 10, "T5"}, {"T", 0, 10, "T"},   {"D12", -12, 2, "D12"}, {"WL", 0, 19, "WL"},
        {"2TD", 2, 10, "2T"}, // the letter before a non-digit is still the trim letter
    };
    for (const Case &c : cases) {
        // A value that no row expects, so a count that is never written shows up as a failure.
        int count = -99;
        TFreqPeriodType kind{};
        QString text;
        TStdFunctions::ParseFrequencyText(QString::fromLatin1(c.Text), count, kind, text);
        EXPECT_EQ(count, c.Count) << c.Text;
        EXPECT_EQ(int(kind), c.Kind) << c.Text;
        EXPECT_EQ(text, QString::fromLatin1(c.Normalised)) << c.Text;
    }
    // What the formatter writes in these letters reads back the same.
    EXPECT_EQ(TStdFunctions::FormatFrequencyText(-5, TFreqPeriodType::fptTrim), QStringLiteral("T5"));
    for (int kind : {0, 2, 3, 10, 11, 13, 14, 18, 19, 22, 23, 24, 25, 26, 27, 28, 29})
        for (int n : {-7, 0, 4}) {
            // Runs a count after the letter, none, and one before it through each kind. Only the
            // text has to survive the way out and back; the count and kind read in between are not
            // compared.
            const QString written = TStdFunctions::FormatFrequencyText(n, TFreqPeriodType(kind));
            int count = 0;
            TFreqPeriodType read{};
            QString again;
            TStdFunctions::ParseFrequencyText(written, count, read, again);
            EXPECT_EQ(again, written) << kind << " " << n;
        }
}

TEST_F(FrequencyTexts, AnEmptyLetterNeverMatchesAndHugeCountsOverflow)
{
    int count = 0;
    TFreqPeriodType kind{};
    QString text;
    // The number is still read when the letter is unknown, and the kind is none. An empty symbol
    // must not match here, or any text would fit the first unset letter.
    TStdFunctions::ParseFrequencyText(QStringLiteral("3M"), count, kind, text); // no monthly letter
    EXPECT_EQ(count, 3);
    EXPECT_EQ(kind, TFreqPeriodType::fptNoPeriodType);
    // The number is beyond the largest int, 2147483647, and has to raise an error instead of
    // wrapping round to some other count.
    EXPECT_THROW(TStdFunctions::ParseFrequencyText(QStringLiteral("99999999999D"), count, kind, text), EIntOverflow);
}

TEST(Calc, SafeDivide)
{
    // The divisor comes first: SafeDivide(4, 2) is 2 / 4 = 0.5. A divisor of 0 gives 0 and no
    // error.
    EXPECT_EQ(TCalc::SafeDivide(0, 5), 0);
    EXPECT_EQ(TCalc::SafeDivide(4, 2), 0.5);
}

// Every kind adds its part and then truncates toward zero, so a negative value is not rounded as
// its magnitude is: -2.5 and -2.7 are -2 in standard rounding, -2.3 is -1 when always rounded up.
TEST(Calc, RoundingTruncatesTowardZeroAfterAddingForBothSigns)
{
    using R = TRoundType;
    // Standard adds 0.5, so -2.7 becomes -2.2 and is cut to -2. The Min1 kinds replace a result of
    // 0: standard turns -0.7 into -0.2, then 0, then 1, while always-down keeps the sign and makes
    // -0.3 into -1. Always-up adds slightly less than 1, so 2.000000001 stays 2. An unknown kind
    // such as 9 returns the value unchanged.
    const std::tuple<R, double, double> cases[] = {
        {R::rtNotRounded, 2.7, 2.7},         {R::rtNotRounded, -2.7, -2.7},
        {R::rtStandard, 2.5, 3},             {R::rtStandard, 2.4, 2},
        {R::rtStandard, -2.5, -2},           {R::rtStandard, -2.7, -2},
        {R::rtStandard, -2.3, -1},           {R::rtStandard, -0.7, 0},
        {R::rtStandardMin1, 0.2, 1},         {R::rtStandardMin1, 2.5, 3},
        {R::rtStandardMin1, -0.3, 1},        {R::rtStandardMin1, -0.7, 1},
        {R::rtStandardMin1, -2.7, -2},       {R::rtAlwaysUp, 2.3, 3},
        {R::rtAlwaysUp, 2.000000001, 2},     {R::rtAlwaysUp, -2.3, -1},
        {R::rtAlwaysUp, -0.5, 0},            {R::rtAlwaysDown, 2.7, 2},
        {R::rtAlwaysDown, -2.7, -2},         {R::rtAlwaysDownMin1, 0.3, 1},
        {R::rtAlwaysDownMin1, 2.7, 2},       {R::rtAlwaysDownMin1, -0.3, -1},
        {R::rtAlwaysDownMin1, -2.7, -2},     {R(9), 1.25, 1.25},
        {R(9), -1.25, -1.25},
    };
    for (const auto &[type, value, expected] : cases)
        EXPECT_EQ(TCalc::RoundByType(type, value), expected) << int(type) << " " << value;
    // An exact zero stays zero for the Min1 kinds too, so their minimum applies only to a value
    // that is not zero.
    for (R type : {R::rtNotRounded, R::rtStandard, R::rtStandardMin1, R::rtAlwaysUp, R::rtAlwaysDown,
                   R::rtAlwaysDownMin1})
        EXPECT_EQ(TCalc::RoundByType(type, 0), 0) << int(type);
}

TEST(DateFuncs, WeeksAgreeWithQtForEveryDayOf1900To2100)
{
    for (QDate day(1900, 1, 1); day <= QDate(2100, 12, 31); day = day.addDays(1)) {
        int week = 0, year = 0;
        TDateFuncs::DateToWeek(QDateToDateTime(day), week, year);
        int qtYear = 0;
        const int qtWeek = day.weekNumber(&qtYear);
        // The year is compared along with the week, because days around New Year can belong to a
        // week of the neighbouring year. The loop ends at the first difference, so a wrong rule
        // gives one failure and not thousands.
        if (week != qtWeek || year != qtYear) {
            ADD_FAILURE() << day.toString(Qt::ISODate).toStdString();
            break;
        }
    }
    int week = 0, year = 0;
    TDateFuncs::DateToWeek(EncodeDate(2016, 1, 1), week, year);
    // 1 January 2016 was a Friday, so its week belongs to the old year as week 53 of 2015. In the
    // other direction, week 1 of 2015 begins on 29 December 2014.
    EXPECT_EQ(std::pair(week, year), std::pair(53, 2015));
    EXPECT_EQ(TDateFuncs::MondayOfWeek(1, 2015), EncodeDate(2014, 12, 29));
    EXPECT_EQ(DayOfTheWeek(TDateFuncs::StartOfCurrentWeek()), 1);
}

TEST(SFObjFuncs, WorkTypesPerObjectType)
{
    // The box index counts from 0 through the allowed types. For object type 7 these are 1, 2, 4,
    // 5, 6, 8 and so on, so index 5 is work type 8. Object type 0 has "All types" in front, which
    // makes index and work type equal.
    EXPECT_EQ(TSFObjFuncs::WorkTypeFromBoxIndex(7, 5), 8);
    EXPECT_EQ(TSFObjFuncs::WorkTypeFromBoxIndex(0, 0), 0);
    EXPECT_EQ(TSFObjFuncs::WorkTypeFromBoxIndex(0, 11), 11);
    // Object type 2 has six entries, index 0 to 5, so 6 falls back to 0. In the other direction a
    // work type that is not allowed gives -1.
    EXPECT_EQ(TSFObjFuncs::WorkTypeFromBoxIndex(2, 6), 0); // out of range
    for (int w = 0; w <= 11; ++w)
        EXPECT_EQ(TSFObjFuncs::BoxIndexFromWorkType(0, w), w); // box index = work type for all objects
    EXPECT_EQ(TSFObjFuncs::BoxIndexFromWorkType(2, 6), 2);
    EXPECT_EQ(TSFObjFuncs::BoxIndexFromWorkType(2, 4), -1);
    EXPECT_EQ(TSFObjFuncs::AllowedWorkTypes(1), QList<int>({1, 2, 4, 9, 10, 11}));
    EXPECT_EQ(TSFObjFuncs::AllowedWorkTypes(7), QList<int>({1, 2, 4, 5, 6, 8, 9, 10, 11}));
    // Work type 0 is accepted for every valid object type although the allowed lists shown above
    // do not contain it. Object type 8 is beyond the range and has none.
    EXPECT_TRUE(TSFObjFuncs::ObjectTypeHasWorkType(3, 0));
    EXPECT_FALSE(TSFObjFuncs::ObjectTypeHasWorkType(3, 3));
    EXPECT_FALSE(TSFObjFuncs::ObjectTypeHasWorkType(8, 0));
    // Every pair, out-of-range values included, answers what the allowed list holds.
    for (int o = -1; o <= 8; ++o)
        for (int w = -1; w <= 12; ++w)
            EXPECT_EQ(TSFObjFuncs::ObjectTypeHasWorkType(o, w),
                      o >= 0 && o < 8 && (w == 0 || TSFObjFuncs::AllowedWorkTypes(o).contains(w)))
                << o << ", " << w;
    QStringList names;
    TSFObjFuncs::FillWorkTypeNames(names, 0);
    EXPECT_EQ(names.size(), 12);
    EXPECT_EQ(names.first(), QStringLiteral("All types"));
    QStringList lines{"x", "y"};
    // Replaces what the list held; "x" and "y" are gone afterwards. "Machine" stands third, which
    // fits the box index 2 found for work type 6 above.
    TSFObjFuncs::RefreshWorkTypeNames(lines, 2);
    EXPECT_EQ(lines, QStringList({"Cleaning", "Technical", "Machine", "Other work, type 1", "Other work, type 2",
                                  "Other work, type 3"}));
    EXPECT_EQ(TSFObjFuncs::GetDefaultWorkTypeIndex(6), 2);
    EXPECT_EQ(TSFObjFuncs::GetDefaultWorkTypeIndex(7), 3);
    EXPECT_EQ(TSFObjFuncs::GetObjectTypeName(9), QStringLiteral("??"));
    EXPECT_EQ(TSFObjFuncs::GetWorkTypeName(12, QStringLiteral("kept")), QStringLiteral("kept"));
    using W = TWorkType;
    EXPECT_EQ(TSFObjFuncs::WorkTypeSetText({W::wtCleaning, W::wtMachine}, QStringLiteral(", ")),
              QStringLiteral("Cleaning, Machine"));
    EXPECT_EQ(TSFObjFuncs::WorkTypeSetText({W::wtAllTypes}, QStringLiteral(", ")), QStringLiteral("All types"));
    EXPECT_EQ(TSFObjFuncs::WorkTypeSetText({}, QStringLiteral(", ")), QString());
}

TEST(StdFunctions, NamesNumbersAndVersions)
{
    // The parts are weighted by 1000000, 10000, 100 and 1: 4000000 + 120000 + 300 + 7 = 4120307.
    EXPECT_EQ(TStdFunctions::VersionNumber(4, 12, 3, 7), 4120307);
    // 3000 times 1000000 is above the int limit of 2147483647, so this raises an error and returns
    // no wrapped number.
    EXPECT_THROW(TStdFunctions::VersionNumber(3000, 0, 0, 0), EIntOverflow);
    EXPECT_EQ(TStdFunctions::GetLevelTypeName(TLevelType::ltRoom), QStringLiteral("Space"));
    EXPECT_EQ(TStdFunctions::GetLevelTypeName(TLevelType::ltChanges), QStringLiteral("Error!!!"));
    // The key information's header of the database root names no error.
    EXPECT_EQ(TStdFunctions::GetKeyInfoCaption(TLevelType::ltNone), QStringLiteral("Level information"));
    EXPECT_EQ(TStdFunctions::GetKeyInfoCaption(TLevelType::ltRoom), QStringLiteral("Space"));
    EXPECT_EQ(TStdFunctions::GetShowTimeAsName(10), QStringLiteral("??"));
    EXPECT_EQ(TStdFunctions::PlanTypeIndex(TPlanType::ptPlanType3), 3);
    EXPECT_EQ(TStdFunctions::PlanTypeIndex(TPlanType::ptAllPlanTypes), -1);
    // A negative number stands for a divisor, so -4 gives 1 / 4. Zero gives the neutral factor 1
    // and no division by zero.
    EXPECT_EQ(TStdFunctions::SignedFactor(-4), 0.25);
    EXPECT_EQ(TStdFunctions::SignedFactor(0), 1);
    // All 32 bits are set but a month has at most 31 days, so one bit does not count.
    EXPECT_EQ(TStdFunctions::CountDays(0xFFFFFFFFu), 31);
    // Day indexes run from 0 to 30 and wrap at both ends.
    int day = 30;
    TStdFunctions::NextDayIndex(day);
    EXPECT_EQ(day, 0);
    TStdFunctions::PrevDayIndex(day);
    EXPECT_EQ(day, 30);
    EXPECT_FALSE(TStdFunctions::HasNonBlank(QStringLiteral("   ")));
    EXPECT_TRUE(TStdFunctions::HasNonBlank(QStringLiteral(" x")));
    EXPECT_DOUBLE_EQ(TStdFunctions::StrToFloatAnySeparator(QStringLiteral("2,5")), 2.5);
    // A comma or a point may separate the decimals, but a second separator makes the text invalid.
    EXPECT_THROW(TStdFunctions::StrToFloatAnySeparator(QStringLiteral("2,5,1")), EConvertError);
    EXPECT_EQ(TStdFunctions::GetPeriodTypeName(nullptr, TPeriodType::ptPeriod2Trim3, false, true, true),
              QStringLiteral("[Period 2, _ShortID_Trim 3]"));
    EXPECT_EQ(TStdFunctions::GetPeriodTypeName(nullptr, TPeriodType::ptPeriod1Trim, true, false, true),
              QStringLiteral("Period 1"));
}

// Programs start by absolute path from the program folder with argument lists; links never run a program.
TEST(StdFunctions, ProgramsDocumentsAndMail)
{
    // An object of its own and not the shared one, so its launcher ends with the test and needs no
    // reset.
    TStdFunctions functions;
    QList<std::pair<QString, QStringList>> started;
    functions.SetLauncher([&](const QString &Program, const QStringList &Arguments) {
        started.append({Program, Arguments});
        return true;
    });
    EXPECT_TRUE(functions.RunProgram(QCoreApplication::applicationFilePath()));
    // Refused because it lies outside the program folder. The bare name in the next call is
    // refused because it is no absolute path, so the search path never decides what starts.
    EXPECT_FALSE(functions.RunProgram(QStringLiteral("/bin/sh")));
    EXPECT_FALSE(functions.RunProgram(QStringLiteral("shell_tests")));
    // The semicolon and blanks reach the launcher within one argument. No shell takes the text
    // apart, so nothing in it can become a command of its own.
    EXPECT_TRUE(functions.RunRepairTool(QStringLiteral("/D:/data/my db; rm -rf x")));
    ASSERT_EQ(started.size(), 2);
    EXPECT_EQ(started[0].first, QCoreApplication::applicationFilePath());
    EXPECT_EQ(started[1].first, QCoreApplication::applicationDirPath() + QStringLiteral("/KvDBRepair"));
    EXPECT_EQ(started[1].second, QStringList({"/D:/data/my db; rm -rf x"}));

    QList<QUrl> opened;
    // This opener is set for the whole process and refers to a local list, so it is taken out
    // again after the two calls.
    SetLinkOpener([&](const QUrl &Url) {
        opened.append(Url);
        return true;
    });
    EXPECT_TRUE(functions.SendMail(QStringLiteral("a b@example.com?subject=x&body=y")));
    EXPECT_TRUE(functions.OpenLink(QCoreApplication::applicationFilePath())); // a program: its folder is shown
    SetLinkOpener({});
    ASSERT_EQ(opened.size(), 2);
    // The blank becomes %20 and the question mark %3F, so everything after it stays part of the
    // address and does not turn into a subject and body.
    EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded), QStringLiteral("mailto:a%20b@example.com%3Fsubject=x&body=y"));
    EXPECT_EQ(opened[1], QUrl::fromLocalFile(QCoreApplication::applicationDirPath()));
}

// The run-time log goes to the per-user data folder of the database error log, when the installation asks.
TEST(StdFunctions, TheRunTimeLogLandsInTheUserDataFolder)
{
    QTemporaryDir dir;
    TEnvironmentGuard dataHome("XDG_DATA_HOME", QFile::encodeName(dir.path()));
    SetProgramIniFileName(dir.filePath(QStringLiteral("Kalvora.ini")));
    const QString log = dir.filePath(QStringLiteral("Kalvora/RunTime.log"));
    {
        // The inner scope ends the object, and with it any writing of its log, before the file is
        // looked for.
        TStdFunctions functions;
        functions.RunTimeLog() << QStringLiteral("first") << QStringLiteral("second");
    }
    EXPECT_FALSE(QFile::exists(log));
    // Switches the log on only now, after the first object has shown that nothing is written
    // without the key. A new object is used afterwards, so the setting is not one read earlier.
    TIniFile(ProgramIniFileName()).WriteString(QStringLiteral("General"), QStringLiteral("WritingLogToDisk"), QStringLiteral("1"));
    {
        TStdFunctions functions;
        functions.RunTimeLog() << QStringLiteral("first") << QStringLiteral("second");
    }
    SetProgramIniFileName(QString());
    EXPECT_EQ(UserDataFolder(), dir.filePath(QStringLiteral("Kalvora")));
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Holds one line per entry, in order. "first" and "second" appear only once, so the entries
    // from the run without the switch were not written later.
    EXPECT_EQ(file.readAll(), QByteArray("first\nsecond\n"));
}

} // namespace
} // namespace kv::test
