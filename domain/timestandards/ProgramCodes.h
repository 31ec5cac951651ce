#pragma once
// Programme codes and programme keys, two global lists of the facade. A programme code is a named
// programme entry users type into a programme field; a programme key says, for a cycle of N period
// days with C cleaning days, which of the N positions are cleaned.

#include "domain/core/BaseLists.h"
#include "domain/vocabulary/DomainEnums.h"

#include <cstdint>

namespace kv {

// The three day codes of one period: days, thorough floor, thorough inventory (0-31 days, -3 to -12
// the programme symbols, -2 "none", -1 "not set").
struct TPgmCodes {
    std::int8_t Days = -1;
    std::int8_t ThoFlo = -1;
    std::int8_t ThoInv = -1;
};
// The codes fitted to a period of PeriodDays days (255: not known): the days code at most the day
// count (both as signed bytes, so an unknown count reads as -1), each thorough code at most the
// days code (half the day count for the days symbol -3). A thorough code -1 under a day count
// becomes 0; under "none" every code is "none".
TPgmCodes FitPgmCodes(std::uint8_t PeriodDays, std::int8_t Days, std::int8_t ThoFlo, std::int8_t ThoInv);
// The day count of a period for FitPgmCodes: its days per cycle truncated toward zero.
std::uint8_t PgmPeriodDayCount(double PeriodDays);

class TProgramCode : public TBaseObject {
    KV_CLASS(TProgramCode)
public:
    using TBaseObject::TBaseObject;

    std::int32_t GetDays() const;
    void SetDays(std::int32_t Value);
    std::int32_t GetFloorThorough() const;
    void SetFloorThorough(std::int32_t Value);
    std::int32_t GetInventoryThorough() const;
    void SetInventoryThorough(std::int32_t Value);
    TPgmType GetPgmType() const;
    void SetPgmType(TPgmType Value);
    // The programme-code text of the three codes, each taken as a signed byte ("311", "12.2.1").
    QString GetAsString() const;

protected:
    ~TProgramCode() override = default;

private:
    std::int32_t m_days = 0;
    std::int32_t m_floorThorough = 0;
    std::int32_t m_inventoryThorough = 0;
    TPgmType m_pgmType = TPgmType::ptP1;
};

class TProgramCodeList : public TBaseList {
    KV_CLASS(TProgramCodeList)
public:
    using TBaseList::TBaseList;

    TProgramCode *GetItems(int Index) { return static_cast<TProgramCode *>(GetItem(Index)); }
    // The first entry in list order with exactly that user ID and type; nullptr when none.
    TProgramCode *FindPgmCode(const QString &Text, TPgmType PgmType);
    // Empty for an empty Text, the found entry's text, else the translated "<< ? >>".
    QString GetName(const QString &Text, TPgmType PgmType);
    using TBaseList::GetName;

protected:
    ~TProgramCodeList() override = default;
};

class TProgramKey : public TBaseObject {
    KV_CLASS(TProgramKey)
public:
    using TBaseObject::TBaseObject;

    // Cycle lengths with stored keys: 1 <= C <= N <= MaxPeriodDays.
    static constexpr int MaxPeriodDays = 28;
    static bool KeyInRange(int PeriodDays, int CleaningDays)
    {
        return CleaningDays >= 1 && CleaningDays <= PeriodDays && PeriodDays <= MaxPeriodDays;
    }
    // The even spread of C cleaning days over N positions, "1" cleaned, "0" not; empty for N <= 0.
    static QString DefaultValueStr(int PeriodDays, int CleaningDays);
    // The positions DefaultValueStr marks.
    static TDays DefaultDays(int PeriodDays, int CleaningDays);

    TDays GetDays() const;
    void SetDays(TDays Value);
    // Days as its column holds it: the set's 32-bit image, bits above the last day ignored.
    std::int32_t StoredDays() const { return DaysToInt(GetDays()); }
    void LoadDays(std::int32_t Value) { SetDays(IntToDays(Value)); }
    std::int8_t GetCleaningDays() const;
    void SetCleaningDays(std::int8_t Value);
    std::int8_t GetPeriodDays() const;
    void SetPeriodDays(std::int8_t Value);

    QString DefaultValueStr() const { return DefaultValueStr(GetPeriodDays(), GetCleaningDays()); }
    TDays DefaultDays() const { return DefaultDays(GetPeriodDays(), GetCleaningDays()); }
    // Days := the positions of the characters "1" (each change saves).
    void AssignDayStr(const QString &Text);
    void AssignDefaultValue() { AssignDayStr(DefaultValueStr()); }
    bool IsDaysDefault() const { return GetDays() == DefaultDays(); }
    // Days is not empty and has exactly CleaningDays members.
    bool ValidDays() const;

protected:
    ~TProgramKey() override = default;

private:
    TDays m_days;
    std::int8_t m_cleaningDays = 0;
    std::int8_t m_periodDays = 0;
};

// Order of the keys: PeriodDays, then CleaningDays, ascending.
class TProgramKeySort : public TSortDirector {
public:
    using TSortDirector::TSortDirector;
    int Sort(TBaseObject *Item1, TBaseObject *Item2) override;
};

// The keys, kept in key order. On its first load the list adds every missing key of
// 1 <= C <= N <= 28 with its default pattern; the keys found keep their (possibly edited) days.
class TProgramKeyList : public TBaseList {
    KV_CLASS(TProgramKeyList)
public:
    using TBaseList::TBaseList;

    TProgramKey *GetItems(int Index) { return static_cast<TProgramKey *>(GetItem(Index)); }
    void SortIt();
    // The key of the pair anywhere in the list; nullptr when none.
    TProgramKey *Find(int PeriodDays, int CleaningDays);
    // Find, else for a pair in range a new key with the default pattern; nullptr outside the range.
    TProgramKey *FindOrAdd(int PeriodDays, int CleaningDays);
    // Find, else a new key with the default pattern for any pair a day set holds (1 <= C <= N <=
    // 31): the key editor offers cycles beyond the stored range. nullptr outside it.
    TProgramKey *FindOrAddForEditing(int PeriodDays, int CleaningDays);
    // The positions of the pair: the key's days, the default pattern when there is no key.
    TDays KeyDays(int PeriodDays, int CleaningDays);
    // Every key of the range exists and holds its default pattern, edited ones included.
    void CreateDefaults();

    // The key order (keys have no user ID).
    int UserIDCompare(TBaseObject *Item1, TBaseObject *Item2) override;
    // Completes the keys of the range after the first load.
    void DoInit() override;

protected:
    ~TProgramKeyList() override = default;

private:
    TProgramKey *addKey(int PeriodDays, int CleaningDays);
};

} // namespace kv
