#pragma once
// Separators that belong to a group of menu items: each shows exactly when one of its group's
// items does, so that hiding items never leaves two separators together or one at an end.

#include <QString>

#include <vector>

class QMenu;

namespace kv::menus {

// Item object names of one group, in menu order.
using TSeparatorGroup = std::vector<QString>;

// For each group the first separator after the group's last item in menu order shows exactly
// when one of the group's items is visible; separators that follow no group are left alone, as
// is a group none of whose items the menu has.
void TieSeparatorsToGroups(QMenu &Menu, const std::vector<TSeparatorGroup> &Groups);

// The seven groups of the drawing's popup, in menu order (the separator between the ruler and the
// level-state items belongs to none).
const std::vector<TSeparatorGroup> &DrawingPopupSeparatorGroups();

} // namespace kv::menus
