/*
 * Downloads a document into memory with libcurl, and can test whether a download parses as XML.
 * The transfer hands its data piece by piece to a callback that enforces the size limit;
 * afterwards the fetch checks size, transfer result and HTTP status, in that order, and throws on
 * the first that fails. The XML test turns those exceptions into a return value.
 */
#include "import/engine/URLDocument.h"

#include "import/engine/ImportBase.h"
#include "import/engine/TableConversion.h"

#include <QUrl>
#include <QXmlStreamReader>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace kv {

namespace {

constexpr long kConnectTimeoutSeconds = 15;
constexpr long kTimeoutSeconds = 300;

struct TReply {
    QByteArray Bytes;
    bool TooBig = false;
};

// libcurl takes a return value other than the number of bytes offered as a write error, so
// returning 0 ends the transfer. A document of exactly kMaxConvertedBytes still passes.
std::size_t Collect(char *Data, std::size_t Size, std::size_t Count, void *User)
{
    auto *reply = static_cast<TReply *>(User);
    const std::size_t bytes = Size * Count;
    if (reply->Bytes.size() + qint64(bytes) > kMaxConvertedBytes) {
        reply->TooBig = true;
        return 0;
    }
    reply->Bytes.append(Data, qsizetype(bytes));
    return bytes;
}

} // namespace

QString URLForLog(const QString &URL)
{
    const QUrl url(URL);
    if (!url.isValid())
        return QStringLiteral("(invalid URL)");
    return url.toString(QUrl::RemoveUserInfo);
}

QByteArray FetchURLDocument(const QString &URL)
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        throw EImportException(QStringLiteral("The document could not be fetched"));
    const QByteArray url = URL.trimmed().toUtf8();
    TReply reply;
    char error[CURL_ERROR_SIZE] = {};
    CURL *c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, kTimeoutSeconds);
    // Keeps libcurl from using signals for its timeouts, which matters in a process with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // The local machine is never reached through a proxy.
    curl_easy_setopt(c, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    const CURLcode result = curl_easy_perform(c);
    // Tested before the result, because a refused piece also makes curl_easy_perform fail, with a
    // less helpful write error.
    if (reply.TooBig)
        throw EImportException(QStringLiteral("The document at %1 is too big").arg(URLForLog(URL)));
    if (result != CURLE_OK)
        throw EImportException(QStringLiteral("%1: %2").arg(URLForLog(URL), QString::fromUtf8(*error ? error : curl_easy_strerror(result))));
    long status = 0;
    // An HTTP error page is a successful transfer for libcurl, so the status needs a check of its
    // own.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 400)
        throw EImportException(QStringLiteral("%1: HTTP error %2").arg(URLForLog(URL)).arg(status));
    return reply.Bytes;
}

bool TestURLDocument(const QString &URL, QString *Error)
{
    try {
        QXmlStreamReader reader(FetchURLDocument(URL));
        // raiseError() puts the reader at its end, so the loop stops at a document type
        // declaration and the reason is reported like a syntax error.
        while (!reader.atEnd())
            if (reader.readNext() == QXmlStreamReader::DTD)
                reader.raiseError(QStringLiteral("Documents with a document type declaration are not read"));
        if (reader.hasError())
            throw EImportException(QStringLiteral("%1: %2").arg(URLForLog(URL), reader.errorString()));
        return true;
    } catch (const Exception &error) {
        if (Error)
            *Error = error.Message();
        return false;
    }
}

} // namespace kv
