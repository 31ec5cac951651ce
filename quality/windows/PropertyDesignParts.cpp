/*
 * Builds and edits the two category-button lists in which properties are laid out on tabs. The
 * lists themselves hold the design: tabs are categories, properties are buttons, and the read-only
 * state of a property is nothing but its button's image index. The functions keep no state of
 * their own, so the caller holds the current tab and the double-click timer and passes them in.
 */
#include "quality/windows/PropertyDesignParts.h"

#include "quality/windows/EditablePropsText.h"

#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QComboBox>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace kv::quality::design {

namespace {
const QColor kMoneyGreen(0xC0, 0xDC, 0xC0);
}

QIcon ReadOnlyPropertyPicture()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 90), 1.6));
    // Qt counts arc angles in sixteenths of a degree, so 180 * 16 is the upper half circle; the
    // two lines below carry its ends down to the body.
    painter.drawArc(QRectF(4.5, 1.5, 7, 8), 0, 180 * 16);
    painter.drawLine(QPointF(4.5, 5.5), QPointF(4.5, 7.5));
    painter.drawLine(QPointF(11.5, 5.5), QPointF(11.5, 7.5));
    painter.setBrush(QColor(214, 170, 40));
    painter.drawRect(QRectF(2.5, 7.5, 11, 7));
    return QIcon(picture);
}

void SetUpLists(components::TCategoryButtons &Available, components::TCategoryButtons &Design)
{
    Available.setObjectName(QStringLiteral("cbDataFields"));
    Available.SetButtonHeight(25);
    Design.setObjectName(QStringLiteral("cbTabFields"));
    Design.SetButtonHeight(20);
    const std::vector<QIcon> images{ReadOnlyPropertyPicture()};
    // Both lists get the same pictures, because image index 0 has to mean read-only in either of
    // them.
    Available.SetImages(images);
    Design.SetImages(images);
}

QComboBox *MakeTabSelector(QWidget *Parent)
{
    auto *selector = new QComboBox(Parent);
    selector->setObjectName(QStringLiteral("cbTabSelect"));
    selector->addItem(ResourceString("1 Tab"));
    // Entries follow the tab count in order, so the entry at index i stands for i + 1 tabs.
    for (int n = 2; n <= MaxTabs; ++n)
        selector->addItem(QString::number(n) + QLatin1Char(' ') + ResourceString("Tabs"));
    return selector;
}

QTimer *MakeDoubleClickTimer(QObject *Owner)
{
    auto *timer = new QTimer(Owner);
    timer->setSingleShot(true);
    timer->setInterval(200);
    return timer;
}

bool SecondPress(QTimer &Timer)
{
    if (Timer.isActive()) {
        // Stopping here makes a third quick press start a new pair instead of counting as another
        // double click.
        Timer.stop();
        return true;
    }
    Timer.start();
    return false;
}

void AddTab(components::TCategoryButtons &Design, const QString &Caption)
{
    const int position = Design.CategoryCount() + 1;
    Design.AddCategory(Caption.isEmpty() ? QStringLiteral("TAB %1").arg(position) : Caption, kMoneyGreen);
}

void SetTabCount(components::TCategoryButtons &Design, int N, int &CurrentTab)
{
    // At least one tab stays, so a tab being removed has one before it to take its buttons.
    N = std::clamp(N, 1, MaxTabs);
    while (Design.CategoryCount() != N) {
        const int last = Design.CategoryCount() - 1;
        if (Design.CategoryCount() > N) {
            // Taking button 0 each time and appending it keeps the order. Going from 4 tabs to 2,
            // the buttons of tab 3 (counted from 0) go behind those of tab 2, and then all of
            // these go behind those of tab 1.
            while (Design.ButtonCount(last) > 0)
                Design.MoveButton({last, 0}, Design, last - 1, Design.ButtonCount(last - 1));
            if (CurrentTab == last)
                CurrentTab = -1;
            Design.DeleteCategory(last);
        } else {
            AddTab(Design, QString());
            CurrentTab = Design.CategoryCount() - 1;
        }
    }
}

bool RenameTab(components::TCategoryButtons &Design, int Tab)
{
    // The question starts from the present caption; cancelling and clearing the text both leave
    // the tab as it is.
    QString caption = Design.CategoryCaption(Tab);
    if (!InputQuery(ResourceString("Tab Name"), ResourceString("Please enter the tab name"), caption) || caption.isEmpty())
        return false;
    // The caption goes between quotes into the stored lines and the device files.
    if (!IsValidTabCaption(caption)) {
        ShowMessage(ResourceString("A tab name cannot hold a double quote, a semicolon or a line break."));
        return false;
    }
    Design.SetCategoryCaption(Tab, caption);
    return true;
}

void ToggleReadOnly(components::TCategoryButtons &List, components::TButtonPlace Place)
{
    List.SetButtonImage(Place, List.Button(Place).ImageIndex == 0 ? -1 : 0);
}

} // namespace kv::quality::design
