// The rows of a calculation model: layout, placement, model floor rows, deleting, amounts, sums
// and the calculation of one row.

#include "app/calc/tests/CalcFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace kv::test {
namespace {

using calc::TCalcElement;
using calc::TCalcElements;
using calc::TElementInput;
using K = TFreqPeriodType;
using PT = TPeriodType;
using IT = TItemType;
using OT = TObjectType;
using MF = TModelFloorType;
using PA = TParameterType;

// A model with hourly rates of its own, to see the rate part of the costs.
class RatedModel : public calc::TCalcModel {
public:
    // Per hour. A row's costs take rate / 6000 for each unit of time, there being 6000
    // centiminutes in an hour: 300 adds 0.05 per unit.
    double rate = 0;
    // Has no setter that calculates, so a test that changes it has to calculate the rows again
    // itself.
    bool workPlan = false;
    bool varied = false; // a rate of its own per period, object and work type
    // With varied set, the period weighs 10, the object type 3 and the work type 1. A rate taken
    // for the next period is then off by 10, which the cost check of the recalculation test would
    // see.
    double GetCustomerCostPerHour(TPeriodType P, TObjectType O, TWorkType W) const override
    {
        return varied ? rate + 10 * Ord(P) + 3 * Ord(O) + Ord(W) : rate;
    }
    bool IsWorkPlanModel() const override { return workPlan; }
};

// Works on a model of its own, rated, so that the hourly rate and the work plan switch can be
// chosen per test. Rows are added without a basis set, which leaves their values as the test gives
// them.
class CalcElementsTest : public CalcTest {
protected:
    CalcElementsTest()
    {
        withCalendar(rated);
        // With these two ways of costing off, the costs checked below are the unit cost part plus
        // the part from the hourly rate.
        rated.SetCalcWorkPlanBasedCosts(false);
        rated.SetCalcDepartmentBasedCosts(false);
    }
    TCalcElements &rows() { return rated.GetElements(); }
    // Adds a new row and answers its index, or -1 if the row is refused. OIDs of new rows count
    // down, the first being -2. The amount is not set here, so tests that calculate have to give
    // the row one.
    int add(IT Item, OT Type, const QString &ID, std::int32_t Relation = -1)
    {
        rows().NextNewRecID();
        TElementInput in;
        in.DBType = TDBType::dbBasisModel;
        in.ItemType = Item;
        in.ObjectType = Type;
        in.IDText = ID;
        in.New = true;
        in.RelationIndex = Relation;
        in.OID = rows().GetNewRecCounter();
        return rows().AddElement(in);
    }
    // The IDs of one type's rows in their order. The limit on the item type leaves out the header
    // and space rows.
    QStringList ids(OT Type)
    {
        QStringList out;
        for (int i = 0; i < rows().Count(); ++i)
            if (rows().GetElement(i)->ObjectType == Type && Ord(rows().GetElement(i)->ItemType) <= 4)
                out << rows().GetElement(i)->IDText;
        return out;
    }
    // An inventory object row with one execution of Count x Kind in period connection Connection.
    TCalcElement &freqRow(K Kind, int Count, PT Connection)
    {
        // The reference is used after further rows were added, which relies on a row keeping its
        // address while the collection grows.
        TCalcElement &row = *rows().GetElement(add(IT::itObject, OT::otInventory, QStringLiteral("R")));
        // Makes the row calculate with the Loc fields set next and not with a looked-up frequency.
        row.UseLocalFreq = true;
        row.LocFreqMultiDiv = Count;
        row.LocFreqPeriodType = Kind;
        row.LocPeriodType = Connection;
        row.WorkType = TWorkType::wtCleaning;
        row.Amount = 1;
        // Round values for easy checking: a time is the occurrences x 100, the unit cost part 5 x
        // the daily factor.
        row.Time = 100;
        row.Cost = 5;
        return row;
    }
    // Asks the model directly for the occurrences a row made by freqRow should get, so type, work
    // type, parameters and lock here have to match that row. State is the ordinal of the period:
    // 1, 3 and 5 are the three periods. Extra receives the trim part and Raw the daily factor;
    // both may be left out.
    double occ(K Kind, int State, double Count, double *Extra = nullptr, double *Raw = nullptr)
    {
        double e = 0, r = 0, re = 0;
        const double o = rated.CalcPeriodOccurrences(Kind, EnumValue<PT>(State), Count, OT::otInventory,
                                                     TWorkType::wtCleaning, PA::ptAmount, PA::ptAmount, false,
                                                     MF::mftNo, e, r, re);
        if (Extra)
            *Extra = e;
        if (Raw)
            *Raw = r;
        return o;
    }
    // Goes by OID because the row may have moved since it was added.
    void calc(const TCalcElement &Row) { rows().CalcElementAt(rows().IndexOfOID(Row.OID)); }

    RatedModel rated;
};

// Two rows for each of seven sections, a header and a space row, are there before anything is
// added. Many tests use the count of 14 to say that nothing else is left.
TEST_F(CalcElementsTest, ANewCollectionHoldsTheSectionRows)
{
    const TCalcElements &r = rows();
    ASSERT_EQ(r.Count(), 14);
    const OT order[] = {OT::otFloor, OT::otInventory, OT::otWall,    OT::otCeiling,
                        OT::otWindow, OT::otSuppTime, OT::otOutdoor};
    // i / 2 gives the section and i % 2 the kind: rows 0 and 1 are the floor's header and space,
    // rows 2 and 3 those of the inventory.
    for (int i = 0; i < 14; ++i) {
        const TCalcElement &row = *r.GetElement(i);
        EXPECT_EQ(row.ObjectType, order[i / 2]) << i;
        EXPECT_EQ(row.ItemType, i % 2 ? IT::itSpace : IT::itHeader) << i;
        EXPECT_EQ(row.PlanType, TPlanType::ptAllPlanTypes);
        EXPECT_TRUE(row.Locked && !row.New && row.OID == 0 && row.RelationIndex == 0);
    }
    // The start of the counter for new rows. It is stepped before use, so -1 itself is given to no
    // row and can stand for no row.
    EXPECT_EQ(r.GetNewRecCounter(), -1);
    EXPECT_EQ(r.GetFloorPos(), -1);
    // Indexes and OIDs that do not exist are answered and not refused: null, -1, an empty text or
    // an amount of 0.
    EXPECT_EQ(r.GetElement(-1), nullptr);
    EXPECT_EQ(r.GetElement(14), nullptr);
    EXPECT_EQ(r.OIDAt(14), -1);
    EXPECT_EQ(r.IndexOfOID(-7), -1);
    EXPECT_EQ(r.FindElementByOID(-7), nullptr);
    EXPECT_EQ(r.GetIDTextOfOID(-7), QString());
    EXPECT_EQ(r.GetAmount(99), 0);

    // The 30-value families are published under their names.
    const TClassInfo &cls = TCalcElement::StaticClassInfo();
    for (const char *name : {"Period1Time", "Period2Trim3Time", "SpringCleanTime", "Periodic2Cost",
                             "Period3Trim8Cost", "AvgDailyFactorP1Trim", "AvgDailyFactorSpring",
                             "AvgDailyFactorP3Trim8", "GlobalFreqText", "ModelFloorType"})
        EXPECT_NE(cls.FindProperty(QString::fromLatin1(name)), nullptr) << name;
    TCalcElement &row = *rows().GetElement(0);
    // Writing by name has to reach the same place in the array that GetTime reads by the ordinal
    // of the period.
    cls.FindProperty(QStringLiteral("Period2Trim3Time"))->Set(row, 4.5);
    EXPECT_EQ(row.GetTime(Ord(PT::ptPeriod2Trim3)), 4.5);
    EXPECT_EQ(TCalcElements::StaticClassInfo().FindProperty(QStringLiteral("FloorPos"))->Get(rows()).toInt(), -1);
}

// Checks that the maxima of Keys asked at once are those asked one key at a time; answers how
// many of them are not 0.
int factorsOfEachKey(const TCalcElements &Rows, const std::vector<TCalcElements::TFactorKey> &Keys)
{
    const std::vector<double> factors = Rows.GetMaxAvgDailyFactors(Keys);
    // A difference in size does not stop the test, so the loop below is bounded by both sizes.
    EXPECT_EQ(factors.size(), Keys.size());
    int nonZero = 0;
    for (std::size_t k = 0; k < Keys.size() && k < factors.size(); ++k) {
        // Exact equality is meant, because both ways have to take the same steps. A result that is
        // not a number fails as well, since it equals nothing, not even itself.
        const double one = Rows.GetMaxAvgDailyFactor(Keys[k].PeriodType, Keys[k].ObjectType, Keys[k].WorkType);
        EXPECT_EQ(factors[k], one) << Ord(Keys[k].PeriodType) << " " << Ord(Keys[k].ObjectType) << " " << Ord(Keys[k].WorkType);
        // Lets the caller check that enough keys had a factor; a comparison of zeros alone would
        // prove little.
        nonZero += one != 0;
    }
    return nonZero;
}

// Every published value of Row but those named in Keep set to a stale one, and its object too.
void makeStale(TCalcElement &Row, std::initializer_list<const char *> Keep = {})
{
    // Goes through the published properties, so one that is added later is made stale too without
    // a change here. Read-only ones are skipped, as they cannot be set.
    for (const TPropInfo *p : TCalcElement::StaticClassInfo().Properties()) {
        if (p->ReadOnly() || std::any_of(Keep.begin(), Keep.end(), [p](const char *Name) { return p->Name == QLatin1String(Name); }))
            continue;
        switch (p->Kind) {
        // A value binary floating point holds exactly, so it reads back unchanged.
        case TTypeKind::tkFloat: p->Set(Row, 7.25); break;
        case TTypeKind::tkString: p->Set(Row, QStringLiteral("stale")); break;
        case TTypeKind::tkBoolean: p->Set(Row, true); break;
        case TTypeKind::tkInteger: case TTypeKind::tkEnumeration: p->Set(Row, 1); break;
        // Properties of other kinds keep what they hold.
        default: break;
        }
    }
    // Only a mark that is not null; it points to no object of that class and must not be followed.
    // The tests compare the field with null after the rows were made again.
    Row.CustomObject = reinterpret_cast<TCustomObject *>(&Row);
}

// A reset collection makes its rows again from those it let go: nothing a row held before
// (names, amounts, frequencies, times) shows in the rows of the next level.
TEST_F(CalcElementsTest, RowsAfterAResetHoldNothingOfTheRowsBefore)
{
    // Used before and after the reset. Both runs have to start from the same counter, or the OIDs
    // would differ.
    const auto fill = [this] {
        for (const char *id : {"DESK", "CHAIR", "LAMP"})
            add(IT::itObject, OT::otInventory, QLatin1String(id));
        add(IT::itObject, OT::otFloor, QStringLiteral("CARPET"));
    };
    const std::vector<const TPropInfo *> &props = TCalcElement::StaticClassInfo().Properties();
    // Copies each published value of each row, so the snapshot is not touched by what happens to
    // the rows later.
    const auto published = [&] {
        std::vector<QVariantList> rowValues;
        for (int i = 0; i < rows().Count(); ++i) {
            QVariantList values;
            for (const TPropInfo *p : props)
                values << p->Get(*rows().GetElement(i));
            rowValues.push_back(values);
        }
        return rowValues;
    };
    fill();
    const std::vector<QVariantList> fresh = published();
    for (int i = 0; i < rows().Count(); ++i) {
        // The section rows are made stale as well, kinds and OIDs included; the reset has to give
        // those back their values too.
        makeStale(*rows().GetElement(i));
    }
    rows().Reset();
    fill();
    const std::vector<QVariantList> again = published();
    // The loops read both lists by the same index, so different lengths must stop the test here.
    ASSERT_EQ(again.size(), fresh.size());
    for (std::size_t i = 0; i < fresh.size(); ++i)
        for (std::size_t k = 0; k < props.size(); ++k)
            EXPECT_EQ(again[i][qsizetype(k)], fresh[i][qsizetype(k)])
                << "row " << i << ", " << props[k]->Name.toStdString() << ": "
                << again[i][qsizetype(k)].toString().toStdString();
    // Not covered by the comparison above, as the object is set beside the properties and not
    // through them.
    for (int i = 0; i < rows().Count(); ++i)
        EXPECT_EQ(rows().GetElement(i)->CustomObject, nullptr) << i;
}

// Here the rows go one at a time and by three different calls, while the section rows stay. The
// rows added afterwards are compared with those of a model that never held any others.
TEST_F(CalcElementsTest, RowsAddedAfterRemovalsHoldNothingOfTheRemovedRows)
{
    // Takes the OID from the caller and leaves the counter for new rows alone.
    const auto put = [](TCalcElements &Rows, IT Item, OT Type, const char *ID, std::int32_t OID,
                        std::int32_t Relation, TDBType Kind = TDBType::dbLevel) {
        TElementInput in;
        in.DBType = Kind;
        in.ItemType = Item;
        in.ObjectType = Type;
        in.IDText = QLatin1String(ID);
        in.OID = OID;
        in.RelationIndex = Relation;
        return Rows.AddElement(in);
    };
    // Owners come before their methods, since a method without its owner row is refused. The floor
    // row gets its OID from the counter, and as put does not step it, both models give the same
    // one and the rows can be compared with their OIDs.
    const auto fill = [&](TCalcElements &Rows) {
        put(Rows, IT::itObject, OT::otWall, "PANEL", 50, 0);
        put(Rows, IT::itMethod, OT::otWall, "WASH", 51, 50);
        put(Rows, IT::itObject, OT::otInventory, "DESK", 52, 0);
        Rows.AddModelFloor(QStringLiteral("FLOOR"), TDBType::dbLevel);
    };
    const std::vector<const TPropInfo *> &props = TCalcElement::StaticClassInfo().Properties();
    const auto published = [&](const TCalcElements &Rows) {
        std::vector<QVariantList> out;
        for (int i = 0; i < Rows.Count(); ++i) {
            QVariantList values;
            for (const TPropInfo *p : props)
                values << p->Get(*Rows.GetElement(i));
            out.push_back(values);
        }
        return out;
    };
    // Rows removed one by one, with the rows under them and by owner kind, each full of values.
    const int desk = put(rows(), IT::itObject, OT::otInventory, "CHAIR", 10, 0);
    put(rows(), IT::itMethod, OT::otInventory, "DUST", 11, 10);
    // The only row of this kind, so the removal by kind below takes exactly this one.
    put(rows(), IT::itObject, OT::otFloor, "CARPET", 12, 0, TDBType::dbBasisModel);
    put(rows(), IT::itObject, OT::otWall, "TILE", 13, 0);
    ASSERT_GE(desk, 0);
    for (int i = 0; i < rows().Count(); ++i) {
        TCalcElement &row = *rows().GetElement(i);
        // Section rows are not removed in this test, so stale values in them would stay and spoil
        // the comparison.
        if (Ord(row.ItemType) < 1 || Ord(row.ItemType) > 4)
            continue;
        // The removals need these four: a row is found by its OID, its methods by their relation
        // and item type, and the rows of one kind by DBType.
        makeStale(row, {"ItemType", "OID", "RelationIndex", "DBType"});
    }
    // Takes CHAIR and, with it, DUST, the method that names it as owner.
    rows().DeleteElement(rows().IndexOfOID(10));
    rows().DeleteElementsOfDBType(TDBType::dbBasisModel);
    // Together the three calls have removed all four rows, TILE being the last.
    rows().RemoveRow(rows().IndexOfOID(13));
    ASSERT_EQ(rows().Count(), 14) << "the section rows are left";

    fill(rows());
    // The reference: the same rows in a collection that had no rows to give up before.
    RatedModel fresh;
    fill(fresh.GetElements());
    const std::vector<QVariantList> again = published(rows()), expected = published(fresh.GetElements());
    ASSERT_EQ(again.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        for (std::size_t k = 0; k < props.size(); ++k)
            EXPECT_EQ(again[i][qsizetype(k)], expected[i][qsizetype(k)])
                << "row " << i << ", " << props[k]->Name.toStdString() << ": "
                << again[i][qsizetype(k)].toString().toStdString();
    for (int i = 0; i < rows().Count(); ++i) {
        EXPECT_EQ(rows().GetElement(i)->CustomObject, nullptr) << i;
        // A row has to belong to the collection it is in now.
        EXPECT_EQ(rows().GetElement(i)->GetOwner(), &rows()) << i;
    }
}

// IDs are added out of order so that the place of each row is the work of the add. Rows that are
// refused must leave nothing behind, which the count at the end confirms.
TEST_F(CalcElementsTest, RowsTakeTheirPlaceInTheirSection)
{
    add(IT::itObject, OT::otFloor, QStringLiteral("10"));
    add(IT::itObject, OT::otFloor, QStringLiteral("9"));
    add(IT::itObject, OT::otFloor, QStringLiteral("A"));
    // The first row added, with ID 10: the counter starts at -1 and is stepped before it is read.
    const std::int32_t ten = rows().GetElement(rows().IndexOfOID(-2))->OID;
    add(IT::itMethod, OT::otFloor, QStringLiteral("m1"), ten);
    add(IT::itMethod, OT::otFloor, QStringLiteral("m2"), ten);
    // Texts led by digits go by their number, 9 before 10, where a plain text order would turn
    // them round, and before those led by a letter. Methods stand directly under their owner.
    EXPECT_EQ(ids(OT::otFloor), (QStringList{"9", "10", "m1", "m2", "A"}));
    EXPECT_EQ(add(IT::itMethod, OT::otFloor, QStringLiteral("x"), -99), -1); // no owner row
    // Headers belong to the fixed layout and cannot be added.
    EXPECT_EQ(add(IT::itHeader, OT::otFloor, QStringLiteral("x")), -1);

    const int group = add(IT::itGroup, OT::otWall, QStringLiteral("G"));
    const std::int32_t groupOID = rows().OIDAt(group);
    add(IT::itGrpObj, OT::otWall, QStringLiteral("first"), groupOID);
    add(IT::itGrpObj, OT::otWall, QStringLiteral("second"), groupOID);
    // A group object goes in right after its group, so the one added last stands first.
    EXPECT_EQ(ids(OT::otWall), (QStringList{"G", "second", "first"}));
    EXPECT_EQ(rows().GetElement(group - 1)->ItemType, IT::itHeader);
    // Five rows in the floor section and three in the wall section; the two refused ones did not
    // count.
    EXPECT_EQ(rows().Count(), 14 + 8);

    // Brings back the section rows alone and starts the counter again.
    rows().Reset();
    EXPECT_EQ(rows().Count(), 14);
    EXPECT_EQ(rows().GetNewRecCounter(), -1);
}

// With ordered adds on, each row takes the place it takes without them: texts in any order, ties,
// digit-led texts, sections taking turns, and rows inserted, rewritten or removed in between.
TEST_F(CalcElementsTest, OrderedAddsPlaceEachRowWhereItGoesWithoutThem)
{
    // The steps besides the adds act on the first object of the type, so they change rows that lie
    // before the row added last.
    enum class TStep { Object, Group, MethodUnderFirst, RewriteFirst, RemoveFirst };
    struct TAdd {
        TStep Step;
        OT Type;
        const char *ID;
    };
    using S = TStep;
    const OT F = OT::otFloor, W = OT::otWall;
    // Each list is run with and without ordered adds. The last three change rows between two adds:
    // a method put under A moves C down by one, the removal of A moves it up by one, and a rewrite
    // leaves the texts out of order. A place remembered from the last add no longer fits then.
    const struct {
        const char *Name;
        std::vector<TAdd> Steps;
    } cases[] = {
        {"ascending", {{S::Object, F, "A"}, {S::Object, F, "B"}, {S::Object, F, "C"}, {S::Object, F, "D"}}},
        {"descending", {{S::Object, F, "D"}, {S::Object, F, "C"}, {S::Object, F, "B"}, {S::Object, F, "A"}}},
        {"mixed", {{S::Object, F, "B"}, {S::Object, F, "D"}, {S::Object, F, "A"}, {S::Object, F, "C"}, {S::Object, F, "E"}}},
        {"ties", {{S::Object, F, "a"}, {S::Object, F, "A"}, {S::Object, F, "b"}, {S::Object, F, "B"}, {S::Object, F, "a"}}},
        {"digits", {{S::Object, F, "9"}, {S::Object, F, "10"}, {S::Object, F, "5"}, {S::Object, F, "100"}, {S::Object, F, "A"}, {S::Object, F, " x"}}},
        {"sections in turn", {{S::Object, F, "B"}, {S::Object, W, "A"}, {S::Object, F, "C"}, {S::Object, W, "B"}, {S::Object, F, "A"}}},
        {"groups", {{S::Object, W, "B"}, {S::Group, W, "C"}, {S::Object, W, "D"}, {S::Group, W, "A"}, {S::Object, W, "E"}}},
        {"method before the last", {{S::Object, F, "A"}, {S::Object, F, "C"}, {S::MethodUnderFirst, F, "m"}, {S::Object, F, "D"}, {S::Object, F, "B"}}},
        {"rewritten before the last", {{S::Object, F, "A"}, {S::Object, F, "C"}, {S::RewriteFirst, F, "Z"}, {S::Object, F, "D"}}},
        {"removed before the last", {{S::Object, F, "A"}, {S::Object, F, "C"}, {S::RemoveFirst, F, ""}, {S::Object, F, "D"}, {S::Object, F, "B"}}},
    };
    // Answers -1 if there is no object of the type yet; in the lists above an object is added
    // before such a step.
    const auto firstObject = [this](OT Type) {
        for (int i = 0; i < rows().Count(); ++i)
            if (rows().GetElement(i)->ObjectType == Type && rows().GetElement(i)->ItemType == IT::itObject)
                return i;
        return -1;
    };
    const auto layout = [&](const std::vector<TAdd> &Steps, bool Ordered) {
        // Both runs have to start from the same rows and the same counter. The ordered adds begin
        // only after the reset.
        rows().Reset();
        if (Ordered)
            rows().BeginOrderedAdds();
        for (const TAdd &a : Steps) {
            const QString id = QString::fromLatin1(a.ID);
            switch (a.Step) {
            case S::Object: add(IT::itObject, a.Type, id); break;
            case S::Group: add(IT::itGroup, a.Type, id); break;
            case S::MethodUnderFirst: add(IT::itMethod, a.Type, id, rows().OIDAt(firstObject(a.Type))); break;
            case S::RewriteFirst: {
                const int at = firstObject(a.Type);
                TElementInput in;
                in.ItemType = IT::itObject;
                in.ObjectType = a.Type;
                in.OID = rows().OIDAt(at);
                in.IDText = id;
                // With false the row at this index is rewritten where it stands. It does not move
                // to the place its new text would give it, and the OID is passed along because the
                // input replaces the old one.
                rows().PutElement(false, at, in);
                break;
            }
            case S::RemoveFirst: rows().DeleteElement(firstObject(a.Type)); break;
            }
        }
        if (Ordered)
            rows().EndOrderedAdds();
        QStringList out;
        for (int i = 0; i < rows().Count(); ++i) {
            const TCalcElement &row = *rows().GetElement(i);
            // Type, kind and text for each row, section rows included, so a row that landed in the
            // wrong section shows too.
            out << QStringLiteral("%1 %2 %3").arg(Ord(row.ObjectType)).arg(Ord(row.ItemType)).arg(row.IDText);
        }
        return out;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(layout(c.Steps, true), layout(c.Steps, false));
    }
    // The shortcut ends with the ordered adds: a rewrite after them is not seen through it.
    layout({{S::Object, F, "A"}, {S::Object, F, "C"}}, true);
    TCalcElement &first = *rows().GetElement(firstObject(F));
    // Written directly into the row, past the collection, which has no way of noticing it.
    first.IDText = QStringLiteral("Z");
    add(IT::itObject, F, QStringLiteral("D"));
    // The place is sought from the top: D goes before Z, the first text greater than it. Starting
    // from the row added last, C, would have put D at the end.
    EXPECT_EQ(ids(F), (QStringList{"D", "Z", "C"}));
}

// A model floor row can hold methods whose meaning lies in their type: the type alone sets the
// period, the kind of frequency and the locks. The floor has to be there first, and a new floor
// takes the old one's methods away with it.
TEST_F(CalcElementsTest, ModelFloorRows)
{
    // Refused, because there is no floor row yet for the method to belong to.
    EXPECT_EQ(rows().AddFloorMethod(MF::mftNormalMet1P1, QStringLiteral("N"), TDBType::dbBasisModel), -1);
    rows().AddModelFloor(QStringLiteral("F1"), TDBType::dbBasisModel);
    const std::int32_t first = rows().GetFloorPos();
    // The floor position is the OID of the floor row, not an index. As a new row it lies below the
    // -1 that stands for no floor.
    EXPECT_LT(first, -1);
    const int normal = rows().AddFloorMethod(MF::mftThoroughMet1P2, QStringLiteral("T"), TDBType::dbBasisModel);
    ASSERT_GE(normal, 0);
    const TCalcElement &method = *rows().GetElement(normal);
    EXPECT_EQ(method.RelationIndex, first);
    // Period and kind follow from the type: thorough and P2 give weekly thorough work connected to
    // period 2, without any of it being passed in.
    EXPECT_EQ(method.LocPeriodType, PT::ptPeriod2);
    EXPECT_EQ(method.LocFreqPeriodType, K::fptWeeklyThorough);
    EXPECT_TRUE(method.UseLocalFreq && method.LockedAmountFactor && method.Locked && method.New);
    const int spring = rows().AddFloorMethod(MF::mftSpringMet2, QStringLiteral("S"), TDBType::dbBasisModel);
    EXPECT_EQ(rows().GetElement(spring)->LocFreqPeriodType, K::fptSpring);
    EXPECT_EQ(rows().GetModelFloorIDText(MF::mftThoroughMet1P2), QStringLiteral("T"));
    EXPECT_FALSE(rows().ModelFloorIDChanged(MF::mftThoroughMet1P2, QStringLiteral("T")));
    // There is no row of this type, so a text that is not empty counts as a change, even though
    // another method has the same one.
    EXPECT_TRUE(rows().ModelFloorIDChanged(MF::mftTrimMet1P1, QStringLiteral("T")));

    rows().AddModelFloor(QStringLiteral("F2"), TDBType::dbBasisModel);
    EXPECT_NE(rows().GetFloorPos(), first);
    // The methods T and S went with F1, and F2 stands alone.
    EXPECT_EQ(ids(OT::otFloor), QStringList{"F2"});
    EXPECT_TRUE(rows().DeletedRecords().empty()); // new rows leave no trace
    rows().DeleteModelFloorRow(MF::mftFloor);
    // Deleting the floor row resets the position as well, which otherwise would name a row that is
    // gone.
    EXPECT_EQ(rows().GetFloorPos(), -1);
    EXPECT_EQ(rows().Count(), 14);
}

// An input handed over gives the row a copied one gives, and a copied one stays as it was.
TEST_F(CalcElementsTest, AnInputHandedOverGivesTheRowACopyGives)
{
    const auto input = [](IT Item, OT Type, const char *ID, std::int32_t OID, std::int32_t Relation) {
        TElementInput in;
        in.DBType = TDBType::dbLevel;
        in.ItemType = Item;
        in.ObjectType = Type;
        in.IDText = QLatin1String(ID);
        in.NameText = QStringLiteral("name of ") + QLatin1String(ID);
        in.UnitText = QStringLiteral("m2");
        in.Formula = QStringLiteral("A*2");
        in.GlobalFreqText = QStringLiteral("2W");
        in.OID = OID;
        in.RelationIndex = Relation;
        // Gives each row an amount of its own, so a mix-up of rows would show here too.
        in.Amount = OID;
        return in;
    };
    // B comes before A to make the second add move the first row, and each owner stands before the
    // rows that name it.
    const TElementInput inputs[] = {input(IT::itObject, OT::otWall, "B", 1, 0), input(IT::itObject, OT::otWall, "A", 2, 0),
                                    input(IT::itMethod, OT::otWall, "M", 3, 2), input(IT::itGroup, OT::otFloor, "G", 4, 0),
                                    input(IT::itGrpObj, OT::otFloor, "GO", 5, 4)};
    RatedModel copied, handed;
    for (const TElementInput &in : inputs) {
        // A full copy from before the call, to see whether the add changed an input it was only
        // lent.
        const TElementInput before = in;
        const int a = copied.GetElements().AddElement(in);
        EXPECT_EQ(in.IDText, before.IDText);
        EXPECT_EQ(in.NameText, before.NameText);
        EXPECT_EQ(in.GlobalFreqText, before.GlobalFreqText);
        // A second copy is handed over, as the inputs are constant and a moved-from one could not
        // be compared any more.
        TElementInput moved = in;
        EXPECT_EQ(handed.GetElements().AddElement(std::move(moved)), a);
    }
    ASSERT_EQ(copied.GetElements().Count(), handed.GetElements().Count());
    // Walks the rows by index, so the order is compared along with the values.
    for (int i = 0; i < copied.GetElements().Count(); ++i) {
        const TCalcElement &x = *copied.GetElements().GetElement(i), &y = *handed.GetElements().GetElement(i);
        EXPECT_EQ(x.OID, y.OID) << i;
        EXPECT_EQ(x.ItemType, y.ItemType) << i;
        EXPECT_EQ(x.IDText, y.IDText) << i;
        EXPECT_EQ(x.NameText, y.NameText) << i;
        EXPECT_EQ(x.UnitText, y.UnitText) << i;
        EXPECT_EQ(x.Formula, y.Formula) << i;
        EXPECT_EQ(x.GlobalFreqText, y.GlobalFreqText) << i;
        EXPECT_EQ(x.Amount, y.Amount) << i;
        EXPECT_EQ(x.RelationIndex, y.RelationIndex) << i;
    }
}

// Only a row that was stored before has to be remembered when it is deleted. New rows vanish
// without a record, also when they go together with a stored owner.
TEST_F(CalcElementsTest, DeletingAStoredRowRemembersIt)
{
    TElementInput stored;
    // The new mark is left unset, and that makes this a stored row.
    stored.DBType = TDBType::dbLevel;
    stored.ItemType = IT::itObject;
    stored.ObjectType = OT::otWindow;
    stored.OID = 7;
    stored.IDText = QStringLiteral("W");
    rows().AddElement(stored);
    // Both methods are new. They are deleted with their owner below but leave no record, so one
    // entry is expected and not three.
    add(IT::itMethod, OT::otWindow, QStringLiteral("m1"), 7);
    add(IT::itMethod, OT::otWindow, QStringLiteral("m2"), 7);
    const int fresh = add(IT::itObject, OT::otWindow, QStringLiteral("X"));
    rows().DeleteElement(fresh);
    EXPECT_TRUE(rows().DeletedRecords().empty());
    // The index is looked up again because rows were added and deleted since.
    rows().DeleteElement(rows().IndexOfOID(7));
    EXPECT_EQ(rows().Count(), 14);
    ASSERT_EQ(rows().DeletedRecords().size(), 1u);
    EXPECT_EQ(rows().DeletedRecords()[0].OID, 7);
    EXPECT_EQ(rows().DeletedRecords()[0].DBType, TDBType::dbLevel);
    EXPECT_EQ(rows().DeletedRecords()[0].ObjectType, OT::otWindow);
    rows().DeleteElement(99); // outside: nothing
    rows().ForgetDeleted(0);
    EXPECT_TRUE(rows().DeletedRecords().empty());
}

// First the table itself, then how a row's amount builds on its owner's: a method takes the amount
// of its object, a group object multiplies its own by that of its group.
TEST_F(CalcElementsTest, AmountsByTheParameterTable)
{
    rated.SetAreaNetto(50);
    rated.SetParam1Value(3);
    rated.SetHeight(2);
    struct Case {
        PA a, b;
        double amount, result;
    };
    // With area 50, first parameter 3 and height 2: area and parameter give 2 x 50 x 3 = 300,
    // volume gives 1 x 50 x 2 = 100. A plain amount ignores the second parameter and stays 2, a
    // formula parameter without a formula gives 0, and the second parameter with ordinal 36
    // changes nothing: 2 x 50 = 100.
    for (const Case &c : {Case{PA::ptAreaBased, PA::ptParameter1, 2, 300}, Case{PA::ptAmount, PA::ptParameter1, 2, 2},
                          Case{PA::ptParameterFormula, PA::ptAmount, 2, 0},
                          Case{PA::ptAreaBased, EnumValue<PA>(36), 2, 100},
                          Case{PA::ptVolumeBased, PA::ptAmount, 1, 100}})
        EXPECT_DOUBLE_EQ(rows().CalcAmount(c.a, c.b, c.amount, TRoundType::rtNotRounded), c.result)
            << Ord(c.a) << " " << Ord(c.b);
    // Rounding up applies to the result, 2.4 to 3.
    EXPECT_DOUBLE_EQ(rows().CalcAmount(PA::ptAmount, PA::ptAmount, 2.4, TRoundType::rtAlwaysUp), 3);

    const int object = add(IT::itObject, OT::otInventory, QStringLiteral("O"));
    rows().GetElement(object)->Amount = 4;
    const int method = add(IT::itMethod, OT::otInventory, QStringLiteral("M"), rows().OIDAt(object));
    // The method has no amount of its own set; it takes the 4 of the object.
    EXPECT_EQ(rows().GetAmount(method), 4);
    const int group = add(IT::itGroup, OT::otInventory, QStringLiteral("G"));
    rows().GetElement(group)->Amount = 3;
    rows().GetElement(group)->LockedAmountFactor = true;
    rows().GetElement(group)->ParameterA = PA::ptParameter1;
    const int member = add(IT::itGrpObj, OT::otInventory, QStringLiteral("g"), rows().OIDAt(group));
    rows().GetElement(member)->Amount = 2;
    // The group has 3 x 3 = 9 from its amount and the first parameter, and the member has 2 of it:
    // 18.
    EXPECT_EQ(rows().GetAmount(member), 2 * 9);
    // The parameter and the lock come from the group, not from the member's own fields.
    EXPECT_EQ(rows().GetParameterA(member), PA::ptParameter1);
    EXPECT_TRUE(rows().GetLockedAmountFactor(member));
    rows().GetElement(group)->ParameterA = PA::ptAmount;
    // Without the parameter the group counts 3, so the member has 2 x 3.
    EXPECT_EQ(rows().GetAmount(member), 6);
    rows().GetElement(member)->RelationIndex = -99; // owner gone
    // A missing owner gives 0 and not the member's own amount of 2.
    EXPECT_EQ(rows().GetAmount(member), 0);
    EXPECT_EQ(rows().GetParameterA(member), PA::ptAmount);
}

// GetRowInputs answers in one go what four separate calls do. The rows are chosen for the ways an
// owner can matter: present, nested, lost, or placed later in the list than the row that needs it.
TEST_F(CalcElementsTest, TheInputsOfARowAtOnceAreThoseAskedOneByOne)
{
    rated.SetAreaNetto(50);
    rated.SetParam1Value(3);
    // Owners with parameters and locks of their own, rows under them, an owner that follows its
    // method, a lost owner, a header and indexes outside the rows.
    const int object = add(IT::itObject, OT::otInventory, QStringLiteral("O"));
    // This reference and those below are used after more rows have been added.
    TCalcElement &o = *rows().GetElement(object);
    o.Amount = 4;
    o.ParameterA = PA::ptAreaBased;
    o.ParameterB = PA::ptParameter1;
    o.RoundType = TRoundType::rtAlwaysUp;
    add(IT::itMethod, OT::otInventory, QStringLiteral("M"), o.OID);
    const int group = add(IT::itGroup, OT::otInventory, QStringLiteral("G"));
    TCalcElement &g = *rows().GetElement(group);
    g.Amount = 3;
    g.LockedAmountFactor = true;
    g.ParameterA = PA::ptParameter1;
    const std::int32_t groupOID = g.OID;
    TCalcElement &member = *rows().GetElement(add(IT::itGrpObj, OT::otInventory, QStringLiteral("g"), groupOID));
    member.Amount = 2;
    member.ParameterA = PA::ptAreaBased; // its own parameters count for its own amount only
    add(IT::itMethod, OT::otInventory, QStringLiteral("m"), member.OID);
    // Added under a real owner first, as a method without one would be refused, and cut off from
    // it afterwards.
    const int lost = add(IT::itMethod, OT::otInventory, QStringLiteral("L"), groupOID);
    rows().GetElement(lost)->RelationIndex = -99;
    TCalcElement &early = *rows().GetElement(add(IT::itMethod, OT::otInventory, QStringLiteral("E"), o.OID));
    TCalcElement &later = *rows().GetElement(add(IT::itObject, OT::otWall, QStringLiteral("W")));
    later.Amount = 5;
    later.LockedAmountFactor = true;
    // Moved from an inventory object to a wall object. Sections keep their order, so the owner now
    // lies behind its method, and a walk that meets owners first would miss it.
    early.RelationIndex = later.OID;
    ASSERT_LT(rows().IndexOfOID(early.OID), rows().IndexOfOID(later.OID)) << "the owner follows its method";

    // Starts at -1 and ends at the count, so an index before the first row and one after the last
    // are asked as well.
    for (int i = -1; i <= rows().Count(); ++i) {
        const TCalcElements::TRowInputs in = rows().GetRowInputs(i);
        EXPECT_EQ(in.Amount, rows().GetAmount(i)) << i;
        EXPECT_EQ(in.LockedAmountFactor, rows().GetLockedAmountFactor(i)) << i;
        EXPECT_EQ(in.ParameterA, rows().GetParameterA(i)) << i;
        EXPECT_EQ(in.ParameterB, rows().GetParameterB(i)) << i;
    }
    const TCalcElements::TRowInputs under = rows().GetRowInputs(rows().IndexOfOID(member.OID));
    // The member has 2 x area 50 = 100 and the group 3 x parameter 3 = 9, which makes 900.
    EXPECT_EQ(under.Amount, 2 * 50 * 3 * 3) << "the member's amount times its group's";
    EXPECT_TRUE(under.LockedAmountFactor);
    EXPECT_EQ(under.ParameterA, PA::ptParameter1);
    const TCalcElements::TRowInputs before = rows().GetRowInputs(rows().IndexOfOID(early.OID));
    // The amount comes from the wall object further down, not from the 4 given to the object it
    // was added under.
    EXPECT_EQ(before.Amount, 5);
    EXPECT_TRUE(before.LockedAmountFactor);
}

// Times, costs and factors are written into the rows by hand and nothing is calculated, so the
// results show the summing rules alone.
TEST_F(CalcElementsTest, SumsAndTheLargestDailyFactor)
{
    // Index 1 is the first period; the other periods stay at 0.
    const auto row = [this](OT Type, TPlanType Plan, double Time, double Cost) -> TCalcElement & {
        TCalcElement &r = *rows().GetElement(add(IT::itObject, Type, QStringLiteral("X")));
        r.PlanType = Plan;
        r.WorkType = TWorkType::wtCleaning;
        r.Times[1] = Time;
        r.Costs[1] = Cost;
        return r;
    };
    row(OT::otInventory, TPlanType::ptPlanType0, 5e-8, 5e-8);
    // A time sum this small is given as 0, while the cost sum below keeps the same value.
    EXPECT_EQ(rows().GetPeriodTimeSum(PT::ptPeriod1, OT::otAllObjects, TPlanType::ptAllPlanTypes, TWorkType::wtAllTypes), 0);
    EXPECT_EQ(rows().GetPeriodCostSum(PT::ptPeriod1, OT::otAllObjects, TPlanType::ptAllPlanTypes, TWorkType::wtAllTypes), 5e-8);
    row(OT::otInventory, TPlanType::ptPlanType2, 2, 20);
    row(OT::otFloor, TPlanType::ptAllPlanTypes, 1, 10);
    const auto time = [this](OT T, TPlanType P) { return rows().GetPeriodTimeSum(PT::ptPeriod1, T, P, TWorkType::wtAllTypes); };
    const auto cost = [this](OT T, TPlanType P) { return rows().GetPeriodCostSum(PT::ptPeriod1, T, P, TWorkType::wtAllTypes); };
    // The tiny time is still part of a larger sum: the cut is made on the total and not on each
    // row. Asked without a plan type, the times of all three rows count.
    EXPECT_DOUBLE_EQ(time(OT::otAllObjects, TPlanType::ptNoPlanType), 3 + 5e-8);
    // For costs the same question counts only the row that belongs to all plan types: 10 and not
    // 30.
    EXPECT_DOUBLE_EQ(cost(OT::otAllObjects, TPlanType::ptNoPlanType), 10);
    // The row of plan type 2 with 20 and the one of all plan types with 10.
    EXPECT_DOUBLE_EQ(cost(OT::otAllObjects, TPlanType::ptPlanType2), 30);
    EXPECT_EQ(time(OT::otInventory, TPlanType::ptPlanType1), 0);
    EXPECT_DOUBLE_EQ(time(OT::otFloor, TPlanType::ptAllPlanTypes), 1);
    EXPECT_EQ(rows().GetPeriodTimeSum(PT::ptPeriod1, OT::otInventory, TPlanType::ptAllPlanTypes, TWorkType::wtService), 0);

    rows().Reset();
    // Sets only the kind and the factor of the first period; the frequency count does not matter,
    // as the factor is given.
    const auto factorRow = [this](K Kind, double Factor) {
        TCalcElement &r = *rows().GetElement(add(IT::itObject, OT::otFloor, QStringLiteral("F")));
        r.UseLocalFreq = true;
        r.LocFreqPeriodType = Kind;
        r.AvgDailyFactors[1] = Factor;
    };
    factorRow(K::fptWeeklyLight, 0.4);
    factorRow(K::fptWeeklyThorough, 0.2);
    factorRow(K::fptWeekly, 0.5);
    // Light and thorough rows add up before they compete with the others: 0.4 + 0.2 = 0.6 is more
    // than the weekly 0.5.
    EXPECT_DOUBLE_EQ(rows().GetMaxAvgDailyFactor(PT::ptPeriod1, OT::otFloor, TWorkType::wtAllTypes), 0.6);
    factorRow(K::fptWeekly, 0.7);
    // A single weekly row above the sum of light and thorough wins.
    EXPECT_DOUBLE_EQ(rows().GetMaxAvgDailyFactor(PT::ptPeriod1, OT::otAllObjects, TWorkType::wtAllTypes), 0.7);
    factorRow(K::fptDaily, 1.5);
    // The maximum is not capped at 1.
    EXPECT_DOUBLE_EQ(rows().GetMaxAvgDailyFactor(PT::ptPeriod1, OT::otFloor, TWorkType::wtAllTypes), 1.5);
}

// The factors of many keys from one walk equal the factor of each key on its own: rows out of
// section order (the walk of a type ends at its first row past the section), rows of the "all"
// types, light and thorough rows below and above a factor of 1, rows that are not counted.
TEST_F(CalcElementsTest, TheFactorsOfManyKeysAreTheFactorsOfEachKey)
{
    const OT types[] = {OT::otFloor, OT::otInventory, OT::otWall, OT::otAllObjects, OT::otOutdoor, OT::otFloor};
    const K kinds[] = {K::fptWeeklyLight, K::fptWeeklyThorough, K::fptWeekly, K::fptDaily};
    const IT items[] = {IT::itObject, IT::itHeader, IT::itObject, IT::itMethod};
    unsigned seed = 7;
    // A simple generator with a fixed start, so each run gets the same rows. The unsigned product
    // wraps around by definition, and the upper bits are used because the low ones of such a
    // generator repeat quickly.
    const auto next = [&seed](unsigned N) { seed = seed * 1103515245u + 12345u; return int((seed >> 16) % N); };
    for (int i = 0; i < 64; ++i) {
        TCalcElement &r = *rows().GetElement(add(IT::itObject, OT::otFloor, QStringLiteral("F%1").arg(i)));
        r.ObjectType = types[next(6)]; // after placing: a floor row also follows the later sections
        r.WorkType = TWorkType(next(3) == 0 ? 0 : 1 + next(2));
        // Some rows become headers after they were placed, to stand for rows that are not counted.
        r.ItemType = items[next(4)];
        r.UseLocalFreq = true;
        r.LocFreqPeriodType = kinds[next(4)];
        // next gives 0 to 12, so factors reach 0.3 with a scale of 40 and 3 with a scale of 4.
        // About one row in eight gets the larger ones.
        const double scale = next(8) == 0 ? 4.0 : 40.0; // a few factors of 1 and more
        for (int p = 1; p <= 30; ++p)
            r.AvgDailyFactors[std::size_t(p)] = next(13) / scale;
    }
    std::vector<TCalcElements::TFactorKey> keys;
    // Crosses 8 object types, 12 work types and the periods 0 to 30: 2976 keys, many of them
    // without a matching row.
    for (int o = 0; o < 8; ++o)
        for (int w = 0; w < 12; ++w)
            for (int p = 0; p <= 30; ++p)
                keys.push_back({PT(p), OT(o), TWorkType(w)});
    const int nonZero = factorsOfEachKey(rows(), keys);
    // Guards against rows that by chance leave nearly all keys at 0.
    EXPECT_GT(nonZero, 100);
}

// A few keys ask a few periods: rows whose factors there are 0, -0, below 0 or not a number, or
// whose factors lie in other periods only, leave the maxima as one key's walk leaves them.
TEST_F(CalcElementsTest, TheFactorsOfAFewKeysAreThoseOfEachKeyWhateverTheRowsHoldElsewhere)
{
    const K kinds[] = {K::fptWeeklyLight, K::fptWeeklyThorough, K::fptWeekly};
    // The first four can raise no maximum; only 0.25 and 1.5 can. The order matters, since the
    // draws below choose either among the first four or among all six.
    const double odd[] = {0.0, -0.0, -0.5, std::numeric_limits<double>::quiet_NaN(), 0.25, 1.5};
    unsigned seed = 11;
    const auto next = [&seed](unsigned N) { seed = seed * 1103515245u + 12345u; return int((seed >> 16) % N); };
    for (int i = 0; i < 48; ++i) {
        TCalcElement &r = *rows().GetElement(add(IT::itObject, OT::otInventory, QStringLiteral("I%1").arg(i)));
        r.WorkType = TWorkType(next(3) == 0 ? 0 : 1 + next(2));
        r.UseLocalFreq = true;
        r.LocFreqPeriodType = kinds[next(3)];
        // Most rows have factors only in the periods no key asks (4-8, 10-30).
        const bool asked = next(3) == 0;
        for (int p = 1; p <= 30; ++p) {
            // The periods the keys ask: the first, the second and spring cleaning.
            const bool keyPeriod = p == 1 || p == 3 || p == 9;
            // A row that is not asked draws from the first four values in these periods but may
            // hold 0.25 or 1.5 in the others. A row passed over as empty must be so for the asked
            // periods, not as a whole.
            r.AvgDailyFactors[std::size_t(p)] = keyPeriod && !asked ? odd[next(4)] : odd[next(6)];
        }
    }
    std::vector<TCalcElements::TFactorKey> keys;
    // Period 0 and period 31 lie outside the 30 that are counted. The factors have places 0 to 30,
    // so a key with 31 has to be answered without reading them.
    for (const PT p : {PT::ptPeriod1, PT::ptPeriod2, PT::ptSpring, PT::ptNone, EnumValue<PT>(31)})
        for (const OT o : {OT::otAllObjects, OT::otInventory, OT::otWall})
            for (const TWorkType w : {TWorkType::wtAllTypes, TWorkType::wtCleaning})
                keys.push_back({p, o, w});
    const int nonZero = factorsOfEachKey(rows(), keys);
    // Of the 30 keys the 10 for walls meet no object rows, so the limit is low compared with the
    // test above.
    EXPECT_GT(nonZero, 8);
}

// Each section's walk ends at the first row of a later section, also of the section right after
// it: a row of a section that comes after such a row is not its section's any more.
TEST_F(CalcElementsTest, EachSectionsFactorsEndAtTheFirstRowOfALaterSection)
{
    // In section order: floor, inventory, wall, ceiling, window, supplementary time, outdoor.
    const OT order[] = {OT::otInventory, OT::otFloor,   OT::otWall,     OT::otFloor,    OT::otInventory,
                        OT::otCeiling,   OT::otWall,    OT::otWindow,   OT::otCeiling,  OT::otSuppTime,
                        OT::otWindow,    OT::otOutdoor, OT::otSuppTime, OT::otOutdoor};
    for (std::size_t i = 0; i < std::size(order); ++i) {
        // Placed in order in the floor section, then given their types.
        TCalcElement &r = *rows().GetElement(add(IT::itObject, OT::otFloor, QStringLiteral("F%1").arg(i, 2, 10, QChar('0'))));
        // Changed after the placing, so the rows stay in the floor section in the order of the
        // list.
        r.ObjectType = order[i];
        r.WorkType = TWorkType::wtCleaning;
        // The factors rise from 0.10 to 0.23 down the list. A walk that goes on too long therefore
        // finds a larger maximum and shows up.
        r.AvgDailyFactors[1] = 0.1 + 0.01 * double(i);
    }
    std::vector<TCalcElements::TFactorKey> keys;
    for (int o = 0; o < 8; ++o)
        for (TWorkType w : {TWorkType::wtAllTypes, TWorkType::wtCleaning})
            keys.push_back({PT::ptPeriod1, OT(o), w});
    // All keys are asked in one walk, in which each section has to end at its own row and not at a
    // common one.
    const std::vector<double> factors = rows().GetMaxAvgDailyFactors(keys);
    for (std::size_t k = 0; k < keys.size(); ++k)
        EXPECT_EQ(factors[k], rows().GetMaxAvgDailyFactor(keys[k].PeriodType, keys[k].ObjectType, keys[k].WorkType))
            << Ord(keys[k].ObjectType) << " " << Ord(keys[k].WorkType);
    // The second floor row comes after an inventory row: the floor's walk ended at the first.
    EXPECT_DOUBLE_EQ(rows().GetMaxAvgDailyFactor(PT::ptPeriod1, OT::otFloor, TWorkType::wtCleaning), 0);
    // The floor row after the first inventory row does not end the inventory's walk, being of an
    // earlier section, but the wall row after it does. The inventory row with 0.14 further down is
    // not reached.
    EXPECT_DOUBLE_EQ(rows().GetMaxAvgDailyFactor(PT::ptPeriod1, OT::otInventory, TWorkType::wtCleaning), 0.1);
}

// A row's section is past a requested one by the sections' order; a type without a section (the
// "all" type, a value beyond the list) comes after every section, and nothing is past "all".
TEST(CalcElementSections, ARowIsPastTheSectionsBeforeItsOwn)
{
    const OT order[] = {OT::otFloor,  OT::otInventory, OT::otWall,   OT::otCeiling,
                        OT::otWindow, OT::otSuppTime,  OT::otOutdoor};
    // The place of a type in the section order. Types that are not in the list get the place after
    // the last section, 7.
    const auto place = [&](OT Type) {
        const auto at = std::find(std::begin(order), std::end(order), Type);
        return at == std::end(order) ? int(std::size(order)) : int(at - std::begin(order));
    };
    // The types are listed out of section order, so that a comparison of plain ordinals would not
    // pass by luck. The last two values lie beyond the list.
    const OT types[] = {OT::otAllObjects, OT::otInventory, OT::otFloor,   OT::otWall, OT::otCeiling,
                        OT::otSuppTime,   OT::otWindow,    OT::otOutdoor, OT(8),      OT(200)};
    for (const OT row : types)
        for (const OT requested : types)
            EXPECT_EQ(TCalcElements::IsPastObjectType(row, requested),
                      requested != OT::otAllObjects && place(row) > place(requested))
                << Ord(row) << " " << Ord(requested);
}

// Three questions in turn: which periods a trim row counts in, that daily-thorough work ignores
// the connection, and what weekly costs are made of when there is no hourly rate.
TEST_F(CalcElementsTest, PeriodConnectionSelectsThePeriods)
{
    struct Case {
        PT connection;
        bool p1, p2, p3;
    };
    // Connected to period 2 only that period counts, without a connection all three do, and a trim
    // period as connection selects none.
    for (const Case &c : {Case{PT::ptPeriod2, false, true, false}, Case{PT::ptNone, true, true, true},
                          Case{PT::ptPeriod1Trim, false, false, false}}) {
        rows().Reset();
        TCalcElement &row = freqRow(K::fptTrim, 3, c.connection);
        calc(row);
        const bool selected[] = {c.p1, c.p2, c.p3};
        for (int state : {1, 3, 5}) {
            double extra = 0, raw = 0;
            occ(K::fptTrim, state, 3, &extra, &raw);
            // States 1, 3 and 5 divided by 2 give 0, 1 and 2, the index of the period.
            const bool on = selected[state / 2];
            // The trim time stands one place behind its period, at 2, 4 and 6, while the daily
            // factor stays at the period itself.
            EXPECT_DOUBLE_EQ(row.Times[std::size_t(state + 1)], on ? extra * 100 : 0) << Ord(c.connection) << " " << state;
            EXPECT_DOUBLE_EQ(row.AvgDailyFactors[std::size_t(state)], on ? raw : 0);
            EXPECT_EQ(row.Times[std::size_t(state)], 0); // a trim row has no period time
        }
        if (c.p2)
            EXPECT_NE(row.Times[4], 0);
    }
    // Daily-thorough rows count in every period whatever the connection.
    rows().Reset();
    // Gives period 1 days and thorough work on inventory, so that there is something to count in
    // it.
    rated.SetP1Days(5);
    rated.SetP1ThoInv(1);
    TCalcElement &thorough = freqRow(K::fptDailyThorough, 1, PT::ptPeriod2);
    calc(thorough);
    for (int state : {1, 3, 5})
        EXPECT_DOUBLE_EQ(thorough.Times[std::size_t(state)], occ(K::fptDailyThorough, state, 1) * 100) << state;
    // Without this the loop above could compare 0 with 0.
    EXPECT_NE(thorough.Times[1], 0);
    // Weekly costs without rates: the unit-cost part alone.
    rows().Reset();
    TCalcElement &weekly = freqRow(K::fptWeekly, 2, PT::ptPeriod1);
    calc(weekly);
    double raw = 0;
    EXPECT_DOUBLE_EQ(weekly.Times[1], occ(K::fptWeekly, 1, 2, nullptr, &raw) * 100);
    // The unit cost goes with the daily factor and not with the occurrences the time uses.
    EXPECT_DOUBLE_EQ(weekly.Costs[1], 5 * raw);
}

// Work rarer than the split factor is taken out of the normal periods and counted as spring
// cleaning.
TEST_F(CalcElementsTest, RareFrequenciesMoveToSpringCleaning)
{
    rated.SetSplitFactorSpringClean(0.003);
    rated.SetRoundsPerYearFactorSpringClean(0.5);
    TCalcElement &row = freqRow(K::fptYearly, -2, PT::ptNone);
    // A count of -2 means once in two years. Its daily frequency of 0.002 lies below the split
    // factor of 0.003, which is what moves the row.
    ASSERT_DOUBLE_EQ(rated.GetDailyFrequency(K::fptYearly, -2), 0.002);
    calc(row);
    EXPECT_EQ(row.Times[1], 0);
    // The spring count is the daily frequency over the rounds per year, 0.002 / 0.5 = 0.004. Index
    // 9 is the spring period.
    EXPECT_DOUBLE_EQ(row.Times[9], occ(K::fptSpring, 9, 0.004) * 100);
    EXPECT_NE(row.Times[9], 0);
    rated.SetIncludeSpringCleaningCalculation(false);
    calc(row);
    // With spring cleaning left out of the calculation, the value from the run before has to be
    // cleared too.
    EXPECT_EQ(row.Times[9], 0);
}

// The first trim time of a period is repeated for the further rounds of that period, but only for
// the general trim kind and only while trim-based time is calculated.
TEST_F(CalcElementsTest, StandardTrimRoundsAreCopiedForTrimRowsOnly)
{
    // The precondition of the copies: rounds 2 to 8 follow the standard in each of the three
    // periods.
    for (int p = 1; p <= 3; ++p)
        for (int r = 2; r <= 8; ++r)
            ASSERT_TRUE(rated.GetDoStdTrim(p, r));
    TCalcElement &trim = freqRow(K::fptTrim, 2, PT::ptNone);
    calc(trim);
    ASSERT_NE(trim.Times[2], 0);
    EXPECT_EQ(trim.Times[1], 0); // a trim row has no period time
    // Round 3 of period 1 repeats index 2, and round 8 of period 3 repeats index 6, each from its
    // own period.
    EXPECT_DOUBLE_EQ(trim.Times[Ord(PT::ptPeriod1Trim3)], trim.Times[2]);
    EXPECT_DOUBLE_EQ(trim.Times[Ord(PT::ptPeriod3Trim8)], trim.Times[6]);
    TCalcElement &trim1 = freqRow(K::fptTrim1, 2, PT::ptNone);
    calc(trim1);
    EXPECT_NE(trim1.Times[2], 0);
    // The kind for the first round alone has its time at index 2 and passes nothing on.
    EXPECT_EQ(trim1.Times[Ord(PT::ptPeriod1Trim3)], 0);

    rated.SetCalcTrimBasedTime(false);
    calc(trim);
    // All 30 periods are cleared, the copied rounds included.
    for (int p = 1; p <= 30; ++p)
        EXPECT_EQ(trim.Times[std::size_t(p)], 0) << p;
}

// Takes one weekly row through the switches one after the other, and restores each setting before
// the next so that the effects do not mix.
TEST_F(CalcElementsTest, SwitchesPlanTypesAndCosts)
{
    rated.rate = 300;
    TCalcElement &row = freqRow(K::fptWeekly, 2, PT::ptNone);
    calc(row);
    // Copied now, as the calculations below overwrite the row.
    const double time = row.Times[1];
    const double factor = row.AvgDailyFactors[1];
    ASSERT_NE(time, 0);
    // Unit cost 5 x the factor, plus the hourly rate of 300 over 6000, or 0.05, for each unit of
    // time.
    EXPECT_DOUBLE_EQ(row.Costs[1], 5 * factor + 300.0 / 6000 * time);

    rated.SetCalcObjectBasedTime(false);
    calc(row);
    EXPECT_EQ(row.Times[1], 0);
    // The time is hidden but still paid for: the costs keep the part that comes from it.
    EXPECT_DOUBLE_EQ(row.Costs[1], 5 * factor + 300.0 / 6000 * time);
    rated.SetCalcObjectBasedTime(true);

    row.Time = 0; // without time only the unit cost part: 5 x factor x amount
    row.Amount = 10;
    calc(row);
    EXPECT_DOUBLE_EQ(row.Costs[1], 5 * factor * 10);
    row.Time = 100;
    row.Amount = 1;

    row.PlanType = TPlanType::ptPlanType2;
    rated.SetPlanType(TPlanType::ptPlanType1);
    calc(row);
    // A row of plan type 2 does not count in a model set to plan type 1, and neither time nor
    // costs are left from before.
    EXPECT_EQ(row.Times[1], 0);
    EXPECT_EQ(row.Costs[1], 0);
    // Rows for all plan types count under each plan type, rows of the model's own type as well.
    for (TPlanType plan : {TPlanType::ptAllPlanTypes, TPlanType::ptPlanType1}) {
        row.PlanType = plan;
        calc(row);
        EXPECT_NE(row.Times[1], 0) << Ord(plan);
    }

    rated.SetInActive(true);
    calc(row);
    EXPECT_EQ(row.Times[1], 0);
    EXPECT_EQ(row.Costs[1], 0);
    // An inactive model clears the daily factor along with time and costs.
    EXPECT_EQ(row.AvgDailyFactors[1], 0);
}

// States 7, 8 and 9 are filled for a daily row only if the model says that it is a work plan.
TEST_F(CalcElementsTest, DailyRowsCountPeriodicStatesOnlyInAWorkPlan)
{
    TCalcElement &row = freqRow(K::fptDaily, 1, PT::ptNone);
    calc(row);
    EXPECT_NE(row.Times[1], 0);
    EXPECT_EQ(row.Times[7] + row.Times[8] + row.Times[9], 0);
    // The model cannot notice this change of a plain field, so the row is calculated again
    // explicitly.
    rated.workPlan = true;
    calc(row);
    EXPECT_DOUBLE_EQ(row.Times[7], occ(K::fptDaily, 7, 1) * 100);
    EXPECT_NE(row.Times[7] + row.Times[8] + row.Times[9], 0);
    // Header rows are never calculated.
    rows().CalcAll();
    // Row 0 is the floor's header and keeps a factor of 0 through a calculation of all rows.
    EXPECT_EQ(rows().GetElement(0)->GetMaxAvgDailyFactor(), 0);
}

// In a recalculation rows sharing a frequency share its occurrences: every other input of the
// occurrences still gives a row its own values, the same as the row calculated alone, also in the
// recalculation after a change of the model.
TEST_F(CalcElementsTest, ARecalculationGivesEachRowWhatItGetsAlone)
{
    rated.rate = 300;
    rated.varied = true; // a rate taken for the wrong period, object or work type shows
    // From here the settings pull the rows apart by object type, work type, parameter, lock and
    // model floor type. The check below wants no two rows with the same times, so without such
    // differences it would fail, and a shared value used for the wrong row could not be seen.
    rated.SetFactorFlo(150);
    rated.SetWorkSpeedTechnical(80);
    rated.SetEndCalcFactorP1(1.1);
    rated.SetEndCalcP1Active(TEndCalcFactor::ecFactor);
    rated.SetCalcObjectsAreaBased(true);
    rated.SetAreaNetto(50);
    rated.SetAreaNettoBM(40);
    rated.SetP2Days(2);
    rated.SetP2ThoFlo(1);
    rated.SetInclDailyFreqsP2(false); // only model-floor rows count daily work in period 2
    struct Case {
        OT type;
        TWorkType work;
        K kind;
        int count;
        PT connection;
        PA parameter;
        bool locked;
        MF floor;
    };
    const TWorkType cleaning = TWorkType::wtCleaning, technical = TWorkType::wtTechnical;
    // Most rows differ from an earlier one in a single input, such as type, work type, sign of the
    // count, lock or parameter. If occurrences were shared without regard to that input, two rows
    // would come out alike.
    const Case cases[] = {
        {OT::otInventory, cleaning, K::fptWeekly, 2, PT::ptNone, PA::ptAmount, false, MF::mftNo},
        {OT::otFloor, cleaning, K::fptWeekly, 2, PT::ptNone, PA::ptAmount, false, MF::mftNo},
        {OT::otInventory, technical, K::fptWeekly, 2, PT::ptNone, PA::ptAmount, false, MF::mftNo},
        {OT::otInventory, cleaning, K::fptWeekly, -2, PT::ptNone, PA::ptAmount, false, MF::mftNo},
        {OT::otInventory, cleaning, K::fptWeekly, 2, PT::ptNone, PA::ptAmount, true, MF::mftNo},
        {OT::otInventory, cleaning, K::fptWeekly, 2, PT::ptNone, PA::ptAreaBased, false, MF::mftNo},
        {OT::otInventory, cleaning, K::fptMonthly, 2, PT::ptNone, PA::ptAmount, false, MF::mftNo},
        {OT::otFloor, cleaning, K::fptDailyThorough, 1, PT::ptPeriod2, PA::ptAmount, false, MF::mftNo},
        {OT::otFloor, cleaning, K::fptDailyThorough, 1, PT::ptPeriod2, PA::ptAmount, false, MF::mftThoroughMet1P2},
        {OT::otFloor, cleaning, K::fptTrim, 2, PT::ptNone, PA::ptAmount, false, MF::mftNo},
        {OT::otFloor, cleaning, K::fptTrim, 2, PT::ptNone, PA::ptAmount, false, MF::mftTrimMet1P2},
    };
    std::vector<std::int32_t> oids;
    for (const Case &c : cases) {
        TCalcElement &row = *rows().GetElement(add(IT::itObject, c.type, QStringLiteral("R%1").arg(oids.size())));
        row.UseLocalFreq = true;
        row.LocFreqPeriodType = c.kind;
        row.LocFreqMultiDiv = c.count;
        row.LocPeriodType = c.connection;
        row.WorkType = c.work;
        row.ParameterA = c.parameter;
        row.LockedAmountFactor = c.locked;
        row.ModelFloorType = c.floor;
        row.Amount = 2;
        row.Time = 100;
        row.Cost = 5;
        oids.push_back(row.OID);
    }
    std::vector<int> indexes; // rows are placed by their section: found again by OID
    for (std::int32_t oid : oids)
        indexes.push_back(rows().IndexOfOID(oid));

    // One place per period from 1 to 30, with index 0 unused. The comparison is exact for all
    // three arrays.
    struct Values {
        std::array<double, 31> times, costs, factors;
        bool operator==(const Values &) const = default;
    };
    const auto valuesOf = [](const TCalcElement &Row) { return Values{Row.Times, Row.Costs, Row.AvgDailyFactors}; };
    const auto check = [&](const char *When) {
        // Copied before the rows are calculated one by one, which overwrites them.
        std::vector<Values> together;
        for (int i : indexes)
            together.push_back(valuesOf(*rows().GetElement(i)));
        // Compares each pair once. Two rows with equal times could swap their values unseen, so
        // this has to hold before the next loop means anything.
        for (std::size_t a = 0; a < together.size(); ++a)
            for (std::size_t b = a + 1; b < together.size(); ++b)
                EXPECT_FALSE(together[a].times == together[b].times) << When << ": rows " << a << " and " << b;
        // Calculating a row alone has to give exactly the values from the common run, not just
        // close ones.
        for (std::size_t n = 0; n < indexes.size(); ++n) {
            rows().CalcElementAt(indexes[n]);
            EXPECT_TRUE(valuesOf(*rows().GetElement(indexes[n])) == together[n]) << When << ": row " << n;
        }
        // Each period is priced with its own rate: the object's cost plus the rate per centiminute.
        for (std::size_t n = 0; n < indexes.size(); ++n) {
            const TCalcElement &r = *rows().GetElement(indexes[n]);
            // The costs hold the unit cost for the whole amount, so the amount is asked from the
            // collection, which applies parameters and area.
            const double amount = rows().GetAmount(indexes[n]);
            for (int p = 1; p <= 30; ++p) {
                const auto i = std::size_t(p);
                // The varied rate for exactly this period, object type and work type.
                const double rate = rated.GetCustomerCostPerHour(EnumValue<PT>(p), r.ObjectType, r.WorkType);
                // A small tolerance, as the parts may be added in another order than here.
                EXPECT_NEAR(r.Costs[i], 5 * r.AvgDailyFactors[i] * amount + rate / 6000 * r.Times[i], 1e-9)
                    << When << ": row " << n << ", period " << p;
            }
        }
    };
    rated.Recalculate(true);
    check("first");
    rated.SetFactorFlo(200); // recalculates
    // Occurrences shared in the first recalculation must not be used again after the factor for
    // floors has changed.
    check("after a change");
}

// The frequency a row calculates with is the one looked up, not a new reading of its text.
TEST_F(CalcElementsTest, TheLookedUpFrequencyIsKeptBesideItsText)
{
    TElementInput in;
    in.ItemType = IT::itObject;
    in.ObjectType = OT::otInventory;
    in.OID = -5;
    // Not a frequency anyone could read, so a count of 3 can only come from the fields beside it.
    in.GlobalFreqText = QStringLiteral("anything");
    in.GlobalFreqCount = 3;
    in.GlobalFreqKind = K::fptWeekly;
    in.GlobalPeriodType = PT::ptPeriod1;
    const TCalcElement &row = *rows().GetElement(rows().AddElement(in));
    std::int32_t count = 0;
    K kind = K::fptNoPeriodType;
    row.GetFreqValues(count, kind);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(kind, K::fptWeekly);
    // Comes from the global period type, as the row does not use a local frequency.
    EXPECT_EQ(row.GetFreqPeriodConnection(), PT::ptPeriod1);
    EXPECT_EQ(row.GlobalFreqText, QStringLiteral("anything"));
}

} // namespace
} // namespace kv::test
