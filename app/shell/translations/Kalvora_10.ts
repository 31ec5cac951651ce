<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation> No se encontró ningún controlador TabCon ...</translation>
    </message>
    <message>
        <source> No Tablet connected ...</source>
        <translation> No hay ninguna tableta conectada ...</translation>
    </message>
    <message>
        <source> No WinTab32 Driver found ...</source>
        <translation> No se encontró ningún controlador WinTab32 ...</translation>
    </message>
    <message>
        <source>!! OBS OBS OBS !!&#13;
&#13;
You have marked a background graphics file. &#13;
&#13;
Are you sure that you want to delete this graphics file from your background?</source>
        <translation>!! ATENCIÓN ATENCIÓN ATENCIÓN !!&#13;
&#13;
Ha marcado un archivo de gráficos de fondo. &#13;
&#13;
¿Seguro que desea eliminar este archivo de gráficos del fondo?</translation>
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
        <translation>&amp;Añadir  ...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Closex</source>
        <translation>&amp;Cerrar</translation>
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
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Enable/disable selected layer(s)</source>
        <translation>A&amp;ctivar/desactivar la(s) capa(s) seleccionada(s)</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Archivos</translation>
    </message>
    <message>
        <source>&amp;Frame On/Off</source>
        <translation>&amp;Marco sí/no</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Índi&amp;ce</translation>
    </message>
    <message>
        <source>&amp;Next Room</source>
        <translation>Sala &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Pan Mode</source>
        <translation>&amp;Modo de desplazamiento</translation>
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
        <translation>Re&amp;stablecer calibración</translation>
    </message>
    <message>
        <source>&amp;Reset Fixpoint</source>
        <translation>Re&amp;stablecer punto fijo</translation>
    </message>
    <message>
        <source>&amp;Room Info</source>
        <translation>Info de la &amp;sala</translation>
    </message>
    <message>
        <source>&amp;Set Calibration</source>
        <translation>Fija&amp;r calibración</translation>
    </message>
    <message>
        <source>&amp;Set Fixpoint</source>
        <translation>Fija&amp;r punto fijo</translation>
    </message>
    <message>
        <source>&amp;Subtract Area</source>
        <translation>&amp;Restar área</translation>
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
        <translation>'%1' no es un número entero válido</translation>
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
        <translation>(Si los hay)  Plan(es) de trabajo/departamento(s) específico(s)</translation>
    </message>
    <message>
        <source>(If any) Specific selection, type 1 - Change report name on report?</source>
        <translation>(Si la hay) Selección específica, tipo 1 - ¿Cambiar el nombre en el informe?</translation>
    </message>
    <message>
        <source>(If any) Specific selection, type 2 - Change report name on report?</source>
        <translation>(Si la hay) Selección específica, tipo 2 - ¿Cambiar el nombre en el informe?</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mes</translation>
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
        <translation>Hay una selección específica (%1) elegida como filtro de los datos de cuadrícula mostrados.&#13;
¿Desea nombrar temporalmente el dibujo según la selección (%2)?</translation>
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
        <translation>Activo</translation>
    </message>
    <message>
        <source>Actual days/weeks/months calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual period</source>
        <translation>Período actual</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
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
        <translation>Información adicional</translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinear a la derecha</translation>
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
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Alt. or pgm.</source>
        <translation>Alt. o pgm.</translation>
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
        <translation>Nombre alternativo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Angle: %1°</source>
        <translation>Ángulo: %1°</translation>
    </message>
    <message>
        <source>Applying changes ...</source>
        <translation>Aplicando cambios ...</translation>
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
        <translation>¿Seguro que desea eliminar los datos de dibujo (textos incluidos) de todos los niveles seleccionados en el árbol principal?&#13;
Las "salas" afectadas aparecen marcadas en gris en el dibujo.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the graphics, marked on the drawing tabsheet?</source>
        <translation>¿Seguro que desea eliminar los gráficos marcados en la pestaña del dibujo?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the texts from the selected object(s)?</source>
        <translation>¿Seguro que desea eliminar los textos del objeto u objetos seleccionados?</translation>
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
        <translation>¿Seguro que desea eliminar este objeto&#13;
y sus elementos asociados?</translation>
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
        <translation>¿Seguro que desea restablecer el anclaje del texto del objeto u objetos seleccionados?</translation>
    </message>
    <message>
        <source>Are you sure you want to create room drawings &#13;
from DXF layer:</source>
        <translation>¿Seguro que desea crear dibujos de salas &#13;
a partir de la capa DXF:</translation>
    </message>
    <message>
        <source>Are you sure you want to reload current selected file?</source>
        <translation>¿Seguro que desea volver a cargar el archivo seleccionado?</translation>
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
        <translation>Área neta</translation>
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
        <translation>Asignar</translation>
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
        <translation>Asignar símbolo</translation>
    </message>
    <message>
        <source>Assign multiple symbols...</source>
        <translation>Asignar varios símbolos...</translation>
    </message>
    <message>
        <source>Assign selected grid to the rooms clicked on by the brush.</source>
        <translation>Asignar la cuadrícula seleccionada a las salas en que se hace clic con el pincel.</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation>Asignar el símbolo seleccionado a una sala</translation>
    </message>
    <message>
        <source>Assigned workplans</source>
        <translation>Planes de trabajo asignados</translation>
    </message>
    <message>
        <source>Assigned:</source>
        <translation>Asignado:</translation>
    </message>
    <message>
        <source>Assigning</source>
        <translation>Asignando</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Asignación</translation>
    </message>
    <message>
        <source>Assignment Error!</source>
        <translation>¡Error de asignación!</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Asistente</translation>
    </message>
    <message>
        <source>Assistant ID</source>
        <translation>ID del asistente</translation>
    </message>
    <message>
        <source>Assistant Name</source>
        <translation>Nombre del asistente</translation>
    </message>
    <message>
        <source>Assistant(s)</source>
        <translation>Asistente(s)</translation>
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
        <translation>Aceptar automáticamente sobrescribir un archivo escrito antes  -  ¡Atención! </translation>
    </message>
    <message>
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic place PDF in customers document folder, if any. Otherwise in database folder.</source>
        <translation>Colocar automáticamente el PDF en la carpeta de documentos del cliente, si existe. Si no, en la carpeta de la base de datos.</translation>
    </message>
    <message>
        <source>Automatically select new room after drawing</source>
        <translation>Seleccionar automáticamente la nueva sala después del dibujo</translation>
    </message>
    <message>
        <source>Aver daily time</source>
        <translation>Tiempo medio diario</translation>
    </message>
    <message>
        <source>Average daily cost</source>
        <translation>Coste medio diario</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Tiempo medio diario</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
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
        <translation>Modelo base (uno o varios)</translation>
    </message>
    <message>
        <source>Basis models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis work</source>
        <translation>Trabajo base</translation>
    </message>
    <message>
        <source>Basis/Trim</source>
        <translation>Base/repaso</translation>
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
        <translation>Velocidad en baudios</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Detrás</translation>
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
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Bold single</source>
        <translation>Simple en negrita</translation>
    </message>
    <message>
        <source>Both basis and trim work</source>
        <translation>Trabajo base y de repaso</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Edificio</translation>
    </message>
    <message>
        <source>Building ID</source>
        <translation>ID del edificio</translation>
    </message>
    <message>
        <source>Building Name</source>
        <translation>Nombre del edificio</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Botón</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Botón %1</translation>
    </message>
    <message>
        <source>CAD Options</source>
        <translation>Opciones CAD</translation>
    </message>
    <message>
        <source>CAD options (Kalvora) (*.opt)</source>
        <translation>Opciones CAD (Kalvora) (*.opt)</translation>
    </message>
    <message>
        <source>Calculate Scale</source>
        <translation>Calcular escala</translation>
    </message>
    <message>
        <source>Calculate length: Set 1st point ...</source>
        <translation>Calcular longitud: fije el 1.er punto ...</translation>
    </message>
    <message>
        <source>Calculate length: Set next point ...</source>
        <translation>Calcular longitud: fije el punto siguiente ...</translation>
    </message>
    <message>
        <source>Calculate new scale: Set 1st point ... (on the digitizer)</source>
        <translation>Calcular nueva escala: fije el 1.er punto ... (en el digitalizador)</translation>
    </message>
    <message>
        <source>Calculate new scale: Set 2nd point ... (on the digitizer)</source>
        <translation>Calcular nueva escala: fije el 2.º punto ... (en el digitalizador)</translation>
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
        <translation>Calibración: fije el 1.er punto ... (en el digitalizador)</translation>
    </message>
    <message>
        <source>Calibration: Set 2nd point ... (on the digitizer)</source>
        <translation>Calibración: fije el 2.º punto ... (en el digitalizador)</translation>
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
        <translation>Techo</translation>
    </message>
    <message>
        <source>Ceiling Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceiling id</source>
        <translation>ID del techo</translation>
    </message>
    <message>
        <source>Ceiling name</source>
        <translation>Nombre del techo</translation>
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
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation>Cambiar fondo</translation>
    </message>
    <message>
        <source>Change Color(s) A&amp;utomatically</source>
        <translation>Cambiar color(es) a&amp;utomáticamente</translation>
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
        <translation>Cambiar fondo</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Cambiar fuente</translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change show mode</source>
        <translation>Cambiar modo de presentación</translation>
    </message>
    <message>
        <source>Change text info on rooms, not within&#13;
the scope of a "Specific" selection below.</source>
        <translation>Cambiar la info de texto de las salas fuera&#13;
del alcance de una selección "específica" de abajo.</translation>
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
        <translation>Cambiar...</translation>
    </message>
    <message>
        <source>Changing drawing area(s) ...</source>
        <translation>Cambio del área o áreas del dibujo ...</translation>
    </message>
    <message>
        <source>Changing drawing quality ...</source>
        <translation>Cambio de la calidad del dibujo ...</translation>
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
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Cleaning Days</source>
        <translation>Días de limpieza</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation>Ronda de limpieza</translation>
    </message>
    <message>
        <source>Cleaning days</source>
        <translation>Días de limpieza</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation>Cerrar el perfil de digitalizador seleccionado</translation>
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
        <translation>Color</translation>
    </message>
    <message>
        <source>Color Assignment (Automatic)</source>
        <translation>Asignación de colores (automática)</translation>
    </message>
    <message>
        <source>Color On/Off</source>
        <translation>Color sí/no</translation>
    </message>
    <message>
        <source>Color Range - From Selected To Bottom Item</source>
        <translation>Gama de colores - del seleccionado al último elemento</translation>
    </message>
    <message>
        <source>Color Range - From Top Item To Bottom Item</source>
        <translation>Gama de colores - del primer al último elemento</translation>
    </message>
    <message>
        <source>Color Range - From Top Item To Selected</source>
        <translation>Gama de colores - del primer elemento al seleccionado</translation>
    </message>
    <message>
        <source>Color Range - From Top Item, Via Selected (Reference Point), To Bottom Item</source>
        <translation>Gama de colores - del primer elemento, pasando por el seleccionado (punto de referencia), al último</translation>
    </message>
    <message>
        <source>Colors (F/B)</source>
        <translation>Colores (P/F)</translation>
    </message>
    <message>
        <source>Column(s)</source>
        <translation>Columna(s)</translation>
    </message>
    <message>
        <source>Column(s):</source>
        <translation>Columna(s):</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>Puerto COM</translation>
    </message>
    <message>
        <source>Comma count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Comment/Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments &amp; Notes</source>
        <translation>Comentarios &amp; notas</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue Dra&amp;wing</source>
        <translation>Continuar &amp;dibujo</translation>
    </message>
    <message>
        <source>Copy - Marked text in PDF-reader can be copied to clipboard.</source>
        <translation>Copiar - El texto marcado en el lector de PDF se puede copiar al portapapeles.</translation>
    </message>
    <message>
        <source>Copy Drawing To Level</source>
        <translation>Copiar dibujo al nivel</translation>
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
        <translation>Coste</translation>
    </message>
    <message>
        <source>Cost, basis</source>
        <translation>Coste, base</translation>
    </message>
    <message>
        <source>Cost, total</source>
        <translation>Coste, total</translation>
    </message>
    <message>
        <source>Cost, trim</source>
        <translation>Coste, repaso</translation>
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
        <translation>Crear nueva sala</translation>
    </message>
    <message>
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation>Crear salas con dibujo a partir de la capa DXF activa con "polilíneas cerradas"</translation>
    </message>
    <message>
        <source>CreateNewLevel</source>
        <translation>Crear nuevo nivel</translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation>Creación de salas a partir del DXF</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cts output flow control</source>
        <translation>Control de flujo de salida Cts</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Current area</source>
        <translation>Área actual</translation>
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
        <translation>Vinculado al cliente</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>ID del cliente</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Nombre del cliente</translation>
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
        <translation>ELIMINACIÓN</translation>
    </message>
    <message>
        <source>DELETING BACKGROUND GRAPHICS FILE</source>
        <translation>ELIMINACIÓN DEL ARCHIVO DE GRÁFICOS DE FONDO</translation>
    </message>
    <message>
        <source>DELETING MAINTREE MARKED RELATED GRAPHICS</source>
        <translation>ELIMINACIÓN DE LOS GRÁFICOS DE LOS NIVELES MARCADOS EN EL ÁRBOL PRINCIPAL</translation>
    </message>
    <message>
        <source>DXF drawing (*.DXF)</source>
        <translation>Dibujo DXF (*.DXF)</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Bits de datos</translation>
    </message>
    <message>
        <source>Date id  (ex. 2010-07-08)</source>
        <translation>ID de fecha  (ej. 2010-07-08)</translation>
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
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Default Font List</source>
        <translation>Lista de fuentes predeterminadas</translation>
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
        <translation>Eliminar sección</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting Marked Graphics</source>
        <translation>Eliminación de los gráficos marcados</translation>
    </message>
    <message>
        <source>Deleting object?</source>
        <translation>¿Eliminar objeto?</translation>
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
        <translation>Descripción</translation>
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
        <translation>Asignación de botones del digitalizador</translation>
    </message>
    <message>
        <source>Digitizer profile ID-number</source>
        <translation>Número de ID del perfil de digitalizador</translation>
    </message>
    <message>
        <source>Digitizer profile name (dobble-click to select a standard digitizer profile)</source>
        <translation>Nombre del perfil de digitalizador (doble clic para seleccionar un perfil estándar)</translation>
    </message>
    <message>
        <source>Digitizer settings</source>
        <translation>Configuración del digitalizador</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Display Format</source>
        <translation>Formato de presentación</translation>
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
        <translation>¿Desea aplicar los cambios a las salas marcadas?</translation>
    </message>
    <message>
        <source>Do you want to assign symbols to all marked rooms?</source>
        <translation>¿Desea asignar símbolos a todas las salas marcadas?</translation>
    </message>
    <message>
        <source>Do you want to change %1 marked object(s) to: %2?</source>
        <translation>¿Desea cambiar %1 objeto(s) marcado(s) a: %2?</translation>
    </message>
    <message>
        <source>Do you want to recalculate area(s) of marked object(s)?</source>
        <translation>¿Desea recalcular el área o áreas del objeto u objetos marcados?</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation>Acoplar</translation>
    </message>
    <message>
        <source>Dock Beside Main Tree</source>
        <translation>Acoplar junto al árbol principal</translation>
    </message>
    <message>
        <source>Dock Left Of Drawing</source>
        <translation>Acoplar a la izquierda del dibujo</translation>
    </message>
    <message>
        <source>Dock Right Of Drawing</source>
        <translation>Acoplar a la derecha del dibujo</translation>
    </message>
    <message>
        <source>Dock again</source>
        <translation>Volver a acoplar</translation>
    </message>
    <message>
        <source>Don't run selection</source>
        <translation>No ejecutar selección</translation>
    </message>
    <message>
        <source>Don't save category informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation>No guardar los cambios.</translation>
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
        <translation>N.º de puerta</translation>
    </message>
    <message>
        <source>Double line</source>
        <translation>Línea doble</translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Draw &amp;Lines</source>
        <translation>Dibujar lí&amp;neas</translation>
    </message>
    <message>
        <source>Draw &amp;Walls</source>
        <translation>&amp;Dibujar paredes</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Drawing Tools</source>
        <translation>Herramientas de dibujo</translation>
    </message>
    <message>
        <source>Drawing name:</source>
        <translation>Nombre del dibujo:</translation>
    </message>
    <message>
        <source>Drawing properties</source>
        <translation>Propiedades del dibujo</translation>
    </message>
    <message>
        <source>Drawing/Legend</source>
        <translation>Dibujo/leyenda</translation>
    </message>
    <message>
        <source>Dsr output flow control</source>
        <translation>Control de flujo de salida Dsr</translation>
    </message>
    <message>
        <source>Dtr input flow control</source>
        <translation>Control de flujo de entrada Dtr</translation>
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
        <translation>Editar sección</translation>
    </message>
    <message>
        <source>Edit Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit grid</source>
        <translation>Editar cuadrícula</translation>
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
        <translation>Activar</translation>
    </message>
    <message>
        <source>Enable The Possibility To Change "Input Type"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable compression for smaller files (time-consuming)</source>
        <translation>Activar la compresión para archivos más pequeños (lleva tiempo)</translation>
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
        <translation>Introduzca el nombre</translation>
    </message>
    <message>
        <source>Enter search text here...</source>
        <translation>Introduzca aquí el texto de búsqueda...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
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
        <translation>Error en la longitud calculada</translation>
    </message>
    <message>
        <source>Error in scale</source>
        <translation>Error en la escala</translation>
    </message>
    <message>
        <source>Error in section</source>
        <translation>Error en la sección</translation>
    </message>
    <message>
        <source>Error in zoom-%</source>
        <translation>Error en el zoom-%</translation>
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
        <translation>¡Error!</translation>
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
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>Exclude workplan</source>
        <translation>Excluir plan de trabajo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Export CAD Options</source>
        <translation>Exportar opciones CAD</translation>
    </message>
    <message>
        <source>Export CAD Options...</source>
        <translation>Exportar opciones CAD...</translation>
    </message>
    <message>
        <source>Export CAD options</source>
        <translation>Exportar opciones CAD</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation>Dibujos externos</translation>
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
        <translation>Pies</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Find Marked Section Associated Rooms</source>
        <translation>Buscar las salas asociadas a la sección marcada</translation>
    </message>
    <message>
        <source>Fixpoint: Set 1st point ... (on the screen)</source>
        <translation>Punto fijo: fije el 1.er punto ... (en la pantalla)</translation>
    </message>
    <message>
        <source>Fixpoint: Set 2nd point ... (on the digitizer)</source>
        <translation>Punto fijo: fije el 2.º punto ... (en el digitalizador)</translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation>Intercambiar los colores de fondo y de primer plano</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>Floor ID</source>
        <translation>ID de la planta</translation>
    </message>
    <message>
        <source>Floor ID(s)</source>
        <translation>ID(s) de la planta</translation>
    </message>
    <message>
        <source>Floor Name</source>
        <translation>Nombre de la planta</translation>
    </message>
    <message>
        <source>Floor Name(s)</source>
        <translation>Nombre(s) de la planta</translation>
    </message>
    <message>
        <source>Floor Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor Type</source>
        <translation>Tipo de suelo</translation>
    </message>
    <message>
        <source>Floor Type(s)</source>
        <translation>Tipo(s) de suelo</translation>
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
        <translation>ID del suelo</translation>
    </message>
    <message>
        <source>Floor methods</source>
        <translation>Métodos de suelo</translation>
    </message>
    <message>
        <source>Floor name</source>
        <translation>Nombre del suelo</translation>
    </message>
    <message>
        <source>Floor type</source>
        <translation>Tipo de suelo</translation>
    </message>
    <message>
        <source>Floor type id</source>
        <translation>ID del tipo de suelo</translation>
    </message>
    <message>
        <source>Floor type name</source>
        <translation>Nombre del tipo de suelo</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>Control de flujo</translation>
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
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Folder do NOT exist !!!</source>
        <translation>¡¡¡La carpeta NO existe!!!</translation>
    </message>
    <message>
        <source>Folder is existing and OK</source>
        <translation>La carpeta existe y es correcta</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Fonts.....</source>
        <translation>Fuentes.....</translation>
    </message>
    <message>
        <source>For example if a drawing is deleted and the room is deleted afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FormTeams</source>
        <translation>Equipos</translation>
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
        <translation>Marco</translation>
    </message>
    <message>
        <source>Frame color</source>
        <translation>Color del marco</translation>
    </message>
    <message>
        <source>Frame style</source>
        <translation>Estilo del marco</translation>
    </message>
    <message>
        <source>Frame thikness</source>
        <translation>Grosor del marco</translation>
    </message>
    <message>
        <source>Frame width</source>
        <translation>Anchura del marco</translation>
    </message>
    <message>
        <source>Free Text</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Libre:</translation>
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
        <translation>Frecuencias</translation>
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
        <translation>Perfil de frecuencia</translation>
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
        <translation>General</translation>
    </message>
    <message>
        <source>Get a standard digitizer profile</source>
        <translation>Obtener un perfil de digitalizador estándar</translation>
    </message>
    <message>
        <source>Graphics properties</source>
        <translation>Propiedades de los gráficos</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Grid Type</source>
        <translation>Tipo de cuadrícula</translation>
    </message>
    <message>
        <source>Grid size %1</source>
        <translation>Tamaño de la cuadrícula %1</translation>
    </message>
    <message>
        <source>Grids_x</source>
        <translation>Cuadrículas</translation>
    </message>
    <message>
        <source>Group item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group/mark inspections by</source>
        <translation>Agrupar/marcar inspecciones por</translation>
    </message>
    <message>
        <source>Grouping A</source>
        <translation>Agrupación A</translation>
    </message>
    <message>
        <source>Grouping B</source>
        <translation>Agrupación B</translation>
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
        <translation>Protocolo de enlace</translation>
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
        <translation>Fuente del título</translation>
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
        <translation>Ayuda</translation>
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
        <translation>Cuántos niveles deben estar visibles</translation>
    </message>
    <message>
        <source>Hygiene level</source>
        <translation>Nivel higiénico</translation>
    </message>
    <message>
        <source>Hygienic Levels</source>
        <translation>Niveles higiénicos</translation>
    </message>
    <message>
        <source>Hygienic Room Type(s)</source>
        <translation>Tipo de sala higiénica (uno o varios)</translation>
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
        <translation>¡El ID ya existe!</translation>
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
        <translation>Identificación</translation>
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
        <translation>Importar opciones CAD</translation>
    </message>
    <message>
        <source>Import CAD Options...</source>
        <translation>Importar opciones CAD...</translation>
    </message>
    <message>
        <source>Import CAD options</source>
        <translation>Importar opciones CAD</translation>
    </message>
    <message>
        <source>Import System Data</source>
        <translation>Importar datos del sistema</translation>
    </message>
    <message>
        <source>Import System Fonts</source>
        <translation>Importar fuentes del sistema</translation>
    </message>
    <message>
        <source>Import System Patterns</source>
        <translation>Importar patrones del sistema</translation>
    </message>
    <message>
        <source>Import System Room Texts</source>
        <translation>Importar textos de sala del sistema</translation>
    </message>
    <message>
        <source>Import System Section Layouts</source>
        <translation>Importar diseños de sección del sistema</translation>
    </message>
    <message>
        <source>Import WorkPlan Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation>¿Importar datos del sistema?</translation>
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
        <translation>Delante</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include workplan</source>
        <translation>Incluir plan de trabajo</translation>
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
        <translation>Información</translation>
    </message>
    <message>
        <source>Information!</source>
        <translation>¡Información!</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Inicialización</translation>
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
        <translation>Introduzca la nueva longitud calculada en cm.</translation>
    </message>
    <message>
        <source>Input new scale</source>
        <translation>Introduzca la nueva escala</translation>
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
        <translation>Inspeccionar</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspección</translation>
    </message>
    <message>
        <source>Inspection Result</source>
        <translation>Resultado de la inspección</translation>
    </message>
    <message>
        <source>Inspection Result, Accepted/Rejected</source>
        <translation>Resultado de la inspección, aceptada/rechazada</translation>
    </message>
    <message>
        <source>Inspection select</source>
        <translation>Selección de inspección</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>Inspector ID</source>
        <translation>ID del inspector</translation>
    </message>
    <message>
        <source>Inspector Name</source>
        <translation>Nombre del inspector</translation>
    </message>
    <message>
        <source>Inspector(s)</source>
        <translation>Inspector(es)</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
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
        <translation>Inventario</translation>
    </message>
    <message>
        <source>Inventory Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inventory id</source>
        <translation>ID del inventario</translation>
    </message>
    <message>
        <source>Inventory name</source>
        <translation>Nombre del inventario</translation>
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
        <translation>No es posible asignar inactividad mediante el tipo de cuadrícula seleccionado.&#13;
Seleccione el estado de actividad como tipo de cuadrícula para esta asignación.</translation>
    </message>
    <message>
        <source>Jobplan ID</source>
        <translation>ID del plan de tareas</translation>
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
        <translation>Kilómetros</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Capa %1</translation>
    </message>
    <message>
        <source>Layer &amp;Color ...</source>
        <translation>&amp;Color de la capa ...</translation>
    </message>
    <message>
        <source>Layer Location</source>
        <translation>Posición de la capa</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Leader ID</source>
        <translation>ID del responsable</translation>
    </message>
    <message>
        <source>Leader Name</source>
        <translation>Nombre del responsable</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Botón izquierdo</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <translation>Longitud: %1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Level Graphics</source>
        <translation>Gráficos del nivel</translation>
    </message>
    <message>
        <source>Level Names</source>
        <translation>Nombres de los niveles</translation>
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
        <translation>Cargando...</translation>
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
        <translation>Inferior izquierda</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>Inferior derecha</translation>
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
        <translation>Crear PDF</translation>
    </message>
    <message>
        <source>Make PDF (Printable Document File) Of Drawings</source>
        <translation>Crear PDF (archivo de documento imprimible) de los dibujos</translation>
    </message>
    <message>
        <source>Make an copy of the file and place it in the customer database folder.</source>
        <translation>Hacer una copia del archivo y colocarla en la carpeta de la base de datos del cliente.</translation>
    </message>
    <message>
        <source>Make rooms from DXF</source>
        <translation>Crear salas a partir del DXF</translation>
    </message>
    <message>
        <source>Manually edit the filename before the PDF is generated</source>
        <translation>Editar manualmente el nombre del archivo antes de generar el PDF</translation>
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
        <translation>Unidad de medida:</translation>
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
        <translation>Micropulgadas</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Millas</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source>Mils</source>
        <translation>Milésimas de pulgada</translation>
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
        <translation>Falta el diseño o el dibujo del informe</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Modify - The file can be modified in PDF-writable software.</source>
        <translation>Modificar - El archivo se puede modificar en software que escriba PDF.</translation>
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
        <translation>Ratón encima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move behind drawing</source>
        <translation>Mover detrás del dibujo</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move in front of drawing</source>
        <translation>Mover delante del dibujo</translation>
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
        <translation>Perfil de higiene NIR (uno o varios)</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles</source>
        <translation>Perfiles de higiene NIR</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Name on report</source>
        <translation>Nombre en el informe</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>New Data Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Font</source>
        <translation>Nueva fuente</translation>
    </message>
    <message>
        <source>New Section</source>
        <translation>Nueva sección</translation>
    </message>
    <message>
        <source>New area</source>
        <translation>Nueva área</translation>
    </message>
    <message>
        <source>New calculated length must be between 10 and 10000 cm.</source>
        <translation>La nueva longitud calculada debe estar entre 10 y 10000 cm.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Nm-1 ID</source>
        <translation>ID Nm-1</translation>
    </message>
    <message>
        <source>Nm-1 Name</source>
        <translation>Nombre Nm-1</translation>
    </message>
    <message>
        <source>Nm-2 ID</source>
        <translation>ID Nm-2</translation>
    </message>
    <message>
        <source>Nm-2 Name</source>
        <translation>Nombre Nm-2</translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Alignment</source>
        <translation>Sin alineación</translation>
    </message>
    <message>
        <source>No frame</source>
        <translation>Sin marco</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation>Sin inspección</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation>No se pudieron crear salas: seleccione en el árbol el nivel bajo el que van las salas.</translation>
    </message>
    <message>
        <source>Non Specific Text Info</source>
        <translation>Info de texto no específica</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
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
        <translation>¡No es la fuente predeterminada!</translation>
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
        <translation>Aceptar</translation>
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
        <translation>Selección de objeto</translation>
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
        <translation>Impar</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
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
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Open Graphics File</source>
        <translation>Abrir archivo de gráficos</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Opens the Print Preview window</source>
        <translation>Abre la ventana de vista previa</translation>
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
        <translation>Otra escala</translation>
    </message>
    <message>
        <source>Other work, type 1</source>
        <translation>Otro trabajo, tipo 1</translation>
    </message>
    <message>
        <source>Other work, type 2</source>
        <translation>Otro trabajo, tipo 2</translation>
    </message>
    <message>
        <source>Other work, type 3</source>
        <translation>Otro trabajo, tipo 3</translation>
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
        <translation>ID del exterior</translation>
    </message>
    <message>
        <source>Outdoor name</source>
        <translation>Nombre del exterior</translation>
    </message>
    <message>
        <source>Outdoor work</source>
        <translation>Trabajo exterior</translation>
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
        <translation>Archivos PDF</translation>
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
        <translation>Paridad</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Tipo de patrón</translation>
    </message>
    <message>
        <source>Pattern Type X</source>
        <translation>Tipo de patrón X</translation>
    </message>
    <message>
        <source>Pattern cannot be modified!</source>
        <translation>¡El patrón no se puede modificar!</translation>
    </message>
    <message>
        <source>Pattern property</source>
        <translation>Propiedad del patrón</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Patrones</translation>
    </message>
    <message>
        <source>Patterns.....</source>
        <translation>Patrones.....</translation>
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
        <translation>Período de validez</translation>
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
        <translation>Periódico/limpieza general</translation>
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
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Personas</translation>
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
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation>Introduzca el tamaño "real" de una parte de los gráficos del nivel&#13;
y señálela después en la pantalla (izquierda/derecha o arriba/abajo)</translation>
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
        <translation>Señale una fila con el ratón y pulse el botón del cursor que debe ejecutarla.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Posicionamiento</translation>
    </message>
    <message>
        <source>Positioning the symbols on assigning them to rooms.</source>
        <translation>Posicionamiento de los símbolos al asignarlos a las salas.</translation>
    </message>
    <message>
        <source>Preparing data...    Please wait....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation>Pulse Ctrl+%1 para activar o desactivar el objeto</translation>
    </message>
    <message>
        <source>Press Ctrl+1 to enable or disable object</source>
        <translation>Pulse Ctrl+1 para activar o desactivar el objeto</translation>
    </message>
    <message>
        <source>Press Ctrl+2 to enable or disable object</source>
        <translation>Pulse Ctrl+2 para activar o desactivar el objeto</translation>
    </message>
    <message>
        <source>Press Ctrl+3 to enable or disable object</source>
        <translation>Pulse Ctrl+3 para activar o desactivar el objeto</translation>
    </message>
    <message>
        <source>Press Ctrl+4 to enable or disable object</source>
        <translation>Pulse Ctrl+4 para activar o desactivar el objeto</translation>
    </message>
    <message>
        <source>Press Ctrl+5 to enable or disable object</source>
        <translation>Pulse Ctrl+5 para activar o desactivar el objeto</translation>
    </message>
    <message>
        <source>Press Ctrl+6 to enable or disable object</source>
        <translation>Pulse Ctrl+6 para activar o desactivar el objeto</translation>
    </message>
    <message>
        <source>Press Ctrl+7 to enable or disable object</source>
        <translation>Pulse Ctrl+7 para activar o desactivar el objeto</translation>
    </message>
    <message>
        <source>Press Ctrl+8 to enable or disable object</source>
        <translation>Pulse Ctrl+8 para activar o desactivar el objeto</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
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
        <translation>&amp;Vista previa ...</translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation>Imprimir sección (a PDF)</translation>
    </message>
    <message>
        <source>Printable - It is possible to print the PDF-file.</source>
        <translation>Imprimible - Es posible imprimir el archivo PDF.</translation>
    </message>
    <message>
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation>Impreso con Kalvora, ver. # de Brinlow</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints drawings</source>
        <translation>Imprime los dibujos</translation>
    </message>
    <message>
        <source>Prioritizing Task(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesional</translation>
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
        <translation>Programa 1, prioritario</translation>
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
        <translation>Programa 2, prioritario</translation>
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
        <translation>Programa 3, prioritario</translation>
    </message>
    <message>
        <source>Program 3, text</source>
        <translation>Programa 3, texto</translation>
    </message>
    <message>
        <source>Program Text 1</source>
        <translation>Texto del programa 1</translation>
    </message>
    <message>
        <source>Program Text 2</source>
        <translation>Texto del programa 2</translation>
    </message>
    <message>
        <source>Program Text 3</source>
        <translation>Texto del programa 3</translation>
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
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Quality Profile</source>
        <translation>Perfil de calidad</translation>
    </message>
    <message>
        <source>Quality Profile Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Profile(s)</source>
        <translation>Perfil de calidad (uno o varios)</translation>
    </message>
    <message>
        <source>Quality Profiles</source>
        <translation>Perfiles de calidad</translation>
    </message>
    <message>
        <source>Quality id</source>
        <translation>ID de la calidad</translation>
    </message>
    <message>
        <source>Quality inspection</source>
        <translation>Inspección de calidad</translation>
    </message>
    <message>
        <source>Quality name</source>
        <translation>Nombre de la calidad</translation>
    </message>
    <message>
        <source>Quality profile</source>
        <translation>Perfil de calidad</translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Access (Saved)</source>
        <translation>Acceso rápido (guardado)</translation>
    </message>
    <message>
        <source>RESETTING TEXT ANCHOR</source>
        <translation>RESTABLECIMIENTO DEL ANCLAJE DEL TEXTO</translation>
    </message>
    <message>
        <source>REVERT - Acceptance is outside selected range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Random - On All</source>
        <translation>Aleatorio - en todos</translation>
    </message>
    <message>
        <source>Random - On Selected</source>
        <translation>Aleatorio - en los seleccionados</translation>
    </message>
    <message>
        <source>Random - On Unassigned</source>
        <translation>Aleatorio - en los no asignados</translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading ... %1</source>
        <translation>Leyendo ... %1</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate level on assign/unassign</source>
        <translation>Recalcular el nivel al asignar/quitar</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation>Recuperar predeterminado</translation>
    </message>
    <message>
        <source>Recent/Present</source>
        <translation>Recientes/actuales</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Refresh data</source>
        <translation>Actualizar datos</translation>
    </message>
    <message>
        <source>Refresh grid list and data</source>
        <translation>Actualizar la lista de cuadrículas y los datos</translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation>Actualizar el dibujo</translation>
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
        <translation>Volver a cargar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove grid of the selected type from the rooms clicked on by the brush.</source>
        <translation>Quitar la cuadrícula del tipo seleccionado de las salas en que se hace clic con el pincel.</translation>
    </message>
    <message>
        <source>Remove selection of specific workplans.</source>
        <translation>Quitar la selección de planes de trabajo específicos.</translation>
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
        <translation>Informe</translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation>Nombre del informe</translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset colors to DXF</source>
        <translation>Restablecer los colores del DXF</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Resolution: %1 lpi  </source>
        <translation>Resolución: %1 lpi  </translation>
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
        <translation>ID de revisión</translation>
    </message>
    <message>
        <source>Revisiondate</source>
        <translation>Fecha de revisión</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Botón derecho</translation>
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
        <translation>Grupo de salas (uno o varios)</translation>
    </message>
    <message>
        <source>Room Groups</source>
        <translation>Grupos de salas</translation>
    </message>
    <message>
        <source>Room Info</source>
        <translation>Info de la sala</translation>
    </message>
    <message>
        <source>Room Info Window</source>
        <translation>Ventana de info de la sala</translation>
    </message>
    <message>
        <source>Room Size</source>
        <translation>Tamaño de la sala</translation>
    </message>
    <message>
        <source>Room Text Layous</source>
        <translation>Diseños de texto de sala</translation>
    </message>
    <message>
        <source>Room Texts.....</source>
        <translation>Textos de sala.....</translation>
    </message>
    <message>
        <source>Room drawing texts</source>
        <translation>Textos del dibujo de la sala</translation>
    </message>
    <message>
        <source>Room info</source>
        <translation>Info de la sala</translation>
    </message>
    <message>
        <source>Room information</source>
        <translation>Información de la sala</translation>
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
        <translation>Salas seleccionadas para inspección / inspeccionadas</translation>
    </message>
    <message>
        <source>Rooms could not be made from DXF layer:</source>
        <translation>No se pudieron crear salas a partir de la capa DXF:</translation>
    </message>
    <message>
        <source>Rooms were made from the layers:</source>
        <translation>Se crearon salas a partir de las capas:</translation>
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
        <translation>Rotar el trabajo a la izquierda.&#13;
&#13;
Combinado con:&#13;
[Mayús] para rotar el inventario&#13;
[Ctrl]   para rotar el suelo&#13;
&#13;
[Ctrl] + [Mayús]  para rotar el suelo y el inventario</translation>
    </message>
    <message>
        <source>Rotate the work right.&#13;
&#13;
Combined with:&#13;
[Shift] for rotation of inventory&#13;
[Ctrl]   for rotation of floor&#13;
&#13;
[Ctrl] + [Shift]  for rotation of both floor and inventory</source>
        <translation>Rotar el trabajo a la derecha.&#13;
&#13;
Combinado con:&#13;
[Mayús] para rotar el inventario&#13;
[Ctrl]   para rotar el suelo&#13;
&#13;
[Ctrl] + [Mayús]  para rotar el suelo y el inventario</translation>
    </message>
    <message>
        <source>Rotated (not advisable)</source>
        <translation>Girado (no recomendable)</translation>
    </message>
    <message>
        <source>Rts input flow control</source>
        <translation>Control de flujo de entrada Rts</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation>Ejecutar selección</translation>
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
        <translation>Guardar todos los cambios de los valores de las opciones.</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Guardar como predeterminado</translation>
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
        <translation>Escalar dibujo</translation>
    </message>
    <message>
        <source>Scale Level Graphics</source>
        <translation>Escalar los gráficos del nivel</translation>
    </message>
    <message>
        <source>Scale Selected Level Graphics</source>
        <translation>Escalar los gráficos del nivel seleccionados</translation>
    </message>
    <message>
        <source>Scale by area measurement:</source>
        <translation>Escalar por medición de área:</translation>
    </message>
    <message>
        <source>Scale by marked room area:</source>
        <translation>Escalar por el área de la sala marcada:</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>Factor de escala</translation>
    </message>
    <message>
        <source>Scale must be between 1:25 and 1:5000</source>
        <translation>La escala debe estar entre 1:25 y 1:5000</translation>
    </message>
    <message>
        <source>Scale selected by procentage:</source>
        <translation>Escalar la selección por porcentaje:</translation>
    </message>
    <message>
        <source>Scale selected by scale values:</source>
        <translation>Escalar la selección por valores de escala:</translation>
    </message>
    <message>
        <source>Scale selected drawing parts</source>
        <translation>Escalar las partes del dibujo seleccionadas</translation>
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
        <translation>Diseños de sección</translation>
    </message>
    <message>
        <source>Section Layouts.....</source>
        <translation>Diseños de sección.....</translation>
    </message>
    <message>
        <source>Section info</source>
        <translation>Información de la sección</translation>
    </message>
    <message>
        <source>Section layout list</source>
        <translation>Lista de diseños de sección</translation>
    </message>
    <message>
        <source>Section layouts</source>
        <translation>Diseños de sección</translation>
    </message>
    <message>
        <source>Section name</source>
        <translation>Nombre de la sección</translation>
    </message>
    <message>
        <source>Section tools</source>
        <translation>Herramientas de sección</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Secciones</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Select "TabCon" Driver or Communication port</source>
        <translation>Seleccione el controlador "TabCon" o el puerto de comunicación</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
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
        <translation>Seleccionar asistente(s)</translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Department(s), Type %1</source>
        <translation>Seleccionar departamento(s), tipo %1</translation>
    </message>
    <message>
        <source>Select Floor Type(s)</source>
        <translation>Seleccionar tipo(s) de suelo</translation>
    </message>
    <message>
        <source>Select Hygienic Room Type(s)</source>
        <translation>Seleccionar tipo de sala higiénica (uno o varios)</translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Inspector(s)</source>
        <translation>Seleccionar inspector(es)</translation>
    </message>
    <message>
        <source>Select NIR Hygine Profile(s)</source>
        <translation>Seleccionar perfil de higiene NIR (uno o varios)</translation>
    </message>
    <message>
        <source>Select Quality Profile(s)</source>
        <translation>Seleccionar perfil de calidad (uno o varios)</translation>
    </message>
    <message>
        <source>Select Room Group(s)</source>
        <translation>Seleccionar grupo de salas (uno o varios)</translation>
    </message>
    <message>
        <source>Select Service Profile(s)</source>
        <translation>Seleccionar perfil de servicio (uno o varios)</translation>
    </message>
    <message>
        <source>Select Supervisor(s)</source>
        <translation>Seleccionar supervisor(es)</translation>
    </message>
    <message>
        <source>Select Team(s)</source>
        <translation>Seleccionar equipo(s)</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation>Seleccione una carpeta de destino</translation>
    </message>
    <message>
        <source>Select a filename format</source>
        <translation>Seleccione un formato de nombre de archivo</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation>Seleccione un tipo de objeto:</translation>
    </message>
    <message>
        <source>Select search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select sub type to gridtype</source>
        <translation>Seleccionar subtipo del tipo de cuadrícula</translation>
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
        <translation>Seleccionar planes de trabajo</translation>
    </message>
    <message>
        <source>Selected Worktype and Cleaning Round</source>
        <translation>Tipo de trabajo y ronda de limpieza seleccionados</translation>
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
        <translation>Sala(s) seleccionada(s) (en el dibujo)</translation>
    </message>
    <message>
        <source>Selection Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Sends information from general and advanced tab-sheet to the selected com-port.</source>
        <translation>Envía la información de las pestañas General y Avanzado al puerto COM seleccionado.</translation>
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
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Service Profile</source>
        <translation>Perfil de servicio</translation>
    </message>
    <message>
        <source>Service Profile Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Profile(s)</source>
        <translation>Perfil de servicio (uno o varios)</translation>
    </message>
    <message>
        <source>Service id</source>
        <translation>ID del servicio</translation>
    </message>
    <message>
        <source>Service name</source>
        <translation>Nombre del servicio</translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Calibration</source>
        <translation>Fijar calibración</translation>
    </message>
    <message>
        <source>Set Color Theme %1</source>
        <translation>Aplicar tema de colores %1</translation>
    </message>
    <message>
        <source>Set random colors/patterns on all grids</source>
        <translation>Aplicar colores/patrones aleatorios a todas las cuadrículas</translation>
    </message>
    <message>
        <source>Set random colors/patterns on selected grid</source>
        <translation>Aplicar colores/patrones aleatorios a la cuadrícula seleccionada</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation>Ajustar la sensibilidad de los movimientos del ratón del digitalizador.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Shadow left</source>
        <translation>Sombra a la izquierda</translation>
    </message>
    <message>
        <source>Shadow right</source>
        <translation>Sombra a la derecha</translation>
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
        <translation>Nombre corto</translation>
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
        <translation>Mostrar nombre</translation>
    </message>
    <message>
        <source>Show Only Weekplanning Info On Specific Filtering</source>
        <translation>Mostrar solo info de planificación semanal en el filtrado específico</translation>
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
        <translation>Mostrar la cantidad de cada elemento de la cuadrícula.</translation>
    </message>
    <message>
        <source>Show amount on each grid</source>
        <translation>Mostrar la cantidad en cada cuadrícula</translation>
    </message>
    <message>
        <source>Show area for each grid element.</source>
        <translation>Mostrar el área de cada elemento de la cuadrícula.</translation>
    </message>
    <message>
        <source>Show area on each grid</source>
        <translation>Mostrar el área en cada cuadrícula</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation>Mostrar como</translation>
    </message>
    <message>
        <source>Show assignment before inactivity</source>
        <translation>Mostrar asignación antes de la inactividad</translation>
    </message>
    <message>
        <source>Show blank identifikation</source>
        <translation>Mostrar identificación vacía</translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation>Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>Show inactive identification</source>
        <translation>Mostrar identificación inactiva</translation>
    </message>
    <message>
        <source>Show info:</source>
        <translation>Mostrar info:</translation>
    </message>
    <message>
        <source>Show mode</source>
        <translation>Modo de presentación</translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show syncronization folder</source>
        <translation>Mostrar carpeta de sincronización</translation>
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
        <translation>Datos mostrados:</translation>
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
        <translation>Negrita simple</translation>
    </message>
    <message>
        <source>Single line</source>
        <translation>Línea simple</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Tamaño %1</translation>
    </message>
    <message>
        <source>Snap To &amp;Grid</source>
        <translation>Ajustar a la &amp;cuadrícula</translation>
    </message>
    <message>
        <source>Snap To G&amp;uidelines</source>
        <translation>Ajustar a las &amp;guías</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>Ajustar a la cuadrícula</translation>
    </message>
    <message>
        <source>Software (Xon/Xoff)</source>
        <translation>Software (Xon/Xoff)</translation>
    </message>
    <message>
        <source>Some</source>
        <translation>Algunos</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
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
        <translation>Limpieza general</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Limpieza general</translation>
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
        <translation>Fuente est.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Bits de parada</translation>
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
        <translation>ID del tiempo supl.</translation>
    </message>
    <message>
        <source>Supp time name</source>
        <translation>Nombre del tiempo supl.</translation>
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
        <translation>Tiempo suplementario</translation>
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
        <translation>¡Falta el archivo de datos del sistema!</translation>
    </message>
    <message>
        <source>System relation</source>
        <translation>Relación con el sistema</translation>
    </message>
    <message>
        <source>System sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Team(s)</source>
        <translation>Equipo(s)</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation>¿Nombrar temporalmente según la selección específica?</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Test of the digitizer settings</source>
        <translation>Prueba de la configuración del digitalizador</translation>
    </message>
    <message>
        <source>Text After:</source>
        <translation>Texto después:</translation>
    </message>
    <message>
        <source>Text Before:</source>
        <translation>Texto antes:</translation>
    </message>
    <message>
        <source>Text Layout</source>
        <translation>Diseño de texto</translation>
    </message>
    <message>
        <source>Text Layouts</source>
        <translation>Diseños de texto</translation>
    </message>
    <message>
        <source>Text info</source>
        <translation>Info de texto</translation>
    </message>
    <message>
        <source>Text layouts</source>
        <translation>Diseños de texto</translation>
    </message>
    <message>
        <source>Texts, long</source>
        <translation>Textos, largos</translation>
    </message>
    <message>
        <source>Texts, partly short</source>
        <translation>Textos, parcialmente cortos</translation>
    </message>
    <message>
        <source>Texts, short</source>
        <translation>Textos, cortos</translation>
    </message>
    <message>
        <source>Th-1 ID</source>
        <translation>ID Fo-1</translation>
    </message>
    <message>
        <source>Th-1 Name</source>
        <translation>Nombre Fo-1</translation>
    </message>
    <message>
        <source>Th-2 ID</source>
        <translation>ID Fo-2</translation>
    </message>
    <message>
        <source>Th-2 Name</source>
        <translation>Nombre Fo-2</translation>
    </message>
    <message>
        <source>The Layout is missing, select one from the list.</source>
        <translation>Falta el diseño; seleccione uno de la lista.</translation>
    </message>
    <message>
        <source>The Name must not be empty!</source>
        <translation>¡El nombre no puede estar vacío!</translation>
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
        <translation>No se puede eliminar la fuente "%1": la usa el texto de sala "%2" de "%3".</translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The layer the next assigned symbols is placed on.</source>
        <translation>Capa en la que se colocan los próximos símbolos asignados.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>No se puede leer la imagen %1: %2</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>No se puede leer la imagen: %1</translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %2 pixels.</source>
        <translation>La imagen es mayor de %1 x %2 píxeles.</translation>
    </message>
    <message>
        <source>The previous selected directory NO LONGER EXISTS!&#13;
( # )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report must not be empty, select one from the list.</source>
        <translation>El informe no puede estar vacío; seleccione uno de la lista.</translation>
    </message>
    <message>
        <source>The room-text set "%1" cannot be deleted: the customer "%2" uses it.</source>
        <translation>No se puede eliminar el conjunto de textos de sala "%1": lo usa el cliente "%2".</translation>
    </message>
    <message>
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation>No se puede eliminar el diseño de sección "%1": lo usa la sección "%2".</translation>
    </message>
    <message>
        <source>The size of the symbols on assigning them to rooms.</source>
        <translation>Tamaño de los símbolos al asignarlos a las salas.</translation>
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
        <translation>¡No hay ninguna fuente predeterminada definida!</translation>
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
        <translation>Este archivo de datos del sistema falta o no está en la carpeta UserTemplate.&#13;
&#13;
Póngase en contacto con Brinlow.</translation>
    </message>
    <message>
        <source>Tho. Floor Days</source>
        <translation>Días suelo a fondo</translation>
    </message>
    <message>
        <source>Tho. Inv. Days</source>
        <translation>Días inv. a fondo</translation>
    </message>
    <message>
        <source>Thorough
Days</source>
        <translation>Días a
fondo</translation>
    </message>
    <message>
        <source>Thorough Floor Days</source>
        <translation>Días de limpieza a fondo del suelo</translation>
    </message>
    <message>
        <source>Thorough Inventory Days</source>
        <translation>Días de limpieza a fondo del inventario</translation>
    </message>
    <message>
        <source>Thorough floor</source>
        <translation>Suelo a fondo</translation>
    </message>
    <message>
        <source>Thorough floor and inventory</source>
        <translation>Suelo e inventario a fondo</translation>
    </message>
    <message>
        <source>Thorough floor or inventory</source>
        <translation>Suelo o inventario a fondo</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, devided</source>
        <translation>Suelo o inventario a fondo, dividido</translation>
    </message>
    <message>
        <source>Thorough inventory</source>
        <translation>Inventario a fondo</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>A fondo</translation>
    </message>
    <message>
        <source>Thourogh work on: (NOT YET IMPLEMENTED)</source>
        <translation>Trabajo a fondo en: (AÚN NO IMPLEMENTADO)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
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
        <translation>Detalles del tiempo</translation>
    </message>
    <message>
        <source>Time, basis</source>
        <translation>Tiempo, base</translation>
    </message>
    <message>
        <source>Time, total</source>
        <translation>Tiempo, total</translation>
    </message>
    <message>
        <source>Time, trim</source>
        <translation>Tiempo, repaso</translation>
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
        <translation>Al alto</translation>
    </message>
    <message>
        <source>To Width</source>
        <translation>Al ancho</translation>
    </message>
    <message>
        <source>To back</source>
        <translation>Al fondo</translation>
    </message>
    <message>
        <source>To prevent overwriting data you may have changed,&#13;
this import adds the system data to your current data.&#13;
Therefor you may experince that one or more data will&#13;
appear in duplets after this import.&#13;
&#13;
Do you want to continue importing the system data?</source>
        <translation>Para no sobrescribir datos que haya podido cambiar,&#13;
esta importación añade los datos del sistema a sus datos actuales.&#13;
Por ello, uno o varios datos pueden&#13;
aparecer duplicados tras la importación.&#13;
&#13;
¿Desea continuar importando los datos del sistema?</translation>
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
        <translation>Color de fondo transparente</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Repaso</translation>
    </message>
    <message>
        <source>Trim Round</source>
        <translation>Ronda de repaso</translation>
    </message>
    <message>
        <source>Trim rounds</source>
        <translation>Rondas de repaso</translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation>Trabajo de repaso</translation>
    </message>
    <message>
        <source>Trim-1 ID</source>
        <translation>ID Repaso-1</translation>
    </message>
    <message>
        <source>Trim-1 Name</source>
        <translation>Nombre Repaso-1</translation>
    </message>
    <message>
        <source>Trim-2 ID</source>
        <translation>ID Repaso-2</translation>
    </message>
    <message>
        <source>Trim-2 Name</source>
        <translation>Nombre Repaso-2</translation>
    </message>
    <message>
        <source>Trim_x</source>
        <translation>Repaso</translation>
    </message>
    <message>
        <source>True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn layers on and off for visibility</source>
        <translation>Activar y desactivar capas para la visibilidad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation>Tipo de escalado</translation>
    </message>
    <message>
        <source>Unable to use assign mode, while visible cad parts exceeds "customer".&#13;
&#13;
Change visible drawing levels in the menu [View] -&gt; [Visible Drawing Levels].</source>
        <translation>No se puede usar el modo de asignación mientras las partes visibles del dibujo superen "cliente".&#13;
&#13;
Cambie los niveles de dibujo visibles en el menú [Ver] -&gt; [Niveles visibles].</translation>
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
        <translation>ID único  (generado automáticamente)</translation>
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
        <translation>Desconocido</translation>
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
        <translation>Superior izquierda</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>Superior derecha</translation>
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
        <translation>Definido por el usuario</translation>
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
        <translation>El usuario NO TIENE PERMISO para modificar datos</translation>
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
        <translation>Ver secciones de &amp;impresión</translation>
    </message>
    <message>
        <source>View Picture</source>
        <translation>Ver imagen</translation>
    </message>
    <message>
        <source>View Printsections (On/Off)</source>
        <translation>Ver secciones de impresión (sí/no)</translation>
    </message>
    <message>
        <source>View drawing properties</source>
        <translation>Ver las propiedades del dibujo</translation>
    </message>
    <message>
        <source>View selected picture in full size.</source>
        <translation>Ver la imagen seleccionada a tamaño completo.</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilidad</translation>
    </message>
    <message>
        <source>Visible &amp;Grid</source>
        <translation>&amp;Cuadrícula visible</translation>
    </message>
    <message>
        <source>Visible G&amp;uidelines</source>
        <translation>&amp;Guías visibles</translation>
    </message>
    <message>
        <source>Visible Levels</source>
        <translation>Niveles visibles</translation>
    </message>
    <message>
        <source>Visible graphics</source>
        <translation>Gráficos visibles</translation>
    </message>
    <message>
        <source>Visible layers</source>
        <translation>Capas visibles</translation>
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
        <translation>Volumen</translation>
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
        <translation>Pared</translation>
    </message>
    <message>
        <source>Wall Percentage</source>
        <translation>Porcentaje de pared</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall Space</source>
        <translation>Superficie de pared</translation>
    </message>
    <message>
        <source>Wall id</source>
        <translation>ID de la pared</translation>
    </message>
    <message>
        <source>Wall name</source>
        <translation>Nombre de la pared</translation>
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
        <translation>Selección del plan semanal</translation>
    </message>
    <message>
        <source>Weekplanning</source>
        <translation>Planificación semanal</translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation>Modo de presentación de la planificación semanal</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Anchura (mm)</translation>
    </message>
    <message>
        <source>Win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win.</source>
        <translation>Vent.</translation>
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
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Window Percentage</source>
        <translation>Porcentaje de ventana</translation>
    </message>
    <message>
        <source>Window Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window cleaning</source>
        <translation>Limpieza de ventanas</translation>
    </message>
    <message>
        <source>Window cleaning related data and parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window id</source>
        <translation>ID de la ventana</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>Nombre de la ventana</translation>
    </message>
    <message>
        <source>Work Plans</source>
        <translation>Planes de trabajo</translation>
    </message>
    <message>
        <source>Work type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation>Tipo de trabajo</translation>
    </message>
    <message>
        <source>Workplan</source>
        <translation>Plan de trabajo</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation>Plan de trabajo X</translation>
    </message>
    <message>
        <source>Workplan(s)</source>
        <translation>Plan(es) de trabajo</translation>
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
        <translation>Selección del filtro de tipo de trabajo</translation>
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
        <translation>XXX cm  (10-10000 cm)</translation>
    </message>
    <message>
        <source>Xon/Xoff input flow control</source>
        <translation>Control de flujo de entrada Xon/Xoff</translation>
    </message>
    <message>
        <source>Xon/Xoff output flow control</source>
        <translation>Control de flujo de salida Xon/Xoff</translation>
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
        <translation>Yardas</translation>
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
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>Zoom To Fit &amp;All</source>
        <translation>Ajustar &amp;todo</translation>
    </message>
    <message>
        <source>Zoom To Fit &amp;Selected</source>
        <translation>Ajusta&amp;r a la selección</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom-% must be between 1 and 5000 %</source>
        <translation>El zoom-% debe estar entre 1 y 5000 %</translation>
    </message>
    <message>
        <source>[Active]</source>
        <translation>[Activo]</translation>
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
        <translation>[Inactivo]</translation>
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
        <translation>[Ninguno]</translation>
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
        <translation>[Usados recientemente]</translation>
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
        <translation>[Estándar]</translation>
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
        <translation>Austria</translation>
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
        <translation>España</translation>
    </message>
    <message>
        <source>_CalName_FER</source>
        <translation>Islas Feroe</translation>
    </message>
    <message>
        <source>_CalName_FIN</source>
        <translation>Finlandia</translation>
    </message>
    <message>
        <source>_CalName_FRA</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>_CalName_GRD</source>
        <translation>Alemania</translation>
    </message>
    <message>
        <source>_CalName_GRL</source>
        <translation>Groenlandia</translation>
    </message>
    <message>
        <source>_CalName_IRL</source>
        <translation>Irlanda</translation>
    </message>
    <message>
        <source>_CalName_ISL</source>
        <translation>Islandia</translation>
    </message>
    <message>
        <source>_CalName_ITL</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>_CalName_NLD</source>
        <translation>Países Bajos</translation>
    </message>
    <message>
        <source>_CalName_NOR</source>
        <translation>Noruega</translation>
    </message>
    <message>
        <source>_CalName_NRL</source>
        <translation>Irlanda del Norte</translation>
    </message>
    <message>
        <source>_CalName_POL</source>
        <translation>Polonia</translation>
    </message>
    <message>
        <source>_CalName_SCH</source>
        <translation>Suiza</translation>
    </message>
    <message>
        <source>_CalName_SKO</source>
        <translation>Escocia</translation>
    </message>
    <message>
        <source>_CalName_SWE</source>
        <translation>Suecia</translation>
    </message>
    <message>
        <source>_CalName_UKW</source>
        <translation>Inglaterra y Gales</translation>
    </message>
    <message>
        <source>_CharDay_Friday</source>
        <translation>V</translation>
    </message>
    <message>
        <source>_CharDay_Monday</source>
        <translation>L</translation>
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
        <translation>J</translation>
    </message>
    <message>
        <source>_CharDay_Tuesday</source>
        <translation>M</translation>
    </message>
    <message>
        <source>_CharDay_Wednesday</source>
        <translation>X</translation>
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
        <translation>Prom.</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Friday</source>
        <translation>vie</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Monday</source>
        <translation>lun</translation>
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
        <translation>jue</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Tuesday</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Wednesday</source>
        <translation>mié</translation>
    </message>
    <message>
        <source>_DayShort_Friday</source>
        <translation>Vi</translation>
    </message>
    <message>
        <source>_DayShort_Monday</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>_DayShort_Saturday</source>
        <translation>Sá</translation>
    </message>
    <message>
        <source>_DayShort_Sunday</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>_DayShort_Thursday</source>
        <translation>Ju</translation>
    </message>
    <message>
        <source>_DayShort_Tuesday</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>_DayShort_Wednesday</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>_FreqSymbole_Daily</source>
        <translation>Diaria</translation>
    </message>
    <message>
        <source>_FreqSymbole_Every14thDay</source>
        <translation>Quincenal</translation>
    </message>
    <message>
        <source>_FreqSymbole_Light</source>
        <translation>Ligera</translation>
    </message>
    <message>
        <source>_FreqSymbole_Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>_FreqSymbole_Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic1Cleaning</source>
        <translation>Limpieza intermedia (periódica 1)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic2Cleaning</source>
        <translation>Limpieza de revisión (periódica 2)</translation>
    </message>
    <message>
        <source>_FreqSymbole_SpringCleaning</source>
        <translation>Limpieza general</translation>
    </message>
    <message>
        <source>_FreqSymbole_Thorough</source>
        <translation>A fondo (pesada)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Trim</source>
        <translation>Repaso</translation>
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
        <translation>Quincena</translation>
    </message>
    <message>
        <source>_LongID_Daily</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>_LongID_Light</source>
        <translation>Ligera</translation>
    </message>
    <message>
        <source>_LongID_Monthly</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>_LongID_Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>_LongID_Periodic1</source>
        <translation>Intermedia</translation>
    </message>
    <message>
        <source>_LongID_Periodic2</source>
        <translation>Revisión</translation>
    </message>
    <message>
        <source>_LongID_Spring</source>
        <translation>Limpieza general</translation>
    </message>
    <message>
        <source>_LongID_Thorough</source>
        <translation>A fondo</translation>
    </message>
    <message>
        <source>_LongID_Trim</source>
        <translation>Repaso</translation>
    </message>
    <message>
        <source>_LongID_Weekly</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>_LongID_Yearly</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>_ObjShort_Cei</source>
        <translation>Techo</translation>
    </message>
    <message>
        <source>_ObjShort_Flo</source>
        <translation>Suelo</translation>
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
        <translation>Pared</translation>
    </message>
    <message>
        <source>_ObjShort_Win</source>
        <translation>Vent.</translation>
    </message>
    <message>
        <source>_PgmSymbole_2TimesAYear</source>
        <translation>Semestral (2 veces al año)</translation>
    </message>
    <message>
        <source>_PgmSymbole_3TimesAYear</source>
        <translation>Cada cuatro meses (3 veces al año)</translation>
    </message>
    <message>
        <source>_PgmSymbole_4TimesAYear</source>
        <translation>Trimestral (4 veces al año)</translation>
    </message>
    <message>
        <source>_PgmSymbole_6TimesAYear</source>
        <translation>Bimestral (6 veces al año)</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndDay</source>
        <translation>Días alternos</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndPeriod</source>
        <translation>Segundo período</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every3rdPeriod</source>
        <translation>Tercer período</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every4thPeriod</source>
        <translation>Cuarto período</translation>
    </message>
    <message>
        <source>_PgmSymbole_Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>_PgmSymbole_Yearly</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvLtFlo</source>
        <translation>Todo ligero</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvNoFlo</source>
        <translation>Inventario ligero</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvThFlo</source>
        <translation>Mixto: inventario ligero, suelo a fondo</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvLtFlo</source>
        <translation>Suelo ligero</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvThFlo</source>
        <translation>Suelo a fondo</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvLtFlo</source>
        <translation>Desigual: inventario a fondo, suelo ligero</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvNoFlo</source>
        <translation>Inventario a fondo</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvThFlo</source>
        <translation>Todo a fondo</translation>
    </message>
    <message>
        <source>_STD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_ShortID_14thday</source>
        <translation>Qc</translation>
    </message>
    <message>
        <source>_ShortID_Daily</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>_ShortID_Light</source>
        <translation>Lig</translation>
    </message>
    <message>
        <source>_ShortID_Monthly</source>
        <translation>Mes</translation>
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
        <translation>Repaso</translation>
    </message>
    <message>
        <source>_ShortID_Weekly</source>
        <translation>Sem</translation>
    </message>
    <message>
        <source>_ShortID_Yearly</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>_Special1_Flo</source>
        <translation>Suelo: </translation>
    </message>
    <message>
        <source>_Special1_Inv</source>
        <translation>Inventario: </translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bidaily</source>
        <translation>Cada dos días</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biennially</source>
        <translation>Cada dos años</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bimonthly</source>
        <translation>Cada dos meses</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biweekly</source>
        <translation>Cada dos semanas</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-monthly</source>
        <translation>Cada cuatro meses</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-weekly</source>
        <translation>Cada cuatro semanas</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quadrennially</source>
        <translation>Cada cuatro años</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quarter-yearly</source>
        <translation>Trimestral</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quinquennially</source>
        <translation>Cada cinco años</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-daily</source>
        <translation>Dos veces al día</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-monthly</source>
        <translation>Dos veces al mes</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-weekly</source>
        <translation>Dos veces por semana</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-yearly</source>
        <translation>Dos veces al año</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triannually</source>
        <translation>Tres veces al año</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Tridaily</source>
        <translation>Cada tres días</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triennially</source>
        <translation>Cada tres años</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Trimonthly</source>
        <translation>Cada seis semanas</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triweekly</source>
        <translation>Cada tres semanas</translation>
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
        <translation>Otro 1</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type2</source>
        <translation>Otro 2</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type3</source>
        <translation>Otro 3</translation>
    </message>
    <message>
        <source>_WTShort_Outdoor work</source>
        <translation>Ext</translation>
    </message>
    <message>
        <source>_WTShort_Quality inspection</source>
        <translation>Cal</translation>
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
        <translation>Ventana</translation>
    </message>
    <message>
        <source>_list_Active/Inactive</source>
        <translation>Activo/inactivo</translation>
    </message>
    <message>
        <source>_list_Area, Active</source>
        <translation>Área, activa</translation>
    </message>
    <message>
        <source>_list_Area, InActive</source>
        <translation>Área, inactiva</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 1</source>
        <translation>Área, producción prom., período 1</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 2</source>
        <translation>Área, producción prom., período 2</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 3</source>
        <translation>Área, producción prom., período 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 1</source>
        <translation>Área, producción, promedio, período 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 2</source>
        <translation>Área, producción, promedio, período 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 3</source>
        <translation>Área, producción, promedio, período 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 1</source>
        <translation>Área, producción, período 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 2</source>
        <translation>Área, producción, período 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 3</source>
        <translation>Área, producción, período 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 1</source>
        <translation>Área, producción, período 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 2</source>
        <translation>Área, producción, período 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 3</source>
        <translation>Área, producción, período 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 1</source>
        <translation>Área, área de trabajo, promedio, período 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 2</source>
        <translation>Área, área de trabajo, promedio, período 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 3</source>
        <translation>Área, área de trabajo, promedio, período 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 1</source>
        <translation>Área, área de trabajo, período 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 2</source>
        <translation>Área, área de trabajo, período 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 3</source>
        <translation>Área, área de trabajo, período 3</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 1</source>
        <translation>Área, trabajo prom., período 1</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 2</source>
        <translation>Área, trabajo prom., período 2</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 3</source>
        <translation>Área, trabajo prom., período 3</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 1</source>
        <translation>Área, trabajo, período 1</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 2</source>
        <translation>Área, trabajo, período 2</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 3</source>
        <translation>Área, trabajo, período 3</translation>
    </message>
    <message>
        <source>_list_Area, brutto</source>
        <translation>Área, bruta</translation>
    </message>
    <message>
        <source>_list_Area, diff.</source>
        <translation>Área, diferencia</translation>
    </message>
    <message>
        <source>_list_Area, netto</source>
        <translation>Área, neta</translation>
    </message>
    <message>
        <source>_list_Area, total netto</source>
        <translation>Área, neta total</translation>
    </message>
    <message>
        <source>_list_Assistant</source>
        <translation>Asistente</translation>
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
        <translation>ID de la planta del edificio</translation>
    </message>
    <message>
        <source>_list_Building Floor ID and Name</source>
        <translation>ID y nombre de la planta del edificio</translation>
    </message>
    <message>
        <source>_list_Building Floor ID or Number</source>
        <translation>ID o número de la planta del edificio</translation>
    </message>
    <message>
        <source>_list_Building Floor Name</source>
        <translation>Nombre de la planta del edificio</translation>
    </message>
    <message>
        <source>_list_Building Floor Number</source>
        <translation>Número de la planta del edificio</translation>
    </message>
    <message>
        <source>_list_Building ID</source>
        <translation>ID del edificio</translation>
    </message>
    <message>
        <source>_list_Building ID and Name</source>
        <translation>ID y nombre del edificio</translation>
    </message>
    <message>
        <source>_list_Building ID or Number</source>
        <translation>ID o número del edificio</translation>
    </message>
    <message>
        <source>_list_Building Name</source>
        <translation>Nombre del edificio</translation>
    </message>
    <message>
        <source>_list_Building Number</source>
        <translation>Número del edificio</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Customer Related</source>
        <translation>Cálc. costes, relativo al cliente</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Department Related</source>
        <translation>Cálc. costes, relativo al departamento</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Object And Method Related</source>
        <translation>Cálc. costes, relativo al objeto y método</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use WorkPlan Related</source>
        <translation>Cálc. costes, relativo al plan de trabajo</translation>
    </message>
    <message>
        <source>_list_Calc Time, Area Based</source>
        <translation>Cálc. tiempo, basado en el área</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 1</source>
        <translation>Cálc. tiempo, frecuencia diaria en el período 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 2</source>
        <translation>Cálc. tiempo, frecuencia diaria en el período 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 3</source>
        <translation>Cálc. tiempo, frecuencia diaria en el período 3</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 1 Calculation</source>
        <translation>Cálc. tiempo, incluir periódica 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 2 Calculation</source>
        <translation>Cálc. tiempo, incluir periódica 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Spring Cleaning Calculation</source>
        <translation>Cálc. tiempo, incluir limpieza general</translation>
    </message>
    <message>
        <source>_list_Calc Time, Object Based</source>
        <translation>Cálc. tiempo, basado en el objeto</translation>
    </message>
    <message>
        <source>_list_Calc Time, Simple Based</source>
        <translation>Cálc. tiempo, simple</translation>
    </message>
    <message>
        <source>_list_Calc Time, Trim Based</source>
        <translation>Cálc. tiempo, basado en el repaso</translation>
    </message>
    <message>
        <source>_list_ChapterIdentification</source>
        <translation>Identificación del capítulo</translation>
    </message>
    <message>
        <source>_list_Circumference</source>
        <translation>Perímetro</translation>
    </message>
    <message>
        <source>_list_Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, basis</source>
        <translation>Coste, período 1, base</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, total</source>
        <translation>Coste, período 1, total</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, trim</source>
        <translation>Coste, período 1, repaso</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, basis</source>
        <translation>Coste, período 2, base</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, total</source>
        <translation>Coste, período 2, total</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, trim</source>
        <translation>Coste, período 2, repaso</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, basis</source>
        <translation>Coste, período 3, base</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, total</source>
        <translation>Coste, período 3, total</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, trim</source>
        <translation>Coste, período 3, repaso</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 1</source>
        <translation>Coste, periódica 1</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 2</source>
        <translation>Coste, periódica 2</translation>
    </message>
    <message>
        <source>_list_Cost, spring cleaning</source>
        <translation>Coste, limpieza general</translation>
    </message>
    <message>
        <source>_list_Customer Group ID</source>
        <translation>ID del grupo de clientes</translation>
    </message>
    <message>
        <source>_list_Customer Group ID and Name</source>
        <translation>ID y nombre del grupo de clientes</translation>
    </message>
    <message>
        <source>_list_Customer Group Name</source>
        <translation>Nombre del grupo de clientes</translation>
    </message>
    <message>
        <source>_list_Customer Group Number</source>
        <translation>Número del grupo de clientes</translation>
    </message>
    <message>
        <source>_list_Customer ID</source>
        <translation>ID del cliente</translation>
    </message>
    <message>
        <source>_list_Customer ID and Name</source>
        <translation>ID y nombre del cliente</translation>
    </message>
    <message>
        <source>_list_Customer ID or Number</source>
        <translation>ID o número del cliente</translation>
    </message>
    <message>
        <source>_list_Customer Name</source>
        <translation>Nombre del cliente</translation>
    </message>
    <message>
        <source>_list_Customer Number</source>
        <translation>Número del cliente</translation>
    </message>
    <message>
        <source>_list_Database Name</source>
        <translation>Nombre de la base de datos</translation>
    </message>
    <message>
        <source>_list_Database Path and Name</source>
        <translation>Ruta y nombre de la base de datos</translation>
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
        <translation>Estado del dibujo</translation>
    </message>
    <message>
        <source>_list_ExternalDrawingState</source>
        <translation>Dibujos externos</translation>
    </message>
    <message>
        <source>_list_Factor, ceiling</source>
        <translation>Factor, techo</translation>
    </message>
    <message>
        <source>_list_Factor, floor</source>
        <translation>Factor, suelo</translation>
    </message>
    <message>
        <source>_list_Factor, inventory</source>
        <translation>Factor, inventario</translation>
    </message>
    <message>
        <source>_list_Factor, outdoor work</source>
        <translation>Factor, trabajo exterior</translation>
    </message>
    <message>
        <source>_list_Factor, supplementary time</source>
        <translation>Factor, tiempo suplementario</translation>
    </message>
    <message>
        <source>_list_Factor, wall</source>
        <translation>Factor, pared</translation>
    </message>
    <message>
        <source>_list_Factor, window</source>
        <translation>Factor, ventana</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1</source>
        <translation>Método de suelo, normal, método 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 1</source>
        <translation>Método de suelo, normal, método 1, período 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 2</source>
        <translation>Método de suelo, normal, método 1, período 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 3</source>
        <translation>Método de suelo, normal, método 1, período 3</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2</source>
        <translation>Método de suelo, normal, método 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 1</source>
        <translation>Método de suelo, normal, método 2, período 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 2</source>
        <translation>Método de suelo, normal, método 2, período 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 3</source>
        <translation>Método de suelo, normal, método 2, período 3</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 1</source>
        <translation>Método de suelo, periódica 1, método 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 2</source>
        <translation>Método de suelo, periódica 1, método 2</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 1</source>
        <translation>Método de suelo, periódica 2, método 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 2</source>
        <translation>Método de suelo, periódica 2, método 2</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 1</source>
        <translation>Método de suelo, limpieza general, método 1</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 2</source>
        <translation>Método de suelo, limpieza general, método 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1</source>
        <translation>Método de suelo, a fondo, método 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 1</source>
        <translation>Método de suelo, a fondo, método 1, período 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 2</source>
        <translation>Método de suelo, a fondo, método 1, período 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 3</source>
        <translation>Método de suelo, a fondo, método 1, período 3</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2</source>
        <translation>Método de suelo, a fondo, método 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 1</source>
        <translation>Método de suelo, a fondo, método 2, período 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 2</source>
        <translation>Método de suelo, a fondo, método 2, período 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 3</source>
        <translation>Método de suelo, a fondo, método 2, período 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1</source>
        <translation>Método de suelo, repaso, método 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 1</source>
        <translation>Método de suelo, repaso, método 1, período 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 2</source>
        <translation>Método de suelo, repaso, método 1, período 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 3</source>
        <translation>Método de suelo, repaso, método 1, período 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2</source>
        <translation>Método de suelo, repaso, método 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 1</source>
        <translation>Método de suelo, repaso, método 2, período 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 2</source>
        <translation>Método de suelo, repaso, método 2, período 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 3</source>
        <translation>Método de suelo, repaso, método 2, período 3</translation>
    </message>
    <message>
        <source>_list_Floor type</source>
        <translation>Tipo de suelo</translation>
    </message>
    <message>
        <source>_list_Free Text</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>_list_Frequency profile, ceiling</source>
        <translation>Perfil de frecuencia, techo</translation>
    </message>
    <message>
        <source>_list_Frequency profile, floor</source>
        <translation>Perfil de frecuencia, suelo</translation>
    </message>
    <message>
        <source>_list_Frequency profile, inventory</source>
        <translation>Perfil de frecuencia, inventario</translation>
    </message>
    <message>
        <source>_list_Frequency profile, outdoor work</source>
        <translation>Perfil de frecuencia, trabajo exterior</translation>
    </message>
    <message>
        <source>_list_Frequency profile, supplementary time</source>
        <translation>Perfil de frecuencia, tiempo suplementario</translation>
    </message>
    <message>
        <source>_list_Frequency profile, wall</source>
        <translation>Perfil de frecuencia, pared</translation>
    </message>
    <message>
        <source>_list_Frequency profile, window</source>
        <translation>Perfil de frecuencia, ventana</translation>
    </message>
    <message>
        <source>_list_Furnish level</source>
        <translation>Nivel de mobiliario</translation>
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
        <translation>Nivel higiénico</translation>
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
        <translation>Código ISO, cualquiera</translation>
    </message>
    <message>
        <source>_list_Identification</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>_list_ImageCount</source>
        <translation>Número de imágenes</translation>
    </message>
    <message>
        <source>_list_ImageReferences</source>
        <translation>Referencias de imágenes</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptanceCount</source>
        <translation>Inspecciones aceptadas</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptancePercentage</source>
        <translation>Porcentaje de aceptación</translation>
    </message>
    <message>
        <source>_list_InspectionCount</source>
        <translation>Número de inspecciones</translation>
    </message>
    <message>
        <source>_list_InspectionNotFinishedCount</source>
        <translation>Inspecciones sin terminar</translation>
    </message>
    <message>
        <source>_list_InspectionRejectionCount</source>
        <translation>Inspecciones rechazadas</translation>
    </message>
    <message>
        <source>_list_Inspector</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>_list_Level type</source>
        <translation>Tipo de nivel</translation>
    </message>
    <message>
        <source>_list_LevelGraphicsState</source>
        <translation>Gráficos del nivel</translation>
    </message>
    <message>
        <source>_list_LevelImagesState</source>
        <translation>Imágenes del nivel</translation>
    </message>
    <message>
        <source>_list_Lock/Unlock</source>
        <translation>Bloquear/desbloquear</translation>
    </message>
    <message>
        <source>_list_LockState</source>
        <translation>Estado de bloqueo</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile</source>
        <translation>Perfil de higiene NIR</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Primary</source>
        <translation>Perfil de higiene NIR, primario</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Secondary</source>
        <translation>Perfil de higiene NIR, secundario</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Tertiary</source>
        <translation>Perfil de higiene NIR, terciario</translation>
    </message>
    <message>
        <source>_list_Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>_list_Name, short</source>
        <translation>Nombre corto</translation>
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
        <translation>Objetos en el nivel</translation>
    </message>
    <message>
        <source>_list_Parameter, Persons</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>_list_Parameter, type 1</source>
        <translation>Parámetro 1</translation>
    </message>
    <message>
        <source>_list_Parameter, type 10</source>
        <translation>Parámetro 10</translation>
    </message>
    <message>
        <source>_list_Parameter, type 11</source>
        <translation>Parámetro 11</translation>
    </message>
    <message>
        <source>_list_Parameter, type 12</source>
        <translation>Parámetro 12</translation>
    </message>
    <message>
        <source>_list_Parameter, type 13</source>
        <translation>Parámetro 13</translation>
    </message>
    <message>
        <source>_list_Parameter, type 14</source>
        <translation>Parámetro 14</translation>
    </message>
    <message>
        <source>_list_Parameter, type 15</source>
        <translation>Parámetro 15</translation>
    </message>
    <message>
        <source>_list_Parameter, type 16</source>
        <translation>Parámetro 16</translation>
    </message>
    <message>
        <source>_list_Parameter, type 17</source>
        <translation>Parámetro 17</translation>
    </message>
    <message>
        <source>_list_Parameter, type 18</source>
        <translation>Parámetro 18</translation>
    </message>
    <message>
        <source>_list_Parameter, type 19</source>
        <translation>Parámetro 19</translation>
    </message>
    <message>
        <source>_list_Parameter, type 2</source>
        <translation>Parámetro 2</translation>
    </message>
    <message>
        <source>_list_Parameter, type 20</source>
        <translation>Parámetro 20</translation>
    </message>
    <message>
        <source>_list_Parameter, type 3</source>
        <translation>Parámetro 3</translation>
    </message>
    <message>
        <source>_list_Parameter, type 4</source>
        <translation>Parámetro 4</translation>
    </message>
    <message>
        <source>_list_Parameter, type 5</source>
        <translation>Parámetro 5</translation>
    </message>
    <message>
        <source>_list_Parameter, type 6</source>
        <translation>Parámetro 6</translation>
    </message>
    <message>
        <source>_list_Parameter, type 7</source>
        <translation>Parámetro 7</translation>
    </message>
    <message>
        <source>_list_Parameter, type 8</source>
        <translation>Parámetro 8</translation>
    </message>
    <message>
        <source>_list_Parameter, type 9</source>
        <translation>Parámetro 9</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 1</source>
        <translation>Parámetro 1, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 10</source>
        <translation>Parámetro 10, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 11</source>
        <translation>Parámetro 11, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 12</source>
        <translation>Parámetro 12, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 13</source>
        <translation>Parámetro 13, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 14</source>
        <translation>Parámetro 14, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 15</source>
        <translation>Parámetro 15, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 16</source>
        <translation>Parámetro 16, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 17</source>
        <translation>Parámetro 17, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 18</source>
        <translation>Parámetro 18, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 19</source>
        <translation>Parámetro 19, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 2</source>
        <translation>Parámetro 2, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 20</source>
        <translation>Parámetro 20, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 3</source>
        <translation>Parámetro 3, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 4</source>
        <translation>Parámetro 4, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 5</source>
        <translation>Parámetro 5, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 6</source>
        <translation>Parámetro 6, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 7</source>
        <translation>Parámetro 7, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 8</source>
        <translation>Parámetro 8, texto</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 9</source>
        <translation>Parámetro 9, texto</translation>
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
        <translation>Perfil de calidad</translation>
    </message>
    <message>
        <source>_list_Room group</source>
        <translation>Grupo de salas</translation>
    </message>
    <message>
        <source>_list_Service profile</source>
        <translation>Perfil de servicio</translation>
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
        <translation>Equipo</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 1</source>
        <translation>Equipo principal, período 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 2</source>
        <translation>Equipo principal, período 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 3</source>
        <translation>Equipo principal, período 3</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 1</source>
        <translation>Equipo principal, periódica 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 2</source>
        <translation>Equipo principal, periódica 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Spring Cleaning</source>
        <translation>Equipo principal, limpieza general</translation>
    </message>
    <message>
        <source>_list_Teams, Period 1</source>
        <translation>Equipos, período 1</translation>
    </message>
    <message>
        <source>_list_Teams, Period 2</source>
        <translation>Equipos, período 2</translation>
    </message>
    <message>
        <source>_list_Teams, Period 3</source>
        <translation>Equipos, período 3</translation>
    </message>
    <message>
        <source>_list_Time, period 1, basis</source>
        <translation>Tiempo, período 1, base</translation>
    </message>
    <message>
        <source>_list_Time, period 1, total</source>
        <translation>Tiempo, período 1, total</translation>
    </message>
    <message>
        <source>_list_Time, period 1, trim</source>
        <translation>Tiempo, período 1, repaso</translation>
    </message>
    <message>
        <source>_list_Time, period 2, basis</source>
        <translation>Tiempo, período 2, base</translation>
    </message>
    <message>
        <source>_list_Time, period 2, total</source>
        <translation>Tiempo, período 2, total</translation>
    </message>
    <message>
        <source>_list_Time, period 2, trim</source>
        <translation>Tiempo, período 2, repaso</translation>
    </message>
    <message>
        <source>_list_Time, period 3, basis</source>
        <translation>Tiempo, período 3, base</translation>
    </message>
    <message>
        <source>_list_Time, period 3, total</source>
        <translation>Tiempo, período 3, total</translation>
    </message>
    <message>
        <source>_list_Time, period 3, trim</source>
        <translation>Tiempo, período 3, repaso</translation>
    </message>
    <message>
        <source>_list_Time, periodic 1</source>
        <translation>Tiempo, periódica 1</translation>
    </message>
    <message>
        <source>_list_Time, periodic 2</source>
        <translation>Tiempo, periódica 2</translation>
    </message>
    <message>
        <source>_list_Time, spring cleaning</source>
        <translation>Tiempo, limpieza general</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 1</source>
        <translation>Trabajo sin asignar, período 1</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 2</source>
        <translation>Trabajo sin asignar, período 2</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 3</source>
        <translation>Trabajo sin asignar, período 3</translation>
    </message>
    <message>
        <source>_list_Unique ID</source>
        <translation>ID único</translation>
    </message>
    <message>
        <source>_list_Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>_list_WPBasismodel</source>
        <translation>PV modelo base</translation>
    </message>
    <message>
        <source>_list_WP_Amount</source>
        <translation>PV cantidad</translation>
    </message>
    <message>
        <source>_list_WP_Area</source>
        <translation>PV área</translation>
    </message>
    <message>
        <source>_list_WP_Circumference</source>
        <translation>PV perímetro</translation>
    </message>
    <message>
        <source>_list_WP_LargePanes</source>
        <translation>PV cristales grandes</translation>
    </message>
    <message>
        <source>_list_WP_Length</source>
        <translation>PV longitud</translation>
    </message>
    <message>
        <source>_list_WP_NormalPanes</source>
        <translation>PV cristales normales</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 1</source>
        <translation>PV parámetro 1</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 2</source>
        <translation>PV parámetro 2</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 3</source>
        <translation>PV parámetro 3</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 4</source>
        <translation>PV parámetro 4</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 5</source>
        <translation>PV parámetro 5</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 6</source>
        <translation>PV parámetro 6</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 7</source>
        <translation>PV parámetro 7</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 8</source>
        <translation>PV parámetro 8</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 9</source>
        <translation>PV parámetro 9</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 1</source>
        <translation>PV parámetro 1, texto</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 2</source>
        <translation>PV parámetro 2, texto</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 3</source>
        <translation>PV parámetro 3, texto</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 4</source>
        <translation>PV parámetro 4, texto</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 5</source>
        <translation>PV parámetro 5, texto</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 6</source>
        <translation>PV parámetro 6, texto</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 7</source>
        <translation>PV parámetro 7, texto</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 8</source>
        <translation>PV parámetro 8, texto</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 9</source>
        <translation>PV parámetro 9, texto</translation>
    </message>
    <message>
        <source>_list_WP_SmallPanes</source>
        <translation>PV cristales pequeños</translation>
    </message>
    <message>
        <source>_list_WP_Width</source>
        <translation>PV anchura</translation>
    </message>
    <message>
        <source>_list_WallPercentage</source>
        <translation>Porcentaje de pared</translation>
    </message>
    <message>
        <source>_list_WallSpace</source>
        <translation>Superficie de pared</translation>
    </message>
    <message>
        <source>_list_WindowPercentage</source>
        <translation>Porcentaje de ventana</translation>
    </message>
    <message>
        <source>_list_WorkState</source>
        <translation>Estado del trabajo</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1</source>
        <translation>Plan de trabajo principal, período 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 1</source>
        <translation>Plan de trabajo principal, período 1, repaso 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 2</source>
        <translation>Plan de trabajo principal, período 1, repaso 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 3</source>
        <translation>Plan de trabajo principal, período 1, repaso 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 4</source>
        <translation>Plan de trabajo principal, período 1, repaso 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 5</source>
        <translation>Plan de trabajo principal, período 1, repaso 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 6</source>
        <translation>Plan de trabajo principal, período 1, repaso 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 7</source>
        <translation>Plan de trabajo principal, período 1, repaso 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 8</source>
        <translation>Plan de trabajo principal, período 1, repaso 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2</source>
        <translation>Plan de trabajo principal, período 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 1</source>
        <translation>Plan de trabajo principal, período 2, repaso 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 2</source>
        <translation>Plan de trabajo principal, período 2, repaso 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 3</source>
        <translation>Plan de trabajo principal, período 2, repaso 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 4</source>
        <translation>Plan de trabajo principal, período 2, repaso 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 5</source>
        <translation>Plan de trabajo principal, período 2, repaso 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 6</source>
        <translation>Plan de trabajo principal, período 2, repaso 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 7</source>
        <translation>Plan de trabajo principal, período 2, repaso 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 8</source>
        <translation>Plan de trabajo principal, período 2, repaso 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3</source>
        <translation>Plan de trabajo principal, período 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 1</source>
        <translation>Plan de trabajo principal, período 3, repaso 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 2</source>
        <translation>Plan de trabajo principal, período 3, repaso 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 3</source>
        <translation>Plan de trabajo principal, período 3, repaso 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 4</source>
        <translation>Plan de trabajo principal, período 3, repaso 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 5</source>
        <translation>Plan de trabajo principal, período 3, repaso 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 6</source>
        <translation>Plan de trabajo principal, período 3, repaso 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 7</source>
        <translation>Plan de trabajo principal, período 3, repaso 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 8</source>
        <translation>Plan de trabajo principal, período 3, repaso 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 1</source>
        <translation>Plan de trabajo principal, periódica 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 2</source>
        <translation>Plan de trabajo principal, periódica 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Spring Cleaning</source>
        <translation>Plan de trabajo principal, limpieza general</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT0</source>
        <translation>Plan de trabajo principal, per. 1/TP0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT1</source>
        <translation>Plan de trabajo principal, per. 1/TP1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT2</source>
        <translation>Plan de trabajo principal, per. 1/TP2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT3</source>
        <translation>Plan de trabajo principal, per. 1/TP3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT4</source>
        <translation>Plan de trabajo principal, per. 1/TP4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT0</source>
        <translation>Plan de trabajo principal, per. 2/TP0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT1</source>
        <translation>Plan de trabajo principal, per. 2/TP1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT2</source>
        <translation>Plan de trabajo principal, per. 2/TP2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT3</source>
        <translation>Plan de trabajo principal, per. 2/TP3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT4</source>
        <translation>Plan de trabajo principal, per. 2/TP4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT0</source>
        <translation>Plan de trabajo principal, per. 3/TP0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT1</source>
        <translation>Plan de trabajo principal, per. 3/TP1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT2</source>
        <translation>Plan de trabajo principal, per. 3/TP2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT3</source>
        <translation>Plan de trabajo principal, per. 3/TP3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT4</source>
        <translation>Plan de trabajo principal, per. 3/TP4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1</source>
        <translation>Planes de trabajo, período 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 1</source>
        <translation>Planes de trabajo, período 1, repaso 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 2</source>
        <translation>Planes de trabajo, período 1, repaso 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 3</source>
        <translation>Planes de trabajo, período 1, repaso 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 4</source>
        <translation>Planes de trabajo, período 1, repaso 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 5</source>
        <translation>Planes de trabajo, período 1, repaso 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 6</source>
        <translation>Planes de trabajo, período 1, repaso 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 7</source>
        <translation>Planes de trabajo, período 1, repaso 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 8</source>
        <translation>Planes de trabajo, período 1, repaso 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2</source>
        <translation>Planes de trabajo, período 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 1</source>
        <translation>Planes de trabajo, período 2, repaso 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 2</source>
        <translation>Planes de trabajo, período 2, repaso 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 3</source>
        <translation>Planes de trabajo, período 2, repaso 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 4</source>
        <translation>Planes de trabajo, período 2, repaso 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 5</source>
        <translation>Planes de trabajo, período 2, repaso 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 6</source>
        <translation>Planes de trabajo, período 2, repaso 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 7</source>
        <translation>Planes de trabajo, período 2, repaso 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 8</source>
        <translation>Planes de trabajo, período 2, repaso 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3</source>
        <translation>Planes de trabajo, período 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 1</source>
        <translation>Planes de trabajo, período 3, repaso 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 2</source>
        <translation>Planes de trabajo, período 3, repaso 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 3</source>
        <translation>Planes de trabajo, período 3, repaso 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 4</source>
        <translation>Planes de trabajo, período 3, repaso 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 5</source>
        <translation>Planes de trabajo, período 3, repaso 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 6</source>
        <translation>Planes de trabajo, período 3, repaso 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 7</source>
        <translation>Planes de trabajo, período 3, repaso 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 8</source>
        <translation>Planes de trabajo, período 3, repaso 8</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT0</source>
        <translation>Planes de trabajo, per. 1/TP0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT1</source>
        <translation>Planes de trabajo, per. 1/TP1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT2</source>
        <translation>Planes de trabajo, per. 1/TP2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT3</source>
        <translation>Planes de trabajo, per. 1/TP3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT4</source>
        <translation>Planes de trabajo, per. 1/TP4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT0</source>
        <translation>Planes de trabajo, per. 2/TP0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT1</source>
        <translation>Planes de trabajo, per. 2/TP1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT2</source>
        <translation>Planes de trabajo, per. 2/TP2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT3</source>
        <translation>Planes de trabajo, per. 2/TP3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT4</source>
        <translation>Planes de trabajo, per. 2/TP4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT0</source>
        <translation>Planes de trabajo, per. 3/TP0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT1</source>
        <translation>Planes de trabajo, per. 3/TP1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT2</source>
        <translation>Planes de trabajo, per. 3/TP2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT3</source>
        <translation>Planes de trabajo, per. 3/TP3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT4</source>
        <translation>Planes de trabajo, per. 3/TP4</translation>
    </message>
    <message>
        <source>alt.</source>
        <translation>alt.</translation>
    </message>
    <message>
        <source>and Show</source>
        <translation>y mostrar</translation>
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
        <translation>tipo de suelo</translation>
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
        <translation>ninguna</translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>person</source>
        <translation>persona</translation>
    </message>
    <message>
        <source>prioritized</source>
        <translation>prioritario</translation>
    </message>
    <message>
        <source>quality profile</source>
        <translation>perfil de calidad</translation>
    </message>
    <message>
        <source>room group</source>
        <translation>grupo de salas</translation>
    </message>
    <message>
        <source>service profile</source>
        <translation>perfil de servicio</translation>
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
        <translation>plan de trabajo</translation>
    </message>
</context>
</TS>
