#pragma once
// Byte streams of the spreadsheet grid: little-endian integers, IEEE doubles and 8-bit strings,
// and a bounded reader that never reads past the bytes it was given.

#include "platform/rtl/Exception.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace kv {

// Every error the grid raises itself.
KV_DECLARE_EXCEPTION(EXLGridError, Exception)

// Appends to a byte array; Patch fills in a placeholder written earlier.
class TXLWriter {
public:
    void WriteBytes(const char *data, qsizetype size) { m_data.append(data, size); }
    void WriteByte(std::uint8_t value) { m_data.append(char(value)); }
    qsizetype Position() const { return m_data.size(); }
    void PatchInteger(qsizetype position, std::int32_t value);
    const QByteArray &Data() const { return m_data; }

private:
    QByteArray m_data;
};

// Reads from a byte range; a read past End raises EXLGridError, so a count or length taken from
// the input can never make the reader allocate or loop beyond what is there.
class TXLReader {
public:
    explicit TXLReader(const QByteArray &data) : m_data(data.constData()), m_end(data.size()) {}
    TXLReader(const char *data, qsizetype size) : m_data(data), m_end(size) {}

    qsizetype Position() const { return m_pos; }
    qsizetype End() const { return m_end; }
    qsizetype Remaining() const { return m_end - m_pos; }
    // Moves to position (0 … End); raises EXLGridError outside.
    void Seek(qsizetype position);
    // Limits reading to position end (not beyond the current end); returns the previous end.
    qsizetype Limit(qsizetype end);
    void Unlimit(qsizetype previousEnd) { m_end = previousEnd; }

    void ReadBytes(char *target, qsizetype size);
    std::uint8_t ReadByte();
    const char *Peek(qsizetype size); // the next size bytes, consumed
    // Raises EXLGridError unless count items of itemSize bytes can still follow.
    void Need(std::int64_t count, std::int64_t itemSize) const;

private:
    const char *m_data;
    qsizetype m_end;
    qsizetype m_pos = 0;
};

// The six stream routines: 4-byte signed integers, 8-byte doubles (also 8 raw bytes), strings as
// int32 length plus Windows-1252 characters (a length <= 0 reads as the empty string).
void WriteInteger(TXLWriter &stream, std::int32_t value);
std::int32_t ReadInteger(TXLReader &stream);
void WriteDouble(TXLWriter &stream, double value);
double ReadDouble(TXLReader &stream);
void WriteString(TXLWriter &stream, const QString &value);
QString ReadString(TXLReader &stream);

// 8 raw bytes as a signed 64-bit number (money in ten-thousandths).
void WriteInt64(TXLWriter &stream, std::int64_t value);
std::int64_t ReadInt64(TXLReader &stream);

} // namespace kv
