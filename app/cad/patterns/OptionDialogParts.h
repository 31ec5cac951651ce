#pragma once
// The parts the pattern option dialogs share: the bold header panel and the row of OK ("Run
// selection"), Cancel ("Don't run selection") and, where asked, Help.

#include "platform/rtl/Translate.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace kv::patterns {

inline QLabel *AddHeader(QDialog *Dialog, QBoxLayout *Layout, const QString &Text)
{
    auto *header = new QLabel(Text, Dialog);
    header->setObjectName(QStringLiteral("pnHeader"));
    header->setFrameShape(QFrame::StyledPanel);
    QFont font = header->font();
    font.setBold(true);
    header->setFont(font);
    Layout->addWidget(header);
    return header;
}

struct TOptionButtons {
    QPushButton *Ok = nullptr, *Cancel = nullptr, *Help = nullptr;
};

// Cancel rejects the dialog; OK accepts it unless OkAccepts is false (the caller connects it).
inline TOptionButtons AddOptionButtons(QDialog *Dialog, QBoxLayout *Layout, bool WithHelp, bool OkAccepts = true)
{
    TOptionButtons buttons;
    auto *row = new QHBoxLayout;
    row->addStretch();
    buttons.Ok = new QPushButton(ResourceString("OK"), Dialog);
    buttons.Ok->setToolTip(ResourceString("Run selection"));
    buttons.Ok->setDefault(true);
    buttons.Cancel = new QPushButton(ResourceString("Cancel"), Dialog);
    buttons.Cancel->setToolTip(ResourceString("Don't run selection"));
    row->addWidget(buttons.Ok);
    row->addWidget(buttons.Cancel);
    if (WithHelp) {
        buttons.Help = new QPushButton(ResourceString("Help"), Dialog);
        buttons.Help->setToolTip(ResourceString("Help"));
        row->addWidget(buttons.Help);
    }
    Layout->addLayout(row);
    if (OkAccepts)
        QObject::connect(buttons.Ok, &QPushButton::clicked, Dialog, &QDialog::accept);
    QObject::connect(buttons.Cancel, &QPushButton::clicked, Dialog, &QDialog::reject);
    return buttons;
}

} // namespace kv::patterns
