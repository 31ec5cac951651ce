#include "quality/windows/HandPCDoor.h"

namespace kv::quality {

namespace {
THandPCManegerMaker &maker()
{
    static THandPCManegerMaker installed;
    return installed;
}
} // namespace

void SetHandPCManegerMaker(THandPCManegerMaker Maker) { maker() = std::move(Maker); }

std::unique_ptr<IHandPCManeger> MakeHandPCManeger(QWidget *Parent)
{
    return maker() ? maker()(Parent) : nullptr;
}

} // namespace kv::quality
