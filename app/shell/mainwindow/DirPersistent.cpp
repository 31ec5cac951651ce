/*
 * Keeps a most-recent-first list of folders and carries it between runs through the registry.
 * Setting the key replaces the list with the stored one, and the destructor writes it back. Every
 * change to the list by adding or removing ends in changed(), which calls the handler unless an
 * addition is still in progress. The remaining functions shorten a path for display by joining its
 * drive and its last part.
 */
#include "app/shell/mainwindow/DirPersistent.h"

#include "platform/registry/Registry.h"

namespace kv {

namespace {

bool IsSeparator(QChar C) { return C == QLatin1Char('\\') || C == QLatin1Char('/'); }

// Accepts the key with or without a closing backslash: "A\B" and "A\B\" with index 2 both give
// "A\B\2".
QString SubKey(const QString &Key, int Index)
{
    QString path = Key;
    if (!path.endsWith(QLatin1Char('\\')))
        path += QLatin1Char('\\');
    return path + QString::number(Index);
}

} // namespace

TDirPersistent::TDirPersistent(QObject *Owner) : QObject(Owner) {}

// The save relies on SaveToRegistry catching its errors, because an exception leaving a destructor
// ends the program.
TDirPersistent::~TDirPersistent() { SaveToRegistry(); }

void TDirPersistent::SetRegistryKey(const QString &Value)
{
    // An empty key leaves the list as it is and turns saving off.
    m_registryKey = Value;
    if (!m_registryKey.isEmpty()) {
        LoadFromRegistry();
        changed();
    }
}

void TDirPersistent::SetOnChange(std::function<void()> Handler)
{
    m_onChange = std::move(Handler);
    changed();
}

void TDirPersistent::changed()
{
    if (m_onChange && !m_adding)
        m_onChange();
}

void TDirPersistent::AddDirectory(const QString &Folder)
{
    if (Folder.isEmpty())
        return;
    // The flag silences the notification from RemoveDirectory, so the handler never sees the list
    // halfway through the move.
    m_adding = true;
    RemoveDirectory(Folder);
    // The old copy is already gone here, so moving a known folder up costs no other entry. With a
    // count of 4 and five entries, a new folder pushes out the last and the list stays at five.
    if (m_list.size() > m_persistentCount && !m_list.isEmpty())
        m_list.removeLast();
    m_list.prepend(Folder);
    m_adding = false;
    changed();
}

void TDirPersistent::RemoveDirectory(const QString &Folder)
{
    const int index = m_list.indexOf(Folder);
    if (index < 0)
        return;
    m_list.removeAt(index);
    changed();
}

QString TDirPersistent::LastPathPart(const QString &Path)
{
    QString path = Path;
    while (!path.isEmpty() && IsSeparator(path.back()))
        path.chop(1);
    int last = -1;
    for (int i = path.size() - 1; i >= 0 && last < 0; --i)
        if (IsSeparator(path[i]))
            last = i;
    // "C:\Data\Jobs\" gives "\Jobs", but "C:\Jobs" comes back whole, as its only separator belongs
    // to the drive.
    if (last < 0 || (last > 0 && path[last - 1] == QLatin1Char(':')))
        return Path;
    return path.mid(last);
}

QString TDirPersistent::ExtractFileDrive(const QString &Path)
{
    if (Path.size() >= 2 && Path[1] == QLatin1Char(':'))
        return Path.left(2);
    if (Path.size() >= 2 && IsSeparator(Path[0]) && IsSeparator(Path[1])) {
        // Up to the end of the share: the second separator after the leading pair.
        int separators = 0;
        for (int i = 2; i < Path.size(); ++i)
            if (IsSeparator(Path[i]) && ++separators == 2)
                return Path.left(i);
        return Path;
    }
    return {};
}

QString TDirPersistent::GetDisplayName(int Index) const
{
    const QString entry = GetDirectory(Index);
    if (m_stringMaxLenght <= 0 || entry.size() <= m_stringMaxLenght)
        return entry;
    // The ellipsis takes the separator the path itself uses.
    const QChar separator = entry.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/');
    const QString shortened = ExtractFileDrive(entry) + separator + QStringLiteral("...") + LastPathPart(entry);
    // With a limit of 20, "C:\Projects\North\Jobs" (22) becomes "C:\...\Jobs" (11). For "C:\Jobs"
    // the last part is the whole path, so the joined form is longer and the entry itself is
    // returned.
    return shortened.size() < entry.size() ? shortened : entry;
}

void TDirPersistent::LoadFromRegistry()
{
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    m_list.clear();
    if (!registry.OpenKey(m_registryKey, true))
        return;
    const QStringList names = registry.GetKeyNames();
    for (const QString &name : names) {
        TRegistry entry;
        entry.SetRootKey(HKEY_CURRENT_USER);
        QString folder;
        if (entry.OpenKey(m_registryKey + QLatin1Char('\\') + name, true))
            folder = entry.ReadString(QStringLiteral("Dir"));
        // An entry without a readable folder still takes its place as an empty text; saving skips
        // it.
        m_list.append(folder);
    }
}

void TDirPersistent::SaveToRegistry() const
{
    if (m_registryKey.isEmpty())
        return;
    try {
        TRegistry registry;
        registry.SetRootKey(HKEY_CURRENT_USER);
        for (int i = 0; i < m_list.size(); ++i) {
            if (m_list[i].isEmpty())
                continue;
            if (registry.OpenKey(SubKey(m_registryKey, i), true))
                registry.WriteString(QStringLiteral("Dir"), m_list[i]);
            registry.CloseKey();
        }
        // Subkeys of a longer list from an earlier run would bring removed folders back.
        if (!registry.OpenKey(m_registryKey, false))
            return;
        const QStringList names = registry.GetKeyNames();
        registry.CloseKey();
        for (const QString &name : names) {
            bool number = false;
            const int index = name.toInt(&number);
            // With three entries left, subkeys 0 to 2 stay and 3 and above are deleted. Subkeys
            // whose names are not numbers are left alone.
            if (number && index >= m_list.size())
                registry.DeleteKey(m_registryKey + QLatin1Char('\\') + name);
        }
    } catch (const std::exception &) {
        // Not stored, nothing more.
    }
}

} // namespace kv
