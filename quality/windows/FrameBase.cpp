#include "quality/windows/FrameBase.h"
#include "quality/windows/TreeNodes.h"

#include "app/components/values/GridBox.h"
#include "app/components/values/ZVRComboBox.h"
#include "app/shell/Messages.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/core/BaseObjects.h"
#include "domain/quality/SamplingPlans.h"
#include "platform/rtl/ScopeGuard.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace kv::quality {

namespace {
using F = TEditStateFlag;

QPushButton *panelButton(QWidget *Panel, const char *Name, const QString &Caption, const QString &Hint, int Top)
{
    auto *button = new QPushButton(Caption, Panel);
    button->setObjectName(QLatin1String(Name));
    button->setToolTip(Hint);
    // The panel's buttons are reached by mouse, Enter and Escape, never by Tab.
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(6, Top, 68, 25);
    return button;
}
} // namespace

void TPageBalloon::Show(QWidget *Control, const QString &Title, const QString &Text, bool AtLeft)
{
    m_lastText = Text;
    TMessages::ShowBalloon(Control, Title, Text, AtLeft);
}

TFraBase::TFraBase(QWidget *Parent)
    : TFraBasePanel(Parent), m_problemDomain(new TProblemDomain(this)), m_balloon(new TPageBalloon(this))
{
    setObjectName(QStringLiteral("FraBase"));
    PanelButtons = new QFrame(PanelBack);
    PanelButtons->setObjectName(QStringLiteral("PanelButtons"));
    PanelButtons->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelButtons->setLineWidth(3);
    PanelButtons->setAutoFillBackground(true);
    QPalette colour = PanelButtons->palette();
    colour.setColor(QPalette::Window, palette().color(QPalette::Inactive, QPalette::Highlight));
    PanelButtons->setPalette(colour);
    PanelButtons->resize(80, 95);
    PanelButtons->hide();
    btnOk = panelButton(PanelButtons, "btnOk", QStringLiteral("&OK"), QStringLiteral("Save changes"), 6);
    btnCancel = panelButton(PanelButtons, "btnCancel", QStringLiteral("&Cancel"), QStringLiteral("Don't save changes"), 35);
    ButtonHelp = panelButton(PanelButtons, "ButtonHelp", QStringLiteral("&Help"), QStringLiteral("Help"), 64);
    connect(btnOk, &QPushButton::clicked, this, &TFraBase::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TFraBase::btnCancelClick);
}

TFraBase::~TFraBase()
{
    // Destruction must not throw: a failing store has shown its own box by then.
    try {
        ApplyChanges();
    } catch (const std::exception &) {
    }
    m_node = nullptr;
}

void TFraBase::resizeEvent(QResizeEvent *Event)
{
    TFraBasePanel::resizeEvent(Event);
    // Anchored to the top-right corner, where the design put it in a page 513 pixels wide.
    PanelButtons->move(width() - 57, 42);
}

void TFraBase::SetReadOnly(bool Value)
{
    if (Value == m_readOnly)
        return;
    m_readOnly = Value;
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        if (qobject_cast<QComboBox *>(edit->parentWidget()))
            continue; // the combo box's own edit: the key filter handles it
        // A grid box is picked from, never typed into.
        edit->setReadOnly(dynamic_cast<components::TCustomGridBox *>(edit) ? true : Value);
    }
    for (QComboBox *box : findChildren<QComboBox *>()) {
        if (!dynamic_cast<components::TZVRComboBox *>(box))
            continue;
        box->removeEventFilter(this);
        box->installEventFilter(this);
        if (QLineEdit *edit = box->lineEdit()) {
            edit->removeEventFilter(this);
            edit->installEventFilter(this);
        }
    }
}

bool TFraBase::eventFilter(QObject *Watched, QEvent *Event)
{
    if (m_readOnly && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(Event)->key();
        // Tab still moves on; every other key of a combo box does nothing.
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
            return true;
    }
    return TFraBasePanel::eventFilter(Watched, Event);
}

void TFraBase::Save(bool) {}

void TFraBase::Load() {}

void TFraBase::InitNewObject() { m_isNewObject = true; }

void TFraBase::SetButtonsVisible(bool Value) { PanelButtons->setVisible(Value); }

bool TFraBase::ButtonsVisible() const { return PanelButtons->isVisibleTo(this); }

void TFraBase::SetNode(QTreeWidgetItem *Value)
{
    // The edits belong to the node shown so far: they are written while it is still the page's.
    if (Value != m_node && NodeObject(Value) != m_editObject)
        ApplyChanges();
    m_node = Value;
    if (m_node)
        SetObject(NodeObject(m_node));
}

void TFraBase::SetObject(TBaseObject *Object)
{
    m_editState.Include(F::esLoading);
    const auto loaded = OnScopeExit([this] { m_editState.Exclude(F::esLoading); });
    if (Object != m_editObject) {
        ApplyChanges();
        m_editObject = Object;
    }
    Load();
}

// The selection decides where the edits go: while the page's node is selected, every selected
// node whose object is of the shown object's class gets them, the page's node as the object in
// view, the others as further objects. When the selection has moved on (the user went to another
// node), only the shown object is written: the newly selected objects never get another's edits.
// Afterwards the page shows the node and the object it showed before, so that a later Cancel or
// OK works on that object and not on the last one written.
void TFraBase::ApplyChanges()
{
    SetButtonsVisible(false);
    if (!m_editObject || !m_editState.Contains(F::esModified) || m_editState.Contains(F::esCancelling))
        return;
    m_editState.Include(F::esApplying);
    QTreeWidgetItem *const shownNode = m_node;
    TBaseObject *const shownObject = m_editObject;
    const auto restore = OnScopeExit([&] {
        m_editState.Exclude(F::esModified);
        m_editState.Exclude(F::esApplying);
        m_node = shownNode;
        m_editObject = shownObject;
    });
    QTreeWidget *tree = m_node ? m_node->treeWidget() : nullptr;
    const QList<QTreeWidgetItem *> selection = tree ? tree->selectedItems() : QList<QTreeWidgetItem *>{};
    if (!selection.contains(m_node)) {
        Save(false);
        if (m_node) {
            nameChanged(shownObject->GetText());
            userIDChanged(shownObject->GetUserID());
        }
        return;
    }
    const TClassInfo *edited = shownObject->ClassType();
    for (QTreeWidgetItem *node : selection) {
        TBaseObject *object = NodeObject(node);
        if (!object || object->ClassType() != edited)
            continue;
        m_editObject = object;
        Save(node != shownNode);
        m_node = node;
        nameChanged(object->GetText());
        userIDChanged(object->GetUserID());
    }
}

void TFraBase::ReleaseObject()
{
    SetButtonsVisible(false);
    m_node = nullptr;
    m_editObject = nullptr;
    m_editState = {F::esLoading};
    m_isNewObject = false;
}

void TFraBase::SetEditState(TEditState Value)
{
    if (Value == m_editState)
        return;
    m_editState = Value;
    if (m_editState.Contains(F::esNewObject)) {
        Changed(nullptr);
        InitNewObject();
    }
}

void TFraBase::Changed(QObject *Sender)
{
    if (m_editState.Contains(F::esLoading))
        return;
    if (auto *edit = qobject_cast<QLineEdit *>(Sender); edit && edit->objectName() == QLatin1String("edtName"))
        nameChanged(edit->text());
    m_editState.Include(F::esModified);
    SetButtonsVisible(true);
}

void TFraBase::WatchEdit(QLineEdit *Edit)
{
    connect(Edit, &QLineEdit::textChanged, this, [this, Edit] { Changed(Edit); });
}

void TFraBase::Cancel()
{
    const TEditState before = m_editState;
    m_editState = {F::esCancelling};
    const auto empty = OnScopeExit([this] { m_editState = {}; });
    Load();
    if (m_editObject) {
        userIDChanged(m_editObject->GetUserID());
        nameChanged(m_editObject->GetText());
    }
    SetButtonsVisible(false);
    if (before.Contains(F::esNewObject) && m_editObject) {
        m_editState.Exclude(F::esNewObject);
        // The window's observers take the node away; the page must not keep the freed object.
        TBaseObject *made = m_editObject;
        m_editObject = nullptr;
        m_isNewObject = false;
        made->Delete();
    }
    m_node = nullptr;
}

void TFraBase::btnOkClick()
{
    ApplyChanges();
    m_editState.Exclude(F::esNewObject);
}

void TFraBase::btnCancelClick() { Cancel(); }

void TFraBase::keyPressEvent(QKeyEvent *Event)
{
    if (PanelButtons->isEnabled() && PanelButtons->isVisibleTo(this)) {
        if (Event->key() == Qt::Key_Escape) {
            Cancel();
            return;
        }
        // OK is the page's default button.
        if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
            btnOkClick();
            return;
        }
    }
    TFraBasePanel::keyPressEvent(Event);
}

QLineEdit *TFraBase::FindIDEdit() const
{
    auto *edit = findChild<QLineEdit *>(QStringLiteral("edtID"));
    return edit && !dynamic_cast<components::TCustomGridBox *>(edit) ? edit : nullptr;
}

void TFraBase::SetFocus()
{
    setFocus();
    if (QLineEdit *edit = FindIDEdit())
        edit->setFocus();
}

std::uint8_t TFraBase::DaysTextToSet(const QString &Text) { return kv::DaysTextToSet(Text); }

void TFraBase::userIDChanged(const QString &Text) const
{
    if (OnUserIDChanged)
        OnUserIDChanged(Text);
}

void TFraBase::nameChanged(const QString &Text) const
{
    if (OnNameChanged)
        OnNameChanged(Text);
}

} // namespace kv::quality
