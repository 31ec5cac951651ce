#pragma once
// The notes page: the level's comment, its note and the text that goes with its drawing. They
// do not enter the time calculation, so their edits are recorded without a preview.

#include "app/properties/LevelField.h"
#include "app/properties/PagePresenter.h"

#include <functional>

class QComboBox;
class QLabel;

namespace kv {
namespace components {
class TZVRMemo;
}

class TNotesPage : public TPagePresenter {
public:
    TNotesPage(IPageHost &Host, QWidget &Panel);

    QLabel *PanelHeaderNotes = nullptr;
    QComboBox *KeyNote_Comment = nullptr;
    components::TZVRMemo *KeyNote_Note = nullptr;
    components::TZVRMemo *KeyNote_DrawingText = nullptr;

    void KeyNote_CommentChange(QObject *Sender);
    void KeyNote_NoteChange(QObject *Sender);
    void KeyNote_DrawingTextChange(QObject *Sender);
    // On leaving a text: blanks and control characters at its ends are dropped (an edit of its own).
    void KeyNote_CommentExit();
    void KeyNote_NoteExit();
    void KeyNote_DrawingTextExit();
    // Shows the level's texts (none: empty) without recording anything.
    void Fill(TLevel *Level);

    // The text without leading and trailing blanks and control characters.
    static QString TrimText(const QString &Text);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    using TWrite = std::function<void(TLevel &, const QString &)>;
    void textChanged(const TWrite &Write, const QString &Text, QObject *Sender, void (TNotesPage::*Handler)(QObject *));

    TLevelField m_comment{QStringLiteral("Comment")};
    TLevelField m_note{QStringLiteral("Note")};
};

} // namespace kv
