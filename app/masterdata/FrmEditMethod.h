#pragma once
// The "Method" dialog: ID, name (up to 80 characters) and comment of one method of an object
// set. OK and storing need the key-figures write right.

#include "app/shell/bases/FormEditBase.h"

namespace kv {

class TFormEditMethod : public TFormEditBase {
    Q_OBJECT
public:
    explicit TFormEditMethod(QWidget *Owner = nullptr);
};

} // namespace kv
