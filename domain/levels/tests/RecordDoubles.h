#pragma once
// The calculation model's records as the level tree's tests fill them: a value by its number, set
// through the record's published name (the level tree reads them by that name).

#include "domain/levels/LevelRecords.h"

namespace kv::test {

// Parameter values 1-20; 0 = the persons value.
class TTestParameterInfo : public TParameterInfo {
    KV_CLASS(TTestParameterInfo)
public:
    using TParameterInfo::TParameterInfo;
    void SetValue(int N, double V);

protected:
    ~TTestParameterInfo() override = default;
};

// Window parameters 1-9, then amount, area, circumference, small, normal, large panes, length, width.
class TTestWPParameterInfo : public TWPParameterInfo {
    KV_CLASS(TTestWPParameterInfo)
public:
    using TWPParameterInfo::TWPParameterInfo;
    void SetValue(int N, double V);

protected:
    ~TTestWPParameterInfo() override = default;
};

// Factors in per cent by object type 1-7 (inventory, floor, wall, ceiling, supplementary time,
// window, outdoor).
class TTestFactorInfo : public TFactorInfo {
    KV_CLASS(TTestFactorInfo)
public:
    using TFactorInfo::TFactorInfo;
    void SetValue(int N, int V);

protected:
    ~TTestFactorInfo() override = default;
};

} // namespace kv::test
