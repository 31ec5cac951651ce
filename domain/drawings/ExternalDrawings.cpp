/*
 * Keeps the drawing tables of an imported file together with its name, date, units and extents,
 * and passes them on as a component stream. The tables come either from a DXF import or from
 * stored bytes; stored bytes are checked on arrival but decoded only when GetHolder is first
 * called. Four members share that state: the decoded tables, the stream waiting to be decoded, the
 * stored bytes as they came, and bytes that could not be read. Whatever replaces the tables has to
 * bring all four into line and drop the remembered layer and line type rows. GetDrawing then picks
 * which of them to give back.
 */
#include "domain/drawings/ExternalDrawings.h"

#include "domain/core/AssignChanged.h"
#include "domain/drawings/DxfReader.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/levels/Levels.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/typinfo/ComponentStreamCheck.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/FieldType.h"
#include "platform/rtl/Translate.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

namespace kv {

// "Active" is stored under the name "DrawingActive", so the published and the stored name differ.
// "GuidepointsChanged" is published without a field type or column. The extents and the drawing
// bytes are not published here.
KV_IMPLEMENT_CLASS(TExternalDrawing, TBaseObject, KV_FACTORY(TExternalDrawing),
                   kv::Published("FileName", &TExternalDrawing::GetFileName, &TExternalDrawing::SetFileName)
                       .StoredIn(TFieldType::ftMemo, 1).ColumnAt(2),
                   kv::Published("FileChangeDate", &TExternalDrawing::GetFileChangeDate,
                                 &TExternalDrawing::SetFileChangeDate)
                       .StoredIn(TFieldType::ftDateTime).ColumnAt(1),
                   kv::Published("Active", &TExternalDrawing::GetActive, &TExternalDrawing::SetActive)
                       .StoredAs("DrawingActive").StoredIn(TFieldType::ftBoolean).ColumnAt(4),
                   kv::Published("DxfMeasureUnit", &TExternalDrawing::GetDxfMeasureUnit,
                                 &TExternalDrawing::SetDxfMeasureUnit)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(5),
                   kv::Published("GuidepointsChanged", &TExternalDrawing::GetGuidepointsChanged,
                                 &TExternalDrawing::SetGuidepointsChanged),
                   kv::Published("Xcm", &TExternalDrawing::GetXcm, &TExternalDrawing::SetXcm)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(11),
                   kv::Published("Ycm", &TExternalDrawing::GetYcm, &TExternalDrawing::SetYcm)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(12),
                   kv::Published("RefFileName", &TExternalDrawing::GetRefFileName, &TExternalDrawing::SetRefFileName)
                       .StoredIn(TFieldType::ftMemo, 1).ColumnAt(14),
                   kv::Published("RefFileChangeDate", &TExternalDrawing::GetRefFileChangeDate,
                                 &TExternalDrawing::SetRefFileChangeDate)
                       .StoredIn(TFieldType::ftDateTime).ColumnAt(13))
KV_IMPLEMENT_CLASS(TExternalDrawingList, TBaseList, KV_FACTORY(TExternalDrawingList))

namespace {

// Goes by the ending alone and without case: "plan.dxf" becomes "PLAN.DXF" and matches, "plandxf"
// lacks the dot and does not. The content is not looked at.
bool isDxf(const QString &FileName)
{
    return FileName.toUpper().endsWith(QStringLiteral(".DXF"));
}

} // namespace

// A name already present is returned without EnsureInit; an empty one may just mean not loaded
// yet, so it is loaded first. The dates do the same with zero. Getters such as GetActive or GetXcm
// have no such telltale value and call EnsureInit each time.
QString TExternalDrawing::GetFileName() const { if (m_fileName.isEmpty()) EnsureInit(); return m_fileName; }
// The file name is the key UserIDCompare sorts by, so a change is also announced through
// DoUserIDChange, which the other setters here do not need. Setting an equal value reports
// nothing.
void TExternalDrawing::SetFileName(const QString &Value) { Init(); if (assignChanged(m_fileName, Value)) { DoUserIDChange(); Update(); } }
TDateTime TExternalDrawing::GetFileChangeDate() const { if (m_fileChangeDate == 0) EnsureInit(); return m_fileChangeDate; }
void TExternalDrawing::SetFileChangeDate(TDateTime Value) { Init(); if (assignChanged(m_fileChangeDate, Value)) Update(); }
bool TExternalDrawing::GetActive() const { EnsureInit(); return m_active; }
void TExternalDrawing::SetActive(bool Value) { Init(); if (assignChanged(m_active, Value)) Update(); }
TCAD_DxfUnitsType TExternalDrawing::GetDxfMeasureUnit() const { EnsureInit(); return m_unit; }
void TExternalDrawing::SetDxfMeasureUnit(TCAD_DxfUnitsType Value) { Init(); if (assignChanged(m_unit, Value)) Update(); }
bool TExternalDrawing::GetGuidepointsChanged() const { EnsureInit(); return m_guidepointsChanged; }
void TExternalDrawing::SetGuidepointsChanged(bool Value) { Init(); if (assignChanged(m_guidepointsChanged, Value)) Update(); }
int TExternalDrawing::GetXcm() const { EnsureInit(); return m_xcm; }
void TExternalDrawing::SetXcm(int Value) { Init(); if (assignChanged(m_xcm, Value)) Update(); }
int TExternalDrawing::GetYcm() const { EnsureInit(); return m_ycm; }
void TExternalDrawing::SetYcm(int Value) { Init(); if (assignChanged(m_ycm, Value)) Update(); }
QString TExternalDrawing::GetRefFileName() const { if (m_refFileName.isEmpty()) EnsureInit(); return m_refFileName; }
void TExternalDrawing::SetRefFileName(const QString &Value) { Init(); if (assignChanged(m_refFileName, Value)) Update(); }
TDateTime TExternalDrawing::GetRefFileChangeDate() const { if (m_refFileChangeDate == 0) EnsureInit(); return m_refFileChangeDate; }
void TExternalDrawing::SetRefFileChangeDate(TDateTime Value) { Init(); if (assignChanged(m_refFileChangeDate, Value)) Update(); }
TCAD_XYRec TExternalDrawing::GetDxfExtMin() const { EnsureInit(); return m_extMin; }
void TExternalDrawing::SetDxfExtMin(const TCAD_XYRec &Value) { Init(); if (assignChanged(m_extMin, Value)) Update(); }
TCAD_XYRec TExternalDrawing::GetDxfExtMax() const { EnsureInit(); return m_extMax; }
void TExternalDrawing::SetDxfExtMax(const TCAD_XYRec &Value) { Init(); if (assignChanged(m_extMax, Value)) Update(); }

// Decodes on first use: a missing m_holder means the tables have not been built since the last
// stored drawing was set.
const TListHolder &TExternalDrawing::GetHolder() const
{
    EnsureInit();
    if (!m_holder)
        readTables();
    return *m_holder;
}

void TExternalDrawing::readTables() const
{
    auto holder = std::make_unique<TListHolder>();
    // The stream is taken out of the member before reading, so a read that fails is not tried
    // again on the next access.
    const QByteArray stream = std::exchange(m_tablesStream, {});
    if (!stream.isEmpty()) {
        // Tables that do not read give an empty drawing; the stored stream is kept unread.
        const auto keepUnread = OnScopeFailure([this] {
            // The stored bytes move to m_unreadDrawing, where GetDrawing looks first, so a drawing
            // that cannot be decoded is still handed back as it came. The exception goes on to the
            // caller; later calls find the empty holder.
            m_unreadDrawing = std::exchange(m_storedDrawing, {});
            m_holder = std::make_unique<TListHolder>();
        });
        ReadComponentStream(stream, *holder, TComponentReadOptions{DrawingComponentClasses(), OnReadComponent});
    }
    // The tables are installed only after a complete read, so a half-filled holder is never seen.
    m_holder = std::move(holder);
}

// Gives write access, so the stored bytes may no longer match the tables afterwards. Callers that
// only read should use the const overload, which keeps those bytes.
TListHolder &TExternalDrawing::GetHolder()
{
    // as_const selects the const overload; without it this method would call itself without end.
    const TListHolder &holder = std::as_const(*this).GetHolder();
    m_storedDrawing.clear();
    return const_cast<TListHolder &>(holder);
}

// Gives the current time for an empty path or a missing file, so a caller that needs to tell the
// two cases apart has to test for existence first.
TDateTime TExternalDrawing::ExtractChangeDate(const QString &Path)
{
    const QFileInfo info(Path);
    if (Path.isEmpty() || !info.exists())
        return Now();
    return QDateTimeToDateTime(info.lastModified());
}

// Empties the present tables first, whatever the file type. A name that is not DXF then sets just
// the change date: neither the file name nor the tables are filled.
void TExternalDrawing::ImportDrawing(const QString &FileName)
{
    EnsureInit();
    // Has to come before GetHolder, which would otherwise decode the old stream only for Clear to
    // throw the result away.
    m_tablesStream.clear(); // replaced unread
    GetHolder().Clear();
    m_unreadDrawing.clear();
    // The remembered rows are indexes into the tables just emptied.
    m_lastLayer = m_lastLType = -1;
    BeginUpdate();
    SetFileChangeDate(ExtractChangeDate(FileName));
    if (isDxf(FileName)) {
        SetFileName(FileName);
        DXFToDrawing(FileName);
    }
    EndUpdate();
}

// The reference file is not read; only its name and change date are recorded, and only if the main
// file is a DXF.
void TExternalDrawing::ImportDrawingWithRef(const QString &FileName, const QString &RefFileName)
{
    BeginUpdate();
    ImportDrawing(FileName);
    if (isDxf(FileName)) {
        SetRefFileChangeDate(ExtractChangeDate(RefFileName));
        SetRefFileName(RefFileName);
    }
    EndUpdate();
}

void TExternalDrawing::DXFToDrawing(const QString &FileName)
{
    // The file is opened before anything is cleared, so when this method is called directly, a
    // failure to open leaves the present tables as they are.
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(FileName, file.errorString()));
    EnsureInit();
    m_tablesStream.clear(); // replaced unread
    TListHolder &holder = GetHolder();
    holder.Clear();
    m_unreadDrawing.clear();
    m_lastLayer = m_lastLType = -1;
    TDxfReader reader(holder);
    reader.OnProgress = OnReadComponent;
    reader.Parse(file);
    BeginUpdate();
    // Units and extents are known only once Parse has returned, as the reader gathers them on its
    // way through the file.
    SetDxfMeasureUnit(reader.MeasureUnit);
    SetDxfExtMin(reader.ExtMin);
    SetDxfExtMax(reader.ExtMax);
    EndUpdate();
    // The setters above report only changed values. A new file with the same units and extents
    // would go unnoticed without this call, although its tables are new.
    Update();
}

// Unread bytes come first, then the stored bytes, and only then are the tables written out. A
// drawing that was loaded but not opened for writing thus comes back byte for byte, without being
// decoded.
QByteArray TExternalDrawing::GetDrawing() const
{
    EnsureInit();
    if (!m_unreadDrawing.isEmpty())
        return m_unreadDrawing;
    return m_storedDrawing.isEmpty() ? WriteComponentStream(GetHolder()) : m_storedDrawing;
}

void TExternalDrawing::SetDrawing(const QByteArray &S)
{
    {
        // If reading fails, S is kept as unread bytes beside empty tables and the exception goes
        // on, so Update is not reached.
        const auto keepUnread = OnScopeFailure([this, &S] { KeepUnreadDrawing(S); });
        StrToDrawing(S);
    }
    Update();
}

// Takes ownership of Holder. Stored must be the bytes that describe the same tables, since
// GetDrawing returns them in place of the tables until write access is asked for.
void TExternalDrawing::SetHolder(std::unique_ptr<TListHolder> Holder, const QByteArray &Stored)
{
    m_holder = std::move(Holder);
    m_unreadDrawing.clear();
    m_storedDrawing = Stored;
    m_tablesStream.clear();
    m_lastLayer = m_lastLType = -1;
}

// Unlike SetDrawing, this checks the bytes without building tables and does not call Update. An
// empty S changes nothing.
void TExternalDrawing::SetStoredDrawing(const QByteArray &S)
{
    if (S.isEmpty())
        return;
    {
        const auto keepUnread = OnScopeFailure([this, &S] { KeepUnreadDrawing(S); });
        if (S.size() > MaxDrawingStreamSize)
            throw EReadError(ResourceString("The stored drawing of %1 bytes is too large").arg(S.size()));
        // Older stores hold the text form; the binary form begins with its signature.
        const QByteArray stream = S.startsWith("TPF0") ? S : ComponentTextToStream(S);
        CheckComponentStream(stream, TListHolder::StaticClassInfo().ClassName, TComponentReadOptions{DrawingComponentClasses(), {}});
        // The converted stream waits here for readTables, while m_storedDrawing below receives S
        // itself, so a drawing given as text is also returned as text.
        m_tablesStream = stream;
    }
    // Without a holder, the next GetHolder call decodes the new stream instead of returning the
    // old tables.
    m_holder.reset();
    m_unreadDrawing.clear();
    m_storedDrawing = S;
    m_lastLayer = m_lastLType = -1;
}

void TExternalDrawing::KeepUnreadDrawing(const QByteArray &S)
{
    m_holder = std::make_unique<TListHolder>();
    m_unreadDrawing = S;
    m_storedDrawing.clear();
    m_tablesStream.clear();
    m_lastLayer = m_lastLType = -1;
}

void TExternalDrawing::StrToDrawing(const QByteArray &S)
{
    if (S.isEmpty())
        return;
    // The old drawing is dropped before the size check and the read, so a failure in either cannot
    // leave it in place as if it were the new one.
    m_holder.reset();
    m_storedDrawing.clear();
    m_tablesStream.clear();
    m_lastLayer = m_lastLType = -1;
    if (S.size() > MaxDrawingStreamSize)
        throw EReadError(ResourceString("The stored drawing of %1 bytes is too large").arg(S.size()));
    auto holder = std::make_unique<TListHolder>();
    ReadComponentStream(S, *holder, TComponentReadOptions{DrawingComponentClasses(), OnReadComponent});
    SetHolder(std::move(holder));
}

// A missing file counts as unchanged. The existence test is needed because ExtractChangeDate would
// return the current time, which would look like a change. Any differing date counts, an older one
// too.
bool TExternalDrawing::GetFileChanged() const
{
    const QString name = GetFileName();
    if (name.isEmpty() || !QFileInfo::exists(name))
        return false;
    return ExtractChangeDate(name) != GetFileChangeDate();
}

bool TExternalDrawing::GetRefFileChanged() const
{
    const QString name = GetRefFileName();
    if (name.isEmpty() || !QFileInfo::exists(name))
        return false;
    return ExtractChangeDate(name) != GetRefFileChangeDate();
}

// Gives the row of the first layer with this name, ignoring case, or -1. The last hit is
// remembered under the exact spelling asked for: after "Wall", a query for "WALL" searches again
// and finds the same row. Misses are not remembered.
int TExternalDrawing::FindLayerID(const QString &Name) const
{
    if (m_lastLayer >= 0 && Name == m_lastLayerName)
        return m_lastLayer;
    const TCADList &layers = GetLayersTable();
    for (int i = 0; i < layers.GetCount(); ++i)
        if (layers.GetItems(i)->GetLN().compare(Name, Qt::CaseInsensitive) == 0) {
            m_lastLayerName = Name;
            return m_lastLayer = i;
        }
    return -1;
}

// Works like FindLayerID, but here the case of the name matters.
int TExternalDrawing::FindLTypeID(const QString &Name) const
{
    if (m_lastLType >= 0 && Name == m_lastLTypeName)
        return m_lastLType;
    const TCADList &types = GetLTypeTable();
    for (int i = 0; i < types.GetCount(); ++i)
        if (types.GetItems(i)->LN == Name) {
            m_lastLTypeName = Name;
            return m_lastLType = i;
        }
    return -1;
}

TBaseObject *TExternalDrawingList::Add()
{
    TBaseObject *drawing = TBaseList::Add();
    // An owner that is not a level, or no owner at all, gives null here and the flag is skipped.
    if (auto *level = dynamic_cast<TLevel *>(OwnerRef()))
        level->SetExtDrawingDataExist(TDataExistState::deTrue);
    return drawing;
}

TExternalDrawing *TExternalDrawingList::AddFile(const QString &FileName)
{
    auto *drawing = static_cast<TExternalDrawing *>(Add());
    drawing->ImportDrawing(FileName);
    return drawing;
}

TExternalDrawing *TExternalDrawingList::AddFileWithRef(const QString &FileName, const QString &RefFileName)
{
    auto *drawing = static_cast<TExternalDrawing *>(Add());
    drawing->ImportDrawingWithRef(FileName, RefFileName);
    return drawing;
}

// Null items sort before the others: a null Item1 against a real Item2 gives 0 - 1 = -1, and two
// nulls give 0. Names are compared in upper case, so spellings that differ only in case rank as
// equal.
int TExternalDrawingList::UserIDCompare(TBaseObject *Item1, TBaseObject *Item2)
{
    if (!Item1 || !Item2)
        return (Item1 ? 1 : 0) - (Item2 ? 1 : 0);
    return CompareTextEx(static_cast<TExternalDrawing *>(Item1)->GetFileName().toUpper(),
                         static_cast<TExternalDrawing *>(Item2)->GetFileName().toUpper());
}

} // namespace kv
