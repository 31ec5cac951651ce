#pragma once
// The "Sections" page of the drawing-tool window: the print sections of the customer's drawing
// active for the shown level, their print settings (legend position, columns, shown information),
// new / edit / delete through the section dialog, and printing: previewed or on paper through the
// report generator, or as PDF files named by the PDF dialog. Sections of one report drawing print
// as one job.
//
// OWNERSHIP: the section list and the sections are not owned; a print job lives for one command.

#include "domain/drawings/CADTypes.h"
#include "domain/drawings/SectionReport.h"

#include <QFrame>

#include <functional>
#include <vector>

class QAction;
class QCheckBox;
class QLineEdit;
class QPropertyAnimation;
class QSpinBox;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class TGridManager;
class TSection;
class TSectionList;

// What the page reads of and asks from the main window; an empty member answers nothing.
struct TSectionListHost {
    std::function<TGridManager *()> GridManager;
    std::function<QString()> CompanyName, DatabaseLocation;
    std::function<void()> RepaintDrawing, PressSelectionMode, DeleteSelected, ZoomToFit;
    std::function<bool()> DrawingPageActive, DrawingModeOn;
    // The drawing tools' dock: its position (right 0, left 1, beside the tree 2, 3 while the tree
    // side cannot take it) and the change of it; whether the tool window floats.
    std::function<int()> DockPosition;
    std::function<void(int)> SetDockPosition;
    std::function<bool()> ToolWindowFloating;
};

// The swatch of a section colour on the list colour Background.
QImage SectionSwatch(TColor Color, const QColor &Background);
// The database name of a location: without a trailing separator and the folders before it.
QString DatabaseNameOf(const QString &Location);

class TFrameSectionList : public QFrame {
    Q_OBJECT
public:
    explicit TFrameSectionList(QWidget *Parent = nullptr);
    ~TFrameSectionList() override;

    // The sections listed (not owned; nullptr: none).
    virtual void SetSectionList(TSectionList *List);
    // Previews the selected section, its drawing named Name (empty: its own text).
    virtual void PreviewMarked(const QString &Name);
    // Prints the selected sections, to PDF files when ToFile.
    virtual void PrintMarked(bool ToFile);
    virtual std::vector<TSection *> SelectedSections() const;
    // Selects Section alone (nullptr: none).
    virtual void SelectSection(TSection *Section);
    // The section list can take the focus (shown and enabled).
    virtual bool ListCanFocus() const;
    bool CanPrint() const { return ListCanFocus() && !SelectedSections().empty(); }
    bool IsShown() const { return ListCanFocus(); }

    void RefillList();
    void PrepareDrawing(report::TDrawing &Job) const;

    // The drawing engine's section handlers, copied in by the tool manager.
    std::function<void(TSection *)> OnSectionEdited;
    std::function<void(TSection *)> OnSectionAdded;
    std::function<void()> OnRepaintSections;
    std::function<void(TSection *)> OnMakeSectionPicture;
    // The picture every print job draws its sections by; the section picture of the engine by default.
    report::TDrawing::TDrawPictureEvent MakePicture;

    TSectionListHost Host;
    // The settings the PDF resolution is read from (not owned; nullptr: the program's).
    class ICollector *Collector = nullptr;
    // The report generator; TRpInterface by default.
    std::function<bool(bool Preview, report::TDrawing *Job)> Print;
    std::function<bool(report::TDrawing *Job)> PrintToFile;
    // The PDF dialog for Section of Job: its result (1 Make PDF, 10 and Show, else cancelled) and
    // the composed path. The program's dialog by default.
    std::function<int(TSectionList *List, TSection *Section, report::TDrawing *Job, QString &Path)> RunPDFDialog;
    // The section dialog: true when confirmed. The program's dialog by default.
    std::function<bool(TSectionList *List, TSection *Section, bool New, QString &Name)> RunSectionDialog;
    // Opens a written PDF; the desktop's viewer by default.
    std::function<void(const QString &Path)> OpenFile;
    // Docks the tool window again at the main window's dock position; the tool window's by default.
    std::function<void()> OnRedock;

    QTreeWidget *ListView;
    QFrame *pnSettings;
    QCheckBox *cbLeftTop, *cbLeftMiddle, *cbLeftBottom, *cbRightTop, *cbRightMiddle, *cbRightBottom, *cbTopMiddle, *cbBottomMiddle;
    QSpinBox *seColumns;
    std::vector<QToolButton *> ColumnButtons;
    QLineEdit *edtName;
    QCheckBox *cbAmount, *cbArea;
    QToolButton *btnPanel;
    QAction *acNew, *acEdit, *acDelete, *acFindRooms, *acPDF, *acPrint, *acPreview, *acViewPrintSections;
    QAction *acDockRight, *acDockLeft, *acDockTree, *acDockAgain;

    QString LastPDFPath() const { return m_lastPDFPath; }
    bool ShowAfterPDF() const { return m_showAfterPDF; }

private:
    TSection *selected() const;
    void showSelected();
    void positionClicked(QCheckBox *Box);
    void settingChanged();
    void updateActions();
    void editSection(bool New);
    void deleteSection();
    void togglePanel();
    void findAssociatedRooms();
    std::vector<QCheckBox *> positionBoxes() const;
    void showDockStates();
    void dock(int Position);
    // A stored report drawing changed: its listed sections are edited again.
    void reportDrawingChanged(TObject *Drawing);

    TSectionList *m_list = nullptr;
    bool m_updating = false, m_positionGuard = false;
    bool m_panelExpanded = true;
    QString m_rememberedName, m_lastPDFPath;
    bool m_showAfterPDF = false;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QPropertyAnimation *m_slide = nullptr;
};

} // namespace kv
