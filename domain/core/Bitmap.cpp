#include "domain/core/Bitmap.h"

#include "domain/core/DataBaseTable.h"
#include "platform/rtl/Translate.h"

#include <QBuffer>
#include <QImageReader>

namespace kv {

KV_IMPLEMENT_CLASS(TBitmap, TObject, nullptr)

void TBitmap::Assign(const QImage &Image)
{
    m_image = Image;
    if (OnChange)
        OnChange();
}

void TBitmap::DefineProperties(TFiler &Filer)
{
    Filer.DefineBinaryProperty(
        QStringLiteral("Data"),
        [this](const QByteArray &Data) {
            // Streamed data is outside input: its header must not make the decoder allocate
            // without bound.
            QByteArray bytes = Data;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer, "PNG");
            reader.setAllocationLimit(BitmapAllocationLimitMB);
            QImage decoded;
            if (!reader.read(&decoded))
                throw EReadError(ResourceString("Bitmap image is not valid"));
            Assign(decoded);
        },
        [this] {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            m_image.save(&buffer, "PNG");
            return bytes;
        },
        !m_image.isNull());
}

} // namespace kv
