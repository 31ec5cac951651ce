#pragma once
// The operator new and delete of a class whose objects come from the bulk pool, written once in
// its unit: its header declares both (static void *operator new(std::size_t);
// static void operator delete(void *, std::size_t) noexcept) and says why the class is pooled.

#include "domain/core/BulkPool.h"

#include <cstddef>

#define KV_BULK_POOLED(Class)                                                                          \
    void *Class::operator new(std::size_t Size) { return ::kv::TBulkPool::Take(Size); }               \
    void Class::operator delete(void *Block, std::size_t Size) noexcept { ::kv::TBulkPool::Give(Block, Size); }
