#pragma once
// The "Access Level Definitions" window over TAccessLevelModel: nine bars with a green shape from
// the top (full access) and a red one from the bottom (no access) whose edges are dragged in whole
// rows, three rows of guest panels, the rotated column titles and the level-name dialog.

#include "app/planning/AccessLevelModel.h"
#include "app/shell/bases/FormBase.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kv {

class TAccessLevels;

// One area's bar; drags of the two edges go through the model.
class TAccessBar : public QWidget {
    Q_OBJECT
public:
    TAccessBar(TAccessLevelModel &Model, int Area, QWidget *Parent);
    // Ends a drag of the green (Upper) or red edge at a height: from the top for the green shape,
    // from the bottom for the red one; false when the model refuses.
    bool DropEdge(bool Upper, int Height);
    int FullAccessHeight() const;
    int NoAccessHeight() const;
    QSize sizeHint() const override;

signals:
    void Hovered(const QString &Hint);

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void enterEvent(QEnterEvent *Event) override;

private:
    TAccessLevelModel &m_model;
    int m_area;
    // 0 none, 1 the green edge, 2 the red edge.
    int m_dragging = 0;
    int m_dragY = 0;
};

class TAccessLevelDefinitionForm : public TDialogMainBase {
    Q_OBJECT
public:
    // Levels is the process's settings object (not owned); ActiveLevel the active user's level.
    TAccessLevelDefinitionForm(TAccessLevels &Levels, int ActiveLevel, QWidget *Owner = nullptr);

    TAccessLevelModel &Model() { return m_model; }
    TAccessBar *Bar(int Area) const { return m_bars[size_t(Area)]; }
    QPushButton *GuestPanel(int Guest, int Area) const { return m_guests[size_t(Guest - 1)][size_t(Area)]; }
    QPushButton *SaveButton() const { return m_save; }
    // The values and names as stored.
    void Reload();
    void LevelNames();

protected:
    void changeEvent(QEvent *Event) override;

private:
    void showValues();
    QPixmap titles() const;

    TAccessLevelModel m_model;
    std::array<TAccessBar *, 9> m_bars{};
    std::array<std::array<QPushButton *, 9>, 3> m_guests{};
    std::array<QLabel *, 9> m_names{};
    QPlainTextEdit *m_description = nullptr;
    QPushButton *m_save = nullptr;
};

// The "Level Names" dialog over the same model.
class TLevelNamesForm : public QDialog {
    Q_OBJECT
public:
    TLevelNamesForm(TAccessLevelModel &Model, QWidget *Owner = nullptr);
    QLineEdit *NameEdit(int Level) const { return m_edits[size_t(Level - 1)]; }
    QPushButton *SaveButton() const { return m_save; }
    // Saves the names the user may change and closes with OK; false without the right.
    bool Save();

private:
    TAccessLevelModel &m_model;
    std::array<QLineEdit *, 9> m_edits{};
    QPushButton *m_save = nullptr;
};

// The window for the process's access levels; nothing without settings.
void ShowAccessLevelDefinition(QWidget *Owner = nullptr);

} // namespace kv
