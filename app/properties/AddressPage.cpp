/*
 * Shows one address record of a level in twelve line edits and writes it back. ShowLevelAddresses
 * remembers the level, loads the record of the kind in AddressType and colours the kind buttons,
 * all under busy flag 3 so that Adress_OnChange does not take the filling for typing. Typing
 * outside that flag begins a record edit on the host. SaveAddress then writes the edits into the
 * record, or deletes it, loads the page again and ends the edit.
 */
#include "app/properties/AddressPage.h"

#include "app/shell/StdFunctions.h"
#include "domain/levels/Adresses.h"
#include "domain/levels/Levels.h"
#include "platform/rtl/Translate.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

namespace kv {

namespace {
// Indexed by kind minus one. The texts are only marked here; ResourceString translates them where
// they are used.
const char *const kKindNames[3] = {KV_TR_NOOP("Visiting Adress"), KV_TR_NOOP("Post Adress"), KV_TR_NOOP("Invoice Adress")};
// The order must follow TField, because the constructor pairs these names with the edits by index.
// They become the object names of the edits.
const char *const kFieldNames[TAddressPage::FieldCount] = {"Adr_Name", "Adr_Subname", "Adr_Adress1", "Adr_Adress2",
                                                             "Adr_ZIPCode", "Adr_City", "Adr_StateCountry", "Adr_Telephone",
                                                             "Adr_Facsimile", "Adr_Mobilephone", "Adr_Email", "Adr_WebAdress"};
// Same order as TField. The second address line has an empty caption, which the constructor shows
// as a blank label.
const char *const kFieldCaptions[TAddressPage::FieldCount] = {
    KV_TR_NOOP("Name"),      KV_TR_NOOP("Subname"),   KV_TR_NOOP("Adress"),      "",
    KV_TR_NOOP("ZIP code"),  KV_TR_NOOP("City"),      KV_TR_NOOP("State/Country"), KV_TR_NOOP("Telephone"),
    KV_TR_NOOP("Facsimile"), KV_TR_NOOP("Mobilephone"), KV_TR_NOOP("E-mail"),    KV_TR_NOOP("Web adress")};
} // namespace

QString WebLinkOf(const QString &WebAdress)
{
    QString link = WebAdress.trimmed();
    if (link.isEmpty())
        return {};
    // "name:" before anything but a port number is a scheme of its own; only a text without one
    // is taken as a web address.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?!\\d)"));
    if (!link.contains(QLatin1String("://")) && !scheme.match(link).hasMatch())
        link.prepend(QStringLiteral("http://"));
    // StrictMode makes a malformed address invalid instead of letting QUrl repair it.
    const QUrl url(link, QUrl::StrictMode);
    const QString kind = url.scheme().toLower();
    // The host is tested too, since "http:page" passes as http but names no host.
    if (!url.isValid() || (kind != QLatin1String("http") && kind != QLatin1String("https")) || url.host().isEmpty())
        return {};
    return url.toString();
}

TAddressPage::TAddressPage(IPageHost &Host, QWidget &Panel)
    : TPagePresenter(Host, Panel), SendMail([](const QString &A) { return StdFunctions().SendMail(A); }),
      OpenLink([](const QString &L) { return StdFunctions().OpenLink(L); })
{
    PanelHeaderAdresses = Make<QLabel>("PanelHeaderAdresses", 4, 4, 550, 20);
    // A button group is exclusive by default, so checking one kind unchecks the other two.
    auto *group = new QButtonGroup(this);
    for (int kind = 1; kind <= 3; ++kind) {
        QToolButton *button = sbAdr[size_t(kind - 1)] =
            Make<QToolButton>(("sbAdr" + QByteArray::number(kind)).constData(), 4 + (kind - 1) * 110, 28, 106, 22);
        button->setText(ResourceString(kKindNames[kind - 1]));
        button->setCheckable(true);
        // The kind travels with the button: sbAdress1to3Click reads it back from this property.
        button->setProperty("Tag", kind);
        group->addButton(button);
        // Bound to clicked, which setChecked does not emit, so SelectAddressType can check a
        // button without being called again.
        connect(button, &QToolButton::clicked, this, [this, button] { sbAdress1to3Click(button); });
    }
    for (int f = 0; f < FieldCount; ++f) {
        const int top = 56 + f * 26;
        const char *caption = kFieldCaptions[f];
        Make<QLabel>((QByteArray("lbl") + kFieldNames[f]).constData(), 4, top + 2, 100, 18)
            ->setText(*caption ? ResourceString(caption) : QString());
        // The mail and web edits end at 520 instead of 550 to leave room for their buttons at 524.
        Adr[size_t(f)] = Make<QLineEdit>(kFieldNames[f], 110, top, f == Email || f == WebAdress ? 410 : 440, 22);
        // textChanged also fires on setText, which is why Adress_OnChange has to test the busy
        // flag.
        connect(Adr[size_t(f)], &QLineEdit::textChanged, this, [this] { Adress_OnChange(); });
    }
    Adr[Email]->setMaxLength(80);
    Adr[WebAdress]->setMaxLength(80);
    btnSendEmail = Make<QPushButton>("btnSendEmail", 524, 56 + Email * 26, 26, 22);
    btnGotoWeb = Make<QPushButton>("btnGotoWeb", 524, 56 + WebAdress * 26, 26, 22);
    for (QPushButton *button : {btnSendEmail, btnGotoWeb}) {
        button->setText(QStringLiteral(">"));
        button->setEnabled(false);
    }
    connect(btnSendEmail, &QPushButton::clicked, this, [this] { btnSendEmailClick(); });
    connect(btnGotoWeb, &QPushButton::clicked, this, [this] { btnGotoWebClick(); });
    // Matches the initial AddressType of 1. No level is loaded at this point.
    sbAdr[0]->setChecked(true);
    PanelHeaderAdresses->setText(ResourceString(kKindNames[0]));
}

void TAddressPage::sbAdress1to3Click(QObject *Sender) { SelectAddressType(Sender->property("Tag").toInt()); }

void TAddressPage::SelectAddressType(int Kind)
{
    if (Kind < 1 || Kind > 3)
        return;
    // The pending edit must end before AddressType changes, because SaveAddress looks up and
    // creates the record by that kind.
    if (m_host.GetEditState() != 0 && m_host.CanSavePage(3))
        m_host.FinishPropertyEdit();
    AddressType = Kind;
    sbAdr[size_t(Kind - 1)]->setChecked(true);
    PanelHeaderAdresses->setText(ResourceString(kKindNames[Kind - 1]));
    // Without a current level only the pressed button and the header change.
    if (TLevel *level = m_host.CurrentLevel()) {
        ShowLevelAddresses(level);
        m_host.SetBrowseModeButtons();
    }
}

void TAddressPage::Adress_OnChange()
{
    if (!m_host.IsBusy(3))
        BeginAddressEdit();
    // Done during a filling as well, so the buttons also fit a newly loaded record.
    btnSendEmail->setEnabled(!Adr[Email]->text().isEmpty());
    btnGotoWeb->setEnabled(!Adr[WebAdress]->text().isEmpty());
}

void TAddressPage::BeginAddressEdit() { m_host.BeginRecordEdit(AddressExists); }

void TAddressPage::SetAddressButtonColor(int Kind, const QColor &Colour) { ColourKindButtons(sbAdr, Kind, Colour); }

void TAddressPage::btnSendEmailClick() { MailTo(SendMail, Adr[Email]->text()); }

void TAddressPage::btnGotoWebClick()
{
    // An empty link means the text is no web address, and then nothing is opened.
    const QString link = WebLinkOf(Adr[WebAdress]->text());
    if (!link.isEmpty())
        OpenLink(link);
}

TAdress *TAddressPage::ShownAddress() const
{
    TAdressList *list = m_level ? m_level->GetAdressList() : nullptr;
    // Searched anew on each call, so no pointer to a deleted record is kept.
    return list ? list->FindAdress(std::uint8_t(AddressType)) : nullptr;
}

bool TAddressPage::DeleteAddress()
{
    TAdress *a = ShownAddress();
    if (!a)
        return false;
    a->Delete();
    // Loading again empties the edits, clears AddressExists and takes the green off the kind's
    // button.
    ShowLevelAddresses(m_level);
    return true;
}

void TAddressPage::SaveAddress()
{
    if (!m_level)
        return;
    // An address emptied of every field is not kept.
    if (std::all_of(Adr.begin(), Adr.end(), [](const QLineEdit *Field) { return Field->text().isEmpty(); })) {
        // DeleteAddress has already loaded the page again when it returns true.
        if (!DeleteAddress())
            ShowLevelAddresses(m_level);
        m_host.EndRecordEdit();
        return;
    }
    TAdress *a = ShownAddress();
    if (!a) {
        a = static_cast<TAdress *>(m_level->GetAdressList()->Add());
        // A new record needs its kind at once: FindAdress searches by it, and the reload below
        // would otherwise miss the record.
        a->SetAdressType(std::uint8_t(AddressType));
    }
    // Reads the edits directly, so all setters must run before ShowLevelAddresses overwrites the
    // edits.
    const auto text = [this](TField Field) { return Adr[size_t(Field)]->text(); };
    a->SetText(text(Name));
    a->SetSubName(text(Subname));
    a->SetAdress1(text(Adress1));
    a->SetAdress2(text(Adress2));
    a->SetZipCode(text(ZIPCode));
    a->SetCity(text(City));
    a->SetStateCountry(text(StateCountry));
    a->SetTelephone(text(Telephone));
    a->SetFacsimile(text(Facsimile));
    a->SetMobilePhone(text(Mobilephone));
    a->SetEMail(text(Email));
    a->SetWebAdress(text(WebAdress));
    // The buttons of browsing follow the record as it is now.
    ShowLevelAddresses(m_level);
    m_host.EndRecordEdit();
}

void TAddressPage::ShowLevelAddresses(TLevel *Level)
{
    TBusy busy(m_host, 3);
    // Must be set before ShownAddress, which searches the list of m_level.
    m_level = Level;
    TAdress *a = ShownAddress();
    AddressExists = a != nullptr;
    // The order must follow TField. Without a record all values are empty, which clears the edits.
    const QString values[FieldCount] = {a ? a->GetText() : QString(),        a ? a->GetSubName() : QString(),
                                        a ? a->GetAdress1() : QString(),     a ? a->GetAdress2() : QString(),
                                        a ? a->GetZipCode() : QString(),     a ? a->GetCity() : QString(),
                                        a ? a->GetStateCountry() : QString(), a ? a->GetTelephone() : QString(),
                                        a ? a->GetFacsimile() : QString(),   a ? a->GetMobilePhone() : QString(),
                                        a ? a->GetEMail() : QString(),       a ? a->GetWebAdress() : QString()};
    for (int f = 0; f < FieldCount; ++f)
        Adr[size_t(f)]->setText(values[f]);
    // All three turn red first; the loop then turns the stored kinds green, whichever kind is
    // shown.
    SetAddressButtonColor(0, Qt::red);
    TAdressList *list = Level ? Level->GetAdressList() : nullptr;
    for (int k = 1; k <= 3; ++k)
        if (list && list->FindAdress(std::uint8_t(k)))
            SetAddressButtonColor(k, Qt::darkGreen);
}

} // namespace kv
