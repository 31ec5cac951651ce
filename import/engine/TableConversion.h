#pragma once
// What the converters of outside documents (XML tables, layer-tree text) share: the bound on the
// size of their input and the error that ends a conversion.

#include <QString>

namespace kv {

// Documents and files above this size are refused before they are read.
inline constexpr qint64 kMaxConvertedBytes = qint64(256) * 1024 * 1024;

// Why a conversion stopped, and on which line of its input (from 1; 0 when no line applies).
struct TConversionError {
    QString Message;
    qint64 Line = 0;
    bool IsSet() const { return !Message.isEmpty(); }
    // "Message (line N)" for the log and the message box.
    QString Text() const;
};

} // namespace kv
