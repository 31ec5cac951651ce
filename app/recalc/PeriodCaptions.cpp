/*
 * Copies the current customer's period names into the main window's column headers and switches
 * the method and program-code editors by level and active period, finding the widgets by object
 * name.
 */
#include "app/recalc/PeriodCaptions.h"

#include "app/shell/mainwindow/MainForm.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "platform/rtl/Translate.h"

#include <QRegularExpression>
#include <QWidget>

namespace kv {

TPeriodCaptionState PeriodCaptionState(TCustomer *Customer)
{
    TPeriodCaptionState state;
    state.Names = {ResourceString("'Period 1'"), ResourceString("'Period 2'"), ResourceString("'Period 3'")};
    TPeriodProfile *profile = Customer ? Customer->GetPeriodProfile() : nullptr;
    if (!profile)
        return state;
    state.Names = {profile->GetPeriodName1(), profile->GetPeriodName2(), profile->GetPeriodName3()};
    state.Active = {profile->P1Active(), profile->P2Active(), profile->P3Active()};
    return state;
}

bool BelowCustomer(TLevel *Level) { return !Level || int(Level->GetLevelType()) > int(TLevelType::ltCustomer); }

void RefreshPeriodCaptions(TMainForm &Form)
{
    if (Form.IsLoadingData())
        return;
    const TPeriodCaptionState state = PeriodCaptionState(Form.GetCurrentCustomer());
    // Every group of three headers: pnPeriod1_1 … pnPeriod3_11.
    static const QRegularExpression header(QStringLiteral("^pnPeriod([123])_\\d+$"));
    for (QWidget *w : Form.findChildren<QWidget *>(header)) {
        // The digit follows the eight letters of "pnPeriod": "pnPeriod2_7" gives 2, hence
        // Names[1]. The pattern admits only 1 to 3, which keeps the index in range.
        const int n = w->objectName().mid(8, 1).toInt();
        // Set as a property because the headers are found as plain QWidget, which has no setText.
        w->setProperty("text", state.Names[std::size_t(n - 1)]);
    }
    const bool below = BelowCustomer(Form.GetCurrentLevel());
    const auto enable = [&Form](const QString &Name, bool On) {
        // A name the window does not contain is passed over silently, so a renamed editor would no
        // longer be switched.
        if (QWidget *w = Form.findChild<QWidget *>(Name))
            w->setEnabled(On);
    };
    for (int n = 1; n <= 3; ++n) {
        const QString p = QString::number(n);
        for (const char *box : {"cbNormalMethod1P", "cbNormalMethod2P", "cbThoroughMethod1P", "cbThoroughMethod2P", "cbTrimMethod1P",
                                "cbTrimMethod2P"})
            enable(QLatin1String(box) + p, below);
        // Both conditions must hold: with period 2 inactive "FrPgmCode2" is disabled even below
        // the customer, while "cbTrimMethod1P2" stays enabled.
        const bool program = below && state.Active[std::size_t(n - 1)];
        for (const char *control : {"KeyInfo_PgmP", "sbtnProgPeriod", "FrPgmCode", "KeyInfo_AltPgmP", "sbtnAltProgPeriod"})
            enable(QLatin1String(control) + p, program);
    }
}

} // namespace kv
