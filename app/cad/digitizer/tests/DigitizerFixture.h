#pragma once
// A fresh digitizer input and drawing record over system settings kept in memory, with one
// profile of each kind of port; the clock is the fixture's.

#include "app/cad/digitizer/Digitizer.h"
#include "app/cad/engine/EngineState.h"
#include "persistence/settings/SystemSettings.h"

#include <gtest/gtest.h>

namespace kv::test {

class TDigitizerTestSettings : public TSystemSettings {
    KV_CLASS(TDigitizerTestSettings)
public:
    int Saves = 0;

protected:
    void DoLoad() override {}
    void DoSave() override { ++Saves; }
};

class DigitizerFixture : public testing::Test {
protected:
    void SetUp() override
    {
        ResetDigitizerInput();
        CAD_Engine().Digitizer = TCAD_Digitizer{};
        CAD_DigitizerInput().Settings = [this] { return &settings; };
        CAD_DigitizerInput().Clock = [this] { return clock; };
    }
    void TearDown() override
    {
        ResetDigitizerInput();
        CAD_Engine().Digitizer = TCAD_Digitizer{};
    }
    // Appends a profile on Port and makes it the active one.
    TDigitizerProfile &activeProfile(TComPort Port)
    {
        TDigitizerProfile *p = settings.GetDigitizerProfiles()->AddProfile();
        p->SetName(QStringLiteral("Tablet %1").arg(settings.GetDigitizerProfiles()->Count()));
        p->SetPort(Port);
        p->SetWidth(200);
        p->SetHeight(100);
        for (int i = 1; i <= 8; ++i)
            p->SetButton(i, std::array<int, 8>{1, 2, 4, 8, 0, 0, 0, 0}[size_t(i - 1)]);
        settings.GetDigitizerProfiles()->SetActiveProfile(p);
        return *p;
    }
    static int queued() { return CAD_DigitizerInput().CAD_DigitizerPacketCount; }
    static const TDigitizerPacket &packet(int I) { return CAD_DigitizerInput().CAD_DigitizerPackets.at(size_t(I)); }

    TDigitizerTestSettings settings;
    std::int32_t clock = 1000;
};

} // namespace kv::test
