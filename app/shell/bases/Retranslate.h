#pragma once
// Open windows follow a change of language: the form bases and the frames call this on
// QEvent::LanguageChange, so no window keeps a retranslate function of its own.

class QWidget;

namespace kv {

// Turns every shown text of Root, its child widgets and dialogs and their actions that the
// resource-text entry gave into the text of the language installed now (ResourceSourceOf):
// titles, captions, labels, tool and status tips, tab texts, choices of a list box and the headers
// of views (not their cells, which hold values). Texts the entry did not give (names, values,
// texts put together) stay as they are; views whose model gives its header texts ask it again.
void RetranslateShownTexts(QWidget *Root);

} // namespace kv
