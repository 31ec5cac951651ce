#pragma once
// The in-memory mappers an inspection's making and reports need: the level tree's, the quality
// profiles and room types, the scheme, plan, inspection and sampled rooms with their records; and
// the customer over them that the quality benchmarks build their trees in.

#include "domain/core/PDInterface.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/tests/LevelTreeClasses.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SampleCalcs.h"
#include "domain/quality/SampleHygienics.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SampleNIRs.h"
#include "domain/quality/SampleScales.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/quality/SchemeLevelLists.h"
#include "domain/tests/support/MemoryProxies.h"
#include "domain/tests/support/ProcessState.h"
#include "domain/timestandards/RoomGrps.h"

#include <memory>
#include <utility>
#include <vector>

namespace kv::bench {

inline void AddInspectionMemoryMappers(test::TMemoryProxyList &mappers)
{
    for (const test::TMapperClass &c : test::LevelTreeMapperClasses())
        mappers.AddProxy(*c.Class, c.List, c.Table);
    std::vector<std::pair<const TClassInfo *, const TClassInfo *>> classes{
        {&TQualityProfile::StaticClassInfo(), &TQualityProfileList::StaticClassInfo()},
        {&THygienicRoomType::StaticClassInfo(), &THygienicRoomTypeList::StaticClassInfo()},
        {&TSamplingScheme::StaticClassInfo(), &TSamplingSchemeList::StaticClassInfo()},
        {&TSamplingPlan::StaticClassInfo(), &TSamplingPlanList::StaticClassInfo()},
        {&TInspection::StaticClassInfo(), &TInspectionList::StaticClassInfo()},
        {&TSampleLevel::StaticClassInfo(), &TSampleLevelList::StaticClassInfo()},
        {&TStrataData::StaticClassInfo(), &TStrataDataList::StaticClassInfo()},
        {&TRoomGrp::StaticClassInfo(), &TRoomGrpList::StaticClassInfo()},
        {&TSampleScale::StaticClassInfo(), nullptr},
        {&TSampleNIR::StaticClassInfo(), nullptr},
        {&TSampleNIRPrimary::StaticClassInfo(), nullptr},
        {&TSampleNIRExtra::StaticClassInfo(), nullptr},
        {&TSchemeLevelList::StaticClassInfo(), nullptr}};
    for (const TClassInfo *kind : TSampleHygienic::KindClasses())
        classes.emplace_back(kind, nullptr);
    for (const auto &[cls, list] : classes)
        mappers.AddProxy(*cls, list);
}

// A customer in memory over the inspection mappers with the sample calculator. The process state
// is shared: one tree at a time. The teardown frees the tree, then the mappers' objects.
struct TInspectionBenchTree {
    TInspectionBenchTree()
    {
        test::ResetProcessState();
        RegisterLevelList();
        RegisterDefaultCustomer();
        AddInspectionMemoryMappers(mappers);
        SetProcessProxyList(&mappers);
        RegisterSampleCalc();
        top = MakeOwned<TLevelList>();
        top->SetLoaded(true);
        customer = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
    }
    virtual ~TInspectionBenchTree()
    {
        TPDList::GetInstance()->ResetLists(true);
        top->SetPersistent(false);
        top.reset();
        SetProcessProxyList(nullptr);
        mappers.Reset(true, true);
        test::ResetProcessState();
    }
    TInspectionBenchTree(const TInspectionBenchTree &) = delete;
    TInspectionBenchTree &operator=(const TInspectionBenchTree &) = delete;

    // A new quality profile with UserID (its mapper frees it).
    static TQualityProfile *NewProfile(const QString &UserID)
    {
        auto *profile = static_cast<TQualityProfile *>(
            TBaseObject::CreateInstance(TQualityProfile::StaticClassInfo(), nullptr, 0));
        profile->SetUserID(UserID);
        return profile;
    }

    test::TMemoryProxyList mappers;
    TOwned<TLevelList> top;
    TCustomer *customer = nullptr;
    TSamplingScheme *scheme = nullptr;
};

// The one tree alive, of class T made with Argument: asking for another frees the one before
// (the process state is shared by all trees).
template <typename T> T &BenchTree(int Argument = 0)
{
    struct TCurrent {
        std::unique_ptr<TInspectionBenchTree> Tree;
        int Argument = 0;
    };
    static TCurrent current;
    auto *tree = dynamic_cast<T *>(current.Tree.get());
    if (!tree || current.Argument != Argument) {
        current.Tree.reset();
        auto made = std::make_unique<T>(Argument);
        tree = made.get();
        current.Tree = std::move(made);
        current.Argument = Argument;
    }
    return *tree;
}

} // namespace kv::bench
