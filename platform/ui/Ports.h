#pragma once
// What libraries that paint nothing need of the user interface: asking the user, showing status
// texts, and the busy cursor. Each is an interface with one process-wide current instance, which
// the main program sets to its windowed implementation; until then (and in tests) headless
// defaults answer from a script and record what they were given.

#include "platform/rtl/Set.h"

#include <QList>
#include <QString>

#include <optional>

namespace kv {

enum class TMsgDlgType { mtWarning = 0, mtError = 1, mtInformation = 2, mtConfirmation = 3, mtCustom = 4 };
enum class TMsgDlgBtn { mbYes = 0, mbNo = 1, mbOK = 2, mbCancel = 3, mbAbort = 4, mbRetry = 5, mbIgnore = 6,
                        mbAll = 7, mbNoToAll = 8, mbYesToAll = 9, mbHelp = 10 };
using TMsgDlgButtons = TSet<TMsgDlgBtn>;
enum class TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
                          mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10 };

// The result a button gives (mbHelp: mrNone).
TModalResult ModalResultOf(TMsgDlgBtn button);

// One question or message for the user.
struct TPrompt {
    QString Caption; // empty: the standard caption of Type
    QString Text;
    TMsgDlgType Type = TMsgDlgType::mtInformation;
    TMsgDlgButtons Buttons;
    // The button Enter chooses; none: the box's own choice.
    std::optional<TMsgDlgBtn> DefaultButton;
};

class IPromptPort {
public:
    virtual ~IPromptPort() = default;
    // Shows prompt modally; returns the result of the button chosen (mrCancel when closed otherwise).
    virtual TModalResult Show(const TPrompt &prompt) = 0;
};

// Headless prompts: answers from Answers in order, then DefaultResult; without a default, the
// result of the first offered button in Delphi order (Yes before No, OK before Cancel).
class TScriptedPrompt : public IPromptPort {
public:
    TModalResult Show(const TPrompt &prompt) override;

    QList<TModalResult> Answers;
    std::optional<TModalResult> DefaultResult;
    QList<TPrompt> Shown; // every prompt, in order
};

// The current prompt port; a process-wide TScriptedPrompt until SetPromptPort.
IPromptPort &PromptPort();
// Makes port current (the caller keeps ownership and keeps it alive while current); nullptr
// restores the headless default.
void SetPromptPort(IPromptPort *port);

// Asks the current prompt port; returns the button chosen. helpContext is kept for the callers' sake.
TModalResult MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);
// As MessageDlg with an explicit window caption.
TModalResult MessageDlgCaption(const QString &caption, const QString &text, TMsgDlgType type, TMsgDlgButtons buttons);
// A plain message with OK.
void ShowMessage(const QString &text);
// The "Error!" box: text with the error icon and OK.
void ShowErrorBox(const QString &text);

// One text asked of the user (an input query): caption, prompt, the text shown first and, when
// Masked, typed unseen (passwords).
struct TInputRequest {
    QString Caption;
    QString Prompt;
    QString Value;
    bool Masked = false;
};

class IInputQueryPort {
public:
    virtual ~IInputQueryPort() = default;
    // Asks query modally; true for OK with Value set to the text entered, false for Cancel.
    virtual bool Ask(const TInputRequest &query, QString &Value) = 0;
};

// Headless input queries: answers from Answers in order (std::nullopt is Cancel), then Cancel.
class TScriptedInputQuery : public IInputQueryPort {
public:
    bool Ask(const TInputRequest &query, QString &Value) override;

    QList<std::optional<QString>> Answers;
    QList<TInputRequest> Asked; // every query, in order
};

// The current input-query port; a process-wide TScriptedInputQuery until SetInputQueryPort.
IInputQueryPort &InputQueryPort();
// Makes port current (the caller keeps it alive while current); nullptr restores the default.
void SetInputQueryPort(IInputQueryPort *port);
// Asks the current port; Value holds the start text and, on OK, the text entered.
bool InputQuery(const QString &caption, const QString &prompt, QString &Value, bool Masked = false);

// Message numbers of the status window.
inline constexpr int WM_IMPOSSIBLE = 0x8320; // text of an impossible case, shown in a box
inline constexpr int WM_STATUSTEXT = 0x8321; // status text for a status-bar panel (target 2, 3 or 4)

struct TStatusPost {
    int Kind = WM_STATUSTEXT;
    QString Text;
    int Target = 0;
};

class IStatusSink {
public:
    virtual ~IStatusSink() = default;
    // Shows a status text synchronously (an empty text clears the target panel).
    virtual void PostStatus(int kind, const QString &text, int target) = 0;
};

// Headless status: records every post.
class TRecordingStatusSink : public IStatusSink {
public:
    void PostStatus(int kind, const QString &text, int target) override;
    QList<TStatusPost> Posts;
};

// The current status sink; a process-wide TRecordingStatusSink until SetStatusSink.
IStatusSink &StatusSink();
// Makes sink current (the caller keeps ownership); nullptr restores the headless default.
void SetStatusSink(IStatusSink *sink);
// Sends a status text to the current sink; kind is WM_STATUSTEXT or WM_IMPOSSIBLE.
void PostStatus(int kind, const QString &text, int target = 0);

class IBusyCursorPort {
public:
    virtual ~IBusyCursorPort() = default;
    // Shows (true) or takes away (false) the hour-glass cursor; called only when the state changes.
    virtual void SetBusy(bool busy) = 0;
};

// Headless busy cursor: records each change.
class TRecordingBusyCursor : public IBusyCursorPort {
public:
    void SetBusy(bool busy) override;
    bool Busy = false;
    QList<bool> Changes;
};

// The current busy-cursor port; a process-wide TRecordingBusyCursor until SetBusyCursorPort.
IBusyCursorPort &BusyCursorPort();
// Makes port current (the caller keeps ownership); nullptr restores the headless default.
void SetBusyCursorPort(IBusyCursorPort *port);

class IBeepPort {
public:
    virtual ~IBeepPort() = default;
    // The short warning sound of a refused key.
    virtual void Beep() = 0;
};

// Headless beep: counts the beeps.
class TRecordingBeep : public IBeepPort {
public:
    void Beep() override { ++Count; }
    int Count = 0;
};

// The current beep port; a process-wide TRecordingBeep until SetBeepPort.
IBeepPort &BeepPort();
// Makes port current (the caller keeps ownership); nullptr restores the headless default.
void SetBeepPort(IBeepPort *port);
void Beep();

class IClipboardPort {
public:
    virtual ~IClipboardPort() = default;
    virtual void SetText(const QString &text) = 0;
    virtual QString Text() const = 0;
};

// Headless clipboard: keeps the text put on it.
class TRecordingClipboard : public IClipboardPort {
public:
    void SetText(const QString &text) override { Stored = text; }
    QString Text() const override { return Stored; }
    QString Stored;
};

// The current clipboard port; a process-wide TRecordingClipboard until SetClipboardPort.
IClipboardPort &ClipboardPort();
// Makes port current (the caller keeps ownership); nullptr restores the headless default.
void SetClipboardPort(IClipboardPort *port);

// Shows the busy cursor for its lifetime; guards nest, the cursor returns when the outermost ends.
// Main thread only.
class TBusyCursor {
public:
    // Shows the busy cursor unless an outer guard already does.
    TBusyCursor();
    // Takes the busy cursor away when this is the outermost guard.
    ~TBusyCursor();
    TBusyCursor(const TBusyCursor &) = delete;
    TBusyCursor &operator=(const TBusyCursor &) = delete;

    // Number of live guards.
    static int Depth();
};

} // namespace kv
