#pragma once
// Path helpers of the database folder windows.

#include <QString>

namespace kv {

// path with a trailing backslash: unchanged when it already ends with "\", empty for an empty path.
QString AddSlash(const QString &path);

} // namespace kv
