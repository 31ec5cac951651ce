#pragma once
// Small builders for drawing points and point tables shared by the drawing tests.

#include "domain/drawings/CADFunc.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace kv::test {

inline TCAD_PtInfoRec pt(double x, double y, TCAD_PointType type = TCAD_PointType::ptPlusWall)
{
    TCAD_PtInfoRec p;
    p.PointType = type;
    p.Pt = {x, y};
    return p;
}

inline TCAD_BasePtInfoTblRec table(std::vector<TCAD_PtInfoRec> points, std::uint8_t layer = 0)
{
    TCAD_BasePtInfoTblRec t;
    t.Layer = layer;
    t.Points = std::move(points);
    t.Count = static_cast<std::int32_t>(t.Points.size());
    return t;
}

} // namespace kv::test
