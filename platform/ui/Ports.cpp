#include "platform/ui/Ports.h"

#include "platform/rtl/Translate.h"

namespace kv {

TModalResult ModalResultOf(TMsgDlgBtn button)
{
    switch (button) {
    case TMsgDlgBtn::mbYes: return TModalResult::mrYes;
    case TMsgDlgBtn::mbNo: return TModalResult::mrNo;
    case TMsgDlgBtn::mbOK: return TModalResult::mrOk;
    case TMsgDlgBtn::mbCancel: return TModalResult::mrCancel;
    case TMsgDlgBtn::mbAbort: return TModalResult::mrAbort;
    case TMsgDlgBtn::mbRetry: return TModalResult::mrRetry;
    case TMsgDlgBtn::mbIgnore: return TModalResult::mrIgnore;
    case TMsgDlgBtn::mbAll: return TModalResult::mrAll;
    case TMsgDlgBtn::mbNoToAll: return TModalResult::mrNoToAll;
    case TMsgDlgBtn::mbYesToAll: return TModalResult::mrYesToAll;
    case TMsgDlgBtn::mbHelp: break;
    }
    return TModalResult::mrNone;
}

TModalResult TScriptedPrompt::Show(const TPrompt &prompt)
{
    Shown.append(prompt);
    if (!Answers.isEmpty())
        return Answers.takeFirst();
    if (DefaultResult)
        return *DefaultResult;
    for (int b = int(TMsgDlgBtn::mbYes); b <= int(TMsgDlgBtn::mbYesToAll); ++b)
        if (prompt.Buttons.Contains(TMsgDlgBtn(b)))
            return ModalResultOf(TMsgDlgBtn(b));
    return TModalResult::mrNone;
}

void TRecordingStatusSink::PostStatus(int kind, const QString &text, int target)
{
    Posts.append(TStatusPost{kind, text, target});
}

void TRecordingBusyCursor::SetBusy(bool busy)
{
    Busy = busy;
    Changes.append(busy);
}

namespace {

// The current port of each kind: the program's, or the process-wide headless default.
template <typename Port, typename Default>
struct Current {
    Port &get() { return port ? *port : fallback; }
    Port *port = nullptr;
    Default fallback;
};

Current<IPromptPort, TScriptedPrompt> &prompts()
{
    static Current<IPromptPort, TScriptedPrompt> c;
    return c;
}
Current<IStatusSink, TRecordingStatusSink> &statuses()
{
    static Current<IStatusSink, TRecordingStatusSink> c;
    return c;
}
Current<IBusyCursorPort, TRecordingBusyCursor> &cursors()
{
    static Current<IBusyCursorPort, TRecordingBusyCursor> c;
    return c;
}

Current<IBeepPort, TRecordingBeep> &beeps()
{
    static Current<IBeepPort, TRecordingBeep> c;
    return c;
}
Current<IClipboardPort, TRecordingClipboard> &clipboards()
{
    static Current<IClipboardPort, TRecordingClipboard> c;
    return c;
}

Current<IInputQueryPort, TScriptedInputQuery> &inputQueries()
{
    static Current<IInputQueryPort, TScriptedInputQuery> c;
    return c;
}

int busyDepth = 0;

} // namespace

bool TScriptedInputQuery::Ask(const TInputRequest &query, QString &Value)
{
    Asked.append(query);
    if (Answers.isEmpty() || !Answers.first()) {
        if (!Answers.isEmpty())
            Answers.removeFirst();
        return false;
    }
    Value = *Answers.takeFirst();
    return true;
}

IInputQueryPort &InputQueryPort() { return inputQueries().get(); }
void SetInputQueryPort(IInputQueryPort *port) { inputQueries().port = port; }
bool InputQuery(const QString &caption, const QString &prompt, QString &Value, bool Masked)
{
    return InputQueryPort().Ask(TInputRequest{caption, prompt, Value, Masked}, Value);
}

IPromptPort &PromptPort() { return prompts().get(); }
void SetPromptPort(IPromptPort *port) { prompts().port = port; }

TModalResult MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons, int /*helpContext*/)
{
    return PromptPort().Show(TPrompt{QString(), text, type, buttons, std::nullopt});
}

TModalResult MessageDlgCaption(const QString &caption, const QString &text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    return PromptPort().Show(TPrompt{caption, text, type, buttons, std::nullopt});
}

void ShowMessage(const QString &text)
{
    PromptPort().Show(TPrompt{QString(), text, TMsgDlgType::mtCustom, {TMsgDlgBtn::mbOK}, std::nullopt});
}

void ShowErrorBox(const QString &text)
{
    PromptPort().Show(TPrompt{ResourceString("Error!"), text, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, std::nullopt});
}

IStatusSink &StatusSink() { return statuses().get(); }
void SetStatusSink(IStatusSink *sink) { statuses().port = sink; }
void PostStatus(int kind, const QString &text, int target) { StatusSink().PostStatus(kind, text, target); }

IBusyCursorPort &BusyCursorPort() { return cursors().get(); }
void SetBusyCursorPort(IBusyCursorPort *port) { cursors().port = port; }

IBeepPort &BeepPort() { return beeps().get(); }
void SetBeepPort(IBeepPort *port) { beeps().port = port; }
void Beep() { BeepPort().Beep(); }

IClipboardPort &ClipboardPort() { return clipboards().get(); }
void SetClipboardPort(IClipboardPort *port) { clipboards().port = port; }

TBusyCursor::TBusyCursor()
{
    if (busyDepth++ == 0)
        BusyCursorPort().SetBusy(true);
}

TBusyCursor::~TBusyCursor()
{
    if (--busyDepth == 0)
        BusyCursorPort().SetBusy(false);
}

int TBusyCursor::Depth() { return busyDepth; }

} // namespace kv
