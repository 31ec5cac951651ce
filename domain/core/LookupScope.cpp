/*
 * Counts the scopes open on a thread and gives each outermost one a fresh mark.
 */
#include "domain/core/LookupScope.h"

#include <QtGlobal>

namespace kv {

thread_local std::uint64_t TLookupScope::s_current = 0;
thread_local int TLookupScope::s_depth = 0;
std::atomic<std::uint64_t> TLookupScope::s_opened{0};

TLookupScope::TLookupScope()
{
    // Counting up before use makes the first mark 1, which leaves 0 for no scope; nested scopes
    // keep the outer mark.
    if (s_depth++ == 0)
        s_current = ++s_opened;
}

TLookupScope::~TLookupScope()
{
    if (--s_depth == 0)
        s_current = 0;
}

void TLookupScope::repointed(const char *What)
{
    qFatal("A reference was re-pointed inside a lookup scope (%s): what the scope's readers kept may no longer hold",
           What);
}

} // namespace kv
