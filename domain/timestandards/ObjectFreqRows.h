#pragma once
// The frequency rows of the object-method bulk load (internal to the frequency and method units):
// the columns are looked up once per table and the profiles a row names once per load.

#include <QString>

#include <utility>
#include <vector>

namespace kv {

class TBaseList;
class TDataBaseTable;
class TFreqProfile;
class TObjectFreqList;

struct TObjectFreqColumns {
    explicit TObjectFreqColumns(const TDataBaseTable &Table);
    int IDX, Profile, Locked, MultiplyDivide, Type, Period, SetID, ObjectID, MethodID;
};

// The profiles of one set by the exact text a row names; nullptr when the list has none.
class TFreqProfileLookup {
public:
    explicit TFreqProfileLookup(TBaseList *Profiles) : m_profiles(Profiles) {}
    TFreqProfile *Find(const QString &UserID);
    bool Empty() const { return !m_profiles; }

private:
    TBaseList *m_profiles;
    std::vector<std::pair<QString, TFreqProfile *>> m_found;
};

// Adds the frequencies of rows First … Last - 1 to List (inside its BeginInit); rows naming no
// profile of the set are left out.
void LoadObjectFreqRows(TObjectFreqList &List, const TDataBaseTable &Table, const TObjectFreqColumns &Columns,
                        int First, int Last, TFreqProfileLookup &Profiles);

} // namespace kv
