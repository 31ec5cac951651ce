/*
 * Checks the captions, language codes and time-frame set of the state enums. Captions are tested
 * with a fixture under which translated texts begin with "xx:", which separates them from plain
 * numbers. The language tests follow the path from an INI file to a code, from the code to a
 * language ID and from there to a folder name, with a fallback at each step.
 */
#include "domain/vocabulary/StateEnums.h"

#include "EnumTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

using namespace kv;
using kvtest::ForEachValue;
using kvtest::Xx;

using StateTexts = kvtest::TranslatedTexts;

TEST_F(StateTexts, WorkStateAndPriorityCaptions)
{
    ForEachValue<TWorkState>([](TWorkState v) {
        const QString text = WorkStateCaption(v);
        // User-defined states are numbered from 1, so wsUserDef10 gives 9 + 1 = "10". These
        // numbers carry no "xx:" because they are not translated.
        if (Ord(v) >= Ord(TWorkState::wsUserDef1))
            EXPECT_EQ(text, QString::number(Ord(v) - Ord(TWorkState::wsUserDef1) + 1)); // fixed numbers
        else
            EXPECT_TRUE(text.startsWith("xx:[") && text.endsWith("]")) << text.toStdString();
    });
    EXPECT_EQ(WorkStateCaption(TWorkState::wsDrawingChanged), Xx("[DrawingChanged]"));
    EXPECT_EQ(WorkStateCaption(TWorkState::wsUnused8), Xx("[Unused8]"));
    EXPECT_EQ(WorkStateCaption(TWorkState::wsUnused1), Xx("[Unused1]"));
    EXPECT_EQ(WorkStateCaption(TWorkState::wsUserDef10), "10");
    EXPECT_TRUE(WorkStateCaption(EnumValue<TWorkState>(25)).isEmpty());

    EXPECT_EQ(PriorityStateCaption(TPriority::priorityNone), Xx("[None]"));
    EXPECT_EQ(PriorityStateCaption(TPriority::priority2), "2");
    EXPECT_EQ(PriorityStateCaption(TPriority::priority3), "3");
    EXPECT_EQ(FlagValueToSquaredStr(true), Xx("[ON]"));
    EXPECT_EQ(FlagValueToSquaredStr(false), Xx("[OFF]"));
}

TEST(StateEnums, LanguageCodesRoundTrip)
{
    ForEachValue<TLanguageIDType>([](TLanguageIDType l) {
        EXPECT_EQ(LanguageMultilizerCodeToID(LanguageIDToMultilizerCode(l)), l) << Ord(l);
    });
    EXPECT_EQ(LanguageIDToMultilizerCode(TLanguageIDType::ltSwedish), 29);
    EXPECT_EQ(LanguageMultilizerCodeToID(7), TLanguageIDType::ltGerman);
    // Codes that belong to no language, negative ones included, give ltNoneSelected.
    EXPECT_EQ(LanguageMultilizerCodeToID(1), TLanguageIDType::ltNoneSelected);
    EXPECT_EQ(LanguageMultilizerCodeToID(-9), TLanguageIDType::ltNoneSelected);
}

TEST(StateEnums, LanguageSubFolders)
{
    EXPECT_EQ(LanguageSubDir(TLanguageIDType::ltDanish), "DAN");
    EXPECT_EQ(LanguageSubDir(TLanguageIDType::ltGerman), "DEU");
    EXPECT_EQ(LanguageSubDir(TLanguageIDType::ltSpanish), "ESP");
    EXPECT_EQ(LanguageSubDir(TLanguageIDType::ltItalian), "ENG");
    EXPECT_EQ(LanguageSubDir(TLanguageIDType::ltFinnish), "ENG");
    EXPECT_EQ(LanguageSubDir(TLanguageIDType::ltNoneSelected), "ENG");
}

TEST(StateEnums, LocaleFromIniFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each call overwrites the same file. The QFile is local, so it is closed and its data written
    // out before the caller reads from the returned path.
    const auto iniWith = [&](const QByteArray &content) {
        const QString path = dir.filePath("program.ini");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        return path;
    };
    struct Case {
        const char *Content;
        int Code;
    };
    // Locale counts only in the Multilizer section, so the 6 under General is passed over. Blanks
    // around the name and value are dropped, and text that is no number gives 0, just like a
    // missing key, section or file.
    const Case cases[] = {
        {"[Multilizer]\nLocale=7\n", 7},
        {"[General]\nLocale=6\n[Multilizer]\nOther=1\nLocale = 9 \n", 9},
        {"[multilizer]\r\nlocale=20\r\n", 20}, // names ignore letter case, as on Windows
        {"[Multilizer]\nLocale=abc\n", 0},
        {"[Multilizer]\nLocale=\n", 0},
        {"[General]\nLocale=6\n", 0},
        {"", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MultilizerCodeFromIniFile(iniWith(c.Content)), c.Code) << c.Content;
    EXPECT_EQ(MultilizerCodeFromIniFile(dir.filePath("missing.ini")), 0);
    EXPECT_EQ(LanguageMultilizerCodeToID(MultilizerCodeFromIniFile(iniWith("[Multilizer]\nLocale=abc\n"))),
              TLanguageIDType::ltNoneSelected);
}

TEST(StateEnums, ActiveLanguageWithoutIniFileIsNone)
{
    kvtest::App(); // the test program has no INI file beside it
    EXPECT_EQ(ActiveLanguageMultilizerCode(), 0);
    EXPECT_EQ(ActiveLanguageID(), TLanguageIDType::ltNoneSelected);
    EXPECT_EQ(ActiveLanguageIDAsInteger(), 0);
    EXPECT_EQ(GetLanguageSubDir(), "ENG");
}

// The time-frame set is wider than 64 bits; its high frames must not alias low ones.
TEST(StateEnums, TimeFrameSetHoldsAllFrames)
{
    TTimeFrameStates frames{TTimeFrameState::tfNone, TTimeFrameState::tfsTimeFrame2330_0000};
    EXPECT_TRUE(frames.Contains(TTimeFrameState::tfsTimeFrame2330_0000));
    // In a single 64-bit mask, ordinal 70 could wrap to bit 70 - 64 = 6, and the set would then
    // report frame 6 as present.
    EXPECT_FALSE(frames.Contains(EnumValue<TTimeFrameState>(70 - 64)));
    EXPECT_EQ(frames.Count(), 2);
    frames.Exclude(TTimeFrameState::tfNone);
    EXPECT_EQ(frames, TTimeFrameStates{TTimeFrameState::tfsTimeFrame2330_0000});
    // One frame is already in the set, so the count of 71 also shows that including it again adds
    // nothing.
    ForEachValue<TTimeFrameState>([&](TTimeFrameState s) { frames.Include(s); });
    EXPECT_EQ(frames.Count(), 71);
    EXPECT_TRUE(TTimeFrameStates().Empty());
}
