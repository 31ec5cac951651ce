// The rows of a calculation written into the element list's sheet.

#include "app/calc/UCalcModel.h"
#include "app/components/grid/XLGrids.h"
#include "app/shell/StdFunctions.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kv::test {
namespace {

using calc::TCalcElement;
using calc::TElementInput;
using IT = TItemType;
using OT = TObjectType;
using PA = TParameterType;
using PT = TPeriodType;

// Packs a colour with red in the lowest byte and blue in the highest: rgb(232, 236, 179) is
// 0xB3ECE8.
constexpr TColor rgb(int R, int G, int B) { return TColor(R | (G << 8) | (B << 16)); }

// Marks times with "t" and costs with "c" and leaves the number as it is, so a cell's text shows
// which figure was written. The unit conversions change nothing, so expected amounts can be worked
// out directly from the input.
class SheetFormats : public calc::ICalcDisplayFormats {
public:
    QString FormatTime(double Value, TDBType) const override { return QStringLiteral("t%1").arg(Value); }
    QString FormatCost(double Value, TDBType) const override { return QStringLiteral("c%1").arg(Value); }
    QString LocalizeUnitText(const QString &Unit) const override { return Unit; }
    double AreaToShownUnit(double Value) const override { return Value; }
    double LengthToShownUnit(double Value) const override { return Value; }
    double VolumeToShownUnit(double Value) const override { return Value; }
};

// Decides whether figures are readable. The model keeps the pointer, so a test can flip the flag
// between two writes of the same sheet.
class SheetAccess : public calc::IKeyFigureAccess {
public:
    bool readable = true;
    bool KeyFiguresReadable() const override { return readable; }
};

// Holds a model without rows and a sheet laid out as the element list expects it. Each test adds
// its own rows, writes them and reads the cells back.
class SheetOutputTest : public testing::Test {
protected:
    SheetOutputTest()
    {
        model.SetDisplayFormats(&formats);
        model.SetKeyFigureAccess(&access);
        // Area-based amounts are multiplied by this: an amount of 1 reads 12.50 and an amount of 2
        // reads 25.00.
        model.SetAreaNetto(12.5);
        // Each character counts as 6 pixels whatever the font, so the places where texts are cut
        // do not depend on the fonts of the machine.
        rows().SetTextWidthFunction([](const QString &Text, const TXLFont &) { return int(Text.size()) * 6; });
        // The columns run from 0 to 16. The title row is addressed as row -1, so client rows start
        // at 0.
        sheet.SetColCount(17);
        sheet.SetTitleRows(1);
        // More rows than the tests with a few elements need; the writer is expected to set the
        // count to that of the list.
        sheet.SetRowCount(30);
        sheet.SetLineSize(4, TXLAxis::sCols, 100);
    }
    calc::TCalcElements &rows() { return model.GetElements(); }
    // A row of Item at its place (methods and group objects under the row of Relation).
    TCalcElement &add(IT Item, OT Type, std::int32_t OID, std::int32_t Relation, const QString &Name,
                      std::initializer_list<std::pair<PT, double>> Times = {})
    {
        // The ID is the first three characters in upper case, such as "A D" for "A desk ...". The
        // tests hold on to the returned references while they add more rows, which relies on the
        // list not moving its elements.
        TElementInput in;
        in.ItemType = Item;
        in.ObjectType = Type;
        in.OID = OID;
        in.RelationIndex = Relation;
        in.IDText = Name.left(3).toUpper();
        in.NameText = Name;
        in.UnitText = QStringLiteral("pcs");
        in.Amount = 1;
        in.DBType = TDBType::dbLevel;
        TCalcElement &row = *rows().GetElement(rows().AddElement(in));
        row.NameText = Name; // without a basis set a method's lookup gives the missing-object text
        for (auto [period, time] : Times)
            row.Times[std::size_t(Ord(period))] = time;
        // A row with period times gets a unit time of 10, one without gets 0. The difference
        // matters, because in time mode a unit time of 0 leaves the time cells blank.
        row.Time = Times.size() ? 10 : 0;
        return row;
    }
    // The offset is 0 or negative and counts the rows hidden in the last write. The result is
    // therefore right for a row behind all hidden ones, or when none are hidden, and only after a
    // write.
    int sheetRowOf(const TCalcElement &Row) { return rows().IndexOfOID(Row.OID) + rows().GetRecOffset(); }
    // A cell that does not exist reads as empty text, so this alone cannot tell a missing cell
    // from a blank one.
    QString text(int Col, int Row)
    {
        const TXLCell *cell = sheet.FindCell(Col, Row);
        return cell ? cell->AsString() : QString();
    }
    TXLCell &cell(int Col, int Row) { return *sheet.GetCell(Col, Row); }
    QStringList texts(int Row)
    {
        QStringList out;
        for (int c = 0; c < 17; ++c)
            out << text(c, Row);
        return out;
    }

    SheetFormats formats;
    SheetAccess access;
    calc::TCalcModel model;
    TXLSheet sheet;
};

// One row of each kind is written in one go, each with a different lock, source, parameter and
// frequency, and then checked column by column.
TEST_F(SheetOutputTest, EveryRowKindGetsItsTitlesMarksAmountsAndColours)
{
    TCalcElement &floor = add(IT::itObject, OT::otFloor, -2, 0, QStringLiteral("Carpet"), {{PT::ptPeriod1, 500}});
    floor.Locked = true;
    floor.ParameterA = PA::ptAreaBased;
    floor.PlanType = EnumValue<TPlanType>(4);
    floor.WorkType = TWorkType::wtCleaning;
    TCalcElement &method = add(IT::itMethod, OT::otFloor, -3, -2, QStringLiteral("Scrub"), {{PT::ptPeriod2, -5}});
    method.Locked = true;
    method.DBType = TDBType::dbWPBasisModel;
    method.ModelFloorType = EnumValue<TModelFloorType>(10);
    TCalcElement &desk = add(IT::itObject, OT::otInventory, -4, 0, QStringLiteral("A desk of a very long name"));
    desk.Amount = 2;
    desk.ParameterA = PA::ptAreaBased;
    desk.Locked = true;
    desk.DBType = TDBType::dbBasisModel;
    desk.UseLocalFreq = true;
    desk.LocFreqMultiDiv = 2;
    desk.LocFreqPeriodType = TFreqPeriodType::fptWeekly;
    TCalcElement &group = add(IT::itGroup, OT::otInventory, -5, 0, QStringLiteral("Set"));
    group.IDText = QStringLiteral("ZZZ"); // after the desk
    TCalcElement &member = add(IT::itGrpObj, OT::otInventory, -6, -5, QStringLiteral("Chair"), {{PT::ptPeriod1, 1}});
    member.GlobalFreqText = QStringLiteral("1W");
    // Must be set before the write, since the highlight ends up as a cell colour.
    model.SetHighlights(TPeriodTypes{PT::ptPeriod2});

    rows().WriteSheetTitles(sheet, true);
    rows().WriteToSheet(sheet, true);

    const QStringList titles = {QString(), "ID", "Amount", "Unit", "Object / method", "Type", "Unit time", "Freq."};
    for (int c = 1; c < 8; ++c)
        EXPECT_EQ(text(c, -1), titles[c]);
    EXPECT_EQ(text(9, -1), QStringLiteral("_ShortID_Trim"));
    EXPECT_EQ(text(16, -1), QStringLiteral("_ShortID_Spring"));
    // Writing the titles again for costs must replace the unit column's title. The rows keep the
    // times written above.
    rows().WriteSheetTitles(sheet, false);
    EXPECT_EQ(text(6, -1), QStringLiteral("Unit cost"));
    EXPECT_EQ(sheet.RowCount(), rows().Count());

    // Looked up after the write, because the sorted place of a row and the offset are settled only
    // then.
    const int f = sheetRowOf(floor), m = sheetRowOf(method), d = sheetRowOf(desk), g = sheetRowOf(group),
              o = sheetRowOf(member);
    EXPECT_EQ(text(4, f - 1), QStringLiteral("FLOOR_X")); // the section header
    EXPECT_EQ(cell(4, f - 1).Font().Style, 1);
    // The brackets round the mark in column 0 stand for the lock; the group further down is not
    // locked and shows the bare sign. The area-based amount is 1 x 12.5.
    EXPECT_EQ(texts(f).mid(0, 8), (QStringList{"[\u00B1]", "CAR [PT2]", "[Area] 12.50", "pcs", "Carpet",
                                              TSFObjFuncs::GetWorkTypeShortName(1), "t10", ""}));
    EXPECT_EQ(text(8, f), QStringLiteral("t500"));
    EXPECT_EQ(text(10, f), QStringLiteral("t0"));
    EXPECT_EQ(cell(2, f).HorzAlign(), THorzAlign::haRight);
    EXPECT_EQ(cell(0, f).HorzAlign(), THorzAlign::haCenter);
    // A method shows its floor type in place of an amount, has no unit, and is indented under its
    // object.
    EXPECT_EQ(texts(m).mid(0, 5), (QStringList{"[W]", "SCR", "[P2: Thorough-1]", "", "    - Scrub"}));
    EXPECT_EQ(cell(1, m).Font().Style, 2);
    EXPECT_EQ(texts(d).mid(0, 3), (QStringList{"[B]", "A D", "[*Area] 25.00"}));
    // Thirteen characters take 78 of the 80 pixels and a fourteenth would need 84, so the text is
    // cut after "v".
    EXPECT_EQ(text(4, d), QStringLiteral("A desk of a v...")); // 80 pixels for the text
    // The full name goes into the hint only when the cell cannot show it; the short "Carpet" gets
    // none.
    EXPECT_EQ(cell(4, d).Hint(), desk.NameText);
    EXPECT_TRUE(cell(4, f).Hint().isEmpty());
    // The desk's own frequency is formatted from its number and period, and the font style sets it
    // apart from the global text that the chair shows below.
    EXPECT_EQ(text(7, d), TStdFunctions::FormatFrequencyText(2, TFreqPeriodType::fptWeekly));
    EXPECT_EQ(cell(7, d).Font().Style, 1);
    EXPECT_EQ(text(6, d), QString()); // no unit time: no times at all
    EXPECT_EQ(text(8, d), QString());
    EXPECT_EQ(texts(g).mid(0, 5), (QStringList{"\u00B1", "ZZZ", "[ ] 1.00", "pcs", "Set"}));
    EXPECT_EQ(cell(4, g).Font().Style, 1);
    EXPECT_EQ(text(6, g), QString());
    EXPECT_EQ(texts(o).mid(0, 8), (QStringList{"\u00B1", "CHA", "* 1.00", "pcs", "- Chair",
                                              TSFObjFuncs::GetWorkTypeShortName(Ord(member.WorkType)), "t10", "1W"}));
    EXPECT_EQ(cell(7, o).Font().Style, 2);

    EXPECT_EQ(cell(3, f).Color(), rgb(240, 240, 240));
    EXPECT_EQ(cell(3, d).Color(), rgb(252, 252, 252));
    // Column 10 belongs to the highlighted second period and is tinted, while its neighbour keeps
    // the colour of the row.
    EXPECT_EQ(cell(10, f).Color(), rgb(232, 236, 179));
    EXPECT_EQ(cell(9, f).Color(), rgb(240, 240, 240));
    EXPECT_EQ(cell(4, f).Font().Color, clBlack);
    // The method is red for its time of -5, and the desk is grey because it has no time. The
    // carpet stays black: a negative time in its method does not colour the object.
    EXPECT_EQ(cell(4, m).Font().Color, clRed);
    EXPECT_EQ(cell(4, d).Font().Color, TColor(rgb(128, 128, 128)));

    // Rows of another object type and the rows cleared after hidden ones are nearly white.
    model.SetSelectedTasksShown(TTasksShownType::tsUsed);
    rows().WriteToSheet(sheet, true);
    EXPECT_EQ(cell(3, rows().Count() - 1).Color(), rgb(254, 254, 254));
}

TEST_F(SheetOutputTest, UsedTasksHideRowsWithoutShownTimeAndClearTheRowsLeftOver)
{
    // The idle object and its method have no time at all. "Zbusy" has none of its own either, but
    // its method has some in the spring column, which must keep both rows visible.
    TCalcElement &idle = add(IT::itObject, OT::otFloor, -2, 0, QStringLiteral("Idle"));
    add(IT::itMethod, OT::otFloor, -3, -2, QStringLiteral("Idle method"));
    add(IT::itObject, OT::otFloor, -4, 0, QStringLiteral("Zbusy"));
    add(IT::itMethod, OT::otFloor, -5, -4, QStringLiteral("Work"), {{PT::ptSpring, 3}});
    TCalcElement &after = add(IT::itObject, OT::otInventory, -6, 0, QStringLiteral("Bin"), {{PT::ptPeriod1, 1}});
    rows().WriteToSheet(sheet, true);
    // Kept as a plain number, because the test looks at what has moved into this place after the
    // idle rows are hidden.
    const int idleRow = sheetRowOf(idle);
    const int last = rows().Count() - 1;
    // Makes sure that the rows expected to be empty later hold text now; otherwise that check
    // would prove nothing.
    ASSERT_EQ(text(4, last - 1), QStringLiteral("OUTDOOR"));

    model.SetSelectedTasksShown(TTasksShownType::tsUsed);
    rows().WriteToSheet(sheet, true);
    // Two rows are hidden, so the rows behind them stand two places higher. The sheet keeps its
    // row count, which leaves two rows at the end that have to be blanked.
    EXPECT_EQ(rows().GetRecOffset(), -2);
    EXPECT_EQ(sheet.RowCount(), rows().Count());
    EXPECT_EQ(text(4, idleRow), QStringLiteral("Zbusy")); // moved up over the hidden object and its method
    EXPECT_EQ(cell(4, idleRow).Font().Color, clBlack);    // shown through its method
    EXPECT_EQ(text(4, idleRow + 1), QStringLiteral("    - Work"));
    EXPECT_EQ(text(16, idleRow + 1), QStringLiteral("t3"));
    EXPECT_EQ(sheetRowOf(after), rows().IndexOfOID(after.OID) - 2);
    EXPECT_EQ(text(4, sheetRowOf(after)), QStringLiteral("Bin"));
    for (int r : {last - 1, last})
        EXPECT_EQ(texts(r).join(QString()), QString()) << r;

    // The flags of one pass agree with the look-ahead of each row.
    const std::vector<bool> flags = rows().GetShownTimeFlags();
    for (int i = 0; i < rows().Count(); ++i)
        EXPECT_EQ(flags[std::size_t(i)], rows().HasShownTime(i)) << i;
}

// The flags of one pass over a mixed model: rows hanging under earlier, later or missing rows,
// time only in shown or only in hidden trim rounds, shown trims that cancel out.
TEST_F(SheetOutputTest, ShownTimeFlagsAgreeWithEachRowsLookAhead)
{
    using TR = TTrimRoundType;
    const PT periods[] = {PT::ptPeriod1, PT::ptPeriod2, PT::ptPeriod3};
    const IT items[] = {IT::itObject, IT::itMethod, IT::itGrpObj};
    // A fixed seed gives the same rows in each run, so a failure can be repeated. The unsigned
    // arithmetic wraps by definition, and the low eight bits are dropped because they vary least
    // in such a generator. The result lies between 0 and N - 1.
    std::uint32_t seed = 11;
    const auto next = [&](std::uint32_t N) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % N;
    };
    for (int k = 0; k < 80; ++k) {
        const std::int32_t oid = -(k + 2);
        const std::uint32_t way = next(4);
        // The four ways are no owner, an earlier row or the row itself, one of the next five OIDs,
        // and an OID that no row has. For k = 3 the OID is -5, the second way gives -2 to -5 and
        // the third gives -6 to -10.
        const std::int32_t relation = way == 0 ? 0 : way == 1 ? -(int(next(std::uint32_t(k + 1))) + 2)
                                    : way == 2 ? oid - 1 - std::int32_t(next(5)) : -999;
        TElementInput in;
        in.ItemType = items[next(3)];
        in.ObjectType = OT::otFloor;
        in.OID = oid;
        in.RelationIndex = relation;
        in.DBType = TDBType::dbLevel;
        in.IDText = QStringLiteral("R%1").arg(k);
        TCalcElement *added = rows().GetElement(rows().AddElement(in));
        if (!added)
            continue; // a row the list does not take
        TCalcElement &row = *added;
        const PT period = periods[next(3)];
        // A random round from 1 to 8, as the period type it has within the chosen period. It may
        // or may not be among the rounds shown later.
        const PT round = TrimRoundToPeriodType(EnumValue<TR>(int(next(8)) + 1), period);
        switch (next(5)) {
        case 0: break;
        case 1: row.Times[std::size_t(Ord(round))] = next(2) ? 2 : -2; break;
        case 2: // a shown round and a hidden one of the same period cancel out only when both are shown
            // With rounds 1 and 3 shown these add up to 2 - 2 = 0. With rounds 1 and 5 shown only
            // the 2 counts.
            row.Times[std::size_t(Ord(TrimRoundToPeriodType(TR::trTrimRound1, period)))] = 2;
            row.Times[std::size_t(Ord(TrimRoundToPeriodType(TR::trTrimRound3, period)))] = -2;
            break;
        case 3: row.Times[std::size_t(Ord(PT::ptSpring))] = 1; break;
        default: row.Times[std::size_t(Ord(period))] = 1; break;
        }
    }
    // The same rows are tested with three selections, including none, so that a row's flag can
    // change without any change to its times.
    for (const TTrimRoundTypes shown : {TTrimRoundTypes{TR::trTrimRound1, TR::trTrimRound3}, TTrimRoundTypes{},
                                        TTrimRoundTypes{TR::trTrimRound1, TR::trTrimRound5}}) {
        model.SetSelectedTrimRoundsShown(shown);
        const std::vector<bool> flags = rows().GetShownTimeFlags();
        ASSERT_EQ(int(flags.size()), rows().Count());
        int on = 0;
        for (int i = 0; i < rows().Count(); ++i) {
            EXPECT_EQ(flags[std::size_t(i)], rows().HasShownTime(i)) << i;
            on += flags[std::size_t(i)] ? 1 : 0;
        }
        // Both kinds of row must occur, or the agreement above could come from flags that are all
        // alike.
        EXPECT_GT(on, 0);
        EXPECT_LT(on, rows().Count());

        // The writer finds the same flags as it reaches the rows: with used tasks only, exactly
        // the tasks without them are left out; with all tasks, exactly the rows without them are
        // grey.
        for (const TTasksShownType mode : {TTasksShownType::tsUsed, TTasksShownType::tsAll}) {
            model.SetSelectedTasksShown(mode);
            rows().WriteToSheet(sheet, true);
            // Counts the rows written so far separately from the element index; the two drift
            // apart by one for each task left out.
            int sheetRow = 0;
            for (int i = 0; i < rows().Count(); ++i) {
                const TCalcElement &row = *rows().GetElement(i);
                const bool task = row.ItemType == IT::itObject || row.ItemType == IT::itMethod ||
                                  row.ItemType == IT::itGrpObj;
                if (mode == TTasksShownType::tsUsed && task && !flags[std::size_t(i)])
                    continue;
                const bool element = task || row.ItemType == IT::itGroup;
                // Rows that are not elements, such as section headers, must have an empty ID cell.
                EXPECT_EQ(text(1, sheetRow), element ? row.IDText : QString()) << i;
                if (element)
                    EXPECT_EQ(cell(4, sheetRow).Font().Color == rgb(128, 128, 128), !flags[std::size_t(i)]) << i;
                ++sheetRow;
            }
            // The offset is negative when rows are hidden, so adding it to the count gives the
            // number of rows in use.
            EXPECT_EQ(sheetRow, rows().Count() + rows().GetRecOffset());
        }
    }
}

TEST_F(SheetOutputTest, WithoutKeyFigureAccessTimesAndCostsReadHidden)
{
    TCalcElement &timed = add(IT::itObject, OT::otFloor, -2, 0, QStringLiteral("Timed"), {{PT::ptPeriod1, 5}});
    TCalcElement &method = add(IT::itMethod, OT::otFloor, -3, -2, QStringLiteral("Untimed"));
    TCalcElement &member = add(IT::itGrpObj, OT::otFloor, -4, -2, QStringLiteral("Member"), {{PT::ptPeriod1, 5}});
    TCalcElement &group = add(IT::itGroup, OT::otFloor, -5, 0, QStringLiteral("Zgroup"));
    access.readable = false;
    rows().WriteToSheet(sheet, true);
    // The unit time reads hidden even for the method, whose value is 0, so the cell does not give
    // away that there is none. The group has no unit time to hide and stays blank.
    for (const TCalcElement *row : {&timed, &method, &member})
        EXPECT_EQ(text(6, sheetRowOf(*row)), QStringLiteral("[Hidden]")) << row->NameText.toStdString();
    EXPECT_EQ(text(6, sheetRowOf(group)), QString());
    for (int c = 8; c <= 16; ++c) {
        EXPECT_EQ(text(c, sheetRowOf(timed)), QStringLiteral("[Hidden]"));
        EXPECT_EQ(text(c, sheetRowOf(member)), QStringLiteral("[Hidden]"));
        EXPECT_EQ(text(c, sheetRowOf(method)), QString()); // unit time 0
    }
    // Costs are written whatever the unit cost.
    access.readable = true;
    // In cost mode a unit value of 0 does not blank the row: the method that had empty time cells
    // now shows "c0".
    rows().WriteToSheet(sheet, false);
    EXPECT_EQ(text(6, sheetRowOf(method)), QStringLiteral("c0"));
    EXPECT_EQ(text(16, sheetRowOf(method)), QStringLiteral("c0"));
    // With no key-figure interface at all nobody may read them.
    model.SetKeyFigureAccess(nullptr);
    rows().WriteToSheet(sheet, false);
    EXPECT_EQ(text(8, sheetRowOf(method)), QStringLiteral("[Hidden]"));
}

TEST_F(SheetOutputTest, TrimColumnsAddTheShownTrimRoundsAndOnlyTheyMakeARowRed)
{
    using TR = TTrimRoundType;
    const auto trim = [](TR Round, PT Period) { return TrimRoundToPeriodType(Round, Period); };
    TCalcElement &carpet = add(IT::itObject, OT::otFloor, -2, 0, QStringLiteral("Carpet"),
                               {{PT::ptPeriod1, 5},
                                {trim(TR::trTrimRound1, PT::ptPeriod1), 2},
                                {trim(TR::trTrimRound3, PT::ptPeriod1), 4},
                                {trim(TR::trTrimRound2, PT::ptPeriod1), 100}, // not shown
                                {trim(TR::trTrimRound3, PT::ptPeriod2), 7}});
    // The `add` helper fills just the times, so the costs are set directly. Round 1 is shown and
    // round 2 is not, which is why the third period reads c3 and not c53.
    carpet.Costs[std::size_t(Ord(trim(TR::trTrimRound1, PT::ptPeriod3)))] = 3;
    carpet.Costs[std::size_t(Ord(trim(TR::trTrimRound2, PT::ptPeriod3)))] = 50;
    // The door and the edge differ in the round that holds the negative time: round 2 for the
    // door, round 3 for the edge. With rounds 1 and 3 selected only the edge may turn red.
    TCalcElement &door = add(IT::itObject, OT::otFloor, -3, 0, QStringLiteral("Door"),
                             {{PT::ptPeriod1, 5}, {trim(TR::trTrimRound2, PT::ptPeriod3), -1}});
    TCalcElement &edge = add(IT::itObject, OT::otFloor, -4, 0, QStringLiteral("Edge"),
                             {{PT::ptPeriod1, 5}, {trim(TR::trTrimRound3, PT::ptPeriod3), -1}});
    model.SetSelectedTrimRoundsShown(TTrimRoundTypes{TR::trTrimRound1, TR::trTrimRound3});

    rows().WriteToSheet(sheet, true);
    const int c = sheetRowOf(carpet);
    // The first period adds 2 + 4 = 6 and leaves out the 100 of round 2. The third has costs but
    // no times, so it reads t0.
    EXPECT_EQ((QStringList{text(9, c), text(11, c), text(13, c)}), (QStringList{"t6", "t7", "t0"}));
    for (const TCalcElement *row : {&carpet, &door, &edge})
        for (auto [col, period] : {std::pair{9, PT::ptPeriod1}, {11, PT::ptPeriod2}, {13, PT::ptPeriod3}})
            EXPECT_EQ(text(col, sheetRowOf(*row)), QStringLiteral("t%1").arg(row->GetShownTrimTime(period)))
                << row->NameText.toStdString() << " " << col;
    EXPECT_EQ(cell(4, c).Font().Color, clBlack);
    EXPECT_EQ(cell(4, sheetRowOf(door)).Font().Color, clBlack); // its negative round is not shown
    EXPECT_EQ(cell(4, sheetRowOf(edge)).Font().Color, clRed);
    EXPECT_EQ(rows().HasNegativeTime(rows().IndexOfOID(door.OID)), false);
    EXPECT_EQ(rows().HasNegativeTime(rows().IndexOfOID(edge.OID)), true);

    rows().WriteToSheet(sheet, false);
    EXPECT_EQ(text(13, c), QStringLiteral("c3"));
    // Costs come from their own values: the first period has trim times but no trim costs.
    EXPECT_EQ(text(9, c), QStringLiteral("c0"));
    // Another selection is read at the next write.
    model.SetSelectedTrimRoundsShown(TTrimRoundTypes{TR::trTrimRound2});
    rows().WriteToSheet(sheet, true);
    EXPECT_EQ(text(9, c), QStringLiteral("t100"));
    // With round 2 selected the two rows change places: the door's negative time is now shown and
    // the edge's is not.
    EXPECT_EQ(cell(4, sheetRowOf(door)).Font().Color, clRed);
    EXPECT_EQ(cell(4, sheetRowOf(edge)).Font().Color, clBlack);
}

TEST_F(SheetOutputTest, TextsAreCutToTheirColumnWithDots)
{
    // A text stays whole when it is narrower than the column less 2 pixels; an equal width is
    // already cut. Otherwise the three dots take 18 pixels, and as many whole characters as fit in
    // the rest go before them.
    struct Case {
        int Width;
        const char *Text, *Expected;
    } cases[] = {
        {60, "123456789", "123456789"}, // 54 below 58
        {56, "123456789", "123456..."}, // D = 54 - 18 = 36: six characters
        {20, "123456789", "..."},       // D = 0
        {22, "123", "123"},             // 18 below 20
        {20, "123", "..."},             // 18 not below 18
        {2, "", "..."},                 // nothing fits, not even the empty text
    };
    for (const Case &c : cases) {
        sheet.SetLineSize(4, TXLAxis::sCols, c.Width);
        EXPECT_EQ(rows().FitTextToColumn(QLatin1String(c.Text), sheet, 0, 4), QLatin1String(c.Expected)) << c.Width;
    }
}

// Every cell of the client rows as the element list shows it.
QStringList snapshot(TXLSheet &Sheet)
{
    QStringList out;
    for (int r = 0; r < Sheet.RowCount(); ++r)
        for (int c = 0; c < 17; ++c) {
            // A missing cell gets an entry of its own, so a cell that is gone counts as a
            // difference even where it would have been blank.
            const TXLCell *cell = Sheet.FindCell(c, r);
            if (!cell) {
                out << QStringLiteral("%1,%2 none").arg(c).arg(r);
                continue;
            }
            // The last field tells whether the cell carries its own font, which the style and
            // colour alone would not show when an inherited font looks the same.
            out << QStringLiteral("%1,%2 %3|%4|%5|%6|%7|%8|%9")
                       .arg(c).arg(r).arg(cell->AsString(), cell->Hint())
                       .arg(cell->Color()).arg(cell->GetLayout().Encode()).arg(cell->Font().Style)
                       .arg(cell->Font().Color).arg(cell->Props().Contains(TXLProp::prFont));
        }
    return out;
}

// The first cell that differs, as both show it; empty when they read alike.
std::string firstDifference(const QStringList &Now, const QStringList &Expected)
{
    // Runs to the end of the longer list. Past the end `value` gives an empty string, and a
    // snapshot entry is never empty, so a sheet with too few or too many rows is found as well.
    for (qsizetype i = 0; i < std::max(Now.size(), Expected.size()); ++i) {
        const QString now = Now.value(i), expected = Expected.value(i);
        if (now != expected)
            return (now + QStringLiteral(" instead of ") + expected).toStdString();
    }
    return {};
}

// A sheet written before, changed from outside and written again reads as one written once: the
// writer's memory of its rows never hides a change.
TEST_F(SheetOutputTest, ARewriteAfterOutsideChangesReadsAsAFreshWrite)
{
    const TCalcElement &carpet = add(IT::itObject, OT::otFloor, -2, 0, QStringLiteral("Carpet"), {{PT::ptPeriod1, 5}});
    add(IT::itMethod, OT::otFloor, -3, -2, QStringLiteral("Scrub"), {{PT::ptPeriod2, -1}});
    // Has no time in itself or in a method, so it is the one row hidden, and the desk stands one
    // place above its index.
    add(IT::itObject, OT::otFloor, -4, 0, QStringLiteral("Tiles"));
    const TCalcElement &desk =
        add(IT::itObject, OT::otInventory, -5, 0, QStringLiteral("A desk of a very long name"), {{PT::ptSpring, 2}});
    add(IT::itGroup, OT::otInventory, -6, 0, QStringLiteral("Set"));
    add(IT::itGrpObj, OT::otInventory, -7, -6, QStringLiteral("Chair"), {{PT::ptPeriod1, 1}});
    model.SetHighlights(TPeriodTypes{PT::ptPeriod2});
    model.SetSelectedTasksShown(TTasksShownType::tsUsed);
    rows().WriteToSheet(sheet, true);
    // Neither row follows a hidden one.
    const int r = rows().IndexOfOID(carpet.OID), d = rows().IndexOfOID(desk.OID) - 1;
    // These two checks confirm that `r` and `d` point at the intended rows, and that there is a
    // hint for the "hint gone" change to remove.
    ASSERT_EQ(text(4, r), QStringLiteral("Carpet"));
    ASSERT_EQ(cell(4, d).Hint(), desk.NameText);
    TXLSection &client = *sheet.Section(TXLSector::sClient);
    // Each entry spoils one thing that the writer might believe is still as it left it: a font,
    // colour, layout, hint, text, cell or row. The functions capture by reference and act on the
    // fixture's sheet.
    const std::vector<std::pair<const char *, std::function<void()>>> changes = {
        {"font", [&] {
             TXLFont font = cell(4, r).Font();
             font.Style = 4;
             font.Color = clRed;
             cell(4, r).SetFont(font);
         }},
        {"own font dropped", [&] { cell(1, r).SetProps(TXLProps{TXLProp::prValue}); }},
        {"colour", [&] { client.SetListValue(kColorValue, {2, r, 9, r + 1}, clRed); }},
        {"layout", [&] { cell(3, r).SetHorzAlign(THorzAlign::haRight); }},
        {"hint", [&] { cell(4, r).SetHint(QStringLiteral("note")); }},
        {"hint gone", [&] { cell(4, d).SetHint(QString()); }},
        {"text", [&] { cell(1, r).SetAsString(QStringLiteral("typed")); }},
        {"cell deleted", [&] { client.DeleteCell(client.FindCell(5, r)); }},
        {"row cut", [&] { sheet.SetRowCount(r); }},
        {"base colour", [&] { sheet.BaseClientStyle().SetColor(0x00FF00); }},
    };
    for (const bool timeMode : {true, false}) {
        // Laid out like the fixture's sheet. The width of column 4 matters in particular, because
        // it decides where the names are cut.
        TXLSheet fresh;
        fresh.SetColCount(17);
        fresh.SetTitleRows(1);
        fresh.SetRowCount(30);
        fresh.SetLineSize(4, TXLAxis::sCols, 100);
        rows().WriteToSheet(fresh, timeMode);
        const QStringList expected = snapshot(fresh);
        for (const auto &[what, change] : changes) {
            // Writing the other mode first makes the sheet go through a real change of content.
            // The check that follows confirms a correct start, so a later difference must come
            // from the change under test.
            rows().WriteToSheet(sheet, !timeMode);
            rows().WriteToSheet(sheet, timeMode);
            ASSERT_EQ(firstDifference(snapshot(sheet), expected), "") << what << " before";
            // Changes are not undone. The base colour in particular stays altered for the second
            // mode, while the fresh sheet never has it, so the colours compared must not depend on
            // it.
            change();
            rows().WriteToSheet(sheet, timeMode);
            EXPECT_EQ(firstDifference(snapshot(sheet), expected), "") << what;
        }
    }
}

TEST_F(SheetOutputTest, MarksAndParameterTexts)
{
    using R = TRoundType;
    EXPECT_EQ(calc::TCalcElements::GetOwnerMark(false, TDBType::dbBasisModel), QString());
    EXPECT_EQ(calc::TCalcElements::GetOwnerMark(false, TDBType::dbLevel), QStringLiteral("\u00B1"));
    EXPECT_EQ(calc::TCalcElements::GetOwnerMark(true, TDBType::dbWorkPlan), QStringLiteral("[B]"));
    const std::pair<R, const char *> marks[] = {{R::rtNotRounded, ""},       {R::rtStandard, "[\u00B1]"},
                                                {R::rtStandardMin1, "[\u00B1\u00B9]"}, {R::rtAlwaysUp, "[+]"},
                                                {R::rtAlwaysDown, "[-]"},    {R::rtAlwaysDownMin1, "[-\u00B9]"}};
    // The marks hold characters outside ASCII that take two bytes each in UTF-8, so they must be
    // read as UTF-8; as Latin-1 each would turn into two characters.
    for (auto [round, mark] : marks)
        EXPECT_EQ(calc::TCalcElements::GetRoundTypeMark(round), QString::fromUtf8(mark));
    const std::tuple<int, int, const char *> params[] = {
        {0, 1, " "},      {1, 0, "Area"},       {1, 5, "Area*P3"}, {12, 88, "P10*P20"},
        {26, 40, "WP9"},  {74, 68, "Bldg.Sh.+*WS+"}, {40, 1, "*Area"},  {78, 79, "Formula*P11"}};
    for (auto [a, b, expected] : params)
        EXPECT_EQ(calc::TCalcElements::GetParameterShortText(EnumValue<PA>(a), EnumValue<PA>(b)),
                  QLatin1String(expected))
            << a << " " << b;
    model.SetAreaNetto(3);
    // Rounding up turns 2.5 into 3.00, and the mark goes directly before the number. The area of 3
    // plays no part, as neither parameter is area-based.
    EXPECT_EQ(rows().GetObjectAmountText(PA::ptAmount, PA::ptAmount, 2.5, R::rtAlwaysUp), QStringLiteral("[+]3.00"));
    // Here the area does count: 1 x 3 gives 3.00. The leading star belongs to the text for a
    // member of a group, and without rounding there is no mark.
    EXPECT_EQ(rows().GetGroupObjectAmountText(PA::ptAreaBased, PA::ptAmount, 1, R::rtNotRounded),
              QStringLiteral("* [Area] 3.00"));
}

} // namespace
} // namespace kv::test
