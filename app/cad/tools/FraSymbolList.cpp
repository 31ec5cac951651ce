/*
 * Builds the page where a symbol is picked, and holds what placing it needs: key, file, caption,
 * size, alignment and layer. The constructor makes the widgets, applies start values through the
 * setters and lets the registry replace two of them; LoadCategories makes the panels later. A
 * click in a panel, a search hit and an opened file all end in the same three current-symbol
 * fields. The panels share the height of one list, so one is opened by collapsing all, measuring
 * the free height and then expanding it. updateActions brings the actions back in line after such
 * changes.
 */
#include "app/cad/tools/FraSymbolList.h"

#include "app/cad/engine/CADRepaint.h"
#include "app/cad/tools/FraCategoryButtons.h"
#include "app/cad/tools/FrmVisibleSymbolLayers.h"
#include "app/shell/bases/UserRights.h"
#include "persistence/settings/DataSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv {

// This is real text in the edit, not a Qt placeholder, so the code that reads the field compares
// with it to tell an unused field from a typed search.
QString TFrameSymbolList::SearchPlaceholder() { return ResourceString("Enter search text here..."); }

namespace {

// Added to a size tag 1 … 11 it gives images 16 … 26.
constexpr int kSizeImageBase = 15;
// Added to a layer 1 … 9 it gives images 29 … 37. The image count follows from it: 28 + 10 = 38,
// so 37 is the last valid index.
constexpr int kLayerImageBase = 28;
constexpr int kImageCount = kLayerImageBase + 10;

// The image of each position 0 … 9.
constexpr int kPositionImage[10] = {15, 9, 12, 6, 7, 10, 13, 8, 11, 14};

// One entry of the positioning menu: object name, untranslated caption, and the position that
// SetPositioning receives. The caption is translated when the action is made.
struct TPositionAction {
    const char *Name;
    const char *Caption;
    int Tag;
};
// The order here is the order in the menu. The tags are 0 and the odd numbers up to 9, and each
// must stay within 0 … 9 because it also indexes kPositionImage.
constexpr TPositionAction kPositions[] = {{"acPos4UL", KV_TR_NOOP("Upper Left"), 1}, {"acPos2UR", KV_TR_NOOP("Upper Right"), 3},
                                          {"acPos5Center", KV_TR_NOOP("Center"), 5}, {"acPos3LL", KV_TR_NOOP("Lower Left"), 7},
                                          {"acPos1LR", KV_TR_NOOP("Lower Right"), 9}, {"acPos6None", KV_TR_NOOP("No Alignment"), 0}};

// Name is the page's object name, so renaming the widget moves its settings to another key.
// Loading and saving both build the key here and must see the same name.
QString registryKey(const QString &Name) { return QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora\\FormSettings\\") + Name; }

// Gives nullptr when the settings object is absent or of another class, as dynamic_cast then
// yields null. Callers must be ready for that.
const TDBSymbolLayer *symbolLayers()
{
    auto *data = dynamic_cast<TDataSettings *>(TSettingsFactory::GetData());
    return data ? data->GetSymbolLayers() : nullptr;
}

// The page's glyphs: the image index written on a small tile (their look is free).
QIcon glyph(int Index)
{
    QPixmap tile(16, 16);
    tile.fill(Qt::transparent);
    QPainter p(&tile);
    p.setPen(Qt::darkGray);
    p.drawRect(0, 0, 15, 15);
    QFont font = p.font();
    font.setPixelSize(9);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(tile.rect(), Qt::AlignCenter, QString::number(Index));
    return QIcon(tile);
}

// The number put in with setData when the menus are built. An action without data would read as 0,
// which is the tag of "No Alignment".
int tagOf(const QAction *Action) { return Action->data().toInt(); }

} // namespace

// The order of the steps matters: the object name comes first because the registry key is built
// from it, the images before any setter that shows one, and the menus before the setters that walk
// through their actions. No panel exists when this ends; LoadCategories adds them.
TFrameSymbolList::TFrameSymbolList(QWidget *Parent, TLanguageIDType Language, QString ProgramFolder)
    : QFrame(Parent), m_loader(Language, std::move(ProgramFolder))
{
    setObjectName(QStringLiteral("FrameSymbolList"));
    for (int i = 0; i < kImageCount; ++i)
        m_images.push_back(glyph(i));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto *tbSection = new QToolBar(ResourceString("Section tools"), this);
    tbSection->setObjectName(QStringLiteral("tbSection"));
    tbSection->setIconSize(QSize(16, 16));
    // Makes an action that belongs to the page. Adding it to the page gives its shortcut a widget
    // to live on, and the context limits Insert, Delete and F2 to times when the focus is on the
    // page or a child of it.
    const auto action = [this](const char *Name, const char *Caption) {
        auto *a = new QAction(ResourceString(Caption), this);
        a->setObjectName(QString::fromLatin1(Name));
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        return a;
    };
    acOpenFile = action("acOpenFile", KV_TR_NOOP("Open File"));
    acOpenFile->setToolTip(ResourceString("Open Graphics File"));
    acOpenFile->setShortcut(Qt::Key_Insert);
    acDeleteUserDefinedUserSymbol = action("acDeleteUserDefinedUserSymbol", KV_TR_NOOP("Delete"));
    acDeleteUserDefinedUserSymbol->setShortcut(Qt::Key_Delete);
    acAssignMode = action("acAssignMode", KV_TR_NOOP("Assign Symbol"));
    acAssignMode->setCheckable(true);
    acAssignMode->setShortcut(Qt::Key_F2);
    acAssignMode->setToolTip(ResourceString("Assign selected symbol to a room"));
    acDisplayFormat = action("acDisplayFormat", KV_TR_NOOP("Display Format"));
    acSearch = action("acSearch", KV_TR_NOOP("Next"));
    for (QAction *a : {acOpenFile, acDeleteUserDefinedUserSymbol, acAssignMode})
        tbSection->addAction(a);
    // The toolbar makes its own button for an action, so the button can be fetched only after
    // addAction has run.
    tbAssignSymbol = qobject_cast<QToolButton *>(tbSection->widgetForAction(acAssignMode));
    if (tbAssignSymbol)
        tbAssignSymbol->setObjectName(QStringLiteral("tbAssignSymbol"));

    // Makes a toolbar button that opens its menu at once on a click. Menu is a reference to the
    // member, so the menu is stored there and can be filled further down.
    const auto dropDown = [&](const char *Name, const char *Caption, const char *Hint, QMenu *&Menu, const char *MenuName) {
        auto *button = new QToolButton(tbSection);
        button->setObjectName(QString::fromLatin1(Name));
        button->setText(ResourceString(Caption));
        button->setToolTip(ResourceString(Hint));
        button->setPopupMode(QToolButton::InstantPopup);
        Menu = new QMenu(button);
        Menu->setObjectName(QString::fromLatin1(MenuName));
        button->setMenu(Menu);
        tbSection->addWidget(button);
        return button;
    };
    tbPositioning = dropDown("tbPositioning", KV_TR_NOOP("Positioning"), KV_TR_NOOP("Positioning the symbols on assigning them to rooms."), pmnuPos, "pmnuPos");
    tbSizing = dropDown("tbSizing", KV_TR_NOOP("Size"), KV_TR_NOOP("The size of the symbols on assigning them to rooms."), pmnuSize, "pmnuSize");
    tbLayers = dropDown("tbLayers", KV_TR_NOOP("Layer"), KV_TR_NOOP("The layer the next assigned symbols is placed on."), pmnuLayers, "pmnuLayers");
    tbSection->addAction(acDisplayFormat);
    ToolButton7 = new QToolButton(tbSection);
    ToolButton7->setObjectName(QStringLiteral("ToolButton7"));
    ToolButton7->setToolTip(ResourceString("Turn layers on and off for visibility"));
    ToolButton7->setText(ResourceString("Layers"));
    tbSection->addWidget(ToolButton7);
    column->addWidget(tbSection);

    for (const TPositionAction &p : kPositions) {
        QAction *a = action(p.Name, p.Caption);
        a->setData(p.Tag);
        a->setCheckable(true);
        pmnuPos->addAction(a);
        PositionActions.push_back(a);
        // The tag is copied into the lambda, which outlives the loop.
        connect(a, &QAction::triggered, this, [this, tag = p.Tag] { SetPositioning(tag); });
    }
    for (int tag = 1; tag <= 11; ++tag) {
        // Made without a caption, since the text needs the number and is set on the next line from
        // a translated pattern.
        QAction *a = action(QStringLiteral("acSize%1").arg(tag).toLatin1().constData(), "");
        a->setText(ResourceString("Size %1").arg(tag));
        a->setData(tag);
        a->setCheckable(true);
        pmnuSize->addAction(a);
        SizeActions.push_back(a);
        connect(a, &QAction::triggered, this, [this, tag] { SetSymbolSize(SizeOfTag(tag)); });
    }
    for (int tag = 1; tag <= 9; ++tag) {
        QAction *a = action(QStringLiteral("acLayer%1").arg(tag).toLatin1().constData(), "");
        a->setText(ResourceString("Layer %1").arg(tag));
        a->setData(tag);
        a->setCheckable(true);
        pmnuLayers->addAction(a);
        LayerActions.push_back(a);
        connect(a, &QAction::triggered, this, [this, tag] { SetLayer(tag); });
    }
    // SetSymbolSize changes the check marks but not the entry images, and layer names can change
    // between two openings. Both menus are therefore refreshed just before they show.
    connect(pmnuSize, &QMenu::aboutToShow, this, [this] { refreshSizeMenu(); });
    connect(pmnuLayers, &QMenu::aboutToShow, this, [this] { refreshLayerMenu(); });

    auto *search = new QWidget(this);
    auto *searchRow = new QHBoxLayout(search);
    searchRow->setContentsMargins(2, 0, 2, 0);
    edSearchField = new QLineEdit(search);
    edSearchField->setObjectName(QStringLiteral("edSearchField"));
    edSearchField->installEventFilter(this);
    SpeedButton1 = new QToolButton(search);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setDefaultAction(acSearch);
    searchRow->addWidget(edSearchField, 1);
    searchRow->addWidget(SpeedButton1);
    column->addWidget(search);

    PanelFrameList = new QWidget(this);
    PanelFrameList->setObjectName(QStringLiteral("PanelFrameList"));
    PanelFrameList->setFocusPolicy(Qt::StrongFocus);
    auto *panels = new QVBoxLayout(PanelFrameList);
    panels->setContentsMargins(0, 0, 0, 0);
    panels->setSpacing(0);
    // The stretch stays the last item and takes the unused height, so collapsed panels gather at
    // the top. AddCategoryPanel inserts in front of it.
    panels->addStretch();
    // Lets eventFilter see the list's resize, which changes the height an open panel may take.
    PanelFrameList->installEventFilter(this);
    column->addWidget(PanelFrameList, 1);

    pnPreview = new QFrame(this);
    pnPreview->setObjectName(QStringLiteral("pnPreview"));
    pnPreview->setFixedSize(128, 128);
    pnPreview->setAutoFillBackground(true);
    QPalette white = pnPreview->palette();
    white.setColor(QPalette::Window, Qt::white);
    pnPreview->setPalette(white);
    imPreview = new QLabel(pnPreview);
    imPreview->setObjectName(QStringLiteral("imPreview"));
    imPreview->setGeometry(4, 4, 120, 120);
    imPreview->setScaledContents(true);
    pnPreview->hide();

    // A click has already toggled the action when this runs. SetPlacing then takes the check back
    // if the user lacks the right.
    connect(acAssignMode, &QAction::triggered, this, [this](bool On) { SetPlacing(On); });
    connect(ToolButton7, &QToolButton::clicked, this, [this] {
        // The dialog gets a callback that repaints the drawing, so it needs to know nothing of the
        // drawing itself.
        TFormVisibleSymbolLayers dialog(this, [] { CAD_Repaint(true, QStringLiteral("VisibleSymbolLayers")); });
        dialog.exec();
    });
    connect(acOpenFile, &QAction::triggered, this, [this] { openFile(); });
    connect(acDeleteUserDefinedUserSymbol, &QAction::triggered, this, [this] {
        // Library panels are left alone: deletion goes through only when the panel opened last is
        // the quick-access one.
        if (m_currentPanel && m_currentPanel->IsQuickAccess())
            m_currentPanel->DeleteSelected();
        updateActions();
    });
    connect(acDisplayFormat, &QAction::triggered, this, [this] {
        // The flag is kept as well as passed on, so that a panel added later starts in the same
        // format.
        m_compact = !m_compact;
        for (TFrameCategoryButtons *panel : m_panels)
            panel->SetDisplayFormat(m_compact);
    });
    connect(acSearch, &QAction::triggered, this, [this] { searchAction(); });
    // textEdited comes from the user's typing and not from setText, so putting the placeholder in
    // or clearing it starts no search. updateActions runs first because the test below relies on a
    // fresh enabled state of acSearch.
    connect(edSearchField, &QLineEdit::textEdited, this, [this] {
        updateActions();
        if (edSearchField->hasFocus() && acSearch->isEnabled())
            searchAction();
    });

    edSearchField->setText(SearchPlaceholder());
    edSearchField->setStyleSheet(QStringLiteral("color: silver"));
    // Start values go through the setters so that check marks and images agree with the fields.
    // The registry is read after them and overrides what it holds; the layer is not stored and
    // starts at 1.
    SetSymbolSize(15);
    SetPositioning(9);
    SetLayer(1);
    LoadRegistrySettings();
    updateActions();
}

// The body runs before the Qt children are destroyed and while the object name is still there,
// which the registry key needs.
TFrameSymbolList::~TFrameSymbolList() { SaveRegistrySettings(); }

// ---- panels ---------------------------------------------------------------------------------------

TFrameCategoryButtons *TFrameSymbolList::LoadCategories(bool LoadButtons)
{
    if (m_loaded)
        return nullptr;
    const QStringList categories = m_loader.ReadCategories();
    // -1 is the category number of the quick-access panel, and FindPanel(-1) relies on it. Being
    // added first, the panel stands at the top and is the first one searched.
    TFrameCategoryButtons *quick = AddCategoryPanel(-1, true);
    quick->LoadQuickAccess();
    for (const QString &line : categories) {
        bool ok = false;
        // A line has the form number=caption: "12=Doors" gives category 12 with the caption
        // "Doors". Without "=" the index is -1, so left(-1) and mid(0) both return the whole line,
        // and "12" becomes category 12 with the caption "12". A line whose left part is no number
        // is skipped.
        const int eq = line.indexOf(u'=');
        const int number = line.left(eq).toInt(&ok);
        if (ok)
            AddCategoryPanel(number, LoadButtons, line.mid(eq + 1));
    }
    m_loaded = true;
    updateActions();
    return quick;
}

// Wires a new panel to the page and appends it. The callbacks, preview and format are in place
// before any buttons are loaded. With LoadButtons false the buttons wait until something asks for
// them, as SearchNext does through EnsureLoaded.
TFrameCategoryButtons *TFrameSymbolList::AddCategoryPanel(int Category, bool LoadButtons, const std::optional<QString> &Caption)
{
    auto *panel = new TFrameCategoryButtons(m_loader, PanelFrameList);
    panel->setObjectName(QStringLiteral("CatButtons%1").arg(children().size()));
    auto *layout = static_cast<QVBoxLayout *>(PanelFrameList->layout());
    // The number of panels so far is the index just in front of the stretch. The widget is
    // therefore inserted before the panel joins m_panels.
    layout->insertWidget(int(m_panels.size()), panel);
    panel->OnSymbolClicked = [this](TFrameCategoryButtons *Panel, TFrameCategoryButtons::TPlace) { SymbolClicked(Panel); };
    panel->OnHeaderClicked = [this](TFrameCategoryButtons *Panel) { headerClicked(Panel); };
    panel->SetPreview(pnPreview, imPreview);
    panel->SetCategory(Category, Caption);
    panel->SetDisplayFormat(m_compact);
    if (LoadButtons)
        panel->LoadButtons(Category, true);
    m_panels.push_back(panel);
    return panel;
}

// Uses the present heights, so other panels must be collapsed before the call. With a list of 600
// pixels and five other panels of 20 the result is 600 - 100 - 5 = 495. It can be negative when
// the list is very low.
int TFrameSymbolList::GetFreeHeight(const TFrameCategoryButtons *Except) const
{
    int used = 0;
    for (const TFrameCategoryButtons *panel : m_panels)
        if (panel != Except)
            used += panel->height();
    return PanelFrameList->height() - used - 5;
}

void TFrameSymbolList::CollapseAll()
{
    for (TFrameCategoryButtons *panel : m_panels)
        panel->Collapse();
}

// A panel's own height is left out of the sum, so an open panel can be given its new height
// without being collapsed first.
void TFrameSymbolList::ReexpandPanels()
{
    for (TFrameCategoryButtons *panel : m_panels)
        if (panel->IsExpanded())
            panel->Expand(GetFreeHeight(panel));
}

// Returns nullptr for an unknown category, and for each category until the panels have been made.
TFrameCategoryButtons *TFrameSymbolList::FindPanel(int Category) const
{
    for (TFrameCategoryButtons *panel : m_panels)
        if (panel->Category() == Category)
            return panel;
    return nullptr;
}

void TFrameSymbolList::headerClicked(TFrameCategoryButtons *Panel)
{
    // Must be read before CollapseAll, which would make the answer false. A click on an open
    // panel's header thus closes it, and m_currentPanel still names the panel opened last.
    const bool wasOpen = Panel->IsExpanded();
    CollapseAll();
    if (!wasOpen) {
        Panel->Expand(GetFreeHeight(Panel));
        m_currentPanel = Panel;
    }
    updateActions();
}

// ---- the chosen symbol ----------------------------------------------------------------------------

void TFrameSymbolList::SymbolClicked(TFrameCategoryButtons *Panel)
{
    TFrameCategoryButtons *quick = FindPanel(-1);
    // While the quick-access panel is the one opened last, a click adds nothing to the recent
    // group. Before LoadCategories there is no such panel and the step is skipped too.
    if (quick && quick != m_currentPanel && Panel) {
        const QString reference = Panel->ReferenceOf(Panel->SelectedItem());
        quick->AddButton(reference, reference, TFrameCategoryButtons::RecentGroup());
    }
    SetCurrentSymbol(Panel);
    updateActions();
}

// Fills or clears the three fields together, so that key, file and caption never come from
// different symbols. The key is cut out of the reference, while the file is looked up by the
// loader.
void TFrameSymbolList::SetCurrentSymbol(TFrameCategoryButtons *Panel)
{
    const bool any = Panel && Panel->SelectedItem().IsValid();
    const QString reference = any ? Panel->ReferenceOf(Panel->SelectedItem()) : QString();
    m_currentCaption = any ? Panel->CaptionOf(Panel->SelectedItem()) : QString();
    m_currentID = any ? TSymbolLoader::ExtractSymbolKey(reference) : QString();
    m_currentFile = any ? m_loader.FindSymbolFile(reference, TSymbolFileType::sftNormal) : QString();
}

bool TFrameSymbolList::CanAssign() { return TUserRights::MayWrite(TRightArea::raLevelData); }

void TFrameSymbolList::openFile()
{
    const QString path = QFileDialog::getOpenFileName(
        this, ResourceString("Open Graphics File"), QString(),
        QStringLiteral("All (*.gif *.jpg *.bmp *.ico *.emf *.wmf);;CompuServe GIF Image (*.gif);;JPEG Image File (*.jpg);;"
                       "JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)"));
    if (path.isEmpty())
        return;
    TFrameCategoryButtons *quick = FindPanel(-1);
    // Without the quick-access panel the file has no place to be listed, so the current symbol is
    // cleared instead of keeping the old one.
    if (!quick) {
        SetCurrentSymbol(nullptr);
        return;
    }
    // The entry form of the path serves as reference, caption and hint. The hint is what the
    // search below compares with.
    const QString reference = TSymbolLoader::MakeFileEntry(path);
    TFrameCategoryButtons::TPlace place = quick->AddButton(reference, reference, TFrameCategoryButtons::RecentGroup());
    m_currentCaption = reference;
    m_currentID = path;
    m_currentFile = path;
    CollapseAll();
    quick->Expand(GetFreeHeight(quick));
    if (!place.IsValid()) {
        // Already there: select the entry that holds the file.
        for (int c = 0; c < quick->Buttons()->CategoryCount() && !place.IsValid(); ++c)
            for (int i = 0; i < quick->Buttons()->ButtonCount(c); ++i)
                if (quick->Buttons()->Button({c, i}).Hint == reference)
                    place = {c, i};
    }
    quick->Select(place);
}

// ---- search ---------------------------------------------------------------------------------------

void TFrameSymbolList::searchAction()
{
    // Each request may go round the list once. Without this reset, one that follows a wrapped
    // search would stop at the end of the list.
    m_searchWrapped = false;
    SearchNext(edSearchField->text());
}

// Continues from a stored position made of panel, category and item. New text starts again at 0,
// 0, 0; the same text goes on behind the last hit. Upper case on both sides makes the match ignore
// case. Empty text would match every caption, and searchAction is kept from it by the disabled
// acSearch.
bool TFrameSymbolList::SearchNext(const QString &Text)
{
    if (Text != m_searchText) {
        m_searchText = Text;
        m_searchPanel = m_searchCategory = m_searchItem = 0;
    }
    const QString wanted = Text.toUpper();
    for (int p = m_searchPanel; p < int(m_panels.size()); ++p) {
        TFrameCategoryButtons *panel = m_panels[size_t(p)];
        // Buttons may not have been loaded yet, and an unloaded panel would have nothing to
        // compare.
        panel->EnsureLoaded();
        const components::TCategoryButtons *buttons = panel->Buttons();
        // The stored category and item apply just to the panel where the last search stopped;
        // later panels and categories are read from 0. After a hit at category 1, item 4, the next
        // call starts at category 1, item 5.
        const bool first = p == m_searchPanel;
        for (int c = first ? m_searchCategory : 0; c < buttons->CategoryCount(); ++c) {
            const bool firstCategory = first && c == m_searchCategory;
            for (int i = firstCategory ? m_searchItem : 0; i < buttons->ButtonCount(c); ++i) {
                if (!buttons->Button({c, i}).Caption.toUpper().contains(wanted))
                    continue;
                m_searchPanel = p;
                m_searchCategory = c;
                CollapseAll();
                panel->Expand(GetFreeHeight(panel));
                panel->Select({c, i});
                SetCurrentSymbol(panel);
                // One past the hit, so the next call does not find it again. If it was the last
                // item of its category, the inner loop ends at once and the next category follows.
                m_searchItem = i + 1;
                updateActions();
                return true;
            }
        }
    }
    // The end was reached twice, so no caption matches. On the first time the position goes back
    // to the start and the method calls itself once; the flag stops a second round.
    if (m_searchWrapped)
        return false;
    m_searchWrapped = true;
    m_searchPanel = m_searchCategory = m_searchItem = 0;
    return SearchNext(Text);
}

// ---- size, positioning, layer ---------------------------------------------------------------------

double TFrameSymbolList::SizeOfTag(int Tag)
{
    static constexpr double sizes[] = {5, 7.5, 10, 12.5, 15, 20, 25, 35, 50, 75, 100};
    return Tag >= 1 && Tag <= 11 ? sizes[Tag - 1] : 10;
}

// The exact comparison works because the table holds wholes and halves, which a double stores
// without rounding. Size 15 gives tag 5. A size outside the table, such as 18, falls back to 1.
int TFrameSymbolList::SizeIndexOf(double Size)
{
    for (int tag = 1; tag <= 15; ++tag)
        if (SizeOfTag(tag) == Size)
            return tag;
    return 1;
}

int TFrameSymbolList::ImageIndexOf(const QObject *Object)
{
    const QVariant index = Object ? Object->property("imageIndex") : QVariant();
    return index.isValid() ? index.toInt() : -1;
}

// The index is kept as a property so that ImageIndexOf can return it. An index outside the images,
// such as -1, sets an empty icon and so removes the picture. Object must not be null.
void TFrameSymbolList::setImage(QObject *Object, int Index)
{
    Object->setProperty("imageIndex", Index);
    const QIcon icon = Index >= 0 && Index < int(m_images.size()) ? m_images[size_t(Index)] : QIcon();
    if (auto *a = qobject_cast<QAction *>(Object))
        a->setIcon(icon);
    else if (auto *b = qobject_cast<QToolButton *>(Object))
        b->setIcon(icon);
}

// An unlisted size is kept as it is, with no menu entry checked. For size 15 the toolbar button
// shows image 5 + 15 = 20.
void TFrameSymbolList::SetSymbolSize(double Size)
{
    m_symbolSize = Size;
    for (QAction *a : SizeActions)
        a->setChecked(SizeOfTag(tagOf(a)) == Size);
    setImage(tbSizing, SizeIndexOf(Size) + kSizeImageBase);
}

// The current size is shown without an image. With size 15, the entry of tag 5 gets -1 and that of
// tag 4 gets 19.
void TFrameSymbolList::refreshSizeMenu()
{
    for (QAction *a : SizeActions)
        setImage(a, SizeOfTag(tagOf(a)) == m_symbolSize ? -1 : tagOf(a) + kSizeImageBase);
}

// Clamping keeps the value a valid index into the ten images, also when it comes from the
// registry: 12 becomes 9, and the button shows image 14.
void TFrameSymbolList::SetPositioning(int Position)
{
    m_positioning = std::clamp(Position, 0, 9);
    // Even positions have no action of their own: "No Alignment" stands for them.
    const int shown = m_positioning % 2 == 0 ? 0 : m_positioning;
    for (QAction *a : PositionActions) {
        setImage(a, tagOf(a) == shown ? -1 : kPositionImage[tagOf(a)]);
        // A click on a checkable entry toggles it, so choosing the current one again would uncheck
        // it. Setting the state of all entries here restores it.
        a->setChecked(tagOf(a) == m_positioning);
    }
    setImage(tbPositioning, kPositionImage[m_positioning]);
}

void TFrameSymbolList::SetLayer(int Layer)
{
    m_layer = std::clamp(Layer, 1, 9);
    for (QAction *a : LayerActions)
        a->setChecked(tagOf(a) == m_layer);
    refreshLayerMenu();
}

void TFrameSymbolList::refreshLayerMenu()
{
    const TDBSymbolLayer *layers = symbolLayers();
    for (QAction *a : LayerActions) {
        // Without layer settings the entries keep the "Layer 1" style of text from the
        // constructor.
        if (layers)
            a->setText(layers->GetLayerName(tagOf(a)));
        setImage(a, tagOf(a) == m_layer ? -1 : tagOf(a) + kLayerImageBase);
    }
    setImage(tbLayers, m_layer + kLayerImageBase);
}

// ---- placing --------------------------------------------------------------------------------------

bool TFrameSymbolList::IsPlacingSymbol() const
{
    // The right is asked again here: the drawing places symbols on this answer.
    return isVisible() && PanelFrameList->isVisible() && PanelFrameList->isEnabled() && acAssignMode->isChecked() && CanAssign();
}

// Switching on without the right leaves the action unchecked and calls nobody. setChecked does not
// emit triggered, so this does not call itself through the connection.
void TFrameSymbolList::SetPlacing(bool On)
{
    acAssignMode->setChecked(On && CanAssign());
    if (acAssignMode->isChecked() && OnStartPlacing)
        OnStartPlacing();
}

// Asks for the right anew, and ends placing if it has been lost. It must be called after any
// change to the selection, the open panel or the search text, since other code trusts the enabled
// states.
void TFrameSymbolList::updateActions()
{
    const bool mayWrite = CanAssign();
    acAssignMode->setEnabled(mayWrite);
    if (!mayWrite)
        acAssignMode->setChecked(false);
    acDeleteUserDefinedUserSymbol->setEnabled(m_currentPanel && m_currentPanel->IsQuickAccess() && m_currentPanel->SelectedItem().IsValid());
    const QString text = edSearchField->text();
    acSearch->setEnabled(!text.isEmpty() && text != SearchPlaceholder());
}

// ---- registry -------------------------------------------------------------------------------------

void TFrameSymbolList::LoadRegistrySettings()
{
    // Both values go through the setters, so the widgets follow and the position is clamped. If
    // reading the size fails, a position read before it stays applied.
    try {
        TRegistry registry;
        if (!registry.OpenKeyReadOnly(registryKey(objectName())))
            return;
        if (registry.ValueExists(QStringLiteral("Symbol Positioning")))
            SetPositioning(registry.ReadInteger(QStringLiteral("Symbol Positioning")));
        if (registry.ValueExists(QStringLiteral("Symbol Size")))
            SetSymbolSize(registry.ReadFloat(QStringLiteral("Symbol Size")));
    } catch (const Exception &) {
        // Unreadable values keep the start values.
    }
}

void TFrameSymbolList::SaveRegistrySettings() const
{
    // This runs from the destructor, where an escaping exception would end the program.
    try {
        TRegistry registry;
        if (!registry.OpenKey(registryKey(objectName()), true))
            return;
        registry.WriteInteger(QStringLiteral("Symbol Positioning"), m_positioning);
        registry.WriteFloat(QStringLiteral("Symbol Size"), m_symbolSize);
    } catch (const Exception &) {
        // The settings are a convenience; a registry that cannot be written loses only them.
    }
}

// ---- events ---------------------------------------------------------------------------------------

bool TFrameSymbolList::eventFilter(QObject *Watched, QEvent *Event)
{
    // While the field has the focus the placeholder is gone; leaving it empty brings the
    // placeholder back in silver. updateActions follows both changes, as they decide whether
    // acSearch is enabled.
    if (Watched == edSearchField) {
        if (Event->type() == QEvent::FocusIn && edSearchField->text() == SearchPlaceholder()) {
            edSearchField->clear();
            edSearchField->setStyleSheet(QString());
            updateActions();
        } else if (Event->type() == QEvent::FocusOut && edSearchField->text().isEmpty()) {
            edSearchField->setText(SearchPlaceholder());
            edSearchField->setStyleSheet(QStringLiteral("color: silver"));
            updateActions();
        } else if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(Event)->key() == Qt::Key_F3) {
            if (acSearch->isEnabled())
                searchAction();
            // F3 is consumed even when there is nothing to search for, so it does not travel on to
            // other widgets.
            return true;
        }
    }
    if (Watched == PanelFrameList && Event->type() == QEvent::Resize)
        ReexpandPanels();
    return QFrame::eventFilter(Watched, Event);
}

} // namespace kv
