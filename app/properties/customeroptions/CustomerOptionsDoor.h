#pragma once
// The customer options as the main window reaches them: its "Default Customer Options" item opens
// the form on the default customer, its Customer
// menu on the current customer. The program installs it on the main window's doors.

#include "app/shell/mainwindow/Subsystems.h"

namespace kv {

class TCustomerOptionsDoor : public ISettingsDialogs {
public:
    // Owner (not owned) is the window the modal form opens on.
    explicit TCustomerOptionsDoor(QWidget *Owner) : m_owner(Owner) {}
    void ShowDefaultCustomerOptions() override;
    bool EditCustomerOptions(QWidget *Owner, TCustomer &Customer) override;
    void SetCustomerOptionsStartPage(int Entry) override;

private:
    QWidget *m_owner;
};

} // namespace kv
