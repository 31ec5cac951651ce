/*
 * Converts cleaning programmes between day codes, their compact text and database records. A
 * TProgramInfo holds one TPgmCode per period; reading a code first makes the owning record load
 * itself, and changing one reports back to the owner through Update. Texts pass through
 * StringToPgmPart and PgmPartAsString, which both depend on the active user's symbols, so the same
 * code can read differently for another user. TProgramInfoList fills a record from a table row
 * inside an init bracket, which has to be open before the first setter runs.
 */
#include "domain/timestandards/ProgramInfos.h"
#include "platform/typinfo/FieldType.h"

#include "domain/core/DataBaseTable.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSymbols.h"
#include "domain/users/Users.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"

namespace kv {

using P = TPeriodType;

// The programme-day codes are signed 8-bit values, -1 the empty code; the table's IDX comes last.
KV_IMPLEMENT_CLASS(TProgramInfo, TSingleObject, KV_FACTORY(TProgramInfo),
                   kv::Published("P1Days", &TProgramInfo::GetP1Days, &TProgramInfo::SetP1Days)
                       .StoredIn(TFieldType::ftInteger).NullAs(-1).ColumnAt(0),
                   kv::Published("P1ThoFlo", &TProgramInfo::GetP1ThoFlo, &TProgramInfo::SetP1ThoFlo)
                       .StoredIn(TFieldType::ftInteger).NullAs(-1).ColumnAt(1),
                   kv::Published("P1ThoInv", &TProgramInfo::GetP1ThoInv, &TProgramInfo::SetP1ThoInv)
                       .StoredIn(TFieldType::ftInteger).NullAs(-1).ColumnAt(2),
                   kv::Published("P2Days", &TProgramInfo::GetP2Days, &TProgramInfo::SetP2Days)
                       .StoredIn(TFieldType::ftInteger).NullAs(-1).ColumnAt(3),
                   kv::Published("P2ThoFlo", &TProgramInfo::GetP2ThoFlo, &TProgramInfo::SetP2ThoFlo)
                       .StoredIn(TFieldType::ftInteger).NullAs(-1).ColumnAt(4),
                   kv::Published("P2ThoInv", &TProgramInfo::GetP2ThoInv, &TProgramInfo::SetP2ThoInv)
                       .StoredIn(TFieldType::ftInteger).NullAs(-1).ColumnAt(5),
                   kv::Published("P3Days", &TProgramInfo::GetP3Days, &TProgramInfo::SetP3Days)
                       .StoredIn(TFieldType::ftInteger).NullAs(-1).ColumnAt(6),
                   kv::Published("P3ThoFlo", &TProgramInfo::GetP3ThoFlo, &TProgramInfo::SetP3ThoFlo)
                       .StoredIn(TFieldType::ftInteger).NullAs(-1).ColumnAt(7),
                   kv::Published("P3ThoInv", &TProgramInfo::GetP3ThoInv, &TProgramInfo::SetP3ThoInv)
                       .StoredIn(TFieldType::ftInteger).NullAs(-1).ColumnAt(8),
                   kv::Published("PgmP1", &TProgramInfo::GetPgmP1, &TProgramInfo::SetPgmP1)
                       .StoredIn(TFieldType::ftString, 3).NullAs(QString()).ColumnAt(9),
                   kv::Published("PgmP2", &TProgramInfo::GetPgmP2, &TProgramInfo::SetPgmP2)
                       .StoredIn(TFieldType::ftString, 3).NullAs(QString()).ColumnAt(10),
                   kv::Published("PgmP3", &TProgramInfo::GetPgmP3, &TProgramInfo::SetPgmP3)
                       .StoredIn(TFieldType::ftString, 3).NullAs(QString()).ColumnAt(11),
                   kv::Published("AltPgmP1", &TProgramInfo::GetAltPgmP1, &TProgramInfo::SetAltPgmP1)
                       .StoredIn(TFieldType::ftString, 3).NullAs(QString()).ColumnAt(12),
                   kv::Published("AltPgmP2", &TProgramInfo::GetAltPgmP2, &TProgramInfo::SetAltPgmP2)
                       .StoredIn(TFieldType::ftString, 3).NullAs(QString()).ColumnAt(13),
                   kv::Published("AltPgmP3", &TProgramInfo::GetAltPgmP3, &TProgramInfo::SetAltPgmP3)
                       .StoredIn(TFieldType::ftString, 3).NullAs(QString()).ColumnAt(14),
                   kv::Published("ProgramCode1", &TProgramInfo::GetProgramCode1, &TProgramInfo::SetProgramCode1),
                   kv::Published("ProgramCode2", &TProgramInfo::GetProgramCode2, &TProgramInfo::SetProgramCode2),
                   kv::Published("ProgramCode3", &TProgramInfo::GetProgramCode3, &TProgramInfo::SetProgramCode3),
                   kv::PublishedReadOnly("PgmJoint", &TProgramInfo::GetPgmJoint),
                   kv::PublishedReadOnly("PgmJointPlus", &TProgramInfo::GetPgmJointPlus),
                   kv::PublishedReadOnly("PgmPrioritizedP1", &TProgramInfo::GetPgmPrioritizedP1),
                   kv::PublishedReadOnly("PgmPrioritizedP2", &TProgramInfo::GetPgmPrioritizedP2),
                   kv::PublishedReadOnly("PgmPrioritizedP3", &TProgramInfo::GetPgmPrioritizedP3))
KV_IMPLEMENT_CLASS(TProgramInfoList, TBaseList, KV_FACTORY(TProgramInfoList))

namespace {

// Null when nobody is active or the active user has no settings, so both converters test the
// result before using it. It is looked up anew on each call, so a change of active user takes
// effect at once.
const TProgramSymbols *activeSymbols()
{
    TUser *user = TUserList::GetActiveUser();
    return user && user->GetSettings() ? user->GetSettings()->GetProgramSymbols() : nullptr;
}

// The ten repeating intervals, from -3 down to -12. The codes -1 and -2 lie outside the range, so
// neither an empty code nor "no cleaning" counts as a frequency.
bool frequencyCode(int Code) { return Code <= -3 && Code >= -12; }

} // namespace

QString PgmPartAsString(std::int8_t Value)
{
    const TProgramSymbols *symbols = activeSymbols();
    return symbols ? symbols->AsString(Value) : QStringLiteral("?");
}

std::int8_t StringToPgmPart(const QString &Part)
{
    const TProgramSymbols *symbols = activeSymbols();
    // Without symbols every text gives 0, even an empty one, because this test stands before the
    // one for an empty text.
    if (!symbols)
        return 0;
    if (Part.isEmpty())
        return -1;
    if (Part == QLatin1String("-"))
        return -2;
    // The order is the encoding: the symbol at index i has the code -3 - i, so index 0 is -3,
    // GetMonthly at index 4 is -7 and GetYearly at index 9 is -12. Reordering the entries would
    // give the texts other codes than those already stored.
    const QString named[] = {symbols->GetEvery2thDay(), symbols->GetEvery2thPeriod(), symbols->GetEvery3rdPeriod(),
                             symbols->GetEvery4thPeriod(), symbols->GetMonthly(), symbols->GetTimes6AYear(),
                             symbols->GetTimes4AYear(), symbols->GetTimes3AYear(), symbols->GetTimes2AYear(),
                             symbols->GetYearly()};
    // Symbols are tried before numbers and the first match wins, so a symbol that is itself a
    // digit hides that number. An empty symbol cannot match, as an empty Part has already
    // returned.
    for (int i = 0; i < 10; ++i)
        if (Part == named[i])
            return std::int8_t(-3 - i);
    // These are text comparisons, made character by character. "12" passes, and so does "5x",
    // which sorts between "0" and "9" and then makes StrToInt raise; "x" sorts after both upper
    // limits and ends as -1.
    const bool numberText = (Part >= QLatin1String("0") && Part <= QLatin1String("9"))
                            || (Part >= QLatin1String("00") && Part <= QLatin1String("31"));
    if (!numberText)
        return -1;
    const int value = StrToInt(Part);
    // A code is one signed byte: a larger number would keep only its low bits ("248" would
    // become a frequency), so it is refused like any text that is no code.
    if (value > 127)
        throw EConvertError(ResourceString("'%1' is not a valid integer value").arg(Part));
    return std::int8_t(value);
}

QString PgmCodeText(std::int8_t Days, std::int8_t ThoFlo, std::int8_t ThoInv)
{
    // Run together, a part of two digits could not be told from its neighbours ("5101"), so the
    // dotted form is used whenever any part has two digits.
    if (Days > 9 || ThoFlo > 9 || ThoInv > 9)
        return PgmPartAsString(Days) + QLatin1Char('.') + PgmPartAsString(ThoFlo) + QLatin1Char('.')
               + PgmPartAsString(ThoInv);
    return PgmPartAsString(Days) + PgmPartAsString(ThoFlo) + PgmPartAsString(ThoInv);
}

// --- TPgmCode ------------------------------------------------------------------------------------

void TPgmCode::load() const
{
    // A code made without an owner has nothing to load and simply keeps its values.
    if (m_owner)
        m_owner->Init();
}

std::int8_t TPgmCode::GetDays() const { load(); return m_days; }
std::int8_t TPgmCode::GetThoFlo() const { load(); return m_thoFlo; }
std::int8_t TPgmCode::GetThoInv() const { load(); return m_thoInv; }

void TPgmCode::set(std::int8_t &Field, std::int8_t Value)
{
    // Loading comes first: the comparison must see the stored value, and a load after the
    // assignment could overwrite the new one.
    load();
    if (Field == Value)
        return;
    Field = Value;
    if (m_owner)
        m_owner->Update();
}

void TPgmCode::Assign(const TPgmCode &Other)
{
    // Other is read through its getters, which load its record first, but the fields here are
    // written directly. The owner of this code is neither loaded nor told of the change.
    m_days = Other.GetDays();
    m_thoFlo = Other.GetThoFlo();
    m_thoInv = Other.GetThoInv();
}

bool TPgmCode::Compare(const TPgmCode &Other) const
{
    return GetDays() == Other.GetDays() && GetThoFlo() == Other.GetThoFlo() && GetThoInv() == Other.GetThoInv();
}

bool TPgmCode::ActiveDay() const
{
    // 0, -1 and -2 are no active days. Cleaning differs here, as it answers true for 0 days.
    const int d = GetDays();
    return (d >= 1 && d <= 31) || frequencyCode(d);
}

bool TPgmCode::Cleaning(TObjectType ObjectType) const
{
    if (GetDays() == 0)
        return true;
    switch (ObjectType) {
    // Only an explicit -2 rules the object out; an unset -1 still counts as cleaning, as does a
    // number or a frequency. The codes 3, -2, 1 give false for otFloor and true for otWall.
    case TObjectType::otFloor: return GetThoFlo() != -2;
    case TObjectType::otInventory: case TObjectType::otWall: case TObjectType::otCeiling:
    case TObjectType::otSuppTime: case TObjectType::otWindow: case TObjectType::otOutdoor:
        return GetThoInv() != -2;
    default: return GetDays() == -2;
    }
}

void TPgmCode::SetStr(const QString &Text)
{
    // The empty record of a holder collects the parts without change notices, then sends one.
    // (Not while the owner is being cleared already: that sends no notice at all.)
    const bool emptyOwner = m_owner && m_owner->GetEmptyInstance() && !m_owner->GetClearing();
    {
        // The guard exists before the flag is raised, and its block closes before the notice is
        // sent. Clearing is therefore switched off even when a bad part raises, and in that case
        // the notice is skipped.
        const auto clearing = OnScopeExit([&] {
            if (emptyOwner)
                m_owner->SetClearing(false);
        });
        if (emptyOwner)
            m_owner->SetClearing(true);
        // Everything starts from -1, so a text that is neither three characters long nor dotted,
        // an empty one included, leaves the code empty. On an ordinary owner each changed value
        // calls Update: writing "311" over 3, 1, 1 passes through -1 and back, which makes six
        // calls.
        SetDays(-1);
        SetThoFlo(-1);
        SetThoInv(-1);
        // One character per part: "311" gives 3, 1, 1. The length is tested before the dot; a
        // dotted text with a two-digit number has at least four characters, as in "12..", so it
        // does not end up here.
        if (Text.size() == 3) {
            SetDays(StringToPgmPart(Text.mid(0, 1)));
            SetThoFlo(StringToPgmPart(Text.mid(1, 1)));
            SetThoInv(StringToPgmPart(Text.mid(2, 1)));
        } else if (Text.contains(QLatin1Char('.'))) {
            const int first = Text.indexOf(QLatin1Char('.'));
            SetDays(StringToPgmPart(Text.left(first)));
            QString rest = Text.mid(first + 1);
            const int second = rest.indexOf(QLatin1Char('.'));
            // Without a second dot the middle part counts as empty: "12.5" gives 12, -1, 5, while
            // "12.2.1" gives 12, 2, 1.
            SetThoFlo(StringToPgmPart(second < 0 ? QString() : rest.left(second)));
            SetThoInv(StringToPgmPart(second < 0 ? rest : rest.mid(second + 1)));
        }
    }
    if (emptyOwner)
        m_owner->NotifyEmptyChange();
}

// --- TProgramInfo --------------------------------------------------------------------------------

TProgramInfo::TProgramInfo(TBaseObject *AOwner, std::int32_t AOID) : TSingleObject(AOwner, AOID)
{
    // The three codes live as long as the record and are never null, so the accessors use them
    // unchecked. Each points back to this record for loading and saving.
    for (auto &c : m_codes)
        c = std::make_unique<TPgmCode>(this);
}

TProgramInfo::~TProgramInfo() = default;

int TProgramInfo::periodIndex(TPeriodType Type)
{
    switch (Type) {
    // A trim type shares the codes of its full period. The -1 for other types makes callers fall
    // back to a default instead of indexing an array.
    case P::ptPeriod1: case P::ptPeriod1Trim: return 0;
    case P::ptPeriod2: case P::ptPeriod2Trim: return 1;
    case P::ptPeriod3: case P::ptPeriod3Trim: return 2;
    default: return -1;
    }
}

TPgmCode *TProgramInfo::code(TPeriodType Type) const
{
    const int i = periodIndex(Type);
    if (i < 0)
        return nullptr;
    EnsureInit();
    return m_codes[std::size_t(i)].get();
}

// A type without a period gives 0, which is also a real code, whereas a period with no value gives
// -1.
std::int8_t TProgramInfo::GetDays(TPeriodType T) const { TPgmCode *c = code(T); return c ? c->GetDays() : 0; }
std::int8_t TProgramInfo::GetThoFlo(TPeriodType T) const { TPgmCode *c = code(T); return c ? c->GetThoFlo() : 0; }
std::int8_t TProgramInfo::GetThoInv(TPeriodType T) const { TPgmCode *c = code(T); return c ? c->GetThoInv() : 0; }
void TProgramInfo::SetDays(TPeriodType T, std::int8_t V) { if (TPgmCode *c = code(T)) c->SetDays(V); }
void TProgramInfo::SetThoFlo(TPeriodType T, std::int8_t V) { if (TPgmCode *c = code(T)) c->SetThoFlo(V); }
void TProgramInfo::SetThoInv(TPeriodType T, std::int8_t V) { if (TPgmCode *c = code(T)) c->SetThoInv(V); }

void TProgramInfo::GetValues(TPeriodType T, std::int8_t &Days, std::int8_t &ThoFlo, std::int8_t &ThoInv) const
{
    // GetDays, GetThoFlo and GetThoInv with the period's code picked once.
    const TPgmCode *c = code(T);
    Days = c ? c->GetDays() : 0;
    ThoFlo = c ? c->GetThoFlo() : 0;
    ThoInv = c ? c->GetThoInv() : 0;
}

void TProgramInfo::GetValuesRev(TPeriodType T, std::int8_t &Days, std::int8_t &ThoFlo, std::int8_t &ThoInv) const
{
    GetValues(T, Days, ThoFlo, ThoInv);
    // For example 12, -2, -1 becomes 12, 0, 0, and a frequency such as -7 counts as 0 days too.
    for (std::int8_t *v : {&Days, &ThoFlo, &ThoInv})
        if (*v <= -1 && *v >= -12)
            *v = 0;
}

void TProgramInfo::SetValues(TPeriodType T, std::int8_t Days, std::int8_t ThoFlo, std::int8_t ThoInv)
{
    // On the shared empty record the first value swaps a record of the owner's own in: the three go
    // in as one change, or the other two would stay on the record every other owner reads.
    const bool shared = GetEmptyInstance();
    if (shared)
        BeginUpdate();
    // Shared is captured by value, so EndUpdate matches the BeginUpdate above even if the setters
    // have moved the owner to another record meanwhile, and also when one of them raises.
    const auto done = OnScopeExit([this, shared] {
        if (shared)
            EndUpdate();
    });
    SetDays(T, Days);
    SetThoFlo(T, ThoFlo);
    SetThoInv(T, ThoInv);
}

TPgmCode *TProgramInfo::GetPgmCode(TPgmType PgmType) const
{
    switch (PgmType) {
    case TPgmType::ptP1: return GetP1();
    case TPgmType::ptP2: return GetP2();
    case TPgmType::ptP3: return GetP3();
    default: return nullptr;
    }
}

// Unlike code(), this accepts the plain period types only. For ptPeriod1Trim it returns nullptr,
// so GetPgmPrioritized gives an empty text there while GetProgramCode gives the text of period 1.
TPgmCode *TProgramInfo::GetPgmCode(TPeriodType PeriodType) const
{
    switch (PeriodType) {
    case P::ptPeriod1: return GetP1();
    case P::ptPeriod2: return GetP2();
    case P::ptPeriod3: return GetP3();
    default: return nullptr;
    }
}

QString TProgramInfo::GetProgramCode(TPeriodType T) const
{
    TPgmCode *c = code(T);
    return c ? c->GetStr() : QString();
}

QString TProgramInfo::GetAltPgmCode(TPeriodType T) const
{
    const int i = periodIndex(T);
    if (i < 0)
        return {};
    EnsureInit();
    return m_altPgm[std::size_t(i)];
}

QString TProgramInfo::GetPgmPrioritized(TPeriodType PeriodType) const
{
    TPgmCode *c = GetPgmCode(PeriodType);
    if (!c)
        return {};
    const QString alt = GetAltPgmCode(PeriodType);
    return alt.isEmpty() ? c->GetStr() : alt;
}

bool TProgramInfo::Cleaning(TPeriodType T, TObjectType ObjectType) const
{
    TPgmCode *c = code(T);
    return c && c->Cleaning(ObjectType);
}

bool TProgramInfo::ActiveDay(TPeriodType T) const
{
    TPgmCode *c = code(T);
    return c && c->ActiveDay();
}

// Folds the days, floor and inventory codes separately over the three periods, each starting at
// -1. With 3, 1, 1 in P1, 2, 0, 0 in P2 and an empty P3, the days run 3, 5, 5 and the text is
// "511". One flag serves all three parts, so a mark raised by any of them applies to the whole
// text.
QString TProgramInfo::GetPgmCodeJoint(bool Plus) const
{
    bool mixed = false;
    const auto fold = [&mixed](std::int8_t &A, std::int8_t V) {
        // -1 means nothing collected yet, so the first value is taken as it is, whatever its kind.
        if (A == -1) {
            A = V;
        } else if (A < -2 && V < -2) {
            // Codes nearer to zero are the more frequent ones: -7 followed by -3 becomes -3.
            if (V > A) { // the more frequent code wins
                A = V;
                mixed = true;
            }
        } else if (A <= -2 && V >= 0) {
            // A number replaces both "no cleaning" and a frequency, but only a lost frequency sets
            // the mark: -2 then 3 gives a plain 3, -7 then 3 gives 3 with the mark.
            mixed = mixed || A < -2;
            A = V;
        } else if (V > 0) {
            // A is 0 or more here, since the branches above take every negative A when V is
            // positive. The sum is checked as an int before it is narrowed: 100 and 31 make 131,
            // which a signed byte cannot hold.
            const int sum = A + V;
            if (sum > 127)
                throw EIntOverflow(ResourceString("Integer overflow"));
            A = std::int8_t(sum);
        } else if (V < -2) {
            mixed = true;
        }
    };
    std::int8_t days = -1, thoFlo = -1, thoInv = -1;
    for (TPgmCode *c : {GetP1(), GetP2(), GetP3()})
        fold(days, c->GetDays());
    for (TPgmCode *c : {GetP1(), GetP2(), GetP3()})
        fold(thoFlo, c->GetThoFlo());
    for (TPgmCode *c : {GetP1(), GetP2(), GetP3()})
        fold(thoInv, c->GetThoInv());
    // The days decide alone: with none in any period the result is empty even if thorough codes
    // exist, and with -2 it is "---" whatever those codes hold.
    if (days == -1)
        return {};
    QString text = days == -2 ? QStringLiteral("---") : PgmCodeText(days, thoFlo, thoInv);
    if (Plus && mixed)
        text += QLatin1Char('*');
    return text;
}

bool TProgramInfo::Compare(const TProgramInfo &Other, bool CodesOnly) const
{
    if (!GetP1()->Compare(*Other.GetP1()) || !GetP2()->Compare(*Other.GetP2()) || !GetP3()->Compare(*Other.GetP3()))
        return false;
    if (CodesOnly)
        return true;
    return GetAltPgmP1() == Other.GetAltPgmP1() && GetAltPgmP2() == Other.GetAltPgmP2()
           && GetAltPgmP3() == Other.GetAltPgmP3() && GetPgmP1() == Other.GetPgmP1() && GetPgmP2() == Other.GetPgmP2()
           && GetPgmP3() == Other.GetPgmP3();
}

bool TProgramInfo::AnyData() const
{
    EnsureInit();
    // A record with a positive identity counts as data even if its fields are empty. Among the
    // codes only -1 is empty, so a 0 is data.
    if (GetOID() > 0)
        return true;
    for (const QString &alt : m_altPgm)
        if (!alt.isEmpty())
            return true;
    for (const auto &c : m_codes)
        if (c->GetDays() != -1 || c->GetThoFlo() != -1 || c->GetThoInv() != -1)
            return true;
    return false;
}

void TProgramInfo::AssignTo(TBaseObject *Source)
{
    // The day codes and programme names; the copy's bracket writes the record once.
    if (auto *src = dynamic_cast<TProgramInfo *>(Source))
        CopyStoredProperties(*src, *this);
    // Runs for a source of any class; one that is no TProgramInfo has copied nothing above.
    TSingleObject::AssignTo(Source);
}

void TProgramInfo::ClearAssociations()
{
    TSingleObject::ClearAssociations();
    // Clear sets the fields directly, so no Update results from it.
    for (auto &c : m_codes)
        c->Clear();
}

TProgramInfo *TProgramInfoList::AddProgramInfoFromDBTable(TDataBaseTable &Table, std::int32_t IDX, TBaseObject *AOwner)
{
    if (IDX <= 0)
        return nullptr;
    const int row = Table.FindRow(IDX, QStringLiteral("IDX"));
    if (row < 0)
        return nullptr;
    auto *info = static_cast<TProgramInfo *>(TBaseObject::CreateInstance(TProgramInfo::StaticClassInfo(), nullptr, IDX));
    // Setters inside the bracket store without saving; otherwise the values just read would be
    // written back one by one.
    info->BeginInit();
    {
        const auto done = OnScopeExit([info] { info->EndInit(); });
        info->SetOwner(AOwner);
        // A missing column gives -1, the empty code, and not 0, which is a value of its own.
        // Columns are found by name, so their order in the table does not matter.
        const auto integer = [&](const char *Name) {
            const int col = Table.FieldIndexByName(QLatin1String(Name));
            return std::int8_t(col < 0 ? -1 : Table.GetFieldAsInteger(row, col));
        };
        const auto text = [&](const char *Name) {
            const int col = Table.FieldIndexByName(QLatin1String(Name));
            return col < 0 ? QString() : Table.GetFieldAsString(row, col);
        };
        info->SetValues(P::ptPeriod1, integer("P1Days"), integer("P1ThoFlo"), integer("P1ThoInv"));
        info->SetValues(P::ptPeriod2, integer("P2Days"), integer("P2ThoFlo"), integer("P2ThoInv"));
        info->SetValues(P::ptPeriod3, integer("P3Days"), integer("P3ThoFlo"), integer("P3ThoInv"));
        info->SetPgmP1(text("PgmP1"));
        info->SetPgmP2(text("PgmP2"));
        info->SetPgmP3(text("PgmP3"));
        info->SetAltPgmP1(text("AltPgmP1"));
        info->SetAltPgmP2(text("AltPgmP2"));
        info->SetAltPgmP3(text("AltPgmP3"));
    }
    // Set only once all values are in; an exception while reading skips it.
    info->SetLoaded(true);
    return info;
}

} // namespace kv
