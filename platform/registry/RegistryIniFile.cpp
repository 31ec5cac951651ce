/*
 * Maps the INI-file interface onto a single TRegistry member. Reads reopen the section's key
 * read-only, writes reopen it writable and create it when needed, so the key that is open changes
 * from call to call. No method relies on the key an earlier call left open, because each path is
 * built from the root.
 */
#include "platform/registry/RegistryIniFile.h"

#include "platform/rtl/Translate.h"

namespace kv {

TRegistryIniFile::TRegistryIniFile(const QString &keyPath, TRootKey root) : TCustomIniFile(keyPath)
{
    m_reg.SetRootKey(root);
}

TRegistryIniFile::~TRegistryIniFile() = default;

QString TRegistryIniFile::sectionPath(const QString &section) const
{
    // The leading backslash makes the path start at the root; without it m_reg would resolve it
    // below whichever key the last call left open.
    return u'\\' + FileName() + u'\\' + section;
}

bool TRegistryIniFile::openSection(const QString &section) const
{
    return m_reg.OpenKeyReadOnly(sectionPath(section));
}

QString TRegistryIniFile::ReadString(const QString &section, const QString &ident, const QString &defaultValue) const
{
    if (!openSection(section))
        return defaultValue;
    // The type is asked first because m_reg.ReadString raises on an integer value, while this
    // interface has to return text or the default.
    switch (m_reg.GetDataType(ident)) {
    case TRegDataType::rdString:
    case TRegDataType::rdExpandString: return m_reg.ReadString(ident);
    case TRegDataType::rdInteger: return QString::number(m_reg.ReadInteger(ident));
    default: return defaultValue;
    }
}

void TRegistryIniFile::WriteString(const QString &section, const QString &ident, const QString &value)
{
    if (!m_reg.OpenKey(sectionPath(section), true))
        throw ERegistryException(ResourceString("Failed to create key %1").arg(sectionPath(section)));
    m_reg.WriteString(ident, value);
}

int TRegistryIniFile::ReadInteger(const QString &section, const QString &ident, int defaultValue) const
{
    if (openSection(section) && m_reg.GetDataType(ident) == TRegDataType::rdInteger)
        return m_reg.ReadInteger(ident);
    // Reached for a missing section or value as well as for text, so a string "12" still goes
    // through the base class's parsing.
    return TCustomIniFile::ReadInteger(section, ident, defaultValue);
}

void TRegistryIniFile::WriteInteger(const QString &section, const QString &ident, int value)
{
    if (!m_reg.OpenKey(sectionPath(section), true))
        throw ERegistryException(ResourceString("Failed to create key %1").arg(sectionPath(section)));
    // Keeps text as text: over a string "1", writing 5 stores "5". A missing value, or one of
    // another type, becomes a true integer.
    if (m_reg.GetDataType(ident) == TRegDataType::rdString)
        m_reg.WriteString(ident, QString::number(value));
    else
        m_reg.WriteInteger(ident, value);
}

QStringList TRegistryIniFile::ReadSection(const QString &section) const
{
    return openSection(section) ? m_reg.GetValueNames() : QStringList();
}

QStringList TRegistryIniFile::ReadSections() const
{
    return m_reg.OpenKeyReadOnly(u'\\' + FileName()) ? m_reg.GetKeyNames() : QStringList();
}

QStringList TRegistryIniFile::ReadSectionValues(const QString &section) const
{
    QStringList lines;
    for (const QString &ident : ReadSection(section))
        lines.append(ident + u'=' + ReadString(section, ident, QString()));
    return lines;
}

void TRegistryIniFile::EraseSection(const QString &section)
{
    // Lets go of the open key first, as it may be the section about to be deleted.
    m_reg.CloseKey();
    m_reg.DeleteKey(sectionPath(section));
}

void TRegistryIniFile::DeleteKey(const QString &section, const QString &ident)
{
    if (m_reg.OpenKey(sectionPath(section), false))
        m_reg.DeleteValue(ident);
}

bool TRegistryIniFile::SectionExists(const QString &section) const
{
    return m_reg.KeyExists(sectionPath(section));
}

bool TRegistryIniFile::ValueExists(const QString &section, const QString &ident) const
{
    return openSection(section) && m_reg.ValueExists(ident);
}

void TRegistryIniFile::UpdateFile() {}

} // namespace kv
