#pragma once
// The filter and settings actions of the quality-control window with their menus: the period menu
// (planned and finished dates, the user-defined range), the state, send-to and inspector menus
// built at each showing, the special conditions and the settings of the derived window. Each
// action's execute changes the window's filter; Update renews checks, captions and images.
//
// Ownership: a child QObject of the window; the actions and menus are its children.

#include <QObject>
#include <QString>

#include <map>

class QAction;
class QMenu;

namespace kv::quality {

class TFormMain;

class TInspectionFilterActions : public QObject {
    Q_OBJECT
public:
    explicit TInspectionFilterActions(TFormMain &Window);

    // Renews every action's check (and the user-defined item's caption) from the filter.
    void Update();
    // The period action of a kind; nullptr for a kind without one.
    QAction *PeriodAction(int Kind) const;

    // Empties and fills the three built menus.
    void BuildStatusMenu();
    void BuildSendToMenu();
    void BuildInspectorMenu();
    // Opens the date-range dialog over the stored range; on OK the user-defined kind applies it.
    void acFilterPeriodUserDefinedExecute();
    // The caption of acFilterPeriodLastUserDefined by the stored range.
    QString LastUserDefinedCaption() const;

    QAction *acFiltersActive = nullptr, *acFilterPeriodSelect = nullptr, *acFilterStatus = nullptr,
            *acFilterSendTo = nullptr, *acFilterInspector = nullptr, *acFilterSpecials = nullptr;
    QAction *acFilterShowStartedInspections = nullptr, *acFilterShowAwaitingResultInspections = nullptr,
            *acFilterAlwaysShowNotStartedInspections = nullptr, *acFilterSpecialsHidePrintedFinishedInspections = nullptr,
            *acFilterSpecialsHideInspectionsAllreadyExportedToCSV = nullptr, *acShowingManualHiddenInspections = nullptr;
    QAction *acFilterPeriodUserDefined = nullptr, *acFilterPeriodLastUserDefined = nullptr;
    QAction *acShowInfoBoxAfterSync = nullptr, *acShowInfoBoxAfterExport = nullptr,
            *acHideInspectionsOutOfFilterScope = nullptr, *acNoAutoSyncWhileSendingInspections = nullptr,
            *acAutoAcceptOverwritingOfCustomerInfoFiles = nullptr;

    QMenu *PopupMenuFilterPeriod = nullptr;
    QMenu *PopupMenuFilterPeriodPlanned = nullptr;
    QMenu *PopupMenuFilterPeriodFinished = nullptr;
    QMenu *PopupMenuFilterSpecials = nullptr;
    QMenu *PopupMenuFilterStatus = nullptr;
    QMenu *PopupMenuFilterSendTo = nullptr;
    QMenu *PopupMenuFilterInspector = nullptr;

private:
    void buildPeriodMenu();
    void PopupMenuFilterPeriodPopup();
    QAction *toggle(const char *Name, const QString &Caption, bool (*Get)(const TFormMain &),
                    void (*Set)(TFormMain &, bool));
    // Fills Menu with "[Unassigned]" and the sorted names, the one equal to Current checked.
    void buildNameMenu(QMenu *Menu, QStringList Names, const QString &Current, void (*Set)(TFormMain &, const QString &));

    TFormMain &m_window;
    std::map<int, QAction *> m_periods;
    std::map<QAction *, bool (*)(const TFormMain &)> m_toggles;
};

} // namespace kv::quality
