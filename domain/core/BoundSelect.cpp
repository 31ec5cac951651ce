#include "domain/core/BoundSelect.h"

#include "domain/core/BaseObjects.h"
#include "domain/core/DomainExceptions.h"

namespace kv {

namespace {
TBoundSelect boundSelect = nullptr;
} // namespace

void SetBoundSelect(TBoundSelect Select) { boundSelect = Select; }

void SelectAllWhereBound(const TClassInfo &AClass, const QString &Join, const QString &Where, TDataBaseTable &Table,
                         const QVariantList &Params)
{
    TProxyBase &mapper = TBaseObject::GetProxy(AClass);
    if (!boundSelect)
        throw EBaseError(QStringLiteral("No select with bound values for ") + AClass.ClassName);
    boundSelect(mapper, Join, Where, Table, Params);
}

} // namespace kv
