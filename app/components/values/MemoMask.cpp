/*
 * Builds a stamp from a mask and inserts it above the caret's line in a memo. A key press first
 * gets the memo's normal handling, then a match with the mask's shortcut leads to InsertMaskText,
 * which asks the mask for its filled text.
 */
#include "app/components/values/MemoMask.h"

#include "platform/rtl/DateUtils.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>

namespace kv::components {

QString TZVRMemoMask::GetMaskText() const
{
    // One reading of the clock serves both parts, so a stamp made around midnight cannot pair the
    // old date with the new time.
    const TDateTime now = Now();
    QString text = m_mask;
    const auto put = [&](const QString &indicator, const QString &value) {
        const qsizetype at = indicator.isEmpty() ? -1 : text.indexOf(indicator);
        if (at >= 0)
            text.replace(at, 2, value);
    };
    put(m_dateIndicator, DateToStr(now));
    put(m_timeIndicator, TimeToStr(now));
    put(m_userIndicator, m_userName);
    return text;
}

void TZVRMemo::InsertMaskText()
{
    const TZVRMemoMask *mask = m_mask.get();
    if (!mask)
        return;
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.insertText(mask->GetMaskText() + QLatin1Char('\n'));
}

void TZVRMemo::keyPressEvent(QKeyEvent *Event)
{
    QPlainTextEdit::keyPressEvent(Event);
    const TZVRMemoMask *mask = m_mask.get();
    if (!mask || mask->GetShortCut().isEmpty())
        return;
    // Other modifier flags, such as the keypad's, are dropped so that they cannot defeat the match
    // with the first key of the shortcut.
    const Qt::KeyboardModifiers mods =
        Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (QKeyCombination(mods, Qt::Key(Event->key())) == mask->GetShortCut()[0])
        InsertMaskText();
}

void InsertMaskText(QWidget *Control)
{
    if (auto *memo = dynamic_cast<TZVRMemo *>(Control))
        memo->InsertMaskText();
}

TDMMemo::TDMMemo()
{
    m_mask.SetMask(QStringLiteral("Date: #1  Time: #2  /#3"));
    m_mask.SetDateIndicator(QStringLiteral("#1"));
    m_mask.SetTimeIndicator(QStringLiteral("#2"));
    m_mask.SetUserIndicator(QStringLiteral("#3"));
    m_mask.SetShortCut(QKeySequence(Qt::SHIFT | Qt::Key_F5));
}

} // namespace kv::components
