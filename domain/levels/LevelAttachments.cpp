#include "domain/levels/LevelAttachments.h"

namespace kv {

KV_IMPLEMENT_CLASS(TLevelImage, TBaseObject, KV_FACTORY(TLevelImage))
KV_IMPLEMENT_CLASS(TLevelImageList, TBaseList, KV_FACTORY(TLevelImageList))
KV_IMPLEMENT_CLASS(TInstructionInfoList, TBaseList, KV_FACTORY(TInstructionInfoList))

} // namespace kv
