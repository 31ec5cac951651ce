#include "domain/levels/LevelAttachments.h"

namespace kv {

KV_IMPLEMENT_CLASS(TLevelImage, TBaseObject, KV_FACTORY(TLevelImage))
KV_IMPLEMENT_CLASS(TLevelImageList, TBaseList, KV_FACTORY(TLevelImageList))
KV_IMPLEMENT_CLASS(TLevelGraphics, TBaseObject, KV_FACTORY(TLevelGraphics))
KV_IMPLEMENT_CLASS(TLevelGraphicsList, TBaseList, KV_FACTORY(TLevelGraphicsList))
KV_IMPLEMENT_CLASS(TExternalDrawing, TBaseObject, KV_FACTORY(TExternalDrawing))
KV_IMPLEMENT_CLASS(TExternalDrawingList, TBaseList, KV_FACTORY(TExternalDrawingList))
KV_IMPLEMENT_CLASS(TInstructionInfoList, TBaseList, KV_FACTORY(TInstructionInfoList))

} // namespace kv
