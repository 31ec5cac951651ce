#pragma once
// The main program's start-up and shut-down as one sequence whose modules and windows are handed
// in: the database-engine settings, the single-instance lock, the pending language, the splash
// with its gauge, the message loop, and after it the restart or the repair tool.

#include "domain/vocabulary/StateEnums.h"
#include "platform/rtl/Translate.h"

#include <QLockFile>
#include <QProgressBar>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QLabel;

namespace kv {

// The splash window during start-up.
class TStartupForm : public QWidget {
    Q_OBJECT
public:
    TStartupForm(int ConnectionType, bool AutomaticLogIn, bool NoBlendInAndOut);
    // Progress + 1, repainted at once.
    void StepGauge();
    // The status line; made visible for a text that is not empty.
    void ShowStatus(const QString &Text);
    QProgressBar *Gauge() const { return m_gauge; }

protected:
    void showEvent(QShowEvent *Event) override;

private:
    QProgressBar *m_gauge;
    QLabel *m_status;
    QLabel *m_paradox;
    QLabel *m_sqlServer;
    QLabel *m_autoLogIn;
    bool m_noBlend;
};

// The one running instance of the program: a lock file in the user's runtime folder. A lock whose
// holder has died is taken over.
class TSingleInstance {
public:
    explicit TSingleInstance(const QString &Folder);
    // True when this process holds the lock now.
    bool TryLock();
    bool IsLocked() const { return m_lock.isLocked(); }
    void Release() { m_lock.unlock(); }
    QString FileName() const { return m_fileName; }
    // <runtime folder>/Kalvora.lock; the temporary folder when the platform names no runtime folder.
    static QString DefaultFolder();

private:
    QString m_fileName;
    QLockFile m_lock;
};

struct TStartupParts {
    // The application-owned data modules, made in their order before the splash.
    std::function<void()> CreateDataModules;
    // The drawing module and the windows behind the splash, one gauge step each.
    std::vector<std::function<void()>> Windows;
    // The message loop; QApplication::exec when empty.
    std::function<int()> RunLoop;
    // The folder of the single-instance lock; TSingleInstance::DefaultFolder when empty.
    QString RuntimeFolder;
    // What the splash shows of the log-on to come.
    int ConnectionType = 0;
    bool AutomaticLogIn = false;
    bool NoBlendInAndOut = false;
    // The message window as status sink, the message dialog as prompt port and the Qt busy cursor
    // become the program's ports for the run (tests keep their scripted ones with false).
    bool InstallPorts = true;
    // The fixed waits (tests make them 0).
    int InstanceWaitMs = 500;
    int SplashWaitMs = 50;
    int RepairWaitMs = 6000;
    // The splash's gauge when it was freed (4 of 6 with the three windows).
    int GaugeAtEnd = 0;
    bool AlreadyRunning = false;
};

// Runs the whole sequence; returns the loop's exit code (0 when another instance runs).
int RunStartup(TStartupParts &Parts);

// Raises the engine's minimum settings in the machine root; errors are swallowed.
void RaiseDatabaseEngineSettings();
// The registry's pending language number (0 when none or on an error); with Reset a non-zero one
// is set back to "0".
int ReadPendingLanguage(bool Reset);
// One string into an INI file; an empty file name is the program's INI file.
void WriteProgramIniString(const QString &FileName, const QString &Section, const QString &Key, const QString &Value);
void WriteLocale(int Locale);
// The pending language into the INI file, then the INI file's locale applied to the translations
// (English when none is chosen).
void ApplyPendingLanguage();
// The locale code of English, whose catalogue gives the translation keys their display texts.
constexpr int EnglishLocale = 9;
// Installs the English catalogue ("Kalvora_9.qm" of Folder, empty: the program folder), then the
// catalogue of Locale over it, in place of those installed before; Locale 0 or 9 is English alone.
// False when the catalogue asked for is missing (the English one, if present, still serves).
bool InstallTranslation(int Locale, const QString &Folder = QString());
// True when Folder (empty: the program folder) holds the catalogue of Locale; English, the source
// texts' language, always is.
bool TranslationAvailable(int Locale, const QString &Folder = QString());
// The languages the stand-alone tools (policy editor, repair tool) offer, in menu order, with
// their menu captions as source texts.
struct TToolLanguage {
    const char *Caption;
    TLanguageIDType Language;
};
inline constexpr TToolLanguage ToolLanguages[] = {
    {KV_TR_NOOP("&Danish"), TLanguageIDType::ltDanish},
    {KV_TR_NOOP("&Swedish"), TLanguageIDType::ltSwedish},
    {KV_TR_NOOP("&Norwegian"), TLanguageIDType::ltNorwegian},
    {KV_TR_NOOP("&English"), TLanguageIDType::ltEnglish},
    {KV_TR_NOOP("&German"), TLanguageIDType::ltGerman},
    {KV_TR_NOOP("&Portuguese"), TLanguageIDType::ltPortuguese}};
// Removes the catalogues InstallTranslation installed: resource texts read as their sources again.
void RemoveTranslations();

} // namespace kv
