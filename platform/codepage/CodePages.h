#pragma once
// Single-byte code pages of the files and devices the system exchanges data with, converted by
// tables of our own so that every byte value round-trips exactly, whatever the host's converters do.

#include "platform/rtl/Exception.h"

#include <QByteArray>
#include <QString>

namespace kv {

// Windows Western (ANSI) code page: the default of settings files and exchange files.
inline constexpr int cpWindows1252 = 1252;
// The original IBM PC (OEM) code page with the box-drawing characters.
inline constexpr int cpOem437 = 437;
// UTF-8, for the few files written in it; converted by Qt, not by a table.
inline constexpr int cpUtf8 = 65001;

KV_DECLARE_EXCEPTION(ECodePageError, Exception)

// True for the code pages DecodeCodePage/EncodeCodePage convert (1252, 437, 65001).
bool IsCodePageSupported(int codePage);

// Text of bytes in codePage. In 1252 the five unassigned bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D
// become U+0081 … U+009D, so all 256 bytes round-trip. Raises ECodePageError for an unsupported code page.
QString DecodeCodePage(const QByteArray &bytes, int codePage);

// Bytes of text in codePage; a character the code page lacks becomes '?' (one per character, also
// for characters outside the Basic Multilingual Plane). Raises ECodePageError for an unsupported code page.
QByteArray EncodeCodePage(const QString &text, int codePage);

} // namespace kv
