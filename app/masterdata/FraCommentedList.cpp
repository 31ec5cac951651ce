/*
 * Lets a list frame mark commented objects with an icon and sends both New and Edit through one
 * dialog, which the subclass creates. Rows get their icon only after the base class has added or
 * refreshed them, so the row already exists when it is decorated.
 */
#include "app/masterdata/FraCommentedList.h"

#include "app/shell/bases/FormEditBase.h"
#include "domain/core/BaseObjects.h"

#include <QApplication>
#include <QStyle>
#include <QTreeWidget>

namespace kv {

TFrameCommentedList::TFrameCommentedList(const QString &Name, QWidget *Parent) : TFrameStdList(Name, Parent)
{
    setObjectName(Name);
    lvList->setColumnWidth(0, 75);
    SetHideHeader(true);
    SetButtons({TStdButton::sbNew, TStdButton::sbEdit, TStdButton::sbDelete});
    RunModal = [](QDialog &Dialog) { return Dialog.exec(); };
}

void TFrameCommentedList::setImage(QTreeWidgetItem *Item, const TBaseObject *Obj) const
{
    const int image = Obj->GetComment().isEmpty() ? 0 : 1;
    Item->setData(0, ImageRole, image);
    Item->setIcon(0, QApplication::style()->standardIcon(image ? QStyle::SP_FileDialogDetailedView : QStyle::SP_FileIcon));
}

QTreeWidgetItem *TFrameCommentedList::AddListItem(TBaseObject *Obj)
{
    // Callers must expect nullptr here; the base class never sees a refused object.
    if (!Listed(Obj))
        return nullptr;
    QTreeWidgetItem *item = TFrameStdList::AddListItem(Obj);
    setImage(item, Obj);
    return item;
}

void TFrameCommentedList::UpdateListItem(TBaseObject *Obj)
{
    TFrameStdList::UpdateListItem(Obj);
    // An object without a row, such as one that Listed refused, is passed over.
    if (QTreeWidgetItem *item = FindItem(Obj))
        setImage(item, Obj);
}

void TFrameCommentedList::EditItem() { EditEntry(false); }

void TFrameCommentedList::NewItem()
{
    RepeatWhileAutoCreate([this] { return EditEntry(true); });
}

bool TFrameCommentedList::EditEntry(bool New)
{
    // A fresh dialog per call; it is destroyed when the call returns.
    std::unique_ptr<TFormEditBase> dialog = CreateEditDialog();
    return RunEditDialog(*dialog, New, RunModal);
}

} // namespace kv
