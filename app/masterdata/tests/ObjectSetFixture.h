#pragma once
// The basis-model customer with helpers for the object sets of its basis set: a set by kind, a
// new catalogue method, an object by ID.

#include "app/masterdata/tests/BasisModelFixture.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"

namespace kv::test {

class ObjectSetTest : public BasisModelTest {
protected:
    TObjectBaseSet *set(TObjectType Kind) const { return basisSet->ObjectSet(Kind); }
    TMethod *addMethod(TObjectType Kind, const char *ID)
    {
        auto *method = static_cast<TMethod *>(set(Kind)->GetMethodList()->Add());
        method->SetUserID(QLatin1String(ID));
        method->SetText(QLatin1String(ID) + QStringLiteral(" method"));
        db.List->Update(nullptr);
        return method;
    }
    TCustomObject *object(TObjectType Kind, const QString &ID) const
    {
        return dynamic_cast<TCustomObject *>(set(Kind)->GetObjectList()->GetItemByID(ID));
    }
    TCustomObject *object(TObjectType Kind, const char *ID) const { return object(Kind, QLatin1String(ID)); }
};

} // namespace kv::test
