#include "app/shell/SystemAndDatabaseOptions.h"

#include "app/shell/Messages.h"
#include "app/shell/OptionTree.h"
#include "app/shell/mainwindow/Subsystems.h"
#include "domain/users/Users.h"
#include "persistence/collector/Collector.h"
#include "persistence/libraries/KVCalendarInterface.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/settings/DataSettings.h"
#include "persistence/settings/LocalSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "persistence/settings/SystemSettings.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

namespace kv {

namespace {

int s_rememberedNode = 0;

const std::array<TOptionNode, TSystemAndDatabaseOptionsForm::PageCount> Nodes{{
    {KV_TR_NOOP("System options"), KV_TR_NOOP("System options"), KV_TR_NOOP("System Options........."), -1},
    {KV_TR_NOOP("Digitizer settings"), KV_TR_NOOP("Digitizer settings"), KV_TR_NOOP("System Options - Digitizer Settings......."), 0},
    {KV_TR_NOOP("Other"), KV_TR_NOOP("Other"), KV_TR_NOOP("System Options - Other........."), 0},
    {KV_TR_NOOP("Database options"), KV_TR_NOOP("Database options"), KV_TR_NOOP("Database Options........."), -1},
    {KV_TR_NOOP("Contact Types"), KV_TR_NOOP("Contact Types"), KV_TR_NOOP("Database Options - Contacts........."), 3},
    {KV_TR_NOOP("Symbol layers"), KV_TR_NOOP("Symbol layers"), KV_TR_NOOP("Database Options - Symbol Layers........."), 3},
    {KV_TR_NOOP("ISO codes"), KV_TR_NOOP("ISO codes"), KV_TR_NOOP("Database Options - ISO codes........."), 3},
    {KV_TR_NOOP("Furnish levels"), KV_TR_NOOP("Furnish levels"), KV_TR_NOOP("Database Options - Furnish levels........."), 3},
    {KV_TR_NOOP("Runtime settings"), KV_TR_NOOP("Runtime settings"), KV_TR_NOOP("Runtime settings........."), -1},
}};

const QString OptFilter = QStringLiteral("System options (Kalvora) (*.opt);;All files (*.*)");

// Copies every published property of From into To through a settings file.
void transfer(const TSettings &From, TSettings &To)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("transfer.opt"));
    From.SaveToFile(file);
    To.LoadFromFile(file);
}

// A fresh object of the same flavour filled from the file; nullptr after the error box.
std::unique_ptr<TSettings> importCopy(const TSettings *Live, const QString &FileName)
{
    try {
        if (!Live || !Live->ClassType()->Factory)
            throw std::runtime_error("no settings");
        std::unique_ptr<TSettings> copy(static_cast<TSettings *>(Live->ClassType()->Factory()));
        transfer(*Live, *copy); // what the file leaves out stays as it is
        copy->LoadFromFile(FileName);
        return copy;
    } catch (const std::exception &) {
        MessageDlg(OptionsImportErrorText(), TMsgDlgType::mtError, TMsgDlgButtons{TMsgDlgBtn::mbOK});
        return nullptr;
    }
}

bool exportTo(const TSettings *Settings, const QString &FileName)
{
    try {
        if (!Settings)
            return false;
        Settings->SaveToFile(FileName);
        return true;
    } catch (const std::exception &Error) {
        MessageDlg(QString::fromUtf8(Error.what()), TMsgDlgType::mtError, TMsgDlgButtons{TMsgDlgBtn::mbOK});
        return false;
    }
}

} // namespace

std::pair<QString, QString> UpdateSearchTexts(TDateTime LastAutoDate, TDateTime Now, int Days, bool LookForUpdates)
{
    const double d = std::trunc(LastAutoDate), t = std::trunc(Now);
    QString last;
    if (d == t)
        last = ResourceString("Last search:\tToday");
    else if (d + 1 == t)
        last = ResourceString("Last search:\tYesterday");
    else
        last = ResourceString("Last search:\t%1 days ago").arg(qint64(t - d));
    QString next;
    if (!LookForUpdates)
        next = ResourceString("Next search:\tNever");
    else if (d + Days == t + 1)
        next = ResourceString("Next search:\tTomorrow");
    else if (Now <= LastAutoDate + Days)
        next = ResourceString("Next search:\t%1").arg(DateToStr(LastAutoDate + Days));
    else
        next = ResourceString("Next search:\tAt next pgm.start");
    return {last, next};
}

TSystemOptionsServices TSystemOptionsServices::FromCollector(IDigitizer *Digitizer)
{
    TSystemOptionsServices s;
    s.Local = dynamic_cast<TLocalSettings *>(TSettingsFactory::GetLocal());
    s.System = dynamic_cast<TSystemSettings *>(TSettingsFactory::GetSystem());
    s.Data = dynamic_cast<TDataSettings *>(TSettingsFactory::GetData());
    s.Digitizer = Digitizer;
    s.CanWriteSystemSettings = [] {
        auto *levels = dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess());
        return levels && levels->GetSystemSettings() && levels->GetSystemSettings()->GetReadWriteEnabled();
    };
    const auto hub = [] { return TCollectorFactory::GetCollector(); };
    s.GetUnitSystem = [hub] { return hub()->GetUnitSystem(); };
    s.SetUnitSystem = [hub](int V) { hub()->SetUnitSystem(V); };
    s.GetFTEHours = [hub] { return hub()->GetFTEHours(); };
    s.SetFTEHours = [hub](double V) { hub()->SetFTEHours(V); };
    s.GetCostsDecimals = [hub] { return hub()->GetCostsDecimals(); };
    s.SetCostsDecimals = [hub](int V) { hub()->SetCostsDecimals(V); };
    s.NoAutomaticRecalculation = [hub] { return hub()->GetNoAutomaticRecalculation(); };
    s.Now = [] { return kv::Now(); };
    return s;
}

TSystemAndDatabaseOptionsForm::TSystemAndDatabaseOptionsForm(TSystemOptionsServices Services, QWidget *Owner)
    : TOptionTreeDialog(QStringLiteral("SystemAndDatabaseOptionsForm"), Nodes, {&RememberedPage, &SetRememberedPage}, Owner),
      m_services(std::move(Services))
{
    setWindowTitle(ResourceString("System & Database Options"));
    if (!m_services.Now)
        m_services.Now = [] { return kv::Now(); };
    if (!m_services.ConfirmDelete)
        m_services.ConfirmDelete = [] {
            TPrompt prompt;
            prompt.Caption = QStringLiteral("DELETING");
            prompt.Text = ResourceString("Are you sure that you want to delete this digitizer profile?");
            prompt.Type = TMsgDlgType::mtConfirmation;
            prompt.Buttons = TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
            prompt.DefaultButton = TMsgDlgBtn::mbNo;
            return PromptPort().Show(prompt) == TModalResult::mrYes;
        };

    connect(m_tree, &QTreeWidget::customContextMenuRequested, this, &TSystemAndDatabaseOptionsForm::showTreeMenu);

    m_save = new QPushButton(ResourceString("Save   "), this);
    m_save->setDefault(true);
    auto *cancel = new QPushButton(ResourceString("Cancelx"), this);
    connect(m_save, &QPushButton::clicked, this, &TSystemAndDatabaseOptionsForm::Save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    buildPages();

    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(m_save);
    bottom->addWidget(cancel);
    LayOutBesideTree(bottom);
    resize(720, 500);

    SelectPage(s_rememberedNode);
    loadAll();
}

TSystemAndDatabaseOptionsForm::~TSystemAndDatabaseOptionsForm() = default;

int TSystemAndDatabaseOptionsForm::RememberedPage() { return s_rememberedNode; }
void TSystemAndDatabaseOptionsForm::SetRememberedPage(int Page) { s_rememberedNode = Page; }


void TSystemAndDatabaseOptionsForm::OpenOnRuntimeSettings()
{
    s_rememberedNode = RuntimePage;
    SelectPage(RuntimePage);
    loadAll();
}

void TSystemAndDatabaseOptionsForm::OpenOnDigitizerSettings()
{
    s_rememberedNode = DigitizerPage;
    SelectPage(DigitizerPage);
}

TSystemSettings *TSystemAndDatabaseOptionsForm::ShownSystem() const
{
    return m_importedSystem ? static_cast<TSystemSettings *>(m_importedSystem.get()) : m_services.System;
}

TDataSettings *TSystemAndDatabaseOptionsForm::ShownData() const
{
    return m_importedData ? static_cast<TDataSettings *>(m_importedData.get()) : m_services.Data;
}

void TSystemAndDatabaseOptionsForm::loadAll()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (TPageIO &io : m_io)
        if (io.Load)
            io.Load();
    QApplication::restoreOverrideCursor();
}

void TSystemAndDatabaseOptionsForm::showEvent(QShowEvent *Event)
{
    TOptionTreeDialog::showEvent(Event);
    // The runtime texts are written at activation; the notebook shows the remembered page.
    const int page = CurrentPage();
    QTimer::singleShot(50, this, [this, page] {
        m_pages->setCurrentIndex(0);
        SelectPage(page);
    });
}

bool TSystemAndDatabaseOptionsForm::checkWriteRight(QWidget *At)
{
    if (m_services.CanWriteSystemSettings && m_services.CanWriteSystemSettings())
        return true;
    TMessages::NotAllowedBalloon(At, false);
    return false;
}

void TSystemAndDatabaseOptionsForm::Save()
{
    if (checkWriteRight(m_save)) {
        for (TPageIO &io : m_io)
            if (io.Save)
                io.Save();
        try {
            if (m_importedSystem && m_services.System)
                transfer(*m_importedSystem, *m_services.System);
            if (m_importedData && m_services.Data)
                transfer(*m_importedData, *m_services.Data);
            if (m_services.System)
                m_services.System->Save();
            if (m_services.Data)
                m_services.Data->Save();
        } catch (const std::exception &Error) {
            MessageDlg(QString::fromUtf8(Error.what()), TMsgDlgType::mtError, TMsgDlgButtons{TMsgDlgBtn::mbOK});
        }
        m_importedSystem.reset();
        m_importedData.reset();
    }
    accept();
}

bool TSystemAndDatabaseOptionsForm::ImportSystemOptions(const QString &FileName)
{
    auto copy = importCopy(m_services.System, FileName);
    if (!copy)
        return false;
    m_importedSystem = std::move(copy);
    m_io[1].Load();
    m_io[2].Load();
    return true;
}

bool TSystemAndDatabaseOptionsForm::ImportDatabaseOptions(const QString &FileName)
{
    auto copy = importCopy(m_services.Data, FileName);
    if (!copy)
        return false;
    m_importedData = std::move(copy);
    for (int i = 4; i <= 7; ++i)
        m_io[std::size_t(i)].Load();
    return true;
}

bool TSystemAndDatabaseOptionsForm::ExportSystemOptions(const QString &FileName)
{
    return exportTo(ShownSystem(), FileName);
}

bool TSystemAndDatabaseOptionsForm::ExportDatabaseOptions(const QString &FileName)
{
    return exportTo(ShownData(), FileName);
}

void TSystemAndDatabaseOptionsForm::showTreeMenu(const QPoint &At)
{
    QMenu menu(this);
    const auto open = [this](const QString &Title, const std::function<bool(const QString &)> &Run) {
        const QString file = QFileDialog::getOpenFileName(this, Title, QString(), OptFilter);
        if (!file.isEmpty())
            Run(file);
    };
    const auto save = [this](const QString &Title, const std::function<bool(const QString &)> &Run) {
        QFileDialog dialog(this, Title, QString(), OptFilter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("opt"));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            Run(dialog.selectedFiles().first());
    };
    menu.addAction(ResourceString("Import System Options..."), this, [=, this] {
        open(ResourceString("Import system options"), [this](const QString &F) { return ImportSystemOptions(F); });
    });
    menu.addAction(ResourceString("Export System Options..."), this, [=, this] {
        save(ResourceString("Export system options"), [this](const QString &F) { return ExportSystemOptions(F); });
    });
    menu.addAction(ResourceString("Import Database Options..."), this, [=, this] {
        open(ResourceString("Import database options"), [this](const QString &F) { return ImportDatabaseOptions(F); });
    });
    menu.addAction(ResourceString("Export Database Options..."), this, [=, this] {
        save(ResourceString("Export database options"), [this](const QString &F) { return ExportDatabaseOptions(F); });
    });
    menu.exec(m_tree->viewport()->mapToGlobal(At));
}

// --- Digitizer profiles ------------------------------------------------------------------------

void TSystemAndDatabaseOptionsForm::rebuildProfiles()
{
    m_profiles->clear();
    TSystemSettings *system = ShownSystem();
    TDigitizerProfileList *list = system ? system->GetDigitizerProfiles() : nullptr;
    if (!list)
        return;
    if (list->Count() == 0)
        list->SetActiveProfile(nullptr);
    TDigitizerProfile *active = list->GetActiveProfile();
    for (int i = 0; i < list->Count(); ++i) {
        TDigitizerProfile *profile = list->GetItem(i);
        auto *row = new QTreeWidgetItem(m_profiles, {QString::number(i), profile->GetName()});
        if (profile == active)
            row->setIcon(0, style()->standardIcon(QStyle::SP_DialogApplyButton));
    }
}

void TSystemAndDatabaseOptionsForm::ensureActiveProfile()
{
    TDigitizerProfileList *list = ShownSystem() ? ShownSystem()->GetDigitizerProfiles() : nullptr;
    if (list && !list->GetActiveProfile() && list->Count() > 0)
        SelectProfile(0);
}

void TSystemAndDatabaseOptionsForm::SelectProfile(int Row)
{
    TSystemSettings *system = ShownSystem();
    TDigitizerProfileList *list = system ? system->GetDigitizerProfiles() : nullptr;
    if (!list || Row < 0 || Row >= list->Count() || !checkWriteRight(m_selectProfile))
        return;
    if (m_services.Digitizer)
        m_services.Digitizer->Switch(false);
    list->SetActiveProfile(list->GetItem(Row));
    if (m_services.Digitizer)
        m_services.Digitizer->ApplyProfile(*list->GetItem(Row));
    if (system == m_services.System)
        system->Save();
    // The port takes the new values only after a restart of the connection.
    if (m_services.Digitizer) {
        m_services.Digitizer->Switch(true);
        m_services.Digitizer->Switch(false);
        m_services.Digitizer->Switch(true);
    }
    rebuildProfiles();
    if (QTreeWidgetItem *row = m_profiles->topLevelItem(Row))
        m_profiles->setCurrentItem(row);
}

void TSystemAndDatabaseOptionsForm::refreshSetButtons()
{
    TDigitizerProfileList *list = ShownSystem() ? ShownSystem()->GetDigitizerProfiles() : nullptr;
    const int row = m_profiles->indexOfTopLevelItem(m_profiles->currentItem());
    m_setButtons->setEnabled(list && row >= 0 && row == list->ActiveIndex());
}

void TSystemAndDatabaseOptionsForm::SetDigitizerButtons(int Row)
{
    TSystemSettings *system = ShownSystem();
    TDigitizerProfileList *list = system ? system->GetDigitizerProfiles() : nullptr;
    if (!list || !m_services.Digitizer || Row < 0 || Row >= list->Count() || !checkWriteRight(m_setButtons))
        return;
    if (!m_services.Digitizer->AssignButtons(this, *list, Row))
        return;
    SelectProfile(Row);
    SelectProfile(Row);
}

void TSystemAndDatabaseOptionsForm::DeleteProfile(int Row)
{
    TSystemSettings *system = ShownSystem();
    TDigitizerProfileList *list = system ? system->GetDigitizerProfiles() : nullptr;
    if (!list || Row < 0 || Row >= list->Count() || !checkWriteRight(m_deleteProfile))
        return;
    if (!m_services.ConfirmDelete())
        return;
    list->DeleteProfile(Row);
    if (system == m_services.System)
        system->Save();
    rebuildProfiles();
    ensureActiveProfile();
}

void TSystemAndDatabaseOptionsForm::EditDigitizerProfile(int Row)
{
    TSystemSettings *system = ShownSystem();
    TDigitizerProfileList *list = system ? system->GetDigitizerProfiles() : nullptr;
    QWidget *at = Row < 0 ? m_newProfile : m_editProfile;
    if (!list || !m_services.Digitizer || Row >= list->Count() || !checkWriteRight(at))
        return;
    // An import's copy is stored by Save; the program's own settings at once.
    if (!m_services.Digitizer->EditProfile(this, *system, Row, system == m_services.System))
        return;
    rebuildProfiles();
    ensureActiveProfile();
    const int shown = Row < 0 ? list->Count() - 1 : Row;
    if (QTreeWidgetItem *row = m_profiles->topLevelItem(shown))
        m_profiles->setCurrentItem(row);
}

} // namespace kv
