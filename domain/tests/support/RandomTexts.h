#pragma once
// Random short texts for order tests: digits, blanks, brackets and letters of mixed case, about
// half of them digit-led, so every kind of pair the text comparison distinguishes comes up.

#include <QString>
#include <QStringList>

#include <random>

namespace kv::test {

inline QStringList RandomSortTexts(unsigned seed, int count)
{
    static const QString letters = QStringLiteral("0123456789 ()[]aAbBhHzZ");
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> length(0, 6);
    std::uniform_int_distribution<int> pick(0, int(letters.size()) - 1);
    std::uniform_int_distribution<int> digit(0, 9);
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        QString text;
        const int n = length(rng);
        for (int k = 0; k < n; ++k)
            text += letters.at(pick(rng));
        if (!text.isEmpty() && rng() % 2 == 0)
            text[0] = QChar(u'0' + digit(rng));
        texts << text;
    }
    return texts;
}

} // namespace kv::test
