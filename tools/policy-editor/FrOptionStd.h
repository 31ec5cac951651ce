#pragma once
// The panel every policy value is shown in: a bold header, the optional "Activated" switch, an info
// icon that opens the help balloon, and the open and closed heights. The kinds add their values
// and answer whether the user changed what they were loaded with.

#include <QFrame>

class QLabel;

namespace kv::policy {

class TFrameOptionStandard : public QFrame {
    Q_OBJECT
public:
    // 0: switch shown and off, 1: switch shown and on, 2: no switch, the option is always active.
    using TActivationKind = quint8;

    explicit TFrameOptionStandard(QWidget *Parent = nullptr);

    // Opens (taller, close icons) or closes the frame.
    virtual void Expand(bool Open);
    // The activation differs from the loaded one.
    virtual bool Changed() const;
    // Shows the switch as the kind says and the info icon when there is help.
    virtual void Reset();
    // Stores kind, help text and title; the header shows Header.
    virtual void Setup(TActivationKind Kind, const QString &Help, const QString &Title, const QString &Header);

    bool HasHelp() const { return !m_help.isEmpty(); }
    // The on-image is visible, or the frame shows no switch.
    bool IsActivated() const;
    // Only a shown switch changes.
    void SetActivated(bool On);
    void ToggleActivated();
    // SetActivated, then remembers the activation shown as loaded; returns it.
    bool SetLoadedActivation(bool On);
    // The help balloon at the frame.
    void ShowHelp();
    bool IsOpen() const { return m_open; }
    TActivationKind ActivationKind() const { return m_kind; }
    QString Title() const { return m_title; }

    QFrame *pnBack = nullptr;
    QLabel *lbHeader = nullptr, *lbActivated = nullptr, *imActivatedOff = nullptr, *imActivatedOn = nullptr;
    QLabel *imXClose = nullptr, *imXClose2 = nullptr, *imInfo = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    // pnBack takes Height and the frame follows it.
    void SetBackHeight(int Height);
    // The close icons: shown or hidden together, and the hover flag.
    void ShowCloseIcons(bool Show);
    // The click of the close icon; nothing in the base.
    virtual void imXCloseClick() {}
    void SetOpen(bool Open) { m_open = Open; }
    // Watches the mouse moves and clicks of Widget as pnBack's.
    void WatchBack(QWidget *Widget);

private:
    void focusMoved(QWidget *Now);

    TActivationKind m_kind = 2;
    QString m_help;
    QString m_title;
    bool m_loadedActivation = true;
    bool m_open = false;
    bool m_hover = false;
};

} // namespace kv::policy
