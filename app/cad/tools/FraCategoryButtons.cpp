/*
 * Shows one symbol category as a header that expands into grouped buttons, with a delayed picture
 * preview beside the cursor. Buttons are read on the first expansion, and a button's hint holds
 * the symbol reference from which clicks and previews find their file. Mouse events arrive through
 * the callbacks of the button list and the event filter, and meet in clicked and hot. The
 * quick-access category differs: it starts with two empty groups, gains buttons through AddButton,
 * and its saved group is written back after a drop or a deletion.
 */
#include "app/cad/tools/FraCategoryButtons.h"

#include "platform/rtl/Translate.h"

#include <QCursor>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace kv {

// These two captions also serve as keys: AddButton and SaveQuickAccess find a group by comparing
// its caption, so the text must equal what LoadButtons put into the panel.
QString TFrameCategoryButtons::RecentGroup() { return ResourceString("Recent/Present"); }
QString TFrameCategoryButtons::SavedGroup() { return ResourceString("Quick Access (Saved)"); }

namespace {
const QColor kMoneyGreen(0xC0, 0xDC, 0xC0);
}

TFrameCategoryButtons::TFrameCategoryButtons(TSymbolLoader Loader, QWidget *Parent) : QFrame(Parent), m_loader(std::move(Loader))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    PanelHeader = new QLabel(this);
    PanelHeader->setObjectName(QStringLiteral("PanelHeader"));
    PanelHeader->setFixedHeight(HeaderHeight - 1);
    PanelHeader->setAutoFillBackground(true);
    QPalette header = PanelHeader->palette();
    header.setColor(QPalette::Window, kMoneyGreen);
    PanelHeader->setPalette(header);
    PanelHeader->setFrameShape(QFrame::Panel);
    PanelHeader->setFrameShadow(QFrame::Raised);
    PanelHeader->installEventFilter(this);
    CategoryButtons = new components::TCategoryButtons(this);
    CategoryButtons->setObjectName(QStringLiteral("CategoryButtons"));
    CategoryButtons->setContextMenuPolicy(Qt::CustomContextMenu);
    // In a scroll area the mouse events go to the viewport, so the filter sits there; tracking
    // delivers moves without a pressed button, which hovering needs.
    CategoryButtons->viewport()->installEventFilter(this);
    CategoryButtons->viewport()->setMouseTracking(true);
    column->addWidget(PanelHeader);
    column->addWidget(CategoryButtons, 1);

    Timer1.setInterval(250);
    // One shot per hover: hot starts the timer again for a new button, so the preview appears
    // after the cursor has stayed on one button for 250 ms.
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, [this] { ShowPreview(); });

    CategoryButtons->OnMouseDown = [this](Qt::MouseButton Button, QPoint Point) {
        const TPlace place = CategoryButtons->ButtonAt(Point);
        if (Button == Qt::LeftButton && place.IsValid())
            clicked(place);
    };
    CategoryButtons->OnHotButton = [this](TPlace Place) { hot(Place); };
    // A drop may have changed the order or the group of a button, so the saved list is written
    // again.
    CategoryButtons->OnDropped = [this](int, TPlace) {
        if (IsQuickAccess())
            SaveQuickAccess();
    };

    PopupMenu1 = new QMenu(this);
    QAction *deleteButton = PopupMenu1->addAction(ResourceString("Delete"));
    deleteButton->setObjectName(QStringLiteral("miDeletebutton"));
    connect(deleteButton, &QAction::triggered, this, [this] {
        // The menu is opened with popup, which returns at once, so the place under the right click
        // is selected again before the deletion acts on the selection.
        Select(m_remembered);
        DeleteSelected();
    });
    // Only a button of the quick-access panel can be deleted.
    connect(CategoryButtons, &QWidget::customContextMenuRequested, this, [this](QPoint Point) {
        const TPlace place = CategoryButtons->ButtonAt(CategoryButtons->viewport()->mapFrom(CategoryButtons, Point));
        if (!IsQuickAccess() || !place.IsValid())
            return;
        m_remembered = place;
        Select(place);
        PopupMenu1->popup(CategoryButtons->mapToGlobal(Point));
    });
    Collapse();
}

TFrameCategoryButtons::~TFrameCategoryButtons() = default;

// A given Caption wins even when the category stays the same. The text is kept in m_caption
// because hot overwrites the header with a button's caption and has to restore it.
void TFrameCategoryButtons::SetCategory(int Category, const std::optional<QString> &Caption)
{
    // A caption already known is not looked up again.
    if (Category != m_category || m_caption.isNull() || Caption)
        m_caption = Caption ? *Caption : m_loader.GetCategoryName(Category);
    m_category = Category;
    PanelHeader->setText(m_caption);
}

// Returns the picture's index in m_images, or -1 for a button without one. Pictures are appended,
// so indexes held by existing buttons stay valid until LoadButtons clears buttons and pictures
// together. The caller has to pass m_images to SetImages before a new picture can show.
int TFrameCategoryButtons::addImage(const QString &File, TSymbolFileType Kind)
{
    QImage picture; // a missing file gives a null picture
    try {
        picture = TSymbolLoader::LoadPicture(Kind, File);
    } catch (const EInvalidGraphic &) {
        return -1; // an undecodable picture gives a button without one
    }
    if (picture.isNull())
        return -1;
    m_images.emplace_back(QPixmap::fromImage(picture));
    return int(m_images.size()) - 1;
}

// Returns false when there is no symbol library; an empty or unreadable category still counts as
// loaded.
bool TFrameCategoryButtons::LoadButtons(int Category, bool ClearFirst)
{
    SetCategory(Category);
    if (ClearFirst) {
        CategoryButtons->ClearCategories();
        m_images.clear();
        CategoryButtons->SetImages({});
        // The old selection points into the buttons just removed.
        m_selected = {};
    }
    // Set before the library test, so EnsureLoaded does not try again after a missing library; a
    // direct call still does.
    m_loaded = true;
    if (!m_loader.LibraryExists())
        return false;
    if (IsQuickAccess()) {
        CategoryButtons->AddCategory(RecentGroup(), kMoneyGreen);
        CategoryButtons->AddCategory(SavedGroup(), kMoneyGreen);
        return true;
    }
    QStringList groups, names;
    try {
        groups = m_loader.ReadGroups(Category);
        names = m_loader.ReadSymbolNames(Category);
    } catch (const Exception &) {
        return true; // a line without a category number: the panel stays empty
    }
    for (const QString &group : groups) {
        const int eq = group.indexOf(u'=');
        // A group line "00101=Doors" gets the caption "00101  Doors" and takes the names whose
        // first five characters are "00101".
        const int index = CategoryButtons->AddCategory(group.left(eq) + QStringLiteral("  ") + group.mid(eq + 1), kMoneyGreen);
        // The loop runs over the full list for every group because the hint and file lookups take
        // n as an index into names; a filtered copy would shift it.
        for (int n = 0; n < names.size(); ++n) {
            if (names[n].left(5) != group.left(5))
                continue;
            const QString &line = names[n];
            const QString hint = TSymbolLoader::GetSymbolHint(n, names);
            const int image = addImage(m_loader.GetEntryFileName(n, TSymbolFileType::sftPreview, names), TSymbolFileType::sftPreview);
            CategoryButtons->AddButton(index, {line.mid(line.indexOf(u'=') + 1), hint, image});
        }
    }
    // The pictures go to the buttons once the whole category is read.
    CategoryButtons->SetImages(m_images);
    return true;
}

void TFrameCategoryButtons::EnsureLoaded()
{
    // Loaded once: the quick-access panel keeps the entries it gathered.
    if (!m_loaded)
        LoadButtons(m_category, true);
}

// Loading comes first, so the buttons exist when the list is shown. A Height smaller than the
// header is raised to it.
void TFrameCategoryButtons::Expand(int Height)
{
    EnsureLoaded();
    PanelHeader->setFrameShadow(QFrame::Sunken);
    setFixedHeight(std::max(Height, HeaderHeight));
    CategoryButtons->setVisible(true);
    m_expanded = true;
}

// Also the starting state set by the constructor, which leaves the category unread until something
// calls EnsureLoaded or LoadButtons.
void TFrameCategoryButtons::Collapse()
{
    PanelHeader->setFrameShadow(QFrame::Raised);
    HidePreview();
    CategoryButtons->setVisible(false);
    setFixedHeight(HeaderHeight);
    m_expanded = false;
}

// Adds one button to an existing group and returns its place. The result is an invalid place when
// no group has that caption, as before the quick-access groups are loaded, or when the group
// already holds the reference. The same reference may stand in both groups, since one group is
// searched. Nothing is saved here.
TFrameCategoryButtons::TPlace TFrameCategoryButtons::AddButton(const QString &Reference, const QString &Caption, const QString &Group)
{
    int category = -1;
    for (int c = 0; c < CategoryButtons->CategoryCount(); ++c)
        if (CategoryButtons->CategoryCaption(c) == Group)
            category = c;
    if (category < 0)
        return {};
    for (int i = 0; i < CategoryButtons->ButtonCount(category); ++i)
        if (CategoryButtons->Button({category, i}).Hint == Reference)
            return {};
    const int image = addImage(m_loader.FindSymbolFile(Reference, TSymbolFileType::sftNormal), TSymbolFileType::sftNormal);
    if (image >= 0)
        CategoryButtons->SetImages(m_images);
    return CategoryButtons->AddButton(category, {Caption, Reference, image});
}

// A stored entry serves as both reference and caption. Calling this again adds no duplicates,
// because AddButton rejects a reference the saved group already has.
void TFrameCategoryButtons::LoadQuickAccess()
{
    EnsureLoaded();
    for (const QString &entry : LoadQuickAccessSymbols())
        AddButton(entry, entry, SavedGroup());
}

// Stores the captions of the saved group in their shown order; the recent group is left out.
// Without a saved group an empty list is passed on.
void TFrameCategoryButtons::SaveQuickAccess()
{
    QStringList captions;
    for (int c = 0; c < CategoryButtons->CategoryCount(); ++c)
        if (CategoryButtons->CategoryCaption(c) == SavedGroup())
            for (int i = 0; i < CategoryButtons->ButtonCount(c); ++i)
                captions << CategoryButtons->Button({c, i}).Caption;
    TSymbolLoader::SaveQuickAccessSymbols(captions);
}

bool TFrameCategoryButtons::DeleteSelected()
{
    if (!IsQuickAccess() || !m_selected.IsValid())
        return false;
    CategoryButtons->TakeButton(m_selected);
    // Removing a button moves the later ones up, so both remembered places would now mean another
    // button. Clearing m_hot also lets hot react to the button that moved under the cursor.
    m_selected = {};
    m_hot = {};
    SaveQuickAccess();
    return true;
}

// A place that is invalid or past the end of its group clears the selection instead.
void TFrameCategoryButtons::Select(TPlace Place)
{
    m_selected = Place.IsValid() && Place.Index < CategoryButtons->ButtonCount(Place.Category) ? Place : TPlace{};
    CategoryButtons->SetSelected(m_selected);
    if (m_selected.IsValid())
        CategoryButtons->ScrollIntoView(m_selected);
}

QString TFrameCategoryButtons::ReferenceOf(TPlace Place) const { return CategoryButtons->Button(Place).Hint; }
QString TFrameCategoryButtons::CaptionOf(TPlace Place) const { return CategoryButtons->Button(Place).Caption; }

// The Last fields are filled before the callback runs, so its receiver can read the clicked symbol
// from them; keep the call last.
void TFrameCategoryButtons::clicked(TPlace Place)
{
    HidePreview();
    Select(Place);
    const QString reference = ReferenceOf(Place);
    LastCaption = CaptionOf(Place);
    LastKind = TSymbolLoader::GetEntryKind(reference);
    LastSymbolID = TSymbolLoader::ExtractSymbolKey(reference);
    LastFile = m_loader.FindSymbolFile(reference, TSymbolFileType::sftNormal);
    if (OnSymbolClicked)
        OnSymbolClicked(this, Place);
}

void TFrameCategoryButtons::hot(TPlace Place)
{
    // Without this return, repeated reports of the same button would restart the timer and the
    // preview would be put off while the mouse moves.
    if (Place == m_hot)
        return;
    m_hot = Place;
    HidePreview();
    if (Place.IsValid()) {
        PanelHeader->setText(CaptionOf(Place));
        Timer1.start();
    } else {
        PanelHeader->setText(m_caption);
        Timer1.stop();
    }
}

void TFrameCategoryButtons::SetPreview(QWidget *Panel, QLabel *Image)
{
    m_previewPanel = Panel;
    m_previewImage = Image;
}

void TFrameCategoryButtons::ShowPreview()
{
    Timer1.stop();
    if (!m_previewPanel || !m_previewImage || !m_hot.IsValid())
        return;
    QWidget *page = m_previewPanel->parentWidget();
    // Moving a child widget takes coordinates of its parent, so the cursor is mapped into the page
    // that holds the panel.
    const QPoint cursor = page ? page->mapFromGlobal(QCursor::pos()) : QPoint();
    // The panel goes to the upper left of the cursor, or below it when there is no room above.
    // With a 200 by 150 panel and the cursor at (500, 100), left is 295; top would be -55, so it
    // becomes 105.
    const int left = std::max(1, cursor.x() - m_previewPanel->width() - 5);
    int top = cursor.y() - 5 - m_previewPanel->height();
    if (top < 0)
        top = cursor.y() + 5;
    m_previewPanel->move(left, top);
    // Metafiles have no reader here: their preview stays empty.
    QImage picture;
    const QString file = m_loader.FindSymbolFile(ReferenceOf(m_hot), TSymbolFileType::sftNormal);
    if (!file.isEmpty() && QFileInfo::exists(file)) {
        try {
            // The full symbol file is read here, not the small preview file used for the buttons.
            // If it cannot be decoded, picture stays null and the panel appears with its image
            // label hidden.
            picture = TSymbolLoader::LoadPicture(TSymbolFileType::sftPreview, file);
        } catch (const EInvalidGraphic &) {
        }
    }
    m_previewImage->setPixmap(QPixmap::fromImage(picture));
    m_previewImage->setVisible(!picture.isNull());
    m_previewPanel->show();
    m_previewPanel->raise();
    CategoryButtons->setFocus();
}

void TFrameCategoryButtons::HidePreview()
{
    if (m_previewPanel)
        m_previewPanel->hide();
}

void TFrameCategoryButtons::SetDisplayFormat(bool Compact) { CategoryButtons->SetButtonHeight(Compact ? 22 : 40); }

bool TFrameCategoryButtons::eventFilter(QObject *Watched, QEvent *Event)
{
    // Qt reports the second press of a quick pair as a double click, so both types count as header
    // clicks. Presses of other buttons are swallowed without calling the callback.
    if (Watched == PanelHeader && (Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonDblClick)) {
        if (static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton && OnHeaderClicked)
            OnHeaderClicked(this);
        return true;
    }
    if (Watched == CategoryButtons->viewport()) {
        if (Event->type() == QEvent::MouseMove) {
            const TPlace place = CategoryButtons->ButtonAt(static_cast<QMouseEvent *>(Event)->position().toPoint());
            // Handles moves over the gaps between buttons: the header gets its category caption
            // back and a pending preview is cancelled.
            if (!place.IsValid())
                hot({});
        } else if (Event->type() == QEvent::Leave) {
            hot({});
            // Needed besides hot, which returns early when no button was hot and would then leave
            // an open preview standing.
            HidePreview();
        }
    }
    return QFrame::eventFilter(Watched, Event);
}

} // namespace kv
