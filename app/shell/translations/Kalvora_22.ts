<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source> No TabCon Driver found ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No Tablet connected ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No WinTab32 Driver found ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% time-difference between furnish levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1    Estimated time: %2    Remaining time: %3</source>
        <translation>%1    Tempo estimado: %2    Tempo restante: %3</translation>
    </message>
    <message>
        <source>%1  (%2 x %3 mm)</source>
        <translation>%1  (%2 x %3 mm)</translation>
    </message>
    <message>
        <source>%1 Free text part(s) were found and deleted.</source>
        <translation>%1 parte(s) de texto livre encontrada(s) e eliminada(s).</translation>
    </message>
    <message>
        <source>%1 Note part(s) were found and deleted.</source>
        <translation>%1 parte(s) de nota encontrada(s) e eliminada(s).</translation>
    </message>
    <message>
        <source>%1 [Inactive]</source>
        <translation>%1 [Inativo]</translation>
    </message>
    <message>
        <source>%1 [Locked]</source>
        <translation>%1 [Bloqueado]</translation>
    </message>
    <message>
        <source>%1 [New]</source>
        <translation>%1 [Novo]</translation>
    </message>
    <message>
        <source>%1 bytes received out of %2</source>
        <translation>%1 bytes recebidos de %2</translation>
    </message>
    <message>
        <source>%1 hours per week&#13;
(System Options)</source>
        <translation>%1 horas por semana&#13;
(Opções do sistema)</translation>
    </message>
    <message>
        <source>%1 level(s) kept their index: it is used in their list already.</source>
        <translation>%1 nível(eis) mantiveram o índice: já é usado na sua lista.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1: '%2' is not a valid number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: '%2' is not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Date&#13;
%2: Time&#13;
%3: Name</source>
        <translation>%1: Data&#13;
%2: Tempo&#13;
%3: Nome</translation>
    </message>
    <message>
        <source>&amp;%1: Plantype %1</source>
        <translation>&amp;%1: Tipo de plano %1</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abortar</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;Acerca de ...</translation>
    </message>
    <message>
        <source>&amp;Access Levels...</source>
        <translation>&amp;Níveis de acesso...</translation>
    </message>
    <message>
        <source>&amp;Active Plantype</source>
        <translation>&amp;Tipo de plano ativo</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add  ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <source>&amp;All Rounds</source>
        <translation>&amp;Todas as rondas</translation>
    </message>
    <message>
        <source>&amp;Allow Level Changes</source>
        <translation>&amp;Permitir alterações de nível</translation>
    </message>
    <message>
        <source>&amp;Assignment ...</source>
        <translation>At&amp;ribuição ...</translation>
    </message>
    <message>
        <source>&amp;Average Daily Time/Costs</source>
        <translation>Tempo/custos médios &amp;diários</translation>
    </message>
    <message>
        <source>&amp;Basis Models ...</source>
        <translation>Modelos &amp;base ...</translation>
    </message>
    <message>
        <source>&amp;Basis Sets ...</source>
        <translation>&amp;Conjuntos base ...</translation>
    </message>
    <message>
        <source>&amp;CMin.</source>
        <translation>&amp;CMin.</translation>
    </message>
    <message>
        <source>&amp;Calculate Areas</source>
        <translation>&amp;Calcular áreas</translation>
    </message>
    <message>
        <source>&amp;Calendar Definitions ...</source>
        <translation>Definições de ca&amp;lendário ...</translation>
    </message>
    <message>
        <source>&amp;Ceiling</source>
        <translation>&amp;Teto</translation>
    </message>
    <message>
        <source>&amp;Change Customerdatabase ...</source>
        <translation>Mu&amp;dar base de dados de clientes ...</translation>
    </message>
    <message>
        <source>&amp;Change Password ...</source>
        <translation>Alterar pa&amp;lavra-passe ...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Closex</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Customer</source>
        <translation>&amp;Cliente</translation>
    </message>
    <message>
        <source>&amp;Customerdatabase Folder ...</source>
        <translation>Pasta da base de dados de &amp;clientes ...</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>&amp;Dinamarquês</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Dados</translation>
    </message>
    <message>
        <source>&amp;Data Properties</source>
        <translation>Prop&amp;riedades dos dados</translation>
    </message>
    <message>
        <source>&amp;Database and System Options ...</source>
        <translation>Opções da base de &amp;dados e do sistema ...</translation>
    </message>
    <message>
        <source>&amp;Default Options</source>
        <translation>Opções &amp;predefinidas</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Departments</source>
        <translation>&amp;Departamentos</translation>
    </message>
    <message>
        <source>&amp;Drawing Mode</source>
        <translation>Modo de &amp;desenho</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Enable/disable selected layer(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Endcalculation ...</source>
        <translation>Cálculo &amp;final ...</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Inglês</translation>
    </message>
    <message>
        <source>&amp;Export ...</source>
        <translation>&amp;Exportar ...</translation>
    </message>
    <message>
        <source>&amp;FTE: Full-time equivalent</source>
        <translation>&amp;FTE: Equivalente a tempo inteiro</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Ficheiros</translation>
    </message>
    <message>
        <source>&amp;Find ...</source>
        <translation>Pr&amp;ocurar ...</translation>
    </message>
    <message>
        <source>&amp;Floor</source>
        <translation>&amp;Pavimento</translation>
    </message>
    <message>
        <source>&amp;Formulas ...</source>
        <translation>Fórmu&amp;las ...</translation>
    </message>
    <message>
        <source>&amp;Frame On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Francês</translation>
    </message>
    <message>
        <source>&amp;Frequency Profiles</source>
        <translation>&amp;Perfis de frequência</translation>
    </message>
    <message>
        <source>&amp;Frequency Profiles ...</source>
        <translation>&amp;Perfis de frequência ...</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>&amp;Alemão</translation>
    </message>
    <message>
        <source>&amp;Heap Status</source>
        <translation>Estado da &amp;heap</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Hours</source>
        <translation>&amp;Horas</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;Instructions ...</source>
        <translation>&amp;Instruções ...</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>&amp;Inventário</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>&amp;Inverter seleção</translation>
    </message>
    <message>
        <source>&amp;Investments ...</source>
        <translation>&amp;Investimentos ...</translation>
    </message>
    <message>
        <source>&amp;Lock / Unlock Level</source>
        <translation>B&amp;loquear / desbloquear nível</translation>
    </message>
    <message>
        <source>&amp;Log on as Other User ...</source>
        <translation>&amp;Iniciar sessão como outro utilizador ...</translation>
    </message>
    <message>
        <source>&amp;Manual (Detailed User Guide) ...</source>
        <translation>&amp;Manual (guia do utilizador detalhado) ...</translation>
    </message>
    <message>
        <source>&amp;Materials ...</source>
        <translation>&amp;Materiais ...</translation>
    </message>
    <message>
        <source>&amp;Methods ...</source>
        <translation>&amp;Métodos ...</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Minutos</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>&amp;Norueguês</translation>
    </message>
    <message>
        <source>&amp;Object Sets ...</source>
        <translation>Conjuntos de &amp;objetos ...</translation>
    </message>
    <message>
        <source>&amp;Objects ...</source>
        <translation>&amp;Objetos ...</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Opções ...</translation>
    </message>
    <message>
        <source>&amp;Outdoor Tasks</source>
        <translation>Tarefas &amp;exteriores</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>&amp;Period Definitions ...</source>
        <translation>&amp;Definições de períodos ...</translation>
    </message>
    <message>
        <source>&amp;Personel</source>
        <translation>Pesso&amp;al</translation>
    </message>
    <message>
        <source>&amp;Portuguese</source>
        <translation>&amp;Português</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primir</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>&amp;Imprimir ...</translation>
    </message>
    <message>
        <source>&amp;Print Screen</source>
        <translation>Imprimir &amp;ecrã</translation>
    </message>
    <message>
        <source>&amp;Program Folder ...</source>
        <translation>Pasta do p&amp;rograma ...</translation>
    </message>
    <message>
        <source>&amp;Quality Control</source>
        <translation>Controlo de &amp;qualidade</translation>
    </message>
    <message>
        <source>&amp;Quality Profiles</source>
        <translation>Perfis de &amp;qualidade</translation>
    </message>
    <message>
        <source>&amp;Quality Profiles ...</source>
        <translation>Perfis de &amp;qualidade ...</translation>
    </message>
    <message>
        <source>&amp;Recalculate ...</source>
        <translation>&amp;Recalcular ...</translation>
    </message>
    <message>
        <source>&amp;Remote Guest</source>
        <translation>Convidado &amp;remoto</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>&amp;Substituir...</translation>
    </message>
    <message>
        <source>&amp;Report Generator ...</source>
        <translation>&amp;Gerador de relatórios ...</translation>
    </message>
    <message>
        <source>&amp;Resultfields ...</source>
        <translation>Campos de &amp;resultado ...</translation>
    </message>
    <message>
        <source>&amp;Retrieve Defaults</source>
        <translation>Recuperar predefi&amp;nições</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Repetir</translation>
    </message>
    <message>
        <source>&amp;Room Groups</source>
        <translation>&amp;Grupos de salas</translation>
    </message>
    <message>
        <source>&amp;Room Groups ...</source>
        <translation>&amp;Grupos de salas ...</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Selecionar tudo</translation>
    </message>
    <message>
        <source>&amp;Selection Mode</source>
        <translation>Modo de &amp;seleção</translation>
    </message>
    <message>
        <source>&amp;Send E-mail ...</source>
        <translation>&amp;Enviar e-mail ...</translation>
    </message>
    <message>
        <source>&amp;Service Profiles</source>
        <translation>Perfis de &amp;serviço</translation>
    </message>
    <message>
        <source>&amp;Service Profiles ...</source>
        <translation>Perfis de &amp;serviço ...</translation>
    </message>
    <message>
        <source>&amp;Several Rounds</source>
        <translation>&amp;Várias rondas</translation>
    </message>
    <message>
        <source>&amp;Sheets</source>
        <translation>&amp;Folhas</translation>
    </message>
    <message>
        <source>&amp;Supplementary Tasks</source>
        <translation>Tarefas &amp;suplementares</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>&amp;Sueco</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Sistema</translation>
    </message>
    <message>
        <source>&amp;System Options ...</source>
        <translation>Opções do s&amp;istema ...</translation>
    </message>
    <message>
        <source>&amp;Time Table</source>
        <translation>&amp;Tabela de tempos</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de ferramentas</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Anular</translation>
    </message>
    <message>
        <source>&amp;User Administration ...</source>
        <translation>&amp;Administração de utilizadores ...</translation>
    </message>
    <message>
        <source>&amp;Userdatabase Folder ...</source>
        <translation>Pasta da base de dados de utili&amp;zadores ...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>&amp;Parede</translation>
    </message>
    <message>
        <source>&amp;Weekplanning ...</source>
        <translation>Pla&amp;neamento semanal ...</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>'%1' is not a valid date and time</source>
        <translation>'%1' não é uma data e tempo válidos</translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>'%1' não é um valor decimal válido</translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' não é um valor inteiro válido</translation>
    </message>
    <message>
        <source>'No cleaning'</source>
        <translation>'Sem limpeza'</translation>
    </message>
    <message>
        <source>'Period %1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'Period 1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'Period 2'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'Period 3'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 times a year</source>
        <translation>2 vezes por ano</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 times a year</source>
        <translation>3 vezes por ano</translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 times a year</source>
        <translation>4 vezes por ano</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>400 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 times a year</source>
        <translation>6 vezes por ano</translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; Default user &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; No basisset assigned &gt;&gt;</source>
        <translation>&lt;&lt; Nenhum conjunto base atribuído &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No connection &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; No objectset assigned &gt;&gt;</source>
        <translation>&lt;&lt; Nenhum conjunto de objetos atribuído &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; None existing &gt;&gt;</source>
        <translation>&lt;&lt; Não existe &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; The object do not exists! &gt;&gt;</source>
        <translation>&lt;&lt; O objeto não existe! &gt;&gt;</translation>
    </message>
    <message>
        <source>A new version of Kalvora is available: %1&#13;
&#13;
Do you want to download it now?</source>
        <translation>Está disponível uma nova versão do Kalvora: %1&#13;
&#13;
Pretende transferi-la agora?</translation>
    </message>
    <message>
        <source>AQL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abortar</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept only one drawn "room" per registration.</source>
        <translation>Aceitar só uma "sala" desenhada por registo.</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access level information for current user:</source>
        <translation>Informação do nível de acesso do utilizador atual:</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Nível de acesso:</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active period</source>
        <translation>Período ativo</translation>
    </message>
    <message>
        <source>Actual days/weeks/months calc</source>
        <translation>Cálculo com dias/semanas/meses reais</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add Child</source>
        <translation>Adicionar subnível</translation>
    </message>
    <message>
        <source>Add Free Text Line To Selected</source>
        <translation>Adicionar linha de texto livre aos selecionados</translation>
    </message>
    <message>
        <source>Add Methods To Multiple Selected Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Note Line To Selected</source>
        <translation>Adicionar linha de nota aos selecionados</translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add branch</source>
        <translation>Adicionar filial</translation>
    </message>
    <message>
        <source>Add build.grp.</source>
        <translation>Adicionar grp. edif.</translation>
    </message>
    <message>
        <source>Add build.part</source>
        <translation>Adicionar parte edif.</translation>
    </message>
    <message>
        <source>Add building</source>
        <translation>Adicionar edifício</translation>
    </message>
    <message>
        <source>Add country</source>
        <translation>Adicionar país</translation>
    </message>
    <message>
        <source>Add cust.grp.</source>
        <translation>Adicionar grp. clientes</translation>
    </message>
    <message>
        <source>Add cust.part</source>
        <translation>Adicionar parte cliente</translation>
    </message>
    <message>
        <source>Add customer</source>
        <translation>Adicionar cliente</translation>
    </message>
    <message>
        <source>Add floor</source>
        <translation>Adicionar piso</translation>
    </message>
    <message>
        <source>Add flr.grp.</source>
        <translation>Adicionar grp. pisos</translation>
    </message>
    <message>
        <source>Add flr.part</source>
        <translation>Adicionar parte piso</translation>
    </message>
    <message>
        <source>Add free text</source>
        <translation>Adicionar texto livre</translation>
    </message>
    <message>
        <source>Add method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add methods to multiple selected objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Adicionar nota</translation>
    </message>
    <message>
        <source>Add object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add region</source>
        <translation>Adicionar região</translation>
    </message>
    <message>
        <source>Add space</source>
        <translation>Adicionar sala</translation>
    </message>
    <message>
        <source>Add space grp.</source>
        <translation>Adicionar grp. salas</translation>
    </message>
    <message>
        <source>Add space part</source>
        <translation>Adicionar parte sala</translation>
    </message>
    <message>
        <source>Adding Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Requirements</source>
        <translation>Requisitos adicionais</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administração</translation>
    </message>
    <message>
        <source>Administration Tools</source>
        <translation>Ferramentas de administração</translation>
    </message>
    <message>
        <source>Adresses</source>
        <translation>Moradas</translation>
    </message>
    <message>
        <source>Adresses-tab visible?</source>
        <translation>Separador de moradas visível?</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All periods</source>
        <translation>Todos os períodos</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Todos os tipos</translation>
    </message>
    <message>
        <source>Allocated: %1   Free:%2</source>
        <translation>Alocado: %1   Livre:%2</translation>
    </message>
    <message>
        <source>Alt. program %1</source>
        <translation>Programa alt. %1</translation>
    </message>
    <message>
        <source>Alt. programcodes (P1: xxx) ...</source>
        <translation>Códigos de programa alt. (P1: xxx) ...</translation>
    </message>
    <message>
        <source>Alt. programcodes (P2: xxx) ...</source>
        <translation>Códigos de programa alt. (P2: xxx) ...</translation>
    </message>
    <message>
        <source>Alt. programcodes (P3: xxx) ...</source>
        <translation>Códigos de programa alt. (P3: xxx) ...</translation>
    </message>
    <message>
        <source>Alt.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate Period 1 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate Period 2 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate Period 3 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate SQL User-DB Name</source>
        <translation>Nome alternativo da base de dados de utilizadores SQL</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Quantidade:</translation>
    </message>
    <message>
        <source>Are you sure that you want do search (and expand) on ALL customers?</source>
        <translation>Tem a certeza de que pretende procurar (e expandir) em TODOS os clientes?</translation>
    </message>
    <message>
        <source>Are you sure that you want expand ALL customers?</source>
        <translation>Tem a certeza de que pretende expandir TODOS os clientes?</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected frequencies&#13;
to all the other frequency profiles?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected time data&#13;
to all the other time columns?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
frequencies and reset them to the value 0?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
time and/or cost fields, and reset them to the value 0?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this adress?</source>
        <translation>Tem a certeza de que pretende eliminar esta morada?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this ceiling element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this contact?</source>
        <translation>Tem a certeza de que pretende eliminar este contacto?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this digitizer profile?</source>
        <translation>Tem a certeza de que pretende eliminar este perfil de digitalizador?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this floor element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this group?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this inventory element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this method?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this object&#13;
and its connected elements?</source>
        <translation>Tem a certeza de que pretende eliminar este objeto&#13;
e os elementos associados?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this outdoor element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this supplementary time element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this undefined element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this wall element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this window element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to load other user's option settings?</source>
        <translation>Tem a certeza de que pretende carregar as opções de outro utilizador?</translation>
    </message>
    <message>
        <source>Are you sure that you want to move this object&#13;
and its connected elements?</source>
        <translation>Tem a certeza de que pretende mover este objeto&#13;
e os elementos associados?</translation>
    </message>
    <message>
        <source>Are you sure that you want to print this screen?</source>
        <translation>Tem a certeza de que pretende imprimir este ecrã?</translation>
    </message>
    <message>
        <source>Are you sure that you want to repair the customer-database?</source>
        <translation>Tem a certeza de que pretende reparar a base de dados de clientes?</translation>
    </message>
    <message>
        <source>Are you sure that you want to repair the user-database?</source>
        <translation>Tem a certeza de que pretende reparar a base de dados de utilizadores?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset all option setup to default?</source>
        <translation>Tem a certeza de que pretende repor todas as opções para as predefinições?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset workstate for all customer related levels?</source>
        <translation>Tem a certeza de que pretende repor o estado de trabalho de todos os níveis do cliente?</translation>
    </message>
    <message>
        <source>Are you sure that you want to set "ready for updateimport" workstate to all customer related levels?</source>
        <translation>Tem a certeza de que pretende definir o estado de trabalho "pronto para importação de atualização" em todos os níveis do cliente?</translation>
    </message>
    <message>
        <source>Are you sure that you want to set/overwrite all selected levels doornumber with the registered id/index?</source>
        <translation>Tem a certeza de que pretende definir/substituir o número de porta de todos os níveis selecionados pelo id/índice registado?</translation>
    </message>
    <message>
        <source>Are you sure you want to create room drawings &#13;
from DXF layer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reload current selected file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected methods?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected objects?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Area based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area based calculation data, min/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area-based time data</source>
        <translation>Dados de tempo por área</translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow cursor</source>
        <translation>Cursor de seta</translation>
    </message>
    <message>
        <source>Assign Hygienic Roomtype:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign NIR Profile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign Room Group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign basismodel:</source>
        <translation>Atribuir modelo base:</translation>
    </message>
    <message>
        <source>Assign department:</source>
        <translation>Atribuir departamento:</translation>
    </message>
    <message>
        <source>Assign quality profile:</source>
        <translation>Atribuir perfil de qualidade:</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign serviceprofile:</source>
        <translation>Atribuir perfil de serviço:</translation>
    </message>
    <message>
        <source>Assign workplan:</source>
        <translation>Atribuir plano de trabalho:</translation>
    </message>
    <message>
        <source>Assigned workplans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistente</translation>
    </message>
    <message>
        <source>At most %1 items can be marked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto inspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Log-in</source>
        <translation>Início de sessão automático</translation>
    </message>
    <message>
        <source>Automatic Log-in:</source>
        <translation>Início de sessão automático:</translation>
    </message>
    <message>
        <source>Automatic Log-on with entered ID and Password.&#13;
The default user ID is 9999, with the log-in password the installation set.&#13;
&#13;
(Remember to activate!)</source>
        <translation>Início de sessão automático com o ID e a palavra-passe introduzidos.&#13;
O ID de utilizador predefinido é 9999, com a palavra-passe de início de sessão definida na instalação.&#13;
&#13;
(Lembre-se de ativar!)</translation>
    </message>
    <message>
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic log-in activated...</source>
        <translation>Início de sessão automático ativado...</translation>
    </message>
    <message>
        <source>Automatic suggest an door no. on creation.</source>
        <translation>Sugerir automaticamente um n.º de porta ao criar.</translation>
    </message>
    <message>
        <source>Automatic suggest an id on creation of rooms.</source>
        <translation>Sugerir automaticamente um id ao criar salas.</translation>
    </message>
    <message>
        <source>Automatically accept 'delete' actions...</source>
        <translation>Aceitar automaticamente ações de 'eliminar'...</translation>
    </message>
    <message>
        <source>Automatically accept 'drag and drop' actions...</source>
        <translation>Aceitar automaticamente ações de 'arrastar e largar'...</translation>
    </message>
    <message>
        <source>Automatically get all the connected methods.</source>
        <translation>Obter automaticamente todos os métodos ligados.</translation>
    </message>
    <message>
        <source>Automatically get the 'standard methods'.</source>
        <translation>Obter automaticamente os 'métodos padrão'.</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatização</translation>
    </message>
    <message>
        <source>Automation, Other.........</source>
        <translation>Automatização, outros.........</translation>
    </message>
    <message>
        <source>Automation, other</source>
        <translation>Automatização, outros</translation>
    </message>
    <message>
        <source>Average daily costs</source>
        <translation>Custos médios diários</translation>
    </message>
    <message>
        <source>Average daily costs_Short</source>
        <translation>Custos méd. diários</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Tempo médio diário</translation>
    </message>
    <message>
        <source>Average daily time/costs</source>
        <translation>Tempo/custos médios diários</translation>
    </message>
    <message>
        <source>Average daily working area, #</source>
        <translation>Área de trabalho média diária, #</translation>
    </message>
    <message>
        <source>Avg. daily time</source>
        <translation>Tempo méd. diário</translation>
    </message>
    <message>
        <source>Axis, Grids and Guidelines</source>
        <translation>Eixos, grelhas e guias</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup amounts</source>
        <translation>Quantidade de cópias de segurança</translation>
    </message>
    <message>
        <source>Backup sets</source>
        <translation>Conjuntos de cópias de segurança</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Cópias de segurança</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis &amp;Models</source>
        <translation>Modelos &amp;base</translation>
    </message>
    <message>
        <source>Basis Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis Models</source>
        <translation>Modelos base</translation>
    </message>
    <message>
        <source>Basis Set</source>
        <translation>Conjunto base</translation>
    </message>
    <message>
        <source>Basis models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis/Trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basismodels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basismodels recalculated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bldg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bldg.Sh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bldg.Sh.+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blending (fade):</source>
        <translation>Esbatimento (fade):</translation>
    </message>
    <message>
        <source>Blending functionality</source>
        <translation>Funcionalidade de esbatimento</translation>
    </message>
    <message>
        <source>Both basis and trim work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>Filial</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Edifício</translation>
    </message>
    <message>
        <source>Building Group</source>
        <translation>Grupo de edifícios</translation>
    </message>
    <message>
        <source>Building Part</source>
        <translation>Parte do edifício</translation>
    </message>
    <message>
        <source>Building number</source>
        <translation>Número do edifício</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Edifícios</translation>
    </message>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAD - Axis, Grids and Guidelines.....</source>
        <translation>CAD - eixos, grelhas e guias.....</translation>
    </message>
    <message>
        <source>CAD Drawing:</source>
        <translation>Desenho CAD:</translation>
    </message>
    <message>
        <source>CAD Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAD Options.........</source>
        <translation>Opções CAD.........</translation>
    </message>
    <message>
        <source>CAD options</source>
        <translation>Opções CAD</translation>
    </message>
    <message>
        <source>CAD options (Kalvora) (*.opt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums...</source>
        <translation>A calcular somas acumuladas...</translation>
    </message>
    <message>
        <source>Calculate Areas On / Off (Professional / Draft)</source>
        <translation>Calcular áreas ligado/desligado (profissional / rascunho)</translation>
    </message>
    <message>
        <source>Calculate level when changed and saved.</source>
        <translation>Calcular o nível quando alterado e guardado.</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not move the selected level. Has the same User ID as another under "New Parent".</source>
        <translation>Não é possível mover o nível selecionado. Tem o mesmo ID de utilizador que outro em "Novo superior".</translation>
    </message>
    <message>
        <source>Can't insert sheet reference!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cannot create file "%1". %2</source>
        <translation>Não é possível criar o ficheiro "%1". %2</translation>
    </message>
    <message>
        <source>Cannot open file "%1". %2</source>
        <translation>Não é possível abrir o ficheiro "%1". %2</translation>
    </message>
    <message>
        <source>Cannot write the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps lock: ON</source>
        <translation>Caps Lock: LIGADO</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Teto</translation>
    </message>
    <message>
        <source>Ceiling Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Color(s) A&amp;utomatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Connection Info</source>
        <translation>Alterar informação de ligação</translation>
    </message>
    <message>
        <source>Change Customerdatabase</source>
        <translation>Mudar base de dados de clientes</translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Pass&amp;word</source>
        <translation>Alterar pala&amp;vra-passe</translation>
    </message>
    <message>
        <source>Change Time &amp;Format</source>
        <translation>Alterar &amp;formato de tempo</translation>
    </message>
    <message>
        <source>Change Time Format</source>
        <translation>Alterar formato de tempo</translation>
    </message>
    <message>
        <source>Change User&amp;database ...</source>
        <translation>Mudar base de dados de &amp;utilizadores ...</translation>
    </message>
    <message>
        <source>Change User-database</source>
        <translation>Mudar base de dados de utilizadores</translation>
    </message>
    <message>
        <source>Change User-database (Current: %1)</source>
        <translation>Mudar base de dados de utilizadores (atual: %1)</translation>
    </message>
    <message>
        <source>Change User-database (Server)  (Current: %1)</source>
        <translation>Mudar base de dados de utilizadores (servidor)  (atual: %1)</translation>
    </message>
    <message>
        <source>Change Worktype (On Slelected Methods)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change format</source>
        <translation>Alterar formato</translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change or Create a New Customerdatabase</source>
        <translation>Mudar ou criar uma nova base de dados de clientes</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation>Alterar o índice do utilizador</translation>
    </message>
    <message>
        <source>Change time format (settings can be changed in usersettings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change value</source>
        <translation>Alterar valor</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing drawing quality ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check HKEY_CLASSES_ROOT for SQLOLEDB Enumerators</source>
        <translation>Verificar HKEY_CLASSES_ROOT quanto a enumeradores SQLOLEDB</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Checking data...</source>
        <translation>A verificar os dados...</translation>
    </message>
    <message>
        <source>Checking website for updates.  Please wait...</source>
        <translation>A procurar atualizações no site.  Aguarde...</translation>
    </message>
    <message>
        <source>Checkmark(s) needed for acceptance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chose an action to handle the insertion of the element:</source>
        <translation>Escolha como tratar a inserção do elemento:</translation>
    </message>
    <message>
        <source>Circ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circ.+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circumference based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning days</source>
        <translation>Dias de limpeza</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clear Workstate</source>
        <translation>Limpar estado de trabalho</translation>
    </message>
    <message>
        <source>Clear Workstate (Customer and all sub levels)</source>
        <translation>Limpar estado de trabalho (cliente e todos os subníveis)</translation>
    </message>
    <message>
        <source>Clear Workstate (incl. sub levels)</source>
        <translation>Limpar estado de trabalho (incl. subníveis)</translation>
    </message>
    <message>
        <source>Clear all selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cmin</source>
        <translation>Cmin</translation>
    </message>
    <message>
        <source>Cmin - Centi minutes</source>
        <translation>Cmin - centiminutos</translation>
    </message>
    <message>
        <source>Cmin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Recolher</translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors (F/B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Comment/Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Confirm to save the changes to the properties?</source>
        <translation>Confirma que pretende guardar as alterações às propriedades?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Contact Types</source>
        <translation>Tipos de contacto</translation>
    </message>
    <message>
        <source>Contact-tab visible?</source>
        <translation>Separador de contactos visível?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy (and overwrite) doornumber</source>
        <translation>Copiar (e substituir) número de porta</translation>
    </message>
    <message>
        <source>Copy Methods From PlanType %1</source>
        <translation>Copiar métodos do tipo de plano %1</translation>
    </message>
    <message>
        <source>Copy Object Details From This Basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy PlanTypes</source>
        <translation>Copiar tipos de plano</translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected frequencies to all other frequency columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected levels id to (door)number</source>
        <translation>Copiar o id dos níveis selecionados para o número (de porta)</translation>
    </message>
    <message>
        <source>Copy selected time data to all other time columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected to frequency column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected to time column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>A copiar</translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation>A copiar... (prima Esc para cancelar)</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Custo</translation>
    </message>
    <message>
        <source>Cost/round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost/year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Custos</translation>
    </message>
    <message>
        <source>Costs per 2 weeks</source>
        <translation>Custos por 2 semanas</translation>
    </message>
    <message>
        <source>Costs per 2 weeks_Short</source>
        <translation>Custos/2 semanas</translation>
    </message>
    <message>
        <source>Costs per 3 weeks</source>
        <translation>Custos por 3 semanas</translation>
    </message>
    <message>
        <source>Costs per 3 weeks_Short</source>
        <translation>Custos/3 semanas</translation>
    </message>
    <message>
        <source>Costs per 4 weeks</source>
        <translation>Custos por 4 semanas</translation>
    </message>
    <message>
        <source>Costs per 4 weeks_Short</source>
        <translation>Custos/4 semanas</translation>
    </message>
    <message>
        <source>Costs per cleaningday</source>
        <translation>Custos por dia de limpeza</translation>
    </message>
    <message>
        <source>Costs per cleaningday_Short</source>
        <translation>Custos/dia limp.</translation>
    </message>
    <message>
        <source>Costs per half year</source>
        <translation>Custos por semestre</translation>
    </message>
    <message>
        <source>Costs per half year_Short</source>
        <translation>Custos/semestre</translation>
    </message>
    <message>
        <source>Costs per month</source>
        <translation>Custos por mês</translation>
    </message>
    <message>
        <source>Costs per month_Short</source>
        <translation>Custos/mês</translation>
    </message>
    <message>
        <source>Costs per period</source>
        <translation>Custos por período</translation>
    </message>
    <message>
        <source>Costs per period_Short</source>
        <translation>Custos/período</translation>
    </message>
    <message>
        <source>Costs per quarter year</source>
        <translation>Custos por trimestre</translation>
    </message>
    <message>
        <source>Costs per quarter year_Short</source>
        <translation>Custos/trimestre</translation>
    </message>
    <message>
        <source>Costs per week</source>
        <translation>Custos por semana</translation>
    </message>
    <message>
        <source>Costs per week_Short</source>
        <translation>Custos/semana</translation>
    </message>
    <message>
        <source>Costs per year</source>
        <translation>Custos por ano</translation>
    </message>
    <message>
        <source>Costs per year_Short</source>
        <translation>Custos/ano</translation>
    </message>
    <message>
        <source>Could not connect to web-server, while attempting to look for updates.&#13;
Please switch off automatic look for updates in system settings, if this continues on every program start.</source>
        <translation>Não foi possível ligar ao servidor web ao procurar atualizações.&#13;
Desative a procura automática de atualizações nas definições do sistema, se isto acontecer em cada arranque do programa.</translation>
    </message>
    <message>
        <source>Could not connect to web-server...</source>
        <translation>Não foi possível ligar ao servidor web...</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Count All Dublets</source>
        <translation>Contar todos os duplicados</translation>
    </message>
    <message>
        <source>Count Dublets Of Selected Unique ID</source>
        <translation>Contar duplicados do ID único selecionado</translation>
    </message>
    <message>
        <source>Counted at this point</source>
        <translation>Contado neste ponto</translation>
    </message>
    <message>
        <source>Counter:</source>
        <translation>Contador:</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Create new Adress</source>
        <translation>Criar nova morada</translation>
    </message>
    <message>
        <source>Create new Contact</source>
        <translation>Criar novo contacto</translation>
    </message>
    <message>
        <source>Create new Object</source>
        <translation>Criar novo objeto</translation>
    </message>
    <message>
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Criado: %1</translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating customer record from default data...</source>
        <translation>A criar o registo do cliente a partir dos dados predefinidos...</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Critérios</translation>
    </message>
    <message>
        <source>Cross cursor</source>
        <translation>Cursor em cruz</translation>
    </message>
    <message>
        <source>Cts output flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current DB:</source>
        <translation>BD atual:</translation>
    </message>
    <message>
        <source>Current DB: %1</source>
        <translation>BD atual: %1</translation>
    </message>
    <message>
        <source>Current area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current basis model set:</source>
        <translation>Conjunto de modelo base atual:</translation>
    </message>
    <message>
        <source>Current connection to digitizer:</source>
        <translation>Ligação atual ao digitalizador:</translation>
    </message>
    <message>
        <source>Current location:</source>
        <translation>Localização atual:</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current set:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current userdatabase information:</source>
        <translation>Informação da base de dados de utilizadores atual:</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Customer Correction Center</source>
        <translation>Centro de correção de clientes</translation>
    </message>
    <message>
        <source>Customer Group</source>
        <translation>Grupo de clientes</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>ID do cliente</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Options</source>
        <translation>Opções do cliente</translation>
    </message>
    <message>
        <source>Customer Part</source>
        <translation>Parte do cliente</translation>
    </message>
    <message>
        <source>Customer are missing needed connections</source>
        <translation>Faltam ligações necessárias ao cliente</translation>
    </message>
    <message>
        <source>Customer database:
%1</source>
        <translation>Base de dados de clientes:
%1</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Número do cliente</translation>
    </message>
    <message>
        <source>Customer related costs</source>
        <translation>Custos relacionados com o cliente</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Cutting... (Press Esc to cancel)</source>
        <translation>A cortar... (prima Esc para cancelar)</translation>
    </message>
    <message>
        <source>D&amp;rawing</source>
        <translation>Dese&amp;nho</translation>
    </message>
    <message>
        <source>D&amp;utch</source>
        <translation>Neer&amp;landês</translation>
    </message>
    <message>
        <source>DEFAULT SETTINGS</source>
        <translation>DEFINIÇÕES PREDEFINIDAS</translation>
    </message>
    <message>
        <source>DELETING</source>
        <translation>ELIMINAR</translation>
    </message>
    <message>
        <source>DXF drawing (*.DXF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diária</translation>
    </message>
    <message>
        <source>Darken selected levels while grid is on.</source>
        <translation>Escurecer os níveis selecionados enquanto a grelha estiver ativa.</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data is moved to another customer or another relation.&#13;
Relation to Department and workplan data will be lost !!!&#13;
&#13;
DATA IS COPIED: To be sure that the data is not damaged, we will copy it instead of moving it.&#13;
Please delete the original data afterwards.&#13;
&#13;
Are you sure that you want to move this data&#13;
and its connected elements?</source>
        <translation>Os dados são movidos para outro cliente ou outra relação.&#13;
A relação com os dados de departamento e de plano de trabalho perder-se-á !!!&#13;
&#13;
OS DADOS SÃO COPIADOS: para garantir que não ficam danificados, copiamo-los em vez de os mover.&#13;
Elimine depois os dados originais.&#13;
&#13;
Tem a certeza de que pretende mover estes dados&#13;
e os elementos associados?</translation>
    </message>
    <message>
        <source>Database Object Information</source>
        <translation>Informação do objeto da base de dados</translation>
    </message>
    <message>
        <source>Database Options - Contacts.........</source>
        <translation>Opções da base de dados - contactos.........</translation>
    </message>
    <message>
        <source>Database Options - Furnish levels.........</source>
        <translation>Opções da base de dados - níveis de mobiliário.........</translation>
    </message>
    <message>
        <source>Database Options - ISO codes.........</source>
        <translation>Opções da base de dados - códigos ISO.........</translation>
    </message>
    <message>
        <source>Database Options - Symbol Layers.........</source>
        <translation>Opções da base de dados - camadas de símbolos.........</translation>
    </message>
    <message>
        <source>Database Options.........</source>
        <translation>Opções da base de dados.........</translation>
    </message>
    <message>
        <source>Database Repair Tool</source>
        <translation>Ferramenta de reparação da base de dados</translation>
    </message>
    <message>
        <source>Database options</source>
        <translation>Opções da base de dados</translation>
    </message>
    <message>
        <source>Date mask</source>
        <translation>Máscara de data</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Dia(s)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Casas decimais</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Default &amp;Customer Options ...</source>
        <translation>Opções predefinidas do &amp;cliente ...</translation>
    </message>
    <message>
        <source>Default &amp;User Options ...</source>
        <translation>Opções predefinidas do &amp;utilizador ...</translation>
    </message>
    <message>
        <source>Default Font List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default checkmark(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default selected value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete ALL drawing data on selected room(s)</source>
        <translation>Eliminar TODOS os dados de desenho da(s) sala(s) selecionada(s)</translation>
    </message>
    <message>
        <source>Delete Drawing</source>
        <translation>Eliminar desenho</translation>
    </message>
    <message>
        <source>Delete Last Point</source>
        <translation>Eliminar último ponto</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Eliminar selecionados</translation>
    </message>
    <message>
        <source>Delete Specific Note Line From Selected</source>
        <translation>Eliminar linha de nota específica dos selecionados</translation>
    </message>
    <message>
        <source>Delete all objects of the %1 marked levels? This cannot be undone.</source>
        <translation>Eliminar todos os objetos dos %1 níveis marcados? Esta ação não pode ser anulada.</translation>
    </message>
    <message>
        <source>Delete comment information</source>
        <translation>Eliminar informação de comentário</translation>
    </message>
    <message>
        <source>Delete current selected Adress</source>
        <translation>Eliminar a morada selecionada</translation>
    </message>
    <message>
        <source>Delete current selected Contact</source>
        <translation>Eliminar o contacto selecionado</translation>
    </message>
    <message>
        <source>Delete current selected object</source>
        <translation>Eliminar o objeto selecionado</translation>
    </message>
    <message>
        <source>Delete free text information</source>
        <translation>Eliminar informação de texto livre</translation>
    </message>
    <message>
        <source>Delete last point</source>
        <translation>Eliminar o último ponto</translation>
    </message>
    <message>
        <source>Delete lines from the selected room(s)</source>
        <translation>Eliminar linhas da(s) sala(s) selecionada(s)</translation>
    </message>
    <message>
        <source>Delete specific free drawing text line from selected</source>
        <translation>Eliminar linha específica de texto livre do desenho dos selecionados</translation>
    </message>
    <message>
        <source>Delete text from selected room(s)</source>
        <translation>Eliminar texto da(s) sala(s) selecionada(s)</translation>
    </message>
    <message>
        <source>Deletes the selected levels drawing data,&#13;
even thou you are not on the drawing tabsheet.</source>
        <translation>Elimina os dados de desenho dos níveis selecionados,&#13;
mesmo que não esteja no separador Desenho.</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>A eliminar</translation>
    </message>
    <message>
        <source>Deleting object?</source>
        <translation>Eliminar objeto?</translation>
    </message>
    <message>
        <source>Deleting selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dep.</source>
        <translation>Dep.</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Departamento</translation>
    </message>
    <message>
        <source>Department Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department Type Name Settings</source>
        <translation>Definições dos nomes de tipo de departamento</translation>
    </message>
    <message>
        <source>Department data</source>
        <translation>Dados de departamento</translation>
    </message>
    <message>
        <source>Department related costs</source>
        <translation>Custos relacionados com o departamento</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Departamentos</translation>
    </message>
    <message>
        <source>Departments, Type %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description is equal to program code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deve&amp;loper</source>
        <translation>Progra&amp;mador</translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digiti&amp;zer Active / ON</source>
        <translation>Digiti&amp;zer ativo / LIGADO</translation>
    </message>
    <message>
        <source>Digitizer</source>
        <translation>Digitalizador</translation>
    </message>
    <message>
        <source>Digitizer Settings</source>
        <translation>Definições do digitalizador</translation>
    </message>
    <message>
        <source>Digitizer profile ID-number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitizer profile name (dobble-click to select a standard digitizer profile)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitizer settings</source>
        <translation>Definições de digitalizador</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Diretório</translation>
    </message>
    <message>
        <source>Disabled, no syncronization</source>
        <translation>Desativado, sem sincronização</translation>
    </message>
    <message>
        <source>Disables the blending on "slow" computers.</source>
        <translation>Desativa o esbatimento em computadores "lentos".</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display the room texts (On/Off)</source>
        <translation>Mostrar os textos de sala (ligado/desligado)</translation>
    </message>
    <message>
        <source>Displayed time format.........</source>
        <translation>Formato de tempo mostrado.........</translation>
    </message>
    <message>
        <source>Displayed time/costs formats</source>
        <translation>Formatos de tempo/custos mostrados</translation>
    </message>
    <message>
        <source>Distribution &amp;Key ...</source>
        <translation>Chave de distrib&amp;uição ...</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Divisão por zero</translation>
    </message>
    <message>
        <source>Do not automatically connect any methods.</source>
        <translation>Não ligar automaticamente nenhum método.</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do&amp;wnload ...</source>
        <translation>&amp;Transferir ...</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't recalulate</source>
        <translation>Não recalcular</translation>
    </message>
    <message>
        <source>Don't run selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save category informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save object</source>
        <translation>Não guardar o objeto</translation>
    </message>
    <message>
        <source>Don't show any warning</source>
        <translation>Não mostrar nenhum aviso</translation>
    </message>
    <message>
        <source>Don't show this message again.</source>
        <translation>Não mostrar esta mensagem novamente.</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Concluído...</translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Download NOT OK</source>
        <translation>Transferência NÃO OK</translation>
    </message>
    <message>
        <source>Download OK</source>
        <translation>Transferência OK</translation>
    </message>
    <message>
        <source>Download?</source>
        <translation>Transferir?</translation>
    </message>
    <message>
        <source>Downloading file %1 of %2 ...</source>
        <translation>A transferir o ficheiro %1 de %2 ...</translation>
    </message>
    <message>
        <source>Downloading file: %1...</source>
        <translation>A transferir o ficheiro: %1...</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Desenho</translation>
    </message>
    <message>
        <source>Drawing Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing format</source>
        <translation>Formato de desenho</translation>
    </message>
    <message>
        <source>Drawing name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing/Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Dsr output flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dtr input flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>E&amp;xport To Excel ...</source>
        <translation>Exportar para E&amp;xcel ...</translation>
    </message>
    <message>
        <source>ERROR! - Column already used!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXPAND ALL</source>
        <translation>EXPANDIR TUDO</translation>
    </message>
    <message>
        <source>Ec&amp;onomy</source>
        <translation>Ec&amp;onomia</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Economia</translation>
    </message>
    <message>
        <source>Economy:</source>
        <translation>Economia:</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit Grid</source>
        <translation>Editar grelha</translation>
    </message>
    <message>
        <source>Edit Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit object method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit object method time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable The Possibility To Change "Input Type"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable sample taking while inspecting a space, using this additional requirement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enablility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhanced Metafile (EMF)</source>
        <translation>Enhanced Metafile (EMF)</translation>
    </message>
    <message>
        <source>Enter name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Error changing Alternate SQL User-DB Name!</source>
        <translation>Erro ao alterar o nome alternativo da base de dados de utilizadores SQL!</translation>
    </message>
    <message>
        <source>Error color, general errors in input/output</source>
        <translation>Cor de erro, erros gerais de entrada/saída</translation>
    </message>
    <message>
        <source>Error destroying all lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error finding Sample levels Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error importing.</source>
        <translation>Erro na importação.</translation>
    </message>
    <message>
        <source>Error in size selection</source>
        <translation>Erro na seleção do tamanho</translation>
    </message>
    <message>
        <source>Error in zoom-%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading list!</source>
        <translation>Erro ao carregar a lista!</translation>
    </message>
    <message>
        <source>Error translating the code!</source>
        <translation>Erro ao traduzir o código!</translation>
    </message>
    <message>
        <source>Error undoing!</source>
        <translation>Erro ao anular!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erro!</translation>
    </message>
    <message>
        <source>Error!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 14th day</source>
        <translation>A cada 14 dias</translation>
    </message>
    <message>
        <source>Every 2nd day</source>
        <translation>Dia sim, dia não</translation>
    </message>
    <message>
        <source>Every 2nd period</source>
        <translation>A cada 2 períodos</translation>
    </message>
    <message>
        <source>Every 3rd period</source>
        <translation>A cada 3 períodos</translation>
    </message>
    <message>
        <source>Every 4th period</source>
        <translation>A cada 4 períodos</translation>
    </message>
    <message>
        <source>Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude workplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expires at:</source>
        <translation>Expira em:</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorador</translation>
    </message>
    <message>
        <source>Export CAD Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CAD Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CAD options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Database Options...</source>
        <translation>Exportar opções da base de dados...</translation>
    </message>
    <message>
        <source>Export System Options...</source>
        <translation>Exportar opções do sistema...</translation>
    </message>
    <message>
        <source>Export User Options...</source>
        <translation>Exportar opções do utilizador...</translation>
    </message>
    <message>
        <source>Export database options</source>
        <translation>Exportar opções da base de dados</translation>
    </message>
    <message>
        <source>Export system options</source>
        <translation>Exportar opções do sistema</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expose</source>
        <translation>Destacar</translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External drawings ...</source>
        <translation>Desenhos externos ...</translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F.L.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAILED !!!</source>
        <translation>FALHOU !!!</translation>
    </message>
    <message>
        <source>FTE</source>
        <translation>FTE</translation>
    </message>
    <message>
        <source>FTE - Full-time Equivalent</source>
        <translation>FTE - equivalente a tempo inteiro</translation>
    </message>
    <message>
        <source>FTE: Full-time equivalent</source>
        <translation>FTE: Equivalente a tempo inteiro</translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Não foi possível criar a chave %1</translation>
    </message>
    <message>
        <source>Failed to delete key %1</source>
        <translation>Não foi possível eliminar a chave %1</translation>
    </message>
    <message>
        <source>Failed to delete value '%1'</source>
        <translation>Não foi possível eliminar o valor '%1'</translation>
    </message>
    <message>
        <source>Failed to save the registry file</source>
        <translation>Não foi possível guardar o ficheiro de registo</translation>
    </message>
    <message>
        <source>Failed to set data for '%1'</source>
        <translation>Não foi possível definir os dados de '%1'</translation>
    </message>
    <message>
        <source>False</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Version: %1</source>
        <translation>Versão do ficheiro: %1</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>Find &amp;All</source>
        <translation>Procurar to&amp;dos</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Procurar se&amp;guinte</translation>
    </message>
    <message>
        <source>Find 'lazy users'</source>
        <translation>Procurar 'utilizadores inativos'</translation>
    </message>
    <message>
        <source>Find F&amp;irst</source>
        <translation>Procurar &amp;primeiro</translation>
    </message>
    <message>
        <source>Find Pr&amp;evious</source>
        <translation>Procurar a&amp;nterior</translation>
    </message>
    <message>
        <source>Find file</source>
        <translation>Procurar ficheiro</translation>
    </message>
    <message>
        <source>Fix "Unique ID" Problems On Customer</source>
        <translation>Corrigir problemas de "ID único" no cliente</translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Pavimento</translation>
    </message>
    <message>
        <source>Floor Group</source>
        <translation>Grupo de pisos</translation>
    </message>
    <message>
        <source>Floor Part</source>
        <translation>Parte do piso</translation>
    </message>
    <message>
        <source>Floor Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor info-tab visible?</source>
        <translation>Separador de info de pavimento visível?</translation>
    </message>
    <message>
        <source>Floor number</source>
        <translation>Número do piso</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Pavimento</translation>
    </message>
    <message>
        <source>Floors</source>
        <translation>Pisos</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flr.Sh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flr.Sh.+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder do NOT exist !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder is existing and OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Caminho da pasta</translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Tipos de letra</translation>
    </message>
    <message>
        <source>For Period(s)</source>
        <translation>Para período(s)</translation>
    </message>
    <message>
        <source>For example if a drawing is deleted and the room is deleted afterwards.</source>
        <translation>Por exemplo, se um desenho for eliminado e a sala for eliminada depois.</translation>
    </message>
    <message>
        <source>Force Changing "Unique ID" on Selected Levels</source>
        <translation>Forçar alteração do "ID único" nos níveis selecionados</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found: %1 &#13;
&#13;
</source>
        <translation>Encontrado: %1 &#13;
&#13;
</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame thikness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq&amp;uency Table</source>
        <translation>Tabela de &amp;frequências</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq. profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency &amp;Table ...</source>
        <translation>Tabela de &amp;frequências ...</translation>
    </message>
    <message>
        <source>Frequency Profile Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Profiles</source>
        <translation>Perfis de frequência</translation>
    </message>
    <message>
        <source>Frequency Symbols</source>
        <translation>Símbolos de frequência</translation>
    </message>
    <message>
        <source>Frequency Symbols.........</source>
        <translation>Símbolos de frequência.........</translation>
    </message>
    <message>
        <source>Frequency Table</source>
        <translation>Tabela de frequências</translation>
    </message>
    <message>
        <source>Frequency profile</source>
        <translation>Perfil de frequência</translation>
    </message>
    <message>
        <source>From Basismodel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From other user</source>
        <translation>De outro utilizador</translation>
    </message>
    <message>
        <source>Full Collaps</source>
        <translation>Recolher tudo</translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function call</source>
        <translation>Chamada de função</translation>
    </message>
    <message>
        <source>Furnish free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Furnish level time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Furnish levels</source>
        <translation>Níveis de mobiliário</translation>
    </message>
    <message>
        <source>Future</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Options.........</source>
        <translation>Opções gerais.........</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Opções gerais</translation>
    </message>
    <message>
        <source>Get a standard digitizer profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting Started (&amp;Quick Guide) ...</source>
        <translation>Introdução (&amp;guia rápido) ...</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Graphic Symbols</source>
        <translation>Símbolos gráficos</translation>
    </message>
    <message>
        <source>Graphics properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid size %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>Grelhas</translation>
    </message>
    <message>
        <source>Grids_x</source>
        <translation>Grelhas</translation>
    </message>
    <message>
        <source>Group item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group/mark inspections by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouping A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouping B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H:M:&amp;S</source>
        <translation>H:&amp;M:S</translation>
    </message>
    <message>
        <source>Has one or more active inspections connected.&#13;
If this is a copy of the original database, please select "No" to keep inspection files...&#13;
&#13;
Should active inspection files be deleted?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header text</source>
        <translation>Cabeçalho</translation>
    </message>
    <message>
        <source>Headline Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help    </source>
        <translation>Ajuda   </translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Ajuda (F1)</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Deleted Levels</source>
        <translation>Ocultar níveis eliminados</translation>
    </message>
    <message>
        <source>Hide Time</source>
        <translation>Tempo de ocultação</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint and information line</source>
        <translation>Linha de dicas e informação</translation>
    </message>
    <message>
        <source>Home&amp;page ...</source>
        <translation>Página ini&amp;cial ...</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Hours per week</source>
        <translation>Horas por semana</translation>
    </message>
    <message>
        <source>Hrs - Hours</source>
        <translation>Hrs - horas</translation>
    </message>
    <message>
        <source>I&amp;mport ...</source>
        <translation>I&amp;mportar ...</translation>
    </message>
    <message>
        <source>I&amp;nactivate / Activate Level</source>
        <translation>I&amp;nativar / ativar nível</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSTA-800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSTA-800 Quality Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO Codes...</source>
        <translation>Códigos ISO...</translation>
    </message>
    <message>
        <source>ISO codes</source>
        <translation>Códigos ISO</translation>
    </message>
    <message>
        <source>ISO-code</source>
        <translation>Código ISO</translation>
    </message>
    <message>
        <source>If the effect of the blending in/out (fading) is slowing the performance of Kalvora, disable it here.</source>
        <translation>Se o efeito de esbatimento (fading) estiver a tornar o Kalvora mais lento, desative-o aqui.</translation>
    </message>
    <message>
        <source>Ikke alle ok !</source>
        <translation>Nem todos ok !</translation>
    </message>
    <message>
        <source>Impact Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impact type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial Unit System (In/Ft/Yd/Sq Ft/Sq Yd)</source>
        <translation>Sistema imperial (In/Ft/Yd/Sq Ft/Sq Yd)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Basismodel Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAD Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAD Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAD options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Database Options...</source>
        <translation>Importar opções da base de dados...</translation>
    </message>
    <message>
        <source>Import System Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Options...</source>
        <translation>Importar opções do sistema...</translation>
    </message>
    <message>
        <source>Import System Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Room Texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Section Layouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import User Options...</source>
        <translation>Importar opções do utilizador...</translation>
    </message>
    <message>
        <source>Import WorkPlan Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import database options</source>
        <translation>Importar opções da base de dados</translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import system options</source>
        <translation>Importar opções do sistema</translation>
    </message>
    <message>
        <source>Impurities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impurity %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include workplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inconsistency Error !</source>
        <translation>Erro de inconsistência !</translation>
    </message>
    <message>
        <source>Inconsistency between Password and Verification.  Please try again.</source>
        <translation>A palavra-passe e a confirmação não coincidem.  Tente novamente.</translation>
    </message>
    <message>
        <source>Incorrect object header.</source>
        <translation>Cabeçalho de objeto incorreto.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Index/Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Info:</source>
        <translation>Info:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Information!</source>
        <translation>Informação!</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informação:</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initials</source>
        <translation>Iniciais</translation>
    </message>
    <message>
        <source>Inits.:</source>
        <translation>Iniciais:</translation>
    </message>
    <message>
        <source>Input 'Today's code' for user %1:</source>
        <translation>Introduza o 'Código do dia' do utilizador %1:</translation>
    </message>
    <message>
        <source>Input 'Today's code':</source>
        <translation>Introduza o 'Código do dia':</translation>
    </message>
    <message>
        <source>Input Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input the alternate SQL User-DB name:</source>
        <translation>Introduza o nome alternativo da base de dados de utilizadores SQL:</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert own formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert result field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation>A inserir</translation>
    </message>
    <message>
        <source>Inserting rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting... (Press Esc to cancel)</source>
        <translation>A inserir... (prima Esc para cancelar)</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection Result, Accepted/Rejected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspetor</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Capacidade de inteiro excedida</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal id =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argumento inválido para codificação de data</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Argumento inválido para codificação de tempo</translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid data type for '%1'</source>
        <translation>Tipo de dados inválido para '%1'</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operação de vírgula flutuante inválida</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventário</translation>
    </message>
    <message>
        <source>Inventory Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert Selection (&amp;Only Rooms)</source>
        <translation>Inve&amp;rter seleção (só salas)</translation>
    </message>
    <message>
        <source>Inverted Search (Opposite Of Search Criteria)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investment...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issued at:</source>
        <translation>Emitido em:</translation>
    </message>
    <message>
        <source>It's not possible to assign Inactivity through current selected grid type.&#13;
Please select activity status as grid type for this assignment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalvora %1</source>
        <translation>Kalvora %1</translation>
    </message>
    <message>
        <source>Kalvora - Policy Editor</source>
        <translation>Kalvora - Policy Editor</translation>
    </message>
    <message>
        <source>Kalvora Policy Editor</source>
        <translation>Kalvora Policy Editor</translation>
    </message>
    <message>
        <source>Key Figures</source>
        <translation>Indicadores</translation>
    </message>
    <message>
        <source>Key Figures:</source>
        <translation>Indicadores:</translation>
    </message>
    <message>
        <source>Key info</source>
        <translation>Info principal</translation>
    </message>
    <message>
        <source>LOGIN !!!</source>
        <translation>LOGIN !!!</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Last changed: %1</source>
        <translation>Última alteração: %1</translation>
    </message>
    <message>
        <source>Last search:	%1 days ago</source>
        <translation>Última procura:	Há %1 dias</translation>
    </message>
    <message>
        <source>Last search:	Today</source>
        <translation>Última procura:	Hoje</translation>
    </message>
    <message>
        <source>Last search:	Yesterday</source>
        <translation>Última procura:	Ontem</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Camada</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer &amp;Color ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length Error !</source>
        <translation>Erro de comprimento !</translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level &amp;Graphics Properties</source>
        <translation>Propriedades dos &amp;gráficos de nível</translation>
    </message>
    <message>
        <source>Level And Tab Options.........</source>
        <translation>Opções de nível e separadores.........</translation>
    </message>
    <message>
        <source>Level Data:</source>
        <translation>Dados de nível:</translation>
    </message>
    <message>
        <source>Level Graphics</source>
        <translation>Gráficos de nível</translation>
    </message>
    <message>
        <source>Level Graphics Tools</source>
        <translation>Ferramentas de gráficos de nível</translation>
    </message>
    <message>
        <source>Level Instructions...</source>
        <translation>Instruções do nível...</translation>
    </message>
    <message>
        <source>Level Maintenance</source>
        <translation>Manutenção do nível</translation>
    </message>
    <message>
        <source>Level Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level and tab options</source>
        <translation>Opções de nível e separadores</translation>
    </message>
    <message>
        <source>Level data</source>
        <translation>Dados de nível</translation>
    </message>
    <message>
        <source>Level graphics part size must be between 1 and 50.000 cm</source>
        <translation>O tamanho de uma parte dos gráficos de nível tem de estar entre 1 e 50 000 cm</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation>Informação do nível</translation>
    </message>
    <message>
        <source>LevelType:</source>
        <translation>Tipo de nível:</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ligeira</translation>
    </message>
    <message>
        <source>Light inventory, light floor</source>
        <translation>Inventário ligeiro, pavimento ligeiro</translation>
    </message>
    <message>
        <source>Light inventory, no floor</source>
        <translation>Inventário ligeiro, sem pavimento</translation>
    </message>
    <message>
        <source>Light inventory, thorough floor</source>
        <translation>Inventário ligeiro, pavimento a fundo</translation>
    </message>
    <message>
        <source>Link References</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice de lista fora dos limites (%1)</translation>
    </message>
    <message>
        <source>Listview</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Load option from other user...</source>
        <translation>Carregar opções de outro utilizador...</translation>
    </message>
    <message>
        <source>Load option settings from user</source>
        <translation>Carregar opções do utilizador</translation>
    </message>
    <message>
        <source>Load previous saved quick search profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load previous saved view profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load search list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>A carregar</translation>
    </message>
    <message>
        <source>Loading Global data...</source>
        <translation>A carregar dados globais...</translation>
    </message>
    <message>
        <source>Loading Personnel...</source>
        <translation>A carregar pessoal...</translation>
    </message>
    <message>
        <source>Loading Related Room Data...</source>
        <translation>A carregar dados de salas relacionados...</translation>
    </message>
    <message>
        <source>Loading Sets...</source>
        <translation>A carregar conjuntos...</translation>
    </message>
    <message>
        <source>Loading default room texts</source>
        <translation>A carregar textos de sala predefinidos</translation>
    </message>
    <message>
        <source>Loading finish...</source>
        <translation>Carregamento concluído...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Localização</translation>
    </message>
    <message>
        <source>Lock/Unlock Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login to ZVR Cloud</source>
        <translation>Iniciar sessão no ZVR Cloud</translation>
    </message>
    <message>
        <source>Look for updates every</source>
        <translation>Procurar atualizações a cada</translation>
    </message>
    <message>
        <source>Look for updates without asking first.</source>
        <translation>Procurar atualizações sem perguntar primeiro.</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Main Data</source>
        <translation>Dados principais</translation>
    </message>
    <message>
        <source>Main Data  [%1 Marked]</source>
        <translation>Dados principais  [%1 marcados]</translation>
    </message>
    <message>
        <source>Mainly use</source>
        <translation>Utilização principal</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenção</translation>
    </message>
    <message>
        <source>Maintenance Runtime Settings</source>
        <translation>Manutenção das definições de execução</translation>
    </message>
    <message>
        <source>Make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make rooms from DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make rooms transparent (on/off)&#13;
This function is especially useful while working with levelgraphics.</source>
        <translation>Tornar as salas transparentes (ligado/desligado)&#13;
Esta função é especialmente útil ao trabalhar com gráficos de nível.</translation>
    </message>
    <message>
        <source>Manually Selecting Customerdatabase...</source>
        <translation>Selecionar base de dados de clientes manualmente...</translation>
    </message>
    <message>
        <source>Manually entered time data for one or more furnish levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure length (Ruler)</source>
        <translation>Medir comprimento (régua)</translation>
    </message>
    <message>
        <source>Measure unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Utilização de memória</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Met&amp;hods</source>
        <translation>&amp;Métodos</translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method and placement of syncronization data</source>
        <translation>Método e localização dos dados de sincronização</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Métodos</translation>
    </message>
    <message>
        <source>Metric Unit System (cm/m/m2)</source>
        <translation>Sistema métrico (cm/m/m2)</translation>
    </message>
    <message>
        <source>Min - Minutes</source>
        <translation>Min - minutos</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum to Maximum (Letters or numbers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum to Maximum (Percentage or Values)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Missing Customer</source>
        <translation>Cliente em falta</translation>
    </message>
    <message>
        <source>Missing file</source>
        <translation>Ficheiro em falta</translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Data:</source>
        <translation>Dados do modelo:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensal</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected hygienic roomtype.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected nir profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected room group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged basismodel.</source>
        <translation>Mais do que uma sala está selecionada como destino do modelo base arrastado.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged department.</source>
        <translation>Mais do que uma sala está selecionada como destino do departamento arrastado.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged quality profile.</source>
        <translation>Mais do que uma sala está selecionada como destino do perfil de qualidade arrastado.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged serviceprofile.</source>
        <translation>Mais do que uma sala está selecionada como destino do perfil de serviço arrastado.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged workplan.</source>
        <translation>Mais do que uma sala está selecionada como destino do plano de trabalho arrastado.</translation>
    </message>
    <message>
        <source>More...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move D&amp;XF Graphics</source>
        <translation>Mover gráficos D&amp;XF</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move To &amp;Back</source>
        <translation>Enviar para &amp;trás</translation>
    </message>
    <message>
        <source>Move To &amp;Front</source>
        <translation>Trazer para a &amp;frente</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move behind drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move in front of drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move selected graphics behind other graphics</source>
        <translation>Colocar os gráficos selecionados atrás dos outros</translation>
    </message>
    <message>
        <source>Move selected graphics in front of other graphics</source>
        <translation>Colocar os gráficos selecionados à frente dos outros</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving (copying) room(s) etc.</source>
        <translation>Mover (copiar) sala(s) etc.</translation>
    </message>
    <message>
        <source>Moving Object(s)</source>
        <translation>Mover objeto(s)</translation>
    </message>
    <message>
        <source>Multiselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Nã&amp;o para todos</translation>
    </message>
    <message>
        <source>NIR Hygiene Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles and Room Status Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Impurities</source>
        <translation>Impurezas NIR</translation>
    </message>
    <message>
        <source>NIR Impurity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Profiles</source>
        <translation>Perfis NIR</translation>
    </message>
    <message>
        <source>NIR Risc Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Risc Points</source>
        <translation>Pontos de risco NIR</translation>
    </message>
    <message>
        <source>NIR Room Status Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Name on report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Estreito</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>New Data Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Sub</source>
        <translation>Novo subordinado</translation>
    </message>
    <message>
        <source>New User-db</source>
        <translation>Nova base de dados de utilizadores</translation>
    </message>
    <message>
        <source>New area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next group</source>
        <translation>Grupo seguinte</translation>
    </message>
    <message>
        <source>Next level</source>
        <translation>Nível seguinte</translation>
    </message>
    <message>
        <source>Next search:	%1</source>
        <translation>Próxima procura:	%1</translation>
    </message>
    <message>
        <source>Next search:	At next pgm.start</source>
        <translation>Próxima procura:	No próximo arranque</translation>
    </message>
    <message>
        <source>Next search:	Never</source>
        <translation>Próxima procura:	Nunca</translation>
    </message>
    <message>
        <source>Next search:	Tomorrow</source>
        <translation>Próxima procura:	Amanhã</translation>
    </message>
    <message>
        <source>Next visible item</source>
        <translation>Item visível seguinte</translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No acces to %1</source>
        <translation>Sem acesso a %1</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Sem acesso</translation>
    </message>
    <message>
        <source>No blend</source>
        <translation>Sem esbatimento</translation>
    </message>
    <message>
        <source>No blending in program</source>
        <translation>Sem esbatimento no programa</translation>
    </message>
    <message>
        <source>No connection...</source>
        <translation>Sem ligação...</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No inventory, light floor</source>
        <translation>Sem inventário, pavimento ligeiro</translation>
    </message>
    <message>
        <source>No inventory, no floor</source>
        <translation>Sem inventário, sem pavimento</translation>
    </message>
    <message>
        <source>No inventory, thorough floor</source>
        <translation>Sem inventário, pavimento a fundo</translation>
    </message>
    <message>
        <source>No new program-update available!</source>
        <translation>Nenhuma nova atualização do programa disponível!</translation>
    </message>
    <message>
        <source>No recalculation</source>
        <translation>Sem recálculo</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid usersetting-file.</source>
        <translation>Nenhum ficheiro de definições do utilizador válido.</translation>
    </message>
    <message>
        <source>No work</source>
        <translation>Sem trabalho</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>No. of decimals</source>
        <translation>N.º de casas decimais</translation>
    </message>
    <message>
        <source>No. of invisible lines</source>
        <translation>N.º de linhas invisíveis</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal floor</source>
        <translation>Pavimento normal</translation>
    </message>
    <message>
        <source>Normal furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal inventory</source>
        <translation>Inventário normal</translation>
    </message>
    <message>
        <source>Not counted at this point</source>
        <translation>Não contado neste ponto</translation>
    </message>
    <message>
        <source>Not default font!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not implemented!</source>
        <translation>Não implementado!</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>Não mostrado</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Note &amp; Log Options.........</source>
        <translation>Opções de notas &amp; registo.........</translation>
    </message>
    <message>
        <source>Note &amp; Log options</source>
        <translation>Opções de notas &amp; registo</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Notes-tab visible?</source>
        <translation>Separador de notas visível?</translation>
    </message>
    <message>
        <source>Num and Caps lock's current status</source>
        <translation>Estado atual de Num Lock e Caps Lock</translation>
    </message>
    <message>
        <source>Num lock: ON</source>
        <translation>Num Lock: LIGADO</translation>
    </message>
    <message>
        <source>Num/Caps: OFF</source>
        <translation>Num/Caps: DESLIGADO</translation>
    </message>
    <message>
        <source>Num/Caps: ON</source>
        <translation>Num/Caps: LIGADO</translation>
    </message>
    <message>
        <source>Num/Caps: XXX</source>
        <translation>Num/Caps: XXX</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK !</source>
        <translation>OK !</translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ob&amp;jects</source>
        <translation>Ob&amp;jetos</translation>
    </message>
    <message>
        <source>Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object / method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Details...</source>
        <translation>Detalhes do objeto...</translation>
    </message>
    <message>
        <source>Object Sets</source>
        <translation>Conjuntos de objetos</translation>
    </message>
    <message>
        <source>Object could not be inserted here!</source>
        <translation>Não foi possível inserir o objeto aqui!</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Nome do objeto:</translation>
    </message>
    <message>
        <source>Object selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>On creating customer, suggest setting data relations</source>
        <translation>Ao criar um cliente, sugerir as relações de dados</translation>
    </message>
    <message>
        <source>One or more programcodes is incorrect.&#13;
Please correct before you can save data.&#13;
&#13;
This could be caused due to earlier changed periodconnection&#13;
on the customers.</source>
        <translation>Um ou mais códigos de programa estão incorretos.&#13;
Corrija-os antes de poder guardar os dados.&#13;
&#13;
Isto pode dever-se a uma ligação de período alterada anteriormente&#13;
nos clientes.</translation>
    </message>
    <message>
        <source>Online update</source>
        <translation>Atualização online</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open Graphics File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open selected database</source>
        <translation>Abrir a base de dados selecionada</translation>
    </message>
    <message>
        <source>Opening Database</source>
        <translation>A abrir a base de dados</translation>
    </message>
    <message>
        <source>Operation falure</source>
        <translation>Falha na operação</translation>
    </message>
    <message>
        <source>Operation not allowed on sorted list</source>
        <translation>Operação não permitida numa lista ordenada</translation>
    </message>
    <message>
        <source>Operations with daily frequencies, will be executed in these periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optio&amp;ns ...</source>
        <translation>Op&amp;ções ...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Ord.days / Holidays / Total weeks</source>
        <translation>Dias úteis / feriados / total de semanas</translation>
    </message>
    <message>
        <source>Organization ID:</source>
        <translation>ID da organização:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Other Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Options.........</source>
        <translation>Outras opções.........</translation>
    </message>
    <message>
        <source>Other color....</source>
        <translation>Outra cor....</translation>
    </message>
    <message>
        <source>Other filepath information:</source>
        <translation>Outras informações de caminhos:</translation>
    </message>
    <message>
        <source>Other functions</source>
        <translation>Outras funções</translation>
    </message>
    <message>
        <source>Other programs:</source>
        <translation>Outros programas:</translation>
    </message>
    <message>
        <source>Other work, type 1</source>
        <translation>Outro trabalho, tipo 1</translation>
    </message>
    <message>
        <source>Other work, type 2</source>
        <translation>Outro trabalho, tipo 2</translation>
    </message>
    <message>
        <source>Other work, type 3</source>
        <translation>Outro trabalho, tipo 3</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Exterior</translation>
    </message>
    <message>
        <source>Outdoor Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdoor work</source>
        <translation>Trabalho exterior</translation>
    </message>
    <message>
        <source>Outdoor_x</source>
        <translation>Exterior</translation>
    </message>
    <message>
        <source>Outside (not between)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;atterns</source>
        <translation>Pad&amp;rões</translation>
    </message>
    <message>
        <source>PDA / Folder name</source>
        <translation>PDA / nome da pasta</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRINT SCREEN: %1</source>
        <translation>IMPRIMIR ECRÃ: %1</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Página 1</translation>
    </message>
    <message>
        <source>Page 2</source>
        <translation>Página 2</translation>
    </message>
    <message>
        <source>Page setup...</source>
        <translation>Configurar página...</translation>
    </message>
    <message>
        <source>Pane(L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pane(M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pane(S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paradox</source>
        <translation>Paradox</translation>
    </message>
    <message>
        <source>Parameter texts and standard values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Error !</source>
        <translation>Erro de palavra-passe !</translation>
    </message>
    <message>
        <source>Password should have a minimum length of %1 characters.  Please try again.</source>
        <translation>A palavra-passe deve ter pelo menos %1 caracteres.  Tente novamente.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Type X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern cannot be modified!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Sync</source>
        <translation>Pausar sincronização</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Período 1</translation>
    </message>
    <message>
        <source>Period 1 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Período 2</translation>
    </message>
    <message>
        <source>Period 2 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Período 3</translation>
    </message>
    <message>
        <source>Period 3 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic 1</source>
        <translation>Periódico 1</translation>
    </message>
    <message>
        <source>Periodic 1 Work</source>
        <translation>Trabalho periódico 1</translation>
    </message>
    <message>
        <source>Periodic 2</source>
        <translation>Periódico 2</translation>
    </message>
    <message>
        <source>Periodic 2 Work</source>
        <translation>Trabalho periódico 2</translation>
    </message>
    <message>
        <source>Periodic/Spring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic/Spring cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodtype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Pessoal</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Pessoas</translation>
    </message>
    <message>
        <source>Persons (ex. students, workplaces)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pgm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pgm. codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physicals characteristics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictogram</source>
        <translation>Pictograma</translation>
    </message>
    <message>
        <source>Pictogram colors</source>
        <translation>Cores dos pictogramas</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planning Symbols</source>
        <translation>Símbolos de planeamento</translation>
    </message>
    <message>
        <source>Planning Symbols.........</source>
        <translation>Símbolos de planeamento.........</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Planos</translation>
    </message>
    <message>
        <source>Plantype %1</source>
        <translation>Tipo de plano %1</translation>
    </message>
    <message>
        <source>Platform info:</source>
        <translation>Info da plataforma:</translation>
    </message>
    <message>
        <source>Please be aware that these settings are set back to their&#13;
original state at program restart.</source>
        <translation>Tenha em atenção que estas definições voltam ao seu&#13;
estado original ao reiniciar o programa.</translation>
    </message>
    <message>
        <source>Please enter ID and Password.</source>
        <translation>Introduza o ID e a palavra-passe.</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the free text stringpart you want to DELETE from all the selected levels:</source>
        <translation>Introduza a parte do texto livre que pretende ELIMINAR de todos os níveis selecionados:</translation>
    </message>
    <message>
        <source>Please enter the free text you want to add to all the selected levels:</source>
        <translation>Introduza o texto livre que pretende adicionar a todos os níveis selecionados:</translation>
    </message>
    <message>
        <source>Please enter the note stringpart you want to DELETE from all the selected levels:</source>
        <translation>Introduza a parte da nota que pretende ELIMINAR de todos os níveis selecionados:</translation>
    </message>
    <message>
        <source>Please enter the note you want to add to all the selected levels:</source>
        <translation>Introduza a nota que pretende adicionar a todos os níveis selecionados:</translation>
    </message>
    <message>
        <source>Please reduce the amount to be able to select additional information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait, while loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Policy Editor</source>
        <translation>Editor de políticas</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pr&amp;int Sections</source>
        <translation>Secções de &amp;impressão</translation>
    </message>
    <message>
        <source>Prepare for update import (Workstate: "Unknown")</source>
        <translation>Preparar para importação de atualização (estado de trabalho: "Desconhecido")</translation>
    </message>
    <message>
        <source>Preparing data...    Please wait....</source>
        <translation>A preparar os dados...    Aguarde....</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous group</source>
        <translation>Grupo anterior</translation>
    </message>
    <message>
        <source>Previous level</source>
        <translation>Nível anterior</translation>
    </message>
    <message>
        <source>Previous visible item</source>
        <translation>Item visível anterior</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print &amp;Bulk/Multiselected to PDF ...</source>
        <translation>Imprimir vários &amp;selecionados para PDF ...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view ...</source>
        <translation>Pré-&amp;visualizar ...</translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print selected list items to individual PDF files</source>
        <translation>Imprimir os itens de lista selecionados em ficheiros PDF individuais</translation>
    </message>
    <message>
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prioritizing Task(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problemdomain Translate File</source>
        <translation>Ficheiro de tradução do domínio</translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Version: %1</source>
        <translation>Versão do produto: %1</translation>
    </message>
    <message>
        <source>Production, #/hour</source>
        <translation>Produção, #/hora</translation>
    </message>
    <message>
        <source>Production, #/hour (average daily)</source>
        <translation>Produção, #/hora (média diária)</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Program Symbols</source>
        <translation>Símbolos de programa</translation>
    </message>
    <message>
        <source>Program Symbols.........</source>
        <translation>Símbolos de programa.........</translation>
    </message>
    <message>
        <source>Program location:</source>
        <translation>Localização do programa:</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program-update is available.&#13;
&#13;
Update now?</source>
        <translation>Está disponível uma atualização do programa.&#13;
&#13;
Atualizar agora?</translation>
    </message>
    <message>
        <source>Programcode Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programcode Descriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programcodes (P&amp;1: xxx) ...</source>
        <translation>Códigos de programa (P&amp;1: xxx) ...</translation>
    </message>
    <message>
        <source>Programcodes (P&amp;2: xxx) ...</source>
        <translation>Códigos de programa (P&amp;2: xxx) ...</translation>
    </message>
    <message>
        <source>Programcodes (P&amp;3: xxx) ...</source>
        <translation>Códigos de programa (P&amp;3: xxx) ...</translation>
    </message>
    <message>
        <source>Programfiles:</source>
        <translation>Ficheiros do programa:</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Property &amp;Layout ...</source>
        <translation>Esquema de propr&amp;iedades ...</translation>
    </message>
    <message>
        <source>Property layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Quality Inspection:</source>
        <translation>Inspeção de qualidade:</translation>
    </message>
    <message>
        <source>Quality Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Profile Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Profiles</source>
        <translation>Perfis de qualidade</translation>
    </message>
    <message>
        <source>Quality inspection</source>
        <translation>Inspeção de qualidade</translation>
    </message>
    <message>
        <source>Quality profile</source>
        <translation>Perfil de qualidade</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>REVERT - Acceptance is outside selected range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>Read about the new feautres on Brinlow's homepage.&#13;
These information will be updated frequently.</source>
        <translation>Leia sobre as novas funcionalidades na página da Brinlow.&#13;
Estas informações são atualizadas com frequência.</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Leitura/escrita</translation>
    </message>
    <message>
        <source>Reading ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rec ID      :%1&#13;
&#13;
User ID     :%2&#13;
Level       :%3</source>
        <translation>ID do registo :%1&#13;
&#13;
ID do utilizador :%2&#13;
Nível       :%3</translation>
    </message>
    <message>
        <source>Rec&amp;alculate Basis Models ...</source>
        <translation>Rec&amp;alcular modelos base ...</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate Actual &amp;Level ...</source>
        <translation>Recalcular &amp;nível atual ...</translation>
    </message>
    <message>
        <source>Recalculate area from drawing data on selected room(s)</source>
        <translation>Recalcular a área a partir dos dados de desenho da(s) sala(s) selecionada(s)</translation>
    </message>
    <message>
        <source>Recalculate from CAD</source>
        <translation>Recalcular a partir do CAD</translation>
    </message>
    <message>
        <source>Recalculation functionality</source>
        <translation>Funcionalidade de recálculo</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall Basis Model Info</source>
        <translation>Recuperar informação do modelo base</translation>
    </message>
    <message>
        <source>Recall Floor Methods</source>
        <translation>Recuperar métodos de pavimento</translation>
    </message>
    <message>
        <source>Recall Service Profile Info</source>
        <translation>Recuperar informação do perfil de serviço</translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recieve</source>
        <translation>Receber</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Refresh Interval</source>
        <translation>Intervalo de atualização</translation>
    </message>
    <message>
        <source>Refresh Interval (0: Info are NOT send to other users)</source>
        <translation>Intervalo de atualização (0: a info NÃO é enviada a outros utilizadores)</translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh-/actionbar. Enable/disable by clicking on it or change settings in the userbased options.</source>
        <translation>Barra de atualização/ações. Ative/desative clicando nela ou altere as definições nas opções do utilizador.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Região</translation>
    </message>
    <message>
        <source>Region number</source>
        <translation>Número da região</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regiões</translation>
    </message>
    <message>
        <source>Reject room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejection Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejection conditions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remain in creationmode, until escape/cancel...</source>
        <translation>Permanecer no modo de criação até Esc/cancelar...</translation>
    </message>
    <message>
        <source>Remote Guest</source>
        <translation>Convidado remoto</translation>
    </message>
    <message>
        <source>Remote Guest ???</source>
        <translation>Convidado remoto ???</translation>
    </message>
    <message>
        <source>Remote Service</source>
        <translation>Assistência remota</translation>
    </message>
    <message>
        <source>Remove Unique ID Dublets</source>
        <translation>Remover duplicados de ID único</translation>
    </message>
    <message>
        <source>Renumber indexes on selected levels</source>
        <translation>Renumerar índices nos níveis selecionados</translation>
    </message>
    <message>
        <source>Repair Customer Database (Current)</source>
        <translation>Reparar base de dados de clientes (atual)</translation>
    </message>
    <message>
        <source>Repair Database</source>
        <translation>Reparar base de dados</translation>
    </message>
    <message>
        <source>Repair User Database (Current)</source>
        <translation>Reparar base de dados de utilizadores (atual)</translation>
    </message>
    <message>
        <source>Repair customer-database?</source>
        <translation>Reparar a base de dados de clientes?</translation>
    </message>
    <message>
        <source>Repair user-database?</source>
        <translation>Reparar a base de dados de utilizadores?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace all elements</source>
        <translation>Substituir todos os elementos</translation>
    </message>
    <message>
        <source>Replace the element</source>
        <translation>Substituir o elemento</translation>
    </message>
    <message>
        <source>Report Drawings</source>
        <translation>Desenhos de relatório</translation>
    </message>
    <message>
        <source>Report Layouts:</source>
        <translation>Esquemas de relatório:</translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Icon State</source>
        <translation>Repor estado do ícone</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Repor tempo</translation>
    </message>
    <message>
        <source>Reset Time On Selected Customer</source>
        <translation>Repor o tempo do cliente selecionado</translation>
    </message>
    <message>
        <source>Reset Time On Selected Level</source>
        <translation>Repor o tempo do nível selecionado</translation>
    </message>
    <message>
        <source>Reset all option setup to default</source>
        <translation>Repor todas as opções para as predefinições</translation>
    </message>
    <message>
        <source>Reset all option setup...</source>
        <translation>Repor todas as opções...</translation>
    </message>
    <message>
        <source>Reset colors to DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Repor palavra-passe</translation>
    </message>
    <message>
        <source>Reset password for user %1</source>
        <translation>Repor palavra-passe do utilizador %1</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Repor definições</translation>
    </message>
    <message>
        <source>Reset text anchor on selected room(s)</source>
        <translation>Repor a âncora de texto da(s) sala(s) selecionada(s)</translation>
    </message>
    <message>
        <source>Reset the time and cost figures of "%1" and all levels below? Nothing is recalculated.</source>
        <translation>Repor os valores de tempo e custo de "%1" e de todos os níveis abaixo? Nada é recalculado.</translation>
    </message>
    <message>
        <source>Reset the time and cost figures of "%1"? Nothing is recalculated.</source>
        <translation>Repor os valores de tempo e custo de "%1"? Nada é recalculado.</translation>
    </message>
    <message>
        <source>Resetting a password requires today's code from Brinlow.&#13;
Do you want to continue?&#13;
&#13;
Support number: %1</source>
        <translation>Repor uma palavra-passe requer o código do dia da Brinlow.&#13;
Pretende continuar?&#13;
&#13;
Número de suporte: %1</translation>
    </message>
    <message>
        <source>Resetting password</source>
        <translation>Reposição da palavra-passe</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Sync</source>
        <translation>Retomar sincronização</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>Revisto</translation>
    </message>
    <message>
        <source>Risc Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Groups</source>
        <translation>Grupos de salas</translation>
    </message>
    <message>
        <source>Room Texts</source>
        <translation>Textos de sala</translation>
    </message>
    <message>
        <source>Room drawing texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room number</source>
        <translation>Número da sala</translation>
    </message>
    <message>
        <source>Room texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Salas</translation>
    </message>
    <message>
        <source>Rooms Untouchable</source>
        <translation>Salas intocáveis</translation>
    </message>
    <message>
        <source>Rooms could not be made from DXF layer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms were made from the layers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rodar</translation>
    </message>
    <message>
        <source>Rts input flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runtime settings</source>
        <translation>Definições de execução</translation>
    </message>
    <message>
        <source>Runtime settings.........</source>
        <translation>Definições de execução.........</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elect Period</source>
        <translation>Selecionar &amp;período</translation>
    </message>
    <message>
        <source>S/C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEARCH ALL</source>
        <translation>PROCURAR EM TUDO</translation>
    </message>
    <message>
        <source>SQL Server</source>
        <translation>SQL Server</translation>
    </message>
    <message>
        <source>SQL Version Related Options</source>
        <translation>Opções relativas à versão SQL</translation>
    </message>
    <message>
        <source>STOP !</source>
        <translation>PARE !</translation>
    </message>
    <message>
        <source>Sa&amp;laries ...</source>
        <translation>&amp;Salários ...</translation>
    </message>
    <message>
        <source>Salary...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Taking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save   </source>
        <translation>Guardar   </translation>
    </message>
    <message>
        <source>Save Adress data</source>
        <translation>Guardar dados da morada</translation>
    </message>
    <message>
        <source>Save Contact data</source>
        <translation>Guardar dados do contacto</translation>
    </message>
    <message>
        <source>Save Object data</source>
        <translation>Guardar dados do objeto</translation>
    </message>
    <message>
        <source>Save To QuickRef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all changes to option values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save category informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save object</source>
        <translation>Guardar objeto</translation>
    </message>
    <message>
        <source>Save search list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save search profile,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save supplementary time informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to quick ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to view ref. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale 10%</source>
        <translation>Escalar 10%</translation>
    </message>
    <message>
        <source>Scale 100 %</source>
        <translation>Escalar 100 %</translation>
    </message>
    <message>
        <source>Scale 15%</source>
        <translation>Escalar 15%</translation>
    </message>
    <message>
        <source>Scale 25%</source>
        <translation>Escalar 25%</translation>
    </message>
    <message>
        <source>Scale 5%</source>
        <translation>Escalar 5%</translation>
    </message>
    <message>
        <source>Scale 50%</source>
        <translation>Escalar 50%</translation>
    </message>
    <message>
        <source>Scale 7,5%</source>
        <translation>Escalar 7,5%</translation>
    </message>
    <message>
        <source>Scale By Ruler (Selected Drawingparts)</source>
        <translation>Escalar com régua (partes de desenho selecionadas)</translation>
    </message>
    <message>
        <source>Scale Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Level Graphics</source>
        <translation>Escalar gráficos de nível</translation>
    </message>
    <message>
        <source>Scale Marked Drawing Parts</source>
        <translation>Escalar partes de desenho marcadas</translation>
    </message>
    <message>
        <source>Scale Selected Level Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale level graphics</source>
        <translation>Escala os gráficos de nível</translation>
    </message>
    <message>
        <source>Scale selected drawing parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Search list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Resultado da procura</translation>
    </message>
    <message>
        <source>Search value is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary info-tab visible?</source>
        <translation>Separador de info secundária visível?</translation>
    </message>
    <message>
        <source>Section Layouts</source>
        <translation>Esquemas de secção</translation>
    </message>
    <message>
        <source>Section layout list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Select "TabCon" Driver or Communication port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecionar t&amp;udo</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Select All &amp;Visible Rooms</source>
        <translation>Selecionar todas as salas &amp;visíveis</translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Selecionar base de dados</translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Nested Building Floors From Current Selection</source>
        <translation>Selecionar pisos de edifício subordinados a partir da seleção atual</translation>
    </message>
    <message>
        <source>Select Nested Buildings From Current Selection</source>
        <translation>Selecionar edifícios subordinados a partir da seleção atual</translation>
    </message>
    <message>
        <source>Select Nested Customers From Current Selection</source>
        <translation>Selecionar clientes subordinados a partir da seleção atual</translation>
    </message>
    <message>
        <source>Select Nested Spaces From Current Selection</source>
        <translation>Selecionar salas subordinadas a partir da seleção atual</translation>
    </message>
    <message>
        <source>Select Only ACTIVE Rooms (Reduce Current Selection)</source>
        <translation>Selecionar só salas ATIVAS (reduzir a seleção atual)</translation>
    </message>
    <message>
        <source>Select Only INACTIVE Rooms (Reduce Current Selection)</source>
        <translation>Selecionar só salas INATIVAS (reduzir a seleção atual)</translation>
    </message>
    <message>
        <source>Select Only Rooms (Reduce Current Selection)</source>
        <translation>Selecionar só salas (reduzir a seleção atual)</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a directory for customers documents</source>
        <translation>Selecione uma pasta para os documentos dos clientes</translation>
    </message>
    <message>
        <source>Select a directory for customers images/pictures</source>
        <translation>Selecione uma pasta para as imagens/fotografias dos clientes</translation>
    </message>
    <message>
        <source>Select a filename format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select actual period</source>
        <translation>Selecionar o período atual</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all failed: %1</source>
        <translation>Falha ao selecionar tudo: %1</translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select as default/used digitizer</source>
        <translation>Selecionar como digitalizador predefinido/usado</translation>
    </message>
    <message>
        <source>Select information:</source>
        <translation>Selecionar informação:</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Selecionar idioma</translation>
    </message>
    <message>
        <source>Select search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the checkmark(s) needed for acceptance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the path for Kalvoras system files.</source>
        <translation>Selecione o caminho dos ficheiros do sistema do Kalvora.</translation>
    </message>
    <message>
        <source>Select the path for Kalvoras user files.</source>
        <translation>Selecione o caminho dos ficheiros de utilizador do Kalvora.</translation>
    </message>
    <message>
        <source>Select the rejection point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the rejection values on checkmark(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selecionados</translation>
    </message>
    <message>
        <source>Selected Worktype and Cleaning Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected and above in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected and below in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected room(s) (on drawing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends information from general and advanced tab-sheet to the selected com-port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seperate Tri&amp;m Time</source>
        <translation>Tempo de retoque sep&amp;arado</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serviço</translation>
    </message>
    <message>
        <source>Service Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Profile Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Profiles</source>
        <translation>Perfis de serviço</translation>
    </message>
    <message>
        <source>Service level</source>
        <translation>Nível de serviço</translation>
    </message>
    <message>
        <source>Service profile-tab visible?</source>
        <translation>Separador de perfil de serviço visível?</translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Alternate SQL User-DB Name</source>
        <translation>Definir nome alternativo da base de dados de utilizadores SQL</translation>
    </message>
    <message>
        <source>Set data on level while selecting a basismodel.</source>
        <translation>Definir dados no nível ao selecionar um modelo base.</translation>
    </message>
    <message>
        <source>Set data on level while selecting a service profile.</source>
        <translation>Definir dados no nível ao selecionar um perfil de serviço.</translation>
    </message>
    <message>
        <source>Set digitizer buttons</source>
        <translation>Definir botões do digitalizador</translation>
    </message>
    <message>
        <source>Set floortype and methods (on new levels)</source>
        <translation>Definir tipo de pavimento e métodos (em níveis novos)</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set/change NIR hygiene profiles.</source>
        <translation>Definir/alterar perfis de higiene NIR.</translation>
    </message>
    <message>
        <source>Set/change frequency profiles.</source>
        <translation>Definir/alterar perfis de frequência.</translation>
    </message>
    <message>
        <source>Set/change furnish level</source>
        <translation>Definir/alterar nível de mobiliário</translation>
    </message>
    <message>
        <source>Set/change hygienic roomtype.</source>
        <translation>Definir/alterar tipo de sala higiénica.</translation>
    </message>
    <message>
        <source>Set/change name.</source>
        <translation>Definir/alterar nome.</translation>
    </message>
    <message>
        <source>Set/change parameter values.</source>
        <translation>Definir/alterar valores de parâmetros.</translation>
    </message>
    <message>
        <source>Set/change programcodes.</source>
        <translation>Definir/alterar códigos de programa.</translation>
    </message>
    <message>
        <source>Set/change quality profile.</source>
        <translation>Definir/alterar perfil de qualidade.</translation>
    </message>
    <message>
        <source>Set/change serviceprofile id.</source>
        <translation>Definir/alterar id do perfil de serviço.</translation>
    </message>
    <message>
        <source>Set/change shortname.</source>
        <translation>Definir/alterar nome abreviado.</translation>
    </message>
    <message>
        <source>Set/change window parameter values.</source>
        <translation>Definir/alterar valores de parâmetros de janela.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Settings, User related</source>
        <translation>Definições, relacionadas com o utilizador</translation>
    </message>
    <message>
        <source>Several</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sho&amp;w text on toolbar buttons</source>
        <translation>Mostrar &amp;texto nos botões da barra</translation>
    </message>
    <message>
        <source>Short name</source>
        <translation>Nome abreviado</translation>
    </message>
    <message>
        <source>Short/Column Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Should levels with workstate "New" keep this state?</source>
        <translation>Os níveis com estado de trabalho "Novo" devem manter este estado?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Info Icons</source>
        <translation>Mostrar ícones de informação</translation>
    </message>
    <message>
        <source>Show Level Icons</source>
        <translation>Mostrar ícones de nível</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Related Images</source>
        <translation>Mostrar imagens relacionadas</translation>
    </message>
    <message>
        <source>Show Text As</source>
        <translation>Mostrar texto como</translation>
    </message>
    <message>
        <source>Show Time/&amp;Costs As</source>
        <translation>Mostrar tempo/c&amp;ustos como</translation>
    </message>
    <message>
        <source>Show Time/Costs As</source>
        <translation>Mostrar tempo/custos como</translation>
    </message>
    <message>
        <source>Show Workstate Icons</source>
        <translation>Mostrar ícones de estado de trabalho</translation>
    </message>
    <message>
        <source>Show a 'null char', if value is zero.</source>
        <translation>Mostrar um 'carácter nulo' se o valor for zero.</translation>
    </message>
    <message>
        <source>Show a warning symbol on customer options icon</source>
        <translation>Mostrar um símbolo de aviso no ícone das opções do cliente</translation>
    </message>
    <message>
        <source>Show all grids</source>
        <translation>Mostrar todas as grelhas</translation>
    </message>
    <message>
        <source>Show all tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show grid_x</source>
        <translation>Mostrar grelha</translation>
    </message>
    <message>
        <source>Show guidelines</source>
        <translation>Mostrar guias</translation>
    </message>
    <message>
        <source>Show hints in listview.</source>
        <translation>Mostrar dicas na vista de lista.</translation>
    </message>
    <message>
        <source>Show hours, even if it's value is zero.</source>
        <translation>Mostrar horas, mesmo que o valor seja zero.</translation>
    </message>
    <message>
        <source>Show info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show latest revision history ...</source>
        <translation>Mostrar o histórico de versões mais recente ...</translation>
    </message>
    <message>
        <source>Show not painted grids</source>
        <translation>Mostrar grelhas não pintadas</translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show painted grids</source>
        <translation>Mostrar grelhas pintadas</translation>
    </message>
    <message>
        <source>Show popup warning</source>
        <translation>Mostrar aviso em janela pop-up</translation>
    </message>
    <message>
        <source>Show revision</source>
        <translation>Mostrar histórico de versões</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Mostrar segundos</translation>
    </message>
    <message>
        <source>Show syncronization folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show warning by flashing customer options icon</source>
        <translation>Mostrar aviso fazendo piscar o ícone das opções do cliente</translation>
    </message>
    <message>
        <source>Show x and y axis</source>
        <translation>Mostrar eixos x e y</translation>
    </message>
    <message>
        <source>Shown Trim &amp;Rounds</source>
        <translation>&amp;Rondas de retoque mostradas</translation>
    </message>
    <message>
        <source>Shown data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown trim round&#13;
(Use [Shift]+button to multiselect)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutting Down...</source>
        <translation>A encerrar...</translation>
    </message>
    <message>
        <source>Sight cursor</source>
        <translation>Cursor de mira</translation>
    </message>
    <message>
        <source>Simple calculation data, minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple time-based data</source>
        <translation>Dados simples baseados em tempo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size %1 pt</source>
        <translation>Tamanho %1 pt</translation>
    </message>
    <message>
        <source>Slet Alle Objekter</source>
        <translation>Eliminar todos os objetos</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to guidelines</source>
        <translation>Ajustar às guias</translation>
    </message>
    <message>
        <source>Some of the connections between the customer and the key figures are missing!</source>
        <translation>Faltam algumas ligações entre o cliente e os indicadores!</translation>
    </message>
    <message>
        <source>Some settings needed for calulating customer are missing.</source>
        <translation>Faltam algumas definições necessárias para calcular o cliente.</translation>
    </message>
    <message>
        <source>Sort by &amp;Index</source>
        <translation>Ordenar por &amp;índice</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>Ordenar por &amp;nome</translation>
    </message>
    <message>
        <source>Sort by &amp;Number</source>
        <translation>Ordenar por n&amp;úmero</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Sala</translation>
    </message>
    <message>
        <source>Space Group</source>
        <translation>Grupo de salas</translation>
    </message>
    <message>
        <source>Space Part</source>
        <translation>Parte da sala</translation>
    </message>
    <message>
        <source>Spanis&amp;h</source>
        <translation>&amp;Espanhol</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spring Cleaning Work</source>
        <translation>Trabalho de limpeza geral</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Limpeza geral</translation>
    </message>
    <message>
        <source>Square cursor</source>
        <translation>Cursor quadrado</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard setting</source>
        <translation>Definição padrão</translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Hour: %1&#13;End Hour: %2</source>
        <translation>Hora de início: %1&#13;Hora de fim: %2</translation>
    </message>
    <message>
        <source>Starting basismodel recalc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status for shown data</source>
        <translation>Estado dos dados mostrados</translation>
    </message>
    <message>
        <source>Status&amp;bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>Status...........</source>
        <translation>Estado...........</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Estado: %1</translation>
    </message>
    <message>
        <source>Std.Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stratification Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation>A lista de cadeias não permite duplicados</translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest recalculate while changing customer options</source>
        <translation>Sugerir recálculo ao alterar opções do cliente</translation>
    </message>
    <message>
        <source>Sum details, own</source>
        <translation>Detalhes de soma, próprios</translation>
    </message>
    <message>
        <source>Sum details, total</source>
        <translation>Detalhes de soma, total</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervisor</translation>
    </message>
    <message>
        <source>Supplementary Time</source>
        <translation>Tempo suplementar</translation>
    </message>
    <message>
        <source>Supplementary Time Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Soil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol layers</source>
        <translation>Camadas de símbolos</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Symbols And Characters</source>
        <translation>Símbolos e caracteres</translation>
    </message>
    <message>
        <source>Symbols And Characters.........</source>
        <translation>Símbolos e caracteres.........</translation>
    </message>
    <message>
        <source>Sync data with external source ...</source>
        <translation>Sincronizar dados com fonte externa ...</translation>
    </message>
    <message>
        <source>Syncronization Settings</source>
        <translation>Definições de sincronização</translation>
    </message>
    <message>
        <source>Syncronization method</source>
        <translation>Método de sincronização</translation>
    </message>
    <message>
        <source>Syncronize Settings</source>
        <translation>Sincronizar definições</translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System &amp; Database Options</source>
        <translation>Opções de sistema &amp; base de dados</translation>
    </message>
    <message>
        <source>System &amp;Information ...</source>
        <translation>Informações do &amp;sistema ...</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informações do sistema</translation>
    </message>
    <message>
        <source>System Information...</source>
        <translation>Informações do sistema...</translation>
    </message>
    <message>
        <source>System Options - Digitizer Settings.......</source>
        <translation>Opções do sistema - definições do digitalizador.......</translation>
    </message>
    <message>
        <source>System Options - Other.........</source>
        <translation>Opções do sistema - outros.........</translation>
    </message>
    <message>
        <source>System Options.........</source>
        <translation>Opções do sistema.........</translation>
    </message>
    <message>
        <source>System Settings:</source>
        <translation>Definições do sistema:</translation>
    </message>
    <message>
        <source>System data file is missing !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System files</source>
        <translation>Ficheiros do sistema</translation>
    </message>
    <message>
        <source>System files location</source>
        <translation>Localização dos ficheiros do sistema</translation>
    </message>
    <message>
        <source>System files location:</source>
        <translation>Localização dos ficheiros do sistema:</translation>
    </message>
    <message>
        <source>System files path information</source>
        <translation>Informação do caminho dos ficheiros do sistema</translation>
    </message>
    <message>
        <source>System options</source>
        <translation>Opções do sistema</translation>
    </message>
    <message>
        <source>System relation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ime Table ...</source>
        <translation>&amp;Tabela de tempos ...</translation>
    </message>
    <message>
        <source>T1:  Secondary info tab</source>
        <translation>T1:  separador Info secundária</translation>
    </message>
    <message>
        <source>T2:  Floor info tab</source>
        <translation>T2:  separador Info de pavimento</translation>
    </message>
    <message>
        <source>T3:  Service profile tab</source>
        <translation>T3:  separador Perfil de serviço</translation>
    </message>
    <message>
        <source>T4:  Adresses tab</source>
        <translation>T4:  separador Moradas</translation>
    </message>
    <message>
        <source>T5:  Contacts tab</source>
        <translation>T5:  separador Contactos</translation>
    </message>
    <message>
        <source>T6:  Notes tab</source>
        <translation>T6:  separador Notas</translation>
    </message>
    <message>
        <source>Task based cost data</source>
        <translation>Dados de custo por tarefa</translation>
    </message>
    <message>
        <source>Task based time data</source>
        <translation>Dados de tempo por tarefa</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipa</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Equipas</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>Template files location:</source>
        <translation>Localização dos ficheiros de modelo:</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Functions (&amp;QX)</source>
        <translation>Funções de teste (&amp;QX)</translation>
    </message>
    <message>
        <source>Test Functions 2023</source>
        <translation>Funções de teste 2023</translation>
    </message>
    <message>
        <source>Test Funktions (QX OLD)</source>
        <translation>Funções de teste (QX ANTIGAS)</translation>
    </message>
    <message>
        <source>Test ZVR Cloud</source>
        <translation>Testar ZVR Cloud</translation>
    </message>
    <message>
        <source>Test area</source>
        <translation>Área de teste</translation>
    </message>
    <message>
        <source>Test of the digitizer settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Text After:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Before:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Layout</source>
        <translation>Esquema de texto</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Tamanho do texto</translation>
    </message>
    <message>
        <source>Text layouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texts Grouped</source>
        <translation>Textos agrupados</translation>
    </message>
    <message>
        <source>Texts and sorting</source>
        <translation>Textos e ordenação</translation>
    </message>
    <message>
        <source>Texts and sorting.........</source>
        <translation>Textos e ordenação.........</translation>
    </message>
    <message>
        <source>Texts, long</source>
        <translation>Textos, longos</translation>
    </message>
    <message>
        <source>Texts, partly short</source>
        <translation>Textos, parcialmente curtos</translation>
    </message>
    <message>
        <source>Texts. short</source>
        <translation>Textos. curtos</translation>
    </message>
    <message>
        <source>The "quick guide" file is missing.&#13;
&#13;
Please contact Brinlow.&#13;
&#13;
(%1)</source>
        <translation>O ficheiro do "guia rápido" está em falta.&#13;
&#13;
Contacte a Brinlow.&#13;
&#13;
(%1)</translation>
    </message>
    <message>
        <source>The Customer Database Do NOT exist&#13;
Please Select Another&#13;
&#13;
Database: %1</source>
        <translation>A base de dados de clientes NÃO existe&#13;
Selecione outra&#13;
&#13;
Base de dados: %1</translation>
    </message>
    <message>
        <source>The Help features are not implementet in the program, yet&#13;
Please use the manual, provided from the main menu [Help] -&gt; [Manual...]</source>
        <translation>As funcionalidades de ajuda ainda não estão implementadas no programa&#13;
Use o manual no menu principal [Ajuda] -&gt; [Manual...]</translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change cannot be undone while data are being stored.&#13;
Please try again.</source>
        <translation>A alteração não pode ser anulada enquanto os dados são guardados.&#13;
Tente novamente.</translation>
    </message>
    <message>
        <source>The code of the day was incorrect</source>
        <translation>O código do dia estava incorreto</translation>
    </message>
    <message>
        <source>The connection to userdatabase have been changed.&#13;
The program have to restart...</source>
        <translation>A ligação à base de dados de utilizadores foi alterada.&#13;
O programa tem de reiniciar...</translation>
    </message>
    <message>
        <source>The current time</source>
        <translation>O tempo atual (hora)</translation>
    </message>
    <message>
        <source>The current user have DO NOT have access to key figures.
&#13;This include details about time and costs.
&#13;Therefore these data are not visible.</source>
        <translation>O utilizador atual NÃO tem acesso aos indicadores.
&#13;Isto inclui detalhes sobre tempo e custos.
&#13;Por isso estes dados não são visíveis.</translation>
    </message>
    <message>
        <source>The element already exists.</source>
        <translation>O elemento já existe.</translation>
    </message>
    <message>
        <source>The error can occur when an owner of an object is deleted.</source>
        <translation>O erro pode ocorrer quando o proprietário de um objeto é eliminado.</translation>
    </message>
    <message>
        <source>The font "%1" cannot be deleted: the room text "%2" of "%3" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The index is not unique.&#13;
Please select another to save data.</source>
        <translation>O índice não é único.&#13;
Selecione outro para guardar os dados.</translation>
    </message>
    <message>
        <source>The manual file is missing.&#13;
&#13;
Please contact Brinlow.&#13;
&#13;
(%1)</source>
        <translation>O ficheiro do manual está em falta.&#13;
&#13;
Contacte a Brinlow.&#13;
&#13;
(%1)</translation>
    </message>
    <message>
        <source>The number of used backup sets. While using the Database Repair Tool, starting it, will create a backup of the selected database. Depending on the amount selected here, the system will create a new or overwrite a allready created backup set.</source>
        <translation>O número de conjuntos de cópias de segurança usados. Ao iniciar a ferramenta de reparação da base de dados, é criada uma cópia da base de dados selecionada. Consoante a quantidade aqui escolhida, o sistema cria um novo conjunto ou substitui um já existente.</translation>
    </message>
    <message>
        <source>The online help file is not jet implemented!
&#13;
&#13;Press the OK button to show the manual instead.</source>
        <translation>A ajuda online ainda não está implementada!
&#13;
&#13;Prima OK para mostrar o manual.</translation>
    </message>
    <message>
        <source>The owner of the deleted objects is gone.</source>
        <translation>O proprietário dos objetos eliminados já não existe.</translation>
    </message>
    <message>
        <source>The path for Kalvoras system files. In some versions, the same as the program filepath. But to prevent problems in Windows Vista and 7, it can be placed in a other directory.</source>
        <translation>O caminho dos ficheiros do sistema do Kalvora. Nalgumas versões, o mesmo que o caminho do programa. Mas, para evitar problemas no Windows Vista e 7, pode ficar noutra pasta.</translation>
    </message>
    <message>
        <source>The path for Kalvoras user files.</source>
        <translation>O caminho dos ficheiros de utilizador do Kalvora.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %2 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous selected directory NO LONGER EXISTS!&#13;
( # )</source>
        <translation>A pasta selecionada anteriormente JÁ NÃO EXISTE!&#13;
( # )</translation>
    </message>
    <message>
        <source>The program have to be shut down for language change.</source>
        <translation>O programa tem de ser encerrado para mudar de idioma.</translation>
    </message>
    <message>
        <source>The program is already running.&#13;
It is only possible to run the program in one instance.</source>
        <translation>O programa já está em execução.&#13;
Só é possível executar uma instância do programa.</translation>
    </message>
    <message>
        <source>The remote-support client "%1" is not used: it must be an executable file that only its owner can change.</source>
        <translation>O cliente de suporte remoto "%1" não é usado: tem de ser um ficheiro executável que só o proprietário pode alterar.</translation>
    </message>
    <message>
        <source>The room-text set "%1" cannot be deleted: the customer "%2" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected level have no customer connection.&#13;
Possibly because the data is importet from an old importfile&#13;
(from an earlier version of Kalvora).&#13;
&#13;
Please create a customer, and drag the building(s) onto it.&#13;
Then it will be possible to change the customer settings.</source>
        <translation>O nível selecionado não tem ligação a um cliente.&#13;
Possivelmente porque os dados foram importados de um ficheiro antigo&#13;
(de uma versão anterior do Kalvora).&#13;
&#13;
Crie um cliente e arraste o(s) edifício(s) para ele.&#13;
Depois será possível alterar as definições do cliente.</translation>
    </message>
    <message>
        <source>The user database has no users.&#13;
Please get today's code from Brinlow.&#13;
&#13;
Support number: %1</source>
        <translation>A base de dados de utilizadores não tem utilizadores.&#13;
Obtenha o código do dia junto da Brinlow.&#13;
&#13;
Número de suporte: %1</translation>
    </message>
    <message>
        <source>The user index exists!</source>
        <translation>O índice do utilizador já existe!</translation>
    </message>
    <message>
        <source>The version is discontinued.&#13;
&#13;
This version of Kalvora is no longer available for download.&#13;
&#13;
Please contact Brinlow.</source>
        <translation>A versão foi descontinuada.&#13;
&#13;
Esta versão do Kalvora já não está disponível para transferência.&#13;
&#13;
Contacte a Brinlow.</translation>
    </message>
    <message>
        <source>Then inspecting a room, using Tulm Quality Inspection,&#13;
and entering the additional requirements list and&#13;
even thou this requirement isn't entered, when leaving the room,&#13;
and in Tulm going back to the room list,&#13;
this additional requirement is filled out with the default value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no default font defined!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a new version of the program to download!</source>
        <translation>Há uma nova versão do programa para transferir!</translation>
    </message>
    <message>
        <source>There is no valid link between this basismodels set and the objects set!&#13;
Change settings in the Basisset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There seams to be some trouble with the "Calendar Profile File".&#13;
&#13;
Please check settings in System &amp; Database Options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There seems to be some problems&#13;
with deleting current level!</source>
        <translation>Parece haver problemas&#13;
ao eliminar o nível atual!</translation>
    </message>
    <message>
        <source>This customer needs to be recalculated.</source>
        <translation>Este cliente tem de ser recalculado.</translation>
    </message>
    <message>
        <source>This entered password is not correct.  Please try again.</source>
        <translation>A palavra-passe introduzida está incorreta.  Tente novamente.</translation>
    </message>
    <message>
        <source>This feature is not implementet, yet !</source>
        <translation>Esta funcionalidade ainda não está implementada !</translation>
    </message>
    <message>
        <source>This function turns off the automatic recalculation when one or more room information are changed. This function is directed to the users on network with very limited bandwidth and speed.</source>
        <translation>Esta função desliga o recálculo automático quando uma ou mais informações de sala são alteradas. Destina-se a utilizadores em redes com largura de banda e velocidade muito limitadas.</translation>
    </message>
    <message>
        <source>This function updates all the system definded reports.
&#13;If you have changed some of the original system reports, these may be changed back to their original form.
&#13;To prevent this in the future, make a copy of the original systym report and place the backup in the user folder.
&#13;Make the changes to this copy and use it when required.
&#13;Do you still want to continue with the update of the system reports?</source>
        <translation>Esta função atualiza todos os relatórios definidos pelo sistema.
&#13;Se alterou algum dos relatórios originais do sistema, estes podem voltar à sua forma original.
&#13;Para o evitar no futuro, faça uma cópia do relatório original do sistema e coloque a cópia na pasta do utilizador.
&#13;Faça as alterações nessa cópia e use-a quando necessário.
&#13;Pretende mesmo assim continuar com a atualização dos relatórios do sistema?</translation>
    </message>
    <message>
        <source>This is probably the first time you start this program,&#13;
using this user-database.&#13;
If this is correct the user-id and password is probably&#13;
&#13;
User-ID: 9999&#13;
Password: %1</source>
        <translation>É provavelmente a primeira vez que inicia este programa&#13;
com esta base de dados de utilizadores.&#13;
Se assim for, o ID de utilizador e a palavra-passe são provavelmente&#13;
&#13;
ID de utilizador: 9999&#13;
Palavra-passe: %1</translation>
    </message>
    <message>
        <source>This option places all window cleaning properties optimal for these activities. Do only activate this, if window cleaning is first priority use in Kalvora.</source>
        <translation>Esta opção define todas as propriedades da limpeza de janelas de forma ideal para estas atividades. Ative-a só se a limpeza de janelas for a utilização principal do Kalvora.</translation>
    </message>
    <message>
        <source>This should not be possible  (%1)</source>
        <translation>Isto não devia ser possível  (%1)</translation>
    </message>
    <message>
        <source>This system data file is missing or not pressent in UserTemplate directory.&#13;
&#13;
Please contact Brinlow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thorough</source>
        <translation>A fundo</translation>
    </message>
    <message>
        <source>Thorough floor</source>
        <translation>Pavimento a fundo</translation>
    </message>
    <message>
        <source>Thorough floor and inventory</source>
        <translation>Pavimento e inventário a fundo</translation>
    </message>
    <message>
        <source>Thorough floor or inventory</source>
        <translation>Pavimento ou inventário a fundo</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, devided</source>
        <translation>Pavimento ou inventário a fundo, dividido</translation>
    </message>
    <message>
        <source>Thorough inventory</source>
        <translation>Inventário a fundo</translation>
    </message>
    <message>
        <source>Thorough inventory, light floor</source>
        <translation>Inventário a fundo, pavimento ligeiro</translation>
    </message>
    <message>
        <source>Thorough inventory, no floor</source>
        <translation>Inventário a fundo, sem pavimento</translation>
    </message>
    <message>
        <source>Thorough inventory, thorough floor</source>
        <translation>Inventário a fundo, pavimento a fundo</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>A fundo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Table</source>
        <translation>Tabela de tempos</translation>
    </message>
    <message>
        <source>Time details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Formato de tempo</translation>
    </message>
    <message>
        <source>Time per 2 weeks</source>
        <translation>Tempo por 2 semanas</translation>
    </message>
    <message>
        <source>Time per 3 weeks</source>
        <translation>Tempo por 3 semanas</translation>
    </message>
    <message>
        <source>Time per 4 weeks</source>
        <translation>Tempo por 4 semanas</translation>
    </message>
    <message>
        <source>Time per clean.day</source>
        <translation>Tempo por dia limp.</translation>
    </message>
    <message>
        <source>Time per cleaningday</source>
        <translation>Tempo por dia de limpeza</translation>
    </message>
    <message>
        <source>Time per half year</source>
        <translation>Tempo por semestre</translation>
    </message>
    <message>
        <source>Time per month</source>
        <translation>Tempo por mês</translation>
    </message>
    <message>
        <source>Time per period</source>
        <translation>Tempo por período</translation>
    </message>
    <message>
        <source>Time per quarter year</source>
        <translation>Tempo por trimestre</translation>
    </message>
    <message>
        <source>Time per week</source>
        <translation>Tempo por semana</translation>
    </message>
    <message>
        <source>Time per year</source>
        <translation>Tempo por ano</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;2 Weeks</source>
        <translation>Tempo/custos por &amp;2 semanas</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;3 Weeks</source>
        <translation>Tempo/custos por &amp;3 semanas</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;4 Weeks</source>
        <translation>Tempo/custos por &amp;4 semanas</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Half Year</source>
        <translation>Tempo/custos por s&amp;emestre</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Month</source>
        <translation>Tempo/custos por &amp;mês</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Period</source>
        <translation>Tempo/custos por &amp;período</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Quarter Year</source>
        <translation>Tempo/custos por &amp;trimestre</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Week</source>
        <translation>Tempo/custos por &amp;semana</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Year</source>
        <translation>Tempo/custos por &amp;ano</translation>
    </message>
    <message>
        <source>Time/costs per 2 weeks</source>
        <translation>Tempo/custos por 2 semanas</translation>
    </message>
    <message>
        <source>Time/costs per 3 weeks</source>
        <translation>Tempo/custos por 3 semanas</translation>
    </message>
    <message>
        <source>Time/costs per 4 weeks</source>
        <translation>Tempo/custos por 4 semanas</translation>
    </message>
    <message>
        <source>Time/costs per half year</source>
        <translation>Tempo/custos por semestre</translation>
    </message>
    <message>
        <source>Time/costs per month</source>
        <translation>Tempo/custos por mês</translation>
    </message>
    <message>
        <source>Time/costs per period</source>
        <translation>Tempo/custos por período</translation>
    </message>
    <message>
        <source>Time/costs per quarter year</source>
        <translation>Tempo/custos por trimestre</translation>
    </message>
    <message>
        <source>Time/costs per week</source>
        <translation>Tempo/custos por semana</translation>
    </message>
    <message>
        <source>Time/costs per year</source>
        <translation>Tempo/custos por ano</translation>
    </message>
    <message>
        <source>Time/round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time/year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer Behaviour.........</source>
        <translation>Comportamento do temporizador.........</translation>
    </message>
    <message>
        <source>Timer behaviour</source>
        <translation>Comportamento do temporizador</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Dicas</translation>
    </message>
    <message>
        <source>Tips.........</source>
        <translation>Dicas.........</translation>
    </message>
    <message>
        <source>To Basismodel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To prevent overwriting data you may have changed,&#13;
this import adds the system data to your current data.&#13;
Therefor you may experince that one or more data will&#13;
appear in duplets after this import.&#13;
&#13;
Do you want to continue importing the system data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To room:</source>
        <translation>Para a sala:</translation>
    </message>
    <message>
        <source>Today's code</source>
        <translation>Código do dia</translation>
    </message>
    <message>
        <source>Too few eligible rooms for the sample, missing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent Rooms</source>
        <translation>Salas transparentes</translation>
    </message>
    <message>
        <source>Transparent background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tree text sorting (%1)</source>
        <translation>Ordenação dos textos da árvore (%1)</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Retoque</translation>
    </message>
    <message>
        <source>Trim Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim-based time data</source>
        <translation>Dados de tempo por retoque</translation>
    </message>
    <message>
        <source>Trim_x</source>
        <translation>Retoque</translation>
    </message>
    <message>
        <source>True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn OFF automatic recalculation</source>
        <translation>DESLIGAR o recálculo automático</translation>
    </message>
    <message>
        <source>Turn layers on and off for visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of drawing cursor</source>
        <translation>Tipo de cursor de desenho</translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USER-ID DO NOT EXIST.&#13;
Please select another....</source>
        <translation>O ID DE UTILIZADOR NÃO EXISTE.&#13;
Selecione outro....</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não é possível escrever em %1</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unassigned work!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Unique ID</source>
        <translation>ID único</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Sistema de unidades</translation>
    </message>
    <message>
        <source>Unit based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown ref., could not add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Update Marked Area And Circumference Fields (from Drawing Data)</source>
        <translation>Atualizar os campos de área e perímetro marcados (a partir dos dados de desenho)</translation>
    </message>
    <message>
        <source>Update Marked Area Fields (from Drawing Data)</source>
        <translation>Atualizar os campos de área marcados (a partir dos dados de desenho)</translation>
    </message>
    <message>
        <source>Update Marked Circumference Field (from Drawing Data)</source>
        <translation>Atualizar o campo de perímetro marcado (a partir dos dados de desenho)</translation>
    </message>
    <message>
        <source>Update System&amp;reports</source>
        <translation>A&amp;tualizar relatórios do sistema</translation>
    </message>
    <message>
        <source>Update has been downloaded.&#13;
&#13;
Do you want to update now?&#13;
&#13;
Remember that the program is currently installed on&#13;
%1</source>
        <translation>A atualização foi transferida.&#13;
&#13;
Pretende atualizar agora?&#13;
&#13;
Lembre-se de que o programa está atualmente instalado em&#13;
%1</translation>
    </message>
    <message>
        <source>Update history:</source>
        <translation>Histórico de atualizações:</translation>
    </message>
    <message>
        <source>Update system reports ?</source>
        <translation>Atualizar relatórios do sistema ?</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>A atualizar %1</translation>
    </message>
    <message>
        <source>Updating Done...</source>
        <translation>Atualização concluída...</translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Use "%1" as the remote-support client from now on?</source>
        <translation>Usar "%1" como cliente de suporte remoto a partir de agora?</translation>
    </message>
    <message>
        <source>Use defined ISO-code names</source>
        <translation>Usar os nomes de códigos ISO definidos</translation>
    </message>
    <message>
        <source>Use defined symbol layer names</source>
        <translation>Usar os nomes de camadas de símbolos definidos</translation>
    </message>
    <message>
        <source>Use the alternative contact names</source>
        <translation>Usar os nomes de contacto alternativos</translation>
    </message>
    <message>
        <source>Use the alternative furnish level texts</source>
        <translation>Usar os textos alternativos de nível de mobiliário</translation>
    </message>
    <message>
        <source>Use this as a standard method for the object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use:  Used levels</source>
        <translation>Usar:  níveis usados</translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used calendar</source>
        <translation>Calendário usado</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>User Defined %1</source>
        <translation>Definido pelo utilizador %1</translation>
    </message>
    <message>
        <source>User ID:</source>
        <translation>ID do utilizador:</translation>
    </message>
    <message>
        <source>User Info</source>
        <translation>Info do utilizador</translation>
    </message>
    <message>
        <source>User O&amp;ptions ...</source>
        <translation>&amp;Opções do utilizador ...</translation>
    </message>
    <message>
        <source>User based options</source>
        <translation>Opções por utilizador</translation>
    </message>
    <message>
        <source>User files</source>
        <translation>Ficheiros de utilizador</translation>
    </message>
    <message>
        <source>User files location</source>
        <translation>Localização dos ficheiros de utilizador</translation>
    </message>
    <message>
        <source>User files location:</source>
        <translation>Localização dos ficheiros de utilizador:</translation>
    </message>
    <message>
        <source>User files path information</source>
        <translation>Informação do caminho dos ficheiros de utilizador</translation>
    </message>
    <message>
        <source>User index exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User index:</source>
        <translation>Índice do utilizador:</translation>
    </message>
    <message>
        <source>User is NOT ALLOWED to make changes to data</source>
        <translation>O utilizador NÃO TEM PERMISSÃO para alterar dados</translation>
    </message>
    <message>
        <source>User is already on-line, please try another...&#13;
&#13;
Do you want to start operation 'Find lazy users' ?</source>
        <translation>O utilizador já está ligado, experimente outro...&#13;
&#13;
Pretende iniciar a operação 'Procurar utilizadores inativos' ?</translation>
    </message>
    <message>
        <source>User number</source>
        <translation>Número do utilizador</translation>
    </message>
    <message>
        <source>User selection</source>
        <translation>Seleção do utilizador</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de utilizador:</translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Validar</translation>
    </message>
    <message>
        <source>Valider (og underliggende)</source>
        <translation>Validar (e subordinados)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valuta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>View Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View drawing properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View selected picture in full size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibility Time</source>
        <translation>Tempo de visibilidade</translation>
    </message>
    <message>
        <source>Visible D&amp;XF Graphics</source>
        <translation>Gráficos DXF &amp;visíveis</translation>
    </message>
    <message>
        <source>Visible Graphics/Images</source>
        <translation>Gráficos/imagens visíveis</translation>
    </message>
    <message>
        <source>Visible Room Comments/Notes</source>
        <translation>Comentários/notas de sala visíveis</translation>
    </message>
    <message>
        <source>Visible Room Symbols</source>
        <translation>Símbolos de sala visíveis</translation>
    </message>
    <message>
        <source>Visible Room Texts</source>
        <translation>Textos de sala visíveis</translation>
    </message>
    <message>
        <source>Visible Weekplanning info</source>
        <translation>Info de planeamento semanal visível</translation>
    </message>
    <message>
        <source>Visible graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W.C.</source>
        <translation>L.J.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVISO</translation>
    </message>
    <message>
        <source>WP Frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WS+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Parede</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Warning status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning! (Can't save yet)</source>
        <translation>Aviso! (Ainda não é possível guardar)</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Warnings.........</source>
        <translation>Avisos.........</translation>
    </message>
    <message>
        <source>Waste/Dust/Stains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Weekplan selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekplanning</source>
        <translation>Planeamento semanal</translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which levels should be avalible, while creating elements?</source>
        <translation>Que níveis devem estar disponíveis ao criar elementos?</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While connecting a new object to object details...</source>
        <translation>Ao ligar um novo objeto aos detalhes do objeto...</translation>
    </message>
    <message>
        <source>Wi&amp;ndow</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>Wide (Visible properties on drawing screen)</source>
        <translation>Largo (propriedades visíveis no ecrã de desenho)</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WinArea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WinCir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>Window Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window cleaning</source>
        <translation>Limpeza de janelas</translation>
    </message>
    <message>
        <source>Window cleaning calculation.</source>
        <translation>Cálculo da limpeza de janelas.</translation>
    </message>
    <message>
        <source>Window cleaning priority</source>
        <translation>Prioridade da limpeza de janelas</translation>
    </message>
    <message>
        <source>Window cleaning related data and parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Metafile (WMF)</source>
        <translation>Windows Metafile (WMF)</translation>
    </message>
    <message>
        <source>Work Planning:</source>
        <translation>Planeamento do trabalho:</translation>
    </message>
    <message>
        <source>Work Plans</source>
        <translation>Planos de trabalho</translation>
    </message>
    <message>
        <source>Work type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work&amp;plans</source>
        <translation>&amp;Planos de trabalho</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working area, #</source>
        <translation>Área de trabalho, #</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workplan related costs</source>
        <translation>Custos relacionados com o plano de trabalho</translation>
    </message>
    <message>
        <source>Workplans Start and end time</source>
        <translation>Tempo de início e de fim dos planos de trabalho</translation>
    </message>
    <message>
        <source>Workstate</source>
        <translation>Estado de trabalho</translation>
    </message>
    <message>
        <source>Workstate Overrules Info</source>
        <translation>Estado de trabalho prevalece sobre info</translation>
    </message>
    <message>
        <source>Workstate to New</source>
        <translation>Estado de trabalho para Novo</translation>
    </message>
    <message>
        <source>Worktype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worktype Filter Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-value (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML-file, placed in directory with access from all users of Kalvora</source>
        <translation>Ficheiro XML numa pasta acessível a todos os utilizadores do Kalvora</translation>
    </message>
    <message>
        <source>XXX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xon/Xoff input flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xon/Xoff output flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-value (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sim para to&amp;dos</translation>
    </message>
    <message>
        <source>You can only see data, not save any changed.</source>
        <translation>Só pode ver os dados, não guardar alterações.</translation>
    </message>
    <message>
        <source>You can't execute this operation,&#13;
when you are in edit mode!</source>
        <translation>Não pode executar esta operação&#13;
quando está no modo de edição!</translation>
    </message>
    <message>
        <source>You have a newer version of the program installed!</source>
        <translation>Tem instalada uma versão mais recente do programa!</translation>
    </message>
    <message>
        <source>You have just changed some vitale customer settings.To ensure correct calculated time - and cost sums,the customer needs to be recalculated.&#13;
&#13;
Do you want to recalculate now?</source>
        <translation>Acabou de alterar algumas definições importantes do cliente. Para garantir somas de tempo e custos corretas, o cliente tem de ser recalculado.&#13;
&#13;
Pretende recalcular agora?</translation>
    </message>
    <message>
        <source>You have just created a customer.There are connections you have to set before you can get access to basismodels and calculate time.&#13;
&#13;
Do you want to set these connections now?</source>
        <translation>Acabou de criar um cliente. Há ligações que tem de definir antes de aceder aos modelos base e calcular o tempo.&#13;
&#13;
Pretende definir estas ligações agora?</translation>
    </message>
    <message>
        <source>You have no access rights to change level data.</source>
        <translation>Não tem direitos de acesso para alterar dados de nível.</translation>
    </message>
    <message>
        <source>You have selected to validate and correct programcodes.&#13;
This means that all basismodels with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected too many properties.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have the latest released version of the program installed!</source>
        <translation>Tem instalada a versão mais recente do programa!</translation>
    </message>
    <message>
        <source>You must be on the "properties" tabsheet to perform this action !</source>
        <translation>Tem de estar no separador "Propriedades" para executar esta ação !</translation>
    </message>
    <message>
        <source>You must select ''Show All'' tasks, before&#13;
you change change/modify tasks or methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZVRNotifyer, xxxxxx</source>
        <translation>ZVRNotifyer, xxxxxx</translation>
    </message>
    <message>
        <source>Zoom-% must be between 1 and 5000 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zooming</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>[Active]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[B]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Enter search string here]</source>
        <translation>[Introduza aqui o texto a procurar]</translation>
    </message>
    <message>
        <source>[Hidden]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Inactive]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.&#13;
[Right click] to execute file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Locked]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[None]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Not Available]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per1: method-1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per1: method-2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per2: method-1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per2: method-2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Plantype %1]</source>
        <translation>[Tipo de plano %1]</translation>
    </message>
    <message>
        <source>[Read]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Recent used]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Spring: method-1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Spring: method-2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Standard]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Unassigned]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Unlocked]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[W]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_CalName_AUT</source>
        <translation>Áustria</translation>
    </message>
    <message>
        <source>_CalName_BEL</source>
        <translation>Bélgica</translation>
    </message>
    <message>
        <source>_CalName_DEN</source>
        <translation>Dinamarca</translation>
    </message>
    <message>
        <source>_CalName_ESP</source>
        <translation>Espanha</translation>
    </message>
    <message>
        <source>_CalName_FER</source>
        <translation>Ilhas Faroé</translation>
    </message>
    <message>
        <source>_CalName_FIN</source>
        <translation>Finlândia</translation>
    </message>
    <message>
        <source>_CalName_FRA</source>
        <translation>França</translation>
    </message>
    <message>
        <source>_CalName_GRD</source>
        <translation>Alemanha</translation>
    </message>
    <message>
        <source>_CalName_GRL</source>
        <translation>Gronelândia</translation>
    </message>
    <message>
        <source>_CalName_IRL</source>
        <translation>Irlanda</translation>
    </message>
    <message>
        <source>_CalName_ISL</source>
        <translation>Islândia</translation>
    </message>
    <message>
        <source>_CalName_ITL</source>
        <translation>Itália</translation>
    </message>
    <message>
        <source>_CalName_NLD</source>
        <translation>Países Baixos</translation>
    </message>
    <message>
        <source>_CalName_NOR</source>
        <translation>Noruega</translation>
    </message>
    <message>
        <source>_CalName_NRL</source>
        <translation>Irlanda do Norte</translation>
    </message>
    <message>
        <source>_CalName_POL</source>
        <translation>Polónia</translation>
    </message>
    <message>
        <source>_CalName_SCH</source>
        <translation>Suíça</translation>
    </message>
    <message>
        <source>_CalName_SKO</source>
        <translation>Escócia</translation>
    </message>
    <message>
        <source>_CalName_SWE</source>
        <translation>Suécia</translation>
    </message>
    <message>
        <source>_CalName_UKW</source>
        <translation>Inglaterra e País de Gales</translation>
    </message>
    <message>
        <source>_CharDay_Friday</source>
        <translation>S</translation>
    </message>
    <message>
        <source>_CharDay_Monday</source>
        <translation>S</translation>
    </message>
    <message>
        <source>_CharDay_Saturday</source>
        <translation>S</translation>
    </message>
    <message>
        <source>_CharDay_Sunday</source>
        <translation>D</translation>
    </message>
    <message>
        <source>_CharDay_Thursday</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>_CharDay_Tuesday</source>
        <translation>T</translation>
    </message>
    <message>
        <source>_CharDay_Wednesday</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>_Char_Calculation_Area</source>
        <translation>A</translation>
    </message>
    <message>
        <source>_Char_Calculation_Object</source>
        <translation>O</translation>
    </message>
    <message>
        <source>_Char_Calculation_Simple</source>
        <translation>S</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Average</source>
        <translation>Méd.</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Friday</source>
        <translation>sex</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Monday</source>
        <translation>seg</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Saturday</source>
        <translation>sáb</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Sunday</source>
        <translation>dom</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Thursday</source>
        <translation>qui</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Tuesday</source>
        <translation>ter</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Wednesday</source>
        <translation>qua</translation>
    </message>
    <message>
        <source>_DayShort_Friday</source>
        <translation>Sx</translation>
    </message>
    <message>
        <source>_DayShort_Monday</source>
        <translation>Sg</translation>
    </message>
    <message>
        <source>_DayShort_Saturday</source>
        <translation>Sb</translation>
    </message>
    <message>
        <source>_DayShort_Sunday</source>
        <translation>Dm</translation>
    </message>
    <message>
        <source>_DayShort_Thursday</source>
        <translation>Qi</translation>
    </message>
    <message>
        <source>_DayShort_Tuesday</source>
        <translation>Te</translation>
    </message>
    <message>
        <source>_DayShort_Wednesday</source>
        <translation>Qa</translation>
    </message>
    <message>
        <source>_FreqSymbole_Daily</source>
        <translation>Diária</translation>
    </message>
    <message>
        <source>_FreqSymbole_Every14thDay</source>
        <translation>Quinzenal</translation>
    </message>
    <message>
        <source>_FreqSymbole_Light</source>
        <translation>Ligeira</translation>
    </message>
    <message>
        <source>_FreqSymbole_Monthly</source>
        <translation>Mensal</translation>
    </message>
    <message>
        <source>_FreqSymbole_Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic1Cleaning</source>
        <translation>Limpeza intermédia (periódica 1)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic2Cleaning</source>
        <translation>Limpeza de revisão (periódica 2)</translation>
    </message>
    <message>
        <source>_FreqSymbole_SpringCleaning</source>
        <translation>Limpeza geral</translation>
    </message>
    <message>
        <source>_FreqSymbole_Thorough</source>
        <translation>A fundo (pesada)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Trim</source>
        <translation>Retoque</translation>
    </message>
    <message>
        <source>_FreqSymbole_Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>_FreqSymbole_Yearly</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>_LongID_14thday</source>
        <translation>Quinzena</translation>
    </message>
    <message>
        <source>_LongID_Daily</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>_LongID_Light</source>
        <translation>Ligeira</translation>
    </message>
    <message>
        <source>_LongID_Monthly</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>_LongID_Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>_LongID_Periodic1</source>
        <translation>Intermédia</translation>
    </message>
    <message>
        <source>_LongID_Periodic2</source>
        <translation>Revisão</translation>
    </message>
    <message>
        <source>_LongID_Spring</source>
        <translation>Limpeza geral</translation>
    </message>
    <message>
        <source>_LongID_Thorough</source>
        <translation>A fundo</translation>
    </message>
    <message>
        <source>_LongID_Trim</source>
        <translation>Retoque</translation>
    </message>
    <message>
        <source>_LongID_Weekly</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>_LongID_Yearly</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>_ObjShort_Cei</source>
        <translation>Teto</translation>
    </message>
    <message>
        <source>_ObjShort_Flo</source>
        <translation>Pavimento</translation>
    </message>
    <message>
        <source>_ObjShort_Inv</source>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>_ObjShort_Out</source>
        <translation>Ext.</translation>
    </message>
    <message>
        <source>_ObjShort_Sup</source>
        <translation>Supl.</translation>
    </message>
    <message>
        <source>_ObjShort_Wal</source>
        <translation>Parede</translation>
    </message>
    <message>
        <source>_ObjShort_Win</source>
        <translation>Jan.</translation>
    </message>
    <message>
        <source>_PgmSymbole_2TimesAYear</source>
        <translation>Semestral (2 vezes por ano)</translation>
    </message>
    <message>
        <source>_PgmSymbole_3TimesAYear</source>
        <translation>De quatro em quatro meses (3 vezes por ano)</translation>
    </message>
    <message>
        <source>_PgmSymbole_4TimesAYear</source>
        <translation>Trimestral (4 vezes por ano)</translation>
    </message>
    <message>
        <source>_PgmSymbole_6TimesAYear</source>
        <translation>Bimestral (6 vezes por ano)</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndDay</source>
        <translation>Dia sim, dia não</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndPeriod</source>
        <translation>Segundo período</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every3rdPeriod</source>
        <translation>Terceiro período</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every4thPeriod</source>
        <translation>Quarto período</translation>
    </message>
    <message>
        <source>_PgmSymbole_Monthly</source>
        <translation>Mensal</translation>
    </message>
    <message>
        <source>_PgmSymbole_Yearly</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvLtFlo</source>
        <translation>Tudo ligeiro</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvNoFlo</source>
        <translation>Inventário ligeiro</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvThFlo</source>
        <translation>Misto: inventário ligeiro, pavimento a fundo</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvLtFlo</source>
        <translation>Pavimento ligeiro</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvThFlo</source>
        <translation>Pavimento a fundo</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvLtFlo</source>
        <translation>Desigual: inventário a fundo, pavimento ligeiro</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvNoFlo</source>
        <translation>Inventário a fundo</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvThFlo</source>
        <translation>Tudo a fundo</translation>
    </message>
    <message>
        <source>_STD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_ShortID_14thday</source>
        <translation>Qz</translation>
    </message>
    <message>
        <source>_ShortID_Daily</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>_ShortID_Light</source>
        <translation>Lig</translation>
    </message>
    <message>
        <source>_ShortID_Monthly</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>_ShortID_Period</source>
        <translation>Per</translation>
    </message>
    <message>
        <source>_ShortID_Periodic1</source>
        <translation>Int</translation>
    </message>
    <message>
        <source>_ShortID_Periodic2</source>
        <translation>Rev</translation>
    </message>
    <message>
        <source>_ShortID_Spring</source>
        <translation>LGe</translation>
    </message>
    <message>
        <source>_ShortID_Thorough</source>
        <translation>Fnd</translation>
    </message>
    <message>
        <source>_ShortID_Trim</source>
        <translation>Retoque</translation>
    </message>
    <message>
        <source>_ShortID_Weekly</source>
        <translation>Sem</translation>
    </message>
    <message>
        <source>_ShortID_Yearly</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>_Special1_Flo</source>
        <translation>Pavimento: </translation>
    </message>
    <message>
        <source>_Special1_Inv</source>
        <translation>Inventário: </translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bidaily</source>
        <translation>Dia sim, dia não</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biennially</source>
        <translation>De dois em dois anos</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bimonthly</source>
        <translation>De dois em dois meses</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biweekly</source>
        <translation>De duas em duas semanas</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-monthly</source>
        <translation>De quatro em quatro meses</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-weekly</source>
        <translation>De quatro em quatro semanas</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quadrennially</source>
        <translation>De quatro em quatro anos</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quarter-yearly</source>
        <translation>Trimestral</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quinquennially</source>
        <translation>De cinco em cinco anos</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-daily</source>
        <translation>Duas vezes por dia</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-monthly</source>
        <translation>Duas vezes por mês</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-weekly</source>
        <translation>Duas vezes por semana</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-yearly</source>
        <translation>Duas vezes por ano</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triannually</source>
        <translation>Três vezes por ano</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Tridaily</source>
        <translation>De três em três dias</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triennially</source>
        <translation>De três em três anos</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Trimonthly</source>
        <translation>De seis em seis semanas</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triweekly</source>
        <translation>De três em três semanas</translation>
    </message>
    <message>
        <source>_TimeFormat_(hh:)mm</source>
        <translation>(hh:)mm</translation>
    </message>
    <message>
        <source>_TimeFormat_(hh:)mm:ss</source>
        <translation>(hh:)mm:ss</translation>
    </message>
    <message>
        <source>_TimeFormat_Cmin</source>
        <translation>cmin</translation>
    </message>
    <message>
        <source>_TimeFormat_FTE</source>
        <translation>FTE</translation>
    </message>
    <message>
        <source>_TimeFormat_Hrs</source>
        <translation>h</translation>
    </message>
    <message>
        <source>_TimeFormat_min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>_TimeFormat_min/sec</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>_TimeFormat_min/sec_wo_sec</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>_WTShort_All types</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>_WTShort_Cleaning</source>
        <translation>Limp</translation>
    </message>
    <message>
        <source>_WTShort_Inspection</source>
        <translation>Insp</translation>
    </message>
    <message>
        <source>_WTShort_Machine</source>
        <translation>Máq</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type1</source>
        <translation>Outro 1</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type2</source>
        <translation>Outro 2</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type3</source>
        <translation>Outro 3</translation>
    </message>
    <message>
        <source>_WTShort_Outdoor work</source>
        <translation>Ext</translation>
    </message>
    <message>
        <source>_WTShort_Quality inspection</source>
        <translation>Qual</translation>
    </message>
    <message>
        <source>_WTShort_Service</source>
        <translation>Serv</translation>
    </message>
    <message>
        <source>_WTShort_Technical</source>
        <translation>Técn</translation>
    </message>
    <message>
        <source>_WTShort_Window cleaning</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>_list_Active/Inactive</source>
        <translation>Ativo/inativo</translation>
    </message>
    <message>
        <source>_list_Area, Active</source>
        <translation>Área, ativa</translation>
    </message>
    <message>
        <source>_list_Area, InActive</source>
        <translation>Área, inativa</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 1</source>
        <translation>Área, produção méd., período 1</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 2</source>
        <translation>Área, produção méd., período 2</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 3</source>
        <translation>Área, produção méd., período 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 1</source>
        <translation>Área, produção, média, período 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 2</source>
        <translation>Área, produção, média, período 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 3</source>
        <translation>Área, produção, média, período 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 1</source>
        <translation>Área, produção, período 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 2</source>
        <translation>Área, produção, período 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 3</source>
        <translation>Área, produção, período 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 1</source>
        <translation>Área, produção, período 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 2</source>
        <translation>Área, produção, período 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 3</source>
        <translation>Área, produção, período 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 1</source>
        <translation>Área, área de trabalho, média, período 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 2</source>
        <translation>Área, área de trabalho, média, período 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 3</source>
        <translation>Área, área de trabalho, média, período 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 1</source>
        <translation>Área, área de trabalho, período 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 2</source>
        <translation>Área, área de trabalho, período 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 3</source>
        <translation>Área, área de trabalho, período 3</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 1</source>
        <translation>Área, trabalho méd., período 1</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 2</source>
        <translation>Área, trabalho méd., período 2</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 3</source>
        <translation>Área, trabalho méd., período 3</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 1</source>
        <translation>Área, trabalho, período 1</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 2</source>
        <translation>Área, trabalho, período 2</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 3</source>
        <translation>Área, trabalho, período 3</translation>
    </message>
    <message>
        <source>_list_Area, brutto</source>
        <translation>Área, bruta</translation>
    </message>
    <message>
        <source>_list_Area, diff.</source>
        <translation>Área, diferença</translation>
    </message>
    <message>
        <source>_list_Area, netto</source>
        <translation>Área, líquida</translation>
    </message>
    <message>
        <source>_list_Area, total netto</source>
        <translation>Área, líquida total</translation>
    </message>
    <message>
        <source>_list_Assistant</source>
        <translation>Assistente</translation>
    </message>
    <message>
        <source>_list_BasisSet</source>
        <translation>Conjunto base</translation>
    </message>
    <message>
        <source>_list_Basismodel</source>
        <translation>Modelo base</translation>
    </message>
    <message>
        <source>_list_Building Floor ID</source>
        <translation>ID do piso do edifício</translation>
    </message>
    <message>
        <source>_list_Building Floor ID and Name</source>
        <translation>ID e nome do piso do edifício</translation>
    </message>
    <message>
        <source>_list_Building Floor ID or Number</source>
        <translation>ID ou número do piso do edifício</translation>
    </message>
    <message>
        <source>_list_Building Floor Name</source>
        <translation>Nome do piso do edifício</translation>
    </message>
    <message>
        <source>_list_Building Floor Number</source>
        <translation>Número do piso do edifício</translation>
    </message>
    <message>
        <source>_list_Building ID</source>
        <translation>ID do edifício</translation>
    </message>
    <message>
        <source>_list_Building ID and Name</source>
        <translation>ID e nome do edifício</translation>
    </message>
    <message>
        <source>_list_Building ID or Number</source>
        <translation>ID ou número do edifício</translation>
    </message>
    <message>
        <source>_list_Building Name</source>
        <translation>Nome do edifício</translation>
    </message>
    <message>
        <source>_list_Building Number</source>
        <translation>Número do edifício</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Customer Related</source>
        <translation>Cálc. custos, relativo ao cliente</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Department Related</source>
        <translation>Cálc. custos, relativo ao departamento</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Object And Method Related</source>
        <translation>Cálc. custos, relativo ao objeto e método</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use WorkPlan Related</source>
        <translation>Cálc. custos, relativo ao plano de trabalho</translation>
    </message>
    <message>
        <source>_list_Calc Time, Area Based</source>
        <translation>Cálc. tempo, baseado na área</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 1</source>
        <translation>Cálc. tempo, frequência diária no período 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 2</source>
        <translation>Cálc. tempo, frequência diária no período 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 3</source>
        <translation>Cálc. tempo, frequência diária no período 3</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 1 Calculation</source>
        <translation>Cálc. tempo, incluir periódica 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 2 Calculation</source>
        <translation>Cálc. tempo, incluir periódica 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Spring Cleaning Calculation</source>
        <translation>Cálc. tempo, incluir limpeza geral</translation>
    </message>
    <message>
        <source>_list_Calc Time, Object Based</source>
        <translation>Cálc. tempo, baseado no objeto</translation>
    </message>
    <message>
        <source>_list_Calc Time, Simple Based</source>
        <translation>Cálc. tempo, simples</translation>
    </message>
    <message>
        <source>_list_Calc Time, Trim Based</source>
        <translation>Cálc. tempo, baseado no retoque</translation>
    </message>
    <message>
        <source>_list_ChapterIdentification</source>
        <translation>Identificação do capítulo</translation>
    </message>
    <message>
        <source>_list_Circumference</source>
        <translation>Perímetro</translation>
    </message>
    <message>
        <source>_list_Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, basis</source>
        <translation>Custo, período 1, base</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, total</source>
        <translation>Custo, período 1, total</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, trim</source>
        <translation>Custo, período 1, retoque</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, basis</source>
        <translation>Custo, período 2, base</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, total</source>
        <translation>Custo, período 2, total</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, trim</source>
        <translation>Custo, período 2, retoque</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, basis</source>
        <translation>Custo, período 3, base</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, total</source>
        <translation>Custo, período 3, total</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, trim</source>
        <translation>Custo, período 3, retoque</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 1</source>
        <translation>Custo, periódica 1</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 2</source>
        <translation>Custo, periódica 2</translation>
    </message>
    <message>
        <source>_list_Cost, spring cleaning</source>
        <translation>Custo, limpeza geral</translation>
    </message>
    <message>
        <source>_list_Customer Group ID</source>
        <translation>ID do grupo de clientes</translation>
    </message>
    <message>
        <source>_list_Customer Group ID and Name</source>
        <translation>ID e nome do grupo de clientes</translation>
    </message>
    <message>
        <source>_list_Customer Group Name</source>
        <translation>Nome do grupo de clientes</translation>
    </message>
    <message>
        <source>_list_Customer Group Number</source>
        <translation>Número do grupo de clientes</translation>
    </message>
    <message>
        <source>_list_Customer ID</source>
        <translation>ID do cliente</translation>
    </message>
    <message>
        <source>_list_Customer ID and Name</source>
        <translation>ID e nome do cliente</translation>
    </message>
    <message>
        <source>_list_Customer ID or Number</source>
        <translation>ID ou número do cliente</translation>
    </message>
    <message>
        <source>_list_Customer Name</source>
        <translation>Nome do cliente</translation>
    </message>
    <message>
        <source>_list_Customer Number</source>
        <translation>Número do cliente</translation>
    </message>
    <message>
        <source>_list_Database Name</source>
        <translation>Nome da base de dados</translation>
    </message>
    <message>
        <source>_list_Database Path and Name</source>
        <translation>Caminho e nome da base de dados</translation>
    </message>
    <message>
        <source>_list_Department A</source>
        <translation>Departamento, Tipo A</translation>
    </message>
    <message>
        <source>_list_Department A Short</source>
        <translation>Dep. A</translation>
    </message>
    <message>
        <source>_list_Department B</source>
        <translation>Departamento, Tipo B</translation>
    </message>
    <message>
        <source>_list_Department B Short</source>
        <translation>Dep. B</translation>
    </message>
    <message>
        <source>_list_Department C</source>
        <translation>Departamento, Tipo C</translation>
    </message>
    <message>
        <source>_list_Department C Short</source>
        <translation>Dep. C</translation>
    </message>
    <message>
        <source>_list_Department D</source>
        <translation>Departamento, Tipo D</translation>
    </message>
    <message>
        <source>_list_Department D Short</source>
        <translation>Dep. D</translation>
    </message>
    <message>
        <source>_list_Department E</source>
        <translation>Departamento, Tipo E</translation>
    </message>
    <message>
        <source>_list_Department E Short</source>
        <translation>Dep. E</translation>
    </message>
    <message>
        <source>_list_Department F</source>
        <translation>Departamento, Tipo F</translation>
    </message>
    <message>
        <source>_list_Department F Short</source>
        <translation>Dep. F</translation>
    </message>
    <message>
        <source>_list_Department G</source>
        <translation>Departamento, Tipo G</translation>
    </message>
    <message>
        <source>_list_Department G Short</source>
        <translation>Dep. G</translation>
    </message>
    <message>
        <source>_list_Department H</source>
        <translation>Departamento, Tipo H</translation>
    </message>
    <message>
        <source>_list_Department H Short</source>
        <translation>Dep. H</translation>
    </message>
    <message>
        <source>_list_Department I</source>
        <translation>Departamento, Tipo I</translation>
    </message>
    <message>
        <source>_list_Department I Short</source>
        <translation>Dep. I</translation>
    </message>
    <message>
        <source>_list_Department J</source>
        <translation>Departamento, Tipo J</translation>
    </message>
    <message>
        <source>_list_Department J Short</source>
        <translation>Dep. J</translation>
    </message>
    <message>
        <source>_list_DrawingState</source>
        <translation>Estado do desenho</translation>
    </message>
    <message>
        <source>_list_ExternalDrawingState</source>
        <translation>Desenhos externos</translation>
    </message>
    <message>
        <source>_list_Factor, ceiling</source>
        <translation>Fator, teto</translation>
    </message>
    <message>
        <source>_list_Factor, floor</source>
        <translation>Fator, pavimento</translation>
    </message>
    <message>
        <source>_list_Factor, inventory</source>
        <translation>Fator, inventário</translation>
    </message>
    <message>
        <source>_list_Factor, outdoor work</source>
        <translation>Fator, trabalho exterior</translation>
    </message>
    <message>
        <source>_list_Factor, supplementary time</source>
        <translation>Fator, tempo suplementar</translation>
    </message>
    <message>
        <source>_list_Factor, wall</source>
        <translation>Fator, parede</translation>
    </message>
    <message>
        <source>_list_Factor, window</source>
        <translation>Fator, janela</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1</source>
        <translation>Método de pavimento, normal, método 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 1</source>
        <translation>Método de pavimento, normal, método 1, período 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 2</source>
        <translation>Método de pavimento, normal, método 1, período 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 3</source>
        <translation>Método de pavimento, normal, método 1, período 3</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2</source>
        <translation>Método de pavimento, normal, método 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 1</source>
        <translation>Método de pavimento, normal, método 2, período 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 2</source>
        <translation>Método de pavimento, normal, método 2, período 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 3</source>
        <translation>Método de pavimento, normal, método 2, período 3</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 1</source>
        <translation>Método de pavimento, periódica 1, método 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 2</source>
        <translation>Método de pavimento, periódica 1, método 2</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 1</source>
        <translation>Método de pavimento, periódica 2, método 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 2</source>
        <translation>Método de pavimento, periódica 2, método 2</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 1</source>
        <translation>Método de pavimento, limpeza geral, método 1</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 2</source>
        <translation>Método de pavimento, limpeza geral, método 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1</source>
        <translation>Método de pavimento, a fundo, método 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 1</source>
        <translation>Método de pavimento, a fundo, método 1, período 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 2</source>
        <translation>Método de pavimento, a fundo, método 1, período 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 3</source>
        <translation>Método de pavimento, a fundo, método 1, período 3</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2</source>
        <translation>Método de pavimento, a fundo, método 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 1</source>
        <translation>Método de pavimento, a fundo, método 2, período 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 2</source>
        <translation>Método de pavimento, a fundo, método 2, período 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 3</source>
        <translation>Método de pavimento, a fundo, método 2, período 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1</source>
        <translation>Método de pavimento, retoque, método 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 1</source>
        <translation>Método de pavimento, retoque, método 1, período 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 2</source>
        <translation>Método de pavimento, retoque, método 1, período 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 3</source>
        <translation>Método de pavimento, retoque, método 1, período 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2</source>
        <translation>Método de pavimento, retoque, método 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 1</source>
        <translation>Método de pavimento, retoque, método 2, período 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 2</source>
        <translation>Método de pavimento, retoque, método 2, período 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 3</source>
        <translation>Método de pavimento, retoque, método 2, período 3</translation>
    </message>
    <message>
        <source>_list_Floor type</source>
        <translation>Tipo de pavimento</translation>
    </message>
    <message>
        <source>_list_Free Text</source>
        <translation>Texto livre</translation>
    </message>
    <message>
        <source>_list_Frequency profile, ceiling</source>
        <translation>Perfil de frequência, teto</translation>
    </message>
    <message>
        <source>_list_Frequency profile, floor</source>
        <translation>Perfil de frequência, pavimento</translation>
    </message>
    <message>
        <source>_list_Frequency profile, inventory</source>
        <translation>Perfil de frequência, inventário</translation>
    </message>
    <message>
        <source>_list_Frequency profile, outdoor work</source>
        <translation>Perfil de frequência, trabalho exterior</translation>
    </message>
    <message>
        <source>_list_Frequency profile, supplementary time</source>
        <translation>Perfil de frequência, tempo suplementar</translation>
    </message>
    <message>
        <source>_list_Frequency profile, wall</source>
        <translation>Perfil de frequência, parede</translation>
    </message>
    <message>
        <source>_list_Frequency profile, window</source>
        <translation>Perfil de frequência, janela</translation>
    </message>
    <message>
        <source>_list_Furnish level</source>
        <translation>Nível de mobiliário</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 1</source>
        <translation>Grupos A, período 1</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 2</source>
        <translation>Grupos A, período 2</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 3</source>
        <translation>Grupos A, período 3</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 1</source>
        <translation>Grupos B, período 1</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 2</source>
        <translation>Grupos B, período 2</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 3</source>
        <translation>Grupos B, período 3</translation>
    </message>
    <message>
        <source>_list_Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>_list_Hygienic Level</source>
        <translation>Nível de higiene</translation>
    </message>
    <message>
        <source>_list_Hygienic Roomtype</source>
        <translation>Tipo de sala higiénica</translation>
    </message>
    <message>
        <source>_list_ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>_list_ISO Code 1</source>
        <translation>Código ISO 1</translation>
    </message>
    <message>
        <source>_list_ISO Code 2</source>
        <translation>Código ISO 2</translation>
    </message>
    <message>
        <source>_list_ISO Code 3</source>
        <translation>Código ISO 3</translation>
    </message>
    <message>
        <source>_list_ISO Code 4</source>
        <translation>Código ISO 4</translation>
    </message>
    <message>
        <source>_list_ISO Code 5</source>
        <translation>Código ISO 5</translation>
    </message>
    <message>
        <source>_list_ISO Code 6</source>
        <translation>Código ISO 6</translation>
    </message>
    <message>
        <source>_list_ISO Code Any</source>
        <translation>Código ISO, qualquer</translation>
    </message>
    <message>
        <source>_list_Identification</source>
        <translation>Identificação</translation>
    </message>
    <message>
        <source>_list_ImageCount</source>
        <translation>Número de imagens</translation>
    </message>
    <message>
        <source>_list_ImageReferences</source>
        <translation>Referências de imagens</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptanceCount</source>
        <translation>Inspeções aceites</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptancePercentage</source>
        <translation>Percentagem de aceitação</translation>
    </message>
    <message>
        <source>_list_InspectionCount</source>
        <translation>Número de inspeções</translation>
    </message>
    <message>
        <source>_list_InspectionNotFinishedCount</source>
        <translation>Inspeções por concluir</translation>
    </message>
    <message>
        <source>_list_InspectionRejectionCount</source>
        <translation>Inspeções rejeitadas</translation>
    </message>
    <message>
        <source>_list_Inspector</source>
        <translation>Inspetor</translation>
    </message>
    <message>
        <source>_list_Level type</source>
        <translation>Tipo de nível</translation>
    </message>
    <message>
        <source>_list_LevelGraphicsState</source>
        <translation>Gráficos do nível</translation>
    </message>
    <message>
        <source>_list_LevelImagesState</source>
        <translation>Imagens do nível</translation>
    </message>
    <message>
        <source>_list_Lock/Unlock</source>
        <translation>Bloquear/desbloquear</translation>
    </message>
    <message>
        <source>_list_LockState</source>
        <translation>Estado de bloqueio</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile</source>
        <translation>Perfil de higiene NIR</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Primary</source>
        <translation>Perfil de higiene NIR, primário</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Secondary</source>
        <translation>Perfil de higiene NIR, secundário</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Tertiary</source>
        <translation>Perfil de higiene NIR, terciário</translation>
    </message>
    <message>
        <source>_list_Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>_list_Name, short</source>
        <translation>Nome abreviado</translation>
    </message>
    <message>
        <source>_list_Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>_list_Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>_list_ObjectsOnLevel</source>
        <translation>Objetos no nível</translation>
    </message>
    <message>
        <source>_list_Parameter, Persons</source>
        <translation>Pessoas</translation>
    </message>
    <message>
        <source>_list_Parameter, type 1</source>
        <translation>Parâmetro 1</translation>
    </message>
    <message>
        <source>_list_Parameter, type 10</source>
        <translation>Parâmetro 10</translation>
    </message>
    <message>
        <source>_list_Parameter, type 11</source>
        <translation>Parâmetro 11</translation>
    </message>
    <message>
        <source>_list_Parameter, type 12</source>
        <translation>Parâmetro 12</translation>
    </message>
    <message>
        <source>_list_Parameter, type 13</source>
        <translation>Parâmetro 13</translation>
    </message>
    <message>
        <source>_list_Parameter, type 14</source>
        <translation>Parâmetro 14</translation>
    </message>
    <message>
        <source>_list_Parameter, type 15</source>
        <translation>Parâmetro 15</translation>
    </message>
    <message>
        <source>_list_Parameter, type 16</source>
        <translation>Parâmetro 16</translation>
    </message>
    <message>
        <source>_list_Parameter, type 17</source>
        <translation>Parâmetro 17</translation>
    </message>
    <message>
        <source>_list_Parameter, type 18</source>
        <translation>Parâmetro 18</translation>
    </message>
    <message>
        <source>_list_Parameter, type 19</source>
        <translation>Parâmetro 19</translation>
    </message>
    <message>
        <source>_list_Parameter, type 2</source>
        <translation>Parâmetro 2</translation>
    </message>
    <message>
        <source>_list_Parameter, type 20</source>
        <translation>Parâmetro 20</translation>
    </message>
    <message>
        <source>_list_Parameter, type 3</source>
        <translation>Parâmetro 3</translation>
    </message>
    <message>
        <source>_list_Parameter, type 4</source>
        <translation>Parâmetro 4</translation>
    </message>
    <message>
        <source>_list_Parameter, type 5</source>
        <translation>Parâmetro 5</translation>
    </message>
    <message>
        <source>_list_Parameter, type 6</source>
        <translation>Parâmetro 6</translation>
    </message>
    <message>
        <source>_list_Parameter, type 7</source>
        <translation>Parâmetro 7</translation>
    </message>
    <message>
        <source>_list_Parameter, type 8</source>
        <translation>Parâmetro 8</translation>
    </message>
    <message>
        <source>_list_Parameter, type 9</source>
        <translation>Parâmetro 9</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 1</source>
        <translation>Parâmetro 1, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 10</source>
        <translation>Parâmetro 10, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 11</source>
        <translation>Parâmetro 11, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 12</source>
        <translation>Parâmetro 12, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 13</source>
        <translation>Parâmetro 13, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 14</source>
        <translation>Parâmetro 14, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 15</source>
        <translation>Parâmetro 15, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 16</source>
        <translation>Parâmetro 16, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 17</source>
        <translation>Parâmetro 17, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 18</source>
        <translation>Parâmetro 18, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 19</source>
        <translation>Parâmetro 19, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 2</source>
        <translation>Parâmetro 2, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 20</source>
        <translation>Parâmetro 20, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 3</source>
        <translation>Parâmetro 3, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 4</source>
        <translation>Parâmetro 4, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 5</source>
        <translation>Parâmetro 5, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 6</source>
        <translation>Parâmetro 6, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 7</source>
        <translation>Parâmetro 7, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 8</source>
        <translation>Parâmetro 8, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 9</source>
        <translation>Parâmetro 9, texto</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 1</source>
        <translation>Código de programa alt., período 1</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 2</source>
        <translation>Código de programa alt., período 2</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 3</source>
        <translation>Código de programa alt., período 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1</source>
        <translation>Código de programa, período 1</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1, text</source>
        <translation>Código de programa, período 1, texto</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2</source>
        <translation>Código de programa, período 2</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2, text</source>
        <translation>Código de programa, período 2, texto</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3</source>
        <translation>Código de programa, período 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3, text</source>
        <translation>Código de programa, período 3, texto</translation>
    </message>
    <message>
        <source>_list_Quality profile</source>
        <translation>Perfil de qualidade</translation>
    </message>
    <message>
        <source>_list_Room group</source>
        <translation>Grupo de salas</translation>
    </message>
    <message>
        <source>_list_Service profile</source>
        <translation>Perfil de serviço</translation>
    </message>
    <message>
        <source>_list_Supervisor</source>
        <translation>Supervisor</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 1</source>
        <translation>Supervisores, período 1</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 2</source>
        <translation>Supervisores, período 2</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 3</source>
        <translation>Supervisores, período 3</translation>
    </message>
    <message>
        <source>_list_Team</source>
        <translation>Equipa</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 1</source>
        <translation>Equipa principal, período 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 2</source>
        <translation>Equipa principal, período 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 3</source>
        <translation>Equipa principal, período 3</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 1</source>
        <translation>Equipa principal, periódica 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 2</source>
        <translation>Equipa principal, periódica 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Spring Cleaning</source>
        <translation>Equipa principal, limpeza geral</translation>
    </message>
    <message>
        <source>_list_Teams, Period 1</source>
        <translation>Equipas, período 1</translation>
    </message>
    <message>
        <source>_list_Teams, Period 2</source>
        <translation>Equipas, período 2</translation>
    </message>
    <message>
        <source>_list_Teams, Period 3</source>
        <translation>Equipas, período 3</translation>
    </message>
    <message>
        <source>_list_Time, period 1, basis</source>
        <translation>Tempo, período 1, base</translation>
    </message>
    <message>
        <source>_list_Time, period 1, total</source>
        <translation>Tempo, período 1, total</translation>
    </message>
    <message>
        <source>_list_Time, period 1, trim</source>
        <translation>Tempo, período 1, retoque</translation>
    </message>
    <message>
        <source>_list_Time, period 2, basis</source>
        <translation>Tempo, período 2, base</translation>
    </message>
    <message>
        <source>_list_Time, period 2, total</source>
        <translation>Tempo, período 2, total</translation>
    </message>
    <message>
        <source>_list_Time, period 2, trim</source>
        <translation>Tempo, período 2, retoque</translation>
    </message>
    <message>
        <source>_list_Time, period 3, basis</source>
        <translation>Tempo, período 3, base</translation>
    </message>
    <message>
        <source>_list_Time, period 3, total</source>
        <translation>Tempo, período 3, total</translation>
    </message>
    <message>
        <source>_list_Time, period 3, trim</source>
        <translation>Tempo, período 3, retoque</translation>
    </message>
    <message>
        <source>_list_Time, periodic 1</source>
        <translation>Tempo, periódica 1</translation>
    </message>
    <message>
        <source>_list_Time, periodic 2</source>
        <translation>Tempo, periódica 2</translation>
    </message>
    <message>
        <source>_list_Time, spring cleaning</source>
        <translation>Tempo, limpeza geral</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 1</source>
        <translation>Trabalho não atribuído, período 1</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 2</source>
        <translation>Trabalho não atribuído, período 2</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 3</source>
        <translation>Trabalho não atribuído, período 3</translation>
    </message>
    <message>
        <source>_list_Unique ID</source>
        <translation>ID único</translation>
    </message>
    <message>
        <source>_list_Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>_list_WPBasismodel</source>
        <translation>PJ modelo base</translation>
    </message>
    <message>
        <source>_list_WP_Amount</source>
        <translation>PJ quantidade</translation>
    </message>
    <message>
        <source>_list_WP_Area</source>
        <translation>PJ área</translation>
    </message>
    <message>
        <source>_list_WP_Circumference</source>
        <translation>PJ perímetro</translation>
    </message>
    <message>
        <source>_list_WP_LargePanes</source>
        <translation>PJ vidros grandes</translation>
    </message>
    <message>
        <source>_list_WP_Length</source>
        <translation>PJ comprimento</translation>
    </message>
    <message>
        <source>_list_WP_NormalPanes</source>
        <translation>PJ vidros normais</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 1</source>
        <translation>PJ parâmetro 1</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 2</source>
        <translation>PJ parâmetro 2</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 3</source>
        <translation>PJ parâmetro 3</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 4</source>
        <translation>PJ parâmetro 4</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 5</source>
        <translation>PJ parâmetro 5</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 6</source>
        <translation>PJ parâmetro 6</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 7</source>
        <translation>PJ parâmetro 7</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 8</source>
        <translation>PJ parâmetro 8</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 9</source>
        <translation>PJ parâmetro 9</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 1</source>
        <translation>PJ parâmetro 1, texto</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 2</source>
        <translation>PJ parâmetro 2, texto</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 3</source>
        <translation>PJ parâmetro 3, texto</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 4</source>
        <translation>PJ parâmetro 4, texto</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 5</source>
        <translation>PJ parâmetro 5, texto</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 6</source>
        <translation>PJ parâmetro 6, texto</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 7</source>
        <translation>PJ parâmetro 7, texto</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 8</source>
        <translation>PJ parâmetro 8, texto</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 9</source>
        <translation>PJ parâmetro 9, texto</translation>
    </message>
    <message>
        <source>_list_WP_SmallPanes</source>
        <translation>PJ vidros pequenos</translation>
    </message>
    <message>
        <source>_list_WP_Width</source>
        <translation>PJ largura</translation>
    </message>
    <message>
        <source>_list_WallPercentage</source>
        <translation>Percentagem de parede</translation>
    </message>
    <message>
        <source>_list_WallSpace</source>
        <translation>Superfície de parede</translation>
    </message>
    <message>
        <source>_list_WindowPercentage</source>
        <translation>Percentagem de janela</translation>
    </message>
    <message>
        <source>_list_WorkState</source>
        <translation>Estado do trabalho</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1</source>
        <translation>Plano de trabalho principal, período 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 1</source>
        <translation>Plano de trabalho principal, período 1, retoque 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 2</source>
        <translation>Plano de trabalho principal, período 1, retoque 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 3</source>
        <translation>Plano de trabalho principal, período 1, retoque 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 4</source>
        <translation>Plano de trabalho principal, período 1, retoque 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 5</source>
        <translation>Plano de trabalho principal, período 1, retoque 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 6</source>
        <translation>Plano de trabalho principal, período 1, retoque 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 7</source>
        <translation>Plano de trabalho principal, período 1, retoque 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 8</source>
        <translation>Plano de trabalho principal, período 1, retoque 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2</source>
        <translation>Plano de trabalho principal, período 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 1</source>
        <translation>Plano de trabalho principal, período 2, retoque 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 2</source>
        <translation>Plano de trabalho principal, período 2, retoque 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 3</source>
        <translation>Plano de trabalho principal, período 2, retoque 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 4</source>
        <translation>Plano de trabalho principal, período 2, retoque 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 5</source>
        <translation>Plano de trabalho principal, período 2, retoque 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 6</source>
        <translation>Plano de trabalho principal, período 2, retoque 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 7</source>
        <translation>Plano de trabalho principal, período 2, retoque 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 8</source>
        <translation>Plano de trabalho principal, período 2, retoque 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3</source>
        <translation>Plano de trabalho principal, período 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 1</source>
        <translation>Plano de trabalho principal, período 3, retoque 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 2</source>
        <translation>Plano de trabalho principal, período 3, retoque 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 3</source>
        <translation>Plano de trabalho principal, período 3, retoque 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 4</source>
        <translation>Plano de trabalho principal, período 3, retoque 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 5</source>
        <translation>Plano de trabalho principal, período 3, retoque 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 6</source>
        <translation>Plano de trabalho principal, período 3, retoque 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 7</source>
        <translation>Plano de trabalho principal, período 3, retoque 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 8</source>
        <translation>Plano de trabalho principal, período 3, retoque 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 1</source>
        <translation>Plano de trabalho principal, periódica 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 2</source>
        <translation>Plano de trabalho principal, periódica 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Spring Cleaning</source>
        <translation>Plano de trabalho principal, limpeza geral</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT0</source>
        <translation>Plano de trabalho principal, per. 1/TP0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT1</source>
        <translation>Plano de trabalho principal, per. 1/TP1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT2</source>
        <translation>Plano de trabalho principal, per. 1/TP2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT3</source>
        <translation>Plano de trabalho principal, per. 1/TP3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT4</source>
        <translation>Plano de trabalho principal, per. 1/TP4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT0</source>
        <translation>Plano de trabalho principal, per. 2/TP0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT1</source>
        <translation>Plano de trabalho principal, per. 2/TP1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT2</source>
        <translation>Plano de trabalho principal, per. 2/TP2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT3</source>
        <translation>Plano de trabalho principal, per. 2/TP3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT4</source>
        <translation>Plano de trabalho principal, per. 2/TP4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT0</source>
        <translation>Plano de trabalho principal, per. 3/TP0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT1</source>
        <translation>Plano de trabalho principal, per. 3/TP1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT2</source>
        <translation>Plano de trabalho principal, per. 3/TP2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT3</source>
        <translation>Plano de trabalho principal, per. 3/TP3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT4</source>
        <translation>Plano de trabalho principal, per. 3/TP4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1</source>
        <translation>Planos de trabalho, período 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 1</source>
        <translation>Planos de trabalho, período 1, retoque 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 2</source>
        <translation>Planos de trabalho, período 1, retoque 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 3</source>
        <translation>Planos de trabalho, período 1, retoque 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 4</source>
        <translation>Planos de trabalho, período 1, retoque 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 5</source>
        <translation>Planos de trabalho, período 1, retoque 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 6</source>
        <translation>Planos de trabalho, período 1, retoque 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 7</source>
        <translation>Planos de trabalho, período 1, retoque 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 8</source>
        <translation>Planos de trabalho, período 1, retoque 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2</source>
        <translation>Planos de trabalho, período 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 1</source>
        <translation>Planos de trabalho, período 2, retoque 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 2</source>
        <translation>Planos de trabalho, período 2, retoque 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 3</source>
        <translation>Planos de trabalho, período 2, retoque 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 4</source>
        <translation>Planos de trabalho, período 2, retoque 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 5</source>
        <translation>Planos de trabalho, período 2, retoque 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 6</source>
        <translation>Planos de trabalho, período 2, retoque 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 7</source>
        <translation>Planos de trabalho, período 2, retoque 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 8</source>
        <translation>Planos de trabalho, período 2, retoque 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3</source>
        <translation>Planos de trabalho, período 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 1</source>
        <translation>Planos de trabalho, período 3, retoque 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 2</source>
        <translation>Planos de trabalho, período 3, retoque 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 3</source>
        <translation>Planos de trabalho, período 3, retoque 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 4</source>
        <translation>Planos de trabalho, período 3, retoque 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 5</source>
        <translation>Planos de trabalho, período 3, retoque 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 6</source>
        <translation>Planos de trabalho, período 3, retoque 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 7</source>
        <translation>Planos de trabalho, período 3, retoque 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 8</source>
        <translation>Planos de trabalho, período 3, retoque 8</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT0</source>
        <translation>Planos de trabalho, per. 1/TP0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT1</source>
        <translation>Planos de trabalho, per. 1/TP1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT2</source>
        <translation>Planos de trabalho, per. 1/TP2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT3</source>
        <translation>Planos de trabalho, per. 1/TP3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT4</source>
        <translation>Planos de trabalho, per. 1/TP4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT0</source>
        <translation>Planos de trabalho, per. 2/TP0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT1</source>
        <translation>Planos de trabalho, per. 2/TP1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT2</source>
        <translation>Planos de trabalho, per. 2/TP2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT3</source>
        <translation>Planos de trabalho, per. 2/TP3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT4</source>
        <translation>Planos de trabalho, per. 2/TP4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT0</source>
        <translation>Planos de trabalho, per. 3/TP0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT1</source>
        <translation>Planos de trabalho, per. 3/TP1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT2</source>
        <translation>Planos de trabalho, per. 3/TP2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT3</source>
        <translation>Planos de trabalho, per. 3/TP3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT4</source>
        <translation>Planos de trabalho, per. 3/TP4</translation>
    </message>
    <message>
        <source>alt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and expanding data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and its connected elements?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>costs per m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marked object(s) to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min:sec</source>
        <translation>min:seg</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prioritized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>the quick search profile buttons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to either disc or</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
