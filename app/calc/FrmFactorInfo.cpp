/*
 * Takes a frame from Parts, fills the dialog with the frame's widget, then hands it the model
 * before the row index that refers to it.
 */
#include "app/calc/FrmFactorInfo.h"

#include "app/calc/RoomElementListParts.h"
#include "platform/rtl/Translate.h"

#include <QVBoxLayout>

namespace kv::calc {

TFormFactorInfo::TFormFactorInfo(QWidget *Owner, int Index, TCalcModel &Model, IRoomElementListParts &Parts)
    : QDialog(Owner, Qt::Tool)
{
    setObjectName(QStringLiteral("FormFactorInfo"));
    setWindowTitle(ResourceString("FormFactorInfo"));
    resize(601, 445);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_frame = Parts.CreateFactorInfoFrame(this);
    // Without a frame the window stays empty and Frame() returns nullptr.
    if (m_frame) {
        layout->addWidget(m_frame->Widget());
        m_frame->SetModel(&Model);
        m_frame->SetElementIndex(Index);
    }
}

} // namespace kv::calc
