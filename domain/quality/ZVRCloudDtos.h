#pragma once
// Transfer objects for exchanging levels with the cloud service: a parser of the UTC time stamps a
// web service writes, an owning list of coordinate points and the plain transfer classes. Nothing
// else in the system uses them yet.

#include "platform/rtl/DateUtils.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace kv {

// A time stamp "yyyy-mm-ddThh:nn:ss[.f…][Z|±hh[:mm|mm]]" (a blank may stand for the T).
class TUTCDateTime {
public:
    std::uint16_t Year = 1900, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0, MilliSecond = 0;
    // The fraction of a second as written (up to eight digits).
    double Fraction = 0;
    // 0 an unrecognised zone designator, 1 none, 2 UTC, 3 an explicit offset.
    std::uint8_t ZoneKind = 0;
    // The explicit offset, both parts with its sign.
    std::int32_t OffsetHours = 0, OffsetMinutes = 0;

    // Fills the fields from Text; false (fields untouched) unless a T or a blank stands at
    // position 11, false also when the text cannot be read.
    bool SplitUTCString(const QString &Text);
    // The fields of Text as local time of this computer, taking the zone rules in force at that
    // instant; a text without a zone, or one that does not parse, leaves what was parsed.
    // Raises EConvertError for an impossible date or time.
    void UTCToNative(const QString &Text);
    // The fields as one date-time; 0 for ZoneKind 0. Raises EConvertError for an impossible date.
    TDateTime AsDateTime() const;
};

// Plain transfer classes; the cloud exchange gives them their members.
class TBaseDto {
public:
    virtual ~TBaseDto() = default;
};
class TMainBaseDto : public TBaseDto {};
class TLevelDto : public TMainBaseDto {};
class TLevelInfoDto {};
class TCoordinateGroupDto {};
class TCoordinatePointDto {};

// An owning list of coordinate points.
class TCoordinatePointArray {
public:
    // A new point at the end / at Index (0 … count); the array owns it.
    TCoordinatePointDto *Add();
    TCoordinatePointDto *Insert(int Index);
    // Frees the point at Index.
    void Delete(int Index);
    // Frees every point.
    void Clear() { m_points.clear(); }
    int GetCount() const { return int(m_points.size()); }
    // The point at Index; raises std::out_of_range outside the array.
    TCoordinatePointDto *GetItems(int Index) const { return m_points.at(std::size_t(Index)).get(); }

private:
    std::vector<std::unique_ptr<TCoordinatePointDto>> m_points;
};

} // namespace kv
