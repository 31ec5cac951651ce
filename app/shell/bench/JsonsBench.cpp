// Reading a cloud answer of 20 000 levels (about 10 MB) with the program's JSON reader, against Qt's
// own reader on the same bytes.
#include "app/shell/Jsons.h"

#include <benchmark/benchmark.h>

#include <QJsonDocument>

namespace {

// Each level carries escaped quotes, a null, a nested object and nested arrays, so both readers
// meet these kinds of JSON value and not just flat numbers.
QByteArray LevelAnswer()
{
    QByteArray text = R"({"organization_ID":"7","count":20000,"levels":[)";
    for (int i = 0; i < 20000; ++i) {
        if (i)
            text += ',';
        // Row 21 gets id 21, parent 21 / 20 = 1, floor 21 % 7 = 0, area 12.5 + 21 = 33.5 and the x
        // coordinate 3.5 + 1 = 4.5.
        text += QStringLiteral(
                    R"({"id":%1,"parentId":%2,"levelType":5,"name":"Room %1, floor \"%3\"","identification":"R-%1",)"
                    R"("area":%4,"height":2.75,"active":true,"note":null,"floorType":{"id":12,"name":"Linoleum"},)"
                    R"("coordinates":[[0,0],[%5,0],[%5,%6],[0,%6]],"tags":["office","cleaned daily","north wing"],)"
                    R"("description":"A room of the fixture with a longer free text, written the way a planner writes one: )"
                    R"(windows cleaned weekly, floors mopped daily, waste bins emptied, doors wiped, no carpets here."})")
                    .arg(i)
                    .arg(i / 20)
                    .arg(i % 7)
                    .arg(12.5 + i % 40)
                    .arg(3.5 + i % 5)
                    .arg(4.25)
                    .toUtf8();
    }
    text += "]}";
    return text;
}

// Built on the first call and then kept, so both benchmarks read the same bytes.
const QByteArray &Answer()
{
    static const QByteArray answer = LevelAnswer();
    return answer;
}

void BM_ProgramReader(benchmark::State &State)
{
    for (auto _ : State) {
        kv::TJsonObject document;
        // Parse is given a QString, so the conversion from UTF-8 lies inside the measured time.
        document.Parse(QString::fromUtf8(Answer()));
        benchmark::DoNotOptimize(document.Count());
    }
    // The rate counts UTF-8 bytes, not QString characters, which gives it the same base as in
    // BM_QtReader.
    State.SetBytesProcessed(State.iterations() * Answer().size());
}
BENCHMARK(BM_ProgramReader)->Unit(benchmark::kMillisecond);

void BM_QtReader(benchmark::State &State)
{
    for (auto _ : State) {
        const QJsonDocument document = QJsonDocument::fromJson(Answer());
        // Uses the result so that the compiler cannot drop the parse as dead work.
        benchmark::DoNotOptimize(document.isObject());
    }
    State.SetBytesProcessed(State.iterations() * Answer().size());
}
BENCHMARK(BM_QtReader)->Unit(benchmark::kMillisecond);

} // namespace
