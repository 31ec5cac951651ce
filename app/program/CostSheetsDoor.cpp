#include "app/program/CostSheetsDoor.h"

#include "app/sheets/SheetItemLists.h"
#include "app/sheets/SheetLists.h"

namespace kv {

void TProgramCostSheets::ShowEconomyEditor(const QString &ClassName, TBaseList *List)
{
    const std::optional<sheets::TSheetItemKind> kind = sheets::SheetItemKindOfForm(ClassName);
    if (!kind || !List)
        return;
    sheets::TFormSheetItems window(*kind, m_owner);
    window.SetItemList(List);
    window.exec();
}

TFrameStdList *TProgramCostSheets::CreateSheetsFrame(QWidget *Parent) { return new sheets::TFrameSheets(Parent); }

} // namespace kv
