#pragma once
// The cost-sheet editor: the sheets of one master sheet as tabs over a formula grid, a formula line
// above it, tool bars and menus that insert reference texts (SheetTexts.h), format cells, draw
// borders, insert and delete rows, columns and sheets, copy cells between sheets, print through the
// report generator and export to CSV. Every change goes at once into the domain's cells, which their
// mappers store. Writing needs the read/write right on the economy area: without it the tool bars and
// the grid are disabled, and every command that writes asks again.
//
// Ownership: the master sheet, its sheets and cells belong to the domain; the grid only refers to
// the cells it shows.

#include "app/components/grid/XLColors.h"
#include "app/shell/bases/FormBase.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <set>
#include <vector>

class QAction;
class QComboBox;
class QDialog;
class QEventLoop;
class QLabel;
class QLineEdit;
class QMenu;
class QTabBar;
class QToolBar;
class QToolButton;

namespace kv {
class TCell;
class TObject;
class TCustomer;
class TMasterCustomSheet;
class TProblemDomain;
class TCellGraphics;
class TRegistry;
class TSheet;
class TSheetList;
namespace shell {
class TObserver;
}

namespace sheets {

class TCalcGrid;
class TFormSheetSettings;
class TFormMask;
class TFormCellFrame;

// What a paste of cell text did: the cells made, or the reason it stopped.
struct TPasteResult {
    std::vector<TCell *> Cells;
    QString Error;
};
// Reads the cells in Text (one object-text line per cell) into Sheet at the places stored in them,
// replacing the cells there; the borders they carry go to their neighbours. A line whose place lies
// outside the cost sheets' bounds, or that cannot be read, stops the paste (nothing is made for it).
// Text without a cell line does nothing.
TPasteResult PasteCellText(TSheet &Sheet, const QString &Text);
// True when Text holds a cell line ("TCell or "TSystemCell).
bool HoldsCellText(const QString &Text);

// The colour grid of the editor's colour panel: sixteen swatches, four to a row; a click on one
// tells OnPick its colour (a TColor).
class TSheetColorGrid : public QWidget {
public:
    static constexpr int Swatch = 18;
    explicit TSheetColorGrid(QWidget *Parent = nullptr);
    static const std::vector<std::int32_t> &Colors();
    // The swatch of colour Index (0 … 15).
    QRect SwatchRect(int Index) const;
    std::function<void(std::int32_t Color)> OnPick;

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
};

// The user ID of a new sheet: the sheet count, raised by 1 until no sheet has it.
QString NextSheetID(TSheetList &Sheets);

class TFormSheet : public TFormMainBase {
    Q_OBJECT
public:
    explicit TFormSheet(QWidget *Owner = nullptr);
    ~TFormSheet() override;

    // Stores the master sheet (not owned) and shows its sheets.
    void SetMasterSheet(TMasterCustomSheet *Master);
    TMasterCustomSheet *GetMasterSheet() const { return m_master; }
    void SetSheetList(TSheetList *List);
    // One tab per sheet, "UserID, Text"; the first selected.
    void FillSheetTabs();
    void ShowSheet(TSheet *Sheet);
    TSheet *GetShownSheet() const { return m_sheet; }
    // Clears the grid and shows the shown sheet's cells (All: those off screen too).
    void RefreshSheet(bool All);
    void ShowCell(TCell *Cell, bool Follow, bool Always);
    // The cell bound to a grid position; nullptr when none.
    TCell *GetGridCell(int Col, int Row) const;
    // The sheet's cell at the position, made when missing (nullptr outside the sheet's bounds).
    TCell *GetOrCreateCell(int Col, int Row);
    // Shown modally until closed.
    void ShowModal();

    // --- Commands (each checks the economy write right itself where it writes) -------------------
    void CopyCells();
    void PasteCells();
    void DeleteSelectedCells();
    void DeleteSelectedColumns();
    void DeleteSelectedRows();
    void InsertSheet();
    void DeleteSheet();
    void InsertCol();
    void InsertRow();
    // The token put into the current cell as formula with the value mask.
    void InsertToken(const QString &Token);
    // Style bit 0 bold, 1 italic, 2 underline set or cleared in every selected data cell.
    void ApplyStyle(int Tag, bool On);
    void ApplyAlignment(int Alignment);
    void ApplyFontSize(const QString &Size);
    // The font colour or the brush colour (a TColor) of every selected data cell.
    void ApplyFontColor(std::int32_t Color);
    void ApplyBackColor(std::int32_t Color);
    // Name, size and style of Font into every selected data cell.
    void ApplyFont(const QFont &Font);
    // Every column (row) of the selection gets Width (Height) in the grid.
    void SetSelectionColWidth(int Width);
    void SetSelectionRowHeight(int Height);
    // Opens the colour panel under Button (ctBack or ctFont).
    void DropDownColors(TColorToolButton *Button);
    TColorToolButton *OpenColorButton() const { return m_openColorButton; }
    // Side 0 left, 1 top, 2 right, 3 bottom of the selection: Width (0 = off) and Color.
    void SetSelectionBorder(int Side, int Width, int Color);
    // The selection's outer borders into Borders (a missing cell counts width 0).
    void GetSelectionBorders(TCellGraphics &Borders);
    void SetPrintArea();
    // Stores the print range and calls the report generator; false without one.
    bool PrintSheet(bool Preview);
    // The grid as CSV into FileName, every cell refreshed first.
    bool ExportCsv(const QString &FileName);
    // The period kind (1 … 9) of the period box.
    int CurrentPeriod() const;
    bool MayWrite() const;
    // Runs the settings, mask and frame dialogs; tests put in their own.
    std::function<int(QDialog &)> RunModal;

    void ReadFormSettings(TRegistry &Registry) override;
    void WriteFormSettings(TRegistry &Registry) override;

    // The window's parts.
    QToolBar *tbStandard, *tbMainMenu, *tbInsert, *tbFrame, *tbFont, *tbCalcPeriod, *tbPeriod;
    QLabel *paCell;
    QLineEdit *edtFormula;
    TCalcGrid *cgSheet;
    QTabBar *tsButtom;
    QWidget *paMain;
    QComboBox *cbCalcPeriod, *cbPeriod, *cbSize, *cbFontName, *cbWidth, *cbColor;
    QLabel *sbPanel0, *sbPanel2;
    QMenu *mnFile, *mnEdit, *mnInsert, *mnFunctions, *mnView, *mnHelp;
    TColorToolButton *ctBack, *ctFont;
    TPopupPanel *ppColor;
    TSheetColorGrid *cgList;
    QToolButton *btnMore;
    QAction *acCopy, *acCut, *acPaste, *acDelete, *acDeleteSheet, *acInsertSheet, *acInsertCol, *acInsertRow,
        *acBold, *acItalic, *acUnderline, *acLeft, *acCenter, *acRight, *acSpecial, *acTime, *acPeriodFactor,
        *acDaysPerYear, *acAutoSum, *acMask, *acFrame, *acSettings, *acPrint, *acPreview, *acExport,
        *acRemoveResult, *acFrameLeft, *acFrameTop, *acFrameRight, *acFrameBottom, *acColWidth, *acRowHeight,
        *acChangeFont, *acMarkResult, *acShowTitle, *acUndo;
    shell::TObserver *obCell, *obSystemCell, *obSheet;

protected:
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void buildToolBars();
    void buildMenus();
    void buildMainPanel();
    void bindGrid();
    void setPeriodNames();
    void setFont(TCell *Cell);
    void enterCell(int Col, int Row, bool Editor);
    void exitCell(int Col, int Row, bool Editor);
    void selectCell();
    void formulaEdited(const QString &Text);
    void drawCell(int Col, int Row, const QRect &Rect);
    void cellNotified(TObject *Obj, int Kind);
    void updateActions();
    void updateDeleteAction();
    void forSelectedCells(const std::function<void(TCell &)> &Work);
    void recordCellEdit(TCell *Cell);
    void showHint(int Col, int Row);
    TCustomer *customer() const;
    // The focused line edit outside the grid (the formula line, a tool-bar box), else nullptr.
    QLineEdit *focusedEdit() const;
    // Asks Title/Prompt until a whole number of 0 or more; Cancel gives Default.
    static int askWholeNumber(const char *Title, const char *Prompt, int Default);
    void fitRowHeight(int Row, int Size);

    TMasterCustomSheet *m_master = nullptr;
    TSheet *m_sheet = nullptr;
    TSheet *m_copySource = nullptr;
    bool m_busy = false;
    bool m_updating = false;
    bool m_cellWritten = false;
    std::set<TCell *> m_shownNow;
    TProblemDomain *m_pd;
    QEventLoop *m_loop = nullptr;
    QString m_exportPath;
    QPointer<TColorToolButton> m_openColorButton;
    QMetaObject::Connection m_focusWatch;
};

} // namespace sheets
} // namespace kv
