#pragma once
// Cleaning programmes: for each period P1, P2, P3 the day codes of the cleaning days, the thorough
// floor days and the thorough inventory days, with their compact text form ("311", "12.2.1").
// Day codes are signed bytes: 0 … 31 days, -1 no value, -2 no cleaning, -3 … -12 the frequencies
// every second day … yearly; their texts use the active user's programme symbols.

#include "domain/core/BaseLists.h"
#include "domain/vocabulary/DomainEnums.h"

#include <array>
#include <cstdint>
#include <memory>

namespace kv {

class TDataBaseTable;
class TProgramInfo;

// The text of one day code: "?" with no active user; the number, "" for -1, "-" for -2, the
// user's symbol for -3 … -12, "?" for any other value.
QString PgmPartAsString(std::int8_t Value);
// The day code of one part text: 0 with no active user; -1 for "" and unknown texts, -2 for "-",
// -3 … -12 for the symbols, the number for a number text. Raises EConvertError for a text that
// looks like a number but is none ("5x") and for a number above 127.
std::int8_t StringToPgmPart(const QString &Part);
// The programme-code text of three codes: the parts joined by "." when a part has two digits
// (so that it reads back), else run together.
QString PgmCodeText(std::int8_t Days, std::int8_t ThoFlo, std::int8_t ThoInv);

// The three day codes of one period (not persistent; saved through its programme record).
class TPgmCode : public TObject {
public:
    explicit TPgmCode(TProgramInfo *AOwner = nullptr) : m_owner(AOwner) {}

    // All three to -1 without saving.
    void Clear() { m_days = m_thoFlo = m_thoInv = -1; }
    // The owner's lazy load first.
    std::int8_t GetDays() const;
    std::int8_t GetThoFlo() const;
    std::int8_t GetThoInv() const;
    // Store and save the owner on a change.
    void SetDays(std::int8_t Value) { set(m_days, Value); }
    void SetThoFlo(std::int8_t Value) { set(m_thoFlo, Value); }
    void SetThoInv(std::int8_t Value) { set(m_thoInv, Value); }
    // Copies the three values (no save).
    void Assign(const TPgmCode &Other);
    bool Compare(const TPgmCode &Other) const;
    // Days is 1 … 31 or a frequency code -3 … -12.
    bool ActiveDay() const;
    bool Cleaning(TObjectType ObjectType) const;
    QString GetDaysStr() const { return PgmPartAsString(GetDays()); }
    QString GetThoFloStr() const { return PgmPartAsString(GetThoFlo()); }
    QString GetThoInvStr() const { return PgmPartAsString(GetThoInv()); }
    QString GetStr() const { return PgmCodeText(GetDays(), GetThoFlo(), GetThoInv()); }
    // Reads a programme-code text; raises EConvertError out of a bad part (the parts before it
    // are set, the ones after stay -1).
    void SetStr(const QString &Text);

private:
    void load() const;
    void set(std::int8_t &Field, std::int8_t Value);

    TProgramInfo *m_owner;
    std::int8_t m_days = -1;
    std::int8_t m_thoFlo = -1;
    std::int8_t m_thoInv = -1;
};

class TProgramInfo : public TSingleObject {
    KV_CLASS(TProgramInfo)
public:
    explicit TProgramInfo(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    TPgmCode *GetP1() const { EnsureInit(); return m_codes[0].get(); }
    TPgmCode *GetP2() const { EnsureInit(); return m_codes[1].get(); }
    TPgmCode *GetP3() const { EnsureInit(); return m_codes[2].get(); }

#define KV_PGM_CODE_PROPS(N)                                                                       \
    std::int8_t GetP##N##Days() const { return GetP##N()->GetDays(); }                            \
    void SetP##N##Days(std::int8_t V) { GetP##N()->SetDays(V); }                                  \
    std::int8_t GetP##N##ThoFlo() const { return GetP##N()->GetThoFlo(); }                        \
    void SetP##N##ThoFlo(std::int8_t V) { GetP##N()->SetThoFlo(V); }                              \
    std::int8_t GetP##N##ThoInv() const { return GetP##N()->GetThoInv(); }                        \
    void SetP##N##ThoInv(std::int8_t V) { GetP##N()->SetThoInv(V); }                              \
    QString GetPgmP##N() const { EnsureInit(); return m_pgm[N - 1]; }                              \
    void SetPgmP##N(const QString &V) { SetStringField(m_pgm[N - 1], V); }                        \
    QString GetAltPgmP##N() const { EnsureInit(); return m_altPgm[N - 1]; }                        \
    void SetAltPgmP##N(const QString &V) { SetStringField(m_altPgm[N - 1], V); }                  \
    QString GetProgramCode##N() const { return GetP##N()->GetStr(); }                             \
    void SetProgramCode##N(const QString &V) { GetP##N()->SetStr(V); }                            \
    QString GetPgmPrioritizedP##N() const { return GetPgmPrioritized(TPeriodType::ptPeriod##N); }
    KV_PGM_CODE_PROPS(1)
    KV_PGM_CODE_PROPS(2)
    KV_PGM_CODE_PROPS(3)
#undef KV_PGM_CODE_PROPS

    // By period type (ptPeriodN and ptPeriodNTrim select period N; others none: 0, no change).
    std::int8_t GetDays(TPeriodType PeriodType) const;
    std::int8_t GetThoFlo(TPeriodType PeriodType) const;
    std::int8_t GetThoInv(TPeriodType PeriodType) const;
    void SetDays(TPeriodType PeriodType, std::int8_t Value);
    void SetThoFlo(TPeriodType PeriodType, std::int8_t Value);
    void SetThoInv(TPeriodType PeriodType, std::int8_t Value);
    void GetValues(TPeriodType PeriodType, std::int8_t &Days, std::int8_t &ThoFlo, std::int8_t &ThoInv) const;
    // GetValues with the codes -1 … -12 read as 0 (day counts only).
    void GetValuesRev(TPeriodType PeriodType, std::int8_t &Days, std::int8_t &ThoFlo, std::int8_t &ThoInv) const;
    void SetValues(TPeriodType PeriodType, std::int8_t Days, std::int8_t ThoFlo, std::int8_t ThoInv);
    // ptP1 … ptP3 / ptPeriod1 … ptPeriod3 exactly; nullptr for every other type.
    TPgmCode *GetPgmCode(TPgmType PgmType) const;
    TPgmCode *GetPgmCode(TPeriodType PeriodType) const;
    // The selected period's text form / alternative text; empty for none.
    QString GetProgramCode(TPeriodType PeriodType) const;
    QString GetAltPgmCode(TPeriodType PeriodType) const;
    // The alternative text when not empty, else the text of GetPgmCode(PeriodType).
    QString GetPgmPrioritized(TPeriodType PeriodType) const;
    bool Cleaning(TPeriodType PeriodType, TObjectType ObjectType) const;
    bool ActiveDay(TPeriodType PeriodType) const;
    // The three periods joined into one code; Plus marks a mixed frequency with "*".
    QString GetPgmCodeJoint(bool Plus) const;
    QString GetPgmJoint() const { return GetPgmCodeJoint(false); }
    QString GetPgmJointPlus() const { return GetPgmCodeJoint(true); }
    // The three codes equal; without CodesOnly also the six texts (case-sensitive).
    bool Compare(const TProgramInfo &Other, bool CodesOnly) const;

    // Stored, or an alternative text, or a day code not -1.
    bool AnyData() const override;
    void AssignTo(TBaseObject *Source) override;
    void ClearAssociations() override;

protected:
    ~TProgramInfo() override;

private:
    // 0 … 2 for the period a type selects; -1 for none.
    static int periodIndex(TPeriodType Type);
    TPgmCode *code(TPeriodType Type) const;

    std::array<std::unique_ptr<TPgmCode>, 3> m_codes;
    std::array<QString, 3> m_pgm;
    std::array<QString, 3> m_altPgm;
};

class TProgramInfoList : public TBaseList {
    KV_CLASS(TProgramInfoList)
public:
    using TBaseList::TBaseList;

    TProgramInfo *GetItems(int Index) { return static_cast<TProgramInfo *>(GetItem(Index)); }
    // The row of Table whose "IDX" is IDX as the mapper's record owned by AOwner, marked loaded;
    // nullptr for IDX <= 0 or a missing row.
    static TProgramInfo *AddProgramInfoFromDBTable(TDataBaseTable &Table, std::int32_t IDX, TBaseObject *AOwner);

protected:
    ~TProgramInfoList() override = default;
};

} // namespace kv
