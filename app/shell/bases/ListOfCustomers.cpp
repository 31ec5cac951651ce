/*
 * Reduces the level tree's selection to the entries a command can act on. TListOfCustomers maps
 * each level to its customer and answers plan-type questions by comparing all customers of the
 * group. TListOfDraggedLevels sorts levels by their place above, at or below customer level,
 * removes entries that would be moved twice, and then derives type range and lock state from what
 * is left. FillFromTree has to run before the queries mean anything, and each fill discards the
 * previous result. The customers of dragged levels are worked out on first request and kept until
 * the next fill.
 */
#include "app/shell/bases/ListOfCustomers.h"

#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "platform/rtl/Translate.h"

#include <algorithm>

namespace kv {

namespace {

// Level types are compared by ordinal throughout: smaller values stand above customers, larger
// ones below.
constexpr int kCustomerType = Ord(TLevelType::ltCustomer);

bool planTypeCode(TPlanType PlanType)
{
    return PlanType >= TPlanType::ptPlanType0 && PlanType <= TPlanType::ptPlanType4;
}

void appendOnce(std::vector<TCustomer *> &List, TCustomer *Customer)
{
    // Null is ignored, so callers can pass the customer of a level that has none. The linear
    // search keeps the order of first appearance.
    if (Customer && std::find(List.begin(), List.end(), Customer) == List.end())
        List.push_back(Customer);
}

} // namespace

// --- Customers -------------------------------------------------------------------------------------

void TListOfCustomers::FillFromTree(const std::vector<TLevel *> &SelectedLevels)
{
    m_customers.clear();
    m_onlyCustomers = !SelectedLevels.empty();
    for (TLevel *level : SelectedLevels) {
        if (!level)
            continue;
        // A level of another type clears the flag even though its customer is still collected: a
        // single selected room gives one customer and false.
        if (Ord(level->GetLevelType()) != kCustomerType)
            m_onlyCustomers = false;
        appendOnce(m_customers, level->GetCustomerLevel());
    }
}

int TListOfCustomers::GetMaxPlanTypesUsed() const
{
    int most = 0;
    for (const TCustomer *customer : m_customers)
        most = std::max(most, int(customer->GetPlanTypeAmountUsed()));
    return most;
}

int TListOfCustomers::GetPlanTypeUsage(TPlanType PlanType) const
{
    const auto using_ = std::count_if(m_customers.begin(), m_customers.end(),
                                      [PlanType](const TCustomer *c) { return c->PlanTypeUsed(PlanType); });
    // Without this exit an empty list would compare 0 with 0 below and report that all entries use
    // the type. With three customers, two users give 1 and three give 2.
    if (using_ == 0)
        return 0;
    return std::size_t(using_) == m_customers.size() ? 2 : 1;
}

QString TListOfCustomers::GetPlanTypePrefix(TPlanType PlanType)
{
    if (!planTypeCode(PlanType))
        return {};
    return QString::number(Ord(PlanType) - Ord(TPlanType::ptPlanType0)) + QStringLiteral(": ");
}

QString TListOfCustomers::GetCommonPlanTypeName(int Number) const
{
    const QString bracketed = ResourceString("[Plantype %1]").arg(Number);
    if (m_customers.empty())
        return bracketed;
    const auto type = EnumValue<TPlanType>(Ord(TPlanType::ptPlanType0) + Number);
    const QString first = m_customers.front()->GetPlanTypeName(type);
    for (const TCustomer *customer : m_customers)
        if (customer->GetPlanTypeName(type) != first)
            return bracketed;
    // This may be an empty text when no entry has a name for the type; GetPlanTypeName relies on
    // that to put in its own wording.
    return first;
}

QString TListOfCustomers::GetPlanTypeName(TPlanType PlanType) const
{
    if (!planTypeCode(PlanType))
        return QStringLiteral("??");
    const int number = Ord(PlanType) - Ord(TPlanType::ptPlanType0);
    QString text = GetCommonPlanTypeName(number);
    // For plan type 2, a shared empty name gives "2: Plantype 2", while differing names arrive
    // here already bracketed and give "2: [Plantype 2]".
    if (text.isEmpty())
        text = ResourceString("Plantype %1").arg(number);
    return GetPlanTypePrefix(PlanType) + text;
}

// --- Dragged levels --------------------------------------------------------------------------------

bool TListOfDraggedLevels::listed(const TLevel *Level) const
{
    return std::find(m_levels.begin(), m_levels.end(), Level) != m_levels.end();
}

void TListOfDraggedLevels::FillFromTree(const std::vector<TLevel *> &SelectedLevels, bool IncludeUpperLevels,
                                        bool KeepLevelsBelowCustomers, bool PruneRelated)
{
    m_levels.clear();
    m_minLevelType = m_maxLevelType = TLevelType::ltNone;
    m_anyLocked = false;
    // The cached customers belong to the old entries; GetCustomers rebuilds them when next asked.
    m_customersStale = true;
    bool customerAppended = false;
    for (TLevel *level : SelectedLevels) {
        if (!level)
            continue;
        const int type = Ord(level->GetLevelType());
        // With a flag off, its levels fall through to the last branch and are represented by their
        // customer, or dropped if they have none.
        if (IncludeUpperLevels && type < kCustomerType) {
            if (!listed(level))
                m_levels.push_back(level);
        } else if (KeepLevelsBelowCustomers && type > kCustomerType) {
            // Tests the customer, not the level: a room whose customer is already in the list
            // would move along with it. A customer selected later is handled by the erase after
            // the loop.
            if (!listed(level->GetCustomerLevel()))
                m_levels.push_back(level);
        } else if (TCustomer *customer = level->GetCustomerLevel(); customer && !listed(customer)) {
            m_levels.push_back(customer);
            customerAppended = true;
        }
    }
    // Levels below customers go before the prune: pruned first, a room selected ahead of its own
    // customer would take that customer out, and then go itself, leaving nothing to drag.
    if (customerAppended)
        std::erase_if(m_levels, [](TLevel *l) { return Ord(l->GetLevelType()) > kCustomerType; });
    if (IncludeUpperLevels && PruneRelated)
        pruneRelated();
    for (std::size_t i = 0; i < m_levels.size(); ++i) {
        TLevel &level = *m_levels[i];
        const TLevelType type = level.GetLevelType();
        // The first entry seeds the minimum, so the ltNone of the reset never takes part in the
        // comparison. An empty list keeps ltNone for both ends.
        if (i == 0 || type < m_minLevelType)
            m_minLevelType = type;
        m_maxLevelType = std::max(m_maxLevelType, type);
        m_anyLocked = m_anyLocked || level.LockStateSelfOrParent();
    }
}

// Which of two related entries stays depends on where each stands: both positions run from the
// last entry to the first, and a removal before position J moves the next entry under J, which is
// then compared in its place. The selection order decides.
void TListOfDraggedLevels::pruneRelated()
{
    const TRelationToTypes relations{TRelationToType::rttChildOf, TRelationToType::rttAncestorOf};
    // Take C1, C2, P with both C's children of P. At j=2, C2 is erased, the list shrinks to two
    // and the bound on j ends the inner loop. At j=1, P is compared with C1, which goes too,
    // leaving P.
    for (int j = int(m_levels.size()) - 1; j >= 0; --j)
        for (int i = int(m_levels.size()) - 1; i >= 0 && j < int(m_levels.size()); --i)
            if (i != j && m_levels[std::size_t(i)]->IsRelatedAs(relations, m_levels[std::size_t(j)]))
                m_levels.erase(m_levels.begin() + i);
}

const std::vector<TCustomer *> &TListOfDraggedLevels::GetCustomers()
{
    // The reference returned stays the same object, but its content changes with the first call
    // after a new fill.
    if (m_customersStale) {
        m_customers.clear();
        for (TLevel *level : m_levels)
            appendOnce(m_customers, level->GetCustomerLevel());
        m_customersStale = false;
    }
    return m_customers;
}

bool TListOfDraggedLevels::HasCustomer(const TCustomer *Customer)
{
    if (!Customer)
        return false;
    const auto &customers = GetCustomers();
    // Compared by OID rather than by pointer, so another instance of the same customer also
    // counts.
    return std::any_of(customers.begin(), customers.end(),
                       [Customer](const TCustomer *c) { return c->GetOID() == Customer->GetOID(); });
}

bool TListOfDraggedLevels::HasConnectedLevelType14() const
{
    return std::any_of(m_levels.begin(), m_levels.end(), [](TLevel *l) {
        return l->GetLevelType() == TLevelType::ltRoom || l->CheckForAnyConnectedLevelType(TLevelType::ltRoom, true);
    });
}

} // namespace kv
