#include "app/search/FraSearch.h"

#include "domain/core/BaseObjects.h"
#include "platform/rtl/Translate.h"
#include "app/search/FrmSearchSelect.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace kv::search {

namespace {

constexpr int FrameWidth = 240;

QFrame *bar(QWidget *Parent, const char *Name, QRect Geometry, Qt::GlobalColor Colour)
{
    auto *shape = new QFrame(Parent);
    shape->setObjectName(QLatin1String(Name));
    shape->setGeometry(Geometry);
    shape->setAutoFillBackground(true);
    QPalette p = shape->palette();
    p.setColor(QPalette::Window, Colour);
    shape->setPalette(p);
    return shape;
}

void fill(QWidget *Widget, QPalette::ColorRole Role, const QColor &Colour)
{
    QPalette p = Widget->palette();
    p.setColor(Role, Colour);
    Widget->setPalette(p);
}

struct TWorkStateItem {
    const char *Caption;
    TWorkState State;
};
constexpr std::array<TWorkStateItem, 14> WorkStateItems{{
    {KV_TR_NOOP("Untouched"), TWorkState::wsUnknown},       {KV_TR_NOOP("New"), TWorkState::wsNew},
    {KV_TR_NOOP("Changed"), TWorkState::wsChanged},         {KV_TR_NOOP("Reviewed"), TWorkState::wsReviewed},
    {KV_TR_NOOP("User Definition 1"), TWorkState::wsUserDef1}, {KV_TR_NOOP("User Definition 2"), TWorkState::wsUserDef2},
    {KV_TR_NOOP("User Definition 3"), TWorkState::wsUserDef3}, {KV_TR_NOOP("User Definition 4"), TWorkState::wsUserDef4},
    {KV_TR_NOOP("User Definition 5"), TWorkState::wsUserDef5}, {KV_TR_NOOP("User Definition 6"), TWorkState::wsUserDef6},
    {KV_TR_NOOP("User Definition 7"), TWorkState::wsUserDef7}, {KV_TR_NOOP("User Definition 8"), TWorkState::wsUserDef8},
    {KV_TR_NOOP("User Definition 9"), TWorkState::wsUserDef9}, {KV_TR_NOOP("User Definition 10"), TWorkState::wsUserDef10},
}};

struct TLevelTypeItem {
    const char *Caption;
    TLevelType Type;
};
constexpr std::array<TLevelTypeItem, 10> LevelTypeItems{{
    {KV_TR_NOOP("Customer Part"), TLevelType::ltCustomerPart}, {KV_TR_NOOP("Building Group"), TLevelType::ltBuildingGrp},
    {KV_TR_NOOP("Building"), TLevelType::ltBuilding},          {KV_TR_NOOP("Building Part"), TLevelType::ltBuildingPart},
    {KV_TR_NOOP("Floor Group"), TLevelType::ltFloorGrp},       {KV_TR_NOOP("Floor_x"), TLevelType::ltFloor},
    {KV_TR_NOOP("Floor Part"), TLevelType::ltFloorPart},       {KV_TR_NOOP("Room Group"), TLevelType::ltRoomGrp},
    {KV_TR_NOOP("Room"), TLevelType::ltRoom},                  {KV_TR_NOOP("Room Part"), TLevelType::ltRoomPart},
}};

} // namespace

// ---- TFrameSearch ---------------------------------------------------------------------------------

TFrameSearch::TFrameSearch(TSearch &Search, QWidget *Parent) : QFrame(Parent), m_search(&Search)
{
    setObjectName(QStringLiteral("FrameSearch"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    paSearch = new QFrame(this);
    paSearch->setObjectName(QStringLiteral("paSearch"));
    paSearch->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    paSearch->setAutoFillBackground(true);
    outer->addWidget(paSearch);
    m_body = new QVBoxLayout(paSearch);
    m_body->setContentsMargins(4, 2, 4, 3);
    m_body->setSpacing(2);
    auto *head = new QHBoxLayout;
    lbName = new QLabel(Search.GetDisplayName(), paSearch);
    lbName->setObjectName(QStringLiteral("lbName"));
    head->addWidget(lbName, 1);
    paAdder = new QFrame(paSearch);
    paAdder->setObjectName(QStringLiteral("paAdder"));
    paAdder->setFixedSize(11, 11);
    paAdder->setAutoFillBackground(true);
    // A plus sign: grey shadows under black bars; the vertical pair shows Added.
    Shape1 = bar(paAdder, "Shape1", QRect(1, 5, 9, 2), Qt::gray);
    Shape2 = bar(paAdder, "Shape2", QRect(5, 1, 2, 9), Qt::gray);
    Shape3 = bar(paAdder, "Shape3", QRect(0, 4, 9, 2), Qt::black);
    Shape4 = bar(paAdder, "Shape4", QRect(4, 0, 2, 9), Qt::black);
    head->addWidget(paAdder);
    m_body->addLayout(head);
    // Presses on the panel, the name and the plus mark reach the frame itself: none of them takes one.
    setFixedWidth(FrameWidth);
    paintLook(false);
}

void TFrameSearch::addControl(QWidget *Control)
{
    m_body->addWidget(Control);
    Control->installEventFilter(this);
    // A list takes its presses in its viewport.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(Control))
        area->viewport()->installEventFilter(this);
}

void TFrameSearch::addRow(QLayout *Row)
{
    m_body->addLayout(Row);
    for (int i = 0; i < Row->count(); ++i)
        if (QWidget *w = Row->itemAt(i)->widget())
            w->installEventFilter(this);
}

bool TFrameSearch::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(Event);
        if (mouse->button() == Qt::LeftButton && OnPress)
            OnPress(*this, mouse->modifiers());
    }
    return QFrame::eventFilter(Watched, Event);
}

void TFrameSearch::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() == Qt::LeftButton && OnPress)
        OnPress(*this, Event->modifiers());
    // Taken here, so that the list area behind does not read it as a press on its background.
    Event->accept();
}

void TFrameSearch::paintLook(bool Selected)
{
    m_shownSelected = Selected;
    const QPalette base = QPalette();
    fill(paSearch, QPalette::Window, Selected ? base.color(QPalette::Highlight) : base.color(QPalette::Button));
    fill(lbName, QPalette::WindowText, Selected ? QColor(Qt::white) : base.color(QPalette::WindowText));
    fill(paAdder, QPalette::Window, Selected ? paSearch->palette().color(QPalette::Window) : palette().color(QPalette::Window));
}

void TFrameSearch::ShowSelected() { paintLook(true); }

bool TFrameSearch::focusInside() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && isAncestorOf(focus);
}
void TFrameSearch::ShowUnselected() { paintLook(false); }

bool TFrameSearch::GetPlusVisible() const { return !Shape2->isHidden() && !Shape4->isHidden(); }

void TFrameSearch::SetPlusVisible(bool Visible)
{
    Shape2->setVisible(Visible);
    Shape4->setVisible(Visible);
}

QVariant TFrameSearch::FrameValue(const QString &Property) const
{
    if (Property == QLatin1String("Added"))
        return GetPlusVisible();
    return {};
}

void TFrameSearch::SetFrameValue(const QString &Property, const QVariant &Value)
{
    if (Property == QLatin1String("Added"))
        SetPlusVisible(Value.toBool());
}

// ---- interval -------------------------------------------------------------------------------------

TFrameIntervalSearch::TFrameIntervalSearch(TSearch &Search, QWidget *Parent) : TFrameSearch(Search, Parent)
{
    setObjectName(QStringLiteral("FrameIntervalSearch"));
    auto *row = new QHBoxLayout;
    edtFrom = new QLineEdit(paSearch);
    edtFrom->setObjectName(QStringLiteral("edtFrom"));
    edtTo = new QLineEdit(paSearch);
    edtTo->setObjectName(QStringLiteral("edtTo"));
    row->addWidget(edtFrom);
    row->addWidget(edtTo);
    addRow(row);
    cbOutside = new QCheckBox(ResourceString("Outside (not between)"), paSearch);
    cbOutside->setObjectName(QStringLiteral("cbOutside"));
    addControl(cbOutside);
    m_previousFromText = edtFrom->text();
    connect(edtFrom, &QLineEdit::textChanged, this, &TFrameIntervalSearch::fromChanged);
    setFixedHeight(72);
}

bool TFrameIntervalSearch::eventFilter(QObject *Watched, QEvent *Event)
{
    // What From held before the key, so that To can tell whether it still follows From.
    if (Watched == edtFrom && Event->type() == QEvent::KeyPress)
        m_previousFromText = edtFrom->text();
    return TFrameSearch::eventFilter(Watched, Event);
}

void TFrameIntervalSearch::fromChanged(const QString &Text)
{
    if (edtTo->text() == m_previousFromText)
        edtTo->setText(Text);
    edtTo->setEnabled(!Text.contains(u'*'));
}

void TFrameIntervalSearch::paintLook(bool Selected)
{
    TFrameSearch::paintLook(Selected);
    fill(cbOutside, QPalette::WindowText, lbName->palette().color(QPalette::WindowText));
}

void TFrameIntervalSearch::ShowSelected()
{
    TFrameSearch::ShowSelected();
    if (!focusInside())
        edtFrom->setFocus();
}

bool TFrameIntervalSearch::GetBetween() const { return !cbOutside->isChecked(); }
void TFrameIntervalSearch::SetBetween(bool Between) { cbOutside->setChecked(!Between); }

QVariant TFrameIntervalSearch::FrameValue(const QString &Property) const
{
    if (Property == QLatin1String("FromValue"))
        return edtFrom->text();
    if (Property == QLatin1String("ToValue"))
        return edtTo->text();
    if (Property == QLatin1String("Between"))
        return GetBetween();
    return TFrameSearch::FrameValue(Property);
}

void TFrameIntervalSearch::SetFrameValue(const QString &Property, const QVariant &Value)
{
    if (Property == QLatin1String("FromValue"))
        edtFrom->setText(Value.toString());
    else if (Property == QLatin1String("ToValue"))
        edtTo->setText(Value.toString());
    else if (Property == QLatin1String("Between"))
        SetBetween(Value.toBool());
    else
        TFrameSearch::SetFrameValue(Property, Value);
}

// ---- on/off ---------------------------------------------------------------------------------------

TFrameBooleanSearch::TFrameBooleanSearch(TSearchBoolean &Search, QWidget *Parent) : TFrameSearch(Search, Parent)
{
    setObjectName(QStringLiteral("FrameBooleanSearch"));
    auto *row = new QHBoxLayout;
    rbON = new QRadioButton(ResourceString("ON"), paSearch);
    rbON->setObjectName(QStringLiteral("rbON"));
    rbOFF = new QRadioButton(ResourceString("OFF"), paSearch);
    rbOFF->setObjectName(QStringLiteral("rbOFF"));
    if (!Search.GetOnText().isEmpty())
        rbON->setText(Search.GetOnText());
    if (!Search.GetOffText().isEmpty())
        rbOFF->setText(Search.GetOffText());
    rbOFF->setChecked(true);
    row->addWidget(rbON);
    row->addWidget(rbOFF);
    addRow(row);
}

void TFrameBooleanSearch::ShowSelected()
{
    TFrameSearch::ShowSelected();
    if (!focusInside())
        rbON->setFocus();
}

QVariant TFrameBooleanSearch::FrameValue(const QString &Property) const
{
    if (Property == QLatin1String("Marked"))
        return rbON->isChecked();
    return TFrameSearch::FrameValue(Property);
}

void TFrameBooleanSearch::SetFrameValue(const QString &Property, const QVariant &Value)
{
    if (Property == QLatin1String("Marked"))
        (Value.toBool() ? rbON : rbOFF)->setChecked(true);
    else
        TFrameSearch::SetFrameValue(Property, Value);
}

// ---- objects --------------------------------------------------------------------------------------

TFrameObjectSearch::TFrameObjectSearch(TSearchObject &Search, QWidget *Parent) : TFrameSearch(Search, Parent)
{
    setObjectName(QStringLiteral("FrameObjectSearch"));
    auto *row = new QHBoxLayout;
    edtSelected = new QLineEdit(paSearch);
    edtSelected->setObjectName(QStringLiteral("edtSelected"));
    btnBrows = new QPushButton(QStringLiteral("..."), paSearch);
    btnBrows->setObjectName(QStringLiteral("btnBrows"));
    btnBrows->setFixedWidth(28);
    row->addWidget(edtSelected, 1);
    row->addWidget(btnBrows);
    addRow(row);
    connect(btnBrows, &QPushButton::clicked, this, [this] {
        if (OnBrowse)
            OnBrowse(*this);
    });
}

void TFrameObjectSearch::ShowSelected()
{
    TFrameSearch::ShowSelected();
    if (!focusInside())
        btnBrows->setFocus();
}

void TFrameObjectSearch::AddSelection(const QListWidget &List)
{
    QString text = edtSelected->text();
    for (int i = 0; i < List.count(); ++i) {
        const QListWidgetItem *item = List.item(i);
        if (!item->isSelected())
            continue;
        const TBaseObject *object = TFormSearchSelect::ObjectOf(item);
        if (!text.isEmpty())
            text += u';';
        text += object ? object->GetUserID() : item->text();
    }
    edtSelected->setText(text);
}

QVariant TFrameObjectSearch::FrameValue(const QString &Property) const
{
    if (Property == QLatin1String("ObjectIDs"))
        return edtSelected->text();
    return TFrameSearch::FrameValue(Property);
}

void TFrameObjectSearch::SetFrameValue(const QString &Property, const QVariant &Value)
{
    if (Property == QLatin1String("ObjectIDs"))
        edtSelected->setText(Value.toString());
    else
        TFrameSearch::SetFrameValue(Property, Value);
}

TFrameMethodSearch::TFrameMethodSearch(TSearchMethod &Search, QWidget *Parent) : TFrameObjectSearch(Search, Parent)
{
    setObjectName(QStringLiteral("FrameMethodSearch"));
}

QVariant TFrameMethodSearch::FrameValue(const QString &Property) const
{
    if (Property == QLatin1String("PeriodType"))
        return int(m_periodType);
    return TFrameObjectSearch::FrameValue(Property);
}

void TFrameMethodSearch::SetFrameValue(const QString &Property, const QVariant &Value)
{
    if (Property == QLatin1String("PeriodType"))
        m_periodType = TPeriodType(Value.toInt());
    else
        TFrameObjectSearch::SetFrameValue(Property, Value);
}

// ---- work state -----------------------------------------------------------------------------------

TFrameWorkStateSearch::TFrameWorkStateSearch(TSearch &Search, QWidget *Parent) : TFrameSearch(Search, Parent)
{
    setObjectName(QStringLiteral("FrameWorkStateSearch"));
    cbeWorkstate = new QComboBox(paSearch);
    cbeWorkstate->setObjectName(QStringLiteral("cbeWorkstate"));
    cbeWorkstate->setMaxVisibleItems(50);
    for (const TWorkStateItem &item : WorkStateItems)
        cbeWorkstate->addItem(ResourceString(item.Caption));
    cbeWorkstate->setCurrentIndex(0);
    addControl(cbeWorkstate);
}

TWorkState TFrameWorkStateSearch::GetWorkstate() const
{
    const int index = cbeWorkstate->currentIndex();
    return index >= 0 && index < int(WorkStateItems.size()) ? WorkStateItems[std::size_t(index)].State : TWorkState::wsNone;
}

void TFrameWorkStateSearch::SetWorkstate(TWorkState Value)
{
    int index = -1;
    for (std::size_t i = 0; i < WorkStateItems.size(); ++i)
        if (WorkStateItems[i].State == Value)
            index = int(i);
    cbeWorkstate->setCurrentIndex(index);
}

QVariant TFrameWorkStateSearch::FrameValue(const QString &Property) const
{
    if (Property == QLatin1String("Workstate"))
        return int(GetWorkstate());
    return TFrameSearch::FrameValue(Property);
}

void TFrameWorkStateSearch::SetFrameValue(const QString &Property, const QVariant &Value)
{
    if (Property == QLatin1String("Workstate"))
        SetWorkstate(TWorkState(Value.toInt()));
    else
        TFrameSearch::SetFrameValue(Property, Value);
}

// ---- level types ----------------------------------------------------------------------------------

TFrameLevelTypeSearch::TFrameLevelTypeSearch(TSearch &Search, QWidget *Parent) : TFrameSearch(Search, Parent)
{
    setObjectName(QStringLiteral("FrameLevelTypeSearch"));
    cblSelections = new QListWidget(paSearch);
    cblSelections->setObjectName(QStringLiteral("cblSelections"));
    // Two columns: two entries a row, scrolled down when the frame is too low for all.
    cblSelections->setFlow(QListView::LeftToRight);
    cblSelections->setWrapping(true);
    cblSelections->setResizeMode(QListView::Adjust);
    cblSelections->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cblSelections->setGridSize(QSize((FrameWidth - 48) / 2, cblSelections->fontMetrics().height() + 2));
    for (const TLevelTypeItem &entry : LevelTypeItems) {
        auto *item = new QListWidgetItem(ResourceString(entry.Caption), cblSelections);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    addControl(cblSelections);
    setFixedHeight(112);
}

TLevelTypeSet TFrameLevelTypeSearch::GetLevelTypes() const
{
    TLevelTypeSet types;
    for (std::size_t i = 0; i < LevelTypeItems.size(); ++i)
        if (cblSelections->item(int(i))->checkState() == Qt::Checked)
            types.Include(LevelTypeItems[i].Type);
    return types;
}

void TFrameLevelTypeSearch::SetLevelTypes(TLevelTypeSet Value)
{
    for (std::size_t i = 0; i < LevelTypeItems.size(); ++i)
        cblSelections->item(int(i))->setCheckState(Value.Contains(LevelTypeItems[i].Type) ? Qt::Checked : Qt::Unchecked);
}

QVariant TFrameLevelTypeSearch::FrameValue(const QString &Property) const
{
    if (Property == QLatin1String("LevelTypes"))
        return qulonglong(GetLevelTypes().Bits());
    return TFrameSearch::FrameValue(Property);
}

void TFrameLevelTypeSearch::SetFrameValue(const QString &Property, const QVariant &Value)
{
    if (Property == QLatin1String("LevelTypes"))
        SetLevelTypes(TLevelTypeSet::FromBits(Value.toULongLong()));
    else
        TFrameSearch::SetFrameValue(Property, Value);
}

// ---- factory --------------------------------------------------------------------------------------

std::unique_ptr<TFrameSearch> CreateSearchFrame(TSearch &Search)
{
    // By class, the derived families first: a level-type criterion is an interval one too.
    if (auto *method = dynamic_cast<TSearchMethod *>(&Search))
        return std::make_unique<TFrameMethodSearch>(*method);
    if (auto *object = dynamic_cast<TSearchObject *>(&Search))
        return std::make_unique<TFrameObjectSearch>(*object);
    if (auto *boolean = dynamic_cast<TSearchBoolean *>(&Search))
        return std::make_unique<TFrameBooleanSearch>(*boolean);
    if (dynamic_cast<TSearchWorkstate *>(&Search))
        return std::make_unique<TFrameWorkStateSearch>(Search);
    if (dynamic_cast<TSearchLevelType *>(&Search))
        return std::make_unique<TFrameLevelTypeSearch>(Search);
    return std::make_unique<TFrameIntervalSearch>(Search);
}

} // namespace kv::search
