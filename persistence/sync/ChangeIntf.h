#pragma once
// The change service IZVRChange as the program calls it, and the SOAP 1.1 messages (rpc style, SOAP
// encoding) that carry its calls: namespace "urn:ChangeIntf-IZVRChange", SOAP action
// "urn:ChangeIntf-IZVRChange#<operation>", TChangeItem and TChangeList in "urn:ChangeIntf".
//
// Replies come from the network, so the reader is bounded: a size cap, a fixed nesting depth, no DTD,
// decimal integers only; array items are read inline or through href/id references.

#include "persistence/sync/ChangeList.h"

#include <QByteArray>
#include <QString>

#include <map>

namespace kv {

class IZVRChange {
public:
    virtual ~IZVRChange() = default;
    // Registers the user as present on the customer database; raises Exception when refused.
    virtual void LogIn(int UserID, int DataID) = 0;
    virtual void LogOut(int UserID, int DataID) = 0;
    // Sends ChangeList and replaces it by the changes the other users made since this user's last call.
    virtual void Exchange(int UserID, int DataID, TChangeList &ChangeList) = 0;
};

namespace soap {

inline constexpr char kServiceNamespace[] = "urn:ChangeIntf-IZVRChange";
inline constexpr char kTypesNamespace[] = "urn:ChangeIntf";
// Replies larger than this are refused.
inline constexpr qsizetype kMaxMessageSize = qsizetype(64) << 20;

// The value of the SOAPAction header of an operation (with its quotes).
QByteArray SoapAction(const QString &Operation);

// One call or reply: the operation element (a reply's name ends in "Response"), its integer
// parameters, its change list, or the fault.
struct TSoapMessage {
    QString Operation;
    std::map<QString, int> Integers;
    bool HasChangeList = false;
    TChangeList ChangeList;
    bool Fault = false;
    QString FaultText;
};

// A call of Operation; ChangeList nullptr for an operation without one.
QByteArray WriteCall(const QString &Operation, int UserID, int DataID, const TChangeList *ChangeList);
// The reply to Operation; MultiRef writes the array items as references to items after the reply.
QByteArray WriteResponse(const QString &Operation, const TChangeList *ChangeList, bool MultiRef = false);
QByteArray WriteFault(const QString &Text);
// The message in Content; false when it is no readable SOAP envelope.
bool ReadMessage(const QByteArray &Content, TSoapMessage &Message);

} // namespace soap
} // namespace kv
