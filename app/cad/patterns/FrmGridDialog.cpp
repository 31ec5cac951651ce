/*
 * Runs the "Pattern property" dialog: an embedded TFrameGrid edits one pattern, and OK writes the
 * result to every entry of the caller's list. Choosing "system" or "customer" only loads the
 * matching pattern into the frame or points the frame at another list. The move itself waits for
 * btOkClick, which asks applyOwnership about each entry. m_newSystemGrid carries the one pending
 * decision between the two, and every later load or choice resets it.
 */
#include "app/cad/patterns/FrmGridDialog.h"

#include "app/cad/patterns/FraGrid.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/levels/Customers.h"
#include "domain/timestandards/Grids.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv {

TFormGridProp::TFormGridProp(TProblemDomain *Domain, QWidget *Owner)
    : TDialogMainBase(QStringLiteral("FormGridProp"), Owner), m_domain(Domain)
{
    setWindowTitle(ResourceString("Pattern property"));
    setWindowFlag(Qt::Tool);
    setFixedSize(240, 450);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    FrameGrid = new TFrameGrid(Domain, this);
    layout->addWidget(FrameGrid, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btOk = new QPushButton(ResourceString("OK"), this);
    btOk->setDefault(true);
    btCancel = new QPushButton(ResourceString("Cancel"), this);
    buttons->addWidget(btOk);
    buttons->addWidget(btCancel);
    layout->addLayout(buttons);
    connect(btOk, &QPushButton::clicked, this, [this] { btOkClick(); });
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    // These two use clicked, which setChecked does not emit, so only the user's own choice
    // switches patterns. The look buttons below use toggled, so changes made by code update the OK
    // button too.
    connect(FrameGrid->rbSystem, &QRadioButton::clicked, this, [this] { FrameGridrbSystemClick(); });
    connect(FrameGrid->rbCustomer, &QRadioButton::clicked, this, [this] { FrameGridrbCustomerClick(); });
    for (QRadioButton *look : {FrameGrid->rbColor, FrameGrid->rbPattern, FrameGrid->rbBitmap})
        connect(look, &QRadioButton::toggled, this, [this] { updateOkButton(); });
    // The frame runs its own handler first; the dialog then reads the new look.
    FrameGrid->OnChange = [this](TFrameGrid *) { updateOkButton(); };
    // The swatches' colour dialogs show the form translucent.
    FrameGrid->ChooseColor = [this](QColor Start) -> std::optional<QColor> {
        setWindowOpacity(150.0 / 255.0);
        // The call blocks until the colour dialog closes, and the opacity is restored before
        // either return. A cancelled dialog gives an invalid colour, passed on as nullopt.
        const QColor chosen = QColorDialog::getColor(Start, this);
        setWindowOpacity(1.0);
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    };
    updateOkButton();
    updateCustomerChoice();
}

TFormGridProp::~TFormGridProp() = default;

// The list is borrowed and its first pattern is loaded at once. A null or empty list leaves the
// frame's pattern alone.
void TFormGridProp::SetGrids(TGridList *List)
{
    m_editedGrids = List;
    LoadFirstGrid();
}

void TFormGridProp::SetCustomer(TCustomer *Customer)
{
    m_customer = Customer;
    updateCustomerChoice();
}

void TFormGridProp::LoadFirstGrid()
{
    if (m_editedGrids && m_editedGrids->GetCount() > 0) {
        m_newSystemGrid = false;
        FrameGrid->LoadGrid(m_editedGrids->GetItems(0));
    }
    updateCustomerChoice();
    updateOkButton();
}

void TFormGridProp::updateCustomerChoice()
{
    // Without a customer there is no customer list to move the pattern to.
    if (!m_customer)
        FrameGrid->rbCustomer->setEnabled(false);
}

// A bitmap look without a picture cannot be confirmed; the other looks always can.
void TFormGridProp::updateOkButton()
{
    btOk->setEnabled(FrameGrid->Look() != TFrameGrid::TLook::Bitmap || FrameGrid->HasPicture());
}

// The kind and sub-type come from the pattern in the frame, but the key comes from the first entry
// of the edited list, so switching back and forth keeps looking for the same key.
TGrid *TFormGridProp::SwitchGrid(TGridList *List)
{
    if (!List || !m_editedGrids || m_editedGrids->GetCount() == 0)
        return nullptr;
    TGrid *edited = FrameGrid->GetEditedGrid();
    const TGridType kind = edited->GetGridType();
    const QString key = m_editedGrids->GetItems(0)->GetUserID();
    // For these two kinds the sub-type is part of the search; for the others kind and key are
    // enough.
    if (kind == TGridType::gtProgramCode || kind == TGridType::gtDepartment)
        return List->FindGrid(kind, key, edited->GetSubType());
    return List->FindGrid(kind, key);
}

void TFormGridProp::FrameGridrbSystemClick()
{
    if (FrameGrid->IsLoading())
        return;
    TSystemGridList *system = m_domain ? m_domain->GetSystemGridList() : nullptr;
    if (TGrid *found = SwitchGrid(system)) {
        m_newSystemGrid = false;
        FrameGrid->LoadGrid(found);
    } else if (system) {
        // The new system pattern is made on OK, so that Cancel leaves the system list as it was.
        FrameGrid->GetEditedGrid();
        FrameGrid->SetOwningList(system);
        m_newSystemGrid = true;
    }
    FrameGrid->ShowGrid();
    updateOkButton();
}

void TFormGridProp::FrameGridrbCustomerClick()
{
    if (FrameGrid->IsLoading() || !m_customer)
        return;
    // Choosing the customer withdraws a system pattern that was waiting for OK.
    m_newSystemGrid = false;
    if (TGrid *found = SwitchGrid(m_customer->GetGridList()))
        FrameGrid->LoadGrid(found);
    else {
        // Nothing is added to the customer's list yet; applyOwnership makes the copy on OK.
        FrameGrid->GetEditedGrid();
        FrameGrid->SetOwningList(m_customer->GetGridList());
    }
    FrameGrid->ShowGrid();
    updateOkButton();
}

TGrid *TFormGridProp::applyOwnership(TGrid *Grid, bool &DeleteGrid)
{
    DeleteGrid = false;
    const bool systemChosen = FrameGrid->rbSystem->isChecked();
    // An entry already on the chosen side needs no replacement, and without a customer nothing
    // moves. The caller then only assigns the edited look.
    if (!m_customer || Grid->GetIsSystemGrid() == systemChosen)
        return nullptr;
    if (!systemChosen) {
        // The customer's copy takes over the pattern's object, as TGrid::SetAsCustomer does for an
        // owner that publishes its pattern list; the customer reaches its list directly.
        if (TGrid *copy = Grid->SetAsCustomer(m_customer))
            return copy;
        auto *copy = static_cast<TGrid *>(m_customer->GetGridList()->Add());
        copy->Assign(Grid);
        // The object is taken out of Grid before the copy receives it, so it moves instead of
        // being shared. The pointer must be read before Grid is cleared.
        TGridObject *object = Grid->GridObjectRef();
        Grid->SetGridObject(nullptr);
        copy->SetGridObject(object);
        return copy;
    }
    // The flag is cleared with the first entry, so a list of three patterns still adds only one
    // system pattern. It must exist before SetAsSystem is called below.
    if (m_newSystemGrid && m_domain && m_domain->GetSystemGridList()) {
        auto *created = static_cast<TGrid *>(m_domain->GetSystemGridList()->Add());
        created->Assign(FrameGrid->GetEditedGrid());
        m_newSystemGrid = false;
    }
    TGrid *replacement = Grid->SetAsSystem();
    // Without a system twin the customer pattern stays: deleting it would lose the pattern.
    DeleteGrid = replacement != nullptr;
    return replacement;
}

void TFormGridProp::btOkClick()
{
    if (m_editedGrids) {
        // Going from the last index down keeps the indexes still to come valid if deleting an
        // entry shortens the list.
        for (int i = m_editedGrids->GetCount() - 1; i >= 0; --i) {
            TGrid *entry = m_editedGrids->GetItems(i);
            bool deleteEntry = false;
            if (TGrid *replacement = applyOwnership(entry, deleteEntry)) {
                // The slot takes the replacement and its look first; the old entry goes last, so
                // the list does not point at a deleted pattern. On a move to the customer
                // deleteEntry is false and the system pattern remains.
                m_editedGrids->SetItems(i, replacement);
                replacement->Assign(FrameGrid->GetEditedGrid());
                if (deleteEntry)
                    entry->Delete();
            } else
                entry->Assign(FrameGrid->GetEditedGrid());
        }
    }
    accept();
}

// Returns true only after OK. Grids is changed in place and must, like Customer, live until the
// call returns.
bool TPatternPropertyDialog::Execute(TGridList &Grids, TCustomer *Customer)
{
    TFormGridProp dialog(m_domain, QApplication::activeWindow());
    dialog.SetGrids(&Grids);
    dialog.SetCustomer(Customer);
    dialog.LoadFirstGrid();
    return dialog.exec() == QDialog::Accepted;
}

} // namespace kv
