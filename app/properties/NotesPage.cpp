/*
 * Builds three text editors and passes each text change to Note; only when that answers Replay is
 * the control's text written to the host's replay level. Leaving an editor trims its text, and a
 * trimmed text set back into the control takes the same change path as typing. Fill loads a
 * level's texts while holding a TBusy on the host.
 */
#include "app/properties/NotesPage.h"

#include "app/components/values/MemoMask.h"
#include "domain/levels/Levels.h"
#include "platform/rtl/Translate.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QLabel>

namespace kv {

using components::TZVRMemo;

TNotesPage::TNotesPage(IPageHost &Host, QWidget &Panel) : TPagePresenter(Host, Panel)
{
    PanelHeaderNotes = Make<QLabel>("PanelHeaderNotes", 4, 4, 550, 20);
    PanelHeaderNotes->setText(ResourceString("Comments and notes"));
    Make<QLabel>("lblKeyNoteComment", 4, 30, 200, 18)->setText(ResourceString("Comment"));
    KeyNote_Comment = Make<QComboBox>("KeyNote_Comment", 4, 48, 550, 22);
    KeyNote_Comment->setEditable(true);
    Make<QLabel>("lblKeyNoteNote", 4, 76, 200, 18)->setText(ResourceString("Note"));
    KeyNote_Note = Make<TZVRMemo>("KeyNote_Note", 4, 94, 550, 150);
    Make<QLabel>("lblKeyNoteDrawingText", 4, 250, 200, 18)->setText(ResourceString("Drawing related text"));
    KeyNote_DrawingText = Make<TZVRMemo>("KeyNote_DrawingText", 4, 268, 550, 110);

    for (QWidget *w : std::initializer_list<QWidget *>{KeyNote_Comment, KeyNote_Note, KeyNote_DrawingText})
        w->installEventFilter(this);
    // The combo box has a line edit only once it is editable, so setEditable must come first.
    if (QLineEdit *line = KeyNote_Comment->lineEdit())
        line->installEventFilter(this);
    // The handlers read the text from the control itself, so they also work when called again
    // without a signal.
    connect(KeyNote_Comment, &QComboBox::editTextChanged, this, [this] { KeyNote_CommentChange(KeyNote_Comment); });
    connect(KeyNote_Note, &TZVRMemo::textChanged, this, [this] { KeyNote_NoteChange(KeyNote_Note); });
    connect(KeyNote_DrawingText, &TZVRMemo::textChanged, this, [this] { KeyNote_DrawingTextChange(KeyNote_DrawingText); });
}

// Handler is the calling change handler itself, handed to Note so that it can be run again with
// another sender. Such a run reads the control afresh, so Write gets the text held at that moment,
// not the one from the first call. On any step but Replay the level is left alone here.
void TNotesPage::textChanged(const TWrite &Write, const QString &Text, QObject *Sender, void (TNotesPage::*Handler)(QObject *))
{
    if (Note(Sender, false, [this, Handler](QObject *S) { (this->*Handler)(S); }) == TStep::Replay)
        Write(*m_host.ReplayLevel(), Text);
}

void TNotesPage::KeyNote_CommentChange(QObject *Sender)
{
    textChanged([this](TLevel &L, const QString &T) { m_comment.Write(L, T); }, KeyNote_Comment->currentText(), Sender, &TNotesPage::KeyNote_CommentChange);
}

void TNotesPage::KeyNote_NoteChange(QObject *Sender)
{
    textChanged([this](TLevel &L, const QString &T) { m_note.Write(L, T); }, KeyNote_Note->toPlainText(), Sender, &TNotesPage::KeyNote_NoteChange);
}

void TNotesPage::KeyNote_DrawingTextChange(QObject *Sender)
{
    // The drawing's text is kept with the drawing, not among the level's own fields.
    textChanged([](TLevel &L, const QString &T) { L.SetDrawingText(T); }, KeyNote_DrawingText->toPlainText(), Sender, &TNotesPage::KeyNote_DrawingTextChange);
}

// For tab, space, "Wall A", space, newline, first stops at 2 and last at 8, giving the six
// characters "Wall A". Text of blanks alone ends with first equal to last and gives an empty
// string. Inner blanks stay.
QString TNotesPage::TrimText(const QString &Text)
{
    // Control characters and blanks count alike (all at or below the space).
    qsizetype first = 0, last = Text.size();
    while (first < last && Text[first].unicode() <= 0x20)
        ++first;
    while (last > first && Text[last - 1].unicode() <= 0x20)
        --last;
    return Text.mid(first, last - first);
}

void TNotesPage::KeyNote_CommentExit()
{
    const QString trimmed = TrimText(KeyNote_Comment->currentText());
    // Setting the text only when trimming changed it keeps a mere focus change from counting as an
    // edit.
    if (trimmed != KeyNote_Comment->currentText())
        KeyNote_Comment->setEditText(trimmed);
}

void TNotesPage::KeyNote_NoteExit()
{
    const QString trimmed = TrimText(KeyNote_Note->toPlainText());
    if (trimmed != KeyNote_Note->toPlainText())
        KeyNote_Note->setPlainText(trimmed);
}

void TNotesPage::KeyNote_DrawingTextExit()
{
    const QString trimmed = TrimText(KeyNote_DrawingText->toPlainText());
    if (trimmed != KeyNote_DrawingText->toPlainText())
        KeyNote_DrawingText->setPlainText(trimmed);
}

bool TNotesPage::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() != QEvent::FocusOut)
        return false;
    // The focus loss may be reported for the combo box or its inner line edit; a second trim finds
    // nothing to change.
    if (Watched == KeyNote_Comment || Watched == KeyNote_Comment->lineEdit())
        KeyNote_CommentExit();
    else if (Watched == KeyNote_Note)
        KeyNote_NoteExit();
    else if (Watched == KeyNote_DrawingText)
        KeyNote_DrawingTextExit();
    // False lets the control go on to handle its own focus loss.
    return false;
}

void TNotesPage::Fill(TLevel *Level)
{
    // Must stand before the setters, whose change signals run the handlers above; it lasts until
    // all three texts are set.
    TBusy busy(m_host, 3);
    KeyNote_Comment->setEditText(Level ? Level->GetComment() : QString());
    KeyNote_Note->setPlainText(Level ? Level->GetNote() : QString());
    KeyNote_DrawingText->setPlainText(Level ? Level->GetDrawingText() : QString());
}

} // namespace kv
