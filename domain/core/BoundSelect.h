#pragma once
// Selects whose condition takes bound values, for the domain's bulk loaders. The domain's mapper
// interface passes conditions as text only; the persistence library installs the one function that
// runs a mapper's select with values bound to the '?' markers of the condition, so that no key or
// other value is written into SQL text.

#include <QString>
#include <QVariant>

namespace kv {

class TDataBaseTable;
class TProxyBase;
struct TClassInfo;

using TBoundSelect = void (*)(TProxyBase &Mapper, const QString &Join, const QString &Where, TDataBaseTable &Table,
                              const QVariantList &Params);

// Installs the select (the persistence library, once); nullptr removes it.
void SetBoundSelect(TBoundSelect Select);

// The mapper of AClass fills Table with the rows of Where after the join Join, its '?' markers bound
// to Params in order (a QVariantList value binds as an integer array, for "= ANY (?)"). Raises
// EBaseError when AClass has no mapper or no bound select is installed.
void SelectAllWhereBound(const TClassInfo &AClass, const QString &Join, const QString &Where, TDataBaseTable &Table,
                         const QVariantList &Params);

} // namespace kv
