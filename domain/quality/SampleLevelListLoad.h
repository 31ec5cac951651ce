#pragma once
// The bulk load of an inspection's sampled rooms on the server flavour: three selects (rooms,
// scale records, hygiene records) instead of one read per object; the rooms and their records are
// then built from the rows in memory while the loading flags keep every object from reading or
// writing itself.

#include <cstdint>

namespace kv {

class TDataBaseTable;
class TSampleLevel;
class TSampleLevelList;

// Fills List (owned by a stored inspection) from the database and marks it loaded.
void LoadSampleLevelsFromDbTable(TSampleLevelList &List);
// Adds one room per row of Rows whose "Previous" is OwnerOID, in row order.
void AddSampleLevelsToSampleLevelList(TSampleLevelList &List, const TDataBaseTable &Rows, TDataBaseTable &Scales,
                                      std::int32_t OwnerOID, TDataBaseTable &Hygiene);

} // namespace kv
