/*
 * Writes the inspections in the window's selection to a separated text file in one of two layouts.
 * TRun walks from customer down to inspection, holds the current customer, scheme and plan for the
 * callbacks, and counts and marks what was exported. TTaggedExport writes lines that begin with
 * their kind, parents before children. TSpecialExport walks twice, first to collect the
 * requirement columns and then to write one row per room. Both compose lines with TLine and pass
 * them to TExportFile, which encodes them and throws when a write fails.
 */
#include "quality/windows/InspectionResultsExport.h"

#include "domain/core/ProcessVariables.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/quality/AdditionalRequirements.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SampleScales.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/vocabulary/InspectionEnums.h"
#include "platform/codepage/CodePages.h"
#include "platform/rtl/SysUtils.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace kv::quality {

namespace {

using S = TInspectionState;

const QString kFormatLine = QStringLiteral("INSTA 800 Results Exportfile. [Format vers. 1.02 - NEWExportInspectionResults]");

// The regional separator can be unset; a comma then takes its place, as a null character would
// otherwise end up between the fields.
QChar separator() { return WinListSeparator.isNull() ? QLatin1Char(',') : WinListSeparator; }

bool resultState(S State) { return State == S::sAccepted || State == S::sRejected || State == S::sAwaitingResults; }

// Shares no state with resultState. A state found in neither of the two is not exported, whatever
// the options say.
bool plannedState(S State)
{
    return State == S::sNotStarted || State == S::sSendToManualInput || State == S::sSendToDevice ||
           State == S::sReopenedForManualInput || State == S::sNotStartedCanceled;
}

bool exportedState(S State, bool IncludeResults, bool IncludePlanned)
{
    return (IncludeResults && resultState(State)) || (IncludePlanned && plannedState(State));
}

// One line of fields: texts quoted with their quotes doubled, numbers as they are.
class TLine {
public:
    TLine &Text(const QString &Value)
    {
        // The text 3" pipe is written as "3"" pipe". Because of the quotes a separator inside the
        // text does not split the field.
        QString doubled = Value;
        doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        m_fields << QLatin1Char('"') + doubled + QLatin1Char('"');
        return *this;
    }
    TLine &Empty(int Count = 1)
    {
        // An empty field is written as a pair of quotes and keeps its place, so the fields after
        // it do not move.
        for (int i = 0; i < Count; ++i)
            Text(QString());
        return *this;
    }
    TLine &Int(std::int64_t Value)
    {
        m_fields << QString::number(Value);
        return *this;
    }
    // Fixed decimals at full precision, the regional decimal mark, no grouping, no exponent.
    TLine &Number(double Value, int Decimals)
    {
        // Two decimals build the format 0.00, so 12.5 gets a second decimal; zero decimals build a
        // plain 0, which rounds to a whole number.
        m_fields << FormatFloat(Decimals > 0 ? QStringLiteral("0.") + QString(Decimals, QLatin1Char('0')) : QStringLiteral("0"), Value);
        return *this;
    }
    TLine &Line(const TLine &Other)
    {
        m_fields << Other.m_fields;
        return *this;
    }
    QString Joined(bool TrailingSeparator) const
    {
        // The format, customer, scheme and plan lines end with a separator; the inspection, room,
        // answer and strata lines and the whole special export do not.
        QString text = m_fields.join(separator());
        return TrailingSeparator ? text + separator() : text;
    }
    int Count() const { return int(m_fields.size()); }

private:
    QStringList m_fields;
};

// The file of a run: made at the first line (or at once), every line written as it comes.
class TExportFile {
public:
    explicit TExportFile(QString Name) : m_file(std::move(Name)) {}
    void Create()
    {
        // Write calls Create for each line, so an open file must be left as it is; opening happens
        // once and drops the former content of the file.
        if (m_file.isOpen())
            return;
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            raise();
    }
    bool Created() const { return m_file.isOpen(); }
    void Write(const QString &Line)
    {
        Create();
        // The line end is added here, so callers pass lines without one. The check below compares
        // with the encoded length, not the number of characters, and also catches the -1 of a
        // failed write.
        const QByteArray bytes = EncodeCodePage(Line + QStringLiteral("\r\n"), cpWindows1252);
        if (m_file.write(bytes) != bytes.size())
            raise();
    }
    ~TExportFile() { m_file.close(); }

private:
    [[noreturn]] void raise()
    {
        throw EInOutError(QStringLiteral("Cannot write the file \"%1\": %2").arg(m_file.fileName(), m_file.errorString()));
    }
    QFile m_file;
};

// In these formats mm is the month and nn the minutes.
QString dateText(TDateTime Value) { return FormatDateTime(QStringLiteral("yyyy-mm-dd"), Value); }
// The colons stand for the regional time separator.
QString dateTimeText(TDateTime Value) { return FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), Value); }

QString userID(const TBaseObject *Object) { return Object ? Object->GetUserID() : QString(); }
QString text(const TBaseObject *Object) { return Object ? Object->GetText() : QString(); }

// The list's items in the list's own order, without reordering the list.
template <typename T>
std::vector<T *> sortedCopy(TBaseList *List)
{
    std::vector<T *> items;
    if (!List)
        return items;
    const int count = List->GetCount();
    for (int i = 0; i < count; ++i)
        items.push_back(static_cast<T *>(List->RawItems()[size_t(i)]));
    std::stable_sort(items.begin(), items.end(), [List](T *A, T *B) {
        // The list's own compare function goes before its sort type, and sort types not named
        // below fall back to the user ID. The stable sort leaves equal items in their stored
        // order.
        if (const TCompareEvent &compare = List->GetOnCompare())
            return compare(A, B) < 0;
        switch (List->GetSortType()) {
        case TBaseList::stText: return List->TextCompare(A, B) < 0;
        case TBaseList::stDecendingText: return List->DecendingTextCompare(A, B) < 0;
        case TBaseList::stDecendingUserID: return List->DecendingUserIDCompare(A, B) < 0;
        default: return List->UserIDCompare(A, B) < 0;
        }
    });
    return items;
}

// The first SampleCount rooms of the inspection, in list order.
std::vector<TSampleLevel *> roomsOf(TInspection *Inspection)
{
    std::vector<TSampleLevel *> rooms;
    TSampleLevelList *list = Inspection->GetSampleLevelList();
    // The sample count may be larger than the list: a count of 8 with 5 entries gives 5 rooms.
    // Without a list the count is 0 and the loop never touches the null pointer.
    const int count = std::min(Inspection->GetSampleCount(), list ? list->GetCount() : 0);
    for (int i = 0; i < count; ++i)
        rooms.push_back(list->GetItems(i));
    return rooms;
}

std::vector<TAdditionalRequirementInspection *> answersOf(TSampleLevel *Room)
{
    // The answers stay in stored order here, for the tagged lines; the special export takes them
    // through sortedCopy instead.
    std::vector<TAdditionalRequirementInspection *> answers;
    TAdditionalRequirementInspectionList *list = Room->GetAddReqInspectionList();
    for (int i = 0; list && i < list->GetCount(); ++i)
        answers.push_back(list->GetItems(i));
    return answers;
}

// The walk over the window's customers and what a run shares.
class TRun {
public:
    TRun(const TResultsExportScope &Scope, const QString &FileName) : m_scope(Scope), m_file(FileName) {}

    // Visits every inspection in scope in the window's order; Visit gets whether the inspection's
    // plan, scheme or customer is in scope (rather than the inspection alone).
    template <typename Customer, typename Scheme, typename Plan, typename Visit>
    void Walk(Customer &&OnCustomer, Scheme &&OnScheme, Plan &&OnPlan, Visit &&OnInspection)
    {
        for (TObject *object : m_scope.Customers) {
            auto *customer = dynamic_cast<TCustomer *>(object);
            // The walk ends at the first entry that is not a customer; entries after it are not
            // visited.
            if (!customer)
                break;
            // The current customer, scheme and plan are set before the callbacks run, because
            // these read them through the Current methods and Keys. Each goes back to null when
            // its level is done.
            m_customer = customer;
            const bool customerIn = selected(customer);
            if (customerIn)
                OnCustomer();
            TSamplingSchemeList *schemes = customer->GetSamplingSchemeList();
            for (int s = 0; schemes && s < schemes->GetCount(); ++s) {
                m_scheme = schemes->GetItems(s);
                // Scope passes downwards: with a scheme selected, all its plans and inspections
                // are in scope without being selected themselves. It does not pass upwards, so
                // OnCustomer is not called for that scheme's customer.
                const bool schemeIn = customerIn || selected(m_scheme);
                if (schemeIn)
                    OnScheme();
                TSamplingPlanList *plans = m_scheme->GetSamplingPlanList();
                for (int p = 0; plans && p < plans->GetCount(); ++p) {
                    m_plan = plans->GetSamplingPlan(p);
                    const bool planIn = schemeIn || selected(m_plan);
                    if (planIn)
                        OnPlan();
                    TInspectionList *inspections = m_plan->GetInspectionList();
                    for (int i = 0; inspections && i < inspections->GetCount(); ++i) {
                        TInspection *inspection = inspections->GetItems(i);
                        // An inspection selected on its own arrives here without any callback for
                        // its parents. An export that needs their lines first must write them
                        // itself, as planLine does.
                        if (planIn || selected(inspection))
                            OnInspection(inspection, planIn);
                    }
                    m_plan = nullptr;
                }
                m_scheme = nullptr;
            }
            m_customer = nullptr;
        }
    }

    void Mark(TInspection *Inspection)
    {
        // The count rises and OnExported is called even when MarkExported is off; only the flag
        // and the time stamp depend on it. The clock is read per inspection, so the stamps within
        // one run can differ.
        ++m_count;
        if (m_scope.OnExported)
            m_scope.OnExported(Inspection);
        if (!m_scope.MarkExported)
            return;
        Inspection->SetBeenExportedToCSV(true);
        Inspection->SetExportedResultDateTime(m_scope.Clock ? m_scope.Clock() : Now());
    }

    // The key fields 2 to 12 of every tagged line (8 to 11 empty) and of the inspection's lines.
    TLine Keys(bool WithPlan = true) const
    {
        // With the plan this gives ten fields, places 2 to 11 behind the tag, and InspectionKeys
        // adds the twelfth. Without it there are five, places 2 to 6, so that the "Plan" line can
        // put the plan's ID at 7 and its name at 8.
        TLine line;
        line.Text(userID(m_customer)).Text(m_customer ? m_customer->GetUserNumber() : QString()).Empty();
        line.Text(userID(m_scheme)).Empty();
        if (WithPlan)
            line.Text(userID(m_plan)).Empty(4);
        return line;
    }
    TLine InspectionKeys(TInspection *Inspection) const { return Keys().Text(Inspection->GetUserID()); }

    // Fields 19 to 28 of the "Space" and "AddReq" lines.
    static TLine RoomFields(TSampleLevel *Room)
    {
        // The special export uses these ten fields too, as columns 20 to 29. A change of number or
        // order here must be repeated in headerNames.
        TLine line;
        line.Text(dateTimeText(Room->GetInspectedDate()));
        line.Text(userID(Room->GetBuilding())).Text(text(Room->GetBuilding()));
        line.Text(userID(Room->GetFloor())).Text(text(Room->GetFloor()));
        line.Text(Room->GetUserID()).Text(Room->GetUserNumber()).Text(Room->GetText());
        line.Text(StateToStr(Room->GetSampleState()));
        line.Number(Room->GetArea(), 2);
        return line;
    }
    // The quality profile, service profile and room group of the room's level.
    static TLine ProfileFields(TSampleLevel *Room)
    {
        // A missing level, service info or profile leaves its pair of fields empty, so six fields
        // come out in every case. The cast also leaves the room group empty when the basis model
        // is of another class.
        TLevel *level = Room->GetLevel();
        TServiceInfo *service = level ? level->GetServiceInfo() : nullptr;
        const TBaseObject *quality = service ? service->GetQualityProfile() : nullptr;
        const TBaseObject *profile = service ? service->GetServiceProfile() : nullptr;
        auto *model = level ? dynamic_cast<TBasisModel *>(level->GetBasisModel()) : nullptr;
        const TBaseObject *group = model ? model->GetRoomGrp() : nullptr;
        TLine line;
        for (const TBaseObject *object : {quality, profile, group})
            line.Text(userID(object)).Text(text(object));
        return line;
    }
    static TLine Scales(TSampleLevel *Room)
    {
        TLine line;
        // Four groups of twelve values make 48 fields. The order of groups and values must match
        // the names built in headerNames.
        for (TSampleScale *scale : {Room->GetEquipmentLevel(), Room->GetWallLevel(), Room->GetFloorLevel(), Room->GetLoftLevel()})
            line.Int(scale->GetGarbageEasy()).Int(scale->GetGarbageHard()).Int(scale->GetDustEasy()).Int(scale->GetDustHard())
                .Int(scale->GetSmallSpotsEasy()).Int(scale->GetSmallSpotsHard()).Int(scale->GetGreesLevel())
                .Int(scale->GetAcceptGreesLevel()).Int(scale->GetBigSpotsEasy()).Int(scale->GetBigSpotsHard())
                .Int(scale->GetBigSpotsLevel()).Int(scale->GetAcceptBigSpotsLevel());
        return line;
    }
    // The texts of the main work plans of periods 1 to 3 of the room's level.
    static TLine WorkPlans(TSampleLevel *Room)
    {
        TLine line;
        TLevel *level = Room->GetLevel();
        for (TPeriodType period : {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3}) {
            // A room without a level or a period without a work plan gives an empty text, which
            // keeps the number of fields at three.
            TBaseObject *plan = level ? level->MainlyUsedWorkplan({period}, level->GetActivePlanType()) : nullptr;
            line.Text(text(plan));
        }
        return line;
    }
    static TLine PlanNumbers(TSamplingPlan *Plan)
    {
        TLine line;
        line.Number(Plan->GetAQL(), 1).Int(Plan->GetAC()).Int(Plan->GetRC()).Int(Plan->GetAC2()).Int(Plan->GetRC2());
        return line;
    }

    TExportFile &File() { return m_file; }
    int Count() const { return m_count; }
    TCustomer *CurrentCustomer() const { return m_customer; }
    TSamplingScheme *CurrentScheme() const { return m_scheme; }
    TSamplingPlan *CurrentPlan() const { return m_plan; }

private:
    // Without a callback nothing counts as selected, so the run exports no inspection.
    bool selected(const TBaseObject *Object) const { return m_scope.IsSelectedInTree && m_scope.IsSelectedInTree(Object); }

    // Held by reference, so the scope must live until the run is over.
    const TResultsExportScope &m_scope;
    TExportFile m_file;
    int m_count = 0;
    TCustomer *m_customer = nullptr;
    TSamplingScheme *m_scheme = nullptr;
    TSamplingPlan *m_plan = nullptr;
};


// --- Tagged export ----------------------------------------------------------------------------------

class TTaggedExport {
public:
    TTaggedExport(const TResultsExportScope &Scope, const QString &FileName, const TResultsExportOptions &Options)
        : m_run(Scope, FileName), m_options(Options)
    {
    }

    int Run()
    {
        // The first three callbacks write the lines of customers, schemes and plans in scope, so
        // these appear even when they hold no inspection.
        m_run.Walk([this] { customerLine(); }, [this] { schemeLine(); }, [this] { planLine(); },
                   [this](TInspection *Inspection, bool PlanInScope) { inspection(Inspection, PlanInScope); });
        return m_run.Count();
    }

private:
    void write(const TLine &Line, bool Trailing)
    {
        formatLine();
        m_run.File().Write(Line.Joined(Trailing));
    }
    void formatLine()
    {
        // An unopened file means that nothing has been written yet. The line goes straight to the
        // file, because write calls formatLine first and the two would call each other without
        // end.
        if (!m_run.File().Created())
            m_run.File().Write(TLine().Text(kFormatLine).Joined(true));
    }
    void customerLine()
    {
        formatLine();
        TCustomer *c = m_run.CurrentCustomer();
        // The last customer is enough to remember, as the walk finishes one before it starts the
        // next. A customer in scope with one scheme and two plans comes here for itself, the
        // scheme, each plan and each inspection, but gets a single line.
        if (m_customerDone == c)
            return;
        m_customerDone = c;
        write(TLine().Text(QStringLiteral("Customer")).Text(c->GetUserID()).Text(c->GetUserNumber()).Text(c->GetText()), true);
    }
    void schemeLine()
    {
        // Each level asks for its parent's line first. A lone selected inspection thus still gets
        // its "Customer", "Scheme" and "Plan" lines in this order ahead of its own.
        customerLine();
        TSamplingScheme *scheme = m_run.CurrentScheme();
        if (m_schemeDone == scheme)
            return;
        m_schemeDone = scheme;
        TCustomer *c = m_run.CurrentCustomer();
        write(TLine().Text(QStringLiteral("Scheme")).Text(c->GetUserID()).Text(c->GetUserNumber()).Empty()
                  .Text(scheme->GetUserID()).Text(scheme->GetText()),
              true);
    }
    void planLine()
    {
        schemeLine();
        TSamplingPlan *plan = m_run.CurrentPlan();
        if (m_planDone == plan)
            return;
        m_planDone = plan;
        write(TLine().Text(QStringLiteral("Plan")).Line(m_run.Keys(false)).Text(plan->GetUserID()).Text(plan->GetText())
                  .Line(TRun::PlanNumbers(plan)),
              true);
    }
    void inspection(TInspection *Inspection, bool)
    {
        // Makes the file even when AddReqOnly is set and no answer line follows.
        formatLine();
        // With AddReqOnly the inspection brings in neither its parents' lines nor its own; parents
        // in scope still get theirs from the walk.
        if (!m_options.AddReqOnly) {
            planLine();
            write(InspectionLine(m_run, Inspection), false);
        }
        // The inspection's own line above is written for every state. Only the chosen states go on
        // to rooms, strata and Mark, so the returned count can be lower than the number of
        // "Inspection" lines.
        if (!exportedState(Inspection->GetSampleState(), m_options.IncludeResults, m_options.IncludePlanned))
            return;
        if (!m_options.OnlyStrata)
            for (TSampleLevel *room : roomsOf(Inspection)) {
                // Behind the tag come the keys at 2 to 12, six empty fields at 13 to 18 and the
                // room at 19 to 28. "Space" goes on with the scales at 29 to 76, the comment at 77
                // and, if wanted, the work plans at 78 to 80.
                const TLine keys = TLine().Line(m_run.InspectionKeys(Inspection)).Empty(6).Line(TRun::RoomFields(room));
                if (!m_options.AddReqOnly) {
                    TLine space = TLine().Text(QStringLiteral("Space")).Line(keys).Line(TRun::Scales(room));
                    space.Text(ReplaceLineBreaks(room->GetComment()));
                    if (m_options.WithWorkPlans)
                        space.Line(TRun::WorkPlans(room));
                    write(space, false);
                }
                // One line per answer, so a room without answers adds none. After the room come
                // the profiles at 29 to 34, then the answer's ID, text, result and status at 35 to
                // 38.
                if (m_options.WithAddReq)
                    for (TAdditionalRequirementInspection *answer : answersOf(room))
                        write(TLine().Text(QStringLiteral("AddReq")).Line(keys).Line(TRun::ProfileFields(room))
                                  .Text(answer->GetUserID()).Text(answer->GetText())
                                  .Text(answer->ResultAsText(separator(), true)).Text(answer->GetStatusAsStr()),
                              false);
            }
        // OnlyStrata drops the room lines but has no say here; the strata follow whenever the
        // inspection is stratified.
        if (Inspection->GetSampleStratificationType() != TSampleStratificationType::sstrNone)
            strataLines(Inspection);
        // Comes last, so an inspection whose lines could not be written stays unmarked, while
        // those finished before it keep their marks.
        m_run.Mark(Inspection);
    }
    void strataLines(TInspection *Inspection)
    {
        TStrataDataList *strata = Inspection->GetStrataDataList();
        const QString kind = StratificationTypeToStrUNTRANSLATED(Inspection->GetSampleStratificationType());
        for (int i = 0; strata && i < strata->GetCount(); ++i) {
            TStrataData *d = strata->GetItems(i);
            TLine line;
            // The tag, keys and empty fields fill places 1 to 18 as in the room lines. The kind
            // stands at 19, the stratum's ID and name at 20 and 21, six room counts at 22 to 27
            // and the four groups at 28 to 59.
            line.Text(QStringLiteral("ResultTable")).Line(m_run.InspectionKeys(Inspection)).Empty(6).Text(kind);
            line.Text(d->GetStrataID()).Text(d->GetStrataName());
            line.Int(d->GetTotalSpacesInspected()).Int(d->GetTotalSpacesAccepted()).Int(d->GetTotalSpacesRejected())
                .Int(d->GetSpacesRejectedOnINSTAError()).Int(d->GetSpacesRejectedOnAddRequirementsError())
                .Int(d->GetSpacesRejectedOnHygieneError());
// Pastes the group's name into the getters, so Wall calls GetWallGr1TotalError and so on. Each use
// adds eight fields, of which only the average percentage has decimals.
#define KV_GROUP(E)                                                                                \
    line.Int(d->Get##E##Gr1TotalError()).Int(d->Get##E##Gr1SpacesWithError()).Int(d->Get##E##Gr1SpacesRejected()) \
        .Number(d->Get##E##Gr2AvgErrorPct(), 2).Int(d->Get##E##Gr2SpacesWithError()).Int(d->Get##E##Gr2SpacesRejected()) \
        .Int(d->Get##E##SpacesWithError()).Int(d->Get##E##SpacesRejected());
            KV_GROUP(Inventory) KV_GROUP(Wall) KV_GROUP(Floor) KV_GROUP(Ceiling)
#undef KV_GROUP
            write(line, false);
        }
    }

public:
    // Static and public because the special export writes the same line. After the keys come the
    // text at 13, four counts at 14 to 17, the state at 18 and the start date at 19.
    static TLine InspectionLine(const TRun &Run, TInspection *Inspection)
    {
        TLine line;
        line.Text(QStringLiteral("Inspection")).Line(Run.InspectionKeys(Inspection)).Text(Inspection->GetText());
        line.Int(Inspection->GetLevelCount()).Int(Inspection->GetInspectCount()).Int(Inspection->AcceptedCount())
            .Int(Inspection->RejectedCount());
        line.Text(StateToStr(Inspection->GetSampleState())).Text(dateText(Inspection->GetStartDate()));
        return line;
    }

private:
    TRun m_run;
    TResultsExportOptions m_options;
    const TCustomer *m_customerDone = nullptr;
    const TSamplingScheme *m_schemeDone = nullptr;
    const TSamplingPlan *m_planDone = nullptr;
};

// --- Special export ---------------------------------------------------------------------------------

struct TColumn {
    QString UserID, Text;
};

// Adds the pair unless its UserID is there (ignoring case), before the first larger one.
void addColumn(std::vector<TColumn> &Columns, const QString &UserID, const QString &Text)
{
    // The first text seen for an ID stays; a later one with a different wording is ignored.
    for (const TColumn &column : Columns)
        if (column.UserID.compare(UserID, Qt::CaseInsensitive) == 0)
            return;
    // The vector stays sorted through each insertion: B1 added to A1 and C1 goes between them.
    // With no larger ID find_if gives the end and the column is appended.
    auto at = std::find_if(Columns.begin(), Columns.end(), [&](const TColumn &C) { return CompareTextEx(C.UserID, UserID) >= 0; });
    Columns.insert(at, {UserID, Text});
}

void addColumnsOf(std::vector<TColumn> &Columns, TInspection *Inspection, TRequirementColumns Sources)
{
    // The basis set comes before the rooms, so within an inspection its wording of a question is
    // the one offered first to addColumn.
    if (Sources.Contains(TRequirementColumn::rcFromBasisSet)) {
        TCustomer *customer = Inspection->Customer();
        TBasisSet *set = customer ? customer->GetBasisSet() : nullptr;
        for (TAdditionalRequirement *question : sortedCopy<TAdditionalRequirement>(set ? set->GetAdditionalRequirementList() : nullptr))
            addColumn(Columns, question->GetUserID(), question->GetText());
    }
    // The rooms are read for the basis set source as well, so an answer whose question is not in
    // the set still gets a column. With neither source no columns are added.
    if (Sources.Contains(TRequirementColumn::rcFromRooms) || Sources.Contains(TRequirementColumn::rcFromBasisSet))
        for (TSampleLevel *room : roomsOf(Inspection))
            for (auto *answer : sortedCopy<TAdditionalRequirementInspection>(room->GetAddReqInspectionList()))
                addColumn(Columns, answer->GetUserID(), answer->GetText());
}

QStringList headerNames(bool WithScales)
{
    // These 36 names must follow the order of the fields in row: 12 for customer, scheme and plan,
    // 7 for the inspection, 10 for the room, 6 for the profiles and the comment.
    QStringList names = {"Customer UserID", "Customer UserNumber", "Customer Name", "Scheme UserID", "Scheme Name",
                         "Plan UserID", "Plan Name", "Plan AQL", "Plan AC", "Plan RC", "Plan AC2", "Plan RC2",
                         "Inspection UserID", "Inspection Text", "Inspection Level Count", "Inspection Inspected Count",
                         "Inspection Accepted Count", "Inspection Rejected Count", "Inspection Sample State",
                         "Inspected Date", "Building UserID", "Building Text", "Floor UserID", "Floor Text", "Level UserID",
                         "Level UserNumber", "Level Text", "State", "Area", "Quality ID", "Quality Name",
                         "Service Profile ID", "Service Profile Name", "Room Group ID", "Room Group Name", "Comment"};
    // Adds 4 * 12 scale names and 3 work plan names, which brings the fixed part to 87 columns.
    if (WithScales) {
        const QStringList values = {"GarbageEasy",    "GarbageHard", "DustEasy",         "DustHard",
                                    "SmallSpotsEasy", "SmallSpotsHard", "GreesLevel",    "AcceptGreesLevel",
                                    "BigSpotsEasy",   "BigSpotsHard", "BigSpotsLevel",   "AcceptBigSpotsLevel"};
        for (const char *group : {"EquipmentLevel.", "WallLevel.", "FloorLevel.", "LoftLevel."})
            for (const QString &value : values)
                names << QLatin1String(group) + value;
        names << "Primary Workplan, Period 1" << "Primary Workplan, Period 2" << "Primary Workplan, Period 3";
    }
    return names;
}

class TSpecialExport {
public:
    TSpecialExport(const TResultsExportScope &Scope, const QString &FileName, const TSpecialExportOptions &Options)
        : m_scope(Scope), m_run(Scope, FileName), m_options(Options)
    {
    }

    int Run()
    {
        // Made at once, so the file exists and is empty when no inspection qualifies, and a name
        // that cannot be opened fails before the walks begin.
        m_run.File().Create();
        // The header holds the columns of every inspection of the run, so each row has its width.
        std::vector<TColumn> columns;
        {
            // This run only collects columns. It never writes, so its empty file name is never
            // opened, and it never calls Mark, so nothing is counted or stamped twice.
            TRun probe(m_scope, QString());
            probe.Walk([] {}, [] {}, [] {}, [&](TInspection *Inspection, bool) {
                if (exported(Inspection))
                    addColumnsOf(columns, Inspection, m_options.RequirementColumns);
            });
        }
        bool headerDone = false;
        m_run.Walk([] {}, [] {}, [] {}, [&](TInspection *Inspection, bool) {
            if (!exported(Inspection))
                return;
            // Either option drops the inspection's own line; the room rows below are written in
            // any case.
            if (!m_options.OnlyStrata && !m_options.AddReqOnly)
                m_run.File().Write(TTaggedExport::InspectionLine(m_run, Inspection).Joined(false));
            // Written with the first exported inspection, after that inspection's own line and
            // ahead of its rooms; later inspections add no second header.
            if (!headerDone) {
                headerDone = true;
                TLine header;
                for (const QString &name : headerNames(m_options.WithScales))
                    header.Text(name);
                for (const TColumn &column : columns)
                    header.Text(column.UserID + QStringLiteral(": ") + column.Text);
                m_run.File().Write(header.Joined(false));
            }
            for (TSampleLevel *room : roomsOf(Inspection))
                m_run.File().Write(row(Inspection, room, columns).Joined(false));
            m_run.Mark(Inspection);
        });
        return m_run.Count();
    }

private:
    bool exported(TInspection *Inspection) const
    {
        return exportedState(Inspection->GetSampleState(), m_options.IncludeResults, m_options.IncludePlanned);
    }
    TLine row(TInspection *Inspection, TSampleLevel *Room, const std::vector<TColumn> &Columns) const
    {
        TCustomer *c = m_run.CurrentCustomer();
        TSamplingScheme *scheme = m_run.CurrentScheme();
        TSamplingPlan *plan = m_run.CurrentPlan();
        TLine line;
        // Fields must be added in the order of headerNames, as nothing but their position ties a
        // value to its column.
        line.Text(c->GetUserID()).Text(c->GetUserNumber()).Text(c->GetText()).Text(scheme->GetUserID()).Text(scheme->GetText());
        line.Text(plan->GetUserID()).Text(plan->GetText()).Line(TRun::PlanNumbers(plan));
        line.Text(Inspection->GetUserID()).Text(Inspection->GetText()).Int(Inspection->GetLevelCount())
            .Int(Inspection->GetInspectCount()).Int(Inspection->AcceptedCount()).Int(Inspection->RejectedCount())
            .Text(StateToStr(Inspection->GetSampleState()));
        line.Line(TRun::RoomFields(Room)).Line(TRun::ProfileFields(Room)).Text(ReplaceLineBreaks(Room->GetComment()));
        if (m_options.WithScales)
            line.Line(TRun::Scales(Room)).Line(TRun::WorkPlans(Room));
        const auto answers = sortedCopy<TAdditionalRequirementInspection>(Room->GetAddReqInspectionList());
        // Each column yields a field, empty when the room has no such answer, so all rows are
        // equally wide: with 3 columns and no scales a row has 36 + 3 = 39 fields.
        for (const TColumn &column : Columns) {
            auto it = std::find_if(answers.begin(), answers.end(), [&](auto *A) { return A->GetUserID() == column.UserID; });
            line.Text(it == answers.end() ? QString() : (*it)->ResultAsText(QStringLiteral(" + "), true));
        }
        return line;
    }

    const TResultsExportScope &m_scope;
    TRun m_run;
    TSpecialExportOptions m_options;
};

} // namespace

int ExportInspectionResults(const TResultsExportScope &Scope, const QString &FileName, const TResultsExportOptions &Options)
{
    // The temporary export object ends with this statement and closes the file before the caller
    // gets the count, also when an EInOutError passes through.
    return TTaggedExport(Scope, FileName, Options).Run();
}

int ExportAddReqResultsSpecial(const TResultsExportScope &Scope, const QString &FileName, const TSpecialExportOptions &Options)
{
    return TSpecialExport(Scope, FileName, Options).Run();
}

QString OfferedExportFileName(bool IncludeResults, bool IncludePlanned, TDateTime When)
{
    // With both flags off the name is just this text followed by the date and time.
    QString name = QStringLiteral("Inspection Data");
    if (IncludeResults && IncludePlanned)
        name += QLatin1Char(' ') + QStringLiteral("Planned And Results");
    else if (IncludeResults)
        name += QLatin1Char(' ') + QStringLiteral("Results");
    else if (IncludePlanned)
        name += QLatin1Char(' ') + QStringLiteral("Planned");
    // Middle dots keep the date and time readable where a file name may hold no colon.
    name += QLatin1Char(' ') + FormatDateTime(QStringLiteral("yyyy\"\u00B7\"mm\"\u00B7\"dd hh\"\u00B7\"nn\"\u00B7\"ss"), When);
    return ReplaceBannedFileNameChars(name, false, false);
}

QString WithCsvExtension(const QString &Chosen)
{
    // "results" becomes "results.CSV", while "results.txt" and "results." stay as chosen. A name
    // such as "plan1.2" counts as having a suffix and also stays.
    return QFileInfo(Chosen).suffix().isEmpty() && !Chosen.endsWith(QLatin1Char('.')) ? Chosen + QStringLiteral(".CSV") : Chosen;
}

QString ReplaceLineBreaks(const QString &Text)
{
    QString result = Text;
    // Turns a CR LF pair into two slashes, so that a comment of several lines stays within one
    // line of the export. A lone CR or LF is left as it is.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("//"));
    return result;
}

QString ExportResultMessage(int Count, const QString &FileName)
{
    // Count is the number of inspections given to Mark, so this text can appear although a file
    // with parent or inspection lines was written.
    if (Count == 0)
        return QStringLiteral("No inspections ready for export!");
    return QStringLiteral("Results from ") + QString::number(Count) + QStringLiteral(" inspections exported to file: ") + FileName;
}

// Pairs of a shown name and its pattern, all separated by vertical bars.
QString ExportFileFilter() { return QStringLiteral("CSV Files (*.CSV)|*.CSV|All files (*.*)|*.*"); }

} // namespace kv::quality
