#pragma once
// The stored form of one property profile, without the editor: a 'Name = "<name>"' line, then one
// 'Tab = "<caption>"' line per tab with ';"<property>"' per editable and ';"[<property>]"' per
// read-only property (EditablePropsText.h reads and writes the tab lines).

#include "quality/windows/EditablePropsText.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kv::quality {

struct TPropertySelection {
    QString Name;
    std::vector<TEditableTab> Tabs;
    friend bool operator==(const TPropertySelection &, const TPropertySelection &) = default;
};

// The profile in Lines: the name of the last line that starts with "Name = " (empty without one)
// and the tabs of the other lines.
TPropertySelection ReadPropertySelection(const QStringList &Lines);
// The name line, then one line per tab; a profile without tabs is its name line alone.
QStringList WritePropertySelection(const TPropertySelection &Selection);

} // namespace kv::quality
