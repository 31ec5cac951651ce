// The instruction catalogue's table on SQLite and on the server, and the hygienic room types'
// mapper, which names no table.

#include "persistence/mappers/tests/DeclarationCheck.h"
#include "persistence/mappers/tests/PgMapperDatabase.h"

#include "domain/planning/Instructions.h"
#include "domain/quality/QualityProfiles.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Stores two instructions through the mapper, compares the raw columns, then reloads and checks
// what the facade's list returns; a second test checks the declared tables, columns and options.
// Both tests run once per store flavour. The store is made while the fixture's members are
// initialised, so the instruction list is registered after it exists, and SetUp can skip a flavour
// only after that.
class InstructionTablesTest : public testing::TestWithParam<TStoreFlavour> {
protected:
    InstructionTablesTest() { RegisterInstructionList(); }
    void SetUp() override { KV_SKIP_WITHOUT_SERVER(GetParam()); }

    // Must stay declared before db, which binds to *store; in the other order db would be bound
    // through a pointer not yet set.
    std::unique_ptr<TMapperStore> store = MakeMapperStore(GetParam());
    TMapperStore &db = *store;
};

TEST_P(InstructionTablesTest, TheCatalogueIsStoredWithEveryColumnAndComesBackAsOneList)
{
    for (const auto &[id, text, comment] : {std::tuple{"W1", "Wipe dry", "Microfibre only"}, std::tuple{"V2", "Vacuum", ""}}) {
        // Key 0 asks for a new object. The loop only fills it; the Update after the loop writes
        // both rows.
        auto *instruction = static_cast<TInstruction *>(db.MapperOf(TInstruction::StaticClassInfo()).CreateInstance(0));
        instruction->SetUserID(QLatin1String(id));
        instruction->SetText(QLatin1String(text));
        instruction->SetComment(QLatin1String(comment));
    }
    db.List->Update(nullptr);
    EXPECT_EQ(db.Value("Instructions", "Text", "\"ID\" = ?", {"W1"}).toString(), "Wipe dry");
    EXPECT_EQ(db.Value("Instructions", "Comment", "\"ID\" = ?", {"W1"}).toString(), "Microfibre only");
    // The store assigns the keys, so they are read from the table rather than assumed.
    const std::int32_t w1 = db.Value("Instructions", "IDX", "\"ID\" = ?", {"W1"}).toInt();
    const std::int32_t v2 = db.Value("Instructions", "IDX", "\"ID\" = ?", {"V2"}).toInt();
    // The exchange line carries the row's key as its first item.
    TProxyObject &mapper = db.MapperOf(TInstruction::StaticClassInfo());
    auto *w1Object = mapper.CreateInstance(w1);
    // With key 1 the line must contain ,"0:1" including the closing quote, so a key such as 10
    // does not match.
    EXPECT_TRUE(mapper.ExportObject(w1Object).contains(QStringLiteral(",\"0:%1\"").arg(w1))) << mapper.ExportObject(w1Object).toStdString();
    // Neither w1Object nor the loop's pointers may be used after this; the values compared below
    // come from the rows.
    db.Reload();

    // The facade's catalogue reads the whole table, every column at once.
    TBaseList &list = *TPDList::GetInstance()->GetInstructionList();
    ASSERT_EQ(list.GetCount(), 2);
    auto *back = dynamic_cast<TInstruction *>(list.GetItemByID(w1, true));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetUserID(), "W1");
    EXPECT_EQ(back->GetText(), "Wipe dry");
    EXPECT_EQ(back->GetComment(), "Microfibre only");
    // The user ID is found whatever owner is asked for.
    EXPECT_EQ(db.MapperOf(TInstruction::StaticClassInfo()).LoadOID(QStringLiteral("V2"), nullptr, back), v2);
}

TEST_P(InstructionTablesTest, TablesAreDeclaredInTheirColumnOrder)
{
    ExpectDeclarations(db, {{&TInstruction::StaticClassInfo(), "Instructions", false, {"IDX", "ID", "Text", "Comment"}},
                            {&THygienicRoomType::StaticClassInfo(), "", false, {}}});
    TProxyObject &instructions = db.MapperOf(TInstruction::StaticClassInfo());
    EXPECT_TRUE(instructions.HasOption(TProxyOption::poListLoadAll));
    EXPECT_TRUE(instructions.HasOption(TProxyOption::poAllAttribute));
    // The list class has a mapper too, and its object class is the element class, not the list
    // class.
    EXPECT_EQ(db.MapperOf(THygienicRoomTypeList::StaticClassInfo()).GetObjectClass(), &THygienicRoomType::StaticClassInfo());
}

INSTANTIATE_TEST_SUITE_P(Flavours, InstructionTablesTest, testing::Values(TStoreFlavour::sqlite, TStoreFlavour::postgres),
                         StoreFlavourName);

} // namespace
} // namespace kv::test
