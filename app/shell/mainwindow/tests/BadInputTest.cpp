// Damaged files a user opens from the program: each is refused with a box that says what is wrong,
// and the customer database already open stays as it was, so the next start reads it back whole.
#include "app/shell/mainwindow/tests/TreeFixture.h"

#include <QDir>
#include <QFile>

namespace kv::test {
namespace {

class BadInput : public TTreeFixture {
protected:
    // The levels of the open customer database, by user ID.
    QStringList storedLevels()
    {
        TSqliteStatement s(db(), QStringLiteral("SELECT \"UserIndex\" FROM \"Levels\" ORDER BY \"UserIndex\""));
        QStringList ids;
        while (s.Step())
            ids << s.ColumnText(0);
        return ids;
    }
    // A copy of the open customer database's folder, its tables file cut to Keep bytes.
    QString cutCopy(const QString &Name, qint64 Keep)
    {
        const QString from = TCollectorFactory::Existing()->GetDataPath();
        const QString to = dir.filePath(Name);
        EXPECT_TRUE(QDir().mkpath(to));
        for (const QString &file : QDir(from).entryList(QDir::Files))
            EXPECT_TRUE(QFile::copy(QDir(from).filePath(file), QDir(to).filePath(file))) << file.toStdString();
        QFile tables(QDir(to).filePath(TSqliteConnection::TablesFileName()));
        EXPECT_TRUE(tables.resize(Keep));
        return to;
    }
    // A second start shows the same customer database with the same levels.
    void readBackWhole(const QString &Folder, const QStringList &Levels)
    {
        prompt.Shown.clear();
        EXPECT_EQ(start([&](TMainForm &Form) {
                      form = &Form;
                      EXPECT_EQ(TCollectorFactory::Existing()->GetDataPath(), Folder);
                      EXPECT_EQ(storedLevels(), Levels);
                      EXPECT_EQ(Form.TreeModel()->Root()->Children.size(), 1u);
                  }),
                  0);
    }
};

TEST_F(BadInput, ATruncatedCustomerDatabaseIsRefusedAndTheOpenOneStays)
{
    prompt.DefaultResult = TModalResult::mrOk;
    QString open;
    QStringList levels;
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  open = TCollectorFactory::Existing()->GetDataPath();
                  levels = storedLevels();
                  ASSERT_EQ(levels.size(), 7);
                  const QString damaged = cutCopy(QStringLiteral("cut db"), QFileInfo(QDir(open).filePath(TSqliteConnection::TablesFileName())).size() / 2);
                  prompt.Shown.clear();
                  Form.ChangeCustomerDatabase(damaged);
                  EXPECT_TRUE(shown(QStringLiteral("damaged")) || shown(QStringLiteral("malformed"))) << boxes().toStdString();
                  EXPECT_EQ(TCollectorFactory::Existing()->GetDataPath(), open);
                  EXPECT_EQ(storedLevels(), levels);
                  ASSERT_NE(Form.TreeModel()->Root(), nullptr);
                  EXPECT_EQ(Form.TreeModel()->Root()->Children.size(), 1u);
              }),
              0);
    readBackWhole(open, levels);
}

// The program's INI file with a line of a megabyte ahead of the keys the start needs: the start
// reads past it and shows the same database.
TEST_F(BadInput, AProgramIniWithAMegabyteLineStillStartsOnTheSameDatabase)
{
    prompt.DefaultResult = TModalResult::mrOk;
    QString open;
    QStringList levels;
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  open = TCollectorFactory::Existing()->GetDataPath();
                  levels = storedLevels();
              }),
              0);
    QFile ini(dir.filePath(QStringLiteral("ZVR.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    QByteArray text = ini.readAll();
    ini.close();
    ASSERT_TRUE(text.contains("[Installation]\n"));
    text.replace("[Installation]\n", "[Installation]\nNote=" + QByteArray(1 << 20, 'x') + "\n");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(text);
    ini.close();
    readBackWhole(open, levels);
    EXPECT_TRUE(prompt.Shown.isEmpty()) << boxes().toStdString();
}

} // namespace
} // namespace kv::test
