#include "app/shell/FrmFindFile.h"

#include "app/shell/Messages.h"
#include "persistence/data/SearchThread.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>

namespace kv {

namespace {

// About ten status texts a second: a fast walk names thousands of folders a second.
constexpr int kStatusInterval = 100;

QString CleanFolder(const QString &Folder)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(Folder));
}

} // namespace

TFrFindFile::TFrFindFile(QWidget *Owner, const QString &FileName, const QString &StartFolder)
    : TDialogMainBase(QStringLiteral("FrFindFile"), Owner), m_fileName(FileName), m_startFolder(StartFolder)
{
    setWindowTitle(ResourceString("Find file"));
    m_drive = new QComboBox(this);
    m_drive->setObjectName(QStringLiteral("DriveComboBox1"));
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            m_drive->addItem(volume.rootPath());
    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
    m_folders->setRootPath(QString());
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("DirectoryListBox1"));
    m_tree->setModel(m_folders);
    for (int column = 1; column < m_folders->columnCount(); ++column)
        m_tree->hideColumn(column);
    m_tree->setHeaderHidden(true);
    m_directory = new QLabel(this);
    m_directory->setObjectName(QStringLiteral("lbDirectory"));
    m_name = new QLineEdit(FileName, this);
    m_name->setObjectName(QStringLiteral("edFileName"));
    m_name->setReadOnly(true);
    m_results = new QListWidget(this);
    m_results->setObjectName(QStringLiteral("lbSearchResult"));
    m_results->setSortingEnabled(true);
    m_status = new QStatusBar(this);
    m_status->setSizeGripEnabled(false);
    m_animation = new TLoadAnimation(m_status);
    m_animation->setFixedWidth(60);
    m_animation->hide();
    m_status->addWidget(m_animation);
    m_statusText = new QLabel(m_status);
    m_statusText->setObjectName(QStringLiteral("StatusPanel1"));
    m_status->addWidget(m_statusText, 1);

    const auto button = [this](const char *Name, const QString &Caption) {
        auto *b = new QPushButton(Caption, this);
        b->setObjectName(QString::fromLatin1(Name));
        b->setAutoDefault(false);
        return b;
    };
    QPushButton *search = button("btSearch", ResourceString("Search"));
    QPushButton *clear = button("btClear", ResourceString("Clear"));
    m_open = button("btOpen", ResourceString("Open"));
    QPushButton *cancel = button("btCancel", ResourceString("Cancelx"));

    auto *form = new QFormLayout;
    form->addRow(ResourceString("Filename"), m_name);
    form->addRow(ResourceString("Drive"), m_drive);
    form->addRow(ResourceString("Directory"), m_directory);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {search, clear, m_open, cancel})
        buttons->addWidget(b);
    auto *grid = new QGridLayout(this);
    grid->addLayout(form, 0, 0, 1, 2);
    grid->addWidget(new QLabel(ResourceString("Location"), this), 1, 0);
    grid->addWidget(new QLabel(ResourceString("Search result"), this), 1, 1);
    grid->addWidget(m_tree, 2, 0);
    grid->addWidget(m_results, 2, 1);
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->addWidget(m_status, 4, 0, 1, 2);
    resize(640, 420);

    m_statusTimer = new QTimer(this);
    m_statusTimer->setSingleShot(true);
    m_statusTimer->setInterval(kStatusInterval);
    connect(m_statusTimer, &QTimer::timeout, this, &TFrFindFile::ShowStatus);
    // The animation stops as soon as the status panel is empty.
    m_animationTimer = new QTimer(this);
    m_animationTimer->setInterval(kStatusInterval);
    connect(m_animationTimer, &QTimer::timeout, this, [this] {
        if (m_statusText->text().isEmpty()) {
            m_animation->Stop();
            m_animation->hide();
            m_animationTimer->stop();
        }
    });

    connect(search, &QPushButton::clicked, this, &TFrFindFile::Search);
    connect(clear, &QPushButton::clicked, m_results, &QListWidget::clear);
    connect(m_open, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_drive, &QComboBox::textActivated, this, &TFrFindFile::SetLocation);
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &Current) {
        if (Current.isValid() && m_folders->filePath(Current) != m_location) {
            m_location = m_folders->filePath(Current);
            m_directory->setText(m_location);
            UpdateOpen();
        }
    });
    connect(m_results, &QListWidget::itemClicked, this, [this](QListWidgetItem *Item) { SetLocation(Item->text()); });
    connect(m_results, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *Item) {
        SetLocation(Item->text());
        if (m_open->isEnabled())
            accept();
    });

    if (!StartFolder.isEmpty() && QFileInfo(StartFolder).isDir())
        SetLocation(StartFolder);
    else if (m_drive->count())
        SetLocation(m_drive->itemText(0));
    UpdateOpen();
}

TFrFindFile::~TFrFindFile()
{
    StopSearch();
}

void TFrFindFile::SetLocation(const QString &Folder)
{
    m_location = CleanFolder(Folder);
    m_directory->setText(m_location);
    const QModelIndex index = m_folders->index(m_location);
    if (index.isValid()) {
        m_tree->setCurrentIndex(index);
        m_tree->scrollTo(index);
    }
    // The drive box follows the folder: the longest mount point that holds it.
    int drive = -1;
    for (int i = 0; i < m_drive->count(); ++i) {
        const QString root = CleanFolder(m_drive->itemText(i));
        const bool holds = m_location == root || m_location.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
        if (holds && (drive < 0 || root.size() > CleanFolder(m_drive->itemText(drive)).size()))
            drive = i;
    }
    if (drive >= 0)
        m_drive->setCurrentIndex(drive);
    UpdateOpen();
}

void TFrFindFile::Search()
{
    m_closing = false;
    m_animation->show();
    m_animation->Play();
    m_animationTimer->start();
    QPointer<TFrFindFile> self(this);
    TSearchThread *started = TSearchThread::StartThread(true, m_location, m_fileName, [self](TSearchThread &Thread) {
        connect(&Thread, &TSearchThread::Found, self, &TFrFindFile::Found);
        connect(&Thread, &TSearchThread::StatusText, self, &TFrFindFile::StatusText);
        // Only the end of the current search gives the cursor back, not that of one it replaced.
        const TSearchThread *thread = &Thread;
        connect(&Thread, &QThread::finished, self, [self, thread] {
            if (self && thread == TSearchThread::Running())
                self->SetBusy(false);
        });
    });
    SetBusy(started != nullptr);
}

void TFrFindFile::SetBusy(bool Busy)
{
    if (Busy == m_busy)
        return;
    m_busy = Busy;
    if (Busy)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool TFrFindFile::Searching() const
{
    const TSearchThread *running = TSearchThread::Running();
    return running && !running->isFinished();
}

QStringList TFrFindFile::Results() const
{
    QStringList results;
    for (int i = 0; i < m_results->count(); ++i)
        results << m_results->item(i)->text();
    return results;
}

void TFrFindFile::Found(const QString &Folder)
{
    if (!m_closing)
        m_results->addItem(Folder);
}

void TFrFindFile::StatusText(const QString &Text)
{
    if (m_closing)
        return;
    m_pendingStatus = Text;
    // The end of a search shows at once; texts in between, the latest about ten times a second.
    if (Text.isEmpty()) {
        m_statusTimer->stop();
        ShowStatus();
    } else if (!m_statusTimer->isActive()) {
        m_statusTimer->start();
    }
}

void TFrFindFile::ShowStatus()
{
    m_statusText->setText(m_pendingStatus);
}

bool TFrFindFile::OpenEnabled() const
{
    return m_open->isEnabled();
}

void TFrFindFile::UpdateOpen()
{
    const QString folder = m_location.endsWith(QLatin1Char('/')) ? m_location : m_location + QLatin1Char('/');
    const bool exists = !m_location.isEmpty() && QFileInfo(folder + m_fileName).exists();
    m_open->setEnabled(exists && CleanFolder(m_location) != CleanFolder(m_startFolder));
}

void TFrFindFile::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    UpdateOpen();
}

void TFrFindFile::StopSearch()
{
    m_closing = true;
    TSearchThread::TerminateThread();
    SetBusy(false);
}

void TFrFindFile::done(int Result)
{
    // Every way out stops a running search and waits for its end.
    StopSearch();
    TDialogMainBase::done(Result);
}

} // namespace kv
