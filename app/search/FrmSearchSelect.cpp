#include "app/search/FrmSearchSelect.h"

#include "platform/rtl/Translate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace kv {

namespace {
constexpr int ObjectRole = Qt::UserRole + 1;
}

TFormSearchSelect::TFormSearchSelect(QWidget *Owner) : TDialogMainBase(QStringLiteral("FormSearchSelect"), Owner)
{
    setWindowTitle(ResourceString("Select search"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(1006, 635);
    auto *layout = new QVBoxLayout(this);
    auto *header = new QLabel(ResourceString("Select search"), this);
    header->setObjectName(QStringLiteral("pnHeader"));
    layout->addWidget(header);
    lbSearch = new QListWidget(this);
    lbSearch->setObjectName(QStringLiteral("lbSearch"));
    lbSearch->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lbSearch->setSortingEnabled(true);
    // Entries run down the columns and wrap into the next one.
    lbSearch->setFlow(QListView::TopToBottom);
    lbSearch->setWrapping(true);
    lbSearch->setResizeMode(QListView::Adjust);
    lbSearch->setGridSize(QSize(ColumnWidth, lbSearch->fontMetrics().height() + 4));
    layout->addWidget(lbSearch, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = new QPushButton(ResourceString("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setToolTip(ResourceString("Search"));
    btnOK->setDefault(true);
    bitbtnCancel = new QPushButton(ResourceString("Cancelx"), this);
    bitbtnCancel->setObjectName(QStringLiteral("bitbtnCancel"));
    bitbtnCancel->setToolTip(ResourceString("Don't save object"));
    bitbtnHelp = new QPushButton(ResourceString("Help"), this);
    bitbtnHelp->setObjectName(QStringLiteral("bitbtnHelp"));
    bitbtnHelp->setToolTip(ResourceString("Help (F1)"));
    bitbtnHelp->hide();
    for (QPushButton *b : {btnOK, bitbtnCancel, bitbtnHelp})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(bitbtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lbSearch, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

QListWidgetItem *TFormSearchSelect::AddEntry(const QString &Text, TBaseObject *Obj)
{
    auto *item = new QListWidgetItem(Text, lbSearch);
    item->setData(ObjectRole, QVariant::fromValue(quintptr(Obj)));
    return item;
}

TBaseObject *TFormSearchSelect::ObjectOf(const QListWidgetItem *Item)
{
    return Item ? reinterpret_cast<TBaseObject *>(Item->data(ObjectRole).value<quintptr>()) : nullptr;
}

QStringList TFormSearchSelect::SelectedTexts() const
{
    QStringList texts;
    for (int i = 0; i < lbSearch->count(); ++i)
        if (lbSearch->item(i)->isSelected())
            texts << lbSearch->item(i)->text();
    return texts;
}

void TFormSearchSelect::resizeEvent(QResizeEvent *Event)
{
    TDialogMainBase::resizeEvent(Event);
    const int columns = lbSearch->width() / ColumnWidth;
    if (columns > 0 && columns != m_columns)
        m_columns = columns;
}

void TFormSearchSelect::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    raise();
    activateWindow();
}

} // namespace kv
