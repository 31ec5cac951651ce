/*
 * Supplies the default frames of the subsystem interfaces, used wherever an implementation doesn't
 * override the creating method. Creating and filling are separate calls: a frame is made on its
 * parent first and given its list later. The frames carry the object names and child buttons that
 * callers can look up, even where those buttons stay hidden.
 */
#include "app/shell/mainwindow/StandInFrames.h"

#include "app/shell/mainwindow/Subsystems.h"
#include "domain/levels/Levels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/rtl/Translate.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv {

TFramePlainList::TFramePlainList(const QString &ClassName, QWidget *Parent) : TFrameStdList(ClassName, Parent)
{
    setObjectName(ClassName);
    // No buttons are set, in keeping with EditItem and NewItem, which do nothing in this class.
    SetButtons({});
}

void TFramePlainList::SetTitle(const QString &Value)
{
    m_title = Value;
    showHeader();
}

void TFramePlainList::SetSubTitle(const QString &Value)
{
    m_subTitle = Value;
    showHeader();
}

void TFramePlainList::showHeader()
{
    // One line: the header is one text line high.
    QString subTitle = m_subTitle;
    // Works on a copy, so GetSubTitle still returns the text with its line breaks. Title "Plans"
    // with subtitle "North\r\nSouth" shows as "Plans  -  North, South"; a lone line feed is not
    // replaced.
    subTitle.replace(QStringLiteral("\r\n"), QStringLiteral(", "));
    pnHeader->setText(subTitle.isEmpty() ? m_title : m_title + QStringLiteral("  -  ") + subTitle);
}

TFrameObjectSetStandIn::TFrameObjectSetStandIn(QWidget *Parent) : QWidget(Parent)
{
    // The object name is that of the frame being stood in for, not of this class.
    setObjectName(QStringLiteral("TFrameObjectSet"));
    auto *layout = new QVBoxLayout(this);
    auto *buttons = new QHBoxLayout;
    auto *group = new QButtonGroup(this);
    // In object-type order 1 to 7.
    for (const char *name : {"btnInventory", "btnFloor", "btnWall", "btnCeiling", "btnSuppTime", "btnWindow", "btnOutdoor"}) {
        auto *button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        // Skips the three letters "btn", so "btnFloor" is captioned "Floor".
        button->setText(QString::fromLatin1(name + 3));
        button->setCheckable(true);
        // A button group is exclusive by default, so checking one element button releases the one
        // checked before. None is checked at the start.
        group->addButton(button);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    pcObjects = new QTabWidget(this);
    pcObjects->setObjectName(QStringLiteral("pcObjects"));
    for (const char *caption : {KV_TR_NOOP("Objects"), KV_TR_NOOP("Methods"), KV_TR_NOOP("Frequency Profiles"), KV_TR_NOOP("Frequency Table"), KV_TR_NOOP("Time Table")})
        pcObjects->addTab(new QWidget(pcObjects), ResourceString(caption));
    layout->addWidget(pcObjects);
}

// ---- the doors' stand-ins ---------------------------------------------------------------------------

QWidget *IPropertyPages::CreateLevelListFrame(QWidget *Parent)
{
    auto *frame = new TFramePlainList(QStringLiteral("TFrameLevelList"), Parent);
    auto *columns = new QPushButton(ResourceString("Columns"), frame);
    columns->setObjectName(QStringLiteral("btnCols"));
    // The button exists for lookups by name but stays out of sight.
    columns->hide();
    return frame;
}

void IPropertyPages::ShowLevelListIn(QWidget &Frame, TBaseList *List, TLevel *Selected)
{
    // A frame of another class is left untouched.
    auto *frame = qobject_cast<TFramePlainList *>(&Frame);
    if (!frame)
        return;
    // The list is set and reloaded before the selection, so that Selected is chosen among the new
    // list's rows.
    frame->SetList(List);
    frame->Reload();
    frame->SelectObject(Selected);
}

TFrameStdList *IMasterDataEditors::CreateListFrame(const QString &ClassName, QWidget *Parent)
{
    return new TFramePlainList(ClassName, Parent);
}

// The customer is not used here; the list depends on the class name and the basis set alone.
void IMasterDataEditors::FillListFrame(TFrameStdList &Frame, const QString &ClassName, TBasisSet *BasisSet, TCustomer *)
{
    // The plain frame lists the basis set's list of its kind (room groups have their real frame).
    TBaseList *list = nullptr;
    if (BasisSet) {
        const std::pair<const char *, TBaseList *> lists[] = {
            {"TFrameBasisModels", BasisSet->GetBasisModelList()},
            {"TFrameServProfList", BasisSet->GetServiceProfileList()}};
        for (const auto &[name, l] : lists)
            if (ClassName == QLatin1String(name))
                list = l;
    }
    // Runs without a match too: with no basis set or another class name the list is nullptr, which
    // replaces the list the frame had before.
    Frame.SetList(list);
    Frame.Reload();
}

// The new frame belongs to Parent, as Qt deletes child widgets with their parent.
QWidget *IMasterDataEditors::CreateObjectSetFrame(QWidget *Parent) { return new TFrameObjectSetStandIn(Parent); }

TFrameStdList *IWorkPlanning::CreatePlanListFrame(QWidget *Parent)
{
    return new TFramePlainList(QStringLiteral("TFrameWorkPlanList"), Parent);
}

TFrameStdList *ICostSheets::CreateSheetsFrame(QWidget *Parent)
{
    auto *frame = new TFramePlainList(QStringLiteral("TFrameSheets"), Parent);
    // Placed on the frame's button panel rather than on the frame itself, and hidden like the
    // column button of the level list.
    auto *extra = new QPushButton(ResourceString("Copy"), frame->pnButtons);
    extra->setObjectName(QStringLiteral("Button1"));
    extra->hide();
    return frame;
}

} // namespace kv
