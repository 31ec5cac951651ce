#pragma once
// The small dialog behind "Add" and "Edit" of the calendar and period-profile lists: a profile's
// number, stepped to the next free number by its spin button, and its name. TCalendarForm and
// TPeriodProfileForm are its two faces.
//
// Use: create, Setup with the list (not owned) and the mode, exec, then Number() and Name().

#include "app/shell/bases/FormBase.h"
#include "domain/vocabulary/StateEnums.h"
#include "platform/rtl/Translate.h"

#include <cstdint>
#include <functional>

class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class TBaseList;
class TBaseObject;
struct TClassInfo;

class TProfileNumberForm : public TDialogMainBase {
    Q_OBJECT
public:
    // Prefix names the controls ("Cal" gives Cal_ID and Cal_Name).
    TProfileNumberForm(const QString &FormName, const QString &Caption, const QString &Prefix, QWidget *Owner);

    // In fmAdd the number is free to step; in fmUpdate it is fixed.
    void Setup(TBaseList *Profiles, TFormMode Mode, std::int32_t Number, const QString &Name);
    std::int32_t Number() const { return m_number; }
    QString Name() const;
    // The spin button: the next free number above / below the shown one (never below 1).
    void StepUp();
    void StepDown();
    // New: a number above 0 no profile has, and a name; edit: a name.
    void UpdateOKButton();

    QLineEdit *edNumber, *edName;
    QToolButton *sbIDUp, *sbIDDown;
    QPushButton *bitbtnOK, *bitbtnCancel;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void setNumber(std::int32_t Number);

    TBaseList *m_profiles = nullptr;
    TFormMode m_mode = TFormMode::fmAdd;
    std::int32_t m_number = 0;
};

class TCalendarForm : public TProfileNumberForm {
    Q_OBJECT
public:
    explicit TCalendarForm(QWidget *Owner = nullptr)
        : TProfileNumberForm(QStringLiteral("CalendarForm"), ResourceString("Calendar"), QStringLiteral("Cal"), Owner)
    {
    }
};

class TPeriodProfileForm : public TProfileNumberForm {
    Q_OBJECT
public:
    explicit TPeriodProfileForm(QWidget *Owner = nullptr)
        : TProfileNumberForm(QStringLiteral("PeriodProfileForm"), ResourceString("Period Profile"), QStringLiteral("Per"), Owner)
    {
    }
};

// The list views of numbered profiles the calendars and periods windows share: the number in
// column 0 (sorting as a number), the name in column 1, the profile as the row's data.
namespace profilelists {

using TRunNumberForm = std::function<int(TProfileNumberForm &)>;

TBaseObject *ProfileOf(const QTreeWidgetItem *Row);
// The row of Profile; nullptr when none.
QTreeWidgetItem *FindRow(const QTreeWidget &View, const TBaseObject *Profile);
// The row of Profile, added when missing, with its number and name.
void SetRow(QTreeWidget &View, TBaseObject *Profile);
// Form in new mode on List with the first free number: the new profile of Class with the chosen
// number and name, Prepare run on it, loaded and added to List; nullptr when not confirmed.
TBaseObject *AddNew(TProfileNumberForm &Form, TBaseList &List, const TClassInfo &Class, const TRunNumberForm &Run,
                    const std::function<void(TBaseObject &)> &Prepare);
// Form in edit mode on Profile; the confirmed name is set when it is new. True when confirmed.
// ReadOnly hides OK.
bool Rename(TProfileNumberForm &Form, TBaseList *List, TBaseObject &Profile, const TRunNumberForm &Run, bool ReadOnly);
// "DELETING" with Text, Yes/No; true for Yes.
bool ConfirmDelete(const QString &Text);

} // namespace profilelists

} // namespace kv
