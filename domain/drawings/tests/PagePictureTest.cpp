// The recorded page: a replay paints what painting directly paints (shapes, patterns, clip, turned
// text, images), the painter is left as it was, and a PDF of many shapes sharing a few pattern
// brushes holds one image per pattern.
#include "domain/drawings/PagePicture.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Fonts and PDF output need a Gui application; the domain's other tests need none.
class PagePicture : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!QGuiApplication::instance())
            s_app = new QGuiApplication(s_argc, s_argv);
    }
    static void TearDownTestSuite()
    {
        delete s_app;
        s_app = nullptr;
    }

private:
    static inline int s_argc = 1;
    static inline char s_name[] = "page_picture_tests";
    static inline char *s_argv[] = {s_name, nullptr};
    static inline QGuiApplication *s_app = nullptr;
};

QImage pattern(QColor Colour)
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(0, 0, 16, 16, Colour);
    p.fillRect(16, 16, 16, 16, Colour);
    return image;
}

// A little of everything a section page draws.
void paintPage(QPainter &P)
{
    P.fillRect(QRect(0, 0, 300, 200), QColor(250, 250, 240));
    P.setPen(QPen(Qt::darkBlue, 3));
    P.setBrush(QBrush(pattern(Qt::red)));
    P.drawPolygon(QPolygon({QPoint(10, 10), QPoint(120, 15), QPoint(90, 90), QPoint(20, 70)}), Qt::OddEvenFill);
    P.save();
    P.setClipRect(QRect(130, 10, 60, 60));
    P.setBrush(Qt::green);
    P.drawEllipse(QRect(120, 0, 100, 100));
    P.restore();
    P.drawLine(0, 150, 299, 150);
    P.drawImage(QRect(200, 100, 64, 64), pattern(Qt::blue));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(18);
    P.setFont(font);
    P.setPen(Qt::black);
    P.drawText(QPoint(10, 190), QStringLiteral("Legend 1:200"));
    P.save();
    P.translate(280, 190);
    P.rotate(-90);
    P.drawText(QPoint(0, 0), QStringLiteral("Turned"));
    P.restore();
}

QImage blank()
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TEST_F(PagePicture, AReplayPaintsWhatPaintingDirectlyPaintsAndLeavesThePainterAsItWas)
{
    QImage direct = blank();
    {
        QPainter p(&direct);
        paintPage(p);
    }
    TPagePicture picture;
    picture.setBoundingRect(QRect(0, 0, 300, 200));
    EXPECT_TRUE(picture.isNull());
    {
        QPainter p(&picture);
        paintPage(p);
    }
    EXPECT_FALSE(picture.isNull());
    EXPECT_EQ(picture.boundingRect(), QRect(0, 0, 300, 200));

    QImage replayed = blank();
    {
        QPainter p(&replayed);
        const QPen pen(Qt::magenta);
        p.setPen(pen);
        picture.Play(p);
        EXPECT_EQ(p.pen(), pen);
        EXPECT_EQ(p.transform(), QTransform());
        EXPECT_FALSE(p.hasClipping());
    }
    EXPECT_EQ(replayed, direct);

    // Played at an offset and half size, as on a device of half the resolution.
    QImage half = blank();
    {
        QPainter p(&half);
        p.translate(100, 50);
        p.scale(0.5, 0.5);
        picture.Play(p);
    }
    EXPECT_EQ(half.pixelColor(100 + 60 / 2, 50 + 40 / 2), direct.pixelColor(60, 40)) << "inside the patterned polygon";
    EXPECT_EQ(half.pixelColor(50, 20), QColor(Qt::white)) << "nothing outside the half-size page";

    // A copy keeps its recording when the original records a new one.
    const TPagePicture copy = picture;
    {
        QPainter p(&picture);
        p.fillRect(QRect(0, 0, 10, 10), Qt::black);
    }
    EXPECT_LT(picture.OperationCount(), copy.OperationCount());
    QImage fromCopy = blank();
    {
        QPainter p(&fromCopy);
        copy.Play(p);
    }
    EXPECT_EQ(fromCopy, direct);
}

// 2,000 rooms filled with three pattern brushes: the PDF of the replayed page holds three images.
TEST_F(PagePicture, APdfOfManyShapesHoldsEachPatternOnce)
{
    const std::vector<QBrush> brushes{QBrush(pattern(Qt::red)), QBrush(pattern(Qt::green)), QBrush(pattern(Qt::blue))};
    TPagePicture picture;
    picture.setBoundingRect(QRect(0, 0, 2000, 2000));
    {
        QPainter p(&picture);
        for (int i = 0; i < 2000; ++i) {
            p.setBrush(brushes[std::size_t(i % 3)]);
            const int x = (i % 40) * 50, y = (i / 40) * 40;
            p.drawPolygon(QPolygon({QPoint(x, y), QPoint(x + 45, y), QPoint(x + 45, y + 35), QPoint(x, y + 35)}));
        }
    }
    QByteArray pdf;
    {
        QBuffer file(&pdf);
        file.open(QIODevice::WriteOnly);
        QPdfWriter writer(&file);
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QSizeF(170, 170), QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p(&writer);
        picture.Play(p);
    }
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pdf.count("/Subtype /Image"), 3) << "one image per pattern, however many rooms use it";
}

} // namespace
} // namespace kv::test
