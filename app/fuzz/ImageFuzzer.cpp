// Pictures as the program's image wrappers read them over Qt's decoders: the first byte picks the
// wrapper ('G' a grid bitmap from its row, 'D' a table field's bitmap, 'X' a grid sheet's picture
// stream, 'P' a personnel picture file, anything else a published bitmap's "Data" in a component
// stream), the rest is what the store, the file or the stream brings. Every wrapper decodes within
// its allocation limit or refuses; none ever holds an image larger than the limit allows.
#include "app/components/grid/XLPicture.h"
#include "app/components/grid/XLStream.h"
#include "app/planning/FrmPersonnel.h"
#include "domain/core/Bitmap.h"
#include "domain/core/DataBaseTable.h"
#include "persistence/data/FieldTypes.h"
#include "persistence/mappers/GridProxy.h"
#include "tools/fuzz/FuzzApplication.h"
#include "tools/fuzz/FuzzInputFile.h"
#include "tools/fuzz/FuzzVerdict.h"

#include <QBuffer>
#include <QtEndian>

#include <cstdint>
#include <cstdlib>

using namespace kv;

namespace {

constexpr qint64 MB = 1024 * 1024;

void checkWithin(const QImage &Image, int LimitMB)
{
    if (Image.sizeInBytes() > qint64(LimitMB) * MB)
        std::abort();
}

// A published bitmap's component stream with Png as its "Data": the stream the program writes
// for a one-pixel picture, its binary value replaced.
QByteArray bitmapStream(const QByteArray &Png)
{
    static const QByteArray written = [] {
        TBitmap bitmap;
        QImage pixel(1, 1, QImage::Format_ARGB32);
        pixel.fill(Qt::red);
        bitmap.SetImage(pixel);
        return WriteComponentStream(bitmap);
    }();
    static const QByteArray pixelPng = [] {
        QImage pixel(1, 1, QImage::Format_ARGB32);
        pixel.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        pixel.save(&buffer, "PNG");
        return bytes;
    }();
    const qsizetype at = written.indexOf(pixelPng);
    if (at < 4)
        std::abort(); // the stream no longer holds the picture as written
    char length[4];
    qToLittleEndian(std::int32_t(Png.size()), length);
    return written.left(at - 4) + QByteArray(length, 4) + Png + written.mid(at + pixelPng.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return fuzz::Read;
    fuzz::EnsureApplication();
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    switch (data[0]) {
    case 'G': {
        QImage image;
        if (ReadGridBitmap(bytes, image))
            checkWithin(image, GridBitmapAllocationLimitMB);
        break;
    }
    case 'D': {
        TDataBaseTable table;
        table.AddField(QStringLiteral("Picture"), int(TFieldType::ftBlob));
        table.AddRow();
        table.SetField(0, 0, bytes);
        QImage image;
        if (table.GetFieldAsBitmap(0, 0, image))
            checkWithin(image, BitmapAllocationLimitMB);
        break;
    }
    case 'X': {
        TXLPicture picture;
        TXLReader reader(bytes);
        try {
            picture.ReadData(reader);
            if (std::int64_t(picture.Image().width()) * picture.Image().height() > TXLPicture::MaxPixels)
                std::abort();
        } catch (const EXLGridError &) {
        }
        break;
    }
    case 'P': {
        const QString path = fuzz::WriteInputFile(QStringLiteral("picture.png"), data + 1, size - 1);
        if (path.isEmpty())
            return fuzz::Read;
        checkWithin(TFormPersonnel::ReadPicture(path), 64);
        break;
    }
    default: {
        TBitmap bitmap;
        try {
            ReadComponentStream(bitmapStream(bytes), bitmap);
            checkWithin(bitmap.Image(), 64);
        } catch (const EReadError &) {
        }
        break;
    }
    }
    return fuzz::Read;
}
