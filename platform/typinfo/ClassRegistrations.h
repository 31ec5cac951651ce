#pragma once
// Registrations by name that end: a library that makes classes from their stored names registers
// them while it is loaded and takes the registrations back when it is unloaded, so no entry is left
// pointing into an unloaded library.

#include "platform/typinfo/TypInfo.h"

namespace kv {

// Registers a class for as long as it lives.
class TScopedClassRegistration {
public:
    explicit TScopedClassRegistration(const TClassInfo *info) : m_info(info) { TClassRegistry::Register(info); }
    ~TScopedClassRegistration() { UnregisterClass(m_info); }
    TScopedClassRegistration(const TScopedClassRegistration &) = delete;
    TScopedClassRegistration &operator=(const TScopedClassRegistration &) = delete;

private:
    const TClassInfo *m_info;
};

} // namespace kv
