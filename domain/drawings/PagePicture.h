#pragma once
// A printed page recorded as the list of paint operations that drew it, replayed onto a printer,
// a PDF writer or an image. It keeps the pens, brushes, images and fonts as the implicitly shared
// values they were painted with: a pattern brush set on 5,000 rooms is one image, and a device
// that keeps one copy per image (the PDF writer) writes it once. (A QPicture writes every brush
// with its texture into its stream and reads a new copy back for each one.)
//
// Copies share the recording; painting on a picture starts a new one.

#include <QPaintDevice>
#include <QRect>

#include <memory>

class QPainter;

namespace kv {

class TPagePicture : public QPaintDevice {
public:
    // Dpi is the logical resolution fonts given in points are measured at.
    explicit TPagePicture(int Dpi = 96);
    TPagePicture(const TPagePicture &Other);
    TPagePicture &operator=(const TPagePicture &Other);
    ~TPagePicture() override;

    // Nothing recorded.
    bool isNull() const;
    int OperationCount() const;
    // The page's area in its own units (the device's width and height).
    QRect boundingRect() const;
    void setBoundingRect(const QRect &Rect);

    // Paints the recording onto Painter, one unit to one unit of Painter's coordinates; Painter's
    // state is as it was afterwards.
    void Play(QPainter &Painter) const;

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric Metric) const override;

private:
    class TEngine;
    struct TData;
    std::shared_ptr<TData> m_data;
    int m_dpi;
    mutable std::unique_ptr<TEngine> m_engine;
};

} // namespace kv
