#pragma once
// The columns of the objects a level refers to: its basis model and window-cleaning basis model,
// its level type, hygienic room type and level, the room group of its model, its ten departments,
// the basis set of its customer, its three NIR hygiene profiles and its inspector. The choices of
// the customer-dependent ones come from the level-property manager's customer context.

#include "app/properties/columns/PropManagers.h"
#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/InspectionEnums.h"

namespace kv::props {

// A basis model of the level. A choice entry or a typed identifier of one of the level's
// customer's models assigns it (with what the model carries); an identifier no model has raises
// EPropException and changes nothing.
class TBasisModelRefColumn : public TObjectColumn {
public:
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *Row, const QVariant &Value) override;

protected:
    TBasisModelRefColumn(TPropManager &Manager, bool WindowCleaning) : TObjectColumn(Manager), m_wp(WindowCleaning) {}

private:
    bool m_wp;
};

using TBasisModelColumn = TFixedColumn<TBasisModelRefColumn, false>;
using TWPBasisModelColumn = TFixedColumn<TBasisModelRefColumn, true>;

// One entry of the level-type choices.
class TLevelTypeObj : public TObject {
public:
    explicit TLevelTypeObj(TLevelType Type) : m_type(Type) {}
    ~TLevelTypeObj() override = default;
    TLevelType GetLevelType() const { return m_type; }

private:
    TLevelType m_type;
};

// The level type by name ("Error!!!" for none of the fifteen). Read-only; a caller that writes
// anyway passes an entry's name: the type is taken only when it lies below the owner's and above
// every child's, so a building with floors never becomes a room.
class TLevelTypeColumn : public TRecalcColumn {
public:
    explicit TLevelTypeColumn(TPropManager &Manager);
    ~TLevelTypeColumn() override;
    QString GetText(TBaseObject *Row) override;
    // True when the level took the type.
    bool SetValue(TBaseObject *Row, const QVariant &Value) override;
    // The shown name of a type.
    static QString LevelTypeName(TLevelType Type);

private:
    std::vector<std::unique_ptr<TLevelTypeObj>> m_types;
};

// The level's hygienic room type; the choices are every room type, built on first use.
class THygienicRoomTypeColumn : public TObjectColumn {
public:
    explicit THygienicRoomTypeColumn(TPropManager &Manager);
    TStringList &GetChoices() override;
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *Row, const QVariant &Value) override;
};

// The hygienic level of the level's room type; empty without one.
class THygienicLevelColumn : public TObjectColumn {
public:
    explicit THygienicLevelColumn(TPropManager &Manager);
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *, const QVariant &) override { return false; }
};

// The room group of the level's basis model; empty without one.
class TRoomGroupColumn : public TObjectColumn {
public:
    explicit TRoomGroupColumn(TPropManager &Manager);
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *, const QVariant &) override { return false; }
};

// Department slot A … J of the level; the hint is the customer's own name of the grouping when
// it uses one.
class TDepartmentColumn : public TObjectColumn {
public:
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *Row, const QVariant &Value) override;
    QString GetHint(TBaseObject *Row) override;
    TDepartmentType GetDepartmentType() const { return m_type; }

protected:
    TDepartmentColumn(TPropManager &Manager, TDepartmentType Type) : TObjectColumn(Manager), m_type(Type) {}

private:
    TDepartmentType m_type;
};

template <TDepartmentType D> using TDepartmentSlotColumn = TFixedColumn<TDepartmentColumn, D>;
using TDepartmentAColumn = TDepartmentSlotColumn<TDepartmentType::dtDepA>;
using TDepartmentBColumn = TDepartmentSlotColumn<TDepartmentType::dtDepB>;
using TDepartmentCColumn = TDepartmentSlotColumn<TDepartmentType::dtDepC>;
using TDepartmentDColumn = TDepartmentSlotColumn<TDepartmentType::dtDepD>;
using TDepartmentEColumn = TDepartmentSlotColumn<TDepartmentType::dtDepE>;
using TDepartmentFColumn = TDepartmentSlotColumn<TDepartmentType::dtDepF>;
using TDepartmentGColumn = TDepartmentSlotColumn<TDepartmentType::dtDepG>;
using TDepartmentHColumn = TDepartmentSlotColumn<TDepartmentType::dtDepH>;
using TDepartmentIColumn = TDepartmentSlotColumn<TDepartmentType::dtDepI>;
using TDepartmentJColumn = TDepartmentSlotColumn<TDepartmentType::dtDepJ>;

// The basis set of the level's customer; read-only.
class TBasisSetColumn : public TObjectColumn {
public:
    explicit TBasisSetColumn(TPropManager &Manager);
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *, const QVariant &) override { return false; }
};

// NIR hygiene profile of one slot; typed identifiers are looked up in the customer's basis set.
// No recalculation.
class TNIRProfileColumn : public TObjectColumn {
public:
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *Row, const QVariant &Value) override;
    TNIRHygieneProfileType GetSlot() const { return m_slot; }

protected:
    TNIRProfileColumn(TPropManager &Manager, TNIRHygieneProfileType Slot);

private:
    TNIRHygieneProfileType m_slot;
};

template <TNIRHygieneProfileType S> using TNIRSlotColumn = TFixedColumn<TNIRProfileColumn, S>;
using TNIRPrimaryColumn = TNIRSlotColumn<TNIRHygieneProfileType::nptPrimary>;
using TNIRSecondaryColumn = TNIRSlotColumn<TNIRHygieneProfileType::nptSecondary>;
using TNIRTertiaryColumn = TNIRSlotColumn<TNIRHygieneProfileType::nptTertiary>;

// The level's inspector, one of the customer's personnel; no recalculation.
class TInspectorColumn : public TObjectColumn {
public:
    explicit TInspectorColumn(TPropManager &Manager);
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *Row, const QVariant &Value) override;
};

} // namespace kv::props
