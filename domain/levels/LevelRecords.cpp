#include "domain/levels/LevelRecords.h"

#include "domain/core/DataBaseTable.h"

namespace kv {

KV_IMPLEMENT_CLASS(TFactorInfo, TSingleObject, KV_FACTORY(TFactorInfo))
KV_IMPLEMENT_CLASS(TParameterInfo, TSingleObject, KV_FACTORY(TParameterInfo))
KV_IMPLEMENT_CLASS(TParameterTextInfo, TSingleObject, KV_FACTORY(TParameterTextInfo))
KV_IMPLEMENT_CLASS(TWPParameterTextInfo, TParameterTextInfo, KV_FACTORY(TWPParameterTextInfo))
KV_IMPLEMENT_CLASS(TWPParameterInfo, TSingleObject, KV_FACTORY(TWPParameterInfo))
KV_IMPLEMENT_CLASS(TISOInfo, TSingleObject, KV_FACTORY(TISOInfo))
KV_IMPLEMENT_CLASS(TPeriodTotalInfo, TSingleObject, KV_FACTORY(TPeriodTotalInfo))
KV_IMPLEMENT_CLASS(TTrimInfoWP, TSingleObject, KV_FACTORY(TTrimInfoWP))
KV_IMPLEMENT_CLASS(TInstructionInfo, TBaseObject, KV_FACTORY(TInstructionInfo))
KV_IMPLEMENT_CLASS(TAltCalcInfo, TSingleObject, KV_FACTORY(TAltCalcInfo))
KV_IMPLEMENT_CLASS(TAreaCalcInfo, TAltCalcInfo, KV_FACTORY(TAreaCalcInfo))
KV_IMPLEMENT_CLASS(TSimpleCalcInfo, TAltCalcInfo, KV_FACTORY(TSimpleCalcInfo))
KV_IMPLEMENT_CLASS(TTrimInfo, TSingleObject, KV_FACTORY(TTrimInfo),
                   kv::Published("TrimRoundP1R1", &TTrimInfo::GetTrimRoundP1R1, &TTrimInfo::SetTrimRoundP1R1),
                   kv::Published("TrimRoundP1R2", &TTrimInfo::GetTrimRoundP1R2, &TTrimInfo::SetTrimRoundP1R2),
                   kv::Published("TrimRoundP1R3", &TTrimInfo::GetTrimRoundP1R3, &TTrimInfo::SetTrimRoundP1R3),
                   kv::Published("TrimRoundP1R4", &TTrimInfo::GetTrimRoundP1R4, &TTrimInfo::SetTrimRoundP1R4),
                   kv::Published("TrimRoundP1R5", &TTrimInfo::GetTrimRoundP1R5, &TTrimInfo::SetTrimRoundP1R5),
                   kv::Published("TrimRoundP1R6", &TTrimInfo::GetTrimRoundP1R6, &TTrimInfo::SetTrimRoundP1R6),
                   kv::Published("TrimRoundP1R7", &TTrimInfo::GetTrimRoundP1R7, &TTrimInfo::SetTrimRoundP1R7),
                   kv::Published("TrimRoundP1R8", &TTrimInfo::GetTrimRoundP1R8, &TTrimInfo::SetTrimRoundP1R8),
                   kv::Published("TrimRoundP2R1", &TTrimInfo::GetTrimRoundP2R1, &TTrimInfo::SetTrimRoundP2R1),
                   kv::Published("TrimRoundP2R2", &TTrimInfo::GetTrimRoundP2R2, &TTrimInfo::SetTrimRoundP2R2),
                   kv::Published("TrimRoundP2R3", &TTrimInfo::GetTrimRoundP2R3, &TTrimInfo::SetTrimRoundP2R3),
                   kv::Published("TrimRoundP2R4", &TTrimInfo::GetTrimRoundP2R4, &TTrimInfo::SetTrimRoundP2R4),
                   kv::Published("TrimRoundP2R5", &TTrimInfo::GetTrimRoundP2R5, &TTrimInfo::SetTrimRoundP2R5),
                   kv::Published("TrimRoundP2R6", &TTrimInfo::GetTrimRoundP2R6, &TTrimInfo::SetTrimRoundP2R6),
                   kv::Published("TrimRoundP2R7", &TTrimInfo::GetTrimRoundP2R7, &TTrimInfo::SetTrimRoundP2R7),
                   kv::Published("TrimRoundP2R8", &TTrimInfo::GetTrimRoundP2R8, &TTrimInfo::SetTrimRoundP2R8),
                   kv::Published("TrimRoundP3R1", &TTrimInfo::GetTrimRoundP3R1, &TTrimInfo::SetTrimRoundP3R1),
                   kv::Published("TrimRoundP3R2", &TTrimInfo::GetTrimRoundP3R2, &TTrimInfo::SetTrimRoundP3R2),
                   kv::Published("TrimRoundP3R3", &TTrimInfo::GetTrimRoundP3R3, &TTrimInfo::SetTrimRoundP3R3),
                   kv::Published("TrimRoundP3R4", &TTrimInfo::GetTrimRoundP3R4, &TTrimInfo::SetTrimRoundP3R4),
                   kv::Published("TrimRoundP3R5", &TTrimInfo::GetTrimRoundP3R5, &TTrimInfo::SetTrimRoundP3R5),
                   kv::Published("TrimRoundP3R6", &TTrimInfo::GetTrimRoundP3R6, &TTrimInfo::SetTrimRoundP3R6),
                   kv::Published("TrimRoundP3R7", &TTrimInfo::GetTrimRoundP3R7, &TTrimInfo::SetTrimRoundP3R7),
                   kv::Published("TrimRoundP3R8", &TTrimInfo::GetTrimRoundP3R8, &TTrimInfo::SetTrimRoundP3R8))
KV_IMPLEMENT_CLASS(TTrimInfo2, TTrimInfo, KV_FACTORY(TTrimInfo2))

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

bool TTrimInfo::GetRound(int Period, int Round) const
{
    if (Period < 1 || Period > 3 || Round < 1 || Round > 8)
        return false;
    EnsureInit();
    return m_rounds[std::size_t((Period - 1) * 8 + Round - 1)];
}

void TTrimInfo::SetRound(int Period, int Round, bool Value)
{
    if (Period < 1 || Period > 3 || Round < 1 || Round > 8)
        return;
    Init();
    bool &flag = m_rounds[std::size_t((Period - 1) * 8 + Round - 1)];
    if (flag == Value)
        return;
    flag = Value;
    Update();
}

void TTrimInfo::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TTrimInfo *>(Source)) {
        BeginUpdate();
        for (int p = 1; p <= 3; ++p)
            for (int r = 1; r <= 8; ++r)
                SetRound(p, r, src->GetRound(p, r));
        EndUpdate();
    }
    TSingleObject::AssignTo(Source);
}


} // namespace kv
