#pragma once
// Times of a floor object's method per furnishing level (1 … 4 and 6 … 9; level 5 is the method's
// own time), each either following the plain time automatically or entered by hand. One record
// per time set; the five classes let one object method hold five distinct records.

#include "domain/core/BaseObjects.h"

#include <array>

namespace kv {

class TFurnishTime : public TSingleObject {
    KV_CLASS(TFurnishTime)
public:
    explicit TFurnishTime(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    // All times 0, all auto flags set.
    void Clear();
    // Time of level 1 … 4 or 6 … 9; 0 for any other level.
    double GetTime(int Level) const
    {
        const int s = slot(Level);
        if (s < 0)
            return 0;
        EnsureInit();
        return m_time[std::size_t(s)];
    }
    // Sets the time of level 1 … 4 or 6 … 9 (saved on a change beyond the near-zero rule); other
    // levels are ignored.
    void SetTime(int Level, double Value);
    // Auto flag of level 1 … 4 or 6 … 9; true for any other level.
    bool GetAutoTime(int Level) const
    {
        const int s = slot(Level);
        if (s < 0)
            return true;
        EnsureInit();
        return m_auto[std::size_t(s)];
    }
    // Sets the auto flag of level 1 … 4 or 6 … 9; other levels are ignored.
    void SetAutoTime(int Level, bool Value);
    // True when all eight levels follow the plain time.
    bool AllAutoTime() const;
    // True when the two values differ once values near zero count as zero.
    static bool CompareFloat(double A, double B);

    double GetTime1() const { return GetTime(1); }
    double GetTime2() const { return GetTime(2); }
    double GetTime3() const { return GetTime(3); }
    double GetTime4() const { return GetTime(4); }
    double GetTime6() const { return GetTime(6); }
    double GetTime7() const { return GetTime(7); }
    double GetTime8() const { return GetTime(8); }
    double GetTime9() const { return GetTime(9); }
    void SetTime1(double V) { SetTime(1, V); }
    void SetTime2(double V) { SetTime(2, V); }
    void SetTime3(double V) { SetTime(3, V); }
    void SetTime4(double V) { SetTime(4, V); }
    void SetTime6(double V) { SetTime(6, V); }
    void SetTime7(double V) { SetTime(7, V); }
    void SetTime8(double V) { SetTime(8, V); }
    void SetTime9(double V) { SetTime(9, V); }
    bool GetAutoTime1() const { return GetAutoTime(1); }
    bool GetAutoTime2() const { return GetAutoTime(2); }
    bool GetAutoTime3() const { return GetAutoTime(3); }
    bool GetAutoTime4() const { return GetAutoTime(4); }
    bool GetAutoTime6() const { return GetAutoTime(6); }
    bool GetAutoTime7() const { return GetAutoTime(7); }
    bool GetAutoTime8() const { return GetAutoTime(8); }
    bool GetAutoTime9() const { return GetAutoTime(9); }
    void SetAutoTime1(bool V) { SetAutoTime(1, V); }
    void SetAutoTime2(bool V) { SetAutoTime(2, V); }
    void SetAutoTime3(bool V) { SetAutoTime(3, V); }
    void SetAutoTime4(bool V) { SetAutoTime(4, V); }
    void SetAutoTime6(bool V) { SetAutoTime(6, V); }
    void SetAutoTime7(bool V) { SetAutoTime(7, V); }
    void SetAutoTime8(bool V) { SetAutoTime(8, V); }
    void SetAutoTime9(bool V) { SetAutoTime(9, V); }

    bool AnyData() const override;
    void AssignTo(TBaseObject *Source) override;
    void DoReload() override;

private:
    // Slot 0 … 7 of level 1 … 4, 6 … 9; -1 for any other level.
    static int slot(int Level)
    {
        if (Level >= 1 && Level <= 4)
            return Level - 1;
        if (Level >= 6 && Level <= 9)
            return Level - 2;
        return -1;
    }

    std::array<bool, 8> m_auto;
    std::array<double, 8> m_time;

protected:
    ~TFurnishTime() override = default;
};

class TFurnishTime1 : public TFurnishTime { KV_CLASS(TFurnishTime1) public: using TFurnishTime::TFurnishTime;
protected: ~TFurnishTime1() override = default; };
class TFurnishTime2 : public TFurnishTime { KV_CLASS(TFurnishTime2) public: using TFurnishTime::TFurnishTime;
protected: ~TFurnishTime2() override = default; };
class TFurnishTime3 : public TFurnishTime { KV_CLASS(TFurnishTime3) public: using TFurnishTime::TFurnishTime;
protected: ~TFurnishTime3() override = default; };
class TFurnishTime4 : public TFurnishTime { KV_CLASS(TFurnishTime4) public: using TFurnishTime::TFurnishTime;
protected: ~TFurnishTime4() override = default; };
class TFurnishTime5 : public TFurnishTime { KV_CLASS(TFurnishTime5) public: using TFurnishTime::TFurnishTime;
protected: ~TFurnishTime5() override = default; };

} // namespace kv
