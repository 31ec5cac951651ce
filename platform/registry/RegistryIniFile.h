#pragma once
// The INI-file interface over a registry key: sections are its subkeys, keys their values.
// Used to copy whole INI files into the registry and back.

#include "platform/ini/IniFiles.h"
#include "platform/registry/Registry.h"

namespace kv {

class TRegistryIniFile : public TCustomIniFile {
public:
    // keyPath from the root (with or without leading backslash) plays the part of the file name.
    explicit TRegistryIniFile(const QString &keyPath, TRootKey root = TRootKey::HKEY_CURRENT_USER);
    ~TRegistryIniFile() override;

    // String values as they are, integer values as decimal text; defaultValue when absent or of another type.
    QString ReadString(const QString &section, const QString &ident, const QString &defaultValue) const override;
    // Stores a string value, creating the section key; raises ERegistryException when it cannot be written.
    void WriteString(const QString &section, const QString &ident, const QString &value) override;
    // An integer value as it is, a string value parsed as TCustomIniFile does; defaultValue otherwise.
    int ReadInteger(const QString &section, const QString &ident, int defaultValue) const override;
    // Stores an integer value, or decimal text where a string value of that name already is.
    void WriteInteger(const QString &section, const QString &ident, int value) override;
    QStringList ReadSection(const QString &section) const override;
    QStringList ReadSections() const override;
    QStringList ReadSectionValues(const QString &section) const override;
    void EraseSection(const QString &section) override;
    void DeleteKey(const QString &section, const QString &ident) override;
    bool SectionExists(const QString &section) const override;
    bool ValueExists(const QString &section, const QString &ident) const override;
    // Nothing to do: every change is already stored.
    void UpdateFile() override;

private:
    QString sectionPath(const QString &section) const;
    // Opens the key of section for reading; false when it does not exist.
    bool openSection(const QString &section) const;

    mutable TRegistry m_reg;
};

} // namespace kv
