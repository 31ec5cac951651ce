/*
 * Carries an export from the Start click to the renamed file. start() asks for the name,
 * exportTo() switches to the progress view, and BuildExportText() walks one work list twice
 * through the virtual FilterObject(), first to count and then to write. m_counting tells advance()
 * which pass is on, so the same rows first raise their maximum and then step. Events are processed
 * in the middle of both passes on the same call stack, so Stop and a close request set m_cancel,
 * which FilterObject() and exportTo() read later. The finished lines go to SaveLines() in one
 * piece.
 */
#include "import/engine/FrmExport.h"

#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/mainwindow/DirPersistent.h"
#include "domain/core/CollectionModifyers.h"
#include "domain/helpers/ShellHelpers.h"
#include "import/engine/FrameExportProgress.h"
#include "import/engine/ImportList.h"
#include "persistence/collector/ICollector.h"
#include "persistence/settings/Version.h"
#include "platform/codepage/CodePages.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/DateUtils.h"
#include "platform/ui/Ports.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QTextEdit>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv {

namespace {
const QString kPartialSuffix = QStringLiteral(".partial");
// A stopped export to a.imp is written as a.imp.partial.writing and ends as a.imp.partial, because
// exportTo() adds its suffix before SaveLines() adds this one.
const QString kWritingSuffix = QStringLiteral(".writing");

// "Filter text|pattern|..." as Qt's "Filter text (pattern);;..." list.
QString QtFilter(const QString &Filter)
{
    const QStringList parts = Filter.split(QLatin1Char('|'));
    QStringList entries;
    // Steps over the pairs and keeps the text of each, which must carry its pattern in brackets
    // because Qt reads it from there. kExchangeFilter becomes "Kalvora v 4.x exchange files
    // (*.imp);;All files (*.*)". A last text without a pattern is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        entries << parts.at(i);
    return entries.join(QStringLiteral(";;"));
}

QString Elapsed(qint64 Ms)
{
    // Taken modulo one day so that the value fits an int and a QTime: 3,725,000 ms shows as
    // 01:02:05, and 25 hours show as 01:00:00.
    return QTime(0, 0).addMSecs(int(Ms % (24 * 3600 * 1000))).toString(QStringLiteral("hh:mm:ss"));
}
} // namespace

TSaveFileChooser &ExportSaveFileChooser()
{
    // One chooser for the whole process, made on the first call. It is returned by reference, so
    // assigning to the result changes the dialog for later callers too.
    static TSaveFileChooser chooser = [](QWidget *Parent, const QString &Filter, bool Overwrite) {
        // With the default options Qt's dialog asks before it accepts an existing file;
        // DontConfirmOverwrite turns that question off.
        return QFileDialog::getSaveFileName(Parent, QString(), QString(), QtFilter(Filter), nullptr,
                                            Overwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
    };
    return chooser;
}

const QString TFormExport::kExchangeFilter =
    QStringLiteral("Kalvora v 4.x exchange files (*.imp)|*.imp|All files (*.*)|*.*");

TFormExport::TFormExport(const QString &Name, const QString &Header, const QString &RecentKey, QWidget *Owner)
    : TDialogMainBase(Name, Owner), m_saveFilter(kExchangeFilter)
{
    setWindowTitle(QStringLiteral("Data Export"));
    auto *layout = new QVBoxLayout(this);
    m_header = new QLabel(Header, this);
    m_header->setObjectName(QStringLiteral("lbHeader"));
    QFont headerFont = m_header->font();
    headerFont.setBold(true);
    headerFont.setPointSizeF(headerFont.pointSizeF() * 1.3);
    m_header->setFont(headerFont);
    layout->addWidget(m_header);

    // Both hidden in every export dialog: the save dialog picks the file.
    auto *fileRow = new QHBoxLayout;
    m_cbFileName = new QComboBox(this);
    m_cbFileName->setObjectName(QStringLiteral("cbFileName"));
    m_speedbtnOpenImpFile = new QToolButton(this);
    m_speedbtnOpenImpFile->setText(QStringLiteral("..."));
    m_cbFileName->hide();
    m_speedbtnOpenImpFile->hide();
    fileRow->addWidget(m_cbFileName, 1);
    fileRow->addWidget(m_speedbtnOpenImpFile);
    layout->addLayout(fileRow);

    m_panel3 = new QLabel(QStringLiteral("Options"), this);
    m_panel3->setObjectName(QStringLiteral("Panel3"));
    m_panel3->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(m_panel3);

    m_optionsPanel = new QWidget(this);
    m_optionsPanel->setObjectName(QStringLiteral("Options"));
    m_optionsLayout = new QVBoxLayout(m_optionsPanel);
    m_optionsLayout->setContentsMargins(0, 0, 0, 0);
    // The options and the row list both have stretch 1, and ShowOptions() shows one of them at a
    // time, so each takes the same free space.
    layout->addWidget(m_optionsPanel, 1);

    m_memoErrors = new QTextEdit(this);
    m_memoErrors->setObjectName(QStringLiteral("MemoErrors"));
    m_memoErrors->setReadOnly(true);
    m_memoErrors->setLineWrapMode(QTextEdit::NoWrap);
    m_memoErrors->setMaximumHeight(90);
    m_scList = new QScrollArea(this);
    m_scList->setObjectName(QStringLiteral("scList"));
    m_scList->setWidgetResizable(true);
    m_rowsHost = new QWidget(m_scList);
    m_rowsLayout = new QVBoxLayout(m_rowsHost);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    // This stretch must stay the last item: addRow() inserts in front of it, which keeps the rows
    // packed at the top.
    m_rowsLayout->addStretch(1);
    m_scList->setWidget(m_rowsHost);
    layout->addWidget(m_memoErrors);
    layout->addWidget(m_scList, 1);
    // The same state as ShowOptions(true), set by hand because a virtual call from this
    // constructor would not reach a subclass's override.
    m_memoErrors->hide();
    m_scList->hide();

    auto *progressRow = new QHBoxLayout;
    auto *progressInfo = new QLabel(QStringLiteral("Import progress info"), this);
    m_pbProgressOnExport = new QProgressBar(this);
    m_pbProgressOnExport->setObjectName(QStringLiteral("pbProgressOnExport"));
    m_pbProgressOnExport->setTextVisible(false);
    // Not 0 to 0, which Qt draws as a busy indicator.
    m_pbProgressOnExport->setRange(0, 1);
    m_pbProgressOnExport->setValue(0);
    m_labelMaxLines = new QLabel(QStringLiteral("0"), this);
    m_labelMaxLines->setObjectName(QStringLiteral("LabelMaxLines"));
    progressRow->addWidget(progressInfo);
    progressRow->addWidget(m_pbProgressOnExport, 1);
    progressRow->addWidget(m_labelMaxLines);
    layout->addLayout(progressRow);

    auto *buttons = new QHBoxLayout;
    m_btnSelectAll = new QPushButton(QStringLiteral("S&elect all"), this);
    m_btnSelectNone = new QPushButton(QStringLiteral("Select &none"), this);
    m_bitbtnStart = new QPushButton(QStringLiteral("&Start"), this);
    m_bitbtnCancel = new QPushButton(QStringLiteral("S&top"), this);
    m_bitBtnClose = new QPushButton(QStringLiteral("&Close"), this);
    m_bitbtnHelp = new QPushButton(QStringLiteral("Help"), this);
    m_btnSelectAll->setObjectName(QStringLiteral("btnSelectAll"));
    m_btnSelectNone->setObjectName(QStringLiteral("btnSelectNone"));
    m_bitbtnStart->setObjectName(QStringLiteral("bitbtnStart"));
    m_bitbtnCancel->setObjectName(QStringLiteral("bitbtnCancel"));
    m_bitBtnClose->setObjectName(QStringLiteral("BitBtnClose"));
    m_bitbtnHelp->setObjectName(QStringLiteral("bitbtnHelp"));
    m_bitbtnCancel->setEnabled(false);
    m_bitbtnStart->setAutoDefault(false);
    buttons->addWidget(m_btnSelectAll);
    buttons->addWidget(m_btnSelectNone);
    buttons->addStretch(1);
    for (QPushButton *button : {m_bitbtnStart, m_bitbtnCancel, m_bitBtnClose, m_bitbtnHelp})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    resize(560, 480);

    m_pd = new TProblemDomain(this);
    m_dirPersistent = new TDirPersistent(this);
    m_dirPersistent->SetPersistentCount(20);
    // The combo box already exists here, so the callback can run as soon as the key is set. The
    // direct refill below fills the box whether or not setting the key reports a change.
    m_dirPersistent->SetOnChange([this] { refillFileNames(); });
    m_dirPersistent->SetRegistryKey(RecentKey);
    refillFileNames();

    connect(m_bitbtnStart, &QPushButton::clicked, this, &TFormExport::start);
    connect(m_bitbtnCancel, &QPushButton::clicked, this, [this] {
        // Only raises the flag. The walk goes on, but FilterObject() drops the objects that
        // follow, and exportTo() sees the flag once the lines are built.
        m_cancel = true;
        m_bitBtnClose->setEnabled(true);
    });
    connect(m_bitBtnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_btnSelectAll, &QPushButton::clicked, this, [this] { SelectAll(true); });
    connect(m_btnSelectNone, &QPushButton::clicked, this, [this] { SelectAll(false); });
    connect(m_speedbtnOpenImpFile, &QToolButton::clicked, this, [this] {
        const QString name = ExportSaveFileChooser()(this, m_saveFilter, false);
        if (!name.isEmpty())
            m_cbFileName->setCurrentText(name);
    });
}

TFormExport::~TFormExport() = default;

QString TFormExport::HeaderLine()
{
    TFileVersionInfo info;
    info.SetFilename(QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString());
    // The version of the running executable comes first; the program's own version text stands in
    // when there is no such file or it carries no version.
    QString version = info.GetFileExists() && !info.Results().FileVersion.isEmpty() ? info.Results().FileVersion
                                                                                    : TFileVersionInfo::ProgramVersionText();
    if (TVersion().GetPreRelease())
        version += QStringLiteral(" Beta");
    const QString date = FormatDateTime(QStringLiteral("dddd d. mmmm, yyyy, tt"), Now());
    return QStringLiteral("\"NewObject\"   ####  Kalvora Export File - for version ") + version + QStringLiteral("  ") +
           date + QStringLiteral("  ####");
}

bool TFormExport::IsOfClass(const TObject *Obj, const char *ClassName)
{
    // Compares names up the chain of parent classes, so a caller can test for a class without
    // including its header. The match is exact and case-sensitive, and a null Obj gives false.
    for (const TClassInfo *c = Obj ? Obj->ClassType() : nullptr; c; c = c->Parent)
        if (c->ClassName == QLatin1String(ClassName))
            return true;
    return false;
}

bool TFormExport::IsExchangeFile(const QString &FileName)
{
    // Only the part after the last dot counts, in any case: "a.IMP" passes, "a.imp.partial" does
    // not. exportTo() therefore asks with the chosen name, and a stopped export gets its header
    // line too.
    const QString ext = QFileInfo(FileName).suffix().toUpper();
    return ext == QLatin1String("IMP") || ext == QLatin1String("XCS5");
}

QCheckBox *TFormExport::AddCheckBox(QWidget *Parent, QVBoxLayout *Layout, const char *Name, const QString &Caption, bool Stored)
{
    auto *box = new QCheckBox(Caption, Parent);
    // The object name is also the name of the registry value, so renaming a box loses the user's
    // stored choice.
    box->setObjectName(QString::fromLatin1(Name));
    // Ticked until a stored value says otherwise; ReadFormSettings() leaves a box alone when its
    // value is missing.
    box->setChecked(true);
    box->setProperty("kvStored", Stored);
    Layout->addWidget(box);
    return box;
}

void TFormExport::ReadFormSettings(TRegistry &Registry)
{
    TDialogMainBase::ReadFormSettings(Registry);
    // The search goes through all nested widgets, so boxes that subclasses put into their own
    // groups are found as well. The kvStored property set by AddCheckBox() picks out the ones to
    // load.
    for (QCheckBox *box : findChildren<QCheckBox *>())
        if (box->property("kvStored").toBool() && Registry.ValueExists(box->objectName()))
            box->setChecked(Registry.ReadBool(box->objectName()));
}

void TFormExport::WriteFormSettings(TRegistry &Registry)
{
    TDialogMainBase::WriteFormSettings(Registry);
    for (QCheckBox *box : findChildren<QCheckBox *>())
        if (box->property("kvStored").toBool())
            Registry.WriteBool(box->objectName(), box->isChecked());
}

void TFormExport::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    m_memoErrors->setTabStopDistance(100);
}

void TFormExport::closeEvent(QCloseEvent *Event)
{
    // Closing runs only once the export has stopped.
    if (m_running) {
        // The export loop is still on the call stack below this event, so the close becomes a stop
        // request. The user closes again once the run has ended.
        m_cancel = true;
        Event->ignore();
        return;
    }
    TDialogMainBase::closeEvent(Event);
}

void TFormExport::refillFileNames()
{
    m_cbFileName->clear();
    for (int i = 0; i < m_dirPersistent->GetCount(); ++i)
        m_cbFileName->addItem(m_dirPersistent->GetDirectory(i));
    if (m_cbFileName->count() > 0)
        m_cbFileName->setCurrentIndex(0);
}

void TFormExport::SelectAll(bool Checked)
{
    // Limited to the options panel. setChecked() also works on disabled boxes, so greyed ones
    // change with the rest.
    for (QCheckBox *box : m_optionsPanel->findChildren<QCheckBox *>())
        box->setChecked(Checked);
}

void TFormExport::ShowOptions(bool Show)
{
    m_panel3->setText(Show ? QStringLiteral("Options") : QStringLiteral("Export progress"));
    m_optionsPanel->setVisible(Show);
    m_memoErrors->setVisible(!Show);
    m_scList->setVisible(!Show);
}

// By default nothing goes along, and the work list is the selection without its duplicates.
void TFormExport::AddDependencies(TObject *, std::vector<TObject *> &) {}

std::vector<TObject *> TFormExport::WorkList()
{
    std::vector<TObject *> work;
    // Runs over m_list and not over work, so AddDependencies() may insert anywhere in work without
    // upsetting the loop. It is asked about selected objects only, not about the dependencies it
    // added itself.
    for (TObject *object : m_list) {
        work.push_back(object);
        AddDependencies(object, work);
    }
    // Each object keeps its first position.
    std::vector<TObject *> unique;
    unique.reserve(work.size());
    QSet<TObject *> seen;
    // Null entries are dropped here as well. For a selection A, B that both append D, work is A,
    // D, B, D and the result A, D, B.
    for (TObject *object : work)
        if (object && !seen.contains(object)) {
            seen.insert(object);
            unique.push_back(object);
        }
    return unique;
}

void TFormExport::BuildExportText(QStringList &Lines)
{
    // Starts from zero because advance() adds to it during the counting pass.
    ExportCount = 0;
    const std::vector<TObject *> work = WorkList();

    m_counting = true;
    // Reset before each pass so that both skip the same levels. With three levels the first pass
    // sees 0, 1, 2 and counts two; going on with 3, 4, 5 the second would step only once.
    m_levelAlternation = 0;
    TCountModifyer counter;
    counter.SetOnModify([this](TObject *Obj, bool &Continue) {
        // The virtual call applies the subclass's boxes while counting too, so the maximum covers
        // what the second pass will let through.
        FilterObject(Obj, Continue);
        auto *object = dynamic_cast<TBaseObject *>(Obj);
        // The label moves for objects with a positive OID; the call after the loop shows the final
        // total in any case.
        if (Continue && object && object->GetOID() > 0)
            ShowMaxLines(ExportCount);
        ProcessMessages();
    });
    for (TObject *object : work)
        if (auto *persistent = dynamic_cast<TCustomPersistent *>(object))
            counter.Modify(persistent);
    // Must come after the count and before the second pass, whose StepOverall() calls run against
    // this maximum.
    SetOverallMaximum(ExportCount);
    ShowMaxLines(ExportCount);
    m_counting = false;

    m_levelAlternation = 0;
    // The writing pass sends its objects through the same filter, now with m_counting off, so
    // advance() steps the bars instead of raising their maximum.
    m_pd->BuildCopyText(Lines, false, [this](TObject *Obj, bool &Continue) {
        FilterObject(Obj, Continue);
        ProcessMessages();
    }, work);
}

void TFormExport::FilterObject(TObject *Obj, bool &Include)
{
    // An object the subclass has turned down must not reach advance(), or the progress would
    // include objects that are not written.
    if (!Include)
        return;
    if (m_cancel) {
        Include = false;
        return;
    }
    // An object that is not a TBaseObject stays included but moves no bar.
    if (auto *object = dynamic_cast<TBaseObject *>(Obj))
        advance(object);
}

void TFormExport::advance(TBaseObject *Object)
{
    if (!Object->GetPersistent())
        return;
    QString caption = ImportClassCaption(Object->ClassType());
    // Levels alternate between two rows' worth of counting, as the import's log counts them.
    if (caption == QLatin1String("Buildings/Floors/Spaces") && (m_levelAlternation++ % 2) != 0)
        caption.clear();
    if (caption.isEmpty())
        return;
    TFraExportProgress *progress = row(caption);
    // A Stop handled here takes effect from the next object; the current one has already passed
    // the test in FilterObject().
    ProcessMessages();
    if (m_counting) {
        ++ExportCount;
        progress->AddToMaximum();
    } else {
        StepOverall();
        progress->Step();
    }
}

TFraExportProgress *TFormExport::row(const QString &Caption)
{
    // One row per caption, made when its first object turns up and reused by the second pass. The
    // START and END lines go straight to addRow() and are not in this table.
    if (auto it = m_rows.constFind(Caption); it != m_rows.cend())
        return *it;
    TFraExportProgress *progress = addRow(Caption);
    m_rows.insert(Caption, progress);
    return progress;
}

TFraExportProgress *TFormExport::addRow(const QString &Caption)
{
    auto *progress = new TFraExportProgress(Caption, m_rowsHost);
    progress->setObjectName(QStringLiteral("TFraExportProgress") + QString::number(++m_rowCount));
    progress->setMinimumWidth(240);
    // The index just before the stretch: with two rows the layout holds three items, and the new
    // row goes in at 2, below both.
    m_rowsLayout->insertWidget(m_rowsLayout->count() - 1, progress);
    return progress;
}

void TFormExport::SetOverallMaximum(int Maximum)
{
    // With nothing to export the maximum is still 1, so the bar is not drawn as busy and can be
    // shown full at the end.
    m_pbProgressOnExport->setRange(0, std::max(Maximum, 1));
}

void TFormExport::StepOverall()
{
    if (m_pbProgressOnExport->value() < m_pbProgressOnExport->maximum())
        m_pbProgressOnExport->setValue(m_pbProgressOnExport->value() + 1);
}

void TFormExport::ShowMaxLines(int Count)
{
    m_labelMaxLines->setText(QString::number(Count));
}

void TFormExport::ProcessMessages()
{
    // Lets clicks, closing and painting through while the export holds the thread. Other slots can
    // run inside this call, which is why setRunning() disables Start for the length of the run.
    QCoreApplication::processEvents();
}

void TFormExport::logStart()
{
    // Kept for logEnd(), which works out the elapsed time from it.
    m_startMs = QDateTime::currentMSecsSinceEpoch();
    const QString text = QStringLiteral("START  time: ") + QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    m_memoErrors->append(text);
    m_memoErrors->append(QString());
    addRow(text)->HideBar();
}

void TFormExport::logEnd()
{
    const QString text = QStringLiteral("END    time elapsed: ") + Elapsed(QDateTime::currentMSecsSinceEpoch() - m_startMs);
    m_memoErrors->append(QString());
    m_memoErrors->append(text);
    addRow(text)->HideBar();
}

void TFormExport::ensureFolder(const QString &FileName)
{
    const QString folder = QFileInfo(FileName).absolutePath();
    if (QDir(folder).exists())
        return;
    // Answering No is no error at this point: the run goes on, and SaveLines() raises if it cannot
    // create its file.
    if (MessageDlgCaption(QStringLiteral("Create ") + folder, QStringLiteral("Directory dos't exists, create it?"),
                          TMsgDlgType::mtConfirmation, TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) !=
        TModalResult::mrYes)
        return;
    // mkpath() creates missing parent folders as well.
    if (!QDir().mkpath(folder))
        throw Exception(QStringLiteral("Can't create Directory"));
}

void TFormExport::setRunning(bool Running)
{
    m_running = Running;
    for (QWidget *w : std::initializer_list<QWidget *>{m_bitbtnStart, m_btnSelectAll, m_btnSelectNone, m_bitBtnClose,
                                                      m_cbFileName, m_speedbtnOpenImpFile})
        w->setEnabled(!Running);
    m_bitbtnCancel->setEnabled(Running);
    // Qt stacks override cursors, so each call with true needs exactly one with false; the
    // TRestore object in exportTo() sees to that.
    if (Running)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TFormExport::SaveLines(const QStringList &Lines, const QString &FileName)
{
    QByteArray bytes;
    for (const QString &line : Lines) {
        bytes += EncodeCodePage(line, 1252);
        // The file is opened without the Text flag, so these two bytes are written as they stand
        // on every platform.
        bytes += "\r\n";
    }
    // Written beside the target first: the target only ever holds a complete file.
    const QString writing = FileName + kWritingSuffix;
    QFile file(writing);
    // A short write or a failed flush, as on a full disk, counts as a failure just like a file
    // that cannot be opened.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush()) {
        // Read before close(), which clears the error text.
        const QString error = file.errorString();
        file.close();
        QFile::remove(writing);
        throw Exception(QStringLiteral("Cannot create file \"") + FileName + QStringLiteral("\". ") + error);
    }
    file.close();
    // QFile::rename() does not replace an existing file, so the old one has to go first. The
    // result is not checked because there is often no such file, and one that cannot be removed
    // makes the rename fail.
    QFile::remove(FileName);
    if (!QFile::rename(writing, FileName)) {
        QFile::remove(writing);
        throw Exception(QStringLiteral("Cannot create file \"") + FileName + QStringLiteral("\"."));
    }
}

bool TFormExport::exportTo(const QString &FileName)
{
    m_pbProgressOnExport->setValue(0);
    // Runs before the view and the buttons change, so an exception from here leaves the dialog
    // showing its options.
    ensureFolder(FileName);
    ShowOptions(false);
    setRunning(true);
    // The destructor runs on every way out, exceptions included. Buttons and cursor are therefore
    // back to normal before start() shows its message box.
    struct TRestore {
        TFormExport *Form;
        ~TRestore()
        {
            Form->setRunning(false);
            Form->m_pbProgressOnExport->setValue(Form->m_pbProgressOnExport->maximum());
        }
    } restore{this};
    logStart();
    QStringList lines;
    BuildExportText(lines);
    // Replaces the first line of the object text, not adds one; an empty result has no line to
    // replace.
    if (IsExchangeFile(FileName) && !lines.isEmpty())
        lines[0] = HeaderLine();
    // Read once, after the lines are built, so the file name, the cleanup and the return value
    // agree.
    const bool complete = !m_cancel;
    SaveLines(lines, complete ? FileName : FileName + kPartialSuffix);
    // A stopped run's remains are out of date once the file is complete.
    if (complete)
        QFile::remove(FileName + kPartialSuffix);
    logEnd();
    return complete;
}

void TFormExport::start()
{
    // Cleared before every run; a flag left from a stopped one would make FilterObject() drop all
    // objects.
    m_cancel = false;
    const QString name = ExportSaveFileChooser()(this, m_saveFilter, true);
    if (name.isEmpty())
        return;
    m_cbFileName->setCurrentText(name);
    // Remembered before the export, so the name stays in the list even if the run fails or is
    // stopped.
    m_dirPersistent->AddDirectory(name);
    bool complete = false;
    try {
        complete = exportTo(name);
    } catch (const std::exception &e) {
        ShowErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    if (!complete) {
        MessageDlgCaption(QStringLiteral("Stopped"), QStringLiteral("Export was NOT completed!"), TMsgDlgType::mtError,
                          TMsgDlgButtons{TMsgDlgBtn::mbOK});
        // Back to the options with the dialog still open, so the user can start again.
        ShowOptions(true);
        m_memoErrors->clear();
        return;
    }
    MessageDlgCaption(QStringLiteral("Saved"), QStringLiteral("File has been saved!"), TMsgDlgType::mtInformation,
                      TMsgDlgButtons{TMsgDlgBtn::mbOK});
    accept();
    ICollector *collector = m_pd->GetCollector();
    // The dialog has already been accepted at this point; the location opens only if the collector
    // asks for it and the file is there.
    if (collector && collector->GetShowExportFileLocation() && QFileInfo::exists(name))
        ExecuteLink(name, true);
}

} // namespace kv
