/*
 * Turns figures a level supplies into cell text, one column class per figure. The count columns
 * share a single GetText and differ only in the function their constructors hand down, while the
 * percentage, image link, volume and wall space columns build their own text. No result is kept in
 * a column, so each GetText asks the level again.
 */
#include "app/properties/columns/StatisticsColumns.h"

#include "domain/levels/LevelAttachments.h"
#include "domain/levels/Levels.h"
#include "platform/rtl/SysUtils.h"

namespace kv::props {

// TCounter is a plain function pointer, so the lambdas passed here may not capture anything.
TCountColumn::TCountColumn(TPropManager &Manager, TCounter Count) : TColumn(Manager), m_count(Count)
{
    SetReadOnly(true);
}

QString TCountColumn::GetText(TBaseObject *Row)
{
    return QString::number(m_count(LevelRow(Row)));
}

// The cast fixes the lambda's return type, which must be exactly std::int32_t to convert to
// TCounter.
TImageCountColumn::TImageCountColumn(TPropManager &Manager)
    : TCountColumn(Manager, [](TLevel &L) { return std::int32_t(L.GetLevelImageList()->GetCount()); })
{
}
TInspectionCountColumn::TInspectionCountColumn(TPropManager &Manager)
    : TCountColumn(Manager, [](TLevel &L) { return L.InspectionCount(); })
{
}
TInspectionAcceptanceCountColumn::TInspectionAcceptanceCountColumn(TPropManager &Manager)
    : TCountColumn(Manager, [](TLevel &L) { return L.InspectionCountAccepted(); })
{
}
TInspectionRejectionCountColumn::TInspectionRejectionCountColumn(TPropManager &Manager)
    : TCountColumn(Manager, [](TLevel &L) { return L.InspectionCountRejected(); })
{
}
TInspectionNotFinishedCountColumn::TInspectionNotFinishedCountColumn(TPropManager &Manager)
    : TCountColumn(Manager, [](TLevel &L) { return L.InspectionCountNotInspected(); })
{
}

TInspectionAcceptancePercentageColumn::TInspectionAcceptancePercentageColumn(TPropManager &Manager)
    : TColumn(Manager)
{
    SetReadOnly(true);
}

QString TInspectionAcceptancePercentageColumn::GetText(TBaseObject *Row)
{
    TLevel &level = LevelRow(Row);
    const std::int32_t count = level.InspectionCount();
    // Keeps the division below from running with a zero divisor.
    if (count <= 0)
        return QStringLiteral("100");
    // Not yet inspected counts as accepted.
    const double accepted = level.InspectionCountAccepted() + level.InspectionCountNotInspected();
    // accepted is a double, so the fraction survives: 5 accepted and 1 not inspected out of 8 give
    // 6.0 / 8 * 100 = 75.
    return FloatToStr(accepted / count * 100);
}

TImageReferencesColumn::TImageReferencesColumn(TPropManager &Manager) : TColumn(Manager)
{
    SetReadOnly(true);
}

QString TImageReferencesColumn::GetText(TBaseObject *Row)
{
    TLevelImageList *images = LevelRow(Row).GetLevelImageList();
    QStringList links;
    for (int i = 0; i < images->GetCount(); ++i)
        links << images->GetItems(i)->GetImageLink();
    // The separator goes only between links, so one link has no trailing break and an empty list
    // gives an empty text.
    return links.join(QStringLiteral("\r\n"));
}

TVolumeColumn::TVolumeColumn(TPropManager &Manager) : TAreaColumn(Manager)
{
    SetReadOnly(true);
}

QString TVolumeColumn::GetText(TBaseObject *Row)
{
    return Manager().FormatVolume(LevelRow(Row).GetVolume());
}

TWallSpaceColumn::TWallSpaceColumn(TPropManager &Manager) : TAreaColumn(Manager)
{
    SetReadOnly(true);
}

QString TWallSpaceColumn::GetText(TBaseObject *Row)
{
    return FormatArea(LevelRow(Row).GetWallSpace());
}

} // namespace kv::props
