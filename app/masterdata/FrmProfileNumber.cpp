#include "app/masterdata/FrmProfileNumber.h"

#include "domain/core/BaseLists.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kv {

TProfileNumberForm::TProfileNumberForm(const QString &FormName, const QString &Caption, const QString &Prefix, QWidget *Owner)
    : TDialogMainBase(FormName, Owner)
{
    setWindowTitle(Caption);
    auto *grid = new QGridLayout;
    edNumber = new QLineEdit(this);
    edNumber->setObjectName(Prefix + QStringLiteral("_ID"));
    edNumber->setReadOnly(true);
    edNumber->setAlignment(Qt::AlignRight);
    sbIDUp = new QToolButton(this);
    sbIDUp->setObjectName(QStringLiteral("sbIDUp"));
    sbIDUp->setArrowType(Qt::UpArrow);
    sbIDDown = new QToolButton(this);
    sbIDDown->setObjectName(QStringLiteral("sbIDDown"));
    sbIDDown->setArrowType(Qt::DownArrow);
    edName = new QLineEdit(this);
    edName->setObjectName(Prefix + QStringLiteral("_Name"));
    edName->setMaxLength(40);
    grid->addWidget(new QLabel(ResourceString("ID"), this), 0, 0);
    auto *number = new QHBoxLayout;
    number->addWidget(edNumber);
    number->addWidget(sbIDUp);
    number->addWidget(sbIDDown);
    grid->addLayout(number, 0, 1);
    grid->addWidget(new QLabel(ResourceString("Name"), this), 1, 0);
    grid->addWidget(edName, 1, 1);

    bitbtnOK = new QPushButton(ResourceString("OK"), this);
    bitbtnOK->setObjectName(QStringLiteral("bitbtnOK"));
    bitbtnOK->setDefault(true);
    bitbtnCancel = new QPushButton(ResourceString("Cancelx"), this);
    bitbtnCancel->setObjectName(QStringLiteral("bitbtnCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bitbtnOK);
    buttons->addWidget(bitbtnCancel);
    auto *all = new QVBoxLayout(this);
    all->addLayout(grid);
    all->addLayout(buttons);

    connect(sbIDUp, &QToolButton::clicked, this, &TProfileNumberForm::StepUp);
    connect(sbIDDown, &QToolButton::clicked, this, &TProfileNumberForm::StepDown);
    connect(edName, &QLineEdit::textChanged, this, &TProfileNumberForm::UpdateOKButton);
    connect(bitbtnOK, &QPushButton::clicked, this, [this] {
        UpdateOKButton();
        if (bitbtnOK->isEnabled())
            accept();
    });
    connect(bitbtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TProfileNumberForm::Setup(TBaseList *Profiles, TFormMode Mode, std::int32_t Number, const QString &Name)
{
    m_profiles = Profiles;
    m_mode = Mode;
    edName->setText(Name);
    setNumber(Number);
    const bool fixed = Mode != TFormMode::fmAdd;
    edNumber->setEnabled(!fixed);
    sbIDUp->setEnabled(!fixed);
    sbIDDown->setEnabled(!fixed);
}

QString TProfileNumberForm::Name() const { return edName->text(); }

void TProfileNumberForm::StepUp()
{
    if (m_profiles)
        setNumber(NextFreeOID(*m_profiles, m_number));
}

void TProfileNumberForm::StepDown()
{
    if (m_profiles)
        setNumber(std::max(1, PrevFreeOID(*m_profiles, m_number)));
}

void TProfileNumberForm::UpdateOKButton()
{
    bool ok = m_number > 0 && !edName->text().isEmpty();
    if (m_mode == TFormMode::fmAdd)
        ok = ok && m_profiles && !m_profiles->GetItemByID(m_number);
    bitbtnOK->setEnabled(ok);
}

void TProfileNumberForm::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    edName->setFocus();
    UpdateOKButton();
}

void TProfileNumberForm::setNumber(std::int32_t Number)
{
    m_number = Number;
    edNumber->setText(QString::number(Number));
    UpdateOKButton();
}

namespace profilelists {

TBaseObject *ProfileOf(const QTreeWidgetItem *Row)
{
    return Row ? static_cast<TBaseObject *>(Row->data(0, Qt::UserRole).value<void *>()) : nullptr;
}

QTreeWidgetItem *FindRow(const QTreeWidget &View, const TBaseObject *Profile)
{
    for (int i = 0; i < View.topLevelItemCount(); ++i)
        if (ProfileOf(View.topLevelItem(i)) == Profile)
            return View.topLevelItem(i);
    return nullptr;
}

void SetRow(QTreeWidget &View, TBaseObject *Profile)
{
    QTreeWidgetItem *row = FindRow(View, Profile);
    if (!row) {
        row = new QTreeWidgetItem(&View);
        row->setData(0, Qt::UserRole, QVariant::fromValue<void *>(Profile));
    }
    row->setData(0, Qt::DisplayRole, Profile->GetOID());
    row->setText(1, Profile->GetText());
}

TBaseObject *AddNew(TProfileNumberForm &Form, TBaseList &List, const TClassInfo &Class, const TRunNumberForm &Run,
                    const std::function<void(TBaseObject &)> &Prepare)
{
    Form.Setup(&List, TFormMode::fmAdd, NextFreeOID(List, 0), QString());
    if (Run(Form) != QDialog::Accepted)
        return nullptr;
    Form.UpdateOKButton();
    if (!Form.bitbtnOK->isEnabled())
        return nullptr;
    TBaseObject *profile = TBaseObject::CreateInstance(Class, nullptr, Form.Number());
    profile->SetText(Form.Name());
    if (Prepare)
        Prepare(*profile);
    profile->SetLoaded(true);
    List.Add(profile, true);
    return profile;
}

bool Rename(TProfileNumberForm &Form, TBaseList *List, TBaseObject &Profile, const TRunNumberForm &Run, bool ReadOnly)
{
    Form.Setup(List, TFormMode::fmUpdate, Profile.GetOID(), Profile.GetText());
    Form.bitbtnOK->setVisible(!ReadOnly);
    if (Run(Form) != QDialog::Accepted || ReadOnly || Form.Name().isEmpty())
        return false;
    if (Form.Name() != Profile.GetText())
        Profile.SetText(Form.Name());
    return true;
}

bool ConfirmDelete(const QString &Text)
{
    return MessageDlgCaption(ResourceString("DELETING"), Text, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) ==
           TModalResult::mrYes;
}

} // namespace profilelists

} // namespace kv
