#pragma once
// What both row editors' dialogs share: OK, Cancel and the hidden Help button, the details button
// that switches between the two client heights (its state the active user's
// "ShowDetailsObjectRelation", written back and stored when the dialog closes), the view mode in
// which Cancel reads "Close", takes OK's place and Enter confirms nothing, and F1 for the help topic.

#include "app/shell/bases/FormBase.h"

class QPushButton;
class QToolButton;
class QWidget;

namespace kv::elements {

class TRoomElementDialog : public TDialogMainBase {
    Q_OBJECT
public:
    TRoomElementDialog(const QString &Name, QWidget *Owner, bool Editable, int HeightWithDetails,
                       int HeightWithoutDetails);

    bool GetEditable() const { return m_editable; }
    bool DetailsShown() const;
    // sbDetailsClick: the dialog height by the details button.
    void sbDetailsClick();

    QWidget *pnButtons;
    QPushButton *bitbtnOK, *bitbtnCancel, *bitbtnHelp;
    QToolButton *sbDetails;

protected:
    void keyPressEvent(QKeyEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    void done(int Result) override;
    // Places the buttons at the bottom of the current height.
    void placeButtons();

private:
    void storeDetailsSetting();
    bool m_editable;
    int m_withDetails, m_withoutDetails;
    bool m_stored = false;
};

} // namespace kv::elements
