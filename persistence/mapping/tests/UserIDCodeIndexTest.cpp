// The identity map's user-ID code index against a standard map of the codes' texts with a
// case-blind hash and comparison, under random inserts, look-ups and removals of codes that differ
// only in the case of their letters, in letters beyond ASCII, in where the user ID ends and the
// suffix begins, or not at all.
#include "persistence/mapping/UserIDCodeIndex.h"

#include <QHashFunctions>

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>

namespace kv::test {

namespace {

TBaseObject *objectNo(int n) { return reinterpret_cast<TBaseObject *>(std::uintptr_t(n) * 16u); }

struct THash {
    std::size_t operator()(const QString &Code) const { return qHash(Code.toCaseFolded()); }
};
struct TSame {
    bool operator()(const QString &A, const QString &B) const { return A.compare(B, Qt::CaseInsensitive) == 0; }
};
struct THeld {
    TUserIDCode Code;
    TBaseObject *Obj;
};
using TModel = std::unordered_map<QString, THeld, THash, TSame>;

TUserIDCode withText(TUserIDCode Code, const QString &Text)
{
    Code.Text = Text;
    return Code;
}

} // namespace

TEST(UserIDCodeIndex, RandomChangesFindWhatACaseBlindStandardMapFinds)
{
    // A small alphabet, so that codes meet again in other cases: ASCII letters both ways, a digit,
    // the owner separator and letters with accents in both cases.
    const QString alphabet = QStringLiteral("aAbB1:") + QString::fromUtf8("\xC3\xA9\xC3\x89\xC3\xB6\xC3\x96");
    std::mt19937 random{2024u};
    const QLatin1StringView suffixes[] = {QLatin1StringView(), QLatin1StringView("1"), QLatin1StringView("a"),
                                           QLatin1StringView("B1")};
    auto code = [&] {
        TUserIDCode c;
        if (const unsigned owner = random() % 8; owner < 7)
            c.Owner = std::int64_t(owner) - 1;
        for (unsigned n = random() % 4; n > 0; --n)
            c.Text += alphabet[int(random() % unsigned(alphabet.size()))];
        c.Suffix = suffixes[random() % std::size(suffixes)];
        return c;
    };
    TUserIDCodeIndex index;
    TModel model;
    for (int step = 1; step <= 30000; ++step) {
        const TUserIDCode code_ = code();
        const TUserIDCode &c = code_;
        const QString text = c.ToString();
        switch (random() % 4) {
        case 0:
        case 1: {
            const bool fresh = model.count(text) == 0;
            ASSERT_EQ(index.Insert(c, objectNo(step)), fresh) << qPrintable(text);
            if (fresh)
                model.emplace(text, THeld{c, objectNo(step)});
            break;
        }
        case 2: {
            // Removal only of the object held: a wrong object leaves the code in place.
            const auto it = model.find(text);
            TBaseObject *held = it == model.end() ? nullptr : it->second.Obj;
            const bool wrong = held && random() % 3 == 0;
            ASSERT_EQ(index.Erase(c, wrong ? objectNo(-1) : held), held && !wrong) << qPrintable(text);
            if (held && !wrong)
                model.erase(it);
            break;
        }
        default: {
            const auto it = model.find(text);
            ASSERT_EQ(index.Find(c), it == model.end() ? nullptr : it->second.Obj) << qPrintable(text);
        }
        }
        ASSERT_EQ(index.Size(), model.size());
        if (step % 5000 == 0)
            for (const auto &[k, held] : model) {
                ASSERT_EQ(index.Find(held.Code), held.Obj);
                ASSERT_EQ(index.Find(withText(held.Code, held.Code.Text.toUpper())), held.Obj);
                ASSERT_EQ(index.Find(withText(held.Code, held.Code.Text.toLower())), held.Obj);
                // The same text split apart at another place is the same code.
                TUserIDCode joined = withText(held.Code, held.Code.Text + held.Code.Suffix);
                joined.Suffix = {};
                ASSERT_EQ(index.Find(joined), held.Obj) << qPrintable(k);
            }
    }
    index.Reserve(100000);
    for (const auto &[k, held] : model)
        ASSERT_EQ(index.Find(held.Code), held.Obj);
    index.Clear();
    EXPECT_TRUE(index.Empty());
    const TUserIDCode one{1, QStringLiteral("A"), {}};
    EXPECT_EQ(index.Find(one), nullptr);
    EXPECT_FALSE(index.Erase(one, objectNo(1)));
}

TEST(UserIDCodeIndex, CodesReadAsTheirText)
{
    const struct {
        TUserIDCode Code;
        QString Text;
    } cases[] = {
        {{TUserIDCode::NoOwner, QStringLiteral("ab"), {}}, QStringLiteral("X:AB")},
        {{7, QStringLiteral("a"), QLatin1StringView("3")}, QStringLiteral("7:A3")},
        {{-5, QStringLiteral("x"), QLatin1StringView("d")}, QStringLiteral("-5:XD")},
        {{0, QString(), {}}, QStringLiteral("0:")},
        {{2147483647, QString::fromUtf8("\xC3\x84" "b"), {}}, QString::fromUtf8("2147483647:\xC3\x84" "B")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.Code.ToString(), c.Text);
    // Owners apart, the same text apart.
    TUserIDCodeIndex index;
    ASSERT_TRUE(index.Insert({1, QStringLiteral("A"), {}}, objectNo(1)));
    ASSERT_TRUE(index.Insert({TUserIDCode::NoOwner, QStringLiteral("A"), {}}, objectNo(2)));
    ASSERT_TRUE(index.Insert({1, QStringLiteral("A"), QLatin1StringView("3")}, objectNo(3)));
    EXPECT_EQ(index.Find({1, QStringLiteral("a"), {}}), objectNo(1));
    EXPECT_EQ(index.Find({TUserIDCode::NoOwner, QStringLiteral("a"), {}}), objectNo(2));
    EXPECT_EQ(index.Find({1, QStringLiteral("a3"), {}}), objectNo(3));
    EXPECT_EQ(index.Find({2, QStringLiteral("A"), {}}), nullptr);
}

} // namespace kv::test
