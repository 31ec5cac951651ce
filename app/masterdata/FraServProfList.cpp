#include "app/masterdata/FraServProfList.h"

#include "app/masterdata/FrmServiceProfile.h"
#include "app/masterdata/UsageColumns.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/bases/SummaryChart.h"
#include "domain/core/LookupScope.h"
#include "domain/levels/Customers.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"

#include <QTreeWidget>

namespace kv {

namespace {

constexpr const char *kCaptions[] = {KV_TR_NOOP("ID"), KV_TR_NOOP("Name"), KV_TR_NOOP("Qual."), KV_TR_NOOP("Pgm. 1"),
                                     KV_TR_NOOP("Alt. P1"), KV_TR_NOOP("Pgm. 2"), KV_TR_NOOP("Alt. P2"), KV_TR_NOOP("Pgm. 3"),
                                     KV_TR_NOOP("Alt P3"), "Floor_x", KV_TR_NOOP("Inv."), KV_TR_NOOP("Wall"), KV_TR_NOOP("Cei."),
                                     KV_TR_NOOP("Suppl."), KV_TR_NOOP("Win."), KV_TR_NOOP("Outd."), KV_TR_NOOP("Total Rooms"),
                                     KV_TR_NOOP("Total Area"), KV_TR_NOOP("Active Rooms"), KV_TR_NOOP("Active Area"),
                                     KV_TR_NOOP("Inactive Rooms"), KV_TR_NOOP("Inactive Area")};
static_assert(std::size(kCaptions) == TFrameServProfList::ColumnCount);

// The frequency columns' kinds, in column order.
constexpr TObjectType kFreqColumns[] = {TObjectType::otFloor,    TObjectType::otInventory, TObjectType::otWall,
                                        TObjectType::otCeiling,  TObjectType::otSuppTime,  TObjectType::otWindow,
                                        TObjectType::otOutdoor};

} // namespace

TFrameServProfList::TFrameServProfList(QWidget *Parent) : TBasisSetListFrame(QStringLiteral("FrServProfList"), Parent)
{
    setObjectName(QStringLiteral("FrServProfList"));
    obGen->SetPDClassName(QStringLiteral("TServiceProfile"));
    lvList->setColumnCount(ColumnCount);
    QStringList captions;
    for (const char *c : kCaptions)
        captions << ResourceString(c);
    lvList->setHeaderLabels(captions);
    lvList->setColumnWidth(colID, 75);
    lvList->setColumnWidth(colName, 175);
    for (int c = colTotalRooms; c < ColumnCount; ++c) {
        lvList->setColumnWidth(c, 80);
        lvList->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    SetHideHeader(true);
    SetWriteArea(TRightArea::raModelData);
    SetButtons({TStdButton::sbNew, TStdButton::sbEdit, TStdButton::sbDelete});
    RunModal = [](QDialog &Dialog) { return Dialog.exec(); };
}

TBaseList *TFrameServProfList::ListOf(TBasisSet &BasisSet) const { return BasisSet.GetServiceProfileList(); }

void TFrameServProfList::FillList()
{
    m_usage.BeginFill();
    const auto done = OnScopeExit([this] { m_usage.EndFill(); });
    TBasisSetListFrame::FillList();
}

QTreeWidgetItem *TFrameServProfList::AddListItem(TBaseObject *Obj)
{
    QTreeWidgetItem *item = TFrameStdList::AddListItem(Obj);
    setRow(item, *Obj, GetShowChart());
    if (GetShowChart() && m_customer)
        AddUsageSlice(*this, *Obj, m_usage.Of(m_customer, *Obj));
    return item;
}

void TFrameServProfList::UpdateListItem(TBaseObject *Obj)
{
    TFrameStdList::UpdateListItem(Obj);
    if (QTreeWidgetItem *item = FindItem(Obj))
        setRow(item, *Obj, GetShowChart());
}

void TFrameServProfList::setRow(QTreeWidgetItem *Item, TBaseObject &Obj, bool Counts)
{
    auto *profile = dynamic_cast<TServiceProfile *>(&Obj);
    if (!profile)
        return;
    Item->setText(colQual, profile->QualityProfileID());
    TProgramInfo *program = profile->GetProgramInfo();
    const TPeriodType periods[] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3};
    const QString alts[] = {program ? program->GetAltPgmP1() : QString(), program ? program->GetAltPgmP2() : QString(),
                            program ? program->GetAltPgmP3() : QString()};
    for (int p = 0; p < 3; ++p) {
        Item->setText(colPgm1 + 2 * p, program ? program->GetProgramCode(periods[p]) : QString());
        Item->setText(colAlt1 + 2 * p, alts[p]);
    }
    for (int k = 0; k < 7; ++k)
        Item->setText(colFloor + k, profile->FreqProfileID(kFreqColumns[k]));
    if (Counts && m_customer) {
        ShowUsageColumns(*Item, colTotalRooms, m_usage.Of(m_customer, Obj));
        return;
    }
    // Counted only with the chart on and a customer.
    for (int c = colTotalRooms; c < ColumnCount; ++c)
        Item->setText(c, Counts ? QString() : QStringLiteral("-"));
}

void TFrameServProfList::NewItem()
{
    if (!GetList() || !MayWrite())
        return;
    for (;;) {
        TServiceProfileForm editor(this, m_basisSet, nullptr, TFormMode::fmAdd);
        if (RunModal(editor) != QDialog::Accepted || !MayWrite())
            return;
        auto *profile = static_cast<TServiceProfile *>(PD->AddNewObject(*GetList()));
        if (!profile)
            return;
        editor.StoreProfile(profile);
        MarkAdded();
        if (!FindItem(profile))
            AddListItem(profile);
        else
            UpdateListItem(profile);
        SelectObject(profile);
        if (!AutoCreateOn())
            return;
    }
}

void TFrameServProfList::EditItem()
{
    auto *profile = dynamic_cast<TServiceProfile *>(GetSelectedItem());
    if (!profile)
        return;
    TServiceProfileForm editor(this, m_basisSet, profile, TFormMode::fmUpdate);
    if (RunModal(editor) != QDialog::Accepted || !MayWrite())
        return;
    editor.StoreProfile(profile);
    MarkEdited();
    UpdateListItem(profile);
}

} // namespace kv
