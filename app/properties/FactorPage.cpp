/*
 * Builds one spin box for each entry of a table and uses the same table to fill the boxes and to
 * write a changed value back. A change by the user goes through Note, which is handed
 * seFactorChange to run again later; on that replay the box's value is written on the replay
 * level. Fill and FillMulti load the boxes under a TBusy guard. The marks in m_differs, indexed by
 * object type like m_edits, are set by FillMulti, cleared by Fill or a user's change, and decide
 * what FactorEdit returns.
 */
#include "app/properties/FactorPage.h"

#include "app/properties/MultiSelection.h"
#include "domain/levels/Levels.h"
#include "domain/planning/FactorInfos.h"
#include "platform/rtl/Translate.h"

#include <QSpinBox>

#include <cmath>

namespace kv {

namespace {

// One row of the table. A further object type needs a row here and an Ord below 8, the size of
// m_edits and m_differs.
struct TFactorEdit {
    TObjectType Type;
    const char *Name;
    const char *Hint;
    void (TFactorInfo::*Set)(std::int32_t);
};

constexpr TFactorEdit kFactorEdits[] = {
    {TObjectType::otFloor, "seFactorFlo", KV_TR_NOOP("Factor for calculated floor objects."), &TFactorInfo::SetFloor},
    {TObjectType::otInventory, "seFactorInv", KV_TR_NOOP("Factor for calculated inventory objects."), &TFactorInfo::SetInventory},
    {TObjectType::otWall, "seFactorWal", KV_TR_NOOP("Factor for calculated wall objects."), &TFactorInfo::SetWall},
    {TObjectType::otCeiling, "seFactorCei", KV_TR_NOOP("Factor for calculated ceiling objects."), &TFactorInfo::SetCeiling},
    {TObjectType::otWindow, "seFactorWin", KV_TR_NOOP("Factor for calculated window objects."), &TFactorInfo::SetWindow},
    {TObjectType::otOutdoor, "seFactorOut", KV_TR_NOOP("Factor for calculated outdoor objects."), &TFactorInfo::SetOutdoor},
    {TObjectType::otSuppTime, "seFactorSup", KV_TR_NOOP("Factor for calculated supplementary time."), &TFactorInfo::SetSupplementaryTime},
};

std::size_t slot(TObjectType Type) { return std::size_t(Ord(Type)); }

// A level without factor information counts as 100, the value the boxes also start with.
double storedFactor(TLevel &Level, TObjectType Type)
{
    TFactorInfo *info = Level.GetFactorInfo();
    return info ? info->GetFactor(Type) : 100;
}

} // namespace

TFactorPage::TFactorPage(IPageHost &Host, QWidget &Panel) : TPagePresenter(Host, Panel)
{
    int left = 120;
    for (const TFactorEdit &f : kFactorEdits) {
        auto *edit = Make<QSpinBox>(f.Name, left, 30, 54, 22);
        // Range and start value are set before the signal is connected, so building the page
        // reports no change. The boxes stand 62 pixels apart: the second at 182, the seventh at
        // 492.
        edit->setRange(1, 999);
        edit->setValue(100);
        edit->setToolTip(ResourceString(f.Hint));
        m_edits[slot(f.Type)] = edit;
        const TObjectType type = f.Type;
        connect(edit, &QSpinBox::valueChanged, this, [this, edit, type] { seFactorChange(edit, type); });
        left += 62;
    }
    seFactorFlo = Edit(TObjectType::otFloor);
    seFactorInv = Edit(TObjectType::otInventory);
    seFactorWal = Edit(TObjectType::otWall);
    seFactorCei = Edit(TObjectType::otCeiling);
    seFactorWin = Edit(TObjectType::otWindow);
    seFactorOut = Edit(TObjectType::otOutdoor);
    seFactorSup = Edit(TObjectType::otSuppTime);
}

QSpinBox *TFactorPage::Edit(TObjectType Type) const { return slot(Type) < m_edits.size() ? m_edits[slot(Type)] : nullptr; }

void TFactorPage::seFactorChange(QObject *Sender, TObjectType Type)
{
    const TStep step = Note(Sender, true, [this, Type](QObject *S) { seFactorChange(S, Type); });
    if (step == TStep::Ignore)
        return;
    if (step == TStep::UserChange) {
        // A value set by the user is the value from now on.
        m_differs[slot(Type)] = false;
        return;
    }
    // Only a step that is neither Ignore nor UserChange gets here and touches a level.
    TFactorInfo *info = m_host.ReplayLevel()->GetFactorInfo();
    for (const TFactorEdit &f : kFactorEdits)
        if (f.Type == Type && info)
            (info->*f.Set)(Edit(Type)->value());
}

void TFactorPage::Fill(TLevel *Level)
{
    TBusy busy(m_host, 3);
    m_differs.fill(false);
    for (const TFactorEdit &f : kFactorEdits)
        Edit(f.Type)->setValue(Level ? int(storedFactor(*Level, f.Type)) : 100);
}

void TFactorPage::FillMulti(const std::vector<TLevel *> &Levels)
{
    TBusy busy(m_host, 3);
    for (const TFactorEdit &f : kFactorEdits) {
        double acc = kCombineNumberStart;
        for (TLevel *level : Levels)
            CombineNumber(acc, storedFactor(*level, f.Type));
        // The mark is needed because a shown 1 could as well be a real common factor of 1.
        m_differs[slot(f.Type)] = acc == kDifferingNumber;
        // The edit's range turns the differs marker into its minimum.
        Edit(f.Type)->setValue(int(std::lround(acc)));
    }
}

std::optional<double> TFactorPage::FactorEdit(TObjectType Type, TLevel *Current) const
{
    QSpinBox *edit = Edit(Type);
    // While the user retypes, the text can be empty although value() still gives the last number,
    // so the text is tested first.
    if (!edit || edit->cleanText().isEmpty())
        return std::nullopt;
    if (Differs(Type))
        return Current ? std::optional(storedFactor(*Current, Type)) : std::nullopt;
    return edit->value();
}

} // namespace kv
