// The edit modes of the property pages: adding a level beside or below the focused one, which
// buttons each mode enables, clearing the pages for a new level, and saving what OK confirms.
// The calculation switches and used-trim-round boxes of the "Other" page are recorded here too.
#include "app/shell/mainwindow/MainForm.h"

#include "app/calc/UCalcRoom.h"
#include "app/shell/Messages.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/mainwindow/DMNewMain.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/planning/TrimInfos.h"
#include "domain/users/UserLevelSettings.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/TypInfo.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeView>

namespace kv {

namespace {

// Yields null when no user is active, so callers test the result before reading a setting.
TUserSettings *activeSettings()
{
    TUser *user = TUserList::GetActiveUser();
    return user ? user->GetSettings() : nullptr;
}

// A check box of the "Other" page and the published level property its replay writes.
struct TLevelSwitch {
    const char *Name;
    const char *Caption;
    const char *Property;
};

// Each Name is the object name the box is found or created under, and Property must match a
// writable published property of TLevel, because buildLevelSwitches looks it up by text. The order
// here is the order of the rows on the page.
constexpr TLevelSwitch kLevelSwitches[] = {
    {"cboxInclDailyFreqInPeriod1", KV_TR_NOOP("Period 1"), "InclDailyFreqInPeriod1"},
    {"cboxInclDailyFreqInPeriod2", KV_TR_NOOP("Period 2"), "InclDailyFreqInPeriod2"},
    {"cboxInclDailyFreqInPeriod3", KV_TR_NOOP("Period 3"), "InclDailyFreqInPeriod3"},
    {"cbIncludePeriodic1Work", KV_TR_NOOP("Periodic 1 Work"), "IncludePeriodic1Calc"},
    {"cbIncludePeriodic2Work", KV_TR_NOOP("Periodic 2 Work"), "IncludePeriodic2Calc"},
    {"cbIncludeSpringCleaningWork", KV_TR_NOOP("Spring Cleaning Work"), "IncludeSpringCleaningCalc"},
    {"cbCalcObjectBasedTime", KV_TR_NOOP("Task based time data"), "CalcObjectBasedTime"},
    {"cbCalcAreaBasedTime", KV_TR_NOOP("Area-based time data"), "CalcAreaBasedTime"},
    {"cbCalcSimpleBasedTime", KV_TR_NOOP("Simple time-based data"), "CalcSimpleBasedTime"},
    {"cbCalcTrimBasedTime", KV_TR_NOOP("Trim-based time data"), "CalcTrimBasedTime"},
    {"cbCalcObjectBasedCosts", KV_TR_NOOP("Task based cost data"), "CalcObjectAndMethodBasedCosts"},
    {"cbCalcCustomerBasedCosts", KV_TR_NOOP("Customer related costs"), "CalcCustomerBasedCosts"},
    {"cbCalcWorkplanBasedCosts", KV_TR_NOOP("Workplan related costs"), "CalcWorkPlanBasedCosts"},
    {"cbCalcDepartmentBasedCosts", KV_TR_NOOP("Department related costs"), "CalcDepartmentBasedCosts"},
};

// The check state a cleared "Other" page shows for a switch: only the daily frequencies of
// periods 2 and 3 start off.
bool clearedSwitchState(const QString &Name)
{
    // Every name other than these two counts as on. ClearPropertyPage asks for all check boxes of
    // the "Other" page, so the used-trim-round boxes, which have no entry in the table, come out
    // checked as well.
    return Name != QLatin1String("cboxInclDailyFreqInPeriod2") && Name != QLatin1String("cboxInclDailyFreqInPeriod3");
}

} // namespace

// ---- the check boxes of the "Other" page ---------------------------------------------------------

void TMainForm::buildLevelSwitches()
{
    // Finds or creates one box per table entry and one per period and round, places them in a grid
    // and ties each to the property its toggling writes. The property is looked up once here, so
    // the handlers get it ready to use and need no name lookup of their own.
    QWidget *page = Page(QStringLiteral("TabSheet_Other"));
    if (!page)
        return;
    auto *grid = new QGridLayout;
    page->layout()->addItem(grid);
    int row = 0;
    const auto box = [page](const QString &Name, const QString &Caption) {
        // The pages' library may have placed the box already; its handler is this window's.
        auto *b = page->findChild<QCheckBox *>(Name);
        if (!b) {
            b = new QCheckBox(Caption, page);
            b->setObjectName(Name);
        }
        return b;
    };
    for (const TLevelSwitch &s : kLevelSwitches) {
        QCheckBox *b = box(QString::fromLatin1(s.Name), ResourceString(s.Caption));
        // The pages fill the box from the property it names.
        b->setProperty("LevelProperty", QByteArray(s.Property));
        grid->addWidget(b, row++, 0, 1, 8);
        const TPropInfo *prop = TLevel::StaticClassInfo().FindProperty(QString::fromLatin1(s.Property));
        // A misspelt or read-only property in the table stops here in builds with assertions,
        // rather than at the first click on the box.
        Q_ASSERT(prop && !prop->ReadOnly());
        // toggled also fires when code changes the state, so filling or clearing the page reaches
        // the handler as well as a click does.
        connect(b, &QCheckBox::toggled, this, [this, b, prop] { LevelSwitchChange(b, b, *prop); });
    }
    // One row per period and one column per round. The 14 switches take rows 0 to 13, so with row
    // at 14 the box for period 2, round 5 lands in row 15, column 4, and writes TrimRoundP2R5.
    for (int p = 1; p <= 3; ++p)
        for (int r = 1; r <= 8; ++r) {
            QCheckBox *b = box(QStringLiteral("cbUsedTrimRoundP%1R%2").arg(p).arg(r), QString::number(r));
            grid->addWidget(b, row + p - 1, r - 1);
            const TPropInfo *prop = TTrimInfo::StaticClassInfo().FindProperty(QStringLiteral("TrimRoundP%1R%2").arg(p).arg(r));
            Q_ASSERT(prop && !prop->ReadOnly());
            connect(b, &QCheckBox::toggled, this, [this, b, prop] { UsedTrimRoundChange(b, b, *prop); });
        }
}

// Serves both the user's toggle and its replay. The closure calls this same method with the
// replay's sender, and the result of NoteEditedControl decides whether the call ends after noting
// the edit or goes on to write the property.
void TMainForm::LevelSwitchChange(QObject *Sender, QCheckBox *Box, const TPropInfo &Property)
{
    const auto apply = [this, Box, &Property](QObject *Replay) { LevelSwitchChange(Replay, Box, Property); };
    if (!NoteEditedControl(Sender, true, apply))
        return;
    // The level written to is the one the change list currently holds, not the focused one, so a
    // replay can be pointed at a new level or at several levels in turn. The value is read from
    // the box at that moment.
    if (TLevel *level = m_changeList->GetLevel())
        Property.Set(*level, Box->isChecked());
}

// Works like LevelSwitchChange, but the property belongs to the level's trim info object, so a
// level without one is passed over.
void TMainForm::UsedTrimRoundChange(QObject *Sender, QCheckBox *Box, const TPropInfo &Property)
{
    const auto apply = [this, Box, &Property](QObject *Replay) { UsedTrimRoundChange(Replay, Box, Property); };
    if (!NoteEditedControl(Sender, true, apply))
        return;
    if (TLevel *level = m_changeList->GetLevel())
        if (TTrimInfo *info = level->GetUsedTrimRounds())
            Property.Set(*info, Box->isChecked());
}

// ---- buttons of the modes -------------------------------------------------------------------------

void TMainForm::SetButtonEnabled(QWidget *Button, bool Enabled)
{
    // The cast gives null both for a null pointer and for a widget that is no button; either is
    // reported and leaves the buttons and actions as they were.
    auto *button = qobject_cast<QAbstractButton *>(Button);
    if (!button) {
        SendImpossibleText(QStringLiteral("ButtonEnable, not a TBitBtn"));
        return;
    }
    button->setEnabled(Enabled);
    // "Add" and "Add Child" exist as a button and as an action. The two flags remember the last
    // state given for each, and both actions are set from them on every call, so going through
    // this method keeps button and action in step.
    if (button == m_btnNew)
        m_addEnabled = Enabled;
    else if (button == m_btnNewChild)
        m_addChildEnabled = Enabled;
    m_acAdd->setEnabled(m_addEnabled);
    m_acAddChild->setEnabled(m_addChildEnabled);
}

// Walks the types below the given one in enum order and returns the first the user's access list
// marks as used. Without settings or a list, or when none is marked, it falls back to the next
// type, capped at ltRoomPart: for ltRoomPart the loop does not run and ltRoomPart itself comes
// back.
TLevelType TMainForm::NextAccessibleLevelType(TLevelType Type) const
{
    TUserSettings *settings = activeSettings();
    TLevelAccessList *access = settings ? settings->GetLevelAccessList() : nullptr;
    for (int t = int(Type) + 1; access && t <= int(TLevelType::ltRoomPart); ++t)
        if (TLevelAccess *a = access->GetItems(TLevelType(t)); a && a->GetUsedLevel())
            return TLevelType(t);
    return TLevelType(std::min(int(Type) + 1, int(TLevelType::ltRoomPart)));
}

// Permissive by default: without settings, an access list or an entry for the type, the type may
// be used. Only an entry that is not marked as used forbids it.
bool TMainForm::MayUseLevelType(TLevelType Type) const
{
    TUserSettings *settings = activeSettings();
    TLevelAccessList *access = settings ? settings->GetLevelAccessList() : nullptr;
    TLevelAccess *a = access ? access->GetItems(Type) : nullptr;
    return !access || !a || a->GetUsedLevel();
}

void TMainForm::SetBrowseModeButtons()
{
    // Edit state 0 means browsing, 1 adding beside the focused level, 2 adding below it, 3 editing
    // existing levels and 5 deleting. Going back to browsing starts with this reset, before the
    // buttons are worked out.
    m_editState = 0;
    m_acCancel->setEnabled(false);
    const int kind = GetPropertyPageKind();
    // For page kind 3 the buttons keep their state; just the cancel action, the hints and the page
    // actions below are brought up to date.
    if (kind != 3) {
        m_btnOK->setEnabled(false);
        m_btnCancel->setEnabled(false);
        if (m_drawingButtons)
            m_drawingButtons->hide();
        TLevel *level = GetCurrentLevel();
        const bool writable = UserCanWrite();
        const bool unlocked = level && !level->LockStateSelfOrParent();
        // A new sibling goes into the parent's list, so "Add" asks about the parent's lock alone,
        // while "Add Child" and delete need the level itself unlocked too. Without a level there
        // is no parent to be locked and this is true.
        const bool parentUnlocked = !level || !level->LockStateParent();
        // 0 stands for no level here, which keeps delete and "Other" disabled in the tests below.
        // The comparisons with ltCustomer and ltRoomPart rely on the enum running from the top of
        // the tree downwards.
        const int type = level ? int(level->GetLevelType()) : 0;
        if (kind == 0) {
            const bool focused = m_tree->currentIndex().isValid();
            SetButtonEnabled(m_btnNew, focused && parentUnlocked && writable);
            // The null test on level must come first, since the last condition reads its type.
            // MayUseLevelType is needed although the type was just searched for: when no deeper
            // type is marked as used, the search returns its fallback, which the user may not be
            // allowed to use.
            SetButtonEnabled(m_btnNewChild, level && type < int(TLevelType::ltRoomPart) && unlocked && writable &&
                                                MayUseLevelType(NextAccessibleLevelType(level->GetLevelType())));
            m_btnDelete->setEnabled(level && type != 0 && unlocked && writable);
            m_btnOther->setEnabled(type > int(TLevelType::ltCustomer));
        } else {
            // An address or contact of the shown kind: added when missing, deleted when stored.
            const bool exists = m_doors.PropertyPages->RecordExists(kind);
            SetButtonEnabled(m_btnNewChild, false);
            m_btnOther->setEnabled(false);
            SetButtonEnabled(m_btnNew, !exists && unlocked && writable);
            m_btnDelete->setEnabled(exists && unlocked && writable);
        }
    }
    static const char *const okHints[] = {KV_TR_NOOP("Save Object data"), KV_TR_NOOP("Save Adress data"), KV_TR_NOOP("Save Contact data")};
    static const char *const addHints[] = {KV_TR_NOOP("Create new Object"), KV_TR_NOOP("Create new Adress"), KV_TR_NOOP("Create new Contact")};
    static const char *const deleteHints[] = {KV_TR_NOOP("Delete current selected object"), KV_TR_NOOP("Delete current selected Adress"),
                                              KV_TR_NOOP("Delete current selected Contact")};
    // The three hint tables are indexed by page kind: 0 object, 1 address, 2 contact. Any other
    // kind, such as 3, uses the object texts, which also keeps the index within the tables.
    const int hint = kind == 1 || kind == 2 ? kind : 0;
    m_btnOK->setToolTip(ResourceString(okHints[hint]));
    m_acAdd->setToolTip(ResourceString(addHints[hint]));
    m_btnDelete->setToolTip(ResourceString(deleteHints[hint]));
    m_doors.PropertyPages->RefreshEditModeActions();
}

// Counterpart of SetBrowseModeButtons while something is being added or edited: adding and
// deleting are blocked until OK or Cancel ends the mode.
void TMainForm::SetEditModeButtons()
{
    const int kind = GetPropertyPageKind();
    // On the object page OK is enabled without checking the index or the program codes. btnOKClick
    // checks them, so the user gets a message explaining what is wrong instead of a grey button.
    m_btnOK->setEnabled(kind == 0 || ((kind == 1 || kind == 2) && m_doors.PropertyPages->RecordSavable(kind)));
    m_btnCancel->setEnabled(true);
    m_acCancel->setEnabled(true);
    if (m_drawingButtons)
        m_drawingButtons->show();
    SetButtonEnabled(m_btnNew, false);
    SetButtonEnabled(m_btnNewChild, false);
    m_btnDelete->setEnabled(false);
    m_btnOther->setEnabled(int(EditedLevelType()) > int(TLevelType::ltCustomer));
    m_doors.PropertyPages->RefreshEditModeActions();
}

// ---- clearing the pages ---------------------------------------------------------------------------

void TMainForm::ClearPropertyPage(QWidget *Page)
{
    if (!Page)
        return;
    // Busy flag 3 is up while the controls change, because setChecked, clear and the like emit the
    // same change signals as typing does. If it was already set by a caller, it is left set on the
    // way out; the scope guard covers an exception too.
    const bool wasClearing = IsBusy(3);
    SetBusyFlag(3);
    const auto done = OnScopeExit([this, wasClearing] {
        if (!wasClearing)
            ClearBusyFlag(3);
    });
    // findChildren goes through all depths, so the database information panel and everything in it
    // has to be skipped explicitly.
    for (QWidget *w : Page->findChildren<QWidget *>()) {
        if (w == m_dbInfo || m_dbInfo->isAncestorOf(w))
            continue;
        // Check boxes go off, except on the "Other" page, where clearedSwitchState decides. The
        // line edit inside an editable combo box is left to the combo branch. QPlainTextEdit and
        // QTextEdit need a branch each, as neither derives from the other.
        if (auto *box = qobject_cast<QCheckBox *>(w))
            box->setChecked(Page->objectName() == QLatin1String("TabSheet_Other") && clearedSwitchState(box->objectName()));
        else if (auto *edit = qobject_cast<QLineEdit *>(w); edit && !qobject_cast<QComboBox *>(edit->parentWidget()))
            edit->clear();
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
            memo->clear();
        else if (auto *text = qobject_cast<QTextEdit *>(w))
            text->clear();
        else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            combo->setCurrentIndex(-1);
            // When the index is already -1, setCurrentIndex changes nothing, so text typed into an
            // editable box has to be removed separately.
            if (combo->isEditable())
                combo->setEditText(QString());
        }
    }
}

void TMainForm::ClearAllPropertyPages()
{
    for (const char *name : {"TabSheet_KeyInfo", "TabSheet_SecondaryInfo", "TabSheet_FloorAndMethods", "TabSheet_ServiceProfile",
                             "TabSheet_Quality", "TabSheet_Other", "TabSheet_Departments", "TabSheet_Personnel2",
                             "TabSheet_WindowCleaning", "TabSheet_Notes"})
        ClearPropertyPage(Page(QString::fromLatin1(name)));
}

// ---- "Add" and "Add Child" ------------------------------------------------------------------------

void TMainForm::acAddExecute(const QString &StartID) { startAdding(1, StartID); }

// Opens the focused node before the mode starts. No start ID is passed, because numbering for a
// child depends on the list of its future siblings.
void TMainForm::acAddChildExecute()
{
    if (m_tree->currentIndex().isValid())
        m_tree->expand(m_tree->currentIndex());
    startAdding(2, QString());
}

// Puts the window into add mode without creating a level; that happens in CommitEdits when OK is
// clicked. Until then the input lives in the pages and the change list. State is 1 for a sibling
// and 2 for a child, and StartID counts for a sibling only.
void TMainForm::startAdding(int State, const QString &StartID)
{
    // One node stays marked: the focused one.
    QItemSelectionModel *selection = m_tree->selectionModel();
    const QModelIndex current = m_tree->currentIndex();
    if (current.isValid() && selection->selectedRows().size() > 1)
        selection->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    TLevel *level = GetCurrentLevel();
    m_pageData->setCurrentWidget(Page(QStringLiteral("TabSheet_Properties")));
    m_pageProperties->setCurrentWidget(Page(QStringLiteral("TabSheet_KeyInfo")));
    // The mode is set and the old changes dropped before the automatic numbers are written further
    // down. Clearing the list or the pages after that would lose the numbers already recorded for
    // the new level.
    m_editState = State;
    m_changeList->Clear();
    ClearAllPropertyPages();
    SetEditModeButtons();
    ShowEditStateText(2);
    m_dbInfo->hide();
    // A sibling takes the type of the focused level, or ltCustomer when there is none. A child
    // takes the next type down that the user works with.
    if (State == 1) {
        m_newLevelType = level ? level->GetLevelType() : TLevelType::ltCustomer;
        if (TDMNewMain *dm = DMNewMain())
            dm->RefreshPropertyTabs(false);
    } else {
        m_newLevelType = NextAccessibleLevelType(level ? level->GetLevelType() : TLevelType::ltNone);
        if (!level)
            m_newLevelType = TLevelType::ltNone;
    }
    // The header names the level being made, not the one it is added to.
    if (TDMNewMain *dm = DMNewMain())
        if (QWidget *header = findChild<QWidget *>(QStringLiteral("PanelHeaderKeyInfo")))
            header->setProperty("text", dm->GetKeyInfoHeader(GetCurrentCustomer(), m_newLevelType));
    TUserSettings *settings = activeSettings();
    auto *index = findChild<QLineEdit *>(QStringLiteral("edUserIndex"));
    auto *number = findChild<QLineEdit *>(QStringLiteral("edUserNumber"));
    // The list the new level goes into: the focused level's own for a sibling, its children for a child.
    TLevelList *list = nullptr;
    // Automatic numbers are given only to types below ltFloorPart. For a sibling the test reads
    // the focused level's type, which is also the type of the new one.
    bool applies = false;
    if (level && State == 1) {
        list = dynamic_cast<TLevelList *>(level->GetOwnerList());
        applies = int(level->GetLevelType()) > int(TLevelType::ltFloorPart);
    } else if (level && State == 2) {
        list = level->GetLevelList();
        applies = int(m_newLevelType) > int(TLevelType::ltFloorPart);
    }
    // With a start ID, the search for a free number continues from it; CommitEdits passes the ID
    // just saved, so a series of new levels goes on from the last one. Without it the list looks
    // for its next free number by itself.
    const QString start = State == 1 ? StartID : QString();
    if (settings && settings->GetAutomaticID() && applies && list && index) {
        const int step = settings->GetAutomaticIDSteps();
        // Set as typed: the edit's own handler records it for the new level.
        index->setText(start.isEmpty() ? list->FindNextFree(step) : list->FindNextFreeFromID(start, step));
    }
    if (settings && settings->GetAutomaticDoorNo() && applies && list && number) {
        const int step = settings->GetAutomaticDoorNoSteps();
        number->setText(start.isEmpty() ? list->FindNextFreeUserNumber(step) : list->FindNextFreeUserNumberFromID(start, step));
    }
    // Comes last so that the cursor waits in the index field, whether or not a number was filled
    // in.
    if (index)
        index->setFocus();
}

// Returns false without asking when there are no settings or the user has switched this tip off.
bool TMainForm::AskConnectionsAfterCreate()
{
    TUserSettings *settings = activeSettings();
    if (!settings || !settings->GetTipCreateCustomer())
        return false;
    return MessageDlg(ResourceString("You have just created a customer.There are connections you have to set before you can get access to basismodels and calculate time.\r\n\r\nDo you want to set these connections now?"),
                      TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) == TModalResult::mrYes;
}

// ---- saving ---------------------------------------------------------------------------------------

TLevel *TMainForm::CreateNewLevel()
{
    TLevel *selected = GetCurrentLevel();
    TLevel *owner = nullptr;
    if (selected && m_editState == 1) {
        // A parent whose OID is -1 is treated as no parent: the new level then goes into the
        // problem domain's own list, as it does when nothing is focused.
        owner = selected->GetParentLevel();
        if (owner && owner->GetOID() == -1)
            owner = nullptr;
    } else if (selected && m_editState == 2) {
        owner = selected;
    }
    TLevelList *list = owner ? owner->GetLevelList() : m_pd->GetLevelList();
    if (!list)
        return nullptr;
    TLevel *level = list->Add(m_newLevelType);
    level->SetLevelType(m_newLevelType);
    // A new customer becomes the current one at once, so that code asking for the current customer
    // during the rest of the save gets this one.
    if (auto *customer = dynamic_cast<TCustomer *>(level))
        m_currentCustomer = customer;
    return level;
}

// Carries out what OK confirms: creates the new level and replays the recorded edits onto it, or
// hands an edit of existing levels to ConfirmLevelEdit. It then returns to browse mode and, with
// automatic creation on, starts the next level.
void TMainForm::CommitEdits()
{
    // The window is disabled and the cursor busy for the length of the save. The guard in the
    // block below undoes both, also when something throws and btnOKClick shows the error.
    setEnabled(false);
    BeginBusyCursor();
    const auto *index = findChild<QLineEdit *>(QStringLiteral("edUserIndex"));
    // Read now, because the pages are filled again before the text is needed as the start ID of
    // the next level.
    const QString rememberedID = index ? index->text() : QString();
    TLevel *added = nullptr;
    // An edit of existing levels is confirmed by ConfirmLevelEdit, which shows the levels again.
    const bool confirmsEdit = !IsAddingLevel() && m_editState == 3;
    {
        const auto done = OnScopeExit([this] {
            EndBusyCursor();
            setEnabled(true);
        });
        if (IsAddingLevel()) {
            added = CreateNewLevel();
            if (added) {
                // The replay comes first, so that the totals on the next two lines take over the
                // areas as the level holds them afterwards.
                m_changeList->ApplyToLevel(*added);
                added->SetAreaTotalBrutto(added->GetAreaBrutto());
                added->SetAreaTotalNetto(added->GetAreaNetto());
            }
            // Set after CreateNewLevel has read the state and before the new node is selected, so
            // the change of selection takes place in browse mode.
            m_editState = 0;
            if (added) {
                // A node may already be there for the level; adding one regardless would show it
                // twice.
                if (!FindTreeNode(added))
                    AddLevelNode(added);
                SelectLevelNode(added);
            }
            if (auto *customer = dynamic_cast<TCustomer *>(added)) {
                ShowStatusText(ResourceString("Creating customer record from default data..."));
                // The defaults are copied before the plan types are checked, because the check has
                // to see the customer's final values.
                if (TCustomer *defaults = m_pd->GetDefaultCustomer())
                    customer->AssignCustomer(defaults);
                // A customer that uses no plan type cannot be recalculated, and the options
                // window shows one in use: the new customer starts with its first.
                if (customer->GetPlanTypeAmountUsed() < 1)
                    customer->SetPlanTypeAmountUsed(1);
                customer->SetActivePlanType(TPlanType::ptPlanType0);
                if (AskConnectionsAfterCreate())
                    if (QAction *options = MenuAction(QStringLiteral("acCustomerOptions")))
                        options->trigger();
            }
        } else {
            ConfirmLevelEdit();
        }
        m_changeList->Clear();
        m_changeList->SetRecalcNeeded(false);
        m_editState = 0;
        SetBrowseModeButtons();
        ShowEditStateText(0);
        // Filling the pages again reads every marked level: once per OK. The database
        // information lies in front only while no level is shown: the added one is.
        if (!confirmsEdit) {
            m_dbInfo->setVisible(GetCurrentLevel() == nullptr);
            m_doors.PropertyPages->RefreshLevelProperties(false);
            m_previewCalc->AssignLevel(nullptr);
        }
    }
    TUserSettings *settings = activeSettings();
    // Runs after the block above has ended, as the window must be enabled again for the index
    // field to take the focus. Customers are left out, and the user must still be on the
    // properties tab. The added level is now focused, so the next one becomes its sibling.
    if (added && !dynamic_cast<TCustomer *>(added) && settings && settings->GetAutoCreate() &&
        m_pageData->currentWidget() == Page(QStringLiteral("TabSheet_Properties")))
        acAddExecute(rememberedID);
}

// Tells whether the index in the edit may be saved in the list the level belongs to. A blank index
// is refused, and one that is missing from the list is accepted. Without an edit field there is
// nothing to check.
bool TMainForm::IsIndexUnique() const
{
    const auto *edit = findChild<QLineEdit *>(QStringLiteral("edUserIndex"));
    const QString id = edit ? edit->text().trimmed() : QString();
    if (!edit)
        return true;
    if (id.isEmpty())
        return false;
    // Several marked levels are checked one by one while the edit is replayed onto them.
    if (HasMultipleSelection())
        return true;
    // Chooses the list the way the new level is placed: the top list without a focused level, the
    // focused level's children when adding below it, otherwise the list it sits in.
    TLevel *selected = GetCurrentLevel();
    TBaseList *list = nullptr;
    if (!selected)
        list = m_pd->GetLevelList();
    else if (m_editState == 2)
        list = selected->GetLevelList();
    else
        list = selected->GetOwnerList();
    if (!list)
        return true;
    TBaseObject *holder = list->GetItemByID(id);
    if (!holder)
        return true;
    // The one holder that does no harm is the edited level itself. Saving level 010 with its index
    // unchanged passes in state 3, while adding a sibling with index 010 beside it fails, although
    // the holder found is the same level.
    return m_editState == 3 && holder == selected;
}

// Kind 3 stands for whichever page is shown and is resolved first; if it is still 3 after that,
// nothing can be saved and the result is false.
bool TMainForm::CanSavePage(int Kind) const
{
    if (Kind == 3)
        Kind = GetPropertyPageKind();
    if (Kind == 0)
        return m_doors.PropertyPages->ValidateProgramCodes() && IsIndexUnique();
    if (Kind == 1 || Kind == 2)
        return m_doors.PropertyPages->RecordSavable(Kind);
    return false;
}

void TMainForm::SavePropertyPage(int Kind)
{
    if (Kind == 0)
        CommitEdits();
    else if (Kind == 1 || Kind == 2)
        m_doors.PropertyPages->SaveRecordPage(Kind);
    // The current level is looked up after the save, so after adding it is the node of the new
    // level whose state is refreshed.
    if (TNode *node = FindTreeNode(GetCurrentLevel()))
        RefreshNodeState(node, false);
}

// Ends a pending edit as if the user had clicked: OK for a single level, Cancel when several are
// marked, which drops their changes. A disabled button means there is nothing to finish that way.
void TMainForm::FinishPropertyEdit()
{
    QPushButton *button = HasMultipleSelection() ? m_btnCancel : m_btnOK;
    if (button->isEnabled())
        button->click();
}

// Checks the page, saves it and then decides where the focus goes. Exceptions are caught here and
// shown, since Qt does not support letting them pass out of a signal handler.
void TMainForm::btnOKClick()
{
    try {
        const int kind = GetPropertyPageKind();
        if (kind == 3)
            return;
        if (kind == 0 && !CanSavePage(0)) {
            // The codes are checked again to tell which test failed. Wrong program codes take
            // precedence, so when both are wrong the message about the index appears only after
            // the codes are corrected.
            const QString text = m_doors.PropertyPages->ValidateProgramCodes()
                                     ? ResourceString("The index is not unique.\r\nPlease select another to save data.")
                                     : ResourceString("One or more programcodes is incorrect.\r\nPlease correct before you can save data.\r\n\r\nThis could be caused due to earlier changed periodconnection\r\non the customers.");
            m_lastBalloonText = text;
            TMessages::ShowBalloon(m_btnOK, ResourceString("Warning! (Can't save yet)"), text, false);
            return;
        }
        if (IsBusy(0))
            return;
        ClearBusyFlag(1);
        SavePropertyPage(kind);
        if (IsDrawingActive())
            RepaintDrawing(false);
        TUserSettings *settings = activeSettings();
        auto *index = findChild<QLineEdit *>(QStringLiteral("edUserIndex"));
        // With automatic creation on, the focus stays in the index field, ready for the next
        // level; otherwise it returns to the tree.
        if (settings && settings->GetAutoCreate() && index && index->isVisible() && index->isEnabled())
            index->setFocus();
        else
            m_tree->setFocus();
    } catch (const std::exception &e) {
        MessageDlg(QString::fromUtf8(e.what()), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    }
}

void TMainForm::btnDeleteClick()
{
    // State 5 lasts until this method is left. The guard resets it and refreshes the pages and the
    // node on every way out, including a "No" to the question and an exception.
    m_editState = 5;
    const auto done = OnScopeExit([this] {
        m_editState = 0;
        m_doors.PropertyPages->RefreshLevelProperties(true);
        if (TNode *node = FindTreeNode(GetCurrentLevel()))
            RefreshNodeState(node, false);
    });
    // An active drawing takes precedence over the page shown: the button then concerns the drawing
    // data of the selected levels, not the levels.
    if (IsDrawingActive()) {
        m_doors.Drawing->AskDeleteDrawingData(GetSelectedLevels());
        return;
    }
    const int kind = GetPropertyPageKind();
    if (kind == 0) {
        m_tree->setFocus();
        edtDeleteExecute(false);
        return;
    }
    if (kind != 1 && kind != 2)
        return;
    TPrompt ask;
    ask.Caption = ResourceString("DELETING");
    ask.Text = kind == 1 ? ResourceString("Are you sure that you want to delete this adress?")
                         : ResourceString("Are you sure that you want to delete this contact?");
    ask.Type = TMsgDlgType::mtConfirmation;
    ask.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
    // "No" is the default, so pressing Enter by reflex does not delete the record.
    ask.DefaultButton = TMsgDlgBtn::mbNo;
    if (PromptPort().Show(ask) != TModalResult::mrYes)
        return;
    m_doors.PropertyPages->DeleteRecord(kind);
    SetBrowseModeButtons();
}

void TMainForm::CancelLevelEdit()
{
    try {
        m_editState = 0;
        ClearBusyFlag(1);
        // The changes are dropped before the pages are filled again, so the pages go back to the
        // values of the levels themselves.
        m_changeList->Clear();
        m_changeList->SetRecalcNeeded(false);
        SetBrowseModeButtons();
        ShowEditStateText(0);
        m_dbInfo->setVisible(GetCurrentLevel() == nullptr);
        m_doors.PropertyPages->RefreshLevelProperties(true);
        // The preview must lose its level before RefreshTimeCostViews runs, because that method
        // shows the preview's figures as long as it has one.
        m_previewCalc->AssignLevel(nullptr);
        // The preview's figures leave the displays.
        RefreshTimeCostViews();
        if (m_tree->isVisible() && m_tree->isEnabled())
            m_tree->setFocus();
    } catch (const std::exception &e) {
        MessageDlg(QString::fromUtf8(e.what()), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    }
}

// ---- actions of the modes and the shown trim rounds ----------------------------------------------

void TMainForm::buildEditModeActions()
{
    connect(m_acAdd, &QAction::triggered, this, [this] { acAddExecute(); });
    // The button triggers its action, so click and action take the same path. A disabled action
    // ignores trigger, which is why SetButtonEnabled has to keep the two alike.
    connect(m_btnNew, &QPushButton::clicked, m_acAdd, &QAction::trigger);
    connect(m_acAddChild, &QAction::triggered, this, [this] { acAddChildExecute(); });
    connect(m_btnNewChild, &QPushButton::clicked, m_acAddChild, &QAction::trigger);
    auto *cancel = m_acCancel = new QAction(ResourceString("Cancel"), this);
    cancel->setObjectName(QStringLiteral("acCancel"));
    cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    cancel->setShortcutContext(Qt::WindowShortcut);
    // Escape is enabled by SetEditModeButtons and disabled again by SetBrowseModeButtons, so it is
    // free for other uses while browsing.
    cancel->setEnabled(false);
    addAction(cancel);
    connect(cancel, &QAction::triggered, this, [this] {
        // Covers adding and editing. During a deletion, state 5, Escape leaves the mode alone.
        if (m_editState >= 1 && m_editState <= 3)
            CancelLevelEdit();
    });

    auto *details = new QAction(ResourceString("Object Details..."), this);
    details->setObjectName(QStringLiteral("acObjectDetails"));
    details->setShortcut(QKeySequence(Qt::Key_F12));
    details->setShortcutContext(Qt::WindowShortcut);
    addAction(details);
    connect(details, &QAction::triggered, this, [this] { acObjectDetailsExecute(); });

    m_trimRoundGroup = new QActionGroup(this);
    m_trimRoundGroup->setExclusive(true);
    for (int r = 1; r <= 8; ++r) {
        auto *round = new QAction(QString::number(r), this);
        round->setObjectName(QStringLiteral("acShownTrimRound%1").arg(r));
        // One bit per round: round 1 carries 1, round 4 carries 8 and round 8 carries 128.
        round->setData(1 << (r - 1));
        round->setCheckable(true);
        round->setChecked(r == 1);
        m_trimRoundGroup->addAction(round);
        addAction(round);
        // The action stands for its round button: with Shift, or while several rounds are shown,
        // it adds or takes the round; otherwise the round alone is shown.
        connect(round, &QAction::triggered, this, [this, r] {
            const bool several = (QApplication::keyboardModifiers() & Qt::ShiftModifier) || m_doors.RecalcViews->ShownTrimRoundsCombined();
            m_doors.RecalcViews->TrimRoundClicked(r, several);
        });
    }
    auto *multi = new QAction(QStringLiteral("+"), this);
    multi->setObjectName(QStringLiteral("acShownTrimRoundMulti"));
    multi->setCheckable(true);
    addAction(multi);
    connect(multi, &QAction::triggered, this, [this](bool On) { SetShownTrimRoundMulti(On); });
}

// Can be called by the "+" action or directly: setting the action's check emits toggled but not
// triggered, so it does not call back into this method.
void TMainForm::SetShownTrimRoundMulti(bool On)
{
    if (QAction *multi = MenuAction(QStringLiteral("acShownTrimRoundMulti")))
        multi->setChecked(On);
    // Several rounds: each button on its own; one round: back into one group, round 1 pressed.
    m_trimRoundGroup->setExclusive(!On);
    if (!On) {
        const QList<QAction *> rounds = m_trimRoundGroup->actions();
        // Runs from round 8 down to round 1 and checks only the last one visited, where it + 1
        // reaches the end. Round 1 is therefore pressed after all the others have been released.
        for (auto it = rounds.rbegin(); it != rounds.rend(); ++it)
            (*it)->setChecked(it + 1 == rounds.rend());
    }
    m_doors.RecalcViews->SetTrimRoundMultiSelect(On);
    RefreshTimeCostViews();
}

// Relies on the group listing its actions in the order they were added, so position 0 is round 1.
// The result is never empty: with several rounds allowed the user can release them all, and round
// 1 is then used.
TTrimRoundTypes TMainForm::GetPressedTrimRounds() const
{
    TTrimRoundTypes rounds;
    const QList<QAction *> actions = m_trimRoundGroup->actions();
    for (int r = 0; r < actions.size(); ++r)
        if (actions.at(r)->isChecked())
            rounds.Include(TTrimRoundType(int(TTrimRoundType::trTrimRound1) + r));
    if (rounds.Empty())
        rounds.Include(TTrimRoundType::trTrimRound1);
    return rounds;
}

void TMainForm::RefreshTimeCostViews()
{
    // The preview gets the pressed rounds even without a level, so they are already set when one
    // is assigned.
    m_previewCalc->SetSelectedTrimRoundsShown(GetPressedTrimRounds());
    if (m_previewCalc->GetLevel())
        ShowPreviewTimeCosts(*m_previewCalc);
    m_doors.RecalcViews->RefreshTimeCostViews();
}

// Splits a tag into period and round: the tens give the period less one, the units the round. Tag
// 23 gives period 3, round 3, and 28, the highest, period 3, round 8. Tags such as 9, 10 or 19
// have no round from 1 to 8 and give {0, 0}.
std::pair<int, int> TMainForm::UsedTrimRoundOfTag(int Tag)
{
    const int period = Tag / 10 + 1;
    const int round = Tag % 10;
    if (Tag < 1 || Tag > 28 || round < 1 || round > 8)
        return {0, 0};
    return {period, round};
}

// Reads the used rounds of the current customer, not those of the focused level. Without a
// customer or its trim info the answer is false.
bool TMainForm::UsedTrimRoundEnabled(int Tag)
{
    TCustomer *customer = GetCurrentCustomer();
    if (!customer)
        return false;
    const auto [period, round] = UsedTrimRoundOfTag(Tag);
    TTrimInfo *info = customer->GetUsedTrimRounds();
    return info && info->GetRound(period, round);
}

} // namespace kv
