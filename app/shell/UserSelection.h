#pragma once
// Picks another user from the facade's user list, the logged-on user left out.

#include "app/shell/bases/FormBase.h"

#include <cstdint>

class QPushButton;
class QTreeWidget;

namespace kv {

class TUserList;

class TFrUserSelection : public TDialogMainBase {
    Q_OBJECT
public:
    // Fills the list from Users (the facade's user list when nullptr).
    explicit TFrUserSelection(QWidget *Owner = nullptr, TUserList *Users = nullptr);
    // The selected row's ID; 0 when no row is selected.
    std::int32_t SelectedID() const;
    QTreeWidget *List() const { return m_list; }
    QPushButton *OKButton() const { return m_ok; }

protected:
    void keyPressEvent(QKeyEvent *Event) override;

private:
    QTreeWidget *m_list;
    QPushButton *m_ok;
};

} // namespace kv
