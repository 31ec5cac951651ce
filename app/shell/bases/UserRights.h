#pragma once
// The one question every editor asks before it stores: may the logged-on user write the data of
// this program area? The editors disable their controls by it and every store path asks it again,
// so a control enabled by mistake still cannot write. No widgets: the plug-ins ask it too.

namespace kv {

// The program areas of the access levels, in their fixed order.
enum class TRightArea {
    raKeyFigures, raModelData, raLevelData, raWorkPlanning, raEconomy, raQualityInspec, raCADDrawing,
    raSystemSettings, raReportLayouts
};

class TUserRights {
public:
    TUserRights() = delete;
    // True when the access levels give the logged-on user read and write access to the area;
    // false without access levels or without a logged-on user.
    static bool MayWrite(TRightArea Area);
    // True when the user may at least read the area; false as above.
    static bool MayRead(TRightArea Area);
};

} // namespace kv
