/*
 * Links one method of the owner's object set to the object, together with its own times.
 * SetOwnerObject stores the object from which kind() and fillMethods find that set, so the box has
 * nothing to offer before it. A change of owner, mode or shown object rebuilds the box. ShowObject
 * copies the object method into the fields, StoreObject copies them back, and UpdateOKButton
 * judges the same choice that storing uses.
 */
#include "app/masterdata/FrmEditObjMeth.h"

#include "app/components/values/GridBox.h"
#include "app/components/values/MemoMask.h"
#include "app/masterdata/FrmEditObject.h"
#include "app/masterdata/MethodTimes.h"
#include "app/shell/StdFunctions.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QLineEdit>
#include <QPushButton>

namespace kv {

TFormEditObjMeth::TFormEditObjMeth(QWidget *Owner) : TFormEditBase(QStringLiteral("FormEditObjMeth"), Owner)
{
    setFixedSize(560, 420);
    setWindowTitle(ResourceString("Edit object method"));
    SetWriteArea(TRightArea::raKeyFigures);
    // An object method has no ID or name of its own: the method gives them.
    QGridLayout *fields = FieldGrid();
    // An empty cell gives no item and a nested layout gives an item without a widget, so both are
    // tested before hiding.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col)
            if (QLayoutItem *item = fields->itemAtPosition(row, col); item && item->widget())
                item->widget()->hide();
    // Hidden widgets still hold their cells, so rowCount() includes their rows and the new fields
    // go below them.
    int row = fields->rowCount();
    edObjectName = new QLineEdit(this);
    edObjectName->setObjectName(QStringLiteral("edObjectName"));
    edObjectName->setReadOnly(true);
    fields->addWidget(new QLabel(ResourceString("Object"), this), row, 0);
    fields->addWidget(edObjectName, row++, 1);
    cbMethods = new components::TGridBox(this);
    cbMethods->setObjectName(QStringLiteral("cbMethods"));
    cbMethods->SetDropDownRows(15);
    edMethodName = new QLineEdit(this);
    edMethodName->setObjectName(QStringLiteral("edMethodName"));
    edMethodName->setReadOnly(true);
    auto *method = new QHBoxLayout;
    method->addWidget(cbMethods);
    method->addWidget(edMethodName, 1);
    fields->addWidget(new QLabel(ResourceString("Method"), this), row, 0);
    fields->addLayout(method, row++, 1);
    cbStandard = new QCheckBox(ResourceString("Use this as a standard method for the object."), this);
    cbStandard->setObjectName(QStringLiteral("cbStandard"));
    fields->addWidget(cbStandard, row++, 1);
    pnTimes = new TMethodTimes(this);
    fields->addWidget(pnTimes, row++, 0, 1, 2);
    cbMethods->OnChange = [this] {
        TMethod *chosen = ChosenMethod();
        edMethodName->setText(chosen ? chosen->GetText() : QString());
        UpdateOKButton();
    };
}

int TFormEditObjMeth::kind() const
{
    const TObjectBaseSet *set = ObjectSetAbove(m_owner);
    // The floor kind, which the object editor leaves out, counts here.
    return set ? int(set->GetObjectType()) : 0;
}

// m_owner is set first because kind() and fillMethods read it. A null object empties the name,
// gives kind 0, switches the furnish levels off and leaves the method box without rows.
void TFormEditObjMeth::SetOwnerObject(TCustomObject *Object)
{
    m_owner = Object;
    edObjectName->setText(Object ? Object->GetText() : QString());
    pnTimes->SetObjectKind(kind());
    const TObjectBaseSet *set = ObjectSetAbove(Object);
    pnTimes->SetFurnish(set && set->GetObjectType() == TObjectType::otFloor, set);
    // A new object method starts with every furnish level automated.
    pnTimes->SetFurnishTable(UniformFurnishTable(0, true));
    fillMethods();
}

void TFormEditObjMeth::SetNewMode(bool Value)
{
    TFormEditBase::SetNewMode(Value);
    cbMethods->setEnabled(Value);
    fillMethods();
}

TObjectMethod *TFormEditObjMeth::objectMethod() const { return dynamic_cast<TObjectMethod *>(GetObject()); }

void TFormEditObjMeth::fillMethods()
{
    // The set's methods the object does not use yet, and the edited one; the choice stays.
    const QString text = cbMethods->text();
    cbMethods->Items().Clear();
    // Runs on the early return for a missing set too, so the box gets its text back after the
    // clearing and the matching row is looked up among the new items.
    const auto chosen = OnScopeExit([this, text] {
        cbMethods->setText(text);
        cbMethods->UpdateItemIndexFromText();
        TMethod *method = ChosenMethod();
        edMethodName->setText(method ? method->GetText() : QString());
    });
    const TObjectBaseSet *set = ObjectSetAbove(m_owner);
    TMethodList *methods = set ? set->GetMethodList() : nullptr;
    if (!methods)
        return;
    TObjectMethodList *used = m_owner ? m_owner->GetObjectMethodList() : nullptr;
    const TObjectMethod *edited = objectMethod();
    for (int i = 0, n = methods->GetCount(); i < n; ++i) {
        TMethod *method = methods->GetItems(i);
        if (method->IsBaseMethod())
            continue;
        TObjectMethod *user = used ? used->FindItem(method) : nullptr;
        // With methods A, B and C in the set and A and B used by the object, editing B offers B
        // and C, while a new object method, where edited is null, offers only C.
        if (user && user != edited)
            continue;
        cbMethods->Items().AddObject(TStdFunctions::GetIDNameText(method), method);
    }
}

TMethod *TFormEditObjMeth::ChosenMethod() const { return dynamic_cast<TMethod *>(cbMethods->GetSelectedObject()); }

void TFormEditObjMeth::ShowObject()
{
    TObjectMethod *meth = objectMethod();
    if (!meth)
        return;
    fillMethods();
    TMethod *method = meth->GetMethod();
    // The standard method is never offered: its row stays unselected.
    cbMethods->setText(meth->GetUserID());
    // Selecting nullptr for the standard method is meant to leave ChosenMethod() empty, the case
    // in which StoreObject leaves that method alone.
    cbMethods->SelectObject(method && !method->IsBaseMethod() ? method : nullptr);
    edMethodName->setText(method && !method->IsBaseMethod() ? method->GetText() : QString());
    cbStandard->setChecked(meth->GetStandardMethod());
    pnTimes->ShowMethod(meth);
    meComment->setPlainText(meth->GetComment());
}

void TFormEditObjMeth::StoreObject()
{
    TObjectMethod *meth = objectMethod();
    if (!meth)
        return;
    TMethod *chosen = ChosenMethod();
    // With no row chosen, a standard method is kept, since the box never offers it and nullptr
    // would detach it. Any other method is replaced by the choice, even by nullptr.
    if (chosen || !meth->GetMethod() || !meth->GetMethod()->IsBaseMethod())
        meth->SetMethod(chosen);
    meth->SetStandardMethod(cbStandard->isChecked());
    pnTimes->StoreMethod(*meth);
    meth->SetComment(meComment->toPlainText());
}

void TFormEditObjMeth::UpdateOKButton()
{
    if (!cbMethods)
        return; // the base constructor's call
    TMethod *chosen = ChosenMethod();
    TObjectMethod *meth = objectMethod();
    const bool standard = meth && meth->GetMethod() && meth->GetMethod()->IsBaseMethod();
    bool ok = (chosen || standard) && GetList() && GetEditable() && MayWrite();
    // In new mode a row is required whatever the object holds, and its user ID must not occur in
    // the list yet.
    if (ok && GetNewMode()) {
        auto *used = dynamic_cast<TObjectMethodList *>(GetList());
        ok = chosen && !(used && used->FindItem(chosen->GetUserID()));
    }
    btnOK->setEnabled(ok);
}

void TFormEditObjMeth::showEvent(QShowEvent *Event)
{
    TFormEditBase::showEvent(Event);
    static const char *const headers[] = {"", KV_TR_NOOP("Inventory method"), KV_TR_NOOP("Floor method"),
                                          KV_TR_NOOP("Wall method"), KV_TR_NOOP("Ceiling method"),
                                          KV_TR_NOOP("Supplementary time method"), KV_TR_NOOP("Window method"),
                                          KV_TR_NOOP("Outdoor method")};
    // The kind is the index into headers, so the texts must stay in the order of TObjectType's
    // values: kind 2 gives "Floor method". Kind 0, for no set, and values above 7 show an empty
    // header.
    const int k = kind();
    panelHeader->setText(k >= 1 && k <= 7 ? ResourceString(headers[k]) : QString());
    UpdateOKButton();
}

} // namespace kv
