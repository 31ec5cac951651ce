#pragma once
// A customer on SQLite for the pattern kinds: one building with one floor of three rooms (the
// builder's library: a floor object CARPET, basis model M1 on the first room), with a service
// profile SP1, a quality profile QP1, a room group RG1 on M1, two persons AB and CD and a work plan
// W1 of period 1 whose assistant is AB and leader CD, holding the floor work of the second room.
// A user with every right is logged on; the domain door answers the system patterns.

#include "app/calc/tests/RoomCustomer.h"
#include "app/cad/patterns/PatternKinds.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/tests/RightsFixture.h"

#include "domain/levels/LevelWorkPlans.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/Teams.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/timestandards/TimeStandardLists.h"
#include "platform/ui/Ports.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

// Readable texts in failure messages.
inline void PrintTo(const QString &Text, std::ostream *Out) { *Out << '"' << Text.toStdString() << '"'; }

namespace kv::test {

class TPatternFixture : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterTimeStandardLists();
        RegisterStaffLists();
        RegisterUserList();
        rights.emplace(9);
        SetPromptPort(&prompt);
        customerOID = builder.Build({1, 1, 3, 4, 1, 1, 3});
        reopen();
        TBasisSet *set = customer->GetBasisSet();
        auto *model = static_cast<TBasisModel *>(set->GetBasisModelList()->GetItems(0));
        model->SetLevelType(TLevelType::ltRoom);
        auto *group = static_cast<TRoomGrp *>(set->GetRoomGrpList()->Add());
        group->SetUserID(QStringLiteral("RG1"));
        model->SetRoomGrp(group);
        auto *service = static_cast<TServiceProfile *>(set->GetServiceProfileList()->Add());
        service->SetUserID(QStringLiteral("SP1"));
        auto *quality = static_cast<TQualityProfile *>(set->GetQualityProfileList()->Add());
        quality->SetUserID(QStringLiteral("QP1"));
        for (const char *id : {"AB", "CD"}) {
            auto *person = static_cast<TPersonnel *>(customer->GetPersonnelList()->Add());
            person->SetUserID(QLatin1String(id));
        }
        db.List->Update(nullptr);
        auto *plan = static_cast<TWorkPlan *>(db.MapperOf(TWorkPlan::StaticClassInfo()).CreateInstance(0));
        plan->BeginInit();
        plan->SetOwner(customer);
        plan->EndInit();
        plan->SetUserID(QStringLiteral("W1"));
        plan->SetPlanType(customer->GetActivePlanType());
        plan->SetPeriodType(TPeriodType::ptPeriod1);
        plan->SetAssistant(person("AB"));
        plan->SetLeader(person("CD"));
        db.List->Update(nullptr);
        TRoomCustomer::SetFreeSum(*rooms().at(1), TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1,
                                  customer->GetActivePlanType(), 30);
        db.List->Update(nullptr);
        EXPECT_TRUE(plan->AddWork(*rooms().at(1), TObjectType::otFloor, TPeriodType::ptPeriod1, TWorkType::wtCleaning, true));
        db.List->Update(nullptr);
        reopen();
    }
    void TearDown() override
    {
        rights.reset();
        SetPromptPort(nullptr);
    }

    // Writes what waits, forgets every loaded object and reads the customer again.
    void reopen()
    {
        db.List->Update(nullptr);
        db.Reload();
        rights->Reapply();
        customer = db.Load<TCustomer>(customerOID);
    }
    std::vector<TLevel *> rooms()
    {
        std::vector<TLevel *> result;
        const std::function<void(TLevel *)> walk = [&](TLevel *Level) {
            if (Level->GetLevelType() == TLevelType::ltRoom)
                result.push_back(Level);
            TLevelList *children = Level->GetLevelList();
            for (int i = 0; i < children->GetCount(); ++i)
                walk(children->GetItems(i));
        };
        walk(customer);
        return result;
    }
    TPersonnel *person(const char *UserID)
    {
        TPersonnelList *list = customer->GetPersonnelList();
        for (int i = 0; i < list->GetCount(); ++i)
            if (list->GetItems(i)->GetUserID() == QLatin1String(UserID))
                return list->GetItems(i);
        return nullptr;
    }
    TWorkPlan *plan() { return customer->GetWorkPlanList()->GetItems(0); }
    TGridList &systemList() { return *domain.GetSystemGridList(); }
    std::unique_ptr<TPatternOperation> operation(TGridType Kind)
    {
        auto op = MakePatternOperation(Kind, &domain);
        if (op)
            op->PeriodType = TPeriodType::ptPeriod1;
        return op;
    }
    // Key and sub type of each pattern the operation gives Level, joined with "; ".
    static QString shown(TPatternOperation &Op, TLevel *Level)
    {
        const TGridRefs &grids = Op.GetGridsOfObject(Level);
        QStringList parts;
        for (TGrid *grid : grids)
            parts << QStringLiteral("%1/%2").arg(grid->GetUserID()).arg(grid->GetSubType());
        return parts.join(QStringLiteral("; "));
    }
    // How many system patterns of Kind carry Key.
    int systemCount(TGridType Kind, const QString &Key)
    {
        int n = 0;
        for (int i = 0; i < systemList().GetCount(); ++i)
            n += systemList().GetItems(i)->GetGridType() == Kind && systemList().GetItems(i)->GetUserID() == Key;
        return n;
    }

    TMapperDatabase db;
    TRoomCustomer builder{db};
    std::optional<TRightsScope> rights;
    TScriptedPrompt prompt;
    TProblemDomain domain;
    std::int32_t customerOID = 0;
    TCustomer *customer = nullptr;
};

} // namespace kv::test
