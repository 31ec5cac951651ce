/*
 * Keeps default settings for sampling schemes in the registry and puts them on a scheme. One table
 * ties each registry value to a scheme property and its kind, and both writing and reading walk
 * it. In between, the values travel in a map keyed by property name, where a missing entry means
 * that nothing is stored. Standard exceptions from the registry are swallowed, so a caller gets
 * fewer defaults rather than an error.
 */
#include "quality/windows/SchemeDefaults.h"

#include "app/shell/bases/FormBase.h"
#include "domain/quality/SamplingSchemes.h"
#include "platform/registry/Registry.h"
#include "platform/typinfo/TypInfo.h"

namespace kv::quality {

namespace {
using K = TSchemeDefaultKind;
// The property of the drawing requirement lives in memory only and is not published.
constexpr const char *kSelectOnlyRoomsWithDrawing = "SelectOnlyRoomsWithDrawing";
} // namespace

// Each row gives the registry value's name, the scheme property, the kind and whether writing
// includes it. The two names often differ: the value InspectionDays fills the property
// InspectDays. Values pass unchanged in both directions, so a true SwitchingRules means a true
// SwitchingNotUsed. Renaming a registry value here would leave settings already stored under the
// old name unread.
const std::vector<TSchemeDefault> &SchemeDefaults()
{
    static const std::vector<TSchemeDefault> table{
        {"InspectionTypeInsta800", "INSTA800Inspection", K::Boolean, true},
        {"InspectionTypeHygienic", "HygienicInspection", K::Boolean, true},
        {"InspectionSubTypeQualityLevel1To5", "Level1To5Inspection", K::Boolean, true},
        {"InspectionTypeAdditionalRequirements", "AddReqInspection", K::Boolean, true},
        {"InspectionTypeNIR", "NIRInspection", K::Boolean, true},
        {"StatisticsType", "SampleStatisticsType", K::Integer, true},
        {"SampleSizeType", "SampleSizeType", K::Integer, true},
        {"InspectionLevel", "InspectionLevel", K::Integer, true},
        {"SwitchingRules", "SwitchingNotUsed", K::Boolean, true},
        {"SettingsShowResultsOnPDA", "ShowResultOnTulmDevice", K::Boolean, true},
        {"SettingsStopExceedingInspectionsOnPDA", "QuitInspectionOnRejection", K::Boolean, true},
        {"SettingsAdminInspectionsManually", "AdminInspectionsManually", K::Boolean, true},
        {"SettingsPhotoFunctionEnabled", "PhotoFunctionEnabled", K::Boolean, true},
        {"SettingsDisableInfluenceINSTA800", "DisableInfluenceINSTA800", K::Boolean, true},
        {"SettingsDisableInfluenceHygienic", "DisableInfluenceHygienic", K::Boolean, true},
        {"SettingsDisableInfluenceAddReq", "DisableInfluenceAddReq", K::Boolean, true},
        {"SettingsDisableInfluenceNIR", "DisableInfluenceNIR", K::Boolean, true},
        {"InspectionDays", "InspectDays", K::Integer, true},
        {"SettingsRequireDrawingRepresentation", kSelectOnlyRoomsWithDrawing, K::Boolean, false},
        {"EditableProps", "EditableProps", K::String, false},
    };
    return table;
}

// The scheme page's own settings key: the form settings root and the page's name.
QString SchemeDefaultsKey() { return TFormBase::SettingsRoot() + QStringLiteral("\\FraScheme"); }

// Values is looked up by property name, not by registry name. A property missing from it is
// skipped, and its stored value stays as it was.
void WriteSchemeDefaults(const TSchemeDefaultValues &Values)
{
    try {
        TRegistryWriteBatch batch;
        TRegistry registry;
        if (!registry.OpenKey(SchemeDefaultsKey(), true))
            return;
        for (const TSchemeDefault &entry : SchemeDefaults()) {
            const auto value = Values.constFind(QLatin1String(entry.Property));
            // The last two table rows are read but not written here, so an entry for them in
            // Values has no effect.
            if (!entry.WrittenByPage || value == Values.cend())
                continue;
            const QString name = QLatin1String(entry.ValueName);
            switch (entry.Kind) {
            case K::Boolean: registry.WriteBool(name, value->toBool()); break;
            case K::Integer: registry.WriteInteger(name, value->toInt()); break;
            case K::String: registry.WriteString(name, value->toString()); break;
            }
        }
        // Reached only when every write went through; a failed write jumps to the handler and
        // leaves the batch uncommitted.
        batch.Commit();
    } catch (const std::exception &) {
    }
}

// Only values that exist in the registry get an entry, so a caller can tell a stored false or 0
// from no setting. Without the key the map is empty.
TSchemeDefaultValues ReadSchemeDefaults()
{
    TSchemeDefaultValues values;
    try {
        TRegistry registry;
        if (!registry.OpenKeyReadOnly(SchemeDefaultsKey()))
            return values;
        for (const TSchemeDefault &entry : SchemeDefaults()) {
            const QString name = QLatin1String(entry.ValueName);
            if (!registry.ValueExists(name))
                continue;
            // A value of the wrong type is passed over; the others still count.
            try {
                switch (entry.Kind) {
                case K::Boolean: values.insert(QLatin1String(entry.Property), registry.ReadBool(name)); break;
                case K::Integer: values.insert(QLatin1String(entry.Property), registry.ReadInteger(name)); break;
                case K::String: values.insert(QLatin1String(entry.Property), registry.ReadString(name)); break;
                }
            } catch (const std::exception &) {
            }
        }
    } catch (const std::exception &) {
    }
    return values;
}

void ApplySchemeDefaults(TSamplingScheme &Scheme)
{
    const TSchemeDefaultValues values = ReadSchemeDefaults();
    // Set before the loop so that a stored PhotoFunctionEnabled of false still wins; with nothing
    // stored, the photo function is on.
    Scheme.SetPhotoFunctionEnabled(true);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // Each property has its own handler, so one that refuses its value keeps what it had and
        // the rest are still applied.
        try {
            // This property is not published, so it cannot be set by name and goes through its
            // setter.
            if (it.key() == QLatin1String(kSelectOnlyRoomsWithDrawing))
                Scheme.SetSelectOnlyRoomsWithDrawing(it.value().toBool());
            else
                SetPropValue(Scheme, it.key(), it.value());
        } catch (const std::exception &) {
        }
    }
}

} // namespace kv::quality
