#pragma once
// A vertical list of buttons grouped under coloured category headers, from which buttons are
// dragged to another place in the same list or into another category-button list. Windows that
// let the user put a choice of properties together (the editable room properties, the property
// profiles, the URL import and the spreadsheet export) show their "available" and "chosen"
// properties in two of these.
//
// A drag starts when the left button moves a few pixels from a press on a button and ends when it
// is released over a list: the button under the release point decides the place (see Drop), and
// the category under it becomes the drop category. Categories never collapse.
//
// Ownership: the list owns its categories and buttons (plain values); the pictures are shared
// copies.

#include <QAbstractScrollArea>
#include <QColor>
#include <QIcon>
#include <QString>

#include <functional>
#include <vector>

namespace kv::components {

// One button: the caption shown, its hint, a picture of the list's images (-1: none) and a key
// of the owner's (what the button stands for, kept whatever the caption says).
struct TCategoryButton {
    QString Caption;
    QString Hint;
    int ImageIndex = -1;
    QString Key;
};

// A button's place: its category and its index in it; Category -1 for none.
struct TButtonPlace {
    int Category = -1;
    int Index = -1;
    bool IsValid() const { return Category >= 0 && Index >= 0; }
    friend bool operator==(const TButtonPlace &, const TButtonPlace &) = default;
};

class TCategoryButtons : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TCategoryButtons(QWidget *Parent = nullptr);
    ~TCategoryButtons() override;

    // --- Categories -------------------------------------------------------------------------------
    int CategoryCount() const { return int(m_categories.size()); }
    // Appends a category; its index.
    int AddCategory(const QString &Caption, const QColor &Colour = QColor());
    // Removes the category with its buttons; nothing for an index out of range.
    void DeleteCategory(int Category);
    void ClearCategories();
    QString CategoryCaption(int Category) const;
    void SetCategoryCaption(int Category, const QString &Caption);

    // --- Buttons ----------------------------------------------------------------------------------
    int ButtonCount(int Category) const;
    // Buttons of every category.
    int TotalButtonCount() const;
    // The button at Place; an empty button outside the list.
    TCategoryButton Button(TButtonPlace Place) const;
    // Appends a button to the category; its place (invalid for a category out of range).
    TButtonPlace AddButton(int Category, const TCategoryButton &Button);
    // Inserts a button at Index of the category (clamped to its ends); its place.
    TButtonPlace InsertButton(int Category, int Index, const TCategoryButton &Button);
    // Takes the button out; an empty button when Place is outside the list.
    TCategoryButton TakeButton(TButtonPlace Place);
    void SetButtonImage(TButtonPlace Place, int ImageIndex);
    // Moves the button to Index of the category To (clamped), also across lists; its new place.
    TButtonPlace MoveButton(TButtonPlace From, TCategoryButtons &Target, int To, int Index);
    // The first button with exactly that caption in any category; invalid when none.
    TButtonPlace FindCaption(const QString &Caption) const;
    // Scrolls the button into view.
    void ScrollIntoView(TButtonPlace Place);
    // The selected button, drawn on a lime ground (invalid: none).
    void SetSelected(TButtonPlace Place);
    TButtonPlace Selected() const { return m_selected; }

    // --- Look -------------------------------------------------------------------------------------
    int ButtonHeight() const { return m_buttonHeight; }
    void SetButtonHeight(int Value);
    // Pictures the buttons' ImageIndex points into.
    void SetImages(std::vector<QIcon> Images);

    // --- Places on the screen (viewport coordinates) ----------------------------------------------
    // The category whose header or buttons lie at Point; -1 when none.
    int CategoryAt(QPoint Point) const;
    // The category whose header lies at Point; -1 when none.
    int HeaderAt(QPoint Point) const;
    // The button at Point; invalid when none.
    TButtonPlace ButtonAt(QPoint Point) const;
    QRect ButtonRect(TButtonPlace Place) const;
    QRect HeaderRect(int Category) const;

    // Drops Dragged (a button of Source) at Point of this list: the category under the point (the
    // last one when none) receives it; over a button it goes to that button's index when the button
    // 13 pixels above the point is another one (or the category's header), else before the button
    // 13 pixels below when that is another one, else to the end; elsewhere in a category to its end. Its new place.
    TButtonPlace Drop(TCategoryButtons &Source, TButtonPlace Dragged, QPoint Point);

    // --- Events -----------------------------------------------------------------------------------
    // The pointer came to rest over a button (also on a press).
    std::function<void(TButtonPlace Place)> OnHotButton;
    // A mouse press (a double press included) at Point with Button.
    std::function<void(Qt::MouseButton Button, QPoint Point)> OnMouseDown;
    // A drop ended in this list: the category that received the button and its place.
    std::function<void(int Category, TButtonPlace Place)> OnDropped;

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    bool viewportEvent(QEvent *Event) override;

private:
    struct TCategory {
        QString Caption;
        QColor Colour;
        std::vector<TCategoryButton> Buttons;
    };
    int categoryTop(int Category) const;
    int contentHeight() const;
    void layoutChanged();
    void press(QMouseEvent *Event);
    void setHot(TButtonPlace Place);

    std::vector<TCategory> m_categories;
    std::vector<QIcon> m_images;
    int m_buttonHeight = 22;
    TButtonPlace m_hot;
    TButtonPlace m_selected;
    TButtonPlace m_pressed;
    QPoint m_pressPoint;
    bool m_dragging = false;
};

} // namespace kv::components
