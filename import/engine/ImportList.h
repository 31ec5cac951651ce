#pragma once
// The import engine: the loaded lines of one import file and the run that turns them into domain
// objects, either as object text through the domain door or line by line through the record
// importers. The import dialog that exists at the moment is reached through CurrentImportView();
// the log and the progress bar are written only while it is set.
//
// OWNERSHIP: the list owns its importers; it does not own the domain objects it caches.

#include "domain/vocabulary/InspectionEnums.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace kv {

class TBaseObject;
class TBasisModel;
class TBasisSet;
class TLevel;
class TLevelList;
class TProblemDomain;
class TImportBase;

// File kinds of an import list (3 and 6 are not used).
enum class TImportKind : int { ikRecordFile = 0, ikExchangeFile = 1, ikXMLFile = 2, ikCSVFile = 4, ikURLDocument = 5, ikLayerTree = 7 };

// Permission bits of a run, shared by all importers of a list.
namespace ImportFlags {
inline constexpr std::uint8_t CustomerWritable = 1;
inline constexpr std::uint8_t BasisSetWritable = 2;
inline constexpr std::uint8_t OverwriteAll = 4;
} // namespace ImportFlags


// What the engine needs of the import dialog: its log, its progress bar, its Stop request and a
// turn of the message loop.
class IImportView {
public:
    virtual ~IImportView() = default;
    // Appends a log line; returns its index.
    virtual int AddLogLine(const QString &Text) = 0;
    virtual void SetLogLine(int Index, const QString &Text) = 0;
    virtual QStringList LogLines() const = 0;
    virtual void SetProgress(int Position) = 0;
    virtual void SetProgressToMax() = 0;
    virtual bool CancelRequest() const = 0;
    virtual void SetCancelRequest(bool Value) = 0;
    virtual void ProcessMessages() = 0;
};

// The import dialog that exists at the moment, or nullptr.
// The log caption of an object's class ("Customers", "Basis Set", ...); empty for a class without one.
QString ImportClassCaption(const TClassInfo *Class);

IImportView *CurrentImportView();
void SetCurrentImportView(IImportView *View);

class TImportList {
public:
    explicit TImportList(TProblemDomain *Domain);
    ~TImportList();
    TImportList(const TImportList &) = delete;
    TImportList &operator=(const TImportList &) = delete;

    QStringList Lines;
    QStringList Errors;
    TImportKind Kind = TImportKind::ikRecordFile;
    std::set<TURLTempFieldDef> URLDataFields;
    bool KeepLockedLevels = false;
    bool MarkWorkStates = false;

    TProblemDomain *ProblemDomain() const { return m_domain; }

    // Fills Lines from the file Source by Kind: record, exchange and CSV files as Windows-1252
    // lines; XML and layer-tree files converted into record lines; a URL document (Source is its
    // URL) fetched, converted and appended. Raises EImportException when a file cannot be read;
    // a failed fetch shows the "Error!" box and converts nothing; a conversion error is shown once
    // and logged with its line, and the lines converted before it stay.
    void Load(const QString &Source);
    // Empties Lines, the importers and what earlier conversions granted, before a series of URL
    // documents.
    void ClearLoaded();
    // The lines of a file's bytes, read as Windows-1252; CR LF, CR and LF end a line.
    static QStringList DecodeLines(const QByteArray &Bytes);
    // Imports Lines. Caches, flags and errors start afresh with every run. Raises what the object
    // text import or an importer raises; notification is switched on again in any case.
    void Run();

    void AddImporter(std::unique_ptr<TImportBase> Importer);
    const std::vector<std::unique_ptr<TImportBase>> &Importers() const { return m_importers; }

    // Cached find-or-create of the levels of a run; true when the level existed.
    bool FindCustomer(const QString &UserID, TLevel *&Level, bool Create);
    bool FindBuilding(const QString &UserID, TLevel *&Level, bool Create, TLevelList *Children);
    bool FindFloor(const QString &UserID, TLevel *&Level, bool Create, TLevelList *Children);
    bool FindRoom(const QString &UserID, TLevel *&Level, bool Create, TLevelList *Children);
    // True when the basis set existed before a create.
    bool FindBasisSet(const QString &UserID, TBasisSet *&Set, bool Create);
    // True when a model is handed out, found or created.
    bool FindBasisModel(const QString &UserID, TBasisSet *Set, bool Create, TBasisModel *&Model);

    std::uint8_t Flags() const { return m_flags; }
    void SetFlags(std::uint8_t Value) { m_flags = Value; }
    // False once the user has confirmed a stop.
    bool ContinueImport();
    int ObjectCount() const { return m_objectCount; }

private:
    enum TLevelCache { lcCustomer, lcBuilding, lcFloor, lcRoom };
    bool findLevel(TLevelCache Cache, const QString &UserID, TLevel *&Level, bool Create, TLevelList *List);
    void resetRun();
    void convertFile(const QString &Source);
    void convertURL(const QString &URL);
    void conversionFailed(const QString &Source, const QString &Error);
    void logStart();
    void logEnd();
    void recordRun();
    void objectTextRun();
    void logObject(TBaseObject *Obj);

    TProblemDomain *m_domain;
    std::vector<std::unique_ptr<TImportBase>> m_importers;
    TLevel *m_levels[4] = {};
    TBasisSet *m_basisSet = nullptr;
    TBasisModel *m_basisModel = nullptr;
    std::uint8_t m_flags = 0;
    std::uint8_t m_loadFlags = 0;
    QDateTime m_startTime;
    int m_objectCount = 0;
    bool m_cancelAsked = false;
    TBaseObject *m_lastObject = nullptr;
    int m_levelAlternation = 0;
    qint64 m_lastProgressMs = 0;
};

} // namespace kv
