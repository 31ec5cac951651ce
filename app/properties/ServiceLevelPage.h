#pragma once
// The service level of a level: its service profile, the program codes of the three periods with
// their alternates, a frequency profile and a time factor per object type, and the marks "(!)"
// where the level departs from its service profile. The service-profile box, the window frequency
// and the program edits are shared with other pages. Every change but an alternate code is previewed.

#include "app/properties/PagePresenter.h"
#include "domain/vocabulary/DomainEnums.h"

#include <array>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QMenu;
class QSpinBox;
class QStackedWidget;
class QToolButton;

namespace kv {

namespace calc {
class TCalcRoom;
}
class TFrPgmCode;
class TBasisSet;
class TProgramCodeList;
class TQualityPage;
class TServiceProfile;
namespace components {
class TGridBox;
}

// What the service level page asks of its window beyond the edit protocol.
class IServiceLevelHost {
public:
    virtual ~IServiceLevelHost() = default;
    // Status panel 4, with a beep.
    virtual void ShowStatusMessage(const QString &Text) = 0;
    // The frequency-profile chooser of an object set; true with a choice.
    virtual bool ChooseFrequencyProfile(TBaseObject *ObjectSet, const QString &Current, TBaseObject *&Chosen) = 0;
    // The global program codes; none without a database.
    virtual TProgramCodeList *ProgramCodes() = 0;
    // The program-code list of a type as a picker; the chosen code's ID, none when cancelled.
    virtual std::optional<QString> PickProgramCode(TPgmType Type, bool Picker) = 0;
    // The service-profile picker over the basis set's profiles; the chosen one, none when cancelled.
    virtual TServiceProfile *PickServiceProfile(TBasisSet *BasisSet) = 0;
    // A change received from another workplace is being applied.
    virtual bool SynchronizationActive() = 0;
};

class TServiceLevelPage : public TPagePresenter {
public:
    static constexpr int KindCount = 7;
    // The frequency rows' columns; the window row's shared box and name take them when the page is shown.
    static constexpr int FreqCaptionLeft = 340, FreqBoxLeft = 364, FreqBoxWidth = 50, FreqNameLeft = 416, FreqNameWidth = 80;
    static constexpr int FreqRowTop(int Kind) { return 4 + Kind * 19; }
    struct TShared {
        components::TGridBox *cbServProfID, *cbWinFreqID;
        QLineEdit *edServProfTxt, *KeyInfo_Win_Name;
        std::array<QLineEdit *, 3> KeyInfo_Pgm, KeyInfo_AltPgm;
        std::array<TFrPgmCode *, 3> FrPgmCode;
        // The factor page's edits, in the order of the frequency boxes.
        std::array<QSpinBox *, KindCount> seFactor;
    };
    TServiceLevelPage(IPageHost &Host, IServiceLevelHost &Window, QWidget &Panel, const TShared &Shared, TQualityPage &Quality);

    components::TGridBox *cbServProfID;
    QLineEdit *edServProfTxt;
    // In the order floor, inventory, wall, ceiling, supplementary time, window, outdoor (the boxes' "Tag").
    std::array<components::TGridBox *, KindCount> cbFreqID{};
    std::array<QLineEdit *, KindCount> edFreqName{};
    std::array<QSpinBox *, KindCount> seFactor{};
    std::array<QLabel *, KindCount> lbFreqOBS{};
    std::array<QLineEdit *, 3> KeyInfo_Pgm{}, KeyInfo_AltPgm{};
    std::array<TFrPgmCode *, 3> FrPgmCode{};
    QLabel *lbProgramOBS = nullptr, *lbQualityProfileOBS = nullptr, *lbNoticeQualityAndHygienic = nullptr;
    QStackedWidget *nbPgms = nullptr;
    QLabel *lbProgramAlt = nullptr, *lbServProf = nullptr;
    QToolButton *sbPgm = nullptr;
    QMenu *pmFactors = nullptr;

    static TObjectType KindType(int Kind);

    void cbServProfIDEnter();
    void cbServProfIDChange(QObject *Sender);
    void ShowServiceProfileDefaults(TServiceProfile *Profile);
    // The picker; its choice goes into the box.
    void cbServProfIDDblClick();
    // Program edit of period 1 … 3: its text looked up, coloured and recorded.
    void KeyInfo_PgmChange(int Period, QObject *Sender);
    void KeyInfo_PgmExit(int Period);
    void KeyInfo_AltPgmChange(int Period, QObject *Sender);
    // The program-code list of an edit's type: a picker when the edit itself asks (a double click
    // or F3); the chosen code's ID goes into the edit.
    void KeyInfo_PgmDblClick(QLineEdit *Edit, bool Picker);
    // Entering a part of frame 1 … 3 limits it to the days of its period.
    void FrPgmCodeEnter(int Period);
    void FrPgmCodeChange(int Period, QObject *Sender);
    // True when no customer or period profile is there, or every enabled frame fits its period's
    // days (checked in order, the first failing frame painted and the check stopped).
    bool ValidateProgramCodes();
    void sbPgmClick();
    void cbFreqIDEnter(int Kind);
    void cbFreqIDChange(int Kind, QObject *Sender);
    void cbFreqIDDblClick(int Kind);
    // The popup's commands: one factor or all of them to Percent, or the spin increment.
    void SetFactorTo(int Kind, int Percent);
    void SetAllFactorsTo(int Percent);
    void SetFactorIncrement(int Step);
    void RefreshDifferenceMarks(TLevel *Level);
    void HideInfoLabels();
    // Shows the level's service level (none: empty) without recording anything.
    void Fill(TLevel *Level);
    // Several levels: their common service profile, program codes and frequency profiles, or the
    // differs marker; the program-code frames keep what they showed.
    void FillMulti(const std::vector<TLevel *> &Levels);
    // The preview's program codes and frequency profiles as shown; where a frame does not stand for
    // the current level (several selected, unchanged) or a box shows the marker, the level's own.
    void FeedPreview(calc::TCalcRoom &Preview, TLevel *Current);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    TBaseObject *objectSet(int Kind) const;
    // The whole days of period 1 … 3 of the customer's period profile; none without one.
    std::optional<int> periodDays(int Period) const;
    void buildFactorMenu();

    IServiceLevelHost &m_window;
    TQualityPage &m_quality;
    // The factor edit the popup was opened on; none from elsewhere.
    QSpinBox *m_popupFactor = nullptr;
    // Whether a program-code frame shows what the preview is to take.
    std::array<bool, 3> m_codesShown{};
};

} // namespace kv
