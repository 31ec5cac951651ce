#pragma once
// The "Select search" pick list: its caller fills lbSearch (entries may carry an object), shows it
// modally and, with OK, reads the chosen entries. Several entries can be chosen; the list is kept
// sorted and laid out in columns of 280 pixels. A double click chooses like OK.

#include "app/shell/bases/FormBase.h"

#include <QStringList>

#include <vector>

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kv {

class TBaseObject;

class TFormSearchSelect : public TDialogMainBase {
    Q_OBJECT
public:
    static constexpr int ColumnWidth = 280;

    explicit TFormSearchSelect(QWidget *Owner = nullptr);

    // Adds an entry (Obj not owned, may be nullptr); returns it (owned by the list).
    QListWidgetItem *AddEntry(const QString &Text, TBaseObject *Obj = nullptr);
    // The chosen entries' texts, in list order.
    QStringList SelectedTexts() const;
    // The object of an entry; nullptr when none.
    static TBaseObject *ObjectOf(const QListWidgetItem *Item);
    // The number of list columns (at least one).
    int ColumnCount() const { return m_columns; }

    QListWidget *lbSearch;
    QPushButton *btnOK, *bitbtnCancel, *bitbtnHelp;

protected:
    void resizeEvent(QResizeEvent *Event) override;
    void showEvent(QShowEvent *Event) override;

private:
    int m_columns = 3;
};

} // namespace kv
