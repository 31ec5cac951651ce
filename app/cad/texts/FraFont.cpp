#include "app/cad/texts/FraFont.h"

#include "app/cad/texts/FontPaint.h"
#include "platform/rtl/Translate.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace kv {

namespace {

constexpr TColor clBlack = 0;
const QString ExampleText = QStringLiteral("ABC abc");

void fillLabel(QLabel *Label, const QColor &Color)
{
    Label->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(Color.name()));
}

} // namespace

TFrameFont::TFrameFont(QWidget *Parent) : QFrame(Parent)
{
    setObjectName(QStringLiteral("FrameFont"));
    ChooseColor = [](QWidget *Owner, const QColor &Start) {
        return QColorDialog::getColor(Start, Owner, QString(), QColorDialog::ColorDialogOptions());
    };
    ChooseFont = [](QWidget *Owner, const QFont &Start) -> std::optional<QFont> {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, Start, Owner, QString(), QFontDialog::ScalableFonts);
        return ok ? std::optional<QFont>(chosen) : std::nullopt;
    };

    auto *grid = new QGridLayout(this);
    auto *fontBox = new QGroupBox(ResourceString("Font"), this);
    auto *fontGrid = new QGridLayout(fontBox);
    EditFontName = new QLineEdit(fontBox);
    EditFontName->setReadOnly(true);
    fontGrid->addWidget(EditFontName, 0, 0, 1, 3);
    fontGrid->addWidget(new QLabel(ResourceString("Size"), fontBox), 1, 0);
    EditFontSize = new QLineEdit(fontBox);
    EditFontSize->setReadOnly(true);
    EditFontSize->setMaximumWidth(40);
    fontGrid->addWidget(EditFontSize, 1, 1);
    ButtonChangeFont = new QPushButton(ResourceString("Change"), fontBox);
    fontGrid->addWidget(ButtonChangeFont, 0, 3);
    ButtonChangeFontColor = new QPushButton(ResourceString("Color"), fontBox);
    fontGrid->addWidget(ButtonChangeFontColor, 1, 3);
    grid->addWidget(fontBox, 0, 0);

    auto *backBox = new QGroupBox(ResourceString("Background color"), this);
    auto *backGrid = new QGridLayout(backBox);
    PanelBackColor = new QLabel(backBox);
    PanelBackColor->setMinimumSize(40, 20);
    backGrid->addWidget(PanelBackColor, 0, 0);
    ButtonChangeColor = new QPushButton(ResourceString("Change"), backBox);
    backGrid->addWidget(ButtonChangeColor, 0, 1);
    CheckBoxTransparent = new QCheckBox(ResourceString("Transparent background color"), backBox);
    backGrid->addWidget(CheckBoxTransparent, 1, 0, 1, 2);
    grid->addWidget(backBox, 1, 0);

    auto *frameBox = new QGroupBox(ResourceString("Frame"), this);
    auto *frameGrid = new QGridLayout(frameBox);
    CheckBoxFrame = new QCheckBox(ResourceString("&Frame On/Off"), frameBox);
    CheckBoxFrame->setChecked(true);
    frameGrid->addWidget(CheckBoxFrame, 0, 0, 1, 3);
    frameGrid->addWidget(new QLabel(ResourceString("Frame thikness"), frameBox), 1, 0);
    UpDownFrameSize = new QSpinBox(frameBox);
    UpDownFrameSize->setRange(0, 100);
    frameGrid->addWidget(UpDownFrameSize, 1, 1);
    frameGrid->addWidget(new QLabel(ResourceString("Frame color"), frameBox), 2, 0);
    ShapeFrame = new QLabel(frameBox);
    ShapeFrame->setMinimumSize(40, 20);
    frameGrid->addWidget(ShapeFrame, 2, 1);
    ButtonChangeFrame = new QPushButton(ResourceString("Change"), frameBox);
    frameGrid->addWidget(ButtonChangeFrame, 2, 2);
    grid->addWidget(frameBox, 0, 1, 2, 1);

    auto *exampleBox = new QGroupBox(ResourceString("Example"), this);
    auto *exampleGrid = new QGridLayout(exampleBox);
    ImageDraw = new QLabel(exampleBox);
    ImageDraw->setFixedSize(240, 70);
    exampleGrid->addWidget(ImageDraw, 0, 0);
    ButtonExaBackColor = new QPushButton(ResourceString("Change Background"), exampleBox);
    exampleGrid->addWidget(ButtonExaBackColor, 1, 0, Qt::AlignLeft);
    grid->addWidget(exampleBox, 2, 0, 1, 2);

    connect(ButtonChangeFont, &QPushButton::clicked, this, [this] {
        const std::optional<QFont> chosen = ChooseFont(this, m_font);
        if (!chosen)
            return;
        m_font = *chosen;
        showCurrentFont();
        ApplyChanges();
    });
    // Each colour button opens the chooser on its colour and applies what was chosen.
    const auto colourButton = [this](QPushButton *Button, std::function<QColor()> Current,
                                     std::function<void(const QColor &)> Take) {
        connect(Button, &QPushButton::clicked, this, [this, Current, Take] {
            const QColor chosen = ChooseColor(this, Current());
            if (!chosen.isValid())
                return;
            Take(chosen);
            ApplyChanges();
        });
    };
    colourButton(
        ButtonChangeFontColor, [this] { return TextColorToQColor(m_fontColor, palette()); },
        [this](const QColor &C) {
            m_fontColor = QColorToTextColor(C);
            showCurrentFont();
        });
    colourButton(
        ButtonChangeColor, [this] { return TextColorToQColor(m_panelColor, palette()); },
        [this](const QColor &C) { setPanelColor(QColorToTextColor(C)); });
    connect(CheckBoxTransparent, &QCheckBox::clicked, this, [this] { transparentClicked(); });
    connect(CheckBoxFrame, &QCheckBox::clicked, this, [this] { frameClicked(); });
    colourButton(
        ButtonChangeFrame, [this] { return TextColorToQColor(m_frameColor, palette()); },
        [this](const QColor &C) { setFrameColor(QColorToTextColor(C)); });
    colourButton(ButtonExaBackColor, [this] { return m_exampleBack; }, [this](const QColor &C) { m_exampleBack = C; });
    connect(UpDownFrameSize, &QSpinBox::valueChanged, this, [this] { ApplyChanges(); });

    m_font = FontValueToQFont(TFontValue{});
    setPanelColor(clBtnFace);
    setFrameColor(clBlack);
    showCurrentFont();
    DrawExample();
}

void TFrameFont::SetEmbedded(bool Value)
{
    UpDownFrameSize->setMaximum(Value ? 30 : 100);
    ButtonChangeFont->setToolTip(Value ? ResourceString("Change font") : QString());
}

void TFrameFont::SetBackColor(const QColor &Value)
{
    m_exampleBack = Value;
    DrawExample();
}

void TFrameFont::showCurrentFont()
{
    QFont shown = m_font;
    shown.setPointSize(8);
    EditFontName->setFont(shown);
    EditFontName->setText(m_font.family());
    QPalette p = EditFontName->palette();
    p.setColor(QPalette::Text, TextColorToQColor(m_fontColor, palette()));
    EditFontName->setPalette(p);
    EditFontSize->setText(QString::number(m_font.pointSize()));
}

void TFrameFont::setPanelColor(TColor Color)
{
    m_panelColor = Color;
    fillLabel(PanelBackColor, TextColorToQColor(Color, palette()));
}

void TFrameFont::setFrameColor(TColor Color)
{
    m_frameColor = Color;
    fillLabel(ShapeFrame, TextColorToQColor(Color, palette()));
}

void TFrameFont::transparentClicked()
{
    if (CheckBoxTransparent->isChecked())
        setPanelColor(clBtnFace);
    ButtonChangeColor->setEnabled(!CheckBoxTransparent->isChecked());
    ApplyChanges();
}

void TFrameFont::frameClicked()
{
    const bool on = CheckBoxFrame->isChecked();
    UpDownFrameSize->setEnabled(on);
    ButtonChangeFrame->setEnabled(on);
    {
        const QSignalBlocker block(UpDownFrameSize);
        UpDownFrameSize->setValue(on ? 1 : 0);
    }
    setFrameColor(on ? clBlack : clBtnFace);
    ApplyChanges();
}

void TFrameFont::ApplyChanges()
{
    if (!m_loading) {
        if (OnChange)
            OnChange();
        if (m_boundFont) {
            m_boundFont->SetFrameSize(UpDownFrameSize->value());
            m_boundFont->SetFrameColor(m_frameColor);
            m_boundFont->SetFrameOn(CheckBoxFrame->isChecked());
            m_boundFont->SetFontBackgroundOn(!CheckBoxTransparent->isChecked());
            m_boundFont->SetFontBackgroundColor(m_panelColor);
            m_boundFont->SetFont(QFontToFontValue(m_font, m_fontColor));
        }
    }
    DrawExample();
}

void TFrameFont::SetSystemFont(TSystemFont *Value)
{
    m_loading = true;
    if (Value != m_boundFont) {
        m_boundFont = Value;
        if (Value) {
            CheckBoxFrame->setChecked(Value->GetFrameOn());
            UpDownFrameSize->setEnabled(Value->GetFrameOn());
            ButtonChangeFrame->setEnabled(Value->GetFrameOn());
            if (Value->GetFrameOn()) {
                setFrameColor(Value->GetFrameColor());
                UpDownFrameSize->setValue(Value->GetFrameSize());
            } else {
                setFrameColor(clBtnFace);
                UpDownFrameSize->setValue(0);
            }
            CheckBoxTransparent->setChecked(!Value->GetFontBackgroundOn());
            setPanelColor(Value->GetFontBackgroundOn() ? Value->GetFontBackgroundColor() : clBtnFace);
            ButtonChangeColor->setEnabled(Value->GetFontBackgroundOn());
            m_font = FontValueToQFont(Value->GetFont());
            m_fontColor = Value->GetFontColor();
            showCurrentFont();
        }
    }
    DrawExample();
    m_loading = false;
}

QRect TFrameFont::ExampleTextRect() const
{
    const QFontMetrics metrics(m_font);
    int width = metrics.horizontalAdvance(ExampleText);
    if (m_font.italic())
        width += m_font.pointSize() - 3;
    const int height = metrics.height();
    const QSize area = ImageDraw->size();
    return QRect((area.width() - width) / 2, (area.height() - height) / 2, width, height);
}

void TFrameFont::DrawExample()
{
    QPixmap picture(ImageDraw->size());
    picture.fill(m_exampleBack);
    QPainter painter(&picture);
    const QRect text = ExampleTextRect();
    if (!CheckBoxTransparent->isChecked())
        painter.fillRect(text.adjusted(-2, -2, 2, 2), TextColorToQColor(m_panelColor, palette()));
    painter.setFont(m_font);
    painter.setPen(TextColorToQColor(m_fontColor, palette()));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, ExampleText);
    if (CheckBoxFrame->isChecked()) {
        const int n = UpDownFrameSize->value();
        painter.setPen(TextColorToQColor(m_frameColor, palette()));
        QRect frame = text.adjusted(-(n + 2), -(n + 2), n + 2, n + 2);
        for (int i = 0; i < n; ++i) {
            painter.drawRect(frame.adjusted(0, 0, -1, -1));
            frame.adjust(1, 1, -1, -1);
        }
    }
    painter.end();
    ImageDraw->setPixmap(picture);
}

} // namespace kv
