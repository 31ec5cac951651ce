#include "app/cad/digitizer/SerialProtocols.h"

#include "domain/drawings/CADFunc.h"

#include <array>

namespace kv {

namespace {

// A comma or blank at a 1-based position of the line.
bool charAt(const QByteArray &S, int Position, char C) { return Position <= S.size() && S.at(Position - 1) == C; }

// Copy(S, Position, Count) read as a decimal integer: leading blanks and one sign allowed, then
// digits only. Empty for anything else (the line is then no packet).
std::optional<std::int32_t> numberField(const QByteArray &S, int Position, int Count)
{
    const QByteArray field = S.mid(Position - 1, Count);
    int i = 0;
    while (i < field.size() && field.at(i) == ' ')
        ++i;
    bool negative = false;
    if (i < field.size() && (field.at(i) == '+' || field.at(i) == '-'))
        negative = field.at(i++) == '-';
    if (i == field.size())
        return std::nullopt;
    std::int64_t value = 0;
    for (; i < field.size(); ++i) {
        if (field.at(i) < '0' || field.at(i) > '9')
            return std::nullopt;
        // Fields are at most 6 characters wide: no overflow.
        value = value * 10 + (field.at(i) - '0');
    }
    return std::int32_t(negative ? -value : value);
}

// A button character of the Bit Pad, HDG, MM and GTCO lines: its distance from "0".
std::uint8_t digitButton(char C) { return std::uint8_t(C - '0'); }
// A Calcomp button character: "U" (up) is none, any other its code minus 47, so "0" is 1.
std::uint8_t calcompButton(char C) { return C == 'U' ? 0 : std::uint8_t(std::uint8_t(C) - 47); }

// X at (Position, Count), Y at (Position, Count), and the buttons.
std::optional<TDigitizerReading> reading(std::optional<std::int32_t> X, std::optional<std::int32_t> Y, std::optional<std::uint8_t> Buttons)
{
    if (!X || !Y || !Buttons)
        return std::nullopt;
    return TDigitizerReading{*X, *Y, *Buttons};
}

std::optional<TDigitizerReading> decodeBitPadAscii(const QByteArray &S)
{
    if (S.size() == 11)
        return reading(numberField(S, 1, 4), numberField(S, 6, 4), digitButton(S.at(10)));
    if (S.size() == 13)
        return reading(numberField(S, 1, 5), numberField(S, 7, 5), digitButton(S.at(12)));
    return std::nullopt;
}

std::optional<TDigitizerReading> decodeUIOFAscii(const QByteArray &S)
{
    const auto buttons = [](std::optional<std::int32_t> N) -> std::optional<std::uint8_t> {
        return N ? std::optional<std::uint8_t>(std::uint8_t(*N)) : std::nullopt;
    };
    if (S.size() == 18)
        return reading(numberField(S, 2, 5), numberField(S, 9, 5), buttons(numberField(S, 15, 2)));
    if (S.size() == 20)
        return reading(numberField(S, 2, 6), numberField(S, 10, 6), buttons(numberField(S, 17, 2)));
    return std::nullopt;
}

std::optional<TDigitizerReading> decodeCalcompAscii1(const QByteArray &S)
{
    if (S.size() == 13)
        return reading(numberField(S, 4, 5), numberField(S, 9, 5), calcompButton(S.at(2)));
    if (S.size() == 15)
        return reading(numberField(S, 4, 6), numberField(S, 10, 6), calcompButton(S.at(2)));
    return std::nullopt;
}

std::optional<TDigitizerReading> decodeCalcompAscii2(const QByteArray &S)
{
    if (S.size() == 15)
        return reading(numberField(S, 1, 5), numberField(S, 7, 5), calcompButton(S.at(14)));
    if (S.size() == 17)
        return reading(numberField(S, 1, 6), numberField(S, 8, 6), calcompButton(S.at(16)));
    return std::nullopt;
}

std::optional<TDigitizerReading> decodeCalcompAscii3(const QByteArray &S)
{
    if (S.size() == 12)
        return reading(numberField(S, 3, 5), numberField(S, 8, 5), calcompButton(S.at(0)));
    if (S.size() == 14)
        return reading(numberField(S, 3, 6), numberField(S, 9, 6), calcompButton(S.at(0)));
    return std::nullopt;
}

std::optional<TDigitizerReading> decodeGTCOAscii(const QByteArray &S)
{
    if (S.size() == 11)
        return reading(numberField(S, 2, 5), numberField(S, 7, 5), digitButton(S.at(0)));
    if (S.size() == 12)
        return reading(numberField(S, 2, 5), numberField(S, 8, 5), digitButton(S.at(0)));
    return std::nullopt;
}

// The binary decoders read bytes b0 … b(n-1) of a packet of exactly n bytes.
using TBytes = std::array<std::int32_t, 8>;

std::optional<TBytes> bytesOf(const QByteArray &S, int Length)
{
    if (S.size() != Length)
        return std::nullopt;
    TBytes b{};
    for (int i = 0; i < Length; ++i)
        b[size_t(i)] = std::uint8_t(S.at(i));
    return b;
}

std::optional<TDigitizerReading> decodeBinary(TProtocol Protocol, const QByteArray &S)
{
    const auto b = bytesOf(S, BinaryFrameOf(Protocol).Length);
    if (!b)
        return std::nullopt;
    const TBytes &v = *b;
    switch (Protocol) {
    case TProtocol::BP2_B:
        return TDigitizerReading{v[2] * 64 + v[1], v[4] * 64 + v[3], std::uint8_t((v[0] >> 2) & 0x0F)};
    case TProtocol::MM_B:
        return TDigitizerReading{v[2] * 128 + v[1], v[4] * 128 + v[3], std::uint8_t(v[0] & 0x07)};
    case TProtocol::UIOF_B:
        return TDigitizerReading{(v[4] & 0x0F) * 4096 + v[3] * 64 + v[2], (v[7] & 0x0F) * 4096 + v[6] * 64 + v[5],
                                 std::uint8_t(v[1])};
    case TProtocol::CALCOMP_B:
        return TDigitizerReading{((v[3] & 0x08) >> 3) * 65536 + (v[0] & 0x03) * 16384 + v[1] * 128 + v[2],
                                 (v[3] & 0x07) * 16384 + v[4] * 128 + v[5], std::uint8_t((v[0] & 0x7C) >> 2)};
    case TProtocol::GTCO_B:
        return TDigitizerReading{(v[0] & 0x03) * 16384 + v[1] * 128 + v[2], (v[3] & 0x03) * 16384 + v[4] * 128 + v[5],
                                 std::uint8_t((v[0] >> 2) & 0x1F)};
    default:
        return std::nullopt;
    }
}

} // namespace

bool IsAsciiProtocol(TProtocol Protocol) { return BinaryFrameOf(Protocol).Length == 0; }

TBinaryFrame BinaryFrameOf(TProtocol Protocol)
{
    switch (Protocol) {
    case TProtocol::BP2_B: return {5, 0x40};
    case TProtocol::MM_B: return {5, 0x80};
    case TProtocol::UIOF_B: return {8, 0x40};
    case TProtocol::CALCOMP_B: return {6, 0x80};
    case TProtocol::GTCO_B: return {6, 0x80};
    default: return {};
    }
}

TSerialFramer::TSerialFramer(TProtocol Protocol, bool SevenDataBits) : m_protocol(Protocol), m_sevenBits(SevenDataBits) {}

void TSerialFramer::SetProtocol(TProtocol Protocol, bool SevenDataBits)
{
    m_protocol = Protocol;
    m_sevenBits = SevenDataBits;
    Clear();
}

void TSerialFramer::Clear()
{
    m_buffer.clear();
    m_complete = false;
}

bool TSerialFramer::Frame(std::uint8_t Byte)
{
    // A complete packet not taken yet gives way to the next one.
    if (m_complete)
        Clear();
    if (IsAsciiProtocol(m_protocol))
        frameAscii(char(Byte));
    else
        frameBinary(Byte);
    return m_complete;
}

void TSerialFramer::frameAscii(char C)
{
    if (C == '\r') {
        m_complete = asciiLineFits();
        if (!m_complete)
            m_buffer.clear();
        return;
    }
    const bool accepted = C == ' ' || C == '+' || C == ',' || C == '-' || (C >= '0' && C <= '9') || (C >= 'A' && C <= 'Z');
    if (!accepted)
        return;
    // No protocol sends a longer line: what has come since the last carriage return is no packet.
    if (m_buffer.size() >= DigitizerLongestAsciiPacket)
        m_buffer.clear();
    m_buffer.append(C);
}

bool TSerialFramer::asciiLineFits() const
{
    const QByteArray &s = m_buffer;
    const int n = int(s.size());
    const auto commas = [&s](int A, int B) { return charAt(s, A, ',') && charAt(s, B, ','); };
    switch (m_protocol) {
    case TProtocol::BP2_A:
    case TProtocol::HDG_A:
    case TProtocol::MM_A: return (n == 11 && commas(5, 10)) || (n == 13 && commas(6, 12));
    case TProtocol::UIOF_A: return (n == 18 && commas(7, 14)) || (n == 20 && commas(8, 16));
    case TProtocol::CALCOMP_A_1: return n == 13 || n == 15;
    case TProtocol::CALCOMP_A_2: return (n == 15 && commas(6, 12)) || (n == 17 && commas(7, 14));
    case TProtocol::CALCOMP_A_3: return n == 12 || n == 14;
    case TProtocol::GTCO_A: return n == 11 || (n == 12 && charAt(s, 7, ' '));
    default: return false;
    }
}

void TSerialFramer::frameBinary(std::uint8_t B)
{
    const TBinaryFrame frame = BinaryFrameOf(m_protocol);
    if (m_protocol == TProtocol::UIOF_B && m_sevenBits)
        B &= 0x7F;
    m_buffer.append(char(B));
    const int n = frame.Length;
    if (m_buffer.size() < n)
        return;
    if (std::uint8_t(m_buffer.at(m_buffer.size() - n)) & frame.Sync) {
        m_complete = true;
        if (m_buffer.size() > n)
            m_buffer = m_buffer.right(n);
    } else if (m_buffer.size() >= 2 * n) {
        m_buffer.clear();
    }
}

std::optional<TDigitizerReading> DecodeDigitizerPacket(TProtocol Protocol, const QByteArray &Packet)
{
    switch (Protocol) {
    case TProtocol::BP2_A:
    case TProtocol::HDG_A:
    case TProtocol::MM_A: return decodeBitPadAscii(Packet);
    case TProtocol::UIOF_A: return decodeUIOFAscii(Packet);
    case TProtocol::CALCOMP_A_1: return decodeCalcompAscii1(Packet);
    case TProtocol::CALCOMP_A_2: return decodeCalcompAscii2(Packet);
    case TProtocol::CALCOMP_A_3: return decodeCalcompAscii3(Packet);
    case TProtocol::GTCO_A: return decodeGTCOAscii(Packet);
    default: return decodeBinary(Protocol, Packet);
    }
}

std::optional<TDigitizerReading> DecodeSerialPacket(TProtocol Protocol, const QByteArray &Packet, double UnitFactor)
{
    std::optional<TDigitizerReading> r = DecodeDigitizerPacket(Protocol, Packet);
    if (!r)
        return r;
    if (r->Buttons == 3)
        r->Buttons = 8;
    if (UnitFactor != 1.0) {
        r->X = NormRound32(UnitFactor * r->X);
        r->Y = NormRound32(UnitFactor * r->Y);
    }
    return r;
}

} // namespace kv
