#include "domain/planning/ISOInfos.h"

#include "domain/core/DataBaseTable.h"
#include "domain/planning/InfoRecords.h"
#include "platform/typinfo/FieldType.h"

namespace kv {

#define KV_ISO_PROP(N)                                                                             \
    kv::Published("ISOCode" #N, &TISOInfo::GetISOCode##N, &TISOInfo::SetISOCode##N)               \
        .StoredIn(TFieldType::ftString, 12).NullAs(QString())
KV_IMPLEMENT_CLASS(TISOInfo, TSingleObject, KV_FACTORY(TISOInfo), KV_ISO_PROP(1), KV_ISO_PROP(2), KV_ISO_PROP(3),
                   KV_ISO_PROP(4), KV_ISO_PROP(5), KV_ISO_PROP(6))
#undef KV_ISO_PROP

QString TISOInfo::GetISOCode(int N) const
{
    if (N < 1 || N > CodeCount)
        return QString();
    EnsureInit();
    return m_codes[std::size_t(N - 1)];
}

void TISOInfo::SetISOCode(int N, const QString &Value)
{
    if (N >= 1 && N <= CodeCount)
        SetRecordField(*this, m_codes[std::size_t(N - 1)], Value);
}

bool TISOInfo::AnyData() const
{
    if (TSingleObject::AnyData())
        return true;
    for (const QString &code : m_codes)
        if (!code.isEmpty())
            return true;
    return false;
}

void TISOInfo::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TISOInfo *>(Source))
        for (int n = 1; n <= CodeCount; ++n)
            m_codes[std::size_t(n - 1)] = src->GetISOCode(n);
    TSingleObject::AssignTo(Source);
}

TISOInfo *TISOInfo::AddISOInfoFromDBTable(TDataBaseTable &Table, std::int32_t OID, TBaseObject *AOwner)
{
    return static_cast<TISOInfo *>(
        LoadRecordRow(StaticClassInfo(), Table, OID, AOwner, [&Table](TBaseObject &Record, int Row) {
            auto &info = static_cast<TISOInfo &>(Record);
            for (int n = 1; n <= CodeCount; ++n)
                info.m_codes[std::size_t(n - 1)] =
                    Table.GetFieldAsString(Row, Table.FieldIndexByName(QStringLiteral("ISOCode%1").arg(n)));
        }));
}

} // namespace kv
