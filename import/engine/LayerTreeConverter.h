#pragma once
// Converts the layer-tree text of an outside cleaning program (".vct": one line per element of a
// tree of objects, with its depth, row type and values) into record lines "20" to "23" and "26",
// recognising customer, buildings, floors, rooms and room outlines by the names of the objects.
//
// The input is untrusted: the caller bounds its size, the tree is built and freed without
// recursion whatever the depths say.

#include "import/engine/TableConversion.h"

#include <QDateTime>
#include <QStringList>

#include <array>
#include <cstdint>

namespace kv {

class TLayerTreeConverter {
public:
    // One element of the tree. A node owns its children (FirstChild and the NextSibling chain).
    struct VC_RecType {
        std::array<qint64, 9> Numbers{}; // columns 0 to 4 and 6 to 8; 3 is the depth, 4 the row type
        QString Text5, Value, Value2, Text11;
        VC_RecType *Parent = nullptr;
        VC_RecType *FirstChild = nullptr;
        VC_RecType *NextSibling = nullptr;
        QString Label;
        qint64 Depth() const { return Numbers[3]; }
        qint64 RowType() const { return Numbers[4]; }
    };

    // The converted lines are appended to Lines; Now gives the customer key.
    explicit TLayerTreeConverter(QStringList &Lines, QDateTime Now = QDateTime::currentDateTime());
    ~TLayerTreeConverter();
    TLayerTreeConverter(const TLayerTreeConverter &) = delete;
    TLayerTreeConverter &operator=(const TLayerTreeConverter &) = delete;

    // Converts the text lines Input; false when a line is malformed (Error() names it), the lines
    // written before it stay in Lines.
    bool Convert(const QStringList &Input);
    // True once a building, floor or room was written.
    bool OverwriteAll() const { return m_overwriteAll; }
    const TConversionError &Error() const { return m_error; }

    // A line's columns: TAB separated, '"' quotes (a doubled one inside quotes is kept), every
    // column but the last trimmed.
    static QStringList SplitColumns(const QString &Line);

private:
    bool readNode(const QString &Line, VC_RecType &Node, QString &Error) const;
    void insert(VC_RecType *Node);
    void handle(VC_RecType *Row);
    void naming(VC_RecType *Row, VC_RecType *Object);
    void writeCustomer();
    void writeBuilding();
    void writeFloor();
    void writeRoom();
    static void freeChildren(VC_RecType *Node);

    QStringList &m_lines;
    QDateTime m_now;
    VC_RecType m_root;
    VC_RecType *m_current = &m_root;
    bool m_overwriteAll = false;
    TConversionError m_error;

    QString CustomerKey, BuildingNo, FloorNo, RoomKey, RoomValue, BuildingName, FloorName, CustomerName;
    int BuildingCount = 0, FloorCount = 0, PointCount = 0;
    QString Outline;
    bool ProjectPending = false, ProjectActive = false, CustomerNamePending = false, ExpectBuilding = false,
         ExpectFloor = false, ExpectRoomGroup = false, RoomsFound = false, InRoomGroup = false, RoomReady = false,
         CollectingOutline = false;
};

} // namespace kv
