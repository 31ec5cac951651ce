#pragma once
// Column types: the TFieldType ordinals that the mappers declare, and one table that says for each
// which attribute kind holds its value and how each back end stores it. The attributes and every
// dialect read this table; a new back end adds its columns to the rows, not a table of its own.

#include <cstddef>
#include <cstdint>
#include <iterator>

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

// The attribute class that holds a column's value (persistence/mapping/Attributes.h).
enum class TAttributeKind : std::uint8_t { Blob, Integer, Boolean, Float, DateTime, String };

// How the SQLite files store a value and read it back.
enum class TStorage : std::uint8_t { Integer, Boolean, Real, Text, Blob };

// One row of the field-type table.
struct TFieldTypeInfo {
    TFieldType Type;
    TAttributeKind Kind;
    // The file database (Paradox column types in SQLite files): the declared column type, "%1"
    // standing for the size and an empty text for none, and the storage of its values.
    const char *SqliteColumn;
    TStorage SqliteStorage;
};

namespace fieldtypes {

using FT = TFieldType;
using AK = TAttributeKind;
using ST = TStorage;

// Every ordinal of TFieldType, in ordinal order; the ordinals no back end distinguishes hold texts.
inline constexpr TFieldTypeInfo kTable[] = {
    {FT::ftUnknown, AK::Blob, "BLOB(%1,2)", ST::Blob},
    {FT::ftString, AK::String, "VARCHAR(%1)", ST::Text},
    {FT::ftSmallint, AK::Integer, "SMALLINT", ST::Integer},
    {FT::ftInteger, AK::Integer, "INTEGER", ST::Integer},
    {FT::ftWord, AK::Integer, "INTEGER", ST::Integer},
    {FT::ftBoolean, AK::Boolean, "BOOLEAN", ST::Boolean},
    {FT::ftFloat, AK::Float, "NUMERIC", ST::Real},
    {FT::ftCurrency, AK::Float, "MONEY", ST::Real},
    {FT::ftBCD, AK::String, "DECIMAL", ST::Text},
    {FT::ftDate, AK::DateTime, "DATE", ST::Real},
    {FT::ftTime, AK::DateTime, "TIME", ST::Real},
    {FT::ftDateTime, AK::DateTime, "TIMESTAMP", ST::Real},
    {FT::ftBytes, AK::String, "BYTES(%1)", ST::Blob},
    {FT::ftVarBytes, AK::String, "BYTES(%1)", ST::Blob},
    {FT::ftAutoInc, AK::Integer, "AUTOINC", ST::Integer},
    {FT::ftBlob, AK::Blob, "BLOB(%1,2)", ST::Blob},
    {FT::ftMemo, AK::String, "BLOB(%1,1)", ST::Text},
    {FT::ftGraphic, AK::Blob, "BLOB(%1,5)", ST::Blob},
    {FT::ftFmtMemo, AK::String, "BLOB(%1,3)", ST::Text},
    {FT::ftParadoxOle, AK::String, "BLOB(%1,4)", ST::Text},
    {FT::ftDBaseOle, AK::String, "", ST::Text},
    {FT::ftTypedBinary, AK::String, "BYTES(%1)", ST::Blob},
    {FT::ftCursor, AK::String, "", ST::Text},
    {FT::ftFixedChar, AK::String, "CHARACTER(%1)", ST::Text},
    {FT::ftWideString, AK::String, "VARCHAR(%1)", ST::Text},
    {FT::ftLargeint, AK::Integer, "INTEGER", ST::Integer},
    {FT::ftADT, AK::String, "", ST::Text},
    {FT::ftArray, AK::String, "", ST::Text},
    {FT::ftReference, AK::String, "", ST::Text},
    {FT::ftDataSet, AK::String, "", ST::Text},
    {FT::ftOraBlob, AK::String, "", ST::Text},
    {FT::ftOraClob, AK::String, "", ST::Text},
    {FT::ftVariant, AK::Blob, "BLOB(%1,2)", ST::Blob},
    {FT::ftInterface, AK::String, "", ST::Text},
    {FT::ftIDispatch, AK::String, "", ST::Text},
    {FT::ftGuid, AK::String, "", ST::Text},
};

// Ordinals beyond the enumeration (a stored ordinal of a newer program) are held as texts.
inline constexpr TFieldTypeInfo kOther = {FT::ftUnknown, AK::String, "", ST::Text};

constexpr bool InOrdinalOrder()
{
    for (std::size_t i = 0; i < std::size(kTable); ++i)
        if (std::size_t(kTable[i].Type) != i)
            return false;
    return std::size(kTable) == std::size_t(FT::ftGuid) + 1;
}
static_assert(InOrdinalOrder(), "one row per TFieldType, in ordinal order");

} // namespace fieldtypes

// The row of a field type; the ordinal counts modulo 128, as the stored ordinals always have.
constexpr const TFieldTypeInfo &FieldTypeInfo(TFieldType fieldType)
{
    const std::size_t ordinal = std::size_t(fieldType) % 128;
    return ordinal < std::size(fieldtypes::kTable) ? fieldtypes::kTable[ordinal] : fieldtypes::kOther;
}

} // namespace kv
