#pragma once
// One-to-one information records of levels and plans whose classes the calculation and planning
// model completes: here they carry their identity, their owner and the few values the level tree
// reads, and they are built from the tree loader's result tables.

#include "domain/core/BaseObjects.h"
#include "domain/drawings/LevelDrawing.h"
#include "domain/timestandards/CleaningDays.h"
#include "domain/timestandards/ProgramInfos.h"

#include <array>
#include <cstdint>

namespace kv {

class TDataBaseTable;

// The row of Table whose "IDX" is IDX as the mapper's instance of AClass owned by AOwner, its
// published values read from the columns of the same names inside BeginInit/EndInit, marked
// loaded; nullptr for IDX <= 0 or when no row has that IDX.
TBaseObject *AddRecordFromDBTable(const TClassInfo &AClass, TDataBaseTable &Table, std::int32_t IDX,
                                  TBaseObject *AOwner);

#define KV_LEVEL_RECORD(Class, Base)                                                               \
    class Class : public Base {                                                                    \
        KV_CLASS(Class)                                                                            \
    public:                                                                                        \
        using Base::Base;                                                                          \
        static Class *AddFromDBTable(TDataBaseTable &Table, std::int32_t IDX, TBaseObject *AOwner) \
        {                                                                                          \
            return static_cast<Class *>(AddRecordFromDBTable(StaticClassInfo(), Table, IDX, AOwner)); \
        }                                                                                          \
                                                                                                   \
    protected:                                                                                     \
        ~Class() override = default;                                                               \
    };

KV_LEVEL_RECORD(TFactorInfo, TSingleObject)
KV_LEVEL_RECORD(TParameterInfo, TSingleObject)
KV_LEVEL_RECORD(TParameterTextInfo, TSingleObject)
KV_LEVEL_RECORD(TWPParameterTextInfo, TParameterTextInfo)
KV_LEVEL_RECORD(TWPParameterInfo, TSingleObject)
KV_LEVEL_RECORD(TISOInfo, TSingleObject)
KV_LEVEL_RECORD(TPeriodTotalInfo, TSingleObject)
KV_LEVEL_RECORD(TTrimInfoWP, TSingleObject)
KV_LEVEL_RECORD(TInstructionInfo, TBaseObject)
KV_LEVEL_RECORD(TAltCalcInfo, TSingleObject)
KV_LEVEL_RECORD(TAreaCalcInfo, TAltCalcInfo)
KV_LEVEL_RECORD(TSimpleCalcInfo, TAltCalcInfo)
#undef KV_LEVEL_RECORD

// Which trim rounds a level uses: rounds 1-8 of the periods P1-P3.
class TTrimInfo : public TSingleObject {
    KV_CLASS(TTrimInfo)
public:
    using TSingleObject::TSingleObject;
    static constexpr int RoundCount = 24;

    // Flag of round Round (1-8) of period Period (1-3); false outside.
    bool GetRound(int Period, int Round) const;
    // Stores the flag and writes on a change; nothing outside the ranges.
    void SetRound(int Period, int Round, bool Value);
    // The published flags TrimRoundP1R1 ... TrimRoundP3R8.
    bool GetTrimRoundP1R1() const { return GetRound(1, 1); }
    void SetTrimRoundP1R1(bool V) { SetRound(1, 1, V); }
    bool GetTrimRoundP1R2() const { return GetRound(1, 2); }
    void SetTrimRoundP1R2(bool V) { SetRound(1, 2, V); }
    bool GetTrimRoundP1R3() const { return GetRound(1, 3); }
    void SetTrimRoundP1R3(bool V) { SetRound(1, 3, V); }
    bool GetTrimRoundP1R4() const { return GetRound(1, 4); }
    void SetTrimRoundP1R4(bool V) { SetRound(1, 4, V); }
    bool GetTrimRoundP1R5() const { return GetRound(1, 5); }
    void SetTrimRoundP1R5(bool V) { SetRound(1, 5, V); }
    bool GetTrimRoundP1R6() const { return GetRound(1, 6); }
    void SetTrimRoundP1R6(bool V) { SetRound(1, 6, V); }
    bool GetTrimRoundP1R7() const { return GetRound(1, 7); }
    void SetTrimRoundP1R7(bool V) { SetRound(1, 7, V); }
    bool GetTrimRoundP1R8() const { return GetRound(1, 8); }
    void SetTrimRoundP1R8(bool V) { SetRound(1, 8, V); }
    bool GetTrimRoundP2R1() const { return GetRound(2, 1); }
    void SetTrimRoundP2R1(bool V) { SetRound(2, 1, V); }
    bool GetTrimRoundP2R2() const { return GetRound(2, 2); }
    void SetTrimRoundP2R2(bool V) { SetRound(2, 2, V); }
    bool GetTrimRoundP2R3() const { return GetRound(2, 3); }
    void SetTrimRoundP2R3(bool V) { SetRound(2, 3, V); }
    bool GetTrimRoundP2R4() const { return GetRound(2, 4); }
    void SetTrimRoundP2R4(bool V) { SetRound(2, 4, V); }
    bool GetTrimRoundP2R5() const { return GetRound(2, 5); }
    void SetTrimRoundP2R5(bool V) { SetRound(2, 5, V); }
    bool GetTrimRoundP2R6() const { return GetRound(2, 6); }
    void SetTrimRoundP2R6(bool V) { SetRound(2, 6, V); }
    bool GetTrimRoundP2R7() const { return GetRound(2, 7); }
    void SetTrimRoundP2R7(bool V) { SetRound(2, 7, V); }
    bool GetTrimRoundP2R8() const { return GetRound(2, 8); }
    void SetTrimRoundP2R8(bool V) { SetRound(2, 8, V); }
    bool GetTrimRoundP3R1() const { return GetRound(3, 1); }
    void SetTrimRoundP3R1(bool V) { SetRound(3, 1, V); }
    bool GetTrimRoundP3R2() const { return GetRound(3, 2); }
    void SetTrimRoundP3R2(bool V) { SetRound(3, 2, V); }
    bool GetTrimRoundP3R3() const { return GetRound(3, 3); }
    void SetTrimRoundP3R3(bool V) { SetRound(3, 3, V); }
    bool GetTrimRoundP3R4() const { return GetRound(3, 4); }
    void SetTrimRoundP3R4(bool V) { SetRound(3, 4, V); }
    bool GetTrimRoundP3R5() const { return GetRound(3, 5); }
    void SetTrimRoundP3R5(bool V) { SetRound(3, 5, V); }
    bool GetTrimRoundP3R6() const { return GetRound(3, 6); }
    void SetTrimRoundP3R6(bool V) { SetRound(3, 6, V); }
    bool GetTrimRoundP3R7() const { return GetRound(3, 7); }
    void SetTrimRoundP3R7(bool V) { SetRound(3, 7, V); }
    bool GetTrimRoundP3R8() const { return GetRound(3, 8); }
    void SetTrimRoundP3R8(bool V) { SetRound(3, 8, V); }
    // Copies the 24 flags with one write.
    void AssignTo(TBaseObject *Source) override;
    static TTrimInfo *AddFromDBTable(TDataBaseTable &Table, std::int32_t IDX, TBaseObject *AOwner)
    {
        return static_cast<TTrimInfo *>(AddRecordFromDBTable(StaticClassInfo(), Table, IDX, AOwner));
    }

protected:
    ~TTrimInfo() override = default;

private:
    std::array<bool, RoundCount> m_rounds{};
};

// Standard work on trim rounds.
class TTrimInfo2 : public TTrimInfo {
    KV_CLASS(TTrimInfo2)
public:
    using TTrimInfo::TTrimInfo;
    static TTrimInfo2 *AddFromDBTable(TDataBaseTable &Table, std::int32_t IDX, TBaseObject *AOwner)
    {
        return static_cast<TTrimInfo2 *>(AddRecordFromDBTable(StaticClassInfo(), Table, IDX, AOwner));
    }

protected:
    ~TTrimInfo2() override = default;
};

} // namespace kv
