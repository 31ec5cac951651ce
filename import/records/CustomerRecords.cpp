// The records of a customer's premises down to the floor: customers, buildings and floors, in the
// record layout and, for the CSV kind, from their columns.
#include "import/records/RecordImporters.h"

#include "domain/levels/Adresses.h"
#include "domain/levels/Contacts.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkSpeeds.h"
#include "domain/planning/ISOInfos.h"
#include "domain/planning/PlanTypes.h"
#include "domain/timestandards/BasisSet.h"
#include "platform/rtl/DateUtils.h"

#include <QDate>
#include <QRegularExpression>

namespace kv {

namespace {

// The order counts: position i is paired with the plan fields of a line, so ptPlanType1 at
// position 1 takes its factors from fields 18, 21 and 24 of a customer line. The loops that index
// this table run to 3, so a further entry needs wider loops and a new field layout.
constexpr TPlanType kPlanTypes[] = {TPlanType::ptPlanType0, TPlanType::ptPlanType1, TPlanType::ptPlanType2};

} // namespace

// Both full writes below call this first, so that what the line itself carries is set on top of
// it. An existing level that is written in full gets these values back as well, whatever was set
// on it before.
void TLevelImportBase::WriteLevelDefaults(TLevel *Level, TLevelType Type)
{
    Level->SetLevelType(Type);
    Level->SetIDFIP1(true);
    Level->SetIDFIP2(true);
    Level->SetIDFIP3(false);
    Level->SetIncludePeriodic1Calc(true);
    Level->SetIncludePeriodic2Calc(true);
    Level->SetIncludeSpringCleaningCalc(true);
    Level->SetCOBT(true);
    Level->SetCABT(true);
    Level->SetCSBT(true);
    Level->SetCTBT(true);
    Level->SetCalcCustomerBasedCosts(true);
    Level->SetCalcWorkPlanBasedCosts(true);
    Level->SetCalcDepartmentBasedCosts(true);
    Level->SetCalcObjectAndMethodBasedCosts(true);
}

// Codes count from 1 and fields from FirstField. A customer passes 46 and fills codes 1 to 6 from
// fields 46 to 51, a building passes 9 and a floor 10.
void TLevelImportBase::WriteISOCodes(TLevel *Level, int FirstField)
{
    // The level is asked for its record at each write: the first turns the shared empty record
    // into the level's own.
    for (int n = 1; n <= 6; ++n)
        Level->GetISOInfo()->SetISOCode(n, Field(FirstField + n - 1));
}

// The position in Columns is the field number of the record layout, and the value there is the CSV
// column to take it from. With {3, -1, 5, -1}, column 3 becomes field 0, column 5 becomes field 2,
// and fields 1 and 3 stay empty.
void TLevelImportBase::MapCSVColumns(std::initializer_list<int> Columns)
{
    // Kinds other than CSV already arrive in the record layout and keep their fields untouched.
    if (ImportList().Kind != TImportKind::ikCSVFile)
        return;
    QStringList columns = Fields();
    QStringList fields;
    // A column beyond the end of a short line gives an empty string, so the result has as many
    // fields as Columns has entries.
    for (const int column : Columns)
        fields.append(column < 0 ? QString() : columns.value(column));
    // The old list is replaced as a whole, and columns not named are dropped. Callers therefore
    // pad after this call, not before it.
    ReplaceFields(fields);
}

TDateTime TLevelImportBase::ImportDate(const QString &Text)
{
    // Day, month and a year of two digits (within the hundred years from 50 years back) or four;
    // anything else, and an empty field, is now.
    const QStringList parts = Text.trimmed().split(QRegularExpression(QStringLiteral("[./-]")));
    // Exactly two separators are needed. "1.2.2024" gives three parts, while an empty text gives a
    // single empty part and ends here.
    if (parts.size() != 3)
        return Now();
    bool okDay = false, okMonth = false, okYear = false;
    const int day = parts[0].toInt(&okDay), month = parts[1].toInt(&okMonth);
    int year = parts[2].toInt(&okYear);
    if (!okDay || !okMonth || !okYear)
        return Now();
    // The length of the text decides, not the value, so "0024" stays the year 24. For a run in
    // 2025, first is 1975 and 1900 is added: "75" becomes 1975, while "74" becomes 1974, lies
    // before first and moves on to 2074.
    if (parts[2].size() <= 2) {
        const int first = QDate::currentDate().year() - 50;
        year += first - first % 100;
        if (year < first)
            year += 100;
    }
    TDateTime result;
    // Three readable numbers need not make a date. A day and month that do not fit together, such
    // as 31.2., end at the current time too.
    return TryEncodeDate(year, month, day, result) ? result : Now();
}

namespace {

// Finds or makes the customer, settles whether the line is accepted, and then writes either the
// whole record or just its number and name. The flag left by SetAccepted matters beyond this line,
// because the building and floor import asks Accepted() before it touches anything.
class TCustomerImport : public TLevelImportBase {
public:
    explicit TCustomerImport(TImportList &List) : TLevelImportBase(List, QStringLiteral("20"), 55, 2, 0) {}
    void ImportLine(const QString &Line, int LineNo) override
    {
        TImportBase::ImportLine(Line, LineNo);
        // Mapping must come before padding: for CSV it leaves four fields, while Write reads up to
        // Field(52).
        MapCSVColumns({3, -1, 5, -1});
        PadFields(55);
        TBasisSet *basisSet = nullptr;
        // The result is not tested, since a customer may come without a basis set. The pointer
        // then stays null and Write leaves the calendar, period and basis set values alone.
        ImportList().FindBasisSet(Field(1), basisSet, false);
        TLevel *level = nullptr;
        // The last argument lets the lookup make a missing customer. The building and floor import
        // passes false for the same lookup, because there the customer has to exist already.
        ImportList().FindCustomer(Field(0), level, true);
        auto *customer = dynamic_cast<TCustomer *>(level);
        // Catches both a lookup that gave no level and a level that is not a customer.
        if (!customer) {
            AddError(QStringLiteral("Could not insert Customer"));
            return;
        }
        const bool isNew = customer->GetOID() < 1;
        // Set before the question below, so that an existing customer whose overwriting is
        // declined leaves the method as not accepted. A new customer is accepted from here on.
        SetAccepted(isNew);
        // The question is put just for a customer that exists while OverwriteAll is not set. Any
        // answer other than Write ends the line without a change.
        if (!isNew && !(ImportList().Flags() & ImportFlags::OverwriteAll)) {
            if (AskOverwrite(QStringLiteral("Customer allready exist"), Field(0), Field(2)) != TOverwrite::Write)
                return;
        }
        // Remembered so that the outcome of the guarded block can be read from the counter
        // afterwards.
        const int before = ImportedCount();
        Guarded(QStringLiteral("Could not insert Customer"), [&] {
            bool changed = false;
            // WriteLevel is given field numbers paired with the permission that governs them:
            // field 0 for the number, field 2 for the name. It reports whether something changed,
            // while the full write leaves changed at false.
            if (KeepsFields(isNew))
                changed = WriteLevel(customer, isNew, 0, TURLTempFieldDef::utCustomer_ID, 2, TURLTempFieldDef::utCustomer_Name);
            else
                Write(customer, basisSet);
            MarkWorkState(customer, isNew, changed);
        });
        // An existing customer becomes accepted once the counter has risen, that is when the
        // guarded block was counted as imported. If it failed, the flag stays false.
        if (!isNew)
            SetAccepted(ImportedCount() > before);
    }

private:
    // Writes the record in full. The order matters in two places: the defaults go first, and the
    // three plans must exist before the later steps that look them up. BasisSet may be null.
    void Write(TCustomer *Customer, TBasisSet *BasisSet)
    {
        WriteLevelDefaults(Customer, TLevelType::ltCustomer);
        Customer->SetUserID(Field(0));
        Customer->SetText(Field(2));
        Customer->SetConsultant(Field(10));
        Customer->SetCreateDateTime(ImportDate(Field(11)));
        Customer->SetChangeDateTime(ImportDate(Field(12)));
        Customer->SetPlanTypeAmountUsed(3);
        Customer->SetPlanTypeName0(Field(13));
        Customer->SetPlanTypeName1(Field(14));
        Customer->SetPlanTypeName2(Field(15));
        // Makes sure there is a plan for each entry of kPlanTypes, adding the missing ones. The
        // recalculation loop further down uses the result of FindPlan without a test and relies on
        // this.
        for (int i = 0; i < 3; ++i) {
            TCustomerPlanList *plans = Customer->GetCustomerPlanList();
            TCustomerPlan *plan = plans->FindPlan(kPlanTypes[i]);
            if (!plan) {
                plan = static_cast<TCustomerPlan *>(plans->Add());
                plan->SetPlanType(kPlanTypes[i]);
            }
            // An empty field means the neutral factor 1 rather than 0. The P1 factors stand in
            // fields 17 to 19 and the P2 factors in 20 to 22, so the plan at i = 2 reads fields 19
            // and 22.
            const double p1 = Field(17 + i).isEmpty() ? 1 : ParseNumber(Field(17 + i));
            const double p2 = Field(20 + i).isEmpty() ? 1 : ParseNumber(Field(20 + i));
            plan->SetEndCalcP1Factor(p1);
            // Just a factor that differs from 1 switches the plan to ecFactor, since multiplying
            // by 1 has no effect.
            if (p1 != 1)
                plan->SetEndCalcP1Active(TEndCalcFactor::ecFactor);
            plan->SetEndCalcP2Factor(p2);
            if (p2 != 1)
                plan->SetEndCalcP2Active(TEndCalcFactor::ecFactor);
            plan->SetEndCalcP3Factor(1);
            plan->SetEndCalcPc1Factor(1);
            plan->SetEndCalcPc2Factor(1);
            plan->SetEndCalcSpFactor(1);
        }
        Customer->SetActivePlanType(TPlanType::ptPlanType0);
        // The speed is held in one byte. Without the clamp a 300 would wrap round to 44 in the
        // cast; with it the value becomes 255. The fallback is 100.
        Customer->GetWorkSpeed()->SetCleaning(std::uint8_t(std::clamp(IntegerField(29, 100), 0, 255)));
        Customer->GetWorkSpeed()->SetTechnical(std::uint8_t(std::clamp(IntegerField(30, 100), 0, 255)));
        Customer->GetWorkSpeed()->SetService(std::uint8_t(std::clamp(IntegerField(31, 100), 0, 255)));
        Customer->GetPersonalSupp()->SetCleaning(ParseNumber(Field(32)));
        Customer->GetPersonalSupp()->SetTechnical(ParseNumber(Field(33)));
        Customer->GetPersonalSupp()->SetService(ParseNumber(Field(34)));
        Customer->SetUseOwnISONames(true);
        // The setters stand in field order: the first takes field 40 and the sixth field 45, just
        // ahead of the ISO codes that start at 46.
        const auto names = {&TCustomer::SetISOName1, &TCustomer::SetISOName2, &TCustomer::SetISOName3,
                            &TCustomer::SetISOName4, &TCustomer::SetISOName5, &TCustomer::SetISOName6};
        int field = 40;
        for (auto setter : names)
            (Customer->*setter)(Field(field++));
        if (BasisSet) {
            Customer->SetCalendarProfile(BasisSet->GetCalendarProfile());
            Customer->SetCalendarYear(BasisSet->GetCalendarYear());
            Customer->SetPeriodProfile(BasisSet->GetPeriodProfile());
            Customer->SetBasisSet(BasisSet);
        }
        WriteAddresses(Customer);
        WriteISOCodes(Customer, 46);
        Customer->SetNote(Field(52));
        // Marks the plans because their factors and the speeds above have been rewritten.
        for (const TPlanType type : kPlanTypes)
            Customer->GetCustomerPlanList()->FindPlan(type)->SetNeedsRecalc(true);
        // An empty field leaves existing contacts as they are. Otherwise the contact of type 1 is
        // reused, or added if there is none, so a repeated import does not pile up contacts.
        if (!Field(9).isEmpty()) {
            TContactList *contacts = Customer->GetContactList();
            TContact *contact = contacts->FindContact(1);
            if (!contact)
                contact = static_cast<TContact *>(contacts->Add());
            contact->SetContactType(1);
            contact->SetFirstName(Field(9));
        }
        // Fields 23 to 25 hold the factors with 100 as fallback, and fields 26 to 28 the matching
        // flags. Plan 0 thus reads 23 and 26.
        for (int i = 0; i < 3; ++i)
            WritePlanFactors(Customer, kPlanTypes[i], BooleanField(26 + i), IntegerField(23 + i, 100));
    }
    // The main address from the line, the post and invoice addresses with its values.
    void WriteAddresses(TCustomer *Customer)
    {
        // Returns the customer's address of the given type and adds one if it is missing. The type
        // is written in both cases, because a newly added address has to be told which one it is.
        const auto address = [Customer](std::uint8_t Type) {
            TAdress *found = Type == TAdress::atLevel ? Customer->GetAdress()
                             : Type == TAdress::atPost ? Customer->GetAdressPost()
                                                       : Customer->GetAdressInvoice();
            if (!found)
                found = static_cast<TAdress *>(Customer->GetAdressList()->Add());
            found->SetAdressType(Type);
            return found;
        };
        // The main address must be complete before the loop below, which copies from it and not
        // from the line.
        TAdress *main = address(TAdress::atLevel);
        main->SetText(Field(2));
        main->SetSubName(Field(3));
        main->SetAdress1(Field(4));
        main->SetAdress2(Field(5));
        main->SetZipCode(Field(6));
        main->SetCity(Field(7));
        main->SetTelephone(Field(8));
        for (const std::uint8_t type : {TAdress::atPost, TAdress::atInvoice}) {
            // State, mobile phone, fax, e-mail and web address are not in the line, so the copies
            // receive what the main address already held. Earlier values of the post and invoice
            // addresses are replaced.
            TAdress *copy = address(type);
            copy->SetSubName(main->GetSubName());
            copy->SetAdress1(main->GetAdress1());
            copy->SetAdress2(main->GetAdress2());
            copy->SetZipCode(main->GetZipCode());
            copy->SetCity(main->GetCity());
            copy->SetStateCountry(main->GetStateCountry());
            copy->SetTelephone(main->GetTelephone());
            copy->SetMobilePhone(main->GetMobilePhone());
            copy->SetFacsimile(main->GetFacsimile());
            copy->SetEMail(main->GetEMail());
            copy->SetWebAdress(main->GetWebAdress());
        }
    }
};

// Buildings and floors: found or made in their owner's levels, written in full unless the kind
// keeps an existing level's fields.
class TBuildingFloorImport : public TLevelImportBase {
public:
    // One class serves both records. A building line ends with field 15 and so has 16 fields. A
    // floor line has one more owner field in front and the user number at the end, which makes 18.
    TBuildingFloorImport(TImportList &List, bool Floor)
        : TLevelImportBase(List, Floor ? QStringLiteral("22") : QStringLiteral("21"), Floor ? 18 : 16, Floor ? 3 : 2,
                           Floor ? 2 : 1),
          m_floor(Floor)
    {
    }
    void ImportLine(const QString &Line, int LineNo) override
    {
        TImportBase::ImportLine(Line, LineNo);
        // After mapping, a floor has customer, building, floor number and name in fields 0 to 3. A
        // building has customer, number and name in fields 0 to 2.
        if (m_floor)
            MapCSVColumns({0, 1, 3, 5});
        else
            MapCSVColumns({0, 3, 5, -1});
        PadFields(MinFieldCount());
        // Gives a floor without a number an ID to be searched and filed under. The drawing import
        // puts in the same word, so both meet at the same floor.
        if (m_floor && Field(2).isEmpty())
            SetField(2, QStringLiteral("ERROR"));
        // Tested before any lookup, so that a line that is not accepted makes no level. It is
        // counted as not imported and is no error.
        if (!Accepted()) {
            CountNotImported();
            return;
        }
        TImportList &list = ImportList();
        TLevel *customer = nullptr;
        TLevel *level = nullptr;
        // Owners are looked up but not made. A line whose customer or building is missing ends
        // with an error instead of creating an empty owner.
        if (!list.FindCustomer(Field(0), customer, false)) {
            AddError(QStringLiteral("Customer not found"));
            return;
        }
        if (m_floor) {
            TLevel *building = nullptr;
            if (!list.FindBuilding(Field(1), building, false, customer->GetLevelList())) {
                AddError(QStringLiteral("Building not found"));
                return;
            }
            list.FindFloor(Field(2), level, true, building->GetLevelList());
        } else {
            list.FindBuilding(Field(1), level, true, customer->GetLevelList());
        }
        // The lookups above may make the level, and their results are not used. The pointer alone
        // tells whether there is one.
        if (!level) {
            AddError(m_floor ? QStringLiteral("Could not insert Floor") : QStringLiteral("Could not insert Building"));
            return;
        }
        const bool isNew = level->GetOID() < 1;
        Guarded(m_floor ? QStringLiteral("Could not insert Floor") : QStringLiteral("Could not insert Building"), [&] {
            bool changed = false;
            // A floor has its own selective write because its user number is tied to its user ID,
            // which WriteLevel is not told about.
            if (!KeepsFields(isNew))
                Write(level);
            else if (m_floor)
                changed = WriteSelectedFloorFields(level);
            else
                changed = WriteLevel(level, isNew, 1, TURLTempFieldDef::utBuilding_Number, 2, TURLTempFieldDef::utBuilding_Name);
            MarkWorkState(level, isNew, changed);
        });
    }

private:
    void Write(TLevel *Level)
    {
        // Building: 3-5 factors, 6-8 inactive, 9-14 ISO codes, 15 note. Floor: one field later,
        // with the user number in 17.
        const int shift = m_floor ? 1 : 0;
        // With a shift of 1 a floor reads its ID from field 2, the name from 3, factors from 4 to
        // 6, inactive flags from 7 to 9, ISO codes from 10 to 15 and the note from 16. Field 17
        // exists for floors alone and takes no shift.
        WriteLevelDefaults(Level, m_floor ? TLevelType::ltFloor : TLevelType::ltBuilding);
        Level->SetUserID(Field(1 + shift));
        if (m_floor)
            Level->SetUserNumber(Field(17));
        Level->SetText(Field(2 + shift));
        Level->SetNote(Field(15 + shift));
        for (int i = 0; i < 3; ++i)
            WritePlanFactors(Level, kPlanTypes[i], BooleanField(6 + shift + i), IntegerField(3 + shift + i, 100));
        WriteISOCodes(Level, 9 + shift);
    }
    // The floor number follows the user index while it is empty or the same.
    bool WriteSelectedFloorFields(TLevel *Floor)
    {
        // The lock of a parent counts like the floor's own. Nothing is written then, and the false
        // is passed on as "not changed".
        if (!MayWriteLockedLevels() && Floor->LockStateSelfOrParent())
            return false;
        bool changed = false;
        if (MayWriteField(TURLTempFieldDef::utFloor_Number)) {
            // Must be decided before the user ID is replaced below. Take a floor with ID and
            // number "01" and a line with "02": both are updated. Were the ID set first, "01"
            // would no longer match and the number would stay behind. A number that differs from
            // the ID is kept.
            if (Floor->GetUserNumber().isEmpty() || Floor->GetUserNumber() == Floor->GetUserID()) {
                changed |= Floor->GetUserNumber() != Field(17);
                Floor->SetUserNumber(Field(17));
            }
            // Each value is compared before it is set, and |= keeps a change found earlier.
            changed |= Floor->GetUserID() != Field(2);
            Floor->SetUserID(Field(2));
        }
        if (MayWriteField(TURLTempFieldDef::utFloor_Name)) {
            changed |= Floor->GetText() != Field(3);
            Floor->SetText(Field(3));
        }
        return changed;
    }

    bool m_floor;
};

} // namespace

// Gives null for a code other than 20, 21 or 22, so the caller has to test the result. Ownership
// passes to the caller.
std::unique_ptr<TImportBase> NewPremisesImporter(TImportList &List, const QString &Code)
{
    if (Code == QLatin1String("20"))
        return std::make_unique<TCustomerImport>(List);
    if (Code == QLatin1String("21"))
        return std::make_unique<TBuildingFloorImport>(List, false);
    if (Code == QLatin1String("22"))
        return std::make_unique<TBuildingFloorImport>(List, true);
    return nullptr;
}

} // namespace kv
