/*
 * Turns work plans, program codes, week plans, departments, inspections and frequency profiles
 * into fill patterns, and for some of them writes an assigned pattern back into a level. For
 * painting, CollectLevelGrids reads the values of CurrentObject and adds their patterns, so
 * CurrentObject has to be set first. The legend fills run inside rebuildLegend, which clears
 * CurrentObject, so their rows do not depend on a level. Assignment goes the other way, from the
 * pattern's linked object or its key to the level. Each operation's option state steers these
 * paths, and SelectOptions changes it through the registered dialogs or through a popup menu that
 * delivers its choice later.
 */
#include "app/cad/patterns/PlanningKinds.h"

#include "app/shell/bases/ProblemDomain.h"
#include "domain/core/DomainExceptions.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/LevelWorkPlans.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/TimeCosts.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SampleLevels.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/CleaningDays.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramCodes.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/vocabulary/InspectionEnums.h"
#include "platform/rtl/Translate.h"

#include <QActionGroup>
#include <QCursor>
#include <QMenu>

#include <algorithm>

namespace kv {

namespace {

// Not owned. While it is nullptr, the operations that need a dialog keep their options as they
// are.
IPatternOptionsDialogs *g_optionsDialogs = nullptr;

bool isMainPeriod(TPeriodType Period)
{
    return Period == TPeriodType::ptPeriod1 || Period == TPeriodType::ptPeriod2 || Period == TPeriodType::ptPeriod3;
}

QString bracketedIf(bool Bracketed, const QString &Text) { return Bracketed ? BracketText(Text) : Text; }

// Builds Menu as radio items (the separators given as -1), checks the item of Current and makes a
// choice store its tag through Choose. The menu pops up at the cursor; the caller's callback is
// taken over, so the legend reloads when an item is chosen, not when the menu opens.
void popUpKindMenu(TPatternOperation &Operation, const std::vector<std::pair<int, QString>> &Items, int Current,
                   const std::function<void(int)> &Choose, TOptionsChanged &Callback)
{
    // The base SelectOptions must already have stored the callback in OnOptionsChanged, because
    // the caller's variable is emptied here and the item handler below calls the stored one.
    Callback = nullptr;
    // Replacing the pointer destroys a menu left from an earlier call, together with its actions
    // and their connections.
    Operation.OptionsMenu = std::make_unique<QMenu>();
    QMenu *menu = Operation.OptionsMenu.get();
    // An action group is exclusive by default, which gives the radio behaviour. As a child of the
    // menu it is freed with it.
    auto *group = new QActionGroup(menu);
    for (const auto &entry : Items) {
        const int tag = entry.first;
        const QString &caption = entry.second;
        if (tag < 0) {
            menu->addSeparator();
            continue;
        }
        QAction *item = menu->addAction(caption);
        item->setCheckable(true);
        item->setData(tag);
        item->setChecked(tag == Current);
        group->addAction(item);
        // Choose and tag are captured by value because this function has returned by the time an
        // item is triggered. The menu is the context object, so the connection ends with the menu.
        QObject::connect(item, &QAction::triggered, menu, [&Operation, Choose, tag] {
            Choose(tag);
            // The menu is inside its own signal: it goes once the event loop is back.
            Operation.OptionsMenu.release()->deleteLater();
            // Called last, when the new choice is stored and OptionsMenu is empty again, so a
            // reload reads the new value and may open another menu.
            if (Operation.OnOptionsChanged)
                Operation.OnOptionsChanged();
        });
    }
    // popup returns at once, so the caller of SelectOptions still sees the old choice when it gets
    // control back.
    menu->popup(QCursor::pos());
}

} // namespace

void IPatternOptionsDialogs::Register(IPatternOptionsDialogs *Dialogs) { g_optionsDialogs = Dialogs; }
IPatternOptionsDialogs *IPatternOptionsDialogs::Registered() { return g_optionsDialogs; }

// --- Work plans ----------------------------------------------------------------------------------

TWorkPlanOpe::TWorkPlanOpe(TProblemDomain *ADomain)
    : TPatternOperation(ADomain), WorkTypes(std::make_unique<UObjectWorkType::TObjectWorkType>())
{
}

TWorkPlanOpe::~TWorkPlanOpe() = default;

// Outside the three main periods the choice is forced to btBasis. The test uses PeriodType as it
// is now, so set PeriodType first; a later change of period does not revisit BasisTrim.
void TWorkPlanOpe::SetBasisTrim(TBasisTrimType Value)
{
    BasisTrim = isMainPeriod(PeriodType) ? Value : TBasisTrimType::btBasis;
}

// Collects what a sum must match, so that a walk over a level's sums works it out once. With
// ptPeriod1, btBasis gives just ptPeriod1, btTrim gives just the periods the trim rounds map to,
// and the remaining case gives both together. A level without customer still gets a filter, with
// plan type 2.
TWorkPlanOpe::TSumFilter TWorkPlanOpe::sumFilter(TLevel *Level) const
{
    TCustomer *customer = Level ? TLevel::CustomerOf(Level->GetCustomer()) : nullptr;
    TSumFilter filter;
    filter.PlanType = customer ? customer->GetActivePlanType() : EnumValue<TPlanType>(2);
    if (BasisTrim == TBasisTrimType::btBasis)
        filter.Periods = {PeriodType};
    else if (BasisTrim == TBasisTrimType::btTrim)
        filter.Periods = TrimRoundsToPeriodTypes(TrimRounds, PeriodType);
    else
        filter.Periods = TPeriodTypes{PeriodType} + TrimRoundsToPeriodTypes(TrimRounds, PeriodType);
    return filter;
}

// A sum passes when period, plan type and the pair of object type and work type all fit. The
// ordinal is compared with 32 first, so the period set is never asked about a larger one.
bool TWorkPlanOpe::matches(TLevelSum &Sum, const TSumFilter &Filter) const
{
    return Ord(Sum.GetPeriodType()) < 32 && Filter.Periods.Contains(Sum.GetPeriodType()) && Sum.GetPlanType() == Filter.PlanType
        && WorkTypes->GetValue(Sum.GetObjectType(), Sum.GetWorkType());
}

// Builds the filter anew for each call; a loop over the sums of one level should build it once, as
// WorkPlansOfLevel does.
bool TWorkPlanOpe::SumMatches(TLevelSum &Sum) { return matches(Sum, sumFilter(Sum.GetLevel())); }

namespace {

// A specific selection of work plans lets a plan pass by its user ID: plan objects of the same
// key stand for the same plan.
bool passesByUserID(const TWorkPlan &Plan, TSpecificListType Kind, const TSpecificList *List)
{
    // A selection of another kind, a missing list and an empty list do not restrict anything here.
    if (Kind != TSpecificListType::sltWorkPlan || !List || List->empty())
        return true;
    const QString key = Plan.GetUserID();
    return std::any_of(List->begin(), List->end(), [&](const TBaseObject *Entry) { return Entry && Entry->GetUserID() == key; });
}

} // namespace

// The distinct plans behind the matching sums of CurrentObject, in the order of the sums. A plan
// has to pass both specific selections; without CurrentObject the result is empty.
std::vector<TWorkPlan *> TWorkPlanOpe::WorkPlansOfLevel()
{
    std::vector<TWorkPlan *> plans;
    if (!CurrentObject)
        return plans;
    try {
        TLevelSumList *sums = CurrentObject->GetSumList();
        const int n = sums ? sums->GetCount() : 0;
        // Every sum of the list is the level's: one customer, one filter.
        const TSumFilter filter = sumFilter(CurrentObject);
        for (int i = 0; i < n; ++i) {
            TLevelSum *sum = sums->GetItems(i);
            TWorkPlan *plan = sum ? sum->GetWorkPlan() : nullptr;
            // Work not assigned to any stored plan has no pattern.
            if (!plan || plan->GetOID() < 0 || std::find(plans.begin(), plans.end(), plan) != plans.end())
                continue;
            // A plan refused for one sum is not remembered, so a later sum of the same plan can
            // still bring it in.
            if (!matches(*sum, filter))
                continue;
            if (!passesByUserID(*plan, SpecificType1, SpecificList1) || !passesByUserID(*plan, SpecificType2, SpecificList2))
                continue;
            plans.push_back(plan);
        }
    } catch (const Exception &E) {
        // The original message is kept behind a prefix that names the operation; exceptions that
        // do not derive from Exception pass through unchanged.
        throw EZVRException(QStringLiteral("Error in Work plan operation. ") + QStringLiteral("\n\r") + E.Message());
    }
    return plans;
}

void TWorkPlanOpe::CollectLevelGrids()
{
    // The value patterns of the plans; the plans listed have an identity, and the customer and the
    // level's own pattern are the same for all of them.
    const std::vector<TWorkPlan *> plans = WorkPlansOfLevel();
    TCustomer *customer = currentCustomer();
    if (plans.empty() || !customer)
        return;
    // Read once before the loop. When the level has its own pattern, it stands in for the value
    // pattern of every plan.
    TGrid *own = ownGrid();
    for (TWorkPlan *plan : plans)
        AddGrid(own ? own : GridOfValueFor(plan, customer));
}

// The ordinal of the plan's period serves as the pattern's sub type, so plans with the same key
// but different periods get separate patterns. A linked pattern that has no identity, or has
// another kind or sub type, is not taken directly; subTypedGrid then finds or makes the right one
// and links it to the plan.
TGrid *TWorkPlanOpe::GridOfValueFor(TGridObject *Value, TCustomer *Customer)
{
    auto *plan = dynamic_cast<TWorkPlan *>(Value);
    if (!plan)
        return nullptr;
    const std::int32_t period = Ord(plan->GetPeriodType());
    // The pattern linked to the plan is the one of its period (a plan has one period) unless the
    // level has its own.
    TGrid *linked = plan->GridRef();
    if (linked && !ownGrid() && linked->GetOID() >= 0 && linked->GetGridType() == TGridType::gtWorkPlan
        && linked->GetSubType() == period)
        return linked;
    return subTypedGrid(plan, Customer, TGridType::gtWorkPlan, period);
}

// Lists the customer's plans of the active plan type whose period is exactly PeriodType; the trim
// settings do not widen this. Plans that share a pattern end up in one row, because FindOrAddRow
// looks for the pattern first.
void TWorkPlanOpe::FillLegend(TCustomer *Customer, TSelectedList &Legend)
{
    rebuildLegend(Legend, [&] {
        TWorkPlanList *plans = Customer ? Customer->GetWorkPlanList() : nullptr;
        if (!plans)
            return;
        const TPlanType planType = Customer->GetActivePlanType();
        const int n = plans->GetCount();
        for (int i = 0; i < n; ++i) {
            TWorkPlan *plan = plans->GetItems(i);
            if (plan->GetPlanType() != planType || plan->GetPeriodType() != PeriodType)
                continue;
            if (TGrid *grid = GridOfValueFor(plan, Customer))
                Legend.FindOrAddRow(grid);
        }
    });
}

void TWorkPlanOpe::AssignToLevel(TLevel *Level, TGrid *Grid)
{
    // Set before anything else because the removal below goes through WorkPlansOfLevel, which
    // reads CurrentObject.
    CurrentObject = Level;
    if (!Level)
        return;
    using UObjectWorkType::TObjectWorkType;
    if (Grid) {
        auto *plan = dynamic_cast<TWorkPlan *>(Grid->GridObjectRef());
        // A pattern that is not linked to a work plan leaves the level unchanged; only a nullptr
        // pattern means removal.
        if (!plan)
            return;
        ObjectWorkTypes::TObjectWorkType *covered = plan->GetObjectWorkType();
        // Work is added just for the pairs that are both chosen in WorkTypes and covered by the
        // plan. A pair chosen but not covered is skipped, so one click may add only part of the
        // selection.
        for (const TObjectWorkTypeRec &pair : ObjectWorkTypePairs)
            if (WorkTypes->GetValue(pair.ObjectType, pair.WorkType) && covered
                && covered->GetValue(pair.ObjectType, pair.WorkType))
                plan->AddWork(*Level, pair.ObjectType, pair.WorkType, BasisTrim, TrimRounds, false);
        return;
    }
    // Taken as a separate list before anything is deleted, so the loops do not depend on sums that
    // change under them. Plans kept out by the trim filter or the specific selections are not in
    // it and keep their work.
    const std::vector<TWorkPlan *> plans = WorkPlansOfLevel();
    TLevelWorkPlanList *held = Level->GetWorkPlanList();
    // The chosen pairs (invalid pairs are never chosen and delete nothing).
    for (const TObjectWorkTypeRec &pair : ObjectWorkTypePairs) {
        if (!WorkTypes->GetValue(pair.ObjectType, pair.WorkType))
            continue;
        // Membership is asked again for each pair, so a plan that has left the level's list after
        // an earlier pair is skipped.
        for (TWorkPlan *plan : plans)
            if (held && held->IndexOf(plan) >= 0)
                plan->DeleteWorkPart(*Level, pair.ObjectType, pair.WorkType, BasisTrim, TrimRounds);
    }
}

// Joins the basis or trim part and the extent of the work types. With btTrim, rounds 1 and 3 and
// some work types chosen, the untranslated text is "Trim:1/3, Some"; the bracketed form puts each
// part in its own brackets with a space between them.
void TWorkPlanOpe::GetHeaderText(bool Bracketed, QString &Text)
{
    QString rounds;
    // There are eight rounds, so a count of 8 means all of them and the numbers need not be
    // listed.
    if (TrimRounds.Count() == 8)
        rounds = ResourceString("All");
    else if (TrimRounds.Empty())
        rounds = ResourceString("None");
    else {
        QStringList numbers;
        for (int r = 1; r <= 8; ++r)
            if (TrimRounds.Contains(EnumValue<TTrimRoundType>(r)))
                numbers << QString::number(r);
        rounds = numbers.join(QLatin1Char('/'));
    }
    QString basisTrim;
    switch (BasisTrim) {
    case TBasisTrimType::btBasis: basisTrim = ResourceString("Basis"); break;
    case TBasisTrimType::btTrim: basisTrim = ResourceString("Trim") + QLatin1Char(':') + rounds; break;
    case TBasisTrimType::btBasisAndTrim: basisTrim = ResourceString("Basis/Trim") + QLatin1Char(':') + rounds; break;
    default: break;
    }
    static const char *const howMany[] = {KV_TR_NOOP("None"), KV_TR_NOOP("Some"), KV_TR_NOOP("All")};
    // The clamp keeps the index inside the three entries, whatever HowMany returns.
    const QString workTypes = ResourceString(howMany[std::clamp(WorkTypes->HowMany(), 0, 2)]);
    Text = Bracketed ? BracketText(basisTrim) + QLatin1Char(' ') + BracketText(workTypes)
                     : basisTrim + QStringLiteral(", ") + workTypes;
}

// The dialog works on copies, so cancelling leaves all three settings as they were. The callback
// is stored by the base call even when no dialog is shown.
void TWorkPlanOpe::SelectOptions(TBaseObject *Owner, bool ShowDialog, TOptionsChanged &Callback)
{
    TPatternOperation::SelectOptions(Owner, ShowDialog, Callback);
    IPatternOptionsDialogs *dialogs = IPatternOptionsDialogs::Registered();
    if (!ShowDialog || !dialogs)
        return;
    TBasisTrimType basisTrim = BasisTrim;
    TTrimRoundTypes rounds = TrimRounds;
    UObjectWorkType::TObjectWorkType workTypes;
    workTypes.Assign(*WorkTypes);
    if (!dialogs->SelectWorkPlanOptions(TLevel::CustomerOf(Owner), PeriodType, basisTrim, rounds, workTypes))
        return;
    // Goes through the setter so that a period other than the main three stays at btBasis whatever
    // the dialog returned.
    SetBasisTrim(basisTrim);
    TrimRounds = rounds;
    WorkTypes->Assign(workTypes);
}

// --- Program information -------------------------------------------------------------------------

namespace {

// Indexed by program kind, 0 to 14. Outside kinds 9 to 11, each group of three runs through
// periods 1 to 3, and programCaption's arithmetic relies on that order.
const char *const programCaptions[] = {
    KV_TR_NOOP("Program 1"), KV_TR_NOOP("Program 2"), KV_TR_NOOP("Program 3"), KV_TR_NOOP("Program 1, text"), KV_TR_NOOP("Program 2, text"), KV_TR_NOOP("Program 3, text"),
    KV_TR_NOOP("Program 1, alt."), KV_TR_NOOP("Program 2, alt."), KV_TR_NOOP("Program 3, alt."), KV_TR_NOOP("Joint pgm."), KV_TR_NOOP("Separated pgm."), KV_TR_NOOP("Separated alt. pgm."),
    KV_TR_NOOP("Program 1, prioritized"), KV_TR_NOOP("Program 2, prioritized"), KV_TR_NOOP("Program 3, prioritized"),
};

// Puts the customer's own period name into the caption. Kind 7 gives period 7 % 3 + 1 = 2 and
// group 7 / 3 = 2, so the result is the name of period 2 followed by ", alt."; kind 13 gives
// period 2 again and group 4, the prioritized form. A kind outside 0 to 14 gives an empty text.
QString programCaption(int Kind, TCustomer *Customer)
{
    if (Kind < 0 || Kind > 14)
        return {};
    TPeriodProfile *profile = Customer ? Customer->GetPeriodProfile() : nullptr;
    // Kinds 9 to 11 do not belong to a single period, so they must leave before the arithmetic
    // below, which would give them a period name and the prioritized ending.
    if (!profile || (Kind >= 9 && Kind <= 11))
        return ResourceString(programCaptions[Kind]);
    const int period = Kind % 3 + 1;
    const QString name = profile->GetPeriodNameN(period);
    // A period the profile leaves unnamed keeps the plain caption rather than an empty item.
    if (name.trimmed().isEmpty())
        return ResourceString(programCaptions[Kind]);
    switch (Kind / 3) {
    case 0: return name;
    case 1: return name + QStringLiteral(", ") + ResourceString("text");
    case 2: return name + QStringLiteral(", ") + ResourceString("alt.");
    default: return name + QStringLiteral(", ") + ResourceString("prioritized");
    }
}

// A missing code reads as an empty string, the same as a code without text.
QString codeString(const TProgramInfo &Info, TPgmType Type)
{
    TPgmCode *code = Info.GetPgmCode(Type);
    return code ? code->GetStr() : QString();
}

// Each active period's text followed by " | ", the last separator cut off.
QString joinActive(TPeriodProfile &Profile, const std::function<QString(int)> &TextOf)
{
    QString result;
    const bool active[] = {Profile.P1Active(), Profile.P2Active(), Profile.P3Active()};
    for (int p = 0; p < 3; ++p)
        if (active[p])
            result += TextOf(p) + QStringLiteral(" | ");
    // With periods 1 and 3 active and the texts A and B, the loop builds "A | B | " and the cut
    // leaves "A | B". Every active period adds at least the three separator characters, so the
    // size test only excludes the case of no active period. An empty text keeps its separator and
    // thus its place.
    if (result.size() > 2)
        result.chop(3);
    return result;
}

} // namespace

// Uses the customer of CurrentObject; without one the plain captions appear.
QString TProgramInfoOpe::ProgramKindCaption(int Kind) const { return programCaption(Kind, currentCustomer()); }

// Kinds without a case here, among them 10 to 14, come back as ptP1, so the result says nothing
// about them. KeyOf and AssignToLevel ask only for kinds 0 to 2.
TPgmType TProgramInfoOpe::ProgramTypeOf(int Kind)
{
    switch (Kind) {
    case 1: case 4: return TPgmType::ptP2;
    case 2: case 5: return TPgmType::ptP3;
    case 6: return TPgmType::ptAltP1;
    case 7: return TPgmType::ptAltP2;
    case 8: return TPgmType::ptAltP3;
    case 9: return TPgmType::ptJoint;
    default: return TPgmType::ptP1;
    }
}

// Produces the key by which the level's pattern is found, so levels with the same program text
// share a pattern. A level without program information, or an unknown kind, gives an empty key.
// Kinds 10 and 11 also need the customer's period profile, which tells the active periods.
QString TProgramInfoOpe::KeyOf(TLevel &Level) const
{
    TProgramInfo *info = Level.GetProgramInfo();
    if (!info)
        return {};
    const TPgmType codes[] = {TPgmType::ptP1, TPgmType::ptP2, TPgmType::ptP3};
    switch (ProgramKind) {
    case 0: case 1: case 2: return codeString(*info, ProgramTypeOf(ProgramKind));
    case 3: return info->GetPgmP1();
    case 4: return info->GetPgmP2();
    case 5: return info->GetPgmP3();
    case 6: return info->GetAltPgmP1();
    case 7: return info->GetAltPgmP2();
    case 8: return info->GetAltPgmP3();
    case 9: return info->GetPgmJoint();
    case 10: {
        TCustomer *customer = TLevel::CustomerOf(Level.GetCustomer());
        TPeriodProfile *profile = customer ? customer->GetPeriodProfile() : nullptr;
        return profile ? joinActive(*profile, [&](int P) { return codeString(*info, codes[P]); }) : QString();
    }
    case 11: {
        TCustomer *customer = TLevel::CustomerOf(Level.GetCustomer());
        TPeriodProfile *profile = customer ? customer->GetPeriodProfile() : nullptr;
        const QString alt[] = {info->GetAltPgmP1(), info->GetAltPgmP2(), info->GetAltPgmP3()};
        // Without any alternative the key stays empty, instead of becoming a row of dashes that
        // would count as a value of its own.
        if (!profile || (alt[0].isEmpty() && alt[1].isEmpty() && alt[2].isEmpty()))
            return {};
        // The dashes keep the positions readable: with three active periods and only the second
        // alternative set to A2, the key is "--- | A2 | ---".
        return joinActive(*profile, [&](int P) { return alt[P].isEmpty() ? QStringLiteral("---") : alt[P]; });
    }
    case 12: return info->GetPgmPrioritizedP1();
    case 13: return info->GetPgmPrioritizedP2();
    case 14: return info->GetPgmPrioritizedP3();
    default: return {};
    }
}

// Separates equal keys of different program kinds. A prioritized kind takes the sub type of the
// program it resolves to: for kind 13, n is 1, and the result is 7 when the prioritized text
// equals the second alternative, otherwise 1. It therefore uses the sub types of kinds 0 to 2 and
// 6 to 8. Kind 9 gets 0.
std::int32_t TProgramInfoOpe::PatternSubType(TLevel *Level) const
{
    if (ProgramKind >= 12 && ProgramKind <= 14) {
        const int n = ProgramKind - 12;
        TProgramInfo *info = Level ? Level->GetProgramInfo() : nullptr;
        if (!info)
            return n;
        const QString alt[] = {info->GetAltPgmP1(), info->GetAltPgmP2(), info->GetAltPgmP3()};
        return KeyOf(*Level) == alt[n] ? 6 + n : n;
    }
    if (ProgramKind <= 8 || ProgramKind == 10 || ProgramKind == 11)
        return ProgramKind;
    return 0;
}

void TProgramInfoOpe::CollectLevelGrids()
{
    const std::int32_t sub = PatternSubType(CurrentObject);
    TGrid *grid = FindOrAddGrid(operationKind(), KeyOf(*CurrentObject), sub, QString());
    AddGrid(grid);
    // An empty key for which no pattern is found gives nullptr, and then there is nothing to
    // describe.
    if (!grid)
        return;
    // The description of the program code, for the text and alternative kinds.
    const TPgmType types[] = {TPgmType::ptP1, TPgmType::ptP1, TPgmType::ptP1, TPgmType::ptAltP1, TPgmType::ptAltP2, TPgmType::ptAltP3};
    QString text;
    // Tests the sub type rather than ProgramKind, so a prioritized kind that resolves to an
    // alternative gets its description too. The range 3 to 8 also keeps the index sub - 3 within
    // the six types: sub type 7 reads entry 4, ptAltP2.
    auto *codes = Domain && sub >= 3 && sub <= 8 ? Domain->GetProgramCodeList() : nullptr;
    if (TProgramCode *code = codes ? codes->FindPgmCode(grid->GetUserID(), types[sub - 3]) : nullptr)
        text = code->GetText();
    // Set even when empty, so a pattern does not keep a description that no longer applies.
    grid->SetText(text);
}

// Asks for the sub type without a level, so the prioritized kinds 12 to 14 list the patterns of
// sub types 0 to 2.
void TProgramInfoOpe::FillLegend(TCustomer *Customer, TSelectedList &Legend)
{
    rebuildLegend(Legend, [&] { addRowsOfKind(Customer, operationKind(), Legend, PatternSubType(nullptr)); });
}

// The pattern's key is itself the program text written into the level, and nullptr writes an empty
// one. Only kinds 0 to 8 can be written; for the joint, joined and prioritized kinds the level
// stays unchanged.
void TProgramInfoOpe::AssignToLevel(TLevel *Level, TGrid *Grid)
{
    TProgramInfo *info = Level ? Level->GetProgramInfo() : nullptr;
    if (!info)
        return;
    const QString key = Grid ? Grid->GetUserID() : QString();
    switch (ProgramKind) {
    case 0: case 1: case 2:
        if (TPgmCode *code = info->GetPgmCode(ProgramTypeOf(ProgramKind)))
            code->SetStr(key);
        break;
    case 3: info->SetPgmP1(key); break;
    case 4: info->SetPgmP2(key); break;
    case 5: info->SetPgmP3(key); break;
    case 6: info->SetAltPgmP1(key); break;
    case 7: info->SetAltPgmP2(key); break;
    case 8: info->SetAltPgmP3(key); break;
    default: break;
    }
}

void TProgramInfoOpe::GetHeaderText(bool Bracketed, QString &Text)
{
    Text = bracketedIf(Bracketed, ProgramKindCaption(ProgramKind));
}

void TProgramInfoOpe::SelectOptions(TBaseObject *Owner, bool ShowDialog, TOptionsChanged &Callback)
{
    // Must come before popUpKindMenu, which empties Callback after this call has stored it.
    TPatternOperation::SelectOptions(Owner, ShowDialog, Callback);
    if (!ShowDialog)
        return;
    TCustomer *customer = TLevel::CustomerOf(Owner);
    std::vector<std::pair<int, QString>> items;
    // Grouped by period rather than by number: 0, 3 and 6 are the plain, text and alternative
    // forms of period 1. Each -1 becomes a separator.
    for (int kind : {0, 3, 6, -1, 1, 4, 7, -1, 2, 5, 8, -1, 12, 13, 14, -1, 9, 10, 11})
        items.emplace_back(kind, kind < 0 ? QString() : programCaption(kind, customer));
    popUpKindMenu(*this, items, ProgramKind, [this](int Kind) { ProgramKind = std::uint8_t(Kind); }, Callback);
}

// --- Week planning -------------------------------------------------------------------------------

void TWeekPlanningOpe::CollectLevelGrids()
{
    // Periods other than the main three add no pattern.
    if (!isMainPeriod(PeriodType))
        return;
    TPlan *plan = CurrentObject->GetActivePlan();
    if (!plan)
        return;
    using W = TWeekPlanningThoroughTxt;
    TCleaningDays *days = plan->GetCleaningDays();
    QString key, text;
    std::int32_t sub = 0;
    // Without cleaning days in the period, the level is shown by its prioritized program, which
    // then serves as both key and text.
    if (!days || days->GetDays(PeriodType).Empty()) {
        TProgramInfo *info = CurrentObject->GetProgramInfo();
        key = text = info ? info->GetPgmPrioritized(PeriodType) : QString();
        sub = plan->GetWeekPlanWorkCodeSubtype(PeriodType, W::wptFloorOrInventoryDivided);
    } else if (DisplayMode == TDisplayModes::dmPictogram || DisplayMode == TDisplayModes::dmSymbols) {
        text = plan->WeekPlanningAsText(PeriodType, DisplayMode, ThoroughText, false, false, QString());
        // In the pictogram and symbol modes the key has a fixed form, whatever ThoroughText says.
        // In the other modes ThoroughText shapes both key and sub type, so changing it leads to
        // other patterns.
        key = plan->GetWeekPlanWorkCode(PeriodType, W::wptFloorOrInventoryDividedSymbols);
        sub = plan->GetWeekPlanWorkCodeSubtype(PeriodType, W::wptFloorOrInventoryDivided);
    } else {
        text = plan->WeekPlanningAsText(PeriodType, DisplayMode, ThoroughText, false, false, QString());
        key = plan->GetWeekPlanWorkCode(PeriodType, ThoroughText);
        sub = plan->GetWeekPlanWorkCodeSubtype(PeriodType, ThoroughText);
    }
    // Leaves before the look-up, which could otherwise find a pattern stored with an empty key.
    if (key.isEmpty())
        return;
    // The pictogram mode draws the level's chart in the row instead of a text.
    AddGrid(FindOrAddGrid(operationKind(), key, sub, DisplayMode == TDisplayModes::dmPictogram ? QString() : text));
}

// No sub type is passed, because it comes from each level's plan and one legend may hold several.
void TWeekPlanningOpe::FillLegend(TCustomer *Customer, TSelectedList &Legend)
{
    rebuildLegend(Legend, [&] { addRowsOfKind(Customer, operationKind(), Legend); });
}

// Week planning cannot be assigned through a pattern: the level becomes the current one and its
// data stay untouched.
void TWeekPlanningOpe::AssignToLevel(TLevel *Level, TGrid *) { CurrentObject = Level; }

void TWeekPlanningOpe::GetHeaderText(bool Bracketed, QString &Text)
{
    Text = DisplayModesToStr(DisplayMode);
    // Relies on the order of TDisplayModes: the modes from dmTextShort on are those whose header
    // names the thoroughness.
    if (DisplayMode >= TDisplayModes::dmTextShort)
        Text += QStringLiteral(", ") + WeekPlanningThoroughTxtToStr(ThoroughText);
    Text = bracketedIf(Bracketed, Text);
}

void TWeekPlanningOpe::GetSubHeaderText(QString &Text)
{
    Text = DisplayMode >= TDisplayModes::dmTextShort ? WeekPlanningThoroughTxtToStr(ThoroughText) : QString();
}

void TWeekPlanningOpe::SelectOptions(TBaseObject *Owner, bool ShowDialog, TOptionsChanged &Callback)
{
    TPatternOperation::SelectOptions(Owner, ShowDialog, Callback);
    IPatternOptionsDialogs *dialogs = IPatternOptionsDialogs::Registered();
    if (!ShowDialog || !dialogs)
        return;
    // Both settings are edited as copies and taken over together, so a cancelled dialog changes
    // neither.
    TWeekPlanningThoroughTxt thorough = ThoroughText;
    TDisplayModes mode = DisplayMode;
    if (!dialogs->SelectWeekPlanOptions(thorough, mode))
        return;
    ThoroughText = thorough;
    DisplayMode = mode;
}

// --- Departments ---------------------------------------------------------------------------------

namespace {

// Guards each conversion to TDepartmentType. With a kind outside 1 to 10 the operation collects
// nothing, fills no rows and assigns nothing.
bool validDepartmentKind(int Kind) { return Kind >= 1 && Kind <= 10; }

} // namespace

// A name of the customer's own wins when it is in use; otherwise the standard name applies. A kind
// outside the range without an own name gives an empty text.
QString TDepartmentOpe::KindName(TCustomer *Customer, int Kind)
{
    if (Customer && Customer->GetGridTypeSubNameUseOwn(TGridType::gtDepartment, Kind))
        return Customer->GetGridTypeSubNameUsed(TGridType::gtDepartment, Kind);
    return validDepartmentKind(Kind) ? DepartmentResourceString(EnumValue<TDepartmentType>(Kind)) : QString();
}

void TDepartmentOpe::CollectLevelGrids()
{
    // GridOfValue gives nullptr for a department without identity or key and AddGrid ignores that,
    // so no check is needed here.
    if (validDepartmentKind(DepartmentKind))
        AddGrid(GridOfValue(CurrentObject->Department(EnumValue<TDepartmentType>(DepartmentKind))));
}

// The sub type is the operation's current DepartmentKind and is not read from the department, so
// callers must pass departments of that kind.
TGrid *TDepartmentOpe::GridOfValueFor(TGridObject *Value, TCustomer *Customer)
{
    if (!dynamic_cast<TDepartment *>(Value))
        return nullptr;
    return subTypedGrid(Value, Customer, operationKind(), DepartmentKind);
}

void TDepartmentOpe::FillLegend(TCustomer *Customer, TSelectedList &Legend)
{
    rebuildLegend(Legend, [&] {
        if (!Customer || !validDepartmentKind(DepartmentKind))
            return;
        // Depth first, each department before its own sub departments, which fixes the order in
        // which rows are added. It is a std::function because the lambda has to call itself by
        // name.
        const std::function<void(TDepartmentList *)> walk = [&](TDepartmentList *List) {
            const int n = List ? List->GetCount() : 0;
            for (int i = 0; i < n; ++i) {
                auto *department = dynamic_cast<TDepartment *>(List->GetItem(i));
                if (!department)
                    continue;
                if (TGrid *grid = GridOfValueFor(department, Customer))
                    Legend.FindOrAddRow(grid);
                // Runs whether or not the department got a pattern, so a parent without a key does
                // not hide its children.
                walk(department->GetDepartmentList());
            }
        };
        walk(Customer->DepartmentList(EnumValue<TDepartmentType>(DepartmentKind)));
    });
}

void TDepartmentOpe::AssignToLevel(TLevel *Level, TGrid *Grid)
{
    if (!Level || !validDepartmentKind(DepartmentKind))
        return;
    auto *department = Grid ? dynamic_cast<TDepartment *>(Grid->GridObjectRef()) : nullptr;
    // Separates a pattern that stands for no department, which changes nothing, from nullptr,
    // which clears the level's department of this kind.
    if (Grid && !department)
        return;
    Level->SetDepartment(EnumValue<TDepartmentType>(DepartmentKind), department);
}

void TDepartmentOpe::GetHeaderText(bool Bracketed, QString &Text)
{
    Text = bracketedIf(Bracketed, KindName(currentCustomer(), DepartmentKind));
}

void TDepartmentOpe::SelectOptions(TBaseObject *Owner, bool ShowDialog, TOptionsChanged &Callback)
{
    // Stores the callback first; popUpKindMenu empties the variable and calls the stored one once
    // a kind is chosen.
    TPatternOperation::SelectOptions(Owner, ShowDialog, Callback);
    if (!ShowDialog)
        return;
    TCustomer *customer = TLevel::CustomerOf(Owner);
    std::vector<std::pair<int, QString>> items;
    for (int kind = 1; kind <= 10; ++kind)
        items.emplace_back(kind, KindName(customer, kind));
    popUpKindMenu(*this, items, DepartmentKind, [this](int Kind) { DepartmentKind = std::uint8_t(Kind); }, Callback);
}

// --- Inspections ---------------------------------------------------------------------------------

namespace {

// Key and text of a value object; empty without one.
std::pair<QString, QString> keyAndText(const TBaseObject *Value)
{
    return Value ? std::pair{Value->GetUserID(), Value->GetText()} : std::pair<QString, QString>{};
}

} // namespace

// Handles each inspection on its own, so a level sampled in several of them asks for a pattern
// once per inspection. StatisticsType decides which property of the level or its sample is the key
// and which pattern kind is used.
void TInspectionOpe::CollectLevelGrids()
{
    for (TInspection *inspection : Inspections) {
        TSampleLevelList *samples = inspection ? inspection->GetSampleLevelList() : nullptr;
        TSampleLevel *sample = samples ? samples->SampleRoomExistsReturn(CurrentObject) : nullptr;
        // The level has no sample in this inspection, so the inspection adds nothing for it.
        if (!sample)
            continue;
        auto *roomType = dynamic_cast<THygienicRoomType *>(CurrentObject->GetHygienicRoomType());
        auto *model = dynamic_cast<TBasisModel *>(CurrentObject->GetBasisModel());
        TGridType kind = TGridType::gtNone;
        std::int32_t sub = 0;
        std::pair<QString, QString> value;
        using G = TGridType;
        switch (StatisticsType) {
        case 0: kind = G::gtInspection; value.first = ResourceString("Inspect"); break;
        case 1: kind = G::gtInspectionResult; value.first = StateToStrSpecial(sample->GetSampleState()); break;
        case 2: {
            TServiceInfo *info = CurrentObject->GetServiceInfo();
            kind = G::gtQualityProfile;
            value = keyAndText(info ? info->GetQualityProfile() : nullptr);
            break;
        }
        case 3:
            kind = G::gtHygienicLevel;
            // Level 0 counts as no value and leaves the key empty.
            if (roomType && roomType->GetHygienicLevel() != 0)
                value.first = QString::number(roomType->GetHygienicLevel());
            break;
        case 6: kind = G::gtHygienicRoomType; value = keyAndText(roomType); break;
        case 9: kind = G::gtInspection; value = keyAndText(CurrentObject->GetInspector()); break;
        case 20: kind = G::gtRoomGroup; value = keyAndText(model ? model->GetRoomGrp() : nullptr); break;
        // Has the same key as case 1 but another pattern kind, so one sample state can have a
        // different look in each statistic.
        case 21:
            kind = G::gtInspectionResultAcceptedRejected;
            value.first = StateToStrSpecial(sample->GetSampleState());
            break;
        case 22: kind = G::gtNIRHygieneProfile; value = keyAndText(model ? model->GetNIRProfilePrimary() : nullptr); break;
        default:
            // The ten department kinds follow each other, so 10 maps to kind 1, 12 to kind 3 and
            // 19 to kind 10. The kind is also the sub type of the pattern.
            if (StatisticsType >= 10 && StatisticsType <= 19) {
                kind = G::gtDepartment;
                sub = StatisticsType - 9;
                value = keyAndText(CurrentObject->Department(EnumValue<TDepartmentType>(sub)));
            }
            break;
        }
        // A statistics number without a case leaves the kind at gtNone and adds nothing.
        if (kind != G::gtNone)
            AddGrid(FindOrAddGrid(kind, value.first, sub, value.second));
    }
}

// Only empties the legend; no rows are made from the customer's values.
void TInspectionOpe::FillLegend(TCustomer *, TSelectedList &Legend)
{
    rebuildLegend(Legend, [] {});
}

void TInspectionOpe::GetHeaderText(bool Bracketed, QString &Text)
{
    if (Inspections.empty())
        Text = ResourceString("None");
    else if (Inspections.size() == 1 && Inspections.front())
        Text = Inspections.front()->GetUserID() + QLatin1Char(' ') + Inspections.front()->GetText();
    else
        Text = ResourceString("Several");
    Text = bracketedIf(Bracketed, Text);
}

void TInspectionOpe::SelectOptions(TBaseObject *Owner, bool ShowDialog, TOptionsChanged &Callback)
{
    TPatternOperation::SelectOptions(Owner, ShowDialog, Callback);
    IPatternOptionsDialogs *dialogs = IPatternOptionsDialogs::Registered();
    if (!ShowDialog || !dialogs)
        return;
    std::uint8_t statistics = StatisticsType;
    dialogs->SelectInspections(Owner, Inspections, statistics);
    // The statistics chosen count also when the dialog is cancelled.
    StatisticsType = statistics;
}

// --- Frequency profiles --------------------------------------------------------------------------

std::vector<TObjectType> TFreqProfileOpe::ChosenTypes(bool AllForNone) const
{
    // Bit t of ObjectTypes stands for object type t, and bit 0 is not used. 0x0A has bits 1 and 3
    // set and gives types 1 and 3, always in ascending order. The mask 0xFE covers bits 1 to 7;
    // when none of them is set, AllForNone decides between all seven types and an empty list.
    std::vector<TObjectType> types;
    for (int t = 1; t <= 7; ++t)
        if ((ObjectTypes & (1u << t)) != 0 || (AllForNone && (ObjectTypes & 0xFE) == 0))
            types.push_back(EnumValue<TObjectType>(t));
    return types;
}

void TFreqProfileOpe::CollectLevelGrids()
{
    TServiceInfo *info = CurrentObject->GetServiceInfo();
    if (!info)
        return;
    // With no type chosen, all seven are collected. Types without a usable profile give nullptr,
    // which AddGrid ignores.
    for (TObjectType type : ChosenTypes(true))
        AddGrid(GridOfValue(info->GetFreqProfile(type)));
}

void TFreqProfileOpe::FillLegend(TCustomer *Customer, TSelectedList &Legend)
{
    rebuildLegend(Legend, [&] {
        TBasisSet *set = Customer ? Customer->GetBasisSet() : nullptr;
        if (!set)
            return;
        // Takes only types explicitly chosen, so without a choice the legend stays empty.
        for (TObjectType type : ChosenTypes(false)) {
            TObjectBaseSet *objects = set->ObjectSet(type);
            TFreqProfileList *profiles = objects ? objects->GetFreqProfileList() : nullptr;
            const int n = profiles ? profiles->GetCount() : 0;
            for (int i = 0; i < n; ++i)
                if (TGrid *grid = GridOfValueFor(dynamic_cast<TGridObject *>(profiles->GetItem(i)), Customer))
                    Legend.FindOrAddRow(grid);
        }
    });
}

void TFreqProfileOpe::AssignToLevel(TLevel *Level, TGrid *Grid)
{
    TServiceInfo *info = Level ? Level->GetServiceInfo() : nullptr;
    if (!info)
        return;
    auto *profile = Grid ? dynamic_cast<TFreqProfile *>(Grid->GridObjectRef()) : nullptr;
    if (!profile) {
        // Removal is limited to the chosen object types, or reaches all seven when none is chosen.
        for (TObjectType type : ChosenTypes(true))
            info->SetFreqProfile(type, nullptr);
        return;
    }
    // The object set the profile belongs to (through its list) names the frequency it sets.
    for (TBaseObject *owner = profile->GetOwner(); owner; owner = owner->GetOwner())
        if (auto *set = dynamic_cast<TObjectBaseSet *>(owner)) {
            // The profile's own object set decides which frequency is written, not the types
            // chosen in the options. A profile of the set for all objects names no single type and
            // writes nothing. The walk ends at the nearest set.
            if (set->GetObjectType() != TObjectType::otAllObjects)
                info->SetFreqProfile(set->GetObjectType(), profile);
            return;
        }
}

void TFreqProfileOpe::GetHeaderText(bool Bracketed, QString &Text)
{
    // In the order of object types 1 to 7, so type t is found at index t - 1. Types 1 and 3 give
    // the first and third names, joined by a comma.
    static const char *const shortNames[] = {"_ObjShort_Inv", "_ObjShort_Flo", "_ObjShort_Wal", "_ObjShort_Cei",
                                             "_ObjShort_Sup", "_ObjShort_Win", "_ObjShort_Out"};
    // Asks without the fallback to all types, so an empty choice gives an empty text and "All"
    // means that all seven were really chosen.
    const std::vector<TObjectType> types = ChosenTypes(false);
    if (types.size() == 7)
        Text = ResourceString("All");
    else {
        QStringList names;
        for (TObjectType type : types)
            names << ResourceString(shortNames[Ord(type) - 1]);
        Text = names.join(QStringLiteral(", "));
    }
    Text = bracketedIf(Bracketed, Text);
}

void TFreqProfileOpe::SelectOptions(TBaseObject *Owner, bool ShowDialog, TOptionsChanged &Callback)
{
    TPatternOperation::SelectOptions(Owner, ShowDialog, Callback);
    IPatternOptionsDialogs *dialogs = IPatternOptionsDialogs::Registered();
    // A copy goes to the dialog, so the stored types change only when the choice is confirmed.
    std::uint8_t types = ObjectTypes;
    if (ShowDialog && dialogs && dialogs->SelectFreqObjectTypes(types))
        ObjectTypes = types;
}

} // namespace kv
