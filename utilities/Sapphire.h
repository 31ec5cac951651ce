#pragma once
// The Sapphire II stream cipher. It protects secrets already stored in settings files and databases, so
// its output must stay byte for byte what it always was; it is obfuscation, not strong security.
//
// Keys and texts are bytes: callers holding text convert it with the Windows-1252 code page at their edge.

#include <QByteArray>

#include <array>

namespace kv {

class TSapphire {
public:
    // Creates the cipher in the keyless start state.
    TSapphire();
    // Wipes the cards, the indices and the key.
    ~TSapphire();
    TSapphire(const TSapphire &) = delete;
    TSapphire &operator=(const TSapphire &) = delete;

    // The key last set; empty for a new cipher.
    const QByteArray &Key() const { return m_key; }
    // Stores the key and initialises the state from it; an empty key gives the keyless start state.
    void SetKey(const QByteArray &key);

    // Replaces each byte of s, in order, by its enciphered byte; the state runs on to the next call.
    void EncryptString(QByteArray &s);
    // Replaces each byte of s, in order, by its deciphered byte; the state runs on to the next call.
    void DecryptString(QByteArray &s);

private:
    void HashInit();
    void Initialize();
    quint8 KeyRand(unsigned limit, quint8 &rsum, qsizetype &keyPos) const;
    void Shuffle();
    quint8 KeyStream() const;

    std::array<quint8, 256> m_cards{};
    quint8 m_rotor = 0;
    quint8 m_ratchet = 0;
    quint8 m_avalanche = 0;
    quint8 m_lastPlain = 0;
    quint8 m_lastCipher = 0;
    QByteArray m_key;
};

} // namespace kv
