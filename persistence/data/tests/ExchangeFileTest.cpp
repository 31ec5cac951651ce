// Reading exchange files into an import's destination: an exported file whole, and damaged ones
// refused with their fault rather than read as files with fewer rows.
#include "persistence/data/DTSTasks.h"
#include "platform/tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <map>

namespace kv {
namespace {

class TCounting : public IExchangeTarget {
public:
    std::vector<TExchangeColumn> Columns(const QString &, const QStringList &Listed) override
    {
        std::vector<TExchangeColumn> taken;
        for (const QString &name : Listed)
            taken.push_back({name, name == QLatin1String("picture")});
        return taken;
    }
    void Row(const QString &Table, const QVariantList &) override { ++Rows[Table]; }
    void TableDone(const QString &Table) override { Rows[Table] += 0; }
    std::map<QString, int> Rows;
};

QString corpusFile(const char *Name)
{
    return test::SourcePath(QStringLiteral("persistence/fuzz/corpus/exchangefile/") + QLatin1String(Name));
}

TEST(ExchangeFile, AnExportedFileReadsWholeAndACutOneIsRefused)
{
    TCounting whole;
    ReadExchangeFile(corpusFile("exported.sde"), whole);
    EXPECT_EQ(whole.Rows.size(), 2u);
    EXPECT_GT(whole.Rows[QStringLiteral("items")], 0);

    const struct {
        const char *File, *Fault;
    } damaged[] = {
        {"cut-short.sde", "is not a database exchange file"},
        // Its marker and column list read; the rows of one table do not.
        {"damaged-table.sde", "could not be read (table items)"},
    };
    for (const auto &d : damaged) {
        TCounting read;
        try {
            ReadExchangeFile(corpusFile(d.File), read);
            ADD_FAILURE() << d.File << " read as a whole file";
        } catch (const Exception &e) {
            EXPECT_TRUE(e.Message().contains(QLatin1String(d.Fault))) << e.Message().toStdString();
        }
    }
}

} // namespace
} // namespace kv
