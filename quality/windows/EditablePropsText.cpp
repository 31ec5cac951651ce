/*
 * Converts between the lines of an editable-properties text and a list of tabs with their
 * properties. Reading scans each line from quote to quote and writing puts the same pieces
 * together again; nothing is escaped, so a quote inside a caption or key would end it early.
 */
#include "quality/windows/EditablePropsText.h"

namespace kv::quality {

namespace {
const QLatin1String kTabMark("Tab = ");
constexpr QChar kQuote = u'"';

// The text of Line from From up to the next quote (all of it without one); From moves behind it.
QString quoted(const QString &Line, qsizetype &From)
{
    const qsizetype end = Line.indexOf(kQuote, From);
    const QString text = Line.mid(From, end < 0 ? -1 : end - From);
    // Without a closing quote From lands on the line's end, which also ends the reader's loop.
    From = end < 0 ? Line.size() : end + 1;
    return text;
}

TEditableProperty property(QString Key)
{
    TEditableProperty p;
    // An opening bracket anywhere makes the key read-only, even when the closing one is missing:
    // "[Area]" and "[Area" both give Area.
    if (Key.contains(QLatin1Char('['))) {
        Key.remove(Key.indexOf(QLatin1Char('[')), 1);
        if (const qsizetype close = Key.indexOf(QLatin1Char(']')); close >= 0)
            Key.remove(close, 1);
        p.ReadOnly = true;
    }
    p.Key = Key;
    return p;
}
} // namespace

std::vector<TEditableTab> ReadEditableProps(const QStringList &Lines)
{
    std::vector<TEditableTab> tabs;
    for (const QString &line : Lines) {
        qsizetype at = 0;
        // A line without the mark starts no tab; its properties go to the tab before it.
        if (const qsizetype mark = line.indexOf(kTabMark); mark >= 0) {
            at = mark + kTabMark.size();
            if (at < line.size() && line[at] == kQuote)
                ++at;
            tabs.push_back({quoted(line, at), {}});
        }
        if (tabs.empty())
            continue;
        while (at < line.size()) {
            // In Tab = "Room";"Area" the caption ends at 12, the semicolon, and the key is read
            // from 14.
            if (line[at] == u';' && at + 1 < line.size() && line[at + 1] == kQuote) {
                at += 2;
                tabs.back().Properties.push_back(property(quoted(line, at)));
            } else {
                ++at;
            }
        }
    }
    return tabs;
}

QStringList WriteEditableProps(const std::vector<TEditableTab> &Tabs)
{
    QStringList lines;
    for (const TEditableTab &tab : Tabs) {
        QString line = kTabMark + kQuote + tab.Caption + kQuote;
        for (const TEditableProperty &p : tab.Properties)
            line += QLatin1Char(';') + kQuote + (p.ReadOnly ? QLatin1Char('[') + p.Key + QLatin1Char(']') : p.Key) + kQuote;
        lines << line;
    }
    return lines;
}

bool IsValidTabCaption(const QString &Caption)
{
    // A quote would cut the caption short when read back, and a line break would split its line.
    // An empty caption passes.
    for (const QChar c : {kQuote, QChar(u';'), QChar(u'\n'), QChar(u'\r')})
        if (Caption.contains(c))
            return false;
    return true;
}

} // namespace kv::quality
