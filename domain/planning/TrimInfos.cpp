#include "domain/planning/TrimInfos.h"

#include "domain/core/DataBaseTable.h"
#include "domain/planning/InfoRecords.h"
#include "platform/typinfo/FieldType.h"

namespace kv {

#define KV_TRIM_PROP(Pn, Rn)                                                                       \
    kv::Published("TrimRoundP" #Pn "R" #Rn, &TTrimInfo::GetTrimRoundP##Pn##R##Rn, &TTrimInfo::SetTrimRoundP##Pn##R##Rn) \
        .StoredIn(TFieldType::ftBoolean).NullAs(true)
#define KV_TRIM_PROPS(Pn)                                                                          \
    KV_TRIM_PROP(Pn, 1), KV_TRIM_PROP(Pn, 2), KV_TRIM_PROP(Pn, 3), KV_TRIM_PROP(Pn, 4), KV_TRIM_PROP(Pn, 5), \
    KV_TRIM_PROP(Pn, 6), KV_TRIM_PROP(Pn, 7), KV_TRIM_PROP(Pn, 8)
KV_IMPLEMENT_CLASS(TTrimInfo, TSingleObject, KV_FACTORY(TTrimInfo), KV_TRIM_PROPS(1), KV_TRIM_PROPS(2),
                   KV_TRIM_PROPS(3))
#undef KV_TRIM_PROPS
#undef KV_TRIM_PROP
KV_IMPLEMENT_CLASS(TTrimInfo2, TTrimInfo, KV_FACTORY(TTrimInfo2))
// Only round 1 is done by default.
#define KV_TRIM_WP_PROP(R)                                                                         \
    kv::Published("TrimRound" #R, &TTrimInfoWP::GetTrimRound##R, &TTrimInfoWP::SetTrimRound##R)    \
        .StoredIn(TFieldType::ftBoolean).NullAs(R == 1)
KV_IMPLEMENT_CLASS(TTrimInfoWP, TSingleObject, KV_FACTORY(TTrimInfoWP), KV_TRIM_WP_PROP(1), KV_TRIM_WP_PROP(2),
                   KV_TRIM_WP_PROP(3), KV_TRIM_WP_PROP(4), KV_TRIM_WP_PROP(5), KV_TRIM_WP_PROP(6),
                   KV_TRIM_WP_PROP(7), KV_TRIM_WP_PROP(8))
#undef KV_TRIM_WP_PROP

namespace {

// The period 1-3 of a period type of P1, P2 or P3 (the period, its first trim, its trims 2-8); 0
// for any other.
int periodOf(TPeriodType PeriodType)
{
    const int o = Ord(PeriodType);
    if (o == 1 || o == 2 || (o >= 10 && o <= 16))
        return 1;
    if (o == 3 || o == 4 || (o >= 17 && o <= 23))
        return 2;
    if (o == 5 || o == 6 || (o >= 24 && o <= 30))
        return 3;
    return 0;
}

bool validRound(int Period, int Round) { return Period >= 1 && Period <= 3 && Round >= 1 && Round <= 8; }

} // namespace

// --- TTrimInfo -----------------------------------------------------------------------------------

TTrimInfo::TTrimInfo(TBaseObject *AOwner, std::int32_t AOID) : TSingleObject(AOwner, AOID)
{
    m_rounds.fill(true);
}

bool TTrimInfo::GetRound(int Period, int Round) const
{
    if (!validRound(Period, Round))
        return false;
    EnsureInit();
    return m_rounds[std::size_t((Period - 1) * 8 + Round - 1)];
}

void TTrimInfo::SetRound(int Period, int Round, bool Value)
{
    if (validRound(Period, Round))
        SetRecordField(*this, m_rounds[std::size_t((Period - 1) * 8 + Round - 1)], Value);
}

bool TTrimInfo::GetTrimRoundValue(TPeriodType PeriodType, TTrimRoundType TrimRound) const
{
    const int period = periodOf(PeriodType);
    const int round = Ord(TrimRound);
    return validRound(period, round) ? GetRound(period, round) : true;
}

void TTrimInfo::SetTrimRoundValue(TPeriodType PeriodType, TTrimRoundType TrimRound, bool Value)
{
    SetRound(periodOf(PeriodType), Ord(TrimRound), Value);
}

void TTrimInfo::setAll(bool Value)
{
    Init();
    bool changed = false;
    for (bool &round : m_rounds)
        changed |= assignChanged(round, Value);
    if (changed)
        Update();
}

void TTrimInfo::SetAllON() { setAll(true); }
void TTrimInfo::SetAllOFF() { setAll(false); }

bool TTrimInfo::AnyData() const
{
    EnsureInit();
    for (bool round : m_rounds)
        if (!round)
            return true;
    return false;
}

void TTrimInfo::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TTrimInfo *>(Source))
        for (int p = 1; p <= 3; ++p)
            for (int r = 1; r <= 8; ++r)
                m_rounds[std::size_t((p - 1) * 8 + r - 1)] = src->GetRound(p, r);
    TSingleObject::AssignTo(Source);
}

void TTrimInfo::AssignValuesFromDBTable(TDataBaseTable &Table, int Row)
{
    for (int p = 1; p <= 3; ++p)
        for (int r = 1; r <= 8; ++r)
            m_rounds[std::size_t((p - 1) * 8 + r - 1)] =
                Table.GetFieldAsBoolean(Row, Table.FieldIndexByName(QStringLiteral("TrimRoundP%1R%2").arg(p).arg(r)));
}

TBaseObject *TTrimInfo::addFromDBTable(const TClassInfo &AClass, TDataBaseTable &Table, std::int32_t OID,
                                       TBaseObject *AOwner)
{
    return LoadRecordRow(AClass, Table, OID, AOwner, [&Table](TBaseObject &Record, int Row) {
        static_cast<TTrimInfo &>(Record).AssignValuesFromDBTable(Table, Row);
    });
}

TTrimInfo *TTrimInfo::AddTrimInfoFromDBTable(TDataBaseTable &Table, std::int32_t OID, TBaseObject *AOwner)
{
    return static_cast<TTrimInfo *>(addFromDBTable(StaticClassInfo(), Table, OID, AOwner));
}

// --- TTrimInfo2 ----------------------------------------------------------------------------------

TTrimInfo2 *TTrimInfo2::AddTrimInfoFromDBTable(TDataBaseTable &Table, std::int32_t OID, TBaseObject *AOwner)
{
    return static_cast<TTrimInfo2 *>(addFromDBTable(StaticClassInfo(), Table, OID, AOwner));
}

// --- TTrimInfoWP ---------------------------------------------------------------------------------

TTrimInfoWP::TTrimInfoWP(TBaseObject *AOwner, std::int32_t AOID) : TSingleObject(AOwner, AOID)
{
    SetDefaultValues();
}

bool TTrimInfoWP::get(int Round) const
{
    EnsureInit();
    return m_rounds[std::size_t(Round - 1)];
}

void TTrimInfoWP::set(int Round, bool Value)
{
    SetRecordField(*this, m_rounds[std::size_t(Round - 1)], Value);
}

bool TTrimInfoWP::GetTrimRoundValue(TTrimRoundType TrimRound) const
{
    const int round = Ord(TrimRound);
    return round >= 1 && round <= 8 ? get(round) : true;
}

void TTrimInfoWP::SetTrimRoundValue(TTrimRoundType TrimRound, bool Value)
{
    const int round = Ord(TrimRound);
    if (round >= 1 && round <= 8)
        set(round, Value);
}

void TTrimInfoWP::SetDefaultValues()
{
    m_rounds.fill(false);
    m_rounds[0] = true;
}

bool TTrimInfoWP::AnyData() const
{
    if (!get(1))
        return true;
    for (int r = 2; r <= 8; ++r)
        if (m_rounds[std::size_t(r - 1)])
            return true;
    return false;
}

void TTrimInfoWP::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TTrimInfoWP *>(Source))
        for (int r = 1; r <= 8; ++r)
            m_rounds[std::size_t(r - 1)] = src->get(r);
    TSingleObject::AssignTo(Source);
}

TTrimInfoWP *TTrimInfoWP::AddTrimInfoWPFromDBTable(TDataBaseTable &Table, std::int32_t OID, TBaseObject *AOwner)
{
    return static_cast<TTrimInfoWP *>(
        LoadRecordRow(StaticClassInfo(), Table, OID, AOwner, [&Table](TBaseObject &Record, int Row) {
            auto &info = static_cast<TTrimInfoWP &>(Record);
            for (int r = 1; r <= 8; ++r)
                info.m_rounds[std::size_t(r - 1)] =
                    Table.GetFieldAsBoolean(Row, Table.FieldIndexByName(QStringLiteral("TrimRound%1").arg(r)));
        }));
}

} // namespace kv
