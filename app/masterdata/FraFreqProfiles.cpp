#include "app/masterdata/FraFreqProfiles.h"

#include "app/masterdata/FrmEditFreqProfile.h"
#include "domain/core/BaseObjects.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

namespace kv {

TFrameFreqProfiles::TFrameFreqProfiles(QWidget *Parent) : TFrameStdList(QStringLiteral("FrameFreqProfiles"), Parent)
{
    setObjectName(QStringLiteral("FrameFreqProfiles"));
    obGen->SetPDClassName(QStringLiteral("TFreqProfile"));
    for (const char *kind : {"TFloorFreq", "TSuppTimeFreq", "TWindowFreq", "TWallFreq", "TCeilingFreq", "TInventoryFreq",
                             "TOutDoorFreq"}) {
        auto *observer = new shell::TObserver(this);
        observer->setObjectName(QStringLiteral("ob") + QLatin1String(kind));
        observer->SetParentList(osList);
        observer->SetAssociateControl(lvList);
        observer->SetPDClassName(QLatin1String(kind));
        observer->OnUpdate = [this](QObject *, TObject *Obj, QObject *, TUpdateType Kind) { obGenUpdate(Obj, Kind); };
        observer->OnGetSelected = obGen->OnGetSelected;
        observer->OnSetSelected = obGen->OnSetSelected;
        observer->OnGetOwner = obGen->OnGetOwner;
        m_kindObservers.push_back(observer);
    }
    lvList->setColumnWidth(0, 75);
    SetHideHeader(true);
    SetWriteArea(TRightArea::raKeyFigures);
    SetButtons({TStdButton::sbNew, TStdButton::sbEdit, TStdButton::sbDelete});
    RunModal = [](QDialog &Dialog) { return Dialog.exec(); };
}

void TFrameFreqProfiles::setImage(QTreeWidgetItem *Item, const TBaseObject *Obj) const
{
    const int image = Obj->GetComment().isEmpty() ? 0 : 1;
    Item->setData(0, ImageRole, image);
    Item->setIcon(0, QApplication::style()->standardIcon(image ? QStyle::SP_FileDialogDetailedView : QStyle::SP_FileIcon));
}

QTreeWidgetItem *TFrameFreqProfiles::AddListItem(TBaseObject *Obj)
{
    QTreeWidgetItem *item = TFrameStdList::AddListItem(Obj);
    setImage(item, Obj);
    return item;
}

void TFrameFreqProfiles::UpdateListItem(TBaseObject *Obj)
{
    TFrameStdList::UpdateListItem(Obj);
    if (QTreeWidgetItem *item = FindItem(Obj))
        setImage(item, Obj);
}

void TFrameFreqProfiles::EditItem() { EditProfile(false); }

void TFrameFreqProfiles::NewItem()
{
    for (;;) {
        if (!EditProfile(true))
            return;
        const TUser *user = TUserList::GetActiveUser();
        if (!user || !user->GetSettings() || !user->GetSettings()->GetAutoCreate())
            return;
    }
}

bool TFrameFreqProfiles::EditProfile(bool New)
{
    TFormEditFreqProfile dialog(this);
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
    // The insert's notification may come later (or not at all in a bulk load): the row is made here.
    if (dialog.GetObject() && !FindItem(dialog.GetObject()))
        AddListItem(dialog.GetObject());
    SelectObject(dialog.GetObject());
    return true;
}

} // namespace kv
