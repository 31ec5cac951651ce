/*
 * Edits the programme keys of one cycle length at a time, in a sheet with one row of check boxes
 * per number of cleaning days. The window limits the length n and hands it to the frame, which
 * lays out the sheet and fills each row through ShowRow. The keys hold the truth: a click flips a
 * cell, the double-click handler carries it to the key, and ShowRow then paints the row from the
 * key again. When the focus leaves the grid, or the window closes with the focus in it, invalid
 * keys are reset.
 */
#include "app/planning/FrmProgramKey.h"

#include "app/components/grid/XLCells.h"
#include "app/components/grid/XLGrid.h"
#include "app/components/grid/XLGrids.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/UserRights.h"
#include "domain/levels/Customers.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramCodes.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace kv {

namespace {

constexpr TColor clLime = 0x00FF00;
constexpr int MaxPeriodLength = 31;

} // namespace

// --- The key grid ---------------------------------------------------------------------------------

TFrameProgramKey::TFrameProgramKey(QWidget *Parent) : QWidget(Parent), m_sheet(std::make_unique<TXLSheet>())
{
    setObjectName(QStringLiteral("FrameProgramKey1"));
    m_sheet->SetTitleCols(2);
    m_sheet->SetTitleRows(1);
    m_sheet->SetColDefWidth(20);
    m_sheet->SetLineSize(ValidityColumn, TXLAxis::sCols, 40);
    m_sheet->SetLineSize(CountColumn, TXLAxis::sCols, 24);
    m_sheet->SetLineSize(StdColumn, TXLAxis::sCols, 30);
    xlgDays = new TXLGrid(this);
    xlgDays->setObjectName(QStringLiteral("xlgDays"));
    xlgDays->SetOptions({TXLOption::oTitleCols, TXLOption::oTitleRows, TXLOption::oVertLines, TXLOption::oHorzLines});
    xlgDays->SetSheet(m_sheet.get());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(ResourceString("Program key"), this));
    layout->addWidget(xlgDays, 1);
    m_sheet->OnCellClick = [this](TXLSheet *, TXLPoint Cell) { xlgDaysCellClick(Cell); };
    m_sheet->OnCellDblClick = [this](TXLSheet *, TXLPoint Cell) { xlgDaysCellDblClick(Cell); };
    // Exited is sent when the focus goes from inside the grid to anything outside it; a move
    // between two widgets of the grid doesn't count. Now is null when the application itself loses
    // the focus, and that counts as leaving too.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *Old, QWidget *Now) {
        if (Old && xlgDays->isAncestorOf(Old) && !(Now && xlgDays->isAncestorOf(Now)))
            emit Exited();
    });
}

TFrameProgramKey::~TFrameProgramKey()
{
    // The grid refers to the sheet, which goes first otherwise.
    delete xlgDays;
}

bool TFrameProgramKey::mayWrite() const { return TUserRights::MayWrite(TRightArea::raWorkPlanning); }

TProgramKey *TFrameProgramKey::RowKey(int R)
{
    // A reader makes no keys: a missing one shows its standard pattern.
    if (!m_keys)
        return nullptr;
    // Row R stands for R + 1 cleaning days: with a period of 5, row 2 is the key (5, 3). For a
    // user with the write right even showing a row can add its key to the list.
    return mayWrite() ? m_keys->FindOrAddForEditing(m_periodLength, R + 1) : m_keys->Find(m_periodLength, R + 1);
}

void TFrameProgramKey::SetPeriodLength(int N)
{
    // Set before the rows are filled, as ShowRow and RowKey read it. For N = 5 the sheet gets 4
    // rows, for 1 to 4 cleaning days, and 6 columns, "Std." and the days 1 to 5.
    m_periodLength = N;
    m_sheet->BeginUpdate();
    m_sheet->SetRowCount(N - 1);
    m_sheet->SetColCount(N + 1);
    m_sheet->SetCellValue(ValidityColumn, -1, ResourceString("Days"));
    m_sheet->SetCellValue(StdColumn, -1, ResourceString("Std."));
    for (int c = 1; c <= N; ++c)
        m_sheet->SetCellValue(c, -1, QString::number(c));
    for (int r = 0; r < N - 1; ++r) {
        m_sheet->SetCellValue(CountColumn, r, QString::number(r + 1));
        // A cell that is a check box already is kept. The cells must be in place before ShowRow
        // puts values and colour into them.
        for (int c = StdColumn; c <= N; ++c)
            if (TXLCell *cell = m_sheet->FindCell(c, r); !cell || &cell->CellClass() != &TXLCBoolean::Class())
                m_sheet->PutCell(c, r, &TXLCBoolean::Class())->SetFormat(QString()); // a check box, not a text
        ShowRow(r);
    }
    m_sheet->EndUpdate();
    // The rows end at N - 1, so for N = 5 the loop stops at the key (5, 4) and (5, 5) has to be
    // asked for apart.
    if (m_keys && mayWrite())
        m_keys->FindOrAddForEditing(N, N);
    xlgDays->update();
}

// A missing key is shown as if it had its default value: the standard days, "Std." ticked and the
// valid colour.
void TFrameProgramKey::ShowRow(int R)
{
    TProgramKey *key = RowKey(R);
    const TDays days = key ? key->GetDays() : TProgramKey::DefaultDays(m_periodLength, R + 1);
    m_sheet->SetCellValue(StdColumn, R, !key || key->IsDaysDefault());
    // Columns count the days from 1 and TDay from 0, so column 1 shows EnumValue<TDay>(0).
    for (int c = 1; c <= m_periodLength; ++c)
        m_sheet->SetCellValue(c, R, days.Contains(EnumValue<TDay>(c - 1)));
    m_sheet->GetCell(ValidityColumn, R)->SetColor(!key || key->ValidDays() ? clLime : clRed);
    m_sheet->InvalidateSector(TXLSector::sClient);
    m_sheet->InvalidateSector(TXLSector::sRows);
}

// Touches the keys that have a row at the present period length. Other lengths and the key (n, n)
// stay as they are.
void TFrameProgramKey::SetAllStandard()
{
    if (!mayWrite())
        return;
    for (int r = 0; r < m_periodLength - 1; ++r) {
        if (TProgramKey *key = RowKey(r))
            key->AssignDefaultValue();
        ShowRow(r);
    }
}

// Runs when the grid is left and not after each click, because a pattern may be invalid for a
// moment between two clicks. Until then ShowRow marks such a row in red.
void TFrameProgramKey::ResetInvalid()
{
    if (!mayWrite())
        return;
    for (int r = 0; r < m_periodLength - 1; ++r)
        if (TProgramKey *key = RowKey(r); key && !key->ValidDays()) {
            key->AssignDefaultValue();
            ShowRow(r);
        }
}

void TFrameProgramKey::xlgDaysCellClick(TXLPoint Cell)
{
    // Title cells have negative coordinates and are turned away here. With a period of 5 the
    // columns 0 to 5 and the rows 0 to 3 pass.
    if (Cell.X < StdColumn || Cell.X > m_periodLength || Cell.Y < 0 || Cell.Y >= m_periodLength - 1)
        return;
    // The flipped value is only a request. The call below takes it to the key, and the row then
    // shows what the key holds.
    m_sheet->SetCellValue(Cell.X, Cell.Y, !m_sheet->GetCellValue(Cell.X, Cell.Y).toBool());
    xlgDaysCellDblClick(Cell);
}

void TFrameProgramKey::xlgDaysCellDblClick(TXLPoint Cell)
{
    const int r = Cell.Y, c = Cell.X;
    if (c < StdColumn || c > m_periodLength || r < 0 || r >= m_periodLength - 1)
        return;
    TProgramKey *key = RowKey(r);
    if (key && mayWrite()) {
        // A click on "Std." restores the standard pattern whichever way the box now stands, so a
        // standard row can't be unticked here; ShowRow ticks it again.
        if (c == StdColumn) {
            key->AssignDefaultValue();
        } else {
            // The day is changed in a local set, and the key receives the whole pattern in one
            // SetDays.
            TDays days = key->GetDays();
            if (m_sheet->GetCellValue(Cell.X, Cell.Y).toBool())
                days.Include(EnumValue<TDay>(c - 1));
            else
                days.Exclude(EnumValue<TDay>(c - 1));
            key->SetDays(days);
        }
    }
    // Also without the right: the cell shows the key again.
    ShowRow(r);
}

// --- The window -----------------------------------------------------------------------------------

TFormProgramKey::TFormProgramKey(QWidget *Owner, TCustomer *Customer)
    : TDialogMainBase(QStringLiteral("FormProgramKey"), Owner)
{
    setWindowTitle(ResourceString("Program key"));
    auto *main = new QVBoxLayout(this);
    pnHeader = new QLabel(this);
    pnHeader->setObjectName(QStringLiteral("pnHeader"));
    pnHeader->setFrameShape(QFrame::StyledPanel);
    QFont bold = pnHeader->font();
    bold.setBold(true);
    pnHeader->setFont(bold);
    main->addWidget(pnHeader);

    auto *lengthRow = new QHBoxLayout;
    lengthRow->addWidget(new QLabel(ResourceString("Period length"), this));
    tbPeriodDays = new QSlider(Qt::Horizontal, this);
    tbPeriodDays->setObjectName(QStringLiteral("tbPeriodDays"));
    // Two days give one row; a length of 1 would give none.
    tbPeriodDays->setMinimum(2);
    tbPeriodDays->setTickPosition(QSlider::TicksBelow);
    lengthRow->addWidget(tbPeriodDays, 1);
    main->addLayout(lengthRow);

    FrameProgramKey1 = new TFrameProgramKey(this);
    main->addWidget(FrameProgramKey1, 1);

    auto *buttons = new QHBoxLayout;
    btStandards = new QPushButton(ResourceString("Standards"), this);
    btStandards->setObjectName(QStringLiteral("btStandards"));
    btStandards->setToolTip(ResourceString("Set default values"));
    buttons->addWidget(btStandards);
    for (int i = 0; i < 3; ++i) {
        btPeriodetype[std::size_t(i)] = new QPushButton(ResourceString("Period %1").arg(i + 1), this);
        btPeriodetype[std::size_t(i)]->setObjectName(QStringLiteral("btPeriodetype%1").arg(i + 1));
        btPeriodetype[std::size_t(i)]->setToolTip(ResourceString("Set default values"));
        buttons->addWidget(btPeriodetype[std::size_t(i)]);
        connect(btPeriodetype[std::size_t(i)], &QPushButton::clicked, this, [this, i] { btPeriodetypeClick(i); });
    }
    buttons->addStretch(1);
    btHelp = new QPushButton(ResourceString("Help    "), this);
    btHelp->setObjectName(QStringLiteral("btHelp"));
    btHelp->setVisible(false);
    buttons->addWidget(btHelp);
    btStart = new QPushButton(ResourceString("Close"), this);
    btStart->setObjectName(QStringLiteral("btStart"));
    buttons->addWidget(btStart);
    main->addLayout(buttons);

    TProblemDomain domain;
    // The list must be set before the first SetPeriodLength below, which fills the rows from it.
    FrameProgramKey1->SetKeyList(domain.GetProgramKeyList());
    tbPeriodDays->setMaximum(MaxPeriodLength);
    connect(tbPeriodDays, &QSlider::valueChanged, this, [this](int N) {
        if (N != m_periodLength)
            SetPeriodLength(N);
    });
    connect(btStandards, &QPushButton::clicked, this, &TFormProgramKey::btStandardsClick);
    connect(btStart, &QPushButton::clicked, this, &QDialog::accept);
    connect(FrameProgramKey1, &TFrameProgramKey::Exited, this, &TFormProgramKey::FrameProgramKey1Exit);

    const TPeriodProfile *profile = Customer ? Customer->GetPeriodProfile() : nullptr;
    if (profile) {
        const std::array<QString, 3> names{profile->GetPeriodName1(), profile->GetPeriodName2(), profile->GetPeriodName3()};
        const std::array<double, 3> lengths{profile->GetPeriodDays1(), profile->GetPeriodDays2(), profile->GetPeriodDays3()};
        for (std::size_t i = 0; i < 3; ++i) {
            btPeriodetype[i]->setText(names[i]);
            // The fraction is cut off, so 7.5 days become 7. Without a profile the lengths stay 0
            // and btPeriodetypeClick does nothing.
            m_periodButtonDays[i] = int(std::trunc(lengths[i]));
        }
        // A monthly cycle has no fixed length: the length of no customer.
        SetPeriodLength(profile->PeriodDefDays() > 0 ? profile->PeriodDefDays() : 5);
    } else {
        SetPeriodLength(5);
    }
    resize(760, 520);
}

TFormProgramKey::~TFormProgramKey()
{
    // Hiding while destroyed moves the focus: no handler of this window may run then.
    disconnect(FrameProgramKey1, nullptr, this, nullptr);
    // The frame listens to the application's focus changes itself, so that connection has to be
    // cut apart from the window's own.
    QObject::disconnect(qApp, nullptr, FrameProgramKey1, nullptr);
}

// accept and reject both end here, so the invalid keys are put right for the Close button as well
// as for Escape. There is nothing to take back, as changes are stored when they are made.
void TFormProgramKey::done(int Result)
{
    // Closing with the focus in the grid leaves it too.
    if (FrameProgramKey1->Grid()->isAncestorOf(QApplication::focusWidget()))
        FrameProgramKey1Exit();
    TDialogMainBase::done(Result);
}

void TFormProgramKey::SetPeriodLength(int N)
{
    // A length outside the slider's range is moved to its nearest end: 1 becomes 2 and 45 becomes
    // 31.
    N = std::clamp(N, 2, MaxPeriodLength);
    // Stored before the slider moves. valueChanged fires inside setValue, and its handler would
    // call this method a second time if the length still differed.
    m_periodLength = N;
    if (tbPeriodDays->value() != N)
        tbPeriodDays->setValue(N);
    pnHeader->setText(ResourceString("Program key - Period length: %1").arg(N));
    FrameProgramKey1->SetPeriodLength(N);
}

void TFormProgramKey::btStandardsClick() { FrameProgramKey1->SetAllStandard(); }

void TFormProgramKey::btPeriodetypeClick(int Index)
{
    if (const int n = m_periodButtonDays[std::size_t(Index)]; n > 0)
        SetPeriodLength(n);
}

void TFormProgramKey::FrameProgramKey1Exit() { FrameProgramKey1->ResetInvalid(); }

} // namespace kv
