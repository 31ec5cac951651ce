/*
 * Logs on to a web service over HTTPS, asks it for levels and renders the JSON answers as indented
 * text in a memo. A login leaves the token, its type and the organisation id in members, and the
 * levels request builds its header and filters from them, so a login has to come first. Both
 * requests fill a TExchange and hand it to Send, which blocks in a local event loop until the
 * reply ends. The exchange holds a shown copy of headers and fields beside the real ones. What
 * goes to the memo passes through Masked, which replaces secrets by their current values.
 */
#include "app/shell/FrmTestCloud.h"

#include "app/shell/StdFunctions.h"
#include "persistence/settings/SecretKeys.h"
#include "platform/rtl/Translate.h"

#include <QDateTime>
#include <QEventLoop>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

namespace kv {

namespace {

// The mask has a fixed length, so the shown text does not give away how long the hidden value is.
const QString kMask = QStringLiteral("********");
// Both limits are in milliseconds and go to the transfer timeout of the request, which ends a
// transfer that moves no bytes for that long. It is not a limit on the total time of an answer
// that keeps arriving.
constexpr int kLoginTimeout = 3000;
constexpr int kLevelsTimeout = 25000;

// A form or query field: the name, and the value percent-encoded whole, so that "&", "=" or "+"
// typed into a value arrive as part of it.
QByteArray EncodedField(const QString &Name, const QString &Value)
{
    // A value "a&b" goes out as "a%26b" and a space as "%20". The "=" is added after the encoding,
    // so the one bare "=" in a field is the separator.
    return QUrl::toPercentEncoding(Name, "._") + '=' + QUrl::toPercentEncoding(Value);
}

// Serves both as the form body of the login and as the query of the levels request. The pairs keep
// the order of the list.
QByteArray JoinedFields(const QList<std::pair<QString, QString>> &Fields)
{
    QByteArray out;
    for (const auto &[name, value] : Fields) {
        // Each field holds at least its "=", so out is empty before the first field alone. The
        // pairs (a, 1) and (b, empty) give "a=1&b=".
        if (!out.isEmpty())
            out += '&';
        out += EncodedField(name, value);
    }
    return out;
}

QString Indent(int Depth)
{
    // Two spaces per level: depth 3 gives six. A negative depth counts as 0, because a negative
    // length must not reach the string constructor.
    return QString(2 * std::max(Depth, 0), QLatin1Char(' '));
}

// The renderer ends its lines with CR LF. Both requests turn these into a plain line feed before
// the text goes to the memo; another caller of ParseJSONToDisplayStr gets the CR LF form.
const QString kCRLF = QStringLiteral("\r\n");

} // namespace

TCloudServiceSettings TCloudServiceSettings::FromInstallation()
{
    // The values fill the struct by position, so their order must match the members: address,
    // client id, secret. The secret is stored encoded and is decoded here, so the struct holds it
    // in plain text.
    return {InstallationSetting(QStringLiteral("CloudServiceURL")), InstallationSetting(QStringLiteral("CloudClientID")),
            TSecretKeys::DecodeMarked(InstallationSetting(QStringLiteral("CloudClientSecret")), TSecretKeys::StoredSecretKey())};
}

// One request as the window shows it and as it goes out.
struct TTestCloudForm::TExchange {
    // Send posts the body when this is "POST"; any other value goes out as a GET, and then Body is
    // not used.
    QByteArray Method;
    QUrl Url;
    QList<std::pair<QByteArray, QByteArray>> Headers;
    // ShownHeaders and ShownFields are display copies, written by hand next to Headers and Body. A
    // header or field added to the request must be added here too, with its secret masked, or the
    // dump will not show it.
    QStringList ShownHeaders;
    QStringList ShownFields;
    QByteArray Body;
    int Timeout = 0;
    // Filled for failed replies as well, since Send reads the body before it looks at the error.
    QByteArray Answer;
    // Set when Send returns false, and then shown at the top of ErrorDump.
    QString Error;
};

// Builds the whole window in code. The widgets and the network manager get this window as parent
// and are destroyed with it, so nothing here is deleted by hand.
TTestCloudForm::TTestCloudForm(QWidget *Owner, TCloudServiceSettings Settings)
    : TDialogMainBase(QStringLiteral("TestCloudForm"), Owner), m_settings(std::move(Settings)),
      m_network(new QNetworkAccessManager(this))
{
    setWindowTitle(QStringLiteral("TestCloudForm"));
    // Changing a window flag hides a window that is already visible, so it is done here, before
    // the first show.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    const auto edit = [this](const char *Name, const QString &Text) {
        auto *e = new QLineEdit(Text, this);
        e->setObjectName(QString::fromLatin1(Name));
        return e;
    };
    m_organization = edit("edOrganizationID", QStringLiteral("zvr"));
    m_userName = edit("edUserName", QStringLiteral("admin"));
    m_password = edit("edPassword", QString());
    m_password->setEchoMode(QLineEdit::Password);
    // Limits typed and pasted text alike: a password of more than 16 characters is cut to the
    // first 16.
    m_password->setMaxLength(16);
    m_levelType = edit("edLevelType", QStringLiteral("1"));
    m_parentID = edit("edParentID", QString());
    m_issuedAt = new QLabel(QStringLiteral("N/A"), this);
    m_issuedAt->setObjectName(QStringLiteral("Label9"));
    m_expiresAt = new QLabel(QStringLiteral("N/A"), this);
    m_expiresAt->setObjectName(QStringLiteral("Label10"));
    m_log = new QListWidget(this);
    m_log->setObjectName(QStringLiteral("ListBox1"));
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const auto button = [this](const char *Name, const QString &Caption) {
        auto *b = new QPushButton(Caption, this);
        b->setObjectName(QString::fromLatin1(Name));
        // In a dialog, push buttons are auto-default, and Enter in an edit field would press one
        // of them. Turned off, a request starts by an explicit click on its button.
        b->setAutoDefault(false);
        return b;
    };
    m_login = button("btLogin", QStringLiteral("LOGIN"));
    m_getLevels = button("btGetLevels", QStringLiteral("Get Levels"));
    QPushButton *close = button("btClose", QStringLiteral("Close"));

    auto *form = new QFormLayout;
    form->addRow(new QLabel(ResourceString("Login to ZVR Cloud"), this));
    form->addRow(ResourceString("Organization ID:"), m_organization);
    form->addRow(ResourceString("Username:"), m_userName);
    form->addRow(ResourceString("Password:"), m_password);
    form->addRow(m_login);
    form->addRow(ResourceString("Issued at:"), m_issuedAt);
    form->addRow(ResourceString("Expires at:"), m_expiresAt);
    form->addRow(ResourceString("LevelType:"), m_levelType);
    form->addRow(QStringLiteral("ParentID"), m_parentID);
    form->addRow(m_getLevels);
    form->addRow(close);
    auto *grid = new QGridLayout(this);
    grid->addLayout(form, 0, 0);
    grid->addWidget(m_log, 1, 0);
    // The memo spans both rows of column 1, beside the form and the log, and the column stretch
    // gives it the extra width when the window grows.
    grid->addWidget(m_memo, 0, 1, 2, 1);
    grid->setColumnStretch(1, 1);
    resize(900, 600);

    connect(m_login, &QPushButton::clicked, this, &TTestCloudForm::LoginToZVRCloud);
    connect(m_getLevels, &QPushButton::clicked, this, &TTestCloudForm::GetlevelsFromZVRCloud);
    connect(close, &QPushButton::clicked, this, [this] {
        // The parsed answers are emptied before the dialog ends, so they do not stay in memory
        // while the closed window object lives on.
        m_loginDocument.Clear();
        m_levelsDocument.Clear();
        accept();
    });
}

TTestCloudForm::~TTestCloudForm() = default;

// Each show starts with an empty memo and empty documents. The token, its type and the
// organisation id are kept, so levels can be requested after a reopening without a new login.
void TTestCloudForm::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    m_memo->clear();
    m_loginDocument.Clear();
    m_levelsDocument.Clear();
}

QString TTestCloudForm::TimeNowMSec()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz"));
}

QString TTestCloudForm::CombinedURLStr(const QString &URL, const QStringList &Parameters)
{
    // The parameters are joined as they are given, without encoding, so the caller must pass them
    // encoded. "u" with "a=1" and "b=2" gives "u?a=1&b=2"; an empty list gives "u" with no
    // question mark.
    return Parameters.isEmpty() ? URL : URL + QLatin1Char('?') + Parameters.join(QLatin1Char('&'));
}

void TTestCloudForm::Log(const QString &Text)
{
    // Inserting at index 0 keeps the newest entry on top. The texts passed in begin with a space,
    // which separates them from the time.
    m_log->insertItem(0, TimeNowMSec() + Text);
}

QString TTestCloudForm::Header() const
{
    return QStringLiteral("************** ") + TimeNowMSec() + QStringLiteral(" ************** Indy Version: ")
           + QString::fromLatin1(qVersion());
}

// Works on its own copy of the text and replaces every occurrence of each secret. The password is
// read from the edit field at the time of the call, so it is the text now in the field that is
// covered.
QString TTestCloudForm::Masked(QString Text) const
{
    // The credential is rebuilt just as the login sends it, since the Base64 form does not contain
    // the secret as readable text: "id:secret" is sent as "aWQ6c2VjcmV0". Both places must build
    // it the same way, or the mask would miss it.
    const QString credential =
        QString::fromLatin1((m_settings.ClientID + QLatin1Char(':') + m_settings.ClientSecret).toUtf8().toBase64());
    // Empty values are skipped because replacing an empty string would insert the mask between all
    // characters. That is the normal case for the token before the first login.
    for (const QString &secret : {m_accessToken, credential, m_settings.ClientSecret, m_password->text()})
        if (!secret.isEmpty())
            Text.replace(secret, kMask);
    return Text;
}

QString TTestCloudForm::ErrorDump(const QString &Error, const TExchange &Exchange) const
{
    // Built from the shown copies and the address without its query; the fields below it list the
    // same parameters. The whole text is masked once more, since the error text can quote parts of
    // the request.
    return Masked(Header() + QStringLiteral("\n\n") + Error + QStringLiteral("\n\n") + Exchange.ShownHeaders.join(QLatin1Char('\n'))
                  + QStringLiteral("\n\n") + Exchange.Url.toString(QUrl::RemoveQuery) + QStringLiteral("\n\n")
                  + Exchange.ShownFields.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

// The caller fills in method, address, headers, body and timeout first. On return either Answer
// holds the body and the result is true, or Error holds a text for the window.
bool TTestCloudForm::Send(TExchange &Exchange)
{
    if (Exchange.Url.scheme() != QLatin1String("https") || Exchange.Url.host().isEmpty()) {
        Exchange.Error = QStringLiteral("The service address must be an https address: ") + m_settings.BaseURL;
        return false;
    }
    QNetworkRequest request(Exchange.Url);
    // Scheme, host and port must all stay the same for a redirect to be followed; a redirect to
    // another origin ends the reply with an error.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(Exchange.Timeout);
    for (const auto &[name, value] : Exchange.Headers)
        request.setRawHeader(name, value);
    QNetworkReply *reply = Exchange.Method == "POST" ? m_network->post(request, Exchange.Body) : m_network->get(request);
    // The buttons stay off while the window waits for the answer: the loop would run a second request.
    m_login->setEnabled(false);
    m_getLevels->setEnabled(false);
    // The loop lets the network and the painting go on while this method waits, so the callers can
    // be written as straight code. User input is held back until the loop ends.
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished will not signal again, and the loop would then wait
    // forever, so it is entered just for a reply still under way.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_login->setEnabled(true);
    m_getLevels->setEnabled(true);
    Exchange.Answer = reply->readAll();
    const bool ok = reply->error() == QNetworkReply::NoError;
    if (!ok) {
        // Without an HTTP answer, as on a timeout or a failed name lookup, the attribute is empty
        // and the status 0, and the prefix is left out. A refused login gives "HTTP/1.1 401 " and
        // then the text of the reply.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        Exchange.Error = (status ? QStringLiteral("HTTP/1.1 %1 ").arg(status) : QString()) + reply->errorString();
    }
    // The manager owns its replies until it is destroyed itself, so each one is released here. Its
    // body and error have been copied out by now.
    reply->deleteLater();
    return ok;
}

void TTestCloudForm::LoginToZVRCloud()
{
    // Logged before the request starts, so the times of this and the next entry show how long the
    // service took.
    Log(QStringLiteral(" >> Logging in ... [") + m_organization->text() + QStringLiteral("; ") + m_userName->text() + QLatin1Char(']'));
    TExchange exchange;
    exchange.Method = "POST";
    exchange.Url = QUrl(m_settings.BaseURL + QStringLiteral("/token"));
    exchange.Timeout = kLoginTimeout;
    const QByteArray credential = (m_settings.ClientID + QLatin1Char(':') + m_settings.ClientSecret).toUtf8().toBase64();
    exchange.Headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept", "application/json"},
                        {"Authorization", "Basic " + credential}};
    exchange.ShownHeaders = {QStringLiteral("Content-Type: application/x-www-form-urlencoded"),
                             QStringLiteral("Accept: application/json"), QStringLiteral("Authorization: Basic ") + kMask};
    // One list feeds both the body and the shown fields, so the two cannot drift apart. The shown
    // copy swaps the value of "password" for the mask.
    const QList<std::pair<QString, QString>> fields = {{QStringLiteral("grant_type"), QStringLiteral("password")},
                                                       {QStringLiteral("ZVR.OrganizationCode"), m_organization->text()},
                                                       {QStringLiteral("username"), m_userName->text()},
                                                       {QStringLiteral("password"), m_password->text()}};
    exchange.Body = JoinedFields(fields);
    for (const auto &[name, value] : fields)
        exchange.ShownFields << name + QLatin1Char('=') + (name == QLatin1String("password") ? kMask : value);

    if (!Send(exchange)) {
        m_memo->setPlainText(ErrorDump(exchange.Error, exchange));
        return;
    }
    Log(QStringLiteral(" >> Authorization received ... "));
    const QString answer = QString::fromUtf8(exchange.Answer);
    try {
        m_loginDocument.Parse(answer);
        // These three members are what GetlevelsFromZVRCloud uses later. They must be set before
        // the dump is masked below, so that Masked knows the new token.
        m_accessToken = m_loginDocument.Values(QStringLiteral("access_token")).AsString();
        m_tokenType = m_loginDocument.Values(QStringLiteral("token_type")).AsString();
        m_organizationID = m_loginDocument.Values(QStringLiteral("organization_ID")).AsString();
        const QString issued = m_loginDocument.Values(QStringLiteral("issued_at_offset")).AsString();
        // The form with milliseconds is tried first, then the one without. If neither fits, both
        // labels keep their earlier text and the login still counts.
        QDateTime at = QDateTime::fromString(issued, Qt::ISODateWithMs);
        if (!at.isValid())
            at = QDateTime::fromString(issued, Qt::ISODate);
        if (at.isValid()) {
            const QDateTime local = at.toLocalTime();
            const int offset = local.offsetFromUtc() / 60;
            m_issuedAt->setText(QLocale().toString(local, QLocale::ShortFormat));
            m_expiresAt->setText(QString::number(offset / 60) + QStringLiteral(" - ") + QString::number(offset % 60));
        }
        // The new dump is put above what the memo held, so repeated logins build up a history. The
        // levels request and the error dumps replace the memo instead.
        const QString previous = m_memo->toPlainText();
        const QString dump = Header() + QStringLiteral("\n\n") + ParseJSONToDisplayStr(m_loginDocument).replace(kCRLF, QStringLiteral("\n"))
                             + QStringLiteral("\n\n") + answer + QStringLiteral("\n\n") + exchange.ShownHeaders.join(QLatin1Char('\n'))
                             + QStringLiteral("\n\n") + exchange.Url.toString() + QStringLiteral("\n\n")
                             + exchange.ShownFields.join(QLatin1Char('\n')) + QLatin1Char('\n') + previous;
        // The raw answer and the first line both contain the token, so the text is masked as a
        // whole at the end and not piece by piece.
        m_memo->setPlainText(Masked(QStringLiteral(">>>>>  Access Token : ") + m_accessToken + QStringLiteral("  <<<<<\n") + dump));
    } catch (const Exception &e) {
        m_memo->setPlainText(ErrorDump(e.Message(), exchange));
    }
}

void TTestCloudForm::GetlevelsFromZVRCloud()
{
    Log(QStringLiteral(" >> Get Levels ... "));
    TExchange exchange;
    exchange.Method = "GET";
    exchange.Timeout = kLevelsTimeout;
    // The real header joins the type and token of the last login. The shown one has the mask for
    // the token, or nothing in its place when there is none, which tells the two cases apart in
    // the dump.
    exchange.Headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept", "application/json"},
                        {"Authorization", (m_tokenType + QLatin1Char(' ') + m_accessToken).toUtf8()}};
    exchange.ShownHeaders = {QStringLiteral("Content-Type: application/x-www-form-urlencoded"),
                             QStringLiteral("Accept: application/json"),
                             QStringLiteral("Authorization: ") + m_tokenType + QLatin1Char(' ') + (m_accessToken.isEmpty() ? QString() : kMask)};
    // Empty level type and parent fields are left out of the query, while the organisation and the
    // coordinates flag are sent each time. With level type 1 and no parent, the query begins
    // "filters.levelType=1&filters.organizationID=".
    QList<std::pair<QString, QString>> parameters;
    if (!m_levelType->text().isEmpty())
        parameters.append({QStringLiteral("filters.levelType"), m_levelType->text()});
    if (!m_parentID->text().isEmpty())
        parameters.append({QStringLiteral("filters.parentsIds"), m_parentID->text()});
    parameters.append({QStringLiteral("filters.organizationID"), m_organizationID});
    parameters.append({QStringLiteral("filters.includeCoordinates"), QStringLiteral("true")});
    for (const auto &[name, value] : parameters)
        exchange.ShownFields << name + QLatin1Char('=') + value;
    exchange.Url = QUrl(m_settings.BaseURL + QStringLiteral("/api/Levels"));
    // The text is already encoded, so strict mode takes it as it stands and does not try to repair
    // stray characters. The query is set apart from the address so that the dumps can leave it
    // out.
    exchange.Url.setQuery(QString::fromLatin1(JoinedFields(parameters)), QUrl::StrictMode);

    if (!Send(exchange)) {
        m_memo->setPlainText(ErrorDump(exchange.Error, exchange));
        return;
    }
    Log(QStringLiteral(" >> Levels received ... "));
    try {
        // The document is a member and is filled again by each request. An error thrown while
        // parsing or rendering ends in the dump below, in place of the levels.
        m_levelsDocument.Parse(QString::fromUtf8(exchange.Answer));
        Log(QStringLiteral(" >> Levels parsed ... "));
        m_memo->setPlainText(Masked(Header() + QStringLiteral("\n\n")
                                    + ParseJSONToDisplayStr(m_levelsDocument).replace(kCRLF, QStringLiteral("\n"))
                                    + QStringLiteral("\n\n") + exchange.ShownHeaders.join(QLatin1Char('\n')) + QStringLiteral("\n\n")
                                    + exchange.Url.toString(QUrl::RemoveQuery) + QStringLiteral("\n\n")
                                    + exchange.ShownFields.join(QLatin1Char('\n')) + QLatin1Char('\n')));
        Log(QStringLiteral(" >> Levels displayed ... "));
    } catch (const Exception &e) {
        m_memo->setPlainText(ErrorDump(e.Message(), exchange));
    }
}

// ---- display rendering ----------------------------------------------------------------------------

QString TTestCloudForm::ParseJSONToDisplayStr(TJsonObject &Document)
{
    Log(QStringLiteral(" >> Start local parse ... "));
    // The depth is shared by reference through the recursion. Each call of ParseObject and
    // ParseArray must leave it as it found it, or the lines after it would be indented wrongly.
    int depth = 0;
    QString text = ParseObject(Document, depth);
    Log(QStringLiteral(" >> End local parse ... "));
    return text;
}

QString TTestCloudForm::ParseObject(TJsonObject &Object, int &Depth)
{
    QString out;
    // A nested object starts on a new line under its name; the outermost one has no line to end.
    if (Depth > 0)
        out += kCRLF;
    // The depth rises twice, once for the brace and once for the pairs. The outermost object has
    // its braces at two spaces and its pairs at four; an object inside it has them at six and
    // eight.
    ++Depth;
    out += Indent(Depth) + QLatin1Char('{') + kCRLF;
    ++Depth;
    for (int i = 0; i < Object.Count(); ++i) {
        TJsonPair &pair = Object.Pairs(i);
        TJsonValue &value = pair.Value();
        switch (value.ValueType()) {
        case TJsonValueType::jvNull:
            out += Indent(Depth) + pair.Name() + QStringLiteral(" : null") + kCRLF;
            break;
        case TJsonValueType::jvString:
        case TJsonValueType::jvNumber:
        case TJsonValueType::jvBoolean:
            out += Indent(Depth) + pair.Name() + QStringLiteral(" : ") + value.AsString() + kCRLF;
            break;
        case TJsonValueType::jvObject:
            // ParseObject begins with the line end itself, so the name is added without a
            // separator. An array stays on the line of its name and gets " : " first.
            out += Indent(Depth) + pair.Name() + ParseObject(value.AsObject(), Depth);
            break;
        case TJsonValueType::jvArray:
            out += Indent(Depth) + pair.Name() + QStringLiteral(" : ") + ParseArray(value.AsArray(), Depth);
            break;
        case TJsonValueType::jvNone:
            out += kCRLF;
            break;
        }
    }
    --Depth;
    out += Indent(Depth) + QLatin1Char('}') + kCRLF;
    --Depth;
    return out;
}

QString TTestCloudForm::ParseArray(TJsonArray &Array, int &Depth)
{
    ++Depth;
    // The number of items stands right after the bracket, so an empty array reads " [ List no:
    // 0]".
    QString out = QStringLiteral(" [ List no: ") + QString::number(Array.Count());
    bool lastWasObject = false;
    for (int i = 0; i < Array.Count(); ++i) {
        TJsonValue &item = Array.Items(i);
        lastWasObject = false;
        if (item.ValueType() == TJsonValueType::jvObject) {
            out += ParseObject(item.AsObject(), Depth);
            lastWasObject = true;
        } else if (item.ValueType() == TJsonValueType::jvArray) {
            out += ParseArray(item.AsArray(), Depth);
        }
    }
    // After an object the closing bracket goes on a line of its own at the array's depth;
    // otherwise it follows directly. The flag is reset for each item, so the last item decides.
    if (lastWasObject)
        out += kCRLF + Indent(Depth);
    out += QStringLiteral("]") + kCRLF;
    --Depth;
    return out;
}

} // namespace kv
