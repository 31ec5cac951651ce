#pragma once
// The base of the list frames of one basis set's objects (service profiles, room groups, quality
// profiles, additional requirements, the NIR catalogue) that count the customer's rooms using each
// object: the basis set and customer shown, and the user's AutoCreate that repeats a confirmed
// new-object editor. Nothing is owned.

#include "app/shell/bases/FrameStdList.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace kv {

class TBasisSet;
class TCustomer;
class TFormEditBase;

class TBasisSetListFrame : public TFrameStdList {
    Q_OBJECT
public:
    using TFrameStdList::TFrameStdList;

    // A different basis set empties the chart and shows its list.
    void SetBasisSet(TBasisSet *BasisSet);
    TBasisSet *GetBasisSet() const { return m_basisSet; }
    // A different customer empties the chart and, with a basis set, reloads.
    virtual void SetCustomer(TCustomer *Customer);
    TCustomer *GetCustomer() const { return m_customer; }
    void SetBasisSetAndCustomer(TBasisSet *BasisSet, TCustomer *Customer);

protected:
    // The basis set's list this frame shows.
    virtual TBaseList *ListOf(TBasisSet &BasisSet) const = 0;

    TBasisSet *m_basisSet = nullptr;
    TCustomer *m_customer = nullptr;
};

// A basis-set list frame whose objects are edited in an edit dialog: the dialog gets the frame's
// list (and, to edit, the selected object), is editable with the frame's write right, and a
// confirmed new object's row is selected. A frame built on it names its dialog (CreateDialog) and
// the columns of its rows beyond ID and name (ShowRowColumns).
class TBasisSetDialogListFrame : public TBasisSetListFrame {
    Q_OBJECT
public:
    using TBasisSetListFrame::TBasisSetListFrame;

    void EditItem() override;
    // Repeats the dialog while it is confirmed and the user's AutoCreate is on.
    void NewItem() override;
    // The ID and name, then the kind's own columns (ShowRowColumns), on adding and on each change.
    QTreeWidgetItem *AddListItem(TBaseObject *Obj) override;
    void UpdateListItem(TBaseObject *Obj) override;

    // Runs a created dialog modally; a test replaces it to drive the dialog.
    std::function<int(QDialog &)> RunModal = [](QDialog &Dialog) { return Dialog.exec(); };

protected:
    // A new dialog for the frame's kind (the caller owns it).
    virtual std::unique_ptr<TFormEditBase> CreateDialog() = 0;
    // The columns after the ID and name of an object's row; none here.
    virtual void ShowRowColumns(QTreeWidgetItem &, TBaseObject &) {}
    // The dialog on the selected object or a new one; true when a new object was confirmed.
    bool editObject(bool New);
};

} // namespace kv
