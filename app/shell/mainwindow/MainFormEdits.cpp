// Recording property edits and confirming them onto every selected, unlocked level.
#include "app/shell/mainwindow/MainForm.h"

#include "app/calc/UCalcRoom.h"
#include "app/shell/mainwindow/DMNewMain.h"
#include "domain/levels/Levels.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "platform/rtl/ScopeGuard.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeView>

namespace kv {

bool TMainForm::NoteEditedControl(QObject *Sender, bool AffectsCalculation, TChangeList::TApply Apply)
{
    if (IsBusy(3) || IsBusy(0))
        return false;
    if (Sender == m_changeList.get())
        return true;
    m_doors.PropertyPages->EnableFloorMethodEditors();
    if (TLevel *level = AffectsCalculation ? GetCurrentLevel() : nullptr) {
        RecalcRoomFromEdits(level);
        m_changeList->SetRecalcNeeded(true);
    }
    if (auto *control = qobject_cast<QWidget *>(Sender))
        m_changeList->RecordControl(control, std::move(Apply));
    if (m_editState == 0)
        m_editState = 3;
    m_btnOK->setEnabled(true);
    m_btnCancel->setEnabled(true);
    return false;
}

bool TMainForm::ForgetEditedControl(QObject *Sender, bool AffectsCalculation)
{
    if (IsBusy(3) || IsBusy(0))
        return false;
    if (Sender == m_changeList.get())
        return true;
    if (TLevel *level = AffectsCalculation ? GetCurrentLevel() : nullptr) {
        RecalcRoomFromEdits(level);
        m_changeList->SetRecalcNeeded(true);
    }
    if (auto *control = qobject_cast<QWidget *>(Sender))
        m_changeList->ForgetControl(control);
    return false;
}

void TMainForm::ConfirmLevelEdit()
{
    if (m_editState != 3)
        return;
    {
        const auto finally = OnScopeExit([this] {
            m_changeList->SetRecalcNeeded(false);
            m_editState = 0;
        });
        const std::vector<TLevel *> levels = GetSelectedLevels();
        if (PushEditSnapshot)
            PushEditSnapshot(levels);
        TUser *user = TUserList::GetActiveUser();
        TUserSettings *settings = user ? user->GetSettings() : nullptr;
        for (const QModelIndex &index : m_tree->selectionModel()->selectedIndexes()) {
            TNode *node = TLevelTreeModel::NodeOf(index);
            TLevel *level = node->Data.Level;
            if (!level || level->LockStateSelfOrParent())
                continue;
            m_changeList->ApplyToLevel(*level);
            if (settings)
                node->Text = settings->GetNodeText(level);
            RefreshNodeState(node, false);
        }
    }
    m_changeList->Clear();
    m_btnOK->setEnabled(false);
    m_btnCancel->setEnabled(false);
    m_doors.PropertyPages->RefreshLevelProperties(false);
    m_previewCalc->AssignLevel(nullptr);
}

void TMainForm::CancelLevelEdit()
{
    m_changeList->Clear();
    m_changeList->SetRecalcNeeded(false);
    m_editState = 0;
    m_btnOK->setEnabled(false);
    m_btnCancel->setEnabled(false);
    m_previewCalc->AssignLevel(nullptr);
}

// ---- property-page bookkeeping ---------------------------------------------------------------------

bool TMainForm::HasMultipleSelection() const { return m_tree->selectionModel()->selectedRows().size() > 1; }

int TMainForm::GetAddressPageKind(const QWidget *Page) const
{
    const QWidget *page = Page ? Page : m_pageProperties->currentWidget();
    if (page && page->objectName() == QLatin1String("TabSheet_Adresses"))
        return 1;
    if (page && page->objectName() == QLatin1String("TabSheet_Contacts"))
        return 2;
    return 0;
}

int TMainForm::GetPropertyPageKind(const QWidget *Page) const
{
    const QWidget *page = Page ? Page : m_pageProperties->currentWidget();
    if (!page || m_pageProperties->indexOf(const_cast<QWidget *>(page)) < 0)
        return 3;
    return GetAddressPageKind(page);
}

bool TMainForm::CanSavePage(int Kind) const
{
    // Addresses and contacts are saved as whole records by the pages that hold them.
    return Kind == 0;
}

void TMainForm::SavePropertyPage(int Kind)
{
    if (Kind == 0)
        ConfirmLevelEdit();
    else if ((Kind == 1 || Kind == 2) && m_doors.PropertyPages)
        m_doors.PropertyPages->SaveRecordPage(Kind);
}

void TMainForm::FinishPropertyEdit()
{
    QPushButton *button = HasMultipleSelection() ? m_btnCancel : m_btnOK;
    if (button->isEnabled())
        button->click();
}

void TMainForm::SetBrowseModeButtons()
{
    const bool write = UserCanWrite();
    m_btnOK->setEnabled(false);
    m_btnCancel->setEnabled(false);
    m_btnNew->setEnabled(write && m_addEnabled);
    m_btnNewChild->setEnabled(write && m_addChildEnabled);
    m_btnDelete->setEnabled(write);
}

void TMainForm::SetEditModeButtons()
{
    m_btnOK->setEnabled(CanSavePage(GetPropertyPageKind()));
    m_btnCancel->setEnabled(true);
    m_btnNew->setEnabled(false);
    m_btnNewChild->setEnabled(false);
    m_btnDelete->setEnabled(false);
    m_btnOther->setEnabled(int(EditedLevelType()) > int(TLevelType::ltCustomerPart));
}

void TMainForm::ShowEditStateText(int State)
{
    static const char *const texts[] = {"View", "Loading", "Create", "Modify", "Delete", "Zooming"};
    if (State >= 0 && State <= 5)
        SetStatusPanelText(3, QStringLiteral("Status") + QStringLiteral(": ") + QString::fromLatin1(texts[State]));
}

void TMainForm::CenterInViewport(QScrollArea *Box, QWidget *Panel)
{
    if (!Box || !Panel || !Box->widget())
        return;
    const QSize client = Box->maximumViewportSize();
    const bool scroll = client.width() < Panel->width() || client.height() < Panel->height();
    Box->setHorizontalScrollBarPolicy(scroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    Box->setVerticalScrollBarPolicy(scroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const QSize view = Box->viewport()->size();
    Box->widget()->resize(std::max(view.width(), Panel->width()), std::max(view.height(), Panel->height()));
    Panel->move(std::max(0, (view.width() - Panel->width()) / 2), std::max(0, (view.height() - Panel->height()) / 2));
    Panel->update();
}

} // namespace kv
