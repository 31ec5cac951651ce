/*
 * Creates sampling schemes and single inspections and fills plans with inspections over a scheme's
 * period, changing the model directly. Date tests work on whole days, and weekdays the scheme
 * excludes do not count as room for inspections. Generation for a scheme checks the period once
 * and then goes plan by plan; a plan is filled, topped up or rebuilt according to how many
 * inspections it already holds. A refusal comes back as a thrown ESchemeMaking, a message or
 * false, depending on the function called.
 */
#include "quality/windows/SchemeMaking.h"

#include "quality/windows/SchemeDefaults.h"

#include "domain/helpers/RandomEngine.h"
#include "domain/helpers/SimpleUtils.h"
#include "domain/helpers/UniqueIDs.h"
#include "domain/levels/Customers.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/SamplingSchemes.h"

#include <cmath>

namespace kv::quality {

namespace {

// Cuts off the time of day, so 45000.25 and 45000.75 both become 45000 and compare as the same
// day.
double dayOf(TDateTime Value) { return std::floor(double(Value)); }

// Sets date and text together, so that the text keeps naming the day the inspection starts on.
void setStopInspection(TInspection &Inspection, TDateTime Day)
{
    Inspection.SetStartDate(Day);
    Inspection.SetText(QStringLiteral("Inspection ") + TSimpleUtils::FormatShortDate(Day));
}

} // namespace

// Both ends count: Monday to Sunday with the Saturday and Sunday bits set gives 5. A Last before
// First gives 0, which CheckDateInterval refuses whatever the Count.
int AvailableInspectionDays(std::int32_t ExcludedDays, TDateTime First, TDateTime Last)
{
    const double first = dayOf(First), last = dayOf(Last);
    int available = 0;
    for (double day = first; day <= last; day += 1)
        if ((ExcludedDays & WeekDayBit(DayOfWeek(day))) == 0)
            ++available;
    return available;
}

void CheckDateInterval(std::int32_t ExcludedDays, int Count, TDateTime First, TDateTime Last)
{
    if (Count <= 0 || Count > AvailableInspectionDays(ExcludedDays, First, Last))
        throw ESchemeMaking(QStringLiteral("The date interval is to small in compared to the inspection count!"));
}

// Each flag is carried over by itself, so several can be set at once; an option without a branch
// here leaves the result unchanged.
TSampleCalcType SampleCalcTypeOf(TDateOptions Options)
{
    TSampleCalcType result;
    if (Options.Contains(TDateOption::doRandomDates))
        result.Include(TSampleCalcTypeFlag::scRandom);
    if (Options.Contains(TDateOption::doSameDates))
        result.Include(TSampleCalcTypeFlag::scSameDates);
    if (Options.Contains(TDateOption::doNoInspections))
        result.Include(TSampleCalcTypeFlag::scNoInspection);
    return result;
}

TSamplingScheme *AddNewScheme(TCustomer &Customer)
{
    TSamplingSchemeList *list = Customer.GetSamplingSchemeList();
    auto *scheme = static_cast<TSamplingScheme *>(list->Add());
    // One write for the identifier, text and defaults; the tree's node follows it.
    scheme->BeginUpdate();
    // The identifier is the time to the second: a second scheme in the same second waits for the next.
    for (;;) {
        const TDateTime now = UniqueIDNow();
        const QString id = FormatDateTime(QStringLiteral("yymmdd hh:nn:ss"), now);
        ApplySchemeDefaults(*scheme);
        // The scheme is already in the list, so the identifier is looked up before it is set; the
        // other way round the search could meet the scheme itself.
        if (!list->FindFirst(id)) {
            scheme->SetUserID(id);
            scheme->SetText(QStringLiteral("Sampling Scheme ") + FormatDateTime(QStringLiteral("yyyy/mm/dd"), now));
            break;
        }
    }
    scheme->EndUpdate();
    return scheme;
}

TInspection *AddInspectionAtStop(TSamplingPlan &Plan)
{
    auto *inspection = static_cast<TInspection *>(Plan.GetInspectionList()->Add());
    // Without a scheme the stop is day 0, and date, text and identifier are made from that.
    const TDateTime stop = Plan.GetSamplingScheme() ? Plan.GetSamplingScheme()->GetInspectStop() : TDateTime(0);
    inspection->BeginUpdate();
    setStopInspection(*inspection, stop);
    inspection->SetUserID(FormatDateTime(QStringLiteral("ddmmyy"), stop));
    inspection->EndUpdate();
    return inspection;
}

QString InsertInspectionErrorCaption() { return QStringLiteral("Error inserting Inspection!"); }

QString InsertInspectionOnDay(TSamplingPlan &Plan, TDateTime Day, TInspection **Made)
{
    if (Made)
        *Made = nullptr;
    TSamplingScheme *scheme = Plan.GetSamplingScheme();
    TInspectionList *list = Plan.GetInspectionList();
    // The three refusals come before anything is added, so a refused call leaves the plan as it
    // was. The count limit applies only when the plan has a scheme.
    if (scheme && list->GetCount() >= scheme->GetInspectCount())
        return QStringLiteral("Inspection count excises the Schemes maximum count!");
    // The day of the last inspected date itself passes; only an earlier one is refused.
    if (dayOf(list->LastInspectedDate()) > dayOf(Day))
        return QStringLiteral("The Inspection can't be inserted before a finish Inspection!");
    if (!Plan.CanInspectDay(DayOfWeek(Day)))
        return QStringLiteral("The day is a cleaning day and can't be inspected!");
    // The inspection arrives with the stop date's values; date, text and identifier are then
    // replaced by those of Day.
    TInspection *inspection = AddInspectionAtStop(Plan);
    inspection->BeginUpdate();
    setStopInspection(*inspection, Day);
    // The day alone would give all inspections put on it the same identifier, hence the random
    // suffix: 5 March 2024 may give 20240305-4821.
    inspection->SetUserID(FormatDateTime(QStringLiteral("yyyymmdd"), Day) + QLatin1Char('-')
                          + QString::number(TRandomEngine::Instance().Uniform(10000)));
    inspection->EndUpdate();
    if (Made)
        *Made = inspection;
    return {};
}

int RemoveInspectionsOnDay(TBaseObject &Object, TDateTime Day)
{
    if (auto *plan = dynamic_cast<TSamplingPlan *>(&Object)) {
        TInspectionList *list = plan->GetInspectionList();
        for (int i = list->GetCount() - 1; i >= 0; --i) {
            TInspection *inspection = list->GetItems(i);
            if (dayOf(inspection->GetStartDate()) == dayOf(Day) && !inspection->Status_StartedOrAssigned()) {
                inspection->Delete();
                // Leaving right after the deletion means i is not used on the shortened list. A
                // scheme adds up these answers of 0 or 1: three plans, two of them with a free
                // inspection on Day, give 2.
                return 1;
            }
        }
        return 0;
    }
    int removed = 0;
    if (auto *scheme = dynamic_cast<TSamplingScheme *>(&Object)) {
        TSamplingPlanList *plans = scheme->GetSamplingPlanList();
        for (int i = plans->GetCount() - 1; i >= 0; --i)
            removed += RemoveInspectionsOnDay(*plans->GetItem(i), Day);
    }
    return removed;
}

// Compares the inspections present with the number wanted: none fills from the start date, too few
// continues from the latest date, enough or more rebuilds. IntervalCheck matters only when
// continuing. A plan without a scheme also answers false.
bool GenerateForPlan(TSamplingPlan &Plan, TSampleCalcType Options, bool IntervalCheck)
{
    TSamplingScheme *scheme = Plan.GetSamplingScheme();
    if (!scheme)
        return false;
    TInspectionList *list = Plan.GetInspectionList();
    const int present = list->GetCount(), wanted = scheme->GetInspectCount();
    if (present == 0)
        return Plan.CreateInspections(Options, scheme->GetInspectStart());
    if (present < wanted) {
        const TDateTime latest = list->GetMaxDate();
        // With 12 wanted and 8 present, the stretch from the latest date to the stop must hold at
        // least 4 inspection days.
        if (IntervalCheck)
            CheckDateInterval(scheme->GetInspectDays(), wanted - present, latest, scheme->GetInspectStop());
        return Plan.CreateInspections(Options, latest);
    }
    // One started or assigned inspection keeps the whole plan as it is; there is no partial
    // rebuild.
    if (Plan.AnyInspectionsStartedOrAssigned())
        return false;
    // The loop relies on Delete taking the item out of the list.
    while (list->GetCount() > 0)
        list->GetItems(list->GetCount() - 1)->Delete();
    return Plan.CreateInspections(Options, scheme->GetInspectStart());
}

bool GenerateForScheme(TSamplingScheme &Scheme, TSampleCalcType Options)
{
    if (Scheme.GetInspectStart() == 0 || Scheme.GetInspectStop() == 0)
        throw ESchemeMaking(QStringLiteral("The start or stop date is not set correct"));
    // The full count is checked against the full period before any plan is touched, so
    // GenerateForPlan is called below with its own check off.
    CheckDateInterval(Scheme.GetInspectDays(), Scheme.GetInspectCount(), Scheme.GetInspectStart(), Scheme.GetInspectStop());
    TSamplingPlanList *plans = Scheme.GetSamplingPlanList();
    bool anyInspection = false;
    for (int i = 0; i < plans->GetCount() && !anyInspection; ++i)
        anyInspection = static_cast<TSamplingPlan *>(plans->GetItem(i))->GetInspectionList()->GetCount() > 0;
    if (!anyInspection)
        return Scheme.NewCreateSample(Options);
    Scheme.NewCreateSamplingPlans();
    bool generated = true;
    // The call stands before the && so that it runs for every plan, even after one has answered
    // false; in the other order the remaining plans would be skipped.
    for (int i = 0; i < plans->GetCount(); ++i)
        generated = GenerateForPlan(*static_cast<TSamplingPlan *>(plans->GetItem(i)), Options, false) && generated;
    return generated;
}

} // namespace kv::quality
