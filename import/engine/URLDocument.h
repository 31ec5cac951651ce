#pragma once
// Fetching the documents of the outside facility-management system over HTTP(S).

#include <QByteArray>
#include <QString>

namespace kv {

// The document at URL (http or https only, certificates checked, bounded in time and size).
// Raises EImportException with the reason when it cannot be fetched or the server answers with
// an error status.
QByteArray FetchURLDocument(const QString &URL);

// Loads the document at URL and checks that it is well-formed XML; false with the reason in
// Error otherwise.
bool TestURLDocument(const QString &URL, QString *Error = nullptr);

// URL as it may be logged and shown: without user name and password.
QString URLForLog(const QString &URL);

} // namespace kv
