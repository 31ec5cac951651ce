#pragma once
// The import dialog: picks an import file (or, in URL mode, the fetched documents), shows the
// progress and the log, and hands the lines to the import engine.

#include "app/shell/bases/FormBase.h"
#include "import/engine/ImportList.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QToolButton;

namespace kv {

class TDirPersistent;
class TLoadAnimation;

// Asks for a file to open with the given filter; empty when cancelled. The import library's file
// dialogs go through it, so that tests can answer them.
using TOpenFileChooser = std::function<QString(QWidget *Parent, const QString &Filter)>;
TOpenFileChooser &ImportOpenFileChooser();

enum class TImportMode { imFile, imURL };

class TFormImportProgress;
// Runs the URL chooser and fetches the chosen documents into the dialog's import list and its
// URL lines; returns the number of documents loaded. The URL import installs it; while none is
// installed nothing is selected.
using TURLSelection = std::function<int(TFormImportProgress &Dialog)>;
TURLSelection &ImportURLSelection();

class TFormImportProgress : public TDialogMainBase, public IImportView {
    Q_OBJECT
public:
    static const QString kFileFilter;

    TFormImportProgress(TImportMode Mode, QWidget *Owner = nullptr);
    ~TFormImportProgress() override;

    TImportList &ImportList() { return *m_list; }
    TImportMode Mode() const { return m_mode; }
    // An empty name is ignored; any other is tested and loaded as if the user had picked it.
    void SetImportFileName(const QString &FileName);
    // Tests and loads the file; false (after the message for a missing file) when it is not loaded.
    bool SelectImportFile(const QString &FileName);
    // URL mode: the URL selection, then "Nothing selected" when it left no URL line; Start is on
    // when a document was loaded.
    void LoadURLSelection();
    // URL mode: tests the document at URL, then has the engine fetch and convert it (appended to
    // the lines of earlier documents); false (after the message for a missing file) when not.
    bool SelectImportURL(const QString &URL);
    // Shows or hides the loading animation with "Loading...".
    void ShowLoading(bool Shown);
    // The lines of the fetched URL documents (URL mode).
    QTextEdit *URLInfo() const { return m_reURLInfo; }

    // IImportView
    int AddLogLine(const QString &Text) override;
    void SetLogLine(int Index, const QString &Text) override;
    QStringList LogLines() const override { return m_log; }
    void SetProgress(int Position) override;
    void SetProgressToMax() override;
    bool CancelRequest() const override { return m_cancelRequest; }
    void SetCancelRequest(bool Value) override { m_cancelRequest = Value; }
    void ProcessMessages() override;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void setImportMode();
    void refillFileNames();
    void start();
    void pickFile();
    void fileNamePicked(int Index);
    void saveLog();
    void showLog();
    void fitToLog();

    TImportMode m_mode;
    std::unique_ptr<TImportList> m_list;
    TDirPersistent *m_recentFiles;
    QString m_fileName;
    bool m_cancelRequest = false;
    bool m_firstActivation = false;
    bool m_stopped = false;
    int m_lastPicked = -1;
    bool m_refilling = false;
    QStringList m_log;
    bool m_logDirty = false;

    QLabel *m_lbImportFileInfo;
    QComboBox *m_cbFileName;
    QToolButton *m_speedbtnOpenImpFile;
    QTextEdit *m_reURLInfo;
    QLabel *m_lbDatabaseInfo;
    QLabel *m_stDatabaseInfo;
    QCheckBox *m_cbSync;
    QProgressBar *m_progressBar;
    QLabel *m_labelMaxLines;
    TLoadAnimation *m_animateLoading;
    QLabel *m_lbLoading;
    QTextEdit *m_memoErrors;
    QPushButton *m_bitbtnStart;
    QPushButton *m_bitbtnCancel;
    QPushButton *m_bitBtnClose;
    QPushButton *m_bitbtnHelp;
};

} // namespace kv
