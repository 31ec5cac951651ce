// Writing the rows of a model into the element list's sheet with only used tasks shown, against
// writing the same texts, computed beforehand, into the same sheet. Both alternate between the
// time and the cost texts, so that every pass changes every cell it writes.

#include "app/calc/UCalcModel.h"
#include "app/components/grid/XLGrids.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace kv;
using IT = TItemType;
using OT = TObjectType;
using PT = TPeriodType;

// The user's formats stand outside the writer; this one costs little, so that the figures are the
// writer's. For the fixture's values (whole numbers and their sums) it gives the texts of
// QString::number(Value, 'f', Decimals); with KALVORA_BENCH_QT_NUMBERS set it formats through Qt
// instead (about 950 instructions a number, more than writing a cell costs).
QString fixed(double Value, int Decimals)
{
    static const bool qt = qEnvironmentVariableIsSet("KALVORA_BENCH_QT_NUMBERS");
    if (qt)
        return QString::number(Value, 'f', Decimals);
    const long long scale = Decimals == 1 ? 10 : 100;
    long long n = std::llround(std::fabs(Value) * double(scale));
    QChar text[32];
    QChar *p = text + 32;
    for (int d = 0; d < Decimals; ++d, n /= 10)
        *--p = QChar(u'0' + int(n % 10));
    *--p = u'.';
    do {
        *--p = QChar(u'0' + int(n % 10));
        n /= 10;
    } while (n > 0);
    if (Value < 0)
        *--p = u'-';
    return QString(p, text + 32 - p);
}

class Formats : public calc::ICalcDisplayFormats {
public:
    QString FormatTime(double Value, TDBType) const override { return fixed(Value, 1); }
    QString FormatCost(double Value, TDBType) const override { return fixed(Value, 2); }
    QString LocalizeUnitText(const QString &Unit) const override { return Unit; }
    double AreaToShownUnit(double Value) const override { return Value; }
    double LengthToShownUnit(double Value) const override { return Value; }
    double VolumeToShownUnit(double Value) const override { return Value; }
};

class Access : public calc::IKeyFigureAccess {
public:
    bool KeyFiguresReadable() const override { return true; }
};

// A model of Rows rows: objects with two methods each, every third object without any time.
struct Fixture {
    explicit Fixture(int Rows)
    {
        model.SetDisplayFormats(&formats);
        model.SetKeyFigureAccess(&access);
        model.SetAreaNetto(20);
        model.SetSelectedTasksShown(TTasksShownType::tsUsed);
        calc::TCalcElements &rows = model.GetElements();
        rows.SetTextWidthFunction([](const QString &Text, const TXLFont &) { return int(Text.size()) * 6; });
        std::int32_t oid = -1;
        for (int n = 0; rows.Count() < Rows; ++n) {
            const std::int32_t owner = --oid;
            const bool idle = n % 3 == 0;
            add(IT::itObject, owner, 0, QStringLiteral("OBJ%1").arg(n, 5, 10, QLatin1Char('0')), idle);
            for (int m = 0; m < 2 && rows.Count() < Rows; ++m)
                add(IT::itMethod, --oid, owner, QStringLiteral("MET%1").arg(m), idle);
        }
        sheet.SetColCount(17);
        sheet.SetTitleRows(1);
        sheet.SetRowCount(30);
        for (int c = 0; c < 17; ++c)
            sheet.SetLineSize(c, TXLAxis::sCols, c == 4 ? 160 : 60);
    }
    void add(IT Item, std::int32_t OID, std::int32_t Owner, const QString &ID, bool Idle)
    {
        calc::TElementInput in;
        in.ItemType = Item;
        in.ObjectType = OT::otInventory;
        in.DBType = TDBType::dbLevel;
        in.OID = OID;
        in.RelationIndex = Owner;
        in.IDText = ID;
        in.Amount = 2;
        in.ParameterA = TParameterType::ptAreaBased;
        in.UnitText = QStringLiteral("m2");
        in.GlobalFreqText = QStringLiteral("5W");
        in.Time = Idle ? 0 : 12;
        in.Cost = 3;
        calc::TCalcElements &rows = model.GetElements();
        calc::TCalcElement &row = *rows.GetElement(rows.AddElement(in));
        row.NameText = QStringLiteral("A row called ") + ID;
        if (!Idle)
            for (int p = 1; p <= 30; ++p) {
                row.Times[std::size_t(p)] = 10 + p;
                row.Costs[std::size_t(p)] = 1 + p;
            }
    }
    // The texts one write gives, row by row.
    std::vector<QString> texts(bool TimeMode)
    {
        model.GetElements().WriteToSheet(sheet, TimeMode);
        std::vector<QString> out;
        for (int r = 0; r < sheet.RowCount(); ++r)
            for (int c = 0; c < 17; ++c)
                out.push_back(sheet.GetCell(c, r)->AsString());
        return out;
    }

    Formats formats;
    Access access;
    calc::TCalcModel model;
    TXLSheet sheet;
};

// One pass of each side, kept out of line so that an instruction profile can count them by name
// (valgrind --tool=callgrind --toggle-collect='*writePass*').
[[gnu::noinline]] void writePassOfModel(Fixture &F, bool TimeMode) { F.model.GetElements().WriteToSheet(F.sheet, TimeMode); }

[[gnu::noinline]] void writePassOfTexts(TXLSheet &Sheet, const std::vector<QString> &Texts)
{
    Sheet.BeginUpdate();
    for (std::size_t i = 0; i < Texts.size(); ++i)
        Sheet.GetCell(int(i % 17), int(i / 17))->SetAsString(Texts[i]);
    Sheet.EndUpdate();
}

void BM_WriteToSheetUsedTasks(benchmark::State &State)
{
    Fixture f(int(State.range(0)));
    // Both modes once before timing, as the other side's texts are made: every timed pass then
    // finds the cells in place.
    f.texts(true);
    f.texts(false);
    bool time = true;
    for (auto _ : State) {
        writePassOfModel(f, time);
        time = !time;
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_WriteToSheetUsedTasks)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_WritePrecomputedTexts(benchmark::State &State)
{
    Fixture f(int(State.range(0)));
    const std::array<std::vector<QString>, 2> texts = {f.texts(true), f.texts(false)};
    int which = 0;
    for (auto _ : State) {
        writePassOfTexts(f.sheet, texts[std::size_t(which)]);
        which = 1 - which;
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_WritePrecomputedTexts)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
