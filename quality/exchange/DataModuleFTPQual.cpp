/*
 * Runs remote folder and file operations over FTP or SFTP through one libcurl easy handle that
 * Connect creates and Disconnect frees. A call first checks its names and turns them into full
 * paths against m_folder, the current folder, which is kept only on this side. It then builds an
 * address with url, lets begin reset and set up the handle, adds its own options and blocks in
 * perform. Those options must come after begin, whose reset would wipe them. Commands without a
 * transfer, such as making, deleting or renaming, travel as quote commands of a request that
 * fetches no body. Callers must Connect first, as the operations check IsConnected before they use
 * the handle.
 */
#include "quality/exchange/DataModuleFTPQual.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>

namespace kv {

namespace {

// Read time-out of a reply, in seconds; the server may take its time over a large folder.
constexpr long kReplyTimeout = 60;
constexpr long kConnectTimeoutMs = 20000;

// Reports all bytes as consumed; a smaller count would make libcurl abort the transfer.
size_t discard(char *, size_t Size, size_t Count, void *) { return Size * Count; }

size_t toBytes(char *Data, size_t Size, size_t Count, void *Target)
{
    static_cast<QByteArray *>(Target)->append(Data, qsizetype(Size * Count));
    return Size * Count;
}

// A full disk gives a short count or -1. Either differs from the size handed in, so libcurl stops
// with a write error and perform reports a failure.
size_t toFile(char *Data, size_t Size, size_t Count, void *Target)
{
    return size_t(static_cast<QFile *>(Target)->write(Data, qint64(Size * Count)));
}

// A count of 0 tells libcurl that the file has ended. A read error must therefore map to the abort
// code, since -1 cast to size_t would look like a huge count.
size_t fromFile(char *Data, size_t Size, size_t Count, void *Source)
{
    const qint64 read = static_cast<QFile *>(Source)->read(Data, qint64(Size * Count));
    return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
}

// A name or path that would end a command line early (and start another) is never sent.
bool sendable(const QString &Text)
{
    // The zero character matters because commands reach libcurl as C strings: "DELE a", a zero and
    // "b" would be cut to "DELE a" and name another file.
    for (const QChar c : Text)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0))
            return false;
    return true;
}

// Quoted for libcurl's SFTP command parser, which reads "…" with backslash escapes.
QByteArray sftpArgument(const QString &Path)
{
    // Works on UTF-8 bytes, where the parts of a multi-byte character never equal a quote or
    // backslash. The path /in"x becomes "/in\"x", and blanks need no escape within the quotes.
    QByteArray out = "\"";
    for (const char c : Path.toUtf8()) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

// Gives the key type as a known-hosts line spells it; an empty result marks a type that
// TrustOfferedHostKey refuses to store.
QByteArray keyTypeName(int Type)
{
    switch (Type) {
    case CURLKHTYPE_RSA1:
    case CURLKHTYPE_RSA: return "ssh-rsa";
    case CURLKHTYPE_DSS: return "ssh-dss";
    case CURLKHTYPE_ECDSA: return "ecdsa-sha2-nistp256";
    case CURLKHTYPE_ED25519: return "ssh-ed25519";
    default: return {};
    }
}

} // namespace

// The easy handle's callbacks reach the module's private state through here.
struct TFtpQualCallbacks {
    // libcurl calls this from within perform while the SSH connection is set up, after comparing
    // the server's key with the known-hosts file. Module is the pointer that begin sets as key
    // data.
    static int hostKey(CURL *, const curl_khkey *, const curl_khkey *Found, curl_khmatch Match, void *Module)
    {
        auto *m = static_cast<TDataModuleFTPQual *>(Module);
        if (Match == CURLKHMATCH_OK)
            return CURLKHSTAT_FINE;
        // Remembered so that the device editor can ask the user; the connection is refused.
        const QByteArray raw = Found->len ? QByteArray(Found->key, qsizetype(Found->len)) : QByteArray::fromBase64(Found->key);
        // A length of 0 means that libcurl hands over base64 text instead of raw bytes. Decoding
        // that first and encoding both cases here gives one stored form, "type base64".
        m->m_offeredKey = QString::fromLatin1(keyTypeName(Found->keytype) + ' ' + raw.toBase64());
        m->m_offeredKeyType = Found->keytype;
        // Tells a key that contradicts the stored one from a server that has no stored key yet.
        m->m_offeredKeyChanged = Match == CURLKHMATCH_MISMATCH;
        return CURLKHSTAT_REJECT;
    }
};

// Holds what one libcurl call needs until perform returns. Pass it by reference: a copy would free
// the same list twice.
struct TDataModuleFTPQual::TRequest {
    QByteArray Url;
    // libcurl keeps only the pointer to this list, so the list must outlive perform. The address,
    // in contrast, is copied when the option is set.
    curl_slist *Quote = nullptr;
    // Freeing a null list does nothing, so requests without commands need no test.
    ~TRequest() { curl_slist_free_all(Quote); }
};

TDataModuleFTPQual::TDataModuleFTPQual() = default;

TDataModuleFTPQual::~TDataModuleFTPQual() { Disconnect(); }

QString TDataModuleFTPQual::DefaultKnownHostsFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Kalvora/known_hosts"));
}

QString TDataModuleFTPQual::KnownHostsFile() const
{
    return m_knownHosts.isEmpty() ? DefaultKnownHostsFile() : m_knownHosts;
}

// Completes the exchange that hostKey began: the refused key is written to the file, and a new
// Connect can then find it there. The host and port must still be those of the refused connection,
// as the entry is built from their present values.
bool TDataModuleFTPQual::TrustOfferedHostKey()
{
    // The type needs its own test: for an unknown type the key text is a blank plus base64, which
    // is not empty.
    if (m_offeredKey.isEmpty() || keyTypeName(m_offeredKeyType).isEmpty())
        return false;
    // A blank or comma in the host would change how the fields of the known-hosts line are read.
    static const QRegularExpression hostName(QStringLiteral("^[A-Za-z0-9.:-]+$"));
    if (!hostName.match(m_host).hasMatch())
        return false;
    const QString file = KnownHostsFile();
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    // One line per host and port: an earlier key of the same server is replaced.
    const QByteArray entry = m_port == 22 ? m_host.toLatin1() : "[" + m_host.toLatin1() + "]:" + QByteArray::number(m_port);
    // Collects the lines to keep, compared by their first field only. With host "box" and port
    // 2222 the entry is "[box]:2222", so a line for plain "box" (port 22) stays. Blank lines are
    // dropped.
    QByteArray kept;
    QFile old(file);
    if (old.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : old.readAll().split('\n'))
            if (!line.trimmed().isEmpty() && line.split(' ').value(0) != entry)
                kept += line + '\n';
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // The result need not be tested here: QSaveFile remembers a failed write, and commit then
    // returns false and leaves the old file as it was.
    out.write(kept + entry + ' ' + m_offeredKey.toLatin1() + '\n');
    if (!out.commit())
        return false;
    // Uses up the offer, so a second call returns false until another connection is refused.
    m_offeredKey.clear();
    return true;
}

// Gives a path with forward slashes, a leading slash and one trailing slash removed: "insp\week\"
// becomes "/insp/week". An empty path and "/" both give "/".
QString TDataModuleFTPQual::NormalizePath(const QString &Path)
{
    if (Path.isEmpty())
        return QStringLiteral("/");
    QString out = Path;
    out.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!out.startsWith(QLatin1Char('/')))
        out.prepend(QLatin1Char('/'));
    if (out.size() > 1 && out.endsWith(QLatin1Char('/')))
        out.chop(1);
    return out;
}

// Avoids a doubled separator when the folder ends in one, as "/" does and as a parent folder from
// resolve does.
QString TDataModuleFTPQual::JoinPath(const QString &Name) const
{
    if (m_folder.endsWith(QLatin1Char('/')) || m_folder.endsWith(QLatin1Char('\\')))
        return m_folder + Name;
    return m_folder + QLatin1Char('/') + Name;
}

// Turns a caller's path into a full one against m_folder. "." and ".." are recognised only in that
// exact form; NormalizePath would already have made them "/." and "/..".
QString TDataModuleFTPQual::resolve(const QString &Path) const
{
    if (Path == QLatin1String("."))
        return m_folder;
    if (Path == QLatin1String("..")) {
        // The trailing slash goes first, or the search would find it instead of the parent's:
        // "/home/user/" is cut to "/home/user", its last slash is at 5, and the first 6 characters
        // give "/home/". The root stays "/".
        const QString folder = m_folder.endsWith(QLatin1Char('/')) && m_folder.size() > 1 ? m_folder.chopped(1) : m_folder;
        const int slash = folder.lastIndexOf(QLatin1Char('/'));
        return slash < 0 ? QString() : folder.left(slash + 1);
    }
    // FTP names the remote folder from the server's root; SFTP below the log-in folder (the
    // doubled "/" of "/home/user" + "/" + "/insp" reaches the server as built).
    if (!sftp() && Path.startsWith(QLatin1Char('/')))
        return Path;
    return JoinPath(Path);
}

// Path and name are percent-encoded, so that characters such as "#" or "?" stay part of the name
// instead of splitting the address.
QByteArray TDataModuleFTPQual::url(const QString &Path, const QString &Name) const
{
    const QByteArray host = "://" + m_host.toLatin1() + ':' + QByteArray::number(m_port);
    if (sftp()) {
        QString path = Path.startsWith(QLatin1Char('/')) ? Path : QLatin1Char('/') + Path;
        // The slash separates folder and name, and with an empty name it ends the address, which
        // makes libcurl treat the path as a folder and list it.
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        return "sftp" + host + QUrl::toPercentEncoding(path + Name, "/");
    }
    // "%2F" starts at the server's root rather than the log-in folder; one CWD per folder.
    QByteArray encoded = "%2F";
    // Empty parts are skipped, so a doubled or trailing slash adds no folder. "/insp/week" with
    // the name "a.txt" ends in "/%2Finsp/week/a.txt"; "/" without a name ends in "/%2F/".
    const QStringList parts = Path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i)
        encoded += (i ? "/" : "") + QUrl::toPercentEncoding(parts[i]);
    return "ftp" + host + '/' + encoded + '/' + QUrl::toPercentEncoding(Name);
}

// Must precede every perform. The reset also drops pointers to the previous call's buffers, files
// and command list, which are gone by then. Temporaries may be passed as strings because libcurl
// copies them.
void TDataModuleFTPQual::begin(TRequest &Request)
{
    CURL *c = static_cast<CURL *>(m_handle);
    // A reset keeps the handle's live connection, so every call reuses it.
    curl_easy_reset(c);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, sftp() ? "sftp" : "ftp");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_USERNAME, m_user.toUtf8().constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, m_password.toUtf8().constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, kReplyTimeout);
    // Ends a stalled transfer: below 1 byte per second for 60 seconds counts as a failure. A slow
    // but moving transfer has no overall time limit.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, kReplyTimeout);
    curl_easy_setopt(c, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(c, CURLOPT_TCP_KEEPIDLE, 1L);
    curl_easy_setopt(c, CURLOPT_TCP_KEEPINTVL, 2L);
    if (sftp()) {
        curl_easy_setopt(c, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_PASSWORD));
        curl_easy_setopt(c, CURLOPT_SSH_KNOWNHOSTS, QFile::encodeName(KnownHostsFile()).constData());
        // Runs hostKey for the server's key and gives it this module, where it leaves a refused
        // key.
        curl_easy_setopt(c, CURLOPT_SSH_KEYFUNCTION, &TFtpQualCallbacks::hostKey);
        curl_easy_setopt(c, CURLOPT_SSH_KEYDATA, this);
    } else {
        // TLS whenever the server offers it; its certificate and name must hold.
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!m_caFile.isEmpty())
            curl_easy_setopt(c, CURLOPT_CAINFO, QFile::encodeName(m_caFile).constData());
        curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    }
    // Without a callback libcurl would write received data to standard output. Calls that want the
    // data replace this one after begin.
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &discard);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &discard);
    curl_easy_setopt(c, CURLOPT_URL, Request.Url.constData());
    if (Request.Quote)
        curl_easy_setopt(c, CURLOPT_QUOTE, Request.Quote);
}

// Blocks until the transfer ends and returns the CURLcode as an int. The request must be the one
// last given to begin, and must still be alive.
int TDataModuleFTPQual::perform(TRequest &)
{
    return curl_easy_perform(static_cast<CURL *>(m_handle));
}

// Logs on with a request that transfers nothing, then takes the start folder from the handle. FTP
// reports a failure by exception; after SFTP the caller must ask IsConnected, and finds the reason
// in LastError and any refused key in OfferedHostKey.
void TDataModuleFTPQual::Connect()
{
    if (IsConnected())
        return;
    // Frees a handle left from a state that no longer counts as connected. It also makes m_handle
    // null, on which the test below relies when the host is refused.
    Disconnect();
    m_offeredKey.clear();
    m_lastError.clear();
    m_tls = false;
    // Characters such as "/" or "@" would change the meaning of the address into which the host is
    // pasted.
    static const QRegularExpression hostName(QStringLiteral("^[A-Za-z0-9.:-]+$"));
    const bool hostOk = hostName.match(m_host).hasMatch() && m_port > 0 && m_port <= 65535;
    if (hostOk)
        m_handle = curl_easy_init();
    // Stays the result when the host or port is refused or no handle could be made, since no
    // request runs then.
    CURLcode result = CURLE_URL_MALFORMAT;
    if (m_handle) {
        // SFTP starts in the log-in folder ("~"), which libcurl reports as the entry path.
        TRequest request{url(sftp() ? QStringLiteral("/~/") : QStringLiteral("/"))};
        begin(request);
        curl_easy_setopt(static_cast<CURL *>(m_handle), CURLOPT_NOBODY, 1L);
        // The server's replies of the log-on: "234" answers AUTH TLS when the session goes over TLS.
        QByteArray replies;
        if (!sftp()) {
            curl_easy_setopt(static_cast<CURL *>(m_handle), CURLOPT_HEADERFUNCTION, &toBytes);
            curl_easy_setopt(static_cast<CURL *>(m_handle), CURLOPT_HEADERDATA, &replies);
        }
        result = CURLcode(perform(request));
        // A reply code counts only at the start of a line, so a "234" within a greeting text does
        // not set the flag.
        m_tls = !sftp() && result == CURLE_OK && (replies.startsWith("234") || replies.contains("\n234"));
    }
    if (result == CURLE_OK) {
        char *entry = nullptr;
        // The text belongs to the handle, so it is copied into m_folder here and not kept as a
        // pointer.
        curl_easy_getinfo(static_cast<CURL *>(m_handle), CURLINFO_FTP_ENTRY_PATH, &entry);
        m_folder = entry ? QString::fromUtf8(entry) : QString();
        // Later FTP paths are built from the root, so an entry path of another form, or none, is
        // replaced by "/".
        if (!sftp() && !m_folder.startsWith(QLatin1Char('/')))
            m_folder = QStringLiteral("/");
        m_loginFolder = m_folder;
        m_connected = true;
        return;
    }
    m_lastError = QString::fromUtf8(curl_easy_strerror(result));
    // Leaves m_lastError and the offered key alone, so both can still be read after the failure.
    Disconnect();
    if (!sftp())
        throw EFtpQualError(QStringLiteral("Connection to %1 failed: %2").arg(m_host, QString::fromUtf8(curl_easy_strerror(result))));
}

// May be called repeatedly and without a connection. Cleaning up the handle also closes the
// connection it keeps.
void TDataModuleFTPQual::Disconnect()
{
    if (m_handle)
        curl_easy_cleanup(static_cast<CURL *>(m_handle));
    m_handle = nullptr;
    m_connected = false;
}

// Tells the state after the last Connect and does not ask the server. A connection dropped since
// then shows only when the next request fails.
bool TDataModuleFTPQual::IsConnected() const
{
    return m_connected && m_handle && (m_kind == ckFTP || m_kind == ckSFTP);
}

// Tests a folder by a real request and does not touch m_folder. False can also mean a lost
// connection or missing rights, not only a missing folder.
bool TDataModuleFTPQual::folderOpens(const QString &Folder)
{
    if (!IsConnected() || !sendable(Folder))
        return false;
    TRequest request{url(Folder)};
    begin(request);
    CURL *c = static_cast<CURL *>(m_handle);
    // FTP enters the folder (CWD); SFTP opens it by listing it.
    if (sftp())
        curl_easy_setopt(c, CURLOPT_DIRLISTONLY, 1L);
    else
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    return perform(request) == CURLE_OK;
}

bool TDataModuleFTPQual::FolderExists(const QString &Path, bool Normalize)
{
    QString path = Normalize ? NormalizePath(Path) : Path;
    // SFTP joins the path below the current folder without resolve, so "." and ".." get no special
    // handling: in "/home/user", ".." is tested as "/home/user/..".
    if (sftp()) {
        if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
            path.chop(1);
        return folderOpens(JoinPath(path));
    }
    return folderOpens(resolve(path));
}

// m_folder changes only after the server has opened the new folder, so a failed change leaves the
// current one in force.
bool TDataModuleFTPQual::ChangeFolder(const QString &Path, bool Normalize)
{
    const QString folder = resolve(Normalize ? NormalizePath(Path) : Path);
    if (!folderOpens(folder))
        return false;
    m_folder = folder;
    return true;
}

// Sends one command and then enters Folder without fetching a body. libcurl sends quote commands
// before the request proper, which is why callers put full paths in them. A failure of the command
// or of the request after it gives a code other than CURLE_OK.
int TDataModuleFTPQual::quote(const QByteArray &Command, const QString &Folder)
{
    if (!IsConnected())
        return CURLE_COULDNT_CONNECT;
    TRequest request{url(Folder)};
    request.Quote = curl_slist_append(nullptr, Command.constData());
    begin(request);
    curl_easy_setopt(static_cast<CURL *>(m_handle), CURLOPT_NOBODY, 1L);
    return perform(request);
}

void TDataModuleFTPQual::MakeFolder(const QString &Path, bool Normalize)
{
    const QString folder = resolve(Normalize ? NormalizePath(Path) : Path);
    // The folder after the command is m_folder, not the new one. A path with a line break never
    // reaches quote and ends in the same exception.
    const int result = sendable(folder) ? quote(sftp() ? "mkdir " + sftpArgument(folder) : "MKD " + folder.toUtf8(), m_folder)
                                        : CURLE_URL_MALFORMAT;
    if (result != CURLE_OK)
        throw EFtpQualError(QStringLiteral("The folder %1 could not be made.").arg(folder));
}

void TDataModuleFTPQual::RemoveFolder(const QString &Path, bool Normalize)
{
    const QString folder = resolve(Normalize ? NormalizePath(Path) : Path);
    // As the request then enters m_folder, that folder must still exist after the command.
    const int result = sendable(folder) ? quote(sftp() ? "rmdir " + sftpArgument(folder) : "RMD " + folder.toUtf8(), m_folder)
                                        : CURLE_URL_MALFORMAT;
    if (result != CURLE_OK)
        throw EFtpQualError(QStringLiteral("The folder %1 could not be removed.").arg(folder));
}

QStringList TDataModuleFTPQual::ListNames(const QString &Mask, bool *Ok)
{
    if (Ok)
        *Ok = false;
    if (!IsConnected() || !sendable(m_folder))
        return {};
    QByteArray listing;
    TRequest request{url(m_folder)};
    begin(request);
    CURL *c = static_cast<CURL *>(m_handle);
    curl_easy_setopt(c, CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &toBytes);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &listing);
    // A failed listing gives no names: a caller must not take stale or partial names for the folder.
    if (perform(request) != CURLE_OK)
        return {};
    QStringList names = ParseNameListing(listing);
    // "*.*" means all names here; as a pattern it would drop names without a dot. Other masks must
    // fit the whole name: "*.xml" keeps "a.xml" but not "a.xml.bak".
    if (sftp() && !Mask.isEmpty() && Mask != QLatin1String("*") && Mask != QLatin1String("*.*")) {
        const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(Mask));
        names = names.filter(match);
    }
    if (Ok)
        *Ok = true;
    return names;
}

int TDataModuleFTPQual::CountNames(const QString &Mask)
{
    bool ok = false;
    const QStringList names = ListNames(Mask, &ok);
    // Keeps an empty folder (0) apart from a failed listing (-1).
    return ok ? int(names.size()) : -1;
}

bool TDataModuleFTPQual::Upload(const QString &LocalFile, const QString &Name)
{
    if (!IsConnected() || !sendable(Name) || !sendable(m_folder))
        return false;
    QFile file(LocalFile);
    // Opened before the request is built, so an unreadable local file causes no traffic. The file
    // must stay open until perform returns, as fromFile reads from it.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    TRequest request{url(m_folder, Name)};
    begin(request);
    CURL *c = static_cast<CURL *>(m_handle);
    // STOR (and an SFTP write) replace a file of that name; appending would spoil its size check.
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &fromFile);
    curl_easy_setopt(c, CURLOPT_READDATA, &file);
    // Tells libcurl how many bytes to expect, in a type that also holds sizes beyond 2 GB.
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
    return perform(request) == CURLE_OK;
}

bool TDataModuleFTPQual::Download(const QString &Name, const QString &LocalFile)
{
    if (!IsConnected() || !sendable(Name) || !sendable(m_folder))
        return false;
    QFile file(LocalFile);
    // Empties an existing local file before the transfer starts, so its old content is lost even
    // when the download then fails.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    TRequest request{url(m_folder, Name)};
    begin(request);
    CURL *c = static_cast<CURL *>(m_handle);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &toFile);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &file);
    const bool ok = perform(request) == CURLE_OK;
    // Writes out buffered data and releases the file before it is removed or looked up by name.
    file.close();
    // A broken transfer leaves no half file behind.
    if (!ok)
        file.remove();
    return ok && QFileInfo::exists(LocalFile);
}

// Serves FileSize and FileDate with one request. A missing file gives -1, while other failures
// raise; a name that sendable refuses raises the same exception as a missing connection.
std::int64_t TDataModuleFTPQual::fileInfo(const QString &Name, bool Date)
{
    if (!IsConnected() || !sendable(Name) || !sendable(m_folder))
        throw EFtpQualError(QStringLiteral("Not connected."));
    TRequest request{url(m_folder, Name)};
    begin(request);
    CURL *c = static_cast<CURL *>(m_handle);
    // SIZE or MDTM (SFTP: the file's attributes), without a body.
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(c, CURLOPT_FILETIME, long(Date));
    const CURLcode result = CURLcode(perform(request));
    if (result == CURLE_REMOTE_FILE_NOT_FOUND)
        return -1;
    if (result != CURLE_OK)
        throw EFtpQualError(QStringLiteral("%1 of %2 is not known: %3")
                                .arg(Date ? QStringLiteral("The date") : QStringLiteral("The size"), Name,
                                     QString::fromUtf8(curl_easy_strerror(result))));
    // libcurl reports -1 for a size or time the server did not give, so an unknown value looks the
    // same to the caller as a missing file.
    curl_off_t value = -1;
    curl_easy_getinfo(c, Date ? CURLINFO_FILETIME_T : CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &value);
    return value < 0 ? -1 : std::int64_t(value);
}

std::int64_t TDataModuleFTPQual::FileSize(const QString &Name) { return fileInfo(Name, false); }

// Lifts the -1 of a missing file or unknown time to 0, so callers never see a negative stamp.
std::int64_t TDataModuleFTPQual::FileDate(const QString &Name) { return std::max<std::int64_t>(fileInfo(Name, true), 0); }

void TDataModuleFTPQual::DeleteFile(const QString &Name)
{
    if (!sendable(Name) || !sendable(m_folder))
        return;
    const QString path = JoinPath(Name);
    // The result is dropped on purpose of the interface: without a connection quote returns a code
    // and sends nothing.
    quote(sftp() ? "rm " + sftpArgument(path) : "DELE " + path.toUtf8(), m_folder);
}

bool TDataModuleFTPQual::RenameFile(const QString &Name, const QString &NewName)
{
    if (!IsConnected() || !sendable(Name) || !sendable(NewName) || !sendable(m_folder))
        return false;
    const QString from = JoinPath(Name), to = JoinPath(NewName);
    TRequest request{url(m_folder)};
    if (sftp()) {
        request.Quote = curl_slist_append(nullptr, ("rename " + sftpArgument(from) + ' ' + sftpArgument(to)).constData());
    } else {
        // FTP renames in two steps, and RNTO must directly follow RNFR. The list keeps the order
        // in which commands are appended; SFTP takes both paths in one command.
        request.Quote = curl_slist_append(nullptr, ("RNFR " + from.toUtf8()).constData());
        request.Quote = curl_slist_append(request.Quote, ("RNTO " + to.toUtf8()).constData());
    }
    begin(request);
    curl_easy_setopt(static_cast<CURL *>(m_handle), CURLOPT_NOBODY, 1L);
    return perform(request) == CURLE_OK;
}

// Needs no connection. "a.txt", "..", "b.txt", each ended by CR LF, gives "a.txt" and "b.txt"; the
// empty piece after the last line break is skipped.
QStringList ParseNameListing(const QByteArray &Listing)
{
    QStringList names;
    for (QByteArray line : Listing.split('\n')) {
        // Must come before the comparisons, or ".." with its CR would pass as a name.
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line == "." || line == "..")
            continue;
        names << TDataModuleFTPQual::DecodeName(line);
    }
    return names;
}

} // namespace kv
