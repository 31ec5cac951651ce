/*
 * Reaches the sample calculator through the process-wide facade, giving null while no facade
 * instance exists.
 */
#include "domain/quality/SampleObjects.h"

#include "domain/core/PDInterface.h"

namespace kv {

KV_IMPLEMENT_CLASS(TSampleObject, TBaseObject, KV_FACTORY(TSampleObject))

ISampleCalc *TSampleObject::GetSampleCalc()
{
    TPDInterface *facade = TPDList::GetInstance();
    return facade ? facade->GetSampleCalc() : nullptr;
}

} // namespace kv
