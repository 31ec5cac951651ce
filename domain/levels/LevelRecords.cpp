#include "domain/levels/LevelRecords.h"

#include "domain/core/AssignChanged.h"
#include "domain/core/DataBaseTable.h"

namespace kv {

KV_IMPLEMENT_CLASS(TInstructionInfo, TBaseObject, KV_FACTORY(TInstructionInfo),
                   kv::Published("WorkTypeSet", &TInstructionInfo::GetWorkTypeSet, &TInstructionInfo::SetWorkTypeSet),
                   kv::Published("PeriodTypeSet", &TInstructionInfo::GetPeriodTypeSet,
                                 &TInstructionInfo::SetPeriodTypeSet))

TWorkTypes TInstructionInfo::GetWorkTypeSet() const { EnsureInit(); return m_workTypes; }
void TInstructionInfo::SetWorkTypeSet(TWorkTypes Value) { Init(); if (assignChanged(m_workTypes, Value)) Update(); }
TPeriodTypes TInstructionInfo::GetPeriodTypeSet() const { EnsureInit(); return m_periodTypes; }
void TInstructionInfo::SetPeriodTypeSet(TPeriodTypes Value) { Init(); if (assignChanged(m_periodTypes, Value)) Update(); }

TBaseObject *AddRecordFromDBTable(const TClassInfo &AClass, TDataBaseTable &Table, std::int32_t IDX,
                                  TBaseObject *AOwner)
{
    if (IDX <= 0)
        return nullptr;
    const int row = Table.FindRow(IDX, QStringLiteral("IDX"));
    if (row < 0)
        return nullptr;
    TBaseObject *record = TBaseObject::CreateInstance(AClass, nullptr, IDX);
    record->BeginInit();
    try {
        record->SetOwner(AOwner);
        for (int col = 0; col < Table.FieldCount(); ++col) {
            const QString &name = Table.Field(col).Name;
            if (name != QLatin1String("IDX") && name != QLatin1String("OwnerIDX") && IsPublishedProp(*record, name))
                SetPropValue(*record, name, Table.GetField(row, col));
        }
    } catch (...) {
        record->EndInit();
        throw;
    }
    record->EndInit();
    record->SetLoaded(true);
    return record;
}

} // namespace kv
