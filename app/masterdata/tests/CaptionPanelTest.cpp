// The caption panel: a new text, however long, is painted without a new layout of its window.

#include "app/masterdata/CaptionPanel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

namespace kv::test {
namespace {

class TLayoutRequests : public QObject {
public:
    int Count = 0;

protected:
    bool eventFilter(QObject *, QEvent *Event) override
    {
        Count += Event->type() == QEvent::LayoutRequest;
        return false;
    }
};

TEST(CaptionPanel, ANewTextIsPaintedWithoutANewLayoutOfTheWindow)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Progress"), &window));
    auto *panel = new TCaptionPanel(QStringLiteral("Recalculation progress info"), &window);
    layout->addWidget(panel);
    window.resize(300, 80);
    window.show();
    QApplication::processEvents();
    const QSize size = window.size();
    const QRect place = panel->geometry();
    const QImage before = panel->grab().toImage();

    TLayoutRequests requests;
    window.installEventFilter(&requests);
    for (const QString &text : {QStringLiteral("Recalculating: TBasisModel sums 101 Office"),
                                QStringLiteral("Recalculating: TBasisModel sums 102 ") + QString(200, QLatin1Char('W')),
                                QString()}) {
        panel->setText(text);
        panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QApplication::processEvents();
        EXPECT_EQ(panel->text(), text);
    }
    EXPECT_EQ(requests.Count, 0);
    EXPECT_EQ(window.size(), size);
    EXPECT_EQ(panel->geometry(), place);

    // What is shown is the text: an empty panel differs from the one with its caption, and the
    // caption back gives the same picture.
    EXPECT_NE(panel->grab().toImage(), before);
    panel->setAlignment(Qt::AlignCenter);
    panel->setText(QStringLiteral("Recalculation progress info"));
    EXPECT_EQ(panel->grab().toImage(), before);
}

} // namespace
} // namespace kv::test
