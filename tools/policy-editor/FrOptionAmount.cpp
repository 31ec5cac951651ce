/*
 * Keeps a small whole number in m_value and its text in stAmount, both written together by
 * SetValue. The two arrow buttons step the number by one and stop at m_min and m_max. Configure
 * sets that range, while SetValues loads a stored pair and keeps the reference that Changed
 * compares with.
 */
#include "tools/policy-editor/FrOptionAmount.h"
#include "platform/rtl/Translate.h"

#include <QLabel>
#include <QToolButton>

namespace kv::policy {

TFrameOptionAmount::TFrameOptionAmount(QWidget *Parent)
    : TFrameOptionStandard(Parent)
{
    lbAmount = new QLabel(ResourceString("Amount:"), pnBack);
    lbAmount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbAmount->setGeometry(0, 26, 114, 15);
    stAmount = new QLabel(QStringLiteral("3"), pnBack);
    stAmount->setObjectName(QStringLiteral("stAmount"));
    stAmount->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    stAmount->setGeometry(118, 25, 46 - 18, 17);
    sbUp = new QToolButton(pnBack);
    sbUp->setArrowType(Qt::UpArrow);
    sbUp->setGeometry(146, 23, 20, 11);
    sbDown = new QToolButton(pnBack);
    sbDown->setArrowType(Qt::DownArrow);
    sbDown->setGeometry(146, 34, 20, 11);
    // The limits are tested before the step, so SetValue itself never clamps. Before Configure
    // runs the range is 0 to 0 and the value 3: up does nothing, down can go 3, 2, 1, 0.
    connect(sbUp, &QToolButton::clicked, this, [this] {
        if (m_value < m_max)
            SetValue(m_value + 1);
    });
    connect(sbDown, &QToolButton::clicked, this, [this] {
        if (m_min < m_value)
            SetValue(m_value - 1);
    });
    SetBackHeight(60);
}

// m_loaded is not touched here, so calling this after SetValues with another Value makes Changed
// answer true.
void TFrameOptionAmount::Configure(const QString &Label, int Minimum, int Value, int Maximum)
{
    if (!Label.isEmpty())
        lbAmount->setText(Label);
    m_min = Minimum;
    m_max = Maximum;
    SetValue(Value);
}

void TFrameOptionAmount::SetValue(int N)
{
    m_value = N;
    stAmount->setText(QString::number(N));
}

// With a range of 1 to 9 a loaded 12 stays 12: up is blocked, and down leads through 11 and 10
// back into the range.
void TFrameOptionAmount::SetValues(bool Activation, qint8 Amount)
{
    SetLoadedActivation(Activation);
    m_loaded = Amount;
    SetValue(Amount);
}

bool TFrameOptionAmount::Changed() const { return TFrameOptionStandard::Changed() || m_value != m_loaded; }

} // namespace kv::policy
