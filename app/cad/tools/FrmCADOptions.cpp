/*
 * Shows the CAD options as a tree of pages beside an editor frame for the chosen page, and imports
 * or exports their data. Selecting a node runs treeviewOptionsChange, which deletes the old frame
 * and builds a new one on the page's host panel, so at most one editor exists at a time. The page
 * number stored in the tree node ties everything together: it picks the caption, host panel, list
 * and template file. A finished import goes through the same rebuild, so the visible frame reads
 * the new data.
 */
#include "app/cad/tools/FrmCADOptions.h"

#include "app/cad/tools/CADOptionFiles.h"
#include "app/cad/texts/FraDefaultFont.h"
#include "app/cad/texts/FraDefaultRoomText.h"
#include "app/cad/texts/FraPatterns.h"
#include "app/cad/texts/FraSectionLayout.h"
#include "app/shell/OptionTree.h"
#include "app/shell/bases/ProblemDomain.h"
#include "persistence/collector/ICollector.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusTipEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

namespace {

// Lives as long as the program and is shared by all dialogs of this kind. The destructor writes it
// and the next showEvent reads it.
int s_rememberedPage = 0;

// Text in the tree, caption of the page (shown in the header), hint of the node.
const std::array<TOptionNode, TFormCADOptions::PageCount> Nodes{{
    {KV_TR_NOOP("Fonts"), KV_TR_NOOP("Fonts"), KV_TR_NOOP("Fonts....."), -1},
    {"Grids_x", "Grids_x", KV_TR_NOOP("Patterns....."), -1},
    {KV_TR_NOOP("Text Layouts"), KV_TR_NOOP("Room Text Layous"), KV_TR_NOOP("Room Texts....."), -1},
    {KV_TR_NOOP("Section Layouts"), KV_TR_NOOP("Section layouts"), KV_TR_NOOP("Section Layouts....."), -1},
}};

// Both name arrays are indexed by page number, like Nodes, so a new or moved page has to be
// changed in all three.
const char *const HostNames[TFormCADOptions::PageCount] = {"paDefFont", "paCADPattern", "Panel33", "paSectionLayout"};
const char *const PageNames[TFormCADOptions::PageCount] = {"tsFonts", "tsGrids", "tsRoomTexts", "tsSectionLayouts"};

QString fileFilter() { return ResourceString("CAD options (Kalvora) (*.opt)") + QStringLiteral(";;") + ResourceString("All files (*.*)"); }

// Returns an empty string when the user cancels, which the callers take as "do nothing". Saving
// accepts a name that does not exist yet, opening does not. A name typed without a suffix gets
// one: "plan" becomes "plan.opt".
QString chooseFile(QWidget *Owner, bool Save)
{
    QFileDialog dialog(Owner, Save ? ResourceString("Export CAD options") : ResourceString("Import CAD options"), QString(),
                       fileFilter());
    dialog.setAcceptMode(Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("opt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace

TFormCADOptions::TFormCADOptions(QWidget *Owner)
    : TDialogMainBase(QStringLiteral("FormCADOptions"), Owner), PD(new TProblemDomain(this))
{
    setWindowTitle(ResourceString("CAD Options"));
    // The file choice is held in replaceable functions, so a caller can supply a path without a
    // dialog. The menu handlers also accept an empty function and treat it as a cancelled choice.
    ChooseExportFile = [this] { return chooseFile(this, true); };
    ChooseImportFile = [this] { return chooseFile(this, false); };

    treeviewOptions = new QTreeWidget(this);
    treeviewOptions->setObjectName(QStringLiteral("treeviewOptions"));
    treeviewOptions->setRootIsDecorated(false);
    treeviewOptions->setSelectionBehavior(QAbstractItemView::SelectRows);
    treeviewOptions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PanelHeader = new QLabel(this);
    PanelHeader->setObjectName(QStringLiteral("PanelHeader"));
    PageControl = new QStackedWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    for (int i = 0; i < PageCount; ++i) {
        QWidget *page = AddOptionPage(PageControl, i);
        page->setObjectName(QLatin1String(PageNames[i]));
        auto *column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        if (i == opRoomTexts)
            column->addWidget(new QLabel(ResourceString("Text layouts"), page));
        auto *host = new QWidget(page);
        host->setObjectName(QLatin1String(HostNames[i]));
        auto *hostLayout = new QVBoxLayout(host);
        hostLayout->setContentsMargins(0, 0, 0, 0);
        column->addWidget(host, 1);
        // The host stays for the life of the dialog while editor frames come and go inside it.
        HostPanels[std::size_t(i)] = host;
    }
    m_nodes = BuildOptionTree(treeviewOptions, Nodes, PageControl, PanelHeader);
    for (int i = 0; i < PageCount; ++i)
        m_nodes[std::size_t(i)]->setText(0, ResourceString(Nodes[std::size_t(i)].Text));
    // Mouse events of a tree view arrive at its viewport and not at the tree itself, so the filter
    // has to sit there.
    treeviewOptions->viewport()->installEventFilter(this);
    // Connected after the tree is built, so that filling it creates no editor frame. The first
    // frame comes from showEvent.
    connect(treeviewOptions, &QTreeWidget::currentItemChanged, this, [this] { treeviewOptionsChange(); });

    auto *group = new QGroupBox(ResourceString("Description"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    memoDescription = new QPlainTextEdit(group);
    memoDescription->setObjectName(QStringLiteral("memoDescription"));
    memoDescription->setReadOnly(true);
    (new QVBoxLayout(group))->addWidget(memoDescription);

    bitbtnSave = new QPushButton(ResourceString("&Closex"), this);
    bitbtnSave->setObjectName(QStringLiteral("bitbtnSave"));
    bitbtnSave->setToolTip(ResourceString("Save all changes to option values."));
    bitbtnSave->setStatusTip(bitbtnSave->toolTip());
    connect(bitbtnSave, &QPushButton::clicked, this, &QDialog::accept);

    pmImportExport = new QMenu(this);
    pmImportExport->setObjectName(QStringLiteral("pmImportExport"));
    miImportOptions = pmImportExport->addAction(ResourceString("Import CAD Options..."));
    miImportOptions->setStatusTip(ResourceString("Import CAD Options"));
    miExportOptions = pmImportExport->addAction(ResourceString("Export CAD Options..."));
    miExportOptions->setStatusTip(ResourceString("Export CAD Options"));
    pmImportExport->addSeparator();
    miImportSystemData = pmImportExport->addAction(ResourceString("Import System Data"));
    connect(miImportOptions, &QAction::triggered, this, [this] { miImportOptionsClick(); });
    connect(miExportOptions, &QAction::triggered, this, [this] { miExportOptionsClick(); });
    connect(miImportSystemData, &QAction::triggered, this, [this] { miImportSystemDataClick(); });
    connect(treeviewOptions, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &At) { pmImportExport->popup(treeviewOptions->viewport()->mapToGlobal(At)); });

    auto *left = new QVBoxLayout;
    left->addWidget(treeviewOptions, 1);
    left->addWidget(group);
    auto *right = new QVBoxLayout;
    right->addWidget(PanelHeader);
    right->addWidget(PageControl, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bitbtnSave);
    right->addLayout(buttons);
    auto *main = new QHBoxLayout(this);
    main->addLayout(left);
    main->addLayout(right, 1);
    resize(860, 600);
}

TFormCADOptions::~TFormCADOptions()
{
    // With no node selected the page is -1, and the remembered page is left as it was. The tree is
    // still there at this point, since Qt deletes the children after this body.
    if (CurrentPage() >= 0)
        s_rememberedPage = CurrentPage();
    // Freed while the domain door is there: a section-layout frame stores its edit on the way out.
    delete m_frame.data();
}

int TFormCADOptions::RememberedPage() { return s_rememberedPage; }
// Stores the number unchecked; showEvent replaces one outside the pages with 0.
void TFormCADOptions::SetRememberedPage(int Page) { s_rememberedPage = Page; }

// -1 means no selection, because 0 is a real page.
int TFormCADOptions::CurrentPage() const
{
    const QTreeWidgetItem *item = treeviewOptions->currentItem();
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

// The list behind a page, which an export writes. -1 and unknown numbers give nullptr.
TBaseList *TFormCADOptions::PageList(int Page) const
{
    switch (Page) {
    case opFonts: return PD->GetSystemFontList();
    case opGrids: return PD->GetSystemGridList();
    case opRoomTexts: return PD->GetDefaultRoomTextsList();
    case opSectionLayouts: return PD->GetSectionLayoutList();
    default: return nullptr;
    }
}

// An empty result covers both a missing collector and an unknown page. The caller reports it just
// like a file that is not on disk.
QString TFormCADOptions::TemplateFile(int Page) const
{
    ICollector *collector = PD->GetCollector();
    if (!collector)
        return {};
    switch (Page) {
    case opFonts: return collector->GetDefaultFontTemplateFile();
    case opGrids: return collector->GetGridSystemTemplateFile();
    case opRoomTexts: return collector->GetRoomTextTemplateFile();
    case opSectionLayouts: return collector->GetSectionLayoutTemplateFile();
    default: return {};
    }
}

void TFormCADOptions::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    treeviewOptions->expandAll();
    // On the first show nothing is selected, and setting the current item triggers
    // treeviewOptionsChange, which builds the editor. When the dialog is shown again the user's
    // page is kept.
    if (CurrentPage() < 0) {
        // The range check guards the index into m_nodes: a remembered -1 opens page 0.
        const int page = s_rememberedPage >= 0 && s_rememberedPage < PageCount ? s_rememberedPage : 0;
        treeviewOptions->setCurrentItem(m_nodes[std::size_t(page)]);
    }
    treeviewOptions->scrollToItem(treeviewOptions->currentItem());
}

// Also called directly after an import, with the node unchanged, so it must rebuild the frame even
// if the page is the same.
void TFormCADOptions::treeviewOptionsChange()
{
    QTreeWidgetItem *item = treeviewOptions->currentItem();
    if (!item)
        return;
    treeviewOptions->scrollToItem(item);
    const int page = item->data(0, Qt::UserRole).toInt();
    PageControl->setCurrentIndex(page);
    PanelHeader->setText(ResourceString(Nodes[std::size_t(page)].Caption));
    // Done before the new frame is made: a frame that stores its edit as it goes has then finished
    // before the next one reads the domain. On the first call there is no frame, and deleting null
    // does nothing.
    delete m_frame.data();

    QWidget *host = HostPanels[std::size_t(page)];
    QFrame *frame = nullptr;
    switch (page) {
    // This frame and the pattern frame are handed their list after construction, unlike the other
    // two.
    case opFonts: {
        auto *fonts = new TFrameDefaultFonts(host);
        fonts->SetFontList(PD->GetSystemFontList());
        frame = fonts;
        break;
    }
    case opGrids: {
        auto *patterns = new TFramePatterns(PD, host);
        patterns->SetSystemGridList(PD->GetSystemGridList());
        frame = patterns;
        break;
    }
    // Both fill themselves from the domain's lists as they are made.
    case opRoomTexts: frame = new TFrameDefaultRoomText(PD, host); break;
    case opSectionLayouts: frame = new TFrameSectionLayout(PD, host); break;
    default: return;
    }
    m_frame = frame;
    host->layout()->addWidget(frame);
    // A widget added to a parent that is already visible stays hidden until it is shown.
    frame->show();
    frame->setFocus();
}

// Over empty space the node number is -1. The comparison with the last hint keeps a slow move
// across one node from sending the same event again and again.
void TFormCADOptions::treeviewOptionsMouseMove(const QPoint &Pos)
{
    const QTreeWidgetItem *item = treeviewOptions->itemAt(Pos);
    const QString hint = OptionNodeHint(Nodes, item ? item->data(0, Qt::UserRole).toInt() : -1);
    treeviewOptions->setToolTip(hint);
    if (hint != m_hint)
        showHint(hint);
}

void TFormCADOptions::showHint(const QString &Hint)
{
    m_hint = Hint;
    // As any other hint of the window: through the application's hint chain.
    QStatusTipEvent tip(Hint);
    QCoreApplication::sendEvent(this, &tip);
}

// Only watches the moves; the base class decides whether the event is held back, so the tree keeps
// its normal mouse handling.
bool TFormCADOptions::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == treeviewOptions->viewport() && Event->type() == QEvent::MouseMove)
        treeviewOptionsMouseMove(static_cast<QMouseEvent *>(Event)->position().toPoint());
    return TDialogMainBase::eventFilter(Watched, Event);
}

void TFormCADOptions::ApplicationHint(const QString &Hint) { memoDescription->setPlainText(Hint); }

// Exports just the list of the selected page. That list is looked up first, so the user is not
// asked for a file when no page is selected. A failure is shown with the text of the exception and
// the dialog stays open.
void TFormCADOptions::miExportOptionsClick()
{
    TBaseList *list = PageList(CurrentPage());
    if (!list)
        return;
    const QString file = ChooseExportFile ? ChooseExportFile() : QString();
    if (file.isEmpty())
        return;
    try {
        ExportCADOptions(*PD, *list, file);
    } catch (const std::exception &Error) {
        ShowErrorBox(QString::fromUtf8(Error.what()));
    }
}

// No page is passed on, so unlike the export this also runs with nothing selected.
void TFormCADOptions::miImportOptionsClick()
{
    const QString file = ChooseImportFile ? ChooseImportFile() : QString();
    if (!file.isEmpty())
        importFile(file);
}

// The selected page decides which template file is read. The file is checked before the question,
// so the user is not asked to confirm an import that cannot start.
void TFormCADOptions::miImportSystemDataClick()
{
    const int page = CurrentPage();
    if (page < 0)
        return;
    const QString file = TemplateFile(page);
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        MessageDlgCaption(ResourceString("System data file is missing !"),
                          ResourceString("This system data file is missing or not pressent in UserTemplate directory.\r\n\r\nPlease contact Brinlow."),
                          TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        return;
    }
    TPrompt question;
    question.Caption = ResourceString("Import system data ?");
    question.Text = ResourceString("To prevent overwriting data you may have changed,\r\nthis import adds the system data to your current data.\r\nTherefor you may experince that one or more data will\r\nappear in duplets after this import.\r\n\r\nDo you want to continue importing the system data?");
    question.Type = TMsgDlgType::mtConfirmation;
    question.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
    // The import adds to the present data and can produce duplicates, so simply pressing Enter
    // declines it.
    question.DefaultButton = TMsgDlgBtn::mbNo;
    if (PromptPort().Show(question) == TModalResult::mrYes)
        importFile(file);
}

// Shared by both import commands. On failure it shows one fixed text, whatever the exception says,
// and leaves the current frame in place.
void TFormCADOptions::importFile(const QString &FileName)
{
    try {
        ImportCADOptionFile(*PD, FileName);
    } catch (const std::exception &) {
        ShowErrorBox(OptionsImportErrorText());
        return;
    }
    // The open frame was filled before the import, so it is rebuilt to show the added data.
    treeviewOptionsChange();
}

} // namespace kv
