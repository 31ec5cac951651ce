#pragma once
// The binary component form: an object with its published properties, sub-objects (written as
// "Parent.Child" paths) and collections, in the layout of the VCL's component writer ("TPF0",
// class name, component name, properties, end marks). Files are component resource files: one
// RCDATA resource named after the upper-cased class name holding that stream.
//
// Reading is all or nothing: a damaged or foreign stream raises EReadError and the object keeps
// every value it had. Only the object's own class is accepted at the top, and every length is
// checked against the bytes that remain.

#include "platform/rtl/StringList.h"
#include "platform/typinfo/TypInfo.h"

#include <QByteArray>
#include <QString>

namespace kv {

KV_DECLARE_EXCEPTION(EFilerError, EStreamError)
KV_DECLARE_EXCEPTION(EReadError, EFilerError)

// Files larger than this are refused before they are read.
inline constexpr qint64 MaxComponentFileSize = 16 * 1024 * 1024;

QByteArray WriteComponentStream(const TObject &object);
void ReadComponentStream(const QByteArray &stream, TObject &object);

QByteArray WriteComponentRes(const TObject &object);
void ReadComponentRes(const QByteArray &resource, TObject &object);

// Raises EFCreateError when the file cannot be written (an existing file is then left as it was).
void WriteComponentResFile(const QString &fileName, const TObject &object);
// Raises EFOpenError when the file cannot be read, EReadError when it is not such a file.
void ReadComponentResFile(const QString &fileName, TObject &object);

} // namespace kv
