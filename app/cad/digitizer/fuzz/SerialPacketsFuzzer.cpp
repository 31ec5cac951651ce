// The serial tablets' byte streams: the first byte picks one of the 13 protocols (and, bit 7, a
// port with 7 data bits), the rest is what the tablet sends. Every protocol's framer and decoder
// run over it, straight and through the packet queue; no buffer may grow past its bound and the
// queue never past its 32 slots.
#include "app/cad/digitizer/Digitizer.h"
#include "app/cad/digitizer/SerialProtocols.h"

#include <cstdint>
#include <cstdlib>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto protocol = TProtocol(data[0] % 13);
    const bool sevenBits = (data[0] & 0x80) != 0;
    const TBinaryFrame frame = BinaryFrameOf(protocol);
    const int bound = IsAsciiProtocol(protocol) ? DigitizerLongestAsciiPacket : 2 * frame.Length - 1;

    TSerialFramer framer(protocol, sevenBits);
    for (std::size_t i = 1; i < size; ++i) {
        if (framer.Frame(data[i])) {
            if (!IsAsciiProtocol(protocol) && framer.Buffer().size() != frame.Length)
                std::abort();
            static_cast<void>(DecodeSerialPacket(protocol, framer.Buffer(), 1.27));
            framer.Clear();
        }
        if (framer.Buffer().size() > bound)
            std::abort();
    }

    ResetDigitizerInput();
    TDigitizerInputState &s = CAD_DigitizerInput();
    s.CAD_DigitizerProtocol = protocol;
    s.Receiver.SetProtocol(protocol, sevenBits);
    s.Clock = [] { return 0; };
    for (std::size_t i = 1; i < size; ++i) {
        ReceiveSerialByte(data[i]);
        if (s.CAD_DigitizerPacketCount < 0 || s.CAD_DigitizerPacketCount > DigitizerQueueSlots)
            std::abort();
    }
    return 0;
}
