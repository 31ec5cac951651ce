#include "app/cad/texts/FraDefaultFont.h"

#include "app/cad/texts/FraFont.h"
#include "domain/core/PDInterface.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSet>

namespace kv {

namespace {

QString standardName() { return ResourceString("[Standard]"); }

} // namespace

TRoomText *FirstFontReferrer(TSystemFont *Font)
{
    if (!Font)
        return nullptr;
    if (auto *sets = dynamic_cast<TDefaultRoomTextsList *>(TPDList::GetInstance()->GetDefaultRoomTextsList()))
        for (int i = 0; i < sets->GetCount(); ++i) {
            TRoomTextList *texts = sets->GetItems(i)->GetRoomTextList();
            for (int j = 0; j < texts->GetCount(); ++j)
                if (texts->GetItems(j)->GetSystemFont() == Font)
                    return texts->GetItems(j);
        }
    // Room texts outside the global sets that hold the font.
    for (TBaseObject *partner : Font->NotifyList())
        if (auto *text = dynamic_cast<TRoomText *>(partner); text && text->GetSystemFont() == Font)
            return text;
    return nullptr;
}

TFrameDefaultFonts::TFrameDefaultFonts(QWidget *Parent) : QFrame(Parent)
{
    setObjectName(QStringLiteral("FrameDefaultFonts"));
    auto *grid = new QGridLayout(this);
    auto *title = new QLabel(ResourceString("Default Font List"), this);
    grid->addWidget(title, 0, 0, 1, 3);
    ListView = new QListWidget(this);
    ListView->setMinimumWidth(160);
    grid->addWidget(ListView, 1, 0, 3, 1);
    grid->addWidget(new QLabel(ResourceString("Name"), this), 1, 1);
    EditName = new QLineEdit(this);
    grid->addWidget(EditName, 1, 2);
    acAdd = new QAction(ResourceString("Add"), this);
    acDelete = new QAction(ResourceString("Delete"), this);
    acImportSystemData = new QAction(ResourceString("Import System Fonts"), this);
    acImportSystemData->setEnabled(false);
    auto *buttons = new QHBoxLayout;
    ButtonAdd = new QPushButton(acAdd->text(), this);
    ButtonDelete = new QPushButton(acDelete->text(), this);
    buttons->addWidget(ButtonAdd);
    buttons->addWidget(ButtonDelete);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 1, 1, 2);
    FrameFont = new TFrameFont(this);
    FrameFont->SetEmbedded(true);
    grid->addWidget(FrameFont, 3, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);

    pmList = new QMenu(this);
    pmList->addAction(acAdd);
    pmList->addAction(acDelete);
    pmList->addSeparator();
    pmList->addAction(acImportSystemData);
    ListView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListView, &QWidget::customContextMenuRequested, this, [this](const QPoint &At) {
        acDeleteUpdate();
        pmList->popup(ListView->viewport()->mapToGlobal(At));
    });

    connect(acAdd, &QAction::triggered, this, [this] { acAddExecute(); });
    connect(acDelete, &QAction::triggered, this, [this] { acDeleteExecute(); });
    connect(ButtonAdd, &QPushButton::clicked, acAdd, &QAction::trigger);
    connect(ButtonDelete, &QPushButton::clicked, acDelete, &QAction::trigger);
    connect(acDelete, &QAction::changed, this, [this] { ButtonDelete->setEnabled(acDelete->isEnabled()); });
    connect(ListView, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem *Current) { listViewChange(Current); });
    connect(EditName, &QLineEdit::textEdited, this, [this](const QString &Text) { editNameChange(Text); });
    acDeleteUpdate();
    EditName->setEnabled(false);
}

TSystemFont *TFrameDefaultFonts::fontOf(const QListWidgetItem *Item)
{
    return Item ? static_cast<TSystemFont *>(Item->data(Qt::UserRole).value<void *>()) : nullptr;
}

void TFrameDefaultFonts::SetFontList(TSystemFontList *List)
{
    if (List == m_fontList)
        return;
    m_fontList = List;
    FillList();
    if (ListView->count() > 0)
        ListView->setCurrentRow(0);
    acDeleteUpdate();
}

void TFrameDefaultFonts::FillList()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ListView->clear();
    if (m_fontList)
        for (int i = 0; i < m_fontList->GetCount(); ++i) {
            TSystemFont *font = m_fontList->GetItems(i);
            auto *item = new QListWidgetItem(font->GetText(), ListView);
            item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void *>(font)));
        }
    QGuiApplication::restoreOverrideCursor();
}

QString TFrameDefaultFonts::NewFontName() const
{
    if (ListView->count() <= 1)
        return ResourceString("Std.Font");
    QSet<QString> captions;
    for (int i = 0; i < ListView->count(); ++i)
        captions.insert(ListView->item(i)->text());
    for (int n = 1;; ++n) {
        const QString name = ResourceString("New Font") + QLatin1Char(' ') + QString::number(n);
        if (!captions.contains(name))
            return name;
    }
}

void TFrameDefaultFonts::listViewChange(QListWidgetItem *Item)
{
    if (TSystemFont *font = fontOf(Item); font && !m_updating) {
        FrameFont->SetSystemFont(font);
        EditName->setText(font->GetText());
    }
    EditName->setEnabled(Item && Item->text() != standardName());
    acDeleteUpdate();
}

void TFrameDefaultFonts::editNameChange(const QString &Text)
{
    QListWidgetItem *item = ListView->currentItem();
    if (!item || item->text() == standardName())
        return;
    m_updating = true;
    item->setText(Text);
    if (TSystemFont *font = fontOf(item))
        font->SetText(Text);
    m_updating = false;
    acDeleteUpdate();
}

void TFrameDefaultFonts::acAddExecute()
{
    if (!m_fontList)
        return;
    auto *font = static_cast<TSystemFont *>(m_fontList->Add());
    auto *item = new QListWidgetItem(ListView);
    const QString name = NewFontName();
    font->SetText(name);
    item->setText(name);
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void *>(font)));
    ListView->setCurrentItem(item);
    ListView->scrollToItem(item);
    if (EditName->isEnabled() && EditName->isVisible())
        EditName->setFocus();
    acDeleteUpdate();
}

void TFrameDefaultFonts::acDeleteExecute()
{
    QListWidgetItem *item = ListView->currentItem();
    if (!item)
        return;
    acDeleteUpdate();
    if (!acDelete->isEnabled())
        return;
    // A font that a room text still shows stays: deleting it would leave the text a dead font.
    TSystemFont *font = fontOf(item);
    if (TRoomText *user = FirstFontReferrer(font)) {
        const TBaseObject *set = user->GetOwner();
        const QString setName = set ? set->GetText() : QString();
        ShowMessage(ResourceString("The font \"%1\" cannot be deleted: the room text \"%2\" of \"%3\" uses it.")
                        .arg(font->GetText(), user->GetText(), setName));
        return;
    }
    m_updating = true;
    if (font)
        font->Delete();
    item->setData(Qt::UserRole, QVariant());
    const int row = ListView->row(item);
    if (row == 0) {
        if (ListView->count() < 2)
            EditName->clear();
        else
            ListView->setCurrentRow(1);
    } else {
        ListView->setCurrentRow(row - 1);
    }
    delete ListView->takeItem(ListView->row(item));
    m_updating = false;
    listViewChange(ListView->currentItem());
    if (!ListView->currentItem())
        FrameFont->SetSystemFont(nullptr);
}

void TFrameDefaultFonts::acDeleteUpdate()
{
    const QListWidgetItem *item = ListView->currentItem();
    bool enabled = item != nullptr;
    if (item && item->text() == standardName()) {
        int standards = 0;
        for (int i = 0; i < ListView->count(); ++i)
            standards += ListView->item(i)->text() == standardName();
        enabled = standards > 1;
    }
    acDelete->setEnabled(enabled);
    ButtonDelete->setEnabled(enabled);
}

} // namespace kv
