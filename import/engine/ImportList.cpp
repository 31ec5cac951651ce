/*
 * Loads an import source into Lines and then runs it against the problem domain. Load, which needs
 * Kind set first, decodes record files directly and sends XML tables, layer trees and URL
 * documents through converters that fill the same Lines. Run picks its path by the first line:
 * object text goes to the domain in one piece, records go one by one to the importer of their
 * code. The Find methods cache the current place in the level and basis set trees. Log, progress
 * and cancelling go through one global view that may be absent.
 */
#include "import/engine/ImportList.h"

#include "app/shell/bases/ProblemDomain.h"
#include "domain/core/BaseObjects.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/TimeStandardLists.h"
#include "import/engine/ImportBase.h"
#include "import/engine/LayerTreeConverter.h"
#include "import/engine/URLDocument.h"
#include "import/engine/XMLTableConverter.h"
#include "import/records/RecordImporters.h"
#include "persistence/collector/ICollector.h"
#include "platform/codepage/CodePages.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>

namespace kv {

namespace {

// nullptr means a run without log, progress or cancelling, so the code here tests it before use.
IImportView *g_view = nullptr;

// Messages, progress and log rows of a long run are served this often, not per object.
constexpr qint64 kRefreshMs = 100;

// Captions of the object-text log, tested in this order against the object's class and its bases.
struct TClassCaption {
    const char *ClassName;
    const char *Caption;
};
constexpr TClassCaption kClassCaptions[] = {
    {"TBasisSet", "Basis Set"}, {"TBasisModel", "Basis Models"}, {"TFloorObjectSet", "Floor Set"},
    {"TInventoryObjectSet", "Inventory Set"}, {"TWallObjectSet", "Wall Set"}, {"TCeilingObjectSet", "Ceiling Set"},
    {"TOutdoorObjectSet", "Outdoor Set"}, {"TWindowObjectSet", "Window Set"}, {"TSuppTimeObjectSet", "Other Tasks Set"},
    {"TFloorObject", "Floor Object"}, {"TInventoryObject", "Inventory Object"}, {"TWallObject", "Wall Object"},
    {"TCeilingObject", "Ceiling Object"}, {"TOutdoorObject", "Outdoor Object"}, {"TWindowObject", "Window Object"},
    {"TSuppTimeObject", "Other Tasks Object"}, {"TFloorFreq", "Floor Freqs"}, {"TInventoryFreq", "Inventory Freqs"},
    {"TWallFreq", "Wall Freqs"}, {"TCeilingFreq", "Ceiling Freqs"}, {"TOutDoorFreq", "Outdoor Freqs"},
    {"TWindowFreq", "Window Freqs"}, {"TSuppTimeFreq", "Other Tasks Freqs"}, {"TPeriodProfile", "Period Profiles"},
    {"TCalendarProfile", "Calendar Profiles"}, {"TMethod", "Methods"}, {"TFreqProfile", "Frequency Profiles"},
    {"TServiceProfile", "Service Profiles"}, {"TQualityProfile", "Quality Profiles"}, {"TRoomGrp", "Room Groups"},
    {"TAdditionalRequirement", "Additional Requirements"}, {"TInstruction", "Instructions"},
    {"TProgramCode", "Program codes"}, {"TCustomer", "Customers"}, {"TLevel", "Buildings/Floors/Spaces"},
    {"TDepartment", "Departments"}, {"TPersonnel", "Personnel"}, {"TWorkPlan", "WorkPlans"},
    {"TLevelGraphics", "Graphics"}, {"TExternalDrawing", "External Drawings"}, {"TSheet", "Economics Related Info"},
    {"TSamplingPlan", "Inspection Related Info"},
};
const QString kLevelCaption = QStringLiteral("Buildings/Floors/Spaces");

// The table order wins over closeness in the class chain: the whole chain is searched for one
// entry before the next entry is tried. So a class with both TCustomer and TLevel in its chain is
// logged as Customers.
QString ClassCaption(const TClassInfo *Class)
{
    static QHash<const TClassInfo *, QString> known;
    if (auto it = known.constFind(Class); it != known.cend())
        return *it;
    QString caption;
    for (const auto &entry : kClassCaptions) {
        for (const TClassInfo *c = Class; c && caption.isEmpty(); c = c->Parent)
            if (c->ClassName == QLatin1String(entry.ClassName))
                caption = QString::fromLatin1(entry.Caption);
        if (!caption.isEmpty())
            break;
    }
    // An empty caption is kept too, so an unlisted class is searched for only once.
    known.insert(Class, caption);
    return caption;
}

// Wraps at 24 hours, which also keeps the value within int: 90061000 ms leaves 3661000 and reads
// 01:01:01.
QString Elapsed(qint64 Ms)
{
    return QTime(0, 0).addMSecs(int(Ms % (24 * 3600 * 1000))).toString(QStringLiteral("hh:mm:ss"));
}

bool SameUserIDNoCase(const QString &A, const QString &B) { return A.toUpper() == B.toUpper(); }

} // namespace

QString ImportClassCaption(const TClassInfo *Class) { return ClassCaption(Class); }

IImportView *CurrentImportView() { return g_view; }
void SetCurrentImportView(IImportView *View) { g_view = View; }

TImportList::TImportList(TProblemDomain *Domain) : m_domain(Domain) {}
TImportList::~TImportList() = default;

void TImportList::Load(const QString &Source)
{
    switch (Kind) {
    case TImportKind::ikRecordFile:
    case TImportKind::ikExchangeFile:
    case TImportKind::ikCSVFile: {
        QFile file(Source);
        if (!file.open(QIODevice::ReadOnly))
            throw EImportException(QStringLiteral("Cannot read the file %1: %2").arg(Source, file.errorString()));
        Lines = DecodeLines(file.readAll());
        break;
    }
    case TImportKind::ikXMLFile:
    case TImportKind::ikLayerTree:
        Lines.clear();
        // An overwrite grant from an earlier conversion must not carry over to this file.
        m_loadFlags = 0;
        convertFile(Source);
        break;
    case TImportKind::ikURLDocument:
        // A series of documents is appended to one Lines, emptied by ClearLoaded before it.
        convertURL(Source);
        break;
    default:
        Lines.clear();
        break;
    }
}

// Needed before a new series of URL documents; otherwise their lines join the old ones and an
// earlier overwrite grant stays in force.
void TImportList::ClearLoaded()
{
    Lines.clear();
    m_importers.clear();
    m_loadFlags = 0;
}

QStringList TImportList::DecodeLines(const QByteArray &Bytes)
{
    QString text = DecodeCodePage(Bytes, cpWindows1252);
    // CR LF goes first, or the next step would turn it into two breaks and add an empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // Drops the empty piece behind a final line break. Blank lines inside the text stay, which
    // keeps the line numbers in error lines true to a record file.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

void TImportList::AddImporter(std::unique_ptr<TImportBase> Importer) { m_importers.push_back(std::move(Importer)); }

// Clears what a run leaves behind, so the same Lines can be run again; Lines and m_loadFlags
// themselves stay.
void TImportList::resetRun()
{
    for (TLevel *&level : m_levels)
        level = nullptr;
    m_basisSet = nullptr;
    m_basisModel = nullptr;
    // A conversion may have granted overwriting (the outside tables are the master data).
    m_flags = m_loadFlags;
    Errors.clear();
    m_objectCount = 0;
    m_lastObject = nullptr;
    m_cancelAsked = false;
}

void TImportList::Run()
{
    resetRun();
    ICollector *collector = m_domain ? m_domain->GetCollector() : nullptr;
    if (collector)
        collector->DisableNotify();
    // Created right after the notifications go off, so they come back on each way out, the return
    // for empty Lines and an exception included.
    const auto enable = OnScopeExit([collector] {
        if (collector)
            collector->EnableNotify();
    });
    if (Lines.isEmpty())
        return;
    logStart();
    if (Lines.front().startsWith(QStringLiteral("\"NewObject\"")))
        objectTextRun();
    else
        recordRun();
    logEnd();
}

void TImportList::logStart()
{
    m_levelAlternation = 0;
    m_startTime = QDateTime::currentDateTime();
    if (IImportView *view = CurrentImportView()) {
        view->AddLogLine(QStringLiteral("Import status"));
        view->AddLogLine(QString());
        view->AddLogLine(QStringLiteral("START  time: ") + m_startTime.toString(QStringLiteral("hh:mm:ss")));
        view->AddLogLine(QString());
    }
}

void TImportList::logEnd()
{
    IImportView *view = CurrentImportView();
    if (!view)
        return;
    view->AddLogLine(QString());
    view->AddLogLine(QStringLiteral("END    time elapsed: ") + Elapsed(m_startTime.msecsTo(QDateTime::currentDateTime())));
    if (!Errors.isEmpty()) {
        view->AddLogLine(QString());
        view->AddLogLine(QStringLiteral("Errors:"));
        for (const QString &error : std::as_const(Errors))
            view->AddLogLine(error);
    }
}

void TImportList::recordRun()
{
    if (IImportView *view = CurrentImportView())
        view->AddLogLine(QStringLiteral("Object name\tImported\tNot imported"));
    // New importers start with zero counters and no log row, so a second run does not write into
    // the rows of the first.
    m_importers.clear();
    CreateRecordImporters(*this);
    QElapsedTimer refresh;
    refresh.start();
    for (int i = 0; i < Lines.size(); ++i) {
        // Served before the cancel test below, so a press on Cancel is seen in the same pass.
        if (IImportView *view = CurrentImportView(); view && refresh.elapsed() >= kRefreshMs) {
            view->ProcessMessages();
            refresh.restart();
        }
        if (!ContinueImport())
            return;
        const QString &line = Lines.at(i);
        // The code is compared as text further down, so 1 does not match an importer of 01. Lines
        // without a number from 0 to 31 are passed over without an error or a count.
        const QString code = line.left(2).trimmed();
        bool isNumber = false;
        const int value = code.toInt(&isNumber);
        if (!isNumber || value < 0 || value > 31)
            continue;
        for (const auto &importer : m_importers) {
            if (importer->RecordCode() == code) {
                importer->ImportLine(line, i + 1);
                break;
            }
        }
    }
}

// Hands all lines to the domain at once and follows the import in a callback. The callback counts
// an object once when it is reported several times in a row, and sets Continue to false to ask for
// a stop.
void TImportList::objectTextRun()
{
    m_cancelAsked = false;
    IImportView *view = CurrentImportView();
    // Log rows of the captions met so far: index and count, written out by time and at the end.
    struct TRow {
        int Index = -1;
        int Count = 0;
    };
    QHash<QString, TRow> rows;
    const auto writeRows = [&] {
        if (!view)
            return;
        for (auto it = rows.cbegin(); it != rows.cend(); ++it)
            view->SetLogLine(it->Index, it.key() + QStringLiteral("\t  ") + QStringLiteral("%1").arg(it->Count, 6, 10, QLatin1Char('0')));
    };
    QElapsedTimer refresh;
    refresh.start();
    const auto progress = [&](TObject *Obj, bool &Continue) {
        Continue = ContinueImport();
        // Decided before restart sets the clock back, so the progress and the rows at the end of
        // the callback go out on the same tick as the messages.
        const bool serve = view && refresh.elapsed() >= kRefreshMs;
        if (serve) {
            view->ProcessMessages();
            refresh.restart();
        }
        auto *object = dynamic_cast<TBaseObject *>(Obj);
        if (!Continue || !object || object == m_lastObject)
            return;
        ++m_objectCount;
        m_lastObject = object;
        if (!view)
            return;
        if (object->GetPersistent()) {
            QString caption = ClassCaption(object->ClassType());
            // Every second level is left out of the log count: four reported levels make a count
            // of two. The counter moves on for level captions alone, since the caption is tested
            // first.
            if (caption == kLevelCaption && (m_levelAlternation++ % 2) != 0)
                caption.clear();
            if (!caption.isEmpty()) {
                auto it = rows.find(caption);
                if (it == rows.end()) {
                    TRow row;
                    // Looks for a log line that already carries the caption and counts on from its
                    // number, so a row showing 000012 continues at 13. The row is then kept in
                    // rows, so the search runs once per caption.
                    const QStringList lines = view->LogLines();
                    for (int i = 0; i < lines.size() && row.Index < 0; ++i) {
                        if (lines.at(i).contains(caption)) {
                            row.Index = i;
                            row.Count = lines.at(i).section(QLatin1Char('\t'), 1, 1).trimmed().toInt();
                        }
                    }
                    if (row.Index < 0)
                        row.Index = view->AddLogLine(QString());
                    it = rows.insert(caption, row);
                }
                ++it->Count;
            }
        }
        if (serve) {
            view->SetProgress(m_objectCount);
            writeRows();
        }
    };
    m_domain->ImportText(nullptr, Lines.join(QStringLiteral("\r\n")), progress, nullptr);
    // Writes the counts gathered since the last tick.
    writeRows();
    if (view)
        view->SetProgressToMax();
}

// Asks once per run. Yes leaves the request set, so later calls return false at once. No withdraws
// it, and a second press on Cancel then stops the run without a question.
bool TImportList::ContinueImport()
{
    IImportView *view = CurrentImportView();
    if (!view || !view->CancelRequest())
        return true;
    if (m_cancelAsked)
        return false;
    const TModalResult answer = MessageDlg(QStringLiteral("Cancel the import routine ?"), TMsgDlgType::mtConfirmation,
                                           TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo});
    m_cancelAsked = true;
    view->SetCancelRequest(answer == TModalResult::mrYes);
    return answer != TModalResult::mrYes;
}

// Answers true only for a level that was there before; a new one and a failed lookup both give
// false, and Level tells them apart. A hit does not look at List, so the lookups have to go from
// customer down to room.
bool TImportList::findLevel(TLevelCache Cache, const QString &UserID, TLevel *&Level, bool Create, TLevelList *List)
{
    // Cache indexes this table and m_levels alike, so the order here has to match TLevelCache.
    static constexpr TLevelType kTypes[] = {TLevelType::ltCustomer, TLevelType::ltBuilding, TLevelType::ltFloor,
                                            TLevelType::ltRoom};
    const TLevelType type = kTypes[Cache];
    TLevel *&cached = m_levels[Cache];
    bool existed = true;
    bool changed = false;
    if (!(cached && SameUserIDNoCase(cached->GetUserID(), UserID) && cached->GetLevelType() == type)) {
        // A customer may sit below a customer group: its lookup searches the whole tree.
        cached = !List ? nullptr : Cache == lcCustomer ? List->GetItemByID(UserID, type, true) : List->Find(UserID);
        changed = true;
        if (!cached) {
            existed = false;
            // Add gets the type alone, so the caller has to give the new level its user id; until
            // then the next lookup of that id misses the kept level.
            if (Create && List)
                cached = List->Add(type);
        }
    }
    Level = cached;
    // The levels kept below belong to the former parent. After floor 1 of building A, a change to
    // building B empties the floor slot, so floor 1 is looked up in B instead of being taken from
    // A.
    if (changed)
        for (int below = Cache + 1; below <= lcRoom; ++below)
            m_levels[below] = nullptr;
    return existed;
}

bool TImportList::FindCustomer(const QString &UserID, TLevel *&Level, bool Create)
{
    return findLevel(lcCustomer, UserID, Level, Create, m_domain->GetLevelList());
}

bool TImportList::FindBuilding(const QString &UserID, TLevel *&Level, bool Create, TLevelList *Children)
{
    return findLevel(lcBuilding, UserID, Level, Create, Children);
}

bool TImportList::FindFloor(const QString &UserID, TLevel *&Level, bool Create, TLevelList *Children)
{
    return findLevel(lcFloor, UserID, Level, Create, Children);
}

bool TImportList::FindRoom(const QString &UserID, TLevel *&Level, bool Create, TLevelList *Children)
{
    return findLevel(lcRoom, UserID, Level, Create, Children);
}

// Compares the kept set's id with its case, unlike the levels. As there, the answer is false for a
// set just created.
bool TImportList::FindBasisSet(const QString &UserID, TBasisSet *&Set, bool Create)
{
    bool existed = true;
    if (!(m_basisSet && m_basisSet->GetUserID() == UserID)) {
        TBasisSetList *list = m_domain->GetBasisSetList();
        m_basisSet = list ? dynamic_cast<TBasisSet *>(list->GetItemByID(UserID)) : nullptr;
        // The kept model belongs to the former set; FindBasisModel would otherwise hand it out for
        // the new one.
        m_basisModel = nullptr;
        if (!m_basisSet) {
            existed = false;
            if (Create && list) {
                m_basisSet = dynamic_cast<TBasisSet *>(list->Add());
                m_basisModel = nullptr;
            }
        }
    }
    Set = m_basisSet;
    return existed;
}

// True also for a model just created, unlike the other Find methods. A hit does not look at Set,
// so FindBasisSet has to be called first to drop a model of another set.
bool TImportList::FindBasisModel(const QString &UserID, TBasisSet *Set, bool Create, TBasisModel *&Model)
{
    if (!(m_basisModel && m_basisModel->GetUserID() == UserID)) {
        TBaseList *list = Set ? static_cast<TBaseList *>(Set->GetBasisModelList()) : nullptr;
        m_basisModel = list ? dynamic_cast<TBasisModel *>(list->GetItemByID(UserID)) : nullptr;
        if (!m_basisModel && Create && list)
            m_basisModel = dynamic_cast<TBasisModel *>(list->Add());
    }
    Model = m_basisModel;
    return Model != nullptr;
}

// Reports without throwing, so Load returns normally and the lines converted before the error can
// still be run.
void TImportList::conversionFailed(const QString &Source, const QString &Error)
{
    const QString text = QStringLiteral("%1 was converted only up to an error: %2").arg(Source, Error);
    if (IImportView *view = CurrentImportView())
        view->AddLogLine(text);
    MessageDlgCaption(QStringLiteral("Error!"), text, TMsgDlgType::mtError, TMsgDlgButtons{TMsgDlgBtn::mbOK});
}

void TImportList::convertFile(const QString &Source)
{
    QFile file(Source);
    if (!file.open(QIODevice::ReadOnly))
        throw EImportException(QStringLiteral("Cannot read the file %1: %2").arg(Source, file.errorString()));
    // A file of exactly the limit still passes. The read of a layer tree below is capped at the
    // same number, which bounds the memory even if more bytes turn up.
    if (file.size() > kMaxConvertedBytes)
        throw EImportException(QStringLiteral("The file %1 is too big to be imported").arg(Source));
    TConversionError error;
    if (Kind == TImportKind::ikXMLFile) {
        TXMLTableConverter converter(Lines);
        converter.Convert(file);
        error = converter.Error();
        if (converter.OverwriteAll())
            m_loadFlags |= ImportFlags::OverwriteAll;
    } else {
        TLayerTreeConverter converter(Lines);
        converter.Convert(DecodeLines(file.read(kMaxConvertedBytes)));
        error = converter.Error();
        if (converter.OverwriteAll())
            m_loadFlags |= ImportFlags::OverwriteAll;
    }
    if (error.IsSet())
        conversionFailed(Source, error.Text());
}

// A failed fetch shows its message and returns with Lines and m_loadFlags untouched, so the
// documents loaded earlier in the series stay. One document that grants overwriting grants it for
// the whole run.
void TImportList::convertURL(const QString &URL)
{
    QByteArray document;
    try {
        document = FetchURLDocument(URL);
    } catch (const Exception &error) {
        MessageDlgCaption(QStringLiteral("Error!"), error.Message(), TMsgDlgType::mtError, TMsgDlgButtons{TMsgDlgBtn::mbOK});
        return;
    }
    TXMLTableConverter converter(Lines);
    converter.Convert(document);
    if (converter.OverwriteAll())
        m_loadFlags |= ImportFlags::OverwriteAll;
    // This text reaches the log as well, so it carries URLForLog's form of the address and not the
    // URL itself.
    if (converter.Error().IsSet())
        conversionFailed(URLForLog(URL), converter.Error().Text());
}

} // namespace kv
