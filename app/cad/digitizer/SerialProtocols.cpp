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

// How one ASCII line is laid out: its length, the marks its framer checks (commas, or a blank),
// and where its fields lie (1-based positions). The three Bit Pad-like protocols share theirs.
struct TAsciiLayout {
    enum TButton : std::uint8_t { Digit, Calcomp, Number };
    TProtocol Family;
    int Length;
    char Mark;
    int Mark1, Mark2;
    int XPos, XLen, YPos, YLen;
    TButton Button;
    int ButtonPos, ButtonLen;
};

constexpr TAsciiLayout AsciiLayouts[] = {
    {TProtocol::BP2_A, 11, ',', 5, 10, 1, 4, 6, 4, TAsciiLayout::Digit, 11, 1},
    {TProtocol::BP2_A, 13, ',', 6, 12, 1, 5, 7, 5, TAsciiLayout::Digit, 13, 1},
    {TProtocol::UIOF_A, 18, ',', 7, 14, 2, 5, 9, 5, TAsciiLayout::Number, 15, 2},
    {TProtocol::UIOF_A, 20, ',', 8, 16, 2, 6, 10, 6, TAsciiLayout::Number, 17, 2},
    {TProtocol::CALCOMP_A_1, 13, 0, 0, 0, 4, 5, 9, 5, TAsciiLayout::Calcomp, 3, 1},
    {TProtocol::CALCOMP_A_1, 15, 0, 0, 0, 4, 6, 10, 6, TAsciiLayout::Calcomp, 3, 1},
    {TProtocol::CALCOMP_A_2, 15, ',', 6, 12, 1, 5, 7, 5, TAsciiLayout::Calcomp, 15, 1},
    {TProtocol::CALCOMP_A_2, 17, ',', 7, 14, 1, 6, 8, 6, TAsciiLayout::Calcomp, 17, 1},
    {TProtocol::CALCOMP_A_3, 12, 0, 0, 0, 3, 5, 8, 5, TAsciiLayout::Calcomp, 1, 1},
    {TProtocol::CALCOMP_A_3, 14, 0, 0, 0, 3, 6, 9, 6, TAsciiLayout::Calcomp, 1, 1},
    {TProtocol::GTCO_A, 11, 0, 0, 0, 2, 5, 7, 5, TAsciiLayout::Digit, 1, 1},
    {TProtocol::GTCO_A, 12, ' ', 7, 7, 2, 5, 8, 5, TAsciiLayout::Digit, 1, 1},
};

TProtocol asciiFamily(TProtocol Protocol)
{
    return Protocol == TProtocol::HDG_A || Protocol == TProtocol::MM_A ? TProtocol::BP2_A : Protocol;
}

// The layout the line fits: its protocol's of that length, with its marks in place.
const TAsciiLayout *asciiLayoutOf(TProtocol Protocol, const QByteArray &S)
{
    for (const TAsciiLayout &l : AsciiLayouts)
        if (l.Family == asciiFamily(Protocol) && l.Length == S.size() && (l.Mark == 0 || (charAt(S, l.Mark1, l.Mark) && charAt(S, l.Mark2, l.Mark))))
            return &l;
    return nullptr;
}

std::optional<TDigitizerReading> decodeAscii(TProtocol Protocol, const QByteArray &S)
{
    const TAsciiLayout *l = asciiLayoutOf(Protocol, S);
    if (!l)
        return std::nullopt;
    const std::optional<std::int32_t> x = numberField(S, l->XPos, l->XLen), y = numberField(S, l->YPos, l->YLen);
    const char c = S.at(l->ButtonPos - 1);
    std::optional<std::int32_t> buttons;
    switch (l->Button) {
    // A digit's distance from "0".
    case TAsciiLayout::Digit: buttons = c - '0'; break;
    // "U" (up) is none, any other character its code minus 47, so "0" is 1.
    case TAsciiLayout::Calcomp: buttons = c == 'U' ? 0 : std::uint8_t(c) - 47; break;
    case TAsciiLayout::Number: buttons = numberField(S, l->ButtonPos, l->ButtonLen); break;
    }
    if (!x || !y || !buttons)
        return std::nullopt;
    return TDigitizerReading{*x, *y, std::uint8_t(*buttons)};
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

bool TSerialFramer::asciiLineFits() const { return asciiLayoutOf(m_protocol, m_buffer) != nullptr; }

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
    return IsAsciiProtocol(Protocol) ? decodeAscii(Protocol, Packet) : decodeBinary(Protocol, Packet);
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
