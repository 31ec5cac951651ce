/*
 * Holds the installed maker and the administration function in function-local statics, created on
 * first use, so installing them works even during static initialisation.
 */
#include "quality/windows/HandPCDoor.h"

namespace kv::quality {

namespace {
THandPCManegerMaker &maker()
{
    static THandPCManegerMaker installed;
    return installed;
}
TDeviceAdministration &administration()
{
    static TDeviceAdministration installed;
    return installed;
}
} // namespace

void SetDeviceAdministration(TDeviceAdministration Show) { administration() = std::move(Show); }

bool ShowDeviceAdministration(QWidget *Owner)
{
    if (!administration())
        return false;
    administration()(Owner);
    return true;
}

void SetHandPCManegerMaker(THandPCManegerMaker Maker) { maker() = std::move(Maker); }

std::unique_ptr<IHandPCManeger> MakeHandPCManeger(QWidget *Parent)
{
    // Calling an empty std::function throws, so a missing maker is answered with nullptr.
    return maker() ? maker()(Parent) : nullptr;
}

} // namespace kv::quality
