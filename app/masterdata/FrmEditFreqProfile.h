#pragma once
// The "Frequency profile" dialog: ID, name and comment of one profile of a list. Writing the
// profiles needs the key-figures right: without it OK stays off and a store is refused.

#include "app/shell/bases/FormEditBase.h"

namespace kv {

class TFormEditFreqProfile : public TFormEditBase {
    Q_OBJECT
public:
    explicit TFormEditFreqProfile(QWidget *Owner = nullptr);
};

} // namespace kv
