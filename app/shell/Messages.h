#pragma once
// The message window of the main program: the status sink of every library (texts go to a panel of
// the active window's status bar, found depth first), the load animation, and the common boxes,
// texts and balloon hints, so that their captions, texts and icons are the same in every window.

#include "platform/ui/Ports.h"

#include <QLabel>
#include <QList>
#include <QPointer>
#include <QStatusBar>
#include <QWidget>

namespace kv {

// A status bar of numbered panels, or without panels one simple text.
class TStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit TStatusBar(QWidget *Parent = nullptr, int Panels = 0, int PanelWidth = 120);
    int PanelCount() const { return int(m_panels.size()); }
    QLabel *Panel(int Index) const { return m_panels.value(Index); }
    QString PanelText(int Index) const;
    void SetPanelText(int Index, const QString &Text);
    QString SimpleText() const { return m_simpleText; }
    void SetSimpleText(const QString &Text);

private:
    QList<QLabel *> m_panels;
    QString m_simpleText;
};

// The small looping picture shown on the status bar while loading.
class TLoadAnimation : public QWidget {
    Q_OBJECT
public:
    explicit TLoadAnimation(QWidget *Parent);
    void Play();
    void Stop();
    bool Playing() const { return m_timer != 0; }

protected:
    void paintEvent(QPaintEvent *Event) override;
    void timerEvent(QTimerEvent *Event) override;

private:
    int m_timer = 0;
    int m_frame = 0;
};

class TMessages : public QWidget, public IStatusSink {
    Q_OBJECT
public:
    explicit TMessages(QWidget *Parent = nullptr);
    ~TMessages() override;

    // From any thread. A main-thread text shows at once with a repaint; a text from another thread
    // is copied and queued to the main thread, so a worker never waits for it.
    void PostStatus(int Kind, const QString &Text, int Target) override;

    // --- Status bar ------------------------------------------------------------------------------
    // The status bar of the active window, searched again whenever another window is active.
    TStatusBar *GetActiveStatusBar();
    // The first status bar among Container's children, depth first.
    static TStatusBar *FindStatusBar(QWidget *Container);
    // Only on an active status bar of more than two panels.
    void StartLoadAnimation();
    void StopLoadAnimation();
    TLoadAnimation *Animation() const { return m_animation; }

    // --- Common boxes (OK, through the prompt port) ----------------------------------------------
    static void NotImplemented();
    static void Impossible(const QString &Text);
    static void EditModeOperationRefused();
    static void KeyFigureConnectionsMissing();
    static void PasswordMismatch();
    static void PasswordTooShort();
    static void PasswordWrong();
    // The default password is the installation's setting "DefaultPassword"; none is built in.
    static void ShowNewUserDatabaseInfo();
    static void ManualMissing(const QString &Path);
    static void QuickGuideMissing(const QString &Path);

    static QString GetIsEmptyText();
    static QString GetDoesNotExistText();
    static QString GetNoBasisSetText();
    static QString GetNoObjectSetText();

    // --- Balloon hints ---------------------------------------------------------------------------
    // An information balloon at the control's top-left (AtLeft) or top-right corner.
    static void ShowBalloon(QWidget *Control, const QString &Title, const QString &Text, bool AtLeft);
    static void NotAllowedBalloon(QWidget *Control, bool AtLeft);
    static void HelpNotImplementedBalloon(QWidget *Button);

private:
    void showStatus(const QString &Text, int Target);

    QPointer<TStatusBar> m_statusBar;
    QPointer<TLoadAnimation> m_animation;
    QPointer<QWidget> m_statusForm;
    bool m_searched = false;
};

// The hour-glass cursor as the application's override cursor.
class TQtBusyCursor : public IBusyCursorPort {
public:
    void SetBusy(bool Busy) override;
};

// The desktop's warning sound.
class TQtBeep : public IBeepPort {
public:
    void Beep() override;
};

// The application's clipboard (nothing without a GUI application).
class TQtClipboard : public IClipboardPort {
public:
    void SetText(const QString &Text) override;
    QString Text() const override;
};

} // namespace kv
