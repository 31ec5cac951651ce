/*
 * Builds and runs the application's message box, and offers it and a text query through port
 * classes. The TfmMessage constructor does all the layout by hand: it derives margins and button
 * sizes from the font, measures the text, fixes the window size and then places icon, text, check
 * box and buttons. Each button ends the dialog with its own modal result, which Execute returns to
 * the caller. The constructor also picks the buttons for Enter and Esc; TDialogPromptPort may move
 * the default afterwards, but must do so before Execute.
 */
#include "app/shell/bases/MessageDialog.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <array>

namespace kv {

namespace {

// Name becomes the button's object name and is not translated; Caption is the source text,
// translated each time it is used.
struct TButtonInfo {
    const char *Name;
    const char *Caption;
};

// In the order of TMsgDlgBtn.
constexpr std::array<TButtonInfo, 11> ButtonInfos{{{"Yes", KV_TR_NOOP("&Yes")},
                                                   {"No", KV_TR_NOOP("&No")},
                                                   {"OK", KV_TR_NOOP("OK")},
                                                   {"Cancel", KV_TR_NOOP("Cancel")},
                                                   {"Abort", KV_TR_NOOP("&Abort")},
                                                   {"Retry", KV_TR_NOOP("&Retry")},
                                                   {"Ignore", KV_TR_NOOP("&Ignore")},
                                                   {"All", KV_TR_NOOP("&All")},
                                                   {"NoToAll", KV_TR_NOOP("N&o to All")},
                                                   {"YesToAll", KV_TR_NOOP("Yes to &All")},
                                                   {"Help", KV_TR_NOOP("&Help")}}};

// Caption widths, measured once per run.
int CaptionWidth(const QFontMetrics &Metrics, int Index)
{
    static std::array<int, 11> widths{};
    // Zero marks a width not measured yet. The cache is keyed by button alone, so the metrics of
    // the first call decide.
    if (widths[std::size_t(Index)] == 0) {
        QString caption = ResourceString(ButtonInfos[std::size_t(Index)].Caption);
        // The ampersand marks the shortcut letter and is not drawn, so it must not add to the
        // width.
        caption.remove(QLatin1Char('&'));
        widths[std::size_t(Index)] = Metrics.horizontalAdvance(caption) + 8;
    }
    return widths[std::size_t(Index)];
}

// Rounds halves up for positive values and multiplies in 64 bits: 10 * 7 / 4 is 17.5 and gives 18.
int MulDiv(int Number, int Numerator, int Denominator) { return int((qint64(Number) * Numerator + Denominator / 2) / Denominator); }

} // namespace

TfmMessage::TfmMessage(QWidget *Owner, const QString &Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, bool ShowCheckBox)
    : TDialogMainBase(QStringLiteral("fmMessage"), Owner)
{
    setWindowTitle(ResourceString("Message"));
    setLayoutDirection(QApplication::layoutDirection());
    const QFontMetrics metrics(font());
    // Average letter width and line height are the layout units: horizontal sizes are in quarters
    // of cx, vertical ones in eighths of cy. With cx 7 and cy 16 the margins are 14 and 16, the
    // spacings 18 and 20, and a button is at least 88 by 28.
    const int cx = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52;
    const int cy = metrics.height();
    const int hMargin = MulDiv(8, cx, 4), vMargin = MulDiv(8, cy, 8);
    const int hSpacing = MulDiv(10, cx, 4), vSpacing = MulDiv(10, cy, 8);
    int buttonWidth = MulDiv(50, cx, 4);
    const int buttonHeight = MulDiv(14, cy, 8), buttonSpacing = MulDiv(4, cx, 4);
    int buttonCount = 0;
    for (int b = 0; b < int(ButtonInfos.size()); ++b)
        if (Buttons.Contains(TMsgDlgBtn(b))) {
            ++buttonCount;
            // All buttons share the width of the widest caption, which the row calculation below
            // depends on.
            buttonWidth = std::max(buttonWidth, CaptionWidth(metrics, b));
        }

    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const int textFlags = Qt::TextWordWrap | Qt::TextExpandTabs;
    // The text wraps at half the screen width; the zero height does not limit it, as the returned
    // rectangle grows to fit.
    const QRect textRect = metrics.boundingRect(QRect(0, 0, screenRect.width() / 2, 0), textFlags, Msg);

    // SP_CustomBase stands for no icon; mtCustom leaves it in place.
    QStyle::StandardPixmap icon = QStyle::SP_CustomBase;
    QString caption;
    switch (DlgType) {
    case TMsgDlgType::mtWarning:
        icon = QStyle::SP_MessageBoxWarning;
        caption = ResourceString("Warning");
        break;
    case TMsgDlgType::mtError:
        icon = QStyle::SP_MessageBoxCritical;
        caption = ResourceString("Error");
        break;
    case TMsgDlgType::mtInformation:
        icon = QStyle::SP_MessageBoxInformation;
        caption = ResourceString("Information");
        break;
    case TMsgDlgType::mtConfirmation:
        icon = QStyle::SP_MessageBoxQuestion;
        caption = ResourceString("Confirm");
        break;
    case TMsgDlgType::mtCustom:
        caption = QGuiApplication::applicationDisplayName();
        break;
    }
    const bool hasIcon = icon != QStyle::SP_CustomBase;
    int contentWidth = textRect.width(), contentHeight = textRect.height();
    if (hasIcon) {
        contentWidth += 32 + hSpacing;
        contentHeight = std::max(contentHeight, 32);
    }
    // Two buttons of 88 with a gap of 7 need 183. Without buttons the result is negative and the
    // content width wins below.
    const int rowWidth = buttonCount * buttonWidth + (buttonCount - 1) * buttonSpacing;
    const int clientWidth = std::max(contentWidth, rowWidth) + 2 * hMargin;
    // The 17 is the check box height, reserved even when the box is hidden. With content 32,
    // margin 16, spacing 20 and button height 28 this gives 145; the box starts at 68, the buttons
    // at 104, leaving 13 below them.
    const int clientHeight = contentHeight + 17 + buttonHeight + vSpacing + 3 * vMargin;
    setFixedSize(clientWidth, clientHeight);
    move(screenRect.width() / 2 - clientWidth / 2, screenRect.height() / 2 - clientHeight / 2);
    setWindowTitle(caption);

    if (hasIcon) {
        m_icon = new QLabel(this);
        m_icon->setObjectName(QStringLiteral("Image"));
        m_icon->setGeometry(hMargin, vMargin, 32, 32);
        m_icon->setPixmap(style()->standardIcon(icon).pixmap(32, 32));
    }
    m_message = new QLabel(Msg, this);
    m_message->setObjectName(QStringLiteral("Message"));
    m_message->setWordWrap(true);
    // Plain text keeps markup in a message from being interpreted, and matches the way the text
    // was measured.
    m_message->setTextFormat(Qt::PlainText);
    int textLeft = hMargin + (hasIcon ? 32 + hSpacing : 0);
    if (layoutDirection() == Qt::RightToLeft)
        textLeft = clientWidth - textLeft - textRect.width();
    m_message->setGeometry(textLeft, vMargin, textRect.width(), textRect.height());

    // Created in every case, so DontShowAgain can read it without a null check; hidden, it stays
    // unchecked.
    m_checkBox = new QCheckBox(ResourceString("Don't show this message again."), this);
    m_checkBox->setObjectName(QStringLiteral("cbDontShow"));
    m_checkBox->setGeometry(hMargin, contentHeight + vMargin + vSpacing, 200, 17);
    m_checkBox->setVisible(ShowCheckBox);

    const int buttonTop = contentHeight + 2 * vMargin + 2 * vSpacing;
    int left = (clientWidth - rowWidth) / 2;
    for (int b = 0; b < int(ButtonInfos.size()); ++b) {
        const TMsgDlgBtn kind = TMsgDlgBtn(b);
        if (!Buttons.Contains(kind))
            continue;
        auto *button = new QPushButton(ResourceString(ButtonInfos[std::size_t(b)].Caption), this);
        button->setObjectName(QString::fromLatin1(ButtonInfos[std::size_t(b)].Name));
        button->setGeometry(left, buttonTop, buttonWidth, buttonHeight);
        // Qt would otherwise make a button the default as soon as it gets the focus, overriding
        // the choice made below.
        button->setAutoDefault(false);
        left += buttonWidth + buttonSpacing;
        m_buttons.insert(kind, button);
        const TModalResult result = ModalResultOf(kind);
        // A button without a modal result gets no handler here, so clicking it leaves the dialog
        // open.
        if (result != TModalResult::mrNone)
            connect(button, &QPushButton::clicked, this, [this, result] { done(int(result)); });
    }
    const auto first = [this](std::initializer_list<TMsgDlgBtn> Order) -> QPushButton * {
        for (TMsgDlgBtn b : Order)
            if (QPushButton *button = m_buttons.value(b))
                return button;
        return nullptr;
    };
    // The first button present wins. Yes and No give Yes for Enter and No for Esc; OK alone serves
    // both; Abort, Retry and Ignore give Retry as default and no cancel button.
    m_default = first({TMsgDlgBtn::mbOK, TMsgDlgBtn::mbYes, TMsgDlgBtn::mbRetry});
    m_cancel = first({TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbOK});
    if (m_default) {
        m_default->setDefault(true);
        m_default->setFocus();
    }
}

bool TfmMessage::DontShowAgain() const { return m_checkBox->isChecked(); }

// Going through click() ends the dialog with that button's own result instead of the zero of the
// base class.
void TfmMessage::reject()
{
    // Esc answers as the cancel button; without one the dialog stays.
    if (m_cancel)
        m_cancel->click();
}

TModalResult TfmMessage::Execute()
{
    const int result = exec();
    // Zero or less means that no button supplied a result, which callers see as cancel.
    return result > 0 ? TModalResult(result) : TModalResult::mrCancel;
}

TModalResult TDialogPromptPort::Show(const TPrompt &Prompt)
{
    TfmMessage dialog(QApplication::activeWindow(), Prompt.Text, Prompt.Type, Prompt.Buttons, false);
    if (!Prompt.Caption.isEmpty())
        dialog.setWindowTitle(Prompt.Caption);
    // A requested button that the dialog does not contain leaves the constructor's choice in
    // force. Esc keeps its button either way.
    if (QPushButton *chosen = Prompt.DefaultButton ? dialog.Button(*Prompt.DefaultButton) : nullptr) {
        if (dialog.DefaultButton())
            dialog.DefaultButton()->setDefault(false);
        chosen->setDefault(true);
        chosen->setFocus();
    }
    return dialog.Execute();
}

bool TDialogInputQueryPort::Ask(const TInputRequest &Query, QString &Value)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(QApplication::activeWindow(), Query.Caption, Query.Prompt,
                                                 Query.Masked ? QLineEdit::Password : QLineEdit::Normal, Query.Value, &ok);
    // On cancel Value keeps what the caller passed in. An empty text confirmed with OK is a valid
    // answer and is stored.
    if (ok)
        Value = answer;
    return ok;
}

// True only when Action ran to its end. Both handlers show the error and fall through to false;
// anything thrown that is of neither type passes on to the caller.
bool RunShowingErrors(const std::function<void()> &Action)
{
    try {
        Action();
        return true;
    } catch (const Exception &e) {
        ShowErrorBox(e.Message());
    } catch (const std::exception &e) {
        // what() is a byte string and is read in the local encoding, whereas Message() above is
        // passed on as it is.
        ShowErrorBox(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

} // namespace kv
