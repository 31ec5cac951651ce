// The cloud test window's handling of a service answer: the answer is read as a JSON document, the
// log-on fields are taken from it, and the document is laid out as the window shows it. A damaged
// answer is refused with Exception, which the window shows in place of the document.
#include "app/shell/FrmTestCloud.h"
#include "app/shell/Jsons.h"
#include "tools/fuzz/FuzzApplication.h"
#include "tools/fuzz/FuzzVerdict.h"

#include <QDateTime>

#include <cstdint>
#include <memory>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::EnsureApplication();
    // One window for every answer, as one window takes answer after answer; it goes before the application.
    static const std::unique_ptr<TTestCloudForm> form =
        std::make_unique<TTestCloudForm>(nullptr, TCloudServiceSettings{QStringLiteral("http://127.0.0.1:9"), {}, {}});
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    TJsonObject document;
    try {
        document.Parse(answer);
        (void)form->ParseJSONToDisplayStr(document); // the levels answer is shown as it came
        for (const char *field : {"access_token", "token_type", "organization_ID", "issued_at_offset"})
            (void)document.Values(QLatin1String(field)).AsString();
        const QString issued = document.Values(QStringLiteral("issued_at_offset")).AsString();
        (void)QDateTime::fromString(issued, Qt::ISODateWithMs).toLocalTime();
    } catch (const Exception &) {
    }
    return fuzz::Read;
}
