#pragma once
// Registry and INI routines shared by the programs: the two roots every settings reader takes,
// multi-string values, operating-system errors as exceptions, INI files copied to a key and back.

#include "platform/registry/Registry.h"
#include "platform/rtl/Exception.h"

#include <QString>
#include <QStringList>

namespace kv {

// An operating-system error with its code.
class EOSError : public Exception {
public:
    EOSError(const QString &message, int code) : Exception(message), ErrorCode(code) {}
    int ErrorCode;
};

TRootKey RegRootKeyCurrentUser();
TRootKey RegRootKeyLocalMachine();

// The strings of a multi-string value in stored order; empty when the key cannot be opened, the
// value is missing or of another type.
QStringList ReadREG_MULTI_SZ(TRootKey RootKey, const QString &KeyPath, const QString &ValueName);
// The same strings joined without separator.
QString ReadREG_MULTI_SZStr(TRootKey RootKey, const QString &KeyPath, const QString &ValueName);
// Creates the key when missing; a failing write raises EOSError. The result is always false.
bool WriteREG_MULTI_SZ(TRootKey RootKey, const QString &KeyPath, const QString &ValueName, const QStringList &Strings);
// Data in multi-string form: strings separated by NUL characters.
bool WriteREG_MULTI_SZ(TRootKey RootKey, const QString &KeyPath, const QString &ValueName, const QString &Data);

// Raises EOSError "System Error.  Code: <code>." CR LF + the system's message.
[[noreturn]] void RaiseWin32Error(int Code);

// Every value of every section of the INI file as a string value in KeyPath\<section> (current user).
void CopyIniToRegistry(const QString &IniFileName, const QString &KeyPath);
// Every subkey and value under KeyPath (current user) into the INI file.
void CopyRegistryToIni(const QString &IniFileName, const QString &KeyPath);

} // namespace kv
