#pragma once
// The parameters of several marked levels: per parameter the sum of the numbers and the distinct
// texts (at most eight, then "..."), shown in the hint of the parameter's text field.

#include <QString>
#include <QStringList>

#include <vector>

namespace kv {

class TCollectedTexts {
public:
    static constexpr int kShownTexts = 8;

    explicit TCollectedTexts(QString Heading = {}) : m_heading(std::move(Heading)) {}
    // Adds a non-empty text not collected yet; after eight texts the next level adds "..." and
    // the rest nothing.
    void Collect(const QString &Text);
    // The heading with ":" and the texts one a line; empty without texts.
    QString Hint() const;
    // The texts collected, "..." counting as one more.
    int Count() const { return int(m_texts.size()) + (m_more ? 1 : 0); }

private:
    QString m_heading;
    QStringList m_texts;
    bool m_more = false;
};

// The sums and texts of one family of parameters (the 20 level parameters or the 8 work-plan ones).
class TAccumulatedParameters {
public:
    // Headings[n] heads the texts of parameter n+1.
    explicit TAccumulatedParameters(const QStringList &Headings);
    void Add(int N, double Value, const QString &Text);
    int Size() const { return int(m_sums.size()); }
    double Sum(int N) const { return m_sums[std::size_t(N - 1)]; }
    const TCollectedTexts &Texts(int N) const { return m_texts[std::size_t(N - 1)]; }
    // The sum panel shows with two marked levels or more, and texts or a positive sum.
    bool PanelVisible(int N, int Marked) const;
    // The sum as the panel and the number field's hint show it.
    QString SumText(int N) const;

private:
    std::vector<double> m_sums;
    std::vector<TCollectedTexts> m_texts;
};

} // namespace kv
