// The data repair of the standard functions on a customer of the in-memory level tree.
#include "app/shell/StdFunctions.h"

#include "domain/levels/tests/LevelTreeFixture.h"
#include "utilities/tests/QtApplicationEnvironment.h"

namespace kv::test {
namespace {

using ErrorCorrection = LevelTreeTest;

// With two plan types in use, 0 and 1 are valid and are left as they are. Type 2 and the two
// special values, all types and no type, fall back to type 0.
TEST_F(ErrorCorrection, AnActivePlanTypeBeyondThoseInUseBecomesPlanTypeZero)
{
    auto *customer = make<TCustomer>();
    customer->SetPlanTypeAmountUsed(2);
    const std::pair<TPlanType, TPlanType> cases[] = {
        {TPlanType::ptPlanType2, TPlanType::ptPlanType0},
        {TPlanType::ptPlanType1, TPlanType::ptPlanType1},
        {TPlanType::ptPlanType0, TPlanType::ptPlanType0},
        {TPlanType::ptAllPlanTypes, TPlanType::ptPlanType0},
        {TPlanType::ptNoPlanType, TPlanType::ptPlanType0},
    };
    for (const auto &[active, corrected] : cases) {
        // Set anew for each case, because the correction changes the customer itself.
        customer->SetActivePlanType(active);
        TErrorCorrection::CorrectActivePlanType(customer);
        EXPECT_EQ(customer->GetActivePlanType(), corrected) << int(active);
    }
    // A null customer is accepted; the test passes if the call returns.
    TErrorCorrection::CorrectActivePlanType(nullptr);
}

} // namespace
} // namespace kv::test
