#pragma once
// The programs' own message box: an icon, a word-wrapped text, a centred row of standard buttons,
// all placed in dialog units from the font, and on request the check box "Don't show this message
// again.". TDialogPromptPort makes it the prompt port of the program.

#include "app/shell/bases/FormBase.h"
#include "platform/ui/Ports.h"

#include <QMap>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace kv {

class TfmMessage : public TDialogMainBase {
    Q_OBJECT
public:
    TfmMessage(QWidget *Owner, const QString &Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, bool ShowCheckBox);

    // The check box's state after the dialog closed.
    bool DontShowAgain() const;
    // The result of the button chosen; mrCancel when the window was closed otherwise and has none.
    TModalResult Execute();

    QPushButton *Button(TMsgDlgBtn Button) const { return m_buttons.value(Button); }
    QPushButton *DefaultButton() const { return m_default; }
    QPushButton *CancelButton() const { return m_cancel; }
    QLabel *MessageLabel() const { return m_message; }
    QLabel *IconImage() const { return m_icon; }
    QCheckBox *CheckBox() const { return m_checkBox; }

public slots:
    void reject() override;

private:
    QMap<TMsgDlgBtn, QPushButton *> m_buttons;
    QPushButton *m_default = nullptr;
    QPushButton *m_cancel = nullptr;
    QLabel *m_message = nullptr;
    QLabel *m_icon = nullptr;
    QCheckBox *m_checkBox = nullptr;
};

// Prompts as message dialogs owned by the active window.
class TDialogPromptPort : public IPromptPort {
public:
    TModalResult Show(const TPrompt &Prompt) override;
};

// Runs Action; an error it raises is shown in the "Error!" box. False when there was one.
bool RunShowingErrors(const std::function<void()> &Action);

// Input queries as the platform's input dialog owned by the active window; a masked query is typed
// in password mode.
class TDialogInputQueryPort : public IInputQueryPort {
public:
    bool Ask(const TInputRequest &Query, QString &Value) override;
};

} // namespace kv
