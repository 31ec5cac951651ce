#pragma once
// The mappers of the tables Departments (a customer's department trees) and LevelDepartment (a
// level's assignment to one department per dimension).

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TDepartmentProxy : public TProxyNotifyer {
    KV_CLASS(TDepartmentProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;
};

class TLevelDepartmentProxy : public TProxyNotifyer {
    KV_CLASS(TLevelDepartmentProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;
};

} // namespace kv
