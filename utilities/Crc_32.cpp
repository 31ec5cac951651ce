#include "utilities/Crc_32.h"

#include <array>

namespace kv {

namespace {

constexpr std::array<quint32, 256> BuildTable()
{
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        table[n] = c;
    }
    return table;
}

// Built by the compiler, so it exists before any static initialiser could use it.
constexpr std::array<quint32, 256> kTable = BuildTable();

} // namespace

quint32 UpdateCRC32(quint32 crc, quint8 b)
{
    return (crc >> 8) ^ kTable[(crc ^ b) & 0xFF];
}

quint32 UpdateCRC32(quint32 crc, QByteArrayView data)
{
    for (const char c : data)
        crc = UpdateCRC32(crc, static_cast<quint8>(c));
    return crc;
}

quint32 CRC32(QByteArrayView data)
{
    return ~UpdateCRC32(0xFFFFFFFFu, data);
}

} // namespace kv
