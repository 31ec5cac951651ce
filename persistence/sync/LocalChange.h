#pragma once
// The exchange through the shared change file of a folder: every operation opens the file, works on
// its client list and writes it back, also when it raises.

#include "persistence/sync/Change.h"
#include "persistence/sync/ChangeFile.h"

namespace kv {

class TLocalChanger : public TChanger {
public:
    // Seconds without an exchange after which a client counts as gone.
    static constexpr int ExpirySeconds = 600;

    // Sends the queued changes to the other clients of the same customer database present now and
    // receives the changes waiting for this user; removes expired clients.
    void Exchange() override;
    // Enters this user; raises Exception "The user is already logged on!" while an unexpired entry of
    // the same user on the same customer database exists. An entry on another database is replaced.
    void LogIn() override;
    void LogOut() override;
    // True when the client's timestamp lies more than 600 seconds away from now, either way, or cannot
    // be read.
    static bool TimeExpired(const TFileClient &Client);

    // How long a held change file is retried.
    int TimeoutMs = TClientContainer::DefaultTimeoutMs;
};

} // namespace kv
