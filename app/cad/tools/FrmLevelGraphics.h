#pragma once
// The level-graphics windows of the main window: "Level Graphics" lists the pictures and symbols
// of the marked levels, adds pictures to the current level, orders them (display order and in
// front of or behind the drawing), locks, frames and previews them; "Level Names" edits the frame,
// visibility, lock and, for symbols, the layer of the graphic marked in the drawing; "Scale Level
// Graphics" asks the real length of a distance the user then measures on the picture.
//
// Every change goes through the right to write level data (the properties window: system
// settings), checked again when a command runs, not only when its action is enabled.
//
// OWNERSHIP: the windows are made for one use and freed by their creator; they point at the
// levels and graphics, which the levels own.

#include "app/shell/bases/FormBase.h"
#include "domain/vocabulary/StateEnums.h"

#include <QColor>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class TLevel;
class TLevelGraphics;
class TProblemDomain;
namespace components {
class TZVRNumEdit;
class TZVRNumEditAs;
}
namespace shell {
class TObserver;
}

// The row of a graphic: " 0" and the order + 1 up to 9, else " " and the order + 1 (" 01" … " 10").
QString LevelGraphicsCaption(int SortOrder);
// "Unknown", "In front", "Behind".
QString DisplayOrderText(TDisplayOrderType Order);
// The row's image: 15 pictures, 16 symbols; + 2 when the file is missing, else + 5 when locked.
int LevelGraphicsImage(TLevelGraphicsType Type, bool FileExists, bool Locked);

class TFormLevelGraphics : public TDialogMainBase {
    Q_OBJECT
public:
    // Marked: the levels whose graphics are listed (not owned); Current: where new pictures go.
    TFormLevelGraphics(QWidget *Owner, std::vector<TLevel *> Marked, TLevel *Current);
    ~TFormLevelGraphics() override;

    // The rows again: every graphic of the marked levels; the last marked level's graphics
    // sorted and renumbered 0, 1, 2 … in list order.
    void LoadGraphics();
    void ShowSelectedProps();
    TLevelGraphics *SelectedGraphic() const;
    QTreeWidgetItem *RowOf(const TLevelGraphics *Graphic) const;
    void UpdateActions();

    // The main window's repaint (its argument: forced).
    std::function<void(bool Force)> OnChanged;
    // The picture file to add (empty: cancelled); empty hook: the picture dialog.
    std::function<QString()> ChoosePicture;
    // A colour from the colour dialog starting at Start; false when cancelled.
    std::function<bool(QColor &Colour)> ChooseColor;
    // Turns the main window's "Transparent Rooms" on (a picture behind the drawing shows through).
    std::function<void()> OnTransparentRooms;
    // How the full-size picture window runs (empty: exec).
    std::function<void(QDialog &)> RunPicture;

    QToolBar *ToolBar = nullptr;
    QTreeWidget *lvDrawings = nullptr;
    QToolButton *sbViewPicture = nullptr;
    QCheckBox *cbPreview = nullptr;
    QLabel *Preview_Image = nullptr;
    QPushButton *pnColor = nullptr;
    QPushButton *btnFrameColor = nullptr;
    QLineEdit *edtFrameWidth = nullptr;
    QSpinBox *udFrameWidth = nullptr;
    QPushButton *btNoFrame = nullptr;
    QAction *acAddGraphicsExternal = nullptr, *EditDelete1 = nullptr, *acInFront = nullptr, *acToBack = nullptr,
            *acMoveUp = nullptr, *acMoveDown = nullptr, *acLockUnlock = nullptr, *acFrameColor = nullptr,
            *acNoFrame = nullptr, *acViewPicture = nullptr, *acPreview = nullptr, *EditSelectAll1 = nullptr,
            *acExit = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    QAction *action(const char *Name, const QString &Caption, const QString &Hint, void (TFormLevelGraphics::*Run)());
    void fillRow(QTreeWidgetItem *Row, TLevelGraphics &Graphic);
    void rowChanged(QTreeWidgetItem *Row, int Column);
    void selectionChanged();
    void updatePreview();
    void changed();
    // Writes Work onto the selected graphic when level data may be written.
    bool edit(const std::function<void(TLevelGraphics &)> &Work);
    void resortCurrent(TLevel *Level);

    void addGraphicsExternal();
    void deleteSelected();
    void inFront();
    void toBack();
    void moveUp();
    void moveDown();
    void move(bool Up);
    void lockUnlock();
    void frameColor();
    void noFrame();
    void viewPicture();
    void preview();
    void selectAll();

    std::vector<TLevel *> m_marked;
    TLevel *m_current;
    TProblemDomain *m_pd;
    shell::TObserver *m_observer = nullptr;
    bool m_firstActivation = true;
    bool m_busy = false;
    bool m_changed = false;
};

// "Level Names" with the header "Graphics properties": the frame, visibility, lock and a symbol's
// layer of one graphic. Save needs the right to write system settings.
class TFormLevelGraphicsProps : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFormLevelGraphicsProps(QWidget *Owner = nullptr);

    void SetLevelGraphics(TLevelGraphics *Graphic);
    // Writes the shown values; false (nothing written) without the right or with a frame width
    // that is no integer.
    bool Save();

    std::function<bool(QColor &Colour)> ChooseColor;

    QPushButton *pnColor = nullptr;
    QPushButton *btnChange = nullptr;
    QLineEdit *edtFrameWidth = nullptr;
    QSpinBox *udFrameWidth = nullptr;
    QPushButton *btNoFrame = nullptr;
    QCheckBox *cbVisibleGraphics = nullptr;
    QSpinBox *fnumLayerNo = nullptr;
    QCheckBox *cbLockedGraphics = nullptr;
    QPushButton *btSave = nullptr;
    QPushButton *BitBtnCancel = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void changeColor();
    TLevelGraphics *m_graphic = nullptr;
};

// "Scale Level Graphics": the real length, in metres, of a part of the picture.
class TFormScaleLevelGraphics : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFormScaleLevelGraphics(QWidget *Owner = nullptr);
    ~TFormScaleLevelGraphics() override;

    // The entered length in metres × 100, truncated: centimetres.
    int GetLengthHundredths() const;
    double LengthMetres() const;
    void SetLengthMetres(double Metres);

    components::TZVRNumEdit *neLength = nullptr;
    QComboBox *cbUnitSystem = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

private:
    std::unique_ptr<components::TZVRNumEditAs> m_lengthEditAs;
    TUnitSystem m_unitSystem = TUnitSystem::usMetric;
};

} // namespace kv
