#pragma once
// The exchanger one synchronisation run uses: it sends this workstation's changes to the other users of
// the same customer database and receives theirs. Created afresh for each run, log-in and log-out;
// kinds: TLocalChanger (the shared change file) and TRemoteChanger (the change service).

#include "persistence/sync/ChangeList.h"

#include <QString>

namespace kv {

class TChanger {
public:
    virtual ~TChanger() = default;

    // Sends Changes and replaces them by the changes received; raises Exception on failure.
    virtual void Exchange() = 0;
    // Registers the user as present on the customer database; raises Exception when refused.
    virtual void LogIn() = 0;
    // The user is no longer present.
    virtual void LogOut() = 0;
    // Clears the own changes, then adds every change of Collection.
    void SetChanges(const TChangeCollection &Collection);

    // The customer database's identifier (the data settings' database ID).
    int DataID = 0;
    // The active user's identifier.
    int UserID = 0;
    // The folder of the change file, or the server of the change service.
    QString Path;
    // Before Exchange the changes to send, after it the changes received.
    TChangeCollection Changes;
};

} // namespace kv
