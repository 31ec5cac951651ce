// A customer database folder of the file store as a user opens, drops or imports it: a folder made
// as the program makes one, its tables file replaced by the input, opened and verified by the data
// interface and then read whole through the real table mappers (every global list exported, which
// loads every object below it). A damaged file or row is refused with an Exception that says what
// is wrong; nothing else may happen to the process. The first step is the SQLite file's signature.
#include "persistence/mappers/tests/MapperDatabase.h"
#include "domain/core/CollectionModifyers.h"
#include "domain/core/PDInterface.h"
#include "tools/fuzz/FuzzVerdict.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Left to the process's end.
    static test::TMapperDatabase *db = new test::TMapperDatabase;
    static int folders = 0;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    db->Close();
    const QString folder = db->Root.filePath(QStringLiteral("Opened%1").arg(++folders));
    TDBInfo info(QStringLiteral("opened"), {}, {});
    db->Data.CreateDatabase(folder, TDatabaseType::dtData, &info);
    {
        QFile tables(QDir(folder).filePath(TSqliteConnection::TablesFileName()));
        if (!tables.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        tables.write(bytes);
    }
    db->List = std::make_unique<TProxyList>(&db->Data, false);
    try {
        db->Data.SetDataPath(folder); // logs on: checks the file
        db->Data.VerifyDatabase(db->List.get(), TDatabaseType::dtData, {}, nullptr);
        SetProcessProxyList(db->List.get());
        for (int k = 0; k < GlobalListKindCount; ++k)
            if (TBaseList *list = TPDList::GetInstance()->GetList(TGlobalListKind(k))) {
                TExportModifyer walk;
                list->Modify(walk);
            }
    } catch (const Exception &e) {
        if (e.Message().trimmed().isEmpty())
            std::abort(); // a refusal must say why
    }
    try {
        db->Close();
    } catch (const Exception &) {
    }
    QDir(folder).removeRecursively();
    return fuzz::Verdict(bytes.startsWith("SQLite format 3"));
}
