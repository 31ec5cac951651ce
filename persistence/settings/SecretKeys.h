#pragma once
// The keys under which stored secrets are enciphered. They are settings of the installation (values of
// the machine's program key, written by the installer), never constants of the program: without them
// a secret is not remembered at all rather than kept under a key everybody could read in the code.
//
// Marked form: the two characters 0x0E 0x0F followed by TEncryption::Encrypt of the secret. A value
// without the marker is an older clear text, which is read as it stands and enciphered at the next write.

#include <QString>

namespace kv {

// Machine values under \SOFTWARE\Brinlow\Kalvora.
inline const QString kStoredSecretKeyName = QStringLiteral("Stored Secret Key");
inline const QString kInternalSecretKeyName = QStringLiteral("Internal Secret Key");
// The two characters that open a marked secret.
inline const QString kSecretMarker = QStringLiteral("\x0E\x0F");

class TSecretKeys {
public:
    TSecretKeys() = delete;

    // The installation's 4-digit key (a string or integer value, the standard installation writes
    // 8260); empty when it is missing or not four digits.
    static QString StoredSecretKey();
    // The installation's internal key (seven letters); empty when missing or of another form.
    static QString InternalKey();

    // True when Stored begins with the marker.
    static bool IsMarked(const QString &Stored);
    // The marker followed by Secret enciphered under Key; empty when Key is empty.
    static QString EncodeMarked(const QString &Secret, const QString &Key);
    // A marked value deciphered under Key (empty when Key is empty); an unmarked value as it stands.
    static QString DecodeMarked(const QString &Stored, const QString &Key);
};

} // namespace kv
