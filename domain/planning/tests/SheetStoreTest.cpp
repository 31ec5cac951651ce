// A master sheet with its sheets and cells written to a customer database of SQLite and read back
// from the rows. The cost-sheet tables are declared here as the least mappers the round trip needs.

#include "persistence/mapping/ProxyVariants.h"
#include "persistence/mappers/tests/MapperDatabase.h"

#include "domain/planning/Sheets.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Columns bound to properties of the same name, an owner column and an index on it.
class TOwnedRowMapper : public TProxyNotifyer {
public:
    using TProxyNotifyer::TProxyNotifyer;
    QString GetUserIDName() override { return m_userID ? QStringLiteral("UserID") : QString(); }

protected:
    void declare(const TClassInfo &Object, const TClassInfo &List, const TClassInfo *Owner, const QString &Table,
                 std::initializer_list<std::pair<const char *, TFieldType>> Columns, bool UserID)
    {
        TProxyNotifyer::SetProperties();
        m_userID = UserID;
        SetObjectClass(&Object);
        SetListClass(&List);
        if (Owner)
            SetOwnerClass(Owner);
        IncludeOption(TProxyOption::poUpdateOwner);
        IncludeOption(TProxyOption::poAllAttribute);
        SetTableName(Table);
        TAttributeList &a = Attributes();
        a.AddAttribute(QStringLiteral("IDX"), TFieldType::ftAutoInc, 0, true);
        for (const auto &[name, type] : Columns)
            a.AddAttribute(QLatin1String(name), type, type == TFieldType::ftString ? 60 : 0);
        a.AddAttribute(QStringLiteral("OwnerIDX"), TFieldType::ftInteger, 0, false, false, true);
        TIndexItem *index = a.IndexList().Add();
        index->Name = QStringLiteral("idx") + Table + QStringLiteral("Owner");
        index->Attributes().Add(a.AttByName(QStringLiteral("OwnerIDX")));
        SetIndexName(index->Name);
    }
    void GetValues(TCustomPersistent *Obj) override
    {
        TProxyNotifyer::GetValues(Obj);
        if (auto *obj = dynamic_cast<TBaseObject *>(Obj))
            GetOwner(obj, Attributes().AttByName(QStringLiteral("OwnerIDX"))->GetAsInteger());
    }
    void SetValues(TCustomPersistent *Obj) override
    {
        TProxyNotifyer::SetValues(Obj);
        if (auto *obj = dynamic_cast<TBaseObject *>(Obj))
            Attributes().AttByName(QStringLiteral("OwnerIDX"))->SetAsInteger(obj->OwnerRef() ? obj->OwnerRef()->GetOID() : 0);
    }

private:
    bool m_userID = false;
};

using FT = TFieldType;

class TMasterSheetRows : public TOwnedRowMapper {
public:
    using TOwnedRowMapper::TOwnedRowMapper;
    void SetProperties() override
    {
        declare(TMasterSheet::StaticClassInfo(), TMasterSheetList::StaticClassInfo(), nullptr, QStringLiteral("MasterSheets"),
                {{"UserID", FT::ftString}, {"Text", FT::ftString}, {"AmountOffSet", FT::ftInteger},
                 {"NameOffSet", FT::ftInteger}, {"ResultOffSet", FT::ftInteger}, {"UseAmount", FT::ftBoolean},
                 {"UseName", FT::ftBoolean}, {"UseResult", FT::ftBoolean}, {"UserIDOffSet", FT::ftInteger},
                 {"UseUserID", FT::ftBoolean}, {"ValueOffSet", FT::ftInteger}},
                true);
    }
};

class TSheetRows : public TOwnedRowMapper {
public:
    using TOwnedRowMapper::TOwnedRowMapper;
    void SetProperties() override
    {
        declare(TSheet::StaticClassInfo(), TSheetList::StaticClassInfo(), &TMasterSheet::StaticClassInfo(),
                QStringLiteral("Sheets"),
                {{"UserID", FT::ftString}, {"Text", FT::ftString}, {"Comment", FT::ftString}, {"PrintFromCol", FT::ftInteger},
                 {"PrintFromRow", FT::ftInteger}, {"PrintToCol", FT::ftInteger}, {"PrintToRow", FT::ftInteger}},
                true);
    }
};

class TCellRows : public TOwnedRowMapper {
public:
    using TOwnedRowMapper::TOwnedRowMapper;
    void SetProperties() override
    {
        declare(TCell::StaticClassInfo(), TCellList::StaticClassInfo(), &TSheet::StaticClassInfo(), QStringLiteral("Cells"),
                {{"Formula", FT::ftString}, {"Mask", FT::ftString}, {"Comment", FT::ftString}, {"Col", FT::ftInteger},
                 {"Row", FT::ftInteger}, {"Width", FT::ftInteger}, {"Height", FT::ftInteger}, {"Alignment", FT::ftInteger},
                 {"Locked", FT::ftBoolean}},
                false);
    }
};

TEST(SheetStore, AMasterSheetRoundTripsThroughASqliteFile)
{
    TMapperDatabase db;
    db.Close();
    TProxyList::SetMapperFactory([](TProxyList &List) {
        AddTableMappers(List);
        List.Add(std::make_unique<TMasterSheetRows>(&List));
        List.Add(std::make_unique<TSheetRows>(&List));
        List.Add(std::make_unique<TCellRows>(&List));
    });
    db.Open();
    RegisterSheetLists();

    auto *master = static_cast<TMasterSheet *>(TBaseObject::CreateInstance(TMasterSheet::StaticClassInfo(), nullptr, 0));
    master->SetUserID(QStringLiteral("Offer"));
    master->SetValueOffSet(6);
    db.List->Update(nullptr);
    ASSERT_GT(master->GetOID(), 0);
    const std::int32_t oid = master->GetOID();
    ASSERT_EQ(master->GetSheetList()->GetCount(), 1);
    TSheet *sheet = master->GetSheetList()->GetItems(0);
    sheet->SetPrintTo(QPoint(4, 9));
    sheet->SetColCount(6);
    sheet->SetRowCount(11);
    sheet->SetColWidth(2, 120);
    TCellList *cells = sheet->GetCellList();
    cells->AddCell(2, 3)->SetFormula(QStringLiteral("1234.5"));
    TCell *masked = cells->AddCell(3, 3);
    masked->SetFormula(QStringLiteral("= B3 * 2"));
    masked->SetMask(QStringLiteral("N #,##0.00"));
    db.Reload();

    auto *back = static_cast<TMasterSheet *>(TBaseObject::CreateInstance(TMasterSheet::StaticClassInfo(), nullptr, oid));
    EXPECT_EQ(back->GetUserID(), QStringLiteral("Offer"));
    EXPECT_EQ(back->GetValueOffSet(), 6);
    ASSERT_EQ(back->GetSheetList()->GetCount(), 1);
    TSheet *sheetBack = back->GetSheetList()->GetItems(0);
    EXPECT_EQ(sheetBack->GetUserID(), QStringLiteral("1"));
    EXPECT_EQ(sheetBack->GetPrintTo(), QPoint(4, 9));
    EXPECT_EQ(sheetBack->GetColCount(), 6);
    EXPECT_EQ(sheetBack->GetRowCount(), 11);
    EXPECT_EQ(sheetBack->GetColWidth(2), 120);
    TCell *maskedBack = sheetBack->GetCellList()->GetCell(3, 3);
    ASSERT_NE(maskedBack, nullptr);
    EXPECT_EQ(maskedBack->GetMask(), QStringLiteral("N #,##0.00"));
    EXPECT_EQ(maskedBack->GetAlignment(), TAlignment::taRightJustify);
    EXPECT_EQ(maskedBack->AsString(), QStringLiteral("2,469.00"));
    ASSERT_NE(sheetBack->GetCellList()->GetCell(5, 10), nullptr); // the size mark, now an empty cell
    EXPECT_EQ(sheetBack->GetCellList()->GetCount(), 4);
}

} // namespace
} // namespace kv::test
