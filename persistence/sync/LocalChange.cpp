/*
 * Passes changes between users through a client list kept in a file, which a TClientContainer
 * holds for the length of each operation. Logging in adds the user's entry and logging out removes
 * it. An exchange makes one pass over the list, dropping expired entries and merging the queue
 * into the other entries of the same database, then replaces the queue by what waited in the
 * user's own entry.
 */
#include "persistence/sync/LocalChange.h"

#include "platform/rtl/Exception.h"

#include <QHash>

#include <cstdlib>

namespace kv {

bool TLocalChanger::TimeExpired(const TFileClient &Client)
{
    const QDateTime stamp = ParseChangeTimestamp(Client.Timestamp);
    if (!stamp.isValid())
        return true;
    return std::llabs(stamp.secsTo(TClientContainer::Now())) > ExpirySeconds;
}

void TLocalChanger::LogIn()
{
    TClientContainer file(Path, TimeoutMs);
    if (const TFileClient *own = file.FindClient(UserID); own && !TimeExpired(*own) && own->DataID == DataID)
        throw Exception(QStringLiteral("The user is already logged on!"));
    file.Remove(UserID);
    file.Add(UserID, DataID);
}

void TLocalChanger::LogOut()
{
    TClientContainer file(Path, TimeoutMs);
    file.Remove(UserID);
}

void TLocalChanger::Exchange()
{
    TClientContainer file(Path, TimeoutMs);
    TChangeDocument &clients = file.GetClients();
    qsizetype own = -1;
    // Runs backwards so that an erase shifts just the entries already visited; own follows that
    // shift, for example from 4 to 3 when entry 2 goes.
    for (qsizetype i = qsizetype(clients.size()) - 1; i >= 0; --i) {
        TFileClient &client = clients[size_t(i)];
        if (TimeExpired(client)) {
            clients.erase(clients.begin() + i);
            if (own > i)
                --own;
            continue;
        }
        if (client.DataID != DataID)
            continue;
        if (client.ID == UserID) {
            own = i;
            continue;
        }
        if (Changes.GetCount() == 0)
            continue;
        // The changes already waiting for that client, by class name and key.
        QHash<QPair<int, QString>, qsizetype> waiting;
        waiting.reserve(qsizetype(client.Changes.size()));
        for (qsizetype k = 0; k < qsizetype(client.Changes.size()); ++k)
            waiting.insert({client.Changes[size_t(k)].OID, client.Changes[size_t(k)].Name}, k);
        for (int c = 0; c < Changes.GetCount(); ++c) {
            const TChange &change = Changes.GetItem(c);
            const auto it = waiting.constFind({change.OID, change.Name});
            if (it != waiting.cend()) {
                TFileChange &element = client.Changes[size_t(*it)];
                element.UpdateType = MergedUpdateType(element.UpdateType, change.UpdateType);
            } else {
                // Holds an index, since push_back may move the elements. It is taken before the
                // push, when the size equals the new element's position.
                waiting.insert({change.OID, change.Name}, qsizetype(client.Changes.size()));
                client.Changes.push_back(TFileChange{change.UpdateType, change.OID, change.Name});
            }
        }
    }
    // The queue has been delivered by now and can take the received changes. An expired own entry
    // was erased above, so a fresh one without changes is entered instead.
    Changes.Clear();
    if (own >= 0) {
        TFileClient &client = clients[size_t(own)];
        Changes.Assign(client.Changes);
        client.Changes.clear();
        client.Timestamp = ChangeTimestamp(TClientContainer::Now());
    } else {
        file.Add(UserID, DataID);
    }
}

} // namespace kv
