#pragma once
// The cleaning passes of the preload over the object-set tables: rows without a set, without an
// identifier, or duplicated, are found in the sorted selection. Only when this user is the only one
// online are they deleted from the database (in one transaction, their IDX values logged);
// otherwise they are left out in memory only, so that a row another user has just added is never
// lost.

#include "domain/core/DataBaseTable.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace kv {

class TObjectBaseSet;
class TProxyBase;

enum class TCleanKind {
    ckMethods,        // "Methods": by ObjectType, SetID, ID
    ckFreqProfiles,   // "ObjectFreqProfiles": by SetID, ID
    ckObjects,        // "Objects": by ObjectType, SetID, ID
    ckObjectMethods,  // "ObjectMethods": by SetID, ObjectID, MethodID, IDX; the row with times stays
    ckObjectFreqs,    // "ObjectFreqs": by SetID, ObjectID, MethodID, FreqProfileID
};

// The set a row belongs to; nullptr when there is none.
using TSetOfRow = std::function<TObjectBaseSet *(const TDataBaseTable &Table, int Row)>;

class TPreloadCleaner {
public:
    TPreloadCleaner() = delete;

    // Sorts Table by the kind's keys (texts without case, so equal keys are adjacent).
    static void Sort(TDataBaseTable &Table, TCleanKind Kind);
    // The rows of the sorted Table that go, in table order.
    static std::vector<int> RowsToDelete(const TDataBaseTable &Table, TCleanKind Kind, const TSetOfRow &SetOf);
    // "Delete from \"Table\"\r\nWhere IDX in (...)" statements; a list is closed as soon as it has
    // grown beyond 1000 characters. The lists are joined from integers only.
    static QStringList DeleteStatements(const QString &TableName, const std::vector<std::int32_t> &Idx);
    // Table without the given rows.
    static TDataBaseTable WithoutRows(const TDataBaseTable &Table, const std::vector<int> &Rows);

    // Selects Where through Mapper into Table, sorts and cleans it until nothing is left to clean.
    // With Delete the rows are deleted in the database (in one transaction, reselecting after each
    // pass); without it they are only left out of Table. Returns the IDX values that went.
    static std::vector<std::int32_t> Clean(TProxyBase &Mapper, const QString &TableName, const QString &Where,
                                           TCleanKind Kind, const TSetOfRow &SetOf, bool Delete,
                                           TDataBaseTable &Table);
};

} // namespace kv
