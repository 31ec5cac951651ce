#pragma once
// The column types a stored property is declared with (TPropInfo::StoredIn), so that a class
// beside which its columns are declared needs nothing of the persistence layer. What each type
// holds and how each back end stores it is the persistence layer's (persistence/data/FieldTypes.h).

#include <cstdint>

namespace kv {

// Column types; the ordinals are those the mappers declare and the back ends store.
enum class TFieldType : std::uint8_t {
    ftUnknown = 0, ftString = 1, ftSmallint = 2, ftInteger = 3, ftWord = 4, ftBoolean = 5, ftFloat = 6,
    ftCurrency = 7, ftBCD = 8, ftDate = 9, ftTime = 10, ftDateTime = 11, ftBytes = 12, ftVarBytes = 13,
    ftAutoInc = 14, ftBlob = 15, ftMemo = 16, ftGraphic = 17, ftFmtMemo = 18, ftParadoxOle = 19,
    ftDBaseOle = 20, ftTypedBinary = 21, ftCursor = 22, ftFixedChar = 23, ftWideString = 24,
    ftLargeint = 25, ftADT = 26, ftArray = 27, ftReference = 28, ftDataSet = 29, ftOraBlob = 30,
    ftOraClob = 31, ftVariant = 32, ftInterface = 33, ftIDispatch = 34, ftGuid = 35
};

} // namespace kv
