// The main window's import, export, print and report commands, the window-wide keys (the wheel
// zoom, the temporary pan and Shift mode of the drawing, which action lists take shortcuts on which
// page) and the files and folders dropped on the level tree.
#include "app/shell/mainwindow/MainForm.h"

#include "app/shell/mainwindow/MenuItems.h"

#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/mainwindow/DMNewMain.h"
#include "domain/levels/Levels.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSettingsParts.h"
#include "domain/users/Users.h"
#include "persistence/collector/ICollector.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/settings/DBInfoSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcutEvent>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeView>
#include <QUrl>
#include <QWindow>
#include <QWheelEvent>

namespace kv {

namespace {

using menus::SubMenu;

// Extensions of the files the import library reads, compared in upper case.
const QStringList kImportExtensions = {QStringLiteral("XCS"), QStringLiteral("IMP"), QStringLiteral("XML"), QStringLiteral("CSV"),
                                       QStringLiteral("VCT")};

TAccessLevels *accessRights() { return dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess()); }

bool readWrite(TAccess *Access) { return Access && Access->GetReadWriteEnabled(); }

TCADSettings *userCADSettings()
{
    TUser *user = TUserList::GetActiveUser();
    TUserSettings *settings = user ? user->GetSettings() : nullptr;
    return settings ? settings->GetCAD() : nullptr;
}

// Files from outside the program dropped on the tree; the tree's own drags and those of the
// registered lists go on to the tree's drop filter.
class TTreeFileDrops : public QObject {
public:
    TTreeFileDrops(TMainForm *Form, QObject *Parent) : QObject(Parent), m_form(Form) {}
    bool eventFilter(QObject *, QEvent *Event) override
    {
        switch (Event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: break;
        default: return false;
        }
        auto *drop = static_cast<QDropEvent *>(Event);
        if (drop->source() || !drop->mimeData() || !drop->mimeData()->hasUrls())
            return false;
        drop->acceptProposedAction();
        if (Event->type() != QEvent::Drop)
            return true;
        QStringList names;
        for (const QUrl &url : drop->mimeData()->urls())
            if (url.isLocalFile())
                names << url.toLocalFile();
        m_form->MainTreeDropFiles(names);
        return true;
    }

private:
    TMainForm *m_form;
};

// The window's view of the application's events: the wheel over the drawing, the keys of the
// window and the shortcuts of the window's and the data module's actions.
class TWindowEvents : public QObject {
public:
    TWindowEvents(TMainForm *Form, std::function<bool(QObject *, QEvent *)> Handle)
        : QObject(Form), m_form(Form), m_handle(std::move(Handle))
    {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (QApplication::activeWindow() != m_form || m_form->GetShuttingDown())
            return false;
        return m_handle(Watched, Event);
    }

private:
    TMainForm *m_form;
    std::function<bool(QObject *, QEvent *)> m_handle;
};

} // namespace

void TMainForm::buildImportCommands()
{
    QMenu *files = SubMenu(menuBar(), "miFiles");
    QAction *before = MenuAction(QStringLiteral("miLogOnAsOtherUser"));
    const auto on = [this](QAction *Action, std::function<void()> Run) { connect(Action, &QAction::triggered, this, std::move(Run)); };
    const auto insert = [](QMenu *Menu, QAction *Before, const QString &Name, const QString &Caption, const QKeySequence &Keys = {}) {
        auto *a = new QAction(Caption, Menu);
        a->setObjectName(Name);
        a->setShortcut(Keys);
        Menu->insertAction(Before, a);
        return a;
    };
    on(insert(files, before, QStringLiteral("acImport"), ResourceString("I&mport ...")), [this] {
        UpdateFileCommands();
        if (!MenuAction(QStringLiteral("acImport"))->isEnabled())
            return;
        runImport([this](TLevel *Level) { return m_doors.ImportExport->Import(Level, false, QString()); }, true);
    });
    on(insert(files, before, QStringLiteral("acImportViaURLs"), ResourceString("Sync data with external source ...")), [this] {
        runImport([this](TLevel *Level) { return m_doors.ImportExport->ImportViaURLs(Level, false); }, false);
    });
    on(insert(files, before, QStringLiteral("acExport"), ResourceString("&Export ...")), [this] { exportSelected(false); });
    on(insert(files, before, QStringLiteral("acExportToExcel"), ResourceString("E&xport To Excel ...")), [this] { exportSelected(true); });
    files->insertSeparator(before);
    on(insert(files, before, QStringLiteral("acReportGen"), ResourceString("&Report Generator ...")), [this] {
        TAccessLevels *access = accessRights();
        const TRpUserLevel level = access && readWrite(access->GetReportLayouts()) ? TRpUserLevel::rlDeveloper : TRpUserLevel::rlPrint;
        TBusyCursor busy;
        m_doors.Reports->Show(level, nullptr);
    });
    // The print commands under the Files menu's "Print" item.
    QAction *printItem = MenuAction(QStringLiteral("miPrint"));
    auto *printing = new QMenu(printItem->text(), files);
    printItem->setMenu(printing);
    QAction *print = insert(printing, nullptr, QStringLiteral("acPrint"), ResourceString("&Print ..."), QKeySequence(Qt::CTRL | Qt::Key_P));
    QAction *preview = insert(printing, nullptr, QStringLiteral("acPreview"), ResourceString("Print Pre&view ..."),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    // Kind 0 prints, 1 previews: on the drawing page the drawing, elsewhere the report.
    const auto printKind = [this](int Kind) {
        TBusyCursor busy;
        if (!IsDrawingActive())
            PrintReport(Kind, false);
        else if (Kind == 0)
            m_doors.DrawingTools->Print();
        else
            m_doors.DrawingTools->PrintPreview();
    };
    on(print, [printKind] { printKind(0); });
    on(preview, [printKind] { printKind(1); });
    on(insert(printing, nullptr, QStringLiteral("acPageSetup"), ResourceString("Page setup...")), [this] {
        TBusyCursor busy;
        m_doors.Reports->PageSetup();
    });
    if (QAction *toolPreview = MenuAction(QStringLiteral("tbPrintPrewiew")))
        connect(toolPreview, &QAction::triggered, preview, &QAction::trigger);

    connect(files, &QMenu::aboutToShow, this, [this] { UpdateFileCommands(); });
    // Queued, as the edit actions: a widget destroyed with the focus is still a child meanwhile.
    connect(qApp, &QApplication::focusChanged, this, [this] { UpdateFileCommands(); }, Qt::QueuedConnection);
    connect(m_pageData, &QTabWidget::currentChanged, this, [this] { UpdateFileCommands(); });
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateFileCommands(); });

    m_tree->viewport()->installEventFilter(new TTreeFileDrops(this, m_tree));
    // The data module's shortcuts are live in the window; the filter decides on which page.
    if (TDMNewMain *dm = DMNewMain())
        addActions(dm->Actions());
    m_windowEvents = new TWindowEvents(this, [this](QObject *Watched, QEvent *Event) {
        switch (Event->type()) {
        case QEvent::Wheel: {
            auto *wheel = static_cast<QWheelEvent *>(Event);
            QWidget *panel = Page(QStringLiteral("TabSheet_CAD"));
            const QPoint at = panel->mapFromGlobal(wheel->globalPosition().toPoint());
            if (!IsDrawingActive() || at.x() < 0 || at.y() < 0 || at.x() > panel->width() || at.y() > panel->height())
                return false;
            if (wheel->angleDelta().y() > 0)
                m_doors.Drawing->ZoomIn();
            else
                m_doors.Drawing->ZoomOut();
            return true;
        }
        case QEvent::ShortcutOverride:
            // The shortcut map asks after this: the commands' states are current by then.
            UpdateFileCommands();
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            // Every key of the window passes its system window once, before any widget sees it.
            if (Watched != windowHandle())
                return false;
            auto *key = static_cast<QKeyEvent *>(Event);
            if (Event->type() == QEvent::KeyPress)
                windowKeyDown(*key);
            else
                windowKeyUp(*key);
            return false;
        }
        case QEvent::Shortcut: {
            auto *action = qobject_cast<QAction *>(Watched);
            TDMNewMain *dm = DMNewMain();
            if (!action || !dm)
                return false;
            const bool moduleAction = dm->Actions().contains(action);
            // The property pages take only the window's own shortcuts.
            if (m_pageData->currentIndex() == 0)
                return moduleAction;
            auto *shortcut = static_cast<QShortcutEvent *>(Event);
            if (!shortcut->isAmbiguous())
                return false;
            // The window's own action first, then the data module's.
            for (QAction *own : findChildren<QAction *>())
                if (own->shortcut() == shortcut->key() && own->isEnabled() && !dm->Actions().contains(own)) {
                    own->trigger();
                    return true;
                }
            for (QAction *other : dm->Actions())
                if (other->shortcut() == shortcut->key() && other->isEnabled()) {
                    other->trigger();
                    return true;
                }
            return true;
        }
        default: return false;
        }
    });
    UpdateFileCommands();
}

void TMainForm::UpdateFileCommands()
{
    ICollector *collector = m_pd->GetCollector();
    TAccessLevels *access = accessRights();
    if (QAction *change = MenuAction(QStringLiteral("acChangeDB")))
        change->setEnabled(collector
                           && (collector->GetConnectionType() != TConnectionType::ctSQLServer || collector->GetAccessDatabaseLookup()));
    MenuAction(QStringLiteral("acImport"))
        ->setEnabled(access && readWrite(access->GetLevelData()) && readWrite(access->GetModelData())
                     && readWrite(access->GetKeyFigures()));
    // Decided once, at the first update after log-on: the setting may change, the command stays as it was.
    if (!m_importViaURLsVisible && collector && TUserList::GetActiveUser())
        m_importViaURLsVisible = collector->GetImportViaURLs(false);
    MenuAction(QStringLiteral("acImportViaURLs"))->setVisible(m_importViaURLsVisible.value_or(false));
    TLevel *focused = FocusedLevel();
    const bool firstPage = m_pageData->currentIndex() == 0;
    MenuAction(QStringLiteral("acExport"))->setEnabled(focused && focused->GetLevelType() == TLevelType::ltCustomer && firstPage);
    MenuAction(QStringLiteral("acExportToExcel"))->setEnabled(firstPage || m_tree->hasFocus());
    acPrintUpdate();
}

void TMainForm::PrintReport(int Kind, bool Flag) { m_doors.Reports->Print(Kind, nullptr, Flag); }

void TMainForm::runImport(const std::function<bool(TLevel *)> &Import, bool Bracket)
{
    SetBusyFlag(0);
    if (Bracket)
        m_tree->setUpdatesEnabled(false);
    const auto finally = OnScopeExit([this, Bracket] {
        ClearBusyFlag(0);
        if (Bracket)
            m_tree->setUpdatesEnabled(true);
    });
    if (!Import(FocusedLevel()))
        return;
    m_tree->setUpdatesEnabled(true);
    ClearViews();
    TBusyCursor busy;
    repaint();
    if (ICollector *collector = m_pd->GetCollector())
        collector->ResetProblemDomain(false);
    ReloadLevelTree();
}

void TMainForm::exportSelected(bool ToExcel)
{
    m_tree->setFocus();
    m_tree->setUpdatesEnabled(false);
    const auto finally = OnScopeExit([this] { m_tree->setUpdatesEnabled(true); });
    // The tree's own selection: the focus set above reaches the application only once the window
    // is active again, which after a dialog may come later than the command.
    std::vector<TObject *> objects;
    m_pd->GetCollector()->ObserverGetSelected(m_tree, &objects);
    if (ToExcel)
        m_doors.ImportExport->ExportToExcel(objects);
    else
        m_doors.ImportExport->Export(objects);
}

void TMainForm::MainTreeDropFiles(const QStringList &Names)
{
    // Only while the tree is the window's active control.
    if (Names.isEmpty() || focusWidget() != m_tree)
        return;
    const QString name = Names.first().left(254);
    const QFileInfo info(name);
    if (info.isDir()) {
        if (QFileInfo::exists(QDir(name).filePath(kDataInfoFileName)))
            ChangeCustomerDatabase(QDir::cleanPath(name));
        return;
    }
    if (!info.isFile() || !kImportExtensions.contains(info.suffix().toUpper()))
        return;
    runImport([this, name](TLevel *Level) { return m_doors.ImportExport->Import(Level, false, name); }, true);
}

bool TMainForm::IsCursorOverDrawing() const
{
    const QWidget *panel = Page(QStringLiteral("TabSheet_CAD"));
    const QPoint at = panel->mapFromGlobal(QCursor::pos());
    return at.x() >= 0 && at.y() >= 0 && at.x() <= panel->width() && at.y() <= panel->height();
}

void TMainForm::windowKeyDown(const QKeyEvent &Key)
{
    if (!IsDrawingActive())
        return;
    const Qt::KeyboardModifiers held = Key.modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    if (held == Qt::AltModifier) {
        IDrawingEngine &drawing = *m_doors.Drawing;
        if (drawing.GeneralState() != TCAD_GeneralStates::gsPan && !m_temporaryPan) {
            m_temporaryPan = true;
            m_panReturnState = drawing.GeneralState();
            drawing.SetGeneralState(TCAD_GeneralStates::gsPan);
            drawing.SetPanStart(drawing.MouseInDrawing());
            drawing.SetPanActive(true);
        }
    } else if (held == Qt::ShiftModifier) {
        if (TCADSettings *cad = userCADSettings())
            cad->SetTemporaryHoldingDownShift(true);
    }
}

void TMainForm::windowKeyUp(const QKeyEvent &Key)
{
    if (m_temporaryPan) {
        m_temporaryPan = false;
        m_doors.Drawing->SetGeneralState(m_panReturnState);
        m_doors.Drawing->SetPanActive(false);
    }
    // Some platforms report a released modifier key still held: it is not.
    Qt::KeyboardModifiers held = Key.modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    if (Key.key() == Qt::Key_Shift)
        held &= ~Qt::ShiftModifier;
    else if (Key.key() == Qt::Key_Alt)
        held &= ~Qt::AltModifier;
    else if (Key.key() == Qt::Key_Control)
        held &= ~Qt::ControlModifier;
    const bool noneHeld = held == Qt::NoModifier && QApplication::mouseButtons() == Qt::NoButton;
    if (noneHeld)
        if (TCADSettings *cad = userCADSettings(); cad && cad->GetTemporaryHoldingDownShift())
            cad->SetTemporaryHoldingDownShift(false);
}

} // namespace kv
