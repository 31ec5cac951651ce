#include "app/properties/PagePresenter.h"

namespace kv {

TPagePresenter::TStep TPagePresenter::Note(QObject *Sender, bool Preview, TChangeList::TApply Apply)
{
    if (m_host.IsBusy(0) || m_host.IsBusy(3))
        return TStep::Ignore;
    if (m_host.NoteEditedControl(Sender, Preview, std::move(Apply)))
        return m_host.ReplayLevel() ? TStep::Replay : TStep::Ignore;
    return TStep::UserChange;
}

} // namespace kv
