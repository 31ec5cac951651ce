#pragma once
// The system's own exception classes, apart from the persistent base classes, so that low headers
// (the data layer's rows and connections) can raise and catch them without the whole object model.

#include "platform/rtl/Exception.h"

namespace kv {

// Root class of the system's own exceptions; passed through unchanged by the domain's wrappers.
KV_DECLARE_EXCEPTION(EZVRException, Exception)
// Error of the persistent layer: a mapper failure, a missing mapper.
KV_DECLARE_EXCEPTION(EBaseError, EZVRException)

} // namespace kv
