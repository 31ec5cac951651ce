#pragma once
// One link reference of an editor: the box, the image that opens the link and the "..." button
// that chooses a file. The box's hint is the path with its folder references expanded and made
// canonical; the image opens that path through ExecuteLink (left button: its folder with the file
// selected, any other: the file; a program is never run). A chosen file is written back in the
// reference form, keeping the references the previous text used. Room groups, quality profiles,
// service profiles and basis models use it.

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace kv {

class TLinkRefEdit : public QWidget {
    Q_OBJECT
public:
    // Caption is the panel's text ("R1"); Hint the image's.
    TLinkRefEdit(const QString &Caption, const QString &ImageHint, QWidget *Parent = nullptr);

    QString GetText() const;
    void SetText(const QString &Value);
    // The expanded, canonical path (the box's hint).
    QString GetLink() const;

    // Opens the link: its folder with SelectInExplorer, else the file; false when nothing opened.
    bool OpenLink(bool SelectInExplorer) const;
    // The file dialog; with a choice the text becomes its reference form. False without one.
    bool ChooseFile();

    // The folder-reference operations; the collector's until a test sets them.
    std::function<QString(const QString &Path)> ExpandFolderRefs;
    std::function<QString(const QString &Path, const QString &Previous)> CollapseFolderRefs;
    // The file chooser on the box (SelectFileRefExecute until a test sets it).
    std::function<bool(QLineEdit *Edit, QWidget *Owner)> SelectFile;

    QLabel *pnCaption;
    QLineEdit *edLinkRef;
    QLabel *imLinkRef;
    QToolButton *sbLinkRef;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void updateHint();
};

} // namespace kv
