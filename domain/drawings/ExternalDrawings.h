#pragma once
// Outside drawings of a level: a DXF file read once into components, kept with the file's name and
// dates. The drawing engine of the main program paints the components under the level's drawing.

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"
#include "domain/drawings/DxfComponents.h"
#include "platform/rtl/DateUtils.h"

#include <functional>

namespace kv {

class TExternalDrawing : public TBaseObject {
    KV_CLASS(TExternalDrawing)
public:
    using TReadComponentEvent = std::function<void()>;
    using TBaseObject::TBaseObject;

    // The file's name is the drawing's user ID.
    QString GetUserID() const override { return GetFileName(); }
    void SetUserID(const QString &Value) override { SetFileName(Value); }
    QString GetFileName() const;
    void SetFileName(const QString &Value);
    TDateTime GetFileChangeDate() const;
    void SetFileChangeDate(TDateTime Value);
    bool GetActive() const;
    void SetActive(bool Value);
    TCAD_DxfUnitsType GetDxfMeasureUnit() const;
    void SetDxfMeasureUnit(TCAD_DxfUnitsType Value);
    bool GetGuidepointsChanged() const;
    void SetGuidepointsChanged(bool Value);
    int GetXcm() const;
    void SetXcm(int Value);
    int GetYcm() const;
    void SetYcm(int Value);
    QString GetRefFileName() const;
    void SetRefFileName(const QString &Value);
    TDateTime GetRefFileChangeDate() const;
    void SetRefFileChangeDate(TDateTime Value);
    TCAD_XYRec GetDxfExtMin() const;
    void SetDxfExtMin(const TCAD_XYRec &Value);
    TCAD_XYRec GetDxfExtMax() const;
    void SetDxfExtMax(const TCAD_XYRec &Value);

    // The tables to change: the stream they were read from is no longer theirs.
    TListHolder &GetHolder();
    const TListHolder &GetHolder() const;
    const TCADList &GetEntitiesTable() const { return GetHolder().EntitiesTable; }
    const TCADList &GetBlocksTable() const { return GetHolder().BlocksTable; }
    const TCADList &GetLayersTable() const { return GetHolder().LayersTable; }
    const TCADList &GetLTypeTable() const { return GetHolder().LTypeTable; }

    // Clears the tables, takes the file's date and, for a ".DXF" file, its name and content.
    void ImportDrawing(const QString &FileName);
    // As ImportDrawing; a DXF file also takes the reference file's name and date.
    void ImportDrawingWithRef(const QString &FileName, const QString &RefFileName);
    // Reads the DXF file (raises EFOpenError when it cannot be opened).
    void DXFToDrawing(const QString &FileName);

    // The tables as a binary component stream: what the mapper stores; the stored stream itself
    // while it could not be read (see KeepUnreadDrawing).
    QByteArray GetDrawing() const;
    // Reads the tables back from S (nothing for an empty S), then Update. A stream that cannot be
    // read leaves new, empty tables, is kept as KeepUnreadDrawing keeps it, and raises EReadError.
    void SetDrawing(const QByteArray &S);
    // Takes Holder as the drawing's tables. Stored, when given, is the stream Holder was read
    // from: GetDrawing gives it back, unwritten, until the tables are changed.
    void SetHolder(std::unique_ptr<TListHolder> Holder, const QByteArray &Stored = {});
    // Takes S, the stored drawing in the binary or the text form, as the drawing's stream (the
    // mapper's read): it is checked now and raises as SetDrawing does for a damaged stream or a
    // class it may not create; the tables are read from it at their first use. GetDrawing gives
    // S back, unwritten, until the tables are changed.
    void SetStoredDrawing(const QByteArray &S);
    // Whether GetDrawing gives stored bytes (unread, or the unchanged tables' stream) rather than
    // writing the tables.
    bool HasStoredDrawing() const { return !m_unreadDrawing.isEmpty() || !m_storedDrawing.isEmpty(); }
    // The stored stream S could not be read: the tables are new and empty, and the drawing gives S
    // back as its stream until it is replaced (a file read, SetDrawing, SetHolder), so that saving
    // it does not write the empty tables over what was stored.
    void KeepUnreadDrawing(const QByteArray &S);
    bool HasUnreadDrawing() const { return !m_unreadDrawing.isEmpty(); }
    // As SetDrawing, without Update and without making new tables on failure.
    void StrToDrawing(const QByteArray &S);
    // Stored drawings longer than this are refused unread.
    static constexpr qsizetype MaxDrawingStreamSize = 256 * 1024 * 1024;

    // Whether the file (reference file) changed since it was read; false when it is gone.
    bool GetFileChanged() const;
    bool GetRefFileChanged() const;
    // The file's modification time, else now.
    static TDateTime ExtractChangeDate(const QString &Path);

    // Index of the first layer named Name, case aside as in DXF, -1 when none.
    int FindLayerID(const QString &Name) const;
    // Index of the first line type named Name exactly, -1 when none.
    int FindLTypeID(const QString &Name) const;

    // Told every few thousand pairs while a file is read, and for each component of a stored drawing.
    TReadComponentEvent OnReadComponent;

protected:
    ~TExternalDrawing() override = default;

private:
    QString m_fileName;
    TDateTime m_fileChangeDate = 0;
    bool m_active = true;
    TCAD_DxfUnitsType m_unit = TCAD_DxfUnitsType::DxfUnitless;
    bool m_guidepointsChanged = true;
    int m_xcm = 0;
    int m_ycm = 0;
    QString m_refFileName;
    TDateTime m_refFileChangeDate = 0;
    TCAD_XYRec m_extMin;
    TCAD_XYRec m_extMax;
    // The tables, read from m_tablesStream at their first use; a failing read keeps the stored
    // stream as unread.
    void readTables() const;
    mutable std::unique_ptr<TListHolder> m_holder;
    mutable QByteArray m_unreadDrawing;
    mutable QByteArray m_storedDrawing; // the stream the unchanged tables were (or will be) read from
    mutable QByteArray m_tablesStream;  // the binary form of a stored drawing whose tables are not read yet
    mutable QString m_lastLayerName, m_lastLTypeName;
    mutable int m_lastLayer = -1, m_lastLType = -1;
};

class TExternalDrawingList : public TBaseList {
    KV_CLASS(TExternalDrawingList)
public:
    using TBaseList::TBaseList;
    TExternalDrawing *GetItems(int Index) { return static_cast<TExternalDrawing *>(GetItem(Index)); }
    // A new drawing; the owning level then has external drawings.
    TBaseObject *Add() override;
    using TBaseList::Add;
    TExternalDrawing *AddFile(const QString &FileName);
    TExternalDrawing *AddFileWithRef(const QString &FileName, const QString &RefFileName);
    // By file name, ignoring case; nil first.
    int UserIDCompare(TBaseObject *Item1, TBaseObject *Item2) override;

protected:
    ~TExternalDrawingList() override = default;
};

} // namespace kv
