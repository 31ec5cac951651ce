// The quality-control module as the program finds it: in the program folder, loaded there by its
// absolute path with the program's own shared libraries beside it, and with a version record.

#include "app/shell/InformationForm.h"
#include "persistence/libraries/DllInterface.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>

namespace kv::test {
namespace {

// The file the process loaded a library from whose name is Name; empty when none is loaded.
QString loadedFrom(const char *Name)
{
    struct TSearch {
        const char *Name;
        QString Path;
    } search{Name, {}};
    dl_iterate_phdr(
        [](dl_phdr_info *Info, size_t, void *Data) {
            auto *s = static_cast<TSearch *>(Data);
            const QString path = QString::fromLocal8Bit(Info->dlpi_name);
            if (QFileInfo(path).fileName() == QLatin1String(s->Name))
                s->Path = QFileInfo(path).canonicalFilePath();
            return 0;
        },
        &search);
    return search.Path;
}

TEST(QualityModule, LoadsFromTheProgramFolderBesideTheProgramsLibraries)
{
    const QString folder = QFileInfo(LibraryFolder()).canonicalFilePath();
    const QString file = PlatformLibraryName(QStringLiteral("KVINSTA.DLL"));
    ASSERT_EQ(file, QStringLiteral("KVINSTA.so"));
    ASSERT_TRUE(QFileInfo::exists(folder + QLatin1Char('/') + file)) << folder.toStdString();
    {
        const TDllData library(file);
        ASSERT_TRUE(library.Loaded()) << dlerror();
        EXPECT_TRUE(QDir::isAbsolutePath(library.Path()));
        EXPECT_EQ(QFileInfo(library.Path()).canonicalFilePath(), folder + QStringLiteral("/KVINSTA.so"));
        // One copy of the libraries that keep process-wide state: the program's own.
        for (const char *shared : {"libKalvoraQuality.so", "libZVRDatabase.so", "libZVRProblemDomain.so", "libKalvoraShellBases.so"})
            EXPECT_EQ(loadedFrom(shared), folder + QLatin1Char('/') + QLatin1String(shared)) << shared;
    }
    const QStringList lines = FileVersionsText(folder).split(QStringLiteral("\r\n"));
    const auto line = std::find_if(lines.begin(), lines.end(), [](const QString &l) { return l.startsWith(QStringLiteral("KVINSTA.so\t")); });
    ASSERT_NE(line, lines.end());
    EXPECT_NE(*line, QStringLiteral("KVINSTA.so\t\t?"));
}

} // namespace
} // namespace kv::test
