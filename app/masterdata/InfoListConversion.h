#pragma once
// The info-list conversion's step: the connections of a level and of its plans renamed after a
// conversion file.
//
// The conversion file is an INI file with one section per master-data list; each key is the user
// ID a connection names now, its value the user ID it is to name from now on:
//
//   [BasisModel]      the level's basis model (point 0)
//   [FloorType]       the floor type of the level's floor line (point 1)
//   [ServiceProfile]  the service profile of each target plan (point 2)
//   [QualityProfile]  the quality profile of each target plan (point 3)
//   [FreqProfile]     the frequency profiles of each target plan, per kind (points 4 to 10)
//   [HygienicRoomType] the level's hygienic room type (point 11)
//
// Sections and IDs are matched regardless of case. A connection the file does not list stays as it
// is; one renamed to an ID that the customer's basis set does not hold is an error, and nothing of
// that connection changes.

#include "app/masterdata/BatchRun.h"
#include "domain/vocabulary/DomainEnums.h"

#include <QString>

#include <memory>

namespace kv {

class TCustomer;
class TLevel;
class TMemIniFile;

inline constexpr int kConversionPointCount = 12;

class TInfoListConversion {
public:
    // Reads FileName; raises Exception when the file cannot be read or renames nothing.
    TInfoListConversion(const QString &FileName, const TBatchItems &Points);
    ~TInfoListConversion();
    TInfoListConversion(TInfoListConversion &&) noexcept;
    TInfoListConversion &operator=(TInfoListConversion &&) noexcept;

    // The ID the file gives for Old in Section; empty when it does not rename Old.
    QString Renamed(const QString &Section, const QString &Old) const;

    // The checked points of the level itself (basis model, floor type, hygienic room type); true
    // when a connection changed. Errors propagate after the connections before them changed.
    bool ConvertLevel(TLevel &Level);
    // The checked points 2 to 10 on Level's plan of PlanType (made when Customer uses it). Marks
    // Customer for recalculation of PlanType when the plan changed or LevelChanged. Errors propagate.
    void ConvertPlanType(TLevel &Level, TCustomer &Customer, TPlanType PlanType, bool LevelChanged);

private:
    std::unique_ptr<TMemIniFile> m_file;
    TBatchItems m_points;
};

} // namespace kv
