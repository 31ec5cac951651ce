#pragma once
// The fill pattern editor: a frame that edits the look of a working copy of one pattern (a plain
// colour, one of 24 two-colour tiles, or a picture) and shows it on an example area.
//
// OWNERSHIP: the frame owns WorkingGrid; the owning list it remembers is not owned.

#include "domain/timestandards/Grids.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace kv {

namespace components {
class TBitBtnEx;
}

class TProblemDomain;

// The 24 tiles: rows of 16 pixels, top row first, the most significant bit the leftmost pixel.
inline constexpr int GridTileCount = 24;
// Tile Number (1-24) with set bits in Foreground and clear bits in Background; null for other numbers.
QImage GridTileImage(int Number, QColor Foreground, QColor Background);

QColor GridColorToQColor(TColor Color);
TColor QColorToGridColor(const QColor &Color);

// Reads a pattern picture from Path within the image allocation limit; an empty image and Error
// set when the file cannot be read or is larger than 1024 x 1024.
QImage ReadPatternPicture(const QString &Path, QString &Error);
inline constexpr int MaxPatternPictureSide = 1024;

class TFrameGrid : public QWidget {
    Q_OBJECT
public:
    enum class TLook { Color, Pattern, Bitmap };

    // Domain gives the system patterns (may be nullptr: then nil loads a blank pattern).
    explicit TFrameGrid(TProblemDomain *Domain, QWidget *Parent = nullptr);
    ~TFrameGrid() override;

    // Takes over the values of Grid and the list it belongs to; nullptr: the unassigned system pattern.
    void LoadGrid(TGrid *Grid);
    void ShowGrid();
    // Writes the edited look into WorkingGrid and returns it (the frame keeps it).
    TGrid *GetEditedGrid();
    // A new picture of the edited look.
    QImage BuildBitmap() const;
    void RedrawExample();

    TLook Look() const;
    bool IsLoading() const { return m_loading; }
    // The list the working copy counts in (not owned); nullptr when none.
    TGridList *OwningList() const { return m_owningList; }
    void SetOwningList(TGridList *List) { m_owningList = List; }
    TGrid *WorkingGrid() const { return m_workingGrid.get(); }
    // A picture was loaded, or the pattern shown is a picture.
    bool HasPicture() const { return m_pictureLoaded && !m_picture.isNull(); }
    QColor FillColor() const { return m_fillColor; }
    QColor BackColor() const { return m_backColor; }
    int SelectedTile() const { return m_selectedTile; }

    // The colour chooser (default: the colour dialog); nullopt for Cancel.
    std::function<std::optional<QColor>(QColor)> ChooseColor;
    // The picture chooser (default: the file dialog); empty for Cancel.
    std::function<QString()> ChoosePicture;
    // Raised after every change of the look, also while a pattern is being shown.
    std::function<void(TFrameGrid *)> OnChange;

    // Handlers, also run by the dialog around the frame.
    void ButtonClick(int Tile);
    void btnColorClick();
    void tbTotalColorClick();
    void btFlipColorsClick();
    void rbColorClick();
    void btnBrowseClick();
    void ButtonExampBackColorClick();

    QRadioButton *rbColor, *rbPattern, *rbBitmap, *rbSystem, *rbCustomer;
    QToolButton *btnColor, *btnFgColor, *btnBgColor;
    QPushButton *btFlipColors, *btnBrowse;
    QLabel *lbBackGroundColor, *ImageBitmap, *ImageExample;
    std::array<components::TBitBtnEx *, GridTileCount> TileButtons{};

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void enableControls();
    void changed();
    void setFill(QColor Color);
    void setBack(QColor Color);
    void showSwatch(QToolButton *Button, QColor Color);
    std::optional<QColor> askColor(QColor Start);

    TProblemDomain *m_domain;
    TOwned<TGrid> m_workingGrid;
    TGridList *m_owningList = nullptr;
    QColor m_fillColor{Qt::black};
    QColor m_backColor{Qt::white};
    QColor m_exampleBackColor{Qt::white};
    QImage m_picture;
    int m_selectedTile = 1;
    bool m_pictureLoaded = false;
    bool m_loading = false;
};

} // namespace kv
