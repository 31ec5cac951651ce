/*
 * Builds a frame that offers four ways to state how marked drawing parts are to be scaled (a pair
 * of drawing scales, an area, a room area or a percentage) and a dialog around it. An edit in one
 * of these rows ends in recompute, which selects that row, derives the other rows from the edited
 * value and keeps one resulting factor. The base of the calculation is the current scale as
 * entered plus the marked area and room area, which are handed in through setters that also put
 * the factor back to 1. While code rather than the user fills the edits, m_updating is set so that
 * their change notifications are ignored. The dialog listens to the factor to decide whether OK is
 * available.
 */
#include "app/cad/tools/FrmScaleDrawing.h"

#include "app/components/values/NumEdit.h"
#include "persistence/collector/Collector.h"
#include "persistence/collector/ICollector.h"
#include "platform/rtl/Translate.h"
#include "utilities/FnpNumericEdit.h"

#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>


namespace kv {

using components::TZVRNumEdit;

namespace {

// Upper limit of the scale and percentage edits; the area edits take its square, 1e14 m².
constexpr double kMaxValue = 10000000;
constexpr int kMenuScales[] = {50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 600, 700, 800, 900, 1000};

// Text that cannot be converted counts as 0, so a half-typed number does not throw out of a change
// handler.
double valueOf(const TFnpNumericEdit *Edit)
{
    try {
        return Edit->Value();
    } catch (const EConvertError &) {
        return 0;
    }
}

// The start value of 100 makes a new frame consistent: 1:100 becomes 1:100, at 100 %.
TFnpNumericEdit *numericEdit(QWidget *Parent, const char *Name, int Decimals)
{
    auto *edit = new TFnpNumericEdit(Parent);
    edit->setObjectName(QLatin1String(Name));
    edit->SetDecimals(Decimals);
    edit->SetMinValue(0);
    edit->SetMaxValue(kMaxValue);
    edit->SetValue(100);
    return edit;
}

// Unit may be null: in the two lower area rows one label serves both edits and is tied to the
// editable one. Values are set and read in m² whatever unit system is displayed.
TZVRNumEdit *areaEdit(QWidget *Parent, const char *Name, QLabel *Unit, bool ReadOnly, TUnitSystem System)
{
    auto *edit = new TZVRNumEdit(Parent);
    edit->setObjectName(QLatin1String(Name));
    edit->SetUseTimeUnits(false);
    edit->SetUseLengthUnits(false);
    edit->SetM2Enabled(true);
    edit->SetUnitDecimals(TEnterAs::eaM2, 2);
    edit->SetUnitDecimals(TEnterAs::eaSqFt, 2);
    edit->SetUnitDecimals(TEnterAs::eaSqYd, 2);
    edit->SetEnterAs(TEnterAs::eaM2);
    edit->SetUnitSystem(System);
    edit->SetMinValue(0);
    edit->SetMaxValue(kMaxValue * kMaxValue);
    edit->setReadOnly(ReadOnly);
    if (Unit)
        edit->SetTextLabel(Unit);
    return edit;
}

QLabel *unitLabel(QWidget *Parent, const char *Name)
{
    auto *label = new QLabel(QStringLiteral("m²"), Parent);
    label->setObjectName(QLatin1String(Name));
    return label;
}

// Metric is the fallback: without a collector, or with any setting other than 1, the frame shows
// metric units.
TUnitSystem userUnitSystem()
{
    ICollector *collector = TCollectorFactory::GetCollector();
    return collector && collector->GetUnitSystem() == 1 ? TUnitSystem::usImperial : TUnitSystem::usMetric;
}

} // namespace

// The unit system is read once here, so a frame that already exists does not follow a later change
// of the setting.
TFrameScaleDrawing::TFrameScaleDrawing(QWidget *Parent) : QFrame(Parent)
{
    setObjectName(QStringLiteral("FrameScaleDrawing"));
    const TUnitSystem units = userUnitSystem();
    auto *column = new QVBoxLayout(this);
    auto *heading = new QLabel(ResourceString("Scale selected drawing parts"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    column->addWidget(heading);

    auto *grid = new QGridLayout;
    column->addLayout(grid);
    grid->addWidget(new QLabel(ResourceString("Type of scaling"), this), 0, 0);
    // Columns 1 to 3 hold the current side and 4 to 6 the future side: prefix, edit, then button
    // or unit.
    grid->addWidget(new QLabel(ResourceString("Current"), this), 0, 1, 1, 3);
    grid->addWidget(new QLabel(ResourceString("Future"), this), 0, 4, 1, 3);

    // The shared parent makes the radio buttons mutually exclusive; recompute relies on this and
    // only checks the new row.
    const auto radio = [this](const char *Name, const char *Caption) {
        auto *button = new QRadioButton(ResourceString(Caption), this);
        button->setObjectName(QLatin1String(Name));
        return button;
    };
    const auto speedButton = [this](const char *Name) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(Name));
        button->setText(QStringLiteral("..."));
        return button;
    };

    // Scale row.
    rbScale = radio("rbScale", KV_TR_NOOP("Scale selected by scale values:"));
    rbScale->setChecked(true);
    neCurrentDrawingScale = numericEdit(this, "neCurrentDrawingScale", 0);
    neFutureDrawingScale = numericEdit(this, "neFutureDrawingScale", 0);
    sbCurrentDrawingScale = speedButton("sbCurrentDrawingScale");
    sbFutureDrawingScale = speedButton("sbFutureDrawingScale");
    grid->addWidget(rbScale, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("1:"), this), 1, 1);
    grid->addWidget(neCurrentDrawingScale, 1, 2);
    grid->addWidget(sbCurrentDrawingScale, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("1:"), this), 1, 4);
    grid->addWidget(neFutureDrawingScale, 1, 5);
    grid->addWidget(sbFutureDrawingScale, 1, 6);

    // The marked parts' areas, shown.
    lbArea1 = unitLabel(this, "lbArea1");
    lbArea2 = unitLabel(this, "lbArea2");
    neCurrentArea1 = areaEdit(this, "neCurrentArea1", lbArea1, true, units);
    neFutureArea1 = areaEdit(this, "neFutureArea1", lbArea2, true, units);
    grid->addWidget(new QLabel(ResourceString("Current area"), this), 2, 1);
    grid->addWidget(neCurrentArea1, 2, 2);
    grid->addWidget(lbArea1, 2, 3);
    grid->addWidget(new QLabel(ResourceString("New area"), this), 2, 4);
    grid->addWidget(neFutureArea1, 2, 5);
    grid->addWidget(lbArea2, 2, 6);

    // Area row.
    rbArea = radio("rbArea", KV_TR_NOOP("Scale by area measurement:"));
    lbArea3 = unitLabel(this, "lbArea3");
    neCurrentArea2 = areaEdit(this, "neCurrentArea2", nullptr, true, units);
    neFutureArea2 = areaEdit(this, "neFutureArea2", lbArea3, false, units);
    grid->addWidget(rbArea, 3, 0);
    grid->addWidget(neCurrentArea2, 3, 2);
    grid->addWidget(neFutureArea2, 3, 5);
    grid->addWidget(lbArea3, 3, 6);

    // Room-area row.
    rbRoomArea = radio("rbRoomArea", KV_TR_NOOP("Scale by marked room area:"));
    lbArea4 = unitLabel(this, "lbArea4");
    neCurrentRoomArea = areaEdit(this, "neCurrentRoomArea", nullptr, true, units);
    neFutureRoomArea = areaEdit(this, "neFutureRoomArea", lbArea4, false, units);
    grid->addWidget(rbRoomArea, 4, 0);
    grid->addWidget(neCurrentRoomArea, 4, 2);
    grid->addWidget(neFutureRoomArea, 4, 5);
    grid->addWidget(lbArea4, 4, 6);

    // Percentage row.
    rbProcentage = radio("rbProcentage", KV_TR_NOOP("Scale selected by procentage:"));
    neProcentage = numericEdit(this, "neProcentage", 4);
    grid->addWidget(new QLabel(ResourceString("Procentage"), this), 5, 4);
    grid->addWidget(rbProcentage, 6, 0);
    grid->addWidget(neProcentage, 6, 5);
    grid->addWidget(new QLabel(QStringLiteral("%"), this), 6, 6);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    for (int scale : kMenuScales) {
        QAction *item = PopupMenu1->addAction(QString::number(scale));
        // The name is ten times the scale plus 1, so 50 gives N501 and 1000 gives N10001.
        item->setObjectName(QStringLiteral("N%1").arg(scale * 10 + 1));
        item->setData(scale);
    }
    // Connected after the edits have their start values, so filling them cannot call a handler
    // while other edits are still null. One handler serves all menu items and reads the scale from
    // the item's data.
    connect(PopupMenu1, &QMenu::triggered, this, &TFrameScaleDrawing::N501Click);
    connect(sbCurrentDrawingScale, &QToolButton::clicked, this, &TFrameScaleDrawing::sbCurrentDrawingScaleClick);
    connect(sbFutureDrawingScale, &QToolButton::clicked, this, &TFrameScaleDrawing::sbFutureDrawingScaleClick);
    connect(neCurrentDrawingScale, &TFnpNumericEdit::OnValidChange, this, &TFrameScaleDrawing::neCurrentDrawingScaleValidChange);
    // Both scale edits share a handler because a change to either needs the same calculation from
    // both values.
    connect(neFutureDrawingScale, &TFnpNumericEdit::OnValidChange, this, &TFrameScaleDrawing::neCurrentDrawingScaleValidChange);
    connect(neProcentage, &TFnpNumericEdit::OnValidChange, this, &TFrameScaleDrawing::neProcentageValidChange);
    neFutureArea2->OnValidChange = [this] { neFutureArea2ValidChange(); };
    neFutureRoomArea->OnValidChange = [this] { neFutureRoomAreaValidChange(); };
}

TFrameScaleDrawing::~TFrameScaleDrawing()
{
    // The edits outlive the frame's members by a moment: nothing they fire may come back here.
    m_updating = true;
    neFutureArea2->OnValidChange = nullptr;
    neFutureRoomArea->OnValidChange = nullptr;
}

// Shows the area as both current and future, meaning nothing is scaled yet; a factor chosen before
// is dropped.
void TFrameScaleDrawing::SetMarkedArea(double Area)
{
    // Without the flag, filling neFutureArea2 would run recompute, select the area row and
    // overwrite edits halfway through this update.
    m_updating = true;
    m_markedArea = Area;
    for (TZVRNumEdit *edit : {neCurrentArea1, neCurrentArea2, neFutureArea1, neFutureArea2})
        edit->SetUnitValue(TEnterAs::eaM2, Area);
    m_factor = 1.0;
    m_updating = false;
    if (OnFactorChanged)
        OnFactorChanged();
}

void TFrameScaleDrawing::SetRoomArea(double Area)
{
    m_updating = true;
    m_roomArea = Area;
    neCurrentRoomArea->SetUnitValue(TEnterAs::eaM2, Area);
    neFutureRoomArea->SetUnitValue(TEnterAs::eaM2, Area);
    m_factor = 1.0;
    m_updating = false;
    if (OnFactorChanged)
        OnFactorChanged();
}

// Edited receives the base values and returns all rows together with the factor. For example,
// after a percentage is typed, the future scale and the future areas are rewritten while the
// percentage edit is left alone, so the text and cursor of the user are not disturbed.
void TFrameScaleDrawing::recompute(QRadioButton *Row, const std::function<TScaleDrawingRows(const TScaleDrawingBase &)> &Edited)
{
    // The writes below can fire the change handlers of the other edits; returning here stops them
    // from recursing and from selecting their own row.
    if (m_updating)
        return;
    m_updating = true;
    // Clears the flag on every way out, including an exception from Edited or from the listener.
    // The flag is still set while OnFactorChanged runs, so a listener that writes to an edit
    // starts no second calculation.
    struct TClear {
        bool &Flag;
        ~TClear() { Flag = false; }
    } clear{m_updating};
    Row->setChecked(true);
    // The areas come from the members, not from the edits, so the displayed decimals have no
    // influence on the base.
    const TScaleDrawingRows r = Edited({valueOf(neCurrentDrawingScale), m_markedArea, m_roomArea});
    // The edited value stays as typed; the others show what follows from it.
    if (Row != rbScale)
        neFutureDrawingScale->SetValue(r.FutureScale);
    if (Row != rbArea)
        neFutureArea2->SetUnitValue(TEnterAs::eaM2, r.MarkedArea);
    // Written without a test because this edit is read-only and so is never the one being typed
    // in.
    neFutureArea1->SetUnitValue(TEnterAs::eaM2, r.MarkedArea);
    if (Row != rbRoomArea)
        neFutureRoomArea->SetUnitValue(TEnterAs::eaM2, r.RoomArea);
    if (Row != rbProcentage)
        neProcentage->SetValue(r.Percentage);
    m_factor = r.Factor;
    if (OnFactorChanged)
        OnFactorChanged();
}

void TFrameScaleDrawing::sbCurrentDrawingScaleClick()
{
    // Both buttons open the same menu, and popup returns before an item is chosen; the tag
    // remembers which edit the choice is for.
    m_popupTag = 0;
    PopupMenu1->popup(QCursor::pos());
}

void TFrameScaleDrawing::sbFutureDrawingScaleClick()
{
    m_popupTag = 1;
    PopupMenu1->popup(QCursor::pos());
}

void TFrameScaleDrawing::N501Click(QAction *Item)
{
    TFnpNumericEdit *edit = m_popupTag == 0 ? neCurrentDrawingScale : neFutureDrawingScale;
    edit->SetValue(Item->data().toDouble());
    // As typed: the edit may keep its text (the same number) and then says nothing.
    neCurrentDrawingScaleValidChange();
}

// Also runs when the current scale changes: recompute reads that one itself, and the future scale
// is passed along. With 1:100 and 1:50 entered, the base holds 100 and the lambda supplies 50.
void TFrameScaleDrawing::neCurrentDrawingScaleValidChange()
{
    const double future = valueOf(neFutureDrawingScale);
    recompute(rbScale, [future](const TScaleDrawingBase &Base) { return ScaleByScales(Base, future); });
}

void TFrameScaleDrawing::neFutureArea2ValidChange()
{
    // Read in m² even when the user types in imperial units, to match the marked area in the base.
    const double area = neFutureArea2->GetValueM2();
    recompute(rbArea, [area](const TScaleDrawingBase &Base) { return ScaleByArea(Base, area); });
}

void TFrameScaleDrawing::neFutureRoomAreaValidChange()
{
    const double rooms = neFutureRoomArea->GetValueM2();
    recompute(rbRoomArea, [rooms](const TScaleDrawingBase &Base) { return ScaleByRoomArea(Base, rooms); });
}

void TFrameScaleDrawing::neProcentageValidChange()
{
    const double percentage = valueOf(neProcentage);
    recompute(rbProcentage, [percentage](const TScaleDrawingBase &Base) { return ScaleByPercentage(Base, percentage); });
}

// The dialog does not scale anything itself; it accepts or rejects, and the chosen factor stays
// available from the frame.
TFormScaleDrawing::TFormScaleDrawing(QWidget *Owner) : TDialogMainBase(QStringLiteral("FormScaleDrawing"), Owner)
{
    setWindowTitle(ResourceString("Scale Drawing"));
    auto *column = new QVBoxLayout(this);
    FrameScaleDrawing = new TFrameScaleDrawing(this);
    column->addWidget(FrameScaleDrawing);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = new QPushButton(ResourceString("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(ResourceString("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    column->addLayout(buttons);
    // A dialog border: the size the rows need, no more.
    column->setSizeConstraint(QLayout::SetFixedSize);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // A factor of 0 (from a zero scale, area or percentage) would shrink the marked parts to a point.
    FrameScaleDrawing->OnFactorChanged = [this] { btnOK->setEnabled(FrameScaleDrawing->GetScaleFactor() > 0); };
}

// The frame is a child widget and is destroyed by the base class after this body. Its hook
// captures the dialog, so it is removed while the dialog is still whole.
TFormScaleDrawing::~TFormScaleDrawing() { FrameScaleDrawing->OnFactorChanged = nullptr; }

} // namespace kv
