/*
 * Calls the change service by posting SOAP messages over HTTP. The three operations share one
 * method, which builds the request, sends it with a fresh libcurl handle, collects the reply in
 * memory and parses it. That method either returns a checked reply or throws, so an exchange
 * replaces the caller's list only after success.
 */
#include "persistence/sync/ZVRChange.h"

#include "platform/rtl/Exception.h"

#include <curl/curl.h>

#include <mutex>

namespace kv {

namespace {

constexpr long kConnectTimeoutSeconds = 15;
constexpr long kTimeoutSeconds = 120;

// libcurl calls this for each piece of the reply. Returning fewer bytes than were offered aborts
// the transfer, so a reply past the limit is never held in full.
size_t collect(char *Data, size_t Size, size_t Count, void *Target)
{
    auto *body = static_cast<QByteArray *>(Target);
    const size_t n = Size * Count;
    if (body->size() + qsizetype(n) > soap::kMaxMessageSize)
        return 0; // ends the transfer with a write error
    body->append(Data, qsizetype(n));
    return n;
}

class THTTPRIO : public IZVRChange {
public:
    explicit THTTPRIO(QString Address) : m_address(std::move(Address)) {}

    void LogIn(int UserID, int DataID) override { call(QStringLiteral("LogIn"), UserID, DataID, nullptr); }
    void LogOut(int UserID, int DataID) override { call(QStringLiteral("LogOut"), UserID, DataID, nullptr); }
    void Exchange(int UserID, int DataID, TChangeList &ChangeList) override
    {
        const soap::TSoapMessage reply = call(QStringLiteral("Exchange"), UserID, DataID, &ChangeList);
        ChangeList = reply.ChangeList;
    }

private:
    soap::TSoapMessage call(const QString &Operation, int UserID, int DataID, const TChangeList *List)
    {
        static std::once_flag once;
        // libcurl's global setup has to run before the first handle is made; call_once keeps
        // concurrent first calls from racing.
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        const QByteArray request = soap::WriteCall(Operation, UserID, DataID, List);
        const QByteArray url = m_address.toUtf8();
        const QByteArray action = "SOAPAction: " + soap::SoapAction(Operation);

        std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
        if (!curl)
            throw Exception(QStringLiteral("The change service could not be called"));
        curl_slist *headers = curl_slist_append(nullptr, "Content-Type: text/xml; charset=utf-8");
        headers = curl_slist_append(headers, action.constData());
        // libcurl does not copy the header list, so it has to live until the transfer ends; the
        // guard also frees it when an exception is thrown.
        const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerGuard(headers, &curl_slist_free_all);
        QByteArray reply;
        char error[CURL_ERROR_SIZE] = {};
        CURL *c = curl.get();
        curl_easy_setopt(c, CURLOPT_URL, url.constData());
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // Not copied by libcurl either: request must outlive curl_easy_perform.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, long(request.size()));
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &collect);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &reply);
        curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
        curl_easy_setopt(c, CURLOPT_TIMEOUT, kTimeoutSeconds);
        // Keeps libcurl from using signals for its time-outs, which disturb programs with several
        // threads.
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        // The local machine is never reached through a proxy.
        curl_easy_setopt(c, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        const CURLcode result = curl_easy_perform(c);
        // The buffer may stay empty, in which case the general text for the result code is used.
        if (result != CURLE_OK)
            throw Exception(QString::fromUtf8(*error ? error : curl_easy_strerror(result)));
        long status = 0;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);

        soap::TSoapMessage message;
        const bool readable = soap::ReadMessage(reply, message);
        // A fault is looked at before the status, because SOAP faults usually come with status 500
        // and their text says more than the number.
        if (readable && message.Fault)
            throw Exception(message.FaultText.isEmpty() ? QStringLiteral("SOAP fault") : message.FaultText);
        if (status != 200)
            throw Exception(QStringLiteral("HTTP error %1").arg(status));
        // The reply to LogIn, for example, must be named LogInResponse.
        if (!readable || message.Operation != Operation + QStringLiteral("Response"))
            throw Exception(QStringLiteral("The change service sent no valid reply to %1").arg(Operation));
        return message;
    }

    QString m_address;
};

} // namespace

std::unique_ptr<IZVRChange> GetIZVRChange(const QString &Address)
{
    return std::make_unique<THTTPRIO>(Address.isEmpty() ? QStringLiteral("http://localhost/scripts/zvrnotifyer.dll/soap/IZVRChange")
                                                        : Address);
}

} // namespace kv
