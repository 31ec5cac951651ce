// The identity map's user-ID code index against a standard map with the same case-blind hash and
// comparison, under random inserts, look-ups and removals of codes that differ only in the case of
// their letters, in letters beyond ASCII, or not at all.
#include "persistence/mapping/UserIDCodeIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>

namespace kv::test {

namespace {

TBaseObject *objectNo(int n) { return reinterpret_cast<TBaseObject *>(std::uintptr_t(n) * 16u); }

struct THash {
    std::size_t operator()(const QString &Code) const { return TUserIDCodeIndex::HashOf(Code); }
};
struct TSame {
    bool operator()(const QString &A, const QString &B) const { return TUserIDCodeIndex::Same(A, B); }
};
using TModel = std::unordered_map<QString, TBaseObject *, THash, TSame>;

} // namespace

TEST(UserIDCodeIndex, RandomChangesFindWhatACaseBlindStandardMapFinds)
{
    // A small alphabet, so that codes meet again in other cases: ASCII letters both ways, a digit,
    // the owner separator and letters with accents in both cases.
    const QString alphabet = QStringLiteral("aAbB1:") + QString::fromUtf8("\xC3\xA9\xC3\x89\xC3\xB6\xC3\x96");
    std::mt19937 random{2024u};
    auto code = [&] {
        QString c = QString::number(random() % 7) + QLatin1Char(':');
        for (unsigned n = random() % 4; n > 0; --n)
            c += alphabet[int(random() % unsigned(alphabet.size()))];
        return c;
    };
    TUserIDCodeIndex index;
    TModel model;
    for (int step = 1; step <= 30000; ++step) {
        const QString c = code();
        switch (random() % 4) {
        case 0:
        case 1: {
            const bool fresh = model.count(c) == 0;
            ASSERT_EQ(index.Insert(c, objectNo(step)), fresh) << qPrintable(c);
            if (fresh)
                model.emplace(c, objectNo(step));
            break;
        }
        case 2: {
            // Removal only of the object held: a wrong object leaves the code in place.
            const auto it = model.find(c);
            TBaseObject *held = it == model.end() ? nullptr : it->second;
            const bool wrong = held && random() % 3 == 0;
            ASSERT_EQ(index.Erase(c, wrong ? objectNo(-1) : held), held && !wrong) << qPrintable(c);
            if (held && !wrong)
                model.erase(it);
            break;
        }
        default: {
            const auto it = model.find(c);
            ASSERT_EQ(index.Find(c), it == model.end() ? nullptr : it->second) << qPrintable(c);
        }
        }
        ASSERT_EQ(index.Size(), model.size());
        if (step % 5000 == 0)
            for (const auto &[k, obj] : model) {
                ASSERT_EQ(index.Find(k), obj);
                ASSERT_EQ(index.Find(k.toUpper()), obj);
                ASSERT_EQ(index.Find(k.toLower()), obj);
            }
    }
    index.Reserve(100000);
    for (const auto &[k, obj] : model)
        ASSERT_EQ(index.Find(k), obj);
    index.Clear();
    EXPECT_TRUE(index.Empty());
    EXPECT_EQ(index.Find(QStringLiteral("1:A")), nullptr);
    EXPECT_FALSE(index.Erase(QStringLiteral("1:A"), objectNo(1)));
}

} // namespace kv::test
