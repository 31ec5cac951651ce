#pragma once
// A container list of levels: it refers to levels it does not own, through link rows of its owner.

#include "domain/core/BaseLists.h"

namespace kv {

class TLevel;

class TLevelContainerList : public TContainerList {
    KV_CLASS(TLevelContainerList)
public:
    explicit TLevelContainerList(TBaseObject *AOwner = nullptr);
    TLevel *GetItems(int Index);

protected:
    ~TLevelContainerList() override = default;
};

} // namespace kv
