// The records of a customer's organisation: departments, persons and work plans.
#include "import/records/RecordImporters.h"

#include "app/shell/bases/ProblemDomain.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/levels/ObjectRelations.h"
#include "domain/levels/WorkPlans.h"
#include "domain/levels/WorkSpeeds.h"
#include "domain/planning/ISOInfos.h"
#include "domain/planning/Personnel.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/timestandards/WTSPInfos.h"

#include <QLocale>

#include <algorithm>
#include <limits>

namespace kv {

namespace {

// Field 1 chooses the department list, "1" for A and "2" for B, and field 2 is the department's
// number within it. A department that exists is updated field by field according to what the
// import kind may write.
class TDepartmentImport : public TLevelImportBase {
public:
    explicit TDepartmentImport(TImportList &List) : TLevelImportBase(List, QStringLiteral("27"), 9, 3, 2) {}
    void ImportLine(const QString &Line, int LineNo) override
    {
        TImportBase::ImportLine(Line, LineNo);
        const QString listField = Field(1).trimmed();
        // A list other than A or B: nothing written, nothing counted.
        if (listField != QLatin1String("1") && listField != QLatin1String("2"))
            return;
        // The department judges its own acceptance and leaves the customer's flag as it is, so a
        // customer answered "No" keeps its buildings, floors and rooms: a customer that exists
        // takes its departments; an unknown one is made only when its department is written,
        // that is under Yes to all.
        TLevel *found = nullptr;
        // This lookup must not make the customer, because its result decides whether the line may
        // go on. The one that may make it follows after the check.
        const bool existed = ImportList().FindCustomer(Field(0), found, false);
        if (!existed && !(ImportList().Flags() & ImportFlags::OverwriteAll)) {
            CountNotImported();
            return;
        }
        TLevel *level = nullptr;
        // False together with a level means that the customer was made just now. No customer line
        // has filled it, so its ID is written here for later lines to find it.
        if (!ImportList().FindCustomer(Field(0), level, true) && level)
            level->SetUserID(Field(0));
        auto *customer = dynamic_cast<TCustomer *>(level);
        if (!customer) {
            AddError(QStringLiteral("Customer not found"));
            return;
        }
        Guarded(QStringLiteral("Could not insert Department"), [&] {
            // The two lists are separate, so the same number in A and in B stands for two
            // departments.
            TDepartmentList *departments =
                listField == QLatin1String("1") ? customer->GetDepartmentListA() : customer->GetDepartmentListB();
            TDepartment *department = departments->GetDepartment(Field(2));
            if (!department)
                department = static_cast<TDepartment *>(departments->Add());
            const bool isNew = department->GetOID() < 1;
            // Number and name each have their own permission; a new department gets both
            // regardless, since it would otherwise stay without them.
            if (isNew || MayWriteField(TURLTempFieldDef::utUser_Number))
                department->SetUserID(Field(2));
            if (isNew || MayWriteField(TURLTempFieldDef::utUser_Name))
                department->SetText(Field(3));
            // An XML import leaves supplement, comment and parent of an existing department alone.
            // Other kinds write them each time.
            if (isNew || !IsXMLImport()) {
                // The line has a single supplement, which applies to floor, inventory, wall and
                // ceiling alike.
                const double supplement = ParseNumber(Field(4));
                department->GetWTSPInfo()->SetFloor(supplement);
                department->GetWTSPInfo()->SetInventory(supplement);
                department->GetWTSPInfo()->SetWall(supplement);
                department->GetWTSPInfo()->SetCeiling(supplement);
                department->SetComment(Field(7));
                // The parent is sought in the same list and has to be there already, so a file
                // must name parents before their children. If it is not found, the owner stays as
                // it is. A department that names itself is not made its own parent.
                if (!Field(8).isEmpty())
                    if (TDepartment *parent = departments->GetDepartment(Field(8)); parent && parent != department)
                        department->SetOwner(parent);
            }
        });
    }
};

// Persons belong to no customer, so there is no owner to look up and no acceptance to test. They
// go into the common personnel list, where the work plan import searches for its assistant and
// leader by the same key, field 0.
class TPersonImport : public TRecordImportBase {
public:
    explicit TPersonImport(TImportList &List) : TRecordImportBase(List, QStringLiteral("30"), 10, 1, 0) {}
    void ImportLine(const QString &Line, int LineNo) override
    {
        TImportBase::ImportLine(Line, LineNo);
        auto *persons = static_cast<TPersonnelList *>(ProblemDomain()->GetPersonnelList());
        TPersonnel *person = persons->FindPerson(Field(0), -1);
        // A person who is not yet known is added without a question. For a known one the question
        // is put unless OverwriteAll is set, and an answer other than Write leaves the person
        // untouched.
        if (!person)
            person = static_cast<TPersonnel *>(persons->Add());
        else if (!(ImportList().Flags() & ImportFlags::OverwriteAll) &&
                 AskOverwrite(QStringLiteral("Person allready exist"), Field(0), Field(1)) != TOverwrite::Write)
            return;
        Guarded(QStringLiteral("Could not insert Person"), [&] {
            // An accepted person is overwritten in full, so an empty field in the line empties the
            // value.
            person->SetInits(Field(0));
            person->SetText(Field(1));
            person->SetName2(Field(2));
            person->SetAdress1(Field(3));
            person->SetAdress2(Field(4));
            person->SetZipCode(Field(5));
            person->SetCity(Field(6));
            person->SetTelephone(Field(7));
            // The blank line is put between the two comment parts just when both are there, so
            // that a single part has no stray breaks before or after it.
            const QString breaks = !Field(8).isEmpty() && !Field(9).isEmpty() ? QStringLiteral("\r\n\r\n") : QString();
            person->SetComment(Field(8) + breaks + Field(9));
        });
    }
};

// A plan refers to its customer, to persons and to departments of lists A and B. None of these are
// made here, so their records have to be imported before the plans.
class TWorkPlanImport : public TLevelImportBase {
public:
    // The fixed part is fields 0 to 37. Field 37 holds the number of supplementary times, which
    // follow in pairs from field 38.
    explicit TWorkPlanImport(TImportList &List) : TLevelImportBase(List, QStringLiteral("31"), 38, -1, 1) {}
    void ImportLine(const QString &Line, int LineNo) override
    {
        TImportBase::ImportLine(Line, LineNo);
        if (!Accepted()) {
            CountNotImported();
            return;
        }
        TLevel *customerLevel = nullptr;
        ImportList().FindCustomer(Field(0), customerLevel, false);
        auto *customer = dynamic_cast<TCustomer *>(customerLevel);
        if (!customer) {
            AddError(QStringLiteral("Customer not found"));
            return;
        }
        Guarded(QStringLiteral("Could not insert WorkPlan"), [&] { Write(customer); });
    }

private:
    // Used where a fallback would hide a broken line: an empty or unreadable field throws, and the
    // exception ends the guarded write.
    int StrictInteger(int Index) const
    {
        bool ok = false;
        const int value = Field(Index).trimmed().toInt(&ok);
        if (!ok)
            throw EImportException(QStringLiteral("Could not insert WorkPlan"));
        return value;
    }
    // Minutes as hundredths; an overflow fails the line.
    std::int32_t Hundredths(int Index) const
    {
        // Multiplied in 64 bits so that an overflow can be seen before the cast. 90 becomes 9000.
        // 21474836 still fits as 2147483600, while 21474837 would pass the limit of 2147483647 and
        // throws.
        const qint64 value = qint64(IntegerField(Index, 0)) * 100;
        if (value > std::numeric_limits<std::int32_t>::max() || value < std::numeric_limits<std::int32_t>::min())
            throw EImportException(QStringLiteral("Could not insert WorkPlan"));
        return std::int32_t(value);
    }
    // Field 37 decides how long the line must be, so it is evaluated before the plan is looked up
    // or added.
    void Write(TCustomer *Customer)
    {
        const int planNumber = IntegerField(2, 0);
        // The number in the line is two below the value of the enumerator, so 0 gives the plan
        // type with value 2. The range is tested before the cast, and a number outside it gives
        // ptNoPlanType.
        const auto planType = InEnumRange<TPlanType>(planNumber + 2) ? TPlanType(planNumber + 2) : TPlanType::ptNoPlanType;
        // Stays ptNone for a number other than 0 to 3. The fallback of the field is 0 and so leads
        // to ptPeriod1.
        TPeriodType periodType = TPeriodType::ptNone;
        switch (IntegerField(3, 0)) {
        case 0: periodType = TPeriodType::ptPeriod1; break;
        case 1: periodType = TPeriodType::ptPeriod2; break;
        case 2: periodType = TPeriodType::ptPeriodic1; break;
        case 3: periodType = TPeriodType::ptSpring; break;
        default: break;
        }
        // The entries are read first, so that a line too short for them or with an unreadable
        // time writes nothing; the comment after them may be left out.
        const int entries = StrictInteger(37);
        // Entry k has its ID in field 38 + 2k and its time in 39 + 2k. Two entries fill fields 38
        // to 41, so the line needs at least 42 fields.
        if (entries < 0 || Fields().size() < 38 + 2 * entries)
            throw EImportException(QStringLiteral("Could not insert WorkPlan"));
        std::vector<std::pair<QString, double>> suppTimes;
        for (int k = 0; k < entries; ++k) {
            bool ok = false;
            // The default locale settles the decimal separator. Unlike the coordinates of a
            // drawing, an unreadable time is not taken as 0 but fails the line.
            const double time = QLocale().toDouble(Field(39 + 2 * k).trimmed(), &ok);
            if (!ok)
                throw EImportException(QStringLiteral("Could not insert WorkPlan"));
            suppTimes.emplace_back(Field(38 + 2 * k), time);
        }
        // Read here and not where they are set, because a speed that cannot be read throws and
        // must do so before a plan is added.
        const int speeds[] = {StrictInteger(5), StrictInteger(6), StrictInteger(7)};

        TWorkPlanList *plans = Customer->GetWorkPlanList();
        // ID, plan type and period type together identify a plan. The same ID with another period
        // type is a plan of its own, and a repeated import updates the plan it finds.
        TWorkPlan *plan = plans->FindWorkPlan(Field(1), planType, periodType);
        if (!plan)
            plan = static_cast<TWorkPlan *>(plans->Add());
        plan->SetUserID(Field(1));
        plan->SetPlanType(planType);
        plan->SetPeriodType(periodType);
        plan->SetDispTimeOverall(Hundredths(4));
        // The setters run from Monday to Sunday and take fields 8 to 14 in this order.
        const auto days = {&TWorkPlan::SetDispTimeMonday, &TWorkPlan::SetDispTimeTuesday, &TWorkPlan::SetDispTimeWednesday,
                           &TWorkPlan::SetDispTimeThursday, &TWorkPlan::SetDispTimeFriday, &TWorkPlan::SetDispTimeSaturday,
                           &TWorkPlan::SetDispTimeSunday};
        int field = 8;
        for (auto setter : days)
            (plan->*setter)(Hundredths(field++));
        plan->SetText(Field(22));
        plan->SetRemark1(Field(23));
        plan->SetRemark2(Field(24));
        auto *persons = static_cast<TPersonnelList *>(ProblemDomain()->GetPersonnelList());
        // Persons are found by the key under which the person import stores them.
        plan->SetAssistant(persons->FindPerson(Field(25), -1));
        plan->SetLeader(persons->FindPerson(Field(26), -1));
        // Field 27 is searched in list A and field 28 in list B, matching the lists the department
        // import fills.
        plan->SetDepartmentA(Customer->GetDepartmentListA()->GetDepartment(Field(27)));
        plan->SetDepartmentB(Customer->GetDepartmentListB()->GetDepartment(Field(28)));
        // The comment has no fixed place, as it follows the entries: field 38 without entries,
        // field 42 with two.
        plan->SetComment(Field(38 + 2 * entries));
        plan->GetObjectWorkType()->SetAll(true);
        // Clamped because the cast to one byte would otherwise wrap, turning 256 into 0.
        plan->GetWorkSpeed()->SetCleaning(std::uint8_t(std::clamp(speeds[0], 0, 255)));
        plan->GetWorkSpeed()->SetTechnical(std::uint8_t(std::clamp(speeds[1], 0, 255)));
        plan->GetWorkSpeed()->SetService(std::uint8_t(std::clamp(speeds[2], 0, 255)));
        // A new service information whose supplementary-time frequency is the profile "0".
        auto *service = static_cast<TServiceInfo *>(TBaseObject::CreateInstance(TServiceInfo::StaticClassInfo(), plan, 0));
        service->LoadFreqProfile(TObjectType::otSuppTime, service->CreateEmptyObject(&TSuppTimeFreq::StaticClassInfo(), QStringLiteral("0")));
        plan->SetServiceInfo(service);
        // The plan is asked for its record at each write: the first makes the plan's own.
        for (int n = 1; n <= 6; ++n)
            plan->GetISOInfo()->SetISOCode(n, Field(30 + n));
        // The supplementary times refer to objects of the customer's basis set. Without one they
        // are dropped, and the rest of the plan is still written.
        if (TBasisSet *basisSet = Customer->GetBasisSet())
            for (const auto &[userID, time] : suppTimes)
                WriteSuppTime(plan, basisSet, userID, time);
    }
    // A failing relation is left out without a word.
    static void WriteSuppTime(TWorkPlan *Plan, TBasisSet *BasisSet, const QString &UserID, double Time)
    {
        try {
            TObjectBaseSet *set = BasisSet->GetSupObjectSet();
            // An empty ID is not searched for. A missing object set, an empty ID and an unknown
            // object all lead to a null object and so to no base method.
            auto *object = set && !UserID.isEmpty() ? static_cast<TCustomObject *>(set->GetObjectList()->GetItemByID(UserID)) : nullptr;
            // The base method gives the time that the amount is measured against. For a time of 60
            // and a Time1 of 200 the amount is 60 / 10 / (200 / 100) = 3. Without a base method
            // the entry is left before a relation is added.
            TObjectMethod *base = object ? object->GetBaseMethod() : nullptr;
            if (!base)
                return;
            TSuppTimeRelationList *relations = Plan->GetSuppTimeRelationList();
            // Searched by the same ID and plan type that are written below, so importing a plan
            // again updates the relation instead of adding a second one.
            TBaseRelation *relation = relations->FindItem(UserID, TPlanType::ptAllPlanTypes, TPeriodType::ptNone);
            if (!relation)
                relation = static_cast<TBaseRelation *>(relations->Add());
            relation->SetUserID(UserID);
            relation->SetItemType(TItemType::itObject);
            relation->SetPlanType(TPlanType::ptAllPlanTypes);
            // A base time of 0 leaves the amount as it is.
            if (base->GetTime1() != 0)
                relation->SetAmount(Time / 10 / (base->GetTime1() / 100));
        } catch (const std::exception &) {
        }
    }
};

} // namespace

// Gives null for a code other than 27, 30 or 31, just as NewPremisesImporter does for its own
// codes.
std::unique_ptr<TImportBase> NewOrganisationImporter(TImportList &List, const QString &Code)
{
    if (Code == QLatin1String("27"))
        return std::make_unique<TDepartmentImport>(List);
    if (Code == QLatin1String("30"))
        return std::make_unique<TPersonImport>(List);
    if (Code == QLatin1String("31"))
        return std::make_unique<TWorkPlanImport>(List);
    return nullptr;
}

} // namespace kv
