// The level dialogs of the property pages (ISO codes, level instructions, the program-code lists
// of the Customer menu and of the alternative codes), the "Other" pop-up and the window commands
// the pages' boxes share: refilling the frequency boxes, listing an object set, enabling the
// periodic method boxes, and the basis model the preview calculates with.
#include "app/shell/mainwindow/MainForm.h"

#include "app/calc/UCalcRoom.h"
#include "app/components/values/GridBox.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/mainwindow/MenuItems.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/planning/ISOInfos.h"
#include "domain/levels/LevelAttachments.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <memory>

namespace kv {

namespace {

// The Customer menu's program-code lists: period 1, its alternate, period 2 … (the list's type).
struct TProgramCodeItem {
    // Object name of the menu action. UpdateLevelDialogActions looks the action up again by this
    // text, so the two uses must match.
    const char *Name;
    // Untranslated caption with the placeholder xxx, which UpdateLevelDialogActions replaces with
    // the period's name.
    const char *Caption;
};
// The index is the list type handed to ChooseProgramCode: 2 * n for period n counted from 0, plus
// 1 for its alternate. Period 2's alternate is 2 * 1 + 1 = 3. Reordering the rows would open the
// wrong list.
constexpr TProgramCodeItem kProgramCodeItems[6] = {
    {"miPgmCodeDefPeriod1", KV_TR_NOOP("Programcodes (P&1: xxx) ...")},    {"miPgmCodeDefPeriod1Alt", KV_TR_NOOP("Alt. programcodes (P1: xxx) ...")},
    {"miPgmCodeDefPeriod2", KV_TR_NOOP("Programcodes (P&2: xxx) ...")},    {"miPgmCodeDefPeriod2Alt", KV_TR_NOOP("Alt. programcodes (P2: xxx) ...")},
    {"miPgmCodeDefPeriod3", KV_TR_NOOP("Programcodes (P&3: xxx) ...")},    {"miPgmCodeDefPeriod3Alt", KV_TR_NOOP("Alt. programcodes (P3: xxx) ...")},
};

// Entry n belongs to rows 2 * n and 2 * n + 1 of kProgramCodeItems.
constexpr TPeriodType kPeriods[3] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3};

} // namespace

// The actions and the "Other" pop-up are wired before the Customer menu is looked up, so a missing
// menu costs only the Customer entries. The same two action objects hang in both menus, so
// enabling one shows in both places.
void TMainForm::buildLevelDialogCommands()
{
    // Adding the action to the window itself lets its shortcut work without any menu being open.
    // The object name is the key by which the update methods find it again through MenuAction.
    const auto action = [this](const char *Name, const QString &Caption, const QKeySequence &Key, std::function<void()> Run) {
        auto *a = new QAction(Caption, this);
        a->setObjectName(QString::fromLatin1(Name));
        a->setShortcut(Key);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, std::move(Run));
        return a;
    };
    QAction *iso = action("acISOCodes", ResourceString("ISO Codes..."), QKeySequence(Qt::CTRL | Qt::Key_F12), [this] { acISOCodesExecute(); });
    QAction *instructions = action("acLevelInstructions", ResourceString("Level Instructions..."), QKeySequence(Qt::SHIFT | Qt::Key_F12),
                                   [this] { acLevelInstructionsExecute(); });
    // The three buttons open only the alternate lists: n = 0, 1, 2 gives types 1, 3, 5. They pass
    // true as the second argument, whereas the Customer menu opens all six lists with false.
    for (int n = 0; n < 3; ++n) {
        QAction *alt = action(QStringLiteral("acAltPgm%1").arg(n + 1).toLatin1().constData(), ResourceString("Alt. program %1").arg(n + 1),
                              QKeySequence(), [this, n] { m_doors.PropertyPages->ChooseProgramCode(2 * n + 1, true); });
        alt->setData(n);
    }
    auto *undoText = action("acUndoBasisModelText", ResourceString("Undo"), QKeySequence(), [] {});
    // Hidden and disabled from the start, matching an unchanged text; acUndoBasisModelTextUpdate
    // switches both states later.
    undoText->setVisible(false);
    undoText->setEnabled(false);

    // "Other": the level dialogs under the button.
    auto *other = new QMenu(this);
    other->setObjectName(QStringLiteral("pmOtherLevelData"));
    if (QAction *details = MenuAction(QStringLiteral("acObjectDetails")))
        other->addAction(details);
    other->addAction(iso);
    other->addAction(instructions);
    // The states are refreshed just before the menu shows, because the focused level may have
    // changed since the last update.
    connect(other, &QMenu::aboutToShow, this, [this] { UpdateLevelDialogActions(); });
    connect(m_btnOther, &QPushButton::clicked, this, [this, other] { other->popup(m_btnOther->mapToGlobal(m_btnOther->rect().bottomLeft())); });
    connect(m_btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });

    QMenu *customer = menus::SubMenu(menuBar(), "miCustomer");
    if (!customer)
        return;
    customer->addSeparator();
    for (int type = 0; type < 6; ++type) {
        QAction *item = menus::AddItem(customer, QString::fromLatin1(kProgramCodeItems[type].Name),
                                       ResourceString(kProgramCodeItems[type].Caption));
        // The loop variable is captured by value, so each entry keeps its own type after the loop
        // has ended.
        connect(item, &QAction::triggered, this, [this, type] { m_doors.PropertyPages->ChooseProgramCode(type, false); });
    }
    customer->addSeparator();
    customer->addAction(iso);
    customer->addAction(instructions);
    connect(customer, &QMenu::aboutToShow, this, [this] { UpdateLevelDialogActions(); });
}

// Brings the enabled states, icons and period captions in line with the current level and
// customer. Both menus call it as they open, and the dialogs call it after a change.
void TMainForm::UpdateLevelDialogActions()
{
    TLevel *level = GetCurrentLevel();
    const bool iso = CanShowLevelDialog(false);
    if (QAction *a = MenuAction(QStringLiteral("acISOCodes"))) {
        a->setEnabled(iso);
        // A true iso already implies a level, since CanShowLevelDialog refuses a null one; the
        // short circuit keeps the null pointer from being used. Image 100 is chosen only when the
        // record exists and holds data, otherwise 99.
        setToolImage(a->objectName(), iso && level->GetISOInfo() && level->GetISOInfo()->AnyData() ? 100 : 99);
    }
    const bool instructions = CanShowLevelDialog(true);
    if (QAction *a = MenuAction(QStringLiteral("acLevelInstructions"))) {
        a->setEnabled(instructions);
        TInstructionInfoList *list = instructions ? level->GetInstructionInfoList() : nullptr;
        setToolImage(a->objectName(), list && list->GetCount() > 0 ? 139 : 138);
    }
    TCustomer *customer = GetCurrentCustomer();
    // Without a customer there is no profile: the three alternate actions are disabled and the
    // captions keep their xxx.
    TPeriodProfile *periods = customer ? customer->GetPeriodProfile() : nullptr;
    for (int n = 0; n < 3; ++n) {
        const bool active = periods && periods->PeriodActive(kPeriods[n]);
        if (QAction *a = MenuAction(QStringLiteral("acAltPgm%1").arg(n + 1)))
            a->setEnabled(active);
        // The Customer menu names each period.
        const QString name = periods ? periods->GetName(kPeriods[n]) : QString();
        // The text is rebuilt from the stored caption each time, because an item renamed once no
        // longer contains the xxx to replace. For n = 1 and alternate = 1, row 3 is used and "P2:
        // xxx" receives the second period's name.
        for (int alternate = 0; alternate < 2; ++alternate)
            if (QAction *item = MenuAction(QString::fromLatin1(kProgramCodeItems[2 * n + alternate].Name)))
                item->setText(ResourceString(kProgramCodeItems[2 * n + alternate].Caption)
                                  .replace(QLatin1String("xxx"), name.isEmpty() ? QStringLiteral("xxx") : name));
    }
    acUndoBasisModelTextUpdate();
}

// Both dialogs need a readable, singly selected level whose type is ltCustomerPart or a later enum
// value, so the order of TLevelType matters here. The null test must stay first because the type
// is read from the level.
bool TMainForm::CanShowLevelDialog(bool Instructions) const
{
    const TLevel *level = GetCurrentLevel();
    if (!level || int(level->GetLevelType()) < int(TLevelType::ltCustomerPart) || !UserCanRead() || HasMultipleSelection())
        return false;
    // The edit state restricts only the instructions dialog; the ISO dialog passes in any state.
    return !Instructions || m_editState == 0 || m_editState == 3;
}

void TMainForm::acISOCodesExecute()
{
    // Checked again here because a shortcut can fire without a menu having refreshed the enabled
    // state.
    if (!CanShowLevelDialog(false))
        return;
    TLevel *level = GetCurrentLevel();
    const bool locked = level->LockStateSelfOrParent();
    // The dialog edits a private copy; the level gets a new record only when the edit is confirmed.
    std::unique_ptr<TISOInfo, TFreeDeleter> copy(
        static_cast<TISOInfo *>(TBaseObject::CreateInstance(TISOInfo::StaticClassInfo(), nullptr, -1)));
    for (int n = 1; n <= TISOInfo::CodeCount; ++n)
        copy->SetISOCode(n, level->GetISOInfo()->GetISOCode(n));
    // The dialog call stands before the second test of locked on purpose: a locked level still
    // gets its codes shown, but whatever the dialog returns is dropped.
    if (!m_doors.MasterData->EditISOCodes(this, *copy, locked) || locked)
        return;
    // This record is created for the level, unlike the private copy above. It is filled completely
    // before SetISOInfo hands it over, and Update follows once it is attached.
    auto *made = static_cast<TISOInfo *>(TBaseObject::CreateInstance(TISOInfo::StaticClassInfo(), level, 0));
    for (int n = 1; n <= TISOInfo::CodeCount; ++n)
        made->SetISOCode(n, copy->GetISOCode(n));
    level->SetISOInfo(made);
    made->Update();
    UpdateLevelDialogActions();
}

void TMainForm::acLevelInstructionsExecute()
{
    if (!CanShowLevelDialog(true))
        return;
    TLevel *level = GetCurrentLevel();
    // The state icons follow the list, also after an error.
    const auto icons = OnScopeExit([this] {
        m_doors.PropertyPages->RefreshLevelProperties(false);
        UpdateLevelDialogActions();
    });
    m_doors.MasterData->ShowLevelInstructions(this, level);
}

void TMainForm::SetBasisModelTextChanged(bool Changed)
{
    // The flag is stored first, since the update below reads it.
    m_basisModelTextChanged = Changed;
    acUndoBasisModelTextUpdate();
}

void TMainForm::acUndoBasisModelTextUpdate()
{
    if (QAction *undo = MenuAction(QStringLiteral("acUndoBasisModelText"))) {
        undo->setVisible(m_basisModelTextChanged);
        undo->setEnabled(m_basisModelTextChanged);
    }
}

// ---- commands the pages' boxes share ---------------------------------------------------------------

void TMainForm::RefillFrequencyBoxes() { m_doors.PropertyPages->RefillFrequencyBoxes(); }

void TMainForm::FillObjectGridBox(bool IncludeGroups, components::TCustomGridBox &Box, TObjectBaseSet *Set)
{
    // An open list is left alone, as a refill would exchange the entries while the user is
    // choosing.
    if (Box.DroppedDown())
        return;
    Box.Items().Clear();
    // A missing set or list counts as zero objects, so the box ends up empty instead of keeping
    // the previous set's entries.
    TBaseList *objects = Set ? Set->GetObjectList() : nullptr;
    const int count = objects ? objects->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        TBaseObject *object = objects->GetItem(i);
        if (IncludeGroups || !dynamic_cast<TGroupObject *>(object))
            Box.Items().AddObject(TStdFunctions::GetIDNameText(object), object);
    }
    // Positions may have shifted with the refill, so the index is worked out anew from the text in
    // the box.
    Box.UpdateItemIndexFromText();
}

void TMainForm::EnablePeriodicMethodBoxes()
{
    m_doors.PropertyPages->EnableFloorMethodEditors();
    auto *first = findChild<QWidget *>(QStringLiteral("cbPeriodic1Method1"));
    if (!first)
        return;
    // Qt's isEnabled also takes the parents into account: if an enclosing widget is disabled, the
    // first box still reports false after this call, and the loop below passes that result on to
    // the other boxes.
    first->setEnabled(true);
    for (const char *name : {"cbPeriodic1Method2", "cbPeriodic2Method1", "cbPeriodic2Method2", "cbSpringMethod1", "cbSpringMethod2"})
        if (auto *box = findChild<QWidget *>(QString::fromLatin1(name)))
            box->setEnabled(first->isEnabled());
}

void TMainForm::CalcRoomBasisModel(TBasisModel *Model) { m_previewCalc->LoadBasisModel(Model); }

} // namespace kv
