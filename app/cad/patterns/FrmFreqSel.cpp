/*
 * Offers the seven object types as radio buttons and translates between the chosen button and a
 * bit set, where button id n stands for object type n + 1.
 */
#include "app/cad/patterns/FrmFreqSel.h"

#include "app/cad/patterns/OptionDialogParts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv {

TFormFreqSel::TFormFreqSel(QWidget *Owner) : TDialogMainBase(QStringLiteral("FormFreqSel"), Owner)
{
    setWindowTitle(ResourceString("Frequency profile"));
    auto *main = new QVBoxLayout(this);
    patterns::AddHeader(this, main, ResourceString("Object selection"));
    main->addWidget(new QLabel(ResourceString("Object type"), this));
    auto *box = new QGroupBox(ResourceString("Select an object type:"), this);
    auto *items = new QVBoxLayout(box);
    rgObjectType = new QButtonGroup(this);
    // The order is that of object types 1 to 7, since the index becomes the button id.
    const char *captions[] = {KV_TR_NOOP("Inventory"), KV_TR_NOOP("Floor_x"), KV_TR_NOOP("Wall"), KV_TR_NOOP("Ceiling"), KV_TR_NOOP("Supplementary time"), KV_TR_NOOP("Window"), KV_TR_NOOP("Outdoor")};
    for (int i = 0; i < 7; ++i) {
        auto *item = new QRadioButton(ResourceString(captions[i]), box);
        rgObjectType->addButton(item, i);
        items->addWidget(item);
    }
    rgObjectType->button(0)->setChecked(true);
    main->addWidget(box);
    patterns::AddOptionButtons(this, main, false);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TFormFreqSel::SetObjectTypes(std::uint8_t Types)
{
    m_types = Types;
    // The group is exclusive, so each match replaces the one before: 0x0C, types 2 and 3, ends on
    // "Wall".
    for (int type = 1; type <= 7; ++type)
        if (Types & (1u << type))
            rgObjectType->button(type - 1)->setChecked(true);
}

std::uint8_t TFormFreqSel::GetObjectTypes() const
{
    // No checked button gives -1, which counts as type 1. With 0x0D stored and id 4 checked, bit 0
    // stays and bit 5 is set: 0x21.
    const int chosen = std::max(rgObjectType->checkedId(), 0) + 1;
    return std::uint8_t((m_types & ~0xFEu) | (1u << chosen));
}

} // namespace kv
