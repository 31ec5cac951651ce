#pragma once
// The defaults a new sampling scheme takes from the user's registry: the scheme page writes its
// choices there at each OK, the quality-control window's new-scheme routine reads them back. Both
// go through the one table below, so that every value the page writes reaches the new scheme.
//
// The values are keyed by the scheme's published property names (TSamplingScheme); the table
// gives each its registry value name and how it is stored.

#include <QHash>
#include <QString>
#include <QVariant>

#include <vector>

namespace kv {
class TSamplingScheme;
}

namespace kv::quality {

enum class TSchemeDefaultKind { Boolean, Integer, String };

struct TSchemeDefault {
    const char *ValueName;  // the registry value's name
    const char *Property;   // the scheme's property it stands for
    TSchemeDefaultKind Kind;
    bool WrittenByPage;     // false: read when present, but the scheme page does not write it
};

// Scheme property name -> value (bool, int ordinal or string).
using TSchemeDefaultValues = QHash<QString, QVariant>;

// Every default, in the order the page writes them; the two read-only entries last.
const std::vector<TSchemeDefault> &SchemeDefaults();
// "\SOFTWARE\Brinlow\Kalvora\FormSettings\FraScheme", under the current user.
QString SchemeDefaultsKey();

// Writes the entries the page writes, from Values (a missing property is skipped). Registry
// failures are ignored: defaults are a convenience, never a reason to refuse an OK.
void WriteSchemeDefaults(const TSchemeDefaultValues &Values);
// The values present under the key, by property name; empty when the key is missing or unreadable.
TSchemeDefaultValues ReadSchemeDefaults();
// Sets the scheme's properties from the values present; photo documentation stays on unless a
// stored value turns it off. A value that cannot be read or set is passed over.
void ApplySchemeDefaults(TSamplingScheme &Scheme);

} // namespace kv::quality
