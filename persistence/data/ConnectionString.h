#pragma once
// A connection string as Name=Value items separated by ";" (quoted values are not treated apart).

#include <QString>
#include <QStringList>
#include <QVariant>

namespace kv {

class TConnectionString {
public:
    TConnectionString() = default;
    explicit TConnectionString(const QString &text) { SetText(text); }

    // Clears the items and adds each part between semicolons, a trailing part and empty parts too.
    void SetText(const QString &text);
    // The items, each followed by ";".
    QString GetText() const;
    // The value of the item Name=… (empty when missing).
    QVariant GetAttribute(const QString &name) const;
    // Sets the value of the item, adding it when missing; an empty value removes the item. Later
    // items of the same name are removed either way. A name
    // that is empty or holds "=" or ";", or a value that holds ";", would read back as other items:
    // it is refused, the items stay as they were, and the answer is false.
    bool SetAttribute(const QString &name, const QVariant &value);
    const QStringList &Items() const { return m_items; }

private:
    // The first item Name=… from position from on; -1 when none.
    qsizetype indexOf(const QString &name, qsizetype from = 0) const;

    QStringList m_items;
};

} // namespace kv
