#pragma once
// The published properties of one class bound to the columns of one mapper: the pairs of property
// and attribute, each with the way its value moves, found once, so that moving a row into an object
// (and an object into the row) looks no name up and boxes no value in a QVariant. A mapper builds
// the binding of a class at first use and again when its column layout changes.

#include "persistence/mapping/Attributes.h"
#include "platform/typinfo/TypInfo.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace kv {

class TClassBinding {
public:
    // How a value moves. The typed moves are chosen only where they give exactly what the variant
    // move gives (the property's kind and the attribute's own kind agree); the rest go through
    // QVariant as before.
    enum class TMove : std::uint8_t {
        None,      // not moved (a read-only property is not loaded)
        Ordinal,   // integers and enumerations: GetAsInteger / SetAsInteger
        Boolean,   // Booleans: nonzero integer in, SetAsBoolean out
        Float,     // floats, date-times, currency: GetAsFloat / SetAsFloat
        Text,      // texts: GetAsString / SetAsString
        Reference, // object references: owner key, user ID or OID
        Variant,   // any other pair
    };

    struct TBoundProperty {
        const TPropInfo *Prop; // the property's stored form (TPropInfo::Stored)
        TCustomAttribute *Column;
        TMove ToObject; // column to property
        TMove ToColumn; // property to column
    };

    // Binds every published property of cls to the first column bound to its name (case-sensitive),
    // else to the column its declaration stores it in (StoredAs); properties without a column are
    // left out. Values move through each property's stored form (StoredThrough), so a load takes
    // the stored value without the setter's side work and a save writes the stored value.
    TClassBinding(const TClassInfo &cls, const TAttributeList &columns);
    TClassBinding(const TClassBinding &) = delete;
    TClassBinding &operator=(const TClassBinding &) = delete;

    const TClassInfo *Class() const { return m_class; }
    // False once the columns were added, removed, replaced or bound to other properties.
    bool Current(const TAttributeList &columns) const { return columns.GetLayout() == m_layout; }
    // In the order of the class's published properties.
    const std::vector<TBoundProperty> &Properties() const { return m_properties; }
    // Whether objects of cls publish UserID (remembered per class).
    bool PublishesUserID(const TClassInfo *cls) const;
    // The object a reference property holds (nullptr for none).
    static TObject *ObjectOf(const TPropInfo &prop, const TObject &obj);

private:
    const TClassInfo *m_class;
    std::uint64_t m_layout;
    std::vector<TBoundProperty> m_properties;
    mutable std::vector<std::pair<const TClassInfo *, bool>> m_userIDClasses;
};

} // namespace kv
