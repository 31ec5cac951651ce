#include "app/recalc/AccumulatedParameters.h"

namespace kv {

void TCollectedTexts::Collect(const QString &Text)
{
    if (m_more)
        return;
    if (m_texts.size() >= kShownTexts) {
        m_more = true;
        return;
    }
    // Each text is compared whole with those collected: the heading and a longer text that holds
    // it ("Lab" in "Laboratory") do not hide it.
    if (!Text.isEmpty() && !m_texts.contains(Text))
        m_texts << Text;
}

QString TCollectedTexts::Hint() const
{
    if (m_texts.isEmpty())
        return {};
    QString hint = m_heading + QStringLiteral(":\r\n") + m_texts.join(QStringLiteral("\r\n"));
    if (m_more)
        hint += QStringLiteral("\r\n...");
    return hint;
}

TAccumulatedParameters::TAccumulatedParameters(const QStringList &Headings) : m_sums(std::size_t(Headings.size()), 0)
{
    for (const QString &heading : Headings)
        m_texts.emplace_back(heading);
}

void TAccumulatedParameters::Add(int N, double Value, const QString &Text)
{
    m_sums[std::size_t(N - 1)] += Value;
    m_texts[std::size_t(N - 1)].Collect(Text);
}

bool TAccumulatedParameters::PanelVisible(int N, int Marked) const
{
    return Marked >= 2 && (!Texts(N).Hint().isEmpty() || Sum(N) > 0);
}

QString TAccumulatedParameters::SumText(int N) const { return QString::number(Sum(N), 'g', 15); }

} // namespace kv
