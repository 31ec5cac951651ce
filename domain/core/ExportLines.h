#pragma once
// The text form of one object in an export: the object's exchange index in decimal and a blank,
// then its class name in double quotes, then one double-quoted "key:value" field per non-null
// column, each after a comma; the key is the column number, or "Owner" for the owner's exchange
// index. A double quote inside a value is doubled. The mappers write and read these lines; the tree
// walks read back the index, the class name, "Owner" and the user-ID field.

#include <QList>
#include <QPair>
#include <QString>

#include <cstdint>

namespace kv {

using TExportField = QPair<QString, QString>; // key, value

// The line of one object.
QString FormatExportLine(std::int32_t ExchangeIndex, const QString &ClassName, const QList<TExportField> &Fields);
// Reads Line (with or without its leading index) into its class name and fields; false when it is
// not in the export form (no quoted class name, a field without quotes or without a colon).
bool ParseExportLine(const QString &Line, QString &ClassName, QList<TExportField> &Fields);
// The value of field Key in Line, trimmed; empty when the line has none or is not in the export form.
QString ExportLineValue(const QString &Line, const QString &Key);

} // namespace kv
