#pragma once
// The frequency rows of the object-method bulk load (internal to the frequency and method units):
// the columns are looked up once per table and the profiles a row names once per load.

#include <QString>

#include <utility>
#include <vector>

namespace kv {

class TBaseList;
class TBaseObject;
class TDataBaseTable;
class TFreqProfile;
class TObjectFreqList;

struct TObjectFreqColumns {
    explicit TObjectFreqColumns(const TDataBaseTable &Table);
    // The frequency's other columns move by its published properties; the profile column names
    // the profile, which the loader finds in the set.
    int IDX, Profile, SetID, ObjectID, MethodID;
};

// The items of a list by the exact text a row names, kept from one object's rows to the next:
// every object of a set names the same few methods and profiles. The answers hold while the list
// has the same items, in the same order, under the same user IDs; otherwise they are asked again.
class TUserIDLookup {
public:
    // At the start of each object's rows: forgets the answers unless List is as it was.
    void Check(const TBaseList &List);
    // The list's item for UserID (TBaseList::GetItemByID); nullptr when it has none.
    TBaseObject *Find(TBaseList &List, const QString &UserID);

private:
    bool unchanged(const TBaseList &List) const;
    void remember(const TBaseList &List);

    const TBaseList *m_list = nullptr;
    std::vector<TBaseObject *> m_items;
    std::vector<QString> m_ids;
    std::vector<std::pair<QString, TBaseObject *>> m_found;
};

// The profiles of one set by the text a row names; nullptr when the set has no profile list.
class TFreqProfileLookup {
public:
    explicit TFreqProfileLookup(TBaseList *Profiles);
    TFreqProfile *Find(const QString &UserID);
    bool Empty() const { return !m_profiles; }

private:
    TBaseList *m_profiles;
};

// Adds the frequencies of rows First … Last - 1 to List (inside its BeginInit); rows naming no
// profile of the set are left out.
void LoadObjectFreqRows(TObjectFreqList &List, const TDataBaseTable &Table, const TObjectFreqColumns &Columns,
                        int First, int Last, TFreqProfileLookup &Profiles);

} // namespace kv
