#include "persistence/collector/FolderRefs.h"

namespace kv {

namespace {

QStringList numberedRefs()
{
    QStringList refs;
    for (int i = 1; i <= 20; ++i)
        refs << QStringLiteral("[FolderRef%1]").arg(i, 2, 10, QLatin1Char('0'));
    return refs;
}

const QStringList &databaseRefs()
{
    static const QStringList refs{QStringLiteral("[FolderRefCustomerDB]"), QStringLiteral("[FolderRefUserDB]"),
                                  QStringLiteral("[FolderCustomerDB]"),    QStringLiteral("[FolderUserDB]"),
                                  QStringLiteral("%CustomerDB"),           QStringLiteral("%UserDB")};
    return refs;
}

bool isSeparator(QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); }

// Folders compare as the file system does: case-sensitive on Linux, either separator for the other.
constexpr Qt::CaseSensitivity kFolderCase =
#ifdef Q_OS_WIN
    Qt::CaseInsensitive;
#else
    Qt::CaseSensitive;
#endif

bool sameFolderChar(QChar a, QChar b)
{
    if (isSeparator(a) && isSeparator(b))
        return true;
    return kFolderCase == Qt::CaseSensitive ? a == b : a.toCaseFolded() == b.toCaseFolded();
}

// The first position where folder stands in path followed by a separator or the end; -1 when none.
int findFolder(const QString &path, const QString &folder)
{
    const int n = int(folder.size());
    for (int at = 0; at + n <= int(path.size()); ++at) {
        int i = 0;
        while (i < n && sameFolderChar(path[at + i], folder[i]))
            ++i;
        if (i == n && (at + n == int(path.size()) || isSeparator(path[at + n])))
            return at;
    }
    return -1;
}

QString withoutTrailingSeparator(QString folder)
{
    while (!folder.isEmpty() && isSeparator(folder.back()))
        folder.chop(1);
    return folder;
}

void collapsePass(QString &path, const QStringList &tokens, const TFolderOfToken &folderOf)
{
    for (const QString &token : tokens) {
        const QString folder = withoutTrailingSeparator(folderOf(token));
        if (folder.isEmpty())
            continue;
        const int at = findFolder(path, folder);
        if (at >= 0)
            path.replace(at, folder.size(), token);
    }
}

} // namespace

const QStringList &FolderRefExpandOrder()
{
    static const QStringList order = numberedRefs() + databaseRefs();
    return order;
}

const QStringList &FolderRefCollapseOrder()
{
    static const QStringList order = databaseRefs() + numberedRefs();
    return order;
}

QString ExpandFolderRefs(const QString &Path, const TFolderOfToken &FolderOf)
{
    QString result = Path;
    for (const QString &token : FolderRefExpandOrder()) {
        const QString folder = FolderOf(token);
        if (folder.isEmpty())
            continue;
        const int at = int(result.indexOf(token, 0, Qt::CaseInsensitive));
        if (at < 0)
            continue;
        result.remove(at, token.size());
        // One separator between the folder and the rest: the folder's own, else "/". Only a
        // separator is dropped: a file name that starts with the folder's last letter keeps it.
        if (at < int(result.size()) && isSeparator(result[at]))
            result.remove(at, 1);
        result.insert(at, isSeparator(folder.back()) ? folder : folder + QLatin1Char('/'));
    }
    return result;
}

QString CollapseDatabaseFolderRefs(const QString &Path, const QString &Previous, const TFolderOfToken &FolderOf)
{
    QString result = Path;
    if (!Previous.isEmpty()) {
        QStringList inPrevious;
        for (const QString &token : FolderRefCollapseOrder())
            if (Previous.contains(token, Qt::CaseInsensitive))
                inPrevious << token;
        collapsePass(result, inPrevious, FolderOf);
    }
    collapsePass(result, FolderRefCollapseOrder(), FolderOf);
    return result;
}

} // namespace kv
