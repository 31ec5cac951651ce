// The grid's pictures: PNG data under one graphic class name.
#include "app/components/grid/XLPicture.h"

#include <QBuffer>
#include <QImageReader>

namespace kv {

const QString TXLPicture::PngClassName = QStringLiteral("TPngImage");

// Stores the picture and its PNG encoding together, since Write and WriteData emit only m_data and
// never encode. A null image leaves both empty, as after Clear.
void TXLPicture::Assign(const QImage &image)
{
    m_image = image;
    m_data.clear();
    if (image.isNull())
        return;
    QBuffer buffer(&m_data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
}

void TXLPicture::Clear()
{
    m_image = QImage();
    m_data.clear();
}

void TXLPicture::Write(TXLWriter &stream) const
{
    stream.WriteByte(m_data.isEmpty() ? 0 : 1);
    if (!m_data.isEmpty())
        WriteData(stream);
}

void TXLPicture::WriteData(TXLWriter &stream) const
{
    const QByteArray name = PngClassName.toLatin1();
    stream.WriteByte(std::uint8_t(name.size()));
    stream.WriteBytes(name.constData(), name.size());
    stream.WriteBytes(m_data.constData(), m_data.size());
}

void TXLPicture::Read(TXLReader &stream)
{
    Clear();
    if (stream.ReadByte() != 0)
        ReadData(stream);
}

// Clearing first means that a throw at any check below leaves an empty picture, because both
// members are set only once decoding has succeeded.
void TXLPicture::ReadData(TXLReader &stream)
{
    Clear();
    const int nameLength = stream.ReadByte();
    const QString name = QString::fromLatin1(stream.Peek(nameLength), nameLength);
    if (name != PngClassName)
        throw EXLGridError(QStringLiteral("Unsupported picture class %1!").arg(name));
    const qsizetype size = stream.Remaining();
    QByteArray data(stream.Peek(size), size);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "PNG");
    reader.setAllocationLimit(64); // megabytes
    const QSize dims = reader.size();
    // The size is checked before any pixels are decoded. The product is taken in 64 bits because
    // 65536 × 65536 would overflow an int. MaxPixels is 16,777,216, so 8192 × 2048 just passes and
    // 8192 × 2049 is refused.
    if (!dims.isValid() || std::int64_t(dims.width()) * dims.height() > MaxPixels)
        throw EXLGridError(QStringLiteral("Picture too large or damaged!"));
    QImage image;
    if (!reader.read(&image))
        throw EXLGridError(QStringLiteral("Picture too large or damaged!"));
    m_image = image;
    // Keeps the bytes as read, so saving again writes the same PNG instead of encoding it anew.
    m_data = data;
}

void TXLBackground::Assign(const QImage &image)
{
    m_picture.Assign(image);
    if (OnChange)
        OnChange();
}

void TXLBackground::DefineProperties(TFiler &filer)
{
    // No HasData byte is written here: the last argument omits the property for an empty picture,
    // so its presence already says that data follows. The reader calls OnChange only after
    // ReadData has returned without throwing.
    filer.DefineBinaryProperty(
        QStringLiteral("Data"),
        [this](const QByteArray &data) {
            TXLReader stream(data);
            m_picture.ReadData(stream);
            if (OnChange)
                OnChange();
        },
        [this] {
            TXLWriter stream;
            m_picture.WriteData(stream);
            return stream.Data();
        },
        !m_picture.IsEmpty());
}

KV_IMPLEMENT_CLASS(TXLBackground, TObject, nullptr)

} // namespace kv
