#pragma once
// The serial tablets' byte streams: one framer per kind of protocol (ASCII lines up to a carriage
// return, binary packets found by their sync bit) and the 13 decoders that read a complete packet.
// The bytes come from a device and are trusted for nothing: a framer never holds more than the
// longest packet of its kind (ASCII) or twice its packet (binary), and a decoder reads only fixed
// fields of a packet whose length it has checked; a packet it cannot read gives no reading.

#include "persistence/settings/SystemSettings.h"

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace kv {

// Position and raw button code as a tablet reports them, in the tablet's own units.
struct TDigitizerReading {
    std::int32_t X = 0, Y = 0;
    std::uint8_t Buttons = 0;
    bool operator==(const TDigitizerReading &) const = default;
};

// The longest ASCII line any protocol sends (Microgrid/UIOF, 20 characters).
inline constexpr int DigitizerLongestAsciiPacket = 20;

// Whether the protocol sends ASCII lines (else binary packets).
bool IsAsciiProtocol(TProtocol Protocol);
// Length and sync mask of a binary protocol's packet; {0, 0} for an ASCII protocol.
struct TBinaryFrame {
    int Length = 0;
    std::uint8_t Sync = 0;
};
TBinaryFrame BinaryFrameOf(TProtocol Protocol);

// Collects the bytes of one packet (CAD_DigitizerReceiveBuffer and CAD_DigitizerPacketComplete).
class TSerialFramer {
public:
    // SevenDataBits: the port runs with 7 data bits (Microgrid/UIOF binary then masks each byte).
    TSerialFramer() = default;
    explicit TSerialFramer(TProtocol Protocol, bool SevenDataBits = false);
    void SetProtocol(TProtocol Protocol, bool SevenDataBits);
    TProtocol Protocol() const { return m_protocol; }
    // Takes one byte; true when the buffer now holds one complete packet.
    bool Frame(std::uint8_t Byte);
    const QByteArray &Buffer() const { return m_buffer; }
    bool Complete() const { return m_complete; }
    // Empties the buffer (after a packet was read, or on a switch).
    void Clear();

private:
    void frameAscii(char C);
    void frameBinary(std::uint8_t B);
    bool asciiLineFits() const;

    TProtocol m_protocol = TProtocol::BP2_A;
    bool m_sevenBits = false;
    bool m_complete = false;
    QByteArray m_buffer;
};

// The protocol's decoder over one complete packet (an ASCII line without its carriage return, or
// the binary packet); empty for a packet of another length or with a field that is no number.
std::optional<TDigitizerReading> DecodeDigitizerPacket(TProtocol Protocol, const QByteArray &Packet);
// The decoder's reading as the packet queue takes it: button value 3 becomes 8, and positions are
// scaled to 1270 units per inch with UnitFactor (rounded half away from zero) when it is not 1.
std::optional<TDigitizerReading> DecodeSerialPacket(TProtocol Protocol, const QByteArray &Packet, double UnitFactor);

} // namespace kv
