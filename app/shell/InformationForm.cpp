/*
 * Shows a window with two pages, one on the current user and the access rights, one on the
 * program's locations, versions and platform. The constructor fills both pages once, so they show
 * the state at opening and do not follow later changes. Values from the user list, the rights and
 * the collector are read so that a missing object or a thrown Exception leaves an empty text or
 * "No access", which lets the window open before log-on. Clicks on the version label and double
 * clicks on the folder fields arrive through eventFilter. The update check can be replaced for the
 * whole program by SetUpdateCheck.
 */
#include "app/shell/InformationForm.h"

#include "app/shell/OnlineUpdate.h"
#include "app/shell/StdFunctions.h"
#include "domain/users/Users.h"
#include "persistence/collector/Collector.h"
#include "persistence/libraries/DllInterface.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "persistence/settings/Version.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QSysInfo>
#include <QToolTip>
#include <QVBoxLayout>

namespace kv {

namespace {

// One slot for the whole program, created on first use, so it can be set before any window exists
// and without depending on the order of static initialisation.
std::function<void()> &updateCheck()
{
    static std::function<void()> check;
    return check;
}

// The binaries of the box in their order, by platform file name, and the tabs after each name.
struct TBinary {
    QString File;
    // The longer names take one tab and the shorter ones two, so that the versions line up in a
    // column. A new entry needs its count chosen by the length of its file name.
    int Tabs;
};

// The base "ZVRDatabase" gives "libZVRDatabase.so".
QString sharedLibrary(const QString &Base) { return QStringLiteral("lib") + Base + QStringLiteral(".so"); }

// Yields the version of one file in the folder, "?" when the file is not there, and " Beta" after
// the version for a pre-release build.
QString fileVersion(const QString &Folder, const QString &File)
{
    TFileVersionInfo info;
    // The file name has to be set first; the existence check and the results below refer to it.
    info.SetFilename(QDir(Folder).filePath(File));
    if (!info.GetFileExists())
        return QStringLiteral("?");
    return info.Results().FileVersion
        + (info.Results().ModuleAttributes.Contains(TModuleAttribute::maPreRelease) ? QStringLiteral(" Beta") : QString());
}

// Can yield null, so its result must be tested before use, as collectorText does.
ICollector *collector() { return TCollectorFactory::Existing(); }

// The collector's text, empty without one or on its error.
QString collectorText(QString (ICollector::*Get)())
{
    // Takes the getter as a member pointer, so the null test and the catch are written once for
    // all the location fields. An empty field therefore means no collector, a failed getter or an
    // empty path.
    try {
        ICollector *c = collector();
        return c ? (c->*Get)() : QString();
    } catch (const Exception &) {
        return {};
    }
}

} // namespace

// Builds the text of the version message: the program, then its libraries, then the other
// programs, with tabs between name and version. A file missing from the folder keeps its line and
// shows "?", so the list has the same lines on each installation.
QString FileVersionsText(const QString &Folder)
{
    // The name comes from the running program, so a renamed executable is still found, provided
    // that Folder is the one it lies in.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QString text = QStringLiteral("Kalvora\t") + fileVersion(Folder, program) + QStringLiteral("\r\n\r\n");
    text += ResourceString("Programfiles:") + QStringLiteral("\r\n");
    const TBinary programFiles[] = {
        {sharedLibrary(QStringLiteral("ZVRDatabase")), 1},          {sharedLibrary(QStringLiteral("ZVRProblemDomain")), 1},
        {PlatformLibraryName(QStringLiteral("KVCalendar.DLL")), 2}, {PlatformLibraryName(QStringLiteral("KVImport.DLL")), 2},
        {PlatformLibraryName(QStringLiteral("KVINSTA.DLL")), 2},    {PlatformLibraryName(QStringLiteral("KVUpdateInfo.DLL")), 1},
        {PlatformLibraryName(QStringLiteral("KVRepGen.DLL")), 2},
    };
    for (const TBinary &b : programFiles)
        text += b.File + QString(b.Tabs, QLatin1Char('\t')) + fileVersion(Folder, b.File) + QStringLiteral("\r\n");
    text += QStringLiteral("\r\n");
    text += ResourceString("Other programs:") + QStringLiteral("\r\n");
    text += QStringLiteral("KvDBRepair\t\t") + fileVersion(Folder, QStringLiteral("KvDBRepair")) + QStringLiteral("\r\n");
    // The last line has no line end, so the message does not finish with an empty line.
    text += QStringLiteral("KVPolicyEditor\t") + fileVersion(Folder, QStringLiteral("KVPolicyEditor"));
    return text;
}

QString PlatformText(int Platform)
{
    switch (Platform) {
    case 0:
        return QStringLiteral("WIN32s ??");
    case 1:
        return QStringLiteral("WIN32_WINDOWS");
    case 2:
        return QStringLiteral("WIN32_NT");
    default:
        return QStringLiteral("??");
    }
}

// The function given here replaces the built-in update check in all windows of this type, those
// already open included, since it is looked up at the click. An empty function brings the built-in
// check back.
void TInformationForm::SetUpdateCheck(std::function<void()> Check) { updateCheck() = std::move(Check); }

// FirstPage 2 asks for the user page and any other number for the program page. BeforeLogOn
// overrides this: with 2 and true the window opens on the program page, with the user and update
// buttons hidden.
TInformationForm::TInformationForm(QWidget *Owner, int FirstPage, bool BeforeLogOn)
    : TDialogMainBase(QStringLiteral("InformationForm"), Owner)
{
    setWindowTitle(ResourceString("System Information"));
    auto *layout = new QVBoxLayout(this);
    m_pages = new QStackedWidget(this);
    layout->addWidget(m_pages);
    m_userPage = new QWidget(m_pages);
    m_userPage->setObjectName(QStringLiteral("UserPage"));
    m_programPage = new QWidget(m_pages);
    m_programPage->setObjectName(QStringLiteral("ProgramPage"));
    m_pages->addWidget(m_userPage);
    m_pages->addWidget(m_programPage);

    auto *buttons = new QHBoxLayout;
    m_userButton = new QPushButton(ResourceString("User"), this);
    m_userButton->setObjectName(QStringLiteral("User"));
    m_programButton = new QPushButton(ResourceString("Program"), this);
    m_programButton->setObjectName(QStringLiteral("Program"));
    for (QPushButton *b : {m_userButton, m_programButton}) {
        b->setCheckable(true);
        // Checkable buttons with the same parent exclude each other, so one of the two stays
        // pressed and marks the page in front. The close button is not checkable and takes no
        // part.
        b->setAutoExclusive(true);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto *close = new QPushButton(ResourceString("&Close"), this);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_userButton, &QPushButton::clicked, this, [this] { m_pages->setCurrentWidget(m_userPage); });
    connect(m_programButton, &QPushButton::clicked, this, [this] { m_pages->setCurrentWidget(m_programPage); });

    // Both pages are filled before the buttons are hidden, because fillProgramPage creates the
    // update button that is used right below.
    fillUserPage(m_userPage);
    fillProgramPage(m_programPage);
    if (BeforeLogOn) {
        m_updateButton->hide();
        m_userButton->hide();
    }
    // The page and the pressed button are set separately: checking a button in code does not emit
    // clicked, so it would not switch the page.
    const bool user = FirstPage == 2 && !BeforeLogOn;
    m_pages->setCurrentWidget(user ? m_userPage : m_programPage);
    (user ? m_userButton : m_programButton)->setChecked(true);
    resize(520, 560);
}

bool TInformationForm::UserPageInFront() const { return m_pages->currentWidget() == m_userPage; }

// Makes a read-only field for a path. The event filter gives it the instant tooltip and the
// opening by double click, so a field made without this helper has neither.
QLineEdit *TInformationForm::locationField(const QString &Name, const QString &Text)
{
    auto *field = new QLineEdit(Text, this);
    field->setObjectName(Name);
    field->setReadOnly(true);
    // The path can be longer than the field, and the tooltip shows it whole.
    field->setToolTip(Text);
    field->installEventFilter(this);
    return field;
}

bool TInformationForm::eventFilter(QObject *Watched, QEvent *Event)
{
    // Every line edit watched by this window is treated as a folder field. If an editable field
    // were given the filter, a double click in it would try to open its text as a folder.
    if (auto *field = qobject_cast<QLineEdit *>(Watched)) {
        if (Event->type() == QEvent::Enter)
            QToolTip::showText(QCursor::pos(), field->text(), field); // the full text at once
        else if (Event->type() == QEvent::MouseButtonDblClick)
            StdFunctions().OpenFolder(field->text());
    } else if (Watched == m_version && (Event->type() == QEvent::MouseButtonRelease || Event->type() == QEvent::MouseButtonDblClick)) {
        ShowFileVersions();
        // Returning true ends the handling of the click here. The events of the line edits go on
        // to the base class, so selecting and copying text still work.
        return true;
    }
    return TDialogMainBase::eventFilter(Watched, Event);
}

// Reads the user and the rights once, while the window is being built. Without a user the rows
// remain with empty values, so the layout is the same in both cases.
void TInformationForm::fillUserPage(QWidget *Page)
{
    auto *layout = new QVBoxLayout(Page);
    auto *userBox = new QGroupBox(ResourceString("Current userdatabase information:"), Page);
    auto *form = new QFormLayout(userBox);
    // A null user stands for both "nobody logged on" and "the list could not be read"; the labels
    // below test for it one by one.
    TUser *user = nullptr;
    try {
        user = TUserList::GetActiveUser();
    } catch (const Exception &) {
        user = nullptr;
    }
    form->addRow(ResourceString("User ID:"), new QLabel(user ? QString::number(user->GetID()) : QString(), userBox));
    form->addRow(ResourceString("Inits.:"), new QLabel(user ? user->GetInits() : QString(), userBox));
    form->addRow(ResourceString("Name:"), new QLabel(user ? user->GetText() : QString(), userBox));
    // The cast gives null when the access object is absent or of another type. The level name then
    // stays empty and all areas below show no access.
    auto *levels = dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess());
    const QString levelName = user && levels ? levels->GetAccessLevelName(user->GetAccessLevel()) : QString();
    form->addRow(ResourceString("Access level:"), new QLabel(levelName, userBox));
    layout->addWidget(userBox);

    auto *rightsBox = new QGroupBox(ResourceString("Access level information for current user:"), Page);
    auto *grid = new QGridLayout(rightsBox);
    const QStringList columns{ResourceString("Read/Write"), ResourceString("Read"), ResourceString("No access")};
    // Column 0 is kept for the area names and row 0 for these headings, hence the offset of one
    // here and in the rows below.
    for (int c = 0; c < columns.size(); ++c)
        grid->addWidget(new QLabel(columns[c], rightsBox), 0, c + 1, Qt::AlignCenter);
    // The position in this list is the index passed to GetArea, 0 for key figures up to 8 for
    // report layouts. Sorting the list or inserting a name would put the rights of one area beside
    // the name of another.
    const QStringList areas{ResourceString("Key Figures:"),        ResourceString("Model Data:"),    ResourceString("Level Data:"),
                            ResourceString("Work Planning:"),      ResourceString("Economy:"),       ResourceString("Quality Inspection:"),
                            ResourceString("CAD Drawing:"),        ResourceString("System Settings:"), ResourceString("Report Layouts:")};
    for (int a = 0; a < areas.size(); ++a) {
        grid->addWidget(new QLabel(areas[a], rightsBox), a + 1, 0);
        // The row starts at no access and falls back to it on an error, so a right that cannot be
        // read is shown as missing and not as granted. The try stands inside the loop, so one
        // failing area does not affect the others.
        TAccessType access = TAccessType::atNo;
        try {
            if (levels && levels->GetArea(a))
                access = levels->GetArea(a)->GetAccess();
        } catch (const Exception &) {
            access = TAccessType::atNo;
        }
        // The mark stands in the column of the right: read and write, read, no access.
        const int column = access == TAccessType::atReadWrite ? 1 : (access == TAccessType::atNo ? 3 : 2);
        auto *mark = new QLabel(QStringLiteral("\u2714"), rightsBox);
        // The marks are named "Mark0" to "Mark8" after their area, and the property repeats the
        // grid column, so a mark's place can be read from the label without asking the layout.
        mark->setObjectName(QStringLiteral("Mark%1").arg(a));
        mark->setProperty("column", column);
        grid->addWidget(mark, a + 1, column, Qt::AlignCenter);
    }
    layout->addWidget(rightsBox);
    layout->addStretch();
}

// Creates the version label and the update button that eventFilter and the constructor rely on.
// The order of the boxes here is their order on the page.
void TInformationForm::fillProgramPage(QWidget *Page)
{
    auto *layout = new QVBoxLayout(Page);
    auto *programBox = new QGroupBox(Page);
    auto *form = new QFormLayout(programBox);
    form->addRow(ResourceString("Program location:"),
                 locationField(QStringLiteral("ProgramLocation"), QDir::toNativeSeparators(QCoreApplication::applicationDirPath())));
    auto *versionRow = new QHBoxLayout;
    m_version = new QLabel(TVersion().GetFileVersion(), programBox);
    m_version->setObjectName(QStringLiteral("Version"));
    m_version->setCursor(Qt::PointingHandCursor);
    // A label has no clicked signal, so its mouse events are caught in eventFilter, which then
    // shows the file versions. The pointing hand tells the user that it can be clicked.
    m_version->installEventFilter(this);
    versionRow->addWidget(m_version);
    versionRow->addStretch();
    m_updateButton = new QPushButton(ResourceString("Update"), programBox);
    m_updateButton->setObjectName(QStringLiteral("Update"));
    connect(m_updateButton, &QPushButton::clicked, this, &TInformationForm::UpdateClicked);
    versionRow->addWidget(m_updateButton);
    form->addRow(ResourceString("Version:"), versionRow);
    layout->addWidget(programBox);

    auto *dbBox = new QGroupBox(ResourceString("Current userdatabase information:"), Page);
    auto *dbForm = new QFormLayout(dbBox);
    // Before log-on there may be no collector; the field is then empty, but its row remains.
    dbForm->addRow(ResourceString("Current location:"),
                   locationField(QStringLiteral("UserDatabaseLocation"), collectorText(&ICollector::GetUserPath)));
    layout->addWidget(dbBox);

    auto *historyBox = new QGroupBox(ResourceString("Update history:"), Page);
    auto *history = new QVBoxLayout(historyBox);
    history->addWidget(new QLabel(ResourceString("Read about the new feautres on Brinlow's homepage.\r\nThese information will be updated frequently."),
                                  historyBox));
    auto *revision = new QPushButton(ResourceString("Show revision"), historyBox);
    // The page address is read at the click, so a changed setting takes effect without reopening
    // the window. Without the setting the button does nothing.
    connect(revision, &QPushButton::clicked, this, [] {
        const QString page = InstallationSetting(QStringLiteral("RevisionPage"));
        if (!page.isEmpty())
            StdFunctions().OpenLink(page);
    });
    history->addWidget(revision, 0, Qt::AlignLeft);
    layout->addWidget(historyBox);

    auto *platformBox = new QGroupBox(ResourceString("Platform info:"), Page);
    auto *platformForm = new QFormLayout(platformBox);
    // The operating system here has no Windows platform identifier; its version and name come from
    // the system information.
    platformForm->addRow(new QLabel(PlatformText(-1), platformBox));
    // The row reads as the product version followed by the kernel type and kernel version in
    // brackets.
    platformForm->addRow(ResourceString("Version:"),
                         new QLabel(QSysInfo::productVersion() + QStringLiteral(" (") + QSysInfo::kernelType() + QLatin1Char(' ')
                                        + QSysInfo::kernelVersion() + QLatin1Char(')'),
                                    platformBox));
    platformForm->addRow(ResourceString("Info:"), new QLabel(QSysInfo::prettyProductName(), platformBox));
    layout->addWidget(platformBox);

    auto *otherBox = new QGroupBox(ResourceString("Other filepath information:"), Page);
    auto *otherForm = new QFormLayout(otherBox);
    otherForm->addRow(ResourceString("Template files location:"),
                      locationField(QStringLiteral("TemplateLocation"), collectorText(&ICollector::GetUserTemplateFolder)));
    otherForm->addRow(ResourceString("System files location:"),
                      locationField(QStringLiteral("SystemLocation"), collectorText(&ICollector::GetSystemSettingsFilePath)));
    layout->addWidget(otherBox);
    layout->addStretch();
}

// Runs the update check unless the collector forbids net requests. An error while asking counts as
// forbidden, whereas a null collector lets the check go on.
void TInformationForm::UpdateClicked()
{
    try {
        ICollector *c = TCollectorFactory::GetCollector();
        if (c && c->GetNoNetRequest())
            return;
    } catch (const Exception &) {
        return;
    }
    // The replacement is tested first, because calling an empty std::function would throw.
    if (updateCheck())
        updateCheck()();
    else
        CheckForProgramUpdate(this);
}

void TInformationForm::ShowFileVersions()
{
    // The versions are read from the files at each click, so a library exchanged while the window
    // is open shows its new version. The program's own folder is the one examined.
    MessageDlg(FileVersionsText(QCoreApplication::applicationDirPath()), TMsgDlgType::mtInformation,
               TMsgDlgButtons{TMsgDlgBtn::mbOK});
}

} // namespace kv
