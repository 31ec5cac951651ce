#include "app/masterdata/FraRoomGrpList.h"

#include "app/masterdata/FrmRoomGrp.h"
#include "app/masterdata/UsageColumns.h"
#include "app/shell/bases/SummaryChart.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/WTSPInfos.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"

#include <QTreeWidget>

namespace kv {

namespace {

// The fifth and sixth supplement columns hold the window and the supplementary time: their
// captions say so.
constexpr const char *kCaptions[] = {KV_TR_NOOP("ID"), KV_TR_NOOP("Name"), KV_TR_NOOP("Total Rooms"), KV_TR_NOOP("Total Area"),
                                     KV_TR_NOOP("Active Rooms"), KV_TR_NOOP("Active Area"), KV_TR_NOOP("Inactive Rooms"),
                                     KV_TR_NOOP("Inactive Area"), "Floor_x", KV_TR_NOOP("Inventory"), KV_TR_NOOP("Wall"),
                                     KV_TR_NOOP("Ceiling"), KV_TR_NOOP("Window"), KV_TR_NOOP("Suppl. time"),
                                     KV_TR_NOOP("Outdoor"), KV_TR_NOOP("Comment")};
static_assert(std::size(kCaptions) == TFrameRoomGrpList::ColumnCount);

QString percentText(double Value) { return FloatToStrF(Value, TFloatFormat::ffNumber, 15, 2) + QLatin1Char('%'); }

} // namespace

TFrameRoomGrpList::TFrameRoomGrpList(QWidget *Parent) : TBasisSetListFrame(QStringLiteral("FrameRoomGrpList"), Parent)
{
    setObjectName(QStringLiteral("FrameRoomGrpList"));
    obGen->SetPDClassName(QStringLiteral("TRoomGrp"));
    lvList->setColumnCount(ColumnCount);
    QStringList captions;
    for (const char *c : kCaptions)
        captions << ResourceString(c);
    lvList->setHeaderLabels(captions);
    lvList->setColumnWidth(colID, 100);
    lvList->setColumnWidth(colName, 230);
    for (int c = colTotalRooms; c < colComment; ++c) {
        lvList->setColumnWidth(c, 80);
        lvList->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    lvList->setColumnWidth(colComment, 230);
    setCountWidths(GetShowChart());
    SetHideHeader(true);
    SetWriteArea(TRightArea::raModelData);
    SetButtons({TStdButton::sbNew, TStdButton::sbEdit, TStdButton::sbDelete});
    // The chart's copy carries a drawing beside the picture.
    ChartSumming->SetCopiesDrawing(true);
    RunModal = [](QDialog &Dialog) { return Dialog.exec(); };
}

void TFrameRoomGrpList::setCountWidths(bool Shown)
{
    for (int c = colTotalRooms; c <= colInactiveArea; ++c) {
        lvList->setColumnWidth(c, Shown ? 80 : 0);
        lvList->setColumnHidden(c, !Shown);
    }
}

void TFrameRoomGrpList::SetShowChart(bool Value)
{
    lvList->setUpdatesEnabled(false);
    setCountWidths(Value);
    lvList->setUpdatesEnabled(true);
    TFrameStdList::SetShowChart(Value);
}

TBaseList *TFrameRoomGrpList::ListOf(TBasisSet &BasisSet) const { return BasisSet.GetRoomGrpList(); }

void TFrameRoomGrpList::FillList()
{
    m_usage.BeginFill();
    const auto done = OnScopeExit([this] { m_usage.EndFill(); });
    TBasisSetListFrame::FillList();
}

QTreeWidgetItem *TFrameRoomGrpList::AddListItem(TBaseObject *Obj)
{
    QTreeWidgetItem *item = TFrameStdList::AddListItem(Obj);
    setRow(item, *Obj, GetShowChart());
    if (GetShowChart() && m_customer)
        AddUsageSlice(*this, *Obj, m_usage.Of(m_customer, *Obj));
    return item;
}

void TFrameRoomGrpList::UpdateListItem(TBaseObject *Obj)
{
    TFrameStdList::UpdateListItem(Obj);
    if (QTreeWidgetItem *item = FindItem(Obj))
        setRow(item, *Obj, GetShowChart());
}

void TFrameRoomGrpList::setRow(QTreeWidgetItem *Item, TBaseObject &Obj, bool Counts)
{
    auto *group = dynamic_cast<TRoomGrp *>(&Obj);
    if (!group)
        return;
    if (Counts && m_customer)
        ShowUsageColumns(*Item, colTotalRooms, m_usage.Of(m_customer, Obj));
    else
        for (int c = colTotalRooms; c <= colInactiveArea; ++c)
            Item->setText(c, Counts ? QString() : QStringLiteral("-"));
    const TWTSPInfo *info = group->GetWTSPInfo();
    const double values[] = {info ? info->GetFloor() : 0,  info ? info->GetInventory() : 0,
                             info ? info->GetWall() : 0,   info ? info->GetCeiling() : 0,
                             info ? info->GetWindow() : 0, info ? info->GetSupplTime() : 0,
                             info ? info->GetOutdoor() : 0};
    for (int k = 0; k < 7; ++k) {
        Item->setText(colFloor + k, percentText(values[k]));
        Item->setTextAlignment(colFloor + k, Qt::AlignRight | Qt::AlignVCenter);
    }
    Item->setText(colComment, group->GetComment());
}

void TFrameRoomGrpList::NewItem()
{
    if (!GetList() || !MayWrite())
        return;
    for (;;) {
        TFrRoomGrp editor(this, GetList(), nullptr, TFormMode::fmAdd);
        if (RunModal(editor) != QDialog::Accepted || !MayWrite())
            return;
        auto *group = static_cast<TRoomGrp *>(PD->AddNewObject(*GetList()));
        if (!group)
            return;
        editor.StoreRoomGroup(group);
        MarkAdded();
        if (!FindItem(group))
            AddListItem(group);
        else
            UpdateListItem(group);
        SelectObject(group);
        if (!AutoCreateOn())
            return;
    }
}

void TFrameRoomGrpList::EditItem()
{
    auto *group = dynamic_cast<TRoomGrp *>(GetSelectedItem());
    if (!group)
        return;
    TFrRoomGrp editor(this, GetList(), group, TFormMode::fmUpdate);
    if (RunModal(editor) != QDialog::Accepted || !MayWrite())
        return;
    editor.StoreRoomGroup(group);
    MarkEdited();
    UpdateListItem(group);
}

} // namespace kv
