#pragma once
// The read-only columns that tell where a row level belongs: the customer group, customer,
// building and building floor above it, its full chapter number, and the database the data comes
// from. Writing into them changes nothing.

#include "app/properties/columns/PropManagers.h"
#include "domain/vocabulary/DomainEnums.h"

namespace kv::props {

class TOwnerInfoColumn : public TColumn {
public:
    explicit TOwnerInfoColumn(TPropManager &Manager);
    bool SetValue(TBaseObject *, const QVariant &) override { return false; }
};

// The identifications from the root down to the row level, joined by ".".
class TChapterIdentificationColumn : public TOwnerInfoColumn {
public:
    using TOwnerInfoColumn::TOwnerInfoColumn;
    QString GetText(TBaseObject *Row) override;
};

// The last element of the collector's data path.
class TDatabaseNameColumn : public TOwnerInfoColumn {
public:
    using TOwnerInfoColumn::TOwnerInfoColumn;
    QString GetText(TBaseObject *Row) override;
    // The text after the last "\", "/" or ":" of Path.
    static QString LastPathElement(const QString &Path);
};

// The data path; on the server flavour "[SQL Server]\" before it.
class TDatabasePathAndNameColumn : public TOwnerInfoColumn {
public:
    using TOwnerInfoColumn::TOwnerInfoColumn;
    QString GetText(TBaseObject *Row) override;
};

// Which owner a column looks for, and what it shows of it.
enum class TOwnerFamily : std::uint8_t { ofCustomerGroup, ofCustomer, ofBuilding, ofBuildingFloor };
enum class TOwnerValue : std::uint8_t { ovID, ovNumber, ovIdentification, ovName, ovIDAndName };

// The nearest level of the family's kind at or above the row; failing that the highest level of
// its part kind passed on the way (a building part chain without a building shows its top part).
class TOwnerIdentityColumn : public TOwnerInfoColumn {
public:
    QString GetText(TBaseObject *Row) override;
    // The level whose value the family shows for Level; nullptr when none.
    static TLevel *OwnerOf(TLevel &Level, TOwnerFamily Family);

protected:
    TOwnerIdentityColumn(TPropManager &Manager, TOwnerFamily Family, TOwnerValue Value)
        : TOwnerInfoColumn(Manager), m_family(Family), m_value(Value)
    {
    }

private:
    TOwnerFamily m_family;
    TOwnerValue m_value;
};

template <TOwnerFamily F, TOwnerValue V> using TOwnerColumn = TFixedColumn<TOwnerIdentityColumn, F, V>;

using TCustomerGroupIDColumn = TOwnerColumn<TOwnerFamily::ofCustomerGroup, TOwnerValue::ovID>;
using TCustomerGroupNumberColumn = TOwnerColumn<TOwnerFamily::ofCustomerGroup, TOwnerValue::ovNumber>;
using TCustomerGroupNameColumn = TOwnerColumn<TOwnerFamily::ofCustomerGroup, TOwnerValue::ovName>;
using TCustomerGroupIDAndNameColumn = TOwnerColumn<TOwnerFamily::ofCustomerGroup, TOwnerValue::ovIDAndName>;
using TCustomerIDColumn = TOwnerColumn<TOwnerFamily::ofCustomer, TOwnerValue::ovID>;
using TCustomerNumberColumn = TOwnerColumn<TOwnerFamily::ofCustomer, TOwnerValue::ovNumber>;
using TCustomerIdentificationColumn = TOwnerColumn<TOwnerFamily::ofCustomer, TOwnerValue::ovIdentification>;
using TCustomerNameColumn = TOwnerColumn<TOwnerFamily::ofCustomer, TOwnerValue::ovName>;
using TCustomerIDAndNameColumn = TOwnerColumn<TOwnerFamily::ofCustomer, TOwnerValue::ovIDAndName>;
using TBuildingIDColumn = TOwnerColumn<TOwnerFamily::ofBuilding, TOwnerValue::ovID>;
using TBuildingNumberColumn = TOwnerColumn<TOwnerFamily::ofBuilding, TOwnerValue::ovNumber>;
using TBuildingIdentificationColumn = TOwnerColumn<TOwnerFamily::ofBuilding, TOwnerValue::ovIdentification>;
using TBuildingNameColumn = TOwnerColumn<TOwnerFamily::ofBuilding, TOwnerValue::ovName>;
using TBuildingIDAndNameColumn = TOwnerColumn<TOwnerFamily::ofBuilding, TOwnerValue::ovIDAndName>;
using TBuildingFloorIDColumn = TOwnerColumn<TOwnerFamily::ofBuildingFloor, TOwnerValue::ovID>;
using TBuildingFloorNumberColumn = TOwnerColumn<TOwnerFamily::ofBuildingFloor, TOwnerValue::ovNumber>;
using TBuildingFloorIdentificationColumn = TOwnerColumn<TOwnerFamily::ofBuildingFloor, TOwnerValue::ovIdentification>;
using TBuildingFloorNameColumn = TOwnerColumn<TOwnerFamily::ofBuildingFloor, TOwnerValue::ovName>;
using TBuildingFloorIDAndNameColumn = TOwnerColumn<TOwnerFamily::ofBuildingFloor, TOwnerValue::ovIDAndName>;

} // namespace kv::props
