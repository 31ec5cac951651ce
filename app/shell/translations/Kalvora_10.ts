<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>	Amount: %1	Shifts: %2	Shifts+: %3</source>
        <translation>	Cantidad: %1	Turnos: %2	Turnos+: %3</translation>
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
        <source> ver.</source>
        <translation> ver.</translation>
    </message>
    <message>
        <source>"%1" is no plan type of this customer: enter a plan type from 0 to 4 that the customer uses.</source>
        <translation>"%1" no es un tipo de plan de este cliente: introduzca un tipo de plan de 0 a 4 que el cliente utilice.</translation>
    </message>
    <message>
        <source>% time-difference between furnish levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Lazy user(s) were found and executed.</source>
        <translation>Se encontraron y trataron %1 usuario(s) inactivo(s).</translation>
    </message>
    <message>
        <source>%1 department(s) corrected</source>
        <translation>%1 departamento(s) corregido(s)</translation>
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
        <source>%1/hour</source>
        <translation>%1/hora</translation>
    </message>
    <message>
        <source>%1/norm.</source>
        <translation>%1/norma</translation>
    </message>
    <message>
        <source>%1:  (unchanged)</source>
        <translation>%1:  (sin cambios)</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enable/disable selected layer(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Frame On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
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
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>(%1) Selected elements</source>
        <translation>(%1) elementos seleccionados</translation>
    </message>
    <message>
        <source>(0) Selected elements</source>
        <translation>(0) elementos seleccionados</translation>
    </message>
    <message>
        <source>(Check ID)</source>
        <translation>(Check ID)</translation>
    </message>
    <message>
        <source>(Write down, search, check &amp; correct)</source>
        <translation>(Anotar, buscar, comprobar &amp; corregir)</translation>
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
        <source>&lt;&lt; No connection &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; None existing &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; The object do not exists! &gt;&gt;</source>
        <translation>&lt;&lt; ¡El objeto no existe! &gt;&gt;</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TODAS</translation>
    </message>
    <message>
        <source>AQL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Acc. Levels</source>
        <translation>Niv. acceso</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Level</source>
        <translation>Nivel de acceso</translation>
    </message>
    <message>
        <source>Access Level Definitions</source>
        <translation>Definición de niveles de acceso</translation>
    </message>
    <message>
        <source>Access info:</source>
        <translation>Info de acceso:</translation>
    </message>
    <message>
        <source>Access to online update:	Level 9</source>
        <translation>Acceso a la actualización en línea:	Nivel 9</translation>
    </message>
    <message>
        <source>Accomplished</source>
        <translation>Realizado</translation>
    </message>
    <message>
        <source>Accomplished - No colliding id's were found.</source>
        <translation>Realizado - no se encontraron ID en conflicto.</translation>
    </message>
    <message>
        <source>Action......</source>
        <translation>Acción......</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Active %1</source>
        <translation>Activa %1</translation>
    </message>
    <message>
        <source>Active end date</source>
        <translation>Fecha de fin activa</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add method</source>
        <translation>Añadir método</translation>
    </message>
    <message>
        <source>Add methods to multiple selected objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add object</source>
        <translation>Añadir objeto</translation>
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
        <source>Adress</source>
        <translation>Dirección</translation>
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
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)</source>
        <translation>Todos (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;Archivo de imagen JPEG (*.jpg);;Archivo de imagen JPEG (*.jpeg);;Mapas de bits (*.bmp);;Iconos (*.ico);;Metarchivos mejorados (*.emf);;Metarchivos (*.wmf)</translation>
    </message>
    <message>
        <source>All Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All available work</source>
        <translation>Todo el trabajo disponible</translation>
    </message>
    <message>
        <source>All avg.</source>
        <translation>Todas prom.</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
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
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Are you sure that "Kalvoras" Main Form settings?</source>
        <translation>¿Seguro que desea restablecer los ajustes de la ventana principal de "Kalvora"?</translation>
    </message>
    <message>
        <source>Are you sure that ALL form settings should be deleted from The Registration Database?</source>
        <translation>¿Seguro que desea eliminar TODOS los ajustes de ventanas del registro?</translation>
    </message>
    <message>
        <source>Are you sure that you want to change workplans plantype&#13;
from plantype %1 to %2</source>
        <translation>¿Seguro que desea cambiar el tipo de plan del plan de trabajo&#13;
del tipo de plan %1 al %2</translation>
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
        <source>Are you sure that you want to delete this ceiling element?</source>
        <translation>¿Seguro que desea eliminar este elemento de techo?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this floor element?</source>
        <translation>¿Seguro que desea eliminar este elemento de suelo?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this group?</source>
        <translation>¿Seguro que desea eliminar este grupo?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this inventory element?</source>
        <translation>¿Seguro que desea eliminar este elemento de inventario?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this method?</source>
        <translation>¿Seguro que desea eliminar este método?</translation>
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
        <translation>¿Seguro que desea eliminar este elemento exterior?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this supplementary time element?</source>
        <translation>¿Seguro que desea eliminar este elemento de tiempo suplementario?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this undefined element?</source>
        <translation>¿Seguro que desea eliminar este elemento no definido?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this user?</source>
        <translation>¿Seguro que desea eliminar este usuario?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this wall element?</source>
        <translation>¿Seguro que desea eliminar este elemento de pared?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this window element?</source>
        <translation>¿Seguro que desea eliminar este elemento de ventana?</translation>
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
        <source>Area Planning</source>
        <translation>Planificación de áreas</translation>
    </message>
    <message>
        <source>Area Planning / Work Assignment</source>
        <translation>Planificación de áreas / asignación de trabajo</translation>
    </message>
    <message>
        <source>Area and Time columns</source>
        <translation>Columnas de área y tiempo</translation>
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
        <source>Area details</source>
        <translation>Detalles de área</translation>
    </message>
    <message>
        <source>Area netto</source>
        <translation>Área neta</translation>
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
        <source>Area/Circumf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Área:</translation>
    </message>
    <message>
        <source>Ass. Basis</source>
        <translation>Asig. base</translation>
    </message>
    <message>
        <source>Ass. Trim</source>
        <translation>Asig. repaso</translation>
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
        <source>Assign Selected Workplan(s)</source>
        <translation>Asignar plan(es) de trabajo seleccionado(s)</translation>
    </message>
    <message>
        <source>Assign To Grouping A</source>
        <translation>Asignar a la agrupación A</translation>
    </message>
    <message>
        <source>Assign To Grouping B</source>
        <translation>Asignar a la agrupación B</translation>
    </message>
    <message>
        <source>Assign Work</source>
        <translation>Asignar trabajo</translation>
    </message>
    <message>
        <source>Assign selected 'room(s)' to active workplan.</source>
        <translation>Asignar las 'salas' seleccionadas al plan de trabajo activo.</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign to all object-/worktypes</source>
        <translation>Asignar a todos los tipos de objeto/trabajo</translation>
    </message>
    <message>
        <source>Assign work</source>
        <translation>Asignar trabajo</translation>
    </message>
    <message>
        <source>Assigned / Planned Work</source>
        <translation>Trabajo asignado / planificado</translation>
    </message>
    <message>
        <source>Assigned building floors:</source>
        <translation>Plantas de edificios asignadas:</translation>
    </message>
    <message>
        <source>Assigned buildings:</source>
        <translation>Edificios asignados:</translation>
    </message>
    <message>
        <source>Assigned cost groups</source>
        <translation>Grupos de costes asignados</translation>
    </message>
    <message>
        <source>Assigned rooms total area:</source>
        <translation>Área total de las salas asignadas:</translation>
    </message>
    <message>
        <source>Assigned rooms total circumference:</source>
        <translation>Perímetro total de las salas asignadas:</translation>
    </message>
    <message>
        <source>Assigned rooms total height:</source>
        <translation>Altura total de las salas asignadas:</translation>
    </message>
    <message>
        <source>Assigned rooms total volume:</source>
        <translation>Volumen total de las salas asignadas:</translation>
    </message>
    <message>
        <source>Assigned rooms total wallspace:</source>
        <translation>Superficie total de pared de las salas asignadas:</translation>
    </message>
    <message>
        <source>Assigned totally:</source>
        <translation>Asignado en total:</translation>
    </message>
    <message>
        <source>Assigned with time:</source>
        <translation>Asignado con tiempo:</translation>
    </message>
    <message>
        <source>Assigned work</source>
        <translation>Trabajo asignado</translation>
    </message>
    <message>
        <source>Assigned workplans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned:</source>
        <translation>Asignado:</translation>
    </message>
    <message>
        <source>Assigning "Cost Group %1" to specific types of work (object-/worktype).
Left-click to assign and right-click to remove assingment.</source>
        <translation>Asignación del "grupo de costes %1" a tipos de trabajo concretos (tipo de objeto/trabajo).
Clic izquierdo para asignar y clic derecho para quitar la asignación.</translation>
    </message>
    <message>
        <source>Assigning "Cost Group %1" to specific types of work (object-/worktype).&#13;
Left-click to assign and right-click to remove assingment.</source>
        <translation>Asignación del "grupo de costes %1" a tipos de trabajo concretos (tipo de objeto/trabajo).&#13;
Clic izquierdo para asignar y clic derecho para quitar la asignación.</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Asignación</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto create</source>
        <translation>Crear automáticamente</translation>
    </message>
    <message>
        <source>Auto inspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto sum</source>
        <translation>Autosuma</translation>
    </message>
    <message>
        <source>Autoincrement Index Found</source>
        <translation>Índices de autoincremento encontrados</translation>
    </message>
    <message>
        <source>Automated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Calc.</source>
        <translation>Cálculo medio</translation>
    </message>
    <message>
        <source>Average daily production area</source>
        <translation>Área de producción diaria media</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Tiempo diario medio</translation>
    </message>
    <message>
        <source>Average daily working area</source>
        <translation>Área de trabajo diaria media</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>Prom.</translation>
    </message>
    <message>
        <source>Avg. %1/hour</source>
        <translation>Prom. %1/hora</translation>
    </message>
    <message>
        <source>Avg. %1/norm.</source>
        <translation>Prom. %1/norma</translation>
    </message>
    <message>
        <source>Avg. Active %1</source>
        <translation>Prom. activa %1</translation>
    </message>
    <message>
        <source>Avg. Total %1</source>
        <translation>Prom. total %1</translation>
    </message>
    <message>
        <source>Back color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Basis Model</source>
        <translation type="unfinished"></translation>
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
        <source>Basis/Shift work</source>
        <translation>Trabajo base/por turnos</translation>
    </message>
    <message>
        <source>Basis/Trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis:</source>
        <translation>Base:</translation>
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
        <source>Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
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
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Both basis and trim work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Building</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buildings, floors and rooms</source>
        <translation>Edificios, plantas y salas</translation>
    </message>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass checking for running application</source>
        <translation>Omitir la comprobación de aplicación en ejecución</translation>
    </message>
    <message>
        <source>CAD Drawing</source>
        <translation>Dibujo CAD</translation>
    </message>
    <message>
        <source>CAD Drawing:</source>
        <translation>Dibujo CAD:</translation>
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
        <source>CEILING</source>
        <translation>TECHO</translation>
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
        <source>Can't insert sheet reference!</source>
        <translation>¡No se puede insertar la referencia a la hoja!</translation>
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
        <source>Cannot back up the database to %1: %2</source>
        <translation>No se puede hacer copia de seguridad de la base de datos en %1: %2</translation>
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
        <source>Cannot read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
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
        <source>Cell place outside the sheet: %1</source>
        <translation>Posición de celda fuera de la hoja: %1</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrar</translation>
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
        <source>Change ISO Codes</source>
        <translation>Cambiar códigos ISO</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Change Plantype Connection (Be aware)</source>
        <translation>Cambiar la conexión del tipo de plan (atención)</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change font...</source>
        <translation>Cambiar fuente...</translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change names</source>
        <translation>Cambiar nombres</translation>
    </message>
    <message>
        <source>Change object relations</source>
        <translation>Cambiar relaciones de objetos</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change time format (settings can be changed in usersettings)</source>
        <translation>Cambiar el formato de tiempo (se puede modificar en los ajustes de usuario)</translation>
    </message>
    <message>
        <source>Change timeformat</source>
        <translation>Cambiar formato de tiempo</translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes Made</source>
        <translation>Cambios realizados</translation>
    </message>
    <message>
        <source>Changing drawing quality ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Unique indexes</source>
        <translation>Comprobar índices únicos</translation>
    </message>
    <message>
        <source>Check/correct for "Unique indexes" on levels</source>
        <translation>Comprobar/corregir "índices únicos" en los niveles</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Comprobando</translation>
    </message>
    <message>
        <source>Checking for unique indexes</source>
        <translation>Comprobando índices únicos</translation>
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
        <translation>Perím.</translation>
    </message>
    <message>
        <source>Circ.+</source>
        <translation>Perím.+</translation>
    </message>
    <message>
        <source>Circumference based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean.days</source>
        <translation>Días limp.</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear all selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear search results</source>
        <translation>Borrar resultados de la búsqueda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the Kalvora</source>
        <translation>Cierre Kalvora</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation type="unfinished"></translation>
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
        <source>Col width</source>
        <translation>Ancho de columna</translation>
    </message>
    <message>
        <source>Col width...</source>
        <translation>Ancho de columna...</translation>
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
        <source>Column count</source>
        <translation>Número de columnas</translation>
    </message>
    <message>
        <source>Column count...</source>
        <translation>Número de columnas...</translation>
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
        <translation>Número de decimales</translation>
    </message>
    <message>
        <source>Comma separated files (*.csv);;All files (*.*)</source>
        <translation>Archivos separados por comas (*.csv);;Todos los archivos (*.*)</translation>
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
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected levels:</source>
        <translation>Niveles vinculados:</translation>
    </message>
    <message>
        <source>Connections between basismodel methods and floor.</source>
        <translation>Conexiones entre los métodos del modelo base y el suelo.</translation>
    </message>
    <message>
        <source>Copy Object Details From This Basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Object Details From Workplan</source>
        <translation>Copiar detalles de objetos del plan de trabajo</translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Selected Workplan Object Details To All Selected Workplan(s) (In This View).</source>
        <translation>Copiar los detalles de objetos del plan de trabajo seleccionado a todos los planes de trabajo seleccionados (en esta vista).</translation>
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
        <source>Cost details</source>
        <translation>Detalles de costes</translation>
    </message>
    <message>
        <source>Cost groups</source>
        <translation>Grupos de costes</translation>
    </message>
    <message>
        <source>Cost per hour for current departments "Cost Group %1"</source>
        <translation>Coste por hora del "grupo de costes %1" del departamento actual</translation>
    </message>
    <message>
        <source>Cost per hour for current workplans "Cost Group %1"</source>
        <translation>Coste por hora del "grupo de costes %1" del plan de trabajo actual</translation>
    </message>
    <message>
        <source>Cost/hour</source>
        <translation>Coste/hora</translation>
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
        <translation>Costes</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Número</translation>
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
        <source>Created:</source>
        <translation>Creado:</translation>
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
        <source>Current date</source>
        <translation>Fecha actual</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>Objeto actual</translation>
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
        <source>Customer ID</source>
        <translation>ID del cliente</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer database information file does not exist!</source>
        <translation>¡El archivo de información de la base de datos de clientes no existe!</translation>
    </message>
    <message>
        <source>Customer related</source>
        <translation>Relacionado con el cliente</translation>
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
        <source>Danish long date</source>
        <translation>Fecha larga danesa</translation>
    </message>
    <message>
        <source>Danish short date</source>
        <translation>Fecha corta danesa</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Repair</source>
        <translation>Reparación de datos</translation>
    </message>
    <message>
        <source>Database Dates</source>
        <translation>Fechas de la base de datos</translation>
    </message>
    <message>
        <source>Database Repair Tool</source>
        <translation>Herramienta de reparación de bases de datos</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Days per year</source>
        <translation>Días por año</translation>
    </message>
    <message>
        <source>Decimal number</source>
        <translation>Número decimal</translation>
    </message>
    <message>
        <source>Decimal number default</source>
        <translation>Número decimal predeterminado</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation type="unfinished"></translation>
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
        <source>Default object-/worktypes</source>
        <translation>Tipos de objeto/trabajo predeterminados</translation>
    </message>
    <message>
        <source>Default selected value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default work assingment</source>
        <translation>Asignación de trabajo predeterminada</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defined On Workplan</source>
        <translation>Definido en el plan de trabajo</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Definiciones</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete %1 in %2 folder(s)?</source>
        <translation>¿Eliminar %1 en %2 carpeta(s)?</translation>
    </message>
    <message>
        <source>Delete ALL found files</source>
        <translation>Eliminar TODOS los archivos encontrados</translation>
    </message>
    <message>
        <source>Delete All Formsettings (Placement etc.)</source>
        <translation>Eliminar todos los ajustes de ventanas (posición, etc.)</translation>
    </message>
    <message>
        <source>Delete connection to picture.</source>
        <translation>Eliminar la conexión con la imagen.</translation>
    </message>
    <message>
        <source>Delete selected file</source>
        <translation>Eliminar el archivo seleccionado</translation>
    </message>
    <message>
        <source>Delete sheet</source>
        <translation>Eliminar hoja</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Eliminar usuario</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting object?</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation>Opc. desarr.</translation>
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
        <source>Do nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do std. trimwork</source>
        <translation>Realizar repaso estándar</translation>
    </message>
    <message>
        <source>Do you want to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reset password for the current selected user?
&#13;The password will be %1</source>
        <translation>¿Desea restablecer la contraseña del usuario seleccionado?
&#13;La contraseña será %1</translation>
    </message>
    <message>
        <source>Do you want to start operation 'Find lazy users' ?</source>
        <translation>¿Desea iniciar la operación 'Buscar usuarios inactivos'?</translation>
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
        <translation>No guardar la información de la categoría.</translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save object</source>
        <translation>No guardar objeto</translation>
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
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>ERROR! - Column already used!</source>
        <translation>¡ERROR! - ¡Columna ya utilizada!</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Economía</translation>
    </message>
    <message>
        <source>Economy:</source>
        <translation>Economía:</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit Sheet</source>
        <translation>Editar hoja</translation>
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
        <translation>Editar hoja</translation>
    </message>
    <message>
        <source>Empty string</source>
        <translation>Cadena vacía</translation>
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
        <source>End date</source>
        <translation>Fecha de fin</translation>
    </message>
    <message>
        <source>Englich long date</source>
        <translation>Fecha larga inglesa</translation>
    </message>
    <message>
        <source>Englich short date</source>
        <translation>Fecha corta inglesa</translation>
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
        <source>Error asigning data</source>
        <translation>Error al asignar datos</translation>
    </message>
    <message>
        <source>Error calculate departments times</source>
        <translation>Error al calcular los tiempos del departamento</translation>
    </message>
    <message>
        <source>Error completing job</source>
        <translation>Error al completar la tarea</translation>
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
        <translation>Info del error...</translation>
    </message>
    <message>
        <source>Error loading list!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving times</source>
        <translation>Error al guardar tiempos</translation>
    </message>
    <message>
        <source>Error undoing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error updating Area totals</source>
        <translation>Error al actualizar los totales de área</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors Found</source>
        <translation>Errores encontrados</translation>
    </message>
    <message>
        <source>Errors Found And Corrected</source>
        <translation>Errores encontrados y corregidos</translation>
    </message>
    <message>
        <source>Even planning, all</source>
        <translation>Planificación uniforme, todos</translation>
    </message>
    <message>
        <source>Even planning, selected</source>
        <translation>Planificación uniforme, seleccionados</translation>
    </message>
    <message>
        <source>Ex</source>
        <translation>Exp</translation>
    </message>
    <message>
        <source>Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude workplan</source>
        <translation>Excluir plan de trabajo</translation>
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
        <source>F.L.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation>Info de factores</translation>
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
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Version: </source>
        <translation>Versión del archivo: </translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Filesize:</source>
        <translation>Tamaño del archivo:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find 'lazy users'</source>
        <translation>Buscar 'usuarios inactivos'</translation>
    </message>
    <message>
        <source>Find Lazy Users...</source>
        <translation>Buscar usuarios inactivos...</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminado</translation>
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
        <translation>Suelo</translation>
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
        <source>Floor_x</source>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>Floortype relation to rooms!</source>
        <translation>¡Relación del tipo de suelo con las salas!</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flr.Sh.</source>
        <translation>Pl.T.</translation>
    </message>
    <message>
        <source>Flr.Sh.+</source>
        <translation>Pl.T.+</translation>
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
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Font Size Change (Planning Sums)</source>
        <translation>Cambiar tamaño de fuente (sumas de planificación)</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Color de fuente</translation>
    </message>
    <message>
        <source>For example if a drawing is deleted and the room is deleted afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FormFactorInfo</source>
        <translation>Info de factores</translation>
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
        <source>Frame</source>
        <translation>Marco</translation>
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
        <source>Frame...</source>
        <translation>Marco...</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Free workplan tasks.</source>
        <translation>Tareas libres del plan de trabajo.</translation>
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
        <translation>Frec.</translation>
    </message>
    <message>
        <source>Freq. Profiles/Trim</source>
        <translation>Perfiles de frec./repaso</translation>
    </message>
    <message>
        <source>Freq. profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freqs</source>
        <translation>Frec.</translation>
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
        <source>Frequency profiles for workplans local defined objects/methods</source>
        <translation>Perfiles de frecuencia para objetos/métodos definidos localmente en el plan de trabajo</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>From Basismodel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Workplan:</source>
        <translation>Del plan de trabajo:</translation>
    </message>
    <message>
        <source>From current position</source>
        <translation>Desde la posición actual</translation>
    </message>
    <message>
        <source>From top</source>
        <translation>Desde arriba</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Full access - Editable</source>
        <translation>Acceso total - editable</translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funciones</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G%1:  Guest Type %1</source>
        <translation>G%1:  Tipo de invitado %1</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group/mark inspections by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouping A</source>
        <translation>Agrupación A</translation>
    </message>
    <message>
        <source>Grouping A: %1</source>
        <translation>Agrupación A: %1</translation>
    </message>
    <message>
        <source>Grouping B</source>
        <translation>Agrupación B</translation>
    </message>
    <message>
        <source>Grouping B: %1</source>
        <translation>Agrupación B: %1</translation>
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
        <translation>Invitado %1</translation>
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
        <translation>Índice de la ayuda</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Sugerencia</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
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
        <source>ID:</source>
        <translation>ID:</translation>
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
        <source>INVENTORY</source>
        <translation>INVENTARIO</translation>
    </message>
    <message>
        <source>ISO Codes</source>
        <translation>Códigos ISO</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Basismodel Object Details</source>
        <translation>Importar detalles de objetos del modelo base</translation>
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
        <translation>Importar detalles de objetos del plan de trabajo</translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import system sheet...</source>
        <translation>Importar hoja del sistema...</translation>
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
        <translation>Incluir plan de trabajo</translation>
    </message>
    <message>
        <source>Incorrect object header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index/Number</source>
        <translation type="unfinished"></translation>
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
        <source>Init.</source>
        <translation>Inic.</translation>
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
        <translation>Iniciales</translation>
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
        <source>Input a direct path for a database</source>
        <translation>Introducir una ruta directa a una base de datos</translation>
    </message>
    <message>
        <source>Input path</source>
        <translation>Introducir ruta</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Insert column</source>
        <translation>Insertar columna</translation>
    </message>
    <message>
        <source>Insert link</source>
        <translation>Insertar vínculo</translation>
    </message>
    <message>
        <source>Insert own formula</source>
        <translation>Insertar fórmula propia</translation>
    </message>
    <message>
        <source>Insert result field</source>
        <translation>Insertar campo de resultado</translation>
    </message>
    <message>
        <source>Insert row</source>
        <translation>Insertar fila</translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting rules</source>
        <translation>Reglas de inserción</translation>
    </message>
    <message>
        <source>Inserting... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspección</translation>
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
        <source>Integer overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal id =</source>
        <translation>ID interno =</translation>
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
        <source>Inverted Search (Opposite Of Search Criteria)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investment</source>
        <translation>Inversión</translation>
    </message>
    <message>
        <source>Investment...</source>
        <translation>Inversión...</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>Inversiones</translation>
    </message>
    <message>
        <source>It's not possible to assign Inactivity through current selected grid type.&#13;
Please select activity status as grid type for this assignment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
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
        <translation>Configuración de la planificación por clave</translation>
    </message>
    <message>
        <source>Key planning, all</source>
        <translation>Planificación por clave, todos</translation>
    </message>
    <message>
        <source>Key planning, selected</source>
        <translation>Planificación por clave, seleccionados</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Last Online</source>
        <translation>Última conexión</translation>
    </message>
    <message>
        <source>Last changed:</source>
        <translation>Última modificación:</translation>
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
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Left justify</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Level Data:</source>
        <translation>Datos del nivel:</translation>
    </message>
    <message>
        <source>Level Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level Names</source>
        <translation>Nombres de niveles</translation>
    </message>
    <message>
        <source>Level data</source>
        <translation>Datos del nivel</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level sum with IDX</source>
        <translation>Suma del nivel con IDX</translation>
    </message>
    <message>
        <source>Level with IDX</source>
        <translation>Nivel con IDX</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Limited access - Readable</source>
        <translation>Acceso limitado - solo lectura</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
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
        <source>Load from file...</source>
        <translation>Cargar desde archivo...</translation>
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
        <source>Loading:</source>
        <translation>Cargando:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manually select a user database</source>
        <translation>Seleccionar manualmente una base de datos de usuarios</translation>
    </message>
    <message>
        <source>Mark as result field...</source>
        <translation>Marcar como campo de resultado...</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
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
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Material...</source>
        <translation>Material...</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiales</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Missing Autoincrement Index (Repaired)</source>
        <translation>Falta el índice de autoincremento (reparado)</translation>
    </message>
    <message>
        <source>Missing Autoincrement Index (Unchangeable)</source>
        <translation>Falta el índice de autoincremento (no modificable)</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>Teléfono móvil</translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Data:</source>
        <translation>Datos del modelo:</translation>
    </message>
    <message>
        <source>Model data</source>
        <translation>Datos del modelo</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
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
        <translation>Más...</translation>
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
        <translation>Selección múltiple</translation>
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
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Name on report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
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
        <source>New area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New user information</source>
        <translation>Información del nuevo usuario</translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Sin acceso</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No lazy user(s) were found</source>
        <translation>No se encontraron usuarios inactivos</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-Grouped Rooms</source>
        <translation>Salas no agrupadas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Nordich short date</source>
        <translation>Fecha corta nórdica</translation>
    </message>
    <message>
        <source>Norm</source>
        <translation>Norma</translation>
    </message>
    <message>
        <source>Norm Time</source>
        <translation>Tiempo normal</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal furnished</source>
        <translation type="unfinished"></translation>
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
        <translation>Fecha larga noruega</translation>
    </message>
    <message>
        <source>Norwegian short date</source>
        <translation>Fecha corta noruega</translation>
    </message>
    <message>
        <source>Not a cell: %1</source>
        <translation>No es una celda: %1</translation>
    </message>
    <message>
        <source>Not all commands were succesfully accomplised.</source>
        <translation>No todos los comandos se ejecutaron correctamente.</translation>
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
        <source>Number</source>
        <translation>Número</translation>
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
        <source>OUTDOOR</source>
        <translation>EXTERIOR</translation>
    </message>
    <message>
        <source>Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object / method</source>
        <translation>Objeto / método</translation>
    </message>
    <message>
        <source>Object Details</source>
        <translation>Detalles de objetos</translation>
    </message>
    <message>
        <source>Object could not be inserted here!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object details</source>
        <translation>Detalles de objetos</translation>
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
        <source>Object-/worktype</source>
        <translation>Tipo de objeto/trabajo</translation>
    </message>
    <message>
        <source>Object-/worktype:</source>
        <translation>Tipo de objeto/trabajo:</translation>
    </message>
    <message>
        <source>ObjectType ID between objects and objectsets.</source>
        <translation>ID del tipo de objeto entre objetos y conjuntos de objetos.</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Only With Time</source>
        <translation>Solo con tiempo</translation>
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
        <source>Open selected database</source>
        <translation>Abrir la base de datos seleccionada</translation>
    </message>
    <message>
        <source>Operation 'Find lazy users' were terminatet.</source>
        <translation>La operación 'Buscar usuarios inactivos' se ha interrumpido.</translation>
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
        <translation>Opciones</translation>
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
        <source>Other Parameters</source>
        <translation>Otros parámetros</translation>
    </message>
    <message>
        <source>Other limitations</source>
        <translation>Otras limitaciones</translation>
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
        <source>Own</source>
        <translation>Propia</translation>
    </message>
    <message>
        <source>Own time/costs</source>
        <translation>Tiempo/costes propios</translation>
    </message>
    <message>
        <source>Own time:</source>
        <translation>Tiempo propio:</translation>
    </message>
    <message>
        <source>Own:</source>
        <translation>Propia:</translation>
    </message>
    <message>
        <source>P%1</source>
        <translation>P%1</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PT</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>Pack database tabels and remove old indexes</source>
        <translation>Compactar tablas de la base de datos y eliminar índices antiguos</translation>
    </message>
    <message>
        <source>Packing tables and updating indexes</source>
        <translation>Compactando tablas y actualizando índices</translation>
    </message>
    <message>
        <source>Pane(L)</source>
        <translation>Cristal(L)</translation>
    </message>
    <message>
        <source>Pane(M)</source>
        <translation>Cristal(M)</translation>
    </message>
    <message>
        <source>Pane(S)</source>
        <translation>Cristal(S)</translation>
    </message>
    <message>
        <source>Parameter texts and standard values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter texts and values</source>
        <translation>Textos y valores de parámetros</translation>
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
        <source>Partly free workplan tasks.</source>
        <translation>Tareas parcialmente libres del plan de trabajo.</translation>
    </message>
    <message>
        <source>Partly planned tasks.</source>
        <translation>Tareas parcialmente planificadas.</translation>
    </message>
    <message>
        <source>Partly selected tasks.</source>
        <translation>Tareas parcialmente seleccionadas.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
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
        <source>Per.1,2+Spring</source>
        <translation>Per.1,2+limp. gral.</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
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
        <source>Period 1 Trim</source>
        <translation>Período 1 repaso</translation>
    </message>
    <message>
        <source>Period 1 trim</source>
        <translation>Período 1 repaso</translation>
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
        <source>Period 2 Trim</source>
        <translation>Período 2 repaso</translation>
    </message>
    <message>
        <source>Period 2 trim</source>
        <translation>Período 2 repaso</translation>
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
        <source>Period 3 Trim</source>
        <translation>Período 3 repaso</translation>
    </message>
    <message>
        <source>Period 3 trim</source>
        <translation>Período 3 repaso</translation>
    </message>
    <message>
        <source>Period Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period factor</source>
        <translation>Factor del período</translation>
    </message>
    <message>
        <source>Period length</source>
        <translation>Duración del período</translation>
    </message>
    <message>
        <source>Period type</source>
        <translation>Tipo de período</translation>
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
        <source>Periodic 1, 2 &amp;&amp; Spring Cleaning</source>
        <translation>Periódico 1, 2 &amp;&amp; limpieza general</translation>
    </message>
    <message>
        <source>Periodic 2</source>
        <translation>Periódico 2</translation>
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
        <translation>Personal</translation>
    </message>
    <message>
        <source>Personnel/Groups</source>
        <translation>Personal/grupos</translation>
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
        <source>Pgm</source>
        <translation>Pgm</translation>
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
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placed first (before grouped rooms)</source>
        <translation>Colocadas al principio (antes de las salas agrupadas)</translation>
    </message>
    <message>
        <source>Placed last (after grouped rooms)</source>
        <translation>Colocadas al final (después de las salas agrupadas)</translation>
    </message>
    <message>
        <source>Plan ID</source>
        <translation>ID del plan</translation>
    </message>
    <message>
        <source>Plan Type %1</source>
        <translation>Tipo de plan %1</translation>
    </message>
    <message>
        <source>Plan type</source>
        <translation>Tipo de plan</translation>
    </message>
    <message>
        <source>Planned tasks.</source>
        <translation>Tareas planificadas.</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planificación</translation>
    </message>
    <message>
        <source>Plantype:</source>
        <translation>Tipo de plan:</translation>
    </message>
    <message>
        <source>Please Enter And Verify Password</source>
        <translation>Introduzca y confirme la contraseña</translation>
    </message>
    <message>
        <source>Please Enter Current Password</source>
        <translation>Introduzca la contraseña actual</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the direct path for a database:</source>
        <translation>Introduzca la ruta directa a una base de datos:</translation>
    </message>
    <message>
        <source>Please press the "Repair" button to repair the selected database with your selected options.</source>
        <translation>Pulse el botón "Reparar" para reparar la base de datos seleccionada con las opciones elegidas.</translation>
    </message>
    <message>
        <source>Please read the result of the repair in this log</source>
        <translation>Lea el resultado de la reparación en este registro</translation>
    </message>
    <message>
        <source>Please reduce the amount to be able to select additional information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select either a user database or a customer database.</source>
        <translation>Seleccione una base de datos de usuarios o una base de datos de clientes.</translation>
    </message>
    <message>
        <source>Please select one or more options, that should be checked/corrected during the repair of the customer database.</source>
        <translation>Seleccione una o varias opciones que se deben comprobar/corregir durante la reparación de la base de datos de clientes.</translation>
    </message>
    <message>
        <source>Please wait, while loading</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Vista previa...</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print ...</source>
        <translation>Imprimir ...</translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configuración de impresora</translation>
    </message>
    <message>
        <source>Prioritizing Task(s)</source>
        <translation>Priorización de tarea(s)</translation>
    </message>
    <message>
        <source>Priority 1 Task</source>
        <translation>Tarea de prioridad 1</translation>
    </message>
    <message>
        <source>Priority 2 Task</source>
        <translation>Tarea de prioridad 2</translation>
    </message>
    <message>
        <source>Priority 3 Task</source>
        <translation>Tarea de prioridad 3</translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Version: </source>
        <translation>Versión del producto: </translation>
    </message>
    <message>
        <source>Production area</source>
        <translation>Área de producción</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program key</source>
        <translation>Clave de programa</translation>
    </message>
    <message>
        <source>Program key - Period length: %1</source>
        <translation>Clave de programa - duración del período: %1</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Inspection:</source>
        <translation>Inspección de calidad:</translation>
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
        <source>Quality inspec.</source>
        <translation>Insp. calidad</translation>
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
        <source>Question</source>
        <translation type="unfinished"></translation>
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
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Lectura/escritura</translation>
    </message>
    <message>
        <source>Reading ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild was not successful.</source>
        <translation>La reconstrucción falló.</translation>
    </message>
    <message>
        <source>Rebuild was successful.</source>
        <translation>La reconstrucción se realizó correctamente.</translation>
    </message>
    <message>
        <source>Rebuild:</source>
        <translation>Reconstrucción:</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <translation>Reconstruyendo</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently selected customer databases</source>
        <translation>Bases de datos de clientes seleccionadas recientemente</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation type="unfinished"></translation>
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
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Reload data</source>
        <translation>Recargar datos</translation>
    </message>
    <message>
        <source>Remain.</source>
        <translation>Resto</translation>
    </message>
    <message>
        <source>Remark 1</source>
        <translation>Observación 1</translation>
    </message>
    <message>
        <source>Remark 2</source>
        <translation>Observación 2</translation>
    </message>
    <message>
        <source>Remarks/Comments</source>
        <translation>Observaciones/comentarios</translation>
    </message>
    <message>
        <source>Remove corrupt department owner identifications</source>
        <translation>Eliminar identificaciones de propietario dañadas de los departamentos</translation>
    </message>
    <message>
        <source>Remove corrupt leveldepartments and connections</source>
        <translation>Eliminar departamentos de nivel y conexiones dañados</translation>
    </message>
    <message>
        <source>Remove corrupt levels</source>
        <translation>Eliminar niveles dañados</translation>
    </message>
    <message>
        <source>Remove corrupt work plans and connections</source>
        <translation>Eliminar planes de trabajo y conexiones dañados</translation>
    </message>
    <message>
        <source>Remove mark result field</source>
        <translation>Quitar la marca de campo de resultado</translation>
    </message>
    <message>
        <source>Removing corrupted levels from db</source>
        <translation>Eliminando niveles dañados de la base de datos</translation>
    </message>
    <message>
        <source>Removing plan link to Level sum</source>
        <translation>Eliminando el vínculo del plan con la suma del nivel</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Repair basismodel floor relations</source>
        <translation>Reparar las relaciones de suelo del modelo base</translation>
    </message>
    <message>
        <source>Repair basismodel floor relations    (This option is time-consuming)</source>
        <translation>Reparar las relaciones de suelo del modelo base    (esta opción requiere mucho tiempo)</translation>
    </message>
    <message>
        <source>Repair complete</source>
        <translation>Reparación completada</translation>
    </message>
    <message>
        <source>Repair customer database  (Registered customer data)</source>
        <translation>Reparar base de datos de clientes  (datos de clientes registrados)</translation>
    </message>
    <message>
        <source>Repair finished</source>
        <translation>Reparación terminada</translation>
    </message>
    <message>
        <source>Repair object and objectset relations</source>
        <translation>Reparar las relaciones entre objeto y conjunto de objetos</translation>
    </message>
    <message>
        <source>Repair objects and objectsets relation</source>
        <translation>Reparar la relación entre objetos y conjuntos de objetos</translation>
    </message>
    <message>
        <source>Repair room floor relations</source>
        <translation>Reparar las relaciones de suelo de las salas</translation>
    </message>
    <message>
        <source>Repair user database</source>
        <translation>Reparar base de datos de usuarios</translation>
    </message>
    <message>
        <source>Repaired AutoInc index</source>
        <translation>Índice de autoincremento reparado</translation>
    </message>
    <message>
        <source>Repairing</source>
        <translation>Reparando</translation>
    </message>
    <message>
        <source>Repairing, please wait...</source>
        <translation>Reparando, espere...</translation>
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
        <source>Report Layouts:</source>
        <translation>Diseños de informes:</translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report layouts</source>
        <translation>Diseños de informes</translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset "Kalvora" Main Form Placement</source>
        <translation>Restablecer la posición de la ventana principal de "Kalvora"</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Restablecer contraseña</translation>
    </message>
    <message>
        <source>Reset colors to DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Restablecer contraseña</translation>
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
        <translation>Resultados de la herramienta de reparación de datos de Kalvora</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Right justify</source>
        <translation>Alinear a la derecha</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Grouping/Sorting</source>
        <translation>Agrupación/ordenación de salas</translation>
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
        <translation>Salas</translation>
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
        <translation>Salas+</translation>
    </message>
    <message>
        <source>Rotate cleaningdays left</source>
        <translation>Rotar días de limpieza a la izquierda</translation>
    </message>
    <message>
        <source>Rotate cleaningdays right</source>
        <translation>Rotar días de limpieza a la derecha</translation>
    </message>
    <message>
        <source>Rotate thorough floor left</source>
        <translation>Rotar suelo a fondo a la izquierda</translation>
    </message>
    <message>
        <source>Rotate thorough floor right</source>
        <translation>Rotar suelo a fondo a la derecha</translation>
    </message>
    <message>
        <source>Rotate thorough floor/inventory left</source>
        <translation>Rotar suelo/inventario a fondo a la izquierda</translation>
    </message>
    <message>
        <source>Rotate thorough floor/inventory right</source>
        <translation>Rotar suelo/inventario a fondo a la derecha</translation>
    </message>
    <message>
        <source>Rotate thorough inventory left</source>
        <translation>Rotar inventario a fondo a la izquierda</translation>
    </message>
    <message>
        <source>Rotate thorough inventory right</source>
        <translation>Rotar inventario a fondo a la derecha</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Ronda</translation>
    </message>
    <message>
        <source>Row count</source>
        <translation>Número de filas</translation>
    </message>
    <message>
        <source>Row count...</source>
        <translation>Número de filas...</translation>
    </message>
    <message>
        <source>Row height</source>
        <translation>Alto de fila</translation>
    </message>
    <message>
        <source>Row height...</source>
        <translation>Alto de fila...</translation>
    </message>
    <message>
        <source>Rts input flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run repair</source>
        <translation>Ejecutar reparación</translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S/C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STOP !</source>
        <translation>¡ALTO !</translation>
    </message>
    <message>
        <source>SUPPLEMENTARY TIME</source>
        <translation>TIEMPO SUPLEMENTARIO</translation>
    </message>
    <message>
        <source>Salaries</source>
        <translation>Salarios</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>Salario</translation>
    </message>
    <message>
        <source>Salary...</source>
        <translation>Salario...</translation>
    </message>
    <message>
        <source>Sample Taking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sáb</translation>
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
        <source>Save Errors to file</source>
        <translation>Guardar errores en archivo</translation>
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
        <source>Save as system Sheet...</source>
        <translation>Guardar como hoja del sistema...</translation>
    </message>
    <message>
        <source>Save category informations.</source>
        <translation>Guardar la información de la categoría.</translation>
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
        <translation>Guardar la información de tiempo suplementario.</translation>
    </message>
    <message>
        <source>Save to disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to disk...</source>
        <translation>Guardar en disco...</translation>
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
        <source>Search for PDOXUSRS.LCK files</source>
        <translation>Buscar archivos PDOXUSRS.LCK</translation>
    </message>
    <message>
        <source>Search for PDOXUSRS.NET files</source>
        <translation>Buscar archivos PDOXUSRS.NET</translation>
    </message>
    <message>
        <source>Search list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Resultado de la búsqueda</translation>
    </message>
    <message>
        <source>Search value is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching for Lazy Users.....</source>
        <translation>Buscando usuarios inactivos.....</translation>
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
        <translation>Seleccion&amp;ar todo</translation>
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
        <source>Select Basis Model(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Workplan(s)</source>
        <translation>Seleccionar plan(es) de trabajo</translation>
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
        <source>Select a picture.</source>
        <translation>Seleccionar una imagen.</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all with avalible workplan workpart-time</source>
        <translation>Seleccionar todo con tiempo disponible en las partes de trabajo del plan de trabajo</translation>
    </message>
    <message>
        <source>Select all with avalible workplan workparts</source>
        <translation>Seleccionar todo con partes de trabajo disponibles del plan de trabajo</translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select customer database</source>
        <translation>Seleccionar base de datos de clientes</translation>
    </message>
    <message>
        <source>Select customer database location</source>
        <translation>Seleccionar la ubicación de la base de datos de clientes</translation>
    </message>
    <message>
        <source>Select database</source>
        <translation>Seleccionar base de datos</translation>
    </message>
    <message>
        <source>Select options</source>
        <translation>Seleccionar opciones</translation>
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
        <source>Select the rejection point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the rejection values on checkmark(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select user database</source>
        <translation>Seleccionar base de datos de usuarios</translation>
    </message>
    <message>
        <source>Select user database location</source>
        <translation>Seleccionar la ubicación de la base de datos de usuarios</translation>
    </message>
    <message>
        <source>Select workplan...</source>
        <translation>Seleccionar plan de trabajo...</translation>
    </message>
    <message>
        <source>Selected Database:</source>
        <translation>Base de datos seleccionada:</translation>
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
        <source>Selected tasks.</source>
        <translation>Tareas seleccionadas.</translation>
    </message>
    <message>
        <source>Selected workplan</source>
        <translation>Plan de trabajo seleccionado</translation>
    </message>
    <message>
        <source>Selection Points</source>
        <translation type="unfinished"></translation>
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
        <source>Service</source>
        <translation>Servicio</translation>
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
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set all freqs to avg. daily operations</source>
        <translation>Establecer todas las frecuencias en operaciones diarias medias</translation>
    </message>
    <message>
        <source>Set default values</source>
        <translation>Establecer valores predeterminados</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set this time to all other days</source>
        <translation>Aplicar este tiempo a todos los demás días</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ajustes...</translation>
    </message>
    <message>
        <source>Several</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>Hojas</translation>
    </message>
    <message>
        <source>Shift Rounds</source>
        <translation>Rondas de turnos</translation>
    </message>
    <message>
        <source>Shift Work Rounds</source>
        <translation>Rondas de trabajo por turnos</translation>
    </message>
    <message>
        <source>Shift work</source>
        <translation>Trabajo por turnos</translation>
    </message>
    <message>
        <source>Short Description</source>
        <translation>Descripción breve</translation>
    </message>
    <message>
        <source>Short note</source>
        <translation>Nota breve</translation>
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
        <source>Show Classic Free Time Coloring</source>
        <translation>Mostrar la coloración clásica del tiempo libre</translation>
    </message>
    <message>
        <source>Show Classic Room Time Representation</source>
        <translation>Mostrar la representación clásica del tiempo de la sala</translation>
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
        <translation>Mostrar todas las tareas</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show connected work-/objecttypes</source>
        <translation>Mostrar tipos de trabajo/objeto vinculados</translation>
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
        <translation>Mostrar solo las tareas usadas</translation>
    </message>
    <message>
        <source>Show syncronization folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Mostrar título</translation>
    </message>
    <message>
        <source>Shown as average daily area and time.</source>
        <translation>Se muestran como área y tiempo diarios medios.</translation>
    </message>
    <message>
        <source>Shown as total daily area and time.</source>
        <translation>Se muestran como área y tiempo diarios totales.</translation>
    </message>
    <message>
        <source>Shown data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown tasks</source>
        <translation>Tareas mostradas</translation>
    </message>
    <message>
        <source>Shown trim round&#13;
(Use [Shift]+button to multiselect)</source>
        <translation>Ronda de repaso mostrada&#13;
(use [Mayús]+botón para seleccionar varias)</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Simple calculation data, minutes</source>
        <translation type="unfinished"></translation>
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
        <source>Skift fra nuværende plantype %1</source>
        <translation>Cambiar desde el tipo de plan actual %1</translation>
    </message>
    <message>
        <source>Skift plantype</source>
        <translation>Cambiar tipo de plan</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Espacios</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Especial</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>Funciones especiales</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spr.Clean</source>
        <translation>Limp. gral.</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Limpieza general</translation>
    </message>
    <message>
        <source>Spring Cleaning</source>
        <translation>Limpieza general</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Limpieza general</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standards</source>
        <translation>Valores estándar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Tiempo de inicio</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Fecha de inicio</translation>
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
        <source>State/Country</source>
        <translation>Provincia/país</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Std.</source>
        <translation>Est.</translation>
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
        <source>Stratification Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum:</source>
        <translation>Suma:</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervisor</translation>
    </message>
    <message>
        <source>Supp.</source>
        <translation>Supl.</translation>
    </message>
    <message>
        <source>Suppl. time</source>
        <translation>Tiempo supl.</translation>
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
        <source>Swedich long date</source>
        <translation>Fecha larga sueca</translation>
    </message>
    <message>
        <source>Swedich short date</source>
        <translation>Fecha corta sueca</translation>
    </message>
    <message>
        <source>Sync action</source>
        <translation>Acción de sincronización</translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Information...</source>
        <translation>Información del sistema...</translation>
    </message>
    <message>
        <source>System Settings:</source>
        <translation>Ajustes del sistema:</translation>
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
        <source>System settings</source>
        <translation>Ajustes del sistema</translation>
    </message>
    <message>
        <source>System sheet</source>
        <translation>Hoja del sistema</translation>
    </message>
    <message>
        <source>Table cannot be rebuilt.</source>
        <translation>La tabla no se puede reconstruir.</translation>
    </message>
    <message>
        <source>Table has no structural error.</source>
        <translation>La tabla no tiene errores estructurales.</translation>
    </message>
    <message>
        <source>Table must be rebuild manually.</source>
        <translation>La tabla debe reconstruirse manualmente.</translation>
    </message>
    <message>
        <source>Tasks partly selected by other workplans.</source>
        <translation>Tareas parcialmente seleccionadas por otros planes de trabajo.</translation>
    </message>
    <message>
        <source>Tasks selected by other workplans.</source>
        <translation>Tareas seleccionadas por otros planes de trabajo.</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Team/Group Information</source>
        <translation>Información de equipo/grupo</translation>
    </message>
    <message>
        <source>Team: [%1] %2</source>
        <translation>Equipo: [%1] %2</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Teléfono</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*.*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Text layouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Th. floor</source>
        <translation>Suelo a fondo</translation>
    </message>
    <message>
        <source>Th. inv.</source>
        <translation>Inv. a fondo</translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation>¡El campo de resultado existe en esta hoja o en una de las subhojas!</translation>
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
        <source>The following user(s) must log of:</source>
        <translation>El siguiente o los siguientes usuarios deben cerrar la sesión:</translation>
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
        <source>The password of the new user is the default password: %1&#13;
Remember to change it, now or later.</source>
        <translation>La contraseña del nuevo usuario es la contraseña predeterminada: %1&#13;
Recuerde cambiarla, ahora o más tarde.</translation>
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
        <source>The program have detected that a user may be log on to the database,&#13;
please make sure that no other user is log on before continuing.&#13;
This error could be the result of an earlier unexpected program failure in&#13;
Kalvora. If that's the case then it is safe to continue.</source>
        <translation>El programa ha detectado que un usuario puede haber iniciado sesión en la base de datos,&#13;
asegúrese de que ningún otro usuario haya iniciado sesión antes de continuar.&#13;
Este error puede deberse a un fallo inesperado anterior del programa&#13;
Kalvora. En ese caso, puede continuar con seguridad.</translation>
    </message>
    <message>
        <source>The repair is finish and there were errors!</source>
        <translation>¡La reparación ha terminado y hubo errores!</translation>
    </message>
    <message>
        <source>The repair is finish and there were no errors!</source>
        <translation>¡La reparación ha terminado y no hubo errores!</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no default font defined!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no valid link between this basismodels set and the objects set!&#13;
Change settings in the Basisset.</source>
        <translation>¡No existe un vínculo válido entre el conjunto de este modelo base y el conjunto de objetos!&#13;
Cambie los ajustes en el conjunto base.</translation>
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
        <source>This is NOT a Customer database, but a user db.  Please locate a Customer database instead.</source>
        <translation>Esta NO es una base de datos de clientes, sino de usuarios.  Localice en su lugar una base de datos de clientes.</translation>
    </message>
    <message>
        <source>This is NOT a User database, but a customer db.  Please locate a User database instead.</source>
        <translation>Esta NO es una base de datos de usuarios, sino de clientes.  Localice en su lugar una base de datos de usuarios.</translation>
    </message>
    <message>
        <source>This system data file is missing or not pressent in UserTemplate directory.&#13;
&#13;
Please contact Brinlow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thorough-1</source>
        <translation>A fondo-1</translation>
    </message>
    <message>
        <source>Thorough-2</source>
        <translation>A fondo-2</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>A fondo</translation>
    </message>
    <message>
        <source>Thousand and decimal separator</source>
        <translation>Separador de miles y decimal</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jue</translation>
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
        <translation>Detalles de tiempo</translation>
    </message>
    <message>
        <source>Time per 2 weeks</source>
        <translation>Tiempo por 2 semanas</translation>
    </message>
    <message>
        <source>Time per 3 weeks</source>
        <translation>Tiempo por 3 semanas</translation>
    </message>
    <message>
        <source>Time per 4 weeks</source>
        <translation>Tiempo por 4 semanas</translation>
    </message>
    <message>
        <source>Time per half year</source>
        <translation>Tiempo por semestre</translation>
    </message>
    <message>
        <source>Time per month</source>
        <translation>Tiempo por mes</translation>
    </message>
    <message>
        <source>Time per quarter year</source>
        <translation>Tiempo por trimestre</translation>
    </message>
    <message>
        <source>Time per week</source>
        <translation>Tiempo por semana</translation>
    </message>
    <message>
        <source>Time per year</source>
        <translation>Tiempo por año</translation>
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
        <source>To Workplan:</source>
        <translation>Al plan de trabajo:</translation>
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
        <source>Too few eligible rooms for the sample, missing:</source>
        <translation type="unfinished"></translation>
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
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totales</translation>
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
        <source>Trim Round</source>
        <translation type="unfinished"></translation>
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
        <source>Trim-1</source>
        <translation>Repaso-1</translation>
    </message>
    <message>
        <source>Trim-2</source>
        <translation>Repaso-2</translation>
    </message>
    <message>
        <source>Trim:</source>
        <translation>Repaso:</translation>
    </message>
    <message>
        <source>Trim_x</source>
        <translation>Repaso</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Verdadero</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar</translation>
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
        <source>USER STOPPED THE REPAIR IN PROGRESS....</source>
        <translation>EL USUARIO DETUVO LA REPARACIÓN EN CURSO....</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unassign selected 'room(s)'.</source>
        <translation>Quitar la asignación de las 'salas' seleccionadas.</translation>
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
        <source>Underlaying, from current position</source>
        <translation>Subyacentes, desde la posición actual</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit cost</source>
        <translation>Coste unitario</translation>
    </message>
    <message>
        <source>Unit time</source>
        <translation>Tiempo unitario</translation>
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
        <source>Unprioritized Task</source>
        <translation>Tarea sin prioridad</translation>
    </message>
    <message>
        <source>Updating LevelDepartment</source>
        <translation>Actualizando los departamentos de los niveles</translation>
    </message>
    <message>
        <source>Updating WeekPlanning</source>
        <translation>Actualizando la planificación semanal</translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Kalvora's search routine to find changed ID's, by searching for '(Check ID)*' at name.</source>
        <translation>Use la búsqueda de Kalvora para encontrar los ID cambiados buscando '(Check ID)*' en el nombre.</translation>
    </message>
    <message>
        <source>Use this as a standard method for the object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Usado</translation>
    </message>
    <message>
        <source>Used by:</source>
        <translation>Usado por:</translation>
    </message>
    <message>
        <source>Used to assign the default work assignment (object-/worktype)
Left-click to assign and right-click to remove assingment.</source>
        <translation>Sirve para asignar la asignación de trabajo predeterminada (tipo de objeto/trabajo)
Clic izquierdo para asignar y clic derecho para quitar la asignación.</translation>
    </message>
    <message>
        <source>User Administration</source>
        <translation>Administración de usuarios</translation>
    </message>
    <message>
        <source>User database information file does not exist!</source>
        <translation>¡El archivo de información de la base de datos de usuarios no existe!</translation>
    </message>
    <message>
        <source>User index</source>
        <translation>Índice de usuario</translation>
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
        <source>User information</source>
        <translation>Información del usuario</translation>
    </message>
    <message>
        <source>User is NOT ALLOWED to make changes to data</source>
        <translation>El usuario NO TIENE PERMISO para modificar datos</translation>
    </message>
    <message>
        <source>User-ID</source>
        <translation>ID de usuario</translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Valuta</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Verification Successful.</source>
        <translation>Verificación correcta.</translation>
    </message>
    <message>
        <source>Verification completed.</source>
        <translation>Verificación completada.</translation>
    </message>
    <message>
        <source>Verification could not be completed.</source>
        <translation>No se pudo completar la verificación.</translation>
    </message>
    <message>
        <source>Verification unsuccessful.</source>
        <translation>La verificación falló.</translation>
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
        <source>View</source>
        <translation>Ver</translation>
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
        <translation>Ver la imagen seleccionada a tamaño completo.</translation>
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
        <source>Visual Week(s):</source>
        <translation>Semana(s) visible(s):</translation>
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
        <source>WALL</source>
        <translation>PARED</translation>
    </message>
    <message>
        <source>WINDOW</source>
        <translation>VENTANA</translation>
    </message>
    <message>
        <source>WP Frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WP%1</source>
        <translation>PT%1</translation>
    </message>
    <message>
        <source>WS</source>
        <translation>SP</translation>
    </message>
    <message>
        <source>WS+</source>
        <translation>SP+</translation>
    </message>
    <message>
        <source>Waiting for %1 User(s) to responde..</source>
        <translation>Esperando la respuesta de %1 usuario(s)..</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Pared</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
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
        <source>Wed</source>
        <translation>Mié</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Semana %1</translation>
    </message>
    <message>
        <source>Week Plan.</source>
        <translation>Plan. sem.</translation>
    </message>
    <message>
        <source>Week Planning</source>
        <translation>Planificación semanal</translation>
    </message>
    <message>
        <source>Weekplan selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekplanning</source>
        <translation>Planificación semanal</translation>
    </message>
    <message>
        <source>Weekplanning and frequencies</source>
        <translation>Planificación semanal y frecuencias</translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the 'economy area'.</source>
        <translation>Qué niveles tienen acceso total, limitado o ninguno al 'área económica'.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the 'quality area'.</source>
        <translation>Qué niveles tienen acceso total, limitado o ninguno al 'área de calidad'.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the CAD drawings.</source>
        <translation>Qué niveles tienen acceso total, limitado o ninguno a los dibujos CAD.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the key figures.</source>
        <translation>Qué niveles tienen acceso total, limitado o ninguno a los indicadores.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the leveldata.</source>
        <translation>Qué niveles tienen acceso total, limitado o ninguno a los datos de los niveles.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the modeldata.</source>
        <translation>Qué niveles tienen acceso total, limitado o ninguno a los datos del modelo.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the report layouts.</source>
        <translation>Qué niveles tienen acceso total, limitado o ninguno a los diseños de informes.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the system settings.</source>
        <translation>Qué niveles tienen acceso total, limitado o ninguno a los ajustes del sistema.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the work planning.</source>
        <translation>Qué niveles tienen acceso total, limitado o ninguno a la planificación del trabajo.</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Win.</source>
        <translation>Vent.</translation>
    </message>
    <message>
        <source>WinArea</source>
        <translation>VentÁrea</translation>
    </message>
    <message>
        <source>WinCir.</source>
        <translation>VentPerím.</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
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
        <source>With/Without Time</source>
        <translation>Con/sin tiempo</translation>
    </message>
    <message>
        <source>Work Plan</source>
        <translation>Plan de trabajo</translation>
    </message>
    <message>
        <source>Work Planning:</source>
        <translation>Planificación del trabajo:</translation>
    </message>
    <message>
        <source>Work Plans</source>
        <translation>Planes de trabajo</translation>
    </message>
    <message>
        <source>Work planning</source>
        <translation>Planificación del trabajo</translation>
    </message>
    <message>
        <source>Work technical supplementary percentage</source>
        <translation>Porcentaje suplementario técnico de trabajo</translation>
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
        <source>Working area</source>
        <translation>Área de trabajo</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Trabajando...</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workplan info</source>
        <translation>Info del plan de trabajo</translation>
    </message>
    <message>
        <source>Workplans</source>
        <translation>Planes de trabajo</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worktypes and costs</source>
        <translation>Tipos de trabajo y costes</translation>
    </message>
    <message>
        <source>Worktypes/Costs</source>
        <translation>Tipos de trabajo/costes</translation>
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
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Debe seleccionar ''Mostrar todas'' las tareas antes&#13;
de cambiar tareas o métodos</translation>
    </message>
    <message>
        <source>Zip-code, City</source>
        <translation>Código postal, ciudad</translation>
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
        <source>[All]</source>
        <translation>[Todos]</translation>
    </message>
    <message>
        <source>[Assistant]</source>
        <translation>[Asistente]</translation>
    </message>
    <message>
        <source>[B]</source>
        <translation>[B]</translation>
    </message>
    <message>
        <source>[Enter search string here]</source>
        <translation type="unfinished"></translation>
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
        <translation>[Ninguno]</translation>
    </message>
    <message>
        <source>[Not Available]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Not used]</source>
        <translation>[No usado]</translation>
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
        <translation>[Tipo de plan]</translation>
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
        <source>[Some]</source>
        <translation>[Algunos]</translation>
    </message>
    <message>
        <source>[Spring: method-1]</source>
        <translation>[Limp. gral.: método-1]</translation>
    </message>
    <message>
        <source>[Spring: method-2]</source>
        <translation>[Limp. gral.: método-2]</translation>
    </message>
    <message>
        <source>[Standard]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Supervisor]</source>
        <translation>[Supervisor]</translation>
    </message>
    <message>
        <source>[Team]</source>
        <translation>[Equipo]</translation>
    </message>
    <message>
        <source>[Unassigned Filter]</source>
        <translation>[Filtro sin asignar]</translation>
    </message>
    <message>
        <source>[Unassigned]</source>
        <translation>[Sin asignar]</translation>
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
        <translation>[P]</translation>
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
        <source>changed to</source>
        <translation>cambiado a</translation>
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
        <source>has Workplan, with IDX</source>
        <translation>tiene plan de trabajo con IDX</translation>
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
        <source>is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marked object(s) to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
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
        <source>m²/hour:</source>
        <translation>m²/hora:</translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation>página(s)</translation>
    </message>
    <message>
        <source>prioritized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>referens set to -1</source>
        <translation>referencia establecida en -1</translation>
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
        <source>ver. </source>
        <translation>ver. </translation>
    </message>
</context>
</TS>
