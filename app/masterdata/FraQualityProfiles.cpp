#include "app/masterdata/FraQualityProfiles.h"

#include "app/masterdata/FrmEditQuality.h"
#include "app/masterdata/UsageColumns.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisSet.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"

#include <QTreeWidget>

namespace kv {

namespace {

constexpr const char *kQualityCaptions[] = {"ID",    "Name",  "AQL",   "Inv.1",       "Inv.2",      "Wal.1",
                                            "Wal.2", "Flo.1", "Flo.2", "Cei.1",       "Cei.2",      "Total Rooms",
                                            "Total Area", "Active Rooms", "Active Area", "Inactive Rooms", "Inactive Area"};
static_assert(std::size(kQualityCaptions) == TFrameQualityProfileList::ColumnCount);

// The level columns' kinds, in column order.
constexpr TQualityProfile::TLevelKind kLevelColumns[] = {
    TQualityProfile::EquipmentDust, TQualityProfile::EquipmentSpot, TQualityProfile::WallDust,
    TQualityProfile::WallSpot,      TQualityProfile::FloorDust,     TQualityProfile::FloorSpot,
    TQualityProfile::LoftDust,      TQualityProfile::LoftSpot};

} // namespace

TFrameQualityProfileList::TFrameQualityProfileList(QWidget *Parent)
    : TBasisSetDialogListFrame(QStringLiteral("FrameQualityProfileList"), Parent)
{
    setObjectName(QStringLiteral("FrameQualityProfileList"));
    obGen->SetPDClassName(QStringLiteral("TQualityProfile"));
    lvList->setColumnCount(ColumnCount);
    QStringList captions;
    for (const char *c : kQualityCaptions)
        captions << ResourceString(c);
    lvList->setHeaderLabels(captions);
    lvList->setDragEnabled(true);
    for (int c = colTotalRooms; c < ColumnCount; ++c)
        lvList->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    setCountWidths(false);
    SetHideHeader(true);
    SetWriteArea(TRightArea::raModelData);
    SetButtons({TStdButton::sbNew, TStdButton::sbEdit, TStdButton::sbDelete});
}

TBaseList *TFrameQualityProfileList::ListOf(TBasisSet &BasisSet) const { return BasisSet.GetQualityProfileList(); }

std::unique_ptr<TFormEditBase> TFrameQualityProfileList::CreateDialog()
{
    return std::make_unique<TFormEditQuality>(this);
}

void TFrameQualityProfileList::setCountWidths(bool Shown)
{
    for (int c = colTotalRooms; c < ColumnCount; ++c) {
        lvList->setColumnWidth(c, Shown ? 80 : 0);
        lvList->setColumnHidden(c, !Shown);
    }
}

void TFrameQualityProfileList::SetShowChart(bool Value)
{
    lvList->setUpdatesEnabled(false);
    setCountWidths(Value);
    lvList->setUpdatesEnabled(true);
    TBasisSetDialogListFrame::SetShowChart(Value);
}

void TFrameQualityProfileList::setLevels(QTreeWidgetItem &Item, TBaseObject &Obj)
{
    auto *profile = dynamic_cast<TQualityProfile *>(&Obj);
    if (!profile)
        return;
    Item.setText(colAQL, FormatFloat(QStringLiteral("0.0 "), profile->GetAQL()));
    for (int k = 0; k < 8; ++k) {
        const std::int32_t level = profile->GetLevel(kLevelColumns[k]);
        Item.setText(colInv1 + k, level == -1 ? QStringLiteral("-") : QString::number(level));
    }
}

QTreeWidgetItem *TFrameQualityProfileList::AddListItem(TBaseObject *Obj)
{
    QTreeWidgetItem *item = TBasisSetDialogListFrame::AddListItem(Obj);
    if (!item || !Obj)
        return item;
    setLevels(*item, *Obj);
    if (GetShowChart()) {
        ShowUsageColumns(*item, colTotalRooms, m_customer, *Obj);
        AddUsageSlice(*this, m_customer, *Obj);
    }
    return item;
}

void TFrameQualityProfileList::UpdateListItem(TBaseObject *Obj)
{
    TBasisSetDialogListFrame::UpdateListItem(Obj);
    QTreeWidgetItem *item = FindItem(Obj);
    if (!item || !Obj)
        return;
    setLevels(*item, *Obj);
    if (GetShowChart() && m_customer)
        ShowUsageColumns(*item, colTotalRooms, m_customer, *Obj);
}

} // namespace kv
