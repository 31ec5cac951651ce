#pragma once
// Cost sheets: a customer's master sheets (one priced calculation each, holding sheets of cells),
// the installation's master system sheets that new customers copy, and the registration of the
// facade's lists of this area. Cells and their matrix are SheetCells.h, cost items SheetCosts.h.
//
// Ownership: master sheets, sheets and cells come from their mappers (identity maps own them); a
// master sheet owns its sheet list, a sheet its cell list.

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"
#include "domain/planning/SheetCells.h"
#include "domain/planning/SheetCosts.h"

#include <QPoint>
#include <QString>

#include <cstdint>

namespace kv {

class TCustomer;
class TSheetList;

// One grid of cells.
class TSheet : public TBaseObject {
    KV_CLASS(TSheet)
public:
    explicit TSheet(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    TCellList *GetCellList() const { return m_cellList.get(); }
    std::int32_t GetColCount() const { return m_cellList->GetColCount(); }
    void SetColCount(std::int32_t Count) { m_cellList->SetColCount(Count); }
    std::int32_t GetRowCount() const { return m_cellList->GetRowCount(); }
    void SetRowCount(std::int32_t Count) { m_cellList->SetRowCount(Count); }
    // One more column; the cells from Col on move one to the right.
    void InsertCol(std::int32_t Col);
    void InsertRow(std::int32_t Row);
    // Kept on the header cells (Col, 0) and (0, Row): 64 and 16 when there is none.
    std::int32_t GetColWidth(std::int32_t Col) const;
    void SetColWidth(std::int32_t Col, std::int32_t Width);
    std::int32_t GetRowHeight(std::int32_t Row) const;
    void SetRowHeight(std::int32_t Row, std::int32_t Height);
    // The stored result fields the cells deliver (made afresh; the sheet owns it).
    TResultFieldList *GetResultFieldList();
    // The value of the first cell delivering Field: display text (empty) / number (0).
    QString GetStrValue(const TResultField *Field);
    double GetFloatValue(const TResultField *Field);
    // The value of the delivered field with user ID Name; 0 when none.
    double GetFloatValue(const QString &Name);
    QPoint GetPrintFrom() const;
    void SetPrintFrom(QPoint Value);
    QPoint GetPrintTo() const;
    void SetPrintTo(QPoint Value);
    std::int32_t GetPrintFromCol() const { return GetPrintFrom().x(); }
    void SetPrintFromCol(std::int32_t V) { SetPrintFrom(QPoint(V, GetPrintFrom().y())); }
    std::int32_t GetPrintFromRow() const { return GetPrintFrom().y(); }
    void SetPrintFromRow(std::int32_t V) { SetPrintFrom(QPoint(GetPrintFrom().x(), V)); }
    std::int32_t GetPrintToCol() const { return GetPrintTo().x(); }
    void SetPrintToCol(std::int32_t V) { SetPrintTo(QPoint(V, GetPrintTo().y())); }
    std::int32_t GetPrintToRow() const { return GetPrintTo().y(); }
    void SetPrintToRow(std::int32_t V) { SetPrintTo(QPoint(GetPrintTo().x(), V)); }
    TCustomer *GetCustomer() const;
    // Both print points to (0, 0).
    void ClearPrintArea();

    // The inherited copy, then the source's cells.
    void Assign(TBaseObject *Source) override;
    void AddChild(TBaseObject *Child) override;
    void ModifyChildren(TCustomModifyer &Modifyer) override;
    // A removed result field leaves the sheet's list.
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;

protected:
    ~TSheet() override;
    void BeforeDestruction() override;
    // The cell list of this kind of sheet.
    virtual TOwned<TCellList> CreateCellList();
    void initCellList() { m_cellList = CreateCellList(); }

private:
    TOwned<TCellList> m_cellList;
    TOwned<TResultFieldList> m_resultFields;
    QPoint m_printFrom, m_printTo;
};

// A sheet of a master system sheet: its cells are system cells.
class TSystemSheet : public TSheet {
    KV_CLASS(TSystemSheet)
public:
    explicit TSystemSheet(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

protected:
    ~TSystemSheet() override = default;
    TOwned<TCellList> CreateCellList() override;
};

// The sheets of a master sheet; a loaded empty list gets sheet "1" when it is counted.
class TSheetList : public TBaseList {
    KV_CLASS(TSheetList)
public:
    using TBaseList::TBaseList;
    TSheet *GetItems(int Index) { return static_cast<TSheet *>(GetItem(Index)); }
    int GetCount() override;
    // The inherited copy without the automatic sheet.
    void Assign(TBaseList *Source) override;

protected:
    ~TSheetList() override = default;
};

class TSystemSheetList : public TSheetList {
    KV_CLASS(TSystemSheetList)
public:
    using TSheetList::TSheetList;
    TSystemSheet *GetItems(int Index) { return static_cast<TSystemSheet *>(GetItem(Index)); }

protected:
    ~TSystemSheetList() override = default;
};

// One priced calculation: sheets and the layout of cost-item rows the editor writes.
class TMasterCustomSheet : public TBaseObject {
    KV_CLASS(TMasterCustomSheet)
public:
    explicit TMasterCustomSheet(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    std::int32_t GetAmountOffSet() const;
    void SetAmountOffSet(std::int32_t Value);
    std::int32_t GetNameOffSet() const;
    void SetNameOffSet(std::int32_t Value);
    std::int32_t GetResultOffSet() const;
    void SetResultOffSet(std::int32_t Value);
    bool GetUseAmount() const;
    void SetUseAmount(bool Value);
    bool GetUseName() const;
    void SetUseName(bool Value);
    bool GetUseResult() const;
    void SetUseResult(bool Value);
    std::int32_t GetUserIDOffSet() const;
    void SetUserIDOffSet(std::int32_t Value);
    bool GetUseUserID() const;
    void SetUseUserID(bool Value);
    std::int32_t GetValueOffSet() const;
    void SetValueOffSet(std::int32_t Value);
    // The sheets, made at first use.
    virtual TSheetList *GetSheetList() const = 0;

    // The layout defaults.
    void ClearLayout();
    bool ResultFieldExists(const TResultField *Field);
    // The first cell, sheet by sheet, delivering Field; nullptr when none.
    TCell *GetResultFieldCell(const TResultField *Field);
    // Deletes every cell without data, last first, in every sheet.
    void WashSheetCells();

    // Copies user ID, text and layout, then replaces the sheets by copies of the source's.
    void AssignTo(TBaseObject *Source) override;
    void AddChild(TBaseObject *Child) override;
    void ModifyChildren(TCustomModifyer &Modifyer) override;

protected:
    ~TMasterCustomSheet() override;
    mutable TOwned<TSheetList> m_sheetList;

private:
    template <typename T> void setField(T &Field, T Value);
    std::int32_t m_amountOffSet = 2;
    std::int32_t m_nameOffSet = 1;
    std::int32_t m_resultOffSet = 4;
    bool m_useAmount = true;
    bool m_useName = true;
    bool m_useResult = true;
    std::int32_t m_userIDOffSet = 0;
    bool m_useUserID = true;
    std::int32_t m_valueOffSet = 3;
};

class TMasterSheet : public TMasterCustomSheet {
    KV_CLASS(TMasterSheet)
public:
    using TMasterCustomSheet::TMasterCustomSheet;
    TSheetList *GetSheetList() const override;

protected:
    ~TMasterSheet() override = default;
};

// An installation-wide template; AutoCreate copies it into every customer made from the default.
class TMasterSystemSheet : public TMasterCustomSheet {
    KV_CLASS(TMasterSystemSheet)
public:
    using TMasterCustomSheet::TMasterCustomSheet;
    TSheetList *GetSheetList() const override;
    bool GetAutoCreate() const;
    void SetAutoCreate(bool Value);
    void AssignTo(TBaseObject *Source) override;

protected:
    ~TMasterSystemSheet() override = default;

private:
    bool m_autoCreate = false;
};

class TMasterCustomSheetList : public TBaseList {
    KV_CLASS(TMasterCustomSheetList)
public:
    using TBaseList::TBaseList;
    TMasterCustomSheet *GetItems(int Index) { return static_cast<TMasterCustomSheet *>(GetItem(Index)); }

protected:
    ~TMasterCustomSheetList() override = default;
};

class TMasterSheetList : public TMasterCustomSheetList {
    KV_CLASS(TMasterSheetList)
public:
    using TMasterCustomSheetList::TMasterCustomSheetList;
    // From the bulk pool: every customer has one, and a tree load makes customers by the thousand.
    static void *operator new(std::size_t Size);
    static void operator delete(void *Block, std::size_t Size) noexcept;
    TMasterSheet *GetItems(int Index) { return static_cast<TMasterSheet *>(GetItem(Index)); }
    // For each system sheet with AutoCreate, in list order, a new master sheet copying it.
    void AssignSystemSheet(TBaseList *SystemSheets);

protected:
    ~TMasterSheetList() override = default;
};

class TMasterSystemSheetList : public TMasterCustomSheetList {
    KV_CLASS(TMasterSystemSheetList)
public:
    using TMasterCustomSheetList::TMasterCustomSheetList;
    TMasterSystemSheet *GetItems(int Index) { return static_cast<TMasterSystemSheet *>(GetItem(Index)); }

protected:
    ~TMasterSystemSheetList() override = default;
};

// Registers how the facade makes the lists of materials, investments, salaries, variables,
// result fields and master system sheets (done when the library loads; tests call it again).
void RegisterSheetLists();

} // namespace kv
