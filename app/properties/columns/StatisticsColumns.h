#pragma once
// The read-only columns of values derived from a level: its photos, how its quality inspections
// went, its volume and its wall space. Writing into them changes nothing.

#include "app/properties/columns/AreaColumns.h"

namespace kv::props {

// A count of the level, shown as a plain integer.
class TCountColumn : public TColumn {
public:
    using TCounter = std::int32_t (*)(TLevel &);
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *, const QVariant &) override { return false; }

protected:
    TCountColumn(TPropManager &Manager, TCounter Count);

private:
    TCounter m_count;
};

class TImageCountColumn : public TCountColumn {
public:
    explicit TImageCountColumn(TPropManager &Manager);
};
class TInspectionCountColumn : public TCountColumn {
public:
    explicit TInspectionCountColumn(TPropManager &Manager);
};
class TInspectionAcceptanceCountColumn : public TCountColumn {
public:
    explicit TInspectionAcceptanceCountColumn(TPropManager &Manager);
};
class TInspectionRejectionCountColumn : public TCountColumn {
public:
    explicit TInspectionRejectionCountColumn(TPropManager &Manager);
};
class TInspectionNotFinishedCountColumn : public TCountColumn {
public:
    explicit TInspectionNotFinishedCountColumn(TPropManager &Manager);
};

// Accepted and not yet inspected per inspection, in percent, in the general number format
// (15 significant digits); "100" without inspections.
class TInspectionAcceptancePercentageColumn : public TColumn {
public:
    explicit TInspectionAcceptancePercentageColumn(TPropManager &Manager);
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *, const QVariant &) override { return false; }
};

// The image links of the level's photos in list order, one a line.
class TImageReferencesColumn : public TColumn {
public:
    explicit TImageReferencesColumn(TPropManager &Manager);
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *, const QVariant &) override { return false; }
};

// Height times net area, through the manager's volume formatting (a cubic unit, not the area one).
class TVolumeColumn : public TAreaColumn {
public:
    explicit TVolumeColumn(TPropManager &Manager);
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *, const QVariant &) override { return false; }
};

// Height times circumference: an area.
class TWallSpaceColumn : public TAreaColumn {
public:
    explicit TWallSpaceColumn(TPropManager &Manager);
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *, const QVariant &) override { return false; }
};

} // namespace kv::props
