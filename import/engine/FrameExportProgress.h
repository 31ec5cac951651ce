#pragma once
// One row of the export progress: a caption, a bar and the number of objects written of its class.
// The bar follows the count on a 3-second tick; a full row collapses 5 seconds after it filled.

#include <QFrame>

class QLabel;
class QProgressBar;
class QTimer;

namespace kv {

class TFraExportProgress : public QFrame {
    Q_OBJECT
public:
    explicit TFraExportProgress(const QString &Caption, QWidget *Parent = nullptr);

    QString Caption() const;
    // Counting pass: one more object of the row's class.
    void AddToMaximum();
    // Export pass: one more object written; a full row starts its collapse.
    void Step();
    int Count() const { return m_count; }
    int Maximum() const { return m_maximum; }
    // A row without a bar, showing only its caption (the start and end lines of the log).
    void HideBar();

private:
    void collapse();

    QLabel *m_lbName;
    QProgressBar *m_progressBar1;
    QTimer *m_timerUpdateProgress;
    QTimer *m_timerTerminate;
    int m_count = 0;
    int m_maximum = 0;
};

} // namespace kv
