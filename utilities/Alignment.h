#pragma once
// Horizontal text alignment of the edits, stored by ordinal in forms.

// moc cannot read <concepts>, which the property layer includes, and needs nothing of it.
#ifdef Q_MOC_RUN
#define KV_CLASS(Class)
#else
#include "platform/typinfo/TypInfo.h"
#endif

#include <Qt>

namespace kv {

enum class TAlignment { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

#ifndef Q_MOC_RUN
KV_ENUM_INFO(TAlignment, QStringLiteral("taLeftJustify"), QStringLiteral("taRightJustify"), QStringLiteral("taCenter"))
#endif

// The Qt alignment flags that show a single-line text as alignment says, vertically centred.
inline Qt::Alignment ToQtAlignment(TAlignment alignment)
{
    switch (alignment) {
    case TAlignment::taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case TAlignment::taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    case TAlignment::taLeftJustify: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace kv
