/*
 * Lists the objects of one set in four columns and lets the user change the work type of the
 * selected ones. Adding or updating a row first lets the base frame do its part and then fills the
 * columns and the state icon from the object. Selection changes and the opening of the popup
 * refresh the command's enabled state, and opening the submenu adapts its entries to the first
 * selected object. A chosen entry is confirmed, written to the base method of each selected object
 * that has one, and shown in its row. The picker window is a thin shell that passes its calls to
 * the frame.
 */
#include "app/properties/elements/FraObjects.h"

#include "app/shell/StdFunctions.h"
#include "domain/core/BaseLists.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/Objects.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

namespace {
// Object names by work type, in step with types 1 to 11: type 4 takes index 3, acWindowCleaning.
// Reordering the entries would give actions the name of another type.
const char *const WorkTypeActionNames[] = {"acCleaning",   "acTechnical",         "acService",    "acWindowCleaning",
                                           "acOutdoorWork", "acMachine",          "acInspection", "acQualityInspection",
                                           "acOtherWork1", "acOtherWork2",        "acOtherWork3"};
}

TFrameObjects::TFrameObjects(QWidget *Parent, const QString &Name) : TFrameStdList(Name, Parent)
{
    setObjectName(Name);
    obGen->SetPDClassName(QStringLiteral("TCustomObject"));
    lvList->setColumnCount(4);
    lvList->setHeaderLabels({ResourceString("ID"), ResourceString("Name"), ResourceString("Unit"), ResourceString("Work type")});
    SetWriteArea(TRightArea::raKeyFigures);

    acChangeWorkType = new QAction(ResourceString("Change Worktype (On Selected Objects)"), this);
    acChangeWorkType->setObjectName(QStringLiteral("acChangeWorkType"));
    miChangeWorktypeOnSelectedObjects = new QMenu(ResourceString("Change Worktype (On Selected Objects)"), this);
    miChangeWorktypeOnSelectedObjects->setObjectName(QStringLiteral("miChangeWorktypeOnSelectedObjects"));
    // Setting a menu turns the action into a submenu entry, so disabling the action also keeps the
    // eleven types out of reach.
    acChangeWorkType->setMenu(miChangeWorktypeOnSelectedObjects);
    for (int type = 1; type <= 11; ++type) {
        auto *action = new QAction(TSFObjFuncs::GetWorkTypeName(type), this);
        action->setObjectName(QLatin1String(WorkTypeActionNames[type - 1]));
        action->setData(type); // the tag: the work type
        // The type is captured by value because the loop variable is gone by the time the action
        // fires.
        connect(action, &QAction::triggered, this, [this, type] { acCleaningExecute(type); });
        miChangeWorktypeOnSelectedObjects->addAction(action);
        WorkTypeActions[std::size_t(type - 1)] = action;
    }
    pmStd->addSeparator();
    pmStd->addAction(acChangeWorkType);
    // The state is refreshed when the popup opens as well as on selection changes, so a right that
    // changed in between is picked up.
    connect(pmStd, &QMenu::aboutToShow, this, &TFrameObjects::acChangeWorkTypeUpdate);
    connect(miChangeWorktypeOnSelectedObjects, &QMenu::aboutToShow, this, &TFrameObjects::acChangeWorkTypeExecute);
    connect(lvList, &QTreeWidget::itemSelectionChanged, this, &TFrameObjects::acChangeWorkTypeUpdate);
    acChangeWorkTypeUpdate();
}

// Without a shown list nothing is listed. An object belongs if it sits in the shown list itself,
// if its own list has the same owner as the shown one, or if that owner holds it directly. The
// last two need the shown list to have an owner.
bool TFrameObjects::IsListed(const TBaseObject *Obj) const
{
    if (!Obj || (!m_showGroups && dynamic_cast<const TGroupObject *>(Obj)))
        return false;
    const TBaseList *shown = GetList();
    if (!shown)
        return false;
    if (Obj->GetOwnerList() == shown)
        return true;
    const TBaseObject *set = shown->GetOwner();
    const TBaseList *list = Obj->GetOwnerList();
    return set && ((list && list->GetOwner() == set) || Obj->GetOwner() == set);
}

// The comment adds 1 to an even base, so both facts can be read back: 3 is a group with a comment,
// 5 an object of several methods with one. Being a group is tested first, so a group gets 2
// however many methods it has. Anything but a TCustomObject gives 0.
int TFrameObjects::GetStateIcon(const TBaseObject *Obj)
{
    const auto *object = dynamic_cast<const TCustomObject *>(Obj);
    if (!object)
        return 0;
    int icon = 0;
    if (dynamic_cast<const TGroupObject *>(object))
        icon = 2;
    else if (TObjectMethodList *methods = object->GetObjectMethodList(); methods && methods->GetCount() >= 2)
        icon = 4;
    return icon + (object->GetComment().isEmpty() ? 0 : 1);
}

// Obj must not be null; both callers make sure of that. Unit and work type stay blank for an
// object that is not a TCustomObject, and a group shows no work type.
void TFrameObjects::setRow(QTreeWidgetItem *Item, const TBaseObject *Obj) const
{
    const auto *object = dynamic_cast<const TCustomObject *>(Obj);
    Item->setText(0, Obj->GetUserID());
    Item->setText(1, Obj->GetText());
    Item->setText(2, object ? object->GetUnitText() : QString());
    const bool group = dynamic_cast<const TGroupObject *>(Obj) != nullptr;
    Item->setText(3, object && !group ? TSFObjFuncs::GetWorkTypeName(Ord(object->GetWorkType())) : QString());
    Item->setData(0, StateIconRole, GetStateIcon(Obj));
}

// Returns null for an object that is filtered out, so callers must expect no row. The columns are
// set after the base has created the item.
QTreeWidgetItem *TFrameObjects::AddListItem(TBaseObject *Obj)
{
    if (!IsListed(Obj))
        return nullptr;
    QTreeWidgetItem *item = TFrameStdList::AddListItem(Obj);
    setRow(item, Obj);
    return item;
}

// An object without a row, such as a hidden group, has no item to fill and is passed over.
void TFrameObjects::UpdateListItem(TBaseObject *Obj)
{
    TFrameStdList::UpdateListItem(Obj);
    if (QTreeWidgetItem *item = FindItem(Obj))
        setRow(item, Obj);
}

void TFrameObjects::acChangeWorkTypeUpdate()
{
    acChangeWorkType->setEnabled(GetSelectedCount() > 0 && TUserRights::MayWrite(TRightArea::raKeyFigures));
}

// The first selected object alone settles which work types are enabled, also for a mixed
// selection. If it is no TCustomObject the entries keep their previous state.
void TFrameObjects::acChangeWorkTypeExecute()
{
    const auto *first = dynamic_cast<const TCustomObject *>(GetSelectedObject(0));
    if (!first)
        return;
    const int type = Ord(first->GetObejctType());
    for (QAction *action : WorkTypeActions) {
        const int workType = action->data().toInt();
        action->setText(TSFObjFuncs::GetWorkTypeName(workType));
        action->setEnabled(TSFObjFuncs::ObjectTypeHasWorkType(type, workType));
    }
}

// Serves all eleven actions despite its name; WorkType is the number bound to the action, 1 to 11.
void TFrameObjects::acCleaningExecute(int WorkType)
{
    // The menu may be stale; the right is asked again before anything is changed.
    if (!TUserRights::MayWrite(TRightArea::raKeyFigures) || GetSelectedCount() == 0)
        return;
    // Any answer other than Yes leaves every object untouched.
    if (MessageDlg(ResourceString("Are you sure, that you want to change the worktype connection for all selected "
                                  "objects?"),
                   TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != TModalResult::mrYes)
        return;
    // Objects of another kind and those without a base method are skipped silently, and the rest
    // are still changed. Each row is refreshed at once, since its last column shows the work type.
    for (int i = 0, n = GetSelectedCount(); i < n; ++i) {
        auto *object = dynamic_cast<TCustomObject *>(GetSelectedObject(i));
        TObjectMethod *base = object ? object->GetBaseMethod() : nullptr;
        if (!base)
            continue;
        base->SetWorkType(EnumValue<TWorkType>(WorkType));
        UpdateListItem(object);
    }
}

// --- The picker window --------------------------------------------------------------------------

TFormObjectList::TFormObjectList(QWidget *Owner) : TDialogMainBase(QStringLiteral("FormObjectList"), Owner)
{
    setWindowTitle(ResourceString("Objects"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(520, 420);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FrameObjects = new TFrameObjects(this);
    FrameObjects->pnHeader->setText(ResourceString("Objects"));
    layout->addWidget(FrameObjects);
    // The full button set is given here; a caller that wants the window for choosing an object
    // calls SetupAsPicker afterwards.
    FrameObjects->SetButtons({TFrameStdList::TStdButton::sbNew, TFrameStdList::TStdButton::sbEdit,
                              TFrameStdList::TStdButton::sbDelete, TFrameStdList::TStdButton::sbSelect,
                              TFrameStdList::TStdButton::sbHelp, TFrameStdList::TStdButton::sbClose});
}

// The list is set before the reload because IsListed tests each object against the frame's current
// list.
void TFormObjectList::SetObjectList(TBaseList *List)
{
    FrameObjects->SetList(List);
    FrameObjects->Reload();
}

void TFormObjectList::SetupAsPicker() { FrameObjects->SetupAsPicker(false); }

void TFormObjectList::SelectObject(TBaseObject *Object) { FrameObjects->SelectObject(Object); }

// Null when nothing is selected or when the selected item is not a TCustomObject, so the caller
// has to check.
TCustomObject *TFormObjectList::GetSelectedObject() const
{
    return dynamic_cast<TCustomObject *>(FrameObjects->GetSelectedItem());
}

// Replaces the frame's previous OnSelect handler; there is one at a time.
void TFormObjectList::SetOnObjectChosen(std::function<void(QObject *Sender)> Handler)
{
    FrameObjects->OnSelect = std::move(Handler);
}

// Sets the flag without rebuilding the rows. Call it before SetObjectList, whose reload then
// applies it.
void TFormObjectList::SetShowGroups(bool Value) { FrameObjects->SetShowGroups(Value); }

} // namespace kv
