/*
 * Turns the days marked in a week planning into the dates on which work falls, and protects the
 * stored time, cost and factor while sums are recalculated. Marked days give start dates, and a
 * cycle made from frequency and multiplier is stepped both ways from them, keeping dates of the
 * owning sum's period. Sum, customer and period profile are reached through the owner chain, so a
 * planning outside it yields just its marked dates. BeginCalc sets the values aside and zeroes
 * them, the calculation refills them, and EndCalc writes, deletes or restores. The list opens and
 * closes that bracket for its items and also loads them from a result table.
 */
#include "domain/planning/WeekPlannings.h"

#include "domain/core/AssignChanged.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/MapperTransaction.h"
#include "domain/core/Proxies.h"
#include "domain/helpers/DateRanges.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/planning/TimeCosts.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/FieldType.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kv {

// AddWeekPlanningsFromDBTable looks its columns up by these same names, with Time under TimeCmin,
// so a renamed property or column has to be changed in both places.
KV_IMPLEMENT_CLASS(TWeekPlanning, TBaseObject, KV_FACTORY(TWeekPlanning),
                   kv::Published("Cost", &TWeekPlanning::GetCost, &TWeekPlanning::SetCost)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(7),
                   kv::Published("Factor", &TWeekPlanning::GetFactor, &TWeekPlanning::SetFactor)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(8),
                   kv::Published("FreqPeriodType", &TWeekPlanning::GetFreqPeriodType, &TWeekPlanning::SetFreqPeriodType)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(3),
                   kv::Published("MultiplyDivide", &TWeekPlanning::GetMultiplyDivide, &TWeekPlanning::SetMultiplyDivide)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(2),
                   kv::Published("PlanningCode", &TWeekPlanning::GetPlanningCode, &TWeekPlanning::SetPlanningCode),
                   kv::Published("Time", &TWeekPlanning::GetTime, &TWeekPlanning::SetTime).StoredAs("TimeCmin")
                       .StoredIn(TFieldType::ftFloat).ColumnAt(6).NullAs(0.0),
                   kv::Published("WeekStartDate", &TWeekPlanning::GetWeekStartDate, &TWeekPlanning::SetWeekStartDate)
                       .StoredIn(TFieldType::ftDateTime).ColumnAt(4))
KV_IMPLEMENT_CLASS(TWeekPlanningList, TBaseList, KV_FACTORY(TWeekPlanningList))

// --- TDateList -----------------------------------------------------------------------------------

TADate *TDateList::Find(TDateTime Date) const
{
    // Compares exactly, so a time of day on either side prevents a match.
    for (const auto &item : m_items)
        if (item->Date == Date)
            return item.get();
    return nullptr;
}

void TDateList::SortList()
{
    // Equal dates are kept and end up side by side.
    std::sort(m_items.begin(), m_items.end(), [](const auto &a, const auto &b) { return a->Date < b->Date; });
}

bool TDateList::CompareToDateList(TDateList *Other)
{
    if (!Other)
        return false;
    // Both lists stay sorted afterwards, so a caller that depends on the other list's order loses
    // it here. Duplicates count: two equal dates do not match one.
    SortList();
    Other->SortList();
    if (Count() != Other->Count())
        return false;
    for (int i = 0; i < Count(); ++i)
        if (GetItems(i)->Date != Other->GetItems(i)->Date)
            return false;
    return true;
}

// --- TWeekPlanning: values -----------------------------------------------------------------------

#define KV_WEEK_PLANNING_EXACT(Type, Name, Field)                                                  \
    Type TWeekPlanning::Get##Name() const { EnsureInit(); return Field; }                          \
    void TWeekPlanning::Set##Name(Type V)                                                          \
    {                                                                                              \
        Init();                                                                                    \
        if (assignChanged(Field, V))                                                               \
            Update();                                                                              \
    }
// The generated setters call Init first, so that the new value is compared with the initialised
// field, and call Update just for a real change. These four compare exactly, unlike the
// floating-point values further down.
KV_WEEK_PLANNING_EXACT(std::int8_t, MultiplyDivide, m_multiplyDivide)
KV_WEEK_PLANNING_EXACT(TFreqPeriodType, FreqPeriodType, m_freqPeriodType)
KV_WEEK_PLANNING_EXACT(TDateTime, WeekStartDate, m_weekStartDate)
KV_WEEK_PLANNING_EXACT(TDays, PlanningCode, m_planningCode)
#undef KV_WEEK_PLANNING_EXACT

// Values compared to 7 decimals, as the sums compare theirs.
#define KV_WEEK_PLANNING_VALUE(Name, Field)                                                        \
    double TWeekPlanning::Get##Name() const { EnsureInit(); return Field; }                        \
    void TWeekPlanning::Set##Name(double V)                                                        \
    {                                                                                              \
        Init();                                                                                    \
        if (TTimeCost::CompareFloat(Field, V))                                                     \
            return;                                                                                \
        Field = V;                                                                                 \
        Update();                                                                                  \
    }
KV_WEEK_PLANNING_VALUE(Time, m_time)
KV_WEEK_PLANNING_VALUE(Cost, m_cost)
KV_WEEK_PLANNING_VALUE(Factor, m_factor)
#undef KV_WEEK_PLANNING_VALUE

void TWeekPlanning::SetWeekStart(TDateTime Date) { SetWeekStartDate(GetStartOfWeekDate(Date)); }

TLevelSum *TWeekPlanning::GetLevelSum() const
{
    // The planning's own owner comes first, and the owner of its list is the fallback when it has
    // none. An owner of another type gives nullptr.
    TBaseObject *owner = OwnerRef();
    if (!owner && GetOwnerList())
        owner = GetOwnerList()->OwnerRef();
    return dynamic_cast<TLevelSum *>(owner);
}

TPeriodProfile *TWeekPlanning::GetPeriodProfile() const
{
    const TLevelSum *sum = GetLevelSum();
    auto *level = sum ? dynamic_cast<TLevel *>(sum->OwnerRef()) : nullptr;
    TCustomer *customer = level ? level->GetCustomerLevel() : nullptr;
    return customer ? customer->GetPeriodProfile() : nullptr;
}

// Gives the step width used by the occasion search. Months and years are fixed lengths of 31 and
// 365 days, so such occasions drift against the calendar.
int TWeekPlanning::GetCyclus() const
{
    int days = 0;
    switch (GetFreqPeriodType()) {
    case TFreqPeriodType::fptPeriod:
        // Without a profile the period kind has no length, and the cycle stays 0.
        if (const TPeriodProfile *profile = GetPeriodProfile())
            days = profile->PeriodDefDays();
        break;
    case TFreqPeriodType::fptDaily: days = 1; break;
    case TFreqPeriodType::fptWeekly: days = 7; break;
    case TFreqPeriodType::fpt14Days: days = 14; break;
    case TFreqPeriodType::fptMonthly: days = 31; break;
    case TFreqPeriodType::fptYearly: days = 365; break;
    default: break;
    }
    // A negative multiplier stretches the cycle: weekly with -2 gives 14 days. A positive one
    // leaves it alone, so weekly with 3 is still 7. The field can be read directly because
    // GetFreqPeriodType has already called EnsureInit.
    if (days != 0 && m_multiplyDivide < 0)
        days *= std::abs(int(m_multiplyDivide));
    return days;
}

std::unique_ptr<TDateList> TWeekPlanning::GetExactDates() const
{
    auto list = std::make_unique<TDateList>();
    // Read through the getter before the loop uses m_weekStartDate directly, so that the start
    // date is initialised by then.
    const TDays code = GetPlanningCode();
    // Day 0 is the start date itself: marks 0 and 3 give the start and the date three days later.
    for (int n = 0; n <= 30; ++n)
        if (code.Contains(TDay(n)))
            list->Add(m_weekStartDate + n);
    return list;
}

// --- TWeekPlanning: occasions --------------------------------------------------------------------

TPeriodType TWeekPlanning::sumPeriod() const
{
    const TLevelSum *sum = GetLevelSum();
    return sum ? sum->GetPeriodType() : TPeriodType::ptNone;
}

bool TWeekPlanning::belongs(const TPeriodProfile *Profile, TDateTime Date) const
{
    return Profile && Profile->DateBelongToPeriod(Date) == sumPeriod();
}

namespace {

// The days of one week (from Monday) that belong to the period.
int periodDaysPerWeek(const TPeriodProfile *Profile, TPeriodType Period)
{
    // Stays 0 without a profile. The daily search depends on this count, because its loops end
    // only if the week holds a day of the period.
    int n = 0;
    for (int d = 1; d <= 7; ++d)
        if (Profile && Profile->DayNoBelongToPeriod(d) == Period)
            ++n;
    return n;
}

} // namespace

TDateTime TWeekPlanning::FindNextOccation(TDateTime X) const
{
    // Daily plannings step in days of the period, the other kinds in calendar days that are then
    // tested against the period.
    if (GetFreqPeriodType() == TFreqPeriodType::fptDaily)
        return FindNextOccationDaily(X);
    const int c = GetCyclus();
    const TPeriodProfile *profile = GetPeriodProfile();
    // The weekdays repeat after seven cycles at most: without a period day among them there is none.
    if (c > 0)
        for (int k = 1; k <= 7; ++k)
            if (belongs(profile, X + double(k) * c))
                return X + double(k) * c;
    // Returning X unchanged means that there is no further occasion. A caller that loops has to
    // treat it as the end, or it makes no progress.
    return X;
}

TDateTime TWeekPlanning::FindPrevOccation(TDateTime X) const
{
    if (GetFreqPeriodType() == TFreqPeriodType::fptDaily)
        return FindPrevOccationDaily(X);
    const int c = GetCyclus();
    const TPeriodProfile *profile = GetPeriodProfile();
    // Mirrors the forward search. When the cycle is a multiple of 7 each step lands on the same
    // weekday, so the tries all give the same answer.
    if (c > 0)
        for (int k = 1; k <= 7; ++k)
            if (belongs(profile, X - double(k) * c))
                return X - double(k) * c;
    return X;
}

TDateTime TWeekPlanning::FindNextOccationDaily(TDateTime X) const
{
    const TPeriodProfile *profile = GetPeriodProfile();
    const int c = GetCyclus();
    // Keeps the inner loop below from running forever when no weekday belongs to the period.
    if (c <= 0 || periodDaysPerWeek(profile, sumPeriod()) == 0)
        return X;
    TDateTime d = X;
    // Counts days of the period, not calendar days. With a period of Monday to Friday and a cycle
    // of 2, a Friday leads past the weekend to Monday as the first and Tuesday as the second.
    for (int i = 0; i < c; ++i) {
        d += 1;
        while (!belongs(profile, d))
            d += 1;
    }
    return d;
}

TDateTime TWeekPlanning::FindPrevOccationDaily(TDateTime X) const
{
    const TPeriodProfile *profile = GetPeriodProfile();
    const int c = GetCyclus();
    // The same guard as in the forward direction. With Monday to Friday and a cycle of 2, a Monday
    // leads back over Friday to Thursday.
    if (c <= 0 || periodDaysPerWeek(profile, sumPeriod()) == 0)
        return X;
    TDateTime d = X;
    for (int i = 0; i < c; ++i) {
        d -= 1;
        while (!belongs(profile, d))
            d -= 1;
    }
    return d;
}

template <typename F> void TWeekPlanning::eachOccasion(TDateTime E, TDateTime From, TDateTime To, F &&f) const
{
    const int c = GetCyclus();
    const TPeriodProfile *profile = GetPeriodProfile();
    const int perWeek = periodDaysPerWeek(profile, sumPeriod());
    if (c <= 0 || perWeek == 0)
        return; // only the exact dates count
    if (GetFreqPeriodType() != TFreqPeriodType::fptDaily) {
        // The occasions reached from E are the dates E + k x c of the period (k != 0): start at
        // the first of them at or after From instead of stepping there cycle by cycle.
        const double kFrom = std::ceil((From - E) / c);
        // The factor 0 is E itself, which ListOfDates adds on its own and would otherwise be
        // listed twice. The comparison with From is repeated because the division may round.
        for (double k = kFrom; E + k * c <= To; ++k)
            if (k != 0 && E + k * c >= From && belongs(profile, E + k * c))
                f(E + k * c);
        return;
    }
    // Daily: every c-th period day. perWeek steps advance exactly c weeks once on a period day,
    // so the far part of the way is crossed in whole blocks of 7 x c days.
    const double block = 7.0 * c;
    auto forward = [&](TDateTime d) {
        // One step is taken before the jump because E may be a day outside the period, and the
        // block arithmetic holds only from a period day.
        d = FindNextOccationDaily(d);
        if (d < From) {
            // Rounding down keeps the jump from passing From: 30 days ahead with a block of 14
            // gives a jump of 28, and single steps do the rest.
            const double blocks = std::floor((From - d) / block);
            d += blocks * block;
        }
        while (d < From)
            d = FindNextOccationDaily(d);
        // Ends because the checks above ensure that a step moves at least one day.
        for (; d <= To; d = FindNextOccationDaily(d))
            f(d);
    };
    auto backward = [&](TDateTime d) {
        d = FindPrevOccationDaily(d);
        if (d > To) {
            // The mirrored jump, rounded down so that it does not fall below To.
            const double blocks = std::floor((d - To) / block);
            d -= blocks * block;
        }
        while (d > To)
            d = FindPrevOccationDaily(d);
        for (; d >= From; d = FindPrevOccationDaily(d))
            f(d);
    };
    // Both directions run when E lies inside the range. They cannot meet, since each starts beyond
    // E on its own side.
    if (E < To)
        forward(E);
    if (E > From)
        backward(E);
}

std::unique_ptr<TDateList> TWeekPlanning::ListOfDates(TDateTime From, TDateTime To) const
{
    auto result = std::make_unique<TDateList>();
    std::unique_ptr<TDateList> exact = GetExactDates();
    exact->SortList();
    for (int i = 0; i < exact->Count(); ++i) {
        const TDateTime e = exact->GetItems(i)->Date;
        // A marked date is listed even if it lies outside the sum's period. That condition applies
        // to the dates stepped to from it.
        if (e >= From && e <= To)
            result->Add(e);
        eachOccasion(e, From, To, [&](TDateTime d) { result->Add(d); });
    }
    // Needed because several start dates interleave and the backward walk delivers its dates in
    // descending order.
    result->SortList();
    return result;
}

// Asks for a range of one day. Occasions are the start date plus whole days, so Date has to carry
// the same time of day, normally none.
bool TWeekPlanning::WorkDate(TDateTime Date) const { return ListOfDates(Date, Date)->Find(Date) != nullptr; }

// --- TWeekPlanning: calculation bracket ----------------------------------------------------------

bool TWeekPlanning::AnyData() const { return GetOID() > 0 && GetTime() > 0; }

bool TWeekPlanning::AnyOldData() const { return GetOID() > 0 && m_oldTime > 0; }

bool TWeekPlanning::ValuesChanged() const
{
    // Uses the same tolerance as the setters, so a value they would ignore does not count as a
    // change here either.
    return !TTimeCost::CompareFloat(m_time, m_oldTime) || !TTimeCost::CompareFloat(m_cost, m_oldCost) ||
           !TTimeCost::CompareFloat(m_factor, m_oldFactor);
}

void TWeekPlanning::RestoreOldValues()
{
    // Assigns the fields directly, so that putting the old values back does not call Update.
    m_cost = m_oldCost;
    m_time = m_oldTime;
    m_factor = m_oldFactor;
}

void TWeekPlanning::BeginCalc()
{
    // Has to be read before BeginUpdate, which puts the planning into the updating state itself.
    const bool outer = !GetUpdating();
    BeginUpdate();
    if (!outer)
        return;
    // Saved at the outermost level alone. A nested call would replace the old values with
    // half-calculated ones.
    m_oldCost = m_cost;
    m_oldTime = m_time;
    m_oldFactor = m_factor;
    // Zeroed past the setters, so that clearing does not count as a change. What calls Update
    // inside the bracket is then the calculation's own writing.
    m_cost = m_time = m_factor = 0;
}

void TWeekPlanning::EndCalc()
{
    if (GetUpdateCount() > 1) {
        EndUpdate();
        return;
    }
    const bool pending = CloseUpdate();
    if (pending) {
        // An old time of 12 that the calculation fills with 12 again is left alone: nothing is
        // written and nothing deleted.
        if (ValuesChanged())
            Update();
        else if (!AnyData())
            Delete();
        return;
    }
    // Only a planning whose sum the calculation cleared lost its frequency; the plannings of sums
    // of other plan types keep their values and planning codes.
    const TLevelSum *sum = GetLevelSum();
    // Reached when the calculation recorded no change. The values are still zero from BeginCalc,
    // so the planning is either given its old values or deleted.
    if (sum && !sum->ClearedInCalc())
        RestoreOldValues();
    else if (AnyOldData() && !sum)
        RestoreOldValues();
    else
        Delete();
}

// --- TWeekPlanningList ---------------------------------------------------------------------------

TWeekPlanning *TWeekPlanningList::Find(std::int8_t MultiplyDivide, TFreqPeriodType FreqPeriodType)
{
    for (TBaseObject *o : RawItems())
        if (auto *w = static_cast<TWeekPlanning *>(o);
            w->GetMultiplyDivide() == MultiplyDivide && w->GetFreqPeriodType() == FreqPeriodType)
            return w;
    return nullptr;
}

void TWeekPlanningList::SetAllToAvg()
{
    // Without marked days GetExactDates is empty, and ListOfDates then yields no dates for these
    // plannings.
    for (int i = 0, n = GetCount(); i < n; ++i)
        GetItems(i)->SetPlanningCode({});
}

void TWeekPlanningList::ClearSums()
{
    for (int i = 0, n = GetCount(); i < n; ++i) {
        // Goes through the setters, so a value that was not 0 is recorded as a change, unlike the
        // silent zeroing in BeginCalc.
        GetItems(i)->SetTime(0);
        GetItems(i)->SetCost(0);
    }
}

void TWeekPlanningList::BeginCalc()
{
    // Nested calls just count. The items enter their own bracket once, with the outermost call.
    if (m_calcCount > 0) {
        ++m_calcCount;
        return;
    }
    // The list is initialised before the loop, so that its items are there to enter the bracket.
    Init();
    for (int i = 0, n = GetCount(); i < n; ++i)
        GetItems(i)->BeginCalc();
    OpenUpdateState();
    m_calcCount = 1;
}

void TWeekPlanningList::EndCalc()
{
    if (m_calcCount > 1) {
        --m_calcCount;
        return;
    }
    // The list of a sum made inside the calculation never entered the bracket, but the
    // plannings the calculation added to it did: they are closed (written) all the same.
    const bool opened = m_calcCount == 1;
    m_calcCount = 0;
    // Walks backwards and checks the size again, because EndCalc can delete a planning and so
    // shorten the list during the walk.
    for (int i = int(RawItems().size()) - 1; i >= 0; --i)
        if (i < int(RawItems().size()))
            if (auto *w = static_cast<TWeekPlanning *>(RawItems()[std::size_t(i)]); opened || w->GetUpdating())
                w->EndCalc();
    // The list's own update state was opened by BeginCalc, so it is closed only if that call took
    // place.
    if (opened && CloseUpdateState())
        Update();
}

int TWeekPlanningList::UserIDCompare(TBaseObject *Item1, TBaseObject *Item2)
{
    auto *a = dynamic_cast<TWeekPlanning *>(Item1);
    auto *b = dynamic_cast<TWeekPlanning *>(Item2);
    // Items of another type sort before plannings and are equal among themselves, which keeps the
    // order consistent.
    if (!a || !b)
        return a ? 1 : (b ? -1 : 0);
    // The multiplier decides first and the kind second, so -2 stands before 1 whatever their
    // frequencies are.
    if (a->GetMultiplyDivide() != b->GetMultiplyDivide())
        return a->GetMultiplyDivide() < b->GetMultiplyDivide() ? -1 : 1;
    if (a->GetFreqPeriodType() != b->GetFreqPeriodType())
        return Ord(a->GetFreqPeriodType()) < Ord(b->GetFreqPeriodType()) ? -1 : 1;
    return 0;
}

void TWeekPlanningList::Import(TImportModifyer &Modifyer)
{
    // One transaction: a failure leaves the stored plannings, and the list read again from them.
    RunListInTransaction(*this, [&] { ImportReplacingItems(*this, Modifyer, true); });
}

void TWeekPlanningList::AddWeekPlanningsFromDBTable(TDataBaseTable &Table)
{
    BeginInit();
    // Runs on the early returns too: with no rows or no owner the list still counts as loaded and
    // is simply empty.
    const auto finish = OnScopeExit([this] {
        SetLoaded(true);
        EndInit();
        SetNeedSort(true);
    });
    if (Table.RowCount() == 0 || !OwnerRef())
        return;
    const auto column = [&Table](const char *Name) { return Table.FieldIndexByName(QLatin1String(Name)); };
    // A column that the table lacks has a negative index. The helpers below turn that into 0, so
    // such a table still loads with default values.
    const int idx = column("IDX"), multiplyDivide = column("MultiplyDivide"), kind = column("FreqPeriodType"),
              weekStart = column("WeekStartDate"), code = column("PlanningCode"), time = column("TimeCmin"),
              cost = column("Cost"), factor = column("Factor");
    const auto integer = [&Table](int Row, int Col) { return Col >= 0 ? Table.GetFieldAsInteger(Row, Col) : 0; };
    const auto number = [&Table](int Row, int Col) { return Col >= 0 ? Table.GetFieldAsFloat(Row, Col) : 0.0; };
    const std::int32_t ownerOID = OwnerRef()->GetOID();
    const QString selection = QStringLiteral("OwnerIDX");
    for (int row = Table.FindFirstRow(ownerOID, {}, {}, selection); row >= 0;
         row = Table.FindNextRow(row, ownerOID, {}, {}, selection)) {
        const int oid = integer(row, idx), md = integer(row, multiplyDivide), fpt = integer(row, kind);
        // A damaged row (no key, a kind or multiplier out of range) is not read.
        if (oid <= 0 || fpt < 0 || fpt > Ord(TFreqPeriodType::fptTrim8) || md < -128 || md > 127)
            continue;
        auto *w = dynamic_cast<TWeekPlanning *>(GetProxyBase().CreateInstance(oid));
        if (!w)
            continue;
        {
            w->BeginInit();
            // Closes the item's initialisation at the end of the inner block, also when a setter
            // throws, so that the item is complete before it is added to the list.
            const auto done = OnScopeExit([w] {
                w->SetLoaded(true);
                w->EndInit();
            });
            w->SetOwnerList(this);
            if (w->OwnerRef() != OwnerRef())
                w->SetOwner(OwnerRef());
            // The range check above makes this conversion lossless. A stored 200 would otherwise
            // wrap to -56.
            w->SetMultiplyDivide(std::int8_t(md));
            w->SetFreqPeriodType(TFreqPeriodType(fpt));
            w->SetWeekStartDate(weekStart >= 0 ? Table.GetFieldAsDateTime(row, weekStart) : 0);
            w->SetPlanningCode(IntToDays(integer(row, code)));
            w->SetTime(number(row, time));
            w->SetCost(number(row, cost));
            w->SetFactor(number(row, factor));
        }
        // The mapper's instance may already be in the list, and a second entry would count its
        // values twice.
        if (!ItemExists(w))
            Add(w, true);
    }
}

} // namespace kv
