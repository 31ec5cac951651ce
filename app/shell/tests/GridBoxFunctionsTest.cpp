// The standard functions that fill grid boxes with domain objects and read the chosen one back.
#include "app/components/values/GridBox.h"
#include "app/shell/StdFunctions.h"

#include "domain/core/BaseLists.h"
#include "domain/tests/support/MemoryProxies.h"
#include "domain/tests/support/TestClasses.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

class GridBoxFunctions : public testing::Test {
protected:
    GridBoxFunctions() : items(mappers.AddProxy(TTestItem::StaticClassInfo(), &TTestItemList::StaticClassInfo()))
    {
        SetProcessProxyList(&mappers);
        const std::int32_t owner = items.AddRow({{"UserID", "OWNER"}});
        for (const char *id : {"A", "B"})
            items.AddRow({{"UserID", id}, {"Text", QString::fromLatin1(id) + "-name"}, {"OwnerIDX", owner}});
        list.reset(new TTestItemList(static_cast<TTestItem *>(items.CreateInstance(owner))));
        box.resize(120, 22);
    }
    ~GridBoxFunctions() override
    {
        list.reset();
        mappers.Reset(true, true);
        SetProcessProxyList(nullptr);
    }
    TMemoryProxyList mappers;
    TMemoryProxy &items;
    TOwned<TTestItemList> list;
    components::TGridBox box;
};

TEST_F(GridBoxFunctions, FillSelectsTheItemOfTheTextAndHandsBackItsObject)
{
    box.setText(QStringLiteral("b"));
    TStdFunctions::FillGridBox(box, list.get());
    ASSERT_EQ(box.Items().Count(), 2);
    EXPECT_EQ(box.Items().Get(0), "A,A-name");
    EXPECT_EQ(box.GetItemIndex(), 1);
    TStdFunctions::TGridBoxObject chosen = TStdFunctions::GetOrCreateGridBoxObject(box, TTestItem::StaticClassInfo());
    EXPECT_EQ(chosen.Object, list->GetItem(1));
    EXPECT_FALSE(chosen.Created);
}

TEST_F(GridBoxFunctions, AnUnknownTextMakesANewObjectTheCallerOwns)
{
    TStdFunctions::FillGridBox(box, list.get());
    box.setText(QStringLiteral("NEW"));
    TStdFunctions::TGridBoxObject made = TStdFunctions::GetOrCreateGridBoxObject(box, TTestItem::StaticClassInfo());
    ASSERT_TRUE(made.Created);
    EXPECT_EQ(made.Object, made.Created.get());
    EXPECT_EQ(made.Object->GetUserID(), "NEW");
    EXPECT_EQ(made.Object->GetOID(), -1);
    EXPECT_EQ(items.CallCount(QStringLiteral("Update"), made.Object), 0);
    box.clear();
    EXPECT_EQ(TStdFunctions::GetOrCreateGridBoxObject(box, TTestItem::StaticClassInfo()).Object, nullptr);
}

TEST_F(GridBoxFunctions, AnOpenDropDownIsNotRefilled)
{
    box.show();
    box.DropDown();
    TStdFunctions::FillGridBox(box, list.get());
    EXPECT_EQ(box.Items().Count(), 0);
    box.CloseUp();
}

} // namespace
} // namespace kv::test
