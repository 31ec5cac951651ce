#pragma once
// One-to-one information records of levels and plans whose classes the calculation and planning
// model completes: here they carry their identity, their owner and the few values the level tree
// reads, and they are built from the tree loader's result tables.

#include "domain/core/BaseObjects.h"
#include "domain/drawings/LevelDrawing.h"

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

KV_LEVEL_RECORD(TProgramInfo, TSingleObject)
KV_LEVEL_RECORD(TFactorInfo, TSingleObject)
KV_LEVEL_RECORD(TCleaningDays, TSingleObject)
KV_LEVEL_RECORD(TParameterInfo, TSingleObject)
KV_LEVEL_RECORD(TParameterTextInfo, TSingleObject)
KV_LEVEL_RECORD(TWPParameterTextInfo, TParameterTextInfo)
KV_LEVEL_RECORD(TWPParameterInfo, TSingleObject)
KV_LEVEL_RECORD(TISOInfo, TSingleObject)
KV_LEVEL_RECORD(TInstructionInfo, TBaseObject)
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
