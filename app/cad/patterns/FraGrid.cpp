/*
 * Edits the look of one pattern through a working copy that lives as long as the frame. LoadGrid
 * copies a pattern in, ShowGrid spreads its values over the radio buttons, colours, tile buttons
 * and picture, and GetEditedGrid writes the edited look back into the copy. In between, the
 * checked radio button, the two colours, the selected tile and the loaded picture are the editing
 * state, and BuildBitmap turns them into an image. Handlers change that state first, then call
 * changed, which redraws the example and raises OnChange. After a switch of look, enableControls
 * has to run before the redraw, because RedrawExample reads the enabled state of a button.
 */
#include "app/cad/patterns/FraGrid.h"

#include "app/components/values/BitBtnEx.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/core/DataBaseTable.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv {

namespace {

// Rows of each tile, top row first; the most significant bit is the leftmost pixel.
constexpr std::uint16_t Tiles[GridTileCount][16] = {
    {0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100},
    {0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0xFFFF, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000},
    {0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0xFFFF, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100},
    {0x8000, 0x4000, 0x2000, 0x1000, 0x0800, 0x0400, 0x0200, 0x0100, 0x0080, 0x0040, 0x0020, 0x0010, 0x0008, 0x0004, 0x0002, 0x0001},
    {0x0001, 0x0002, 0x0004, 0x0008, 0x0010, 0x0020, 0x0040, 0x0080, 0x0100, 0x0200, 0x0400, 0x0800, 0x1000, 0x2000, 0x4000, 0x8000},
    {0x8001, 0x4002, 0x2004, 0x1008, 0x0810, 0x0420, 0x0240, 0x0180, 0x0180, 0x0240, 0x0420, 0x0810, 0x1008, 0x2004, 0x4002, 0x8001},
    {0x0000, 0x0100, 0x0380, 0x07C0, 0x0D60, 0x1930, 0x3118, 0x7FFC, 0x3118, 0x1930, 0x0D60, 0x07C0, 0x0380, 0x0100, 0x0000, 0x0000},
    {0x0000, 0x0000, 0x1800, 0x3C00, 0x3C00, 0x1800, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000},
    {0x01C0, 0x01C0, 0x01C0, 0x01C0, 0x01C0, 0x01C0, 0x01C0, 0x01C0, 0x01C0, 0x01C0, 0x01C0, 0x01C0, 0x01C0, 0x01C0, 0x01C0, 0x01C0},
    {0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0xFFFF, 0xFFFF, 0xFFFF, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000},
    {0x0404, 0x0404, 0x0404, 0x0404, 0x0404, 0xFFFF, 0x0404, 0x0404, 0x0404, 0x0404, 0x0404, 0x0404, 0x0404, 0xFFFF, 0x0404, 0x0404},
    {0xC001, 0xE000, 0x7000, 0x3800, 0x1C00, 0x0E00, 0x0700, 0x0380, 0x01C0, 0x00E0, 0x0070, 0x0038, 0x001C, 0x000E, 0x0007, 0x8003},
    {0x8003, 0x0007, 0x000E, 0x001C, 0x0038, 0x0070, 0x00E0, 0x01C0, 0x0380, 0x0700, 0x0E00, 0x1C00, 0x3800, 0x7000, 0xE000, 0xC001},
    {0x8282, 0x4444, 0x2828, 0x1010, 0x2828, 0x4444, 0x8282, 0x0101, 0x8282, 0x4444, 0x2828, 0x1010, 0x2828, 0x4444, 0x8282, 0x0101},
    {0x8001, 0x2004, 0x700E, 0x381C, 0x1C38, 0x0E70, 0x0420, 0x0180, 0x0180, 0x0420, 0x0E70, 0x1C38, 0x381C, 0x700E, 0x2004, 0x8001},
    {0x0000, 0x0000, 0x1818, 0x3C3C, 0x3C3C, 0x1818, 0x0000, 0x0000, 0x0000, 0x0000, 0x1818, 0x3C3C, 0x3C3C, 0x1818, 0x0000, 0x0000},
    {0x0303, 0x0303, 0x0303, 0x0303, 0x0303, 0x0303, 0x0303, 0x0303, 0x0303, 0x0303, 0x0303, 0x0303, 0x0303, 0x0303, 0x0303, 0x0303},
    {0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0xFFFF, 0xFFFF, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0xFFFF, 0xFFFF},
    {0x2108, 0x2108, 0xFFFF, 0x2108, 0x2108, 0x2108, 0x2108, 0x2108, 0xFFFF, 0x2108, 0x2108, 0x2108, 0x2108, 0xFFFF, 0x2108, 0x2108},
    {0x8181, 0xC0C0, 0x6060, 0x3030, 0x1818, 0x0C0C, 0x0606, 0x0303, 0x8181, 0xC0C0, 0x6060, 0x3030, 0x1818, 0x0C0C, 0x0606, 0x0303},
    {0x0303, 0x0606, 0x0C0C, 0x1818, 0x3030, 0x6060, 0xC0C0, 0x8181, 0x0303, 0x0606, 0x0C0C, 0x1818, 0x3030, 0x6060, 0xC0C0, 0x8181},
    {0x0841, 0x94A2, 0x6314, 0x6308, 0x9494, 0x0863, 0x1463, 0xA294, 0x4108, 0xA294, 0x1463, 0x0863, 0x9494, 0x6308, 0x6314, 0x94A2},
    {0x0000, 0x0000, 0x03C0, 0x0FF0, 0x1C38, 0x1818, 0x300C, 0x300C, 0x300C, 0x300C, 0x1818, 0x1C38, 0x0FF0, 0x03C0, 0x0000, 0x0000},
    {0xC3C3, 0x8181, 0x1818, 0x3C3C, 0x3C3C, 0x1818, 0x8181, 0xC3C3, 0xC3C3, 0x8181, 0x1818, 0x3C3C, 0x3C3C, 0x1818, 0x8181, 0xC3C3},
};

// The colour covers 14 x 14 of the 16 x 16 pixels, which leaves a transparent margin of one pixel
// around it.
QPixmap swatchPixmap(QColor Color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(1, 1, 14, 14, Color);
    return pixmap;
}

// The header of a section: a bold caption that chooses the section's look when clicked.
QLabel *sectionHeader(const QString &Caption, QWidget *Parent)
{
    auto *label = new QLabel(Caption, Parent);
    // A label does not paint its background role by itself; without the auto fill the Mid shade
    // would not show.
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Mid);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

QImage GridTileImage(int Number, QColor Foreground, QColor Background)
{
    // Numbers start at 1 because a grid index of 0 stands for "no tile" in ShowGrid and
    // GetEditedGrid. The table is indexed with Number - 1, so the check also keeps the access in
    // bounds.
    if (Number < 1 || Number > GridTileCount)
        return {};
    QImage image(16, 16, QImage::Format_RGB32);
    // The mask walks from the top bit to the right: at x = 7 it is 0x8000 >> 7 = 0x0100, so the
    // rows 0x0100 of tile 1 set only column 7 and give a vertical line.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixelColor(x, y, (Tiles[Number - 1][y] & (0x8000 >> x)) ? Foreground : Background);
    return image;
}

QColor GridColorToQColor(TColor Color)
{
    // Red sits in the lowest byte and blue in the third, so 0x804020 becomes red 32, green 64,
    // blue 128. Bits above the third byte are dropped, so clNone has to be tested for before the
    // conversion, as ShowGrid does.
    return QColor(int(Color & 0xFF), int((Color >> 8) & 0xFF), int((Color >> 16) & 0xFF));
}

TColor QColorToGridColor(const QColor &Color)
{
    // The inverse of GridColorToQColor: red 32, green 64, blue 128 gives 0x804020. The alpha value
    // is not carried over.
    return TColor(Color.red() | (Color.green() << 8) | (Color.blue() << 16));
}

QImage ReadPatternPicture(const QString &Path, QString &Error)
{
    QImageReader reader(Path);
    // The limit is a static setting of QImageReader, so it holds for other readers in the process
    // too, not just for this one.
    reader.setAllocationLimit(BitmapAllocationLimitMB);
    // The size comes from the file's header, so an oversized picture is turned down before its
    // pixels are decoded. A side of 1024 passes, 1025 does not. Formats that cannot tell their
    // size in advance give an invalid one and go on to the check after reading.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > MaxPatternPictureSide || size.height() > MaxPatternPictureSide)) {
        Error = ResourceString("The picture is larger than %1 x %2 pixels.").arg(MaxPatternPictureSide).arg(MaxPatternPictureSide);
        return {};
    }
    QImage image = reader.read();
    if (image.isNull()) {
        Error = ResourceString("The picture cannot be read: %1").arg(reader.errorString());
        return {};
    }
    // Repeats the check on the decoded image, for files whose size was not known beforehand.
    if (image.width() > MaxPatternPictureSide || image.height() > MaxPatternPictureSide) {
        Error = ResourceString("The picture is larger than %1 x %2 pixels.").arg(MaxPatternPictureSide).arg(MaxPatternPictureSide);
        return {};
    }
    return image;
}

TFrameGrid::TFrameGrid(TProblemDomain *Domain, QWidget *Parent) : QWidget(Parent), m_domain(Domain)
{
    setObjectName(QStringLiteral("FrameGrid"));
    setMinimumSize(226, 366);
    // The working copy exists from here on and is only refilled later, so ShowGrid and
    // GetEditedGrid use it without a null check.
    m_workingGrid = MakeOwned<TGrid>();
    m_workingGrid->SetPersistent(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);

    auto *colorHeader = sectionHeader(ResourceString("Color"), this);
    layout->addWidget(colorHeader);
    auto *colorRow = new QHBoxLayout;
    rbColor = new QRadioButton(ResourceString("Color"), this);
    rbColor->setChecked(true);
    btnColor = new QToolButton(this);
    btnColor->setText(QStringLiteral("..."));
    colorRow->addWidget(rbColor);
    colorRow->addWidget(btnColor);
    colorRow->addStretch();
    layout->addLayout(colorRow);

    auto *patternHeader = sectionHeader(ResourceString("Pattern"), this);
    layout->addWidget(patternHeader);
    rbPattern = new QRadioButton(ResourceString("Pattern"), this);
    layout->addWidget(rbPattern);
    auto *tiles = new QGridLayout;
    tiles->setSpacing(1);
    for (int i = 0; i < GridTileCount; ++i) {
        auto *button = new components::TBitBtnEx(this);
        button->setFixedSize(22, 22);
        // The tag and the object name carry the tile number from 1 to 24, whereas TileButtons is
        // indexed from 0.
        button->setProperty("tag", i + 1);
        button->setObjectName(QStringLiteral("Button%1").arg(i + 1));
        // The 16 x 16 tile is drawn at (1, 1) on a black 18 x 18 picture, which leaves a black
        // frame one pixel wide. The painter has to end before the picture is converted to a
        // pixmap.
        QImage picture(18, 18, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QPainter painter(&picture);
        painter.drawImage(1, 1, GridTileImage(i + 1, Qt::black, Qt::white));
        painter.end();
        button->setIcon(QPixmap::fromImage(picture));
        button->setIconSize(QSize(18, 18));
        TileButtons[std::size_t(i)] = button;
        // Eight buttons to a row: i = 8 (tile 9) starts row 1 and i = 23 (tile 24) ends row 2.
        tiles->addWidget(button, i / 8, i % 8);
        connect(button, &QPushButton::clicked, this, [this, i] { ButtonClick(i + 1); });
    }
    // Matches the initial value of m_selectedTile, which is 1; ButtonClick relies on that pair
    // when it releases the previous button.
    TileButtons[0]->SetDown(true);
    layout->addLayout(tiles);
    auto *colorsRow = new QHBoxLayout;
    lbBackGroundColor = new QLabel(ResourceString("Colors (F/B)"), this);
    btnFgColor = new QToolButton(this);
    btnFgColor->setText(QStringLiteral("..."));
    btnBgColor = new QToolButton(this);
    btnBgColor->setText(QStringLiteral("..."));
    btFlipColors = new QPushButton(QStringLiteral("<>"), this);
    btFlipColors->setToolTip(ResourceString("Flip the background and foreground colors"));
    btFlipColors->setFixedWidth(28);
    colorsRow->addWidget(lbBackGroundColor);
    colorsRow->addWidget(btnFgColor);
    colorsRow->addWidget(btnBgColor);
    colorsRow->addWidget(btFlipColors);
    colorsRow->addStretch();
    layout->addLayout(colorsRow);

    auto *bitmapHeader = sectionHeader(ResourceString("Bitmap"), this);
    layout->addWidget(bitmapHeader);
    auto *bitmapRow = new QHBoxLayout;
    rbBitmap = new QRadioButton(ResourceString("Bitmap"), this);
    ImageBitmap = new QLabel(this);
    ImageBitmap->setFixedSize(16, 16);
    ImageBitmap->setScaledContents(true);
    btnBrowse = new QPushButton(ResourceString("Browse..."), this);
    bitmapRow->addWidget(rbBitmap);
    bitmapRow->addWidget(ImageBitmap);
    bitmapRow->addWidget(btnBrowse);
    bitmapRow->addStretch();
    layout->addLayout(bitmapRow);

    layout->addWidget(sectionHeader(ResourceString("System relation"), this));
    auto *ownerRow = new QHBoxLayout;
    rbSystem = new QRadioButton(ResourceString("System"), this);
    rbCustomer = new QRadioButton(ResourceString("Customer"), this);
    rbSystem->setChecked(true);
    // The look and the ownership are two separate choices.
    auto *looks = new QButtonGroup(this);
    // All five radio buttons have the frame as parent, and Qt makes such siblings exclude one
    // another. Without the two groups, choosing an owner would clear the look.
    for (QRadioButton *look : {rbColor, rbPattern, rbBitmap})
        looks->addButton(look);
    auto *owners = new QButtonGroup(this);
    owners->addButton(rbSystem);
    owners->addButton(rbCustomer);
    ownerRow->addWidget(rbSystem);
    ownerRow->addWidget(rbCustomer);
    ownerRow->addStretch();
    layout->addLayout(ownerRow);

    layout->addWidget(sectionHeader(ResourceString("Example"), this));
    ImageExample = new QLabel(this);
    ImageExample->setObjectName(QStringLiteral("ImageExample"));
    ImageExample->setFixedSize(197, 48);
    ImageExample->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(ImageExample);
    layout->addStretch();
    auto *menu = new QMenu(this);
    menu->addAction(ResourceString("Change background"), this, [this] { ButtonExampBackColorClick(); });
    // The position arrives in the label's own coordinates and has to be mapped to the screen for
    // the menu.
    connect(ImageExample, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint &At) { menu->popup(ImageExample->mapToGlobal(At)); });

    // The clicked signal comes from the user or from click(), not from setChecked. ShowGrid and
    // ButtonClick can therefore check a look without running rbColorClick.
    for (QRadioButton *look : {rbColor, rbPattern, rbBitmap})
        connect(look, &QRadioButton::clicked, this, [this] { rbColorClick(); });
    connect(btnColor, &QToolButton::clicked, this, [this] { btnColorClick(); });
    // Shares the handler of btnColor, since the plain colour and the foreground of a tile are the
    // same m_fillColor.
    connect(btnFgColor, &QToolButton::clicked, this, [this] { btnColorClick(); });
    connect(btnBgColor, &QToolButton::clicked, this, [this] { tbTotalColorClick(); });
    connect(btFlipColors, &QPushButton::clicked, this, [this] { btFlipColorsClick(); });
    connect(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowseClick(); });
    colorHeader->installEventFilter(this);
    patternHeader->installEventFilter(this);
    bitmapHeader->installEventFilter(this);
    // The "look" property is what eventFilter recognises a clickable header by; the headers for
    // the system relation and the example have none and stay passive.
    colorHeader->setProperty("look", int(TLook::Color));
    patternHeader->setProperty("look", int(TLook::Pattern));
    bitmapHeader->setProperty("look", int(TLook::Bitmap));
    // Covers the children that exist at this point, so a widget created later needs its own
    // filter. The three headers already have it; installing it again does not make it run twice.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);

    setFill(m_fillColor);
    setBack(m_backColor);
    enableControls();
    RedrawExample();
}

TFrameGrid::~TFrameGrid() = default;

bool TFrameGrid::eventFilter(QObject *Watched, QEvent *Event)
{
    // "1" is the legend's assign key elsewhere; here it must not type or toggle anything.
    if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(Event)->key() == Qt::Key_1)
        return true;
    if (Event->type() == QEvent::MouseButtonRelease) {
        const QVariant look = Watched->property("look");
        // Tests for a valid property rather than a non-zero one, because TLook::Color has the
        // value 0.
        if (look.isValid()) {
            QRadioButton *choice = look.toInt() == int(TLook::Color) ? rbColor
                                   : look.toInt() == int(TLook::Pattern) ? rbPattern : rbBitmap;
            choice->setChecked(true);
            // setChecked raises no clicked signal, so click() is what leads to rbColorClick and
            // with it to the enabled controls, the redraw and OnChange. Being in an exclusive
            // group, the button stays checked.
            choice->click();
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

TFrameGrid::TLook TFrameGrid::Look() const
{
    if (rbPattern->isChecked())
        return TLook::Pattern;
    if (rbBitmap->isChecked())
        return TLook::Bitmap;
    // Also the answer when no look button is checked.
    return TLook::Color;
}

void TFrameGrid::LoadGrid(TGrid *Grid)
{
    if (Grid) {
        // From here on the frame edits the copy; GetEditedGrid does not write to Grid, so the
        // caller has to apply the result. The cast below gives nullptr when the owner is not a
        // TGridList, and ShowGrid then shows the pattern as the customer's.
        m_workingGrid->Assign(Grid);
        m_owningList = dynamic_cast<TGridList *>(Grid->GetOwnerList());
    } else if (TSystemGridList *system = m_domain ? m_domain->GetSystemGridList() : nullptr) {
        if (TGrid *def = system->GetDefaultGrid())
            m_workingGrid->Assign(def);
    }
    ShowGrid();
}

void TFrameGrid::ShowGrid()
{
    // While the flag is set, changed skips its redraw but still raises OnChange, so a listener
    // that must ignore loading has to ask IsLoading. The scope guard redraws once and clears the
    // flag on every way out.
    m_loading = true;
    const auto done = OnScopeExit([this] {
        RedrawExample();
        m_loading = false;
    });
    TGrid *grid = m_workingGrid.get();
    // Drops the picture of the pattern shown before, so that it cannot be taken for part of this
    // one.
    m_picture = QImage();
    m_pictureLoaded = false;
    QImage blank(16, 16, QImage::Format_RGB32);
    blank.fill(Qt::white);
    ImageBitmap->setPixmap(QPixmap::fromImage(blank));
    // The three tests are not alternatives: the buttons exclude one another, so the last test that
    // holds decides. A back colour wins over plain colour, and a pure picture wins over both.
    if (grid->GetOnlyColor())
        rbColor->setChecked(true);
    if (grid->GetGridBackColor() != clNone)
        rbPattern->setChecked(true);
    if (grid->GetOnlyBitmap())
        rbBitmap->setChecked(true);
    enableControls();
    // clNone means no colour and is not converted; the frame then keeps the colour it had. The
    // colours must be in place before ButtonClick below, which compares them.
    if (grid->GetFillColor() != clNone)
        setFill(GridColorToQColor(grid->GetFillColor()));
    if (grid->GetGridBackColor() != clNone)
        setBack(GridColorToQColor(grid->GetGridBackColor()));
    const int index = grid->GetGridIndex();
    if (index != 0) {
        if (index >= 1 && index <= GridTileCount) {
            TileButtons[std::size_t(index - 1)]->SetDown(true);
            // Runs the same path as a click by the user: it releases the old tile, checks the
            // pattern look, and replaces two equal colours by black on white. It also raises
            // OnChange while m_loading is still set.
            ButtonClick(index);
        }
    } else {
        m_picture = grid->GetBitmap();
        // The bitmap is kept for a plain colour as well, but only a pure picture counts as loaded,
        // so HasPicture stays false for a plain colour.
        m_pictureLoaded = grid->GetOnlyBitmap();
        if (!m_picture.isNull())
            ImageBitmap->setPixmap(QPixmap::fromImage(m_picture));
    }
    const bool system = dynamic_cast<TSystemGridList *>(m_owningList) != nullptr;
    rbSystem->setChecked(system);
    rbCustomer->setChecked(!system);
    const TGridType kind = grid->GetGridType();
    // The default and the inactive pattern cannot be handed to a customer, so that choice is
    // locked for them.
    rbCustomer->setEnabled(kind != TGridType::gtDefault && kind != TGridType::gtInactive);
}

void TFrameGrid::enableControls()
{
    const TLook look = Look();
    // More than display: RedrawExample takes the state of btnColor as a sign of the plain colour
    // look. Call this after each change of look and before the redraw.
    btnColor->setEnabled(look == TLook::Color);
    for (QWidget *w : std::initializer_list<QWidget *>{btnFgColor, btnBgColor, lbBackGroundColor, btFlipColors})
        w->setEnabled(look == TLook::Pattern);
    ImageBitmap->setVisible(look == TLook::Bitmap);
    btnBrowse->setEnabled(look == TLook::Bitmap);
}

void TFrameGrid::changed()
{
    if (!m_loading)
        RedrawExample();
    // Runs last, so a listener already finds the new state in the frame. During ShowGrid the
    // example is not redrawn yet at this point.
    if (OnChange)
        OnChange(this);
}

void TFrameGrid::showSwatch(QToolButton *Button, QColor Color)
{
    Button->setIcon(swatchPixmap(Color));
    Button->setProperty("color", Color);
}

void TFrameGrid::setFill(QColor Color)
{
    // One colour serves two looks, so both buttons show it, and a colour chosen for the plain look
    // carries over as the foreground of a tile.
    m_fillColor = Color;
    showSwatch(btnColor, Color);
    showSwatch(btnFgColor, Color);
}

void TFrameGrid::setBack(QColor Color)
{
    m_backColor = Color;
    showSwatch(btnBgColor, Color);
}

std::optional<QColor> TFrameGrid::askColor(QColor Start)
{
    // A chooser set from outside replaces the dialog completely, and its nullopt is passed on as
    // Cancel.
    if (ChooseColor)
        return ChooseColor(Start);
    const QColor chosen = QColorDialog::getColor(Start, this);
    // The colour dialog reports Cancel as an invalid colour; turning it into nullopt lets the
    // handlers leave everything unchanged, without raising OnChange.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

void TFrameGrid::ButtonClick(int Tile)
{
    if (Tile < 1 || Tile > GridTileCount)
        return;
    // The old button is released before m_selectedTile is overwritten, since that number is the
    // only record of which one is down. A click on the selected tile skips the release.
    if (Tile != m_selectedTile)
        TileButtons[std::size_t(m_selectedTile - 1)]->SetDown(false);
    m_selectedTile = Tile;
    TileButtons[std::size_t(Tile - 1)]->SetDown(true);
    rbPattern->setChecked(true);
    enableControls();
    // With two equal colours the tile would be a plain area. Red on red, for example, becomes
    // black on white, so the chosen tile can be seen.
    if (m_fillColor == m_backColor) {
        setFill(Qt::black);
        setBack(Qt::white);
    }
    changed();
}

void TFrameGrid::btnColorClick()
{
    if (const auto chosen = askColor(m_fillColor)) {
        setFill(*chosen);
        changed();
    }
}

void TFrameGrid::tbTotalColorClick()
{
    if (const auto chosen = askColor(m_backColor)) {
        setBack(*chosen);
        changed();
    }
}

void TFrameGrid::btFlipColorsClick()
{
    // setFill overwrites m_fillColor, so the old value has to be saved before the swap.
    const QColor fill = m_fillColor;
    setFill(m_backColor);
    setBack(fill);
    changed();
}

void TFrameGrid::rbColorClick()
{
    enableControls();
    changed();
}

void TFrameGrid::btnBrowseClick()
{
    const QString path = ChoosePicture
                             ? ChoosePicture()
                             : QFileDialog::getOpenFileName(this, QString(), QString(),
                                                            ResourceString("Bitmaps (*.bmp)") + QStringLiteral(";;") +
                                                                ResourceString("All (*.*)"));
    // An empty path means Cancel and ends without a message, unlike a file that cannot be read.
    if (path.isEmpty())
        return;
    QString error;
    // Reads into a local image, so a failure leaves the previous picture and its flag untouched.
    QImage image = ReadPatternPicture(path, error);
    if (image.isNull()) {
        // The look stays as it was.
        ShowErrorBox(error);
        return;
    }
    // The picture has to be stored before changed runs, because the redraw builds the example from
    // m_picture as soon as the bitmap look is checked.
    m_picture = image;
    m_pictureLoaded = true;
    ImageBitmap->setPixmap(QPixmap::fromImage(m_picture));
    rbBitmap->setChecked(true);
    enableControls();
    changed();
}

void TFrameGrid::ButtonExampBackColorClick()
{
    if (const auto chosen = askColor(m_exampleBackColor)) {
        // Affects only the area around the example; BuildBitmap and GetEditedGrid do not use this
        // colour.
        m_exampleBackColor = *chosen;
        changed();
    }
}

QImage TFrameGrid::BuildBitmap() const
{
    switch (Look()) {
    case TLook::Bitmap:
        // A deep copy, so the result shares no pixels with the frame's picture. Without a picture
        // it is a null image, which RedrawExample checks for.
        return m_picture.copy();
    case TLook::Pattern:
        return GridTileImage(m_selectedTile, m_fillColor, m_backColor);
    case TLook::Color:
        break;
    }
    // The plain look also yields an image, a 16 x 16 square in the fill colour, so GetEditedGrid
    // stores a bitmap for it too.
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(m_fillColor);
    return image;
}

TGrid *TFrameGrid::GetEditedGrid()
{
    TGrid *grid = m_workingGrid.get();
    // The bitmap is built from the frame's state, not from the fields set below. The choice
    // between system and customer is not written here; callers read it from the radio buttons.
    grid->SetBitmap(BuildBitmap());
    switch (Look()) {
    case TLook::Bitmap:
        // The fields must fit the tests in ShowGrid: a picture has no colours and index 0, a tile
        // has both colours and its number from 1 to 24, a plain colour has only the fill. All
        // three are set in each case, so nothing remains from the look edited before.
        grid->SetFillColor(clNone);
        grid->SetGridBackColor(clNone);
        grid->SetGridIndex(0);
        break;
    case TLook::Pattern:
        grid->SetFillColor(QColorToGridColor(m_fillColor));
        grid->SetGridBackColor(QColorToGridColor(m_backColor));
        grid->SetGridIndex(TGridIndex(m_selectedTile));
        break;
    case TLook::Color:
        grid->SetFillColor(QColorToGridColor(m_fillColor));
        grid->SetGridBackColor(clNone);
        grid->SetGridIndex(0);
        break;
    }
    return grid;
}

void TFrameGrid::RedrawExample()
{
    QPixmap area(ImageExample->size());
    area.fill(m_exampleBackColor);
    QPainter painter(&area);
    const QRect inner = area.rect().adjusted(5, 5, -5, -5);
    // In the bitmap look btnColor is disabled, which leads to the other branch. If the frame as a
    // whole is disabled, a plain colour goes there too and is painted from its 16 x 16 image with
    // the same result.
    if (btnColor->isEnabled() && Look() != TLook::Pattern) {
        painter.fillRect(inner, m_fillColor);
    } else {
        const QImage built = BuildBitmap();
        // The image becomes a texture brush that repeats over the area. Both corners are
        // inclusive: at 197 x 48 the fill runs from (6, 6) to (191, 42).
        if (!built.isNull())
            painter.fillRect(QRect(QPoint(6, 6), QPoint(area.width() - 6, area.height() - 6)), QBrush(built));
    }
    painter.setPen(Qt::black);
    // An outline reaches one pixel beyond the rectangle's width and height, hence the -1. It
    // covers 5 to 191 across and 5 to 42 down, and is drawn last so that it lies over the edge of
    // the fill.
    painter.drawRect(inner.adjusted(0, 0, -1, -1));
    painter.end();
    ImageExample->setPixmap(area);
}

} // namespace kv
