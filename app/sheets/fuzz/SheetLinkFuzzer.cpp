// The clipboard text a sheet link is made from, read through the cell mapper of a SQLite customer
// database: any text gives a cell name of column letters and a row number, or is refused with the
// link's message. A reader of any text: no first step refuses.
#include "app/sheets/SheetTexts.h"
#include "domain/planning/Sheets.h"
#include "persistence/mappers/tests/MapperDatabase.h"
#include "platform/rtl/Exception.h"
#include "tools/fuzz/FuzzApplication.h"
#include "tools/fuzz/FuzzVerdict.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

using namespace kv;

namespace {

test::TMapperDatabase &database()
{
    fuzz::EnsureApplication();
    // Left to the process's end, as the application is.
    static test::TMapperDatabase *made = [] {
        auto *db = new test::TMapperDatabase;
        RegisterSheetLists();
        return db;
    }();
    return *made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    database();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    static const QRegularExpression name(QStringLiteral("^[A-Z]+[0-9]+$"));
    try {
        if (!name.match(sheets::ClipboardCellName(text)).hasMatch())
            std::abort();
    } catch (const Exception &e) {
        if (e.Message() != sheets::LinkFailedText())
            std::abort();
    }
    return fuzz::Read;
}
