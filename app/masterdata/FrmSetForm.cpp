/*
 * Edits the fields of one object set and keeps OK enabled only while they are acceptable. SetMode,
 * SetList, ShowSet, typing in ID or name and showing the dialog all lead to UpdateOKButton, which
 * holds the rule for complete input. A click on OK adds the check of the user's right and then
 * accepts. StoreSet writes the fields back and checks neither ID nor name, so it belongs after an
 * accepted dialog. The two free functions map an object kind to its list and its header.
 */
#include "app/masterdata/FrmSetForm.h"

#include "app/components/values/MemoMask.h"
#include "app/components/values/NumEdit.h"
#include "app/shell/Messages.h"
#include "app/shell/bases/UpperCaseValidator.h"
#include "app/shell/bases/UserRights.h"
#include "domain/core/PDInterface.h"
#include "domain/timestandards/ObjectSet.h"
#include "platform/rtl/Translate.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kv {

// Covers the same seven kinds as ObjectSetHeader. A kind added to only one of the two would get a
// header without a list, or a list without a header.
TBaseList *GlobalObjectSetList(TObjectType Kind)
{
    TPDList *pd = TPDList::GetInstance();
    switch (Kind) {
    case TObjectType::otInventory: return pd->GetInventoryObjectSetList();
    case TObjectType::otFloor: return pd->GetFloorObjectSetList();
    case TObjectType::otWall: return pd->GetWallObjectSetList();
    case TObjectType::otCeiling: return pd->GetCeilingObjectSetList();
    case TObjectType::otSuppTime: return pd->GetSuppTimeObjectSetList();
    case TObjectType::otWindow: return pd->GetWindowObjectSetList();
    case TObjectType::otOutdoor: return pd->GetOutdoorObjectSetList();
    default: return nullptr;
    }
}

QString ObjectSetHeader(TObjectType Kind)
{
    switch (Kind) {
    case TObjectType::otInventory: return ResourceString("Inventory Set");
    case TObjectType::otFloor: return ResourceString("Floor Set");
    case TObjectType::otWall: return ResourceString("Wall Set");
    case TObjectType::otCeiling: return ResourceString("Ceiling Set");
    case TObjectType::otSuppTime: return ResourceString("Supplementary Time Set");
    case TObjectType::otWindow: return ResourceString("Window Set");
    case TObjectType::otOutdoor: return ResourceString("Outdoor Set");
    default: return QString();
    }
}

TSetForm::TSetForm(QWidget *Owner) : TDialogMainBase(QStringLiteral("SetForm"), Owner)
{
    setWindowTitle(ResourceString("Set"));
    auto *layout = new QVBoxLayout(this);
    panelHeader = new QLabel(this);
    panelHeader->setObjectName(QStringLiteral("panelHeader"));
    panelHeader->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(panelHeader);
    auto *grid = new QGridLayout;
    Set_ID = new QLineEdit(this);
    Set_ID->setObjectName(QStringLiteral("Set_ID"));
    Set_ID->setMaxLength(12);
    // setValidator does not take ownership; the edit as parent is what gets the validator deleted.
    Set_ID->setValidator(new TUpperCaseValidator(Set_ID));
    Set_Name = new QLineEdit(this);
    Set_Name->setObjectName(QStringLiteral("Set_Name"));
    Set_Name->setMaxLength(50);
    grid->addWidget(new QLabel(ResourceString("ID"), this), 0, 0);
    grid->addWidget(Set_ID, 0, 1);
    grid->addWidget(new QLabel(ResourceString("Name"), this), 1, 0);
    grid->addWidget(Set_Name, 1, 1);
    // The label, the edit and the percent text share one widget so that SetObjectType can hide
    // them in a single call.
    m_factorRow = new QWidget(this);
    auto *factor = new QHBoxLayout(m_factorRow);
    factor->setContentsMargins(0, 0, 0, 0);
    lbFactor = new QLabel(ResourceString("Floor factor"), m_factorRow);
    neTimeDiffFactor = new components::TZVRNumEdit(m_factorRow);
    neTimeDiffFactor->setObjectName(QStringLiteral("neTimeDiffFactor"));
    neTimeDiffFactor->SetDecimals(0);
    // This stands until ShowSet replaces it, so a new floor set stored without touching the field
    // gets 8.
    neTimeDiffFactor->SetValue(DefaultTimeDiffFactor);
    factor->addWidget(lbFactor);
    factor->addWidget(neTimeDiffFactor);
    factor->addWidget(new QLabel(ResourceString("% time-difference between furnish levels."), m_factorRow), 1);
    grid->addWidget(m_factorRow, 2, 0, 1, 2);
    grid->addWidget(new QLabel(ResourceString("Comment"), this), 3, 0, Qt::AlignTop);
    Set_Comment = new components::TZVRMemo(this);
    Set_Comment->setObjectName(QStringLiteral("Set_Comment"));
    grid->addWidget(Set_Comment, 3, 1);
    layout->addLayout(grid, 1);
    const TDialogButtons buttons = OkCancelHelpButtons(this, ResourceString("Save supplementary time informations."));
    btnOK = buttons.OK;
    btnCancel = buttons.Cancel;
    btnHelp = buttons.Help;
    layout->addLayout(buttons.Row);
    resize(420, 320);
    connect(btnOK, &QPushButton::clicked, this, &TSetForm::okClicked);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Set_ID, &QLineEdit::textChanged, this, &TSetForm::UpdateOKButton);
    connect(Set_Name, &QLineEdit::textChanged, this, &TSetForm::UpdateOKButton);
    neTimeDiffFactor->OnNewValueEntered = [this] {
        // Outside 0 … 15 the nearest bound.
        const double value = neTimeDiffFactor->GetValue();
        // A typed 20 is replaced by 15 and a negative value by 0; a value within the bounds is
        // left as it is.
        if (value != TimeDiffFactor())
            neTimeDiffFactor->SetValue(TimeDiffFactor());
    };
    // Must come after the fields and buttons exist, because it reads both edits and sets btnOK.
    // With the fields still empty, OK starts disabled.
    SetMode(TFormMode::fmAdd);
}

void TSetForm::SetMode(TFormMode Mode)
{
    m_mode = Mode;
    // The ID is fixed while editing, which is why UpdateOKButton can leave out the duplicate check
    // in this mode.
    Set_ID->setEnabled(Mode != TFormMode::fmUpdate);
    UpdateOKButton();
}

// Until this is called the kind counts as floor: the factor row shows, but the header is still
// empty.
void TSetForm::SetObjectType(TObjectType Kind)
{
    m_kind = Kind;
    panelHeader->setText(ObjectSetHeader(Kind));
    m_factorRow->setVisible(Kind == TObjectType::otFloor);
}

// StoreSet also reads the factor through here, so a floor set receives a bounded value even if the
// field still shows another one.
double TSetForm::TimeDiffFactor() const { return std::clamp(neTimeDiffFactor->GetValue(), 0.0, MaxTimeDiffFactor); }

// The kind is not taken from Set; the caller sets it with SetObjectType. The factor is shown as
// stored, without bounding, so an old value of 20 would become 15 when a floor set is stored
// again.
void TSetForm::ShowSet(const TObjectBaseSet &Set)
{
    Set_ID->setText(Set.GetUserID());
    Set_Name->setText(Set.GetText());
    Set_Comment->setPlainText(Set.GetComment());
    neTimeDiffFactor->SetValue(Set.GetTimeDiffFactor());
    UpdateOKButton();
}

void TSetForm::StoreSet(TObjectBaseSet &Set) const
{
    Set.SetUserID(Set_ID->text());
    Set.SetText(Set_Name->text());
    // Hiding the row does not clear the field, which may still hold the default 8, so other kinds
    // get their 0 here.
    Set.SetTimeDiffFactor(m_kind == TObjectType::otFloor ? TimeDiffFactor() : 0);
    Set.SetComment(Set_Comment->toPlainText());
}

void TSetForm::UpdateOKButton()
{
    bool ok = !Set_ID->text().isEmpty() && !Set_Name->text().isEmpty();
    // Without a list the ID is not compared at all. In fmCopy the ID taken over from the source is
    // found in the list, so OK stays disabled until another one is typed.
    if (ok && m_mode != TFormMode::fmUpdate && m_list)
        ok = !m_list->GetItemByID(Set_ID->text());
    btnOK->setEnabled(ok);
}

void TSetForm::okClicked()
{
    if (!btnOK->isEnabled())
        return;
    // The right is asked for only on the click; an enabled OK says no more than that the input is
    // complete.
    if (!TUserRights::MayWrite(TRightArea::raModelData)) {
        TMessages::NotAllowedBalloon(btnOK, false);
        return;
    }
    accept();
}

void TSetForm::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    // The list may have changed since the last check, and nothing here watches it. The focus goes
    // to the name when editing because the disabled ID field cannot take it.
    UpdateOKButton();
    (m_mode == TFormMode::fmUpdate ? Set_Name : Set_ID)->setFocus();
}

} // namespace kv
