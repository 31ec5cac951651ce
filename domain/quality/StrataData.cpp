// The strata of a stratified draw: keys by stratification type, the quota arithmetic and the
// stratum's result totals over its own rooms.
#include "domain/helpers/RandomEngine.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/quality/SampleLevels.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/typinfo/FieldType.h"
#include "platform/typinfo/TypInfo.h"

#include <cmath>

namespace kv {

namespace {

// Publishes a getter and setter pair under the member's own name. The READ and AS forms below have
// no setter, so what they publish can be read but not assigned.
#define KV_PUBLISH(Name) kv::Published(#Name, &TStrataData::Get##Name, &TStrataData::Set##Name)
#define KV_PUBLISH_READ(Name) kv::Published(#Name, &TStrataData::Get##Name)
#define KV_PUBLISH_AS(PubName, Name) kv::Published(#PubName, &TStrataData::Get##Name)
// The list macros from here on begin with a comma because each expansion continues the argument
// list of KV_IMPLEMENT_CLASS. That is why the entry before KV_STRATA_COUNTS there ends without
// one.
#define KV_PUBLISH_COUNT(Name) , KV_PUBLISH_READ(Name)
// Pastes two member names from the element and the suffix: Floor with Gr2Easy gives
// FloorGr2EasySpacesRejected and FloorGr2EasySpacesWithError. The other parameters are there only
// to fit the shape of the list macros.
#define KV_PUBLISH_SURFACE(E, S, Sfx, G, P) , KV_PUBLISH_READ(E##Sfx##SpacesRejected), KV_PUBLISH_READ(E##Sfx##SpacesWithError)
#define KV_PUBLISH_TOTALS(E, S)                                                                    \
    , KV_PUBLISH_READ(E##Gr1TotalError), KV_PUBLISH_READ(E##Gr1EasyTotalError),                    \
        KV_PUBLISH_READ(E##Gr1HardTotalError), KV_PUBLISH_READ(E##Gr2AvgErrorPct)
#define KV_PUBLISH_AVERAGE(E, S, Pn, P) , KV_PUBLISH_READ(E##Gr2##Pn##AvgErrorPct)
#define KV_PUBLISH_LEVEL(P, S, K) , KV_PUBLISH_READ(P##K##Level)
#define KV_PUBLISH_HYGIENE(K) , KV_PUBLISH_READ(Hyg##K##AcceptedAsInteger), KV_PUBLISH_READ(Hyg##K##RejectedAsInteger)

// The wall's members: five of them are published with an extra "T" before their family's name.
#define KV_WALL_SURFACES                                                                           \
    , KV_PUBLISH_READ(WallSpacesRejected), KV_PUBLISH_READ(WallSpacesWithError),                   \
        KV_PUBLISH_READ(WallGr1SpacesRejected), KV_PUBLISH_READ(WallGr1SpacesWithError),           \
        KV_PUBLISH_READ(WallGr2SpacesRejected), KV_PUBLISH_READ(WallGr2SpacesWithError),           \
        KV_PUBLISH_AS(WallGr1EasyTSpacesRejected, WallGr1EasySpacesRejected),                      \
        KV_PUBLISH_AS(WallGr1EasyTSpacesWithError, WallGr1EasySpacesWithError),                    \
        KV_PUBLISH_READ(WallGr1HardSpacesRejected), KV_PUBLISH_READ(WallGr1HardSpacesWithError),   \
        KV_PUBLISH_READ(WallGr2HardSpacesRejected), KV_PUBLISH_READ(WallGr2HardSpacesWithError),   \
        KV_PUBLISH_AS(WallGr2EasyTSpacesRejected, WallGr2EasySpacesRejected),                      \
        KV_PUBLISH_AS(WallGr2EasyTSpacesWithError, WallGr2EasySpacesWithError)
// Picks the macro by pasting the element's name, since the wall needs names of its own. Wall with
// Easy goes through KV_PUBLISH_GR2_Wall to KV_PUBLISH_GR2_WallEasy, which publishes
// WallGr2EasyTAvgErrorPct from the getter without the "T". A further element in KV_GR2_AVERAGES
// needs a matching macro here or the table does not compile.
#define KV_PUBLISH_GR2(E, S, Pn, P) KV_PUBLISH_GR2_##E(E, Pn)
#define KV_PUBLISH_GR2_Inventory(E, Pn) , KV_PUBLISH_READ(E##Gr2##Pn##AvgErrorPct)
#define KV_PUBLISH_GR2_Floor(E, Pn) , KV_PUBLISH_READ(E##Gr2##Pn##AvgErrorPct)
#define KV_PUBLISH_GR2_Ceiling(E, Pn) , KV_PUBLISH_READ(E##Gr2##Pn##AvgErrorPct)
#define KV_PUBLISH_GR2_Wall(E, Pn) KV_PUBLISH_GR2_Wall##Pn
#define KV_PUBLISH_GR2_WallEasy , KV_PUBLISH_AS(WallGr2EasyTAvgErrorPct, WallGr2EasyAvgErrorPct)
#define KV_PUBLISH_GR2_WallHard , KV_PUBLISH_READ(WallGr2HardAvgErrorPct)

} // namespace

// The stored fields follow the key and the inspection's key in declaration order.
#define KV_PUBLISH_STORED(Name, Type, Size) KV_PUBLISH(Name).StoredIn(TFieldType::Type, Size)
// Only the seven entries with StoredIn name a stored field; everything after them is computed on
// reading from the inspection's rooms. Inventory and Floor add their Gr2Easy pair by hand after
// the common suffixes, while the wall's pairs come from KV_WALL_SURFACES.
KV_IMPLEMENT_CLASS(TStrataData, TBaseObject, KV_FACTORY(TStrataData), KV_PUBLISH_STORED(StrataOID, ftInteger, 0),
                   KV_PUBLISH_STORED(StrataID, ftString, 20), KV_PUBLISH_STORED(StrataName, ftString, 60),
                   KV_PUBLISH_STORED(SpacesInStrata, ftInteger, 0), KV_PUBLISH_STORED(CalculatedQuota, ftFloat, 0),
                   KV_PUBLISH_STORED(NeededQuotaAmount, ftInteger, 0), KV_PUBLISH_STORED(PickedQuotaAmount, ftInteger, 0)
                   KV_STRATA_COUNTS(KV_PUBLISH_COUNT)
                   KV_SURFACE_SUFFIXES(KV_PUBLISH_SURFACE, Inventory, sfEquipment)
                   KV_PUBLISH_SURFACE(Inventory, sfEquipment, Gr2Easy, gr2, ptEasy)
                   KV_SURFACE_SUFFIXES(KV_PUBLISH_SURFACE, Floor, sfFloor)
                   KV_PUBLISH_SURFACE(Floor, sfFloor, Gr2Easy, gr2, ptEasy)
                   KV_WALL_SURFACES
                   KV_SURFACE_SUFFIXES(KV_PUBLISH_SURFACE, Ceiling, sfLoft)
                   KV_SURFACE_NAMES(KV_PUBLISH_TOTALS) KV_GR2_AVERAGES(KV_PUBLISH_GR2)
                   KV_LEVEL_AVERAGES(KV_PUBLISH_LEVEL) KV_SAMPLE_LEVEL_HYGIENE(KV_PUBLISH_HYGIENE))
KV_IMPLEMENT_CLASS(TStrataDataList, TBaseList, KV_FACTORY(TStrataDataList))

std::int32_t TStrataData::IncPickedQuotaAmount()
{
    // Goes through the setter and answers the amount after the increment.
    SetPickedQuotaAmount(GetPickedQuotaAmount() + 1);
    return GetPickedQuotaAmount();
}

// Finds the sample levels the totals are taken from. A stratum inside a list belongs to the
// inspection that owns the list; one without a list is expected to be owned by the inspection
// directly. With any other owner the result is nullptr.
TSampleLevelList *TStrataData::rooms() const
{
    TBaseList *list = GetOwnerList();
    auto *inspection = dynamic_cast<TInspection *>(list ? list->GetOwner() : GetOwner());
    return inspection ? inspection->GetSampleLevelList() : nullptr;
}

// Defines a getter that passes the stratum's key to the function of the same name on the
// inspection's sample level list, so the total covers this stratum's rooms only. Nothing is
// cached: each read asks the list again. A stratum outside an inspection answers 0.
#define KV_FORWARD(Type, Name)                                                                     \
    Type TStrataData::Get##Name() const                                                            \
    {                                                                                              \
        TSampleLevelList *list = rooms();                                                          \
        return list ? list->Name(GetStrataOID()) : Type(0);                                        \
    }
#define KV_COUNT(Name) KV_FORWARD(std::int32_t, Name)
// The same list macros that fill the published table generate the getters here, so a name added to
// one of them needs a function of that name on TSampleLevelList.
KV_STRATA_COUNTS(KV_COUNT)
#define KV_SURFACE(E, S, Sfx, G, P) KV_COUNT(E##Sfx##SpacesRejected) KV_COUNT(E##Sfx##SpacesWithError)
KV_SURFACE_VERDICTS(KV_SURFACE)
#define KV_TOTALS(E, S)                                                                            \
    KV_COUNT(E##Gr1TotalError) KV_COUNT(E##Gr1EasyTotalError) KV_COUNT(E##Gr1HardTotalError)       \
        KV_FORWARD(double, E##Gr2AvgErrorPct)
KV_SURFACE_NAMES(KV_TOTALS)
#define KV_AVERAGE(E, S, Pn, P) KV_FORWARD(double, E##Gr2##Pn##AvgErrorPct)
KV_GR2_AVERAGES(KV_AVERAGE)
#define KV_LEVEL(P, S, K) KV_FORWARD(double, P##K##Level)
KV_LEVEL_AVERAGES(KV_LEVEL)
#define KV_HYGIENE(K) KV_COUNT(Hyg##K##AcceptedAsInteger) KV_COUNT(Hyg##K##RejectedAsInteger)
KV_SAMPLE_LEVEL_HYGIENE(KV_HYGIENE)
#undef KV_FORWARD
#undef KV_COUNT
#undef KV_SURFACE
#undef KV_TOTALS
#undef KV_AVERAGE
#undef KV_LEVEL
#undef KV_HYGIENE

// --- TStrataDataList -----------------------------------------------------------------------------

TStrataDataList::TStrataDataList(TBaseObject *AOwner) : TBaseList(AOwner)
{
    // The comparison is set before the sort type that uses it, and both inside the initializing
    // bracket, so no sort starts with half of the settings.
    BeginInit();
    SetOnCompare(&TStrataDataList::SortStrata);
    SetSortType(stOnCompare);
    EndInit();
}

std::int32_t TStrataDataList::GetSpacesInStrataSUM()
{
    std::int32_t sum = 0;
    for (int i = 0, n = GetCount(); i < n; ++i)
        sum += GetItems(i)->GetSpacesInStrata();
    return sum;
}

// The amounts are whole numbers and exact as doubles, so CalcQuotaFirstTime can compare this sum
// with the total by !=.
double TStrataDataList::GetNeededQuotaAmountSUM()
{
    double sum = 0;
    for (int i = 0, n = GetCount(); i < n; ++i)
        sum += GetItems(i)->GetNeededQuotaAmount();
    return sum;
}

std::int32_t TStrataDataList::GetNoOfZeroStrata()
{
    std::int32_t zero = 0;
    for (int i = 0, n = GetCount(); i < n; ++i)
        zero += GetItems(i)->GetNeededQuotaAmount() == 0 ? 1 : 0;
    return zero;
}

TStrataData *TStrataDataList::FindStrata(const TBaseObject *Key, std::int32_t Value)
{
    // A given Key takes precedence and Value is then ignored. Callers holding a bare number, such
    // as -1 for the placeholder, pass nullptr as Key.
    const std::int32_t wanted = Key ? Key->GetOID() : Value;
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (GetItems(i)->GetStrataOID() == wanted)
            return GetItems(i);
    return nullptr;
}

void TStrataDataList::AddStrataObject(const TBaseObject *Key)
{
    // A level lacking the key object counts into the stratum of the empty placeholder (key -1).
    const std::int32_t oid = Key && Key->GetOID() >= 0 ? Key->GetOID() : -1;
    if (TStrataData *stratum = FindStrata(nullptr, oid)) {
        stratum->SetSpacesInStrata(stratum->GetSpacesInStrata() + 1);
        return;
    }
    // The level that brings up a new key is its first room, hence the count of 1 below. The
    // placeholder stratum keeps an empty ID and name.
    auto *stratum = static_cast<TStrataData *>(Add());
    stratum->SetStrataOID(oid);
    stratum->SetStrataID(Key && oid >= 0 ? Key->GetUserID() : QString());
    stratum->SetStrataName(Key && oid >= 0 ? Key->GetText() : QString());
    stratum->SetSpacesInStrata(1);
}

// Here the value itself is the key, and its decimal text serves as both ID and name. Unlike in
// AddStrataObject, a negative value is not folded into -1.
void TStrataDataList::AddStrataObjectAsLevelValue(std::int32_t Value)
{
    if (TStrataData *stratum = FindStrata(nullptr, Value)) {
        stratum->SetSpacesInStrata(stratum->GetSpacesInStrata() + 1);
        return;
    }
    auto *stratum = static_cast<TStrataData *>(Add());
    stratum->SetStrataOID(Value);
    stratum->SetStrataID(QString::number(Value));
    stratum->SetStrataName(QString::number(Value));
    stratum->SetSpacesInStrata(1);
}

// Tells three cases apart: no value when the level takes no part in this stratification, -1 when
// it takes part but has no usable key object, and otherwise the object's OID. AddStrata and
// CompareStrata both rely on it, so a change here affects how strata are built and how rooms are
// matched to them.
std::optional<std::int32_t> TStrataDataList::StrataKey(TLevel *Level, TSampleStratificationType Type, bool ForAdding)
{
    using T = TSampleStratificationType;
    if (!Level || Type == T::sstrNone || Type == T::sstrNIRHygieneLevels)
        return std::nullopt;
    const TStratum stratum = Level->StratificationObject(Type);
    switch (Type) {
    // The one type keyed by a number instead of an object; it is returned before the object check
    // at the end.
    case T::sstrHygienicLevels: return stratum.OID;
    case T::sstrQualityProfiles:
        if (!Level->GetServiceInfo())
            return std::nullopt;
        break;
    case T::sstrNIRHygieneProfiles:
        // Only adding leaves out a level without service information; a comparison goes on to the
        // key at the end.
        if (ForAdding && !Level->GetServiceInfo())
            return std::nullopt;
        break;
    case T::sstrBuildings:
    case T::sstrBuildingFloors:
        if (!stratum.Object)
            return std::nullopt;
        break;
    case T::sstrSupervisors:
    case T::sstrAssistants:
        // The work plan decides whether the level takes part at all. A level with a work plan but
        // no supervisor or assistant falls into stratum -1, while one without a work plan gets no
        // key.
        if (!Level->StratificationObject(T::sstrWorkPlans).Object)
            return std::nullopt;
        break;
    case T::sstrWorkPlans:
        if (!stratum.Object)
            return std::nullopt;
        break;
    default: break;
    }
    return stratum.Object && stratum.Object->GetOID() >= 0 ? stratum.Object->GetOID() : -1;
}

bool TStrataDataList::AddStrata(TLevel *Level, TSampleStratificationType Type)
{
    using T = TSampleStratificationType;
    // With these types there is nothing to divide by: the level is accepted and no stratum is
    // made. False is kept for a level that has no key under a real stratification.
    if (Type == T::sstrNone || Type == T::sstrNIRHygieneLevels)
        return true;
    const std::optional<std::int32_t> key = StrataKey(Level, Type, true);
    if (!key)
        return false;
    // A key of -1 is passed on as a null object, which AddStrataObject turns back into the
    // placeholder stratum.
    if (Type == T::sstrHygienicLevels)
        AddStrataObjectAsLevelValue(*key);
    else
        AddStrataObject(*key >= 0 ? Level->StratificationObject(Type).Object : nullptr);
    return true;
}

// For the types without strata StrataKey gives no value, so the answer is false whatever Value is,
// although AddStrata accepts such levels.
bool TStrataDataList::CompareStrata(TLevel *Level, std::int32_t Value, TSampleStratificationType Type)
{
    const std::optional<std::int32_t> key = StrataKey(Level, Type);
    return key && *key == Value;
}

double TStrataDataList::RoundValue(TRoundType Type, double Value)
{
    // Zero leaves before any rule applies, so rtStandardMin1 does not raise it: 0.3 becomes 1 but
    // 0 stays 0.
    if (Value == 0)
        return 0;
    const double whole = std::trunc(Value);
    // For positive values halves go up: 2.4 gives 2 and 2.5 gives 3.
    const auto standard = [&] { return std::trunc(Value + 0.5) != whole ? std::trunc(Value + 0.5) : whole; };
    switch (Type) {
    case TRoundType::rtStandard: return standard();
    case TRoundType::rtStandardMin1: {
        const double r = standard();
        return r == 0 ? 1 : r;
    }
    // 2.1 gives 3 and 2.0 stays 2; an excess of less than a millionth is not rounded up.
    case TRoundType::rtAlwaysUp: return std::trunc(Value + 0.999999);
    case TRoundType::rtAlwaysDown: return whole;
    default: return Value; // not rounded, and the one form without a rule of its own
    }
}

void TStrataDataList::CalcStrataQuotas()
{
    // Held as a double so that the share below is not an integer division. 30 of 120 rooms with a
    // total quota of 10 give 30 / 120 * 10 = 2.5.
    const double spaces = GetSpacesInStrataSUM();
    for (int i = 0, n = GetCount(); i < n; ++i) {
        TStrataData *stratum = GetItems(i);
        // Strata without rooms are skipped and keep the quota they had; this also avoids dividing
        // by zero when no stratum has rooms.
        if (stratum->GetSpacesInStrata() > 0)
            stratum->SetCalculatedQuota(stratum->GetSpacesInStrata() / spaces * m_totalQuotaAmount);
    }
}

void TStrataDataList::CalcQuotaFirstTime()
{
    // The reset has to come first, because CalcStrataQuotas does not touch strata without rooms
    // and an old quota would otherwise remain there.
    for (int i = 0, n = GetCount(); i < n; ++i) {
        GetItems(i)->SetCalculatedQuota(0);
        GetItems(i)->SetNeededQuotaAmount(0);
        GetItems(i)->SetPickedQuotaAmount(0);
    }
    CalcStrataQuotas();
    // Strata of 25, 25 and 50 rooms with a total of 10 have quotas 2.5, 2.5 and 5. Rounding gives
    // 3 + 3 + 5 = 11, so all are rounded down to 2, 2 and 5, one short of the total. Strata of 1
    // and 99 rooms round to 0 and 10, which hits the total but leaves one stratum empty, so they
    // end as 0 and 9.
    for (int i = 0, n = GetCount(); i < n; ++i)
        GetItems(i)->SetNeededQuotaAmount(std::int32_t(RoundValue(TRoundType::rtStandard, GetItems(i)->GetCalculatedQuota())));
    // The standard rounding stands only when it hits the total and gives every stratum a room.
    if (GetNeededQuotaAmountSUM() != m_totalQuotaAmount || GetNoOfZeroStrata() > 0)
        for (int i = 0, n = GetCount(); i < n; ++i)
            GetItems(i)->SetNeededQuotaAmount(
                std::int32_t(RoundValue(TRoundType::rtAlwaysDown, GetItems(i)->GetCalculatedQuota())));
}

// Clears only what has been picked; calculated and needed quotas stay, so a draw can start again
// on the same quotas.
void TStrataDataList::ResetAllPickedQuotaAmount()
{
    for (int i = 0, n = GetCount(); i < n; ++i)
        GetItems(i)->SetPickedQuotaAmount(0);
}

// Gives one more room to a stratum chosen at random by weight. Flag has no effect. False means
// that no stratum was found and nothing changed, so a caller that repeats this until the total is
// reached must stop on it.
bool TStrataDataList::CalcQuotaAddStrata(bool Flag)
{
    Q_UNUSED(Flag)
    const int i = FindMostSuitableStrataRandom();
    if (i < 0)
        return false;
    GetItems(i)->SetNeededQuotaAmount(GetItems(i)->GetNeededQuotaAmount() + 1);
    return true;
}

// Takes one room from the stratum with the highest positive QuotaDiffs. With MoreThanOne, strata
// needing one room or none are passed over, so none drops to zero. False means no stratum
// qualified and nothing changed.
bool TStrataDataList::CalcQuotaReduceStrata(bool Flag, bool MoreThanOne)
{
    Q_UNUSED(Flag)
    const int i = HighestQuotasPart(MoreThanOne);
    if (i < 0)
        return false;
    GetItems(i)->SetNeededQuotaAmount(GetItems(i)->GetNeededQuotaAmount() - 1);
    return true;
}

int TStrataDataList::HighestQuotasPart(bool MoreThanOne)
{
    int best = -1;
    for (int i = 0, n = GetCount(); i < n; ++i) {
        TStrataData *stratum = GetItems(i);
        if (stratum->QuotaDiffs() <= 0 || (MoreThanOne && stratum->GetNeededQuotaAmount() <= 1))
            continue;
        // The strict comparison lets the first of equal strata win, so list order settles ties.
        if (best < 0 || stratum->QuotaDiffs() > GetItems(best)->QuotaDiffs())
            best = i;
    }
    return best;
}

int TStrataDataList::LowestQuotasPart()
{
    int best = -1;
    for (int i = 0, n = GetCount(); i < n; ++i) {
        const double diff = GetItems(i)->QuotaDiffs();
        // Strata with a difference of 100 or more are not considered, and if all are, the result
        // is -1. The first of equal strata wins.
        if (diff < 100 && (best < 0 || diff < GetItems(best)->QuotaDiffs()))
            best = i;
    }
    return best;
}

// The choice without chance: the same list gives the same index, or -1 when no difference is
// positive.
int TStrataDataList::FindMostSuitableStrataStrait() { return HighestQuotasPart(false); }

// Draws a stratum with a chance proportional to its positive QuotaDiffs, in thousandths.
// Differences of 0.5, 0 and 0.25 give a total of 750 and an r from 0 to 748: below 500 the first
// stratum is taken, from 500 on the third.
int TStrataDataList::FindMostSuitableStrataRandom()
{
    double positive = 0;
    for (int i = 0, n = GetCount(); i < n; ++i)
        positive += std::max(GetItems(i)->QuotaDiffs(), 0.0);
    const int total = int(std::trunc(1000 * positive));
    // 0 … T-2, as the weights have always been drawn.
    const int r = total <= 1 ? 0 : TRandomEngine::Instance().Uniform(total - 1);
    int running = 0;
    for (int i = 0, n = GetCount(); i < n; ++i) {
        const double diff = GetItems(i)->QuotaDiffs();
        if (diff <= 0)
            continue;
        // Each weight is cut to whole thousandths, so a difference below 0.001 adds nothing. If
        // the running sum never passes r, the result is -1, as it is when no difference is
        // positive.
        running += int(std::trunc(1000 * diff));
        if (running > r)
            return i;
    }
    return -1;
}

int TStrataDataList::SortStrata(TBaseObject *A, TBaseObject *B)
{
    auto *a = dynamic_cast<TStrataData *>(A);
    auto *b = dynamic_cast<TStrataData *>(B);
    // Anything that is not a stratum sorts before the strata, and two such entries tie.
    if (!a || !b)
        return a ? 1 : (b ? -1 : 0);
    // Both IDs are put in upper case first, so IDs that differ only in case tie.
    return CompareTextEx(a->GetStrataID().toUpper(), b->GetStrataID().toUpper());
}

} // namespace kv
