#pragma once
// Trim-round switches: which of the eight trim rounds of the periods P1, P2 and P3 are on. A
// level's used trim rounds (TTrimInfo), its rounds that take the standard trim work (TTrimInfo2),
// and a work plan's rounds with standard trim work, one switch per round for all periods alike
// (TTrimInfoWP).

#include "domain/core/BaseObjects.h"
#include "domain/vocabulary/DomainEnums.h"

#include <array>
#include <cstdint>

namespace kv {

class TDataBaseTable;

class TTrimInfo : public TSingleObject {
    KV_CLASS(TTrimInfo)
public:
    // Every switch on.
    explicit TTrimInfo(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    // Switch of round Round (1-8) of period Period (1-3); false outside the ranges.
    bool GetRound(int Period, int Round) const;
    // Stores the switch and writes on a change; nothing outside the ranges.
    void SetRound(int Period, int Round, bool Value);

#define KV_TRIM_ROUND(Pn, Rn)                                                                      \
    bool GetTrimRoundP##Pn##R##Rn() const { return GetRound(Pn, Rn); }                             \
    void SetTrimRoundP##Pn##R##Rn(bool V) { SetRound(Pn, Rn, V); }
#define KV_TRIM_PERIOD(Pn)                                                                         \
    KV_TRIM_ROUND(Pn, 1) KV_TRIM_ROUND(Pn, 2) KV_TRIM_ROUND(Pn, 3) KV_TRIM_ROUND(Pn, 4)            \
    KV_TRIM_ROUND(Pn, 5) KV_TRIM_ROUND(Pn, 6) KV_TRIM_ROUND(Pn, 7) KV_TRIM_ROUND(Pn, 8)
    KV_TRIM_PERIOD(1)
    KV_TRIM_PERIOD(2)
    KV_TRIM_PERIOD(3)
#undef KV_TRIM_PERIOD
#undef KV_TRIM_ROUND

    // The switch of TrimRound in the period of PeriodType (P1: ptPeriod1, its first trim and trims
    // 2-8; likewise P2 and P3); true for any other period type or trNone.
    bool GetTrimRoundValue(TPeriodType PeriodType, TTrimRoundType TrimRound) const;
    // Sets that switch; any other period type or trNone is ignored.
    void SetTrimRoundValue(TPeriodType PeriodType, TTrimRoundType TrimRound, bool Value);
    // Every switch on / off, with one write when something changed.
    void SetAllON();
    void SetAllOFF();

    // Some switch is off (a record at its defaults needs no storing).
    bool AnyData() const override;
    // Takes Source's switches (any TTrimInfo), then the inherited part.
    void AssignTo(TBaseObject *Source) override;
    // The switches from the row's columns "TrimRoundP1R1" ... "TrimRoundP3R8", without writing.
    void AssignValuesFromDBTable(TDataBaseTable &Table, int Row);

    // The row of Table whose "IDX" is OID as the mapper's TTrimInfo for it, owned by AOwner and
    // marked loaded; nullptr for an OID of 0 or less or a missing row.
    static TTrimInfo *AddTrimInfoFromDBTable(TDataBaseTable &Table, std::int32_t OID, TBaseObject *AOwner);

    static constexpr int RoundCount = 24;

protected:
    ~TTrimInfo() override = default;
    // The bulk load for a class of this family.
    static TBaseObject *addFromDBTable(const TClassInfo &AClass, TDataBaseTable &Table, std::int32_t OID,
                                       TBaseObject *AOwner);

private:
    void setAll(bool Value);
    std::array<bool, RoundCount> m_rounds{};
};

// The same switches under a class of its own (stored apart): the rounds with standard trim work.
class TTrimInfo2 : public TTrimInfo {
    KV_CLASS(TTrimInfo2)
public:
    using TTrimInfo::TTrimInfo;
    // As TTrimInfo's loader, making a TTrimInfo2.
    static TTrimInfo2 *AddTrimInfoFromDBTable(TDataBaseTable &Table, std::int32_t OID, TBaseObject *AOwner);

protected:
    ~TTrimInfo2() override = default;
};

// A work plan's rounds with standard trim work: one switch per round, for every period.
class TTrimInfoWP : public TSingleObject {
    KV_CLASS(TTrimInfoWP)
public:
    // Round 1 on, rounds 2-8 off.
    explicit TTrimInfoWP(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

#define KV_TRIM_WP_ROUND(R)                                                                        \
    bool GetTrimRound##R() const { return get(R); }                                                \
    void SetTrimRound##R(bool V) { set(R, V); }
    KV_TRIM_WP_ROUND(1) KV_TRIM_WP_ROUND(2) KV_TRIM_WP_ROUND(3) KV_TRIM_WP_ROUND(4)
    KV_TRIM_WP_ROUND(5) KV_TRIM_WP_ROUND(6) KV_TRIM_WP_ROUND(7) KV_TRIM_WP_ROUND(8)
#undef KV_TRIM_WP_ROUND

    // Switch of rounds 1-8; true for trNone.
    bool GetTrimRoundValue(TTrimRoundType TrimRound) const;
    // Sets switch 1-8; trNone is ignored.
    void SetTrimRoundValue(TTrimRoundType TrimRound, bool Value);
    // Round 1 on, rounds 2-8 off, without writing.
    void SetDefaultValues();

    // Round 1 is off or some round 2-8 is on.
    bool AnyData() const override;
    void AssignTo(TBaseObject *Source) override;

    // The row of Table whose "IDX" is OID (columns "TrimRound1" ... "TrimRound8") as the mapper's
    // TTrimInfoWP for it, owned by AOwner and marked loaded; nullptr for an OID of 0 or less or a
    // missing row.
    static TTrimInfoWP *AddTrimInfoWPFromDBTable(TDataBaseTable &Table, std::int32_t OID, TBaseObject *AOwner);

protected:
    ~TTrimInfoWP() override = default;

private:
    bool get(int Round) const;
    void set(int Round, bool Value);
    std::array<bool, 8> m_rounds{};
};

} // namespace kv
