/*
 * Implements an inspection from its stored columns to its final state, together with the list that
 * keeps a plan's inspections ordered by start date. The owner chain leads from inspection to plan
 * to scheme to customer, and limits, switches and the file answer are looked up along it.
 * FinishInspection closes the rooms first, then SetNewState derives the inspection's state from
 * theirs, and the plan updates its mode last. SetSampleState is where a state change resets
 * counters, stamps the finalization time and writes the action history. Most setters call Init
 * before touching a field and Update after a real change, while history lines are added only once
 * the object is loaded.
 */
#include "domain/quality/Inspections.h"

#include "domain/core/MapperTransaction.h"
#include "domain/core/PDInterface.h"
#include "domain/core/ProcessVariables.h"
#include "domain/core/Proxies.h"
#include "domain/helpers/NumberConversions.h"
#include "domain/core/TreeModifyers.h"
#include "domain/levels/Customers.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/SampleLevelListLoad.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SampleScales.h"
#include "domain/quality/SamplingSchemes.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"
#include "platform/typinfo/FieldType.h"
#include "platform/typinfo/TypInfo.h"
#include "platform/ui/Ports.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace kv {

// The published name is also the suffix of the accessors, so renaming a getter or setter renames
// the property with it.
#define KV_PUBLISH(Class, Name) kv::Published(#Name, &Class::Get##Name, &Class::Set##Name)
// Without a setter the property can be read but not written, which suits figures derived from the
// rooms.
#define KV_PUBLISH_READ(Name) kv::Published(#Name, &TInspection::Get##Name)
// The hygiene sums by kind and value; the level acceptance sums stay unpublished.
#define KV_PUBLISH_HYGIENE_VALUE(K, V, Type) KV_PUBLISH_HYGIENE_##V(K, V)
// The comma stands in front, so the hygiene sums can follow the last property of the registration
// directly and a value that expands to nothing leaves no stray comma behind.
#define KV_PUBLISH_HYGIENE_HumanBio(K, V) , KV_PUBLISH_READ(Hyg##K##_##V)
// The value names share the expansion of HumanBio by alias. V is still passed as an argument, so
// DustVisible with kind K publishes Hyg, K, an underscore and DustVisible, not HumanBio.
#define KV_PUBLISH_HYGIENE_DustVisible KV_PUBLISH_HYGIENE_HumanBio
#define KV_PUBLISH_HYGIENE_DustHardlyVisible KV_PUBLISH_HYGIENE_HumanBio
#define KV_PUBLISH_HYGIENE_WasteLooseDirtVisible KV_PUBLISH_HYGIENE_HumanBio
#define KV_PUBLISH_HYGIENE_WasteLooseDirtHardlyVisible KV_PUBLISH_HYGIENE_HumanBio
#define KV_PUBLISH_HYGIENE_Rejected KV_PUBLISH_HYGIENE_HumanBio
#define KV_PUBLISH_HYGIENE_CheckHumanBio KV_PUBLISH_HYGIENE_HumanBio
// Expands to nothing, comma included, which is how the level acceptance sums drop out of the
// registration.
#define KV_PUBLISH_HYGIENE_HygienicLevelAcceptance(K, V)
#define KV_PUBLISH_HYGIENE_KIND(K) KV_HYGIENE_SUM_VALUES(KV_PUBLISH_HYGIENE_VALUE, K)
// Each stored field declares its column at its place in the table; the key, the plan and the level
// copies are the mapper's. The action history comes last: the setters before it may add lines.
#define KV_PUBLISH_TIME(Name, At)                                                                  \
    kv::Published(#Name, &TInspection::Get##Name, &TInspection::Set##Name, TTypeKind::tkDateTime)  \
        .StoredIn(TFieldType::ftDateTime)                                                          \
        .ColumnAt(At)
// Type is the bare enumerator of TFieldType, and Size is 0 for types that need none. At is the
// column's place in the table, independent of the order of the lines below.
#define KV_PUBLISH_COLUMN(Name, Type, Size, At) KV_PUBLISH(TInspection, Name).StoredIn(TFieldType::Type, Size).ColumnAt(At)
// StoredAs marks where property and column names differ: SampleState is stored as State, Text as
// Name, ActivePlanMode as SamplingPlanState and FileNamez as FileName. LevelCount is wired to the
// Ex accessors and not to GetLevelCount, which fills an empty count from the plan. Entries without
// a column are figures computed from the rooms.
KV_IMPLEMENT_CLASS(TInspection, TSampleObject, KV_FACTORY(TInspection),
                   kv::Published("UserID", &TInspection::GetUserID, &TInspection::SetUserID)
                       .StoredIn(TFieldType::ftString, 15).ColumnAt(14).LoadedDirectly(),
                   kv::Published("Text", &TInspection::GetText, &TInspection::SetText)
                       .StoredAs("Name").StoredIn(TFieldType::ftString, 60).ColumnAt(13),
                   KV_PUBLISH(TInspection, SampleState).StoredAs("State").StoredIn(TFieldType::ftSmallint).ColumnAt(1),
                   KV_PUBLISH_TIME(StartDate, 2).LoadedDirectly(), KV_PUBLISH_COLUMN(Inspected, ftBoolean, 0, 3),
                   KV_PUBLISH_COLUMN(SampleCount, ftInteger, 0, 4),
                   kv::Published("LevelCount", &TInspection::GetLevelCountEx, &TInspection::SetLevelCountEx)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(20),
                   KV_PUBLISH_COLUMN(AcceptanceNo, ftInteger, 0, 21), KV_PUBLISH_COLUMN(RejectionNo, ftInteger, 0, 22),
                   KV_PUBLISH_COLUMN(AcceptanceNoRound2, ftInteger, 0, 25),
                   KV_PUBLISH_COLUMN(RejectionNoRound2, ftInteger, 0, 26),
                   KV_PUBLISH(TInspection, ActivePlanMode).StoredAs("SamplingPlanState").StoredIn(TFieldType::ftInteger).ColumnAt(15),
                   KV_PUBLISH_TIME(GenerateDateTime, 19).LoadedDirectly(),
                   KV_PUBLISH(TInspection, FileNamez).StoredAs("FileName").StoredIn(TFieldType::ftMemo, 200).ColumnAt(18),
                   KV_PUBLISH_TIME(FileDateTime, 32).LoadedDirectly(), KV_PUBLISH_COLUMN(SyncPathType, ftInteger, 0, 23),
                   KV_PUBLISH_COLUMN(SyncReferenceName, ftString, 50, 24), KV_PUBLISH_COLUMN(DirectoryCode, ftString, 50, 37),
                   KV_PUBLISH_COLUMN(DisableInfluenceINSTA800, ftBoolean, 0, 27),
                   KV_PUBLISH_COLUMN(DisableInfluenceHygienic, ftBoolean, 0, 28),
                   KV_PUBLISH_COLUMN(DisableInfluenceAddReq, ftBoolean, 0, 29),
                   KV_PUBLISH_COLUMN(DisableInfluenceNIR, ftBoolean, 0, 38), KV_PUBLISH_COLUMN(InspStates, ftInteger, 0, 31),
                   KV_PUBLISH_TIME(FinalizationDateTime, 33).LoadedDirectly(),
                   KV_PUBLISH_TIME(PrintedResultDateTime, 35).LoadedDirectly(),
                   KV_PUBLISH_TIME(ExportedResultDateTime, 34).LoadedDirectly(),
                   KV_PUBLISH_COLUMN(Prop_StatisticalVersion, ftSmallint, 0, 39),
                   KV_PUBLISH_COLUMN(Prop_AreaTypeSetID, ftMemo, 1, 40), KV_PUBLISH_COLUMN(Prop_AreaTypeSetName, ftMemo, 1, 41),
                   KV_PUBLISH_COLUMN(Prop_PlanTypeID, ftSmallint, 1, 42), KV_PUBLISH_COLUMN(Prop_PlanTypeName, ftMemo, 1, 43),
                   KV_PUBLISH_COLUMN(UniqueID, ftString, 20, 17), KV_PUBLISH_COLUMN(Comment, ftMemo, 120, 30),
                   KV_PUBLISH_COLUMN(ActionHistory, ftMemo, 120, 36),
                   KV_PUBLISH_READ(RejectedOnINSTA800),
                   KV_PUBLISH_READ(RejectedOnHygienic), KV_PUBLISH_READ(RejectedOnAddReq), KV_PUBLISH_READ(RejectedOnNIR),
                   KV_PUBLISH_READ(RejectedAmountINSTA800), KV_PUBLISH_READ(RejectedAmountHygienic),
                   KV_PUBLISH_READ(RejectedAmountAddReq), KV_PUBLISH_READ(RejectedAmountNIR),
                   KV_PUBLISH_READ(AcceptedAmountINSTA800), KV_PUBLISH_READ(AcceptedAmountHygienic),
                   KV_PUBLISH_READ(AcceptedAmountAddReq), KV_PUBLISH_READ(AcceptedAmountNIR),
                   KV_PUBLISH_READ(InvTotalGreesEasy), KV_PUBLISH_READ(InvTotalGreesHard),
                   KV_PUBLISH_READ(FloTotalGreesEasy), KV_PUBLISH_READ(FloTotalGreesHard),
                   KV_PUBLISH_READ(WallTotalGreesEasy), KV_PUBLISH_READ(WallTotalGreesHard),
                   KV_PUBLISH_READ(CeiTotalGreesHard), KV_PUBLISH_READ(InvAvgBigSpotsEasy),
                   KV_PUBLISH_READ(InvAvgBigSpotsHard), KV_PUBLISH_READ(FloAvgBigSpotsEasy),
                   KV_PUBLISH_READ(FloAvgBigSpotsHard), KV_PUBLISH_READ(WallAvgBigSpotsEasy),
                   KV_PUBLISH_READ(WallAvgBigSpotsHard), KV_PUBLISH_READ(CeiAvgBigSpotsHard),
                   KV_PUBLISH_READ(RejectedRoomsInventory), KV_PUBLISH_READ(RejectedRoomsFloor),
                   KV_PUBLISH_READ(RejectedRoomsWall), KV_PUBLISH_READ(RejectedRoomsCeiling), KV_PUBLISH_READ(ImageCount)
                   KV_SAMPLE_LEVEL_HYGIENE(KV_PUBLISH_HYGIENE_KIND))
#undef KV_PUBLISH_COLUMN
#undef KV_PUBLISH_TIME
#undef KV_PUBLISH_READ
#undef KV_PUBLISH_HYGIENE_KIND
#undef KV_PUBLISH_HYGIENE_VALUE
#undef KV_PUBLISH_HYGIENE_HygienicLevelAcceptance
KV_IMPLEMENT_CLASS(THistoryInspection, TInspection, KV_FACTORY(THistoryInspection))
KV_IMPLEMENT_CLASS(TInspectionList, TBaseList, KV_FACTORY(TInspectionList))
KV_IMPLEMENT_CLASS(TInspectionPart, TSampleObject, KV_FACTORY(TInspectionPart), KV_PUBLISH(TInspectionPart, FileName))
KV_IMPLEMENT_CLASS(TInspectionPartList, TBaseList, KV_FACTORY(TInspectionPartList))
#undef KV_PUBLISH

bool SampleStateAccepted(TInspectionState State)
{
    using S = TInspectionState;
    // An inspection or room that awaits results counts as accepted until a result says otherwise.
    return State == S::sAccepted || State == S::sAwaitingResults || State == S::sAcceptedWithoutInspection;
}

// The inspection file's name comes from the database: nothing outside the sync folders is ever
// renamed or written from it.
bool InsideSyncFolder(const QString &Path)
{
    // A file still to be written counts by its folder, which must exist.
    const QFileInfo info(Path);
    // The canonical path resolves links and parent steps, so a name is judged by where it really
    // leads and not by how it is spelled. It is empty for a file that does not exist.
    QString file = info.canonicalFilePath();
    // For a new file the folder is resolved instead and the bare name appended: /sync/a/../b/x.dat
    // becomes /sync/b/x.dat if /sync/b exists. With no such folder the path stays empty and is
    // refused below.
    if (file.isEmpty() && !Path.isEmpty() && !info.exists()) {
        const QString folder = info.dir().canonicalPath();
        if (!folder.isEmpty())
            file = folder + QLatin1Char('/') + info.fileName();
    }
    // No folder list means no permitted place, so the answer is false, just as for an unresolved
    // path.
    TBaseList *folders = TPDList::GetInstance()->GetSyncFolderList();
    if (file.isEmpty() || !folders)
        return false;
    for (int i = 0; i < folders->GetCount(); ++i) {
        TBaseObject *folder = folders->GetItem(i);
        // The path is read by property name, so an entry that does not publish Filepath is passed
        // over.
        if (!folder || !IsPublishedProp(*folder, QStringLiteral("Filepath")))
            continue;
        // A configured folder that does not exist resolves to an empty root and must be skipped,
        // since QDir would take an empty path for the current directory.
        const QString root = QFileInfo(GetPropValue(*folder, QStringLiteral("Filepath")).toString()).canonicalFilePath();
        // The closing slash keeps neighbours apart: /data/sync covers /data/sync/x.dat but not
        // /data/sync2/x.dat.
        if (!root.isEmpty() && file.startsWith(QDir(root).absolutePath() + QLatin1Char('/')))
            return true;
    }
    return false;
}

// --- TInspection ---------------------------------------------------------------------------------

namespace {

using S = TInspectionState;

// sNone is not included here; Status_NotStarted adds it for itself.
bool notStartedState(TInspectionState State)
{
    return State == S::sNotStarted || State == S::sNotStartedCanceled;
}

// "Workstate: <name>", followed by the flag unless the state is only ever switched on.
QString workStateLine(TInspectionWorkState State, bool Value)
{
    QString line = ResourceString("Workstate") + QStringLiteral(": ") + InspectionWorkStateToStr(State);
    if (State != TInspectionWorkState::iwsUploadedSuccessfully)
        line += QLatin1Char(' ') + (Value ? QStringLiteral("[ON]") : QStringLiteral("[OFF]"));
    return line;
}

void logFailure(const QString &Text)
{
    // With no proxy list in the process the text is dropped silently, so a failure to log never
    // stops the caller.
    if (TProxyListBase *mappers = ProcessProxyList())
        mappers->LogFailure(Text);
}

} // namespace

// The scheme's four disable switches are copied as starting values. A later change in the scheme
// does not reach an existing inspection through this code.
TInspection::TInspection(TBaseObject *AOwner, std::int32_t AOID)
    : TSampleObject(AOwner, AOID)
{
    // The strata list is built at once and is used elsewhere without a null check, unlike the room
    // and NIR lists, which are built when first asked for.
    m_strata = MakeSamplingList<TStrataDataList>(this);
    auto *plan = dynamic_cast<TSamplingPlan *>(AOwner);
    // Both casts must succeed: an inspection created without a plan, or under a plan without a
    // scheme, keeps the switches' default values.
    if (auto *scheme = plan ? dynamic_cast<TSamplingScheme *>(plan->GetOwner()) : nullptr) {
        m_disableInsta800 = scheme->GetDisableInfluenceINSTA800();
        m_disableHygienic = scheme->GetDisableInfluenceHygienic();
        m_disableAddReq = scheme->GetDisableInfluenceAddReq();
        m_disableNIR = scheme->GetDisableInfluenceNIR();
    }
}

TInspection::~TInspection() = default;

TSampleLevelList *TInspection::GetSampleLevelList() const
{
    // Built once and then kept until BeforeDestruction, so callers may hold the pointer while the
    // inspection lives but do not own it.
    if (!m_sampleLevels) {
        // The member is set before the load starts, so a call back into this getter during the
        // load finds the list instead of starting a second one.
        m_sampleLevels = MakeSamplingList<TSampleLevelList>(const_cast<TInspection *>(this));
        // On the server a stored inspection's rooms come in three selects; elsewhere the list's
        // mapper reads them when the list is first used.
        if (CurrConnectionType == TConnectionType::ctSQLServer && GetOID() > 0 && !m_sampleLevels->GetLoaded() &&
            !dbLoadingListFromDbTable && !GetImportInProgress())
            LoadSampleLevelsFromDbTable(*m_sampleLevels);
    }
    return m_sampleLevels.get();
}

// The three NIR lists are made on first use, so an inspection without NIR data carries none until
// something asks. The const getter changes only this cached member.
TQC_NIRImpurityList *TInspection::GetNIRImpurityList() const
{
    if (!m_nirImpurities)
        m_nirImpurities = MakeSamplingList<TQC_NIRImpurityList>(const_cast<TInspection *>(this));
    return m_nirImpurities.get();
}

TQC_NIRRiscPointList *TInspection::GetNIRRiscPointList() const
{
    if (!m_nirRiscPoints)
        m_nirRiscPoints = MakeSamplingList<TQC_NIRRiscPointList>(const_cast<TInspection *>(this));
    return m_nirRiscPoints.get();
}

TQC_NIRHygieneProfileList *TInspection::GetNIRHygieneProfileList() const
{
    if (!m_nirProfiles)
        m_nirProfiles = MakeSamplingList<TQC_NIRHygieneProfileList>(const_cast<TInspection *>(this));
    return m_nirProfiles.get();
}

TInspectionState TInspection::GetSampleState() const
{
    EnsureInit();
    return m_sampleState;
}

void TInspection::SetSampleState(TInspectionState Value)
{
    Init();
    // Setting the same state again ends here, so it neither renews the finalization time nor adds
    // a history line.
    if (m_sampleState == Value)
        return;
    m_sampleState = Value;
    // An inspection put back to not started has no samples taken, whichever of the two not started
    // states it gets.
    if (notStartedState(Value))
        m_sampleCount = 0;
    // Only the two accepted states stamp the time here; the other states leave the stored value as
    // it was.
    if (Value == S::sAccepted || Value == S::sAcceptedWithoutInspection)
        m_finalizationDateTime = Now();
    // Going back to not started also forgets the file exchange and the early print. The check on
    // GetLoaded leaves these fields alone while the object is not yet loaded, so stored values
    // survive. The flags are cleared directly, without the history lines setWorkState would write.
    if (GetLoaded() && notStartedState(Value)) {
        m_inspStates.Exclude(TInspectionWorkState::iwsUpdatedFromServerFile);
        m_inspStates.Exclude(TInspectionWorkState::iwsPrintedBeforeInspection);
        m_fileDateTime = 0;
    }
    Update();
    if (GetLoaded()) {
        QString line = ResourceString("State") + QStringLiteral(": ") + StateToStrExt(Value);
        // The reference name is read at this moment, so it has to be set before the state if the
        // history line is to show it.
        if (Value == S::sSendToDevice)
            line += QStringLiteral(" (") + m_syncReferenceName + QLatin1Char(')');
        ActionHistory_AddingAction(TActionHistoryPropertyType::ahptInspectionState, line);
    }
}

TDateTime TInspection::GetStartDate() const
{
    // A date set before the first load is kept; only an unset one is worth a read.
    if (m_startDate == 0)
        EnsureInit();
    return m_startDate;
}

void TInspection::SetStartDate(TDateTime Value)
{
    Init();
    // The owning list sorts by start date, so a changed date makes its order stale. Setting an
    // equal date costs neither a sort nor an update.
    if (assignChanged(m_startDate, Value)) {
        if (TBaseList *list = GetOwnerList())
            list->SetNeedSort(true);
        Update();
    }
}

std::int32_t TInspection::GetLevelCount()
{
    Init();
    // Zero means not set yet: the plan's level count is then taken over through the setter, so
    // this getter can change the inspection. Without a plan the result stays 0.
    if (m_levelCount == 0)
        if (TSamplingPlan *plan = SamplingPlan())
            SetLevelCountEx(plan->GetLevelCount());
    return m_levelCount;
}

QString TInspection::GetFileNamez() const
{
    EnsureInit();
    return m_fileNamez;
}

void TInspection::SetFileNamez(const QString &Value)
{
    Init();
    if (!assignChanged(m_fileNamez, Value))
        return;
    Update();
    // Clearing the name is not logged, and a new one is logged without its folder:
    // /sync/a/insp1.dat appears as insp1.dat.
    if (GetLoaded() && !Value.isEmpty())
        ActionHistory_AddingAction(TActionHistoryPropertyType::ahptInspectionFileGenerated,
                                   QFileInfo(Value).fileName());
}

void TInspection::setWorkState(TInspectionWorkState State, bool Value)
{
    // The change is made on a copy, so it can be compared with the current set before anything is
    // written.
    TInspectionWorkStates states = GetInspStates();
    if (Value)
        states.Include(State);
    else
        states.Exclude(State);
    // Switching on a state that is already on stops here, with no update and no repeated history
    // line.
    if (states == m_inspStates)
        return;
    SetInspStates(states);
    if (GetLoaded())
        ActionHistory_AddingAction(TActionHistoryPropertyType::ahptInspectionWorkStates, workStateLine(State, Value));
}

void TInspection::SetBeenHidden(bool Value)
{
    // Only a finished inspection can be hidden or shown again; for others the call is ignored.
    if (Status_Done())
        setWorkState(TInspectionWorkState::iwsHiddenInspection, Value);
}

// Asks the rooms until the first one with results pending, then stores the answer through the
// setter. It is therefore not a pure read: a changed answer also calls Update.
bool TInspection::GetPendingTestResults()
{
    // A not started inspection answers false without visiting its rooms, and the stored flag keeps
    // its last value.
    if (GetSampleState() == S::sNotStarted)
        return false;
    bool pending = false;
    TSampleLevelList *rooms = GetSampleLevelList();
    for (int i = 0; rooms && i < rooms->GetCount() && !pending; ++i)
        pending = rooms->GetItems(i)->GetPendingTestResults();
    SetPendingTestResults(pending);
    return pending;
}

void TInspection::SetPendingTestResults(bool Value)
{
    // Kept in memory only; the mapper has no column for it.
    if (assignChanged(m_pendingTestResults, Value))
        Update();
}

bool TInspection::DoNotifyEvent()
{
    // The return value tells whether a handler was there to be called, not what the handler did.
    if (!m_notify)
        return false;
    m_notify(this);
    return true;
}

TSamplingPlan *TInspection::SamplingPlan() const
{
    return dynamic_cast<TSamplingPlan *>(GetOwner());
}

// Each step up the owner chain is a checked cast, so a missing or different owner gives null and
// callers must test for it.
TSamplingScheme *TInspection::SamplingScheme() const
{
    TSamplingPlan *plan = SamplingPlan();
    return plan ? dynamic_cast<TSamplingScheme *>(plan->GetOwner()) : nullptr;
}

TCustomer *TInspection::Customer() const
{
    TSamplingScheme *scheme = SamplingScheme();
    return scheme ? dynamic_cast<TCustomer *>(scheme->GetOwner()) : nullptr;
}

TSampleSizeType TInspection::GetSampleSizeType() const
{
    TSamplingPlan *plan = SamplingPlan();
    return plan ? plan->GetUsedSampleSizeType() : TSampleSizeType::ssUndefined;
}

bool TInspection::NIRInspectionActivated() const
{
    TSamplingScheme *scheme = SamplingScheme();
    return scheme && scheme->GetNIRInspection();
}

// Finished means a final verdict of either kind. Awaiting results is left out, which is why
// Status_DoneOrAwaitingResults exists beside it.
bool TInspection::Status_Done() const
{
    const S state = GetSampleState();
    return state == S::sAccepted || state == S::sRejected || state == S::sAcceptedWithoutInspection;
}

bool TInspection::Status_DoneOrAwaitingResults() const
{
    return Status_Done() || GetSampleState() == S::sAwaitingResults;
}

// Not the exact opposite of Status_NotStarted: for sNone both return true.
bool TInspection::Status_StartedOrAssigned() const
{
    return !notStartedState(GetSampleState());
}

bool TInspection::Status_NotStarted() const
{
    return notStartedState(GetSampleState()) || GetSampleState() == S::sNone;
}

// Differs from Status_IsActive by sAwaitingResults alone, where the inspection has been handed out
// but no input is open any more.
bool TInspection::Status_Distributed() const
{
    const S state = GetSampleState();
    return state == S::sSendToManualInput || state == S::sSendToDevice || state == S::sAwaitingResults
           || state == S::sReopenedForManualInput;
}

bool TInspection::Status_IsActive() const
{
    const S state = GetSampleState();
    return state == S::sSendToManualInput || state == S::sSendToDevice || state == S::sReopenedForManualInput;
}

// NotAwaiting leaves out rooms with test results pending. Of 3 rejected rooms with 1 still
// pending, the count is 3 with false and 2 with true.
std::int32_t TInspection::countRooms(TInspectionState State, bool NotAwaiting)
{
    std::int32_t count = 0;
    TSampleLevelList *rooms = GetSampleLevelList();
    for (int i = 0; rooms && i < rooms->GetCount(); ++i) {
        TSampleLevel *room = rooms->GetItems(i);
        count += room->GetSampleState() == State && !(NotAwaiting && room->GetPendingTestResults()) ? 1 : 0;
    }
    return count;
}

// Counts rooms with pending results too and does not ask whether the inspection is inspected.
// SetNewState builds on this number, while RejectedCount is the stricter one.
std::int32_t TInspection::GetRejectCount()
{
    return countRooms(S::sRejected, false);
}

// This count and the two after it are 0 until the inspection is marked inspected, and they skip
// rooms with results pending. Those rooms are counted in PTR, so no room is counted twice among
// the four.
std::int32_t TInspection::AcceptedCount()
{
    return GetInspected() ? countRooms(S::sAccepted, true) : 0;
}

std::int32_t TInspection::RejectedCount()
{
    return GetInspected() ? countRooms(S::sRejected, true) : 0;
}

std::int32_t TInspection::AcceptedWithoutInspectionCount()
{
    return GetInspected() ? countRooms(S::sAcceptedWithoutInspection, true) : 0;
}

std::int32_t TInspection::PTR()
{
    if (!GetInspected())
        return 0;
    std::int32_t count = 0;
    TSampleLevelList *rooms = GetSampleLevelList();
    for (int i = 0; rooms && i < rooms->GetCount(); ++i)
        count += rooms->GetItems(i)->GetPendingTestResults() ? 1 : 0;
    return count;
}

// Adds up the rooms' warnings, so one room may contribute more than 1, unlike in the room counts
// above.
std::int32_t TInspection::WarningsCount()
{
    if (!GetInspected())
        return 0;
    std::int32_t count = 0;
    TSampleLevelList *rooms = GetSampleLevelList();
    for (int i = 0; rooms && i < rooms->GetCount(); ++i)
        count += rooms->GetItems(i)->GetWarningsCount();
    return count;
}

TDateTime TInspection::InspectStart()
{
    TSampleLevelList *rooms = GetSampleLevelList();
    if (!rooms || rooms->GetCount() == 0)
        return 0;
    // The search starts from the first room's date, because a start value of 0 would win against
    // every later date. An inspection without rooms returns 0 before this.
    TDateTime first = rooms->GetItems(0)->GetInspectedDate();
    for (int i = 1; i < rooms->GetCount(); ++i)
        first = std::min(first, rooms->GetItems(i)->GetInspectedDate());
    return first;
}

TDateTime TInspection::InspectEnd()
{
    // For a maximum 0 is a fitting start and is also the answer when there are no rooms.
    TDateTime last = 0;
    TSampleLevelList *rooms = GetSampleLevelList();
    for (int i = 0; rooms && i < rooms->GetCount(); ++i)
        last = std::max(last, rooms->GetItems(i)->GetInspectedDate());
    return last;
}

// Returns 1 at the first rejected room on this level and 0 otherwise, so the list can add up
// inspections. Two rejected rooms on one level still count once. Levels are compared by address,
// so the same object must be passed.
std::int32_t TInspection::LevelRejectedInInspections(const TBaseObject *Level)
{
    TSampleLevelList *rooms = GetSampleLevelList();
    for (int i = 0; rooms && i < rooms->GetCount(); ++i)
        if (rooms->GetItems(i)->GetLevel() == Level && rooms->GetItems(i)->GetSampleState() == S::sRejected)
            return 1;
    return 0;
}

// The accepted side uses SampleStateAccepted, so a room that awaits results already counts for its
// level.
std::int32_t TInspection::LevelAcceptedInInspections(const TBaseObject *Level)
{
    TSampleLevelList *rooms = GetSampleLevelList();
    for (int i = 0; rooms && i < rooms->GetCount(); ++i)
        if (rooms->GetItems(i)->GetLevel() == Level && SampleStateAccepted(rooms->GetItems(i)->GetSampleState()))
            return 1;
    return 0;
}

// Decides whether one kind of inspection alone rejects the whole. A disabled kind never does,
// however many rooms failed.
bool TInspection::RejectedOnComponent(TInspectionType Kind, std::int32_t RejectedRooms) const
{
    bool disabled = false;
    switch (Kind) {
    case TInspectionType::itINSTA800: disabled = GetDisableInfluenceINSTA800(); break;
    case TInspectionType::itDS2451: disabled = GetDisableInfluenceHygienic(); break;
    case TInspectionType::itAddReq: disabled = GetDisableInfluenceAddReq(); break;
    case TInspectionType::itNIR: disabled = GetDisableInfluenceNIR(); break;
    // A kind without a switch of its own is treated as enabled and judged by the numbers.
    default: break;
    }
    if (disabled)
        return false;
    // With double samples either number is enough. If the round 2 number is 3 and the first is 4,
    // then 3 rejected rooms reject here, while any other sample size type compares with 4 and does
    // not.
    if (GetSampleSizeType() == TSampleSizeType::ssDoubleSample && RejectedRooms >= GetRejectionNoRound2())
        return true;
    return RejectedRooms >= GetRejectionNo();
}

void TInspection::SetNewState()
{
    // An inspection not marked inspected keeps its state, so FinishInspection sets the mark before
    // coming here.
    if (!GetSampleLevelList() || !GetInspected())
        return;
    TSamplingPlan *plan = SamplingPlan();
    const std::int32_t rejected = GetRejectCount();
    TInspectionState state = S::sAccepted;
    // Pending results go before the count: an inspection with 5 rejected rooms and one room
    // pending becomes sAwaitingResults, not sRejected. Otherwise at least one rejected room is
    // needed, so a limit of 0 with no rejected rooms still gives sAccepted. The limit is the
    // plan's, or the inspection's own number if it has no plan.
    if (GetPendingTestResults())
        state = S::sAwaitingResults;
    else if (rejected >= 1 && rejected >= (plan ? plan->GetRC() : GetRejectionNo()))
        state = S::sRejected;
    SetSampleState(state);
}

void TInspection::FinishInspection(bool SetState)
{
    Init();
    // Set directly and before the rooms are closed, because SetNewState below does nothing without
    // it.
    m_inspected = true;
    TSampleLevelList *rooms = GetSampleLevelList();
    for (int i = 0; rooms && i < rooms->GetCount(); ++i) {
        // The handler runs once per room, before that room is finished, so it can serve as a
        // progress step.
        DoNotifyEvent();
        TSampleLevel *room = rooms->GetItems(i);
        // The room is finished first and its result fields are set after that, both before any
        // room is counted.
        room->Finish();
        room->SetResultFields();
    }
    // Runs after the loop because the verdict counts the states of all rooms. With SetState false
    // the rooms are closed and the inspection's own state stays.
    if (SetState)
        SetNewState();
    Update();
    if (TBaseList *list = GetOwnerList())
        list->SetNeedSort(true);
    // The plan comes last, so that it works out its mode with this inspection's new state in
    // place.
    if (TSamplingPlan *plan = SamplingPlan())
        plan->UpdatePlanMode();
}

// Takes an inspection back to before its start: rooms and strata are deleted and the ties to
// device and file are cut. A file already on disk is not touched here.
void TInspection::UndoInspection(bool KeepNotStarted)
{
    for (TBaseList *list : {static_cast<TBaseList *>(GetSampleLevelList()), static_cast<TBaseList *>(m_strata.get())})
        if (list)
            list->DeleteAll();
    // Either state resets the sample count in SetSampleState; the choice only decides whether the
    // inspection shows as canceled.
    SetSampleState(KeepNotStarted ? S::sNotStarted : S::sNotStartedCanceled);
    SetSyncReferenceName({});
    SetFileNamez({});
    SetDirectoryCode({});
}

void TInspection::ReopenInspectionForManualInput()
{
    SetSampleState(S::sReopenedForManualInput);
    // With the mark off, the accepted, rejected and warning counts read 0 and SetNewState does
    // nothing until the inspection is finished again.
    SetInspected(false);
}

void TInspection::ReopenInspectionForImportViaFile(const QString &FileName)
{
    // An empty name keeps the earlier file and directory code. Otherwise the code is derived from
    // the file's folder, so both are set together.
    if (!FileName.isEmpty()) {
        SetFileNamez(FileName);
        SetDirectoryCode(DirectoryCodeAsStringForInspections(QFileInfo(FileName).absolutePath()));
    }
    // One doublet in any room is enough to clear the NIR points of all rooms, not just the
    // repeated ones. This must happen before the import brings new points in.
    if (NIRInspectionActivated() && AnyDoublesInPreviousSampleLevelsNIRData()) {
        MessageDlg(ResourceString("Doublets found on NIR Risc Point data in inspection - They will be deleted before import !"),
                   TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
        ClearAllPreviousSampleLevelsNIRData();
    }
    SetSampleState(S::sSendToDevice);
    SetInspected(false);
    // A file time of 0 drops the time of the earlier exchange, as SetSampleState does only for the
    // not started states.
    SetFileDateTime(0);
}

bool TInspection::CanBeStarted()
{
    // An inspection whose file is being generated counts as taken, although its state may still
    // say not started.
    if (!Status_NotStarted() || m_generatingFile)
        return false;
    TSamplingPlan *plan = SamplingPlan();
    TSamplingScheme *scheme = SamplingScheme();
    bool candidate = true;
    // Where the scheme does not use switching, inspections may start in any order and the check of
    // the earlier ones is skipped.
    if (plan && !(scheme && scheme->GetSwitchingNotUsed())) {
        TInspectionList *list = plan->GetInspectionList();
        // Looks only at the inspections before this one in the list, and each must be done. With
        // an accepted one and one sent to a device ahead of it, this inspection has to wait. Those
        // after it do not matter.
        for (int i = 0; i < list->GetCount() && list->GetItems(i) != this; ++i)
            candidate = candidate && list->GetItems(i)->Status_Done();
    }
    // A canceled plan blocks the start even when all earlier inspections are done.
    return candidate && !(plan && plan->GetPlanMode() == TPlanMode::pmCanceled);
}

bool TInspection::InspectionFileError()
{
    const QString file = GetFileNamez();
    // A missing file is an error only while the inspection is out on a device; in other states, or
    // with no name stored, there is nothing to miss.
    if (GetSampleState() != S::sSendToDevice || file.isEmpty())
        return false;
    const QFileInfo info(file);
    // Only the last suffix is cut off, so /sync/insp1.dat is also looked for as /sync/insp1._dat
    // and /sync/insp1._Temp. Any one of the three names on disk means there is no error.
    const QString stem = info.path() + QLatin1Char('/') + info.completeBaseName();
    return !QFile::exists(file) && !QFile::exists(stem + QStringLiteral("._dat"))
           && !QFile::exists(stem + QStringLiteral("._Temp"));
}

// Only asks the plan and returns its answer; nothing in the inspection is changed here, and
// without a plan the mode is pmNone.
TPlanMode TInspection::UpdatePlanModeForInspection()
{
    TSamplingPlan *plan = SamplingPlan();
    return plan ? plan->GetPlanModeForInspection(this) : TPlanMode::pmNone;
}

void TInspection::AddHistoryNewDataImported()
{
    if (GetLoaded())
        ActionHistory_AddingAction(TActionHistoryPropertyType::ahptDataImported, ResourceString("New Data Imported"));
}

void TInspection::AddInfoToHistory(const QString &Text)
{
    ActionHistory_AddingActionFreeTextx(Text);
}

// Sorts a child into the list for its type. The lazily built lists are reached through their
// getters so that they exist by then, and unknown types go to the base class.
void TInspection::AddChild(TBaseObject *Child)
{
    if (dynamic_cast<TSampleLevel *>(Child))
        GetSampleLevelList()->Add(Child, true);
    else if (dynamic_cast<TStrataData *>(Child))
        m_strata->Add(Child, true);
    else if (dynamic_cast<TQC_NIRRiscPoint *>(Child))
        GetNIRRiscPointList()->Add(Child, true);
    else if (dynamic_cast<TQC_NIRImpurity *>(Child))
        GetNIRImpurityList()->Add(Child, true);
    else if (dynamic_cast<TQC_NIRHygieneProfile *>(Child))
        GetNIRHygieneProfileList()->Add(Child, true);
    else
        TSampleObject::AddChild(Child);
}

void TInspection::ModifyChildren(TCustomModifyer &Modifyer)
{
    TSampleObject::ModifyChildren(Modifyer);
    // Without details the modifier sees the inspection alone. With them, the getters below create
    // any list not yet built, so all five are passed on.
    if (!Modifyer.GetWithDetails())
        return;
    GetSampleLevelList()->Modify(Modifyer);
    m_strata->Modify(Modifyer);
    GetNIRImpurityList()->Modify(Modifyer);
    GetNIRRiscPointList()->Modify(Modifyer);
    GetNIRHygieneProfileList()->Modify(Modifyer);
}

void TInspection::AssignTo(TBaseObject *Source)
{
    // Assign copies from Source into this inspection (never the other way round).
    if (auto *source = dynamic_cast<TInspection *>(Source))
        CopyAttributs(source);
    TSampleObject::AssignTo(Source);
}

// The set of seen IDs starts anew for each room, so the same ID in two rooms is no doublet; only a
// repeat within one room is.
bool TInspection::AnyDoublesInPreviousSampleLevelsNIRData()
{
    TSampleLevelList *rooms = GetSampleLevelList();
    for (int i = 0, n = rooms->GetCount(); i < n; ++i) {
        TInspectedNIRRiscPointList *points = rooms->GetItems(i)->GetInspectedNIRRiscPointList();
        QSet<QString> seen;
        for (int k = 0, m = points->GetCount(); k < m; ++k) {
            const QString id = points->GetItems(k)->GetUserID();
            if (seen.contains(id))
                return true;
            seen.insert(id);
        }
    }
    return false;
}

// Only results are cleared; the rooms themselves stay in the list, unlike in UndoInspection.
void TInspection::ClearSampleLevelResult()
{
    TSampleLevelList *rooms = GetSampleLevelList();
    for (int i = 0; rooms && i < rooms->GetCount(); ++i)
        rooms->GetItems(i)->ClearResult();
}

void TInspection::ClearAllPreviousSampleLevelsNIRData()
{
    TSampleLevelList *rooms = GetSampleLevelList();
    for (int i = 0, n = rooms->GetCount(); i < n; ++i) {
        TInspectedNIRRiscPointList *points = rooms->GetItems(i)->GetInspectedNIRRiscPointList();
        // Runs from the end, so a point that leaves the list on deletion does not shift those
        // still to be visited.
        for (int k = points->GetCount() - 1; k >= 0; --k)
            points->GetItems(k)->Delete();
    }
}

// Values go straight into the fields and not through the setters, so a copy writes no history
// lines and gets the source's finalization time instead of a new one.
void TInspection::CopyAttributs(TInspection *Source)
{
    Init();
    m_sampleState = Source->GetSampleState();
    m_sampleCount = Source->GetSampleCount();
    m_levelCount = Source->GetLevelCountEx();
    m_acceptanceNo = Source->GetAcceptanceNo();
    m_rejectionNo = Source->GetRejectionNo();
    m_acceptanceNo2 = Source->GetAcceptanceNoRound2();
    m_rejectionNo2 = Source->GetRejectionNoRound2();
    m_generateDateTime = Source->GetGenerateDateTime();
    m_startDate = Source->GetStartDate();
    m_inspected = Source->GetInspected();
    // Rooms are copied only if the source has already built its list. A caller that needs them
    // must have asked the source for its rooms before.
    if (Source->m_sampleLevels)
        GetSampleLevelList()->Assign(Source->m_sampleLevels.get());
    m_strata->Assign(Source->m_strata.get());
    m_disableInsta800 = Source->GetDisableInfluenceINSTA800();
    m_disableHygienic = Source->GetDisableInfluenceHygienic();
    m_disableAddReq = Source->GetDisableInfluenceAddReq();
    m_disableNIR = Source->GetDisableInfluenceNIR();
    m_inspStates = Source->GetInspStates();
    m_fileDateTime = Source->GetFileDateTime();
    m_finalizationDateTime = Source->GetFinalizationDateTime();
    m_exportedResultDateTime = Source->GetExportedResultDateTime();
    m_printedResultDateTime = Source->GetPrintedResultDateTime();
    GetNIRImpurityList()->Assign(Source->GetNIRImpurityList());
    GetNIRRiscPointList()->Assign(Source->GetNIRRiscPointList());
    GetNIRHygieneProfileList()->Assign(Source->GetNIRHygieneProfileList());
    // The directory code is emptied and the file name is not among the copied fields, so the copy
    // does not take over the source's file.
    m_directoryCode.clear();
}

void TInspection::retireInspectionFile()
{
    TCustomer *customer = Customer();
    // The file is touched only if the customer's stored answer is yes; without a customer, or with
    // any other answer, it stays.
    if (!customer || customer->GetInspectionFilesAnswer() != TCustomer::InspectionFilesYes)
        return;
    // A name leading outside the sync folders is logged and left alone, and the deletion of the
    // inspection goes on.
    if (!InsideSyncFolder(m_fileNamez)) {
        logFailure(QStringLiteral("Inspection file outside the sync folders left in place: ") + m_fileNamez);
        return;
    }
    // The new name keeps folder and stem and changes the suffix: /sync/insp1.dat becomes
    // /sync/insp1._Delete. The file is renamed, not erased.
    const QFileInfo info(m_fileNamez);
    // A failed rename leaves the file where it is; the inspection goes all the same.
    if (QFile::rename(m_fileNamez, info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("._Delete"))) {
        // Cleared only after the rename succeeded, so after a failure the name still points to the
        // existing file.
        m_fileNamez.clear();
        m_directoryCode.clear();
    }
}

void TInspection::BeforeDestruction()
{
    // GetDeleting separates a real deletion from an object merely being released from memory,
    // which must leave its file alone. This runs first, while the owner chain to the customer can
    // still be followed.
    if (GetDeleting() && !m_fileNamez.isEmpty() && QFile::exists(m_fileNamez))
        retireInspectionFile();
    // The child lists go before the base class takes its turn, and the room and NIR getters must
    // not be called afterwards, as they would build new lists.
    m_sampleLevels.reset();
    m_strata.reset();
    m_nirImpurities.reset();
    m_nirRiscPoints.reset();
    m_nirProfiles.reset();
    TSampleObject::BeforeDestruction();
}

// --- TInspectionList -----------------------------------------------------------------------------

int TInspectionList::UserIDCompare(TBaseObject *Item1, TBaseObject *Item2)
{
    auto *a = dynamic_cast<TInspection *>(Item1);
    auto *b = dynamic_cast<TInspection *>(Item2);
    // Items that are not inspections sort before those that are, and two of them count as equal.
    if (!a || !b)
        return (a ? 1 : 0) - (b ? 1 : 0);
    // The order is by start date, whatever the function's name says. GetMinDate, GetMaxDate and
    // the searches from the end of the list depend on it.
    const TDateTime x = a->GetStartDate(), y = b->GetStartDate();
    return x < y ? -1 : (x > y ? 1 : 0);
}

TInspection *TInspectionList::GetInspection(std::int32_t Key)
{
    return dynamic_cast<TInspection *>(GetItemByID(Key));
}

// Both the key and the unique ID must match; a hit on the key alone is passed over.
TInspection *TInspectionList::GetInspection(std::int32_t Key, const QString &UniqueID)
{
    for (int i = 0; i < GetCount(); ++i)
        if (GetItems(i)->GetOID() == Key && GetItems(i)->GetUniqueID() == UniqueID)
            return GetItems(i);
    return nullptr;
}

TInspection *TInspectionList::Find(TDateTime Date)
{
    // The comparison is exact and includes the time of day, so a date without its time finds only
    // an inspection that starts at midnight.
    for (int i = 0; i < GetCount(); ++i)
        if (GetItems(i)->GetStartDate() == Date)
            return GetItems(i);
    return nullptr;
}

TDateTime TInspectionList::GetMinDate()
{
    // Reads the first item instead of searching, which is right only while the list is sorted by
    // start date. An empty list gives 0.
    return GetCount() ? GetItems(0)->GetStartDate() : 0;
}

TDateTime TInspectionList::GetMaxDate()
{
    return GetCount() ? GetItems(GetCount() - 1)->GetStartDate() : 0;
}

// Goes by the inspected mark and returns the start date of the latest such inspection, not the day
// its rooms were inspected.
TDateTime TInspectionList::LastInspectedDate()
{
    for (int i = GetCount() - 1; i >= 0; --i)
        if (GetItems(i)->GetInspected())
            return GetItems(i)->GetStartDate();
    return 0;
}

TInspection *TInspectionList::LastInspected()
{
    for (int i = GetCount() - 1; i >= 0; --i) {
        const S state = GetItems(i)->GetSampleState();
        // Goes by state, not by the inspected mark, so inspections accepted without inspection or
        // still awaiting results are skipped.
        if (state == S::sAccepted || state == S::sRejected)
            return GetItems(i);
    }
    return nullptr;
}

bool TInspectionList::AnyInspectionsDone()
{
    for (int i = 0; i < GetCount(); ++i)
        if (GetItems(i)->Status_Done())
            return true;
    return false;
}

bool TInspectionList::AnyInspectionsDistributed()
{
    for (int i = 0; i < GetCount(); ++i)
        if (GetItems(i)->Status_Distributed())
            return true;
    return false;
}

bool TInspectionList::AnyInspectionsStartedOrAssigned()
{
    for (int i = 0; i < GetCount(); ++i)
        if (GetItems(i)->Status_StartedOrAssigned())
            return true;
    return false;
}

// Each inspection adds at most 1, so the sum is the number of inspections that rejected this
// level, not the number of rooms.
std::int32_t TInspectionList::LevelRejectedInInspections(const TBaseObject *Level)
{
    std::int32_t count = 0;
    for (int i = 0; i < GetCount(); ++i)
        count += GetItems(i)->LevelRejectedInInspections(Level);
    return count;
}

std::int32_t TInspectionList::LevelAcceptedInInspections(const TBaseObject *Level)
{
    std::int32_t count = 0;
    for (int i = 0; i < GetCount(); ++i)
        count += GetItems(i)->LevelAcceptedInInspections(Level);
    return count;
}

TDateTime TInspectionList::LastInspectionPrintResultDateTime()
{
    // Stays 0 if no inspection has a print time, the same value an unprinted one carries. The
    // export time below works alike.
    TDateTime latest = 0;
    for (int i = 0; i < GetCount(); ++i)
        latest = std::max(latest, GetItems(i)->GetPrintedResultDateTime());
    return latest;
}

TDateTime TInspectionList::LastInspectionExportDateTime()
{
    TDateTime latest = 0;
    for (int i = 0; i < GetCount(); ++i)
        latest = std::max(latest, GetItems(i)->GetExportedResultDateTime());
    return latest;
}

void TInspectionList::Import(TImportModifyer &Modifyer)
{
    // The imported inspections replace the list's in one transaction: a failed import keeps the
    // old ones instead of leaving the plan with none.
    RunListInTransaction(*this, [&] {
        // The override below is called here, so the list is marked destroying while the old
        // inspections go, and the mark is lifted again before the import adds new ones.
        DeleteAll();
        TBaseList::Import(Modifyer);
    });
}

namespace {
// Marks List destroying for the scope, so a sort asked for by a going inspection does not reorder
// the list under the deleting loop; gives back the state it had, also on failure.
[[nodiscard]] auto MarkDestroying(TBaseList &List)
{
    // The earlier state is remembered because the list may already be marked; a nested use must
    // not unmark it too soon.
    const bool was = List.GetDestroying();
    List.SetDestroying(true);
    // The caller has to keep the returned guard in a variable, as the state is given back the
    // moment the guard goes away.
    return OnScopeExit([&List, was] { List.SetDestroying(was); });
}
} // namespace

void TInspectionList::DeleteAll()
{
    const auto mark = MarkDestroying(*this);
    TBaseList::DeleteAll();
}

void TInspectionList::DeleteAllNotStarted()
{
    const auto mark = MarkDestroying(*this);
    // Walks backwards so that deletions do not shift the items still ahead. An inspection in state
    // sNone counts as started here and is kept.
    for (int i = GetCount() - 1; i >= 0; --i)
        if (!GetItems(i)->Status_StartedOrAssigned())
            GetItems(i)->Delete();
}

} // namespace kv
