// Recording property edits and confirming them onto every selected, unlocked level.
#include "app/shell/mainwindow/MainForm.h"

#include "app/calc/UCalcRoom.h"
#include "app/shell/mainwindow/DMNewMain.h"
#include "domain/levels/Levels.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeView>

namespace kv {

// Collects property edits and writes them to the selected levels in one go. An edited control goes
// into m_changeList and moves m_editState from 0 to 3. Confirming works only in state 3, applies
// the list to each selected level that is not locked, and returns the state to 0. Recording and
// forgetting report true only when the sender is the change list itself. The remaining functions
// classify property pages, show the state as text and centre a panel in a scroll area.
bool TMainForm::NoteEditedControl(QObject *Sender, bool AffectsCalculation, TChangeList::TApply Apply)
{
    // runImport holds busy flag 0 while it works, so control changes during an import are not
    // recorded as edits.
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
    // Only the first edit switches the buttons and status text; later ones find state 3 already
    // set.
    if (m_editState == 0) {
        m_editState = 3;
        SetEditModeButtons();
        ShowEditStateText(3);
    }
    return false;
}

// Takes a control back out of the change list. m_editState is left alone, so the window stays in
// state 3 even after the last control is forgotten.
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
        // Runs at the end of the inner block, on an exception too, so the state is already 0 when
        // the list is cleared and the pages refreshed below.
        const auto finally = OnScopeExit([this] {
            m_changeList->SetRecalcNeeded(false);
            m_editState = 0;
        });
        const std::vector<TLevel *> levels = GetSelectedLevels();
        // Must come before the loop, while the levels still hold their old values.
        if (PushEditSnapshot)
            PushEditSnapshot(levels);
        TUser *user = TUserList::GetActiveUser();
        TUserSettings *settings = user ? user->GetSettings() : nullptr;
        m_keptIdentifications = 0;
        for (const QModelIndex &index : m_tree->selectionModel()->selectedIndexes()) {
            TNode *node = TLevelTreeModel::NodeOf(index);
            TLevel *level = node->Data.Level;
            if (!level || level->LockStateSelfOrParent())
                continue;
            // Read before ApplyToLevel, which may overwrite it; it is needed for the comparison
            // and for putting it back.
            const QString id = level->GetUserID();
            m_changeList->ApplyToLevel(*level);
            // One identification given to several levels of one list: the first keeps it, the
            // others keep their own (the levels written before count).
            if (TBaseList *list = level->GetOwnerList(); list && level->GetUserID() != id) {
                // Levels with 1, 2 and 3 all given 7: the first keeps 7, the others find it as
                // holder and return to 2 and 3, so the count ends at 2.
                TBaseObject *holder = list->GetItemByID(level->GetUserID());
                if (holder && holder != level) {
                    level->SetUserID(id);
                    ++m_keptIdentifications;
                }
            }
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
    if (m_keptIdentifications > 0)
        ShowStatusText(ResourceString("%1 level(s) kept their index: it is used in their list already.")
                           .arg(m_keptIdentifications));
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

// A null Page means the current one. 3 stands for no page or one outside m_pageProperties;
// otherwise the result is 0 to 2.
int TMainForm::GetPropertyPageKind(const QWidget *Page) const
{
    const QWidget *page = Page ? Page : m_pageProperties->currentWidget();
    if (!page || m_pageProperties->indexOf(const_cast<QWidget *>(page)) < 0)
        return 3;
    return GetAddressPageKind(page);
}

void TMainForm::ShowEditStateText(int State)
{
    static const char *const texts[] = {KV_TR_NOOP("View"), KV_TR_NOOP("Loading"), KV_TR_NOOP("Create"), KV_TR_NOOP("Modify"), KV_TR_NOOP("Delete"), KV_TR_NOOP("Zooming")};
    // State indexes texts, so a value outside 0 to 5 leaves the panel's text unchanged.
    if (State >= 0 && State <= 5)
        SetStatusPanelText(3, ResourceString("Status: %1").arg(ResourceString(texts[State])));
}

void TMainForm::CenterInViewport(QScrollArea *Box, QWidget *Panel)
{
    if (!Box || !Panel || !Box->widget())
        return;
    // The size without scroll bars, so bars already showing do not influence the choice.
    const QSize client = Box->maximumViewportSize();
    const bool scroll = client.width() < Panel->width() || client.height() < Panel->height();
    Box->setHorizontalScrollBarPolicy(scroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    Box->setVerticalScrollBarPolicy(scroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Read after the policies are set, because visible bars take space from the viewport.
    const QSize view = Box->viewport()->size();
    Box->widget()->resize(std::max(view.width(), Panel->width()), std::max(view.height(), Panel->height()));
    // A 500 wide panel in an 800 wide view moves to 150; a 900 wide one would get -50 and is held
    // at 0, keeping its left edge reachable.
    Panel->move(std::max(0, (view.width() - Panel->width()) / 2), std::max(0, (view.height() - Panel->height()) / 2));
    Panel->update();
}

} // namespace kv
