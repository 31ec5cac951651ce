#pragma once
// The list frame of one frequency-profile list (of an object set): ID and name, an image for the
// profiles that carry a comment. It follows changes of profiles of every kind class. New, Delete
// and storing need the key-figures right; without it Edit reads "Show".

#include "app/shell/bases/FrameStdList.h"

namespace kv {

class TFrameFreqProfiles : public TFrameStdList {
    Q_OBJECT
public:
    // The item data role of a row's image: 1 with a comment, 0 without.
    static constexpr int ImageRole = Qt::UserRole + 3;

    explicit TFrameFreqProfiles(QWidget *Parent = nullptr);

    void EditItem() override;
    // Repeats the new-profile dialog while it is confirmed and the user's AutoCreate is on.
    void NewItem() override;
    void UpdateListItem(TBaseObject *Obj) override;
    QTreeWidgetItem *AddListItem(TBaseObject *Obj) override;

    // Shows the profile dialog (new or on the selected profile); true when a new profile was
    // confirmed (its row is then selected).
    bool EditProfile(bool New);

    // Runs a created dialog modally; a test replaces it to drive the dialog.
    std::function<int(QDialog &)> RunModal;

private:
    void setImage(QTreeWidgetItem *Item, const TBaseObject *Obj) const;
    std::vector<shell::TObserver *> m_kindObservers;
};

} // namespace kv
