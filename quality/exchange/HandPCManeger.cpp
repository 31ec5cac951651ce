/*
 * Exchanges inspections and customer info with sync folders through files. SendInspection writes
 * an "Insp….dat" file into a target's local folder and marks the target for syncing;
 * EvaluateInspectionFiles later finds returned files there, matches them to inspections through a
 * temporary index and lets SetInspectionResults parse them section by section. Files no longer
 * wanted go to the trash bin or are renamed to "_Remove" markers. Methods that take an int use it
 * as a position in the target list, while the tile-based sync runs shown at the end borrow a
 * device entry for the length of one call. Long loops pump the event queue, so other handlers may
 * run in the middle of them.
 */
#include "quality/exchange/HandPCManeger.h"

#include "domain/helpers/NumberConversions.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/quality/AdditionalRequirements.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/LevelImages.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/SampleHygienics.h"
#include "domain/quality/SampleNIRs.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SampleScales.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/core/PDInterface.h"
#include "persistence/collector/Collector.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Ports.h"
#include "quality/exchange/InspectionFile.h"
#include "quality/exchange/FrameSyncDevice.h"
#include "quality/exchange/FrmPocketInfo.h"
#include "quality/exchange/SyncDevices.h"
#include "quality/exchange/SyncTargetList.h"
#include "quality/exchange/WinCEData.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <vector>

namespace kv {

namespace {

// Created beside the file being copied, so each sync folder gets its own.
const QString kImportFolder = QStringLiteral("[[Import]]");
// Middle dots stand between the time parts because a colon is not allowed in a Windows file name.
const QString kStampPattern = QStringLiteral("yyyy-MM-dd HH\u00B7mm\u00B7ss");

// Does nothing without an application object, so the loops also run in a program that has none.
// With one, event handlers run before the caller goes on; code after a call must not assume that
// nothing else has changed.
void processMessages()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// Cuts at the last dot and keeps it: "Insp7.dat" gives ".dat", "Insp7._dat_Remove" gives
// "._dat_Remove", and a name without a dot gives an empty string.
QString extensionOf(const QString &Name)
{
    const qsizetype dot = Name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : Name.mid(dot);
}

// Swaps everything from the last dot of the file name and leaves the folder alone, so dots in
// folder names do no harm: "x.y/Insp7.dat" with "._dat_Remove" becomes "x.y/Insp7._dat_Remove". A
// name without a dot just gets the extension appended.
QString withExtension(const QString &Path, const QString &Extension)
{
    const QFileInfo info(Path);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? name : name.left(dot);
    return QDir(info.path()).filePath(stem + Extension);
}

// A returned or placed inspection file: "Insp…" with the extension ".dat" or "._dat".
bool isInspectionFileName(const QString &Name)
{
    if (!Name.startsWith(QLatin1String("Insp")))
        return false;
    // The whole extension is compared, so a marker such as "Insp7._dat_Remove" does not count as
    // an inspection file and is not read again.
    const QString ext = extensionOf(Name);
    return ext == QLatin1String(".dat") || ext == QLatin1String("._dat");
}

// Returns bare names as a list made up front, which lets callers rename or move files while they
// walk it. The order is whatever the file system gives, so nothing may depend on it.
QStringList folderEntries(const QString &Folder)
{
    return QDir(Folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
}

// The number holds no '#', so the first one ends it and two different pairs cannot share a key: 12
// and "3A" give "12#3A", 1 and "23A" give "1#23A". The comparison is case-sensitive.
QString inspectionKey(int InspectionID, const QString &UniqueID)
{
    return QString::number(InspectionID) + QLatin1Char('#') + UniqueID;
}

TDateTime fileTime(const QString &FileName)
{
    return QDateTimeToDateTime(QFileInfo(FileName).lastModified());
}

// The "Inventory"/"Wall"/"Floor"/"Ceiling" key of the four scales in file order.
const TSampleLevel::TSurface kSurfaces[] = {TSampleLevel::sfEquipment, TSampleLevel::sfWall, TSampleLevel::sfFloor,
                                            TSampleLevel::sfLoft};
// Runs parallel to kSurfaces: index s must mean the same surface in both. The ceiling has to stay
// last, because the parser treats s < 3 differently from s == 3.
const char *const kSurfaceKeys[] = {"Inventory = ", "Wall = ", "Floor = ", "Ceiling = "};

// Unlike ExchangeIntValue, which is given a default, this raises on text that is no number. Inside
// SetInspectionResults the exception ends the current section, is reported there, and parsing goes
// on with the next one.
int strictInt(const QString &Text)
{
    int value = 0;
    if (!TryStrToInt(Text.trimmed(), value))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(Text));
    return value;
}

} // namespace

// Hands out a reference to one flag for the whole process, so callers both set and clear it
// through this function. It is a plain bool without locking and is polled between files by
// WithdrawUnusedCustomerInfoFiles.
bool &EvaluationStopRequested()
{
    static bool requested = false;
    return requested;
}

// Works on the database's sync folders, taken from the global list. The unit system is read only
// if a collector already exists; none is created for it.
THandPCManeger::THandPCManeger(QWidget *Parent)
    : m_parent(Parent), m_targets(std::make_unique<TSyncTargetList>(TPDList::GetInstance()->GetSyncFolderList())),
      m_devices(std::make_unique<TSyncDeviceManager>(Parent))
{
    if (ICollector *collector = TCollectorFactory::Existing())
        m_unitSystem = collector->GetUnitSystem();
}

// Takes over the given targets instead of using the global folder list, and starts the device
// manager with no devices. The unit system is not read from a collector here.
THandPCManeger::THandPCManeger(std::vector<std::unique_ptr<TWinCEData>> Targets, QWidget *Parent)
    : m_parent(Parent), m_targets(std::make_unique<TSyncTargetList>(std::move(Targets))),
      m_devices(std::make_unique<TSyncDeviceManager>(std::vector<std::unique_ptr<TWinCEData>>{}, Parent))
{
}

// Defined here because deleting the unique_ptr members needs their complete types, which this file
// includes.
THandPCManeger::~THandPCManeger() = default;

// All time-dependent decisions of the manager go through this, so setting m_clock fixes the
// freshness test, the import stamp and the fallback inspection date together.
TDateTime THandPCManeger::now() const { return m_clock ? m_clock() : Now(); }

// The flag, not the text, decides whether an explicitly set path counts, so even an empty one
// takes precedence over the collector's. Without either the result is empty.
QString THandPCManeger::dataPath() const
{
    if (m_hasDataPath)
        return m_dataPath;
    ICollector *collector = TCollectorFactory::Existing();
    return collector ? collector->GetDataPath() : QString();
}

// An Index of -1 means "nothing selected". With exactly one target that is still unambiguous and
// yields the target; with two or more it leads to the second message. Callers must expect nullptr,
// and by then the user has already been told. The returned target still belongs to the list.
TWinCEData *THandPCManeger::GetDevice(int Index) const
{
    if (m_targets->Count() == 0) {
        ShowErrorBox(QStringLiteral("No Pocket PC has been detected on the system!"));
        return nullptr;
    }
    if (m_targets->Count() == 1 && Index == -1)
        return m_targets->Items(0);
    if (Index < 0 || Index >= m_targets->Count()) {
        ShowErrorBox(QStringLiteral("No Pocket PC is selected!"));
        return nullptr;
    }
    return m_targets->Items(Index);
}

// Stops at the first target of that name; a name that no target has is ignored without a message.
void THandPCManeger::MarkSyncNeededFor(const QString &ReferenceName)
{
    for (int i = 0; i < m_targets->Count(); ++i)
        if (m_targets->Items(i)->GetName() == ReferenceName) {
            m_targets->Items(i)->SetSyncPending();
            return;
        }
}

// Runs modally: the call returns once the window is closed, so Target must stay alive until then.
void THandPCManeger::ShowDeviceInfo(TWinCEData *Target) const
{
    TfrPocketInfo window(m_parent);
    window.ShowTarget(Target);
    window.exec();
}

// The name is the customer's unique ID, number and directory code joined by hyphens: ID "AB",
// number 12 and code "X" give "CustomerInfoAB-12-X.CINFO", or ".CINFOX" for the change file.
// WithdrawUnusedCustomerInfoFiles recognises files by this prefix and these extensions, so both
// places must change together.
QString THandPCManeger::CustomerInfoFileName(const TBaseObject *Customer, bool ChangeFile) const
{
    return QStringLiteral("CustomerInfo") + Customer->GetUniqueID() + QLatin1Char('-') +
           QString::number(Customer->GetOID()) + QLatin1Char('-') + DirectoryCodeAsStringForInspections(dataPath()) +
           (ChangeFile ? QStringLiteral(".CINFOX") : QStringLiteral(".CINFO"));
}

bool THandPCManeger::CustomerInfoFileIsFresh(TBaseObject *Customer, TWinCEData *Target, int MaxDays) const
{
    // Folder and name are joined without a separator, so LocalFolder() has to end with one.
    const QFileInfo file(Target->LocalFolder() + CustomerInfoFileName(Customer, false));
    if (!file.isFile())
        return false;
    // A negative limit asks only whether the file exists, whatever its age.
    if (MaxDays < 0)
        return true;
    // TDateTime counts in days, so MaxDays can be added directly. With a limit of 7, a file
    // changed 6.5 days ago is fresh and one changed exactly 7 days ago is not; a limit of 0
    // accepts only a file stamped in the future.
    return now() < QDateTimeToDateTime(file.lastModified()) + MaxDays;
}

// The kv:: qualifier is needed: without it the call would find this member again and recurse
// without end.
void THandPCManeger::MoveToTrashbin(const QString &FileName) const { kv::MoveToTrashbin(FileName); }

// Keeps a dated copy in the import folder next to the file and leaves the original in place. False
// means that the folder could not be made or the copy was not written.
bool THandPCManeger::CopyToImportFolder(const QString &FileName) const
{
    const QFileInfo info(FileName);
    const QString folder = QDir(info.absolutePath()).filePath(kImportFolder);
    if (!QDir().mkpath(folder))
        return false;
    // The stamp is exact to the second. Copying the same file twice within one second gives the
    // same target name, and the second call returns false.
    const QString stamp = DateTimeToQDateTime(now()).toString(kStampPattern);
    // QFile::copy refuses an existing target, which is what keeps an earlier copy safe.
    return QFile::copy(FileName, QDir(folder).filePath(stamp + QLatin1Char(' ') + info.fileName()));
}

// Tries again because another program may hold the file open for a moment. QFile::rename does not
// overwrite, so the caller must clear an old marker first or each attempt fails. In the worst case
// this blocks for MarkerRenameAttempts times MarkerRenameWaitMs.
bool THandPCManeger::renameToMarker(const QString &FileName, const QString &Marker)
{
    for (int attempt = 0; attempt < MarkerRenameAttempts; ++attempt) {
        if (QFile::rename(FileName, Marker))
            return true;
        processMessages();
        // m_wait, when set, replaces the real sleep, so the retries can run without losing time.
        if (m_wait)
            m_wait(MarkerRenameWaitMs);
        else
            QThread::msleep(MarkerRenameWaitMs);
    }
    return false;
}

// Takes back files already placed for devices. Inspections without a file name, or whose file is
// gone, are skipped silently; files that stay locked are gathered and shown in one message at the
// end, so one failure does not stop the rest.
void THandPCManeger::WithdrawInspectionFiles(const QList<TInspection *> &Inspections)
{
    QStringList failed;
    for (TInspection *inspection : Inspections) {
        const QString file = inspection->GetFileNamez();
        if (file.isEmpty() || !QFileInfo(file).isFile())
            continue;
        processMessages();
        // The kind was stored in the inspection by SendInspection, so the choice does not need the
        // target, which may have been removed since. For the three sync-folder kinds the file
        // leaves a marker behind in the folder; for the others it just goes to the trash bin.
        const TSyncPathType kind = inspection->GetSyncPathType();
        if (kind != TSyncPathType::sptSyncFolderDB && kind != TSyncPathType::sptFTPSyncFolderDB &&
            kind != TSyncPathType::sptSFTPSyncFolderDB) {
            MoveToTrashbin(file);
            continue;
        }
        const QString marker = withExtension(file, QStringLiteral("._dat_Remove"));
        // A marker left by an earlier withdrawal would make every rename attempt fail, so it is
        // moved away first.
        MoveToTrashbin(marker);
        if (!renameToMarker(file, marker))
            failed << QDir::toNativeSeparators(file);
    }
    if (!failed.isEmpty())
        ShowErrorBox(QStringLiteral("These inspection files could not be withdrawn:\r\n") +
                     failed.join(QStringLiteral("\r\n")));
}

// Finds the customer info file that an inspection file refers to. An empty result covers a file
// that cannot be opened, is too short, has an overlong line or lacks the key.
QString THandPCManeger::ReadCustomerInfoFileName(const QString &FileName) const
{
    // Only the first 31 lines matter (a file of 30 lines or fewer names none), so only those are
    // read; a line longer than any device writes ends the search.
    constexpr int kSearched = 30;
    constexpr qint64 kLongestLine = 64 * 1024;
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray head;
    // QFile::readLine stores a terminating zero within the size it is given, so the extra byte
    // lets a line of the full 64 KB fit.
    std::vector<char> buffer(std::size_t(kLongestLine) + 1);
    int lines = 0;
    // Counts from 0 up to and including kSearched, which makes 31 lines; the last is read only to
    // show that the file has more than 30 and is not searched.
    while (lines <= kSearched && !file.atEnd()) {
        const qint64 read = file.readLine(buffer.data(), qint64(buffer.size()));
        if (read < 0)
            return {};
        // A full buffer that does not end in a line break means that the line goes on beyond the
        // limit.
        if (read == kLongestLine && buffer[std::size_t(read) - 1] != '\n')
            return {};
        head.append(buffer.data(), qsizetype(read));
        ++lines;
    }
    const QStringList first = ExchangeLinesFromBytes(head);
    if (first.size() <= kSearched)
        return {};
    // Index 9, the tenth line, is tried first as a shortcut; the rest follow in file order. That
    // line comes up a second time, which costs little and changes nothing.
    QList<int> order{9};
    for (int i = 0; i < kSearched; ++i)
        order << i;
    for (const int i : order) {
        processMessages();
        const TExchangeKeyLine line = SplitExchangeKeyLine(first.at(i));
        if (line.Key == QLatin1String("CustomerInfoFilename"))
            return line.Value;
    }
    return {};
}

// Works in two passes for each target: first gather the customer info names that the inspection
// files still mention, then withdraw the ".CINFO" files nobody mentioned, together with their
// change files. Disabled targets and missing folders are left alone.
void THandPCManeger::WithdrawUnusedCustomerInfoFiles()
{
    for (int t = 0; t < m_targets->Count(); ++t) {
        TWinCEData *target = m_targets->Items(t);
        const QString folder = target->LocalFolder();
        if (target->IsDisabled() || folder.isEmpty() || !QDir(folder).exists())
            continue;
        // Starts empty for each target, since a file is in use only through inspections in the
        // same folder. Names are kept in lower case so that a difference in case does not make a
        // used file look unused.
        QSet<QString> named;
        for (const QString &name : folderEntries(folder)) {
            if (isInspectionFileName(name)) {
                const QString info = ReadCustomerInfoFileName(QDir(folder).filePath(name));
                if (!info.isEmpty())
                    named.insert(info.toLower());
            }
            processMessages();
            // Must leave the whole method, not just the loop: with an incomplete set the second
            // pass would withdraw files that are still in use.
            if (EvaluationStopRequested())
                return;
        }
        for (const QString &name : folderEntries(folder)) {
            processMessages();
            if (EvaluationStopRequested())
                return;
            // ".CINFO" is also the beginning of ".CINFOX" and of both marker extensions, so these
            // have to be ruled out one by one. A change file is not handled for itself but along
            // with its ".CINFO" file below.
            if (!name.startsWith(QLatin1String("CustomerInfo")) || !name.contains(QLatin1String(".CINFO")) ||
                name.contains(QLatin1String(".CINFOX")) || name.contains(QLatin1String(".CINFO_Remove")) ||
                name.contains(QLatin1String(".CINFOX_Remove")) || named.contains(name.toLower()))
                continue;
            const QString info = QDir(folder).filePath(name);
            const QString change = withExtension(info, QStringLiteral(".CINFOX"));
            const QFileInfo changeInfo(change);
            // A change file with content is copied to the import folder before it is renamed, so
            // that its data can still be imported. An empty one holds nothing to keep.
            if (changeInfo.isFile() && changeInfo.size() != 0)
                CopyToImportFolder(change);
            const QString infoMarker = withExtension(info, QStringLiteral(".CINFO_Remove"));
            const QString changeMarker = withExtension(info, QStringLiteral(".CINFOX_Remove"));
            // Old markers are deleted because QFile::rename refuses an existing target.
            QFile::remove(infoMarker);
            QFile::remove(changeMarker);
            QFile::rename(info, infoMarker);
            if (changeInfo.isFile())
                QFile::rename(change, changeMarker);
            target->MarkSyncNeeded();
        }
    }
}

// Flattens schemes, plans and inspections into one hash, so that each file costs a single lookup
// instead of a walk through the tree. The hash holds plain pointers that the lists own. A null
// list leaves the index empty.
void THandPCManeger::indexInspections(TSamplingSchemeList *Schemes)
{
    m_inspections.clear();
    m_indexed = Schemes;
    if (!Schemes)
        return;
    for (int s = 0; s < Schemes->GetCount(); ++s) {
        TSamplingPlanList *plans = Schemes->GetItems(s)->GetSamplingPlanList();
        for (int p = 0; p < plans->GetCount(); ++p) {
            TInspectionList *inspections = plans->GetSamplingPlan(p)->GetInspectionList();
            for (int i = 0; i < inspections->GetCount(); ++i) {
                TInspection *inspection = inspections->GetItems(i);
                const QString key = inspectionKey(inspection->GetOID(), inspection->GetUniqueID());
                if (!m_inspections.contains(key)) // the first of the walk wins
                    m_inspections.insert(key, inspection);
            }
        }
    }
}

// Returns nullptr when no inspection has both this number and this unique ID.
TInspection *THandPCManeger::findInspection(int InspectionID, const QString &UniqueID) const
{
    return m_inspections.value(inspectionKey(InspectionID, UniqueID), nullptr);
}

// Reads the returned files of each enabled target whose folder exists, and tells whether at least
// one was taken over. The index is built once here and shared by all the EvaluateInspectionFile
// calls below.
bool THandPCManeger::EvaluateInspectionFiles(TSamplingSchemeList *Schemes)
{
    indexInspections(Schemes);
    bool any = false;
    for (int t = 0; t < m_targets->Count(); ++t) {
        TWinCEData *target = m_targets->Items(t);
        const QString folder = target->LocalFolder();
        if (target->IsDisabled() || folder.isEmpty() || !QDir(folder).exists())
            continue;
        for (const QString &name : folderEntries(folder)) {
            if (isInspectionFileName(name) && EvaluateInspectionFile(QDir(folder).filePath(name), Schemes))
                any = true;
            processMessages();
        }
        // Only plain sync folders are synchronised straight away, after their files have been
        // read, so that renames made during the evaluation are included.
        if (target->GetKind() == TSyncPathType::sptSyncFolderDB) {
            std::uint8_t flags = 0;
            target->SyncWithExternalFolder(flags, {});
        }
    }
    // The index holds pointers into the caller's lists, so it is dropped before they can change.
    m_indexed = nullptr;
    m_inspections.clear();
    return any;
}

// Takes over one file if it belongs to an inspection that is out on a device and is newer than
// what was read last. Returns false, with the inspection untouched, for a foreign name, an unknown
// inspection, another state, an old file or an incomplete one.
bool THandPCManeger::EvaluateInspectionFile(const QString &FileName, TSamplingSchemeList *Schemes)
{
    int id = -1;
    QString uid;
    if (!ParseInspectionFileName(FileName, id, uid))
        return false;
    // During EvaluateInspectionFiles the index already fits; it is built here only for a direct
    // call with another list.
    if (m_indexed != Schemes)
        indexInspections(Schemes);
    TInspection *inspection = findInspection(id, uid);
    if (!inspection || inspection->GetSampleState() != TInspectionState::sSendToDevice)
        return false;
    const TDateTime modified = fileTime(FileName);
    // The stored time is that of the file last taken over, so an unchanged file is not parsed
    // again on the next run.
    if (inspection->GetFileDateTime() >= modified)
        return false;
    QStringList lines;
    QString error;
    // This check comes before the first change to the inspection. A file still being written is
    // refused without its time being stored, so a later run tries it again.
    if (!LoadExchangeFileLines(FileName, lines, error) || !ExchangeFileIsComplete(lines))
        return false;
    // A stored time above 0 means that an earlier version of the file was already taken over, so
    // this one is an update. It has to be tested before the new time is set.
    if (inspection->GetFileDateTime() > 0)
        inspection->SetBeenUpdatedFromServerFile(true);
    inspection->SetFileDateTime(modified);
    // The second line carries the finished flag: a '1' anywhere in it counts as done.
    const bool done = lines.at(1).contains(QLatin1Char('1'));
    SetInspectionResults(inspection, lines);
    inspection->FinishInspection(done);
    if (done) {
        // A finished ".dat" is turned into a removal marker in the folder, while a "._dat" goes to
        // the trash bin. An unfinished file stays where it is.
        if (extensionOf(QFileInfo(FileName).fileName()) == QLatin1String(".dat"))
            QFile::rename(FileName, withExtension(FileName, QStringLiteral("._dat_Remove")));
        else
            MoveToTrashbin(FileName);
    }
    return true;
}

// Walks the file from header to header. Each reader lambda gets its header's line and returns the
// line of the next section. What one section leaves in the locals below is needed by later ones,
// so the file's order matters: requirement definitions before their results, "[Level]" before
// "[RoomData]", and the NIR choice before the NIR input.
void THandPCManeger::SetInspectionResults(TInspection *Inspection, const QStringList &Lines)
{
    const int count = int(Lines.size());
    // Kept in file order, because a room's results refer to a definition only by position.
    QList<QStringList> definitions;
    QStringList riscPointRows, profileRows;
    int sampleRound = 0;
    int nirChoice = 0;
    QString nirProfileID;

    // Returns From itself if a header already stands there, and count when none is left, which
    // ends the main loop.
    auto nextSection = [&](int From) {
        int i = From;
        while (i < count && !Lines.at(i).startsWith(QLatin1Char('[')))
            ++i;
        return i;
    };
    // Looks up the room named on the line after the header among the rooms the inspection already
    // has. It adds none, so the extra sections of a room take effect only if the room is known by
    // then, for instance from its "[RoomData]" section.
    auto knownRoom = [&](int Header) -> TSampleLevel * {
        if (Header + 1 >= count)
            return nullptr;
        const int room = ExchangeIntValue(ExchangeValue(Lines.at(Header + 1)), -1);
        TSampleLevelList *rooms = Inspection->GetSampleLevelList();
        for (int i = 0; i < rooms->GetCount(); ++i) {
            TSampleLevel *level = rooms->GetItems(i);
            if (level->GetLevel()->GetOID() == room)
                return level;
        }
        return nullptr;
    };

    // Reads by fixed offsets from the header: room at 1, date at 2, the four surfaces at 3 to 6,
    // extra room at 7, comment at 9, the extra-room flag at 10 and optional images at 12. A
    // section without its first ten lines is passed over.
    auto readRoomData = [&](int h) -> int {
        if (count <= h + 10)
            return h + 1;
        const int room = ExchangeIntValue(ExchangeValue(Lines.at(h + 1)), -1);
        const int extra = ExchangeIntValue(ExchangeValue(Lines.at(h + 7)), -1);
        const bool useExtra = ExchangeFlagValue(ExchangeValue(Lines.at(h + 10)));
        bool added = false;
        TSampleLevel *level = Inspection->FindOrAddSampleLevel(room, sampleRound, extra, added);
        if (!level)
            return nextSection(h + 11);
        if (useExtra)
            level->DoUseExtraLevel();
        // The limits come from this room's own reject section (the extra room's when it was used
        // in its place), never from a later room's lines.
        int section = 0;
        // The closing bracket in "[RoomData]" matters: "[RoomData NIR]" and the like belong to the
        // same room and must not end the search.
        for (int i = h + 1; i < count && !Lines.at(i).startsWith(QLatin1String("[RoomData]")); ++i) {
            if (Lines.at(i) == QLatin1String("[RoomRejectData]")) {
                ++section;
                // The first reject section belongs to the room, the second to the extra room. With
                // useExtra set, section 1 is skipped and section 2 read; otherwise it is the other
                // way round.
                if (useExtra ? section != 2 : section != 1)
                    continue;
                for (int k = i + 1; k < count && !Lines.at(k).startsWith(QLatin1Char('[')); ++k)
                    for (int s = 0; s < 4; ++s)
                        if (ExchangeLineBegins(Lines.at(k), QString::fromLatin1(kSurfaceKeys[s]))) {
                            const QString value = ExchangeValue(Lines.at(k));
                            TSampleScale *scale = level->GetScale(kSurfaces[s]);
                            scale->SetRequiredGreesLevel(ExchangeNumberFieldValue(value, 1, -1));
                            scale->SetRequiredBigSpotsLevel(ExchangeNumberFieldValue(value, 2, -1));
                        }
            } else if (Lines.at(i) == QLatin1String("[End]")) {
                break;
            }
        }
        TDateTime inspected = 0;
        // An unreadable date is replaced by the present time, so the room always gets an
        // inspection date.
        if (!TryReadingDateTimeString(ExchangeValue(Lines.at(h + 2)), 0, inspected))
            inspected = now();
        level->SetInspectedDate(inspected);
        TSamplingScheme *scheme = Inspection->SamplingScheme();
        // The counted marks are taken over only under a scheme with INSTA800 inspection; date,
        // comment and images are read for every scheme.
        if (scheme && scheme->GetINSTA800Inspection()) {
            const bool normal = level->NormalInspection();
            for (int s = 0; s < 4; ++s) {
                const QString value = ExchangeValue(Lines.at(h + 3 + s));
                auto field = [&](int n) { return ExchangeNumberFieldValue(value, n, -1); };
                TSampleScale *scale = level->GetScale(kSurfaces[s]);
                scale->BeginUpdate();
                // Equipment, wall and floor carry eight numbers in easy/hard pairs, while the
                // ceiling line has four, all for the hard kind. So for the ceiling, field 2 is
                // hard dust, whereas for a wall it is hard garbage.
                if (normal && s < 3) {
                    scale->SetGarbageEasy(field(1));
                    scale->SetGarbageHard(field(2));
                    scale->SetDustEasy(field(3));
                    scale->SetDustHard(field(4));
                    scale->SetSmallSpotsEasy(field(5));
                    scale->SetSmallSpotsHard(field(6));
                    scale->SetBigSpotsEasy(field(7));
                    scale->SetBigSpotsHard(field(8));
                } else if (normal) {
                    scale->SetGarbageHard(field(1));
                    scale->SetDustHard(field(2));
                    scale->SetSmallSpotsHard(field(3));
                    scale->SetBigSpotsHard(field(4));
                } else {
                    scale->SetGreesLevel(field(1));
                    // Big spots stand at field 7 on an eight-number line and at field 4 on the
                    // ceiling's short one, the same places as in the normal branch.
                    scale->SetBigSpotsLevel(field(s < 3 ? 7 : 4));
                }
                scale->EndUpdate();
            }
        }
        level->SetComment(ExchangeCommentValue(ExchangeValue(Lines.at(h + 9))));
        if (useExtra)
            level->DoUseExtraLevel();
        // The image line is optional, so its presence and its key are both checked before use.
        if (count > h + 12) {
            const TExchangeKeyLine images = SplitExchangeKeyLine(Lines.at(h + 12));
            TLevel *roomLevel = level->GetLevel();
            if (images.Key == QLatin1String("Images") && roomLevel && roomLevel->GetOID() >= 0) {
                TLevelImageList *list = roomLevel->GetLevelImageList();
                for (const QString &name : ExchangeImageNames(images.Value))
                    if (!list->LocateByImageLink(name)) {
                        auto *image = static_cast<TLevelImage *>(list->Add());
                        image->SetSampleLevel(level);
                        image->SetImageLink(name);
                    }
            }
        }
        // A "[RoomRejectData]" section that follows has been read above already; the main loop has
        // no branch for it and steps over it.
        return nextSection(h + 11);
    };

    // Pairs the n-th result line with the n-th definition from "[Additional Requirements]". For an
    // unknown room the loop does not start and the section is skipped.
    auto readAddReqResults = [&](int h) -> int {
        TSampleLevel *level = knownRoom(h);
        int i = h + 2;
        int n = 0;
        for (; level && i < count && !Lines.at(i).startsWith(QLatin1Char('[')) &&
               Lines.at(i).contains(QLatin1String("Additional Requirement"));
             ++i, ++n) {
            // Lines beyond the known definitions are still counted and consumed, but have nothing
            // to describe them.
            if (n >= definitions.size())
                continue;
            const QStringList result = ExchangeQuotedFields(ExchangeValue(Lines.at(i)));
            const QStringList &def = definitions.at(n);
            // Field 1 is the result status; 0 or less leaves no entry. Text that is no number
            // raises and ends the section.
            if (result.size() < 2 || strictInt(result.at(1)) <= 0)
                continue;
            // Gives an empty string for fields that a shorter definition line does not have, so
            // the index is never out of range.
            auto defField = [&](int k) { return k < def.size() ? def.at(k) : QString(); };
            TAdditionalRequirementInspectionList *list = level->GetAddReqInspectionList();
            TAdditionalRequirementInspection *answer = nullptr;
            // An answer with the same user ID is filled again rather than added, so an updated
            // file replaces the earlier result.
            for (int k = 0; k < list->GetCount() && !answer; ++k)
                if (list->GetItems(k)->GetUserID() == defField(0))
                    answer = list->GetItems(k);
            if (!answer)
                answer = static_cast<TAdditionalRequirementInspection *>(list->Add());
            answer->SetUserID(defField(0));
            answer->SetText(defField(1));
            answer->SetQuestionType(TAddReqQuestionType(strictInt(defField(2))));
            answer->SetDecimalsChecked(strictInt(defField(3)));
            answer->SetMinValue(ExchangeDecimalValue(defField(4), 0));
            answer->SetMaxValue(ExchangeDecimalValue(defField(5), 0));
            answer->SetAcceptanceValueMin(ExchangeDecimalValue(defField(6), 0));
            answer->SetAcceptanceValueMax(ExchangeDecimalValue(defField(7), 0));
            answer->SetAcceptanceOutside(ExchangeFlagValue(defField(8)));
            answer->SetCheckpoints(JoiningMemo(defField(9), QStringLiteral("||")));
            answer->SetCheckpointsAsAcceptance(ExchangeFlagValue(defField(10)));
            answer->SetRejectionCheckPoints(strictInt(defField(11)));
            answer->SetRejectionPoint(strictInt(defField(12)));
            answer->SetRejectionType(TAddReqRejectionType(strictInt(defField(13))));
            answer->SetImpactType(TAddReqImpactType(strictInt(defField(14))));
            answer->SetComment(defField(15));
            answer->SetResultStatus(TAddReqResultStatus(strictInt(result.at(1))));
            answer->SetResultValue(ExchangeDecimalValue(result.size() > 2 ? result.at(2) : QString(), 0));
            answer->SetSampleLotNo(result.size() > 4 ? result.at(4) : QString());
        }
        return nextSection(i);
    };

    // Hygiene lines may come in any order, since each is matched by its key and not by its offset.
    // The section ends at the first line without '='.
    auto readHygiene = [&](int h) -> int {
        if (count <= h + 12)
            return nextSection(h + 1);
        TSampleLevel *level = knownRoom(h);
        int i = h + 1;
        for (; i < count && Lines.at(i).contains(QLatin1Char('=')); ++i) {
            // Lines of an unknown room are still consumed, so that the end of the section is
            // found.
            if (!level)
                continue;
            for (int k = 0; k < TSampleLevel::HygieneKindCount; ++k) {
                if (!ExchangeLineBegins(Lines.at(i), QString::fromLatin1(ExchangeHygieneKeys[k]) + QStringLiteral(" = ")))
                    continue;
                const QString value = ExchangeValue(Lines.at(i));
                TSampleHygienic *check = level->GetHygiene(TSampleLevel::THygieneKind(k));
                check->BeginUpdate();
                check->SetHumanBio(ExchangeNumberFieldValue(value, 1, -1));
                check->SetDustVisible(ExchangeNumberFieldValue(value, 2, -1));
                check->SetDustHardlyVisible(ExchangeNumberFieldValue(value, 3, -1));
                check->SetWasteLooseDirtVisible(ExchangeNumberFieldValue(value, 4, -1));
                check->SetWasteLooseDirtHardlyVisible(ExchangeNumberFieldValue(value, 5, -1));
                check->EndUpdate();
            }
        }
        return nextSection(i);
    };

    // Collects the values of consecutive lines that contain Marker. With a null Rows the lines are
    // only passed over, as is done for the impurities.
    auto readRows = [&](int h, const QString &Marker, QStringList *Rows) -> int {
        int i = h + 1;
        for (; i < count && !Lines.at(i).startsWith(QLatin1Char('[')) && Lines.at(i).contains(Marker); ++i)
            if (Rows)
                *Rows << ExchangeValue(Lines.at(i));
        return nextSection(i);
    };

    // Decides which of the room's three NIR profiles was inspected and keeps choice and profile ID
    // for the "[RoomData NIR Input]" section that follows. The keys may come in any order.
    auto readNIRChoice = [&](int h) -> int {
        if (count <= h + 10)
            return nextSection(h + 1);
        TSampleLevel *level = knownRoom(h);
        QString primary, secondary, tertiary, inspectedProfile, inspected;
        int i = h + 1;
        for (; i < count && Lines.at(i).contains(QLatin1Char('=')); ++i) {
            const QString &l = Lines.at(i);
            if (ExchangeLineBegins(l, QStringLiteral("NIRPrimary = ")))
                primary = ExchangeValue(l);
            else if (ExchangeLineBegins(l, QStringLiteral("NIRSecondary = ")))
                secondary = ExchangeValue(l);
            else if (ExchangeLineBegins(l, QStringLiteral("NIRTertiary = ")))
                tertiary = ExchangeValue(l);
            else if (ExchangeLineBegins(l, QStringLiteral("InspectedProfile = ")))
                inspectedProfile = ExchangeValue(l);
            else if (ExchangeLineBegins(l, QStringLiteral("Inspected = ")))
                inspected = ExchangeValue(l);
        }
        if (level) {
            nirChoice = ExchangeIntValue(inspectedProfile, 0);
            // Without a profile number, "Inspected = 1" alone stands for the primary profile.
            if (nirChoice == 0 && inspected == QLatin1String("1"))
                nirChoice = 1;
            if (nirChoice < 0 || nirChoice > 3)
                throw EConvertError(QStringLiteral("'%1' is no NIR profile choice").arg(inspectedProfile));
            level->GetSampleNIRPrimary()->SetUsedNIRProfile(TNIRHygieneProfileType(nirChoice));
            nirProfileID = nirChoice == 1 ? primary : nirChoice == 2 ? secondary : nirChoice == 3 ? tertiary : QString();
        }
        return nextSection(i);
    };

    // Combines three sources: the input lines hold the measured values, the matching "[NIR
    // Profiles]" row gives the risk point IDs and limits, and the "[NIR Risc Points]" rows give
    // the names.
    auto readNIRInput = [&](int h) -> int {
        TSampleLevel *level = knownRoom(h);
        const QString kinds[] = {QString(), QStringLiteral("Primary"), QStringLiteral("Secondary"),
                                 QStringLiteral("Tertiary")};
        QStringList kept;
        int i = h + 2;
        for (; i < count; ++i) {
            const QString &l = Lines.at(i);
            // The first line that mentions none of the three profile kinds ends the input.
            if (!l.contains(kinds[1]) && !l.contains(kinds[2]) && !l.contains(kinds[3]))
                break;
            if (!level)
                continue;
            // Only lines of the inspected profile are kept. Their order counts, because the k-th
            // kept line belongs to the k-th risk point of the profile row.
            if (nirChoice > 0 && l.contains(kinds[nirChoice]))
                kept << ExchangeValue(l);
            level->GetSampleNIRPrimary()->SetUsedNIRProfile(TNIRHygieneProfileType(nirChoice));
        }
        if (!level || nirChoice == 0)
            return nextSection(i);
        QStringList row;
        for (const QString &candidate : profileRows) {
            const QStringList fields = ExchangeQuotedFields(candidate);
            if (!fields.isEmpty() && fields.at(0) == nirProfileID) {
                row = fields;
                break;
            }
        }
        TSampleNIR *nir = level->GetSampleNIRPrimary();
        nir->SetInspectedNIRProfileID(nirProfileID);
        nir->SetInspectedNIRProfileName(row.size() > 1 ? row.at(1) : QString());
        TInspectedNIRRiscPointList *points = level->GetInspectedNIRRiscPointList();
        for (int k = 1; k <= kept.size(); ++k) {
            // Each risk point takes six fields in the profile row, its ID and five limits. The
            // first starts at 2 + 6 * 1 = 8, with its limits at 9 to 13, and the second at 14. A
            // row of 13 fields or fewer therefore holds no complete point.
            const int first = 2 + 6 * k;
            if (row.size() <= first + 5)
                continue;
            const QString pointID = row.at(first);
            QString name;
            for (const QString &candidate : riscPointRows) {
                const QStringList fields = ExchangeQuotedFields(candidate);
                if (!fields.isEmpty() && fields.at(0) == pointID) {
                    name = fields.size() > 1 ? fields.at(1) : QString();
                    break;
                }
            }
            // A point already present is overwritten, so reading the file again does not double
            // it.
            TInspectedNIRRiscPoint *point = points->GetByRiscPointID(pointID);
            if (!point)
                point = static_cast<TInspectedNIRRiscPoint *>(points->Add());
            point->SetUserID(pointID);
            point->SetText(name);
            const QString &results = kept.at(k - 1);
            for (int n = 1; n <= 5; ++n) {
                point->SetImpurityMaxChecked(n, ExchangeIntValue(row.at(first + n), 0));
                point->SetImpurityResultChecked(n, ExchangeNumberFieldValue(results, n, 0));
            }
        }
        return nextSection(i);
    };

    int line = 0;
    // Everything after "[End]" is ignored. The loop ends because each branch, and the error path
    // too, moves on by at least one line.
    while (line < count && Lines.at(line) != QLatin1String("[End]")) {
        const QString &header = Lines.at(line);
        const int h = line;
        try {
            if (header == QLatin1String("[Additional Requirements]")) {
                int i = h + 1;
                for (; i < count && !Lines.at(i).startsWith(QLatin1Char('[')) &&
                       Lines.at(i).contains(QLatin1String("Additional Requirement"));
                     ++i)
                    definitions << ExchangeQuotedFields(ExchangeValue(Lines.at(i)));
                line = nextSection(i);
            } else if (header == QLatin1String("[Level]")) {
                // The tenth line after "[Level]" holds the sample round that later rooms are
                // looked up or added with; it is 0 if the file ends before that.
                sampleRound = h + 10 < count ? ExchangeIntValue(ExchangeValue(Lines.at(h + 10)), 0) : 0;
                line = nextSection(h + 1);
            } else if (header == QLatin1String("[RoomData]")) {
                line = readRoomData(h);
            } else if (header == QLatin1String("[NIR Impurities]")) {
                line = readRows(h, QStringLiteral("NIR Impurity"), nullptr);
            } else if (header == QLatin1String("[NIR Risc Points]")) {
                line = readRows(h, QStringLiteral("NIR Risc Point"), &riscPointRows);
            } else if (header == QLatin1String("[NIR Profiles]")) {
                line = readRows(h, QStringLiteral("NIR Profile"), &profileRows);
            } else if (header == QLatin1String("[RoomData NIR]")) {
                line = readNIRChoice(h);
            } else if (header == QLatin1String("[RoomData NIR Input]")) {
                line = readNIRInput(h);
            } else if (header == QLatin1String("[RoomData Hygienic]")) {
                line = readHygiene(h);
            } else if (header == QLatin1String("[RoomData Additional Requirements]")) {
                line = readAddReqResults(h);
            } else {
                line = nextSection(h + 1);
            }
        } catch (const std::exception &) {
            // The readers assign the line only when they return, so after an exception it still
            // points at the failed section's header and that is what the message shows. Values set
            // before the error stay, and parsing resumes at the next section.
            MessageDlg(Inspection->GetFileNamez() + QStringLiteral("\r\n[SetInspectionResults] Error! Section line: ") +
                           QString::number(line) + QLatin1Char('/') + QString::number(count) +
                           QStringLiteral("\r\nValue: ") + Lines.at(line),
                       TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
            line = nextSection(line + 1);
        }
    }
}

// Creates the sample, writes its file into the target's folder and marks the target. False means
// that there was nothing to send; a failure while building or saving raises after the sample has
// been undone. Target must not be null.
bool THandPCManeger::SendInspection(TInspection *Inspection, TWinCEData *Target)
{
    if (!Inspection->CanBeStarted())
        return false;
    // Every way out below has to clear this flag again, the early returns as well as the exception
    // path.
    Inspection->SetGeneratingFile(true);
    // Remembers whether there is a sample to undo if a later step raises.
    bool made = false;
    try {
        if (TCustomer *customer = Inspection->Customer())
            customer->SetNewUniqueIDIfNeeded();
        if (Inspection->GetInspectCount() <= 0) {
            Inspection->SetGeneratingFile(false);
            return false;
        }
        made = Inspection->MakeInspection(false);
        processMessages();
        if (!made) {
            Inspection->SetGeneratingFile(false);
            return false;
        }
        Inspection->SetSyncPathType(Target->GetKind());
        Inspection->SetSyncReferenceName(Target->GetName());
        Inspection->SetSampleState(TInspectionState::sSendToDevice);
        QString file = Target->LocalFolder() + QStringLiteral("Insp") + QString::number(Inspection->GetOID());
        if (Target->GetKind() != TSyncPathType::sptPDA) {
            // The unique ID becomes part of the file name, so it must be settled before the name
            // is built: number 12 with ID "AB" gives "Insp12#AB.dat". For sptPDA the name is just
            // "Insp12.dat".
            Inspection->SetNewUniqueIDIfNeeded();
            file += QLatin1Char('#') + Inspection->GetUniqueID();
        }
        file += QStringLiteral(".dat");
        TExchangeFileLines lines;
        BuildInspectionFile(lines, Inspection);
        // Clears a marker left by an earlier withdrawal of the same file, so that it does not
        // stand beside the new one.
        MoveToTrashbin(withExtension(file, QStringLiteral("._dat_Remove")));
        lines.SaveTo(file);
        processMessages();
        // Recorded only after the file has been saved; WithdrawInspectionFiles later finds the
        // file through this name.
        Inspection->SetFileNamez(file);
        Inspection->SetDirectoryCode(DirectoryCodeAsStringForInspections(dataPath()));
        Target->SetSyncPending();
    } catch (...) {
        Inspection->SetGeneratingFile(false);
        // Takes the new sample back only if MakeInspection succeeded, then passes the original
        // exception on to the caller.
        if (made)
            Inspection->UndoInspection(true);
        throw;
    }
    Inspection->SetGeneratingFile(false);
    return true;
}

// Turns an exception from SendInspection into a message box and false. A missing target, or an
// inspection with nothing to send, gives false without a message.
bool THandPCManeger::TrySendInspection(TInspection *Inspection, TWinCEData *Target)
{
    if (!Target)
        return false;
    try {
        return SendInspection(Inspection, Target);
    } catch (const std::exception &) {
        MessageDlgCaption(QStringLiteral("Error"), QStringLiteral("Error sending inspection!"), TMsgDlgType::mtError,
                          {TMsgDlgBtn::mbOK});
        return false;
    }
}

// Writes the existing sample again under the given path. Unlike SendInspection it makes no new
// sample, so there is nothing to undo, and errors come back as false without a message.
bool THandPCManeger::RewriteInspectionFile(TInspection *Inspection, const QString &FileName)
{
    if (Inspection->GetInspectCount() <= 0)
        return false;
    // The file is written before the state changes, and a failure keeps the rooms: a device may be
    // working on this very sample.
    try {
        TExchangeFileLines lines;
        BuildInspectionFile(lines, Inspection);
        lines.SaveTo(FileName);
    } catch (const std::exception &) {
        return false;
    }
    Inspection->SetSampleState(TInspectionState::sSendToDevice);
    return true;
}

// The names come in list order, so a position here can be passed on as the int Target of the other
// methods.
QStringList THandPCManeger::TargetNames() const
{
    QStringList names;
    for (int i = 0; i < m_targets->Count(); ++i)
        names << m_targets->Names(i);
    return names;
}

bool THandPCManeger::AnySyncPending() const { return m_targets->AnySyncPending(); }
int THandPCManeger::PendingSyncCount() const { return m_targets->PendingSyncCount(); }
int THandPCManeger::SyncDeviceCount() const { return m_devices ? m_devices->DeviceList().Count() : 0; }

// Copies plain values, so callers can keep the result without holding on to the targets. Entry i
// describes target i; the states are those at the time of the call.
QList<quality::TSyncTargetInfo> THandPCManeger::TargetInfos() const
{
    QList<quality::TSyncTargetInfo> infos;
    for (int i = 0; i < m_targets->Count(); ++i) {
        TWinCEData *target = m_targets->Items(i);
        quality::TSyncTargetInfo info;
        info.Name = target->GetName();
        info.Kind = target->GetKind();
        info.Disabled = target->IsDisabled();
        // The target may have no group list at all, in which case Groups stays empty.
        if (const std::unique_ptr<TStringList> groups = target->GetGroups())
            for (int g = 0; g < groups->Count(); ++g)
                info.Groups << groups->Strings(g);
        info.FolderExists = target->SyncFolderExists();
        info.FileSyncEnabled = target->FileSyncEnabled();
        info.SyncPending = target->SyncNeeded();
        infos << info;
    }
    return infos;
}

// The index forms check the range themselves: a bad index gives false and, unlike GetDevice, no
// message.
bool THandPCManeger::TrySendInspection(TInspection *Inspection, int Target)
{
    return Target >= 0 && Target < m_targets->Count() && TrySendInspection(Inspection, m_targets->Items(Target));
}

bool THandPCManeger::CustomerInfoFileIsFresh(TBaseObject *Customer, int Target, int MaxDays) const
{
    return Target >= 0 && Target < m_targets->Count() && CustomerInfoFileIsFresh(Customer, m_targets->Items(Target), MaxDays);
}

// The cast gives null both for a null pointer and for an object that is no customer, so either
// ends in false.
bool THandPCManeger::TrySendCustomerInfo(TBaseObject *Customer, int Target)
{
    auto *customer = dynamic_cast<TCustomer *>(Customer);
    return customer && Target >= 0 && Target < m_targets->Count() && TrySendCustomerInfo(customer, m_targets->Items(Target));
}

// An index out of range is ignored.
void THandPCManeger::MarkSyncNeeded(int Target)
{
    if (Target >= 0 && Target < m_targets->Count())
        m_targets->Items(Target)->MarkSyncNeeded();
}


namespace {

// The target's device entry and tile while Work runs: shown through Host, then taken away and
// freed, also when Work raises.
template <typename TWork>
auto withTile(TSyncDeviceManager &Devices, TWinCEData *Target, const quality::TTileHost &Host, TWork Work)
{
    TSyncDevice *entry = Devices.AddDevice(Target, false);
    TFraSyncDevice *tile = entry->GetFrame();
    // The destructor does the clean-up, so it runs on a normal return and on an exception alike.
    // The tile is taken from the host first, while it still exists, and only then is the entry
    // removed.
    struct TRelease {
        TSyncDeviceManager &Devices;
        TSyncDevice *Entry;
        TFraSyncDevice *Tile;
        const quality::TTileHost &Host;
        ~TRelease()
        {
            if (Host)
                Host(Tile, false);
            Devices.RemoveDevice(Entry);
        }
    } release{Devices, entry, tile, Host};
    // The guard already exists at this point, so the entry is also removed if showing the tile
    // raises. A host is optional; without one the work runs unseen.
    if (Host)
        Host(tile, true);
    tile->ShowStateSyncing();
    return Work(*tile);
}

} // namespace

// The result tells only about the synchronisation. The photos are fetched afterwards in either
// case, and their outcome is not reported.
bool THandPCManeger::SynchronizeTarget(int Target, const quality::TTileHost &Host, const QList<TCustomer *> &Customers)
{
    if (!m_devices || Target < 0 || Target >= m_targets->Count())
        return false;
    return withTile(*m_devices, m_targets->Items(Target), Host, [&Customers](TFraSyncDevice &Tile) {
        const bool ok = Tile.Synchronize(true);
        Tile.DownloadPhotos(Customers);
        return ok;
    });
}

// A non-empty list of inspections takes precedence, and Customers is then not used. A bad index
// ends the call without a message.
void THandPCManeger::DownloadPhotos(int Target, const quality::TTileHost &Host, const QList<TCustomer *> &Customers,
                                    const QList<TInspection *> &Inspections)
{
    if (!m_devices || Target < 0 || Target >= m_targets->Count())
        return;
    withTile(*m_devices, m_targets->Items(Target), Host, [&](TFraSyncDevice &Tile) {
        if (!Inspections.isEmpty())
            Tile.DownloadInspectionPhotos(Inspections);
        else
            Tile.DownloadPhotos(Customers);
        return 0;
    });
}

QString THandPCManeger::FolderOfReference(const QString &Name) const
{
    return m_devices ? m_devices->GetFolderOfReference(Name) : QString();
}

} // namespace kv
