#pragma once
// Event handlers and the main window's calls into the engine let no exception out: it is logged
// with the routine's name and goes no further, so the next event tries again.

#include <QtDebug>

#include <exception>

namespace kv::internal {

template <typename F> void CAD_Guarded(const char *What, F &&Call)
{
    try {
        Call();
    } catch (const std::exception &error) {
        qWarning() << What << error.what();
    } catch (...) {
        qWarning() << What << "unknown error";
    }
}

} // namespace kv::internal
