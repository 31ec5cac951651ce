/*
 * Opens a batch window modally over the given levels and carries its item selection in from the
 * caller's integers and back out. The form is built first, filled from as many words as that
 * window keeps, refreshed and run, and its selection is written back when the scope ends. The
 * correction centre takes the same modal path without a selection.
 */
#include "app/masterdata/BatchFormsDoor.h"

#include "app/masterdata/FrmChangeInfoFromLists.h"
#include "app/masterdata/FrmCopyPlanTypeInfo.h"
#include "app/masterdata/FrmCustomerCorrectionCenter.h"
#include "app/masterdata/FrmRecallBasisModelInfo.h"
#include "app/masterdata/FrmRecallFloorTypeInfo.h"
#include "app/masterdata/FrmRecallServiceProfileInfo.h"
#include "platform/rtl/ScopeGuard.h"

#include <memory>

namespace kv {

namespace {

std::unique_ptr<TFormBatchBase> makeForm(TBatchForm Form, QWidget *Owner, const std::vector<TLevel *> &Levels, TCustomer *Current,
                                         const TListOfCustomers &Customers)
{
    switch (Form) {
    case TBatchForm::CopyPlanTypes: return std::make_unique<TFormCopyPlanTypeInfo>(Owner, Levels, Current, Customers);
    case TBatchForm::ChangeConnectionInfo: return std::make_unique<TFormChangeInfoFromLists>(Owner, Levels, Current, Customers);
    case TBatchForm::RecallBasisModelInfo: return std::make_unique<TFormRecallBasisModelInfo>(Owner, Levels, Current, Customers);
    case TBatchForm::RecallServiceProfileInfo: return std::make_unique<TFormRecallServiceProfileInfo>(Owner, Levels, Current, Customers);
    case TBatchForm::RecallFloorTypeInfo: return std::make_unique<TFormRecallFloorTypeInfo>(Owner, Levels, Current, Customers);
    }
    // Reached for a value outside the enumeration; ShowBatchForm then returns with Settings
    // untouched.
    return nullptr;
}

// The selection's words as the main window keeps them: one integer for the copy, a 16-bit value
// for the conversion, three integers for the recalls.
int wordsKept(TBatchForm Form)
{
    switch (Form) {
    case TBatchForm::CopyPlanTypes:
    case TBatchForm::ChangeConnectionInfo: return 1;
    default: return 3;
    }
}

} // namespace

// Callers drop the result, so a cancelled window hands its selection back just like a confirmed
// one.
int TBatchFormsDoor::run(TFormBatchBase &Form) { return ModalRunner ? ModalRunner(Form) : Form.exec(); }

void TBatchFormsDoor::ShowBatchForm(TBatchForm Form, QWidget *Owner, const TListOfCustomers &Customers, TCustomer *Current,
                                    const std::vector<TLevel *> &Levels, std::array<int, 3> &Settings)
{
    std::unique_ptr<TFormBatchBase> form = makeForm(Form, Owner, Levels, Current, Customers);
    if (!form)
        return;
    const int words = wordsKept(Form);
    std::array<std::uint32_t, 3> in{};
    // Words beyond the kept count stay zero in the form, and their entries in Settings are not
    // touched on the way back either.
    for (int w = 0; w < words; ++w)
        in[std::size_t(w)] = std::uint32_t(Settings[std::size_t(w)]);
    // A negative integer widens to 32 bits with its upper half set: -32768 becomes 0xFFFF8000, and
    // the mask leaves 0x8000, item 15 alone.
    if (Form == TBatchForm::ChangeConnectionInfo)
        in[0] &= 0xFFFFu;
    form->SetItems(TBatchItems(in));
    form->RefreshStart();
    // The selection goes back also when the window ends with an error.
    const auto keep = OnScopeExit([&] {
        // The guard is declared after the form and so runs before the form is destroyed; swapping
        // the two would read a dead window.
        const std::array<std::uint32_t, 3> out = form->GetItems().Words();
        for (int w = 0; w < words; ++w)
            Settings[std::size_t(w)] = int(out[std::size_t(w)]);
    });
    run(*form);
}

void TBatchFormsDoor::ShowCustomerCorrectionCenter(QWidget *Owner, const std::vector<TLevel *> &Levels, TCustomer *Current,
                                                   const TListOfCustomers &Customers)
{
    TFormCustomerCorrectionCenter form(Owner, Levels, Current, Customers);
    run(form);
}

} // namespace kv
