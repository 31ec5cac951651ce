#include "persistence/mapping/PropertyBinding.h"

namespace kv {

namespace {

using TMove = TClassBinding::TMove;

bool isOrdinalKind(TTypeKind k)
{
    return k == TTypeKind::tkInteger || k == TTypeKind::tkInt64 || k == TTypeKind::tkEnumeration;
}

bool isFloatKind(TTypeKind k)
{
    return k == TTypeKind::tkFloat || k == TTypeKind::tkDateTime || k == TTypeKind::tkCurrency;
}

bool holdsFloat(const TCustomAttribute *a)
{
    return dynamic_cast<const TFloatAttribute *>(a) || dynamic_cast<const TDateTimeAttribute *>(a);
}

TMove toObject(const TPropInfo &p, const TCustomAttribute *a)
{
    if (p.ReadOnly())
        return TMove::None;
    if (p.Kind == TTypeKind::tkClass)
        return TMove::Reference;
    if (p.Kind == TTypeKind::tkBoolean && p.HasSetOrdinal())
        return TMove::Boolean;
    if (isOrdinalKind(p.Kind) && p.HasSetOrdinal() && dynamic_cast<const TIntegerAttribute *>(a))
        return TMove::Ordinal;
    if (isFloatKind(p.Kind) && p.HasSetFloat() && holdsFloat(a))
        return TMove::Float;
    if (p.Kind == TTypeKind::tkString && p.HasSetText() && dynamic_cast<const TStringAttribute *>(a))
        return TMove::Text;
    return TMove::Variant;
}

TMove toColumn(const TPropInfo &p, const TCustomAttribute *a)
{
    const bool ordinal = p.HasGetOrdinal(), floating = p.HasGetFloat(), text = p.HasGetText();
    switch (p.Kind) {
    case TTypeKind::tkClass: return TMove::Reference;
    case TTypeKind::tkEnumeration: return ordinal ? TMove::Ordinal : TMove::Variant; // its ordinal, whatever the column
    case TTypeKind::tkCurrency: return floating ? TMove::Float : TMove::Variant;
    case TTypeKind::tkInteger: case TTypeKind::tkInt64:
        return ordinal && dynamic_cast<const TIntegerAttribute *>(a) ? TMove::Ordinal : TMove::Variant;
    case TTypeKind::tkBoolean:
        return ordinal && dynamic_cast<const TBooleanAttribute *>(a) ? TMove::Boolean : TMove::Variant;
    case TTypeKind::tkFloat: case TTypeKind::tkDateTime:
        return floating && holdsFloat(a) ? TMove::Float : TMove::Variant;
    case TTypeKind::tkString:
        return text && dynamic_cast<const TStringAttribute *>(a) ? TMove::Text : TMove::Variant;
    default:
        return TMove::Variant;
    }
}

} // namespace

TClassBinding::TClassBinding(const TClassInfo &cls, const TAttributeList &columns)
    : m_class(&cls), m_layout(columns.GetLayout())
{
    for (const TPropInfo *p : cls.Properties()) {
        TCustomAttribute *a = columns.AttByPropName(p->Name);
        // A property declared with the column that stores it takes that column, unless the mapper
        // bound the column to another property.
        if (!a && !p->Column.isEmpty())
            if (TCustomAttribute *c = columns.AttByPropName(p->Column); c && c->Name() == p->Column)
                a = c;
        // Rows move through the stored form (the published pair unless the class declares one).
        if (const TPropInfo &stored = p->Stored(); a)
            m_properties.push_back({&stored, a, toObject(stored, a), toColumn(stored, a)});
    }
}

bool TClassBinding::PublishesUserID(const TClassInfo *cls) const
{
    for (const auto &[known, publishes] : m_userIDClasses)
        if (known == cls)
            return publishes;
    const bool publishes = cls->FindProperty(QStringLiteral("UserID")) != nullptr;
    m_userIDClasses.emplace_back(cls, publishes);
    return publishes;
}

TObject *TClassBinding::ObjectOf(const TPropInfo &prop, const TObject &obj)
{
    return prop.HasGetObject() ? prop.GetObject(obj) : prop.Get(obj).value<TObject *>();
}

} // namespace kv
