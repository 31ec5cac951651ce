/*
 * Hashes, compares and prints user-ID codes without joining their parts unless it has to. The hash
 * and the comparison must agree: codes that Same calls equal need equal hashes, or the map would
 * miss them. Both therefore ignore case and the point where a text is split into user ID and
 * suffix.
 */
#include "persistence/mapping/UserIDCodeIndex.h"

#include <utility>

namespace kv {

namespace {

std::size_t foldInto(std::size_t h, QStringView Text) noexcept
{
    for (const QChar c : Text) {
        char16_t u = c.unicode();
        if (u < 0x80)
            u = u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
        else if (c.isSurrogate())
            continue;
        else
            u = c.toCaseFolded().unicode();
        // Leaving surrogates out above can only cause collisions, which Same then settles.
        h = (h ^ u) * 1099511628211ull; // FNV-1a
    }
    return h;
}

} // namespace

QString TUserIDCode::ToString() const
{
    QString code = Owner == NoOwner ? QStringLiteral("X") : QString::number(Owner);
    code += QLatin1Char(':');
    const qsizetype start = code.size();
    code += Text;
    code += Suffix;
    for (qsizetype i = start; i < code.size(); ++i) {
        const char16_t u = code[i].unicode();
        if (u >= u'a' && u <= u'z')
            code[i] = QChar(char16_t(u - (u'a' - u'A')));
    }
    return code;
}

std::size_t TUserIDCodeIndex::HashOf(const TUserIDCode &Code) noexcept
{
    std::size_t h = 14695981039346656037ull;
    h = foldInto(h, Code.Text);
    // The suffix continues the same running hash, so AB with suffix C and A with suffix BC hash
    // alike.
    for (const char c : Code.Suffix) {
        char16_t u = char16_t(static_cast<unsigned char>(c));
        if (u < 0x80) {
            u = u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
            h = (h ^ u) * 1099511628211ull;
        } else {
            h = foldInto(h, QStringView(&u, 1));
        }
    }
    // The owner last, mixed in whole, so that codes of one owner still spread.
    h ^= std::size_t(Code.Owner) * 0x9E3779B97F4A7C15ull;
    // Brings high bits down to the low ones, where the multiplied owner varies less.
    return h ^ (h >> 29);
}

bool TUserIDCodeIndex::Same(const TUserIDCode &A, const TUserIDCode &B)
{
    if (A.Owner != B.Owner)
        return false;
    // With equal part lengths the parts can be compared in place, which builds no text.
    if (A.Text.size() == B.Text.size() && A.Suffix.size() == B.Suffix.size())
        return A.Text.compare(B.Text, Qt::CaseInsensitive) == 0
               && QLatin1StringView(A.Suffix).compare(B.Suffix, Qt::CaseInsensitive) == 0;
    // Split apart differently: the whole texts decide.
    return (A.Text + A.Suffix).compare(B.Text + B.Suffix, Qt::CaseInsensitive) == 0;
}

void TUserIDCodeIndex::Reserve(std::size_t Count)
{
    m_codes.Reserve(m_codes.Size() + Count);
}

bool TUserIDCodeIndex::Insert(TUserIDCode Code, TBaseObject *Obj)
{
    // A null object is refused, so nullptr from Find can mean only an absent code.
    return Obj && m_codes.Insert(std::move(Code), Obj).second;
}

bool TUserIDCodeIndex::Erase(const TUserIDCode &Code, const TBaseObject *Obj)
{
    TBaseObject *const *held = m_codes.Find(Code);
    // An object that lost the code to an earlier one cannot remove that one's entry.
    return Obj && held && *held == Obj && m_codes.Erase(Code);
}

} // namespace kv
