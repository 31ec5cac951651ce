#include "app/cad/tools/ToolPageFrames.h"

namespace kv {

TFrameSectionList::TFrameSectionList(QWidget *Parent) : QFrame(Parent) { setObjectName(QStringLiteral("FrameSectionList")); }

} // namespace kv
