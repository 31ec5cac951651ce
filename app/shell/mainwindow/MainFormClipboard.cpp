// The main window's copy, cut, paste, delete and undo: on the level tree and the list views they
// act on domain objects through the domain door, elsewhere on the focused control's own text.
#include "app/shell/mainwindow/MainForm.h"

#include "app/calc/UCalcRoom.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/levels/Levels.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeView>

namespace kv {

namespace {
// Creates one QAction per edit command and shares it between the Edit menu, the toolbar and the
// tree's popup, so a single enable or caption change shows in each place. UpdateEditActions
// recomputes those states from the focused widget, the current level's lock and what m_pd reports,
// whenever focus, current node or an opening menu calls for it. The execute methods hand the
// focused widget to m_pd, which does the work. Delete differs: while the drawing page is in front
// it first tries the marked graphics, then the drawing data, and falls back to m_pd's own delete.
QWidget *activeControl() { return QApplication::focusWidget(); }
} // namespace

void TMainForm::buildEditActions()
{
    QMenu *edit = menuBar()->findChild<QMenu *>(QStringLiteral("miEdit"));
    auto *popup = m_tree->findChild<QMenu *>(QStringLiteral("pmnuMainTreePopup"));
    struct TItem {
        const char *Name, *Caption;
        QKeySequence Keys;
        void (TMainForm::*Execute)();
    };
    // The null Execute marks delete: edtDeleteExecute takes a bool and so does not fit the member
    // pointer, and the loop below connects it through a lambda instead.
    const TItem items[] = {{"edtCopy", KV_TR_NOOP("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), &TMainForm::edtCopyExecute},
                           {"edtCut", KV_TR_NOOP("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X), &TMainForm::edtCutExecute},
                           {"edtPaste", KV_TR_NOOP("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), &TMainForm::edtPasteExecute},
                           {"edtDelete", KV_TR_NOOP("&Delete"), QKeySequence(Qt::Key_Delete), nullptr},
                           {"edtUndo", KV_TR_NOOP("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), &TMainForm::edtUndoExecute}};
    for (const TItem &item : items) {
        auto *action = new QAction(ResourceString(item.Caption), this);
        action->setObjectName(QString::fromLatin1(item.Name));
        action->setShortcut(item.Keys);
        action->setShortcutContext(Qt::WindowShortcut);
        if (item.Execute)
            connect(action, &QAction::triggered, this, item.Execute);
        else
            connect(action, &QAction::triggered, this, [this] { edtDeleteExecute(true); });
        if (edit)
            edit->addAction(action);
        m_toolBar->addAction(action);
        if (popup && action->objectName() != QLatin1String("edtUndo"))
            popup->addAction(action);
    }
    if (popup) {
        // Runs the same handler as edtDelete. The separate entry differs in being hidden, not
        // greyed, when nothing can be deleted.
        QAction *drawing = popup->addAction(ResourceString("Delete Drawing"));
        drawing->setObjectName(QStringLiteral("pmnuCADDeleteDrawing"));
        connect(drawing, &QAction::triggered, this, [this] { edtDeleteExecute(true); });
        connect(popup, &QMenu::aboutToShow, this, &TMainForm::UpdateEditActions);
    }
    if (edit)
        connect(edit, &QMenu::aboutToShow, this, &TMainForm::UpdateEditActions);
    // The actions follow the focus and the selection as the idle update did. Queued: a widget
    // that loses the focus by being destroyed is still among the window's children meanwhile.
    connect(qApp, &QApplication::focusChanged, this, [this] { UpdateEditActions(); }, Qt::QueuedConnection);
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateEditActions(); });
    UpdateEditActions();
}

void TMainForm::UpdateEditActions()
{
    if (m_shuttingDown || !m_pd)
        return;
    QWidget *control = activeControl();
    // The write right counts only while the tree has the focus. For another control, such as a
    // text field, writable is true and m_pd alone decides.
    const bool writable = control != m_tree || UserCanWrite();
    TLevel *current = GetCurrentLevel();
    // A lock on the level or on one of its parents blocks cut, paste and delete, but leaves copy
    // available.
    const bool locked = current && current->LockStateSelfOrParent();
    const bool canCopy = writable && m_pd->CanCopy(control);
    const auto set = [this](const char *Name, bool On) {
        QAction *action = MenuAction(QString::fromLatin1(Name));
        if (action)
            action->setEnabled(On);
        // The action is handed back, null when the name is unknown, so that the undo branch can go
        // on to set its caption.
        return action;
    };
    set("edtCopy", canCopy);
    set("edtCut", canCopy && !locked);
    set("edtPaste", writable && !locked && m_pd->CanPaste(control));
    const bool canDelete = writable && !locked && CanDeleteHere();
    set("edtDelete", canDelete);
    if (QAction *drawing = MenuAction(QStringLiteral("pmnuCADDeleteDrawing")))
        drawing->setVisible(canDelete);
    const bool canUndo = m_pd->CanUndo();
    if (QAction *undo = set("edtUndo", canUndo)) {
        const QString caption = canUndo ? m_pd->UndoCaption() : ResourceString("Undo");
        // Undo's caption varies with the command to be undone and changes the width its button
        // needs. The bar is measured again only when the text really differs, as this method runs
        // on each focus change.
        if (undo->text() != caption) {
            undo->setText(caption);
            FitMainToolBar();
        }
    }
}

void TMainForm::edtCopyExecute()
{
    TBusyCursor busy;
    m_pd->CopyToClipboard(activeControl());
}

void TMainForm::edtCutExecute()
{
    TBusyCursor busy;
    m_pd->CutToClipboard(activeControl());
}

void TMainForm::edtPasteExecute()
{
    TBusyCursor busy;
    // A failed paste ends in a message box here, so the exception does not travel on into Qt's
    // signal delivery. The refresh after it runs in both cases.
    try {
        m_pd->PasteFromClipboard(activeControl());
    } catch (const std::exception &e) {
        MessageDlg(QString::fromUtf8(e.what()), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    }
    RefreshSelectionStates();
}

void TMainForm::edtDeleteExecute(bool FromAction)
{
    TBusyCursor busy;
    // The guard holds this variable by reference and writes it back on every exit, also on an
    // exception. With m_editState at 2 on entry it is 5 during the delete, 2 again if nothing was
    // deleted, and 0 after a successful delete, which overwrites the saved value.
    int restored = m_editState;
    m_editState = 5;
    const auto finally = OnScopeExit([this, &restored] { m_editState = restored; });
    // The order matters: marked graphics win over the drawing data of the levels, and both win
    // over deleting the levels themselves. A caller passing false for FromAction skips both
    // drawing branches.
    if (IsDrawingActive() && FromAction && CanDeleteMarkedGraphics()) {
        m_doors.Drawing->AskDeleteMarkedGraphics();
        if (isEnabled() && isVisible())
            setFocus();
    } else if (IsDrawingActive() && FromAction && CanDeleteDrawingData()) {
        m_doors.Drawing->AskDeleteDrawingData(GetSelectedLevels());
    } else {
        m_doors.Drawing->Unmark(GetSelectedLevels());
        TUser *user = TUserList::GetActiveUser();
        // The user's setting can waive the confirmation. Without an active user or settings this
        // is false, so the question is not waived.
        const bool noQuestion = user && user->GetSettings() && user->GetSettings()->GetAcceptDelete();
        if (m_pd->DeleteSelected(noQuestion, activeControl())) {
            RepaintDrawing(false);
            restored = 0;
            // Set here as well as in restored, because the property refresh on the next line runs
            // before the guard and would otherwise still see 5.
            m_editState = 0;
            m_doors.PropertyPages->RefreshLevelProperties(true);
        }
    }
}

void TMainForm::edtUndoExecute()
{
    TBusyCursor busy;
    SetBusyFlag(8);
    // The flag is cleared when the method returns, so the repaint and the action update below
    // still run with it set.
    const auto finally = OnScopeExit([this] { ClearBusyFlag(8); });
    try {
        m_pd->Undo(activeControl());
    } catch (const std::exception &e) {
        MessageDlg(QString::fromUtf8(e.what()), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    }
    RepaintAfterUndo();
    UpdateEditActions();
}

bool TMainForm::CanDeleteHere() const
{
    // In the tree a node without a parent cannot be deleted, nor can an invalid index. When
    // another control has the focus, the tree's position does not matter.
    const TNode *node = TLevelTreeModel::NodeOf(m_tree->currentIndex());
    const bool treeOK = activeControl() != m_tree || (node && node->Parent);
    if (!treeOK)
        return false;
    auto *self = const_cast<TMainForm *>(this);
    return !IsDrawingActive() || self->CanDeleteMarkedGraphics() || self->CanDeleteDrawingData();
}

bool TMainForm::CanDeleteMarkedGraphics()
{
    return IsDrawingActive() && GetCurrentCustomer() && m_doors.Drawing->HasMarkedGraphics() && m_doors.Drawing->InDrawState();
}

bool TMainForm::CanDeleteDrawingData() { return IsDrawingActive() && m_doors.Drawing->InDrawState() && AnyMarkedLevelHasDrawing(); }

bool TMainForm::AnyMarkedLevelHasDrawing() const
{
    // One marked level that has a drawing and is not locked is enough; locked ones and null
    // entries are passed over.
    for (TLevel *level : GetSelectedLevels())
        if (level && level->HasDrawing() && !level->LockStateSelfOrParent())
            return true;
    return false;
}

bool TMainForm::CanResetTextAnchor() { return m_doors.Drawing->InDrawState() && AnyMarkedLevelHasDrawing(); }

void TMainForm::RefreshSelectionStates()
{
    m_doors.PropertyPages->RefreshLevelProperties(true);
    RefreshSubtreeStates(TLevelTreeModel::NodeOf(m_tree->currentIndex()));
}

void TMainForm::FitMainToolBar()
{
    // The bar's own size hint sums its buttons with the spacing between them.
    m_toolBar->setMinimumWidth(0);
    // The previous call's setFixedWidth set both the minimum and the maximum, so both are released
    // before measuring. A size hint of 300 then gives a fixed width of 305.
    m_toolBar->setMaximumWidth(QWIDGETSIZE_MAX);
    m_toolBar->setFixedWidth(m_toolBar->sizeHint().width() + 5);
}

bool TMainForm::IsDrawingActive() const { return m_pageData->currentWidget() == Page(QStringLiteral("TabSheet_CAD")); }

void TMainForm::PushEditCommandForLevel(TLevel *Level)
{
    if (Level)
        m_pd->PushEditCommand({Level}, false);
}

} // namespace kv
