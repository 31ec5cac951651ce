#pragma once
// The measures of the key information page: net and gross area with their difference, the totals
// of the level and its children, circumference, height, wall area and the furnish level. Changing
// the gross area keeps the difference and moves the net area with it; a net area above the gross
// area raises the gross area. Every change is previewed and written on OK in square metres and metres.

#include "app/properties/LevelField.h"
#include "app/properties/PagePresenter.h"

#include <QSet>

class QLabel;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace kv {
class TFnpNumericEdit;
namespace components {
class TZVRNumEdit;
}

class TAreaPage : public TPagePresenter {
public:
    // Makes the controls on Panel; the furnish level is one of the controls the pages share.
    TAreaPage(IPageHost &Host, QWidget &Panel);
    ~TAreaPage() override;

    components::TZVRNumEdit *neAreaNetto = nullptr;
    TFnpNumericEdit *neAreaNettox = nullptr;
    TFnpNumericEdit *neAreaBrutto = nullptr;
    TFnpNumericEdit *neAreaDiff = nullptr;
    components::TZVRNumEdit *neAreaTotalNetto = nullptr;
    components::TZVRNumEdit *neAreaTotalBrutto = nullptr;
    components::TZVRNumEdit *neAreaWall = nullptr;
    components::TZVRNumEdit *neAreaWork = nullptr;
    components::TZVRNumEdit *neAreaProd = nullptr;
    components::TZVRNumEdit *neAreaWorkAvg = nullptr;
    components::TZVRNumEdit *neAreaProdAvg = nullptr;
    components::TZVRNumEdit *neCircumference = nullptr;
    components::TZVRNumEdit *neHeight = nullptr;
    QSpinBox *seFurnishLevel = nullptr;
    QStackedWidget *nbAreaOrLengths = nullptr;
    QPushButton *pnAreaWork = nullptr;
    QPushButton *pnAreaProd = nullptr;
    QPushButton *pnCircumferenceAndHeight = nullptr;
    QLabel *lblArea = nullptr;
    QLabel *lbAreaUnitType = nullptr;

    void neAreaNettoxValidChange(QObject *Sender);
    void neAreaBruttoValidChange(QObject *Sender);
    void neCircumferenceValidChange(QObject *Sender);
    void neHeightValidChange(QObject *Sender);
    void seFurnishLevelChange(QObject *Sender);
    void RefreshAreaDifference();
    void RefreshAreaTotals();
    void RefreshAreaCaption();
    // The unit labels and the area caption from the user's area and length units.
    void RefreshUnitTexts();
    void pnAreaWorkClick();
    void pnCircumferenceAndHeightClick();
    void sbAreaOrLengthsClick();
    // Shows the level's measures (none: the neutral values) without recording anything.
    void Fill(TLevel *Level);
    // The level's furnish level (none: 5); several levels: their common one or the differs marker.
    void FillFurnishLevel(TLevel *Level);
    void FillFurnishLevelMulti(const std::vector<TLevel *> &Levels);
    // The furnish level the preview takes: Current's stored one while the marker is shown.
    int FurnishLevelForPreview(TLevel *Current) const;
    bool FurnishLevelDiffers() const { return m_furnishLevelDiffers; }

    // A click on the area or length unit label steps the area unit; the length unit follows.
    void lblAreaClick();
    // Read by the preview; cleared by Fill.
    bool AreaEdited = false;
    bool CircumferenceEdited = false;
    bool HeightEdited = false;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void showFurnishLevelDiffers(bool On);
    // A change by the user, neither a filling nor a replay.
    bool userEdit() const;
    double netValue(QObject *Control) const;
    void setNet(double Value);
    void lengthChanged(components::TZVRNumEdit &Edit, const TLevelField &Field, bool &Edited, QObject *Sender,
                       void (TAreaPage::*Handler)(QObject *));

    QSet<QObject *> m_unitLabels;
    TLevelField m_net{QStringLiteral("AreaNetto")};
    TLevelField m_gross{QStringLiteral("AreaBrutto")};
    TLevelField m_circumference{QStringLiteral("Circumference")};
    TLevelField m_height{QStringLiteral("Height")};
    TLevelField m_furnishLevel{QStringLiteral("FurnishLevel")};
    bool m_furnishLevelDiffers = false;
    // The unit hooks of the time-format module this page chained, to be put back.
    std::function<void()> m_savedAreaUnitChange, m_savedLengthUnitChange;
    bool m_unitsLinked = false;
};

} // namespace kv
