#pragma once
// The repair tool's main window: the choice of database and options, the run with its status and
// progress, and the run log. The work is TRepairTool's; the window binds it.

#include "tools/db-repair/DatabaseChooser.h"
#include "tools/db-repair/RepairTool.h"

#include <QWidget>

#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;
class QToolButton;
class QTreeWidget;

namespace kv::dbrepair {

class TMainForm : public QWidget {
    Q_OBJECT
public:
    // Arguments: the command line without the program name. Chooser (owned by the caller) asks for
    // a folder; nullptr: the database selection window.
    TMainForm(const QStringList &Arguments, IDatabaseChooser *Chooser = nullptr, QWidget *Parent = nullptr);
    ~TMainForm() override;

    // The wait before the running-program check after the window is shown (tests make it 0).
    int CheckDelayMs = 1500;
    // Runs the command line's run ("/A" or "/V" with "/D:"); called once the window exists.
    // Returns the exit code of an automatic run, -1 when the program goes on.
    int RunCommandLine();
    // The guidance step (0 to 4).
    int Step() const { return m_step; }
    TRepairTool &Tool() { return m_tool; }
    // Where the log's save and load dialogs take their file from (tests script them).
    std::function<QString(bool Save)> AskLogFile;

    QPushButton *btnUserDB, *btnCustomerDB, *btnRepair, *btnStop, *ExitBtn, *btnPrint;
    QToolButton *sbFunctions;
    QCheckBox *cbRepare, *cbWorkPlans, *cbUnique, *cbRepairFloor, *cbRepairBasisModelFloor, *cbRepairObjectObjectSet;
    QLineEdit *edDatabase;
    QLabel *lbStatus, *lbFileSize, *lbRebuild, *lbStep[3];
    // The busy mark beside each option, shown while the run works on it.
    QLabel *lbWorking[6];
    QProgressBar *pbGeneral, *pbRebuild;
    QTreeWidget *tvLog;
    QGroupBox *gbOptions, *gbSelect;
    QAction *acManualUser, *acBypass, *acResetMain, *acDeleteAll, *acSave, *acLoad, *acPrint;
    QMenu *mnFunctions, *mnLog;

protected:
    void showEvent(QShowEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void buildControls();
    void SelectDatabase(const QString &Folder);
    void SelectUserDatabase(const QString &Folder);
    void btnCustomerDBClick();
    void btnUserDBClick(bool Manual);
    void btnRepairClick();
    void VerifyTables();
    void SetBusy(bool Busy);
    void ShowStep(int Step);
    void showKind();
    void firstActivation();
    void refreshLog();
    void updateFileSizes();
    void chooseLanguage(int Language);
    void printLog();
    TRepairOptions options() const;

    TRepairTool m_tool;
    std::unique_ptr<IDatabaseChooser> m_ownChooser;
    IDatabaseChooser *m_chooser;
    TCommandLine m_commandLine;
    bool m_busy = false;
    bool m_firstActivation = true;
    bool m_identifiersChanged = false;
    int m_step = 0;
    int m_optionMouseMoves = 0;
    int m_logGeneration = -1;
    QString m_watched;
    QTimer *m_fileSizeTimer;
};

} // namespace kv::dbrepair
