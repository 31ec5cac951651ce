/*
 * Keeps the recorded edits and replays them onto a level, then recalculates that level or marks
 * its customer. A set m_level doubles as the sign that a replay is running: RecordControl takes no
 * controls while it is set, and GetLevel hands it to the handlers as their target. Each list entry
 * has one connection to its control's destroyed signal, which is cut when the entry is taken out.
 */
#include "app/shell/mainwindow/ChangeList.h"

#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "platform/rtl/ScopeGuard.h"

namespace kv {

namespace {
// The customer above the level (or the level itself), found through its owners and their lists.
TCustomer *customerOf(TLevel &Level)
{
    for (TBaseObject *o = &Level; o; o = o->GetOwner())
        if (auto *customer = dynamic_cast<TCustomer *>(o))
            return customer;
    return Level.GetCustomerLevel();
}
} // namespace

TChangeList::TChangeList(QObject *Parent) : QObject(Parent) {}

void TChangeList::RecordControl(QWidget *Control, TApply Apply)
{
    // A control that a replayed handler changes would reach only the levels replayed after it.
    if (!Control || m_level)
        return;
    for (const TItem &item : m_items)
        if (item.Control == Control)
            return;
    m_items.push_back({Control, std::move(Apply)});
    // The QPointer already reads null when destroyed is emitted, hence the isNull test beside the
    // comparison.
    connect(Control, &QObject::destroyed, this, [this](QObject *Gone) {
        m_items.removeIf([Gone](const TItem &Item) { return Item.Control.isNull() || Item.Control == Gone; });
    });
}

void TChangeList::ForgetControl(QWidget *Control)
{
    if (!Control)
        return;
    // Without this, a control recorded again later would be connected twice.
    disconnect(Control, &QObject::destroyed, this, nullptr);
    m_items.removeIf([Control](const TItem &Item) { return Item.Control == Control; });
}

void TChangeList::Clear()
{
    for (const TItem &item : m_items)
        if (item.Control)
            disconnect(item.Control, &QObject::destroyed, this, nullptr);
    m_items.clear();
}

void TChangeList::ApplyToLevel(TLevel &Level)
{
    m_level = &Level;
    // Runs when the function is left, also by an exception, so GetLevel still answers during the
    // Recalculate call below.
    const auto done = OnScopeExit([this] {
        m_level = nullptr;
        m_control = nullptr;
    });
    // A copy: a handler may destroy a control of the list.
    const QList<TItem> items = m_items;
    for (const TItem &item : items) {
        // The copied QPointer turns null when an earlier handler destroys the control.
        if (!item.Control || !item.Apply)
            continue;
        m_control = item.Control;
        item.Apply(this);
    }
    Recalculate(Level, false, 1);
}

void TChangeList::Recalculate(TLevel &Level, bool Force, int Mode)
{
    const bool allowed = m_recalculation.AutomaticAllowed && m_recalculation.AutomaticAllowed();
    if ((Force || m_recalcNeeded) && allowed && m_recalculation.RecalculateLevel) {
        m_recalculation.RecalculateLevel(Level, Mode);
        return;
    }
    // Force alone does not mark the customer: a forced call that is not allowed marks only when
    // m_recalcNeeded is set.
    if (m_recalcNeeded && m_recalculation.MarkCustomerNeedsRecalc)
        if (TCustomer *customer = customerOf(Level))
            m_recalculation.MarkCustomerNeedsRecalc(*customer);
}

} // namespace kv
