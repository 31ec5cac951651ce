#pragma once
// The installation settings of the update server: keys of section "Installation" in the program INI.
// The two passwords are kept in the stored-secret form (TSecretKeys::EncodeMarked).

#include <QString>

namespace kv::updateserver {

inline const QString HostKey = QStringLiteral("UpdateServer");
inline const QString UserNameKey = QStringLiteral("UpdateUserName");
inline const QString PasswordKey = QStringLiteral("UpdatePassword");
inline const QString ProxyUserNameKey = QStringLiteral("UpdateProxyUserName");
inline const QString ProxyPasswordKey = QStringLiteral("UpdateProxyPassword");

} // namespace kv::updateserver
