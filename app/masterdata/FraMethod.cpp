#include "app/masterdata/FraMethod.h"

#include "app/masterdata/FrmEditMethod.h"
#include "domain/timestandards/Methods.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"

#include <QApplication>
#include <QStyle>
#include <QTreeWidget>

namespace kv {

TFrameMethod::TFrameMethod(QWidget *Parent) : TFrameStdList(QStringLiteral("FrameMethod"), Parent)
{
    setObjectName(QStringLiteral("FrameMethod"));
    obGen->SetPDClassName(QStringLiteral("TMethod"));
    lvList->setColumnWidth(0, 75);
    SetHideHeader(true);
    SetWriteArea(TRightArea::raKeyFigures);
    SetButtons({TStdButton::sbNew, TStdButton::sbEdit, TStdButton::sbDelete});
    RunModal = [](QDialog &Dialog) { return Dialog.exec(); };
}

void TFrameMethod::setImage(QTreeWidgetItem *Item, const TBaseObject *Obj) const
{
    const int image = Obj->GetComment().isEmpty() ? 0 : 1;
    Item->setData(0, ImageRole, image);
    Item->setIcon(0, QApplication::style()->standardIcon(image ? QStyle::SP_FileDialogDetailedView : QStyle::SP_FileIcon));
}

QTreeWidgetItem *TFrameMethod::AddListItem(TBaseObject *Obj)
{
    if (IsBaseMethodID(Obj->GetUserID()))
        return nullptr;
    QTreeWidgetItem *item = TFrameStdList::AddListItem(Obj);
    setImage(item, Obj);
    return item;
}

void TFrameMethod::UpdateListItem(TBaseObject *Obj)
{
    TFrameStdList::UpdateListItem(Obj);
    if (QTreeWidgetItem *item = FindItem(Obj))
        setImage(item, Obj);
}

void TFrameMethod::EditItem() { editMethod(false); }

void TFrameMethod::NewItem()
{
    while (editMethod(true)) {
        const TUser *user = TUserList::GetActiveUser();
        if (!user || !user->GetSettings() || !user->GetSettings()->GetAutoCreate())
            return;
    }
}

bool TFrameMethod::editMethod(bool New)
{
    if (New && (!GetList() || !MayWrite()))
        return false;
    TFormEditMethod dialog(this);
    dialog.SetList(GetList());
    if (!New) {
        TBaseObject *selected = GetSelectedItem();
        if (!selected)
            return false;
        dialog.SetObject(selected);
    }
    dialog.SetNewMode(New);
    if (!MayWrite())
        dialog.SetEditable(false);
    const bool ok = RunModal(dialog) == QDialog::Accepted;
    if (ok)
        MarkEdited();
    if (!New || !ok)
        return false;
    MarkAdded();
    // The insert's notification may come later: the row is made here.
    if (dialog.GetObject() && !FindItem(dialog.GetObject()))
        AddListItem(dialog.GetObject());
    SelectObject(dialog.GetObject());
    return true;
}

} // namespace kv
