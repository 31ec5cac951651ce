/*
 * Appends a backslash to a non-empty path that lacks one.
 */
#include "utilities/LsFileExplorer.h"

namespace kv {

QString AddSlash(const QString &path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('\\')))
        return path;
    return path + QLatin1Char('\\');
}

} // namespace kv
