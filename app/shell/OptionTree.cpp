#include "app/shell/OptionTree.h"
#include "platform/rtl/Translate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

std::vector<QTreeWidgetItem *> BuildOptionTree(QTreeWidget *Tree, std::span<const TOptionNode> Nodes,
                                               QStackedWidget *Pages, QLabel *Header)
{
    Tree->setHeaderHidden(true);
    Tree->setMouseTracking(true);
    Tree->setMinimumWidth(190);
    Tree->setContextMenuPolicy(Qt::CustomContextMenu);
    if (Header)
        Header->setStyleSheet(QStringLiteral("font-weight: bold; padding: 4px; background: palette(mid)"));
    std::vector<QTreeWidgetItem *> items;
    for (std::size_t i = 0; i < Nodes.size(); ++i) {
        const TOptionNode &node = Nodes[i];
        auto *item = node.Parent < 0 ? new QTreeWidgetItem(Tree) : new QTreeWidgetItem(items[std::size_t(node.Parent)]);
        item->setText(0, ResourceString(node.Text));
        item->setData(0, Qt::UserRole, int(i));
        items.push_back(item);
    }
    Tree->expandAll();
    KeepExpanded(Tree);
    QObject::connect(Tree, &QTreeWidget::currentItemChanged, Pages, [Nodes, Pages, Header](QTreeWidgetItem *Item) {
        if (!Item)
            return;
        const int page = Item->data(0, Qt::UserRole).toInt();
        Item->treeWidget()->scrollToItem(Item);
        Pages->setCurrentIndex(page);
        if (Header)
            Header->setText(ResourceString(Nodes[std::size_t(page)].Caption));
    });
    QObject::connect(Tree, &QTreeWidget::itemEntered, Tree, [Nodes, Tree](QTreeWidgetItem *Item) {
        Tree->setToolTip(OptionNodeHint(Nodes, Item ? Item->data(0, Qt::UserRole).toInt() : -1));
    });
    return items;
}

QString OptionsImportErrorText()
{
    return QStringLiteral("The program in counted an error while importing the file, try another file.");
}

QString OptionNodeHint(std::span<const TOptionNode> Nodes, int Node)
{
    return Node >= 0 && std::size_t(Node) < Nodes.size() ? ResourceString(Nodes[std::size_t(Node)].Hint)
                                                         : QStringLiteral("Select an option node.....");
}

void KeepExpanded(QTreeWidget *Tree)
{
    QObject::connect(Tree, &QTreeWidget::itemCollapsed, Tree, [](QTreeWidgetItem *Item) { Item->setExpanded(true); });
}

QWidget *AddOptionPage(QStackedWidget *Pages, int Index)
{
    auto *page = new QWidget(Pages);
    page->setObjectName(QStringLiteral("page%1").arg(Index));
    Pages->insertWidget(Index, page);
    return page;
}

QVBoxLayout *OptionColumn(QWidget *Page)
{
    auto *layout = new QVBoxLayout(Page);
    layout->setAlignment(Qt::AlignTop);
    return layout;
}

TOptionTreeDialog::TOptionTreeDialog(const QString &Name, std::span<const TOptionNode> Nodes, TRememberedPage Remembered,
                                     QWidget *Owner, TTreeLook Look)
    : TDialogMainBase(Name, Owner), m_nodeTable(Nodes), m_remembered(Remembered)
{
    m_tree = new QTreeWidget(this);
    m_pages = new QStackedWidget(this);
    if (Look == TTreeLook::CaptionHeader) {
        m_header = new QLabel(this);
        m_description = new QLabel(this);
        m_description->setWordWrap(true);
        m_nodes = BuildOptionTree(m_tree, Nodes, m_pages, m_header);
        return;
    }
    m_tree->setHeaderHidden(true);
    m_tree->setMouseTracking(true);
    m_tree->setItemsExpandable(false);
    m_tree->setToolTip(OptionNodeHint(Nodes, -1));
    for (std::size_t i = 0; i < Nodes.size(); ++i) {
        auto *item = new QTreeWidgetItem(m_tree, {ResourceString(Nodes[i].Text)});
        item->setData(0, Qt::UserRole, int(i));
        item->setToolTip(0, ResourceString(Nodes[i].Hint));
        m_nodes.push_back(item);
    }
    QObject::connect(m_tree, &QTreeWidget::currentItemChanged, m_pages, [this](QTreeWidgetItem *Item) {
        if (!Item)
            return;
        m_tree->scrollToItem(Item);
        m_pages->setCurrentIndex(Item->data(0, Qt::UserRole).toInt());
    });
}

TOptionTreeDialog::~TOptionTreeDialog()
{
    if (CurrentPage() >= 0 && m_remembered.Set)
        m_remembered.Set(CurrentPage());
}

int TOptionTreeDialog::CurrentPage() const
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

void TOptionTreeDialog::SelectPage(int Page)
{
    if (Page < 0 || std::size_t(Page) >= m_nodes.size())
        Page = 0;
    if (m_nodes.empty())
        return;
    m_tree->setCurrentItem(m_nodes[std::size_t(Page)]);
    m_tree->scrollToItem(m_nodes[std::size_t(Page)]);
    // A node that was current already tells the tree nothing: the page follows it all the same.
    m_pages->setCurrentIndex(Page);
}

QString TOptionTreeDialog::NodeHint(int Node) const { return OptionNodeHint(m_nodeTable, Node); }

QWidget *TOptionTreeDialog::Page(int Index) const { return m_pages->widget(Index); }

void TOptionTreeDialog::LayOutBesideTree(QLayout *Buttons)
{
    auto *right = new QVBoxLayout;
    if (m_header)
        right->addWidget(m_header);
    right->addWidget(m_pages, 1);
    if (m_description)
        right->addWidget(m_description);
    auto *top = new QHBoxLayout;
    top->addWidget(m_tree);
    top->addLayout(right, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(Buttons);
}

void TOptionTreeDialog::ApplicationHint(const QString &Hint)
{
    if (m_description)
        m_description->setText(Hint);
}

} // namespace kv
