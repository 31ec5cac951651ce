// One full paint of the Grid page's legend (swatch, marker, text with count and area suffix) of
// 500 work plans after a refresh over 10,000 rooms, against painting the same 500 row texts with
// drawText alone on the same widget's size; and 500 week pictograms with their suffix.

#include "app/cad/engine/DrawingHost.h"
#include "app/cad/patterns/GridManagers.h"
#include "app/cad/tools/FraGridManager.h"
#include "app/calc/tests/RoomCustomer.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/tests/RightsFixture.h"

#include "domain/levels/LevelWorkPlans.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/Teams.h"
#include "domain/planning/TimeCosts.h"
#include "domain/timestandards/TimeStandardLists.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSettingsParts.h"
#include "domain/users/Users.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <optional>

namespace kv::test {
namespace {

// The data the benchmarks share: 200 floors of 50 rooms, 10,000 rooms in all, spread over 500 work
// plans. The builder refers to db, so db must stay declared before it.
class TLegendCustomer {
public:
    static constexpr int Plans = 500;

    TLegendCustomer()
    {
        RegisterStaffLists();
        RegisterTimeStandardLists();
        RegisterUserList();
        TRoomCustomerShape shape;
        shape.FloorsPerBuilding = 200;
        shape.RoomsPerFloor = 50;
        shape.LinesPerRoom = 0;
        shape.BasisModels = 0;
        shape.Departments = 0;
        const std::int32_t oid = builder.Build(shape);
        db.ReloadAsOpened();
        rights.emplace(9);
        // The customer is created from its OID after the reload, so the benchmarks work on the
        // reloaded database and not on objects left from building it.
        customer = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(oid));
        const TPlanType planType = customer->GetActivePlanType();
        std::vector<TWorkPlan *> plans;
        for (int p = 0; p < Plans; ++p) {
            auto *plan = static_cast<TWorkPlan *>(db.MapperOf(TWorkPlan::StaticClassInfo()).CreateInstance(0));
            plan->BeginInit();
            plan->SetOwner(customer);
            plan->EndInit();
            // Padding to three digits gives WP000 to WP499.
            plan->SetUserID(QStringLiteral("WP%1").arg(p, 3, 10, QLatin1Char('0')));
            plan->SetPlanType(planType);
            plan->SetPeriodType(TPeriodType::ptPeriod1);
            plans.push_back(plan);
        }
        db.List->Update(nullptr);
        collect(customer->GetLevelList());
        db.List->RunInTransaction([&] {
            // Rooms go to the plans in turn: room 0 to WP000, room 499 to WP499, room 500 to WP000
            // again, so each plan gets 20 of the 10,000 rooms. The times repeat every 13 rooms and
            // run from 100 to 544.
            for (std::size_t n = 0; n < rooms.size(); ++n) {
                TLevel *room = rooms[n];
                auto *sum = static_cast<TLevelSum *>(room->GetSumList()->GetOrAddSum(
                    TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1, planType));
                sum->SetTime(100 + 37 * double(n % 13));
                plans[n % plans.size()]->AddWork(*room, TObjectType::otFloor, TPeriodType::ptPeriod1, TWorkType::wtCleaning, true);
            }
        });
        db.List->Update(nullptr);
        drawing.SetShowLevelType(TLevelType::ltRoomPart);
        drawing.SetShowGridAmount(true);
        drawing.SetShowGridArea(true);
        // The source hands out the address of a member, so this object must stay in place while
        // drawing settings are asked for; the static in fixture sees to that.
        CAD_SetSettingsSource([this] { return &drawing; });
    }

    TMapperDatabase db;
    TRoomCustomer builder{db};
    std::optional<TRightsScope> rights;
    TProblemDomain domain;
    TCADSettings drawing;
    TCustomer *customer = nullptr;
    std::vector<TLevel *> rooms;

private:
    void collect(TLevelList *List)
    {
        for (int i = 0; i < List->GetCount(); ++i) {
            TLevel *level = List->GetItems(i);
            // The descent stops at a room, so levels below rooms are not collected. Depth-first
            // order fixes each room's index and with it its plan.
            if (level->GetLevelType() == TLevelType::ltRoom)
                rooms.push_back(level);
            else
                collect(level->GetLevelList());
        }
    }
};

TLegendCustomer &fixture()
{
    // Built on the first call, which comes from a benchmark and so after main has created the
    // QApplication. Later calls reuse it, which keeps the costly set-up to one run.
    static TLegendCustomer customer;
    return customer;
}

// The Grid page on the work-plan legend, refreshed and the 10,000 rooms painted into it, sized so
// that every row shows.
struct TLegendPage {
    // Declared before the frame, which is given its address: members are destroyed in reverse
    // order, so the frame goes first.
    TGridManager manager;
    TFrameGridManager frame;
    QImage image;

    TLegendPage()
    {
        TLegendCustomer &f = fixture();
        manager.SetProblemDomain(&f.domain);
        manager.PeriodType = TPeriodType::ptPeriod1;
        frame.SetGridManager(&manager);
        manager.SetCustomer(f.customer);
        frame.SelectGridType(TGridType::gtWorkPlan);
        // The legend has to be filled before its row count and row height are read below.
        Refresh();
        const int rows = manager.GetLegend().Model().rowCount();
        const int rowHeight = frame.lvGrids->sizeHintForRow(0);
        frame.resize(360, rows * rowHeight + 400);
        frame.show();
        // Handling the pending events lets the layout settle, so the header height read next is
        // the real one. The list is then fixed to the height of all its rows, and the frame is
        // resized around it.
        QApplication::processEvents();
        frame.lvGrids->setFixedHeight(rows * rowHeight + frame.lvGrids->header()->height() + 8);
        frame.resize(360, frame.lvGrids->height() + 400);
        QApplication::processEvents();
        // Taken last, since the image must match the viewport's final size to hold every row.
        image = QImage(frame.lvGrids->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    }
    // The legend again and the rooms painted into it, as the drawing's paint does.
    void Refresh()
    {
        frame.RefreshLegend();
        // Called for its effect on the legend, to which it adds the room; the result is not used.
        for (TLevel *room : fixture().rooms)
            manager.GetGridLevels(room);
        frame.DoGridManagerRepaint();
    }
    // Renders straight into the image, so the measured time does not wait for the event loop.
    void Paint() { frame.lvGrids->viewport()->render(&image); }
};

// Measures repainting when the rows' figures already exist; building the page and the first paint
// stay outside the loop.
void BM_LegendPaint500Rows(benchmark::State &State)
{
    TLegendPage page;
    page.Paint(); // the figures of the refresh
    for (auto _ : State)
        page.Paint();
    State.counters["rows"] = page.manager.GetLegend().Count();
}
BENCHMARK(BM_LegendPaint500Rows)->Unit(benchmark::kMillisecond);

// The first paint after a refresh: the rows' counts and areas are made once, then painted.
void BM_LegendFirstPaintAfterRefresh(benchmark::State &State)
{
    TLegendPage page;
    for (auto _ : State) {
        State.PauseTiming();
        // Makes the next paint work out the figures again. It runs with the timer paused, so only
        // that paint is counted.
        page.frame.DoGridManagerRepaint();
        State.ResumeTiming();
        page.Paint();
    }
}
BENCHMARK(BM_LegendFirstPaintAfterRefresh)->Unit(benchmark::kMillisecond);

// The same 500 texts (key, text and suffix of each row) with drawText alone, row by row at the
// legend's row rectangles, into the same image.
void BM_DrawTextOnly500Rows(benchmark::State &State)
{
    TLegendPage page;
    page.Paint();
    QStandardItemModel &model = page.manager.GetLegend().Model();
    struct TRow {
        QRect Key, Text;
        QString KeyText, Line;
    };
    // Rectangles and texts are gathered before the loop, which leaves only the background fill and
    // the text drawing in the timing.
    std::vector<TRow> rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        TGridLevelList *row = TSelectedList::RowOf(model.item(r, 0));
        rows.push_back({page.frame.lvGrids->visualRect(model.index(r, 0)), page.frame.lvGrids->visualRect(model.index(r, 1)),
                        model.item(r, 0)->text(), row->Grid->GetText() + page.frame.RowFigures(*row).Suffix});
    }
    const QPalette palette = page.frame.lvGrids->palette();
    for (auto _ : State) {
        QPainter painter(&page.image);
        painter.setFont(page.frame.lvGrids->font());
        // Without this fill each pass would draw over the text of the pass before.
        painter.fillRect(page.image.rect(), palette.base());
        painter.setPen(palette.text().color());
        for (const TRow &row : rows) {
            painter.drawText(row.Key.adjusted(24, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, row.KeyText);
            painter.drawText(row.Text.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, row.Line);
        }
    }
    State.counters["rows"] = double(rows.size());
}
BENCHMARK(BM_DrawTextOnly500Rows)->Unit(benchmark::kMillisecond);

// 500 two-week pictograms each followed by its suffix, as the week-planning rows paint them.
void BM_WeekPictograms500(benchmark::State &State)
{
    // 500 rows of 18 pixels make an image 9,000 pixels high.
    QImage image(360, 500 * 18, QImage::Format_ARGB32_Premultiplied);
    TWeekPlanWorkArray work;
    // The 14 days take the work types 0 to 9 and then 0 to 3.
    for (int d = 0; d < 14; ++d)
        work.push_back(EnumValue<TWeekPlanWorkType>(d % 10));
    // Called for its side effects: it registers the user list and sets up the rights before the
    // active user is asked for.
    fixture();
    TUser *user = TUserList::GetActiveUser();
    const TPictoColor *colors = user && user->GetSettings() ? user->GetSettings()->GetPictoColor() : nullptr;
    for (auto _ : State) {
        QPainter painter(&image);
        for (int r = 0; r < 500; ++r) {
            const QRect cell(0, r * 18, 360, 18);
            // The returned width places the suffix 2 pixels to the right of the pictogram.
            const int width = TFrameGridManager::DrawWeekPictogram(painter, cell.adjusted(0, 1, 0, 0), work, colors);
            painter.drawText(cell.adjusted(width + 2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral(" [123.45 m² / 20]"));
        }
    }
}
BENCHMARK(BM_WeekPictograms500)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kv::test

int main(int argc, char **argv)
{
    // Must exist before any benchmark creates a widget, and it outlives them all, as they run
    // inside main.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
