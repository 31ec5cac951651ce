/*
 * Keeps one search box alive between uses and passes its criteria to whichever caller opened it
 * last. Execute makes or reuses the box, swaps in the caller's event and returns at once, as the
 * box isn't modal. Each Find Next then calls that event, until Release deletes the box.
 */
#include "persistence/data/windows/FrmCustomerSearch.h"
#include "platform/rtl/Translate.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace kv {

namespace {
// A QPointer turns null when the box is deleted, so Execute makes a new one after Release.
QPointer<TFormCustomerSearch> s_box;
} // namespace

TFormCustomerSearch::TFormCustomerSearch()
{
    setWindowTitle(ResourceString("Customer Search"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    edUserID = new QLineEdit(this);
    edUserID->setMaxLength(25);
    edName = new QLineEdit(this);
    edName->setMaxLength(50);
    cbWholeWord = new QCheckBox(ResourceString("Whole Word"), this);
    cbMatchCase = new QCheckBox(ResourceString("Match Case"), this);
    btnFindNext = new QPushButton(ResourceString("Find Next"), this);
    btnFindNext->setDefault(true);
    btnCancel = new QPushButton(ResourceString("Cancel"), this);
    auto *form = new QFormLayout(this);
    form->addRow(ResourceString("User ID"), edUserID);
    form->addRow(ResourceString("Name"), edName);
    form->addRow(cbWholeWord);
    form->addRow(cbMatchCase);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnFindNext);
    buttons->addWidget(btnCancel);
    form->addRow(buttons);
    connect(btnFindNext, &QPushButton::clicked, this, &TFormCustomerSearch::FindNextClick);
    // Closing just hides the box, so the typed criteria are still there at the next Execute.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::close);
}

TFormCustomerSearch *TFormCustomerSearch::Execute(TFindEvent onFind, QWidget *owner)
{
    if (!s_box)
        s_box = new TFormCustomerSearch();
    s_box->m_onFind = std::move(onFind);
    if (owner)
        s_box->move(owner->geometry().center() - s_box->rect().center());
    s_box->show();
    s_box->raise();
    return s_box;
}

void TFormCustomerSearch::Release() { delete s_box.data(); }

void TFormCustomerSearch::FindNextClick()
{
    TLocateOptions options;
    // Both options are the reverse of their check boxes: with nothing checked, case is ignored and
    // part of a value is enough.
    options.CaseInsensitive = !cbMatchCase->isChecked();
    options.PartialKey = !cbWholeWord->isChecked();
    if (m_onFind)
        m_onFind(this, edUserID->text(), options, edName->text());
}

} // namespace kv
