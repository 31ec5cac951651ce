/*
 * Runs the cost-sheet window: it shows one sheet of a master sheet in the grid and turns typing,
 * formatting, borders, clipboard and structure commands into changes of the sheet's cells. The
 * grid holds only texts and cell references, which RefreshSheet and ShowCell fill; typed text goes
 * back through exitCell or formulaEdited. Changes reported by the observers reach cellNotified,
 * which m_busy silences during bulk work. m_updating silences widget handlers while code sets the
 * widgets. References to a sheet's cells must leave the grid before that sheet is deleted or
 * overwritten.
 */
#include "app/sheets/FrmSheet.h"

#include "app/components/grid/XLColors.h"
#include "app/sheets/CalcGrid.h"
#include "app/sheets/CellFrame.h"
#include "app/sheets/SheetItemLists.h"
#include "app/sheets/SheetLists.h"
#include "app/sheets/SheetMask.h"
#include "app/sheets/SheetSettings.h"
#include "app/sheets/SheetTexts.h"
#include "app/shell/bases/Observers.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/UserRights.h"
#include "domain/core/CollectionModifyers.h"
#include "domain/core/ExportLines.h"
#include "domain/core/PDInterface.h"
#include "domain/core/Proxies.h"
#include "domain/levels/Customers.h"
#include "domain/planning/Sheets.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "persistence/libraries/RpInterface.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kv::sheets {

namespace {

// The position in this list is cast to TCalcPeriod when the user picks an entry, and RefreshSheet
// selects the entry by the same number, so the order must follow that enumeration.
const char *const kCalcPeriods[] = {KV_TR_NOOP("Average daily time"), KV_TR_NOOP("Time per week"),    KV_TR_NOOP("Time per 2 weeks"),
                                    KV_TR_NOOP("Time per 3 weeks"),   KV_TR_NOOP("Time per 4 weeks"), KV_TR_NOOP("Time per month"),
                                    KV_TR_NOOP("Time per quarter year"), KV_TR_NOOP("Time per half year"), KV_TR_NOOP("Time per year")};
// The position plus one is the period number given to the time, area and factor tokens, so
// "Periodic 1" at index 6 is period 7. The first six form pairs of a period and its trim, which
// setPeriodNames relies on when it puts a customer's own names there.
const char *const kPeriods[] = {KV_TR_NOOP("Period 1"),      KV_TR_NOOP("Period 1 trim"), KV_TR_NOOP("Period 2"),   KV_TR_NOOP("Period 2 trim"), KV_TR_NOOP("Period 3"),
                                KV_TR_NOOP("Period 3 trim"), KV_TR_NOOP("Periodic 1"),    KV_TR_NOOP("Periodic 2"), KV_TR_NOOP("Spring cleaning")};

// A TColor (blue, green, red from the high byte down; the symbolic window colours) as a colour.
QColor colorOf(std::int32_t Color, const QPalette &Palette)
{
    // The two symbolic colours follow the palette and are tested before the general negative case,
    // which falls back to the background colour.
    if (Color == TCellGraphics::clWindow)
        return Palette.color(QPalette::Base);
    if (Color == TCellGraphics::clWindowText)
        return Palette.color(QPalette::Text);
    if (Color < 0)
        return Palette.color(QPalette::Base);
    // Red sits in the low byte: 0x00FFFF gives red 255, green 255, blue 0, which is yellow.
    return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
}

} // namespace

bool HoldsCellText(const QString &Text)
{
    // A quick search for a class name behind its opening quote, used to choose between pasting
    // cells and pasting plain text. It proves nothing about the rest of the text; PasteCellText
    // parses each line and compares the whole class name.
    return Text.contains(QLatin1String("\"TCell")) || Text.contains(QLatin1String("\"TSystemCell"));
}

// Reads one cell per line and stops at the first line that fails. Cells finished before that line
// stay in the sheet and in the result, so the caller has to show them even when Error is set.
TPasteResult PasteCellText(TSheet &Sheet, const QString &Text)
{
    TPasteResult result;
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    TCellList &cells = *Sheet.GetCellList();
    for (const QString &raw : Text.trimmed().split(breaks, Qt::SkipEmptyParts)) {
        const QString line = raw.trimmed();
        QString className;
        QList<TExportField> fields;
        if (!ParseExportLine(line, className, fields)
            || (className != QLatin1String("TCell") && className != QLatin1String("TSystemCell"))) {
            result.Error = ResourceString("Not a cell: %1").arg(line.left(60));
            return result;
        }
        // The place is checked before anything is made for the line, read as the cell's mapper reads it.
        const TClassInfo &kind = className == QLatin1String("TSystemCell") ? TSystemCell::StaticClassInfo() : TCell::StaticClassInfo();
        // Reads one coordinate of the line. An absent or blank value counts as 0, while text that
        // is no number, a number ValidCellIndex refuses or an exception from the proxy makes the
        // place invalid. ok starts as true because toInt does not run for blank text.
        const auto place = [&](const char *Name, std::int32_t &Value) {
            QString text;
            try {
                TBaseObject::GetProxy(kind).ExtractValue(line, QLatin1String(Name), text);
            } catch (const Exception &) {
                return false;
            }
            bool ok = true;
            Value = text.trimmed().isEmpty() ? 0 : text.trimmed().toInt(&ok);
            return ok && ValidCellIndex(Value);
        };
        std::int32_t col = 0, row = 0;
        if (!place("Col", col) || !place("Row", row)) {
            result.Error = ResourceString("Cell place outside the sheet: %1").arg(line.left(60));
            return result;
        }
        TCell *cell = cells.AddCell(col, row);
        if (!cell) {
            result.Error = ResourceString("Cell place outside the sheet: %1").arg(line.left(60));
            return result;
        }
        // The line is read into the cell made here, whatever owner it was copied from.
        static const QRegularExpression owner(QStringLiteral("\"Owner:[^\"]*\""));
        TImportModifyer reader;
        // The replacement is made on a copy, so the line itself stays as it was. An entry such as
        // "Owner:57" becomes "Owner:-1" before the cell reads it.
        reader.SetText(QString(line).replace(owner, QStringLiteral("\"Owner:-1\"")));
        // The reader holds just this one line, so the position to read is 0.
        reader.SetCurrent(0);
        try {
            cell->Modify(reader);
        } catch (const Exception &e) {
            result.Error = e.Message();
            return result;
        } catch (const std::exception &e) {
            result.Error = QString::fromLocal8Bit(e.what());
            return result;
        }
        // The read may not move the cell: it stays where its line put it.
        if (cell->GetCol() != col || cell->GetRow() != row) {
            cell->SetCol(col);
            cell->SetRow(row);
        }
        TCellGraphics *look = cell->GetCellGraphics();
        // Neighbouring cells share an edge, and drawCell paints only bottom and right lines. A top
        // line pasted into column 3, row 5 is therefore copied to the bottom line of column 3, row
        // 4, and that cell is made when it does not exist. In row 1 there is no data cell above,
        // so the line stays where it is.
        if (look->GetTopLine()->GetWidth() > 0 && row > 1)
            if (TCell *above = cells.GetCell(col, row - 1) ? cells.GetCell(col, row - 1) : cells.AddCell(col, row - 1))
                above->GetCellGraphics()->GetBottomLine()->Assign(*look->GetTopLine());
        // The same for the left edge, which goes to the right line of the cell in the column
        // before. Neighbours made here are not added to the result, which lists only cells that
        // had a line of their own in the text.
        if (look->GetLeftLine()->GetWidth() > 0 && col > 1)
            if (TCell *left = cells.GetCell(col - 1, row) ? cells.GetCell(col - 1, row) : cells.AddCell(col - 1, row))
                left->GetCellGraphics()->GetRightLine()->Assign(*look->GetLeftLine());
        result.Cells.push_back(cell);
    }
    return result;
}

// --- The colour panel's grid ----------------------------------------------------------------------

TSheetColorGrid::TSheetColorGrid(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("cgList"));
    // Four swatches each way, plus one pixel for the line that closes the grid at the right and
    // bottom.
    setFixedSize(4 * Swatch + 1, 4 * Swatch + 1);
}

const std::vector<std::int32_t> &TSheetColorGrid::Colors() { return TFormCellFrame::StandardColors(); }

QRect TSheetColorGrid::SwatchRect(int Index) const
{
    // Swatches fill rows of four: index 6 lands in column 2 of row 1, counted from 0. Each is one
    // pixel smaller than its place, which leaves room for the separating lines.
    return QRect((Index % 4) * Swatch + 1, (Index / 4) * Swatch + 1, Swatch - 1, Swatch - 1);
}

void TSheetColorGrid::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The dark fill remains visible between the swatches and forms the grid lines.
    p.fillRect(rect(), palette().color(QPalette::Dark));
    const auto &colors = Colors();
    for (int i = 0; i < int(colors.size()); ++i)
        p.fillRect(SwatchRect(i), QColor(colors[i] & 0xFF, (colors[i] >> 8) & 0xFF, (colors[i] >> 16) & 0xFF));
}

void TSheetColorGrid::mousePressEvent(QMouseEvent *Event)
{
    const QPoint at = Event->position().toPoint();
    const auto &colors = Colors();
    // The hit area is one pixel larger at the left and top than the painted swatch, so a click on
    // the line before a swatch still picks that swatch.
    for (int i = 0; i < int(colors.size()); ++i)
        if (SwatchRect(i).adjusted(-1, -1, 0, 0).contains(at)) {
            if (OnPick)
                OnPick(colors[i]);
            return;
        }
}

// Starts at the number of sheets and counts up to the first free ID, ignoring case. With sheets 1,
// 2 and 3 it tries 3, finds it taken and returns 4; with sheets 1 and 7 it returns 2. An empty
// list gives 0.
QString NextSheetID(TSheetList &Sheets)
{
    const int count = Sheets.GetCount();
    const auto taken = [&](const QString &ID) {
        for (int i = 0; i < count; ++i)
            if (Sheets.GetItems(i)->GetUserID().compare(ID, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    int id = count;
    while (taken(QString::number(id)))
        ++id;
    return QString::number(id);
}

// --- The window ----------------------------------------------------------------------------------

TFormSheet::TFormSheet(QWidget *Owner) : TFormMainBase(QStringLiteral("FormSheet"), Owner)
{
    setWindowTitle(ResourceString("Sheet"));
    resize(900, 600);
    // The window's dialogs are run through this replaceable function and not by calling exec
    // directly, so a caller can put its own way of answering them in place.
    RunModal = [](QDialog &Dialog) { return Dialog.exec(); };
    m_pd = new TProblemDomain(this);
    // The order of the three build steps matters: the menu commands work on the grid made here,
    // and the tool bars take over actions and menus that buildMenus creates. updateActions at the
    // end needs both the grid and the actions.
    buildMainPanel();
    buildMenus();
    buildToolBars();
    sbPanel0 = new QLabel(this);
    sbPanel0->setObjectName(QStringLiteral("sbPanel0"));
    sbPanel0->setFixedWidth(250);
    auto *panel1 = new QLabel(this);
    panel1->setFixedWidth(40);
    sbPanel2 = new QLabel(ResourceString("Customer") + QLatin1Char(':'), this);
    sbPanel2->setObjectName(QStringLiteral("sbPanel2"));
    sbPanel2->setMinimumWidth(200);
    statusBar()->addWidget(sbPanel0);
    statusBar()->addWidget(panel1);
    statusBar()->addWidget(sbPanel2, 1);

    const auto observer = [this](const char *Name, const char *Class) {
        auto *o = new shell::TObserver(this);
        o->setObjectName(QLatin1String(Name));
        o->SetPDClassName(QLatin1String(Class));
        o->SetAssociateControl(cgSheet);
        return o;
    };
    obCell = observer("obCell", "TCell");
    obSystemCell = observer("obSystemCell", "TSystemCell");
    obSheet = observer("obSheet", "TSheet");
    // Both kinds of cell share one handler for changes, and both name the shown sheet as their
    // selected object, or nothing while no sheet is shown.
    for (shell::TObserver *o : {obCell, obSystemCell}) {
        o->OnUpdate = [this](QObject *, TObject *Obj, QObject *, TUpdateType Kind) { cellNotified(Obj, int(Kind)); };
        o->OnGetSelected = [this](QObject *, std::vector<TObject *> &List) {
            if (m_sheet)
                List.push_back(m_sheet);
        };
    }
    // The sheet observer takes over only the selection callback; it gets no update handler here.
    obSheet->OnGetSelected = obCell->OnGetSelected;
    updateActions();
}

TFormSheet::~TFormSheet()
{
    // The focus moves while the widgets go: no more updates of this half-destroyed window.
    disconnect(m_focusWatch);
}

// The single test for write access in this window. Commands ask it when they run, because a
// disabled button alone does not stop a call made from code.
bool TFormSheet::MayWrite() const { return TUserRights::MayWrite(TRightArea::raEconomy); }

// Walks up the chain of owners from the master sheet's owner to the nearest customer. A master
// sheet without a customer above it gives nullptr, which ShowSheet presents as a system sheet.
TCustomer *TFormSheet::customer() const
{
    for (TBaseObject *o = m_master ? m_master->OwnerRef() : nullptr; o; o = o->OwnerRef())
        if (auto *c = dynamic_cast<TCustomer *>(o))
            return c;
    return nullptr;
}

void TFormSheet::buildMainPanel()
{
    paMain = new QWidget(this);
    paMain->setObjectName(QStringLiteral("paMain"));
    auto *layout = new QVBoxLayout(paMain);
    layout->setContentsMargins(2, 2, 2, 2);
    auto *line = new QHBoxLayout;
    auto *equals = new QLabel(QStringLiteral("="), paMain);
    QFont bold = equals->font();
    bold.setBold(true);
    equals->setFont(bold);
    paCell = new QLabel(QStringLiteral("A1"), paMain);
    paCell->setObjectName(QStringLiteral("paCell"));
    paCell->setFont(bold);
    paCell->setFixedWidth(50);
    edtFormula = new QLineEdit(paMain);
    edtFormula->setObjectName(QStringLiteral("edtFormula"));
    line->addWidget(paCell);
    line->addWidget(equals);
    line->addWidget(edtFormula, 1);
    layout->addLayout(line);
    cgSheet = new TCalcGrid(paMain);
    cgSheet->setObjectName(QStringLiteral("cgSheet"));
    // Both counts include the title column and row, so the grid starts with 14 data columns and 19
    // data rows. RefreshSheet replaces them with the sheet's own counts.
    cgSheet->SetColCount(15);
    cgSheet->SetRowCount(20);
    layout->addWidget(cgSheet, 1);
    tsButtom = new QTabBar(paMain);
    tsButtom->setObjectName(QStringLiteral("tsButtom"));
    tsButtom->setShape(QTabBar::RoundedSouth);
    layout->addWidget(tsButtom);
    setCentralWidget(paMain);
    bindGrid();

    // The colour panel: hidden, its grid and "More..." shown in a pop-up under a colour button.
    ppColor = new TPopupPanel(paMain);
    ppColor->setObjectName(QStringLiteral("ppColor"));
    cgList = new TSheetColorGrid(ppColor);
    cgList->move(2, 2);
    btnMore = new QToolButton(ppColor);
    btnMore->setObjectName(QStringLiteral("btnMore"));
    btnMore->setText(ResourceString("More..."));
    btnMore->setGeometry(2, cgList->height() + 4, cgList->width(), 22);
    ppColor->resize(cgList->width() + 4, cgList->height() + 28);
    cgList->OnPick = [this](std::int32_t Color) {
        // The button is remembered before the panel closes, because the handler of the panel's
        // Close signal clears m_openColorButton. Reading it afterwards would find nullptr and the
        // picked colour would be lost.
        TColorToolButton *button = m_openColorButton;
        ppColor->ClosePopup();
        m_openColorButton = nullptr;
        if (button)
            button->SetColor(Color);
    };
    connect(ppColor, &TPopupPanel::Close, this, [this] { m_openColorButton = nullptr; });
    // eventFilter watches this line for the focus, which opens the grid's editor on the current
    // cell.
    edtFormula->installEventFilter(this);
    // The signal belongs to the application and outlives the window's widgets, so the connection
    // is kept for the destructor to cut. Delete depends on which box has the focus and on whether
    // text is selected there, hence the two connections.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this] { updateDeleteAction(); });
    connect(edtFormula, &QLineEdit::selectionChanged, this, [this] { updateDeleteAction(); });

    // While FillSheetTabs rebuilds the bar, m_updating keeps these signals from showing sheets
    // halfway. An index outside the list, such as -1 for an empty bar, shows no sheet.
    connect(tsButtom, &QTabBar::currentChanged, this, [this](int Index) {
        if (m_updating || !m_master)
            return;
        TSheetList *sheets = m_master->GetSheetList();
        TBusyCursor busy;
        ShowSheet(Index >= 0 && Index < sheets->GetCount() ? sheets->GetItems(Index) : nullptr);
    });
    // textEdited is sent only for the user's typing, not for setText, so filling the line from
    // code does not write a formula into a cell.
    connect(edtFormula, &QLineEdit::textEdited, this, [this](const QString &Text) { formulaEdited(Text); });
    // Return gives the focus back to the grid and closes its editor, which writes the edited text
    // into the cell.
    connect(edtFormula, &QLineEdit::returnPressed, this, [this] {
        cgSheet->setFocus();
        cgSheet->SetEditing(false);
    });
    // Typing in the cell is mirrored in the formula line. This setText does not come back through
    // formulaEdited, and m_updating stops the mirror when formulaEdited itself fills the editor.
    connect(cgSheet->Editor(), &QLineEdit::textChanged, this, [this](const QString &Text) {
        if (!m_updating && cgSheet->Editing())
            edtFormula->setText(Text);
    });
}

void TFormSheet::bindGrid()
{
    // The look is read from the sheet's cell list at each paint, so a changed font needs only a
    // repaint. Without a cell the font and alignment the grid passed in stay as they are.
    cgSheet->OnDrawFont = [this](QFont &Font, int Col, int Row, int &Alignment) {
        TCell *cell = m_sheet ? m_sheet->GetCellList()->GetCell(Col, Row) : nullptr;
        if (!cell)
            return;
        const TCellFont &f = *cell->GetCellGraphics()->GetFont();
        // "MS Sans Serif" is treated like an empty name: the cell keeps the grid's own font
        // family.
        if (!f.GetName().isEmpty() && f.GetName() != QLatin1String("MS Sans Serif"))
            Font.setFamily(f.GetName());
        if (f.GetSize() > 0)
            Font.setPointSize(f.GetSize());
        // The style is a set of bits: 1 bold, 2 italic, 4 underline, 8 strike-out. A style of 5 is
        // bold and underlined. ApplyStyle and ApplyFont write the same bits.
        Font.setBold(f.GetStyle() & 1);
        Font.setItalic(f.GetStyle() & 2);
        Font.setUnderline(f.GetStyle() & 4);
        Font.setStrikeOut(f.GetStyle() & 8);
        switch (cell->GetAlignment()) {
        case TAlignment::taRightJustify: Alignment = TCalcGrid::caRight; break;
        case TAlignment::taCenter: Alignment = TCalcGrid::caCenter; break;
        default: Alignment = TCalcGrid::caLeft;
        }
    };
    // clWindowText stands for the default, so the colour the grid starts with is kept and only a
    // colour of the cell's own replaces it.
    cgSheet->OnDrawTextColor = [this](int Col, int Row, QColor &Color) {
        if (TCell *cell = m_sheet ? m_sheet->GetCellList()->GetCell(Col, Row) : nullptr)
            if (cell->GetCellGraphics()->GetFont()->GetColor() != TCellGraphics::clWindowText)
                Color = colorOf(cell->GetCellGraphics()->GetFont()->GetColor(), palette());
    };
    cgSheet->OnDrawBack = [this](TCalcGrid *, int Col, int Row, QColor &Color) {
        // The grid asks for the background of its titles as well; they keep the grid's colour.
        if (Col < 1 || Row < 1)
            return;
        if (TCell *cell = GetGridCell(Col, Row)) {
            const std::int32_t brush = cell->GetCellGraphics()->GetBrush()->GetColor();
            if (brush != TCellGraphics::clWindow)
                Color = colorOf(brush, palette());
        }
    };
    cgSheet->OnEnterCell = [this](TCalcGrid *, int Col, int Row, bool Editor) { enterCell(Col, Row, Editor); };
    cgSheet->OnExitCell = [this](TCalcGrid *, int Col, int Row, bool Editor) { exitCell(Col, Row, Editor); };
    cgSheet->OnDrawCell = [this](TCalcGrid *, int Col, int Row, const QRect &Rect) { drawCell(Col, Row, Rect); };
    // The grid also reports a click after a title selection and after its editor opens or closes,
    // so the formula line, the font bar and the enabled commands follow those changes too.
    cgSheet->OnClick = [this](TCalcGrid *) {
        selectCell();
        updateActions();
    };
    // Without mouse tracking, moves arrive only while a button is held, and eventFilter could not
    // show the hint of the cell under the pointer.
    cgSheet->viewport()->setMouseTracking(true);
    cgSheet->viewport()->installEventFilter(this);
}

QMenu *menuOf(QWidget *Owner, const char *Name, const char *Caption)
{
    auto *menu = new QMenu(ResourceString(Caption), Owner);
    menu->setObjectName(QLatin1String(Name));
    return menu;
}

void TFormSheet::buildMenus()
{
    const auto action = [this](QMenu *Menu, const char *Caption, auto Slot, QKeySequence Key = {}) {
        QAction *a = Menu->addAction(ResourceString(Caption));
        // The menus hang on tool buttons, not on a menu bar. An action with a key is therefore
        // also added to the window itself, so that its shortcut works there, and showEvent finds
        // it among the window's actions.
        if (!Key.isEmpty()) {
            a->setShortcut(Key);
            a->setShortcutContext(Qt::WindowShortcut);
            addAction(a);
        }
        connect(a, &QAction::triggered, this, Slot);
        return a;
    };
    mnFile = menuOf(this, "mnFile", KV_TR_NOOP("File"));
    action(mnFile, KV_TR_NOOP("Import system sheet..."), [this] {
        if (!MayWrite() || !m_master)
            return;
        TFormSheets picker(this);
        picker.SetSheetList(static_cast<TBaseList *>(m_pd->GetMasterSystemSheetList()));
        picker.SetupAsPicker();
        if (RunModal(picker) != QDialog::Accepted)
            return;
        TMasterCustomSheet *chosen = picker.GetSelectedSheet();
        if (!chosen || chosen == m_master)
            return;
        // Assign takes over the chosen master's contents, its ID and text included. The pair is
        // saved here and put back afterwards, so the master keeps its own identity and changes
        // only what it holds.
        const QString id = m_master->GetUserID(), text = m_master->GetText();
        // The pointers to sheets and the grid's cell references are dropped before Assign changes
        // the master's contents. FillSheetTabs then picks the first sheet of the new contents.
        m_sheet = nullptr;
        m_copySource = nullptr;
        cgSheet->ClearGrid();
        m_master->Assign(chosen);
        m_master->SetUserID(id);
        m_master->SetText(text);
        FillSheetTabs();
    });
    action(mnFile, KV_TR_NOOP("Save as system Sheet..."), [this] {
        if (!MayWrite() || !m_master)
            return;
        TFormEditSheet dialog(this);
        dialog.btnEditSheet->hide();
        dialog.SetList(static_cast<TBaseList *>(m_pd->GetMasterSystemSheetList()));
        dialog.SetNewMode(true);
        if (RunModal(dialog) != QDialog::Accepted)
            return;
        if (auto *made = dynamic_cast<TMasterCustomSheet *>(dialog.GetObject())) {
            // The dialog made an entry with the ID, text and comment the user typed. Assign would
            // replace them with this master's values, so they are kept aside and restored.
            const QString id = made->GetUserID(), text = made->GetText(), comment = made->GetComment();
            made->Assign(m_master);
            made->SetUserID(id);
            made->SetText(text);
            made->SetComment(comment);
        }
    });
    acExport = action(mnFile, KV_TR_NOOP("Export..."), [this] {
        // The dialog starts in the stored folder, else in the user's documents, else at home: a
        // folder that is not there would be offered as a file name.
        QString start = QDir::homePath();
        for (const QString &folder : {m_exportPath, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)})
            if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
                start = folder;
                break;
            }
        QFileDialog dialog(this, ResourceString("Export..."), start,
                           ResourceString("Comma separated files (*.csv);;All files (*.*)"));
        dialog.setObjectName(QStringLiteral("dlgExport"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // A name typed without an ending gets this one: "costs" is saved as "costs.csv".
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        ExportCsv(dialog.selectedFiles().constFirst());
    });
    acPreview = action(mnFile, KV_TR_NOOP("Preview..."), [this] { PrintSheet(true); });
    acPrint = action(mnFile, KV_TR_NOOP("Print..."), [this] { PrintSheet(false); });
    action(mnFile, KV_TR_NOOP("Close"), [this] { close(); });

    mnEdit = menuOf(this, "mnEdit", KV_TR_NOOP("Edit"));
    // The edit commands look for their target in a fixed order: first an edit box with the focus,
    // then the grid's open editor, and last the selected cells. Undo stops after the first two and
    // so works on text only.
    acUndo = action(mnEdit, KV_TR_NOOP("&Undo"), [this] {
        if (QLineEdit *edit = focusedEdit() ? focusedEdit() : (cgSheet->Editing() ? cgSheet->Editor() : nullptr))
            edit->undo();
    }, QKeySequence::Undo);
    acCut = action(mnEdit, KV_TR_NOOP("Cu&t"), [this] {
        if (QLineEdit *edit = focusedEdit())
            edit->cut();
        else if (cgSheet->Editing())
            cgSheet->CopyEditorSelection();
        else if (MayWrite()) {
            // Copied before deleted, since the clipboard text is made from the cells themselves.
            CopyCells();
            DeleteSelectedCells();
        }
    }, QKeySequence::Cut);
    acCopy = action(mnEdit, KV_TR_NOOP("&Copy"), [this] {
        if (QLineEdit *edit = focusedEdit())
            edit->copy();
        else if (cgSheet->Editing())
            cgSheet->CopyEditorSelection();
        else
            CopyCells();
    }, QKeySequence::Copy);
    acPaste = action(mnEdit, KV_TR_NOOP("&Paste"), [this] {
        if (QLineEdit *edit = focusedEdit())
            edit->paste();
        else if (cgSheet->Editing())
            cgSheet->PasteIntoEditor();
        else
            PasteCells();
    }, QKeySequence::Paste);
    action(mnEdit, KV_TR_NOOP("Insert link"), [this] {
        if (!MayWrite() || !m_sheet)
            return;
        try {
            // The clipboard text gives the name of the cell, and the sheet it was copied from
            // gives the ID. When this window has not copied cells yet, the link points into the
            // shown sheet. An exception on the way is shown as a message and leaves the cell
            // unchanged.
            const QString name = ClipboardCellName(ClipboardPort().Text());
            InsertToken(SheetLinkToken((m_copySource ? m_copySource : m_sheet)->GetUserID(), name));
        } catch (const Exception &e) {
            ShowMessage(e.Message());
        }
    });
    // With no text being edited, the way of selecting decides: columns or rows picked by their
    // titles are removed from the sheet, while an ordinary selection only loses its cells.
    acDelete = action(mnEdit, KV_TR_NOOP("&Delete"), [this] {
        if (QLineEdit *edit = focusedEdit())
            edit->del();
        else if (cgSheet->Editing())
            cgSheet->ClearEditorSelection();
        else if (cgSheet->WholeCols())
            DeleteSelectedColumns();
        else if (cgSheet->WholeRows())
            DeleteSelectedRows();
        else
            DeleteSelectedCells();
    }, QKeySequence(Qt::Key_Delete));
    acDeleteSheet = action(mnEdit, KV_TR_NOOP("Delete sheet"), [this] { DeleteSheet(); });
    action(mnEdit, KV_TR_NOOP("Select &All"), [this] {
        if (QLineEdit *edit = focusedEdit())
            return edit->selectAll();
        // The title row and column stay out of the selection. The counts include them, so with 15
        // columns the last selected one is 14.
        cgSheet->SetSelection(QRect(QPoint(1, 1), QPoint(cgSheet->ColCount() - 1, cgSheet->RowCount() - 1)));
    });

    mnInsert = menuOf(this, "mnInsert", KV_TR_NOOP("Insert"));
    acInsertCol = action(mnInsert, KV_TR_NOOP("Insert column"), [this] { InsertCol(); });
    acInsertRow = action(mnInsert, KV_TR_NOOP("Insert row"), [this] { InsertRow(); });
    acInsertSheet = action(mnInsert, KV_TR_NOOP("Sheet"), [this] { InsertSheet(); });
    // A mere switch: its slot does nothing, and the item commands below read its state when they
    // insert.
    acSpecial = action(mnInsert, KV_TR_NOOP("Special"), [] {});
    acSpecial->setCheckable(true);
    acSpecial->setChecked(true);
    const std::pair<const char *, TSheetItemKind> items[] = {{KV_TR_NOOP("Material..."), TSheetItemKind::skMaterials},
                                                             {KV_TR_NOOP("Salary..."), TSheetItemKind::skSalaries},
                                                             {KV_TR_NOOP("Investment..."), TSheetItemKind::skInvestments},
                                                             {KV_TR_NOOP("Formula..."), TSheetItemKind::skVariables}};
    for (const auto &[caption, kind] : items)
        action(mnInsert, caption, [this, kind = kind] {
            if (!MayWrite() || !m_sheet)
                return;
            TFormSheetItems window(kind, this);
            TBaseList *list = nullptr;
            switch (kind) {
            case TSheetItemKind::skMaterials: list = m_pd->GetMaterialList(); break;
            case TSheetItemKind::skSalaries: list = m_pd->GetSalaryList(); break;
            case TSheetItemKind::skInvestments: list = m_pd->GetInvestmentList(); break;
            default: list = m_pd->GetVariableList();
            }
            window.SetItemList(list);
            window.SetupAsPicker();
            if (RunModal(window) != QDialog::Accepted) {
                // Even a cancelled picker may have changed an item that formulas in the sheet use,
                // so the shown values are worked out again.
                if (window.ItemEdited())
                    RefreshSheet(false);
                return;
            }
            std::vector<TBaseObject *> chosen;
            for (int i = 0; TBaseObject *o = window.Frame->GetSelectedObject(i); ++i)
                chosen.push_back(o);
            TBusyCursor busy;
            // StoreCellTexts can change many cells. m_busy keeps cellNotified from redrawing for
            // each of them, and one RefreshSheet afterwards shows the result.
            m_busy = true;
            // With Special on, the texts are laid out by rules that also take the master sheet
            // into account; otherwise ItemTexts places them from the current cell on.
            if (acSpecial->isChecked()) {
                cgSheet->SetEditing(false);
                StoreCellTexts(*m_sheet, ItemTextsByRules(chosen, cgSheet->Col(), cgSheet->Row(), *m_master, m_sheet));
            } else {
                StoreCellTexts(*m_sheet, ItemTexts(chosen, cgSheet->Col(), cgSheet->Row(), m_sheet));
            }
            m_busy = false;
            RefreshSheet(false);
        });
    action(mnInsert, KV_TR_NOOP("Result field..."), [this] {
        if (!MayWrite() || !m_sheet)
            return;
        TFormSheetItems window(TSheetItemKind::skResultFields, this);
        window.SetItemList(static_cast<TBaseList *>(m_pd->GetResultFieldList()));
        window.SetupAsPicker();
        if (RunModal(window) == QDialog::Accepted)
            if (TResultField *field = window.GetSelectedResultField())
                InsertToken(ResultFieldToken(field->GetUserID()));
    });
    QMenu *area = mnInsert->addMenu(ResourceString("Area"));
    const std::pair<const char *, TAreaKind> areas[] = {{KV_TR_NOOP("Area netto"), TAreaKind::akNet},
                                                        {KV_TR_NOOP("Area brutto"), TAreaKind::akGross},
                                                        {KV_TR_NOOP("Working area"), TAreaKind::akWorking},
                                                        {KV_TR_NOOP("Average daily working area"), TAreaKind::akAverageWorking},
                                                        {KV_TR_NOOP("Production area"), TAreaKind::akProduction},
                                                        {KV_TR_NOOP("Average daily production area"), TAreaKind::akAverageProduction}};
    for (const auto &[caption, kind] : areas)
        action(area, caption, [this, kind = kind] { InsertToken(AreaToken(kind, CurrentPeriod())); });
    acTime = action(mnInsert, KV_TR_NOOP("Time"), [this] { InsertToken(TimeToken(CurrentPeriod())); });
    acPeriodFactor = action(mnInsert, KV_TR_NOOP("Period factor"), [this] { InsertToken(PeriodFactorToken(CurrentPeriod())); });
    acDaysPerYear = action(mnInsert, KV_TR_NOOP("Days per year"), [this] { InsertToken(DaysPerYearToken(CurrentPeriod())); });
    action(mnInsert, KV_TR_NOOP("Current date"), [this] {
        if (!MayWrite() || !m_sheet)
            return;
        cgSheet->SetEditing(false);
        // Today's date is stored as plain text and not as a token, so it stays the day of
        // insertion.
        StoreCellText(*m_sheet, {cgSheet->Col(), cgSheet->Row(), DateToStr(Date()), MaskDate, false});
        RefreshSheet(false);
    });

    mnFunctions = menuOf(this, "mnFunctions", KV_TR_NOOP("Functions"));
    acAutoSum = action(mnFunctions, KV_TR_NOOP("Auto sum"), [this] {
        if (!MayWrite() || !m_sheet)
            return;
        m_busy = true;
        StoreCellTexts(*m_sheet, AutoSumTexts(cgSheet->Selection()));
        m_busy = false;
        RefreshSheet(false);
    });
    acMarkResult = action(mnFunctions, KV_TR_NOOP("Mark as result field..."), [this] {
        if (!MayWrite() || !m_sheet)
            return;
        TFormSheetItems window(TSheetItemKind::skResultFields, this);
        window.SetSheet(m_sheet);
        window.SetItemList(static_cast<TBaseList *>(m_pd->GetResultFieldList()));
        window.SetupAsPickerWithEdit();
        if (RunModal(window) != QDialog::Accepted)
            return;
        if (TResultField *field = window.GetSelectedResultField()) {
            // The editor is closed before the cell is fetched: with an open editor GetOrCreateCell
            // would give a new cell the formula line's text.
            cgSheet->SetEditing(false);
            if (TCell *cell = GetOrCreateCell(cgSheet->Col(), cgSheet->Row()))
                cell->SetResultField(field);
            cgSheet->viewport()->update();
            updateActions();
        }
    });
    acRemoveResult = action(mnFunctions, KV_TR_NOOP("Remove mark result field"), [this] {
        if (!MayWrite())
            return;
        if (TCell *cell = GetGridCell(cgSheet->Col(), cgSheet->Row()))
            cell->SetResultField(nullptr);
        cgSheet->viewport()->update();
    });
    // The user sees and enters counts without the title column or row. A sheet with 17 columns
    // offers 16, and an answer of 20 stores 21. Cancelling returns the offered number and so
    // stores the count the sheet already had.
    const auto countCommand = [this](const char *Title, bool Cols) {
        if (!MayWrite() || !m_sheet)
            return;
        const int current = (Cols ? m_sheet->GetColCount() : m_sheet->GetRowCount()) - 1;
        const int count = askWholeNumber(Title, KV_TR_NOOP("Count"), current);
        if (Cols)
            m_sheet->SetColCount(count + 1);
        else
            m_sheet->SetRowCount(count + 1);
        RefreshSheet(false);
    };
    action(mnFunctions, KV_TR_NOOP("Column count..."), [countCommand] { countCommand(KV_TR_NOOP("Column count"), true); });
    action(mnFunctions, KV_TR_NOOP("Row count..."), [countCommand] { countCommand(KV_TR_NOOP("Row count"), false); });
    // Widths and heights change in the grid only; the sheet keeps the stored ones.
    const auto sizeCommand = [this](bool Cols) {
        if (!MayWrite() || !m_sheet)
            return;
        // The current cell's size is offered, yet the answer goes to the whole selection. An
        // unchanged number, which is also what cancelling returns, leaves the sizes alone, so
        // columns of different widths are not made equal by accident.
        const int current = Cols ? cgSheet->ColWidth(cgSheet->Col()) : cgSheet->RowHeight(cgSheet->Row());
        const int size = Cols ? askWholeNumber(KV_TR_NOOP("Col width"), KV_TR_NOOP("Width"), current)
                              : askWholeNumber(KV_TR_NOOP("Row height"), KV_TR_NOOP("Height"), current);
        if (size != current)
            Cols ? SetSelectionColWidth(size) : SetSelectionRowHeight(size);
    };
    acColWidth = action(mnFunctions, KV_TR_NOOP("Col width..."), [sizeCommand] { sizeCommand(true); });
    acRowHeight = action(mnFunctions, KV_TR_NOOP("Row height..."), [sizeCommand] { sizeCommand(false); });
    acChangeFont = action(mnFunctions, KV_TR_NOOP("Change font..."), [this] {
        if (!MayWrite() || !m_sheet)
            return;
        // The dialog starts from the grid's font, over which OnDrawFont lays the current cell's
        // own settings, so it opens on what the user sees. The alignment that comes back with it
        // is not needed.
        QFont start = cgSheet->font();
        if (GetGridCell(cgSheet->Col(), cgSheet->Row())) {
            int alignment = TCalcGrid::caLeft;
            cgSheet->OnDrawFont(start, cgSheet->Col(), cgSheet->Row(), alignment);
        }
        QFontDialog dialog(start, this);
        dialog.setObjectName(QStringLiteral("dlgFont"));
        if (RunModal(dialog) == QDialog::Accepted)
            ApplyFont(dialog.selectedFont());
    });
    acFrame = action(mnFunctions, KV_TR_NOOP("Frame..."), [this] {
        if (!MayWrite() || !m_sheet)
            return;
        // The dialog works on this separate set of lines. The cells are touched only after it was
        // accepted, one side after another.
        TCellGraphics borders;
        GetSelectionBorders(borders);
        TFormCellFrame dialog(this);
        dialog.ShowBorders(borders);
        if (RunModal(dialog) != QDialog::Accepted)
            return;
        dialog.StoreBorders(borders);
        // The order is that of SetSelectionBorder: left, top, right, bottom. The dialog numbers
        // its sides differently, top, bottom, left, right, so the two numberings must not be
        // mixed.
        const TPenEx *sides[] = {borders.GetLeftLine(), borders.GetTopLine(), borders.GetRightLine(), borders.GetBottomLine()};
        for (int side = 0; side < 4; ++side)
            SetSelectionBorder(side, sides[side]->GetWidth(), sides[side]->GetColor());
        cgSheet->viewport()->update();
    });
    acMask = action(mnFunctions, KV_TR_NOOP("Mask..."), [this] {
        if (!MayWrite() || !m_sheet)
            return;
        cgSheet->SetEditing(false);
        TFormMask dialog(this);
        TCell *current = GetGridCell(cgSheet->Col(), cgSheet->Row());
        // The dialog starts with the current cell's mask, or an empty one, and the result goes to
        // each selected cell.
        dialog.SetMask(current ? current->GetMask() : QString());
        if (RunModal(dialog) != QDialog::Accepted)
            return;
        const QString mask = dialog.GetMask();
        forSelectedCells([&](TCell &Cell) {
            // The mask is set before AsString is asked, so the grid gets the text in its new form.
            Cell.SetMask(mask);
            cgSheet->SetCells(Cell.GetCol(), Cell.GetRow(), Cell.AsString());
        });
    });
    acSettings = action(mnFunctions, KV_TR_NOOP("Settings..."), [this] {
        if (!MayWrite() || !m_sheet)
            return;
        TFormSheetSettings dialog(this);
        dialog.ShowSheet(m_sheet);
        if (RunModal(dialog) == QDialog::Accepted)
            tsButtom->setTabText(tsButtom->currentIndex(), m_sheet->GetUserID() + QStringLiteral(", ") + m_sheet->GetText());
    });

    // Left empty here: its entries switch the tool bars, which buildToolBars makes later.
    mnView = menuOf(this, "mnView", KV_TR_NOOP("View"));

    // Kept for the menu's sake: neither has a function.
    mnHelp = menuOf(this, "mnHelp", KV_TR_NOOP("Help"));
    mnHelp->addAction(ResourceString("Help Index"));
    mnHelp->addAction(ResourceString("About"));
}

int TFormSheet::askWholeNumber(const char *Title, const char *Prompt, int Default)
{
    // Asks again until the answer is a whole number of 0 or more; "-3" or "abc" brings the prompt
    // back with the default. Cancelling returns the default, so a caller cannot tell it from an
    // unchanged answer.
    for (;;) {
        QString value = QString::number(Default);
        if (!InputQuery(ResourceString(Title), ResourceString(Prompt), value))
            return Default;
        bool ok = false;
        const int number = value.trimmed().toInt(&ok);
        if (ok && number >= 0)
            return number;
    }
}

QLineEdit *TFormSheet::focusedEdit() const
{
    auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    // The grid's own editor is left out because the commands treat it separately, and boxes of
    // other windows are left out by the ancestor test. The text part of an editable combo box in a
    // tool bar does count.
    return edit && edit != cgSheet->Editor() && isAncestorOf(edit) ? edit : nullptr;
}

void TFormSheet::buildToolBars()
{
    const auto bar = [this](const char *Name, const char *Caption) {
        auto *t = new QToolBar(ResourceString(Caption), this);
        t->setObjectName(QLatin1String(Name));
        addToolBar(t);
        return t;
    };
    tbStandard = bar("tbStandard", KV_TR_NOOP("Standard"));
    tbStandard->addAction(acPrint);
    tbStandard->addAction(acPreview);
    tbStandard->addAction(acAutoSum);
    tbMainMenu = bar("tbMainMenu", KV_TR_NOOP("Menu"));
    for (QMenu *m : {mnFile, mnEdit, mnInsert, mnFunctions, mnView, mnHelp}) {
        auto *b = new QToolButton(tbMainMenu);
        // The menu's two-letter prefix is exchanged: the button of "mnFile" is named "tbFile".
        b->setObjectName(QStringLiteral("tb") + m->objectName().mid(2));
        b->setText(m->title());
        b->setMenu(m);
        b->setPopupMode(QToolButton::InstantPopup);
        tbMainMenu->addWidget(b);
    }
    tbInsert = bar("tbInsert", KV_TR_NOOP("Insert"));
    // The four item actions were not kept in members, so they are found again by their translated
    // captions. The captions here must stay the same as in buildMenus, or a button goes missing
    // without an error.
    for (QAction *a : mnInsert->actions())
        if (a->text() == ResourceString("Material...") || a->text() == ResourceString("Salary...")
            || a->text() == ResourceString("Investment...") || a->text() == ResourceString("Formula..."))
            tbInsert->addAction(a);
    tbInsert->addAction(acTime);

    // The formatting bars in a second row: in one row the font bar's buttons would sit behind its
    // overflow arrow even on a wide window.
    addToolBarBreak();
    tbFrame = bar("tbFrame", KV_TR_NOOP("Frame"));
    const char *const sides[] = {KV_TR_NOOP("Left"), KV_TR_NOOP("Top"), KV_TR_NOOP("Right"), KV_TR_NOOP("Bottom")};
    // The position is the side number SetSelectionBorder expects: 0 left, 1 top, 2 right, 3
    // bottom. The captions above must keep the same order.
    QAction **frameActions[] = {&acFrameLeft, &acFrameTop, &acFrameRight, &acFrameBottom};
    cbWidth = new QComboBox(tbFrame);
    cbWidth->setObjectName(QStringLiteral("cbWidth"));
    cbWidth->setEditable(true);
    for (int w = 1; w <= 9; ++w)
        cbWidth->addItem(QString::number(w));
    cbColor = new QComboBox(tbFrame);
    cbColor->setObjectName(QStringLiteral("cbColor"));
    TFormCellFrame::FillColorBox(*cbColor);
    for (int side = 0; side < 4; ++side) {
        QAction *a = tbFrame->addAction(ResourceString(sides[side]));
        a->setCheckable(true);
        a->setData(side);
        *frameActions[side] = a;
        // Switching a side on uses the width and colour chosen beside the buttons, and a width
        // that is no number counts as 0. Switching it off writes width 0, which drawCell takes as
        // no line.
        connect(a, &QAction::triggered, this, [this, side](bool On) {
            bool ok = false;
            const int width = cbWidth->currentText().toInt(&ok);
            SetSelectionBorder(side, On ? (ok ? width : 0) : 0, TFormCellFrame::ColorOfName(cbColor->currentText()));
            cgSheet->viewport()->update();
        });
    }
    tbFrame->addWidget(cbWidth);
    tbFrame->addWidget(cbColor);

    tbFont = bar("tbFont", KV_TR_NOOP("Font"));
    cbSize = new QComboBox(tbFont);
    cbSize->setObjectName(QStringLiteral("cbSize"));
    cbSize->setEditable(true);
    for (const char *s : {"6", "8", "9", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"})
        cbSize->addItem(QLatin1String(s));
    tbFont->addWidget(cbSize);
    // textActivated is sent for the user's choice only, so setFont can show another cell's size
    // here without changing that cell.
    connect(cbSize, &QComboBox::textActivated, this, [this](const QString &Text) { ApplyFontSize(Text); });
    // The tag is the number of the style bit and not its value: Underline has tag 2, which
    // ApplyStyle turns into 1 << 2 = 4.
    const auto styleButton = [this](const char *Caption, int Tag) {
        QAction *a = tbFont->addAction(ResourceString(Caption));
        a->setCheckable(true);
        a->setData(Tag);
        connect(a, &QAction::triggered, this, [this, Tag](bool On) {
            if (!m_updating)
                ApplyStyle(Tag, On);
        });
        return a;
    };
    acBold = styleButton(KV_TR_NOOP("Bold"), 0);
    acItalic = styleButton(KV_TR_NOOP("Italic"), 1);
    acUnderline = styleButton(KV_TR_NOOP("Underline"), 2);
    const auto alignButton = [this](const char *Caption, int Alignment) {
        QAction *a = tbFont->addAction(ResourceString(Caption));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, Alignment] {
            if (!m_updating)
                ApplyAlignment(Alignment);
        });
        return a;
    };
    acLeft = alignButton(KV_TR_NOOP("Left justify"), int(TAlignment::taLeftJustify));
    acCenter = alignButton(KV_TR_NOOP("Center"), int(TAlignment::taCenter));
    acRight = alignButton(KV_TR_NOOP("Right justify"), int(TAlignment::taRightJustify));
    // An action group is exclusive by default, so choosing one alignment releases the other two.
    auto *group = new QActionGroup(this);
    for (QAction *a : {acLeft, acCenter, acRight})
        group->addAction(a);
    // The button and its drop-down part do different things: a click applies the colour the button
    // already shows, through the member function passed in, and the drop-down opens the shared
    // colour panel for this button.
    const auto colorButton = [this](const char *Name, const char *Caption, std::int32_t Start,
                                    void (TFormSheet::*Apply)(std::int32_t)) {
        auto *b = new TColorToolButton(tbFont);
        b->setObjectName(QLatin1String(Name));
        b->setText(ResourceString(Caption));
        b->setToolTip(ResourceString(Caption));
        b->SetColor(Start);
        tbFont->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, b, Apply] {
            if (!m_updating)
                (this->*Apply)(b->Color());
        });
        connect(b, &TColorToolButton::DropDown, this, [this, b] { DropDownColors(b); });
        return b;
    };
    ctBack = colorButton("ctBack", KV_TR_NOOP("Back color"), 0xFFFFFF, &TFormSheet::ApplyBackColor);
    ctFont = colorButton("ctFont", KV_TR_NOOP("Font color"), 0x000000, &TFormSheet::ApplyFontColor);
    cbFontName = new QComboBox(tbFont);
    cbFontName->setObjectName(QStringLiteral("cbFontName"));
    cbFontName->setEditable(true);
    cbFontName->addItem(font().family());
    tbFont->addWidget(cbFontName);
    connect(cbFontName, &QComboBox::textActivated, this, [this](const QString &Name) {
        if (m_updating)
            return;
        forSelectedCells([&](TCell &Cell) { Cell.GetCellGraphics()->GetFont()->SetName(Name); });
        cgSheet->viewport()->update();
    });

    tbCalcPeriod = bar("tbCalcPeriod", KV_TR_NOOP("Period factor"));
    tbCalcPeriod->addWidget(new QLabel(ResourceString("Period factor"), tbCalcPeriod));
    cbCalcPeriod = new QComboBox(tbCalcPeriod);
    cbCalcPeriod->setObjectName(QStringLiteral("cbCalcPeriod"));
    for (const char *p : kCalcPeriods)
        cbCalcPeriod->addItem(ResourceString(p));
    tbCalcPeriod->addWidget(cbCalcPeriod);
    // The signal comes only from the user, so RefreshSheet can select the customer's factor here
    // without starting another refresh. The factor is kept at the customer, and without one the
    // choice changes nothing.
    connect(cbCalcPeriod, &QComboBox::activated, this, [this](int Index) {
        if (TCustomer *c = customer(); c && Index >= 0) {
            c->SetActiveCalcFactor(TCalcPeriod(Index));
            RefreshSheet(false);
        }
    });
    tbPeriod = bar("tbPeriod", KV_TR_NOOP("Period"));
    tbPeriod->addWidget(new QLabel(ResourceString("Period"), tbPeriod));
    cbPeriod = new QComboBox(tbPeriod);
    cbPeriod->setObjectName(QStringLiteral("cbPeriod"));
    for (const char *p : kPeriods)
        cbPeriod->addItem(ResourceString(p));
    tbPeriod->addWidget(cbPeriod);

    // The bar with the menus gets no entry: hiding it would take away the very menu needed to
    // bring it back.
    for (QToolBar *t : {tbStandard, tbInsert, tbFont, tbFrame, tbCalcPeriod, tbPeriod}) {
        QAction *toggle = t->toggleViewAction();
        mnView->addAction(toggle);
    }
    acShowTitle = mnView->addAction(ResourceString("Show title"));
    acShowTitle->setCheckable(true);
    // The handler reacts to toggled, not triggered, so it also runs when showEvent restores the
    // stored choice by setChecked.
    connect(acShowTitle, &QAction::toggled, this, [this](bool On) {
        SetShowTitle(On);
        for (QToolBar *t : {tbStandard, tbInsert, tbFont})
            t->setToolButtonStyle(On ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonTextOnly);
    });
}

// --- Settings ------------------------------------------------------------------------------------

void TFormSheet::ReadFormSettings(TRegistry &Registry)
{
    TFormBase::ReadFormSettings(Registry);
    const std::pair<const char *, QToolBar *> bars[] = {{"FontToolBar", tbFont},   {"InsertToolBar", tbInsert},
                                                        {"StfToolBar", tbStandard}, {"Frame", tbFrame},
                                                        {"CalcPeriod", tbCalcPeriod}, {"Period", tbPeriod}};
    // Only values present in the registry are applied, so a first start keeps the built-in state.
    // The value names must match those in WriteFormSettings.
    for (const auto &[name, toolBar] : bars)
        if (Registry.ValueExists(QLatin1String(name)))
            toolBar->setVisible(Registry.ReadBool(QLatin1String(name)));
    // WriteFormSettings uses the same spelling; changing it in one place only would lose the
    // stored choice.
    if (Registry.ValueExists(QStringLiteral("Spectial")))
        acSpecial->setChecked(Registry.ReadBool(QStringLiteral("Spectial")));
    if (Registry.ValueExists(QStringLiteral("ExportPath")))
        m_exportPath = Registry.ReadString(QStringLiteral("ExportPath"));
}

void TFormSheet::WriteFormSettings(TRegistry &Registry)
{
    TFormBase::WriteFormSettings(Registry);
    const std::pair<const char *, QToolBar *> bars[] = {{"FontToolBar", tbFont},   {"InsertToolBar", tbInsert},
                                                        {"StfToolBar", tbStandard}, {"Frame", tbFrame},
                                                        {"CalcPeriod", tbCalcPeriod}, {"Period", tbPeriod}};
    // isHidden is used because isVisible is false for each bar as soon as the window itself is not
    // shown. Stored that way, closing the window would hide the bars at the next start.
    for (const auto &[name, toolBar] : bars)
        Registry.WriteBool(QLatin1String(name), !toolBar->isHidden());
    Registry.WriteBool(QStringLiteral("Spectial"), acSpecial->isChecked());
    Registry.WriteString(QStringLiteral("ExportPath"), m_exportPath);
}

// --- Showing -------------------------------------------------------------------------------------

void TFormSheet::SetMasterSheet(TMasterCustomSheet *Master)
{
    // The master must be set before the tabs are filled, because they are read from m_master.
    m_master = Master;
    if (Master)
        SetSheetList(Master->GetSheetList());
}

// The list passed in is not used: FillSheetTabs takes the list of the current master.
void TFormSheet::SetSheetList(TSheetList *) { FillSheetTabs(); }

void TFormSheet::FillSheetTabs()
{
    // Removing and adding tabs changes the current index several times, and each change would
    // otherwise show a sheet.
    m_updating = true;
    while (tsButtom->count())
        tsButtom->removeTab(0);
    TSheetList *sheets = m_master ? m_master->GetSheetList() : nullptr;
    for (int i = 0, n = sheets ? sheets->GetCount() : 0; i < n; ++i)
        tsButtom->addTab(sheets->GetItems(i)->GetUserID() + QStringLiteral(", ") + sheets->GetItems(i)->GetText());
    m_updating = false;
    tsButtom->setCurrentIndex(0);
    // The first added tab is already the current one, so setCurrentIndex(0) sends no signal. The
    // sheet is therefore shown by a direct call, which also covers a master without sheets.
    ShowSheet(sheets && sheets->GetCount() ? sheets->GetItems(0) : nullptr);
}

void TFormSheet::ShowSheet(TSheet *Sheet)
{
    m_sheet = Sheet;
    // Clearing the grid also drops its cell references, so none to the previous sheet's cells
    // remain, even when there is no new sheet to show.
    cgSheet->ClearGrid();
    if (!Sheet) {
        updateActions();
        return;
    }
    // Painting is held back while texts, sizes and tool bars change, so the user does not see the
    // half-filled grid. EndUpdate must follow on this path, and it also ends a whole-row or
    // whole-column selection left from the previous sheet.
    cgSheet->BeginUpdate();
    RefreshSheet(true);
    setPeriodNames();
    setFont(m_sheet->GetCellList()->GetCell(1, 1));
    // The owning customer, or none: a master system sheet.
    if (TCustomer *c = customer())
        sbPanel2->setText(ResourceString("Customer") + QStringLiteral(": ") + c->GetUserID() + QStringLiteral(", ") + c->GetText());
    else
        sbPanel2->setText(ResourceString("System sheet"));
    cgSheet->EndUpdate();
    updateActions();
}

void TFormSheet::setPeriodNames()
{
    // The standard names go back in first, so the names of a customer shown earlier do not linger.
    // Entries from the seventh on are not renamed.
    for (int i = 0; i < 6; ++i)
        cbPeriod->setItemText(i, ResourceString(kPeriods[i]));
    if (TCustomer *c = customer())
        if (TPeriodProfile *profile = c->GetPeriodProfile())
            for (int n = 1; n <= 3; ++n) {
                // Period n fills entries 2(n - 1) and the one after it: period 2 names entries 2
                // and 3, the second with "Trim" added. An empty name keeps the standard one.
                const QString name = profile->GetPeriodNameN(n);
                if (name.isEmpty())
                    continue;
                cbPeriod->setItemText(2 * (n - 1), name);
                cbPeriod->setItemText(2 * (n - 1) + 1, name + QLatin1Char(' ') + ResourceString("Trim"));
            }
    // System sheets too: a template's time and factor refer to period 1, never to a period 0.
    cbPeriod->setCurrentIndex(0);
}

// Rebuilds the grid from the sheet: sizes first, then the texts, since ShowCell skips cells
// outside the grid's counts. With All false it fills only the cells in view, and with All true the
// rest as well.
void TFormSheet::RefreshSheet(bool All)
{
    if (!m_sheet)
        return;
    cgSheet->ClearGrid();
    setWindowTitle(ResourceString("Sheet") + QStringLiteral(": ") + m_sheet->GetUserID() + QStringLiteral(", ") + m_sheet->GetText());
    // A sheet without a data column gets a working size of 16 data columns and 128 data rows; the
    // title column and row make up the difference. This changes the sheet itself and not just the
    // grid.
    if (m_sheet->GetColCount() <= 1) {
        m_sheet->SetColCount(17);
        m_sheet->SetRowCount(129);
    }
    const int cols = m_sheet->GetColCount(), rows = m_sheet->GetRowCount();
    cgSheet->SetColCount(cols);
    cgSheet->SetRowCount(rows);
    TCellList &cells = *m_sheet->GetCellList();
    // Sizes are kept in title cells: the cell in row 0 carries the width of its column, the cell
    // in column 0 the height of its row. Where there is none, the default set by ClearGrid stays.
    for (int c = 1; c < cols; ++c)
        if (TCell *title = cells.GetCell(c, 0))
            cgSheet->SetColWidth(c, title->GetWidth());
    for (int r = 1; r < rows; ++r)
        if (TCell *title = cells.GetCell(0, r))
            cgSheet->SetRowHeight(r, title->GetHeight());
    // Emptied before the run, so that leftovers cannot make ShowCell skip a cell, and again after
    // it, so that no cell pointers are kept.
    m_shownNow.clear();
    for (TCell *cell : cells.Matrix().Cells())
        ShowCell(cell, false, All);
    m_shownNow.clear();
    if (TCustomer *c = customer())
        cbCalcPeriod->setCurrentIndex(int(c->GetActiveCalcFactor()));
}

void TFormSheet::ShowCell(TCell *Cell, bool Follow, bool Always)
{
    // m_shownNow remembers the cells handled in the current run. It spares repeated work when
    // several paths lead to one cell, and it ends the recursion when cells depend on each other in
    // a circle. Callers must empty it before each run, or a cell shown earlier would not be
    // updated.
    if (!Cell || !m_sheet || Cell->GetSheet() != m_sheet || !m_shownNow.insert(Cell).second)
        return;
    const int c = Cell->GetCol(), r = Cell->GetRow();
    // Title cells and cells beyond the grid's counts have no place to show a text.
    if (c < 1 || r < 1 || c >= cgSheet->ColCount() || r >= cgSheet->RowCount())
        return;
    if (!Always && !cgSheet->IsCellVisible(c, r))
        return;
    cgSheet->SetObjects(c, r, Cell);
    cgSheet->SetCells(c, r, Cell->AsString());
    // A changed cell changes the values built on it: if B1 uses A1 and C1 uses B1, showing A1 also
    // brings B1 and C1 up to date.
    if (Follow)
        for (int i = 0; i < Cell->GetDependents().GetCount(); ++i)
            ShowCell(Cell->GetDependents().GetItems(i), true, Always);
}

// Finds the cell through the grid's reference and not through the sheet, so it knows only cells
// already bound by ShowCell or GetOrCreateCell. An empty place gives nullptr.
TCell *TFormSheet::GetGridCell(int Col, int Row) const
{
    return dynamic_cast<TCell *>(cgSheet->Objects(Col, Row));
}

TCell *TFormSheet::GetOrCreateCell(int Col, int Row)
{
    if (!m_sheet)
        return nullptr;
    TCellList &cells = *m_sheet->GetCellList();
    // The sheet's own list decides first and the grid is bound to what it holds, so an existing
    // cell is not made twice, even when the grid has no reference to it yet.
    if (TCell *cell = cells.GetCell(Col, Row)) {
        cgSheet->SetObjects(Col, Row, cell);
        return cell;
    }
    if (TCell *bound = GetGridCell(Col, Row))
        return bound;
    // Taken before the cell is made, because the lines below may replace the grid's text. It
    // decides whether the new cell is treated as a number.
    const QString before = cgSheet->Cells(Col, Row);
    TCell *cell = cells.AddCell(Col, Row);
    if (!cell)
        return nullptr;
    // A new cell starts with the grid's font, the plain background and no lines, so making it does
    // not change what the user sees.
    TCellGraphics &look = *cell->GetCellGraphics();
    look.GetFont()->SetName(cgSheet->font().family());
    look.GetFont()->SetSize(cgSheet->font().pointSize());
    look.GetBrush()->SetColor(TCellGraphics::clWindow);
    look.ClearLines();
    // With an open editor the text being typed becomes the formula at once. Callers that only want
    // an empty cell to format must close the editor first, as forSelectedCells does.
    if (Col > 0 && Row > 0 && cgSheet->Editing()) {
        cgSheet->SetCells(Col, Row, edtFormula->text());
        cell->SetFormula(edtFormula->text());
    }
    // A place that showed a number, such as 250, gets a number mask and is aligned to the right.
    if (!before.trimmed().isEmpty() && TCell::IsNumber(before.trimmed())) {
        cell->SetMask(QStringLiteral("N 0.00"));
        cell->SetAlignment(TAlignment::taRightJustify);
    }
    cell->SetCol(Col);
    cell->SetRow(Row);
    cgSheet->SetObjects(Col, Row, cell);
    return cell;
}

void TFormSheet::ShowModal()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    // A main window has no exec of its own, so this loop holds the caller until closeEvent ends it
    // through m_loop.
    QEventLoop loop;
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    m_loop = &loop;
    loop.exec();
    m_loop = nullptr;
}

void TFormSheet::showEvent(QShowEvent *Event)
{
    TFormMainBase::showEvent(Event);
    // Without write access the grid, the formula line and the tool bars, menus included, are
    // disabled as a whole.
    const bool write = MayWrite();
    for (QToolBar *t : {tbStandard, tbMainMenu, tbInsert, tbFrame, tbFont, tbCalcPeriod, tbPeriod})
        t->setEnabled(write);
    cgSheet->setEnabled(write);
    edtFormula->setEnabled(write);
    // The action's own state is part of the condition, so this only takes commands away. One that
    // updateActions disabled, such as Delete without a selection in an edit box, is not enabled by
    // showing the window.
    for (QAction *a : actions())
        a->setEnabled(write && a->isEnabled());
    // The main-menu bar fitted to its buttons, the titles as they were left.
    tbMainMenu->adjustSize();
    acShowTitle->setChecked(GetShowTitle());
    cgSheet->setFocus();
}

void TFormSheet::closeEvent(QCloseEvent *Event)
{
    // A text shown in the current cell may not have a cell in the sheet yet. It is made here,
    // while the grid and formula line still hold what it needs.
    if (m_sheet && MayWrite() && !cgSheet->Cells(cgSheet->Col(), cgSheet->Row()).isEmpty())
        GetOrCreateCell(cgSheet->Col(), cgSheet->Row());
    TFormMainBase::closeEvent(Event);
    // The loop of ShowModal ends only after the base class has handled the closing.
    if (m_loop)
        m_loop->quit();
}

// --- Editing -------------------------------------------------------------------------------------

void TFormSheet::recordCellEdit(TCell *Cell) { m_pd->PushEditCommand({Cell}, true); }

void TFormSheet::selectCell()
{
    const int c = cgSheet->Col(), r = cgSheet->Row();
    // The name is put together from the two titles: "B" and "3" give "B3".
    paCell->setText(cgSheet->Cells(c, 0) + cgSheet->Cells(0, r));
    TCell *cell = GetGridCell(c, r);
    m_updating = true;
    // During an edit the formula line holds what the user is typing, so it is left alone.
    if (!cgSheet->Editing())
        edtFormula->setText(cell ? cell->GetFormula() : QString());
    m_updating = false;
    setFont(cell);
}

void TFormSheet::setFont(TCell *Cell)
{
    // The bars must only show the cell's look here. m_updating keeps their handlers from applying
    // it to the selection as if the user had chosen it. Without a cell they show the grid's font
    // and left alignment.
    m_updating = true;
    const TCellFont *f = Cell ? Cell->GetCellGraphics()->GetFont() : nullptr;
    cbFontName->setCurrentText(f && !f->GetName().isEmpty() ? f->GetName() : cgSheet->font().family());
    cbSize->setCurrentText(QString::number(f ? f->GetSize() : cgSheet->font().pointSize()));
    acBold->setChecked(f && (f->GetStyle() & 1));
    acItalic->setChecked(f && (f->GetStyle() & 2));
    acUnderline->setChecked(f && (f->GetStyle() & 4));
    const TAlignment a = Cell ? Cell->GetAlignment() : TAlignment::taLeftJustify;
    acLeft->setChecked(a == TAlignment::taLeftJustify);
    acCenter->setChecked(a == TAlignment::taCenter);
    acRight->setChecked(a == TAlignment::taRightJustify);
    m_updating = false;
}

// Prepares the cell for a possible edit. The undo snapshot is taken on entry, before a change can
// be made, and exitCell later confirms it or leaves it to be replaced.
void TFormSheet::enterCell(int Col, int Row, bool Editor)
{
    TCell *cell = GetGridCell(Col, Row);
    m_updating = true;
    if (cell) {
        if (MayWrite())
            recordCellEdit(cell);
        edtFormula->setText(cell->GetFormula());
        // An open editor works on the formula, whereas a cell merely passed shows its value.
        cgSheet->SetCells(Col, Row, Editor ? cell->GetFormula() : cell->AsString());
        if (Editor)
            cgSheet->Editor()->setText(cell->GetFormula());
    } else if (!Editor) {
        // With the editor open on an empty place the formula line is left alone, since it may
        // already hold the text being typed.
        edtFormula->clear();
    }
    // The flag is a plain switch and not a counter. It is released before selectCell, which sets
    // and releases it itself.
    m_updating = false;
    selectCell();
}

void TFormSheet::exitCell(int Col, int Row, bool Editor)
{
    if (!m_sheet)
        return;
    TCell *cell = nullptr;
    if (Editor && MayWrite()) {
        // After an edit the grid's text is what was typed, and it becomes the formula. An empty
        // text does not make a cell, but it does empty the formula of one that exists.
        const QString text = cgSheet->Cells(Col, Row);
        cell = GetGridCell(Col, Row);
        if (!cell && !text.isEmpty())
            cell = GetOrCreateCell(Col, Row);
        if (cell)
            cell->SetFormula(text);
    } else {
        cell = GetGridCell(Col, Row);
    }
    if (cell) {
        m_shownNow.clear();
        // The text is turned back from formula to value, and dependent cells follow, since the
        // edit may have changed their values.
        ShowCell(cell, true, false);
        m_shownNow.clear();
    }
    // Only a written cell makes an undo step; the snapshot of a cell merely passed waits to be
    // replaced by the next one.
    if (Editor || m_cellWritten)
        m_pd->ConfirmCommands();
    m_cellWritten = false;
}

// Writes to the cell at each keystroke in the formula line, without waiting for the cell to be
// left. A cell is made only once there is text to put into it.
void TFormSheet::formulaEdited(const QString &Text)
{
    if (m_updating || !MayWrite() || !m_sheet)
        return;
    const int c = cgSheet->Col(), r = cgSheet->Row();
    TCell *cell = GetGridCell(c, r);
    if (!cell && !Text.isEmpty())
        cell = GetOrCreateCell(c, r);
    if (!cell)
        return;
    cell->SetFormula(Text);
    // Tells exitCell that this cell was changed even if the grid's editor was not open, so that
    // the change becomes an undo step.
    m_cellWritten = true;
    if (cgSheet->Editing()) {
        // The editor gets the same text under m_updating, or its textChanged handler would write
        // back into the line the user is typing in.
        m_updating = true;
        cgSheet->Editor()->setText(Text);
        m_updating = false;
    } else {
        cgSheet->SetCells(c, r, cell->AsString());
    }
}

// The common path of the formatting commands. It checks the right to write, makes a cell for each
// empty place in the selection, so that a format set on empty cells is kept, and leaves repainting
// to the end.
void TFormSheet::forSelectedCells(const std::function<void(TCell &)> &Work)
{
    if (!MayWrite() || !m_sheet)
        return;
    TBusyCursor busy;
    // Closed first, so that the typed text is stored and GetOrCreateCell does not give the new
    // cells the formula line's text.
    cgSheet->SetEditing(false);
    cgSheet->BeginUpdate();
    m_busy = true;
    const QRect s = cgSheet->Selection();
    // The lower bound of 1 keeps the title row and column out, even if the selection should reach
    // them.
    for (int r = std::max(1, s.top()); r <= s.bottom(); ++r)
        for (int c = std::max(1, s.left()); c <= s.right(); ++c)
            if (TCell *cell = GetOrCreateCell(c, r))
                Work(*cell);
    m_busy = false;
    cgSheet->EndUpdate();
    cgSheet->viewport()->update();
    // Closing the editor showed the current cell's look before the change: show it after.
    setFont(GetGridCell(cgSheet->Col(), cgSheet->Row()));
}

void TFormSheet::ApplyStyle(int Tag, bool On)
{
    // Sets or clears one bit and keeps the others: Underline has tag 2 and bit 4, so switching it
    // off turns a style of 5 into 1 and bold remains.
    const int bit = 1 << Tag;
    forSelectedCells([&](TCell &Cell) {
        TCellFont &f = *Cell.GetCellGraphics()->GetFont();
        f.SetStyle(On ? (f.GetStyle() | bit) : (f.GetStyle() & ~bit));
    });
}

void TFormSheet::ApplyFontColor(std::int32_t Color)
{
    forSelectedCells([&](TCell &Cell) { Cell.GetCellGraphics()->GetFont()->SetColor(Color); });
}

void TFormSheet::ApplyBackColor(std::int32_t Color)
{
    forSelectedCells([&](TCell &Cell) { Cell.GetCellGraphics()->GetBrush()->SetColor(Color); });
}

void TFormSheet::ApplyFont(const QFont &Font)
{
    forSelectedCells([&](TCell &Cell) {
        TCellFont &f = *Cell.GetCellGraphics()->GetFont();
        f.SetName(Font.family());
        // Qt reports -1 for a font whose size was set in pixels; the cell's size then stays as it
        // is.
        if (Font.pointSize() > 0)
            f.SetSize(Font.pointSize());
        // The dialog describes the whole style, so the bits are written anew and not merged as in
        // ApplyStyle.
        f.SetStyle((Font.bold() ? 1 : 0) | (Font.italic() ? 2 : 0) | (Font.underline() ? 4 : 0) | (Font.strikeOut() ? 8 : 0));
    });
}

void TFormSheet::SetSelectionColWidth(int Width)
{
    const QRect s = cgSheet->Selection();
    for (int c = std::max(1, s.left()); c <= s.right(); ++c)
        cgSheet->SetColWidth(c, Width);
}

void TFormSheet::SetSelectionRowHeight(int Height)
{
    const QRect s = cgSheet->Selection();
    for (int r = std::max(1, s.top()); r <= s.bottom(); ++r)
        cgSheet->SetRowHeight(r, Height);
}

void TFormSheet::DropDownColors(TColorToolButton *Button)
{
    if (!Button || !Button->isEnabled())
        return;
    // The panel serves both colour buttons, so the one that opened it is noted for OnPick.
    m_openColorButton = Button;
    ppColor->Popup(Button, 0);
    // The panel's close (an earlier one) may have cleared it.
    m_openColorButton = Button;
}

void TFormSheet::ApplyAlignment(int Alignment)
{
    forSelectedCells([&](TCell &Cell) { Cell.SetAlignment(TAlignment(Alignment)); });
}

void TFormSheet::ApplyFontSize(const QString &Size)
{
    if (m_updating || !MayWrite() || !m_sheet)
        return;
    bool ok = false;
    int size = Size.trimmed().toInt(&ok);
    // Text that is no whole number counts as size 8.
    if (!ok)
        size = 8;
    forSelectedCells([&](TCell &Cell) { Cell.GetCellGraphics()->GetFont()->SetSize(size); });
    // The rows are fitted only after the cells have their new size, because fitRowHeight measures
    // the fonts of the cells as they are now.
    const QRect s = cgSheet->Selection();
    for (int r = std::max(1, s.top()); r <= s.bottom(); ++r)
        fitRowHeight(r, size);
}

void TFormSheet::fitRowHeight(int Row, int Size)
{
    // The height a cell's font needs, as the grid paints it.
    const auto heightOf = [this](int Col, int Row) {
        QFont f = cgSheet->font();
        int alignment = TCalcGrid::caLeft;
        cgSheet->OnDrawFont(f, Col, Row, alignment);
        return QFontMetrics(f).height();
    };
    QFont chosen = cgSheet->font();
    chosen.setPointSize(Size);
    const int height = QFontMetrics(chosen).height();
    const int current = cgSheet->RowHeight(Row);
    // A row too low for the chosen font grows with some space to spare: for a font height of 20, a
    // row of 16 is below 21 and becomes 26.
    if (current < height + 1) {
        cgSheet->SetRowHeight(Row, height + 6);
        return;
    }
    // A smaller font lets a too high row shrink to the largest font of its cells.
    int largest = 0;
    TCellList &cells = *m_sheet->GetCellList();
    // Only places with a cell count, and each is measured with its own font, so one large cell
    // keeps the row high.
    for (int c = 1; c < cgSheet->ColCount(); ++c)
        if (cells.GetCell(c, Row))
            largest = std::max(largest, heightOf(c, Row));
    // If the largest font is 13 high, the row shrinks to 19. A row without cells goes down to 16,
    // and the row is not raised on this path.
    const int fitted = std::max(16, largest + 6);
    if (fitted < current)
        cgSheet->SetRowHeight(Row, fitted);
}

// --- Borders -------------------------------------------------------------------------------------

void TFormSheet::SetSelectionBorder(int Side, int Width, int Color)
{
    if (!MayWrite() || !m_sheet)
        return;
    // An edge between two cells is stored once, with the cell to its left or above it, because
    // drawCell paints only right and bottom lines. For the selection C2:D4 the left border goes to
    // the right lines of B2 to B4, and the top border to the bottom lines of C1 and D1. At column
    // 1 or row 1 no such neighbour exists, and the cell's own left or top line is used.
    const QRect s = cgSheet->Selection();
    const auto set = [&](int Col, int Row, TPenEx *(TCellGraphics::*Line)() const) {
        // A missing cell is made, so empty places and neighbours outside the selection can carry a
        // line too.
        if (TCell *cell = GetOrCreateCell(Col, Row)) {
            TPenEx *pen = (cell->GetCellGraphics()->*Line)();
            pen->SetColor(Color);
            pen->SetWidth(Width);
        }
    };
    m_busy = true;
    // The sides are 0 left, 1 top, 2 right and otherwise bottom, the numbers used by the frame
    // buttons and the frame command.
    switch (Side) {
    case 0:
        for (int r = s.top(); r <= s.bottom(); ++r)
            s.left() > 1 ? set(s.left() - 1, r, &TCellGraphics::GetRightLine) : set(1, r, &TCellGraphics::GetLeftLine);
        break;
    case 1:
        for (int c = s.left(); c <= s.right(); ++c)
            s.top() > 1 ? set(c, s.top() - 1, &TCellGraphics::GetBottomLine) : set(c, 1, &TCellGraphics::GetTopLine);
        break;
    case 2:
        for (int r = s.top(); r <= s.bottom(); ++r)
            set(s.right(), r, &TCellGraphics::GetRightLine);
        break;
    default:
        for (int c = s.left(); c <= s.right(); ++c)
            set(c, s.bottom(), &TCellGraphics::GetBottomLine);
    }
    m_busy = false;
}

// Collects the lines the frame dialog starts with. One cell stands for each side: the top left
// corner for left and top, the top right for the right line and the bottom left for the bottom
// line. The places match those SetSelectionBorder writes to, but no cell is made by looking.
void TFormSheet::GetSelectionBorders(TCellGraphics &Borders)
{
    Borders.ClearLines();
    if (!m_sheet)
        return;
    TCellList &cells = *m_sheet->GetCellList();
    const QRect s = cgSheet->Selection();
    const auto width = [&](int Col, int Row, TPenEx *(TCellGraphics::*Line)() const) -> const TPenEx * {
        TCell *cell = cells.GetCell(Col, Row);
        return cell ? (cell->GetCellGraphics()->*Line)() : nullptr;
    };
    const auto copy = [](TPenEx *To, const TPenEx *From) {
        // A missing or zero-width line leaves the cleared one, so the dialog shows that side as
        // off.
        if (From && From->GetWidth() > 0)
            To->Assign(*From);
    };
    copy(Borders.GetLeftLine(), s.left() > 1 ? width(s.left() - 1, s.top(), &TCellGraphics::GetRightLine)
                                             : width(1, s.top(), &TCellGraphics::GetLeftLine));
    copy(Borders.GetTopLine(), s.top() > 1 ? width(s.left(), s.top() - 1, &TCellGraphics::GetBottomLine)
                                           : width(s.left(), 1, &TCellGraphics::GetTopLine));
    copy(Borders.GetRightLine(), width(s.right(), s.top(), &TCellGraphics::GetRightLine));
    copy(Borders.GetBottomLine(), width(s.left(), s.bottom(), &TCellGraphics::GetBottomLine));
}

void TFormSheet::drawCell(int Col, int Row, const QRect &Rect)
{
    // The grid's painter exists only during a paint; outside one there is nothing to draw on.
    QPainter *p = cgSheet->CurrentPainter();
    if (!p || !m_sheet || Col < 1 || Row < 1)
        return;
    TCellList &cells = *m_sheet->GetCellList();
    TCell *cell = cells.GetCell(Col, Row);
    if (!cell)
        return;
    TCellGraphics &look = *cell->GetCellGraphics();
    const TPenEx &bottom = *look.GetBottomLine(), &right = *look.GetRightLine();
    if (bottom.GetWidth() > 0) {
        TCell *leftBelow = cells.GetCell(Col - 1, Row + 1);
        // The bottom line is drawn further to the left, by the width of the right line of the cell
        // diagonally below plus one pixel, so that the two meet without a gap in the corner. A
        // line of width 2 there gives a reach of 3.
        const int reach = (leftBelow ? leftBelow->GetCellGraphics()->GetRightLine()->GetWidth() : 0) + 1;
        // The line grows upwards into the cell: with the lower edge at 40 and a width of 2 it
        // covers 39 and 40.
        p->fillRect(QRect(Rect.left() - reach, Rect.bottom() - bottom.GetWidth() + 1, Rect.width() + reach, bottom.GetWidth()),
                    colorOf(bottom.GetColor(), palette()));
    }
    if (right.GetWidth() >= 1)
        p->fillRect(QRect(Rect.right() - right.GetWidth() + 1, Rect.top() - 1, right.GetWidth(), Rect.height() + 1),
                    colorOf(right.GetColor(), palette()));
    // A result field is marked by a small red triangle in the upper left corner. The painter
    // belongs to the grid, which goes on drawing with it, so its pen and brush are restored.
    if (cell->GetResultField()) {
        const QPoint corners[] = {{Rect.left() + 10, Rect.top()}, {Rect.left() + 1, Rect.top()}, {Rect.left() + 1, Rect.top() + 9}};
        p->save();
        p->setPen(Qt::red);
        p->setBrush(Qt::red);
        p->drawPolygon(corners, 3);
        p->restore();
    }
}

// --- Clipboard and deleting ----------------------------------------------------------------------

void TFormSheet::CopyCells()
{
    if (!m_sheet)
        return;
    TCellList &cells = *m_sheet->GetCellList();
    const QRect s = cgSheet->Selection();
    QStringList lines;
    cgSheet->BeginUpdate();
    for (int r = std::max(1, s.top()); r <= s.bottom(); ++r)
        for (int c = std::max(1, s.left()); c <= s.right(); ++c) {
            // With write access an empty place gets a cell, so the copied block is complete and
            // pasting it also covers blanks. Without it only existing cells are copied and the
            // sheet is left as it is.
            TCell *cell = MayWrite() ? GetOrCreateCell(c, r) : cells.GetCell(c, r);
            if (!cell)
                continue;
            TCellGraphics &look = *cell->GetCellGraphics();
            // The lines at the left and top are stored with the neighbours, which may not be part
            // of the copy. They are taken into the cell here so that its frame travels along, and
            // PasteCellText hands them to the new neighbours.
            if (TCell *left = cells.GetCell(c - 1, r))
                look.GetLeftLine()->Assign(*left->GetCellGraphics()->GetRightLine());
            if (TCell *above = cells.GetCell(c, r - 1))
                look.GetTopLine()->Assign(*above->GetCellGraphics()->GetBottomLine());
            TExportModifyer exporter;
            cell->Modify(exporter);
            lines << exporter.Lines();
        }
    cgSheet->EndUpdate();
    // With nothing to copy, the clipboard and the source of the last copy stay as they were. The
    // source is remembered for "Insert link", which needs the sheet's ID.
    if (!lines.isEmpty()) {
        ClipboardPort().SetText(lines.join(QStringLiteral("\r\n")));
        m_copySource = m_sheet;
    }
}

void TFormSheet::PasteCells()
{
    if (!MayWrite() || !m_sheet)
        return;
    const QString text = ClipboardPort().Text();
    if (!HoldsCellText(text)) {
        // Plain text goes into the current cell through the grid.
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        // The grid's own key handling does the rest, just as if the user had pressed Ctrl+V in it.
        QApplication::sendEvent(cgSheet, &paste);
        return;
    }
    m_busy = true;
    const TPasteResult result = PasteCellText(*m_sheet, text);
    m_busy = false;
    m_shownNow.clear();
    // Cells read before an error are already in the sheet, so they and their dependents are shown
    // first and the message comes last.
    for (TCell *cell : result.Cells)
        ShowCell(cell, true, true);
    m_shownNow.clear();
    cgSheet->viewport()->update();
    if (!result.Error.isEmpty())
        ShowMessage(result.Error);
}

void TFormSheet::DeleteSelectedCells()
{
    if (!MayWrite() || !m_sheet)
        return;
    TCellList &cells = *m_sheet->GetCellList();
    const QRect s = cgSheet->Selection();
    m_busy = true;
    for (int r = std::max(1, s.top()); r <= s.bottom(); ++r)
        for (int c = std::max(1, s.left()); c <= s.right(); ++c)
            if (cells.GetCell(c, r)) {
                // The grid lets go of the cell before it is deleted, so a repaint in between
                // cannot reach it.
                cgSheet->SetObjects(c, r, nullptr);
                cells.Delete(c, r);
            }
    m_busy = false;
    // Other cells may have used the deleted ones, so the texts in view are built again.
    RefreshSheet(false);
}

void TFormSheet::DeleteSelectedColumns()
{
    if (!MayWrite() || !m_sheet)
        return;
    const QRect s = cgSheet->Selection();
    std::vector<std::int32_t> cols;
    for (int c = std::max(1, s.left()); c <= s.right(); ++c)
        cols.push_back(c);
    // Until RefreshSheet has cleared the grid it may still refer to cells that DeleteCols removed.
    // Painting is locked for that time, because the draw callbacks read those references.
    cgSheet->BeginUpdate();
    m_sheet->GetCellList()->DeleteCols(cols);
    RefreshSheet(false);
    cgSheet->EndUpdate();
    // The selected columns no longer hold what they did, so the current cell goes to the first
    // column and keeps its row.
    cgSheet->SetCurrent(1, cgSheet->Row());
}

void TFormSheet::DeleteSelectedRows()
{
    if (!MayWrite() || !m_sheet)
        return;
    const QRect s = cgSheet->Selection();
    std::vector<std::int32_t> rows;
    for (int r = std::max(1, s.top()); r <= s.bottom(); ++r)
        rows.push_back(r);
    // The same order as for columns: lock, remove, refill, and only then paint again.
    cgSheet->BeginUpdate();
    m_sheet->GetCellList()->DeleteRows(rows);
    RefreshSheet(false);
    cgSheet->EndUpdate();
    cgSheet->SetCurrent(cgSheet->Col(), 1);
}

// --- Sheets, rows and columns --------------------------------------------------------------------

void TFormSheet::InsertSheet()
{
    if (!MayWrite() || !m_master)
        return;
    TSheetList &sheets = *m_master->GetSheetList();
    // Asked before Add, so that the new sheet itself is not counted.
    const QString id = NextSheetID(sheets);
    auto *sheet = static_cast<TSheet *>(sheets.Add());
    if (!sheet)
        return;
    sheet->SetUserID(id);
    sheet->SetText(ResourceString("Sheet"));
    FillSheetTabs();
    // The new tab is found by comparing pointers and not assumed to be the last. Selecting it
    // shows the sheet through the tab bar's signal.
    for (int i = 0; i < sheets.GetCount(); ++i)
        if (sheets.GetItems(i) == sheet)
            tsButtom->setCurrentIndex(i);
}

void TFormSheet::DeleteSheet()
{
    if (!MayWrite() || !m_master || !m_sheet)
        return;
    TSheetList &sheets = *m_master->GetSheetList();
    // A master sheet keeps at least one sheet.
    if (sheets.GetCount() <= 1)
        return;
    const int at = tsButtom->currentIndex();
    TSheet *gone = m_sheet;
    // The window's pointers and the grid's references go before the sheet does. m_copySource is
    // cleared too if it names this sheet, or "Insert link" would later ask a deleted object for
    // its ID.
    m_sheet = nullptr;
    cgSheet->ClearGrid();
    if (m_copySource == gone)
        m_copySource = nullptr;
    gone->Delete();
    FillSheetTabs();
    // The tab that moved into the gap is selected, or the new last one: after deleting tab 2 of
    // tabs 0 to 2, min(2, 1) selects tab 1.
    const int next = std::min(at, sheets.GetCount() - 1);
    tsButtom->setCurrentIndex(next);
    if (next == 0)
        ShowSheet(sheets.GetItems(0));
}

void TFormSheet::InsertCol()
{
    if (!MayWrite() || !m_sheet || cgSheet->WholeRows())
        return;
    // The position is noted before the insertion, and the new column takes the place of the
    // current one. From the last row the current cell goes to row 1: with a row count of 20 that
    // is row 19.
    const int col = cgSheet->Col(), row = cgSheet->Row();
    const bool lastRow = row == cgSheet->RowCount() - 1;
    m_sheet->InsertCol(col);
    RefreshSheet(false);
    cgSheet->SetCurrent(col, lastRow ? 1 : row);
}

void TFormSheet::InsertRow()
{
    if (!MayWrite() || !m_sheet || cgSheet->WholeCols())
        return;
    // The mirror of InsertCol: the row is kept, and from the last column the current cell goes to
    // column 1.
    const int col = cgSheet->Col(), row = cgSheet->Row();
    const bool lastCol = col == cgSheet->ColCount() - 1;
    m_sheet->InsertRow(row);
    RefreshSheet(false);
    cgSheet->SetCurrent(lastCol ? 1 : col, row);
}

// Periods count from 1 and the entries of the box from 0, so this relies on an entry being
// selected, which setPeriodNames sees to.
int TFormSheet::CurrentPeriod() const { return cbPeriod->currentIndex() + 1; }

void TFormSheet::InsertToken(const QString &Token)
{
    if (!MayWrite() || !m_sheet)
        return;
    // The open edit is finished first, so that closing the editor later cannot write its old text
    // over the token.
    cgSheet->SetEditing(false);
    if (TCell *cell = StoreCellText(*m_sheet, {cgSheet->Col(), cgSheet->Row(), Token, MaskValue, true})) {
        m_shownNow.clear();
        // Shown even if the cell is out of view, together with the cells that depend on it;
        // selectCell then brings the new formula into the formula line.
        ShowCell(cell, true, true);
        m_shownNow.clear();
        selectCell();
    }
}

void TFormSheet::SetPrintArea()
{
    if (!m_sheet)
        return;
    const QRect s = cgSheet->Selection();
    // A single selected cell is taken as no choice of an area, and both corners are set to 0, 0. A
    // selection of B2:D5 stores 2, 2 and 4, 5, as column and row.
    if (s.width() == 1 && s.height() == 1) {
        m_sheet->SetPrintFrom(QPoint(0, 0));
        m_sheet->SetPrintTo(QPoint(0, 0));
    } else {
        m_sheet->SetPrintFrom(s.topLeft());
        m_sheet->SetPrintTo(s.bottomRight());
    }
}

bool TFormSheet::PrintSheet(bool Preview)
{
    // The print call gets no area, so the selection is stored with the sheet before it.
    SetPrintArea();
    return TRpInterface::GetReference().Print(Preview, nullptr, false);
}

bool TFormSheet::ExportCsv(const QString &FileName)
{
    // The file is written from the grid's texts and not from the sheet. All cells are therefore
    // filled in first, including those out of view.
    RefreshSheet(true);
    QString error;
    if (!cgSheet->SaveToCsv(FileName, &error)) {
        ShowMessage(error);
        return false;
    }
    // The stored start folder stays as it was: it is a setting, not the last folder used.
    return true;
}

// --- Observers and actions -----------------------------------------------------------------------

void TFormSheet::cellNotified(TObject *Obj, int Kind)
{
    // Ignored are notices during the window's own bulk work, which ends with a refresh or repaint
    // of its own, and notices about cells of other sheets.
    auto *cell = dynamic_cast<TCell *>(Obj);
    if (m_busy || !cell || cell->GetSheet() != m_sheet)
        return;
    if (Kind == int(TUpdateType::utUpdate) || Kind == int(TUpdateType::utInsert)) {
        m_shownNow.clear();
        // The cell's dependents are shown as well, since their values may have changed with it.
        ShowCell(cell, true, false);
        m_shownNow.clear();
    } else if (Kind == int(TUpdateType::utDelete)) {
        // The grid is searched for the pointer itself, so each reference to the deleted cell is
        // cleared wherever it stands. One left behind would be used at the next paint.
        for (int r = 1; r < cgSheet->RowCount(); ++r)
            for (int c = 1; c < cgSheet->ColCount(); ++c)
                if (cgSheet->Objects(c, r) == cell)
                    cgSheet->SetObjects(c, r, nullptr);
    }
    cgSheet->viewport()->update();
}

void TFormSheet::updateActions()
{
    const bool write = MayWrite();
    // Deleting is offered only while another sheet would remain, the same condition DeleteSheet
    // checks.
    acDeleteSheet->setEnabled(write && m_master && m_master->GetSheetList()->GetCount() > 1);
    // A column cannot be inserted while whole rows are selected, nor a row while whole columns
    // are; InsertCol and InsertRow refuse the same cases.
    acInsertCol->setEnabled(write && !cgSheet->WholeRows());
    acInsertRow->setEnabled(write && !cgSheet->WholeCols());
    TCell *cell = GetGridCell(cgSheet->Col(), cgSheet->Row());
    // Depends on the current cell, which is why the grid's click handler calls this method again.
    acRemoveResult->setEnabled(write && cell && cell->GetResultField());
    for (QAction *a : {acCut, acPaste, acInsertSheet, acAutoSum, acMask, acFrame, acSettings, acTime,
                       acPeriodFactor, acDaysPerYear})
        a->setEnabled(write);
    updateDeleteAction();
}

void TFormSheet::updateDeleteAction()
{
    // In an edit box Delete needs a selection to act on; there the key then stays the box's own.
    const QLineEdit *edit = focusedEdit();
    acDelete->setEnabled(MayWrite() && (!edit || edit->hasSelectedText()));
}

void TFormSheet::showHint(int Col, int Row)
{
    TCell *cell = GetGridCell(Col, Row);
    QString hint = cgSheet->Cells(Col, Row);
    // A result field adds its ID to the shown text, in the tooltip as well as in the status bar.
    if (cell && cell->GetResultField())
        hint += QLatin1Char(' ') + ResourceString("Result field") + QLatin1Char(' ') + cell->GetResultField()->GetUserID();
    cgSheet->viewport()->setToolTip(hint);
    sbPanel0->setText(hint);
}

bool TFormSheet::eventFilter(QObject *Watched, QEvent *Event)
{
    // Focusing the formula line opens the grid's editor on the cell's formula; the line keeps the focus.
    if (Watched == edtFormula && Event->type() == QEvent::FocusIn && m_sheet && MayWrite() && !cgSheet->Editing()) {
        const int c = cgSheet->Col(), r = cgSheet->Row();
        TCell *cell = GetGridCell(c, r);
        // Opening the editor changes its text, and the handler of that change would copy it into
        // the formula line. m_updating keeps the line as it is until the editor holds the formula.
        m_updating = true;
        cgSheet->SetEditing(true);
        cgSheet->Editor()->setText(cell ? cell->GetFormula() : edtFormula->text());
        m_updating = false;
        // Opening the editor may take the focus, so it is given back to the line. The FocusIn this
        // causes does nothing more, because the grid is then already editing.
        edtFormula->setFocus(Qt::OtherFocusReason);
    }
    if (Watched == cgSheet->viewport() && Event->type() == QEvent::MouseMove) {
        const QPoint at = static_cast<QMouseEvent *>(Event)->position().toPoint();
        for (int r = 1; r < cgSheet->RowCount(); ++r) {
            const QRect rowRect = cgSheet->CellRect(1, r);
            if (rowRect.isEmpty() || at.y() < rowRect.top() || at.y() > rowRect.bottom())
                continue;
            for (int c = 1; c < cgSheet->ColCount(); ++c) {
                const QRect rect = cgSheet->CellRect(c, r);
                if (!rect.isEmpty() && rect.contains(at)) {
                    showHint(c, r);
                    break;
                }
            }
            break;
        }
    }
    // The events are only watched here; the base class decides whether they go on to their widget.
    return TFormMainBase::eventFilter(Watched, Event);
}

} // namespace kv::sheets
