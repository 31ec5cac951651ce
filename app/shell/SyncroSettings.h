#pragma once
// How the users' changes of one user database reach each other: not at all, through the change
// file Changes.xml in a folder all users reach, or through the change-notification service. The
// choice is a machine-wide value per user database and takes effect at the next start of the
// change synchronisation.

#include "app/shell/bases/FormBase.h"

class QButtonGroup;
class QFileSystemModel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTreeView;

namespace kv {

class TFormSyncroSettings : public TDialogMainBase {
    Q_OBJECT
public:
    // UserDatabase: the collector's user path, which names the values.
    explicit TFormSyncroSettings(const QString &UserDatabase, QWidget *Owner = nullptr);

    // The method: 0 none, 1 change file, 2 change service.
    int SelectedItem() const;
    void SetSelectedItem(int Item);
    // The folder selected in the folder tree; empty when none.
    QString SelectedFolder() const;
    void SelectFolder(const QString &Folder);
    // Set by OK when "ChangePath" now differs from what it was.
    bool MethodChanged() const { return m_methodChanged; }

    QTreeView *FolderTree() const { return m_tree; }
    QPushButton *OKButton() const { return m_ok; }
    QPushButton *CancelButton() const { return m_cancel; }

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void firstActivation();

    QString m_userDatabase;
    QButtonGroup *m_settingsType = nullptr;
    QFileSystemModel *m_folders = nullptr;
    QTreeView *m_tree = nullptr;
    QLineEdit *m_descriptions = nullptr;
    QPlainTextEdit *m_dbStatus = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_help = nullptr;
    bool m_firstActivation = true;
    bool m_methodChanged = false;
};

} // namespace kv
