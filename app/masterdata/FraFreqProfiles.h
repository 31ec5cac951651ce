#pragma once
// The list frame of one frequency-profile list (of an object set): ID and name, an image for the
// profiles that carry a comment. It follows changes of profiles of every kind class. New, Delete
// and storing need the key-figures right; without it Edit reads "Show".

#include "app/masterdata/FraCommentedList.h"

#include <vector>

namespace kv {

class TFrameFreqProfiles : public TFrameCommentedList {
    Q_OBJECT
public:
    explicit TFrameFreqProfiles(QWidget *Parent = nullptr);

protected:
    std::unique_ptr<TFormEditBase> CreateEditDialog() override;

private:
    std::vector<shell::TObserver *> m_kindObservers;
};

} // namespace kv
