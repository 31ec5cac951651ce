#include "app/shell/OptionTree.h"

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
    Header->setStyleSheet(QStringLiteral("font-weight: bold; padding: 4px; background: palette(mid)"));
    std::vector<QTreeWidgetItem *> items;
    for (std::size_t i = 0; i < Nodes.size(); ++i) {
        const TOptionNode &node = Nodes[i];
        auto *item = node.Parent < 0 ? new QTreeWidgetItem(Tree) : new QTreeWidgetItem(items[std::size_t(node.Parent)]);
        item->setText(0, QString::fromLatin1(node.Text));
        item->setData(0, Qt::UserRole, int(i));
        items.push_back(item);
    }
    Tree->expandAll();
    KeepExpanded(Tree);
    QObject::connect(Tree, &QTreeWidget::currentItemChanged, Pages, [Nodes, Pages, Header](QTreeWidgetItem *Item) {
        if (!Item)
            return;
        const int page = Item->data(0, Qt::UserRole).toInt();
        Pages->setCurrentIndex(page);
        Header->setText(QString::fromLatin1(Nodes[std::size_t(page)].Caption));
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
    return Node >= 0 && std::size_t(Node) < Nodes.size() ? QString::fromLatin1(Nodes[std::size_t(Node)].Hint)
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

} // namespace kv
