#include "app/cad/tools/ToolPageFrames.h"

namespace kv {

TFrameGridManager::TFrameGridManager(QWidget *Parent) : QFrame(Parent) { setObjectName(QStringLiteral("FrameGridManager")); }

TFrameSectionList::TFrameSectionList(QWidget *Parent) : QFrame(Parent) { setObjectName(QStringLiteral("FrameSectionList")); }

} // namespace kv
