<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>  [PT Dependency(*)]</source>
        <translation>  [Dependencia TP(*)]</translation>
    </message>
    <message>
        <source> (plantype independent)</source>
        <translation> (independiente del tipo de plan)</translation>
    </message>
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
        <source> [%1 items selected]</source>
        <translation> [%1 elementos seleccionados]</translation>
    </message>
    <message>
        <source>"No work" days</source>
        <translation>Días "sin trabajo"</translation>
    </message>
    <message>
        <source>% time-difference between furnish levels.</source>
        <translation>% de diferencia de tiempo entre niveles de mobiliario.</translation>
    </message>
    <message>
        <source>%1 %2  (%3/sek.)</source>
        <translation>%1 %2  (%3/s)</translation>
    </message>
    <message>
        <source>%1, Period %2</source>
        <translation>%1, período %2</translation>
    </message>
    <message>
        <source>%1: %2 sums %3 %4</source>
        <translation>%1: %2 sumas %3 %4</translation>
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
        <translation type="unfinished"></translation>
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
        <translation>&amp;Copiar</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Archivos</translation>
    </message>
    <message>
        <source>&amp;Frame On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>&amp;Imprimir ...</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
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
        <source>1 month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 week</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 semanas</translation>
    </message>
    <message>
        <source>400 dpi</source>
        <translation type="unfinished"></translation>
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
        <translation>&lt;&lt; Ningún conjunto base asignado &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No connection &gt;&gt;</source>
        <translation>&lt;&lt; Sin conexión &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; None existing &gt;&gt;</source>
        <translation>&lt;&lt; Ninguno existente &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; The object do not exists! &gt;&gt;</source>
        <translation>&lt;&lt; ¡El objeto no existe! &gt;&gt;</translation>
    </message>
    <message>
        <source>ALL PERIODS (1-3) - Assign Selected Freqs. to "All Periods"</source>
        <translation>TODOS LOS PERÍODOS (1-3) - Asignar frec. seleccionadas a "Todos los períodos"</translation>
    </message>
    <message>
        <source>AQL</source>
        <translation>NCA</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation>Rango de aceptación</translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Area</source>
        <translation>Área activa</translation>
    </message>
    <message>
        <source>Active Rooms</source>
        <translation>Salas activas</translation>
    </message>
    <message>
        <source>Actual days/weeks/months calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add Methods To Multiple Selected Objects</source>
        <translation>Añadir métodos a varios objetos seleccionados</translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation>Añadir puntos de riesgo</translation>
    </message>
    <message>
        <source>Add method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add methods to multiple selected objects</source>
        <translation>Añadir métodos a varios objetos seleccionados</translation>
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
        <source>Additional Requirement</source>
        <translation>Requisito adicional</translation>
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
        <translation>Todos los disponibles</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All levels?</source>
        <translation>¿Todos los niveles?</translation>
    </message>
    <message>
        <source>All selected customers</source>
        <translation>Todos los clientes seleccionados</translation>
    </message>
    <message>
        <source>All selected levels</source>
        <translation>Todos los niveles seleccionados</translation>
    </message>
    <message>
        <source>Alt P3</source>
        <translation>Alt. P3</translation>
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
        <source>Alt. programcodes, Period %1</source>
        <translation>Códigos de programa alt., período %1</translation>
    </message>
    <message>
        <source>Alt.:</source>
        <translation>Alt.:</translation>
    </message>
    <message>
        <source>Alternate Period 1 Programs</source>
        <translation>Programas alternativos del período 1</translation>
    </message>
    <message>
        <source>Alternate Period 2 Programs</source>
        <translation>Programas alternativos del período 2</translation>
    </message>
    <message>
        <source>Alternate Period 3 Programs</source>
        <translation>Programas alternativos del período 3</translation>
    </message>
    <message>
        <source>Alternate program code, period %1</source>
        <translation>Código de programa alternativo, período %1</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Amount of days</source>
        <translation>Número de días</translation>
    </message>
    <message>
        <source>Apply correction to following informations</source>
        <translation>Aplicar la corrección a la siguiente información</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected frequencies&#13;
to all the other frequency profiles?</source>
        <translation>¿Seguro que desea copiar las frecuencias seleccionadas&#13;
a todos los demás perfiles de frecuencia?</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected time data&#13;
to all the other time columns?</source>
        <translation>¿Seguro que desea copiar los datos de tiempo seleccionados&#13;
a todas las demás columnas de tiempo?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
frequencies and reset them to the value 0?</source>
        <translation>¿Seguro que desea eliminar todas las frecuencias&#13;
seleccionadas y restablecerlas al valor 0?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
time and/or cost fields, and reset them to the value 0?</source>
        <translation>¿Seguro que desea eliminar todos los campos de tiempo y/o coste&#13;
seleccionados y restablecerlos al valor 0?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this Period Profile?</source>
        <translation>¿Seguro que desea eliminar este perfil de períodos?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this calendar?</source>
        <translation>¿Seguro que desea eliminar este calendario?</translation>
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
        <source>Are you sure that you want to delete this object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this object&#13;
and its connected elements?</source>
        <translation type="unfinished"></translation>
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
        <source>Are you sure that you want to reset the displayed years workday values to calendar day values?</source>
        <translation>¿Seguro que desea restablecer los días laborables del año mostrado a los días naturales?</translation>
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
        <translation>¿Seguro que desea cambiar la conexión del tipo de trabajo de todos los métodos seleccionados?</translation>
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
        <source>Area (%1)</source>
        <translation>Área (%1)</translation>
    </message>
    <message>
        <source>Area based</source>
        <translation>Basado en el área</translation>
    </message>
    <message>
        <source>Area based calculation data, min/m²</source>
        <translation>Datos de cálculo basados en el área, min/m²</translation>
    </message>
    <message>
        <source>Area view</source>
        <translation>Vista de área</translation>
    </message>
    <message>
        <source>Area+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area-/Simple Calc.</source>
        <translation>Cálc. área/simple</translation>
    </message>
    <message>
        <source>Area-based data representation.</source>
        <translation>Representación de datos basada en el área.</translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask on invalid connection</source>
        <translation>Preguntar ante una conexión no válida</translation>
    </message>
    <message>
        <source>Assign Hygienic Roomtype:</source>
        <translation>Asignar tipo de sala higiénica:</translation>
    </message>
    <message>
        <source>Assign NIR Profile:</source>
        <translation>Asignar perfil NIR:</translation>
    </message>
    <message>
        <source>Assign Room Group:</source>
        <translation>Asignar grupo de salas:</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation type="unfinished"></translation>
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
        <translation>Asistente</translation>
    </message>
    <message>
        <source>At most %1 items can be marked.</source>
        <translation>Como máximo se pueden marcar %1 elementos.</translation>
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
        <translation>Inspección automática</translation>
    </message>
    <message>
        <source>Automated</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation>Rellenar automáticamente el valor predeterminado del requisito cuando termine la inspección de la sala.</translation>
    </message>
    <message>
        <source>Automatic generate a name for selected period profile.</source>
        <translation>Generar automáticamente un nombre para el perfil de períodos seleccionado.</translation>
    </message>
    <message>
        <source>Average Daily Costs</source>
        <translation>Costes medios diarios</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Tiempo medio diario</translation>
    </message>
    <message>
        <source>Average daily working area</source>
        <translation>Área de trabajo media diaria</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis Model</source>
        <translation>Modelo base</translation>
    </message>
    <message>
        <source>Basis Set</source>
        <translation>Conjunto base</translation>
    </message>
    <message>
        <source>Basis Sets</source>
        <translation>Conjuntos base</translation>
    </message>
    <message>
        <source>Basis models</source>
        <translation>Modelos base</translation>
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
        <source>Basismodel conversion file:</source>
        <translation>Archivo de conversión de modelos base:</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behind</source>
        <translation type="unfinished"></translation>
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
        <source>Both basis and trim work</source>
        <translation type="unfinished"></translation>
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
        <translation>Edificio</translation>
    </message>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAD Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAD options (Kalvora) (*.opt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate all elements (inventory, wall etc.) as area-based elements (bigger area = more time)</source>
        <translation>Calcular todos los elementos (inventario, pared, etc.) como elementos basados en el área (más área = más tiempo)</translation>
    </message>
    <message>
        <source>Calculate objects as area-based time</source>
        <translation>Calcular objetos como tiempo basado en el área</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>Calculation data</source>
        <translation>Datos de cálculo</translation>
    </message>
    <message>
        <source>Calculation options</source>
        <translation>Opciones de cálculo</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Calendar days</source>
        <translation>Días naturales</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendarios</translation>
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
        <source>Cei.</source>
        <translation>Techo</translation>
    </message>
    <message>
        <source>Cei.1</source>
        <translation>Tech.1</translation>
    </message>
    <message>
        <source>Cei.2</source>
        <translation>Tech.2</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Techo</translation>
    </message>
    <message>
        <source>Ceiling Set</source>
        <translation>Conjunto de techo</translation>
    </message>
    <message>
        <source>Ceiling method</source>
        <translation>Método de techo</translation>
    </message>
    <message>
        <source>Ceiling types &amp; methods, including ceiling based inventory</source>
        <translation>Tipos de techo &amp; métodos, incluido el inventario de techo</translation>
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
        <source>Change Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Time Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Worktype (On Slelected Methods)</source>
        <translation>Cambiar tipo de trabajo (en los métodos seleccionados)</translation>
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
        <source>Change incorrect programcodes?</source>
        <translation>¿Corregir códigos de programa incorrectos?</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the calendar year.</source>
        <translation>Cambiar el año del calendario.</translation>
    </message>
    <message>
        <source>Change time format (settings can be changed in usersettings)</source>
        <translation>Cambiar formato de tiempo (se puede cambiar en la configuración de usuario)</translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation>Cambiar a ID</translation>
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
        <source>Changing infos will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>¡Cambiar la información afectará a todos los niveles relacionados con el cliente!&#13;
¿Es correcto?</translation>
    </message>
    <message>
        <source>Checkmark(s)</source>
        <translation>Marca(s) de verificación</translation>
    </message>
    <message>
        <source>Checkmark(s) needed for acceptance.</source>
        <translation>Marca(s) necesaria(s) para la aceptación.</translation>
    </message>
    <message>
        <source>Checkmarks</source>
        <translation>Marcas de verificación</translation>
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
        <translation>Basado en el perímetro</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Cleaning Areal</source>
        <translation>Área de limpieza</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning technical supplementary percentage</source>
        <translation>Porcentaje suplementario técnico de limpieza</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all selected</source>
        <translation>Borrar toda la selección</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the form</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Cerrado</translation>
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
        <source>Com Port</source>
        <translation type="unfinished"></translation>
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
        <source>Comment/Link</source>
        <translation>Comentario/enlace</translation>
    </message>
    <message>
        <source>Comment/Note</source>
        <translation>Comentario/nota</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Convert From File</source>
        <translation>Convertir desde archivo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy Object Details From Another Basismodel</source>
        <translation>Copiar detalles del objeto de otro modelo base</translation>
    </message>
    <message>
        <source>Copy Object Details From This Basismodel</source>
        <translation>Copiar detalles del objeto de este modelo base</translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation>Copiar los detalles del objeto del modelo base seleccionado a todos los modelos base seleccionados (en esta vista).</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy following informations</source>
        <translation>Copiar la siguiente información</translation>
    </message>
    <message>
        <source>Copy frequencies</source>
        <translation>Copiar frecuencias</translation>
    </message>
    <message>
        <source>Copy info to the following plantype(s)</source>
        <translation>Copiar info al/los siguiente(s) tipo(s) de plan</translation>
    </message>
    <message>
        <source>Copy plantype info</source>
        <translation>Copiar info del tipo de plan</translation>
    </message>
    <message>
        <source>Copy selected</source>
        <translation>Copiar selección</translation>
    </message>
    <message>
        <source>Copy selected frequencies to all other frequency columns</source>
        <translation>Copiar las frecuencias seleccionadas a todas las demás columnas de frecuencia</translation>
    </message>
    <message>
        <source>Copy selected time data to all other time columns</source>
        <translation>Copiar los datos de tiempo seleccionados a todas las demás columnas de tiempo</translation>
    </message>
    <message>
        <source>Copy selected to frequency column</source>
        <translation>Copiar selección a la columna de frecuencia</translation>
    </message>
    <message>
        <source>Copy selected to time column %1</source>
        <translation>Copiar selección a la columna de tiempo %1</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying plantype data will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>¡Copiar los datos del tipo de plan afectará a todos los niveles relacionados con el cliente!&#13;
¿Es correcto?</translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct info on following plantype(s)</source>
        <translation>Corregir info en el/los siguiente(s) tipo(s) de plan</translation>
    </message>
    <message>
        <source>Correct service info on corrention</source>
        <translation>Corregir info de servicio en la corrección</translation>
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
        <source>Cost/round</source>
        <translation>Coste/ronda</translation>
    </message>
    <message>
        <source>Cost/year</source>
        <translation>Coste/año</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Costes</translation>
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
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation type="unfinished"></translation>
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
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current selected customer</source>
        <translation>Cliente seleccionado actual</translation>
    </message>
    <message>
        <source>Current selected level</source>
        <translation>Nivel seleccionado actual</translation>
    </message>
    <message>
        <source>Current set:</source>
        <translation>Conjunto actual:</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Customer Correction Center</source>
        <translation>Centro de corrección de clientes</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>ID del cliente</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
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
        <source>DXF drawing (*.DXF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diaria</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data is calculated as m²-based data.</source>
        <translation>Los datos se calculan como datos basados en m².</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimales</translation>
    </message>
    <message>
        <source>Default Font List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Value</source>
        <translation>Valor predeterminado</translation>
    </message>
    <message>
        <source>Default checkmark(s):</source>
        <translation>Marca(s) predeterminada(s):</translation>
    </message>
    <message>
        <source>Default selected value:</source>
        <translation>Valor seleccionado por defecto:</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>Predeterminado:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete (Del)</source>
        <translation>Eliminar (Supr)</translation>
    </message>
    <message>
        <source>Delete invalid connections</source>
        <translation>Eliminar conexiones no válidas</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Eliminando</translation>
    </message>
    <message>
        <source>Deleting object?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting selected</source>
        <translation>Eliminar selección</translation>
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
        <source>Departments, Type %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Description is equal to program code</source>
        <translation>La descripción es igual al código de programa</translation>
    </message>
    <message>
        <source>Descriptions............</source>
        <translation>Descripciones............</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation>Opciones desarr.</translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation>Opciones para desarrolladores</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do NOT copy to locked levels!</source>
        <translation>¡NO copiar a niveles bloqueados!</translation>
    </message>
    <message>
        <source>Do NOT recall on locked levels!</source>
        <translation>¡NO recuperar en niveles bloqueados!</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>Do you want to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't run selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save category informations.</source>
        <translation>No guardar la información de categoría.</translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save supplementary time informations.</source>
        <translation>No guardar la información de tiempo suplementario.</translation>
    </message>
    <message>
        <source>Don't show this message again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing Tools</source>
        <translation type="unfinished"></translation>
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
        <source>Dsr output flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dtr input flow control</source>
        <translation type="unfinished"></translation>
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
        <source>Edit Instructions</source>
        <translation>Editar instrucciones</translation>
    </message>
    <message>
        <source>Edit Period Profile </source>
        <translation>Editar perfil de períodos </translation>
    </message>
    <message>
        <source>Edit Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit object method</source>
        <translation>Editar método del objeto</translation>
    </message>
    <message>
        <source>Edit object method time</source>
        <translation>Editar tiempo del método del objeto</translation>
    </message>
    <message>
        <source>Edit sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Enable The Possibility To Change "Input Type"</source>
        <translation>Permitir cambiar el "Tipo de entrada"</translation>
    </message>
    <message>
        <source>Enable sample taking while inspecting a space, using this additional requirement.</source>
        <translation>Activar la toma de muestras al inspeccionar un espacio con este requisito adicional.</translation>
    </message>
    <message>
        <source>Enablility</source>
        <translation>Activación</translation>
    </message>
    <message>
        <source>Enter name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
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
        <source>Error in zoom-%</source>
        <translation type="unfinished"></translation>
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
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;unction</source>
        <translation>F&amp;unción</translation>
    </message>
    <message>
        <source>F.L.</source>
        <translation>N.M.</translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Factores</translation>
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
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flo.1</source>
        <translation>Sue.1</translation>
    </message>
    <message>
        <source>Flo.2</source>
        <translation>Sue.2</translation>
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
        <source>Floor Set</source>
        <translation>Conjunto de suelo</translation>
    </message>
    <message>
        <source>Floor bound</source>
        <translation>Ligado al suelo</translation>
    </message>
    <message>
        <source>Floor connection</source>
        <translation>Conexión de suelo</translation>
    </message>
    <message>
        <source>Floor factor</source>
        <translation>Factor de suelo</translation>
    </message>
    <message>
        <source>Floor info</source>
        <translation>Info de suelo</translation>
    </message>
    <message>
        <source>Floor method</source>
        <translation>Método de suelo</translation>
    </message>
    <message>
        <source>Floor methods</source>
        <translation>Métodos de suelo</translation>
    </message>
    <message>
        <source>Floor type (plantype independent)</source>
        <translation>Tipo de suelo (independiente del tipo de plan)</translation>
    </message>
    <message>
        <source>Floor type id</source>
        <translation>ID del tipo de suelo</translation>
    </message>
    <message>
        <source>Floor types &amp; methods</source>
        <translation>Tipos de suelo &amp; métodos</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Suelo</translation>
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
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example if a drawing is deleted and the room is deleted afterwards.</source>
        <translation type="unfinished"></translation>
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
        <translation>Frec.</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq. profile</source>
        <translation>Perfil frec.</translation>
    </message>
    <message>
        <source>Freqency profiles</source>
        <translation>Perfiles de frecuencia</translation>
    </message>
    <message>
        <source>Frequency %1 id</source>
        <translation>ID de frecuencia %1</translation>
    </message>
    <message>
        <source>Frequency Model Connection</source>
        <translation>Conexión de modelo de frecuencia</translation>
    </message>
    <message>
        <source>Frequency Profile Connections</source>
        <translation>Conexiones de perfil de frecuencia</translation>
    </message>
    <message>
        <source>Frequency Profiles</source>
        <translation>Perfiles de frecuencia</translation>
    </message>
    <message>
        <source>Frequency Table</source>
        <translation>Tabla de frecuencias</translation>
    </message>
    <message>
        <source>Frequency parting</source>
        <translation>Reparto de frecuencia</translation>
    </message>
    <message>
        <source>Frequency profile</source>
        <translation>Perfil de frecuencia</translation>
    </message>
    <message>
        <source>Frequency profiles</source>
        <translation>Perfiles de frecuencia</translation>
    </message>
    <message>
        <source>Frequencyprofiles</source>
        <translation>Perfiles de frecuencia</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>From Basismodel:</source>
        <translation>Desde modelo base:</translation>
    </message>
    <message>
        <source>From frekvens:</source>
        <translation>A partir de la frecuencia:</translation>
    </message>
    <message>
        <source>From plantype</source>
        <translation>Desde tipo de plan</translation>
    </message>
    <message>
        <source>Full - 9</source>
        <translation>Completo - 9</translation>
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
        <source>Furnish level (plantype independent)</source>
        <translation>Nivel de mobiliario (independiente del tipo de plan)</translation>
    </message>
    <message>
        <source>Furnish level time</source>
        <translation>Tiempo por nivel de mobiliario</translation>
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
        <source>Get a standard digitizer profile</source>
        <translation type="unfinished"></translation>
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
        <source>Grids_x</source>
        <translation>Cuadrículas</translation>
    </message>
    <message>
        <source>Group item</source>
        <translation>Elemento de grupo</translation>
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
        <source>Has one or more active inspections connected.&#13;
If this is a copy of the original database, please select "No" to keep inspection files...&#13;
&#13;
Should active inspection files be deleted?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headline Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help    </source>
        <translation>Ayuda    </translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Ayuda (F1)</translation>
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
        <source>Holidays</source>
        <translation>Festivos</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Hygienic RT</source>
        <translation>TS hig.</translation>
    </message>
    <message>
        <source>Hygienic Roomtype</source>
        <translation>Tipo de sala higiénica</translation>
    </message>
    <message>
        <source>Hygienic roomtype id</source>
        <translation>ID del tipo de sala higiénica</translation>
    </message>
    <message>
        <source>I&amp;mport ...</source>
        <translation type="unfinished"></translation>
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
        <translation>INSTA-800</translation>
    </message>
    <message>
        <source>INSTA-800 Quality Level</source>
        <translation>Nivel de calidad INSTA-800</translation>
    </message>
    <message>
        <source>ISO-Codes</source>
        <translation>Códigos ISO</translation>
    </message>
    <message>
        <source>ISO-code %1</source>
        <translation>Código ISO %1</translation>
    </message>
    <message>
        <source>ISO-codes</source>
        <translation>Códigos ISO</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Import System Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Fonts</source>
        <translation type="unfinished"></translation>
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
        <source>Import WorkPlan Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive Area</source>
        <translation>Área inactiva</translation>
    </message>
    <message>
        <source>Inactive Rooms</source>
        <translation>Salas inactivas</translation>
    </message>
    <message>
        <source>Include area-based timedata</source>
        <translation>Incluir datos de tiempo basados en el área</translation>
    </message>
    <message>
        <source>Include area-based timedata in calculation of basismodels total time.</source>
        <translation>Incluir datos de tiempo basados en el área en el cálculo del tiempo total del modelo base.</translation>
    </message>
    <message>
        <source>Include object-based timedata</source>
        <translation>Incluir datos de tiempo basados en objetos</translation>
    </message>
    <message>
        <source>Include object-based timedata in calculation of basismodels total time.</source>
        <translation>Incluir datos de tiempo basados en objetos en el cálculo del tiempo total del modelo base.</translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include simple time-based data</source>
        <translation>Incluir datos simples basados en el tiempo</translation>
    </message>
    <message>
        <source>Include simple time-based data in calculation of basismodels total time.</source>
        <translation>Incluir datos simples basados en el tiempo en el cálculo del tiempo total del modelo base.</translation>
    </message>
    <message>
        <source>Include trim-based data in calculation of basismodels total time.</source>
        <translation>Incluir datos basados en repaso en el cálculo del tiempo total del modelo base.</translation>
    </message>
    <message>
        <source>Include trim-based timedata</source>
        <translation>Incluir datos de tiempo basados en repaso</translation>
    </message>
    <message>
        <source>Include workplan</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infolist Conversion</source>
        <translation>Conversión de listas de información</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Information!</source>
        <translation type="unfinished"></translation>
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
        <source>Input Range</source>
        <translation>Rango de entrada</translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation>Tipo de entrada</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation>Tipo de entrada</translation>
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
        <source>Inspection Result, Accepted/Rejected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrucción</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Inv.1</source>
        <translation>Inv.1</translation>
    </message>
    <message>
        <source>Inv.2</source>
        <translation>Inv.2</translation>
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
        <source>Invalid connection</source>
        <translation>Conexión no válida</translation>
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
        <translation>Conjunto de inventario</translation>
    </message>
    <message>
        <source>Inventory method</source>
        <translation>Método de inventario</translation>
    </message>
    <message>
        <source>Inventory objects, methods, frequency models and frequencies.</source>
        <translation>Objetos de inventario, métodos, modelos de frecuencia y frecuencias.</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Figures</source>
        <translation>Indicadores</translation>
    </message>
    <message>
        <source>Large panes</source>
        <translation>Cristales grandes</translation>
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
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Level Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level Type</source>
        <translation>Tipo de nivel</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light - 1</source>
        <translation>Ligero - 1</translation>
    </message>
    <message>
        <source>Link References</source>
        <translation>Referencias de enlace</translation>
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
        <translation type="unfinished"></translation>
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
        <translation>Registro</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Máquina</translation>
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
        <source>Manually entered time data for one or more furnish levels.</source>
        <translation>Datos de tiempo introducidos manualmente para uno o más niveles de mobiliario.</translation>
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
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Máximo:</translation>
    </message>
    <message>
        <source>Measure unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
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
        <translation>Métodos, limpieza general</translation>
    </message>
    <message>
        <source>Methods, Spring cleaning</source>
        <translation>Métodos, limpieza general</translation>
    </message>
    <message>
        <source>Methods, period %1</source>
        <translation>Métodos, período %1</translation>
    </message>
    <message>
        <source>Metric Unit System (cm/m/m2)</source>
        <translation type="unfinished"></translation>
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
        <translation>Mínimo a máximo (letras o números)</translation>
    </message>
    <message>
        <source>Minimum to Maximum (Percentage or Values)</source>
        <translation>Mínimo a máximo (porcentaje o valores)</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Mínimo:</translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Months/year</source>
        <translation>Meses/año</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected hygienic roomtype.</source>
        <translation>Hay más de un modelo base seleccionado como destinatario del tipo de sala higiénica seleccionado.</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected nir profile.</source>
        <translation>Hay más de un modelo base seleccionado como destinatario del perfil NIR seleccionado.</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected room group.</source>
        <translation>Hay más de un modelo base seleccionado como destinatario del grupo de salas seleccionado.</translation>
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
        <source>Move Down</source>
        <translation type="unfinished"></translation>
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
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiselect</source>
        <translation type="unfinished"></translation>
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
        <source>NIR Hygiene Profiles</source>
        <translation>Perfiles de higiene NIR</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles and Room Status Info</source>
        <translation>Perfiles de higiene NIR e info de estado de sala</translation>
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
        <source>NIR Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Profile (Primary)</source>
        <translation>Perfil NIR (primario)</translation>
    </message>
    <message>
        <source>NIR Profile (Secondary)</source>
        <translation>Perfil NIR (secundario)</translation>
    </message>
    <message>
        <source>NIR Profile (Tertiary)</source>
        <translation>Perfil NIR (terciario)</translation>
    </message>
    <message>
        <source>NIR Risc Point</source>
        <translation>Punto de riesgo NIR</translation>
    </message>
    <message>
        <source>NIR Risc Points</source>
        <translation>Puntos de riesgo NIR</translation>
    </message>
    <message>
        <source>NIR Room Status Information</source>
        <translation>Información de estado de sala NIR</translation>
    </message>
    <message>
        <source>NOT OK</source>
        <translation>NO OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Name on report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name/Short</source>
        <translation>Nombre/corto</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Period profile</source>
        <translation>Nuevo perfil de períodos</translation>
    </message>
    <message>
        <source>New area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nuevo...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No impact</source>
        <translation>Sin impacto</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. of windows</source>
        <translation>N.º de ventanas</translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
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
        <source>Normal furnished</source>
        <translation type="unfinished"></translation>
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
        <translation>Cristales normales</translation>
    </message>
    <message>
        <source>Not counted at this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not default font!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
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
        <source>Object / Method</source>
        <translation>Objeto / método</translation>
    </message>
    <message>
        <source>Object / method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Details</source>
        <translation>Detalles del objeto</translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object-based data representation.</source>
        <translation>Representación de datos basada en objetos.</translation>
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
        <source>Off</source>
        <translation type="unfinished"></translation>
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
        <source>Open Graphics File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation not allowed on sorted list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations with daily frequencies, will be executed in these periods</source>
        <translation>Las operaciones con frecuencias diarias se ejecutan en estos períodos</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Ordinary</source>
        <translation>Ordinarios</translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Methods</source>
        <translation>Otros métodos</translation>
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
        <translation>Trabajo exterior</translation>
    </message>
    <message>
        <source>Outdoor element types &amp; methods</source>
        <translation>Tipos de elementos exteriores &amp; métodos</translation>
    </message>
    <message>
        <source>Outdoor method</source>
        <translation>Método exterior</translation>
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
        <translation>Por encima de:</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PERIOD 1 - Assign Selected Freqs. to "Period 1"</source>
        <translation>PERÍODO 1 - Asignar frec. seleccionadas a "Período 1"</translation>
    </message>
    <message>
        <source>PERIOD 2 - Assign Selected Freqs. to "Period 2"</source>
        <translation>PERÍODO 2 - Asignar frec. seleccionadas a "Período 2"</translation>
    </message>
    <message>
        <source>PERIOD 3 - Assign Selected Freqs. to "Period 3"</source>
        <translation>PERÍODO 3 - Asignar frec. seleccionadas a "Período 3"</translation>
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
        <translation>Textos de parámetros y valores estándar</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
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
        <source>Percent</source>
        <translation type="unfinished"></translation>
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
        <translation>Período %1 ID del programa alternativo</translation>
    </message>
    <message>
        <source>Period %1 name</source>
        <translation>Nombre del período %1</translation>
    </message>
    <message>
        <source>Period %1 program Code</source>
        <translation>Período %1 código de programa</translation>
    </message>
    <message>
        <source>Period %1 program id</source>
        <translation>Período %1 ID del programa</translation>
    </message>
    <message>
        <source>Period - days</source>
        <translation>Período - días</translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Período 1</translation>
    </message>
    <message>
        <source>Period 1 Programs</source>
        <translation>Programas del período 1</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Período 2</translation>
    </message>
    <message>
        <source>Period 2 Programs</source>
        <translation>Programas del período 2</translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Período 3</translation>
    </message>
    <message>
        <source>Period 3 Programs</source>
        <translation>Programas del período 3</translation>
    </message>
    <message>
        <source>Period Profile</source>
        <translation>Perfil de períodos</translation>
    </message>
    <message>
        <source>Period Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period definition</source>
        <translation>Definición de períodos</translation>
    </message>
    <message>
        <source>Period factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period length</source>
        <translation>Duración del período</translation>
    </message>
    <message>
        <source>Period profiles</source>
        <translation>Perfiles de períodos</translation>
    </message>
    <message>
        <source>Periode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic</source>
        <translation>Periódica</translation>
    </message>
    <message>
        <source>Periodic 1</source>
        <translation>Periódica 1</translation>
    </message>
    <message>
        <source>Periodic 1, Method %1</source>
        <translation>Periódica 1, método %1</translation>
    </message>
    <message>
        <source>Periodic 2</source>
        <translation>Periódica 2</translation>
    </message>
    <message>
        <source>Periodic 2, Method %1</source>
        <translation>Periódica 2, método %1</translation>
    </message>
    <message>
        <source>Periodic Cleaning 1</source>
        <translation>Limpieza periódica 1</translation>
    </message>
    <message>
        <source>Periodic Cleaning 2</source>
        <translation>Limpieza periódica 2</translation>
    </message>
    <message>
        <source>Periodic Method %1</source>
        <translation>Método periódico %1</translation>
    </message>
    <message>
        <source>Periodic and spring cleaning rounds per year</source>
        <translation>Rondas periódicas y de limpieza general por año</translation>
    </message>
    <message>
        <source>Periodic and spring cleaning work</source>
        <translation>Trabajo periódico y limpieza general</translation>
    </message>
    <message>
        <source>Periodic/Spring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic/Spring Cleaning</source>
        <translation>Periódica/limpieza general</translation>
    </message>
    <message>
        <source>Periodic/Spring cleaning</source>
        <translation>Periódica/limpieza general</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Períodos</translation>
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
        <source>Persons</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Persons (ex. students, workplaces)</source>
        <translation>Personas (p. ej. alumnos, puestos de trabajo)</translation>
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
        <translation>Prog. &amp;&amp; frec.</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physicals characteristics</source>
        <translation>Características físicas</translation>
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
        <source>Plantype %1</source>
        <translation>Tipo de plan %1</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation type="unfinished"></translation>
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
        <source>Please wait...</source>
        <translation>Espere...</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing data...    Please wait....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation>Pulse Ctrl+%1 para activar o desactivar el objeto</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Basis set</source>
        <translation>Vista previa del conjunto base</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primario</translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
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
        <translation>&amp;Vista previa ...</translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation type="unfinished"></translation>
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
        <source>Procentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production, area/hour</source>
        <translation>Producción, área/hora</translation>
    </message>
    <message>
        <source>Production, area/hour (average daily)</source>
        <translation>Producción, área/hora (media diaria)</translation>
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
        <source>Program Info</source>
        <translation>Info de programa</translation>
    </message>
    <message>
        <source>Program code, period %1</source>
        <translation>Código de programa, período %1</translation>
    </message>
    <message>
        <source>Program text, period %1</source>
        <translation>Texto del programa, período %1</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programcode Description</source>
        <translation>Descripción del código de programa</translation>
    </message>
    <message>
        <source>Programcode Descriptions</source>
        <translation>Descripciones de los códigos de programa</translation>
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
        <source>Programcodes, Period %1</source>
        <translation>Códigos de programa, período %1</translation>
    </message>
    <message>
        <source>Programs, Period %1</source>
        <translation>Programas, período %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qual.</source>
        <translation>Cal.</translation>
    </message>
    <message>
        <source>Qual.profile</source>
        <translation>Perfil cal.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Profile</source>
        <translation>Perfil de calidad</translation>
    </message>
    <message>
        <source>Quality Profile Connection</source>
        <translation>Conexión de perfil de calidad</translation>
    </message>
    <message>
        <source>Quality inspection</source>
        <translation>Inspección de calidad</translation>
    </message>
    <message>
        <source>Quality profile</source>
        <translation>Perfil de calidad</translation>
    </message>
    <message>
        <source>Quality profile connection</source>
        <translation>Conexión de perfil de calidad</translation>
    </message>
    <message>
        <source>Quality profile id</source>
        <translation>ID del perfil de calidad</translation>
    </message>
    <message>
        <source>Qualityprofiles</source>
        <translation>Perfiles de calidad</translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REVERT - Acceptance is outside selected range</source>
        <translation>INVERTIR - la aceptación está fuera del rango seleccionado</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Read To File</source>
        <translation>Leer a archivo</translation>
    </message>
    <message>
        <source>Reading ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Recalcular</translation>
    </message>
    <message>
        <source>Recalculate all basismodels in all basissets.</source>
        <translation>Recalcular todos los modelos base de todos los conjuntos base.</translation>
    </message>
    <message>
        <source>Recalculate all basismodels in basisset.</source>
        <translation>Recalcular todos los modelos base del conjunto base.</translation>
    </message>
    <message>
        <source>Recalculate the selected basismodels.</source>
        <translation>Recalcular los modelos base seleccionados.</translation>
    </message>
    <message>
        <source>Recalculating</source>
        <translation>Recalculando</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation>Progreso del recálculo</translation>
    </message>
    <message>
        <source>Recall Basis Model Info</source>
        <translation>Recuperar info del modelo base</translation>
    </message>
    <message>
        <source>Recall Floor Methods</source>
        <translation>Recuperar métodos de suelo</translation>
    </message>
    <message>
        <source>Recall Service Profile Info</source>
        <translation>Recuperar info del perfil de servicio</translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall following informations</source>
        <translation>Recuperar la siguiente información</translation>
    </message>
    <message>
        <source>Recall will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>¡La recuperación afectará a todos los niveles relacionados con el cliente!&#13;
¿Es correcto?</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regarding</source>
        <translation>Relativo a</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Reject room</source>
        <translation>Rechazar sala</translation>
    </message>
    <message>
        <source>Rejection Range</source>
        <translation>Rango de rechazo</translation>
    </message>
    <message>
        <source>Rejection conditions:</source>
        <translation>Condiciones de rechazo:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Object Duplicates From Selected BasisModel(s)</source>
        <translation>Quitar objetos duplicados de los modelos base seleccionados</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Replace Object(s) Type Relation(s)</source>
        <translation>Reemplazar relaciones de tipo de objeto</translation>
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
        <source>Report Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation>Definición del requisito</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset colors to DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Restablecimiento</translation>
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
        <source>Risc Points</source>
        <translation>Puntos de riesgo</translation>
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
        <source>Room Grp.</source>
        <translation>Grupo sala</translation>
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
        <source>Room texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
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
        <source>Rts input flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elect "all"</source>
        <translation>Seleccionar "&amp;todo"</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elect all</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>S/C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salary...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Taking</source>
        <translation>Toma de muestras</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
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
        <translation>Guardar la información de categoría.</translation>
    </message>
    <message>
        <source>Save object</source>
        <translation type="unfinished"></translation>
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
        <translation>Guardar la información de tiempo suplementario.</translation>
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
        <source>Scale Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Level Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Selected Level Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale selected drawing parts</source>
        <translation type="unfinished"></translation>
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
        <source>Secondary</source>
        <translation>Secundario</translation>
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
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Select "TabCon" Driver or Communication port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar t&amp;odo</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;none</source>
        <translation>Seleccionar &amp;ninguno</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation>Seleccionar modelo base</translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation>Seleccionar individualmente</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a filename format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the checkmark(s) needed for acceptance:</source>
        <translation>Seleccione la(s) marca(s) necesaria(s) para la aceptación:</translation>
    </message>
    <message>
        <source>Select the rejection point:</source>
        <translation>Seleccione el punto de rechazo:</translation>
    </message>
    <message>
        <source>Select the rejection values on checkmark(s):</source>
        <translation>Seleccione los valores de rechazo de la(s) marca(s):</translation>
    </message>
    <message>
        <source>Selected Worktype and Cleaning Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected and above in list</source>
        <translation>Seleccionado y superiores en la lista</translation>
    </message>
    <message>
        <source>Selected and below in list</source>
        <translation>Seleccionado e inferiores en la lista</translation>
    </message>
    <message>
        <source>Selected conversion points</source>
        <translation>Puntos de conversión seleccionados</translation>
    </message>
    <message>
        <source>Selected room(s) (on drawing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Selection Points</source>
        <translation>Puntos de selección</translation>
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
        <source>Serv.profile</source>
        <translation>Perfil serv.</translation>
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
        <translation>Selección de perfil de servicio</translation>
    </message>
    <message>
        <source>Service level</source>
        <translation>Nivel de servicio</translation>
    </message>
    <message>
        <source>Service profile</source>
        <translation>Perfil de servicio</translation>
    </message>
    <message>
        <source>Service profile id</source>
        <translation>ID del perfil de servicio</translation>
    </message>
    <message>
        <source>Serviceprofiles</source>
        <translation>Perfiles de servicio</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Conjunto</translation>
    </message>
    <message>
        <source>Set Additional Requirements Connection For Selected Basismodel(s)</source>
        <translation>Definir conexión de requisitos adicionales para los modelos base seleccionados</translation>
    </message>
    <message>
        <source>Set Holidays To Zero</source>
        <translation>Poner festivos a cero</translation>
    </message>
    <message>
        <source>Set Hygienic Room Type For Selected Basismodel(s)</source>
        <translation>Definir tipo de sala higiénica para los modelos base seleccionados</translation>
    </message>
    <message>
        <source>Set NIR (Primary) Profile For Selected Basismodel(s)</source>
        <translation>Definir perfil NIR (primario) para los modelos base seleccionados</translation>
    </message>
    <message>
        <source>Set NIR (Secondary) Profile For Selected Basismodel(s)</source>
        <translation>Definir perfil NIR (secundario) para los modelos base seleccionados</translation>
    </message>
    <message>
        <source>Set NIR (Tertiary) Profile For Selected Basismodel(s)</source>
        <translation>Definir perfil NIR (terciario) para los modelos base seleccionados</translation>
    </message>
    <message>
        <source>Set Room Group For Selected Basismodel(s)</source>
        <translation>Definir grupo de salas para los modelos base seleccionados</translation>
    </message>
    <message>
        <source>Set info to the following plantype(s)</source>
        <translation>Definir info para el/los siguiente(s) tipo(s) de plan</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>Definir nombre</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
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
        <source>Short Name</source>
        <translation>Nombre corto</translation>
    </message>
    <message>
        <source>Short/Column Name</source>
        <translation>Nombre corto/de columna</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Show ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation type="unfinished"></translation>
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
        <source>Show as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation type="unfinished"></translation>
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
        <source>Show...</source>
        <translation>Mostrar...</translation>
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
        <source>Simple calculation data, minutes</source>
        <translation>Datos de cálculo simples, minutos</translation>
    </message>
    <message>
        <source>Simple-based data representation.</source>
        <translation>Representación de datos simple.</translation>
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
        <source>Small panes</source>
        <translation>Cristales pequeños</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special options?</source>
        <translation>¿Opciones especiales?</translation>
    </message>
    <message>
        <source>Specials</source>
        <translation>Especiales</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>Reparto</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Limpieza general</translation>
    </message>
    <message>
        <source>Spring Clean</source>
        <translation>Limpieza general</translation>
    </message>
    <message>
        <source>Spring Cleaning</source>
        <translation>Limpieza general</translation>
    </message>
    <message>
        <source>Spring Cleaning Method %1</source>
        <translation>Método de limpieza general %1</translation>
    </message>
    <message>
        <source>Spring Cleaning, Method %1</source>
        <translation>Limpieza general, método %1</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Limpieza general</translation>
    </message>
    <message>
        <source>Standard - 5</source>
        <translation>Estándar - 5</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Start recalculation</source>
        <translation>Iniciar recálculo</translation>
    </message>
    <message>
        <source>Starting basismodel recalc.</source>
        <translation>Iniciando el recálculo de los modelos base.</translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Std.Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop recalculation</source>
        <translation>Detener recálculo</translation>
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
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation>Restar del área de la sala al calcular el tiempo de suelo.</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervisor</translation>
    </message>
    <message>
        <source>Supp. Time</source>
        <translation>Tiempo supl.</translation>
    </message>
    <message>
        <source>Supp. time</source>
        <translation>Tiempo supl.</translation>
    </message>
    <message>
        <source>SuppTime</source>
        <translation>Tiempo supl.</translation>
    </message>
    <message>
        <source>Suppl.</source>
        <translation>Supl.</translation>
    </message>
    <message>
        <source>Suppl. time</source>
        <translation>Tiempo supl.</translation>
    </message>
    <message>
        <source>Supplementary Time</source>
        <translation>Tiempo suplementario</translation>
    </message>
    <message>
        <source>Supplementary Time Set</source>
        <translation>Conjunto de tiempo suplementario</translation>
    </message>
    <message>
        <source>Supplementary time</source>
        <translation>Tiempo suplementario</translation>
    </message>
    <message>
        <source>Supplementary time method</source>
        <translation>Método de tiempo suplementario</translation>
    </message>
    <message>
        <source>Surface Soil</source>
        <translation>Suciedad superficial</translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System data file is missing !</source>
        <translation type="unfinished"></translation>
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
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>Temp basismodel</source>
        <translation>Modelo base temporal</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tertiary</source>
        <translation>Terciario</translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test of the digitizer settings</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text layouts</source>
        <translation type="unfinished"></translation>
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
        <source>The conversion file "%1" cannot be read.</source>
        <translation>No se puede leer el archivo de conversión "%1".</translation>
    </message>
    <message>
        <source>The conversion file "%1" converts nothing.</source>
        <translation>El archivo de conversión "%1" no convierte nada.</translation>
    </message>
    <message>
        <source>The conversion file renames the %1 "%2" to "%3", which does not exist.</source>
        <translation>El archivo de conversión cambia el nombre de "%2" (%1) a "%3", que no existe.</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level "%1 %2" refers to the %3 "%4", which does not exist.&#13;
Delete the connection?</source>
        <translation>El nivel "%1 %2" hace referencia a un elemento que no existe (%3 "%4").&#13;
¿Eliminar la conexión?</translation>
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
        <translation type="unfinished"></translation>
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
        <source>The user index exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then inspecting a room, using Tulm Quality Inspection,&#13;
and entering the additional requirements list and&#13;
even thou this requirement isn't entered, when leaving the room,&#13;
and in Tulm going back to the room list,&#13;
this additional requirement is filled out with the default value.</source>
        <translation>Al inspeccionar una sala con la inspección de calidad Tulm&#13;
y abrir la lista de requisitos adicionales,&#13;
este requisito adicional se rellena con el valor predeterminado al salir de la sala&#13;
y volver a la lista de salas en Tulm,&#13;
aunque el requisito no se haya introducido.</translation>
    </message>
    <message>
        <source>There are no default font defined!</source>
        <translation type="unfinished"></translation>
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
        <translation>Parece que hay un problema con el "archivo de perfiles de calendario".&#13;
&#13;
Compruebe la configuración en Opciones de sistema &amp; base de datos.</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thorough</source>
        <translation>A fondo</translation>
    </message>
    <message>
        <source>Thorough 1</source>
        <translation>A fondo 1</translation>
    </message>
    <message>
        <source>Thorough 2</source>
        <translation>A fondo 2</translation>
    </message>
    <message>
        <source>Thorough Method</source>
        <translation>Método a fondo</translation>
    </message>
    <message>
        <source>Thorough met.</source>
        <translation>Mét. a fondo</translation>
    </message>
    <message>
        <source>Thorough method 1</source>
        <translation>Método a fondo 1</translation>
    </message>
    <message>
        <source>Thorough method 2</source>
        <translation>Método a fondo 2</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>A fondo</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Tiempo %1</translation>
    </message>
    <message>
        <source>Time 1</source>
        <translation>Tiempo 1</translation>
    </message>
    <message>
        <source>Time 2</source>
        <translation>Tiempo 2</translation>
    </message>
    <message>
        <source>Time 3</source>
        <translation>Tiempo 3</translation>
    </message>
    <message>
        <source>Time 4</source>
        <translation>Tiempo 4</translation>
    </message>
    <message>
        <source>Time 5</source>
        <translation>Tiempo 5</translation>
    </message>
    <message>
        <source>Time Table</source>
        <translation>Tabla de tiempos</translation>
    </message>
    <message>
        <source>Time details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time/round</source>
        <translation>Tiempo/ronda</translation>
    </message>
    <message>
        <source>Time/year</source>
        <translation>Tiempo/año</translation>
    </message>
    <message>
        <source>Timeset</source>
        <translation>Conjunto de tiempos</translation>
    </message>
    <message>
        <source>To Basismodel:</source>
        <translation>A modelo base:</translation>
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
        <source>To plantype(s)</source>
        <translation>A tipo(s) de plan</translation>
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
        <source>Too few eligible rooms for the sample, missing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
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
        <source>Total days per year</source>
        <translation>Total de días por año</translation>
    </message>
    <message>
        <source>Total weeks per year</source>
        <translation>Total de semanas por año</translation>
    </message>
    <message>
        <source>Transparent background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Repaso</translation>
    </message>
    <message>
        <source>Trim 1</source>
        <translation>Repaso 1</translation>
    </message>
    <message>
        <source>Trim 2</source>
        <translation>Repaso 2</translation>
    </message>
    <message>
        <source>Trim Method</source>
        <translation>Método de repaso</translation>
    </message>
    <message>
        <source>Trim Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim met.</source>
        <translation>Mét. repaso</translation>
    </message>
    <message>
        <source>Trim method 1</source>
        <translation>Método de repaso 1</translation>
    </message>
    <message>
        <source>Trim method 2</source>
        <translation>Método de repaso 2</translation>
    </message>
    <message>
        <source>Trim rounds</source>
        <translation>Rondas de repaso</translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation type="unfinished"></translation>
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
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Turn layers on and off for visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation type="unfinished"></translation>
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
        <translation>Por debajo de:</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Unit based</source>
        <translation>Basado en unidades</translation>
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
        <source>Unselect all</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this as a standard method for the object.</source>
        <translation>Usar este como método estándar del objeto.</translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used Objectsets</source>
        <translation>Conjuntos de objetos usados</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation>Validar y corregir códigos de programa.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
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
        <translation type="unfinished"></translation>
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
        <source>WP Frequencies</source>
        <translation>Frecuencias PV</translation>
    </message>
    <message>
        <source>WP Parameters</source>
        <translation>Parámetros PV</translation>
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
        <source>Wal.1</source>
        <translation>Par.1</translation>
    </message>
    <message>
        <source>Wal.2</source>
        <translation>Par.2</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Pared</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation>Conjunto de pared</translation>
    </message>
    <message>
        <source>Wall method</source>
        <translation>Método de pared</translation>
    </message>
    <message>
        <source>Wall types &amp; methods, including wall based inventory</source>
        <translation>Tipos de pared &amp; métodos, incluido el inventario de pared</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Warning status</source>
        <translation>Estado de advertencia</translation>
    </message>
    <message>
        <source>Waste/Dust/Stains</source>
        <translation>Residuos/polvo/manchas</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weeks/year</source>
        <translation>Semanas/año</translation>
    </message>
    <message>
        <source>Which period(s) the instruction relates to:</source>
        <translation>Período(s) a los que se refiere la instrucción:</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation>Qué datos de tiempo deben incluirse en el tiempo calculado del modelo base</translation>
    </message>
    <message>
        <source>Which worktype(s) the instruction relates to:</source>
        <translation>Tipo(s) de trabajo a los que se refiere la instrucción:</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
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
        <source>Window Set</source>
        <translation>Conjunto de ventana</translation>
    </message>
    <message>
        <source>Window cleaning</source>
        <translation>Limpieza de ventanas</translation>
    </message>
    <message>
        <source>Window cleaning related data and parameters</source>
        <translation>Datos y parámetros de limpieza de ventanas</translation>
    </message>
    <message>
        <source>Window element types &amp; methods</source>
        <translation>Tipos de elementos de ventana &amp; métodos</translation>
    </message>
    <message>
        <source>Window method</source>
        <translation>Método de ventana</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Ventanas</translation>
    </message>
    <message>
        <source>Windows Related Data</source>
        <translation>Datos relativos a ventanas</translation>
    </message>
    <message>
        <source>Work type</source>
        <translation>Tipo de trabajo</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workdays</source>
        <translation>Días laborables</translation>
    </message>
    <message>
        <source>Working area</source>
        <translation>Área de trabajo</translation>
    </message>
    <message>
        <source>Working months per year</source>
        <translation>Meses laborables por año</translation>
    </message>
    <message>
        <source>Working weeks per year</source>
        <translation>Semanas laborables por año</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workstate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worktype</source>
        <translation>Tipo de trabajo</translation>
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
        <translation>Año</translation>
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
        <source>You have selected some special options !&#13;
Are you sure that you want these drawing related units (area or circumference) to be taken from the basismodel ?</source>
        <translation>Ha seleccionado algunas opciones especiales.&#13;
¿Seguro que desea que estas unidades relativas al dibujo (área o perímetro) se tomen del modelo base?</translation>
    </message>
    <message>
        <source>You have selected to validate and correct programcodes.&#13;
This means that all basismodels with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation>Ha elegido validar y corregir los códigos de programa.&#13;
Esto significa que todos los modelos base con un código de programa "erróneo" (demasiado alto)&#13;
se cambiarán a uno válido y NO se podrán restablecer al original.&#13;
&#13;
¿Desea continuar de todos modos?</translation>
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
        <source>Zoom-% must be between 1 and 5000 %</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation>[Clic izquierdo] para ver el archivo en el explorador.</translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.&#13;
[Right click] to execute file.</source>
        <translation>[Clic izquierdo] para ver el archivo en el explorador.&#13;
[Clic derecho] para abrir el archivo.</translation>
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
        <source>basis model</source>
        <translation>modelo base</translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation>techo</translation>
    </message>
    <message>
        <source>costs</source>
        <translation>costes</translation>
    </message>
    <message>
        <source>costs per m²</source>
        <translation>costes por m²</translation>
    </message>
    <message>
        <source>days/period</source>
        <translation>días/período</translation>
    </message>
    <message>
        <source>days/year</source>
        <translation>días/año</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>suelo</translation>
    </message>
    <message>
        <source>floor type</source>
        <translation>tipo de suelo</translation>
    </message>
    <message>
        <source>frequency profile</source>
        <translation>perfil de frecuencia</translation>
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
        <source>inventory</source>
        <translation>inventario</translation>
    </message>
    <message>
        <source>is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>marked object(s) to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min/m²</source>
        <translation>min/m²</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mes</translation>
    </message>
    <message>
        <source>m²</source>
        <translation>m²</translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of this</source>
        <translation>de los cuales</translation>
    </message>
    <message>
        <source>outdoor</source>
        <translation>exterior</translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>uds.</translation>
    </message>
    <message>
        <source>per %1</source>
        <translation>por %1</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>por año</translation>
    </message>
    <message>
        <source>periods/year</source>
        <translation>períodos/año</translation>
    </message>
    <message>
        <source>prioritized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quality profile</source>
        <translation>perfil de calidad</translation>
    </message>
    <message>
        <source>service profile</source>
        <translation>perfil de servicio</translation>
    </message>
    <message>
        <source>suppl.time</source>
        <translation>tiempo supl.</translation>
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
        <source>walls</source>
        <translation>paredes</translation>
    </message>
    <message>
        <source>windows</source>
        <translation>ventanas</translation>
    </message>
</context>
</TS>
