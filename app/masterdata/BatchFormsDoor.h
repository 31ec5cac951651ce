#pragma once
// The batch windows over the marked levels as the main window reaches them: copying plan types,
// the three recalls, the info-list conversion and the customer correction centre. The main window
// keeps each window's selection between uses and hands it in and out as plain integers.

#include "app/shell/mainwindow/Subsystems.h"

#include <functional>

class QDialog;

namespace kv {

class TFormBatchBase;

class TBatchFormsDoor : public IBatchForms {
public:
    void ShowBatchForm(TBatchForm Form, QWidget *Owner, const TListOfCustomers &Customers, TCustomer *Current,
                       const std::vector<TLevel *> &Levels, std::array<int, 3> &Settings) override;
    void ShowCustomerCorrectionCenter(QWidget *Owner, const std::vector<TLevel *> &Levels, TCustomer *Current,
                                      const TListOfCustomers &Customers) override;
    // How the windows run modally (tests script them; empty: exec).
    std::function<int(QDialog &)> ModalRunner;

private:
    int run(TFormBatchBase &Form);
};

} // namespace kv
