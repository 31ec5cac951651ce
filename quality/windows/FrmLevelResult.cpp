/*
 * Lets the user type the results of all rooms of an inspection into one table, with a tree of
 * levels beside it and one comment memo below. The dialog is shown empty; a short timer then
 * builds rows and tree, and loadResults overlays what the rooms already hold. Until StoreResults
 * runs, edits live only in the table cells and in m_comments, which has one entry per table row.
 * Table and tree follow each other's selection, and m_busy keeps one from answering the other. OK
 * stores and finishes the inspection; every other way out passes through done, which asks first.
 */
#include "quality/windows/FrmLevelResult.h"

#include "domain/levels/Levels.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SampleScales.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Translate.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Ports.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

namespace kv::quality {
namespace {

// Column 0 carries the room pointer and columns 1 to 8 hold the levels, two per object group.
// LastCol is where the arrow keys wrap to another row.
constexpr int ColDate = 9, ColTime = 10, ColExtra = 11, LastCol = 11;

// StoreResults parses date and time with this pattern after joining the two cells with one space.
// It must stay in step with tiStartTimer and loadResults, which fill the cells with a short date
// and a long time.
QString dateTimeFormat()
{
    const QLocale locale;
    return locale.dateFormat(QLocale::ShortFormat) + u' ' + locale.timeFormat(QLocale::LongFormat);
}

} // namespace

TFormLevelResult::TFormLevelResult(QWidget *Owner) : TDialogMainBase(QStringLiteral("FormLevelResult"), Owner)
{
    setWindowTitle(ResourceString("Add sample result"));
    resize(600, 382);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *splitter = new QSplitter(this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    outer->addWidget(splitter);
    tvLevels = new QTreeWidget(splitter);
    tvLevels->setObjectName(QStringLiteral("tvLevels"));
    tvLevels->setHeaderHidden(true);
    tvLevels->setRootIsDecorated(false);
    tvLevels->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Bars only the user from folding branches; expandAll in tiStartTimer still works and leaves
    // the tree open for good.
    tvLevels->setItemsExpandable(false);
    auto *paCenter = new QWidget(splitter);
    paCenter->setObjectName(QStringLiteral("paCenter"));
    splitter->setSizes({131, 469});
    auto *column = new QVBoxLayout(paCenter);
    sgHead = new QTableWidget(1, 6, paCenter);
    sgHead->setObjectName(QStringLiteral("sgHead"));
    sgHead->setFocusPolicy(Qt::NoFocus);
    sgHead->horizontalHeader()->hide();
    sgHead->verticalHeader()->hide();
    sgHead->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgHead->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgHead->setRowHeight(0, 20);
    sgHead->setFixedHeight(24);
    sgHead->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QStringList groups{QString(), ResourceString("Equipment"), ResourceString("Wall"), ResourceString("Floor_x"), ResourceString("Ceiling"), QString()};
    for (int c = 0; c < 6; ++c) {
        auto *item = new QTableWidgetItem(groups[c]);
        item->setTextAlignment(Qt::AlignCenter);
        sgHead->setItem(0, c, item);
    }
    // The widths mirror sgResults: 10 for the carrier column, then 60 for each pair of 30-wide T1
    // and T2 columns, so that every group title stands above its own pair.
    sgHead->setColumnWidth(0, 10);
    for (int c = 1; c <= 4; ++c)
        sgHead->setColumnWidth(c, 60);
    sgHead->setColumnWidth(5, 200);
    column->addWidget(sgHead);

    sgResults = new QTableWidget(0, 12, paCenter);
    sgResults->setObjectName(QStringLiteral("sgResults"));
    sgResults->verticalHeader()->hide();
    sgResults->setTabKeyNavigation(true);
    sgResults->setEditTriggers(QAbstractItemView::AllEditTriggers);
    sgResults->setSelectionMode(QAbstractItemView::SingleSelection);
    const QStringList heads{QString(), ResourceString("T1"), ResourceString("T2"), ResourceString("T1"), ResourceString("T2"), ResourceString("T1"), ResourceString("T2"), ResourceString("T1"), ResourceString("T2"),
                            ResourceString("Date"), ResourceString("Time"), ResourceString("Extra room")};
    sgResults->setHorizontalHeaderLabels(heads);
    sgResults->setColumnWidth(0, 10);
    for (int c = 1; c <= 8; ++c)
        sgResults->setColumnWidth(c, 30);
    sgResults->setColumnWidth(ColDate, 70);
    sgResults->setColumnWidth(ColTime, 70);
    sgResults->setColumnWidth(ColExtra, 30);
    // The filter sees key presses before the table does, which lets sgResultsKeyDown replace its
    // Tab and arrow handling.
    sgResults->installEventFilter(this);
    column->addWidget(sgResults, 1);
    meComment = new QPlainTextEdit(paCenter);
    meComment->setObjectName(QStringLiteral("meComment"));
    meComment->setFixedHeight(60);
    column->addWidget(meComment);
    auto *buttons = new QHBoxLayout;
    cbTabStop = new QCheckBox(ResourceString("Tab stop on all fields"), paCenter);
    cbTabStop->setObjectName(QStringLiteral("cbTabStop"));
    buttons->addWidget(cbTabStop);
    buttons->addStretch();
    btnOk = new QPushButton(ResourceString("OK"), paCenter);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = new QPushButton(ResourceString("Cancel"), paCenter);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    column->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, &TFormLevelResult::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(tvLevels, &QTreeWidget::currentItemChanged, this, [this] { tvLevelsChange(); });
    // The comment is swapped before the tree follows. Only sgResultsSelectCell heeds m_busy, so
    // the memo changes with the row even when the tree caused the move.
    connect(sgResults, &QTableWidget::currentCellChanged, this,
            [this](int Row, int, int PreviousRow, int) {
                sgResultsCellChanging(Row, PreviousRow);
                sgResultsSelectCell(Row);
            });
    tiStart = new QTimer(this);
    tiStart->setObjectName(QStringLiteral("tiStart"));
    tiStart->setInterval(100);
    connect(tiStart, &QTimer::timeout, this, &TFormLevelResult::tiStartTimer);
    // Matched by restoreOverrideCursor at the end of tiStartTimer. Override cursors stack, so each
    // one set needs exactly one restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TFormLevelResult::ReadFormSettings(TRegistry &Registry)
{
    TDialogMainBase::ReadFormSettings(Registry);
    // Without a stored value the check box keeps the state it has, unchecked in a new dialog.
    if (Registry.ValueExists(QStringLiteral("TabStop")))
        cbTabStop->setChecked(Registry.ReadBool(QStringLiteral("TabStop")));
}

void TFormLevelResult::WriteFormSettings(TRegistry &Registry)
{
    TDialogMainBase::WriteFormSettings(Registry);
    Registry.WriteBool(QStringLiteral("TabStop"), cbTabStop->isChecked());
}

void TFormLevelResult::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    // The delay lets the dialog appear before the table is filled. m_filled limits the filling to
    // the first show, so showing the dialog again does not overwrite what was typed.
    if (!m_filled)
        tiStart->start();
}

// Gives null for a row without a carrier item, including row -1 when no cell is current. The
// pointer was stored as void* made from a TSampleLevel*, so it must be cast back to exactly that
// type.
TSampleLevel *TFormLevelResult::RowRoom(int Row) const
{
    QTableWidgetItem *item = sgResults->item(Row, 0);
    return item ? static_cast<TSampleLevel *>(item->data(Qt::UserRole).value<void *>()) : nullptr;
}

TLevel *TFormLevelResult::levelOfRow(int Row) const
{
    TSampleLevel *room = RowRoom(Row);
    return room ? room->GetLevel() : nullptr;
}

void TFormLevelResult::tiStartTimer()
{
    // The timer repeats every 100 ms until it is stopped.
    tiStart->stop();
    if (m_filled)
        return;
    m_filled = true;
    // Held during the whole filling, so that the selections made below in tree and table do not
    // set off each other's handlers.
    m_busy = true;
    if (m_inspection) {
        TSampleLevelList *rooms = m_inspection->GetSampleLevelList();
        const int count = rooms->GetCount();
        sgResults->setRowCount(count);
        // One entry per table row, addressed by the same row number in loadResults,
        // sgResultsCellChanging and StoreResults.
        m_comments.assign(std::size_t(count), {});
        const QLocale locale;
        const QDateTime now = QDateTime::currentDateTime();
        for (int r = 0; r < count; ++r) {
            auto *room = static_cast<TSampleLevel *>(rooms->GetItem(r));
            auto *carrier = new QTableWidgetItem;
            carrier->setFlags(Qt::ItemIsEnabled);
            carrier->setData(Qt::UserRole, QVariant::fromValue(static_cast<void *>(room)));
            sgResults->setItem(r, 0, carrier);
            // Every cell gets an item here, because loadResults, colourCells and StoreResults use
            // item() on these columns without a null check. Zeros and the present date and time
            // remain as defaults for rooms not yet inspected.
            for (int c = 1; c <= 8; ++c)
                sgResults->setItem(r, c, new QTableWidgetItem(QStringLiteral("0")));
            sgResults->setItem(r, ColDate, new QTableWidgetItem(locale.toString(now.date(), QLocale::ShortFormat)));
            sgResults->setItem(r, ColTime, new QTableWidgetItem(locale.toString(now.time(), QLocale::LongFormat)));
            auto *extra = new QTableWidgetItem;
            extra->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            extra->setCheckState(Qt::Unchecked);
            sgResults->setItem(r, ColExtra, extra);
            for (int c = 1; c <= 10; ++c)
                sgResults->item(r, c)->setTextAlignment(Qt::AlignCenter);
        }
        // The level tree: every room's level with the levels above it, each once.
        std::map<TLevel *, QTreeWidgetItem *> nodes;
        TUser *user = TUserList::GetActiveUser();
        auto nodeText = [user](TLevel *Level) {
            return user && user->GetSettings() ? user->GetSettings()->GetNodeText(Level)
                                               : Level->GetUserID() + QStringLiteral(", ") + Level->GetText();
        };
        for (int r = 0; r < count; ++r) {
            std::vector<TLevel *> chain;
            // Walks upwards but inserts at the front, so the chain runs from the topmost level
            // down to the room's own and parents get their nodes before their children.
            for (TLevel *l = levelOfRow(r); l; l = l->GetParentLevel())
                chain.insert(chain.begin(), l);
            QTreeWidgetItem *parent = nullptr;
            for (TLevel *l : chain) {
                // Levels are matched by pointer. Two rooms on the same floor thus share the nodes
                // above them, and the second adds only its own.
                auto found = nodes.find(l);
                if (found == nodes.end()) {
                    auto *node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tvLevels);
                    node->setText(0, nodeText(l));
                    node->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void *>(l)));
                    found = nodes.emplace(l, node).first;
                }
                parent = found->second;
            }
        }
        if (tvLevels->topLevelItemCount() > 0)
            tvLevels->expandAll();
        if (count > 0)
            if (auto found = nodes.find(levelOfRow(0)); found != nodes.end()) {
                tvLevels->setCurrentItem(found->second);
                tvLevels->scrollToItem(found->second);
            }
        // Values first, colours second: colourCells then only changes flags and colours and leaves
        // the loaded numbers in the cells.
        loadResults();
        colourCells();
        if (count > 0) {
            sgResults->setCurrentCell(0, 1);
            meComment->setPlainText(m_comments[0].join(u'\n'));
        }
    }
    m_busy = false;
    sgResults->setFocus();
    QApplication::restoreOverrideCursor();
}

void TFormLevelResult::loadResults()
{
    for (int r = 0; r < sgResults->rowCount(); ++r) {
        TSampleLevel *room = RowRoom(r);
        // A date of 0 or less counts as not inspected, and the row keeps the defaults from
        // tiStartTimer.
        if (!room || room->GetInspectedDate() <= 0)
            continue;
        // The order must match the column titles. Group g fills columns 1 + 2g and 2 + 2g, so the
        // floor, g = 2, goes to columns 5 and 6.
        TSampleScale *scales[4] = {room->GetEquipmentLevel(), room->GetWallLevel(), room->GetFloorLevel(), room->GetLoftLevel()};
        for (int g = 0; g < 4; ++g)
            if (scales[g]) {
                sgResults->item(r, 1 + 2 * g)->setText(QString::number(scales[g]->GetGreesLevel()));
                sgResults->item(r, 2 + 2 * g)->setText(QString::number(scales[g]->GetBigSpotsLevel()));
            }
        const QDateTime at = DateTimeToQDateTime(room->GetInspectedDate());
        const QLocale locale;
        sgResults->item(r, ColDate)->setText(locale.toString(at.date(), QLocale::ShortFormat));
        sgResults->item(r, ColTime)->setText(locale.toString(at.time(), QLocale::LongFormat));
        // "\r\n" stands first in the pattern so that it counts as one line break, not two.
        // StoreResults ends every line with a break, so "a\r\nb\r\n" splits into "a", "b" and an
        // empty piece; dropping that piece keeps the comment from growing by a line at each visit.
        m_comments[std::size_t(r)] = room->GetComment().split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
        if (!m_comments[std::size_t(r)].isEmpty() && m_comments[std::size_t(r)].back().isEmpty())
            m_comments[std::size_t(r)].removeLast();
        sgResults->item(r, ColExtra)->setCheckState(room->GetExtraLevel() == room->GetLevel() ? Qt::Checked : Qt::Unchecked);
    }
}

// Both columns of a group share one answer: the group needs a scale whose required big spots level
// is not negative. Column 6, for example, gives (6 - 1) / 2 = 2, the floor. For a row with a room,
// the date, time and extra room columns are editable.
bool TFormLevelResult::IsCellEditable(int Row, int Col) const
{
    TSampleLevel *room = RowRoom(Row);
    if (!room || Col < 1 || Col > 8)
        return Col != 0 || !room;
    TSampleScale *scales[4] = {room->GetEquipmentLevel(), room->GetWallLevel(), room->GetFloorLevel(), room->GetLoftLevel()};
    TSampleScale *scale = scales[(Col - 1) / 2];
    return scale && scale->GetRequiredBigSpotsLevel() >= 0;
}

void TFormLevelResult::colourCells()
{
    for (int r = 0; r < sgResults->rowCount(); ++r)
        for (int c = 1; c <= 8; ++c) {
            QTableWidgetItem *item = sgResults->item(r, c);
            if (IsCellEditable(r, c))
                continue;
            // Without the editable flag the cell refuses input, and text in the background's
            // colour hides its number. The text itself stays, and StoreResults still reads it as
            // an integer.
            item->setFlags(Qt::ItemIsEnabled);
            item->setBackground(QColor(Qt::lightGray));
            item->setForeground(QColor(Qt::lightGray));
        }
}

void TFormLevelResult::sgResultsCellChanging(int Row, int PreviousRow)
{
    // Moving within a row must leave the memo alone, as its text is not yet in m_comments and
    // reloading would lose it.
    if (Row == PreviousRow || m_comments.empty())
        return;
    // The one memo serves all rows, so the old row's text has to be saved before the new row's
    // replaces it. PreviousRow is -1 at the first selection, when there is nothing to save.
    if (PreviousRow >= 0 && PreviousRow < int(m_comments.size()))
        m_comments[std::size_t(PreviousRow)] = meComment->toPlainText().split(u'\n');
    if (Row >= 0 && Row < int(m_comments.size()))
        meComment->setPlainText(m_comments[std::size_t(Row)].join(u'\n'));
}

void TFormLevelResult::sgResultsSelectCell(int Row)
{
    if (m_busy)
        return;
    TLevel *level = levelOfRow(Row);
    if (!level)
        return;
    // Without the flag, selecting the node would call tvLevelsChange, which jumps to column 1; a
    // click on column 5 would not stay there.
    m_busy = true;
    for (QTreeWidgetItemIterator it(tvLevels); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).value<void *>() == level) {
            tvLevels->setCurrentItem(*it);
            tvLevels->scrollToItem(*it);
            break;
        }
    m_busy = false;
}

void TFormLevelResult::tvLevelsChange()
{
    if (m_busy || !tvLevels->currentItem())
        return;
    void *level = tvLevels->currentItem()->data(0, Qt::UserRole).value<void *>();
    // Takes the first row with this level. Nodes above the rooms usually match no row, and then
    // the table stays where it is.
    for (int r = 0; r < sgResults->rowCount(); ++r)
        if (levelOfRow(r) == level) {
            m_busy = true;
            sgResults->setCurrentCell(r, 1);
            m_busy = false;
            return;
        }
}

void TFormLevelResult::setCell(int Row, int Col)
{
    sgResults->setCurrentCell(Row, Col);
}

bool TFormLevelResult::sgResultsKeyDown(int Key)
{
    const int rows = sgResults->rowCount();
    if (rows == 0)
        return false;
    const int row = sgResults->currentRow(), col = sgResults->currentColumn();
    // With the box unchecked, Tab after the last level skips date, time and extra room and goes to
    // column 1 of the next row, from the last row back to the first. Otherwise Tab is left to the
    // table.
    if (Key == Qt::Key_Tab && !cbTabStop->isChecked() && col >= 8) {
        setCell(row + 1 >= rows ? 0 : row + 1, 1);
        return true;
    }
    // The arrows run through all rows as one closed line. With three rows, Left in row 0, column 1
    // leads to row 2, column 11, and Right from there leads back. Column 0 is never entered this
    // way.
    if (Key == Qt::Key_Left) {
        if (col <= 1)
            setCell(row - 1 < 0 ? rows - 1 : row - 1, LastCol);
        else
            setCell(row, col - 1);
        return true;
    }
    if (Key == Qt::Key_Right) {
        if (col >= LastCol)
            setCell(row + 1 >= rows ? 0 : row + 1, 1);
        else
            setCell(row, col + 1);
        return true;
    }
    return false;
}

bool TFormLevelResult::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == sgResults && Event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(Event);
        // Combinations with a modifier, such as Shift+Tab, keep the table's own behaviour.
        if (key->modifiers() == Qt::NoModifier && sgResultsKeyDown(key->key()))
            return true;
    }
    return TDialogMainBase::eventFilter(Watched, Event);
}

// Every cell is read before any room is written, so a bad cell leaves all rooms as they were.
bool TFormLevelResult::StoreResults()
{
    // The current row's comment is still only in the memo, since it is otherwise saved just when
    // the row changes.
    if (sgResults->currentRow() >= 0 && sgResults->currentRow() < int(m_comments.size()))
        m_comments[std::size_t(sgResults->currentRow())] = meComment->toPlainText().split(u'\n');
    struct TRow {
        TSampleLevel *Room;
        int Levels[8];
        QDateTime At;
    };
    std::vector<TRow> rows;
    const QLocale locale;
    for (int r = 0; r < sgResults->rowCount(); ++r) {
        TSampleLevel *room = RowRoom(r);
        if (!room)
            continue;
        TRow row{room, {}, {}};
        for (int c = 1; c <= 8; ++c) {
            // Spaces around the number are tolerated, but an empty cell fails the conversion and
            // stops the storing like any other bad text.
            const QString text = sgResults->item(r, c)->text().trimmed();
            bool ok = false;
            row.Levels[c - 1] = text.toInt(&ok);
            if (!ok) {
                // Makes the bad cell current before the message appears, so the user finds it
                // selected on returning.
                sgResults->setCurrentCell(r, c);
                ShowErrorBox(ResourceString("'%1' is not a valid integer value").arg(sgResults->item(r, c)->text()));
                return false;
            }
        }
        const QString when = sgResults->item(r, ColDate)->text() + u' ' + sgResults->item(r, ColTime)->text();
        row.At = locale.toDateTime(when, dateTimeFormat());
        if (!row.At.isValid()) {
            sgResults->setCurrentCell(r, ColDate);
            ShowErrorBox(ResourceString("'%1' is not a valid date and time").arg(when));
            return false;
        }
        rows.push_back(row);
    }
    // r counts table rows, i only those with a room. If just rows 0 and 2 have rooms, rows[1]
    // belongs to table row 2, and the extra room box and the comment must be taken by r. The loop
    // ends once every collected row is written.
    for (std::size_t i = 0, r = 0; i < rows.size(); ++r) {
        if (!RowRoom(int(r)))
            continue;
        const TRow &row = rows[i++];
        TSampleLevel *room = row.Room;
        if (sgResults->item(int(r), ColExtra)->checkState() == Qt::Checked)
            room->DoUseExtraLevel();
        // First is the group's offset in Levels, which is the table column less 1: equipment 0,
        // wall 2, floor 4, loft 6. The offsets, not the order of the calls, tie the values to
        // their groups. A group without a scale is passed over, though its cells had to be valid.
        auto write = [&](TSampleScale *Scale, int First) {
            if (!Scale)
                return;
            Scale->SetGreesLevel(row.Levels[First]);
            Scale->SetBigSpotsLevel(row.Levels[First + 1]);
        };
        write(room->GetEquipmentLevel(), 0);
        write(room->GetFloorLevel(), 4);
        write(room->GetLoftLevel(), 6);
        write(room->GetWallLevel(), 2);
        room->SetInspectedDate(QDateTimeToDateTime(row.At));
        QString comment;
        for (const QString &line : m_comments[r])
            comment += line + QStringLiteral("\r\n");
        room->SetComment(comment);
    }
    return true;
}

void TFormLevelResult::btnOkClick()
{
    // Storing comes first because it can fail; the inspection is finished only after all rooms
    // have been written.
    if (!StoreResults())
        return; // stays open on the bad cell
    if (m_inspection)
        m_inspection->FinishInspection(true);
    QDialog::done(QDialog::Accepted);
}

// Leaving otherwise than by OK asks what becomes of the results.
void TFormLevelResult::done(int Result)
{
    if (Result == QDialog::Accepted) {
        QDialog::done(Result);
        return;
    }
    const TModalResult answer = MessageDlgCaption(
        ResourceString("Question"),
        ResourceString("Delete insertet results?\n\rPress \"Yes\" to delete, \"No\" to keep the results, \"Cancel\" to undo."),
        TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel});
    // "Yes" clears the inspection's results. "No" stores them but does not finish the inspection,
    // and a bad cell keeps the dialog open just as with OK. Any other answer returns to the dialog
    // with nothing changed.
    if (answer == TModalResult::mrYes) {
        if (m_inspection)
            m_inspection->ClearSampleLevelResult();
    } else if (answer == TModalResult::mrNo) {
        if (!StoreResults())
            return;
    } else {
        return;
    }
    // Result is still the rejecting one, even after "No" has stored everything.
    QDialog::done(Result);
}

// True only after OK; results kept by way of "No" give false. The inspection must be set before
// exec, because the timer started on showing reads it.
bool ShowLevelResult(TInspection *Inspection)
{
    TFormLevelResult dialog(QApplication::activeWindow());
    dialog.SetInspection(Inspection);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace kv::quality
