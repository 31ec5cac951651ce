#pragma once
// The stamp of notes: a mask with placeholders for today's date, the time and the user name, and
// the memo that inserts it as a new line at the caret on a shortcut key.

#include "app/components/values/WeakLinks.h"

#include <QKeySequence>
#include <QPlainTextEdit>
#include <QString>

namespace kv::components {

class TZVRMemoMask : public TLinkable {
public:
    TZVRMemoMask() = default;

    QString GetMask() const { return m_mask; }
    void SetMask(const QString &Value) { m_mask = Value; }
    QString GetDateIndicator() const { return m_dateIndicator; }
    void SetDateIndicator(const QString &Value) { m_dateIndicator = Value; }
    QString GetTimeIndicator() const { return m_timeIndicator; }
    void SetTimeIndicator(const QString &Value) { m_timeIndicator = Value; }
    QString GetUserIndicator() const { return m_userIndicator; }
    void SetUserIndicator(const QString &Value) { m_userIndicator = Value; }
    QString GetUserName() const { return m_userName; }
    void SetUserName(const QString &Value) { m_userName = Value; }
    // Key with its Shift, Ctrl and Alt flags; empty for none.
    QKeySequence GetShortCut() const { return m_shortCut; }
    void SetShortCut(const QKeySequence &Value) { m_shortCut = Value; }

    // The mask with the first date, time and user placeholder (in this order, two characters each)
    // replaced by today's short date, the long time and the user name.
    QString GetMaskText() const;

private:
    QString m_mask = QStringLiteral("Date: #d  Time: #t  /#u");
    QString m_dateIndicator = QStringLiteral("#d");
    QString m_timeIndicator = QStringLiteral("#t");
    QString m_userIndicator = QStringLiteral("#u");
    QString m_userName = QStringLiteral("?");
    QKeySequence m_shortCut;
};

// A memo that inserts its mask's stamp at the caret line on the mask's shortcut.
class TZVRMemo : public QPlainTextEdit {
public:
    explicit TZVRMemo(QWidget *Parent = nullptr) : QPlainTextEdit(Parent) {}

    // Not owned; empty once the mask is destroyed.
    TZVRMemoMask *GetZVRMemoMask() const { return m_mask.get(); }
    void SetZVRMemoMask(TZVRMemoMask *Value) { m_mask = Value; }
    // The stamp as a new line at the caret's line (that line and those below move down); nothing
    // without a mask.
    void InsertMaskText();

protected:
    void keyPressEvent(QKeyEvent *Event) override;

private:
    TWeakRef<TZVRMemoMask> m_mask;
};

// The stamp at the caret line of Control when it is a memo with a mask; nothing otherwise.
void InsertMaskText(QWidget *Control);

// The program's one stamp mask, to which every note memo is linked ("#1" date, "#2" time, "#3"
// user, Shift+F5).
class TDMMemo {
public:
    TDMMemo();
    TZVRMemoMask &ZVRMemoMask() { return m_mask; }

private:
    TZVRMemoMask m_mask;
};

} // namespace kv::components
