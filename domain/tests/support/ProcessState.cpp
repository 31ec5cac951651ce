#include "domain/tests/support/ProcessState.h"

#include "domain/core/PDInterface.h"
#include "domain/core/ProcessVariables.h"
#include "domain/core/Proxies.h"
#include "platform/ui/Ports.h"

namespace kv::test {

void ResetProcessState()
{
    TPDList &facade = *TPDList::GetInstance();
    facade.ResetLists(true);
    for (int k = 0; k < GlobalListKindCount; ++k)
        facade.SetListFactory(TGlobalListKind(k), {});
    facade.SetLevelListLoader({});
    facade.SetDefaultCustomerFactory({});
    facade.SetTranslateTextEvent({});
    facade.SetProxyList(nullptr);
    SetProcessProxyList(nullptr);
    CurrConnectionType = TConnectionType::ctNotSet;
    dbLoadingListFromDbTable = false;
    dbDoNotInitList = false;
    dbDoNotUpdate = false;
    SetPromptPort(nullptr);
    SetStatusSink(nullptr);
}

} // namespace kv::test
