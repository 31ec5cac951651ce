#pragma once
// Date ranges named relative to a reference moment (today, last week, within three months, since
// the milestone) for filtering inspections and rooms, the week starts they use, and the texts of
// the ranges. Week ranges start on the user's first day of the week.

#include "domain/vocabulary/EnumDecl.h"
#include "platform/rtl/DateUtils.h"

#include <QString>

namespace kv {

// Every named range, relative to a reference moment.
KV_DECLARE_ENUM(TPeriodRangeGlobalType,
    prxNone, prxInfinite, prxUserDefined, prxUserDefinedDays, prxUserDefinedRange, prxToday, prxTomorrow,
    prxYesterday, prxDayBeforeYesterday, prxThisWeek, prxNextWeek, prxThisAndNextWeek, prxLastWeek,
    prxLastAndThisWeek, prxThisMonth, prxNextMonth, prxThisAndNextMonth, prxLastMonth, prxLastAndThisMonth,
    prxLast3Months, prxJanuary, prxFebruary, prxMarch, prxApril, prxMay, prxJune, prxJuly, prxAugust,
    prxSeptember, prxOctober, prxNovember, prxDecember, prxLastQuarter, prxThisQuarter, prxNextQuarter,
    prx1stQuarter, prx2ndQuarter, prx3rdQuarter, prx4thQuarter, prxThisYear, prxNextYear, prxLastYear,
    prxThisAndNextYear, prxLastAndThisYear, prxWithin1Week, prxWithin2Weeks, prxWithin3Weeks, prxWithin4Weeks,
    prxWithin1Month, prxWithin2Months, prxWithin3Months, prxWithin4Months, prxWithin5Months, prxWithin6Months,
    prxWithin1Year, prxLast30Days, prxBefore12, prxAfter12, prxWithinTheLastHour, prxTheLastFewHours,
    prxTheseLastFewDays, prxMonday, prxTuesday, prxWednesday, prxThursday, prxFriday, prxSaturday, prxSunday,
    prxPreviousMonday, prxPreviousTuesday, prxPreviousWednesday, prxPreviousThursday, prxPreviousFriday,
    prxPreviousSaturday, prxPreviousSunday, prxSinceMilestoneMarking, prxThisYearsFirstHalfYear,
    prxThisYearsSecondHalfYear, prxLastYearsFirstHalfYear, prxLastYearsSecondHalfYear, prxNextYearsFirstHalfYear,
    prxNextYearsSecondHalfYear, prxThisDecade, prxLastDecade, prxNextDecade)

// The ranges offered for inspections; the "finished" ones test the finishing date.
KV_DECLARE_ENUM(TPeriodRangeInspection,
    priNone, priInfinite, priToday, priTomorrow, priThisWeek, priNextWeek, priThisAndNextWeek, priThisMonth,
    priNextMonth, priThisAndNextMonth, priThisYear, priNextYear, priLastYear, priUserDefined, priWithin1Week,
    priWithin2Weeks, priWithin3Weeks, priWithin4Weeks, priWithin1Month, priWithin2Months, priWithin3Months,
    priWithin4Months, priWithin6Months, priWithin1Year, priFinishedToday, priFinishedYesterday,
    priFinishedLastWeek, priFinishedThisWeek, priFinishedLastAndThisWeek, priFinishedThisMonth,
    priFinishedLastMonth, priFinishedLast30Days, priFinishedLast3Months, priFinishedThisYear,
    priFinishedUserDefined, priFinishedSinceLastExport, priFinishedSinceLastPrintResults)

// The ranges offered for rooms.
KV_DECLARE_ENUM(TPeriodRangeRoom,
    prrNone, prrInfinite, prrToday, prrYesterday, prrDayBeforeYesterday, prrBefore12, prrAfter12,
    prrWithinTheLastHour, prrTheLastFewHours, prrTheseLastFewDays, prrMonday, prrTuesday, prrWednesday,
    prrThursday, prrFriday, prrSaturday, prrSunday, prrPreviousMonday, prrPreviousTuesday, prrPreviousWednesday,
    prrPreviousThursday, prrPreviousFriday, prrPreviousSaturday, prrPreviousSunday, prrThisWeek, prrLastWeek,
    prrLastAndThisWeek, prrThisMonth, prrLastMonth, prrLastAndThisMonth, prrThisYear, prrLastYear,
    prrUserDefined, prrSinceMilestoneMarking, prrWithin1Week, prrWithin2Weeks, prrWithin3Weeks, prrWithin4Weeks,
    prrWithin1Month, prrWithin2Months, prrWithin3Months, prrWithin4Months, prrWithin5Months, prrWithin6Months,
    prrWithin1Year, prrLast30Days, prrLast3Months)

// Which date of an inspection a user-defined range applies to.
KV_DECLARE_ENUM(TPeriodRangeUserDefinedDateType,
    pruddtNone, pruddtGeneratedDate, pruddtPlannedInspectionDate, pruddtInspectionStartedDate,
    pruddtInspectionEndedDate, pruddtFinalizationDate, pruddtPrintedResultDate, pruddtExportedResultDate,
    pruddtFileActionDate)

// Hours covered by prxTheLastFewHours.
inline constexpr int LastFewHours = 3;

// FromDate and ToDate of Range relative to Reference (Milestone for prxSinceMilestoneMarking); the
// user-defined ranges keep the caller's dates. Ranges cover whole days except Before12, After12 and
// the last hour or hours, which end at Reference.
void PeriodRangeGetDates(TPeriodRangeGlobalType Range, TDateTime Reference, TDateTime Milestone, TDateTime &FromDate,
                         TDateTime &ToDate);
// Leaves both dates unchanged (inspection ranges are converted first, see PeriodRangeConvert).
void PeriodRangeGetDates(TPeriodRangeInspection Range, TDateTime Reference, TDateTime Milestone, TDateTime &FromDate,
                         TDateTime &ToDate);
// Leaves both dates unchanged (room ranges are converted first, see PeriodRangeConvert).
void PeriodRangeGetDates(TPeriodRangeRoom Range, TDateTime Reference, TDateTime Milestone, TDateTime &FromDate,
                         TDateTime &ToDate);
// True when Date lies within Range; always true for the user-defined ranges, whose dates the caller tests.
bool DateInRange(TDateTime Date, TPeriodRangeGlobalType Range, TDateTime Reference, TDateTime Milestone);
// True for priNone and priInfinite; otherwise the converted global range tested without milestone.
bool DateInRange(TDateTime Date, TPeriodRangeInspection Range, TDateTime Reference, TDateTime Other);
// True for prrNone and prrInfinite; otherwise the converted global range tested without milestone.
bool DateInRange(TDateTime Date, TPeriodRangeRoom Range, TDateTime Reference, TDateTime Other);
// The global range of the same name; the "finished" ranges give the plain ones, the two "since last"
// ranges give prxNone.
TPeriodRangeGlobalType PeriodRangeConvert(TPeriodRangeInspection Range);
// The global range of the same name.
TPeriodRangeGlobalType PeriodRangeConvert(TPeriodRangeRoom Range);

// Translated caption of Range; "???" for the two ranges without caption.
QString PeriodRangeText(TPeriodRangeGlobalType Range);
// The range whose caption is Text; prxNone for any other text.
TPeriodRangeGlobalType PeriodRangeTextToPeriodRangeGlobal(const QString &Text);
// Caption of the date a user-defined range applies to; "????" for a value out of range.
QString PeriodRangeUserDefinedDateTypeToStr(TPeriodRangeUserDefinedDateType Value);
// The date type whose caption is Text; pruddtNone for any other text.
TPeriodRangeUserDefinedDateType StrToPeriodRangeUserDefinedDateType(const QString &Text);

// The Monday on or before Date, at 00:00.
TDateTime GetStartOfWeekDate(TDateTime Date);
// The Monday on or before Date plus Days days and Weeks weeks, at 00:00.
TDateTime GetStartOfWeekDate(TDateTime Date, int Days, int Weeks);
// The first day of Date's week by the user's settings (Monday, else Sunday), at 00:00.
TDateTime GetStartOfWeekDateInternationalSettings(TDateTime Date);
// The user's first day of the week, "0" = Monday … "6" = Sunday, from the user's locale.
QString GetFirstDayOfTheWeek();

// Local time as universal time by the system's current time-zone rules (to the millisecond).
TDateTime DateTime2UnivDateTime(TDateTime Local);
// Universal time as local time by the system's current time-zone rules (to the millisecond).
TDateTime UnivDateTime2LocalDateTime(TDateTime Universal);

} // namespace kv
