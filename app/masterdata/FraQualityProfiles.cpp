#include "app/masterdata/FraQualityProfiles.h"

#include "app/masterdata/FrmEditAdditionalRequirement.h"
#include "app/masterdata/FrmEditQuality.h"
#include "app/masterdata/UsageColumns.h"
#include "app/shell/bases/SummaryChart.h"
#include "domain/quality/AdditionalRequirements.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisSet.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"

#include <QTreeWidget>

namespace kv {

namespace {

constexpr const char *kQualityCaptions[] = {KV_TR_NOOP("ID"), KV_TR_NOOP("Name"), KV_TR_NOOP("AQL"), KV_TR_NOOP("Inv.1"),
                                            KV_TR_NOOP("Inv.2"), KV_TR_NOOP("Wal.1"), KV_TR_NOOP("Wal.2"), KV_TR_NOOP("Flo.1"),
                                            KV_TR_NOOP("Flo.2"), KV_TR_NOOP("Cei.1"), KV_TR_NOOP("Cei.2"),
                                            KV_TR_NOOP("Total Rooms"), KV_TR_NOOP("Total Area"), KV_TR_NOOP("Active Rooms"),
                                            KV_TR_NOOP("Active Area"), KV_TR_NOOP("Inactive Rooms"), KV_TR_NOOP("Inactive Area")};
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
    // The chart's copy carries a drawing beside the picture.
    ChartSumming->SetCopiesDrawing(true);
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

void TFrameQualityProfileList::FillList()
{
    m_usage.BeginFill();
    const auto done = OnScopeExit([this] { m_usage.EndFill(); });
    TBasisSetDialogListFrame::FillList();
}

QTreeWidgetItem *TFrameQualityProfileList::AddListItem(TBaseObject *Obj)
{
    QTreeWidgetItem *item = TBasisSetDialogListFrame::AddListItem(Obj);
    if (!item || !Obj)
        return item;
    setLevels(*item, *Obj);
    if (GetShowChart()) {
        const TCustomer::TModelUsage usage = m_usage.Of(m_customer, *Obj);
        ShowUsageColumns(*item, colTotalRooms, usage);
        if (m_customer)
            AddUsageSlice(*this, *Obj, usage);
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
        ShowUsageColumns(*item, colTotalRooms, m_usage.Of(m_customer, *Obj));
}

// ---- additional requirements --------------------------------------------------------------------------

TFrameAdditionalRequirementList::TFrameAdditionalRequirementList(QWidget *Parent)
    : TBasisSetDialogListFrame(QStringLiteral("FrameAdditionalRequirementList"), Parent)
{
    setObjectName(QStringLiteral("FrameAdditionalRequirementList"));
    obGen->SetPDClassName(QStringLiteral("TAdditionalRequirement"));
    lvList->setColumnCount(ColumnCount);
    lvList->setHeaderLabels({ResourceString("ID"), ResourceString("Name"), ResourceString("Input Type"),
                             ResourceString("Impact Type")});
    SetHideHeader(true);
    SetWriteArea(TRightArea::raModelData);
    SetButtons({TStdButton::sbNew, TStdButton::sbEdit, TStdButton::sbDelete});
}

TBaseList *TFrameAdditionalRequirementList::ListOf(TBasisSet &BasisSet) const
{
    return BasisSet.GetAdditionalRequirementList();
}

std::unique_ptr<TFormEditBase> TFrameAdditionalRequirementList::CreateDialog()
{
    return std::make_unique<TFormEditAdditionalRequirement>(this);
}

void TFrameAdditionalRequirementList::SetCustomer(TCustomer *Customer)
{
    if (Customer == m_customer)
        return;
    m_customer = Customer;
    Reload();
}

void TFrameAdditionalRequirementList::ShowRowColumns(QTreeWidgetItem &Item, TBaseObject &Obj)
{
    auto *req = dynamic_cast<TAdditionalRequirement *>(&Obj);
    if (!req)
        return;
    // A yes/no question has no input-type text.
    static constexpr const char *kInputTypes[] = {KV_TR_NOOP("Min/Max"), KV_TR_NOOP("Checkmark(s)"), KV_TR_NOOP("Selection"), "",
                                                  KV_TR_NOOP("Value")};
    static constexpr const char *kImpactTypes[] = {KV_TR_NOOP("No impact"), KV_TR_NOOP("Reject"), KV_TR_NOOP("Warning")};
    const auto input = std::size_t(req->GetQuestionType());
    const auto impact = std::size_t(req->GetImpactType());
    Item.setText(colInputType, input < std::size(kInputTypes) && *kInputTypes[input] ? ResourceString(kInputTypes[input]) : QString());
    Item.setText(colImpactType, impact < std::size(kImpactTypes) ? ResourceString(kImpactTypes[impact]) : QString());
}

} // namespace kv
