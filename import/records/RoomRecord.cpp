// The room record: a room of a floor with its measures, departments, category, instruction, per
// plan type its service, program, factors and cleaning days, its supplementary times, its floor
// line and the work plans its sums belong to; in the record layout and the CSV layout.
#include "import/records/RecordImporters.h"

#include "app/shell/bases/ProblemDomain.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/LevelAttachments.h"
#include "domain/levels/LevelRecords.h"
#include "domain/levels/Levels.h"
#include "domain/levels/ObjectRelations.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/FactorInfos.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/TimeCosts.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/CleaningDays.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/vocabulary/ColumnGroups.h"
#include "domain/vocabulary/StateEnums.h"
#include "persistence/collector/ICollector.h"
#include "platform/rtl/DateUtils.h"

#include <QLocale>

#include <stdexcept>

namespace kv {

namespace {

// The position in this table is also the number of the plan's field block in the line, so
// reordering it would give each block to another plan type.
constexpr TPlanType kPlanTypes[] = {TPlanType::ptPlanType0, TPlanType::ptPlanType1, TPlanType::ptPlanType2};
// This is the square of the factor for feet: 0.3048 * 0.3048 = 0.09290304.
constexpr double kSquareFeet = 0.09290304;
constexpr double kFeet = 0.3048;

// Raised by a part of the write whose message becomes the line's error line.
[[noreturn]] void Fail(const char *Message) { throw EImportException(QString::fromLatin1(Message)); }

// Runs a part of the write; any failure of it becomes Message.
template <typename F> void Part(const char *Message, F Write)
{
    // The import exception is caught first and passed on, so a message chosen deeper inside
    // survives. Other standard exceptions are replaced by Message, which Guarded then turns into
    // the error line.
    try {
        Write();
    } catch (const EImportException &) {
        throw;
    } catch (const std::exception &) {
        Fail(Message);
    }
}

// A number in the local format; unreadable text fails the line.
double StrictLocalNumber(const QString &Text)
{
    // Blanks around the number are ignored, but empty text counts as unreadable, so an empty
    // number fails the whole line instead of passing as zero.
    bool ok = false;
    const double value = QLocale().toDouble(Text.trimmed(), &ok);
    if (!ok)
        throw std::runtime_error("not a number");
    return value;
}

// The text between the key and the next key (or the end) of "MSLINK=…PERIMETER=…".
QString KeyedText(const QString &Text, const QString &Key, const QString &Next)
{
    // For "MSLINK=12PERIMETER=8.5" the first key starts at 0, its value at 7 and the next key at
    // 9, which gives "12". With the key "PERIMETER=" and no next key the value runs from 19 to the
    // end, "8.5". A missing key gives an empty string.
    const qsizetype start = Text.indexOf(Key);
    if (start < 0)
        return {};
    const qsizetype from = start + Key.size();
    const qsizetype end = Next.isEmpty() ? -1 : Text.indexOf(Next, from);
    return end < 0 ? Text.mid(from) : Text.mid(from, end - from);
}

// The plan type and period connection that the entries of one supplementary group are stored
// under; the line itself does not name them.
struct TSuppGroup {
    TPlanType PlanType;
    TPeriodType Connection;
};
// The order is that of the groups in the line. The first group holds for all plan types without a
// period; the other six pair each plan type with periods 1 and 2.
constexpr TSuppGroup kSuppGroups[] = {
    {TPlanType::ptAllPlanTypes, TPeriodType::ptNone}, {TPlanType::ptPlanType0, TPeriodType::ptPeriod1},
    {TPlanType::ptPlanType0, TPeriodType::ptPeriod2}, {TPlanType::ptPlanType1, TPeriodType::ptPeriod1},
    {TPlanType::ptPlanType1, TPeriodType::ptPeriod2}, {TPlanType::ptPlanType2, TPeriodType::ptPeriod1},
    {TPlanType::ptPlanType2, TPeriodType::ptPeriod2}};

// Imports one room per line by one of three paths: CSV columns, the full record, or the selected
// fields of an existing room. ImportLine sets the three members at the end of the class before a
// path runs, and the writers rely on them instead of taking them as arguments.
class TRoomImport : public TLevelImportBase {
public:
    // The line needs 140 fields; error lines name the room by field 5 and its user index by field
    // 3.
    explicit TRoomImport(TImportList &List) : TLevelImportBase(List, QStringLiteral("23"), 140, 5, 3) {}
    void ImportLine(const QString &Line, int LineNo) override
    {
        // The base call must come first, since it frames the line into the fields that everything
        // below reads.
        TImportBase::ImportLine(Line, LineNo);
        ConvertImperial();
        // An empty floor index is searched as "ERROR", so the line ends with "Floor not found"
        // unless a floor carries that index.
        if (Field(2).isEmpty())
            SetField(2, QStringLiteral("ERROR"));
        if (!Accepted()) {
            CountNotImported();
            return;
        }
        TLevel *customerLevel = nullptr, *floor = nullptr, *room = nullptr;
        if (!FindFloorOwners(customerLevel, floor, QStringLiteral("Customer not found")))
            return;
        // The search makes the room when the floor has none with this index and returns false
        // then, so m_created means that this very line made it. A null room after the call means
        // that making it failed.
        m_created = !ImportList().FindRoom(Field(3), room, true, floor->GetLevelList());
        if (!room) {
            AddError(QStringLiteral("Could not insert Room"));
            return;
        }
        // A level that is not a TCustomer gives null here, and the basis set is then null too. The
        // writers below have to cope with both being null.
        m_customer = dynamic_cast<TCustomer *>(customerLevel);
        m_basisSet = m_customer ? m_customer->GetBasisSet() : nullptr;
        // This is not the same as m_created: a room made by an earlier line that still has an OID
        // below 1 is new here, yet not created by this line, so its existing records are reused.
        const bool isNew = room->GetOID() < 1;
        Guarded(QStringLiteral("Could not insert Room"), [&] {
            bool changed = false;
            // CSV is tested before the KeepsFields rule and handles new and existing rooms itself.
            // Only the selected-field path reports a change; after the other two an existing room
            // that is not marked new counts as reviewed.
            if (ImportList().Kind == TImportKind::ikCSVFile)
                WriteCSV(room);
            else if (!KeepsFields(isNew))
                WriteRecord(room, floor);
            else
                changed = WriteSelectedFields(room);
            MarkWorkState(room, isNew, changed);
        });
    }

private:
    // Square feet and feet become square metres and metres, written back so that the number
    // reading takes them exactly.
    void ConvertImperial()
    {
        // Without a collector the unit system is unknown, and the numbers are taken as metric.
        ICollector *collector = ProblemDomain() ? ProblemDomain()->GetCollector() : nullptr;
        if (!collector || collector->GetUnitSystem() != Ord(TUnitSystem::usImperial))
            return;
        // An empty field stays empty, so the CSV path can still tell that the column was not
        // given. Seventeen significant digits are enough to bring a double back unchanged: 100
        // square feet become about 9.290304 square metres.
        const auto convert = [this](int Index, double Factor) {
            if (!Field(Index).isEmpty())
                SetField(Index, QString::number(ParseNumber(Field(Index)) * Factor, 'g', 17));
        };
        // The layouts keep their measures in different places: CSV has area, circumference and
        // height in columns 7, 8 and 52, the record layout has its area in field 13.
        if (ImportList().Kind == TImportKind::ikCSVFile) {
            convert(7, kSquareFeet);
            convert(8, kFeet);
            convert(52, kFeet);
        } else {
            convert(13, kSquareFeet);
        }
    }

    // Must run before the fields are written, because they replace some of these values. The
    // record layout has no height field, so its rooms keep the height 3; CSV can replace it from
    // column 52. The wall and window shares add up to 100.
    void WriteRoomDefaults(TLevel *Room)
    {
        WriteLevelDefaults(Room, TLevelType::ltRoom);
        Room->SetCircumference(0);
        Room->SetHeight(3);
        Room->SetWallPercentage(75);
        Room->SetWindowPercentage(25);
    }
    // The line carries a single area, so both areas of the room take it. The two writes stand in
    // one init bracket so that they are made as one step.
    void WriteArea(TLevel *Room, double Area)
    {
        Room->BeginInit();
        Room->SetAreaBrutto(Area);
        Room->SetAreaNetto(Area);
        Room->EndInit();
    }

    // --- Record layout -----------------------------------------------------------------------------

    void WriteRecord(TLevel *Room, TLevel *Floor)
    {
        // Also runs for an existing room when the kind is neither XML nor URL, which puts its
        // height and wall shares back to the defaults.
        WriteRoomDefaults(Room);
        Room->SetUserID(Field(3));
        Room->SetUserNumber(Field(4));
        Room->SetText(Field(5));
        // These kinds replace the user number set just above by a composed one: building "B1",
        // floor number "02" and room "17" give "B1-02-17". Field 6 then carries keyed text, while
        // for the other kinds it is the short name.
        if (IsXMLImport()) {
            Room->SetUserNumber(Field(1) + QLatin1Char('-') + Floor->GetUserNumber() + QLatin1Char('-') + Field(3));
            Room->SetExternalRef(KeyedText(Field(6), QStringLiteral("MSLINK="), QStringLiteral("PERIMETER=")));
            Room->SetCircumference(ParseNumber(KeyedText(Field(6), QStringLiteral("PERIMETER="), QString())));
        } else {
            Room->SetShortName(Field(6));
        }
        Room->SetComment(Field(9));
        WriteArea(Room, ParseNumber(Field(13)));
        // A missing level falls back to 5. Clamping before the cast keeps a large number from
        // wrapping: 200 becomes 127 and not -56.
        Room->SetFurnishLevel(std::int8_t(std::clamp(IntegerField(15, 5), -128, 127)));
        // The first walk writes no relation. It finds the note, whose position depends on the
        // entry counts, and fails on a short line or an unreadable number before the second walk
        // adds the first relation.
        Room->SetNote(Field(SuppTimeGroups(Room, false)));
        SuppTimeGroups(Room, true);
        // Departments are looked up here and not made, unlike in the CSV layout. Without a
        // customer both links are cleared.
        Room->SetDepartmentA(m_customer ? m_customer->GetDepartmentListA()->GetDepartment(Field(7)) : nullptr);
        Room->SetDepartmentB(m_customer ? m_customer->GetDepartmentListB()->GetDepartment(Field(8)) : nullptr);
        // An empty category field leaves the room's present category in place.
        if (!Field(11).isEmpty())
            Room->SetBasisModel(Category());
        // Instructions belong to a basis set: without one there is nothing to link.
        if (!Field(10).isEmpty() && m_basisSet) {
            // The key joins the basis set's index and the field, so "BS1" and "7" give "BS1-7". An
            // entry with that key is reused, which keeps a repeated import from adding it twice.
            const QString key = m_basisSet->GetUserID() + QLatin1Char('-') + Field(10);
            TBaseList *infos = Room->GetInstructionInfoList();
            TBaseObject *info = infos->GetItemByID(key);
            if (!info)
                info = infos->Add();
            info->SetUserID(key);
        }
        // The plans are written in the order of kPlanTypes, whose index picks the field block in
        // WritePlan and again in WriteWorkPlanSums.
        for (int p = 0; p < 3; ++p)
            WritePlan(Room, p);
        WriteFloorRelation(Room, Field(14), true);
        for (int p = 0; p < 3; ++p)
            WriteWorkPlanSums(Room, p);
    }
    // The room category of field 11 in the customer's basis set. A customer without one (as the
    // facility-management tables make them) keeps its rooms, without a category, rather than
    // losing every room that names one.
    TBaseObject *Category() const
    {
        return m_basisSet ? m_basisSet->GetBasisModelList()->GetItemByID(Field(11)) : nullptr;
    }

    // Walks the seven groups; writes their relations when Write is set. Returns the field of the
    // note after them.
    int SuppTimeGroups(TLevel *Room, bool Write)
    {
        // Each group is a count field followed by four fields per entry. With all seven counts at
        // 0 the walk takes one field per group, and the note is field 131 + 7 = 138.
        int position = 131;
        for (const TSuppGroup &group : kSuppGroups) {
            if (position >= Fields().size())
                throw std::runtime_error("line too short for its supplementary times");
            const int entries = IntegerField(position, 0);
            // The last field of the group must exist. At position 131 with two entries that is 131
            // + 8 = 139, and the next count stands in field 140. A negative count is refused
            // because it would move the walk backwards.
            if (entries < 0 || position + 4 * entries >= Fields().size())
                throw std::runtime_error("line too short for its supplementary times");
            for (int k = 0; k < entries; ++k) {
                // An entry starts with the object's user index, followed by two numbers whose
                // product is the time. Its fourth field is not read.
                const int first = position + 1 + 4 * k;
                // The numbers are parsed on both walks, so the first walk also proves them
                // readable.
                const double time = StrictLocalNumber(Field(first + 1)) * StrictLocalNumber(Field(first + 2));
                if (Write)
                    WriteSuppTime(Room, group, Field(first), time);
            }
            position += 4 * entries + 1;
        }
        return position;
    }
    // A failing relation is left out without a word.
    void WriteSuppTime(TLevel *Room, const TSuppGroup &Group, const QString &UserID, double Time)
    {
        try {
            TObjectBaseSet *set = m_basisSet ? m_basisSet->GetSupObjectSet() : nullptr;
            // An empty index or one that the supplementary object set does not know ends here,
            // before a relation is added.
            auto *object = set && !UserID.isEmpty() ? static_cast<TCustomObject *>(set->GetObjectList()->GetItemByID(UserID)) : nullptr;
            if (!object)
                return;
            TObjectMethod *base = object->GetBaseMethod();
            TSuppTimeRelationList *relations = Room->GetSuppTimeRelationList();
            // In a room this line made there is no search, so two equal entries give two
            // relations. In an existing room the relation with the same index, plan type and
            // connection is written over.
            TBaseRelation *relation = m_created ? nullptr : relations->FindItem(UserID, Group.PlanType, Group.Connection);
            if (!relation) {
                relation = static_cast<TBaseRelation *>(relations->Add());
                relation->SetUserID(UserID);
            }
            relation->SetItemType(TItemType::itObject);
            relation->SetPlanType(Group.PlanType);
            // The 0.01 stands in for a missing or zero base time and keeps the division below
            // valid. A time of 30 with a Time1 of 150 gives 1.5 and the amount 30 / 10 / 1.5 = 2;
            // without a base method the amount is 300.
            const double baseTime = base && base->GetTime1() != 0 ? base->GetTime1() / 100 : 0.01;
            relation->SetAmount(Time / 10 / baseTime);
            // Only the first group has no period connection, so its relations do not use a local
            // frequency.
            relation->SetUseLocalFreq(Group.Connection != TPeriodType::ptNone);
            TObjectFreqList *frequencies = base ? base->GetTObjectFreqList() : nullptr;
            // The first frequency of the base method decides the type; without one the relation
            // keeps the type it has.
            if (frequencies && frequencies->GetCount() > 0)
                relation->SetFreqPeriodType(frequencies->GetItems(0)->GetFrequencyType());
            relation->SetLocalFreqPeriodConnection(Group.Connection);
        } catch (const std::exception &) {
        }
    }

    // --- Plans ---------------------------------------------------------------------------------

    TPlan *PlanOf(TLevel *Room, TPlanType Type)
    {
        // The result is the plan already there or one added with its type set, so a later search
        // for that type can find it.
        TPlanList *plans = Room->GetPlanList();
        TPlan *plan = plans->FindPlan(Type);
        if (!plan) {
            plan = static_cast<TPlan *>(plans->Add());
            plan->SetPlanType(Type);
        }
        return plan;
    }
    // A record of the plan: a new one for a room this line made, else the plan's own.
    template <typename T> T *PlanRecord(TPlan *Plan, T *(TRelation::*Get)() const, void (TRelation::*Set)(T *))
    {
        // OwnRecord keeps the write away from the shared empty record. The cast makes the owner's
        // type match that of the accessors, which belong to TRelation; with a TPlan pointer the
        // template could not deduce one owner type.
        if (!m_created)
            return OwnRecord(static_cast<TRelation *>(Plan), Get, Set);
        auto *record = static_cast<T *>(T::CreateInstance(T::StaticClassInfo(), Plan, 0));
        (Plan->*Set)(record);
        return record;
    }
    // Without an object set the result is null, and the caller then stores an empty link.
    TFreqProfile *Profile(TObjectBaseSet *Set, const QString &UserID) const
    {
        return Set ? static_cast<TFreqProfile *>(Set->GetFreqProfileList()->GetItemByID(UserID)) : nullptr;
    }
    void WritePlan(TLevel *Room, int Index)
    {
        // Each plan has a block of 15 fields: 16 to 30 for the first plan, 31 to 45 for the second
        // and 46 to 60 for the third.
        const int o = 15 * Index;
        TPlan *plan = PlanOf(Room, kPlanTypes[Index]);
        plan->BeginUpdate();
        // The guard closes the update on every way out. A Part that throws would otherwise leave
        // the plan in its update state.
        const auto done = qScopeGuard([plan] { plan->EndUpdate(); });
        plan->SetInActive(BooleanField(30 + o));
        Part("Error inserting service information", [&] {
            // Field 12 stands outside the plan blocks, so the three plans name the same inventory
            // profile.
            TFreqProfile *inventory = Profile(m_basisSet ? m_basisSet->GetInvObjectSet() : nullptr, Field(12));
            // A new room also gets the supplementary profile with the index "0". An existing one
            // is touched only if its inventory profile differs, so an unchanged plan is not given
            // a service record of its own.
            if (m_created) {
                auto *service = PlanRecord(plan, &TRelation::GetServiceInfo, &TRelation::SetServiceInfo);
                service->SetInventoryFreq(inventory);
                service->SetSupplTimeFreq(Profile(m_basisSet ? m_basisSet->GetSupObjectSet() : nullptr, QStringLiteral("0")));
            } else if (plan->GetServiceInfo()->FreqProfileID(TObjectType::otInventory) != Field(12)) {
                OwnRecord(static_cast<TRelation *>(plan), &TRelation::GetServiceInfo, &TRelation::SetServiceInfo)->SetInventoryFreq(inventory);
            }
        });
        Part("Error inserting program information", [&] {
            TProgramInfo *program = PlanRecord(plan, &TRelation::GetProgramInfo, &TRelation::SetProgramInfo);
            // Clearing must come before the codes are written. This layout has codes for periods 1
            // and 2 only, so period 3 ends at -2 in a new room and keeps its codes in an existing
            // one.
            if (m_created)
                ClearDayCodes(program);
            // A code that is not three characters long is written as -2 three times, which
            // replaces the codes an existing room had.
            WriteDayCodes(program, 1, DayCodes(Field(16 + o)));
            WriteDayCodes(program, 2, DayCodes(Field(18 + o)));
            program->SetAltPgmP1(Field(17 + o));
            program->SetAltPgmP2(Field(19 + o));
        });
        Part("Error inserting program information", [&] {
            TFactorInfo *factors = PlanRecord(plan, &TRelation::GetFactorInfo, &TRelation::SetFactorInfo);
            // The first factor serves inventory, walls, ceilings and supplementary times, the
            // second the floor. Fields of 80 and 120 give 80 to those four and 120 to the floor.
            // If both are 100 nothing is written and the record keeps its factors.
            const int others = IntegerField(28 + o, 100), floor = IntegerField(29 + o, 100);
            if (others == 100 && floor == 100)
                return;
            factors->SetInventory(others);
            factors->SetWall(others);
            factors->SetCeiling(others);
            factors->SetSupplementaryTime(others);
            factors->SetFloor(floor);
        });
        // Has to follow the program part, because it reads the day codes written there to decide
        // which periods are marked.
        Part("Error inserting cleaning days information", [&] { WriteCleaningDays(plan, Index); });
    }
    static void ClearDayCodes(TProgramInfo *Program)
    {
        for (int period = 1; period <= 3; ++period)
            WriteDayCodes(Program, period, {-2, -2, -2});
    }
    // The three codes go to Days, ThoFlo and ThoInv in this order. Any period other than 1 or 2 is
    // taken as period 3.
    static void WriteDayCodes(TProgramInfo *Program, int Period, const std::array<int, 3> &Codes)
    {
        TPgmCode *code = Period == 1 ? Program->GetP1() : Period == 2 ? Program->GetP2() : Program->GetP3();
        code->SetDays(std::int8_t(Codes[0]));
        code->SetThoFlo(std::int8_t(Codes[1]));
        code->SetThoInv(std::int8_t(Codes[2]));
    }
    void WriteCleaningDays(TPlan *Plan, int Index)
    {
        // A customer without a period profile (one without a basis set) has no cleaning days to
        // mark, as a profile without days has none.
        TPeriodProfile *profile = m_customer ? m_customer->GetPeriodProfile() : nullptr;
        if (!profile)
            return;
        // The two counts say how many day fields each period has in the line. If either is zero or
        // less, the plan's cleaning days stay as they are.
        const int days1 = int(profile->GetDays(TPeriodType::ptPeriod1));
        const int days2 = int(profile->GetDays(TPeriodType::ptPeriod2));
        if (days1 <= 0 || days2 <= 0)
            return;
        // The new record is filled first and given to the plan at the very end, so a failure in
        // between leaves the plan with its former days.
        auto *cleaning = static_cast<TCleaningDays *>(TCleaningDays::CreateInstance(TCleaningDays::StaticClassInfo(), Plan, 0));
        // Each plan has 22 fields here, starting at 65, 87 and 109; the last block ends at 130,
        // just before the supplementary times.
        const int b = 65 + 22 * Index;
        TProgramInfo *program = Plan->GetProgramInfo();
        // Reads Count fields from First on and sorts them into three day sets. A value above 0
        // marks the day, one in Floor or Inventory also enters that set, and Both enters the two.
        // In period 1 a 1 marks just the day, a 2 the day and ThoFlo, a 10 all three. The same
        // number can differ between periods: 9 is inventory alone in period 1 but both in period
        // 2.
        const auto mark = [&](TPeriodType Period, int Count, int First, int Shift, std::initializer_list<int> Floor,
                              std::initializer_list<int> Inventory, int Both) {
            cleaning->SetWeekStart(Now(), Period);
            TDays days, floor, inventory;
            for (int i = 0; i < Count; ++i) {
                const int v = IntegerField(First + i, 0);
                // A field whose day would lie outside TDay is passed over without failing the
                // line.
                if (!InEnumRange<TDay>(i + Shift))
                    continue;
                const TDay day = EnumValue<TDay>(i + Shift);
                if (v > 0)
                    days.Include(day);
                if (std::find(Floor.begin(), Floor.end(), v) != Floor.end() || v == Both)
                    floor.Include(day);
                if (std::find(Inventory.begin(), Inventory.end(), v) != Inventory.end() || v == Both)
                    inventory.Include(day);
            }
            cleaning->SetDays(Period, days);
            cleaning->SetThoFlo(Period, floor);
            cleaning->SetThoInv(Period, inventory);
        };
        // A day code of -2 means the period has no program, so its day fields are not read. With
        // counts of 5 and 2 the first plan reads fields 65 to 69 as days 0 to 4 and fields 70 and
        // 71 as days 5 and 6.
        if (program->GetP1Days() != -2)
            mark(TPeriodType::ptPeriod1, days1, b, 0, {2, 6}, {8, 9}, 10);
        if (program->GetP2Days() != -2)
            mark(TPeriodType::ptPeriod2, days2, b + days1, 5, {3, 6}, {7, 8}, 9);
        Plan->SetCleaningDays(cleaning);
    }

    // --- Floor line and sums -----------------------------------------------------------------------

    void WriteFloorRelation(TLevel *Room, const QString &UserID, bool WithMethods)
    {
        // An empty index leaves an existing floor line alone; it does not remove it.
        if (UserID.isEmpty())
            return;
        TFloorRelationList *floors = Room->GetFloorRelationList();
        TFloorRelation *floor = floors->GetFloorRelation();
        // An index that differs only in case is the same floor object and keeps its line. Any
        // other index drops the old line and starts a fresh one, so nothing of the former floor
        // carries over.
        if (floor && floor->GetUserID().compare(UserID, Qt::CaseInsensitive) != 0) {
            floor->Delete();
            floor = nullptr;
        }
        if (!floor) {
            floor = static_cast<TFloorRelation *>(floors->Add());
            floor->SetFloorRelatedType(TModelFloorType::mftFloor);
        }
        floor->SetUserID(UserID);
        floor->SetItemType(TItemType::itObject);
        floor->SetUseLocalFreq(false);
        floor->SetFreqPeriodType(TFreqPeriodType::fptNoPeriodType);
        floor->SetLocalFreqPeriodConnection(TPeriodType::ptNone);
        floor->SetMultiplyDivide(0);
        // The CSV layout has no method fields and stops here.
        if (!WithMethods)
            return;
        using M = TModelFloorType;
        // The order follows the eight method fields of a plan block. For the second plan and s = 2
        // the field is 20 + 15 + 2 = 37, which goes to the slot mftThoroughMet2P1.
        constexpr M kSlots[] = {M::mftNormalMet1P1, M::mftThoroughMet1P1, M::mftThoroughMet2P1, M::mftTrimMet1P1,
                                M::mftNormalMet1P2, M::mftThoroughMet1P2, M::mftThoroughMet2P2, M::mftTrimMet1P2};
        // These four fields stand once in the line, after the plan blocks, and are added for each
        // of the three plan types.
        constexpr std::pair<int, M> kShared[] = {{61, M::mftPeriodic1Met1}, {62, M::mftPeriodic1Met2},
                                                 {63, M::mftSpringMet1}, {64, M::mftSpringMet2}};
        for (int p = 0; p < 3; ++p) {
            for (int s = 0; s < 8; ++s)
                if (const QString method = Field(20 + 15 * p + s); !method.isEmpty())
                    AddMethodRelation(floor, method, kSlots[s], TFreqPeriodType::fptNoPeriodType, kPlanTypes[p]);
            for (const auto &[field, slot] : kShared)
                if (const QString method = Field(field); !method.isEmpty())
                    AddMethodRelation(floor, method, slot, TFreqPeriodType::fptNoPeriodType, kPlanTypes[p]);
        }
    }
    void TieSum(TLevel *Room, TObjectType Object, TWorkType Work, TPeriodType Period, TPlanType Plan, TWorkPlan *WorkPlan)
    {
        TLevelSumList *sums = Room->GetSumList();
        // A room made by this line is not searched. That adds no duplicates, because
        // WriteWorkPlanSums uses each combination of object, work, period and plan type at most
        // once per line.
        auto *sum = m_created ? nullptr : static_cast<TLevelSum *>(sums->GetSum(Object, Work, Period, Plan));
        if (!sum) {
            sum = static_cast<TLevelSum *>(sums->Add());
            sum->SetObjectType(Object);
            sum->SetWorkType(Work);
            sum->SetPeriodType(Period);
            sum->SetPlanType(Plan);
        }
        sum->SetWorkPlan(WorkPlan);
    }
    // Ties the room's sums to work plans of the customer that already exist; an index without a
    // work plan is skipped without an error line.
    void WriteWorkPlanSums(TLevel *Room, int Index)
    {
        if (!m_customer)
            return;
        const int o = 22 * Index;
        const TPlanType planType = kPlanTypes[Index];
        TWorkPlanList *plans = m_customer->GetWorkPlanList();
        // The first period is the one the sum is kept under, the second the one its work plan is
        // searched under. Trim sums thus use the work plans of the plain period: field 81 of the
        // first plan is searched in period 1 and tied to ptPeriod1Trim.
        constexpr std::pair<TPeriodType, TPeriodType> kPeriods[] = {{TPeriodType::ptPeriod1, TPeriodType::ptPeriod1},
                                                                    {TPeriodType::ptPeriod2, TPeriodType::ptPeriod2},
                                                                    {TPeriodType::ptPeriod1Trim, TPeriodType::ptPeriod1},
                                                                    {TPeriodType::ptPeriod2Trim, TPeriodType::ptPeriod2}};
        for (int i = 0; i < 4; ++i) {
            bool ok = false;
            // The number serves only as a test that the field holds a non-negative integer. The
            // search uses the text, so "007" is not looked up as "7".
            const int number = Field(79 + o + i).trimmed().toInt(&ok);
            if (!ok || number < 0)
                continue;
            TWorkPlan *plan = plans->FindWorkPlan(Field(79 + o + i).trimmed(), planType, kPeriods[i].second);
            if (!plan)
                continue;
            // Both loops run over enum ordinals, so they depend on the order of the enum values;
            // pairs that do not belong together are filtered out.
            for (int object = Ord(TObjectType::otInventory); object <= Ord(TObjectType::otWindow); ++object)
                for (int work = Ord(TWorkType::wtCleaning); work <= Ord(TWorkType::wtOtherWorkType3); ++work)
                    if (ValidObjectWorkType(TObjectType(object), TWorkType(work)))
                        TieSum(Room, TObjectType(object), TWorkType(work), kPeriods[i].first, planType, plan);
        }
        // Each of these fields ties a single cleaning sum, and its text is searched as it stands,
        // without the number test used above.
        constexpr std::pair<int, TPeriodType> kRounds[] = {{83, TPeriodType::ptPeriodic1}, {84, TPeriodType::ptPeriodic1},
                                                           {85, TPeriodType::ptSpring},    {86, TPeriodType::ptSpring}};
        for (const auto &[field, period] : kRounds) {
            if (Field(field + o).isEmpty())
                continue;
            if (TWorkPlan *plan = plans->FindWorkPlan(Field(field + o), planType, period)) {
                // The parity is that of the field number before the plan offset: 83 and 85 are
                // inventory, 84 and 86 floor.
                const TObjectType object = field % 2 == 1 ? TObjectType::otInventory : TObjectType::otFloor;
                TieSum(Room, object, TWorkType::wtCleaning, period, planType, plan);
            }
        }
    }

    // --- An existing room of the XML and URL kinds ---------------------------------------------------

    bool WriteSelectedFields(TLevel *Room)
    {
        // A locked room is left untouched, but the line still counts as imported and the room as
        // unchanged.
        if (!MayWriteLockedLevels() && Room->LockStateSelfOrParent())
            return false;
        bool changed = false;
        // Now holds the value from before the setter runs, so the comparison sees the old state. A
        // field that is not selected is neither compared nor written.
        const auto text = [&](TURLTempFieldDef Def, const QString &Now, const QString &Value, auto Set) {
            if (!MayWriteField(Def))
                return;
            changed |= Now != Value;
            (Room->*Set)(Value);
        };
        if (MayWriteField(TURLTempFieldDef::utRoom_Perimeter))
            text(TURLTempFieldDef::utRoom_DoorNumber, Room->GetUserNumber(), Field(4), &TLevel::SetUserNumber);
        text(TURLTempFieldDef::utRoom_Name, Room->GetText(), Field(5), &TLevel::SetText);
        if (MayWriteField(TURLTempFieldDef::utRoom_Perimeter)) {
            const double perimeter = ParseNumber(KeyedText(Field(6), QStringLiteral("PERIMETER="), QString()));
            changed |= Room->GetCircumference() != perimeter;
            Room->SetCircumference(perimeter);
        }
        if (MayWriteField(TURLTempFieldDef::utRoom_Area)) {
            const double area = ParseNumber(Field(13));
            // WriteArea makes both areas equal, so a difference in either one is a change. Net 20
            // and gross 22 with a line value of 20 is reported as changed.
            changed |= Room->GetAreaNetto() != area || Room->GetAreaBrutto() != area;
            WriteArea(Room, area);
        }
        const auto department = [&](TURLTempFieldDef Def, TDepartmentType Type, int Index) {
            if (!MayWriteField(Def) || !m_customer)
                return;
            TDepartment *now = Room->Department(Type);
            // A missing department compares as an empty index, so an empty field on a room without
            // a department is no change.
            changed |= (now ? now->GetUserID() : QString()) != Field(Index);
            Room->SetDepartment(Type, m_customer->DepartmentList(Type)->GetDepartment(Field(Index)));
        };
        department(TURLTempFieldDef::utRoom_DepartmentA, TDepartmentType::dtDepA, 7);
        department(TURLTempFieldDef::utRoom_DepartmentB, TDepartmentType::dtDepB, 8);
        // Unlike a department, an empty category is ignored and the room keeps the one it has.
        if (MayWriteField(TURLTempFieldDef::utRoom_Category) && !Field(11).isEmpty()) {
            TBaseObject *now = Room->GetBasisModel();
            changed |= (now ? now->GetUserID() : QString()) != Field(11);
            Room->SetBasisModel(Category());
        }
        return changed;
    }

    // --- CSV layout ------------------------------------------------------------------------------

    void WriteCSV(TLevel *Room)
    {
        // Defaults go to a new room only. An existing one must keep its values, because a column
        // that is not given means no change.
        if (Room->GetOID() < 1) {
            WriteRoomDefaults(Room);
            WriteArea(Room, 0);
        }
        const auto given = [this](int Column) { return !Field(Column).isEmpty(); };
        Room->SetUserID(Field(3));
        if (given(4))
            Room->SetUserNumber(Field(4));
        if (given(5))
            Room->SetText(Field(5));
        if (given(6))
            Room->SetShortName(Field(6));
        if (given(7))
            WriteArea(Room, ParseNumber(Field(7)));
        if (given(8))
            Room->SetCircumference(ParseNumber(Field(8)));
        if (given(11))
            Room->SetFurnishLevel(std::int8_t(std::clamp(IntegerField(11, 5), -128, 127)));
        constexpr std::pair<TDepartmentType, int> kDepartments[] = {
            {TDepartmentType::dtDepA, 17}, {TDepartmentType::dtDepB, 18}, {TDepartmentType::dtDepC, 19},
            {TDepartmentType::dtDepD, 36}, {TDepartmentType::dtDepE, 37}, {TDepartmentType::dtDepF, 38},
            {TDepartmentType::dtDepG, 39}, {TDepartmentType::dtDepH, 40}, {TDepartmentType::dtDepI, 41},
            {TDepartmentType::dtDepJ, 42}};
        // A department the customer does not have yet is made here with the column as its index,
        // so later lines can find it. Without a customer there is no list to add to, and the
        // columns are ignored.
        if (m_customer)
            for (const auto &[type, column] : kDepartments) {
                if (!given(column))
                    continue;
                TDepartmentList *departments = m_customer->DepartmentList(type);
                TDepartment *department = departments->GetDepartment(Field(column));
                if (!department) {
                    department = static_cast<TDepartment *>(departments->Add());
                    department->SetUserID(Field(column));
                }
                Room->SetDepartment(type, department);
            }
        // A category given for a customer without a basis set clears the room's category, since
        // there is nowhere to look it up.
        if (given(9))
            Room->SetBasisModel(m_basisSet ? m_basisSet->GetBasisModelList()->GetItemByID(Field(9)) : nullptr);
        if (given(35) && m_basisSet)
            Part("Error inserting hygiene room type information", [&] {
                // An unknown type leaves the room's present one in place and is not an error.
                if (TBaseObject *type = m_basisSet->GetHygienicRoomTypeList()->GetItemByID(Field(35)))
                    Room->SetHygienicRoomType(type);
            });
        WriteCSVPlan(Room);
        bool parameters = false;
        // The parameters lie in columns 43 to 51 and 60 to 70; the columns from 52 to 59 between
        // them hold other values and must not count.
        for (int column = 43; column <= 70; ++column)
            parameters |= (column <= 51 || column >= 60) && given(column);
        if (parameters)
            Part("Error inserting parameter information", [&] {
                // One given column is enough for all twenty parameters to be written, including
                // those whose column is empty. Parameter 9 comes from column 51 and parameter 10
                // from column 60.
                for (int n = 1; n <= 20; ++n) {
                    const int column = n <= 9 ? 42 + n : 50 + n;
                    OwnRecord(Room, &TLevel::GetParameterInfo, &TLevel::SetParameterInfo)
                        ->SetParameterValue(n, ParseNumber(Field(column)));
                }
            });
        // The floor line is made or renewed without method lines, as this layout names the floor
        // object alone.
        WriteFloorRelation(Room, Field(10), false);
        if (given(20))
            Room->SetComment(Field(20));
        if (given(52))
            Room->SetHeight(ParseNumber(Field(52)));
        if (given(59))
            Room->SetNote(Field(59));
    }
    // The CSV layout describes a single plan, so the plans of the other two types are not touched.
    void WriteCSVPlan(TLevel *Room)
    {
        TPlan *plan = PlanOf(Room, TPlanType::ptPlanType0);
        plan->BeginUpdate();
        const auto done = qScopeGuard([plan] { plan->EndUpdate(); });
        Part("Error inserting service information", [&] {
            auto *service = PlanRecord(plan, &TRelation::GetServiceInfo, &TRelation::SetServiceInfo);
            constexpr std::pair<TObjectType, int> kLinks[] = {
                {TObjectType::otFloor, 21}, {TObjectType::otInventory, 22}, {TObjectType::otWall, 23},
                {TObjectType::otCeiling, 24}, {TObjectType::otSuppTime, 25}, {TObjectType::otWindow, 26},
                {TObjectType::otOutdoor, 27}};
            // Only the link changes: the profile it named stays in its object set.
            for (const auto &[type, column] : kLinks) {
                QString id = Field(column);
                // An empty supplementary column means profile "0" in a room this line made, and no
                // change in an existing one.
                if (id.isEmpty() && type == TObjectType::otSuppTime && m_created)
                    id = QStringLiteral("0");
                // The link is given as an empty object carrying just the index, and is replaced
                // only when the index differs from the present one.
                if (!id.isEmpty() && id != service->FreqProfileID(type))
                    service->LoadFreqProfile(type, service->CreateEmptyObject(&FreqProfileClassOf(type), id));
            }
            if (!Field(12).isEmpty() && Field(12) != service->ServiceProfileID())
                service->LoadServiceProfile(service->CreateEmptyObject(&TServiceProfile::StaticClassInfo(), Field(12)));
            if (!Field(16).isEmpty() && Field(16) != service->QualityProfileID())
                service->LoadQualityProfile(service->CreateEmptyObject(&TQualityProfile::StaticClassInfo(), Field(16)));
        });
        Part("Error inserting program information", [&] {
            TProgramInfo *program = PlanRecord(plan, &TRelation::GetProgramInfo, &TRelation::SetProgramInfo);
            if (m_created)
                ClearDayCodes(program);
            for (int period = 1; period <= 3; ++period)
                if (Field(12 + period).size() == 3)
                    WriteDayCodes(program, period, DayCodes(Field(12 + period)));
            // These six texts are written even when empty, so an empty column clears the program
            // text of an existing room.
            program->SetAltPgmP1(Field(53));
            program->SetAltPgmP2(Field(54));
            program->SetAltPgmP3(Field(55));
            program->SetPgmP1(Field(56));
            program->SetPgmP2(Field(57));
            program->SetPgmP3(Field(58));
        });
        Part("Error inserting program information", [&] {
            TFactorInfo *factors = PlanRecord(plan, &TRelation::GetFactorInfo, &TRelation::SetFactorInfo);
            // One given factor is enough for all seven to be written, with 100 for the empty ones.
            // If only column 29 holds 80, inventory gets 80 and the other six get 100.
            bool any = false;
            for (int column = 28; column <= 34; ++column)
                any |= !Field(column).isEmpty();
            if (!any)
                return;
            factors->BeginUpdate();
            const auto updated = qScopeGuard([factors] { factors->EndUpdate(); });
            // The order must match columns 28 to 34, because the loop below moves one column on
            // with each setter.
            const auto setters = {&TFactorInfo::SetFloor, &TFactorInfo::SetInventory, &TFactorInfo::SetWall,
                                  &TFactorInfo::SetCeiling, &TFactorInfo::SetWindow, &TFactorInfo::SetSupplementaryTime,
                                  &TFactorInfo::SetOutdoor};
            int column = 28;
            for (auto setter : setters)
                (factors->*setter)(IntegerField(column++, 100));
        });
    }

    // Holds for the current line only: it decides whether records are made afresh or searched for
    // and reused.
    bool m_created = false;
    // Neither pointer is owned here. Both are set anew for each line that reaches its room, and
    // either may be null.
    TCustomer *m_customer = nullptr;
    TBasisSet *m_basisSet = nullptr;
};

} // namespace

std::unique_ptr<TImportBase> NewRoomImporter(TImportList &List) { return std::make_unique<TRoomImport>(List); }

} // namespace kv
