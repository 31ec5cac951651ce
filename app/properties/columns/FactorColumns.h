#pragma once
// The columns of a level's factors per object type, whole percentages of its factor record. A
// text that is no whole number is rejected with EPropException and the factor kept.

#include "app/properties/columns/PropManagers.h"

namespace kv {
class TFactorInfo;
}

namespace kv::props {

class TFactorColumn : public TRecalcColumn {
public:
    using TGetter = std::int32_t (TFactorInfo::*)() const;
    using TSetter = void (TFactorInfo::*)(std::int32_t);
    QString GetText(TBaseObject *Row) override;
    // False for a non-level or an equal factor; else writes it and true. No range is enforced.
    bool SetValue(TBaseObject *Row, const QVariant &Value) override;

protected:
    TFactorColumn(TPropManager &Manager, TGetter Get, TSetter Set) : TRecalcColumn(Manager), m_get(Get), m_set(Set) {}

private:
    TGetter m_get;
    TSetter m_set;
};

class TFactorFloorColumn : public TFactorColumn {
public:
    explicit TFactorFloorColumn(TPropManager &Manager);
};
class TFactorInventoryColumn : public TFactorColumn {
public:
    explicit TFactorInventoryColumn(TPropManager &Manager);
};
class TFactorWallColumn : public TFactorColumn {
public:
    explicit TFactorWallColumn(TPropManager &Manager);
};
class TFactorCeilingColumn : public TFactorColumn {
public:
    explicit TFactorCeilingColumn(TPropManager &Manager);
};
class TFactorWindowColumn : public TFactorColumn {
public:
    explicit TFactorWindowColumn(TPropManager &Manager);
};
class TFactorSupplementaryTimeColumn : public TFactorColumn {
public:
    explicit TFactorSupplementaryTimeColumn(TPropManager &Manager);
};
class TFactorOutDoorColumn : public TFactorColumn {
public:
    explicit TFactorOutDoorColumn(TPropManager &Manager);
};

} // namespace kv::props
