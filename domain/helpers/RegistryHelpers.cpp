/*
 * Moves strings between the registry, INI files and string lists. The multi-string functions come
 * in pairs, where the variant with one joined string converts and leaves the registry access to
 * the list variant. The two copy functions mirror each other, reading one store section by section
 * and writing the other, and finish with UpdateFile.
 */
#include "domain/helpers/RegistryHelpers.h"

#include "platform/ini/IniFiles.h"
#include "platform/registry/RegistryIniFile.h"

#include <cerrno>
#include <cstring>

namespace kv {

TRootKey RegRootKeyCurrentUser() { return TRootKey::HKEY_CURRENT_USER; }
TRootKey RegRootKeyLocalMachine() { return TRootKey::HKEY_LOCAL_MACHINE; }

QStringList ReadREG_MULTI_SZ(TRootKey RootKey, const QString &KeyPath, const QString &ValueName)
{
    TRegistry reg;
    reg.SetRootKey(RootKey);
    // The type is checked before reading, so a plain string value gives an empty list, not one
    // string.
    if (!reg.OpenKeyReadOnly(KeyPath) || reg.GetDataType(ValueName) != TRegDataType::rdMultiString)
        return {};
    return reg.ReadMultiString(ValueName);
}

QString ReadREG_MULTI_SZStr(TRootKey RootKey, const QString &KeyPath, const QString &ValueName)
{
    return ReadREG_MULTI_SZ(RootKey, KeyPath, ValueName).join(QString());
}

bool WriteREG_MULTI_SZ(TRootKey RootKey, const QString &KeyPath, const QString &ValueName, const QStringList &Strings)
{
    TRegistry reg;
    reg.SetRootKey(RootKey);
    if (!reg.OpenKey(KeyPath, true))
        return false;
    // Only the write is inside the try: its exception is replaced by an EOSError with code EIO,
    // while one from opening the key passes unchanged.
    try {
        reg.WriteMultiString(ValueName, Strings);
    } catch (const Exception &) {
        RaiseWin32Error(EIO);
    }
    return false;
}

bool WriteREG_MULTI_SZ(TRootKey RootKey, const QString &KeyPath, const QString &ValueName, const QString &Data)
{
    // "a", NUL, "b", NUL splits into "a", "b" and an empty string, which is dropped below; empty
    // Data splits into one empty string and so becomes an empty list.
    QStringList strings = Data.split(QChar(u'\0'));
    if (!strings.isEmpty() && strings.last().isEmpty())
        strings.removeLast(); // the separator after the last string
    return WriteREG_MULTI_SZ(RootKey, KeyPath, ValueName, strings);
}

void RaiseWin32Error(int Code)
{
    throw EOSError(QStringLiteral("System Error.  Code: %1.\r\n%2").arg(Code).arg(QString::fromLocal8Bit(std::strerror(Code))),
                   Code);
}

void CopyIniToRegistry(const QString &IniFileName, const QString &KeyPath)
{
    TMemIniFile ini(IniFileName);
    TRegistryIniFile reg(KeyPath, RegRootKeyCurrentUser());
    // Nothing is deleted beforehand, so values that exist only under KeyPath stay there.
    for (const QString &section : ini.ReadSections())
        for (const QString &ident : ini.ReadSection(section))
            reg.WriteString(section, ident, ini.ReadString(section, ident, QString()));
    reg.UpdateFile();
}

void CopyRegistryToIni(const QString &IniFileName, const QString &KeyPath)
{
    TRegistryIniFile reg(KeyPath, RegRootKeyCurrentUser());
    TMemIniFile ini(IniFileName);
    for (const QString &section : reg.ReadSections())
        for (const QString &ident : reg.ReadSection(section))
            ini.WriteString(section, ident, reg.ReadString(section, ident, QString()));
    // The INI file is held in memory until this call writes it.
    ini.UpdateFile();
}

} // namespace kv
