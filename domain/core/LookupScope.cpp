#include "domain/core/LookupScope.h"

#include <QtGlobal>

namespace kv {

TLookupScope::TLookupScope()
{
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
