/*
 * Edits the four border lines of a selection in a small dialog and owns the table of sixteen named
 * colours that other colour pickers of the cost sheets share. The table drives the lookups in both
 * directions, the swatches of a colour box and the list of standard colours. A caller fills the
 * dialog with ShowBorders, runs it and, once it is accepted, calls StoreBorders; until then the
 * borders passed in stay untouched. The side number ties a row's button, colour box and width box
 * together.
 */
#include "app/sheets/CellFrame.h"

#include "domain/planning/SheetCells.h"
#include "app/sheets/DialogParts.h"
#include "platform/rtl/Translate.h"

#include <QComboBox>
#include <QIcon>
#include <QPixmap>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace kv::sheets {

namespace {

// Name is the untranslated key and goes through ResourceString at each use, so lookups compare the
// translated text the user sees.
struct TNamedColor {
    const char *Name;
    int Color; // TColor: blue, green, red from the high byte down
};
// The order is visible to the user: colour boxes list the names in it and the colour panel lays
// out its swatches by it.
const TNamedColor kColors[] = {
    {KV_TR_NOOP("Black"), 0x000000},  {KV_TR_NOOP("Maroon"), 0x000080}, {KV_TR_NOOP("Green"), 0x008000},  {KV_TR_NOOP("Olive"), 0x008080},
    {KV_TR_NOOP("Navy"), 0x800000},   {KV_TR_NOOP("Purple"), 0x800080}, {KV_TR_NOOP("Teal"), 0x808000},   {KV_TR_NOOP("Gray"), 0x808080},
    {KV_TR_NOOP("Silver"), 0xC0C0C0}, {KV_TR_NOOP("Red"), 0x0000FF},    {KV_TR_NOOP("Lime"), 0x00FF00},   {KV_TR_NOOP("Yellow"), 0x00FFFF},
    {KV_TR_NOOP("Blue"), 0xFF0000},   {KV_TR_NOOP("Fuchsia"), 0xFF00FF}, {KV_TR_NOOP("Aqua"), 0xFFFF00},  {KV_TR_NOOP("White"), 0xFFFFFF},
};

} // namespace

int TFormCellFrame::ColorOfName(const QString &Name)
{
    for (const TNamedColor &c : kColors)
        if (Name == ResourceString(c.Name))
            return c.Color;
    // An unknown name gives 0, which is also Black's value.
    return 0;
}

QString TFormCellFrame::NameOfColor(int Color)
{
    for (const TNamedColor &c : kColors)
        if (Color == c.Color)
            return ResourceString(c.Name);
    // Only exact values have a name; others are shown as Black.
    return ResourceString("Black");
}

const std::vector<std::int32_t> &TFormCellFrame::StandardColors()
{
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const std::vector<std::int32_t> colors = [] {
        std::vector<std::int32_t> all;
        for (const TNamedColor &c : kColors)
            all.push_back(c.Color);
        return all;
    }();
    return colors;
}

void TFormCellFrame::FillColorBox(QComboBox &Box)
{
    // Items are appended without clearing the box, so a box is filled once. TColor keeps red in
    // the low byte: Navy, 0x800000, becomes red 0, green 0, blue 128.
    for (const TNamedColor &c : kColors) {
        QPixmap swatch(12, 12);
        swatch.fill(QColor(c.Color & 0xFF, (c.Color >> 8) & 0xFF, (c.Color >> 16) & 0xFF));
        Box.addItem(QIcon(swatch), ResourceString(c.Name));
    }
}

TFormCellFrame::TFormCellFrame(QWidget *Owner) : TDialogMainBase(QStringLiteral("FormCellFrame"), Owner)
{
    setWindowTitle(ResourceString("Frame"));
    auto *grid = new QGridLayout(this);
    QLabel *header = internal::DialogHeader(this, KV_TR_NOOP("Lines"));
    grid->addWidget(header, 0, 0, 1, 3);
    const char *const captions[] = {KV_TR_NOOP("Top"), KV_TR_NOOP("Bottom"), KV_TR_NOOP("Left"), KV_TR_NOOP("Right")};
    for (int side = 0; side < 4; ++side) {
        btnSide[side] = new QPushButton(ResourceString(captions[side]), this);
        // Object names come from the untranslated caption, so btnTop is called that in each
        // language.
        btnSide[side]->setObjectName(QStringLiteral("btn") + QLatin1String(captions[side]));
        btnSide[side]->setCheckable(true);
        btnSide[side]->setProperty("tag", side);
        cbColor[side] = new QComboBox(this);
        cbColor[side]->setObjectName(QStringLiteral("cbColor") + QLatin1String(captions[side]));
        FillColorBox(*cbColor[side]);
        cbWidth[side] = new QComboBox(this);
        cbWidth[side]->setObjectName(QStringLiteral("cbWidth") + QLatin1String(captions[side]));
        // Editable, because the list holds 1 to 9 while a side that is off shows 0.
        cbWidth[side]->setEditable(true);
        for (int w = 1; w <= 9; ++w)
            cbWidth[side]->addItem(QString::number(w));
        cbWidth[side]->setCurrentText(QStringLiteral("0"));
        cbColor[side]->setEnabled(false);
        cbWidth[side]->setEnabled(false);
        grid->addWidget(btnSide[side], side + 1, 0);
        grid->addWidget(cbColor[side], side + 1, 1);
        grid->addWidget(cbWidth[side], side + 1, 2);
        connect(btnSide[side], &QPushButton::clicked, this, [this, side] { sideClicked(side); });
    }
    QHBoxLayout *buttons = internal::OkCancelRow(this, KV_TR_NOOP("Save object"), btnOK, btnCancel);
    grid->addLayout(buttons, 5, 0, 1, 3);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

// The getters are const yet hand out writable pens, which is what lets StoreBorders write through
// this same lookup.
TPenEx &TFormCellFrame::line(const TCellGraphics &Borders, TSide Side)
{
    switch (Side) {
    case sdTop: return *Borders.GetTopLine();
    case sdBottom: return *Borders.GetBottomLine();
    case sdLeft: return *Borders.GetLeftLine();
    case sdRight: break;
    }
    return *Borders.GetRightLine();
}

void TFormCellFrame::ShowBorders(const TCellGraphics &Borders)
{
    for (int side = 0; side < 4; ++side) {
        const TPenEx &pen = line(Borders, TSide(side));
        const bool on = pen.GetWidth() > 0;
        btnSide[side]->setChecked(on);
        cbColor[side]->setCurrentText(NameOfColor(pen.GetColor()));
        cbWidth[side]->setCurrentText(QString::number(pen.GetWidth()));
        cbColor[side]->setEnabled(on);
        cbWidth[side]->setEnabled(on);
    }
}

// The colour box's enabled state serves as the side's on flag. Switching a side on turns width 0
// into 1, and switching it off puts 0 back, so StoreBorders needs only the width to tell whether a
// line exists.
void TFormCellFrame::sideClicked(int Side)
{
    cbColor[Side]->setEnabled(btnSide[Side]->isChecked());
    for (int side = 0; side < 4; ++side) {
        const bool on = cbColor[side]->isEnabled();
        cbWidth[side]->setEnabled(on);
        if (on && cbWidth[side]->currentText() == QLatin1String("0"))
            cbWidth[side]->setCurrentText(QStringLiteral("1"));
        else if (!on)
            cbWidth[side]->setCurrentText(QStringLiteral("0"));
    }
}

void TFormCellFrame::StoreBorders(TCellGraphics &Borders) const
{
    for (int side = 0; side < 4; ++side) {
        TPenEx &pen = line(Borders, TSide(side));
        pen.SetColor(ColorOfName(cbColor[side]->currentText()));
        bool ok = false;
        // Blanks around the number are accepted: " 3 " is stored as 3.
        const int width = cbWidth[side]->currentText().trimmed().toInt(&ok);
        pen.SetWidth(ok ? width : 0);
    }
}

} // namespace kv::sheets
