#pragma once
// What the quality-control window's making actions do to the quality model, apart from its tree:
// new schemes with their clock-made identifiers and registry defaults, single inspections put on
// and taken off calendar days, and the generation of plans and inspections with the check that
// the period holds enough inspection days.
//
// The clock is the one of UniqueIDs.h (SetUniqueIDClock), so tests can pin it.

#include "quality/windows/FrmQualControlManagement.h"

#include "domain/quality/SamplingPlans.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exception.h"

#include <cstdint>

namespace kv {
class TCustomer;
class TInspection;
class TSamplingScheme;
} // namespace kv

namespace kv::quality {

KV_DECLARE_EXCEPTION(ESchemeMaking, Exception)

// The days from First to Last inclusive whose weekday is not in ExcludedDays (WeekDayBit bits).
int AvailableInspectionDays(std::int32_t ExcludedDays, TDateTime First, TDateTime Last);
// Raises ESchemeMaking "The date interval is to small in compared to the inspection count!" when
// Count is 0 or more than the available days.
void CheckDateInterval(std::int32_t ExcludedDays, int Count, TDateTime First, TDateTime Last);

// The window's date options in the model's terms.
TSampleCalcType SampleCalcTypeOf(TDateOptions Options);

// A new scheme in Customer's list: identifier "yymmdd hh:nn:ss" of the clock, drawn again until no
// other scheme of the customer has it, text "Sampling Scheme yyyy/mm/dd", registry defaults.
TSamplingScheme *AddNewScheme(TCustomer &Customer);
// A new inspection of Plan at the scheme's stop date ("Inspection <short date>", id "ddmmyy").
TInspection *AddInspectionAtStop(TSamplingPlan &Plan);

// Puts an inspection of Plan on Day; returns the refusal's message (empty when made) and the new
// inspection in Made.
QString InsertInspectionOnDay(TSamplingPlan &Plan, TDateTime Day, TInspection **Made = nullptr);
// Caption of the refusal's error box.
QString InsertInspectionErrorCaption();

// Takes off Day at most one inspection of each plan below Object (a scheme or a plan) that is
// neither started nor assigned, the last one met; returns how many went.
int RemoveInspectionsOnDay(TBaseObject &Object, TDateTime Day);

// Generation for a scheme and for one plan; raise ESchemeMaking on a bad period. GenerateForPlan
// answers false when the plan has started or assigned inspections and so was left.
bool GenerateForScheme(TSamplingScheme &Scheme, TSampleCalcType Options);
bool GenerateForPlan(TSamplingPlan &Plan, TSampleCalcType Options, bool IntervalCheck);

} // namespace kv::quality
