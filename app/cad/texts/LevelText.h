#pragma once
// The panel that stands for one room in the room-text editor: each room text of a set is a small
// text object on it that can be selected (alone, with Shift, or by a rubber band), dragged,
// nudged with Shift and the arrow keys, aligned, snapped to a grid and given a system font.
//
// Ownership: the panel owns its text objects (they are its child widgets) and its TTextList,
// which only lists them. A text object refers to its TRoomText, which belongs to the set's
// room-text list; it writes its position back into that room text when it is destroyed, and
// TTextObject::Remove is the one path that deletes a room text from the domain.

#include "domain/drawings/Fonts.h"

#include <QPoint>
#include <QPolygon>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace kv {

class TTextList;
class TTextLevelPanel;

class TTextObject : public QWidget {
    Q_OBJECT
public:
    explicit TTextObject(TTextLevelPanel *Panel);
    // Writes the position into the room text.
    ~TTextObject() override;

    // Binds the room text and takes its position, type, caption and font.
    void SetRoomText(TRoomText *Value);
    TRoomText *GetRoomText() const { return m_roomText; }
    // The font of the text (also set into its room text); nullptr = plain.
    void SetTextFont(TSystemFont *Value);
    TSystemFont *GetTextFont() const;
    TCAD_TextRefType GetTextType() const { return m_textType; }
    bool GetSelected() const { return m_selected; }
    void SetSelected(bool Value);
    TTextList *GetTextList() const { return m_textList; }
    void SetTextList(TTextList *Value) { m_textList = Value; }
    QString GetCaption() const { return m_caption; }
    // Sets the caption and the hint.
    void SetCaption(const QString &Value);

    // When selected: moves by the distance, kept inside the panel (0 … panel size − own size).
    void MoveBy(int DX, int DY);
    // Follows the mouse at Point (panel coordinates) while dragging; the other selected objects
    // move along.
    void DragTo(const QPoint &Point);
    // A left edge the drag may reach: at least 1, and inside the panel.
    int ClampLeft(int Value) const;
    int ClampTop(int Value) const;
    // Snaps the position to the panel's grid when the panel snaps.
    void SnapToPanelGrid();
    // Deletes the room text from the domain and frees this object.
    void Remove();

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;

private:
    TTextLevelPanel *panel() const;
    void fitSize();

    bool m_dragging = false;
    QPoint m_grab;
    TSystemFont *m_textFont = nullptr; // only without a room text; else the room text's font
    TCAD_TextRefType m_textType = TCAD_TextRefType::trIndex;
    TTextList *m_textList = nullptr;
    bool m_selected = false;
    TRoomText *m_roomText = nullptr;
    QString m_caption;
};

// The panel's text objects in order, the current one and the selection rules. Lists, never owns.
class TTextList {
public:
    explicit TTextList(TTextLevelPanel *Panel) : m_panel(Panel) {}

    TTextObject *GetCurrent() const { return m_current; }
    int Count() const { return int(m_items.size()); }
    TTextObject *Items(int Index) const { return m_items.at(std::size_t(Index)); }
    // Appends and clears MultiSelect.
    void Add(TTextObject *Object);
    void RemoveObject(TTextObject *Object);
    // Makes Object current and selects it (alone unless multi-selecting); nullptr deselects all.
    void SelectObject(TTextObject *Object);
    void DeselectAll();
    // Selects exactly the objects that lie wholly inside Rect; sets MultiSelect.
    void SelectInRect(const QRect &Rect);
    // Shift is held or MultiSelect is set.
    bool IsMultiSelecting() const;
    bool GetMultiSelect() const { return m_multiSelect; }
    void SetMultiSelect(bool Value);
    // Moves every selected object but Object.
    void MoveOthers(TTextObject *Object, int DX, int DY);
    void RepaintAll();
    void SnapSelected();
    void SetFontOfSelected(TSystemFont *Font);
    // Removes every selected object with its room text; no current object afterwards.
    void DeleteSelected();
    // Forgets every object (the panel frees them).
    void Clear();

private:
    std::vector<TTextObject *> m_items;
    TTextObject *m_current = nullptr;
    bool m_multiSelect = false;
    TTextLevelPanel *m_panel;
};

class TTextLevelPanel : public QWidget {
    Q_OBJECT
public:
    // Bits of PanelState.
    enum : int { psMouseDown = 1, psAdding = 2, psBand = 4 };

    explicit TTextLevelPanel(QWidget *Parent = nullptr);
    // Frees the text objects first, so each stores its position while the list still exists.
    ~TTextLevelPanel() override;

    TTextList *GetTextList() const { return m_textList.get(); }
    int GetPanelState() const { return m_panelState; }

    // A new text object for the room text, placed and listed; the panel owns it.
    TTextObject *AddRoomText(TRoomText *RoomText);
    // Frees every text object (each writes its position back).
    void ClearTexts();
    void AlignSelectedLeft();
    void AlignSelectedRight();

    bool GetSnapToGrid() const { return m_snapToGrid; }
    // On only while the grid size is above 0.
    void SetSnapToGrid(bool Value);
    int GetGridSize() const { return m_gridSize; }
    // 0 also turns snapping off.
    void SetGridSize(int Value);
    bool GetShowGrid() const { return m_showGrid; }
    void SetShowGrid(bool Value);

    void DoItemMove(int X, int Y);
    void DoSelectItem(TTextObject *Item);

    // An object moved or was selected: its new left and top.
    std::function<void(int X, int Y)> OnItemMove;
    // An object was selected or deselected.
    std::function<void(TTextObject *Item)> OnSelectItem;
    // A click on an empty part of the panel, at that point.
    std::function<void(const QPoint &Point)> OnClick;

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;

private:
    std::unique_ptr<TTextList> m_textList;
    int m_panelState = 0;
    QPoint m_bandStart; // panel coordinates
    QPolygon m_bandPolygon;
    bool m_snapToGrid = false;
    int m_gridSize = 10;
    bool m_showGrid = false;
};

} // namespace kv
