/*
 * Keeps a two-level text log in memory, top-level nodes with lines below them, and turns it into
 * indented text and back. Additions go to the end and state changes touch the last node or its
 * last line, while m_lastHeader decides whether a header opens a new node. Saving and loading pass
 * through ToText and FromText. The methods that alter the log call changed() after their last
 * write, so a listener reads a finished state.
 */
#include "tools/db-repair/RunLog.h"

#include <QFile>
#include <QSaveFile>

namespace kv::dbrepair {

void TRunLog::changed()
{
    if (OnChange)
        OnChange();
}

void TRunLog::Clear()
{
    m_nodes.clear();
    m_lastHeader.clear();
    ++m_generation;
    changed();
}

// State belongs to the line: a header added without a line gets None, and a later SetLastLogLine
// can mark it.
void TRunLog::AddLogLine(const QString &Header, const QString &Line, TLogState State)
{
    if (Header.isEmpty() && Line.isEmpty()) {
        m_nodes.push_back({});
    } else if (!Header.isEmpty() && Header != m_lastHeader) {
        m_lastHeader = Header;
        TLogNode node{Header, TLogState::None, {}};
        if (!Line.isEmpty())
            node.Lines.push_back({Line, State});
        m_nodes.push_back(std::move(node));
    } else if (!Line.isEmpty()) {
        if (m_nodes.empty())
            m_nodes.push_back({});
        m_nodes.back().Lines.push_back({Line, State});
    } else {
        // A repeated header with no line adds nothing, so OnChange is not called.
        return;
    }
    changed();
}

void TRunLog::SetLastLogLine(TLogState State, const QString &Text)
{
    if (m_nodes.empty())
        return;
    TLogNode &node = m_nodes.back();
    if (node.Lines.empty()) {
        node.State = State;
        // m_lastHeader keeps the old text, so further lines under the original header still land
        // in this node.
        if (!Text.isEmpty())
            node.Header = Text;
    } else {
        node.Lines.back().State = State;
        if (!Text.isEmpty())
            node.Lines.back().Text = Text;
    }
    changed();
}

QStringList TRunLog::LinesOf(const QString &Header) const
{
    for (const TLogNode &node : m_nodes)
        if (node.Header == Header) {
            QStringList lines;
            for (const TLogLine &line : node.Lines)
                lines << line.Text;
            return lines;
        }
    return {};
}

QString TRunLog::ToText() const
{
    QString text;
    for (const TLogNode &node : m_nodes) {
        text += node.Header + QStringLiteral("\r\n");
        for (const TLogLine &line : node.Lines)
            text += QLatin1Char('\t') + line.Text + QStringLiteral("\r\n");
    }
    return text;
}

void TRunLog::FromText(const QString &Text)
{
    m_nodes.clear();
    m_lastHeader.clear();
    ++m_generation;
    QStringList lines = Text.split(QLatin1Char('\n'));
    // ToText ends with a line break, so the split leaves an empty last piece: "A\r\n\tb\r\n" gives
    // three pieces, of which two count.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QLatin1Char('\t')) && !m_nodes.empty())
            m_nodes.back().Lines.push_back({line.mid(1), TLogState::None});
        else
            m_nodes.push_back({line.startsWith(QLatin1Char('\t')) ? line.mid(1) : line, TLogState::None, {}});
    }
    if (!m_nodes.empty())
        m_lastHeader = m_nodes.back().Header;
    changed();
}

bool TRunLog::SaveToFile(const QString &FileName) const
{
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A failed write is reported by commit, and an existing file is not replaced before that.
    file.write(ToText().toUtf8());
    return file.commit();
}

bool TRunLog::LoadFromFile(const QString &FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    FromText(QString::fromUtf8(file.readAll()));
    return true;
}

} // namespace kv::dbrepair
