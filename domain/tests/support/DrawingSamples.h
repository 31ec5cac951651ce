#pragma once
// Small stored floor-plan drawings for the tests that need a level with a drawing.

#include "domain/drawings/CADFunc.h"
#include "domain/drawings/LevelDrawing.h"

#include <memory>
#include <utility>

namespace kv::test {

// A drawing of one room of 10 × 5 m (world units of centimetres).
inline std::unique_ptr<TCAD_CADObjectsRec> OneRoomDrawing()
{
    auto d = InitializeCADPtr();
    TCAD_CADObjectRec o;
    for (auto [x, y] : {std::pair{0, 0}, {1000, 0}, {1000, 500}, {0, 500}}) {
        TCAD_PtInfoRec p;
        p.PointType = o.Walls.Points.empty() ? TCAD_PointType::ptPlusWallStart : TCAD_PointType::ptPlusWall;
        p.Pt = {double(x), double(y)};
        o.Walls.Points.push_back(p);
    }
    o.Walls.Count = 4;
    d->Objects.push_back(o);
    d->Count = 1;
    return d;
}

} // namespace kv::test
