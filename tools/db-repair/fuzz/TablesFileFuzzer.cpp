// A tables file given on the command line: every check and repair of a run on it ends with a
// verdict or an engine error, never a crash.
#include "tools/db-repair/TablesFile.h"

#include "persistence/data/SqliteEngine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    using namespace kv;
    static QTemporaryDir root;
    const QString file = QDir(root.path()).filePath(TSqliteConnection::TablesFileName());
    QFile::remove(file);
    QFile::remove(file + QStringLiteral("-journal"));
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return 0;
        out.write(reinterpret_cast<const char *>(Data), qint64(Size));
    }
    TSqliteConnection connection(QStringLiteral("MainDB"));
    try {
        connection.Open(root.path());
        dbrepair::TTablesFile tables(connection);
        const QStringList list = tables.Tables();
        for (const QString &table : list.mid(0, 8)) {
            tables.Verify(table);
            tables.Counter(table);
            if (tables.LastKey(table) == -1 && !tables.FirstFieldIsAutoInc(table))
                tables.MakeFirstFieldAutoInc(table);
            tables.Rebuild(table);
        }
        tables.BackUp(QDir(root.path()).filePath(QStringLiteral("copy.sqlite")));
    } catch (const Exception &) {
        // A damaged or foreign file is refused with the engine's message.
    }
    return 0;
}
