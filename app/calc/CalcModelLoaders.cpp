// A model's inputs from a relation's records (frequency profiles, programme codes, parameters)
// and its rows from relation lists (unit UCalcModel).

#include "app/calc/UCalcModel.h"

#include "domain/levels/FloorRelations.h"
#include "domain/levels/ObjectRelations.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/planning/WPParameterInfos.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"

#include <cmath>

namespace kv::calc {

// Copies frequency profiles, programme codes and parameter values into the model through its
// setters, and turns relation lists into element rows. A null source still writes null, 0 or -1,
// so nothing of an earlier relation stays behind. Programme codes pass through the shared
// m_pgmCode one period at a time, and take their day counts from m_periodProfile, which therefore
// has to be set before LoadProgramInfo runs. LoadRelationList walks the tree depth first, so a
// parent's row is added before the rows under it. The indexed setters at the end ignore a number
// out of range.
void TCalcModel::LoadFreqRelation(TServiceInfo *Info)
{
    using O = TObjectType;
    const auto profile = [Info](O Type) { return Info ? Info->GetFreqProfile(Type) : nullptr; };
    SetFloFreqID(profile(O::otFloor));
    SetInvFreqID(profile(O::otInventory));
    SetWalFreqID(profile(O::otWall));
    SetCeiFreqID(profile(O::otCeiling));
    SetWinFreqID(profile(O::otWindow));
    SetSupFreqID(profile(O::otSuppTime));
    SetOutFreqID(profile(O::otOutdoor));
}

void TCalcModel::LoadProgramInfo(TProgramInfo *Info)
{
    if (!Info) {
        for (auto &period : m_codes)
            period.fill(-1);
        return;
    }
    constexpr TPgmType parts[3] = {TPgmType::ptP1, TPgmType::ptP2, TPgmType::ptP3};
    constexpr TPeriodType periods[3] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3};
    const TPgmCode *codes[3] = {Info->GetP1(), Info->GetP2(), Info->GetP3()};
    for (int p = 0; p < 3; ++p) {
        // One m_pgmCode serves all three periods, so it is cleared first to keep the codes of the
        // period before out of this one.
        m_pgmCode->Clear();
        // The fraction of a day is dropped: 20.9 counts as 20. Without a profile the count is 255,
        // the most a std::uint8_t holds; the cast below needs a value from 0 to 255.
        const double days = m_periodProfile ? std::trunc(m_periodProfile->GetDays(parts[p])) : 255;
        m_pgmCode->SetPeriodDays(std::uint8_t(days));
        m_pgmCode->SetCodes(codes[p]->GetDays(), codes[p]->GetThoFlo(), codes[p]->GetThoInv());
        // The model keeps what m_pgmCode gives back, not the raw codes of Info, so a change made
        // by SetCodes reaches the rows.
        m_codes[std::size_t(p)] = {m_pgmCode->GetDays(), m_pgmCode->GetFloorThorough(), m_pgmCode->GetInventoryThorough()};
        // With validation on, loading also changes its source: the values read back replace those
        // of the same period in Info.
        if (m_validateProgramCode)
            Info->SetValues(periods[p], m_pgmCode->GetDays(), m_pgmCode->GetFloorThorough(),
                            m_pgmCode->GetInventoryThorough());
    }
}

void TCalcModel::LoadParameterInfo(TParameterInfo *Info)
{
    const auto value = [Info](int N) { return Info ? Info->GetParameterValue(N) : 0.0; };
    SetParam1Value(value(1));
    SetParam2Value(value(2));
    SetParam3Value(value(3));
    SetParam4Value(value(4));
    SetParam5Value(value(5));
    SetParam6Value(value(6));
    SetParam7Value(value(7));
    SetParam8Value(value(8));
    SetParam9Value(value(9));
    SetParamPersonsValue(Info ? Info->GetParameterValuePersons() : 0.0);
    SetParam10Value(value(10));
    SetParam11Value(value(11));
    SetParam12Value(value(12));
    SetParam13Value(value(13));
    SetParam14Value(value(14));
    SetParam15Value(value(15));
    SetParam16Value(value(16));
    SetParam17Value(value(17));
    SetParam18Value(value(18));
    SetParam19Value(value(19));
    SetParam20Value(value(20));
}

void TCalcModel::LoadWPParameterInfo(TWPParameterInfo *Info)
{
    const auto value = [Info](int N) { return Info ? Info->GetParameterValue(N) : 0.0; };
    SetWPParameterValue1(value(1));
    SetWPParameterValue2(value(2));
    SetWPParameterValue3(value(3));
    SetWPParameterValue4(value(4));
    SetWPParameterValue5(value(5));
    SetWPParameterValue6(value(6));
    SetWPParameterValue7(value(7));
    SetWPParameterValue8(value(8));
    SetWPParameterValue9(value(9));
    SetWPAmount(Info ? Info->GetAmount() : 0.0);
    SetWPArea(Info ? Info->GetArea() : 0.0);
    SetWPSmallPanes(Info ? Info->GetSmallPanes() : 0.0);
    SetWPNormalPanes(Info ? Info->GetNormalPanes() : 0.0);
    SetWPLargePanes(Info ? Info->GetLargePanes() : 0.0);
    SetWPCircumference(Info ? Info->GetCircumference() : 0.0);
}

// A relation that fails one of the tests below takes its whole subtree with it, because continue
// also skips the recursion at the end of the loop.
void TCalcModel::LoadRelationList(TDBType OwnerKind, TObjectType ObjectType, TRelationList *List, bool LoadAll,
                                  bool HasParent, bool AsNew, TDBType Target)
{
    if (!List)
        return;
    for (int i = 0, n = List->GetCount(); i < n; ++i) {
        TBaseRelation *r = List->GetItems(i);
        const TPlanType plan = r->GetPlanType();
        // A relation tied to one plan type passes only while that type is selected; the two
        // general values pass under any selection.
        if (plan != TPlanType::ptNoPlanType && plan != TPlanType::ptAllPlanTypes && plan != m_selectedPlanType)
            continue;
        const TBaseObject *related = r->GetRelation();
        if (!related || related->GetOID() < 0)
            continue;
        if (!LoadAll && !r->ProgramRelated())
            continue;
        TElementInput in;
        in.DBType = Target != TDBType::dbNone ? Target : OwnerKind;
        in.ItemType = r->GetItemType();
        // Only floor relations have this type; other rows keep the default of TElementInput.
        if (const auto *floor = dynamic_cast<const TFloorRelation *>(r))
            in.ModelFloorType = floor->GetFloorRelatedType();
        in.LocPeriodType = r->GetLocalFreqPeriodConnection();
        in.LocFreqPeriodType = r->GetFreqPeriodType();
        in.LocFreqMultiDiv = r->GetMultiplyDivide();
        in.UseLocalFreq = r->GetUseLocalFreq();
        in.RoundType = r->GetRoundType();
        in.ParameterA = r->GetParameterType();
        in.ParameterB = r->GetParameterType2();
        in.LockedAmountFactor = r->GetLockedAmountFactor();
        in.Formula = r->GetFormula();
        in.Amount = r->GetAmount();
        in.IDText = r->GetUserID();
        in.OID = r->GetOID();
        in.New = AsNew;
        // Top rows get 0. Rows below get the OID of their list's owner, so an owner with OID 40
        // gives 40, which the trace compares with the OID of a row to find what hangs under it.
        in.RelationIndex = HasParent && List->GetOwner() ? List->GetOwner()->GetOID() : 0;
        in.PlanType = plan;
        in.ObjectType = ObjectType;
        m_elements->AddElement(in);
        // A method ends its branch. Deeper calls pass HasParent as true whatever the first caller
        // gave.
        if (in.ItemType != TItemType::itMethod)
            LoadRelationList(OwnerKind, ObjectType, r->GetRelationList(), LoadAll, true, AsNew, Target);
    }
}

void TCalcModel::SetWorkSpeed(TWorkType WorkType, std::int32_t Value)
{
    const int w = Ord(WorkType);
    // The ordinal is itself the slot, so slot 0 is not written here.
    if (w >= 1 && w <= 11)
        setInput(m_workSpeeds[std::size_t(w)], Value);
}

void TCalcModel::SetPersSupp(TWorkType WorkType, double Value)
{
    const int w = Ord(WorkType);
    if (w >= 1 && w <= 11)
        setInput(m_persSupp[std::size_t(w)], Value);
}

void TCalcModel::SetDoStdTrim(int Period, int Round, bool Value)
{
    // Eight rounds lie together for each period: period 2, round 3 goes to (2 - 1) * 8 + 3 - 1 =
    // 10, and the last slot is 23.
    if (Period >= 1 && Period <= 3 && Round >= 1 && Round <= 8)
        setInput(m_doStdTrim[std::size_t((Period - 1) * 8 + Round - 1)], Value);
}

} // namespace kv::calc
