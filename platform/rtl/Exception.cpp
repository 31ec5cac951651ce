/*
 * Keeps the UTF-8 text behind what() cached and drops it when the message changes.
 */
#include "platform/rtl/Exception.h"

namespace kv {

void Exception::SetMessage(const QString &message)
{
    m_message = message;
    m_what.clear();
}

const char *Exception::what() const noexcept
{
    if (m_what.isEmpty())
        m_what = m_message.toUtf8();
    return m_what.constData();
}

} // namespace kv
