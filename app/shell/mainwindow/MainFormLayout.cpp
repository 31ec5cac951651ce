// The main window's layout commands and shortcuts: the three tree-panel widths and the header's
// double click that cycles them, the search box above the tree, the calculation-kind marks that
// lead to the object details or the basis models, the customer options opened on a given page,
// and the bulk print to PDF files.
#include "app/shell/mainwindow/MainForm.h"

#include "app/shell/mainwindow/DMNewMain.h"
#include "app/shell/mainwindow/MenuItems.h"

#include "app/shell/bases/ProblemDomain.h"
#include "domain/levels/Levels.h"
#include "domain/quality/LevelImages.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>

namespace kv {

namespace {

const QString &searchPlaceholder()
{
    static const QString text = ResourceString("[Enter search string here]");
    return text;
}
// The edit's own text colours: typed text, and the placeholder.
const QColor kHotLight(0x00, 0x66, 0xCC);
const QColor kGrayText(0x6D, 0x6D, 0x6D);
constexpr int kSearchHeight = 17, kSearchMaxLength = 20, kSearchEditLeft = 24;

// The placeholder is longer than what may be typed: the limit makes room for it first, as the
// edit cuts a longer text it is given.
void showPlaceholder(QLineEdit &Edit)
{
    Edit.setMaxLength(int(searchPlaceholder().size()));
    Edit.setText(searchPlaceholder());
}

// The header's double click and its icon's place, the search box's size, and the search edit's
// focus loss and keys reach the window's handlers.
class TLayoutEvents : public QObject {
public:
    TLayoutEvents(TMainForm &Form, QLabel &Header, QWidget &Icon, QWidget &Panel, QLineEdit &Edit)
        : QObject(&Form), m_form(Form), m_header(Header), m_icon(Icon), m_panel(Panel), m_edit(Edit)
    {
        for (QObject *o : {static_cast<QObject *>(&Header), static_cast<QObject *>(&Panel), static_cast<QObject *>(&Edit)})
            o->installEventFilter(this);
    }
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        const QEvent::Type type = Event->type();
        if (Watched == &m_header) {
            if (type == QEvent::MouseButtonDblClick)
                m_form.Panel_Header_MainDataDblClick();
            else if (type == QEvent::Resize)
                m_icon.move(m_header.width() - m_icon.width() - 2, (m_header.height() - m_icon.height()) / 2);
        } else if (Watched == &m_panel) {
            if (type == QEvent::Resize)
                m_form.panelSearchResize();
        } else if (Watched == &m_edit) {
            if (type == QEvent::FocusOut)
                m_form.edSearchExit();
            // Only keys that type something: they replace the selected placeholder.
            else if (type == QEvent::KeyPress && !static_cast<QKeyEvent *>(Event)->text().isEmpty())
                m_form.edSearchKeyPress();
        }
        return false;
    }

private:
    TMainForm &m_form;
    QLabel &m_header;
    QWidget &m_icon;
    QWidget &m_panel;
    QLineEdit &m_edit;
};

QToolButton *searchIcon(QWidget *Parent, const QString &Name)
{
    auto *icon = new QToolButton(Parent);
    icon->setObjectName(Name);
    icon->setAutoRaise(true);
    icon->setFocusPolicy(Qt::NoFocus);
    icon->setIcon(QIcon::fromTheme(QStringLiteral("edit-find"), Parent->style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    icon->setIconSize(QSize(13, 13));
    icon->resize(kSearchHeight + 2, kSearchHeight);
    return icon;
}

} // namespace

void TMainForm::buildLayoutCommands()
{
    const auto on = [this](QAction *Action, std::function<void()> Run) { connect(Action, &QAction::triggered, this, std::move(Run)); };

    // The three widths of the tree panel, checked by the width it has when the menu opens.
    if (QMenu *view = menus::SubMenu(menuBar(), "miView")) {
        view->addSeparator();
        const std::pair<const char *, int> sizes[] = {{"acSizeA", kTreeWidthNarrow}, {"acSizeB", kTreeWidthMedium}, {"acSizeC", kTreeWidthWide}};
        const char *captions[] = {KV_TR_NOOP("Narrow"), KV_TR_NOOP("Medium"), KV_TR_NOOP("Wide (Visible properties on drawing screen)")};
        for (int i = 0; i < 3; ++i) {
            QAction *size = menus::AddItem(view, QString::fromLatin1(sizes[i].first), ResourceString(captions[i]));
            size->setCheckable(true);
            const int width = sizes[i].second;
            on(size, [this, width] { SetTreePanelWidth(width); });
        }
        connect(view, &QMenu::aboutToShow, this, [this, sizes] {
            const int width = findChild<QWidget *>(QStringLiteral("pnTreeView"))->width();
            for (const auto &[name, w] : sizes)
                if (QAction *a = MenuAction(QString::fromLatin1(name)))
                    a->setChecked(width == w);
        });
        QAction *pictures = menus::AddItem(view, QStringLiteral("acShowPictures"), ResourceString("Show Related Images"),
                                           QKeySequence(Qt::ALT | Qt::Key_F12));
        pictures->setShortcutContext(Qt::WindowShortcut);
        addAction(pictures);
        on(pictures, [this] { ShowLevelImages(GetCurrentLevel()); });
        // Its shortcut works outside the menu too: the state follows the focused level as well.
        const auto updatePictures = [this, pictures] {
            TLevel *level = GetCurrentLevel();
            TLevelImageList *images = level ? level->GetLevelImageList() : nullptr;
            pictures->setEnabled(images && images->GetCount() > 0);
        };
        connect(view, &QMenu::aboutToShow, this, updatePictures);
        connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this, updatePictures);
    }

    // The search box: the header's icon opens it (hidden until a search is bound to it), the
    // box's own icon closes it; the edit shows its placeholder as its own text.
    m_imgSearch1 = searchIcon(m_header, QStringLiteral("imgSearch1"));
    m_imgSearch1->hide();
    m_imgSearch2 = searchIcon(m_searchPanel, QStringLiteral("imgSearch2"));
    m_imgSearch2->move(2, 0);
    connect(static_cast<QToolButton *>(m_imgSearch1), &QToolButton::clicked, this, [this] { imgSearch1Click(); });
    connect(static_cast<QToolButton *>(m_imgSearch2), &QToolButton::clicked, this, [this] { imgSearch2Click(); });
    m_upDownSearch = new QWidget(m_searchPanel);
    m_upDownSearch->setObjectName(QStringLiteral("UpDownSearch"));
    m_upDownSearch->resize(32, kSearchHeight);
    for (int i = 0; i < 2; ++i) {
        auto *arrow = new QToolButton(m_upDownSearch);
        arrow->setObjectName(i == 0 ? QStringLiteral("UpDownSearchPrev") : QStringLiteral("UpDownSearchNext"));
        arrow->setArrowType(i == 0 ? Qt::LeftArrow : Qt::RightArrow);
        arrow->setAutoRaise(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setGeometry(i * 16, 0, 16, kSearchHeight);
    }
    m_search->setGeometry(kSearchEditLeft, 0, 100, kSearchHeight);
    m_search->setFrame(false);
    showPlaceholder(*m_search);
    connect(m_search, &QLineEdit::textChanged, this, [this] { edSearchChange(); });
    edSearchChange();
    new TLayoutEvents(*this, *m_header, *m_imgSearch1, *m_searchPanel, *m_search);

    // The plan-type pop-up's last entry and the departments pop-up's open the customer options there.
    m_planTypePopup->addSeparator();
    on(menus::AddItem(m_planTypePopup, QStringLiteral("Settings2"), ResourceString("Settings")), [this] { OpenCustomerOptionsAt(8); });
    if (TDMNewMain *dm = DMNewMain(); dm && dm->pmDepartments()) {
        dm->pmDepartments()->addSeparator();
        on(menus::AddItem(dm->pmDepartments(), QStringLiteral("miDepartmentTypeNameSettings"), ResourceString("Department Type Name Settings")),
           [this] { OpenCustomerOptionsAt(12); });
    }

    // Bulk print, beside the other print commands.
    QAction *print = MenuAction(QStringLiteral("acPrint"));
    if (QMenu *printing = print ? qobject_cast<QMenu *>(print->parent()) : nullptr) {
        QAction *bulk = menus::AddItem(printing, QStringLiteral("acPrintPDFBulk"), ResourceString("Print &Bulk/Multiselected to PDF ..."));
        bulk->setStatusTip(ResourceString("Print selected list items to individual PDF files"));
        bulk->setToolTip(bulk->statusTip());
        on(bulk, [this] { acPrintPDFBulkExecute(); });
        connect(printing, &QMenu::aboutToShow, this, [this] { acPrintPDFBulkUpdate(); });
        connect(qApp, &QApplication::focusChanged, this, [this] { acPrintPDFBulkUpdate(); }, Qt::QueuedConnection);
        connect(m_pageData, &QTabWidget::currentChanged, this, [this] { acPrintPDFBulkUpdate(); });
    }
}

// ---- tree-panel widths --------------------------------------------------------------------------

void TMainForm::SetTreePanelWidth(int Width)
{
    auto *splitter = findChild<QSplitter *>(QStringLiteral("Splitter1"));
    QWidget *panel = findChild<QWidget *>(QStringLiteral("pnTreeView"));
    if (!splitter || !panel || splitter->count() < 2)
        return;
    // The pages take what the panel leaves; the splitter holds both to their constraints.
    const QList<int> sizes = splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    splitter->setSizes({Width, std::max(0, total - Width)});
    Splitter1Moved();
    m_header->setProperty("Tag", panel->width());
}

void TMainForm::Panel_Header_MainDataDblClick()
{
    const int tag = m_header->property("Tag").toInt();
    SetTreePanelWidth(tag == kTreeWidthMedium ? kTreeWidthWide : tag == kTreeWidthWide ? kTreeWidthNarrow : kTreeWidthMedium);
}

// ---- the search box -------------------------------------------------------------------------------

void TMainForm::imgSearch1Click()
{
    m_searchPanel->setFixedHeight(kSearchHeight);
    m_searchPanel->show();
    m_imgSearch1->hide();
    if (m_search->isVisible() && m_search->isEnabled())
        m_search->setFocus();
    if (m_search->hasFocus())
        m_search->selectAll();
}

void TMainForm::imgSearch2Click()
{
    const bool focused = m_search->hasFocus();
    m_searchPanel->setFixedHeight(0);
    m_searchPanel->hide();
    m_imgSearch1->show();
    if (focused)
        m_tree->setFocus();
}

void TMainForm::panelSearchResize()
{
    const int w = m_searchPanel->width();
    const int left = w <= 190 ? w - 35 : (w - 190) / 2 + 155;
    m_upDownSearch->move(left, 0);
    m_search->resize(std::max(0, left - 27), kSearchHeight);
}

void TMainForm::edSearchExit()
{
    if (m_search->text().trimmed().isEmpty())
        showPlaceholder(*m_search);
}

void TMainForm::edSearchChange()
{
    if (m_search->text().trimmed().isEmpty()) {
        // Its own change handler runs again for the placeholder and colours it.
        showPlaceholder(*m_search);
        if (m_search->isVisible() && m_search->isEnabled())
            m_search->setFocus();
        if (m_search->hasFocus())
            m_search->selectAll();
        return;
    }
    const bool typed = m_search->text() != searchPlaceholder();
    QPalette palette = m_search->palette();
    palette.setColor(QPalette::Text, typed ? kHotLight : kGrayText);
    m_search->setPalette(palette);
    m_upDownSearch->setEnabled(typed);
    // Typing is held to 20 characters; the placeholder, the edit's own text, is longer.
    const int limit = typed ? kSearchMaxLength : int(searchPlaceholder().size());
    if (m_search->maxLength() != limit)
        m_search->setMaxLength(limit);
}

void TMainForm::edSearchKeyPress()
{
    if (m_search->text() != searchPlaceholder())
        return;
    if (m_search->isVisible() && m_search->isEnabled())
        m_search->setFocus();
    m_search->selectAll();
}

// ---- calculation-kind marks -----------------------------------------------------------------------

void TMainForm::pnObjectsOnLevelClick()
{
    QAction *details = MenuAction(QStringLiteral("acObjectDetails"));
    if (!details)
        return;
    details->setEnabled(CanShowObjectDetails());
    if (details->isEnabled())
        details->trigger();
}

void TMainForm::basisModelShortcut(bool AreaSimple)
{
    {
        // The lists are put in place behind the page shown: its change handlers do not run, the
        // key figures' one runs once, with the basis models' page active so that theirs is the list.
        const QSignalBlocker blockData(m_pageData), blockKeys(m_pageKeyFigures), blockModels(m_pageBasisModels);
        QWidget *remembered = m_pageData->currentWidget();
        m_pageData->setCurrentWidget(Page(QStringLiteral("TabSheet_KeyFigures")));
        m_pageKeyFigures->setCurrentWidget(Page(QStringLiteral("tsBasisModelsEtc")));
        m_pageBasisModels->setCurrentWidget(Page(QStringLiteral("tsBasisModels")));
        PageControl_KeyFiguresChange();
        m_pageData->setCurrentWidget(remembered);
    }
    TFrameStdList *frame = m_basisModelFrame;
    if (!frame || m_basisModelFrameClass != QLatin1String("TFrameBasisModels"))
        return;
    if (AreaSimple)
        m_doors.MasterData->EditSelectedAreaSimpleCalc(*frame);
    else
        frame->EditItem();
}

// ---- customer options on a page, bulk print --------------------------------------------------------

void TMainForm::OpenCustomerOptionsAt(int Entry)
{
    m_doors.Settings->SetCustomerOptionsStartPage(Entry);
    if (QAction *button = MenuAction(QStringLiteral("toolbtnOptionsCustomer")))
        button->trigger();
}

void TMainForm::acPrintPDFBulkUpdate()
{
    QAction *bulk = MenuAction(QStringLiteral("acPrintPDFBulk"));
    // On the drawing page the action keeps its state.
    if (!bulk || IsDrawingActive())
        return;
    TObject *selected = m_pd->FirstSelectedObject();
    bulk->setEnabled(selected && (!dynamic_cast<TLevel *>(selected) || UserCanRead()));
}

void TMainForm::acPrintPDFBulkExecute()
{
    BeginBusyCursor();
    const auto cursor = OnScopeExit([this] { EndBusyCursor(); });
    if (!IsDrawingActive())
        PrintReport(0, true);
}

} // namespace kv
