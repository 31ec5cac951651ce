/*
 * Binds a property name to TLevel's class info once, at construction, so Read and Write can use
 * the stored pointer unchecked.
 */
#include "app/properties/LevelField.h"

#include "domain/levels/Levels.h"
#include "platform/typinfo/TypInfo.h"

#include <stdexcept>

namespace kv {

TLevelField::TLevelField(const QString &Name) : m_name(Name), m_prop(TLevel::StaticClassInfo().FindProperty(Name))
{
    // A read-only property fails here, not at the first Write.
    if (!m_prop || m_prop->ReadOnly())
        throw std::logic_error("no writable level property " + Name.toStdString());
}

QVariant TLevelField::Read(const TLevel &Level) const { return m_prop->Get(Level); }

void TLevelField::Write(TLevel &Level, const QVariant &Value) const { m_prop->Set(Level, Value); }

} // namespace kv
