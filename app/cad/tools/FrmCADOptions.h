#pragma once
// "CAD Options": the installation's drawing options on four pages chosen from a tree (system
// fonts, system fill patterns, default room-text layouts, section layouts), each edited by its
// option frame, and the tree's menu that moves a page's list to and from option files and adds the
// system template of the list. The page shown last is shown again at the next opening in the run.
//
// OWNERSHIP: the window owns the one option frame it shows and its domain door; the lists and
// their objects are the domain's.

#include "app/shell/bases/FormBase.h"

#include <QPointer>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class TBaseList;
class TProblemDomain;

class TFormCADOptions : public TDialogMainBase {
    Q_OBJECT
public:
    // The pages by node index.
    enum TPage { opFonts = 0, opGrids = 1, opRoomTexts = 2, opSectionLayouts = 3 };
    static constexpr int PageCount = 4;

    explicit TFormCADOptions(QWidget *Owner = nullptr);
    // Remembers the page shown and frees its frame (a section-layout frame stores its edit first).
    ~TFormCADOptions() override;

    // The page the next window opens on (0 at program start).
    static int RememberedPage();
    static void SetRememberedPage(int Page);

    // The selected node's index; -1 when none is selected.
    int CurrentPage() const;
    // The option frame shown; nullptr before a node is selected.
    QFrame *OptionFrame() const { return m_frame; }
    // The list of the page and its system template file.
    TBaseList *PageList(int Page) const;
    QString TemplateFile(int Page) const;

    // Creates the frame of the selected node's page, freeing the one shown before.
    void treeviewOptionsChange();
    // The tree's hint for the node under Pos (viewport coordinates), also shown as the description.
    void treeviewOptionsMouseMove(const QPoint &Pos);
    // Export, import and the system template of the selected node's list. Import errors end in
    // the error box with the one import message; cancelled file choices change nothing.
    void miExportOptionsClick();
    void miImportOptionsClick();
    void miImportSystemDataClick();

    // The file choices (default: the file dialogs); an empty text for Cancel.
    std::function<QString()> ChooseExportFile;
    std::function<QString()> ChooseImportFile;

    QTreeWidget *treeviewOptions = nullptr;
    QPlainTextEdit *memoDescription = nullptr;
    QStackedWidget *PageControl = nullptr;
    QLabel *PanelHeader = nullptr;
    QPushButton *bitbtnSave = nullptr;
    QMenu *pmImportExport = nullptr;
    QAction *miImportOptions = nullptr, *miExportOptions = nullptr, *miImportSystemData = nullptr;
    // The frames' host panels by page.
    std::array<QWidget *, PageCount> HostPanels{};

protected:
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void ApplicationHint(const QString &Hint) override;

private:
    void importFile(const QString &FileName);
    void showHint(const QString &Hint);

    TProblemDomain *PD;
    std::vector<QTreeWidgetItem *> m_nodes;
    QPointer<QFrame> m_frame;
    QString m_hint;
};

} // namespace kv
