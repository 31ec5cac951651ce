// A level's hygiene profiles (taken from its basis model, links, strata and checks) and its
// inspection counts over the customer's sampling schemes.

#include "domain/levels/tests/LevelViewsFixture.h"
#include "domain/quality/NIRHygieneProfiles.h"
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
    // One scheme of one plan whose inspections hold the sample levels (level, state) given.
    TInspection *inspection(TCustomer *Customer, std::initializer_list<std::pair<TLevel *, TInspectionState>> Samples)
    {
        TSamplingSchemeList *schemes = Customer->GetSamplingSchemeList();
        auto *scheme = schemes->GetCount() ? schemes->GetItems(0) : item<TSamplingScheme>(schemes);
        TSamplingPlanList *plans = scheme->GetSamplingPlanList();
        auto *plan = plans->GetCount() ? plans->GetSamplingPlan(0) : item<TSamplingPlan>(plans);
        auto *result = item<TInspection>(plan->GetInspectionList());
        for (const auto &[level, state] : Samples) {
            auto *sample = item<TSampleLevel>(result->GetSampleLevelList());
            sample->SetLevel(level);
            sample->SetSampleState(state);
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
    using S = TInspectionState;
    TCustomer *customer = storedCustomer();
    TLevel *room = stored(customer, LT::ltRoom);
    TLevel *other = stored(customer, LT::ltRoom);
    EXPECT_EQ(room->InspectionCount(), 0);
    EXPECT_EQ(customer->GetLastInspectionExportDateTime(), 0.0); // no scheme
    inspection(customer, {{room, S::sAwaitingResults}, {other, S::sRejected}, {room, S::sRejected}});
    inspection(customer, {{room, S::sSendToDevice}, {room, S::sAccepted}, {room, S::sAcceptedWithoutInspection}});
    const struct {
        std::int32_t (TLevel::*Count)();
        std::int32_t Expected;
    } cases[] = {
        {&TLevel::InspectionCount, 5},
        {&TLevel::InspectionCountSendToDevice, 1},
        {&TLevel::InspectionCountNotInspected, 3}, // awaiting results, sent to the device, accepted without
        {&TLevel::InspectionCountRejected, 1},
        {&TLevel::InspectionCountAccepted, 3},     // accepted, awaiting results, accepted without
        {&TLevel::GetRejectedInspections, 1},
        {&TLevel::GetAcceptedInspections, 3},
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
