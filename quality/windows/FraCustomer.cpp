/*
 * Builds a fixed layout of two captioned edits and fills them from the object held by the base
 * page. The base calls Load each time it is given an object and again on Cancel, so no copy of the
 * customer is kept here.
 */
#include "quality/windows/FraCustomer.h"

#include "domain/levels/Customers.h"

#include <QLabel>
#include <QLineEdit>

namespace kv::quality {

namespace {

QLabel *caption(QWidget *Parent, const QString &Text, int Left, int Top)
{
    auto *label = new QLabel(Text, Parent);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(12);
    font.setBold(true);
    label->setFont(font);
    QPalette colours = label->palette();
    // Set for all colour groups from the parent's inactive one, so the caption looks the same
    // whether or not the window is active.
    colours.setColor(QPalette::WindowText, Parent->palette().color(QPalette::Inactive, QPalette::WindowText));
    label->setPalette(colours);
    label->move(Left, Top);
    label->adjustSize();
    return label;
}

// MaxLength also cuts text set by code: a 35-character name shows its first 30. The base finds
// "edtID" by its object name to focus it.
QLineEdit *edit(QWidget *Parent, const char *Name, int MaxLength, int Left, int Top, int Width)
{
    auto *e = new QLineEdit(Parent);
    e->setObjectName(QLatin1String(Name));
    e->setMaxLength(MaxLength);
    e->setGeometry(Left, Top, Width, 21);
    return e;
}

} // namespace

TFrameCustomer::TFrameCustomer(QWidget *Parent) : TFraBase(Parent)
{
    setObjectName(QStringLiteral("FrameCustomer"));
    paHeaderBase->setText(QStringLiteral("Customer"));
    Label1 = caption(PanelBack, QStringLiteral("Id"), 136, 56);
    edtID = edit(PanelBack, "edtID", 10, 136, 74, 121);
    Label2 = caption(PanelBack, QStringLiteral("Name"), 136, 104);
    edtName = edit(PanelBack, "edtName", 30, 136, 122, 289);
    // The edits are not watched: the page reports no changes and never shows OK and Cancel.
    SetReadOnly(true);
}

const TClassInfo &TFrameCustomer::EditedClass() const { return TCustomer::StaticClassInfo(); }

void TFrameCustomer::Load()
{
    // Without an object both edits are emptied.
    TBaseObject *customer = GetEditObject();
    edtName->setText(customer ? customer->GetText() : QString());
    edtID->setText(customer ? customer->GetUserID() : QString());
}

} // namespace kv::quality
