#pragma once
// One collapsible panel of the symbols page: a header with the category's name over the symbol
// buttons of one library category, grouped by the category's groups. The quick-access panel
// (category -1) holds the two groups "Recent/Present" and "Quick Access (Saved)"; its buttons can
// be reordered and deleted, and the saved group is stored for the user.
//
// A library panel reads its buttons only when it is first expanded or searched.
//
// OWNERSHIP: the panel owns its loader, its buttons and their pictures; the preview panel and
// image belong to the page.

#include "app/cad/texts/SymbolLoader.h"
#include "app/components/values/CategoryButtons.h"

#include <QFrame>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <optional>

class QLabel;
class QMenu;

namespace kv {

class TFrameCategoryButtons : public QFrame {
    Q_OBJECT
public:
    using TPlace = components::TButtonPlace;
    static constexpr int HeaderHeight = 17;

    TFrameCategoryButtons(TSymbolLoader Loader, QWidget *Parent = nullptr);
    ~TFrameCategoryButtons() override;

    // Reads the buttons of Category (ClearFirst: the old ones go); false when the library is missing.
    bool LoadButtons(int Category, bool ClearFirst);
    // Loads the buttons when the panel has none yet.
    void EnsureLoaded();
    // Height: the header alone, or Height in all (at least the header).
    void Expand(int Height);
    void Collapse();
    bool IsExpanded() const { return m_expanded; }
    // The panel's category; its caption as given, else from the library.
    void SetCategory(int Category, const std::optional<QString> &Caption = std::nullopt);
    int Category() const { return m_category; }
    QString CategoryCaption() const { return m_caption; }
    bool IsQuickAccess() const { return m_category == -1; }

    // Adds a button to the group captioned Group; nullptr-place when there is no such group or it
    // already holds Reference.
    TPlace AddButton(const QString &Reference, const QString &Caption, const QString &Group);
    void LoadQuickAccess();
    void SaveQuickAccess();
    // Frees the selected button (of the quick-access panel) and saves; false when none.
    bool DeleteSelected();

    void SetPreview(QWidget *Panel, QLabel *Image);
    void ShowPreview();
    void HidePreview();
    // Compact: icons only; else the buttons show their names.
    void SetDisplayFormat(bool Compact);

    components::TCategoryButtons *Buttons() const { return CategoryButtons; }
    QLabel *Header() const { return PanelHeader; }
    TPlace SelectedItem() const { return m_selected; }
    void Select(TPlace Place);
    // The reference (hint) and caption of a button.
    QString ReferenceOf(TPlace Place) const;
    QString CaptionOf(TPlace Place) const;

    // The last clicked button: its caption, reference kind, symbol ID and picture file.
    QString LastCaption, LastSymbolID, LastFile;
    int LastKind = 0;

    // A button was clicked (its place).
    std::function<void(TFrameCategoryButtons *, TPlace)> OnSymbolClicked;
    // The header was clicked.
    std::function<void(TFrameCategoryButtons *)> OnHeaderClicked;

    static QString RecentGroup();
    static QString SavedGroup();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void clicked(TPlace Place);
    void hot(TPlace Place);
    int addImage(const QString &File, TSymbolFileType Kind);

    TSymbolLoader m_loader;
    QLabel *PanelHeader = nullptr;
    components::TCategoryButtons *CategoryButtons = nullptr;
    QTimer Timer1;
    QMenu *PopupMenu1 = nullptr;
    std::vector<QIcon> m_images;
    int m_category = 0;
    QString m_caption;
    bool m_expanded = false;
    bool m_loaded = false;
    TPlace m_selected;
    TPlace m_hot;
    TPlace m_remembered;
    QPointer<QWidget> m_previewPanel;
    QPointer<QLabel> m_previewImage;
};

} // namespace kv
