#pragma once
// The relation fixture with mappers for programmes, programme keys and codes, cleaning days,
// service profiles, quality profiles and users, and a plan (relation) of the fixture's room.

#include "domain/levels/tests/RelationFixture.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/CleaningDays.h"
#include "domain/timestandards/ProgramCodes.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSymbols.h"
#include "domain/users/Users.h"

namespace kv::test {

class PlanningTest : public RelationTest {
protected:
    PlanningTest()
    {
        for (const auto &[cls, list] : std::vector<std::pair<const TClassInfo *, const TClassInfo *>>{
                 {&TRelation::StaticClassInfo(), nullptr},
                 {&TProgramInfo::StaticClassInfo(), nullptr},
                 {&TCleaningDays::StaticClassInfo(), nullptr},
                 {&TFactorInfo::StaticClassInfo(), nullptr},
                 {&TParameterInfo::StaticClassInfo(), nullptr},
                 {&TParameterTextInfo::StaticClassInfo(), nullptr},
                 {&TWPParameterInfo::StaticClassInfo(), nullptr},
                 {&TWPParameterTextInfo::StaticClassInfo(), nullptr},
                 {&TAreaCalcInfo::StaticClassInfo(), nullptr},
                 {&TSimpleCalcInfo::StaticClassInfo(), nullptr},
                 {&TProgramKey::StaticClassInfo(), &TProgramKeyList::StaticClassInfo()},
                 {&TProgramCode::StaticClassInfo(), &TProgramCodeList::StaticClassInfo()},
                 {&TServiceProfile::StaticClassInfo(), &TServiceProfileList::StaticClassInfo()},
                 {&TQualityProfile::StaticClassInfo(), &TQualityProfileList::StaticClassInfo()},
                 {&TNIRHygieneProfile::StaticClassInfo(), &TNIRHygieneProfileList::StaticClassInfo()},
                 {&TRoomGrp::StaticClassInfo(), &TRoomGrpList::StaticClassInfo()},
                 {&TWTSPInfo::StaticClassInfo(), nullptr},
                 {&TUser::StaticClassInfo(), &TUserList::StaticClassInfo()},
                 {&TCalendarProfile::StaticClassInfo(), &TCalendarProfileList::StaticClassInfo()},
                 {&TCalendarData::StaticClassInfo(), &TCalendarDataList::StaticClassInfo()},
             })
            mappers.AddProxy(*cls, list);
        RegisterUserList();
    }
    ~PlanningTest() override
    {
        SetCleaningDaysClock({});
        TUserList::SetActiveUser(-1);
    }

    // An active user whose Monthly symbol is "M".
    void activeUser()
    {
        TUser *user = TUserList::AddUser(7);
        user->GetSettings()->GetProgramSymbols()->SetMonthly(QStringLiteral("M"));
        TUserList::SetActiveUser(7);
    }

    // A week of weekdays in P1 and the weekend in P2, for the fixture's customer.
    TPeriodProfile *weekProfile()
    {
        auto *profile = make<TPeriodProfile>();
        profile->SetStandardData();
        customer->SetPeriodProfile(profile);
        return profile;
    }

    // A plan of the fixture's room with a stored programme record and cleaning-days record.
    TRelation *makePlan()
    {
        auto *plan = static_cast<TRelation *>(TBaseObject::CreateInstance(TRelation::StaticClassInfo(), level, 0));
        plan->SetOIDEx(800000);
        plan->SetProgramInfo(static_cast<TProgramInfo *>(TBaseObject::CreateInstance(TProgramInfo::StaticClassInfo(), plan, 0)));
        plan->SetCleaningDays(static_cast<TCleaningDays *>(TBaseObject::CreateInstance(TCleaningDays::StaticClassInfo(), plan, 0)));
        flush();
        return plan;
    }
};

} // namespace kv::test
