/*
 * Finds, opens and frees the run-time libraries through dlopen, dlsym and dlclose. A wrapper turns
 * the Windows file name into the platform name, the folder override or else the program folder
 * completes the path, and the first function lookup opens the file. Later lookups reuse that
 * handle, so a folder has to be set before a wrapper is made to count for both its existence check
 * and its load.
 */
#include "persistence/libraries/DllInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace kv {

namespace {

QString &folderOverride()
{
    static QString folder;
    return folder;
}

QString libraryPath(const QString &fileName)
{
    return QDir(LibraryFolder()).absoluteFilePath(fileName);
}

QString messageOf(const std::exception &e)
{
    const auto *ours = dynamic_cast<const Exception *>(&e);
    return ours ? ours->Message() : QString::fromUtf8(e.what());
}

} // namespace

QString ProgramFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // The inner call follows the link to the real executable and the outer one takes its folder;
    // applicationDirPath would need an application object.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

QString LibraryFolder()
{
    return folderOverride().isEmpty() ? ProgramFolder() : folderOverride();
}

bool SetLibraryFolder(const QString &absoluteFolder)
{
    if (!absoluteFolder.isEmpty() && !QDir::isAbsolutePath(absoluteFolder))
        return false;
    folderOverride() = absoluteFolder;
    return true;
}

QString PlatformLibraryName(const QString &windowsFileName)
{
    QString base = windowsFileName;
    // Case does not matter: "Report.dll" loses its last four characters and becomes "Report.so",
    // while "Report" only gains the ending.
    if (base.endsWith(QLatin1String(".DLL"), Qt::CaseInsensitive))
        base.chop(4);
    return base + QStringLiteral(".so");
}

TDllData::TDllData(const QString &fileName) : m_path(libraryPath(fileName))
{
    // Only an absolute path: dlopen then searches neither LD_LIBRARY_PATH nor the working directory.
    if (QDir::isAbsolutePath(m_path))
        m_handle = dlopen(QFile::encodeName(m_path).constData(), RTLD_NOW | RTLD_LOCAL);
}

TDllData::~TDllData()
{
    if (m_handle)
        dlclose(m_handle);
}

void *TDllData::GetPocedure(const QString &name) const
{
    // With glibc a null handle means the default search scope, so dlsym could return a function of
    // some other loaded library.
    if (!m_handle)
        return nullptr;
    return dlsym(m_handle, name.toLatin1().constData());
}

// m_fileExists is computed from m_fileName, so m_fileName must stay declared before it in the
// class.
TDllInterface::TDllInterface(const QString &windowsFileName)
    : m_fileName(PlatformLibraryName(windowsFileName)), m_fileExists(QFileInfo::exists(libraryPath(m_fileName)))
{
}

TDllInterface::~TDllInterface() = default;

bool TDllInterface::InitDll()
{
    // A failed load also leaves an object here, so it is not tried again during the wrapper's
    // life, even if the file appears later.
    if (!m_library)
        m_library = std::make_unique<TDllData>(m_fileName);
    return m_library->Loaded();
}

void *TDllInterface::LoadDll(const QString &name)
{
    // Programs have no design state here, so a missing function is never an error.
    InitDll();
    return m_library->GetPocedure(name);
}

void TDllInterface::ShowLibraryError(const std::exception &error)
{
    ShowErrorBox(messageOf(error));
}

namespace {
// Declared before the finalization below, so they are destroyed after it has emptied them.
std::unique_ptr<TDllInterface> qualitySlot, reportSlot, importSlot, moduleAccessSlot, calendarSlot;
} // namespace

namespace libraries_detail {
std::unique_ptr<TDllInterface> &QualitySlot() { return qualitySlot; }
std::unique_ptr<TDllInterface> &ReportSlot() { return reportSlot; }
std::unique_ptr<TDllInterface> &ImportSlot() { return importSlot; }
std::unique_ptr<TDllInterface> &ModuleAccessSlot() { return moduleAccessSlot; }
std::unique_ptr<TDllInterface> &CalendarSlot() { return calendarSlot; }
} // namespace libraries_detail

void FreeLibraryWrappers()
{
    // Each slot is left null, so a second run does nothing; references taken from a slot earlier
    // dangle from here on.
    qualitySlot.reset();
    reportSlot.reset();
    importSlot.reset();
    moduleAccessSlot.reset();
    calendarSlot.reset();
}

namespace {
// Unloading the persistence library frees the wrappers, and with them their libraries.
struct TWrapperFinalization {
    ~TWrapperFinalization() { FreeLibraryWrappers(); }
} wrapperFinalization;
} // namespace

} // namespace kv
