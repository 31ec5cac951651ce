/*
 * Serves HTTP on one thread that takes a connection, reads a single request, answers it and closes
 * the connection before accepting the next. The bytes are cut into head and body, the request is
 * recorded, and the reply is either a canned one or the result of the SOAP call. A change sent by
 * one user is added to the pending list of the other users present for the same database and
 * leaves with their next Exchange, so they must have logged in before it is sent. One mutex covers
 * the records, the canned replies, the presence and the pending lists.
 */
#include "persistence/sync/tests/LoopbackChangeServer.h"

#include "persistence/sync/ChangeIntf.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kv::test {

namespace {

// TCP may deliver a request in pieces, so this collects bytes until the head and the announced
// body are complete. It returns false if the peer closes or the read fails before that. Without a
// Content-Length the body counts as empty.
bool readRequest(int Fd, QByteArray &Head, QByteArray &Body)
{
    QByteArray data;
    char buffer[65536];
    qsizetype headEnd = -1;
    qsizetype length = 0;
    for (;;) {
        if (headEnd < 0) {
            headEnd = data.indexOf("\r\n\r\n");
            if (headEnd >= 0) {
                Head = data.left(headEnd);
                // Splitting at the line feed leaves a carriage return at the end of each line,
                // which trimmed() removes. 15 is the length of "content-length:".
                for (const QByteArray &line : Head.split('\n'))
                    if (line.toLower().startsWith("content-length:"))
                        length = line.mid(15).trimmed().toLongLong();
            }
        }
        // The 4 stands for the blank line's bytes: a head of 200 bytes and a length of 50 need 254
        // bytes in all.
        if (headEnd >= 0 && data.size() >= headEnd + 4 + length) {
            Body = data.mid(headEnd + 4, length);
            return true;
        }
        const ssize_t n = ::recv(Fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return false;
        data.append(buffer, n);
    }
}

QByteArray header(const QByteArray &Head, const QByteArray &Name)
{
    // The colon is part of the comparison, so a longer name with the same beginning does not
    // match. Quotes around the value are kept.
    for (const QByteArray &line : Head.split('\n'))
        if (line.toLower().startsWith(Name.toLower() + ':'))
            return line.mid(Name.size() + 1).trimmed();
    return {};
}

} // namespace

TLoopbackChangeServer::TLoopbackChangeServer()
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0; // a free port
    ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address);
    // The system picks the port in bind(), so it has to be asked for afterwards.
    socklen_t size = sizeof address;
    ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &size);
    m_port = ntohs(address.sin_port);
    ::listen(m_listener, 8);
    // Started last, when the listener and port are set. A client may connect before the first
    // accept(), as the listening socket queues it.
    m_thread = std::thread([this] { serve(); });
}

// On Linux the shutdown wakes a blocked accept(), which ends serve(); closing alone would not, and
// join() could wait forever.
TLoopbackChangeServer::~TLoopbackChangeServer()
{
    ::shutdown(m_listener, SHUT_RDWR);
    ::close(m_listener);
    m_thread.join();
}

QString TLoopbackChangeServer::Server() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

std::vector<TLoopbackChangeServer::TRequest> TLoopbackChangeServer::Requests() const
{
    // Returns a copy made under the lock, as the server thread may be adding a request.
    const std::lock_guard lock(m_lock);
    return m_requests;
}

void TLoopbackChangeServer::ReplyOnce(int Status, const QByteArray &Body)
{
    const std::lock_guard lock(m_lock);
    // Several canned replies are used up in the order given, one per request.
    m_canned.emplace_back(Status, Body);
}

void TLoopbackChangeServer::serve()
{
    for (;;) {
        const int client = ::accept(m_listener, nullptr, nullptr);
        if (client < 0)
            return; // the listener was shut down
        QByteArray head, body;
        if (readRequest(client, head, body)) {
            int status = 200;
            QByteArray reply;
            {
                // Held while answer() runs, since that uses the shared state without locking. It
                // is released before the reply is sent.
                const std::lock_guard lock(m_lock);
                const QByteArray firstLine = head.left(head.indexOf("\r\n"));
                // Recorded before answering, so m_requests.size() in answer() already counts this
                // request. The path is the second word of a line such as "POST /path HTTP/1.1".
                m_requests.push_back({firstLine.split(' ').value(1), header(head, "SOAPAction"), body});
                if (!m_canned.empty()) {
                    status = m_canned.front().first;
                    reply = m_canned.front().second;
                    // A canned reply bypasses answer(), so even a LogIn or LogOut then changes no
                    // presence.
                    m_canned.pop_front();
                } else {
                    reply = answer(body, status);
                }
            }
            const QByteArray response = "HTTP/1.1 " + QByteArray::number(status)
                                        + (status == 200 ? " OK" : " Error")
                                        + "\r\nContent-Type: text/xml; charset=utf-8\r\nConnection: close\r\n"
                                          "Content-Length: "
                                        + QByteArray::number(reply.size()) + "\r\n\r\n" + reply;
            // send() may take only part of the data, so it continues at the offset reached.
            // MSG_NOSIGNAL keeps a client that has gone away from ending the process with SIGPIPE.
            for (qsizetype done = 0; done < response.size();) {
                const ssize_t n = ::send(client, response.constData() + done, size_t(response.size() - done),
                                         MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                done += n;
            }
        }
        ::close(client);
    }
}

// Expects m_lock to be held. Status comes in as 200 and is changed only where a fault is returned.
QByteArray TLoopbackChangeServer::answer(const QByteArray &Body, int &Status)
{
    soap::TSoapMessage call;
    if (!soap::ReadMessage(Body, call)) {
        Status = 500;
        return soap::WriteFault(QStringLiteral("Bad request"));
    }
    const std::pair<int, int> who{call.Integers[QStringLiteral("UserID")], call.Integers[QStringLiteral("DataID")]};
    if (call.Operation == QLatin1String("LogIn")) {
        // insert() reports false if this user is already present for this database; the same user
        // in another database is a different pair.
        if (!m_present.insert(who).second) {
            Status = 500;
            return soap::WriteFault(QStringLiteral("The user is already logged on!"));
        }
        m_pending[who].Clear();
        return soap::WriteResponse(call.Operation, nullptr);
    }
    if (call.Operation == QLatin1String("LogOut")) {
        m_present.erase(who);
        m_pending.erase(who);
        return soap::WriteResponse(call.Operation, nullptr);
    }
    if (call.Operation == QLatin1String("Exchange")) {
        // With (1, 1234), (2, 1234) and (3, 99) present, a change from user 1 goes to user 2
        // alone.
        for (const auto &other : m_present)
            if (other.second == who.second && other.first != who.first)
                for (const TChangeItem &item : call.ChangeList)
                    m_pending[other].Add(item.OID, item.Name, item.UpdateType);
        TChangeList own = m_pending[who].Extract();
        // Extract leaves the entries in the collection, so without this the next Exchange would
        // deliver them again.
        m_pending[who].Clear();
        // Replies alternate between inline items and references, as services differ there.
        return soap::WriteResponse(call.Operation, &own, m_requests.size() % 2 == 0);
    }
    Status = 500;
    return soap::WriteFault(QStringLiteral("Unknown operation"));
}

} // namespace kv::test
