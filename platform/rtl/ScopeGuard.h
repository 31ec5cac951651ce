#pragma once
// Scope-bound undo of a temporary change (a state flag, a saved pointer, a held lock): the action
// runs when the scope ends, on success and on failure alike (OnScopeExit), or only when the scope
// is left by an exception (OnScopeFailure). The action must not raise: it runs in a destructor.

#include <exception>
#include <utility>

namespace kv {

template <typename F>
class [[nodiscard]] TScopeGuard {
public:
    TScopeGuard(F action, bool onFailureOnly)
        : m_action(std::move(action)), m_exceptionsAtEntry(onFailureOnly ? std::uncaught_exceptions() : -1)
    {
    }
    ~TScopeGuard()
    {
        if (m_active && (m_exceptionsAtEntry < 0 || std::uncaught_exceptions() > m_exceptionsAtEntry))
            m_action();
    }
    TScopeGuard(const TScopeGuard &) = delete;
    TScopeGuard &operator=(const TScopeGuard &) = delete;

    // The action will not run.
    void Dismiss() { m_active = false; }

private:
    F m_action;
    int m_exceptionsAtEntry; // -1: run on every exit
    bool m_active = true;
};

// Runs action when the scope ends, however it ends.
template <typename F> TScopeGuard<F> OnScopeExit(F action) { return TScopeGuard<F>(std::move(action), false); }
// Runs action only when the scope is left by an exception.
template <typename F> TScopeGuard<F> OnScopeFailure(F action) { return TScopeGuard<F>(std::move(action), true); }

} // namespace kv
