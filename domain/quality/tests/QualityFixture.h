#pragma once
// The level tree over in-memory mappers, with the quality classes' mappers and the sample
// calculator registered.

#include "domain/levels/tests/LevelTreeFixture.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SampleCalcs.h"

namespace kv::test {

class QualityTest : public LevelTreeTest {
protected:
    QualityTest()
    {
        mappers.AddProxy(TQualityProfile::StaticClassInfo(), &TQualityProfileList::StaticClassInfo());
        mappers.AddProxy(THygienicRoomType::StaticClassInfo(), &THygienicRoomTypeList::StaticClassInfo());
        registered.push_back(&TQualityProfile::StaticClassInfo());
        registered.push_back(&THygienicRoomType::StaticClassInfo());
        RegisterSampleCalc();
        building = topLevel(TLevelType::ltBuilding);
    }

    // A new quality profile (freed by its mapper).
    TQualityProfile *profile() { return make<TQualityProfile>(); }
    // A room of the building with Area m² and, when given, Profile.
    TLevel *room(double Area, TQualityProfile *Profile = nullptr, const QString &Text = {})
    {
        TLevel *level = building->GetLevelList()->Add(TLevelType::ltRoom);
        level->SetAreaNetto(Area);
        level->SetText(Text.isEmpty() ? QStringLiteral("Room %1").arg(++rooms) : Text);
        if (Profile)
            level->GetServiceInfo()->SetQualityProfile(Profile);
        return level;
    }

    TLevel *building = nullptr;
    int rooms = 0;
};

} // namespace kv::test
