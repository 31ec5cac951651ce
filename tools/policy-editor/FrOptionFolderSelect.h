#pragma once
// An option frame holding a folder: the path shown read-only, chosen in a folder tree when the
// frame opens or typed through the input query, and accepted only when it holds the marker file.

#include "tools/policy-editor/FrOptionStd.h"

class QFileSystemModel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeView;

namespace kv::policy {

class TFrameOptionFolderSelect : public TFrameOptionStandard {
    Q_OBJECT
public:
    explicit TFrameOptionFolderSelect(QWidget *Parent = nullptr);

    void Expand(bool Open) override;
    // A non-zero OpenHeight replaces the stored one; edPath shows the default path when it is valid.
    void Configure(int OpenHeight, const QString &PathLabel, const QString &MarkerFile, const QString &DefaultPath,
                   const QString &Prompt, const QString &Caption);
    // Without a marker file: the folder exists; with one: the marker file exists in it.
    bool IsValidFolder(const QString &Path) const;
    // Shows Path as it is (valid or not) and remembers it as loaded.
    void SetValues(bool Activation, const QString &Path);
    std::pair<bool, QString> GetValues() const;
    bool Changed() const override;
    // The typed entry: asks for a folder and takes it only when it is valid.
    void edPathDblClick();
    // The folder selected in the tree; empty when none.
    QString SelectedFolder() const;

    QLabel *lbPath = nullptr;
    QLineEdit *edPath = nullptr;
    QToolButton *sbSelectPath = nullptr;
    QTreeView *stwPath = nullptr;
    QFileSystemModel *Folders = nullptr;
    QPushButton *btnSelect = nullptr, *btnCancel = nullptr, *btnDefault = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void imXCloseClick() override { Expand(false); }

private:
    void stwPathChange();
    // Opens the tree down to Path and selects it.
    void goToFolder(const QString &Path);

    int m_openHeight = 0;
    QString m_marker;
    QString m_defaultPath;
    QString m_caption;
    QString m_prompt;
    QString m_lastTyped;
    QString m_loadedPath;
    // The folder the opened tree is on its way to.
    QString m_goingTo;
};

} // namespace kv::policy
