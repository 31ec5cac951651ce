/*
 * Declares the stored layout of the ten hygiene record kinds and builds one record from a table
 * that has already been read. The kinds differ only in their class: properties, verdict and
 * copying all sit in the shared base. The room list loader goes through KindClasses by index and
 * passes each class with its key to AddSampleHygienicFromDBTable, which answers a record owned by
 * the room or nullptr. The room then takes the records that were found.
 */
#include "domain/quality/SampleHygienics.h"

#include "domain/quality/SampleLevels.h"

#include "domain/core/DataBaseTable.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/FieldType.h"

#include <algorithm>
#include <array>

namespace kv {

// Each stored field declares its column at its place after the key, in every kind's table rows.
#define KV_HYG_PUBLISH(Name, Type, At)                                                             \
    kv::Published(#Name, &TSampleHygienic::Get##Name, &TSampleHygienic::Set##Name).StoredIn(TFieldType::Type).ColumnAt(At)
// The last argument is the column position, not the order of this list: Rejected comes first, then
// HygienicLevelAcceptance, CheckHumanBio and the five counts at 4 to 8. The two read-only integers
// have no column.
KV_IMPLEMENT_CLASS(TSampleHygienic, TSingleObject, KV_FACTORY(TSampleHygienic), KV_HYG_PUBLISH(HumanBio, ftSmallint, 4),
                   KV_HYG_PUBLISH(DustVisible, ftSmallint, 5), KV_HYG_PUBLISH(DustHardlyVisible, ftSmallint, 6),
                   KV_HYG_PUBLISH(WasteLooseDirtVisible, ftSmallint, 7),
                   // The stored name is cut to 23 characters.
                   kv::Published("WasteLooseDirtHardlyVisible", &TSampleHygienic::GetWasteLooseDirtHardlyVisible,
                                 &TSampleHygienic::SetWasteLooseDirtHardlyVisible)
                       .StoredAs("WasteLooseDirtHardlyVis").StoredIn(TFieldType::ftSmallint).ColumnAt(8),
                   KV_HYG_PUBLISH(Rejected, ftBoolean, 1), KV_HYG_PUBLISH(CheckHumanBio, ftBoolean, 3),
                   KV_HYG_PUBLISH(HygienicLevelAcceptance, ftSmallint, 2),
                   kv::PublishedReadOnly("RejectedAsInteger", &TSampleHygienic::GetRejectedAsInteger),
                   kv::PublishedReadOnly("AcceptedAsInteger", &TSampleHygienic::GetAcceptedAsInteger))
#undef KV_HYG_PUBLISH
#define KV_HYG_KIND(Class) KV_IMPLEMENT_CLASS(Class, TSampleHygienic, KV_FACTORY(Class))
KV_HYG_KIND(THygPatientLight)
KV_HYG_KIND(THygBedside)
KV_HYG_KIND(THygSinkAndFaucet)
KV_HYG_KIND(THygScreens)
KV_HYG_KIND(THygOtherSanitary)
KV_HYG_KIND(THygGrip)
KV_HYG_KIND(THygTable)
KV_HYG_KIND(THygStands)
KV_HYG_KIND(THygTechInst)
KV_HYG_KIND(THygOtherTechInst)
#undef KV_HYG_KIND

std::int32_t TSampleHygienic::GetAcceptedAsInteger() const
{
    // A level of 0 gives 0 here and, with Rejected false, 0 from GetRejectedAsInteger too, so
    // accepted and rejected need not add up to 1. Level 2 and not rejected gives 1.
    return GetHygienicLevelAcceptance() <= 0 ? 0 : GetRejected() ? 0 : 1;
}

// Answers nullptr when there is no owner or the owner is not a sampled room.
TSampleLevel *TSampleHygienic::SampleLevel() const { return dynamic_cast<TSampleLevel *>(GetOwner()); }

void TSampleHygienic::AssignTo(TBaseObject *Source)
{
    TSingleObject::AssignTo(Source);
    // The cast is to the shared base, so a record of another kind can be the source; any other
    // source leaves the hygiene values as they were.
    auto *source = dynamic_cast<TSampleHygienic *>(Source);
    if (source)
        CopyStoredProperties(*source, *this);
}

std::span<const TClassInfo *const> TSampleHygienic::KindClasses()
{
    // The order must match KV_SAMPLE_LEVEL_HYGIENE: the loader uses one index for the key column
    // and for the class, so a swap would make records of the wrong kind. Static storage keeps the
    // returned span valid.
    static const std::array<const TClassInfo *, 10> kinds{
        &THygPatientLight::StaticClassInfo(), &THygBedside::StaticClassInfo(), &THygSinkAndFaucet::StaticClassInfo(),
        &THygScreens::StaticClassInfo(),      &THygOtherSanitary::StaticClassInfo(), &THygGrip::StaticClassInfo(),
        &THygTable::StaticClassInfo(),        &THygStands::StaticClassInfo(),  &THygTechInst::StaticClassInfo(),
        &THygOtherTechInst::StaticClassInfo()};
    return kinds;
}

TSampleHygienic *TSampleHygienic::AddSampleHygienicFromDBTable(TDataBaseTable &Table, std::int32_t IDX,
                                                               TBaseObject *Owner, const TClassInfo &Kind)
{
    const auto kinds = KindClasses();
    // Kinds are compared by the address of their class info. The loader passes 0 for a column it
    // did not find, which ends here.
    if (IDX <= 0 || std::find(kinds.begin(), kinds.end(), &Kind) == kinds.end())
        return nullptr;
    const int row = Table.FindRow(QVariant(IDX), QStringLiteral("IDX"));
    if (row < 0)
        return nullptr;
    // The static_cast relies on the kind check above.
    auto *record = static_cast<TSampleHygienic *>(TBaseObject::CreateInstance(Kind, nullptr, IDX));
    record->BeginInit();
    // Ends the initialization on an exception from a read or setter as well.
    const auto endInit = OnScopeExit([record] { record->EndInit(); });
    record->SetOwner(Owner);
    auto column = [&](const char *Name) { return Table.FieldIndexByName(QLatin1String(Name)); };
    auto value = [&](const char *Name) { return Table.GetFieldAsInteger(row, column(Name)); };
    record->SetRejected(Table.GetFieldAsBoolean(row, column("Rejected")));
    record->SetHygienicLevelAcceptance(value("HygienicLevelAcceptance"));
    record->SetCheckHumanBio(Table.GetFieldAsBoolean(row, column("CheckHumanBio")));
    record->SetHumanBio(value("HumanBio"));
    record->SetDustVisible(value("DustVisible"));
    record->SetDustHardlyVisible(value("DustHardlyVisible"));
    record->SetWasteLooseDirtVisible(value("WasteLooseDirtVisible"));
    // The stored column name is cut to 23 characters.
    record->SetWasteLooseDirtHardlyVisible(value("WasteLooseDirtHardlyVis"));
    // Set last, so a record whose reading threw is not marked loaded here.
    record->SetLoaded(true);
    return record;
}

} // namespace kv
