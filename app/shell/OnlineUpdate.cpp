/*
 * Looks for a newer release of the program on an FTP server, downloads its updater and starts it.
 * TUpdateFtp holds one libcurl session; FileSize and Fetch work only between its Connect and
 * Disconnect. TFrDownload drives that session: DownloadReleaseInfo fetches the release file and
 * checks its signature, CheckRelease compares the version and deletes the file, and Download then
 * fetches the updater named there and checks its hash. Transfers run on the calling thread while
 * libcurl's progress callback pumps Qt events, so m_running keeps the window open and m_aborted
 * carries the Abort button's wish into the callbacks. CheckForProgramUpdate makes the same check
 * with the window still hidden and shows it only after a yes.
 */
#include "app/shell/OnlineUpdate.h"

#include "app/shell/Messages.h"
#include "app/shell/StdFunctions.h"
#include "domain/helpers/ProgramSwitches.h"
#include "persistence/libraries/CodeInterfaceses.h"
#include "persistence/libraries/ModuleAccessInterface.h"
#include "persistence/settings/LocalSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "persistence/settings/Version.h"
#include "platform/ini/IniFiles.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <curl/curl.h>
#include <openssl/evp.h>

#include <algorithm>

namespace kv {

namespace {

// Upper limits in bytes for the three downloads: 65536 for the release file, 1024 for its
// signature and 536870912 for the updater. A 64-byte signature takes 88 characters as Base64, so
// either form fits.
constexpr qint64 kReleaseFileCap = 64 * 1024;
constexpr qint64 kSignatureCap = 1024;
constexpr qint64 kUpdaterCap = qint64(512) * 1024 * 1024;

// libcurl takes any count other than the one it passed as a write error, so the full length is
// reported as consumed.
size_t discard(char *, size_t Size, size_t Count, void *) { return Size * Count; }

QString noConnection() { return ResourceString("Could not connect to web-server..."); }

// One source shared by every TUpdateFtp. As a static inside the function it is built at first use,
// whatever the order of static initialisation.
std::function<std::shared_ptr<IInternet>()> &internetSource()
{
    static std::function<std::shared_ptr<IInternet>()> source;
    return source;
}

std::shared_ptr<IInternet> currentInternet()
{
    // A source that was set wins over the module's own object. The result may be null, which
    // Connect turns into a failed connection.
    return internetSource() ? internetSource()() : TModuleAccessInterface::GetReference().GetInternet();
}

// A name the settings give for a file: one plain file name, nothing that leaves its folder.
bool isPlainFileName(const QString &Name)
{
    // Both separators are refused on every platform, so "sub/a" and "..\a" fail alike, while dots
    // within a name, as in "a.b", pass.
    return !Name.isEmpty() && Name != QLatin1String(".") && Name != QLatin1String("..") && !Name.contains(QLatin1Char('/'))
        && !Name.contains(QLatin1Char('\\'));
}

// A rank part: a whole number, else the conversion's error.
int wholeNumber(const QString &Text)
{
    bool ok = false;
    const int value = Text.toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(Text));
    return value;
}

// Splits at the first dot and ranks both halves as numbers, so "2.10" becomes {2, 10} and stands
// above "2.9". Without a dot the rank is {0, 0}. A second dot fails: "1.2.3" leaves "2.3" for the
// second half, which is no whole number and throws.
std::pair<int, int> releaseRank(const QString &Name)
{
    const int dot = Name.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return {0, 0};
    return {wholeNumber(Name.left(dot)), wholeNumber(Name.mid(dot + 1))};
}

void recordLastAutoDate()
{
    // The cast gives null when the local settings are of another type; then no date is stored.
    try {
        if (auto *local = dynamic_cast<TLocalSettings *>(TSettingsFactory::GetLocal())) {
            local->SetLastAutoDate(Now());
            local->Save();
        }
    } catch (const Exception &) {
        // The check itself is done; a settings store that cannot be written only loses the date.
    }
}

// In the installation's test phase each connection step announces itself.
void announce(const QString &Step)
{
    if (TestingPhase())
        MessageDlg(Step, TMsgDlgType::mtWarning, TMsgDlgButtons{TMsgDlgBtn::mbOK});
}

// Qt keeps override cursors on a stack, so nested objects each give back the cursor before them,
// also when a scope is left by a return or an exception.
struct TOverrideCursor {
    explicit TOverrideCursor(Qt::CursorShape Shape) { QGuiApplication::setOverrideCursor(Shape); }
    ~TOverrideCursor() { QGuiApplication::restoreOverrideCursor(); }
};

QString timeOfDay(qint64 Ms)
{
    // QTime wraps at midnight, so the span is held within 0 and 23:59:59.999. For example, 3661000
    // ms reads "01:01:01", and a negative remaining time reads "00:00:00".
    return QTime(0, 0).addMSecs(int(std::clamp<qint64>(Ms, 0, 86399999))).toString(QStringLiteral("hh:mm:ss"));
}

} // namespace

// --- Release file ------------------------------------------------------------------------------

int CompareReleaseNames(const QString &A, const QString &B)
{
    // Pairs compare by the first number and then by the second. Either name can throw
    // EConvertError.
    const auto a = releaseRank(A);
    const auto b = releaseRank(B);
    return a < b ? -1 : (b < a ? 1 : 0);
}

QString ChooseReleaseSection(const QStringList &Sections)
{
    if (Sections.isEmpty())
        return {};
    // A single section is taken as it is, without the number check and even if it is called
    // "Fileinfo".
    if (Sections.size() == 1)
        return Sections.first();
    QString best;
    // From "Fileinfo", "1.9" and "1.10" this picks "1.10". Of two equal ranks the earlier section
    // stays, and an empty result means that "Fileinfo" sections were all there was.
    for (const QString &section : Sections) {
        if (section.compare(QLatin1String("Fileinfo"), Qt::CaseInsensitive) == 0)
            continue;
        releaseRank(section); // a name that is no release number fails the check
        if (best.isEmpty() || CompareReleaseNames(section, best) > 0)
            best = section;
    }
    return best;
}

// A missing file or one without a usable section gives a default entry rather than an error. A
// section name that cannot be ranked throws, and CheckRelease catches that.
TReleaseEntry ReadReleaseEntry(const QString &FileName)
{
    TReleaseEntry entry;
    if (!QFileInfo::exists(FileName))
        return entry;
    const TMemIniFile ini(FileName);
    const QString section = ChooseReleaseSection(ini.ReadSections());
    if (section.isEmpty())
        return entry;
    entry.Version = ini.ReadString(section, QStringLiteral("Version"), QString());
    entry.Discontinued = ini.ReadBool(section, QStringLiteral("Discontinued"), false);
    entry.Filename = ini.ReadString(section, QStringLiteral("Filename"), QString());
    // FileSha256 returns lower-case hex, and the two are compared as plain strings.
    entry.Sha256 = ini.ReadString(section, QStringLiteral("SHA256"), QString()).trimmed().toLower();
    return entry;
}

bool VerifyEd25519(const QByteArray &Data, const QByteArray &Signature, const QString &PublicKeyBase64)
{
    const QByteArray key = QByteArray::fromBase64(PublicKeyBase64.trimmed().toLatin1());
    // A raw Ed25519 public key has 32 bytes and a signature 64. A key setting that does not decode
    // to that length makes every check fail.
    if (key.size() != 32 || Signature.size() != 64)
        return false;
    EVP_PKEY *pkey = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                                 reinterpret_cast<const unsigned char *>(key.constData()), 32);
    if (!pkey)
        return false;
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    // Ed25519 hashes internally, so the digest argument must be null and the whole message goes
    // through the one-shot EVP_DigestVerify. Only a return of 1 means a match; negative values are
    // errors, so a plain truth test would accept them.
    const bool ok = ctx && EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, pkey) == 1
        && EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char *>(Signature.constData()), size_t(Signature.size()),
                            reinterpret_cast<const unsigned char *>(Data.constData()), size_t(Data.size()))
            == 1;
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(pkey);
    return ok;
}

// Empty when the file cannot be opened or read. Download refuses an empty expected hash, so that
// result can never count as a match.
QString FileSha256(const QString &FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

QString UpdateDownloadFolder() { return QDir(UserDataFolder()).filePath(QStringLiteral("Update")); }

QString UpdaterFileName() { return QDir(UpdateDownloadFolder()).filePath(QStringLiteral("ZVRUpdate")); }

// --- FTP client ----------------------------------------------------------------------------------

TUpdateFtp::TUpdateFtp() = default;

TUpdateFtp::~TUpdateFtp() { Disconnect(); }

void TUpdateFtp::SetInternetSource(std::function<std::shared_ptr<IInternet>()> Source)
{
    internetSource() = std::move(Source);
}

// A relative Folder is put below the start folder, and each part is percent-encoded by itself so
// that the slashes stay separators. Start folder "/pub", Folder "upd" and Name "a b" give the path
// "%2Fpub/upd/a%20b". Without a Name the address ends in a slash, which libcurl treats as a
// directory.
QByteArray TUpdateFtp::url(const QString &Folder, const QString &Name) const
{
    QString path = Folder;
    if (!path.startsWith(QLatin1Char('/')) && !m_startFolder.isEmpty())
        path = m_startFolder + QLatin1Char('/') + path;
    QByteArray encoded;
    // A leading "/" is the server's root, not the log-in folder.
    if (path.startsWith(QLatin1Char('/')))
        encoded = "%2F";
    for (const QString &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        encoded += QUrl::toPercentEncoding(part) + '/';
    if (!Name.isEmpty())
        encoded += QUrl::toPercentEncoding(Name);
    return "ftp://" + m_host.toLatin1() + ':' + QByteArray::number(m_port) + '/' + encoded;
}

// Sets all options that the requests have in common. It must run again after each curl_easy_reset,
// which clears them, and before the caller's own options, since the write function set here would
// replace theirs.
void TUpdateFtp::prepare(void *Handle) const
{
    CURL *c = static_cast<CURL *>(Handle);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    // Keeps libcurl from using signals for its timeouts, which would act on the whole process.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    const bool proxy = m_useProxy && !m_proxyUser.isEmpty();
    curl_easy_setopt(c, CURLOPT_USERNAME, (proxy ? m_proxyUser : m_user).constData());
    // libcurl does not copy this list, unlike the option strings, so m_quote has to live as long
    // as the handle uses it.
    if (m_quote)
        curl_easy_setopt(c, CURLOPT_QUOTE, static_cast<curl_slist *>(m_quote));
    curl_easy_setopt(c, CURLOPT_PASSWORD, (proxy ? m_proxyPassword : m_password).constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, 1500L);
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, 2L);
    curl_easy_setopt(c, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(c, CURLOPT_TCP_KEEPIDLE, 1L);
    curl_easy_setopt(c, CURLOPT_TCP_KEEPINTVL, 2L);
    // The account goes over TLS whenever the server offers it; its certificate and name must hold.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // Without this setting libcurl keeps its built-in choice of certificates.
    const QByteArray ca = InstallationSetting(QStringLiteral("UpdateCACertificates")).toLocal8Bit();
    if (!ca.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    // Replies without a file (log-in, sizes) go nowhere.
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &discard);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &discard);
    // libcurl calls the progress function only while this option is 0. Without it no events would
    // be handled during a transfer and Abort could not be pressed.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &TUpdateFtp::progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<TUpdateFtp *>(this));
}

bool TUpdateFtp::Connect()
{
    // An open session is reused, so callers may call Connect before each transfer. The abort flag
    // is cleared only when a new session starts, which lets one Abort also stop the transfers that
    // follow in the same session.
    if (m_handle)
        return true;
    m_aborted = false;
    const std::shared_ptr<IInternet> internet = currentInternet();
    if (!internet)
        return false;
    QString host = internet->GetFTPServer().trimmed();
    m_port = 21;
    const int colon = host.lastIndexOf(QLatin1Char(':'));
    // "name:2121" gives port 2121 and host "name"; without a colon the port stays 21. A leading
    // colon is not cut off and fails the host pattern below.
    if (colon > 0) {
        bool ok = false;
        m_port = host.mid(colon + 1).toInt(&ok);
        if (!ok || m_port <= 0 || m_port > 65535)
            return false;
        host = host.left(colon);
    }
    // The host is put into the address unencoded, so characters such as "/" or "@", which would
    // change the address's meaning, are refused.
    static const QRegularExpression hostName(QStringLiteral("^[A-Za-z0-9.-]+$"));
    if (!hostName.match(host).hasMatch())
        return false;
    m_host = host;
    m_user = internet->GetFTPUserName().toUtf8();
    m_password = internet->GetFTPPassword().toUtf8();
    m_proxyUser = internet->GetFTPProxyUserName().toUtf8();
    m_proxyPassword = internet->GetFTPProxyPassword().toUtf8();
    m_startFolder = internet->GetVersionsFolder();
    m_updateFolder = internet->GetOnlineUpdateFolder();
    m_releaseFile = internet->GetVersionInfoFileName();

    if (m_useProxy && !m_proxyUser.isEmpty()) {
        // The transparent proxy takes its own log-in first, then the account's (on every request,
        // so that a new connection logs in the same way).
        m_quote = curl_slist_append(nullptr, QByteArray("USER " + m_user).constData());
        m_quote = curl_slist_append(static_cast<curl_slist *>(m_quote), QByteArray("PASS " + m_password).constData());
    }
    CURL *c = curl_easy_init();
    if (!c) {
        Disconnect();
        return false;
    }
    prepare(c);
    // A request for the start folder without a body: it logs in and enters the folder, so a wrong
    // account or folder already shows here.
    const QByteArray address = url(QString(), QString());
    curl_easy_setopt(c, CURLOPT_URL, address.constData());
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    const CURLcode result = curl_easy_perform(c);
    // The handle is stored before the result is looked at, so that Disconnect can free it after a
    // failure.
    m_handle = c;
    if (result != CURLE_OK) {
        Disconnect();
        return false;
    }
    return true;
}

// May be called at any time and more than once; a null handle and a null list are both fine. The
// handle goes first because it still refers to the quote list.
void TUpdateFtp::Disconnect()
{
    if (m_handle)
        curl_easy_cleanup(static_cast<CURL *>(m_handle));
    m_handle = nullptr;
    curl_slist_free_all(static_cast<curl_slist *>(m_quote));
    m_quote = nullptr;
}

qint64 TUpdateFtp::FileSize(const QString &Name)
{
    if (!m_handle || !isPlainFileName(Name))
        return -1;
    CURL *c = static_cast<CURL *>(m_handle);
    // The reset drops the options of the last request but keeps the open connection, so no new
    // log-in is needed.
    curl_easy_reset(c);
    prepare(c);
    const QByteArray address = url(m_updateFolder, Name);
    curl_easy_setopt(c, CURLOPT_URL, address.constData());
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    if (curl_easy_perform(c) != CURLE_OK)
        return -1;
    // Stays at -1 when the server tells no size, and TFrDownload::fetch treats that as a failure.
    curl_off_t size = -1;
    curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    return qint64(size);
}

size_t TUpdateFtp::write(char *Data, size_t Size, size_t Count, void *Self)
{
    auto *self = static_cast<TUpdateFtp *>(Self);
    const qint64 length = qint64(Size * Count);
    // The running total is checked on every block, so the limit holds whatever size the server
    // announced. Returning 0 for a block with data makes libcurl end the transfer with an error.
    if (self->m_aborted || self->m_received + length > self->m_limit)
        return 0;
    auto *file = static_cast<QFile *>(self->m_file);
    if (file->write(Data, length) != length)
        return 0;
    self->m_received += length;
    if (self->OnWork)
        self->OnWork(self->m_received);
    // OnWork may have led to an abort, so the flag is read again after it.
    return self->m_aborted ? 0 : size_t(length);
}

int TUpdateFtp::progress(void *Self, qint64, qint64, qint64, qint64)
{
    auto *self = static_cast<TUpdateFtp *>(Self);
    // Keeps the window and its Abort button alive during a transfer.
    QCoreApplication::processEvents();
    // Read after the events, because the click on Abort is handled within them. A non-zero result
    // makes libcurl stop.
    return self->m_aborted ? 1 : 0;
}

// Writes the server's file Name to Local and replaces what was there. A failed or aborted transfer
// leaves no Local behind; a missing session or a name that is not plain returns before Local is
// touched.
bool TUpdateFtp::Fetch(const QString &Name, const QString &Local, qint64 MaxSize)
{
    if (!m_handle || !isPlainFileName(Name))
        return false;
    QFile file(Local);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Set while the file is still empty, so no other user can read the data as it arrives.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    CURL *c = static_cast<CURL *>(m_handle);
    curl_easy_reset(c);
    prepare(c);
    const QByteArray address = url(m_updateFolder, Name);
    curl_easy_setopt(c, CURLOPT_URL, address.constData());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &TUpdateFtp::write);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(MaxSize));
    // write reaches the local QFile through this pointer, which must not outlive the call and is
    // cleared again after the transfer.
    m_file = &file;
    m_received = 0;
    m_limit = MaxSize;
    const CURLcode result = curl_easy_perform(c);
    m_file = nullptr;
    file.close();
    if (result != CURLE_OK || m_aborted) {
        file.remove();
        return false;
    }
    return true;
}

// --- Download window -------------------------------------------------------------------------

TFrDownload::TFrDownload(QWidget *Owner) : TDialogMainBase(QStringLiteral("FrDownload"), Owner)
{
    setWindowTitle(ResourceString("Download"));
    auto *layout = new QVBoxLayout(this);
    auto *lights = new QHBoxLayout;
    auto light = [&](const QString &name) {
        auto *label = new QLabel(name, this);
        label->setObjectName(name);
        label->setEnabled(false); // dark: off, normal: on
        lights->addWidget(label);
        return label;
    };
    m_connected = light(ResourceString("Connected"));
    m_send = light(ResourceString("Send"));
    m_receive = light(ResourceString("Recieve"));
    lights->addStretch();
    m_animation = new QLabel(QStringLiteral("\u21c4"), this);
    m_animation->setObjectName(QStringLiteral("Animation"));
    m_animation->hide();
    lights->addWidget(m_animation);
    layout->addLayout(lights);
    m_log = new QListWidget(this);
    m_log->setObjectName(QStringLiteral("Log"));
    layout->addWidget(m_log);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("Progress"));
    layout->addWidget(m_progress);
    m_line1 = new QLabel(this);
    m_line2 = new QLabel(this);
    layout->addWidget(m_line1);
    layout->addWidget(m_line2);
    auto *buttons = new QHBoxLayout;
    auto button = [&](const QString &text, const QString &name) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        buttons->addWidget(b);
        return b;
    };
    m_download = button(ResourceString("Download"), QStringLiteral("Download"));
    m_abort = button(ResourceString("Abort"), QStringLiteral("Abort"));
    buttons->addStretch();
    m_help = button(ResourceString("&Help"), QStringLiteral("Help"));
    m_close = button(ResourceString("&Close"), QStringLiteral("Close"));
    layout->addLayout(buttons);
    connect(m_download, &QPushButton::clicked, this, [this] { Download(); });
    connect(m_abort, &QPushButton::clicked, this, [this] { AbortTransfer(); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_help, &QPushButton::clicked, this, [this] { TMessages::HelpNotImplementedBalloon(m_help); });
    // Each block written by TUpdateFtp::write arrives in work, which moves the bar and the texts.
    m_ftp.OnWork = [this](qint64 received) { work(received); };
    resize(460, 320);
    // Both calls touch the labels, the bar and the buttons, so they come after all of these are
    // made.
    resetProgress();
    setBusy(false);
}

TFrDownload::~TFrDownload() = default;

// The check starts from a zero timer, not here, so that the event loop gets back control and the
// window can appear first. Later showings do not repeat it.
void TFrDownload::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    if (m_firstActivation) {
        m_firstActivation = false;
        QTimer::singleShot(0, this, [this] { RunCheck(); });
    }
}

void TFrDownload::reject()
{
    // The Close button and the Escape key both end here; during a transfer they are ignored, as
    // fetch is still on the call stack and uses this window.
    if (!m_running)
        TDialogMainBase::reject();
}

void TFrDownload::closeEvent(QCloseEvent *Event)
{
    // A running transfer still uses the window; Abort first.
    if (m_running) {
        Event->ignore();
        return;
    }
    TDialogMainBase::closeEvent(Event);
}

QStringList TFrDownload::LogLines() const
{
    QStringList lines;
    for (int i = 0; i < m_log->count(); ++i)
        lines << m_log->item(i)->text();
    return lines;
}

void TFrDownload::log(const QString &Line) { m_log->addItem(Line); }

// Adds the outcome to the line that announced the step, as in "Downloading file: ... OK". Nothing
// happens on an empty log.
void TFrDownload::appendToLastLine(const QString &Text)
{
    if (m_log->count() > 0)
        m_log->item(m_log->count() - 1)->setText(m_log->item(m_log->count() - 1)->text() + Text);
}

void TFrDownload::resetProgress()
{
    m_progress->setValue(m_progress->minimum());
    m_animation->hide();
    m_line1->clear();
    m_line2->clear();
}

// Download is enabled only if the last RunCheck found a release, so m_updateAvailable must be set
// before this call.
void TFrDownload::setBusy(bool Busy)
{
    m_download->setEnabled(!Busy && m_updateAvailable);
    m_abort->setEnabled(Busy);
    m_close->setEnabled(!Busy);
}

void TFrDownload::work(qint64 Received)
{
    m_receive->setEnabled(true);
    m_send->setEnabled(false);
    m_progress->setValue(int(qMin<qint64>(Received, m_progress->maximum())));
    m_animation->show();
    const qint64 maximum = m_progress->maximum();
    m_line1->setText(ResourceString("%1 bytes received out of %2").arg(Received).arg(maximum));
    if (m_timed) {
        const qint64 elapsed = m_started.elapsed();
        // Assumes a constant speed: 250 of 1000 bytes after 2000 ms give a total of 8000 ms and
        // 6000 ms remaining. Before the first byte the total is 0, which avoids a division by
        // zero.
        const qint64 total = Received > 0 ? elapsed * maximum / Received : 0;
        m_line2->setText(ResourceString("%1    Estimated time: %2    Remaining time: %3")
                             .arg(m_timingCaption, timeOfDay(total), timeOfDay(total - elapsed)));
    }
    if (OnProgress)
        OnProgress();
}

// Opens a session and closes it again at once. A caller that goes on must connect anew, as
// CheckOnServer does.
bool TFrDownload::CanConnect()
{
    announce(QStringLiteral("function TFrDownload.CanConnect: Boolean;"));
    announce(QStringLiteral("hsConnecting"));
    const bool ok = m_ftp.Connect();
    m_ftp.Disconnect();
    announce(QStringLiteral("Disconnected !!!"));
    return ok;
}

bool TFrDownload::connectToServer()
{
    announce(QStringLiteral("function TFrDownload.ConnectToServer: Boolean;"));
    m_running = false;
    announce(QStringLiteral("hsConnecting"));
    const bool ok = m_ftp.Connect();
    m_connected->setEnabled(ok);
    return ok;
}

bool TFrDownload::fetch(const QString &Name, const QString &Local, qint64 MaxSize)
{
    if (!m_ftp.Connect())
        return false;
    // The size is asked for first, because it sets the range of the bar and lets a file that is
    // too large be refused before anything is written.
    const qint64 size = m_ftp.FileSize(Name);
    if (size < 0 || size > MaxSize)
        return false;
    // QProgressBar counts in int, so a size above INT_MAX would be cut to it.
    m_progress->setRange(0, int(qMin<qint64>(size, INT_MAX)));
    m_progress->setValue(0);
    m_connected->setEnabled(true);
    // Set just around the transfer: within it events are handled, and reject and closeEvent rely
    // on this flag to keep the window.
    m_running = true;
    const bool ok = m_ftp.Fetch(Name, Local, MaxSize);
    m_running = false;
    m_send->setEnabled(false);
    m_receive->setEnabled(false);
    return ok && !m_ftp.Aborted();
}

// Leaves the release file in the update folder only if its signature holds for the exact bytes
// received. It needs an open session or one that fetch can open, and the file name from a session
// that has read the settings.
bool TFrDownload::DownloadReleaseInfo()
{
    if (!MakePrivateFolder(UpdateDownloadFolder()))
        return false;
    const QString name = m_ftp.ReleaseFileName();
    if (!isPlainFileName(name))
        return false;
    const QString local = QDir(UpdateDownloadFolder()).filePath(name);
    const QString signature = local + QStringLiteral(".sig");
    // Copies from an earlier run go first, so that a failed download cannot leave an old file for
    // CheckRelease to read.
    QFile::remove(local);
    QFile::remove(signature);
    bool ok = fetch(name, local, kReleaseFileCap) && fetch(name + QStringLiteral(".sig"), signature, kSignatureCap);
    if (ok) {
        QFile data(local), sig(signature);
        ok = data.open(QIODevice::ReadOnly) && sig.open(QIODevice::ReadOnly);
        if (ok) {
            QByteArray signatureBytes = sig.readAll();
            // The signature may come as 64 raw bytes or as Base64 text; any other length is
            // decoded before the check.
            if (signatureBytes.size() != 64)
                signatureBytes = QByteArray::fromBase64(signatureBytes.trimmed());
            ok = VerifyEd25519(data.readAll(), signatureBytes, InstallationSetting(QStringLiteral("UpdatePublicKey")));
        }
    }
    QFile::remove(signature);
    if (!ok) {
        // An unsigned or wrongly signed release file is never read.
        QFile::remove(local);
        return false;
    }
    resetProgress();
    return true;
}

// With Ask false the result tells whether there is a newer release, a discontinued one included.
// With Ask true it tells whether to download: the user is asked, and a discontinued release gives
// a notice and false. The entry stays in m_release for Download to use.
bool TFrDownload::CheckRelease(bool Ask)
{
    const QString local = isPlainFileName(m_ftp.ReleaseFileName())
        ? QDir(UpdateDownloadFolder()).filePath(m_ftp.ReleaseFileName())
        : QString();
    bool result = false;
    try {
        m_release = local.isEmpty() ? TReleaseEntry() : ReadReleaseEntry(local);
        // A positive result is taken as the release being newer than this program, a negative one
        // as the program being newer.
        const int compared = TVersion().Compare(m_release.Version);
        if (compared == 0) {
            log(ResourceString("You have the latest released version of the program installed!"));
        } else if (compared < 0) {
            log(ResourceString("You have a newer version of the program installed!"));
        } else {
            log(ResourceString("There is a new version of the program to download!"));
            if (m_release.Discontinued) {
                if (Ask)
                    MessageDlg(ResourceString("The version is discontinued.\r\n\r\nThis version of Kalvora is no longer available for download.\r\n\r\nPlease contact Brinlow."),
                               TMsgDlgType::mtInformation, TMsgDlgButtons{TMsgDlgBtn::mbOK});
                result = !Ask;
            } else if (Ask) {
                // A function set in AskDownload takes the place of the dialog and gets the version
                // offered.
                result = AskDownload ? AskDownload(m_release.Version) : [&] {
                    TFrDownloadAsk ask(ResourceString("A new version of Kalvora is available: %1\r\n\r\nDo you want to download it now?")
                                           .arg(m_release.Version),
                                       this);
                    return ask.exec() == QDialog::Accepted;
                }();
            } else {
                result = true;
            }
        }
    } catch (const Exception &e) {
        log(e.Message());
        result = false;
    }
    // The file serves for one check, so the next one has to download it again.
    if (!local.isEmpty())
        QFile::remove(local);
    return result;
}

bool TFrDownload::CheckOnServer()
{
    bool found = false;
    if (connectToServer()) {
        // If the download or the signature check fails, its file has been removed, and
        // CheckRelease works on an empty entry.
        DownloadReleaseInfo();
        found = CheckRelease(false);
        m_ftp.Disconnect();
        m_connected->setEnabled(false);
        // The date is stored after any check that reached the server, whatever it found.
        recordLastAutoDate();
    }
    return found;
}

void TFrDownload::RunCheck()
{
    resetProgress();
    TOverrideCursor cursor(Qt::WaitCursor);
    // Cleared before setBusy, so a check that fails leaves Download disabled even if an earlier
    // one had found something.
    m_updateAvailable = false;
    setBusy(true);
    // setBusy has just enabled Abort, but the check itself is not meant to be aborted.
    m_abort->setEnabled(false);
    log(ResourceString("Checking website for updates.  Please wait..."));
    if (!CanConnect()) {
        log(noConnection());
    } else {
        log(ResourceString("Connected"));
        m_updateAvailable = CheckOnServer();
    }
    resetProgress();
    setBusy(false);
}

// Runs inside the event handling of TUpdateFtp::progress. The transfer is still on the call stack
// here and ends once this returns and the callback reads the flag.
void TFrDownload::AbortTransfer()
{
    m_ftp.Abort();
    setBusy(false);
}

// Fetches the release file anew, since the check before has deleted its copy, asks the user, then
// fetches and checks the updater. Each failure only leaves fetched false, so that disconnecting,
// the last log line and the reset of the window happen on every path.
void TFrDownload::Download()
{
    setBusy(true);
    m_log->clear();
    TOverrideCursor cursor(Qt::BusyCursor);
    bool fetched = false;
    if (!connectToServer()) {
        log(noConnection());
    } else {
        log(ResourceString("Connected"));
        log(ResourceString("Downloading file: %1...").arg(QStringLiteral("VersionInfo.INI")));
        if (!DownloadReleaseInfo()) {
            appendToLastLine(QLatin1Char(' ') + ResourceString("FAILED !!!"));
        } else {
            appendToLastLine(QStringLiteral(" OK"));
            if (CheckRelease(true)) {
                // Switched on only now, so the small release files show no time estimate.
                m_timed = true;
                m_timingCaption = ResourceString("Downloading file %1 of %2 ...").arg(1).arg(1);
                m_started.start();
                log(ResourceString("Downloading file: %1...").arg(QStringLiteral("ZVRUpdate.exe")));
                const QString local = UpdaterFileName();
                // The server's name for the file comes from the release entry; the local name is
                // fixed, so RunUpdater below finds it whatever that entry says.
                fetched = fetch(m_release.Filename, local, kUpdaterCap);
                // The updater runs only as the release file, whose signature held, describes it.
                if (fetched && (m_release.Sha256.isEmpty() || FileSha256(local) != m_release.Sha256))
                    fetched = false;
                // The right to execute is given only after the hash has matched. If it cannot be
                // set, the download counts as failed.
                if (fetched)
                    fetched = QFile::setPermissions(local, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                else
                    QFile::remove(local);
                appendToLastLine(fetched ? QStringLiteral(" OK") : QLatin1Char(' ') + ResourceString("FAILED !!!"));
            }
        }
        m_ftp.Disconnect();
        m_connected->setEnabled(false);
        log(ResourceString("Disconnected"));
    }
    log(fetched ? ResourceString("Download OK") : ResourceString("Download NOT OK"));
    m_timed = false;
    resetProgress();
    if (fetched
        && MessageDlg(ResourceString("Update has been downloaded.\r\n\r\nDo you want to update now?\r\n\r\nRemember that the program is currently installed on\r\n%1")
                          .arg(QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QLatin1Char('/'))),
                      TMsgDlgType::mtConfirmation, TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
            == TModalResult::mrYes) {
        // The main window closes only if the updater was started; otherwise the program goes on
        // running.
        if (StdFunctions().RunUpdater(UpdaterFileName()))
            if (QWidget *main = TFormBase::ApplicationMainForm())
                main->close();
    }
    setBusy(false);
}

// --- Question dialog ---------------------------------------------------------------------------

TFrDownloadAsk::TFrDownloadAsk(const QString &Question, QWidget *Owner)
    : TDialogMainBase(QStringLiteral("FrDownloadAsk"), Owner)
{
    setWindowTitle(ResourceString("Download?"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(ResourceString("Information:"), this));
    auto *question = new QLabel(Question, this);
    question->setObjectName(QStringLiteral("Question"));
    question->setWordWrap(true);
    layout->addWidget(question);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *yes = new QPushButton(ResourceString("&Yes"), this);
    auto *no = new QPushButton(ResourceString("&No"), this);
    if (TestingPhase()) {
        auto *connectButton = new QPushButton(ResourceString("Connect"), this); // shown in the test phase only; does nothing
        connectButton->setObjectName(QStringLiteral("Connect"));
        buttons->addWidget(connectButton);
    }
    buttons->addWidget(yes);
    buttons->addWidget(no);
    layout->addLayout(buttons);
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrDownloadAsk::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    // Showing the dialog again does not start a second check.
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    QTimer::singleShot(0, this, [] {
        // The check repeated on a session of its own, through the proxy; its outcome is not shown.
        TOverrideCursor cursor(Qt::WaitCursor);
        TUpdateFtp ftp;
        ftp.SetUseProxy(true);
        const bool connected = ftp.Connect();
        // The first session only tests the connection; the second, opened in the condition below,
        // does the work.
        ftp.Disconnect();
        if (connected && ftp.Connect() && isPlainFileName(ftp.ReleaseFileName()) && MakePrivateFolder(UpdateDownloadFolder())) {
            // The ".ask" ending keeps this copy apart from the release file that TFrDownload
            // stores in the same folder.
            const QString copy = QDir(UpdateDownloadFolder()).filePath(ftp.ReleaseFileName() + QStringLiteral(".ask"));
            if (ftp.FileSize(ftp.ReleaseFileName()) >= 0)
                ftp.Fetch(ftp.ReleaseFileName(), copy, kReleaseFileCap);
            QFile::remove(copy);
        }
        // Also reached when the connection failed, where it has nothing to close.
        ftp.Disconnect();
        recordLastAutoDate();
    });
}

// --- Entry points --------------------------------------------------------------------------------

bool CheckForProgramUpdate(QWidget *Owner)
{
    // Used at first without being shown, just for its session and its check. If the user agrees,
    // exec shows it, and its first showing runs the check again and enables Download.
    TFrDownload window(Owner);
    bool connected = false, found = false;
    {
        // The inner block ends the wait cursor before a message box opens.
        TOverrideCursor cursor(Qt::WaitCursor);
        connected = window.CanConnect();
        if (connected)
            found = window.CheckOnServer();
    }
    if (!connected) {
        MessageDlg(ResourceString("Could not connect to web-server, while attempting to look for updates.\r\nPlease switch off automatic look for updates in system settings, if this continues on every program start."),
                   TMsgDlgType::mtInformation, TMsgDlgButtons{TMsgDlgBtn::mbOK});
        return false;
    }
    if (found) {
        if (MessageDlg(ResourceString("Program-update is available.\r\n\r\nUpdate now?"), TMsgDlgType::mtConfirmation,
                       TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
            == TModalResult::mrYes)
            window.exec();
    } else {
        MessageDlg(ResourceString("No new program-update available!"), TMsgDlgType::mtInformation, TMsgDlgButtons{TMsgDlgBtn::mbOK});
    }
    // True means that an update was found, even if the user declined it.
    return found;
}

bool CanConnectToUpdateServer()
{
    // Never shown, so its own check does not start; only the connection is tried.
    TFrDownload window;
    return window.CanConnect();
}

} // namespace kv
