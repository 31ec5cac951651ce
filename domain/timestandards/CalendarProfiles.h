#pragma once
// Calendar profiles: named calendars that hold, for each year they know, the ordinary days and
// holidays per weekday and the weeks and months of the year. A profile is numbered: its user ID is
// its OID as decimal text, and that number is its key.

#include "domain/core/BaseLists.h"
#include "domain/vocabulary/DomainEnums.h"

#include <array>

namespace kv {

class TCalendarData : public TBaseObject {
    KV_CLASS(TCalendarData)
public:
    using TBaseObject::TBaseObject;

    // Loads only while the year is still 0, so that lists can be searched by year.
    std::int32_t GetYear() const;
    void SetYear(std::int32_t Value);
    // Ordinary days / holidays of a weekday (Monday first).
    std::int32_t GetOrdinary(TDayInWeek Day) const;
    void SetOrdinary(TDayInWeek Day, std::int32_t Value);
    std::int32_t GetHolidays(TDayInWeek Day) const;
    void SetHolidays(TDayInWeek Day, std::int32_t Value);
    double GetWeeks() const;
    void SetWeeks(double Value);
    double GetMonths() const;
    void SetMonths(double Value);

#define KV_CALENDAR_DAY(Day, Enum)                                                                 \
    std::int32_t Get##Day##Ordinary() const { return GetOrdinary(TDayInWeek::Enum); }              \
    void Set##Day##Ordinary(std::int32_t V) { SetOrdinary(TDayInWeek::Enum, V); }                 \
    std::int32_t Get##Day##Holidays() const { return GetHolidays(TDayInWeek::Enum); }              \
    void Set##Day##Holidays(std::int32_t V) { SetHolidays(TDayInWeek::Enum, V); }
    KV_CALENDAR_DAY(Monday, dwMonday)
    KV_CALENDAR_DAY(Tuesday, dwTuesday)
    KV_CALENDAR_DAY(Wednesday, dwWednesday)
    KV_CALENDAR_DAY(Thursday, dwThursday)
    KV_CALENDAR_DAY(Friday, dwFriday)
    KV_CALENDAR_DAY(Saturday, dwSaturday)
    KV_CALENDAR_DAY(Sunday, dwSunday)
#undef KV_CALENDAR_DAY

    void AssignTo(TBaseObject *Source) override;

private:
    std::int32_t m_year = 0;
    std::array<std::int32_t, 7> m_ordinary{};
    std::array<std::int32_t, 7> m_holidays{};
    double m_weeks = 0;
    double m_months = 0;

protected:
    ~TCalendarData() override = default;
};

class TCalendarDataList : public TBaseList {
    KV_CLASS(TCalendarDataList)
public:
    using TBaseList::TBaseList;

    TCalendarData *GetItems(int Index) { return static_cast<TCalendarData *>(GetItem(Index)); }
    // The first year (in list order) with that number; nullptr when none.
    TCalendarData *FindCalendarData(std::int32_t Year);

    // By year ascending.
    int UserIDCompare(TBaseObject *Item1, TBaseObject *Item2) override;
    // The year named by the line's "CalendarYear" (existing or new); nullptr (skipped) for a
    // missing, negative or non-numeric year.
    TBaseObject *GetImportObject(TImportModifyer &Modifyer) override;
    // Appends a copy of each of Source's years (existing years stay).
    void Assign(TBaseList *Source) override;

protected:
    ~TCalendarDataList() override = default;
};

class TCalendarProfile : public TBaseObject {
    KV_CLASS(TCalendarProfile)
public:
    explicit TCalendarProfile(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    TCalendarDataList *GetCalendarDataList() const { return m_years.get(); }
    // The OID as decimal text.
    QString GetUserID() const override;
    // Decimal text sets the OID; any other text sets OID -1.
    void SetUserID(const QString &Value) override;

    void Import(TImportModifyer &Modifyer) override;
    void ModifyChildren(TCustomModifyer &Modifyer) override;
    // The copy takes a fresh number (the next free one above the source's) and copies of the years.
    void AssignTo(TBaseObject *Source) override;
    void AddChild(TBaseObject *Child) override;

protected:
    ~TCalendarProfile() override;

private:
    TOwned<TCalendarDataList> m_years;
};

class TCalendarProfileList : public TBaseList {
    KV_CLASS(TCalendarProfileList)
public:
    using TBaseList::TBaseList;

    TCalendarProfile *GetItems(int Index) { return static_cast<TCalendarProfile *>(GetItem(Index)); }
    // The smallest ID above N that no item has; raises EIntOverflow for the largest integer.
    std::int32_t FindNextFreeID(std::int32_t N);
    // The largest free ID below N and above 0; N when all are taken.
    std::int32_t FindPrevFreeID(std::int32_t N);
    // The first profile whose year Year has FirstDays div FirstCount ordinary days on each of the
    // first FirstCount weekdays from Monday, SecondDays div SecondCount on each of the next
    // SecondCount, and exactly Weeks weeks; nullptr when none, or when the counts do not add up to
    // the seven weekdays.
    TCalendarProfile *Seek(int FirstCount, int FirstDays, int SecondCount, int SecondDays, int Weeks, int Year);

    // By text.
    int UserIDCompare(TBaseObject *Item1, TBaseObject *Item2) override;
    // The first other item whose OID is Item's user ID read as a number; -1 when none.
    int UserIDIndex(TBaseObject *Item) override;
    // A new profile numbered FindNextFreeID(0).
    TBaseObject *Add() override;
    using TBaseList::Add;

protected:
    ~TCalendarProfileList() override = default;
};

// The next free ID above N / the last free one below N in a list keyed by OID (shared with the
// period profiles).
std::int32_t NextFreeOID(TBaseList &List, std::int32_t N);
std::int32_t PrevFreeOID(TBaseList &List, std::int32_t N);
// Decimal text as an OID; -1 when it is not a decimal integer.
std::int32_t OIDFromText(const QString &Text);

} // namespace kv
