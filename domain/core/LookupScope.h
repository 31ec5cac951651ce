#pragma once
// TLookupScope: a stretch of reading, opened by a bulk load or a recalculation, during which the
// readers of the domain may keep what they looked up along chains of references (a relation
// line's object set, object, method and frequency; a customer's leaves) and hand it out again.
// Outside every scope nothing is kept: each look-up is made afresh, so an edit is seen at once.
//
// Inside a scope the domain is read, not edited: objects may load and lines bind, but nothing
// re-points a reference (a user ID changed, an object moved to another owner or out of a list, a
// link set to another object). Debug builds report such a change as a fatal error
// (ReportRepointing); release builds leave the keepers to it.
//
// Scopes nest; what is kept lives until the outermost one closes. A scope stands on the thread
// that opened it (the domain's objects live on the main thread); other threads see none.

#include <atomic>
#include <cstdint>

namespace kv {

class TLookupScope {
public:
    TLookupScope();
    ~TLookupScope();
    TLookupScope(const TLookupScope &) = delete;
    TLookupScope &operator=(const TLookupScope &) = delete;

    // The mark of the outermost scope open, different for every outermost scope opened; 0 when
    // none stands. A keeper stores the mark with its answer and trusts the answer only while
    // Current() still gives that mark (and is not 0).
    static std::uint64_t Current() { return s_current; }

    // Debug builds: a fatal error naming What while a scope stands. Called by the core where a
    // reference is re-pointed.
    static void ReportRepointing(const char *What)
    {
#ifndef NDEBUG
        if (s_current != 0)
            repointed(What);
#else
        (void)What;
#endif
    }

private:
    [[noreturn]] static void repointed(const char *What);

    // Defined once, in the domain library, for every library that reads them.
    static thread_local std::uint64_t s_current;
    static thread_local int s_depth;
    static std::atomic<std::uint64_t> s_opened; // outermost scopes opened so far
};

} // namespace kv
