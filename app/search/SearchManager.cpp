/*
 * Runs a search by putting candidate levels through a list of criteria and marking the matches as
 * selected tree nodes. RunSearch picks the pass over the candidates. That pass asks MatchesLevel
 * about a level, which checks the level type first and the criteria after it, and selects through
 * the candidate list, which forwards to the tree port. A cursor into the candidates is kept
 * between calls, so stepping resumes where the last match was found. Candidates have to be
 * attached with SetLevelList beforehand; without them a pass finds nothing.
 */
#include "app/search/SearchManager.h"

#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/timestandards/BasisSet.h"
#include "platform/rtl/Translate.h"

#include <algorithm>

namespace kv::search {

namespace {

constexpr int LastCustomerType = Ord(TLevelType::ltCustomer);
// Relies on the order of TLevelType: a smaller ordinal stands higher in the hierarchy, and the
// customer itself is included.
bool customerOrAbove(const TLevel &Level) { return Ord(Level.GetLevelType()) <= LastCustomerType; }

} // namespace

// ---- candidate lists --------------------------------------------------------------------------

void TCustomSelectedList::ClearSelection()
{
    for (int i = 0; i < Count(); ++i)
        UnselectItem(i);
}

TLevel *TLevelSelectedList::GetItemObject(int Index) const
{
    return m_tree && Index >= 0 && Index < Count() ? m_tree->NodeLevel(m_oids[std::size_t(Index)]) : nullptr;
}

// Unlike SelectItem this has no test of the level type, so a customer node that got selected some
// other way is cleared too.
void TLevelSelectedList::UnselectItem(int Index)
{
    if (m_tree && Index >= 0 && Index < Count())
        m_tree->SetNodeSelected(m_oids[std::size_t(Index)], false);
}

void TLevelSelectedList::UnselectAll()
{
    for (int i = 0; i < Count(); ++i)
        UnselectItem(i);
}

void TLevelSelectedList::SelectItem(int Index, bool Focus)
{
    // GetItemObject has already covered a missing tree, a bad index and a vanished node, so the
    // lines below use m_tree and m_oids without checks.
    const TLevel *level = GetItemObject(Index);
    if (!level || customerOrAbove(*level))
        return;
    const std::int32_t oid = m_oids[std::size_t(Index)];
    m_tree->SetNodeSelected(oid, true);
    if (Focus)
        m_tree->FocusNode(oid);
}

bool TLevelSelectedList::IsItemSelected(int Index) const
{
    return m_tree && Index >= 0 && Index < Count() && m_tree->NodeSelected(m_oids[std::size_t(Index)]);
}

void TLevelSelectedList::AddItem(std::int32_t OID, const std::function<void(int)> &Progress)
{
    if (!m_tree)
        return;
    // Pre-order without recursion: a deep tree must not exhaust the stack.
    std::vector<std::int32_t> pending{OID};
    while (!pending.empty()) {
        const std::int32_t oid = pending.back();
        pending.pop_back();
        const std::vector<std::int32_t> children = m_tree->ExpandNode(oid);
        m_oids.push_back(oid);
        // Children go on the stack in reverse so that the first child is popped next. With node 1
        // having children 2 and 3, and 2 having child 4, the stack runs {1}, {3,2}, {3,4}, {3},
        // and the list becomes 1, 2, 4, 3.
        pending.insert(pending.end(), children.rbegin(), children.rend());
        if (Progress)
            Progress(Count());
    }
}

void TLevelSelectedList::AddSelection(const std::vector<std::int32_t> &StartSelection, const std::function<void(int)> &Progress)
{
    for (const std::int32_t oid : StartSelection)
        AddItem(oid, Progress);
}

// ---- criteria list ----------------------------------------------------------------------------

TSearchList::~TSearchList() { Clear(); }

std::unique_ptr<TSearch> TSearchList::CreateKind(int Position)
{
    if (Position < 0 || Position >= SearchKindCount)
        return nullptr;
    return CreateSearch(SearchKinds()[std::size_t(Position)]);
}

// Builds a whole criterion just to ask its display name and then drops it, so walking all names
// creates one object per kind.
QString TSearchList::GetKindName(int Position)
{
    const std::unique_ptr<TSearch> kind = CreateKind(Position);
    return kind ? kind->GetDisplayName() : QString();
}

QString TSearchList::freeName(const TSearch &Criterion) const
{
    const QString base = Criterion.ClassName().mid(1);
    // Takes the lowest free number, ignoring case. If Foo0 and foo2 are taken, a class TFoo gets
    // Foo1.
    for (int n = 0;; ++n) {
        const QString name = base + QString::number(n);
        if (std::none_of(m_items.begin(), m_items.end(), [&name](const auto &c) {
                return c->GetComponentName().compare(name, Qt::CaseInsensitive) == 0;
            }))
            return name;
    }
}

TSearch *TSearchList::AddKind(int Position)
{
    std::unique_ptr<TSearch> criterion = CreateKind(Position);
    if (!criterion)
        return nullptr;
    criterion->SetComponentName(freeName(*criterion));
    return Append(std::move(criterion));
}

TSearch *TSearchList::AddByName(const QString &Name)
{
    TSearch *last = nullptr;
    for (int i = 0; i < SearchKindCount; ++i)
        if (GetKindName(i) == Name)
            last = AddKind(i);
    return last;
}

// Criterion must not be null. One that arrives already selected is counted here, which keeps
// m_selectedCount in step with the items.
TSearch *TSearchList::Append(std::unique_ptr<TSearch> Criterion)
{
    Criterion->SetList(this);
    if (Criterion->GetSelected())
        SelectedChanged(true);
    m_items.push_back(std::move(Criterion));
    return m_items.back().get();
}

int TSearchList::IndexOf(const TSearch *Criterion) const
{
    const auto it = std::find_if(m_items.begin(), m_items.end(), [Criterion](const auto &c) { return c.get() == Criterion; });
    return it == m_items.end() ? -1 : int(it - m_items.begin());
}

void TSearchList::Remove(TSearch *Criterion)
{
    const int index = IndexOf(Criterion);
    if (index < 0)
        return;
    // The criterion leaves the vector before it is destroyed, so a callback during its destruction
    // never meets an empty slot in m_items.
    std::unique_ptr<TSearch> gone = std::move(m_items[std::size_t(index)]);
    m_items.erase(m_items.begin() + index);
    gone.reset(); // tells CriterionFreed while the list still knows its count
}

void TSearchList::Move(int From, int To)
{
    const int n = Count();
    if (From < 0 || From >= n || To < 0 || To >= n || From == To)
        return;
    std::unique_ptr<TSearch> moved = std::move(m_items[std::size_t(From)]);
    m_items.erase(m_items.begin() + From);
    // To is the place in the finished list, not a gap in the old one. Moving 0 to 2 in A B C D
    // first leaves B C D, then gives B C A D. With To at the last index this inserts at the end.
    m_items.insert(m_items.begin() + To, std::move(moved));
}

void TSearchList::Clear()
{
    std::vector<std::unique_ptr<TSearch>> gone = std::move(m_items);
    m_items.clear();
    // The criteria are detached from the list before gone destroys them at the end of the
    // function, hence the current criterion and the count are reset by hand below.
    for (auto &c : gone)
        c->SetList(nullptr);
    m_current = nullptr;
    m_selectedCount = 0;
}

void TSearchList::CriterionFreed(TSearch *Criterion)
{
    if (Criterion->GetSelected())
        --m_selectedCount;
    if (m_current == Criterion)
        m_current = nullptr;
}

TSearchList::TRunScope::TRunScope(const TSearchList &List) : m_list(List)
{
    for (const auto &criterion : m_list.m_items)
        criterion->BeginRun();
}

// Being a destructor, this ends the run on early returns too, and when a criterion throws during
// matching.
TSearchList::TRunScope::~TRunScope()
{
    for (const auto &criterion : m_list.m_items)
        criterion->EndRun();
}

bool TSearchList::criteriaHold(TLevel &Level) const
{
    bool r = false;
    for (const auto &criterion : m_items) {
        r = criterion->Matches(&Level);
        // Inversion applies to each answer, not to the combined result: an inverted search finds
        // levels that meet none of the criteria. A level meeting one of two fails both ways.
        if (InvertedSearch)
            r = !r;
        if (!r)
            break;
    }
    return r;
}

bool TSearchList::MatchesLevel(TLevel *Level) const
{
    if (!Level)
        return false;
    if (RoomTypesOnly && Ord(Level->GetLevelType()) < Ord(TLevelType::ltRoomGrp))
        return false;
    if (customerOrAbove(*Level))
        return false;
    return criteriaHold(*Level);
}

bool TSearchList::FilterMatch(TObject *Object) const
{
    auto *level = dynamic_cast<TLevel *>(Object);
    if (!level || customerOrAbove(*level))
        return true;
    // A level with children passes untested, so matches below it stay reachable. RoomTypesOnly
    // plays no part in this filter.
    if (TLevelList *children = level->GetLevelList(); children && children->GetCount() > 0)
        return true;
    return m_items.empty() || criteriaHold(*level);
}

bool TSearchList::find(int Step)
{
    // The cursor may lie past the end, after SelectAllMatches or when the list has shrunk, so it
    // is clamped to the last candidate. An empty list gives -1 and the loop never starts.
    for (int i = std::min(m_cursor, m_levelList->Count() - 1); i >= 0 && i < m_levelList->Count(); i += Step)
        if (MatchesLevel(m_levelList->GetItemObject(i))) {
            m_levelList->SelectItem(i, true);
            m_cursor = i;
            return true;
        }
    return false;
}

bool TSearchList::First()
{
    const TRunScope run(*this);
    if (!m_levelList)
        return false;
    m_levelList->UnselectAll();
    m_cursor = 0;
    return find(1);
}

bool TSearchList::Next()
{
    const TRunScope run(*this);
    ++m_cursor;
    if (!m_levelList)
        return false;
    // From the last of 5 candidates the cursor goes 4, 5, then 0.
    if (m_cursor >= m_levelList->Count())
        m_cursor = 0;
    m_levelList->UnselectAll();
    if (find(1))
        return true;
    // The second pass covers the whole list again, including the previous match, so a sole match
    // is found anew on each step.
    m_cursor = 0;
    return find(1);
}

bool TSearchList::Previous()
{
    const TRunScope run(*this);
    --m_cursor;
    if (!m_levelList)
        return false;
    // Stepping back from 0 wraps to the last candidate; with an empty list the cursor becomes -1
    // and find returns false.
    if (m_cursor < 0)
        m_cursor = m_levelList->Count() - 1;
    m_levelList->UnselectAll();
    if (find(-1))
        return true;
    m_cursor = m_levelList->Count() - 1;
    return find(-1);
}

void TSearchList::SelectAllMatches()
{
    const TRunScope run(*this);
    if (!m_levelList)
        return;
    // Just the first match takes the focus; the later ones are selected without moving the tree's
    // current node.
    bool focus = true;
    const int n = m_levelList->Count();
    for (int i = 0; i < n; ++i) {
        TLevel *level = m_levelList->GetItemObject(i);
        if (!level)
            continue;
        if (MatchesLevel(level)) {
            m_levelList->SelectItem(i, focus);
            focus = false;
        } else {
            m_levelList->UnselectItem(i);
        }
    }
    // One past the end, so a following Next wraps to the first candidate and Previous starts at
    // the last.
    m_cursor = n;
}

void TSearchList::SetCurrent(TSearch *Criterion)
{
    // Passing null falls back to the last selected criterion in list order, or to none if nothing
    // is selected.
    m_current = Criterion ? Criterion : m_selectedCount > 0 ? LastSelected() : nullptr;
}

TSearch *TSearchList::LastSelected() const
{
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
        if ((*it)->GetSelected())
            return it->get();
    return nullptr;
}

void TSearchList::DeselectAll()
{
    for (const auto &c : m_items)
        c->SetSelected(false);
    m_selectedCount = 0;
}

void TSearchList::SelectAllCriteria()
{
    for (const auto &c : m_items)
        c->SetSelected(true);
}

// ---- manager ----------------------------------------------------------------------------------

TSearchManager::TSearchManager() = default;
TSearchManager::~TSearchManager() = default;

void TSearchManager::ListKinds(QStringList &Strings)
{
    for (int i = 0; i < SearchKindCount; ++i)
        Strings << TSearchList::GetKindName(i);
}

bool TSearchManager::RunSearch(QString *Error)
{
    try {
        // True means the search ran through, not that something matched: the result of Next is
        // dropped. Exceptions other than ESearchError pass on to the caller.
        if (m_selectAll)
            m_criteria.SelectAllMatches();
        else
            m_criteria.Next();
        return true;
    } catch (const ESearchError &e) {
        if (Error)
            *Error = e.Message();
        return false;
    }
}

void TSearchManager::filterText(QString &Text, const QString &Separator) const
{
    QStringList parts;
    for (int i = 0; i < m_criteria.Count(); ++i)
        parts << m_criteria.GetItem(i)->GetFilterTotalAsText();
    Text = parts.join(Separator);
}

void TSearchManager::GetFilterAsTextSingleLine(QString &Text) const { filterText(Text, QStringLiteral("  /  ")); }
void TSearchManager::GetFilterAsTextMultiLine(QString &Text) const { filterText(Text, QStringLiteral("\r\n")); }

// Takes the first basis set found as the reference and stops at the first differing OID. Sets 7,
// 7, 9 answer true at the third; candidates without a customer or a set are passed over.
bool TSearchManager::HasMixedBasisSets() const
{
    try {
        const TCustomSelectedList *list = GetLevelList();
        bool first = true;
        std::int32_t reference = 0;
        for (int i = 0; list && i < list->Count(); ++i) {
            TLevel *level = list->GetItemObject(i);
            if (!level || Ord(level->GetLevelType()) <= Ord(TLevelType::ltCustomerGrp))
                continue;
            TCustomer *customer = level->GetCustomerLevel();
            const TBasisSet *set = customer ? customer->GetBasisSet() : nullptr;
            if (!set)
                continue;
            // A separate flag marks that no reference exists yet, so no OID value has to be
            // reserved for that.
            if (first) {
                reference = set->GetOID();
                first = false;
            } else if (set->GetOID() != reference) {
                return true;
            }
        }
        return false;
    } catch (...) {
        return false;
    }
}

TObject *TSearchManager::ReadChild(const TClassInfo &Class, const QString &Name)
{
    const TSearchKind *kind = FindSearchKind(Class.ClassName);
    // The name alone is not enough: the class info must be the very object registered for that
    // kind, otherwise the child is refused.
    if (!kind || &SearchKindClass(*kind) != &Class)
        return nullptr;
    std::unique_ptr<TSearch> criterion = CreateSearch(*kind);
    criterion->SetComponentName(Name);
    return m_criteria.Append(std::move(criterion));
}

// The base class is built before m_candidates, so the list is attached in the body, once it
// exists.
TSearchLevel::TSearchLevel(ISearchTree *Tree) : m_candidates(Tree) { SetLevelList(&m_candidates); }

// The base outlives m_candidates during destruction, so its pointer is cleared first and cannot
// dangle while the criteria are freed.
TSearchLevel::~TSearchLevel() { SetLevelList(nullptr); }

const std::vector<const TClassInfo *> &SearchProfileClasses()
{
    // Built once on the first call, in the order of SearchKinds; later calls return the same
    // vector.
    static const std::vector<const TClassInfo *> classes = [] {
        std::vector<const TClassInfo *> all;
        for (const TSearchKind &kind : SearchKinds())
            all.push_back(&SearchKindClass(kind));
        return all;
    }();
    return classes;
}

// The defaults given here repeat the initial values of the members in the header; change both
// together.
KV_IMPLEMENT_CLASS(TSearchManager, TObject, nullptr,
                   Published("SelectAll", &TSearchManager::GetSelectAll, &TSearchManager::SetSelectAll).WithDefault(true),
                   Published("RoomTypesOnly", &TSearchManager::GetRoomTypesOnly, &TSearchManager::SetRoomTypesOnly)
                       .WithDefault(true),
                   Published("InvertedSearch", &TSearchManager::GetInvertedSearch, &TSearchManager::SetInvertedSearch)
                       .WithDefault(false))
KV_IMPLEMENT_CLASS(TSearchLevel, TSearchManager, nullptr)

} // namespace kv::search
