/*
 * Ties the commented list frame to methods and filters out the standard one.
 */
#include "app/masterdata/FraMethod.h"

#include "app/masterdata/FrmEditMethod.h"
#include "domain/timestandards/Methods.h"

namespace kv {

TFrameMethod::TFrameMethod(QWidget *Parent) : TFrameCommentedList(QStringLiteral("FrameMethod"), Parent)
{
    obGen->SetPDClassName(QStringLiteral("TMethod"));
    SetWriteArea(TRightArea::raKeyFigures);
}

std::unique_ptr<TFormEditBase> TFrameMethod::CreateEditDialog() { return std::make_unique<TFormEditMethod>(this); }

// The test goes by user ID, and AddListItem asks it before any row is made.
bool TFrameMethod::Listed(const TBaseObject *Obj) const { return !IsBaseMethodID(Obj->GetUserID()); }

} // namespace kv
