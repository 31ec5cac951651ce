#pragma once
// Checks a binary component stream without reading it onto objects: for streams too large to read
// before their objects are needed.

#include "platform/typinfo/ComponentStream.h"

namespace kv {

// Raises the EReadError that ReadComponentStream(stream, an object of className, options) raises
// for the stream's layout, its limits and the classes it names ("Class ... not found"); nothing
// is created. What only the objects can tell (a property a class lacks, a value it refuses) shows
// when the stream is read.
void CheckComponentStream(const QByteArray &stream, const QString &className, const TComponentReadOptions &options);

} // namespace kv
