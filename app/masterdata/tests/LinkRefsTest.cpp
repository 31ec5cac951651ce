// Link references of the editors through the link opener: a path with a database-folder
// reference opens the expanded file, a program named by data is never run (only its folder is
// shown), and a chosen file is written back in its reference form, keeping the previous text's
// references.

#include "app/masterdata/LinkRefEdit.h"
#include "domain/helpers/ShellHelpers.h"
#include "persistence/collector/FolderRefs.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QUrl>

namespace kv::test {
namespace {

class LinkRefs : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        database = dir.filePath(QStringLiteral("db"));
        other = dir.filePath(QStringLiteral("other"));
        QDir().mkpath(database);
        QDir().mkpath(other);
        for (const QString &file : {database + QStringLiteral("/a.pdf"), database + QStringLiteral("/tool.sh")}) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        SetLinkOpener([this](const QUrl &Url) {
            opened << Url;
            return true;
        });
        // The folders as the collector would give them.
        const TFolderOfToken folders = [this](const QString &Token) {
            if (Token == QLatin1String("[FolderCustomerDB]"))
                return database;
            if (Token == QLatin1String("[FolderRef01]"))
                return other;
            return QString();
        };
        link.ExpandFolderRefs = [folders](const QString &Path) { return kv::ExpandFolderRefs(Path, folders); };
        link.CollapseFolderRefs = [folders](const QString &Path, const QString &Previous) {
            return kv::CollapseDatabaseFolderRefs(Path, Previous, folders);
        };
    }
    void TearDown() override { SetLinkOpener({}); }

    QTemporaryDir dir;
    QString database, other;
    QList<QUrl> opened;
    TLinkRefEdit link{QStringLiteral("R1"), QString()};
};

TEST_F(LinkRefs, AReferencedFileOpensAndAProgramOnlyShowsItsFolder)
{
    link.SetText(QStringLiteral("[FolderCustomerDB]/a.pdf"));
    EXPECT_EQ(link.GetLink(), database + QStringLiteral("/a.pdf"));
    EXPECT_TRUE(link.OpenLink(false));
    link.SetText(QStringLiteral("[FolderCustomerDB]/sub/../tool.sh"));
    EXPECT_EQ(link.GetLink(), database + QStringLiteral("/tool.sh"));
    EXPECT_TRUE(link.OpenLink(false));
    // The reveal of a file shows its folder.
    link.SetText(QStringLiteral("[FolderCustomerDB]/a.pdf"));
    EXPECT_TRUE(link.OpenLink(true));
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(database + QStringLiteral("/a.pdf")));
    EXPECT_EQ(opened[1], QUrl::fromLocalFile(database));
    EXPECT_EQ(opened[2], QUrl::fromLocalFile(database));

    link.SetText(QString());
    EXPECT_FALSE(link.OpenLink(false));
    EXPECT_EQ(opened.size(), 3);
}

TEST_F(LinkRefs, AChosenFileIsStoredInItsReferenceFormKeepingThePreviousReferences)
{
    QString chosen;
    // The chooser writes the edit only when a file is chosen.
    link.SelectFile = [&](QLineEdit *Edit, QWidget *) {
        if (chosen.isEmpty())
            return false;
        Edit->setText(chosen);
        return true;
    };
    chosen = database + QStringLiteral("/b.pdf");
    link.SetText(QString());
    EXPECT_TRUE(link.ChooseFile());
    EXPECT_EQ(link.GetText(), QStringLiteral("[FolderCustomerDB]/b.pdf"));

    // Nothing chosen: the text stays.
    chosen.clear();
    EXPECT_FALSE(link.ChooseFile());
    EXPECT_EQ(link.GetText(), QStringLiteral("[FolderCustomerDB]/b.pdf"));

    chosen = other + QStringLiteral("/c.pdf");
    link.SetText(QStringLiteral("[FolderRef01]/old.pdf"));
    EXPECT_TRUE(link.ChooseFile());
    EXPECT_EQ(link.GetText(), QStringLiteral("[FolderRef01]/c.pdf"));
}

} // namespace
} // namespace kv::test
