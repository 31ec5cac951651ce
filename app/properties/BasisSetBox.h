#pragma once
// The "Current basis model set:" box on the "Basis Set" tab of the key-figures pages: it lists the
// basis sets, makes the chosen one current (leaving the selected customer first, whose set would
// win), refreshes the basis-model pages, also for the set already current, and shows the set's
// name beside it.
//
// OWNERSHIP: made by the property pages, a child of the main window; its widgets belong to the
// page.

#include "domain/vocabulary/StateEnums.h"

#include <QObject>

class QComboBox;
class QLineEdit;
class QWidget;

namespace kv {

class TBasisSet;
class TMainForm;
class TObject;

class TBasisSetBox : public QObject {
public:
    explicit TBasisSetBox(TMainForm &Form);

    QComboBox &Box() const { return *m_box; }
    QLineEdit &Name() const { return *m_name; }
    // The domain's basis sets by user ID, the current one chosen; nothing chosen without one.
    void Fill();
    // The user chose an item (also the chosen one again).
    void Changed();
    // A basis set was stored, added or deleted: the list is read again and the set the box
    // showed stays chosen (none once it is deleted).
    void obBasisSet2Update(TObject *Obj, TUpdateType Kind);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // Lists the domain's sets but Leaving, Chosen chosen when listed.
    void fill(const TBasisSet *Chosen, const TObject *Leaving);
    void selectFirstNode();
    // Puts the box and the name edit into the page's head, after its caption and "..." button.
    void placeBesideCaption(QWidget &Page);

    TMainForm &m_form;
    QComboBox *m_box = nullptr;
    QLineEdit *m_name = nullptr;
};

} // namespace kv
