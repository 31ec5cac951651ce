/*
 * Publishes yearly calendar records and the numbered profiles that own them, and supplies the
 * lookups that keep profile numbers unique. A profile holds one list of years; import, copying and
 * child insertion all end in that list, and Seek walks from the profiles through it to compare a
 * year's figures. Value setters follow one pattern: Init, compare and store, then Update when the
 * value differed. Numbers come from the free-ID search, which probes the list by OID, so a new
 * profile must be numbered against the list it is going to join.
 */
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/core/AssignChanged.h"

#include "domain/core/CollectionModifyers.h"
#include "domain/core/Proxies.h"
#include "platform/rtl/SysUtils.h"
#include "platform/typinfo/FieldType.h"
#include "platform/rtl/Translate.h"

#include <limits>

namespace kv {

// The column positions run from 2 to 18 with weekdays and kinds mixed (Sunday ordinary 3, Thursday
// holidays 4, Saturday ordinary 5), so a position cannot be computed from the weekday. A new or
// moved entry needs its own explicit ColumnAt that matches the stored layout.
KV_IMPLEMENT_CLASS(TCalendarData, TBaseObject, KV_FACTORY(TCalendarData),
                   kv::Published("Year", &TCalendarData::GetYear, &TCalendarData::SetYear)
                       .StoredAs("CalendarYear").StoredIn(TFieldType::ftInteger).ColumnAt(2).LoadedDirectly().NullAs(0),
                   kv::Published("SundayOrdinary", &TCalendarData::GetSundayOrdinary, &TCalendarData::SetSundayOrdinary)
                       .StoredAs("Sunday_Ordinary").StoredIn(TFieldType::ftInteger).ColumnAt(3).LoadedDirectly(),
                   kv::Published("ThursdayHolidays", &TCalendarData::GetThursdayHolidays, &TCalendarData::SetThursdayHolidays)
                       .StoredAs("Thursday_Holidays").StoredIn(TFieldType::ftInteger).ColumnAt(4).LoadedDirectly(),
                   kv::Published("SaturdayOrdinary", &TCalendarData::GetSaturdayOrdinary, &TCalendarData::SetSaturdayOrdinary)
                       .StoredAs("Saturday_Ordinary").StoredIn(TFieldType::ftInteger).ColumnAt(5).LoadedDirectly(),
                   kv::Published("MondayHolidays", &TCalendarData::GetMondayHolidays, &TCalendarData::SetMondayHolidays)
                       .StoredAs("Monday_Holidays").StoredIn(TFieldType::ftInteger).ColumnAt(6).LoadedDirectly(),
                   kv::Published("TuesdayOrdinary", &TCalendarData::GetTuesdayOrdinary, &TCalendarData::SetTuesdayOrdinary)
                       .StoredAs("Tuesday_Ordinary").StoredIn(TFieldType::ftInteger).ColumnAt(7).LoadedDirectly(),
                   kv::Published("SaturdayHolidays", &TCalendarData::GetSaturdayHolidays, &TCalendarData::SetSaturdayHolidays)
                       .StoredAs("Saturday_Holidays").StoredIn(TFieldType::ftInteger).ColumnAt(8).LoadedDirectly(),
                   kv::Published("WednesdayOrdinary", &TCalendarData::GetWednesdayOrdinary, &TCalendarData::SetWednesdayOrdinary)
                       .StoredAs("Wednesday_Ordinary").StoredIn(TFieldType::ftInteger).ColumnAt(9).LoadedDirectly(),
                   kv::Published("WednesdayHolidays", &TCalendarData::GetWednesdayHolidays, &TCalendarData::SetWednesdayHolidays)
                       .StoredAs("Wednesday_Holidays").StoredIn(TFieldType::ftInteger).ColumnAt(10).LoadedDirectly(),
                   kv::Published("ThursdayOrdinary", &TCalendarData::GetThursdayOrdinary, &TCalendarData::SetThursdayOrdinary)
                       .StoredAs("Thursday_Ordinary").StoredIn(TFieldType::ftInteger).ColumnAt(11).LoadedDirectly(),
                   kv::Published("SundayHolidays", &TCalendarData::GetSundayHolidays, &TCalendarData::SetSundayHolidays)
                       .StoredAs("Sunday_Holidays").StoredIn(TFieldType::ftInteger).ColumnAt(12).LoadedDirectly(),
                   kv::Published("MondayOrdinary", &TCalendarData::GetMondayOrdinary, &TCalendarData::SetMondayOrdinary)
                       .StoredAs("Monday_Ordinary").StoredIn(TFieldType::ftInteger).ColumnAt(13).LoadedDirectly(),
                   kv::Published("FridayOrdinary", &TCalendarData::GetFridayOrdinary, &TCalendarData::SetFridayOrdinary)
                       .StoredAs("Friday_Ordinary").StoredIn(TFieldType::ftInteger).ColumnAt(14).LoadedDirectly(),
                   kv::Published("FridayHolidays", &TCalendarData::GetFridayHolidays, &TCalendarData::SetFridayHolidays)
                       .StoredAs("Friday_Holidays").StoredIn(TFieldType::ftInteger).ColumnAt(15).LoadedDirectly(),
                   kv::Published("TuesdayHolidays", &TCalendarData::GetTuesdayHolidays, &TCalendarData::SetTuesdayHolidays)
                       .StoredAs("Tuesday_Holidays").StoredIn(TFieldType::ftInteger).ColumnAt(16).LoadedDirectly(),
                   kv::Published("Weeks", &TCalendarData::GetWeeks, &TCalendarData::SetWeeks)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(17).LoadedDirectly(),
                   kv::Published("Months", &TCalendarData::GetMonths, &TCalendarData::SetMonths)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(18).LoadedDirectly())
KV_IMPLEMENT_CLASS(TCalendarDataList, TBaseList, KV_FACTORY(TCalendarDataList))
KV_IMPLEMENT_CLASS(TCalendarProfile, TBaseObject, KV_FACTORY(TCalendarProfile),
                   kv::Published<TCalendarProfile, QString, const QString &>("Text", &TCalendarProfile::GetText,
                                                                            &TCalendarProfile::SetText)
                       .StoredAs("Name")
                       .StoredIn(TFieldType::ftString, 50),
                   kv::PublishedReadOnly("CalendarDataList", &TCalendarProfile::GetCalendarDataList))
KV_IMPLEMENT_CLASS(TCalendarProfileList, TBaseList, KV_FACTORY(TCalendarProfileList))

std::int32_t OIDFromText(const QString &Text)
{
    // Surrounding blanks are accepted, so " 12 " gives 12. Empty text, other characters and
    // numbers too large for an int all fail and give -1. "-5" does parse and gives -5, so callers
    // that need a real number test for a negative result, not just for -1.
    bool ok = false;
    const int value = Text.trimmed().toInt(&ok, 10);
    return ok ? value : -1;
}

std::int32_t NextFreeOID(TBaseList &List, std::int32_t N)
{
    // The test comes before the addition because N + 1 would be signed overflow for the largest
    // integer.
    if (N == std::numeric_limits<std::int32_t>::max())
        throw EIntOverflow(ResourceString("Integer overflow"));
    std::int32_t id = N + 1;
    // Probes upwards one ID at a time: with 1, 2 and 4 taken and N = 0 it tries 1 and 2 and stops
    // at 3, so gaps are filled before the numbering grows.
    while (List.GetItemByID(id)) {
        // The same limit holds inside the loop, where a run of taken IDs may reach the largest
        // integer.
        if (id == std::numeric_limits<std::int32_t>::max())
            throw EIntOverflow(ResourceString("Integer overflow"));
        ++id;
    }
    return id;
}

std::int32_t PrevFreeOID(TBaseList &List, std::int32_t N)
{
    // With N = 4 and 3 and 2 taken the result is 1. For N = 1 or N = 0 the loop does not run and N
    // comes straight back, so a caller recognises "nothing free below" by getting its own number
    // again.
    for (std::int32_t id = N - 1; id > 0; --id)
        if (!List.GetItemByID(id))
            return id;
    return N;
}

// --- TCalendarData -------------------------------------------------------------------------------

std::int32_t TCalendarData::GetYear() const
{
    // Zero doubles as "not known yet". A year that is already set is returned without EnsureInit,
    // which keeps a search over many years from initialising each record.
    if (m_year == 0)
        EnsureInit();
    return m_year;
}

// Init runs before the comparison, and Update is reached just when the stored year really changed.
// The other setters of this class keep the same order.
void TCalendarData::SetYear(std::int32_t Value) { Init(); if (assignChanged(m_year, Value)) Update(); }

std::int32_t TCalendarData::GetOrdinary(TDayInWeek Day) const
{
    EnsureInit();
    // The weekday's ordinal is the array index, so it must lie in 0 to 6; there is no range check
    // here.
    return m_ordinary[std::size_t(Ord(Day))];
}

void TCalendarData::SetOrdinary(TDayInWeek Day, std::int32_t Value)
{
    Init();
    if (assignChanged(m_ordinary[std::size_t(Ord(Day))], Value))
        Update();
}

std::int32_t TCalendarData::GetHolidays(TDayInWeek Day) const
{
    EnsureInit();
    return m_holidays[std::size_t(Ord(Day))];
}

void TCalendarData::SetHolidays(TDayInWeek Day, std::int32_t Value)
{
    Init();
    if (assignChanged(m_holidays[std::size_t(Ord(Day))], Value))
        Update();
}

double TCalendarData::GetWeeks() const { EnsureInit(); return m_weeks; }
void TCalendarData::SetWeeks(double Value) { Init(); if (assignChanged(m_weeks, Value)) Update(); }
double TCalendarData::GetMonths() const { EnsureInit(); return m_months; }
void TCalendarData::SetMonths(double Value) { Init(); if (assignChanged(m_months, Value)) Update(); }

// Copies from Source into this object, despite the direction the name suggests. Values go through
// the setters, so each one that differs triggers its own Update.
void TCalendarData::AssignTo(TBaseObject *Source)
{
    // A null Source or one of another class skips the calendar values but still reaches the base
    // class below.
    if (auto *src = dynamic_cast<TCalendarData *>(Source)) {
        SetYear(src->GetYear());
        for (int d = 0; d < 7; ++d) {
            SetOrdinary(EnumValue<TDayInWeek>(d), src->GetOrdinary(EnumValue<TDayInWeek>(d)));
            SetHolidays(EnumValue<TDayInWeek>(d), src->GetHolidays(EnumValue<TDayInWeek>(d)));
        }
        SetWeeks(src->GetWeeks());
        SetMonths(src->GetMonths());
    }
    TBaseObject::AssignTo(Source);
}

// --- TCalendarDataList ---------------------------------------------------------------------------

TCalendarData *TCalendarDataList::FindCalendarData(std::int32_t Year)
{
    // A linear search; GetYear may initialise a record whose year is still 0, so the search can
    // cause loading.
    const int n = GetCount();
    for (int i = 0; i < n; ++i)
        if (GetItems(i)->GetYear() == Year)
            return GetItems(i);
    return nullptr;
}

int TCalendarDataList::UserIDCompare(TBaseObject *Item1, TBaseObject *Item2)
{
    // Missing items sort before real ones and two missing items are equal, which keeps the order
    // consistent.
    if (!Item1 || !Item2)
        return Item1 == Item2 ? 0 : (Item1 ? 1 : -1);
    const std::int32_t a = static_cast<TCalendarData *>(Item1)->GetYear();
    const std::int32_t b = static_cast<TCalendarData *>(Item2)->GetYear();
    // Compared rather than subtracted, since the difference of two extreme integers could
    // overflow.
    return a < b ? -1 : (a > b ? 1 : 0);
}

TBaseObject *TCalendarDataList::GetImportObject(TImportModifyer &Modifyer)
{
    // OIDFromText serves here as a plain number parser: "2024" gives 2024, while missing or
    // unreadable text gives -1 and the line is skipped. Zero is not negative and passes.
    const std::int32_t year = OIDFromText(Modifyer.GetValue(QStringLiteral("CalendarYear")));
    if (year < 0)
        return nullptr;
    // Reusing the existing record lets a repeated import of a year fill that record again instead
    // of adding a second one with the same number.
    if (TCalendarData *existing = FindCalendarData(year))
        return existing;
    return Add();
}

void TCalendarDataList::Assign(TBaseList *Source)
{
    if (!Source)
        return;
    // The count is taken once before anything is added. If Source were this very list, the copies
    // appended below would otherwise lengthen the loop without end.
    const int n = Source->GetCount();
    for (int i = 0; i < n; ++i) {
        TBaseObject *sourceYear = Source->GetItem(i);
        auto *copy = static_cast<TCalendarData *>(
            TBaseObject::CreateInstance(TCalendarData::StaticClassInfo(), OwnerRef(), 0));
        // The copy joins the list while marked not persistent and is switched to persistent before
        // its values are assigned. The Update calls made by its setters therefore run on a record
        // that is already listed and persistent.
        copy->SetPersistent(false);
        Add(copy, true);
        copy->SetPersistent(true);
        copy->Assign(sourceYear);
    }
    // An empty Source leaves the loaded state as it was.
    if (n > 0)
        SetLoaded(true);
}

// --- TCalendarProfile ----------------------------------------------------------------------------

TCalendarProfile::TCalendarProfile(TBaseObject *AOwner, std::int32_t AOID)
    : TBaseObject(AOwner, AOID), m_years(new TCalendarDataList(this))
{
}

TCalendarProfile::~TCalendarProfile() = default;

QString TCalendarProfile::GetUserID() const
{
    return QString::number(GetOID());
}

void TCalendarProfile::SetUserID(const QString &Value)
{
    SetOID(OIDFromText(Value));
}

void TCalendarProfile::Import(TImportModifyer &Modifyer)
{
    TBaseObject::Import(Modifyer);
    // Tested after the base import, so a number the import has set is kept. Just a profile still
    // at 0 that sits in a profile list gets the lowest free number from 1 upwards.
    if (GetOID() == 0)
        if (auto *list = dynamic_cast<TCalendarProfileList *>(GetOwnerList()))
            SetOID(list->FindNextFreeID(0));
}

void TCalendarProfile::ModifyChildren(TCustomModifyer &Modifyer)
{
    TBaseObject::ModifyChildren(Modifyer);
    // The years are passed to the modifier only when it asks for details; without them it sees the
    // profile alone.
    if (Modifyer.GetWithDetails())
        m_years->Modify(Modifyer);
}

void TCalendarProfile::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TCalendarProfile *>(Source)) {
        if (auto *list = dynamic_cast<TCalendarProfileList *>(GetOwnerList())) {
            // The state covers just the renumbering, so that the OID change is made as an internal
            // update. Copying profile 3 while 4 is taken gives the copy 5.
            IncludeState(TBaseStateMember::bsUpdatingInternal);
            SetOID(list->FindNextFreeID(src->GetOID()));
            ExcludeState(TBaseStateMember::bsUpdatingInternal);
        }
        // The list's Assign appends, so years this profile already holds stay beside the copied
        // ones.
        m_years->Assign(src->GetCalendarDataList());
    }
    TBaseObject::AssignTo(Source);
}

void TCalendarProfile::AddChild(TBaseObject *Child)
{
    // Year records go into the profile's own list; children of other classes are left to the base
    // class.
    if (dynamic_cast<TCalendarData *>(Child))
        m_years->Add(Child, true);
    else
        TBaseObject::AddChild(Child);
}

// --- TCalendarProfileList ------------------------------------------------------------------------

std::int32_t TCalendarProfileList::FindNextFreeID(std::int32_t N) { return NextFreeOID(*this, N); }
std::int32_t TCalendarProfileList::FindPrevFreeID(std::int32_t N) { return PrevFreeOID(*this, N); }

TCalendarProfile *TCalendarProfileList::Seek(int FirstCount, int FirstDays, int SecondCount, int SecondDays,
                                            int Weeks, int Year)
{
    // The two groups must cover the seven weekdays exactly: anything else names no calendar.
    if (FirstCount < 0 || SecondCount < 0 || FirstCount + SecondCount != 7)
        return nullptr;
    // Full integers: a byte would wrap a count above 127, so a calendar stored with such counts
    // would never be found again and every import would add another.
    std::array<std::int32_t, 7> expected{};
    // No division by zero can happen: with FirstCount 0 the first branch is not taken, and with
    // SecondCount 0 FirstCount is 7 and the second is not. The division drops the remainder: 5
    // weekdays with 253 days expect 50 each, 2 with 104 expect 52.
    for (int d = 0; d < 7; ++d)
        expected[std::size_t(d)] = d < FirstCount ? FirstDays / FirstCount : SecondDays / SecondCount;
    const int n = GetCount();
    for (int i = 0; i < n; ++i) {
        TCalendarData *data = GetItems(i)->GetCalendarDataList()->FindCalendarData(Year);
        // A profile without that year is passed over. The weeks are compared exactly, so a stored
        // 52.0 matches 52 but 52.14 does not.
        if (!data || data->GetWeeks() != double(Weeks))
            continue;
        // Just the ordinary days decide the match; holidays and months are not compared, so two
        // profiles that differ only there both fit and the first in list order wins.
        bool match = true;
        for (int d = 0; d < 7 && match; ++d)
            match = data->GetOrdinary(EnumValue<TDayInWeek>(d)) == expected[std::size_t(d)];
        if (match)
            return GetItems(i);
    }
    return nullptr;
}

int TCalendarProfileList::UserIDCompare(TBaseObject *Item1, TBaseObject *Item2)
{
    return TextCompare(Item1, Item2);
}

int TCalendarProfileList::UserIDIndex(TBaseObject *Item)
{
    if (!Item)
        return -1;
    // A profile's user ID is its own OID as text, so this finds another profile holding the same
    // number. The item itself is left out, or it would clash with itself.
    const std::int32_t oid = OIDFromText(Item->GetUserID());
    const int n = GetCount();
    for (int i = 0; i < n; ++i)
        if (GetItem(i) != Item && GetItem(i)->GetOID() == oid)
            return i;
    return -1;
}

TBaseObject *TCalendarProfileList::Add()
{
    // Init comes first, then the profile is created with OID 0 and numbered before it is added, so
    // that it enters the list under its final key. With 1, 2 and 4 taken it becomes 3.
    Init();
    TBaseObject *profile = GetProxyBase().CreateInstance(0);
    profile->SetOID(FindNextFreeID(0));
    Add(profile, true);
    return profile;
}

} // namespace kv
