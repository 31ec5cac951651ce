#include "quality/windows/PropertySelectionList.h"

namespace kv::quality {

namespace {
const QString kNameTag = QStringLiteral("Name = ");
}

TPropertySelection ReadPropertySelection(const QStringList &Lines)
{
    TPropertySelection selection;
    for (const QString &line : Lines) {
        const qsizetype at = line.indexOf(kNameTag);
        if (at < 0)
            continue;
        // The name stands between the quote after the tag and the next quote.
        qsizetype from = at + kNameTag.size();
        if (from < line.size() && line[from] == QLatin1Char('"'))
            ++from;
        const qsizetype end = line.indexOf(QLatin1Char('"'), from);
        selection.Name = line.mid(from, end < 0 ? -1 : end - from);
    }
    selection.Tabs = ReadEditableProps(Lines);
    return selection;
}

QStringList WritePropertySelection(const TPropertySelection &Selection)
{
    QStringList lines{kNameTag + QLatin1Char('"') + Selection.Name + QLatin1Char('"')};
    lines += WriteEditableProps(Selection.Tabs);
    return lines;
}

} // namespace kv::quality
