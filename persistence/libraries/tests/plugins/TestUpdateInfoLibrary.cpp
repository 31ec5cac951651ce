// A stand-in of the update-settings library: every call hands out a new interface with its number.
#include "persistence/libraries/LibraryEntryPoints.h"

using namespace kv;

namespace {
// Number of interfaces handed out so far; it is raised before use, so the first gets 1.
int made = 0;

// Carries its number into the server name, which lets a test tell one interface from the next. Its
// code lies in this library, so the last shared reference must be gone before the library is
// unloaded.
class TInternet : public IInternet {
public:
    explicit TInternet(int number) : m_number(number) {}
    QString GetFTPServer() override { return QStringLiteral("ftp%1.example.org").arg(m_number); }
    QString GetFTPUserName() override { return QStringLiteral("update"); }
    QString GetFTPPassword() override { return {}; }
    QString GetFTPProxyUserName() override { return {}; }
    QString GetFTPProxyPassword() override { return {}; }
    QString GetVersionsFolder() override { return QStringLiteral("versions"); }
    QString GetOnlineUpdateFolder() override { return QStringLiteral("online"); }
    QString GetDownloadInfoFileName() override { return QStringLiteral("Download.ini"); }
    QString GetVersionInfoFileName() override { return QStringLiteral("Version.ini"); }
    QString GetSystemInfoFileName() override { return QStringLiteral("System.ini"); }
    QString GetLogOnLogFileName() override { return QStringLiteral("LogOn.log"); }
    QString GetLogFolder() override { return QStringLiteral("logs"); }

private:
    int m_number;
};
} // namespace

extern "C" {
// Makes a new object at each call, so a wrapper that asked twice would be given away by the number
// 2.
void GetInternet(std::shared_ptr<IInternet> &Internet) { Internet = std::make_shared<TInternet>(++made); }
}
