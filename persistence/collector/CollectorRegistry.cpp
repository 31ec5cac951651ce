#include "persistence/collector/CollectorRegistry.h"

#include "domain/helpers/RegistryHelpers.h"

#include <optional>

namespace kv {

namespace {

TRootKey rootOf(bool machine) { return machine ? RegRootKeyLocalMachine() : RegRootKeyCurrentUser(); }

// The value read from one hive; nothing when the key cannot be opened or the value is missing.
template <typename T, typename Read>
std::optional<T> readFrom(TRootKey root, const TRegValue &value, Read read)
{
    TRegistry reg;
    reg.SetRootKey(root);
    if (!reg.OpenKeyReadOnly(value.Key) || !reg.ValueExists(value.Name))
        return std::nullopt;
    return read(reg);
}

// Opens (creating) the key for writing; false when it cannot be opened or created.
bool openForWrite(TRegistry &reg, const QString &key, bool machine)
{
    reg.SetRootKey(rootOf(machine));
    try {
        return reg.OpenKey(key, true);
    } catch (const ERegistryException &) {
        return false;
    }
}

template <typename T, typename Read, typename Write>
T readValue(const TRegValue &value, const T &fallback, Read read, Write write)
{
    const bool machineOnly = value.Lookup == TRegLookup::rlMachine;
    if (!machineOnly)
        if (auto v = readFrom<T>(RegRootKeyCurrentUser(), value, read))
            return *v;
    if (value.Lookup != TRegLookup::rlUser)
        if (auto v = readFrom<T>(RegRootKeyLocalMachine(), value, read))
            return *v;
    if (value.WriteWhenMissing) {
        TRegistry reg;
        if (openForWrite(reg, value.Key, machineOnly) && !reg.ValueExists(value.Name))
            write(reg, fallback);
    }
    return fallback;
}

template <typename Write>
void writeValue(const QString &key, bool machine, Write write)
{
    TRegistry reg;
    if (openForWrite(reg, key, machine))
        write(reg);
}

} // namespace

bool TCollectorRegistry::ReadBool(const TRegValue &Value, bool Default)
{
    return readValue<bool>(
        Value, Default, [&](TRegistry &r) { return r.ReadBool(Value.Name); },
        [&](TRegistry &r, bool v) { r.WriteBool(Value.Name, v); });
}

int TCollectorRegistry::ReadInteger(const TRegValue &Value, int Default)
{
    return readValue<int>(
        Value, Default, [&](TRegistry &r) { return r.ReadInteger(Value.Name); },
        [&](TRegistry &r, int v) { r.WriteInteger(Value.Name, v); });
}

double TCollectorRegistry::ReadFloat(const TRegValue &Value, double Default)
{
    return readValue<double>(
        Value, Default, [&](TRegistry &r) { return r.ReadFloat(Value.Name); },
        [&](TRegistry &r, double v) { r.WriteFloat(Value.Name, v); });
}

QString TCollectorRegistry::ReadString(const TRegValue &Value, const QString &Default)
{
    return readValue<QString>(
        Value, Default, [&](TRegistry &r) { return r.ReadString(Value.Name); },
        [&](TRegistry &r, const QString &v) { r.WriteString(Value.Name, v); });
}

QStringList TCollectorRegistry::ReadList(const TRegValue &Value)
{
    return readValue<QStringList>(
        Value, QStringList(), [&](TRegistry &r) { return r.ReadMultiString(Value.Name); },
        [&](TRegistry &r, const QStringList &v) { r.WriteMultiString(Value.Name, v); });
}

void TCollectorRegistry::WriteBool(const QString &Key, const QString &Name, bool Value, bool Machine)
{
    writeValue(Key, Machine, [&](TRegistry &r) { r.WriteBool(Name, Value); });
}

void TCollectorRegistry::WriteInteger(const QString &Key, const QString &Name, int Value, bool Machine)
{
    writeValue(Key, Machine, [&](TRegistry &r) { r.WriteInteger(Name, Value); });
}

void TCollectorRegistry::WriteFloat(const QString &Key, const QString &Name, double Value)
{
    writeValue(Key, false, [&](TRegistry &r) { r.WriteFloat(Name, Value); });
}

void TCollectorRegistry::WriteString(const QString &Key, const QString &Name, const QString &Value, bool Machine)
{
    writeValue(Key, Machine, [&](TRegistry &r) { r.WriteString(Name, Value); });
}

void TCollectorRegistry::WriteList(const QString &Key, const QString &Name, const QStringList &Value)
{
    writeValue(Key, false, [&](TRegistry &r) { r.WriteMultiString(Name, Value); });
}

bool TCollectorRegistry::Exists(const QString &Key, const QString &Name)
{
    TRegistry reg;
    reg.SetRootKey(RegRootKeyCurrentUser());
    return reg.OpenKeyReadOnly(Key) && reg.ValueExists(Name);
}

bool TCollectorRegistry::Delete(const QString &Key, const QString &Name)
{
    TRegistry reg;
    reg.SetRootKey(RegRootKeyCurrentUser());
    try {
        return reg.OpenKey(Key, false) && reg.DeleteValue(Name);
    } catch (const ERegistryException &) {
        return false;
    }
}

bool TCollectorRegistry::MachineKeyWritable(const QString &Key)
{
    TRegistry reg;
    return openForWrite(reg, Key, true);
}

} // namespace kv
