#pragma once
// The binary component form: an object with its published properties, sub-objects (written as
// "Parent.Child" paths) and collections, in the layout of the VCL's component writer ("TPF0",
// class name, component name, properties, end marks). Files are component resource files: one
// RCDATA resource named after the upper-cased class name holding that stream.
//
// Reading is all or nothing: a damaged or foreign stream raises EReadError and the object keeps
// every value it had (its children are read again from what it held). Only the object's own class
// is accepted at the top, children only of the classes the caller allows, and every length is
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
#include <vector>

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

// A streamed component with a name and owned child components (the VCL's Name and GetChildren):
// each child follows its owner's properties as a component of its own, with its class name.
class IStreamedComponent {
public:
    virtual QString GetComponentName() const = 0;
    virtual int GetChildCount() const = 0;
    virtual const TObject &GetChild(int Index) const = 0;
    // Where a child read from a stream goes: a new object of Class that this owner keeps, or its
    // existing child of that name and class; nullptr when it takes no such child.
    virtual TObject *ReadChild(const TClassInfo &Class, const QString &Name) = 0;
    virtual void ClearChildren() = 0;

protected:
    ~IStreamedComponent() = default;
};

// What a reader may create. Child components are made only of the classes listed here: being in
// the class registry is not enough, since every declared class is there.
struct TComponentReadOptions {
    std::vector<const TClassInfo *> AllowedClasses;
    std::function<void()> OnReadComponent; // told for each child component as it is read
};

// Files larger than this are refused before they are read.
inline constexpr qint64 MaxComponentFileSize = 16 * 1024 * 1024;
// Streams with more components than this, or nested deeper than 32 levels, are refused.
inline constexpr qint64 MaxStreamComponents = 4'000'000;

QByteArray WriteComponentStream(const TObject &object);
// Without options a stream holding any child component is refused ("Class ... not found").
void ReadComponentStream(const QByteArray &stream, TObject &object);
void ReadComponentStream(const QByteArray &stream, TObject &object, const TComponentReadOptions &options);

// The text form ("object Name: TClass" ... "end"), converted to and from the binary form as the
// VCL's ObjectBinaryToText and ObjectTextToBinary do; both raise EReadError on damaged input.
// Dates and single or double reals come back as extended reals.
QByteArray ComponentStreamToText(const QByteArray &stream);
QByteArray ComponentTextToStream(const QByteArray &text);
QByteArray WriteComponentText(const TObject &object);
void ReadComponentText(const QByteArray &text, TObject &object, const TComponentReadOptions &options = {});

QByteArray WriteComponentRes(const TObject &object);
void ReadComponentRes(const QByteArray &resource, TObject &object);

// Raises EFCreateError when the file cannot be written (an existing file is then left as it was).
void WriteComponentResFile(const QString &fileName, const TObject &object);
// Raises EFOpenError when the file cannot be read, EReadError when it is not such a file.
void ReadComponentResFile(const QString &fileName, TObject &object);

} // namespace kv
