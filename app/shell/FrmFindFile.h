#pragma once
// The file search window: finds the folders below a chosen folder that hold a file of one exact
// name, through the program's one search thread. The window touches its controls on the main
// thread only; the thread's results and status texts are handed over by its signals.

#include "app/shell/bases/FormBase.h"

#include <QString>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStatusBar;
class QTimer;
class QTreeView;

namespace kv {

class TLoadAnimation;

class TFrFindFile : public TDialogMainBase {
    Q_OBJECT
public:
    // FileName is the name looked for (exact, letter case counts); the folder tree starts at
    // StartFolder when that exists.
    TFrFindFile(QWidget *Owner, const QString &FileName, const QString &StartFolder);
    ~TFrFindFile() override;

    // The folder tree's current folder: after OK, the folder that holds the file.
    QString Location() const { return m_location; }
    void SetLocation(const QString &Folder);

    // "Search": a new search below the current folder (a running one is stopped first).
    void Search();
    // The found folders, sorted, each ending in the separator.
    QStringList Results() const;
    bool Searching() const;
    bool OpenEnabled() const;

    void done(int Result) override;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void Found(const QString &Folder);
    void StatusText(const QString &Text);
    void ShowStatus();
    void UpdateOpen();
    void StopSearch();
    void SetBusy(bool Busy);

    const QString m_fileName;
    const QString m_startFolder;
    QString m_location;
    QString m_pendingStatus;
    bool m_closing = false;
    bool m_busy = false;

    QComboBox *m_drive;
    QTreeView *m_tree;
    QFileSystemModel *m_folders;
    QLabel *m_directory;
    QLineEdit *m_name;
    QListWidget *m_results;
    QStatusBar *m_status;
    QLabel *m_statusText;
    TLoadAnimation *m_animation;
    QTimer *m_statusTimer;
    QTimer *m_animationTimer;
    QPushButton *m_open;
};

} // namespace kv
