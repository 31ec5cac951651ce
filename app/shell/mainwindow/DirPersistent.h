#pragma once
// The folders used last, newest first, kept in the current user's registry between runs: one
// numbered subkey per entry under RegistryKey, holding the string "Dir". The main window lists the
// customer-database folders it opened with it.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace kv {

class TDirPersistent : public QObject {
    Q_OBJECT
public:
    explicit TDirPersistent(QObject *Owner = nullptr);
    // Saves the list.
    ~TDirPersistent() override;

    // Below HKEY_CURRENT_USER; a non-empty path loads the list at once and fires OnChange.
    const QString &GetRegistryKey() const { return m_registryKey; }
    void SetRegistryKey(const QString &Value);
    // The list holds at most PersistentCount + 1 entries.
    int GetPersistentCount() const { return m_persistentCount; }
    void SetPersistentCount(int Value) { m_persistentCount = Value; }
    // Entries longer than this are shortened for display; 0 or less: never.
    int GetStringMaxLenght() const { return m_stringMaxLenght; }
    void SetStringMaxLenght(int Value) { m_stringMaxLenght = Value; }
    // Fired after every change and when assigned.
    void SetOnChange(std::function<void()> Handler);

    // Moves Folder to the top (an empty text changes nothing) and fires OnChange once.
    void AddDirectory(const QString &Folder);
    // Removes the first entry equal to Folder; fires OnChange when one was removed.
    void RemoveDirectory(const QString &Folder);
    int GetCount() const { return int(m_list.size()); }
    QString GetDirectory(int Index) const { return m_list.value(Index); }
    // Entry Index for a menu caption: drive + "\..." + last folder when longer than the limit and the
    // short form is shorter (POSIX paths have no drive: "/.../last").
    QString GetDisplayName(int Index) const;

    void LoadFromRegistry();
    // Writes every non-empty entry and removes the subkeys of earlier, longer lists, so that a
    // removed folder does not come back. Registry errors are swallowed.
    void SaveToRegistry() const;

    // Drop trailing separators; from the last separator (included) to the end, or the whole path
    // when it has none or a drive colon stands before it.
    static QString LastPathPart(const QString &Path);
    // "C:", the server and share of "\\server\share\...", or empty.
    static QString ExtractFileDrive(const QString &Path);

private:
    void changed();

    QString m_registryKey;
    int m_persistentCount = 0;
    int m_stringMaxLenght = 0;
    std::function<void()> m_onChange;
    QStringList m_list;
    bool m_adding = false;
};

} // namespace kv
