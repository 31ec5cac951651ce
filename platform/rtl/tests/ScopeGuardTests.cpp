#include "platform/rtl/ScopeGuard.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kv {
namespace {

// Leaves a scope holding one guard of each kind, by return or by exception; counts the runs.
struct TRuns {
    int exit = 0;
    int failure = 0;
};

TRuns leave(bool raise, bool dismiss)
{
    TRuns runs;
    try {
        auto onExit = OnScopeExit([&] { ++runs.exit; });
        auto onFailure = OnScopeFailure([&] { ++runs.failure; });
        if (dismiss) {
            onExit.Dismiss();
            onFailure.Dismiss();
        }
        if (raise)
            throw std::runtime_error("x");
    } catch (const std::runtime_error &) {
    }
    return runs;
}

TEST(ScopeGuard, ExitRunsAlwaysFailureOnlyOnException)
{
    struct Case { bool raise, dismiss; int exit, failure; };
    for (const Case &c : {Case{false, false, 1, 0}, Case{true, false, 1, 1}, Case{true, true, 0, 0},
                          Case{false, true, 0, 0}}) {
        const TRuns runs = leave(c.raise, c.dismiss);
        EXPECT_EQ(runs.exit, c.exit) << c.raise << c.dismiss;
        EXPECT_EQ(runs.failure, c.failure) << c.raise << c.dismiss;
    }
}

// A guard made while an exception is already being handled (in a catch block that calls code
// which succeeds) must not take that exception for its own scope's failure.
TEST(ScopeGuard, FailureGuardInsideAHandlerIgnoresTheHandledException)
{
    int failure = 0;
    struct TUnwinding {
        int &failure;
        ~TUnwinding()
        {
            auto onFailure = OnScopeFailure([this] { ++failure; });
        }
    };
    try {
        TUnwinding unwinding{failure};
        throw std::runtime_error("x");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(failure, 0);
}

} // namespace
} // namespace kv
