#pragma once
// What hangs on a level besides its children, addresses and contacts: instructions, level images,
// level graphics and external drawings. The drawing and quality-inspection models complete these
// classes; here each is a persistent item with its list, so that a level can own, load and visit
// them.

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"
#include "domain/levels/LevelRecords.h"

namespace kv {

#define KV_LEVEL_ATTACHMENT(Item, List)                                                            \
    class Item : public TBaseObject {                                                              \
        KV_CLASS(Item)                                                                             \
    public:                                                                                        \
        using TBaseObject::TBaseObject;                                                            \
                                                                                                   \
    protected:                                                                                     \
        ~Item() override = default;                                                                \
    };                                                                                             \
    class List : public TBaseList {                                                                \
        KV_CLASS(List)                                                                             \
    public:                                                                                        \
        using TBaseList::TBaseList;                                                                \
                                                                                                   \
    protected:                                                                                     \
        ~List() override = default;                                                                \
    };

KV_LEVEL_ATTACHMENT(TLevelImage, TLevelImageList)
KV_LEVEL_ATTACHMENT(TLevelGraphics, TLevelGraphicsList)
KV_LEVEL_ATTACHMENT(TExternalDrawing, TExternalDrawingList)
#undef KV_LEVEL_ATTACHMENT

class TInstructionInfoList : public TBaseList {
    KV_CLASS(TInstructionInfoList)
public:
    using TBaseList::TBaseList;

protected:
    ~TInstructionInfoList() override = default;
};

} // namespace kv
