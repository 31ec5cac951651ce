/*
 * Lets the user pick a folder in a tree, or type one into a query, and keeps the result as the
 * text of edPath. Expand opens and closes the tree part, goToFolder leads the tree to the current
 * path, and stwPathChange enables Select only for a folder that IsValidFolder accepts. The model
 * loads folders in the background, so m_goingTo remembers the target until the frame closes.
 * Configure should come before the frame is used, since it supplies the marker, the default path
 * and the query texts.
 */
#include "tools/policy-editor/FrOptionFolderSelect.h"

#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>

namespace kv::policy {

namespace {
// The frame uses these two heights unless Configure stored an open height of its own; the closed
// height is fixed.
constexpr int ClosedHeight = 58;
constexpr int BaseOpenHeight = 239;
} // namespace

TFrameOptionFolderSelect::TFrameOptionFolderSelect(QWidget *Parent)
    : TFrameOptionStandard(Parent)
{
    lbPath = new QLabel(pnBack);
    lbPath->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbPath->setGeometry(0, 26, 114, 15);
    edPath = new QLineEdit(pnBack);
    edPath->setObjectName(QStringLiteral("edPath"));
    edPath->setReadOnly(true);
    // Tab passes over the path field; a click gives it the focus, and from then on eventFilter can
    // see Space and F2.
    edPath->setFocusPolicy(Qt::ClickFocus);
    edPath->setGeometry(118, 25, 219, 17);
    edPath->installEventFilter(this);
    connect(edPath, &QLineEdit::textChanged, edPath, [this](const QString &Text) { edPath->setToolTip(Text); });
    sbSelectPath = new QToolButton(pnBack);
    sbSelectPath->setText(QStringLiteral("..."));
    sbSelectPath->setGeometry(338, 25, 18, 18);
    WatchBack(sbSelectPath);
    connect(sbSelectPath, &QToolButton::clicked, this, [this] { Expand(!IsOpen()); });

    Folders = new QFileSystemModel(this);
    Folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::Drives);
    // An empty root makes the model cover the whole file system, drives included, so any path can
    // be looked up in it.
    Folders->setRootPath(QString());
    stwPath = new QTreeView(pnBack);
    stwPath->setObjectName(QStringLiteral("stwPath"));
    stwPath->setModel(Folders);
    // Column 0 holds the folder name; the others, such as size and date, are hidden.
    for (int column = 1; column < Folders->columnCount(); ++column)
        stwPath->hideColumn(column);
    stwPath->header()->hide();
    stwPath->setRootIsDecorated(false);
    stwPath->setGeometry(6, 48, 273, 180);
    stwPath->hide();
    // The connection has to follow setModel, because setModel gives the view a new selection
    // model.
    connect(stwPath->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { stwPathChange(); });
    // The model reads folders in the background: the way to a folder opens as its parts arrive.
    connect(Folders, &QFileSystemModel::directoryLoaded, this, [this](const QString &Loaded) {
        // On the way to /a/b/c, the loading of /a and later of /a/b both match as prefixes, and
        // each repeats goToFolder so the tree can open one part further. A closed frame ignores
        // late arrivals.
        if (!m_goingTo.isEmpty() && m_goingTo.startsWith(Loaded) && stwPath->isVisible())
            goToFolder(m_goingTo);
    });

    btnSelect = new QPushButton(ResourceString("Select"), pnBack);
    btnSelect->setGeometry(284, 48, 72, 24);
    btnSelect->setEnabled(false);
    btnSelect->setToolTip(ResourceString("Open selected database"));
    btnCancel = new QPushButton(ResourceString("Cancel"), pnBack);
    btnCancel->setGeometry(284, 76, 72, 24);
    btnDefault = new QPushButton(ResourceString("Default"), pnBack);
    btnDefault->setGeometry(284, 128, 72, 24);
    btnDefault->setToolTip(ResourceString("Open selected database"));
    for (QPushButton *b : {btnSelect, btnCancel, btnDefault})
        b->hide();
    connect(btnCancel, &QPushButton::clicked, this, [this] { Expand(false); });
    // Taking the default path leaves the activation as it is, whereas Select also switches the
    // option on.
    connect(btnDefault, &QPushButton::clicked, this, [this] {
        Expand(false);
        edPath->setText(m_defaultPath);
    });
    connect(btnSelect, &QPushButton::clicked, this, [this] {
        // Closing only hides the tree and keeps its current index, so SelectedFolder still returns
        // the choice afterwards.
        Expand(false);
        edPath->setText(SelectedFolder());
        SetActivated(true);
    });
    SetBackHeight(ClosedHeight);
}

void TFrameOptionFolderSelect::Configure(int OpenHeight, const QString &PathLabel, const QString &MarkerFile,
                                         const QString &DefaultPath, const QString &Prompt, const QString &Caption)
{
    if (OpenHeight != 0)
        m_openHeight = OpenHeight;
    lbPath->setText(PathLabel);
    m_marker = MarkerFile;
    m_defaultPath = DefaultPath;
    m_prompt = Prompt;
    m_caption = Caption;
    // IsValidFolder reads m_marker, so the marker must be stored before this test. When the
    // default is not valid, edPath keeps its earlier text.
    if (IsValidFolder(DefaultPath))
        edPath->setText(DefaultPath);
}

bool TFrameOptionFolderSelect::IsValidFolder(const QString &Path) const
{
    if (Path.isEmpty())
        return false;
    if (m_marker.isEmpty())
        return QFileInfo(Path).isDir();
    // With the marker data.ini and the path /x this looks for /x/data.ini. A folder of that name
    // would count too, as only existence is tested.
    return QFileInfo::exists(QDir(Path).filePath(m_marker));
}

void TFrameOptionFolderSelect::SetValues(bool Activation, const QString &Path)
{
    SetLoadedActivation(Activation);
    edPath->setText(Path);
    m_loadedPath = Path;
}

std::pair<bool, QString> TFrameOptionFolderSelect::GetValues() const { return {IsActivated(), edPath->text()}; }

bool TFrameOptionFolderSelect::Changed() const
{
    return TFrameOptionStandard::Changed() || edPath->text() != m_loadedPath;
}

QString TFrameOptionFolderSelect::SelectedFolder() const
{
    const QModelIndex current = stwPath->currentIndex();
    return current.isValid() ? QDir::toNativeSeparators(Folders->filePath(current)) : QString();
}

// Expands the parents from the nearest one up to the root, then selects the folder, which runs
// stwPathChange through the selection model. Path is stored even if the model has not yet read
// that far, so that directoryLoaded can try again.
void TFrameOptionFolderSelect::goToFolder(const QString &Path)
{
    const QModelIndex folder = Folders->index(Path);
    for (QModelIndex parent = folder.parent(); parent.isValid(); parent = parent.parent())
        stwPath->expand(parent);
    stwPath->setCurrentIndex(folder);
    stwPath->scrollTo(folder, QAbstractItemView::PositionAtCenter);
    m_goingTo = Path;
}

void TFrameOptionFolderSelect::stwPathChange()
{
    btnSelect->setEnabled(IsValidFolder(SelectedFolder()));
}

// Replaces the base version without calling it, because the closed height and the shown widgets
// differ. It therefore has to report the state through SetOpen itself, or IsOpen and the closing
// on lost focus would not follow.
void TFrameOptionFolderSelect::Expand(bool Open)
{
    if (Open) {
        raise();
        const QString path = edPath->text();
        // A path that is empty or no longer a folder leaves the tree at its previous selection.
        if (!path.isEmpty() && QFileInfo(path).isDir())
            goToFolder(path);
        if (m_openHeight != 0) {
            SetBackHeight(m_openHeight);
            // The tree starts at 48 and keeps 11 pixels free below it, hence 59: an open height of
            // 300 gives a tree of 241. The base height of 239 fits the 180 set in the constructor
            // in the same way.
            stwPath->resize(stwPath->width(), m_openHeight - 59);
        } else {
            SetBackHeight(BaseOpenHeight);
        }
        stwPath->show();
        btnSelect->show();
        btnCancel->show();
        btnDefault->setVisible(!m_defaultPath.isEmpty());
        imInfo->hide();
        ShowCloseIcons(true);
        if (stwPath->currentIndex().isValid())
            stwPath->scrollTo(stwPath->currentIndex(), QAbstractItemView::PositionAtCenter);
        // With the focus inside the frame, moving on to another control of the window closes it
        // again.
        stwPath->setFocus();
    } else {
        // Forgetting the target stops folders that finish loading later from moving the tree.
        m_goingTo.clear();
        for (QWidget *w : std::initializer_list<QWidget *>{stwPath, btnSelect, btnCancel, btnDefault})
            w->hide();
        ShowCloseIcons(false);
        imInfo->setVisible(HasHelp());
        SetBackHeight(ClosedHeight);
    }
    SetOpen(Open);
}

void TFrameOptionFolderSelect::edPathDblClick()
{
    // The query starts with the shown path, or with the last entry when no path is shown. The
    // entry is remembered even if it is refused below, so it can be corrected instead of typed
    // again.
    QString entry = edPath->text().isEmpty() ? m_lastTyped : edPath->text();
    if (!InputQuery(m_caption, m_prompt, entry))
        return;
    m_lastTyped = entry;
    // The folder test stands beside IsValidFolder because that one, given a marker, checks only
    // the marker. An empty or refused entry leaves the path unchanged, without a message.
    if (!entry.isEmpty() && QFileInfo(entry).isDir() && (m_marker.isEmpty() || IsValidFolder(entry)))
        edPath->setText(entry);
}

// The path field is read-only, so a click or F2 opens the query and Space opens the tree. These
// events are consumed; other keys reach the field as usual.
bool TFrameOptionFolderSelect::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == edPath) {
        if (Event->type() == QEvent::MouseButtonRelease) {
            edPathDblClick();
            return true;
        }
        if (Event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(Event)->key();
            if (key == Qt::Key_Space) {
                Expand(true);
                return true;
            }
            if (key == Qt::Key_F2) {
                edPathDblClick();
                return true;
            }
        }
    }
    return TFrameOptionStandard::eventFilter(Watched, Event);
}

} // namespace kv::policy
