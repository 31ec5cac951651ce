#pragma once
// Captions of the free parameter values of a basis model or work plan (TParameterTextInfo), and
// under a class of its own, stored apart, the captions of a basis model's work-plan parameters
// (TWPParameterTextInfo).

#include "domain/core/BaseObjects.h"

#include <QString>

#include <array>
#include <cstdint>

namespace kv {

class TDataBaseTable;

class TParameterTextInfo : public TSingleObject {
    KV_CLASS(TParameterTextInfo)
public:
    using TSingleObject::TSingleObject;

    static constexpr int TextCount = 20;
    // Caption N (1-20); empty for any other N.
    QString GetParameterText(int N) const;
    // Stores caption N (1-20) and writes on a change; any other N is ignored.
    void SetParameterText(int N, const QString &Value);
#define KV_PARAMETER_TEXT(N)                                                                       \
    QString GetParameterText##N() const { return GetParameterText(N); }                            \
    void SetParameterText##N(const QString &V) { SetParameterText(N, V); }
    KV_PARAMETER_TEXT(1) KV_PARAMETER_TEXT(2) KV_PARAMETER_TEXT(3) KV_PARAMETER_TEXT(4) KV_PARAMETER_TEXT(5)
    KV_PARAMETER_TEXT(6) KV_PARAMETER_TEXT(7) KV_PARAMETER_TEXT(8) KV_PARAMETER_TEXT(9) KV_PARAMETER_TEXT(10)
    KV_PARAMETER_TEXT(11) KV_PARAMETER_TEXT(12) KV_PARAMETER_TEXT(13) KV_PARAMETER_TEXT(14)
    KV_PARAMETER_TEXT(15) KV_PARAMETER_TEXT(16) KV_PARAMETER_TEXT(17) KV_PARAMETER_TEXT(18)
    KV_PARAMETER_TEXT(19) KV_PARAMETER_TEXT(20)
#undef KV_PARAMETER_TEXT

    // Every caption empty, without writing.
    void Clear();
    // Stored (OID > 0) or some caption not empty.
    bool AnyData() const override;
    // Takes Source's captions (any TParameterTextInfo, through its getters), then the inherited part.
    void AssignTo(TBaseObject *Source) override;

    // The row of Table whose "IDX" is OID (columns "ParamText1" ... "ParamText20") as the mapper's
    // record of this class for it, owned by AOwner and marked loaded; nullptr for an OID of 0 or
    // less or a missing row.
    static TParameterTextInfo *AddParameterTextInfoFromDBTable(TDataBaseTable &Table, std::int32_t OID,
                                                               TBaseObject *AOwner);

protected:
    ~TParameterTextInfo() override;
    // The bulk load for a class of this family.
    static TBaseObject *addFromDBTable(const TClassInfo &AClass, TDataBaseTable &Table, std::int32_t OID,
                                       TBaseObject *AOwner);

private:
    std::array<QString, TextCount> m_texts;
};

class TWPParameterTextInfo : public TParameterTextInfo {
    KV_CLASS(TWPParameterTextInfo)
public:
    using TParameterTextInfo::TParameterTextInfo;
    // As the inherited loader, making a TWPParameterTextInfo.
    static TWPParameterTextInfo *AddParameterTextInfoFromDBTable(TDataBaseTable &Table, std::int32_t OID,
                                                                 TBaseObject *AOwner);

protected:
    ~TWPParameterTextInfo() override = default;
};

} // namespace kv
