// A level's hygiene profiles (taken from its basis model, links, strata and checks) and its
// inspection counts over the customer's sampling schemes.

#include "domain/levels/tests/LevelViewsFixture.h"
#include "domain/quality/AdditionalRequirements.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/timestandards/BasisModels.h"

namespace kv::test {
namespace {

using LT = TLevelType;
using NT = TNIRHygieneProfileType;

class HygieneInspectionsTest : public LevelViewsTest {
protected:
    HygieneInspectionsTest()
    {
        mappers.AddProxy(TNIRHygieneProfile::StaticClassInfo(), &TNIRHygieneProfileList::StaticClassInfo());
        registered.push_back(&TNIRHygieneProfile::StaticClassInfo());
        registerSamplingMappers();
        mappers.AddProxy(TAdditionalRequirementInspection::StaticClassInfo(),
                         &TAdditionalRequirementInspectionList::StaticClassInfo());
        registered.push_back(&TAdditionalRequirementInspection::StaticClassInfo());
    }
    TNIRHygieneProfile *profile(const QString &UserID)
    {
        auto *p = static_cast<TNIRHygieneProfile *>(
            TBaseObject::CreateInstance(TNIRHygieneProfile::StaticClassInfo(), nullptr, ++nextOID));
        p->SetUserID(UserID);
        return p;
    }
    template <typename T> T *item(TBaseList *List)
    {
        auto *obj = static_cast<T *>(TBaseObject::CreateInstance(T::StaticClassInfo(), List->OwnerRef(), ++nextOID));
        List->Add(obj, true);
        return obj;
    }
    // One scheme of one plan whose inspection, inspected or not, holds the sample levels (level,
    // rejected) given; a room is rejected by an answer that fails a rejecting question.
    TInspection *inspection(TCustomer *Customer, bool Inspected, std::initializer_list<std::pair<TLevel *, bool>> Samples)
    {
        TSamplingSchemeList *schemes = Customer->GetSamplingSchemeList();
        auto *scheme = schemes->GetCount() ? schemes->GetItems(0) : item<TSamplingScheme>(schemes);
        scheme->SetAddReqInspection(true);
        TSamplingPlanList *plans = scheme->GetSamplingPlanList();
        auto *plan = plans->GetCount() ? plans->GetSamplingPlan(0) : item<TSamplingPlan>(plans);
        auto *result = item<TInspection>(plan->GetInspectionList());
        result->SetInspected(Inspected);
        for (const auto &[level, rejected] : Samples) {
            auto *sample = item<TSampleLevel>(result->GetSampleLevelList());
            sample->SetLevel(level);
            if (rejected) {
                auto *answer = item<TAdditionalRequirementInspection>(sample->GetAddReqInspectionList());
                answer->SetImpactType(TAddReqImpactType::ariReject);
                answer->SetQuestionType(TAddReqQuestionType::arqXtoY);
                answer->SetAcceptanceValueMax(5);
                answer->SetResultValue(9);
            }
        }
        return result;
    }
};

TEST_F(HygieneInspectionsTest, ProfilesComeFromTheModelAndDecideLinksStrataAndChecks)
{
    TCustomer *customer = storedCustomer();
    TLevel *floor = stored(customer, LT::ltFloor);
    TLevel *room = stored(floor, LT::ltRoom);
    TLevel *other = stored(floor, LT::ltRoom);
    EXPECT_EQ(room->NIRProfile(NT::nptPrimary), nullptr);
    EXPECT_FALSE(room->CheckValidationOfNIRHygieneProfiles(false));
    EXPECT_FALSE(room->AnyValidNIRProfileAvailable());
    EXPECT_TRUE(room->AnyValidNIRProfilePrimaryAvailable()); // none set
    EXPECT_EQ(room->StratificationObject(TSampleStratificationType::sstrNIRHygieneProfiles).Object, nullptr);

    TNIRHygieneProfile *primary = profile(QStringLiteral("P1"));
    TNIRHygieneProfile *tertiary = profile(QStringLiteral("P3"));
    // The test's own placeholder: the setters below only view it.
    TOwned<TNIRHygieneProfile> notFound(static_cast<TNIRHygieneProfile *>(
        TBaseObject::CreateInstance(TNIRHygieneProfile::StaticClassInfo(), nullptr, -1)));
    notFound->SetPersistent(false); // as the loaders make placeholders
    notFound->SetUserIDEx(QStringLiteral("P2"));
    auto *model = make<TBasisModel>();
    model->SetNIRProfile(0, primary);
    model->SetNIRProfile(1, notFound.get()); // the model views it; OID below 0 comes over as nothing
    model->SetNIRProfile(2, tertiary);
    model->SetNIRInfoTextTertiary(QStringLiteral("dry"));

    TUserList::GetTemporaryBehaviours().SetNIRHygieneProfiles = false;
    room->SetNewBasisModel(model);
    EXPECT_EQ(room->GetNIRProfilePrimary(), nullptr);
    TUserList::GetTemporaryBehaviours().SetNIRHygieneProfiles = true;
    room->SetNewBasisModel(model);
    EXPECT_EQ(room->NIRProfile(NT::nptPrimary), primary);
    EXPECT_EQ(room->NIRProfile(NT::nptSecondary), nullptr);
    EXPECT_EQ(room->NIRProfile(NT::nptTertiary), tertiary);
    EXPECT_EQ(room->NIRProfile(NT::nptNone), nullptr);
    EXPECT_EQ(room->NIRInfoText(NT::nptTertiary), QStringLiteral("dry"));
    EXPECT_EQ(room->NIRInfoText(NT::nptNone), QString());

    // The tertiary slot links as well as the primary; a profile of another ID does not.
    EXPECT_TRUE(room->BaseObjectConnection(tertiary));
    EXPECT_TRUE(room->BaseObjectConnection(primary));
    TNIRHygieneProfile *unrelated = profile(QStringLiteral("P9"));
    EXPECT_FALSE(room->BaseObjectConnection(unrelated));
    EXPECT_EQ(room->StratificationObject(TSampleStratificationType::sstrNIRHygieneProfiles).Object, primary);

    EXPECT_TRUE(room->CheckValidationOfNIRHygieneProfiles(false));
    EXPECT_TRUE(room->AnyValidNIRProfileAvailable());
    EXPECT_FALSE(floor->CheckValidationOfNIRHygieneProfiles(true)); // the floor itself has none
    other->SetNIRProfileSecondary(tertiary);
    EXPECT_TRUE(other->AnyValidNIRProfileAvailable()); // the secondary is enough
    EXPECT_FALSE(other->CheckValidationOfNIRHygieneProfiles(false)); // the primary is asked

    // A primary profile whose user ID was not found fails both primary checks.
    TOwned<TNIRHygieneProfile> missing(static_cast<TNIRHygieneProfile *>(
        TBaseObject::CreateInstance(TNIRHygieneProfile::StaticClassInfo(), nullptr, -1)));
    missing->SetPersistent(false);
    missing->SetUserIDEx(QStringLiteral("GONE"));
    other->SetNIRProfilePrimary(missing.get()); // the level views the placeholder from here on
    EXPECT_FALSE(other->AnyValidNIRProfilePrimaryAvailable());
    EXPECT_FALSE(other->CheckValidationOfNIRHygieneProfiles(false));

    room->SetNewBasisModel(nullptr);
    model->Free(); // the placeholders are the test's, freed as it ends
}

TEST_F(HygieneInspectionsTest, CountsWalkTheCustomersSamplingSchemes)
{
    TCustomer *customer = storedCustomer();
    TLevel *room = stored(customer, LT::ltRoom);
    TLevel *other = stored(customer, LT::ltRoom);
    EXPECT_EQ(room->InspectionCount(), 0);
    EXPECT_EQ(customer->GetLastInspectionExportDateTime(), 0.0); // no scheme
    inspection(customer, true, {{room, true}, {other, true}, {room, false}});
    inspection(customer, false, {{room, false}, {room, true}}); // not inspected: still to be judged
    const struct {
        std::int32_t (TLevel::*Count)();
        std::int32_t Expected;
    } cases[] = {
        {&TLevel::InspectionCount, 4},
        {&TLevel::InspectionCountSendToDevice, 0},
        {&TLevel::InspectionCountNotInspected, 2},
        {&TLevel::InspectionCountRejected, 1},
        {&TLevel::InspectionCountAccepted, 1},
        {&TLevel::GetRejectedInspections, 1},
        {&TLevel::GetAcceptedInspections, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ((room->*c.Count)(), c.Expected) << &c - cases;
    EXPECT_EQ(other->GetRejectedInspections(), 1);
    EXPECT_EQ(other->InspectionCountAccepted(), 0);

    // The latest time of the schemes' inspections.
    TSamplingSchemeList *schemes = customer->GetSamplingSchemeList();
    TSamplingScheme *first = schemes->GetItems(0);
    auto *later = item<TInspection>(item<TSamplingPlan>(item<TSamplingScheme>(schemes)->GetSamplingPlanList())->GetInspectionList());
    later->SetExportedResultDateTime(45000.5);
    TInspection *earlier = first->GetSamplingPlanList()->GetSamplingPlan(0)->GetInspectionList()->GetItems(0);
    earlier->SetExportedResultDateTime(44000);
    earlier->SetPrintedResultDateTime(44100);
    EXPECT_EQ(customer->GetLastInspectionExportDateTime(), 45000.5);
    EXPECT_EQ(customer->GetLastInspectionPrintResultDateTime(), 44100.0);

    TLevel *loose = stored(nullptr, LT::ltRoom); // no customer
    EXPECT_EQ(loose->InspectionCount(), 0);
    EXPECT_EQ(loose->GetAcceptedInspections(), 0);
}

} // namespace
} // namespace kv::test
