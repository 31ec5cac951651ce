/*
 * Loads an import source, a file or a URL depending on the mode, and runs it with progress, a log
 * and a Stop button. Loading fills m_list and start runs it; in between, Start is enabled once
 * there is something to import. The dialog registers itself as the current import view, through
 * which log lines and progress can reach it during a run. Log lines collect in m_log and get to
 * the text box when showLog finds them changed. Stop merely sets m_cancelRequest, and its click
 * gets through while ProcessMessages handles events.
 */
#include "import/engine/FrmImportProgress.h"
#include "import/engine/URLDocument.h"

#include "app/shell/Messages.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/mainwindow/DirPersistent.h"
#include "domain/core/PDInterface.h"
#include "persistence/collector/ICollector.h"
#include "persistence/mapping/ProxyList.h"
#include "persistence/settings/DataSettings.h"
#include "persistence/settings/DBInfoSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "persistence/settings/SettingsRow.h"
#include "platform/ui/Ports.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv {

namespace {
// Files and URLs keep separate histories; the mode picks the key in the constructor.
const QString kFilesKey = QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora\\ImportFiles");
const QString kURLKey = QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora\\Customer Change File Import History");

// The kind of a file by its extension; other extensions keep the kind the dialog had.
TImportKind KindOfFile(const QString &FileName, TImportKind Current)
{
    // Only the last extension counts and its case does not: "data.v2.imp" is taken as IMP.
    const QString ext = QFileInfo(FileName).suffix().toUpper();
    if (ext == QLatin1String("XCS"))
        return TImportKind::ikRecordFile;
    if (ext == QLatin1String("IMP") || ext == QLatin1String("XCS5"))
        return TImportKind::ikExchangeFile;
    if (ext == QLatin1String("XML"))
        return TImportKind::ikXMLFile;
    if (ext == QLatin1String("CSV"))
        return TImportKind::ikCSVFile;
    if (ext == QLatin1String("VCT"))
        return TImportKind::ikLayerTree;
    return Current;
}

// The name of the open data database; empty while no settings table is mapped.
QString DataDatabaseName()
{
    if (!dynamic_cast<ISettingsRowMapper *>(TPDList::GetInstance()->GetProxy(TDataSettings::StaticClassInfo())))
        return {};
    auto *data = dynamic_cast<TDataSettings *>(TSettingsFactory::GetData());
    return data && data->GetDataInfo() ? data->GetDataInfo()->GetName() : QString();
}
} // namespace

// Returns a reference to the one stored chooser, so assigning to the result replaces the file
// dialog for later picks in all import dialogs.
TOpenFileChooser &ImportOpenFileChooser()
{
    static TOpenFileChooser chooser = [](QWidget *Parent, const QString &Filter) {
        return QFileDialog::getOpenFileName(Parent, QString(), QString(), Filter);
    };
    return chooser;
}

// Holds nothing until it is assigned; LoadURLSelection tests for that before the call.
TURLSelection &ImportURLSelection()
{
    static TURLSelection selection;
    return selection;
}

const QString TFormImportProgress::kFileFilter = QStringLiteral(
    "Kalvora v 3.x, 4.x exchange files (*.xcs;*.imp)|*.xcs;*.imp|Kalvora v 4.x exchange files (*.imp)|*.imp|"
    "Kalvora v 3.x exchange files (*.xcs)|*.xcs|XML files (*.xml)|*.xml|Excel files (CSV-files) (*.csv)|*.csv|"
    "All import-files (*.xcs;*.imp;*.xml;*.csv)|*.xcs;*.imp;*.xml;*.csv|Vesmor Clean Textfiles (*.vct)|*.vct|"
    "All files (*.*)|*.*");

// Creates the widgets before the recent list is attached, because a change of that list refills
// the file name box. The connections come last, when the members their handlers use are set.
TFormImportProgress::TFormImportProgress(TImportMode Mode, QWidget *Owner)
    : TDialogMainBase(QStringLiteral("FormImportProgress"), Owner), m_mode(Mode)
{
    setWindowTitle(QStringLiteral("Progress"));
    auto *layout = new QVBoxLayout(this);
    auto *header = new QLabel(QStringLiteral("Data Import"), this);
    QFont headerFont = header->font();
    headerFont.setBold(true);
    headerFont.setPointSizeF(headerFont.pointSizeF() * 1.3);
    header->setFont(headerFont);
    layout->addWidget(header);

    auto *grid = new QGridLayout;
    m_lbImportFileInfo = new QLabel(this);
    m_cbFileName = new QComboBox(this);
    m_cbFileName->setObjectName(QStringLiteral("cbFileName"));
    m_cbFileName->setMaxVisibleItems(40);
    m_cbFileName->setMinimumWidth(420);
    m_speedbtnOpenImpFile = new QToolButton(this);
    m_speedbtnOpenImpFile->setText(QStringLiteral("..."));
    m_reURLInfo = new QTextEdit(this);
    m_reURLInfo->setReadOnly(true);
    m_reURLInfo->setMaximumHeight(60);
    m_lbDatabaseInfo = new QLabel(QStringLiteral("Database Info"), this);
    m_stDatabaseInfo = new QLabel(this);
    grid->addWidget(m_lbImportFileInfo, 0, 0);
    grid->addWidget(m_cbFileName, 0, 1);
    // Shares its grid cell with the file name box; setImportMode shows one of the two and hides
    // the other.
    grid->addWidget(m_reURLInfo, 0, 1);
    grid->addWidget(m_speedbtnOpenImpFile, 0, 2);
    grid->addWidget(m_lbDatabaseInfo, 1, 0);
    grid->addWidget(m_stDatabaseInfo, 1, 1, 1, 2);
    layout->addLayout(grid);

    m_cbSync = new QCheckBox(QStringLiteral("Synchronize with other users"), this);
    m_cbSync->setToolTip(QStringLiteral("Slows the import down when turned on"));
    layout->addWidget(m_cbSync);

    auto *progressRow = new QHBoxLayout;
    m_progressBar = new QProgressBar(this);
    m_progressBar->setTextVisible(false);
    m_labelMaxLines = new QLabel(QStringLiteral("..."), this);
    progressRow->addWidget(m_progressBar, 1);
    progressRow->addWidget(m_labelMaxLines);
    m_animateLoading = new TLoadAnimation(this);
    m_lbLoading = new QLabel(QStringLiteral("Loading..."), this);
    m_animateLoading->hide();
    m_lbLoading->hide();
    progressRow->addWidget(m_animateLoading);
    progressRow->addWidget(m_lbLoading);
    layout->addLayout(progressRow);

    m_memoErrors = new QTextEdit(this);
    m_memoErrors->setObjectName(QStringLiteral("MemoErrors"));
    m_memoErrors->setReadOnly(true);
    m_memoErrors->setPlaceholderText(QStringLiteral("Log info"));
    m_memoErrors->setLineWrapMode(QTextEdit::NoWrap);
    layout->addWidget(m_memoErrors, 1);

    auto *buttons = new QHBoxLayout;
    m_bitbtnStart = new QPushButton(QStringLiteral("&Start"), this);
    m_bitbtnCancel = new QPushButton(QStringLiteral("S&top"), this);
    m_bitBtnClose = new QPushButton(QStringLiteral("&Close"), this);
    m_bitbtnHelp = new QPushButton(QStringLiteral("Help"), this);
    m_bitbtnStart->setObjectName(QStringLiteral("bitbtnStart"));
    m_bitbtnCancel->setObjectName(QStringLiteral("bitbtnCancel"));
    m_bitBtnClose->setObjectName(QStringLiteral("BitBtnClose"));
    m_bitbtnCancel->setEnabled(false);
    buttons->addStretch(1);
    for (QPushButton *button : {m_bitbtnStart, m_bitbtnCancel, m_bitBtnClose, m_bitbtnHelp})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    resize(560, 271);

    // Start stays off until a file is loaded.
    m_bitbtnStart->setEnabled(false);
    setImportMode();
    m_list = std::make_unique<TImportList>(new TProblemDomain(this));
    SetCurrentImportView(this);
    m_recentFiles = new TDirPersistent(this);
    m_recentFiles->SetPersistentCount(20);
    // Set before the registry key, so that a change reported while the stored entries are read
    // already reaches the box. The direct refill below fills it even if none is reported.
    m_recentFiles->SetOnChange([this] { refillFileNames(); });
    m_recentFiles->SetRegistryKey(m_mode == TImportMode::imURL ? kURLKey : kFilesKey);
    refillFileNames();
    m_stDatabaseInfo->setText(DataDatabaseName());

    connect(m_speedbtnOpenImpFile, &QToolButton::clicked, this, &TFormImportProgress::pickFile);
    // This signal comes only from a choice by the user; setting the index in code does not load a
    // file again.
    connect(m_cbFileName, &QComboBox::activated, this, &TFormImportProgress::fileNamePicked);
    connect(m_bitbtnStart, &QPushButton::clicked, this, &TFormImportProgress::start);
    connect(m_bitbtnCancel, &QPushButton::clicked, this, [this] { m_cancelRequest = true; });
    // Close answers Cancel until Start has been pressed once, OK from then on.
    connect(m_bitBtnClose, &QPushButton::clicked, this, [this] { done(m_bitBtnClose->property("modalResult").toInt()); });
    m_bitBtnClose->setProperty("modalResult", int(TModalResult::mrCancel));
}

// Withdraws only its own registration, so a dialog that has registered since then stays the
// current view.
TFormImportProgress::~TFormImportProgress()
{
    if (CurrentImportView() == this)
        SetCurrentImportView(nullptr);
}

void TFormImportProgress::setImportMode()
{
    const bool file = m_mode == TImportMode::imFile;
    m_cbFileName->setVisible(file);
    m_lbDatabaseInfo->setVisible(file);
    m_stDatabaseInfo->setVisible(file);
    m_reURLInfo->setVisible(!file);
    m_lbImportFileInfo->setText(file ? QStringLiteral("Import File") : QStringLiteral("Import URL-data"));
}

void TFormImportProgress::refillFileNames()
{
    m_refilling = true;
    m_cbFileName->clear();
    for (int i = 0; i < m_recentFiles->GetCount(); ++i)
        m_cbFileName->addItem(m_recentFiles->GetDirectory(i));
    // A combo box selects the first item added to it when empty. Without this line a refill would
    // show a file that has not been loaded.
    m_cbFileName->setCurrentIndex(-1);
    m_refilling = false;
}

void TFormImportProgress::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    // The distance is given in pixels, so 100 points are converted with the screen's resolution:
    // at 96 dpi this is 100 * 96 / 72, about 133 pixels.
    m_memoErrors->setTabStopDistance(100 * logicalDpiX() / 72.0);
    m_firstActivation = true;
    if (m_mode == TImportMode::imURL && m_firstActivation) {
        m_firstActivation = false;
        m_stDatabaseInfo->setText(QStringLiteral("Special import from URL-addresses."));
        // Once the dialog is on the screen, so that the chooser opens above it.
        QTimer::singleShot(0, this, &TFormImportProgress::LoadURLSelection);
    }
}

void TFormImportProgress::SetImportFileName(const QString &FileName)
{
    if (!FileName.isEmpty())
        SelectImportFile(FileName);
}

// Checks that the file exists, loads it into m_list and sets up the progress display. A missing
// file, or an exception on the way, gives false.
bool TFormImportProgress::SelectImportFile(const QString &FileName)
{
    try {
        // A directory counts as missing too.
        const bool exists = QFileInfo(FileName).isFile();
        m_bitbtnStart->setEnabled(exists);
        if (!exists) {
            MessageDlgCaption(QStringLiteral("File missing!"), QStringLiteral("The file do not exists!"), TMsgDlgType::mtError,
                              TMsgDlgButtons{TMsgDlgBtn::mbOK});
            m_cbFileName->setCurrentIndex(-1);
            m_cbFileName->setEditText(QString());
            m_labelMaxLines->setText(QStringLiteral("..."));
            setWindowTitle(QStringLiteral("Progress"));
            // Takes a dead entry out of the history, but only if the last picked row, or row 0
            // when nothing was picked, still holds this very path.
            const int entry = m_lastPicked < 0 ? 0 : m_lastPicked;
            if (entry < m_recentFiles->GetCount() && m_recentFiles->GetDirectory(entry) == FileName)
                m_recentFiles->RemoveDirectory(FileName);
            m_fileName.clear();
            return false;
        }
        m_animateLoading->show();
        m_lbLoading->show();
        m_animateLoading->Play();
        // Lets the animation appear before the load blocks the event loop. User input is held
        // back, so no click can start a second load in between.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Stops and hides the animation on leaving the scope, also when the load throws.
        const auto stopClip = qScopeGuard([this] {
            m_animateLoading->Stop();
            m_animateLoading->hide();
            m_lbLoading->hide();
        });
        m_list->Kind = KindOfFile(FileName, m_list->Kind);
        m_list->Load(FileName);
        // Set only after a successful load, since saveLog derives the log's folder and name from
        // it.
        m_fileName = FileName;
        m_recentFiles->AddDirectory(FileName);
        // Comes after AddDirectory, because the refill that a changed history triggers leaves no
        // entry selected.
        m_cbFileName->setCurrentIndex(0);
        m_labelMaxLines->setText(QString::number(m_list->Lines.size()));
        // An empty file would give a maximum of 0, which Qt draws as a busy bar without end; 1
        // keeps it an ordinary bar.
        m_progressBar->setMaximum(std::max<int>(1, int(m_list->Lines.size())));
        m_progressBar->setValue(0);
        m_bitbtnStart->setDefault(true);
        m_bitbtnStart->setFocus();
        setWindowTitle(QStringLiteral("Progress  ") + FileName);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// Loads one URL and leaves the Start button alone; LoadURLSelection switches it by the number of
// loaded sources. A blank URL is reported as missing without being tested.
bool TFormImportProgress::SelectImportURL(const QString &URL)
{
    try {
        if (!URL.trimmed().isEmpty() && TestURLDocument(URL)) {
            m_list->Kind = TImportKind::ikURLDocument;
            m_list->Load(URL);
            // Kept and shown without user name and password.
            m_fileName = URLForLog(URL);
            m_recentFiles->AddDirectory(m_fileName);
            m_cbFileName->setCurrentIndex(0);
            m_labelMaxLines->setText(QString::number(m_list->Lines.size()));
            m_progressBar->setMaximum(std::max<int>(1, int(m_list->Lines.size())));
            setWindowTitle(QStringLiteral("Progress  ") + URLForLog(URL));
            return true;
        }
        MessageDlgCaption(QStringLiteral("File missing!"), QStringLiteral("The file do not exists!"), TMsgDlgType::mtError,
                          TMsgDlgButtons{TMsgDlgBtn::mbOK});
        m_cbFileName->setCurrentIndex(-1);
        m_cbFileName->setEditText(QString());
        m_labelMaxLines->setText(QStringLiteral("..."));
        setWindowTitle(QStringLiteral("Progress"));
        return false;
    } catch (const std::exception &) {
        return false;
    }
}

void TFormImportProgress::ShowLoading(bool Shown)
{
    m_animateLoading->setVisible(Shown);
    m_lbLoading->setVisible(Shown);
    if (Shown)
        m_animateLoading->Play();
    else
        m_animateLoading->Stop();
}

// The registered selection gets this dialog to load into and returns how many sources were loaded.
// With none registered the number stays 0 and Start is disabled.
void TFormImportProgress::LoadURLSelection()
{
    int loaded = 0;
    if (const TURLSelection &selection = ImportURLSelection())
        loaded = selection(*this);
    if (m_reURLInfo->document()->isEmpty())
        m_reURLInfo->append(QStringLiteral("Nothing selected"));
    m_bitbtnStart->setEnabled(loaded > 0);
    if (loaded > 0) {
        m_bitbtnStart->setDefault(true);
        m_bitbtnStart->setFocus();
    }
}

void TFormImportProgress::pickFile()
{
    if (m_mode == TImportMode::imURL) {
        LoadURLSelection();
        return;
    }
    const QString file = ImportOpenFileChooser()(this, QString(kFileFilter).replace(QLatin1Char('|'), QStringLiteral(";;")));
    if (file.isEmpty())
        return;
    // Redraws at once where the closed file dialog stood, because the load that follows holds up
    // normal painting.
    repaint();
    TBusyCursor busy;
    SelectImportFile(file);
}

void TFormImportProgress::fileNamePicked(int Index)
{
    // Ignores index changes while the box is being refilled, and the empty selection.
    if (m_refilling || Index < 0)
        return;
    // Remembered before the load, so that SelectImportFile knows which history entry to drop if
    // the file is gone.
    m_lastPicked = Index;
    // Copied first, because the load can refill the box and change what stands at this index.
    const QString file = m_cbFileName->itemText(Index);
    TBusyCursor busy;
    SelectImportFile(file);
    m_cbFileName->setToolTip(file);
}

// Runs the loaded list from start to end inside this call. The window stays usable only through
// the events handled on the way, and an exception from the run ends here.
void TFormImportProgress::start()
{
    ICollector *collector = m_list->ProblemDomain()->GetCollector();
    // Decided once, so that pausing and resuming stay paired. Without a collector there is nothing
    // to pause.
    const bool pause = !m_cbSync->isChecked() && collector;
    if (pause)
        collector->PauseSynchronization();
    m_bitBtnClose->setProperty("modalResult", int(TModalResult::mrOk));
    m_progressBar->setValue(0);
    m_log.clear();
    m_memoErrors->clear();
    // Clears a Stop from an earlier run, which would otherwise count for this one.
    m_cancelRequest = false;
    m_stopped = false;
    // Events are handled during the run, so the controls that could start a second one, swap the
    // source or close the dialog are switched off.
    for (QWidget *w : std::initializer_list<QWidget *>{m_bitbtnStart, m_bitBtnClose, m_cbSync, m_cbFileName, m_speedbtnOpenImpFile})
        w->setEnabled(false);
    m_bitbtnCancel->setEnabled(true);
    m_bitbtnCancel->setDefault(true);
    m_bitbtnCancel->setFocus();
    try {
        m_list->Run();
    } catch (const std::exception &e) {
        // One message, and the log ends with what went wrong and stays beside the import file.
        const QString message = QString::fromUtf8(e.what());
        AddLogLine(QString());
        AddLogLine(QStringLiteral("Import failed: ") + message);
        // Brings the failure lines into view before the error box waits for an answer.
        showLog();
        saveLog();
        ShowErrorBox(message);
    }
    // Start comes back only after a Stop. After a full run, or a failure without Stop, it stays
    // off until a source is loaded again.
    m_stopped = m_cancelRequest;
    if (pause)
        collector->ResumeSynchronization(false);
    m_bitbtnStart->setEnabled(m_stopped);
    m_bitbtnCancel->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{m_bitBtnClose, m_cbSync, m_cbFileName, m_speedbtnOpenImpFile})
        w->setEnabled(true);
    m_bitBtnClose->setDefault(true);
    m_bitBtnClose->setFocus();
    // Fills the bar however the run ended, so a full bar does not mean that it succeeded.
    SetProgressToMax();
    showLog();
}

// Writes the log of a failed run next to the import file and replaces an older one. The name is
// cut at the first dot: "plan.v2.imp" gives "plan.log". If the file cannot be opened, no log is
// written.
void TFormImportProgress::saveLog()
{
    const QFileInfo info(m_fileName);
    const QString base = info.fileName().section(QLatin1Char('.'), 0, 0);
    QFile file(info.absoluteDir().filePath(base + QStringLiteral(".log")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        file.write(m_log.join(QLatin1Char('\n')).toUtf8() + '\n');
}

// Returns the index of the new line, with which SetLogLine can replace it later. It holds until
// the next start empties the log.
int TFormImportProgress::AddLogLine(const QString &Text)
{
    m_log.append(Text);
    m_logDirty = true;
    fitToLog();
    return int(m_log.size()) - 1;
}

void TFormImportProgress::SetLogLine(int Index, const QString &Text)
{
    // An index outside the log is ignored. A replaced line becomes visible with the next showLog.
    if (Index >= 0 && Index < m_log.size()) {
        m_log[Index] = Text;
        m_logDirty = true;
    }
}

void TFormImportProgress::showLog()
{
    // The whole text is set anew each time, so an unchanged log is skipped; ProcessMessages may
    // call this often.
    if (!m_logDirty)
        return;
    m_memoErrors->setPlainText(m_log.join(QLatin1Char('\n')));
    m_logDirty = false;
}

void TFormImportProgress::fitToLog()
{
    // Counts 271 pixels for the first line and 11 for each further one: 20 lines want 271 + 11 *
    // 19 = 480.
    const int wanted = 271 + 11 * (int(m_log.size()) - 1);
    const QScreen *screen = this->screen();
    const int screenHeight = screen ? screen->availableGeometry().height() : 0;
    // Keeps the window on the screen: with 1040 usable pixels and the top edge at 200 the limit is
    // 790. Without a screen it is 269, less than one line wants, so the size stays. The window
    // only grows, and a height set by the user is not reduced.
    const int limit = std::max(269, screenHeight - y() - 50);
    if (wanted < limit && wanted > height())
        resize(width(), wanted);
}

void TFormImportProgress::SetProgress(int Position) { m_progressBar->setValue(Position); }

void TFormImportProgress::SetProgressToMax() { m_progressBar->setValue(m_progressBar->maximum()); }

// Shows new log lines first, then handles pending events. User input is let in here, unlike during
// loading, because a click on Stop must get through.
void TFormImportProgress::ProcessMessages()
{
    showLog();
    QApplication::processEvents();
}

} // namespace kv
