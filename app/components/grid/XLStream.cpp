/*
 * Converts integers, doubles and strings to and from a byte layout that does not depend on the
 * machine's byte order. The wider types are built on the 4-byte integer: a double is stored as its
 * 64-bit pattern, and that as two integers, low half first. Every read passes through Peek, which
 * checks the range before it advances, so a failed read raises EXLGridError and leaves the
 * position where it was.
 */
#include "app/components/grid/XLStream.h"

#include "platform/codepage/CodePages.h"

#include <cstring>

namespace kv {

namespace {
const QString kReadError = QStringLiteral("XLGrid Stream read error!");
}

void TXLWriter::PatchInteger(qsizetype position, std::int32_t value)
{
    // Must use the same byte order as WriteInteger, whose placeholder it overwrites; the four
    // bytes have to exist already.
    const auto u = std::uint32_t(value);
    for (int i = 0; i < 4; ++i)
        m_data[position + i] = char((u >> (8 * i)) & 0xFF);
}

void TXLReader::Seek(qsizetype position)
{
    if (position < 0 || position > m_end)
        throw EXLGridError(kReadError);
    m_pos = position;
}

qsizetype TXLReader::Limit(qsizetype end)
{
    if (end < m_pos || end > m_end)
        throw EXLGridError(kReadError);
    const qsizetype previous = m_end;
    m_end = end;
    return previous;
}

void TXLReader::ReadBytes(char *target, qsizetype size)
{
    std::memcpy(target, Peek(size), size_t(size));
}

std::uint8_t TXLReader::ReadByte()
{
    return std::uint8_t(*Peek(1));
}

const char *TXLReader::Peek(qsizetype size)
{
    if (size < 0 || size > Remaining())
        throw EXLGridError(kReadError);
    const char *p = m_data + m_pos;
    m_pos += size;
    return p;
}

void TXLReader::Need(std::int64_t count, std::int64_t itemSize) const
{
    // Divides instead of multiplying, so a huge count cannot overflow. With 100 bytes left and
    // items of 54, 100 / 54 is 1 and a count of 2 raises the error.
    if (count < 0 || (itemSize > 0 && count > Remaining() / itemSize))
        throw EXLGridError(kReadError);
}

void WriteInteger(TXLWriter &stream, std::int32_t value)
{
    const auto u = std::uint32_t(value);
    const char bytes[4] = {char(u & 0xFF), char((u >> 8) & 0xFF), char((u >> 16) & 0xFF), char(u >> 24)};
    stream.WriteBytes(bytes, 4);
}

std::int32_t ReadInteger(TXLReader &stream)
{
    const auto *p = reinterpret_cast<const unsigned char *>(stream.Peek(4));
    return std::int32_t(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                        std::uint32_t(p[3]) << 24);
}

void WriteInt64(TXLWriter &stream, std::int64_t value)
{
    const auto u = std::uint64_t(value);
    WriteInteger(stream, std::int32_t(std::uint32_t(u & 0xFFFFFFFFu)));
    WriteInteger(stream, std::int32_t(std::uint32_t(u >> 32)));
}

std::int64_t ReadInt64(TXLReader &stream)
{
    // The cast to unsigned prevents sign extension: a low half of -1 would otherwise set all the
    // upper bits as well.
    const std::uint64_t low = std::uint32_t(ReadInteger(stream));
    const std::uint64_t high = std::uint32_t(ReadInteger(stream));
    return std::int64_t(low | high << 32);
}

void WriteDouble(TXLWriter &stream, double value)
{
    std::int64_t bits;
    std::memcpy(&bits, &value, 8);
    WriteInt64(stream, bits);
}

double ReadDouble(TXLReader &stream)
{
    const std::int64_t bits = ReadInt64(stream);
    double value;
    std::memcpy(&value, &bits, 8);
    return value;
}

void WriteString(TXLWriter &stream, const QString &value)
{
    // The stored length counts the encoded bytes, so the text is encoded first.
    const QByteArray bytes = EncodeCodePage(value, cpWindows1252);
    WriteInteger(stream, std::int32_t(bytes.size()));
    stream.WriteBytes(bytes.constData(), bytes.size());
}

QString ReadString(TXLReader &stream)
{
    const std::int32_t length = ReadInteger(stream);
    if (length <= 0)
        return QString();
    // Peek checks the length against the remaining bytes before the array is allocated.
    const char *p = stream.Peek(length);
    return DecodeCodePage(QByteArray(p, length), cpWindows1252);
}

} // namespace kv
