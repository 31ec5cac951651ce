#include "utilities/Diamond.h"

#include <array>

namespace kv {

namespace {

// Printable ASCII that INI files, registry strings and SQL literals keep unchanged; "." is the end mark.
constexpr char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+-";
static_assert(sizeof(kAlphabet) == 65);

constexpr quint8 kNotInAlphabet = 128;

constexpr std::array<quint8, 256> BuildInverse()
{
    std::array<quint8, 256> inverse{};
    for (auto &v : inverse)
        v = kNotInAlphabet;
    for (quint8 i = 0; i < 64; ++i)
        inverse[static_cast<unsigned char>(kAlphabet[i])] = i;
    return inverse;
}

constexpr std::array<quint8, 256> kInverse = BuildInverse();

quint8 Inverse(QChar c)
{
    return c.unicode() < 256 ? kInverse[c.unicode()] : kNotInAlphabet;
}

} // namespace

QString TDiamond::Base64Encode(const QByteArray &s)
{
    QString result;
    result.reserve(s.size() / 3 * 4 + 5);
    for (qsizetype i = 0; i < s.size(); i += 3) {
        const qsizetype count = std::min<qsizetype>(3, s.size() - i);
        quint8 header = 0;
        for (qsizetype k = 0; k < count; ++k)
            header |= quint8((quint8(s[i + k]) & 0xC0) >> (2 + 2 * k));
        result += QLatin1Char(kAlphabet[header]);
        for (qsizetype k = 0; k < count; ++k)
            result += QLatin1Char(kAlphabet[quint8(s[i + k]) & 0x3F]);
    }
    result += QLatin1Char('.');
    return result;
}

QByteArray TDiamond::Base64Decode(const QString &s)
{
    QByteArray result;
    result.reserve(s.size() * 3 / 4);
    quint8 header = 0;
    int position = 0; // 0 = header, 1 ... 3 = data characters of the group
    for (const QChar c : s) {
        if (c == QLatin1Char('.'))
            break;
        const quint8 value = Inverse(c);
        if (position == 0)
            header = value;
        else
            result += char(((header << (2 * position)) & 0xC0) | value);
        position = (position + 1) % 4;
    }
    return result;
}

} // namespace kv
