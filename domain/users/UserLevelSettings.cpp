/*
 * Keeps per-kind level settings in collections that fill themselves with default entries when
 * constructed. A setter on an entry compares, stores and then reports through its collection to
 * the owning settings object, which marks itself changed. While a collection fills itself it hides
 * that settings object, so defaults do not count as user changes. Lookups go by level kind, and
 * several rules compare kinds by their position in TLevelType, so the order of that enum matters
 * here.
 */
#include "domain/users/UserLevelSettings.h"

#include "domain/users/UserSettings.h"

namespace kv {

using L = TLevelType;

// One name yields both the published string and the accessor names, so renaming an accessor pair
// also renames the published property. Index and LevelType are written out by hand; Index because
// its accessors are called GetIndexShown and SetIndexShown.
#define KV_B(Class, Name) Published(#Name, &Class::Get##Name, &Class::Set##Name)
KV_IMPLEMENT_CLASS(TUserLevel, TCollectionItem, KV_FACTORY(TUserLevel),
                   Published("LevelType", &TUserLevel::GetLevelType, &TUserLevel::SetLevelType))
KV_IMPLEMENT_CLASS(TUserCollection, TCollection, nullptr)
KV_IMPLEMENT_CLASS(TLevelAccess, TUserLevel, KV_FACTORY(TLevelAccess), KV_B(TLevelAccess, UsedLevel),
                   KV_B(TLevelAccess, SecInfo), KV_B(TLevelAccess, FloorInfo), KV_B(TLevelAccess, Service),
                   KV_B(TLevelAccess, Adress), KV_B(TLevelAccess, Contact), KV_B(TLevelAccess, Notes),
                   PublishedReadOnly("TimeDetails", &TLevelAccess::GetTimeDetails))
KV_IMPLEMENT_CLASS(TLevelAccessList, TUserCollection, KV_FACTORY(TLevelAccessList))
KV_IMPLEMENT_CLASS(TLevelTreeSettings, TUserLevel, KV_FACTORY(TLevelTreeSettings),
                   Published("Index", &TLevelTreeSettings::GetIndexShown, &TLevelTreeSettings::SetIndexShown),
                   KV_B(TLevelTreeSettings, Number), KV_B(TLevelTreeSettings, Name),
                   KV_B(TLevelTreeSettings, ShortName), KV_B(TLevelTreeSettings, UniqueID),
                   KV_B(TLevelTreeSettings, RegionSortType))
KV_IMPLEMENT_CLASS(TLevelTreeSettingsList, TUserCollection, KV_FACTORY(TLevelTreeSettingsList))
#undef KV_B

TLevelType MainLevelType(TLevelType LevelType)
{
    // Kinds not listed, ltNone among them, map to themselves, so applying the mapping twice gives
    // the same result as once.
    switch (LevelType) {
    case L::ltCountry: case L::ltBranch: return L::ltRegion;
    case L::ltCustomerGrp: case L::ltCustomerPart: return L::ltCustomer;
    case L::ltBuildingGrp: case L::ltBuildingPart: return L::ltBuilding;
    case L::ltFloorGrp: case L::ltFloorPart: return L::ltFloor;
    case L::ltRoomGrp: case L::ltRoomPart: return L::ltRoom;
    default: return LevelType;
    }
}

// --- TUserLevel ----------------------------------------------------------------------------------

void TUserLevel::changed()
{
    // An entry outside a TUserCollection, or in one without settings, changes silently.
    if (auto *collection = dynamic_cast<TUserCollection *>(GetCollection()))
        if (collection->GetSettings())
            collection->GetSettings()->Update();
}

void TUserLevel::assign(bool &Field, bool Value)
{
    if (Field == Value)
        return;
    Field = Value;
    changed();
}

void TUserLevel::SetLevelType(TLevelType Value)
{
    if (m_levelType == Value)
        return;
    m_levelType = Value;
    changed();
}

QString TUserLevel::GetDisplayName() const { return LevelTypeToStr(m_levelType); }

TUserLevel *TUserCollection::Add(TLevelType LevelType)
{
    // The kind is set before the defaults because TLevelAccess::SetDefaults derives its flags from
    // it. A kind that is already present is not rejected; Find then keeps returning the earlier
    // entry.
    auto *item = static_cast<TUserLevel *>(TCollection::Add());
    item->SetLevelType(LevelType);
    item->SetDefaults();
    return item;
}

void TUserCollection::fillDefaults(std::initializer_list<TLevelType> LevelTypes)
{
    // While this is set GetSettings returns nullptr. Otherwise SetLevelType in Add would reach
    // Update, and merely reading the list property for the first time would mark the settings
    // changed.
    m_filling = true;
    for (TLevelType t : LevelTypes)
        Add(t);
    m_filling = false;
}

TUserLevel *TUserCollection::Find(TLevelType LevelType) const
{
    if (LevelType == L::ltNone)
        return nullptr;
    for (int i = 0; i < Count(); ++i)
        if (Entry(i)->GetLevelType() == LevelType)
            return Entry(i);
    return nullptr;
}

// --- Level access --------------------------------------------------------------------------------

void TLevelAccess::SetDefaults()
{
    // Writes the fields directly instead of through assign, so restoring defaults reports no
    // change by itself. By default ltCustomer is used but has no detail pages, while
    // ltCustomerPart has the detail pages but is not used.
    const L t = GetLevelType();
    m_usedLevel = t == L::ltCustomer || t == L::ltBuilding || t == L::ltFloor || t == L::ltRoom;
    const bool details = t >= L::ltCustomerPart;
    m_secInfo = m_floorInfo = m_service = details;
    m_adress = m_contact = m_notes = true;
}

TLevelAccessList::TLevelAccessList(TUserSettings *ASettings) : TUserCollection(ASettings)
{
    // Filling happens in this constructor and not in the base one, because a virtual call made
    // during base construction would not reach this class's CreateItem.
    fillDefaults({L::ltCountry, L::ltRegion, L::ltBranch, L::ltCustomerGrp, L::ltCustomer, L::ltCustomerPart,
                  L::ltBuildingGrp, L::ltBuilding, L::ltBuildingPart, L::ltFloorGrp, L::ltFloor, L::ltFloorPart,
                  L::ltRoomGrp, L::ltRoom, L::ltRoomPart});
}

std::unique_ptr<TCollectionItem> TLevelAccessList::CreateItem() const { return std::make_unique<TLevelAccess>(); }

TLevelType TLevelAccessList::NextAcceptableLevel(TLevelType LevelType) const
{
    // Walks the kinds in enum order, starting after LevelType itself. Kinds without an entry are
    // skipped like unused ones.
    for (int t = Ord(LevelType) + 1; t <= Ord(L::ltRoomPart); ++t)
        if (const TLevelAccess *entry = GetItems(EnumValue<TLevelType>(t)); entry && entry->GetUsedLevel())
            return EnumValue<TLevelType>(t);
    // Reached when no later kind is used, so the result can be an unused kind. The last enum value
    // has no successor and is returned unchanged.
    const int next = Ord(LevelType) + 1;
    return next < EnumCount<TLevelType> ? EnumValue<TLevelType>(next) : LevelType;
}

TLevelTypeSet TLevelAccessList::ActiveLevels() const
{
    // With the default entries the set holds ltCustomer, ltBuilding, ltFloor and ltRoom. Repeated
    // entries of one kind collapse into one member.
    TLevelTypeSet set;
    for (int i = 0; i < Count(); ++i)
        if (const auto *entry = static_cast<const TLevelAccess *>(Entry(i)); entry->GetUsedLevel())
            set.Include(entry->GetLevelType());
    return set;
}

// --- Level tree ----------------------------------------------------------------------------------

void TLevelTreeSettings::SetRegionSortType(TLevelSortType Value)
{
    // Compares and stores by itself because the inherited assign takes only bool fields.
    if (m_regionSortType == Value)
        return;
    m_regionSortType = Value;
    changed();
}

TLevelTreeSettingsList::TLevelTreeSettingsList(TUserSettings *ASettings) : TUserCollection(ASettings)
{
    fillDefaults({L::ltRegion, L::ltCustomer, L::ltBuilding, L::ltFloor, L::ltRoom});
}

std::unique_ptr<TCollectionItem> TLevelTreeSettingsList::CreateItem() const
{
    return std::make_unique<TLevelTreeSettings>();
}

TLevelTreeSettings *TLevelTreeSettingsList::EntryFor(TLevelType LevelType) const
{
    // ltBranch, for example, is looked up as ltRegion. ltNone finds nothing and falls through to
    // the last entry, which is ltRoom in the default list.
    if (TLevelTreeSettings *entry = GetItems(MainLevelType(LevelType)))
        return entry;
    return Count() > 0 ? static_cast<TLevelTreeSettings *>(Entry(Count() - 1)) : nullptr;
}

} // namespace kv
