/*
 * Moves calendars, the years of a calendar and period profiles between objects and their table
 * rows. SetProperties declares each table; GetValues then fills an object from the mapper's
 * attribute list, and SetValues fills that list from an object. Calendars and period profiles are
 * keyed by their own number, so these mappers set the key by hand and leave the other columns to
 * the published properties. A calendar year has its own key and is tied to its calendar through
 * CalendarID. In object text the number travels as an extra item, handled after the base export or
 * import.
 */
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

// Runs Body and rethrows a standard exception as Exception, with the verb and the mapper's class
// name in front, so that a failing row tells which mapper had it. Anything not derived from
// std::exception passes through unchanged.
template <typename Fn> void guarded(const TProxyObject &M, const char *Verb, Fn &&Body)
{
    try {
        Body();
    } catch (const std::exception &e) {
        throw Exception(QLatin1String(Verb) + M.ClassName() + QStringLiteral(" with message: ") + MapperFailureText(e));
    }
}

void appendNumber(QString &Line, const TCustomPersistent *Obj)
{
    // An object with OID 7 adds the item "UserID: 7" behind a comma, so the base export has to
    // write its items first. An object that is no TBaseObject adds nothing.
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
    // SetValues addresses this key as item 0, so it has to stay the first column of the list.
    a.AddAttribute(QStringLiteral("ID"), F::ftInteger, 0, true);
    // The name is declared by the calendar's property (CalendarProfiles.cpp).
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
    // Stored after the base moves, so that the key column ends up holding the OID whatever those
    // moves put there.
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
// The place of CalendarID in the attribute list, with IDX at 0. It has to follow the order of the
// AddAttribute calls below.
enum TCalendarDataColumn { dCalendarID = 1 };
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
    // The year and its day counts are declared by the calendar year's properties (CalendarProfiles.cpp).
    TIndexItem *index = a.IndexList().Add();
    // The index covers the column that DeleteList fills to pick the years of one calendar.
    index->Name = QStringLiteral("idxCalendarID");
    index->Attributes().Add(a.GetItem(dCalendarID));
    SetIndexName(index->Name);
}

void TCalendarDataProxy::GetValues(TCustomPersistent *Obj)
{
    auto *d = dynamic_cast<TCalendarData *>(Obj);
    if (!d)
        return;
    // The stored CalendarID is the calendar's OID. The year gets its owner before its own
    // properties are moved.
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
        // The year is marked as initializing while SetYear runs, and the scope ends that state
        // when the block is left, so the setter can tell loading from an edit.
        TMapperStateScope scope(d, {TBaseStateMember::bsInitializing});
        d->SetYear(Attributes().AttByName(QStringLiteral("CalendarYear"))->GetAsInteger());
    }
}

void TCalendarDataProxy::DeleteList(TBaseList *List)
{
    if (!List)
        return;
    // The attribute list is shared by the mapper's operations, so it is locked and emptied first;
    // CalendarID is then the only value set for the deletion. The years of calendar 3 go with
    // CalendarID 3, and a list without an owner passes -1.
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
    // Profile 5 under an owner with OID 0 is refused, yet passes while it is initializing, when
    // the owner may not have its number yet. Without an owner it passes too.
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
    // The base import comes first; the number from the line is applied last and so decides the
    // OID.
    importNumber(*this, Line, Obj);
}

} // namespace kv
