/*
 * Runs the step a page's change handler starts with, and holds small helpers for grid boxes,
 * button colours and mail. A handler hands Note its own apply operation and goes on according to
 * the step it gets back.
 */
#include "app/properties/PagePresenter.h"

#include "app/components/values/GridBox.h"
#include "app/shell/Messages.h"
#include "app/shell/StdFunctions.h"

#include <QToolButton>

namespace kv {

TPagePresenter::TStep TPagePresenter::Note(QObject *Sender, bool Preview, TChangeList::TApply Apply)
{
    // Tested before the host is asked, so a box filled under busy reason 3 records no edit.
    if (m_host.IsBusy(0) || m_host.IsBusy(3))
        return TStep::Ignore;
    // A replay without a level has nothing to write into and is ignored.
    if (m_host.NoteEditedControl(Sender, Preview, std::move(Apply)))
        return m_host.ReplayLevel() ? TStep::Replay : TStep::Ignore;
    return TStep::UserChange;
}

void KeyInfoEditText(components::TCustomGridBox *Box, QString &Text)
{
    if (Box->text().isEmpty())
        return;
    auto *object = dynamic_cast<TBaseObject *>(Box->GetSelectedObject());
    Text = object ? object->GetText() : TMessages::GetIsEmptyText();
}

bool TPagePresenter::Choose(components::TCustomGridBox &Box, TBaseObject *Object)
{
    int item = -1;
    for (int i = 0; i < Box.Items().Count() && item < 0; ++i)
        if (Box.Items().GetObject(i) == Object)
            item = i;
    // Rows are matched by object pointer, so an equal text alone does not count as listed.
    if (item < 0)
        item = Box.Items().AddObject(TStdFunctions::GetIDNameText(Object), Object);
    if (Box.GetItemIndex() == item)
        return false;
    Box.SetItemIndex(item);
    return true;
}

void TPagePresenter::ColourKindButtons(std::span<QToolButton *const> Buttons, int Kind, const QColor &Colour)
{
    if (Kind < 0 || Kind > int(Buttons.size()))
        return;
    // Kind k is button k - 1 of the span: kind 2 colours Buttons[1].
    for (int k = 1; k <= int(Buttons.size()); ++k)
        if (Kind == 0 || Kind == k) {
            QPalette palette = Buttons[size_t(k - 1)]->palette();
            palette.setColor(QPalette::ButtonText, Colour);
            Buttons[size_t(k - 1)]->setPalette(palette);
        }
}

void TPagePresenter::MailTo(const std::function<bool(const QString &)> &Send, const QString &Address)
{
    if (!Address.trimmed().isEmpty())
        Send(Address.trimmed());
}

} // namespace kv
