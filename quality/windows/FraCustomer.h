#pragma once
// The page of a customer node: the customer's identifier and name, always read-only (the customer
// is edited elsewhere), so the page never holds edits.

#include "quality/windows/FrameBase.h"

class QLabel;
class QLineEdit;

namespace kv::quality {

class TFrameCustomer : public TFraBase {
    Q_OBJECT
public:
    explicit TFrameCustomer(QWidget *Parent = nullptr);

    const TClassInfo &EditedClass() const override;
    // Shows the customer's UserID and Text.
    void Load() override;

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *edtID = nullptr;
    QLineEdit *edtName = nullptr;
};

} // namespace kv::quality
