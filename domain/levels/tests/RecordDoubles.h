#pragma once
// Doubles of the calculation model's records as the level tree reads them: the published values
// by name, nothing more.

#include "domain/levels/LevelRecords.h"

#include <array>

namespace kv::test {

// Parameter values 1-20 and the persons value.
class TTestParameterInfo : public TParameterInfo {
    KV_CLASS(TTestParameterInfo)
public:
    using TParameterInfo::TParameterInfo;
    template <int N> double Get() const { return m_values[N]; }
    template <int N> void Set(double V) { m_values[N] = V; }
    void SetValue(int N, double V) { m_values.at(std::size_t(N)) = V; } // 0 = persons

protected:
    ~TTestParameterInfo() override = default;

private:
    std::array<double, 21> m_values{};
};

// Window parameters 1-9, then amount, area, circumference, small, normal, large panes, length, width.
class TTestWPParameterInfo : public TWPParameterInfo {
    KV_CLASS(TTestWPParameterInfo)
public:
    using TWPParameterInfo::TWPParameterInfo;
    template <int N> double Get() const { return m_values[N]; }
    template <int N> void Set(double V) { m_values[N] = V; }
    void SetValue(int N, double V) { m_values.at(std::size_t(N)) = V; }

protected:
    ~TTestWPParameterInfo() override = default;

private:
    std::array<double, 18> m_values{};
};

// Factors in per cent by object type 1-7 (inventory, floor, wall, ceiling, supplementary time,
// window, outdoor), 100 when new.
class TTestFactorInfo : public TFactorInfo {
    KV_CLASS(TTestFactorInfo)
public:
    using TFactorInfo::TFactorInfo;
    template <int N> int Get() const { return m_values[N]; }
    template <int N> void Set(int V) { m_values[N] = V; }
    void SetValue(int N, int V) { m_values.at(std::size_t(N)) = V; }

protected:
    ~TTestFactorInfo() override = default;

private:
    std::array<int, 8> m_values{100, 100, 100, 100, 100, 100, 100, 100};
};

} // namespace kv::test
