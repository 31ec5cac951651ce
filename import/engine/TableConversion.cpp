/*
 * Renders a conversion error as text, naming the line only when it is above 0.
 */
#include "import/engine/TableConversion.h"

namespace kv {

QString TConversionError::Text() const
{
    return Line > 0 ? QStringLiteral("%1 (line %2)").arg(Message).arg(Line) : Message;
}

} // namespace kv
