#include "app/shell/UserSelection.h"

#include "domain/users/Users.h"
#include "platform/rtl/Translate.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWhatsThis>

namespace kv {

TFrUserSelection::TFrUserSelection(QWidget *Owner, TUserList *Users)
    : TDialogMainBase(QStringLiteral("FrUserSelection"), Owner)
{
    setWindowTitle(ResourceString("User selection"));
    m_list = new QTreeWidget(this);
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({ResourceString("ID"), ResourceString("Name")});
    m_list->header()->resizeSection(0, 100);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setEnabled(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this,
            [this] { m_ok->setEnabled(!m_list->selectedItems().isEmpty()); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });

    if (!Users)
        Users = TUserList::GlobalList();
    if (!Users)
        return;
    const std::int32_t logged = Users->GetActiveUserID();
    for (int i = 0; i < Users->GetCount(); ++i) {
        TUser *user = Users->GetItems(i);
        if (!user || user->GetID() == logged)
            continue;
        auto *row = new QTreeWidgetItem(m_list, {QString::number(user->GetID()), user->GetText()});
        row->setData(0, Qt::UserRole, user->GetID());
    }
}

std::int32_t TFrUserSelection::SelectedID() const
{
    const auto rows = m_list->selectedItems();
    return rows.isEmpty() ? 0 : rows.first()->data(0, Qt::UserRole).toInt();
}

void TFrUserSelection::keyPressEvent(QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_F1) {
        QWhatsThis::showText(mapToGlobal(QPoint(0, 0)), objectName(), this);
        return;
    }
    TDialogMainBase::keyPressEvent(Event);
}

} // namespace kv
