#pragma once
// An option frame holding a small number, stepped within its range by a spin button.

#include "tools/policy-editor/FrOptionStd.h"

class QToolButton;

namespace kv::policy {

class TFrameOptionAmount : public TFrameOptionStandard {
    Q_OBJECT
public:
    explicit TFrameOptionAmount(QWidget *Parent = nullptr);

    // The label (when not empty), the range and the value.
    void Configure(const QString &Label, int Minimum, int Value, int Maximum);
    void SetValue(int N);
    int Value() const { return m_value; }
    int MinValue() const { return m_min; }
    int MaxValue() const { return m_max; }
    // Shows Amount as it is, even outside the range, and remembers it as loaded.
    void SetValues(bool Activation, qint8 Amount);
    std::pair<bool, qint8> GetValues() const { return {IsActivated(), qint8(m_value)}; }
    bool Changed() const override;

    QLabel *lbAmount = nullptr, *stAmount = nullptr;
    // The spin button's two halves.
    QToolButton *sbUp = nullptr, *sbDown = nullptr;

private:
    int m_value = 3;
    int m_min = 0;
    int m_max = 0;
    qint8 m_loaded = 0;
};

} // namespace kv::policy
