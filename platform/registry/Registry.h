#pragma once
// A registry in the manner of the Windows one, for the settings the system keeps per user and per
// machine: keys (names case-insensitive, spelled as created) holding typed values.
//
// Each root lives in one JSON file: readable and repairable by hand, written atomically (QSaveFile)
// under a lock file so that a crash or a second process never leaves half a file; a process rereads
// the file when it changed on disk, so two programs see each other's writes.
//   HKEY_CURRENT_USER:  $KALVORA_REGISTRY_USER, else <GenericConfigLocation>/Kalvora/registry-user.json
//   HKEY_LOCAL_MACHINE: $KALVORA_REGISTRY_MACHINE, else /etc/kalvora/registry-machine.json; when that
//                       cannot be written, <GenericConfigLocation>/Kalvora/registry-machine.json,
//                       which starts as a copy of the machine file.

#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace kv {

KV_DECLARE_EXCEPTION(ERegistryException, Exception)

enum class TRootKey { HKEY_CURRENT_USER = 0, HKEY_LOCAL_MACHINE = 1 };
inline constexpr TRootKey HKEY_CURRENT_USER = TRootKey::HKEY_CURRENT_USER;
inline constexpr TRootKey HKEY_LOCAL_MACHINE = TRootKey::HKEY_LOCAL_MACHINE;

// Type of a stored value; the first five as the Pascal registry class numbers them.
enum class TRegDataType { rdUnknown = 0, rdString = 1, rdExpandString = 2, rdInteger = 3, rdBinary = 4,
                          rdMultiString = 5 };

namespace registry_detail {
class Store;
}

class TRegistry {
public:
    // Starts at HKEY_CURRENT_USER with no key open (values then go to the root itself).
    TRegistry();
    ~TRegistry();
    TRegistry(const TRegistry &) = delete;
    TRegistry &operator=(const TRegistry &) = delete;

    // The root that key paths start from.
    TRootKey RootKey() const { return m_root; }
    // Changes the root; closes the open key.
    void SetRootKey(TRootKey root);
    // Path of the open key from the root, without leading backslash ("" when none is open).
    const QString &CurrentPath() const { return m_currentPath; }

    // Opens key (leading backslash: from the root, else below the open key), creating it when
    // canCreate; false when it does not exist (and !canCreate) or cannot be created.
    bool OpenKey(const QString &key, bool canCreate);
    // Opens an existing key for reading only (writes then raise); false when it does not exist.
    bool OpenKeyReadOnly(const QString &key);
    // Closes the open key; values then go to the root.
    void CloseKey();
    // Creates key and any missing parents; true when it exists afterwards. Raises ERegistryException
    // "Failed to create key X" when the file cannot be written.
    bool CreateKey(const QString &key);
    // Deletes key with all its subkeys and values; false when it does not exist.
    bool DeleteKey(const QString &key);
    // True when key exists.
    bool KeyExists(const QString &key) const;
    // True when the open key has subkeys.
    bool HasSubKeys() const;
    // Names of the open key's subkeys, in creation order.
    QStringList GetKeyNames() const;

    // True when the open key holds a value of that name (case-insensitive).
    bool ValueExists(const QString &name) const;
    // Deletes a value of the open key; false when there is none.
    bool DeleteValue(const QString &name);
    // Names of the open key's values, in creation order.
    QStringList GetValueNames() const;
    // Type of a value; rdUnknown when it does not exist.
    TRegDataType GetDataType(const QString &name) const;

    // Writers store into the open key (the value keeps the case of its first creation). Each raises
    // ERegistryException "Failed to set data for 'X'" when the key is read-only or the file cannot be written.
    // A string value.
    void WriteString(const QString &name, const QString &value);
    // A string value of the expandable kind (environment references kept as written).
    void WriteExpandString(const QString &name, const QString &value);
    // A 32-bit integer value.
    void WriteInteger(const QString &name, int value);
    // Stored as the integer 1 or 0.
    void WriteBool(const QString &name, bool value);
    // Binary data (possibly empty).
    void WriteBinaryData(const QString &name, const QByteArray &data);
    // A multi-string value; an empty list is a valid value.
    void WriteMultiString(const QString &name, const QStringList &strings);
    // The 8 bytes of the double, stored as binary data.
    void WriteFloat(const QString &name, double value);
    // As WriteFloat (a TDateTime is a double).
    void WriteDateTime(const QString &name, double value);
    // The 8 bytes of the raw fixed-point value, stored as binary data.
    void WriteCurrency(const QString &name, Currency value);

    // Readers: "" for a missing string; for any other missing value, or a value of another type,
    // ERegistryException "Invalid data type for 'X'".
    // A string or expandable string; "" when missing.
    QString ReadString(const QString &name) const;
    // An integer value.
    int ReadInteger(const QString &name) const;
    // ReadInteger(name) != 0.
    bool ReadBool(const QString &name) const;
    // Binary data; empty when the value is missing.
    QByteArray ReadBinaryData(const QString &name) const;
    // The strings of a multi-string value; raises for a missing value or another type.
    QStringList ReadMultiString(const QString &name) const;
    // A binary value of 8 bytes as a double.
    double ReadFloat(const QString &name) const;
    // As ReadFloat.
    double ReadDateTime(const QString &name) const;
    // A binary value of 8 bytes as the raw fixed-point money value.
    Currency ReadCurrency(const QString &name) const;

private:
    friend class TRegistryWriteBatch;
    QString resolve(const QString &key) const;
    registry_detail::Store &store() const;

    TRootKey m_root = TRootKey::HKEY_CURRENT_USER;
    QString m_currentPath;
    bool m_readOnly = false;
};

// Holds the process's writes to one root for its lifetime: every TRegistry sees them at once, and they
// reach the file in one save under one lock when the batch ends, not in one save per value (a window's
// settings are a dozen values). Batches of a root nest; the outermost one saves.
class TRegistryWriteBatch {
public:
    explicit TRegistryWriteBatch(TRootKey Root = HKEY_CURRENT_USER);
    // Ends the batch unless Commit did: saves what it holds; a failure there is dropped.
    ~TRegistryWriteBatch();
    TRegistryWriteBatch(const TRegistryWriteBatch &) = delete;
    TRegistryWriteBatch &operator=(const TRegistryWriteBatch &) = delete;

    // Ends the batch and saves; raises ERegistryException when the file cannot be written (the
    // batch's writes are then lost and the values read as the file holds them).
    void Commit();

private:
    registry_detail::Store *m_store = nullptr;
};

} // namespace kv
