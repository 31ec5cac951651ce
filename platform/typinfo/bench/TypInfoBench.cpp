// Published properties cost objects nothing: the table is per class. This shows the size of a
// reflected class next to the same class without a table, and the price of access by name.
#include "platform/typinfo/TypInfo.h"

#include <benchmark/benchmark.h>

namespace kv::typinfo_bench {

// The same data twice: once with a property table, once as a plain polymorphic class.
class TReflected : public TObject {
    KV_CLASS(TReflected)
public:
    int Count() const { return m_count; }
    void SetCount(int v) { m_count = v; }
    double Ratio() const { return m_ratio; }
    void SetRatio(double v) { m_ratio = v; }
    const QString &Name() const { return m_name; }
    void SetName(const QString &v) { m_name = v; }

private:
    int m_count = 1;
    double m_ratio = 0.5;
    QString m_name = QStringLiteral("name");
};

class TPlain {
public:
    virtual ~TPlain() = default;
    int Count() const { return m_count; }

private:
    int m_count = 1;
    [[maybe_unused]] double m_ratio = 0.5; // the same fields as TReflected, for the size check
    QString m_name = QStringLiteral("name");
};

KV_IMPLEMENT_CLASS(TReflected, TObject, KV_FACTORY(TReflected),
                   Published("Count", &TReflected::Count, &TReflected::SetCount),
                   Published("Ratio", &TReflected::Ratio, &TReflected::SetRatio),
                   Published("Name", &TReflected::Name, &TReflected::SetName))

static_assert(sizeof(TReflected) == sizeof(TPlain), "a property table must not add to each object");

void BM_ObjectSize(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(sizeof(TReflected));
    state.counters["sizeof_reflected"] = double(sizeof(TReflected));
    state.counters["sizeof_plain"] = double(sizeof(TPlain));
    state.counters["extra_bytes_per_object"] = double(sizeof(TReflected)) - double(sizeof(TPlain));
}
BENCHMARK(BM_ObjectSize);

void BM_DirectGetter(benchmark::State &state)
{
    TReflected object;
    for (auto _ : state)
        benchmark::DoNotOptimize(object.Count());
}
BENCHMARK(BM_DirectGetter);

void BM_GetPropValueByName(benchmark::State &state)
{
    TReflected object;
    const QString name = QStringLiteral("name"); // last property, different case: the full lookup
    for (auto _ : state)
        benchmark::DoNotOptimize(GetPropValue(object, name));
}
BENCHMARK(BM_GetPropValueByName);

void BM_SetPropValueByName(benchmark::State &state)
{
    TReflected object;
    const QString name = QStringLiteral("Count");
    const QVariant value(7);
    for (auto _ : state)
        SetPropValue(object, name, value);
}
BENCHMARK(BM_SetPropValueByName);

} // namespace kv::typinfo_bench
