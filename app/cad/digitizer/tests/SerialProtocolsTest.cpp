// The serial tablets' framers and decoders: one packet of every protocol through its framer, the
// line checks of the ASCII protocols, resynchronising binary streams, and the bounds of the
// receive buffer against a stream that never completes.
#include "app/cad/digitizer/SerialProtocols.h"

#include <gtest/gtest.h>

#include <vector>

namespace kv::test {
namespace {

// Every packet the framer completes over Bytes, decoded at Factor.
std::vector<TDigitizerReading> readAll(TProtocol Protocol, const QByteArray &Bytes, double Factor = 1.0, bool SevenBits = false)
{
    TSerialFramer framer(Protocol, SevenBits);
    std::vector<TDigitizerReading> out;
    for (const char c : Bytes)
        if (framer.Frame(std::uint8_t(c))) {
            if (const auto r = DecodeSerialPacket(Protocol, framer.Buffer(), Factor))
                out.push_back(*r);
            framer.Clear();
        }
    return out;
}

TEST(SerialProtocols, EveryProtocolDecodesItsPacket)
{
    struct TCase {
        TProtocol Protocol;
        QByteArray Bytes;
        double Factor;
        TDigitizerReading Expected;
        bool SevenBits = false;
    };
    const TCase cases[] = {
        // 1000 lines per inch scale by 1.27.
        {TProtocol::BP2_A, "1234,5678,1\r", 1.27, {1567, 7211, 1}},
        {TProtocol::BP2_B, QByteArray("\x48\x10\x02\x20\x03", 5), 1.0, {144, 224, 2}},
        {TProtocol::HDG_A, "12345,67890,2\r", 1.0, {12345, 67890, 2}},
        // Signs and blanks in the fields; button 3 is the zoom-in code 8.
        {TProtocol::MM_A, "-123, +45,3\r", 1.0, {-123, 45, 8}},
        {TProtocol::MM_B, QByteArray("\x81\x10\x02\x20\x03", 5), 1.0, {272, 416, 1}},
        {TProtocol::UIOF_A, " 01234, 05678,1600\r", 1.0, {1234, 5678, 16}},
        {TProtocol::UIOF_A, " 012345, 056789,0200\r", 1.0, {12345, 56789, 2}},
        // Seven data bits: the high bit of each byte is noise.
        {TProtocol::UIOF_B, QByteArray("\x40\x85\x10\x01\x02\x20\x02\x01", 8), 1.0, {8272, 4256, 5}, true},
        {TProtocol::CALCOMP_A_1, "AB31234554321\r", 1.0, {12345, 54321, 4}},
        {TProtocol::CALCOMP_A_2, "12345,54321,AAU\r", 1.0, {12345, 54321, 0}},
        {TProtocol::CALCOMP_A_3, "0A1234554321\r", 1.0, {12345, 54321, 1}},
        {TProtocol::CALCOMP_B, QByteArray("\x91\x02\x05\x09\x01\x03", 6), 1.0, {82181, 16515, 4}},
        {TProtocol::GTCO_A, "212345 54321\r", 1.0, {12345, 54321, 2}},
        {TProtocol::GTCO_B, QByteArray("\xC2\x01\x02\x01\x00\x07", 6), 1.0, {32898, 16391, 16}},
    };
    for (const TCase &c : cases) {
        const auto got = readAll(c.Protocol, c.Bytes, c.Factor, c.SevenBits);
        ASSERT_EQ(got.size(), 1u) << int(c.Protocol);
        EXPECT_EQ(got[0], c.Expected) << int(c.Protocol) << ": " << got[0].X << ", " << got[0].Y << ", " << int(got[0].Buttons);
    }
}

TEST(SerialProtocols, AsciiLinesAreCheckedAtTheCarriageReturn)
{
    // A line feed is dropped, so a line ending in LF CR is read.
    EXPECT_EQ(readAll(TProtocol::BP2_A, "1234,5678,1\n\r").size(), 1u);
    // The same line without its commas, of a wrong length, or with a field that is no number is not.
    EXPECT_TRUE(readAll(TProtocol::BP2_A, "1234 5678 1\r").empty());
    EXPECT_TRUE(readAll(TProtocol::BP2_A, "1234,5678,12\r").empty());
    EXPECT_TRUE(readAll(TProtocol::BP2_A, "12A4,5678,1\r").empty());
    EXPECT_TRUE(readAll(TProtocol::GTCO_A, "2123451543210\r").empty());
    // Lower case is dropped on the way in: what is left makes the packet.
    EXPECT_EQ(readAll(TProtocol::CALCOMP_A_3, "0xA1234554321\r"), (std::vector<TDigitizerReading>{{12345, 54321, 1}}));
    // A discarded line leaves nothing behind for the next one.
    EXPECT_EQ(readAll(TProtocol::BP2_A, "99,1234,5678,1\r1111,2222,0\r"), (std::vector<TDigitizerReading>{{1111, 2222, 0}}));

    // Calcomp's button characters.
    for (const auto &[c, buttons] : {std::pair{'U', 0}, {'0', 1}, {'3', 4}}) {
        const QByteArray line = QByteArray(1, c) + "A1234554321\r";
        const auto got = readAll(TProtocol::CALCOMP_A_3, line);
        ASSERT_EQ(got.size(), 1u) << c;
        EXPECT_EQ(got[0].Buttons, buttons) << c;
    }
}

TEST(SerialProtocols, BinaryStreamsResynchroniseAtTheSyncBit)
{
    // Started in the middle of a packet: the tail is skipped, the next packet read whole.
    const QByteArray packet("\x48\x10\x02\x20\x03", 5);
    EXPECT_EQ(readAll(TProtocol::BP2_B, QByteArray("\x10\x02\x20", 3) + packet + packet),
              (std::vector<TDigitizerReading>{{144, 224, 2}, {144, 224, 2}}));

    // Bytes without the sync bit go once twice a packet's length has come.
    TSerialFramer framer(TProtocol::BP2_B);
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(framer.Frame(0x01));
    EXPECT_EQ(framer.Buffer().size(), 9);
    EXPECT_FALSE(framer.Frame(0x01));
    EXPECT_TRUE(framer.Buffer().isEmpty());
}

TEST(SerialProtocols, ALineWithoutEndNeverHoldsMoreThanTheLongestPacket)
{
    for (const TProtocol protocol : {TProtocol::BP2_A, TProtocol::UIOF_A, TProtocol::GTCO_A}) {
        TSerialFramer framer(protocol);
        for (int i = 0; i < 64 * 1024; ++i) {
            framer.Frame(std::uint8_t('0' + i % 10));
            ASSERT_LE(framer.Buffer().size(), DigitizerLongestAsciiPacket) << int(protocol);
        }
        // The rest of the endless line is no packet, and the next line is read again.
        EXPECT_FALSE(framer.Frame('\r'));
        EXPECT_TRUE(framer.Buffer().isEmpty());
        const QByteArray line = protocol == TProtocol::BP2_A ? "1234,5678,1\r" : protocol == TProtocol::UIOF_A ? " 01234, 05678,1600\r" : "212345 54321\r";
        bool complete = false;
        for (const char c : line)
            complete = framer.Frame(std::uint8_t(c));
        EXPECT_TRUE(complete) << int(protocol);
    }
    // Binary framers are bounded by twice their packet.
    TSerialFramer framer(TProtocol::UIOF_B);
    for (int i = 0; i < 64 * 1024; ++i) {
        framer.Frame(0x3F);
        ASSERT_LT(framer.Buffer().size(), 16);
    }
}

} // namespace
} // namespace kv::test
