#pragma once
// The addresses page: the visiting, post and invoice address of a level. Addresses are records
// of their own: typing begins an edit of the whole record (a new one, or the change of the stored
// one) that the main window saves, and never enters the change list. The web and mail buttons
// open only what an address may safely name.

#include "app/properties/PagePresenter.h"

#include <QColor>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kv {

class TAdress;

// The link the web button opens for an address's web field: http or https only, "http://" added
// when the text names no scheme; empty for anything else (a file, a program, a script).
QString WebLinkOf(const QString &WebAdress);

class TAddressPage : public TPagePresenter {
public:
    TAddressPage(IPageHost &Host, QWidget &Panel);

    enum TField { Name, Subname, Adress1, Adress2, ZIPCode, City, StateCountry, Telephone, Facsimile, Mobilephone, Email,
                  WebAdress, FieldCount };
    QLabel *PanelHeaderAdresses = nullptr;
    std::array<QToolButton *, 3> sbAdr{};
    std::array<QLineEdit *, FieldCount> Adr{};
    QPushButton *btnSendEmail = nullptr;
    QPushButton *btnGotoWeb = nullptr;
    // 1 visiting, 2 post, 3 invoice.
    int AddressType = 1;
    // The shown kind is stored for the level.
    bool AddressExists = false;
    // The openers of the mail and web buttons (the shell's by default).
    std::function<bool(const QString &)> SendMail, OpenLink;

    void sbAdress1to3Click(QObject *Sender);
    // Finishes a pending edit, then shows the selected level's address of that kind.
    void SelectAddressType(int Kind);
    void Adress_OnChange();
    void BeginAddressEdit();
    // Kind 0 all three buttons, 1 to 3 one of them, any other none.
    void SetAddressButtonColor(int Kind, const QColor &Colour);
    void btnSendEmailClick();
    void btnGotoWebClick();
    // Shows Level's address of the current kind (none: empty) and colours the buttons: red, and
    // green for each kind that is stored.
    void ShowLevelAddresses(TLevel *Level);
    // The shown level's address of the current kind; none when it has none.
    TAdress *ShownAddress() const;
    // Writes the edits into the shown address, made for the level when it has none, and ends the
    // edit; an address emptied of every field is deleted instead. Nothing without a level.
    void SaveAddress();
    // Deletes the shown address and shows the page again; false when there is none.
    bool DeleteAddress();

private:
    TLevel *m_level = nullptr;
};

} // namespace kv
