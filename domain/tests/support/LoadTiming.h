#pragma once
// What the tree-load benchmarks share: the moment a load reports its last step, and the median of
// the figures of their rounds.

#include "platform/ui/Ports.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

namespace kv::test {

// The moment the load reports its last step: the tree is built then. The level-tree load goes on
// to show that step for a fixed pause, which is no part of the building.
class TBuiltStamp : public IStatusSink {
public:
    void PostStatus(int, const QString &Text, int) override
    {
        if (!At && Text.endsWith(QLatin1String("100%")))
            At = std::chrono::steady_clock::now();
    }
    std::optional<std::chrono::steady_clock::time_point> At;
};

// The median of Values; 0 for none.
inline double Median(std::vector<double> Values)
{
    if (Values.empty())
        return 0.0;
    std::nth_element(Values.begin(), Values.begin() + std::ptrdiff_t(Values.size() / 2), Values.end());
    return Values[Values.size() / 2];
}

} // namespace kv::test
