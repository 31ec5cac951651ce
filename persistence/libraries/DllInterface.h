#pragma once
// Lazy binding of the run-time libraries that nobody links: each is loaded by its file name from
// the program folder at the first call that needs one of its functions, and every function is
// looked up by name on each call. A missing library or function gives the call's empty result
// without a message; an exception raised inside a call becomes one "Error!" box and the empty
// result, so no exception of a library ever reaches the caller.
//
// Ownership: each wrapper class keeps its single instance until FreeLibraryWrappers (run when the
// persistence library is unloaded); a wrapper owns its TDllData, which unloads the library.

#include "platform/rtl/Exception.h"
#include "platform/ui/Ports.h"

#include <QString>

#include <memory>

namespace kv {

// The folder of the running program.
QString ProgramFolder();
// The folder the run-time libraries are loaded from: the running program's folder, or the folder
// given to SetLibraryFolder.
QString LibraryFolder();
// Tests: an absolute folder to load from instead of the program folder; empty restores it. A
// relative folder is refused (false), so a library is never found through the working directory.
bool SetLibraryFolder(const QString &absoluteFolder);
// The file name of a run-time library on this platform: "KVCalendar.DLL" gives "KVCalendar.so".
QString PlatformLibraryName(const QString &windowsFileName);

// One loaded library.
class TDllData {
public:
    // Loads LibraryFolder() + "/" + fileName by its absolute path; a failure leaves no handle and
    // raises nothing.
    explicit TDllData(const QString &fileName);
    // Unloads the library; errors are ignored.
    ~TDllData();
    TDllData(const TDllData &) = delete;
    TDllData &operator=(const TDllData &) = delete;

    const QString &Path() const { return m_path; }
    bool Loaded() const { return m_handle != nullptr; }
    // The exported function of that name; nullptr without a handle or such an export.
    void *GetPocedure(const QString &name) const;

private:
    QString m_path;
    void *m_handle = nullptr;
};

// The lazy wrapper of one library.
class TDllInterface {
public:
    // Keeps the platform file name of windowsFileName and notes whether the file exists; loads nothing.
    explicit TDllInterface(const QString &windowsFileName);
    virtual ~TDllInterface();
    TDllInterface(const TDllInterface &) = delete;
    TDllInterface &operator=(const TDllInterface &) = delete;

    // Loads the library on the first call; true when it is loaded.
    virtual bool InitDll();
    // The function of that name (InitDll first); nullptr when the library or the function is missing.
    void *LoadDll(const QString &name);
    // Set when the wrapper was made: the library file exists in the library folder.
    bool FileExists() const { return m_fileExists; }
    const QString &FileName() const { return m_fileName; }

protected:
    // Calls call with the function named name cast to Fn; emptyResult when the function is missing
    // or any exception is raised (then shown in the "Error!" box).
    template <typename Fn, typename R, typename Call>
    R Guarded(const QString &name, R emptyResult, Call &&call)
    {
        try {
            if (void *address = LoadDll(name))
                return call(reinterpret_cast<Fn *>(address));
        } catch (const std::exception &e) {
            ShowLibraryError(e);
        } catch (...) {
            ShowLibraryError(Exception(QStringLiteral("Unknown error in ") + m_fileName));
        }
        return emptyResult;
    }
    // The "Error!" box with the message of error.
    static void ShowLibraryError(const std::exception &error);

private:
    QString m_fileName;
    bool m_fileExists;
    std::unique_ptr<TDllData> m_library;
};

// Frees the five wrappers (quality, report, import, update settings, calendar, in this order),
// which unloads their libraries. The next GetReference makes a new wrapper.
void FreeLibraryWrappers();

namespace libraries_detail {
// The single instance slots, freed by FreeLibraryWrappers.
std::unique_ptr<TDllInterface> &QualitySlot();
std::unique_ptr<TDllInterface> &ReportSlot();
std::unique_ptr<TDllInterface> &ImportSlot();
std::unique_ptr<TDllInterface> &ModuleAccessSlot();
std::unique_ptr<TDllInterface> &CalendarSlot();

// The instance in slot, made on first use.
template <typename T>
T &Reference(std::unique_ptr<TDllInterface> &slot)
{
    if (!slot)
        slot = std::make_unique<T>();
    return static_cast<T &>(*slot);
}
} // namespace libraries_detail

} // namespace kv
