#pragma once
// "Factor infomation": the frame that explains how the calculated time of one row of a
// calculation came about, with every factor the engine applies to it: work speed, personal
// supplement, room-group, level and area factors, the ten department factors, the end-calculation
// factors and, per period, the frequency/programme-code factor and the calculation factor.
// Factors show four decimals, percentages two (the work speed none), zero as "-".

#include "app/calc/RoomElementListParts.h"
#include "app/shell/bases/FrameBase.h"

#include <QString>

#include <map>

namespace kv::components {
class TZVRShowTime;
}

namespace kv {

class TFrameFactorInfo : public TFrameBase, public calc::IFactorInfoFrame {
    Q_OBJECT
public:
    explicit TFrameFactorInfo(QWidget *Parent = nullptr);

    QWidget *Widget() override { return this; }
    // Not owned.
    void SetModel(calc::TCalcModel *Model) override { m_model = Model; }
    calc::TCalcModel *GetModel() const { return m_model; }
    // Another index is taken and shown; the same one changes nothing.
    void SetElementIndex(int Index) override;
    int GetElementIndex() const { return m_elementIndex; }
    // Fills the displays; false (the displays as they were) without a model, for an index outside
    // the rows and for rows that are not calculated.
    bool Refresh();
    void RefreshView() override { Refresh(); }

    // The display named Name (vfWorkspeedFactor, vfDepAValue, vfP1Sum, …); nullptr when none.
    components::TZVRShowTime *Display(const QString &Name) const;
    QString ObjectTypeText() const;
    QString WorkTypeText() const;

private:
    components::TZVRShowTime *addDisplay(QWidget *Parent, const QString &Name, int Decimals);
    void show(const char *Name, double Value);

    calc::TCalcModel *m_model = nullptr;
    int m_elementIndex = -1;
    std::map<QString, components::TZVRShowTime *> m_displays;
    class QLabel *m_objectType = nullptr, *m_workType = nullptr;
};

} // namespace kv
