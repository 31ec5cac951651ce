// Any bytes as an import file run through the twenty record importers into the real table
// mappers over a SQLite customer database. The first byte chooses the record or the CSV layout;
// the rest is the file. Every overwrite prompt is answered Yes to all. Whatever a line holds, the
// run ends with error lines at most and what it made can be stored.
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/tests/PreloadFixture.h"
#include "domain/core/ProcessVariables.h"
#include "import/engine/ImportList.h"
#include "platform/ui/Ports.h"
#include "tools/fuzz/FuzzApplication.h"
#include "tools/fuzz/FuzzVerdict.h"

#include <QTemporaryDir>

#include <cstdint>

using namespace kv;

namespace {

struct TFixture {
    TFixture()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        qputenv("KALVORA_REGISTRY_USER", QFile::encodeName(home.filePath(QStringLiteral("user.json"))));
        prompt.DefaultResult = TModalResult::mrYesToAll;
        SetPromptPort(&prompt);
        WinListSeparator = QLatin1Char(';');
    }

    QTemporaryDir home;
    test::TPreloadDatabase preload;
    test::TMapperDatabase &db = preload.Db;
    TScriptedPrompt prompt;
    TProblemDomain pd;
};

TFixture &fixture()
{
    fuzz::EnsureApplication();
    // Left to the process's end, as the application is.
    static TFixture *made = new TFixture;
    return *made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return fuzz::Read;
    TFixture &f = fixture();
    f.prompt.Shown.clear();
    TImportList list(&f.pd);
    list.Kind = data[0] % 2 ? TImportKind::ikCSVFile : TImportKind::ikRecordFile;
    list.Lines = TImportList::DecodeLines(QByteArray(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1)));
    list.Run();
    // Stored, then forgotten: the next input reads what this one left from the rows.
    f.db.Reload();
    return fuzz::Read;
}
