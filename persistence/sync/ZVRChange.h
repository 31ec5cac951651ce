#pragma once
// The HTTP SOAP binding of the change service: each call is one blocking POST over libcurl, with
// time-outs, TLS peers verified, and only http and https allowed.

#include "persistence/sync/ChangeIntf.h"

#include <memory>

namespace kv {

// The service at Address (the local machine's web server when empty); the caller owns the result.
// Transport errors, HTTP errors and SOAP faults are raised as Exception with their text.
std::unique_ptr<IZVRChange> GetIZVRChange(const QString &Address);

} // namespace kv
