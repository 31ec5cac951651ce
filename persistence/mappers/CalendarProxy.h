#pragma once
// The mappers of the tables Calendars and PeriodProfiles, keyed by the profile's own number (its
// OID, also its user ID as text), and CalendarData, the years of a calendar.

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TCalendarProxy : public TNotAutoOID {
    KV_CLASS(TCalendarProxy)
public:
    using TNotAutoOID::TNotAutoOID;
    // Appends the number as the item "UserID".
    void DoAfterExport(QString &Line, TCustomPersistent *Obj) override;
    // The number comes back from the item "UserID".
    void DoImport(const QString &Line, const QString &ConverterChar, TCustomPersistent *Obj) override;
    void SetProperties() override;
    void UpdateKeys(TCustomPersistent *Obj) override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

class TCalendarDataProxy : public TProxyObject {
    KV_CLASS(TCalendarDataProxy)
public:
    using TProxyObject::TProxyObject;
    // Deletes every year of the list's calendar.
    void DeleteList(TBaseList *List) override;
    // A year made from its list row already knows its year.
    void InitValues(TBaseObject *Obj) override;
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

class TPeriodProfileProxy : public TNotAutoOID {
    KV_CLASS(TPeriodProfileProxy)
public:
    using TNotAutoOID::TNotAutoOID;
    void DoAfterExport(QString &Line, TCustomPersistent *Obj) override;
    void DoImport(const QString &Line, const QString &ConverterChar, TCustomPersistent *Obj) override;
    // A number above 0, and an owner (when there is one and the profile is not loading) with one.
    bool Validate(TCustomPersistent *Obj) override;
    void SetProperties() override;
    void UpdateKeys(TCustomPersistent *Obj) override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

} // namespace kv
