#pragma once
// A customer with a building over in-memory mappers of the sampling classes, one sampling scheme
// and a seeded random engine.

#include "domain/helpers/RandomEngine.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/quality/tests/QualityFixture.h"
#include "domain/timestandards/RoomGrps.h"

namespace kv::test {

class SamplingTest : public QualityTest {
protected:
    SamplingTest()
    {
        for (const auto &[cls, list] : std::initializer_list<std::pair<const TClassInfo *, const TClassInfo *>>{
                 {&TSamplingScheme::StaticClassInfo(), &TSamplingSchemeList::StaticClassInfo()},
                 {&TSamplingPlan::StaticClassInfo(), &TSamplingPlanList::StaticClassInfo()},
                 {&TInspection::StaticClassInfo(), &TInspectionList::StaticClassInfo()},
                 {&TSampleLevel::StaticClassInfo(), &TSampleLevelList::StaticClassInfo()},
                 {&TStrataData::StaticClassInfo(), &TStrataDataList::StaticClassInfo()},
                 {&TRoomGrp::StaticClassInfo(), &TRoomGrpList::StaticClassInfo()}}) {
            mappers.AddProxy(*cls, list);
            registered.push_back(cls);
        }
        mappers.AddProxy(TSchemeLevelList::StaticClassInfo()); // the bowl's link rows
        TRandomEngine::Instance().Seed(2026);
        customer = dynamic_cast<TCustomer *>(topLevel(TLevelType::ltCustomer));
        building = customer->GetLevelList()->Add(TLevelType::ltBuilding);
        scheme = static_cast<TSamplingScheme *>(customer->GetSamplingSchemeList()->Add());
    }
    ~SamplingTest() override { TRandomEngine::Instance().SetSource({}); }

    // A stored quality profile with UserID and AQL.
    TQualityProfile *namedProfile(const QString &UserID, double AQL = 2.5)
    {
        TQualityProfile *p = profile();
        p->SetUserID(UserID);
        p->SetText(UserID + QStringLiteral(" profile"));
        p->SetAQL(AQL);
        return p;
    }
    // A new plan of the scheme with a user ID (the list's order).
    TSamplingPlan *plan(const QString &UserID = QStringLiteral("P"))
    {
        auto *p = static_cast<TSamplingPlan *>(scheme->GetSamplingPlanList()->Add());
        p->SetUserID(UserID);
        return p;
    }
    // Inspections of Plan on consecutive days, each in the (state, plan mode) given.
    std::vector<TInspection *> inspections(TSamplingPlan *Plan, std::initializer_list<std::pair<TInspectionState, TPlanMode>> States)
    {
        std::vector<TInspection *> made;
        for (const auto &[state, mode] : States) {
            TInspection *i = Plan->SetInspection(EncodeDate(2026, 1, 1) + double(Plan->GetInspectionList()->GetCount()));
            i->SetSampleState(state);
            i->SetActivePlanMode(mode);
            made.push_back(i);
        }
        return made;
    }

    TCustomer *customer = nullptr;
    TSamplingScheme *scheme = nullptr;
};

} // namespace kv::test
