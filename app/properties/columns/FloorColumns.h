#pragma once
// The columns of a room's floor: its floor type (the object of its floor line), its furnish level
// and the 24 method slots of the floor line. The choices of the floor and method columns come
// from the customer's floor object set (filled by the catalogue's context).

#include "app/properties/columns/PropManagers.h"
#include "domain/vocabulary/DomainEnums.h"

namespace kv::props {

// The floor type; the empty entry deletes the floor line.
class TFloorColumn : public TObjectColumn {
public:
    using TObjectColumn::TObjectColumn;
    QString GetText(TBaseObject *Row) override;
    // False when the floor line already has that floor; else sets it (nullptr deletes) and true.
    bool SetValue(TBaseObject *Row, const QVariant &Value) override;
};

// The furnish level, a whole number from -128 to 127; anything else is rejected.
class TFurnishLevelColumn : public TRecalcColumn {
public:
    using TRecalcColumn::TRecalcColumn;
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *Row, const QVariant &Value) override;
};

// One method slot of the floor line; empty and not written without a floor line.
class TFloorMethodGeneralColumn : public TObjectColumn {
public:
    explicit TFloorMethodGeneralColumn(TPropManager &Manager, TModelFloorType Slot = TModelFloorType::mftNo)
        : TObjectColumn(Manager), m_slot(Slot)
    {
    }
    QString GetText(TBaseObject *Row) override;
    // False without a floor line or when the slot holds that method; else sets it (nullptr
    // empties the slot) and true.
    bool SetValue(TBaseObject *Row, const QVariant &Value) override;
    TModelFloorType GetSlot() const { return m_slot; }

private:
    TModelFloorType m_slot;
};

template <TModelFloorType S> using TFloorMethodColumn = TFixedColumn<TFloorMethodGeneralColumn, S>;

using TFloorMethodNormalMet1Period1Column = TFloorMethodColumn<TModelFloorType::mftNormalMet1P1>;
using TFloorMethodNormalMet2Period1Column = TFloorMethodColumn<TModelFloorType::mftNormalMet2P1>;
using TFloorMethodThoroughMet1Period1Column = TFloorMethodColumn<TModelFloorType::mftThoroughMet1P1>;
using TFloorMethodThoroughMet2Period1Column = TFloorMethodColumn<TModelFloorType::mftThoroughMet2P1>;
using TFloorMethodTrimMet1Period1Column = TFloorMethodColumn<TModelFloorType::mftTrimMet1P1>;
using TFloorMethodTrimMet2Period1Column = TFloorMethodColumn<TModelFloorType::mftTrimMet2P1>;
using TFloorMethodNormalMet1Period2Column = TFloorMethodColumn<TModelFloorType::mftNormalMet1P2>;
using TFloorMethodNormalMet2Period2Column = TFloorMethodColumn<TModelFloorType::mftNormalMet2P2>;
using TFloorMethodThoroughMet1Period2Column = TFloorMethodColumn<TModelFloorType::mftThoroughMet1P2>;
using TFloorMethodThoroughMet2Period2Column = TFloorMethodColumn<TModelFloorType::mftThoroughMet2P2>;
using TFloorMethodTrimMet1Period2Column = TFloorMethodColumn<TModelFloorType::mftTrimMet1P2>;
using TFloorMethodTrimMet2Period2Column = TFloorMethodColumn<TModelFloorType::mftTrimMet2P2>;
using TFloorMethodNormalMet1Period3Column = TFloorMethodColumn<TModelFloorType::mftNormalMet1P3>;
using TFloorMethodNormalMet2Period3Column = TFloorMethodColumn<TModelFloorType::mftNormalMet2P3>;
using TFloorMethodThoroughMet1Period3Column = TFloorMethodColumn<TModelFloorType::mftThoroughMet1P3>;
using TFloorMethodThoroughMet2Period3Column = TFloorMethodColumn<TModelFloorType::mftThoroughMet2P3>;
using TFloorMethodTrimMet1Period3Column = TFloorMethodColumn<TModelFloorType::mftTrimMet1P3>;
using TFloorMethodTrimMet2Period3Column = TFloorMethodColumn<TModelFloorType::mftTrimMet2P3>;
using TFloorMethodPeriodic1Met1Column = TFloorMethodColumn<TModelFloorType::mftPeriodic1Met1>;
using TFloorMethodPeriodic1Met2Column = TFloorMethodColumn<TModelFloorType::mftPeriodic1Met2>;
using TFloorMethodPeriodic2Met1Column = TFloorMethodColumn<TModelFloorType::mftPeriodic2Met1>;
using TFloorMethodPeriodic2Met2Column = TFloorMethodColumn<TModelFloorType::mftPeriodic2Met2>;
using TFloorMethodSpringMet1Column = TFloorMethodColumn<TModelFloorType::mftSpringMet1>;
using TFloorMethodSpringMet2Column = TFloorMethodColumn<TModelFloorType::mftSpringMet2>;

} // namespace kv::props
