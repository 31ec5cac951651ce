#pragma once
// The options of the frequency-profile pattern kind: exactly one object type.

#include "app/shell/bases/FormBase.h"

#include <cstdint>

class QButtonGroup;

namespace kv {

class TFormFreqSel : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFormFreqSel(QWidget *Owner = nullptr);

    // Bit n set = object type n (1-7); the highest member chooses the item, an empty set none.
    void SetObjectTypes(std::uint8_t Types);
    // The stored set with bits 1-7 replaced by the bit of the chosen object type.
    std::uint8_t GetObjectTypes() const;

    QButtonGroup *rgObjectType;

private:
    std::uint8_t m_types = 0;
};

} // namespace kv
