#include "quality/windows/PropertySelectionList.h"

namespace kv::quality {

namespace {
const QString kNameTag = QStringLiteral("Name = ");
}

TPropertySelection ReadPropertySelection(const QStringList &Lines)
{
    TPropertySelection selection;
    QStringList tabLines;
    for (const QString &line : Lines) {
        // The name line is told by its start, so that a name holding "Tab = " makes no tab and a
        // tab caption holding "Name = " stays a tab.
        if (!line.startsWith(kNameTag)) {
            tabLines << line;
            continue;
        }
        const qsizetype at = 0;
        // The name stands between the quote after the tag and the next quote.
        qsizetype from = at + kNameTag.size();
        if (from < line.size() && line[from] == QLatin1Char('"'))
            ++from;
        const qsizetype end = line.indexOf(QLatin1Char('"'), from);
        selection.Name = line.mid(from, end < 0 ? -1 : end - from);
    }
    selection.Tabs = ReadEditableProps(tabLines);
    return selection;
}

QStringList WritePropertySelection(const TPropertySelection &Selection)
{
    QStringList lines{kNameTag + QLatin1Char('"') + Selection.Name + QLatin1Char('"')};
    lines += WriteEditableProps(Selection.Tabs);
    return lines;
}

} // namespace kv::quality
