#pragma once
// The editor of one system font: the font with its colour, a background colour that can be made
// transparent, a frame of a colour and thickness that can be switched off, and a live example.
// Every change is written at once into the bound font (unless a font is being loaded).

#include "domain/drawings/Fonts.h"

#include <QColor>
#include <QFont>
#include <QFrame>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kv {

class TFrameFont : public QFrame {
    Q_OBJECT
public:
    explicit TFrameFont(QWidget *Parent = nullptr);

    // Binds a font (nullptr: none) and shows it; raises no OnChange and writes nothing back.
    void SetSystemFont(TSystemFont *Value);
    TSystemFont *GetSystemFont() const { return m_boundFont; }
    QColor GetBackColor() const { return m_exampleBack; }
    void SetBackColor(const QColor &Value);
    // As embedded in the font list: the thickness goes to 30 and "Change" hints "Change font".
    void SetEmbedded(bool Value);

    // Writes the controls into the bound font (unless loading) and draws the example again.
    void ApplyChanges();
    void DrawExample();
    // Where the example's text stands in the picture (without background and frame).
    QRect ExampleTextRect() const;

    // Raised before every change is applied.
    std::function<void()> OnChange;
    // The choosers the buttons open; an invalid colour or no font means Cancel. Tests replace them.
    std::function<QColor(QWidget *, const QColor &)> ChooseColor;
    std::function<std::optional<QFont>(QWidget *, const QFont &)> ChooseFont;

    QLineEdit *EditFontName = nullptr;
    QLineEdit *EditFontSize = nullptr;
    QPushButton *ButtonChangeFont = nullptr;
    QPushButton *ButtonChangeFontColor = nullptr;
    QLabel *PanelBackColor = nullptr;
    QPushButton *ButtonChangeColor = nullptr;
    QCheckBox *CheckBoxTransparent = nullptr;
    QCheckBox *CheckBoxFrame = nullptr;
    QSpinBox *UpDownFrameSize = nullptr;
    QLabel *ShapeFrame = nullptr;
    QPushButton *ButtonChangeFrame = nullptr;
    QLabel *ImageDraw = nullptr;
    QPushButton *ButtonExaBackColor = nullptr;

private:
    void showCurrentFont();
    void setPanelColor(TColor Color);
    void setFrameColor(TColor Color);
    void transparentClicked();
    void frameClicked();

    bool m_loading = false;
    TSystemFont *m_boundFont = nullptr;
    QFont m_font;                     // the font dialog's font: the frame's current font
    TColor m_fontColor = clWindowText;
    TColor m_panelColor = clBtnFace;  // the background colour shown
    TColor m_frameColor = 0;
    QColor m_exampleBack = Qt::white;
};

} // namespace kv
