#pragma once
// The request for another user database or customer database, answered by a selection object of
// the storage kind in use. The back ends register how their selection is made.

#include "domain/vocabulary/StateEnums.h"

#include <QString>

#include <functional>
#include <memory>

namespace kv {

class IDataSelection {
public:
    virtual ~IDataSelection() = default;
    // The customer database to use, starting from Current; empty when nothing was chosen.
    virtual QString SelectData(const QString &Current) = 0;
    // The user database (on SQL Server: the server) to use; empty when nothing was chosen.
    virtual QString SelectUser(const QString &Current) = 0;
};

using TDataSelectionCreator = std::function<std::unique_ptr<IDataSelection>()>;

class TDataSelectionFactory {
public:
    TDataSelectionFactory() = delete;
    // The selection object of the connection type (the caller owns it); nullptr when none is registered.
    static std::unique_ptr<IDataSelection> CreateSelection(TConnectionType ConnectionType);
    // Registers how the selection of a connection type is made; an empty creator removes it.
    static void RegisterSelection(TConnectionType ConnectionType, TDataSelectionCreator Creator);
};

} // namespace kv
