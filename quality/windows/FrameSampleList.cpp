#include "quality/windows/FrameSampleList.h"

namespace kv::quality {

TFraSampleList::TFraSampleList(QWidget *Parent) : QWidget(Parent) { setObjectName(QStringLiteral("FraSampleList")); }

void TFraSampleList::SetInspection(TInspection *Inspection) { m_inspection = Inspection; }

void TFraSampleList::Rebuild() { update(); }

} // namespace kv::quality
