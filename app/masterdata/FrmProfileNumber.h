#pragma once
// The small dialog behind "Add" and "Edit" of the calendar and period-profile lists: a profile's
// number, stepped to the next free number by its spin button, and its name. TCalendarForm and
// TPeriodProfileForm are its two faces.
//
// Use: create, Setup with the list (not owned) and the mode, exec, then Number() and Name().

#include "app/shell/bases/FormBase.h"
#include "domain/vocabulary/StateEnums.h"

#include <cstdint>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace kv {

class TBaseList;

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
        : TProfileNumberForm(QStringLiteral("CalendarForm"), QStringLiteral("Calendar"), QStringLiteral("Cal"), Owner)
    {
    }
};

class TPeriodProfileForm : public TProfileNumberForm {
    Q_OBJECT
public:
    explicit TPeriodProfileForm(QWidget *Owner = nullptr)
        : TProfileNumberForm(QStringLiteral("PeriodProfileForm"), QStringLiteral("Period Profile"), QStringLiteral("Per"), Owner)
    {
    }
};

} // namespace kv
