// An XML document of 10 000 rooms and 10 000 room outlines of 20 points each converted into record
// lines, against one bare QXmlStreamReader pass over the same document that reads every attribute
// of every row. The outlines find their room line through the converter's hash of link keys.
#include "import/engine/XMLTableConverter.h"

#include <QXmlStreamReader>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRooms = 10000;
constexpr int kPointsPerShape = 20;

// Builds the document on the first call and hands out the same bytes afterwards, so both
// benchmarks read identical input: 10 000 room rows, then 200 000 point rows.
const QByteArray &Document()
{
    static const QByteArray document = [] {
        QByteArray xml = "<?xml version='1.0' encoding='UTF-8'?>\n<export>\n";
        // arg() replaces every occurrence of the lowest marker, so the room number lands in id,
        // kode and navn alike. Room 7 gets mslink 100007.
        for (int room = 0; room < kRooms; ++room)
            xml += QStringLiteral("<ren_areas_netto_export id='%1' kode='12-34-%1' navn='Kontor på %1. sal' areal='12.5' "
                                  "perimeter='14.2' kat='17' mslink='%2' lok='01__A1234XYZ' bruger='U1' ejer='U2'/>\n")
                       .arg(room)
                       .arg(100000 + room)
                       .toUtf8();
        // The shape value repeats the room's mslink, which ties the outline to its room. Only
        // point 0 has start 1; point 3 has x 1021.5 and y 2009.25.
        for (int room = 0; room < kRooms; ++room)
            for (int point = 0; point < kPointsPerShape; ++point)
                xml += QStringLiteral("<ren_nettoshapes_export id='%1' shape='%2' start='%3' x='%4.5' y='%5.25' luk='1'/>\n")
                           .arg(point)
                           .arg(100000 + room)
                           .arg(point == 0 ? 1 : 0)
                           .arg(1000 + point * 7)
                           .arg(2000 + point * 3)
                           .toUtf8();
        xml += "</export>\n";
        return xml;
    }();
    return document;
}

void BM_ConvertIntoRecordLines(benchmark::State &State)
{
    for (auto _ : State) {
        QStringList lines;
        kv::TXMLTableConverter converter(lines);
        // The 20 points of an outline must end up in one line: 10 000 room lines and 10 000
        // outline lines make 20 000.
        if (!converter.Convert(Document()) || lines.size() != 2 * kRooms)
            State.SkipWithError("conversion failed");
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_ConvertIntoRecordLines)->Unit(benchmark::kMillisecond);

// Gives the cost of parsing alone. Each value is copied into a QString and its length summed, so
// the attributes are really read and the result is used.
void BM_BareReaderPass(benchmark::State &State)
{
    for (auto _ : State) {
        QXmlStreamReader reader(Document());
        qsizetype characters = 0;
        while (!reader.atEnd())
            if (reader.readNext() == QXmlStreamReader::StartElement)
                for (const QXmlStreamAttribute &attribute : reader.attributes())
                    characters += attribute.value().toString().size();
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(BM_BareReaderPass)->Unit(benchmark::kMillisecond);

} // namespace
