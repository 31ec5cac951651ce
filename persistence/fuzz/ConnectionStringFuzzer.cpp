// Connection strings as a server's settings or a user's dialog bring them: the first line is the
// string, the second a name, the rest a value to set. What was read writes back to the same items,
// every item's value reads back under its name, a value that was set reads back as it was set, and
// a name that was removed is gone.
#include "persistence/data/ConnectionString.h"
#include "tools/fuzz/FuzzVerdict.h"

#include <cstdint>
#include <cstdlib>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = input.split(QLatin1Char('\n'));
    const QString name = lines.value(1);
    const QString value = lines.mid(2).join(QLatin1Char('\n'));

    TConnectionString connection(lines.value(0));
    if (TConnectionString(connection.GetText()).Items() != connection.Items())
        std::abort();
    for (const QString &item : connection.Items()) {
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        // The first item of a name answers for it.
        if (eq > 0 && TConnectionString(item).GetAttribute(item.left(eq)).toString() != item.mid(eq + 1))
            std::abort();
    }
    (void)connection.GetAttribute(name);

    const qsizetype before = connection.Items().size();
    if (!connection.SetAttribute(name, value)) {
        if (connection.Items().size() != before)
            std::abort();
        return fuzz::Read;
    }
    const TConnectionString again(connection.GetText());
    if (again.GetAttribute(name).toString() != value || again.Items().size() > before + 1)
        std::abort();
    // The name is held once at most, so removing it again leaves none.
    TConnectionString removed = again;
    removed.SetAttribute(name, QString());
    if (!removed.GetAttribute(name).toString().isEmpty())
        std::abort();
    return fuzz::Read;
}
