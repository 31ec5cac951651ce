#include "app/shell/SyncroSettings.h"

#include "persistence/data/SQLSelector.h"
#include "platform/rtl/Translate.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace kv {

TFormSyncroSettings::TFormSyncroSettings(const QString &UserDatabase, QWidget *Owner)
    : TDialogMainBase(QStringLiteral("FormSyncroSettings"), Owner), m_userDatabase(UserDatabase)
{
    setWindowTitle(ResourceString("Syncronization Settings"));
    setWindowFlag(Qt::Tool);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(ResourceString("Method and placement of syncronization data"), this));

    auto *group = new QGroupBox(ResourceString("Syncronization method"), this);
    auto *groupLayout = new QVBoxLayout(group);
    m_settingsType = new QButtonGroup(this);
    const QStringList items{ResourceString("Disabled, no syncronization"),
                            ResourceString("XML-file, placed in directory with access from all users of Kalvora"),
                            ResourceString("ZVRNotifyer, xxxxxx")};
    for (int i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items[i], group);
        m_settingsType->addButton(radio, i);
        groupLayout->addWidget(radio);
    }
    m_settingsType->button(0)->setChecked(true);
    layout->addWidget(group);

    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_folders->setRootPath(QDir::rootPath());
    m_tree = new QTreeView(this);
    m_tree->setModel(m_folders);
    for (int column = 1; column < m_folders->columnCount(); ++column)
        m_tree->hideColumn(column);
    m_tree->setCurrentIndex(m_folders->index(QDir::homePath()));
    layout->addWidget(m_tree, 1);

    m_descriptions = new QLineEdit(this);
    m_descriptions->setReadOnly(true);
    m_dbStatus = new QPlainTextEdit(this);
    m_dbStatus->setReadOnly(true);
    layout->addWidget(m_descriptions);
    layout->addWidget(m_dbStatus);

    auto *buttons = new QHBoxLayout;
    m_ok = new QPushButton(ResourceString("OK"), this);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(ResourceString("Cancel"), this);
    m_help = new QPushButton(ResourceString("Help"), this);
    m_help->hide();
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_help);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &TFormSyncroSettings::accept);
    connect(m_cancel, &QPushButton::clicked, this, &TFormSyncroSettings::reject);
}

int TFormSyncroSettings::SelectedItem() const { return m_settingsType->checkedId(); }

void TFormSyncroSettings::SetSelectedItem(int Item)
{
    if (QAbstractButton *button = m_settingsType->button(Item))
        button->setChecked(true);
}

QString TFormSyncroSettings::SelectedFolder() const
{
    const QModelIndex index = m_tree->currentIndex();
    return index.isValid() ? QDir::cleanPath(m_folders->filePath(index)) : QString();
}

void TFormSyncroSettings::SelectFolder(const QString &Folder)
{
    const QModelIndex index = m_folders->index(Folder);
    if (!index.isValid())
        return;
    m_tree->setCurrentIndex(index);
    m_tree->scrollTo(index);
}

void TFormSyncroSettings::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    if (m_firstActivation) {
        m_firstActivation = false;
        firstActivation();
    }
}

void TFormSyncroSettings::firstActivation()
{
    const QString path = TSQLSelector::GetChangePath(m_userDatabase);
    if (path.isEmpty()) {
        SetSelectedItem(0);
    } else if (path == QLatin1String("Scripts")) {
        SetSelectedItem(2);
    } else if (QFileInfo::exists(QDir(path).filePath(QStringLiteral("Changes.xml")))) {
        SelectFolder(path);
        m_tree->setFocus();
        SetSelectedItem(1);
    }
}

void TFormSyncroSettings::accept()
{
    const QString before = TSQLSelector::GetChangePath(m_userDatabase);
    switch (SelectedItem()) {
    case 0: TSQLSelector::SetChangePath(m_userDatabase, QString()); break;
    case 1: {
        const QString folder = SelectedFolder();
        TSQLSelector::SetChangesXMLPath(m_userDatabase, folder);
        TSQLSelector::SetChangePath(m_userDatabase, folder);
        break;
    }
    case 2: TSQLSelector::SetChangePath(m_userDatabase, QStringLiteral("Scripts")); break;
    default: break;
    }
    m_methodChanged = TSQLSelector::GetChangePath(m_userDatabase) != before;
    TDialogMainBase::accept();
}

} // namespace kv
