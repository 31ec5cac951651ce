#include "utilities/Sapphire.h"

namespace kv {

namespace {

// Stores through a volatile pointer, so the compiler cannot drop the wipe of memory about to be freed.
void Wipe(void *data, std::size_t size)
{
    volatile unsigned char *p = static_cast<volatile unsigned char *>(data);
    while (size--)
        *p++ = 0;
}

} // namespace

TSapphire::TSapphire()
{
    HashInit();
}

TSapphire::~TSapphire()
{
    Wipe(m_cards.data(), m_cards.size());
    m_rotor = m_ratchet = m_avalanche = m_lastPlain = m_lastCipher = 0;
    if (!m_key.isEmpty())
        Wipe(m_key.data(), std::size_t(m_key.size()));
}

void TSapphire::SetKey(const QByteArray &key)
{
    if (!m_key.isEmpty())
        Wipe(m_key.data(), std::size_t(m_key.size()));
    m_key = key;
    m_key.detach(); // the wipe must reach our own copy only
    if (m_key.isEmpty())
        HashInit();
    else
        Initialize();
}

void TSapphire::HashInit()
{
    m_rotor = 1;
    m_ratchet = 3;
    m_avalanche = 5;
    m_lastPlain = 7;
    m_lastCipher = 11;
    for (int i = 0; i < 256; ++i)
        m_cards[std::size_t(i)] = quint8(255 - i);
}

// A key-dependent number in 0 ... limit: the running sum masked to just enough bits, retried when too
// large, and reduced modulo limit after eleven misses so that the loop always ends.
quint8 TSapphire::KeyRand(unsigned limit, quint8 &rsum, qsizetype &keyPos) const
{
    if (limit == 0)
        return 0;
    unsigned mask = 1;
    while (mask < limit)
        mask = (mask << 1) + 1;
    unsigned retries = 0;
    unsigned u;
    do {
        rsum = quint8(m_cards[rsum] + quint8(m_key.at(keyPos++)));
        if (keyPos >= m_key.size()) {
            keyPos = 0;
            rsum = quint8(rsum + quint8(m_key.size())); // so that "aaaa" and "aaaaaaaa" differ
        }
        u = mask & rsum;
        if (++retries > 11)
            u %= limit;
    } while (u > limit);
    return quint8(u);
}

void TSapphire::Initialize()
{
    for (int i = 0; i < 256; ++i)
        m_cards[std::size_t(i)] = quint8(i);
    quint8 rsum = 0;
    qsizetype keyPos = 0;
    for (unsigned i = 255; i >= 1; --i)
        std::swap(m_cards[i], m_cards[KeyRand(i, rsum, keyPos)]);
    m_rotor = m_cards[1];
    m_ratchet = m_cards[3];
    m_avalanche = m_cards[5];
    m_lastPlain = m_cards[7];
    m_lastCipher = m_cards[rsum];
}

void TSapphire::Shuffle()
{
    m_ratchet = quint8(m_ratchet + m_cards[m_rotor++]);
    const quint8 swapTemp = m_cards[m_lastCipher];
    m_cards[m_lastCipher] = m_cards[m_ratchet];
    m_cards[m_ratchet] = m_cards[m_lastPlain];
    m_cards[m_lastPlain] = m_cards[m_rotor];
    m_cards[m_rotor] = swapTemp;
    m_avalanche = quint8(m_avalanche + m_cards[swapTemp]);
}

quint8 TSapphire::KeyStream() const
{
    return m_cards[quint8(m_cards[m_ratchet] + m_cards[m_rotor])]
         ^ m_cards[m_cards[quint8(m_cards[m_lastPlain] + m_cards[m_lastCipher] + m_cards[m_avalanche])]];
}

void TSapphire::EncryptString(QByteArray &s)
{
    for (char &c : s) {
        const quint8 plain = quint8(c);
        Shuffle();
        m_lastCipher = plain ^ KeyStream();
        m_lastPlain = plain;
        c = char(m_lastCipher);
    }
}

void TSapphire::DecryptString(QByteArray &s)
{
    for (char &c : s) {
        const quint8 cipher = quint8(c);
        Shuffle();
        m_lastPlain = cipher ^ KeyStream();
        m_lastCipher = cipher;
        c = char(m_lastPlain);
    }
}

} // namespace kv
