#pragma once
// Folder references in stored paths: tokens such as "[FolderRef05]" or "%UserDB" that stand for
// a configured folder, so that a stored path survives a move of that folder. "\" and "/" both
// count as separators; where a separator is inserted it is "/".

#include <QString>
#include <QStringList>

#include <functional>

namespace kv {

// The folder a token stands for; empty when it is not set.
using TFolderOfToken = std::function<QString(const QString &Token)>;

// The 26 tokens in the order folders replace them.
const QStringList &FolderRefExpandOrder();
// The 26 tokens in the order they replace folders.
const QStringList &FolderRefCollapseOrder();

// Path with the first occurrence (ignoring case) of each token whose folder is set replaced by
// that folder, with exactly one separator between the folder and what followed the token: the
// folder's trailing one, else "/".
QString ExpandFolderRefs(const QString &Path, const TFolderOfToken &FolderOf);
// Path with the first occurrence of each set folder replaced by its token. A folder matches only
// where a separator or the end of the path follows it. With a Previous text, the tokens that occur
// in it are tried first, so a reference keeps its token while it still fits.
QString CollapseDatabaseFolderRefs(const QString &Path, const QString &Previous, const TFolderOfToken &FolderOf);

} // namespace kv
