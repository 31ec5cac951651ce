/*
 * Gives the record importers their shared steps and registers them with the import list in a fixed
 * order. An importer first tests its acceptance flag, then finds its target and may ask before
 * overwriting; the answer can raise a flag for the lines that follow. These flags live in the
 * import list rather than in an importer, so acceptance set by one record type is seen by the
 * others that test the same bit. The level helpers find owners from customer down to floor, write
 * the permitted fields and report whether a value differed, which then decides the work state.
 */
#include "import/records/RecordImporters.h"

#include "app/shell/bases/ProblemDomain.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/planning/FactorInfos.h"
#include "domain/planning/PlanTypes.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/TimeStandardLists.h"
#include "platform/ui/Ports.h"

namespace kv {

// --- The shared steps ----------------------------------------------------------------------------

TRecordImportBase::TRecordImportBase(TImportList &List, const QString &Code, int MinFieldCount, int NameField, int UserIDField)
    : TImportBase(List, Code, MinFieldCount), m_nameField(NameField), m_userIDField(UserIDField)
{
}

// The error line for a refused overwrite repeats Message unless NoMessage supplies its own
// wording.
TRecordImportBase::TOverwrite TRecordImportBase::AskOverwrite(const QString &Message, const QString &First,
                                                              const QString &Second, const QString &NoMessage)
{
    const QString text = QStringLiteral("Line #") + LineNumberText() + QStringLiteral(", ") + Message + QStringLiteral(": \"") +
                         First + QStringLiteral(", ") + Second + QStringLiteral("\"! Overwrite?");
    const TModalResult answer = MessageDlg(text, TMsgDlgType::mtConfirmation,
                                           TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel,
                                                          TMsgDlgBtn::mbYesToAll});
    switch (answer) {
    case TModalResult::mrYes:
        return TOverwrite::Write;
    case TModalResult::mrYesToAll:
        SetOverwriteAll();
        return TOverwrite::Write;
    case TModalResult::mrNo:
        AddError(NoMessage.isEmpty() ? Message : NoMessage);
        return TOverwrite::Skip;
    // Any answer other than the three above lands here, so closing the dialog stops the run like
    // Cancel. No error line is added; the line is just counted as not imported.
    default:
        SetCancelRequest(true);
        CountNotImported();
        return TOverwrite::Cancel;
    }
}

bool TBasisSetBaseImport::Accepted() const
{
    // Either bit is enough. While OverwriteAll is set, SetAccepted(false) therefore does not make
    // this false.
    return (ImportList().Flags() & (ImportFlags::BasisSetWritable | ImportFlags::OverwriteAll)) != 0;
}

void TBasisSetBaseImport::SetAccepted(bool Value)
{
    // The bit is cleared first and then set again if wanted, which leaves the other flags as they
    // were.
    const std::uint8_t flags = ImportList().Flags() & ~ImportFlags::BasisSetWritable;
    ImportList().SetFlags(flags | (Value ? ImportFlags::BasisSetWritable : 0));
}

bool TLevelImportBase::Accepted() const
{
    return (ImportList().Flags() & (ImportFlags::CustomerWritable | ImportFlags::OverwriteAll)) != 0;
}

void TLevelImportBase::SetAccepted(bool Value)
{
    const std::uint8_t flags = ImportList().Flags() & ~ImportFlags::CustomerWritable;
    ImportList().SetFlags(flags | (Value ? ImportFlags::CustomerWritable : 0));
}

bool TLevelImportBase::KeepsFields(bool IsNew) const
{
    return !IsNew && IsXMLImport();
}

bool TLevelImportBase::WriteLevel(TLevel *Level, bool IsNew, int IDField, TURLTempFieldDef IDDef, int NameField,
                                  TURLTempFieldDef NameDef)
{
    // The lock is tested only when fields are kept, so a new level is written whatever its lock
    // state.
    const bool keeps = KeepsFields(IsNew);
    if (keeps && !MayWriteLockedLevels() && Level->LockStateSelfOrParent())
        return false;
    bool changed = false;
    if (!keeps || MayWriteField(IDDef)) {
        // The comparison must come before the setter; afterwards both sides would be equal and no
        // change would be reported.
        changed |= Level->GetUserID() != Field(IDField);
        Level->SetUserID(Field(IDField));
    }
    if (!keeps || MayWriteField(NameDef)) {
        changed |= Level->GetText() != Field(NameField);
        Level->SetText(Field(NameField));
    }
    return changed;
}

bool TLevelImportBase::FindFloorOwners(TLevel *&Customer, TLevel *&Floor, const QString &CustomerMissing)
{
    TImportList &list = ImportList();
    TLevel *building = nullptr;
    // Each search runs in the list of the level found before it, so the order is fixed: floor "1"
    // means floor "1" of this building. Customer may already be set when the result is false.
    if (!list.FindCustomer(Field(0), Customer, false)) {
        AddError(CustomerMissing);
        return false;
    }
    if (!list.FindBuilding(Field(1), building, false, Customer->GetLevelList())) {
        AddError(QStringLiteral("Building not found"));
        return false;
    }
    if (!list.FindFloor(Field(2), Floor, false, building->GetLevelList())) {
        AddError(QStringLiteral("Floor not found"));
        return false;
    }
    return true;
}

void TLevelImportBase::WritePlanFactors(TLevel *Level, TPlanType PlanType, bool InActive, int Factor)
{
    // An inactive plan is written even with the factor 100, because its flag still has to be
    // stored.
    if (!InActive && Factor == 100)
        return;
    TPlan *plan = Level->GetPlanList()->GetPlan(PlanType);
    if (!plan)
        return;
    plan->SetPlanType(PlanType);
    plan->SetInActive(InActive);
    // Each write asks the plan for its record again: the first one turns the shared empty
    // record into the plan's own.
    for (auto setter : {&TFactorInfo::SetFloor, &TFactorInfo::SetInventory, &TFactorInfo::SetWall, &TFactorInfo::SetCeiling})
        (plan->GetFactorInfo()->*setter)(Factor);
}

void TLevelImportBase::MarkWorkState(TLevel *Level, bool IsNew, bool Changed) const
{
    if (!ImportList().MarkWorkStates)
        return;
    if (IsNew)
        Level->SetWorkState(TWorkState::wsNew);
    else if (Level->GetWorkState() != TWorkState::wsNew)
        Level->SetWorkState(Changed ? TWorkState::wsChanged : TWorkState::wsReviewed);
}

void CreateRecordImporters(TImportList &List)
{
    // The factories return nullptr for a code they do not know, so a code added here needs its
    // branch in the factory too.
    for (const char *code : {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"})
        List.AddImporter(NewBasisSideImporter(List, QString::fromLatin1(code)));
    List.AddImporter(NewPremisesImporter(List, QStringLiteral("20")));
    for (const char *code : {"30", "27", "31"})
        List.AddImporter(NewOrganisationImporter(List, QString::fromLatin1(code)));
    for (const char *code : {"21", "22"})
        List.AddImporter(NewPremisesImporter(List, QString::fromLatin1(code)));
    List.AddImporter(NewRoomImporter(List));
    List.AddImporter(NewDrawingImporter(List));
}

} // namespace kv
