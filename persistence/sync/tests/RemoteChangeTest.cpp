// The change service client against a loopback service: the messages carry the service's namespace
// and SOAP action, replies are read inline or through references, faults and HTTP errors raise with
// their text, and two managers exchange through the service.
#include "persistence/sync/ChangeIntf.h"
#include "persistence/sync/ChangeManager.h"
#include "persistence/sync/RemoteChange.h"
#include "persistence/sync/tests/LoopbackChangeServer.h"
#include "persistence/sync/tests/SyncTestSupport.h"

#include <gtest/gtest.h>

using namespace kv;
using namespace kv::test;

namespace {

constexpr auto U = TUpdateType::utUpdate;
constexpr auto I = TUpdateType::utInsert;
constexpr auto D = TUpdateType::utDelete;

struct TReceived {
    int OID;
    QString Name;
    TUpdateType Kind;
    bool operator==(const TReceived &) const = default;
};

// User and database together form the identity at the service, so two changers made with the same
// UserID count as one client there.
TRemoteChanger changer(const QString &Server, int UserID)
{
    TRemoteChanger c;
    c.Path = Server;
    c.UserID = UserID;
    c.DataID = 1234;
    return c;
}

TEST(RemoteChangeTest, ServiceAddresses)
{
    const std::pair<const char *, const char *> cases[] = {
        {"srv01", "http://srv01/ZVRNotifyer.dll/soap/IZVRChange"},
        {"srv01:8080/scripts", "http://srv01:8080/scripts/ZVRNotifyer.dll/soap/IZVRChange"},
        {"http://srv01/scripts", "http://srv01/scripts/ZVRNotifyer.dll/soap/IZVRChange"},
        {"https://srv01/scripts", "https://srv01/scripts/ZVRNotifyer.dll/soap/IZVRChange"},
    };
    for (const auto &[server, address] : cases)
        EXPECT_EQ(TRemoteChanger::ServiceAddress(QString::fromLatin1(server)), QString::fromLatin1(address)) << server;
}

TEST(RemoteChangeTest, CallsCarryTheNamespaceActionAndAnEmptyListWhenNothingIsQueued)
{
    TLoopbackChangeServer server;
    TRemoteChanger c = changer(server.Server(), 7);
    // Each call returns only after its reply, and the server records a request before answering,
    // so both are in the copy taken below, the log-in first.
    c.LogIn();
    c.Exchange();
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Path, QByteArray("/ZVRNotifyer.dll/soap/IZVRChange"));
    // The double quotes belong to the header's value, as SOAP 1.1 sends the action as a quoted
    // URI.
    EXPECT_EQ(requests[0].SoapAction, QByteArray("\"urn:ChangeIntf-IZVRChange#LogIn\""));
    EXPECT_EQ(requests[1].SoapAction, QByteArray("\"urn:ChangeIntf-IZVRChange#Exchange\""));
    const QByteArray &body = requests[1].Body;
    EXPECT_TRUE(body.contains("xmlns:NS1=\"urn:ChangeIntf-IZVRChange\"")) << body.constData();
    // The closing quote matters: without it the longer urn:ChangeIntf-IZVRChange would match too,
    // and the namespace of the types would go unchecked.
    EXPECT_TRUE(body.contains("urn:ChangeIntf\"")) << body.constData();
    EXPECT_TRUE(body.contains("encoding=\"UTF-8\"")) << body.constData();
    soap::TSoapMessage call;
    ASSERT_TRUE(soap::ReadMessage(body, call));
    EXPECT_EQ(call.Operation, QStringLiteral("Exchange"));
    EXPECT_EQ(call.Integers[QStringLiteral("UserID")], 7);
    EXPECT_EQ(call.Integers[QStringLiteral("DataID")], 1234);
    // Tells an empty list that was sent from a list that was left out.
    EXPECT_TRUE(call.HasChangeList);
    EXPECT_TRUE(call.ChangeList.empty());
    // The service refuses a second presence of the user, and the fault's text is raised.
    try {
        // The pair (7, 1234) is still present from the first log-in. The service answers with
        // status 500, yet the message is the fault's text and not the HTTP error.
        c.LogIn();
        FAIL() << "the second log-in was accepted";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("The user is already logged on!"));
    }
}

TEST(RemoteChangeTest, RepliesMergeByClassAndKey)
{
    TLoopbackChangeServer server;
    // Three items give two changes: TLevel 5 merges from update and delete to a delete, while
    // TBasisModel 5 is another class and keeps its insert.
    const TChangeList reply = {{5, QStringLiteral("TLevel"), U}, {5, QStringLiteral("TLevel"), D},
                               {5, QStringLiteral("TBasisModel"), I}};
    for (bool multiRef : {false, true}) {
        // Queued before the call it is meant for. As the reply is canned, no log-in is needed.
        server.ReplyOnce(200, soap::WriteResponse(QStringLiteral("Exchange"), &reply, multiRef));
        // A new changer for each form, so that nothing from the inline pass can satisfy the checks
        // of the reference pass.
        TRemoteChanger c = changer(server.Server(), 7);
        c.Exchange();
        ASSERT_EQ(c.Changes.GetCount(), 2) << multiRef;
        EXPECT_EQ(c.Changes.FindItem(5, QStringLiteral("TLevel"))->UpdateType, D);
        EXPECT_EQ(c.Changes.FindItem(5, QStringLiteral("TBasisModel"))->UpdateType, I);
    }
}

TEST(RemoteChangeTest, FaultsHttpErrorsAndBadRepliesRaiseWithTheirText)
{
    TLoopbackChangeServer server;
    // A fault's text takes precedence over its status 500, while an error without a fault reports
    // the number. Status 200 is not enough: the body must be a SOAP message and must answer the
    // operation called, so a well-formed reply to LogIn is refused for Exchange.
    const std::tuple<int, QByteArray, QString> cases[] = {
        {500, soap::WriteFault(QStringLiteral("Database 1234 is unknown")), QStringLiteral("Database 1234 is unknown")},
        {404, QByteArray("not here"), QStringLiteral("HTTP error 404")},
        {200, QByteArray("<x/>"), QStringLiteral("The change service sent no valid reply to Exchange")},
        {200, soap::WriteResponse(QStringLiteral("LogIn"), nullptr),
         QStringLiteral("The change service sent no valid reply to Exchange")},
    };
    for (const auto &[status, body, text] : cases) {
        server.ReplyOnce(status, body);
        TRemoteChanger c = changer(server.Server(), 7);
        try {
            c.Exchange();
            // Records the failure and goes on, where FAIL() would leave the test and skip the
            // remaining cases.
            ADD_FAILURE() << "no exception for " << text.toStdString();
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), text);
        }
    }
    // No service is expected on port 1, so this covers a call that never gets a connection. Only
    // the exception's type is checked.
    TRemoteChanger closed = changer(QStringLiteral("127.0.0.1:1"), 7);
    EXPECT_THROW(closed.LogIn(), Exception);
}

TEST(RemoteChangeTest, TheReaderTakesItemsInlineOrByReference)
{
    // The kind is accepted by name and by number: utDelete in the first item, 2 for an insert in
    // the second. The XML declaration must open the text, so nothing may be put before it inside
    // the literal.
    const QByteArray inlineItems = R"(<?xml version="1.0"?>
<SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
 <SOAP-ENV:Body><NS1:ExchangeResponse xmlns:NS1="urn:ChangeIntf-IZVRChange">
  <ChangeList><item><OID>3</OID><Name>TLevel</Name><UpdateType>utDelete</UpdateType></item>
   <item><OID>-2</OID><Name>TRoom</Name><UpdateType>2</UpdateType></item></ChangeList>
 </NS1:ExchangeResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>)";
    // The list refers to b and then a, while the elements follow as a and then b. The result must
    // keep the order of the references, so OID 3 comes first as in the inline text.
    const QByteArray refItems = R"(<SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/">
 <SOAP-ENV:Body><NS1:ExchangeResponse xmlns:NS1="urn:ChangeIntf-IZVRChange">
  <ChangeList><item href="#b"/><item href="#a"/></ChangeList></NS1:ExchangeResponse>
  <NS2:TChangeItem id="a" xmlns:NS2="urn:ChangeIntf"><OID>-2</OID><Name>TRoom</Name><UpdateType>utInsert</UpdateType></NS2:TChangeItem>
  <NS2:TChangeItem id="b" xmlns:NS2="urn:ChangeIntf"><OID>3</OID><Name>TLevel</Name><UpdateType>3</UpdateType></NS2:TChangeItem>
 </SOAP-ENV:Body></SOAP-ENV:Envelope>)";
    const TChangeList expected = {{3, QStringLiteral("TLevel"), D}, {-2, QStringLiteral("TRoom"), I}};
    for (const QByteArray &text : {inlineItems, refItems}) {
        soap::TSoapMessage m;
        ASSERT_TRUE(soap::ReadMessage(text, m));
        EXPECT_EQ(m.ChangeList, expected);
    }
    // Each variant breaks a valid text in one place: a reference without a target, an unknown
    // kind, a number in exponent form, a name with nested elements. If a pattern here no longer
    // matches the text above, the variant stays valid and the check below fails, so change both
    // together.
    QByteArray badRef = refItems;
    badRef.replace("href=\"#a\"", "href=\"#z\"");
    QByteArray badKind = inlineItems;
    badKind.replace("utDelete", "utRemove");
    QByteArray badOID = inlineItems;
    badOID.replace("<OID>3</OID>", "<OID>3e0</OID>");
    QByteArray deep = inlineItems;
    deep.replace("<Name>TLevel</Name>", "<Name><a><b>TLevel</b></a></Name>");
    for (const QByteArray &text : {badRef, badKind, badOID, deep, QByteArray(), QByteArray("<Envelope/>")}) {
        soap::TSoapMessage m;
        EXPECT_FALSE(soap::ReadMessage(text, m)) << text.constData();
    }
}

TEST(RemoteManagerTest, TwoManagersExchangeThroughTheServiceAndFailuresArriveAsOIDMinusOne)
{
    SyncApp();
    // Declared before the managers and so destroyed after them; they can still reach the service
    // while they are being torn down.
    TLoopbackChangeServer server;
    std::vector<TReceived> first, second;
    auto recorder = [](std::vector<TReceived> &To) {
        return [&To](int OID, const QString &Name, TUpdateType Kind) { To.push_back({OID, Name, Kind}); };
    };
    auto one = TChangeFactory::CreateRemote(recorder(first));
    auto two = TChangeFactory::CreateRemote(recorder(second));
    one->LogIn(1, 1234, server.Server());
    // Both must be logged in before the first run, because the service passes a change only to
    // users present when it arrives.
    two->LogIn(2, 1234, server.Server());
    one->SetInterval(3600 * 1000);
    two->SetInterval(3600 * 1000);
    one->Notify(5, QStringLiteral("TLevel"), U);
    one->Notify(5, QStringLiteral("TBasisModel"), D);
    one->Refresh();
    ASSERT_TRUE(WaitUntil([&] { return !one->Running(); }));
    // Waits for the first manager's run to end, since only then are its changes pending for user
    // 2.
    two->Refresh();
    ASSERT_TRUE(WaitUntil([&] { return !two->Running(); }));
    // Both changes have key 5 but different classes, so they stay two and arrive in the order they
    // were queued.
    EXPECT_EQ(second, (std::vector<TReceived>{{5, QStringLiteral("TLevel"), U}, {5, QStringLiteral("TBasisModel"), D}}));

    // The next request takes this reply whoever sends it, so it is queued only while neither
    // manager is running.
    server.ReplyOnce(500, soap::WriteFault(QStringLiteral("Service stopped")));
    two->Refresh();
    ASSERT_TRUE(WaitUntil([&] { return !two->Running(); }));
    // Two changes from the first run and one failure from the second; checked before back() is
    // used.
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second.back(), (TReceived{-1, QStringLiteral("Service stopped"), TUpdateType::utNone}));
    one->LogOut();
    two->LogOut();
    // The first manager's only run found nothing pending, and its own changes did not come back to
    // it.
    EXPECT_TRUE(first.empty());
}

} // namespace
