/*
 * Draws a tree row in three steps: the state icon at the left edge, the standard item moved right
 * to make room, and the overlay on top of the item's image. The indexes come from the model's
 * roles, and a negative one draws nothing.
 */
#include "app/shell/mainwindow/LevelTreeDelegate.h"

#include "app/shell/mainwindow/LevelTreeModel.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>

namespace kv {

TLevelTreeDelegate::TLevelTreeDelegate(TPictures StatePictures, QObject *Parent)
    : QStyledItemDelegate(Parent), m_statePictures(std::move(StatePictures))
{
}

void TLevelTreeDelegate::paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const
{
    QStyleOptionViewItem rest = Option;
    if (m_stateShown) {
        const int state = Index.data(TLevelTreeModel::StateIndexRole).toInt();
        // The icon is centred vertically: in a row 20 high it starts 2 below the top.
        const QRect box(Option.rect.left(), Option.rect.top() + (Option.rect.height() - IconSize) / 2, IconSize, IconSize);
        if (state >= 0 && m_statePictures)
            m_statePictures(state).paint(Painter, box);
        rest.rect.setLeft(Option.rect.left() + IconSize + 2);
    }
    QStyledItemDelegate::paint(Painter, rest, Index);
    const int overlay = Index.data(TLevelTreeModel::OverlayRole).toInt();
    if (overlay >= 0 && m_statePictures) {
        // The copy is filled from the model because the style needs the item's features to place
        // the decoration; the shifted rectangle keeps the overlay on the image.
        QStyleOptionViewItem item = rest;
        initStyleOption(&item, Index);
        const QWidget *widget = Option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        const QRect image = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &item, widget);
        m_statePictures(overlay).paint(Painter, image);
    }
}

QSize TLevelTreeDelegate::sizeHint(const QStyleOptionViewItem &Option, const QModelIndex &Index) const
{
    QSize size = QStyledItemDelegate::sizeHint(Option, Index);
    if (m_stateShown)
        size.rwidth() += IconSize + 2;
    size.setHeight(std::max(size.height(), IconSize + 2));
    return size;
}

} // namespace kv
