#include "app/cad/texts/FraDefaultRoomText.h"

#include "app/cad/texts/FrmLevelText.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/drawings/Fonts.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

namespace {

constexpr int SetRole = Qt::UserRole;

QString standardName() { return ResourceString("[Standard]"); }

} // namespace

TCustomer *FirstRoomTextsReferrer(TProblemDomain &Domain, TDefaultRoomTexts *Set)
{
    if (!Set)
        return nullptr;
    TLevelList *customers = Domain.GetLevelList();
    for (int i = 0; customers && i < customers->GetCount(); ++i)
        if (auto *customer = dynamic_cast<TCustomer *>(customers->GetItems(i)); customer && customer->GetDefaultRoomTexts() == Set)
            return customer;
    return nullptr;
}

TFrameDefaultRoomText::TFrameDefaultRoomText(TProblemDomain *Domain, QWidget *Parent) : QFrame(Parent), PD(Domain)
{
    setObjectName(QStringLiteral("FrameDefaultRoomText"));
    auto *main = new QVBoxLayout(this);
    main->addWidget(new QLabel(ResourceString("Text Layout"), this));
    ListView = new QTreeWidget(this);
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->setHeaderLabels({ResourceString("Name")});
    ListView->setRootIsDecorated(false);
    ListView->setSortingEnabled(true);
    ListView->sortByColumn(0, Qt::AscendingOrder);
    main->addWidget(ListView, 1);
    acAdd = new QAction(ResourceString("Add"), this);
    acAdd->setShortcut(Qt::Key_Insert);
    acEdit = new QAction(ResourceString("Edit"), this);
    acEdit->setShortcut(Qt::Key_Space);
    acDelete = new QAction(ResourceString("Delete"), this);
    acDelete->setShortcut(Qt::Key_Delete);
    acImportSystemData = new QAction(ResourceString("Import System Room Texts"), this);
    for (QAction *action : {acAdd, acEdit, acDelete}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
    auto *buttons = new QHBoxLayout;
    ButtonAdd = new QPushButton(acAdd->text(), this);
    ButtonEdit = new QPushButton(acEdit->text(), this);
    ButtonDelete = new QPushButton(acDelete->text(), this);
    buttons->addWidget(ButtonAdd);
    buttons->addWidget(ButtonEdit);
    buttons->addWidget(ButtonDelete);
    buttons->addStretch();
    main->addLayout(buttons);
    auto *menu = new QMenu(this);
    menu->addAction(acAdd);
    menu->addAction(acEdit);
    menu->addAction(acDelete);
    menu->addSeparator();
    menu->addAction(acImportSystemData);
    ListView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListView, &QWidget::customContextMenuRequested, this, [this, menu](const QPoint &At) {
        acUpdate();
        menu->popup(ListView->viewport()->mapToGlobal(At));
    });
    connect(acAdd, &QAction::triggered, this, [this] { acAddExecute(); });
    connect(acEdit, &QAction::triggered, this, [this] { acEditExecute(); });
    connect(acDelete, &QAction::triggered, this, [this] { acDeleteExecute(); });
    connect(ButtonAdd, &QPushButton::clicked, acAdd, &QAction::trigger);
    connect(ButtonEdit, &QPushButton::clicked, acEdit, &QAction::trigger);
    connect(ButtonDelete, &QPushButton::clicked, acDelete, &QAction::trigger);
    connect(ListView, &QTreeWidget::itemDoubleClicked, this, [this] { acEditExecute(); });
    connect(ListView, &QTreeWidget::currentItemChanged, this, [this] { acUpdate(); });
    connect(ListView, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *Item) {
        if (TDefaultRoomTexts *set = SetOf(Item); set && !m_filling)
            set->SetText(Item->text(0));
        acUpdate();
    });
    FillList();
}

TDefaultRoomTexts *TFrameDefaultRoomText::SetOf(const QTreeWidgetItem *Item)
{
    return Item ? static_cast<TDefaultRoomTexts *>(Item->data(0, SetRole).value<void *>()) : nullptr;
}

QTreeWidgetItem *TFrameDefaultRoomText::addItem(TDefaultRoomTexts *Set)
{
    m_filling = true;
    auto *item = new QTreeWidgetItem(ListView);
    item->setText(0, Set->GetText());
    item->setData(0, SetRole, QVariant::fromValue(static_cast<void *>(Set)));
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    m_filling = false;
    return item;
}

void TFrameDefaultRoomText::FillList()
{
    ListView->clear();
    if (TDefaultRoomTextsList *sets = PD ? PD->GetDefaultRoomTextsList() : nullptr)
        for (int i = 0; i < sets->GetCount(); ++i)
            addItem(sets->GetItems(i));
    if (ListView->topLevelItemCount())
        ListView->setCurrentItem(ListView->topLevelItem(0));
    acUpdate();
}

bool TFrameDefaultRoomText::EditRoomTextSet(TDefaultRoomTexts *Set)
{
    if (EditSet)
        return EditSet(Set);
    TFormLevelText dialog(PD, this);
    dialog.SetRoomTextSet(Set);
    return dialog.exec() == QDialog::Accepted;
}

void TFrameDefaultRoomText::acUpdate()
{
    QTreeWidgetItem *item = ListView->currentItem();
    acEdit->setEnabled(item != nullptr);
    bool del = item != nullptr;
    if (item && item->text(0) == standardName()) {
        int standards = 0;
        for (int i = 0; i < ListView->topLevelItemCount(); ++i)
            standards += ListView->topLevelItem(i)->text(0) == standardName();
        del = standards > 1;
    }
    acDelete->setEnabled(del);
    ButtonEdit->setEnabled(acEdit->isEnabled());
    ButtonDelete->setEnabled(del);
}

void TFrameDefaultRoomText::acAddExecute()
{
    TSystemFontList *fonts = PD ? PD->GetSystemFontList() : nullptr;
    if (!fonts || fonts->GetCount() == 0) {
        MessageDlgCaption(ResourceString("Not default font!"), ResourceString("There are no default font defined!"),
                          TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
        return;
    }
    TDefaultRoomTextsList *sets = PD->GetDefaultRoomTextsList();
    if (!sets)
        return;
    auto *set = static_cast<TDefaultRoomTexts *>(sets->Add());
    if (!EditRoomTextSet(set)) {
        set->Delete();
        return;
    }
    QTreeWidgetItem *item = addItem(set);
    ListView->setCurrentItem(item);
    if (set->GetText().isEmpty())
        ListView->editItem(item, 0);
    acUpdate();
}

void TFrameDefaultRoomText::acEditExecute()
{
    QTreeWidgetItem *item = ListView->currentItem();
    TDefaultRoomTexts *set = SetOf(item);
    if (!set)
        return;
    EditRoomTextSet(set);
    m_filling = true;
    item->setText(0, set->GetText());
    m_filling = false;
    acUpdate();
}

void TFrameDefaultRoomText::acDeleteExecute()
{
    acUpdate();
    QTreeWidgetItem *item = ListView->currentItem();
    TDefaultRoomTexts *set = SetOf(item);
    if (!set || !acDelete->isEnabled())
        return;
    // A customer's drawings would paint with a dead set.
    if (TCustomer *customer = FirstRoomTextsReferrer(*PD, set)) {
        ShowMessage(ResourceString("The room-text set \"%1\" cannot be deleted: the customer \"%2\" uses it.")
                        .arg(set->GetText(), customer->GetUserID() + QLatin1Char(' ') + customer->GetText()));
        return;
    }
    const TUser *user = TUserList::GetActiveUser();
    const bool accepted = user && user->GetSettings() && user->GetSettings()->GetAcceptDelete();
    if (!accepted &&
        MessageDlgCaption(ResourceString("Deleting object?"),
                          ResourceString("Are you sure that you want to delete this object\r\nand its connected elements?"),
                          TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != TModalResult::mrYes)
        return;
    set->Delete();
    delete item;
    acUpdate();
}

} // namespace kv
