/*
 * Rebuilds a tree from flat tab-separated lines and writes record lines as soon as enough of it
 * has been seen. Convert reads each line into a node, insert hangs it into the tree by its depth,
 * and handle moves a set of flags by its row type. A name row goes on to naming, which labels the
 * parent object; later rows look at these labels to tell where they are. The record lines come out
 * from the top down, since lower ones repeat the keys left by those above. Branches the input has
 * moved out of are freed along the way.
 */
#include "import/engine/LayerTreeConverter.h"

#include <QLocale>

#include <vector>

namespace kv {

namespace {

const QChar kTab = QLatin1Char('\t');
constexpr qint64 kSkippedRowType = 39;

QString Upper(const QString &Text) { return QLocale().toUpper(Text); }

bool IsBlankOrControl(QChar C) { return C.unicode() <= 0x20; }

// Unlike QString::trimmed this cuts by code value, up to 0x20, so control characters go and a
// no-break space stays.
QString Trimmed(const QString &Text)
{
    qsizetype start = 0, end = Text.size();
    while (start < end && IsBlankOrControl(Text.at(start)))
        ++start;
    while (end > start && IsBlankOrControl(Text.at(end - 1)))
        --end;
    return Text.mid(start, end - start);
}

// Points are written as the drawing record reads them back: the default locale, general form.
QString PointNumber(double Value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(Value, 'g', 15);
}

} // namespace

TLayerTreeConverter::TLayerTreeConverter(QStringList &Lines, QDateTime Now) : m_lines(Lines), m_now(std::move(Now))
{
    m_root.Label = QStringLiteral("ZVR_Top");
}

TLayerTreeConverter::~TLayerTreeConverter() { freeChildren(&m_root); }

// Empties Node but keeps Node itself. The children of a node go onto the stack before the node is
// deleted, because the chain to them starts in it.
void TLayerTreeConverter::freeChildren(VC_RecType *Node)
{
    std::vector<VC_RecType *> pending;
    for (VC_RecType *child = Node->FirstChild; child; child = child->NextSibling)
        pending.push_back(child);
    Node->FirstChild = nullptr;
    while (!pending.empty()) {
        VC_RecType *node = pending.back();
        pending.pop_back();
        for (VC_RecType *child = node->FirstChild; child; child = child->NextSibling)
            pending.push_back(child);
        delete node;
    }
}

// A quote straight after a closing one is kept as text and reopens the quoted part, so "a""b"
// gives a"b, while a lone "" gives nothing. A tab inside quotes stays in the column, and an
// unclosed quote runs to the end of the line.
QStringList TLayerTreeConverter::SplitColumns(const QString &Line)
{
    QStringList columns;
    QString column;
    bool quoted = false;
    bool justClosed = false;
    for (const QChar c : Line) {
        if (c == QLatin1Char('"')) {
            if (quoted) {
                quoted = false;
                justClosed = true;
                continue;
            }
            if (justClosed)
                column += c;
            quoted = true;
            justClosed = false;
            continue;
        }
        justClosed = false;
        if (c == kTab && !quoted) {
            columns.append(Trimmed(column));
            column.clear();
            continue;
        }
        column += c;
    }
    columns.append(column);
    return columns;
}

bool TLayerTreeConverter::readNode(const QString &Line, VC_RecType &Node, QString &Error) const
{
    const QStringList columns = SplitColumns(Line);
    static constexpr int kIntegerColumns[] = {0, 1, 2, 3, 4, 6, 7, 8};
    for (const int column : kIntegerColumns) {
        if (column >= columns.size()) {
            Error = QStringLiteral("Column %1 is missing").arg(column);
            return false;
        }
        bool ok = false;
        const qint64 value = columns.at(column).toLongLong(&ok);
        if (!ok) {
            Error = QStringLiteral("Column %1 is not an integer: \"%2\"").arg(column).arg(columns.at(column).left(40));
            return false;
        }
        Node.Numbers[std::size_t(column)] = value;
    }
    // Column 8 has been read by now, so column 5 must exist; columns 9 to 11 are optional and stay
    // empty when absent.
    Node.Text5 = columns.at(5);
    if (columns.size() > 9)
        Node.Value = columns.at(9);
    if (columns.size() > 10)
        Node.Value2 = columns.at(10);
    if (columns.size() > 11)
        Node.Text11 = columns.at(11);
    return true;
}

bool TLayerTreeConverter::Convert(const QStringList &Input)
{
    m_error = {};
    qint64 lineNumber = 0;
    for (const QString &line : Input) {
        ++lineNumber;
        if (Trimmed(line).isEmpty())
            continue;
        auto node = std::make_unique<VC_RecType>();
        QString error;
        if (!readNode(line, *node, error)) {
            m_error = {error, lineNumber};
            return false;
        }
        // The row has been checked like the others but leaves no node, so a deeper row after it is
        // placed against the node reached before it.
        if (node->RowType() == kSkippedRowType)
            continue;
        // From here the tree owns the node. insert must run before handle, which relies on
        // Row->Parent.
        VC_RecType *row = node.release();
        insert(row);
        if (!m_error.IsSet())
            handle(row);
        if (m_error.IsSet()) {
            m_error.Line = lineNumber;
            return false;
        }
    }
    freeChildren(&m_root);
    // m_current may point to a node just deleted, so the next input has to start at the root.
    m_current = &m_root;
    return true;
}

// After depths 1, 2, 3 a row of depth 2 climbs from the 3 to the earlier 2, frees the 3 and
// becomes the next sibling of that 2.
void TLayerTreeConverter::insert(VC_RecType *Node)
{
    VC_RecType *current = m_current;
    if (Node->Depth() <= current->Depth()) {
        // Back up to the node the new one follows; what lay below it is finished.
        while (current != &m_root && current->Depth() > Node->Depth()) {
            current = current->Parent;
            freeChildren(current);
        }
    }
    // A node deeper than the one reached (a depth that skipped a level) becomes its child.
    if (current == &m_root || Node->Depth() > current->Depth()) {
        Node->Parent = current;
        Node->NextSibling = current->FirstChild;
        current->FirstChild = Node;
    } else {
        Node->Parent = current->Parent;
        Node->NextSibling = current->NextSibling;
        current->NextSibling = Node;
    }
    m_current = Node;
}

void TLayerTreeConverter::handle(VC_RecType *Row)
{
    VC_RecType *object = Row->Parent;
    const auto labelled = [](const VC_RecType *Node, const char *Label) {
        return Node && Upper(Node->Label) == QLatin1String(Label);
    };
    switch (Row->RowType()) {
    case 9:
        if (ProjectActive) {
            if (labelled(object, "ZVR_CUSTOMER"))
                ExpectBuilding = true;
            if (labelled(object, "ZVR_BUILDING"))
                ExpectFloor = true;
            if (object && labelled(object->Parent, "ZVR_FLOOR"))
                ExpectRoomGroup = true;
            if (labelled(object, "ZVR_ROOMGROUP"))
                InRoomGroup = true;
        }
        break;
    case 11:
        if (CollectingOutline)
            PointCount = 0;
        break;
    case 13:
        if (InRoomGroup)
            RoomReady = true;
        break;
    case 30:
        if (CollectingOutline) {
            bool okX = false, okY = false;
            const double x = QLocale().toDouble(Row->Value, &okX);
            const double y = QLocale().toDouble(Row->Value2, &okY);
            if (!okX || !okY) {
                m_error.Message = QStringLiteral("A point value is not a number: \"%1\"").arg((okX ? Row->Value2 : Row->Value).left(40));
                return;
            }
            // The first point after a type 11 row is marked 2 and later ones 3. In a locale with a
            // decimal point, 1.5 and 2 followed by 3 and 4 append 2, 150, 200, 3, 300, 400, each
            // with a tab before it.
            Outline += kTab + (PointCount == 0 ? QStringLiteral("2") : QStringLiteral("3")) + kTab + PointNumber(x * 100) +
                       kTab + PointNumber(y * 100);
            ++PointCount;
        }
        break;
    case 31:
        // The first non-empty value becomes the key and the next one the room value, which
        // completes the room. Clearing the flags makes further type 31 rows pass unused until
        // RoomReady is set again.
        if (RoomReady) {
            if (RoomKey.isEmpty()) {
                RoomKey = Row->Value;
            } else {
                RoomValue = Row->Value;
                writeRoom();
                CollectingOutline = RoomReady = InRoomGroup = false;
            }
        }
        break;
    case 37:
        if (CollectingOutline)
            CollectingOutline = false;
        break;
    case 49:
        if (labelled(object, "ZVR_ROOMS"))
            RoomsFound = true;
        break;
    case 150:
        if (object && (object->RowType() == 9 || object->RowType() == 49))
            naming(Row, object);
        break;
    case 202:
        if (ProjectPending) {
            ProjectActive = true;
            ProjectPending = false;
        }
        break;
    case 205:
        if (ProjectActive && CustomerNamePending) {
            CustomerName = Row->Value;
            writeCustomer();
            CustomerNamePending = false;
        }
        break;
    case 492:
        // Another value withdraws the request, so a type 205 row gives the customer name only when
        // the latest type 492 row held 2913.
        if (ProjectActive)
            CustomerNamePending = Row->Value == QLatin1String("2913");
        break;
    default:
        break;
    }
}

void TLayerTreeConverter::naming(VC_RecType *Row, VC_RecType *Object)
{
    const QString value = Upper(Row->Value);
    if (value == QLatin1String("PROJEKT")) {
        Object->Label = QStringLiteral("ZVR_CUSTOMER");
        ProjectPending = true;
    }
    if (ExpectBuilding) {
        BuildingName = Row->Value;
        writeBuilding();
        Object->Label = QStringLiteral("ZVR_BUILDING");
        ExpectBuilding = false;
    }
    // ExpectBuilding takes the next name wherever its object stands, but this flag waits: names of
    // objects not directly under a building pass by and leave it set.
    if (ExpectFloor && Object->Parent && Object->Parent->Label == QLatin1String("ZVR_BUILDING")) {
        FloorName = Row->Value;
        writeFloor();
        Object->Label = QStringLiteral("ZVR_FLOOR");
        ExpectFloor = false;
    }
    if (ExpectRoomGroup && Object->Parent && Object->Parent->Parent &&
        Object->Parent->Parent->Label == QLatin1String("ZVR_FLOOR") && value == QLatin1String("120-INDVENDIGE RUM")) {
        Object->Label = QStringLiteral("ZVR_ROOMS");
        ExpectRoomGroup = false;
    }
    if (RoomsFound && value == QLatin1String("RUM")) {
        Object->Label = QStringLiteral("ZVR_ROOMGROUP");
        RoomsFound = CollectingOutline = RoomReady = InRoomGroup = false;
        // The type 31 case tells key from value by whether RoomKey is empty, so the key of the
        // last room must go.
        RoomKey.clear();
        RoomValue.clear();
    }
    if (InRoomGroup && value == QLatin1String("GULVFLADE")) {
        Object->Label = QStringLiteral("ZVR_LINES");
        CollectingOutline = true;
    }
}

// m_now is fixed at construction; 5 March 2024, 14:07:09 gives the key 240305140709.
void TLayerTreeConverter::writeCustomer()
{
    // Year to second: a key that sorts and never repeats within a run of imports a second apart.
    CustomerKey = m_now.toString(QStringLiteral("yyMMddHHmmss"));
    m_lines.append(QStringLiteral("20\t") + CustomerKey + QStringLiteral("\t\t") + CustomerName);
}

void TLayerTreeConverter::writeBuilding()
{
    m_overwriteAll = true;
    BuildingNo = QString::number(++BuildingCount);
    // Floors are numbered from 1 within each building, while building numbers run on.
    FloorCount = 0;
    m_lines.append(QStringLiteral("21\t") + CustomerKey + kTab + BuildingNo + kTab + BuildingName);
}

void TLayerTreeConverter::writeFloor()
{
    m_overwriteAll = true;
    FloorNo = QString::number(++FloorCount);
    // Five columns and 14 empty ones make 19.
    m_lines.append(QStringLiteral("22\t") + CustomerKey + kTab + BuildingNo + kTab + FloorNo + kTab + FloorName + QString(14, kTab));
}

void TLayerTreeConverter::writeRoom()
{
    m_overwriteAll = true;
    // RoomKey fills two columns; with the 8 empty ones at the end the line has 15.
    m_lines.append(QStringLiteral("23\t") + CustomerKey + kTab + BuildingNo + kTab + FloorNo + kTab + RoomKey + kTab + RoomKey +
                   kTab + RoomValue + QString(8, kTab));
    if (!Outline.isEmpty()) {
        // Outline brings its own leading tab. It is cleared once written, or the next room would
        // get these points too.
        m_lines.append(QStringLiteral("26\t") + CustomerKey + kTab + BuildingNo + kTab + FloorNo + kTab + RoomKey + Outline);
        Outline.clear();
    }
}

} // namespace kv
