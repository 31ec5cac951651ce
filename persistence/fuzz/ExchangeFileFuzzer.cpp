// A database exchange file as a user picks it for an import: an SQLite file of any schema and rows.
// The destination takes every column the file lists for a table (every other one as bytes), so
// every listed table and row is read; a file that is no exchange file or cannot be read is refused
// with Exception naming the fault. The first step is the SQLite file's signature.
#include "persistence/data/DTSTasks.h"
#include "tools/fuzz/FuzzInputFile.h"
#include "tools/fuzz/FuzzVerdict.h"

#include <cstdint>
#include <cstdlib>

using namespace kv;

namespace {

class TTakeAll : public IExchangeTarget {
public:
    std::vector<TExchangeColumn> Columns(const QString &, const QStringList &Listed) override
    {
        m_taken.clear();
        for (const QString &name : Listed)
            m_taken.push_back({name, m_taken.size() % 2 == 1});
        return m_taken;
    }
    void Row(const QString &, const QVariantList &Values) override
    {
        if (Values.size() != qsizetype(m_taken.size()))
            std::abort();
        for (qsizetype c = 0; c < Values.size(); ++c)
            if (!Values[c].isNull() && m_taken[size_t(c)].Binary != (Values[c].typeId() == QMetaType::QByteArray))
                std::abort();
    }
    void TableDone(const QString &) override {}

private:
    std::vector<TExchangeColumn> m_taken;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = fuzz::WriteInputFile(QStringLiteral("Picked.sde"), data, size);
    if (path.isEmpty())
        return fuzz::Read;
    TTakeAll target;
    try {
        ReadExchangeFile(path, target);
    } catch (const Exception &e) {
        if (e.Message().trimmed().isEmpty())
            std::abort(); // a refusal must say why
    }
    return fuzz::Verdict(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)).startsWith("SQLite format 3"));
}
