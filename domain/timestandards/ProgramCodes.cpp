/*
 * Fits the day codes of a programme to a period, looks up named programme entries, and works out
 * and stores which positions of a cleaning cycle are cleaned. The fitting functions keep no state:
 * FitPgmCodes caps the days code first and then measures both thorough codes against the result.
 * The positions of a key come from the even spread of DefaultValueStr, which DefaultDays turns
 * into a day set. The key list completes its range of pairs on initialisation, and FindOrAdd
 * creates a key later when a pair in range has none.
 */
#include "domain/timestandards/ProgramCodes.h"
#include "platform/typinfo/FieldType.h"

#include "domain/core/AssignChanged.h"
#include "domain/core/MapperTransaction.h"
#include "domain/core/PDInterface.h"
#include "domain/core/Proxies.h"
#include "domain/timestandards/ProgramInfos.h"
#include "platform/rtl/Translate.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace kv {

namespace {

// The special codes are negative and so lie below any day count, which lets one signed comparison
// cap day counts and leave these codes alone. Codes below kNone are the programme symbols.
constexpr std::int8_t kNone = -2;
constexpr std::int8_t kNotSet = -1;
constexpr std::int8_t kHalfPeriodSymbol = -3; // the days symbol: half the period's days

// Thorough code Code fitted to its limit Limit under the days code Days.
std::int8_t fitThorough(std::int8_t Code, std::int8_t Limit, std::int8_t Days)
{
    // "None" for the days overrules whatever thorough code was given, so it is tested before the
    // limit is looked at.
    if (Days == kNone)
        return kNone;
    // Must precede the comparison below: with limit -1 a thorough code -3 is not above the limit
    // and would survive under unset days.
    if (Limit == kNotSet)
        return kNotSet;
    // Symbols are numerically below -1 and -2, so without this test the next comparison would
    // replace an unset or "none" code by the days symbol. Under limit -5, code -1 stays -1, while
    // code 3 becomes -5.
    if (Limit < kNone && (Code == kNotSet || Code == kNone))
        return Code;
    if (Limit < Code)
        return Limit;
    if (Code == kNotSet && Days != kNotSet)
        return 0;
    return Code;
}

} // namespace

TPgmCodes FitPgmCodes(std::uint8_t PeriodDays, std::int8_t Days, std::int8_t ThoFlo, std::int8_t ThoInv)
{
    TPgmCodes codes;
    // The minimum is taken on signed bytes: a count of 255 becomes -1 and turns days code 5 into
    // "not set", while "none" and the symbols lie lower and pass unchanged.
    codes.Days = std::min(Days, static_cast<std::int8_t>(PeriodDays));
    // Integer division: with 5 period days and days code -3 the limit is 2, so a thorough code 4
    // becomes 2, -1 becomes 0 and -2 stays.
    const std::int8_t limit = codes.Days == kHalfPeriodSymbol ? static_cast<std::int8_t>(PeriodDays / 2) : codes.Days;
    codes.ThoFlo = fitThorough(ThoFlo, limit, codes.Days);
    codes.ThoInv = fitThorough(ThoInv, limit, codes.Days);
    return codes;
}

std::uint8_t PgmPeriodDayCount(double PeriodDays)
{
    // The upper bound 254 keeps 255, the mark for an unknown count, out of the result. Negative
    // lengths give 0, and 4.9 gives 4.
    return static_cast<std::uint8_t>(std::clamp(std::trunc(PeriodDays), 0.0, 254.0));
}

// Text is stored under the name "Name", and the column positions come from ColumnAt, not from the
// order here: Comment is listed first but has position 6.
KV_IMPLEMENT_CLASS(TProgramCode, TBaseObject, KV_FACTORY(TProgramCode),
                   kv::Published("Comment", &TProgramCode::GetComment, &TProgramCode::SetComment)
                       .StoredIn(TFieldType::ftMemo, 120).ColumnAt(6),
                   kv::Published("UserID", &TProgramCode::GetUserID, &TProgramCode::SetUserID),
                   kv::Published("Text", &TProgramCode::GetText, &TProgramCode::SetText)
                       .StoredAs("Name").StoredIn(TFieldType::ftString, 50).ColumnAt(2),
                   kv::Published("PgmType", &TProgramCode::GetPgmType, &TProgramCode::SetPgmType)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(7),
                   kv::Published("Days", &TProgramCode::GetDays, &TProgramCode::SetDays)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(3),
                   kv::Published("FloorThorough", &TProgramCode::GetFloorThorough, &TProgramCode::SetFloorThorough)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(4),
                   kv::Published("InventoryThorough", &TProgramCode::GetInventoryThorough,
                                 &TProgramCode::SetInventoryThorough)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(5))
KV_IMPLEMENT_CLASS(TProgramCodeList, TBaseList, KV_FACTORY(TProgramCodeList))
// The counts, 8-bit values sign-extended, and the days declare their columns after the mapper's key.
KV_IMPLEMENT_CLASS(TProgramKey, TBaseObject, KV_FACTORY(TProgramKey),
                   kv::Published("PeriodDays", &TProgramKey::GetPeriodDays, &TProgramKey::SetPeriodDays)
                       .StoredIn(TFieldType::ftInteger),
                   kv::Published("CleaningDays", &TProgramKey::GetCleaningDays, &TProgramKey::SetCleaningDays)
                       .StoredIn(TFieldType::ftInteger),
                   kv::Published("Days", &TProgramKey::GetDays, &TProgramKey::SetDays)
                       .StoredThrough(&TProgramKey::StoredDays, &TProgramKey::LoadDays)
                       .StoredIn(TFieldType::ftInteger))
KV_IMPLEMENT_CLASS(TProgramKeyList, TBaseList, KV_FACTORY(TProgramKeyList))

// --- Programme codes -----------------------------------------------------------------------------

std::int32_t TProgramCode::GetDays() const { EnsureInit(); return m_days; }
// The setters of both classes follow this pattern: Init before the field is compared and assigned,
// then Update only if assignChanged reports a change. Assigning a value through them can therefore
// cause a save.
void TProgramCode::SetDays(std::int32_t Value) { Init(); if (assignChanged(m_days, Value)) Update(); }
std::int32_t TProgramCode::GetFloorThorough() const { EnsureInit(); return m_floorThorough; }
void TProgramCode::SetFloorThorough(std::int32_t Value) { Init(); if (assignChanged(m_floorThorough, Value)) Update(); }
std::int32_t TProgramCode::GetInventoryThorough() const { EnsureInit(); return m_inventoryThorough; }
void TProgramCode::SetInventoryThorough(std::int32_t Value)
{
    Init();
    if (assignChanged(m_inventoryThorough, Value))
        Update();
}
TPgmType TProgramCode::GetPgmType() const { EnsureInit(); return m_pgmType; }
void TProgramCode::SetPgmType(TPgmType Value) { Init(); if (assignChanged(m_pgmType, Value)) Update(); }

QString TProgramCode::GetAsString() const
{
    return PgmCodeText(std::int8_t(GetDays()), std::int8_t(GetFloorThorough()), std::int8_t(GetInventoryThorough()));
}

TProgramCode *TProgramCodeList::FindPgmCode(const QString &Text, TPgmType PgmType)
{
    const int n = GetCount();
    for (int i = 0; i < n; ++i) {
        TProgramCode *code = GetItems(i);
        // Both must match, because the same user ID may be listed under another type. The text
        // comparison is case-sensitive.
        if (code->GetUserID() == Text && code->GetPgmType() == PgmType)
            return code;
    }
    return nullptr;
}

QString TProgramCodeList::GetName(const QString &Text, TPgmType PgmType)
{
    // Tested before the search so that a blank programme field gets a blank name, not the marker
    // for an unknown code.
    if (Text.isEmpty())
        return {};
    if (TProgramCode *code = FindPgmCode(Text, PgmType))
        return code->GetText();
    return TPDList::GetInstance()->TranslateText(QStringLiteral(KV_TR_NOOP("<< ? >>")));
}

// --- Programme keys ------------------------------------------------------------------------------

QString TProgramKey::DefaultValueStr(int PeriodDays, int CleaningDays)
{
    // Plain double arithmetic on purpose: the pattern of (5, 4) depends on the fourth sum being the
    // double 1.0000000000000002.
    if (PeriodDays <= 0)
        return {};
    const double step = double(CleaningDays) / double(PeriodDays);
    // A single cleaning day starts at 1 - step so that it falls on the first position: for (4, 1)
    // the sum runs 0.75, 1.0 and gives "1000", where a start at 0.25 would give "0010".
    double sum = CleaningDays == 1 ? 1 - step : step;
    QString result;
    result.reserve(PeriodDays);
    for (int i = 0; i < PeriodDays; ++i) {
        // The sum gains C/N per position, and each time it reaches 1 the position is cleaned and
        // only the whole 1 is taken off, so the remainder carries on. For (4, 2) it starts at 0.5,
        // reaches 1.0, 0.5, 1.0, 0.5 and gives "1010".
        sum += step;
        if (sum >= 1) {
            sum -= 1;
            result += QLatin1Char('1');
        } else {
            result += QLatin1Char('0');
        }
    }
    return result;
}

TDays TProgramKey::DefaultDays(int PeriodDays, int CleaningDays)
{
    const QString pattern = DefaultValueStr(PeriodDays, CleaningDays);
    TDays days;
    // Character i stands for TDay(i), so "1010" gives TDay(0) and TDay(2). Positions past the last
    // TDay are dropped, since the set cannot hold them.
    for (int i = 0; i < pattern.size() && i < EnumCount<TDay>; ++i)
        if (pattern[i] == QLatin1Char('1'))
            days.Include(TDay(i));
    return days;
}

TDays TProgramKey::GetDays() const { EnsureInit(); return m_days; }
void TProgramKey::SetDays(TDays Value) { Init(); if (assignChanged(m_days, Value)) Update(); }
std::int8_t TProgramKey::GetCleaningDays() const { EnsureInit(); return m_cleaningDays; }
void TProgramKey::SetCleaningDays(std::int8_t Value) { Init(); if (assignChanged(m_cleaningDays, Value)) Update(); }
std::int8_t TProgramKey::GetPeriodDays() const { EnsureInit(); return m_periodDays; }
void TProgramKey::SetPeriodDays(std::int8_t Value) { Init(); if (assignChanged(m_periodDays, Value)) Update(); }

void TProgramKey::AssignDayStr(const QString &Text)
{
    // Old positions must go first, as the loop only adds. Even an unchanged pattern thus passes
    // through the empty set, and each "1" is a further change.
    SetDays({});
    for (int i = 0; i < Text.size() && i < EnumCount<TDay>; ++i)
        if (Text[i] == QLatin1Char('1')) {
            TDays days = GetDays();
            days.Include(TDay(i));
            SetDays(days);
        }
}

bool TProgramKey::ValidDays() const
{
    const TDays days = GetDays();
    // The test for an empty set matters for a key with 0 cleaning days, where the count alone
    // would match.
    return !days.Empty() && days.Count() == GetCleaningDays();
}

int TProgramKeySort::Sort(TBaseObject *Item1, TBaseObject *Item2)
{
    // Both items must be TProgramKey objects, as the casts are unchecked. Two keys of the same
    // pair compare equal.
    auto *a = static_cast<TProgramKey *>(Item1);
    auto *b = static_cast<TProgramKey *>(Item2);
    if (a->GetPeriodDays() != b->GetPeriodDays())
        return a->GetPeriodDays() < b->GetPeriodDays() ? -1 : 1;
    if (a->GetCleaningDays() != b->GetCleaningDays())
        return a->GetCleaningDays() < b->GetCleaningDays() ? -1 : 1;
    return 0;
}

int TProgramKeyList::UserIDCompare(TBaseObject *Item1, TBaseObject *Item2)
{
    // Uses the same comparison as SortIt, so both give one order.
    return TProgramKeySort().Sort(Item1, Item2);
}

void TProgramKeyList::SortIt()
{
    SortList(new TProgramKeySort(true));
}

TProgramKey *TProgramKeyList::Find(int PeriodDays, int CleaningDays)
{
    // The whole list: it may be incomplete or hold keys appended out of order, and a key found
    // nowhere else would be added a second time.
    const int n = GetCount();
    for (int i = 0; i < n; ++i) {
        TProgramKey *key = GetItems(i);
        if (key->GetPeriodDays() == PeriodDays && key->GetCleaningDays() == CleaningDays)
            return key;
    }
    return nullptr;
}

// Checks neither range nor duplicates: callers must first make sure that the pair is absent and
// fits a day set.
TProgramKey *TProgramKeyList::addKey(int PeriodDays, int CleaningDays)
{
    auto *key = static_cast<TProgramKey *>(GetProxyBase().CreateInstance(0));
    key->BeginUpdate();
    key->SetPeriodDays(std::int8_t(PeriodDays));
    key->SetCleaningDays(std::int8_t(CleaningDays));
    key->SetDays(TProgramKey::DefaultDays(PeriodDays, CleaningDays));
    key->EndUpdate();
    // Added only after the counts are set, because the list orders its keys by them.
    Add(key, true);
    return key;
}

TProgramKey *TProgramKeyList::FindOrAdd(int PeriodDays, int CleaningDays)
{
    // The search comes before the range test, so a stored key such as (30, 4), made for editing,
    // is still found. Without that key the pair yields nullptr, as 30 exceeds MaxPeriodDays.
    if (TProgramKey *key = Find(PeriodDays, CleaningDays))
        return key;
    return TProgramKey::KeyInRange(PeriodDays, CleaningDays) ? addKey(PeriodDays, CleaningDays) : nullptr;
}

TProgramKey *TProgramKeyList::FindOrAddForEditing(int PeriodDays, int CleaningDays)
{
    if (TProgramKey *key = Find(PeriodDays, CleaningDays))
        return key;
    // The bound is the size of the day set instead of MaxPeriodDays, so (30, 4) gets a key here
    // but not in FindOrAdd.
    const bool fits = CleaningDays >= 1 && CleaningDays <= PeriodDays && PeriodDays <= EnumCount<TDay>;
    return fits ? addKey(PeriodDays, CleaningDays) : nullptr;
}

TDays TProgramKeyList::KeyDays(int PeriodDays, int CleaningDays)
{
    // Not a pure read: a pair in range without a key is added to the list. The fallback below
    // serves pairs outside the range and stores nothing.
    if (TProgramKey *key = FindOrAdd(PeriodDays, CleaningDays))
        return key->GetDays();
    return TProgramKey::DefaultDays(PeriodDays, CleaningDays);
}

void TProgramKeyList::CreateDefaults()
{
    // The keys are stored together: a commit of their own each cost a sync to disk per key.
    RunInTransaction([this] {
        // The loops stay within KeyInRange, so FindOrAdd does not return nullptr here; widening
        // them beyond MaxPeriodDays would break the direct dereference. Longer cycles made for
        // editing keep their days.
        for (int n = 1; n <= TProgramKey::MaxPeriodDays; ++n)
            for (int c = 1; c <= n; ++c)
                FindOrAdd(n, c)->AssignDefaultValue();
    });
}

void TProgramKeyList::DoInit()
{
    // The base class runs first, so the scan below sees the loaded keys and only real gaps are
    // filled.
    TBaseList::DoInit();
    // One pass over the items fills this table, which spares a full Find for each of the 406
    // pairs. The extra row and column let the counts 1 to 28 serve directly as indexes.
    bool present[TProgramKey::MaxPeriodDays + 1][TProgramKey::MaxPeriodDays + 1] = {};
    for (TBaseObject *item : RawItems()) {
        auto *key = static_cast<TProgramKey *>(item);
        // The range test guards the indexing: the list may hold keys with up to 31 period days,
        // which lie outside the table.
        if (TProgramKey::KeyInRange(key->GetPeriodDays(), key->GetCleaningDays()))
            present[key->GetPeriodDays()][key->GetCleaningDays()] = true;
    }
    // Gaps are collected first and added later, so the list does not grow while it is being
    // scanned.
    std::vector<std::pair<int, int>> missing;
    for (int n = 1; n <= TProgramKey::MaxPeriodDays; ++n)
        for (int c = 1; c <= n; ++c)
            if (!present[n][c])
                missing.emplace_back(n, c);
    // The missing keys (every key in a new database) are stored as one transaction.
    if (!missing.empty())
        RunInTransaction([&] {
            // The table has shown these pairs to be absent and in range, so addKey can be called
            // directly.
            for (const auto &[n, c] : missing)
                addKey(n, c);
        });
    // New keys are added after the loaded ones, so the list is marked for sorting to restore key
    // order.
    SetNeedSort(true);
}

} // namespace kv
