#include "persistence/data/ConnectionString.h"

namespace kv {

void TConnectionString::SetText(const QString &text)
{
    m_items = text.split(QLatin1Char(';'));
    // The part after the last ";" is an item only when it holds something.
    if (!m_items.isEmpty() && m_items.last().isEmpty())
        m_items.removeLast();
}

QString TConnectionString::GetText() const
{
    QString text;
    for (const QString &item : m_items)
        text += item + QLatin1Char(';');
    return text;
}

qsizetype TConnectionString::indexOf(const QString &name, qsizetype from) const
{
    for (qsizetype i = from; i < m_items.size(); ++i) {
        const qsizetype eq = m_items[i].indexOf(QLatin1Char('='));
        if (eq >= 0 && m_items[i].left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant TConnectionString::GetAttribute(const QString &name) const
{
    const qsizetype i = indexOf(name);
    if (i < 0)
        return QString();
    return m_items[i].mid(m_items[i].indexOf(QLatin1Char('=')) + 1);
}

bool TConnectionString::SetAttribute(const QString &name, const QVariant &value)
{
    const QString text = value.toString();
    if (name.isEmpty() || name.contains(QLatin1Char('=')) || name.contains(QLatin1Char(';')) || text.contains(QLatin1Char(';')))
        return false;
    // The first item of a name answers for it; later ones would answer once it goes, so they go too
    // (a password item named twice must not outlive its removal).
    const qsizetype i = indexOf(name);
    for (qsizetype later; i >= 0 && (later = indexOf(name, i + 1)) >= 0;)
        m_items.removeAt(later);
    if (text.isEmpty()) {
        if (i >= 0)
            m_items.removeAt(i);
        return true;
    }
    const QString item = name + QLatin1Char('=') + text;
    if (i < 0)
        m_items << item;
    else
        m_items[i] = item;
    return true;
}

} // namespace kv
