/*
 * Constructs the grid-manager frame and gives it its object name.
 */
#include "app/cad/tools/ToolPageFrames.h"

namespace kv {

TFrameGridManager::TFrameGridManager(QWidget *Parent) : QFrame(Parent) { setObjectName(QStringLiteral("FrameGridManager")); }

} // namespace kv
