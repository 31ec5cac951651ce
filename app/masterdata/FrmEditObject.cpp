/*
 * Runs the object editors, a common dialog with an inventory and a floor version, plus free
 * functions that tell a list's kind and find the object set above it. ListAssigned sets up units,
 * kind and furnish levels from the list; ShowObject fills the widgets and StoreObject writes them
 * back, each version calling the inherited method first. For a group object only the fields of
 * TFormEditBase are stored. The floor editor adds a box for each method slot and lets
 * FloorSlotStore decide what storing does with it.
 */
#include "app/masterdata/FrmEditObject.h"

#include "app/components/values/GridBox.h"
#include "app/masterdata/MethodTimes.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "platform/rtl/Translate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kv {

namespace {

// The list's kind by its class, floors included.
int listKind(const TBaseList *List)
{
    using O = TObjectType;
    // A null list fails every cast and ends as 0, the same as a list of a class not tested here.
    if (dynamic_cast<const TInventoryObjectList *>(List))
        return int(O::otInventory);
    if (dynamic_cast<const TFloorObjectList *>(List))
        return int(O::otFloor);
    if (dynamic_cast<const TWallObjectList *>(List))
        return int(O::otWall);
    if (dynamic_cast<const TCeilingObjectList *>(List))
        return int(O::otCeiling);
    if (dynamic_cast<const TSuppTimeObjectList *>(List))
        return int(O::otSuppTime);
    if (dynamic_cast<const TWindowObjectList *>(List))
        return int(O::otWindow);
    if (dynamic_cast<const TOutdoorObjectList *>(List))
        return int(O::otOutdoor);
    return 0;
}

QString kindHeader(int Kind)
{
    // Indexed by the kind, so the texts must follow the numeric order of TObjectType: kind 4 gives
    // "Ceiling". The range test keeps 0 and larger values out of the array.
    static const char *const headers[] = {"", KV_TR_NOOP("Inventory"), "Floor_x", KV_TR_NOOP("Wall"), KV_TR_NOOP("Ceiling"),
                                          KV_TR_NOOP("Supplementary time"), KV_TR_NOOP("Window"), KV_TR_NOOP("Outdoor")};
    return Kind >= 1 && Kind <= 7 ? ResourceString(headers[Kind]) : QString();
}

} // namespace

int EditObjectKind(const TBaseList *List)
{
    const int kind = listKind(List);
    return kind == int(TObjectType::otFloor) ? 0 : kind;
}

TObjectBaseSet *ObjectSetAbove(const TBaseObject *Object)
{
    // The search starts at the owner: an object set passed in is not returned itself, only one
    // above it. A null object ends the loop at once.
    for (TBaseObject *o = Object ? Object->GetOwner() : nullptr; o; o = o->GetOwner())
        if (auto *set = dynamic_cast<TObjectBaseSet *>(o))
            return set;
    return nullptr;
}

TObjectBaseSet *ObjectSetAbove(const TBaseList *List)
{
    TBaseObject *owner = List ? List->GetOwner() : nullptr;
    // The owner is tested here because the object overload would skip it: for a list owned
    // directly by a set, the search would begin one level too high.
    if (auto *set = dynamic_cast<TObjectBaseSet *>(owner))
        return set;
    return ObjectSetAbove(owner);
}

// The first test that holds decides, so a selected row wins over the text, and an empty text over
// the current method. With a current method M1, the text "M1" gives fsCurrent and "M2" gives
// fsNew; if that method is a placeholder, both give fsPlaceholder, because that is tested before
// the IDs are compared. The comparison is case-sensitive, so "m1" counts as new.
TFloorSlotStore FloorSlotStore(bool ItemSelected, const QString &Text, const std::optional<TFloorSlotCurrent> &Current)
{
    if (ItemSelected)
        return TFloorSlotStore::fsItem;
    if (Text.isEmpty())
        return TFloorSlotStore::fsNone;
    if (Current && Current->Placeholder)
        return TFloorSlotStore::fsPlaceholder;
    if (Current && Current->MethodID == Text)
        return TFloorSlotStore::fsCurrent;
    return TFloorSlotStore::fsNew;
}

// ---- TFormEditObject ------------------------------------------------------------------------------

TFormEditObject::TFormEditObject(QWidget *Owner, const QString &Name) : TFormEditBase(Name, Owner)
{
    setFixedSize(560, 460);
    edtName->setMaxLength(80);
    QGridLayout *fields = FieldGrid();
    int row = fields->rowCount();
    const auto label = [&](const char *Text, int Row) { fields->addWidget(new QLabel(ResourceString(Text), this), Row, 0); };
    cbUnitText = new QComboBox(this);
    cbUnitText->setObjectName(QStringLiteral("cbUnitText"));
    cbUnitText->setEditable(true);
    cbUnitType = new QComboBox(this);
    cbUnitType->setObjectName(QStringLiteral("cbUnitType"));
    // The items must stay in the order of TUnitType's values, because ShowObject and StoreObject
    // cast between index and enum.
    cbUnitType->addItems({ResourceString("Unit based"), ResourceString("Area based"), ResourceString("Circumference based")});
    auto *unit = new QHBoxLayout;
    unit->addWidget(cbUnitText, 1);
    unit->addWidget(cbUnitType, 1);
    label(KV_TR_NOOP("Unit"), row);
    fields->addLayout(unit, row++, 1);
    edNote = new QLineEdit(this);
    edNote->setObjectName(QStringLiteral("edNote"));
    label(KV_TR_NOOP("Note"), row);
    fields->addWidget(edNote, row++, 1);
    cbGroupItem = new QCheckBox(ResourceString("Group item"), this);
    cbGroupItem->setObjectName(QStringLiteral("cbGroupItem"));
    fields->addWidget(cbGroupItem, row++, 1);
    pnTimes = new TMethodTimes(this);
    fields->addWidget(pnTimes, row++, 0, 1, 2);
    connect(cbGroupItem, &QCheckBox::toggled, this, [this] { UpdateOKButton(); });
    connect(cbUnitType, &QComboBox::currentIndexChanged, this, [this](int Index) { pnTimes->SetUnitType(Index); });
    SetWriteArea(TRightArea::raKeyFigures);
}

TCustomObject *TFormEditObject::object() const { return dynamic_cast<TCustomObject *>(GetObject()); }

int TFormEditObject::kind() const { return EditObjectKind(GetList()); }

// Needs an assigned list, as its items are read at once.
void TFormEditObject::ListAssigned()
{
    // Each distinct text once, in list order ("st" beside "stk" too).
    QStringList units;
    TBaseList *list = GetList();
    for (int i = 0, n = list->GetCount(); i < n; ++i)
        if (auto *o = dynamic_cast<TCustomObject *>(list->GetItem(i)))
            if (!o->GetUnitText().isEmpty() && !units.contains(o->GetUnitText()))
                units.append(o->GetUnitText());
    // Refilling an empty combo box makes its first item current, so the text is saved before and
    // put back after; otherwise the first unit would replace it.
    const QString text = cbUnitText->currentText();
    cbUnitText->clear();
    cbUnitText->addItems(units);
    cbUnitText->setCurrentText(text);
    pnTimes->SetObjectKind(kind());
    // kind() returns 0 for floors, so the floor test has to use listKind.
    const bool floor = listKind(list) == int(TObjectType::otFloor);
    pnTimes->SetFurnish(floor, ObjectSetAbove(list));
    if (floor) {
        pnTimes->SetFurnishTable(UniformFurnishTable(0, false));
        // The floor box offers every work type, and its first one, "All types", is none a
        // customer has a work speed or an hourly rate for: a new floor type's time would count
        // as nothing. It starts as cleaning, the floor's own first work type.
        pnTimes->SetWorkType(TWorkType::wtCleaning);
    }
    cbUnitType->setCurrentIndex(defaultUnitType());
}

void TFormEditObject::ShowObject()
{
    TFormEditBase::ShowObject();
    TCustomObject *obj = object();
    // Ticked before the early return, so a group object keeps the tick and an ordinary object
    // clears it below. The box is open only in new mode, since CreateNewObject reads it to choose
    // what to add and StoreObject converts nothing later.
    cbGroupItem->setChecked(true);
    cbGroupItem->setEnabled(GetNewMode());
    if (!obj || dynamic_cast<TGroupObject *>(obj))
        return;
    cbUnitText->setCurrentText(obj->GetUnitText());
    cbUnitType->setCurrentIndex(int(obj->GetUnitType()));
    edNote->setText(obj->GetNote());
    cbGroupItem->setChecked(false);
    pnTimes->ShowMethod(obj->GetBaseMethod());
}

void TFormEditObject::StoreObject()
{
    TFormEditBase::StoreObject();
    TCustomObject *obj = object();
    if (!obj || dynamic_cast<TGroupObject *>(obj))
        return;
    // The times belong to the base method, so without one nothing from pnTimes is stored.
    if (TObjectMethod *base = obj->GetBaseMethod())
        pnTimes->StoreMethod(*base);
    obj->SetUnitText(cbUnitText->currentText());
    obj->SetUnitType(TUnitType(cbUnitType->currentIndex()));
    obj->SetNote(edNote->text());
}

// A toggle of cbGroupItem comes through here as well, which is how it reaches updateEnabling.
void TFormEditObject::UpdateOKButton()
{
    TFormEditBase::UpdateOKButton();
    updateEnabling();
}

void TFormEditObject::updateEnabling()
{
    const bool times = !cbGroupItem->isChecked();
    cbUnitType->setEnabled(times);
    // The children are switched one by one because disabling pnTimes itself would also disable
    // btnFurnish, which is left out here.
    for (QWidget *w : pnTimes->findChildren<QWidget *>())
        if (w != pnTimes->btnFurnish)
            w->setEnabled(times);
}

TBaseObject *TFormEditObject::CreateNewObject()
{
    auto *list = dynamic_cast<TCustomObjectList *>(GetList());
    if (!list)
        return TFormEditBase::CreateNewObject();
    // isHidden() is true for a box hidden on purpose, as in the floor editor, and then an ordinary
    // object is added even if the box is ticked. isVisible() would not do, as it is also false
    // while the dialog is not on screen.
    TCustomObject *obj = cbGroupItem->isChecked() && !cbGroupItem->isHidden() ? list->AddGrpObj()
                                                                              : list->Add(list->GetObjectClass());
    // The object is added to its list before the insert command is pushed, and an add that returns
    // null pushes nothing.
    if (obj)
        PD->PushInsertCommand(obj);
    return obj;
}

void TFormEditObject::showEvent(QShowEvent *Event)
{
    TFormEditBase::showEvent(Event);
    // listKind keeps the floor heading, which kind() would turn into an empty one.
    panelHeader->setText(kindHeader(listKind(GetList())));
}

// ---- TFormEditInventory ---------------------------------------------------------------------------

TFormEditInventory::TFormEditInventory(QWidget *Owner) : TFormEditObject(Owner, QStringLiteral("FormEditInventory"))
{
    gbPhysicals = new QGroupBox(ResourceString("Physicals characteristics"), this);
    gbPhysicals->setObjectName(QStringLiteral("gbPhysicals"));
    auto *grid = new QGridLayout(gbPhysicals);
    const auto number = [this](const char *Name) {
        auto *e = new QDoubleSpinBox(gbPhysicals);
        e->setObjectName(QLatin1String(Name));
        e->setDecimals(2);
        e->setRange(0, 100000);
        return e;
    };
    edFloorArea = number("edFloorArea");
    edHorizontal = number("edHorizontal");
    edPerimeter = number("edPerimeter");
    cbFloorBound = new QCheckBox(ResourceString("Floor bound"), gbPhysicals);
    cbFloorBound->setObjectName(QStringLiteral("cbFloorBound"));
    cbSubtract = new QCheckBox(ResourceString("Subtract from rooms area, when calculating floor time."), gbPhysicals);
    cbSubtract->setObjectName(QStringLiteral("cbSubtract"));
    grid->addWidget(cbFloorBound, 0, 0, 1, 2);
    grid->addWidget(cbSubtract, 1, 0, 1, 2);
    grid->addWidget(new QLabel(ResourceString("Floor_x"), gbPhysicals), 2, 0);
    grid->addWidget(edFloorArea, 2, 1);
    grid->addWidget(new QLabel(ResourceString("Horizontal"), gbPhysicals), 3, 0);
    grid->addWidget(edHorizontal, 3, 1);
    grid->addWidget(new QLabel(ResourceString("Perimeter"), gbPhysicals), 4, 0);
    grid->addWidget(edPerimeter, 4, 1);
    FieldGrid()->addWidget(gbPhysicals, FieldGrid()->rowCount(), 0, 1, 2);
    // Hidden: the fields pass through the dialog unchanged.
    gbPhysicals->hide();
    connect(cbFloorBound, &QCheckBox::toggled, this, [this] { updateEnabling(); });
    connect(cbSubtract, &QCheckBox::toggled, this, [this] { updateEnabling(); });
}

void TFormEditInventory::ShowObject()
{
    TFormEditObject::ShowObject();
    if (auto *inventory = dynamic_cast<TInventoryObject *>(object())) {
        edFloorArea->setValue(inventory->GetFloorArea());
        edHorizontal->setValue(inventory->GetHorizontalArea());
        edPerimeter->setValue(inventory->GetPerimeter());
        cbFloorBound->setChecked(inventory->GetFloorBound());
        cbSubtract->setChecked(inventory->GetSubtractFromArea());
    }
    // toggled is emitted only when a state changes, so boxes that already match the object would
    // not trigger this refresh through their connections.
    updateEnabling();
}

void TFormEditInventory::StoreObject()
{
    TFormEditObject::StoreObject();
    if (auto *inventory = dynamic_cast<TInventoryObject *>(object())) {
        inventory->SetFloorArea(edFloorArea->value());
        inventory->SetHorizontalArea(edHorizontal->value());
        inventory->SetPerimeter(edPerimeter->value());
        inventory->SetFloorBound(cbFloorBound->isChecked());
        inventory->SetSubtractFromArea(cbSubtract->isChecked());
    }
}

// Each box opens the next: unit type, then floor bound, then subtract, then the three number
// fields. isEnabled() is read back after setEnabled, so the order of the steps matters. With floor
// bound ticked and subtract unticked, subtract is enabled while the number fields stay disabled.
void TFormEditInventory::updateEnabling()
{
    TFormEditObject::updateEnabling();
    if (!cbFloorBound)
        return; // the base constructor's first call
    cbFloorBound->setEnabled(cbUnitType->isEnabled());
    cbSubtract->setEnabled(cbFloorBound->isEnabled() && cbFloorBound->isChecked());
    const bool areas = cbSubtract->isEnabled() && cbSubtract->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(edFloorArea), static_cast<QWidget *>(edHorizontal),
                       static_cast<QWidget *>(edPerimeter)})
        w->setEnabled(areas);
}

// ---- TFormEditFloor -------------------------------------------------------------------------------

TFormEditFloor::TFormEditFloor(QWidget *Owner) : TFormEditObject(Owner, QStringLiteral("FormEditFloor"))
{
    setFixedSize(560, 600);
    cbGroupItem->setChecked(false);
    cbGroupItem->hide();
    // The panels in their order on screen, each with the slot indexes of its methods 1 and 2.
    struct TPanel {
        const char *Caption;
        int Slots[2];
    };
    // The slot indexes do not follow the screen order: "Thorough met." comes second but uses slots
    // 8 and 9. Together the panels name each index from 0 to 11 once; a slot left out would get no
    // box in cbSlot, which ShowObject and StoreObject use for every slot.
    static const TPanel panels[] = {{KV_TR_NOOP("Normal met."), {0, 1}}, {KV_TR_NOOP("Thorough met."), {8, 9}},
                                    {KV_TR_NOOP("Trim met."), {10, 11}}, {KV_TR_NOOP("Periodic 1"), {2, 3}},
                                    {KV_TR_NOOP("Periodic 2"), {4, 5}}, {KV_TR_NOOP("Spring Clean"), {6, 7}}};
    auto *slotGrid = new QGridLayout;
    int position = 0;
    for (const TPanel &panel : panels) {
        auto *group = new QGroupBox(ResourceString(panel.Caption), this);
        auto *inner = new QHBoxLayout(group);
        for (int slot : panel.Slots) {
            auto *box = new components::TGridBox(group);
            box->setObjectName(QStringLiteral("cb") + QLatin1String(TFloorObject::SlotNames()[std::size_t(slot)]));
            box->setMaxLength(12);
            inner->addWidget(box);
            cbSlot[std::size_t(slot)] = box;
        }
        // Three panels go in a row: position 4, "Periodic 2", lands in row 1, column 1.
        slotGrid->addWidget(group, position / 3, position % 3);
        ++position;
    }
    FieldGrid()->addLayout(slotGrid, FieldGrid()->rowCount(), 0, 1, 2);
}

void TFormEditFloor::ShowObject()
{
    TFormEditObject::ShowObject();
    auto *floor = dynamic_cast<TFloorObject *>(object());
    if (!floor)
        return;
    for (int i = 0; i < TFloorObject::SlotCount; ++i) {
        components::TGridBox *box = cbSlot[std::size_t(i)];
        TObjectMethod *current = floor->GetSlot(i);
        // A free slot gives an empty text, which StoreObject reads back as fsNone unless a row is
        // selected.
        box->setText(current ? current->GetUserID() : QString());
        TStdFunctions::FillMethodGridBox(*box, floor->GetObjectMethodList());
    }
}

void TFormEditFloor::StoreObject()
{
    TFormEditObject::StoreObject();
    auto *floor = dynamic_cast<TFloorObject *>(object());
    if (!floor)
        return;
    for (int i = 0; i < TFloorObject::SlotCount; ++i) {
        components::TGridBox *box = cbSlot[std::size_t(i)];
        auto *selected = dynamic_cast<TObjectMethod *>(box->GetSelectedObject());
        TObjectMethod *current = floor->GetSlot(i);
        std::optional<TFloorSlotCurrent> state;
        // For a free slot state stays empty, so a typed ID counts as new there. A current method
        // whose OID is -1 counts as a placeholder.
        if (current)
            state = TFloorSlotCurrent{current->GetOID() == -1, current->GetUserID()};
        switch (FloorSlotStore(selected != nullptr, box->text(), state)) {
        case TFloorSlotStore::fsItem: floor->SetSlot(i, selected); break;
        case TFloorSlotStore::fsNone: floor->SetSlot(i, nullptr); break;
        case TFloorSlotStore::fsCurrent: break;
        // In both cases no row is selected, so there is no object to set and only the typed ID is
        // handed over.
        case TFloorSlotStore::fsPlaceholder:
        case TFloorSlotStore::fsNew: floor->SetSlotByID(i, box->text()); break;
        }
    }
}

} // namespace kv
