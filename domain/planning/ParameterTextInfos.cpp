/*
 * Keeps twenty captions in one array and moves them between callers, the published properties and
 * database rows. The numbered getters and setters of the header all go through GetParameterText
 * and SetParameterText, which turn caption N into array index N - 1. Single edits take the path
 * that writes on a change, while Clear, AssignTo and the row loader fill the array directly. Both
 * classes share one loader and differ in the class info they pass to it.
 */
#include "domain/planning/ParameterTextInfos.h"

#include "domain/core/DataBaseTable.h"
#include "domain/planning/InfoRecords.h"
#include "platform/typinfo/FieldType.h"

namespace kv {

// Texts 1-9 come before the table's IDX, 10-20 after it.
#define KV_TEXT_PROP(N)                                                                            \
    kv::Published("ParameterText" #N, &TParameterTextInfo::GetParameterText##N, &TParameterTextInfo::SetParameterText##N) \
        .StoredAs("ParamText" #N).StoredIn(TFieldType::ftString, 30).NullAs(QString()).ColumnAt(N <= 9 ? N - 1 : -1)
// Caption 1 gets column 0 and caption 9 column 8; from caption 10 on ColumnAt gets -1 instead of a
// position.
KV_IMPLEMENT_CLASS(TParameterTextInfo, TSingleObject, KV_FACTORY(TParameterTextInfo), KV_TEXT_PROP(1),
                   KV_TEXT_PROP(2), KV_TEXT_PROP(3), KV_TEXT_PROP(4), KV_TEXT_PROP(5), KV_TEXT_PROP(6),
                   KV_TEXT_PROP(7), KV_TEXT_PROP(8), KV_TEXT_PROP(9), KV_TEXT_PROP(10), KV_TEXT_PROP(11),
                   KV_TEXT_PROP(12), KV_TEXT_PROP(13), KV_TEXT_PROP(14), KV_TEXT_PROP(15), KV_TEXT_PROP(16),
                   KV_TEXT_PROP(17), KV_TEXT_PROP(18), KV_TEXT_PROP(19), KV_TEXT_PROP(20))
#undef KV_TEXT_PROP
KV_IMPLEMENT_CLASS(TWPParameterTextInfo, TParameterTextInfo, KV_FACTORY(TWPParameterTextInfo))

TParameterTextInfo::~TParameterTextInfo() = default;

QString TParameterTextInfo::GetParameterText(int N) const
{
    if (N < 1 || N > TextCount)
        return QString();
    // Loads the record on first use, after the range check, so an N out of range costs no load.
    EnsureInit();
    return m_texts[std::size_t(N - 1)];
}

void TParameterTextInfo::SetParameterText(int N, const QString &Value)
{
    if (N >= 1 && N <= TextCount)
        SetRecordField(*this, m_texts[std::size_t(N - 1)], Value);
}

void TParameterTextInfo::Clear()
{
    // Goes round SetRecordField, so a stored record keeps its captions in the table until
    // something else writes it.
    for (QString &text : m_texts)
        text.clear();
}

bool TParameterTextInfo::AnyData() const
{
    if (TSingleObject::AnyData())
        return true;
    for (const QString &text : m_texts)
        if (!text.isEmpty())
            return true;
    return false;
}

void TParameterTextInfo::AssignTo(TBaseObject *Source)
{
    // Reading through the getter makes the source load first; the own captions are assigned
    // without a setter, so copying starts no write here.
    if (auto *src = dynamic_cast<TParameterTextInfo *>(Source))
        for (int n = 1; n <= TextCount; ++n)
            m_texts[std::size_t(n - 1)] = src->GetParameterText(n);
    TSingleObject::AssignTo(Source);
}

TBaseObject *TParameterTextInfo::addFromDBTable(const TClassInfo &AClass, TDataBaseTable &Table, std::int32_t OID,
                                                TBaseObject *AOwner)
{
    // AClass must be TParameterTextInfo or a class derived from it, because the callback casts the
    // new record without a test.
    return LoadRecordRow(AClass, Table, OID, AOwner, [&Table](TBaseObject &Record, int Row) {
        auto &info = static_cast<TParameterTextInfo &>(Record);
        // The column names made once: a bulk load reads many records.
        static const std::array<QString, TextCount> names = [] {
            std::array<QString, TextCount> n;
            for (int i = 0; i < TextCount; ++i)
                n[std::size_t(i)] = QStringLiteral("ParamText%1").arg(i + 1);
            return n;
        }();
        // Index 0 takes "ParamText1" and index 19 "ParamText20". The array is filled directly, so
        // reading a row never counts as an edit.
        for (std::size_t n = 0; n < names.size(); ++n)
            info.m_texts[n] = Table.GetFieldAsString(Row, Table.FieldIndexByName(names[n]));
    });
}

TParameterTextInfo *TParameterTextInfo::AddParameterTextInfoFromDBTable(TDataBaseTable &Table, std::int32_t OID,
                                                                        TBaseObject *AOwner)
{
    return static_cast<TParameterTextInfo *>(addFromDBTable(StaticClassInfo(), Table, OID, AOwner));
}

TWPParameterTextInfo *TWPParameterTextInfo::AddParameterTextInfoFromDBTable(TDataBaseTable &Table, std::int32_t OID,
                                                                            TBaseObject *AOwner)
{
    return static_cast<TWPParameterTextInfo *>(addFromDBTable(StaticClassInfo(), Table, OID, AOwner));
}

} // namespace kv
