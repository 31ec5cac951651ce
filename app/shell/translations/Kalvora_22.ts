<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>	Amount: %1	Shifts: %2	Shifts+: %3</source>
        <translation>	Quantidade: %1	Turnos: %2	Turnos+: %3</translation>
    </message>
    <message>
        <source>  Deleting:   %1</source>
        <translation>  A eliminar:   %1</translation>
    </message>
    <message>
        <source>  Recalculating:   %1</source>
        <translation>  A recalcular:   %1</translation>
    </message>
    <message>
        <source>  Total: %1</source>
        <translation>  Total: %1</translation>
    </message>
    <message>
        <source>  [PT Dependency(*)]</source>
        <translation>  [Dependência TP(*)]</translation>
    </message>
    <message>
        <source> %1 marked object(s)</source>
        <translation> %1 objeto(s) marcado(s)</translation>
    </message>
    <message>
        <source> (plantype independent)</source>
        <translation> (independente do tipo de plano)</translation>
    </message>
    <message>
        <source> No TabCon Driver found ...</source>
        <translation> Nenhum controlador TabCon encontrado ...</translation>
    </message>
    <message>
        <source> No Tablet connected ...</source>
        <translation> Nenhuma mesa digitalizadora ligada ...</translation>
    </message>
    <message>
        <source> No WinTab32 Driver found ...</source>
        <translation> Nenhum controlador WinTab32 encontrado ...</translation>
    </message>
    <message>
        <source> [%1 items selected]</source>
        <translation> [%1 itens selecionados]</translation>
    </message>
    <message>
        <source> ver.</source>
        <translation> ver.</translation>
    </message>
    <message>
        <source>!! OBS OBS OBS !!&#13;
&#13;
You have marked a background graphics file. &#13;
&#13;
Are you sure that you want to delete this graphics file from your background?</source>
        <translation>!! ATENÇÃO ATENÇÃO ATENÇÃO !!&#13;
&#13;
Marcou um ficheiro de gráficos de fundo. &#13;
&#13;
Tem a certeza de que pretende eliminar este ficheiro de gráficos do fundo?</translation>
    </message>
    <message>
        <source>"%1" [Included]</source>
        <translation>"%1" [incluído]</translation>
    </message>
    <message>
        <source>"%1" [Not Incl.]</source>
        <translation>"%1" [não incl.]</translation>
    </message>
    <message>
        <source>"%1" is no plan type of this customer: enter a plan type from 0 to 4 that the customer uses.</source>
        <translation>"%1" não é um tipo de plano deste cliente: introduza um tipo de plano de 0 a 4 que o cliente utilize.</translation>
    </message>
    <message>
        <source>"No work" days</source>
        <translation>Dias "sem trabalho"</translation>
    </message>
    <message>
        <source>% time-difference between furnish levels.</source>
        <translation>% de diferença de tempo entre níveis de mobiliário.</translation>
    </message>
    <message>
        <source>%1
&#13;
&#13;To continue updating reports press Yes, to ignore all errors press Yes To All</source>
        <translation>%1
&#13;
&#13;Para continuar a atualizar os relatórios prima Sim, para ignorar todos os erros prima Sim para todos</translation>
    </message>
    <message>
        <source>%1 	 (No Time)</source>
        <translation>%1 	 (sem tempo)</translation>
    </message>
    <message>
        <source>%1    Estimated time: %2    Remaining time: %3</source>
        <translation>%1    Tempo estimado: %2    Tempo restante: %3</translation>
    </message>
    <message>
        <source>%1   (%2/sec.)</source>
        <translation>%1   (%2/seg.)</translation>
    </message>
    <message>
        <source>%1   (%2/sec.)      Estimated total time:  %3</source>
        <translation>%1   (%2/seg.)      Tempo total estimado:  %3</translation>
    </message>
    <message>
        <source>%1  (%2 x %3 mm)</source>
        <translation>%1  (%2 x %3 mm)</translation>
    </message>
    <message>
        <source>%1  -  Departments</source>
        <translation>%1  -  departamentos</translation>
    </message>
    <message>
        <source>%1  -  Work Plans</source>
        <translation>%1  -  planos de trabalho</translation>
    </message>
    <message>
        <source>%1 %2  (%3/sek.)</source>
        <translation>%1 %2  (%3/s)</translation>
    </message>
    <message>
        <source>%1 (Amount: %2 Time: %3)</source>
        <translation>%1 (Quantidade: %2 Tempo: %3)</translation>
    </message>
    <message>
        <source>%1 Free text part(s) were found and deleted.</source>
        <translation>%1 parte(s) de texto livre encontrada(s) e eliminada(s).</translation>
    </message>
    <message>
        <source>%1 Lazy user(s) were found and executed.</source>
        <translation>Foram encontrados e tratados %1 utilizador(es) inativo(s).</translation>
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
        <source>%1 department(s) corrected</source>
        <translation>%1 departamento(s) corrigido(s)</translation>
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
        <source>%1 m² per hour</source>
        <translation>%1 m² por hora</translation>
    </message>
    <message>
        <source>%1 m²/hour</source>
        <translation>%1 m²/hora</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1, Period %2</source>
        <translation>%1, período %2</translation>
    </message>
    <message>
        <source>%1/hour</source>
        <translation>%1/hora</translation>
    </message>
    <message>
        <source>%1/norm.</source>
        <translation>%1/norma</translation>
    </message>
    <message>
        <source>%1:  (unchanged)</source>
        <translation>%1:  (inalterado)</translation>
    </message>
    <message>
        <source>%1: %2 sums %3 %4</source>
        <translation>%1: %2 somas %3 %4</translation>
    </message>
    <message>
        <source>%1: '%2' is not a valid number</source>
        <translation>%1: '%2' não é um número válido</translation>
    </message>
    <message>
        <source>%1: '%2' is not known</source>
        <translation>%1: '%2' é desconhecido</translation>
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
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Add  ...</source>
        <translation>&amp;Adicionar  ...</translation>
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
        <translation>&amp;Ativar/desativar a(s) camada(s) selecionada(s)</translation>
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
        <translation>&amp;Moldura ligada/desligada</translation>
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
        <source>&amp;Next Room</source>
        <translation>Sala &amp;seguinte</translation>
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
        <source>&amp;Pan Mode</source>
        <translation>Modo de des&amp;locação</translation>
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
        <source>&amp;Previous Room</source>
        <translation>Sala &amp;anterior</translation>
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
        <source>&amp;Reset Calibration</source>
        <translation>Rep&amp;or calibração</translation>
    </message>
    <message>
        <source>&amp;Reset Fixpoint</source>
        <translation>Rep&amp;or ponto fixo</translation>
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
        <source>&amp;Room Info</source>
        <translation>Inf&amp;o da sala</translation>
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
        <source>&amp;Set Calibration</source>
        <translation>Defini&amp;r calibração</translation>
    </message>
    <message>
        <source>&amp;Set Fixpoint</source>
        <translation>Defini&amp;r ponto fixo</translation>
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
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Subtract Area</source>
        <translation>Subt&amp;rair área</translation>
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
        <translation>Pa&amp;rede</translation>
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
        <source>&amp;Zoom Mode</source>
        <translation>Modo de &amp;zoom</translation>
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
        <translation>'Período %1'</translation>
    </message>
    <message>
        <source>'Period 1'</source>
        <translation>'Período 1'</translation>
    </message>
    <message>
        <source>'Period 2'</source>
        <translation>'Período 2'</translation>
    </message>
    <message>
        <source>'Period 3'</source>
        <translation>'Período 3'</translation>
    </message>
    <message>
        <source>( Cleaning Time /</source>
        <translation>( Tempo de limpeza /</translation>
    </message>
    <message>
        <source>( Inspection /</source>
        <translation>( Inspeção /</translation>
    </message>
    <message>
        <source>( Machine /</source>
        <translation>( Máquina /</translation>
    </message>
    <message>
        <source>( Other work, t.1 /</source>
        <translation>( Outro trabalho, t.1 /</translation>
    </message>
    <message>
        <source>( Other work, t.2 /</source>
        <translation>( Outro trabalho, t.2 /</translation>
    </message>
    <message>
        <source>( Other work, t.3 /</source>
        <translation>( Outro trabalho, t.3 /</translation>
    </message>
    <message>
        <source>( Outdoor work /</source>
        <translation>( Trabalho exterior /</translation>
    </message>
    <message>
        <source>( Quality inspec. /</source>
        <translation>( Insp. qualidade /</translation>
    </message>
    <message>
        <source>( Service Time /</source>
        <translation>( Tempo de serviço /</translation>
    </message>
    <message>
        <source>( Technical Time /</source>
        <translation>( Tempo técnico /</translation>
    </message>
    <message>
        <source>( Window clean. /</source>
        <translation>( Limp. janelas /</translation>
    </message>
    <message>
        <source>(%1) Selected elements</source>
        <translation>(%1) elementos selecionados</translation>
    </message>
    <message>
        <source>(0) Selected elements</source>
        <translation>(0) elementos selecionados</translation>
    </message>
    <message>
        <source>(Check ID)</source>
        <translation>(Check ID)</translation>
    </message>
    <message>
        <source>(If any)  Specific workplan(s)/department(s)</source>
        <translation>(Se houver)  Plano(s) de trabalho/departamento(s) específico(s)</translation>
    </message>
    <message>
        <source>(If any) Specific selection, type 1 - Change report name on report?</source>
        <translation>(Se houver) Seleção específica, tipo 1 - Alterar o nome no relatório?</translation>
    </message>
    <message>
        <source>(If any) Specific selection, type 2 - Change report name on report?</source>
        <translation>(Se houver) Seleção específica, tipo 2 - Alterar o nome no relatório?</translation>
    </message>
    <message>
        <source>(No Time)</source>
        <translation>(Sem tempo)</translation>
    </message>
    <message>
        <source>(Originally based on time)</source>
        <translation>(Originalmente baseado no tempo)</translation>
    </message>
    <message>
        <source>(Some)</source>
        <translation>(Alguns)</translation>
    </message>
    <message>
        <source>(Write down, search, check &amp; correct)</source>
        <translation>(Anotar, procurar, verificar &amp; corrigir)</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mês</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semana</translation>
    </message>
    <message>
        <source>2 times a year</source>
        <translation>2 vezes por ano</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 semanas</translation>
    </message>
    <message>
        <source>3 times a year</source>
        <translation>3 vezes por ano</translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation>3 semanas</translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation>300 ppp</translation>
    </message>
    <message>
        <source>4 times a year</source>
        <translation>4 vezes por ano</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 semanas</translation>
    </message>
    <message>
        <source>400 dpi</source>
        <translation>400 ppp</translation>
    </message>
    <message>
        <source>6 times a year</source>
        <translation>6 vezes por ano</translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation>600 ppp</translation>
    </message>
    <message>
        <source>&lt; Browse for more ...&gt;</source>
        <translation>&lt; Procurar mais ...&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; ? &gt;&gt;</source>
        <translation>&lt;&lt; ? &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Default user &gt;&gt;</source>
        <translation>&lt;&lt; Utilizador padrão &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No basisset assigned &gt;&gt;</source>
        <translation>&lt;&lt; Nenhum conjunto base atribuído &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No connection &gt;&gt;</source>
        <translation>&lt;&lt; Sem ligação &gt;&gt;</translation>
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
        <source>&lt;Browse for more ...&gt;</source>
        <translation>&lt;Procurar mais ...&gt;</translation>
    </message>
    <message>
        <source>= Working Area  /  Working Time</source>
        <translation>= Área de trabalho  /  tempo de trabalho</translation>
    </message>
    <message>
        <source>A database with the same name already exists, try another name.</source>
        <translation>Já existe uma base de dados com o mesmo nome, experimente outro nome.</translation>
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
        <source>A specific %1 is selected as a filter on the show griddata.&#13;
Do you want the drawing temporarily named after the selected %2?</source>
        <translation>Está selecionada uma seleção específica (%1) como filtro dos dados da grelha mostrados.&#13;
Pretende dar temporariamente ao desenho o nome da seleção (%2)?</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TODAS</translation>
    </message>
    <message>
        <source>ALL PERIODS (1-3) - Assign Selected Freqs. to "All Periods"</source>
        <translation>TODOS OS PERÍODOS (1-3) - Atribuir freq. selecionadas a "Todos os períodos"</translation>
    </message>
    <message>
        <source>AQL</source>
        <translation>AQL</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abortar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About Kalvora</source>
        <translation>Acerca do Kalvora</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Acc. Levels</source>
        <translation>Níveis acesso</translation>
    </message>
    <message>
        <source>Accept only one drawn "room" per registration.</source>
        <translation>Aceitar só uma "sala" desenhada por registo.</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation>Intervalo de aceitação</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Aceite</translation>
    </message>
    <message>
        <source>Accepted Without Inspection</source>
        <translation>Aceite sem inspeção</translation>
    </message>
    <message>
        <source>Access Level</source>
        <translation>Nível de acesso</translation>
    </message>
    <message>
        <source>Access Level Definitions</source>
        <translation>Definições de nível de acesso</translation>
    </message>
    <message>
        <source>Access info:</source>
        <translation>Info de acesso:</translation>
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
        <source>Access to online update:	Level 9</source>
        <translation>Acesso à atualização online:	Nível 9</translation>
    </message>
    <message>
        <source>Accomplished</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Accomplished - No colliding id's were found.</source>
        <translation>Concluído - não foram encontrados IDs em conflito.</translation>
    </message>
    <message>
        <source>According to the DSF 2451 standard description, the quality profile
is to low for the current selected hygenic roomtypes hygenic level.</source>
        <translation>Segundo a descrição da norma DSF 2451, o perfil de qualidade
é demasiado baixo para o nível de higiene do tipo de sala higiénica selecionado.</translation>
    </message>
    <message>
        <source>According to the DSF 2451 standard description, the selected hygenic roomtype
are better merged with another quality profile.</source>
        <translation>Segundo a descrição da norma DSF 2451, o tipo de sala higiénica selecionado
adequa-se melhor a outro perfil de qualidade.</translation>
    </message>
    <message>
        <source>Action......</source>
        <translation>Ação......</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Active %1</source>
        <translation>Ativa %1</translation>
    </message>
    <message>
        <source>Active Area</source>
        <translation>Área ativa</translation>
    </message>
    <message>
        <source>Active Rooms</source>
        <translation>Salas ativas</translation>
    </message>
    <message>
        <source>Active end date</source>
        <translation>Data de fim ativa</translation>
    </message>
    <message>
        <source>Active level</source>
        <translation>Nível ativo</translation>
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
        <source>Actual period</source>
        <translation>Período atual</translation>
    </message>
    <message>
        <source>Actual period alternative program id</source>
        <translation>Período atual, programa alternativo, ID</translation>
    </message>
    <message>
        <source>Actual period alternative program name</source>
        <translation>Período atual, programa alternativo, nome</translation>
    </message>
    <message>
        <source>Actual period average daily cost basis</source>
        <translation>Período atual, custo médio diário, base</translation>
    </message>
    <message>
        <source>Actual period average daily cost total</source>
        <translation>Período atual, custo médio diário, total</translation>
    </message>
    <message>
        <source>Actual period average daily cost trim</source>
        <translation>Período atual, custo médio diário, retoque</translation>
    </message>
    <message>
        <source>Actual period average daily time basis</source>
        <translation>Período atual, tempo médio diário, base</translation>
    </message>
    <message>
        <source>Actual period average daily time total</source>
        <translation>Período atual, tempo médio diário, total</translation>
    </message>
    <message>
        <source>Actual period average daily time trim</source>
        <translation>Período atual, tempo médio diário, retoque</translation>
    </message>
    <message>
        <source>Actual period normal methode 1 Name</source>
        <translation>Período atual, método normal 1, nome</translation>
    </message>
    <message>
        <source>Actual period normal methode 1 id</source>
        <translation>Período atual, método normal 1, ID</translation>
    </message>
    <message>
        <source>Actual period normal methode 2 id</source>
        <translation>Período atual, método normal 2, ID</translation>
    </message>
    <message>
        <source>Actual period normal methode 2 name</source>
        <translation>Período atual, método normal 2, nome</translation>
    </message>
    <message>
        <source>Actual period program Code</source>
        <translation>Período atual, código de programa</translation>
    </message>
    <message>
        <source>Actual period program id</source>
        <translation>Período atual, programa, ID</translation>
    </message>
    <message>
        <source>Actual period program name</source>
        <translation>Período atual, programa, nome</translation>
    </message>
    <message>
        <source>Actual period thorough method 1 id</source>
        <translation>Período atual, método a fundo 1, ID</translation>
    </message>
    <message>
        <source>Actual period thorough method 1 name</source>
        <translation>Período atual, método a fundo 1, nome</translation>
    </message>
    <message>
        <source>Actual period thorough method 2 id</source>
        <translation>Período atual, método a fundo 2, ID</translation>
    </message>
    <message>
        <source>Actual period thorough method 2 name</source>
        <translation>Período atual, método a fundo 2, nome</translation>
    </message>
    <message>
        <source>Actual period trim method 1 Name</source>
        <translation>Período atual, método de retoque 1, nome</translation>
    </message>
    <message>
        <source>Actual period trim method 1 id</source>
        <translation>Período atual, método de retoque 1, ID</translation>
    </message>
    <message>
        <source>Actual period trim method 2 id</source>
        <translation>Período atual, método de retoque 2, ID</translation>
    </message>
    <message>
        <source>Actual period trim method 2 name</source>
        <translation>Período atual, método de retoque 2, nome</translation>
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
        <translation>Adicionar métodos a vários objetos selecionados</translation>
    </message>
    <message>
        <source>Add Note Line To Selected</source>
        <translation>Adicionar linha de nota aos selecionados</translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation>Adicionar pontos de risco</translation>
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
        <source>Add changes to the database.</source>
        <translation>Adicionar as alterações à base de dados.</translation>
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
        <translation>Adicionar método</translation>
    </message>
    <message>
        <source>Add methods to multiple selected objects</source>
        <translation>Adicionar métodos a vários objetos selecionados</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Adicionar nota</translation>
    </message>
    <message>
        <source>Add object</source>
        <translation>Adicionar objeto</translation>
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
        <translation>A adicionar sala</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation>Informação adicional</translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation>Requisito adicional</translation>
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
        <source>Adress</source>
        <translation>Morada</translation>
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
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>All </source>
        <translation>Todos </translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation>Todos (*.*)</translation>
    </message>
    <message>
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)</source>
        <translation>Todos (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;Ficheiro de imagem JPEG (*.jpg);;Ficheiro de imagem JPEG (*.jpeg);;Mapas de bits (*.bmp);;Ícones (*.ico);;Metaficheiros avançados (*.emf);;Metaficheiros (*.wmf)</translation>
    </message>
    <message>
        <source>All Available</source>
        <translation>Todos os disponíveis</translation>
    </message>
    <message>
        <source>All Periods</source>
        <translation>Todos os períodos</translation>
    </message>
    <message>
        <source>All Plantypes</source>
        <translation>Todos os tipos de plano</translation>
    </message>
    <message>
        <source>All assigned to workplans.</source>
        <translation>Totalmente atribuído a planos de trabalho.</translation>
    </message>
    <message>
        <source>All available work</source>
        <translation>Todo o trabalho disponível</translation>
    </message>
    <message>
        <source>All avg.</source>
        <translation>Todas méd.</translation>
    </message>
    <message>
        <source>All data will be lost, are you sure you want to delete?</source>
        <translation>Todos os dados serão perdidos, tem a certeza de que pretende eliminar?</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos os ficheiros (*.*)</translation>
    </message>
    <message>
        <source>All levels?</source>
        <translation>Todos os níveis?</translation>
    </message>
    <message>
        <source>All periods</source>
        <translation>Todos os períodos</translation>
    </message>
    <message>
        <source>All plantypes</source>
        <translation>Todos os tipos de plano</translation>
    </message>
    <message>
        <source>All selected customers</source>
        <translation>Todos os clientes selecionados</translation>
    </message>
    <message>
        <source>All selected levels</source>
        <translation>Todos os níveis selecionados</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Todos os tipos</translation>
    </message>
    <message>
        <source>All worktypes</source>
        <translation>Todos os tipos de trabalho</translation>
    </message>
    <message>
        <source>Allocated: %1   Free:%2</source>
        <translation>Alocado: %1   Livre:%2</translation>
    </message>
    <message>
        <source>Alt P3</source>
        <translation>Alt. P3</translation>
    </message>
    <message>
        <source>Alt. %1</source>
        <translation>Alt. %1</translation>
    </message>
    <message>
        <source>Alt. P1</source>
        <translation>Alt. P1</translation>
    </message>
    <message>
        <source>Alt. P2</source>
        <translation>Alt. P2</translation>
    </message>
    <message>
        <source>Alt. Pgm.</source>
        <translation>Prog. alt.</translation>
    </message>
    <message>
        <source>Alt. or pgm.</source>
        <translation>Alt. ou pgm.</translation>
    </message>
    <message>
        <source>Alt. program</source>
        <translation>Programa alt.</translation>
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
        <source>Alt. programcodes, Period %1</source>
        <translation>Códigos de programa alt., período %1</translation>
    </message>
    <message>
        <source>Alt.:</source>
        <translation>Alt.:</translation>
    </message>
    <message>
        <source>Alternate Period 1 Programs</source>
        <translation>Programas alternativos do período 1</translation>
    </message>
    <message>
        <source>Alternate Period 2 Programs</source>
        <translation>Programas alternativos do período 2</translation>
    </message>
    <message>
        <source>Alternate Period 3 Programs</source>
        <translation>Programas alternativos do período 3</translation>
    </message>
    <message>
        <source>Alternate SQL User-DB Name</source>
        <translation>Nome alternativo da base de dados de utilizadores SQL</translation>
    </message>
    <message>
        <source>Alternate program code, period %1</source>
        <translation>Código de programa alternativo, período %1</translation>
    </message>
    <message>
        <source>Alternativ Id</source>
        <translation>ID alternativo</translation>
    </message>
    <message>
        <source>Alternativ name</source>
        <translation>Nome alternativo</translation>
    </message>
    <message>
        <source>Alternative level names</source>
        <translation>Nomes de nível alternativos</translation>
    </message>
    <message>
        <source>Always round down</source>
        <translation>Arredondar sempre para baixo</translation>
    </message>
    <message>
        <source>Always round down (min.1)</source>
        <translation>Arredondar sempre para baixo (mín. 1)</translation>
    </message>
    <message>
        <source>Always round up</source>
        <translation>Arredondar sempre para cima</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Amount of days</source>
        <translation>Número de dias</translation>
    </message>
    <message>
        <source>Amount used</source>
        <translation>Quantidade usada</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Quantidade:</translation>
    </message>
    <message>
        <source>An error occurred while connecting to the data source with the message:
&#13;%1
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Ocorreu um erro ao ligar à origem de dados, com a mensagem:
&#13;%1
&#13;Prima OK para ligar a outra, ou Cancelar para sair!</translation>
    </message>
    <message>
        <source>An error occurred while connecting to the data source with the message:
&#13;There is no data interface for this connection type.
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Ocorreu um erro ao ligar à origem de dados, com a mensagem:
&#13;Não existe interface de dados para este tipo de ligação.
&#13;Prima OK para ligar a outra, ou Cancelar para sair!</translation>
    </message>
    <message>
        <source>An error occurred while trying to open database:
&#13;
&#13;%1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Ocorreu um erro ao tentar abrir a base de dados:
&#13;
&#13;%1
&#13;
&#13;Prima OK para ligar a outra, ou Cancelar para sair!</translation>
    </message>
    <message>
        <source>And one more time. All data will be lost, are you sure you want to delete?</source>
        <translation>E mais uma vez (ainda vai a tempo de cancelar). Todos os dados serão perdidos, tem a certeza de que pretende eliminar?</translation>
    </message>
    <message>
        <source>Angle: %1°</source>
        <translation>Ângulo: %1°</translation>
    </message>
    <message>
        <source>Apply correction to following informations</source>
        <translation>Aplicar a correção às seguintes informações</translation>
    </message>
    <message>
        <source>Applying changes ...</source>
        <translation>A aplicar alterações ...</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Are you sure that "Kalvoras" Main Form settings?</source>
        <translation>Tem a certeza de que pretende repor as definições da janela principal do "Kalvora"?</translation>
    </message>
    <message>
        <source>Are you sure that ALL form settings should be deleted from The Registration Database?</source>
        <translation>Tem a certeza de que pretende eliminar TODAS as definições de janelas do registo?</translation>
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
        <source>Are you sure that you want to change workplans plantype&#13;
from plantype %1 to %2</source>
        <translation>Tem a certeza de que pretende alterar o tipo de plano do plano de trabalho&#13;
do tipo de plano %1 para %2</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected frequencies&#13;
to all the other frequency profiles?</source>
        <translation>Tem a certeza de que pretende copiar as frequências selecionadas&#13;
para todos os outros perfis de frequência?</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected time data&#13;
to all the other time columns?</source>
        <translation>Tem a certeza de que pretende copiar os dados de tempo selecionados&#13;
para todas as outras colunas de tempo?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
frequencies and reset them to the value 0?</source>
        <translation>Tem a certeza de que pretende eliminar todas as frequências&#13;
selecionadas e repô-las no valor 0?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
time and/or cost fields, and reset them to the value 0?</source>
        <translation>Tem a certeza de que pretende eliminar todos os campos de tempo e/ou custo&#13;
selecionados e repô-los no valor 0?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the drawingdata (including texts) from all the selected levels in the main tree?&#13;
The affected "rooms" are shown as grayish marked on drawing.</source>
        <translation>Tem a certeza de que pretende eliminar os dados de desenho (incluindo textos) de todos os níveis selecionados na árvore principal?&#13;
As "salas" afetadas aparecem marcadas a cinzento no desenho.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the graphics, marked on the drawing tabsheet?</source>
        <translation>Tem a certeza de que pretende eliminar os gráficos marcados no separador do desenho?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the texts from the selected object(s)?</source>
        <translation>Tem a certeza de que pretende eliminar os textos do(s) objeto(s) selecionado(s)?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this Period Profile?</source>
        <translation>Tem a certeza de que pretende eliminar este perfil de períodos?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this adress?</source>
        <translation>Tem a certeza de que pretende eliminar esta morada?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this calendar?</source>
        <translation>Tem a certeza de que pretende eliminar este calendário?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this ceiling element?</source>
        <translation>Tem a certeza de que pretende eliminar este elemento de teto?</translation>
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
        <translation>Tem a certeza de que pretende eliminar este elemento de pavimento?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this group?</source>
        <translation>Tem a certeza de que pretende eliminar este grupo?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this inventory element?</source>
        <translation>Tem a certeza de que pretende eliminar este elemento de inventário?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this method?</source>
        <translation>Tem a certeza de que pretende eliminar este método?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this object&#13;
and its connected elements?</source>
        <translation>Tem a certeza de que pretende eliminar este objeto&#13;
e os elementos associados?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this outdoor element?</source>
        <translation>Tem a certeza de que pretende eliminar este elemento exterior?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this supplementary time element?</source>
        <translation>Tem a certeza de que pretende eliminar este elemento de tempo suplementar?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this undefined element?</source>
        <translation>Tem a certeza de que pretende eliminar este elemento indefinido?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this user?</source>
        <translation>Tem a certeza de que pretende eliminar este utilizador?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this wall element?</source>
        <translation>Tem a certeza de que pretende eliminar este elemento de parede?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this window element?</source>
        <translation>Tem a certeza de que pretende eliminar este elemento de janela?</translation>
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
        <source>Are you sure that you want to reset the displayed years workday values to calendar day values?</source>
        <translation>Tem a certeza de que pretende repor os dias úteis do ano apresentado nos dias de calendário?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset the text anchor on the selected object(s)?</source>
        <translation>Tem a certeza de que pretende repor a âncora de texto do(s) objeto(s) selecionado(s)?</translation>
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
        <translation>Tem a certeza de que pretende criar desenhos de salas &#13;
a partir da camada DXF:</translation>
    </message>
    <message>
        <source>Are you sure you want to reload current selected file?</source>
        <translation>Tem a certeza de que pretende recarregar o ficheiro selecionado?</translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected methods?</source>
        <translation>Tem a certeza de que pretende alterar a ligação do tipo de trabalho de todos os métodos selecionados?</translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected objects?</source>
        <translation>Tem a certeza de que pretende alterar a ligação ao tipo de trabalho de todos os objetos selecionados?</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Area (%1)</source>
        <translation>Área (%1)</translation>
    </message>
    <message>
        <source>Area Planning</source>
        <translation>Planeamento de áreas</translation>
    </message>
    <message>
        <source>Area Planning / Work Assignment</source>
        <translation>Planeamento de áreas / atribuição de trabalho</translation>
    </message>
    <message>
        <source>Area and Time columns</source>
        <translation>Colunas de área e tempo</translation>
    </message>
    <message>
        <source>Area based</source>
        <translation>Baseado na área</translation>
    </message>
    <message>
        <source>Area based calculation data, min/m²</source>
        <translation>Dados de cálculo baseados na área, min/m²</translation>
    </message>
    <message>
        <source>Area based w/time</source>
        <translation>Baseado na área c/tempo</translation>
    </message>
    <message>
        <source>Area brutto</source>
        <translation>Área bruta</translation>
    </message>
    <message>
        <source>Area details</source>
        <translation>Detalhes de área</translation>
    </message>
    <message>
        <source>Area netto</source>
        <translation>Área líquida</translation>
    </message>
    <message>
        <source>Area total</source>
        <translation>Área total</translation>
    </message>
    <message>
        <source>Area view</source>
        <translation>Vista de área</translation>
    </message>
    <message>
        <source>Area+</source>
        <translation>Área+</translation>
    </message>
    <message>
        <source>Area-/Simple Calc.</source>
        <translation>Cálc. área/simples</translation>
    </message>
    <message>
        <source>Area-based data representation.</source>
        <translation>Representação de dados baseada na área.</translation>
    </message>
    <message>
        <source>Area-based time data</source>
        <translation>Dados de tempo por área</translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation>Área/perímetro</translation>
    </message>
    <message>
        <source>Area/Prod.</source>
        <translation>Área/prod.</translation>
    </message>
    <message>
        <source>Area/Prod./Avg.</source>
        <translation>Área/prod./méd.</translation>
    </message>
    <message>
        <source>Area/Product.</source>
        <translation>Área/produção</translation>
    </message>
    <message>
        <source>Area/Product.(Avg.Daily)</source>
        <translation>Área/produção (méd. diária)</translation>
    </message>
    <message>
        <source>Area/Work.</source>
        <translation>Área/trab.</translation>
    </message>
    <message>
        <source>Area/Work./Avg.</source>
        <translation>Área/trab./méd.</translation>
    </message>
    <message>
        <source>Area/Working</source>
        <translation>Área/trabalho</translation>
    </message>
    <message>
        <source>Area/Working(Avg.Daily)</source>
        <translation>Área/trabalho (méd. diária)</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Área:</translation>
    </message>
    <message>
        <source>Areabased factor</source>
        <translation>Fator baseado na área</translation>
    </message>
    <message>
        <source>Arrow cursor</source>
        <translation>Cursor de seta</translation>
    </message>
    <message>
        <source>Ask on invalid connection</source>
        <translation>Perguntar em caso de ligação inválida</translation>
    </message>
    <message>
        <source>Ass. Basis</source>
        <translation>Atr. base</translation>
    </message>
    <message>
        <source>Ass. Trim</source>
        <translation>Atr. retoque</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Atribuir</translation>
    </message>
    <message>
        <source>Assign Hygienic Roomtype:</source>
        <translation>Atribuir tipo de sala higiénica:</translation>
    </message>
    <message>
        <source>Assign NIR Profile:</source>
        <translation>Atribuir perfil NIR:</translation>
    </message>
    <message>
        <source>Assign Room Group:</source>
        <translation>Atribuir grupo de salas:</translation>
    </message>
    <message>
        <source>Assign Selected Workplan(s)</source>
        <translation>Atribuir plano(s) de trabalho selecionado(s)</translation>
    </message>
    <message>
        <source>Assign Symbol</source>
        <translation>Atribuir símbolo</translation>
    </message>
    <message>
        <source>Assign To Grouping A</source>
        <translation>Atribuir ao agrupamento A</translation>
    </message>
    <message>
        <source>Assign To Grouping B</source>
        <translation>Atribuir ao agrupamento B</translation>
    </message>
    <message>
        <source>Assign Work</source>
        <translation>Atribuir trabalho</translation>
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
        <source>Assign multiple symbols...</source>
        <translation>Atribuir vários símbolos...</translation>
    </message>
    <message>
        <source>Assign quality profile:</source>
        <translation>Atribuir perfil de qualidade:</translation>
    </message>
    <message>
        <source>Assign selected 'room(s)' to active workplan.</source>
        <translation>Atribuir as 'salas' selecionadas ao plano de trabalho ativo.</translation>
    </message>
    <message>
        <source>Assign selected grid to the rooms clicked on by the brush.</source>
        <translation>Atribuir a grelha selecionada às salas clicadas com o pincel.</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation>Atribuir o símbolo selecionado a uma sala</translation>
    </message>
    <message>
        <source>Assign serviceprofile:</source>
        <translation>Atribuir perfil de serviço:</translation>
    </message>
    <message>
        <source>Assign to all object-/worktypes</source>
        <translation>Atribuir a todos os tipos de objeto/trabalho</translation>
    </message>
    <message>
        <source>Assign work</source>
        <translation>Atribuir trabalho</translation>
    </message>
    <message>
        <source>Assign workplan:</source>
        <translation>Atribuir plano de trabalho:</translation>
    </message>
    <message>
        <source>Assigned / Planned Work</source>
        <translation>Trabalho atribuído / planeado</translation>
    </message>
    <message>
        <source>Assigned building floors:</source>
        <translation>Pisos de edifícios atribuídos:</translation>
    </message>
    <message>
        <source>Assigned buildings:</source>
        <translation>Edifícios atribuídos:</translation>
    </message>
    <message>
        <source>Assigned cost groups</source>
        <translation>Grupos de custos atribuídos</translation>
    </message>
    <message>
        <source>Assigned rooms total area:</source>
        <translation>Área total das salas atribuídas:</translation>
    </message>
    <message>
        <source>Assigned rooms total circumference:</source>
        <translation>Perímetro total das salas atribuídas:</translation>
    </message>
    <message>
        <source>Assigned rooms total height:</source>
        <translation>Altura total das salas atribuídas:</translation>
    </message>
    <message>
        <source>Assigned rooms total volume:</source>
        <translation>Volume total das salas atribuídas:</translation>
    </message>
    <message>
        <source>Assigned rooms total wallspace:</source>
        <translation>Área total de parede das salas atribuídas:</translation>
    </message>
    <message>
        <source>Assigned totally:</source>
        <translation>Atribuído no total:</translation>
    </message>
    <message>
        <source>Assigned with time:</source>
        <translation>Atribuído com tempo:</translation>
    </message>
    <message>
        <source>Assigned work</source>
        <translation>Trabalho atribuído</translation>
    </message>
    <message>
        <source>Assigned workplans</source>
        <translation>Planos de trabalho atribuídos</translation>
    </message>
    <message>
        <source>Assigned:</source>
        <translation>Atribuído:</translation>
    </message>
    <message>
        <source>Assigning</source>
        <translation>A atribuir</translation>
    </message>
    <message>
        <source>Assigning "Cost Group %1" to specific types of work (object-/worktype).
Left-click to assign and right-click to remove assingment.</source>
        <translation>Atribuição do "grupo de custos %1" a tipos de trabalho específicos (tipo de objeto/trabalho).
Clique esquerdo para atribuir e clique direito para remover a atribuição.</translation>
    </message>
    <message>
        <source>Assigning "Cost Group %1" to specific types of work (object-/worktype).&#13;
Left-click to assign and right-click to remove assingment.</source>
        <translation>Atribuição do "grupo de custos %1" a tipos de trabalho específicos (tipo de objeto/trabalho).&#13;
Clique esquerdo para atribuir e clique direito para remover a atribuição.</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Atribuição</translation>
    </message>
    <message>
        <source>Assignment Error!</source>
        <translation>Erro de atribuição!</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistente</translation>
    </message>
    <message>
        <source>Assistant ID</source>
        <translation>ID do assistente</translation>
    </message>
    <message>
        <source>Assistant Name</source>
        <translation>Nome do assistente</translation>
    </message>
    <message>
        <source>Assistant(s)</source>
        <translation>Assistente(s)</translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Assistentes</translation>
    </message>
    <message>
        <source>At most %1 items can be marked.</source>
        <translation>No máximo, podem ser marcados %1 itens.</translation>
    </message>
    <message>
        <source>Authentication:</source>
        <translation>Autenticação:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto create</source>
        <translation>Criar automaticamente</translation>
    </message>
    <message>
        <source>Auto inspect</source>
        <translation>Inspeção automática</translation>
    </message>
    <message>
        <source>Auto sum</source>
        <translation>Soma automática</translation>
    </message>
    <message>
        <source>Autoincrement Index Found</source>
        <translation>Índices de autoincremento encontrados</translation>
    </message>
    <message>
        <source>Automated</source>
        <translation>Automático</translation>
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
        <source>Automatic accept overwriting a previous written file  -  Warning ! </source>
        <translation>Aceitar automaticamente a substituição de um ficheiro já escrito  -  Aviso ! </translation>
    </message>
    <message>
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation>Preencher automaticamente o valor padrão do requisito quando a inspeção da sala estiver concluída.</translation>
    </message>
    <message>
        <source>Automatic generate a name for selected period profile.</source>
        <translation>Gerar automaticamente um nome para o perfil de períodos selecionado.</translation>
    </message>
    <message>
        <source>Automatic log-in activated...</source>
        <translation>Início de sessão automático ativado...</translation>
    </message>
    <message>
        <source>Automatic place PDF in customers document folder, if any. Otherwise in database folder.</source>
        <translation>Colocar automaticamente o PDF na pasta de documentos do cliente, se existir. Caso contrário, na pasta da base de dados.</translation>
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
        <source>Automatically select new room after drawing</source>
        <translation>Selecionar automaticamente a nova sala após o desenho</translation>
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
        <source>Available</source>
        <translation>Existe</translation>
    </message>
    <message>
        <source>Aver daily time</source>
        <translation>Tempo médio diário</translation>
    </message>
    <message>
        <source>Average Calc.</source>
        <translation>Cálculo médio</translation>
    </message>
    <message>
        <source>Average Daily Costs</source>
        <translation>Custos médios diários</translation>
    </message>
    <message>
        <source>Average daily cost</source>
        <translation>Custo médio diário</translation>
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
        <source>Average daily production area</source>
        <translation>Área de produção diária média</translation>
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
        <source>Average daily working area</source>
        <translation>Área de trabalho média diária</translation>
    </message>
    <message>
        <source>Average daily working area, #</source>
        <translation>Área de trabalho média diária, #</translation>
    </message>
    <message>
        <source>Average daily working area, m²</source>
        <translation>Área de trabalho diária média, m²</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>Méd.</translation>
    </message>
    <message>
        <source>Avg. %1/hour</source>
        <translation>Méd. %1/hora</translation>
    </message>
    <message>
        <source>Avg. %1/norm.</source>
        <translation>Méd. %1/norma</translation>
    </message>
    <message>
        <source>Avg. Active %1</source>
        <translation>Méd. ativa %1</translation>
    </message>
    <message>
        <source>Avg. Total %1</source>
        <translation>Méd. total %1</translation>
    </message>
    <message>
        <source>Avg. daily time</source>
        <translation>Tempo méd. diário</translation>
    </message>
    <message>
        <source>Avg. production</source>
        <translation>Produção média</translation>
    </message>
    <message>
        <source>Awaiting results</source>
        <translation>A aguardar resultados</translation>
    </message>
    <message>
        <source>Axis, Grids and Guidelines</source>
        <translation>Eixos, grelhas e guias</translation>
    </message>
    <message>
        <source>Back color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Cor de fundo</translation>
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
        <source>Basic round</source>
        <translation>Ronda básica</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Basis &amp;Models</source>
        <translation>Modelos &amp;base</translation>
    </message>
    <message>
        <source>Basis Model</source>
        <translation>Modelo base</translation>
    </message>
    <message>
        <source>Basis Model(s)</source>
        <translation>Modelo base (um ou vários)</translation>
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
        <source>Basis Set conn.</source>
        <translation>Lig. conjunto base</translation>
    </message>
    <message>
        <source>Basis Sets</source>
        <translation>Conjuntos base</translation>
    </message>
    <message>
        <source>Basis model</source>
        <translation>Modelo base</translation>
    </message>
    <message>
        <source>Basis models</source>
        <translation>Modelos base</translation>
    </message>
    <message>
        <source>Basis work</source>
        <translation>Trabalho base</translation>
    </message>
    <message>
        <source>Basis/Shift work</source>
        <translation>Trabalho base/por turnos</translation>
    </message>
    <message>
        <source>Basis/Trim</source>
        <translation>Base/retoque</translation>
    </message>
    <message>
        <source>Basis:</source>
        <translation>Base:</translation>
    </message>
    <message>
        <source>Basismodel area-based data representation.</source>
        <translation>Representação de dados baseada na área do modelo base.</translation>
    </message>
    <message>
        <source>Basismodel conversion file:</source>
        <translation>Ficheiro de conversão de modelos base:</translation>
    </message>
    <message>
        <source>Basismodel object-based data representation.</source>
        <translation>Representação de dados baseada em objetos do modelo base.</translation>
    </message>
    <message>
        <source>Basismodel simple-based data representation.</source>
        <translation>Representação de dados simples do modelo base.</translation>
    </message>
    <message>
        <source>Basismodels</source>
        <translation>Modelos base</translation>
    </message>
    <message>
        <source>Basismodels recalculated.</source>
        <translation>Modelos base recalculados.</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Velocidade de transmissão</translation>
    </message>
    <message>
        <source>Because the customer have one or more locked levels, the endcalculation will run several times to get the result precise.</source>
        <translation>Como o cliente tem um ou mais níveis bloqueados, o cálculo final é executado várias vezes para obter um resultado preciso.</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Mapa de bits</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>A imagem bitmap não é válida</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Mapas de bits (*.bmp)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Bldg.</source>
        <translation>Edif.</translation>
    </message>
    <message>
        <source>Bldg.Sh.</source>
        <translation>Edif.T.</translation>
    </message>
    <message>
        <source>Bldg.Sh.+</source>
        <translation>Edif.T.+</translation>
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
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Bold single</source>
        <translation>Simples em negrito</translation>
    </message>
    <message>
        <source>Both basis and trim work</source>
        <translation>Trabalho base e de retoque</translation>
    </message>
    <message>
        <source>Both window related parameters used in basismodel&#13;
and window polish related basismodel.&#13;
&#13;
Please be aware that setting this parameter can will influence both calculations.</source>
        <translation>Os parâmetros de janela são usados no modelo base&#13;
e no modelo base de limpeza de janelas.&#13;
&#13;
Tenha em conta que este parâmetro influencia ambos os cálculos.</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>Filial</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Trazer para a frente</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Edifício</translation>
    </message>
    <message>
        <source>Building Floors</source>
        <translation>Pisos do edifício</translation>
    </message>
    <message>
        <source>Building Group</source>
        <translation>Grupo de edifícios</translation>
    </message>
    <message>
        <source>Building ID</source>
        <translation>ID do edifício</translation>
    </message>
    <message>
        <source>Building Name</source>
        <translation>Nome do edifício</translation>
    </message>
    <message>
        <source>Building Part</source>
        <translation>Parte do edifício</translation>
    </message>
    <message>
        <source>Building floor shifts</source>
        <translation>Mudanças de piso</translation>
    </message>
    <message>
        <source>Building floor shifts (+ down)</source>
        <translation>Mudanças de piso (+ descida)</translation>
    </message>
    <message>
        <source>Building floors</source>
        <translation>Pisos do edifício</translation>
    </message>
    <message>
        <source>Building group</source>
        <translation>Grupo de edifícios</translation>
    </message>
    <message>
        <source>Building number</source>
        <translation>Número do edifício</translation>
    </message>
    <message>
        <source>Building part</source>
        <translation>Parte do edifício</translation>
    </message>
    <message>
        <source>Building shifts</source>
        <translation>Mudanças de edifício</translation>
    </message>
    <message>
        <source>Building shifts (+ return)</source>
        <translation>Mudanças de edifício (+ regresso)</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Edifícios</translation>
    </message>
    <message>
        <source>Buildings, floors and rooms</source>
        <translation>Edifícios, pisos e salas</translation>
    </message>
    <message>
        <source>But switched OFF on level!</source>
        <translation>Mas DESLIGADO no nível!</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Botão</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Botão %1</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botões</translation>
    </message>
    <message>
        <source>Bypass checking for running application</source>
        <translation>Ignorar a verificação de aplicação em execução</translation>
    </message>
    <message>
        <source>CAD - Axis, Grids and Guidelines.....</source>
        <translation>CAD - eixos, grelhas e guias.....</translation>
    </message>
    <message>
        <source>CAD - Gridtype headers</source>
        <translation>CAD - cabeçalhos dos tipos de grelha</translation>
    </message>
    <message>
        <source>CAD Drawing</source>
        <translation>Desenho CAD</translation>
    </message>
    <message>
        <source>CAD Drawing:</source>
        <translation>Desenho CAD:</translation>
    </message>
    <message>
        <source>CAD Options</source>
        <translation>Opções CAD</translation>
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
        <translation>Opções CAD (Kalvora) (*.opt)</translation>
    </message>
    <message>
        <source>CEILING</source>
        <translation>TETO</translation>
    </message>
    <message>
        <source>Calc. And Draw Details</source>
        <translation>Detalhes de cálculo e desenho</translation>
    </message>
    <message>
        <source>Calculate Accumulated Parameters...</source>
        <translation>A calcular parâmetros acumulados...</translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums...</source>
        <translation>A calcular somas acumuladas...</translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums... %1/%2</source>
        <translation>A calcular somas acumuladas... %1/%2</translation>
    </message>
    <message>
        <source>Calculate Areas On / Off (Professional / Draft)</source>
        <translation>Calcular áreas ligado/desligado (profissional / rascunho)</translation>
    </message>
    <message>
        <source>Calculate Scale</source>
        <translation>Calcular escala</translation>
    </message>
    <message>
        <source>Calculate all elements (inventory, wall etc.) as area-based elements (bigger area = more time)</source>
        <translation>Calcular todos os elementos (inventário, parede, etc.) como elementos baseados na área (maior área = mais tempo)</translation>
    </message>
    <message>
        <source>Calculate following plantype(s)</source>
        <translation>Calcular os seguintes tipos de plano</translation>
    </message>
    <message>
        <source>Calculate length: Set 1st point ...</source>
        <translation>Calcular comprimento: defina o 1.º ponto ...</translation>
    </message>
    <message>
        <source>Calculate length: Set next point ...</source>
        <translation>Calcular comprimento: defina o ponto seguinte ...</translation>
    </message>
    <message>
        <source>Calculate level when changed and saved.</source>
        <translation>Calcular o nível quando alterado e guardado.</translation>
    </message>
    <message>
        <source>Calculate new scale: Set 1st point ... (on the digitizer)</source>
        <translation>Calcular nova escala: defina o 1.º ponto ... (no digitalizador)</translation>
    </message>
    <message>
        <source>Calculate new scale: Set 2nd point ... (on the digitizer)</source>
        <translation>Calcular nova escala: defina o 2.º ponto ... (no digitalizador)</translation>
    </message>
    <message>
        <source>Calculate object as area-based</source>
        <translation>Calcular o objeto com base na área</translation>
    </message>
    <message>
        <source>Calculate objects as area-based time</source>
        <translation>Calcular objetos como tempo baseado na área</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>Calculation - Other</source>
        <translation>Cálculo - outros</translation>
    </message>
    <message>
        <source>Calculation - Production</source>
        <translation>Cálculo - produção</translation>
    </message>
    <message>
        <source>Calculation data</source>
        <translation>Dados de cálculo</translation>
    </message>
    <message>
        <source>Calculation factor</source>
        <translation>Fator de cálculo</translation>
    </message>
    <message>
        <source>Calculation of common area are ...</source>
        <translation>O cálculo da área comum é ...</translation>
    </message>
    <message>
        <source>Calculation options</source>
        <translation>Opções de cálculo</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Calendar days</source>
        <translation>Dias de calendário</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendários</translation>
    </message>
    <message>
        <source>Calibration: Set 1st point ... (on the digitizer)</source>
        <translation>Calibração: defina o 1.º ponto ... (no digitalizador)</translation>
    </message>
    <message>
        <source>Calibration: Set 2nd point ... (on the digitizer)</source>
        <translation>Calibração: defina o 2.º ponto ... (no digitalizador)</translation>
    </message>
    <message>
        <source>Can not move the selected level. Has the same User ID as another under "New Parent".</source>
        <translation>Não é possível mover o nível selecionado. Tem o mesmo ID de utilizador que outro em "Novo superior".</translation>
    </message>
    <message>
        <source>Can't insert sheet reference!</source>
        <translation>Não é possível inserir a referência à folha!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cannot back up the database to %1: %2</source>
        <translation>Não é possível fazer cópia de segurança da base de dados para %1: %2</translation>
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
        <source>Cannot read %1</source>
        <translation>Não é possível ler %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Não é possível escrever %1</translation>
    </message>
    <message>
        <source>Cannot write the file. %1</source>
        <translation>Não é possível escrever o ficheiro. %1</translation>
    </message>
    <message>
        <source>Caps lock: ON</source>
        <translation>Caps Lock: LIGADO</translation>
    </message>
    <message>
        <source>Cei</source>
        <translation>Tet</translation>
    </message>
    <message>
        <source>Cei.</source>
        <translation>Teto</translation>
    </message>
    <message>
        <source>Cei.1</source>
        <translation>Tet.1</translation>
    </message>
    <message>
        <source>Cei.2</source>
        <translation>Tet.2</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Teto</translation>
    </message>
    <message>
        <source>Ceiling Set</source>
        <translation>Conjunto de teto</translation>
    </message>
    <message>
        <source>Ceiling id</source>
        <translation>ID do teto</translation>
    </message>
    <message>
        <source>Ceiling method</source>
        <translation>Método de teto</translation>
    </message>
    <message>
        <source>Ceiling name</source>
        <translation>Nome do teto</translation>
    </message>
    <message>
        <source>Ceiling types &amp; methods, including ceiling based inventory</source>
        <translation>Tipos de teto &amp; métodos, incluindo inventário de teto</translation>
    </message>
    <message>
        <source>Cell place outside the sheet: %1</source>
        <translation>Posição da célula fora da folha: %1</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centímetros</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation>Alterar fundo</translation>
    </message>
    <message>
        <source>Change Color(s) A&amp;utomatically</source>
        <translation>Alterar cor(es) a&amp;utomaticamente</translation>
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
        <translation>Mudar de pasta</translation>
    </message>
    <message>
        <source>Change ISO Codes</source>
        <translation>Alterar códigos ISO</translation>
    </message>
    <message>
        <source>Change Pass&amp;word</source>
        <translation>Alterar pala&amp;vra-passe</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Alterar palavra-passe</translation>
    </message>
    <message>
        <source>Change Plantype Connection (Be aware)</source>
        <translation>Alterar a ligação do tipo de plano (atenção)</translation>
    </message>
    <message>
        <source>Change Tabsheet Position to...</source>
        <translation>Mudar a posição dos separadores para...</translation>
    </message>
    <message>
        <source>Change Tabsheet Style to...</source>
        <translation>Mudar o estilo dos separadores para...</translation>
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
        <source>Change Worktype (On Selected Objects)</source>
        <translation>Alterar tipo de trabalho (nos objetos selecionados)</translation>
    </message>
    <message>
        <source>Change Worktype (On Slelected Methods)</source>
        <translation>Alterar tipo de trabalho (nos métodos selecionados)</translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>Alterar fundo</translation>
    </message>
    <message>
        <source>Change customer database location</source>
        <translation>Alterar a localização da base de dados de clientes</translation>
    </message>
    <message>
        <source>Change folder:</source>
        <translation>Pasta de alterações:</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Alterar tipo de letra</translation>
    </message>
    <message>
        <source>Change font...</source>
        <translation>Alterar tipo de letra...</translation>
    </message>
    <message>
        <source>Change format</source>
        <translation>Alterar formato</translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation>Corrigir códigos de programa incorretos?</translation>
    </message>
    <message>
        <source>Change names</source>
        <translation>Alterar nomes</translation>
    </message>
    <message>
        <source>Change object relations</source>
        <translation>Alterar relações de objetos</translation>
    </message>
    <message>
        <source>Change or Create a New Customerdatabase</source>
        <translation>Mudar ou criar uma nova base de dados de clientes</translation>
    </message>
    <message>
        <source>Change show mode</source>
        <translation>Alterar modo de apresentação</translation>
    </message>
    <message>
        <source>Change text info on rooms, not within&#13;
the scope of a "Specific" selection below.</source>
        <translation>Alterar a info de texto das salas fora&#13;
do âmbito de uma seleção "específica" abaixo.</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation>Alterar o índice do utilizador</translation>
    </message>
    <message>
        <source>Change the calendar year.</source>
        <translation>Mudar o ano do calendário.</translation>
    </message>
    <message>
        <source>Change time format (settings can be changed in usersettings)</source>
        <translation>Mudar formato de tempo (alterável nas definições do utilizador)</translation>
    </message>
    <message>
        <source>Change timeformat</source>
        <translation>Alterar formato de tempo</translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation>Alterar para ID</translation>
    </message>
    <message>
        <source>Change user database location</source>
        <translation>Alterar a localização da base de dados de utilizadores</translation>
    </message>
    <message>
        <source>Change value</source>
        <translation>Alterar valor</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Alterar...</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Alterado</translation>
    </message>
    <message>
        <source>Changes Made</source>
        <translation>Alterações efetuadas</translation>
    </message>
    <message>
        <source>Changes that have influence on the total calulation have been made.&#13;
Recalculate customer ?</source>
        <translation>Foram feitas alterações que influenciam o cálculo total.&#13;
Recalcular o cliente?</translation>
    </message>
    <message>
        <source>Changing drawing area(s) ...</source>
        <translation>A alterar a(s) área(s) do desenho ...</translation>
    </message>
    <message>
        <source>Changing drawing quality ...</source>
        <translation>A alterar a qualidade do desenho ...</translation>
    </message>
    <message>
        <source>Changing infos will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>A alteração das informações afetará todos os níveis relacionados com o cliente!&#13;
Está correto?</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Carácter</translation>
    </message>
    <message>
        <source>Check HKEY_CLASSES_ROOT for SQLOLEDB Enumerators</source>
        <translation>Verificar HKEY_CLASSES_ROOT quanto a enumeradores SQLOLEDB</translation>
    </message>
    <message>
        <source>Check for Unique indexes</source>
        <translation>Verificar índices únicos</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Check/correct for "Unique indexes" on levels</source>
        <translation>Verificar/corrigir "índices únicos" nos níveis</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>A verificar</translation>
    </message>
    <message>
        <source>Checking data...</source>
        <translation>A verificar os dados...</translation>
    </message>
    <message>
        <source>Checking for unique indexes</source>
        <translation>A verificar índices únicos</translation>
    </message>
    <message>
        <source>Checking website for updates.  Please wait...</source>
        <translation>A procurar atualizações no site.  Aguarde...</translation>
    </message>
    <message>
        <source>Checkmark(s)</source>
        <translation>Marca(s) de verificação</translation>
    </message>
    <message>
        <source>Checkmark(s) needed for acceptance.</source>
        <translation>Marca(s) necessária(s) para aceitação.</translation>
    </message>
    <message>
        <source>Checkmarks</source>
        <translation>Marcas de verificação</translation>
    </message>
    <message>
        <source>Chose an action to handle the insertion of the element:</source>
        <translation>Escolha como tratar a inserção do elemento:</translation>
    </message>
    <message>
        <source>Circ.</source>
        <translation>Perím.</translation>
    </message>
    <message>
        <source>Circ.+</source>
        <translation>Perím.+</translation>
    </message>
    <message>
        <source>Circumf.</source>
        <translation>Perím.</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Perímetro</translation>
    </message>
    <message>
        <source>Circumference based</source>
        <translation>Baseado no perímetro</translation>
    </message>
    <message>
        <source>Circumference based w/time</source>
        <translation>Baseado no perímetro c/tempo</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Localidade</translation>
    </message>
    <message>
        <source>Clean.days</source>
        <translation>Dias limp.</translation>
    </message>
    <message>
        <source>Clean.days, act.per.</source>
        <translation>Dias limp., per. atual</translation>
    </message>
    <message>
        <source>Clean.days, period 1</source>
        <translation>Dias limp., período 1</translation>
    </message>
    <message>
        <source>Clean.days, period 2</source>
        <translation>Dias limp., período 2</translation>
    </message>
    <message>
        <source>Clean.days, period 3</source>
        <translation>Dias limp., período 3</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>Cleaning Areal</source>
        <translation>Área de limpeza</translation>
    </message>
    <message>
        <source>Cleaning Days</source>
        <translation>Dias de limpeza</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation>Ronda de limpeza</translation>
    </message>
    <message>
        <source>Cleaning days</source>
        <translation>Dias de limpeza</translation>
    </message>
    <message>
        <source>Cleaning technical supplementary percentage</source>
        <translation>Percentagem suplementar técnica de limpeza</translation>
    </message>
    <message>
        <source>Cleaning, Technical, Machine</source>
        <translation>Limpeza, técnico, máquina</translation>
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
        <translation>Limpar toda a seleção</translation>
    </message>
    <message>
        <source>Clear search results</source>
        <translation>Limpar resultados da pesquisa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close the Kalvora</source>
        <translation>Feche o Kalvora</translation>
    </message>
    <message>
        <source>Close the form</source>
        <translation>Fechar a janela</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation>Fechar o perfil de digitalizador selecionado</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Fechado</translation>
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
        <translation>Cmin.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Col width</source>
        <translation>Largura da coluna</translation>
    </message>
    <message>
        <source>Col width...</source>
        <translation>Largura da coluna...</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Recolher</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Color Assignment (Automatic)</source>
        <translation>Atribuição de cores (automática)</translation>
    </message>
    <message>
        <source>Color On/Off</source>
        <translation>Cor ligada/desligada</translation>
    </message>
    <message>
        <source>Color Range - From Selected To Bottom Item</source>
        <translation>Gama de cores - do item selecionado ao último</translation>
    </message>
    <message>
        <source>Color Range - From Top Item To Bottom Item</source>
        <translation>Gama de cores - do primeiro ao último item</translation>
    </message>
    <message>
        <source>Color Range - From Top Item To Selected</source>
        <translation>Gama de cores - do primeiro ao item selecionado</translation>
    </message>
    <message>
        <source>Color Range - From Top Item, Via Selected (Reference Point), To Bottom Item</source>
        <translation>Gama de cores - do primeiro item, passando pelo selecionado (ponto de referência), ao último</translation>
    </message>
    <message>
        <source>Colors (F/B)</source>
        <translation>Cores (F/F)</translation>
    </message>
    <message>
        <source>Column count</source>
        <translation>Número de colunas</translation>
    </message>
    <message>
        <source>Column count...</source>
        <translation>Número de colunas...</translation>
    </message>
    <message>
        <source>Column(s)</source>
        <translation>Coluna(s)</translation>
    </message>
    <message>
        <source>Column(s):</source>
        <translation>Coluna(s):</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>Porta COM</translation>
    </message>
    <message>
        <source>Comma count</source>
        <translation>Número de casas decimais</translation>
    </message>
    <message>
        <source>Comma separated files (*.csv);;All files (*.*)</source>
        <translation>Ficheiros separados por vírgulas (*.csv);;Todos os ficheiros (*.*)</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Comment/Link</source>
        <translation>Comentário/ligação</translation>
    </message>
    <message>
        <source>Comment/Note</source>
        <translation>Comentário/nota</translation>
    </message>
    <message>
        <source>CommentField</source>
        <translation>Campo de comentário</translation>
    </message>
    <message>
        <source>Comments &amp; Notes</source>
        <translation>Comentários &amp; notas</translation>
    </message>
    <message>
        <source>Comments and notes</source>
        <translation>Comentários e notas</translation>
    </message>
    <message>
        <source>Common area calculation</source>
        <translation>Cálculo da área comum</translation>
    </message>
    <message>
        <source>Common area is calculated on:</source>
        <translation>A área comum é calculada em:</translation>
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
        <source>Connected levels:</source>
        <translation>Níveis ligados:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Ligação</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Propriedades da ligação</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Ligação:</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Ligações</translation>
    </message>
    <message>
        <source>Connections between basismodel methods and floor.</source>
        <translation>Ligações entre os métodos do modelo base e o pavimento.</translation>
    </message>
    <message>
        <source>Consultant</source>
        <translation>Consultor</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Contact %1</source>
        <translation>Contacto %1</translation>
    </message>
    <message>
        <source>Contact Data</source>
        <translation>Dados de contacto</translation>
    </message>
    <message>
        <source>Contact Types</source>
        <translation>Tipos de contacto</translation>
    </message>
    <message>
        <source>Contact names</source>
        <translation>Nomes de contacto</translation>
    </message>
    <message>
        <source>Contact your product service and restart the program.</source>
        <translation>Contacte o serviço de assistência do produto e reinicie o programa.</translation>
    </message>
    <message>
        <source>Contact-tab visible?</source>
        <translation>Separador de contactos visível?</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Continue Dra&amp;wing</source>
        <translation>Continuar &amp;desenho</translation>
    </message>
    <message>
        <source>Convert From File</source>
        <translation>Converter a partir de ficheiro</translation>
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
        <source>Copy - Marked text in PDF-reader can be copied to clipboard.</source>
        <translation>Copiar - O texto marcado no leitor de PDF pode ser copiado para a área de transferência.</translation>
    </message>
    <message>
        <source>Copy Drawing To Level</source>
        <translation>Copiar desenho para o nível</translation>
    </message>
    <message>
        <source>Copy Methods From PlanType %1</source>
        <translation>Copiar métodos do tipo de plano %1</translation>
    </message>
    <message>
        <source>Copy Object Details From Another Basismodel</source>
        <translation>Copiar detalhes do objeto de outro modelo base</translation>
    </message>
    <message>
        <source>Copy Object Details From This Basismodel</source>
        <translation>Copiar detalhes do objeto deste modelo base</translation>
    </message>
    <message>
        <source>Copy Object Details From Workplan</source>
        <translation>Copiar detalhes de objetos do plano de trabalho</translation>
    </message>
    <message>
        <source>Copy PlanTypes</source>
        <translation>Copiar tipos de plano</translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation>Copiar os detalhes do objeto do modelo base selecionado para todos os modelos base selecionados (nesta vista).</translation>
    </message>
    <message>
        <source>Copy Selected Workplan Object Details To All Selected Workplan(s) (In This View).</source>
        <translation>Copiar os detalhes de objetos do plano de trabalho selecionado para todos os planos de trabalho selecionados (nesta vista).</translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copiar tudo</translation>
    </message>
    <message>
        <source>Copy following informations</source>
        <translation>Copiar as seguintes informações</translation>
    </message>
    <message>
        <source>Copy frequencies</source>
        <translation>Copiar frequências</translation>
    </message>
    <message>
        <source>Copy info to the following plantype(s)</source>
        <translation>Copiar info para o(s) seguinte(s) tipo(s) de plano</translation>
    </message>
    <message>
        <source>Copy plantype info</source>
        <translation>Copiar info do tipo de plano</translation>
    </message>
    <message>
        <source>Copy selected</source>
        <translation>Copiar seleção</translation>
    </message>
    <message>
        <source>Copy selected frequencies to all other frequency columns</source>
        <translation>Copiar as frequências selecionadas para todas as outras colunas de frequência</translation>
    </message>
    <message>
        <source>Copy selected levels id to (door)number</source>
        <translation>Copiar o id dos níveis selecionados para o número (de porta)</translation>
    </message>
    <message>
        <source>Copy selected time data to all other time columns</source>
        <translation>Copiar os dados de tempo selecionados para todas as outras colunas de tempo</translation>
    </message>
    <message>
        <source>Copy selected to frequency column</source>
        <translation>Copiar seleção para a coluna de frequência</translation>
    </message>
    <message>
        <source>Copy selected to time column %1</source>
        <translation>Copiar seleção para a coluna de tempo %1</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>A copiar</translation>
    </message>
    <message>
        <source>Copying database, this may take several minutes.</source>
        <translation>A copiar a base de dados, isto pode demorar vários minutos.</translation>
    </message>
    <message>
        <source>Copying plantype data will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>A cópia dos dados do tipo de plano afetará todos os níveis relacionados com o cliente!&#13;
Está correto?</translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation>A copiar... (prima Esc para cancelar)</translation>
    </message>
    <message>
        <source>Correct info on following plantype(s)</source>
        <translation>Corrigir info no(s) seguinte(s) tipo(s) de plano</translation>
    </message>
    <message>
        <source>Correct service info on corrention</source>
        <translation>Corrigir info de serviço na correção</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correção</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Custo</translation>
    </message>
    <message>
        <source>Cost details</source>
        <translation>Detalhes de custos</translation>
    </message>
    <message>
        <source>Cost groups</source>
        <translation>Grupos de custos</translation>
    </message>
    <message>
        <source>Cost per hour for current customers "Cost Group %1"</source>
        <translation>Custo por hora do "grupo de custos %1" do cliente atual</translation>
    </message>
    <message>
        <source>Cost per hour for current departments "Cost Group %1"</source>
        <translation>Custo por hora do "grupo de custos %1" do departamento atual</translation>
    </message>
    <message>
        <source>Cost per hour for current workplans "Cost Group %1"</source>
        <translation>Custo por hora do "grupo de custos %1" do plano de trabalho atual</translation>
    </message>
    <message>
        <source>Cost, basis</source>
        <translation>Custo, base</translation>
    </message>
    <message>
        <source>Cost, total</source>
        <translation>Custo, total</translation>
    </message>
    <message>
        <source>Cost, trim</source>
        <translation>Custo, retoque</translation>
    </message>
    <message>
        <source>Cost/hour</source>
        <translation>Custo/hora</translation>
    </message>
    <message>
        <source>Cost/round</source>
        <translation>Custo/ronda</translation>
    </message>
    <message>
        <source>Cost/year</source>
        <translation>Custo/ano</translation>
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
        <source>Costs, split on periods, object- and worktype</source>
        <translation>Custos repartidos por períodos, tipo de objeto e de trabalho</translation>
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
        <source>Create a new database</source>
        <translation>Criar uma nova base de dados</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Criar pasta</translation>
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
        <source>Create new room</source>
        <translation>Criar nova sala</translation>
    </message>
    <message>
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation>Criar salas com desenho a partir da camada DXF ativa com "polilinhas fechadas"</translation>
    </message>
    <message>
        <source>CreateNewLevel</source>
        <translation>Criar novo nível</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Criado:</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Criado: %1</translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation>A criar salas a partir do DXF</translation>
    </message>
    <message>
        <source>Creating a new folder</source>
        <translation>Criar uma nova pasta</translation>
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
        <translation>Controlo de fluxo de saída Cts</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Curr. factor</source>
        <translation>Fator atual</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Atual</translation>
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
        <translation>Área atual</translation>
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
        <source>Current date</source>
        <translation>Data atual</translation>
    </message>
    <message>
        <source>Current location:</source>
        <translation>Localização atual:</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>Objeto atual</translation>
    </message>
    <message>
        <source>Current selected customer</source>
        <translation>Cliente selecionado atual</translation>
    </message>
    <message>
        <source>Current selected level</source>
        <translation>Nível selecionado atual</translation>
    </message>
    <message>
        <source>Current set:</source>
        <translation>Conjunto atual:</translation>
    </message>
    <message>
        <source>Current status</source>
        <translation>Estado atual</translation>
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
        <source>Customer Bound</source>
        <translation>Ligado ao cliente</translation>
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
        <translation>Nome do cliente</translation>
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
        <source>Customer Related Folder.&#13;
&#13;
[Left-click mouse] Open folder to view containing files.&#13;
[Right-click mouse] Select folder for the cusomer related documents.</source>
        <translation>Pasta do cliente.&#13;
&#13;
[Clique esquerdo] Abrir a pasta para ver os ficheiros que contém.&#13;
[Clique direito] Selecionar a pasta dos documentos do cliente.</translation>
    </message>
    <message>
        <source>Customer Search</source>
        <translation>Pesquisa de clientes</translation>
    </message>
    <message>
        <source>Customer are missing needed connections</source>
        <translation>Faltam ligações necessárias ao cliente</translation>
    </message>
    <message>
        <source>Customer database information file does not exist!</source>
        <translation>O ficheiro de informações da base de dados de clientes não existe!</translation>
    </message>
    <message>
        <source>Customer database:
%1</source>
        <translation>Base de dados de clientes:
%1</translation>
    </message>
    <message>
        <source>Customer group</source>
        <translation>Grupo de clientes</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Número do cliente</translation>
    </message>
    <message>
        <source>Customer part</source>
        <translation>Parte do cliente</translation>
    </message>
    <message>
        <source>Customer related</source>
        <translation>Relacionado com o cliente</translation>
    </message>
    <message>
        <source>Customer related ISO-code names</source>
        <translation>Nomes de código ISO do cliente</translation>
    </message>
    <message>
        <source>Customer related contact names</source>
        <translation>Nomes de contacto do cliente</translation>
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
        <source>Customers Image/Photo Related Folder.&#13;
&#13;
[Left-click mouse] Open folder to view containing files.&#13;
[Right-click mouse] Select folder for the customer related images/photos.</source>
        <translation>Pasta de imagens/fotografias do cliente.&#13;
&#13;
[Clique esquerdo] Abrir a pasta para ver os ficheiros que contém.&#13;
[Clique direito] Selecionar a pasta das imagens/fotografias do cliente.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Cut not copy a file, try again.</source>
        <translation>Não foi possível copiar um ficheiro, tente novamente.</translation>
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
        <source>DELETING BACKGROUND GRAPHICS FILE</source>
        <translation>A ELIMINAR O FICHEIRO DE GRÁFICOS DE FUNDO</translation>
    </message>
    <message>
        <source>DELETING MAINTREE MARKED RELATED GRAPHICS</source>
        <translation>A ELIMINAR OS GRÁFICOS DOS NÍVEIS MARCADOS NA ÁRVORE PRINCIPAL</translation>
    </message>
    <message>
        <source>DXF drawing (*.DXF)</source>
        <translation>Desenho DXF (*.DXF)</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diária</translation>
    </message>
    <message>
        <source>Danish long date</source>
        <translation>Data longa dinamarquesa</translation>
    </message>
    <message>
        <source>Danish short date</source>
        <translation>Data curta dinamarquesa</translation>
    </message>
    <message>
        <source>Darken selected levels while grid is on.</source>
        <translation>Escurecer os níveis selecionados enquanto a grelha estiver ativa.</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Bits de dados</translation>
    </message>
    <message>
        <source>Data Repair</source>
        <translation>Reparação de dados</translation>
    </message>
    <message>
        <source>Data connection</source>
        <translation>Ligação de dados</translation>
    </message>
    <message>
        <source>Data connection - Select a customer database...</source>
        <translation>Ligação de dados - selecione uma base de dados de clientes...</translation>
    </message>
    <message>
        <source>Data connection - Select a server...</source>
        <translation>Ligação de dados - selecione um servidor...</translation>
    </message>
    <message>
        <source>Data in directory:
&#13;#s#
&#13;
&#13;is from an older version of Kalvora.
&#13;The data will be updated to the required version.
&#13;
&#13;To prevent any errors from occuring, be sure that you have a backup of this data.
&#13;Do not continue before you are sure !!
&#13;
&#13;Kalvora will also try to create a backup,
&#13;The backup will be placed in
&#13;#d#
&#13;
&#13;BUT DO NOT USE THIS AS THE ONLY BACKUP !!
&#13;Brinlow disclaim any responsibility for any data loss
&#13;due to the update. You are doing these on your own responsibility!
&#13;
&#13;THEREFORE BE SURE THAT YOU HAVE YOUR OWN BACKUP BEFORE PROCEEDING !!</source>
        <translation>Os dados da pasta:
&#13;#s#
&#13;
&#13;são de uma versão anterior do Kalvora.
&#13;Os dados serão atualizados para a versão necessária.
&#13;
&#13;Para evitar erros, certifique-se de que tem uma cópia de segurança destes dados.
&#13;Não continue antes de ter a certeza !!
&#13;
&#13;O Kalvora também tentará criar uma cópia de segurança,
&#13;A cópia de segurança será colocada em
&#13;#d#
&#13;
&#13;MAS NÃO A USE COMO A ÚNICA CÓPIA DE SEGURANÇA !!
&#13;A Brinlow declina qualquer responsabilidade por perdas de dados
&#13;devidas à atualização. Está a fazê-lo por sua conta e risco!
&#13;
&#13;POR ISSO, CERTIFIQUE-SE DE QUE TEM A SUA PRÓPRIA CÓPIA DE SEGURANÇA ANTES DE CONTINUAR !!</translation>
    </message>
    <message>
        <source>Data is calculated as m²-based data.</source>
        <translation>Os dados são calculados como dados baseados em m².</translation>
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
        <source>Database Dates</source>
        <translation>Datas da base de dados</translation>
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
        <source>Database management</source>
        <translation>Gestão de bases de dados</translation>
    </message>
    <message>
        <source>Database options</source>
        <translation>Opções da base de dados</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Base de dados:</translation>
    </message>
    <message>
        <source>Databases on other servers can't be deleted.</source>
        <translation>Não é possível eliminar bases de dados noutros servidores.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Date id  (ex. 2010-07-08)</source>
        <translation>ID da data  (ex. 2010-07-08)</translation>
    </message>
    <message>
        <source>Date mask</source>
        <translation>Máscara de data</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation>Data: #1   Tempo: #2   /#3</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Dia(s)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>Days per year</source>
        <translation>Dias por ano</translation>
    </message>
    <message>
        <source>Days per. year</source>
        <translation>Dias por ano</translation>
    </message>
    <message>
        <source>Decimal number</source>
        <translation>Número decimal</translation>
    </message>
    <message>
        <source>Decimal number default</source>
        <translation>Número decimal predefinido</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Casas decimais</translation>
    </message>
    <message>
        <source>Decimeters</source>
        <translation>Decímetros</translation>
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
        <translation>Lista de tipos de letra predefinidos</translation>
    </message>
    <message>
        <source>Default Value</source>
        <translation>Valor padrão</translation>
    </message>
    <message>
        <source>Default checkmark(s):</source>
        <translation>Marca(s) padrão:</translation>
    </message>
    <message>
        <source>Default object-/worktypes</source>
        <translation>Tipos de objeto/trabalho predefinidos</translation>
    </message>
    <message>
        <source>Default room texts</source>
        <translation>Textos padrão de salas</translation>
    </message>
    <message>
        <source>Default selected value:</source>
        <translation>Valor selecionado por padrão:</translation>
    </message>
    <message>
        <source>Default work assingment</source>
        <translation>Atribuição de trabalho predefinida</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>Padrão:</translation>
    </message>
    <message>
        <source>Defaults for this page</source>
        <translation>Valores padrão desta página</translation>
    </message>
    <message>
        <source>Defaults to all pages</source>
        <translation>Valores padrão de todas as páginas</translation>
    </message>
    <message>
        <source>Defined On Workplan</source>
        <translation>Definido no plano de trabalho</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete %1 in %2 folder(s)?</source>
        <translation>Eliminar %1 em %2 pasta(s)?</translation>
    </message>
    <message>
        <source>Delete (Del)</source>
        <translation>Eliminar (Del)</translation>
    </message>
    <message>
        <source>Delete ALL drawing data on selected room(s)</source>
        <translation>Eliminar TODOS os dados de desenho da(s) sala(s) selecionada(s)</translation>
    </message>
    <message>
        <source>Delete ALL found files</source>
        <translation>Eliminar TODOS os ficheiros encontrados</translation>
    </message>
    <message>
        <source>Delete All Formsettings (Placement etc.)</source>
        <translation>Eliminar todas as definições de janelas (posição, etc.)</translation>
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
        <source>Delete Section</source>
        <translation>Eliminar secção</translation>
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
        <source>Delete connection to picture.</source>
        <translation>Eliminar a ligação à imagem.</translation>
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
        <source>Delete database(es)</source>
        <translation>Eliminar base(s) de dados</translation>
    </message>
    <message>
        <source>Delete free text information</source>
        <translation>Eliminar informação de texto livre</translation>
    </message>
    <message>
        <source>Delete invalid connections</source>
        <translation>Eliminar ligações inválidas</translation>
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
        <source>Delete selected file</source>
        <translation>Eliminar o ficheiro selecionado</translation>
    </message>
    <message>
        <source>Delete sheet</source>
        <translation>Eliminar folha</translation>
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
        <source>Delete user</source>
        <translation>Eliminar utilizador</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminado</translation>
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
        <source>Deleting Marked Graphics</source>
        <translation>A eliminar os gráficos marcados</translation>
    </message>
    <message>
        <source>Deleting object?</source>
        <translation>Eliminar objeto?</translation>
    </message>
    <message>
        <source>Deleting selected</source>
        <translation>Eliminar seleção</translation>
    </message>
    <message>
        <source>Dep.</source>
        <translation>Dep.</translation>
    </message>
    <message>
        <source>Dep. %1</source>
        <translation>Dep. %1</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Departamento</translation>
    </message>
    <message>
        <source>Department %1</source>
        <translation>Departamento %1</translation>
    </message>
    <message>
        <source>Department A</source>
        <translation>Departamento A</translation>
    </message>
    <message>
        <source>Department A ID</source>
        <translation>Departamento A, ID</translation>
    </message>
    <message>
        <source>Department A Name</source>
        <translation>Departamento A, nome</translation>
    </message>
    <message>
        <source>Department B</source>
        <translation>Departamento B</translation>
    </message>
    <message>
        <source>Department B ID</source>
        <translation>Departamento B, ID</translation>
    </message>
    <message>
        <source>Department B Name</source>
        <translation>Departamento B, nome</translation>
    </message>
    <message>
        <source>Department C</source>
        <translation>Departamento C</translation>
    </message>
    <message>
        <source>Department C ID</source>
        <translation>Departamento C, ID</translation>
    </message>
    <message>
        <source>Department C Name</source>
        <translation>Departamento C, nome</translation>
    </message>
    <message>
        <source>Department D</source>
        <translation>Departamento D</translation>
    </message>
    <message>
        <source>Department D ID</source>
        <translation>Departamento D, ID</translation>
    </message>
    <message>
        <source>Department D Name</source>
        <translation>Departamento D, nome</translation>
    </message>
    <message>
        <source>Department E</source>
        <translation>Departamento E</translation>
    </message>
    <message>
        <source>Department E ID</source>
        <translation>Departamento E, ID</translation>
    </message>
    <message>
        <source>Department E Name</source>
        <translation>Departamento E, nome</translation>
    </message>
    <message>
        <source>Department F</source>
        <translation>Departamento F</translation>
    </message>
    <message>
        <source>Department F ID</source>
        <translation>Departamento F, ID</translation>
    </message>
    <message>
        <source>Department F Name</source>
        <translation>Departamento F, nome</translation>
    </message>
    <message>
        <source>Department G</source>
        <translation>Departamento G</translation>
    </message>
    <message>
        <source>Department G ID</source>
        <translation>Departamento G, ID</translation>
    </message>
    <message>
        <source>Department G Name</source>
        <translation>Departamento G, nome</translation>
    </message>
    <message>
        <source>Department H</source>
        <translation>Departamento H</translation>
    </message>
    <message>
        <source>Department H ID</source>
        <translation>Departamento H, ID</translation>
    </message>
    <message>
        <source>Department H Name</source>
        <translation>Departamento H, nome</translation>
    </message>
    <message>
        <source>Department I</source>
        <translation>Departamento I</translation>
    </message>
    <message>
        <source>Department I ID</source>
        <translation>Departamento I, ID</translation>
    </message>
    <message>
        <source>Department I Name</source>
        <translation>Departamento I, nome</translation>
    </message>
    <message>
        <source>Department J</source>
        <translation>Departamento J</translation>
    </message>
    <message>
        <source>Department J ID</source>
        <translation>Departamento J, ID</translation>
    </message>
    <message>
        <source>Department J Name</source>
        <translation>Departamento J, nome</translation>
    </message>
    <message>
        <source>Department Selection</source>
        <translation>Seleção de departamento</translation>
    </message>
    <message>
        <source>Department Type Name Settings</source>
        <translation>Definições dos nomes de tipo de departamento</translation>
    </message>
    <message>
        <source>Department adding</source>
        <translation>Adição de departamento</translation>
    </message>
    <message>
        <source>Department connection</source>
        <translation>Ligação ao departamento</translation>
    </message>
    <message>
        <source>Department data</source>
        <translation>Dados de departamento</translation>
    </message>
    <message>
        <source>Department factor</source>
        <translation>Fator de departamento</translation>
    </message>
    <message>
        <source>Department factors</source>
        <translation>Fatores de departamento</translation>
    </message>
    <message>
        <source>Department procentage</source>
        <translation>Percentagem de departamento</translation>
    </message>
    <message>
        <source>Department related costs</source>
        <translation>Custos relacionados com o departamento</translation>
    </message>
    <message>
        <source>Department, Type %1</source>
        <translation>Departamento, tipo %1</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Departamentos</translation>
    </message>
    <message>
        <source>Departments, Type %1</source>
        <translation>Departamentos, tipo %1</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Description is equal to program code</source>
        <translation>A descrição é igual ao código de programa</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Descriptions............</source>
        <translation>Descrições............</translation>
    </message>
    <message>
        <source>Detail reg.</source>
        <translation>Reg. detal.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Details  [%1 Marked]</source>
        <translation>Detalhes  [%1 marcados]</translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation>Opções de desenv.</translation>
    </message>
    <message>
        <source>Deve&amp;loper</source>
        <translation>Progra&amp;mador</translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation>Opções para programadores</translation>
    </message>
    <message>
        <source>Difference attention !!
The chosen Hygienic roomtype differs from the basismodel setting.

Double-click to get the settings from the basismodel.</source>
        <translation>Atenção à diferença !!
O tipo de sala higiénica escolhido difere da definição do modelo base.

Faça duplo clique para obter as definições do modelo base.</translation>
    </message>
    <message>
        <source>Difference attention !!
The frequency differs from the serviceprofile setting.</source>
        <translation>Atenção à diferença !!
A frequência difere da definição do perfil de serviço.</translation>
    </message>
    <message>
        <source>Difference attention !!
The program differs from the serviceprofile setting.</source>
        <translation>Atenção à diferença !!
O programa difere da definição do perfil de serviço.</translation>
    </message>
    <message>
        <source>Difference attention !!
The quality profile differs from the serviceprofile setting.</source>
        <translation>Atenção à diferença !!
O perfil de qualidade difere da definição do perfil de serviço.</translation>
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
        <source>Digitizer button assigning</source>
        <translation>Atribuição dos botões do digitalizador</translation>
    </message>
    <message>
        <source>Digitizer profile ID-number</source>
        <translation>Número de ID do perfil de digitalizador</translation>
    </message>
    <message>
        <source>Digitizer profile name (dobble-click to select a standard digitizer profile)</source>
        <translation>Nome do perfil de digitalizador (duplo clique para selecionar um perfil padrão)</translation>
    </message>
    <message>
        <source>Digitizer settings</source>
        <translation>Definições de digitalizador</translation>
    </message>
    <message>
        <source>Dimensions (Area etc.)</source>
        <translation>Dimensões (área, etc.)</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Diretório</translation>
    </message>
    <message>
        <source>Directory or database exists!</source>
        <translation>A pasta ou base de dados já existe!</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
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
        <translation>Apresentação</translation>
    </message>
    <message>
        <source>Display Format</source>
        <translation>Formato de apresentação</translation>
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
        <source>Do NOT copy to locked levels!</source>
        <translation>NÃO copiar para níveis bloqueados!</translation>
    </message>
    <message>
        <source>Do NOT recalculate locked levels!</source>
        <translation>NÃO recalcular níveis bloqueados!</translation>
    </message>
    <message>
        <source>Do NOT recall on locked levels!</source>
        <translation>NÃO recuperar em níveis bloqueados!</translation>
    </message>
    <message>
        <source>Do not automatically connect any methods.</source>
        <translation>Não ligar automaticamente nenhum método.</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Não fazer nada</translation>
    </message>
    <message>
        <source>Do std. trimwork</source>
        <translation>Executar retoque padrão</translation>
    </message>
    <message>
        <source>Do you want to apply changes to the marked rooms?</source>
        <translation>Pretende aplicar as alterações às salas marcadas?</translation>
    </message>
    <message>
        <source>Do you want to assign symbols to all marked rooms?</source>
        <translation>Pretende atribuir símbolos a todas as salas marcadas?</translation>
    </message>
    <message>
        <source>Do you want to change %1 marked object(s) to: %2?</source>
        <translation>Pretende alterar %1 objeto(s) marcado(s) para: %2?</translation>
    </message>
    <message>
        <source>Do you want to load the settings for short and long frequency &#13;
descriptions from your standard settings?</source>
        <translation>Pretende carregar as definições das descrições curtas e longas &#13;
de frequência a partir das suas definições padrão?</translation>
    </message>
    <message>
        <source>Do you want to recalculate area(s) of marked object(s)?</source>
        <translation>Pretende recalcular a(s) área(s) do(s) objeto(s) marcado(s)?</translation>
    </message>
    <message>
        <source>Do you want to reset password for the current selected user?
&#13;The password will be %1</source>
        <translation>Pretende repor a palavra-passe do utilizador selecionado?
&#13;A palavra-passe passará a ser %1</translation>
    </message>
    <message>
        <source>Do you want to start operation 'Find lazy users' ?</source>
        <translation>Pretende iniciar a operação 'Procurar utilizadores inativos'?</translation>
    </message>
    <message>
        <source>Do&amp;wnload ...</source>
        <translation>&amp;Transferir ...</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation>Ancorar</translation>
    </message>
    <message>
        <source>Dock Beside Main Tree</source>
        <translation>Ancorar ao lado da árvore principal</translation>
    </message>
    <message>
        <source>Dock Left Of Drawing</source>
        <translation>Ancorar à esquerda do desenho</translation>
    </message>
    <message>
        <source>Dock Right Of Drawing</source>
        <translation>Ancorar à direita do desenho</translation>
    </message>
    <message>
        <source>Dock again</source>
        <translation>Ancorar novamente</translation>
    </message>
    <message>
        <source>Don't include methods</source>
        <translation>Não incluir métodos</translation>
    </message>
    <message>
        <source>Don't recalulate</source>
        <translation>Não recalcular</translation>
    </message>
    <message>
        <source>Don't run selection</source>
        <translation>Não executar seleção</translation>
    </message>
    <message>
        <source>Don't save category informations.</source>
        <translation>Não guardar informações da categoria.</translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation>Não guardar as alterações.</translation>
    </message>
    <message>
        <source>Don't save object</source>
        <translation>Não guardar o objeto</translation>
    </message>
    <message>
        <source>Don't save supplementary time informations.</source>
        <translation>Não guardar informações de tempo suplementar.</translation>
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
        <source>Don't use any trim calculation on customer</source>
        <translation>Não usar nenhum cálculo de retoque no cliente</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Concluído...</translation>
    </message>
    <message>
        <source>Door no</source>
        <translation>N.º da porta</translation>
    </message>
    <message>
        <source>Double line</source>
        <translation>Linha dupla</translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation>Foram encontrados duplicados nos dados de pontos de risco NIR da inspeção - serão eliminados antes da importação!</translation>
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
        <translation>Rascunho</translation>
    </message>
    <message>
        <source>Draw &amp;Lines</source>
        <translation>Desenhar li&amp;nhas</translation>
    </message>
    <message>
        <source>Draw &amp;Walls</source>
        <translation>&amp;Desenhar paredes</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Desenho</translation>
    </message>
    <message>
        <source>Drawing Tools</source>
        <translation>Ferramentas de desenho</translation>
    </message>
    <message>
        <source>Drawing format</source>
        <translation>Formato de desenho</translation>
    </message>
    <message>
        <source>Drawing name:</source>
        <translation>Nome do desenho:</translation>
    </message>
    <message>
        <source>Drawing properties</source>
        <translation>Propriedades do desenho</translation>
    </message>
    <message>
        <source>Drawing related text</source>
        <translation>Texto relativo ao desenho</translation>
    </message>
    <message>
        <source>Drawing(s) present</source>
        <translation>Desenho(s) existente(s)</translation>
    </message>
    <message>
        <source>Drawing/Legend</source>
        <translation>Desenho/legenda</translation>
    </message>
    <message>
        <source>Drawings</source>
        <translation>Desenhos</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Desenhado</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Dsr output flow control</source>
        <translation>Controlo de fluxo de saída Dsr</translation>
    </message>
    <message>
        <source>Dtr input flow control</source>
        <translation>Controlo de fluxo de entrada Dtr</translation>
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
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>ERROR! - Column already used!</source>
        <translation>ERRO! - Coluna já utilizada!</translation>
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
        <source>Edit Instructions</source>
        <translation>Editar instruções</translation>
    </message>
    <message>
        <source>Edit Period Profile </source>
        <translation>Editar perfil de períodos </translation>
    </message>
    <message>
        <source>Edit Section</source>
        <translation>Editar secção</translation>
    </message>
    <message>
        <source>Edit Sheet</source>
        <translation>Editar folha</translation>
    </message>
    <message>
        <source>Edit grid</source>
        <translation>Editar grelha</translation>
    </message>
    <message>
        <source>Edit object method</source>
        <translation>Editar método do objeto</translation>
    </message>
    <message>
        <source>Edit object method time</source>
        <translation>Editar tempo do método do objeto</translation>
    </message>
    <message>
        <source>Edit sheet</source>
        <translation>Editar folha</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Empty string</source>
        <translation>Cadeia vazia</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Enable The Possibility To Change "Input Type"</source>
        <translation>Permitir alterar o "Tipo de entrada"</translation>
    </message>
    <message>
        <source>Enable compression for smaller files (time-consuming)</source>
        <translation>Ativar compressão para ficheiros mais pequenos (leva tempo)</translation>
    </message>
    <message>
        <source>Enable sample taking while inspecting a space, using this additional requirement.</source>
        <translation>Ativar a recolha de amostras ao inspecionar um espaço, usando este requisito adicional.</translation>
    </message>
    <message>
        <source>Enablility</source>
        <translation>Ativação</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Data de fim</translation>
    </message>
    <message>
        <source>Endcalculation</source>
        <translation>Cálculo final</translation>
    </message>
    <message>
        <source>Endcalculation   (%1  %2)  [Active Plantype]</source>
        <translation>Cálculo final   (%1  %2)  [tipo de plano ativo]</translation>
    </message>
    <message>
        <source>Endcalculation factor</source>
        <translation>Fator de cálculo final</translation>
    </message>
    <message>
        <source>Endcalulation factor exists on this plantype,&#13;
but it is deactivated.&#13;
&#13;
Click mouse to activate this factor again.</source>
        <translation>Existe um fator de cálculo final neste tipo de plano,&#13;
mas está desativado.&#13;
&#13;
Clique para voltar a ativar este fator.</translation>
    </message>
    <message>
        <source>Endcalulation factor exists on this plantype.&#13;
Click mouse to deactivate this factor.</source>
        <translation>Existe um fator de cálculo final neste tipo de plano.&#13;
Clique para desativar este fator.</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Englich long date</source>
        <translation>Data longa inglesa</translation>
    </message>
    <message>
        <source>Englich short date</source>
        <translation>Data curta inglesa</translation>
    </message>
    <message>
        <source>Enhanced Metafile (EMF)</source>
        <translation>Enhanced Metafile (EMF)</translation>
    </message>
    <message>
        <source>Enter name</source>
        <translation>Introduza o nome</translation>
    </message>
    <message>
        <source>Enter search text here...</source>
        <translation>Introduza aqui o texto a procurar...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Error accessing data set</source>
        <translation>Erro ao aceder ao conjunto de dados</translation>
    </message>
    <message>
        <source>Error asigning data</source>
        <translation>Erro ao atribuir dados</translation>
    </message>
    <message>
        <source>Error calculate departments times</source>
        <translation>Erro ao calcular os tempos do departamento</translation>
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
        <source>Error completing job</source>
        <translation>Erro ao concluir a tarefa</translation>
    </message>
    <message>
        <source>Error creating directory!</source>
        <translation>Erro ao criar a pasta!</translation>
    </message>
    <message>
        <source>Error destroying all lists</source>
        <translation>Erro ao destruir todas as listas</translation>
    </message>
    <message>
        <source>Error finding Sample levels Scheme</source>
        <translation>Erro ao procurar o esquema de níveis de amostra</translation>
    </message>
    <message>
        <source>Error importing.</source>
        <translation>Erro na importação.</translation>
    </message>
    <message>
        <source>Error in ProgramInfo!!!!</source>
        <translation>Erro na info do programa!!!!</translation>
    </message>
    <message>
        <source>Error in calculated length</source>
        <translation>Erro no comprimento calculado</translation>
    </message>
    <message>
        <source>Error in scale</source>
        <translation>Erro na escala</translation>
    </message>
    <message>
        <source>Error in section</source>
        <translation>Erro na secção</translation>
    </message>
    <message>
        <source>Error in size selection</source>
        <translation>Erro na seleção do tamanho</translation>
    </message>
    <message>
        <source>Error in zoom-%</source>
        <translation>Erro no zoom-%</translation>
    </message>
    <message>
        <source>Error info...</source>
        <translation>Info do erro...</translation>
    </message>
    <message>
        <source>Error loading data, with message:</source>
        <translation>Erro ao carregar os dados, com a mensagem:</translation>
    </message>
    <message>
        <source>Error loading list!</source>
        <translation>Erro ao carregar a lista!</translation>
    </message>
    <message>
        <source>Error reading Drawing with message:</source>
        <translation>Erro ao ler o desenho com a mensagem:</translation>
    </message>
    <message>
        <source>Error recalculating levels.</source>
        <translation>Erro ao recalcular os níveis.</translation>
    </message>
    <message>
        <source>Error recalculating workplans.</source>
        <translation>Erro ao recalcular os planos de trabalho.</translation>
    </message>
    <message>
        <source>Error saving times</source>
        <translation>Erro ao guardar tempos</translation>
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
        <source>Error updating Area totals</source>
        <translation>Erro ao atualizar os totais de área</translation>
    </message>
    <message>
        <source>Error updating report %1
&#13;Error message: </source>
        <translation>Erro ao atualizar o relatório %1
&#13;Mensagem de erro: </translation>
    </message>
    <message>
        <source>Error updating the system reports!
&#13;
&#13;%1</source>
        <translation>Erro ao atualizar os relatórios do sistema!
&#13;
&#13;%1</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erro!</translation>
    </message>
    <message>
        <source>Error!!!</source>
        <translation>Erro!!!</translation>
    </message>
    <message>
        <source>Errors Found</source>
        <translation>Erros encontrados</translation>
    </message>
    <message>
        <source>Errors Found And Corrected</source>
        <translation>Erros encontrados e corrigidos</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Even planning, all</source>
        <translation>Planeamento uniforme, todos</translation>
    </message>
    <message>
        <source>Even planning, selected</source>
        <translation>Planeamento uniforme, selecionados</translation>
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
        <source>Ex</source>
        <translation>Exp</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemplo</translation>
    </message>
    <message>
        <source>Exclude workplan</source>
        <translation>Excluir plano de trabalho</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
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
        <translation>Exportar opções CAD</translation>
    </message>
    <message>
        <source>Export CAD Options...</source>
        <translation>Exportar opções CAD...</translation>
    </message>
    <message>
        <source>Export CAD options</source>
        <translation>Exportar opções CAD</translation>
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
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Exported Inspection Result CSV</source>
        <translation>Resultado da inspeção exportado em CSV</translation>
    </message>
    <message>
        <source>Expose</source>
        <translation>Destacar</translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation>Desenhos externos</translation>
    </message>
    <message>
        <source>External drawings ...</source>
        <translation>Desenhos externos ...</translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation>F&amp;ormatos</translation>
    </message>
    <message>
        <source>F&amp;unction</source>
        <translation>F&amp;unção</translation>
    </message>
    <message>
        <source>F.L.</source>
        <translation>N.M.</translation>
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
        <source>Facsimile</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Fator</translation>
    </message>
    <message>
        <source>Factor for calculated ceiling objects.</source>
        <translation>Fator para objetos de teto calculados.</translation>
    </message>
    <message>
        <source>Factor for calculated floor objects.</source>
        <translation>Fator para objetos de pavimento calculados.</translation>
    </message>
    <message>
        <source>Factor for calculated inventory objects.</source>
        <translation>Fator para objetos de inventário calculados.</translation>
    </message>
    <message>
        <source>Factor for calculated outdoor objects.</source>
        <translation>Fator para objetos exteriores calculados.</translation>
    </message>
    <message>
        <source>Factor for calculated supplementary time.</source>
        <translation>Fator para tempo suplementar calculado.</translation>
    </message>
    <message>
        <source>Factor for calculated wall objects.</source>
        <translation>Fator para objetos de parede calculados.</translation>
    </message>
    <message>
        <source>Factor for calculated window objects.</source>
        <translation>Fator para objetos de janela calculados.</translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation>Info de fatores</translation>
    </message>
    <message>
        <source>Factor infomation</source>
        <translation>Informação de fatores</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Fatores</translation>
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
        <translation>Falso</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pés</translation>
    </message>
    <message>
        <source>Field '%1' not found</source>
        <translation>Campo '%1' não encontrado</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>File Version: </source>
        <translation>Versão do ficheiro: </translation>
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
        <source>Files</source>
        <translation>Ficheiros</translation>
    </message>
    <message>
        <source>Filesize:</source>
        <translation>Tamanho do ficheiro:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Procurar</translation>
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
        <source>Find Customer...</source>
        <translation>Localizar cliente...</translation>
    </message>
    <message>
        <source>Find F&amp;irst</source>
        <translation>Procurar &amp;primeiro</translation>
    </message>
    <message>
        <source>Find Lazy Users...</source>
        <translation>Procurar utilizadores inativos...</translation>
    </message>
    <message>
        <source>Find Marked Section Associated Rooms</source>
        <translation>Procurar as salas associadas à secção marcada</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Localizar seguinte</translation>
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
        <source>Finish</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nome próprio</translation>
    </message>
    <message>
        <source>Fix "Unique ID" Problems On Customer</source>
        <translation>Corrigir problemas de "ID único" no cliente</translation>
    </message>
    <message>
        <source>Fixpoint: Set 1st point ... (on the screen)</source>
        <translation>Ponto fixo: defina o 1.º ponto ... (no ecrã)</translation>
    </message>
    <message>
        <source>Fixpoint: Set 2nd point ... (on the digitizer)</source>
        <translation>Ponto fixo: defina o 2.º ponto ... (no digitalizador)</translation>
    </message>
    <message>
        <source>Flat Buttons</source>
        <translation>Botões planos</translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation>Trocar as cores de fundo e de primeiro plano</translation>
    </message>
    <message>
        <source>Flo</source>
        <translation>Pav</translation>
    </message>
    <message>
        <source>Flo.1</source>
        <translation>Pav.1</translation>
    </message>
    <message>
        <source>Flo.2</source>
        <translation>Pav.2</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Divisão por zero em vírgula flutuante</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Pavimento</translation>
    </message>
    <message>
        <source>Floor And Floor Method</source>
        <translation>Pavimento e método de pavimento</translation>
    </message>
    <message>
        <source>Floor Group</source>
        <translation>Grupo de pisos</translation>
    </message>
    <message>
        <source>Floor ID</source>
        <translation>ID do piso</translation>
    </message>
    <message>
        <source>Floor ID(s)</source>
        <translation>ID(s) do piso</translation>
    </message>
    <message>
        <source>Floor Name</source>
        <translation>Nome do piso</translation>
    </message>
    <message>
        <source>Floor Name(s)</source>
        <translation>Nome(s) do piso</translation>
    </message>
    <message>
        <source>Floor Part</source>
        <translation>Parte do piso</translation>
    </message>
    <message>
        <source>Floor Set</source>
        <translation>Conjunto de pavimento</translation>
    </message>
    <message>
        <source>Floor Type</source>
        <translation>Tipo de pavimento</translation>
    </message>
    <message>
        <source>Floor Type(s)</source>
        <translation>Tipo(s) de pavimento</translation>
    </message>
    <message>
        <source>Floor bound</source>
        <translation>Ligado ao pavimento</translation>
    </message>
    <message>
        <source>Floor connection</source>
        <translation>Ligação de pavimento</translation>
    </message>
    <message>
        <source>Floor factor</source>
        <translation>Fator de pavimento</translation>
    </message>
    <message>
        <source>Floor group</source>
        <translation>Grupo de pavimentos</translation>
    </message>
    <message>
        <source>Floor id</source>
        <translation>ID do pavimento</translation>
    </message>
    <message>
        <source>Floor info</source>
        <translation>Info de pavimento</translation>
    </message>
    <message>
        <source>Floor info-tab visible?</source>
        <translation>Separador de info de pavimento visível?</translation>
    </message>
    <message>
        <source>Floor method</source>
        <translation>Método de pavimento</translation>
    </message>
    <message>
        <source>Floor methods</source>
        <translation>Métodos de pavimento</translation>
    </message>
    <message>
        <source>Floor name</source>
        <translation>Nome do pavimento</translation>
    </message>
    <message>
        <source>Floor number</source>
        <translation>Número do piso</translation>
    </message>
    <message>
        <source>Floor part</source>
        <translation>Parte do pavimento</translation>
    </message>
    <message>
        <source>Floor type</source>
        <translation>Tipo de pavimento</translation>
    </message>
    <message>
        <source>Floor type (plantype independent)</source>
        <translation>Tipo de pavimento (independente do tipo de plano)</translation>
    </message>
    <message>
        <source>Floor type id</source>
        <translation>ID do tipo de pavimento</translation>
    </message>
    <message>
        <source>Floor type name</source>
        <translation>Nome do tipo de pavimento</translation>
    </message>
    <message>
        <source>Floor types</source>
        <translation>Tipos de pavimento</translation>
    </message>
    <message>
        <source>Floor types &amp; methods</source>
        <translation>Tipos de pavimento &amp; métodos</translation>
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
        <source>Floortype relation to rooms!</source>
        <translation>Relação do tipo de pavimento com as salas!</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>Controlo de fluxo</translation>
    </message>
    <message>
        <source>Flr.Sh.</source>
        <translation>Piso T.</translation>
    </message>
    <message>
        <source>Flr.Sh.+</source>
        <translation>Piso T.+</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Folder Link</source>
        <translation>Ligação de pasta</translation>
    </message>
    <message>
        <source>Folder do NOT exist !!!</source>
        <translation>A pasta NÃO existe !!!</translation>
    </message>
    <message>
        <source>Folder is existing and OK</source>
        <translation>A pasta existe e está OK</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Nome da pasta</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Caminho da pasta</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Font Size Change (Planning Sums)</source>
        <translation>Alterar tamanho do tipo de letra (somas do planeamento)</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Cor do tipo de letra</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Tipos de letra</translation>
    </message>
    <message>
        <source>Fonts.....</source>
        <translation>Tipos de letra.....</translation>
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
        <source>For period(s)</source>
        <translation>Para período(s)</translation>
    </message>
    <message>
        <source>For the change to take effect the program must be restarted</source>
        <translation>Para que a alteração tenha efeito, o programa tem de ser reiniciado</translation>
    </message>
    <message>
        <source>Force Changing "Unique ID" on Selected Levels</source>
        <translation>Forçar alteração do "ID único" nos níveis selecionados</translation>
    </message>
    <message>
        <source>FormFactorInfo</source>
        <translation>Info de fatores</translation>
    </message>
    <message>
        <source>FormTeams</source>
        <translation>Equipas</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Formula...</source>
        <translation>Fórmula...</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Fórmulas</translation>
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
        <translation>Moldura</translation>
    </message>
    <message>
        <source>Frame color</source>
        <translation>Cor da moldura</translation>
    </message>
    <message>
        <source>Frame style</source>
        <translation>Estilo da moldura</translation>
    </message>
    <message>
        <source>Frame thikness</source>
        <translation>Espessura da moldura</translation>
    </message>
    <message>
        <source>Frame width</source>
        <translation>Largura da moldura</translation>
    </message>
    <message>
        <source>Frame...</source>
        <translation>Moldura...</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Free Text</source>
        <translation>Texto livre</translation>
    </message>
    <message>
        <source>Free text</source>
        <translation>Texto livre</translation>
    </message>
    <message>
        <source>Free time</source>
        <translation>Tempo livre</translation>
    </message>
    <message>
        <source>Free workplan tasks.</source>
        <translation>Tarefas livres do plano de trabalho.</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Livre:</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Freq&amp;uency Table</source>
        <translation>Tabela de &amp;frequências</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Freq. Profiles/Trim</source>
        <translation>Perfis de freq./retoque</translation>
    </message>
    <message>
        <source>Freq. profile</source>
        <translation>Perfil freq.</translation>
    </message>
    <message>
        <source>Freq./pgm.code factor</source>
        <translation>Fator freq./cód. prog.</translation>
    </message>
    <message>
        <source>Freqency profiles</source>
        <translation>Perfis de frequência</translation>
    </message>
    <message>
        <source>Freqs</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Frequencies</source>
        <translation>Frequências</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Frequency %1 id</source>
        <translation>ID de frequência %1</translation>
    </message>
    <message>
        <source>Frequency &amp;Table ...</source>
        <translation>Tabela de &amp;frequências ...</translation>
    </message>
    <message>
        <source>Frequency Model Connection</source>
        <translation>Ligação de modelo de frequência</translation>
    </message>
    <message>
        <source>Frequency Profile Connections</source>
        <translation>Ligações de perfil de frequência</translation>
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
        <source>Frequency ceiling id</source>
        <translation>Frequência do teto, ID</translation>
    </message>
    <message>
        <source>Frequency ceiling name</source>
        <translation>Frequência do teto, nome</translation>
    </message>
    <message>
        <source>Frequency floor id</source>
        <translation>Frequência do pavimento, ID</translation>
    </message>
    <message>
        <source>Frequency floor name</source>
        <translation>Frequência do pavimento, nome</translation>
    </message>
    <message>
        <source>Frequency inventory id</source>
        <translation>Frequência do inventário, ID</translation>
    </message>
    <message>
        <source>Frequency inventory name</source>
        <translation>Frequência do inventário, nome</translation>
    </message>
    <message>
        <source>Frequency outdoor id</source>
        <translation>Frequência do exterior, ID</translation>
    </message>
    <message>
        <source>Frequency outdoor name</source>
        <translation>Frequência do exterior, nome</translation>
    </message>
    <message>
        <source>Frequency parting</source>
        <translation>Repartição de frequência</translation>
    </message>
    <message>
        <source>Frequency profile</source>
        <translation>Perfil de frequência</translation>
    </message>
    <message>
        <source>Frequency profiles</source>
        <translation>Perfis de frequência</translation>
    </message>
    <message>
        <source>Frequency profiles for workplans local defined objects/methods</source>
        <translation>Perfis de frequência para objetos/métodos definidos localmente no plano de trabalho</translation>
    </message>
    <message>
        <source>Frequency suppl.time id</source>
        <translation>Frequência do tempo suplementar, ID</translation>
    </message>
    <message>
        <source>Frequency suppl.time name</source>
        <translation>Frequência do tempo suplementar, nome</translation>
    </message>
    <message>
        <source>Frequency texts</source>
        <translation>Textos de frequência</translation>
    </message>
    <message>
        <source>Frequency walls id</source>
        <translation>Frequência das paredes, ID</translation>
    </message>
    <message>
        <source>Frequency walls name</source>
        <translation>Frequência das paredes, nome</translation>
    </message>
    <message>
        <source>Frequency windows id</source>
        <translation>Frequência das janelas, ID</translation>
    </message>
    <message>
        <source>Frequency windows name</source>
        <translation>Frequência das janelas, nome</translation>
    </message>
    <message>
        <source>Frequencyprofile</source>
        <translation>Perfil de frequência</translation>
    </message>
    <message>
        <source>Frequencyprofiles</source>
        <translation>Perfis de frequência</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
    </message>
    <message>
        <source>From Basismodel:</source>
        <translation>Do modelo base:</translation>
    </message>
    <message>
        <source>From Workplan:</source>
        <translation>Do plano de trabalho:</translation>
    </message>
    <message>
        <source>From current position</source>
        <translation>A partir da posição atual</translation>
    </message>
    <message>
        <source>From frekvens:</source>
        <translation>A partir da frequência:</translation>
    </message>
    <message>
        <source>From other user</source>
        <translation>De outro utilizador</translation>
    </message>
    <message>
        <source>From plantype</source>
        <translation>Do tipo de plano</translation>
    </message>
    <message>
        <source>From top</source>
        <translation>Do início</translation>
    </message>
    <message>
        <source>Ft²/hour</source>
        <translation>Ft²/hora</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fúcsia</translation>
    </message>
    <message>
        <source>Full - 9</source>
        <translation>Completo - 9</translation>
    </message>
    <message>
        <source>Full Collaps</source>
        <translation>Recolher tudo</translation>
    </message>
    <message>
        <source>Full access - Editable</source>
        <translation>Acesso total - editável</translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation>Totalmente mobilado</translation>
    </message>
    <message>
        <source>Function call</source>
        <translation>Chamada de função</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funções</translation>
    </message>
    <message>
        <source>Furnish</source>
        <translation>Mobiliário</translation>
    </message>
    <message>
        <source>Furnish free</source>
        <translation>Sem mobiliário</translation>
    </message>
    <message>
        <source>Furnish level (plantype independent)</source>
        <translation>Nível de mobiliário (independente do tipo de plano)</translation>
    </message>
    <message>
        <source>Furnish level time</source>
        <translation>Tempo por nível de mobiliário</translation>
    </message>
    <message>
        <source>Furnish levels</source>
        <translation>Níveis de mobiliário</translation>
    </message>
    <message>
        <source>Future</source>
        <translation>Futuro</translation>
    </message>
    <message>
        <source>G%1:  Guest Type %1</source>
        <translation>G%1:  Tipo de convidado %1</translation>
    </message>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>G3</source>
        <translation>G3</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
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
        <translation>Obter um perfil de digitalizador padrão</translation>
    </message>
    <message>
        <source>Get default texts</source>
        <translation>Obter textos padrão</translation>
    </message>
    <message>
        <source>Get the default defined texts.</source>
        <translation>Obter os textos definidos por padrão.</translation>
    </message>
    <message>
        <source>Getting Started (&amp;Quick Guide) ...</source>
        <translation>Introdução (&amp;guia rápido) ...</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Global Frequency</source>
        <translation>Frequência global</translation>
    </message>
    <message>
        <source>Global change</source>
        <translation>Alteração global</translation>
    </message>
    <message>
        <source>Go to a folder</source>
        <translation>Ir para uma pasta</translation>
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
        <translation>Propriedades dos gráficos</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grelha</translation>
    </message>
    <message>
        <source>Grid Type</source>
        <translation>Tipo de grelha</translation>
    </message>
    <message>
        <source>Grid size %1</source>
        <translation>Tamanho da grelha %1</translation>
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
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Group A</source>
        <translation>Grupo A</translation>
    </message>
    <message>
        <source>Group B</source>
        <translation>Grupo B</translation>
    </message>
    <message>
        <source>Group item</source>
        <translation>Item de grupo</translation>
    </message>
    <message>
        <source>Group/mark inspections by</source>
        <translation>Agrupar/marcar inspeções por</translation>
    </message>
    <message>
        <source>Grouping A</source>
        <translation>Agrupamento A</translation>
    </message>
    <message>
        <source>Grouping A: %1</source>
        <translation>Agrupamento A: %1</translation>
    </message>
    <message>
        <source>Grouping B</source>
        <translation>Agrupamento B</translation>
    </message>
    <message>
        <source>Grouping B: %1</source>
        <translation>Agrupamento B: %1</translation>
    </message>
    <message>
        <source>Grp.A</source>
        <translation>Grp.A</translation>
    </message>
    <message>
        <source>Grp.B</source>
        <translation>Grp.B</translation>
    </message>
    <message>
        <source>Guest %1</source>
        <translation>Convidado %1</translation>
    </message>
    <message>
        <source>H</source>
        <translation>A</translation>
    </message>
    <message>
        <source>H+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>H:M:&amp;S</source>
        <translation>H:&amp;M:S</translation>
    </message>
    <message>
        <source>Handshake</source>
        <translation>Handshake</translation>
    </message>
    <message>
        <source>Hardware (Dtr/Dsr)</source>
        <translation>Hardware (Dtr/Dsr)</translation>
    </message>
    <message>
        <source>Hardware (Rts/Cts)</source>
        <translation>Hardware (Rts/Cts)</translation>
    </message>
    <message>
        <source>Has one or more active inspections connected.&#13;
If this is a copy of the original database, please select "No" to keep inspection files...&#13;
&#13;
Should active inspection files be deleted?</source>
        <translation>Tem uma ou mais inspeções ativas associadas.&#13;
Se esta for uma cópia da base de dados original, selecione "Não" para manter os ficheiros de inspeção...&#13;
&#13;
Eliminar os ficheiros de inspeção ativos?</translation>
    </message>
    <message>
        <source>Header text</source>
        <translation>Cabeçalho</translation>
    </message>
    <message>
        <source>Headline Font</source>
        <translation>Tipo de letra do título</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation>Altura (mm)</translation>
    </message>
    <message>
        <source>Height based</source>
        <translation>Baseado na altura</translation>
    </message>
    <message>
        <source>Height based w/time</source>
        <translation>Baseado na altura c/tempo</translation>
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
        <translation>Índice da ajuda</translation>
    </message>
    <message>
        <source>Hidden Inspection</source>
        <translation>Inspeção oculta</translation>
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
        <source>Hide subtype info, when printing floorplan</source>
        <translation>Ocultar info do subtipo ao imprimir a planta</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Sugestão</translation>
    </message>
    <message>
        <source>Hint and information line</source>
        <translation>Linha de dicas e informação</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Feriados</translation>
    </message>
    <message>
        <source>Home&amp;page ...</source>
        <translation>Página ini&amp;cial ...</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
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
        <source>How many levels should be visible</source>
        <translation>Quantos níveis devem ficar visíveis</translation>
    </message>
    <message>
        <source>Hrs - Hours</source>
        <translation>Hrs - horas</translation>
    </message>
    <message>
        <source>Hygiene level</source>
        <translation>Nível de higiene</translation>
    </message>
    <message>
        <source>Hygienic Level</source>
        <translation>Nível de higiene</translation>
    </message>
    <message>
        <source>Hygienic Levels</source>
        <translation>Níveis de higiene</translation>
    </message>
    <message>
        <source>Hygienic RT</source>
        <translation>TS hig.</translation>
    </message>
    <message>
        <source>Hygienic Room Type(s)</source>
        <translation>Tipo de sala higiénica (um ou vários)</translation>
    </message>
    <message>
        <source>Hygienic Room Types</source>
        <translation>Tipo de sala higiénica</translation>
    </message>
    <message>
        <source>Hygienic Roomtype</source>
        <translation>Tipo de sala higiénica</translation>
    </message>
    <message>
        <source>Hygienic Roomtypes</source>
        <translation>Tipos de sala higiénica</translation>
    </message>
    <message>
        <source>Hygienic room type</source>
        <translation>Tipo de sala higiénica</translation>
    </message>
    <message>
        <source>Hygienic roomtype id</source>
        <translation>ID do tipo de sala higiénica</translation>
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
        <source>I'll ask you again for safety reasons. All data will be lost, are you sure you want to delete?</source>
        <translation>Por razões de segurança, pergunto novamente. Todos os dados serão perdidos, tem a certeza de que pretende eliminar?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID exists!</source>
        <translation>O ID já existe!</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>INSTA-800</source>
        <translation>INSTA-800</translation>
    </message>
    <message>
        <source>INSTA-800 Quality Level</source>
        <translation>Nível de qualidade INSTA-800</translation>
    </message>
    <message>
        <source>INVENTORY</source>
        <translation>INVENTÁRIO</translation>
    </message>
    <message>
        <source>ISO Codes</source>
        <translation>Códigos ISO</translation>
    </message>
    <message>
        <source>ISO Codes...</source>
        <translation>Códigos ISO...</translation>
    </message>
    <message>
        <source>ISO Definitions</source>
        <translation>Definições ISO</translation>
    </message>
    <message>
        <source>ISO Text 1</source>
        <translation>Texto ISO 1</translation>
    </message>
    <message>
        <source>ISO Text 2</source>
        <translation>Texto ISO 2</translation>
    </message>
    <message>
        <source>ISO Text 3</source>
        <translation>Texto ISO 3</translation>
    </message>
    <message>
        <source>ISO Text 4</source>
        <translation>Texto ISO 4</translation>
    </message>
    <message>
        <source>ISO Text 5</source>
        <translation>Texto ISO 5</translation>
    </message>
    <message>
        <source>ISO Text 6</source>
        <translation>Texto ISO 6</translation>
    </message>
    <message>
        <source>ISO Texts</source>
        <translation>Textos ISO</translation>
    </message>
    <message>
        <source>ISO codes</source>
        <translation>Códigos ISO</translation>
    </message>
    <message>
        <source>ISO-Code(s) present</source>
        <translation>Código(s) ISO existente(s)</translation>
    </message>
    <message>
        <source>ISO-Codes</source>
        <translation>Códigos ISO</translation>
    </message>
    <message>
        <source>ISO-code</source>
        <translation>Código ISO</translation>
    </message>
    <message>
        <source>ISO-code %1</source>
        <translation>Código ISO %1</translation>
    </message>
    <message>
        <source>ISO-code names</source>
        <translation>Nomes de código ISO</translation>
    </message>
    <message>
        <source>ISO-codes</source>
        <translation>Códigos ISO</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificação</translation>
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
        <source>Image Folder Link</source>
        <translation>Ligação da pasta de imagens</translation>
    </message>
    <message>
        <source>Image(s) present</source>
        <translation>Imagem(ns) existente(s)</translation>
    </message>
    <message>
        <source>Impact Type</source>
        <translation>Tipo de impacto</translation>
    </message>
    <message>
        <source>Impact type</source>
        <translation>Tipo de impacto</translation>
    </message>
    <message>
        <source>Imperial Unit System (In/Ft/Yd/Sq Ft/Sq Yd)</source>
        <translation>Sistema imperial (In/Ft/Yd/Sq Ft/Sq Yd)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Import Basismodel Object Details</source>
        <translation>Importar detalhes de objetos do modelo base</translation>
    </message>
    <message>
        <source>Import CAD Options</source>
        <translation>Importar opções CAD</translation>
    </message>
    <message>
        <source>Import CAD Options...</source>
        <translation>Importar opções CAD...</translation>
    </message>
    <message>
        <source>Import CAD options</source>
        <translation>Importar opções CAD</translation>
    </message>
    <message>
        <source>Import Database Options...</source>
        <translation>Importar opções da base de dados...</translation>
    </message>
    <message>
        <source>Import Paradox Reports</source>
        <translation>Importar relatórios Paradox</translation>
    </message>
    <message>
        <source>Import Paradox data...</source>
        <translation>Importar dados Paradox...</translation>
    </message>
    <message>
        <source>Import System Data</source>
        <translation>Importar dados do sistema</translation>
    </message>
    <message>
        <source>Import System Fonts</source>
        <translation>Importar tipos de letra do sistema</translation>
    </message>
    <message>
        <source>Import System Options...</source>
        <translation>Importar opções do sistema...</translation>
    </message>
    <message>
        <source>Import System Patterns</source>
        <translation>Importar padrões do sistema</translation>
    </message>
    <message>
        <source>Import System Room Texts</source>
        <translation>Importar textos de sala do sistema</translation>
    </message>
    <message>
        <source>Import System Section Layouts</source>
        <translation>Importar layouts de secção do sistema</translation>
    </message>
    <message>
        <source>Import User Options...</source>
        <translation>Importar opções do utilizador...</translation>
    </message>
    <message>
        <source>Import WorkPlan Object Details</source>
        <translation>Importar detalhes de objetos do plano de trabalho</translation>
    </message>
    <message>
        <source>Import database options</source>
        <translation>Importar opções da base de dados</translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation>Importar dados do sistema?</translation>
    </message>
    <message>
        <source>Import system options</source>
        <translation>Importar opções do sistema</translation>
    </message>
    <message>
        <source>Import system sheet...</source>
        <translation>Importar folha do sistema...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>Importing rows from %1</source>
        <translation>A importar linhas de %1</translation>
    </message>
    <message>
        <source>Impurities</source>
        <translation>Impurezas</translation>
    </message>
    <message>
        <source>Impurity %1</source>
        <translation>Impureza %1</translation>
    </message>
    <message>
        <source>In front</source>
        <translation>À frente</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Inactive Area</source>
        <translation>Área inativa</translation>
    </message>
    <message>
        <source>Inactive Rooms</source>
        <translation>Salas inativas</translation>
    </message>
    <message>
        <source>Inactive level</source>
        <translation>Nível inativo</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Polegadas</translation>
    </message>
    <message>
        <source>Include 'standard' methods</source>
        <translation>Incluir métodos 'padrão'</translation>
    </message>
    <message>
        <source>Include all the methods</source>
        <translation>Incluir todos os métodos</translation>
    </message>
    <message>
        <source>Include area-based timedata</source>
        <translation>Incluir dados de tempo baseados na área</translation>
    </message>
    <message>
        <source>Include area-based timedata in calculation of basismodels total time.</source>
        <translation>Incluir dados de tempo baseados na área no cálculo do tempo total do modelo base.</translation>
    </message>
    <message>
        <source>Include methods (on create)</source>
        <translation>Incluir métodos (ao criar)</translation>
    </message>
    <message>
        <source>Include object-based timedata</source>
        <translation>Incluir dados de tempo baseados em objetos</translation>
    </message>
    <message>
        <source>Include object-based timedata in calculation of basismodels total time.</source>
        <translation>Incluir dados de tempo baseados em objetos no cálculo do tempo total do modelo base.</translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation>Incluir apenas grupos de salas, salas e partes de salas no resultado.</translation>
    </message>
    <message>
        <source>Include simple time-based data</source>
        <translation>Incluir dados simples baseados no tempo</translation>
    </message>
    <message>
        <source>Include simple time-based data in calculation of basismodels total time.</source>
        <translation>Incluir dados simples baseados no tempo no cálculo do tempo total do modelo base.</translation>
    </message>
    <message>
        <source>Include trim-based data in calculation of basismodels total time.</source>
        <translation>Incluir dados baseados em retoque no cálculo do tempo total do modelo base.</translation>
    </message>
    <message>
        <source>Include trim-based timedata</source>
        <translation>Incluir dados de tempo baseados em retoque</translation>
    </message>
    <message>
        <source>Include workplan</source>
        <translation>Incluir plano de trabalho</translation>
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
        <source>Increase/decrease with 1</source>
        <translation>Aumentar/diminuir 1</translation>
    </message>
    <message>
        <source>Increase/decrease with 10</source>
        <translation>Aumentar/diminuir 10</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Index/Number</source>
        <translation>Índice/número</translation>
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
        <source>Infolist Conversion</source>
        <translation>Conversão de listas de informação</translation>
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
        <source>Init.</source>
        <translation>Inic.</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Inicializar</translation>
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
        <translation>Intervalo de entrada</translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation>Tipo de entrada</translation>
    </message>
    <message>
        <source>Input a destination</source>
        <translation>Indique um destino</translation>
    </message>
    <message>
        <source>Input a direct path for a database</source>
        <translation>Introduzir um caminho direto para uma base de dados</translation>
    </message>
    <message>
        <source>Input new calculated length in cm.</source>
        <translation>Introduza o novo comprimento calculado em cm.</translation>
    </message>
    <message>
        <source>Input new scale</source>
        <translation>Introduza a nova escala</translation>
    </message>
    <message>
        <source>Input path</source>
        <translation>Introduzir caminho</translation>
    </message>
    <message>
        <source>Input the alternate SQL User-DB name:</source>
        <translation>Introduza o nome alternativo da base de dados de utilizadores SQL:</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation>Tipo de entrada</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <source>Insert column</source>
        <translation>Inserir coluna</translation>
    </message>
    <message>
        <source>Insert link</source>
        <translation>Inserir ligação</translation>
    </message>
    <message>
        <source>Insert own formula</source>
        <translation>Inserir fórmula própria</translation>
    </message>
    <message>
        <source>Insert result field</source>
        <translation>Inserir campo de resultado</translation>
    </message>
    <message>
        <source>Insert row</source>
        <translation>Inserir linha</translation>
    </message>
    <message>
        <source>Insert the server name, where the Microsoft SQL Server is located.</source>
        <translation>Indique o nome do servidor onde se encontra o Microsoft SQL Server.</translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation>A inserir</translation>
    </message>
    <message>
        <source>Inserting rules</source>
        <translation>Regras de inserção</translation>
    </message>
    <message>
        <source>Inserting... (Press Esc to cancel)</source>
        <translation>A inserir... (prima Esc para cancelar)</translation>
    </message>
    <message>
        <source>Insp.Clean.</source>
        <translation>Insp.limp.</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>Inspecionar</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspeção</translation>
    </message>
    <message>
        <source>Inspection Result</source>
        <translation>Resultado da inspeção</translation>
    </message>
    <message>
        <source>Inspection Result, Accepted/Rejected</source>
        <translation>Resultado da inspeção, aceite/rejeitada</translation>
    </message>
    <message>
        <source>Inspection Results</source>
        <translation>Resultados da inspeção</translation>
    </message>
    <message>
        <source>Inspection Results, Accepted/Rejected</source>
        <translation>Resultados da inspeção, aceite/rejeitada</translation>
    </message>
    <message>
        <source>Inspection cleaning</source>
        <translation>Inspeção de limpeza</translation>
    </message>
    <message>
        <source>Inspection select</source>
        <translation>Seleção de inspeção</translation>
    </message>
    <message>
        <source>Inspection_Cleaning</source>
        <translation>Inspeção (limpeza)</translation>
    </message>
    <message>
        <source>Inspectionfile Successfully Uploaded</source>
        <translation>Ficheiro de inspeção carregado com êxito</translation>
    </message>
    <message>
        <source>Inspections</source>
        <translation>Inspeções</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspetor</translation>
    </message>
    <message>
        <source>Inspector ID</source>
        <translation>ID do inspetor</translation>
    </message>
    <message>
        <source>Inspector Name</source>
        <translation>Nome do inspetor</translation>
    </message>
    <message>
        <source>Inspector(s)</source>
        <translation>Inspetor(es)</translation>
    </message>
    <message>
        <source>Inspectors</source>
        <translation>Inspetores</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrução</translation>
    </message>
    <message>
        <source>Instruction list</source>
        <translation>Lista de instruções</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>Instructions prensent</source>
        <translation>Instruções existentes</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Capacidade de inteiro excedida</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Internal id =</source>
        <translation>ID interno =</translation>
    </message>
    <message>
        <source>Inv</source>
        <translation>Inv</translation>
    </message>
    <message>
        <source>Inv.</source>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>Inv.1</source>
        <translation>Inv.1</translation>
    </message>
    <message>
        <source>Inv.2</source>
        <translation>Inv.2</translation>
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
        <translation>Conversão de tipo de classe inválida</translation>
    </message>
    <message>
        <source>Invalid connection</source>
        <translation>Ligação inválida</translation>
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
        <source>Invalid name for a database, try another name.</source>
        <translation>Nome inválido para uma base de dados, experimente outro nome.</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventário</translation>
    </message>
    <message>
        <source>Inventory Set</source>
        <translation>Conjunto de inventário</translation>
    </message>
    <message>
        <source>Inventory id</source>
        <translation>ID do inventário</translation>
    </message>
    <message>
        <source>Inventory method</source>
        <translation>Método de inventário</translation>
    </message>
    <message>
        <source>Inventory name</source>
        <translation>Nome do inventário</translation>
    </message>
    <message>
        <source>Inventory objects, methods, frequency models and frequencies.</source>
        <translation>Objetos de inventário, métodos, modelos de frequência e frequências.</translation>
    </message>
    <message>
        <source>Invert Selection (&amp;Only Rooms)</source>
        <translation>Inve&amp;rter seleção (só salas)</translation>
    </message>
    <message>
        <source>Inverted Search (Opposite Of Search Criteria)</source>
        <translation>Pesquisa invertida (oposto dos critérios de pesquisa)</translation>
    </message>
    <message>
        <source>Investment</source>
        <translation>Investimento</translation>
    </message>
    <message>
        <source>Investment...</source>
        <translation>Investimento...</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>Investimentos</translation>
    </message>
    <message>
        <source>Invoice Adress</source>
        <translation>Morada de faturação</translation>
    </message>
    <message>
        <source>In²/hour</source>
        <translation>In²/hora</translation>
    </message>
    <message>
        <source>Issued at:</source>
        <translation>Emitido em:</translation>
    </message>
    <message>
        <source>It's not possible to assign Inactivity through current selected grid type.&#13;
Please select activity status as grid type for this assignment.</source>
        <translation>Não é possível atribuir inatividade através do tipo de grelha selecionado.&#13;
Selecione o estado de atividade como tipo de grelha para esta atribuição.</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Jobplan ID</source>
        <translation>ID do plano de tarefas</translation>
    </message>
    <message>
        <source>Joint pgm.</source>
        <translation>Pgm. conjunto</translation>
    </message>
    <message>
        <source>Joint pgm.code</source>
        <translation>Código pgm. conjunto</translation>
    </message>
    <message>
        <source>Joint programcode</source>
        <translation>Código de programa conjunto</translation>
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
        <source>Kalvora - SQL Server Login</source>
        <translation>Kalvora - início de sessão no SQL Server</translation>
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
        <source>Key Planning Setup</source>
        <translation>Configuração do planeamento por chave</translation>
    </message>
    <message>
        <source>Key info</source>
        <translation>Info principal</translation>
    </message>
    <message>
        <source>Key planning, all</source>
        <translation>Planeamento por chave, todos</translation>
    </message>
    <message>
        <source>Key planning, selected</source>
        <translation>Planeamento por chave, selecionados</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Quilómetros</translation>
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
        <source>Large panes</source>
        <translation>Vidros grandes</translation>
    </message>
    <message>
        <source>Large size windowspanes</source>
        <translation>Vidros de janela grandes</translation>
    </message>
    <message>
        <source>Last Online</source>
        <translation>Última vez online</translation>
    </message>
    <message>
        <source>Last changed:</source>
        <translation>Última alteração:</translation>
    </message>
    <message>
        <source>Last changed: %1</source>
        <translation>Última alteração: %1</translation>
    </message>
    <message>
        <source>Last known start</source>
        <translation>Último início conhecido</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Apelido</translation>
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
        <translation>Camada %1</translation>
    </message>
    <message>
        <source>Layer &amp;Color ...</source>
        <translation>&amp;Cor da camada ...</translation>
    </message>
    <message>
        <source>Layer Location</source>
        <translation>Posição da camada</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Camadas</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Leader ID</source>
        <translation>ID do responsável</translation>
    </message>
    <message>
        <source>Leader Name</source>
        <translation>Nome do responsável</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Botão esquerdo</translation>
    </message>
    <message>
        <source>Left justify</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Length Error !</source>
        <translation>Erro de comprimento !</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <translation>Comprimento: %1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nível %1</translation>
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
        <translation>Nomes de nível</translation>
    </message>
    <message>
        <source>Level Type</source>
        <translation>Tipo de nível</translation>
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
        <source>Level factor</source>
        <translation>Fator de nível</translation>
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
        <source>Level sum with IDX</source>
        <translation>Soma do nível com IDX</translation>
    </message>
    <message>
        <source>Level with IDX</source>
        <translation>Nível com IDX</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nível:</translation>
    </message>
    <message>
        <source>LevelType:</source>
        <translation>Tipo de nível:</translation>
    </message>
    <message>
        <source>Levels recalculated.</source>
        <translation>Níveis recalculados.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ligeira</translation>
    </message>
    <message>
        <source>Light - 1</source>
        <translation>Ligeiro - 1</translation>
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
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Limited access - Readable</source>
        <translation>Acesso limitado - só leitura</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Link References</source>
        <translation>Referências de ligação</translation>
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
        <source>Load from file...</source>
        <translation>Carregar de ficheiro...</translation>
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
        <translation>Carregar um perfil de pesquisa rápida guardado anteriormente.</translation>
    </message>
    <message>
        <source>Load previous saved view profile.</source>
        <translation>Carregar um perfil de vista guardado anteriormente.</translation>
    </message>
    <message>
        <source>Load search list</source>
        <translation>Carregar lista de pesquisa</translation>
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
        <source>Loading users frequency texts...</source>
        <translation>A carregar os textos de frequência do utilizador...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>A carregar...</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>A carregar:</translation>
    </message>
    <message>
        <source>Local Defined</source>
        <translation>Definida localmente</translation>
    </message>
    <message>
        <source>Local Frequency</source>
        <translation>Frequência local</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Localização</translation>
    </message>
    <message>
        <source>Locations (Customers)</source>
        <translation>Locais (clientes)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Lock / unlock change of authentication type</source>
        <translation>Bloquear / desbloquear a alteração do tipo de autenticação</translation>
    </message>
    <message>
        <source>Lock all costs to current value (do not update automatically)</source>
        <translation>Bloquear todos os custos no valor atual (não atualizar automaticamente)</translation>
    </message>
    <message>
        <source>Lock/Unlock Graphics</source>
        <translation>Bloquear/desbloquear gráficos</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Locked graphics</source>
        <translation>Gráficos bloqueados</translation>
    </message>
    <message>
        <source>Log info</source>
        <translation>Registo</translation>
    </message>
    <message>
        <source>Login to ZVR Cloud</source>
        <translation>Iniciar sessão no ZVR Cloud</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Início de sessão:</translation>
    </message>
    <message>
        <source>Long id</source>
        <translation>ID longo</translation>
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
        <source>Lower Left</source>
        <translation>Inferior esquerdo</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>Inferior direito</translation>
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
        <translation>Marca</translation>
    </message>
    <message>
        <source>Make PDF</source>
        <translation>Criar PDF</translation>
    </message>
    <message>
        <source>Make PDF (Printable Document File) Of Drawings</source>
        <translation>Criar PDF (ficheiro de documento imprimível) dos desenhos</translation>
    </message>
    <message>
        <source>Make an copy of the file and place it in the customer database folder.</source>
        <translation>Criar uma cópia do ficheiro e colocá-la na pasta da base de dados do cliente.</translation>
    </message>
    <message>
        <source>Make rooms from DXF</source>
        <translation>Criar salas a partir do DXF</translation>
    </message>
    <message>
        <source>Make rooms transparent (on/off)&#13;
This function is especially useful while working with levelgraphics.</source>
        <translation>Tornar as salas transparentes (ligado/desligado)&#13;
Esta função é especialmente útil ao trabalhar com gráficos de nível.</translation>
    </message>
    <message>
        <source>Making a copy of the files in #s# to #d# and updating the selected database...</source>
        <translation>A copiar os ficheiros de #s# para #d# e a atualizar a base de dados selecionada...</translation>
    </message>
    <message>
        <source>Manual Input</source>
        <translation>Introdução manual</translation>
    </message>
    <message>
        <source>Manually Selecting Customerdatabase...</source>
        <translation>Selecionar base de dados de clientes manualmente...</translation>
    </message>
    <message>
        <source>Manually edit the filename before the PDF is generated</source>
        <translation>Editar manualmente o nome do ficheiro antes de gerar o PDF</translation>
    </message>
    <message>
        <source>Manually entered time data for one or more furnish levels.</source>
        <translation>Dados de tempo introduzidos manualmente para um ou mais níveis de mobiliário.</translation>
    </message>
    <message>
        <source>Manually select a user database</source>
        <translation>Selecionar manualmente uma base de dados de utilizadores</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Mark as result field...</source>
        <translation>Marcar como campo de resultado...</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Castanho</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Mask...</source>
        <translation>Máscara...</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>Maiúsculas/minúsculas</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Material...</source>
        <translation>Material...</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiais</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Máximo:</translation>
    </message>
    <message>
        <source>Measure length (Ruler)</source>
        <translation>Medir comprimento (régua)</translation>
    </message>
    <message>
        <source>Measure unit:</source>
        <translation>Unidade de medida:</translation>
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
        <source>Menu</source>
        <translation>Menu</translation>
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
        <source>Meters</source>
        <translation>Metros</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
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
        <source>Methods, Periodic 1</source>
        <translation>Métodos, periódica 1</translation>
    </message>
    <message>
        <source>Methods, Periodic 1 (A)</source>
        <translation>Métodos, periódica 1 (A)</translation>
    </message>
    <message>
        <source>Methods, Periodic 2</source>
        <translation>Métodos, periódica 2</translation>
    </message>
    <message>
        <source>Methods, Periodic 2 (B)</source>
        <translation>Métodos, periódica 2 (B)</translation>
    </message>
    <message>
        <source>Methods, Spring Cleaning</source>
        <translation>Métodos, limpeza geral</translation>
    </message>
    <message>
        <source>Methods, Spring cleaning</source>
        <translation>Métodos, limpeza geral</translation>
    </message>
    <message>
        <source>Methods, period %1</source>
        <translation>Métodos, período %1</translation>
    </message>
    <message>
        <source>Metric Unit System (cm/m/m2)</source>
        <translation>Sistema métrico (cm/m/m2)</translation>
    </message>
    <message>
        <source>Microinches</source>
        <translation>Micropolegadas</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Milhas</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source>Mils</source>
        <translation>Mils (milésimos de polegada)</translation>
    </message>
    <message>
        <source>Min - Minutes</source>
        <translation>Min - minutos</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Min/Max</source>
        <translation>Mín./máx.</translation>
    </message>
    <message>
        <source>Minimum to Maximum (Letters or numbers)</source>
        <translation>Mínimo a máximo (letras ou números)</translation>
    </message>
    <message>
        <source>Minimum to Maximum (Percentage or Values)</source>
        <translation>Mínimo a máximo (percentagem ou valores)</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Mínimo:</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Missing Autoincrement Index (Repaired)</source>
        <translation>Índice de autoincremento em falta (reparado)</translation>
    </message>
    <message>
        <source>Missing Autoincrement Index (Unchangeable)</source>
        <translation>Índice de autoincremento em falta (não alterável)</translation>
    </message>
    <message>
        <source>Missing Customer</source>
        <translation>Cliente em falta</translation>
    </message>
    <message>
        <source>Missing Layout or Reportdrawing property</source>
        <translation>Falta o layout ou o desenho do relatório</translation>
    </message>
    <message>
        <source>Missing file</source>
        <translation>Ficheiro em falta</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>Telemóvel</translation>
    </message>
    <message>
        <source>Mobilephone</source>
        <translation>Telemóvel</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Model Data:</source>
        <translation>Dados do modelo:</translation>
    </message>
    <message>
        <source>Model data</source>
        <translation>Dados do modelo</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Modify - The file can be modified in PDF-writable software.</source>
        <translation>Modificar - O ficheiro pode ser alterado em software que escreva PDF.</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Seg</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensal</translation>
    </message>
    <message>
        <source>Months/year</source>
        <translation>Meses/ano</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected hygienic roomtype.</source>
        <translation>Mais de um modelo base está selecionado como destinatário do tipo de sala higiénica selecionado.</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected nir profile.</source>
        <translation>Mais de um modelo base está selecionado como destinatário do perfil NIR selecionado.</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected room group.</source>
        <translation>Mais de um modelo base está selecionado como destinatário do grupo de salas selecionado.</translation>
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
        <translation>Mais...</translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>Rato por cima</translation>
    </message>
    <message>
        <source>Move D&amp;XF Graphics</source>
        <translation>Mover gráficos D&amp;XF</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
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
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move behind drawing</source>
        <translation>Mover para trás do desenho</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Move in front of drawing</source>
        <translation>Mover para a frente do desenho</translation>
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
        <translation>Mover para cima</translation>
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
        <translation>Seleção múltipla</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Nã&amp;o para todos</translation>
    </message>
    <message>
        <source>NIR (1)</source>
        <translation>NIR (1)</translation>
    </message>
    <message>
        <source>NIR (2)</source>
        <translation>NIR (2)</translation>
    </message>
    <message>
        <source>NIR (3)</source>
        <translation>NIR (3)</translation>
    </message>
    <message>
        <source>NIR / Calc.</source>
        <translation>NIR / cálc.</translation>
    </message>
    <message>
        <source>NIR Hygiene Profile</source>
        <translation>Perfil de higiene NIR</translation>
    </message>
    <message>
        <source>NIR Hygiene Profile(s)</source>
        <translation>Perfil de higiene NIR (um ou vários)</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles</source>
        <translation>Perfis de higiene NIR</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles and Room Status Info</source>
        <translation>Perfis de higiene NIR e info de estado da sala</translation>
    </message>
    <message>
        <source>NIR Impurities</source>
        <translation>Impurezas NIR</translation>
    </message>
    <message>
        <source>NIR Impurity</source>
        <translation>Impureza NIR</translation>
    </message>
    <message>
        <source>NIR Primary Profile</source>
        <translation>Perfil NIR primário</translation>
    </message>
    <message>
        <source>NIR Profile</source>
        <translation>Perfil NIR</translation>
    </message>
    <message>
        <source>NIR Profile (Primary)</source>
        <translation>Perfil NIR (primário)</translation>
    </message>
    <message>
        <source>NIR Profile (Secondary)</source>
        <translation>Perfil NIR (secundário)</translation>
    </message>
    <message>
        <source>NIR Profile (Tertiary)</source>
        <translation>Perfil NIR (terciário)</translation>
    </message>
    <message>
        <source>NIR Profiles</source>
        <translation>Perfis NIR</translation>
    </message>
    <message>
        <source>NIR Risc Point</source>
        <translation>Ponto de risco NIR</translation>
    </message>
    <message>
        <source>NIR Risc Points</source>
        <translation>Pontos de risco NIR</translation>
    </message>
    <message>
        <source>NIR Room Status Information</source>
        <translation>Informação de estado da sala NIR</translation>
    </message>
    <message>
        <source>NIR Secondary Profile</source>
        <translation>Perfil NIR secundário</translation>
    </message>
    <message>
        <source>NIR Tertiary Profile</source>
        <translation>Perfil NIR terciário</translation>
    </message>
    <message>
        <source>NIR hygiene profile</source>
        <translation>Perfil de higiene NIR</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>NOT %1</source>
        <translation>NÃO %1</translation>
    </message>
    <message>
        <source>NOT %1 - %2</source>
        <translation>NÃO %1 - %2</translation>
    </message>
    <message>
        <source>NOT OK</source>
        <translation>NÃO OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Name on report</source>
        <translation>Nome no relatório</translation>
    </message>
    <message>
        <source>Name/Short</source>
        <translation>Nome/curto</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nomes</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Estreito</translation>
    </message>
    <message>
        <source>Navn</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul-marinho</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>New Data Imported</source>
        <translation>Novos dados importados</translation>
    </message>
    <message>
        <source>New Database</source>
        <translation>Nova base de dados</translation>
    </message>
    <message>
        <source>New Font</source>
        <translation>Novo tipo de letra</translation>
    </message>
    <message>
        <source>New Period profile</source>
        <translation>Novo perfil de períodos</translation>
    </message>
    <message>
        <source>New Section</source>
        <translation>Nova secção</translation>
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
        <translation>Nova área</translation>
    </message>
    <message>
        <source>New calculated length must be between 10 and 10000 cm.</source>
        <translation>O novo comprimento calculado deve estar entre 10 e 10000 cm.</translation>
    </message>
    <message>
        <source>New start</source>
        <translation>Novo início</translation>
    </message>
    <message>
        <source>New user information</source>
        <translation>Informações do novo utilizador</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Novo...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Next %1</source>
        <translation>Seguinte: %1</translation>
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
        <source>Next level    [SHIFT+] Previous selected next level item  (%1)</source>
        <translation>Nível seguinte    [SHIFT+] Elemento do nível seguinte selecionado antes  (%1)</translation>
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
        <source>Nm-1 ID</source>
        <translation>ID Nm-1</translation>
    </message>
    <message>
        <source>Nm-1 Name</source>
        <translation>Nome Nm-1</translation>
    </message>
    <message>
        <source>Nm-2 ID</source>
        <translation>ID Nm-2</translation>
    </message>
    <message>
        <source>Nm-2 Name</source>
        <translation>Nome Nm-2</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>No Alignment</source>
        <translation>Sem alinhamento</translation>
    </message>
    <message>
        <source>No Group</source>
        <translation>Sem grupo</translation>
    </message>
    <message>
        <source>No ISO-Code(s)</source>
        <translation>Nenhum código ISO</translation>
    </message>
    <message>
        <source>No Image(s)</source>
        <translation>Nenhuma imagem</translation>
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
        <source>No drawing(s)</source>
        <translation>Nenhum desenho</translation>
    </message>
    <message>
        <source>No frame</source>
        <translation>Sem moldura</translation>
    </message>
    <message>
        <source>No impact</source>
        <translation>Sem impacto</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation>Sem inspeção</translation>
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
        <source>No lazy user(s) were found</source>
        <translation>Não foram encontrados utilizadores inativos</translation>
    </message>
    <message>
        <source>No new program-update available!</source>
        <translation>Nenhuma nova atualização do programa disponível!</translation>
    </message>
    <message>
        <source>No plantype</source>
        <translation>Sem tipo de plano</translation>
    </message>
    <message>
        <source>No recalculation</source>
        <translation>Sem recálculo</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation>Não foi possível criar salas: selecione na árvore o nível em que as salas ficam.</translation>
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
        <source>No. of windows</source>
        <translation>N.º de janelas</translation>
    </message>
    <message>
        <source>Non Specific Text Info</source>
        <translation>Info de texto não específica</translation>
    </message>
    <message>
        <source>Non-Grouped Rooms</source>
        <translation>Salas não agrupadas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Nordich short date</source>
        <translation>Data curta nórdica</translation>
    </message>
    <message>
        <source>Norm</source>
        <translation>Norma</translation>
    </message>
    <message>
        <source>Norm Time</source>
        <translation>Tempo normal</translation>
    </message>
    <message>
        <source>Norm time</source>
        <translation>Tempo normal</translation>
    </message>
    <message>
        <source>Norm.</source>
        <translation>Norma</translation>
    </message>
    <message>
        <source>Norm:</source>
        <translation>Norma:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Normal 1</source>
        <translation>Normal 1</translation>
    </message>
    <message>
        <source>Normal 2</source>
        <translation>Normal 2</translation>
    </message>
    <message>
        <source>Normal Method</source>
        <translation>Método normal</translation>
    </message>
    <message>
        <source>Normal floor</source>
        <translation>Pavimento normal</translation>
    </message>
    <message>
        <source>Normal furnished</source>
        <translation>Mobilado normal</translation>
    </message>
    <message>
        <source>Normal inventory</source>
        <translation>Inventário normal</translation>
    </message>
    <message>
        <source>Normal met.</source>
        <translation>Mét. normal</translation>
    </message>
    <message>
        <source>Normal method 1</source>
        <translation>Método normal 1</translation>
    </message>
    <message>
        <source>Normal method 2</source>
        <translation>Método normal 2</translation>
    </message>
    <message>
        <source>Normal panes</source>
        <translation>Vidros normais</translation>
    </message>
    <message>
        <source>Normal size windowspanes</source>
        <translation>Vidros de janela normais</translation>
    </message>
    <message>
        <source>Normal-1</source>
        <translation>Normal-1</translation>
    </message>
    <message>
        <source>Normal-2</source>
        <translation>Normal-2</translation>
    </message>
    <message>
        <source>Norwegian long date</source>
        <translation>Data longa norueguesa</translation>
    </message>
    <message>
        <source>Norwegian short date</source>
        <translation>Data curta norueguesa</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Não existe</translation>
    </message>
    <message>
        <source>Not Inspected</source>
        <translation>Não inspecionada</translation>
    </message>
    <message>
        <source>Not Started</source>
        <translation>Não iniciada</translation>
    </message>
    <message>
        <source>Not Started, Canceled</source>
        <translation>Não iniciada, cancelada</translation>
    </message>
    <message>
        <source>Not a cell: %1</source>
        <translation>Não é uma célula: %1</translation>
    </message>
    <message>
        <source>Not all commands were succesfully accomplised.</source>
        <translation>Nem todos os comandos foram executados com êxito.</translation>
    </message>
    <message>
        <source>Not counted at this point</source>
        <translation>Não contado neste ponto</translation>
    </message>
    <message>
        <source>Not default font!</source>
        <translation>Não é o tipo de letra predefinido!</translation>
    </message>
    <message>
        <source>Not drawn</source>
        <translation>Não desenhado</translation>
    </message>
    <message>
        <source>Not implemented!</source>
        <translation>Não implementado!</translation>
    </message>
    <message>
        <source>Not present</source>
        <translation>Não existe</translation>
    </message>
    <message>
        <source>Not rounded</source>
        <translation>Não arredondado</translation>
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
        <source>NoteField</source>
        <translation>Campo de nota</translation>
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
        <source>Nothing</source>
        <translation>Nada</translation>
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
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DESLIGADO</translation>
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
        <translation>LIGADO</translation>
    </message>
    <message>
        <source>OUTDOOR</source>
        <translation>EXTERIOR</translation>
    </message>
    <message>
        <source>Ob&amp;jects</source>
        <translation>Ob&amp;jetos</translation>
    </message>
    <message>
        <source>Obj.</source>
        <translation>Obj.</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Object / Method</source>
        <translation>Objeto / método</translation>
    </message>
    <message>
        <source>Object / method</source>
        <translation>Objeto / método</translation>
    </message>
    <message>
        <source>Object Details</source>
        <translation>Detalhes do objeto</translation>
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
        <source>Object details</source>
        <translation>Detalhes de objetos</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Nome do objeto:</translation>
    </message>
    <message>
        <source>Object selection</source>
        <translation>Seleção de objeto</translation>
    </message>
    <message>
        <source>Object set</source>
        <translation>Conjunto de objetos</translation>
    </message>
    <message>
        <source>Object sets</source>
        <translation>Conjuntos de objetos</translation>
    </message>
    <message>
        <source>Object type</source>
        <translation>Tipo de objeto</translation>
    </message>
    <message>
        <source>Object-/worktype</source>
        <translation>Tipo de objeto/trabalho</translation>
    </message>
    <message>
        <source>Object-/worktype:</source>
        <translation>Tipo de objeto/trabalho:</translation>
    </message>
    <message>
        <source>Object-based data representation.</source>
        <translation>Representação de dados baseada em objetos.</translation>
    </message>
    <message>
        <source>ObjectType ID between objects and objectsets.</source>
        <translation>ID do tipo de objeto entre objetos e conjuntos de objetos.</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>Objectsets</source>
        <translation>Conjuntos de objetos</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Ímpar</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Azeitona</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>On creating customer, suggest setting data relations</source>
        <translation>Ao criar um cliente, sugerir as relações de dados</translation>
    </message>
    <message>
        <source>One at a time</source>
        <translation>Um de cada vez (não ao mesmo tempo)</translation>
    </message>
    <message>
        <source>One or more plantypes have endcalc corrections factors added.&#13;
Therefore, this calculation will not result in any useful time and cost data.&#13;
You can still start this recalculation by pressing the [START]-button again,&#13;
but please be aware of the variation of the result.&#13;
&#13;
Press the [START]-button again to start the recalculation.</source>
        <translation>Foram adicionados fatores de correção do cálculo final a um ou mais tipos de plano.&#13;
Por isso, este cálculo não dará dados úteis de tempo e custo.&#13;
Pode ainda assim iniciar o recálculo premindo novamente o botão [START],&#13;
mas tenha em conta a variação do resultado.&#13;
&#13;
Prima novamente o botão [START] para iniciar o recálculo.</translation>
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
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Online update</source>
        <translation>Atualização online</translation>
    </message>
    <message>
        <source>Only With Time</source>
        <translation>Só com tempo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>Open Graphics File</source>
        <translation>Abrir ficheiro de gráficos</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir ficheiro</translation>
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
        <source>Opens the Print Preview window</source>
        <translation>Abre a janela de pré-visualização</translation>
    </message>
    <message>
        <source>Operation 'Find lazy users' were terminatet.</source>
        <translation>A operação 'Procurar utilizadores inativos' foi interrompida.</translation>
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
        <translation>As operações com frequências diárias são executadas nestes períodos</translation>
    </message>
    <message>
        <source>Oprettet</source>
        <translation>Criada</translation>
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
        <source>Ordinary</source>
        <translation>Normais</translation>
    </message>
    <message>
        <source>Organization ID:</source>
        <translation>ID da organização:</translation>
    </message>
    <message>
        <source>Orig.</source>
        <translation>Orig.</translation>
    </message>
    <message>
        <source>Originally based on time</source>
        <translation>Originalmente baseado no tempo</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Other Methods</source>
        <translation>Outros métodos</translation>
    </message>
    <message>
        <source>Other Options.........</source>
        <translation>Outras opções.........</translation>
    </message>
    <message>
        <source>Other Parameters</source>
        <translation>Outros parâmetros</translation>
    </message>
    <message>
        <source>Other Scale</source>
        <translation>Outra escala</translation>
    </message>
    <message>
        <source>Other Wk.1</source>
        <translation>Outro trab.1</translation>
    </message>
    <message>
        <source>Other Wk.2</source>
        <translation>Outro trab.2</translation>
    </message>
    <message>
        <source>Other Wk.3</source>
        <translation>Outro trab.3</translation>
    </message>
    <message>
        <source>Other color....</source>
        <translation>Outra cor....</translation>
    </message>
    <message>
        <source>Other connection factors</source>
        <translation>Outros fatores de ligação</translation>
    </message>
    <message>
        <source>Other customers settings</source>
        <translation>Definições de outros clientes</translation>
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
        <source>Other limitations</source>
        <translation>Outras limitações</translation>
    </message>
    <message>
        <source>Other met.</source>
        <translation>Outros mét.</translation>
    </message>
    <message>
        <source>Other programs:</source>
        <translation>Outros programas:</translation>
    </message>
    <message>
        <source>Other work, t.1</source>
        <translation>Outro trabalho, t.1</translation>
    </message>
    <message>
        <source>Other work, t.2</source>
        <translation>Outro trabalho, t.2</translation>
    </message>
    <message>
        <source>Other work, t.3</source>
        <translation>Outro trabalho, t.3</translation>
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
        <source>Out</source>
        <translation>Ext</translation>
    </message>
    <message>
        <source>Out.</source>
        <translation>Ext.</translation>
    </message>
    <message>
        <source>Outd.</source>
        <translation>Ext.</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Exterior</translation>
    </message>
    <message>
        <source>Outdoor Set</source>
        <translation>Conjunto exterior</translation>
    </message>
    <message>
        <source>Outdoor Work</source>
        <translation>Trabalho exterior</translation>
    </message>
    <message>
        <source>Outdoor element types &amp; methods</source>
        <translation>Tipos de elementos exteriores &amp; métodos</translation>
    </message>
    <message>
        <source>Outdoor id</source>
        <translation>ID do exterior</translation>
    </message>
    <message>
        <source>Outdoor method</source>
        <translation>Método exterior</translation>
    </message>
    <message>
        <source>Outdoor name</source>
        <translation>Nome do exterior</translation>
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
        <translation>Fora (não entre)</translation>
    </message>
    <message>
        <source>Over %1</source>
        <translation>Acima de %1</translation>
    </message>
    <message>
        <source>Over:</source>
        <translation>Acima de:</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Própria</translation>
    </message>
    <message>
        <source>Own [%1]</source>
        <translation>Próprio [%1]</translation>
    </message>
    <message>
        <source>Own time/costs</source>
        <translation>Tempo/custos próprios</translation>
    </message>
    <message>
        <source>Own time:</source>
        <translation>Tempo próprio:</translation>
    </message>
    <message>
        <source>Own:</source>
        <translation>Própria:</translation>
    </message>
    <message>
        <source>P%1</source>
        <translation>P%1</translation>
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
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>Ficheiros PDF</translation>
    </message>
    <message>
        <source>PERIOD 1 - Assign Selected Freqs. to "Period 1"</source>
        <translation>PERÍODO 1 - Atribuir freq. selecionadas a "Período 1"</translation>
    </message>
    <message>
        <source>PERIOD 2 - Assign Selected Freqs. to "Period 2"</source>
        <translation>PERÍODO 2 - Atribuir freq. selecionadas a "Período 2"</translation>
    </message>
    <message>
        <source>PERIOD 3 - Assign Selected Freqs. to "Period 3"</source>
        <translation>PERÍODO 3 - Atribuir freq. selecionadas a "Período 3"</translation>
    </message>
    <message>
        <source>PRINT SCREEN: %1</source>
        <translation>IMPRIMIR ECRÃ: %1</translation>
    </message>
    <message>
        <source>PT</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Compactar</translation>
    </message>
    <message>
        <source>Pack database tabels and remove old indexes</source>
        <translation>Compactar tabelas da base de dados e remover índices antigos</translation>
    </message>
    <message>
        <source>Pack the marked database</source>
        <translation>Compactar a base de dados marcada</translation>
    </message>
    <message>
        <source>Packing tables and updating indexes</source>
        <translation>A compactar tabelas e a atualizar índices</translation>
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
        <translation>Vidro(L)</translation>
    </message>
    <message>
        <source>Pane(M)</source>
        <translation>Vidro(M)</translation>
    </message>
    <message>
        <source>Pane(S)</source>
        <translation>Vidro(S)</translation>
    </message>
    <message>
        <source>Paradox</source>
        <translation>Paradox</translation>
    </message>
    <message>
        <source>Parameter %1</source>
        <translation>Parâmetro %1</translation>
    </message>
    <message>
        <source>Parameter 1</source>
        <translation>Parâmetro 1</translation>
    </message>
    <message>
        <source>Parameter 2</source>
        <translation>Parâmetro 2</translation>
    </message>
    <message>
        <source>Parameter texts and standard values</source>
        <translation>Textos de parâmetros e valores padrão</translation>
    </message>
    <message>
        <source>Parameter texts and values</source>
        <translation>Textos e valores dos parâmetros</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paridade</translation>
    </message>
    <message>
        <source>Partly assigned to workplans.</source>
        <translation>Parcialmente atribuído a planos de trabalho.</translation>
    </message>
    <message>
        <source>Partly free workplan tasks.</source>
        <translation>Tarefas parcialmente livres do plano de trabalho.</translation>
    </message>
    <message>
        <source>Partly planned tasks.</source>
        <translation>Tarefas parcialmente planeadas.</translation>
    </message>
    <message>
        <source>Partly selected tasks.</source>
        <translation>Tarefas parcialmente selecionadas.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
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
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Tipo de padrão</translation>
    </message>
    <message>
        <source>Pattern Type X</source>
        <translation>Tipo de padrão X</translation>
    </message>
    <message>
        <source>Pattern cannot be modified!</source>
        <translation>O padrão não pode ser alterado!</translation>
    </message>
    <message>
        <source>Pattern property</source>
        <translation>Propriedade do padrão</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Padrões</translation>
    </message>
    <message>
        <source>Patterns.....</source>
        <translation>Padrões.....</translation>
    </message>
    <message>
        <source>Pause Sync</source>
        <translation>Pausar sincronização</translation>
    </message>
    <message>
        <source>Per.1,2+Spring</source>
        <translation>Per.1,2+limp. geral</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentagem</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentagem</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Perímetro</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Período %1</translation>
    </message>
    <message>
        <source>Period %1 alternative program id</source>
        <translation>Período %1 ID do programa alternativo</translation>
    </message>
    <message>
        <source>Period %1 name</source>
        <translation>Nome do período %1</translation>
    </message>
    <message>
        <source>Period %1 program Code</source>
        <translation>Período %1 código de programa</translation>
    </message>
    <message>
        <source>Period %1 program id</source>
        <translation>Período %1 ID do programa</translation>
    </message>
    <message>
        <source>Period - days</source>
        <translation>Período - dias</translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Período 1</translation>
    </message>
    <message>
        <source>Period 1 + trim</source>
        <translation>Período 1 + retoque</translation>
    </message>
    <message>
        <source>Period 1 Programs</source>
        <translation>Programas do período 1</translation>
    </message>
    <message>
        <source>Period 1 Trim</source>
        <translation>Período 1 retoque</translation>
    </message>
    <message>
        <source>Period 1 alternative program id</source>
        <translation>Período 1, programa alternativo, ID</translation>
    </message>
    <message>
        <source>Period 1 alternative program name</source>
        <translation>Período 1, programa alternativo, nome</translation>
    </message>
    <message>
        <source>Period 1 average daily cost basis</source>
        <translation>Período 1, custo médio diário, base</translation>
    </message>
    <message>
        <source>Period 1 average daily cost total</source>
        <translation>Período 1, custo médio diário, total</translation>
    </message>
    <message>
        <source>Period 1 average daily cost trim</source>
        <translation>Período 1, custo médio diário, retoque</translation>
    </message>
    <message>
        <source>Period 1 average daily time basis</source>
        <translation>Período 1, tempo médio diário, base</translation>
    </message>
    <message>
        <source>Period 1 average daily time total</source>
        <translation>Período 1, tempo médio diário, total</translation>
    </message>
    <message>
        <source>Period 1 average daily time trim</source>
        <translation>Período 1, tempo médio diário, retoque</translation>
    </message>
    <message>
        <source>Period 1 normal methode 1 id</source>
        <translation>Período 1, método normal 1, ID</translation>
    </message>
    <message>
        <source>Period 1 normal methode 1 name</source>
        <translation>Período 1, método normal 1, nome</translation>
    </message>
    <message>
        <source>Period 1 normal methode 2 id</source>
        <translation>Período 1, método normal 2, ID</translation>
    </message>
    <message>
        <source>Period 1 normal methode 2 name</source>
        <translation>Período 1, método normal 2, nome</translation>
    </message>
    <message>
        <source>Period 1 program Code</source>
        <translation>Período 1, código de programa</translation>
    </message>
    <message>
        <source>Period 1 program id</source>
        <translation>Período 1, programa, ID</translation>
    </message>
    <message>
        <source>Period 1 program name</source>
        <translation>Período 1, programa, nome</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 1 id</source>
        <translation>Período 1, método a fundo 1, ID</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 1 name</source>
        <translation>Período 1, método a fundo 1, nome</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 2 id</source>
        <translation>Período 1, método a fundo 2, ID</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 2 name</source>
        <translation>Período 1, método a fundo 2, nome</translation>
    </message>
    <message>
        <source>Period 1 trim</source>
        <translation>Período 1 retoque</translation>
    </message>
    <message>
        <source>Period 1 trim methode 1 id</source>
        <translation>Período 1, método de retoque 1, ID</translation>
    </message>
    <message>
        <source>Period 1 trim methode 1 name</source>
        <translation>Período 1, método de retoque 1, nome</translation>
    </message>
    <message>
        <source>Period 1 trim methode 2 id</source>
        <translation>Período 1, método de retoque 2, ID</translation>
    </message>
    <message>
        <source>Period 1 trim methode 2 name</source>
        <translation>Período 1, método de retoque 2, nome</translation>
    </message>
    <message>
        <source>Period 1, trim</source>
        <translation>Período 1, retoque</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Período 2</translation>
    </message>
    <message>
        <source>Period 2 + trim</source>
        <translation>Período 2 + retoque</translation>
    </message>
    <message>
        <source>Period 2 Programs</source>
        <translation>Programas do período 2</translation>
    </message>
    <message>
        <source>Period 2 Trim</source>
        <translation>Período 2 retoque</translation>
    </message>
    <message>
        <source>Period 2 alternative program id</source>
        <translation>Período 2, programa alternativo, ID</translation>
    </message>
    <message>
        <source>Period 2 alternative program name</source>
        <translation>Período 2, programa alternativo, nome</translation>
    </message>
    <message>
        <source>Period 2 average daily cost basis</source>
        <translation>Período 2, custo médio diário, base</translation>
    </message>
    <message>
        <source>Period 2 average daily cost total</source>
        <translation>Período 2, custo médio diário, total</translation>
    </message>
    <message>
        <source>Period 2 average daily cost trim</source>
        <translation>Período 2, custo médio diário, retoque</translation>
    </message>
    <message>
        <source>Period 2 average daily time basis</source>
        <translation>Período 2, tempo médio diário, base</translation>
    </message>
    <message>
        <source>Period 2 average daily time total</source>
        <translation>Período 2, tempo médio diário, total</translation>
    </message>
    <message>
        <source>Period 2 average daily time trim</source>
        <translation>Período 2, tempo médio diário, retoque</translation>
    </message>
    <message>
        <source>Period 2 normal methode 1 id</source>
        <translation>Período 2, método normal 1, ID</translation>
    </message>
    <message>
        <source>Period 2 normal methode 1 name</source>
        <translation>Período 2, método normal 1, nome</translation>
    </message>
    <message>
        <source>Period 2 normal methode 2 id</source>
        <translation>Período 2, método normal 2, ID</translation>
    </message>
    <message>
        <source>Period 2 normal methode 2 name</source>
        <translation>Período 2, método normal 2, nome</translation>
    </message>
    <message>
        <source>Period 2 program Code</source>
        <translation>Período 2, código de programa</translation>
    </message>
    <message>
        <source>Period 2 program id</source>
        <translation>Período 2, programa, ID</translation>
    </message>
    <message>
        <source>Period 2 program name</source>
        <translation>Período 2, programa, nome</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 1 id</source>
        <translation>Período 2, método a fundo 1, ID</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 1 name</source>
        <translation>Período 2, método a fundo 1, nome</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 2 id</source>
        <translation>Período 2, método a fundo 2, ID</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 2 name</source>
        <translation>Período 2, método a fundo 2, nome</translation>
    </message>
    <message>
        <source>Period 2 trim</source>
        <translation>Período 2 retoque</translation>
    </message>
    <message>
        <source>Period 2 trim methode 1 id</source>
        <translation>Período 2, método de retoque 1, ID</translation>
    </message>
    <message>
        <source>Period 2 trim methode 1 name</source>
        <translation>Período 2, método de retoque 1, nome</translation>
    </message>
    <message>
        <source>Period 2 trim methode 2 id</source>
        <translation>Período 2, método de retoque 2, ID</translation>
    </message>
    <message>
        <source>Period 2 trim methode 2 name</source>
        <translation>Período 2, método de retoque 2, nome</translation>
    </message>
    <message>
        <source>Period 2, trim</source>
        <translation>Período 2, retoque</translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Período 3</translation>
    </message>
    <message>
        <source>Period 3 + trim</source>
        <translation>Período 3 + retoque</translation>
    </message>
    <message>
        <source>Period 3 Programs</source>
        <translation>Programas do período 3</translation>
    </message>
    <message>
        <source>Period 3 Trim</source>
        <translation>Período 3 retoque</translation>
    </message>
    <message>
        <source>Period 3 alternative program id</source>
        <translation>Período 3, programa alternativo, ID</translation>
    </message>
    <message>
        <source>Period 3 alternative program name</source>
        <translation>Período 3, programa alternativo, nome</translation>
    </message>
    <message>
        <source>Period 3 average daily cost basis</source>
        <translation>Período 3, custo médio diário, base</translation>
    </message>
    <message>
        <source>Period 3 average daily cost total</source>
        <translation>Período 3, custo médio diário, total</translation>
    </message>
    <message>
        <source>Period 3 average daily cost trim</source>
        <translation>Período 3, custo médio diário, retoque</translation>
    </message>
    <message>
        <source>Period 3 average daily time basis</source>
        <translation>Período 3, tempo médio diário, base</translation>
    </message>
    <message>
        <source>Period 3 average daily time total</source>
        <translation>Período 3, tempo médio diário, total</translation>
    </message>
    <message>
        <source>Period 3 average daily time trim</source>
        <translation>Período 3, tempo médio diário, retoque</translation>
    </message>
    <message>
        <source>Period 3 normal methode 1 id</source>
        <translation>Período 3, método normal 1, ID</translation>
    </message>
    <message>
        <source>Period 3 normal methode 1 name</source>
        <translation>Período 3, método normal 1, nome</translation>
    </message>
    <message>
        <source>Period 3 normal methode 2 id</source>
        <translation>Período 3, método normal 2, ID</translation>
    </message>
    <message>
        <source>Period 3 normal methode 2 name</source>
        <translation>Período 3, método normal 2, nome</translation>
    </message>
    <message>
        <source>Period 3 program Code</source>
        <translation>Período 3, código de programa</translation>
    </message>
    <message>
        <source>Period 3 program id</source>
        <translation>Período 3, programa, ID</translation>
    </message>
    <message>
        <source>Period 3 program name</source>
        <translation>Período 3, programa, nome</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 1 id</source>
        <translation>Período 3, método a fundo 1, ID</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 1 name</source>
        <translation>Período 3, método a fundo 1, nome</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 2 id</source>
        <translation>Período 3, método a fundo 2, ID</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 2 name</source>
        <translation>Período 3, método a fundo 2, nome</translation>
    </message>
    <message>
        <source>Period 3 trim</source>
        <translation>Período 3 retoque</translation>
    </message>
    <message>
        <source>Period 3 trim methode 1 id</source>
        <translation>Período 3, método de retoque 1, ID</translation>
    </message>
    <message>
        <source>Period 3 trim methode 1 name</source>
        <translation>Período 3, método de retoque 1, nome</translation>
    </message>
    <message>
        <source>Period 3 trim methode 2 id</source>
        <translation>Período 3, método de retoque 2, ID</translation>
    </message>
    <message>
        <source>Period 3 trim methode 2 name</source>
        <translation>Período 3, método de retoque 2, nome</translation>
    </message>
    <message>
        <source>Period 3, trim</source>
        <translation>Período 3, retoque</translation>
    </message>
    <message>
        <source>Period Of Validity</source>
        <translation>Período de validade</translation>
    </message>
    <message>
        <source>Period Profile</source>
        <translation>Perfil de períodos</translation>
    </message>
    <message>
        <source>Period Type</source>
        <translation>Tipo de período</translation>
    </message>
    <message>
        <source>Period connected factors</source>
        <translation>Fatores ligados ao período</translation>
    </message>
    <message>
        <source>Period definition</source>
        <translation>Definição de períodos</translation>
    </message>
    <message>
        <source>Period factor</source>
        <translation>Fator do período</translation>
    </message>
    <message>
        <source>Period length</source>
        <translation>Duração do período</translation>
    </message>
    <message>
        <source>Period profiles</source>
        <translation>Perfis de períodos</translation>
    </message>
    <message>
        <source>Period type</source>
        <translation>Tipo de período</translation>
    </message>
    <message>
        <source>Periode</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Periodic</source>
        <translation>Periódica</translation>
    </message>
    <message>
        <source>Periodic
1</source>
        <translation>Periódico
1</translation>
    </message>
    <message>
        <source>Periodic
2</source>
        <translation>Periódico
2</translation>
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
        <source>Periodic 1 average daily cost</source>
        <translation>Periódico 1, custo médio diário</translation>
    </message>
    <message>
        <source>Periodic 1 average daily time</source>
        <translation>Periódico 1, tempo médio diário</translation>
    </message>
    <message>
        <source>Periodic 1 met.</source>
        <translation>Mét. periódico 1</translation>
    </message>
    <message>
        <source>Periodic 1 methode 1 id</source>
        <translation>Periódico 1, método 1, ID</translation>
    </message>
    <message>
        <source>Periodic 1 methode 1 name</source>
        <translation>Periódico 1, método 1, nome</translation>
    </message>
    <message>
        <source>Periodic 1 methode 2 id</source>
        <translation>Periódico 1, método 2, ID</translation>
    </message>
    <message>
        <source>Periodic 1 methode 2 name</source>
        <translation>Periódico 1, método 2, nome</translation>
    </message>
    <message>
        <source>Periodic 1, 2 &amp;&amp; Spring Cleaning</source>
        <translation>Periódico 1, 2 &amp;&amp; limpeza geral</translation>
    </message>
    <message>
        <source>Periodic 1, Method %1</source>
        <translation>Periódica 1, método %1</translation>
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
        <source>Periodic 2 average daily cost</source>
        <translation>Periódico 2, custo médio diário</translation>
    </message>
    <message>
        <source>Periodic 2 average daily time</source>
        <translation>Periódico 2, tempo médio diário</translation>
    </message>
    <message>
        <source>Periodic 2 met.</source>
        <translation>Mét. periódico 2</translation>
    </message>
    <message>
        <source>Periodic 2 methode 1 id</source>
        <translation>Periódico 2, método 1, ID</translation>
    </message>
    <message>
        <source>Periodic 2 methode 1 name</source>
        <translation>Periódico 2, método 1, nome</translation>
    </message>
    <message>
        <source>Periodic 2 methode 2 id</source>
        <translation>Periódico 2, método 2, ID</translation>
    </message>
    <message>
        <source>Periodic 2 methode 2 name</source>
        <translation>Periódico 2, método 2, nome</translation>
    </message>
    <message>
        <source>Periodic 2, Method %1</source>
        <translation>Periódica 2, método %1</translation>
    </message>
    <message>
        <source>Periodic Cleaning 1</source>
        <translation>Limpeza periódica 1</translation>
    </message>
    <message>
        <source>Periodic Cleaning 2</source>
        <translation>Limpeza periódica 2</translation>
    </message>
    <message>
        <source>Periodic Method %1</source>
        <translation>Método periódico %1</translation>
    </message>
    <message>
        <source>Periodic and spring cleaning rounds per year</source>
        <translation>Rondas periódicas e de limpeza geral por ano</translation>
    </message>
    <message>
        <source>Periodic and spring cleaning work</source>
        <translation>Trabalho periódico e limpeza geral</translation>
    </message>
    <message>
        <source>Periodic/Spring</source>
        <translation>Periódico/limpeza geral</translation>
    </message>
    <message>
        <source>Periodic/Spring Cleaning</source>
        <translation>Periódica/limpeza geral</translation>
    </message>
    <message>
        <source>Periodic/Spring cleaning</source>
        <translation>Periódica/limpeza geral</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Períodos</translation>
    </message>
    <message>
        <source>Periodtype</source>
        <translation>Tipo de período</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissões</translation>
    </message>
    <message>
        <source>Pers. %-supp.</source>
        <translation>% supl. pess.</translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Pessoal</translation>
    </message>
    <message>
        <source>Personnel/Groups</source>
        <translation>Pessoal/grupos</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Pessoas</translation>
    </message>
    <message>
        <source>Persons (ex. students, workplaces)</source>
        <translation>Pessoas (p. ex. alunos, postos de trabalho)</translation>
    </message>
    <message>
        <source>Pgm</source>
        <translation>Pgm</translation>
    </message>
    <message>
        <source>Pgm P1</source>
        <translation>Prog P1</translation>
    </message>
    <message>
        <source>Pgm P2</source>
        <translation>Prog P2</translation>
    </message>
    <message>
        <source>Pgm P3</source>
        <translation>Prog P3</translation>
    </message>
    <message>
        <source>Pgm.</source>
        <translation>Prog.</translation>
    </message>
    <message>
        <source>Pgm. &amp;&amp; Freq.</source>
        <translation>Prog. &amp;&amp; freq.</translation>
    </message>
    <message>
        <source>Pgm. 1</source>
        <translation>Prog. 1</translation>
    </message>
    <message>
        <source>Pgm. 2</source>
        <translation>Prog. 2</translation>
    </message>
    <message>
        <source>Pgm. 3</source>
        <translation>Prog. 3</translation>
    </message>
    <message>
        <source>Pgm. codes</source>
        <translation>Códigos pgm.</translation>
    </message>
    <message>
        <source>Physical Memory Available to Windows:</source>
        <translation>Memória física disponível para o Windows:</translation>
    </message>
    <message>
        <source>Physical Memory:</source>
        <translation>Memória física:</translation>
    </message>
    <message>
        <source>Physicals characteristics</source>
        <translation>Características físicas</translation>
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
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Pl.</source>
        <translation>Pl.</translation>
    </message>
    <message>
        <source>Placed first (before grouped rooms)</source>
        <translation>Colocadas no início (antes das salas agrupadas)</translation>
    </message>
    <message>
        <source>Placed last (after grouped rooms)</source>
        <translation>Colocadas no fim (após as salas agrupadas)</translation>
    </message>
    <message>
        <source>Plan ID</source>
        <translation>ID do plano</translation>
    </message>
    <message>
        <source>Plan Type %1</source>
        <translation>Tipo de plano %1</translation>
    </message>
    <message>
        <source>Plan type</source>
        <translation>Tipo de plano</translation>
    </message>
    <message>
        <source>Plan type names</source>
        <translation>Nomes por tipo de plano</translation>
    </message>
    <message>
        <source>Plan types</source>
        <translation>Tipos de plano</translation>
    </message>
    <message>
        <source>Planned tasks.</source>
        <translation>Tarefas planeadas.</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planeamento</translation>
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
        <source>Plantype</source>
        <translation>Tipo de plano</translation>
    </message>
    <message>
        <source>Plantype %1</source>
        <translation>Tipo de plano %1</translation>
    </message>
    <message>
        <source>Plantype Assignment</source>
        <translation>Atribuição de tipo de plano</translation>
    </message>
    <message>
        <source>Plantype:</source>
        <translation>Tipo de plano:</translation>
    </message>
    <message>
        <source>Plantypes: 	%1</source>
        <translation>Tipos de plano: 	%1</translation>
    </message>
    <message>
        <source>Platform info:</source>
        <translation>Info da plataforma:</translation>
    </message>
    <message>
        <source>Please Enter And Verify Password</source>
        <translation>Introduza e confirme a palavra-passe</translation>
    </message>
    <message>
        <source>Please Enter Current Password</source>
        <translation>Introduza a palavra-passe atual</translation>
    </message>
    <message>
        <source>Please be aware that these settings are set back to their&#13;
original state at program restart.</source>
        <translation>Tenha em atenção que estas definições voltam ao seu&#13;
estado original ao reiniciar o programa.</translation>
    </message>
    <message>
        <source>Please be aware that you have selected customers that uses different basissets and because most search items (basismodels, serviceprofiles etc.) uses id as a criteria, these may conflict with each other!</source>
        <translation>Tenha em conta que selecionou clientes que usam conjuntos base diferentes e, como a maioria dos elementos de pesquisa (modelos base, perfis de serviço, etc.) usa o ID como critério, estes podem entrar em conflito!</translation>
    </message>
    <message>
        <source>Please enter ID and Password.</source>
        <translation>Introduza o ID e a palavra-passe.</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation>Introduza o tamanho "real" de uma parte dos gráficos do nível&#13;
e, em seguida, indique-a no ecrã (esquerda/direita ou cima/baixo)</translation>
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
        <source>Please input the direct path for a database:</source>
        <translation>Introduza o caminho direto para uma base de dados:</translation>
    </message>
    <message>
        <source>Please note that one or more of the selected customers has one or more active endcalculation factors.</source>
        <translation>Tenha em conta que um ou mais dos clientes selecionados têm um ou mais fatores de cálculo final ativos.</translation>
    </message>
    <message>
        <source>Please note that the selected customer has one or more active endcalculation factors.   Click here to enter "End Calculation".</source>
        <translation>Tenha em conta que o cliente selecionado tem um ou mais fatores de cálculo final ativos.   Clique aqui para abrir o "Cálculo final".</translation>
    </message>
    <message>
        <source>Please note that these changes are global and will affect other Workplans, Rooms, Basis Models and the data that uses these...</source>
        <translation>Tenha em conta que estas alterações são globais e afetam outros planos de trabalho, salas, modelos base e os dados que os utilizam...</translation>
    </message>
    <message>
        <source>Please press the "Repair" button to repair the selected database with your selected options.</source>
        <translation>Prima o botão "Reparar" para reparar a base de dados selecionada com as opções escolhidas.</translation>
    </message>
    <message>
        <source>Please read the result of the repair in this log</source>
        <translation>Leia o resultado da reparação neste registo</translation>
    </message>
    <message>
        <source>Please reduce the amount to be able to select additional information.</source>
        <translation>Reduza a quantidade para poder selecionar informação adicional.</translation>
    </message>
    <message>
        <source>Please select a valid database path.</source>
        <translation>Selecione um caminho de base de dados válido.</translation>
    </message>
    <message>
        <source>Please select either a user database or a customer database.</source>
        <translation>Selecione uma base de dados de utilizadores ou uma base de dados de clientes.</translation>
    </message>
    <message>
        <source>Please select one or more options, that should be checked/corrected during the repair of the customer database.</source>
        <translation>Selecione uma ou mais opções a verificar/corrigir durante a reparação da base de dados de clientes.</translation>
    </message>
    <message>
        <source>Please wait, while loading
and expanding data.</source>
        <translation>Aguarde enquanto os dados
são carregados e expandidos.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>Please wait... counting...</source>
        <translation>Aguarde... a contar...</translation>
    </message>
    <message>
        <source>Point at a row with the mouse and press the puck button that shall do it.</source>
        <translation>Aponte para uma linha com o rato e prima o botão do cursor que a deve executar.</translation>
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
        <translation>Posição:</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Posicionamento</translation>
    </message>
    <message>
        <source>Positioning the symbols on assigning them to rooms.</source>
        <translation>Posicionamento dos símbolos ao atribuí-los às salas.</translation>
    </message>
    <message>
        <source>Post Adress</source>
        <translation>Morada postal</translation>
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
        <source>Present</source>
        <translation>Existe</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Apresentação</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation>Prima Ctrl+%1 para ativar ou desativar o objeto</translation>
    </message>
    <message>
        <source>Press Ctrl+1 to enable or disable object</source>
        <translation>Prima Ctrl+1 para ativar ou desativar o objeto</translation>
    </message>
    <message>
        <source>Press Ctrl+2 to enable or disable object</source>
        <translation>Prima Ctrl+2 para ativar ou desativar o objeto</translation>
    </message>
    <message>
        <source>Press Ctrl+3 to enable or disable object</source>
        <translation>Prima Ctrl+3 para ativar ou desativar o objeto</translation>
    </message>
    <message>
        <source>Press Ctrl+4 to enable or disable object</source>
        <translation>Prima Ctrl+4 para ativar ou desativar o objeto</translation>
    </message>
    <message>
        <source>Press Ctrl+5 to enable or disable object</source>
        <translation>Prima Ctrl+5 para ativar ou desativar o objeto</translation>
    </message>
    <message>
        <source>Press Ctrl+6 to enable or disable object</source>
        <translation>Prima Ctrl+6 para ativar ou desativar o objeto</translation>
    </message>
    <message>
        <source>Press Ctrl+7 to enable or disable object</source>
        <translation>Prima Ctrl+7 para ativar ou desativar o objeto</translation>
    </message>
    <message>
        <source>Press Ctrl+8 to enable or disable object</source>
        <translation>Prima Ctrl+8 para ativar ou desativar o objeto</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <source>Preview Basis set</source>
        <translation>Pré-visualizar conjunto base</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Pré-visualizar...</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Previous %1</source>
        <translation>Anterior: %1</translation>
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
        <source>Primary</source>
        <translation>Primário</translation>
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
        <source>Print ...</source>
        <translation>Imprimir ...</translation>
    </message>
    <message>
        <source>Print Basis set</source>
        <translation>Imprimir conjunto base</translation>
    </message>
    <message>
        <source>Print Pre&amp;view ...</source>
        <translation>Pré-&amp;visualizar ...</translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation>Imprimir secção (para PDF)</translation>
    </message>
    <message>
        <source>Print selected list items to individual PDF files</source>
        <translation>Imprimir os itens de lista selecionados em ficheiros PDF individuais</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Printable - It is possible to print the PDF-file.</source>
        <translation>Imprimível - É possível imprimir o ficheiro PDF.</translation>
    </message>
    <message>
        <source>Printed Before Inspection</source>
        <translation>Impressa antes da inspeção</translation>
    </message>
    <message>
        <source>Printed Inspection Result</source>
        <translation>Resultado da inspeção impresso</translation>
    </message>
    <message>
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation>Impresso com o Kalvora, ver. # da Brinlow</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configuração da impressora</translation>
    </message>
    <message>
        <source>Prints drawings</source>
        <translation>Imprime os desenhos</translation>
    </message>
    <message>
        <source>Prioritized code, actual period</source>
        <translation>Código prioritário, período atual</translation>
    </message>
    <message>
        <source>Prioritized code, period 1</source>
        <translation>Código prioritário, período 1</translation>
    </message>
    <message>
        <source>Prioritized code, period 2</source>
        <translation>Código prioritário, período 2</translation>
    </message>
    <message>
        <source>Prioritized code, period 3</source>
        <translation>Código prioritário, período 3</translation>
    </message>
    <message>
        <source>Prioritizing Task(s)</source>
        <translation>Priorização de tarefa(s)</translation>
    </message>
    <message>
        <source>Priority 1 Task</source>
        <translation>Tarefa de prioridade 1</translation>
    </message>
    <message>
        <source>Priority 2 Task</source>
        <translation>Tarefa de prioridade 2</translation>
    </message>
    <message>
        <source>Priority 3 Task</source>
        <translation>Tarefa de prioridade 3</translation>
    </message>
    <message>
        <source>Problemdomain Translate File</source>
        <translation>Ficheiro de tradução do domínio</translation>
    </message>
    <message>
        <source>Problems with the current selected database path.</source>
        <translation>Problemas com o caminho da base de dados selecionado.</translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation>Percentagem</translation>
    </message>
    <message>
        <source>Prod.Avg.</source>
        <translation>Prod.méd.</translation>
    </message>
    <message>
        <source>Product Version: </source>
        <translation>Versão do produto: </translation>
    </message>
    <message>
        <source>Product Version: %1</source>
        <translation>Versão do produto: %1</translation>
    </message>
    <message>
        <source>Product.</source>
        <translation>Produt.</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produção</translation>
    </message>
    <message>
        <source>Production area</source>
        <translation>Área de produção</translation>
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
        <source>Production, area/hour</source>
        <translation>Produção, área/hora</translation>
    </message>
    <message>
        <source>Production, area/hour (average daily)</source>
        <translation>Produção, área/hora (média diária)</translation>
    </message>
    <message>
        <source>Production, m²/hour</source>
        <translation>Produção, m²/hora</translation>
    </message>
    <message>
        <source>Production, m²/hour (average daily)</source>
        <translation>Produção, m²/hora (média diária)</translation>
    </message>
    <message>
        <source>Prof.</source>
        <translation>Prof.</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profissional</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Program 1</source>
        <translation>Programa 1</translation>
    </message>
    <message>
        <source>Program 1, alt.</source>
        <translation>Programa 1, alt.</translation>
    </message>
    <message>
        <source>Program 1, prioritized</source>
        <translation>Programa 1, prioritário</translation>
    </message>
    <message>
        <source>Program 1, text</source>
        <translation>Programa 1, texto</translation>
    </message>
    <message>
        <source>Program 2</source>
        <translation>Programa 2</translation>
    </message>
    <message>
        <source>Program 2, alt.</source>
        <translation>Programa 2, alt.</translation>
    </message>
    <message>
        <source>Program 2, prioritized</source>
        <translation>Programa 2, prioritário</translation>
    </message>
    <message>
        <source>Program 2, text</source>
        <translation>Programa 2, texto</translation>
    </message>
    <message>
        <source>Program 3</source>
        <translation>Programa 3</translation>
    </message>
    <message>
        <source>Program 3, alt.</source>
        <translation>Programa 3, alt.</translation>
    </message>
    <message>
        <source>Program 3, prioritized</source>
        <translation>Programa 3, prioritário</translation>
    </message>
    <message>
        <source>Program 3, text</source>
        <translation>Programa 3, texto</translation>
    </message>
    <message>
        <source>Program Info</source>
        <translation>Info de programa</translation>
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
        <source>Program Text 1</source>
        <translation>Texto do programa 1</translation>
    </message>
    <message>
        <source>Program Text 2</source>
        <translation>Texto do programa 2</translation>
    </message>
    <message>
        <source>Program Text 3</source>
        <translation>Texto do programa 3</translation>
    </message>
    <message>
        <source>Program alternative 1</source>
        <translation>Alternativa de programa 1</translation>
    </message>
    <message>
        <source>Program alternative 2</source>
        <translation>Alternativa de programa 2</translation>
    </message>
    <message>
        <source>Program alternative 3</source>
        <translation>Alternativa de programa 3</translation>
    </message>
    <message>
        <source>Program code</source>
        <translation>Código de programa</translation>
    </message>
    <message>
        <source>Program code, period %1</source>
        <translation>Código de programa, período %1</translation>
    </message>
    <message>
        <source>Program key</source>
        <translation>Chave de programa</translation>
    </message>
    <message>
        <source>Program key - Period length: %1</source>
        <translation>Chave de programa - duração do período: %1</translation>
    </message>
    <message>
        <source>Program location:</source>
        <translation>Localização do programa:</translation>
    </message>
    <message>
        <source>Program text, period %1</source>
        <translation>Texto do programa, período %1</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation>Tipo de programa</translation>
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
        <translation>Descrição do código de programa</translation>
    </message>
    <message>
        <source>Programcode Descriptions</source>
        <translation>Descrições dos códigos de programa</translation>
    </message>
    <message>
        <source>Programcode info</source>
        <translation>Info de códigos de programa</translation>
    </message>
    <message>
        <source>Programcode texts, Period %1</source>
        <translation>Textos de códigos de programa, período %1</translation>
    </message>
    <message>
        <source>Programcodes</source>
        <translation>Códigos de programa</translation>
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
        <source>Programcodes, Period %1</source>
        <translation>Códigos de programa, período %1</translation>
    </message>
    <message>
        <source>Programfiles:</source>
        <translation>Ficheiros do programa:</translation>
    </message>
    <message>
        <source>Programs, Period %1</source>
        <translation>Programas, período %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propriedades...</translation>
    </message>
    <message>
        <source>Property &amp;Layout ...</source>
        <translation>Esquema de propr&amp;iedades ...</translation>
    </message>
    <message>
        <source>Property layout</source>
        <translation>Disposição das propriedades</translation>
    </message>
    <message>
        <source>Property layout too large</source>
        <translation>A disposição das propriedades é demasiado grande</translation>
    </message>
    <message>
        <source>Property list</source>
        <translation>Lista de propriedades</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Qual.</source>
        <translation>Qual.</translation>
    </message>
    <message>
        <source>Qual.Insp.</source>
        <translation>Insp.qual.</translation>
    </message>
    <message>
        <source>Qual.profile</source>
        <translation>Perfil qual.</translation>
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
        <source>Quality Level</source>
        <translation>Nível de qualidade</translation>
    </message>
    <message>
        <source>Quality Profile</source>
        <translation>Perfil de qualidade</translation>
    </message>
    <message>
        <source>Quality Profile Connection</source>
        <translation>Ligação de perfil de qualidade</translation>
    </message>
    <message>
        <source>Quality Profile(s)</source>
        <translation>Perfil de qualidade (um ou vários)</translation>
    </message>
    <message>
        <source>Quality Profiles</source>
        <translation>Perfis de qualidade</translation>
    </message>
    <message>
        <source>Quality id</source>
        <translation>ID da qualidade</translation>
    </message>
    <message>
        <source>Quality inspec.</source>
        <translation>Insp. qualidade</translation>
    </message>
    <message>
        <source>Quality inspection</source>
        <translation>Inspeção de qualidade</translation>
    </message>
    <message>
        <source>Quality name</source>
        <translation>Nome da qualidade</translation>
    </message>
    <message>
        <source>Quality profile</source>
        <translation>Perfil de qualidade</translation>
    </message>
    <message>
        <source>Quality profile connection</source>
        <translation>Ligação de perfil de qualidade</translation>
    </message>
    <message>
        <source>Quality profile id</source>
        <translation>ID do perfil de qualidade</translation>
    </message>
    <message>
        <source>Quality profile name</source>
        <translation>Nome do perfil de qualidade</translation>
    </message>
    <message>
        <source>Qualityprofiles</source>
        <translation>Perfis de qualidade</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Quick Access (Saved)</source>
        <translation>Acesso rápido (guardado)</translation>
    </message>
    <message>
        <source>RESETTING TEXT ANCHOR</source>
        <translation>A REPOR A ÂNCORA DE TEXTO</translation>
    </message>
    <message>
        <source>REVERT - Acceptance is outside selected range</source>
        <translation>INVERTER - a aceitação está fora do intervalo selecionado</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Random - On All</source>
        <translation>Aleatório - em todos</translation>
    </message>
    <message>
        <source>Random - On Selected</source>
        <translation>Aleatório - nos selecionados</translation>
    </message>
    <message>
        <source>Random - On Unassigned</source>
        <translation>Aleatório - nos não atribuídos</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>Read To File</source>
        <translation>Ler para ficheiro</translation>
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
        <source>Reading ... %1</source>
        <translation>A ler ... %1</translation>
    </message>
    <message>
        <source>Rebuild was not successful.</source>
        <translation>A reconstrução falhou.</translation>
    </message>
    <message>
        <source>Rebuild was successful.</source>
        <translation>A reconstrução foi bem-sucedida.</translation>
    </message>
    <message>
        <source>Rebuild:</source>
        <translation>Reconstrução:</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <translation>A reconstruir</translation>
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
        <source>Recalc/calibrate several times to make a precise calculation, keeping current values on locked levels.</source>
        <translation>Recalcular/calibrar várias vezes para um cálculo preciso, mantendo os valores atuais nos níveis bloqueados.</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Recalcular</translation>
    </message>
    <message>
        <source>Recalculate   (%1  %2)</source>
        <translation>Recalcular   (%1  %2)</translation>
    </message>
    <message>
        <source>Recalculate (%1 Customers)</source>
        <translation>Recalcular (%1 clientes)</translation>
    </message>
    <message>
        <source>Recalculate Actual &amp;Level ...</source>
        <translation>Recalcular &amp;nível atual ...</translation>
    </message>
    <message>
        <source>Recalculate all basismodels in all basissets.</source>
        <translation>Recalcular todos os modelos base de todos os conjuntos base.</translation>
    </message>
    <message>
        <source>Recalculate all basismodels in basisset.</source>
        <translation>Recalcular todos os modelos base do conjunto base.</translation>
    </message>
    <message>
        <source>Recalculate area from drawing data on selected room(s)</source>
        <translation>Recalcular a área a partir dos dados de desenho da(s) sala(s) selecionada(s)</translation>
    </message>
    <message>
        <source>Recalculate customer %1/%2</source>
        <translation>Recalcular cliente %1/%2</translation>
    </message>
    <message>
        <source>Recalculate customer %1/%2 - SKIPPED (Due to non selected plantype)</source>
        <translation>Recalcular cliente %1/%2 - IGNORADO (nenhum tipo de plano selecionado)</translation>
    </message>
    <message>
        <source>Recalculate from CAD</source>
        <translation>Recalcular a partir do CAD</translation>
    </message>
    <message>
        <source>Recalculate level on assign/unassign</source>
        <translation>Recalcular o nível ao atribuir/remover</translation>
    </message>
    <message>
        <source>Recalculate the selected basismodels.</source>
        <translation>Recalcular os modelos base selecionados.</translation>
    </message>
    <message>
        <source>Recalculating</source>
        <translation>A recalcular</translation>
    </message>
    <message>
        <source>Recalculating 	%1: %2</source>
        <translation>A recalcular 	%1: %2</translation>
    </message>
    <message>
        <source>Recalculating %1: %2</source>
        <translation>A recalcular %1: %2</translation>
    </message>
    <message>
        <source>Recalculation functionality</source>
        <translation>Funcionalidade de recálculo</translation>
    </message>
    <message>
        <source>Recalculation loop finished (%1)</source>
        <translation>Ciclo de recálculo concluído (%1)</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation>Progresso do recálculo</translation>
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
        <translation>Repor predefinição</translation>
    </message>
    <message>
        <source>Recall following informations</source>
        <translation>Recuperar as seguintes informações</translation>
    </message>
    <message>
        <source>Recall will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>A recuperação afetará todos os níveis relacionados com o cliente!&#13;
Está correto?</translation>
    </message>
    <message>
        <source>Recent/Present</source>
        <translation>Recentes/atuais</translation>
    </message>
    <message>
        <source>Recently selected customer databases</source>
        <translation>Bases de dados de clientes selecionadas recentemente</translation>
    </message>
    <message>
        <source>Recieve</source>
        <translation>Receber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Reduced</source>
        <translation>Reduzida</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referência</translation>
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
        <source>Refresh data</source>
        <translation>Atualizar dados</translation>
    </message>
    <message>
        <source>Refresh grid list and data</source>
        <translation>Atualizar a lista de grelhas e os dados</translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation>Atualizar o desenho</translation>
    </message>
    <message>
        <source>Refresh-/actionbar. Enable/disable by clicking on it or change settings in the userbased options.</source>
        <translation>Barra de atualização/ações. Ative/desative clicando nela ou altere as definições nas opções do utilizador.</translation>
    </message>
    <message>
        <source>Regarding</source>
        <translation>Relativamente a</translation>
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
        <source>Reintroduce originally endcalculated time for new recalculation.</source>
        <translation>Repor o tempo originalmente calculado no cálculo final para um novo recálculo.</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rejeitar</translation>
    </message>
    <message>
        <source>Reject room</source>
        <translation>Rejeitar sala</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rejeitada</translation>
    </message>
    <message>
        <source>Rejection Range</source>
        <translation>Intervalo de rejeição</translation>
    </message>
    <message>
        <source>Rejection conditions:</source>
        <translation>Condições de rejeição:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Reload data</source>
        <translation>Recarregar dados</translation>
    </message>
    <message>
        <source>Reload default values for this option-sheet.</source>
        <translation>Recarregar os valores padrão desta folha de opções.</translation>
    </message>
    <message>
        <source>Reload salery related costs on unlocked cost values.</source>
        <translation>Recarregar os custos salariais nos valores de custo desbloqueados.</translation>
    </message>
    <message>
        <source>Remain in creationmode, until escape/cancel...</source>
        <translation>Permanecer no modo de criação até Esc/cancelar...</translation>
    </message>
    <message>
        <source>Remain.</source>
        <translation>Resto</translation>
    </message>
    <message>
        <source>Remark 1</source>
        <translation>Observação 1</translation>
    </message>
    <message>
        <source>Remark 2</source>
        <translation>Observação 2</translation>
    </message>
    <message>
        <source>Remarks/Comments</source>
        <translation>Observações/comentários</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>Memorizar palavra-passe</translation>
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
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove Object Duplicates From Selected BasisModel(s)</source>
        <translation>Remover objetos duplicados dos modelos base selecionados</translation>
    </message>
    <message>
        <source>Remove Unique ID Dublets</source>
        <translation>Remover duplicados de ID único</translation>
    </message>
    <message>
        <source>Remove corrupt department owner identifications</source>
        <translation>Remover identificações de proprietário danificadas dos departamentos</translation>
    </message>
    <message>
        <source>Remove corrupt leveldepartments and connections</source>
        <translation>Remover departamentos de nível e ligações danificados</translation>
    </message>
    <message>
        <source>Remove corrupt levels</source>
        <translation>Remover níveis danificados</translation>
    </message>
    <message>
        <source>Remove corrupt work plans and connections</source>
        <translation>Remover planos de trabalho e ligações danificados</translation>
    </message>
    <message>
        <source>Remove grid of the selected type from the rooms clicked on by the brush.</source>
        <translation>Remover a grelha do tipo selecionado das salas clicadas com o pincel.</translation>
    </message>
    <message>
        <source>Remove mark result field</source>
        <translation>Remover a marca de campo de resultado</translation>
    </message>
    <message>
        <source>Remove selection of specific workplans.</source>
        <translation>Remover a seleção de planos de trabalho específicos.</translation>
    </message>
    <message>
        <source>Removing corrupted levels from db</source>
        <translation>A remover níveis danificados da base de dados</translation>
    </message>
    <message>
        <source>Removing plan link to Level sum</source>
        <translation>A remover a ligação do plano à soma do nível</translation>
    </message>
    <message>
        <source>Renumber indexes on selected levels</source>
        <translation>Renumerar índices nos níveis selecionados</translation>
    </message>
    <message>
        <source>Reopened for input</source>
        <translation>Reaberta para introdução</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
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
        <source>Repair basismodel floor relations</source>
        <translation>Reparar as relações de pavimento do modelo base</translation>
    </message>
    <message>
        <source>Repair basismodel floor relations    (This option is time-consuming)</source>
        <translation>Reparar as relações de pavimento do modelo base    (esta opção consome muito tempo)</translation>
    </message>
    <message>
        <source>Repair complete</source>
        <translation>Reparação concluída</translation>
    </message>
    <message>
        <source>Repair customer database  (Registered customer data)</source>
        <translation>Reparar base de dados de clientes  (dados de clientes registados)</translation>
    </message>
    <message>
        <source>Repair customer-database?</source>
        <translation>Reparar a base de dados de clientes?</translation>
    </message>
    <message>
        <source>Repair finished</source>
        <translation>Reparação concluída</translation>
    </message>
    <message>
        <source>Repair object and objectset relations</source>
        <translation>Reparar as relações entre objeto e conjunto de objetos</translation>
    </message>
    <message>
        <source>Repair objects and objectsets relation</source>
        <translation>Reparar a relação entre objetos e conjuntos de objetos</translation>
    </message>
    <message>
        <source>Repair room floor relations</source>
        <translation>Reparar as relações de pavimento das salas</translation>
    </message>
    <message>
        <source>Repair user database</source>
        <translation>Reparar base de dados de utilizadores</translation>
    </message>
    <message>
        <source>Repair user-database?</source>
        <translation>Reparar a base de dados de utilizadores?</translation>
    </message>
    <message>
        <source>Repaired AutoInc index</source>
        <translation>Índice de autoincremento reparado</translation>
    </message>
    <message>
        <source>Repairing</source>
        <translation>A reparar</translation>
    </message>
    <message>
        <source>Repairing, please wait...</source>
        <translation>A reparar, aguarde...</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Replace Object(s) Type Relation(s)</source>
        <translation>Substituir relações de tipo de objeto</translation>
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
        <source>Report</source>
        <translation>Relatório</translation>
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
        <translation>Nome do relatório</translation>
    </message>
    <message>
        <source>Report layouts</source>
        <translation>Esquemas de relatórios</translation>
    </message>
    <message>
        <source>Represent.</source>
        <translation>Repres.</translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation>Definição do requisito</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Reset "Kalvora" Main Form Placement</source>
        <translation>Repor a posição da janela principal do "Kalvora"</translation>
    </message>
    <message>
        <source>Reset Icon State</source>
        <translation>Repor estado do ícone</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Repor palavra-passe</translation>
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
        <translation>Repor as cores do DXF</translation>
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
        <source>Resetting</source>
        <translation>Reposição</translation>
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
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Resolution: %1 lpi  </source>
        <translation>Resolução: %1 lpi  </translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Result field</source>
        <translation>Campo de resultado</translation>
    </message>
    <message>
        <source>Result field...</source>
        <translation>Campo de resultado...</translation>
    </message>
    <message>
        <source>Result fields</source>
        <translation>Campos de resultado</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>Results from Kalvora's Data Repair Tool</source>
        <translation>Resultados da ferramenta de reparação de dados do Kalvora</translation>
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
        <source>Revision ID</source>
        <translation>ID da revisão</translation>
    </message>
    <message>
        <source>Revisiondate</source>
        <translation>Data de revisão</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Botão direito</translation>
    </message>
    <message>
        <source>Right justify</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>Risc Points</source>
        <translation>Pontos de risco</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Sala</translation>
    </message>
    <message>
        <source>Room Categories (Basis Models)</source>
        <translation>Categorias de sala (modelos base)</translation>
    </message>
    <message>
        <source>Room Group</source>
        <translation>Grupo de salas</translation>
    </message>
    <message>
        <source>Room Group(s)</source>
        <translation>Grupo de salas (um ou vários)</translation>
    </message>
    <message>
        <source>Room Grouping/Sorting</source>
        <translation>Agrupamento/ordenação de salas</translation>
    </message>
    <message>
        <source>Room Groups</source>
        <translation>Grupos de salas</translation>
    </message>
    <message>
        <source>Room Grp.</source>
        <translation>Grupo sala</translation>
    </message>
    <message>
        <source>Room Info</source>
        <translation>Info da sala</translation>
    </message>
    <message>
        <source>Room Info Window</source>
        <translation>Janela de info da sala</translation>
    </message>
    <message>
        <source>Room Part</source>
        <translation>Parte da sala</translation>
    </message>
    <message>
        <source>Room Size</source>
        <translation>Tamanho da sala</translation>
    </message>
    <message>
        <source>Room Text Layous</source>
        <translation>Layouts de texto de sala</translation>
    </message>
    <message>
        <source>Room Texts</source>
        <translation>Textos de sala</translation>
    </message>
    <message>
        <source>Room Texts.....</source>
        <translation>Textos de sala.....</translation>
    </message>
    <message>
        <source>Room amount</source>
        <translation>Número de salas</translation>
    </message>
    <message>
        <source>Room amount w/time</source>
        <translation>Número de salas c/tempo</translation>
    </message>
    <message>
        <source>Room drawing texts</source>
        <translation>Textos do desenho da sala</translation>
    </message>
    <message>
        <source>Room group</source>
        <translation>Grupo de salas</translation>
    </message>
    <message>
        <source>Room group factor</source>
        <translation>Fator do grupo de salas</translation>
    </message>
    <message>
        <source>Room groups</source>
        <translation>Grupos de salas</translation>
    </message>
    <message>
        <source>Room info</source>
        <translation>Info da sala</translation>
    </message>
    <message>
        <source>Room information</source>
        <translation>Informação da sala</translation>
    </message>
    <message>
        <source>Room number</source>
        <translation>Número da sala</translation>
    </message>
    <message>
        <source>Room part</source>
        <translation>Parte da sala</translation>
    </message>
    <message>
        <source>Room texts</source>
        <translation>Textos de sala</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Salas</translation>
    </message>
    <message>
        <source>Rooms Selected For Inspection / Inspected</source>
        <translation>Salas selecionadas para inspeção / inspecionadas</translation>
    </message>
    <message>
        <source>Rooms Untouchable</source>
        <translation>Salas intocáveis</translation>
    </message>
    <message>
        <source>Rooms could not be made from DXF layer:</source>
        <translation>Não foi possível criar salas a partir da camada DXF:</translation>
    </message>
    <message>
        <source>Rooms were made from the layers:</source>
        <translation>Foram criadas salas a partir das camadas:</translation>
    </message>
    <message>
        <source>Rooms+</source>
        <translation>Salas+</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rodar</translation>
    </message>
    <message>
        <source>Rotate cleaningdays left</source>
        <translation>Rodar dias de limpeza para a esquerda</translation>
    </message>
    <message>
        <source>Rotate cleaningdays right</source>
        <translation>Rodar dias de limpeza para a direita</translation>
    </message>
    <message>
        <source>Rotate the work left.&#13;
&#13;
Combined with:&#13;
[Shift] for rotation of inventory&#13;
[Ctrl]   for rotation of floor&#13;
&#13;
[Ctrl] + [Shift]  for rotation of both floor and inventory</source>
        <translation>Rodar o trabalho para a esquerda.&#13;
&#13;
Combinado com:&#13;
[Shift] para rodar o inventário&#13;
[Ctrl]   para rodar o pavimento&#13;
&#13;
[Ctrl] + [Shift]  para rodar o pavimento e o inventário</translation>
    </message>
    <message>
        <source>Rotate the work right.&#13;
&#13;
Combined with:&#13;
[Shift] for rotation of inventory&#13;
[Ctrl]   for rotation of floor&#13;
&#13;
[Ctrl] + [Shift]  for rotation of both floor and inventory</source>
        <translation>Rodar o trabalho para a direita.&#13;
&#13;
Combinado com:&#13;
[Shift] para rodar o inventário&#13;
[Ctrl]   para rodar o pavimento&#13;
&#13;
[Ctrl] + [Shift]  para rodar o pavimento e o inventário</translation>
    </message>
    <message>
        <source>Rotate thorough floor left</source>
        <translation>Rodar pavimento a fundo para a esquerda</translation>
    </message>
    <message>
        <source>Rotate thorough floor right</source>
        <translation>Rodar pavimento a fundo para a direita</translation>
    </message>
    <message>
        <source>Rotate thorough floor/inventory left</source>
        <translation>Rodar pavimento/inventário a fundo para a esquerda</translation>
    </message>
    <message>
        <source>Rotate thorough floor/inventory right</source>
        <translation>Rodar pavimento/inventário a fundo para a direita</translation>
    </message>
    <message>
        <source>Rotate thorough inventory left</source>
        <translation>Rodar inventário a fundo para a esquerda</translation>
    </message>
    <message>
        <source>Rotate thorough inventory right</source>
        <translation>Rodar inventário a fundo para a direita</translation>
    </message>
    <message>
        <source>Rotated (not advisable)</source>
        <translation>Rodado (não recomendado)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotação</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Ronda</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 (%2)</source>
        <translation>N.º e nome da ronda para o período %1 (%2)</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 ()</source>
        <translation>N.º e nome da ronda para o período %1 ()</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 (UNKNOWN)</source>
        <translation>N.º e nome da ronda para o período %1 (DESCONHECIDO)</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Arredondamento</translation>
    </message>
    <message>
        <source>Row count</source>
        <translation>Número de linhas</translation>
    </message>
    <message>
        <source>Row count...</source>
        <translation>Número de linhas...</translation>
    </message>
    <message>
        <source>Row height</source>
        <translation>Altura da linha</translation>
    </message>
    <message>
        <source>Row height...</source>
        <translation>Altura da linha...</translation>
    </message>
    <message>
        <source>Rts input flow control</source>
        <translation>Controlo de fluxo de entrada Rts</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Régua</translation>
    </message>
    <message>
        <source>Run repair</source>
        <translation>Executar reparação</translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation>Executar seleção</translation>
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
        <source>S&amp;elect "all"</source>
        <translation>Selecionar "&amp;todos"</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>S&amp;elecionar tudo</translation>
    </message>
    <message>
        <source>S&amp;elect Period</source>
        <translation>Selecionar &amp;período</translation>
    </message>
    <message>
        <source>S&amp;elect all</source>
        <translation>Selecionar &amp;todos</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>S/C</source>
        <translation>S/C</translation>
    </message>
    <message>
        <source>SEARCH ALL</source>
        <translation>PROCURAR EM TUDO</translation>
    </message>
    <message>
        <source>SQL Database exchange (*.sde);;All files(*.*) (*)</source>
        <translation>Troca de base de dados SQL (*.sde);;Todos os ficheiros(*.*) (*)</translation>
    </message>
    <message>
        <source>SQL Server</source>
        <translation>SQL Server</translation>
    </message>
    <message>
        <source>SQL Server Authentication</source>
        <translation>Autenticação do SQL Server</translation>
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
        <source>SUM</source>
        <translation>SOMA</translation>
    </message>
    <message>
        <source>SUPPLEMENTARY TIME</source>
        <translation>TEMPO SUPLEMENTAR</translation>
    </message>
    <message>
        <source>Sa&amp;laries ...</source>
        <translation>&amp;Salários ...</translation>
    </message>
    <message>
        <source>Salaries</source>
        <translation>Salários</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>Salário</translation>
    </message>
    <message>
        <source>Salary...</source>
        <translation>Salário...</translation>
    </message>
    <message>
        <source>Sample Taking</source>
        <translation>Recolha de amostras</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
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
        <source>Save Errors to file</source>
        <translation>Guardar erros em ficheiro</translation>
    </message>
    <message>
        <source>Save Object data</source>
        <translation>Guardar dados do objeto</translation>
    </message>
    <message>
        <source>Save To QuickRef</source>
        <translation>Guardar na ref. rápida</translation>
    </message>
    <message>
        <source>Save all changes to option values.</source>
        <translation>Guardar todas as alterações dos valores das opções.</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Guardar como predefinição</translation>
    </message>
    <message>
        <source>Save as system Sheet...</source>
        <translation>Guardar como folha do sistema...</translation>
    </message>
    <message>
        <source>Save category informations.</source>
        <translation>Guardar informações da categoria.</translation>
    </message>
    <message>
        <source>Save object</source>
        <translation>Guardar objeto</translation>
    </message>
    <message>
        <source>Save search list</source>
        <translation>Guardar lista de pesquisa</translation>
    </message>
    <message>
        <source>Save search profile,
to either disc or
the quick search profile buttons.</source>
        <translation>Guardar o perfil de pesquisa,
no disco ou
nos botões de perfis de pesquisa rápida.</translation>
    </message>
    <message>
        <source>Save supplementary time informations.</source>
        <translation>Guardar informações de tempo suplementar.</translation>
    </message>
    <message>
        <source>Save to disc</source>
        <translation>Guardar no disco</translation>
    </message>
    <message>
        <source>Save to disk...</source>
        <translation>Guardar no disco...</translation>
    </message>
    <message>
        <source>Save to quick ref. %1</source>
        <translation>Guardar na ref. rápida %1</translation>
    </message>
    <message>
        <source>Save to view ref. %1</source>
        <translation>Guardar na ref. de vista %1</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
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
        <source>Scale 1:XXX  (25-5000)</source>
        <translation>Escala 1:XXX  (25-5000)</translation>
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
        <translation>Escalar desenho</translation>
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
        <translation>Escalar os gráficos do nível selecionados</translation>
    </message>
    <message>
        <source>Scale by area measurement:</source>
        <translation>Escalar por medição de área:</translation>
    </message>
    <message>
        <source>Scale by marked room area:</source>
        <translation>Escalar pela área da sala marcada:</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>Fator de escala</translation>
    </message>
    <message>
        <source>Scale level graphics</source>
        <translation>Escala os gráficos de nível</translation>
    </message>
    <message>
        <source>Scale must be between 1:25 and 1:5000</source>
        <translation>A escala deve estar entre 1:25 e 1:5000</translation>
    </message>
    <message>
        <source>Scale selected by procentage:</source>
        <translation>Escalar a seleção por percentagem:</translation>
    </message>
    <message>
        <source>Scale selected by scale values:</source>
        <translation>Escalar a seleção por valores de escala:</translation>
    </message>
    <message>
        <source>Scale selected drawing parts</source>
        <translation>Escalar as partes do desenho selecionadas</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Search files (*.seh);;All files (*.*)</source>
        <translation>Ficheiros de pesquisa (*.seh);;Todos os ficheiros (*.*)</translation>
    </message>
    <message>
        <source>Search for PDOXUSRS.LCK files</source>
        <translation>Procurar ficheiros PDOXUSRS.LCK</translation>
    </message>
    <message>
        <source>Search for PDOXUSRS.NET files</source>
        <translation>Procurar ficheiros PDOXUSRS.NET</translation>
    </message>
    <message>
        <source>Search from</source>
        <translation>Pesquisar a partir de</translation>
    </message>
    <message>
        <source>Search information</source>
        <translation>Informação da pesquisa</translation>
    </message>
    <message>
        <source>Search list</source>
        <translation>Lista de pesquisa</translation>
    </message>
    <message>
        <source>Search profile nested too deep</source>
        <translation>O perfil de pesquisa está aninhado em demasiados níveis</translation>
    </message>
    <message>
        <source>Search profile too large</source>
        <translation>O perfil de pesquisa é demasiado grande</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Resultado da procura</translation>
    </message>
    <message>
        <source>Search value is not a number</source>
        <translation>O valor de pesquisa não é um número</translation>
    </message>
    <message>
        <source>Searching for Lazy Users.....</source>
        <translation>A procurar utilizadores inativos.....</translation>
    </message>
    <message>
        <source>Sec.</source>
        <translation>Seg.</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Secundário</translation>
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
        <source>Section Layouts.....</source>
        <translation>Layouts de secção.....</translation>
    </message>
    <message>
        <source>Section info</source>
        <translation>Informação da secção</translation>
    </message>
    <message>
        <source>Section layout list</source>
        <translation>Lista de layouts de secção</translation>
    </message>
    <message>
        <source>Section layouts</source>
        <translation>Layouts de secção</translation>
    </message>
    <message>
        <source>Section name</source>
        <translation>Nome da secção</translation>
    </message>
    <message>
        <source>Section tools</source>
        <translation>Ferramentas de secção</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Secções</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Select "TabCon" Driver or Communication port</source>
        <translation>Selecione o controlador "TabCon" ou a porta de comunicação</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecionar t&amp;udo</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>Selecionar &amp;nenhum</translation>
    </message>
    <message>
        <source>Select &amp;none</source>
        <translation>Selecionar &amp;nenhum</translation>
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
        <source>Select Assistant(s)</source>
        <translation>Selecionar assistente(s)</translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation>Selecionar modelo base</translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Selecionar base de dados</translation>
    </message>
    <message>
        <source>Select Department(s), Type %1</source>
        <translation>Selecionar departamento(s), tipo %1</translation>
    </message>
    <message>
        <source>Select Floor Type(s)</source>
        <translation>Selecionar tipo(s) de pavimento</translation>
    </message>
    <message>
        <source>Select Hygienic Room Type(s)</source>
        <translation>Selecionar tipo de sala higiénica (um ou vários)</translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation>Selecionar individualmente</translation>
    </message>
    <message>
        <source>Select Inspector(s)</source>
        <translation>Selecionar inspetor(es)</translation>
    </message>
    <message>
        <source>Select NIR Hygine Profile(s)</source>
        <translation>Selecionar perfil de higiene NIR (um ou vários)</translation>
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
        <source>Select Quality Profile(s)</source>
        <translation>Selecionar perfil de qualidade (um ou vários)</translation>
    </message>
    <message>
        <source>Select Room Group(s)</source>
        <translation>Selecionar grupo de salas (um ou vários)</translation>
    </message>
    <message>
        <source>Select Service Profile(s)</source>
        <translation>Selecionar perfil de serviço (um ou vários)</translation>
    </message>
    <message>
        <source>Select Supervisor(s)</source>
        <translation>Selecionar supervisor(es)</translation>
    </message>
    <message>
        <source>Select Team(s)</source>
        <translation>Selecionar equipa(s)</translation>
    </message>
    <message>
        <source>Select Workplan(s)</source>
        <translation>Selecionar plano(s) de trabalho</translation>
    </message>
    <message>
        <source>Select a Paradox Database</source>
        <translation>Selecione uma base de dados Paradox</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation>Selecione uma pasta de destino</translation>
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
        <translation>Selecione um formato de nome de ficheiro</translation>
    </message>
    <message>
        <source>Select a picture.</source>
        <translation>Selecionar uma imagem.</translation>
    </message>
    <message>
        <source>Select actual period</source>
        <translation>Selecionar o período atual</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar todos</translation>
    </message>
    <message>
        <source>Select all failed: %1</source>
        <translation>Falha ao selecionar tudo: %1</translation>
    </message>
    <message>
        <source>Select all with avalible workplan workpart-time</source>
        <translation>Selecionar todos com tempo disponível nas partes de trabalho do plano de trabalho</translation>
    </message>
    <message>
        <source>Select all with avalible workplan workparts</source>
        <translation>Selecionar todos com partes de trabalho disponíveis no plano de trabalho</translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation>Selecione um tipo de objeto:</translation>
    </message>
    <message>
        <source>Select as default/used digitizer</source>
        <translation>Selecionar como digitalizador predefinido/usado</translation>
    </message>
    <message>
        <source>Select customer database</source>
        <translation>Selecionar base de dados de clientes</translation>
    </message>
    <message>
        <source>Select customer database location</source>
        <translation>Selecionar a localização da base de dados de clientes</translation>
    </message>
    <message>
        <source>Select database</source>
        <translation>Selecionar base de dados</translation>
    </message>
    <message>
        <source>Select database connection</source>
        <translation>Selecionar a ligação à base de dados</translation>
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
        <source>Select options</source>
        <translation>Selecionar opções</translation>
    </message>
    <message>
        <source>Select search</source>
        <translation>Selecionar pesquisa</translation>
    </message>
    <message>
        <source>Select sub type to gridtype</source>
        <translation>Selecionar subtipo do tipo de grelha</translation>
    </message>
    <message>
        <source>Select the checkmark(s) needed for acceptance:</source>
        <translation>Selecione a(s) marca(s) necessária(s) para aceitação:</translation>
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
        <translation>Selecione o ponto de rejeição:</translation>
    </message>
    <message>
        <source>Select the rejection values on checkmark(s):</source>
        <translation>Selecione os valores de rejeição da(s) marca(s):</translation>
    </message>
    <message>
        <source>Select user database</source>
        <translation>Selecionar base de dados de utilizadores</translation>
    </message>
    <message>
        <source>Select user database location</source>
        <translation>Selecionar a localização da base de dados de utilizadores</translation>
    </message>
    <message>
        <source>Select workplan...</source>
        <translation>Selecionar plano de trabalho...</translation>
    </message>
    <message>
        <source>Select workplans</source>
        <translation>Selecionar planos de trabalho</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selecionados</translation>
    </message>
    <message>
        <source>Selected Database:</source>
        <translation>Base de dados selecionada:</translation>
    </message>
    <message>
        <source>Selected Worktype and Cleaning Round</source>
        <translation>Tipo de trabalho e ronda de limpeza selecionados</translation>
    </message>
    <message>
        <source>Selected and above in list</source>
        <translation>Selecionado e acima na lista</translation>
    </message>
    <message>
        <source>Selected and below in list</source>
        <translation>Selecionado e abaixo na lista</translation>
    </message>
    <message>
        <source>Selected conversion points</source>
        <translation>Pontos de conversão selecionados</translation>
    </message>
    <message>
        <source>Selected room(s) (on drawing)</source>
        <translation>Sala(s) selecionada(s) (no desenho)</translation>
    </message>
    <message>
        <source>Selected tasks.</source>
        <translation>Tarefas selecionadas.</translation>
    </message>
    <message>
        <source>Selected workplan</source>
        <translation>Plano de trabalho selecionado</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Selection Points</source>
        <translation>Pontos de seleção</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Enviar para trás</translation>
    </message>
    <message>
        <source>Send to Device Server</source>
        <translation>Enviada para o servidor de dispositivos</translation>
    </message>
    <message>
        <source>Sends information from general and advanced tab-sheet to the selected com-port.</source>
        <translation>Envia as informações dos separadores Geral e Avançado para a porta COM selecionada.</translation>
    </message>
    <message>
        <source>Separated alt. pgm.</source>
        <translation>Pgm. alt. separado</translation>
    </message>
    <message>
        <source>Separated pgm.</source>
        <translation>Pgm. separado</translation>
    </message>
    <message>
        <source>Seperate Tri&amp;m Time</source>
        <translation>Tempo de retoque sep&amp;arado</translation>
    </message>
    <message>
        <source>Serv.profile</source>
        <translation>Perfil serv.</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Nome do servidor</translation>
    </message>
    <message>
        <source>Server name:</source>
        <translation>Nome do servidor:</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servidores</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serviço</translation>
    </message>
    <message>
        <source>Service Info</source>
        <translation>Info de serviço</translation>
    </message>
    <message>
        <source>Service Profile</source>
        <translation>Perfil de serviço</translation>
    </message>
    <message>
        <source>Service Profile Connection</source>
        <translation>Ligação ao perfil de serviço</translation>
    </message>
    <message>
        <source>Service Profile Selection</source>
        <translation>Seleção de perfil de serviço</translation>
    </message>
    <message>
        <source>Service Profile(s)</source>
        <translation>Perfil de serviço (um ou vários)</translation>
    </message>
    <message>
        <source>Service Profiles</source>
        <translation>Perfis de serviço</translation>
    </message>
    <message>
        <source>Service id</source>
        <translation>ID do serviço</translation>
    </message>
    <message>
        <source>Service level</source>
        <translation>Nível de serviço</translation>
    </message>
    <message>
        <source>Service name</source>
        <translation>Nome do serviço</translation>
    </message>
    <message>
        <source>Service profile</source>
        <translation>Perfil de serviço</translation>
    </message>
    <message>
        <source>Service profile Name</source>
        <translation>Nome do perfil de serviço</translation>
    </message>
    <message>
        <source>Service profile id</source>
        <translation>ID do perfil de serviço</translation>
    </message>
    <message>
        <source>Service profile-tab visible?</source>
        <translation>Separador de perfil de serviço visível?</translation>
    </message>
    <message>
        <source>Serviceprofiles</source>
        <translation>Perfis de serviço</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Conjunto</translation>
    </message>
    <message>
        <source>Set Additional Requirements Connection For Selected Basismodel(s)</source>
        <translation>Definir ligação de requisitos adicionais para os modelos base selecionados</translation>
    </message>
    <message>
        <source>Set All Factors To</source>
        <translation>Definir todos os fatores para</translation>
    </message>
    <message>
        <source>Set Alternate SQL User-DB Name</source>
        <translation>Definir nome alternativo da base de dados de utilizadores SQL</translation>
    </message>
    <message>
        <source>Set Calibration</source>
        <translation>Definir calibração</translation>
    </message>
    <message>
        <source>Set Color Theme %1</source>
        <translation>Aplicar tema de cores %1</translation>
    </message>
    <message>
        <source>Set Factor To</source>
        <translation>Definir fator para</translation>
    </message>
    <message>
        <source>Set Holidays To Zero</source>
        <translation>Definir feriados como zero</translation>
    </message>
    <message>
        <source>Set Hygienic Room Type For Selected Basismodel(s)</source>
        <translation>Definir tipo de sala higiénica para os modelos base selecionados</translation>
    </message>
    <message>
        <source>Set NIR (Primary) Profile For Selected Basismodel(s)</source>
        <translation>Definir perfil NIR (primário) para os modelos base selecionados</translation>
    </message>
    <message>
        <source>Set NIR (Secondary) Profile For Selected Basismodel(s)</source>
        <translation>Definir perfil NIR (secundário) para os modelos base selecionados</translation>
    </message>
    <message>
        <source>Set NIR (Tertiary) Profile For Selected Basismodel(s)</source>
        <translation>Definir perfil NIR (terciário) para os modelos base selecionados</translation>
    </message>
    <message>
        <source>Set Room Group For Selected Basismodel(s)</source>
        <translation>Definir grupo de salas para os modelos base selecionados</translation>
    </message>
    <message>
        <source>Set all freqs to avg. daily operations</source>
        <translation>Definir todas as frequências para operações diárias médias</translation>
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
        <source>Set default values</source>
        <translation>Definir valores predefinidos</translation>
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
        <source>Set info to the following plantype(s)</source>
        <translation>Definir info para o(s) seguinte(s) tipo(s) de plano</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>Definir nome</translation>
    </message>
    <message>
        <source>Set random colors/patterns on all grids</source>
        <translation>Aplicar cores/padrões aleatórios a todas as grelhas</translation>
    </message>
    <message>
        <source>Set random colors/patterns on selected grid</source>
        <translation>Aplicar cores/padrões aleatórios à grelha selecionada</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation>Definir a sensibilidade dos movimentos do rato do digitalizador.</translation>
    </message>
    <message>
        <source>Set this time to all other days</source>
        <translation>Aplicar este tempo a todos os outros dias</translation>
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
        <source>Settings...</source>
        <translation>Definições...</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Vários</translation>
    </message>
    <message>
        <source>Shadow left</source>
        <translation>Sombra à esquerda</translation>
    </message>
    <message>
        <source>Shadow right</source>
        <translation>Sombra à direita</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Folha</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>Folhas</translation>
    </message>
    <message>
        <source>Shift Rounds</source>
        <translation>Rondas de turnos</translation>
    </message>
    <message>
        <source>Shift Work Rounds</source>
        <translation>Rondas de trabalho por turnos</translation>
    </message>
    <message>
        <source>Shift work</source>
        <translation>Trabalho por turnos</translation>
    </message>
    <message>
        <source>Sho&amp;w text on toolbar buttons</source>
        <translation>Mostrar &amp;texto nos botões da barra</translation>
    </message>
    <message>
        <source>Short Description</source>
        <translation>Descrição breve</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Nome curto</translation>
    </message>
    <message>
        <source>Short id</source>
        <translation>ID curto</translation>
    </message>
    <message>
        <source>Short name</source>
        <translation>Nome abreviado</translation>
    </message>
    <message>
        <source>Short note</source>
        <translation>Nota breve</translation>
    </message>
    <message>
        <source>Short/Column Name</source>
        <translation>Nome curto/de coluna</translation>
    </message>
    <message>
        <source>Should levels with workstate "New" keep this state?</source>
        <translation>Os níveis com estado de trabalho "Novo" devem manter este estado?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Show Classic Free Time Coloring</source>
        <translation>Mostrar a coloração clássica do tempo livre</translation>
    </message>
    <message>
        <source>Show Classic Room Time Representation</source>
        <translation>Mostrar a representação clássica do tempo da sala</translation>
    </message>
    <message>
        <source>Show ID</source>
        <translation>Mostrar ID</translation>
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
        <translation>Mostrar nome</translation>
    </message>
    <message>
        <source>Show Only Weekplanning Info On Specific Filtering</source>
        <translation>Mostrar só info do planeamento semanal na filtragem específica</translation>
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
        <translation>Mostrar todas as tarefas</translation>
    </message>
    <message>
        <source>Show amount for each grid element.</source>
        <translation>Mostrar a quantidade de cada elemento da grelha.</translation>
    </message>
    <message>
        <source>Show amount on each grid</source>
        <translation>Mostrar a quantidade em cada grelha</translation>
    </message>
    <message>
        <source>Show area for each grid element.</source>
        <translation>Mostrar a área de cada elemento da grelha.</translation>
    </message>
    <message>
        <source>Show area on each grid</source>
        <translation>Mostrar a área em cada grelha</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation>Mostrar como</translation>
    </message>
    <message>
        <source>Show assignment before inactivity</source>
        <translation>Mostrar atribuição antes da inatividade</translation>
    </message>
    <message>
        <source>Show blank identifikation</source>
        <translation>Mostrar identificação vazia</translation>
    </message>
    <message>
        <source>Show connected work-/objecttypes</source>
        <translation>Mostrar tipos de trabalho/objeto ligados</translation>
    </message>
    <message>
        <source>Show fixed/paid time</source>
        <translation>Mostrar tempo fixo/pago</translation>
    </message>
    <message>
        <source>Show free/available time</source>
        <translation>Mostrar tempo livre/disponível</translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation>Mostrar grelha</translation>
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
        <source>Show inactive identification</source>
        <translation>Mostrar identificação inativa</translation>
    </message>
    <message>
        <source>Show info:</source>
        <translation>Mostrar info:</translation>
    </message>
    <message>
        <source>Show latest revision history ...</source>
        <translation>Mostrar o histórico de versões mais recente ...</translation>
    </message>
    <message>
        <source>Show mode</source>
        <translation>Modo de apresentação</translation>
    </message>
    <message>
        <source>Show not painted grids</source>
        <translation>Mostrar grelhas não pintadas</translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation>Mostrar só as tarefas usadas</translation>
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
        <translation>Mostrar pasta de sincronização</translation>
    </message>
    <message>
        <source>Show text as</source>
        <translation>Mostrar texto como</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Mostrar título</translation>
    </message>
    <message>
        <source>Show trim round ID</source>
        <translation>Mostrar ID da ronda de retoque</translation>
    </message>
    <message>
        <source>Show trim text  (taken from customer settings)</source>
        <translation>Mostrar texto de retoque  (das definições do cliente)</translation>
    </message>
    <message>
        <source>Show used / all</source>
        <translation>Mostrar usados / todos</translation>
    </message>
    <message>
        <source>Show used/planned time</source>
        <translation>Mostrar tempo usado/planeado</translation>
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
        <source>Show...</source>
        <translation>Mostrar...</translation>
    </message>
    <message>
        <source>Shown Trim &amp;Rounds</source>
        <translation>&amp;Rondas de retoque mostradas</translation>
    </message>
    <message>
        <source>Shown as average daily area and time.</source>
        <translation>Apresentadas como área e tempo diários médios.</translation>
    </message>
    <message>
        <source>Shown as text</source>
        <translation>Mostrado como texto</translation>
    </message>
    <message>
        <source>Shown as total daily area and time.</source>
        <translation>Apresentadas como área e tempo diários totais.</translation>
    </message>
    <message>
        <source>Shown data:</source>
        <translation>Dados mostrados:</translation>
    </message>
    <message>
        <source>Shown tasks</source>
        <translation>Tarefas apresentadas</translation>
    </message>
    <message>
        <source>Shown time period</source>
        <translation>Período de tempo mostrado</translation>
    </message>
    <message>
        <source>Shown trim round</source>
        <translation>Ronda de retoque mostrada</translation>
    </message>
    <message>
        <source>Shown trim round&#13;
(Use [Shift]+button to multiselect)</source>
        <translation>Ronda de retoque apresentada&#13;
(utilize [Shift]+botão para selecionar várias)</translation>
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
        <source>Silver</source>
        <translation>Prateado</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simples</translation>
    </message>
    <message>
        <source>Simple calculation data, minutes</source>
        <translation>Dados de cálculo simples, minutos</translation>
    </message>
    <message>
        <source>Simple time-based data</source>
        <translation>Dados simples baseados em tempo</translation>
    </message>
    <message>
        <source>Simple-based data representation.</source>
        <translation>Representação de dados simples.</translation>
    </message>
    <message>
        <source>Single bold</source>
        <translation>Negrito simples</translation>
    </message>
    <message>
        <source>Single line</source>
        <translation>Linha simples</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Tamanho %1</translation>
    </message>
    <message>
        <source>Size %1 pt</source>
        <translation>Tamanho %1 pt</translation>
    </message>
    <message>
        <source>Skift fra nuværende plantype %1</source>
        <translation>Mudar do tipo de plano atual %1</translation>
    </message>
    <message>
        <source>Skift plantype</source>
        <translation>Mudar tipo de plano</translation>
    </message>
    <message>
        <source>Slet Alle Objekter</source>
        <translation>Eliminar todos os objetos</translation>
    </message>
    <message>
        <source>Small panes</source>
        <translation>Vidros pequenos</translation>
    </message>
    <message>
        <source>Small size windowspanes</source>
        <translation>Vidros de janela pequenos</translation>
    </message>
    <message>
        <source>Snap To &amp;Grid</source>
        <translation>Ajustar à &amp;grelha</translation>
    </message>
    <message>
        <source>Snap To G&amp;uidelines</source>
        <translation>Ajustar às g&amp;uias</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>Ajustar à grelha</translation>
    </message>
    <message>
        <source>Snap to guidelines</source>
        <translation>Ajustar às guias</translation>
    </message>
    <message>
        <source>Software (Xon/Xoff)</source>
        <translation>Software (Xon/Xoff)</translation>
    </message>
    <message>
        <source>Some</source>
        <translation>Alguns</translation>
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
        <source>Spaces</source>
        <translation>Espaços</translation>
    </message>
    <message>
        <source>Spanis&amp;h</source>
        <translation>&amp;Espanhol</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Especial</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>Funções especiais</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation>Plano de amostragem especial (conjunto)</translation>
    </message>
    <message>
        <source>Special options?</source>
        <translation>Opções especiais?</translation>
    </message>
    <message>
        <source>Special trim rounds</source>
        <translation>Rondas de retoque especiais</translation>
    </message>
    <message>
        <source>Specials</source>
        <translation>Especiais</translation>
    </message>
    <message>
        <source>Specific For %1</source>
        <translation>Específico para %1</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>Repartição</translation>
    </message>
    <message>
        <source>Spr.Clean</source>
        <translation>Limp. geral</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Limpeza geral</translation>
    </message>
    <message>
        <source>Spring Clean</source>
        <translation>Limpeza geral</translation>
    </message>
    <message>
        <source>Spring Cleaning</source>
        <translation>Limpeza geral</translation>
    </message>
    <message>
        <source>Spring Cleaning Method %1</source>
        <translation>Método de limpeza geral %1</translation>
    </message>
    <message>
        <source>Spring Cleaning Work</source>
        <translation>Trabalho de limpeza geral</translation>
    </message>
    <message>
        <source>Spring Cleaning, Method %1</source>
        <translation>Limpeza geral, método %1</translation>
    </message>
    <message>
        <source>Spring clean m.</source>
        <translation>Limpeza geral m.</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Limpeza geral</translation>
    </message>
    <message>
        <source>Spring cleaning average daily cost</source>
        <translation>Limpeza geral, custo médio diário</translation>
    </message>
    <message>
        <source>Spring cleaning average daily time</source>
        <translation>Limpeza geral, tempo médio diário</translation>
    </message>
    <message>
        <source>Spring methode 1 id</source>
        <translation>Limpeza geral, método 1, ID</translation>
    </message>
    <message>
        <source>Spring methode 1 name</source>
        <translation>Limpeza geral, método 1, nome</translation>
    </message>
    <message>
        <source>Spring methode 2 id</source>
        <translation>Limpeza geral, método 2, ID</translation>
    </message>
    <message>
        <source>Spring methode 2 name</source>
        <translation>Limpeza geral, método 2, nome</translation>
    </message>
    <message>
        <source>Square cursor</source>
        <translation>Cursor quadrado</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Standard - 5</source>
        <translation>Padrão - 5</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation>Método padrão</translation>
    </message>
    <message>
        <source>Standard informations</source>
        <translation>Informações padrão</translation>
    </message>
    <message>
        <source>Standard rounded</source>
        <translation>Arredondamento normal</translation>
    </message>
    <message>
        <source>Standard rounded (min.1)</source>
        <translation>Arredondamento normal (mín. 1)</translation>
    </message>
    <message>
        <source>Standard setting</source>
        <translation>Definição padrão</translation>
    </message>
    <message>
        <source>Standard work on trim rounds</source>
        <translation>Trabalho padrão nas rondas de retoque</translation>
    </message>
    <message>
        <source>Standards</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Start Hour: %1&#13;End Hour: %2</source>
        <translation>Hora de início: %1&#13;Hora de fim: %2</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Tempo de início</translation>
    </message>
    <message>
        <source>Start calculation</source>
        <translation>Iniciar o cálculo</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Data de início</translation>
    </message>
    <message>
        <source>Start recalculating</source>
        <translation>Iniciar o recálculo</translation>
    </message>
    <message>
        <source>Start recalculation</source>
        <translation>Iniciar recálculo</translation>
    </message>
    <message>
        <source>Starting basismodel recalc.</source>
        <translation>A iniciar o recálculo dos modelos base.</translation>
    </message>
    <message>
        <source>Starting levels recalc.</source>
        <translation>A iniciar o recálculo dos níveis.</translation>
    </message>
    <message>
        <source>Starting workplan recalc.</source>
        <translation>A iniciar o recálculo dos planos de trabalho.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>State/Country</source>
        <translation>Região/país</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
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
        <source>Std.</source>
        <translation>Pad.</translation>
    </message>
    <message>
        <source>Std.Font</source>
        <translation>Tipo de letra padrão</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Bits de paragem</translation>
    </message>
    <message>
        <source>Stop calculation</source>
        <translation>Parar o cálculo</translation>
    </message>
    <message>
        <source>Stop recalculating</source>
        <translation>Parar o recálculo</translation>
    </message>
    <message>
        <source>Stop recalculation</source>
        <translation>Parar recálculo</translation>
    </message>
    <message>
        <source>Stratification Plan</source>
        <translation>Plano de estratificação</translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation>A lista de cadeias não permite duplicados</translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>Subtipo</translation>
    </message>
    <message>
        <source>Subname</source>
        <translation>Nome adicional</translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation>Subtrair da área da sala ao calcular o tempo de pavimento.</translation>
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
        <source>Sum:</source>
        <translation>Soma:</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Sup</source>
        <translation>Sup</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervisor</translation>
    </message>
    <message>
        <source>Supervisor(s)</source>
        <translation>Supervisor(es)</translation>
    </message>
    <message>
        <source>Supervisors</source>
        <translation>Supervisores</translation>
    </message>
    <message>
        <source>Supp time id</source>
        <translation>ID do tempo suplementar</translation>
    </message>
    <message>
        <source>Supp time name</source>
        <translation>Nome do tempo suplementar</translation>
    </message>
    <message>
        <source>Supp.</source>
        <translation>Supl.</translation>
    </message>
    <message>
        <source>Supp. Time</source>
        <translation>Tempo supl.</translation>
    </message>
    <message>
        <source>Supp. time</source>
        <translation>Tempo supl.</translation>
    </message>
    <message>
        <source>SuppTime</source>
        <translation>Tempo supl.</translation>
    </message>
    <message>
        <source>Suppl.</source>
        <translation>Supl.</translation>
    </message>
    <message>
        <source>Suppl. time</source>
        <translation>Tempo supl.</translation>
    </message>
    <message>
        <source>Supplementary Time</source>
        <translation>Tempo suplementar</translation>
    </message>
    <message>
        <source>Supplementary Time Set</source>
        <translation>Conjunto de tempo suplementar</translation>
    </message>
    <message>
        <source>Supplementary time</source>
        <translation>Tempo suplementar</translation>
    </message>
    <message>
        <source>Supplementary time method</source>
        <translation>Método de tempo suplementar</translation>
    </message>
    <message>
        <source>Surface Soil</source>
        <translation>Sujidade superficial</translation>
    </message>
    <message>
        <source>Swedich long date</source>
        <translation>Data longa sueca</translation>
    </message>
    <message>
        <source>Swedich short date</source>
        <translation>Data curta sueca</translation>
    </message>
    <message>
        <source>Switch between periods and time/cost.</source>
        <translation>Alternar entre períodos e tempo/custo.</translation>
    </message>
    <message>
        <source>Switch between periods.</source>
        <translation>Alternar entre períodos.</translation>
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
        <source>Sync action</source>
        <translation>Ação de sincronização</translation>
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
        <translation>Sistema</translation>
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
        <translation>Falta o ficheiro de dados do sistema!</translation>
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
        <translation>Relação com o sistema</translation>
    </message>
    <message>
        <source>System settings</source>
        <translation>Definições do sistema</translation>
    </message>
    <message>
        <source>System sheet</source>
        <translation>Folha do sistema</translation>
    </message>
    <message>
        <source>T&amp;ime Table ...</source>
        <translation>&amp;Tabela de tempos ...</translation>
    </message>
    <message>
        <source>T.P1</source>
        <translation>T.P1</translation>
    </message>
    <message>
        <source>T.P1t</source>
        <translation>T.P1r</translation>
    </message>
    <message>
        <source>T.P2</source>
        <translation>T.P2</translation>
    </message>
    <message>
        <source>T.P2t</source>
        <translation>T.P2r</translation>
    </message>
    <message>
        <source>T.P3</source>
        <translation>T.P3</translation>
    </message>
    <message>
        <source>T.P3t</source>
        <translation>T.P3r</translation>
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
        <source>Table cannot be rebuilt.</source>
        <translation>Não é possível reconstruir a tabela.</translation>
    </message>
    <message>
        <source>Table has no structural error.</source>
        <translation>A tabela não tem erros estruturais.</translation>
    </message>
    <message>
        <source>Table must be rebuild manually.</source>
        <translation>A tabela tem de ser reconstruída manualmente.</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Separadores</translation>
    </message>
    <message>
        <source>Taken from the calendar</source>
        <translation>Obtido do calendário</translation>
    </message>
    <message>
        <source>Taken from the customers settings (worktype).</source>
        <translation>Obtido das definições do cliente (tipo de trabalho).</translation>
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
        <source>Tasks partly selected by other workplans.</source>
        <translation>Tarefas parcialmente selecionadas por outros planos de trabalho.</translation>
    </message>
    <message>
        <source>Tasks selected by other workplans.</source>
        <translation>Tarefas selecionadas por outros planos de trabalho.</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Azul-petróleo</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipa</translation>
    </message>
    <message>
        <source>Team(s)</source>
        <translation>Equipa(s)</translation>
    </message>
    <message>
        <source>Team/Group Information</source>
        <translation>Informações de equipa/grupo</translation>
    </message>
    <message>
        <source>Team: [%1] %2</source>
        <translation>Equipa: [%1] %2</translation>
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
        <source>Telephone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Temp basismodel</source>
        <translation>Modelo base temporário</translation>
    </message>
    <message>
        <source>Template files location:</source>
        <translation>Localização dos ficheiros de modelo:</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation>Nome temporário segundo a seleção específica?</translation>
    </message>
    <message>
        <source>Tertiary</source>
        <translation>Terciário</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teste</translation>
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
        <translation>Teste das definições do digitalizador</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Text After:</source>
        <translation>Texto depois:</translation>
    </message>
    <message>
        <source>Text Before:</source>
        <translation>Texto antes:</translation>
    </message>
    <message>
        <source>Text Layout</source>
        <translation>Esquema de texto</translation>
    </message>
    <message>
        <source>Text Layouts</source>
        <translation>Layouts de texto</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Tamanho do texto</translation>
    </message>
    <message>
        <source>Text after ID:</source>
        <translation>Texto depois do ID:</translation>
    </message>
    <message>
        <source>Text before ID:</source>
        <translation>Texto antes do ID:</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*.*)</source>
        <translation>Ficheiros de texto (*.txt);;Todos os ficheiros (*.*)</translation>
    </message>
    <message>
        <source>Text info</source>
        <translation>Info de texto</translation>
    </message>
    <message>
        <source>Text layouts</source>
        <translation>Layouts de texto</translation>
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
        <source>Texts, short</source>
        <translation>Textos, curtos</translation>
    </message>
    <message>
        <source>Texts. short</source>
        <translation>Textos. curtos</translation>
    </message>
    <message>
        <source>Th-1 ID</source>
        <translation>ID Fu-1</translation>
    </message>
    <message>
        <source>Th-1 Name</source>
        <translation>Nome Fu-1</translation>
    </message>
    <message>
        <source>Th-2 ID</source>
        <translation>ID Fu-2</translation>
    </message>
    <message>
        <source>Th-2 Name</source>
        <translation>Nome Fu-2</translation>
    </message>
    <message>
        <source>Th. floor</source>
        <translation>Pavimento a fundo</translation>
    </message>
    <message>
        <source>Th. inv.</source>
        <translation>Inv. a fundo</translation>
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
        <source>The Buildings</source>
        <translation>Os edifícios</translation>
    </message>
    <message>
        <source>The Customer</source>
        <translation>O cliente</translation>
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
        <source>The Floors</source>
        <translation>Os pisos</translation>
    </message>
    <message>
        <source>The Help features are not implementet in the program, yet&#13;
Please use the manual, provided from the main menu [Help] -&gt; [Manual...]</source>
        <translation>As funcionalidades de ajuda ainda não estão implementadas no programa&#13;
Use o manual no menu principal [Ajuda] -&gt; [Manual...]</translation>
    </message>
    <message>
        <source>The Layout is missing, select one from the list.</source>
        <translation>Falta o layout; selecione um da lista.</translation>
    </message>
    <message>
        <source>The Name must not be empty!</source>
        <translation>O nome não pode estar vazio!</translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation>O campo de resultado existe nesta folha ou numa das subfolhas!</translation>
    </message>
    <message>
        <source>The amount of used plan types.</source>
        <translation>O número de tipos de plano usados.</translation>
    </message>
    <message>
        <source>The application will shut down!
&#13;
&#13;Please contact your local system administrator.</source>
        <translation>A aplicação vai ser encerrada!
&#13;
&#13;Contacte o administrador de sistemas local.</translation>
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
        <source>The connection to the server is not open</source>
        <translation>A ligação ao servidor não está aberta</translation>
    </message>
    <message>
        <source>The connection to userdatabase have been changed.&#13;
The program have to restart...</source>
        <translation>A ligação à base de dados de utilizadores foi alterada.&#13;
O programa tem de reiniciar...</translation>
    </message>
    <message>
        <source>The conversion file "%1" cannot be read.</source>
        <translation>Não é possível ler o ficheiro de conversão "%1".</translation>
    </message>
    <message>
        <source>The conversion file "%1" converts nothing.</source>
        <translation>O ficheiro de conversão "%1" não converte nada.</translation>
    </message>
    <message>
        <source>The conversion file renames the %1 "%2" to "%3", which does not exist.</source>
        <translation>O ficheiro de conversão muda o nome de "%2" (%1) para "%3", que não existe.</translation>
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
        <source>The database version is to high. Update the program.</source>
        <translation>A versão da base de dados é demasiado alta. Atualize o programa.</translation>
    </message>
    <message>
        <source>The destination names no database.</source>
        <translation>O destino não indica nenhuma base de dados.</translation>
    </message>
    <message>
        <source>The directory #s# containing the database have been copied and can be selected now.</source>
        <translation>A pasta #s# com a base de dados foi copiada e pode agora ser selecionada.</translation>
    </message>
    <message>
        <source>The directory %1 do not exist, the update cannot continue.</source>
        <translation>A pasta %1 não existe, a atualização não pode continuar.</translation>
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
        <source>The exchange file %1 does not exist.</source>
        <translation>O ficheiro de troca %1 não existe.</translation>
    </message>
    <message>
        <source>The exchange file could not be made</source>
        <translation>Não foi possível criar o ficheiro de troca</translation>
    </message>
    <message>
        <source>The exchange file could not be opened</source>
        <translation>Não foi possível abrir o ficheiro de troca</translation>
    </message>
    <message>
        <source>The exchange file could not be read</source>
        <translation>Não foi possível ler o ficheiro de troca</translation>
    </message>
    <message>
        <source>The exchange file could not be read (its list of columns)</source>
        <translation>Não foi possível ler o ficheiro de troca (a lista de colunas)</translation>
    </message>
    <message>
        <source>The exchange file could not be read (table %1)</source>
        <translation>Não foi possível ler o ficheiro de troca (tabela %1)</translation>
    </message>
    <message>
        <source>The exchange file could not be written</source>
        <translation>Não foi possível escrever o ficheiro de troca</translation>
    </message>
    <message>
        <source>The exchange file could not be written: %1</source>
        <translation>Não foi possível escrever o ficheiro de troca: %1</translation>
    </message>
    <message>
        <source>The file %1 is not a database exchange file.</source>
        <translation>O ficheiro %1 não é um ficheiro de troca de base de dados.</translation>
    </message>
    <message>
        <source>The following user(s) must log of:</source>
        <translation>O(s) seguinte(s) utilizador(es) tem de terminar a sessão:</translation>
    </message>
    <message>
        <source>The font "%1" cannot be deleted: the room text "%2" of "%3" uses it.</source>
        <translation>Não é possível eliminar o tipo de letra "%1": o texto de sala "%2" de "%3" utiliza-o.</translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation>A frequência não é válida. Introduza uma frequência válida.</translation>
    </message>
    <message>
        <source>The index is not unique.&#13;
Please select another to save data.</source>
        <translation>O índice não é único.&#13;
Selecione outro para guardar os dados.</translation>
    </message>
    <message>
        <source>The job ended with an unknown error.</source>
        <translation>O trabalho terminou com um erro desconhecido.</translation>
    </message>
    <message>
        <source>The layer the next assigned symbols is placed on.</source>
        <translation>Camada em que os próximos símbolos atribuídos são colocados.</translation>
    </message>
    <message>
        <source>The level "%1 %2" refers to the %3 "%4", which does not exist.&#13;
Delete the connection?</source>
        <translation>O nível "%1 %2" refere-se a um elemento que não existe (%3 "%4").&#13;
Eliminar a ligação?</translation>
    </message>
    <message>
        <source>The level has no owner</source>
        <translation>O nível não tem proprietário</translation>
    </message>
    <message>
        <source>The level property %1 has no caption</source>
        <translation>A propriedade de nível %1 não tem legenda</translation>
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
        <source>The password of the new user is the default password: %1&#13;
Remember to change it, now or later.</source>
        <translation>A palavra-passe do novo utilizador é a palavra-passe predefinida: %1&#13;
Lembre-se de a alterar, agora ou mais tarde.</translation>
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
        <translation>Não é possível ler a imagem %1: %2</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>Não é possível ler a imagem: %1</translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %2 pixels.</source>
        <translation>A imagem é maior do que %1 x %2 píxeis.</translation>
    </message>
    <message>
        <source>The previous selected directory NO LONGER EXISTS!&#13;
( # )</source>
        <translation>A pasta selecionada anteriormente JÁ NÃO EXISTE!&#13;
( # )</translation>
    </message>
    <message>
        <source>The process has been cancelled!</source>
        <translation>O processo foi cancelado!</translation>
    </message>
    <message>
        <source>The program could not connect to the server.
&#13;Solution: Make sure that the computer is
&#13;connected to the server and then restart the program.</source>
        <translation>O programa não conseguiu ligar ao servidor.
&#13;Solução: Certifique-se de que o computador está
&#13;ligado ao servidor e reinicie o programa.</translation>
    </message>
    <message>
        <source>The program have detected that a user may be log on to the database,&#13;
please make sure that no other user is log on before continuing.&#13;
This error could be the result of an earlier unexpected program failure in&#13;
Kalvora. If that's the case then it is safe to continue.</source>
        <translation>O programa detetou que um utilizador pode ter sessão iniciada na base de dados,&#13;
certifique-se de que nenhum outro utilizador tem sessão iniciada antes de continuar.&#13;
Este erro pode resultar de uma falha inesperada anterior do programa&#13;
Kalvora. Nesse caso, pode continuar em segurança.</translation>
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
        <source>The repair is finish and there were errors!</source>
        <translation>A reparação terminou e houve erros!</translation>
    </message>
    <message>
        <source>The repair is finish and there were no errors!</source>
        <translation>A reparação terminou e não houve erros!</translation>
    </message>
    <message>
        <source>The report item tables have no fields FolderID and Name</source>
        <translation>As tabelas de elementos de relatório não têm os campos FolderID e Name</translation>
    </message>
    <message>
        <source>The report must not be empty, select one from the list.</source>
        <translation>O relatório não pode estar vazio; selecione um da lista.</translation>
    </message>
    <message>
        <source>The room-text set "%1" cannot be deleted: the customer "%2" uses it.</source>
        <translation>Não é possível eliminar o conjunto de textos de sala "%1": o cliente "%2" utiliza-o.</translation>
    </message>
    <message>
        <source>The search ended with no result; try to narrow the search criteria.
&#13;One way is to leave one of the criteria empty.</source>
        <translation>A pesquisa não teve resultados; tente restringir os critérios de pesquisa.
&#13;Uma forma é deixar um dos critérios vazio.</translation>
    </message>
    <message>
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation>Não é possível eliminar o layout de secção "%1": a secção "%2" utiliza-o.</translation>
    </message>
    <message>
        <source>The selected database can not be renamed!
&#13;Select another database and try again.</source>
        <translation>Não é possível mudar o nome da base de dados selecionada!
&#13;Selecione outra base de dados e tente novamente.</translation>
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
        <source>The selected server / database does not exist,
&#13;or you do not have permission to access it.
&#13;
&#13;Path: %1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>O servidor / base de dados selecionado não existe,
&#13;ou não tem permissão para lhe aceder.
&#13;
&#13;Caminho: %1
&#13;
&#13;Prima OK para ligar a outra, ou Cancelar para sair!</translation>
    </message>
    <message>
        <source>The selected user database does not exist,
&#13;or you do not have permission to access it.
&#13;
&#13;Path: %1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>A base de dados de utilizadores selecionada não existe,
&#13;ou não tem permissão para lhe aceder.
&#13;
&#13;Caminho: %1
&#13;
&#13;Prima OK para ligar a outra, ou Cancelar para sair!</translation>
    </message>
    <message>
        <source>The server cannot be changed when logged on.
&#13;Log off and click on the change button to chage the server</source>
        <translation>Não é possível mudar de servidor com a sessão iniciada.
&#13;Termine a sessão e clique no botão de alteração para mudar de servidor</translation>
    </message>
    <message>
        <source>The size of the symbols on assigning them to rooms.</source>
        <translation>Tamanho dos símbolos ao atribuí-los às salas.</translation>
    </message>
    <message>
        <source>The source names no database.</source>
        <translation>A origem não indica nenhuma base de dados.</translation>
    </message>
    <message>
        <source>The source server could not be found.
&#13;Try to copy a new database</source>
        <translation>O servidor de origem não foi encontrado.
&#13;Experimente copiar uma nova base de dados</translation>
    </message>
    <message>
        <source>The stored drawing of %1 bytes is too large</source>
        <translation>O desenho guardado de %1 bytes é demasiado grande</translation>
    </message>
    <message>
        <source>The sum belongs to no level</source>
        <translation>A soma não pertence a nenhum nível</translation>
    </message>
    <message>
        <source>The synchronization faild.
&#13;The changes will not be synchronized with other users and data may be lost
&#13;Solution: Make sure that the computer is connected to the server and then
&#13;restart the program.
&#13;Error message: %1</source>
        <translation>A sincronização falhou.
&#13;As alterações não serão sincronizadas com outros utilizadores e podem perder-se dados
&#13;Solução: Certifique-se de que o computador está ligado ao servidor e
&#13;reinicie o programa.
&#13;Mensagem de erro: %1</translation>
    </message>
    <message>
        <source>The synchronization service is not active!
&#13;It will not be possible to synchronize with other users.
&#13;
&#13;The error can occur if the server is not active or the service is not installed on the server.
&#13;Contact your IT administrator.
&#13;
&#13;Error message: %1</source>
        <translation>O serviço de sincronização não está ativo!
&#13;Não será possível sincronizar com outros utilizadores.
&#13;
&#13;O erro pode ocorrer se o servidor não estiver ativo ou o serviço não estiver instalado no servidor.
&#13;Contacte o administrador de TI.
&#13;
&#13;Mensagem de erro: %1</translation>
    </message>
    <message>
        <source>The update/backup of #s# have failed!</source>
        <translation>A atualização/cópia de segurança de #s# falhou!</translation>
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
        <translation>Ao inspecionar uma sala com a inspeção de qualidade Tulm&#13;
e abrir a lista de requisitos adicionais,&#13;
este requisito adicional é preenchido com o valor padrão ao sair da sala&#13;
e voltar à lista de salas no Tulm,&#13;
mesmo que o requisito não tenha sido introduzido.</translation>
    </message>
    <message>
        <source>There are no default font defined!</source>
        <translation>Não está definido nenhum tipo de letra predefinido!</translation>
    </message>
    <message>
        <source>There are no user logged on!</source>
        <translation>Não há nenhum utilizador com sessão iniciada!</translation>
    </message>
    <message>
        <source>There is a new version of the program to download!</source>
        <translation>Há uma nova versão do programa para transferir!</translation>
    </message>
    <message>
        <source>There is no user list.</source>
        <translation>Não existe lista de utilizadores.</translation>
    </message>
    <message>
        <source>There is no valid link between this basismodels set and the objects set!&#13;
Change settings in the Basisset.</source>
        <translation>Não existe uma ligação válida entre o conjunto deste modelo base e o conjunto de objetos!&#13;
Altere as definições no conjunto base.</translation>
    </message>
    <message>
        <source>There seams to be some trouble with the "Calendar Profile File".&#13;
&#13;
Please check settings in System &amp; Database Options.</source>
        <translation>Parece haver um problema com o "ficheiro de perfis de calendário".&#13;
&#13;
Verifique as definições em Opções de sistema &amp; base de dados.</translation>
    </message>
    <message>
        <source>There seems to be some problems&#13;
with deleting current level!</source>
        <translation>Parece haver problemas&#13;
ao eliminar o nível atual!</translation>
    </message>
    <message>
        <source>These tables were not imported completely:
&#13;%1</source>
        <translation>Estas tabelas não foram totalmente importadas:
&#13;%1</translation>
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
        <source>This is NOT a Customer database, but a user db.  Please locate a Customer database instead.</source>
        <translation>Esta NÃO é uma base de dados de clientes, mas sim de utilizadores.  Localize antes uma base de dados de clientes.</translation>
    </message>
    <message>
        <source>This is NOT a User database, but a customer db.  Please locate a User database instead.</source>
        <translation>Esta NÃO é uma base de dados de utilizadores, mas sim de clientes.  Localize antes uma base de dados de utilizadores.</translation>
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
        <translation>Este ficheiro de dados do sistema falta ou não está na pasta UserTemplate.&#13;
&#13;
Contacte a Brinlow.</translation>
    </message>
    <message>
        <source>This will close the program, continue?</source>
        <translation>O programa será fechado, continuar?</translation>
    </message>
    <message>
        <source>Tho. Floor Days</source>
        <translation>Dias pavimento a fundo</translation>
    </message>
    <message>
        <source>Tho. Inv. Days</source>
        <translation>Dias inv. a fundo</translation>
    </message>
    <message>
        <source>Tho.flo.days, act.per.</source>
        <translation>Dias pav. a fundo, per. atual</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 1</source>
        <translation>Dias pav. a fundo, período 1</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 2</source>
        <translation>Dias pav. a fundo, período 2</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 3</source>
        <translation>Dias pav. a fundo, período 3</translation>
    </message>
    <message>
        <source>Tho.inv.days, act.per.</source>
        <translation>Dias inv. a fundo, per. atual</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 1</source>
        <translation>Dias inv. a fundo, período 1</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 2</source>
        <translation>Dias inv. a fundo, período 2</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 3</source>
        <translation>Dias inv. a fundo, período 3</translation>
    </message>
    <message>
        <source>Thorough</source>
        <translation>A fundo</translation>
    </message>
    <message>
        <source>Thorough
Days</source>
        <translation>Dias a
fundo</translation>
    </message>
    <message>
        <source>Thorough 1</source>
        <translation>A fundo 1</translation>
    </message>
    <message>
        <source>Thorough 2</source>
        <translation>A fundo 2</translation>
    </message>
    <message>
        <source>Thorough Floor Days</source>
        <translation>Dias de limpeza a fundo do pavimento</translation>
    </message>
    <message>
        <source>Thorough Inventory Days</source>
        <translation>Dias de limpeza a fundo do inventário</translation>
    </message>
    <message>
        <source>Thorough Method</source>
        <translation>Método a fundo</translation>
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
        <source>Thorough floor or inv.</source>
        <translation>Pavimento ou inv. a fundo</translation>
    </message>
    <message>
        <source>Thorough floor or inv., divided</source>
        <translation>Pavimento ou inv. a fundo, separados</translation>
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
        <source>Thorough floor or inventory, divided</source>
        <translation>Pavimento ou inventário a fundo, separados</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, divided, symbols</source>
        <translation>Pavimento ou inventário a fundo, separados, símbolos</translation>
    </message>
    <message>
        <source>Thorough floor+inv.</source>
        <translation>Pavimento+inv. a fundo</translation>
    </message>
    <message>
        <source>Thorough inv.</source>
        <translation>Inv. a fundo</translation>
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
        <source>Thorough met.</source>
        <translation>Mét. a fundo</translation>
    </message>
    <message>
        <source>Thorough method 1</source>
        <translation>Método a fundo 1</translation>
    </message>
    <message>
        <source>Thorough method 2</source>
        <translation>Método a fundo 2</translation>
    </message>
    <message>
        <source>Thorough-1</source>
        <translation>A fundo-1</translation>
    </message>
    <message>
        <source>Thorough-2</source>
        <translation>A fundo-2</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>A fundo</translation>
    </message>
    <message>
        <source>Thourogh work on: (NOT YET IMPLEMENTED)</source>
        <translation>Trabalho a fundo em: (AINDA NÃO IMPLEMENTADO)</translation>
    </message>
    <message>
        <source>Thousand and decimal separator</source>
        <translation>Separador de milhares e decimal</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Qui</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Tightened</source>
        <translation>Apertada</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Tempo %1</translation>
    </message>
    <message>
        <source>Time &amp; Cost Details</source>
        <translation>Detalhes de tempo &amp; custo</translation>
    </message>
    <message>
        <source>Time 1</source>
        <translation>Tempo 1</translation>
    </message>
    <message>
        <source>Time 2</source>
        <translation>Tempo 2</translation>
    </message>
    <message>
        <source>Time 3</source>
        <translation>Tempo 3</translation>
    </message>
    <message>
        <source>Time 4</source>
        <translation>Tempo 4</translation>
    </message>
    <message>
        <source>Time 5</source>
        <translation>Tempo 5</translation>
    </message>
    <message>
        <source>Time Table</source>
        <translation>Tabela de tempos</translation>
    </message>
    <message>
        <source>Time details</source>
        <translation>Detalhes do tempo</translation>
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
        <source>Time representation</source>
        <translation>Representação do tempo</translation>
    </message>
    <message>
        <source>Time represented.</source>
        <translation>Tempo representado.</translation>
    </message>
    <message>
        <source>Time used: %1</source>
        <translation>Tempo gasto: %1</translation>
    </message>
    <message>
        <source>Time, basis</source>
        <translation>Tempo, base</translation>
    </message>
    <message>
        <source>Time, total</source>
        <translation>Tempo, total</translation>
    </message>
    <message>
        <source>Time, trim</source>
        <translation>Tempo, retoque</translation>
    </message>
    <message>
        <source>Time/Cost</source>
        <translation>Tempo/custo</translation>
    </message>
    <message>
        <source>Time/Cost details</source>
        <translation>Detalhes de tempo/custo</translation>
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
        <source>Time/day</source>
        <translation>Tempo/dia</translation>
    </message>
    <message>
        <source>Time/round</source>
        <translation>Tempo/ronda</translation>
    </message>
    <message>
        <source>Time/week</source>
        <translation>Tempo/semana</translation>
    </message>
    <message>
        <source>Time/year</source>
        <translation>Tempo/ano</translation>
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
        <source>Timeset</source>
        <translation>Conjunto de tempos</translation>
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
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>To Basismodel:</source>
        <translation>Para modelo base:</translation>
    </message>
    <message>
        <source>To Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>To Height</source>
        <translation>À altura</translation>
    </message>
    <message>
        <source>To Width</source>
        <translation>À largura</translation>
    </message>
    <message>
        <source>To Workplan:</source>
        <translation>Para o plano de trabalho:</translation>
    </message>
    <message>
        <source>To back</source>
        <translation>Para trás</translation>
    </message>
    <message>
        <source>To plantype(s)</source>
        <translation>Para tipo(s) de plano</translation>
    </message>
    <message>
        <source>To prevent overwriting data you may have changed,&#13;
this import adds the system data to your current data.&#13;
Therefor you may experince that one or more data will&#13;
appear in duplets after this import.&#13;
&#13;
Do you want to continue importing the system data?</source>
        <translation>Para não substituir dados que possa ter alterado,&#13;
esta importação acrescenta os dados do sistema aos seus dados atuais.&#13;
Por isso, um ou mais dados podem&#13;
aparecer em duplicado após a importação.&#13;
&#13;
Pretende continuar a importar os dados do sistema?</translation>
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
        <source>Toggle</source>
        <translation>Alternar</translation>
    </message>
    <message>
        <source>Too few eligible rooms for the sample, missing:</source>
        <translation>Salas elegíveis insuficientes para a amostra, em falta:</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>Total Area</source>
        <translation>Área total</translation>
    </message>
    <message>
        <source>Total Rooms</source>
        <translation>Total de salas</translation>
    </message>
    <message>
        <source>Total [%1%2]</source>
        <translation>Total [%1%2]</translation>
    </message>
    <message>
        <source>Total days per year</source>
        <translation>Total de dias por ano</translation>
    </message>
    <message>
        <source>Total time used: %1</source>
        <translation>Tempo total gasto: %1</translation>
    </message>
    <message>
        <source>Total weeks per year</source>
        <translation>Total de semanas por ano</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totais</translation>
    </message>
    <message>
        <source>Transparent Rooms</source>
        <translation>Salas transparentes</translation>
    </message>
    <message>
        <source>Transparent background color</source>
        <translation>Cor de fundo transparente</translation>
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
        <source>Trim - CAD graphics</source>
        <translation>Retoque - gráficos CAD</translation>
    </message>
    <message>
        <source>Trim 1</source>
        <translation>Retoque 1</translation>
    </message>
    <message>
        <source>Trim 2</source>
        <translation>Retoque 2</translation>
    </message>
    <message>
        <source>Trim Method</source>
        <translation>Método de retoque</translation>
    </message>
    <message>
        <source>Trim Round</source>
        <translation>Ronda de retoque</translation>
    </message>
    <message>
        <source>Trim met.</source>
        <translation>Mét. retoque</translation>
    </message>
    <message>
        <source>Trim method 1</source>
        <translation>Método de retoque 1</translation>
    </message>
    <message>
        <source>Trim method 2</source>
        <translation>Método de retoque 2</translation>
    </message>
    <message>
        <source>Trim not used ?</source>
        <translation>Retoque não usado?</translation>
    </message>
    <message>
        <source>Trim rounds</source>
        <translation>Rondas de retoque</translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation>Trabalho de retoque</translation>
    </message>
    <message>
        <source>Trim-1</source>
        <translation>Retoque-1</translation>
    </message>
    <message>
        <source>Trim-1 ID</source>
        <translation>ID Retoque-1</translation>
    </message>
    <message>
        <source>Trim-1 Name</source>
        <translation>Nome Retoque-1</translation>
    </message>
    <message>
        <source>Trim-2</source>
        <translation>Retoque-2</translation>
    </message>
    <message>
        <source>Trim-2 ID</source>
        <translation>ID Retoque-2</translation>
    </message>
    <message>
        <source>Trim-2 Name</source>
        <translation>Nome Retoque-2</translation>
    </message>
    <message>
        <source>Trim-based time data</source>
        <translation>Dados de tempo por retoque</translation>
    </message>
    <message>
        <source>Trim:</source>
        <translation>Retoque:</translation>
    </message>
    <message>
        <source>Trim_x</source>
        <translation>Retoque</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Verdadeiro</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Ter</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Turn OFF automatic recalculation</source>
        <translation>DESLIGAR o recálculo automático</translation>
    </message>
    <message>
        <source>Turn layers on and off for visibility</source>
        <translation>Ativar e desativar camadas para a visibilidade</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Type of drawing cursor</source>
        <translation>Tipo de cursor de desenho</translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation>Tipo de escalamento</translation>
    </message>
    <message>
        <source>USER STOPPED THE REPAIR IN PROGRESS....</source>
        <translation>O UTILIZADOR PAROU A REPARAÇÃO EM CURSO....</translation>
    </message>
    <message>
        <source>USER-ID DO NOT EXIST.&#13;
Please select another....</source>
        <translation>O ID DE UTILIZADOR NÃO EXISTE.&#13;
Selecione outro....</translation>
    </message>
    <message>
        <source>Unable to use assign mode, while visible cad parts exceeds "customer".&#13;
&#13;
Change visible drawing levels in the menu [View] -&gt; [Visible Drawing Levels].</source>
        <translation>Não é possível usar o modo de atribuição enquanto as partes visíveis do desenho excederem "cliente".&#13;
&#13;
Altere os níveis de desenho visíveis no menu [Ver] -&gt; [Níveis visíveis].</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não é possível escrever em %1</translation>
    </message>
    <message>
        <source>Unassign selected 'room(s)'.</source>
        <translation>Remover a atribuição das 'salas' selecionadas.</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Não atribuído</translation>
    </message>
    <message>
        <source>Unassigned work!</source>
        <translation>Trabalho não atribuído!</translation>
    </message>
    <message>
        <source>Under:</source>
        <translation>Abaixo de:</translation>
    </message>
    <message>
        <source>Underlaying, from current position</source>
        <translation>Subjacentes, a partir da posição atual</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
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
        <source>Unique id  (auto generated)</source>
        <translation>ID único  (gerado automaticamente)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Sistema de unidades</translation>
    </message>
    <message>
        <source>Unit based</source>
        <translation>Baseado em unidades</translation>
    </message>
    <message>
        <source>Unit cost</source>
        <translation>Custo unitário</translation>
    </message>
    <message>
        <source>Unit time</source>
        <translation>Tempo unitário</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Unknown ref., could not add</source>
        <translation>Ref. desconhecida, não foi possível adicionar</translation>
    </message>
    <message>
        <source>Unlock all costs</source>
        <translation>Desbloquear todos os custos</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Desbloqueado</translation>
    </message>
    <message>
        <source>Unprioritized Task</source>
        <translation>Tarefa não prioritária</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Untouched</source>
        <translation>Intacto</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Não usada</translation>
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
        <source>Update States</source>
        <translation>Atualizar estados</translation>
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
        <source>Updated From File</source>
        <translation>Atualizada a partir de ficheiro</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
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
        <source>Updating LevelDepartment</source>
        <translation>A atualizar os departamentos dos níveis</translation>
    </message>
    <message>
        <source>Updating WeekPlanning</source>
        <translation>A atualizar o planeamento semanal</translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation>É necessário atualizar os dados</translation>
    </message>
    <message>
        <source>Upddate database</source>
        <translation>Atualizar base de dados</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Upgrade the marked database - including a backup of the original data in a sub-directory.</source>
        <translation>Atualizar a base de dados marcada - incluindo uma cópia de segurança dos dados originais numa subpasta.</translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>Superior esquerdo</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>Superior direito</translation>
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
        <source>Use Kalvora's search routine to find changed ID's, by searching for '(Check ID)*' at name.</source>
        <translation>Utilize a pesquisa do Kalvora para encontrar os IDs alterados, procurando '(Check ID)*' no nome.</translation>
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
        <source>Use local</source>
        <translation>Usar local</translation>
    </message>
    <message>
        <source>Use local defined freq.</source>
        <translation>Usar freq. definida localmente</translation>
    </message>
    <message>
        <source>Use number (door no.) as primary identification (printing).</source>
        <translation>Usar o número (n.º de porta) como identificação principal (impressão).</translation>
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
        <source>Use the alternative level names</source>
        <translation>Usar os nomes de nível alternativos</translation>
    </message>
    <message>
        <source>Use the customer related ISO-code names</source>
        <translation>Usar os nomes de código ISO do cliente</translation>
    </message>
    <message>
        <source>Use the customer related contact names</source>
        <translation>Usar os nomes de contacto do cliente</translation>
    </message>
    <message>
        <source>Use this as a standard method for the object.</source>
        <translation>Utilizar este como método padrão do objeto.</translation>
    </message>
    <message>
        <source>Use:  Used levels</source>
        <translation>Usar:  níveis usados</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Usado</translation>
    </message>
    <message>
        <source>Used Objectsets</source>
        <translation>Conjuntos de objetos usados</translation>
    </message>
    <message>
        <source>Used by:</source>
        <translation>Usado por:</translation>
    </message>
    <message>
        <source>Used calendar</source>
        <translation>Calendário usado</translation>
    </message>
    <message>
        <source>Used time</source>
        <translation>Tempo usado</translation>
    </message>
    <message>
        <source>Used to assign the default work assignment (object-/worktype)
Left-click to assign and right-click to remove assingment.</source>
        <translation>Serve para atribuir a atribuição de trabalho predefinida (tipo de objeto/trabalho)
Clique esquerdo para atribuir e clique direito para remover a atribuição.</translation>
    </message>
    <message>
        <source>Used trim round</source>
        <translation>Ronda de retoque usada</translation>
    </message>
    <message>
        <source>Used trim rounds</source>
        <translation>Rondas de retoque usadas</translation>
    </message>
    <message>
        <source>Used/all</source>
        <translation>Usados/todos</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>User Administration</source>
        <translation>Administração de utilizadores</translation>
    </message>
    <message>
        <source>User Defined %1</source>
        <translation>Definido pelo utilizador %1</translation>
    </message>
    <message>
        <source>User Definition 1</source>
        <translation>Definido pelo utilizador 1</translation>
    </message>
    <message>
        <source>User Definition 10</source>
        <translation>Definido pelo utilizador 10</translation>
    </message>
    <message>
        <source>User Definition 2</source>
        <translation>Definido pelo utilizador 2</translation>
    </message>
    <message>
        <source>User Definition 3</source>
        <translation>Definido pelo utilizador 3</translation>
    </message>
    <message>
        <source>User Definition 4</source>
        <translation>Definido pelo utilizador 4</translation>
    </message>
    <message>
        <source>User Definition 5</source>
        <translation>Definido pelo utilizador 5</translation>
    </message>
    <message>
        <source>User Definition 6</source>
        <translation>Definido pelo utilizador 6</translation>
    </message>
    <message>
        <source>User Definition 7</source>
        <translation>Definido pelo utilizador 7</translation>
    </message>
    <message>
        <source>User Definition 8</source>
        <translation>Definido pelo utilizador 8</translation>
    </message>
    <message>
        <source>User Definition 9</source>
        <translation>Definido pelo utilizador 9</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID de utilizador</translation>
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
        <source>User break</source>
        <translation>Interrompido pelo utilizador</translation>
    </message>
    <message>
        <source>User database information file does not exist!</source>
        <translation>O ficheiro de informações da base de dados de utilizadores não existe!</translation>
    </message>
    <message>
        <source>User database management</source>
        <translation>Gestão da base de dados de utilizadores</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definido pelo utilizador</translation>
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
        <source>User index</source>
        <translation>Índice do utilizador</translation>
    </message>
    <message>
        <source>User index exists!</source>
        <translation>O índice de utilizador já existe!</translation>
    </message>
    <message>
        <source>User index:</source>
        <translation>Índice do utilizador:</translation>
    </message>
    <message>
        <source>User information</source>
        <translation>Informações do utilizador</translation>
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
        <source>User-ID</source>
        <translation>ID de utilizador</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de utilizador:</translation>
    </message>
    <message>
        <source>Users (Department A+B)</source>
        <translation>Utilizadores (departamento A+B)</translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation>Validar e corrigir códigos de programa.</translation>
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
        <translation>Valor</translation>
    </message>
    <message>
        <source>Valuta</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variável</translation>
    </message>
    <message>
        <source>Verification Successful.</source>
        <translation>Verificação bem-sucedida.</translation>
    </message>
    <message>
        <source>Verification completed.</source>
        <translation>Verificação concluída.</translation>
    </message>
    <message>
        <source>Verification could not be completed.</source>
        <translation>Não foi possível concluir a verificação.</translation>
    </message>
    <message>
        <source>Verification unsuccessful.</source>
        <translation>A verificação falhou.</translation>
    </message>
    <message>
        <source>Verified Autoincrement Index</source>
        <translation>Índice de autoincremento verificado</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Confirmar</translation>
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
        <source>View &amp;Printsections</source>
        <translation>Ver secções de &amp;impressão</translation>
    </message>
    <message>
        <source>View Picture</source>
        <translation>Ver imagem</translation>
    </message>
    <message>
        <source>View Printsections (On/Off)</source>
        <translation>Ver secções de impressão (ligado/desligado)</translation>
    </message>
    <message>
        <source>View drawing properties</source>
        <translation>Ver as propriedades do desenho</translation>
    </message>
    <message>
        <source>View selected picture in full size.</source>
        <translation>Ver a imagem selecionada em tamanho real.</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilidade</translation>
    </message>
    <message>
        <source>Visibility Time</source>
        <translation>Tempo de visibilidade</translation>
    </message>
    <message>
        <source>Visible &amp;Grid</source>
        <translation>&amp;Grelha visível</translation>
    </message>
    <message>
        <source>Visible D&amp;XF Graphics</source>
        <translation>Gráficos DXF &amp;visíveis</translation>
    </message>
    <message>
        <source>Visible G&amp;uidelines</source>
        <translation>G&amp;uias visíveis</translation>
    </message>
    <message>
        <source>Visible Graphics/Images</source>
        <translation>Gráficos/imagens visíveis</translation>
    </message>
    <message>
        <source>Visible Levels</source>
        <translation>Níveis visíveis</translation>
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
        <translation>Gráficos visíveis</translation>
    </message>
    <message>
        <source>Visible layers</source>
        <translation>Camadas visíveis</translation>
    </message>
    <message>
        <source>Visiting Adress</source>
        <translation>Morada de visita</translation>
    </message>
    <message>
        <source>Visual Week(s):</source>
        <translation>Semana(s) visível(eis):</translation>
    </message>
    <message>
        <source>Vol</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation>Vol+</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume based</source>
        <translation>Baseado no volume</translation>
    </message>
    <message>
        <source>Volume based w/time</source>
        <translation>Baseado no volume c/tempo</translation>
    </message>
    <message>
        <source>W.C.</source>
        <translation>L.J.</translation>
    </message>
    <message>
        <source>WALL</source>
        <translation>PAREDE</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVISO</translation>
    </message>
    <message>
        <source>WINDOW</source>
        <translation>JANELA</translation>
    </message>
    <message>
        <source>WP</source>
        <translation>LJ</translation>
    </message>
    <message>
        <source>WP Frequencies</source>
        <translation>Frequências PJ</translation>
    </message>
    <message>
        <source>WP Parameters</source>
        <translation>Parâmetros PJ</translation>
    </message>
    <message>
        <source>WP model</source>
        <translation>Modelo LJ</translation>
    </message>
    <message>
        <source>WP%1</source>
        <translation>PT%1</translation>
    </message>
    <message>
        <source>WS</source>
        <translation>AP</translation>
    </message>
    <message>
        <source>WS+</source>
        <translation>AP+</translation>
    </message>
    <message>
        <source>Waiting for %1 User(s) to responde..</source>
        <translation>A aguardar a resposta de %1 utilizador(es)..</translation>
    </message>
    <message>
        <source>Wal</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Wal.1</source>
        <translation>Par.1</translation>
    </message>
    <message>
        <source>Wal.2</source>
        <translation>Par.2</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Parede</translation>
    </message>
    <message>
        <source>Wall Percentage</source>
        <translation>Percentagem de parede</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation>Conjunto de parede</translation>
    </message>
    <message>
        <source>Wall Space</source>
        <translation>Superfície de parede</translation>
    </message>
    <message>
        <source>Wall id</source>
        <translation>ID da parede</translation>
    </message>
    <message>
        <source>Wall method</source>
        <translation>Método de parede</translation>
    </message>
    <message>
        <source>Wall name</source>
        <translation>Nome da parede</translation>
    </message>
    <message>
        <source>Wall space based</source>
        <translation>Baseado na área de parede</translation>
    </message>
    <message>
        <source>Wall space based w/time</source>
        <translation>Baseado na área de parede c/tempo</translation>
    </message>
    <message>
        <source>Wall types &amp; methods, including wall based inventory</source>
        <translation>Tipos de parede &amp; métodos, incluindo inventário de parede</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Warning status</source>
        <translation>Estado de aviso</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Aviso!</translation>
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
        <translation>Resíduos/pó/manchas</translation>
    </message>
    <message>
        <source>Web adress</source>
        <translation>Endereço web</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Qua</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Semana %1</translation>
    </message>
    <message>
        <source>Week Plan.</source>
        <translation>Plano sem.</translation>
    </message>
    <message>
        <source>Week Planning</source>
        <translation>Planeamento semanal</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Weekplan selection</source>
        <translation>Seleção do plano semanal</translation>
    </message>
    <message>
        <source>Weekplanning</source>
        <translation>Planeamento semanal</translation>
    </message>
    <message>
        <source>Weekplanning and frequencies</source>
        <translation>Planeamento semanal e frequências</translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation>Modo de apresentação do planeamento semanal</translation>
    </message>
    <message>
        <source>Weeks/year</source>
        <translation>Semanas/ano</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the 'economy area'.</source>
        <translation>Que níveis devem ter acesso total, limitado ou nenhum à 'área económica'.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the 'quality area'.</source>
        <translation>Que níveis devem ter acesso total, limitado ou nenhum à 'área da qualidade'.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the CAD drawings.</source>
        <translation>Que níveis devem ter acesso total, limitado ou nenhum aos desenhos CAD.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the key figures.</source>
        <translation>Que níveis devem ter acesso total, limitado ou nenhum aos indicadores.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the leveldata.</source>
        <translation>Que níveis devem ter acesso total, limitado ou nenhum aos dados dos níveis.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the modeldata.</source>
        <translation>Que níveis devem ter acesso total, limitado ou nenhum aos dados do modelo.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the report layouts.</source>
        <translation>Que níveis devem ter acesso total, limitado ou nenhum aos esquemas de relatórios.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the system settings.</source>
        <translation>Que níveis devem ter acesso total, limitado ou nenhum às definições do sistema.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the work planning.</source>
        <translation>Que níveis devem ter acesso total, limitado ou nenhum ao planeamento do trabalho.</translation>
    </message>
    <message>
        <source>Which levels should be avalible, while creating elements?</source>
        <translation>Que níveis devem estar disponíveis ao criar elementos?</translation>
    </message>
    <message>
        <source>Which period(s) the instruction relates to:</source>
        <translation>Período(s) a que a instrução se refere:</translation>
    </message>
    <message>
        <source>Which text will appear as header on drawing w/patterns</source>
        <translation>Que texto aparece como cabeçalho no desenho c/padrões</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation>Que dados de tempo devem ser incluídos no tempo calculado do modelo base</translation>
    </message>
    <message>
        <source>Which worktype(s) the instruction relates to:</source>
        <translation>Tipo(s) de trabalho a que a instrução se refere:</translation>
    </message>
    <message>
        <source>While connecting a new object to object details...</source>
        <translation>Ao ligar um novo objeto aos detalhes do objeto...</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation>Palavra inteira</translation>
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
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Largura (mm)</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Win.</source>
        <translation>Jan.</translation>
    </message>
    <message>
        <source>WinArea</source>
        <translation>JanÁrea</translation>
    </message>
    <message>
        <source>WinCir.</source>
        <translation>JanPerím.</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>Window Percentage</source>
        <translation>Percentagem de janela</translation>
    </message>
    <message>
        <source>Window Polish</source>
        <translation>Limpeza de janelas</translation>
    </message>
    <message>
        <source>Window Set</source>
        <translation>Conjunto de janela</translation>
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
        <translation>Dados e parâmetros relativos à limpeza de janelas</translation>
    </message>
    <message>
        <source>Window element types &amp; methods</source>
        <translation>Tipos de elementos de janela &amp; métodos</translation>
    </message>
    <message>
        <source>Window id</source>
        <translation>ID da janela</translation>
    </message>
    <message>
        <source>Window method</source>
        <translation>Método de janela</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>Nome da janela</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Janelas</translation>
    </message>
    <message>
        <source>Windows Authentication</source>
        <translation>Autenticação do Windows</translation>
    </message>
    <message>
        <source>Windows Metafile (WMF)</source>
        <translation>Windows Metafile (WMF)</translation>
    </message>
    <message>
        <source>Windows Related Data</source>
        <translation>Dados relativos a janelas</translation>
    </message>
    <message>
        <source>Windows amount</source>
        <translation>Número de janelas</translation>
    </message>
    <message>
        <source>Windows area</source>
        <translation>Área de janelas</translation>
    </message>
    <message>
        <source>Windows circumference</source>
        <translation>Perímetro de janelas</translation>
    </message>
    <message>
        <source>Windows frequency work</source>
        <translation>Trabalho de frequência em janelas</translation>
    </message>
    <message>
        <source>With/Without Time</source>
        <translation>Com/sem tempo</translation>
    </message>
    <message>
        <source>Work Plan</source>
        <translation>Plano de trabalho</translation>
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
        <source>Work Type</source>
        <translation>Tipo de trabalho</translation>
    </message>
    <message>
        <source>Work planning</source>
        <translation>Planeamento do trabalho</translation>
    </message>
    <message>
        <source>Work speed</source>
        <translation>Ritmo de trabalho</translation>
    </message>
    <message>
        <source>Work technical supplementary percentage</source>
        <translation>Percentagem suplementar técnica de trabalho</translation>
    </message>
    <message>
        <source>Work type</source>
        <translation>Tipo de trabalho</translation>
    </message>
    <message>
        <source>Work&amp;plans</source>
        <translation>&amp;Planos de trabalho</translation>
    </message>
    <message>
        <source>Work.Avg.</source>
        <translation>Trab.méd.</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation>Tipo de trabalho</translation>
    </message>
    <message>
        <source>Workdays</source>
        <translation>Dias úteis</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>De trabalho</translation>
    </message>
    <message>
        <source>Working Time</source>
        <translation>Tempo de trabalho</translation>
    </message>
    <message>
        <source>Working area</source>
        <translation>Área de trabalho</translation>
    </message>
    <message>
        <source>Working area, #</source>
        <translation>Área de trabalho, #</translation>
    </message>
    <message>
        <source>Working area, m²</source>
        <translation>Área de trabalho, m²</translation>
    </message>
    <message>
        <source>Working months per year</source>
        <translation>Meses de trabalho por ano</translation>
    </message>
    <message>
        <source>Working weeks per year</source>
        <translation>Semanas de trabalho por ano</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>A trabalhar...</translation>
    </message>
    <message>
        <source>Workplan</source>
        <translation>Plano de trabalho</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation>Plano de trabalho X</translation>
    </message>
    <message>
        <source>Workplan connections</source>
        <translation>Ligações a planos de trabalho</translation>
    </message>
    <message>
        <source>Workplan info</source>
        <translation>Info do plano de trabalho</translation>
    </message>
    <message>
        <source>Workplan related costs</source>
        <translation>Custos relacionados com o plano de trabalho</translation>
    </message>
    <message>
        <source>Workplan(s)</source>
        <translation>Plano(s) de trabalho</translation>
    </message>
    <message>
        <source>Workplans</source>
        <translation>Planos de trabalho</translation>
    </message>
    <message>
        <source>Workplans Start and end time</source>
        <translation>Tempo de início e de fim dos planos de trabalho</translation>
    </message>
    <message>
        <source>Workplans recalculated.</source>
        <translation>Planos de trabalho recalculados.</translation>
    </message>
    <message>
        <source>Workspeed</source>
        <translation>Ritmo de trabalho</translation>
    </message>
    <message>
        <source>Workspeed </source>
        <translation>Ritmo de trabalho </translation>
    </message>
    <message>
        <source>Workspeed and Pers. %-supp.</source>
        <translation>Ritmo de trabalho e % supl. pess.</translation>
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
        <translation>Tipo de trabalho</translation>
    </message>
    <message>
        <source>Worktype Filter Selection</source>
        <translation>Seleção do filtro de tipo de trabalho</translation>
    </message>
    <message>
        <source>Worktypes and costs</source>
        <translation>Tipos de trabalho e custos</translation>
    </message>
    <message>
        <source>Worktypes/Costs</source>
        <translation>Tipos de trabalho/custos</translation>
    </message>
    <message>
        <source>X coordinates</source>
        <translation>Coordenadas X</translation>
    </message>
    <message>
        <source>X-value (cm)</source>
        <translation>Valor X (cm)</translation>
    </message>
    <message>
        <source>XML-file, placed in directory with access from all users of Kalvora</source>
        <translation>Ficheiro XML numa pasta acessível a todos os utilizadores do Kalvora</translation>
    </message>
    <message>
        <source>XXX</source>
        <translation>XXX</translation>
    </message>
    <message>
        <source>XXX cm.  (10-10000 cm.)</source>
        <translation>XXX cm.  (10-10000 cm.)</translation>
    </message>
    <message>
        <source>Xon/Xoff input flow control</source>
        <translation>Controlo de fluxo de entrada Xon/Xoff</translation>
    </message>
    <message>
        <source>Xon/Xoff output flow control</source>
        <translation>Controlo de fluxo de saída Xon/Xoff</translation>
    </message>
    <message>
        <source>Xxx</source>
        <translation>Xxx</translation>
    </message>
    <message>
        <source>Y coordinates</source>
        <translation>Coordenadas Y</translation>
    </message>
    <message>
        <source>Y-value (cm)</source>
        <translation>Valor Y (cm)</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Jardas</translation>
    </message>
    <message>
        <source>Yd²/hour</source>
        <translation>Yd²/hora</translation>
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
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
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
        <source>You don't have access permissions to change database.
&#13;Please contact your local database administrator.
&#13;
&#13;The application will shut down!</source>
        <translation>Não tem permissão para mudar de base de dados.
&#13;Contacte o administrador de bases de dados local.
&#13;
&#13;A aplicação vai ser encerrada!</translation>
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
        <source>You have selected some special options !&#13;
Are you sure that you want these drawing related units (area or circumference) to be taken from the basismodel ?</source>
        <translation>Selecionou algumas opções especiais!&#13;
Tem a certeza de que pretende que estas unidades relativas ao desenho (área ou perímetro) sejam obtidas do modelo base?</translation>
    </message>
    <message>
        <source>You have selected to validate and correct programcodes.&#13;
This means that all basismodels with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation>Optou por validar e corrigir os códigos de programa.&#13;
Isto significa que todos os modelos base com um código de programa "errado" (demasiado alto)&#13;
serão alterados para um válido e NÃO poderão ser repostos no original.&#13;
&#13;
Pretende continuar?</translation>
    </message>
    <message>
        <source>You have selected to validate and correct programcodes.&#13;
This means that all rooms with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation>Optou por validar e corrigir os códigos de programa.&#13;
Isto significa que todas as salas com um código de programa "errado" (demasiado alto)&#13;
serão alteradas para um válido e NÃO poderão voltar ao original.&#13;
&#13;
Pretende mesmo assim continuar?</translation>
    </message>
    <message>
        <source>You have selected too many properties.</source>
        <translation>Selecionou demasiadas propriedades.</translation>
    </message>
    <message>
        <source>You have the latest released version of the program installed!</source>
        <translation>Tem instalada a versão mais recente do programa!</translation>
    </message>
    <message>
        <source>You have to restart the program to get effect of the update.</source>
        <translation>Tem de reiniciar o programa para que a atualização tenha efeito.</translation>
    </message>
    <message>
        <source>You must be on the "properties" tabsheet to perform this action !</source>
        <translation>Tem de estar no separador "Propriedades" para executar esta ação !</translation>
    </message>
    <message>
        <source>You must select ''Show All'' tasks, before&#13;
you change change/modify tasks or methods</source>
        <translation>Tem de selecionar ''Mostrar todas'' as tarefas antes&#13;
de alterar tarefas ou métodos</translation>
    </message>
    <message>
        <source>ZIP code</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>ZVRNotifyer, xxxxxx</source>
        <translation>ZVRNotifyer, xxxxxx</translation>
    </message>
    <message>
        <source>Zip-code, City</source>
        <translation>Código postal, localidade</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>R&amp;eduzir</translation>
    </message>
    <message>
        <source>Zoom To Fit &amp;All</source>
        <translation>Ajustar &amp;tudo</translation>
    </message>
    <message>
        <source>Zoom To Fit &amp;Selected</source>
        <translation>Ajusta&amp;r à seleção</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Zoom-% must be between 1 and 5000 %</source>
        <translation>O zoom-% deve estar entre 1 e 5000 %</translation>
    </message>
    <message>
        <source>Zooming</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zz</source>
        <translation>Zz</translation>
    </message>
    <message>
        <source>[Active Plantype]</source>
        <translation>[Tipo de plano ativo]</translation>
    </message>
    <message>
        <source>[Active]</source>
        <translation>[Ativo]</translation>
    </message>
    <message>
        <source>[All]</source>
        <translation>[Todos]</translation>
    </message>
    <message>
        <source>[Any Value]</source>
        <translation>[Qualquer valor]</translation>
    </message>
    <message>
        <source>[Assistant]</source>
        <translation>[Assistente]</translation>
    </message>
    <message>
        <source>[B]</source>
        <translation>[B]</translation>
    </message>
    <message>
        <source>[Changed]</source>
        <translation>[Alterado]</translation>
    </message>
    <message>
        <source>[Deleted]</source>
        <translation>[Eliminado]</translation>
    </message>
    <message>
        <source>[DrawingChanged]</source>
        <translation>[Desenho alterado]</translation>
    </message>
    <message>
        <source>[Enter search string here]</source>
        <translation>[Introduza aqui o texto a procurar]</translation>
    </message>
    <message>
        <source>[Group A]</source>
        <translation>[Grupo A]</translation>
    </message>
    <message>
        <source>[Group B]</source>
        <translation>[Grupo B]</translation>
    </message>
    <message>
        <source>[Hidden]</source>
        <translation>[Oculto]</translation>
    </message>
    <message>
        <source>[Inactive]</source>
        <translation>[Inativo]</translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.</source>
        <translation>[Clique esquerdo] para ver o ficheiro no explorador de ficheiros.</translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.&#13;
[Right click] to execute file.</source>
        <translation>[Clique esquerdo] para ver o ficheiro no explorador de ficheiros.&#13;
[Clique direito] para abrir o ficheiro.</translation>
    </message>
    <message>
        <source>[Locked]</source>
        <translation>[Bloqueado]</translation>
    </message>
    <message>
        <source>[New]</source>
        <translation>[Novo]</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Nenhum]</translation>
    </message>
    <message>
        <source>[Not Available]</source>
        <translation>[Não disponível]</translation>
    </message>
    <message>
        <source>[Not used]</source>
        <translation>[Não usado]</translation>
    </message>
    <message>
        <source>[Objects own data]</source>
        <translation>[Dados próprios do objeto]</translation>
    </message>
    <message>
        <source>[P%1: %2]</source>
        <translation>[P%1: %2]</translation>
    </message>
    <message>
        <source>[PT%1]</source>
        <translation>[PT%1]</translation>
    </message>
    <message>
        <source>[Per1: method-1]</source>
        <translation>[Per1: método-1]</translation>
    </message>
    <message>
        <source>[Per1: method-2]</source>
        <translation>[Per1: método-2]</translation>
    </message>
    <message>
        <source>[Per2: method-1]</source>
        <translation>[Per2: método-1]</translation>
    </message>
    <message>
        <source>[Per2: method-2]</source>
        <translation>[Per2: método-2]</translation>
    </message>
    <message>
        <source>[Period Type]</source>
        <translation>[Tipo de período]</translation>
    </message>
    <message>
        <source>[Plan Type]</source>
        <translation>[Tipo de plano]</translation>
    </message>
    <message>
        <source>[Plantype %1]</source>
        <translation>[Tipo de plano %1]</translation>
    </message>
    <message>
        <source>[Read]</source>
        <translation>[Leitura]</translation>
    </message>
    <message>
        <source>[Recent used]</source>
        <translation>[Usados recentemente]</translation>
    </message>
    <message>
        <source>[Reviewed]</source>
        <translation>[Revisto]</translation>
    </message>
    <message>
        <source>[Some]</source>
        <translation>[Alguns]</translation>
    </message>
    <message>
        <source>[Spring: method-1]</source>
        <translation>[Limp. geral: método-1]</translation>
    </message>
    <message>
        <source>[Spring: method-2]</source>
        <translation>[Limp. geral: método-2]</translation>
    </message>
    <message>
        <source>[Standard method]</source>
        <translation>[Método padrão]</translation>
    </message>
    <message>
        <source>[Standard]</source>
        <translation>[Padrão]</translation>
    </message>
    <message>
        <source>[Supervisor]</source>
        <translation>[Supervisor]</translation>
    </message>
    <message>
        <source>[Team]</source>
        <translation>[Equipa]</translation>
    </message>
    <message>
        <source>[Unassigned Filter]</source>
        <translation>[Filtro não atribuído]</translation>
    </message>
    <message>
        <source>[Unassigned]</source>
        <translation>[Não atribuído]</translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation>[Desconhecido]</translation>
    </message>
    <message>
        <source>[Unlocked]</source>
        <translation>[Desbloqueado]</translation>
    </message>
    <message>
        <source>[Unused1]</source>
        <translation>[Não usado1]</translation>
    </message>
    <message>
        <source>[Unused2]</source>
        <translation>[Não usado2]</translation>
    </message>
    <message>
        <source>[Unused3]</source>
        <translation>[Não usado3]</translation>
    </message>
    <message>
        <source>[Unused4]</source>
        <translation>[Não usado4]</translation>
    </message>
    <message>
        <source>[Unused5]</source>
        <translation>[Não usado5]</translation>
    </message>
    <message>
        <source>[Unused6]</source>
        <translation>[Não usado6]</translation>
    </message>
    <message>
        <source>[Unused7]</source>
        <translation>[Não usado7]</translation>
    </message>
    <message>
        <source>[Unused8]</source>
        <translation>[Não usado8]</translation>
    </message>
    <message>
        <source>[W]</source>
        <translation>[P]</translation>
    </message>
    <message>
        <source>[X] Use customer related header texts</source>
        <translation>[X] Usar cabeçalhos do cliente</translation>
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
        <translation>_STD</translation>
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
        <translation>alt.</translation>
    </message>
    <message>
        <source>and Show</source>
        <translation>e mostrar</translation>
    </message>
    <message>
        <source>basis model</source>
        <translation>modelo base</translation>
    </message>
    <message>
        <source>calculated during ...</source>
        <translation>calculada durante ...</translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation>teto</translation>
    </message>
    <message>
        <source>changed to</source>
        <translation>alterado para</translation>
    </message>
    <message>
        <source>cmin.</source>
        <translation>cmin.</translation>
    </message>
    <message>
        <source>costs</source>
        <translation>custos</translation>
    </message>
    <message>
        <source>costs per m²</source>
        <translation>custos por m²</translation>
    </message>
    <message>
        <source>days/period</source>
        <translation>dias/período</translation>
    </message>
    <message>
        <source>days/year</source>
        <translation>dias/ano</translation>
    </message>
    <message>
        <source>department</source>
        <translation>departamento</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>pavimento</translation>
    </message>
    <message>
        <source>floor type</source>
        <translation>tipo de pavimento</translation>
    </message>
    <message>
        <source>frequency profile</source>
        <translation>perfil de frequência</translation>
    </message>
    <message>
        <source>has Workplan, with IDX</source>
        <translation>tem plano de trabalho com IDX</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hora</translation>
    </message>
    <message>
        <source>hrs.</source>
        <translation>h</translation>
    </message>
    <message>
        <source>hygienic room type</source>
        <translation>tipo de sala higiénica</translation>
    </message>
    <message>
        <source>hygienic rooom type</source>
        <translation>tipo de sala higiénica</translation>
    </message>
    <message>
        <source>inventory</source>
        <translation>inventário</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>min/m²</source>
        <translation>min/m²</translation>
    </message>
    <message>
        <source>min:sec</source>
        <translation>min:seg</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mês</translation>
    </message>
    <message>
        <source>m²</source>
        <translation>m²</translation>
    </message>
    <message>
        <source>m²/hour</source>
        <translation>m²/hora</translation>
    </message>
    <message>
        <source>m²/hour:</source>
        <translation>m²/hora:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>not calculated</source>
        <translation>não calculada</translation>
    </message>
    <message>
        <source>of this</source>
        <translation>dos quais</translation>
    </message>
    <message>
        <source>outdoor</source>
        <translation>exterior</translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation>página(s)</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>unid.</translation>
    </message>
    <message>
        <source>per %1</source>
        <translation>por %1</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>por ano</translation>
    </message>
    <message>
        <source>periods/year</source>
        <translation>períodos/ano</translation>
    </message>
    <message>
        <source>person</source>
        <translation>pessoa</translation>
    </message>
    <message>
        <source>prioritized</source>
        <translation>prioritário</translation>
    </message>
    <message>
        <source>quality profile</source>
        <translation>perfil de qualidade</translation>
    </message>
    <message>
        <source>referens set to -1</source>
        <translation>referência definida como -1</translation>
    </message>
    <message>
        <source>room group</source>
        <translation>grupo de salas</translation>
    </message>
    <message>
        <source>service profile</source>
        <translation>perfil de serviço</translation>
    </message>
    <message>
        <source>suppl.time</source>
        <translation>tempo supl.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>ver. </source>
        <translation>ver. </translation>
    </message>
    <message>
        <source>w/o factor</source>
        <translation>s/fator</translation>
    </message>
    <message>
        <source>walls</source>
        <translation>paredes</translation>
    </message>
    <message>
        <source>windows</source>
        <translation>janelas</translation>
    </message>
    <message>
        <source>with factor</source>
        <translation>c/fator</translation>
    </message>
    <message>
        <source>workplan</source>
        <translation>plano de trabalho</translation>
    </message>
</context>
</TS>
