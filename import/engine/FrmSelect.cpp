/*
 * Builds a list dialog in which one click on an item, or Enter or Space, runs the virtual
 * DoubleClickAction that a derived form overrides. Each item keeps its image number as user data
 * in column 0, and SelectedImage hands that number back, so it doubles as the key of the choice.
 * The constructor and the context menu both go through SetViewStyle, which keeps icon size,
 * description column and header in step.
 */
#include "import/engine/FrmSelect.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

namespace {
// The images of the items: the program's own format and a drawing.
QIcon ItemImage(int Image)
{
    // A number outside the array gives an empty icon instead of a read past its end; 2, for
    // example, shows no picture.
    const QStyle::StandardPixmap pixmaps[] = {QStyle::SP_FileIcon, QStyle::SP_FileDialogDetailedView};
    return Image >= 0 && Image < int(std::size(pixmaps)) ? QApplication::style()->standardIcon(pixmaps[Image]) : QIcon();
}
} // namespace

TFormSelect::TFormSelect(QWidget *Owner, const QString &Name) : TDialogMainBase(Name, Owner)
{
    setWindowTitle(QStringLiteral("Select"));
    auto *layout = new QVBoxLayout(this);
    m_header = new QLabel(QStringLiteral("Data Select"), this);
    QFont headerFont = m_header->font();
    headerFont.setBold(true);
    m_header->setFont(headerFont);
    layout->addWidget(m_header);
    layout->addWidget(new QLabel(QStringLiteral("Type"), this));
    lvSelect = new QTreeWidget(this);
    lvSelect->setObjectName(QStringLiteral("lvSelect"));
    lvSelect->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Description")});
    lvSelect->setRootIsDecorated(false);
    lvSelect->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter lets the form see key presses before the tree does.
    lvSelect->installEventFilter(this);
    layout->addWidget(lvSelect, 1);
    resize(360, 240);

    // The call is virtual and made at click time, so a derived form's override runs.
    connect(lvSelect, &QTreeWidget::itemClicked, this, [this] { DoubleClickAction(); });
    connect(lvSelect, &QWidget::customContextMenuRequested, this, [this](const QPoint &At) {
        QMenu menu(this);
        const char *captions[] = {"Large Icons", "Small Icons", "List", "Details"};
        for (int tag = 0; tag < 4; ++tag)
            menu.addAction(QString::fromLatin1(captions[tag]), this, [this, tag] { SetViewStyle(TViewStyle(tag)); });
        menu.exec(lvSelect->viewport()->mapToGlobal(At));
    });
    SetViewStyle(m_viewStyle);
}

void TFormSelect::SetHeaderText(const QString &Text) { m_header->setText(Text); }

void TFormSelect::AddItem(const QString &Name, const QString &Description, int Image)
{
    auto *item = new QTreeWidgetItem(lvSelect, {Name, Description});
    item->setIcon(0, ItemImage(Image));
    item->setData(0, Qt::UserRole, Image);
}

void TFormSelect::SetViewStyle(TViewStyle Style)
{
    m_viewStyle = Style;
    const int iconSize = Style == TViewStyle::vsIcon ? 32 : 16;
    lvSelect->setIconSize(QSize(iconSize, iconSize));
    // Only the details show the description and the column header.
    lvSelect->setColumnHidden(1, Style != TViewStyle::vsReport);
    lvSelect->header()->setVisible(Style == TViewStyle::vsReport);
}

// The current item can be deselected, so being current is not enough to count as chosen.
int TFormSelect::SelectedImage() const
{
    const QTreeWidgetItem *item = lvSelect->currentItem();
    return item && item->isSelected() ? item->data(0, Qt::UserRole).toInt() : -1;
}

// Preselects the first item so that Enter works at once; a selection that is already there stays,
// and an empty list is left alone.
void TFormSelect::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    if (lvSelect->topLevelItemCount() > 0 && lvSelect->selectedItems().isEmpty()) {
        lvSelect->setCurrentItem(lvSelect->topLevelItem(0));
        lvSelect->setFocus();
    }
}

bool TFormSelect::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == lvSelect && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(Event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            DoubleClickAction();
            // Taken here, so neither the tree nor its parents act on the same key.
            return true;
        }
    }
    return TDialogMainBase::eventFilter(Watched, Event);
}

} // namespace kv
