#pragma once
// The "Default Font List": the domain's system fonts with add, delete and rename, and the font
// editor for the selected one. The fonts are edited in place; the single "[Standard]" font can be
// neither deleted nor renamed, and a font that a room text still uses is not deleted.

#include "domain/drawings/Fonts.h"

#include <QFrame>

class QAction;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;

namespace kv {

class TFrameFont;

// The first room text of the domain's room-text sets, or any other room text linked to it, that
// uses Font; nullptr when none does.
TRoomText *FirstFontReferrer(TSystemFont *Font);

class TFrameDefaultFonts : public QFrame {
    Q_OBJECT
public:
    explicit TFrameDefaultFonts(QWidget *Parent = nullptr);

    // Binds the list and shows its fonts, the first focused; nothing when it is bound already.
    void SetFontList(TSystemFontList *List);
    TSystemFontList *GetFontList() const { return m_fontList; }
    // Fills the list view anew, one item per font.
    void FillList();
    // "Std.Font" when the new item is alone, else "New Font n" for the smallest free n.
    QString NewFontName() const;

    void acAddExecute();
    // Deletes the selected font from the domain, refused with a message while a room text uses it.
    void acDeleteExecute();
    void acDeleteUpdate();

    QListWidget *ListView = nullptr;
    QLineEdit *EditName = nullptr;
    QPushButton *ButtonAdd = nullptr;
    QPushButton *ButtonDelete = nullptr;
    TFrameFont *FrameFont = nullptr;
    QMenu *pmList = nullptr;
    QAction *acAdd = nullptr;
    QAction *acDelete = nullptr;
    QAction *acImportSystemData = nullptr;

private:
    static TSystemFont *fontOf(const QListWidgetItem *Item);
    void listViewChange(QListWidgetItem *Item);
    void editNameChange(const QString &Text);

    TSystemFontList *m_fontList = nullptr;
    bool m_updating = false;
};

} // namespace kv
