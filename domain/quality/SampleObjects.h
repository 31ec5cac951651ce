#pragma once
// The common base of sampling schemes, sampling plans, inspections and inspection parts: a
// persistent object that reaches the process's sample calculator.

#include "domain/core/BaseObjects.h"

namespace kv {

class ISampleCalc;

class TSampleObject : public TBaseObject {
    KV_CLASS(TSampleObject)
public:
    using TBaseObject::TBaseObject;
    // The facade's sample calculator; nullptr while none is registered.
    static ISampleCalc *GetSampleCalc();
    // Always false; kept for the callers that ask every sample object.
    virtual bool Startedx() const { return false; }

protected:
    ~TSampleObject() override = default;
};

} // namespace kv
