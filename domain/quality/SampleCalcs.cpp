/*
 * Answers the sampling questions of an inspection from fixed tables: sample sizes, acceptance and
 * rejection numbers, risks, quality levels and hygienic room types. A lot size becomes a code
 * letter and that a table row, the AQL becomes a column, and lookup reads the cell, stepping down
 * from double to single sampling and on to the whole lot when a plan does not fit. The calculator
 * keeps no state, and ProcessSampleCalc hands out its one shared instance. RegisterSampleCalc
 * hooks that instance and the room type list into TPDList during static initialisation.
 */
#include "domain/quality/SampleCalcs.h"

#include "domain/core/PDInterface.h"
#include "domain/core/Proxies.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SampleHygienics.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

namespace kv {

namespace {

// One cell of a plan table: inspect N items, accept with up to Ac nonconforming ones and reject
// from Re on. In the single plans Re is Ac + 1, so each count gives a verdict; in a first double
// sample the counts between them call for the second sample.
struct TPlan {
    std::int32_t N, Ac, Re;
};
// 17 code-letter rows ("1", A … R without I and O) by six AQL columns (1.0, 1.5, 2.5, 4.0, 6.5, 10).
using TSamplingTable = std::array<std::array<TPlan, 6>, 17>;
// Must equal the row count of TSamplingTable and the number of letters in rowOfLetter, because a
// letter's position there is used directly as the row index of each plan table.
constexpr int kRowCount = 17;

// --- ISO 2859-1, general inspection level II -------------------------------------------------------
// Arrows of the standard are followed to the plan they point at; a cell where a double table refers
// to single sampling holds -1. Row R repeats row Q.

constexpr TSamplingTable kIsoSingleNormal = {{
    {{{1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}}}, // 1
    {{{13, 0, 1}, {8, 0, 1}, {5, 0, 1}, {3, 0, 1}, {2, 0, 1}, {5, 1, 2}}}, // A
    {{{13, 0, 1}, {8, 0, 1}, {5, 0, 1}, {3, 0, 1}, {2, 0, 1}, {5, 1, 2}}}, // B
    {{{13, 0, 1}, {8, 0, 1}, {5, 0, 1}, {3, 0, 1}, {8, 1, 2}, {5, 1, 2}}}, // C
    {{{13, 0, 1}, {8, 0, 1}, {5, 0, 1}, {13, 1, 2}, {8, 1, 2}, {8, 2, 3}}}, // D
    {{{13, 0, 1}, {8, 0, 1}, {20, 1, 2}, {13, 1, 2}, {13, 2, 3}, {13, 3, 4}}}, // E
    {{{13, 0, 1}, {32, 1, 2}, {20, 1, 2}, {20, 2, 3}, {20, 3, 4}, {20, 5, 6}}}, // F
    {{{50, 1, 2}, {32, 1, 2}, {32, 2, 3}, {32, 3, 4}, {32, 5, 6}, {32, 7, 8}}}, // G
    {{{50, 1, 2}, {50, 2, 3}, {50, 3, 4}, {50, 5, 6}, {50, 7, 8}, {50, 10, 11}}}, // H
    {{{80, 2, 3}, {80, 3, 4}, {80, 5, 6}, {80, 7, 8}, {80, 10, 11}, {80, 14, 15}}}, // J
    {{{125, 3, 4}, {125, 5, 6}, {125, 7, 8}, {125, 10, 11}, {125, 14, 15}, {125, 21, 22}}}, // K
    {{{200, 5, 6}, {200, 7, 8}, {200, 10, 11}, {200, 14, 15}, {200, 21, 22}, {125, 21, 22}}}, // L
    {{{315, 7, 8}, {315, 10, 11}, {315, 14, 15}, {315, 21, 22}, {200, 21, 22}, {125, 21, 22}}}, // M
    {{{500, 10, 11}, {500, 14, 15}, {500, 21, 22}, {315, 21, 22}, {200, 21, 22}, {125, 21, 22}}}, // N
    {{{800, 14, 15}, {800, 21, 22}, {500, 21, 22}, {315, 21, 22}, {200, 21, 22}, {125, 21, 22}}}, // P
    {{{1250, 21, 22}, {800, 21, 22}, {500, 21, 22}, {315, 21, 22}, {200, 21, 22}, {125, 21, 22}}}, // Q
    {{{1250, 21, 22}, {800, 21, 22}, {500, 21, 22}, {315, 21, 22}, {200, 21, 22}, {125, 21, 22}}}, // R
}};
// Tightened plans keep or enlarge the sample, or accept less. Row J at AQL 4.0 inspects 80 items
// either way, but accepts 5 here against 7 in the normal table.
constexpr TSamplingTable kIsoSingleTightened = {{
    {{{1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}}}, // 1
    {{{20, 0, 1}, {13, 0, 1}, {8, 0, 1}, {5, 0, 1}, {3, 0, 1}, {8, 1, 2}}}, // A
    {{{20, 0, 1}, {13, 0, 1}, {8, 0, 1}, {5, 0, 1}, {3, 0, 1}, {8, 1, 2}}}, // B
    {{{20, 0, 1}, {13, 0, 1}, {8, 0, 1}, {5, 0, 1}, {13, 1, 2}, {8, 1, 2}}}, // C
    {{{20, 0, 1}, {13, 0, 1}, {8, 0, 1}, {20, 1, 2}, {13, 1, 2}, {8, 1, 2}}}, // D
    {{{20, 0, 1}, {13, 0, 1}, {32, 1, 2}, {20, 1, 2}, {13, 1, 2}, {13, 2, 3}}}, // E
    {{{20, 0, 1}, {50, 1, 2}, {32, 1, 2}, {20, 1, 2}, {20, 2, 3}, {20, 3, 4}}}, // F
    {{{80, 1, 2}, {50, 1, 2}, {32, 1, 2}, {32, 2, 3}, {32, 3, 4}, {32, 5, 6}}}, // G
    {{{80, 1, 2}, {50, 1, 2}, {50, 2, 3}, {50, 3, 4}, {50, 5, 6}, {50, 8, 9}}}, // H
    {{{80, 1, 2}, {80, 2, 3}, {80, 3, 4}, {80, 5, 6}, {80, 8, 9}, {80, 12, 13}}}, // J
    {{{125, 2, 3}, {125, 3, 4}, {125, 5, 6}, {125, 8, 9}, {125, 12, 13}, {125, 18, 19}}}, // K
    {{{200, 3, 4}, {200, 5, 6}, {200, 8, 9}, {200, 12, 13}, {200, 18, 19}, {125, 18, 19}}}, // L
    {{{315, 5, 6}, {315, 8, 9}, {315, 12, 13}, {315, 18, 19}, {200, 18, 19}, {125, 18, 19}}}, // M
    {{{500, 8, 9}, {500, 12, 13}, {500, 18, 19}, {315, 18, 19}, {200, 18, 19}, {125, 18, 19}}}, // N
    {{{800, 12, 13}, {800, 18, 19}, {500, 18, 19}, {315, 18, 19}, {200, 18, 19}, {125, 18, 19}}}, // P
    {{{1250, 18, 19}, {800, 18, 19}, {500, 18, 19}, {315, 18, 19}, {200, 18, 19}, {125, 18, 19}}}, // Q
    {{{1250, 18, 19}, {800, 18, 19}, {500, 18, 19}, {315, 18, 19}, {200, 18, 19}, {125, 18, 19}}}, // R
}};
// Reduced plans get by with smaller samples: row J at AQL 4.0 inspects 32 items and accepts 3,
// against 80 and 7 in the normal table.
constexpr TSamplingTable kIsoSingleReduced = {{
    {{{1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}}}, // 1
    {{{5, 0, 1}, {3, 0, 1}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}}}, // A
    {{{5, 0, 1}, {3, 0, 1}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}}}, // B
    {{{5, 0, 1}, {3, 0, 1}, {2, 0, 1}, {2, 0, 1}, {3, 0, 1}, {2, 0, 1}}}, // C
    {{{5, 0, 1}, {3, 0, 1}, {2, 0, 1}, {5, 0, 1}, {3, 0, 1}, {3, 1, 2}}}, // D
    {{{5, 0, 1}, {3, 0, 1}, {8, 0, 1}, {5, 0, 1}, {5, 1, 2}, {5, 1, 2}}}, // E
    {{{5, 0, 1}, {13, 0, 1}, {8, 0, 1}, {8, 1, 2}, {8, 1, 2}, {8, 2, 3}}}, // F
    {{{20, 0, 1}, {13, 0, 1}, {13, 1, 2}, {13, 1, 2}, {13, 2, 3}, {13, 3, 4}}}, // G
    {{{20, 0, 1}, {20, 1, 2}, {20, 1, 2}, {20, 2, 3}, {20, 3, 4}, {20, 5, 6}}}, // H
    {{{32, 1, 2}, {32, 1, 2}, {32, 2, 3}, {32, 3, 4}, {32, 5, 6}, {32, 7, 8}}}, // J
    {{{50, 1, 2}, {50, 2, 3}, {50, 3, 4}, {50, 5, 6}, {50, 7, 8}, {50, 10, 11}}}, // K
    {{{80, 2, 3}, {80, 3, 4}, {80, 5, 6}, {80, 7, 8}, {80, 10, 11}, {50, 10, 11}}}, // L
    {{{125, 3, 4}, {125, 5, 6}, {125, 7, 8}, {125, 10, 11}, {80, 10, 11}, {50, 10, 11}}}, // M
    {{{200, 5, 6}, {200, 7, 8}, {200, 10, 11}, {125, 10, 11}, {80, 10, 11}, {50, 10, 11}}}, // N
    {{{315, 7, 8}, {315, 10, 11}, {200, 10, 11}, {125, 10, 11}, {80, 10, 11}, {50, 10, 11}}}, // P
    {{{500, 10, 11}, {315, 10, 11}, {200, 10, 11}, {125, 10, 11}, {80, 10, 11}, {50, 10, 11}}}, // Q
    {{{500, 10, 11}, {315, 10, 11}, {200, 10, 11}, {125, 10, 11}, {80, 10, 11}, {50, 10, 11}}}, // R
}};

// Each sample's n with the first sample's Ac/Re, and the second sample's n with the cumulative Ac/Re.
constexpr TSamplingTable kIsoDoubleNormalFirst = {{
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}}, // 1
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {2, 0, 2}}}, // A
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {3, 0, 2}}}, // B
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {5, 0, 2}, {3, 0, 2}}}, // C
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {8, 0, 2}, {5, 0, 2}, {5, 0, 3}}}, // D
    {{{-1, -1, -1}, {-1, -1, -1}, {13, 0, 2}, {8, 0, 2}, {8, 0, 3}, {8, 1, 4}}}, // E
    {{{-1, -1, -1}, {20, 0, 2}, {13, 0, 2}, {13, 0, 3}, {13, 1, 4}, {13, 2, 5}}}, // F
    {{{32, 0, 2}, {20, 0, 2}, {20, 0, 3}, {20, 1, 4}, {20, 2, 5}, {20, 3, 7}}}, // G
    {{{32, 0, 2}, {32, 0, 3}, {32, 1, 4}, {32, 2, 5}, {32, 3, 7}, {32, 5, 9}}}, // H
    {{{50, 0, 3}, {50, 1, 4}, {50, 2, 5}, {50, 3, 7}, {50, 5, 9}, {50, 7, 11}}}, // J
    {{{80, 1, 4}, {80, 2, 5}, {80, 3, 7}, {80, 5, 9}, {80, 7, 11}, {80, 11, 16}}}, // K
    {{{125, 2, 5}, {125, 3, 7}, {125, 5, 9}, {125, 7, 11}, {125, 11, 16}, {80, 11, 16}}}, // L
    {{{200, 3, 7}, {200, 5, 9}, {200, 7, 11}, {200, 11, 16}, {125, 11, 16}, {80, 11, 16}}}, // M
    {{{315, 5, 9}, {315, 7, 11}, {315, 11, 16}, {200, 11, 16}, {125, 11, 16}, {80, 11, 16}}}, // N
    {{{500, 7, 11}, {500, 11, 16}, {315, 11, 16}, {200, 11, 16}, {125, 11, 16}, {80, 11, 16}}}, // P
    {{{800, 11, 16}, {500, 11, 16}, {315, 11, 16}, {200, 11, 16}, {125, 11, 16}, {80, 11, 16}}}, // Q
    {{{800, 11, 16}, {500, 11, 16}, {315, 11, 16}, {200, 11, 16}, {125, 11, 16}, {80, 11, 16}}}, // R
}};
// Ac and Re here count the findings of both samples together. Row J at AQL 4.0: the first 50 items
// are accepted with up to 3 findings and rejected from 7; with 4 to 6 another 50 are drawn, and
// the 100 pass with up to 8. N and the -1 cells match the first table cell by cell, and lookup
// depends on that to treat both samples alike.
constexpr TSamplingTable kIsoDoubleNormalSecond = {{
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}}, // 1
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {2, 1, 2}}}, // A
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {3, 1, 2}}}, // B
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {5, 1, 2}, {3, 1, 2}}}, // C
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {8, 1, 2}, {5, 1, 2}, {5, 3, 4}}}, // D
    {{{-1, -1, -1}, {-1, -1, -1}, {13, 1, 2}, {8, 1, 2}, {8, 3, 4}, {8, 4, 5}}}, // E
    {{{-1, -1, -1}, {20, 1, 2}, {13, 1, 2}, {13, 3, 4}, {13, 4, 5}, {13, 6, 7}}}, // F
    {{{32, 1, 2}, {20, 1, 2}, {20, 3, 4}, {20, 4, 5}, {20, 6, 7}, {20, 8, 9}}}, // G
    {{{32, 1, 2}, {32, 3, 4}, {32, 4, 5}, {32, 6, 7}, {32, 8, 9}, {32, 12, 13}}}, // H
    {{{50, 3, 4}, {50, 4, 5}, {50, 6, 7}, {50, 8, 9}, {50, 12, 13}, {50, 18, 19}}}, // J
    {{{80, 4, 5}, {80, 6, 7}, {80, 8, 9}, {80, 12, 13}, {80, 18, 19}, {80, 26, 27}}}, // K
    {{{125, 6, 7}, {125, 8, 9}, {125, 12, 13}, {125, 18, 19}, {125, 26, 27}, {80, 26, 27}}}, // L
    {{{200, 8, 9}, {200, 12, 13}, {200, 18, 19}, {200, 26, 27}, {125, 26, 27}, {80, 26, 27}}}, // M
    {{{315, 12, 13}, {315, 18, 19}, {315, 26, 27}, {200, 26, 27}, {125, 26, 27}, {80, 26, 27}}}, // N
    {{{500, 18, 19}, {500, 26, 27}, {315, 26, 27}, {200, 26, 27}, {125, 26, 27}, {80, 26, 27}}}, // P
    {{{800, 26, 27}, {500, 26, 27}, {315, 26, 27}, {200, 26, 27}, {125, 26, 27}, {80, 26, 27}}}, // Q
    {{{800, 26, 27}, {500, 26, 27}, {315, 26, 27}, {200, 26, 27}, {125, 26, 27}, {80, 26, 27}}}, // R
}};
// Row A holds no double plan at all here, unlike the normal table, which has one at AQL 10.
// Lookups in that row therefore go on to single sampling.
constexpr TSamplingTable kIsoDoubleTightenedFirst = {{
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}}, // 1
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}}, // A
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {5, 0, 2}}}, // B
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {8, 0, 2}, {5, 0, 2}}}, // C
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {13, 0, 2}, {8, 0, 2}, {5, 0, 2}}}, // D
    {{{-1, -1, -1}, {-1, -1, -1}, {20, 0, 2}, {13, 0, 2}, {8, 0, 2}, {8, 0, 3}}}, // E
    {{{-1, -1, -1}, {32, 0, 2}, {20, 0, 2}, {13, 0, 2}, {13, 0, 3}, {13, 1, 4}}}, // F
    {{{50, 0, 2}, {32, 0, 2}, {20, 0, 2}, {20, 0, 3}, {20, 1, 4}, {20, 2, 5}}}, // G
    {{{50, 0, 2}, {32, 0, 2}, {32, 0, 3}, {32, 1, 4}, {32, 2, 5}, {32, 3, 7}}}, // H
    {{{50, 0, 2}, {50, 0, 3}, {50, 1, 4}, {50, 2, 5}, {50, 3, 7}, {50, 6, 10}}}, // J
    {{{80, 0, 3}, {80, 1, 4}, {80, 2, 5}, {80, 3, 7}, {80, 6, 10}, {80, 9, 14}}}, // K
    {{{125, 1, 4}, {125, 2, 5}, {125, 3, 7}, {125, 6, 10}, {125, 9, 14}, {80, 9, 14}}}, // L
    {{{200, 2, 5}, {200, 3, 7}, {200, 6, 10}, {200, 9, 14}, {125, 9, 14}, {80, 9, 14}}}, // M
    {{{315, 3, 7}, {315, 6, 10}, {315, 9, 14}, {200, 9, 14}, {125, 9, 14}, {80, 9, 14}}}, // N
    {{{500, 6, 10}, {500, 9, 14}, {315, 9, 14}, {200, 9, 14}, {125, 9, 14}, {80, 9, 14}}}, // P
    {{{800, 9, 14}, {500, 9, 14}, {315, 9, 14}, {200, 9, 14}, {125, 9, 14}, {80, 9, 14}}}, // Q
    {{{800, 9, 14}, {500, 9, 14}, {315, 9, 14}, {200, 9, 14}, {125, 9, 14}, {80, 9, 14}}}, // R
}};
// The cumulative partner of the table above. Row J at AQL 4.0 rejects from 5 findings in the first
// 50 items and accepts up to 6 in all 100.
constexpr TSamplingTable kIsoDoubleTightenedSecond = {{
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}}, // 1
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}}, // A
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {5, 1, 2}}}, // B
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {8, 1, 2}, {5, 1, 2}}}, // C
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {13, 1, 2}, {8, 1, 2}, {5, 1, 2}}}, // D
    {{{-1, -1, -1}, {-1, -1, -1}, {20, 1, 2}, {13, 1, 2}, {8, 1, 2}, {8, 3, 4}}}, // E
    {{{-1, -1, -1}, {32, 1, 2}, {20, 1, 2}, {13, 1, 2}, {13, 3, 4}, {13, 4, 5}}}, // F
    {{{50, 1, 2}, {32, 1, 2}, {20, 1, 2}, {20, 3, 4}, {20, 4, 5}, {20, 6, 7}}}, // G
    {{{50, 1, 2}, {32, 1, 2}, {32, 3, 4}, {32, 4, 5}, {32, 6, 7}, {32, 11, 12}}}, // H
    {{{50, 1, 2}, {50, 3, 4}, {50, 4, 5}, {50, 6, 7}, {50, 11, 12}, {50, 15, 16}}}, // J
    {{{80, 3, 4}, {80, 4, 5}, {80, 6, 7}, {80, 11, 12}, {80, 15, 16}, {80, 23, 24}}}, // K
    {{{125, 4, 5}, {125, 6, 7}, {125, 11, 12}, {125, 15, 16}, {125, 23, 24}, {80, 23, 24}}}, // L
    {{{200, 6, 7}, {200, 11, 12}, {200, 15, 16}, {200, 23, 24}, {125, 23, 24}, {80, 23, 24}}}, // M
    {{{315, 11, 12}, {315, 15, 16}, {315, 23, 24}, {200, 23, 24}, {125, 23, 24}, {80, 23, 24}}}, // N
    {{{500, 15, 16}, {500, 23, 24}, {315, 23, 24}, {200, 23, 24}, {125, 23, 24}, {80, 23, 24}}}, // P
    {{{800, 23, 24}, {500, 23, 24}, {315, 23, 24}, {200, 23, 24}, {125, 23, 24}, {80, 23, 24}}}, // Q
    {{{800, 23, 24}, {500, 23, 24}, {315, 23, 24}, {200, 23, 24}, {125, 23, 24}, {80, 23, 24}}}, // R
}};

// The reduced double plans leave a gap between Ac and Re.
constexpr TSamplingTable kIsoDoubleReducedFirst = {{
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}}, // 1
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}}, // A
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}}, // B
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}}, // C
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {3, 0, 2}, {2, 0, 2}, {2, 0, 2}}}, // D
    {{{-1, -1, -1}, {-1, -1, -1}, {5, 0, 2}, {3, 0, 2}, {3, 0, 3}, {3, 0, 3}}}, // E
    {{{-1, -1, -1}, {8, 0, 2}, {5, 0, 2}, {5, 0, 3}, {5, 0, 4}, {5, 0, 4}}}, // F
    {{{13, 0, 2}, {8, 0, 2}, {8, 0, 3}, {8, 0, 4}, {8, 0, 4}, {8, 1, 5}}}, // G
    {{{13, 0, 2}, {13, 0, 3}, {13, 0, 4}, {13, 0, 4}, {13, 1, 5}, {13, 2, 7}}}, // H
    {{{20, 0, 3}, {20, 0, 4}, {20, 0, 4}, {20, 1, 5}, {20, 2, 7}, {20, 3, 8}}}, // J
    {{{32, 0, 4}, {32, 0, 4}, {32, 1, 5}, {32, 2, 7}, {32, 3, 8}, {32, 5, 10}}}, // K
    {{{50, 0, 4}, {50, 1, 5}, {50, 2, 7}, {50, 3, 8}, {50, 5, 10}, {32, 5, 10}}}, // L
    {{{80, 1, 5}, {80, 2, 7}, {80, 3, 8}, {80, 5, 10}, {50, 5, 10}, {32, 5, 10}}}, // M
    {{{125, 2, 7}, {125, 3, 8}, {125, 5, 10}, {80, 5, 10}, {50, 5, 10}, {32, 5, 10}}}, // N
    {{{200, 3, 8}, {200, 5, 10}, {125, 5, 10}, {80, 5, 10}, {50, 5, 10}, {32, 5, 10}}}, // P
    {{{315, 5, 10}, {200, 5, 10}, {125, 5, 10}, {80, 5, 10}, {50, 5, 10}, {32, 5, 10}}}, // Q
    {{{315, 5, 10}, {200, 5, 10}, {125, 5, 10}, {80, 5, 10}, {50, 5, 10}, {32, 5, 10}}}, // R
}};

// Even the cumulative numbers leave a gap here: row G at AQL 4.0 accepts up to 1 finding and
// rejects from 5, so 2 to 4 findings meet neither number. A caller cannot take "not accepted" to
// mean "rejected" with these plans.
constexpr TSamplingTable kIsoDoubleReducedSecond = {{
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}}, // 1
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}}, // A
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}}, // B
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}}, // C
    {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {3, 0, 2}, {2, 0, 2}, {2, 0, 2}}}, // D
    {{{-1, -1, -1}, {-1, -1, -1}, {5, 0, 2}, {3, 0, 2}, {3, 0, 4}, {3, 0, 4}}}, // E
    {{{-1, -1, -1}, {8, 0, 2}, {5, 0, 2}, {5, 0, 4}, {5, 1, 5}, {5, 1, 5}}}, // F
    {{{13, 0, 2}, {8, 0, 2}, {8, 0, 4}, {8, 1, 5}, {8, 3, 6}, {8, 4, 7}}}, // G
    {{{13, 0, 2}, {13, 0, 4}, {13, 1, 5}, {13, 3, 6}, {13, 4, 7}, {13, 6, 9}}}, // H
    {{{20, 0, 4}, {20, 1, 5}, {20, 3, 6}, {20, 4, 7}, {20, 6, 9}, {20, 8, 12}}}, // J
    {{{32, 1, 5}, {32, 3, 6}, {32, 4, 7}, {32, 6, 9}, {32, 8, 12}, {32, 12, 16}}}, // K
    {{{50, 3, 6}, {50, 4, 7}, {50, 6, 9}, {50, 8, 12}, {50, 12, 16}, {32, 12, 16}}}, // L
    {{{80, 4, 7}, {80, 6, 9}, {80, 8, 12}, {80, 12, 16}, {50, 12, 16}, {32, 12, 16}}}, // M
    {{{125, 6, 9}, {125, 8, 12}, {125, 12, 16}, {80, 12, 16}, {50, 12, 16}, {32, 12, 16}}}, // N
    {{{200, 8, 12}, {200, 12, 16}, {125, 12, 16}, {80, 12, 16}, {50, 12, 16}, {32, 12, 16}}}, // P
    {{{315, 12, 16}, {200, 12, 16}, {125, 12, 16}, {80, 12, 16}, {50, 12, 16}, {32, 12, 16}}}, // Q
    {{{315, 12, 16}, {200, 12, 16}, {125, 12, 16}, {80, 12, 16}, {50, 12, 16}, {32, 12, 16}}}, // R
}};

// --- INSTA 800 (revision 2011): the same plan in every AQL column ---------------------------------

constexpr std::array<TPlan, kRowCount> kInstaSingle = {{
    {1, 0, 1}, {5, 1, 2}, {5, 1, 2}, {8, 1, 2}, {13, 1, 2}, {13, 1, 2}, {20, 2, 3}, {32, 3, 4}, {50, 5, 6},
    {80, 7, 8}, {125, 10, 11}, {200, 14, 15}, {315, 21, 22}, {315, 21, 22}, {315, 21, 22}, {315, 21, 22}, {315, 21, 22},
}};
// Row "1" holds a real plan rather than -1, but a lot of 1 is smaller than twice its N, so lookup
// still leaves double sampling there. From row M on the plan no longer grows.
constexpr std::array<TPlan, kRowCount> kInstaDoubleFirst = {{
    {1, 0, 1}, {3, 0, 2}, {3, 0, 2}, {5, 0, 2}, {8, 0, 2}, {8, 0, 2}, {13, 0, 3}, {20, 1, 4}, {32, 2, 5},
    {50, 3, 7}, {80, 5, 9}, {125, 7, 11}, {200, 11, 16}, {200, 11, 16}, {200, 11, 16}, {200, 11, 16}, {200, 11, 16},
}};
// Ac and Re are cumulative over both samples, and N equals the first sample's N in each row.
constexpr std::array<TPlan, kRowCount> kInstaDoubleSecond = {{
    {1, 0, 1}, {3, 1, 2}, {3, 1, 2}, {5, 1, 2}, {8, 1, 2}, {8, 1, 2}, {13, 3, 4}, {20, 4, 5}, {32, 6, 7},
    {50, 8, 9}, {80, 12, 13}, {125, 18, 19}, {200, 26, 27}, {200, 26, 27}, {200, 26, 27}, {200, 26, 27}, {200, 26, 27},
}};

// --- Risks of the single plans: producer's / consumer's risk in percent ----------------------------
// Rows "1" and M-R and the columns of AQL 1.0 and 1.5 hold no risks. As published; three cells
// differ from the binomial values of their plans in the first decimal (normal G/6.5, tightened
// F/10, reduced J/10).

struct TRisk {
    // Both values are percentages, so 11.9 means 11.9 % and not a fraction.
    double Producer, Consumer;
};
// Rows A-L by the columns of AQL 2.5, 4.0, 6.5 and 10.
using TRiskTable = std::array<std::array<TRisk, 4>, 11>;

constexpr TRiskTable kRiskNormal = {{
    {{{11.9, 67.7}, {11.5, 68.1}, {12.6, 64.8}, {8.1, 52.8}}},
    {{{11.9, 67.7}, {11.5, 68.1}, {12.6, 64.8}, {8.1, 52.8}}},
    {{{11.9, 67.7}, {11.5, 68.1}, {9.1, 51.8}, {8.1, 52.8}}},
    {{{11.9, 67.7}, {9.3, 52.6}, {9.1, 51.8}, {3.8, 55.2}}},
    {{{8.8, 55.1}, {9.3, 52.6}, {4.8, 52.0}, {3.4, 42.1}}},
    {{{8.8, 55.1}, {4.4, 56.3}, {3.7, 43.4}, {1.1, 41.6}}},
    {{{4.5, 56.6}, {3.8, 45.4}, {1.6, 37.7}, {1.2, 21.2}}},
    {{{3.6, 47.8}, {1.4, 43.5}, {1.5, 21.5}, {0.9, 7.9}}},
    {{{1.5, 43.9}, {1.5, 24.2}, {1.4, 7.0}, {1.2, 0.8}}},
    {{{1.4, 27.2}, {1.2, 10.3}, {1.6, 1.0}, {0.6, 0.1}}},
    {{{1.3, 10.9}, {1.5, 1.5}, {1.1, 0.0}, {0.6, 0.1}}},
}};
// Tightened inspection shifts the risk to the producer: row A at AQL 2.5 inspects 8 items and
// accepts none, which gives 1 - 0.975^8 = 18.3 % and 0.925^8 = 53.6 %.
constexpr TRiskTable kRiskTightened = {{
    {{{18.3, 53.6}, {18.5, 52.8}, {18.3, 52.2}, {18.7, 25.5}}},
    {{{18.3, 53.6}, {18.5, 52.8}, {18.3, 52.2}, {18.7, 25.5}}},
    {{{18.3, 53.6}, {18.5, 52.8}, {20.5, 24.7}, {18.7, 25.5}}},
    {{{18.3, 53.6}, {19.0, 28.9}, {20.5, 24.7}, {18.7, 25.5}}},
    {{{19.0, 29.7}, {19.0, 28.9}, {20.5, 24.7}, {13.4, 20.2}}},
    {{{19.0, 29.7}, {19.0, 28.9}, {13.7, 22.2}, {13.4, 10.7}}},
    {{{19.0, 29.7}, {13.5, 24.4}, {15.2, 10.5}, {9.4, 5.1}}},
    {{{12.9, 26.6}, {13.9, 13.5}, {10.4, 5.7}, {5.8, 1.8}}},
    {{{14.1, 14.1}, {10.1, 7.1}, {7.5, 1.7}, {5.4, 0.2}}},
    {{{9.4, 8.6}, {6.4, 2.9}, {6.3, 0.2}, {4.3, 0.0}}},
    {{{6.6, 3.2}, {6.0, 0.4}, {6.3, 0.0}, {4.3, 0.0}}},
}};
// Reduced inspection shifts the risk to the consumer: row A at AQL 2.5 inspects only 2 items,
// which gives 1 - 0.975^2 = 4.9 % and 0.925^2 = 85.6 %.
constexpr TRiskTable kRiskReduced = {{
    {{{4.9, 85.6}, {7.8, 77.4}, {12.6, 64.8}, {19.0, 49.0}}},
    {{{4.9, 85.6}, {7.8, 77.4}, {12.6, 64.8}, {19.0, 49.0}}},
    {{{4.9, 85.6}, {7.8, 77.4}, {18.3, 52.2}, {19.0, 49.0}}},
    {{{4.9, 85.6}, {18.5, 52.8}, {18.3, 52.2}, {2.8, 78.4}}},
    {{{18.3, 53.6}, {18.5, 52.8}, {3.7, 74.7}, {8.1, 52.8}}},
    {{{18.3, 53.6}, {3.8, 75.2}, {9.1, 51.8}, {3.8, 55.2}}},
    {{{4.1, 74.6}, {9.3, 52.6}, {4.8, 52.0}, {3.4, 42.1}}},
    {{{8.8, 55.1}, {4.4, 56.3}, {3.7, 43.4}, {1.1, 41.6}}},
    {{{4.5, 56.6}, {3.8, 45.4}, {1.6, 38.7}, {1.2, 21.1}}},
    {{{3.6, 47.8}, {1.4, 43.5}, {1.5, 21.5}, {0.9, 7.9}}},
    {{{1.5, 43.9}, {1.5, 24.2}, {1.4, 7.0}, {0.9, 7.9}}},
}};

// --- INSTA 800 quality levels ----------------------------------------------------------------------

struct TCountLimit {
    // The largest counts a room may have and still reach the level, limits included. A Hard value
    // of 9999 makes level 1 depend on the easy count alone in practice.
    std::int32_t Easy, Hard;
};
// Quality levels 1-5 by the size classes up to 15, up to 35, up to 60 and up to 100.
constexpr std::array<std::array<TCountLimit, 4>, 5> kCountLimits = {{
    {{{10, 9999}, {12, 9999}, {18, 9999}, {24, 9999}}},
    {{{7, 8}, {8, 10}, {13, 15}, {18, 20}}},
    {{{5, 6}, {6, 8}, {9, 12}, {12, 18}}},
    {{{2, 3}, {3, 5}, {5, 6}, {7, 8}}},
    {{{1, 1}, {1, 2}, {2, 4}, {4, 6}}},
}};
// The largest easy and hard percentage of quality levels 1-5.
constexpr std::array<std::uint8_t, 5> kPercentLimits = {75, 50, 25, 10, 0};

// --- DS 2451 hygienic room types -------------------------------------------------------------------

enum THRTValue { hvHygienicLevel, hvHumanBio, hvPatientLight, hvBedside, hvSinkAndFaucet, hvScreen, hvOtherSanitary,
                 // The order is that of the numbers in each table row below. THygienicRoomType has
                 // an enum of its own with the same names but without the first two entries, so
                 // hvPatientLight is 2 here and 0 there; the indexes cannot be exchanged.
                 hvGrip, hvTable, hvStands, hvTechInst, hvOtherTechInst, hvCount };
struct THygienicRow {
    // The public key of the type, also used as the object key in CreateHygienicRoomTypeList.
    std::int32_t Code;
    const char *Name; // the translatable default name (UTF-8)
    // Indexed by THRTValue; the human-biological mark is kept as 0 or 1 among the numbers.
    std::array<std::int8_t, hvCount> Values;
};
// The first digit of a code equals the hygienic level in the first value, so a new row should keep
// both in agreement. Callers may address a type by its position here, which means that inserting a
// row shifts the index of those after it. The array size is fixed by HygienicRoomTypeCount: with
// too few rows the rest would be zero-filled and have a null Name.
constexpr std::array<THygienicRow, HygienicRoomTypeCount> kHygienicRoomTypes = {{
    {10100, "HRT_10100_Arkiv", {1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1}},
    {10200, "HRT_10200_Gang, kælder", {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1}},
    {10300, "HRT_10300_Garderobe ved auditorium, mødelokale, konferencerum", {1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1}},
    {10400, "HRT_10400_Kapel", {1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1}},
    {10500, "HRT_10500_Teknikrum", {1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1}},
    {10600, "HRT_10600_Trappe, sekundær", {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1}},
    {10700, "HRT_10700_Værksted", {1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1}},
    {20100, "HRT_20100_Auditorium, mødelokale, konferencerum, undervisning", {2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 1}},
    {20200, "HRT_20200_Automatcafé", {2, 0, 0, 1, 0, 0, 0, 2, 2, 2, 2, 1}},
    {20300, "HRT_20300_Bibliotek", {2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1}},
    {20400, "HRT_20400_Elevator, gangareal v. elevator", {2, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1}},
    {20500, "HRT_20500_Forhal", {2, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, 0}},
    {20600, "HRT_20600_Gang, ikke kliniske afsnit", {2, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1}},
    {20700, "HRT_20700_Indgangsparti", {2, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0}},
    {20800, "HRT_20800_Kontor, ikke kliniske områder", {2, 0, 0, 0, 2, 0, 0, 2, 1, 0, 0, 1}},
    {20900, "HRT_20900_Kølerum, biologisk materiale", {2, 1, 0, 3, 0, 0, 0, 2, 2, 1, 1, 1}},
    {21000, "HRT_21000_Medicoteknisk/special værksted", {2, 1, 0, 1, 2, 0, 0, 2, 2, 0, 0, 1}},
    {21100, "HRT_21100_Skaktrum/affaldsrum udenfor kliniske områder", {2, 1, 0, 0, 2, 0, 0, 2, 0, 2, 0, 1}},
    {21200, "HRT_21200_Trappe, primær", {2, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1}},
    {30100, "HRT_30100_Gang, kliniske afsnit", {3, 0, 1, 2, 0, 0, 0, 2, 2, 0, 0, 1}},
    {30200, "HRT_30200_Kontorer i kliniske afsnit", {3, 0, 0, 0, 2, 0, 0, 2, 2, 2, 0, 1}},
    {30300, "HRT_30300_Legestue/skolestue", {3, 1, 2, 2, 2, 0, 0, 2, 3, 1, 2, 1}},
    {30400, "HRT_30400_Omklædningsrum, patienter", {3, 0, 1, 2, 2, 2, 0, 2, 2, 1, 0, 1}},
    {30500, "HRT_30500_Omklædningsrum, personale", {3, 0, 0, 0, 2, 0, 0, 2, 2, 1, 0, 1}},
    {30600, "HRT_30600_Opholdsstue, dagligstue, venteværelse til patienter og pårørende", {3, 0, 2, 2, 2, 0, 0, 2, 2, 1, 2, 1}},
    {30700, "HRT_30700_Personalerum i kliniske afsnit", {3, 0, 0, 0, 2, 0, 0, 2, 2, 1, 0, 1}},
    {30800, "HRT_30800_Rengøringsrum", {3, 0, 0, 0, 2, 0, 2, 2, 2, 2, 0, 1}},
    {30900, "HRT_30900_Sengestue", {3, 1, 2, 3, 2, 2, 0, 2, 3, 2, 2, 1}},
    {31000, "HRT_31000_Spisestue/Kantine til personale", {3, 0, 0, 0, 2, 0, 0, 2, 3, 2, 0, 1}},
    {31100, "HRT_31100_Undersøgelses- og behandlingsrum til noninvasive procedurer", {3, 1, 2, 3, 2, 2, 2, 2, 2, 2, 2, 1}},
    {31200, "HRT_31200_Vagtværelser", {3, 0, 0, 0, 2, 0, 0, 1, 2, 0, 0, 1}},
    {31300, "HRT_31300_6-Timersstue/Morsrum", {3, 1, 0, 3, 2, 2, 0, 1, 1, 0, 1, 1}},
    {40100, "HRT_40100_Afsnitskøkken", {4, 0, 0, 0, 2, 0, 3, 3, 3, 3, 0, 2}},
    {40200, "HRT_40200_Bad og/eller Toilet", {4, 1, 2, 3, 2, 2, 3, 2, 2, 2, 2, 2}},
    {40300, "HRT_40300_Dialyserum", {4, 1, 2, 3, 2, 2, 2, 2, 3, 3, 3, 1}},
    {40400, "HRT_40400_Gang, operation", {4, 0, 0, 0, 0, 0, 0, 2, 2, 2, 0, 0}},
    {40450, "HRT_40450_Intensivestue under indlæggelse", {4, 1, 2, 3, 2, 3, 0, 3, 3, 2, 3, 1}},
    {40500, "HRT_40500_Isolationsstue", {4, 1, 2, 3, 2, 3, 0, 3, 3, 2, 3, 1}},
    {40600, "HRT_40600_Laboratorium", {4, 1, 0, 0, 2, 0, 2, 2, 3, 2, 0, 2}},
    {40700, "HRT_40700_Kirurgisk håndvask", {4, 0, 0, 0, 3, 0, 0, 2, 3, 0, 0, 1}},
    {40800, "HRT_40800_Medicinrum", {4, 0, 0, 0, 2, 0, 0, 2, 3, 3, 0, 2}},
    {40900, "HRT_40900_Opvågningsstue", {4, 1, 2, 3, 2, 2, 0, 2, 3, 3, 3, 1}},
    {41000, "HRT_41000_Prøvetagningsrum inkl. donortapning", {4, 1, 2, 2, 2, 2, 0, 2, 3, 2, 2, 2}},
    {41100, "HRT_41100_Puslerum", {4, 1, 2, 3, 2, 0, 3, 2, 3, 3, 3, 1}},
    {41200, "HRT_41200_Rent depot", {4, 0, 0, 0, 2, 0, 0, 2, 2, 2, 0, 1}},
    {41300, "HRT_41300_Sektionsstue", {4, 1, 3, 3, 2, 0, 2, 2, 3, 2, 3, 1}},
    {41400, "HRT_41400_Skyllerum/urent depot", {4, 1, 0, 0, 2, 0, 3, 2, 2, 2, 0, 2}},
    {41500, "HRT_41500_Spisestue/buffet for patienter", {4, 0, 2, 2, 2, 0, 0, 2, 3, 2, 3, 1}},
    {41600, "HRT_41600_Svømmebassin med birum", {4, 1, 0, 3, 2, 2, 2, 2, 2, 2, 2, 1}},
    {41700, "HRT_41700_Undersøgelses- og behandlingsrum til invasive procedurer", {4, 1, 2, 3, 2, 2, 2, 2, 3, 3, 3, 2}},
    {50100, "HRT_50100_Autoklaverum", {5, 0, 0, 0, 2, 0, 0, 2, 3, 2, 0, 2}},
    {50200, "HRT_50200_Brandsårsstue", {5, 1, 3, 3, 3, 3, 0, 3, 3, 3, 3, 2}},
    {50300, "HRT_50300_Fødestue", {5, 1, 3, 3, 2, 3, 3, 3, 3, 3, 3, 2}},
    {50400, "HRT_50400_Intensivstue efter udskrivning", {5, 1, 3, 3, 2, 3, 2, 3, 3, 3, 3, 2}},
    {50500, "HRT_50500_Lokale for steril produktion/pakning", {5, 0, 0, 0, 2, 0, 0, 2, 3, 2, 0, 2}},
    {50600, "HRT_50600_Mælkekøkken på afsnit", {5, 1, 0, 0, 2, 0, 3, 3, 3, 3, 0, 2}},
    {50700, "HRT_50700_Operationsstue", {5, 1, 3, 3, 3, 0, 0, 3, 3, 3, 3, 2}},
    {50800, "HRT_50800_Præmaturstue, kuvøsestue", {5, 1, 3, 3, 2, 3, 0, 3, 3, 3, 3, 2}},
    {50900, "HRT_50900_Sterildepot, lokale for steril opbevaring", {5, 0, 0, 0, 3, 0, 0, 3, 3, 0, 0, 2}},
    {51000, "HRT_51000_Stue for beskyttet isolation", {5, 1, 3, 3, 3, 3, 0, 3, 3, 3, 3, 2}},
}};

// The row of a code letter's first character; -1 for any other text.
int rowOfLetter(const QString &Letter)
{
    static constexpr char16_t kLetters[] = u"1ABCDEFGHJKLMNPQR";
    if (Letter.isEmpty())
        return -1;
    // Only the first character counts and its case matters: "J" gives row 9, while "j" and the "%"
    // of an empty lot give -1.
    for (int row = 0; row < kRowCount; ++row)
        if (Letter.at(0) == QChar(kLetters[row]))
            return row;
    return -1;
}

// Finds the code letter for a lot size. Together with rowOfLetter it picks the table row in
// lookup, so each letter returned for a positive lot has to exist there.
QString codeLetter(int Lot)
{
    // An empty or negative lot has no plan; the percent sign is no table letter, so rowOfLetter
    // answers -1 for it.
    if (Lot <= 0)
        return QStringLiteral("%");
    // A lot of one item has its own row and would otherwise fall into A, the first bound.
    if (Lot == 1)
        return QStringLiteral("1");
    struct TBound {
        int Upto;
        char Letter;
    };
    static constexpr TBound kBounds[] = {{8, 'A'},     {15, 'B'},    {25, 'C'},     {50, 'D'},    {90, 'E'},
                                         {150, 'F'},   {280, 'G'},   {500, 'H'},    {1200, 'J'},  {3200, 'K'},
                                         {10000, 'L'}, {35000, 'M'}, {150000, 'N'}, {500000, 'P'}};
    // The bounds are inclusive and ascending, so the first one that holds the lot wins: 90 gives E
    // and 91 gives F.
    for (const TBound &b : kBounds)
        if (Lot <= b.Upto)
            return QString(QLatin1Char(b.Letter));
    // Lots above 500000 end here. R is not returned by this function; its row serves callers that
    // pass the letter themselves.
    return QStringLiteral("Q");
}

// AQL 1.0 also serves every AQL that is not exactly one of the other five.
int columnOfAQL(double AQL)
{
    // All five values have an exact binary form, so == works for an AQL written as such a number.
    // A computed value that is off by a rounding error, such as 2.4999, lands in column 0 instead.
    static constexpr double kColumns[] = {1.5, 2.5, 4.0, 6.5, 10.0};
    for (int c = 0; c < 5; ++c)
        if (AQL == kColumns[c])
            return c + 1;
    return 0;
}

// The ISO table of a plan mode; nullptr for the modes the tables do not serve.
const TSamplingTable *isoTable(TPlanMode Mode, const TSamplingTable &Normal, const TSamplingTable &Tightened,
                               const TSamplingTable &Reduced)
{
    // An inspection that has not started, or has no mode, is planned as a normal one. A mode
    // without a table yields nullptr, which the callers turn into a result of 0.
    switch (Mode) {
    case TPlanMode::pmNotStarted: case TPlanMode::pmNormal: case TPlanMode::pmNone: return &Normal;
    case TPlanMode::pmTightened: return &Tightened;
    case TPlanMode::pmReduced: return &Reduced;
    default: return nullptr;
    }
}

const TRiskTable *riskTable(TPlanMode Mode)
{
    // Modes are grouped as in isoTable, so a risk belongs to the same plan that lookup reads.
    switch (Mode) {
    case TPlanMode::pmNotStarted: case TPlanMode::pmNormal: case TPlanMode::pmNone: return &kRiskNormal;
    case TPlanMode::pmTightened: return &kRiskTightened;
    case TPlanMode::pmReduced: return &kRiskReduced;
    default: return nullptr;
    }
}

// Which number of a plan a lookup reads.
enum class TPlanField { pfSampleSize, pfAcceptance, pfRejection };

int fieldOf(const TPlan &Plan, TPlanField Field)
{
    switch (Field) {
    case TPlanField::pfSampleSize: return Plan.N;
    case TPlanField::pfAcceptance: return Plan.Ac;
    // Stands for pfRejection, the one field left.
    default: return Plan.Re;
    }
}

// Size class 0-3 of a room: up to 15, 35, 60 and above.
int sizeClass(double Size)
{
    // The bounds are inclusive: 15 is class 0 and 15.5 is class 1. The callers first bring a room
    // above 100 down to at most 100, the upper end of class 3.
    return Size <= 15 ? 0 : Size <= 35 ? 1 : Size <= 60 ? 2 : 3;
}

// The row of a type given by code or by row; -1 when none.
int hygienicRow(int CodeOrRow, bool IsRow)
{
    if (!IsRow) {
        // Codes are not consecutive, so they are searched for one by one.
        for (int row = 0; row < HygienicRoomTypeCount; ++row)
            if (kHygienicRoomTypes[std::size_t(row)].Code == CodeOrRow)
                return row;
        return -1;
    }
    // A row number is only checked against the table's range and returned as it is.
    return CodeOrRow >= 0 && CodeOrRow < HygienicRoomTypeCount ? CodeOrRow : -1;
}

int hygienicValue(int CodeOrRow, bool IsRow, THRTValue Value)
{
    const int row = hygienicRow(CodeOrRow, IsRow);
    // An unknown type gives 0, which also stands for a value that plays no part. A caller that
    // must tell them apart has to ask HygienicRoomTypeIndex, where unknown is -1.
    return row < 0 ? 0 : kHygienicRoomTypes[std::size_t(row)].Values[std::size_t(Value)];
}

// Dust and waste: level 1 allows two findings in all, level 2 two hardly visible ones, level 3 none.
bool findingsAccepted(std::int8_t Visible, std::int8_t HardlyVisible, std::uint8_t Level)
{
    // Counts at or below 0 mean no findings, so a -1 does no harm. A level other than 1 to 3 sets
    // no demand and accepts any count.
    switch (Level) {
    // The counts are raised to 0 before adding; otherwise -1 visible and 3 hardly visible findings
    // would add up to 2 and pass. They are compared as int, so the sum cannot overflow the 8-bit
    // type.
    case 1: return std::max<int>(Visible, 0) + std::max<int>(HardlyVisible, 0) <= 2;
    case 2: return Visible <= 0 && HardlyVisible <= 2;
    case 3: return Visible <= 0 && HardlyVisible <= 0;
    default: return true;
    }
}

// The one implementation of ISampleCalc in this unit. It has no fields and its methods are const,
// so results depend only on the arguments and the tables, apart from texts and the decimal
// separator.
class TSampleCalc final : public ISampleCalc {
public:
    int TotalSampleAcceptance(int Lot, double AQL) const override
    {
        // The acceptance number is 0 for an empty lot or an AQL of 0 or less; the rejection
        // number, built on it, is then 1.
        if (Lot <= 0 || AQL <= 0)
            return 0;
        // Takes the AQL as a percentage of the whole lot and rounds to the nearest number: 50
        // items at 2.5 give 1.25 and so 1, 70 items give 1.75 and so 2.
        return int(std::floor(Lot * (AQL / 100.0) + 0.5));
    }
    // Directly follows the acceptance number, so that inspecting the whole lot leaves no undecided
    // count.
    int TotalSampleRejection(int Lot, double AQL) const override { return TotalSampleAcceptance(Lot, AQL) + 1; }

    // SizeType goes in as the sampling wanted and comes out as the sampling used. The test for
    // stepping down looks at the cell and the lot, not at the field asked for, so this method and
    // the two below settle on the same plan for equal arguments.
    int GetAcceptanceNumber(int Lot, TPlanMode Mode, double AQL, TSampleStatisticsType Statistics, int SampleNumber,
                            TSampleSizeType &SizeType) const override
    {
        return lookup(Lot, Mode, AQL, Statistics, SampleNumber, SizeType, TPlanField::pfAcceptance);
    }
    int GetRejectionNumber(int Lot, TPlanMode Mode, double AQL, TSampleStatisticsType Statistics, int SampleNumber,
                           TSampleSizeType &SizeType) const override
    {
        return lookup(Lot, Mode, AQL, Statistics, SampleNumber, SizeType, TPlanField::pfRejection);
    }
    // When lookup steps down to the total sample, the size returned is the whole lot.
    int GetSampleSize(int Lot, TPlanMode Mode, double AQL, TSampleStatisticsType Statistics, int SampleNumber,
                      TSampleSizeType &SizeType) const override
    {
        return lookup(Lot, Mode, AQL, Statistics, SampleNumber, SizeType, TPlanField::pfSampleSize);
    }

    void GetCodeLetter(int Lot, QString &Letter) const override { Letter = codeLetter(Lot); }

    // Finds the best level, 5 down to 1, whose count limits hold both counts; 0 means that not
    // even level 1 is reached. Insta800PartResult gives the matching limits for a known level.
    int Insta800QualityLevel(int EasyCount, int HardCount, double Size) const override
    {
        if (Size > 100) {
            // A large room counts as so many rooms of at most 100.
            const double f = std::ceil(Size / 100.0);
            EasyCount = int(std::ceil(EasyCount / f));
            HardCount = int(std::ceil(HardCount / f));
            Size /= f;
        }
        const int cls = sizeClass(Size);
        // Level 1 has the largest easy limit of each size class, so an easy count above it cannot
        // fit any level.
        if (EasyCount > kCountLimits[0][std::size_t(cls)].Easy)
            return 0;
        // The strictest level is tried first, so the first match is the best one. Size 20 with 4
        // easy and 6 hard findings fails level 5 (1 and 2) and level 4 (3 and 5) and fits level 3
        // (6 and 8).
        for (int level = 5; level >= 1; --level) {
            const TCountLimit &limit = kCountLimits[std::size_t(level - 1)][std::size_t(cls)];
            if (limit.Easy >= EasyCount && limit.Hard >= HardCount)
                return level;
        }
        return 0;
    }

    // Reads the single plan for a letter given by the caller instead of deriving it from Lot, and
    // does not step down to other plans as lookup does.
    int LimitToSampleSize(int Lot, const QString &CodeLetter, double AQL, TPlanMode Mode) const override
    {
        const TSamplingTable *table = isoTable(Mode, kIsoSingleNormal, kIsoSingleTightened, kIsoSingleReduced);
        const int row = rowOfLetter(CodeLetter);
        // An unserved mode or an unknown letter gives a sample of 0 instead of an index outside
        // the table.
        const int n = table && row >= 0 ? (*table)[std::size_t(row)][std::size_t(columnOfAQL(AQL))].N : 0;
        // A sample cannot exceed its lot: letter J at AQL 4.0 in normal mode asks for 80, but a
        // lot of 40 gives 40.
        return std::min(Lot, n);
    }

    // The limiting quality is three times the AQL, 7.5 for 2.5, and the consumer's risks in the
    // tables are worked out at that value. Changing the factor would part the two.
    double GetLQ(double AQL) const override { return AQL * 3.0; }

    int Insta800PercentQualityLevel(int EasyPercent, int HardPercent) const override
    {
        // No level allows more than 75 percent, so a larger easy share is settled at once; a hard
        // share above 75 runs through the loop and also ends at 0.
        if (EasyPercent > kPercentLimits[0])
            return 0;
        for (int level = 5; level >= 1; --level) {
            const int limit = kPercentLimits[std::size_t(level - 1)];
            // One limit serves both percentages, so the larger of them decides: 20 easy and 30
            // hard exceed the 25 of level 3 and give level 2.
            if (limit >= EasyPercent && limit >= HardPercent)
                return level;
        }
        return 0;
    }

    // The reverse of the two level functions: it returns the limits that belong to given levels. A
    // level outside 1 to 5 leaves its limits as the result was constructed.
    TInsta800InspectionPartResult Insta800PartResult(int CountLevel, int PercentLevel, double Size) const override
    {
        TInsta800InspectionPartResult result;
        int f = 1;
        if (Size > 100) {
            // The room is split as in Insta800QualityLevel, but here the limits are multiplied up
            // instead of the counts divided down. Both agree, because ceil(count / f) stays within
            // a limit exactly when the count stays within limit * f.
            f = int(std::ceil(Size / 100.0));
            Size /= f;
        }
        if (CountLevel >= 1 && CountLevel <= 5) {
            const TCountLimit &limit = kCountLimits[std::size_t(CountLevel - 1)][std::size_t(sizeClass(Size))];
            // Size 250 at level 4: f is 3 and each part measures 83.3, so the limits 7 and 8
            // become 21 and 24 for the whole room.
            result.CountLimitEasy = limit.Easy * f;
            result.CountLimitHard = limit.Hard * f;
        }
        if (PercentLevel >= 1 && PercentLevel <= 5)
            result.PercentLimitEasy = result.PercentLimitHard = kPercentLimits[std::size_t(PercentLevel - 1)];
        return result;
    }

    void FillAQLList(QStringList &List) const override
    {
        // The numbers are put together by hand so that they show the separator of the current
        // format settings, "2,5" or "2.5".
        const QChar separator = FormatSettings().DecimalSeparator;
        static constexpr std::pair<const char *, const char *> kAQLs[] = {{"2", "5"}, {"4", "0"}, {"6", "5"}, {"10", "0"}};
        // Appends to List without emptying it first. AQL 1.0 and 1.5 are not offered; the four
        // listed are the ones that the risk tables cover.
        for (const auto &[whole, tenth] : kAQLs)
            List << QLatin1String(whole) + separator + QLatin1String(tenth);
    }

    void GetRiskValues(const QString &CodeLetter, TPlanMode Mode, double AQL, double &ProducerRisk,
                       double &ConsumerRisk) const override
    {
        const TRiskTable *table = riskTable(Mode);
        // For a mode without tables both outputs keep what the caller had in them, so they should
        // be set beforehand.
        if (!table)
            return;
        // From here on an unknown letter or a column without risks reports 0 for both.
        ProducerRisk = ConsumerRisk = 0;
        const int row = rowOfLetter(CodeLetter);
        const int column = columnOfAQL(AQL);
        // Only A-L at AQL 2.5 and above carry risks.
        if (row < 1 || row > 11 || column < 2)
            return;
        // The risk tables start at row A and AQL 2.5, hence the two offsets. Letter G at 2.5 is
        // row 7 and column 2, read as [6][0]: 4.5 and 56.6 in normal mode.
        const TRisk &risk = (*table)[std::size_t(row - 1)][std::size_t(column - 2)];
        ProducerRisk = risk.Producer;
        ConsumerRisk = risk.Consumer;
    }

    // The index returned can be passed back as a row to the getters below, which saves them the
    // search by code.
    int HygienicRoomTypeIndex(int Code) const override { return hygienicRow(Code, false); }
    void HygienicRoomTypeName(int CodeOrRow, bool IsRow, QString &Name) const override
    {
        const int row = hygienicRow(CodeOrRow, IsRow);
        // The name is looked up at each call through ResourceString, with the table's text as its
        // key; an unknown type gives a null string.
        Name = row < 0 ? QString() : ResourceString(kHygienicRoomTypes[std::size_t(row)].Name);
    }
    // In this getter and the ones below the second argument says whether the first is a row (true)
    // or a code (false).
    int GetHRTHygienicLevel(int C, bool R) const override { return hygienicValue(C, R, hvHygienicLevel); }
    // The table keeps the mark as a number; an unknown type reads as false.
    bool GetHRTHumanBio(int C, bool R) const override { return hygienicValue(C, R, hvHumanBio) != 0; }
    int GetHRTPatientLight(int C, bool R) const override { return hygienicValue(C, R, hvPatientLight); }
    int GetHRTBedside(int C, bool R) const override { return hygienicValue(C, R, hvBedside); }
    int GetHRTSinkAndFaucet(int C, bool R) const override { return hygienicValue(C, R, hvSinkAndFaucet); }
    int GetHRTScreen(int C, bool R) const override { return hygienicValue(C, R, hvScreen); }
    int GetHRTOtherSanitary(int C, bool R) const override { return hygienicValue(C, R, hvOtherSanitary); }
    int GetHRTGrip(int C, bool R) const override { return hygienicValue(C, R, hvGrip); }
    int GetHRTTable(int C, bool R) const override { return hygienicValue(C, R, hvTable); }
    int GetHRTStands(int C, bool R) const override { return hygienicValue(C, R, hvStands); }
    int GetHRTTechInst(int C, bool R) const override { return hygienicValue(C, R, hvTechInst); }
    int GetHRTOtherTechInst(int C, bool R) const override { return hygienicValue(C, R, hvOtherTechInst); }

    THygienicRoomTypeList *CreateHygienicRoomTypeList() const override;

    // Gives the same verdict as CheckSampleHygienic for loose values and writes nothing back. All
    // three checks have to pass.
    bool CheckHygienicValues(std::int8_t Level, std::int8_t HumanBio, std::int8_t DustVisible,
                             std::int8_t DustHardlyVisible, std::int8_t WasteVisible,
                             std::int8_t WasteHardlyVisible) const override
    {
        // A negative level turns into 128 or more through the cast, which the checks below treat
        // as a level without demands.
        const auto level = std::uint8_t(Level);
        return HumanBioAccepted(HumanBio, level) && DustAccepted(DustVisible, DustHardlyVisible, level) &&
               WasteAccepted(WasteVisible, WasteHardlyVisible, level);
    }
    bool HumanBioAccepted(std::int8_t HumanBio, std::uint8_t Level) const override
    {
        // Levels 1 to 3 are equally strict here: one human-biological finding fails each of them.
        // Outside that range there is no demand.
        return Level < 1 || Level > 3 || HumanBio <= 0;
    }
    bool DustAccepted(std::int8_t Visible, std::int8_t HardlyVisible, std::uint8_t Level) const override
    {
        // Dust and waste share one rule but are judged separately, so at level 1 two findings of
        // each still pass.
        return findingsAccepted(Visible, HardlyVisible, Level);
    }
    bool WasteAccepted(std::int8_t Visible, std::int8_t HardlyVisible, std::uint8_t Level) const override
    {
        return findingsAccepted(Visible, HardlyVisible, Level);
    }

private:
    int lookup(int Lot, TPlanMode Mode, double AQL, TSampleStatisticsType Statistics, int SampleNumber,
               TSampleSizeType &SizeType, TPlanField Field) const;
};

// Finds one number of the plan that fits the lot, starting from the sampling in SizeType and
// storing there the sampling it ends with. It returns 0 when nothing serves the arguments and -1
// for a second sample that does not exist.
int TSampleCalc::lookup(int Lot, TPlanMode Mode, double AQL, TSampleStatisticsType Statistics, int SampleNumber,
                        TSampleSizeType &SizeType, TPlanField Field) const
{
    using ST = TSampleSizeType;
    // SizeType is left as it came, even for an empty lot.
    if (Lot <= 0)
        return 0;
    // A positive lot always gets a letter from the table, so rowOfLetter cannot return -1 here and
    // the cast keeps a valid index.
    const auto row = std::size_t(rowOfLetter(codeLetter(Lot)));
    const auto column = std::size_t(columnOfAQL(AQL));
    // With any other statistics type both flags are false, no table serves and single and double
    // sampling return 0. The total sample does not depend on them.
    const bool iso = Statistics == TSampleStatisticsType::ssDSISO2859_1;
    const bool insta = Statistics == TSampleStatisticsType::ssInsta800Rev2011;
    // The cell of an ISO table by plan mode or of an INSTA 800 table; nullptr when none serves.
    auto cell = [&](const TSamplingTable &Normal, const TSamplingTable &Tightened, const TSamplingTable &Reduced,
                    const std::array<TPlan, kRowCount> &Insta) -> const TPlan * {
        // These tables have one plan per letter, so neither the mode nor the AQL plays a part.
        if (insta)
            return &Insta[row];
        const TSamplingTable *table = iso ? isoTable(Mode, Normal, Tightened, Reduced) : nullptr;
        return table ? &(*table)[row][column] : nullptr;
    };
    // Each fall-back goes one step down (double, single, total), so this ends within three rounds.
    for (;;) {
        // Each continue below goes on with the enclosing loop, so the switch is entered again with
        // the changed SizeType.
        switch (SizeType) {
        // An undefined type is served as single sampling and stays undefined in SizeType when the
        // plan fits.
        case ST::ssUndefined:
        case ST::ssSingleSample: {
            const TPlan *plan = cell(kIsoSingleNormal, kIsoSingleTightened, kIsoSingleReduced, kInstaSingle);
            if (!plan)
                return 0;
            const int value = fieldOf(*plan, Field);
            // ISO asks the lot to be at least twice the sample, INSTA 800 at least the sample.
            if (value == -1 || Lot < (insta ? plan->N : 2 * plan->N)) {
                // Tells the caller which sampling was used, and has to change before the continue,
                // or the loop would not end.
                SizeType = ST::ssTotalSample;
                continue;
            }
            return value;
        }
        case ST::ssDoubleSample: {
            // Sample numbers start at 0; any other number means the second sample.
            const bool first = SampleNumber == 0;
            const TPlan *plan = first ? cell(kIsoDoubleNormalFirst, kIsoDoubleTightenedFirst, kIsoDoubleReducedFirst,
                                             kInstaDoubleFirst)
                                      : cell(kIsoDoubleNormalSecond, kIsoDoubleTightenedSecond,
                                             kIsoDoubleReducedSecond, kInstaDoubleSecond);
            if (!plan)
                return 0;
            const int value = fieldOf(*plan, Field);
            // The lot must hold both samples, for INSTA 800 too. As N is the same in both tables,
            // this test comes out alike for the first and the second sample.
            if (value == -1 || Lot < 2 * plan->N) {
                // The first sample steps down to single sampling, but then there is no second one,
                // so -1 is returned and SizeType stays double. A caller that passes on the
                // SizeType changed by the first call gets the single plan instead, because
                // SampleNumber is not read there.
                if (!first)
                    return -1;
                // A lot of 30 at AQL 1.5 in normal ISO mode has letter D, whose double cell is -1;
                // the single cell 8/0/1 fits, since 30 is at least 16, and a sample of 8 is
                // returned.
                SizeType = ST::ssSingleSample;
                continue;
            }
            return value;
        }
        case ST::ssTotalSample:
            switch (Field) {
            // The sample is the whole lot, and the limits follow from the AQL as a percentage of
            // it. No table is read, so the plan mode has no effect.
            case TPlanField::pfSampleSize: return Lot;
            case TPlanField::pfAcceptance: return TotalSampleAcceptance(Lot, AQL);
            default: return TotalSampleRejection(Lot, AQL);
            }
        default:
            return 0;
        }
    }
}

// Builds a new list with one object per table row and gives it to the caller. The init brackets
// around the list and each type enclose the filling.
THygienicRoomTypeList *TSampleCalc::CreateHygienicRoomTypeList() const
{
    // The list stays owned here until release() at the end, so an exception on the way does not
    // leak it.
    TOwned<THygienicRoomTypeList> list = MakeOwned<THygienicRoomTypeList>();
    // Built from the table, never stored.
    list->SetPersistent(false);
    list->BeginInit();
    // The raw pointer is captured because release() has emptied list by the time the guard runs on
    // return. The guard is declared after list, so after an exception it runs while the list still
    // exists.
    const auto endInit = OnScopeExit([made = list.get()] { made->EndInit(); });
    const TClassInfo &cls = THygienicRoomType::StaticClassInfo();
    for (int row = 0; row < HygienicRoomTypeCount; ++row) {
        const THygienicRow &source = kHygienicRoomTypes[std::size_t(row)];
        // The mapper's identity map holds the type under its code (a second list gets the same
        // objects); it is never stored.
        auto *type = static_cast<THygienicRoomType *>(TBaseObject::CreateInstance(cls, nullptr, source.Code));
        // Set again although the constructor does it, since the object may be one that the
        // identity map already held.
        type->SetPersistent(false);
        type->BeginInit();
        // A type shared with an earlier list now names this one as its owner list.
        type->SetOwnerList(list.get());
        type->SetUserIDEx(QString::number(source.Code));
        // The text is translated when the list is built, so a list made earlier keeps the wording
        // of its time.
        type->SetTextEx(ResourceString(source.Name));
        // The hv names below are those of THRTValue in this unit, which match the order of Values.
        const auto &v = source.Values;
        type->SetHygienicLevel(v[hvHygienicLevel]);
        type->SetHumanBio(v[hvHumanBio] != 0);
        type->SetPatientLight(v[hvPatientLight]);
        type->SetBedside(v[hvBedside]);
        type->SetSinkAndFaucet(v[hvSinkAndFaucet]);
        type->SetScreen(v[hvScreen]);
        type->SetOtherSanitary(v[hvOtherSanitary]);
        type->SetGrip(v[hvGrip]);
        type->SetTable(v[hvTable]);
        type->SetStands(v[hvStands]);
        type->SetTechInst(v[hvTechInst]);
        type->SetOtherTechInst(v[hvOtherTechInst]);
        type->SetLoaded(true);
        // The type joins the list only after all its values are set, still inside both init
        // brackets.
        list->Add(type, false);
        type->EndInit();
    }
    list->SetLoaded(true);
    // Ownership passes to the caller; the guard then closes the list's init bracket.
    return list.release();
}

// Exists for its side effect: initialising it registers the calculator without any call from
// outside. TPDList::GetInstance therefore has to work during static initialisation, when other
// units may not be initialised yet.
const bool kRegistered = (RegisterSampleCalc(), true);

} // namespace

bool ISampleCalc::CheckSampleHygienic(std::int8_t Level, TSampleHygienic &Sample) const
{
    // The level is written into the sample before the checks, so it is recorded for a rejected
    // sample as well.
    Sample.SetHygienicLevelAcceptance(Level);
    // As in CheckHygienicValues, a negative level becomes a large one and sets no demands.
    const auto level = std::uint8_t(Level);
    const bool passed = HumanBioAccepted(std::int8_t(Sample.GetHumanBio()), level)
                        && DustAccepted(std::int8_t(Sample.GetDustVisible()), std::int8_t(Sample.GetDustHardlyVisible()), level)
                        && WasteAccepted(std::int8_t(Sample.GetWasteLooseDirtVisible()),
                                         std::int8_t(Sample.GetWasteLooseDirtHardlyVisible()), level);
    // Stored on each call, so a sample that passes now loses an earlier rejection.
    Sample.SetRejected(!passed);
    return passed;
}

ISampleCalc *ProcessSampleCalc()
{
    // Created at the first call, which C++ runs only once even with several threads. The pointer
    // stays owned here, so callers must not delete it.
    static const std::unique_ptr<TSampleCalc> calc = std::make_unique<TSampleCalc>();
    return calc.get();
}

void RegisterSampleCalc()
{
    TPDList &facade = *TPDList::GetInstance();
    // The function is handed over, not its result, so the calculator is created only when first
    // asked for.
    facade.SetSampleCalcFactory(&ProcessSampleCalc);
    // Without the type's mapper (no database open) there is no list yet, as for an area not
    // registered; the facade asks again next time.
    facade.SetListFactory(TGlobalListKind::glHygienicRoomType, []() -> TBaseList * {
        TProxyListBase *mappers = ProcessProxyList();
        // The null test has to come first, as GetProxy is called on the same pointer.
        if (!mappers || !mappers->GetProxy(&THygienicRoomType::StaticClassInfo()))
            return nullptr;
        // Each call builds another list, which from here on belongs to whoever called the factory.
        return ProcessSampleCalc()->CreateHygienicRoomTypeList();
    });
}

} // namespace kv
