// The packet queue and what every driver shares: button mapping, coalescing, a full queue,
// profiles applied to the drawing record, and switching the kinds of port that cannot open here.
#include "app/cad/digitizer/tests/DigitizerFixture.h"

#include "app/cad/engine/tests/EngineFixture.h"
#include "platform/ui/Ports.h"

namespace kv::test {

KV_IMPLEMENT_CLASS(TDigitizerTestSettings, TSystemSettings, KV_FACTORY(TDigitizerTestSettings))

namespace {

using DigitizerInput = DigitizerFixture;

TDigitizerPacket withButtons(std::uint8_t Buttons, std::int32_t X = 0)
{
    TDigitizerPacket p;
    p.Buttons = Buttons;
    p.X = X;
    return p;
}

TEST_F(DigitizerInput, ButtonCodesMapToTheLogicalButtons)
{
    // The default codes: 1 left, 2 right, 4 zoom in (8), 8 zoom out (4); others stay raw.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {4, 8}, {8, 4}, {16, 16}};
    for (const auto &[raw, logical] : cases)
        EXPECT_EQ(MapDigitizerButtons(std::uint8_t(raw)), logical) << raw;
    // A profile's own codes; the first match wins and a code of 0 never matches a pressed button.
    CAD_Engine().Digitizer.ButtonCodes = {16, 16, 0, 32, 0, 0, 0, 0};
    EXPECT_EQ(MapDigitizerButtons(16), 1);
    EXPECT_EQ(MapDigitizerButtons(32), 4);
    EXPECT_EQ(MapDigitizerButtons(1), 1) << "unmatched raw code 1 stays 1";
    EXPECT_EQ(MapDigitizerButtons(0), 0);
}

TEST_F(DigitizerInput, TheQueueKeepsOnePacketPerButtonStateAndNeverOverflows)
{
    QueueDigitizerPacket(withButtons(0, 1));
    QueueDigitizerPacket(withButtons(0, 2));
    QueueDigitizerPacket(withButtons(1, 3));
    ASSERT_EQ(queued(), 2);
    EXPECT_EQ(packet(0).X, 2) << "a packet with the same buttons replaces the last one";
    EXPECT_EQ(packet(1).X, 3);

    // Without processing a full queue takes the newest packet into its last slot.
    for (int i = 0; i < 100; ++i) {
        QueueDigitizerPacket(withButtons(std::uint8_t(i % 2), 100 + i));
        ASSERT_LE(queued(), DigitizerQueueSlots);
    }
    EXPECT_EQ(queued(), DigitizerQueueSlots);
    EXPECT_EQ(packet(DigitizerQueueSlots - 1).X, 199);

    // With processing and input allowed, a full queue is processed first.
    int runs = 0;
    CAD_DigitizerInput().ProcessPackets = [&runs] {
        ++runs;
        CAD_DigitizerInput().CAD_DigitizerPacketCount = 0;
    };
    QueueDigitizerPacket(withButtons(2, 500));
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(queued(), 1);
    EXPECT_EQ(packet(0).X, 500);
}

TEST_F(DigitizerInput, ABusyDrawingPageKeepsThePacketsQueued)
{
    TRecordingHost host;
    EngineState &e = CAD_Engine();
    e.Host = &host;
    int runs = 0;
    CAD_DigitizerInput().ProcessPackets = [&runs] {
        ++runs;
        CAD_DigitizerInput().CAD_DigitizerPacketCount = 0;
    };
    // A mouse handler, packet processing or a repaint on the shown drawing page hold the input back.
    for (bool *busy : {&e.MouseBusy, &e.DigitizerBusy, &e.PaintLock.Busy}) {
        *busy = true;
        EXPECT_FALSE(DigitizerInputAllowed());
        for (int i = 0; i < 40; ++i)
            QueueDigitizerPacket(withButtons(std::uint8_t(i % 2), i));
        EXPECT_EQ(runs, 0);
        EXPECT_EQ(queued(), DigitizerQueueSlots);
        EXPECT_EQ(packet(DigitizerQueueSlots - 1).X, 39);
        host.PageShown = false;
        EXPECT_TRUE(DigitizerInputAllowed()) << "another page is not held back";
        host.PageShown = true;
        *busy = false;
        CAD_DigitizerInput().CAD_DigitizerPacketCount = 0;
    }
    EXPECT_TRUE(DigitizerInputAllowed());
    e.Host = nullptr;
}

TEST_F(DigitizerInput, SerialBytesBecomeQueuedPackets)
{
    TDigitizerProfile &p = activeProfile(TComPort::cpCOM1);
    p.SetProtocol(TProtocol::BP2_A);
    p.SetResolution(8);
    p.SetButton(1, 4);
    ApplyDigitizerProfile(p);
    for (const char c : QByteArray("1234,5678,1\r1234,5678,2\r1234,5678,4\r"))
        ReceiveSerialByte(std::uint8_t(c));
    ASSERT_EQ(queued(), 3);
    EXPECT_EQ(packet(0).X, 1567);
    EXPECT_EQ(packet(0).Y, 7211);
    EXPECT_EQ(packet(0).Time, 1000);
    EXPECT_EQ(packet(0).Buttons, 1) << "raw 1 matches no code and stays";
    EXPECT_EQ(packet(1).Buttons, 2);
    EXPECT_EQ(packet(2).Buttons, 1) << "raw 4 is the left button's code";
}

TEST_F(DigitizerInput, AProfileFillsTheDrawingRecord)
{
    TDigitizerProfile &p = activeProfile(TComPort::cpCOM3);
    p.SetResolution(8);
    p.SetSensitivity(7);
    p.SetProtocol(TProtocol::GTCO_B);
    p.SetInitStr(QStringLiteral("AB"));
    p.SetButton(5, 64);
    ApplyDigitizerProfile(p);
    const TCAD_Digitizer &d = CAD_Engine().Digitizer;
    EXPECT_EQ(d.DigitizerWidth, 200.0);
    EXPECT_EQ(d.DigitizerHeight, 100.0);
    EXPECT_EQ(d.ResolutionIndex, 8);
    EXPECT_DOUBLE_EQ(d.UnitFactor, 1.27);
    EXPECT_EQ(d.Sensitivity, 7);
    EXPECT_EQ(d.InitString, QStringLiteral("AB"));
    EXPECT_EQ(d.ButtonCodes[4], 64);
    EXPECT_EQ(CAD_DigitizerInput().CAD_DigitizerProtocol, TProtocol::GTCO_B);
    // A resolution index out of the table (a hand-edited file) stays inside it.
    p.SetResolution(40);
    ApplyDigitizerProfile(p);
    EXPECT_EQ(d.ResolutionIndex, 12);

    // The tablet control and the tablet interface have their fixed start resolutions.
    p.SetPort(TComPort::cpTabCon);
    ApplyDigitizerProfile(p);
    EXPECT_EQ(d.ResolutionIndex, 8);
    p.SetPort(TComPort::cpWinTab);
    ApplyDigitizerProfile(p);
    EXPECT_EQ(d.ResolutionIndex, 12);
    EXPECT_DOUBLE_EQ(d.UnitFactor, 0.25);
}

TEST_F(DigitizerInput, PortsThatCannotOpenSwitchToFalse)
{
    // No active profile.
    EXPECT_FALSE(SwitchDigitizer(1));
    // The tablet control has no counterpart here.
    activeProfile(TComPort::cpTabCon);
    EXPECT_FALSE(SwitchDigitizer(1));
    EXPECT_FALSE(SwitchDigitizer(2));
    EXPECT_FALSE(DigitizerOpen());
    EXPECT_EQ(CAD_Engine().Digitizer.OnOffIndicator, 0);
    // Without settings nothing switches, and a failure inside beeps.
    CAD_DigitizerInput().Settings = [] { return nullptr; };
    EXPECT_FALSE(SwitchDigitizer(1));
    TRecordingBeep beep;
    SetBeepPort(&beep);
    CAD_DigitizerInput().Settings = []() -> TSystemSettings * { throw std::runtime_error("settings"); };
    EXPECT_FALSE(SwitchDigitizer(1));
    EXPECT_EQ(beep.Count, 1);
    SetBeepPort(nullptr);
}

TEST_F(DigitizerInput, TheInitStringTurnsPoundPairsIntoEscape)
{
    const QString init = DigitizerInitString(QStringLiteral("\u00A3\u00A3AB\u00A3"));
    EXPECT_EQ(DigitizerInitBytes(init), QByteArray("\x1B" "AB\xA3"));
}

} // namespace
} // namespace kv::test
