#pragma once
// The binary component form: an object with its published properties, sub-objects (written as
// "Parent.Child" paths) and collections, in the layout of the VCL's component writer ("TPF0",
// class name, component name, properties, end marks). Files are component resource files: one
// RCDATA resource named after the upper-cased class name holding that stream.
//
// Reading is all or nothing: a damaged or foreign stream raises EReadError and the object keeps
// every value it had. Only the object's own class is accepted at the top, and every length is
// checked against the bytes that remain.
//
// Data that is no published property (a grid's cell block, say) travels as binary properties: a
// class declares them in DefineProperties, as the VCL's classes do; they follow the published
// properties under their own names, each as its byte length and bytes.

#include "platform/rtl/StringList.h"
#include "platform/typinfo/TypInfo.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace kv {

KV_DECLARE_EXCEPTION(EFilerError, EStreamError)
KV_DECLARE_EXCEPTION(EReadError, EFilerError)

// Collects the binary properties of one object while it is written or read.
class TFiler {
public:
    using TReadProc = std::function<void(const QByteArray &)>;
    using TWriteProc = std::function<QByteArray()>;
    virtual ~TFiler() = default;
    // Writing stores write()'s bytes under name when hasData; reading hands the stored bytes to read.
    virtual void DefineBinaryProperty(const QString &name, TReadProc read, TWriteProc write, bool hasData) = 0;
};

// Mixed into a streamed class that has binary properties.
class IDefinesProperties {
public:
    virtual void DefineProperties(TFiler &filer) = 0;

protected:
    ~IDefinesProperties() = default;
};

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
