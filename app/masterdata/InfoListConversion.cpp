/*
 * Renames the connections of a level and its plans after the INI file that the constructor loads
 * and checks. ConvertLevel handles the points on the level itself and reports whether something
 * changed; the caller hands that result to ConvertPlanType, which handles one plan type and marks
 * the customer for recalculation. Both ask Renamed for the new ID and let target look it up in the
 * customer's basis set before a setter runs, so a failed lookup leaves that connection as it was.
 * The checked points in m_points decide which connections are looked at.
 */
#include "app/masterdata/InfoListConversion.h"

#include "domain/levels/Customers.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/Levels.h"
#include "domain/planning/PlanTypes.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/ini/IniFiles.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Translate.h"

#include <QFileInfo>

namespace kv {

namespace {

using O = TObjectType;

// These names serve both as the sections the constructor counts and as the Section argument of
// Renamed. A further section must also join the constructor's list, or a file holding only that
// section is rejected as converting nothing.
const QString kBasisModel = QStringLiteral("BasisModel");
const QString kFloorType = QStringLiteral("FloorType");
const QString kServiceProfile = QStringLiteral("ServiceProfile");
const QString kQualityProfile = QStringLiteral("QualityProfile");
const QString kFreqProfile = QStringLiteral("FreqProfile");
const QString kHygienicRoomType = QStringLiteral("HygienicRoomType");

// Points 4 to 10: the frequency profile of floor, inventory, wall, ceiling, window, supplementary
// time and outdoor.
constexpr O kFreqKinds[7] = {O::otFloor, O::otInventory, O::otWall, O::otCeiling, O::otWindow, O::otSuppTime, O::otOutdoor};

// Never returns, which lets target go on to use the found object without another branch.
[[noreturn]] void missing(const QString &What, const QString &Old, const QString &New)
{
    // The three texts are filled in by one arg call, so an ID that itself contains "%1" or "%2" is
    // not taken for a placeholder.
    throw Exception(ResourceString("The conversion file renames the %1 \"%2\" to \"%3\", which does not exist.").arg(What, Old, New));
}

// The object of list that New names, of class C; raises when there is none.
template <typename C> C *target(TBaseList *List, const QString &What, const QString &Old, const QString &New)
{
    // A missing list, an unknown ID and an object of another class all end as nullptr here and
    // raise the same error.
    auto *found = List ? dynamic_cast<C *>(List->GetItemByID(New)) : nullptr;
    // An entry with a negative OID counts as not existing, even though the list returned it.
    if (!found || found->GetOID() < 0)
        missing(What, Old, New);
    return found;
}

} // namespace

TInfoListConversion::TInfoListConversion(const QString &FileName, const TBatchItems &Points) : m_points(Points)
{
    const QFileInfo info(FileName);
    // Checked before the INI object is created, so a blank name, a folder or an unreadable file
    // gets a clear message instead of acting like an empty file.
    if (FileName.trimmed().isEmpty() || !info.isFile() || !info.isReadable())
        throw Exception(ResourceString("The conversion file \"%1\" cannot be read.").arg(FileName));
    m_file = std::make_unique<TMemIniFile>(FileName);
    bool any = false;
    // One key in one of the six sections is enough, whatever Points holds: a file with only
    // [FloorType] passes even when point 1 is not checked, and then changes nothing.
    for (const QString &section : {kBasisModel, kFloorType, kServiceProfile, kQualityProfile, kFreqProfile, kHygienicRoomType})
        any = any || !m_file->ReadSection(section).isEmpty();
    if (!any)
        throw Exception(ResourceString("The conversion file \"%1\" converts nothing.").arg(FileName));
}

// The destructor and the moves are defined here because the header only declares TMemIniFile, and
// unique_ptr needs the complete type to delete it.
TInfoListConversion::~TInfoListConversion() = default;
TInfoListConversion::TInfoListConversion(TInfoListConversion &&) noexcept = default;
TInfoListConversion &TInfoListConversion::operator=(TInfoListConversion &&) noexcept = default;

QString TInfoListConversion::Renamed(const QString &Section, const QString &Old) const
{
    // An empty ID means that there is no connection, so it is never looked up as a key.
    if (Old.isEmpty())
        return {};
    // A key that is not listed and a key without a value both give the empty string, which callers
    // read as "leave it alone".
    const QString renamed = m_file->ReadString(Section, Old, QString());
    // A line that keeps the ID changes nothing.
    return renamed.compare(Old, Qt::CaseInsensitive) == 0 ? QString() : renamed;
}

// Without a customer or its basis set there is no list to find new objects in, so nothing is
// converted and the result is false. The method does not mark the customer itself; the result has
// to reach ConvertPlanType as LevelChanged.
bool TInfoListConversion::ConvertLevel(TLevel &Level)
{
    TCustomer *customer = Level.GetCustomerLevel();
    TBasisSet *set = customer ? customer->GetBasisSet() : nullptr;
    if (!set)
        return false;
    bool changed = false;
    if (m_points.Contains(0))
        if (TBaseObject *model = Level.GetBasisModel(); model && !model->GetUserID().isEmpty()) {
            const QString old = model->GetUserID();
            if (const QString renamed = Renamed(kBasisModel, old); !renamed.isEmpty()) {
                // target is evaluated before SetBasisModel is entered, so when it raises, the
                // level still has its old model.
                Level.SetBasisModel(target<TBasisModel>(set->GetBasisModelList(), ResourceString("basis model"), old, renamed));
                changed = true;
            }
        }
    if (m_points.Contains(1))
        if (TFloorRelation *line = Level.GetFloorRelation(); line && !line->GetUserID().isEmpty()) {
            const QString old = line->GetUserID();
            if (const QString renamed = Renamed(kFloorType, old); !renamed.isEmpty()) {
                // Floor types live in the object list of the basis set's floor object set. If that
                // set is missing, target gets nullptr and raises the same error as for an unknown
                // ID.
                TObjectBaseSet *floors = set->GetFloObjectSet();
                Level.SetNewFloor(target<TFloorObject>(floors ? floors->GetObjectList() : nullptr, ResourceString("floor type"), old, renamed));
                changed = true;
            }
        }
    if (m_points.Contains(11))
        if (TBaseObject *type = Level.GetHygienicRoomType(); type && !type->GetUserID().isEmpty()) {
            const QString old = type->GetUserID();
            if (const QString renamed = Renamed(kHygienicRoomType, old); !renamed.isEmpty()) {
                Level.SetHygienicRoomType(
                    target<TBaseObject>(set->GetHygienicRoomTypeList(), ResourceString("hygienic room type"), old, renamed));
                changed = true;
            }
        }
    return changed;
}

// Meant to run once per plan type after ConvertLevel. Without a plan of this type or without a
// basis set it returns early and marks nothing, even when LevelChanged is true.
void TInfoListConversion::ConvertPlanType(TLevel &Level, TCustomer &Customer, TPlanType PlanType, bool LevelChanged)
{
    TPlan *plan = Level.GetPlanList()->GetPlan(PlanType);
    TBasisSet *set = Customer.GetBasisSet();
    if (!plan || !set)
        return;
    bool changed = false;
    // Each value is read first and written through a fresh getter: a plan without a record of its
    // own hands out the shared empty one, which the first change replaces.
    if (m_points.Contains(2)) {
        const QString old = plan->GetServiceInfo()->ServiceProfileID();
        if (const QString renamed = Renamed(kServiceProfile, old); !renamed.isEmpty()) {
            // The profile is looked up before the second GetServiceInfo call, so an unknown ID
            // raises before the plan is touched.
            auto *profile = target<TServiceProfile>(set->GetServiceProfileList(), ResourceString("service profile"), old, renamed);
            plan->GetServiceInfo()->SetServiceProfile(profile);
            changed = true;
        }
    }
    if (m_points.Contains(3)) {
        const QString old = plan->GetServiceInfo()->QualityProfileID();
        if (const QString renamed = Renamed(kQualityProfile, old); !renamed.isEmpty()) {
            auto *profile = target<TQualityProfile>(set->GetQualityProfileList(), ResourceString("quality profile"), old, renamed);
            plan->GetServiceInfo()->SetQualityProfile(profile);
            changed = true;
        }
    }
    // Point 4 + k belongs to kFreqKinds[k]: k = 0 is point 4 and the floor, k = 2 is point 6 and
    // the wall, k = 6 is point 10 and outdoor. The order of the array must therefore match the
    // point numbers.
    for (int k = 0; k < 7; ++k) {
        if (!m_points.Contains(4 + k))
            continue;
        const O kind = kFreqKinds[k];
        const QString old = plan->GetServiceInfo()->FreqProfileID(kind);
        if (const QString renamed = Renamed(kFreqProfile, old); !renamed.isEmpty()) {
            // All seven kinds share the section [FreqProfile], but each looks in its own object
            // set. A new ID must exist in the set of every checked kind whose plan uses the old
            // one.
            TObjectBaseSet *objects = set->ObjectSet(kind);
            auto *profile = target<TFreqProfile>(objects ? objects->GetFreqProfileList() : nullptr, ResourceString("frequency profile"),
                                                 old, renamed);
            plan->GetServiceInfo()->SetFreqProfile(kind, profile);
            changed = true;
        }
    }
    // A change on the level alone is enough, even if this plan kept all its profiles. Only the
    // given plan type is marked, so other plan types need their own call.
    if (changed || LevelChanged)
        Customer.SetNeedsRecalcPT(true, PlanType);
}

} // namespace kv
