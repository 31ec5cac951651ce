#include "app/masterdata/FrmReplace.h"

#include "app/search/FrmSearchSelect.h"
#include "app/shell/bases/UserRights.h"
#include "domain/core/MapperTransaction.h"
#include "domain/levels/ObjectRelations.h"
#include "domain/timestandards/BasisModels.h"
#include "platform/rtl/Translate.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <set>

namespace kv {

namespace {

// The choice's kinds, in its order.
constexpr TObjectType kKinds[] = {TObjectType::otInventory, TObjectType::otFloor,    TObjectType::otWall,
                                  TObjectType::otCeiling,   TObjectType::otSuppTime, TObjectType::otWindow,
                                  TObjectType::otOutdoor};

} // namespace

TFormReplace::TFormReplace(QWidget *Owner) : QDialog(Owner)
{
    setObjectName(QStringLiteral("FormReplace"));
    setWindowTitle(ResourceString("Replace"));
    auto *grid = new QGridLayout(this);
    cbReplace = new QComboBox(this);
    cbReplace->setObjectName(QStringLiteral("cbReplace"));
    for (const char *kind : {KV_TR_NOOP("Inventory"), KV_TR_NOOP("Floor"), KV_TR_NOOP("Wall"), KV_TR_NOOP("Ceiling"),
                             KV_TR_NOOP("SuppTime"), KV_TR_NOOP("Window"), KV_TR_NOOP("Outdoor")})
        cbReplace->addItem(ResourceString(kind));
    cbReplace->setCurrentIndex(0);
    edtSelect = new QLineEdit(this);
    edtSelect->setObjectName(QStringLiteral("edtSelect"));
    edtValue = new QLineEdit(this);
    edtValue->setObjectName(QStringLiteral("edtValue"));
    btnSelect = new QPushButton(QStringLiteral("..."), this);
    btnSelect->setObjectName(QStringLiteral("btnSelect"));
    btnReplace = new QPushButton(ResourceString("Replace"), this);
    btnReplace->setObjectName(QStringLiteral("btnReplace"));
    btnReplace->setDefault(true);
    btnClose = new QPushButton(ResourceString("&Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnHelp = new QPushButton(ResourceString("Help"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->hide();
    grid->addWidget(new QLabel(ResourceString("Type"), this), 0, 0);
    grid->addWidget(cbReplace, 0, 1, 1, 2);
    grid->addWidget(new QLabel(ResourceString("Select"), this), 1, 0);
    grid->addWidget(edtSelect, 1, 1);
    grid->addWidget(btnSelect, 1, 2);
    grid->addWidget(new QLabel(ResourceString("Change to ID"), this), 2, 0);
    grid->addWidget(edtValue, 2, 1, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {btnReplace, btnClose, btnHelp})
        buttons->addWidget(b);
    grid->addLayout(buttons, 3, 0, 1, 3);
    connect(btnSelect, &QPushButton::clicked, this, &TFormReplace::SelectClick);
    connect(btnReplace, &QPushButton::clicked, this, &TFormReplace::ReplaceClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    RunModal = [](TFormSearchSelect &Dialog) { return Dialog.exec(); };
}

void TFormReplace::showEvent(QShowEvent *Event)
{
    btnReplace->setEnabled(TUserRights::MayWrite(TRightArea::raModelData));
    QDialog::showEvent(Event);
}

void TFormReplace::SetBasisModelList(TBasisModelList *List) { m_list = List; }

QStringList TFormReplace::DistinctIDs() const
{
    QStringList ids;
    if (!m_list)
        return ids;
    const TObjectType kind = kKinds[std::max(0, cbReplace->currentIndex())];
    std::set<QString> seen;
    for (int m = 0; m < m_list->GetCount(); ++m) {
        TRelationList *lines = m_list->GetItems(m)->ObjectRelationList(kind);
        for (int l = 0; lines && l < lines->GetCount(); ++l) {
            const QString id = lines->GetItem(l)->GetUserID();
            if (seen.insert(id).second)
                ids << id;
        }
    }
    return ids;
}

void TFormReplace::SelectClick()
{
    TFormSearchSelect pick(this);
    for (const QString &id : DistinctIDs())
        pick.AddEntry(id);
    if (RunModal(pick) != QDialog::Accepted)
        return;
    const QStringList chosen = pick.SelectedTexts();
    if (!chosen.isEmpty())
        edtSelect->setText(chosen.first());
}

void TFormReplace::ReplaceClick()
{
    if (!m_list || !TUserRights::MayWrite(TRightArea::raModelData))
        return;
    const TObjectType kind = kKinds[std::max(0, cbReplace->currentIndex())];
    const QString from = edtSelect->text();
    const QString to = edtValue->text();
    // The changed lines are stored together.
    RunInTransaction([&] {
        for (int m = 0; m < m_list->GetCount(); ++m) {
            TRelationList *lines = m_list->GetItems(m)->ObjectRelationList(kind);
            for (int l = 0; lines && l < lines->GetCount(); ++l)
                if (TBaseObject *line = lines->GetItem(l); line->GetUserID() == from)
                    line->SetUserID(to);
        }
    });
}

} // namespace kv
