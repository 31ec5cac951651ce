#pragma once
// Pictures of the grid: a picture cell's graphic and the sheet's background. Both hold PNG data
// under one graphic class name and decode it only with an allocation limit.

#include "app/components/grid/XLStream.h"
#include "platform/typinfo/ComponentStream.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

namespace kv {

class TXLPicture {
public:
    static const QString PngClassName;
    static constexpr int MaxPixels = 4096 * 4096;

    bool IsEmpty() const { return m_image.isNull(); }
    const QImage &Image() const { return m_image; }
    QSize NaturalSize() const { return m_image.size(); }
    void Assign(const QImage &image);
    void Clear();
    // HasData (one byte), then the data when there is a graphic.
    void Write(TXLWriter &stream) const;
    // Reads HasData and, when set, the data up to the stream's end.
    void Read(TXLReader &stream);
    // The data as the platform's picture stores it: the graphic's class name as a short string,
    // then the PNG.
    void WriteData(TXLWriter &stream) const;
    // Reads the data up to the stream's end; raises EXLGridError for another graphic class, a
    // damaged PNG or one too large.
    void ReadData(TXLReader &stream);

private:
    QImage m_image;
    QByteArray m_data;
};

// The sheet's background picture: streamed as its sub-object "Background" whose binary property
// "Data" is there only while it holds a graphic.
class TXLBackground : public TObject, public IDefinesProperties {
    KV_CLASS(TXLBackground)
public:
    const TXLPicture &Picture() const { return m_picture; }
    void Assign(const QImage &image);
    void DefineProperties(TFiler &filer) override;
    // Told after every change of the picture.
    std::function<void()> OnChange;

private:
    TXLPicture m_picture;
};

} // namespace kv
