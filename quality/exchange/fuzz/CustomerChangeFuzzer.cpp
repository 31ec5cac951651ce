// Customer change files through the change import into a customer of two rooms kept by in-memory
// mappers: section and key handling, level selection, the catalogue's columns and the value
// conversions, whatever the lines hold. A column that refuses a value raises its error, which the
// import hands on; that is the reader's answer, not a fault. A text reader: every input is read.
#include "app/shell/bases/tests/RightsFixture.h"
#include "domain/levels/tests/LevelTreeClasses.h"
#include "domain/tests/support/MemoryProxies.h"
#include "platform/ui/Ports.h"
#include "quality/exchange/HandPCManeger.h"
#include "quality/exchange/InspectionFile.h"
#include "quality/exchange/WinCEData.h"
#include "tools/fuzz/FuzzVerdict.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

using namespace kv;

namespace {

struct TWorld {
    TWorld()
    {
        SetPromptPort(&Prompt);
        RegisterLevelList();
        RegisterDefaultCustomer();
        for (const test::TMapperClass &c : test::LevelTreeMapperClasses())
            Mappers.AddProxy(*c.Class, c.List, c.Table);
        Mappers.AddProxy(TUser::StaticClassInfo(), &TUserList::StaticClassInfo());
        Mappers.AddProxy(TUserNotifyer::StaticClassInfo());
        SetProcessProxyList(&Mappers);
        RegisterUserList();
        Rights.emplace(9);
        auto *top = static_cast<TLevelList *>(TPDList::GetInstance()->GetLevelList());
        Customer = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
        Customer->SetUserID(QStringLiteral("C"));
        Customer->SetPlanTypeAmountUsed(2);
        TLevel *floor = Customer->GetLevelList()->Add(TLevelType::ltFloor);
        floor->SetUserID(QStringLiteral("F"));
        for (int r = 1; r <= 2; ++r) {
            TLevel *room = floor->GetLevelList()->Add(TLevelType::ltRoom);
            room->SetUserID(QStringLiteral("R%1").arg(r));
        }
    }
    TScriptedPrompt Prompt;
    test::TMemoryProxyList Mappers;
    std::optional<test::TRightsScope> Rights;
    TCustomer *Customer = nullptr;
    THandPCManeger Manager{{}, nullptr};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static TWorld *world = new TWorld; // left to the process's end
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        world->Manager.ImportCustomerChanges(nullptr, ExchangeLinesFromBytes(bytes));
    } catch (const std::exception &) {
    }
    world->Prompt.Shown.clear();
    return fuzz::Read;
}
