<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>  Total: %1</source>
        <translation>  Total: %1</translation>
    </message>
    <message>
        <source> %1 marked object(s)</source>
        <translation> %1 objeto(s) marcado(s)</translation>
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
        <source>% time-difference between furnish levels.</source>
        <translation type="unfinished"></translation>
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
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add  ...</source>
        <translation>&amp;Adicionar  ...</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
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
        <source>&amp;Files</source>
        <translation>&amp;Ficheiros</translation>
    </message>
    <message>
        <source>&amp;Frame On/Off</source>
        <translation>&amp;Moldura ligada/desligada</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;Next Room</source>
        <translation>Sala &amp;seguinte</translation>
    </message>
    <message>
        <source>&amp;Pan Mode</source>
        <translation>Modo de des&amp;locação</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Room</source>
        <translation>Sala &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>&amp;Imprimir ...</translation>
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
        <source>&amp;Room Info</source>
        <translation>Inf&amp;o da sala</translation>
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
        <source>&amp;Subtract Area</source>
        <translation>Subt&amp;rair área</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Zoom Mode</source>
        <translation>Modo de &amp;zoom</translation>
    </message>
    <message>
        <source>'%1' is not a valid date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' não é um número inteiro válido</translation>
    </message>
    <message>
        <source>'Period %1'</source>
        <translation>'Período %1'</translation>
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
        <source>1 month</source>
        <translation>1 mês</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semana</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 semanas</translation>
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
        <source>4 weeks</source>
        <translation>4 semanas</translation>
    </message>
    <message>
        <source>400 dpi</source>
        <translation>400 ppp</translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation>600 ppp</translation>
    </message>
    <message>
        <source>&lt;&lt; Default user &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; No connection &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; None existing &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; The object do not exists! &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A specific %1 is selected as a filter on the show griddata.&#13;
Do you want the drawing temporarily named after the selected %2?</source>
        <translation>Está selecionada uma seleção específica (%1) como filtro dos dados da grelha mostrados.&#13;
Pretende dar temporariamente ao desenho o nome da seleção (%2)?</translation>
    </message>
    <message>
        <source>AQL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Actual days/weeks/months calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual period</source>
        <translation>Período atual</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add Methods To Multiple Selected Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation type="unfinished"></translation>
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
        <source>Add object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation>Informação adicional</translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation type="unfinished"></translation>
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
        <source>All (*.*)</source>
        <translation>Todos (*.*)</translation>
    </message>
    <message>
        <source>All Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos os ficheiros (*.*)</translation>
    </message>
    <message>
        <source>Alt. or pgm.</source>
        <translation>Alt. ou pgm.</translation>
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
        <source>Alternativ Id</source>
        <translation>ID alternativo</translation>
    </message>
    <message>
        <source>Alternativ name</source>
        <translation>Nome alternativo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Angle: %1°</source>
        <translation>Ângulo: %1°</translation>
    </message>
    <message>
        <source>Applying changes ...</source>
        <translation>A aplicar alterações ...</translation>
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
        <source>Are you sure that you want to delete this ceiling element?</source>
        <translation type="unfinished"></translation>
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
        <source>Are you sure that you want to reset the text anchor on the selected object(s)?</source>
        <translation>Tem a certeza de que pretende repor a âncora de texto do(s) objeto(s) selecionado(s)?</translation>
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
        <source>Area brutto</source>
        <translation>Área bruta</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation>Área/perímetro</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Atribuir</translation>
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
        <source>Assign Symbol</source>
        <translation>Atribuir símbolo</translation>
    </message>
    <message>
        <source>Assign multiple symbols...</source>
        <translation>Atribuir vários símbolos...</translation>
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
        <source>At most %1 items can be marked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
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
        <source>Automatic accept overwriting a previous written file  -  Warning ! </source>
        <translation>Aceitar automaticamente a substituição de um ficheiro já escrito  -  Aviso ! </translation>
    </message>
    <message>
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic place PDF in customers document folder, if any. Otherwise in database folder.</source>
        <translation>Colocar automaticamente o PDF na pasta de documentos do cliente, se existir. Caso contrário, na pasta da base de dados.</translation>
    </message>
    <message>
        <source>Automatically select new room after drawing</source>
        <translation>Selecionar automaticamente a nova sala após o desenho</translation>
    </message>
    <message>
        <source>Aver daily time</source>
        <translation>Tempo médio diário</translation>
    </message>
    <message>
        <source>Average daily cost</source>
        <translation>Custo médio diário</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Tempo médio diário</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Base</translation>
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
        <source>Basis models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis work</source>
        <translation>Trabalho base</translation>
    </message>
    <message>
        <source>Basis/Trim</source>
        <translation>Base/retoque</translation>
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
        <translation>Velocidade de transmissão</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Mapa de bits</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Mapas de bits (*.bmp)</translation>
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
        <source>Building ID</source>
        <translation>ID do edifício</translation>
    </message>
    <message>
        <source>Building Name</source>
        <translation>Nome do edifício</translation>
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
        <source>CAD Options</source>
        <translation>Opções CAD</translation>
    </message>
    <message>
        <source>CAD options (Kalvora) (*.opt)</source>
        <translation>Opções CAD (Kalvora) (*.opt)</translation>
    </message>
    <message>
        <source>Calculate Scale</source>
        <translation>Calcular escala</translation>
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
        <source>Calculate new scale: Set 1st point ... (on the digitizer)</source>
        <translation>Calcular nova escala: defina o 1.º ponto ... (no digitalizador)</translation>
    </message>
    <message>
        <source>Calculate new scale: Set 2nd point ... (on the digitizer)</source>
        <translation>Calcular nova escala: defina o 2.º ponto ... (no digitalizador)</translation>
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
        <source>Calibration: Set 1st point ... (on the digitizer)</source>
        <translation>Calibração: defina o 1.º ponto ... (no digitalizador)</translation>
    </message>
    <message>
        <source>Calibration: Set 2nd point ... (on the digitizer)</source>
        <translation>Calibração: defina o 2.º ponto ... (no digitalizador)</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file "%1". %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the file.</source>
        <translation type="unfinished"></translation>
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
        <source>Ceiling id</source>
        <translation>ID do teto</translation>
    </message>
    <message>
        <source>Ceiling name</source>
        <translation>Nome do teto</translation>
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
        <source>Change Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Time Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Worktype (On Slelected Methods)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>Alterar fundo</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Alterar tipo de letra</translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>Change...</source>
        <translation>Alterar...</translation>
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
        <source>Checkmark(s) needed for acceptance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chose an action to handle the insertion of the element:</source>
        <translation type="unfinished"></translation>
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
        <source>Circumference</source>
        <translation>Perímetro</translation>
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
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation>Fechar o perfil de digitalizador selecionado</translation>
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
        <source>Column(s)</source>
        <translation>Coluna(s)</translation>
    </message>
    <message>
        <source>Column(s):</source>
        <translation>Coluna(s):</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>Porta COM</translation>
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
        <source>Comments &amp; Notes</source>
        <translation>Comentários &amp; notas</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue Dra&amp;wing</source>
        <translation>Continuar &amp;desenho</translation>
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
        <source>Copy Object Details From This Basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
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
        <source>Cost/round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost/year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counted at this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter:</source>
        <translation type="unfinished"></translation>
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
        <source>Creating Rooms from DXF</source>
        <translation>A criar salas a partir do DXF</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cts output flow control</source>
        <translation>Controlo de fluxo de saída Cts</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Atual</translation>
    </message>
    <message>
        <source>Current area</source>
        <translation>Área atual</translation>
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
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Customer Bound</source>
        <translation>Ligado ao cliente</translation>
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
        <source>Customers</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Cutting... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELETING</source>
        <translation>A ELIMINAR</translation>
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
        <source>Data Bits</source>
        <translation>Bits de dados</translation>
    </message>
    <message>
        <source>Date id  (ex. 2010-07-08)</source>
        <translation>ID da data  (ex. 2010-07-08)</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation type="unfinished"></translation>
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
        <source>Default Font List</source>
        <translation>Lista de tipos de letra predefinidos</translation>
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
        <source>Delete Section</source>
        <translation>Eliminar secção</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Departamento</translation>
    </message>
    <message>
        <source>Department A</source>
        <translation>Departamento A</translation>
    </message>
    <message>
        <source>Department B</source>
        <translation>Departamento B</translation>
    </message>
    <message>
        <source>Department C</source>
        <translation>Departamento C</translation>
    </message>
    <message>
        <source>Department D</source>
        <translation>Departamento D</translation>
    </message>
    <message>
        <source>Department E</source>
        <translation>Departamento E</translation>
    </message>
    <message>
        <source>Department F</source>
        <translation>Departamento F</translation>
    </message>
    <message>
        <source>Department G</source>
        <translation>Departamento G</translation>
    </message>
    <message>
        <source>Department H</source>
        <translation>Departamento H</translation>
    </message>
    <message>
        <source>Department I</source>
        <translation>Departamento I</translation>
    </message>
    <message>
        <source>Department J</source>
        <translation>Departamento J</translation>
    </message>
    <message>
        <source>Department Selection</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation type="unfinished"></translation>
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
        <translation>Definições do digitalizador</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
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
        <source>Division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation type="unfinished"></translation>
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
        <source>Do you want to recalculate area(s) of marked object(s)?</source>
        <translation>Pretende recalcular a(s) área(s) do(s) objeto(s) marcado(s)?</translation>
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
        <source>Don't run selection</source>
        <translation>Não executar seleção</translation>
    </message>
    <message>
        <source>Don't save category informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation>Não guardar as alterações.</translation>
    </message>
    <message>
        <source>Don't save object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't show this message again.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>Drawing name:</source>
        <translation>Nome do desenho:</translation>
    </message>
    <message>
        <source>Drawing properties</source>
        <translation>Propriedades do desenho</translation>
    </message>
    <message>
        <source>Drawing/Legend</source>
        <translation>Desenho/legenda</translation>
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
        <source>ERROR! - Column already used!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Economy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit Section</source>
        <translation>Editar secção</translation>
    </message>
    <message>
        <source>Edit Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit grid</source>
        <translation>Editar grelha</translation>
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
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Enable The Possibility To Change "Input Type"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable compression for smaller files (time-consuming)</source>
        <translation>Ativar compressão para ficheiros mais pequenos (leva tempo)</translation>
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
        <source>Error destroying all lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error finding Sample levels Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error importing.</source>
        <translation type="unfinished"></translation>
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
        <source>Error in zoom-%</source>
        <translation>Erro no zoom-%</translation>
    </message>
    <message>
        <source>Error info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading list!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error undoing!</source>
        <translation type="unfinished"></translation>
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
        <source>Even</source>
        <translation>Par</translation>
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
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation>Desenhos externos</translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation>F&amp;ormatos</translation>
    </message>
    <message>
        <source>F.L.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete value '%1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the registry file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set data for '%1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>False</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pés</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>Find Marked Section Associated Rooms</source>
        <translation>Procurar as salas associadas à secção marcada</translation>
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
        <source>Flip the background and foreground colors</source>
        <translation>Trocar as cores de fundo e de primeiro plano</translation>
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
        <source>Floor Set</source>
        <translation type="unfinished"></translation>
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
        <source>Floor id</source>
        <translation>ID do pavimento</translation>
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
        <source>Floor type</source>
        <translation>Tipo de pavimento</translation>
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
        <source>Floor_x</source>
        <translation>Pavimento</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>Controlo de fluxo</translation>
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
        <translation>Pasta</translation>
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
        <source>Font</source>
        <translation>Tipo de letra</translation>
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
        <source>For example if a drawing is deleted and the room is deleted afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FormTeams</source>
        <translation>Equipas</translation>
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
        <source>Free Text</source>
        <translation>Texto livre</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Livre:</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation type="unfinished"></translation>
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
        <source>Frequencies</source>
        <translation>Frequências</translation>
    </message>
    <message>
        <source>Frequency Profile Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Table</source>
        <translation type="unfinished"></translation>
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
        <source>Full furnished</source>
        <translation type="unfinished"></translation>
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
        <source>Future</source>
        <translation>Futuro</translation>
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
        <translation>Geral</translation>
    </message>
    <message>
        <source>Get a standard digitizer profile</source>
        <translation>Obter um perfil de digitalizador padrão</translation>
    </message>
    <message>
        <source>Graphics properties</source>
        <translation>Propriedades dos gráficos</translation>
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
        <source>Grids_x</source>
        <translation>Grelhas</translation>
    </message>
    <message>
        <source>Group item</source>
        <translation type="unfinished"></translation>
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
        <source>Grouping B</source>
        <translation>Agrupamento B</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many levels should be visible</source>
        <translation>Quantos níveis devem ficar visíveis</translation>
    </message>
    <message>
        <source>Hygiene level</source>
        <translation>Nível de higiene</translation>
    </message>
    <message>
        <source>Hygienic Levels</source>
        <translation>Níveis de higiene</translation>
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
        <source>I&amp;mport ...</source>
        <translation>I&amp;mportar ...</translation>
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
        <source>INSTA-800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSTA-800 Quality Level</source>
        <translation type="unfinished"></translation>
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
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificação</translation>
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
        <translation>Importar</translation>
    </message>
    <message>
        <source>Import Basismodel Object Details</source>
        <translation type="unfinished"></translation>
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
        <source>Import System Data</source>
        <translation>Importar dados do sistema</translation>
    </message>
    <message>
        <source>Import System Fonts</source>
        <translation>Importar tipos de letra do sistema</translation>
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
        <source>Import WorkPlan Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation>Importar dados do sistema?</translation>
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
        <translation>À frente</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Polegadas</translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include workplan</source>
        <translation>Incluir plano de trabalho</translation>
    </message>
    <message>
        <source>Incorrect object header.</source>
        <translation type="unfinished"></translation>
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
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Information!</source>
        <translation>Informação!</translation>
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
        <source>Input Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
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
        <source>Inspection select</source>
        <translation>Seleção de inspeção</translation>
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
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Internal id =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inv.</source>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid data type for '%1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation type="unfinished"></translation>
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
        <source>Inventory id</source>
        <translation>ID do inventário</translation>
    </message>
    <message>
        <source>Inventory name</source>
        <translation>Nome do inventário</translation>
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
        <source>It's not possible to assign Inactivity through current selected grid type.&#13;
Please select activity status as grid type for this assignment.</source>
        <translation>Não é possível atribuir inatividade através do tipo de grelha selecionado.&#13;
Selecione o estado de atividade como tipo de grelha para esta atribuição.</translation>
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
        <source>Kilometers</source>
        <translation>Quilómetros</translation>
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
        <source>Left button</source>
        <translation>Botão esquerdo</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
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
        <source>Level Graphics</source>
        <translation>Gráficos do nível</translation>
    </message>
    <message>
        <source>Level Names</source>
        <translation>Nomes de nível</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link References</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listview</source>
        <translation type="unfinished"></translation>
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
        <source>Loading...</source>
        <translation>A carregar...</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Manually edit the filename before the PDF is generated</source>
        <translation>Editar manualmente o nome do ficheiro antes de gerar o PDF</translation>
    </message>
    <message>
        <source>Manually entered time data for one or more furnish levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marca</translation>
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
        <source>Measure unit:</source>
        <translation>Unidade de medida:</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Metros</translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methods</source>
        <translation type="unfinished"></translation>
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
        <source>Missing Layout or Reportdrawing property</source>
        <translation>Falta o layout ou o desenho do relatório</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Modify - The file can be modified in PDF-writable software.</source>
        <translation>Modificar - O ficheiro pode ser alterado em software que escreva PDF.</translation>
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
        <source>More...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>Rato por cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move in front of drawing</source>
        <translation>Mover para a frente do desenho</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiselect</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Impurities</source>
        <translation type="unfinished"></translation>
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
        <source>NIR Risc Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Risc Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Room Status Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR hygiene profile</source>
        <translation>Perfil de higiene NIR</translation>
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
        <source>Name:</source>
        <translation type="unfinished"></translation>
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
        <translation>Novo tipo de letra</translation>
    </message>
    <message>
        <source>New Section</source>
        <translation>Nova secção</translation>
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
        <source>Next</source>
        <translation>Seguinte</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Alignment</source>
        <translation>Sem alinhamento</translation>
    </message>
    <message>
        <source>No frame</source>
        <translation>Sem moldura</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation>Sem inspeção</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation>Não foi possível criar salas: selecione na árvore o nível em que as salas ficam.</translation>
    </message>
    <message>
        <source>Non Specific Text Info</source>
        <translation>Info de texto não específica</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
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
        <source>Normal furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not counted at this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not default font!</source>
        <translation>Não é o tipo de letra predefinido!</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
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
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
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
        <source>Object could not be inserted here!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object selection</source>
        <translation>Seleção de objeto</translation>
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
        <translation>Tipo de objeto</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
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
        <source>Opens the Print Preview window</source>
        <translation>Abre a janela de pré-visualização</translation>
    </message>
    <message>
        <source>Operation not allowed on sorted list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations with daily frequencies, will be executed in these periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Scale</source>
        <translation>Outra escala</translation>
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
        <source>Outdoor id</source>
        <translation>ID do exterior</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over:</source>
        <translation type="unfinished"></translation>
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
        <source>Parameter texts and standard values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paridade</translation>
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
        <translation>Período %1</translation>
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
        <source>Period Of Validity</source>
        <translation>Período de validade</translation>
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
        <translation>Período</translation>
    </message>
    <message>
        <source>Periodic 1</source>
        <translation>Periódico 1</translation>
    </message>
    <message>
        <source>Periodic 2</source>
        <translation>Periódico 2</translation>
    </message>
    <message>
        <source>Periodic/Spring</source>
        <translation>Periódico/limpeza geral</translation>
    </message>
    <message>
        <source>Periodic/Spring cleaning</source>
        <translation type="unfinished"></translation>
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
        <translation>Códigos pgm.</translation>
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
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation>Introduza o tamanho "real" de uma parte dos gráficos do nível&#13;
e, em seguida, indique-a no ecrã (esquerda/direita ou cima/baixo)</translation>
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
        <source>Point at a row with the mouse and press the puck button that shall do it.</source>
        <translation>Aponte para uma linha com o rato e prima o botão do cursor que a deve executar.</translation>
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
        <source>Preparing data...    Please wait....</source>
        <translation type="unfinished"></translation>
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
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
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
        <source>Printable - It is possible to print the PDF-file.</source>
        <translation>Imprimível - É possível imprimir o ficheiro PDF.</translation>
    </message>
    <message>
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation>Impresso com o Kalvora, ver. # da Brinlow</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints drawings</source>
        <translation>Imprime os desenhos</translation>
    </message>
    <message>
        <source>Prioritizing Task(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation>Percentagem</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profissional</translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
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
        <source>Program type</source>
        <translation>Tipo de programa</translation>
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
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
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
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Quality Profile</source>
        <translation>Perfil de qualidade</translation>
    </message>
    <message>
        <source>Quality Profile Connection</source>
        <translation type="unfinished"></translation>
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
        <source>Question</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading ... %1</source>
        <translation>A ler ... %1</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate level on assign/unassign</source>
        <translation>Recalcular o nível ao atribuir/remover</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation>Repor predefinição</translation>
    </message>
    <message>
        <source>Recent/Present</source>
        <translation>Recentes/atuais</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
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
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove grid of the selected type from the rooms clicked on by the brush.</source>
        <translation>Remover a grelha do tipo selecionado das salas clicadas com o pincel.</translation>
    </message>
    <message>
        <source>Remove selection of specific workplans.</source>
        <translation>Remover a seleção de planos de trabalho específicos.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace all elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation>Nome do relatório</translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset colors to DXF</source>
        <translation>Repor as cores do DXF</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result field</source>
        <translation type="unfinished"></translation>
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
        <source>Right button</source>
        <translation>Botão direito</translation>
    </message>
    <message>
        <source>Risc Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Sala</translation>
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
        <source>Room Groups</source>
        <translation>Grupos de salas</translation>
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
        <source>Room Size</source>
        <translation>Tamanho da sala</translation>
    </message>
    <message>
        <source>Room Text Layous</source>
        <translation>Layouts de texto de sala</translation>
    </message>
    <message>
        <source>Room Texts.....</source>
        <translation>Textos de sala.....</translation>
    </message>
    <message>
        <source>Room drawing texts</source>
        <translation>Textos do desenho da sala</translation>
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
        <source>Room texts</source>
        <translation>Textos de sala</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms Selected For Inspection / Inspected</source>
        <translation>Salas selecionadas para inspeção / inspecionadas</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Rotated (not advisable)</source>
        <translation>Rodado (não recomendado)</translation>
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
        <source>Run selection</source>
        <translation>Executar seleção</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S/C</source>
        <translation>S/C</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save To QuickRef</source>
        <translation type="unfinished"></translation>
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
        <translation>Escala</translation>
    </message>
    <message>
        <source>Scale 1:XXX  (25-5000)</source>
        <translation>Escala 1:XXX  (25-5000)</translation>
    </message>
    <message>
        <source>Scale Drawing</source>
        <translation>Escalar desenho</translation>
    </message>
    <message>
        <source>Scale Level Graphics</source>
        <translation>Escalar os gráficos do nível</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search value is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section Layouts</source>
        <translation>Layouts de secção</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Assistant(s)</source>
        <translation>Selecionar assistente(s)</translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>Select a destination directory</source>
        <translation>Selecione uma pasta de destino</translation>
    </message>
    <message>
        <source>Select a filename format</source>
        <translation>Selecione um formato de nome de ficheiro</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation>Selecione um tipo de objeto:</translation>
    </message>
    <message>
        <source>Select search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select sub type to gridtype</source>
        <translation>Selecionar subtipo do tipo de grelha</translation>
    </message>
    <message>
        <source>Select the checkmark(s) needed for acceptance:</source>
        <translation type="unfinished"></translation>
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
        <source>Select workplans</source>
        <translation>Selecionar planos de trabalho</translation>
    </message>
    <message>
        <source>Selected Worktype and Cleaning Round</source>
        <translation>Tipo de trabalho e ronda de limpeza selecionados</translation>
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
        <translation>Sala(s) selecionada(s) (no desenho)</translation>
    </message>
    <message>
        <source>Selection Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Enviar para trás</translation>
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
        <source>Service</source>
        <translation>Serviço</translation>
    </message>
    <message>
        <source>Service Profile</source>
        <translation>Perfil de serviço</translation>
    </message>
    <message>
        <source>Service Profile Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Profile(s)</source>
        <translation>Perfil de serviço (um ou vários)</translation>
    </message>
    <message>
        <source>Service id</source>
        <translation>ID do serviço</translation>
    </message>
    <message>
        <source>Service name</source>
        <translation>Nome do serviço</translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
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
        <source>Settings</source>
        <translation>Definições</translation>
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
        <source>Short name</source>
        <translation>Nome abreviado</translation>
    </message>
    <message>
        <source>Short/Column Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show ID</source>
        <translation>Mostrar ID</translation>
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
        <source>Show Time/Costs As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all tasks</source>
        <translation type="unfinished"></translation>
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
        <source>Show grid</source>
        <translation>Mostrar grelha</translation>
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
        <source>Show mode</source>
        <translation>Modo de apresentação</translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show syncronization folder</source>
        <translation>Mostrar pasta de sincronização</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show used / all</source>
        <translation>Mostrar usados / todos</translation>
    </message>
    <message>
        <source>Shown data:</source>
        <translation>Dados mostrados:</translation>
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
        <source>Simple calculation data, minutes</source>
        <translation type="unfinished"></translation>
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
        <source>Software (Xon/Xoff)</source>
        <translation>Software (Xon/Xoff)</translation>
    </message>
    <message>
        <source>Some</source>
        <translation>Alguns</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific For %1</source>
        <translation>Específico para %1</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Limpeza geral</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Limpeza geral</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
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
        <source>Std.Font</source>
        <translation>Tipo de letra padrão</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Bits de paragem</translation>
    </message>
    <message>
        <source>Stratification Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>Subtipo</translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation type="unfinished"></translation>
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
        <source>Supplementary Time Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supplementary time</source>
        <translation>Tempo suplementar</translation>
    </message>
    <message>
        <source>Surface Soil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>System data file is missing !</source>
        <translation>Falta o ficheiro de dados do sistema!</translation>
    </message>
    <message>
        <source>System relation</source>
        <translation>Relação com o sistema</translation>
    </message>
    <message>
        <source>System sheet</source>
        <translation type="unfinished"></translation>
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
        <source>Teams</source>
        <translation>Equipas</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation>Nome temporário segundo a seleção específica?</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teste</translation>
    </message>
    <message>
        <source>Test of the digitizer settings</source>
        <translation>Teste das definições do digitalizador</translation>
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
        <translation>Layout de texto</translation>
    </message>
    <message>
        <source>Text Layouts</source>
        <translation>Layouts de texto</translation>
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
        <source>The Layout is missing, select one from the list.</source>
        <translation>Falta o layout; selecione um da lista.</translation>
    </message>
    <message>
        <source>The Name must not be empty!</source>
        <translation>O nome não pode estar vazio!</translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change cannot be undone while data are being stored.&#13;
Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The element already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The error can occur when an owner of an object is deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font "%1" cannot be deleted: the room text "%2" of "%3" uses it.</source>
        <translation>Não é possível eliminar o tipo de letra "%1": o texto de sala "%2" de "%3" utiliza-o.</translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The layer the next assigned symbols is placed on.</source>
        <translation>Camada em que os próximos símbolos atribuídos são colocados.</translation>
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
        <translation type="unfinished"></translation>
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
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation>Não é possível eliminar o layout de secção "%1": a secção "%2" utiliza-o.</translation>
    </message>
    <message>
        <source>The size of the symbols on assigning them to rooms.</source>
        <translation>Tamanho dos símbolos ao atribuí-los às salas.</translation>
    </message>
    <message>
        <source>The user index exists!</source>
        <translation type="unfinished"></translation>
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
        <translation>Não está definido nenhum tipo de letra predefinido!</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Tho. Floor Days</source>
        <translation>Dias pavimento a fundo</translation>
    </message>
    <message>
        <source>Tho. Inv. Days</source>
        <translation>Dias inv. a fundo</translation>
    </message>
    <message>
        <source>Thorough
Days</source>
        <translation>Dias a
fundo</translation>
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
        <source>Thorough_x</source>
        <translation>A fundo</translation>
    </message>
    <message>
        <source>Thourogh work on: (NOT YET IMPLEMENTED)</source>
        <translation>Trabalho a fundo em: (AINDA NÃO IMPLEMENTADO)</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time details</source>
        <translation>Detalhes do tempo</translation>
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
        <source>Time/round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time/year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Basismodel:</source>
        <translation type="unfinished"></translation>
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
        <source>To back</source>
        <translation>Para trás</translation>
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
        <source>Toggle</source>
        <translation>Alternar</translation>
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
        <source>Transparent background color</source>
        <translation>Cor de fundo transparente</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Retoque</translation>
    </message>
    <message>
        <source>Trim Round</source>
        <translation>Ronda de retoque</translation>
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
        <source>Trim-1 ID</source>
        <translation>ID Retoque-1</translation>
    </message>
    <message>
        <source>Trim-1 Name</source>
        <translation>Nome Retoque-1</translation>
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
        <source>Trim_x</source>
        <translation>Retoque</translation>
    </message>
    <message>
        <source>True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn layers on and off for visibility</source>
        <translation>Ativar e desativar camadas para a visibilidade</translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation>Tipo de escalamento</translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unique id  (auto generated)</source>
        <translation>ID único  (gerado automaticamente)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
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
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Unknown ref., could not add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation type="unfinished"></translation>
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
        <source>Use this as a standard method for the object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used/all</source>
        <translation>Usados/todos</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definido pelo utilizador</translation>
    </message>
    <message>
        <source>User index exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User index:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User is NOT ALLOWED to make changes to data</source>
        <translation>O utilizador NÃO TEM PERMISSÃO para alterar dados</translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation type="unfinished"></translation>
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
        <source>View</source>
        <translation>Ver</translation>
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
        <source>Visible &amp;Grid</source>
        <translation>&amp;Grelha visível</translation>
    </message>
    <message>
        <source>Visible G&amp;uidelines</source>
        <translation>G&amp;uias visíveis</translation>
    </message>
    <message>
        <source>Visible Levels</source>
        <translation>Níveis visíveis</translation>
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
        <source>Vol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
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
        <source>Wall Percentage</source>
        <translation>Percentagem de parede</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation type="unfinished"></translation>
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
        <source>Wall name</source>
        <translation>Nome da parede</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waste/Dust/Stains</source>
        <translation type="unfinished"></translation>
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
        <source>Weekplanning display mode</source>
        <translation>Modo de apresentação do planeamento semanal</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Largura (mm)</translation>
    </message>
    <message>
        <source>Win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win.</source>
        <translation>Jan.</translation>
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
        <source>Window Percentage</source>
        <translation>Percentagem de janela</translation>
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
        <source>Window cleaning related data and parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window id</source>
        <translation>ID da janela</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>Nome da janela</translation>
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
        <source>WorkType</source>
        <translation>Tipo de trabalho</translation>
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
        <source>Workplan(s)</source>
        <translation>Plano(s) de trabalho</translation>
    </message>
    <message>
        <source>Workstate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worktype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worktype Filter Selection</source>
        <translation>Seleção do filtro de tipo de trabalho</translation>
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
        <source>XXX</source>
        <translation type="unfinished"></translation>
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
        <source>Y coordinates</source>
        <translation>Coordenadas Y</translation>
    </message>
    <message>
        <source>Y-value (cm)</source>
        <translation>Valor Y (cm)</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Jardas</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can only see data, not save any changed.</source>
        <translation type="unfinished"></translation>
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
        <source>You must select ''Show All'' tasks, before&#13;
you change change/modify tasks or methods</source>
        <translation type="unfinished"></translation>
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
        <source>[Active]</source>
        <translation>[Ativo]</translation>
    </message>
    <message>
        <source>[B]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Enter search string here]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Hidden]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Inactive]</source>
        <translation>[Inativo]</translation>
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
        <translation>[Bloqueado]</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Nenhum]</translation>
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
        <source>[Read]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Recent used]</source>
        <translation>[Usados recentemente]</translation>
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
        <translation>[Padrão]</translation>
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
        <translation>[Desbloqueado]</translation>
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
        <translation>alt.</translation>
    </message>
    <message>
        <source>and Show</source>
        <translation>e mostrar</translation>
    </message>
    <message>
        <source>and expanding data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>basis model</source>
        <translation>modelo base</translation>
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
        <source>department</source>
        <translation>departamento</translation>
    </message>
    <message>
        <source>floor type</source>
        <translation>tipo de pavimento</translation>
    </message>
    <message>
        <source>hour</source>
        <translation type="unfinished"></translation>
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
        <source>min/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation type="unfinished"></translation>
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
        <source>room group</source>
        <translation>grupo de salas</translation>
    </message>
    <message>
        <source>service profile</source>
        <translation>perfil de serviço</translation>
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
    <message>
        <source>workplan</source>
        <translation>plano de trabalho</translation>
    </message>
</context>
</TS>
