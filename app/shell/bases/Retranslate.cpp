/*
 * Visits a window, its child widgets and their actions and puts their texts into the language
 * installed at the time of the call, which therefore has to come after the switch.
 * retranslateWidget picks the texts by widget class, and again does the lookup and the writing for
 * them. What again finds is stored as dynamic properties on the widget or action, so it lasts from
 * one change of language to the next. Actions are gathered during the visit and handled at the
 * end, once each.
 */
#include "app/shell/bases/Retranslate.h"

#include "platform/rtl/Translate.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableWidget>
#include <QToolBox>
#include <QTreeWidget>

namespace kv {
namespace {

// Sets the text anew in the language installed now, where it changes, so that texts set from
// elsewhere keep their state (an action's tool tip that follows its text stays so). The source
// found for a text is kept on its owner under the slot's name with the text set, so that a text
// two sources share in one language comes back to its own source, while a text the window
// changed since is looked up again.
template <typename Get, typename Set>
void again(QObject *Owner, const QByteArray &Slot, Get get, Set set)
{
    const QString shown = get();
    if (shown.isEmpty())
        return;
    // Slots of one owner must differ, or two texts would overwrite each other's record. The slot
    // "text" is kept under "kvSource.text" and "kvShown.text".
    const QByteArray sourceKey = "kvSource." + Slot, shownKey = "kvShown." + Slot;
    QByteArray source;
    // On the first visit the property is unset and reads as empty, which never equals shown here.
    // Later, if sources A and B both read X, a label recorded with A returns to A's text, where a
    // lookup of X alone might give B.
    if (Owner->property(shownKey.constData()).toString() == shown)
        source = Owner->property(sourceKey.constData()).toByteArray();
    if (source.isEmpty())
        source = ResourceSourceOf(shown);
    // Not a resource text, such as a name or a value: left alone and not recorded.
    if (source.isEmpty())
        return;
    const QString text = ResourceString(source.constData());
    // Recorded even when the text does not change, since a word alike in two languages may differ
    // in the third.
    Owner->setProperty(sourceKey.constData(), source);
    Owner->setProperty(shownKey.constData(), text);
    if (text != shown)
        set(text);
}

void retranslateAction(QAction *Action)
{
    // The text goes before the tool tip: a tool tip that was never set is derived from the text,
    // so it already reads in the new language when its turn comes.
    again(Action, "text", [&] { return Action->text(); }, [&](const QString &t) { Action->setText(t); });
    again(Action, "toolTip", [&] { return Action->toolTip(); }, [&](const QString &t) { Action->setToolTip(t); });
    again(Action, "statusTip", [&] { return Action->statusTip(); }, [&](const QString &t) { Action->setStatusTip(t); });
    // Uses the same owner and slot as the QMenu branch of retranslateWidget, so a menu reached
    // both ways shares one record and the second visit changes nothing.
    if (QMenu *menu = Action->menu())
        again(menu, "title", [&] { return menu->title(); }, [&](const QString &t) { menu->setTitle(t); });
}

// A header item is no QObject and cannot hold properties, so the records lie on the tree with the
// column in the slot: column 2 uses "header2" and "headerTip2".
void retranslateHeader(QTreeWidget *Tree)
{
    QTreeWidgetItem *item = Tree->headerItem();
    for (int c = 0; c < item->columnCount(); ++c) {
        const QByteArray n = QByteArray::number(c);
        again(Tree, "header" + n, [&] { return item->text(c); }, [&](const QString &t) { item->setText(c, t); });
        again(Tree, "headerTip" + n, [&] { return item->toolTip(c); }, [&](const QString &t) { item->setToolTip(c, t); });
    }
}

void retranslateStandardItem(QObject *View, const QByteArray &Slot, QStandardItem *Item)
{
    // A standard model returns null for a header section that was never given an item.
    if (!Item)
        return;
    again(View, Slot, [&] { return Item->text(); }, [&](const QString &t) { Item->setText(t); });
    again(View, Slot + "Tip", [&] { return Item->toolTip(); }, [&](const QString &t) { Item->setToolTip(t); });
}

// Only the headers: the cells of a view hold values (names of customers, rooms), which may read
// like a caption and must not change; views that list captions fill themselves again.
void retranslateView(QAbstractItemView *View)
{
    // The item widgets come first: their built-in models would otherwise fall to the last branch,
    // which sets no text and only has the headers read again.
    if (auto *tree = qobject_cast<QTreeWidget *>(View)) {
        retranslateHeader(tree);
    } else if (auto *table = qobject_cast<QTableWidget *>(View)) {
        // The slot follows the column's position. If columns were moved or inserted since, the
        // recorded text no longer matches and again looks it up afresh.
        for (int c = 0; c < table->columnCount(); ++c)
            if (QTableWidgetItem *item = table->horizontalHeaderItem(c))
                again(table, "column" + QByteArray::number(c), [&] { return item->text(); }, [&](const QString &t) { item->setText(t); });
        for (int r = 0; r < table->rowCount(); ++r)
            if (QTableWidgetItem *item = table->verticalHeaderItem(r))
                again(table, "row" + QByteArray::number(r), [&] { return item->text(); }, [&](const QString &t) { item->setText(t); });
    } else if (auto *standard = qobject_cast<QStandardItemModel *>(View->model())) {
        // The items belong to the model, but the records are kept on the view.
        for (int c = 0; c < standard->columnCount(); ++c)
            retranslateStandardItem(View, "column" + QByteArray::number(c), standard->horizontalHeaderItem(c));
        for (int r = 0; r < standard->rowCount(); ++r)
            retranslateStandardItem(View, "row" + QByteArray::number(r), standard->verticalHeaderItem(r));
    } else if (QAbstractItemModel *model = View->model()) {
        // A model that gives its header texts itself gives them anew in the new language.
        if (model->columnCount() > 0)
            emit model->headerDataChanged(Qt::Horizontal, 0, model->columnCount() - 1);
        // Without rows the last section would be -1, which is no valid range.
        if (model->rowCount() > 0)
            emit model->headerDataChanged(Qt::Vertical, 0, model->rowCount() - 1);
    }
    // Has the cells painted again, so that words made only at drawing time follow the language as
    // well.
    View->viewport()->update();
}

// Handles the texts every widget has, then those of its class. None of the classes tested derives
// from another, so at most one branch applies and their order does not matter.
void retranslateWidget(QWidget *Widget, QSet<QAction *> &Actions)
{
    again(Widget, "windowTitle", [&] { return Widget->windowTitle(); }, [&](const QString &t) { Widget->setWindowTitle(t); });
    again(Widget, "toolTip", [&] { return Widget->toolTip(); }, [&](const QString &t) { Widget->setToolTip(t); });
    again(Widget, "statusTip", [&] { return Widget->statusTip(); }, [&](const QString &t) { Widget->setStatusTip(t); });
    again(Widget, "whatsThis", [&] { return Widget->whatsThis(); }, [&](const QString &t) { Widget->setWhatsThis(t); });
    if (auto *button = qobject_cast<QAbstractButton *>(Widget))
        again(Widget, "text", [&] { return button->text(); }, [&](const QString &t) { button->setText(t); });
    else if (auto *label = qobject_cast<QLabel *>(Widget))
        again(Widget, "text", [&] { return label->text(); }, [&](const QString &t) { label->setText(t); });
    else if (auto *group = qobject_cast<QGroupBox *>(Widget))
        again(Widget, "title", [&] { return group->title(); }, [&](const QString &t) { group->setTitle(t); });
    else if (auto *menu = qobject_cast<QMenu *>(Widget))
        again(Widget, "title", [&] { return menu->title(); }, [&](const QString &t) { menu->setTitle(t); });
    else if (auto *edit = qobject_cast<QLineEdit *>(Widget))
        again(Widget, "placeholder", [&] { return edit->placeholderText(); }, [&](const QString &t) { edit->setPlaceholderText(t); });
    else if (auto *tabs = qobject_cast<QTabBar *>(Widget)) {
        // A QTabWidget needs no branch of its own, as its tab bar is a child widget and arrives
        // here by itself.
        for (int i = 0; i < tabs->count(); ++i) {
            again(Widget, "tab" + QByteArray::number(i), [&] { return tabs->tabText(i); }, [&](const QString &t) { tabs->setTabText(i, t); });
            again(Widget, "tabTip" + QByteArray::number(i), [&] { return tabs->tabToolTip(i); }, [&](const QString &t) { tabs->setTabToolTip(i, t); });
        }
    } else if (auto *box = qobject_cast<QToolBox *>(Widget)) {
        for (int i = 0; i < box->count(); ++i)
            again(Widget, "item" + QByteArray::number(i), [&] { return box->itemText(i); }, [&](const QString &t) { box->setItemText(i, t); });
    } else if (auto *combo = qobject_cast<QComboBox *>(Widget)) {
        // Only the item texts are replaced; the order, the data behind the items and the current
        // choice stay.
        for (int i = 0; i < combo->count(); ++i)
            again(Widget, "item" + QByteArray::number(i), [&] { return combo->itemText(i); }, [&](const QString &t) { combo->setItemText(i, t); });
    } else if (auto *view = qobject_cast<QAbstractItemView *>(Widget)) {
        retranslateView(view);
    }
    // One action can sit in a menu and on a tool bar at once; the set keeps it from being handled
    // twice.
    for (QAction *action : Widget->actions())
        Actions.insert(action);
}

} // namespace

void RetranslateShownTexts(QWidget *Root)
{
    if (!Root)
        return;
    QSet<QAction *> actions;
    // findChildren does not include Root itself.
    retranslateWidget(Root, actions);
    for (QWidget *widget : Root->findChildren<QWidget *>())
        retranslateWidget(widget, actions);
    // Adds actions that are owned by something in the window but placed on no widget; the visit
    // above found those that are placed here but owned elsewhere.
    for (QAction *action : Root->findChildren<QAction *>())
        actions.insert(action);
    for (QAction *action : actions)
        retranslateAction(action);
}

} // namespace kv
