#pragma once
// The pattern customer with what the planning and inspection kinds read: a team T1 of work plan
// W1, the hygienic room types of the sample calculator, a frequency profile for each of the
// seven object types, a NIR hygiene profile N1, and a sampling scheme S1 with a plan P1 whose
// inspections I1 (inspected: rooms 0 and 1 accepted) and I2 (room 1 waiting for manual input) are
// stored.
// The options dialogs are scripted.

#include "app/cad/patterns/PlanningKinds.h"
#include "app/cad/patterns/tests/PatternFixture.h"

#include "domain/core/PDInterface.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SampleCalcs.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/ObjectSet.h"

#include <string_view>

namespace kv::test {

// Answers each options dialog with the values set here and counts the dialogs shown.
class TScriptedOptionsDialogs : public IPatternOptionsDialogs {
public:
    bool SelectWorkPlanOptions(TCustomer *, TPeriodType, TBasisTrimType &BasisTrim, TTrimRoundTypes &TrimRounds,
                               UObjectWorkType::TObjectWorkType &Types) override
    {
        ++Shown;
        if (Answer) {
            BasisTrim = this->BasisTrim;
            TrimRounds = this->TrimRounds;
            Types.Assign(WorkTypes);
        }
        return Answer;
    }
    bool SelectInspections(TBaseObject *, std::vector<TInspection *> &List, std::uint8_t &Statistics) override
    {
        ++Shown;
        Statistics = StatisticsType;
        if (Answer)
            List = Inspections;
        return Answer;
    }
    bool SelectFreqObjectTypes(std::uint8_t &Types) override
    {
        ++Shown;
        if (Answer)
            Types = ObjectTypes;
        return Answer;
    }
    bool SelectWeekPlanOptions(TWeekPlanningThoroughTxt &Thorough, TDisplayModes &Mode) override
    {
        ++Shown;
        if (Answer) {
            Thorough = ThoroughText;
            Mode = DisplayMode;
        }
        return Answer;
    }

    bool Answer = true;
    int Shown = 0;
    TBasisTrimType BasisTrim = TBasisTrimType::btBasis;
    TTrimRoundTypes TrimRounds;
    UObjectWorkType::TObjectWorkType WorkTypes;
    std::vector<TInspection *> Inspections;
    std::uint8_t StatisticsType = 0;
    std::uint8_t ObjectTypes = 0;
    TWeekPlanningThoroughTxt ThoroughText = TWeekPlanningThoroughTxt::wptFloor;
    TDisplayModes DisplayMode = TDisplayModes::dmTextShort;
};

class TPlanningFixture : public TPatternFixture {
protected:
    void SetUp() override
    {
        TPatternFixture::SetUp();
        IPatternOptionsDialogs::Register(&dialogs);
        // The hygienic room types of the sample calculator's table (never stored).
        RegisterSampleCalc();
        auto *team = static_cast<TTeam *>(customer->GetTeamList()->Add());
        team->SetUserID(QStringLiteral("T1"));
        db.List->Update(nullptr);
        plan()->SetTeam(team);
        TBasisSet *set = customer->GetBasisSet();
        for (int t = 1; t <= 7; ++t) {
            const auto type = EnumValue<TObjectType>(t);
            if (!set->ObjectSet(type)) {
                const TClassInfo &cls = type == TObjectType::otCeiling ? TCeilingObjectSet::StaticClassInfo()
                                      : type == TObjectType::otSuppTime ? TSuppTimeObjectSet::StaticClassInfo()
                                                                        : TOutdoorObjectSet::StaticClassInfo();
                auto *objects = static_cast<TObjectBaseSet *>(db.MapperOf(cls).CreateInstance(0));
                objects->SetUserID(QStringLiteral("OS%1").arg(t));
                db.List->Update(nullptr);
                set->SetObjectSet(type, objects);
            }
            auto *profile = static_cast<TFreqProfile *>(set->ObjectSet(type)->GetFreqProfileList()->Add());
            profile->SetUserID(QStringLiteral("F%1").arg(t));
        }
        auto *nir = static_cast<TNIRHygieneProfile *>(set->GetNIRHygieneProfileList()->Add());
        nir->SetUserID(QStringLiteral("N1"));
        db.List->Update(nullptr);
        auto *scheme = db.Make<TSamplingScheme>(customer);
        scheme->SetUserID(QStringLiteral("S1"));
        auto *sampling = db.Make<TSamplingPlan>(scheme);
        sampling->SetUserID(QStringLiteral("P1"));
        db.List->Update(nullptr);
        // I1 is inspected: its rooms 0 and 1 have their verdict (accepted, no findings); I2 is not
        // inspected yet: room 1 waits for manual input.
        const std::vector<TLevel *> all = rooms();
        const std::pair<const char *, std::vector<int>> inspections[] = {{"I1", {0, 1}}, {"I2", {1}}};
        for (const auto &[id, samples] : inspections) {
            auto *inspection = db.Make<TInspection>(sampling);
            inspection->SetUserID(QLatin1String(id));
            inspection->SetStartDate(46000.5);
            inspection->SetInspected(std::string_view(id) == "I1");
            db.List->Update(nullptr);
            for (int room : samples) {
                auto *sample = db.Make<TSampleLevel>(inspection);
                sample->SetLevel(all.at(std::size_t(room)));
                sample->SetUserID(all.at(std::size_t(room))->GetUserID());
            }
            db.List->Update(nullptr);
        }
        reopen();
    }
    void TearDown() override
    {
        IPatternOptionsDialogs::Register(nullptr);
        TPatternFixture::TearDown();
    }

    // The stored inspection UserID of the fixture's plan P1.
    TInspection *inspection(const char *UserID)
    {
        auto *sampling = static_cast<TSamplingPlan *>(customer->GetSamplingSchemeList()->GetItems(0)->GetSamplingPlanList()->GetItem(0));
        TInspectionList *list = sampling->GetInspectionList();
        for (int i = 0; i < list->GetCount(); ++i)
            if (list->GetItems(i)->GetUserID() == QLatin1String(UserID))
                return list->GetItems(i);
        return nullptr;
    }
    // The first hygienic room type of the table with a hygienic level.
    THygienicRoomType *hygienicType()
    {
        TBaseList *types = TPDList::GetInstance()->GetHygienicRoomTypeList();
        for (int i = 0; types && i < types->GetCount(); ++i)
            if (auto *type = static_cast<THygienicRoomType *>(types->GetItem(i)); type->GetHygienicLevel() != 0)
                return type;
        return nullptr;
    }
    TFreqProfile *freqProfile(TObjectType Type)
    {
        return static_cast<TFreqProfile *>(customer->GetBasisSet()->ObjectSet(Type)->GetFreqProfileList()->GetItem(0));
    }
    // A second stored plan of the customer's active plan type.
    TWorkPlan *addPlan(const char *UserID, TPeriodType Period)
    {
        auto *made = db.Make<TWorkPlan>(customer);
        made->SetUserID(QLatin1String(UserID));
        made->SetPlanType(customer->GetActivePlanType());
        made->SetPeriodType(Period);
        db.List->Update(nullptr);
        return made;
    }

    TScriptedOptionsDialogs dialogs;
};

} // namespace kv::test
