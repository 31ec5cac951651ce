/*
 * Edits one object of a list through ID, name and comment fields. SetObject loads the fields
 * through ShowObject; Save writes them back through StoreObject, first creating the object when in
 * new mode. UpdateOKButton gathers the conditions for saving in the enabled state of OK, and
 * paging relies on that same state. PageUp and PageDown arrive through the event filter or
 * keyReleaseEvent and both end in page, which saves before it moves on.
 */
#include "app/shell/bases/FormEditBase.h"

#include "app/components/values/MemoMask.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/UpperCaseValidator.h"
#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kv {

namespace {

// A weak reference, because the mask belongs to someone else and may go before the next dialog is
// built.
components::TWeakRef<components::TZVRMemoMask> g_stampMask;

QLineEdit *BoldEdit(QWidget *Parent, const char *Name, int MaxLength)
{
    auto *edit = new QLineEdit(Parent);
    edit->setObjectName(QString::fromLatin1(Name));
    edit->setMaxLength(MaxLength);
    QFont font = edit->font();
    font.setBold(true);
    edit->setFont(font);
    return edit;
}

} // namespace

// The mask is read once in each constructor, so a change reaches only dialogs created afterwards.
void TFormEditBase::SetStampMask(components::TZVRMemoMask *Mask) { g_stampMask = Mask; }

TFormEditBase::TFormEditBase(const QString &Name, QWidget *Owner) : TDialogMainBase(Name, Owner)
{
    setWindowTitle(ResourceString("Edit"));
    setFixedSize(440, 300); // a dialog border: descendants that add fields set their own size
    PD = new TProblemDomain(this);
    PD->setObjectName(QStringLiteral("PD"));

    panelHeader = new QLabel(this);
    panelHeader->setObjectName(QStringLiteral("panelHeader"));
    panelHeader->setFrameShape(QFrame::StyledPanel);
    panelHeader->setMinimumHeight(28);

    edtID = BoldEdit(this, "edtID", 12);
    edtID->setValidator(new TUpperCaseValidator(edtID));
    edtName = BoldEdit(this, "edtName", 50);
    meComment = new components::TZVRMemo(this);
    meComment->setObjectName(QStringLiteral("meComment"));
    meComment->SetZVRMemoMask(g_stampMask.get());

    btnOK = new QPushButton(ResourceString("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setToolTip(ResourceString("Save object"));
    btnOK->setEnabled(false);
    btnOK->setDefault(true);
    bitbtnHelp = new QPushButton(ResourceString("Help"), this);
    bitbtnHelp->setObjectName(QStringLiteral("bitbtnHelp"));
    bitbtnHelp->setToolTip(ResourceString("Help (F1)"));
    bitbtnHelp->setEnabled(false);
    bitbtnHelp->hide();
    bitbtnCancel = new QPushButton(ResourceString("Cancel"), this);
    bitbtnCancel->setObjectName(QStringLiteral("bitbtnCancel"));
    bitbtnCancel->setToolTip(ResourceString("Don't save object"));

    auto *fields = m_fields = new QGridLayout();
    const auto caption = [this](const QString &Text, QWidget *Buddy) {
        auto *label = new QLabel(Text, this);
        label->setBuddy(Buddy);
        return label;
    };
    fields->addWidget(caption(QStringLiteral("ID"), edtID), 0, 0);
    fields->addWidget(edtID, 0, 1);
    fields->addWidget(caption(ResourceString("Name"), edtName), 1, 0);
    fields->addWidget(edtName, 1, 1);
    fields->addWidget(caption(ResourceString("Comment"), meComment), 2, 0, Qt::AlignTop);
    fields->addWidget(meComment, 2, 1);
    // The comment row takes the spare height; rows that descendants add below it keep their
    // natural size.
    fields->setRowStretch(2, 1);
    auto *buttons = m_buttons = new QHBoxLayout();
    buttons->addWidget(bitbtnHelp);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(bitbtnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panelHeader);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);

    // The lambda calls the virtual method, so a descendant's override runs on each text change,
    // including those made by ShowObject.
    connect(edtID, &QLineEdit::textChanged, this, [this] { UpdateOKButton(); });
    connect(edtName, &QLineEdit::textChanged, this, [this] { UpdateOKButton(); });
    connect(btnOK, &QPushButton::clicked, this, &TFormEditBase::btnOKClick);
    connect(bitbtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The dialog sees the paging keys before its controls.
    for (QWidget *w : {static_cast<QWidget *>(edtID), static_cast<QWidget *>(edtName),
                       static_cast<QWidget *>(meComment), static_cast<QWidget *>(btnOK),
                       static_cast<QWidget *>(bitbtnCancel)})
        w->installEventFilter(this);

    // Virtual calls made in this constructor reach the versions of this class. A descendant with
    // its own SetNewMode or UpdateOKButton must bring its extra controls up to date itself.
    SetNewMode(false);
    SetEditable(true);
}

TFormEditBase::~TFormEditBase() = default;

// Does not re-evaluate OK, although UserIDInUse depends on the mode; the next text change, SetList
// or SetObject does.
void TFormEditBase::SetNewMode(bool Value)
{
    m_newMode = Value;
    setWindowTitle(Value ? ResourceString("New") : ResourceString("Edit"));
    edtID->setEnabled(Value);
}

void TFormEditBase::ShowObject()
{
    if (!m_object)
        return;
    edtID->setText(m_object->GetUserID());
    edtName->setText(m_object->GetText());
    meComment->setPlainText(m_object->GetComment());
}

// Needs an object: Save calls it only after testing m_object, and other callers must do the same.
void TFormEditBase::StoreObject()
{
    m_object->SetUserID(edtID->text());
    m_object->SetText(edtName->text().trimmed());
    m_object->SetComment(meComment->toPlainText());
}

void TFormEditBase::SetList(TBaseList *List)
{
    m_list = List;
    // Runs after m_list is set, so an override of ListAssigned can use GetList; it is not called
    // when the list is cleared.
    if (List)
        ListAssigned();
    UpdateOKButton();
}

void TFormEditBase::SetObject(TBaseObject *Obj)
{
    m_object = Obj;
    // The flag also stops recursion: a SetObject call made from within ShowObject only swaps the
    // pointer. A null object leaves the old texts in the fields.
    if (Obj && !m_showing) {
        m_showing = true;
        // Resets the flag even when ShowObject throws; otherwise later objects would no longer be
        // shown.
        const auto shown = OnScopeExit([this] { m_showing = false; });
        ShowObject();
    }
    UpdateOKButton();
}

void TFormEditBase::SetEditable(bool Value)
{
    m_editable = Value;
    if (!Value)
        btnOK->setToolTip(ResourceString("You can only see data, not save any changed."));
    UpdateOKButton();
}

QString TFormEditBase::GetNextFreeID(const QString &Start, int Kind) const
{
    if (!m_list)
        return QString();
    return Start.isEmpty() ? m_list->FindNextFree(Kind) : m_list->FindNextFreeFromID(Start, Kind);
}

bool TFormEditBase::UserIDInUse(const QString &ID) const
{
    if (!m_list)
        return false;
    const QString wanted = ID.toUpper();
    for (int i = 0, n = m_list->GetCount(); i < n; ++i) {
        TBaseObject *item = m_list->GetItem(i);
        // Example: the list holds "A1", which is being edited, and "B2". In edit mode "a1" is free
        // and "b2" is taken; in new mode both are taken, since no item is exempt.
        if (item->GetUserID().toUpper() == wanted && (m_newMode || item != m_object))
            return true;
    }
    return false;
}

// The list needs its own test because UserIDInUse answers false without one, which would read as a
// free ID.
void TFormEditBase::UpdateOKButton()
{
    // A name of blanks only would be stored empty: it does not count as a name.
    btnOK->setEnabled(!edtID->text().isEmpty() && !edtName->text().trimmed().isEmpty() && m_list &&
                      !UserIDInUse(edtID->text()) && m_editable && MayWrite());
}

void TFormEditBase::SetWriteArea(TRightArea Area)
{
    m_writeArea = Area;
    UpdateOKButton();
}

void TFormEditBase::Save()
{
    // The OK button is off without the right; a paging key or a caller may still get here.
    if (!MayWrite())
        return;
    m_saving = true;
    // Clears the flag on every way out, including an exception that btnOKClick catches.
    const auto saved = OnScopeExit([this] { m_saving = false; });
    // The object must exist before StoreObject can fill it, so creation comes first. In edit mode
    // the object from SetObject is written in place.
    if (m_newMode && m_list)
        m_object = CreateNewObject();
    if (m_object) {
        StoreObject();
        // From here on a further Save writes to this same object instead of inserting another.
        m_newMode = false; // the caption and the ID field keep their new-mode look
    }
}

// Dereferences the list, which Save has checked beforehand; an override is called under the same
// condition.
TBaseObject *TFormEditBase::CreateNewObject() { return PD->AddNewObject(*m_list); }

void TFormEditBase::btnOKClick()
{
    // A failed save shows its message and returns before accept, so the dialog stays open with the
    // user's input.
    try {
        Save();
    } catch (const std::exception &e) {
        ShowErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    accept();
}

// Done on showing rather than in the constructor, because by then descendants have added their
// controls.
void TFormEditBase::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    TProblemDomain::AssignAccelerators(this, QString());
}

void TFormEditBase::page(bool Forward)
{
    // Paging saves, so it is allowed only when OK is: a read-only dialog or one with an incomplete
    // object stays where it is.
    if (m_newMode || !m_object || !m_list || !btnOK->isEnabled())
        return;
    const int index = m_list->GetIndex(m_object);
    if (index < 0)
        return;
    const int next = Forward ? index + 1 : index - 1;
    // With three items the valid indexes are 0 to 2: PageDown on 2 gives 3 and PageUp on 0 gives
    // -1, and both stop here without saving.
    if (next < 0 || next > m_list->GetCount() - 1)
        return;
    // Must come before SetObject, which overwrites the fields with the neighbour's values.
    Save();
    SetObject(m_list->GetItem(next));
}

void TFormEditBase::keyReleaseEvent(QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_PageUp || Event->key() == Qt::Key_PageDown) {
        page(Event->key() == Qt::Key_PageDown);
        return;
    }
    TDialogMainBase::keyReleaseEvent(Event);
}

bool TFormEditBase::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::KeyRelease) {
        auto *key = static_cast<QKeyEvent *>(Event);
        if (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) {
            page(key->key() == Qt::Key_PageDown);
            // Consuming the release keeps it from travelling on to keyReleaseEvent, which would
            // page a second time. Key presses are not touched and still reach the control.
            return true;
        }
    }
    return TDialogMainBase::eventFilter(Watched, Event);
}

} // namespace kv
