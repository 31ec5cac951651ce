#pragma once
// Typed registry values of the collector with their lookup rule: a key that cannot be opened gives
// the default to a reader and makes a writer skip its write; errors of the registry itself (a value
// stored with another type, a file that cannot be written) reach the caller.

#include "platform/registry/Registry.h"

#include <QString>
#include <QStringList>

namespace kv {

namespace regkeys {
inline const QString Base = QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora");
inline const QString Settings = Base + QStringLiteral("\\Settings");
inline const QString Policy = Base + QStringLiteral("\\Settings\\Policy");
inline const QString ExternalImport = Base + QStringLiteral("\\ExternalImport");
inline const QString KVSettings = QStringLiteral("\\SOFTWARE\\Microsoft\\Windows Internet\\KV Settings");
} // namespace regkeys

// Where a value is looked up. With WriteWhenMissing the default is written where it was missing:
// in the current user's key, or in the machine key for a machine value.
enum class TRegLookup { rlUser, rlUserThenMachine, rlMachine };

struct TRegValue {
    QString Key;
    QString Name;
    TRegLookup Lookup = TRegLookup::rlUser;
    bool WriteWhenMissing = false;
};

class TCollectorRegistry {
public:
    TCollectorRegistry() = delete;

    static bool ReadBool(const TRegValue &Value, bool Default);
    static int ReadInteger(const TRegValue &Value, int Default);
    static double ReadFloat(const TRegValue &Value, double Default);
    static QString ReadString(const TRegValue &Value, const QString &Default = {});
    static QStringList ReadList(const TRegValue &Value);

    // Writers create the key in the current user's hive (or the machine hive with Machine).
    static void WriteBool(const QString &Key, const QString &Name, bool Value, bool Machine = false);
    static void WriteInteger(const QString &Key, const QString &Name, int Value, bool Machine = false);
    static void WriteFloat(const QString &Key, const QString &Name, double Value);
    static void WriteString(const QString &Key, const QString &Name, const QString &Value, bool Machine = false);
    static void WriteList(const QString &Key, const QString &Name, const QStringList &Value);

    // The value exists in the current user's key.
    static bool Exists(const QString &Key, const QString &Name);
    // Deletes the value from the current user's key; false when there was none.
    static bool Delete(const QString &Key, const QString &Name);
    // True when the machine key can be opened (created when missing) for writing.
    static bool MachineKeyWritable(const QString &Key);
};

} // namespace kv
