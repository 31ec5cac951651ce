/*
 * Edits the domain's section layouts: a sorted list on the left, the controls of the selected
 * layout on the right, and a small example painted from those controls. LoadLayout copies a layout
 * into the controls and StoreLayout writes them back. Storing takes place when the selection
 * moves, before a layout is added and when the frame is destroyed, so until then edits live in the
 * widgets alone. m_loading marks changes made by code, which must neither set Modified nor react
 * to a row change. Deleting first asks the section table whether a section still refers to the
 * layout.
 */
#include "app/cad/texts/FraSectionLayout.h"

#include "app/shell/bases/ProblemDomain.h"
#include "domain/core/BaseLists.h"
#include "domain/core/DataBaseTable.h"
#include "domain/drawings/Sections.h"
#include "persistence/mapping/ProxyObject.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

namespace {

// Column 0 of a row keeps its layout under this role as a void pointer. The list is sorted, so a
// row's index says nothing about the position in the domain's list.
constexpr int LayoutRole = Qt::UserRole;
// The values index m_colors and pick the button in setColor. ExampleBack belongs to the preview
// and is not written to a layout.
enum TColorTag { DrawingBack = 0, DrawingFrame = 1, LegendBack = 2, LegendFrame = 3, ExampleBack = 4 };

QString standardName() { return ResourceString("[Standard]"); }

// TColor keeps red in the lowest byte, then green, then blue. 0xFF8000 therefore becomes red 0,
// green 128, blue 255; higher bits are dropped.
QColor toQColor(TColor Color) { return QColor(int(Color & 0xFF), int((Color >> 8) & 0xFF), int((Color >> 16) & 0xFF)); }
// The reverse of toQColor: red 255, green 128, blue 0 gives 0x0080FF. Alpha is not carried over.
TColor toColor(const QColor &Color) { return TColor(Color.red() | (Color.green() << 8) | (Color.blue() << 16)); }

// The index is cast to TSectionFrameStyle when stored and passed to paintFrame as Style, so the
// order of the captions is fixed: "No frame" is 0 and "Single bold" is 7.
QComboBox *styleCombo(QWidget *Parent)
{
    auto *combo = new QComboBox(Parent);
    for (const char *caption : {KV_TR_NOOP("No frame"), KV_TR_NOOP("Single line"), KV_TR_NOOP("Double line"), KV_TR_NOOP("Bold"), KV_TR_NOOP("Shadow left"), KV_TR_NOOP("Shadow right"),
                                KV_TR_NOOP("Bold single"), KV_TR_NOOP("Single bold")})
        combo->addItem(ResourceString(caption));
    return combo;
}

// Draws Style around Rect: one-pixel rectangles, each one inside the last, gaps in Gap.
void paintFrame(QPainter &Painter, QRect Rect, int Style, QColor Color, QColor Gap)
{
    // count is the number of nested rectangles and gap the one drawn in the gap colour, counted
    // from outside. Style 6 has count 4 and gap 3: two lines, a gap, one line. Style 7 has gap 2:
    // one line, a gap, two lines. Style 0 and unknown values draw nothing.
    int count = 0, gap = -1;
    switch (Style) {
    case 1: count = 1; break;
    case 2: count = 3; gap = 2; break;
    case 3: count = 2; break;
    case 4:
    case 5: count = 1; break;
    case 6: count = 4; gap = 3; break;
    case 7: count = 4; gap = 2; break;
    default: return;
    }
    QRect r = Rect;
    for (int i = 1; i <= count; ++i) {
        Painter.setPen(i == gap ? Gap : Color);
        // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and
        // height, hence the -1. A 30-pixel square at 10 then fills pixels 10 to 39.
        Painter.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    Painter.setPen(Color);
    // The shadow is three more lines outside Rect, each shifted one pixel further down and
    // sideways. Callers need at least three free pixels there.
    for (int i = 1; i <= 3 && (Style == 4 || Style == 5); ++i) {
        const int bottom = Rect.bottom() + i;
        if (Style == 4) {
            Painter.drawLine(Rect.left() - i, Rect.top() + i, Rect.left() - i, bottom);
            Painter.drawLine(Rect.left() - i, bottom, Rect.right() - i, bottom);
        } else {
            Painter.drawLine(Rect.right() + i, Rect.top() + i, Rect.right() + i, bottom);
            Painter.drawLine(Rect.left() + i, bottom, Rect.right() + i, bottom);
        }
    }
}

// Text that is not a whole number, an empty edit included, counts as size 8: "12" gives 12, "abc"
// gives 8.
int sizeOf(const QLineEdit *Edit)
{
    bool ok = false;
    const int size = Edit->text().toInt(&ok);
    return ok ? size : 8;
}

} // namespace

// Names the section with the lowest IDX that refers to Layout. An empty result means that none was
// found or that no query could be made: no layout, no positive OID, or no database mapper for
// sections.
QString FirstSectionLayoutReferrer(TSectionLayout *Layout)
{
    if (!Layout || Layout->GetOID() <= 0)
        return {};
    auto *mapper = dynamic_cast<TProxyObject *>(&TBaseObject::GetProxy(TSection::StaticClassInfo()));
    if (!mapper)
        return {};
    TDataBaseTable table;
    // The OID is bound to the placeholder, and the order by IDX makes the first row the same one
    // on repeated calls.
    mapper->SelectAllWhere(QString(), QStringLiteral("SectionLayoutIDX = ? ORDER BY IDX"), table,
                           {QVariant(Layout->GetOID())});
    if (table.RowCount() == 0)
        return {};
    // A section without a name is reported by number, such as "#17". The result must not be empty
    // for a found row, because the caller takes empty as not in use.
    const int name = table.FieldIndexByName(QStringLiteral("Name"));
    const QString text = name >= 0 ? table.GetFieldAsString(0, name) : QString();
    return text.isEmpty() ? QStringLiteral("#%1").arg(table.GetFieldAsInteger(0, table.FieldIndexByName(QStringLiteral("IDX"))))
                          : text;
}

TFrameSectionLayout::TFrameSectionLayout(TProblemDomain *Domain, QWidget *Parent) : QFrame(Parent), m_domain(Domain)
{
    setObjectName(QStringLiteral("FrameSectionLayout"));
    auto *main = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(ResourceString("Section layout list"), this));
    ListView = new QTreeWidget(this);
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->setHeaderLabels({ResourceString("Name")});
    ListView->setRootIsDecorated(false);
    // Rows move when their text changes, so code here finds a layout through the row's pointer,
    // and the first row is the first by name.
    ListView->setSortingEnabled(true);
    ListView->sortByColumn(0, Qt::AscendingOrder);
    ListView->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked |
                              QAbstractItemView::DoubleClicked);
    left->addWidget(ListView, 1);
    acAdd = new QAction(ResourceString("Add"), this);
    acDelete = new QAction(ResourceString("Delete"), this);
    acImportSystemData = new QAction(ResourceString("Import System Section Layouts"), this);
    auto *buttons = new QHBoxLayout;
    ButtonAdd = new QPushButton(acAdd->text(), this);
    ButtonDelete = new QPushButton(acDelete->text(), this);
    buttons->addWidget(ButtonAdd);
    buttons->addWidget(ButtonDelete);
    buttons->addStretch();
    left->addLayout(buttons);
    main->addLayout(left);

    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(ResourceString("Drawing/Legend"), this));
    PageControl = new QTabWidget(this);
    auto *drawing = new QWidget(PageControl);
    auto *dg = new QGridLayout(drawing);
    dg->addWidget(new QLabel(ResourceString("Frame style"), drawing), 0, 0);
    cbDFrameStyle = styleCombo(drawing);
    dg->addWidget(cbDFrameStyle, 0, 1);
    btnDFrameColor = new QPushButton(ResourceString("Frame color"), drawing);
    dg->addWidget(btnDFrameColor, 1, 1);
    btnDBackColor = new QPushButton(ResourceString("Background color"), drawing);
    dg->addWidget(btnDBackColor, 2, 1);
    cbDColorOnOff = new QCheckBox(ResourceString("Color On/Off"), drawing);
    dg->addWidget(cbDColorOnOff, 3, 1);
    dg->setRowStretch(4, 1);
    PageControl->addTab(drawing, ResourceString("Drawing"));

    auto *legend = new QWidget(PageControl);
    auto *lg = new QGridLayout(legend);
    auto *paper = new QGridLayout;
    // Placement by position on the paper: row, column.
    const std::pair<int, int> at[8] = {{0, 0}, {1, 0}, {2, 0}, {0, 2}, {1, 2}, {2, 2}, {0, 1}, {2, 1}};
    // Digits for the tooltips, numbered in reading order over the paper. Box 5 sits at row 2,
    // column 2, the last of the eight places, and so shows Ctrl+8.
    const int ctrl[8] = {1, 4, 6, 3, 5, 8, 2, 7};
    for (int p = 0; p < 8; ++p) {
        auto *box = new QCheckBox(legend);
        box->setToolTip(ResourceString("Press Ctrl+%1 to enable or disable object").arg(ctrl[p]));
        // The index p is the placement value itself: LoadLayout and StoreLayout convert it
        // directly, and DrawExample uses the same order for its positions.
        cbPlacements[std::size_t(p)] = box;
        paper->addWidget(box, at[p].first, at[p].second);
        connect(box, &QCheckBox::clicked, this, [this, box] { cbPlacementClick(box); });
    }
    lg->addLayout(paper, 0, 0, 3, 1);
    lg->addWidget(new QLabel(ResourceString("Column(s):"), legend), 0, 1);
    udColumns = new QSpinBox(legend);
    udColumns->setMinimum(1);
    lg->addWidget(udColumns, 0, 2);
    btnHeadFont = new QPushButton(ResourceString("Headline Font"), legend);
    lg->addWidget(btnHeadFont, 1, 1);
    edtHeadFontName = new QLineEdit(legend);
    // The font name comes from the font dialog alone, while the size beside it can also be typed.
    edtHeadFontName->setReadOnly(true);
    edtHeadFontSize = new QLineEdit(legend);
    lg->addWidget(edtHeadFontName, 1, 2);
    lg->addWidget(edtHeadFontSize, 1, 3);
    btnFont = new QPushButton(ResourceString("Font"), legend);
    lg->addWidget(btnFont, 2, 1);
    edtFontName = new QLineEdit(legend);
    edtFontName->setReadOnly(true);
    edtFontSize = new QLineEdit(legend);
    lg->addWidget(edtFontName, 2, 2);
    lg->addWidget(edtFontSize, 2, 3);
    btnLBackColor = new QPushButton(ResourceString("Background color"), legend);
    lg->addWidget(btnLBackColor, 3, 1);
    cbLColorOnOff = new QCheckBox(ResourceString("Color On/Off"), legend);
    lg->addWidget(cbLColorOnOff, 3, 2);
    cbLFrameStyle = styleCombo(legend);
    lg->addWidget(cbLFrameStyle, 4, 1);
    btnLFrameColor = new QPushButton(ResourceString("Frame color"), legend);
    lg->addWidget(btnLFrameColor, 4, 2);
    cbShowID = new QCheckBox(ResourceString("Show ID"), legend);
    cbShowText = new QCheckBox(ResourceString("Show Name"), legend);
    lg->addWidget(cbShowID, 5, 1);
    lg->addWidget(cbShowText, 5, 2);
    PageControl->addTab(legend, ResourceString("Legend"));
    right->addWidget(PageControl);
    right->addWidget(new QLabel(ResourceString("Example"), this));
    ImageDraw = new QLabel(this);
    ImageDraw->setObjectName(QStringLiteral("ImageDraw"));
    // DrawExample sizes its picture from this label, so the fixed size keeps the example's
    // proportions constant.
    ImageDraw->setFixedSize(240, 160);
    right->addWidget(ImageDraw);
    btnExaBackColor = new QPushButton(ResourceString("Change background"), this);
    right->addWidget(btnExaBackColor);
    main->addLayout(right, 1);

    const std::pair<QPushButton *, int> colourButtons[] = {{btnDBackColor, DrawingBack}, {btnDFrameColor, DrawingFrame},
                                                         {btnLBackColor, LegendBack}, {btnLFrameColor, LegendFrame},
                                                         {btnExaBackColor, ExampleBack}};
    // The init capture copies the tag, as a structured binding cannot be captured directly before
    // C++20.
    for (const auto &[button, tag] : colourButtons)
        connect(button, &QPushButton::clicked, this, [this, tag = tag] { btnColorClick(tag); });
    connect(btnFont, &QPushButton::clicked, this, [this] { btnFontClick(0); });
    connect(btnHeadFont, &QPushButton::clicked, this, [this] { btnFontClick(1); });
    // This signal also fires when code sets the index; MarkModified sorts that out through
    // m_loading. The check boxes use clicked, which setChecked does not raise.
    for (QComboBox *combo : {cbDFrameStyle, cbLFrameStyle})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { MarkModified(); });
    for (QCheckBox *box : {cbDColorOnOff, cbLColorOnOff})
        connect(box, &QCheckBox::clicked, this, [this] { MarkModified(); });
    connect(udColumns, &QSpinBox::valueChanged, this, [this] { MarkModified(); });
    for (QLineEdit *edit : {edtFontSize, edtHeadFontSize})
        connect(edit, &QLineEdit::textEdited, this, [this] { MarkModified(); });
    // clicked arrives after the box has changed, so the box just cleared is the one to tick again.
    for (QCheckBox *box : {cbShowID, cbShowText})
        connect(box, &QCheckBox::clicked, this, [this, box] {
            // One of the two always shows.
            if (!cbShowID->isChecked() && !cbShowText->isChecked())
                box->setChecked(true);
            MarkModified();
        });
    connect(acAdd, &QAction::triggered, this, [this] { acAddExecute(); });
    connect(acDelete, &QAction::triggered, this, [this] { acDeleteExecute(); });
    connect(ButtonAdd, &QPushButton::clicked, acAdd, &QAction::trigger);
    connect(ButtonDelete, &QPushButton::clicked, acDelete, &QAction::trigger);
    // The previous row is passed along because the controls still hold its values and have to be
    // stored before the new layout is loaded.
    connect(ListView, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *Current, QTreeWidgetItem *Previous) { listViewSelect(Current, Previous); });
    // A rename arrives here and merely marks the change; the new name reaches the layout with the
    // next store.
    connect(ListView, &QTreeWidget::itemChanged, this, [this] {
        if (!m_loading)
            MarkModified();
    });
    // Has to be set before ResetControls, which reads this colour back to paint the button's
    // swatch.
    m_colors[ExampleBack] = palette().color(QPalette::Base);
    ResetControls();
    FillList();
}

// The selected layout is written whether or not Modified is set, so the domain and its layouts
// must still exist at this point. m_destroying makes listViewSelect ignore later row changes.
TFrameSectionLayout::~TFrameSectionLayout()
{
    m_destroying = true;
    StoreSelected();
}

// Gives nullptr without a domain. Callers check for that before they use the list.
TBaseList *TFrameSectionLayout::layouts() const { return m_domain ? m_domain->GetSectionLayoutList() : nullptr; }

TSectionLayout *TFrameSectionLayout::LayoutOf(const QTreeWidgetItem *Item)
{
    return Item ? static_cast<TSectionLayout *>(Item->data(0, LayoutRole).value<void *>()) : nullptr;
}

QColor TFrameSectionLayout::color(int Tag) const { return m_colors[std::size_t(Tag)]; }

// Keeps the colour and shows it as the button's icon. It neither marks a change nor redraws the
// example; that is left to the caller.
void TFrameSectionLayout::setColor(int Tag, QColor Color)
{
    m_colors[std::size_t(Tag)] = Color;
    QPushButton *button = Tag == DrawingBack ? btnDBackColor : Tag == DrawingFrame ? btnDFrameColor
                        : Tag == LegendBack  ? btnLBackColor : Tag == LegendFrame ? btnLFrameColor : btnExaBackColor;
    QPixmap swatch(12, 12);
    swatch.fill(Color);
    button->setIcon(swatch);
}

// Brings the controls to their starting state without touching a layout. m_loading covers the
// setters, whose signals would otherwise mark a change.
void TFrameSectionLayout::ResetControls()
{
    m_loading = true;
    const QColor face = palette().color(QPalette::Button);
    setColor(DrawingBack, face);
    setColor(LegendBack, face);
    setColor(DrawingFrame, Qt::black);
    setColor(LegendFrame, Qt::black);
    // Keeps the present example background; the call is there for the swatch on the button.
    setColor(ExampleBack, m_colors[ExampleBack]);
    cbDColorOnOff->setChecked(false);
    cbLColorOnOff->setChecked(false);
    cbDFrameStyle->setCurrentIndex(0);
    cbLFrameStyle->setCurrentIndex(0);
    for (QCheckBox *box : cbPlacements)
        box->setChecked(false);
    // One placement has to be ticked at a time, and the first is the default.
    cbPlacements[0]->setChecked(true);
    udColumns->setValue(1);
    for (QLineEdit *name : {edtFontName, edtHeadFontName})
        name->setText(DefaultLegendFont.family());
    for (QLineEdit *size : {edtFontSize, edtHeadFontSize})
        size->setText(QString::number(font().pointSize()));
    PageControl->setCurrentIndex(0);
    m_loading = false;
    Modified = false;
}

void TFrameSectionLayout::FillList()
{
    // Clearing and adding rows raises selection and item signals, which must not store or mark
    // anything here.
    m_loading = true;
    ListView->clear();
    if (TBaseList *list = layouts())
        for (int i = 0; i < list->GetCount(); ++i) {
            auto *layout = static_cast<TSectionLayout *>(list->GetItem(i));
            auto *item = new QTreeWidgetItem(ListView);
            item->setText(0, layout->GetText());
            item->setData(0, LayoutRole, QVariant::fromValue(static_cast<void *>(layout)));
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        }
    QTreeWidgetItem *first = ListView->topLevelItem(0);
    if (first) {
        LoadLayout(LayoutOf(first));
        // LoadLayout has switched the flag off on its way out. Without setting it again,
        // setCurrentItem would run listViewSelect and load the same layout twice.
        m_loading = true;
        ListView->setCurrentItem(first);
    }
    PageControl->setEnabled(first != nullptr);
    m_loading = false;
    acDeleteUpdate();
    // LoadLayout has already drawn the example for a first row; this call covers the empty list.
    DrawExample();
}

// A null layout leaves the controls as they are. Loading fills the controls under m_loading and
// then clears Modified, since controls and layout now agree.
void TFrameSectionLayout::LoadLayout(TSectionLayout *Layout)
{
    if (!Layout)
        return;
    m_loading = true;
    TBackgroundLayout *back = Layout->GetBackgroundLayout();
    setColor(DrawingBack, toQColor(back->GetColor()));
    cbDColorOnOff->setChecked(back->GetEnabled());
    TFrameLayout *frame = Layout->GetFrameLayout();
    setColor(DrawingFrame, toQColor(frame->GetColor()));
    cbDFrameStyle->setCurrentIndex(int(frame->GetFrameStyle()));
    TLegendLayout *legend = Layout->GetLegendLayout();
    cbLColorOnOff->setChecked(legend->GetBackgroundLayout()->GetEnabled());
    setColor(LegendBack, toQColor(legend->GetBackgroundLayout()->GetColor()));
    cbLFrameStyle->setCurrentIndex(int(legend->GetFrameLayout()->GetFrameStyle()));
    setColor(LegendFrame, toQColor(legend->GetFrameLayout()->GetColor()));
    const int placement = int(legend->GetPlacement());
    // Ticks the box of the stored placement and clears the others, whatever the last layout had
    // left.
    for (int p = 0; p < 8; ++p)
        cbPlacements[std::size_t(p)]->setChecked(p == placement);
    // A stored column count of 0 or less shows as 1, the spin box's minimum.
    udColumns->setValue(std::max(1, legend->GetColumns()));
    edtFontName->setText(legend->GetFont().Name);
    edtFontSize->setText(QString::number(legend->GetFont().Size));
    edtHeadFontName->setText(legend->GetHeaderFont().Name);
    edtHeadFontSize->setText(QString::number(legend->GetHeaderFont().Size));
    cbShowText->setChecked(legend->GetShowText());
    cbShowID->setChecked(legend->GetShowID());
    m_loading = false;
    Modified = false;
    // Must follow the reset of m_loading, because DrawExample returns at once while it is set.
    DrawExample();
}

// Writes all settings, changed or not, so the controls must belong to Layout when this is called.
// Color tags go back through toColor and the combo indexes become frame styles.
void TFrameSectionLayout::StoreLayout(TSectionLayout *Layout, const QString &Name)
{
    if (!Layout)
        return;
    Layout->SetText(Name);
    Layout->GetBackgroundLayout()->SetColor(toColor(color(DrawingBack)));
    Layout->GetBackgroundLayout()->SetEnabled(cbDColorOnOff->isChecked());
    Layout->GetFrameLayout()->SetColor(toColor(color(DrawingFrame)));
    Layout->GetFrameLayout()->SetFrameStyle(TSectionFrameStyle(cbDFrameStyle->currentIndex()));
    TLegendLayout *legend = Layout->GetLegendLayout();
    // There is no control for this: storing a layout switches its legend on.
    legend->SetEnabled(true);
    legend->GetBackgroundLayout()->SetEnabled(cbLColorOnOff->isChecked());
    legend->GetBackgroundLayout()->SetColor(toColor(color(LegendBack)));
    legend->GetFrameLayout()->SetFrameStyle(TSectionFrameStyle(cbLFrameStyle->currentIndex()));
    legend->GetFrameLayout()->SetColor(toColor(color(LegendFrame)));
    int placement = 0;
    // Starts at 1 because 0 is the fallback: with no box ticked, or just the first, the placement
    // is 0.
    for (int p = 1; p < 8; ++p)
        if (cbPlacements[std::size_t(p)]->isChecked())
            placement = p;
    legend->SetPlacement(TPlacement(placement));
    legend->SetColumns(udColumns->value());
    // Works on a copy of the stored font, so that attributes without a control here survive; name
    // and size are the ones replaced.
    TFontValue font = legend->GetFont();
    font.Name = edtFontName->text();
    font.Size = sizeOf(edtFontSize);
    legend->SetFont(font);
    TFontValue head = legend->GetHeaderFont();
    head.Name = edtHeadFontName->text();
    head.Size = sizeOf(edtHeadFontSize);
    legend->SetHeaderFont(head);
    legend->SetShowText(cbShowText->isChecked());
    legend->SetShowID(cbShowID->isChecked());
}

// Proposes a name for a layout whose own was emptied. If the domain holds a single layout, that
// one becomes "[Standard]".
QString TFrameSectionLayout::NewLayoutName() const
{
    TBaseList *list = layouts();
    if (list && list->GetCount() == 1)
        return standardName();
    // Takes the lowest free number: with "Layout 1" and "Layout 3" present the result is "Layout
    // 2". The loop ends because a list of n names cannot use up n + 1 numbers. Names are compared
    // with those in the domain, not with the captions of the rows.
    for (int n = 1;; ++n) {
        const QString name = ResourceString("Layout") + QLatin1Char(' ') + QString::number(n);
        bool used = false;
        for (int i = 0; list && i < list->GetCount() && !used; ++i)
            used = list->GetItem(i)->GetText() == name;
        if (!used)
            return name;
    }
}

// Stores the controls into the current row's layout without asking Modified. Does nothing when no
// row is current.
void TFrameSectionLayout::StoreSelected()
{
    QTreeWidgetItem *item = ListView->currentItem();
    TSectionLayout *layout = LayoutOf(item);
    if (!layout)
        return;
    QString name = item->text(0);
    if (name.isEmpty()) {
        name = NewLayoutName();
        // The replacement name is set by code, so it must not come back as a user's change.
        m_loading = true;
        item->setText(0, name);
        m_loading = false;
    }
    StoreLayout(layout, name);
    Modified = false;
}

void TFrameSectionLayout::listViewSelect(QTreeWidgetItem *Current, QTreeWidgetItem *Previous)
{
    // Rows also change while the list is filled, while a layout is removed and during destruction;
    // then the controls do not belong to Previous and must not be stored.
    if (m_loading || m_destroying)
        return;
    if (TSectionLayout *previous = LayoutOf(Previous)) {
        // An emptied name gets a new one as the selection moves away.
        QString name = Previous->text(0);
        if (name.isEmpty()) {
            name = NewLayoutName();
            m_loading = true;
            Previous->setText(0, name);
            m_loading = false;
        }
        // The name is compared as well, because a generated name was set under m_loading and did
        // not mark a change.
        if (Modified || name != previous->GetText())
            StoreLayout(previous, name);
    }
    // Comes after the store, as loading overwrites the controls that still held the previous
    // layout's values.
    LoadLayout(LayoutOf(Current));
    acDeleteUpdate();
}

// The common end of user changes: notes that the controls differ from the layout and repaints the
// example. Changes made while loading are ignored.
void TFrameSectionLayout::MarkModified()
{
    if (m_loading)
        return;
    Modified = true;
    DrawExample();
}

void TFrameSectionLayout::btnColorClick(int Tag)
{
    std::optional<QColor> chosen;
    // ChooseColor, when set, stands in for the colour dialog. An empty answer from it, or an
    // invalid colour from the dialog, means cancelled and changes nothing.
    if (ChooseColor)
        chosen = ChooseColor(color(Tag));
    else if (const QColor c = QColorDialog::getColor(color(Tag), this); c.isValid())
        chosen = c;
    if (!chosen)
        return;
    setColor(Tag, *chosen);
    // A background colour shows only when its switch is on, so choosing one turns the switch on.
    // The frame styles below work alike: "No frame" becomes "Single line", while a style already
    // chosen stays.
    if (Tag == DrawingBack)
        cbDColorOnOff->setChecked(true);
    if (Tag == LegendBack)
        cbLColorOnOff->setChecked(true);
    // A frame colour means a frame.
    if (Tag == DrawingFrame && cbDFrameStyle->currentIndex() == 0)
        cbDFrameStyle->setCurrentIndex(1);
    if (Tag == LegendFrame && cbLFrameStyle->currentIndex() == 0)
        cbLFrameStyle->setCurrentIndex(1);
    // Needed here because setColor and setChecked do not reach MarkModified by themselves.
    MarkModified();
}

// Tag 0 is the legend's text font, any other value the headline font. The dialog opens with the
// present name and size, and ChooseFont replaces it when set.
void TFrameSectionLayout::btnFontClick(int Tag)
{
    QLineEdit *name = Tag == 0 ? edtFontName : edtHeadFontName;
    QLineEdit *size = Tag == 0 ? edtFontSize : edtHeadFontSize;
    const QFont start(name->text(), sizeOf(size));
    std::optional<QFont> chosen;
    if (ChooseFont)
        chosen = ChooseFont(start);
    else {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, start, this);
        if (ok)
            chosen = font;
    }
    if (!chosen)
        return;
    name->setText(chosen->family());
    size->setText(QString::number(chosen->pointSize()));
    // setText does not raise textEdited, so the change is marked by hand.
    MarkModified();
}

void TFrameSectionLayout::cbPlacementClick(QCheckBox *Box)
{
    if (m_placing)
        return;
    m_placing = true;
    // Makes the check boxes act like radio buttons. With box 0 ticked, a click on box 3 clears box
    // 0 and leaves 3.
    for (QCheckBox *other : cbPlacements)
        if (other != Box)
            other->setChecked(false);
    bool any = false;
    for (QCheckBox *box : cbPlacements)
        any = any || box->isChecked();
    // Clicking the ticked box clears it, and then the placement falls back to the first box
    // instead of none.
    if (!any)
        cbPlacements[0]->setChecked(true);
    m_placing = false;
    MarkModified();
}

// Paints the example from the controls, not from the layout, so unsaved changes show at once.
void TFrameSectionLayout::DrawExample()
{
    if (m_loading)
        return;
    QPixmap picture(ImageDraw->size());
    picture.fill(color(ExampleBack));
    QPainter painter(&picture);
    // The margin of five pixels leaves room for the three-pixel shadow that paintFrame draws
    // outside the rectangle.
    const QRect example = picture.rect().adjusted(5, 5, -5, -5);
    const bool drawingOn = cbDColorOnOff->isChecked();
    if (drawingOn)
        painter.fillRect(example, color(DrawingBack));
    // The gap in a double frame takes the colour lying behind the frame, so it looks see-through:
    // the drawing's background if switched on, else the example's.
    paintFrame(painter, example, cbDFrameStyle->currentIndex(), color(DrawingFrame),
              drawingOn ? color(DrawingBack) : color(ExampleBack));
    const int w = picture.width(), h = picture.height();
    // Top left corners of the legend square in placement order. On the 240 by 160 label, placement
    // 7 is at (105, 120): a 30-pixel square, centred across and 10 pixels above the lower edge.
    const QPoint places[8] = {{10, 10}, {10, h / 2 - 15}, {10, h - 40}, {w - 40, 10}, {w - 40, h / 2 - 15},
                              {w - 40, h - 40}, {w / 2 - 15, 10}, {w / 2 - 15, h - 40}};
    int placement = 0;
    for (int p = 0; p < 8; ++p)
        if (cbPlacements[std::size_t(p)]->isChecked())
            placement = p;
    const QRect square(places[placement], QSize(30, 30));
    const bool legendOn = cbLColorOnOff->isChecked();
    if (legendOn)
        painter.fillRect(square, color(LegendBack));
    // The gap colour falls through the layers: the legend's own background, then the drawing's,
    // then the example's.
    paintFrame(painter, square, cbLFrameStyle->currentIndex(), color(LegendFrame),
              legendOn ? color(LegendBack) : drawingOn ? color(DrawingBack) : color(ExampleBack));
    // The painter has to let go of the pixmap before it is handed to the label.
    painter.end();
    ImageDraw->setPixmap(picture);
}

void TFrameSectionLayout::acAddExecute()
{
    TBaseList *list = layouts();
    if (!list)
        return;
    // Runs before Add, because NewLayoutName counts the domain's layouts: a sole layout with an
    // emptied name gets "[Standard]", which a list already grown to two would not give.
    StoreSelected();
    auto *layout = static_cast<TSectionLayout *>(list->Add());
    layout->SetText(ResourceString("Enter name"));
    // Both legend fonts start with the frame's own font, so the new layout has a usable name and
    // size when it is loaded below.
    TFontValue value;
    value.Name = font().family();
    value.Size = font().pointSize();
    layout->GetLegendLayout()->SetFont(value);
    layout->GetLegendLayout()->SetHeaderFont(value);
    // The item is in the tree as soon as it is made, so filling it would otherwise count as a
    // user's change.
    m_loading = true;
    auto *item = new QTreeWidgetItem(ListView);
    item->setText(0, layout->GetText());
    item->setData(0, LayoutRole, QVariant::fromValue(static_cast<void *>(layout)));
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    m_loading = false;
    // m_loading is off by now, so this runs listViewSelect and loads the new layout into the
    // controls.
    ListView->setCurrentItem(item);
    ListView->scrollToItem(item);
    ListView->setFocus();
    ListView->editItem(item, 0);
    // The pages were disabled if the list had been empty.
    PageControl->setEnabled(true);
    DrawExample();
}

// The last row named "[Standard]" cannot be deleted. With "[Standard]" and "Layout 1" the former
// is locked; with two rows named "[Standard]" either may go. The captions decide, so an unsaved
// rename counts.
void TFrameSectionLayout::acDeleteUpdate()
{
    QTreeWidgetItem *item = ListView->currentItem();
    bool enabled = item != nullptr;
    if (item && item->text(0) == standardName()) {
        int standards = 0;
        for (int i = 0; i < ListView->topLevelItemCount(); ++i)
            standards += ListView->topLevelItem(i)->text(0) == standardName();
        enabled = standards > 1;
    }
    acDelete->setEnabled(enabled);
    ButtonDelete->setEnabled(enabled);
}

void TFrameSectionLayout::acDeleteExecute()
{
    // Worked out again, because a rename does not refresh the action and its state may be out of
    // date.
    acDeleteUpdate();
    QTreeWidgetItem *item = ListView->currentItem();
    TSectionLayout *layout = LayoutOf(item);
    if (!item || !layout || !acDelete->isEnabled())
        return;
    // A section that still prints with the layout would be left a dead one.
    if (const QString section = FirstSectionLayoutReferrer(layout); !section.isEmpty()) {
        ShowMessage(ResourceString("The section layout \"%1\" cannot be deleted: the section \"%2\" uses it.")
                        .arg(item->text(0), section));
        return;
    }
    // Deleting the current row makes another one current. Without the flag, listViewSelect would
    // store the controls into the layout just deleted.
    m_loading = true;
    layout->Delete();
    // Cuts the link first, so that LayoutOf gives nullptr for this row from here on.
    item->setData(0, LayoutRole, QVariant());
    const int row = ListView->indexOfTopLevelItem(item);
    // Takes the row below, or the one above when the last row goes. Both are looked up before the
    // delete shifts the rows; for a sole row both are nullptr.
    QTreeWidgetItem *next = ListView->topLevelItem(row + 1) ? ListView->topLevelItem(row + 1) : ListView->topLevelItem(row - 1);
    delete item;
    m_loading = false;
    if (next) {
        ListView->setCurrentItem(next);
        // Called directly, since the tree may already have made this row current while signals
        // were ignored, and then setCurrentItem raises nothing.
        LoadLayout(LayoutOf(next));
    }
    PageControl->setEnabled(ListView->topLevelItemCount() > 0);
    acDeleteUpdate();
}

} // namespace kv
