/*
 * Keeps a customer's settings, its links to shared profiles and its owned lists, and publishes the
 * settings as properties tied to customer-info columns. Setting getters call EnsureInit() before
 * reading; setters load through Init(), compare, store and call Update(), and those that affect
 * calculated figures then mark the customer's plans through AllNeedsRecalc(). Lists other than the
 * sheets are made at first use with the customer as owner, and are released in
 * BeforeDestruction(). Bulk loading takes another path: AssignCustomerInfoFromDbTable() fills a
 * customer from one table row, and LoadAllDepartmentList() builds the department tree from
 * selected rows. A customer flagged as the default one branches off in Init() and Update() and
 * talks to its mapper directly.
 */
#include "domain/levels/Customers.h"

#include "domain/core/CollectionModifyers.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/PDInterface.h"
#include "domain/core/ProcessVariables.h"
#include "domain/core/Proxies.h"
#include "domain/drawings/Fonts.h"
#include "domain/drawings/Sections.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/LevelRecords.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/Sheets.h"
#include "domain/planning/Teams.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/WeekPlannings.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/Grids.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/timestandards/WTSPInfos.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"
#include "platform/typinfo/FieldType.h"
#include "platform/ui/Ports.h"

namespace kv {

using S = TBaseStateMember;

// Each setting declares its customer-info column: a switch by its place, a text by its type, size
// and place (CustomerFields.h), the others by type, size and place here.
#define KV_C(Name, Type, Size, Place) .StoredIn(Type, Size).ColumnAt(Place)
// The trailing comma belongs to the macro, because the setting lists expand to entries with
// nothing between them. An entry written without these macros must therefore stand last or bring
// its own comma.
#define KV_P(Name, Type, Size, Place) kv::Published(#Name, &TCustomer::Get##Name, &TCustomer::Set##Name) KV_C(Name, Type, Size, Place),
// A switch carries size 0, as do the numeric settings; in the entries here only texts give a
// length.
#define KV_SWITCH(Name, Place) KV_P(Name, TFieldType::ftBoolean, 0, Place)
#define KV_TEXT(Name, Type, Size, Place) KV_P(Name, TFieldType::Type, Size, Place)
// Published with a getter and setter but without a column declaration, so the value can be reached
// by property name while no place in customer-info is claimed for it.
#define KV_UNSTORED(Name) kv::Published(#Name, &TCustomer::Get##Name, &TCustomer::Set##Name),
// A setting stored in a customer-info column of another name.
#define KV_PS(Name, Column, Type, Size, Place)                                                     \
    kv::Published(#Name, &TCustomer::Get##Name, &TCustomer::Set##Name).StoredAs(Column) KV_C(Name, Type, Size, Place),
// The same setting lists are expanded again further down to generate the accessors, so an entry
// added to a list gets its property and its methods together. The names given to KV_PS are the
// ones storedProperty() matches, so renaming one cuts the link to the existing column. BasisSet
// comes last, has no column here and is read from BasisSetID by the table loader.
KV_IMPLEMENT_CLASS(TCustomer, TLevel, KV_FACTORY(TCustomer),
                   KV_CUSTOMER_SWITCHES(KV_SWITCH) KV_CUSTOMER_HEADER_SWITCHES(KV_SWITCH)
                   KV_CUSTOMER_INSPECTION_SWITCHES(KV_SWITCH)
                   KV_SWITCH(UseOwnContactNames, 4) KV_SWITCH(UseOwnISONames, 36)
                   KV_SWITCH(UseAltLevelNames, 35)
                   KV_PS(WeekPlanningSelectedPeriod, "WeekPlanningSelPeriod", TFieldType::ftBoolean, 0, 118)
                   KV_CUSTOMER_TEXTS(KV_TEXT) KV_CUSTOMER_UNSTORED_TEXTS(KV_UNSTORED)
                   KV_PS(TrimRoundGraphicsTextBefore, "TrimRndGfxTextBefore", TFieldType::ftString, 30, 182)
                   KV_PS(TrimRoundGraphicsTextAfter, "TrimRndGfxTextAfter", TFieldType::ftString, 30, 183)
                   KV_P(ContactName1, TFieldType::ftString, 30, 90) KV_P(ContactName2, TFieldType::ftString, 30, 94)
                   KV_P(ContactName3, TFieldType::ftString, 30, 95) KV_P(ContactName4, TFieldType::ftString, 30, 62)
                   KV_P(ContactName5, TFieldType::ftString, 30, 77)
                   KV_P(ActivePlanType, TFieldType::ftSmallint, 0, 102) KV_P(PlanTypeAmountUsed, TFieldType::ftInteger, 0, 37)
                   KV_P(CalendarYear, TFieldType::ftInteger, 0, 39)
                   KV_P(RoundsPerYearPeriodic1, TFieldType::ftFloat, 0, 53)
                   KV_P(RoundsPerYearPeriodic2, TFieldType::ftFloat, 0, 52)
                   KV_P(RoundsPerYearSpring, TFieldType::ftFloat, 0, 51)
                   KV_PS(FreqSplitMultiplyDividePeriodic1, "FreqSplitMDPeriodic1", TFieldType::ftInteger, 0, 54)
                   KV_PS(FreqSplitMultiplyDividePeriodic2, "FreqSplitMDPeriodic2", TFieldType::ftInteger, 0, 56)
                   KV_PS(FreqSplitMultiplyDivideSpring, "FreqSplitMDSpring", TFieldType::ftInteger, 0, 58)
                   KV_PS(FreqSplitFreqPeriodTypePeriodic1, "FreqSplitFPTPeriodic1", TFieldType::ftInteger, 0, 55)
                   KV_PS(FreqSplitFreqPeriodTypePeriodic2, "FreqSplitFPTPeriodic2", TFieldType::ftInteger, 0, 57)
                   KV_PS(FreqSplitFreqPeriodTypeSpring, "FreqSplitFPTSpring", TFieldType::ftInteger, 0, 59)
                   KV_P(CalcCommonAreaType, TFieldType::ftSmallint, 0, 97) KV_P(CalcCommonAreaOnType, TFieldType::ftSmallint, 0, 96)
                   KV_P(ProductionType, TFieldType::ftSmallint, 0, 98)
                   KV_P(WeekPlanningDisplayMode, TFieldType::ftSmallint, 0, 115)
                   KV_P(WeekPlanningThoroughTxt, TFieldType::ftSmallint, 0, 116)
                   KV_P(ActiveCalcFactor, TFieldType::ftSmallint, 0, 117)
                   KV_P(DisplayedGroupingState, TFieldType::ftInteger, 0, 211) KV_P(UserLocked, TFieldType::ftInteger, 0, 100)
                   KV_PS(BasisRoundGraphicsShownInfo, "BasisRndGfxShownInfo", TFieldType::ftSmallint, 0, 177)
                   KV_PS(BasisRoundGraphicsText, "BasisRndGfxText", TFieldType::ftString, 30, 178)
                   KV_PS(BasisRoundGraphicsColorText, "BasisRndGfxColorText", TFieldType::ftInteger, 0, 179)
                   KV_PS(BasisRoundGraphicsColorBackground, "BasisRndGfxColorBck", TFieldType::ftInteger, 0, 180)
                   KV_PS(TrimRoundGraphicsShownInfo, "TrimRndGfxShownInfo", TFieldType::ftSmallint, 0, 181)
                   KV_PS(TrimRoundGraphicsColorText, "TrimRndGfxColorText", TFieldType::ftInteger, 0, 184)
                   KV_PS(TrimRoundGraphicsColorBackground, "TrimRndGfxColorBck", TFieldType::ftInteger, 0, 185)
                   kv::Published("BasisSet", &TCustomer::GetBasisSet, &TCustomer::SetBasisSet))
#undef KV_PS
#undef KV_UNSTORED
#undef KV_TEXT
#undef KV_SWITCH
#undef KV_P
#undef KV_C

namespace {

// Separates the condition from the Order by clause when select texts are put together; without it
// the last value and the keyword would run into each other.
const QString CRLF = QStringLiteral("\r\n");

// The property stored in Column: the one declared as stored there, else the one of its name.
const TPropInfo *storedProperty(const TClassInfo &Class, const QString &Column)
{
    // Declared columns are searched before names, so a shortened column finds its property:
    // "WeekPlanningSelPeriod" gives WeekPlanningSelectedPeriod, which a search by name would miss.
    for (const TPropInfo *p : Class.Properties())
        if (!p->Column.isEmpty() && p->Column == Column)
            return p;
    // Reached by settings whose column has the property's own name, such as CalendarYear. The
    // result is tested for null by the caller, since a table also has columns that belong to no
    // property.
    return Class.FindProperty(Column);
}

} // namespace

// Work speed, personal supplements and the sheet list exist from construction on, which is why
// other methods use them without a null test, unlike the lists made on demand.
TCustomer::TCustomer(TBaseObject *AOwner, std::int32_t AOID) : TLevel(AOwner, AOID)
{
    // The index order of the switches decides their defaults: those below FirstDefaultFalseBool
    // start as true and the rest keep their initial value. Moving a switch across that border
    // changes what a new customer starts with.
    for (int i = 0; i < FirstDefaultFalseBool; ++i)
        m_bools[std::size_t(i)] = true;
    m_workSpeed = std::make_unique<TWorkSpeed>(this);
    m_personalSupp = std::make_unique<TPersonalSupp>(this);
    m_sheetList = MakeOwned<TMasterSheetList>(this);
}

TCustomer::~TCustomer()
{
    // The basis set and the cost information are released as objects, while the profiles and room
    // texts are shared with others and are just unlinked. Unlinking also withdraws the free
    // notification, so a profile that outlives the customer does not call back into a dead object.
    FreeObject(m_basisSet);
    FreeObject(m_costInfo);
    setLinked(m_calendarProfile, nullptr);
    setLinked(m_periodProfile, nullptr);
    setLinked(m_defaultRoomTexts, nullptr);
}

void TCustomer::BeforeDestruction()
{
    // The destruction protocol leaves negative keys alone; the default customer is stored all the
    // same, so its mapper flushes and forgets it here.
    if (m_defaultCustomer && GetPersistent())
        if (TProxyBase *proxy = TPDList::GetInstance()->GetProxy(TCustomer::StaticClassInfo()))
            WrapMapperCall(QStringLiteral("Error destroying "), QStringLiteral(" in PD."), [&] { proxy->DestroyInstance(this); });
    // Set before the base class runs its part, so that code reached from there can already see
    // that the customer is going away.
    SetDestroying(true);
    m_inspectionFilesAnswer = 0;
    TLevel::BeforeDestruction();
    // The lists go after the base class has done its part. From here on the getters must not be
    // called for this object: they would find an empty pointer and build a new list for a customer
    // that is being destroyed.
    for (auto &list : m_depLists)
        list.reset();
    m_gridList.reset();
    m_sectionList.reset();
    m_personnelList.reset();
    m_teamList.reset();
    m_workPlanList.reset();
    m_customerPlanList.reset();
    m_samplingSchemeList.reset();
    m_sheetList.reset();
}

// --- Plain settings --------------------------------------------------------------------------------

bool TCustomer::getBool(int I) const
{
    // Loads the customer at the first read, since until then the array holds the constructor's
    // defaults.
    EnsureInit();
    return m_bools[std::size_t(I)];
}

void TCustomer::setBool(int I, bool Value)
{
    // Loading has to come before the comparison. Take a switch with default true and stored value
    // false: setting it to true on an unloaded customer would otherwise compare true with true,
    // return, and lose the change.
    Init();
    if (m_bools[std::size_t(I)] == Value)
        return;
    // The value is stored before Update(), because for the default customer Update() may hand the
    // object to its mapper at once.
    m_bools[std::size_t(I)] = Value;
    Update();
}

TCustomer::TTexts &TCustomer::texts()
{
    // The array is made at the first need, so a customer without texts carries just a null
    // pointer. Reads must allow for that, as getText() does.
    if (!m_texts)
        m_texts = std::make_unique<TTexts>();
    return *m_texts;
}

QString TCustomer::getText(int I) const
{
    EnsureInit();
    // A missing array reads as empty texts and is not created by the read.
    return m_texts ? (*m_texts)[std::size_t(I)] : QString();
}

void TCustomer::setText(int I, const QString &Value)
{
    // An empty text on a customer without texts changes nothing (once loaded, as a set loads).
    if (Value.isEmpty() && !m_texts) {
        Init();
        if (!m_texts)
            return;
    }
    SetStringField(texts()[std::size_t(I)], Value);
}

// One list entry becomes a getter and a setter that pass the index bi##Name, or ti##Name for
// texts, to the shared accessors. The variadic part swallows type, size and place, so the same
// lists serve here and in the class declaration. A new entry needs a matching index constant or it
// will not compile.
#define KV_X(Name, ...)                                                                            \
    bool TCustomer::Get##Name() const { return getBool(bi##Name); }                               \
    void TCustomer::Set##Name(bool Value) { setBool(bi##Name, Value); }
// The four switches named one by one are those the class declaration also lists outside the shared
// lists; the two must be kept in step by hand.
KV_CUSTOMER_SWITCHES(KV_X)
KV_CUSTOMER_HEADER_SWITCHES(KV_X)
KV_CUSTOMER_INSPECTION_SWITCHES(KV_X)
KV_X(UseOwnContactNames)
KV_X(UseOwnISONames)
KV_X(UseAltLevelNames)
KV_X(WeekPlanningSelectedPeriod)
#undef KV_X
#define KV_X(Name, ...)                                                                            \
    QString TCustomer::Get##Name() const { return getText(ti##Name); }                            \
    void TCustomer::Set##Name(const QString &Value) { setText(ti##Name, Value); }
KV_CUSTOMER_TEXTS(KV_X)
KV_CUSTOMER_UNSTORED_TEXTS(KV_X)
KV_X(TrimRoundGraphicsTextBefore)
KV_X(TrimRoundGraphicsTextAfter)
#undef KV_X

QString TCustomer::GetContactName(int N) const
{
    // Contact numbers count from 1, and a number outside 1 to 5 gives an empty text instead of
    // reaching into the neighbouring texts.
    if (N < 1 || N > 5)
        return {};
    // Own names are shown when the switch is on. In the internal update state the stored text is
    // returned whatever the switch says, so the translated substitute is not taken for the
    // customer's own name. The index sum relies on the five contact texts standing next to each
    // other: N = 3 reads tiContactName1 + 2.
    if (getBool(biUseOwnContactNames) || HasState(S::bsUpdatingInternal))
        return getText(tiContactName1 + N - 1);
    // The number is put in after translation, so one translated text serves the five names and
    // each translation has to keep its %1. With N = 3 the untranslated form reads "Contact 3".
    return TPDList::GetInstance()->TranslateText(QStringLiteral(KV_TR_NOOP("Contact %1"))).arg(N);
}

QString TCustomer::GetStoredContactName(int N) const
{
    // Gives the text as stored even while the switch is off and GetContactName() shows the general
    // name.
    return N >= 1 && N <= 5 ? getText(tiContactName1 + N - 1) : QString();
}

void TCustomer::SetContactName(int N, const QString &Value)
{
    // A number outside the range is ignored without loading or changing the customer.
    if (N >= 1 && N <= 5)
        setText(tiContactName1 + N - 1, Value);
}

template <typename T> void TCustomer::setPlainField(T &Field, T Value)
{
    // As in setBool(), the field is loaded before it is compared, and an equal value causes no
    // write. Use this form for settings that leave calculated figures as they are.
    Init();
    if (Field == Value)
        return;
    Field = Value;
    Update();
}

template <typename T> void TCustomer::setRecalcField(T &Field, T Value)
{
    // Differs from setPlainField() in the last step: a real change also marks the plans. Setting
    // the same value again returns early, so it neither writes nor triggers a recalculation.
    Init();
    if (Field == Value)
        return;
    Field = Value;
    Update();
    AllNeedsRecalc();
}

// --- Plan types ------------------------------------------------------------------------------------

TPlanType TCustomer::GetActivePlanType() const { EnsureInit(); return m_activePlanType; }
// Changing the active plan type moves the reading to another plan and marks no plan, as the
// figures of the plans themselves do not depend on which one is active.
void TCustomer::SetActivePlanType(TPlanType Value) { setPlainField(m_activePlanType, Value); }

void TCustomer::SwitchActivePlanType(TPlanType Value)
{
    // Outside an update bracket the switch is an ordinary set with its write. Inside one just the
    // field changes, so switching plans for a while does not cause writes of its own. The default
    // customer goes through the setter in both cases.
    if (!GetUpdating() || m_defaultCustomer) {
        SetActivePlanType(Value);
        return;
    }
    // Changes made meanwhile are written when the bracket closes, with the plan type given back.
    m_activePlanType = Value;
}
std::int32_t TCustomer::GetPlanTypeAmountUsed() const { EnsureInit(); return m_planTypeAmountUsed; }
// The amount is a plain setting: raising or lowering it changes what PlanTypeUsed() answers but
// marks no plan.
void TCustomer::SetPlanTypeAmountUsed(std::int32_t Value) { setPlainField(m_planTypeAmountUsed, Value); }

bool TCustomer::PlanTypeUsed(TPlanType PlanType) const
{
    // The amount covers one ordinal more than its own value: with an amount of 2, plan types up to
    // ordinal 3 count as used and ordinal 4 does not. With an amount of 0, ordinals 0 and 1 still
    // do.
    return GetPlanTypeAmountUsed() >= int(PlanType) - 1;
}

// --- Calendar, periods, basis set ------------------------------------------------------------------

void TCustomer::setLinked(TBaseObject *&Field, TBaseObject *Value)
{
    // Returning on an equal value keeps one registration per link; otherwise the notification
    // would be withdrawn and registered again for nothing.
    if (Field == Value)
        return;
    // The old partner is released before the field is overwritten, as its address is gone
    // afterwards. The method does not load, write or mark plans; callers that need this do it
    // themselves, which lets the destructor and the table loader use it too.
    if (Field)
        RemoveFreeNotification(Field);
    Field = Value;
    if (Value)
        FreeNotification(Value);
}

TCalendarProfile *TCustomer::GetCalendarProfile() const
{
    // The field is kept as a plain base object so that setLinked() and Notification() can treat
    // the links alike. The cast holds as long as just calendar profiles are put into it.
    EnsureInit();
    return static_cast<TCalendarProfile *>(m_calendarProfile);
}

void TCustomer::SetCalendarProfile(TCalendarProfile *Value)
{
    // The current link has to be loaded before it is compared. A null value is allowed and removes
    // the calendar, after which GetPeriodProfile() returns the shared profile instead of the
    // customer's view.
    Init();
    if (Value == m_calendarProfile)
        return;
    setLinked(m_calendarProfile, Value);
    Update();
    AllNeedsRecalc();
}

TDefaultRoomTexts *TCustomer::GetDefaultRoomTexts() const
{
    EnsureInit();
    return static_cast<TDefaultRoomTexts *>(m_defaultRoomTexts);
}

void TCustomer::SetDefaultRoomTexts(TDefaultRoomTexts *Value)
{
    // Room texts do not enter the calculation, so a change is written but the plans stay unmarked,
    // unlike with the calendar and the period profile.
    Init();
    if (Value == m_defaultRoomTexts)
        return;
    setLinked(m_defaultRoomTexts, Value);
    Update();
}

std::int32_t TCustomer::GetCalendarYear() const { EnsureInit(); return m_calendarYear; }
// The year feeds the calendar figures used by the period profile, so a change marks the plans.
void TCustomer::SetCalendarYear(std::int32_t Value) { setRecalcField(m_calendarYear, Value); }

TPeriodProfile *TCustomer::GetPeriodProfile() const
{
    EnsureInit();
    auto *profile = static_cast<TPeriodProfile *>(m_periodProfile);
    // Without a calendar the profile's figures stay as they are.
    if (!profile || !GetCalendarProfile())
        return profile;
    // The customer's own view of the shared profile, with the year figures of its calendar year:
    // without them the monthly and yearly day codes would give no cleaning days.
    TPeriodProfile *view = profile->ForHolder(this);
    // The day figures are worked out anew at each call, so a changed calendar or year shows at the
    // next read. While the customer is still loading the step is left out, as its calendar data
    // may not be complete yet.
    if (!GetInitializing())
        view->CalculateDays(GetCalendarData());
    return view;
}

void TCustomer::SetPeriodProfile(TPeriodProfile *Value)
{
    Init();
    // The getter may hand out a view made for one customer, while the field holds the shared
    // profile behind it. Going back to the source lets SetPeriodProfile(GetPeriodProfile())
    // compare as equal, and keeps a customer copied from another from being linked to the other
    // one's view.
    TBaseObject *stored = Value ? Value->Source() : nullptr;
    if (stored == m_periodProfile)
        return;
    setLinked(m_periodProfile, stored);
    Update();
    AllNeedsRecalc();
}

ObjectWorkTypes::TCostInfo *TCustomer::GetCostInfo() const
{
    // Reading may create the record, hence the cast away from const. Code that just wants to know
    // whether one exists has to test m_costInfo, as AssignCustomer() does.
    const_cast<TCustomer *>(this)->CreateAggregation(ObjectWorkTypes::TCostInfo::StaticClassInfo(), m_costInfo, true);
    return static_cast<ObjectWorkTypes::TCostInfo *>(m_costInfo);
}

void TCustomer::SetCostInfo(ObjectWorkTypes::TCostInfo *Value)
{
    // The setter for use by the program goes through the aggregation helper; loading uses
    // LoadCostInfo(), which puts the object in directly.
    SetAggregation(m_costInfo, Value);
}

void TCustomer::LoadCostInfo(ObjectWorkTypes::TCostInfo *Value)
{
    // Replaces the record while loading, without Update(), because the value comes from the
    // database and must not count as a change. The earlier record is freed first, and the new one
    // is registered so that Notification() hears of its end. A null value just clears the field.
    FreeObject(m_costInfo);
    m_costInfo = Value;
    if (Value)
        FreeNotification(Value);
}

bool TCustomer::UpdateCosts()
{
    // Goes through the getter, so asking for an update may also create the cost record.
    ObjectWorkTypes::TCostInfo *info = GetCostInfo();
    return info && info->UpdateCosts();
}

TBasisSet *TCustomer::GetBasisSet() const
{
    EnsureInit();
    // May fill the field with a placeholder when no basis set is assigned, which is why
    // ConnectionSettingsOK() calls this getter and then looks at the field itself.
    const_cast<TCustomer *>(this)->CreateAssociation(TBasisSet::StaticClassInfo(), m_basisSet, nullptr);
    // A placeholder is recognised by its negative key and reported as null, so callers need one
    // null test and do not work with an empty basis set. Key 0 counts as a real one.
    return m_basisSet && m_basisSet->GetOID() >= 0 ? static_cast<TBasisSet *>(m_basisSet) : nullptr;
}

void TCustomer::SetBasisSet(TBasisSet *Value)
{
    Init();
    // The plans are marked just when the association reports a change; assigning the present basis
    // set again leaves them alone.
    if (SetAssociation(m_basisSet, Value))
        AllNeedsRecalc();
}

// In the three arrays index 0 stands for periodic 1, index 1 for periodic 2 and index 2 for
// spring. The rounds per year are plain settings, while the two frequency split settings mark the
// plans when they change.
double TCustomer::GetRoundsPerYearPeriodic1() const { EnsureInit(); return m_roundsPerYear[0]; }
void TCustomer::SetRoundsPerYearPeriodic1(double Value) { setPlainField(m_roundsPerYear[0], Value); }
double TCustomer::GetRoundsPerYearPeriodic2() const { EnsureInit(); return m_roundsPerYear[1]; }
void TCustomer::SetRoundsPerYearPeriodic2(double Value) { setPlainField(m_roundsPerYear[1], Value); }
double TCustomer::GetRoundsPerYearSpring() const { EnsureInit(); return m_roundsPerYear[2]; }
void TCustomer::SetRoundsPerYearSpring(double Value) { setPlainField(m_roundsPerYear[2], Value); }
std::int16_t TCustomer::GetFreqSplitMultiplyDividePeriodic1() const { EnsureInit(); return m_freqSplitMD[0]; }
void TCustomer::SetFreqSplitMultiplyDividePeriodic1(std::int16_t Value) { setRecalcField(m_freqSplitMD[0], Value); }
std::int16_t TCustomer::GetFreqSplitMultiplyDividePeriodic2() const { EnsureInit(); return m_freqSplitMD[1]; }
void TCustomer::SetFreqSplitMultiplyDividePeriodic2(std::int16_t Value) { setRecalcField(m_freqSplitMD[1], Value); }
std::int16_t TCustomer::GetFreqSplitMultiplyDivideSpring() const { EnsureInit(); return m_freqSplitMD[2]; }
void TCustomer::SetFreqSplitMultiplyDivideSpring(std::int16_t Value) { setRecalcField(m_freqSplitMD[2], Value); }
TFreqPeriodType TCustomer::GetFreqSplitFreqPeriodTypePeriodic1() const { EnsureInit(); return m_freqSplitFPT[0]; }
void TCustomer::SetFreqSplitFreqPeriodTypePeriodic1(TFreqPeriodType Value) { setRecalcField(m_freqSplitFPT[0], Value); }
TFreqPeriodType TCustomer::GetFreqSplitFreqPeriodTypePeriodic2() const { EnsureInit(); return m_freqSplitFPT[1]; }
void TCustomer::SetFreqSplitFreqPeriodTypePeriodic2(TFreqPeriodType Value) { setRecalcField(m_freqSplitFPT[1], Value); }
TFreqPeriodType TCustomer::GetFreqSplitFreqPeriodTypeSpring() const { EnsureInit(); return m_freqSplitFPT[2]; }
void TCustomer::SetFreqSplitFreqPeriodTypeSpring(TFreqPeriodType Value) { setRecalcField(m_freqSplitFPT[2], Value); }

// --- Areas, production, views ----------------------------------------------------------------------

#define KV_PLAIN(Type, Name, field)                                                                \
    Type TCustomer::Get##Name() const { EnsureInit(); return field; }                             \
    void TCustomer::Set##Name(Type Value) { setPlainField(field, Value); }
// These settings are written on change but do not mark plans for recalculation. One that comes to
// influence calculated figures has to leave this group and use setRecalcField().
KV_PLAIN(TCalcCommonAreaType, CalcCommonAreaType, m_calcCommonAreaType)
KV_PLAIN(TCalcCommonAreaOnType, CalcCommonAreaOnType, m_calcCommonAreaOnType)
KV_PLAIN(TProductionType, ProductionType, m_productionType)
KV_PLAIN(TDisplayModes, WeekPlanningDisplayMode, m_weekPlanningDisplayMode)
KV_PLAIN(TWeekPlanningThoroughTxt, WeekPlanningThoroughTxt, m_weekPlanningThoroughTxt)
KV_PLAIN(TCalcPeriod, ActiveCalcFactor, m_activeCalcFactor)
KV_PLAIN(TDisplayedGroupingState, DisplayedGroupingState, m_displayedGroupingState)
KV_PLAIN(std::int32_t, UserLocked, m_userLocked)
KV_PLAIN(TTrimRoundInfoGraphicsType, BasisRoundGraphicsShownInfo, m_basisRoundShownInfo)
KV_PLAIN(std::int32_t, BasisRoundGraphicsColorText, m_basisRoundColorText)
KV_PLAIN(std::int32_t, BasisRoundGraphicsColorBackground, m_basisRoundColorBackground)
KV_PLAIN(TTrimRoundInfoGraphicsType, TrimRoundGraphicsShownInfo, m_trimRoundShownInfo)
KV_PLAIN(std::int32_t, TrimRoundGraphicsColorText, m_trimRoundColorText)
KV_PLAIN(std::int32_t, TrimRoundGraphicsColorBackground, m_trimRoundColorBackground)
#undef KV_PLAIN

QString TCustomer::GetBasisRoundGraphicsText() const
{
    EnsureInit();
    // The default is put into the field at the first read, which also creates the text array, but
    // no Update() is called, so reading does not cause a write. A text that is cleared later turns
    // into the translated "B" again at the next read.
    QString &text = const_cast<TCustomer *>(this)->texts()[tiBasisRoundGraphicsText];
    if (text.isEmpty())
        text = TPDList::GetInstance()->TranslateText(QStringLiteral("B"));
    return text;
}

void TCustomer::SetBasisRoundGraphicsText(const QString &Value) { setText(tiBasisRoundGraphicsText, Value); }

void TCustomer::SetDefaultCustomer(bool Value)
{
    if (m_defaultCustomer == Value)
        return;
    // The flag is set before Update(), because Update() chooses between the default customer's
    // path and the general one by this flag.
    m_defaultCustomer = Value;
    Update();
}

// --- Owned lists -----------------------------------------------------------------------------------

TDepartmentList *TCustomer::depList(TDepartmentType Type) const
{
    // Types count from 1 and slots from 0, so type 1 uses slot 0. There is no range check here;
    // callers pass a type between 1 and DepartmentDimensionCount.
    TOwned<TDepartmentList> &list = m_depLists[std::size_t(Ord(Type) - 1)];
    // Makes the list but does not load it. The tree load depends on this: it fetches its target
    // lists here, since DepartmentList() would find them not yet loaded and start the same load
    // again.
    if (!list)
        list = MakeOwned<TDepartmentList>(const_cast<TCustomer *>(this), Type);
    return list.get();
}

TDepartmentList *TCustomer::DepartmentList(TDepartmentType Type)
{
    // The range is checked before the type is used as an index, and a type outside it gives null,
    // which AddChild() tests for.
    if (Ord(Type) < 1 || Ord(Type) > DepartmentDimensionCount)
        return nullptr;
    // On SQL Server the first request for one type loads the departments of all types together, so
    // later requests for the others need no further select.
    if (CurrConnectionType == TConnectionType::ctSQLServer && !DepartmentListsloaded())
        LoadAllDepartmentList();
    return depList(Type);
}

bool TCustomer::DepartmentListsloaded() const
{
    // The first list that exists answers for the whole set. This works because
    // LoadAllDepartmentList() marks the lists of all types together; marking a single one
    // elsewhere would make the answer depend on its position.
    for (const auto &list : m_depLists)
        if (list)
            return list->GetLoaded();
    return false;
}

TCustomerPlanList *TCustomer::GetCustomerPlanList() const
{
    // The getters in this part share one pattern: the list is made at the first call and kept
    // until BeforeDestruction(). The const is cast away because the list needs a changeable owner,
    // not because the customer's settings change.
    if (!m_customerPlanList)
        m_customerPlanList = MakeOwned<TCustomerPlanList>(const_cast<TCustomer *>(this));
    return m_customerPlanList.get();
}

TGridList *TCustomer::GetGridList() const
{
    if (!m_gridList)
        m_gridList = MakeOwned<TGridList>(const_cast<TCustomer *>(this));
    return m_gridList.get();
}

TPersonnelList *TCustomer::GetPersonnelList() const
{
    if (!m_personnelList)
        m_personnelList = MakeOwned<TPersonnelList>(const_cast<TCustomer *>(this));
    return m_personnelList.get();
}

TWorkPlanList *TCustomer::GetWorkPlanList() const
{
    // The bulk load is asked for at each call and not just when the list is made, so a load that
    // was not yet due the first time can still happen later.
    if (!m_workPlanList)
        m_workPlanList = MakeOwned<TWorkPlanList>(const_cast<TCustomer *>(this));
    // On the server type the plans come in bulk, in a fixed number of selects.
    m_workPlanList->LoadInBulkWhenDue();
    return m_workPlanList.get();
}

TTeamList *TCustomer::GetTeamList() const
{
    if (!m_teamList)
        m_teamList = MakeOwned<TTeamList>(const_cast<TCustomer *>(this));
    return m_teamList.get();
}

TSamplingSchemeList *TCustomer::GetSamplingSchemeList() const
{
    if (!m_samplingSchemeList)
        m_samplingSchemeList = MakeSamplingList<TSamplingSchemeList>(const_cast<TCustomer *>(this));
    return m_samplingSchemeList.get();
}

TDateTime TCustomer::GetLastInspectionPrintResultDateTime() const
{
    // The date is worked out by the sampling scheme list, so asking for it creates that list if it
    // does not exist yet.
    return GetSamplingSchemeList()->LastInspectionPrintResultDateTime();
}

TDateTime TCustomer::GetLastInspectionExportDateTime() const
{
    return GetSamplingSchemeList()->LastInspectionExportDateTime();
}

TSectionList *TCustomer::GetSectionList() const
{
    if (!m_sectionList) {
        // The pointer is set before loading starts, so a call to this getter from within the load
        // gets the same list and does not begin a second one.
        m_sectionList = MakeOwned<TSectionList>(const_cast<TCustomer *>(this));
        // The conditions are tested once, when the list is made. During an import or while another
        // list is being read from its table the bulk load is left out, and later calls return the
        // list without trying it again.
        if (CurrConnectionType == TConnectionType::ctSQLServer && !m_sectionList->GetLoaded() &&
            !dbLoadingListFromDbTable && !GetImportInProgress())
            m_sectionList->LoadSectionsFromDBTable();
    }
    return m_sectionList.get();
}

// --- Default customer ------------------------------------------------------------------------------

void TCustomer::Init()
{
    // An empty state means that nothing has been loaded yet. InitDefault() leaves bsLoaded behind,
    // so later calls take the general path and the default customer is read by its mapper once.
    if (m_defaultCustomer && GetState().Empty())
        InitDefault();
    else
        TLevel::Init();
}

bool TCustomer::Update()
{
    // The default customer is written at once by its own path. Before it is loaded, or while it is
    // being filled, the base class decides, so setting values during a load does not write them
    // back.
    if (m_defaultCustomer && GetLoaded() && !GetInitializing()) {
        UpdateDefault();
        return true;
    }
    return TLevel::Update();
}

void TCustomer::InitDefault()
{
    IncludeState(S::bsInitializing);
    // Runs on an exception as well, so a failed read does not leave the customer in the
    // initializing state. Loaded is added before initializing is taken away: the state is then at
    // no moment empty, which Init() would take as a reason to load again.
    auto finish = OnScopeExit([this] {
        IncludeState(S::bsLoaded);
        ExcludeState(S::bsInitializing);
    });
    WrapMapperCall(QStringLiteral("Error initializing "), QStringLiteral(" in PD."), [&] { GetProxyBase().Init(this); });
}

void TCustomer::UpdateDefault()
{
    // Setters called while the mapper is writing come back here through Update() and stop, which
    // prevents an endless nesting of writes. A customer that is not persistent has nothing to
    // write.
    if (GetUpdating() || !GetPersistent())
        return;
    IncludeState(S::bsUpdating);
    // Clears the updating state even when the mapper fails; if it stayed set, later changes to the
    // default customer would return above without being written.
    auto finish = OnScopeExit([this] {
        IncludeState(S::bsLoaded);
        ExcludeState(S::bsUpdating);
    });
    WrapMapperCall(QStringLiteral("Error updating "), QStringLiteral(" in PD."), [&] { GetProxyBase().Update(this); });
}

void TCustomer::SetOID(std::int32_t Value)
{
    if (Value == GetOID())
        return;
    TLevel::SetOID(Value);
    // The key is read back, and partners are told of the change just when the base class has
    // really taken it over.
    if (GetOID() == Value)
        NotifyObjects(TOperation::opUserIDChange);
}

// --- Copying ---------------------------------------------------------------------------------------

void TCustomer::AssignCustomer(TBaseObject *Source)
{
    // Another kind of object, or null, ends in an exception before anything has been copied, so
    // the target stays as it was.
    auto *src = dynamic_cast<TCustomer *>(Source);
    if (!src)
        throw EConvertError(ResourceString("Invalid class typecast"));
    // Neither holding a record: nothing to copy (and no record to make).
    if (m_costInfo || src->m_costInfo)
        if (ObjectWorkTypes::TCostInfo *info = GetCostInfo())
            info->Assign(src->GetCostInfo());
    // Into the fields: no writes and no recalculation marks until the end.
    for (int i = 0; i < BoolCount; ++i)
        m_bools[std::size_t(i)] = src->getBool(i);
    m_planTypeAmountUsed = src->GetPlanTypeAmountUsed();
    m_calendarYear = src->GetCalendarYear();
    // The arrays are read from the source's fields directly. That is possible because the getters
    // called just above have already loaded the source; moving this loop to the top would copy
    // unloaded defaults.
    for (int i = 0; i < 3; ++i) {
        m_roundsPerYear[i] = src->m_roundsPerYear[i];
        m_freqSplitMD[i] = src->m_freqSplitMD[i];
        m_freqSplitFPT[i] = src->m_freqSplitFPT[i];
    }
    TTexts &own = texts();
    for (int i = 0; i < TextCount; ++i)
        own[std::size_t(i)] = src->getText(i);
    // Overwrites the five contact texts copied by the loop before it. If the source shows "Contact
    // 2" because its own names are off, the copy receives that shown text and not the stored one.
    for (int n = 1; n <= 5; ++n)
        own[std::size_t(tiContactName1 + n - 1)] = src->GetContactName(n); // as the source shows them
    m_calcCommonAreaOnType = src->GetCalcCommonAreaOnType();
    m_calcCommonAreaType = src->GetCalcCommonAreaType();
    m_productionType = src->GetProductionType();
    m_activePlanType = src->GetActivePlanType();
    m_prodFactorDefaultSet = src->m_prodFactorDefaultSet;
    m_personalSupp->Assign(*src->GetPersonalSupp());
    // The default customer's trim rounds are left out, so a customer made from it keeps its own.
    // Otherwise the three periods with eight rounds each are copied one by one.
    if (!src->GetDefaultCustomer())
        for (int p = 1; p <= 3; ++p)
            for (int r = 1; r <= 8; ++r)
                GetUsedTrimRounds()->SetRound(p, r, src->GetUsedTrimRounds()->GetRound(p, r));
    m_basisRoundShownInfo = src->GetBasisRoundGraphicsShownInfo();
    // Read through its own getter, so an empty text arrives as the translated default, which the
    // plain loop over the texts would not have given.
    own[tiBasisRoundGraphicsText] = src->GetBasisRoundGraphicsText();
    m_basisRoundColorText = src->GetBasisRoundGraphicsColorText();
    m_basisRoundColorBackground = src->GetBasisRoundGraphicsColorBackground();
    m_trimRoundShownInfo = src->GetTrimRoundGraphicsShownInfo();
    m_trimRoundColorText = src->GetTrimRoundGraphicsColorText();
    m_trimRoundColorBackground = src->GetTrimRoundGraphicsColorBackground();
    GetCustomerPlanList()->Assign(src->GetCustomerPlanList());
    // A source without a calendar, or with one whose key is not positive, leaves the target's own
    // calendar in place instead of clearing it. The period profile follows the same rule, while a
    // basis set with key 0 is also taken over.
    if (TCalendarProfile *c = src->GetCalendarProfile(); c && c->GetOID() > 0)
        SetCalendarProfile(c);
    if (TPeriodProfile *p = src->GetPeriodProfile(); p && p->GetOID() > 0)
        SetPeriodProfile(p);
    if (TDefaultRoomTexts *texts = src->GetDefaultRoomTexts())
        SetDefaultRoomTexts(texts);
    if (TBasisSet *b = src->GetBasisSet(); b && b->GetOID() >= 0)
        SetBasisSet(b);
    m_weekPlanningDisplayMode = src->GetWeekPlanningDisplayMode();
    m_weekPlanningThoroughTxt = src->GetWeekPlanningThoroughTxt();
    m_displayedGroupingState = src->GetDisplayedGroupingState();
    m_workSpeed->Assign(*src->GetWorkSpeed());
    // A copy from the default customer takes its sheets from the system sheet list and gets no
    // departments, grids or sections. A copy from an ordinary customer takes over these lists from
    // the source.
    if (src->GetDefaultCustomer()) {
        Update();
        m_sheetList->AssignSystemSheet(TPDList::GetInstance()->GetMasterSystemSheetList());
    } else {
        for (int t = 1; t <= DepartmentDimensionCount; ++t) {
            const TDepartmentType type = EnumValue<TDepartmentType>(t);
            DepartmentList(type)->Assign(src->DepartmentList(type));
        }
        GetGridList()->Assign(src->GetGridList());
        GetSectionList()->Assign(src->GetSectionList());
        m_sheetList->Assign(src->GetSheetList());
    }
}

void TCustomer::AssignTo(TBaseObject *Source)
{
    // Copies from the argument into this object, first the customer's own part and then what the
    // base class holds.
    AssignCustomer(Source);
    TLevel::AssignTo(Source);
}

void TCustomer::AssignCustomerInfoFromDbTable(TCustomer &Customer, TDataBaseTable &Table, std::int32_t OID)
{
    if (Table.RowCount() == 0)
        return;
    // The row is found by its owner's key, not by a key of its own. Without a row the customer
    // keeps the values it has.
    const int row = Table.FindFirstRow(OID, {}, {}, QStringLiteral("OwnerIDX"));
    if (row < 0)
        return;
    // Gives a negative index when the table lacks the column. The figures read below are then
    // skipped and keep their defaults, but a missing link column gives null and clears that link.
    auto column = [&](const char *Name) { return Table.FieldIndexByName(QLatin1String(Name)); };
    for (int col = 0; col < Table.FieldCount(); ++col) {
        // Going from column to property means that a column unknown to the class is passed over,
        // and that a newly published setting is loaded without a change here. Object properties
        // are left out because their columns hold keys, which are resolved further down.
        const TPropInfo *prop = storedProperty(*Customer.ClassType(), Table.Field(col).Name);
        if (!prop || prop->ReadOnly() || prop->Kind == TTypeKind::tkClass || prop->Name == QLatin1String("UserID") ||
            prop->Name == QLatin1String("Text"))
            continue;
        const QVariant value = Table.GetField(row, col);
        // An enumeration with three names accepts 0 to 2, and a stored 3 is skipped. A null value
        // converts to 0 and passes this test as the first ordinal.
        if (prop->Kind == TTypeKind::tkEnumeration && prop->EnumType &&
            (value.toInt() < 0 || value.toInt() >= prop->EnumType->Names.size()))
            continue; // an ordinal outside the enumeration keeps the default
        prop->Set(Customer, value);
    }
    if (const int c = column("ProdFactorDefaultSet"); c >= 0)
        Customer.m_prodFactorDefaultSet = Table.GetFieldAsBoolean(row, c);
    TPDList &facade = *TPDList::GetInstance();
    // Looks up a shared object by the key in the given column. The result is null when the list,
    // the column or the object is missing.
    auto byOID = [&](TBaseList *List, const char *Name) -> TBaseObject * {
        const int c = column(Name);
        return List && c >= 0 ? List->GetItemByID(Table.GetFieldAsInteger(row, c)) : nullptr;
    };
    Customer.SetCalendarProfile(static_cast<TCalendarProfile *>(byOID(facade.GetCalendarProfileList(), "CalendarIDX")));
    Customer.SetPeriodProfile(static_cast<TPeriodProfile *>(byOID(facade.GetPeriodProfileList(), "PeriodIDX")));
    // Linked directly instead of through SetDefaultRoomTexts(), so this step causes neither a load
    // nor a write.
    Customer.setLinked(Customer.m_defaultRoomTexts, byOID(facade.GetDefaultRoomTextsList(), "DefaultRoomTextsIDX"));
    if (const int c = column("BasisSetID"); c >= 0)
        if (const QString id = Table.GetFieldAsString(row, c); !id.isEmpty()) {
            // The object held so far is freed before the field is overwritten. The new one is
            // created from its key as an empty object, so the basis set itself is not read here;
            // an empty key leaves the present one in place.
            Customer.FreeObject(Customer.m_basisSet);
            Customer.m_basisSet = Customer.CreateEmptyObject(&TBasisSet::StaticClassInfo(), id);
        }
    // A negative index means that no cost record is stored. The record is then not created here,
    // and GetCostInfo() makes one when it is first asked for.
    if (const int c = column("CostInfoIDX"); c >= 0)
        if (const std::int32_t idx = Table.GetFieldAsInteger(row, c); idx >= 0)
            if (auto *info = ObjectWorkTypes::TCostInfo::AddCostInfoFromDBTable(
                    facade.GetDataBaseTable(TScratchTable::sctCostInfos), idx, &Customer))
                Customer.LoadCostInfo(info);
    // The value is limited before it is narrowed to a byte: 300 becomes 255 and -5 becomes 0,
    // whereas the bare conversion would turn 300 into 44.
    for (const auto &[name, field] : WorkSpeedColumnFields)
        if (const int c = column(name); c >= 0)
            Customer.m_workSpeed->Set(field, std::uint8_t(std::clamp(Table.GetFieldAsInteger(row, c), 0, 255)));
    // Column names and factor fields are matched by position, so PersSuppColumns has to keep the
    // order of TFactorField.
    for (int i = 0; i < FactorFieldCount; ++i)
        if (const int c = column(PersSuppColumns[i]); c >= 0)
            Customer.m_personalSupp->Set(TFactorField(i), Table.GetFieldAsFloat(row, c));
}

// --- Departments -----------------------------------------------------------------------------------

TDepartmentList *TCustomer::FindDepartmentList(TDepartmentList *List, std::int32_t AOID)
{
    // Ends the recursion at a department that has no list of its own yet.
    if (!List)
        return nullptr;
    for (TBaseObject *item : List->RawItems()) {
        auto *dep = static_cast<TDepartment *>(item);
        // Returns the list inside the department found, which is where its children belong, and
        // not the list the department itself stands in.
        if (dep->GetOID() == AOID)
            return dep->GetDepartmentList();
        // Goes down through the reference, which does not ask for the child list to be made, so a
        // search leaves branches without children as they are.
        if (TDepartmentList *found = FindDepartmentList(dep->DepartmentListRef(), AOID))
            return found;
    }
    return nullptr;
}

void TCustomer::LoadAllDepartmentList()
{
    // Makes a repeated call harmless: loading again would clear the child lists of departments
    // already in use.
    if (DepartmentListsloaded())
        return;
    TDataBaseTable departments, totals, sums, wtsp;
    // One select brings the departments of all types. Rows with the lowest Previous come first
    // within a type, so top-level departments, which have a negative one, are placed before those
    // that need a parent.
    TBaseObject::SelectAllWhere(TDepartment::StaticClassInfo(), QString(),
                                QStringLiteral("CustomerIDX = %1").arg(GetOID()) + CRLF +
                                    QStringLiteral("Order by DepartmentType, Previous, IDX"),
                                departments);
    const QString idx = departments.MakeIDXListStr(QStringLiteral("IDX"));
    // A customer without departments would give an empty list in the parentheses, which is not
    // valid SQL, so these selects are left out.
    if (!idx.isEmpty()) {
        const QString in = QStringLiteral("OwnerIDX in (") + idx + QLatin1Char(')') + CRLF + QStringLiteral("Order by OwnerIDX");
        TBaseObject::SelectAllWhere(TDepartmentTotalSum::StaticClassInfo(), QString(), in, totals);
        TBaseObject::SelectAllWhere(TDepartmentSum::StaticClassInfo(), QString(), in, sums);
    }
    TWTSPInfo::CheckAndLoadWTSPInfoDBTable(departments, wtsp);
    {
        // Nested in the tree load: the earlier values come back afterwards.
        const bool doNotInit = dbDoNotInitList, doNotUpdate = dbDoNotUpdate;
        auto restore = OnScopeExit([&] {
            dbDoNotInitList = doNotInit;
            dbDoNotUpdate = doNotUpdate;
        });
        // Both flags are global and affect lists beyond this customer, so they are set just for
        // the time in which the tree is put together.
        dbDoNotInitList = true;
        dbDoNotUpdate = true;
        // A child may come before its parent: pass after pass until no row can be placed.
        std::vector<int> pending(std::size_t(departments.RowCount()));
        std::iota(pending.begin(), pending.end(), 0);
        // Take department 10 below 20, 20 below 30, and 30 at the top. Sorted by parent the rows
        // come as 30, 10, 20: the first pass places 30 and 20 and leaves 10, the second places 10.
        // A pass that places nothing ends the loop, so rows with a missing parent or a circular
        // one cannot keep it running.
        for (bool placed = true; placed && !pending.empty();) {
            placed = false;
            std::vector<int> rest;
            for (int row : pending)
                if (AddDepartment(departments, totals, sums, wtsp, row))
                    placed = true;
                else
                    rest.push_back(row);
            pending.swap(rest);
        }
        const int cIDX = departments.FieldIndexByName(QStringLiteral("IDX"));
        // Rows that no pass could place are reported when a log is present; the rest of the tree
        // stays usable.
        if (TProxyListBase *log = ProcessProxyList())
            for (int row : pending)
                log->LogFailure(QStringLiteral("Department %1 of customer %2 was not loaded: its parent or type is missing")
                                    .arg(departments.GetFieldAsInteger(row, cIDX))
                                    .arg(GetOID()));
    }
    // Lists of types without any department are made and marked too, so an empty type does not
    // start a new load. This comes last, because until then DepartmentListsloaded() must answer
    // false.
    for (int t = 1; t <= DepartmentDimensionCount; ++t)
        depList(EnumValue<TDepartmentType>(t))->SetLoaded(true);
}

// Places one row and answers whether it succeeded. The caller tries a refused row again in the
// next pass, so a refusal for a missing parent must come before anything is created or changed.
bool TCustomer::AddDepartment(TDataBaseTable &Departments, TDataBaseTable &, TDataBaseTable &, TDataBaseTable &WTSP, int Row)
{
    try {
        auto col = [&](const char *Name) { return Departments.FieldIndexByName(QLatin1String(Name)); };
        const std::int32_t idx = Departments.GetFieldAsInteger(Row, col("IDX"));
        const int type = Departments.GetFieldAsInteger(Row, col("DepartmentType"));
        const std::int32_t previous = Departments.GetFieldAsInteger(Row, col("Previous"));
        // A type outside the range has no list. The row is refused in each pass and ends up in the
        // log.
        if (type < 1 || type > DepartmentDimensionCount)
            return false;
        const TDepartmentType depType = EnumValue<TDepartmentType>(type);
        TDepartmentList *target = depList(depType);
        // A negative Previous marks a top-level department, which goes straight into the list of
        // its type. Otherwise the target becomes the child list of the parent, searched for within
        // the same type.
        if (previous >= 0) {
            target = FindDepartmentList(target, previous);
            if (!target)
                return false; // the parent is not loaded (yet)
        }
        // The brackets are closed by scope guards, so they end on an exception too, and in reverse
        // order: first the department, then the list that receives it.
        target->BeginInit();
        auto endList = OnScopeExit([target] { target->EndInit(); });
        // A department already known to the mapper is used again, so there are not two objects
        // with the same key; a new one is made just when none is found.
        auto *dep = dynamic_cast<TDepartment *>(TBaseObject::GetProxy(TDepartment::StaticClassInfo()).FindSubject(idx));
        if (!dep)
            dep = static_cast<TDepartment *>(TBaseObject::CreateInstance(TDepartment::StaticClassInfo(), nullptr, idx));
        dep->BeginInit();
        auto endDep = OnScopeExit([dep] { dep->EndInit(); });
        dep->SetUserIDEx(Departments.GetFieldAsString(Row, col("ID")));
        dep->SetTextEx(Departments.GetFieldAsString(Row, col("Name")));
        if (const std::int32_t w = Departments.GetFieldAsInteger(Row, col("WTSPInfoIDX")); w >= 0 && col("WTSPInfoIDX") >= 0)
            if (TWTSPInfo *info = TWTSPInfo::AddWTSPInfo(WTSP, w, dep))
                dep->LoadWTSPInfo(info);
        if (const int c = col("CostInfoIDX"); c >= 0)
            if (const std::int32_t idx = Departments.GetFieldAsInteger(Row, c); idx >= 0)
                if (auto *info = ObjectWorkTypes::TCostInfo::AddCostInfoFromDBTable(
                        TPDList::GetInstance()->GetDataBaseTable(TScratchTable::sctCostInfos), idx, dep))
                    dep->LoadCostInfo(info);
        dep->LoadDepType(depType);
        dep->SetComment(Departments.GetFieldAsString(Row, col("Comment")));
        // The mapper stores the short note; leaving it out here would blank it at the next write.
        if (const int c = col("ShortNote"); c >= 0)
            dep->SetShortNote(Departments.GetFieldAsString(Row, c));
        // Its children arrive as rows of their own. The list is emptied because a department used
        // again may still hold earlier children, and marked as loaded so that it does not select
        // them itself.
        dep->GetDepartmentList()->Clear();
        dep->GetDepartmentList()->SetLoaded(true);
        dep->SetLoaded(true);
        // A department used again may already stand in the target list, and adding it then would
        // show it twice.
        if (!target->ItemExists(dep))
            target->Add(dep, true);
        return true;
    } catch (const std::exception &) {
        // An exception counts as a refused row: the load goes on with the others, and this one is
        // tried again as long as passes still place something.
        return false;
    }
}

// --- Recalculation marks ---------------------------------------------------------------------------

void TCustomer::AllNeedsRecalc()
{
    // While loading, setters must not mark plans, since stored values are no change. A customer
    // without levels has nothing to calculate.
    if (GetInitializing() || GetLevelList()->GetCount() == 0)
        return;
    TCustomerPlanList *plans = GetCustomerPlanList();
    for (int i = 0, n = plans->GetCount(); i < n; ++i)
        plans->GetItems(i)->SetNeedsRecalc(true);
}

// The plain mark belongs to the active plan. A change that affects the other plans as well has to
// go through AllNeedsRecalc(), and one for a given plan type through SetNeedsRecalcPT().
bool TCustomer::GetNeedsRecalc() { return GetCustomerPlanList()->GetActivePlan()->GetNeedsRecalc(); }
void TCustomer::SetNeedsRecalc(bool Value) { GetCustomerPlanList()->GetActivePlan()->SetNeedsRecalc(Value); }

void TCustomer::SetNeedsRecalcPT(bool Value, TPlanType PlanType)
{
    // A plan type for which no plan is found is passed over, and no plan is made for it.
    if (TCustomerPlan *plan = GetCustomerPlanList()->FindPlan(PlanType))
        plan->SetNeedsRecalc(Value);
}

void TCustomer::IfModelUsedThenNeedsRecalc(TBaseObject *Model)
{
    // Just models that belong directly to this customer's basis set can matter; a change in
    // another basis set leaves the plans alone.
    if (!Model || !GetBasisSet() || Model->OwnerRef() != GetBasisSet())
        return;
    TCustomerPlanList *plans = GetCustomerPlanList();
    // The marks are looked at first because this is cheap compared with searching the levels for a
    // user of the model. If all plans are marked already, the search could not change anything and
    // is skipped.
    bool anyUnmarked = false;
    for (int i = 0, n = plans->GetCount(); i < n && !anyUnmarked; ++i)
        anyUnmarked = !plans->GetItems(i)->GetNeedsRecalc();
    if (anyUnmarked && GetLevelList()->FindUserOfBasisModel(Model))
        AllNeedsRecalc();
}

bool TCustomer::ConnectionSettingsOK()
{
    GetBasisSet(); // makes the placeholders
    // Key -1 stands for a setting not chosen yet, and so does a null link. All three of basis set,
    // period profile and calendar have to be present.
    auto set = [](const TBaseObject *o) { return o && o->GetOID() != -1; };
    return set(m_basisSet) && set(m_periodProfile) && set(m_calendarProfile);
}

// --- Tree walks and links --------------------------------------------------------------------------

void TCustomer::ModifyChildren(TCustomModifyer &Modifyer)
{
    // The customer's own lists are visited just by a modifier that asks for details; the levels
    // below are visited in both cases. Plans and departments come before the levels, and
    // samplings, grids, sections and sheets after them.
    const bool lists = Modifyer.GetWithDetails();
    if (lists) {
        GetCustomerPlanList()->Modify(Modifyer);
        for (int t = 1; t <= DepartmentDimensionCount; ++t)
            DepartmentList(EnumValue<TDepartmentType>(t))->Modify(Modifyer);
    }
    TLevel::ModifyChildren(Modifyer);
    if (lists) {
        GetSamplingSchemeList()->Modify(Modifyer);
        GetGridList()->Modify(Modifyer);
        GetSectionList()->Modify(Modifyer);
        m_sheetList->Modify(Modifyer);
    }
}

void TCustomer::DoDelete(TDeleteModifyer &Modifyer)
{
    // The question is asked once and the answer kept in the customer, so a repeated call does not
    // ask again. Customers without inspection files are deleted without a question.
    if (m_inspectionFilesAnswer == InspectionFilesNotAsked && GetSamplingSchemeList()->AnyInspectionFiles()) {
        const QString text = ResourceString("Customer") + QStringLiteral(": ") + GetUserID() + GetUserNumber()
                             + QLatin1Char(' ') + GetText() + QStringLiteral("\r\n")
                             + ResourceString("Has one or more active inspections connected.\r\nIf this is a copy of the "
                                              "original database, please select \"No\" to keep inspection "
                                              "files...\r\n\r\nShould active inspection files be deleted?");
        m_inspectionFilesAnswer = MessageDlg(text, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
                                          == TModalResult::mrYes
                                      ? InspectionFilesYes
                                      : InspectionFilesNo;
    }
    // Runs after either answer: "No" keeps the inspection files but does not stop the deletion of
    // the customer.
    TLevel::DoDelete(Modifyer);
}

void TCustomer::Notification(TBaseObject *Partner, TOperation Operation)
{
    if (Partner) {
        // Basis set and cost information have helpers that know their kind of relation. The other
        // links are just cleared when the partner is removed, without Update(), so the removal
        // causes no write of the customer from here.
        if (Partner == m_basisSet)
            ChangeAssociation(m_basisSet, Partner, Operation, nullptr);
        else if (Partner == m_costInfo)
            ChangeAggregation(m_costInfo, Partner, Operation, this);
        else if (Partner == m_calendarProfile && Operation == TOperation::opRemove)
            m_calendarProfile = nullptr;
        else if (Partner == m_periodProfile && Operation == TOperation::opRemove)
            m_periodProfile = nullptr;
        else if (Partner == m_defaultRoomTexts && Operation == TOperation::opRemove)
            m_defaultRoomTexts = nullptr;
    }
    // The base class is told in each case, also when the partner was one of the customer's own or
    // is null.
    TLevel::Notification(Partner, Operation);
}

void TCustomer::DropReference(TBaseObject *Partner)
{
    TLevel::DropReference(Partner);
    // Clears the fields without freeing the partner or withdrawing notifications, so the pointer
    // does not outlive the object it names. A new reference field has to be added to one of these
    // two loops.
    for (TRef *ref : {&m_basisSet, &m_costInfo})
        if (*ref == Partner)
            *ref = nullptr;
    for (TBaseObject **ref : {&m_calendarProfile, &m_periodProfile, &m_defaultRoomTexts})
        if (*ref == Partner)
            *ref = nullptr;
}

void TCustomer::AddChild(TBaseObject *Child)
{
    // The list is chosen by the child's actual class, and anything not recognised here goes to the
    // base class. A department goes to the top list of its type; one whose type is out of range
    // has no list and is not added.
    if (auto *dep = dynamic_cast<TDepartment *>(Child)) {
        if (TDepartmentList *list = DepartmentList(dep->GetDepType()))
            list->Add(dep, true);
    } else if (dynamic_cast<TGrid *>(Child)) {
        GetGridList()->Add(Child, true);
    } else if (dynamic_cast<TMasterSheet *>(Child)) {
        m_sheetList->Add(Child, true);
    } else if (dynamic_cast<TSection *>(Child)) {
        GetSectionList()->Add(Child, true);
    } else if (dynamic_cast<TCustomerPlan *>(Child)) {
        GetCustomerPlanList()->Add(Child, true);
    } else {
        TLevel::AddChild(Child);
    }
}

void TCustomer::ClearAssociations()
{
    TLevel::ClearAssociations();
    // Follows the destructor's distinction: shared profiles and room texts are unlinked, basis set
    // and cost information are released. The fields are null afterwards, so the destructor finds
    // nothing left to do for them.
    setLinked(m_calendarProfile, nullptr);
    FreeObject(m_basisSet);
    FreeObject(m_costInfo);
    setLinked(m_periodProfile, nullptr);
    setLinked(m_defaultRoomTexts, nullptr);
}

void RegisterDefaultCustomer()
{
    // Registers how the default customer is made, without making it yet, so this has to run before
    // it is first asked for. The flag is set right after construction, since it decides how the
    // customer is loaded and written.
    TPDList::GetInstance()->SetDefaultCustomerFactory([]() -> TBaseObject * {
        auto *customer = new TCustomer(nullptr, -1);
        customer->SetDefaultCustomer(true);
        return customer;
    });
}

} // namespace kv
