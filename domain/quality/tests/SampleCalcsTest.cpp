// The sample calculator against the sampling plans of ISO 2859-1 (1999) as the standard prints
// them, walked cell by cell; the INSTA 800 plans, risks, quality levels and hygiene rules.
#include "domain/quality/SampleCalcs.h"

#include "domain/core/PDInterface.h"
#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <array>
#include <cmath>
#include <vector>

namespace kv::test {
namespace {

using PM = TPlanMode;
using ST = TSampleSizeType;
// The two sets of statistics the calculator knows; the fallback test also passes a value outside
// them and expects zeros.
constexpr auto ISO = TSampleStatisticsType::ssDSISO2859_1;
constexpr auto INSTA = TSampleStatisticsType::ssInsta800Rev2011;

// Dereferences the process-wide calculator, so ProcessSampleCalc() must not return null when a
// test gets here.
ISampleCalc &calc() { return *ProcessSampleCalc(); }

// The index in this array is the column of the printed tables, so column 2 is AQL 2.5.
constexpr double kAQLs[6] = {1.0, 1.5, 2.5, 4.0, 6.5, 10.0};
const QString kLetters = QStringLiteral("ABCDEFGHJKLMNPQR");
// The largest lot of each code letter (R is never given to a lot).
constexpr int kLargestLot[16] = {8, 15, 25, 50, 90, 150, 280, 500, 1200, 3200, 10000, 35000, 150000, 500000, 1000000, -1};
// Sample size by row, for normal and for tightened inspection.
constexpr int kSingleSizes[16] = {2, 3, 5, 8, 13, 20, 32, 50, 80, 125, 200, 315, 500, 800, 1250, 2000};
// From row 2 on, each size is the single size two rows earlier: row 4 has 5, as row 2 has above.
constexpr int kReducedSizes[16] = {2, 2, 2, 3, 5, 8, 13, 20, 32, 50, 80, 125, 200, 315, 500, 800};
// Size of one of the two equal samples, which is the single size one row earlier. Letter A has no
// entry of its own, hence the 0.
constexpr int kDoubleSizes[16] = {0, 2, 3, 5, 8, 13, 20, 32, 50, 80, 125, 200, 315, 500, 800, 1250};

// The tables as printed: one column per AQL (1.0 … 10), rows A to R. "v" and "^" are the arrows
// (use the first plan below / above), "*" refers a double table to single sampling; a single plan
// is "Ac/Re", a double plan "Ac1/Re1:Ac2/Re2" (second sample cumulative).
using TPrinted = std::array<const char *, 6>;

// Table 2-A, normal inspection, single sampling.
const TPrinted kTable2A = {
    "v v v v 0/1 ^ v 1/2 2/3 3/4 5/6 7/8 10/11 14/15 21/22 ^",
    "v v v 0/1 ^ v 1/2 2/3 3/4 5/6 7/8 10/11 14/15 21/22 ^ ^",
    "v v 0/1 ^ v 1/2 2/3 3/4 5/6 7/8 10/11 14/15 21/22 ^ ^ ^",
    "v 0/1 ^ v 1/2 2/3 3/4 5/6 7/8 10/11 14/15 21/22 ^ ^ ^ ^",
    "0/1 ^ v 1/2 2/3 3/4 5/6 7/8 10/11 14/15 21/22 ^ ^ ^ ^ ^",
    "v v 1/2 2/3 3/4 5/6 7/8 10/11 14/15 21/22 ^ ^ ^ ^ ^ ^",
};
// Table 2-B, tightened inspection, single sampling.
const TPrinted kTable2B = {
    "v v v v v 0/1 v v 1/2 2/3 3/4 5/6 8/9 12/13 18/19 ^",
    "v v v v 0/1 v v 1/2 2/3 3/4 5/6 8/9 12/13 18/19 ^ ^",
    "v v v 0/1 v v 1/2 2/3 3/4 5/6 8/9 12/13 18/19 ^ ^ ^",
    "v v 0/1 v v 1/2 2/3 3/4 5/6 8/9 12/13 18/19 ^ ^ ^ ^",
    "v 0/1 v v 1/2 2/3 3/4 5/6 8/9 12/13 18/19 ^ ^ ^ ^ ^",
    "v v v 1/2 2/3 3/4 5/6 8/9 12/13 18/19 ^ ^ ^ ^ ^ ^",
};
// Table 2-C, reduced inspection, single sampling.
const TPrinted kTable2C = {
    "v v v v 0/1 ^ v 0/1 1/2 1/2 2/3 3/4 5/6 7/8 10/11 ^",
    "v v v 0/1 ^ v 0/1 1/2 1/2 2/3 3/4 5/6 7/8 10/11 ^ ^",
    "v v 0/1 ^ v 0/1 1/2 1/2 2/3 3/4 5/6 7/8 10/11 ^ ^ ^",
    "v 0/1 ^ v 0/1 1/2 1/2 2/3 3/4 5/6 7/8 10/11 ^ ^ ^ ^",
    "0/1 ^ v 0/1 1/2 1/2 2/3 3/4 5/6 7/8 10/11 ^ ^ ^ ^ ^",
    "v v 0/1 1/2 1/2 2/3 3/4 5/6 7/8 10/11 ^ ^ ^ ^ ^ ^",
};
// Table 3-A, normal inspection, double sampling (A at AQL 10: see DoubleNormalLetterAAtAQL10).
const TPrinted kTable3A = {
    "* v v v * ^ v 0/2:1/2 0/3:3/4 1/4:4/5 2/5:6/7 3/7:8/9 5/9:12/13 7/11:18/19 11/16:26/27 ^",
    "* v v * ^ v 0/2:1/2 0/3:3/4 1/4:4/5 2/5:6/7 3/7:8/9 5/9:12/13 7/11:18/19 11/16:26/27 ^ ^",
    "* v * ^ v 0/2:1/2 0/3:3/4 1/4:4/5 2/5:6/7 3/7:8/9 5/9:12/13 7/11:18/19 11/16:26/27 ^ ^ ^",
    "* * ^ v 0/2:1/2 0/3:3/4 1/4:4/5 2/5:6/7 3/7:8/9 5/9:12/13 7/11:18/19 11/16:26/27 ^ ^ ^ ^",
    "* ^ v 0/2:1/2 0/3:3/4 1/4:4/5 2/5:6/7 3/7:8/9 5/9:12/13 7/11:18/19 11/16:26/27 ^ ^ ^ ^ ^",
    "* v 0/2:1/2 0/3:3/4 1/4:4/5 2/5:6/7 3/7:8/9 5/9:12/13 7/11:18/19 11/16:26/27 ^ ^ ^ ^ ^ ^",
};
// Table 3-B, tightened inspection, double sampling.
const TPrinted kTable3B = {
    "* v v v v * v v 0/2:1/2 0/3:3/4 1/4:4/5 2/5:6/7 3/7:11/12 6/10:15/16 9/14:23/24 ^",
    "* v v v * v v 0/2:1/2 0/3:3/4 1/4:4/5 2/5:6/7 3/7:11/12 6/10:15/16 9/14:23/24 ^ ^",
    "* v v * v v 0/2:1/2 0/3:3/4 1/4:4/5 2/5:6/7 3/7:11/12 6/10:15/16 9/14:23/24 ^ ^ ^",
    "* v * v v 0/2:1/2 0/3:3/4 1/4:4/5 2/5:6/7 3/7:11/12 6/10:15/16 9/14:23/24 ^ ^ ^ ^",
    "* * v v 0/2:1/2 0/3:3/4 1/4:4/5 2/5:6/7 3/7:11/12 6/10:15/16 9/14:23/24 ^ ^ ^ ^ ^",
    "* v v 0/2:1/2 0/3:3/4 1/4:4/5 2/5:6/7 3/7:11/12 6/10:15/16 9/14:23/24 ^ ^ ^ ^ ^ ^",
};

// The defaults of -1 mean "no plan" and match what the calculator answers for a missing second
// sample.
struct TCell {
    // For a double plan N is the size of each sample, not the sum of both.
    int N = -1, Ac = -1, Re = -1;   // single plan, or the first sample
    int Ac2 = -1, Re2 = -1;         // second sample of a double plan
};

// The plan a printed cell stands for, its arrows followed; -1s for a reference to single sampling.
TCell printedCell(const TPrinted &Table, int Column, int Row, const int (&Sizes)[16])
{
    const QStringList cells = QString::fromLatin1(Table[std::size_t(Column)]).split(QLatin1Char(' '));
    // The walk below indexes the cells without a bounds check, so a mistyped column has to be
    // noticed here.
    EXPECT_EQ(cells.size(), 16);
    int at = Row;
    // Follows the arrows until a plan or a "*" is reached. For AQL 1.0 in table 2-A, row 0 runs
    // down to 0/1 in row 4, and row 5 runs up to the same cell. No column has a "v" directly above
    // a "^", so the walk cannot bounce between two cells.
    while (cells[at] == QLatin1String("v") || cells[at] == QLatin1String("^"))
        at += cells[at] == QLatin1String("v") ? 1 : -1;
    // An arrow may also end at a reference: row 1 of table 3-A at AQL 1.0 runs down to the "*" in
    // row 4.
    if (cells[at] == QLatin1String("*"))
        return {};
    if (Row == 0 && &Table == &kTable3A)
        return {}; // letter A of the double tables refers to single sampling
    if (Row == 0 && &Table == &kTable3B)
        return {};
    const QStringList parts = cells[at].split(QLatin1Char(':'));
    TCell cell;
    // The size comes from the row where the walk ended, not from the row asked for. Letter A at
    // AQL 1.0 in table 2-A therefore gets 13 and not 2.
    cell.N = Sizes[at];
    cell.Ac = parts[0].section(QLatin1Char('/'), 0, 0).toInt();
    cell.Re = parts[0].section(QLatin1Char('/'), 1, 1).toInt();
    // "0/2:1/2" gives Ac 0 and Re 2 for the first sample, then Ac2 1 and Re2 2. A single plan has
    // no colon and leaves the second pair at -1.
    if (parts.size() > 1) {
        cell.Ac2 = parts[1].section(QLatin1Char('/'), 0, 0).toInt();
        cell.Re2 = parts[1].section(QLatin1Char('/'), 1, 1).toInt();
    }
    return cell;
}

// Type is the size type the calculator wrote back, which may differ from the one asked for.
struct TAnswer {
    int N, Ac, Re;
    ST Type;
};
// Fetches the three numbers of one plan and checks that the three calls report the same size type.
TAnswer ask(int Lot, PM Mode, double AQL, TSampleStatisticsType Statistics, int Sample, ST Type)
{
    // Each call gets its own copy because the calculator may change the type, for instance from
    // single to total sample. With one shared variable the second call would start from the
    // changed type.
    ST n = Type, ac = Type, re = Type;
    // A braced list is evaluated from left to right, so n is read at its end, after GetSampleSize
    // has updated it.
    TAnswer a{calc().GetSampleSize(Lot, Mode, AQL, Statistics, Sample, n),
              calc().GetAcceptanceNumber(Lot, Mode, AQL, Statistics, Sample, ac),
              calc().GetRejectionNumber(Lot, Mode, AQL, Statistics, Sample, re), n};
    EXPECT_EQ(ac, n);
    EXPECT_EQ(re, n);
    return a;
}

TEST(SampleCalc, CodeLetters)
{
    // The lots sit on both sides of a letter's limit, such as 8 for A and 9 for B. Lots of 0 and
    // below give "%", a lot of 1 has the letter "1", and Q also covers lots far beyond 1,000,000.
    const struct {
        int Lot;
        const char *Letter;
    } cases[] = {{-3, "%"},    {0, "%"},    {1, "1"},     {2, "A"},     {8, "A"},      {9, "B"},      {90, "E"},
                 {91, "F"},    {1200, "J"}, {1201, "K"},  {10000, "L"}, {10001, "M"},  {500000, "P"}, {500001, "Q"},
                 {99999999, "Q"}};
    for (const auto &c : cases) {
        QString letter;
        calc().GetCodeLetter(c.Lot, letter);
        EXPECT_EQ(letter, QLatin1String(c.Letter)) << c.Lot;
    }
}

// Each cell is checked twice: by code letter, which gives the size alone, and by a lot that maps
// to this letter, which gives the whole plan.
TEST(SampleCalc, SingleTablesFollowTheStandardCellByCell)
{
    const struct {
        const TPrinted &Table;
        PM Mode;
        const int (&Sizes)[16];
    } tables[] = {{kTable2A, PM::pmNormal, kSingleSizes}, {kTable2B, PM::pmTightened, kSingleSizes},
                  {kTable2C, PM::pmReduced, kReducedSizes}};
    for (const auto &t : tables)
        for (int column = 0; column < 6; ++column)
            for (int row = 0; row < 16; ++row) {
                const TCell cell = printedCell(t.Table, column, row, t.Sizes);
                const QString letter = kLetters.mid(row, 1);
                SCOPED_TRACE(testing::Message() << int(t.Mode) << " " << letter.toStdString() << " AQL " << kAQLs[column]);
                // The lot of 10,000,000 is larger than any plan, so the result is the table's own
                // size and not one cut down to the lot. Letter R is covered by this check only.
                EXPECT_EQ(calc().LimitToSampleSize(10000000, letter, kAQLs[column], t.Mode), cell.N);
                const int lot = kLargestLot[row];
                if (lot < 0)
                    continue;
                const TAnswer a = ask(lot, t.Mode, kAQLs[column], ISO, 0, ST::ssSingleSample);
                // The sample is used only if the lot is at least twice its size. Letter E at AQL
                // 1.0, normal, has a lot of 90 against 2 x 13 = 26 and is sampled. Letter A has a
                // lot of 8, below 26, so all 8 are inspected.
                if (lot >= 2 * cell.N) {
                    EXPECT_EQ(a.N, cell.N);
                    EXPECT_EQ(a.Ac, cell.Ac);
                    EXPECT_EQ(a.Re, cell.Re);
                    EXPECT_EQ(a.Type, ST::ssSingleSample);
                } else {
                    // In a total sample the limit follows from lot and AQL: 1 % of 8 is 0.08,
                    // rounded to 0, which gives the plan 8, 0/1.
                    const int ac = calc().TotalSampleAcceptance(lot, kAQLs[column]);
                    EXPECT_EQ((std::array{a.N, a.Ac, a.Re}), (std::array{lot, ac, ac + 1}));
                    EXPECT_EQ(a.Type, ST::ssTotalSample);
                }
            }
}

TEST(SampleCalc, DoubleTablesFollowTheStandardCellByCell)
{
    const struct {
        const TPrinted &Table;
        PM Mode;
    } tables[] = {{kTable3A, PM::pmNormal}, {kTable3B, PM::pmTightened}};
    for (const auto &t : tables)
        for (int column = 0; column < 6; ++column)
            for (int row = 0; row < 15; ++row) {
                // The printed column has a "*" here, but the calculator does hold a plan for this
                // cell; it has a test of its own.
                if (&t.Table == &kTable3A && row == 0 && column == 5)
                    continue;
                const TCell cell = printedCell(t.Table, column, row, kDoubleSizes);
                const int lot = kLargestLot[row];
                SCOPED_TRACE(testing::Message() << int(t.Mode) << " " << kLetters.mid(row, 1).toStdString() << " AQL "
                                                << kAQLs[column]);
                // Sample 0 is the first sample and sample 1 the second.
                const TAnswer first = ask(lot, t.Mode, kAQLs[column], ISO, 0, ST::ssDoubleSample);
                const TAnswer second = ask(lot, t.Mode, kAQLs[column], ISO, 1, ST::ssDoubleSample);
                // The test for N > 0 sorts out references to single sampling, whose N is -1.
                // Letter H at AQL 1.0, normal, has a lot of 500 against 2 x 32 = 64, so both
                // samples are 32, with 0/2 and then 1/2.
                if (cell.N > 0 && lot >= 2 * cell.N) {
                    EXPECT_EQ((std::array{first.N, first.Ac, first.Re}), (std::array{cell.N, cell.Ac, cell.Re}));
                    EXPECT_EQ((std::array{second.N, second.Ac, second.Re}), (std::array{cell.N, cell.Ac2, cell.Re2}));
                    EXPECT_EQ(first.Type, ST::ssDoubleSample);
                } else {
                    // Without a usable double plan the first sample falls back to another type.
                    EXPECT_NE(first.Type, ST::ssDoubleSample);
                    // The second sample has nothing to fall back on: it answers -1 three times and
                    // leaves the type as asked.
                    EXPECT_EQ((std::array{second.N, second.Ac, second.Re}), (std::array{-1, -1, -1}));
                    EXPECT_EQ(second.Type, ST::ssDoubleSample);
                }
            }
}

TEST(SampleCalc, DoubleNormalLetterAAtAQL10)
{
    // The one plan of letter A in the double tables; the lot of 8 is too small for it.
    EXPECT_EQ(calc().LimitToSampleSize(8, QStringLiteral("A"), 10.0, PM::pmNormal), 5);
    // Two samples of 2 make 4, and the lot of 8 is twice that.
    const TAnswer first = ask(8, PM::pmNormal, 10.0, ISO, 0, ST::ssDoubleSample);
    EXPECT_EQ((std::array{first.N, first.Ac, first.Re}), (std::array{2, 0, 2}));
    // The numbers of the second sample count the defects of both samples: 1 in total accepts, 2
    // rejects.
    const TAnswer second = ask(8, PM::pmNormal, 10.0, ISO, 1, ST::ssDoubleSample);
    EXPECT_EQ((std::array{second.N, second.Ac, second.Re}), (std::array{2, 1, 2}));
    // The tightened table has no plan for letter A, so the second sample answers -1.
    const TAnswer tightened = ask(8, PM::pmTightened, 10.0, ISO, 1, ST::ssDoubleSample);
    EXPECT_EQ(tightened.Ac, -1);
}

TEST(SampleCalc, DoubleReducedPlansKeepTheirGap)
{
    // In these plans the second rejection number is more than one above the acceptance number. For
    // the lot of 3200 at AQL 6.5, 8 defects in both samples accept and 12 reject, while 9 to 11
    // lie in the gap. Code that derives Re as Ac + 1 would fail here.
    const struct {
        int Lot;
        double AQL;
        int N, Ac1, Re1, Ac2, Re2;
    } cases[] = {
        {50, 4.0, 3, 0, 2, 0, 2},      {150, 6.5, 5, 0, 4, 1, 5},     {500, 10.0, 13, 2, 7, 6, 9},
        {3200, 6.5, 32, 3, 8, 8, 12},  {10000, 10.0, 32, 5, 10, 12, 16}, {1000000, 1.0, 315, 5, 10, 12, 16},
        {35000, 1.5, 80, 2, 7, 6, 9},
    };
    for (const auto &c : cases) {
        const TAnswer first = ask(c.Lot, PM::pmReduced, c.AQL, ISO, 0, ST::ssDoubleSample);
        const TAnswer second = ask(c.Lot, PM::pmReduced, c.AQL, ISO, 1, ST::ssDoubleSample);
        EXPECT_EQ((std::array{first.N, first.Ac, first.Re, second.N, second.Ac, second.Re}),
                  (std::array{c.N, c.Ac1, c.Re1, c.N, c.Ac2, c.Re2}))
            << c.Lot << " " << c.AQL;
    }
    // Letters 1 to C and D at AQL 2.5 have no reduced double plan.
    EXPECT_EQ(ask(50, PM::pmReduced, 2.5, ISO, 1, ST::ssDoubleSample).Ac, -1);
    // The lot of 25 has letter C, so the first sample falls back to the reduced single plan of
    // that letter: size 2, 0/1.
    const TAnswer single = ask(25, PM::pmReduced, 10.0, ISO, 0, ST::ssDoubleSample);
    EXPECT_EQ((std::array{single.N, single.Ac, single.Re}), (std::array{2, 0, 1}));
    EXPECT_EQ(single.Type, ST::ssSingleSample);
}

TEST(SampleCalc, AnchorsOfTheSinglePlans)
{
    // Fixed plans that do not depend on the printed tables above. The lot of 40 shows an arrow:
    // letter D at AQL 4.0 points down to E, which gives 13 with 1/2.
    const struct {
        int Lot;
        PM Mode;
        double AQL;
        int N, Ac, Re;
    } cases[] = {
        {60, PM::pmNormal, 1.0, 13, 0, 1},       {40, PM::pmNormal, 4.0, 13, 1, 2},
        {2000, PM::pmNormal, 1.0, 125, 3, 4},    {5000, PM::pmNormal, 10.0, 125, 21, 22},
        {600000, PM::pmNormal, 1.0, 1250, 21, 22}, {200, PM::pmTightened, 10.0, 32, 5, 6},
        {1000, PM::pmTightened, 4.0, 80, 5, 6},  {2000, PM::pmTightened, 10.0, 125, 18, 19},
        {600000, PM::pmReduced, 1.0, 500, 10, 11},
        // pmNotStarted and pmNone read the normal table; AQL 3.0 reads the column of 1.0.
        {2000, PM::pmNotStarted, 3.0, 125, 3, 4}, {2000, PM::pmNone, 1.0, 125, 3, 4},
    };
    for (const auto &c : cases) {
        const TAnswer a = ask(c.Lot, c.Mode, c.AQL, ISO, 0, ST::ssUndefined);
        EXPECT_EQ((std::array{a.N, a.Ac, a.Re}), (std::array{c.N, c.Ac, c.Re})) << c.Lot << " " << c.AQL;
        // An undefined type is answered with the single plan but is handed back unchanged.
        EXPECT_EQ(a.Type, ST::ssUndefined);
    }
    // Letters K to R at AQL 10 under tightened inspection, and R repeating Q.
    for (const char *letter : {"K", "L", "M", "Q", "R"})
        EXPECT_EQ(calc().LimitToSampleSize(5000, QLatin1String(letter), 10.0, PM::pmTightened), 125) << letter;
    // R has an arrow up to Q, whose reduced size is 500; the lot of 5000 does not cut it.
    EXPECT_EQ(calc().LimitToSampleSize(5000, QStringLiteral("R"), 1.0, PM::pmReduced), 500);
    // The table gives 1250 for Q, so the size is cut to the lot of 100.
    EXPECT_EQ(calc().LimitToSampleSize(100, QStringLiteral("Q"), 1.0, PM::pmNormal), 100);
    EXPECT_EQ(calc().LimitToSampleSize(100, QStringLiteral("1"), 1.0, PM::pmReduced), 1);
    EXPECT_EQ(calc().LimitToSampleSize(100, QStringLiteral("I"), 1.0, PM::pmNormal), 0);
    EXPECT_EQ(calc().LimitToSampleSize(100, QString(), 1.0, PM::pmNormal), 0);
    // A plan mode without a table gives 0 even for a valid letter.
    EXPECT_EQ(calc().LimitToSampleSize(100, QStringLiteral("K"), 1.0, PM::pmCanceled), 0);
}

TEST(SampleCalc, FallBacksAndImpossibleInputs)
{
    // Expected holds N, Ac, Re and the type handed back. "single A: total" traces as follows: the
    // arrow at AQL 4.0 leads to B with size 3, the lot of 5 is less than 6, so all 5 are inspected
    // with 0/1. Zeros stand for an input that cannot be answered, -1 for a valid one that has no
    // second sample; a second sample asked under an unsupported mode gives zeros.
    const struct {
        const char *What;
        int Lot;
        PM Mode;
        double AQL;
        TSampleStatisticsType Statistics;
        int Sample;
        ST Asked;
        TAnswer Expected;
    } cases[] = {
        {"ISO lot of one: total", 1, PM::pmNormal, 4.0, ISO, 0, ST::ssSingleSample, {1, 0, 1, ST::ssTotalSample}},
        {"INSTA 800 lot of one", 1, PM::pmNormal, 4.0, INSTA, 0, ST::ssSingleSample, {1, 0, 1, ST::ssSingleSample}},
        {"double D", 40, PM::pmNormal, 4.0, ISO, 0, ST::ssDoubleSample, {8, 0, 2, ST::ssDoubleSample}},
        {"double B: single", 10, PM::pmNormal, 4.0, ISO, 0, ST::ssDoubleSample, {3, 0, 1, ST::ssSingleSample}},
        {"single A: total", 5, PM::pmNormal, 4.0, ISO, 0, ST::ssSingleSample, {5, 0, 1, ST::ssTotalSample}},
        {"second without plan", 10, PM::pmNormal, 4.0, ISO, 1, ST::ssDoubleSample, {-1, -1, -1, ST::ssDoubleSample}},
        {"total asked", 50, PM::pmNormal, 4.0, ISO, 0, ST::ssTotalSample, {50, 2, 3, ST::ssTotalSample}},
        {"empty lot", 0, PM::pmNormal, 4.0, ISO, 0, ST::ssDoubleSample, {0, 0, 0, ST::ssDoubleSample}},
        {"plan mode outside the five", 500, PM::pmEnded, 4.0, ISO, 0, ST::ssSingleSample, {0, 0, 0, ST::ssSingleSample}},
        {"double, mode outside", 500, PM::pmCanceled, 4.0, ISO, 1, ST::ssDoubleSample, {0, 0, 0, ST::ssDoubleSample}},
        {"INSTA 800 ignores the mode", 500, PM::pmEnded, 1.0, INSTA, 0, ST::ssSingleSample, {50, 5, 6, ST::ssSingleSample}},
        {"INSTA 800 double", 500, PM::pmNormal, 1.0, INSTA, 1, ST::ssDoubleSample, {32, 6, 7, ST::ssDoubleSample}},
        {"INSTA 800 lot below n", 3, PM::pmNormal, 1.0, INSTA, 0, ST::ssSingleSample, {3, 0, 1, ST::ssTotalSample}},
        {"INSTA 800 letter R", 1000000, PM::pmNormal, 1.0, INSTA, 0, ST::ssSingleSample, {315, 21, 22, ST::ssSingleSample}},
        {"unknown statistics", 500, PM::pmNormal, 4.0, TSampleStatisticsType(7), 0, ST::ssSingleSample, {0, 0, 0, ST::ssSingleSample}},
        {"unknown size type", 500, PM::pmNormal, 4.0, ISO, 0, ST(9), {0, 0, 0, ST(9)}},
    };
    for (const auto &c : cases) {
        const TAnswer a = ask(c.Lot, c.Mode, c.AQL, c.Statistics, c.Sample, c.Asked);
        EXPECT_EQ((std::array{a.N, a.Ac, a.Re}), (std::array{c.Expected.N, c.Expected.Ac, c.Expected.Re})) << c.What;
        EXPECT_EQ(a.Type, c.Expected.Type) << c.What;
    }
    // The share is rounded to the nearest whole number, with halves going up: 6.5 % of 30 is 1.95
    // and gives 2, 49 % of 1 gives 0 and 50 % of 1 gives 1. Lots of 0 and below give 0.
    const struct {
        int Lot;
        double AQL;
        int Ac;
    } totals[] = {{50, 4.0, 2}, {30, 6.5, 2}, {0, 4.0, 0}, {-5, 4.0, 0}, {50, 0, 0}, {1, 49.0, 0}, {1, 50.0, 1}};
    for (const auto &t : totals) {
        EXPECT_EQ(calc().TotalSampleAcceptance(t.Lot, t.AQL), t.Ac) << t.Lot << " " << t.AQL;
        // Rejection is acceptance plus one for empty and negative lots too, unlike the 0, 0, 0 a
        // plan query gives for an empty lot.
        EXPECT_EQ(calc().TotalSampleRejection(t.Lot, t.AQL), t.Ac + 1) << t.Lot << " " << t.AQL;
    }
    // The limiting quality is three times the AQL, the same factor the consumer's risk uses below.
    EXPECT_DOUBLE_EQ(calc().GetLQ(2.5), 7.5);
}

// Probability of finding at most Ac defective items in a sample of N when the share P is
// defective. Needs Ac <= N and P between 0 and 1.
double binomialAcceptance(int N, int Ac, double P)
{
    double sum = 0;
    // The binomial coefficient is built from logarithms, as lgamma(n + 1) is ln n!. The samples go
    // up to 200, and 200! itself would overflow a double.
    for (int k = 0; k <= Ac; ++k)
        sum += std::exp(std::lgamma(N + 1.0) - std::lgamma(k + 1.0) - std::lgamma(N - k + 1.0)) * std::pow(P, k) *
               std::pow(1 - P, N - k);
    return sum;
}

TEST(SampleCalc, RisksAreThoseOfTheSinglePlans)
{
    // The tabled risks, PR = 100 (1 - Pa(AQL)) and CR = 100 Pa(3 AQL), match the binomial values of
    // the plans to the first decimal, but for three cells known to be off by 0.1.
    const struct {
        PM Mode;
        const char *Letter;
        double AQL, Producer, Consumer, BinomialProducer, BinomialConsumer;
    } deviations[] = {{PM::pmNormal, "G", 6.5, 1.6, 37.7, 1.6, 38.7},
                      {PM::pmTightened, "F", 10.0, 13.4, 10.7, 13.3, 10.7},
                      {PM::pmReduced, "J", 10.0, 1.2, 21.1, 1.2, 21.2}};
    const struct {
        PM Mode;
        const TPrinted &Table;
        const int (&Sizes)[16];
    } modes[] = {{PM::pmNormal, kTable2A, kSingleSizes}, {PM::pmTightened, kTable2B, kSingleSizes},
                 {PM::pmReduced, kTable2C, kReducedSizes}};
    // Counts the cells whose two risks both agree, so that the total can be checked after the
    // loops.
    int matching = 0;
    for (const auto &m : modes)
        for (int row = 0; row < 11; ++row)
            for (int column = 2; column < 6; ++column) {
                const QString letter = kLetters.mid(row, 1);
                double producer = -1, consumer = -1;
                calc().GetRiskValues(letter, m.Mode, kAQLs[column], producer, consumer);
                const TCell plan = printedCell(m.Table, column, row, m.Sizes);
                // The AQL is a percentage, while the binomial formula needs a fraction.
                const double p = kAQLs[column] / 100;
                // Letter A at AQL 2.5, normal, leads to the plan 5, 0/1: 100 x (1 - 0.975^5) is
                // 11.9. With 7.5 % defective the consumer's risk is 100 x 0.925^5, or 67.7.
                const double pr = 100 * (1 - binomialAcceptance(plan.N, plan.Ac, p));
                const double cr = 100 * binomialAcceptance(plan.N, plan.Ac, 3 * p);
                // Comparing doubles with == works here because both sides come from the same
                // literals.
                const auto known = std::find_if(std::begin(deviations), std::end(deviations), [&](const auto &d) {
                    return d.Mode == m.Mode && letter == QLatin1String(d.Letter) && d.AQL == kAQLs[column];
                });
                if (known != std::end(deviations)) {
                    // A known deviation must keep its tabled value exactly, while the two checks
                    // below confirm the binomial value it differs from.
                    EXPECT_EQ((std::array{producer, consumer}), (std::array{known->Producer, known->Consumer}));
                    EXPECT_NEAR(pr, known->BinomialProducer, 0.05);
                    EXPECT_NEAR(cr, known->BinomialConsumer, 0.05);
                    continue;
                }
                // Tabled values have one decimal, so rounding may shift them by 0.05; the extra
                // 0.0001 absorbs floating-point noise.
                EXPECT_NEAR(producer, pr, 0.0501) << int(m.Mode) << letter.toStdString() << kAQLs[column];
                EXPECT_NEAR(consumer, cr, 0.0501) << int(m.Mode) << letter.toStdString() << kAQLs[column];
                matching += std::abs(producer - pr) <= 0.0501 && std::abs(consumer - cr) <= 0.0501;
            }
    // Three modes, 11 letters and 4 AQLs make 132 cells; without the three deviations 129 remain.
    EXPECT_EQ(matching, 129);

    // pmNotStarted is answered like a normal plan. Letters, or an AQL such as 1.5, that the risk
    // table does not cover give 0 and 0; both variables start at -1, so the zeros must have been
    // written.
    const struct {
        const char *Letter;
        PM Mode;
        double AQL, Producer, Consumer;
    } cells[] = {{"A", PM::pmNormal, 2.5, 11.9, 67.7}, {"L", PM::pmReduced, 10.0, 0.9, 7.9},
                 {"K", PM::pmTightened, 4.0, 6.4, 2.9}, {"K", PM::pmNotStarted, 6.5, 1.6, 1.0},
                 {"M", PM::pmNormal, 4.0, 0, 0},        {"1", PM::pmNormal, 4.0, 0, 0},
                 {"D", PM::pmNormal, 1.5, 0, 0},        {"X", PM::pmNormal, 4.0, 0, 0}};
    for (const auto &c : cells) {
        double producer = -1, consumer = -1;
        calc().GetRiskValues(QLatin1String(c.Letter), c.Mode, c.AQL, producer, consumer);
        EXPECT_EQ((std::array{producer, consumer}), (std::array{c.Producer, c.Consumer})) << c.Letter << c.AQL;
    }
    // An unsupported mode, by contrast, leaves the caller's variables untouched.
    double producer = 5, consumer = 6;
    calc().GetRiskValues(QStringLiteral("A"), PM::pmCanceled, 4.0, producer, consumer);
    EXPECT_EQ((std::array{producer, consumer}), (std::array{5.0, 6.0}));
}

TEST(SampleCalc, Insta800QualityLevels)
{
    // The level falls as the counts rise: no findings give 5, and 11 easy ones at size 15 give 0.
    // The size matters as well, since 1 and 1 still give 5 at size 15.
    const struct {
        int Easy, Hard;
        double Size;
        int Level;
    } counts[] = {{3, 4, 20, 4},  {13, 0, 150, 4}, {0, 0, 10, 5},  {1, 1, 15, 5}, {11, 0, 15, 0},
                  {10, 50, 15, 1}, {8, 9, 30, 2},  {25, 0, 100, 0}, {48, 0, 200, 1}};
    for (const auto &c : counts)
        EXPECT_EQ(calc().Insta800QualityLevel(c.Easy, c.Hard, c.Size), c.Level) << c.Easy << "/" << c.Hard << "/" << c.Size;
    // Up to 75 % of both kinds still gives level 1, while more than that of either kind alone
    // gives 0.
    const struct {
        int Easy, Hard, Level;
    } percents[] = {{80, 0, 0}, {10, 10, 4}, {0, 0, 5}, {75, 75, 1}, {76, 0, 0}, {0, 80, 0}, {26, 10, 2}};
    for (const auto &c : percents)
        EXPECT_EQ(calc().Insta800PercentQualityLevel(c.Easy, c.Hard), c.Level) << c.Easy << "/" << c.Hard;
    const struct {
        int Count, Percent;
        double Size;
        TInsta800InspectionPartResult Limits;
    } parts[] = {{3, 2, 250, {36, 50, 54, 50}}, {5, 5, 15, {1, 0, 1, 0}}, {1, 1, 40, {18, 75, 9999, 75}},
                 {0, 0, 40, {0, 0, 0, 0}}};
    for (const auto &c : parts)
        EXPECT_EQ(calc().Insta800PartResult(c.Count, c.Percent, c.Size), c.Limits) << c.Count << "/" << c.Size;
}

TEST(SampleCalc, AQLChoicesUseTheLocaleSeparator)
{
    // The format settings are shared by the whole process, so the separator is put back right
    // after the call to keep it from reaching other tests.
    const QChar saved = FormatSettings().DecimalSeparator;
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    // The entry already present shows that FillAQLList appends and does not clear the list.
    QStringList list{QStringLiteral("kept")};
    calc().FillAQLList(list);
    FormatSettings().DecimalSeparator = saved;
    // Only four of the six AQLs are offered, each with one decimal, so 4 appears as "4,0".
    EXPECT_EQ(list, (QStringList{"kept", "2,5", "4,0", "6,5", "10,0"}));
}

TEST(SampleCalc, HygienicRoomTypeTable)
{
    EXPECT_EQ(calc().HygienicRoomTypeIndex(40450), 36);
    EXPECT_EQ(calc().HygienicRoomTypeIndex(10100), 0);
    EXPECT_EQ(calc().HygienicRoomTypeIndex(51000), 59);
    // An unknown code gives -1, which is not a valid row.
    EXPECT_EQ(calc().HygienicRoomTypeIndex(12345), -1);
    QString name = QStringLiteral("old");
    // The flag says how the key is read: false takes it as a code, true as a row. The old text has
    // to be replaced, not extended.
    calc().HygienicRoomTypeName(40450, false, name);
    EXPECT_EQ(name, QStringLiteral("HRT_40450_Intensivestue under indlæggelse"));
    calc().HygienicRoomTypeName(1, true, name);
    EXPECT_EQ(name, QStringLiteral("HRT_10200_Gang, kælder"));
    // An unknown code, the row just past the last one (59) and a negative row are all answered
    // with an empty name, level 0 and no human bio.
    for (auto [code, row] : {std::pair{12345, false}, std::pair{60, true}, std::pair{-1, true}}) {
        calc().HygienicRoomTypeName(code, row, name);
        EXPECT_TRUE(name.isEmpty()) << code;
        EXPECT_EQ(calc().GetHRTHygienicLevel(code, row), 0);
        EXPECT_FALSE(calc().GetHRTHumanBio(code, row));
    }
    // Row 33, "Bad og/eller Toilet": 4 | 1 | 2 3 2 2 3 2 2 2 2 2, by code and by row.
    for (auto [key, row] : {std::pair{40200, false}, std::pair{33, true}}) {
        const std::array got{calc().GetHRTHygienicLevel(key, row), int(calc().GetHRTHumanBio(key, row)),
                             calc().GetHRTPatientLight(key, row),  calc().GetHRTBedside(key, row),
                             calc().GetHRTSinkAndFaucet(key, row), calc().GetHRTScreen(key, row),
                             calc().GetHRTOtherSanitary(key, row), calc().GetHRTGrip(key, row),
                             calc().GetHRTTable(key, row),         calc().GetHRTStands(key, row),
                             calc().GetHRTTechInst(key, row),      calc().GetHRTOtherTechInst(key, row)};
        EXPECT_EQ(got, (std::array{4, 1, 2, 3, 2, 2, 3, 2, 2, 2, 2, 2}));
    }
    EXPECT_EQ(calc().GetHRTTechInst(10700, false), 0);
    EXPECT_EQ(calc().GetHRTBedside(10700, false), 1);
}

TEST(SampleCalc, HygieneAcceptance)
{
    // At level 1 the counts 1 and 1 pass while 2 and 1 fail.
    EXPECT_TRUE(calc().DustAccepted(1, 1, 1));
    EXPECT_FALSE(calc().DustAccepted(2, 1, 1));
    EXPECT_TRUE(calc().DustAccepted(-4, 2, 1)); // negative counts count as none
    // Level 2 refuses a single finding in the first count but lets up to 2 pass in the second.
    EXPECT_FALSE(calc().DustAccepted(1, 0, 2));
    EXPECT_TRUE(calc().DustAccepted(0, 2, 2));
    EXPECT_FALSE(calc().DustAccepted(0, 3, 2));
    EXPECT_FALSE(calc().WasteAccepted(0, 1, 3));
    EXPECT_TRUE(calc().WasteAccepted(0, 0, 3));
    // Levels 0, 4 and 5 accept even 100 and 100, so these checks restrict only the levels between
    // 1 and 3.
    for (std::uint8_t level : {0, 4, 5})
        EXPECT_TRUE(calc().DustAccepted(100, 100, level) && calc().WasteAccepted(100, 100, level) &&
                    calc().HumanBioAccepted(5, level));
    EXPECT_FALSE(calc().HumanBioAccepted(1, 3));
    EXPECT_TRUE(calc().HumanBioAccepted(0, 1));
    EXPECT_TRUE(calc().CheckHygienicValues(1, 0, 1, 1, 2, 0));
    EXPECT_FALSE(calc().CheckHygienicValues(1, 1, 0, 0, 0, 0));
    EXPECT_FALSE(calc().CheckHygienicValues(2, 0, 0, 0, 0, 3));
}

TEST(SampleCalc, TheFacadeHandsOutTheOneCalculator)
{
    // The calculator is registered first; the facade must then hand out the same object that
    // calc() uses, on repeated calls too.
    RegisterSampleCalc();
    EXPECT_EQ(TPDList::GetInstance()->GetSampleCalc(), ProcessSampleCalc());
    EXPECT_EQ(TPDList::GetInstance()->GetSampleCalc(), TPDList::GetInstance()->GetSampleCalc());
}

} // namespace
} // namespace kv::test
