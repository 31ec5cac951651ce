#include "persistence/mappers/CalendarProxy.h"

#include "persistence/mappers/MapperHelpers.h"

#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/PeriodProfiles.h"

namespace kv {

KV_IMPLEMENT_CLASS(TCalendarProxy, TNotAutoOID, nullptr)
KV_IMPLEMENT_CLASS(TCalendarDataProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TPeriodProfileProxy, TNotAutoOID, nullptr)

namespace {

using F = TFieldType;

template <typename Fn> void guarded(const TProxyObject &M, const char *Verb, Fn &&Body)
{
    try {
        Body();
    } catch (const std::exception &e) {
        throw Exception(QLatin1String(Verb) + M.ClassName() + QStringLiteral(" with message: ") + MapperFailureText(e));
    }
}

// Declares the property-bound columns of the table: each moves the published property of its
// own name (or of the given one).
void bound(TAttributeList &A, std::initializer_list<std::tuple<const char *, F, int, const char *>> Columns)
{
    for (const auto &[name, type, size, property] : Columns)
        A.AddItem(QLatin1String(name), QLatin1String(property), type, size);
}

void appendNumber(QString &Line, const TCustomPersistent *Obj)
{
    if (auto *o = dynamic_cast<const TBaseObject *>(Obj))
        Line += QStringLiteral(", \"UserID: %1\"").arg(o->GetOID());
}

// The number read back from the line's "UserID" item, set between EndInit and BeginInit so that
// the profile takes it as its OID.
void importNumber(TProxyObject &M, const QString &Line, TCustomPersistent *Obj)
{
    auto *o = dynamic_cast<TBaseObject *>(Obj);
    if (!o)
        return;
    QString number;
    M.ExtractValue(Line, QStringLiteral("UserID"), number);
    o->EndInit();
    o->SetUserID(number);
    o->BeginInit();
}

} // namespace

// ---- TCalendarProxy ---------------------------------------------------------------------------------

void TCalendarProxy::SetProperties()
{
    TNotAutoOID::SetProperties();
    SetObjectClass(&TCalendarProfile::StaticClassInfo());
    SetListClass(&TCalendarProfileList::StaticClassInfo());
    IncludeOption(TProxyOption::poListLoadAll);
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("Calendars"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("ID"), F::ftInteger, 0, true);
    a.AddAttribute(QStringLiteral("Name"), F::ftString, 50);
}

void TCalendarProxy::GetValues(TCustomPersistent *Obj)
{
    auto *c = dynamic_cast<TCalendarProfile *>(Obj);
    if (!c)
        return;
    guarded(*this, "Error writing ", [&] { KeyToOID(*this, c); });
    TNotAutoOID::GetValues(Obj); // the name, by property
}

void TCalendarProxy::SetValues(TCustomPersistent *Obj)
{
    auto *c = dynamic_cast<TCalendarProfile *>(Obj);
    if (!c)
        return;
    TNotAutoOID::SetValues(Obj);
    Attributes().GetItem(0)->SetAsInteger(c->GetOID());
}

void TCalendarProxy::UpdateKeys(TCustomPersistent *Obj) { KeyToOID(*this, Obj); }

void TCalendarProxy::DoAfterExport(QString &Line, TCustomPersistent *Obj)
{
    TNotAutoOID::DoAfterExport(Line, Obj);
    appendNumber(Line, Obj);
}

void TCalendarProxy::DoImport(const QString &Line, const QString &ConverterChar, TCustomPersistent *Obj)
{
    TNotAutoOID::DoImport(Line, ConverterChar, Obj);
    importNumber(*this, Line, Obj);
}

// ---- TCalendarDataProxy -----------------------------------------------------------------------------

namespace {
enum TCalendarDataColumn { dCalendarID = 1, dCalendarYear };
} // namespace

void TCalendarDataProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetObjectClass(&TCalendarData::StaticClassInfo());
    SetListClass(&TCalendarDataList::StaticClassInfo());
    SetOwnerClass(&TCalendarProfile::StaticClassInfo());
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("CalendarData"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    a.AddAttribute(QStringLiteral("CalendarID"), F::ftInteger, 0, false, true, true);
    bound(a, {{"CalendarYear", F::ftInteger, 0, "Year"},
              {"Sunday_Ordinary", F::ftInteger, 0, "SundayOrdinary"},
              {"Thursday_Holidays", F::ftInteger, 0, "ThursdayHolidays"},
              {"Saturday_Ordinary", F::ftInteger, 0, "SaturdayOrdinary"},
              {"Monday_Holidays", F::ftInteger, 0, "MondayHolidays"},
              {"Tuesday_Ordinary", F::ftInteger, 0, "TuesdayOrdinary"},
              {"Saturday_Holidays", F::ftInteger, 0, "SaturdayHolidays"},
              {"Wednesday_Ordinary", F::ftInteger, 0, "WednesdayOrdinary"},
              {"Wednesday_Holidays", F::ftInteger, 0, "WednesdayHolidays"},
              {"Thursday_Ordinary", F::ftInteger, 0, "ThursdayOrdinary"},
              {"Sunday_Holidays", F::ftInteger, 0, "SundayHolidays"},
              {"Monday_Ordinary", F::ftInteger, 0, "MondayOrdinary"},
              {"Friday_Ordinary", F::ftInteger, 0, "FridayOrdinary"},
              {"Friday_Holidays", F::ftInteger, 0, "FridayHolidays"},
              {"Tuesday_Holidays", F::ftInteger, 0, "TuesdayHolidays"},
              {"Weeks", F::ftFloat, 0, "Weeks"},
              {"Months", F::ftFloat, 0, "Months"}});
    for (int i = dCalendarYear; i < a.GetCount(); ++i)
        a.GetItem(i)->SetDirectLoad(true);
    a.GetItem(dCalendarYear)->SetNullValue(0);
    TIndexItem *index = a.IndexList().Add();
    index->Name = QStringLiteral("idxCalendarID");
    index->Attributes().Add(a.GetItem(dCalendarID));
    SetIndexName(index->Name);
}

void TCalendarDataProxy::GetValues(TCustomPersistent *Obj)
{
    auto *d = dynamic_cast<TCalendarData *>(Obj);
    if (!d)
        return;
    guarded(*this, "Error writing ", [&] { GetOwner(d, Attributes().GetItem(dCalendarID)->GetAsInteger()); });
    TProxyObject::GetValues(Obj); // the year and its counts, by property
}

void TCalendarDataProxy::SetValues(TCustomPersistent *Obj)
{
    auto *d = dynamic_cast<TCalendarData *>(Obj);
    if (!d)
        return;
    TProxyObject::SetValues(Obj);
    StoreOwnKey(*this, Obj);
    Attributes().GetItem(dCalendarID)->SetAsInteger(OwnerOIDOrNone(*d));
}

void TCalendarDataProxy::InitValues(TBaseObject *Obj)
{
    TProxyObject::InitValues(Obj);
    if (auto *d = dynamic_cast<TCalendarData *>(Obj)) {
        TMapperStateScope scope(d, {TBaseStateMember::bsInitializing});
        d->SetYear(Attributes().GetItem(dCalendarYear)->GetAsInteger());
    }
}

void TCalendarDataProxy::DeleteList(TBaseList *List)
{
    if (!List)
        return;
    TMapperLock lock(*this);
    Attributes().ClearValues();
    const TBaseObject *calendar = List->OwnerRef();
    Attributes().GetItem(dCalendarID)->SetAsInteger(calendar ? calendar->GetOID() : -1);
    GetDataManager().DeleteList(this);
}

// ---- TPeriodProfileProxy ----------------------------------------------------------------------------

void TPeriodProfileProxy::SetProperties()
{
    TNotAutoOID::SetProperties();
    SetObjectClass(&TPeriodProfile::StaticClassInfo());
    SetListClass(&TPeriodProfileList::StaticClassInfo());
    IncludeOption(TProxyOption::poListLoadAll);
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("PeriodProfiles"));
    TAttributeList &a = Attributes();
    // The profile declares its other columns.
    a.AddAttribute(QStringLiteral("ID"), F::ftSmallint, 0, true);
}

void TPeriodProfileProxy::GetValues(TCustomPersistent *Obj)
{
    auto *p = dynamic_cast<TPeriodProfile *>(Obj);
    if (!p)
        return;
    guarded(*this, "Error writing ", [&] { KeyToOID(*this, p); });
    TNotAutoOID::GetValues(Obj); // the periods, their names and the profile's name, by property
}

void TPeriodProfileProxy::SetValues(TCustomPersistent *Obj)
{
    auto *p = dynamic_cast<TPeriodProfile *>(Obj);
    if (!p)
        return;
    TNotAutoOID::SetValues(Obj);
    Attributes().GetItem(0)->SetAsInteger(p->GetOID());
}

void TPeriodProfileProxy::UpdateKeys(TCustomPersistent *Obj) { KeyToOID(*this, Obj); }

bool TPeriodProfileProxy::Validate(TCustomPersistent *Obj)
{
    auto *p = dynamic_cast<TPeriodProfile *>(Obj);
    if (!p || p->GetOID() <= 0)
        return false;
    return p->GetInitializing() || !p->OwnerRef() || p->OwnerRef()->GetOID() > 0;
}

void TPeriodProfileProxy::DoAfterExport(QString &Line, TCustomPersistent *Obj)
{
    TNotAutoOID::DoAfterExport(Line, Obj);
    appendNumber(Line, Obj);
}

void TPeriodProfileProxy::DoImport(const QString &Line, const QString &ConverterChar, TCustomPersistent *Obj)
{
    TNotAutoOID::DoImport(Line, ConverterChar, Obj);
    importNumber(*this, Line, Obj);
}

} // namespace kv
