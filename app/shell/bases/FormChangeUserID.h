#pragma once
// The question asked when a pasted object's user ID exists already in its list: replace that
// element, replace all of this paste's clashing elements, or give the pasted one another ID.

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace kv {

class TBaseList;
class TBaseObject;

class TFormChangeUserID : public QDialog {
    Q_OBJECT
public:
    // The answers: cancelled, new user ID, replace this element, replace all of this paste's.
    enum TAnswer { caCancelled = 1, caChangeUserID = 2, caReplace = 3, caReplaceAll = 4 };

    // Shows Obj's user ID, name and class; List is where a new user ID must not exist.
    TFormChangeUserID(QWidget *Owner, TBaseObject *Obj, TBaseList *List, int UserIDLength);

    TAnswer Answer() const;
    QString UserID() const;
    // Ok: refused with "The user index exists!" when a new user ID is asked for that List holds.
    // True when the dialog was accepted.
    bool TryAccept();

    QRadioButton *ReplaceButton() const { return m_override; }
    QRadioButton *ChangeUserIDButton() const { return m_changeID; }
    QRadioButton *ReplaceAllButton() const { return m_overrideAll; }
    QLineEdit *UserIDEdit() const { return m_userID; }

private:
    void radioClicked();

    TBaseList *m_list;
    QRadioButton *m_override = nullptr;
    QRadioButton *m_changeID = nullptr;
    QRadioButton *m_overrideAll = nullptr;
    QLineEdit *m_userID = nullptr;
};

// How the clash dialog runs modally: the dialog's answer (caCancelled when rejected). Empty:
// exec. Tests script it.
using TUserIDClashRunner = std::function<TFormChangeUserID::TAnswer(TFormChangeUserID &Dialog)>;
void SetUserIDClashRunner(TUserIDClashRunner Runner);

// Asks about Obj's clash in List; UserID comes in as Obj's and goes out as the one typed.
TFormChangeUserID::TAnswer AskUserIDClash(TBaseObject *Obj, TBaseList *List, QString &UserID);

} // namespace kv
