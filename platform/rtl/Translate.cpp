#include "platform/rtl/Translate.h"

#include <QCoreApplication>

namespace kv {

QString ResourceString(const char *source)
{
    return QCoreApplication::translate("Kalvora", source);
}

} // namespace kv
