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

} // namespace kv
