#pragma once
// A tool-bar button that shows a colour bar under its glyph and asks its owner for the colour
// through a drop-down signal, and a pop-up panel: a container whose controls are shown for a
// while in a pop-up window under such a button.

#include "app/components/grid/XLGrids.h"

#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QWidget>

namespace kv {

class TColorToolButton : public QToolButton {
    Q_OBJECT
public:
    explicit TColorToolButton(QWidget *parent = nullptr);

    TColor Color() const { return m_color; }
    void SetColor(TColor value);
    QMenu *DropdownMenu() const { return m_menu; }
    void SetDropdownMenu(QMenu *menu);
    // The colour bar: (3, height − 5) to (19, height − 2), half-open.
    QRect ColorBarRect() const { return QRect(3, height() - 5, 16, 3); }

signals:
    // The drop-down arrow was pressed; no menu opens by itself.
    void DropDown();

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    TColor m_color = clBlack;
    QPointer<QMenu> m_menu;
    // Keeps the drop-down arrow shown while no menu is given.
    QMenu m_placeholder;
};

class TPopupPanel;

// The pop-up window of a panel: created and freed by the panel.
class TPopup : public QWidget {
    Q_OBJECT
public:
    TPopup(TPopupPanel *panel, QWidget *button, int alignment);
    // Hides, gives the controls back to the panel and tells it; only the first call acts.
    void ClosePopup();
    QWidget *Button() const { return m_button; }

protected:
    void hideEvent(QHideEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    // The close comes after the event being handled, as the platform posts it.
    void PostClose();
    TPopupPanel *m_panel;
    QPointer<QWidget> m_button;
    bool m_closing = false;
};

// Hidden at run time: its children are what the pop-up shows.
class TPopupPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPopupPanel(QWidget *parent = nullptr);
    ~TPopupPanel() override;

    // Opens a pop-up under button: at its left edge for alignment 0, its right edge for 1.
    void Popup(QWidget *button, int alignment);
    void ClosePopup();
    TPopup *OpenPopup() const { return m_popup; }
    QWidget *LastButton() const { return m_button; }

signals:
    void Close(TPopupPanel *sender);

private:
    friend class TPopup;
    QPointer<QWidget> m_button;
    QPointer<TPopup> m_popup;
};

} // namespace kv
