#pragma once
// A grid manager whose floor-type kind answers each room's pattern from a table the test fills,
// in place of the rooms' floor objects.

#include "app/cad/patterns/GridManagers.h"

#include <unordered_map>

namespace kv::test {

class TTablePatterns : public TPatternOperation {
public:
    explicit TTablePatterns(const std::unordered_map<TLevel *, TGrid *> &Table) : TPatternOperation(nullptr), m_table(Table) {}
    void CollectLevelGrids() override
    {
        if (const auto it = m_table.find(CurrentObject); it != m_table.end())
            AddGrid(it->second);
    }
    bool LevelMatchesFilter(TLevel *, bool, std::uint8_t) override { return true; }

protected:
    TGridType operationKind() const override { return TGridType::gtFloorType; }

private:
    const std::unordered_map<TLevel *, TGrid *> &m_table;
};

class TTableGridManager : public TGridManager {
public:
    std::unique_ptr<TPatternOperation> CreateOperation(TGridType Kind) override
    {
        return Kind == TGridType::gtFloorType ? std::make_unique<TTablePatterns>(Patterns) : nullptr;
    }
    std::unordered_map<TLevel *, TGrid *> Patterns;
};

} // namespace kv::test
