// The model's lookups of objects and methods in its basis set, which give rows their names, unit
// times, costs, work types and frequencies.

#include "app/calc/UCalcModel.h"

#include "app/shell/StdFunctions.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "platform/rtl/Translate.h"

namespace kv::calc {

namespace {

// Finds objects and methods in the basis set and writes their names, costs, times and frequencies
// into a TBasisSetItem, from which the inputs of rows are filled. Object lookups all come down to
// lookupObject or, for a kept entry, keptObject; method lookups go through LookupObjectMethod.
// While m_keepLookups is on, object sets and the values of found objects are kept in the model,
// and later changes inside the basis set do not show until SetKeepLookups empties them. An empty
// object ID counts as found and gets an empty name.
QString missingObjectText() { return ResourceString("<< The object do not exists! >>"); }

// The values a lookup writes for an object or method it does not find.
void setMissing(TBasisSetItem &Item)
{
    // IsGroup, Object, UnitText, MethodOID and PeriodType are not touched here; a caller that
    // needs them reset does so itself.
    Item.Name = missingObjectText();
    Item.WorkType = TWorkType::wtCleaning;
    Item.Cost = 0;
    Item.Times.fill(0);
    Item.Comment.clear();
    Item.FreqText.clear();
    Item.FreqCount = 0;
    Item.FreqKind = TFreqPeriodType::fptNoPeriodType;
}

// Work type, cost, times at Level, comment and the frequency for Profile of Method.
void takeMethod(TObjectMethod &Method, int Level, const TFreqProfile *Profile, TBasisSetItem &Item)
{
    Item.WorkType = Method.GetWorkType();
    Item.Cost = Method.GetCost();
    // Times are numbered from 1 in the method and from 0 in the item, so time 3 lands in Times[2].
    for (int t = 1; t <= 5; ++t)
        Item.Times[std::size_t(t - 1)] = Method.GetTime(t, Level);
    Item.Comment = Method.GetComment();
    if (const TObjectFreq *freq = Method.GetTObjectFreqList()->FindItem(Profile)) {
        Item.FreqCount = freq->GetMultiplyDivide();
        Item.FreqKind = freq->GetFrequencyType();
        Item.FreqText = TStdFunctions::FormatFrequencyText(Item.FreqCount, Item.FreqKind);
        Item.PeriodType = freq->GetPeriodType();
    } else {
        // No frequency for this profile: all four fields are cleared, or the item would still show
        // those of an earlier lookup.
        Item.FreqText.clear();
        Item.FreqCount = 0;
        Item.FreqKind = TFreqPeriodType::fptNoPeriodType;
        Item.PeriodType = TPeriodType::ptNone;
    }
}

TObjectBaseSet *objectSetOf(const TBasisSet *Basis, TObjectType ObjectType)
{
    return Basis ? Basis->ObjectSet(ObjectType) : nullptr;
}

TCustomObject *findObject(TObjectBaseSet &Set, const QString &ObjectID)
{
    // The cast is unchecked and relies on the list holding only TCustomObject items; a null result
    // stays null.
    return static_cast<TCustomObject *>(Set.GetObjectList()->GetItemByID(ObjectID));
}

} // namespace

void TCalcModel::SetKeepLookups(bool Value)
{
    // Switching on or off drops everything kept. The two last-lookup pointers point into m_lookups
    // and would dangle after the clear if they were not reset with it.
    m_keepLookups = Value;
    m_lookups.clear();
    m_lastLookupID = nullptr;
    m_lastLookups = nullptr;
    m_keptObjectSets = {};
    m_keptDepartments.clear();
}

TObjectBaseSet *TCalcModel::objectSet(TObjectType ObjectType) const
{
    const auto t = std::size_t(Ord(ObjectType));
    if (!m_keepLookups || t >= m_keptObjectSets.Sets.size())
        return objectSetOf(m_basisSet, ObjectType);
    TKeptObjectSets &kept = m_keptObjectSets;
    // Sets kept for another basis set are dropped as a whole, bits included; only the pointer is
    // compared.
    if (kept.BasisSet != m_basisSet)
        kept = {m_basisSet, 0, {}};
    const auto bit = std::uint8_t(1u << t);
    // The bit records that the type was asked for, so a null set is remembered too. Ordinal 2 uses
    // bit value 4, and the byte has room for ordinals 0 to 7.
    if (!(kept.Known & bit)) {
        kept.Sets[t] = objectSetOf(m_basisSet, ObjectType);
        kept.Known |= bit;
    }
    return kept.Sets[t];
}

bool TCalcModel::LookupObject(TObjectType ObjectType, const QString &ObjectID, TBasisSetItem &Item) const
{
    return lookupObject(objectSet(ObjectType), ObjectType, ObjectID, Item);
}

// False comes back in two ways: without an object set Item is left as it was, while an unknown ID
// fills it with the missing-object values.
bool TCalcModel::lookupObject(TObjectBaseSet *Set, TObjectType ObjectType, const QString &ObjectID,
                              TBasisSetItem &Item) const
{
    if (ObjectID.isEmpty()) {
        Item.Name.clear();
        return true;
    }
    if (!Set)
        return false;
    const TFreqProfile *profile = GetFreqProfile(ObjectType);
    std::vector<TLookupEntry> *kept = nullptr;
    // On a miss keptObject still points kept at the entries of this ID, which the push_back
    // further down uses; with keeping off kept stays null.
    if (m_keepLookups)
        if (const TBasisSetItem *found = keptObject(ObjectType, ObjectID, kept)) {
            // Every field a found object with a base method writes; the method OID is left.
            const std::int32_t methodOID = Item.MethodOID;
            Item = *found;
            Item.MethodOID = methodOID;
            return true;
        }
    TCustomObject *object = findObject(*Set, ObjectID);
    if (!object) {
        Item.IsGroup = false;
        Item.Object = nullptr;
        Item.UnitText = QStringLiteral("?");
        setMissing(Item);
        return false;
    }
    Item.IsGroup = object->InheritsFrom(TGroupObject::StaticClassInfo());
    Item.Object = object;
    Item.Name = object->GetText();
    Item.UnitText = object->GetUnitText();
    // Without a base method the work type, cost, times and frequency stay as the caller passed
    // them. Such an item is not kept, since those leftovers would be handed to other callers.
    if (TObjectMethod *base = object->GetBaseMethod()) {
        takeMethod(*base, m_furnishLevel, GetFreqProfile(ObjectType), Item);
        if (kept)
            kept->push_back({ObjectType, m_furnishLevel, profile, m_basisSet, Item});
    }
    return true;
}

// The result points into the entry vector of this ID, so it holds only until another entry is
// added for the same ID or the lookups are cleared.
const TBasisSetItem *TCalcModel::keptObject(TObjectType ObjectType, const QString &ObjectID,
                                            std::vector<TLookupEntry> *&Entries) const
{
    // Repeated lookups of one ID skip the map search. The pointers stay good while the map grows,
    // because its nodes do not move. A new ID gets an empty entry list even if no object is found
    // for it later.
    if (!m_lastLookupID || *m_lastLookupID != ObjectID) {
        const auto entry = m_lookups.try_emplace(ObjectID).first;
        m_lastLookupID = &entry->first;
        m_lastLookups = &entry->second;
    }
    Entries = m_lastLookups;
    const TFreqProfile *profile = GetFreqProfile(ObjectType);
    // One ID can have several entries: looked up at furnish levels 1 and 2, it has one for each,
    // since the level picks the times and the profile picks the frequency.
    for (const TLookupEntry &entry : *Entries)
        if (entry.ObjectType == ObjectType && entry.FurnishLevel == m_furnishLevel && entry.Profile == profile &&
            entry.BasisSet == m_basisSet)
            return &entry.Item;
    return nullptr;
}

bool TCalcModel::LookupObjectMethod(TObjectType ObjectType, const QString &ObjectID, const QString &MethodID,
                                    TBasisSetItem &Item) const
{
    // The missing values go in first, so each early return of false below leaves a complete "not
    // found" item.
    Item.MethodOID = -1;
    setMissing(Item);
    TObjectBaseSet *set = objectSet(ObjectType);
    if (ObjectID.isEmpty()) {
        Item.Name.clear();
        return true;
    }
    if (!set)
        return false;
    TCustomObject *object = findObject(*set, ObjectID);
    if (!object)
        return false;
    TObjectMethod *method = object->GetObjectMethodList()->FindItem(MethodID);
    // An entry in the object's list that has no method behind it counts as not found.
    if (!method || !method->GetMethod())
        return false;
    Item.MethodOID = method->GetOID();
    Item.Name = method->GetText();
    takeMethod(*method, m_furnishLevel, GetFreqProfile(ObjectType), Item);
    return true;
}

namespace {
// The time of the basis set's time set of ObjectType (1-5); 0 for any other set.
double timeOfSet(int TimeSet, const TBasisSetItem &Item)
{
    return TimeSet >= 1 && TimeSet <= 5 ? Item.Times[std::size_t(TimeSet - 1)] : 0;
}
} // namespace

bool TCalcModel::LookupObjectTime(TObjectType ObjectType, const QString &ObjectID, TBasisSetItem &Item,
                                  double &Time) const
{
    // The object set is looked up once for both.
    TObjectBaseSet *set = objectSet(ObjectType);
    // An unknown ID zeroes the times, so Time becomes 0 then; with an empty ID or no object set
    // Time keeps the caller's value.
    const bool found = lookupObject(set, ObjectType, ObjectID, Item);
    if (!ObjectID.isEmpty() && set)
        Time = timeOfSet(m_elements->GetTimeSetID(ObjectType), Item);
    return found;
}

void TCalcModel::LookupObjectTimeOf(TElementInput &Input) const
{
    // A kept object's values go to the input as they are; any other lookup writes an item that
    // starts from the input's values.
    TObjectBaseSet *set = objectSet(Input.ObjectType);
    std::vector<TLookupEntry> *entries = nullptr;
    // The conditions match the early exits of lookupObject, so the short way is taken only where
    // the full one would also reach its kept entries. After a miss entries is not used: the full
    // lookup below searches again and keeps what it finds.
    if (const TBasisSetItem *kept = m_keepLookups && set && !Input.IDText.isEmpty()
                                        ? keptObject(Input.ObjectType, Input.IDText, entries)
                                        : nullptr) {
        Input.NameText = kept->Name;
        Input.UnitText = kept->UnitText;
        Input.WorkType = kept->WorkType;
        Input.Cost = kept->Cost;
        Input.GlobalFreqText = kept->FreqText;
        Input.GlobalFreqCount = kept->FreqCount;
        Input.GlobalFreqKind = kept->FreqKind;
        Input.GlobalPeriodType = kept->PeriodType;
        Input.Time = timeOfSet(m_elements->GetTimeSetID(Input.ObjectType), *kept);
        return;
    }
    TBasisSetItem item = TakeLookupItem(Input);
    LookupObjectTime(Input.ObjectType, Input.IDText, item, Input.Time);
    PutLookupItem(std::move(item), Input);
}

// Moves the texts out of Input, so they must not be read there until PutLookupItem has put them
// back. IDText is not moved and can still serve as the key in between.
TBasisSetItem TakeLookupItem(TElementInput &Input)
{
    TBasisSetItem item;
    item.Name = std::move(Input.NameText);
    item.UnitText = std::move(Input.UnitText);
    item.WorkType = Input.WorkType;
    item.Cost = Input.Cost;
    item.FreqText = std::move(Input.GlobalFreqText);
    item.FreqCount = Input.GlobalFreqCount;
    item.FreqKind = Input.GlobalFreqKind;
    item.PeriodType = Input.GlobalPeriodType;
    return item;
}

// Only fields that have a place in the input return; Comment, Times, Object and MethodOID of the
// item are not copied.
void PutLookupItem(TBasisSetItem &&Item, TElementInput &Input)
{
    Input.NameText = std::move(Item.Name);
    Input.UnitText = std::move(Item.UnitText);
    Input.WorkType = Item.WorkType;
    Input.Cost = Item.Cost;
    Input.GlobalFreqText = std::move(Item.FreqText);
    Input.GlobalFreqCount = Item.FreqCount;
    Input.GlobalFreqKind = Item.FreqKind;
    Input.GlobalPeriodType = Item.PeriodType;
}

bool TCalcModel::LookupObjectMethodTime(TObjectType ObjectType, const QString &ObjectID, const QString &MethodID,
                                        TBasisSetItem &Item, double &Time) const
{
    // A method that is not found leaves zeroed times, so Time becomes 0 rather than keeping an
    // earlier value.
    const bool found = LookupObjectMethod(ObjectType, ObjectID, MethodID, Item);
    if (!ObjectID.isEmpty() && objectSet(ObjectType))
        Time = timeOfSet(m_elements->GetTimeSetID(ObjectType), Item);
    return found;
}

} // namespace kv::calc
