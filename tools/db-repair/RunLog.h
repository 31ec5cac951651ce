#pragma once
// The repair tool's run log: headers at the top level and lines below them, each line with a state.
// Widget-free; the window shows it as a tree and is told of every change.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace kv::dbrepair {

// The state image of a line.
enum class TLogState { None = 0, Success = 2, Error = 3, Corrected = 4 };

struct TLogLine {
    QString Text;
    TLogState State = TLogState::None;
};

struct TLogNode {
    QString Header;             // empty for an empty line
    TLogState State = TLogState::None;
    std::vector<TLogLine> Lines;
};

class TRunLog {
public:
    // Called after every change (a node added, a last line changed, the log cleared or loaded).
    std::function<void()> OnChange;

    void Clear();
    // Both empty: an empty top-level node. A header other than the last one: a new top-level node
    // (with the line below it when the line is not empty). Otherwise the line goes below the last
    // top-level node.
    void AddLogLine(const QString &Header, const QString &Line, TLogState State);
    // The last node (line, or header without lines) gets State and, when Text is not empty, Text.
    void SetLastLogLine(TLogState State, const QString &Text = QString());

    const std::vector<TLogNode> &Nodes() const { return m_nodes; }
    // Advances when the log is cleared or loaded: a view that follows the log by its additions
    // and its last node shows it anew then.
    int Generation() const { return m_generation; }
    // Every line's text below Header (the first node of that header); empty when there is none.
    QStringList LinesOf(const QString &Header) const;
    // Every line and header in order, lines indented by one TAB.
    QString ToText() const;
    // Reads a text made by ToText in place of the log (states are not kept). Any text loads: a line
    // indented before any header becomes a header of its own.
    void FromText(const QString &Text);
    // Writes ToText to FileName; false when the file cannot be written.
    bool SaveToFile(const QString &FileName) const;
    // Loads FileName by FromText; false (log unchanged) when the file cannot be read.
    bool LoadFromFile(const QString &FileName);

private:
    void changed();
    std::vector<TLogNode> m_nodes;
    QString m_lastHeader;
    int m_generation = 0;
};

} // namespace kv::dbrepair
