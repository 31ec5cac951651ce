// Returned inspection files through the section walk into an inspection that has no rooms: every
// section's bounds and error trap, whatever the lines hold.
#include "domain/core/Proxies.h"
#include "domain/quality/AdditionalRequirements.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/SampleLevels.h"
#include "domain/tests/support/MemoryProxies.h"
#include "platform/ui/Ports.h"
#include "quality/exchange/HandPCManeger.h"
#include "quality/exchange/InspectionFile.h"
#include "quality/exchange/WinCEData.h"

#include <cstdint>
#include <cstdlib>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static TScriptedPrompt prompt;
    static test::TMemoryProxyList mappers;
    static TInspection *inspection = [] {
        SetPromptPort(&prompt);
        mappers.AddProxy(TInspection::StaticClassInfo(), &TInspectionList::StaticClassInfo());
        mappers.AddProxy(TSampleLevel::StaticClassInfo(), &TSampleLevelList::StaticClassInfo());
        mappers.AddProxy(TStrataData::StaticClassInfo(), &TStrataDataList::StaticClassInfo());
        mappers.AddProxy(TAdditionalRequirementInspection::StaticClassInfo(),
                         &TAdditionalRequirementInspectionList::StaticClassInfo());
        SetProcessProxyList(&mappers);
        return static_cast<TInspection *>(TBaseObject::CreateInstance(TInspection::StaticClassInfo(), nullptr, 0));
    }();
    static THandPCManeger manager({}, nullptr);
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    manager.SetInspectionResults(inspection, ExchangeLinesFromBytes(bytes));
    prompt.Shown.clear();
    return 0;
}
