#pragma once
// The cloud-service test window: logs on to the cloud web service with an organisation, a user and a
// password, receives a bearer token, asks for levels with a few filters and shows what was exchanged.
//
// Only HTTPS is spoken, with the platform's certificate checks; a redirect is followed only within
// the same origin, so the Authorization header never leaves it. The password, the client credential
// and the token are shown as asterisks wherever the window shows a request or an answer, and the log
// names the organisation and the user, never the password.

#include "app/shell/Jsons.h"
#include "app/shell/bases/FormBase.h"

#include <QString>
#include <QStringList>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QNetworkAccessManager;
class QNetworkRequest;
class QPlainTextEdit;
class QPushButton;
class QUrl;

namespace kv {

// Where the service is and how the program identifies itself to it (installation settings).
struct TCloudServiceSettings {
    QString BaseURL;
    QString ClientID;
    QString ClientSecret;
    // "CloudServiceURL", "CloudClientID" and "CloudClientSecret" (a stored secret) of the installation.
    static TCloudServiceSettings FromInstallation();
};

class TTestCloudForm : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TTestCloudForm(QWidget *Owner, TCloudServiceSettings Settings = TCloudServiceSettings::FromInstallation());
    ~TTestCloudForm() override;

    // "LOGIN" and "Get Levels"; both return when the answer or the error is shown.
    void LoginToZVRCloud();
    void GetlevelsFromZVRCloud();

    // The current time as "hh:mm:ss.zzz".
    static QString TimeNowMSec();
    // URL, then "?" and the parameters joined by "&" when there are any.
    static QString CombinedURLStr(const QString &URL, const QStringList &Parameters);
    // The indented display text of a document.
    QString ParseJSONToDisplayStr(TJsonObject &Document);

    const QString &AccessToken() const { return m_accessToken; }
    const QString &OrganizationID() const { return m_organizationID; }

protected:
    void showEvent(QShowEvent *Event) override;

private:
    struct TExchange;
    // Sends a request and waits for its end; false with Error set on any failure.
    bool Send(TExchange &Exchange);
    QString ParseObject(TJsonObject &Object, int &Depth);
    QString ParseArray(TJsonArray &Array, int &Depth);
    void Log(const QString &Text);
    QString Header() const;
    // Text with the password, the credential and the token replaced by asterisks.
    QString Masked(QString Text) const;
    QString ErrorDump(const QString &Error, const TExchange &Exchange) const;

    const TCloudServiceSettings m_settings;
    QNetworkAccessManager *m_network;
    TJsonObject m_loginDocument;
    TJsonObject m_levelsDocument;
    QString m_accessToken;
    QString m_tokenType;
    QString m_organizationID;

    QLineEdit *m_organization;
    QLineEdit *m_userName;
    QLineEdit *m_password;
    QLineEdit *m_levelType;
    QLineEdit *m_parentID;
    QLabel *m_issuedAt;
    QLabel *m_expiresAt;
    QListWidget *m_log;
    QPlainTextEdit *m_memo;
    QPushButton *m_login;
    QPushButton *m_getLevels;
};

} // namespace kv
