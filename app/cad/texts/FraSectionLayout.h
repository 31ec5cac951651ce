#pragma once
// The section layouts that frame and label printed drawing sections, edited in place, with a live
// example. A layout that a section still uses is not deleted.

#include "domain/drawings/SectionLayouts.h"

#include <QFrame>
#include <QFont>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class TProblemDomain;

// The name of the first section (in the database) that uses Layout; empty when none does.
QString FirstSectionLayoutReferrer(TSectionLayout *Layout);

class TFrameSectionLayout : public QFrame {
    Q_OBJECT
public:
    explicit TFrameSectionLayout(TProblemDomain *Domain, QWidget *Parent = nullptr);
    // Stores the settings into the selected layout.
    ~TFrameSectionLayout() override;

    void FillList();
    void LoadLayout(TSectionLayout *Layout);
    void StoreLayout(TSectionLayout *Layout, const QString &Name);
    void StoreSelected();
    // "[Standard]" when the domain has exactly one layout, else "Layout n" for the first free n.
    QString NewLayoutName() const;
    void MarkModified();
    void DrawExample();
    void ResetControls();

    void acAddExecute();
    void acDeleteExecute();
    void acDeleteUpdate();
    void btnColorClick(int Tag);
    void cbPlacementClick(QCheckBox *Box);

    static TSectionLayout *LayoutOf(const QTreeWidgetItem *Item);

    // The colour chooser (default: the colour dialog); nullopt for Cancel.
    std::function<std::optional<QColor>(QColor)> ChooseColor;
    // The font chooser (default: the font dialog); nullopt for Cancel.
    std::function<std::optional<QFont>(QFont)> ChooseFont;
    // Tag 0 the legend font, 1 the headline font.
    void btnFontClick(int Tag);

    QTreeWidget *ListView = nullptr;
    QTabWidget *PageControl = nullptr;
    QComboBox *cbDFrameStyle = nullptr, *cbLFrameStyle = nullptr;
    QCheckBox *cbDColorOnOff = nullptr, *cbLColorOnOff = nullptr, *cbShowID = nullptr, *cbShowText = nullptr;
    QPushButton *btnDFrameColor = nullptr, *btnDBackColor = nullptr, *btnLFrameColor = nullptr, *btnLBackColor = nullptr,
                *btnExaBackColor = nullptr, *ButtonAdd = nullptr, *ButtonDelete = nullptr,
                *btnFont = nullptr, *btnHeadFont = nullptr;
    // Placement boxes by TPlacement value 0-7.
    std::array<QCheckBox *, 8> cbPlacements{};
    QSpinBox *udColumns = nullptr;
    QLineEdit *edtFontName = nullptr, *edtFontSize = nullptr, *edtHeadFontName = nullptr, *edtHeadFontSize = nullptr;
    QLabel *ImageDraw = nullptr;
    QAction *acAdd = nullptr, *acDelete = nullptr, *acImportSystemData = nullptr;
    bool Modified = false;

private:
    TBaseList *layouts() const;
    void listViewSelect(QTreeWidgetItem *Current, QTreeWidgetItem *Previous);
    void setColor(int Tag, QColor Color);
    QColor color(int Tag) const;

    TProblemDomain *m_domain;
    std::array<QColor, 5> m_colors{};
    QFont DefaultLegendFont{QStringLiteral("Arial"), 8};
    bool m_loading = false;
    bool m_destroying = false;
    bool m_placing = false;
};

} // namespace kv
