#pragma once
// The popup of the main window's three page controls (data, properties, key figures): a right
// press on one of them moves its tabs to the top, bottom, left or right, or restyles them as
// tabs, buttons or flat buttons (only with the tabs on top), and remembers the choice in the
// active user's settings.
//
// OWNERSHIP: made and owned by the property pages; the menu is its child.

#include <QObject>

class QMenu;
class QTabWidget;

namespace kv {

class TMainForm;

class TPageTabPopup : public QObject {
public:
    explicit TPageTabPopup(TMainForm &Form);

    QMenu &Menu() const { return *m_menu; }
    // Prepares the menu for Pages (the check marks, the style submenu) as it opens.
    void Prepare(QTabWidget &Pages);
    // Position 0 top, 1 bottom, 2 left, 3 right (with the tabs style); style 0 tabs, 1 buttons,
    // 2 flat buttons. Either is stored in the active user's settings.
    void SetPosition(QTabWidget &Pages, int Position);
    void SetStyle(QTabWidget &Pages, int Style);
    static int PositionOf(const QTabWidget &Pages);
    static int StyleOf(const QTabWidget &Pages);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void store(QTabWidget &Pages, int Position, int Style);

    TMainForm &m_form;
    QMenu *m_menu = nullptr;
    QMenu *m_styles = nullptr;
    QTabWidget *m_target = nullptr;
};

} // namespace kv
