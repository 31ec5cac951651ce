#pragma once
// The base of the export dialogs: the options the subclass shows, Start/Stop, the progress per
// class of object, and the writing of the exchange file. Subclasses say which related objects go
// with the selection (AddDependencies), which objects are written (FilterObject) and, for other
// formats, build the lines themselves (BuildExportText).
//
// The file is written under a temporary name beside the chosen one and renamed when complete, so a
// stopped or failed export never leaves a short file under the chosen name; a stopped export is
// kept as the chosen name + ".partial".

#include "app/shell/bases/FormBase.h"
#include "domain/core/BaseObjects.h"

#include <QHash>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTextEdit;
class QToolButton;
class QVBoxLayout;

namespace kv {

class TDirPersistent;
class TFraExportProgress;
class TProblemDomain;

// Asks for the file to save to with the given filter; empty when cancelled. Overwrite says
// whether an existing file is to be confirmed. Tests answer it.
using TSaveFileChooser = std::function<QString(QWidget *Parent, const QString &Filter, bool Overwrite)>;
TSaveFileChooser &ExportSaveFileChooser();

class TFormExport : public TDialogMainBase {
    Q_OBJECT
public:
    static const QString kExchangeFilter;

    ~TFormExport() override;

    // The selected objects (not owned).
    void SetList(std::vector<TObject *> List) { m_list = std::move(List); }
    const std::vector<TObject *> &List() const { return m_list; }

    // The header line of an exchange file: the block marker, the program's version (" Beta" for a
    // pre-release build) and now.
    static QString HeaderLine();
    // Lines in Windows-1252, each ended by CR LF, written under a temporary name and renamed to
    // FileName (replacing a file there) once complete. Raises when the file cannot be written.
    static void SaveLines(const QStringList &Lines, const QString &FileName);
    // True for the extensions that get the header line (.imp, .xcs5).
    static bool IsExchangeFile(const QString &FileName);

    // Options (true) or the export's log and progress rows (false) in view.
    virtual void ShowOptions(bool Show);
    // Whether Obj is written; subclasses decide from their boxes first and then call the base,
    // which drops everything once Stop was pressed and counts the object's progress.
    virtual void FilterObject(TObject *Obj, bool &Include);
    // What goes with Obj into the file; added behind it in Work (or wherever the subclass puts it).
    virtual void AddDependencies(TObject *Obj, std::vector<TObject *> &Work);
    // The lines of the file: the object text of the selection and its dependencies.
    virtual void BuildExportText(QStringList &Lines);

    // The work list of BuildExportText: each object with its dependencies, each object once at
    // its first position.
    std::vector<TObject *> WorkList();

    // True after Stop during the running export.
    bool Cancelled() const { return m_cancel; }

protected:
    // True when Obj's class or one of its bases has that name.
    static bool IsOfClass(const TObject *Obj, const char *ClassName);

    TFormExport(const QString &Name, const QString &Header, const QString &RecentKey, QWidget *Owner);

    // Where the subclasses put their options.
    QVBoxLayout *OptionsLayout() const { return m_optionsLayout; }
    QWidget *OptionsPanel() const { return m_optionsPanel; }
    void SetSaveFilter(const QString &Filter) { m_saveFilter = Filter; }
    // A check box of the options, stored in the form settings under its object name unless Stored is off.
    QCheckBox *AddCheckBox(QWidget *Parent, QVBoxLayout *Layout, const char *Name, const QString &Caption, bool Stored = true);
    // The overall bar.
    void SetOverallMaximum(int Maximum);
    void StepOverall();
    void ShowMaxLines(int Count);
    void ProcessMessages();
    // "S&elect all" / "Select &none": here every check box of the options.
    virtual void SelectAll(bool Checked);
    TProblemDomain *PD() const { return m_pd; }

    void ReadFormSettings(TRegistry &Registry) override;
    void WriteFormSettings(TRegistry &Registry) override;
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;

    bool m_counting = false;
    int ExportCount = 0;

private:
    void start();
    // The export into FileName; true when it completed, false when stopped. Raises on errors.
    bool exportTo(const QString &FileName);
    void ensureFolder(const QString &FileName);
    void setRunning(bool Running);
    void logStart();
    void logEnd();
    void advance(TBaseObject *Object);
    TFraExportProgress *row(const QString &Caption);
    TFraExportProgress *addRow(const QString &Caption);
    void refillFileNames();

    std::vector<TObject *> m_list;
    TProblemDomain *m_pd;
    bool m_cancel = false;
    bool m_running = false;
    int m_rowCount = 0;
    int m_levelAlternation = 0;
    qint64 m_startMs = 0;
    QString m_saveFilter;
    QHash<QString, TFraExportProgress *> m_rows;
    TDirPersistent *m_dirPersistent;

    QLabel *m_header;
    QLabel *m_panel3;
    QWidget *m_optionsPanel;
    QVBoxLayout *m_optionsLayout;
    QTextEdit *m_memoErrors;
    QScrollArea *m_scList;
    QWidget *m_rowsHost;
    QVBoxLayout *m_rowsLayout;
    QProgressBar *m_pbProgressOnExport;
    QLabel *m_labelMaxLines;
    QComboBox *m_cbFileName;
    QToolButton *m_speedbtnOpenImpFile;
    QPushButton *m_bitbtnStart;
    QPushButton *m_bitbtnCancel;
    QPushButton *m_bitBtnClose;
    QPushButton *m_bitbtnHelp;
    QPushButton *m_btnSelectAll;
    QPushButton *m_btnSelectNone;
};

} // namespace kv
