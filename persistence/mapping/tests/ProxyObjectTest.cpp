// The base mapper and its variants, each case run on the in-memory data interface and on SQLite: the
// domain's mapper contract, loading and saving, empty records, object text, parameters, keys given by
// the object and container link rows.
#include "persistence/mapping/ProxyList.h"
#include "persistence/mapping/ProxyObject.h"
#include "persistence/mapping/ProxyVariants.h"
#include "persistence/mapping/tests/MemoryDataInterface.h"
#include "persistence/mapping/tests/MapperEnv.h"
#include "persistence/mapping/tests/TestMappers.h"

#include "domain/core/ClassCast.h"
#include "domain/core/CollectionModifyers.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/RowBinding.h"
#include "domain/tests/support/ProxyContract.h"
#include "domain/tests/support/TestClasses.h"

#include <gtest/gtest.h>

#include <map>

namespace kv::test {

namespace {

// Factories of the domain's contract cases, which take an environment of their own type.
std::unique_ptr<TProxyContractEnv> MemoryMapperContractEnv() { return MakeMemoryMapperEnv(); }
std::unique_ptr<TProxyContractEnv> SqliteMapperContractEnv() { return MakeSqliteMapperEnv(); }
std::unique_ptr<TProxyContractEnv> PostgresMapperContractEnv() { return MakePostgresMapperEnv(); }

INSTANTIATE_TEST_SUITE_P(TableMapper, ProxyContractTest,
                         testing::Values(&MemoryMapperContractEnv, &SqliteMapperContractEnv, &PostgresMapperContractEnv),
                         [](const testing::TestParamInfo<TProxyContractFactory> &info) {
                             if (info.param == &PostgresMapperContractEnv)
                                 return std::string("Postgres");
                             return std::string(info.param == &SqliteMapperContractEnv ? "Sqlite" : "Memory");
                         });

class MapperTest : public MapperEnvTest {};
INSTANTIATE_TEST_SUITE_P(Storage, MapperTest, KV_MAPPER_ENVS, MapperEnvName);

// Checks of what the in-memory interface recorded.
class MemoryMapperTest : public testing::Test {
protected:
    void SetUp() override
    {
        env = MakeMemoryMapperEnv();
        SetProcessProxyList(&env->List);
    }
    void TearDown() override
    {
        SetProcessProxyList(nullptr);
        env.reset();
    }
    std::unique_ptr<TMapperEnv> env;
};

TEST_P(MapperTest, ObservedSavesAndLazyLoad)
{
    std::vector<std::pair<TBaseObject *, TUpdateType>> seen;
    Env().List.OnNotifyObservers = [&](TBaseObject *o, TUpdateType t) { seen.push_back({o, t}); };
    const std::int32_t oid = Env().StoreItemRow("R1", "first", 0);
    TBaseObject *item = Env().Items->CreateInstance(oid);
    EXPECT_EQ(item->GetUserID(), "R1");
    item->SetText("second");
    EXPECT_EQ(Env().ItemRowText(oid), "first"); // pending
    Env().List.Update(nullptr);
    EXPECT_EQ(Env().ItemRowText(oid), "second");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].second, TUpdateType::utUpdate);
    EXPECT_TRUE(Env().Items->ObjectExists(oid));
    EXPECT_FALSE(Env().Items->ObjectExists(oid + 50));
    item->Delete();
    EXPECT_EQ(seen.back().second, TUpdateType::utDelete);
}

// A list load takes a registered item as it is and makes the others, each once; the OIDs it made
// are then found as registered, by a later load and by any ask for them.
TEST_P(MapperTest, AListLoadMakesEachUnregisteredItemOnceAndTakesTheRegisteredOnes)
{
    const std::int32_t ownerOID = Env().StoreItemRow("OWNER", "", 0);
    const std::int32_t c1 = Env().StoreItemRow("C1", "one", ownerOID);
    const std::int32_t c2 = Env().StoreItemRow("C2", "two", ownerOID);
    const std::int32_t c3 = Env().StoreItemRow("C3", "three", ownerOID);
    TBaseObject *owner = Env().Items->CreateInstance(ownerOID);
    TBaseObject *registered = Env().Items->CreateInstance(c2);
    const int before = Env().Items->GetObjectList().Count();
    TOwned<TTestItemList> list(new TTestItemList(owner));
    ASSERT_EQ(list->GetCount(), 3);
    EXPECT_EQ(Env().Items->GetObjectList().Count(), before + 2);
    std::map<std::int32_t, TBaseObject *> loaded;
    for (int i = 0; i < 3; ++i)
        loaded[list->GetItem(i)->GetOID()] = list->GetItem(i);
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[c2], registered);
    for (const std::int32_t oid : {c1, c2, c3}) {
        EXPECT_EQ(Env().Items->FindSubject(oid), loaded[oid]) << oid;
        EXPECT_EQ(Env().Items->CreateInstance(oid), loaded[oid]) << oid;
    }
    EXPECT_EQ(loaded[c1]->GetText(), "one");
    EXPECT_EQ(loaded[c3]->GetText(), "three");
    // Loaded again, the list holds the same items once each.
    list->Reload();
    ASSERT_EQ(list->GetCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list->GetItem(i), loaded[list->GetItem(i)->GetOID()]);
    EXPECT_EQ(Env().Items->GetObjectList().Count(), before + 2);
}

TEST_P(MapperTest, ValuesFollowAColumnBoundToAnotherPropertyAfterTheFirstLoad)
{
    const std::int32_t first = Env().StoreItemRow("B1", "alpha", 0);
    const std::int32_t second = Env().StoreItemRow("B2", "beta", 0);
    EXPECT_EQ(Env().Items->CreateInstance(first)->GetText(), "alpha");
    Env().Items->Attributes().AttByName("Text")->SetPropertyName("Comment");
    TBaseObject *b = Env().Items->CreateInstance(second);
    EXPECT_EQ(b->GetComment(), "beta");
    EXPECT_EQ(b->GetText(), "");
    b->SetComment("gamma");
    Env().List.Update(nullptr);
    EXPECT_EQ(Env().ItemRowText(second), "gamma");
}

TEST_P(MapperTest, OptionalRecordThatBecomesEmptyIsDeleted)
{
    TOwned<TBaseObject> record(Env().Records->CreateInstance(0));
    record->SetOIDEx(42);
    record->SetText("note"); // the key is the object's: the first save inserts row 42
    Env().List.Update(nullptr);
    EXPECT_EQ(Env().RowValue("Records", "IDX", 42, "Text").toString(), "note");
    ASSERT_EQ(Env().RowCount("Records"), 1);
    record->SetText("");
    Env().List.Update(nullptr);
    EXPECT_EQ(Env().RowCount("Records"), 0);
    EXPECT_EQ(record->GetOID(), 0);
}

TEST_P(MapperTest, ObjectTextRoundTripKeepsTheTargetsOID)
{
    const std::int32_t ownerOID = Env().StoreItemRow("SITE", "", 0);
    TBaseObject *owner = Env().Items->CreateInstance(ownerOID);
    TBaseObject *item = Env().Items->CreateInstance(Env().StoreItemRow("K1", "a \"quote\"\tand tab", ownerOID));
    item->GetText();
    item->BeginInit();
    item->SetOwner(owner);
    item->EndInit();
    owner->SetExchangeIndex(4);
    item->SetExchangeIndex(5);
    const QString line = Env().Items->ExportObject(item);
    EXPECT_EQ(line, R"(5 "TTestItem","1:K1","2:a #34quote#34#09and tab","3:0","Owner:4","#C:#")");

    QString value;
    Env().Items->ExtractValue(line, "Text", value);
    EXPECT_EQ(value, "a \"quote\"\tand tab");
    Env().Items->ExtractValue(line, "Owner", value);
    EXPECT_EQ(value, "4");
    Env().Items->ExtractValue(line, "Nothing", value);
    EXPECT_EQ(value, "");
    QString renamed = line;
    Env().Items->ExchageUserID("K2", renamed);
    EXPECT_TRUE(renamed.contains(R"("1:K2")"));

    TExportModifyer walk; // the export walk numbers the object and asks its mapper for the line
    walk.Modify(owner);
    ASSERT_EQ(walk.Count(), 1);
    EXPECT_EQ(walk.Lines()[0], QString::number(owner->GetExchangeIndex()) + R"( "TTestItem","1:SITE","3:0")");

    TOwned<TBaseObject> copy(Env().Items->CreateInstance(-1));
    Env().Items->ImportObject(copy.get(), line.mid(2));
    EXPECT_EQ(copy->GetUserIDEx(), "K1");
    EXPECT_EQ(copy->GetText(), "a \"quote\"\tand tab");
    EXPECT_EQ(copy->GetOID(), 0); // saved later as a new row
    copy->SetPersistent(false);
}

TEST_P(MapperTest, ObjectTextReadsTheLastConverterItemAndRefusesANulOutsideQuotes)
{
    TBaseObject *item = Env().Items->CreateInstance(Env().StoreItemRow("K#C:1", "a\tb", 0));
    item->SetExchangeIndex(5);
    const QString line = Env().Items->ExportObject(item);
    EXPECT_TRUE(line.endsWith(R"("1:K#C:1","2:a$09b","3:0","#C:$")")) << line.toStdString();
    QString value;
    Env().Items->ExtractValue(line, "Text", value);
    EXPECT_EQ(value, "a\tb");
    Env().Items->ExtractValue(line, "UserID", value);
    EXPECT_EQ(value, "K#C:1");

    TOwned<TBaseObject> copy(Env().Items->CreateInstance(-1));
    EXPECT_THROW(Env().Items->ImportObject(copy.get(), QStringLiteral("\"TTestItem\",\"1:K2\",") + QChar(0)), EConvertError);
    copy->SetPersistent(false);
}

// A field declared once, on its class's property with its column, needs no line in any mapper: the
// table has its column after the mapper's own, and the field is stored, loaded in bulk, exported and
// imported.
TEST_P(MapperTest, AFieldDeclaredOnlyOnItsPropertyIsStoredLoadedInBulkExportedAndImported)
{
    TAttributeList &columns = Env().NotedItems->Attributes();
    ASSERT_EQ(columns.GetCount(), 4);
    const TCustomAttribute *remark = columns.GetItem(3);
    EXPECT_EQ(remark->Name(), "Remark");
    EXPECT_EQ(remark->GetFieldType(), TFieldType::ftString);
    EXPECT_EQ(remark->GetSize(), 40);

    auto *item = ClassCast<TTestNotedItem>(Env().NotedItems->CreateInstance(0));
    ASSERT_NE(item, nullptr);
    item->SetUserID("N1");
    item->SetText("noted");
    item->SetRemark("a \"remark\"");
    Env().List.Update(nullptr);
    ASSERT_GT(item->GetOID(), 0);
    EXPECT_EQ(Env().RowValue("NotedItems", "IDX", item->GetOID(), "Remark").toString(), "a \"remark\"");
    item->SetRemark("changed");
    Env().List.Update(nullptr);
    EXPECT_EQ(Env().RowValue("NotedItems", "IDX", item->GetOID(), "Remark").toString(), "changed");

    TDataBaseTable table;
    Env().NotedItems->SelectAllWhere({}, R"("UserID" = ?)", table, {QString("N1")});
    ASSERT_EQ(table.RowCount(), 1);
    TOwned<TTestNotedItem> loaded(ClassCast<TTestNotedItem>(Env().NotedItems->CreateInstance(-1)));
    table.Binding(TTestNotedItem::StaticClassInfo()).Load(table, 0, *loaded);
    EXPECT_EQ(loaded->GetRemark(), "changed");
    loaded->SetPersistent(false);

    item->SetExchangeIndex(5);
    const QString line = Env().NotedItems->ExportObject(item);
    EXPECT_TRUE(line.contains(R"("3:changed")")) << line.toStdString();
    QString value;
    Env().NotedItems->ExtractValue(line, "Remark", value);
    EXPECT_EQ(value, "changed");
    TOwned<TTestNotedItem> copy(ClassCast<TTestNotedItem>(Env().NotedItems->CreateInstance(-1)));
    Env().NotedItems->ImportObject(copy.get(), line.mid(2));
    EXPECT_EQ(copy->GetRemark(), "changed");
    EXPECT_EQ(copy->GetUserIDEx(), "N1");
    copy->SetPersistent(false);
}

TEST_P(MapperTest, ValuesFromUsersTravelAsParameters)
{
    TDataBaseTable table;
    const QString hostile = "x' OR '1'='1";
    const std::int32_t target = Env().StoreItemRow(hostile, "", 0);
    const std::int32_t plain = Env().StoreItemRow("PLAIN", "", 0);
    Env().Items->SelectAllWhere({}, R"("UserID" = ?)", table, {hostile});
    EXPECT_EQ(table.RowCount(), 1); // the quote is data, not a condition matching every row
    Env().Items->DirectSQLStatement(R"(Update "Items" Set "Text" = ? Where "UserID" = ?)", {QString("t"), hostile});
    if (!Env().Memory()) { // the in-memory interface records statements without running them
        EXPECT_EQ(Env().ItemRowText(target), "t");
        EXPECT_EQ(Env().ItemRowText(plain), "");
    }
    // A user ID found only in the table resolves to a new registered instance.
    TRefValue placeholder(Env().Items->CreateAssociation(TTestItem::StaticClassInfo(), "x' or '1'='1"));
    TRefValue found = Env().Items->GetAssociation(placeholder, nullptr);
    EXPECT_EQ(found->GetOID(), -1); // no owner scope: nothing is looked up
    // Registered now, the placeholder is the mapper's: freed here as any object found.
    if (!found.Owns() && !found->GetEmptyInstance())
        found.Release()->Free();
}

// Rows read one at a time reach the attributes as the result table of the same select holds
// them (an empty text is no NULL), and the cursor ends after the last row.
TEST_P(MapperTest, RowsReadOneByOneAreTheRowsOfTheResultTable)
{
    Env().StoreItemRow("A", "", 0);
    Env().StoreItemRow("B", "text", 7);
    Env().StoreItemRow("A", "second", 3);
    TDataBaseTable table;
    Env().Items->SelectAllWhere({}, R"("UserID" = ?)", table, {QString("A")});
    ASSERT_EQ(table.RowCount(), 2);
    TAttributeList &attributes = Env().Items->Attributes();
    const std::unique_ptr<TRowCursor> rows =
        Env().Items->GetDataManager().OpenRows(Env().Items, R"("UserID" = ?)", {QString("A")});
    EXPECT_FALSE(rows->OnRow());
    for (int r = 0; r < table.RowCount(); ++r) {
        ASSERT_TRUE(rows->Next());
        ASSERT_TRUE(rows->OnRow());
        for (int c = 0; c < table.FieldCount(); ++c) {
            const int a = attributes.IndexOfName(table.Field(c).Name);
            ASSERT_GE(a, 0) << table.Field(c).Name.toStdString();
            EXPECT_EQ(attributes.GetItem(a)->GetAsString(), table.GetFieldAsString(r, c)) << "row " << r << " column " << c;
            EXPECT_EQ(rows->IsNull(a), table.GetField(r, c).isNull()) << "row " << r << " column " << c;
        }
    }
    EXPECT_FALSE(rows->Next());
    EXPECT_FALSE(rows->OnRow());
}

// Whether a text column holds NULL is told for the row the cursor is on: NULL, a text, NULL again
// and an empty text, each row answering for itself.
TEST_P(MapperTest, RowCursorTellsTheNullOfATextColumnForEachRow)
{
    if (Env().Memory())
        GTEST_SKIP() << "the memory tables run no statements";
    for (int row = 0; row < 4; ++row)
        Env().StoreItemRow("A", row == 1 ? "text" : "", row);
    Env().Items->DirectSQLStatement(R"(UPDATE "Items" SET "Text" = NULL WHERE "OwnerIDX" IN (0, 2))", {});
    TAttributeList &attributes = Env().Items->Attributes();
    const int text = attributes.IndexOfName("Text");
    const int owner = attributes.IndexOfName("OwnerIDX");
    ASSERT_GE(text, 0);
    ASSERT_GE(owner, 0);
    const std::unique_ptr<TRowCursor> rows =
        Env().Items->GetDataManager().OpenRows(Env().Items, R"("UserID" = ?)", {QString("A")});
    int read = 0;
    while (rows->Next()) {
        const int row = attributes.GetItem(owner)->GetAsInteger();
        EXPECT_EQ(rows->IsNull(text), row % 2 == 0) << "row " << row;
        ++read;
    }
    EXPECT_EQ(read, 4);
}

TEST_F(MemoryMapperTest, StatementsAndParametersReachTheInterfaceApart)
{
    TDataBaseTable table;
    const QString hostile = "x' OR '1'='1";
    env->StoreItemRow(hostile, "", 0);
    env->Items->SelectAllWhere({}, R"("UserID" = ?)", table, {hostile});
    TMemoryDataInterface &data = *env->Memory();
    ASSERT_EQ(data.Parameters.size(), 1);
    EXPECT_EQ(data.Parameters[0], QVariantList{hostile});
    EXPECT_EQ(data.Statements[0], R"("UserID" = ?)");
    env->Items->DirectSQLStatement(R"(Update "Items" Set Text = :text)", {QString("t")});
    EXPECT_EQ(data.Parameters[1], QVariantList{QString("t")});
}

TEST_P(MapperTest, LinkRowsAreInsertedWhenMissingDeletedAtOnceAndExported)
{
    TBaseObject *owner = Env().Items->CreateInstance(Env().StoreItemRow("OWNER", "", 0));
    TBaseObject *a = Env().Items->CreateInstance(Env().StoreItemRow("A", "", 0));
    TBaseObject *b = Env().Items->CreateInstance(Env().StoreItemRow("B", "", 0));
    owner->GetUserID();
    {
        TOwned<TTestLinkList> links(new TTestLinkList(owner, &TTestItem::StaticClassInfo()));
        links->Add(a, false);
        links->Add(b, false);
        Env().List.Update(nullptr);
        ASSERT_EQ(Env().RowCount("Links"), 2);
        EXPECT_EQ(Env().RowValue("Links", "ItemIDX", a->GetOID(), "OwnerIDX").toInt(), owner->GetOID());
        Env().Links->UpdateItem(links.get(), a); // the row exists now: updated, not inserted twice
        Env().List.Update(nullptr);
        EXPECT_EQ(Env().RowCount("Links"), 2);

        owner->SetExchangeIndex(6);
        a->SetExchangeIndex(3);
        links->SetExchangeIndex(7);
        const QString line = Env().Links->ExportObject(links.get());
        EXPECT_EQ(line, QStringLiteral("7 \"TTestLinkList\",\"IDs:3,O%1\",\"Owner:6\"").arg(b->GetOID()));

        TBaseObject *other = Env().Items->CreateInstance(Env().StoreItemRow("OTHER", "", 0));
        other->GetUserID();
        TOwned<TTestLinkList> imported(new TTestLinkList(other, &TTestItem::StaticClassInfo()));
        Env().Links->ImportList(imported.get(), line, [a](int n) { return n == 3 ? a : nullptr; });
        EXPECT_EQ(imported->RawItems(), std::vector<TBaseObject *>({a}));
        Env().List.Update(nullptr);

        links->Delete(links->GetIndex(b));
        EXPECT_FALSE(Env().RowValue("Links", "ItemIDX", b->GetOID(), "OwnerIDX").isValid());
    }
    EXPECT_EQ(Env().Links->ExportObject(nullptr), "");
}


// ---- columns declared on the class ----------------------------------------------------------------

// Fields that declare their columns: two with the place the table keeps them at, one after the
// mapper's own columns.
class TPlacedItem : public TTestItem {
    KV_CLASS(TPlacedItem)
public:
    using TTestItem::TTestItem;
    QString Tail() const { return m_tail; }
    void SetTail(const QString &v) { m_tail = v; }
    int Grade() const { return m_grade; }
    void SetGrade(int v) { m_grade = v; }
    double Weight() const { return m_weight; }
    void SetWeight(double v) { m_weight = v; }

protected:
    ~TPlacedItem() override = default;

private:
    QString m_tail;
    int m_grade = 0;
    double m_weight = 0;
};

class TPlacedMapper : public TProxyObject {
public:
    using TProxyObject::TProxyObject;
    void SetProperties() override
    {
        SetObjectClass(&TPlacedItem::StaticClassInfo());
        Attributes().AddAttribute("IDX", TFieldType::ftAutoInc, 0, true);
        Attributes().AddAttribute("UserID", TFieldType::ftString, 12, false, true);
        Attributes().AddAttribute("Text", TFieldType::ftString, 50);
    }
};

KV_IMPLEMENT_CLASS(TPlacedItem, TTestItem, nullptr,
                   kv::Published("Tail", &TPlacedItem::Tail, &TPlacedItem::SetTail).StoredIn(TFieldType::ftString, 30),
                   kv::Published("Weight", &TPlacedItem::Weight, &TPlacedItem::SetWeight)
                       .StoredAs("Mass")
                       .StoredIn(TFieldType::ftFloat)
                       .ColumnAt(3),
                   kv::Published("Grade", &TPlacedItem::Grade, &TPlacedItem::SetGrade)
                       .StoredIn(TFieldType::ftSmallint)
                       .ColumnAt(1))

TEST(DeclaredColumns, PlacedColumnsTakeTheirPlaceAndTheOthersFollowTheMappersOwn)
{
    TPlacedMapper mapper(nullptr);
    mapper.Setup();
    const TAttributeList &a = mapper.Attributes();
    QStringList names;
    for (int i = 0; i < a.GetCount(); ++i)
        names << a.GetItem(i)->Name();
    EXPECT_EQ(names, QStringList({"IDX", "Grade", "UserID", "Mass", "Text", "Tail"}));
    EXPECT_EQ(a.GetItem(1)->GetFieldType(), TFieldType::ftSmallint);
    EXPECT_EQ(a.GetItem(3)->PropertyName(), "Weight");
    EXPECT_EQ(a.GetItem(5)->GetSize(), 30);
    EXPECT_TRUE(a.GetItem(0)->GetIsKey());
    EXPECT_EQ(a.KeyList().GetCount(), 1);
}

// A table shared by a class hierarchy: the rows of a part are rows of the item table, so the item
// mapper takes the part's column as well. A detail keeps its own fields in a table of its own and
// its item fields in the item table.
class TPlacedPart : public TPlacedItem {
    KV_CLASS(TPlacedPart)
public:
    using TPlacedItem::TPlacedItem;
    QString Part() const { return m_part; }
    void SetPart(const QString &v) { m_part = v; }

protected:
    ~TPlacedPart() override = default;

private:
    QString m_part;
};

class TPlacedDetail : public TPlacedPart {
    KV_CLASS(TPlacedDetail)
public:
    using TPlacedPart::TPlacedPart;
    bool Checked() const { return m_checked; }
    void SetChecked(bool v) { m_checked = v; }

protected:
    ~TPlacedDetail() override = default;

private:
    bool m_checked = false;
};

KV_IMPLEMENT_CLASS(TPlacedPart, TPlacedItem, nullptr,
                   kv::Published("Part", &TPlacedPart::Part, &TPlacedPart::SetPart)
                       .StoredIn(TFieldType::ftString, 8)
                       .LoadedDirectly()
                       .NullAs(QString())
                       .ImportedByDefaultAs(QStringLiteral("none")))
KV_IMPLEMENT_CLASS(TPlacedDetail, TPlacedPart, nullptr,
                   kv::Published("Checked", &TPlacedDetail::Checked, &TPlacedDetail::SetChecked).StoredIn(TFieldType::ftBoolean))

class TSharedTableMapper : public TPlacedMapper {
public:
    TSharedTableMapper(const TClassInfo &Class, const TClassInfo *Descendant, const TClassInfo *First)
        : TPlacedMapper(nullptr), m_class(Class), m_descendant(Descendant), m_first(First)
    {
    }
    void SetProperties() override
    {
        TPlacedMapper::SetProperties();
        SetObjectClass(&m_class);
        if (m_descendant)
            AddColumnsOf(*m_descendant);
        if (m_first)
            SetColumnsFrom(*m_first);
    }

private:
    const TClassInfo &m_class;
    const TClassInfo *m_descendant;
    const TClassInfo *m_first;
};

QStringList columnNames(TProxyObject &Mapper)
{
    Mapper.Setup();
    QStringList names;
    for (int i = 0; i < Mapper.Attributes().GetCount(); ++i)
        names << Mapper.Attributes().GetItem(i)->Name();
    return names;
}

TEST(DeclaredColumns, ATableSharedByAHierarchyTakesItsDescendantsColumnsAndATableOfItsOwnOnlyThoseOfItsClass)
{
    const QStringList items{"IDX", "Grade", "UserID", "Mass", "Text", "Tail", "Part"};
    TSharedTableMapper itemTable(TPlacedItem::StaticClassInfo(), &TPlacedPart::StaticClassInfo(), nullptr);
    EXPECT_EQ(columnNames(itemTable), items);
    // The part's own mapper of the same table declares the same columns.
    TSharedTableMapper partTable(TPlacedPart::StaticClassInfo(), nullptr, nullptr);
    EXPECT_EQ(columnNames(partTable), items);
    // The detail's table starts at the detail: the item and part columns are the item table's.
    TSharedTableMapper detailTable(TPlacedDetail::StaticClassInfo(), nullptr, &TPlacedDetail::StaticClassInfo());
    EXPECT_EQ(columnNames(detailTable), QStringList({"IDX", "UserID", "Text", "Checked"}));

    const TCustomAttribute *part = itemTable.Attributes().AttByName(QStringLiteral("Part"));
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->GetDirectLoad());
    EXPECT_TRUE(itemTable.Attributes().DirectLoadList().IndexOf(part) >= 0);
    EXPECT_TRUE(itemTable.Attributes().HasExplicitNullValue()); // an item without a part is an empty row
    EXPECT_EQ(part->DefaultValue().toString(), "none");
    const TCustomAttribute *tail = itemTable.Attributes().AttByName(QStringLiteral("Tail"));
    EXPECT_FALSE(tail->GetDirectLoad());
    EXPECT_FALSE(tail->DefaultValue().isValid());
}

} // namespace
} // namespace kv::test
