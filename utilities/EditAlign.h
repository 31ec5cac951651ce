#pragma once
// A single-line edit whose text can be aligned left, right or centred.

#include "utilities/Alignment.h"

#include <QLineEdit>

namespace kv {

class TEditAlign : public QLineEdit, public TObject {
    Q_OBJECT
    KV_CLASS(TEditAlign)

public:
    // A left-aligned edit; parent owns it when given.
    explicit TEditAlign(QWidget *parent = nullptr);

    // The alignment of the text; left for a new edit.
    TAlignment Alignment() const { return m_alignment; }
    // Aligns the text; does nothing when alignment is already set.
    void SetAlignment(TAlignment alignment);

protected:
    // After the usual exit handling the caret returns to the start, so a long text shows its beginning.
    void focusOutEvent(QFocusEvent *event) override;

private:
    TAlignment m_alignment = TAlignment::taLeftJustify;
};

} // namespace kv
