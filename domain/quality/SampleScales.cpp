/*
 * Keeps the counts of one surface and derives quality levels from them. Which meaning a count
 * field has depends on normal, which asks the owning room: in a normal inspection levels are
 * calculated from the counts or asked from the room, otherwise four count fields hold the levels
 * themselves. The level setters therefore write only outside a normal inspection.
 * AddSampleScaleFromDBTable relies on this and must set the owner before any level.
 */
#include "domain/quality/SampleScales.h"

#include "domain/quality/SampleLevels.h"

#include "domain/core/DataBaseTable.h"
#include "domain/quality/SampleCalcs.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/typinfo/FieldType.h"
#include "platform/rtl/Translate.h"

namespace kv {

#define KV_SCALE_PUBLISH(Name) kv::Published(#Name, &TSampleScale::Get##Name, &TSampleScale::Set##Name)
// The counts and the required levels declare their columns at their places; the two levels a
// normal inspection computes are written by the mapper for other readers and never read back.
#define KV_SCALE_STORED(Name, At) KV_SCALE_PUBLISH(Name).StoredIn(TFieldType::ftInteger).ColumnAt(At)
// GreesLevel and BigSpotsLevel are published without a stored column, unlike the counts and the
// required levels.
KV_IMPLEMENT_CLASS(TSampleScale, TSingleObject, KV_FACTORY(TSampleScale), KV_SCALE_STORED(BigSpotsEasy, 7),
                   KV_SCALE_STORED(BigSpotsHard, 4), KV_SCALE_STORED(DustEasy, 3), KV_SCALE_STORED(DustHard, 5),
                   KV_SCALE_STORED(GarbageEasy, 2), KV_SCALE_STORED(GarbageHard, 1), KV_SCALE_STORED(SmallSpotsEasy, 8),
                   KV_SCALE_STORED(SmallSpotsHard, 6), KV_SCALE_STORED(RequiredBigSpotsLevel, 11),
                   KV_SCALE_STORED(RequiredGreesLevel, 12), KV_SCALE_PUBLISH(GreesLevel), KV_SCALE_PUBLISH(BigSpotsLevel),
                   kv::PublishedReadOnly("TotalGreesEasy", &TSampleScale::GetTotalGreesEasy),
                   kv::PublishedReadOnly("TotalGreesHard", &TSampleScale::GetTotalGreesHard))
#undef KV_SCALE_STORED
#undef KV_SCALE_PUBLISH

std::int32_t CheckedCountSum(std::int32_t A, std::int32_t B, std::int32_t C)
{
    // Both additions are checked, the second on the result of the first: 2147483647 + 1 + 0
    // already raises at the first step.
    std::int32_t sum = 0;
    if (__builtin_add_overflow(A, B, &sum) || __builtin_add_overflow(sum, C, &sum))
        throw EIntOverflow(ResourceString("Integer overflow"));
    return sum;
}

std::int32_t TSampleScale::GetTotalGreesEasy() const
{
    // Big spots are left out, as they have a level of their own.
    return CheckedCountSum(GetGarbageEasy(), GetDustEasy(), GetSmallSpotsEasy());
}

std::int32_t TSampleScale::GetTotalGreesHard() const
{
    return CheckedCountSum(GetGarbageHard(), GetDustHard(), GetSmallSpotsHard());
}

TSampleLevel *TSampleScale::SampleLevel() const { return dynamic_cast<TSampleLevel *>(GetOwner()); }

bool TSampleScale::normal() const
{
    // The owner is asked on each call, so the same record can change its reading when it moves to
    // another room.
    TSampleLevel *room = SampleLevel();
    return !room || room->NormalInspection();
}

std::int32_t TSampleScale::GetGreesLevel() const
{
    // Outside a normal inspection a DustEasy of 3 is the level 3, not three findings.
    if (!normal())
        return GetDustEasy();
    ISampleCalc *calc = TSampleObject::GetSampleCalc();
    if (!calc)
        return 0;
    TSampleLevel *room = SampleLevel();
    // The calculator needs the room's area as well as the totals; a record without a room passes
    // 0.
    return calc->Insta800QualityLevel(GetTotalGreesEasy(), GetTotalGreesHard(), room ? room->TheRightArea() : 0);
}

void TSampleScale::SetGreesLevel(std::int32_t Value)
{
    // In a normal inspection the value is dropped, otherwise a calculated level would overwrite
    // the dust count it was derived from.
    if (!normal())
        SetDustEasy(Value);
}

std::int32_t TSampleScale::GetBigSpotsLevel() const
{
    if (!normal())
        return GetBigSpotsEasy();
    ISampleCalc *calc = TSampleObject::GetSampleCalc();
    // Uses the two big spot counts alone, with no area, unlike GetGreesLevel.
    return calc ? calc->Insta800PercentQualityLevel(GetBigSpotsEasy(), GetBigSpotsHard()) : 0;
}

void TSampleScale::SetBigSpotsLevel(std::int32_t Value)
{
    if (!normal())
        SetBigSpotsEasy(Value);
}

std::int32_t TSampleScale::GetAcceptGreesLevel() const
{
    if (!normal())
        return GetDustHard();
    TSampleLevel *room = SampleLevel();
    // The room gets this record itself, so that it can tell which surface is asked for.
    return room ? room->AcceptGreesLevel(this) : -1;
}

void TSampleScale::SetAcceptGreesLevel(std::int32_t Value)
{
    if (!normal())
        SetDustHard(Value);
}

std::int32_t TSampleScale::GetAcceptBigSpotsLevel() const
{
    if (!normal())
        return GetBigSpotsHard();
    TSampleLevel *room = SampleLevel();
    return room ? room->AcceptBigSpotsLevel(this) : -1;
}

void TSampleScale::SetAcceptBigSpotsLevel(std::int32_t Value)
{
    if (!normal())
        SetBigSpotsHard(Value);
}

void TSampleScale::AssignTo(TBaseObject *Source)
{
    TSingleObject::AssignTo(Source);
    auto *source = dynamic_cast<TSampleScale *>(Source);
    if (!source)
        return;
    // Copies the raw counts, not the levels, so the result does not depend on the kind of
    // inspection either room belongs to.
    SetBigSpotsEasy(source->GetBigSpotsEasy());
    SetBigSpotsHard(source->GetBigSpotsHard());
    SetDustEasy(source->GetDustEasy());
    SetDustHard(source->GetDustHard());
    SetGarbageEasy(source->GetGarbageEasy());
    SetGarbageHard(source->GetGarbageHard());
    SetSmallSpotsEasy(source->GetSmallSpotsEasy());
    SetSmallSpotsHard(source->GetSmallSpotsHard());
}

TSampleScale *TSampleScale::AddSampleScaleFromDBTable(TDataBaseTable &Table, std::int32_t IDX, TBaseObject *Owner)
{
    if (IDX <= 0)
        return nullptr;
    const int row = Table.FindRow(QVariant(IDX), QStringLiteral("IDX"));
    if (row < 0)
        return nullptr;
    auto *scale = static_cast<TSampleScale *>(TBaseObject::CreateInstance(StaticClassInfo(), nullptr, IDX));
    // Setters called between BeginInit and EndInit count as loading. The scope guard ends that
    // phase even if a column read or a setter throws.
    scale->BeginInit();
    const auto endInit = OnScopeExit([scale] { scale->EndInit(); });
    // Must come before the level setters: without a room the record counts as normal and they
    // would ignore their values.
    scale->SetOwner(Owner);
    auto value = [&](const char *Name) { return Table.GetFieldAsInteger(row, Table.FieldIndexByName(QLatin1String(Name))); };
    // The column order of the table; the two level columns reach the counts only in a modified
    // inspection.
    scale->SetGarbageHard(value("GarbageHard"));
    scale->SetGarbageEasy(value("GarbageEasy"));
    scale->SetDustEasy(value("DustEasy"));
    scale->SetBigSpotsHard(value("BigSpotsHard"));
    scale->SetDustHard(value("DustHard"));
    scale->SetSmallSpotsHard(value("SmallSpotsHard"));
    scale->SetBigSpotsEasy(value("BigSpotsEasy"));
    scale->SetSmallSpotsEasy(value("SmallSpotsEasy"));
    // Comes after the counts, so outside a normal inspection the level columns win: a
    // BigSpotsLevel of 4 replaces whatever BigSpotsEasy was just given.
    scale->SetBigSpotsLevel(value("BigSpotsLevel"));
    scale->SetGreesLevel(value("GreesLevel"));
    scale->SetRequiredBigSpotsLevel(value("RequiredBigSpotsLevel"));
    scale->SetRequiredGreesLevel(value("RequiredGreesLevel"));
    // Set while the initializing phase is still open; the guard closes it on return.
    scale->SetLoaded(true);
    return scale;
}

} // namespace kv
