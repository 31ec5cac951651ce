/*
 * Asks for a server or database name, through the explorer callback when the collector allows it
 * and otherwise through an input prompt. When the callback for the chosen way is not set, Current
 * comes back unchanged.
 */
#include "persistence/data/SQLServerSelection.h"

#include "persistence/collector/ICollector.h"

namespace kv {

TSQLSelection::TSQLSelection(ICollector &collector, TInputQuery inputQuery, TServerExplorer explorer)
    : m_collector(collector), m_inputQuery(std::move(inputQuery)), m_explorer(std::move(explorer))
{
}

// The data connection window answers where the server explorer is allowed.
QString TSQLSelection::SelectUser(const QString &Current)
{
    if (m_collector.GetAccessServerExplorer())
        return m_explorer ? m_explorer(true, m_collector.GetUserPath(), Current) : Current;
    if (!m_inputQuery)
        return Current;
    const QString server = m_collector.GetUserPath();
    // An empty entry is asked for again, with the prompt refilled from the collector's server.
    // Cancel returns that server, not Current.
    for (;;) {
        QString value = server;
        if (!m_inputQuery(QStringLiteral("Server name"), QStringLiteral("Input the required server name"), value))
            return server;
        if (!value.isEmpty())
            return value;
    }
}

QString TSQLSelection::SelectData(const QString &Current)
{
    // The false flag marks the request as one for a database; SelectUser passes true for a server.
    if (m_collector.GetAccessServerExplorer())
        return m_explorer ? m_explorer(false, m_collector.GetUserPath(), Current) : Current;
    if (!m_inputQuery)
        return Current;
    for (;;) {
        QString value = Current;
        const QString answer = m_inputQuery(QStringLiteral("Database name"),
                                            QStringLiteral("Input the required customerdatabase name."), value)
            ? value
            : Current;
        if (!answer.isEmpty())
            return answer;
    }
}

} // namespace kv
