// Arbitrary formula texts and masks through the evaluation and the display text of a stored cell:
// no crash and no hang, whatever the text.
#include "domain/planning/Sheets.h"
#include "domain/tests/support/MemoryProxies.h"

#include <cstdint>

using namespace kv;

namespace {

struct TSheetBed {
    test::TMemoryProxyList Mappers;
    TMasterSheet *Master = nullptr;
    TSheet *Sheet = nullptr;
    TSheetBed()
    {
        RegisterSheetLists();
        Mappers.AddProxy(TMasterSheet::StaticClassInfo(), &TMasterSheetList::StaticClassInfo());
        Mappers.AddProxy(TSheet::StaticClassInfo(), &TSheetList::StaticClassInfo());
        Mappers.AddProxy(TCell::StaticClassInfo(), &TCellList::StaticClassInfo());
        Mappers.AddProxy(TResultField::StaticClassInfo(), &TResultFieldList::StaticClassInfo());
        Mappers.AddProxy(TMaterial::StaticClassInfo(), &TMaterialList::StaticClassInfo());
        Mappers.AddProxy(TInvestment::StaticClassInfo(), &TInvestmentList::StaticClassInfo());
        Mappers.AddProxy(TSalary::StaticClassInfo(), &TSalaryList::StaticClassInfo());
        Mappers.AddProxy(TVariable::StaticClassInfo(), &TVariableList::StaticClassInfo());
        SetProcessProxyList(&Mappers);
        Master = static_cast<TMasterSheet *>(TBaseObject::CreateInstance(TMasterSheet::StaticClassInfo(), nullptr, 0));
        Master->SetUserID(QStringLiteral("M"));
        Mappers.Update(nullptr);
        Sheet = Master->GetSheetList()->GetItems(Master->GetSheetList()->GetCount() - 1);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static TSheetBed bed;
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // The first line is the mask, the rest the formula.
    const qsizetype newline = input.indexOf(QLatin1Char('\n'));
    const QString mask = newline < 0 ? QString() : input.left(newline);
    const QString formula = newline < 0 ? input : input.mid(newline + 1);
    TCellList *cells = bed.Sheet->GetCellList();
    TCell *cell = cells->GetCell(2, 2);
    if (!cell)
        cell = cells->AddCell(2, 2);
    cell->SetMask(mask);
    cell->SetFormula(formula);
    cell->AsFloat();
    cell->AsString();
    cell->Calculate(formula);
    // Cells a "= SUM(" formula made go again, so that inputs do not pile up.
    for (int i = cells->GetCount() - 1; i >= 0; --i)
        if (TCell *made = cells->GetItems(i); made != cell)
            made->Delete();
    return 0;
}
