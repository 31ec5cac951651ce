#pragma once
// A published picture: the image of a sub-object property, streamed under its binary property
// "Data" (PNG), which is there only while the picture holds an image.

#include "platform/typinfo/ComponentStream.h"

#include <QImage>

#include <functional>

namespace kv {

class TBitmap : public TObject, public IDefinesProperties {
    KV_CLASS(TBitmap)
public:
    const QImage &Image() const { return m_image; }
    // Replaces the image without telling OnChange (loading and copying).
    void SetImage(const QImage &Image) { m_image = Image; }
    // Replaces the image and tells OnChange.
    void Assign(const QImage &Image);
    // Reading raises EReadError for data that is no PNG within the allocation limit, and keeps
    // the image then.
    void DefineProperties(TFiler &Filer) override;
    // Told after every change of the image but SetImage.
    std::function<void()> OnChange;

private:
    QImage m_image;
};

} // namespace kv
