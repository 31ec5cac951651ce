#pragma once
// What the options windows share: an option tree over stacked pages, whose node index is the
// page index, always expanded, with a description of the node under the pointer as its hint.
//
// TOptionTreeDialog is the base of an options dialog. A window built on it gets the tree filled
// from its node table, the page stack the nodes switch, the node's caption in a header above the
// page (or the hints on the nodes of a flat tree), page selection and the page of its kind
// remembered for the next dialog, the node hints, the hint of the control under the pointer in a
// description, and the usual layout. It adds its pages (AddOptionPage), its buttons and what its
// pages load and save.

#include "app/shell/bases/FormBase.h"

#include <QString>

#include <span>
#include <vector>

class QHBoxLayout;
class QLabel;
class QLayout;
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

// Where a kind of options dialog keeps the page its next dialog opens on.
struct TRememberedPage {
    int (*Get)();
    void (*Set)(int);
};

class TOptionTreeDialog : public TDialogMainBase {
    Q_OBJECT
public:
    enum class TTreeLook {
        // Nested nodes, the node's caption in a header, the hint while the pointer is over a node.
        CaptionHeader,
        // Top-level nodes only, no header, each node's hint as its own tip.
        FlatNodeTips,
    };
    // Remembers the page shown for the next dialog of its kind.
    ~TOptionTreeDialog() override;

    // The shown page (the current node), -1 before any.
    int CurrentPage() const;
    // Selects the node (out of range: the first), scrolls to it and shows its page.
    void SelectPage(int Page);
    QString NodeHint(int Node) const;
    QWidget *Page(int Index) const;

protected:
    TOptionTreeDialog(const QString &Name, std::span<const TOptionNode> Nodes, TRememberedPage Remembered,
                      QWidget *Owner, TTreeLook Look = TTreeLook::CaptionHeader);
    // The tree left of header, page and description; Buttons below all of them.
    void LayOutBesideTree(QLayout *Buttons);
    // The hint of the control under the pointer goes into the description.
    void ApplicationHint(const QString &Hint) override;

    QTreeWidget *m_tree = nullptr;
    std::vector<QTreeWidgetItem *> m_nodes;
    QStackedWidget *m_pages = nullptr;
    QLabel *m_header = nullptr;
    QLabel *m_description = nullptr;

private:
    std::span<const TOptionNode> m_nodeTable;
    TRememberedPage m_remembered;
};

} // namespace kv
