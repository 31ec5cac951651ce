/*
 * Shows a manager's optional columns as a checkable list and turns the ticks into a layout when
 * the dialog is accepted. Fill remembers the manager and puts each column's address into its item;
 * from then on the ticks live in the items alone until done calls apply. A tick set by the user
 * passes through the limit check, while m_filling mutes that check whenever the code sets ticks
 * itself. The manager and its columns must stay alive as long as the dialog can be accepted.
 */
#include "app/properties/FrmPropLayout.h"

#include "app/properties/columns/PropManagers.h"
#include "app/shell/Messages.h"
#include "platform/rtl/Translate.h"

#include <QHBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWhatsThis>

#include <algorithm>

namespace kv {

namespace {
// The width of one list column.
constexpr int ColumnWidth = 280;
} // namespace

TFormPropLayout::TFormPropLayout(QWidget *Owner) : TDialogMainBase(QStringLiteral("FormPropLayout"), Owner)
{
    setWindowTitle(ResourceString("Property list"));
    auto *main = new QVBoxLayout(this);
    auto *header = new QLabel(ResourceString("Property layout"), this);
    header->setObjectName(QStringLiteral("Panel01"));
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    main->addWidget(header);

    auto *listRow = new QHBoxLayout;
    listRow->addWidget(new QLabel(ResourceString("Properties"), this), 0, Qt::AlignTop);
    cbProps = new QListWidget(this);
    cbProps->setObjectName(QStringLiteral("cbProps"));
    cbProps->setFlow(QListView::TopToBottom);
    cbProps->setWrapping(true);
    cbProps->setResizeMode(QListView::Adjust);
    listRow->addWidget(cbProps, 1);
    main->addLayout(listRow, 1);

    Panel03 = new QWidget(this);
    Panel03->setObjectName(QStringLiteral("Panel03"));
    auto *buttons = new QHBoxLayout(Panel03);
    btSelectAll = new QPushButton(ResourceString("S&elect All"), Panel03);
    btSelectAll->setObjectName(QStringLiteral("btSelectAll"));
    btSelectAll->setVisible(false);
    btSelectNone = new QPushButton(ResourceString("Select &None"), Panel03);
    btSelectNone->setObjectName(QStringLiteral("btSelectNone"));
    buttons->addWidget(btSelectAll);
    buttons->addWidget(btSelectNone);
    buttons->addStretch(1);
    btnOK = new QPushButton(ResourceString("OK"), Panel03);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(ResourceString("Cancel"), Panel03);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnHelp = new QPushButton(ResourceString("Help    "), Panel03);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setToolTip(ResourceString("Help (F1)"));
    btnHelp->setVisible(false);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);
    main->addWidget(Panel03);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btSelectAll, &QPushButton::clicked, this, &TFormPropLayout::CheckAll);
    connect(btSelectNone, &QPushButton::clicked, this, &TFormPropLayout::UncheckAll);
    // itemChanged reports changes made by code as well as by the user, which is why m_filling is
    // tested here.
    connect(cbProps, &QListWidget::itemChanged, this, [this](QListWidgetItem *Item) {
        if (!m_filling)
            CheckLimit(Item);
    });
    // A double click toggles the tick as a click on the box does.
    connect(cbProps, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *Item) {
        if (Item)
            Item->setCheckState(Item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    cbProps->installEventFilter(this);
    // Gives a first grid for three columns; the resize to 3 * 280 + 80 = 920 pixels then lets
    // eventFilter recompute it from the list's real width.
    setColumns(3);
    resize(3 * ColumnWidth + 80, 480);
}

// Reverses the cast made in Fill: the address is kept as a quintptr and must be read as the same
// type.
props::TColumn *TFormPropLayout::ColumnOf(const QListWidgetItem *Item)
{
    return Item ? reinterpret_cast<props::TColumn *>(Item->data(Qt::UserRole).value<quintptr>()) : nullptr;
}

// With nullptr the items of an earlier fill stay in the list, but done then applies nothing
// because m_manager is null.
void TFormPropLayout::Fill(props::TPropManager *Manager)
{
    m_manager = Manager;
    if (!Manager)
        return;
    // Each item belongs to the list from its construction, so setting its flags, data and tick
    // would otherwise run CheckLimit over a half-filled list.
    m_filling = true;
    cbProps->clear();
    struct TEntry {
        QString Text;
        props::TColumn *Column;
    };
    std::vector<TEntry> entries;
    const props::TColumnList &columns = Manager->Columns();
    for (int i = 0; i < columns.Count(); ++i) {
        props::TColumn *column = columns.Items(i);
        // Always-shown columns get no item, so apply can't remove them and they don't count
        // towards the limit.
        if (column->GetAlwaysShown())
            continue;
        QString text = column->GetCaption();
        // The suffix becomes part of the sort text as well as of the display.
        if (column->GetReadOnly())
            text += QLatin1Char(' ') + ResourceString("[Read]");
        entries.push_back({text, column});
    }
    // Alphabetical, as the user looks for a caption.
    std::stable_sort(entries.begin(), entries.end(), [](const TEntry &A, const TEntry &B) {
        return QString::compare(A.Text, B.Text, Qt::CaseInsensitive) < 0;
    });
    for (const TEntry &entry : entries) {
        auto *item = new QListWidgetItem(entry.Text, cbProps);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(entry.Column)));
        item->setCheckState(entry.Column->IsShown() ? Qt::Checked : Qt::Unchecked);
    }
    m_filling = false;
}

// Counts the whole list anew on each change: the 80th tick stays, the 81st is taken back from the
// item that caused it.
void TFormPropLayout::CheckLimit(QListWidgetItem *Changed)
{
    int ticked = 0;
    for (int i = 0; i < cbProps->count(); ++i)
        ticked += cbProps->item(i)->checkState() == Qt::Checked ? 1 : 0;
    if (ticked <= MaxShown || !Changed)
        return;
    // Unticking raises itemChanged again; without the flag this method would be entered a second
    // time from inside itself.
    m_filling = true;
    Changed->setCheckState(Qt::Unchecked);
    m_filling = false;
    // The counter runs from 0 to 5 while balloons appear and then rests at 6, after which the tick
    // is taken back silently.
    if (m_warnings <= 5) {
        TMessages::ShowBalloon(Panel03, ResourceString("Information!"),
                               ResourceString("You have selected too many properties.") + QStringLiteral("\r\n") +
                                   ResourceString("Please reduce the amount to be able to select additional information."),
                               true);
        ++m_warnings;
    }
}

void TFormPropLayout::CheckAll()
{
    m_filling = true;
    for (int i = 0; i < cbProps->count(); ++i)
        cbProps->item(i)->setCheckState(Qt::Checked);
    m_filling = false;
}

// Removing ticks can't exceed the limit, so muting the check merely saves a full count per item.
void TFormPropLayout::UncheckAll()
{
    m_filling = true;
    for (int i = 0; i < cbProps->count(); ++i)
        cbProps->item(i)->setCheckState(Qt::Unchecked);
    m_filling = false;
}

// Needs a manager, which done ensures. Items are visited from top to bottom, so newly ticked
// columns ask for their next position in alphabetical order; a column whose tick matches its shown
// state is not touched.
void TFormPropLayout::apply()
{
    props::TColumnList &columns = m_manager->Columns();
    for (int i = 0; i < cbProps->count(); ++i) {
        const QListWidgetItem *item = cbProps->item(i);
        props::TColumn *column = ColumnOf(item);
        const bool ticked = item->checkState() == Qt::Checked;
        if (ticked && !column->IsShown())
            column->SetPosition(columns.NextPosition());
        else if (!ticked && column->IsShown())
            columns.RemoveFromLayout(column);
    }
    columns.Sort();
}

// QDialog sends both accept and reject through done, so this one place covers every result. The
// layout is written before the base call, so a caller waiting in exec finds it complete.
void TFormPropLayout::done(int Result)
{
    if (Result == QDialog::Accepted && m_manager)
        apply();
    TDialogMainBase::done(Result);
}

// Splits the inner width evenly among Count columns: 900 pixels and 3 columns give cells of 300. A
// cell is never narrower than 140, half of ColumnWidth, and a Count of zero is treated as one to
// avoid dividing by zero.
void TFormPropLayout::setColumns(int Count)
{
    const int width = std::max(ColumnWidth / 2, (cbProps->width() - 2 * cbProps->frameWidth()) / std::max(1, Count));
    cbProps->setGridSize(QSize(width, cbProps->fontMetrics().height() + 6));
}

bool TFormPropLayout::eventFilter(QObject *Watched, QEvent *Event)
{
    // The list shows as many columns as fit at their width.
    if (Watched == cbProps && Event->type() == QEvent::Resize) {
        // Whole columns only: a width of 900 gives 900 / 280 = 3. Below 280 the result is 0 and
        // the previous grid stays.
        const int count = cbProps->width() / ColumnWidth;
        if (count >= 1)
            setColumns(count);
    }
    return TDialogMainBase::eventFilter(Watched, Event);
}

void TFormPropLayout::keyPressEvent(QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_F1) {
        QWhatsThis::showText(mapToGlobal(QPoint(0, 0)), objectName(), this);
        return;
    }
    TDialogMainBase::keyPressEvent(Event);
}

} // namespace kv
