#include "persistence/mapping/UserIDCodeIndex.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace kv {

namespace {
constexpr std::size_t MinimumCapacity = 16;

// Slots for Count codes at most half full.
std::size_t capacityFor(std::size_t Count) { return std::max(MinimumCapacity, std::bit_ceil(Count * 2)); }
} // namespace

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
    return h ^ (h >> 29);
}

bool TUserIDCodeIndex::Same(const TUserIDCode &A, const TUserIDCode &B)
{
    if (A.Owner != B.Owner)
        return false;
    if (A.Text.size() == B.Text.size() && A.Suffix.size() == B.Suffix.size())
        return A.Text.compare(B.Text, Qt::CaseInsensitive) == 0
               && QLatin1StringView(A.Suffix).compare(B.Suffix, Qt::CaseInsensitive) == 0;
    // Split apart differently: the whole texts decide.
    return (A.Text + A.Suffix).compare(B.Text + B.Suffix, Qt::CaseInsensitive) == 0;
}

std::size_t TUserIDCodeIndex::slotOf(const TUserIDCode &Code, std::size_t Hash) const
{
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = Hash & mask;; i = (i + 1) & mask) {
        const TSlot &s = m_slots[i];
        if (!s.Obj || (s.Hash == Hash && Same(s.Code, Code)))
            return i;
    }
}

TBaseObject *TUserIDCodeIndex::Find(const TUserIDCode &Code) const
{
    if (m_count == 0)
        return nullptr;
    return m_slots[slotOf(Code, HashOf(Code))].Obj;
}

void TUserIDCodeIndex::rehash(std::size_t Capacity)
{
    std::vector<TSlot> old = std::move(m_slots);
    m_slots = std::vector<TSlot>(Capacity);
    const std::size_t mask = Capacity - 1;
    for (TSlot &s : old)
        if (s.Obj) {
            std::size_t i = s.Hash & mask;
            while (m_slots[i].Obj)
                i = (i + 1) & mask;
            m_slots[i] = std::move(s);
        }
}

void TUserIDCodeIndex::Reserve(std::size_t Count)
{
    const std::size_t wanted = capacityFor(m_count + Count);
    if (wanted > m_slots.size())
        rehash(wanted);
}

bool TUserIDCodeIndex::Insert(TUserIDCode Code, TBaseObject *Obj)
{
    if (!Obj)
        return false;
    if ((m_count + 1) * 2 > m_slots.size())
        rehash(capacityFor(m_count + 1));
    const std::size_t hash = HashOf(Code);
    TSlot &s = m_slots[slotOf(Code, hash)];
    if (s.Obj)
        return false;
    s.Hash = hash;
    s.Code = std::move(Code);
    s.Obj = Obj;
    ++m_count;
    return true;
}

bool TUserIDCodeIndex::Erase(const TUserIDCode &Code, const TBaseObject *Obj)
{
    if (m_count == 0 || !Obj)
        return false;
    std::size_t i = slotOf(Code, HashOf(Code));
    if (m_slots[i].Obj != Obj)
        return false;
    // Backward shift, as in the OID index: later entries of the run move into the gap unless
    // their home lies after it.
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t j = (i + 1) & mask; m_slots[j].Obj; j = (j + 1) & mask) {
        const std::size_t h = m_slots[j].Hash & mask;
        const bool stays = i <= j ? (i < h && h <= j) : (i < h || h <= j);
        if (!stays) {
            m_slots[i] = std::move(m_slots[j]);
            i = j;
        }
    }
    m_slots[i] = TSlot{};
    --m_count;
    return true;
}

void TUserIDCodeIndex::Clear()
{
    m_slots = {};
    m_count = 0;
}

} // namespace kv
