#include "app/masterdata/FrmRoomGrp.h"

#include "app/components/values/MemoMask.h"
#include "app/masterdata/DialogButtons.h"
#include "app/masterdata/LinkRefEdit.h"
#include "app/shell/bases/UserRights.h"
#include "domain/core/BaseLists.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/WTSPInfos.h"
#include "platform/rtl/Translate.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

TFrRoomGrp::TFrRoomGrp(QWidget *Owner, TBaseList *List, TRoomGrp *Group, TFormMode Mode)
    : TDialogMainBase(QStringLiteral("FrRoomGrp"), Owner), m_list(List), m_mode(Mode)
{
    setWindowTitle(ResourceString("Room Group"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QGridLayout;
    edID = new QLineEdit(this);
    edID->setObjectName(QStringLiteral("edID"));
    edID->setMaxLength(12);
    edName = new QLineEdit(this);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setMaxLength(30);
    meComment = new components::TZVRMemo(this);
    meComment->setObjectName(QStringLiteral("meComment"));
    meComment->setMaximumHeight(60);
    top->addWidget(new QLabel(ResourceString("ID"), this), 0, 0);
    top->addWidget(edID, 0, 1);
    top->addWidget(new QLabel(ResourceString("Name"), this), 1, 0);
    top->addWidget(edName, 1, 1);
    top->addWidget(new QLabel(ResourceString("Comment"), this), 2, 0);
    top->addWidget(meComment, 2, 1);
    layout->addLayout(top);

    auto *links = new QGroupBox(ResourceString("Link References"), this);
    auto *linkLayout = new QVBoxLayout(links);
    linkLayout->addWidget(new QLabel(ResourceString("Reference"), links));
    const QString imageHint = ResourceString("[Left click] to see file in file explorer.\r\n[Right click] to execute file.");
    for (int i = 0; i < 3; ++i) {
        edLinkRef[std::size_t(i)] = new TLinkRefEdit(QStringLiteral("R%1").arg(i + 1), imageHint, links);
        edLinkRef[std::size_t(i)]->edLinkRef->setObjectName(QStringLiteral("edLinkRef%1").arg(i + 1));
        linkLayout->addWidget(edLinkRef[std::size_t(i)]);
    }
    layout->addWidget(links);

    auto *supplements = new QGroupBox(ResourceString("Cleaning technical supplementary percentage"), this);
    auto *grid = new QGridLayout(supplements);
    int row = 0;
    auto percent = [&](QDoubleSpinBox *&Edit, const char *Name, const char *Caption) {
        Edit = new QDoubleSpinBox(supplements);
        Edit->setObjectName(QLatin1String(Name));
        Edit->setDecimals(2);
        Edit->setRange(-1e6, 1e6);
        grid->addWidget(new QLabel(ResourceString(Caption), supplements), row, 0);
        grid->addWidget(Edit, row, 1);
        grid->addWidget(new QLabel(QStringLiteral("%"), supplements), row++, 2);
    };
    percent(neFlo, "neFlo", "Floor_x");
    percent(neInv, "neInv", KV_TR_NOOP("Inventory"));
    percent(neWal, "neWal", KV_TR_NOOP("Wall"));
    percent(neCei, "neCei", KV_TR_NOOP("Ceiling"));
    percent(neSup, "neSup", KV_TR_NOOP("Suppl. time"));
    percent(neWin, "neWin", KV_TR_NOOP("Window"));
    percent(neOut, "neOut", KV_TR_NOOP("Outdoor"));
    layout->addWidget(supplements);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    const TOkCancelHelp standard = AddOkCancelHelp(*this, *buttons);
    btnOK = standard.OK;
    btnCancel = standard.Cancel;
    btnHelp = standard.Help;
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, [this] {
        // The right is asked again: a button enabled by mistake still stores nothing.
        if (TUserRights::MayWrite(TRightArea::raModelData))
            accept();
    });
    connect(edID, &QLineEdit::textChanged, this, [this](const QString &Text) {
        if (Text != Text.toUpper())
            edID->setText(Text.toUpper()); // typed in upper case
        UpdateOKButton();
    });
    connect(edName, &QLineEdit::textChanged, this, &TFrRoomGrp::UpdateOKButton);
    edID->setEnabled(Mode == TFormMode::fmAdd);
    ShowRoomGroup(Group);
    UpdateOKButton();
}

void TFrRoomGrp::ShowRoomGroup(TRoomGrp *Group)
{
    if (!Group)
        return;
    edID->setText(Group->GetUserID());
    edName->setText(Group->GetText());
    meComment->setPlainText(Group->GetComment());
    edLinkRef[0]->SetText(Group->GetLinkRef1());
    edLinkRef[1]->SetText(Group->GetLinkRef2());
    edLinkRef[2]->SetText(Group->GetLinkRef3());
    const TWTSPInfo *info = Group->GetWTSPInfo();
    if (!info)
        return;
    neFlo->setValue(info->GetFloor());
    neInv->setValue(info->GetInventory());
    neWal->setValue(info->GetWall());
    neCei->setValue(info->GetCeiling());
    neSup->setValue(info->GetSupplTime());
    neWin->setValue(info->GetWindow());
    neOut->setValue(info->GetOutdoor());
}

void TFrRoomGrp::StoreRoomGroup(TRoomGrp *Group)
{
    if (!Group)
        return;
    Group->SetUserID(edID->text());
    Group->SetText(edName->text());
    Group->SetComment(meComment->toPlainText());
    Group->SetLinkRef1(edLinkRef[0]->GetText());
    Group->SetLinkRef2(edLinkRef[1]->GetText());
    Group->SetLinkRef3(edLinkRef[2]->GetText());
    // Until a group has a supplement of its own it shows the shared empty one, and the first value
    // written makes the real record: the supplement is asked for again before each value.
    const std::pair<void (TWTSPInfo::*)(double), double> values[] = {
        {&TWTSPInfo::SetFloor, neFlo->value()},   {&TWTSPInfo::SetInventory, neInv->value()},
        {&TWTSPInfo::SetWall, neWal->value()},    {&TWTSPInfo::SetCeiling, neCei->value()},
        {&TWTSPInfo::SetWindow, neWin->value()},  {&TWTSPInfo::SetOutdoor, neOut->value()},
        {&TWTSPInfo::SetSupplTime, neSup->value()}};
    for (const auto &[setter, value] : values)
        if (TWTSPInfo *info = Group->GetWTSPInfo())
            (info->*setter)(value);
}

void TFrRoomGrp::UpdateOKButton()
{
    bool ok = !edName->text().isEmpty() && TUserRights::MayWrite(TRightArea::raModelData);
    if (m_mode == TFormMode::fmAdd)
        ok = ok && !edID->text().isEmpty() && !(m_list && m_list->GetItemByID(edID->text()));
    btnOK->setEnabled(ok);
}

void TFrRoomGrp::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    UpdateOKButton();
}

void TFrRoomGrp::keyPressEvent(QKeyEvent *Event)
{
    if (!ShowHelpOnF1(*this, *Event))
        TDialogMainBase::keyPressEvent(Event);
}

} // namespace kv
