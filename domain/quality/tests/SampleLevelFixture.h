#pragma once
// A sampled room of an inspection over in-memory mappers of its records (scales, hygiene kinds,
// NIR records and the inspection's NIR copies, additional-requirement answers), with helpers that
// give a room a verdict.

#include "domain/quality/AdditionalRequirements.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/NIRImpurities.h"
#include "domain/quality/SampleHygienics.h"
#include "domain/quality/SampleNIRs.h"
#include "domain/quality/SampleScales.h"
#include "domain/quality/tests/SamplingFixture.h"

namespace kv::test {

class SampleLevelTest : public SamplingTest {
protected:
    SampleLevelTest()
    {
        std::vector<std::pair<const TClassInfo *, const TClassInfo *>> classes{
            {&TSampleScale::StaticClassInfo(), nullptr},
            {&TSampleNIR::StaticClassInfo(), nullptr},
            {&TSampleNIRPrimary::StaticClassInfo(), nullptr},
            {&TSampleNIRExtra::StaticClassInfo(), nullptr},
            {&TNIRImpurity::StaticClassInfo(), &TNIRImpurityList::StaticClassInfo()},
            {&TQC_NIRImpurity::StaticClassInfo(), &TQC_NIRImpurityList::StaticClassInfo()},
            {&TQC_NIRRiscPoint::StaticClassInfo(), &TQC_NIRRiscPointList::StaticClassInfo()},
            {&TQC_NIRHygieneProfile::StaticClassInfo(), &TQC_NIRHygieneProfileList::StaticClassInfo()},
            {&TQC_NIRProfileRel::StaticClassInfo(), &TQC_NIRProfileRelList::StaticClassInfo()},
            {&TAdditionalRequirementInspection::StaticClassInfo(), &TAdditionalRequirementInspectionList::StaticClassInfo()},
            {&TInspectedNIRRiscPoint::StaticClassInfo(), &TInspectedNIRRiscPointList::StaticClassInfo()}};
        for (const TClassInfo *kind : TSampleHygienic::KindClasses())
            classes.emplace_back(kind, nullptr);
        for (const auto &[cls, list] : classes) {
            mappers.AddProxy(*cls, list);
            registered.push_back(cls);
        }
        scheme->SetINSTA800Inspection(true);
    }

    // A new room of Of standing for a new level of the building.
    TSampleLevel *sampleRoom(TInspection *Of, double Area = 20)
    {
        auto *made = static_cast<TSampleLevel *>(Of->GetSampleLevelList()->Add());
        made->SetLevel(room(Area));
        made->SetArea(Area);
        return made;
    }
    // A stored scale on Surface of Room.
    TSampleScale *scale(TSampleLevel *Room, TSampleLevel::TSurface Surface)
    {
        auto *made = make<TSampleScale>();
        Room->SetScale(Surface, made);
        return made;
    }
    // Floor counts far above every limit of level 2: rejected on INSTA 800.
    void rejectOnFloor(TSampleLevel *Room)
    {
        TSampleScale *floor = scale(Room, TSampleLevel::sfFloor);
        floor->SetRequiredGreesLevel(2);
        floor->SetDustEasy(1000);
    }
    // An answer of Room that waits for a test result (the scheme asks for additional requirements).
    TAdditionalRequirementInspection *awaiting(TSampleLevel *Room)
    {
        scheme->SetAddReqInspection(true);
        auto *answer = make<TAdditionalRequirementInspection>();
        Room->GetAddReqInspectionList()->Add(answer, true);
        answer->SetResultStatus(TAddReqResultStatus::arrsAwaiting);
        return answer;
    }
};

} // namespace kv::test
