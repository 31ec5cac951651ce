#pragma once
// The dialog in which the user chooses the columns a property manager shows: every column that is
// not always shown, ticked when shown, in alphabetical order. OK appends the newly ticked columns
// to the layout (in that order) and takes the unticked ones out; Cancel changes nothing. At most
// 80 columns can be ticked; the refusal is explained by a balloon the first six times.

#include "app/shell/bases/FormBase.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QWidget;

namespace kv::props {
class TColumn;
class TPropManager;
}

namespace kv {

class TFormPropLayout : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFormPropLayout(QWidget *Owner = nullptr);

    // Lists Manager's columns (nothing for nullptr); the manager is changed only by OK.
    void Fill(props::TPropManager *Manager);
    // Unticks Changed again when more than 80 are ticked.
    void CheckLimit(QListWidgetItem *Changed);
    void CheckAll();
    void UncheckAll();
    // How often the refusal was explained since the dialog was made.
    int Warnings() const { return m_warnings; }
    // The column an item stands for.
    static props::TColumn *ColumnOf(const QListWidgetItem *Item);

    static constexpr int MaxShown = 80;

    QListWidget *cbProps = nullptr;
    QWidget *Panel03 = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnHelp = nullptr;
    QPushButton *btSelectAll = nullptr;
    QPushButton *btSelectNone = nullptr;

    void done(int Result) override;

protected:
    void keyPressEvent(QKeyEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void apply();
    void setColumns(int Count);

    props::TPropManager *m_manager = nullptr;
    int m_warnings = 0;
    bool m_filling = false;
};

} // namespace kv
