#pragma once
// What the two options windows share: an option tree over stacked pages, whose node index is the
// page index, always expanded, with a description of the node under the pointer as its hint.

#include <QString>

#include <span>
#include <vector>

class QLabel;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class QWidget;

namespace kv {

struct TOptionNode {
    const char *Text;    // in the tree
    const char *Caption; // in the header above the page
    const char *Hint;    // while the pointer is over the node
    int Parent;          // -1 at the top
};

// Fills Tree with Nodes in order; selecting a node shows its page and caption in Header. Returns
// the items by node index.
std::vector<QTreeWidgetItem *> BuildOptionTree(QTreeWidget *Tree, std::span<const TOptionNode> Nodes,
                                               QStackedWidget *Pages, QLabel *Header);
// The box text of a failed ".opt" import.
QString OptionsImportErrorText();
// The node's hint; "Select an option node....." for none.
QString OptionNodeHint(std::span<const TOptionNode> Nodes, int Node);
// Undoes every collapse of Tree.
void KeepExpanded(QTreeWidget *Tree);
// A new page at Index and the top-aligned column of its controls.
QWidget *AddOptionPage(QStackedWidget *Pages, int Index);
QVBoxLayout *OptionColumn(QWidget *Page);

} // namespace kv
