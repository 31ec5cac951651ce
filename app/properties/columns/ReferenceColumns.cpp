#include "app/properties/columns/ReferenceColumns.h"

#include "domain/core/ClassCast.h"
#include "domain/core/PDInterface.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/planning/Personnel.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/RoomGrps.h"
#include "platform/rtl/Translate.h"

#include <array>

namespace kv::props {

namespace {

TBasisSet *basisSetOf(TLevel &Level)
{
    TCustomer *customer = Level.GetCustomerLevel();
    return customer ? customer->GetBasisSet() : nullptr;
}

} // namespace

// --- Basis models --------------------------------------------------------------------------------

QString TBasisModelRefColumn::GetText(TBaseObject *Row)
{
    TLevel &level = LevelRow(Row);
    return ObjectDisplayText(m_wp ? level.GetWPBasisModel() : level.GetBasisModel());
}

bool TBasisModelRefColumn::SetValue(TBaseObject *Row, const QVariant &Value)
{
    TLevel &level = LevelRow(Row);
    // A typed identifier names one of the customer's models; levels without a model share one
    // empty placeholder, which is never renamed.
    TBasisSet *set = basisSetOf(level);
    TBaseObject *model = ResolveObject(&TBasisModel::StaticClassInfo(), Value, set ? set->GetBasisModelList() : nullptr);
    if (SameObject(m_wp ? level.GetWPBasisModel() : level.GetBasisModel(), model))
        return false;
    if (m_wp)
        level.SetNewWPBasisModel(model);
    else
        level.SetNewBasisModel(model);
    return true;
}

// --- Level type ----------------------------------------------------------------------------------

namespace {

constexpr std::array<const char *, 15> kLevelTypeNames = {
    KV_TR_NOOP("Country"),        KV_TR_NOOP("Region"),      KV_TR_NOOP("Branch"),         KV_TR_NOOP("Customer Group"),
    KV_TR_NOOP("Customer"),       KV_TR_NOOP("Customer Part"), KV_TR_NOOP("Building Group"), KV_TR_NOOP("Building"),
    KV_TR_NOOP("Building Part"),  KV_TR_NOOP("Floor Group"), KV_TR_NOOP("Floor"),          KV_TR_NOOP("Floor Part"),
    KV_TR_NOOP("Space Group"),    KV_TR_NOOP("Space"),       KV_TR_NOOP("Space Part")};

} // namespace

TLevelTypeColumn::TLevelTypeColumn(TPropManager &Manager) : TRecalcColumn(Manager)
{
    SetReadOnly(true);
    for (int type = 1; type <= int(kLevelTypeNames.size()); ++type) {
        m_types.push_back(std::make_unique<TLevelTypeObj>(TLevelType(type)));
        GetChoices().AddObject(LevelTypeName(TLevelType(type)), m_types.back().get());
    }
}

TLevelTypeColumn::~TLevelTypeColumn()
{
    GetChoices().Clear();
}

QString TLevelTypeColumn::LevelTypeName(TLevelType Type)
{
    const int type = Ord(Type);
    if (type < 1 || type > int(kLevelTypeNames.size()))
        return ResourceString("Error!!!");
    return ResourceString(kLevelTypeNames[std::size_t(type - 1)]);
}

QString TLevelTypeColumn::GetText(TBaseObject *Row)
{
    return LevelTypeName(LevelRow(Row).GetLevelType());
}

bool TLevelTypeColumn::SetValue(TBaseObject *Row, const QVariant &Value)
{
    TLevel *level = LevelOf(Row);
    const int entry = GetChoices().IndexOf(Value.toString());
    if (!level || entry < 0)
        return false;
    const TLevelType type = static_cast<TLevelTypeObj *>(GetChoices().Objects(entry))->GetLevelType();
    // A level stays above its children: a building with floors cannot become a room.
    TLevelList *children = level->GetLevelList();
    for (int i = 0; i < children->GetCount(); ++i)
        if (Ord(static_cast<TLevel *>(children->GetItem(i))->GetLevelType()) <= Ord(type))
            return false;
    level->SetLevelType(type);
    return level->GetLevelType() == type;
}

// --- Hygiene -------------------------------------------------------------------------------------

THygienicRoomTypeColumn::THygienicRoomTypeColumn(TPropManager &Manager) : TObjectColumn(Manager)
{
    SetRecalc(false);
}

TStringList &THygienicRoomTypeColumn::GetChoices()
{
    TStringList &choices = TObjectColumn::GetChoices();
    if (choices.Count() == 0) {
        choices.AddObject(QString(), nullptr);
        if (TBaseList *types = Domain().GetHygienicRoomTypeList())
            FillChoices(*types);
    }
    return choices;
}

QString THygienicRoomTypeColumn::GetText(TBaseObject *Row)
{
    return ObjectDisplayText(LevelRow(Row).GetHygienicRoomType());
}

bool THygienicRoomTypeColumn::SetValue(TBaseObject *Row, const QVariant &Value)
{
    TLevel &level = LevelRow(Row);
    TBaseObject *type = ResolveObject(&THygienicRoomType::StaticClassInfo(), Value);
    if (SameObject(level.GetHygienicRoomType(), type))
        return false;
    level.SetHygienicRoomType(type);
    return true;
}

THygienicLevelColumn::THygienicLevelColumn(TPropManager &Manager) : TObjectColumn(Manager)
{
    SetReadOnly(true);
    SetRecalc(false);
}

QString THygienicLevelColumn::GetText(TBaseObject *Row)
{
    TLevel &level = LevelRow(Row);
    auto *type = ClassCast<THygienicRoomType>(level.GetHygienicRoomType());
    if (!type || level.GetHygienicRoomTypeIDX() <= 0)
        return {};
    return QString::number(type->GetHygienicLevel());
}

TRoomGroupColumn::TRoomGroupColumn(TPropManager &Manager) : TObjectColumn(Manager)
{
    SetReadOnly(true);
    SetRecalc(false);
}

QString TRoomGroupColumn::GetText(TBaseObject *Row)
{
    auto *model = ClassCast<TBasisModel>(LevelRow(Row).GetBasisModel());
    if (!model || model->GetUserID().isEmpty())
        return {};
    return ObjectDisplayText(model->GetRoomGrp());
}

// --- Departments ---------------------------------------------------------------------------------

QString TDepartmentColumn::GetText(TBaseObject *Row)
{
    return ObjectDisplayText(LevelRow(Row).Department(m_type));
}

bool TDepartmentColumn::SetValue(TBaseObject *Row, const QVariant &Value)
{
    TLevel &level = LevelRow(Row);
    auto *department = static_cast<TDepartment *>(ResolveObject(&TDepartment::StaticClassInfo(), Value));
    if (SameObject(level.Department(m_type), department))
        return false;
    level.SetDepartment(m_type, department);
    return true;
}

QString TDepartmentColumn::GetHint(TBaseObject *Row)
{
    const QString hint = TObjectColumn::GetHint(Row);
    const TCustomer *customer = ClassCast<TCustomer>(LevelRow(Row).GetCustomer());
    const int n = Ord(m_type);
    if (customer && customer->GetGridTypeSubNameUseOwn(TGridType::gtDepartment, n)) {
        const QString own = customer->GetGridTypeSubNameUsed(TGridType::gtDepartment, n);
        if (!own.isEmpty())
            return own;
    }
    return hint;
}

// --- Basis set, NIR profiles, inspector ----------------------------------------------------------

TBasisSetColumn::TBasisSetColumn(TPropManager &Manager) : TObjectColumn(Manager)
{
    SetReadOnly(true);
    SetRecalc(false);
}

QString TBasisSetColumn::GetText(TBaseObject *Row)
{
    TLevel *level = LevelOf(Row);
    TCustomer *customer = level ? ClassCast<TCustomer>(level->GetCustomer()) : nullptr;
    return customer ? ObjectDisplayText(customer->GetBasisSet()) : QString();
}

TNIRProfileColumn::TNIRProfileColumn(TPropManager &Manager, TNIRHygieneProfileType Slot)
    : TObjectColumn(Manager), m_slot(Slot)
{
    SetRecalc(false);
}

QString TNIRProfileColumn::GetText(TBaseObject *Row)
{
    return ObjectDisplayText(LevelRow(Row).NIRProfile(m_slot));
}

bool TNIRProfileColumn::SetValue(TBaseObject *Row, const QVariant &Value)
{
    TLevel &level = LevelRow(Row);
    TBasisSet *set = basisSetOf(level);
    TBaseObject *profile = ResolveObject(&TNIRHygieneProfile::StaticClassInfo(), Value,
                                         set ? set->GetNIRHygieneProfileList() : nullptr);
    if (SameObject(level.NIRProfile(m_slot), profile))
        return false;
    level.SetNIRProfile(Ord(m_slot) - 1, profile);
    return true;
}

TInspectorColumn::TInspectorColumn(TPropManager &Manager) : TObjectColumn(Manager)
{
    SetRecalc(false);
}

QString TInspectorColumn::GetText(TBaseObject *Row)
{
    return ObjectDisplayText(LevelRow(Row).GetInspector());
}

bool TInspectorColumn::SetValue(TBaseObject *Row, const QVariant &Value)
{
    TLevel &level = LevelRow(Row);
    TBaseObject *person = ResolveObject(&TPersonnel::StaticClassInfo(), Value);
    if (SameObject(level.GetInspector(), person))
        return false;
    level.SetInspector(person);
    return true;
}

} // namespace kv::props
