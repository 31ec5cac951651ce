#pragma once
// CRC-32 of the ZIP and Ethernet standards (reflected polynomial 0xEDB88320), table driven.

#include <QByteArrayView>
#include <QtGlobal>

namespace kv {

// One CRC step over byte B: (CRC shr 8) xor Table[(CRC xor B) and 0xFF]. No initial value and no final
// inversion are applied; callers do that.
quint32 UpdateCRC32(quint32 crc, quint8 b);

// The CRC steps over every byte of data, in order; the same raw register semantics as the one-byte step,
// so a buffer fed in pieces gives the same register as fed whole.
quint32 UpdateCRC32(quint32 crc, QByteArrayView data);

// The complete CRC-32 of data: register started at 0xFFFFFFFF, inverted at the end (0 for no bytes).
quint32 CRC32(QByteArrayView data);

} // namespace kv
