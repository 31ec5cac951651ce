#include "app/masterdata/FraNIRCatalogues.h"

#include "app/masterdata/FrmEditNIRImpurity.h"
#include "app/shell/bases/SummaryChart.h"
#include "domain/quality/NIRImpurities.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "platform/rtl/Translate.h"

#include <QLabel>
#include <QTreeWidget>

namespace kv {

TFrameNIRCatalogueList::TFrameNIRCatalogueList(const QString &Name, const QString &ClassName, QWidget *Parent)
    : TFrameStdList(Name, Parent)
{
    setObjectName(Name);
    obGen->SetPDClassName(ClassName);
    SetHideHeader(true);
    SetWriteArea(TRightArea::raQualityInspec);
    SetButtons({TStdButton::sbNew, TStdButton::sbEdit, TStdButton::sbDelete});
    RunModal = [](QDialog &Dialog) { return Dialog.exec(); };
}

void TFrameNIRCatalogueList::SetBasisSetAndCustomer(TBasisSet *BasisSet, TCustomer *Customer)
{
    m_basisSet = BasisSet;
    SetList(BasisSet ? ListOf(*BasisSet) : nullptr);
    if (Customer == m_customer) {
        Reload();
        return;
    }
    SetCustomer(Customer);
}

void TFrameNIRCatalogueList::SetCustomer(TCustomer *Customer)
{
    ChartSumming->Clear();
    m_customer = Customer;
    Reload();
}

void TFrameNIRCatalogueList::EditItem() { editObject(false); }

void TFrameNIRCatalogueList::NewItem()
{
    if (!GetList() || !MayWrite())
        return;
    for (;;) {
        if (!editObject(true))
            return;
        const TUser *user = TUserList::GetActiveUser();
        if (!user || !user->GetSettings() || !user->GetSettings()->GetAutoCreate())
            return;
    }
}

bool TFrameNIRCatalogueList::editObject(bool New)
{
    std::unique_ptr<TFormEditBase> dialog = CreateDialog();
    dialog->SetEditable(MayWrite());
    dialog->SetList(GetList());
    if (!New) {
        TBaseObject *selected = GetSelectedItem();
        if (!selected)
            return false;
        dialog->SetObject(selected);
    }
    dialog->SetNewMode(New);
    const bool ok = RunModal(*dialog) == QDialog::Accepted;
    if (ok)
        MarkEdited();
    if (!ok)
        return false;
    if (!New) {
        UpdateListItem(dialog->GetObject());
        return false;
    }
    MarkAdded();
    // The insert's notification may come later (or not at all in a bulk load): the row is made here.
    if (dialog->GetObject() && !FindItem(dialog->GetObject()))
        AddListItem(dialog->GetObject());
    SelectObject(dialog->GetObject());
    return true;
}

// ---- impurities ---------------------------------------------------------------------------------------

TFrameNIRImpurityList::TFrameNIRImpurityList(QWidget *Parent)
    : TFrameNIRCatalogueList(QStringLiteral("FrameNIRImpurityList"), QStringLiteral("TNIRImpurity"), Parent)
{
    pnHeader->setText(ResourceString("NIR Impurities"));
    lvList->setColumnCount(ColumnCount);
    lvList->setHeaderLabels({ResourceString("ID"), ResourceString("Name"), ResourceString("Short/Column Name"),
                             ResourceString("Comment/Note")});
}

TBaseList *TFrameNIRImpurityList::ListOf(TBasisSet &BasisSet) const { return BasisSet.GetNIRImpurityList(); }

std::unique_ptr<TFormEditBase> TFrameNIRImpurityList::CreateDialog()
{
    auto dialog = std::make_unique<TFormEditNIRImpurity>(this);
    dialog->panelHeader->setText(ResourceString("NIR Impurity"));
    dialog->SetBasisSetAndCustomer(GetBasisSet(), GetCustomer());
    return dialog;
}

QTreeWidgetItem *TFrameNIRImpurityList::AddListItem(TBaseObject *Obj)
{
    QTreeWidgetItem *item = TFrameNIRCatalogueList::AddListItem(Obj);
    if (auto *impurity = dynamic_cast<TNIRImpurity *>(Obj); item && impurity) {
        item->setText(colShortName, impurity->GetShortName());
        item->setText(colComment, impurity->GetComment());
    }
    return item;
}

void TFrameNIRImpurityList::UpdateListItem(TBaseObject *Obj)
{
    TFrameNIRCatalogueList::UpdateListItem(Obj);
    QTreeWidgetItem *item = FindItem(Obj);
    if (auto *impurity = dynamic_cast<TNIRImpurity *>(Obj); item && impurity) {
        item->setText(colShortName, impurity->GetShortName());
        item->setText(colComment, impurity->GetComment());
    }
}

// ---- risk points --------------------------------------------------------------------------------------

TFrameNIRRiscPointList::TFrameNIRRiscPointList(QWidget *Parent)
    : TFrameNIRCatalogueList(QStringLiteral("FrameNIRRiscPointList"), QStringLiteral("TNIRRiscPoint"), Parent)
{
    pnHeader->setText(ResourceString("NIR Risc Points"));
    lvList->setColumnCount(ColumnCount);
    lvList->setHeaderLabels({ResourceString("ID"), ResourceString("Name"), ResourceString("Comment/Note")});
}

TBaseList *TFrameNIRRiscPointList::ListOf(TBasisSet &BasisSet) const { return BasisSet.GetNIRRiscPointList(); }

std::unique_ptr<TFormEditBase> TFrameNIRRiscPointList::CreateDialog()
{
    auto dialog = std::make_unique<TFormEditBase>(QStringLiteral("FormEditNIRRiscPoint"), this);
    dialog->panelHeader->setText(ResourceString("NIR Risc Point"));
    dialog->setWindowTitle(ResourceString("NIR Risc Point"));
    return dialog;
}

QTreeWidgetItem *TFrameNIRRiscPointList::AddListItem(TBaseObject *Obj)
{
    QTreeWidgetItem *item = TFrameNIRCatalogueList::AddListItem(Obj);
    if (item && Obj)
        item->setText(colComment, Obj->GetComment());
    return item;
}

void TFrameNIRRiscPointList::UpdateListItem(TBaseObject *Obj)
{
    TFrameNIRCatalogueList::UpdateListItem(Obj);
    if (QTreeWidgetItem *item = FindItem(Obj); item && Obj)
        item->setText(colComment, Obj->GetComment());
}

} // namespace kv
