/*
 * Returns two fixed placeholder texts, each passed through ResourceString on every call.
 */
#include "domain/quality/QualityTexts.h"

#include "platform/rtl/Translate.h"

namespace kv {

QString NotAvailableText()
{
    return ResourceString("[Not Available]");
}

QString UnknownText()
{
    return ResourceString("[Unknown]");
}

} // namespace kv
