/*
 * Implements the lookups behind published properties: names resolve to entries through a class's
 * table chained to its parent's, and the entry's accessors then move the value. A second,
 * process-wide table maps class names to class information; registrars fill it as libraries load,
 * and a mutex guards it. The property lists are cached without a lock, unlike that registry. Both
 * tables hand out plain pointers, so class information must stay in place for as long as anyone
 * uses it.
 */
#include "platform/typinfo/TypInfo.h"

#include "platform/typinfo/ClassRegistrations.h"

#include <QHash>
#include <QMutex>

#include <algorithm>
#include <vector>

namespace kv {

int TEnumInfo::Ordinal(const QString &name) const
{
    // The position in the list is the ordinal, so Names must run from 0 without gaps: with
    // "ltNone", "ltCountry" the text "LTCOUNTRY" gives 1.
    for (int i = 0; i < Names.size(); ++i)
        if (Names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TClassInfo::TClassInfo(QString name, const TClassInfo *parent, TObjectFactory factory, std::vector<TPropInfo> props)
    : ClassName(std::move(name)), Parent(parent), Factory(factory), OwnProps(std::move(props))
{
}

const std::vector<const TPropInfo *> &TClassInfo::Properties() const
{
    // Built on first use; class tables are created during static initialisation on one thread,
    // and property lists are read on the main thread.
    if (!m_built) {
        if (Parent)
            m_all = Parent->Properties();
        // The list points into OwnProps, here and in the ancestors, so those vectors must not
        // change once it is built.
        for (const TPropInfo &p : OwnProps)
            m_all.push_back(&p);
        m_built = true;
    }
    return m_all;
}

// The first match wins, and inherited entries come before the class's own.
const TPropInfo *TClassInfo::FindProperty(const QString &name) const
{
    // Case folding keeps the length of a name: most names are passed over without comparing them.
    for (const TPropInfo *p : Properties())
        if (p->Name.size() == name.size() && p->Name.compare(name, Qt::CaseInsensitive) == 0)
            return p;
    return nullptr;
}

bool TClassInfo::InheritsFrom(const TClassInfo *ancestor) const
{
    // A class counts as its own ancestor; a null ancestor gives false, as the loop stops before
    // comparing null.
    for (const TClassInfo *c = this; c; c = c->Parent)
        if (c == ancestor)
            return true;
    return false;
}

// Builds two entries: a copy of the current stored form, and an inverted one that reads and writes
// through it. A published true is thus stored as false, and a stored 0 loads as true. The
// published pair itself stays as it was.
TPropInfo &&TPropInfo::StoredInvertedAs(QString Name) &&
{
    if (Kind != TTypeKind::tkBoolean)
        throw EPropertyError(QStringLiteral("Property \"%1\" is no Boolean and has no opposite to store").arg(this->Name));
    Column = std::move(Name);
    // The value's own read and write, kept where the inverted form can point at it.
    auto value = std::make_shared<TPropInfo>(Stored());
    value->m_stored.reset();
    value->Column = Column;
    // Accessors hold only trivially copyable captures, so they take this raw pointer; m_negated
    // keeps its target alive.
    const TPropInfo *v = value.get();
    auto inverted = std::make_shared<TPropInfo>();
    inverted->Name = this->Name;
    inverted->Kind = TTypeKind::tkBoolean;
    inverted->Column = Column;
    inverted->DefineGet([v](const TObject &o) { return QVariant(v->GetOrdinal(o) == 0); });
    inverted->DefineGetOrdinal([v](const TObject &o) -> qlonglong { return v->GetOrdinal(o) == 0 ? 1 : 0; });
    // Without a setter on the value the inverted form gets none either, so ReadOnly answers the
    // same for both.
    if (!v->ReadOnly()) {
        inverted->DefineSet([v](TObject &o, const QVariant &x) { v->SetOrdinal(o, x.toBool() ? 0 : 1); });
        inverted->DefineSetOrdinal([v](TObject &o, qlonglong x) { v->SetOrdinal(o, x == 0 ? 1 : 0); });
    }
    inverted->m_negated = std::move(value);
    m_stored = std::move(inverted);
    return std::move(*this);
}

const TClassInfo &TObject::StaticClassInfo()
{
    static const TClassInfo info(QStringLiteral("TObject"), nullptr, nullptr, {});
    return info;
}

namespace {

const TPropInfo &requireProp(const TObject &object, const QString &name)
{
    const TPropInfo *p = object.ClassType()->FindProperty(name);
    if (!p)
        throw EPropertyError(QStringLiteral("Class %1 has no published property \"%2\"").arg(object.ClassName(), name));
    return *p;
}

struct Registry {
    struct Entry {
        const TClassInfo *Info = nullptr;
        // Registrations not yet taken back; the entry goes when this reaches 0.
        int Count = 0;
    };
    QMutex mutex;
    // key: lower-case class name; the classes of that name in the order they were first registered,
    // the last one is the one found.
    QHash<QString, std::vector<Entry>> byName;
};

Registry &registry()
{
    // Never destroyed: libraries unregister their classes while the process winds down.
    static Registry *r = new Registry;
    return *r;
}

} // namespace

QVariant GetPropValue(const TObject &object, const QString &name)
{
    return requireProp(object, name).Get(object);
}

void SetPropValue(TObject &object, const QString &name, const QVariant &value)
{
    const TPropInfo &p = requireProp(object, name);
    // Checked before Set, whose own error would not name the class.
    if (p.ReadOnly())
        throw EPropertyError(QStringLiteral("Property \"%1\" of class %2 is read-only").arg(name, object.ClassName()));
    p.Set(object, value);
}

bool IsPublishedProp(const TObject &object, const QString &name)
{
    return object.ClassType()->FindProperty(name) != nullptr;
}

void CopyStoredProperties(const TObject &Source, TObject &Target, std::initializer_list<const char *> Without)
{
    const std::vector<const TPropInfo *> &own = Target.ClassType()->Properties();
    for (const TPropInfo *p : Source.ClassType()->Properties()) {
        if (p->ColumnType == 0)
            continue;
        // Matched case-sensitively, unlike FindProperty.
        if (std::any_of(Without.begin(), Without.end(), [&](const char *n) { return p->Name == QLatin1String(n); }))
            continue;
        // Only an entry of the target's own table: another class's property of the same name may
        // mean something else.
        if (std::find(own.begin(), own.end(), p) == own.end())
            continue;
        // The stored form skips the extra work a published setter may do; one without a write is
        // passed over silently.
        const TPropInfo &stored = p->Stored();
        if (!stored.ReadOnly())
            stored.Set(Target, stored.Get(Source));
    }
}

namespace typinfo_detail {
void RaiseBadValue(const QString &prop, const QVariant &value)
{
    throw EPropertyError(QStringLiteral("Invalid value \"%1\" for property \"%2\"").arg(value.toString(), prop));
}
} // namespace typinfo_detail

void TClassRegistry::Register(const TClassInfo *info)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    std::vector<Registry::Entry> &entries = r.byName[info->ClassName.toLower()];
    const auto it = std::find_if(entries.begin(), entries.end(), [info](const Registry::Entry &e) { return e.Info == info; });
    if (it != entries.end())
        ++it->Count;
    else
        entries.push_back({info, 1});
}

void UnregisterClass(const TClassInfo *info)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    const auto named = r.byName.find(info->ClassName.toLower());
    if (named == r.byName.end())
        return;
    std::vector<Registry::Entry> &entries = *named;
    const auto it = std::find_if(entries.begin(), entries.end(), [info](const Registry::Entry &e) { return e.Info == info; });
    // The count drops only for a found entry: registered twice, the first call leaves 1 and
    // returns, the second reaches 0 and removes it.
    if (it == entries.end() || --it->Count > 0)
        return;
    entries.erase(it);
    // Find takes back() of whatever list it meets, so an empty one must not remain.
    if (entries.empty())
        r.byName.erase(named);
}

const TClassInfo *TClassRegistry::Find(const QString &className)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    const auto named = r.byName.constFind(className.toLower());
    // The pointer outlives the lock and is valid only while the class's library stays loaded.
    return named == r.byName.cend() ? nullptr : named->back().Info;
}

TObjectPtr<> TClassRegistry::Create(const QString &className)
{
    const TClassInfo *info = Find(className);
    return TObjectPtr<>(info && info->Factory ? info->Factory() : nullptr);
}

} // namespace kv
