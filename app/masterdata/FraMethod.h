#pragma once
// The list frame of an object set's methods: ID and name, an image for the methods that carry a
// comment; the standard method is never listed. New, Delete and storing need the key-figures
// right; without it Edit reads "Show".

#include "app/masterdata/FraCommentedList.h"

namespace kv {

class TFrameMethod : public TFrameCommentedList {
    Q_OBJECT
public:
    explicit TFrameMethod(QWidget *Parent = nullptr);

protected:
    std::unique_ptr<TFormEditBase> CreateEditDialog() override;
    bool Listed(const TBaseObject *Obj) const override;
};

} // namespace kv
