#pragma once
// Stored secrets in printable form: the Sapphire II stream cipher under a caller's key, then the
// Diamond text form, so the result fits INI files, registry strings and text columns. This is
// obfuscation kept for values other programs already store; it is not a password hash.
//
// Texts become bytes through the Windows-1252 code page, the form the stored values have always had.

#include <QString>

namespace kv {

class TEncryption {
public:
    TEncryption() = delete;

    // Text enciphered under Key in the printable form; "" gives ".".
    static QString Encrypt(const QString &Text, const QString &Key);
    // The plain text of a printable form made under Key; never raises (a wrong key or a damaged text
    // gives whatever bytes come out; "." or "" gives "").
    static QString Decryption(const QString &Text, const QString &Key);
    // Encrypt under the installation's internal key when Encipher is set, else Text; empty when the
    // installation has no internal key (nothing is then kept enciphered under a built-in one).
    static QString InternalEncrypt(const QString &Text, bool Encipher);
    // Decryption under the internal key when Enciphered is set, else Text; empty without the key.
    static QString InternalDecryption(const QString &Text, bool Enciphered);
};

} // namespace kv
