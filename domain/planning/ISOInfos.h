#pragma once
// Six classification codes of a level or work plan; the customer names the six classifications.

#include "domain/core/BaseObjects.h"

#include <QString>

#include <array>
#include <cstdint>

namespace kv {

class TDataBaseTable;

class TISOInfo : public TSingleObject {
    KV_CLASS(TISOInfo)
public:
    using TSingleObject::TSingleObject;

    static constexpr int CodeCount = 6;
    // Code N (1-6); empty for any other N.
    QString GetISOCode(int N) const;
    // Stores code N (1-6) and writes on a change; any other N is ignored.
    void SetISOCode(int N, const QString &Value);
#define KV_ISO_CODE(N)                                                                             \
    QString GetISOCode##N() const { return GetISOCode(N); }                                        \
    void SetISOCode##N(const QString &V) { SetISOCode(N, V); }
    KV_ISO_CODE(1) KV_ISO_CODE(2) KV_ISO_CODE(3) KV_ISO_CODE(4) KV_ISO_CODE(5) KV_ISO_CODE(6)
#undef KV_ISO_CODE

    // Stored (OID > 0) or some code not empty.
    bool AnyData() const override;
    // Takes Source's codes (any TISOInfo, through its getters), then the inherited part.
    void AssignTo(TBaseObject *Source) override;

    // The row of Table whose "IDX" is OID (columns "ISOCode1" ... "ISOCode6") as the mapper's
    // record for it, owned by AOwner and marked loaded; nullptr for an OID of 0 or less or a
    // missing row.
    static TISOInfo *AddISOInfoFromDBTable(TDataBaseTable &Table, std::int32_t OID, TBaseObject *AOwner);

protected:
    ~TISOInfo() override = default;

private:
    std::array<QString, CodeCount> m_codes;
};

} // namespace kv
