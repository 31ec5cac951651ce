#pragma once
// The quality of a level's cleaning: the quality profile of its service information, its hygienic
// room type with the type's hygienic level, and its three NIR hygiene profiles. The quality-profile
// and hygienic boxes are shared between the service level page and the quality page; the NIR boxes
// lie on the quality page. None of them enters the time calculation, so no edit is previewed.

#include "app/properties/PagePresenter.h"

#include <array>

class QLabel;
class QLineEdit;

namespace kv {

class TBaseList;
class TBasisSet;
namespace components {
class TCustomGridBox;
class TGridBox;
}

class TQualityPage : public TPagePresenter {
public:
    // The shared boxes, made by the pages and moved between them.
    struct TShared {
        components::TGridBox *cbQualProfID, *gbHygienicRoomType;
        QLineEdit *edQualProfTxt, *edHygienicRoomType, *edHygienicLevel;
    };
    // Makes the NIR boxes on Panel (the quality page) and the difference mark of the service level
    // page on ServicePanel.
    TQualityPage(IPageHost &Host, QWidget &Panel, QWidget &ServicePanel, const TShared &Shared);

    components::TGridBox *cbQualProfID, *gbHygienicRoomType;
    QLineEdit *edQualProfTxt, *edHygienicRoomType, *edHygienicLevel;
    std::array<components::TGridBox *, 3> gbNIR{};
    std::array<QLineEdit *, 3> edNIRTxt{};
    std::array<QLineEdit *, 3> edNIRInfo{};
    QLabel *lbHygienicRoomTypeOBS = nullptr;
    QLabel *Label55 = nullptr;

    void cbQualProfIDEnter();
    void cbQualProfIDChange(QObject *Sender);
    void gbHygienicRoomTypeEnter();
    void gbHygienicRoomTypeChange(QObject *Sender);
    // Both difference marks: the hygienic box takes the basis model's room type.
    void lbHygienicRoomTypeOBSDblClick();
    // Rank 0 primary, 1 secondary, 2 tertiary.
    void gbNIREnter(int Rank);
    void gbNIRChange(int Rank, QObject *Sender);
    // Shows the level's quality (none: empty) without recording anything.
    void Fill(TLevel *Level);
    // Several levels: the common quality profile, hygienic room type and NIR profiles, or the
    // differs marker, unmarked.
    void FillMulti(const std::vector<TLevel *> &Levels);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // Fills Box with the basis set's list, leaving it as it is without a basis set.
    void fillFromBasisSet(components::TCustomGridBox &Box, TBaseList *(*List)(TBasisSet &));
    void showHygienicLevel(TLevel *Level);
};

} // namespace kv
