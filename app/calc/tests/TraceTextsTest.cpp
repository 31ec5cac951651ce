// The row texts and period sets the calculation trace is made of.

#include "app/calc/UCalcModel.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using calc::TCalcElement;
using calc::TElementInput;
using PA = TParameterType;
using PT = TPeriodType;

// Builds rows straight into the model's element list; nothing is calculated, so the queries see
// just the times passed to add().
class TraceTextsTest : public testing::Test {
protected:
    // A row of Item under the row of OID Relation (-1: none) with the period times given.
    int add(TItemType Item, std::int32_t OID, std::int32_t Relation, std::initializer_list<std::pair<PT, double>> Times)
    {
        TElementInput in;
        in.ItemType = Item;
        in.ObjectType = TObjectType::otInventory;
        in.OID = OID;
        // Takes the OID of the parent row, not its list index: the method row below passes -2 to
        // stand under the object with OID -2.
        in.RelationIndex = Relation;
        const int index = model.GetElements().AddElement(in);
        TCalcElement &row = *model.GetElements().GetElement(index);
        for (auto [period, time] : Times)
            row.Times[std::size_t(Ord(period))] = time;
        return index;
    }
    calc::TCalcModel model;
};

TEST_F(TraceTextsTest, ShownTimeAndPeriodTypesLookAtTheRowsUnderARow)
{
    const int object = add(TItemType::itObject, -2, 0, {});
    add(TItemType::itMethod, -3, -2, {{PT::ptPeriodic2, 4}});
    const int lone = add(TItemType::itObject, -4, 0, {{PT::ptPeriod3Trim8, 1}});
    auto &rows = model.GetElements();
    EXPECT_TRUE(rows.HasShownTime(object));
    // The object row has no time of its own; the period comes from the method row under it.
    EXPECT_EQ(rows.GetTimePeriodTypes(object), TPeriodTypes{PT::ptPeriodic2});
    // A trim round that is not shown has time but no shown time.
    EXPECT_FALSE(rows.HasShownTime(lone));
    EXPECT_EQ(rows.GetTimePeriodTypes(lone), TPeriodTypes{PT::ptPeriod3Trim8});
}

TEST_F(TraceTextsTest, ParameterNamesFallBackToTheirShortTexts)
{
    model.SetParamText(1, QStringLiteral("Chairs"));
    model.SetParamText(12, QStringLiteral("Beds"));
    model.SetWPParameterText(9, QStringLiteral("Frames"));
    // Two names are joined by "*". A parameter without a text falls back to its short form, so 2
    // gives "P2". Area and circumference add no text, but an amount in first place empties the
    // result even when the second parameter has a name, as the sixth case shows.
    struct TCase {
        PA A, B;
        const char *Expected;
    } const cases[] = {
        {PA::ptParameter1, PA::ptAmount, "Chairs"},
        {PA::ptParameter2, PA::ptAmount, "P2"},
        {PA::ptParameter12, PA::ptWPParameter9, "Beds*Frames"},
        {PA::ptPersons, PA::ptParameter20, "Persons*P20"},
        {PA::ptAreaBased, PA::ptParameter1, "Chairs"},
        {PA::ptAmount, PA::ptParameter1, ""},
        {PA::ptWPParameter1, PA::ptCircumBased, "WP1"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(model.GetElements().GetParameterNameText(c.A, c.B), QLatin1String(c.Expected)) << c.Expected;
}

} // namespace
} // namespace kv::test
