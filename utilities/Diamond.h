#pragma once
// The printable text form of the Diamond unit: arbitrary bytes as characters of a 64-character
// alphabet, ending with ".". It resembles Base64 but groups the bits its own way (a header character
// carries the top two bits of each byte of a group of three), so standard Base64 codecs cannot read it.
// Values in this form are already stored in settings and tables: never change the alphabet.

#include <QByteArray>
#include <QString>

namespace kv {

class TDiamond {
public:
    // The bytes of s in the text form; always ends with "." (the empty input gives ".").
    static QString Base64Encode(const QByteArray &s);
    // The bytes of a text in the text form, read up to the first "." or the end. Never fails: a
    // character outside the alphabet counts as the value 128.
    static QByteArray Base64Decode(const QString &s);
};

} // namespace kv
