/*
 * Draws the access rights of nine areas as three-coloured bars and lets the user drag their limits
 * level by level. The bars, the guest panels and the level-name dialog work on the one
 * TAccessLevelModel the main window holds and keep no rights of their own, so a change goes to the
 * model first and is painted from it afterwards. A drag ends in DropEdge, a guest click in
 * StepGuest followed by showValues. Load and Save of the model are started by the window, and each
 * activation of it runs Load again.
 */
#include "app/planning/FrmAccessLevelDefinition.h"

#include "domain/users/Users.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kv {

namespace {

// The grid's spacing is the pitch less the width, 48 - 30 = 18, and titles() steps by the same
// pitch. Both must use these constants, or the titles drift away from their bars.
constexpr int BarWidth = 30;
constexpr int BarPitch = 48;
// How near an edge a press grabs it.
constexpr int GrabDistance = 4;

// The position is the area number, 0 to 8, as the model takes it. Hints has the same order, so an
// area must be inserted or moved in both lists.
const char *const Titles[] = {KV_TR_NOOP("Key Figures"), KV_TR_NOOP("Model data"), KV_TR_NOOP("Level data"), KV_TR_NOOP("Work planning"), KV_TR_NOOP("Economy"),
                              KV_TR_NOOP("Quality inspec."), KV_TR_NOOP("CAD Drawing"), KV_TR_NOOP("System settings"), KV_TR_NOOP("Report layouts")};
const char *const Hints[] = {
    KV_TR_NOOP("Which levels shall have full, limited or no access to the key figures."),
    KV_TR_NOOP("Which levels shall have full, limited or no access to the modeldata."),
    KV_TR_NOOP("Which levels shall have full, limited or no access to the leveldata."),
    KV_TR_NOOP("Which levels shall have full, limited or no access to the work planning."),
    KV_TR_NOOP("Which levels shall have full, limited or no access to the 'economy area'."),
    KV_TR_NOOP("Which levels shall have full, limited or no access to the 'quality area'."),
    KV_TR_NOOP("Which levels shall have full, limited or no access to the CAD drawings."),
    KV_TR_NOOP("Which levels shall have full, limited or no access to the system settings."),
    KV_TR_NOOP("Which levels shall have full, limited or no access to the report layouts.")};

const QColor Green(0, 170, 0);
const QColor Yellow(240, 220, 0);
const QColor Red(210, 0, 0);

// A value that is none of the listed rights also ends at red, so an unexpected one is shown as no
// access rather than as too much.
QColor rightColour(TAccessType Right)
{
    switch (Right) {
    case TAccessType::atReadWrite: return Green;
    case TAccessType::atRead: return Yellow;
    case TAccessType::atNo: break;
    }
    return Red;
}

// Pads to two digits, so area 0 gives the object name panelBar01.
QString two(int N) { return QStringLiteral("%1").arg(N, 2, 10, QLatin1Char('0')); }

} // namespace

// ---- one bar ------------------------------------------------------------------------------------

TAccessBar::TAccessBar(TAccessLevelModel &Model, int Area, QWidget *Parent) : QWidget(Parent), m_model(Model), m_area(Area)
{
    setObjectName(QStringLiteral("panelBar") + two(Area + 1));
    setToolTip(ResourceString(Hints[Area]));
    // The height is fixed to the model's BarHeight because mouse positions go to the model as
    // pixel heights without any scaling.
    setFixedSize(BarWidth, TAccessLevelModel::BarHeight);
    // Without tracking, moves arrive only while a button is held, and the cursor could not change
    // when the mouse merely passes over an edge.
    setMouseTracking(true);
}

QSize TAccessBar::sizeHint() const { return {BarWidth, TAccessLevelModel::BarHeight}; }

int TAccessBar::FullAccessHeight() const { return TAccessLevelModel::FullAccessHeight(m_model.GetReadWrite(m_area)); }
int TAccessBar::NoAccessHeight() const { return TAccessLevelModel::NoAccessHeight(m_model.GetNoAccess(m_area)); }

bool TAccessBar::DropEdge(bool Upper, int Height)
{
    const bool moved = Upper ? m_model.MoveFullAccess(m_area, Height).has_value()
                             : m_model.MoveNoAccess(m_area, Height).has_value();
    // Also after a refusal: the repaint removes the dashed line and shows the edge where the model
    // still has it.
    update();
    return moved;
}

// Yellow is laid over the whole bar first and stays visible where neither shape covers it, which
// makes limited access the remainder between the two limits. Red comes after green and would win
// where both overlap.
void TAccessBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int h = height();
    p.fillRect(rect(), Yellow);
    p.fillRect(0, 0, width(), FullAccessHeight(), Green);
    p.fillRect(0, h - NoAccessHeight(), width(), NoAccessHeight(), Red);
    p.setPen(QColor(0, 0, 0, 60));
    for (int r = 1; r < 10; ++r)
        p.drawLine(0, r * TAccessLevelModel::RowHeight, width(), r * TAccessLevelModel::RowHeight);
    p.setPen(Qt::black);
    // drawRect paints one pixel beyond the given width and height, so without the -1 the right and
    // lower border would fall outside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // During a drag the coloured shapes keep the model's heights and only this line follows the
    // mouse; the model hears of the new height on release.
    if (m_dragging) {
        p.setPen(QPen(Qt::black, 2, Qt::DashLine));
        p.drawLine(0, m_dragY, width(), m_dragY);
    }
}

// The green edge lies at its height from the top, the red one at the bar height less its own. With
// a green height of 60, a press from 56 to 64 grabs green. Where both edges are that near, green
// is tested first and wins.
void TAccessBar::mousePressEvent(QMouseEvent *Event)
{
    const int y = int(Event->position().y());
    if (std::abs(y - FullAccessHeight()) <= GrabDistance)
        m_dragging = 1;
    else if (std::abs(y - (height() - NoAccessHeight())) <= GrabDistance)
        m_dragging = 2;
    m_dragY = y;
}

void TAccessBar::mouseMoveEvent(QMouseEvent *Event)
{
    const int y = int(Event->position().y());
    const bool nearEdge = std::abs(y - FullAccessHeight()) <= GrabDistance
        || std::abs(y - (height() - NoAccessHeight())) <= GrabDistance;
    setCursor(m_dragging || nearEdge ? Qt::SizeVerCursor : Qt::ArrowCursor);
    if (m_dragging) {
        // The widget keeps getting moves while the button is held, even from outside it, so the
        // position is limited to the bar.
        m_dragY = std::clamp(y, 0, height());
        update();
    }
}

void TAccessBar::mouseReleaseEvent(QMouseEvent *Event)
{
    if (!m_dragging)
        return;
    const int y = std::clamp(int(Event->position().y()), 0, height());
    const bool upper = m_dragging == 1;
    // Cleared before DropEdge, so that the repaint it asks for no longer contains the dashed line.
    m_dragging = 0;
    // The red height counts from the bottom: in a bar 200 high, a release at 150 means a red
    // height of 50, but a green height of 150.
    DropEdge(upper, upper ? y : height() - y);
}

void TAccessBar::enterEvent(QEnterEvent *Event)
{
    QWidget::enterEvent(Event);
    emit Hovered(toolTip());
}

// ---- the window ---------------------------------------------------------------------------------

TAccessLevelDefinitionForm::TAccessLevelDefinitionForm(TAccessLevels &Levels, int ActiveLevel, QWidget *Owner)
    : TDialogMainBase(QStringLiteral("AccessLevelDefinitionForm"), Owner), m_model(Levels, ActiveLevel)
{
    setWindowTitle(ResourceString("Access Level Definitions"));
    auto *layout = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(BarPitch - BarWidth);
    // Without vertical gaps the label rows, each RowHeight high, line up with the row lines
    // painted in the bars.
    grid->setVerticalSpacing(0);
    // Column 0 the level names, 1 the row labels, 2 … 10 the bars.
    for (int l = 9; l >= 1; --l) {
        auto *name = new QLabel(this);
        name->setObjectName(QStringLiteral("labelLevelName%1").arg(l));
        name->setFixedHeight(TAccessLevelModel::RowHeight);
        name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Level l is stored at l - 1 but shown in grid row 9 - l, so level 9 is on top at index 8
        // and level 1 in row 8 at index 0.
        m_names[size_t(l - 1)] = name;
        grid->addWidget(name, 9 - l, 0);
        auto *number = new QLabel(QString::number(l), this);
        number->setFixedHeight(TAccessLevelModel::RowHeight);
        grid->addWidget(number, 9 - l, 1);
    }
    // A tenth row without a label. The bars span rows 0 to 9, and this row gives their lowest part
    // its room under level 1.
    grid->setRowMinimumHeight(9, TAccessLevelModel::RowHeight);
    for (int a = 0; a < 9; ++a) {
        auto *bar = new TAccessBar(m_model, a, this);
        m_bars[size_t(a)] = bar;
        grid->addWidget(bar, 0, a + 2, 10, 1, Qt::AlignTop);
        // m_description is created further down; the signal needs a mouse entering a visible bar,
        // and by then the constructor has set it.
        connect(bar, &TAccessBar::Hovered, this, [this](const QString &Hint) { m_description->setPlainText(Hint); });
    }
    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(titles());
    grid->addWidget(image, 10, 2, 1, 9, Qt::AlignLeft);
    for (int g = 1; g <= 3; ++g) {
        grid->addWidget(new QLabel(ResourceString("Guest %1").arg(g), this), 10 + g, 0, 1, 2, Qt::AlignRight);
        for (int a = 0; a < 9; ++a) {
            auto *panel = new QPushButton(this);
            panel->setObjectName(QStringLiteral("panelGuest%1_%2").arg(g).arg(a + 1));
            panel->setFixedSize(BarWidth, 16);
            panel->setToolTip(ResourceString(Hints[a]));
            // Guest and area are captured by value because the loop variables are gone when the
            // click comes.
            connect(panel, &QPushButton::clicked, this, [this, g, a] {
                m_model.StepGuest(g, a);
                showValues();
            });
            m_guests[size_t(g - 1)][size_t(a)] = panel;
            grid->addWidget(panel, 10 + g, a + 2);
        }
    }
    left->addLayout(grid);
    left->addStretch();
    layout->addLayout(left);

    auto *right = new QVBoxLayout;
    auto *legend = new QGroupBox(ResourceString("Definitions"), this);
    auto *legendLayout = new QFormLayout(legend);
    for (const auto &[colour, text] : {std::pair{Green, KV_TR_NOOP("Full access - Editable")}, std::pair{Yellow, KV_TR_NOOP("Limited access - Readable")},
                                       std::pair{Red, KV_TR_NOOP("No access")}}) {
        auto *swatch = new QLabel(legend);
        swatch->setFixedSize(16, 16);
        swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid black;").arg(colour.name()));
        legendLayout->addRow(swatch, new QLabel(ResourceString(text), legend));
    }
    right->addWidget(legend);
    right->addWidget(new QLabel(ResourceString("Description"), this));
    m_description = new QPlainTextEdit(this);
    m_description->setObjectName(QStringLiteral("memoDescription"));
    m_description->setReadOnly(true);
    m_description->setMaximumHeight(90);
    right->addWidget(m_description);
    // Captures by reference, so it may be called only within this constructor.
    const auto button = [&](const QString &Caption, const QString &Hint) {
        auto *b = new QPushButton(Caption, this);
        b->setToolTip(Hint);
        right->addWidget(b);
        return b;
    };
    connect(button(ResourceString("Level Names"), ResourceString("Change names")), &QPushButton::clicked, this,
            &TAccessLevelDefinitionForm::LevelNames);
    connect(button(ResourceString("Other limitations"), QString()), &QPushButton::clicked, this, [] {
        MessageDlgCaption(ResourceString("Other limitations"), ResourceString("Access to online update:\tLevel 9"),
                          TMsgDlgType::mtInformation, TMsgDlgButtons{TMsgDlgBtn::mbOK});
    });
    connect(button(ResourceString("Reload"), ResourceString("Reload data")), &QPushButton::clicked, this,
            &TAccessLevelDefinitionForm::Reload);
    right->addStretch();
    m_save = button(ResourceString("Save   "), QString());
    // When the model does not save, the window stays open with the edited values.
    connect(m_save, &QPushButton::clicked, this, [this] {
        if (m_model.Save())
            accept();
    });
    connect(button(ResourceString("Cancelx"), QString()), &QPushButton::clicked, this, &QDialog::reject);
    layout->addLayout(right);
    m_save->setEnabled(m_model.CanSave());
    // Must come after the guest panels and name labels exist, since it fills them through the
    // member arrays.
    showValues();
}

QPixmap TAccessLevelDefinitionForm::titles() const
{
    QFont font(QStringLiteral("Liberation Sans"), 9, QFont::Medium);
    // As high as the longest title needs: a translated one may be longer than the English.
    int longest = 0;
    for (const char *title : Titles)
        longest = std::max(longest, QFontMetrics(font).horizontalAdvance(ResourceString(title)));
    // Eight pitches and one bar width, 8 * 48 + 30 = 414, are the span of nine bars with their
    // gaps. The height is at least 110; a longest title of 130 gives 146, which leaves 10 pixels
    // below the text and 6 above.
    QPixmap image(8 * BarPitch + BarWidth, std::max(110, longest + 16));
    // A new pixmap has undefined content, so it needs filling before text is drawn on it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(palette().color(QPalette::WindowText));
    for (int a = 0; a < 9; ++a) {
        // Saved and restored for each title, as the shift and the turn would otherwise add up.
        // After the turn the letters reach to the left of the baseline, so the ascent in the shift
        // puts their left side at 8 + a * 48, which is 104 for area 2.
        p.save();
        // Turned by 90 degrees: the text runs upwards from 10 pixels above the bottom.
        p.translate(8 + a * BarPitch + p.fontMetrics().ascent(), image.height() - 10);
        p.rotate(-90);
        p.drawText(0, 0, ResourceString(Titles[a]));
        p.restore();
    }
    return image;
}

// The bars read the model while painting and need only a repaint; guest colours and level names
// are copies in widgets and must be set again after each change in the model.
void TAccessLevelDefinitionForm::showValues()
{
    for (TAccessBar *bar : m_bars)
        bar->update();
    for (int g = 1; g <= 3; ++g)
        for (int a = 0; a < 9; ++a)
            GuestPanel(g, a)->setStyleSheet(
                QStringLiteral("background: %1; border: 1px solid black;").arg(rightColour(m_model.GetGuest(g, a)).name()));
    for (int l = 1; l <= 9; ++l)
        m_names[size_t(l - 1)]->setText(m_model.GetLevelName(l));
}

void TAccessLevelDefinitionForm::Reload()
{
    m_model.Load();
    showValues();
}

void TAccessLevelDefinitionForm::LevelNames()
{
    // The dialog works on this window's model but hands its names over only on Save, so after a
    // cancel there is nothing to show.
    TLevelNamesForm form(m_model, this);
    if (form.exec() == QDialog::Accepted)
        showValues();
}

void TAccessLevelDefinitionForm::changeEvent(QEvent *Event)
{
    TDialogMainBase::changeEvent(Event);
    // Each activation drops what was not saved.
    if (Event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // The right to save is asked again at each activation, not just when the window opens.
        // Coming back from the level-name dialog or the message box is an activation too.
        m_save->setEnabled(m_model.CanSave());
        Reload();
    }
}

// ---- level names --------------------------------------------------------------------------------

TLevelNamesForm::TLevelNamesForm(TAccessLevelModel &Model, QWidget *Owner) : QDialog(Owner), m_model(Model)
{
    setObjectName(QStringLiteral("LevelNamesForm"));
    setWindowTitle(ResourceString("Level Names"));
    auto *layout = new QVBoxLayout(this);
    auto *head = new QLabel(ResourceString("Level Names"), this);
    QFont bold = head->font();
    bold.setBold(true);
    head->setFont(bold);
    layout->addWidget(head);
    auto *form = new QFormLayout;
    for (int l = 9; l >= 1; --l) {
        auto *edit = new QLineEdit(m_model.GetLevelName(l), this);
        edit->setObjectName(QStringLiteral("LevelName%1").arg(l));
        edit->setMaxLength(15);
        // A name the user may not change is still shown, and Save collects it together with the
        // others.
        edit->setEnabled(m_model.CanEditName(l));
        m_edits[size_t(l - 1)] = edit;
        form->addRow(ResourceString("Level %1").arg(l), edit);
    }
    layout->addLayout(form);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_save = new QPushButton(ResourceString("Save   "), this);
    m_save->setEnabled(m_model.CanSave());
    auto *cancel = new QPushButton(ResourceString("Cancelx"), this);
    buttons->addWidget(m_save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(m_save, &QPushButton::clicked, this, [this] { Save(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Collects all nine texts, with level 1 at index 0, and leaves it to the model which of them it
// takes. On a refusal the dialog stays open and the typed names remain.
bool TLevelNamesForm::Save()
{
    std::array<QString, 9> names;
    for (int l = 1; l <= 9; ++l)
        names[size_t(l - 1)] = m_edits[size_t(l - 1)]->text();
    if (!m_model.SaveNames(names))
        return false;
    accept();
    return true;
}

void ShowAccessLevelDefinition(QWidget *Owner)
{
    // The cast gives null both without a settings object and for one of another type, and either
    // way no window opens.
    auto *access = dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess());
    if (!access)
        return;
    TUser *active = TUserList::GetActiveUser();
    // Without an active user the level is 0, below the levels 1 to 9 that the window shows.
    TAccessLevelDefinitionForm form(*access, active ? active->GetAccessLevel() : 0, Owner);
    form.exec();
}

} // namespace kv
