// A synchronisation with nothing to transfer (500 inspection files, the same on both sides)
// against the loopback FTP and SFTP servers, beside a plain libcurl loop on one easy handle that
// asks the size and then the date of the same 500 names.
#include "quality/exchange/DataModuleFTPQual.h"
#include "quality/exchange/WinCEData.h"
#include "quality/exchange/tests/ExchangeServers.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <benchmark/benchmark.h>
#include <curl/curl.h>

namespace kv {
namespace {

using test::TExchangeServer;
using test::TServerKind;

constexpr int kFiles = 500;

// Reports every byte as taken; libcurl treats any other count as an error and ends the transfer.
size_t discard(char *, size_t Size, size_t Count, void *) { return Size * Count; }

QString fileName(int I) { return QStringLiteral("Insp%1#B.dat").arg(I); }

// Both sides hold the same files with the same stamps.
struct TBenchSetup {
    explicit TBenchSetup(TServerKind Kind) : Server(Kind)
    {
        // Without a usable server no files are made and Local stays empty, so a benchmark has to
        // test Missing() itself before it uses the setup.
        if (!Server.Missing().isEmpty())
            return;
        Local = Dir.filePath(QStringLiteral("local"));
        const QString remote = QDir(Server.Root()).filePath(QStringLiteral("insp"));
        QDir().mkpath(Local);
        QDir().mkpath(remote);
        // Read once, ahead of the loops, so that all 1,000 files get the same stamp. A time taken
        // per file would differ between the two sides and give the synchronisation something to
        // copy.
        const QDateTime when = QDateTime::currentDateTimeUtc().addSecs(-3600);
        for (int i = 0; i < kFiles; ++i)
            for (const QString &folder : {Local, remote}) {
                QFile f(QDir(folder).filePath(fileName(i)));
                f.open(QIODevice::WriteOnly);
                f.write(QByteArray(400, 'i'));
                // The buffered bytes must be on disk before the stamp is set; a write that came
                // later would move the modification time to now.
                f.flush();
                f.setFileTime(when, QFileDevice::FileModificationTime);
            }
    }
    TExchangeServer Server;
    QTemporaryDir Dir;
    QString Local;
};

void BM_SyncNothingToTransfer(benchmark::State &State, TServerKind Kind)
{
    TBenchSetup setup(Kind);
    if (!setup.Server.Missing().isEmpty()) {
        State.SkipWithError(setup.Server.Missing().toStdString().c_str());
        // SkipWithError only records the error and does not leave the function, so the return is
        // needed.
        return;
    }
    TSyncTargetSettings s;
    s.Kind = Kind == TServerKind::Sftp ? TSyncPathType::sptSFTPSyncFolderDB : TSyncPathType::sptFTPSyncFolderDB;
    s.LocalFolder = setup.Local;
    s.Server = QStringLiteral("127.0.0.1");
    s.Port = setup.Server.Port();
    s.UserName = TExchangeServer::User();
    s.Password = QStringLiteral("s3cret");
    // Relative to the server's root, where the setup made the folder of this name.
    s.RemoteFolder = QStringLiteral("insp");
    TWinCEData target(s);
    TDataModuleFTPQual m;
    setup.Server.Apply(m);
    std::uint8_t flags = 0;
    // The step text is left empty, which a target allows, and the last argument asks to keep the
    // connection, to match the single easy handle of the plain loop.
    for (auto _ : State)
        if (!target.SyncWithServer(m, false, {}, flags, true))
            State.SkipWithError(("sync failed, flags " + std::to_string(flags)).c_str());
}

void BM_PlainCurlSizeAndDate(benchmark::State &State, TServerKind Kind)
{
    TBenchSetup setup(Kind);
    if (!setup.Server.Missing().isEmpty()) {
        State.SkipWithError(setup.Server.Missing().toStdString().c_str());
        return;
    }
    const bool sftp = Kind == TServerKind::Sftp;
    // An SFTP address carries the full path on the server's disk, hence the root in it; an FTP
    // path starts at the login folder.
    const QByteArray base = sftp ? "sftp://127.0.0.1:" + QByteArray::number(setup.Server.Port()) + setup.Server.Root().toUtf8() + "/insp/"
                                 : "ftp://127.0.0.1:" + QByteArray::number(setup.Server.Port()) + "/insp/";
    setup.Server.TrustHostKey();
    const QByteArray knownHosts = setup.Server.KnownHosts().toUtf8();
    CURL *c = curl_easy_init();
    for (auto _ : State) {
        for (int i = 0; i < kFiles; ++i)
            for (const bool date : {false, true}) {
                // The "#" has to be encoded, as it would otherwise begin a fragment and cut the
                // name short: "Insp7#B.dat" is sent as "Insp7%23B.dat".
                const QByteArray url = base + QUrl::toPercentEncoding(fileName(i));
                // Clears the options but keeps the open connection, so later requests reuse it;
                // every option must therefore be set again below.
                curl_easy_reset(c);
                curl_easy_setopt(c, CURLOPT_URL, url.constData());
                curl_easy_setopt(c, CURLOPT_USERNAME, "insp");
                curl_easy_setopt(c, CURLOPT_PASSWORD, "s3cret");
                curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
                // curl_easy_setopt takes variable arguments and reads a long here; a plain bool
                // would be passed as an int.
                curl_easy_setopt(c, CURLOPT_FILETIME, long(date));
                curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &discard);
                curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &discard);
                if (sftp)
                    curl_easy_setopt(c, CURLOPT_SSH_KNOWNHOSTS, knownHosts.constData());
                else
                    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
                if (curl_easy_perform(c) != CURLE_OK)
                    State.SkipWithError("request failed");
            }
    }
    curl_easy_cleanup(c);
}

// A fixed count of 3 spares the library its trial runs, each of which would start a server and
// write the 1,000 files again.
BENCHMARK_CAPTURE(BM_SyncNothingToTransfer, Ftp, TServerKind::Ftp)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_PlainCurlSizeAndDate, Ftp, TServerKind::Ftp)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_SyncNothingToTransfer, Sftp, TServerKind::Sftp)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_PlainCurlSizeAndDate, Sftp, TServerKind::Sftp)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace kv
