#pragma once
// CompareTextEx's order on two ASCII texts in one pass, for the sorts and searches that compare
// user IDs and keys again and again: digit-led texts of unequal length by length, else letters
// compared case-blind, a text before the longer ones it begins. Texts beyond ASCII are left to
// CompareTextEx (AsciiTextOrder answers false for them).

#include <QString>

#include <algorithm>

namespace kv {

// True when both texts are ASCII; Order is then their order (-1, 0, 1).
inline bool AsciiTextOrder(const QString &A, const QString &B, int &Order)
{
    const char16_t *pa = reinterpret_cast<const char16_t *>(A.constData());
    const char16_t *pb = reinterpret_cast<const char16_t *>(B.constData());
    const qsizetype na = A.size(), nb = B.size();
    // Every character of both is looked at, the answer asked once: no branch per character.
    char16_t any = 0;
    for (qsizetype i = 0; i < na; ++i)
        any |= pa[i];
    for (qsizetype i = 0; i < nb; ++i)
        any |= pb[i];
    if (any >= 0x80)
        return false;
    const auto digitLed = [](const char16_t *p, qsizetype n) { return n > 0 && p[0] >= u'0' && p[0] <= u'9'; };
    if (na != nb && digitLed(pa, na) && digitLed(pb, nb)) {
        Order = na < nb ? -1 : 1;
        return true;
    }
    const auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; };
    for (qsizetype i = 0, n = std::min(na, nb); i < n; ++i) {
        if (pa[i] == pb[i]) // the common case, with no folding
            continue;
        const char16_t ca = fold(pa[i]), cb = fold(pb[i]);
        if (ca != cb) {
            Order = ca < cb ? -1 : 1;
            return true;
        }
    }
    Order = na == nb ? 0 : (na < nb ? -1 : 1);
    return true;
}

} // namespace kv
