#pragma once
// The progress window of the long server operations: a text, a busy indicator and a "Cancel" that
// only marks the wish to stop. One window at a time; its owner window is disabled while it shows.

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace kv {

class TFormSQLProgress : public QDialog {
    Q_OBJECT
public:
    enum TAnimation { aviFindFolder = 1, aviCopyFiles = 4 };
    // Shows the window without waiting (owned by the active window, which is disabled meanwhile).
    static void Start(const QString &text, int animation, bool showCancel);
    static void SetText(const QString &text);
    // True while a window exists whose Cancel was pressed.
    static bool Canceled();
    // Enables the owner again and frees the window.
    static void Stop();
    // The window shown; nullptr when none.
    static TFormSQLProgress *Current();

    QLabel *lbText = nullptr;
    QProgressBar *pbBusy = nullptr;
    QPushButton *btnCancel = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override {}

private:
    explicit TFormSQLProgress(QWidget *owner);
};

} // namespace kv
