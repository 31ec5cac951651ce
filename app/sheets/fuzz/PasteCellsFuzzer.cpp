// The cell text the editor pastes, read into a sheet of a master system sheet on a SQLite customer
// database: every cell made lies inside the cost sheets' bounds, a refused line leaves the paste
// with its reason, and the sheet's size stays inside the bounds. First step: the text holds a
// cell's object line ("TCell or "TSystemCell); other text goes to the grid as plain text.
#include "app/sheets/FrmSheet.h"
#include "domain/core/PDInterface.h"
#include "domain/planning/Sheets.h"
#include "persistence/mappers/tests/MapperDatabase.h"
#include "tools/fuzz/FuzzApplication.h"
#include "tools/fuzz/FuzzVerdict.h"

#include <cstdint>
#include <cstdlib>

using namespace kv;

namespace {

TSheet &sheet()
{
    fuzz::EnsureApplication();
    // Left to the process's end, as the application is.
    static TSheet *made = [] {
        auto *db = new test::TMapperDatabase;
        RegisterSheetLists();
        auto *master = static_cast<TMasterSystemSheet *>(TPDList::GetInstance()->GetMasterSystemSheetList()->Add());
        master->SetUserID(QStringLiteral("FUZZ"));
        db->List->Update(nullptr);
        master->GetSheetList()->GetCount(); // a stored master sheet gets its first sheet
        TSheet *s = master->GetSheetList()->GetItems(0);
        s->SetColCount(12);
        s->SetRowCount(30);
        return s;
    }();
    return *made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TSheet &target = sheet();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!sheets::HoldsCellText(text))
        return fuzz::Refused;
    const sheets::TPasteResult result = sheets::PasteCellText(target, text);
    for (TCell *cell : result.Cells)
        if (!ValidCellIndex(cell->GetCol()) || !ValidCellIndex(cell->GetRow()) || cell->GetSheet() != &target)
            std::abort();
    if (target.GetColCount() > MaxCellIndex + 1 || target.GetRowCount() > MaxCellIndex + 1)
        std::abort();
    // The next input starts from the same empty sheet.
    TCellList &cells = *target.GetCellList();
    for (int i = cells.GetCount() - 1; i >= 0; --i)
        cells.GetItems(i)->Delete();
    target.SetColCount(12);
    target.SetRowCount(30);
    return fuzz::Read;
}
