#pragma once
// The editable-properties text of a scheme or a property profile, without the dialog: one
// 'Tab = "<caption>"' line per tab followed by ';"<key>"' per editable property and ';"[<key>]"'
// per read-only one. Reading keeps the stored form exactly: entries before the first tab line have
// no tab and are ignored; any other text between the pieces is skipped.

#include <QString>
#include <QStringList>

#include <vector>

namespace kv::quality {

struct TEditableProperty {
    QString Key; // without the brackets
    bool ReadOnly = false;
    friend bool operator==(const TEditableProperty &, const TEditableProperty &) = default;
};

struct TEditableTab {
    QString Caption;
    std::vector<TEditableProperty> Properties;
    friend bool operator==(const TEditableTab &, const TEditableTab &) = default;
};

// The tabs of Lines, in order (none for a text without a tab line).
std::vector<TEditableTab> ReadEditableProps(const QStringList &Lines);
// One line per tab; Result of the dialog and the inverse of ReadEditableProps for captions and
// keys without quotes.
QStringList WriteEditableProps(const std::vector<TEditableTab> &Tabs);
// A caption the text can carry: no double quote, semicolon or line break.
bool IsValidTabCaption(const QString &Caption);

} // namespace kv::quality
