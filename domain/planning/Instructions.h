#pragma once
// Work instructions: the system-wide catalogue of the facade (a short identifier, a text and a
// comment each). Levels attach them through instruction records; a work plan collects the
// instructions of its levels into a list of its own that refers to the catalogue's.

#include "domain/core/BaseLists.h"

namespace kv {

class TInstruction : public TBaseObject {
    KV_CLASS(TInstruction)
public:
    using TBaseObject::TBaseObject;

protected:
    ~TInstruction() override = default;
};

class TInstructionList : public TBaseList {
    KV_CLASS(TInstructionList)
public:
    using TBaseList::TBaseList;
    TInstruction *GetItems(int Index) { return static_cast<TInstruction *>(GetItem(Index)); }

protected:
    ~TInstructionList() override = default;
};

// Registers how the facade makes the catalogue (done when the library loads; tests call it again).
void RegisterInstructionList();

} // namespace kv
