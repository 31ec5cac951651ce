#pragma once
// The contacts page: five contacts of a level, each kind named by the database's contact types.
// Like addresses, contacts are whole records: typing begins an edit that the main window saves.

#include "app/properties/PagePresenter.h"

#include <QColor>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kv {

class TContact;
namespace components {
class TZVRMemo;
}

class TContactPage : public TPagePresenter {
public:
    TContactPage(IPageHost &Host, QWidget &Panel);

    enum TField { FirstName, LastName, Telephone, Facsimile, MobilePhone, Email, FieldCount };
    QLabel *PanelHeaderContacts = nullptr;
    std::array<QToolButton *, 5> sbContact{};
    QComboBox *Contact_Title = nullptr;
    std::array<QLineEdit *, FieldCount> Contact{};
    components::TZVRMemo *Contact_ContactMemo = nullptr;
    QPushButton *btnSendContactEmail = nullptr;
    // 1 … 5.
    int ContactType = 1;
    bool ContactExists = false;
    std::function<bool(const QString &)> SendMail;
    // The titles stored in any contact; the contact mapper's by default.
    std::function<QStringList()> StoredTitles;

    void sbContact1to5Click(QObject *Sender);
    // Stores the kind and presses its button (another kind is stored without pressing one).
    void SelectContactType(int Kind);
    void RefreshContactCaptions();
    void Contact_OnChange();
    void BeginContactEdit();
    void SetContactButtonColor(int Kind, const QColor &Colour);
    // Offers the stored titles, sorted, each once.
    void Contact_TitleEnter();
    void btnSendContactEmailClick();
    void ShowLevelContacts(TLevel *Level);
    TContact *ShownContact() const;
    // Writes the edits into the shown contact, made for the level when it has none, and ends the
    // edit; a contact emptied of every field is deleted instead. Nothing without a level.
    void SaveContact();
    // Deletes the shown contact and shows the page again; false when there is none.
    bool DeleteContact();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    TLevel *m_level = nullptr;
};

} // namespace kv
