/*
 * Carries the program from launch to exit: RunStartup sets up the ports, takes the instance lock,
 * applies the language, shows the splash while the windows are made, and then runs the message
 * loop. The language passes through two stores, since a pending number in the registry is moved
 * into the INI file and the INI file's locale decides which catalogues are installed. The two
 * catalogue pointers are shared by the install and remove functions, which own what they point to.
 * After the loop two global flags choose between a restart, the repair tool and a plain end. Scope
 * guards undo the ports and the busy cursor on each way out, so the order of the declarations in
 * RunStartup matters.
 */
#include "app/shell/Startup.h"

#include "app/shell/Messages.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/bases/MessageDialog.h"
#include "domain/core/ProcessVariables.h"
#include "domain/helpers/ProgramSwitches.h"
#include "domain/helpers/RandomEngine.h"
#include "domain/helpers/ShellWidgets.h"
#include "domain/helpers/TimerTest.h"
#include "platform/ini/IniFiles.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QRegion>
#include <QStandardPaths>
#include <QThread>
#include <QTranslator>

namespace kv {

// --- Splash --------------------------------------------------------------------------------------

TStartupForm::TStartupForm(int ConnectionType, bool AutomaticLogIn, bool NoBlendInAndOut)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), m_noBlend(NoBlendInAndOut)
{
    setObjectName(QStringLiteral("StartupForm"));
    setFixedSize(420, 260);
    auto *title = new QLabel(QStringLiteral("Kalvora"), this);
    title->setGeometry(40, 30, 340, 40);
    QFont big = title->font();
    big.setPointSize(big.pointSize() * 2);
    title->setFont(big);
    auto *version = new QLabel(QCoreApplication::applicationVersion(), this);
    version->setGeometry(40, 75, 340, 20);
    m_paradox = new QLabel(ResourceString("Paradox"), this);
    m_paradox->setObjectName(QStringLiteral("imgParadox"));
    m_paradox->setGeometry(300, 100, 100, 20);
    m_sqlServer = new QLabel(ResourceString("SQL Server"), this);
    m_sqlServer->setObjectName(QStringLiteral("imgSQLServer"));
    m_sqlServer->setGeometry(300, 100, 100, 20);
    // Both labels occupy the same rectangle, so at most one may show: type 1 shows the first, type
    // 2 the second, and another value such as the default 0 shows neither.
    m_paradox->setVisible(ConnectionType == 1);
    m_sqlServer->setVisible(ConnectionType == 2);
    m_autoLogIn = new QLabel(ResourceString("Automatic log-in activated..."), this);
    m_autoLogIn->setObjectName(QStringLiteral("lbAutoLogIn"));
    m_autoLogIn->setGeometry(110, 170, 300, 20);
    m_autoLogIn->setVisible(AutomaticLogIn);
    m_status = new QLabel(ResourceString("Status..........."), this);
    m_status->setObjectName(QStringLiteral("lbStatus"));
    m_status->setGeometry(110, 195, 300, 20);
    m_gauge = new QProgressBar(this);
    m_gauge->setObjectName(QStringLiteral("Gauge"));
    m_gauge->setGeometry(110, 225, 290, 16);
    // RunStartup makes one step of its own and one per window. QProgressBar ignores a value
    // outside its range, so with more than five windows the bar would simply stay at 6.
    m_gauge->setRange(0, 6);
    m_gauge->setValue(0);
}

void TStartupForm::StepGauge()
{
    m_gauge->setValue(m_gauge->value() + 1);
    // Painted directly because no message loop runs yet during the start-up; a merely scheduled
    // update would wait until events are processed.
    m_gauge->repaint();
}

void TStartupForm::ShowStatus(const QString &Text)
{
    m_status->setText(Text);
    // An empty text blanks the line but does not hide it, so the label keeps its place.
    if (!Text.isEmpty())
        m_status->setVisible(true);
    m_status->repaint();
}

void TStartupForm::showEvent(QShowEvent *Event)
{
    QWidget::showEvent(Event);
    // An exception must not travel out of a Qt event handler, so whatever the shaping or blending
    // throws ends here as a message.
    try {
        // The window's shape: its rectangle without the two cut-outs of the picture.
        QRegion shape(rect());
        shape -= QRegion(QRect(QPoint(101, 165), rect().bottomRight()));
        // A QRect made from two points includes both corners, so this cut-out is 22 pixels wide
        // and 157 high.
        shape -= QRegion(QRect(QPoint(0, 0), QPoint(21, 156)));
        setMask(shape);
        // Platforms without window opacity show the splash at once.
        const QString platform = QGuiApplication::platformName();
        const bool noOpacity = platform == QStringLiteral("offscreen") || platform == QStringLiteral("minimal")
                               || platform.startsWith(QStringLiteral("wayland"));
        // Either reason is enough to skip the blending: the caller's wish or a platform that
        // cannot do it.
        FormBlendIn(this, m_noBlend || noOpacity);
        // Blanks the placeholder text that the constructor put into the status line.
        ShowStatus(QString());
    } catch (const std::exception &error) {
        MessageDlgCaption(ResourceString("Error"), QString::fromUtf8(error.what()), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        QCoreApplication::exit(0);
    }
}

// --- Single instance -----------------------------------------------------------------------------

TSingleInstance::TSingleInstance(const QString &Folder)
    : m_fileName(QDir(Folder.isEmpty() ? DefaultFolder() : Folder).filePath(QStringLiteral("Kalvora.lock"))),
      m_lock(m_fileName)
{
    // Never stale by age: only a holder that is no longer running gives the lock up.
    m_lock.setStaleLockTime(0);
}

QString TSingleInstance::DefaultFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

bool TSingleInstance::TryLock()
{
    // QLockFile does not create folders, so a missing one would make the lock fail as if another
    // instance held it.
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    // Asking isLocked first makes a repeated call by the holder succeed instead of competing with
    // its own lock. The timeout of 0 means one attempt without waiting.
    return m_lock.isLocked() || m_lock.tryLock(0);
}

// --- Settings steps ------------------------------------------------------------------------------

void RaiseDatabaseEngineSettings()
{
    static constexpr std::pair<const char *, int> minimums[] = {
        {"MINBUFSIZE", 1024}, {"MAXBUFSIZE", 16384}, {"MAXFILEHANDLES", 255}, {"MEMSIZE", 32}, {"SHAREDMEMSIZE", 16384}};
    try {
        TRegistry reg;
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        // The true asks for the key to be created when it is missing; if it still can't be opened,
        // nothing is changed.
        if (!reg.OpenKey(QStringLiteral("\\Software\\Borland\\Database Engine\\Settings\\SYSTEM\\INIT"), true))
            return;
        reg.WriteString(QStringLiteral("LOCAL SHARE"), QStringLiteral("TRUE"));
        for (const auto &[name, minimum] : minimums) {
            const QString value = QString::fromLatin1(name);
            int number = 0;
            // A value that is missing, not a string or not a number counts as 0 and is therefore
            // raised. For MAXBUFSIZE, "8192" becomes "16384", while "32768" stays because settings
            // are never lowered.
            if (reg.GetDataType(value) == TRegDataType::rdString && !TryStrToInt(reg.ReadString(value), number))
                number = 0;
            if (number < minimum)
                reg.WriteString(value, QString::number(minimum));
        }
    } catch (const std::exception &) {
        // Without rights on the machine root the engine keeps its settings.
    }
}

// Reading has a side effect even without Reset: a missing value is created as "0".
int ReadPendingLanguage(bool Reset)
{
    try {
        TRegistry reg;
        if (!reg.OpenKey(QStringLiteral("\\Software\\Brinlow\\Kalvora\\Settings"), true))
            return 0;
        const QString name = QStringLiteral("Language");
        if (!reg.ValueExists(name))
            reg.WriteString(name, QStringLiteral("0"));
        int number = 0;
        if (!TryStrToInt(reg.ReadString(name), number))
            number = 0;
        // The number was read before this, so the caller still receives the choice while the
        // registry already says "0", and the next start finds nothing pending.
        if (number != 0 && Reset)
            reg.WriteString(name, QStringLiteral("0"));
        return number;
    } catch (const std::exception &) {
        return 0;
    }
}

void WriteProgramIniString(const QString &FileName, const QString &Section, const QString &Key, const QString &Value)
{
    TIniFile ini(FileName.isEmpty() ? ProgramIniFileName() : FileName);
    ini.WriteString(Section, Key, Value);
}

void WriteLocale(int Locale)
{
    WriteProgramIniString(QString(), QStringLiteral("Multilizer"), QStringLiteral("Locale"), QString::number(Locale));
}

namespace {
// The installed catalogues: English, and the chosen language over it. Owned here; kept to the
// end of the process like the application's other translators.
QTranslator *englishCatalogue = nullptr;
QTranslator *chosenCatalogue = nullptr;

// Takes the pointer by reference so that the shared variable itself becomes null; a second call
// then does nothing. The translator leaves the application before it is deleted.
void dropCatalogue(QTranslator *&Catalogue)
{
    if (!Catalogue)
        return;
    QCoreApplication::removeTranslator(Catalogue);
    delete Catalogue;
    Catalogue = nullptr;
}

QTranslator *installCatalogue(int Locale, const QString &Folder)
{
    auto translator = std::make_unique<QTranslator>();
    // Qt adds the ".qm" suffix itself, so locale 9 looks for Kalvora_9.qm. When loading fails, the
    // unique_ptr frees the translator and the caller gets null.
    if (!translator->load(QStringLiteral("Kalvora_%1").arg(Locale), Folder))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    // Ownership passes to the caller, which must keep the pointer in one of the two catalogue
    // variables so that dropCatalogue can find it.
    return translator.release();
}
} // namespace

bool InstallTranslation(int Locale, const QString &Folder)
{
    // English is the base: it gives the translation keys ("_list_...") their display texts, and a
    // chosen language installed over it falls back to it for what it lacks (Qt asks the newest
    // translator first).
    RemoveTranslations();
    const QString folder = Folder.isEmpty() ? QCoreApplication::applicationDirPath() : Folder;
    englishCatalogue = installCatalogue(EnglishLocale, folder);
    if (Locale == 0 || Locale == EnglishLocale)
        return englishCatalogue != nullptr;
    chosenCatalogue = installCatalogue(Locale, folder);
    return chosenCatalogue != nullptr;
}

bool TranslationAvailable(int Locale, const QString &Folder)
{
    if (Locale == EnglishLocale)
        return true;
    const QString folder = Folder.isEmpty() ? QCoreApplication::applicationDirPath() : Folder;
    // Looks only for the file; whether it can be loaded shows when InstallTranslation tries it.
    return QFileInfo::exists(QDir(folder).filePath(QStringLiteral("Kalvora_%1.qm").arg(Locale)));
}

void RemoveTranslations()
{
    // Taken down in the reverse order of installing, the overlay before its base.
    dropCatalogue(chosenCatalogue);
    dropCatalogue(englishCatalogue);
}

void ApplyPendingLanguage()
{
    int locale = 0;
    try {
        // Example: with 6 pending, the registry goes back to "0" and the INI file gets Locale=6.
        // On the next start nothing is pending, but the INI file still says 6, so the choice
        // lasts.
        const int pending = ReadPendingLanguage(true);
        if (pending != 0)
            WriteLocale(pending);
        if (!TryStrToInt(TMemIniFile(ProgramIniFileName())
                             .ReadString(QStringLiteral("Multilizer"), QStringLiteral("Locale"), QStringLiteral("0")),
                         locale))
            locale = 0;
    } catch (const std::exception &) {
        // No language change takes effect; the texts stay English.
        locale = 0;
    }
    // Stands after the try block so that it also runs when a store could not be read; locale 0
    // then installs English alone.
    InstallTranslation(locale);
}

// --- The sequence --------------------------------------------------------------------------------

namespace {
// Blocks the calling thread, so no events are handled meanwhile; zero or a negative number returns
// at once.
void Wait(int Milliseconds)
{
    if (Milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(Milliseconds));
}
} // namespace

int RunStartup(TStartupParts &Parts)
{
    TDialogPromptPort dialogs;
    TDialogInputQueryPort queries;
    TQtBusyCursor busyCursor;
    TQtBeep beep;
    TQtClipboard clipboard;
    // The main window makes the message window one of its children; until then the start-up owns it.
    QPointer<TMessages> messages = new TMessages;
    // Declared after the port objects, so it runs before they are destroyed on every way out, and
    // no global port is left pointing at a dead local.
    const auto dropPorts = OnScopeExit([&] {
        if (Parts.InstallPorts) {
            SetStatusSink(nullptr);
            SetPromptPort(nullptr);
            SetInputQueryPort(nullptr);
            SetBusyCursorPort(nullptr);
            SetBeepPort(nullptr);
            SetClipboardPort(nullptr);
        }
        StdFunctions().SetMessages(nullptr);
        // The QPointer turns null if a parent has already deleted the window, and a window that
        // has a parent belongs to it. Only one that nobody adopted is deleted here.
        if (messages && !messages->parent())
            delete messages.data();
    });
    StdFunctions().SetMessages(messages);
    if (Parts.InstallPorts) {
        SetStatusSink(messages);
        SetPromptPort(&dialogs);
        SetInputQueryPort(&queries);
        SetBusyCursorPort(&busyCursor);
        SetBeepPort(&beep);
        SetClipboardPort(&clipboard);
    }

    // Every draw of the process (inspection rooms, unique identifiers) follows from this one seed.
    TRandomEngine::Instance().SeedFromClock();
    // Both flags are read after the loop, so a value left over from an earlier run in the same
    // process must not start anything.
    RestartAfterShutDown = false;
    RepairDBAfterShutDown = false;
    // The SQLite store keeps no engine lock files, so nothing is deleted before the engine settings.
    RaiseDatabaseEngineSettings();

    TSingleInstance instance(Parts.RuntimeFolder);
    // The switch for multiple runs is asked only when the lock is taken. If it allows them, this
    // instance goes on without holding the lock.
    const bool another = !instance.TryLock() && !AcceptMultipleApplicationRun();
    Wait(Parts.InstanceWaitMs);
    Parts.AlreadyRunning = another;
    // This exit lies before ApplyPendingLanguage, so a pending language is not used up by an
    // instance that does not run.
    if (another) {
        MessageDlgCaption(ResourceString("Warning"),
                          ResourceString("The program is already running.\r\nIt is only possible to run the program in one instance."),
                          TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
        return 0;
    }

    int exitCode = 0;
    {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        bool cursorSet = true;
        // Called by hand before the loop and again by the guard when the block ends. The flag
        // makes the second call do nothing, as each restore may undo only one override.
        const auto resetCursor = [&cursorSet] {
            if (cursorSet)
                QApplication::restoreOverrideCursor();
            cursorSet = false;
        };
        auto cursorGuard = OnScopeExit(resetCursor);
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Kalvora"));
        ApplyPendingLanguage();

        std::unique_ptr<TTimerTest> stopwatch;
        if (TestingPhase()) {
            stopwatch = std::make_unique<TTimerTest>();
            stopwatch->StartTimer(QStringLiteral("Start-up"));
        }
        if (Parts.CreateDataModules)
            Parts.CreateDataModules();
        {
            // Lives in a block of its own, so the splash is gone before the message loop starts.
            auto splash = std::make_unique<TStartupForm>(Parts.ConnectionType, Parts.AutomaticLogIn, Parts.NoBlendInAndOut);
            splash->show();
            Wait(Parts.SplashWaitMs);
            splash->repaint();
            Wait(Parts.SplashWaitMs);
            splash->StepGauge();
            Wait(Parts.SplashWaitMs);
            for (const auto &makeWindow : Parts.Windows) {
                makeWindow();
                splash->StepGauge();
                Wait(Parts.SplashWaitMs);
            }
            // Has to be read here, as the gauge dies with the splash at the end of this block.
            Parts.GaugeAtEnd = splash->Gauge()->value();
        }
        if (stopwatch)
            stopwatch->StopTimer();
        // The loop lasts as long as the program is used, so waiting for the guard would leave the
        // busy cursor on throughout.
        resetCursor();
        exitCode = Parts.RunLoop ? Parts.RunLoop() : QApplication::exec();
    }

    // The lock goes first, so that the program started next is not taken for a second instance.
    if (RestartAfterShutDown) {
        instance.Release();
        // The first argument is the program's own name, which the launcher supplies again, so it
        // is cut off. RunProgram accepts the path because it lies in the program folder.
        StdFunctions().RunProgram(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    } else if (RepairDBAfterShutDown) {
        instance.Release();
        Wait(Parts.RepairWaitMs);
        QCoreApplication::processEvents();
        StdFunctions().RunRepairTool(QStringLiteral("/D:") + RepairDBPath);
    }
    // Written while the application object still exists; the destructor of the shared
    // TStdFunctions object skips the log once that is gone.
    StdFunctions().WriteRunTimeLog();
    return exitCode;
}

} // namespace kv
