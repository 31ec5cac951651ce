/*
 * Publishes the stored fields of quality profiles and the values of hygienic room types, and holds
 * the rules that go beyond plain access. Profiles come in through AddQualityProfileFromDbTable,
 * which fills them inside an init bracket; later changes go through setters that call Update only
 * when a value really differs. A profile's lowest level is the figure that
 * QualityHygenicConnectionError weighs against a room type's hygienic level. Room types are marked
 * as not persistent when constructed.
 */
#include "domain/quality/QualityProfiles.h"

#include "domain/core/AssignChanged.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/RowBinding.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/FieldType.h"

#include <algorithm>

namespace kv {

// The stored columns name equipment after the inventory and the loft after the ceiling; the levels
// are the table's third to tenth columns.
#define KV_PROFILE_LEVEL(Name, Column, At)                                                          \
    kv::Published(#Name, &TQualityProfile::Get##Name, &TQualityProfile::Set##Name)                 \
        .StoredAs(Column)                                                                           \
        .StoredIn(TFieldType::ftInteger)                                                            \
        .ColumnAt(At)
// ColumnAt gives the place in the table, which differs from the order of the entries here: the
// wall levels stand last among the levels but take positions 6 and 7, before the loft at 8 and 9.
// Moving an entry therefore does not move its column as long as its number stays.
KV_IMPLEMENT_CLASS(TQualityProfile, TGridObject, KV_FACTORY(TQualityProfile),
                   kv::Published("UserID", &TQualityProfile::GetUserID, &TQualityProfile::SetUserID).StoredAs("ID"),
                   kv::Published("Text", &TQualityProfile::GetText, &TQualityProfile::SetText)
                       .StoredAs("Name")
                       .StoredIn(TFieldType::ftString, 50)
                       .ColumnAt(11),
                   kv::Published("Comment", &TQualityProfile::GetComment, &TQualityProfile::SetComment)
                       .StoredIn(TFieldType::ftMemo, 120)
                       .ColumnAt(12),
                   kv::Published("AQL", &TQualityProfile::GetAQL, &TQualityProfile::SetAQL)
                       .StoredIn(TFieldType::ftFloat)
                       .ColumnAt(10),
                   KV_PROFILE_LEVEL(EquipmentDustLevel, "InventoryDustLevel", 2),
                   KV_PROFILE_LEVEL(EquipmentSpotLevel, "InventorySpotLevel", 3),
                   KV_PROFILE_LEVEL(FloorDustLevel, "FloorDustLevel", 4), KV_PROFILE_LEVEL(FloorSpotLevel, "FloorSpotLevel", 5),
                   KV_PROFILE_LEVEL(LoftDustLevel, "CeilingDustLevel", 8), KV_PROFILE_LEVEL(LoftSpotLevel, "CeilingSpotLevel", 9),
                   KV_PROFILE_LEVEL(WallDustLevel, "WallDustLevel", 6), KV_PROFILE_LEVEL(WallSpotLevel, "WallSpotLevel", 7),
                   // After the owner key, in this order.
                   kv::Published("LinkRef1", &TQualityProfile::GetLinkRef1, &TQualityProfile::SetLinkRef1)
                       .StoredIn(TFieldType::ftMemo),
                   kv::Published("LinkRef2", &TQualityProfile::GetLinkRef2, &TQualityProfile::SetLinkRef2)
                       .StoredIn(TFieldType::ftMemo),
                   kv::Published("LinkRef3", &TQualityProfile::GetLinkRef3, &TQualityProfile::SetLinkRef3)
                       .StoredIn(TFieldType::ftMemo))
#undef KV_PROFILE_LEVEL
KV_IMPLEMENT_CLASS(THygienicRoomType, TGridObject, KV_FACTORY(THygienicRoomType),
                   kv::Published("UserID", &THygienicRoomType::GetUserID, &THygienicRoomType::SetUserID),
                   kv::Published("Text", &THygienicRoomType::GetText, &THygienicRoomType::SetText),
                   kv::Published("HygienicLevel", &THygienicRoomType::GetHygienicLevel, &THygienicRoomType::SetHygienicLevel),
                   kv::Published("HumanBio", &THygienicRoomType::GetHumanBio, &THygienicRoomType::SetHumanBio),
                   kv::Published("PatientLight", &THygienicRoomType::GetPatientLight, &THygienicRoomType::SetPatientLight),
                   kv::Published("Bedside", &THygienicRoomType::GetBedside, &THygienicRoomType::SetBedside),
                   kv::Published("SinkAndFaucet", &THygienicRoomType::GetSinkAndFaucet, &THygienicRoomType::SetSinkAndFaucet),
                   kv::Published("Screen", &THygienicRoomType::GetScreen, &THygienicRoomType::SetScreen),
                   kv::Published("OtherSanitary", &THygienicRoomType::GetOtherSanitary, &THygienicRoomType::SetOtherSanitary),
                   kv::Published("Grip", &THygienicRoomType::GetGrip, &THygienicRoomType::SetGrip),
                   kv::Published("Table", &THygienicRoomType::GetTable, &THygienicRoomType::SetTable),
                   kv::Published("Stands", &THygienicRoomType::GetStands, &THygienicRoomType::SetStands),
                   kv::Published("TechInst", &THygienicRoomType::GetTechInst, &THygienicRoomType::SetTechInst),
                   kv::Published("OtherTechInst", &THygienicRoomType::GetOtherTechInst, &THygienicRoomType::SetOtherTechInst))
KV_IMPLEMENT_CLASS(TQualityProfileList, TBaseList, KV_FACTORY(TQualityProfileList))
KV_IMPLEMENT_CLASS(THygienicRoomTypeList, TBaseList, KV_FACTORY(THygienicRoomTypeList))

THygienicRoomType::THygienicRoomType(TBaseObject *AOwner, std::int32_t AOID) : TGridObject(AOwner, AOID)
{
    SetPersistent(false);
}

bool THygienicRoomType::ValidData() const
{
    // A type whose values are all 0 and that has no human-biological mark counts as unfilled; the
    // hygienic level is not looked at.
    return m_humanBio || std::any_of(m_values.begin(), m_values.end(), [](std::int32_t V) { return V > 0; });
}

TQualityHygenicConnectionErrorType THygienicRoomType::QualityHygenicConnectionError(std::int32_t LowestLevel) const
{
    using E = TQualityHygenicConnectionErrorType;
    // A type of level 4 with a lowest quality level of 3 gives an error, one of level 2 with a
    // lowest level of 2 only a notice. A profile with an unset level arrives as -1 and so fails
    // for each type of level 1 to 5.
    switch (GetHygienicLevel()) {
    case 1: case 2: return LowestLevel < 3 ? E::qhcNotice : E::qhcNone;
    case 3: case 4: return LowestLevel < 4 ? E::qhcError : E::qhcNone;
    case 5: return LowestLevel < 5 ? E::qhcError : E::qhcNone;
    default: return E::qhcNone;
    }
}

void TQualityProfile::SetLevel(TLevelKind Kind, std::int32_t Value)
{
    // Init() comes before the comparison, so the new value is measured against what the profile
    // holds after it.
    Init();
    if (assignChanged(m_levels[std::size_t(Kind)], Value))
        Update();
}

std::int32_t TQualityProfile::GetLowestLevel() const
{
    // The array is read directly here, past GetLevel, so this method has to make the EnsureInit
    // call itself.
    EnsureInit();
    return *std::min_element(m_levels.begin(), m_levels.end());
}

void TQualityProfile::SetAQL(double Value)
{
    Init();
    // Setting the AQL it already has leaves the profile alone and spares the Update.
    if (assignChanged(m_aql, Value))
        Update();
}

void TQualityProfile::AssignTo(TBaseObject *Source)
{
    // The AQL and the levels; the text and comment come with every object's copy, the links stay
    // the target's own.
    if (auto *source = dynamic_cast<TQualityProfile *>(Source))
        CopyStoredProperties(*source, *this, {"Text", "Comment", "LinkRef1", "LinkRef2", "LinkRef3"});
    // The inherited part is copied for a Source of another class too; only the profile fields
    // above need a TQualityProfile.
    TGridObject::AssignTo(Source);
}

TQualityProfile *TQualityProfileList::GetQualityProfileByID(std::int32_t AOID)
{
    // The cast turns an item of another class into nullptr, the same answer as for an unknown key.
    return dynamic_cast<TQualityProfile *>(GetItemByID(AOID));
}

void TQualityProfileList::AddQualityProfileFromDbTable(const TDataBaseTable &Table, TBaseList *List, int Row)
{
    auto text = [&](const char *Name) { return Table.GetFieldAsString(Row, Table.FieldIndexByName(QLatin1String(Name))); };
    const std::int32_t idx = Table.GetFieldAsInteger(Row, Table.FieldIndexByName(QStringLiteral("IDX")));
    TBaseList *target = List ? List : this;
    // The search runs in this list even when List names another one, while a new profile is added
    // to target.
    auto *profile = dynamic_cast<TQualityProfile *>(GetItemByID(idx, true));
    if (!profile) {
        // The key is passed at creation, and the class info given here is what makes the
        // static_cast valid.
        profile = static_cast<TQualityProfile *>(
            TBaseObject::CreateInstance(TQualityProfile::StaticClassInfo(), nullptr, idx));
        target->BeginInit();
        target->Add(profile, false);
        target->EndInit();
    }
    profile->BeginInit();
    {
        // The guard closes the bracket even when a setter or the load throws. The inner braces
        // make it run before SetLoaded below.
        const auto done = OnScopeExit([profile] { profile->EndInit(); });
        profile->SetOwner(target->OwnerRef());
        profile->SetOwnerList(target);
        profile->SetOIDEx(idx);
        // The key and text are stored as they are, without the published setters' registration and
        // notices; inside the init bracket the other setters store without writing.
        profile->SetUserIDEx(text("ID"));
        profile->SetTextEx(text("Name"));
        // The two names left out are stored column names, here "ID" and "Name", whereas AssignTo
        // lists published names such as "Text". Both were set just above, so the binding must not
        // load them again through the published setters.
        Table.Binding(TQualityProfile::StaticClassInfo(), {"ID", "Name"}).Load(Table, Row, *profile);
    }
    profile->SetLoaded(true);
}

} // namespace kv
