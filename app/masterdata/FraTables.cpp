#include "app/masterdata/FraTables.h"

#include "app/components/grid/XLEditHost.h"
#include "app/components/grid/XLGrid.h"
#include "app/components/grid/XLView.h"
#include "app/masterdata/FrmEditObject.h"
#include "app/shell/StdFunctions.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "domain/timestandards/FurnishTimes.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QMenu>
#include <QLabel>
#include <QTreeWidget>
#include <QStringList>

#include <algorithm>

namespace kv {

namespace {

constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clGreen = 0x008000;
constexpr TColor clBlue = 0xFF0000;
constexpr int LeftWidths[] = {70, 350, 70};

int compareBy(int Field, TCustomObject *A, TCustomObject *B)
{
    switch (Field) {
    case 0: return CompareTextEx(A->GetUserID(), B->GetUserID());
    case 1: return QString::compare(A->GetText(), B->GetText(), Qt::CaseInsensitive);
    case 2: return QString::compare(A->GetUnitText(), B->GetUnitText(), Qt::CaseInsensitive);
    default: return int(A->GetWorkType()) - int(B->GetWorkType());
    }
}

// A number typed in the shown form: group separators and surrounding blanks allowed.
bool readNumber(const QString &Text, double &Value)
{
    QString plain = Text.trimmed();
    plain.remove(FormatSettings().ThousandSeparator);
    return !plain.isEmpty() && TryStrToFloat(plain, Value);
}

// Text cut from its end until it and "MM..." fit into Width, found by halving.
QString shortened(const QString &Text, const QFontMetrics &Metrics, int Width)
{
    if (Metrics.horizontalAdvance(Text) <= Width)
        return Text;
    const int room = Width - Metrics.horizontalAdvance(QStringLiteral("MM..."));
    int low = 0, high = int(Text.size());
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (Metrics.horizontalAdvance(Text.left(mid)) <= room)
            low = mid;
        else
            high = mid - 1;
    }
    return Text.left(low) + QStringLiteral("...");
}

// Text and look of one row cell in one write; the cell, for its hint.
TXLCell *writeCell(TXLSheet &Sheet, int Column, int Row, const QString &Text, TColor Background, TColor FontColor, bool Bold,
                   THorzAlign Align)
{
    TXLCellLook look;
    look.Color = Background;
    look.Font = Sheet.BaseClientStyle().Font();
    look.Font.Color = FontColor;
    look.Font.Style = Bold ? 1 : 0;
    look.HorzAlign = Align;
    return Sheet.WriteCell(Column, Row, Text, look);
}

const TUserSettings *userSettings()
{
    const TUser *user = TUserList::GetActiveUser();
    return user ? user->GetSettings() : nullptr;
}

} // namespace

bool TDefaultSort::operator()(TCustomObject *A, TCustomObject *B) const
{
    const int code = m_code >= 0 && m_code <= 7 ? m_code : 4;
    const int order = compareBy(code % 4, A, B);
    return code < 4 ? order > 0 : order < 0;
}

std::optional<TFreqClip> ParseFreqClipboard(const QString &Text, int Columns, int Rows)
{
    TStringList parsed;
    parsed.SetCommaText(Text);
    QStringList items;
    for (int i = 0; i < parsed.Count(); ++i)
        items << parsed[i];
    if (items.isEmpty())
        return std::nullopt;
    static const QString header = QStringLiteral("\"ZVROBJECT\"");
    const QString &first = items.front();
    if (!first.startsWith(header))
        return std::nullopt;
    const QStringList position = first.mid(header.size()).split(QLatin1Char(':'));
    if (position.size() != 2)
        return std::nullopt;
    bool okColumn = false, okRow = false;
    TFreqClip clip;
    clip.Column = position[0].toInt(&okColumn);
    clip.Row = position[1].toInt(&okRow);
    if (!okColumn || !okRow || clip.Column < 0 || clip.Row < 0 || clip.Column >= Columns || clip.Row >= Rows)
        return std::nullopt;
    for (int i = 1; i < items.size(); ++i) {
        const int column = clip.Column + i - 1;
        const QStringList entries = items[i].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (int r = 0; r < entries.size(); ++r) {
            const int colon = int(entries[r].lastIndexOf(QLatin1Char(':')));
            if (colon < 0 || colon != entries[r].size() - 2)
                return std::nullopt;
            const QChar digit = entries[r].back();
            if (digit < QLatin1Char('0') || digit > QLatin1Char('3'))
                return std::nullopt;
            if (column < Columns && clip.Row + r < Rows)
                clip.Cells.push_back({column, clip.Row + r, entries[r].left(colon), digit.digitValue()});
        }
    }
    return clip;
}

// --- TFrameTable --------------------------------------------------------------------------------

TFrameTable::TFrameTable(const QString &Name, QWidget *Parent)
    : TFrameStdList(Name, Parent), m_left(std::make_unique<TXLSheet>()), m_right(std::make_unique<TXLSheet>())
{
    setObjectName(Name);
    SetWriteArea(TRightArea::raKeyFigures);
    SetButtons({});
    lvList->hide();
    pnButtons->hide();
    for (QWidget *w : {static_cast<QWidget *>(lbCountCaption), static_cast<QWidget *>(lbCount),
                       static_cast<QWidget *>(lbSelectCountCaption), static_cast<QWidget *>(lbSelectedCount)})
        w->hide();
    for (TXLSheet *sheet : {m_left.get(), m_right.get()}) {
        sheet->SetTitleCols(0);
        sheet->SetTitleRows(1);
        sheet->SetLineSize(-1, TXLAxis::sRows, 18);
    }
    m_left->SetRowDefHeight(17);
    m_right->SetRowDefHeight(17);
    m_left->SetReadOnly(true);
    grObjMeth = new TXLGrid(pnBack);
    grObjMeth->setObjectName(QStringLiteral("grObjMeth"));
    grObjMeth->SetOptions({TXLOption::oTitleCols, TXLOption::oVertLines, TXLOption::oHorzLines, TXLOption::oRangeSelect});
    grObjMeth->SetSheet(m_left.get());
    grEditTable = new TXLGrid(pnBack);
    grEditTable->setObjectName(QStringLiteral("grEditTable"));
    grEditTable->SetOptions({TXLOption::oTitleCols, TXLOption::oVertLines, TXLOption::oHorzLines, TXLOption::oRangeSelect});
    grEditTable->SetSheet(m_right.get());
    grEditTable->SetVertLink(grObjMeth);
    m_right->BaseClientStyle().SetStyles({TXLCellStyle::csNotify});
    m_right->OnCellChanged = [this](TXLSheet *, TXLPoint Cell) {
        if (!m_storing && Cell.X >= 0 && Cell.Y >= 0)
            StoreCell(Cell.X, Cell.Y);
    };
    connect(grEditTable, &TXLGrid::CurChanged, this, [this] { grObjMeth->SetCurRow(grEditTable->CurRow()); });
    pmTable = new QMenu(this);
    pmTable->setObjectName(QStringLiteral("pmTable"));
    connect(pmTable, &QMenu::aboutToShow, this, [this] { updateMenu(); });
    grEditTable->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grEditTable, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &At) { pmTable->exec(grEditTable->mapToGlobal(At)); });
    layoutGrids();
}

int TFrameTable::singleColumn() const
{
    const TXLRect cells = SelectedCells();
    return cells.Right - cells.Left == 1 ? cells.Left : -1;
}

bool TFrameTable::confirm(const QString &Caption, const QString &Text)
{
    return MessageDlgCaption(Caption, Text, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) ==
           TModalResult::mrYes;
}

TFrameTable::~TFrameTable()
{
    grObjMeth->SetSheet(nullptr);
    grEditTable->SetSheet(nullptr);
}

TObjectBaseSet *TFrameTable::shownSet() const { return GetList() ? ObjectSetAbove(GetList()) : nullptr; }

TObjectMethod *TFrameTable::RowMethod(int Row) const
{
    return Row >= 0 && Row < RowCount() ? m_rows[std::size_t(Row)] : nullptr;
}

QString TFrameTable::text(int Column, int Row) const { return m_right->GetCellValue(Column, Row).toString(); }

TXLCell *TFrameTable::setText(int Column, int Row, const QString &Text, TColor FontColor, bool Bold, THorzAlign Align)
{
    m_storing = true;
    const auto done = OnScopeExit([this] { m_storing = false; });
    return writeCell(*m_right, Column, Row, Text, rowColor(Row), FontColor, Bold, Align);
}

void TFrameTable::addRow(TObjectMethod *Method, const QString &ID, const QString &Name, const QString &Unit, TColor Color,
                         const QFontMetrics &NameMetrics)
{
    // The grids hold the fill's row count already (FillList).
    const int row = RowCount();
    m_rows.push_back(Method);
    m_rowColors.push_back(Color);
    writeCell(*m_left, 0, row, ID, Color, clBlack, false, THorzAlign::haCenter);
    const QString shown = shortened(Name, NameMetrics, LeftWidths[1]);
    TXLCell *name = writeCell(*m_left, 1, row, shown, Color, clBlack, false, THorzAlign::haLeft);
    if (shown != Name && name)
        name->SetHint(Name);
    writeCell(*m_left, 2, row, Unit, Color, clBlack, false, THorzAlign::haCenter);
    fillRow(row, Method);
}

void TFrameTable::FillList()
{
    TBusyCursor busy;
    m_storing = true;
    const auto done = OnScopeExit([this] { m_storing = false; });
    m_rows.clear();
    m_rowColors.clear();
    m_left->SetRowCount(0);
    m_right->SetRowCount(0);
    m_left->SetColCount(3);
    const char *const titles[] = {KV_TR_NOOP("Index"), KV_TR_NOOP("Object / Method"), KV_TR_NOOP("Unit")};
    for (int c = 0; c < 3; ++c) {
        m_left->SetLineSize(c, TXLAxis::sCols, LeftWidths[c]);
        m_left->SetCellValue(c, -1, ResourceString(titles[c]));
    }
    buildColumns();
    m_right->SetReadOnly(!MayWrite());
    auto *list = dynamic_cast<TCustomObjectList *>(GetList());
    if (!list)
        return;
    std::vector<TCustomObject *> objects;
    for (int i = 0; i < list->GetCount(); ++i)
        objects.push_back(list->GetItems(i));
    std::stable_sort(objects.begin(), objects.end(), TDefaultSort(m_sortCode));
    // A row per object and per further method: each grid takes its row count once.
    int rows = 0;
    for (TCustomObject *object : objects) {
        TObjectMethodList *methods = object->GetObjectMethodList();
        ++rows;
        for (int m = 0; m < methods->GetCount(); ++m)
            rows += IsBaseMethodID(methods->GetItems(m)->GetUserID()) ? 0 : 1;
    }
    m_left->SetRowCount(rows);
    m_right->SetRowCount(rows);
    const QFontMetrics nameMetrics(m_left->BaseClientStyle().Font().ToQFont());
    bool odd = false;
    for (TCustomObject *object : objects) {
        const TColor color = odd ? RowColorOdd : clWhite;
        odd = !odd;
        addRow(object->GetBaseMethod(), object->GetUserID(), object->GetText(), object->GetUnitText(), color, nameMetrics);
        TObjectMethodList *methods = object->GetObjectMethodList();
        for (int m = 0; m < methods->GetCount(); ++m) {
            TObjectMethod *method = methods->GetItems(m);
            if (IsBaseMethodID(method->GetUserID()))
                continue;
            addRow(method, QString(), QStringLiteral("  - ") + (method->GetMethod() ? method->GetMethod()->GetText() : method->GetUserID()),
                   QString(), color, nameMetrics);
        }
    }
    grObjMeth->update();
    grEditTable->update();
}

void TFrameTable::NewItem()
{
    if (grEditTable->EditMode() != 0)
        grEditTable->SetEditMode(0);
}

TXLRect TFrameTable::SelectedCells() const
{
    const TXLRect rect = grEditTable->ClientView()->SelectionRect();
    if (!rect.IsEmpty())
        return rect;
    const TXLPoint cur = grEditTable->CurPos();
    return {cur.X, cur.Y, cur.X + 1, cur.Y + 1};
}

void TFrameTable::SetSelectedCells(const TXLRect &Cells) { grEditTable->ClientView()->SetSelection(Cells, {Cells.Left, Cells.Top}); }

void TFrameTable::layoutGrids()
{
    const int leftWidth = LeftWidths[0] + LeftWidths[1] + LeftWidths[2] + 12;
    const int h = pnBack->height();
    grObjMeth->setGeometry(0, 0, leftWidth, h);
    grEditTable->setGeometry(leftWidth, 0, std::max(50, pnBack->width() - leftWidth), h);
}

void TFrameTable::resizeEvent(QResizeEvent *Event)
{
    TFrameStdList::resizeEvent(Event);
    layoutGrids();
}

// --- TFrameTableTime ----------------------------------------------------------------------------

TFrameTableTime::TFrameTableTime(QWidget *Parent) : TFrameTable(QStringLiteral("FrameTableTime"), Parent)
{
    for (int t = 0; t < 5; ++t) {
        acCopyToColumn[std::size_t(t)] = pmTable->addAction(ResourceString("Copy selected to time column %1").arg(t + 1));
        connect(acCopyToColumn[std::size_t(t)], &QAction::triggered, this, [this, t] {
            if (const int source = singleColumn(); source >= 0)
                CopyTimeColumn(source, t, SelectedCells());
        });
    }
    acCopyToAll = pmTable->addAction(ResourceString("Copy selected time data to all other time columns"));
    connect(acCopyToAll, &QAction::triggered, this, [this] {
        const int source = singleColumn();
        if (source < 0 || source > 4 ||
            !confirm(ResourceString("Copy selected"),
                     ResourceString("Are you sure that you want to copy selected time data\r\nto all the other time columns?")))
            return;
        for (int t = 0; t < 5; ++t)
            CopyTimeColumn(source, t, SelectedCells());
    });
    pmTable->addSeparator();
    acClearSelected = pmTable->addAction(ResourceString("Clear all selected"));
    connect(acClearSelected, &QAction::triggered, this, [this] {
        if (confirm(ResourceString("Deleting selected"),
                    ResourceString("Are you sure that you want to delete all the selected\r\ntime and/or cost fields, and reset them to the value 0?")))
            ClearCells(SelectedCells());
    });
}

void TFrameTableTime::updateMenu()
{
    const int source = singleColumn();
    const bool write = MayWrite();
    for (int t = 0; t < 5; ++t)
        acCopyToColumn[std::size_t(t)]->setEnabled(write && source >= 0 && source < 5 && source != t);
    acCopyToAll->setEnabled(write && source >= 0 && source < 5);
    acClearSelected->setEnabled(write);
}

QString TFrameTableTime::TimeText(double Value) { return FloatToStrF(Value, TFloatFormat::ffNumber, 6, 1) + QLatin1Char(' '); }

QString TFrameTableTime::CostText(double Value) { return FloatToStrF(Value, TFloatFormat::ffNumber, 15, 2) + QLatin1Char(' '); }

void TFrameTableTime::buildColumns()
{
    RightSheet()->SetColCount(6);
    const char *const titles[] = {KV_TR_NOOP("Time 1"), KV_TR_NOOP("Time 2"), KV_TR_NOOP("Time 3"), KV_TR_NOOP("Time 4"),
                                  KV_TR_NOOP("Time 5"), KV_TR_NOOP("Cost")};
    for (int c = 0; c < 6; ++c) {
        RightSheet()->SetLineSize(c, TXLAxis::sCols, 80);
        RightSheet()->SetCellValue(c, -1, ResourceString(titles[c]) + QLatin1Char(' '));
        if (TXLCell *cell = RightSheet()->GetCell(c, -1))
            cell->SetHorzAlign(THorzAlign::haRight);
    }
}

namespace {

double timeOf(const TObjectMethod &Method, int Column)
{
    switch (Column) {
    case 0: return Method.GetTime1();
    case 1: return Method.GetTime2();
    case 2: return Method.GetTime3();
    case 3: return Method.GetTime4();
    case 4: return Method.GetTime5();
    default: return Method.GetCost();
    }
}

void setTimeOf(TObjectMethod &Method, int Column, double Value)
{
    switch (Column) {
    case 0: Method.SetTime1(Value); break;
    case 1: Method.SetTime2(Value); break;
    case 2: Method.SetTime3(Value); break;
    case 3: Method.SetTime4(Value); break;
    case 4: Method.SetTime5(Value); break;
    default: Method.SetCost(Value); break;
    }
}

bool hasManualFurnish(const TObjectMethod &Method, int TimeSet)
{
    TFurnishTime *furnish = Method.GetFurnishTime(TimeSet);
    if (!furnish)
        return false;
    for (int level = 1; level <= 9; ++level)
        if (level != 5 && !furnish->GetAutoTime(level))
            return true;
    return false;
}

} // namespace

void TFrameTableTime::fillRow(int Row, TObjectMethod *Method)
{
    const bool floor = dynamic_cast<TFloorObject *>(Method->GetOwner()) != nullptr;
    for (int c = 0; c < 6; ++c) {
        const double value = timeOf(*Method, c);
        TXLCell *cell = setText(c, Row, c < 5 ? TimeText(value) : CostText(value));
        if (cell && c < 5 && floor && hasManualFurnish(*Method, c + 1))
            cell->SetHint(ResourceString("Manually entered time data for one or more furnish levels."));
    }
}

void TFrameTableTime::StoreCell(int Column, int Row)
{
    TObjectMethod *method = RowMethod(Row);
    if (!method || Column < 0 || Column > 5 || !MayWrite())
        return;
    double value = 0;
    if (!readNumber(text(Column, Row), value))
        value = 0;
    setTimeOf(*method, Column, value);
    setText(Column, Row, Column < 5 ? TimeText(value) : CostText(value));
}

void TFrameTableTime::CopyTimeColumn(int Source, int Target, const TXLRect &Cells)
{
    if (Source < 0 || Source > 4 || Target < 0 || Target > 4 || Source == Target)
        return;
    for (int r = Cells.Top; r < Cells.Bottom; ++r)
        if (TObjectMethod *method = RowMethod(r)) {
            setTimeOf(*method, Target, timeOf(*method, Source));
            setText(Target, r, TimeText(timeOf(*method, Target)));
        }
}

void TFrameTableTime::ClearCells(const TXLRect &Cells)
{
    for (int r = Cells.Top; r < Cells.Bottom; ++r)
        if (TObjectMethod *method = RowMethod(r))
            for (int c = std::max(0, Cells.Left); c < std::min(6, Cells.Right); ++c) {
                setTimeOf(*method, c, 0);
                setText(c, r, c < 5 ? TimeText(0) : CostText(0));
            }
}

// --- TFrameTableFreq ----------------------------------------------------------------------------

TFrameTableFreq::TFrameTableFreq(QWidget *Parent) : TFrameTable(QStringLiteral("FrameTableFreq"), Parent)
{
    static const char *const periods[] = {KV_TR_NOOP("ALL PERIODS (1-3) - Assign Selected Freqs. to \"All Periods\""),
                                          KV_TR_NOOP("PERIOD 1 - Assign Selected Freqs. to \"Period 1\""),
                                          KV_TR_NOOP("PERIOD 2 - Assign Selected Freqs. to \"Period 2\""),
                                          KV_TR_NOOP("PERIOD 3 - Assign Selected Freqs. to \"Period 3\"")};
    for (int p = 0; p < 4; ++p) {
        acPeriod[std::size_t(p)] = pmTable->addAction(ResourceString(periods[p]));
        connect(acPeriod[std::size_t(p)], &QAction::triggered, this, [this, p] { AssignPeriod(p, SelectedCells()); });
    }
    pmTable->addSeparator();
    pmCopy = pmTable->addMenu(ResourceString("Copy frequencies"));
    pmCopy->setObjectName(QStringLiteral("pmCopy"));
    acCopyToAll = pmTable->addAction(ResourceString("Copy selected frequencies to all other frequency columns"));
    connect(acCopyToAll, &QAction::triggered, this, [this] {
        const int source = singleColumn();
        if (source < 0 || !confirm(ResourceString("Copy selected"),
                                   ResourceString("Are you sure that you want to copy selected frequencies\r\nto all the other frequency profiles?")))
            return;
        for (int t = 0; t < int(m_profiles.size()); ++t)
            CopyFreqColumn(source, t, SelectedCells());
    });
    acClearSelected = pmTable->addAction(ResourceString("Clear all selected"));
    connect(acClearSelected, &QAction::triggered, this, [this] {
        if (confirm(ResourceString("Deleting selected"),
                    ResourceString("Are you sure that you want to delete all the selected\r\nfrequencies and reset them to the value 0?")))
            ClearCells(SelectedCells());
    });
    pmTable->addSeparator();
    const auto clip = [this](const char *Caption, QKeySequence Keys) {
        QAction *a = pmTable->addAction(ResourceString(Caption));
        a->setShortcut(Keys);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        grEditTable->addAction(a);
        return a;
    };
    acCopy = clip(KV_TR_NOOP("&Copy"), QKeySequence::Copy);
    acCut = clip(KV_TR_NOOP("Cu&t"), QKeySequence::Cut);
    acDelete = clip(KV_TR_NOOP("&Delete"), QKeySequence::Delete);
    acUndo = clip(KV_TR_NOOP("&Undo"), QKeySequence::Undo);
    connect(acCopy, &QAction::triggered, this, [this] {
        QApplication::clipboard()->setText(CopyText(grEditTable->CurCol(), grEditTable->CurRow(), SelectedCells()));
    });
    connect(acCut, &QAction::triggered, this, [this] {
        m_undoText = CutCells(grEditTable->CurCol(), grEditTable->CurRow(), SelectedCells());
        QApplication::clipboard()->setText(m_undoText);
    });
    connect(acDelete, &QAction::triggered, this,
            [this] { m_undoText = CutCells(grEditTable->CurCol(), grEditTable->CurRow(), SelectedCells()); });
    connect(acUndo, &QAction::triggered, this, [this] {
        if (!m_undoText.isEmpty() && PasteText(m_undoText))
            m_undoText.clear();
    });
}

void TFrameTableFreq::rebuildCopyMenu()
{
    pmCopy->clear();
    acCopyToColumn.clear();
    for (int n = 1; n <= int(m_profiles.size()); ++n) {
        TFreqProfile *profile = m_profiles[std::size_t(n - 1)];
        QString caption = ResourceString("Copy selected to frequency column") + QLatin1Char(' ') + QString::number(n);
        if (profile)
            caption += QStringLiteral(" (") + profile->GetUserID() + QStringLiteral(": ") + profile->GetText() + QLatin1Char(')');
        QAction *a = pmCopy->addAction(caption);
        a->setObjectName(QStringLiteral("pmCopyToColumn") + QString::number(n));
        connect(a, &QAction::triggered, this, [this, n] {
            if (const int source = singleColumn(); source >= 0)
                CopyFreqColumn(source, n - 1, SelectedCells());
        });
        acCopyToColumn.push_back(a);
    }
}

void TFrameTableFreq::updateMenu()
{
    const int source = singleColumn();
    const bool write = MayWrite();
    for (std::size_t n = 0; n < acCopyToColumn.size(); ++n)
        acCopyToColumn[n]->setEnabled(write && source >= 0 && source != int(n));
    acCopyToAll->setEnabled(write && source >= 0);
    acClearSelected->setEnabled(write);
    for (QAction *a : {acCut, acDelete})
        a->setEnabled(write);
    acUndo->setEnabled(write && !m_undoText.isEmpty());
}

int TFrameTableFreq::PeriodDigit(TPeriodType Type)
{
    switch (Type) {
    case TPeriodType::ptPeriod1: return 1;
    case TPeriodType::ptPeriod2: return 2;
    case TPeriodType::ptPeriod3: return 3;
    default: return 0;
    }
}

TPeriodType TFrameTableFreq::PeriodOfDigit(int Digit)
{
    static const TPeriodType types[] = {TPeriodType::ptNone, TPeriodType::ptPeriod1, TPeriodType::ptPeriod2,
                                        TPeriodType::ptPeriod3};
    return Digit >= 0 && Digit <= 3 ? types[Digit] : TPeriodType::ptNone;
}

TColor TFrameTableFreq::PeriodColor(int Digit)
{
    static const TColor colors[] = {clBlack, clRed, clGreen, clBlue};
    return Digit >= 0 && Digit <= 3 ? colors[Digit] : clBlack;
}

int TFrameTableFreq::CellPeriod(int Column, int Row) const
{
    TXLCell *cell = RightSheet()->FindCell(Column, Row);
    const TColor color = cell ? cell->Font().Color : clBlack;
    for (int d = 1; d <= 3; ++d)
        if (color == PeriodColor(d))
            return d;
    return 0;
}

void TFrameTableFreq::buildColumns()
{
    m_profiles.clear();
    TObjectBaseSet *set = shownSet();
    TFreqProfileList *profiles = set ? set->GetFreqProfileList() : nullptr;
    const int count = profiles ? profiles->GetCount() : 0;
    RightSheet()->SetColCount(count);
    for (int c = 0; c < count; ++c) {
        auto *profile = static_cast<TFreqProfile *>(profiles->GetItem(c));
        m_profiles.push_back(profile);
        RightSheet()->SetLineSize(c, TXLAxis::sCols, 60);
        RightSheet()->SetCellValue(c, -1, profile->GetUserID());
    }
    rebuildCopyMenu();
}

TFreqProfile *TFrameTableFreq::columnProfile(int Column) const
{
    return Column >= 0 && Column < int(m_profiles.size()) ? m_profiles[std::size_t(Column)] : nullptr;
}

TObjectFreq *TFrameTableFreq::CellFreq(int Column, int Row, bool Create)
{
    TObjectMethod *method = RowMethod(Row);
    TFreqProfile *profile = columnProfile(Column);
    if (!method || !profile)
        return nullptr;
    TObjectFreqList *freqs = method->GetTObjectFreqList();
    TObjectFreq *freq = freqs->FindItem(profile);
    if (!freq && Create && !text(Column, Row).trimmed().isEmpty()) {
        freq = static_cast<TObjectFreq *>(freqs->Add());
        freq->SetFreqProfile(profile);
    }
    return freq;
}

void TFrameTableFreq::showFreq(int Column, int Row, TObjectFreq *Freq)
{
    const int digit = Freq ? PeriodDigit(Freq->GetPeriodType()) : CellPeriod(Column, Row);
    const QString shown = Freq ? TStdFunctions::FormatFrequencyText(Freq->GetMultiplyDivide(), Freq->GetFrequencyType()) : QString();
    TXLCell *cell = setText(Column, Row, shown, PeriodColor(digit), true, THorzAlign::haCenter);
    const TUserSettings *settings = userSettings();
    if (cell)
        cell->SetHint(Freq && settings ? settings->DecodeFreqLongID(Freq->GetMultiplyDivide(), Freq->GetFrequencyType()) : QString());
}

void TFrameTableFreq::fillRow(int Row, TObjectMethod *Method)
{
    TObjectFreqList *freqs = Method->GetTObjectFreqList();
    for (int c = 0; c < int(m_profiles.size()); ++c)
        showFreq(c, Row, freqs->FindItem(m_profiles[std::size_t(c)]));
}

void TFrameTableFreq::StoreCell(int Column, int Row)
{
    if (m_storing || !MayWrite())
        return;
    TObjectFreq *freq = CellFreq(Column, Row, true);
    if (!freq)
        return;
    const QString typed = text(Column, Row).trimmed();
    if (typed.isEmpty()) {
        freq->Delete();
        showFreq(Column, Row, nullptr);
        return;
    }
    int count = 0;
    TFreqPeriodType kind = TFreqPeriodType::fptNoPeriodType;
    QString normalised;
    try {
        TStdFunctions::ParseFrequencyText(typed, count, kind, normalised);
    } catch (const std::exception &) {
        normalised.clear();
    }
    if (!normalised.isEmpty()) {
        freq->SetMultiplyDivide(count);
        freq->SetFrequencyType(kind);
    }
    showFreq(Column, Row, freq);
}

void TFrameTableFreq::AssignPeriod(int Period, const TXLRect &Cells)
{
    for (int r = std::max(0, Cells.Top); r < std::min(RowCount(), Cells.Bottom); ++r)
        for (int c = std::max(0, Cells.Left); c < std::min(int(m_profiles.size()), Cells.Right); ++c) {
            setText(c, r, text(c, r), PeriodColor(Period), true, THorzAlign::haCenter);
            if (TObjectFreq *freq = CellFreq(c, r, false))
                freq->SetPeriodType(PeriodOfDigit(Period));
        }
}

QString TFrameTableFreq::CopyText(int Column, int Row, const TXLRect &Cells) const
{
    QStringList items{QStringLiteral("\"ZVROBJECT\"%1:%2").arg(Column).arg(Row)};
    for (int c = Cells.Left; c < Cells.Right; ++c) {
        QString item;
        for (int r = Cells.Top; r < Cells.Bottom; ++r)
            item += text(c, r) + QLatin1Char(':') + QString::number(CellPeriod(c, r)) + QLatin1Char(';');
        items << item;
    }
    TStringList list;
    for (const QString &item : items)
        list.Add(item);
    return list.CommaText();
}

QString TFrameTableFreq::CutCells(int Column, int Row, const TXLRect &Cells)
{
    const QString copied = CopyText(Column, Row, Cells);
    ClearCells(Cells);
    return copied;
}

bool TFrameTableFreq::PasteText(const QString &Text)
{
    const std::optional<TFreqClip> clip = ParseFreqClipboard(Text, int(m_profiles.size()), RowCount());
    if (!clip)
        return false;
    for (const TFreqClipCell &cell : clip->Cells) {
        setText(cell.Column, cell.Row, cell.Text, PeriodColor(cell.Period), true, THorzAlign::haCenter);
        StoreCell(cell.Column, cell.Row);
        if (TObjectFreq *freq = CellFreq(cell.Column, cell.Row, false)) {
            freq->SetPeriodType(PeriodOfDigit(cell.Period));
            showFreq(cell.Column, cell.Row, freq);
        }
    }
    return true;
}

void TFrameTableFreq::CopyFreqColumn(int Source, int Target, const TXLRect &Cells)
{
    if (!columnProfile(Source) || !columnProfile(Target) || Source == Target)
        return;
    for (int r = std::max(0, Cells.Top); r < std::min(RowCount(), Cells.Bottom); ++r) {
        TObjectFreq *source = CellFreq(Source, r, false);
        if (source) {
            setText(Target, r, text(Source, r), PeriodColor(PeriodDigit(source->GetPeriodType())), true, THorzAlign::haCenter);
            if (TObjectFreq *target = CellFreq(Target, r, true)) {
                target->SetMultiplyDivide(source->GetMultiplyDivide());
                target->SetFrequencyType(source->GetFrequencyType());
                target->SetPeriodType(source->GetPeriodType());
                showFreq(Target, r, target);
            }
        } else if (CellFreq(Target, r, false)) {
            setText(Target, r, QString());
            StoreCell(Target, r);
        }
    }
}

void TFrameTableFreq::ClearCells(const TXLRect &Cells)
{
    for (int r = std::max(0, Cells.Top); r < std::min(RowCount(), Cells.Bottom); ++r)
        for (int c = std::max(0, Cells.Left); c < std::min(int(m_profiles.size()), Cells.Right); ++c) {
            if (CellFreq(c, r, false)) {
                setText(c, r, QString(), PeriodColor(CellPeriod(c, r)), true, THorzAlign::haCenter);
                StoreCell(c, r);
            } else {
                setText(c, r, QString(), PeriodColor(CellPeriod(c, r)), true, THorzAlign::haCenter);
            }
        }
}

} // namespace kv
