/*
 * Keeps the line edit's Qt alignment in step with the stored, published one, and moves the caret
 * to the start once the base class has handled the loss of focus.
 */
#include "utilities/EditAlign.h"

namespace kv {

KV_IMPLEMENT_CLASS(TEditAlign, TObject, KV_FACTORY(TEditAlign),
                   Published("Alignment", &TEditAlign::Alignment, &TEditAlign::SetAlignment))

TEditAlign::TEditAlign(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(ToQtAlignment(m_alignment));
}

void TEditAlign::SetAlignment(TAlignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    setAlignment(ToQtAlignment(alignment));
}

void TEditAlign::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    setCursorPosition(0);
}

} // namespace kv
