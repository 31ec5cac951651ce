// The stored schema of every table mapper, written out as text and compared with the schema kept in
// tests/data: each mapper's table, options and columns (name, field type, size, key flags, null and
// default values, in their order), its indexes, and the columns a new database of either flavour
// holds. Stored databases and the server functions depend on every line of it, so a change to how a
// mapper moves its values must leave it as it is.

#include "persistence/mappers/tests/PgMapperDatabase.h"

#include "platform/tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

#include <set>

namespace kv::test {
namespace {

QString shown(const QVariant &v)
{
    if (!v.isValid())
        return QStringLiteral("-");
    if (v.isNull())
        return QStringLiteral("null");
    return QStringLiteral("%1:%2").arg(QString::fromLatin1(v.typeName()), v.toString());
}

// The declarations, one mapper after the other in registration order.
QString declaredSchema(TProxyList &List)
{
    QString text;
    QTextStream out(&text);
    for (TProxyObject *m : List.ExtractList()) {
        out << m->ClassName() << " class=" << (m->GetObjectClass() ? m->GetObjectClass()->ClassName : QString())
            << " table=" << m->GetTableName() << " options=" << m->GetOptions().Bits() << '\n';
        const TAttributeList &a = m->Attributes();
        for (const TCustomAttribute *c : a.Items())
            out << "  " << c->Name() << " type=" << int(c->GetFieldType()) << " size=" << c->GetSize()
                << " key=" << c->GetIsKey() << " fk=" << c->GetForeinKey() << " null=" << shown(c->GetNullValue())
                << " default=" << shown(c->DefaultValue()) << '\n';
        for (int i = 0; i < a.IndexList().GetCount(); ++i)
            out << "  index " << a.IndexList().GetItem(i)->GetSQL(m->GetTableName()) << '\n';
    }
    return text;
}

// The columns of every table of the customer database as the store made them.
QString storedSchema(TMapperStore &Db)
{
    QString text;
    QTextStream out(&text);
    std::set<QString> tables;
    for (TProxyObject *m : Db.List->ExtractList())
        if (!m->GetTableName().isEmpty() && !m->HasOption(TProxyOption::poUserData))
            tables.insert(m->GetTableName());
    for (const QString &table : tables) {
        out << table << '\n';
        for (const TStoredColumn &c : Db.Columns(table))
            out << "  " << c.Name << ' ' << c.DeclaredType << (c.PrimaryKey ? " primary" : "") << '\n';
    }
    return text;
}

QString kept(const QString &File)
{
    QFile f(SourcePath(QStringLiteral("persistence/mappers/tests/data/") + File));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// On a difference the schema made now is left beside the test for a diff against the kept one.
void expectKept(const QString &Made, const QString &File)
{
    if (Made == kept(File))
        return;
    const QString path = QDir::current().filePath(File);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(Made.toUtf8());
    ADD_FAILURE() << File.toStdString() << " differs from the schema made now, written to the working folder as " << path.toStdString();
}

class StoredSchemaTest : public testing::TestWithParam<TStoreFlavour> {
protected:
    void SetUp() override { KV_SKIP_WITHOUT_SERVER(GetParam()); }
};

TEST_P(StoredSchemaTest, EveryTableIsDeclaredAndStoredAsKept)
{
    std::unique_ptr<TMapperStore> store = MakeMapperStore(GetParam());
    // The server flavour reads all columns of a level in a list load, so the options differ.
    const QString flavour = GetParam() == TStoreFlavour::sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres");
    expectKept(declaredSchema(*store->List), QStringLiteral("declared-schema-%1.txt").arg(flavour));
    expectKept(storedSchema(*store), QStringLiteral("stored-schema-%1.txt").arg(flavour));
}

INSTANTIATE_TEST_SUITE_P(Flavours, StoredSchemaTest, testing::Values(TStoreFlavour::sqlite, TStoreFlavour::postgres),
                         StoreFlavourName);

} // namespace
} // namespace kv::test
