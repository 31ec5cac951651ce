#pragma once
// The level kinds a user works with: which kinds are used and which property pages each shows,
// and what the level tree shows of each main kind and by what it sorts its nodes. Both are
// collections of one entry per kind that fill themselves with their default entries.

#include "domain/vocabulary/DomainEnums.h"
#include "platform/typinfo/Collection.h"

#include <QString>

#include <initializer_list>

namespace kv {

class TUserSettings;

// The sort key of the nodes of one level kind.
KV_DECLARE_ENUM(TLevelSortType, lstUserID, lstDoorNr, lstText, lstShortName, lstUniqueID)

// An entry for one level kind.
class TUserLevel : public TCollectionItem {
    KV_CLASS(TUserLevel)
public:
    TLevelType GetLevelType() const { return m_levelType; }
    void SetLevelType(TLevelType Value);
    // LevelTypeToStr of the kind.
    QString GetDisplayName() const;
    // Sets the defaults of the entry's kind.
    virtual void SetDefaults() {}

protected:
    // Stores Value when it differs and marks the settings changed.
    void assign(bool &Field, bool Value);
    void changed();

private:
    TLevelType m_levelType = TLevelType::ltNone;
};

// A collection of TUserLevel entries of one settings object.
class TUserCollection : public TCollection {
    KV_CLASS(TUserCollection)
public:
    explicit TUserCollection(TUserSettings *ASettings = nullptr) : m_settings(ASettings) {}
    // The settings to tell of changes; nullptr while the collection fills in its defaults.
    TUserSettings *GetSettings() const { return m_filling ? nullptr : m_settings; }
    // Appends an entry of that kind with the kind's defaults.
    TUserLevel *Add(TLevelType LevelType);
    using TCollection::Add;
    TUserLevel *Entry(int Index) const { return static_cast<TUserLevel *>(Item(Index)); }
    // The first entry of that kind; nullptr when none or for ltNone.
    TUserLevel *Find(TLevelType LevelType) const;

protected:
    // Appends the default entries without marking the settings changed.
    void fillDefaults(std::initializer_list<TLevelType> LevelTypes);

private:
    TUserSettings *m_settings;
    bool m_filling = false;
};

class TLevelAccess : public TUserLevel {
    KV_CLASS(TLevelAccess)
public:
#define KV_ACCESS_FLAG(Name, Field)                                                                \
    bool Get##Name() const { return Field; }                                                       \
    void Set##Name(bool Value) { assign(Field, Value); }
    KV_ACCESS_FLAG(UsedLevel, m_usedLevel)
    KV_ACCESS_FLAG(SecInfo, m_secInfo)
    KV_ACCESS_FLAG(FloorInfo, m_floorInfo)
    KV_ACCESS_FLAG(Service, m_service)
    KV_ACCESS_FLAG(Adress, m_adress)
    KV_ACCESS_FLAG(Contact, m_contact)
    KV_ACCESS_FLAG(Notes, m_notes)
#undef KV_ACCESS_FLAG
    // True for ltCustomer and every kind below it.
    bool GetTimeDetails() const { return GetLevelType() >= TLevelType::ltCustomer; }
    // Used: customer, building, floor and room; the three detail pages from the customer part on.
    void SetDefaults() override;

private:
    bool m_usedLevel = false;
    bool m_secInfo = false;
    bool m_floorInfo = false;
    bool m_service = false;
    bool m_adress = true;
    bool m_contact = true;
    bool m_notes = true;
};

// One entry per kind from ltCountry to ltRoomPart.
class TLevelAccessList : public TUserCollection {
    KV_CLASS(TLevelAccessList)
public:
    explicit TLevelAccessList(TUserSettings *ASettings = nullptr);
    // The entry of that kind; nullptr for ltNone or a kind without entry.
    TLevelAccess *GetItems(TLevelType LevelType) const { return static_cast<TLevelAccess *>(Find(LevelType)); }
    // The first kind after LevelType, up to ltRoomPart, whose entry is used; else the kind right after it.
    TLevelType NextAcceptableLevel(TLevelType LevelType) const;
    // The kinds whose entry is used.
    TLevelTypeSet ActiveLevels() const;

protected:
    std::unique_ptr<TCollectionItem> CreateItem() const override;
};

class TLevelTreeSettings : public TUserLevel {
    KV_CLASS(TLevelTreeSettings)
public:
    // "Index": the node shows the user ID.
    bool GetIndexShown() const { return m_index; }
    void SetIndexShown(bool Value) { assign(m_index, Value); }
    bool GetNumber() const { return m_number; }
    void SetNumber(bool Value) { assign(m_number, Value); }
    bool GetName() const { return m_name; }
    void SetName(bool Value) { assign(m_name, Value); }
    bool GetShortName() const { return m_shortName; }
    void SetShortName(bool Value) { assign(m_shortName, Value); }
    bool GetUniqueID() const { return m_uniqueID; }
    void SetUniqueID(bool Value) { assign(m_uniqueID, Value); }
    TLevelSortType GetRegionSortType() const { return m_regionSortType; }
    void SetRegionSortType(TLevelSortType Value);

private:
    bool m_index = true;
    bool m_number = false;
    bool m_name = true;
    bool m_shortName = false;
    bool m_uniqueID = false;
    TLevelSortType m_regionSortType = TLevelSortType::lstUserID;
};

// Entries for ltRegion, ltCustomer, ltBuilding, ltFloor and ltRoom.
class TLevelTreeSettingsList : public TUserCollection {
    KV_CLASS(TLevelTreeSettingsList)
public:
    explicit TLevelTreeSettingsList(TUserSettings *ASettings = nullptr);
    // The entry of that kind; nullptr when none.
    TLevelTreeSettings *GetItems(TLevelType LevelType) const { return static_cast<TLevelTreeSettings *>(Find(LevelType)); }
    // The entry for a level of that kind: found by its main kind, else the last entry (nullptr
    // only for an empty list).
    TLevelTreeSettings *EntryFor(TLevelType LevelType) const;

protected:
    std::unique_ptr<TCollectionItem> CreateItem() const override;
};

// The main kind of a level kind: country and branch are regions; the group and part kinds belong
// to the customer, building, floor or room they group or divide.
TLevelType MainLevelType(TLevelType LevelType);

} // namespace kv
