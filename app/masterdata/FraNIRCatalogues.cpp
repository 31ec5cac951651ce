/*
 * Sets up three list frames over one basis set's catalogue, all built on a shared constructor that
 * fixes the write right, the buttons and the observed class. Each frame supplies the list to show,
 * the dialog that edits an entry and the texts of the columns after ID and name. The impurity and
 * profile dialogs receive the basis set and customer before they are handed out; the risk-point
 * dialog is the plain one and gets neither.
 */
#include "app/masterdata/FraNIRCatalogues.h"

#include "app/masterdata/FrmEditNIRImpurity.h"
#include "app/masterdata/FrmEditNIRProfile.h"
#include "app/shell/bases/FormEditBase.h"
#include "app/shell/bases/SummaryChart.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/NIRImpurities.h"
#include "domain/timestandards/BasisSet.h"
#include "platform/rtl/Translate.h"

#include <QLabel>
#include <QTreeWidget>

namespace kv {

TFrameNIRCatalogueList::TFrameNIRCatalogueList(const QString &Name, const QString &ClassName, QWidget *Parent)
    : TBasisSetDialogListFrame(Name, Parent)
{
    setObjectName(Name);
    obGen->SetPDClassName(ClassName);
    SetHideHeader(true);
    SetWriteArea(TRightArea::raQualityInspec);
    SetButtons({TStdButton::sbNew, TStdButton::sbEdit, TStdButton::sbDelete});
}

void TFrameNIRCatalogueList::SetCustomer(TCustomer *Customer)
{
    // The chart is emptied before the switch, and the customer is stored before Reload so that the
    // reload already works with the new one.
    ChartSumming->Clear();
    m_customer = Customer;
    Reload();
}

// ---- impurities ---------------------------------------------------------------------------------------

TFrameNIRImpurityList::TFrameNIRImpurityList(QWidget *Parent)
    : TFrameNIRCatalogueList(QStringLiteral("FrameNIRImpurityList"), QStringLiteral("TNIRImpurity"), Parent)
{
    pnHeader->setText(ResourceString("NIR Impurities"));
    // The count comes from the column enum, so the labels below must keep the enum's order and
    // number.
    lvList->setColumnCount(ColumnCount);
    lvList->setHeaderLabels({ResourceString("ID"), ResourceString("Name"), ResourceString("Short/Column Name"),
                             ResourceString("Comment/Note")});
}

TBaseList *TFrameNIRImpurityList::ListOf(TBasisSet &BasisSet) const { return BasisSet.GetNIRImpurityList(); }

std::unique_ptr<TFormEditBase> TFrameNIRImpurityList::CreateDialog()
{
    auto dialog = std::make_unique<TFormEditNIRImpurity>(this);
    dialog->panelHeader->setText(ResourceString("NIR Impurity"));
    // The dialog gets the frame's basis set and customer as they are at this moment; one created
    // earlier would not follow a later change.
    dialog->SetBasisSetAndCustomer(GetBasisSet(), GetCustomer());
    return dialog;
}

void TFrameNIRImpurityList::ShowRowColumns(QTreeWidgetItem &Item, TBaseObject &Obj)
{
    // An object of another class leaves both cells as they are.
    if (auto *impurity = dynamic_cast<TNIRImpurity *>(&Obj)) {
        Item.setText(colShortName, impurity->GetShortName());
        Item.setText(colComment, impurity->GetComment());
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
    // ID, name and comment need no editor class of their own; the object name tells this dialog
    // apart from other plain ones.
    auto dialog = std::make_unique<TFormEditBase>(QStringLiteral("FormEditNIRRiscPoint"), this);
    dialog->panelHeader->setText(ResourceString("NIR Risc Point"));
    dialog->setWindowTitle(ResourceString("NIR Risc Point"));
    return dialog;
}

void TFrameNIRRiscPointList::ShowRowColumns(QTreeWidgetItem &Item, TBaseObject &Obj)
{
    // No cast is needed, since the comment is already part of TBaseObject.
    Item.setText(colComment, Obj.GetComment());
}

// ---- hygiene profiles ---------------------------------------------------------------------------------

TFrameNIRProfileList::TFrameNIRProfileList(QWidget *Parent)
    : TFrameNIRCatalogueList(QStringLiteral("FrameNIRProfileList"), QStringLiteral("TNIRHygieneProfile"), Parent)
{
    lvList->setColumnCount(ColumnCount);
    QStringList captions{ResourceString("ID"), ResourceString("Name")};
    // Impurities count from 1, so these captions fill columns 2 to 6 and "Comment" lands on column
    // 7, where colComment points.
    for (int n = 1; n <= 5; ++n)
        captions << ResourceString("Impurity %1").arg(n);
    captions << ResourceString("Comment");
    lvList->setHeaderLabels(captions);
}

TBaseList *TFrameNIRProfileList::ListOf(TBasisSet &BasisSet) const { return BasisSet.GetNIRHygieneProfileList(); }

std::unique_ptr<TFormEditBase> TFrameNIRProfileList::CreateDialog()
{
    auto dialog = std::make_unique<TFormEditNIRProfile>(this);
    dialog->SetBasisSetAndCustomer(GetBasisSet(), GetCustomer());
    dialog->panelHeader->setText(ResourceString("NIR Hygiene Profile"));
    return dialog;
}

void TFrameNIRProfileList::ShowRowColumns(QTreeWidgetItem &Item, TBaseObject &Obj)
{
    auto *profile = dynamic_cast<TNIRHygieneProfile *>(&Obj);
    if (!profile)
        return;
    // Impurity 1 goes to column 2 and impurity 5 to column 6, just before colComment.
    for (int n = 1; n <= 5; ++n)
        Item.setText(colImpurity1 + n - 1, profile->ImpurityShortName(n));
    Item.setText(colComment, profile->GetComment());
}

} // namespace kv
