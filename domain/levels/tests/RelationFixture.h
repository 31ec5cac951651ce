#pragma once
// In-memory mappers for the relation lines, their owners and the time standards they point at, and
// a small customer: a level under a customer whose basis set holds an inventory and a floor set.

#include "domain/levels/Adresses.h"
#include "domain/levels/Contacts.h"
#include "domain/levels/LevelAttachments.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/LevelRecords.h"
#include "domain/planning/Calculations.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/TimeCosts.h"
#include "domain/core/ProcessVariables.h"
#include "domain/levels/Customers.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/ObjectRelations.h"
#include "domain/levels/ObjectTimes.h"
#include "domain/levels/WorkPlans.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/timestandards/WTSPInfos.h"
#include "domain/timestandards/tests/TimeStandardFixture.h"

namespace kv::test {

class RelationTest : public testing::Test {
protected:
    RelationTest()
    {
        // Owners before what they own: the mappers free their objects last mapper first. Object
        // classes before their list classes: a mapper is found by its object class first.
        for (const auto &[cls, list] : std::vector<std::pair<const TClassInfo *, const TClassInfo *>>{
                 {&TBasisSet::StaticClassInfo(), nullptr},
                 {&TCustomer::StaticClassInfo(), nullptr},
                 {&TLevel::StaticClassInfo(), &TLevelList::StaticClassInfo()},
                 {&TCustomerPlan::StaticClassInfo(), &TCustomerPlanList::StaticClassInfo()},
                 {&TDepartment::StaticClassInfo(), &TDepartmentList::StaticClassInfo()},
                 {&TAdress::StaticClassInfo(), &TAdressList::StaticClassInfo()},
                 {&TContact::StaticClassInfo(), &TContactList::StaticClassInfo()},
                 {&TLevelGraphics::StaticClassInfo(), &TLevelGraphicsList::StaticClassInfo()},
                 {&TExternalDrawing::StaticClassInfo(), &TExternalDrawingList::StaticClassInfo()},
                 {&TLevelSum::StaticClassInfo(), &TLevelSumList::StaticClassInfo()},
                 {&TLevelTotalSum::StaticClassInfo(), &TLevelTotalSumList::StaticClassInfo()},
                 {&TLevelDrawing::StaticClassInfo(), nullptr},
                 {&TBasisModel::StaticClassInfo(), nullptr},
                 {&TWorkPlan::StaticClassInfo(), nullptr},
                 {&TWorkPlanSum::StaticClassInfo(), &TWorkPlanSumList::StaticClassInfo()},
                 {&TWorkList::StaticClassInfo(), &TWorkList::StaticClassInfo()},
                 {&TInventoryObjectSet::StaticClassInfo(), &TInventoryObjectSetList::StaticClassInfo()},
                 {&TFloorObjectSet::StaticClassInfo(), &TFloorObjectSetList::StaticClassInfo()},
                 {&TInventoryObject::StaticClassInfo(), &TInventoryObjectList::StaticClassInfo()},
                 {&TFloorObject::StaticClassInfo(), &TFloorObjectList::StaticClassInfo()},
                 {&TInventoryGroup::StaticClassInfo(), nullptr},
                 {&TMethod::StaticClassInfo(), &TMethodList::StaticClassInfo()},
                 {&TObjectMethod::StaticClassInfo(), &TObjectMethodList::StaticClassInfo()},
                 {&TFurnishTime1::StaticClassInfo(), nullptr}, {&TFurnishTime2::StaticClassInfo(), nullptr},
                 {&TFurnishTime3::StaticClassInfo(), nullptr}, {&TFurnishTime4::StaticClassInfo(), nullptr},
                 {&TFurnishTime5::StaticClassInfo(), nullptr},
                 {&TObjectFreq::StaticClassInfo(), &TObjectFreqList::StaticClassInfo()},
                 {&TInventoryFreq::StaticClassInfo(), &TInventoryFreqList::StaticClassInfo()},
                 {&TFloorFreq::StaticClassInfo(), &TFloorFreqList::StaticClassInfo()},
                 {&TPeriodProfile::StaticClassInfo(), &TPeriodProfileList::StaticClassInfo()},
                 {&TServiceInfo::StaticClassInfo(), nullptr},
                 {&TPlan::StaticClassInfo(), &TPlanList::StaticClassInfo()},
                 {&ObjectWorkTypes::TCostInfo::StaticClassInfo(), nullptr},
                 {&TWTSPInfo::StaticClassInfo(), nullptr},
                 {&TBaseRelation::StaticClassInfo(), &TRelationList::StaticClassInfo()},
                 {&TInventoryRelation::StaticClassInfo(), &TInventoryRelationList::StaticClassInfo()},
                 {&TFloorRelation::StaticClassInfo(), &TFloorRelationList::StaticClassInfo()},
                 {&TWallRelation::StaticClassInfo(), &TWallRelationList::StaticClassInfo()},
                 {&TCeilingRelation::StaticClassInfo(), &TCeilingRelationList::StaticClassInfo()},
                 {&TSuppTimeRelation::StaticClassInfo(), &TSuppTimeRelationList::StaticClassInfo()},
                 {&TWindowRelation::StaticClassInfo(), &TWindowRelationList::StaticClassInfo()},
                 {&TOutdoorRelation::StaticClassInfo(), &TOutdoorRelationList::StaticClassInfo()},
             })
            mappers.AddProxy(*cls, list);
        SetProcessProxyList(&mappers);
    }
    ~RelationTest() override
    {
        CurrConnectionType = TConnectionType::ctNotSet;
        TCalculationFactory::SetCreator({});
        TPDList::GetInstance()->ResetLists(true);
        mappers.Reset(true, true);
        SetProcessProxyList(nullptr);
    }

    TMemoryProxy &proxy(const TClassInfo &Class) { return static_cast<TMemoryProxy &>(*mappers.GetProxy(&Class)); }
    template <typename T> T *make() { return static_cast<T *>(TBaseObject::CreateInstance(T::StaticClassInfo(), nullptr, 0)); }

    // Writes every pending row, so that lookups by user ID find them.
    void flush() { mappers.Update(nullptr); }

    // A customer with a basis set of an inventory set (objects DESK, with one method) and a floor
    // set, and a level under the customer.
    void makeCustomer()
    {
        invSet = make<TInventoryObjectSet>();
        invSet->SetUserID(QStringLiteral("INV"));
        floSet = make<TFloorObjectSet>();
        floSet->SetUserID(QStringLiteral("FLO"));
        basisSet = make<TBasisSet>();
        basisSet->SetUserID(QStringLiteral("BS"));
        basisSet->SetInvObjectSet(invSet);
        basisSet->SetFloObjectSet(floSet);
        desk = invSet->GetObjectList()->Add(TInventoryObject::StaticClassInfo());
        desk->SetUserID(QStringLiteral("DESK"));
        customer = make<TCustomer>();
        customer->SetUserID(QStringLiteral("C1"));
        customer->SetBasisSet(basisSet);
        level = static_cast<TLevel *>(TBaseObject::CreateInstance(TLevel::StaticClassInfo(), customer, 0));
        level->SetUserID(QStringLiteral("ROOM"));
        // The in-memory mapper tells owners apart by OID only (no owner kind): keep the level's
        // OID clear of the lines' OIDs.
        level->SetOIDEx(900000);
        flush();
    }

    // DESK Times a week under the profile WEEK, which the level's service information names for
    // inventory; answers DESK's frequency.
    TObjectFreq *deskWeekly(int Times)
    {
        auto *week = static_cast<TFreqProfile *>(invSet->GetFreqProfileList()->Add());
        week->SetUserID(QStringLiteral("WEEK"));
        auto *freq = static_cast<TObjectFreq *>(desk->GetBaseMethod()->GetTObjectFreqList()->Add());
        freq->SetFreqProfile(week);
        freq->SetMultiplyDivide(Times);
        auto *info = static_cast<TServiceInfo *>(TBaseObject::CreateInstance(TServiceInfo::StaticClassInfo(), level, 0));
        level->SetServiceInfo(info);
        info->SetFreqProfile(TObjectType::otInventory, week);
        return freq;
    }

    // A second basis set BS2 whose inventory set INV2 has a DESK of its own.
    struct TOtherBasis {
        TBasisSet *Basis;
        TInventoryObjectSet *Set;
        TCustomObject *Desk;
    };
    TOtherBasis makeOtherBasis()
    {
        auto *set = make<TInventoryObjectSet>();
        set->SetUserID(QStringLiteral("INV2"));
        TCustomObject *otherDesk = set->GetObjectList()->Add(TInventoryObject::StaticClassInfo());
        otherDesk->SetUserID(QStringLiteral("DESK"));
        auto *basis = make<TBasisSet>();
        basis->SetUserID(QStringLiteral("BS2"));
        basis->SetInvObjectSet(set);
        return {basis, set, otherDesk};
    }

    // A new line of the inventory list of Owner, bound to UserID as an object.
    TBaseRelation *newLine(TObjectRelation *Owner, const QString &UserID)
    {
        auto *line = static_cast<TBaseRelation *>(Owner->GetInventoryRelationList()->Add());
        line->SetItemType(TItemType::itObject);
        line->SetUserID(UserID);
        return line;
    }

    TInventoryObjectSet *invSet = nullptr;
    TFloorObjectSet *floSet = nullptr;
    TBasisSet *basisSet = nullptr;
    TCustomObject *desk = nullptr;
    TCustomer *customer = nullptr;
    TLevel *level = nullptr;
    TMemoryProxyList mappers;
};

} // namespace kv::test
