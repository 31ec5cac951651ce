#pragma once
// A master-data list frame of ID and name whose rows mark the objects that carry a comment, with
// New, Edit and Delete through one edit dialog. New repeats the dialog for the next object while
// it is confirmed and the user's AutoCreate is on. The frame's write area decides New, Delete,
// Edit's "Show" and whether the dialog may store.

#include "app/shell/bases/FrameStdList.h"

#include <functional>
#include <memory>

class QDialog;

namespace kv {

class TFormEditBase;

class TFrameCommentedList : public TFrameStdList {
    Q_OBJECT
public:
    // The item data role of a row's image: 1 with a comment, 0 without.
    static constexpr int ImageRole = Qt::UserRole + 3;

    TFrameCommentedList(const QString &Name, QWidget *Parent);

    void EditItem() override;
    void NewItem() override;
    void UpdateListItem(TBaseObject *Obj) override;
    // No row for an object the frame does not list.
    QTreeWidgetItem *AddListItem(TBaseObject *Obj) override;

    // Shows the dialog, new or on the selected object; true when a new object was confirmed (its
    // row is then selected).
    bool EditEntry(bool New);

    // Runs a created dialog modally; a test replaces it to drive the dialog.
    std::function<int(QDialog &)> RunModal;

protected:
    // The kind's edit dialog, owned by the caller.
    virtual std::unique_ptr<TFormEditBase> CreateEditDialog() = 0;
    virtual bool Listed(const TBaseObject *) const { return true; }

private:
    void setImage(QTreeWidgetItem *Item, const TBaseObject *Obj) const;
};

} // namespace kv
