// Commands that change one property on every marked level at once, outside the property pages:
// the work state, the inactive and locked flags, note and drawing-text lines, door numbers, and
// the batch forms that copy plan types or recall connections.
#include "app/shell/mainwindow/MainForm.h"

#include "app/shell/bases/ListOfCustomers.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/mainwindow/MenuItems.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QCursor>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTreeView>

namespace kv {

namespace {

// Builds the Edit menu's commands for work states, flags, text lines and batch forms, and runs
// them on the marked levels or on a whole customer. Commands that write to levels directly first
// ask workStateCommandsAllowed, then change the levels, and end by refreshing the property pages.
// Notes and drawing texts share their code through a table of member pointers and captions. The
// batch forms get a working copy of their settings, which a scope guard writes back when the form
// ends.
const QString LineBreak = QStringLiteral("\r\n");

// The texts of the note and of the drawing-text variant of a command.
struct TTextKind {
    // The member pointers let adding and deleting be written once for both texts; a caller picks a
    // kind and uses (level->*kind.Get)().
    QString (TLevel::*Get)() const;
    void (TLevel::*Set)(const QString &);
    // The captions are kept as plain strings and go through ResourceString only at the moment of
    // use. Deleted must contain %1, which takes the number of changed levels.
    const char *AddCaption, *AddPrompt, *DeleteCaption, *DeletePrompt, *Deleted;
};
// The values are matched by position, so their order must follow the order of the fields above,
// here and in drawingText.
const TTextKind noteText{&TLevel::GetNote, &TLevel::SetNote, KV_TR_NOOP("Add note"),
                         KV_TR_NOOP("Please enter the note you want to add to all the selected levels:"), KV_TR_NOOP("Delete comment information"),
                         KV_TR_NOOP("Please enter the note stringpart you want to DELETE from all the selected levels:"),
                         KV_TR_NOOP("%1 Note part(s) were found and deleted.")};
const TTextKind drawingText{&TLevel::GetDrawingText, &TLevel::SetDrawingText, KV_TR_NOOP("Add free text"),
                            KV_TR_NOOP("Please enter the free text you want to add to all the selected levels:"), KV_TR_NOOP("Delete free text information"),
                            KV_TR_NOOP("Please enter the free text stringpart you want to DELETE from all the selected levels:"),
                            KV_TR_NOOP("%1 Free text part(s) were found and deleted.")};

// Text without its first line that is Part: the part after a line break, else before one, else
// the part alone. Text unchanged when it holds no such part.
QString withoutPart(const QString &Text, const QString &Part)
{
    QString result = Text;
    // The order of the pieces makes one line break go with the part, so no empty line is left.
    // From "A", "B", "C" on three lines, part "B" is found with the break before it and leaves "A"
    // and "C". Part "A" has no break before it and is taken with the one after it. A text that is
    // just the part becomes empty. The first hit ends the search.
    for (const QString &piece : {LineBreak + Part, Part + LineBreak, Part})
        if (const auto at = result.indexOf(piece); at >= 0)
            return result.remove(at, piece.size());
    return result;
}

} // namespace

// Without the Edit menu nothing is made, neither the items nor the pop-ups that PopupStateMenu
// looks up by name. The property-page images open those pop-ups, which share their actions with
// the menu, so a handler or shortcut is set in one place.
void TMainForm::buildWorkStateCommands()
{
    const auto on = [this](QAction *Action, std::function<void()> Run) { connect(Action, &QAction::triggered, this, std::move(Run)); };
    QMenu *edit = menus::SubMenu(menuBar(), "miEdit");
    if (!edit)
        return;
    QMenu *states = edit->addMenu(ResourceString("Workstate"));
    states->menuAction()->setObjectName(QStringLiteral("miWorkstate"));
    // This pop-up takes the clear command and the ten user-defined states; the other commands are
    // found only in the menu.
    auto *popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("pmWorkState"));
    const auto ctrlAlt = [](int Key) { return QKeySequence(int(Qt::CTRL | Qt::ALT) | Key); };
    QAction *clear = menus::AddItem(states, QStringLiteral("acWorkstateClear"), ResourceString("Clear Workstate"), ctrlAlt(Qt::Key_Backslash));
    on(clear, [this] { SetWorkStateOnMarked(TWorkState::wsNone); });
    popup->addAction(clear);
    for (int n = 1; n <= 10; ++n) {
        // The tenth state takes the digit 0, as there is no key for 10: states 1 to 9 use
        // Ctrl+Alt+1 to 9.
        QAction *a = menus::AddItem(states, QStringLiteral("acWorkstateSetUserDef%1").arg(n), ResourceString("User Defined %1").arg(n),
                                    ctrlAlt(n == 10 ? Qt::Key_0 : Qt::Key_0 + n));
        // The user-defined states lie in a row in TWorkState, from 15 for n = 1 to 24 for n = 10.
        // Moving those enum values would make these commands set other states. n is captured by
        // value because the loop variable is gone when the command runs.
        on(a, [this, n] { SetWorkStateOnMarked(TWorkState(14 + n)); });
        popup->addAction(a);
    }
    on(menus::AddItem(states, QStringLiteral("acWorkstateSetReviewed"), ResourceString("Reviewed")),
       [this] { SetWorkStateOnMarked(TWorkState::wsReviewed); });
    states->addSeparator();
    on(menus::AddItem(states, QStringLiteral("acWorkstateClearInclSubs"), ResourceString("Clear Workstate (incl. sub levels)")), [this] {
        if (!workStateCommandsAllowed())
            return;
        // Sub levels are included and "New" gets no exception here, so it is cleared like the
        // others.
        for (TLevel *level : GetSelectedLevels())
            SetWorkStateRecursive(level, true, false, TWorkState::wsNone);
        m_doors.PropertyPages->RefreshLevelProperties(true);
    });
    // The customer-wide commands: a question, then every level of the current customer.
    const auto customerWide = [this](const QString &Question, bool AskKeepNew, TWorkState State) {
        // Tested before the question, so that no one confirms something that then doesn't happen.
        if (!workStateCommandsAllowed())
            return;
        TCustomer *customer = GetCurrentCustomer();
        if (!customer
            || MessageDlgCaption(ResourceString("Workstate"), Question, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
                   != TModalResult::mrYes)
            return;
        // The second question comes only for commands that ask for it, thanks to the order of the
        // && operands. Any answer but Yes means that "New" levels are overwritten too.
        const bool keepNew = AskKeepNew
                             && MessageDlgCaption(ResourceString("Workstate"),
                                                  ResourceString("Should levels with workstate \"New\" keep this state?"),
                                                  TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
                                    == TModalResult::mrYes;
        // Created after both questions, so they are still answered with the normal cursor.
        TBusyCursor busy;
        SetWorkStateRecursive(customer, true, keepNew, State);
        m_doors.PropertyPages->RefreshLevelProperties(true);
    };
    // The lambdas below capture by copy, since this text and customerWide are locals that no
    // longer exist when a command is triggered.
    const QString resetQuestion = ResourceString("Are you sure that you want to reset workstate for all customer related levels?");
    on(menus::AddItem(states, QStringLiteral("acWorkstateClearCustomer"), ResourceString("Clear Workstate (Customer and all sub levels)"),
                      QKeySequence(int(Qt::CTRL | Qt::ALT | Qt::SHIFT) | Qt::Key_0)),
       [=] { customerWide(resetQuestion, false, TWorkState::wsNone); });
    on(menus::AddItem(states, QStringLiteral("acWorkstateUnknownCustomer"),
                      ResourceString("Prepare for update import (Workstate: \"Unknown\")"),
                      QKeySequence(int(Qt::CTRL | Qt::ALT | Qt::SHIFT) | Qt::Key_9)),
       [=] {
           customerWide(ResourceString("Are you sure that you want to set \"ready for updateimport\" workstate to all customer related levels?"),
                        true, TWorkState::wsUnknown);
       });
    on(menus::AddItem(states, QStringLiteral("acResetIconState"), ResourceString("Reset Icon State")),
       [=] { customerWide(resetQuestion, true, TWorkState::wsNone); });

    // These commands go straight into the Edit menu, not into a submenu of their own.
    QMenu *maintenance = edit;
    maintenance->addSeparator();
    on(menus::AddItem(maintenance, QStringLiteral("acInactiveLevel"), ResourceString("I&nactivate / Activate Level"), QKeySequence(Qt::Key_F7)),
       [this] { ToggleInactive(); });
    on(menus::AddItem(maintenance, QStringLiteral("acLockStateLevel"), ResourceString("&Lock / Unlock Level"),
                      QKeySequence(Qt::SHIFT | Qt::Key_F7)),
       [this] { ToggleLock(); });
    // MenuAction can find the two actions only because they were added just above, so this loop
    // must stay behind them. The menu names must match those in PopupStateMenu.
    for (const auto &[name, action] : {std::pair{"pmnuInactiveRoom", "acInactiveLevel"}, std::pair{"pmnuLockedRoom", "acLockStateLevel"}}) {
        auto *menu = new QMenu(this);
        menu->setObjectName(QString::fromLatin1(name));
        menu->addAction(MenuAction(QString::fromLatin1(action)));
    }
    on(menus::AddItem(maintenance, QStringLiteral("acAddNoteTextPart"), ResourceString("Add Note Line To Selected")),
       [this] { AddTextLineToMarked(false); });
    on(menus::AddItem(maintenance, QStringLiteral("acAddFreeTextPart"), ResourceString("Add Free Text Line To Selected")),
       [this] { AddTextLineToMarked(true); });
    on(menus::AddItem(maintenance, QStringLiteral("acDeleteNoteTextPart"), ResourceString("Delete Specific Note Line From Selected")),
       [this] { DeleteTextPartFromMarked(false); });
    on(menus::AddItem(maintenance, QStringLiteral("acDeleteFreeTextPart"),
                      ResourceString("Delete specific free drawing text line from selected")),
       [this] { DeleteTextPartFromMarked(true); });
    on(menus::AddItem(maintenance, QStringLiteral("acCopyLevelIDtoNumber"), ResourceString("Copy selected levels id to (door)number")),
       [this] { acCopyLevelIDtoNumberExecute(); });
    maintenance->addSeparator();
    const std::pair<TBatchForm, std::pair<const char *, const char *>> forms[] = {
        {TBatchForm::CopyPlanTypes, {"acCopyPlanTypes", KV_TR_NOOP("Copy PlanTypes")}},
        {TBatchForm::ChangeConnectionInfo, {"acChangeConnectionInfo", KV_TR_NOOP("Change Connection Info")}},
        {TBatchForm::RecallBasisModelInfo, {"acRecallBasisModelInfo", KV_TR_NOOP("Recall Basis Model Info")}},
        {TBatchForm::RecallServiceProfileInfo, {"acRecallServiceProfileInfo", KV_TR_NOOP("Recall Service Profile Info")}},
        {TBatchForm::RecallFloorTypeInfo, {"acRecallFloorTypeInfo", KV_TR_NOOP("Recall Floor Methods")}}};
    // The init capture copies the form value into the lambda; the reference from the loop would
    // not outlive this function.
    for (const auto &[form, names] : forms)
        on(menus::AddItem(maintenance, QString::fromLatin1(names.first), ResourceString(names.second)),
           [this, form = form] { ShowBatchForm(form); });
    // The actions are brought up to date just before either menu shows. PopupStateMenu makes the
    // same call itself, since its pop-ups are not connected here.
    connect(edit, &QMenu::aboutToShow, this, [this] { UpdateCustomerActions(); });
    connect(states, &QMenu::aboutToShow, this, [this] { UpdateCustomerActions(); });
}

// The changing commands ask this when they run and don't rely on a disabled menu item, because a
// shortcut reaches them with the menu closed. Any edit state other than 0 blocks them.
bool TMainForm::workStateCommandsAllowed() const { return m_editState == 0; }

void TMainForm::PopupStateMenu(const QString &Image)
{
    UpdateCustomerActions();
    // Any name other than the first two opens the lock menu, so a new image needs its own branch
    // here.
    const QString menu = Image == QLatin1String("imWorkState") ? QStringLiteral("pmWorkState")
                         : Image == QLatin1String("imInActive") ? QStringLiteral("pmnuInactiveRoom")
                                                                : QStringLiteral("pmnuLockedRoom");
    if (auto *popup = findChild<QMenu *>(menu))
        popup->popup(QCursor::pos());
}

// ---- work states --------------------------------------------------------------------------------

void TMainForm::SetWorkStateOnMarked(TWorkState State)
{
    if (!workStateCommandsAllowed())
        return;
    for (TLevel *level : GetSelectedLevels()) {
        // Pushed while the level still has its old state; the order of these two lines must be
        // kept.
        PushEditCommandForLevel(level);
        level->SetWorkState(State);
        // The node and every ancestor, each with all below it: their look may follow the new state.
        for (TNode *node = FindTreeNode(level); node; node = node->Parent)
            RefreshNodeState(node, true);
    }
    m_doors.PropertyPages->RefreshLevelProperties(true);
}

// Sets the state from the bottom up: first the children, then the level itself. A null level is
// ignored. WithDescendants is passed on as true, so the whole branch is covered and not just the
// next layer.
void TMainForm::SetWorkStateRecursive(TLevel *Level, bool WithDescendants, bool KeepNew, TWorkState State)
{
    if (!Level)
        return;
    if (WithDescendants)
        if (TLevelList *children = Level->GetLevelList())
            for (int i = 0; i < children->GetCount(); ++i)
                SetWorkStateRecursive(children->GetItems(i), true, KeepNew, State);
    // This comes after the children, so a level that stays "New" doesn't shield those below it:
    // they get the state unless they are "New" themselves.
    if (KeepNew && Level->GetWorkState() == TWorkState::wsNew)
        return;
    Level->SetWorkState(State);
    // Refreshing only this node is enough, because each sub level has already refreshed its own in
    // the recursion. A level without a node in the tree is changed all the same.
    if (TNode *node = FindTreeNode(Level))
        RefreshNodeState(node, false);
}

// ---- inactive and locked ------------------------------------------------------------------------------

void TMainForm::ToggleInactive()
{
    if (!workStateCommandsAllowed())
        return;
    TBusyCursor busy;
    for (TLevel *level : GetSelectedLevels()) {
        // A lock on the level or above it keeps it from being changed; the remaining marked levels
        // are still handled.
        if (level->LockStateSelfOrParent())
            continue;
        // Each level flips its own flag, so a mixed selection is swapped and not made uniform:
        // active and inactive become inactive and active.
        level->SetInActive(!level->GetInActive());
        // The calculation follows the new flag and has to run after it is set, and before the node
        // is drawn again.
        RecalculateLevel(*level);
        RefreshNodeState(FindTreeNode(level), true);
    }
    m_doors.PropertyPages->RefreshLevelProperties(true);
}

void TMainForm::ToggleLock()
{
    if (!workStateCommandsAllowed())
        return;
    for (TLevel *level : GetSelectedLevels()) {
        // Only a lock further up blocks this command. The level's own lock must not count here, or
        // a locked level could never be unlocked.
        if (level->LockStateParent())
            continue;
        level->SetLockState(!level->GetLockState());
        RefreshNodeState(FindTreeNode(level), true);
    }
    m_doors.PropertyPages->RefreshLevelProperties(true);
}

// ---- notes and drawing texts ----------------------------------------------------------------------------

namespace {
// A set Query takes the place of the dialog, so the commands can run without a window waiting for
// input. Value goes in as the proposed text and comes back as the answer. After Cancel the dialog
// returns an empty string, so callers must go by the result and not by Value.
bool askText(const TInputQuery &Query, QWidget *Owner, const QString &Caption, const QString &Prompt, QString &Value)
{
    if (Query)
        return Query(Caption, Prompt, Value);
    bool ok = false;
    Value = QInputDialog::getText(Owner, Caption, Prompt, QLineEdit::Normal, Value, &ok);
    return ok;
}
} // namespace

void TMainForm::AddTextLineToMarked(bool DrawingText)
{
    if (!workStateCommandsAllowed())
        return;
    const TTextKind &kind = DrawingText ? drawingText : noteText;
    QString line;
    // The question is asked once, before the loop, and the same line goes to every marked level.
    // Cancel leaves all of them untouched.
    if (!askText(InputQuery, this, ResourceString(kind.AddCaption), ResourceString(kind.AddPrompt), line))
        return;
    for (TLevel *level : GetSelectedLevels()) {
        // The first line of an empty text gets no line break before it. "A" plus "B" becomes "A",
        // a line break and "B", while an empty text simply becomes "B".
        const QString text = (level->*kind.Get)();
        (level->*kind.Set)(text.isEmpty() ? line : text + LineBreak + line);
    }
    m_doors.PropertyPages->RefreshLevelProperties(true);
}

void TMainForm::DeleteTextPartFromMarked(bool DrawingText)
{
    if (!workStateCommandsAllowed())
        return;
    const TTextKind &kind = DrawingText ? drawingText : noteText;
    QString part;
    // An empty part would be found in every text and take the first line break of each: it stops
    // as Cancel does.
    if (!askText(InputQuery, this, ResourceString(kind.DeleteCaption), ResourceString(kind.DeletePrompt), part)
        || part.isEmpty())
        return;
    // The selection is kept in a variable because its size is needed again for the message after
    // the loop.
    const std::vector<TLevel *> levels = GetSelectedLevels();
    int changed = 0;
    for (TLevel *level : levels) {
        const QString text = (level->*kind.Get)();
        // Levels without the part are skipped, so their setter isn't called and they don't add to
        // the count. The comparison is case-sensitive.
        if (!text.contains(part))
            continue;
        (level->*kind.Set)(withoutPart(text, part));
        // Counts levels, not places: a text that holds the part twice loses the first one and adds
        // 1.
        ++changed;
    }
    // With a single marked level, or when nothing was found, no message appears.
    if (levels.size() > 1 && changed > 0)
        MessageDlg(ResourceString(kind.Deleted).arg(changed), TMsgDlgType::mtInformation,
                   {TMsgDlgBtn::mbOK});
    m_doors.PropertyPages->RefreshLevelProperties(true);
}

void TMainForm::acCopyLevelIDtoNumberExecute()
{
    // The state is tested first and the question is asked only if the command may run. Anything
    // but Yes leaves the numbers as they are.
    if (!workStateCommandsAllowed()
        || MessageDlgCaption(ResourceString("Copy (and overwrite) doornumber"),
                             ResourceString("Are you sure that you want to set/overwrite all selected levels doornumber with the registered id/index?"),
                             TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
               != TModalResult::mrYes)
        return;
    // Each level gets its own ID as its number, and whatever number it had is replaced.
    for (TLevel *level : GetSelectedLevels())
        level->SetUserNumber(level->GetUserID());
    m_doors.PropertyPages->RefreshLevelProperties(true);
}

// ---- batch forms ---------------------------------------------------------------------------------------

void TMainForm::ShowBatchForm(TBatchForm Form)
{
    if (!m_tree->currentIndex().isValid())
        return;
    // True for the three Recall forms, false for the two that copy plan types or change
    // connections. A new TBatchForm value counts as a recall form unless it is excluded here.
    const bool recall = Form != TBatchForm::CopyPlanTypes && Form != TBatchForm::ChangeConnectionInfo;
    const std::vector<TLevel *> levels = GetSelectedLevels();
    TListOfCustomers customers;
    customers.FillFromTree(levels);
    // Each form has its own three values, found by its enum value, so m_batchSettings needs a
    // place for every TBatchForm. This must be a reference: the guard writes back through it.
    std::array<int, 3> &remembered = m_batchSettings[std::size_t(Form)];
    // The form works on this copy. The guard is declared later and so runs before the copy is
    // destroyed, which its capture by reference relies on.
    std::array<int, 3> settings = remembered;
    m_recalcRunning = recall;
    // While a recall window is open the property pages stay as they are.
    m_batchRunning = recall;
    // The form's values are kept and the window refreshed also when the form failed.
    const auto finally = OnScopeExit([&] {
        remembered = settings;
        // Only the lower 16 bits of the first value are remembered for this form, so 0x20003 is
        // kept as 3 and the upper part starts at 0 the next time.
        if (Form == TBatchForm::ChangeConnectionInfo)
            remembered[0] &= 0xFFFF;
        // Both flags are cleared before the refresh, because the property pages are held still
        // while a recall is marked as running. For the two other forms they were false already.
        m_recalcRunning = false;
        m_batchRunning = false;
        m_doors.PropertyPages->RefreshLevelProperties(true);
        RefreshAllNodeStates();
    });
    // The form receives all its input here: the customers of the marked levels, the current
    // customer, the levels themselves and the settings. The guard acts as soon as this call
    // returns or throws.
    m_doors.BatchForms->ShowBatchForm(Form, this, customers, GetCurrentCustomer(), levels, settings);
}

} // namespace kv
