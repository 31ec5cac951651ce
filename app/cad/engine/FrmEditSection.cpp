/*
 * Runs the dialog that edits one drawing section: colour, report drawing, layout, legend place and
 * columns, scale, print options and revision data. The constructor builds and wires the controls,
 * fills the layout box and then loads the remembered settings. ShowObject copies a section into
 * the controls and StoreObject copies them back, while OK passes through validate first. The
 * colour and the report drawing live in members, since their controls merely display them; the
 * other values are read from the controls when needed. The scale is kept as text such as "1:200"
 * and parsed at each use.
 */
#include "app/cad/engine/FrmEditSection.h"

#include "app/shell/bases/ProblemDomain.h"
#include "domain/drawings/ReportDrawings.h"
#include "domain/drawings/Sections.h"
#include "domain/helpers/ShellHelpers.h"
#include "persistence/collector/ICollector.h"
#include "persistence/libraries/RpInterface.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace kv {

namespace {

// The scale denominator used where the scale box holds no readable one, giving 1:200.
constexpr int kDefaultScale = 200;

// A TColor keeps red in the lowest byte, then green, then blue: 0x0000FF is pure red and 0xFF0000
// pure blue. chooseColor packs the bytes in the same order.
QColor qcolor(TColor C) { return QColor(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF); }

// A value of the wrong type reads as not set.
template <typename F> auto readOr(TRegistry &Registry, const char *Name, decltype(F()(Registry, QString())) Default, F Read)
{
    // A missing value gives the default too, so callers need no check of their own. Read has to be
    // a lambda without captures, because the signature default-constructs its type to find the
    // result type.
    try {
        return Registry.ValueExists(QLatin1String(Name)) ? Read(Registry, QLatin1String(Name)) : Default;
    } catch (const std::exception &) {
        return Default;
    }
}

} // namespace

// A spin box narrowed until little but its arrows is left; the number itself stands in a separate
// edit beside it.
TUpDownArrows::TUpDownArrows(QWidget *Parent) : QAbstractSpinBox(Parent)
{
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setFixedWidth(18);
    // Clicking an arrow leaves the focus in the edit. Otherwise each click beside the scale box
    // would take the focus from it and make eventFilter run leaveScale.
    setFocusPolicy(Qt::NoFocus);
    setReadOnly(true);
}

// Only the direction is passed on, so a jump of 10 steps counts as one. Position is not changed
// here; the OnStep handlers set it together with the text of their edit.
void TUpDownArrows::stepBy(int Steps)
{
    if (OnStep && Steps != 0)
        OnStep(Steps > 0);
}

TFormEditSection::TFormEditSection(QWidget *Owner) : TFormEditBase(QStringLiteral("FormEditSection"), Owner)
{
    panelHeader->setText(ResourceString("Sections"));
    setFixedSize(620, 640);
    // OK can be pressed from the start; what is missing is told by validate at that moment.
    btnOK->setEnabled(true);
    // The picker is a replaceable function. The cast gives null when nothing was picked or the
    // result is no TBaseObject, and chooseReport takes null as no choice.
    ChooseReportDrawing = [] { return dynamic_cast<TBaseObject *>(TRpInterface::GetReference().GetReportDrawing()); };

    // The three helpers make the dialog the first parent. Adding a control to a group's layout
    // later moves it to the widget that owns the layout.
    const auto box = [this](const char *Name, const QString &Text) {
        auto *b = new QCheckBox(Text, this);
        b->setObjectName(QString::fromLatin1(Name));
        return b;
    };
    const auto edit = [this](const char *Name, const QString &Text) {
        auto *e = new QLineEdit(Text, this);
        e->setObjectName(QString::fromLatin1(Name));
        return e;
    };
    const auto button = [this](const char *Name, const QString &Text) {
        auto *b = new QPushButton(Text, this);
        b->setObjectName(QString::fromLatin1(Name));
        return b;
    };

    // Presentation: colour, report drawing, layout.
    auto *presentation = new QGroupBox(ResourceString("Presentation"), this);
    auto *pg = new QGridLayout(presentation);
    pnColor = new QFrame(presentation);
    pnColor->setObjectName(QStringLiteral("pnColor"));
    pnColor->setFrameShape(QFrame::Box);
    pnColor->setAutoFillBackground(true);
    pnColor->setMinimumSize(60, 20);
    btnChange = button("btnChange", ResourceString("Change..."));
    btnRandomColorSelection = button("btnRandomColorSelection", ResourceString("Random"));
    edtReport = edit("edtReport", QString());
    edtReport->setReadOnly(true);
    btnReport = button("btnReport", QStringLiteral("..."));
    btnReport->setFixedWidth(28);
    cbLayout = new QComboBox(this);
    cbLayout->setObjectName(QStringLiteral("cbLayout"));
    pg->addWidget(new QLabel(ResourceString("Color"), presentation), 0, 0);
    pg->addWidget(pnColor, 0, 1);
    pg->addWidget(btnChange, 0, 2);
    pg->addWidget(btnRandomColorSelection, 0, 3);
    pg->addWidget(new QLabel(ResourceString("Report"), presentation), 1, 0);
    pg->addWidget(edtReport, 1, 1, 1, 2);
    pg->addWidget(btnReport, 1, 3);
    pg->addWidget(new QLabel(ResourceString("Layout"), presentation), 2, 0);
    pg->addWidget(cbLayout, 2, 1, 1, 3);

    // Position: the eight legend places around the paper, and the legend columns.
    auto *position = new QGroupBox(ResourceString("Position"), this);
    auto *pos = new QGridLayout(position);
    pnPaper = new QFrame(position);
    pnPaper->setObjectName(QStringLiteral("pnPaper"));
    pnPaper->setFrameShape(QFrame::Box);
    auto *paper = new QGridLayout(pnPaper);
    cbLeftTop = box("cbLeftTop", QString());
    cbTopMiddle = box("cbTopMiddle", QString());
    cbRightTop = box("cbRightTop", QString());
    cbLeftMiddle = box("cbLeftMiddle", QString());
    cbRightMiddle = box("cbRightMiddle", QString());
    cbLeftBottom = box("cbLeftBottom", QString());
    cbBottomMiddle = box("cbBottomMiddle", QString());
    cbRightBottom = box("cbRightBottom", QString());
    // The point holds the grid row in x and the column in y, so {0, 1} is the top middle; the
    // centre cell stays empty. The order must match placementBoxes(), because the tooltips number
    // the boxes from this list while placementKey looks them up in that one: Ctrl+4 is the left
    // middle in both.
    const QList<std::pair<QCheckBox *, QPoint>> places = {
        {cbLeftTop, {0, 0}},    {cbTopMiddle, {0, 1}},    {cbRightTop, {0, 2}},    {cbLeftMiddle, {1, 0}},
        {cbRightMiddle, {1, 2}}, {cbLeftBottom, {2, 0}}, {cbBottomMiddle, {2, 1}}, {cbRightBottom, {2, 2}}};
    int hint = 1;
    for (const auto &place : places) {
        QCheckBox *b = place.first;
        const QPoint at = place.second;
        b->setParent(pnPaper);
        b->setToolTip(ResourceString("Press Ctrl+%1 to enable or disable object").arg(hint++));
        paper->addWidget(b, at.x(), at.y(), Qt::AlignCenter);
        connect(b, &QCheckBox::clicked, this, [this, b] { placementClicked(b); });
    }
    auto *columnsBox = new QGroupBox(ResourceString("Column(s)"), position);
    auto *cg = new QHBoxLayout(columnsBox);
    edtColumns = edit("edtColumns", QStringLiteral("1"));
    udColumns = new TUpDownArrows(columnsBox);
    udColumns->setObjectName(QStringLiteral("udColumns"));
    udColumns->Position = 1;
    // Steps from the text and not from Position, so a typed number counts: after typing 7, up
    // gives 8. The result stays within 1 to 100, so up at 100 changes nothing.
    udColumns->OnStep = [this](bool Up) {
        int n = 1;
        TryStrToInt(edtColumns->text(), n);
        n = std::clamp(n + (Up ? 1 : -1), 1, 100);
        udColumns->Position = n;
        edtColumns->setText(QString::number(n));
    };
    cg->addWidget(edtColumns);
    cg->addWidget(udColumns);
    pos->addWidget(pnPaper, 0, 0);
    pos->addWidget(columnsBox, 0, 1, Qt::AlignTop);

    // Section info: scale, turn and print options.
    auto *layoutBox = new QGroupBox(ResourceString("Layout"), this);
    auto *lg = new QGridLayout(layoutBox);
    edtScale = edit("edtScale", QStringLiteral("1:200"));
    udScale = new TUpDownArrows(layoutBox);
    udScale->setObjectName(QStringLiteral("udScale"));
    udScale->Position = kDefaultScale;
    udScale->OnStep = [this](bool Up) { stepScale(Up); };
    cbRotatedSectionInfo = box("cbRotatedSectionInfo", ResourceString("Rotated (not advisable)"));
    cbShowGridAmountOnPrint = box("cbShowGridAmountOnPrint", ResourceString("Show amount for each grid element."));
    cbShowGridAreaOnPrint = box("cbShowGridAreaOnPrint", ResourceString("Show area for each grid element."));
    cbCustomerBound = box("cbCustomerBound", ResourceString("Customer Bound"));
    lg->addWidget(new QLabel(ResourceString("Section info"), layoutBox), 0, 0);
    lg->addWidget(new QLabel(ResourceString("Scale factor"), layoutBox), 1, 0);
    auto *scaleRow = new QHBoxLayout();
    scaleRow->addWidget(edtScale);
    scaleRow->addWidget(udScale);
    lg->addLayout(scaleRow, 1, 1);
    lg->addWidget(cbRotatedSectionInfo, 2, 0, 1, 2);
    lg->addWidget(cbShowGridAmountOnPrint, 3, 0, 1, 2);
    lg->addWidget(cbShowGridAreaOnPrint, 4, 0, 1, 2);
    lg->addWidget(cbCustomerBound, 5, 0, 1, 2);

    // Additional info: the revision.
    auto *additional = new QGroupBox(ResourceString("Additional Info"), this);
    auto *ag = new QGridLayout(additional);
    dtpRevisionDate = new QDateEdit(additional);
    dtpRevisionDate->setObjectName(QStringLiteral("dtpRevisionDate"));
    dtpRevisionDate->setCalendarPopup(true);
    dtpRevisionDate->setDate(QDate::currentDate());
    cbUseRevisionDateTime = box("cbUseRevisionDateTime", QString());
    edRevisionID = edit("edRevisionID", QString());
    edPeriodOfValidity = edit("edPeriodOfValidity", QString());
    ag->addWidget(new QLabel(ResourceString("Information"), additional), 0, 0);
    ag->addWidget(new QLabel(ResourceString("Revisiondate"), additional), 1, 0);
    ag->addWidget(dtpRevisionDate, 1, 1);
    ag->addWidget(cbUseRevisionDateTime, 1, 2);
    ag->addWidget(new QLabel(ResourceString("Revision ID"), additional), 2, 0);
    ag->addWidget(edRevisionID, 2, 1, 1, 2);
    ag->addWidget(new QLabel(ResourceString("Period Of Validity"), additional), 3, 0);
    ag->addWidget(edPeriodOfValidity, 3, 1, 1, 2);

    QGridLayout *fields = FieldGrid();
    fields->setRowStretch(2, 0);
    fields->addWidget(presentation, 3, 0, 1, 2);
    auto *middle = new QHBoxLayout();
    middle->addWidget(position);
    middle->addWidget(layoutBox);
    fields->addLayout(middle, 4, 0, 1, 2);
    fields->addWidget(additional, 5, 0, 1, 2);

    connect(btnChange, &QPushButton::clicked, this, [this] { chooseColor(); });
    connect(btnRandomColorSelection, &QPushButton::clicked, this, [this] { SetRandomColor(); });
    connect(btnReport, &QPushButton::clicked, this, [this] { chooseReport(); });
    // The activated signal comes from the user's choice alone. ShowObject and ReadFormSettings can
    // therefore set the index without layoutChosen replacing the placement and columns they fill
    // in.
    connect(cbLayout, &QComboBox::activated, this, [this] { layoutChosen(); });
    // OK validates before the base saves and closes.
    disconnect(btnOK, &QPushButton::clicked, this, nullptr);
    // With the base's own connection gone, btnOKClick is reached through okClicked, so a refused
    // validation also stops the saving and closing.
    connect(btnOK, &QPushButton::clicked, this, [this] { okClicked(); });

    // The arrows as high as their edits.
    udColumns->setFixedHeight(edtColumns->sizeHint().height());
    udScale->setFixedHeight(edtScale->sizeHint().height());
    // The dialog sees Ctrl+1 ... 8 before whichever control has the focus.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    // The order matters from here: the layouts must be in the box before the settings are loaded,
    // because ReadFormSettings checks the stored index against the number of entries. With an
    // empty box any index would end as no selection.
    SetColor(m_color);
    FillLayouts();
    LoadFormSettings();
}

TFormEditSection::~TFormEditSection() = default;

// The position in this list is the key number less one: the left top box is Ctrl+1, the right
// bottom box Ctrl+8. GetPlacement tests the boxes in an order of its own.
std::vector<QCheckBox *> TFormEditSection::placementBoxes() const
{
    return {cbLeftTop, cbTopMiddle, cbRightTop, cbLeftMiddle, cbRightMiddle, cbLeftBottom, cbBottomMiddle, cbRightBottom};
}

// Each entry carries a plain pointer to its layout. The box does not own the layouts, so they must
// live as long as the entries do.
void TFormEditSection::FillLayouts()
{
    cbLayout->clear();
    TBaseList *list = PD->GetSectionLayoutList();
    for (int i = 0, n = list ? list->GetCount() : 0; i < n; ++i) {
        TBaseObject *layout = list->GetItem(i);
        cbLayout->addItem(layout->GetText(), QVariant::fromValue(static_cast<void *>(layout)));
    }
    // Adding the first entry to an empty combo box selects it. Clearing that selection lets
    // validate notice that no layout was chosen.
    cbLayout->setCurrentIndex(-1);
}

// The member is what StoreObject and WriteFormSettings save; the panel's background just shows it.
// Change the colour through here to keep the two alike.
void TFormEditSection::SetColor(TColor Value)
{
    m_color = Value;
    QPalette palette = pnColor->palette();
    palette.setColor(QPalette::Window, qcolor(Value));
    pnColor->setPalette(palette);
}

void TFormEditSection::SetRandomColor() { SetColor(RandomColorSelection()); }

void TFormEditSection::chooseColor()
{
    const QColor chosen = QColorDialog::getColor(qcolor(m_color), this);
    // A cancelled colour dialog returns an invalid colour, and the old one stays. Otherwise red
    // 255, green 128, blue 0 becomes 0x0080FF.
    if (chosen.isValid())
        SetColor(TColor(chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16)));
}

// An id that is not in the list, or that belongs to an object of another class, clears both the
// drawing and its text. The empty text is what validate looks at, so OK is then refused until a
// report is picked.
void TFormEditSection::SetReportDrawingOID(std::int32_t OID)
{
    TBaseList *list = PD->GetReportDrawingList();
    TBaseObject *found = list ? list->GetItemByID(OID) : nullptr;
    m_reportDrawing = found && found->InheritsFrom(TReportDrawing::StaticClassInfo()) ? static_cast<TReportDrawing *>(found) : nullptr;
    edtReport->setText(m_reportDrawing ? m_reportDrawing->GetText() : QString());
}

// The picked object is looked up again by its id, so the dialog keeps the instance from the
// problem domain's list and not the one the picker returned.
void TFormEditSection::chooseReport()
{
    TBaseObject *chosen = ChooseReportDrawing ? ChooseReportDrawing() : nullptr;
    if (chosen)
        SetReportDrawingOID(chosen->GetOID());
}

// Choosing a layout copies its legend place and column count into the controls as a starting
// point. Both can be changed afterwards, and StoreObject saves them on the section beside the
// layout.
void TFormEditSection::layoutChosen()
{
    const int index = cbLayout->currentIndex();
    auto *layout = index >= 0 ? static_cast<TSectionLayout *>(cbLayout->itemData(index).value<void *>()) : nullptr;
    if (!layout)
        return;
    SetPlacement(layout->GetLegendLayout()->GetPlacement());
    edtColumns->setText(QString::number(layout->GetLegendLayout()->GetColumns()));
    udColumns->Position = layout->GetLegendLayout()->GetColumns();
}

// Ticking a box clears the other seven, much like radio buttons. Unticking one returns early and
// leaves none ticked, which GetPlacement reads as a hidden legend.
void TFormEditSection::placementClicked(QCheckBox *Box)
{
    if (m_updatingPlacement || !Box->isChecked())
        return;
    m_updatingPlacement = true;
    for (QCheckBox *other : placementBoxes())
        if (other != Box)
            other->setChecked(false);
    m_updatingPlacement = false;
}

// The first ticked box in this order decides: with left middle and right top both ticked the
// result is plLeftMiddle. The left top box is asked last, and with no box ticked the legend is
// hidden.
TPlacement TFormEditSection::GetPlacement() const
{
    const std::pair<QCheckBox *, TPlacement> order[] = {
        {cbLeftMiddle, TPlacement::plLeftMiddle},   {cbLeftBottom, TPlacement::plLeftDown},
        {cbRightTop, TPlacement::plRightUp},        {cbRightMiddle, TPlacement::plRightMiddle},
        {cbRightBottom, TPlacement::plRightDown},   {cbTopMiddle, TPlacement::plTopMiddle},
        {cbBottomMiddle, TPlacement::plBottomMiddle}};
    for (const auto &[b, value] : order)
        if (b->isChecked())
            return value;
    return cbLeftTop->isChecked() ? TPlacement::plLeftUp : TPlacement::plHidden;
}

void TFormEditSection::SetPlacement(TPlacement Value)
{
    m_updatingPlacement = true;
    for (QCheckBox *b : placementBoxes())
        b->setChecked(false);
    switch (Value) {
    case TPlacement::plLeftUp: cbLeftTop->setChecked(true); break;
    case TPlacement::plLeftMiddle: cbLeftMiddle->setChecked(true); break;
    case TPlacement::plLeftDown: cbLeftBottom->setChecked(true); break;
    case TPlacement::plRightUp: cbRightTop->setChecked(true); break;
    case TPlacement::plRightMiddle: cbRightMiddle->setChecked(true); break;
    case TPlacement::plRightDown: cbRightBottom->setChecked(true); break;
    case TPlacement::plTopMiddle: cbTopMiddle->setChecked(true); break;
    case TPlacement::plBottomMiddle: cbBottomMiddle->setChecked(true); break;
    // plHidden ends here and leaves the eight boxes clear, which GetPlacement turns back into
    // plHidden.
    default: break;
    }
    m_updatingPlacement = false;
}

// Reads the number after the first colon and ignores what stands before it: "1:200" gives 200 and
// "1: 75" gives 75. A text without a colon, such as "200", or without a whole number after it
// gives 0, which callers treat as no scale.
int TFormEditSection::ScaleValue() const
{
    const QString text = edtScale->text();
    const int colon = text.indexOf(QLatin1Char(':'));
    int value = 0;
    if (colon < 0 || !TryStrToInt(text.mid(colon + 1).trimmed(), value))
        return 0;
    return value;
}

// The "1:" in front is needed, since ScaleValue finds no number in a text without a colon.
void TFormEditSection::writeScale(int Value)
{
    edtScale->setText(QStringLiteral("1:") + QString::number(Value));
    udScale->Position = Value;
}

// Rounds down to a multiple of 25 before stepping, so 210 goes up to 225 and down to 175. An
// unreadable text becomes 200 without a step. The limits are not applied here but in leaveScale.
void TFormEditSection::stepScale(bool Up)
{
    int value = ScaleValue();
    if (value == 0)
        value = kDefaultScale;
    else
        value = value / 25 * 25 + (Up ? 25 : -25);
    writeScale(value);
}

// Tidies a typed scale when its edit loses the focus: 130 becomes 125, 20 becomes 50, 9000 becomes
// 5000 and an unreadable text 200. Both limits are multiples of 25, so rounding down after the
// limits cannot leave the range; new limits should keep to that.
void TFormEditSection::leaveScale()
{
    int value = ScaleValue();
    if (value == 0)
        value = kDefaultScale;
    else if (value > 5000)
        value = 5000;
    else if (value < 50)
        value = 50;
    writeScale(value / 25 * 25);
}

// Sees the events of the child widgets before they do. The placement keys come first and are
// swallowed; the scale box's own events are acted on and still passed to the base, so the edit
// keeps its normal behaviour.
bool TFormEditSection::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::KeyRelease && placementKey(static_cast<QKeyEvent *>(Event)))
        return true;
    if (Watched == edtScale) {
        if (Event->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent *>(Event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down)
                stepScale(key == Qt::Key_Up);
        } else if (Event->type() == QEvent::FocusOut) {
            // Runs before the edit itself handles the loss of focus, so the text is already tidied
            // by then.
            leaveScale();
        }
    } else if (Watched == pnColor && Event->type() == QEvent::MouseButtonRelease) {
        // A plain frame has no click signal, so the release of a mouse button on the colour panel
        // opens the colour dialog from here, as the Change button does.
        chooseColor();
        return true;
    }
    return TFormEditBase::eventFilter(Watched, Event);
}

// Answers whether the key was a placement key, so the filter knows to swallow it. The range test
// keeps the index within 0 to 7, since Ctrl+1 gives 0 and Ctrl+8 gives 7; a change in the number
// of boxes must change it too. Pressing the same keys again unticks the box.
bool TFormEditSection::placementKey(QKeyEvent *Event)
{
    if (!(Event->modifiers() & Qt::ControlModifier) || Event->key() < Qt::Key_1 || Event->key() > Qt::Key_8)
        return false;
    QCheckBox *b = placementBoxes()[std::size_t(Event->key() - Qt::Key_1)];
    b->setChecked(!b->isChecked());
    return true;
}

// The event filter is installed on the children and not on the dialog, so a key release that goes
// to the dialog itself is handled here.
void TFormEditSection::keyReleaseEvent(QKeyEvent *Event)
{
    TFormEditBase::keyReleaseEvent(Event);
    placementKey(Event);
}

// A new section starts with the last used name that Save remembered, or with an empty one when
// there is no collector. Leaving new mode does not touch the name.
void TFormEditSection::SetNewMode(bool Value)
{
    TFormEditBase::SetNewMode(Value);
    if (!Value)
        return;
    ICollector *collector = PD->GetCollector();
    edtName->setText(collector ? collector->GetLastUsedSectionName() : QString());
    // Typing replaces the name.
    edtName->setFocus();
    edtName->selectAll();
}

// An object that is no TSection gets the base's fields alone, and the section controls keep what
// they had.
void TFormEditSection::ShowObject()
{
    TFormEditBase::ShowObject();
    auto *section = dynamic_cast<TSection *>(GetObject());
    if (!section)
        return;
    SetColor(section->GetColor());
    cbRotatedSectionInfo->setChecked(section->GetLandScape());
    udScale->Position = section->GetScale();
    edtScale->setText(section->GetScaleText());
    // Taken straight from the section without a lookup in the list, so a drawing missing from that
    // list is still shown and kept.
    m_reportDrawing = section->GetReportDrawing();
    edtReport->setText(m_reportDrawing ? m_reportDrawing->GetText() : QString());
    // Cleared first, so that a section without a layout, or with one the box does not hold, does
    // not keep the selection left by the settings or an earlier section.
    cbLayout->setCurrentIndex(-1);
    for (int i = 0; i < cbLayout->count(); ++i)
        if (cbLayout->itemData(i).value<void *>() == static_cast<void *>(section->GetSectionLayout()))
            cbLayout->setCurrentIndex(i);
    SetPlacement(section->GetLegendPlacment());
    cbShowGridAmountOnPrint->setChecked(section->GetShowGridAmountOnPrint());
    cbShowGridAreaOnPrint->setChecked(section->GetShowGridAreaOnPrint());
    edtColumns->setText(QString::number(section->GetColumns()));
    udColumns->Position = section->GetColumns();
    cbCustomerBound->setChecked(section->GetCustomerBound());
    const QDate date = DateTimeToQDate(section->GetRevisionDateTime());
    // The date edit cannot show an invalid date, so a section without a usable one shows today.
    dtpRevisionDate->setDate(date.isValid() ? date : QDate::currentDate());
    cbUseRevisionDateTime->setChecked(section->GetUseRevisionDateTime());
    edRevisionID->setText(section->GetRevisionID());
    edPeriodOfValidity->setText(section->GetPeriodOfValidity());
}

// Mirrors ShowObject: a field added to one belongs in the other as well, or an edit would be lost
// or never shown.
void TFormEditSection::StoreObject()
{
    TFormEditBase::StoreObject();
    auto *section = dynamic_cast<TSection *>(GetObject());
    if (!section)
        return;
    section->SetColor(m_color);
    section->SetLandScape(cbRotatedSectionInfo->isChecked());
    // An unreadable scale is stored as 200, the same value leaveScale would put in the box.
    const int scale = ScaleValue();
    section->SetScale(scale == 0 ? kDefaultScale : scale);
    section->SetReportDrawing(m_reportDrawing);
    const int index = cbLayout->currentIndex();
    section->SetSectionLayout(index >= 0 ? static_cast<TSectionLayout *>(cbLayout->itemData(index).value<void *>()) : nullptr);
    section->SetLegendPlacment(GetPlacement());
    section->SetShowGridAmountOnPrint(cbShowGridAmountOnPrint->isChecked());
    section->SetShowGridAreaOnPrint(cbShowGridAreaOnPrint->isChecked());
    section->SetColumns(StrToInt(edtColumns->text()));
    section->SetCustomerBound(cbCustomerBound->isChecked());
    // The date is stored whether or not its box is ticked; the flag on the next line is kept
    // beside it.
    section->SetRevisionDateTime(QDateToDateTime(dtpRevisionDate->date()));
    section->SetUseRevisionDateTime(cbUseRevisionDateTime->isChecked());
    section->SetRevisionID(edRevisionID->text());
    section->SetPeriodOfValidity(edPeriodOfValidity->text());
}

// Reports one problem at a time, in the order name, report, layout. The texts are marked for
// translation here and looked up when the message is shown.
bool TFormEditSection::validate()
{
    const char *message = nullptr;
    if (edtName->text().trimmed().isEmpty())
        message = KV_TR_NOOP("The Name must not be empty!");
    else if (edtReport->text().isEmpty())
        message = KV_TR_NOOP("The report must not be empty, select one from the list.");
    else if (cbLayout->currentIndex() < 0)
        message = KV_TR_NOOP("The Layout is missing, select one from the list.");
    if (!message)
        return true;
    MessageDlgCaption(ResourceString("Error"), ResourceString(message), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    return false;
}

// Validates by itself, so a call that does not come through okClicked is held to the same rules.
void TFormEditSection::Save()
{
    if (!validate())
        return;
    // Read before the base saves, so that the answer describes the section as it was edited. The
    // name is remembered for new sections only; renaming an old one does not change what the next
    // new section is offered.
    const bool wasNew = GetNewMode();
    TFormEditBase::Save();
    if (wasNew && GetObject())
        if (ICollector *collector = PD->GetCollector())
            collector->SetLastUsedSectionName(edtName->text().trimmed());
}

void TFormEditSection::okClicked()
{
    if (!validate())
        return;
    btnOKClick();
}

// The dialog's own values are taken over once. A second read would overwrite what ShowObject or
// the user has put in the controls since.
void TFormEditSection::ReadFormSettings(TRegistry &Registry)
{
    TFormEditBase::ReadFormSettings(Registry);
    if (m_settingsRead)
        return;
    m_settingsRead = true;
    const auto readInt = [](TRegistry &R, const QString &N) { return R.ReadInteger(N); };
    const auto readBool = [](TRegistry &R, const QString &N) { return R.ReadBool(N); };
    const auto readText = [](TRegistry &R, const QString &N) { return R.ReadString(N); };
    // The current colour serves as the default, so a missing value changes nothing.
    SetColor(readOr(Registry, "Color", m_color, readInt));
    // Despite its name the value holds the drawing's object id. Without a stored value the present
    // choice stays, whereas looking up a default of 0 could clear it.
    if (Registry.ValueExists(QStringLiteral("DrawingIndex")))
        SetReportDrawingOID(readOr(Registry, "DrawingIndex", 0, readInt));
    // This one is a position in the layout box, so it follows the order of the list. Without a
    // stored value the first layout is taken, and a position outside the box selects nothing.
    const int layout = readOr(Registry, "LayoutIndex", 0, readInt);
    cbLayout->setCurrentIndex(layout >= 0 && layout < cbLayout->count() ? layout : -1);
    // The number is checked before the cast, so a stray one gives a hidden legend. The test takes
    // plHidden as the highest value; a place numbered above it would be read as hidden.
    const int placement = readOr(Registry, "Placement", int(TPlacement::plLeftUp), readInt);
    SetPlacement(placement >= 0 && placement <= int(TPlacement::plHidden) ? TPlacement(placement) : TPlacement::plHidden);
    const int columns = readOr(Registry, "Column", 1, readInt);
    edtColumns->setText(QString::number(columns));
    udColumns->Position = columns;
    edtScale->setText(readOr(Registry, "Scale", edtScale->text(), readText));
    // Becomes 0 when the stored text has no readable scale; the next arrow step then starts at
    // 200.
    udScale->Position = ScaleValue();
    cbShowGridAmountOnPrint->setChecked(readOr(Registry, "ShowGridAmountOnPrint", false, readBool));
    cbShowGridAreaOnPrint->setChecked(readOr(Registry, "ShowGridAreaOnPrint", false, readBool));
}

// The value names and types must match those in ReadFormSettings, which silently falls back to its
// defaults for a value it cannot find or read.
void TFormEditSection::WriteFormSettings(TRegistry &Registry)
{
    TFormEditBase::WriteFormSettings(Registry);
    Registry.WriteInteger(QStringLiteral("Color"), m_color);
    // With no drawing chosen nothing is written, so an id stored earlier stays and is offered
    // again.
    if (m_reportDrawing)
        Registry.WriteInteger(QStringLiteral("DrawingIndex"), m_reportDrawing->GetOID());
    // No selection is written as 0, so the next dialog starts with the first layout.
    Registry.WriteInteger(QStringLiteral("LayoutIndex"), std::max(0, cbLayout->currentIndex()));
    Registry.WriteInteger(QStringLiteral("Placement"), int(GetPlacement()));
    int columns = 1;
    TryStrToInt(edtColumns->text(), columns);
    Registry.WriteInteger(QStringLiteral("Column"), columns);
    Registry.WriteString(QStringLiteral("Scale"), edtScale->text());
    Registry.WriteBool(QStringLiteral("ShowGridAmountOnPrint"), cbShowGridAmountOnPrint->isChecked());
    Registry.WriteBool(QStringLiteral("ShowGridAreaOnPrint"), cbShowGridAreaOnPrint->isChecked());
}

} // namespace kv
