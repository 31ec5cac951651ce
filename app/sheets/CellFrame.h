#pragma once
// The border dialog of the cost-sheet editor: the four border lines of a selection, each switched
// on or off with its colour and width.

#include "app/shell/bases/FormBase.h"

#include <array>
#include <cstdint>
#include <vector>

class QComboBox;
class QPushButton;

namespace kv {
class TCellGraphics;
class TPenEx;
}

namespace kv::sheets {

class TFormCellFrame : public TDialogMainBase {
    Q_OBJECT
public:
    // Sides by their buttons' tags.
    enum TSide { sdTop, sdBottom, sdLeft, sdRight };
    explicit TFormCellFrame(QWidget *Owner = nullptr);

    // A side's button is down when its line has a width; its boxes show colour and width.
    void ShowBorders(const TCellGraphics &Borders);
    // Every side's colour and width (0 when the width box holds no number) into Borders.
    void StoreBorders(TCellGraphics &Borders) const;

    // The named colours of the colour boxes, as TColor values.
    static int ColorOfName(const QString &Name);
    static QString NameOfColor(int Color);
    // The sixteen named colours in their order, as TColor values.
    static const std::vector<std::int32_t> &StandardColors();
    // Box gets the colour names, each with its swatch.
    static void FillColorBox(QComboBox &Box);

    std::array<QPushButton *, 4> btnSide;
    std::array<QComboBox *, 4> cbColor, cbWidth;
    QPushButton *btnOK, *btnCancel;

private:
    static TPenEx &line(const TCellGraphics &Borders, TSide Side);
    void sideClicked(int Side);
};

} // namespace kv::sheets
