#pragma once
// The property pages as the program installs them, over the calculable customer on the program's
// own database, with the runtime switches at their defaults before and after each case.
#include "app/shell/mainwindow/tests/CalculableCustomer.h"
#include "app/shell/mainwindow/tests/ProgramFixture.h"

#include "app/properties/PropertyPages.h"
#include "domain/users/UserSettings.h"

#include <QItemSelectionModel>

namespace kv::test {

class TPagesFixture : public TProgramFixture {
protected:
    void SetUp() override
    {
        TProgramFixture::SetUp();
        prompt.DefaultResult = TModalResult::mrOk;
        installDoors = [](TMainForm &Form) { InstallPropertyPages(Form); };
        TUserList::GetTemporaryBehaviours().SetDefaultValues();
    }
    void TearDown() override
    {
        TUserList::GetTemporaryBehaviours().SetDefaultValues();
        TProgramFixture::TearDown();
    }
    // The customer with its basis set stored, the window remembered.
    TBasisSet *buildCustomer(TMainForm &Form)
    {
        form = &Form;
        TUserList::GetActiveUser()->GetSettings()->SetTipCreateCustomer(false);
        customer.Build(Form);
        return static_cast<TCustomer *>(Form.PD().GetLevelList()->GetItemByID(QStringLiteral("CU")))->GetBasisSet();
    }
    // Every node loaded and shown.
    void showTree()
    {
        form->LoadSubtreeChildren(form->TreeModel()->Root());
        form->LoadSubtreeChildren(form->TreeModel()->Root());
        form->MainTree()->expandAll();
    }
    TLevel *room(int I) const
    {
        TLevelTreeModel::TNode *node = form->TreeModel()->FindByOID(customer.Rooms[size_t(I)]);
        return node ? node->Data.Level : nullptr;
    }
    // Selects the level (none: the database root) as a click does, with the delayed refresh.
    void select(TLevel *Level)
    {
        const QModelIndex index = form->TreeModel()->IndexOf(Level ? form->FindTreeNode(Level) : form->TreeModel()->Root());
        form->MainTree()->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        form->Doors().PropertyPages->RefreshLevelProperties(true);
        form->SetBrowseModeButtons();
    }
    TPropertyPages &pages() const { return static_cast<TPropertyPages &>(*form->Doors().PropertyPages); }

    TMainForm *form = nullptr;
    TCalculableCustomer customer;
};

} // namespace kv::test
