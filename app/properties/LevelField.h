#pragma once
// A property control's level field: the published property of TLevel that the control shows and
// that its replayed edit writes, named once, so that the pages carry no description of their own.

#include <QString>
#include <QVariant>

namespace kv {

class TLevel;
struct TPropInfo;

class TLevelField {
public:
    // Raises std::logic_error when TLevel publishes no property of that name.
    explicit TLevelField(const QString &Name);
    const QString &Name() const { return m_name; }
    const TPropInfo &Property() const { return *m_prop; }
    QVariant Read(const TLevel &Level) const;
    // Writes through the property's setter.
    void Write(TLevel &Level, const QVariant &Value) const;

private:
    QString m_name;
    const TPropInfo *m_prop;
};

} // namespace kv
