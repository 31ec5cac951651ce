#pragma once
// Cost sheets as far as a customer holds them: the program's system sheets and the customer's
// master sheets made from them. The cost-sheet model completes these classes.

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"

namespace kv {

class TMasterSystemSheet : public TBaseObject {
    KV_CLASS(TMasterSystemSheet)
public:
    using TBaseObject::TBaseObject;
    // A new customer gets a master sheet of this system sheet.
    bool GetAutoCreate() const;
    void SetAutoCreate(bool Value);

protected:
    ~TMasterSystemSheet() override = default;

private:
    bool m_autoCreate = false;
};

class TMasterSystemSheetList : public TBaseList {
    KV_CLASS(TMasterSystemSheetList)
public:
    using TBaseList::TBaseList;

protected:
    ~TMasterSystemSheetList() override = default;
};

class TMasterSheet : public TBaseObject {
    KV_CLASS(TMasterSheet)
public:
    using TBaseObject::TBaseObject;

protected:
    ~TMasterSheet() override = default;
};

class TMasterSheetList : public TBaseList {
    KV_CLASS(TMasterSheetList)
public:
    using TBaseList::TBaseList;
    // For each system sheet with AutoCreate, in list order, adds a new master sheet copying it.
    void AssignSystemSheet(TBaseList *SystemSheets);

protected:
    ~TMasterSheetList() override = default;
};

} // namespace kv
