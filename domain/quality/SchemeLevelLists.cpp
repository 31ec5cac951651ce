/*
 * Keeps ordered references to levels, each with a LoadAll flag held in the list's TBoolValue
 * association for that level. The flag is looked up by level, not by position, so it follows an
 * entry that Sort moves, and Assign, ExportItem and ImportItem carry it along with the reference.
 * Sort reads one TKey per entry and hands the keys and m_items together to the merge sort, which
 * orders them by TSchemeLevelSort::Compare. AddingLargeRoomDublets writes to m_items directly,
 * past the duplicate check of Add.
 */
#include "domain/quality/SchemeLevelLists.h"
#include "domain/quality/TolerantSort.h"

#include "domain/helpers/TextHelpers.h"
#include "domain/levels/Levels.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/rtl/ScopeGuard.h"

#include <cmath>
#include <vector>

namespace kv {

KV_IMPLEMENT_CLASS(TBoolValue, TAssociation, KV_FACTORY(TBoolValue))
KV_IMPLEMENT_CLASS(TSchemeLevelList, TLevelContainerList, KV_FACTORY(TSchemeLevelList))

TSchemeLevelSort::TKey TSchemeLevelSort::KeyOf(TBaseObject *Item)
{
    auto *level = dynamic_cast<TLevel *>(Item);
    if (!level)
        return {};
    return {level, level->GetLevelType(), level->GetUserNumber(), level->GetText()};
}

int TSchemeLevelSort::Compare(const TKey &A, const TKey &B)
{
    // An entry that is not a level ties with every other entry, even with two levels that differ
    // from each other, so a tie here is not transitive.
    if (!A.Level || !B.Level || A.Level == B.Level)
        return 0;
    if (A.Type == B.Type) {
        // If only one of two rooms has a user number, both are compared by text.
        if (A.Type >= TLevelType::ltRoomGrp && !A.UserNumber.isEmpty() && !B.UserNumber.isEmpty())
            return CompareTextEx(A.UserNumber, B.UserNumber);
        return CompareTextEx(A.Text, B.Text);
    }
    if (A.Level->IsOwner(B.Level))
        return -1;
    if (B.Level->IsOwner(A.Level))
        return 1;
    return CompareTextEx(A.Text, B.Text);
}

TSchemeLevelList::TSchemeLevelList(TBaseObject *AOwner) : TLevelContainerList(AOwner)
{
    SetAssociationClass(&TBoolValue::StaticClassInfo());
    // No comparison is assigned to this sort type, so the entries stay as placed; initializing,
    // the change of sort type neither loads nor sorts.
    BeginInit();
    SetSortType(stOnCompare);
    EndInit();
}

int TSchemeLevelList::Add(TBaseObject *Level, bool APrepare)
{
    if (GetPersistent() || GetInitializing())
        return TLevelContainerList::Add(Level, APrepare);
    BeginInit();
    const auto endInit = OnScopeExit([this] { EndInit(); });
    return TLevelContainerList::Add(Level, APrepare);
}

TLevel *TSchemeLevelList::GetLevel(int Index)
{
    return GetItems(Index);
}

void TSchemeLevelList::SetLevel(int Index, TLevel *Level)
{
    SetItem(Index, Level);
    AddAssociation(Level);
}

bool TSchemeLevelList::GetLoadAll(int Index)
{
    auto *flag = dynamic_cast<TBoolValue *>(Associations().GetItems(GetItem(Index)));
    return flag && flag->Value;
}

void TSchemeLevelList::SetLoadAll(int Index, bool Value)
{
    TBaseObject *level = GetItem(Index);
    auto *flag = dynamic_cast<TBoolValue *>(AddAssociation(level));
    if (!flag || flag->Value == Value)
        return;
    // An unchanged flag has returned above, so a stored list writes a link row only for a real
    // change.
    flag->Value = Value;
    if (GetPersistent())
        UpdateItem(level);
}

void TSchemeLevelList::Assign(TBaseList *Source)
{
    Clear();
    auto *schemeSource = dynamic_cast<TSchemeLevelList *>(Source);
    const int n = Source ? Source->GetCount() : 0;
    for (int i = 0; i < n; ++i) {
        const int at = Add(Source->GetItem(i), false);
        // Add answers -1 for a level that Source holds twice; the repeat is dropped and the flag
        // of its first entry stands.
        if (at >= 0 && schemeSource)
            SetLoadAll(at, schemeSource->GetLoadAll(i));
    }
}

// With a null Profile this counts levels that have service information but no profile; levels
// without service information are not counted.
int TSchemeLevelList::CountQualityProfile(const TQualityProfile *Profile)
{
    int count = 0;
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (TServiceInfo *info = GetLevel(i)->GetServiceInfo(); info && info->GetQualityProfile() == Profile)
            ++count;
    return count;
}

void TSchemeLevelList::Sort()
{
    // Keys read once per entry; the sort tolerates the order's inconsistencies.
    GetCount(); // a stored bowl loads first
    std::vector<TSchemeLevelSort::TKey> keys;
    keys.reserve(m_items.size());
    try {
        for (TBaseObject *item : m_items)
            keys.push_back(TSchemeLevelSort::KeyOf(item));
    } catch (const std::exception &) {
        // Keys are read before anything moves, so a failure here leaves the old order untouched.
        SetNeedSort(false);
        return;
    }
    TolerantMergeSort(m_items, keys, &TSchemeLevelSort::Compare);
    SetNeedSort(false);
}

void TSchemeLevelList::ExportItem(TBaseObject *Item, QString &Text)
{
    TLevelContainerList::ExportItem(Item, Text);
    auto *flag = dynamic_cast<TBoolValue *>(Associations().GetItems(Item));
    Text += flag && flag->Value ? QStringLiteral(":True") : QStringLiteral(":False");
}

void TSchemeLevelList::ImportItem(TBaseObject *Item, const QString &Text)
{
    TLevelContainerList::ImportItem(Item, Text);
    if (auto *flag = dynamic_cast<TBoolValue *>(AddAssociation(Item)))
        flag->Value = Text.section(QLatin1Char(':'), -1) == QLatin1String("True");
}

void TSchemeLevelList::AddingLargeRoomDublets()
{
    // Walks down from the old last index, so the repeats appended behind it are not visited and
    // repeated again. Entries are reached by index because push_back may reallocate m_items.
    for (int i = GetCount() - 1; i >= 0; --i) {
        auto *level = dynamic_cast<TLevel *>(m_items[std::size_t(i)]);
        const double area = level ? level->GetAreaNetto() : 0;
        if (area <= 100)
            continue;
        // Whole hundreds of the area less one: 200 gives 199 / 100 = 1 repeat, 201 gives 2, and
        // 100.5 gives 99 / 100 = 0.
        const int more = int(std::trunc(area - 1)) / 100;
        for (int k = 0; k < more; ++k)
            m_items.push_back(level);
    }
}

} // namespace kv
