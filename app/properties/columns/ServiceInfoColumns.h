#pragma once
// The columns of a level's or basis model's service information: the service profile, the seven
// frequency profiles and the quality profile. The choices come from the context the catalogue
// sets; a typed identifier is looked up there.

#include "app/properties/columns/PropManagers.h"
#include "domain/vocabulary/DomainEnums.h"

namespace kv {
class TServiceInfo;
}

namespace kv::props {

// Dispatches to the service information of a level or a basis model; other rows show nothing
// and take nothing.
class TServiceInfoColumn : public TObjectColumn {
public:
    using TObjectColumn::TObjectColumn;
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *Row, const QVariant &Value) override;
    virtual QString GetServiceText(TServiceInfo &Info) = 0;
    // True when the association changed.
    virtual bool SetServiceValue(TServiceInfo &Info, const QVariant &Value) = 0;
};

// A stored profile is taken over with its frequency profiles, quality profile and programmes.
class TServiceProfileColumn : public TServiceInfoColumn {
public:
    using TServiceInfoColumn::TServiceInfoColumn;
    QString GetServiceText(TServiceInfo &Info) override;
    bool SetServiceValue(TServiceInfo &Info, const QVariant &Value) override;
};

// The frequency profile of one object type.
class TFreqProfileColumn : public TServiceInfoColumn {
public:
    QString GetServiceText(TServiceInfo &Info) override;
    bool SetServiceValue(TServiceInfo &Info, const QVariant &Value) override;

protected:
    TFreqProfileColumn(TPropManager &Manager, TObjectType Type, const TClassInfo &Class)
        : TServiceInfoColumn(Manager), m_type(Type), m_class(Class)
    {
    }

private:
    TObjectType m_type;
    const TClassInfo &m_class;
};

class TFloorFreqColumn : public TFreqProfileColumn {
public:
    explicit TFloorFreqColumn(TPropManager &Manager);
};
class TInventoryFreqColumn : public TFreqProfileColumn {
public:
    explicit TInventoryFreqColumn(TPropManager &Manager);
};
class TWallFreqColumn : public TFreqProfileColumn {
public:
    explicit TWallFreqColumn(TPropManager &Manager);
};
class TCeilingFreqColumn : public TFreqProfileColumn {
public:
    explicit TCeilingFreqColumn(TPropManager &Manager);
};
class TSupplTimeFreqColumn : public TFreqProfileColumn {
public:
    explicit TSupplTimeFreqColumn(TPropManager &Manager);
};
class TWindowFreqColumn : public TFreqProfileColumn {
public:
    explicit TWindowFreqColumn(TPropManager &Manager);
};
class TOutDoorFreqColumn : public TFreqProfileColumn {
public:
    explicit TOutDoorFreqColumn(TPropManager &Manager);
};

class TQualityProfileColumn : public TServiceInfoColumn {
public:
    using TServiceInfoColumn::TServiceInfoColumn;
    QString GetServiceText(TServiceInfo &Info) override;
    bool SetServiceValue(TServiceInfo &Info, const QVariant &Value) override;
};

} // namespace kv::props
