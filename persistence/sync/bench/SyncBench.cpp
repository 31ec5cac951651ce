// Queueing and exchanging changes against the bare work they rest on: Notify against plain hash-map
// inserts of the same keys, and one exchange of 50,000 changes among 5 clients of a change file against
// a plain parse and write of the same document.
#include "persistence/sync/ChangeFile.h"
#include "persistence/sync/ChangeManager.h"
#include "persistence/sync/LocalChange.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <benchmark/benchmark.h>

#include <unordered_map>

namespace {

using namespace kv;

constexpr int kChanges = 50000;
constexpr int kClients = 5;

const QString &className(int I)
{
    static const QString names[] = {QStringLiteral("TLevel"), QStringLiteral("TBasisModel"), QStringLiteral("TRoom"),
                                    QStringLiteral("TWorkPlan"), QStringLiteral("TCustomer")};
    return names[I % 5];
}

void BM_Notify(benchmark::State &State)
{
    for (auto _ : State) {
        TLocalManager manager{TOnRemoteChange{}};
        for (int i = 0; i < kChanges; ++i)
            manager.Notify(i / 2, className(i), TUpdateType::utUpdate);
        benchmark::DoNotOptimize(manager.QueuedCount());
    }
}
BENCHMARK(BM_Notify)->Unit(benchmark::kMillisecond);

void BM_BareHashInsert(benchmark::State &State)
{
    struct THash {
        size_t operator()(const std::pair<int, QString> &Key) const { return qHashMulti(0, Key.first, Key.second); }
    };
    for (auto _ : State) {
        std::unordered_map<std::pair<int, QString>, int, THash> map;
        for (int i = 0; i < kChanges; ++i)
            map.try_emplace({i / 2, className(i)}, int(TUpdateType::utUpdate));
        benchmark::DoNotOptimize(map.size());
    }
}
BENCHMARK(BM_BareHashInsert)->Unit(benchmark::kMillisecond);

// The change file before the run: five clients of one database, the four others with the same 50,000
// changes waiting already, so the exchange merges into every one of them and writes the same document.
QByteArray startDocument()
{
    TChangeDocument clients;
    for (int c = 1; c <= kClients; ++c) {
        TFileClient &client = clients.emplace_back(TFileClient{ChangeTimestamp(QDateTime::currentDateTime()), c, 1234, {}});
        if (c > 1)
            for (int i = 0; i < kChanges; ++i)
                client.Changes.push_back({TUpdateType::utUpdate, i, className(i)});
    }
    return WriteChangeDocument(clients);
}

void writeFile(const QString &Name, const QByteArray &Text)
{
    QFile f(Name);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(Text);
}

QByteArray readFile(const QString &Name)
{
    QFile f(Name);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void BM_Exchange(benchmark::State &State)
{
    QTemporaryDir dir;
    const QString name = TClientContainer::FileName(dir.path());
    const QByteArray start = startDocument();
    TChangeCollection queue;
    for (int i = 0; i < kChanges; ++i)
        queue.Add(i, className(i), TUpdateType::utUpdate);
    for (auto _ : State) {
        State.PauseTiming();
        writeFile(name, start);
        TLocalChanger changer;
        changer.UserID = 1;
        changer.DataID = 1234;
        changer.Path = dir.path();
        changer.SetChanges(queue);
        State.ResumeTiming();
        changer.Exchange();
    }
}
BENCHMARK(BM_Exchange)->Unit(benchmark::kMillisecond);

void BM_BareParseAndWrite(benchmark::State &State)
{
    QTemporaryDir dir;
    const QString name = TClientContainer::FileName(dir.path());
    const QByteArray document = startDocument();
    writeFile(name, document);
    for (auto _ : State) {
        const QByteArray text = readFile(name);
        QByteArray out;
        QXmlStreamReader reader(text);
        QXmlStreamWriter writer(&out);
        while (!reader.atEnd()) {
            reader.readNext();
            if (!reader.isWhitespace())
                writer.writeCurrentToken(reader);
        }
        writeFile(name, out);
        benchmark::DoNotOptimize(out.size());
    }
    State.counters["bytes"] = double(document.size());
}
BENCHMARK(BM_BareParseAndWrite)->Unit(benchmark::kMillisecond);

} // namespace
