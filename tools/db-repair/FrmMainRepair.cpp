/*
 * Drives the repair tool from one window, either by the user's clicks or by a command line. The
 * constructor builds the controls and plugs them into the tool's hooks, through which a run
 * reports progress, status, the watched file and log changes. Selecting a database sets the tool's
 * folder and kind, from which the buttons and option boxes are then refreshed. A run is bracketed
 * by SetBusy(true) and SetBusy(false), and ShowStep leads the user through selection, options,
 * repair and result.
 */
#include "tools/db-repair/FrmMainRepair.h"

#include "tools/db-repair/FrmSelectCustomerDB.h"

#include "app/shell/Messages.h"
#include "app/shell/Startup.h"
#include "app/shell/bases/MessageDialog.h"
#include "domain/helpers/ProgramSwitches.h"
#include "domain/vocabulary/StateEnums.h"
#include "persistence/settings/Version.h"
#include "platform/ini/IniFiles.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv::dbrepair {

namespace {
// A node without a state gets an empty icon, which also removes an icon the tree item had before.
QIcon stateIcon(TLogState State)
{
    switch (State) {
    case TLogState::Success: return QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton);
    case TLogState::Error: return QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
    case TLogState::Corrected: return QApplication::style()->standardIcon(QStyle::SP_BrowserReload);
    case TLogState::None: break;
    }
    return {};
}
} // namespace

// The controls must exist before ShowStep, the hooks and SelectDatabase, since all of them touch
// widgets. A Chooser passed in is not owned and has to outlive the form; for null the form creates
// and owns a TSelectionWindowChooser.
TMainForm::TMainForm(const QStringList &Arguments, IDatabaseChooser *Chooser, QWidget *Parent)
    : QWidget(Parent), m_chooser(Chooser)
{
    if (!m_chooser) {
        m_ownChooser = std::make_unique<TSelectionWindowChooser>(this);
        m_chooser = m_ownChooser.get();
    }
    buildControls();
    resize(640, 820);
    ShowStep(0);
    setWindowTitle(ResourceString("Data Repair") + ResourceString(" ver.") + TFileVersionInfo::ProgramVersionText());
    m_tool.Log().OnChange = [this] { refreshLog(); };
    // Handling events from inside a run lets a click on Stop reach RequestStop while Repair has
    // not yet returned.
    m_tool.Hooks.ProcessEvents = [] { QCoreApplication::processEvents(); };
    m_tool.Hooks.ShowWindow = [this] {
        if (!isVisible())
            show();
    };
    m_tool.Hooks.Status = [this](const QString &Text) { lbStatus->setText(Text); };
    m_tool.Hooks.ProgressRestart = [this](int Steps) {
        // The maximum is kept at 1 or more because a progress bar with the range 0 to 0 shows an
        // endless busy animation.
        pbGeneral->setRange(0, std::max(Steps, 1));
        pbGeneral->setValue(0);
    };
    m_tool.Hooks.ProgressStep = [this] { pbGeneral->setValue(pbGeneral->value() + 1); };
    m_tool.Hooks.RebuildPercent = [this](int Percent) { pbRebuild->setValue(Percent); };
    // Marks the option being worked on; a number outside 0 to 5 hides all six marks.
    m_tool.Hooks.WorkingOn = [this](int Option) {
        for (int i = 0; i < 6; ++i)
            lbWorking[i]->setVisible(i == Option);
    };
    // A file name starts the size display and fills it at once, without waiting for the first
    // timer tick; an empty name ends it.
    m_tool.Hooks.WatchFile = [this](const QString &File) {
        m_watched = File;
        if (File.isEmpty()) {
            m_fileSizeTimer->stop();
            lbFileSize->hide();
            lbRebuild->hide();
        } else {
            m_fileSizeTimer->start();
            updateFileSizes();
        }
    };
    m_commandLine = TCommandLine::Parse(Arguments);
    // An automatic run needs a folder; without one the switch is ignored and the window behaves as
    // usual.
    m_tool.Automatic = m_commandLine.Automatic && !m_commandLine.Folder.isEmpty();
    if (!m_commandLine.Folder.isEmpty())
        SelectDatabase(m_commandLine.Folder);
    // SelectDatabase sets the button states too, but it is skipped without a folder; this call
    // then leaves Repair disabled.
    SetBusy(false);
}

TMainForm::~TMainForm() = default;

// Creates all widgets first and connects them at the end, so no handler runs on a control that
// does not exist yet. The step numbers are made up front because they are placed in three
// different layouts further down.
void TMainForm::buildControls()
{
    auto *layout = new QVBoxLayout(this);

    gbSelect = new QGroupBox(ResourceString("Select database"), this);
    auto *select = new QGridLayout(gbSelect);
    for (int i = 0; i < 3; ++i) {
        lbStep[i] = new QLabel(QString::number(i + 1), this);
        QFont font = lbStep[i]->font();
        font.setPointSize(font.pointSize() * 2);
        font.setBold(true);
        lbStep[i]->setFont(font);
    }
    btnUserDB = new QPushButton(ResourceString("Repair user database"), gbSelect);
    btnCustomerDB = new QPushButton(ResourceString("Repair customer database  (Registered customer data)"), gbSelect);
    for (QPushButton *b : {btnUserDB, btnCustomerDB})
        b->setCheckable(true);
    auto *group = new QButtonGroup(this);
    // Both buttons must be able to stand unpressed, which is how showKind displays that no kind is
    // set; an exclusive group would keep one pressed.
    group->setExclusive(false);
    group->addButton(btnUserDB);
    group->addButton(btnCustomerDB);
    btnUserDB->setContextMenuPolicy(Qt::ActionsContextMenu);
    acManualUser = new QAction(ResourceString("Manually select a user database"), btnUserDB);
    btnUserDB->addAction(acManualUser);
    edDatabase = new QLineEdit(gbSelect);
    edDatabase->setReadOnly(true);
    select->addWidget(lbStep[0], 0, 0, 2, 1);
    select->addWidget(btnUserDB, 0, 1);
    select->addWidget(btnCustomerDB, 1, 1);
    select->addWidget(new QLabel(ResourceString("Selected Database:"), gbSelect), 2, 1);
    select->addWidget(edDatabase, 3, 1);
    layout->addWidget(gbSelect);

    gbOptions = new QGroupBox(ResourceString("Options"), this);
    auto *opts = new QGridLayout(gbOptions);
    const QStringList captions = OptionCaptions();
    // The position in this array ties a box to its caption, to its mark in lbWorking and to the
    // number the WorkingOn hook receives. The order is the same as in options(), so a new option
    // must be inserted at the same place in each.
    QCheckBox **boxes[] = {&cbRepare, &cbWorkPlans, &cbRepairFloor, &cbUnique, &cbRepairBasisModelFloor, &cbRepairObjectObjectSet};
    for (int i = 0; i < 6; ++i) {
        *boxes[i] = new QCheckBox(captions[i], gbOptions);
        (*boxes[i])->setChecked(true);
        (*boxes[i])->setMouseTracking(true);
        (*boxes[i])->installEventFilter(this);
        opts->addWidget(*boxes[i], i, 1);
        lbWorking[i] = new QLabel(gbOptions);
        lbWorking[i]->setPixmap(QApplication::style()->standardIcon(QStyle::SP_BrowserReload).pixmap(16, 16));
        lbWorking[i]->setFixedSize(16, 16);
        lbWorking[i]->hide();
        opts->addWidget(lbWorking[i], i, 2);
    }
    opts->addWidget(lbStep[1], 0, 0, 6, 1);
    opts->setColumnStretch(1, 1);
    // Without mouse tracking, move events arrive only while a button is held, and eventFilter
    // could not count the pointer's movement over the options.
    gbOptions->setMouseTracking(true);
    gbOptions->installEventFilter(this);
    layout->addWidget(gbOptions);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lbStep[2]);
    btnRepair = new QPushButton(ResourceString("Repair"), this);
    btnStop = new QPushButton(ResourceString("Stop"), this);
    btnPrint = new QPushButton(ResourceString("Print"), this);
    sbFunctions = new QToolButton(this);
    sbFunctions->setText(ResourceString("Options"));
    sbFunctions->setPopupMode(QToolButton::InstantPopup);
    ExitBtn = new QPushButton(ResourceString("Close"), this);
    for (QWidget *w : std::initializer_list<QWidget *>{btnRepair, btnStop, btnPrint, sbFunctions})
        buttons->addWidget(w);
    buttons->addStretch();
    buttons->addWidget(ExitBtn);
    layout->addLayout(buttons);

    mnFunctions = new QMenu(this);
    QMenu *languages = mnFunctions->addMenu(ResourceString("Lan&guage"));
    const int current = TMemIniFile(ProgramIniFileName()).ReadInteger(QStringLiteral("Multilizer"), QStringLiteral("Locale"), 0);
    for (const TToolLanguage &entry : ToolLanguages) {
        const TLanguageIDType language = entry.Language;
        QAction *item = languages->addAction(ResourceString(entry.Caption));
        const int locale = LanguageIDToMultilizerCode(language);
        item->setCheckable(true);
        // A stored locale of 0, also the default when the entry is absent, ticks English.
        item->setChecked(locale == current || (current == 0 && locale == EnglishLocale));
        item->setEnabled(TranslationAvailable(locale));
        connect(item, &QAction::triggered, this, [this, language] { chooseLanguage(int(language)); });
    }
    mnFunctions->addAction(ResourceString("System Information..."))->setEnabled(false);
    QMenu *special = mnFunctions->addMenu(ResourceString("Special Functions"));
    acResetMain = special->addAction(ResourceString("Reset \"Kalvora\" Main Form Placement"));
    acDeleteAll = special->addAction(ResourceString("Delete All Formsettings (Placement etc.)"));
    acBypass = special->addAction(ResourceString("Bypass checking for running application"));
    acBypass->setCheckable(true);
    sbFunctions->setMenu(mnFunctions);

    auto *status = new QGroupBox(ResourceString("Status"), this);
    auto *statusLayout = new QGridLayout(status);
    lbStatus = new QLabel(status);
    pbGeneral = new QProgressBar(status);
    pbRebuild = new QProgressBar(status);
    pbRebuild->setRange(0, 100);
    lbFileSize = new QLabel(status);
    lbRebuild = new QLabel(status);
    lbFileSize->hide();
    lbRebuild->hide();
    statusLayout->addWidget(lbStatus, 0, 0, 1, 2);
    statusLayout->addWidget(pbGeneral, 1, 0, 1, 2);
    statusLayout->addWidget(pbRebuild, 2, 0, 1, 2);
    statusLayout->addWidget(lbFileSize, 3, 0);
    statusLayout->addWidget(lbRebuild, 3, 1);
    const QString version = TFileVersionInfo::ProgramVersionText();
    statusLayout->addWidget(new QLabel(ResourceString("Product Version: ") + version, status), 4, 0);
    statusLayout->addWidget(new QLabel(ResourceString("File Version: ") + version, status), 4, 1);
    layout->addWidget(status);

    tvLog = new QTreeWidget(this);
    tvLog->setHeaderHidden(true);
    tvLog->setMinimumHeight(200);
    tvLog->setContextMenuPolicy(Qt::ActionsContextMenu);
    acSave = new QAction(ResourceString("Save to disk..."), tvLog);
    acLoad = new QAction(ResourceString("Load from file..."), tvLog);
    acPrint = new QAction(ResourceString("Print ..."), tvLog);
    tvLog->addActions({acSave, acLoad, acPrint});
    layout->addWidget(tvLog, 1);

    m_fileSizeTimer = new QTimer(this);
    m_fileSizeTimer->setInterval(500);
    connect(m_fileSizeTimer, &QTimer::timeout, this, &TMainForm::updateFileSizes);

    connect(btnCustomerDB, &QPushButton::clicked, this, &TMainForm::btnCustomerDBClick);
    connect(btnUserDB, &QPushButton::clicked, this, [this] { btnUserDBClick(false); });
    connect(acManualUser, &QAction::triggered, this, [this] { btnUserDBClick(true); });
    connect(btnRepair, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { btnRepairClick(); }); });
    // Stop only asks the tool to end; SetBusy(false) follows when the running call returns. The
    // button is disabled at once so that the request is made a single time.
    connect(btnStop, &QPushButton::clicked, this, [this] {
        m_tool.RequestStop();
        btnStop->setEnabled(false);
        ShowStep(0);
    });
    // In an automatic run Close also requests the stop, since that run may still be under way when
    // the window closes.
    connect(ExitBtn, &QPushButton::clicked, this, [this] {
        if (m_tool.Automatic)
            m_tool.RequestStop();
        close();
    });
    connect(btnPrint, &QPushButton::clicked, this, &TMainForm::printLog);
    connect(acPrint, &QAction::triggered, this, &TMainForm::printLog);
    // AskLogFile, when set, takes the place of the file dialog; an empty name means Cancel. A name
    // without a suffix gets ".txt": "result" is saved as "result.txt", while "result.log" is kept.
    connect(acSave, &QAction::triggered, this, [this] {
        const QString file = AskLogFile ? AskLogFile(true)
                                        : QFileDialog::getSaveFileName(this, ResourceString("Save Errors to file"), QString(),
                                                                       ResourceString("Text files (*.txt);;All files (*.*)"));
        if (!file.isEmpty() && !m_tool.Log().SaveToFile(QFileInfo(file).suffix().isEmpty() ? file + QStringLiteral(".txt") : file))
            ShowErrorBox(ResourceString("Cannot write %1").arg(file));
    });
    connect(acLoad, &QAction::triggered, this, [this] {
        const QString file = AskLogFile ? AskLogFile(false)
                                        : QFileDialog::getOpenFileName(this, ResourceString("Load from file..."), QString(),
                                                                       ResourceString("Text files (*.txt);;All files (*.*)"));
        if (!file.isEmpty() && !m_tool.Log().LoadFromFile(file))
            ShowErrorBox(ResourceString("Cannot read %1").arg(file));
    });
    connect(acResetMain, &QAction::triggered, this, [] {
        if (MessageDlg(ResourceString("Are you sure that \"Kalvoras\" Main Form settings?"), TMsgDlgType::mtConfirmation,
                       TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) == TModalResult::mrYes)
            DeleteMainFormSettingsInRegDB();
    });
    connect(acDeleteAll, &QAction::triggered, this, [] {
        if (MessageDlg(ResourceString("Are you sure that ALL form settings should be deleted from The Registration Database?"),
                       TMsgDlgType::mtConfirmation, TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) == TModalResult::mrYes)
            DeleteAllFormSettingsInRegDB();
    });
    connect(acBypass, &QAction::toggled, this, [this](bool On) { m_tool.BypassRunningCheck = On; });
}

// The values are passed by position, so their order has to match the fields of TRepairOptions.
// Disabled boxes are read as well and report the tick they still hold.
TRepairOptions TMainForm::options() const
{
    return {cbRepare->isChecked(), cbWorkPlans->isChecked(), cbRepairFloor->isChecked(), cbUnique->isChecked(),
            cbRepairBasisModelFloor->isChecked(), cbRepairObjectObjectSet->isChecked()};
}

// The tool goes first: if it raises, the folder text and the boxes keep their former state.
// SetBusy has to follow it because Repair is enabled only when the tool has a folder.
void TMainForm::SelectDatabase(const QString &Folder)
{
    m_tool.SelectDatabase(Folder);
    edDatabase->setText(QDir::toNativeSeparators(Folder));
    SetBusy(false);
    const bool customer = m_tool.Kind() == TDatabaseKind::Customer;
    // These five options can be changed for a customer database only; cbRepare is left out and
    // stays available for both kinds.
    for (QCheckBox *b : {cbWorkPlans, cbUnique, cbRepairFloor, cbRepairBasisModelFloor, cbRepairObjectObjectSet})
        b->setEnabled(customer);
    if (customer) {
        // Both options start unticked with each customer database selected, even if the user had
        // ticked them for the one before.
        cbUnique->setChecked(false);
        cbRepairBasisModelFloor->setChecked(false);
    }
    showKind();
    lbStatus->clear();
}

// The buttons are checkable and flip by themselves on a click, so the handlers call this to bring
// them back to the tool's kind after a cancelled or failed selection.
void TMainForm::showKind()
{
    btnUserDB->setChecked(m_tool.Kind() == TDatabaseKind::User);
    btnCustomerDB->setChecked(m_tool.Kind() == TDatabaseKind::Customer);
}

// Runs the check for the main program before asking for a folder, so a refusal costs the user no
// selection. Both that refusal and Cancel keep the database selected before.
void TMainForm::btnCustomerDBClick()
{
    btnCustomerDB->setChecked(true);
    btnUserDB->setChecked(false);
    if (!RunShowingErrors([this] { m_tool.CheckMainProgramNotRunning(); })) {
        showKind();
        return;
    }
    const std::optional<QString> folder = m_chooser->Choose(false, TRepairTool::UserFolder(), m_tool.Folder());
    if (folder) {
        RunShowingErrors([&] { SelectDatabase(*folder); });
        ShowStep(1);
    } else {
        showKind();
    }
    // Runs after Cancel as well, but not when the first check has already failed.
    RunShowingErrors([this] { m_tool.CheckLogOnMarker(); });
}

// A plain click takes the user folder straight away; the button's context menu passes Manual and
// asks, with the user folder as the suggestion.
void TMainForm::btnUserDBClick(bool Manual)
{
    QString folder = TRepairTool::UserFolder();
    if (Manual) {
        const std::optional<QString> chosen = m_chooser->Choose(true, folder, m_tool.Folder());
        if (!chosen) {
            showKind();
            return;
        }
        folder = *chosen;
    }
    SelectUserDatabase(folder);
}

// The steps form one guarded block: the first that raises shows its error and skips the rest, and
// the kind then falls back to None, which releases both buttons.
void TMainForm::SelectUserDatabase(const QString &Folder)
{
    const bool done = RunShowingErrors([&] {
        m_tool.CheckMainProgramNotRunning();
        btnUserDB->setChecked(true);
        btnCustomerDB->setChecked(false);
        SelectDatabase(Folder);
        // Sets the kind explicitly after SelectDatabase, so that the folder counts as a user
        // database whatever kind the selection left; showKind is repeated for that reason.
        m_tool.SetKind(TDatabaseKind::User);
        showKind();
        ShowStep(2);
        cbRepare->setChecked(true);
        m_tool.CheckNoUsersOnline();
    });
    if (!done) {
        m_tool.SetKind(TDatabaseKind::None);
        showKind();
        // Sets the field directly instead of calling ShowStep, so no balloon appears right after
        // the error and the step numbers keep their colours.
        m_step = 0;
    }
}

// Errors are passed on to RunShowingErrors at the click's connection, but only after the window is
// usable again. A run that returns false does not get the "finished" balloon.
void TMainForm::btnRepairClick()
{
    // Step 3 matches none of the three labels, numbered 0 to 2, so all of them turn grey during
    // the run.
    ShowStep(3);
    SetBusy(true);
    m_identifiersChanged = false;
    // During the packing Close stays usable only in an automatic run (it stops the run).
    ExitBtn->setEnabled(m_tool.Automatic);
    bool completed = false;
    try {
        completed = m_tool.Repair(options());
    } catch (...) {
        // Must be read before SetBusy(false), which decides by it whether Print appears; a run
        // that failed may have changed identifiers too.
        m_identifiersChanged = m_tool.IdentifiersChanged();
        SetBusy(false);
        throw;
    }
    m_identifiersChanged = m_tool.IdentifiersChanged();
    SetBusy(false);
    if (completed)
        ShowStep(4);
}

// The error is shown inside the bracket, so a failed check still reaches SetBusy(false).
void TMainForm::VerifyTables()
{
    SetBusy(true);
    RunShowingErrors([this] { m_tool.VerifyTables(); });
    SetBusy(false);
}

// Returns 0 for a completed automatic repair, 1 for one that stopped or failed and 2 when the
// check before it refused. In the other cases -1 says that there is no result; a verification may
// have run by then.
int TMainForm::RunCommandLine()
{
    if (m_commandLine.Folder.isEmpty())
        return -1;
    if (m_commandLine.Automatic) {
        try {
            // The main program starts the tool after its own end; a running one must not be repaired under.
            m_tool.CheckMainProgramNotRunning();
        } catch (const Exception &e) {
            qWarning("%s", qPrintable(e.Message()));
            return 2;
        }
        m_tool.Hooks.ShowWindow();
        ShowStep(3);
        SetBusy(true);
        // Has to come after SetBusy(true), which disables Close; here Close is the user's way to
        // end the run.
        ExitBtn->setEnabled(true);
        bool completed = false;
        try {
            completed = m_tool.Repair(options());
        } catch (const Exception &e) {
            // No one reads a box in an automatic run: the log keeps the failure.
            m_tool.Log().AddLogLine(e.Message(), {}, TLogState::Error);
        }
        m_tool.CloseDatabase();
        SetBusy(false);
        return completed ? 0 : 1;
    }
    if (m_commandLine.VerifyOnly)
        VerifyTables();
    return -1;
}

// The single place that derives the controls' state from idle or busy. Anything it reads, namely
// the tool's folder and m_identifiersChanged, must be up to date before the call, and exceptions
// such as a usable Close during a run must be set after it.
void TMainForm::SetBusy(bool Busy)
{
    m_busy = Busy;
    btnUserDB->setEnabled(!Busy);
    btnCustomerDB->setEnabled(!Busy);
    btnRepair->setEnabled(!Busy && !m_tool.Folder().isEmpty());
    btnStop->setEnabled(Busy);
    ExitBtn->setEnabled(!Busy);
    sbFunctions->setEnabled(!Busy);
    gbOptions->setEnabled(!Busy);
    // Print is offered only when idle and after a run started by the Repair button in which the
    // tool reported changed identifiers.
    btnPrint->setVisible(!Busy && m_identifiersChanged);
}

// Steps count from 0, so step 0 highlights the label "1". Steps 3 (running) and 4 (finished)
// highlight none.
void TMainForm::ShowStep(int Step)
{
    m_step = Step;
    for (int i = 0; i < 3; ++i) {
        QPalette palette = lbStep[i]->palette();
        palette.setColor(QPalette::WindowText, i == Step ? QColor(Qt::black) : QColor(128, 128, 128));
        lbStep[i]->setPalette(palette);
    }
    // The count starts afresh whenever the options step is entered, so movements from an earlier
    // visit do not shorten it.
    if (Step == 1)
        m_optionMouseMoves = 0;
    // While the window is hidden, as in the constructor, only the step and the colours are set;
    // firstActivation brings up the balloon later.
    if (!isVisible())
        return;
    switch (Step) {
    case 0: TMessages::ShowBalloon(gbSelect, ResourceString("Select database"), ResourceString("Please select either a user database or a customer database."), false); break;
    case 1:
        TMessages::ShowBalloon(gbOptions, ResourceString("Select options"),
                               ResourceString("Please select one or more options, that should be checked/corrected during the repair of the customer database."), false);
        break;
    case 2:
        TMessages::ShowBalloon(btnRepair, ResourceString("Run repair"),
                               ResourceString("Please press the \"Repair\" button to repair the selected database with your selected options."), false);
        break;
    case 4: TMessages::ShowBalloon(tvLog, ResourceString("Repair finished"), ResourceString("Please read the result of the repair in this log"), false); break;
    default: break;
    }
}

// Takes enough pointer movement over the options as a sign that the user has looked at them: the
// 100th move event moves the guidance on to Repair. The counter stands last in the condition, so
// it counts nothing outside step 1. The event is passed on, and the boxes keep working normally.
bool TMainForm::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::MouseMove && m_step == 1 && ++m_optionMouseMoves >= 100)
        ShowStep(2);
    return QWidget::eventFilter(Watched, Event);
}

void TMainForm::showEvent(QShowEvent *Event)
{
    QWidget::showEvent(Event);
    // A window manager activates the shown window; without one (a bare X server) the first show
    // stands for the first activation.
    QTimer::singleShot(0, this, [this] {
        if (m_firstActivation && !isActiveWindow()) {
            firstActivation();
        }
    });
    QTimer::singleShot(CheckDelayMs, this, [this] {
        // Tested when the timer fires. An automatic run makes this check itself in RunCommandLine
        // and must not be held up by an error box.
        if (!m_tool.Automatic)
            RunShowingErrors([this] { m_tool.CheckMainProgramNotRunning(); });
    });
}

void TMainForm::changeEvent(QEvent *Event)
{
    QWidget::changeEvent(Event);
    // The same event is sent on losing activation, hence the second test.
    if (Event->type() == QEvent::ActivationChange && isActiveWindow())
        firstActivation();
}

// Works once, whether it is reached through changeEvent or through the timer in showEvent. Without
// the flag, each return to the window would throw the guidance back to an earlier step.
void TMainForm::firstActivation()
{
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    if (m_tool.Folder().isEmpty())
        ShowStep(0);
    else if (!m_tool.Automatic)
        ShowStep(1);
}

// Ties the title bar's close button to the state of the Close button: when that is disabled during
// a run, the window cannot be closed under the working tool.
void TMainForm::closeEvent(QCloseEvent *Event)
{
    if (!ExitBtn->isEnabled()) {
        Event->ignore();
        return;
    }
    QWidget::closeEvent(Event);
}

void TMainForm::refreshLog()
{
    // The log grows at its end and changes only its last node, so the tree follows it by the
    // nodes after the last one it shows; a cleared or loaded log is shown anew.
    const std::vector<TLogNode> &nodes = m_tool.Log().Nodes();
    // A new generation means other contents even if the number of nodes is the same; more items
    // than nodes cannot come from growth either.
    if (m_logGeneration != m_tool.Log().Generation() || std::size_t(tvLog->topLevelItemCount()) > nodes.size()) {
        m_logGeneration = m_tool.Log().Generation();
        tvLog->clear();
    }
    const auto show = [](QTreeWidgetItem *Item, const QString &Text, TLogState State) {
        Item->setText(0, Text);
        Item->setIcon(0, stateIcon(State));
    };
    QTreeWidgetItem *last = nullptr;
    // Starts at the last item shown, as that one may have changed. With 3 items and 4 nodes, i
    // runs from 2 to 3: item 2 is refreshed and item 3 added. An empty tree starts at 0. The lines
    // below a node follow the same pattern.
    for (std::size_t i = std::max(tvLog->topLevelItemCount(), 1) - 1; i < nodes.size(); ++i) {
        const TLogNode &node = nodes[i];
        QTreeWidgetItem *top = int(i) < tvLog->topLevelItemCount() ? tvLog->topLevelItem(int(i)) : new QTreeWidgetItem(tvLog);
        show(top, node.Header, node.State);
        last = top;
        for (std::size_t j = std::max(top->childCount(), 1) - 1; j < node.Lines.size(); ++j) {
            QTreeWidgetItem *item = int(j) < top->childCount() ? top->child(int(j)) : new QTreeWidgetItem(top);
            show(item, node.Lines[j].Text, node.Lines[j].State);
            last = item;
        }
        top->setExpanded(true);
    }
    // Keeps the newest entry in view; an empty log leaves nothing to scroll to.
    if (last)
        tvLog->scrollToItem(last);
}

// Builds new QFileInfo objects on each tick, because one that is kept would return its cached
// size. The second label follows the file of the same name with "-journal" appended and is hidden
// while that does not exist.
void TMainForm::updateFileSizes()
{
    const QFileInfo file(m_watched);
    const QFileInfo rebuild(m_watched + QStringLiteral("-journal"));
    lbFileSize->setVisible(file.exists());
    lbFileSize->setText(ResourceString("Filesize:") + QLatin1Char(' ') + QString::number(file.size()));
    lbRebuild->setVisible(rebuild.exists());
    lbRebuild->setText(ResourceString("Rebuild:") + QLatin1Char(' ') + QString::number(rebuild.size()));
}

// The folder is copied before the database is closed, since it is needed to select the same one
// again. Selecting again also resets the two customer options that start unticked.
void TMainForm::chooseLanguage(int Language)
{
    const QString folder = m_tool.Folder();
    m_tool.CloseDatabase();
    const int locale = LanguageIDToMultilizerCode(TLanguageIDType(Language));
    WriteLocale(locale);
    InstallTranslation(locale);
    RunShowingErrors([&] { SelectDatabase(folder); });
    // Refreshes the buttons from the tool's present folder even when the selection failed before
    // it reached its own SetBusy call.
    SetBusy(m_busy);
}

// Prints the whole log as plain text under a title, including one loaded from a file; cancelling
// the dialog prints nothing.
void TMainForm::printLog()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QTextDocument document;
    document.setPlainText(ResourceString("Results from Kalvora's Data Repair Tool") + QStringLiteral("\n\n") + m_tool.Log().ToText());
    document.print(&printer);
}

} // namespace kv::dbrepair
