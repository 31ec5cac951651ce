#pragma once
// The small stay-on-top window that shows which object a copy, paste or delete has reached and
// lets the user cancel it. At most one exists; the clipboard code reaches it through
// CurrentCancelWindow.

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace kv {

class TBaseObject;
class TObject;

// What a user is told an object is: a level's type ("Room"), else its kind's name without the
// class prefix ("FloorObject" for TFloorObject), never the class name itself.
QString ShownObjectKind(const TBaseObject &Object);

class TFormCancel : public QWidget {
    Q_OBJECT
public:
    enum TMode { cmInserting = 0, cmCopying = 1, cmDeleting = 2 };

    TFormCancel(QWidget *Owner, TMode Mode);

    TMode Mode() const { return m_mode; }
    bool Cancelled() const { return m_cancelled; }
    void SetCancelled(bool Value) { m_cancelled = Value; }
    int Counter() const { return m_counter; }
    // A domain object with a user ID: shows it, counts it and lets pending events run.
    void ShowObject(TObject *Obj);
    // The Cancel button (and Esc): sets the flag and closes, except while deleting, when the
    // window stays, its button disabled, until the walk ends.
    void Cancel();

signals:
    // After an object was shown and counted.
    void ObjectShown(int Counter);

protected:
    void closeEvent(QCloseEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;

private:
    TMode m_mode;
    bool m_cancelled = false;
    bool m_closing = false;
    int m_counter = 0;
    QLabel *m_userID = nullptr;
    QLabel *m_objectName = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_counterLabel = nullptr;
    QPushButton *m_cancel = nullptr;
    friend void CloseCancelWindow();
};

// The window of the operation running now; nullptr when none.
TFormCancel *CurrentCancelWindow();
// Makes the one cancel window (a previous one is closed first) owned by the active window, whose
// direct child widgets are disabled while it shows.
TFormCancel *ShowCancelWindow(TFormCancel::TMode Mode);
// Frees the current window and enables the owner's child widgets again; nothing when none.
void CloseCancelWindow();

} // namespace kv
