/*
 * Keeps trees of keys and typed values in JSON files, one file per root. A TRegistry method
 * resolves its path, picks the Store for the root and passes it a lambda: read runs it on the tree
 * after checking the file for changes, modify runs it and saves. Stores are shared by write path
 * within the process, with a mutex guarding the tree while a lambda runs and a lock file ordering
 * writers in different processes. A TRegistryWriteBatch keeps that lock over several modify calls,
 * which are then saved together when the outermost batch ends.
 */
#include "platform/registry/Registry.h"

#include "platform/ini/FileStamp.h"
#include "platform/rtl/Translate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QMutex>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>

#include <cstring>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace kv {

namespace registry_detail {

namespace {

// The tag is a member name at the top of the file with the version as its value. A file without it
// gives 0, which differs from 1, and is treated as damaged.
constexpr auto kFormatTag = "Kalvora registry";
constexpr int kFormatVersion = 1;

using platform_detail::FileStamp;

// The type decides which one of the data fields counts; the others stay at their defaults.
struct Value {
    QString name;
    TRegDataType type = TRegDataType::rdString;
    QString text;        // rdString, rdExpandString
    int integer = 0;     // rdInteger
    QByteArray data;     // rdBinary
    QStringList strings; // rdMultiString
};

bool sameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// These tags are the type names in the file, and fromJson compares against the same spellings. A
// tag changed on one side only makes stored values of that type vanish on loading.
const char *typeTag(TRegDataType t)
{
    switch (t) {
    case TRegDataType::rdString: return "string";
    case TRegDataType::rdExpandString: return "expand";
    case TRegDataType::rdInteger: return "integer";
    case TRegDataType::rdBinary: return "binary";
    case TRegDataType::rdMultiString: return "multi";
    case TRegDataType::rdUnknown: break;
    }
    return "unknown";
}

} // namespace

// One node of the tree. Values and subkeys stay in the order they were added, which is also the
// order in the file and in the name lists.
struct Key {
    QString name;
    std::vector<Value> values;
    // Held by pointer, so a Key keeps its address when this vector grows; createKey relies on
    // that. Values are held directly, so a Value pointer is good only until the values vector
    // changes.
    std::vector<std::unique_ptr<Key>> keys;

    Key *child(const QString &n) const
    {
        for (const auto &k : keys)
            if (sameName(k->name, n))
                return k.get();
        return nullptr;
    }
    Value *value(const QString &n)
    {
        for (Value &v : values)
            if (sameName(v.name, n))
                return &v;
        return nullptr;
    }

    // Writes this key and, by recursion, everything below it.
    QJsonObject toJson() const
    {
        QJsonArray vals;
        for (const Value &v : values) {
            QJsonObject o{{"name", v.name}, {"type", typeTag(v.type)}};
            switch (v.type) {
            case TRegDataType::rdString:
            case TRegDataType::rdExpandString: o.insert("data", v.text); break;
            case TRegDataType::rdInteger: o.insert("data", v.integer); break;
            // JSON has no byte type, so the bytes travel as Base64 text: 01 02 03 becomes AQID.
            case TRegDataType::rdBinary: o.insert("data", QString::fromLatin1(v.data.toBase64())); break;
            case TRegDataType::rdMultiString: o.insert("data", QJsonArray::fromStringList(v.strings)); break;
            case TRegDataType::rdUnknown: break;
            }
            vals.append(o);
        }
        QJsonArray subs;
        for (const auto &k : keys)
            subs.append(k->toJson());
        return QJsonObject{{"name", name}, {"values", vals}, {"keys", subs}};
    }

    // Members that are missing or of the wrong JSON type read as empty text, 0 or an empty list,
    // so an incomplete entry loads with defaults and does not fail the whole file.
    static std::unique_ptr<Key> fromJson(const QJsonObject &o)
    {
        auto key = std::make_unique<Key>();
        key->name = o.value("name").toString();
        for (const QJsonValue &jv : o.value("values").toArray()) {
            const QJsonObject vo = jv.toObject();
            Value v;
            v.name = vo.value("name").toString();
            const QString tag = vo.value("type").toString();
            const QJsonValue d = vo.value("data");
            if (tag == QLatin1String("string")) { v.type = TRegDataType::rdString; v.text = d.toString(); }
            else if (tag == QLatin1String("expand")) { v.type = TRegDataType::rdExpandString; v.text = d.toString(); }
            else if (tag == QLatin1String("integer")) { v.type = TRegDataType::rdInteger; v.integer = d.toInt(); }
            else if (tag == QLatin1String("binary")) {
                v.type = TRegDataType::rdBinary;
                v.data = QByteArray::fromBase64(d.toString().toLatin1());
            } else if (tag == QLatin1String("multi")) {
                v.type = TRegDataType::rdMultiString;
                for (const QJsonValue &s : d.toArray())
                    v.strings.append(s.toString());
            } else
                continue; // a type this version does not write: skipped (and not written back)
            key->values.push_back(std::move(v));
        }
        for (const QJsonValue &jk : o.value("keys").toArray())
            key->keys.push_back(fromJson(jk.toObject()));
        return key;
    }
};

// One root's file, shared by every TRegistry of the process that uses the same path.
class Store {
public:
    Store(QString writePath, QString fallbackReadPath)
        : m_writePath(std::move(writePath)), m_fallbackReadPath(std::move(fallbackReadPath)), m_root(std::make_unique<Key>())
    {
    }

    // Runs f on the current tree (reread first when the file changed on disk).
    template <typename F>
    auto read(F f)
    {
        // The mutex is held while f runs and is not recursive, so f must not call back into this
        // Store. It should return copies, because a later refresh may replace the whole tree.
        QMutexLocker lock(&m_mutex);
        refresh();
        return f(*m_root);
    }

    // Starts a write batch (the outermost one takes the file lock until it ends).
    void beginBatch()
    {
        QMutexLocker lock(&m_mutex);
        // For two nested batches the depth goes 0, 1, 2 and back. The step from 0 to 1 takes the
        // file lock, and the step from 1 to 0 saves and releases it.
        if (m_batchDepth++ > 0)
            return;
        // The lock file sits beside the data file, so the folder has to exist first.
        QDir().mkpath(QFileInfo(m_writePath).absolutePath());
        m_batchLock = std::make_unique<QLockFile>(m_writePath + QStringLiteral(".lock"));
        m_batchLock->tryLock(5000);
        // Read again after waiting for the lock, so the batch builds on what another process has
        // just saved.
        refresh();
    }

    // Ends a write batch; the outermost one saves what the batch changed. False when that save failed
    // (the tree then reverts to the file's content).
    bool endBatch()
    {
        QMutexLocker lock(&m_mutex);
        // An inner batch reports true although nothing is saved yet; the outcome is known only to
        // the outermost one.
        if (--m_batchDepth > 0)
            return true;
        const bool saved = !m_batchChanged || save();
        // Must be cleared before refresh below, which returns at once while it is set.
        m_batchChanged = false;
        if (!saved) {
            // The file itself did not change, so an unaltered stamp could match and leave the
            // unsaved changes in the tree.
            m_stamp.known = false;
            refresh();
        }
        // Released last, after the save or the return to the file's content is complete.
        m_batchLock.reset();
        return saved;
    }

    // Runs f on the current tree and saves it; raises ERegistryException(failure) when the file
    // cannot be written (the tree then reverts to the file's content).
    template <typename F>
    auto modify(const QString &failure, F f)
    {
        QMutexLocker lock(&m_mutex);
        // The depth belongs to the Store, so every TRegistry using the same file joins an open
        // batch. The failure text goes unused here; a failed save shows up in endBatch.
        if (m_batchDepth > 0) {
            // Saved when the batch ends, under the lock the batch holds.
            m_batchChanged = true;
            return f(*m_root);
        }
        QDir().mkpath(QFileInfo(m_writePath).absolutePath());
        // Serialises read-modify-write with other processes; without the lock (folder not writable)
        // the save below fails and reports it.
        QLockFile fileLock(m_writePath + QStringLiteral(".lock"));
        fileLock.tryLock(5000);
        // Must come between taking the lock and running f. Otherwise f would change an older tree,
        // and the save would wipe out what another process wrote in the meantime.
        refresh();
        // f has to return a value, as a void result would not compile. The save follows whatever
        // that value is, false included.
        auto result = f(*m_root);
        if (!save()) {
            m_stamp.known = false; // the tree holds the failed change: take the file's content again
            refresh();
            throw ERegistryException(failure);
        }
        return result;
    }

private:
    QString readPath() const
    {
        // The fallback counts only while the writable file does not exist. The first save writes
        // the whole tree, including what was loaded from the fallback, and from then on reads go
        // to the new file.
        return !m_fallbackReadPath.isEmpty() && !QFile::exists(m_writePath) ? m_fallbackReadPath : m_writePath;
    }

    void refresh()
    {
        // Inside a batch the tree holds writes not saved yet; the batch's lock keeps other writers out.
        if (m_batchChanged)
            return;
        const QString path = readPath();
        // Taken before the file is read: if the file changes during the read, the stored stamp is
        // the older one and the next call reads again.
        const FileStamp now = FileStamp::Of(path);
        if (now == m_stamp)
            return;
        // Kept even when opening or parsing fails below, so a bad file is not parsed and copied
        // again until it changes.
        m_stamp = now;
        // Starting from an empty tree makes a missing or unreadable file read as empty. Any Key
        // pointer into the old tree is dead from here on.
        m_root = std::make_unique<Key>();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QByteArray bytes = file.readAll();
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject()
            || doc.object().value(kFormatTag).toInt() != kFormatVersion) {
            // Keep what a later write would overwrite, so a damaged file can still be repaired by hand.
            QFile::remove(path + QStringLiteral(".damaged"));
            // QFile::copy does not overwrite, which is why an earlier copy is removed first.
            QFile::copy(path, path + QStringLiteral(".damaged"));
            return;
        }
        m_root = Key::fromJson(doc.object().value("root").toObject());
    }

    bool save()
    {
        // QSaveFile writes to a temporary file and puts it in place on commit, so readers find
        // either the old content or the new, and a failure before that leaves the old file as it
        // was.
        QSaveFile file(m_writePath);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        const QJsonObject top{{kFormatTag, kFormatVersion}, {"root", m_root->toJson()}};
        const QByteArray bytes = QJsonDocument(top).toJson(QJsonDocument::Indented);
        if (file.write(bytes) != bytes.size() || !file.commit())
            return false;
        // Records our own write, so the next refresh does not parse the file just saved.
        m_stamp = FileStamp::Of(m_writePath);
        return true;
    }

    // Guards the tree, the stamp and the batch state below.
    QMutex m_mutex;
    QString m_writePath;
    QString m_fallbackReadPath; // machine file read until the user-writable copy exists
    std::unique_ptr<Key> m_root;
    FileStamp m_stamp;
    int m_batchDepth = 0;
    bool m_batchChanged = false;
    std::unique_ptr<QLockFile> m_batchLock;
};

namespace {

QString configFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Kalvora");
}

// An existing file is judged by its own permission, a missing one by whether its folder exists and
// would accept it. Nothing is created to find out.
bool canWrite(const QString &path)
{
    const QFileInfo file(path);
    if (file.exists())
        return file.isWritable();
    const QFileInfo folder(file.absolutePath());
    return folder.isDir() && folder.isWritable();
}

Store &storeFor(const QString &writePath, const QString &fallbackReadPath)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<Store>> stores; // lives for the process
    QMutexLocker lock(&mutex);
    // Entries are not removed and hold their Store by pointer, so the returned reference stays
    // good when the hash grows. The fallback path matters only on the first call for a write path.
    std::shared_ptr<Store> &s = stores[writePath];
    if (!s)
        s = std::make_shared<Store>(writePath, fallbackReadPath);
    return *s;
}

QStringList segments(const QString &path)
{
    return path.split(u'\\', Qt::SkipEmptyParts);
}

Key *findKey(Key &root, const QString &path)
{
    Key *k = &root;
    for (const QString &s : segments(path))
        if (!(k = k->child(s)))
            return nullptr;
    return k;
}

// Walks down the path and adds what is missing; parts that exist keep their stored spelling,
// whatever case the path uses.
Key &createKey(Key &root, const QString &path)
{
    Key *k = &root;
    for (const QString &s : segments(path)) {
        Key *next = k->child(s);
        if (!next) {
            k->keys.push_back(std::make_unique<Key>());
            next = k->keys.back().get();
            next->name = s;
        }
        k = next;
    }
    return *k;
}

} // namespace

} // namespace registry_detail

using registry_detail::Key;
using registry_detail::Value;

namespace {

QString setFailed(const QString &name) { return ResourceString("Failed to set data for '%1'").arg(name); }
// Marked noreturn because callers go on to use the optional value right after their check.
[[noreturn]] void raiseInvalidType(const QString &name)
{
    throw ERegistryException(ResourceString("Invalid data type for '%1'").arg(name));
}

// A fixed byte order makes the stored bytes independent of the machine: the bits of 1.0 become 00
// 00 00 00 00 00 F0 3F. eightBytes is the reverse.
QByteArray bytesOf(std::uint64_t bits)
{
    const std::uint64_t le = qToLittleEndian(bits);
    return QByteArray(reinterpret_cast<const char *>(&le), sizeof le);
}

} // namespace

TRegistry::TRegistry() = default;
TRegistry::~TRegistry() = default;

void TRegistry::SetRootKey(TRootKey root)
{
    // The open path belongs to the old root and would point to another key, or none, under the new
    // one.
    CloseKey();
    m_root = root;
}

// Chosen anew on each call: an environment variable comes first, then for the machine root the
// system file if it can be written, and last a file in the user's configuration folder.
registry_detail::Store &TRegistry::store() const
{
    if (m_root == TRootKey::HKEY_CURRENT_USER) {
        const QString env = qEnvironmentVariable("KALVORA_REGISTRY_USER");
        return registry_detail::storeFor(env.isEmpty() ? registry_detail::configFolder() + QStringLiteral("/registry-user.json") : env,
                                         QString());
    }
    const QString env = qEnvironmentVariable("KALVORA_REGISTRY_MACHINE");
    if (!env.isEmpty())
        return registry_detail::storeFor(env, QString());
    const QString machine = QStringLiteral("/etc/kalvora/registry-machine.json");
    if (registry_detail::canWrite(machine))
        return registry_detail::storeFor(machine, QString());
    // The system file is passed as the fallback, so its content is visible until the first write
    // creates the user's copy.
    return registry_detail::storeFor(registry_detail::configFolder() + QStringLiteral("/registry-machine.json"), machine);
}

TRegistryWriteBatch::TRegistryWriteBatch(TRootKey Root)
{
    TRegistry registry;
    registry.SetRootKey(Root);
    // The local TRegistry ends with this constructor, but its Store lives as long as the process,
    // so the pointer stays good.
    m_store = &registry.store();
    m_store->beginBatch();
}

TRegistryWriteBatch::~TRegistryWriteBatch()
{
    // Reached without Commit, or when Commit was not called before an exception. The changes are
    // still saved, but a failure is dropped here; only Commit reports it.
    if (m_store)
        m_store->endBatch();
}

void TRegistryWriteBatch::Commit()
{
    // Cleared before endBatch, so neither the destructor nor a second Commit can end the batch
    // twice.
    registry_detail::Store *store = std::exchange(m_store, nullptr);
    if (store && !store->endBatch())
        throw ERegistryException(ResourceString("Failed to save the registry file"));
}

QString TRegistry::resolve(const QString &key) const
{
    // A leading backslash means from the root, anything else from the open key. With Software\App
    // open, Sub gives Software\App\Sub and \Other gives Other.
    const QString full = key.startsWith(u'\\') ? key : m_currentPath + u'\\' + key;
    return registry_detail::segments(full).join(u'\\');
}

bool TRegistry::OpenKey(const QString &key, bool canCreate)
{
    const QString path = resolve(key);
    // resolve returns a path without a leading backslash. It is put back here, or KeyExists would
    // resolve the path against the open key a second time.
    bool exists = KeyExists(u'\\' + path);
    if (!exists && canCreate) {
        try {
            store().modify(setFailed(key), [&](Key &root) { return &registry_detail::createKey(root, path); });
            exists = true;
        } catch (const ERegistryException &) {
            // A failed creation becomes false here, whereas CreateKey lets the exception through.
            return false;
        }
    }
    if (!exists)
        return false;
    // Reached only on success, so a failed call leaves the key opened before in place.
    m_currentPath = path;
    m_readOnly = false;
    return true;
}

bool TRegistry::OpenKeyReadOnly(const QString &key)
{
    if (!OpenKey(key, false))
        return false;
    // Has to follow OpenKey, which resets the flag.
    m_readOnly = true;
    return true;
}

void TRegistry::CloseKey()
{
    // An empty path leads to the root, so calls made after this work on the root key itself.
    m_currentPath.clear();
    m_readOnly = false;
}

bool TRegistry::CreateKey(const QString &key)
{
    const QString path = resolve(key);
    if (KeyExists(u'\\' + path))
        return true;
    store().modify(ResourceString("Failed to create key %1").arg(key),
                   [&](Key &root) { return &registry_detail::createKey(root, path); });
    return true;
}

bool TRegistry::DeleteKey(const QString &key)
{
    const QStringList parts = registry_detail::segments(resolve(key));
    if (parts.isEmpty() || !KeyExists(u'\\' + parts.join(u'\\')))
        return false;
    // For A\B\C the parent is A\B; for a top-level key it is empty, which findKey takes as the
    // root. The root itself was turned away above, as it has no parts.
    const QString parentPath = parts.mid(0, parts.size() - 1).join(u'\\');
    return store().modify(ResourceString("Failed to delete key %1").arg(key), [&](Key &root) {
        Key *parent = registry_detail::findKey(root, parentPath);
        // The tree may have been read again since the KeyExists check, so the parent can be gone
        // by now.
        if (!parent)
            return false;
        // Erasing the pointer destroys the key with everything below it.
        const auto n = std::erase_if(parent->keys, [&](const std::unique_ptr<Key> &k) {
            return k->name.compare(parts.last(), Qt::CaseInsensitive) == 0;
        });
        return n > 0;
    });
}

bool TRegistry::KeyExists(const QString &key) const
{
    const QString path = resolve(key);
    return store().read([&](Key &root) { return registry_detail::findKey(root, path) != nullptr; });
}

bool TRegistry::HasSubKeys() const
{
    return !GetKeyNames().isEmpty();
}

QStringList TRegistry::GetKeyNames() const
{
    return store().read([&](Key &root) {
        QStringList names;
        if (Key *k = registry_detail::findKey(root, m_currentPath))
            for (const auto &sub : k->keys)
                names.append(sub->name);
        return names;
    });
}

bool TRegistry::ValueExists(const QString &name) const
{
    // rdUnknown can stand for absent because no value keeps that type: loading skips unknown tags,
    // and the write methods each set a real type.
    return GetDataType(name) != TRegDataType::rdUnknown;
}

bool TRegistry::DeleteValue(const QString &name)
{
    // Checked before the read-only flag, so a missing value gives false even in a key opened
    // read-only.
    if (!ValueExists(name))
        return false;
    if (m_readOnly)
        throw ERegistryException(ResourceString("Failed to delete value '%1'").arg(name));
    return store().modify(ResourceString("Failed to delete value '%1'").arg(name), [&](Key &root) {
        Key *k = registry_detail::findKey(root, m_currentPath);
        return k && std::erase_if(k->values, [&](const Value &v) { return v.name.compare(name, Qt::CaseInsensitive) == 0; }) > 0;
    });
}

QStringList TRegistry::GetValueNames() const
{
    return store().read([&](Key &root) {
        QStringList names;
        if (Key *k = registry_detail::findKey(root, m_currentPath))
            for (const Value &v : k->values)
                names.append(v.name);
        return names;
    });
}

TRegDataType TRegistry::GetDataType(const QString &name) const
{
    return store().read([&](Key &root) {
        Key *k = registry_detail::findKey(root, m_currentPath);
        const Value *v = k ? k->value(name) : nullptr;
        return v ? v->type : TRegDataType::rdUnknown;
    });
}

namespace {

// Copy of the value of the open key, or nullopt when absent.
template <typename StoreT>
std::optional<Value> lookup(StoreT &store, const QString &path, const QString &name)
{
    // Hands back a copy, since the tree may change as soon as the Store's mutex is released.
    return store.read([&](Key &root) -> std::optional<Value> {
        Key *k = registry_detail::findKey(root, path);
        Value *v = k ? k->value(name) : nullptr;
        return v ? std::optional<Value>(*v) : std::nullopt;
    });
}

} // namespace

namespace {

// Stores one value into the key at path, replacing any value of that name but keeping its spelling.
void writeValue(registry_detail::Store &store, const QString &path, bool readOnly, const QString &name,
                const std::function<void(Value &)> &assign)
{
    // In a read-only key the modify call is skipped altogether, so the file is not touched.
    const bool written = !readOnly && store.modify(setFailed(name), [&](Key &root) {
        Key *k = registry_detail::findKey(root, path);
        if (!k)
            return false; // deleted meanwhile
        Value *v = k->value(name);
        if (!v) {
            k->values.push_back(Value{});
            // Taken after the push_back, which may move the values and invalidate earlier
            // pointers.
            v = &k->values.back();
            v->name = name;
        }
        *v = Value{v->name, TRegDataType::rdUnknown, {}, 0, {}, {}};
        // The value was reset just before, so nothing of its former type remains. assign must set
        // the type, or the value would count as absent.
        assign(*v);
        return true;
    });
    // A read-only key and a key deleted meanwhile both end here; the key is not created again.
    if (!written)
        throw ERegistryException(setFailed(name));
}

} // namespace

void TRegistry::WriteString(const QString &name, const QString &value)
{
    writeValue(store(), m_currentPath, m_readOnly, name, [&](Value &v) { v.type = TRegDataType::rdString; v.text = value; });
}

void TRegistry::WriteExpandString(const QString &name, const QString &value)
{
    writeValue(store(), m_currentPath, m_readOnly, name,
               [&](Value &v) { v.type = TRegDataType::rdExpandString; v.text = value; });
}

void TRegistry::WriteInteger(const QString &name, int value)
{
    writeValue(store(), m_currentPath, m_readOnly, name, [&](Value &v) { v.type = TRegDataType::rdInteger; v.integer = value; });
}

void TRegistry::WriteBool(const QString &name, bool value)
{
    WriteInteger(name, value ? 1 : 0);
}

void TRegistry::WriteBinaryData(const QString &name, const QByteArray &data)
{
    writeValue(store(), m_currentPath, m_readOnly, name, [&](Value &v) { v.type = TRegDataType::rdBinary; v.data = data; });
}

void TRegistry::WriteMultiString(const QString &name, const QStringList &strings)
{
    writeValue(store(), m_currentPath, m_readOnly, name,
               [&](Value &v) { v.type = TRegDataType::rdMultiString; v.strings = strings; });
}

void TRegistry::WriteFloat(const QString &name, double value)
{
    std::uint64_t bits = 0;
    // Copies the bits unchanged, so the exact double comes back. The value is stored as eight
    // bytes of rdBinary, and that is the type GetDataType reports.
    std::memcpy(&bits, &value, sizeof bits);
    WriteBinaryData(name, bytesOf(bits));
}

void TRegistry::WriteDateTime(const QString &name, double value)
{
    WriteFloat(name, value);
}

void TRegistry::WriteCurrency(const QString &name, Currency value)
{
    // Has the same stored form as a float, eight bytes with nothing to tell them apart, so a value
    // must be read with the counterpart of the method that wrote it.
    WriteBinaryData(name, bytesOf(static_cast<std::uint64_t>(value.Raw())));
}

// An absent value gives a null string and only a wrong type raises; ReadInteger raises for both.
// Expand strings come back as stored, without expansion.
QString TRegistry::ReadString(const QString &name) const
{
    const std::optional<Value> v = lookup(store(), m_currentPath, name);
    if (!v)
        return QString();
    if (v->type != TRegDataType::rdString && v->type != TRegDataType::rdExpandString)
        raiseInvalidType(name);
    return v->text;
}

int TRegistry::ReadInteger(const QString &name) const
{
    const std::optional<Value> v = lookup(store(), m_currentPath, name);
    if (!v || v->type != TRegDataType::rdInteger)
        raiseInvalidType(name);
    return v->integer;
}

bool TRegistry::ReadBool(const QString &name) const
{
    return ReadInteger(name) != 0;
}

// As with ReadString, absence is not an error: it gives an empty array.
QByteArray TRegistry::ReadBinaryData(const QString &name) const
{
    const std::optional<Value> v = lookup(store(), m_currentPath, name);
    if (!v)
        return QByteArray();
    if (v->type != TRegDataType::rdBinary)
        raiseInvalidType(name);
    return v->data;
}

QStringList TRegistry::ReadMultiString(const QString &name) const
{
    const std::optional<Value> v = lookup(store(), m_currentPath, name);
    if (!v || v->type != TRegDataType::rdMultiString)
        raiseInvalidType(name);
    return v->strings;
}

namespace {
std::uint64_t eightBytes(const QString &name, const std::optional<Value> &v)
{
    // The length is checked first because qFromLittleEndian reads eight bytes whatever the array
    // holds.
    if (!v || v->type != TRegDataType::rdBinary || v->data.size() != 8)
        raiseInvalidType(name);
    return qFromLittleEndian<std::uint64_t>(v->data.constData());
}
} // namespace

double TRegistry::ReadFloat(const QString &name) const
{
    const std::uint64_t bits = eightBytes(name, lookup(store(), m_currentPath, name));
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double TRegistry::ReadDateTime(const QString &name) const
{
    return ReadFloat(name);
}

Currency TRegistry::ReadCurrency(const QString &name) const
{
    return Currency::FromRaw(static_cast<std::int64_t>(eightBytes(name, lookup(store(), m_currentPath, name))));
}

} // namespace kv
