// The records of a basis set's time standards and the free-standing master data: floor objects,
// floor methods, method times, inventory objects, frequency profiles, frequencies, basis-model
// furnishing, supplementary-time objects, instructions and program codes.
#include "import/records/RecordImporters.h"

#include "app/shell/bases/ProblemDomain.h"
#include "domain/core/Proxies.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/ObjectRelations.h"
#include "domain/planning/AltCalcInfos.h"
#include "domain/planning/Instructions.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/ProgramCodes.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/TimeStandardLists.h"
#include "domain/timestandards/WTSPInfos.h"
#include "persistence/libraries/KVCalendarInterface.h"
#include "persistence/settings/ProxySettings.h"
#include "persistence/settings/SystemSettings.h"

#include <QDate>

#include <QLocale>

namespace kv {

namespace {

// The item of List with UserID, or a new one added to it.
template <typename T> T *FindOrAdd(TBaseList *List, const QString &UserID)
{
    // The cast is unchecked, so T must be the class the list really holds. A new item comes back
    // without the ID searched for; the caller has to set it, or the next line with that ID will
    // not find the item.
    if (TBaseObject *found = List->GetItemByID(UserID))
        return static_cast<T *>(found);
    return static_cast<T *>(List->Add());
}

// A number in the local format; unreadable text gives 0.
double LocalNumber(const QString &Text)
{
    bool ok = false;
    const double value = QLocale().toDouble(Text.trimmed(), &ok);
    return ok ? value : 0;
}

// Numbers from a line go through here before they become an enum value, so an out-of-range number
// yields Default instead of a value that no case covers.
template <typename E> E EnumOf(int Value, E Default)
{
    return InEnumRange<E>(Value) ? E(Value) : Default;
}

// --- The basis set ------------------------------------------------------------------------------

class TBasisSetImport : public TBasisSetBaseImport {
public:
    // Reads the "01" line, which must come before the other basis-set records: it creates the
    // floor, inventory and supplementary-time object sets under the ID in field 0, and the later
    // importers look those sets up by that same ID.
    explicit TBasisSetImport(TImportList &List) : TBasisSetBaseImport(List, QStringLiteral("01"), 29, 1, 0) {}
    void ImportLine(const QString &Line, int LineNo) override
    {
        TImportBase::ImportLine(Line, LineNo);
        TBasisSet *set = nullptr;
        // A throwing look-up leaves set at nullptr, so a failed search and a missing result end in
        // the same error below.
        try {
            ImportList().FindBasisSet(Field(0), set, true);
        } catch (const std::exception &) {
        }
        if (!set) {
            AddError(QStringLiteral("Could not search for existing Basis Set"));
            return;
        }
        // An OID below 1 marks a basis set that has not been stored yet. An existing one starts as
        // not accepted and is accepted only after it has really been written.
        const bool isNew = set->GetOID() < 1;
        SetAccepted(isNew);
        // The question is asked only for an existing set and only without the OverwriteAll flag.
        // Any answer but Write leaves the set and its object sets as they were.
        if (!isNew && !(ImportList().Flags() & ImportFlags::OverwriteAll)) {
            if (AskOverwrite(QStringLiteral("Basis Set allready exist"), Field(0), Field(1),
                             QStringLiteral("Basis set allready exists")) != TOverwrite::Write) {
                AddError(QStringLiteral("One or more Objectset, or frequency profile not imported!"));
                return;
            }
        }
        // The counter shows whether the write went through: if it was 7 and is 8 afterwards, an
        // overwritten set is accepted; if it is still 7, the set stays refused and the error below
        // is added.
        const int before = ImportedCount();
        WriteBasisSet(set);
        if (!isNew)
            SetAccepted(ImportedCount() > before);
        // A written basis set with its supplementary-time profile counts twice.
        if (Accepted() && CheckSuppTimeSet())
            CountImported();
        else
            AddError(QStringLiteral("One or more Objectset, or frequency profile not imported!"));
    }

private:
    void WriteBasisSet(TBasisSet *Set)
    {
        // The profiles have a try of their own, so a line whose weekend days are not a number
        // still gets its name, comment and object sets. The calendar is set first and stays set
        // when the period profile throws.
        try {
            Set->SetCalendarProfile(CalendarProfile());
            Set->SetPeriodProfile(PeriodProfile());
        } catch (const std::exception &) {
        }
        Guarded(QStringLiteral("Could not add Basis Set"), [&] {
            Set->SetUserID(Field(0));
            Set->SetText(Field(1));
            // These time IDs and the calendar year do not come from the line, so overwriting an
            // existing set puts them back to 1 and to the current year.
            for (const TObjectType type : {TObjectType::otInventory, TObjectType::otFloor, TObjectType::otWall,
                                           TObjectType::otCeiling, TObjectType::otSuppTime, TObjectType::otWindow,
                                           TObjectType::otOutdoor})
                Set->SetTimeID(type, 1);
            Set->SetCalendarYear(QDate::currentDate().year());
            Set->SetComment(Field(28));
            // The three object sets share the basis set's ID, each in its own list. The
            // supplementary-time set has to be made here, because CheckSuppTimeSet() looks it up
            // right after the write.
            Set->SetFloObjectSet(ObjectSet(ProblemDomain()->GetFloorObjectSetList()));
            Set->SetInvObjectSet(ObjectSet(ProblemDomain()->GetInventoryObjectSetList()));
            Set->SetSupObjectSet(ObjectSet(ProblemDomain()->GetSuppTimeObjectSetList()));
        });
    }
    // The object set of field 0 in Sets, found or added, with the line's values; nullptr for an
    // empty field 0.
    TObjectBaseSet *ObjectSet(TBaseList *Sets)
    {
        if (Field(0).isEmpty())
            return nullptr;
        auto *set = FindOrAdd<TObjectBaseSet>(Sets, Field(0));
        // An exception while filling the set is reported, but the set is still returned and linked
        // to the basis set with the values written up to then.
        try {
            set->SetUserID(Field(0));
            set->SetText(Field(1));
            set->SetTimeDiffFactor(ParseNumber(Field(15)));
            set->SetComment(Field(28));
        } catch (const std::exception &) {
            AddError(QStringLiteral("Could not search for existing object set"));
        }
        return set;
    }
    // The supplementary-time set of field 0 holds the profile "0", added when missing.
    bool CheckSuppTimeSet()
    {
        TBaseObject *found = ProblemDomain()->GetSuppTimeObjectSetList()->GetItemByID(Field(0));
        if (!found) {
            AddError(QStringLiteral("SuppTime Object Set missing"));
            return false;
        }
        try {
            TFreqProfileList *profiles = static_cast<TObjectBaseSet *>(found)->GetFreqProfileList();
            // An existing profile "0" is left untouched, its text included, so importing the line
            // again adds no second one.
            if (!profiles->GetItemByID(QStringLiteral("0"))) {
                TBaseObject *profile = profiles->Add();
                profile->SetUserID(QStringLiteral("0"));
                profile->SetText(QStringLiteral("Standard Frequency Profile"));
            }
            return true;
        } catch (const std::exception &) {
            AddError(QStringLiteral("Error creating Frequency Profile"));
            return false;
        }
    }
    // The calendar whose week has the line's ordinary days, found or made with the years of the
    // national calendar.
    TCalendarProfile *CalendarProfile()
    {
        // Ordinary days are totals for a year: field 2 for the weekdays counted in field 5, field
        // 4 for the weekend days counted in field 6. They are spread evenly over the days below.
        const int weekdays = IntegerField(5, 5), ordinary = IntegerField(2, 252);
        const int weekend = IntegerField(6, 2), weekendOrdinary = IntegerField(4, 104), weeks = IntegerField(10, 52);
        // A count of 0 divides nothing: its days count 0 and the line says so.
        if (weekdays == 0 || weekend == 0)
            AddError(QStringLiteral("Number of weekdays or weekend days is 0: its ordinary days are counted as 0"));
        std::array<int, 7> counts{};
        // Weekdays come first, then weekend days, and what remains of the seven days gets 0. With
        // 252 ordinary days on 5 weekdays and 104 on 2 weekend days, days 0 to 4 get 252 / 5 = 50
        // each, in whole numbers, and days 5 and 6 get 52.
        for (int day = 0; day < 7; ++day)
            counts[std::size_t(day)] = day < weekdays ? SafeDiv(ordinary, weekdays)
                                       : day < weekdays + weekend ? SafeDiv(weekendOrdinary, weekend)
                                                                  : 0;
        const int year = QDate::currentDate().year();
        TCalendarProfileList *profiles = ProblemDomain()->GetCalendarProfileList();
        // The search uses the line's own totals and the current year, not the divided counts. A
        // profile that is found keeps its name, but the loop below still adds the years it lacks.
        TCalendarProfile *profile = profiles->Seek(weekdays, ordinary, weekend, weekendOrdinary, weeks, year);
        if (!profile) {
            profile = static_cast<TCalendarProfile *>(profiles->Add());
            profile->SetText(QStringLiteral("Standard Calendar ") + Field(1));
            profile->SetLoaded(true);
        }
        TKVCalendarInterface &library = TKVCalendarInterface::GetReference();
        // Settings of another type, or none, count as calendar 0, and a number outside the enum
        // becomes calNone, so the library is asked only for calendars the enum knows.
        const auto *system = dynamic_cast<TSystemSettings *>(TSettingsFactory::GetSystem());
        const int chosen = system ? system->GetCalendarProfile() : 0;
        const TKVCalendar calendar = InEnumRange<TKVCalendar>(chosen) ? TKVCalendar(chosen) : TKVCalendar::calNone;
        int first = library.StartYear(calendar), last = library.EndYear(calendar);
        // Without the library's years the profile still gets the current year, so that it is
        // found again and has days to count.
        if (first < 0 || last < first)
            first = last = year;
        TCalendarDataList *years = profile->GetCalendarDataList();
        for (int y = first; y <= last; ++y) {
            // A year already present is kept as it is, so running the import again does not change
            // its days.
            if (years->FindCalendarData(y))
                continue;
            TCalendarDays days{};
            // Years the library cannot supply are skipped, except the current one: it is added
            // anyway, because Seek() above is given that year.
            if (!library.GetCalendarDays(calendar, y, days) && y != year)
                continue;
            auto *data = static_cast<TCalendarData *>(years->Add());
            data->SetYear(y);
            for (int day = 0; day < 7; ++day) {
                data->SetOrdinary(EnumValue<TDayInWeek>(day), counts[std::size_t(day)]);
                // Holidays are read from the second group of seven entries: day 0 from entry 7,
                // day 6 from entry 13. The ordinary days are the same for every year, while the
                // holidays vary with it.
                data->SetHolidays(EnumValue<TDayInWeek>(day), days[std::size_t(7 + day)]);
            }
            data->SetWeeks(weeks);
            data->SetMonths(12);
        }
        return profile;
    }
    static int SafeDiv(int Value, int Divisor) { return Divisor == 0 ? 0 : Value / Divisor; }
    // The period profile of the line's weekdays, weekend days and holiday rule, found or made.
    TPeriodProfile *PeriodProfile()
    {
        const int days1 = IntegerField(5, 0);
        // Unlike the calendar, the period profile accepts no missing weekend count: an empty or
        // unreadable field 6 throws, and WriteBasisSet() then goes on without a new period
        // profile.
        bool ok = false;
        const int days2 = Field(6).trimmed().toInt(&ok);
        if (!ok)
            throw EImportException(QStringLiteral("Weekend days are not a number"));
        const int holidays = IntegerField(7, 0);
        const TPeriodType holiday = holidays != 0 ? TPeriodType::ptPeriod2 : TPeriodType::ptPeriod1;
        // More than 7 days in total means that the line describes two weeks: 10 weekdays and 4
        // weekend days make 14 and so pd2weeks, while 5 and 2 make 7 and so pdWeek.
        const TPeriodDef definition = days1 + days2 > 7 ? TPeriodDef::pd2weeks : TPeriodDef::pdWeek;
        TPeriodProfileList *profiles = ProblemDomain()->GetPeriodProfileList();
        for (int i = 0; i < profiles->GetCount(); ++i) {
            auto *profile = static_cast<TPeriodProfile *>(profiles->GetItem(i));
            // A profile that uses its third period never matches, since a line describes only
            // weekdays and weekend days.
            if (profile->GetPeriodDays1() == days1 && profile->GetPeriodDays2() == days2 && profile->GetPeriodDays3() == 0 &&
                ((profile->GetHoliday_PeriodType() == TPeriodType::ptPeriod1 && holidays == 0) ||
                 (profile->GetHoliday_PeriodType() == TPeriodType::ptPeriod2 && holidays == 1)) &&
                profile->GetPeriodDef() == definition)
                return profile;
        }
        // Here the object is created through the list's proxy and gets a free OID before it joins
        // the list, whereas other new objects in these importers come from the list's Add().
        auto *profile = static_cast<TPeriodProfile *>(profiles->GetProxyBase().CreateInstance(0));
        profile->SetOID(profiles->FindNextFreeID(0));
        profiles->Add(profile, true);
        profile->SetPeriodName1(QStringLiteral("Weekdays"));
        profile->SetPeriodName2(QStringLiteral("Weekend"));
        profile->SetPeriodName3(QString());
        profile->SetPeriodDays1(days1);
        profile->SetPeriodDays2(days2);
        profile->SetPeriodDays3(0);
        profile->SetLoaded(true);
        profile->SetPeriodDef(definition);
        // The week pattern covers seven days, so a two-week count is halved first: 10 weekdays
        // give 5, which puts days 1 to 5 into period 1 and days 6 and 7 into period 2.
        const int week = definition == TPeriodDef::pd2weeks ? days1 / 2 : days1;
        for (int day = 1; day <= 7; ++day)
            profile->SetWeekdayPeriodType(EnumValue<TDayInWeek>(day - 1),
                                          week >= day ? TPeriodType::ptPeriod1 : TPeriodType::ptPeriod2);
        profile->SetHoliday_PeriodType(holiday);
        // The ordinal of the holiday period in brackets keeps apart the names of two profiles that
        // differ only in their holiday rule.
        profile->SetText(QString::number(days1) + QStringLiteral(" Weekdays & ") + QString::number(days2) +
                         QStringLiteral(" Weekenddays (") + QString::number(Ord(holiday)) + QLatin1Char(')'));
        return profile;
    }
};

// --- Objects of the three kinds ------------------------------------------------------------------

class TObjectImport : public TBasisSetBaseImport {
public:
    // One class serves three record codes. The kind decides which list the object set is taken
    // from, how the base method is filled and which fields are written last; the casts in
    // WriteObject() rely on it matching the record code.
    enum class TKind { Floor, Inventory, SuppTime };
    TObjectImport(TImportList &List, const QString &Code, int MinFieldCount, TKind Kind)
        : TBasisSetBaseImport(List, Code, MinFieldCount, 2, 1), m_kind(Kind)
    {
    }
    void ImportLine(const QString &Line, int LineNo) override
    {
        TImportBase::ImportLine(Line, LineNo);
        // The base class has already split and judged the line. A refused line is only counted as
        // not imported and changes nothing; the other basis-set importers below follow the same
        // pattern.
        if (!Accepted()) {
            CountNotImported();
            return;
        }
        TObjectBaseSet *set = nullptr;
        TCustomObject *object = nullptr;
        try {
            set = FindObjectSet(Field(0));
            if (!set) {
                AddError(QStringLiteral("Object set not identified"));
                return;
            }
            // An existing object is reused and overwritten without a question. A new one is made
            // with the class the list itself names, so that it is of the kind the later casts
            // expect.
            object = static_cast<TCustomObject *>(set->GetObjectList()->GetItemByID(Field(1)));
            if (!object)
                object = set->GetObjectList()->Add(set->GetObjectList()->GetObjectClass());
        } catch (const std::exception &) {
            AddError(QStringLiteral("Could not search for Object Set"));
            return;
        }
        WriteObject(set, object);
    }

private:
    TObjectBaseSet *FindObjectSet(const QString &UserID) const
    {
        TBaseList *sets = nullptr;
        // The "01" line has put a set with the same ID into each of these lists, so the list has
        // to be chosen by kind before the ID means anything.
        switch (m_kind) {
        case TKind::Floor: sets = ProblemDomain()->GetFloorObjectSetList(); break;
        case TKind::Inventory: sets = ProblemDomain()->GetInventoryObjectSetList(); break;
        case TKind::SuppTime: sets = ProblemDomain()->GetSuppTimeObjectSetList(); break;
        }
        return static_cast<TObjectBaseSet *>(sets->GetItemByID(UserID));
    }
    // The base part is counted once written; a failure of the kind's part is not reported.
    void WriteObject(TObjectBaseSet *Set, TCustomObject *Object)
    {
        try {
            Object->SetUserID(Field(1));
            Object->SetText(Field(2));
            // Square metres are the starting value for all three kinds. Floor objects keep it,
            // inventory objects replace it with field 3, and supplementary-time objects clear it.
            Object->SetUnitText(QStringLiteral("m\u00B2"));
            // Must run before the comment is written further down, because it sets m_timeWasZero,
            // which decides whether a supplementary-time object gets the note about its changed
            // time.
            InitBaseMethod(Set, Object);
        } catch (const std::exception &) {
            AddError(QStringLiteral("Could not search for Object Set"));
            return;
        }
        CountImported();
        try {
            switch (m_kind) {
            case TKind::Floor: WriteFloorSlots(static_cast<TFloorObject *>(Object)); break;
            case TKind::Inventory:
                Object->SetUnitText(Field(3));
                Object->SetComment(Field(6));
                Object->SetUnitType(TUnitType::utUnitBased);
                break;
            case TKind::SuppTime:
                Object->SetUnitText(QString());
                Object->SetComment(m_timeWasZero ? Field(6) + QStringLiteral("\r\n\r\nImport: Time changed from 0.0 min. to 1.0 min.")
                                                 : Field(6));
                Object->SetUnitType(TUnitType::utUnitBased);
                break;
            }
        } catch (const std::exception &) {
        }
    }
    void InitBaseMethod(TObjectBaseSet *Set, TCustomObject *Object)
    {
        TObjectMethod *base = Object->GetBaseMethod();
        TMethodList *methods = Set->GetMethodList();
        // All objects of a set share its one base method, which is created when the first object
        // needs it.
        base->SetMethod(methods->GetBaseMethod() ? methods->GetBaseMethod() : methods->CreateBaseMethod());
        // Clearing all five times and the cost first means that an overwritten object keeps no
        // values from before; the branches below fill in what the line gives.
        for (auto setter : {&TObjectMethod::SetTime1, &TObjectMethod::SetTime2, &TObjectMethod::SetTime3,
                            &TObjectMethod::SetTime4, &TObjectMethod::SetTime5})
            (base->*setter)(0);
        base->SetCost(0);
        base->SetWorkType(TWorkType::wtCleaning);
        // Reset for each object, so that a zero time on an earlier line does not add its note to
        // this one.
        m_timeWasZero = false;
        if (m_kind == TKind::Inventory) {
            // Time and cost are read differently: the time in the local number format, with 0 for
            // unreadable text, the cost through ParseNumber().
            base->SetTime1(LocalNumber(Field(4)));
            base->SetCost(ParseNumber(Field(5)));
        } else if (m_kind == TKind::SuppTime) {
            const int code = IntegerField(3, 0);
            // Any code other than 2 or 3 keeps the cleaning work type set above.
            if (code == 2)
                base->SetWorkType(TWorkType::wtTechnical);
            else if (code == 3)
                base->SetWorkType(TWorkType::wtService);
            // Times are kept in hundredths of a minute and field 5 counts tenths, so 25 becomes
            // 250, or 2.5 minutes. A time of 0 is replaced by 100, one minute, and remembered for
            // the comment.
            double time = double(IntegerField(5, 0)) * 10;
            if (time == 0) {
                time = 100;
                m_timeWasZero = true;
            }
            base->SetTime1(time);
            // The single frequency of a supplementary-time object has the ID "0". Looking it up
            // first keeps a repeated import from adding another.
            auto *freq = FindOrAdd<TObjectFreq>(base->GetTObjectFreqList(), QStringLiteral("0"));
            freq->SetUserID(QStringLiteral("0"));
            freq->SetMultiplyDivide(0);
            freq->SetPeriodType(TPeriodType::ptNone);
            // The -1 given to IntegerField matches neither case. With a value other than 0 or 1
            // the frequency type is not set here at all.
            if (const int frequency = IntegerField(4, -1); frequency == 0)
                freq->SetFrequencyType(TFreqPeriodType::fptDaily);
            else if (frequency == 1)
                freq->SetFrequencyType(TFreqPeriodType::fptTrim);
            freq->SetLocked(false);
        }
    }
    // Slot, field (-1: cleared), in the order the slots are written.
    void WriteFloorSlots(TFloorObject *Object)
    {
        // The columns of the line do not follow the slot numbers: field 4 goes to slot 8 and field
        // 7 to slot 2. All twelve slots appear once, and 1, 4, 5 and 11 have no field, so they are
        // cleared on every import.
        constexpr std::pair<int, int> kSlots[] = {{0, 3}, {1, -1}, {8, 4}, {9, 5}, {10, 6}, {11, -1},
                                                  {2, 7}, {3, 8},  {4, -1}, {5, -1}, {6, 9}, {7, 10}};
        TObjectMethodList *methods = Object->GetObjectMethodList();
        for (const auto &[slot, field] : kSlots) {
            const QString id = field < 0 ? QString() : Field(field);
            // An empty field clears its slot as well, so a method that the line no longer names
            // disappears from an overwritten object.
            if (id.isEmpty()) {
                Object->SetSlot(slot, nullptr);
                continue;
            }
            TObjectMethod *method = methods->FindItem(id);
            if (!method) {
                method = static_cast<TObjectMethod *>(methods->Add());
                // The ID is set at once, so that a later slot naming the same method finds this
                // entry instead of adding a second one.
                method->SetUserID(id);
            }
            Object->SetSlot(slot, method);
        }
        Object->SetComment(Field(11));
    }

    TKind m_kind;
    bool m_timeWasZero = false;
};

// The floor and the inventory object set of field 0; nullptr when none.
TObjectBaseSet *FloorSet(TRecordImportBase &Importer)
{
    return static_cast<TObjectBaseSet *>(Importer.ProblemDomain()->GetFloorObjectSetList()->GetItemByID(Importer.Field(0)));
}

TObjectBaseSet *InventorySet(TRecordImportBase &Importer)
{
    return static_cast<TObjectBaseSet *>(Importer.ProblemDomain()->GetInventoryObjectSetList()->GetItemByID(Importer.Field(0)));
}

class TFloorMethodImport : public TBasisSetBaseImport {
public:
    // Reads the "03" lines, which put the floor methods into the floor object set. They have to
    // come before the "04" lines, which look methods up by ID and do not create them.
    explicit TFloorMethodImport(TImportList &List) : TBasisSetBaseImport(List, QStringLiteral("03"), 4, 2, 1) {}
    void ImportLine(const QString &Line, int LineNo) override
    {
        TImportBase::ImportLine(Line, LineNo);
        if (!Accepted()) {
            CountNotImported();
            return;
        }
        TMethod *method = nullptr;
        try {
            TObjectBaseSet *set = FloorSet(*this);
            if (!set) {
                AddError(QStringLiteral("Floor set not identified"));
                return;
            }
            // A method with this ID is reused, and its text and comment are replaced without a
            // question.
            method = FindOrAdd<TMethod>(set->GetMethodList(), Field(1));
        } catch (const std::exception &) {
            AddError(QStringLiteral("Could not search for Object set"));
            return;
        }
        Guarded(QStringLiteral("could not be inserted"), [&] {
            method->SetUserID(Field(1));
            method->SetText(Field(2));
            method->SetComment(Field(3));
        });
    }
};

class TFloorTimeImport : public TBasisSetBaseImport {
public:
    // Joins a floor object and a floor method with a time. Both must already be in the floor
    // object set of field 0, from earlier "02" and "03" lines; a missing one is an error and
    // nothing is created for it.
    explicit TFloorTimeImport(TImportList &List) : TBasisSetBaseImport(List, QStringLiteral("04"), 5, 2, 1) {}
    void ImportLine(const QString &Line, int LineNo) override
    {
        TImportBase::ImportLine(Line, LineNo);
        // Hundredths of a minute, whatever the decimal mark.
        const double time = ParseNumber(Field(3)) * 100;
        // Selects the furnishing level the time belongs to, so one object and method can get times
        // for several levels from several lines.
        const int furnishLevel = IntegerField(4, 5);
        if (!Accepted()) {
            CountNotImported();
            return;
        }
        TObjectBaseSet *set = nullptr;
        try {
            set = FloorSet(*this);
        } catch (const std::exception &) {
            AddError(QStringLiteral("ObjectMethod (Time) could not be inserted"));
            return;
        }
        if (!set) {
            AddError(QStringLiteral("Floor set not identified"));
            return;
        }
        auto *object = static_cast<TCustomObject *>(set->GetObjectList()->GetItemByID(Field(1)));
        auto *method = static_cast<TMethod *>(set->GetMethodList()->GetItemByID(Field(2)));
        if (!object || !method) {
            AddError(QStringLiteral("Could not write ObjectMethod (Time)"));
            return;
        }
        Guarded(QStringLiteral("Could search for existing ObjectMethod"), [&] {
            // Searched by the method itself rather than by an ID text, so further lines for the
            // same pair add to one entry instead of making new ones.
            TObjectMethod *objectMethod = object->GetObjectMethodList()->FindItem(method);
            if (!objectMethod) {
                objectMethod = static_cast<TObjectMethod *>(object->GetObjectMethodList()->Add());
                objectMethod->SetMethod(method);
            }
            // The automatic time is switched off for the same furnishing level that the next
            // statement writes; other levels keep their setting.
            objectMethod->SetAutoTime(false, 1, furnishLevel);
            objectMethod->SetTime(time, 1, furnishLevel);
            // Times 2 to 5 are set to 0 with every line, while time 1 is not in this list.
            for (auto setter : {&TObjectMethod::SetTime2, &TObjectMethod::SetTime3, &TObjectMethod::SetTime4,
                                &TObjectMethod::SetTime5})
                (objectMethod->*setter)(0);
            objectMethod->SetCost(0);
            objectMethod->SetWorkType(TWorkType::wtCleaning);
            objectMethod->SetStandardMethod(false);
        });
    }
};

class TFrequencyProfileImport : public TBasisSetBaseImport {
public:
    // Writes one ID into two places: a frequency profile in the inventory object set and a room
    // group in the basis set. The basis-model importer relies on this, as it looks up both with
    // the one ID in its field 4.
    explicit TFrequencyProfileImport(TImportList &List) : TBasisSetBaseImport(List, QStringLiteral("06"), 5, 2, 1) {}
    void ImportLine(const QString &Line, int LineNo) override
    {
        TImportBase::ImportLine(Line, LineNo);
        if (!Accepted()) {
            CountNotImported();
            return;
        }
        TObjectBaseSet *set = nullptr;
        try {
            set = InventorySet(*this);
        } catch (const std::exception &) {
            AddError(QStringLiteral("Could not search for existing Frequency Profile"));
            return;
        }
        if (!set) {
            AddError(QStringLiteral("Could not create Frequency Profile, Object Set not located"));
            return;
        }
        // A failing profile leaves the line uncounted and unreported; a failing room group does
        // not keep it from being counted.
        try {
            auto *profile = FindOrAdd<TFreqProfile>(set->GetFreqProfileList(), Field(1));
            profile->SetUserID(Field(1));
            profile->SetText(Field(2));
            profile->SetComment(Field(4));
        } catch (const std::exception &) {
            return;
        }
        try {
            TBasisSet *basisSet = nullptr;
            // Without a basis set the room group is skipped, but the profile is already written
            // and the line still counts as imported.
            ImportList().FindBasisSet(Field(0), basisSet, false);
            if (basisSet) {
                TRoomGrpList *groups = basisSet->GetRoomGrpList();
                auto *group = static_cast<TRoomGrp *>(groups->GetItemByID(Field(1)));
                if (!group) {
                    group = static_cast<TRoomGrp *>(groups->Add());
                    // The supplement in field 3 goes to all seven kinds of work, but only for a
                    // new group. An existing group keeps its supplements and just gets its ID,
                    // text and comment written again.
                    const double supplement = ParseNumber(Field(3));
                    // Asked again at each write: the first makes the group's own record.
                    for (auto setter : {&TWTSPInfo::SetFloor, &TWTSPInfo::SetInventory, &TWTSPInfo::SetWall,
                                        &TWTSPInfo::SetCeiling, &TWTSPInfo::SetWindow, &TWTSPInfo::SetSupplTime,
                                        &TWTSPInfo::SetOutdoor})
                        (group->GetWTSPInfo()->*setter)(supplement);
                }
                group->SetUserID(Field(1));
                group->SetText(Field(2));
                group->SetComment(Field(4));
            }
        } catch (const std::exception &) {
        }
        CountImported();
    }
};

class TFrequencyImport : public TBasisSetBaseImport {
public:
    // Adds a frequency to the base method of an inventory object, so the object's "05" line must
    // have been read before this one.
    explicit TFrequencyImport(TImportList &List) : TBasisSetBaseImport(List, QStringLiteral("07"), 6, 2, 1) {}
    void ImportLine(const QString &Line, int LineNo) override
    {
        TImportBase::ImportLine(Line, LineNo);
        if (!Accepted()) {
            CountNotImported();
            return;
        }
        try {
            TObjectBaseSet *set = InventorySet(*this);
            // A missing set, object or base method each ends as nullptr in base, so one test
            // covers all three.
            auto *object = set ? static_cast<TCustomObject *>(set->GetObjectList()->GetItemByID(Field(1))) : nullptr;
            TObjectMethod *base = object ? object->GetBaseMethod() : nullptr;
            if (!base) {
                AddError(QStringLiteral("Owner not identified"));
                return;
            }
            auto *freq = FindOrAdd<TObjectFreq>(base->GetTObjectFreqList(), Field(2));
            freq->SetMultiplyDivide(IntegerField(3, 0));
            const auto type = EnumOf(IntegerField(4, 0), TFreqPeriodType::fptNoPeriodType);
            freq->SetFrequencyType(type);
            // The range test relies on the order of TFreqPeriodType: daily and everything from
            // fptTrim to fptMonthlyLight have no period, all other types get period 1. A value
            // inserted between those two would silently join the group without a period.
            const bool noPeriod = type == TFreqPeriodType::fptDaily ||
                                  (Ord(type) >= Ord(TFreqPeriodType::fptTrim) && Ord(type) <= Ord(TFreqPeriodType::fptMonthlyLight));
            freq->SetPeriodType(noPeriod ? TPeriodType::ptNone : TPeriodType::ptPeriod1);
            freq->SetLocked(false);
            freq->SetUserID(Field(2));
            // Counted as the last step inside the try, so a frequency that fails halfway is
            // reported and not counted.
            CountImported();
        } catch (const std::exception &) {
            AddError(QStringLiteral("Owner not identified"));
            AddError(QStringLiteral("Could not write for Frequency"));
        }
    }
};

class TBasisModelInvImport : public TBasisSetBaseImport {
public:
    // The importer pads its own fields to six.
    explicit TBasisModelInvImport(TImportList &List) : TBasisSetBaseImport(List, QStringLiteral("09"), 0, 2, 1) {}
    void ImportLine(const QString &Line, int LineNo) override
    {
        TImportBase::ImportLine(Line, LineNo);
        // Has to come before fields 4 and 5 are read, since the constructor asks for no minimum
        // number of fields and a line may end earlier.
        PadFields(6);
        const QString multiplyDivide = Field(4).isEmpty() ? QStringLiteral("0") : Field(4);
        const QString periodType = Field(5).isEmpty() ? QStringLiteral("0") : Field(5);
        // The relation uses a frequency of its own as soon as one of the two fields is not "0". An
        // empty field counts as "0": "2" with an empty field gives true, two empty fields give
        // false.
        const bool localFrequency = !(multiplyDivide == QLatin1String("0") && periodType == QLatin1String("0"));
        if (!Accepted()) {
            CountNotImported();
            return;
        }
        TBasisSet *set = nullptr;
        ImportList().FindBasisSet(Field(0), set, false);
        if (!set) {
            AddError(QStringLiteral("Basis Model not found"));
            return;
        }
        // A model that is not there: neither written nor counted.
        auto *model = static_cast<TBasisModel *>(set->GetBasisModelList()->GetItemByID(Field(1)));
        if (!model)
            return;
        Guarded(QStringLiteral("Could not write Basis Model Inventory"), [&] {
            TInventoryRelationList *relations = model->GetInventoryRelationList();
            // An item already in the model is updated, so a second line with the same ID replaces
            // the amount and does not add to it.
            auto *relation = static_cast<TBaseRelation *>(relations->FindItem(Field(2)));
            if (!relation)
                relation = static_cast<TBaseRelation *>(relations->Add());
            relation->SetUserID(Field(2));
            relation->SetItemType(TItemType::itObject);
            relation->SetAmount(ParseNumber(Field(3)));
            relation->SetMultiplyDivide(multiplyDivide.toInt());
            relation->SetFreqPeriodType(EnumOf(periodType.toInt(), TFreqPeriodType::fptNoPeriodType));
            relation->SetUseLocalFreq(localFrequency);
        });
    }
};

// --- Basis models ------------------------------------------------------------------------------

class TBasisModelInfoImport : public TBasisSetBaseImport {
public:
    // Reads the "08" line of a basis model. Its room group and inventory frequency profile are
    // only looked up, so the "06" lines that create them must come first.
    explicit TBasisModelInfoImport(TImportList &List) : TBasisSetBaseImport(List, QStringLiteral("08"), 35, 2, 1) {}
    void ImportLine(const QString &Line, int LineNo) override
    {
        TImportBase::ImportLine(Line, LineNo);
        if (!Accepted()) {
            CountNotImported();
            return;
        }
        TBasisSet *set = nullptr;
        ImportList().FindBasisSet(Field(0), set, false);
        if (!set) {
            AddError(QStringLiteral("BasisSet not found"));
            return;
        }
        TBasisModel *model = nullptr;
        ImportList().FindBasisModel(Field(1), set, true, model);
        if (!model) {
            AddError(QStringLiteral("Could not insert BasisModel"));
            return;
        }
        // Taken before anything is written, because a new model gets the whole line even in an XML
        // import, while an existing one may get only two fields.
        const bool isNew = model->GetOID() < 1;
        Guarded(QStringLiteral("Could not insert BasisModel"), [&] {
            // In an XML import an existing model changes at most its ID and name, each only if
            // MayWriteField() allows it. Area, times, program codes and floor stay as they are.
            if (!isNew && IsXMLImport()) {
                if (MayWriteField(TURLTempFieldDef::utBasisModel_ID))
                    model->SetUserID(Field(1));
                if (MayWriteField(TURLTempFieldDef::utBasisModel_Name))
                    model->SetText(Field(2));
                // Leaves only the lambda, so Guarded() sees a normal end and not a failure.
                return;
            }
            Write(set, model);
        });
    }

private:
    void Write(TBasisSet *Set, TBasisModel *Model)
    {
        // These settings, among them height 3, 75 percent walls and 25 percent windows, are not in
        // the line. An existing model that is written in full gets them back, whatever was set
        // before.
        Model->SetLevelType(TLevelType::ltRoom);
        Model->SetIDFIP1(true);
        Model->SetIDFIP2(true);
        Model->SetIDFIP3(false);
        Model->SetCOBT(true);
        Model->SetCABT(true);
        Model->SetCSBT(true);
        Model->SetCircumference(0);
        Model->SetHeight(3);
        Model->SetWallPercentage(75);
        Model->SetWindowPercentage(25);
        Model->SetUserID(Field(1));
        Model->SetText(Field(2));
        Model->SetShortName(Field(3));
        // The level is stored in eight bits, so it is limited first: 200 becomes 127 and does not
        // wrap round to a negative number.
        Model->SetFurnishLevel(std::int8_t(std::clamp(IntegerField(7, 0), -128, 127)));
        Model->SetArea(ParseNumber(Field(5)));
        // The calculation number in field 24 is used twice: 5 to 7 switch COAB on here, and 0 or 1
        // choose below which record takes the times.
        const int calculation = IntegerField(24, 0);
        Model->SetCOAB(calculation >= 5 && calculation <= 7);
        // If no room group has the ID in field 4, the model is left without one and no error is
        // reported.
        Model->SetRoomGrp(static_cast<TRoomGrp *>(Set->GetRoomGrpList()->GetItemByID(Field(4))));
        Model->SetComment(Field(34));
        TObjectBaseSet *inventory = Set->GetInvObjectSet();
        auto *profile = inventory ? static_cast<TFreqProfile *>(inventory->GetFreqProfileList()->GetItemByID(Field(4))) : nullptr;
        // A basis set without an inventory object set, or without this profile, gives nullptr
        // here, which clears the model's inventory frequency. The cast makes the object's type
        // agree with the TRelation member pointers passed along.
        OwnRecord(static_cast<TRelation *>(Model), &TRelation::GetServiceInfo, &TRelation::SetServiceInfo)->SetInventoryFreq(profile);
        TProgramInfo *program = OwnRecord(static_cast<TRelation *>(Model), &TRelation::GetProgramInfo, &TRelation::SetProgramInfo);
        // Each program code yields days, floor count and inventory count, in that order. A code
        // that is not three characters long stores -2 in all three, while the code text itself is
        // kept in any case.
        const auto p1 = DayCodes(Field(8)), p2 = DayCodes(Field(10));
        program->SetP1Days(std::int8_t(p1[0]));
        program->SetP1ThoFlo(std::int8_t(p1[1]));
        program->SetP1ThoInv(std::int8_t(p1[2]));
        program->SetAltPgmP1(Field(9));
        program->SetP2Days(std::int8_t(p2[0]));
        program->SetP2ThoFlo(std::int8_t(p2[1]));
        program->SetP2ThoInv(std::int8_t(p2[2]));
        program->SetAltPgmP2(Field(11));
        TAltCalcInfo *times = nullptr;
        if (calculation == 0)
            times = OwnRecord(Model, &TBasisModel::GetAreaCalcInfo, &TBasisModel::SetAreaCalcInfo);
        else if (calculation == 1)
            times = OwnRecord(Model, &TBasisModel::GetSimpleCalcInfo, &TBasisModel::SetSimpleCalcInfo);
        // For a calculation other than 0 or 1 there is no record to write to, and fields 25 to 33
        // are ignored.
        if (times) {
            const TAltCalcInfo::TValue values[] = {TAltCalcInfo::avDailyP1Time,    TAltCalcInfo::avThoroughP1Time,
                                                   TAltCalcInfo::avTrimP1Time,     TAltCalcInfo::avDailyP2Time,
                                                   TAltCalcInfo::avThoroughP2Time, TAltCalcInfo::avTrimP2Time,
                                                   TAltCalcInfo::avWeeklyP1Time,   TAltCalcInfo::avPeriodic1Time,
                                                   TAltCalcInfo::avSpringTime};
            // The nine values take fields 25 to 33 in the order of the array, so the array must
            // keep the order of the columns. Field 34 is the comment, already written above.
            int field = 25;
            for (const TAltCalcInfo::TValue value : values)
                times->SetValue(value, ParseNumber(Field(field++)));
        }
        WriteFloorRelation(Model);
    }
    void WriteFloorRelation(TBasisModel *Model)
    {
        TFloorRelationList *floors = Model->GetFloorRelationList();
        // An empty field 6 means a model without a floor, so a floor relation from an earlier
        // import is deleted, and the methods in fields 12 to 23 are not read.
        if (Field(6).isEmpty()) {
            if (TFloorRelation *floor = floors->GetFloorRelation())
                floor->Delete();
            return;
        }
        auto *floor = static_cast<TFloorRelation *>(floors->FindItem(Field(6), TPlanType::ptNoPlanType));
        if (!floor) {
            floor = static_cast<TFloorRelation *>(floors->Add());
            floor->SetUserID(Field(6));
            floor->SetItemType(TItemType::itObject);
            floor->SetFloorRelatedType(TModelFloorType::mftFloor);
        }
        using M = TModelFloorType;
        using F = TFreqPeriodType;
        // Twelve pairs for fields 12 to 23, in column order: field 12 is the first normal method
        // of period 1, field 23 the second spring method. Each slot brings its own frequency,
        // since the line holds only method IDs.
        constexpr std::pair<M, F> kMethods[] = {
            {M::mftNormalMet1P1, F::fptWeeklyLight},   {M::mftThoroughMet1P1, F::fptWeeklyThorough},
            {M::mftThoroughMet2P1, F::fptWeeklyThorough}, {M::mftTrimMet1P1, F::fptTrim},
            {M::mftNormalMet1P2, F::fptWeeklyLight},   {M::mftThoroughMet1P2, F::fptWeeklyThorough},
            {M::mftThoroughMet2P2, F::fptWeeklyThorough}, {M::mftTrimMet1P2, F::fptTrim},
            {M::mftPeriodic1Met1, F::fptPeriodic1},    {M::mftPeriodic1Met2, F::fptPeriodic1},
            {M::mftSpringMet1, F::fptSpring},          {M::mftSpringMet2, F::fptSpring}};
        int field = 12;
        for (const auto &[slot, frequency] : kMethods) {
            // The counter moves on for an empty field too; otherwise the methods after a gap would
            // land in the wrong slots.
            const QString method = Field(field++);
            if (!method.isEmpty())
                AddMethodRelation(floor, method, slot, frequency, TPlanType::ptNoPlanType);
        }
    }
};

// --- Master data ---------------------------------------------------------------------------------

class TInstructionImport : public TRecordImportBase {
public:
    // Instructions belong to no basis set, so these lines need no other record before them. An
    // existing instruction is replaced after a question, or without one when OverwriteAll is set.
    explicit TInstructionImport(TImportList &List) : TRecordImportBase(List, QStringLiteral("11"), 4, 2, 0) {}
    void ImportLine(const QString &Line, int LineNo) override
    {
        TImportBase::ImportLine(Line, LineNo);
        // The ID is made of two fields: "3" and "12" give "3-12". It must be joined before the
        // look-up, as the search, the question and the stored ID all use field 0.
        SetField(0, Field(0) + QLatin1Char('-') + Field(1));
        TBaseList *instructions = ProblemDomain()->GetInstructionList();
        TBaseObject *instruction = instructions->GetItemByID(Field(0));
        if (!instruction)
            instruction = instructions->Add();
        else if (!(ImportList().Flags() & ImportFlags::OverwriteAll) &&
                 AskOverwrite(QStringLiteral("Instruction allready exist"), Field(0), Field(2)) != TOverwrite::Write)
            return;
        Guarded(QStringLiteral("Could not insert Instruction"), [&] {
            instruction->SetUserID(Field(0));
            instruction->SetText(Field(2));
            instruction->SetComment(Field(3));
        });
    }
};

class TPgmCodeImport : public TRecordImportBase {
public:
    // Field 0 of a program code line serves only the overwrite question; the code is identified by
    // its type in field 1 and its text in field 2.
    explicit TPgmCodeImport(TImportList &List) : TRecordImportBase(List, QStringLiteral("12"), 5, 3, 2) {}
    void ImportLine(const QString &Line, int LineNo) override
    {
        TImportBase::ImportLine(Line, LineNo);
        const auto type = EnumOf(IntegerField(1, 0), TPgmType::ptP1);
        TProgramCodeList *codes = ProblemDomain()->GetProgramCodeList();
        // Code and type are searched together, so the same code text can exist once for each
        // program type. An unknown type number is treated as ptP1.
        TProgramCode *code = codes->FindPgmCode(Field(2), type);
        if (!code)
            code = static_cast<TProgramCode *>(codes->Add());
        else if (!(ImportList().Flags() & ImportFlags::OverwriteAll) &&
                 AskOverwrite(QStringLiteral("Programcode allready exist"), Field(0), Field(3)) != TOverwrite::Write)
            return;
        Guarded(QStringLiteral("Could not insert Programcode"), [&] {
            code->SetPgmType(type);
            code->SetUserID(Field(2));
            // Only a code of digits gives the days and the two thorough counts.
            bool number = false;
            Field(2).toInt(&number);
            if (number) {
                // "521" gives 5 days, floor count 2 and inventory count 1. A shorter code gives 0
                // for each missing place, because mid() is then empty and toInt() returns 0. For a
                // code with letters the three numbers are not written.
                const auto digit = [this](int Index) { return Field(2).mid(Index, 1).toInt(); };
                code->SetDays(digit(0));
                code->SetFloorThorough(digit(1));
                code->SetInventoryThorough(digit(2));
            }
            code->SetText(Field(3));
            code->SetComment(Field(4));
        });
    }
};

} // namespace

// Shared by importers that store a program code as numbers. The result has a fixed order, days,
// floor, inventory, and callers index it that way; -2 in all three places stands for a code of the
// wrong length.
std::array<int, 3> DayCodes(const QString &Code)
{
    if (Code.size() != 3)
        return {-2, -2, -2};
    return {TImportBase::ProgramDigit(Code.at(0)), TImportBase::ProgramDigit(Code.at(1)), TImportBase::ProgramDigit(Code.at(2))};
}

// Adds a method to a floor relation unless the same one is there. Slot, plan type and ID, compared
// without regard to case, must all match, so one method may stand in several slots, and importing
// a line twice adds nothing.
void AddMethodRelation(TFloorRelation *Floor, const QString &UserID, TModelFloorType Slot, TFreqPeriodType FreqPeriodType,
                       TPlanType PlanType)
{
    TRelationList *methods = Floor->GetRelationList();
    for (int i = 0; i < methods->GetCount(); ++i) {
        // Entries that are not a TFloorRelation have no slot to compare and are passed over, so
        // they never count as duplicates.
        auto *line = dynamic_cast<TFloorRelation *>(methods->GetItem(i));
        if (line && line->GetFloorRelatedType() == Slot && line->GetPlanType() == PlanType &&
            line->GetUserID().compare(UserID, Qt::CaseInsensitive) == 0)
            return;
    }
    auto *method = static_cast<TBaseRelation *>(methods->Add());
    method->SetItemType(TItemType::itMethod);
    method->SetUserID(UserID);
    if (auto *slot = dynamic_cast<TFloorRelation *>(method))
        slot->SetFloorRelatedType(Slot);
    // Without a frequency type the relation keeps the one it was created with, yet it is still
    // marked as using its own frequency below. The plan type is treated likewise and set only when
    // one is given.
    if (FreqPeriodType != TFreqPeriodType::fptNoPeriodType)
        method->SetFreqPeriodType(FreqPeriodType);
    method->SetUseLocalFreq(true);
    if (PlanType != TPlanType::ptNoPlanType)
        method->SetPlanType(PlanType);
}

// Maps a record code to a new importer, which the caller owns and which works on List, so List has
// to outlive it. The result is nullptr for a code outside 1 to 12 and must be tested.
std::unique_ptr<TImportBase> NewBasisSideImporter(TImportList &List, const QString &Code)
{
    using K = TObjectImport::TKind;
    // The code is read as a decimal number, so "08" gives 8, and text that is no number gives 0
    // and falls through to the default.
    const int code = Code.toInt();
    switch (code) {
    case 1: return std::make_unique<TBasisSetImport>(List);
    // The three object codes share one class, which therefore needs the code text, the minimum
    // number of fields and the kind passed in. Floor objects need 12 fields because their comment
    // is field 11; the other two read up to field 6.
    case 2: return std::make_unique<TObjectImport>(List, Code, 12, K::Floor);
    case 3: return std::make_unique<TFloorMethodImport>(List);
    case 4: return std::make_unique<TFloorTimeImport>(List);
    case 5: return std::make_unique<TObjectImport>(List, Code, 7, K::Inventory);
    case 6: return std::make_unique<TFrequencyProfileImport>(List);
    case 7: return std::make_unique<TFrequencyImport>(List);
    case 8: return std::make_unique<TBasisModelInfoImport>(List);
    case 9: return std::make_unique<TBasisModelInvImport>(List);
    case 10: return std::make_unique<TObjectImport>(List, Code, 7, K::SuppTime);
    case 11: return std::make_unique<TInstructionImport>(List);
    case 12: return std::make_unique<TPgmCodeImport>(List);
    default: return nullptr;
    }
}

} // namespace kv
