/*
 * Shows the objects of one list as an editable grid: a row for each object, a row for typing a new
 * level where the owner allows one, and a dark closing row. Typed text first lands in the model's
 * cached cells and is held as pending; leaving the cell, rebuilding the columns or hiding the
 * frame writes it through its column, and the row is read back. Columns with choices use a
 * drop-down laid over the cell. The flags m_inSelect and m_building keep the code's own moves and
 * rebuilds from passing for the user's. SetLevelList comes first, as it creates the manager that
 * supplies the columns.
 */
#include "app/properties/FraLevelList.h"

#include "app/properties/FrmPropLayout.h"
#include "app/properties/columns/IdentityColumns.h"
#include "app/properties/columns/LevelPropManagers.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/Messages.h"
#include "app/shell/bases/Observers.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSettingsParts.h"
#include "domain/users/Users.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <QScrollBar>

#include <algorithm>
#include <optional>

namespace kv {

namespace {

// The type of a level typed into a list under Owner: three below the owner's (a customer gets
// buildings, a building floors, a floor rooms), a customer at the top. Nothing below room parts.
std::optional<TLevelType> NewLevelType(const TBaseList *List)
{
    // A null list and a list whose owner is no level are both taken as the top, so both give a
    // customer; a caller that needs a real list tests it itself.
    auto *owner = dynamic_cast<TLevel *>(List ? List->GetOwner() : nullptr);
    if (!owner)
        return TLevelType::ltCustomer;
    const int type = int(owner->GetLevelType()) + 3;
    if (type > int(TLevelType::ltRoomPart))
        return std::nullopt;
    return TLevelType(type);
}

// Null without an active user, so callers test the result before they read a setting.
TUserSettings *activeSettings()
{
    TUser *user = TUserList::GetActiveUser();
    return user ? user->GetSettings() : nullptr;
}

// The default for CanWrite. Without access settings of the expected type the answer is no, and
// IsRowLocked then treats every row as locked.
bool accessAllowsWrite()
{
    auto *access = dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess());
    return access && access->GetLevelData()->GetReadWriteEnabled();
}

// One comma-text item: quoted, inner quotes doubled, when it holds a blank, comma, quote or control character.
QString CommaItem(const QString &Text)
{
    // Text that needs no quotes, the empty text included, goes out unchanged. The text 2"x4 holds
    // a quote, so it becomes "2""x4".
    const bool quote = std::any_of(Text.begin(), Text.end(), [](QChar C) {
        return C == QLatin1Char(' ') || C == QLatin1Char(',') || C == QLatin1Char('"') || C.unicode() < 32;
    });
    if (!quote)
        return Text;
    QString doubled = Text;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

const QColor ReadOnlyBrush(255, 236, 236);
const QColor LockedBrush(255, 170, 172);
const QColor NewLevelBrush(144, 238, 144);
const QColor LastRowBrush(105, 105, 105);
const QColor ChoiceBrush(255, 255, 224);

} // namespace

// ---- the model ---------------------------------------------------------------------------------

int TLevelListModel::rowCount(const QModelIndex &Parent) const
{
    // A table has no child rows, so a valid parent gives 0. At the top the count includes the
    // closing rows, and the tests for the last and the new-level row count back from it.
    return Parent.isValid() ? 0 : int(m_rows.size());
}

int TLevelListModel::columnCount(const QModelIndex &Parent) const
{
    return Parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TLevelListModel::data(const QModelIndex &Index, int Role) const
{
    if (!Index.isValid())
        return {};
    const int row = Index.row();
    const int column = Index.column();
    const TRow &r = m_rows[std::size_t(row)];
    props::TColumn *c = m_columns[std::size_t(column)];
    auto *level = dynamic_cast<TLevel *>(r.Level);
    const bool last = row == rowCount() - 1;
    // Only the identifier cell of the new-level row is marked, and only while the row has no
    // object; once a level is made for it the normal colours apply.
    const bool newLevelID = !r.Level && IsNewLevelRow && IsNewLevelRow(row) && c->GetCaption() == props::TPropManager::IDCaption();
    switch (Role) {
    case Qt::DisplayRole:
        return r.Cells.value(column);
    case Qt::EditRole:
        // The name and short-name editors start from the stored texts, not the shown ones.
        if (level && dynamic_cast<props::TNameColumn *>(c))
            return level->GetText();
        if (level && dynamic_cast<props::TShortNameColumn *>(c))
            return level->GetShortName();
        return r.Cells.value(column);
    case Qt::BackgroundRole:
        // The first match wins, in the order last row, new identifier, locked, inactive, read-only
        // column. A level that is both locked and inactive therefore shows as locked.
        if (last)
            return LastRowBrush;
        if (newLevelID)
            return NewLevelBrush;
        if (level && level->LockStateSelfOrParent())
            return LockedBrush;
        if (level && level->InActiveSelfOrParent())
            return QColor(Qt::lightGray);
        if (c->GetReadOnly())
            return ReadOnlyBrush;
        return {};
    case Qt::ForegroundRole:
        // The fills of these cells are fixed colours, so the text is fixed to black with them.
        // Cells that are merely read-only keep the view's own text colour.
        if (last || newLevelID || (level && (level->LockStateSelfOrParent() || level->InActiveSelfOrParent())))
            return QColor(Qt::black);
        return {};
    case Qt::TextAlignmentRole:
        switch (c->GetAlignment()) {
        case props::TColumnAlignment::caRight:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        case props::TColumnAlignment::caCenter:
            return int(Qt::AlignCenter);
        default:
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    case Qt::ToolTipRole:
        // The setting is asked for at each tooltip, so a change of it takes effect without a
        // rebuild.
        if (r.Level && ShowHints && ShowHints())
            return c->GetHint(r.Level);
        return {};
    default:
        return {};
    }
}

QVariant TLevelListModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Role != Qt::DisplayRole)
        return {};
    if (Orientation == Qt::Horizontal)
        return Section < columnCount() ? m_columns[std::size_t(Section)]->GetCaption() : QVariant();
    // The fixed column carries the marker of the current row.
    return Section == MarkedRow ? QStringLiteral("\u25B8") : QString();
}

// The gate for typed input: the view asks it before it opens an editor, and setData asks again, so
// a lock that came in between still refuses the text.
Qt::ItemFlags TLevelListModel::flags(const QModelIndex &Index) const
{
    if (!Index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    props::TColumn *c = m_columns[std::size_t(Index.column())];
    const bool last = Index.row() == rowCount() - 1;
    const bool locked = IsRowLocked && IsRowLocked(Index.row());
    // Columns with choices are edited through the frame's drop-down.
    if (!last && !locked && !c->GetReadOnly() && c->GetChoices().Count() == 0)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool TLevelListModel::setData(const QModelIndex &Index, const QVariant &Value, int Role)
{
    if (!Index.isValid() || Role != Qt::EditRole || !(flags(Index) & Qt::ItemIsEditable))
        return false;
    // The text goes only into the cached cells here. OnTyped lets the frame hold the cell as
    // pending, and the object is written when the frame commits it.
    SetCellText(Index.row(), Index.column(), Value.toString());
    if (OnTyped)
        OnTyped(Index.row(), Index.column());
    return true;
}

QString TLevelListModel::textOf(int Row, int Column) const
{
    TBaseObject *level = m_rows[std::size_t(Row)].Level;
    return level ? m_columns[std::size_t(Column)]->GetText(level) : QString();
}

// The cells are texts read once from the objects, not at each paint, so a later change of an
// object shows only after RefreshRow or another Reset. Rows without an object start with empty
// texts.
void TLevelListModel::Reset(std::vector<props::TColumn *> Columns, std::vector<TRow> Rows)
{
    beginResetModel();
    m_columns = std::move(Columns);
    m_rows = std::move(Rows);
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        QStringList cells;
        cells.reserve(qsizetype(m_columns.size()));
        for (std::size_t c = 0; c < m_columns.size(); ++c)
            cells.push_back(textOf(int(r), int(c)));
        m_rows[r].Cells = std::move(cells);
    }
    reindex();
    endResetModel();
}

// Rows without an object are left alone: their cells hold what the user typed for a level not made
// yet, and there is nothing to read back. A row number outside the table, such as a negative one
// from a failed lookup, is ignored.
void TLevelListModel::RefreshRow(int Row)
{
    if (Row < 0 || Row >= rowCount() || !m_rows[std::size_t(Row)].Level)
        return;
    QStringList &cells = m_rows[std::size_t(Row)].Cells;
    cells.resize(qsizetype(m_columns.size()));
    for (int c = 0; c < columnCount(); ++c)
        cells[c] = textOf(Row, c);
    if (columnCount() > 0)
        emit dataChanged(index(Row, 0), index(Row, columnCount() - 1));
}

void TLevelListModel::SetCellText(int Row, int Column, const QString &Text)
{
    QStringList &cells = m_rows[std::size_t(Row)].Cells;
    if (cells.size() < qsizetype(m_columns.size()))
        cells.resize(qsizetype(m_columns.size()));
    cells[Column] = Text;
    emit dataChanged(index(Row, Column), index(Row, Column));
}

// Keeps the lookup from object to row in step with the row. The cells are not touched, so texts
// typed before the level existed stay until RefreshRow.
void TLevelListModel::SetRowLevel(int Row, TBaseObject *Level)
{
    if (TBaseObject *old = m_rows[std::size_t(Row)].Level)
        m_rowOf.remove(old);
    m_rows[std::size_t(Row)].Level = Level;
    if (Level)
        m_rowOf.insert(Level, Row);
}

// Row may equal the row count, which appends. Later rows move down by one, so the lookup is
// rebuilt before endInsertRows lets the view react.
void TLevelListModel::InsertRow(int Row)
{
    beginInsertRows({}, Row, Row);
    TRow row;
    row.Cells.resize(qsizetype(m_columns.size()));
    m_rows.insert(m_rows.begin() + Row, std::move(row));
    reindex();
    endInsertRows();
}

void TLevelListModel::RemoveRow(int Row)
{
    beginRemoveRows({}, Row, Row);
    m_rows.erase(m_rows.begin() + Row);
    reindex();
    endRemoveRows();
}

// Sorts from First up to but not including Last, so the caller can keep the closing rows out of
// it. Each row carries its cached cells along, and only the lookup has to be rebuilt. With fewer
// than two rows nothing is announced to the view.
void TLevelListModel::SortRows(int First, int Last)
{
    if (Last - First < 2)
        return;
    emit layoutAboutToBeChanged();
    std::sort(m_rows.begin() + First, m_rows.begin() + Last, [](const TRow &A, const TRow &B) {
        auto *a = static_cast<TLevel *>(A.Level);
        auto *b = static_cast<TLevel *>(B.Level);
        if (!a || !b)
            return !a && b;
        return TLevel::CompareLevel(a, b, TDisplayedGroupingState::dgsNone, false) < 0;
    });
    reindex();
    emit layoutChanged();
}

// Rows without an object get no entry, so they can only be found by their position.
void TLevelListModel::reindex()
{
    m_rowOf.clear();
    m_rowOf.reserve(qsizetype(m_rows.size()));
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        if (m_rows[r].Level)
            m_rowOf.insert(m_rows[r].Level, int(r));
}

// ---- the delegate ------------------------------------------------------------------------------

void TLevelListDelegate::paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const
{
    QStyleOptionViewItem option = Option;
    // The cell's own brush shows through; the current cell gets a black frame instead of the highlight.
    option.state &= ~QStyle::State_Selected;
    option.state &= ~QStyle::State_HasFocus;
    const QVariant brush = Index.data(Qt::BackgroundRole);
    if (brush.isValid())
        Painter->fillRect(option.rect, brush.value<QColor>());
    QStyledItemDelegate::paint(Painter, option, Index);
    auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    if (view && view->currentIndex() == Index) {
        Painter->save();
        Painter->setPen(QPen(Qt::black, 1));
        // The frame stays one pixel inside the cell on each side. With a pen one pixel wide
        // drawRect covers one pixel more than the width and height it is given, hence the -2: in a
        // cell 100 wide the lines run at 1 and 98.
        Painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
        Painter->restore();
    }
}

// ---- the frame ---------------------------------------------------------------------------------

TFrameLevelList::TFrameLevelList(QWidget *Owner) : QWidget(Owner)
{
    setObjectName(QStringLiteral("FrameLevelList"));
    CanWrite = accessAllowsWrite;
    m_problemDomain = new TProblemDomain(this);
    m_model = new TLevelListModel(this);
    m_model->IsRowLocked = [this](int Row) { return IsRowLocked(Row); };
    m_model->IsNewLevelRow = [this](int Row) { return Row == NewLevelRow(); };
    m_model->ShowHints = [] {
        TUserSettings *settings = activeSettings();
        return settings && settings->GetBehaviour() && settings->GetBehaviour()->GetHintInListView();
    };
    // Remembers which cell was typed into and which object the row had then. commitCell compares
    // that object with the row's present one, so the text cannot land in another level.
    m_model->OnTyped = [this](int Row, int Column) {
        m_pendingRow = Row;
        m_pendingColumn = Column;
        m_pendingLevel->Hold(m_model->Row(Row).Level);
    };
    // When the object goes while its text is pending, the text is forgotten with it.
    m_pendingLevel->OnGone = [this] { dropPending(); };
    buildControls();
    // There is one OnChange handler for the formats, so the one found here is kept:
    // timeFormatsChanged calls it first, and the destructor puts it back if this frame had
    // replaced it.
    if (TDMTimeFormats *formats = DMTimeFormats()) {
        m_savedTimeFormatsChange = formats->OnChange;
        formats->OnChange = [this] { timeFormatsChanged(); };
        m_ownsTimeFormats = true;
    }
    const auto observe = [this](const char *ClassName) {
        auto *observer = new shell::TObserver(this);
        observer->SetPDClassName(QString::fromLatin1(ClassName));
        observer->OnUpdate = [this](QObject *, TObject *Obj, QObject *, TUpdateType Kind) { obLevelUpdate(Obj, Kind); };
        m_observers.push_back(observer);
    };
    observe("TLevel");
    observe("TRoom");
    observe("TCustomer");
}

TFrameLevelList::~TFrameLevelList()
{
    // A pending cell was written when the frame was hidden; what is left is not written any more:
    // the frame goes after the log-off or after the list's objects.
    dropPending();
    if (m_ownsTimeFormats)
        if (TDMTimeFormats *formats = DMTimeFormats())
            formats->OnChange = m_savedTimeFormatsChange;
    // The widths are read while the model still has its columns; after the Reset below there would
    // be nothing to store.
    if (m_manager) {
        storeColumnWidths();
        m_manager->SaveLayout();
    }
    // The grid goes after the manager and its columns: it shows none from now on.
    m_model->Reset({}, {});
    // The observers are made with the frame as parent, and child objects are deleted only after
    // the frame's own members are gone. Without a handler they cannot call into the frame in
    // between.
    for (shell::TObserver *observer : m_observers)
        observer->OnUpdate = nullptr;
}

void TFrameLevelList::buildControls()
{
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);

    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("paHeader"));
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(2, 2, 2, 2);
    paHeader = new QLabel(ResourceString("Listview"), header);
    headerRow->addWidget(paHeader);
    btnCols = new QPushButton(ResourceString("Properties"), header);
    btnCols->setObjectName(QStringLiteral("btnCols"));
    connect(btnCols, &QPushButton::clicked, this, [this] { btnColsClick(); });
    headerRow->addWidget(btnCols);
    for (int n = 1; n <= 5; ++n) {
        auto *action = new QAction(QString::number(n), this);
        action->setObjectName(QStringLiteral("acQuickRef%1").arg(n));
        action->setToolTip(ResourceString("Load previous saved view profile."));
        connect(action, &QAction::triggered, this, [this, n] { LoadQuickRef(n); });
        auto *button = new QToolButton(header);
        button->setDefaultAction(action);
        headerRow->addWidget(button);
    }
    pmSave = new QMenu(this);
    pmSave->setObjectName(QStringLiteral("pmSave"));
    pmSave->addAction(ResourceString("Save to disc"));
    pmSave->addSeparator();
    for (int n = 1; n <= 6; ++n) {
        QAction *item = pmSave->addAction(ResourceString("Save to view ref. %1").arg(n));
        item->setObjectName(QStringLiteral("Savetoquickref%1").arg(n));
        connect(item, &QAction::triggered, this, [this, n] { SaveQuickRef(n); });
    }
    auto *save = new QAction(ResourceString("Save To QuickRef"), this);
    save->setObjectName(QStringLiteral("acSaveToQuickRef"));
    connect(save, &QAction::triggered, this, [this] { pmSave->popup(QCursor::pos()); });
    auto *sbSave = new QToolButton(header);
    sbSave->setObjectName(QStringLiteral("sbSave"));
    sbSave->setDefaultAction(save);
    sbSave->setMenu(pmSave);
    sbSave->setPopupMode(QToolButton::MenuButtonPopup);
    headerRow->addWidget(sbSave);
    headerRow->addStretch();
    main->addWidget(header);

    Panel1 = new QLabel(QStringLiteral(" "), this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    main->addWidget(Panel1);

    StringGrid = new QTableView(this);
    StringGrid->setObjectName(QStringLiteral("StringGrid"));
    StringGrid->setModel(m_model);
    StringGrid->setItemDelegate(new TLevelListDelegate(StringGrid));
    StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    StringGrid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    StringGrid->verticalHeader()->setDefaultSectionSize(19);
    StringGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid->verticalHeader()->setFixedWidth(10);
    StringGrid->horizontalHeader()->setSectionsMovable(true);
    StringGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *copyAll = new QAction(ResourceString("Copy all"), StringGrid);
    copyAll->setObjectName(QStringLiteral("acCopyAll"));
    connect(copyAll, &QAction::triggered, this, [this] { acCopyAllExecute(); });
    StringGrid->addAction(copyAll);
    StringGrid->installEventFilter(this);
    connect(StringGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &Current, const QModelIndex &Previous) { currentChanged(Current, Previous); });
    connect(StringGrid->horizontalHeader(), &QHeaderView::sectionMoved, this, [this](int, int From, int To) {
        if (m_building || !m_manager)
            return;
        // The box is closed and the pending text written first, because both refer to a column by
        // its number and the move changes the numbers. Header positions count from 0 and are
        // passed on plus one: dragging the first column to the third place gives From 0 and To 2,
        // so MoveColumn(1, 3).
        hideChoiceBox();
        CommitPendingEdit();
        m_manager->Columns().MoveColumn(From + 1, To + 1);
        m_manager->Cell().Clear();
        m_manager->SaveLayout();
        BuildColumns();
    });
    connect(StringGrid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int Section, int, int Size) {
        // BuildColumns sets the widths from the columns, so resizes during a rebuild are not the
        // user's and are not stored back.
        if (!m_building && Section < m_model->columnCount())
            m_model->Column(Section)->SetWidth(Size);
    });
    connect(StringGrid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        const QModelIndex current = StringGrid->currentIndex();
        if (current.isValid())
            updateChoiceBox(current.row(), current.column());
    });
    main->addWidget(StringGrid, 1);

    // A child of the viewport, because visualRect, which places the box over its cell, gives
    // viewport coordinates.
    ChoiceBox = new QComboBox(StringGrid->viewport());
    ChoiceBox->setObjectName(QStringLiteral("ChoiceBox"));
    ChoiceBox->setEditable(true);
    ChoiceBox->setInsertPolicy(QComboBox::NoInsert);
    ChoiceBox->setMaxVisibleItems(25);
    QPalette palette = ChoiceBox->palette();
    palette.setColor(QPalette::Base, ChoiceBrush);
    ChoiceBox->setPalette(palette);
    ChoiceBox->hide();
    ChoiceBox->installEventFilter(this);
    connect(ChoiceBox, &QComboBox::currentTextChanged, this, [this] {
        // Filling the box changes its text as well. m_inSelect is set during that, so only a
        // change by the user marks the choice as one to be written.
        if (!m_inSelect)
            m_choiceDirty = true;
    });
}

// ---- the list ----------------------------------------------------------------------------------

void TFrameLevelList::SetLevelList(TBaseList *List)
{
    // The same list only renews the manager's context; rows and pending text stay as they are.
    // ReloadList clears m_list first to get past this test.
    if (List && List == m_list) {
        if (m_manager)
            m_manager->SetContext(List);
        return;
    }
    // Another list: what was typed for the previous one is not written into it.
    dropPending();
    m_list = List;
    if (!List)
        return;
    // The manager is made with the first list and kept for later ones. Its columns outlive the
    // change of list, so the widths on screen are stored into them before the rebuild applies the
    // stored widths again.
    if (m_manager) {
        storeColumnWidths();
    } else {
        m_manager = props::TPropManager::Create<props::TLevelPropManager>(QStringLiteral("LevelPropList"), true);
        // These handlers ask for the formats at each call and fall back to plain numbers without
        // them: a time value of 9000 then shows as 1.500, an area of 12.5 as 12.50, and typed
        // areas and lengths are taken unconverted.
        m_manager->OnFormatTime = [](int PeriodKind, double Value) {
            TDMTimeFormats *formats = DMTimeFormats();
            return formats ? formats->FormatTime(2, TPeriodType(PeriodKind), Value) : QString::number(Value / 6000.0, 'f', 3);
        };
        m_manager->OnFormatArea = [](double Value) {
            TDMTimeFormats *formats = DMTimeFormats();
            return formats ? formats->FormatArea(Value) : QString::number(Value, 'f', 2);
        };
        m_manager->OnFormatLength = [](double Value) {
            TDMTimeFormats *formats = DMTimeFormats();
            return formats ? formats->FormatLength(Value) : QString::number(Value, 'f', 2);
        };
        m_manager->OnFormatVolume = [](double Value) {
            TDMTimeFormats *formats = DMTimeFormats();
            return formats ? formats->FormatVolume(Value) : QString::number(Value, 'f', 2);
        };
        m_manager->OnAreaFromShownUnit = [](double Value) {
            TDMTimeFormats *formats = DMTimeFormats();
            return formats ? formats->AreaFromShownUnit(Value) : Value;
        };
        m_manager->OnLengthFromShownUnit = [](double Value) {
            TDMTimeFormats *formats = DMTimeFormats();
            return formats ? formats->LengthFromShownUnit(Value) : Value;
        };
        m_manager->OnRecalc = [this](TBaseObject *Row, int Kind) { recalcLevel(Row, Kind); };
    }
    m_manager->SetContext(List);
    hideChoiceBox();
    // Set before BuildColumns, which adds the new-level row by it. A list under a room part gets
    // no such row.
    m_offerNew = NewLevelType(List).has_value();
    BuildColumns();

    // The path grows from the inside out, each owner put in front of what is there. For a list
    // under floor Ground of building Main it is first " > Ground " and then " > Main > Ground ".
    QString path = QStringLiteral(" ");
    for (auto *owner = dynamic_cast<TLevel *>(List->GetOwner()); owner; owner = owner->GetParentLevel())
        path = QStringLiteral(" > ") + owner->GetText() + path;
    Panel1->setText(path);
}

void TFrameLevelList::BuildColumns()
{
    // Nothing is rebuilt while a selection is under way. OnLevelSelected runs with m_inSelect set,
    // so a rebuild asked for by its handler is passed over.
    if (m_inSelect || !m_manager)
        return;
    // Written before the columns are sorted and the rows replaced, since the pending cell is known
    // by its row and column numbers.
    CommitPendingEdit();
    m_building = true;
    hideChoiceBox();
    m_manager->Columns().Sort();
    std::vector<props::TColumn *> columns;
    for (int i = 0; i < m_manager->Columns().Count(); ++i)
        if (props::TColumn *c = m_manager->Columns().Items(i); c->IsShown())
            columns.push_back(c);
    std::vector<TLevelListModel::TRow> rows;
    if (m_list) {
        const int count = m_list->GetCount();
        rows.reserve(std::size_t(count) + 2);
        for (int i = 0; i < count; ++i)
            rows.push_back({m_list->GetItem(i), {}});
    }
    // The closing rows have no object. Three levels with a new one allowed give rows 0 to 2 for
    // the levels, row 3 for the new level and row 4 as the dark last row.
    if (m_offerNew)
        rows.push_back({});
    rows.push_back({});
    // Kept as a number, because the Reset drops the view's current index. A number past the new
    // end is cut to the last row: row 7 becomes row 4 when only 5 rows are left.
    const int row = StringGrid->currentIndex().row();
    m_model->Reset(std::move(columns), std::move(rows));
    for (int c = 0; c < m_model->columnCount(); ++c)
        StringGrid->setColumnWidth(c, m_model->Column(c)->GetWidth());
    m_building = false;
    SortRows();
    // Back on the row it was on, without a selection event: the host selects what it shows.
    if (row >= 0 && m_model->columnCount() > 0) {
        m_inSelect = true;
        StringGrid->setCurrentIndex(m_model->index(std::min(row, m_model->rowCount() - 1), 0));
        m_inSelect = false;
    }
}

void TFrameLevelList::SortRows()
{
    CommitPendingEdit();
    m_model->SortRows(0, dataRowEnd());
}

// The row after the last one with data: of five rows in all it is 3 where a new level is offered
// and 4 where none is.
int TFrameLevelList::dataRowEnd() const
{
    return m_model->rowCount() - (m_offerNew ? 2 : 1);
}

void TFrameLevelList::ReloadList()
{
    TBaseList *list = m_list;
    m_list = nullptr;
    SetLevelList(list);
}

int TFrameLevelList::NewLevelRow() const
{
    return m_offerNew ? m_model->rowCount() - 2 : -1;
}

int TFrameLevelList::LastRow() const
{
    return m_model->rowCount() - 1;
}

// Gives the column count when the identifier column is not shown, so callers compare the result
// with columnCount() before they use it as an index.
int TFrameLevelList::IDColumnIndex() const
{
    for (int c = 0; c < m_model->columnCount(); ++c)
        if (m_model->Column(c)->GetCaption() == props::TPropManager::IDCaption())
            return c;
    return m_model->columnCount();
}

// Without write access all rows are locked, the new-level row included. With it, a row that has no
// level or lies outside the table counts as unlocked.
bool TFrameLevelList::IsRowLocked(int Row) const
{
    if (!CanWrite || !CanWrite())
        return true;
    auto *level = Row >= 0 && Row < m_model->rowCount() ? dynamic_cast<TLevel *>(m_model->Row(Row).Level) : nullptr;
    return level && level->LockStateSelfOrParent();
}

// The host's way to move the cursor. m_inSelect keeps the move from coming back to it as
// OnLevelSelected, and a call made while the host is being told of a selection is ignored. The
// column stays as it was.
void TFrameLevelList::SelectObject(TBaseObject *Object)
{
    if (m_inSelect || !Object)
        return;
    const int row = m_model->RowOf(Object);
    if (row < 0 || m_model->columnCount() == 0)
        return;
    m_inSelect = true;
    const QModelIndex current = StringGrid->currentIndex();
    StringGrid->setCurrentIndex(m_model->index(row, current.isValid() ? current.column() : 0));
    m_inSelect = false;
}

// ---- moving and committing ---------------------------------------------------------------------

void TFrameLevelList::currentChanged(const QModelIndex &Current, const QModelIndex &Previous)
{
    if (m_building)
        return;
    // The cell being left is dealt with before the host hears of the new row, so the host does not
    // react to a level whose typed text is still unwritten.
    if (Previous.isValid()) {
        if (ChoiceBox->isVisible() && m_choiceRow == Previous.row() && m_choiceColumn == Previous.column())
            commitChoice(Previous.row(), Previous.column());
        if (m_pendingRow == Previous.row() && m_pendingColumn == Previous.column())
            commitCell(Previous.row(), Previous.column());
    }
    hideChoiceBox();
    if (!Current.isValid())
        return;
    updateChoiceBox(Current.row(), Current.column());
    m_model->MarkedRow = Current.row();
    // The headers of all rows are announced, because the old row loses its marker when the new one
    // gets it.
    emit m_model->headerDataChanged(Qt::Vertical, 0, m_model->rowCount() - 1);
    // Moving along a row keeps its level, so the host is told only when the row changes.
    if (!Previous.isValid() || Previous.row() != Current.row())
        fireLevelSelected(Current.row());
}

// A row without a level, such as the new-level or the last row, passes null to the host.
void TFrameLevelList::fireLevelSelected(int Row)
{
    if (m_inSelect || m_building || !OnLevelSelected)
        return;
    m_inSelect = true;
    OnLevelSelected(dynamic_cast<TLevel *>(m_model->Row(Row).Level));
    m_inSelect = false;
}

void TFrameLevelList::CommitPendingEdit()
{
    if (m_pendingRow >= 0)
        commitCell(m_pendingRow, m_pendingColumn);
}

void TFrameLevelList::dropPending()
{
    m_pendingRow = -1;
    m_pendingColumn = -1;
    m_pendingLevel->Release();
    m_choiceDirty = false;
}

// A level is made by typing only once its identifier is there. In a layout that hides the
// identifier column, a row without a level therefore never qualifies.
bool TFrameLevelList::rowHasLevelOrID(int Row) const
{
    const int id = IDColumnIndex();
    return m_model->Row(Row).Level || (id < m_model->columnCount() && !m_model->CellText(Row, id).trimmed().isEmpty());
}

TBaseObject *TFrameLevelList::createNewLevel(int Row)
{
    if (!m_list || !m_offerNew || !rowHasLevelOrID(Row))
        return nullptr;
    TBaseObject *made = nullptr;
    if (auto *levels = dynamic_cast<TLevelList *>(m_list))
        made = levels->Add(*NewLevelType(m_list));
    else
        made = m_list->Add();
    if (!made)
        return nullptr;
    // With three levels, row 3 is the new-level row and row 4 the last. The made level takes row 3
    // and a row 5 is appended, so the old last row 4 turns into the next new-level row.
    m_model->SetRowLevel(Row, made);
    // The row is the level's now; the grid gets a new last row (the insert update then finds the row).
    m_model->InsertRow(m_model->rowCount());
    if (auto *customer = dynamic_cast<TCustomer *>(made)) {
        customer->AssignCustomer(m_problemDomain->GetDefaultCustomer());
        // As a customer added in the tree: one plan type in use, so that it can be recalculated.
        if (customer->GetPlanTypeAmountUsed() < 1)
            customer->SetPlanTypeAmountUsed(1);
        customer->SetActivePlanType(TPlanType::ptPlanType0);
    }
    return made;
}

// The columns' writes to an object go through here. Write refuses a value by throwing. After a
// success the whole row is read back, not just the cell, since one value can change what other
// columns show.
bool TFrameLevelList::writeCell(int Row, int Column, const std::function<void(TBaseObject *)> &Write)
{
    TBaseObject *level = m_model->Row(Row).Level;
    if (!level)
        return false;
    try {
        Write(level);
    } catch (const std::exception &e) {
        // The cell shows the stored value again and stays the current one.
        m_model->RefreshRow(Row);
        refuse(QString::fromUtf8(e.what()));
        // The cursor goes back to the refused cell without the host being told of a selection.
        m_inSelect = true;
        StringGrid->setCurrentIndex(m_model->index(Row, Column));
        m_inSelect = false;
        return false;
    }
    m_model->RefreshRow(Row);
    return true;
}

void TFrameLevelList::commitCell(int Row, int Column)
{
    // The pending state is copied and then cleared before anything is written. Writing can lead
    // back to CommitPendingEdit, which would write the same cell a second time if the state were
    // still set.
    const bool pending = m_pendingRow == Row && m_pendingColumn == Column;
    TBaseObject *held = m_pendingLevel->Object();
    const bool hadLevel = m_model->Row(Row).Level != nullptr;
    dropPending();
    if (!pending || Row >= m_model->rowCount() || Column >= m_model->columnCount())
        return;
    // The row's level went since the text was typed.
    if (hadLevel && held != m_model->Row(Row).Level)
        return;
    props::TColumn *column = m_model->Column(Column);
    if (column->GetReadOnly())
        return;
    // A row of blanks makes no level, and createNewLevel also turns down a row without an
    // identifier. In both cases the typed text just stays in the cells.
    if (!hadLevel) {
        QString joined = m_model->Row(Row).Cells.join(QString());
        if (joined.trimmed().isEmpty() || !createNewLevel(Row))
            return;
        // The identifier goes first so that the level is stored under it.
        const int id = IDColumnIndex();
        if (id < m_model->columnCount() && id != Column) {
            const QString idText = m_model->CellText(Row, id);
            if (!writeCell(Row, id, [&](TBaseObject *L) { m_model->Column(id)->WriteValue(L, QVariant(idText)); }))
                return;
        }
    }
    const QString text = m_model->CellText(Row, Column);
    writeCell(Row, Column, [&](TBaseObject *L) { column->WriteValue(L, QVariant(text)); });
}

void TFrameLevelList::commitChoice(int Row, int Column)
{
    // An untouched box writes nothing, so passing over a cell with choices leaves its value as it
    // is. The mark is cleared before the write, so a nested call finds nothing to do.
    if (m_inSelect || !m_choiceDirty)
        return;
    m_choiceDirty = false;
    props::TColumn *column = m_model->Column(Column);
    // A read-only column is shown, never written.
    if (column->GetReadOnly())
        return;
    const QString text = ChoiceBox->currentText();
    // In a row without a level the text goes into the cell first, because createNewLevel looks for
    // the identifier among the cells, and this column may be the one that holds it.
    if (!m_model->Row(Row).Level && !text.isEmpty()) {
        m_model->SetCellText(Row, Column, text);
        createNewLevel(Row);
    }
    if (!m_model->Row(Row).Level)
        return;
    int selected = ChoiceBox->findText(text, Qt::MatchExactly);
    // The entry's data is the address that showChoiceBox stored as a TBaseObject pointer, so the
    // cast back has to name the same type. Text that matches no entry exactly gives null, and an
    // object-valued column is written with that null object. In other columns the text itself
    // counts, and an empty one writes nothing.
    auto *object = selected >= 0 ? reinterpret_cast<TBaseObject *>(ChoiceBox->itemData(selected).value<quintptr>()) : nullptr;
    if (column->GetObjectValued())
        writeCell(Row, Column, [&](TBaseObject *L) { column->WriteValue(L, props::ChoiceValue(object)); });
    else if (!text.isEmpty())
        writeCell(Row, Column, [&](TBaseObject *L) { column->WriteValue(L, QVariant(text)); });
}

void TFrameLevelList::refuse(const QString &Message)
{
    m_lastError = Message;
    TMessages::ShowBalloon(StringGrid, ResourceString("Information!"), Message, false);
}

// ---- the drop-down -----------------------------------------------------------------------------

void TFrameLevelList::updateChoiceBox(int Row, int Column)
{
    if (m_building || Column >= m_model->columnCount() || Row < 0)
        return;
    props::TColumn *column = m_model->Column(Column);
    // A read-only column offers no drop-down: its choices would write what it only shows.
    if (column->GetChoices().Count() > 0 && !column->GetReadOnly() && !IsRowLocked(Row) && Row != LastRow())
        showChoiceBox(Row, Column);
    else
        hideChoiceBox();
}

void TFrameLevelList::showChoiceBox(int Row, int Column)
{
    const QString cell = m_model->CellText(Row, Column);
    // A box already open on this cell with the cell's text is left alone, so a repeated call does
    // not refill it.
    if (ChoiceBox->isVisible() && m_choiceRow == Row && m_choiceColumn == Column && ChoiceBox->currentText() == cell)
        return;
    m_inSelect = true;
    m_choiceRow = Row;
    m_choiceColumn = Column;
    ChoiceBox->clear();
    const TStringList &choices = m_model->Column(Column)->GetChoices();
    for (int i = 0; i < choices.Count(); ++i)
        ChoiceBox->addItem(choices.Strings(i), QVariant::fromValue(quintptr(dynamic_cast<TBaseObject *>(choices.Objects(i)))));
    // Adding the first entry to an empty box selects it. The selection is taken back, so a cell
    // whose text matches no entry does not show the first choice as its value.
    ChoiceBox->setCurrentIndex(-1);
    ChoiceBox->setEditText(QString());
    // Department entries are indented; the trimmed entry matches the cell.
    for (int i = 0; i < ChoiceBox->count(); ++i)
        if (ChoiceBox->itemText(i).trimmed() == cell) {
            ChoiceBox->setCurrentIndex(i);
            break;
        }
    ChoiceBox->setGeometry(StringGrid->visualRect(m_model->index(Row, Column)));
    ChoiceBox->show();
    // Only what changes from here on counts as the user's choice.
    m_choiceDirty = false;
    m_inSelect = false;
}

// Closes the box without writing; a caller that wants the choice kept calls commitChoice first.
// Row -1 stands for no cell, which eventFilter, deleteRow and hideEvent test.
void TFrameLevelList::hideChoiceBox()
{
    ChoiceBox->hide();
    m_choiceRow = -1;
    m_choiceColumn = -1;
}

void TFrameLevelList::CancelComboEdit()
{
    if (!ChoiceBox->isVisible())
        return;
    // Copied before hideChoiceBox sets them to -1. updateChoiceBox then fills the box from the
    // cell's cached text again, which discards what the user chose.
    const int row = m_choiceRow;
    const int column = m_choiceColumn;
    m_choiceDirty = false;
    hideChoiceBox();
    updateChoiceBox(row, column);
    StringGrid->setFocus();
}

bool TFrameLevelList::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(Watched, Event);
    auto *key = static_cast<QKeyEvent *>(Event);
    // Enter writes the choice and returns the focus to the grid. The key is used up here, so the
    // box does not handle it as well.
    if (Watched == ChoiceBox && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        if (m_choiceRow >= 0)
            commitChoice(m_choiceRow, m_choiceColumn);
        StringGrid->setFocus();
        return true;
    }
    if (Watched == StringGrid) {
        if (key->key() == Qt::Key_Insert && insertAutomaticID())
            return true;
        // Typing over a cell with a drop-down goes to the drop-down.
        const bool navigation = key->modifiers().testFlag(Qt::ControlModifier) || key->key() == Qt::Key_Tab ||
                                (key->key() >= Qt::Key_Home && key->key() <= Qt::Key_PageDown) || key->key() == Qt::Key_F2;
        if (ChoiceBox->isVisible() && !navigation && !key->text().isEmpty()) {
            ChoiceBox->setFocus();
            // The grid's event belongs to its sender, so a copy is posted, which Qt deletes after
            // delivery. The copy carries the text, so the first character typed reaches the box.
            QCoreApplication::postEvent(ChoiceBox, new QKeyEvent(QEvent::KeyPress, key->key(), key->modifiers(), key->text()));
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

// False leaves the Insert key to the grid. It takes effect only on the identifier cell of the
// still empty new-level row, with the automatic identifier switched on and the row not locked.
bool TFrameLevelList::insertAutomaticID()
{
    const QModelIndex current = StringGrid->currentIndex();
    TUserSettings *settings = activeSettings();
    if (!m_list || !current.isValid() || current.row() != NewLevelRow() || current.column() != IDColumnIndex() ||
        m_model->Row(current.row()).Level || !settings || !settings->GetAutomaticID() || IsRowLocked(current.row()))
        return false;
    m_model->setData(current, m_list->FindNextFree(settings->GetAutomaticIDSteps()), Qt::EditRole);
    // Moving down is what commits the identifier. From row 3 of five the cursor goes to row 4; the
    // commit makes the level in row 3 and appends a row, so row 4 is now the new-level row and
    // Insert can be pressed again.
    StringGrid->setCurrentIndex(m_model->index(current.row() + 1, current.column()));
    return true;
}

// ---- observers, recalculation, time formats ----------------------------------------------------

void TFrameLevelList::obLevelUpdate(TObject *Object, TUpdateType Kind)
{
    auto *object = dynamic_cast<TBaseObject *>(Object);
    if (!m_list || !object)
        return;
    // Objects under another owner do not belong to the shown list and are passed over.
    if (object->GetOwner() != m_list->GetOwner())
        return;
    int row = m_model->RowOf(object);
    if (Kind == TUpdateType::utInsert && row < 0) {
        row = LastRow();
        m_model->SetRowLevel(row, object);
        m_model->InsertRow(m_model->rowCount());
    } else if (Kind == TUpdateType::utDelete) {
        // The row holds a bare pointer to the object, so it has to go when the object does.
        if (row >= 0)
            deleteRow(row);
        return;
    }
    if (row >= 0)
        m_model->RefreshRow(row);
}

void TFrameLevelList::deleteRow(int Row)
{
    // Text typed in the deleted row is dropped, and a pending cell further down keeps its row:
    // pending in row 5, it moves to row 4 when row 2 goes.
    if (m_pendingRow == Row)
        dropPending();
    else if (m_pendingRow > Row)
        --m_pendingRow;
    // The box is remembered by row number as well, and the removal may put another level there, so
    // it is closed without writing.
    if (m_choiceRow >= 0) {
        m_choiceDirty = false;
        hideChoiceBox();
    }
    // Removing the current row makes the view choose another one. m_building keeps that from being
    // handled as a move by the user.
    m_building = true;
    m_model->RemoveRow(Row);
    m_building = false;
}

void TFrameLevelList::recalcLevel(TBaseObject *Row, int Kind)
{
    auto *level = dynamic_cast<TLevel *>(Row);
    if (!OnRecalcLevel || !level)
        return;
    OnRecalcLevel(level, Kind);
    // The row is looked up after the call, since the recalculation may have moved or removed it;
    // RefreshRow ignores a level that is no longer found.
    m_model->RefreshRow(m_model->RowOf(level));
}

void TFrameLevelList::timeFormatsChanged()
{
    if (m_savedTimeFormatsChange)
        m_savedTimeFormatsChange();
    // The cells are cached texts in the old format, so they all have to be read again.
    BuildColumns();
}

// ---- columns and view references ---------------------------------------------------------------

void TFrameLevelList::storeColumnWidths()
{
    // Widths live in the view until they are copied here, so this runs before a layout is saved
    // and before a rebuild that sets widths from the columns.
    for (int c = 0; c < m_model->columnCount(); ++c)
        m_model->Column(c)->SetWidth(StringGrid->columnWidth(c));
}

void TFrameLevelList::btnColsClick()
{
    if (!m_manager)
        return;
    TFormPropLayout dialog(this);
    dialog.Fill(m_manager.get());
    if (dialog.exec() != QDialog::Accepted)
        return;
    storeColumnWidths();
    BuildColumns();
    m_manager->SaveLayout();
}

void TFrameLevelList::LoadQuickRef(int N)
{
    if (!m_manager)
        return;
    // Written under the old layout, because the pending column number means nothing once another
    // layout is loaded. Reference 3 is the layout named LevelPropList3.
    CommitPendingEdit();
    m_manager->LoadNamedLayout(QStringLiteral("LevelPropList%1").arg(N));
    BuildColumns();
}

void TFrameLevelList::SaveQuickRef(int N)
{
    if (!m_manager)
        return;
    storeColumnWidths();
    m_manager->SaveNamedLayout(QStringLiteral("LevelPropList%1").arg(N));
}

QString TFrameLevelList::CopyAllText() const
{
    QStringList lines;
    QStringList captions;
    for (props::TColumn *c : m_model->Columns())
        captions.push_back(CommaItem(c->GetCaption()));
    lines.push_back(captions.join(QLatin1Char(',')));
    for (int r = 0; r < LastRow(); ++r) {
        QStringList items;
        for (int c = 0; c < m_model->columnCount(); ++c)
            items.push_back(CommaItem(m_model->CellText(r, c)));
        lines.push_back(items.join(QLatin1Char(',')));
    }
    return lines.join(QStringLiteral("\r\n"));
}

void TFrameLevelList::acCopyAllExecute()
{
    ClipboardPort().SetText(CopyAllText());
}

// ---- visibility --------------------------------------------------------------------------------

void TFrameLevelList::hideEvent(QHideEvent *Event)
{
    // The frame hides before the page changes and before the log-off: the pending cell is written now.
    if (m_choiceRow >= 0)
        commitChoice(m_choiceRow, m_choiceColumn);
    CommitPendingEdit();
    QWidget::hideEvent(Event);
}

void TFrameLevelList::resizeEvent(QResizeEvent *Event)
{
    // The box was placed for the old cell rectangle. It is closed here and placed anew the next
    // time updateChoiceBox runs for a cell with choices.
    hideChoiceBox();
    QWidget::resizeEvent(Event);
}

} // namespace kv
