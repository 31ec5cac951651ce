#pragma once
// The program information window: where the program and its databases are, the versions of the
// system's binaries, the platform, the active user's rights, and the online update check.

#include "app/shell/bases/FormBase.h"

#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace kv {

// The file-versions box text for the binaries in Folder: the program's version, then each binary
// by its platform file name with its version, " Beta" after a pre-release one, "?" when missing.
QString FileVersionsText(const QString &Folder);
// The platform line of the program page ("??": no Windows platform identifier applies here).
QString PlatformText(int Platform);

class TInformationForm : public TDialogMainBase {
    Q_OBJECT
public:
    // FirstPage 2 brings the user page to front, any other the program page; BeforeLogOn hides
    // "Update" and "User".
    TInformationForm(QWidget *Owner, int FirstPage, bool BeforeLogOn);

    // "Update": the online update check unless the installation forbids network requests.
    void UpdateClicked();
    // A click on the version text: the file-versions box.
    void ShowFileVersions();
    bool UserPageInFront() const;

    // Tests: replaces the update check (empty restores CheckForProgramUpdate).
    static void SetUpdateCheck(std::function<void()> Check);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    QLineEdit *locationField(const QString &Name, const QString &Text);
    void fillUserPage(QWidget *Page);
    void fillProgramPage(QWidget *Page);

    QStackedWidget *m_pages;
    QWidget *m_userPage = nullptr;
    QWidget *m_programPage = nullptr;
    QPushButton *m_userButton, *m_programButton, *m_updateButton = nullptr;
    QLabel *m_version = nullptr;
};

} // namespace kv
