#pragma once
// The list frame of an object set's methods: ID and name, an image for the methods that carry a
// comment; the standard method is never listed. New, Delete and storing need the key-figures
// right; without it Edit reads "Show".

#include "app/shell/bases/FrameStdList.h"

#include <functional>

class QDialog;

namespace kv {

class TFrameMethod : public TFrameStdList {
    Q_OBJECT
public:
    // The item data role of a row's image: 1 with a comment, 0 without.
    static constexpr int ImageRole = Qt::UserRole + 3;

    explicit TFrameMethod(QWidget *Parent = nullptr);

    void EditItem() override;
    // Repeats the new-method dialog while it is confirmed and the user's AutoCreate is on.
    void NewItem() override;
    void UpdateListItem(TBaseObject *Obj) override;
    // No row for the standard method.
    QTreeWidgetItem *AddListItem(TBaseObject *Obj) override;

    // Runs a created dialog modally; a test replaces it to drive the dialog.
    std::function<int(QDialog &)> RunModal;

private:
    // The method dialog, new or on the selected method; true when a new method was confirmed.
    bool editMethod(bool New);
    void setImage(QTreeWidgetItem *Item, const TBaseObject *Obj) const;
};

} // namespace kv
