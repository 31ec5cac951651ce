/*
 * Turns state and language values into captions, locale codes and folder names by looking them up
 * in constant tables, and pins the sizes and key ordinals of the stored enumerations at compile
 * time. The captions are translated when they are asked for. The active language takes a path of
 * its own: the locale code is read from the program's INI file, matched against the code array to
 * give a language, and that language selects the sub-folder. No result is kept between calls, so
 * no call has to come before another.
 */
#include "domain/vocabulary/StateEnums.h"

#include "domain/helpers/ProgramSwitches.h"

#include "platform/ini/IniFiles.h"
#include "platform/rtl/Translate.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kv {

using namespace enum_detail;

namespace {

// One caption row per work state. The table holds untranslated source texts because it is built at
// compile time, while the language is known only at run time; WorkStateCaption does the
// translation on each call.
struct TWorkStateText {
    TWorkState Value;
    const char *Text;
    bool Translate; // the user-defined states show their number in every language
};
// Rows stand in ordinal order, from wsNone at 0 to wsUserDef10 at 24. A state appended to
// TWorkState needs its row at the end here and a higher count in the assertions below. KV_TR_NOOP
// only marks a text for translation and leaves it unchanged, so the rows with Translate set must
// still pass through ResourceString.
constexpr TWorkStateText kWorkStateTexts[] = {
    {TWorkState::wsNone, KV_TR_NOOP("[None]"), true},
    {TWorkState::wsUnknown, KV_TR_NOOP("[Unknown]"), true},
    {TWorkState::wsNew, KV_TR_NOOP("[New]"), true},
    {TWorkState::wsChanged, KV_TR_NOOP("[Changed]"), true},
    {TWorkState::wsDeleted, KV_TR_NOOP("[Deleted]"), true},
    {TWorkState::wsReviewed, KV_TR_NOOP("[Reviewed]"), true},
    {TWorkState::wsDrawingChanged, KV_TR_NOOP("[DrawingChanged]"), true},
    {TWorkState::wsUnused8, KV_TR_NOOP("[Unused8]"), true},
    {TWorkState::wsUnused7, KV_TR_NOOP("[Unused7]"), true},
    {TWorkState::wsUnused6, KV_TR_NOOP("[Unused6]"), true},
    {TWorkState::wsUnused5, KV_TR_NOOP("[Unused5]"), true},
    {TWorkState::wsUnused4, KV_TR_NOOP("[Unused4]"), true},
    {TWorkState::wsUnused3, KV_TR_NOOP("[Unused3]"), true},
    {TWorkState::wsUnused2, KV_TR_NOOP("[Unused2]"), true},
    {TWorkState::wsUnused1, KV_TR_NOOP("[Unused1]"), true},
    {TWorkState::wsUserDef1, "1", false},
    {TWorkState::wsUserDef2, "2", false},
    {TWorkState::wsUserDef3, "3", false},
    {TWorkState::wsUserDef4, "4", false},
    {TWorkState::wsUserDef5, "5", false},
    {TWorkState::wsUserDef6, "6", false},
    {TWorkState::wsUserDef7, "7", false},
    {TWorkState::wsUserDef8, "8", false},
    {TWorkState::wsUserDef9, "9", false},
    {TWorkState::wsUserDef10, "10", false},
};
// Checked at compile time, so a table that has fallen out of step with its enumeration stops the
// build instead of showing the wrong caption.
static_assert(CoversInOrder(kWorkStateTexts));

// Same layout as TWorkStateText: Translate separates the bracketed word, which depends on the
// language, from the plain digits, which do not.
struct TPriorityText {
    TPriority Value;
    const char *Text;
    bool Translate;
};
constexpr TPriorityText kPriorityTexts[] = {
    {TPriority::priorityNone, KV_TR_NOOP("[None]"), true},
    {TPriority::priority1, "1", false},
    {TPriority::priority2, "2", false},
    {TPriority::priority3, "3", false},
};
static_assert(CoversInOrder(kPriorityTexts));

// Folder names are file system names and not captions, so this row has no translation flag and its
// text is used as it stands.
struct TLanguageSubDir {
    TLanguageIDType Value;
    const char *SubDir;
};
// Two rows share each source line, so ordinal order reads across and then down. Several languages
// lead to the same folder: none selected, Finnish, English and Italian all give "ENG". A folder
// name therefore cannot be turned back into a language.
constexpr TLanguageSubDir kLanguageSubDirs[] = {
    {TLanguageIDType::ltNoneSelected, "ENG"}, {TLanguageIDType::ltDanish, "DAN"},
    {TLanguageIDType::ltSwedish, "SVE"},      {TLanguageIDType::ltNorwegian, "NOR"},
    {TLanguageIDType::ltFinnish, "ENG"},      {TLanguageIDType::ltEnglish, "ENG"},
    {TLanguageIDType::ltFrench, "FRA"},       {TLanguageIDType::ltGerman, "DEU"},
    {TLanguageIDType::ltDutch, "NLD"},        {TLanguageIDType::ltItalian, "ENG"},
    {TLanguageIDType::ltPortuguese, "POR"},   {TLanguageIDType::ltSpanish, "ESP"},
};
static_assert(CoversInOrder(kLanguageSubDirs));

// Value counts of every stored enumeration: a value added or lost anywhere changes the stored format.
static_assert(EnumCount<TEnterAs> == 11 && EnumCount<TTimeUnit> == 5 && EnumCount<TObjUnitType> == 7);
// Raising a count here is right only when the new value was appended. A count cannot notice two
// values trading places, which is why selected ordinals are pinned further down as well.
static_assert(EnumCount<TMultiplyUnit> == 4 && EnumCount<TUnitSystem> == 2 && EnumCount<TShowAs> == 5);
static_assert(EnumCount<TLanguageIDType> == 12 && EnumCount<TWorkState> == 25 && EnumCount<TAttentionState> == 26);
// The 26 flags are the twenty free ones plus the six inspection-due ones.
static_assert(EnumCount<TFlagState> == 26 && EnumCount<TUniqueIDState> == 5 && EnumCount<TUniqueIDFixingType> == 3);
static_assert(EnumCount<TPriority> == 4 && EnumCount<TActivities> == 3 && EnumCount<TDataExistState> == 3);
static_assert(EnumCount<TFileState> == 2 && EnumCount<TInternalMarkingType> == 12 && EnumCount<TWarningType> == 1);
static_assert(EnumCount<TDisplayWarning> == 4 && EnumCount<TQuestionAsked> == 3 && EnumCount<TTestPhase> == 3);
static_assert(EnumCount<TAllreadyCheckedOnce> == 1 && EnumCount<TConnectionType> == 3);
static_assert(EnumCount<TDatabaseType> == 2 && EnumCount<TDBActionType> == 3 && EnumCount<TUpdateType> == 4);
static_assert(EnumCount<TFreeType> == 4 && EnumCount<TExtractType> == 2 && EnumCount<TCheckResult> == 4);
static_assert(EnumCount<TCommandType> == 4 && EnumCount<TFormMode> == 6 && EnumCount<TAccessType> == 3);
static_assert(EnumCount<TRpUserLevel> == 3 && EnumCount<TSortOrder> == 8 && EnumCount<TSortType> == 3);
static_assert(EnumCount<THowMany> == 3 && EnumCount<TAnotherObject> == 3 && EnumCount<TStatusBarTextType> == 6);
static_assert(EnumCount<TLevelListLoadType> == 3 && EnumCount<TCustomerDbListsLoadStatusType> == 3);
static_assert(EnumCount<TLevelGraphicsType> == 4 && EnumCount<TDisplayOrderType> == 3);
// The ten positions are spUndefined plus the nine cells of a three by three grid.
static_assert(EnumCount<TLevelGraphicsInfoRefType> == 6 && EnumCount<TSymbolPositioningType> == 10);
// The 17 button values are DbNonePressed plus the sixteen buttons Db0 to Db15.
static_assert(EnumCount<TSymbolFileType> == 3 && EnumCount<TDigitizerButton> == 17);
static_assert(EnumCount<TGridWindowPosition> == 4 && EnumCount<TEditDirection> == 5);
static_assert(EnumCount<TSpecificRoomTextShow> == 6 && EnumCount<TTrimRoundInfoGraphicsType> == 3);

// Stored ordinals that the reserved ranges and the time-frame layout depend on.
static_assert(Ord(TWorkState::wsUnused1) == 14 && Ord(TWorkState::wsUserDef1) == 15 &&
              Ord(TWorkState::wsUserDef10) == 24);
// Pins the border between the reserved values, which end at 17, and the broken-link values, which
// fill 18 to 25. Putting one of the reserved places to use must replace its name and not add a
// value, or all the link states would move.
static_assert(Ord(TAttentionState::asUnused1) == 17 && Ord(TAttentionState::asBasisModelRelation) == 18 &&
              Ord(TAttentionState::asAltProgramInfoRelation) == 25);
// Free flag n has ordinal n - 1, so fsFlag20 is 19 and the inspection flags take 20 to 25.
static_assert(Ord(TFlagState::fsFlag20) == 19 && Ord(TFlagState::fsFlagInvestigationInYear) == 25);
// 71 is 3 general states, 20 user-defined frames and 48 half-hour frames. TTimeFrameStates sizes
// its bit image from this same count.
static_assert(EnumCount<TTimeFrameState> == 71);
// User-defined frame n has ordinal n + 2: frame 1 is 3 and frame 20 is 22.
static_assert(Ord(TTimeFrameState::tfsTimeFrameDef1) == 3 && Ord(TTimeFrameState::tfsTimeFrameDef20) == 22);
// A half-hour frame has ordinal 23 + 2 * hour, plus 1 when it starts at half past. So 00:00 gives
// 23, 12:00 gives 23 + 24 = 47, and 23:30 gives 23 + 46 + 1 = 70, the last value. Checking the
// first, a middle and the last frame reveals a frame missing or doubled in either half of the day.
static_assert(Ord(TTimeFrameState::tfsTimeFrame0000_0030) == 23 && Ord(TTimeFrameState::tfsTimeFrame1200_1230) == 47 &&
              Ord(TTimeFrameState::tfsTimeFrame2330_0000) == 70);
// Both are the last of twelve values. Together with the counts above, this shows that nothing was
// appended behind them.
static_assert(Ord(TLanguageIDType::ltSpanish) == 11 && Ord(TInternalMarkingType::imtFreqYearly) == 11);
static_assert(Ord(TConnectionType::ctSQLServer) == 2 && Ord(TFreeType::ftNone) == 3);
// Button n has ordinal n + 1 because DbNonePressed takes 0, so Db15 is 16. The grid positions run
// row by row from 1, which puts spCenterCenter at 5 and spBottomRight at 9.
static_assert(Ord(TDigitizerButton::Db15) == 16 && Ord(TSymbolPositioningType::spBottomRight) == 9);
// The last value of each of these unit enumerations; each ordinal is one less than the count
// asserted above.
static_assert(Ord(TEnterAs::eaHours) == 10 && Ord(TObjUnitType::utYard) == 6 && Ord(TShowAs::saFTE) == 4);

} // namespace

// Looks the state up in the table and translates only the rows that ask for it: wsNew gives the
// translation of "[New]", while wsUserDef3 gives "3" in every language.
QString WorkStateCaption(TWorkState value)
{
    const TWorkStateText *row = RowOf(kWorkStateTexts, value);
    // An enum variable can hold a number outside its declared values, for instance one cast from
    // stored data. Such a value has no row and gives an empty caption, so the pointer must be
    // tested before it is used.
    if (!row)
        return QString();
    // The fixed texts are plain digits, so reading them as Latin-1 loses nothing.
    return row->Translate ? ResourceString(row->Text) : QString::fromLatin1(row->Text);
}

// Works as WorkStateCaption does, on its own table: priorityNone yields the translated "[None]"
// and priority2 yields "2".
QString PriorityStateCaption(TPriority value)
{
    const TPriorityText *row = RowOf(kPriorityTexts, value);
    if (!row)
        return QString();
    return row->Translate ? ResourceString(row->Text) : QString::fromLatin1(row->Text);
}

// Both texts go through the translation, so the result is for display. Code should test the flag
// itself and not compare this string.
QString FlagValueToSquaredStr(bool value)
{
    return ResourceString(value ? "[ON]" : "[OFF]");
}

// The language's ordinal is the index into TMultilizerLanguageCodes: ltGerman is 7, and element 7
// holds the code 7, whereas ltDanish is 1 and gives 6. Ordinal and code are different numbers even
// where they happen to agree.
int LanguageIDToMultilizerCode(TLanguageIDType value)
{
    const int o = Ord(value);
    // The range test must come before the indexing, because operator[] of std::array does not
    // check its index. The fallback 0 is also the code of ltNoneSelected, so a caller cannot tell
    // an invalid language from none selected.
    return InEnumRange<TLanguageIDType>(o) ? TMultilizerLanguageCodes[std::size_t(o)] : 0;
}

// The reverse of LanguageIDToMultilizerCode, by a linear search through the same array. Code 9 is
// found at index 5 and gives ltEnglish; code 99 is not found and gives ltNoneSelected. The twelve
// codes are all different, so the first match is the only one. A new language whose code repeated
// an earlier one could never be returned.
TLanguageIDType LanguageMultilizerCodeToID(int code)
{
    for (std::size_t i = 0; i < TMultilizerLanguageCodes.size(); ++i)
        if (TMultilizerLanguageCodes[i] == code)
            return EnumValue<TLanguageIDType>(int(i));
    // Code 0 has already matched index 0 in the loop, so this line is reached only by codes that
    // are not in the array.
    return TLanguageIDType::ltNoneSelected;
}

// The default of 0 passed to ReadInteger is the code of ltNoneSelected, so a missing setting flows
// through the later steps as "no language" and needs no separate error path.
int MultilizerCodeFromIniFile(const QString &iniPath)
{
    return TMemIniFile(iniPath).ReadInteger(QStringLiteral("Multilizer"), QStringLiteral("Locale"), 0);
}

// Builds a new INI reader on each call and keeps nothing, so code that needs the locale many times
// should hold on to the result.
int ActiveLanguageMultilizerCode()
{
    return MultilizerCodeFromIniFile(ProgramIniFileName());
}

// Chains the two steps: a Locale of 6 becomes ltDanish, while a missing or unknown Locale becomes
// ltNoneSelected.
TLanguageIDType ActiveLanguageID()
{
    return LanguageMultilizerCodeToID(ActiveLanguageMultilizerCode());
}

// Gives the position in TLanguageIDType and not the locale code: with Locale 6 the result is 1,
// for ltDanish. Use ActiveLanguageMultilizerCode where the code itself is wanted.
int ActiveLanguageIDAsInteger()
{
    return Ord(ActiveLanguageID());
}

QString LanguageSubDir(TLanguageIDType value)
{
    // The platform offers no three-letter language abbreviations, so the defaults are the names.
    const TLanguageSubDir *row = RowOf(kLanguageSubDirs, value);
    // The same "ENG" serves both for a value without a row and for the languages that have no
    // folder of their own, so the result is never empty and can go straight into a path.
    return QString::fromLatin1(row ? row->SubDir : "ENG");
}

// The whole path in numbers: Locale 7 gives ltGerman and then "DEU"; Locale 11 gives ltFinnish and
// then "ENG"; no Locale gives 0, ltNoneSelected and again "ENG".
QString GetLanguageSubDir()
{
    return LanguageSubDir(ActiveLanguageID());
}

} // namespace kv
