#pragma once
// The repair tool's database selection window: the folders the users' settings files remember, a
// folder tree, a direct path, a background search for databases, and the search and deletion of
// stale network control and lock files in a folder tree.

#include "tools/db-repair/DatabaseChooser.h"

#include "app/shell/bases/FormBase.h"

#include <QStringList>

#include <functional>
#include <memory>

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;
class QTreeView;

namespace kv::dbrepair {

// The folders named by "Database Path" of section "SPECIALS" in the user folder's "User*.ini" files:
// each existing folder once, in file order.
QStringList DatabaseSuggestions(const QString &UserFolder);

struct TFolderCheck {
    bool Holds = false;  // the folder holds the target file
    QString Description; // the database's name and version, or why it is not the one looked for
};
// Whether Folder holds a user database (UserMode) or a customer database, with its description.
TFolderCheck CheckDatabaseFolder(const QString &Folder, bool UserMode);

// Deletes FileName in Folder when that file lies inside Root, is no link and no folder along its
// path is one; true when the file is gone afterwards.
bool DeleteFoundFile(const QString &Root, const QString &Folder, const QString &FileName);

class TFormSelectCustomerDB : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFormSelectCustomerDB(QWidget *Owner = nullptr);
    ~TFormSelectCustomerDB() override;

    // Asks the direct path (caption, prompt, value); false for Cancel. Empty: an input box.
    std::function<bool(const QString &, const QString &, QString &)> InputQuery;

    // Looks for a user database instead of a customer database (before showing).
    void SetUserMode();
    bool CustomerMode() const { return m_customerMode; }
    void SetUserFolder(const QString &Folder);
    void SetStartFolder(const QString &Folder);
    // The folder chosen by OK; empty after Cancel.
    const QString &ChosenFolder() const { return m_chosen; }
    // The tree's selected folder (empty when none).
    QString SelectedFolder() const;
    // 0 databases, 1 network control files, 2 lock files.
    int SearchMode() const { return m_searchMode; }

    QListWidget *lvFolders, *lbSearchResults;
    QTreeView *stwPath;
    QLineEdit *edDescriptions;
    QLabel *lbHeader, *lbResultCount, *lbAnimation, *lbSearchStatus;
    QToolButton *btnFind;
    QPushButton *btnClear, *btnDirectPath, *btnOpen, *btnCancel, *btnHelp;
    QMenu *mnFind, *mnClear;
    QAction *acSearchNet, *acSearchLck, *acDeleteSelected, *acDeleteAll, *acClearResults;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void selectFolder(const QString &Folder);
    void checkFolder();
    void startSearch(int Mode);
    void clearClicked();
    void deleteResults(bool All);
    QString searchFileName() const;

    QFileSystemModel *m_model;
    QString m_target = QStringLiteral("KVDB.ini");
    bool m_customerMode = true;
    bool m_creating = true;
    int m_searchMode = 0;
    QString m_userFolder, m_startFolder, m_chosen, m_searchRoot;
    QTimer *m_animationTimer, *m_countTimer;
};

// The chooser of the repair window: the customer window is made at its first use and kept, a user
// window is made for each choice.
class TSelectionWindowChooser : public IDatabaseChooser {
public:
    explicit TSelectionWindowChooser(QWidget *Owner) : m_owner(Owner) {}
    ~TSelectionWindowChooser() override;
    std::optional<QString> Choose(bool UserMode, const QString &Suggestions, const QString &Start) override;
    // Called with each window before it is shown (tests drive it there).
    std::function<void(TFormSelectCustomerDB &)> OnShow;

private:
    QWidget *m_owner;
    std::unique_ptr<TFormSelectCustomerDB> m_customer;
};

} // namespace kv::dbrepair
