#pragma once
// How values are entered and shown (units, time display), which language the user interface speaks,
// the states and markings that domain objects carry, and the kinds of edit, command and database
// action passed between the persistence and editing layers. Stored by ordinal: the order is fixed.

#include "domain/vocabulary/DomainEnums.h"

#include <QString>

#include <array>
#include <bitset>
#include <initializer_list>

namespace kv {

// A time in centiminutes (hundredths of a minute), the unit of every stored time.
using TCMin = double;

// --- Units, time display and language ------------------------------------------------------------

KV_DECLARE_ENUM(TEnterAs, eaCmin, eaMin, eaSec, eaM2, eaSqIn, eaSqFt, eaSqYd, eaMeters, eaFeet, eaYards, eaHours)
KV_DECLARE_ENUM(TTimeUnit, tuCmin, tuSec, tuMin, tuHour, tuProductionRate)
KV_DECLARE_ENUM(TObjUnitType, utItem, utM2, utSqFt, utSqYd, utMeter, utFeet, utYard)
KV_DECLARE_ENUM(TMultiplyUnit, mu1, mu10, mu100, mu1000)
KV_DECLARE_ENUM(TUnitSystem, usMetric, usImperial)
KV_DECLARE_ENUM(TShowAs, saCMin, saMinSecs, saMins, saHours, saFTE)
KV_DECLARE_ENUM(TLanguageIDType, ltNoneSelected, ltDanish, ltSwedish, ltNorwegian, ltFinnish, ltEnglish, ltFrench,
                ltGerman, ltDutch, ltItalian, ltPortuguese, ltSpanish)

// --- States and markings ---------------------------------------------------------------------------

// 0-6 are set by the system, wsUnused8..wsUnused1 (7-14) are reserved and never set,
// wsUserDef1..wsUserDef10 (15-24) are user-defined.
KV_DECLARE_ENUM(TWorkState, wsNone, wsUnknown, wsNew, wsChanged, wsDeleted, wsReviewed, wsDrawingChanged, wsUnused8,
                wsUnused7, wsUnused6, wsUnused5, wsUnused4, wsUnused3, wsUnused2, wsUnused1, wsUserDef1, wsUserDef2,
                wsUserDef3, wsUserDef4, wsUserDef5, wsUserDef6, wsUserDef7, wsUserDef8, wsUserDef9, wsUserDef10)
// asUnused15..asUnused1 are reserved; 18-25 mark broken links of a level.
KV_DECLARE_ENUM(TAttentionState, asNone, asUniqueIDPossibleNotUnique, asProgramCodeInvalid, asUnused15,
                asUnused14, asUnused13, asUnused12, asUnused11, asUnused10, asUnused9, asUnused8, asUnused7,
                asUnused6, asUnused5, asUnused4, asUnused3, asUnused2, asUnused1, asBasisModelRelation,
                asFloorTypeRelation, asFloorMethodRelations, asServiceProfileRelation, asQualityProfileRelation,
                asFreqProfileRelations, asProgramInfoRelation, asAltProgramInfoRelation)
// Twenty free flags and six inspection-due flags.
KV_DECLARE_ENUM(TFlagState, fsFlag1, fsFlag2, fsFlag3, fsFlag4, fsFlag5, fsFlag6, fsFlag7, fsFlag8, fsFlag9,
                fsFlag10, fsFlag11, fsFlag12, fsFlag13, fsFlag14, fsFlag15, fsFlag16, fsFlag17, fsFlag18, fsFlag19,
                fsFlag20, fsFlagInvestigationAtDate, fsFlagInvestigationInWeek, fsFlagInvestigationInMonth,
                fsFlagInvestigationInQuarter, fsFlagInvestigationInHalfYear, fsFlagInvestigationInYear)
KV_DECLARE_ENUM(TUniqueIDState, uidsNone, uidsUnknown, uidsSet, uidsCopied, uidsExported)
KV_DECLARE_ENUM(TUniqueIDFixingType, uidfAskQuestion, uidfSetNewID, uidfChangeStateToOK)
KV_DECLARE_ENUM(TPriority, priorityNone, priority1, priority2, priority3)
KV_DECLARE_ENUM(TActivities, acNone, acActive, acInactive)
KV_DECLARE_ENUM(TDataExistState, deUnknown, deFalse, deTrue)
KV_DECLARE_ENUM(TFileState, fsNone, fsUpdatedFromServerFile)
KV_DECLARE_ENUM(TInternalMarkingType, imtNone, imtRepresented, imtMultiRepresented, imtAmountRepresentation,
                imtTimeRepresentation, imtCostRepresentation, imtFreqDaily, imtFreqWeekly, imtFreqMonth,
                imtFreqQuarterly, imtFreqHalfYearly, imtFreqYearly)
KV_DECLARE_ENUM(TWarningType, wtCustomerLinks)
KV_DECLARE_ENUM(TDisplayWarning, dwDoNothing, dwFlashIcon, dwIcon, dwPopup)
KV_DECLARE_ENUM(TQuestionAsked, qaNotYetAsked, qaYes, qaNo)
// Cached tri-state of a program switch: tpNone = not yet read.
KV_DECLARE_ENUM(TTestPhase, tpNone, tpFalse, tpTrue)
KV_DECLARE_ENUM(TAllreadyCheckedOnce, acoImportViaURLs)
// tfNone, tfUnknown, tfAnalysing; twenty user-defined frames (3-22); the 48 half-hour frames of a day (23-70),
// each named by its start and end time as hhmm.
KV_DECLARE_ENUM(TTimeFrameState, tfNone, tfUnknown, tfAnalysing, tfsTimeFrameDef1, tfsTimeFrameDef2,
                tfsTimeFrameDef3, tfsTimeFrameDef4, tfsTimeFrameDef5, tfsTimeFrameDef6, tfsTimeFrameDef7,
                tfsTimeFrameDef8, tfsTimeFrameDef9, tfsTimeFrameDef10, tfsTimeFrameDef11, tfsTimeFrameDef12,
                tfsTimeFrameDef13, tfsTimeFrameDef14, tfsTimeFrameDef15, tfsTimeFrameDef16, tfsTimeFrameDef17,
                tfsTimeFrameDef18, tfsTimeFrameDef19, tfsTimeFrameDef20, tfsTimeFrame0000_0030,
                tfsTimeFrame0030_0100, tfsTimeFrame0100_0130, tfsTimeFrame0130_0200, tfsTimeFrame0200_0230,
                tfsTimeFrame0230_0300, tfsTimeFrame0300_0330, tfsTimeFrame0330_0400, tfsTimeFrame0400_0430,
                tfsTimeFrame0430_0500, tfsTimeFrame0500_0530, tfsTimeFrame0530_0600, tfsTimeFrame0600_0630,
                tfsTimeFrame0630_0700, tfsTimeFrame0700_0730, tfsTimeFrame0730_0800, tfsTimeFrame0800_0830,
                tfsTimeFrame0830_0900, tfsTimeFrame0900_0930, tfsTimeFrame0930_1000, tfsTimeFrame1000_1030,
                tfsTimeFrame1030_1100, tfsTimeFrame1100_1130, tfsTimeFrame1130_1200, tfsTimeFrame1200_1230,
                tfsTimeFrame1230_1300, tfsTimeFrame1300_1330, tfsTimeFrame1330_1400, tfsTimeFrame1400_1430,
                tfsTimeFrame1430_1500, tfsTimeFrame1500_1530, tfsTimeFrame1530_1600, tfsTimeFrame1600_1630,
                tfsTimeFrame1630_1700, tfsTimeFrame1700_1730, tfsTimeFrame1730_1800, tfsTimeFrame1800_1830,
                tfsTimeFrame1830_1900, tfsTimeFrame1900_1930, tfsTimeFrame1930_2000, tfsTimeFrame2000_2030,
                tfsTimeFrame2030_2100, tfsTimeFrame2100_2130, tfsTimeFrame2130_2200, tfsTimeFrame2200_2230,
                tfsTimeFrame2230_2300, tfsTimeFrame2300_2330, tfsTimeFrame2330_0000)

using TWorkStates = TSet<TWorkState>;
using TAttentionStates = TSet<TAttentionState>;
using TFlagStates = TSet<TFlagState>;
using TFileStates = TSet<TFileState>;
using TUniqueIDFixingTypes = TSet<TUniqueIDFixingType>;
using TInternalMarkingTypes = TSet<TInternalMarkingType>;
using TActives = TSet<TActivities>;
using TAllreadyCheckedOnces = TSet<TAllreadyCheckedOnce>;

// The set of time frames. Its 71 values do not fit TSet's 64 bits, so it keeps a wider bit image.
class TTimeFrameStates {
public:
    TTimeFrameStates() = default;
    TTimeFrameStates(std::initializer_list<TTimeFrameState> items)
    {
        for (TTimeFrameState s : items)
            Include(s);
    }
    bool Contains(TTimeFrameState s) const { return m_bits.test(std::size_t(s)); }
    void Include(TTimeFrameState s) { m_bits.set(std::size_t(s)); }
    void Exclude(TTimeFrameState s) { m_bits.reset(std::size_t(s)); }
    bool Empty() const { return m_bits.none(); }
    int Count() const { return int(m_bits.count()); }
    bool operator==(const TTimeFrameStates &) const = default;

private:
    std::bitset<EnumCount<TTimeFrameState>> m_bits;
};

// --- Persistence, commands and editing -------------------------------------------------------------

KV_DECLARE_ENUM(TConnectionType, ctNotSet, ctParadox, ctSQLServer)
// The user database or the customer ("data") database.
KV_DECLARE_ENUM(TDatabaseType, dtUser, dtData)
KV_DECLARE_ENUM(TDBActionType, daAdd, daUpdate, daDelete)
KV_DECLARE_ENUM(TUpdateType, utNone, utUpdate, utInsert, utDelete)
KV_DECLARE_ENUM(TFreeType, ftDelete, ftInsert, ftUpdate, ftNone)
KV_DECLARE_ENUM(TExtractType, etWrite, etRead)
KV_DECLARE_ENUM(TCheckResult, crOk, crRepare, crNoRepare, crUpdate)
KV_DECLARE_ENUM(TCommandType, ctInsert, ctDelete, ctSystem, ctEdit)
KV_DECLARE_ENUM(TFormMode, fmView, fmAdd, fmAddChild, fmUpdate, fmCopy, fmDelete)
KV_DECLARE_ENUM(TAccessType, atNo, atRead, atReadWrite)
KV_DECLARE_ENUM(TRpUserLevel, rlDeveloper, rlReadWrite, rlPrint)
KV_DECLARE_ENUM(TSortOrder, soUserIDUp, soNameUp, soUnitsUp, soWorkTypeUp, soUserIDDown, soNameDown, soUnitsDown,
                soWorkTypeDown)
KV_DECLARE_ENUM(TSortType, stNone, stName, stID)
KV_DECLARE_ENUM(THowMany, hmNone, hmSome, hmAll)
KV_DECLARE_ENUM(TAnotherObject, aoNo, aoNext, aoPrevious)
KV_DECLARE_ENUM(TStatusBarTextType, sbttView, sbttLoading, sbttCreate, sbttModify, sbttDelete, sbttZooming)
KV_DECLARE_ENUM(TLevelListLoadType, ltProblemDomainLoad, ltCustomerLoad, ltLevelListLoad)
KV_DECLARE_ENUM(TCustomerDbListsLoadStatusType, clNotLoaded, clRefresh, clLoaded)

// --- Drawing and display kinds ---------------------------------------------------------------------

KV_DECLARE_ENUM(TLevelGraphicsType, lgtNone, lgtPicture, lgtSymbol, lgtSymbolUserDefined)
KV_DECLARE_ENUM(TDisplayOrderType, dotNone, dotForeground, dotBackground)
KV_DECLARE_ENUM(TLevelGraphicsInfoRefType, lgirNone, lgirInfoType1, lgirInfoType2, lgirInfoType3, lgirInfoType4,
                lgirInfoType5)
KV_DECLARE_ENUM(TSymbolPositioningType, spUndefined, spTopLeft, spTopCenter, spTopRight, spCenterLeft,
                spCenterCenter, spCenterRight, spBottomLeft, spBottomCenter, spBottomRight)
KV_DECLARE_ENUM(TSymbolFileType, sftBare, sftPreview, sftNormal)
KV_DECLARE_ENUM(TDigitizerButton, DbNonePressed, Db0, Db1, Db2, Db3, Db4, Db5, Db6, Db7, Db8, Db9, Db10, Db11, Db12,
                Db13, Db14, Db15)
KV_DECLARE_ENUM(TGridWindowPosition, gwpDrawingRight, gwpDrawingLeft, gwpMainTreeBeside,
                gwpMainTreeBesideNotPossible)
KV_DECLARE_ENUM(TEditDirection, edNone, edRight, edLeft, edUp, edDown)
KV_DECLARE_ENUM(TSpecificRoomTextShow, srtsStandard, srtsAll, srtsIDAndName, srtsID, srtsName, srtsNoInfo)
KV_DECLARE_ENUM(TTrimRoundInfoGraphicsType, tgNone, tgText, tgID)

// --- Texts -------------------------------------------------------------------------------------------

// "[None]" ... "[DrawingChanged]", "[Unused8]" ... "[Unused1]" (translated) for 0-14, the fixed "1" ... "10"
// for wsUserDef1..wsUserDef10; empty when out of range.
QString WorkStateCaption(TWorkState value);
// "[None]" (translated) for priorityNone, the fixed "1", "2", "3" otherwise; empty when out of range.
QString PriorityStateCaption(TPriority value);
// "[ON]" or "[OFF]" (translated).
QString FlagValueToSquaredStr(bool value);

// --- Languages -----------------------------------------------------------------------------------------

// Windows primary language identifier of each language, the localisation kit's locale code.
inline constexpr std::array<int, EnumCount<TLanguageIDType>> TMultilizerLanguageCodes{
    0, 6, 29, 20, 11, 9, 12, 7, 19, 16, 22, 10};

// The locale code of a language; 0 when out of range.
int LanguageIDToMultilizerCode(TLanguageIDType value);
// The first language (from ltNoneSelected up) with that code; ltNoneSelected for an unknown code.
TLanguageIDType LanguageMultilizerCodeToID(int code);
// Section "Multilizer", key "Locale" of the INI file at iniPath as an integer; 0 when the file, the key or
// a number is missing.
int MultilizerCodeFromIniFile(const QString &iniPath);
// The active locale code, read from the program's INI file (the program file with the extension ".ini").
int ActiveLanguageMultilizerCode();
// The active language; ltNoneSelected when none is configured.
TLanguageIDType ActiveLanguageID();
// Ordinal of ActiveLanguageID().
int ActiveLanguageIDAsInteger();
// Three-letter sub-folder name of a language's files: "DAN", "SVE", "NOR", "ENG", "FRA", "DEU", "NLD",
// "POR", "ESP"; "ENG" for any other language and for none.
QString LanguageSubDir(TLanguageIDType value);
// LanguageSubDir of the active language.
QString GetLanguageSubDir();

} // namespace kv
