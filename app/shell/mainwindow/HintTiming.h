#pragma once
// When and for how long the application's tooltips show: an application event filter that holds
// each tooltip back for the wake-up time, shows it for the display time and shows none while
// hints are switched off.

#include <QObject>
#include <QPoint>
#include <QPointer>

class QTimer;
class QWidget;

namespace kv {

class THintTiming : public QObject {
    Q_OBJECT
public:
    // Installs itself on the application (Owner owns it).
    explicit THintTiming(QObject *Owner);
    ~THintTiming() override;

    // The user's settings: the wake-up time in 200 ms steps and the display time in 500 ms steps
    // (0: no tooltips at all).
    void Apply(int HintWait, int HintShow);
    int WakeUpMs() const { return m_wakeUpMs; }
    int DisplayMs() const { return m_displayMs; }
    bool HintsShown() const { return m_displayMs > 0; }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void show();

    int m_wakeUpMs = 0;
    int m_displayMs = 5000;
    QTimer *m_wakeUp = nullptr;
    QPointer<QWidget> m_widget;
    QPoint m_globalPos;
    // Set while the filter shows a tooltip itself, so that its own request passes.
    bool m_showing = false;
};

} // namespace kv
