#pragma once
// The empty base of the frames that only show values (sums, factors, a drawing's scale): each
// shows its values again when asked.

#include "app/shell/bases/Retranslate.h"

#include <QEvent>
#include <QWidget>

namespace kv {

class TFrameBase : public QWidget {
    Q_OBJECT
public:
    explicit TFrameBase(QWidget *Parent = nullptr) : QWidget(Parent) { setProperty("componentOwner", true); }
    // Shows the frame's values again.
    virtual void RefreshView() = 0;

protected:
    // A frame outside a form base follows a change of language as the forms do.
    void changeEvent(QEvent *Event) override
    {
        QWidget::changeEvent(Event);
        if (Event->type() == QEvent::LanguageChange)
            RetranslateShownTexts(this);
    }
};

} // namespace kv
