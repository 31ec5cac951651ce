/*
 * Shows and edits the contact of one kind, 1 to 5, of a level: its title, six text fields and a
 * memo. ShowLevelContacts stores the level and loads the widgets under a busy mark, so that
 * loading is not taken for typing; a real change reaches Contact_OnChange, which has the host
 * begin a record edit. SaveContact writes the widgets back into the contact that ContactType and
 * the stored level select, then shows the page again. Both must therefore still point to the
 * edited contact when the save runs.
 */
#include "app/properties/ContactPage.h"

#include "app/components/values/MemoMask.h"
#include "app/shell/StdFunctions.h"
#include "domain/core/Proxies.h"
#include "domain/levels/Contacts.h"
#include "domain/levels/Levels.h"
#include "platform/rtl/Translate.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace kv {

namespace {
// Indexed by TField, like kFieldCaptions, the Contact array and the value list in
// ShowLevelContacts: the orders must stay the same, or a value lands in the wrong edit.
const char *const kFieldNames[TContactPage::FieldCount] = {"Contact_FirstName", "Contact_LastName", "Contact_Telephone",
                                                             "Contact_Facsimile", "Contact_MobilePhone", "Contact_Email"};
const char *const kFieldCaptions[TContactPage::FieldCount] = {KV_TR_NOOP("First name"), KV_TR_NOOP("Last name"), KV_TR_NOOP("Telephone"), KV_TR_NOOP("Facsimile"), KV_TR_NOOP("Mobilephone"),
                                                                KV_TR_NOOP("E-mail")};
} // namespace

TContactPage::TContactPage(IPageHost &Host, QWidget &Panel)
    : TPagePresenter(Host, Panel), SendMail([](const QString &A) { return StdFunctions().SendMail(A); }), StoredTitles([] {
          QStringList titles;
          // A constant column: nothing typed reaches the statement.
          TBaseObject::GetProxy(TContact::StaticClassInfo()).Select(QStringLiteral("Title"), titles);
          return titles;
      })
{
    PanelHeaderContacts = Make<QLabel>("PanelHeaderContacts", 4, 4, 550, 20);
    Make<QLabel>("lblContactData", 4, 24, 550, 18)->setText(ResourceString("Contact Data"));
    auto *group = new QButtonGroup(this);
    // Kinds count from 1, the array from 0: kind 3 is sbContact[2], at left 4 + 2 * 60 = 124. The
    // "Tag" carries the kind to sbContact1to5Click.
    for (int kind = 1; kind <= 5; ++kind) {
        QToolButton *button = sbContact[size_t(kind - 1)] =
            Make<QToolButton>(("sbContact" + QByteArray::number(kind)).constData(), 4 + (kind - 1) * 60, 44, 56, 22);
        button->setText(QString::number(kind));
        button->setCheckable(true);
        button->setProperty("Tag", kind);
        group->addButton(button);
        connect(button, &QToolButton::clicked, this, [this, button] { sbContact1to5Click(button); });
    }
    Make<QLabel>("lblContact_Title", 4, 74, 100, 18)->setText(ResourceString("Title"));
    Contact_Title = Make<QComboBox>("Contact_Title", 110, 72, 200, 22);
    Contact_Title->setEditable(true);
    // The filter sees the focus enter the box, so the stored titles are read at that moment and
    // not when the page is made.
    Contact_Title->installEventFilter(this);
    connect(Contact_Title, &QComboBox::editTextChanged, this, [this] { Contact_OnChange(); });
    for (int f = 0; f < FieldCount; ++f) {
        const int top = 98 + f * 26;
        Make<QLabel>((QByteArray("lbl") + kFieldNames[f]).constData(), 4, top + 2, 100, 18)->setText(ResourceString(kFieldCaptions[f]));
        // Rows are 26 apart, so Email (5) stands at 98 + 5 * 26 = 228. It is 30 narrower than the
        // others to leave room for the send button, which ends at 550 like the other edits.
        Contact[size_t(f)] = Make<QLineEdit>(kFieldNames[f], 110, top, f == Email ? 410 : 440, 22);
        connect(Contact[size_t(f)], &QLineEdit::textChanged, this, [this] { Contact_OnChange(); });
    }
    btnSendContactEmail = Make<QPushButton>("btnSendContactEmail", 524, 98 + Email * 26, 26, 22);
    btnSendContactEmail->setText(QStringLiteral(">"));
    btnSendContactEmail->setEnabled(false);
    connect(btnSendContactEmail, &QPushButton::clicked, this, [this] { btnSendContactEmailClick(); });
    Contact_ContactMemo = Make<components::TZVRMemo>("Contact_ContactMemo", 110, 98 + FieldCount * 26, 440, 110);
    connect(Contact_ContactMemo, &components::TZVRMemo::textChanged, this, [this] { Contact_OnChange(); });
    sbContact[0]->setChecked(true);
    RefreshContactCaptions();
}

// A pending edit is finished before ContactType changes, because SaveContact finds its contact
// through ContactType: afterwards the typed text would go to the newly chosen kind.
void TContactPage::sbContact1to5Click(QObject *Sender)
{
    if (m_host.GetEditState() != 0 && m_host.CanSavePage(3))
        m_host.FinishPropertyEdit();
    ContactType = Sender->property("Tag").toInt();
    RefreshContactCaptions();
    ShowLevelContacts(m_host.CurrentLevel());
    m_host.SetBrowseModeButtons();
}

void TContactPage::SelectContactType(int Kind)
{
    ContactType = Kind;
    if (Kind >= 1 && Kind <= 5)
        sbContact[size_t(Kind - 1)]->setChecked(true);
}

// The header copies a tooltip, so the tooltips are set first. With a ContactType outside 1 to 5
// the header keeps its former text.
void TContactPage::RefreshContactCaptions()
{
    for (int kind = 1; kind <= 5; ++kind)
        sbContact[size_t(kind - 1)]->setToolTip(m_host.ContactTypeName(kind));
    if (ContactType >= 1 && ContactType <= 5)
        PanelHeaderContacts->setText(sbContact[size_t(ContactType - 1)]->toolTip());
}

// Runs for typing and for loading alike. Under the busy mark no edit begins, but the e-mail button
// follows the text in both cases.
void TContactPage::Contact_OnChange()
{
    if (!m_host.IsBusy(3))
        BeginContactEdit();
    btnSendContactEmail->setEnabled(!Contact[Email]->text().isEmpty());
}

void TContactPage::BeginContactEdit() { m_host.BeginRecordEdit(ContactExists); }

void TContactPage::SetContactButtonColor(int Kind, const QColor &Colour) { ColourKindButtons(sbContact, Kind, Colour); }

void TContactPage::Contact_TitleEnter()
{
    QStringList titles = StoredTitles();
    // Contacts without a title would otherwise add an empty choice.
    titles.removeAll(QString());
    titles.sort(Qt::CaseInsensitive);
    titles.removeDuplicates();
    // Clearing and refilling an editable box changes its text, since the first item added becomes
    // the current one. The typed text is therefore kept aside and put back, and the busy mark
    // keeps these changes from beginning an edit.
    TBusy busy(m_host, 3);
    const QString typed = Contact_Title->currentText();
    Contact_Title->clear();
    Contact_Title->addItems(titles);
    Contact_Title->setEditText(typed);
}

void TContactPage::btnSendContactEmailClick() { MailTo(SendMail, Contact[Email]->text()); }

// Looks the contact up anew on every call, so the page keeps no pointer that a deletion could
// leave behind; nullptr without a level, a list or a contact of this kind.
TContact *TContactPage::ShownContact() const
{
    TContactList *list = m_level ? m_level->GetContactList() : nullptr;
    return list ? list->FindContact(ContactType) : nullptr;
}

// m_level is set before ShownContact reads it. A null Level or a missing contact empties the
// fields and leaves ContactExists false.
void TContactPage::ShowLevelContacts(TLevel *Level)
{
    TBusy busy(m_host, 3);
    m_level = Level;
    TContact *c = ShownContact();
    ContactExists = c != nullptr;
    Contact_Title->setEditText(c ? c->GetTitle() : QString());
    const QString values[FieldCount] = {c ? c->GetFirstName() : QString(), c ? c->GetLastName() : QString(),
                                        c ? c->GetTelephone() : QString(), c ? c->GetFacsimile() : QString(),
                                        c ? c->GetMobilePhone() : QString(), c ? c->GetEmail() : QString()};
    for (int f = 0; f < FieldCount; ++f)
        Contact[size_t(f)]->setText(values[f]);
    Contact_ContactMemo->setPlainText(c ? c->GetComment() : QString());
    // Needed besides Contact_OnChange, because textChanged stays silent when the new e-mail text
    // equals the old one.
    btnSendContactEmail->setEnabled(!Contact[Email]->text().isEmpty());
    // Kind 0 is none of the five buttons. The red comes first and the kinds that have a contact
    // turn dark green after it; the other way round the red could cover them.
    SetContactButtonColor(0, Qt::red);
    TContactList *list = Level ? Level->GetContactList() : nullptr;
    for (int k = 1; k <= 5; ++k)
        if (list && list->FindContact(k))
            SetContactButtonColor(k, Qt::darkGreen);
}

bool TContactPage::DeleteContact()
{
    TContact *c = ShownContact();
    if (!c)
        return false;
    // The contact is not touched after this; the page is loaded again from the level.
    c->Delete();
    ShowLevelContacts(m_level);
    return true;
}

void TContactPage::SaveContact()
{
    if (!m_level)
        return;
    // A contact emptied of every field is not kept.
    const bool empty = Contact_Title->currentText().isEmpty() && Contact_ContactMemo->toPlainText().isEmpty() &&
                       std::all_of(Contact.begin(), Contact.end(), [](const QLineEdit *Field) { return Field->text().isEmpty(); });
    // Nothing is trimmed: a single space in one field is enough to keep the contact.
    if (empty) {
        // DeleteContact shows the page itself when it deletes. With nothing stored it returns
        // false and the page is shown here, so ContactExists is right before the edit ends.
        if (!DeleteContact())
            ShowLevelContacts(m_level);
        m_host.EndRecordEdit();
        return;
    }
    TContact *c = ShownContact();
    if (!c) {
        // The kind is set at once, because ShownContact finds a contact by its kind, also when the
        // page is shown again below.
        c = static_cast<TContact *>(m_level->GetContactList()->Add());
        c->SetContactType(ContactType);
    }
    c->SetTitle(Contact_Title->currentText());
    c->SetFirstName(Contact[FirstName]->text());
    c->SetLastName(Contact[LastName]->text());
    c->SetTelephone(Contact[Telephone]->text());
    c->SetFacsimile(Contact[Facsimile]->text());
    c->SetMobilePhone(Contact[MobilePhone]->text());
    c->SetEmail(Contact[Email]->text());
    c->SetComment(Contact_ContactMemo->toPlainText());
    // The buttons of browsing follow the record as it is now.
    ShowLevelContacts(m_level);
    m_host.EndRecordEdit();
}

bool TContactPage::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == Contact_Title && Event->type() == QEvent::FocusIn)
        Contact_TitleEnter();
    // The box still gets the focus event for its own handling.
    return false;
}

} // namespace kv
