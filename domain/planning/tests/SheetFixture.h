#pragma once
// In-memory mappers for the level tree (sheets and cells among them) and the cost items, with helpers that make stored master
// sheets, sheets and cells.

#include "domain/levels/tests/LevelTreeFixture.h"
#include "domain/planning/Sheets.h"

#include <initializer_list>

namespace kv::test {

class SheetTest : public LevelTreeTest {
protected:
    SheetTest()
    {
        RegisterSheetLists();
        for (const auto &[cls, list] : std::initializer_list<std::pair<const TClassInfo *, const TClassInfo *>>{
                 {&TResultField::StaticClassInfo(), &TResultFieldList::StaticClassInfo()},
                 {&TMaterial::StaticClassInfo(), &TMaterialList::StaticClassInfo()},
                 {&TInvestment::StaticClassInfo(), &TInvestmentList::StaticClassInfo()},
                 {&TSalary::StaticClassInfo(), &TSalaryList::StaticClassInfo()},
                 {&TVariable::StaticClassInfo(), &TVariableList::StaticClassInfo()}}) {
            mappers.AddProxy(*cls, list);
            registered.push_back(cls);
        }
    }

    // A stored master sheet of Customer (none: on its own) with its automatic sheet "1".
    TMasterSheet *masterSheet(TCustomer *Customer = nullptr)
    {
        TMasterSheet *master = Customer ? static_cast<TMasterSheet *>(Customer->GetSheetList()->Add()) : make<TMasterSheet>();
        master->SetUserID(QStringLiteral("M%1").arg(++masterCount));
        mappers.Update(nullptr);
        master->GetSheetList()->GetCount();
        return master;
    }
    // Sheet N (1 = the automatic one) of Master, made when missing.
    TSheet *sheet(TMasterCustomSheet *Master, int N = 1)
    {
        TSheetList *sheets = Master->GetSheetList();
        if (auto *found = static_cast<TSheet *>(sheets->GetItemByID(QString::number(N))))
            return found;
        TSheet *made = static_cast<TSheet *>(sheets->Add());
        made->SetUserID(QString::number(N));
        mappers.Update(nullptr);
        return made;
    }
    // A cell with Formula (and Mask) at the place a cell name gives, such as "B5".
    static TCell *cell(TSheet *Sheet, const QString &Name, const QString &Formula, const QString &Mask = {})
    {
        qsizetype digits = 0;
        while (!Name[digits].isDigit())
            ++digits;
        const std::int32_t col = TCell::StrToCol(Name.left(digits)), row = Name.mid(digits).toInt();
        TCell *c = Sheet->GetCellList()->GetCell(col, row);
        if (!c)
            c = Sheet->GetCellList()->AddCell(col, row);
        c->SetMask(Mask);
        c->SetFormula(Formula);
        return c;
    }
    template <typename T> T *costItem(TBaseList *List, const QString &UserID, double Cost)
    {
        auto *item = static_cast<T *>(List->Add());
        item->SetUserID(UserID);
        item->SetCost(Cost);
        mappers.Update(nullptr);
        return item;
    }

    int masterCount = 0;
};

} // namespace kv::test
