#pragma once
// The domain's objects live on one thread, the domain's: the first thread that makes an object or
// takes a pooled block (the program's main thread). Nothing in the domain guards its objects or
// their caches against other threads, so debug builds check the rule where objects are made and
// where their blocks are taken; other builds trust it.

namespace kv {

#ifdef NDEBUG
inline void AssertDomainThread() {}
#else
// Aborts with "domain object used off the domain's thread" when called on another thread than the
// first that called it.
void AssertDomainThread();
#endif

} // namespace kv
