/*
 * Assigns each weekday and the holidays to one of three cleaning periods and works out from a
 * calendar how many days a year each period has. A stored profile holds the assignments, period
 * days, names and cycle; the views it hands out per holder read and write those through it but
 * keep year figures of their own. CalculateDays has to run on the object in question before the
 * year lookups and the period factors built on them give real numbers, since the figures start at
 * zero. The list finds profiles, hands out free IDs and adds a standard profile when it loads
 * empty.
 */
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/core/AssignChanged.h"

#include "domain/core/CollectionModifyers.h"
#include "domain/core/PDInterface.h"
#include "domain/core/Proxies.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"
#include "platform/typinfo/FieldType.h"

#include <QDate>

#include <limits>

namespace kv {

// The columns after the key, in the order the table keeps them.
KV_IMPLEMENT_CLASS(TPeriodProfile, TBaseObject, KV_FACTORY(TPeriodProfile),
                   kv::Published<TPeriodProfile, QString, const QString &>("Text", &TPeriodProfile::GetText,
                                                                          &TPeriodProfile::SetText)
                       .StoredAs("Name")
                       .StoredIn(TFieldType::ftString, 50)
                       .ColumnAt(16),
                   kv::Published("Monday_PeriodType", &TPeriodProfile::GetMonday_PeriodType, &TPeriodProfile::SetMonday_PeriodType)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(8),
                   kv::Published("Tuesday_PeriodType", &TPeriodProfile::GetTuesday_PeriodType, &TPeriodProfile::SetTuesday_PeriodType)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(13),
                   kv::Published("Wednesday_PeriodType", &TPeriodProfile::GetWednesday_PeriodType, &TPeriodProfile::SetWednesday_PeriodType)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(12),
                   kv::Published("Thursday_PeriodType", &TPeriodProfile::GetThursday_PeriodType, &TPeriodProfile::SetThursday_PeriodType)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(11),
                   kv::Published("Friday_PeriodType", &TPeriodProfile::GetFriday_PeriodType, &TPeriodProfile::SetFriday_PeriodType)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(14),
                   kv::Published("Saturday_PeriodType", &TPeriodProfile::GetSaturday_PeriodType, &TPeriodProfile::SetSaturday_PeriodType)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(9),
                   kv::Published("Sunday_PeriodType", &TPeriodProfile::GetSunday_PeriodType, &TPeriodProfile::SetSunday_PeriodType)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(10),
                   kv::Published("Holiday_PeriodType", &TPeriodProfile::GetHoliday_PeriodType, &TPeriodProfile::SetHoliday_PeriodType)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(15),
                   kv::Published("PeriodDays1", &TPeriodProfile::GetPeriodDays1, &TPeriodProfile::SetPeriodDays1)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(4),
                   kv::Published("PeriodDays2", &TPeriodProfile::GetPeriodDays2, &TPeriodProfile::SetPeriodDays2)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(2),
                   kv::Published("PeriodDays3", &TPeriodProfile::GetPeriodDays3, &TPeriodProfile::SetPeriodDays3)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(3),
                   kv::Published("PeriodDef", &TPeriodProfile::GetPeriodDef, &TPeriodProfile::SetPeriodDef)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(1),
                   kv::Published("PeriodName1", &TPeriodProfile::GetPeriodName1, &TPeriodProfile::SetPeriodName1)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(6),
                   kv::Published("PeriodName2", &TPeriodProfile::GetPeriodName2, &TPeriodProfile::SetPeriodName2)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(5),
                   kv::Published("PeriodName3", &TPeriodProfile::GetPeriodName3, &TPeriodProfile::SetPeriodName3)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(7))
KV_IMPLEMENT_CLASS(TPeriodProfileList, TBaseList, KV_FACTORY(TPeriodProfileList))

namespace {
using P = TPeriodType;
} // namespace

TPeriodProfile::TPeriodProfile(TBaseObject *AOwner, std::int32_t AOID) : TBaseObject(AOwner, AOID)
{
    Clear();
}

TPeriodProfile::~TPeriodProfile() = default;

// Writes the fields directly, without Init or Update, so the constructor can use it to set
// defaults. The year figures go back to zero too, and lookups that need them yield 0 until
// CalculateDays runs again.
void TPeriodProfile::Clear()
{
    m_weekday.fill(P::ptNone);
    m_holiday = P::ptNone;
    m_periodDays.fill(0);
    m_periodDef = TPeriodDef::pdWeek;
    TPDList *facade = TPDList::GetInstance();
    m_periodNames = {facade->TranslateText(QStringLiteral(KV_TR_NOOP("Period 1"))), facade->TranslateText(QStringLiteral(KV_TR_NOOP("Period 2"))),
                     facade->TranslateText(QStringLiteral(KV_TR_NOOP("Period 3")))};
    m_year = {};
}

// Holder serves only as a map key and is not dereferenced. The same holder gets the same view each
// time, created on its first request and owned by this profile. A null holder, or a call on a
// view, returns the object itself, so views do not nest.
TPeriodProfile *TPeriodProfile::ForHolder(const void *Holder)
{
    if (!Holder || m_source)
        return this;
    TOwned<TPeriodProfile> &view = m_views[Holder];
    if (!view) {
        view.reset(new TPeriodProfile());
        view->SetPersistent(false);
        view->m_source = this;
        // The OID is copied once, here; GetUserID asks the source instead and so follows a later
        // change of its OID.
        view->SetOIDEx(GetOID());
    }
    return view.get();
}

// The single read path for the stored fields: a view is redirected to its source, and EnsureInit
// runs on the object whose fields are returned. m_year is not to be read through this reference,
// because a view has its own.
const TPeriodProfile &TPeriodProfile::fields() const
{
    const TPeriodProfile &f = m_source ? *m_source : *this;
    f.EnsureInit();
    return f;
}

// Trim variants share the index of their period: ptPeriod2Trim gives 1, and so the name and days
// of period 2. The result counts from 0 while the N accessors count from 1, hence the i + 1 in the
// callers.
int TPeriodProfile::periodIndex(TPeriodType Type)
{
    switch (Type) {
    case P::ptPeriod1: case P::ptPeriod1Trim: return 0;
    case P::ptPeriod2: case P::ptPeriod2Trim: return 1;
    case P::ptPeriod3: case P::ptPeriod3Trim: return 2;
    default: return -1;
    }
}

// Leaves trim variants out, unlike periodIndex, so a weekday set to one adds nothing to the year
// figures.
int TPeriodProfile::plainPeriodIndex(TPeriodType Type)
{
    switch (Type) {
    case P::ptPeriod1: return 0;
    case P::ptPeriod2: return 1;
    case P::ptPeriod3: return 2;
    default: return -1;
    }
}

// --- Stored fields -------------------------------------------------------------------------------

TPeriodType TPeriodProfile::GetWeekdayPeriodType(TDayInWeek Day) const { return fields().m_weekday[std::size_t(Ord(Day))]; }

// A write on a view goes to the source and so shows for every other holder of the profile. Init
// comes before the comparison, and Update follows only when the value differs; the other field
// setters keep the same pattern.
void TPeriodProfile::SetWeekdayPeriodType(TDayInWeek Day, TPeriodType Value)
{
    if (m_source)
        return m_source->SetWeekdayPeriodType(Day, Value);
    Init();
    if (assignChanged(m_weekday[std::size_t(Ord(Day))], Value))
        Update();
}

TPeriodType TPeriodProfile::GetHoliday_PeriodType() const { return fields().m_holiday; }

void TPeriodProfile::SetHoliday_PeriodType(TPeriodType Value)
{
    if (m_source)
        return m_source->SetHoliday_PeriodType(Value);
    Init();
    if (assignChanged(m_holiday, Value))
        Update();
}

// N counts from 1. The at() call throws std::out_of_range for an N outside the array, including 0,
// which wraps to a huge index.
double TPeriodProfile::GetPeriodDaysN(int N) const { return fields().m_periodDays.at(std::size_t(N - 1)); }

void TPeriodProfile::SetPeriodDaysN(int N, double Value)
{
    if (m_source)
        return m_source->SetPeriodDaysN(N, Value);
    Init();
    if (assignChanged(m_periodDays.at(std::size_t(N - 1)), Value))
        Update();
}

TPeriodDef TPeriodProfile::GetPeriodDef() const { return fields().m_periodDef; }

void TPeriodProfile::SetPeriodDef(TPeriodDef Value)
{
    if (m_source)
        return m_source->SetPeriodDef(Value);
    Init();
    if (assignChanged(m_periodDef, Value))
        Update();
}

QString TPeriodProfile::GetPeriodNameN(int N) const { return fields().m_periodNames.at(std::size_t(N - 1)); }

void TPeriodProfile::SetPeriodNameN(int N, const QString &Value)
{
    if (m_source)
        return m_source->SetPeriodNameN(N, Value);
    Init();
    if (assignChanged(m_periodNames.at(std::size_t(N - 1)), Value))
        Update();
}

// The user ID is the OID in decimal text, not a separate field; setting it therefore changes the
// OID.
QString TPeriodProfile::GetUserID() const
{
    return QString::number(m_source ? m_source->GetOID() : GetOID());
}

void TPeriodProfile::SetUserID(const QString &Value)
{
    if (m_source)
        return m_source->SetUserID(Value);
    SetOID(OIDFromText(Value));
}

QString TPeriodProfile::GetText() const
{
    return m_source ? m_source->GetText() : TBaseObject::GetText();
}

void TPeriodProfile::SetText(const QString &Value)
{
    if (m_source)
        return m_source->SetText(Value);
    TBaseObject::SetText(Value);
}

// --- Lookups -------------------------------------------------------------------------------------

TPeriodType TPeriodProfile::DateBelongToPeriod(TDateTime Date) const
{
    // TDateTime counts days from 1899-12-30.
    const QDate date = QDate(1899, 12, 30).addDays(qint64(Date));
    // The cast drops the time of day: 2.75 becomes 2 days after the base date, 1900-01-01, a
    // Monday, so DayNo is 1.
    return DayNoBelongToPeriod(date.dayOfWeek());
}

// DayNo runs from 1 for Monday to 7 for Sunday, as QDate counts; an invalid QDate gives 0 and ends
// as ptNone.
TPeriodType TPeriodProfile::DayNoBelongToPeriod(int DayNo) const
{
    if (DayNo < 1 || DayNo > 7)
        return P::ptNone;
    return GetWeekdayPeriodType(EnumValue<TDayInWeek>(DayNo - 1));
}

TPeriodType TPeriodProfile::DayBelongToPeriod(TDay Day) const
{
    if (!InEnumRange<TDay>(Ord(Day)))
        return P::ptNone;
    return GetWeekdayPeriodType(DayIsWeekday(Day));
}

// d31 is returned without a test, so it can mean either that the period starts there or that no
// day belongs to it.
TDay TPeriodProfile::GetFirstDay(TPeriodType PeriodType) const
{
    for (int d = Ord(TDay::d01); d <= Ord(TDay::d30); ++d)
        if (DayBelongToPeriod(EnumValue<TDay>(d)) == PeriodType)
            return EnumValue<TDay>(d);
    return TDay::d31;
}

// The ordinal of DayNo is the number of further days of the period to pass after its first one. If
// d01 is a Monday and Monday to Friday are period 1, an ordinal of 5 passes Tuesday to Friday,
// skips the weekend and stops at d08. The walk ends at d31 when the month has too few such days.
TDay TPeriodProfile::GetActiveDayNo(TDay DayNo, TPeriodType PeriodType) const
{
    int day = Ord(GetFirstDay(PeriodType));
    int passed = 0;
    while (passed < Ord(DayNo) && day < Ord(TDay::d31)) {
        ++day;
        if (DayBelongToPeriod(EnumValue<TDay>(day)) == PeriodType)
            ++passed;
    }
    return EnumValue<TDay>(day);
}

// All or nothing: Days comes back unchanged when at least one day belongs to the period, otherwise
// the set is empty. Single days are not filtered.
TDays TPeriodProfile::DaysToDays(TPeriodType PeriodType, TDays Days) const
{
    for (int d = 0; d < EnumCount<TDay>; ++d)
        if (DayBelongToPeriod(EnumValue<TDay>(d)) == PeriodType)
            return Days;
    return {};
}

// Nominal calendar length of the cycle, with 0 for definitions not counted in weeks.
// DaysByPeriodDef differs: it averages the assigned days from the year figures and falls back to a
// month.
int TPeriodProfile::PeriodDefDays() const
{
    switch (GetPeriodDef()) {
    case TPeriodDef::pdWeek: return 7;
    case TPeriodDef::pd2weeks: return 14;
    case TPeriodDef::pd3weeks: return 21;
    case TPeriodDef::pd4weeks: return 28;
    default: return 0;
    }
}

QString TPeriodProfile::GetName(TPeriodType PeriodType) const
{
    const int i = periodIndex(PeriodType);
    return i < 0 ? QString() : GetPeriodNameN(i + 1);
}

double TPeriodProfile::PeriodDays(TPeriodType PeriodType) const
{
    const int i = periodIndex(PeriodType);
    return i < 0 ? 0.0 : GetPeriodDaysN(i + 1);
}

double TPeriodProfile::GetDays(TPgmType PgmType) const
{
    switch (PgmType) {
    case TPgmType::ptP1: return GetPeriodDays1();
    case TPgmType::ptP2: return GetPeriodDays2();
    case TPgmType::ptP3: return GetPeriodDays3();
    default: return 0;
    }
}

bool TPeriodProfile::PeriodActive(TPeriodType PeriodType) const
{
    return PeriodDays(PeriodType) > 0;
}

// --- Year figures --------------------------------------------------------------------------------

std::int32_t TPeriodProfile::PeriodDaysPerYear(TPeriodType PeriodType) const
{
    // Read from this object's own m_year, not from the source, so a view answers for the calendar
    // it was calculated with.
    const int i = periodIndex(PeriodType);
    return i < 0 ? 0 : m_year.Days[std::size_t(i)];
}

// Adds up the three periods only; weekdays without a period are missing from the sum. Throws
// EIntOverflow rather than return a wrapped total.
std::int32_t TPeriodProfile::GetDaysPerYear() const
{
    std::int32_t sum = 0;
    for (std::int32_t d : m_year.Days)
        if (__builtin_add_overflow(sum, d, &sum))
            throw EIntOverflow(ResourceString("Integer overflow"));
    return sum;
}

// A zero divisor gives 0 instead of infinity or NaN, which covers weeks and months before
// CalculateDays has run.
double TPeriodProfile::Divide(double X, double Y)
{
    return Y == 0 ? 0.0 : X / Y;
}

// Average number of assigned days in a time span. With 260 days, 52 weeks and 12 months a year, a
// week has 5, four weeks 20, a month about 21.67 and a quarter 65.
double TPeriodProfile::CalcPeriod(TCalcPeriod Period) const
{
    using C = TCalcPeriod;
    // Summed before the switch, so an overflow throws for every span, even cpDay.
    const double days = GetDaysPerYear();
    switch (Period) {
    case C::cpDay: return 1;
    case C::cpWeek: return Divide(days, m_year.Weeks);
    case C::cp2Weeks: return Divide(days, m_year.Weeks) * 2;
    case C::cp3Weeks: return Divide(days, m_year.Weeks) * 3;
    case C::cp4Weeks: return Divide(days, m_year.Weeks) * 4;
    case C::cpMonth: return Divide(days, m_year.Months);
    case C::cpQuarterYear: return Divide(days, 4);
    case C::cpHalfYear: return Divide(days, 2);
    case C::cpYear: return days;
    // DaysByPeriodDef calls back into this method, but with week and month spans only, so the
    // recursion ends after one round.
    case C::cpOwnerPeriod: return DaysByPeriodDef(GetPeriodDef());
    default: return 0;
    }
}

double TPeriodProfile::DaysByPeriodDef(TPeriodDef PeriodDef) const
{
    switch (PeriodDef) {
    case TPeriodDef::pdWeek: return CalcPeriod(TCalcPeriod::cpWeek);
    case TPeriodDef::pd2weeks: return CalcPeriod(TCalcPeriod::cp2Weeks);
    case TPeriodDef::pd3weeks: return CalcPeriod(TCalcPeriod::cp3Weeks);
    case TPeriodDef::pd4weeks: return CalcPeriod(TCalcPeriod::cp4Weeks);
    default: return CalcPeriod(TCalcPeriod::cpMonth);
    }
}

// Scales the period's days per cycle to the requested span. With 364 assigned days in 52 weeks, a
// weekly cycle is 7 days; for a period with 5 days, cpWeek gives 5 * 7 / 7 = 5 and cpMonth 5 *
// 30.33 / 7, about 21.67. Callers can multiply by the result without losing their value: wherever
// no factor can be formed, or it comes out as 0, the answer is 1.
double TPeriodProfile::CalcPeriodFactor(TCalcPeriod Period, TPeriodType PeriodType) const
{
    if (Period == TCalcPeriod::cpDay || PeriodType == P::ptNone || PeriodType == P::ptPeriodic1 ||
        PeriodType == P::ptPeriodic2 || PeriodType == P::ptSpring)
        return 1;
    try {
        const double cycle = DaysByPeriodDef(GetPeriodDef());
        if (cycle == 0)
            return 1;
        const double factor = GetDays(PeriodType) * CalcPeriod(Period) / cycle;
        return factor == 0 ? 1 : factor;
    } catch (const Exception &) {
        return 1;
    }
}

double TPeriodProfile::PgmDayValue(std::int8_t Code, TPeriodType PeriodType, bool Inverse) const
{
    // The kv:: qualifier is needed, as the member of the same name hides the free function. Period
    // days and months are cut to whole numbers, so 2.5 days count as 2.
    return kv::PgmDayValue(Code, int(PeriodDays(PeriodType)), PeriodDaysPerYear(PeriodType), 0,
                           int(m_year.Months), Inverse);
}

// Null Data gives all zeros. Otherwise each weekday's ordinary days go to its period, while its
// holidays are pooled and handed to the holiday period. With Monday to Friday in period 1 at 50
// ordinary days and 2 holidays each, and a weekend of 52 days each in period 2 along with the
// holidays, period 1 gets 250 and period 2 gets 104 + 10 = 114.
TPeriodProfile::TYearFigures TPeriodProfile::yearFigures(const TCalendarData *Data) const
{
    TYearFigures f;
    if (!Data)
        return f;
    f.Weeks = Data->GetWeeks();
    f.Months = Data->GetMonths();
    for (int d = 0; d < 7; ++d) {
        // Holidays falling on a weekday without a plain period are skipped along with its ordinary
        // days.
        const int i = plainPeriodIndex(GetWeekdayPeriodType(EnumValue<TDayInWeek>(d)));
        if (i < 0)
            continue;
        f.Days[std::size_t(i)] += Data->GetOrdinary(EnumValue<TDayInWeek>(d));
        f.Holidays += Data->GetHolidays(EnumValue<TDayInWeek>(d));
    }
    // Without a plain period for holidays, they stay in f.Holidays but enter no period's days.
    const int h = plainPeriodIndex(GetHoliday_PeriodType());
    if (h >= 0)
        f.Days[std::size_t(h)] += f.Holidays;
    return f;
}

void TPeriodProfile::CalculateDays(const TCalendarData *Data)
{
    // The result is dropped; the call runs EnsureInit on the stored fields before m_year is
    // written.
    fields();
    m_year = yearFigures(Data);
}

// Hands out the same figures as CalculateDays but leaves m_year untouched, so it can try a
// calendar without affecting later lookups.
void TPeriodProfile::CalculateYearData(const TCalendarData *Data, double &Weeks, double &Months, double &Holidays,
                                       double &P1Days, double &P2Days, double &P3Days) const
{
    const TYearFigures f = yearFigures(Data);
    Weeks = f.Weeks;
    Months = f.Months;
    Holidays = f.Holidays;
    P1Days = f.Days[0];
    P2Days = f.Days[1];
    P3Days = f.Days[2];
}

// --- Defaults and copies -------------------------------------------------------------------------

void TPeriodProfile::SetStandardData()
{
    SetPeriodName1(QStringLiteral("Weekdays"));
    SetPeriodName2(QStringLiteral("Weekend"));
    SetPeriodName3(QString());
    SetPeriodDays1(5);
    SetPeriodDays2(2);
    SetPeriodDays3(0);
    SetPeriodDef(TPeriodDef::pdWeek);
    for (int d = 0; d < 7; ++d)
        SetWeekdayPeriodType(EnumValue<TDayInWeek>(d), d < 5 ? P::ptPeriod1 : P::ptPeriod2);
    SetHoliday_PeriodType(P::ptPeriod2);
}

// Writes straight into the fields of the object Source() returns, bypassing the setters with their
// Init and Update. Holidays get no period here, whereas SetStandardData puts them in period 2.
void TPeriodProfile::SetStandard(std::int32_t ID, const QString &Text)
{
    TPeriodProfile &f = *Source();
    f.SetOIDEx(ID);
    f.SetTextEx(Text);
    f.m_periodNames = {QStringLiteral("Weekdays"), QStringLiteral("Weekend"), QString()};
    f.m_periodDays = {5, 2, 0};
    f.m_periodDef = TPeriodDef::pdWeek;
    for (int d = 0; d < 7; ++d)
        f.m_weekday[std::size_t(d)] = d < 5 ? P::ptPeriod1 : P::ptPeriod2;
    f.m_holiday = P::ptNone;
}

void TPeriodProfile::Import(TImportModifyer &Modifyer)
{
    TBaseObject::Import(Modifyer);
    // An imported profile left with OID 0 takes the next free ID of its list; outside a
    // TPeriodProfileList it keeps 0.
    if (GetOID() == 0)
        if (auto *list = dynamic_cast<TPeriodProfileList *>(GetOwnerList()))
            SetOID(list->FindNextFreeID(0));
}

// Source is the object copied from. Its stored fields are read through fields(), so a view can
// serve as the source, and the copy takes over the OID as well.
void TPeriodProfile::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TPeriodProfile *>(Source)) {
        const TPeriodProfile &f = src->fields();
        // The state flag covers the OID change only; the setters below run without it.
        IncludeState(TBaseStateMember::bsUpdatingInternal);
        SetOID(src->Source()->GetOID());
        ExcludeState(TBaseStateMember::bsUpdatingInternal);
        for (int d = 0; d < 7; ++d)
            SetWeekdayPeriodType(EnumValue<TDayInWeek>(d), f.m_weekday[std::size_t(d)]);
        SetHoliday_PeriodType(f.m_holiday);
        for (int n = 1; n <= 3; ++n) {
            SetPeriodDaysN(n, f.m_periodDays[std::size_t(n - 1)]);
            SetPeriodNameN(n, f.m_periodNames[std::size_t(n - 1)]);
        }
        SetPeriodDef(f.m_periodDef);
        // Taken from src itself rather than from f, because a view's year figures differ from
        // those of its source.
        m_year = src->m_year;
    }
    TBaseObject::AssignTo(Source);
}

// --- TPeriodProfileList --------------------------------------------------------------------------

TPeriodProfile *TPeriodProfileList::Find(const QString &Text)
{
    // The match is exact and case-sensitive; with duplicate texts the first one wins.
    const int n = GetCount();
    for (int i = 0; i < n; ++i)
        if (GetItems(i)->GetText() == Text)
            return GetItems(i);
    return nullptr;
}

std::int32_t TPeriodProfileList::FindNextFreeID(std::int32_t N) { return NextFreeOID(*this, N); }
std::int32_t TPeriodProfileList::FindPrevFreeID(std::int32_t N) { return PrevFreeOID(*this, N); }

// Sorts by text, although the user ID is the OID, so the user ID order of this list is not
// numeric.
int TPeriodProfileList::UserIDCompare(TBaseObject *Item1, TBaseObject *Item2)
{
    return TextCompare(Item1, Item2);
}

// Guarantees an initialised list at least one profile. The ID, text and standard data are set
// before Add, so the profile enters the list complete.
void TPeriodProfileList::DoInit()
{
    TBaseList::DoInit();
    if (!RawItems().empty())
        return;
    auto *profile = static_cast<TPeriodProfile *>(GetProxyBase().CreateInstance(0));
    profile->SetOID(FindNextFreeID(0));
    profile->SetText(ResourceString("[Standard]"));
    profile->SetStandardData();
    Add(profile, true);
}

// Looks for a different item with the same OID, skipping Item itself, so -1 means the ID is not
// taken by another profile.
int TPeriodProfileList::UserIDIndex(TBaseObject *Item)
{
    if (!Item)
        return -1;
    const int n = GetCount();
    for (int i = 0; i < n; ++i)
        if (GetItem(i) != Item && GetItem(i)->GetOID() == Item->GetOID())
            return i;
    return -1;
}

} // namespace kv
