// The mobile app's corrections of a customer's premises (".CINFOX"): each key line of a level or
// plan-type section written into the level it names through the level-property catalogue, as the
// level list does when a user edits the cell.
#include "quality/exchange/HandPCManeger.h"

#include "app/properties/columns/LevelPropManagers.h"
#include "app/shell/bases/UserRights.h"
#include "domain/core/PDInterface.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/planning/WPParameterInfos.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "persistence/collector/Collector.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"
#include "quality/exchange/InspectionFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cmath>

namespace kv {

namespace {

void processMessages()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

enum class TChangeSection { None, Customer, Level, PlanType };

// "Department" + A … J: the department kind 1 … 10; 0 for any other key.
int departmentKind(const QString &Key)
{
    if (Key.size() != 11 || !Key.startsWith(QLatin1String("Department")))
        return 0;
    const int kind = Key.back().unicode() - u'A' + 1;
    return kind >= 1 && kind <= DepartmentDimensionCount ? kind : 0;
}

// Prefix + number + "Value" with the number in 1 … Last; 0 for any other key.
int valueNumber(const QString &Key, QLatin1String Prefix, int Last)
{
    if (!Key.startsWith(Prefix) || !Key.endsWith(QLatin1String("Value")))
        return 0;
    bool ok = false;
    const int n = Key.mid(Prefix.size(), Key.size() - Prefix.size() - 5).toInt(&ok);
    return ok && n >= 1 && n <= Last ? n : 0;
}

// The level of that ID, from the identity map (or the loaded tree). On the first miss the
// customer's level lists are loaded, so a level of a part of the tree nobody opened is found too.
class TLevelFinder {
public:
    explicit TLevelFinder(TLevelList *Levels) : m_levels(Levels) {}
    TLevel *Find(TCustomer *Customer, std::int32_t OID)
    {
        if (OID <= 0 || !m_levels)
            return nullptr;
        TLevel *found = m_levels->GetLevel(OID);
        if (!found && Customer && !m_loaded) {
            m_loaded = true;
            loadLists(Customer);
            found = m_levels->GetLevel(OID);
        }
        return found;
    }

private:
    // Without recursion: a deep tree cannot exhaust the stack.
    static void loadLists(TLevel *Top)
    {
        QList<TLevel *> open{Top};
        while (!open.isEmpty()) {
            TLevelList *children = open.takeLast()->GetLevelList();
            for (int i = 0; children && i < children->GetCount(); ++i)
                open << children->GetItems(i);
        }
    }
    TLevelList *m_levels;
    bool m_loaded = false;
};

// The customer a change file's name is keyed to: "CustomerInfo" + unique ID + "-" + ID + "-" +
// directory code; nullptr when the name carries no key or it names no customer of this database.
TCustomer *customerOfFileName(const QString &FileName)
{
    QString name = QFileInfo(FileName).fileName();
    const qsizetype start = name.indexOf(QLatin1String("CustomerInfo"));
    if (start < 0)
        return nullptr;
    name = name.mid(start + 12);
    name.truncate(name.lastIndexOf(QLatin1Char('.')) < 0 ? name.size() : name.lastIndexOf(QLatin1Char('.')));
    const QStringList parts = name.split(QLatin1Char('-'));
    if (parts.size() < 3)
        return nullptr;
    bool ok = false;
    const int oid = parts[parts.size() - 2].toInt(&ok);
    if (!ok || oid <= 0)
        return nullptr;
    const QString uniqueID = parts.mid(0, parts.size() - 2).join(QLatin1Char('-'));
    auto *levels = static_cast<TLevelList *>(TPDList::GetInstance()->GetLevelList());
    auto *customer = dynamic_cast<TCustomer *>(TLevelFinder(levels).Find(nullptr, oid));
    return customer && customer->GetUniqueID() == uniqueID ? customer : nullptr;
}

// One value into Level: departments, parameter values and the basis model are looked up in the
// customer's lists; every other column converts and stores the text itself and reports a change.
void applyChange(props::TLevelPropManager &Catalogue, TCustomer *Customer, TLevel *Level, const QString &Key,
                 const QString &Value)
{
    props::TColumn *column = Catalogue.Columns().FindByPropName(Key);
    if (!column)
        return;
    if (const int kind = departmentKind(Key)) {
        const auto type = TDepartmentType(kind);
        TDepartmentList *list = Customer->DepartmentList(type);
        Level->SetDepartment(type, Value.isEmpty() || !list ? nullptr : list->GetDepartment(Value));
        Level->SetWorkState(TWorkState::wsChanged);
        return;
    }
    if (const int n = valueNumber(Key, QLatin1String("Parameter"), 20)) {
        TParameterInfo *info = Level->GetParameterInfo();
        info->SetParameterValue(n, ExchangeDecimalValue(Value, info->GetParameterValue(n)));
        Level->SetWorkState(TWorkState::wsChanged);
        return;
    }
    if (const int n = valueNumber(Key, QLatin1String("WPParameter"), 8)) {
        TWPParameterInfo *info = Level->GetWPParameterInfo();
        info->SetParameterValue(n, ExchangeDecimalValue(Value, info->GetParameterValue(n)));
        Level->SetWorkState(TWorkState::wsChanged);
        return;
    }
    if (Key == QLatin1String("BasisModelUserID")) {
        TBasisSet *basis = Customer->GetBasisSet();
        TBaseObject *model = basis && !Value.isEmpty() ? basis->GetBasisModelList()->GetItemByID(Value) : nullptr;
        Level->SetNewBasisModel(model);
        Level->SetWorkState(TWorkState::wsChanged);
        return;
    }
    if (column->SetValue(Level, Value))
        Level->SetWorkState(TWorkState::wsChanged);
}

} // namespace

bool THandPCManeger::LoadCustomerChangeFile(const QString &FileName, bool TrashAfter)
{
    QStringList lines;
    QString error;
    if (!LoadExchangeFileLines(FileName, lines, error))
        throw EFOpenError(error);
    const bool imported = ImportCustomerChanges(customerOfFileName(FileName), lines);
    if (TrashAfter && imported)
        MoveToTrashbin(FileName);
    return imported;
}

bool THandPCManeger::ImportCustomerChanges(TCustomer *Customer, const QStringList &Lines)
{
    if (!TUserRights::MayWrite(TRightArea::raQualityInspec))
        throw Exception(QStringLiteral("No write access to quality inspections."));
    ICollector *collector = TCollectorFactory::Existing();
    if (collector)
        collector->DisableNotify();
    auto catalogue = props::TPropManager::Create<props::TLevelPropManager>(QStringLiteral("CustomerChangeImport"), true);
    catalogue->Columns().Sort();
    int imported = 0, notImported = 0;
    const auto finish = OnScopeExit([&] {
        catalogue.reset();
        if (collector)
            collector->EnableNotify();
        MessageDlg(QStringLiteral("Imported: %1\r\nNot imported: %2").arg(imported).arg(notImported),
                   TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
    });
    TLevelFinder levels(static_cast<TLevelList *>(TPDList::GetInstance()->GetLevelList()));
    TCustomer *customer = Customer;
    TLevel *selected = nullptr;
    TChangeSection section = TChangeSection::None;
    TPlanType planType = TPlanType::ptNoPlanType;

    for (const QString &line : Lines) {
        processMessages();
        if (line.isEmpty())
            continue;
        if (line == QLatin1String("[Customer]")) {
            section = TChangeSection::Customer;
            continue;
        }
        if (line == QLatin1String("[Level]")) {
            section = TChangeSection::Level;
            continue;
        }
        if (line.size() == 12 && line.startsWith(QLatin1String("[Plantype ")) && line.back() == QLatin1Char(']') &&
            line[10] >= QLatin1Char('0') && line[10] <= QLatin1Char('4')) {
            section = TChangeSection::PlanType;
            planType = TPlanType(Ord(TPlanType::ptPlanType0) + line[10].unicode() - u'0');
            continue;
        }
        if (section == TChangeSection::None || !line.contains(QLatin1Char('=')))
            continue;
        const TExchangeKeyLine entry = SplitExchangeKeyLine(line);
        if (section == TChangeSection::Customer) {
            // The customer the file is keyed to, unless its name gave one.
            if (entry.Key == QLatin1String("ID") && !customer)
                customer = dynamic_cast<TCustomer *>(levels.Find(nullptr, ExchangeIntValue(entry.Value, -1)));
            continue;
        }
        if (entry.Key == QLatin1String("ID")) {
            selected = levels.Find(customer, ExchangeIntValue(entry.Value, -1));
            // Only the file's customer's levels take its lines.
            if (selected && (selected->GetLevelType() == TLevelType::ltCustomer ||
                             (customer && selected->GetCustomerLevel() != customer)))
                selected = nullptr;
            if (selected && !customer)
                customer = selected->GetCustomerLevel();
            continue;
        }
        if (section == TChangeSection::Level && entry.Key == QLatin1String("OwnerID"))
            continue;
        if (!selected || selected->GetLockState() ||
            (section == TChangeSection::PlanType && !(customer && customer->PlanTypeUsed(planType)))) {
            ++notImported;
            continue;
        }
        // A plan-type section's value goes to the plan type it names: the customer's active plan
        // type is switched for the one value inside an update bracket, which writes nothing of
        // the customer when the switch is given back.
        const TPlanType active = customer->GetActivePlanType();
        const bool switchPlanType = section == TChangeSection::PlanType && planType != active;
        if (switchPlanType) {
            customer->BeginUpdate();
            customer->SwitchActivePlanType(planType);
        }
        const auto giveBack = OnScopeExit([&] {
            if (switchPlanType) {
                customer->SwitchActivePlanType(active);
                customer->EndUpdate();
            }
        });
        applyChange(*catalogue, customer, selected, entry.Key, entry.Value);
        ++imported;
    }
    return true;
}

} // namespace kv
